// CQvDdmPallund_a: the multifunction printers of the Pallund family, with their fax class and the classes of
// the second edition.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmPallund_a : public CQvDdmBase {
 public:
  CQvDdmPallund_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPallund_a() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // User papers registered within the printable range (the flags are only set). Each takes and destroys the
  // scratch rule.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int unused);
  virtual int LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* flags, int count, int unused);
  virtual int LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION(CAttrSet* set,
                                                               std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                               int count, int unused);
  // The size class of the output paper: 2 for the A3 class, 1 for the A4 class, else 0.
  virtual int LO_CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int);

  // The model ids of the fax drivers and of the second edition.
  bool IsFaxModel() const { return modelId_ % 2 == 1; }
  bool IsSecondEdition() const { return modelId_ >= 1050; }
};

// The fax drivers of the first edition: a G4 kit check for the address book and no output paper rule.
class CQvDdmPallund_aFAX : public CQvDdmPallund_a {
 public:
  CQvDdmPallund_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPallund_aFAX() override;
};

// The printer drivers of the second edition.
class CQvDdmPallund_aVariant1 : public CQvDdmPallund_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmPallund_aVariant1.
  CQvDdmPallund_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                            LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmPallund_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmPallund_a::CreateIgnoreIDTable();
  }
  ~CQvDdmPallund_aVariant1() override;
};

// The fax drivers of the second edition.
class CQvDdmPallund_aFAXVariant1 : public CQvDdmPallund_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmPallund_aFAXVariant1.
  CQvDdmPallund_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmPallund_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmPallund_a::CreateIgnoreIDTable();
  }
  ~CQvDdmPallund_aFAXVariant1() override;
};

namespace pallund {

// "OutputSelection": the finisher, the inner trays or the main tray, and the face-up side tray.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// "Staple": the staple position, its code by orientation and pages per sheet, mixed-size stapling and, for the
// words ending in "LAND" and "PORT", the orientation.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace pallund
