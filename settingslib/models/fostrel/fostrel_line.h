// The classes that serve the Fostrel line's drivers besides its printer classes: the Dumarel printers' version-up
// class, the fax classes of the three generations, and the variant classes of the first generation.
#pragma once

#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"

// The Dumarel printers from the Fostrel line's first generation on: saddle stitching, the second fold and the
// duplex switch also need the device's second ROM version.
class CQvDdmDumarelVup_a : public CQvDdmFostrel_a {
 public:
  CQvDdmDumarelVup_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarelVup_a() override;
};

// The fax drivers of each generation: the destinations of a book of 50 with boxes to 999, no paper type
// refused by size.
class CQvDdmFostrel_aFAX : public CQvDdmFostrel_a {
 public:
  CQvDdmFostrel_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFostrel_aFAX() override;
};
class CQvDdmFostrelKZT6_FAX : public CQvDdmFostrelKZT6 {
 public:
  CQvDdmFostrelKZT6_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                        LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFostrelKZT6_FAX() override;
};
// Without the printer's 1200 dots per inch.
class CQvDdmFostrelKZT6PL_FAX : public CQvDdmFostrelKZT6PL {
 public:
  CQvDdmFostrelKZT6PL_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFostrelKZT6PL_FAX() override;
};

// The variant registrations of the first generation; the model id alone tells the device methods which product
// they serve.
class CQvDdmFostrel_aVariant1 : public CQvDdmFostrel_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFostrel_aVariant1.
  CQvDdmFostrel_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                            LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFostrel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFostrel_a::CreateIgnoreIDTable();
  }
};
class CQvDdmDumarelVup_aVariant1 : public CQvDdmDumarelVup_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDumarelVup_aVariant1.
  CQvDdmDumarelVup_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDumarelVup_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFostrel_a::CreateIgnoreIDTable();
  }
};
class CQvDdmFostrel_aFAXVariant1 : public CQvDdmFostrel_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFostrel_aFAXVariant1.
  CQvDdmFostrel_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFostrel_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFostrel_a::CreateIgnoreIDTable();
  }
};
class CQvDdmFostrel_aFAXVariant2 : public CQvDdmFostrel_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFostrel_aFAXVariant2.
  CQvDdmFostrel_aFAXVariant2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFostrel_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFostrel_a::CreateIgnoreIDTable();
  }
};
class CQvDdmFostrel_aFAXVariant3 : public CQvDdmFostrel_aFAXVariant1 {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmFostrel_aFAXVariant3.
  CQvDdmFostrel_aFAXVariant3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmFostrel_aFAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmFostrel_a::CreateIgnoreIDTable();
  }
};

namespace fostrel::vup {

// Without the second ROM version (1029 = 2): no fold without a staple, and no duplex switch.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace fostrel::vup
