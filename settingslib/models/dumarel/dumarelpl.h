// CQvDdmDumarelPL_a: the later driver version of the Dumarel printers, with the finisher kinds, the booklet
// tray, saddle stitching and folio folding; the base of the Fostrel line. Its fax class and the variant
// classes of the third and fourth printers and faxes.
#pragma once

#include <memory>

#include "settingslib/models/dumarel/dumarel.h"

class CQvDdmDumarelPL_a : public CQvDdmDumarel_a {
 public:
  CQvDdmDumarelPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarelPL_a() override;

  // User paper 1 to 20 within the family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  // The family base's record, then the finisher kind, booklet tray and booklet count, on faxes too.
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher and booklet-tray fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // The user papers the finisher, its output tray and the booklet tray take; 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* finisher,
                                              int* outputTray, int* bookletTray) override;
  // The size class 0 to 2 of the effective output size, for finishers other than the third kind.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The size class bits of the effective output size for the third finisher kind, user papers included.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
};

// The fax drivers: no paper type refused by size, and the G4 destinations leave without the G4 kit.
class CQvDdmDumarelPL_aFAX : public CQvDdmDumarelPL_a {
 public:
  CQvDdmDumarelPL_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarelPL_aFAX() override;
};

// The variant registrations; the model id alone tells the device methods which product they serve.
class CQvDdmDumarelPL_aVariant1 : public CQvDdmDumarelPL_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDumarelPL_aVariant1.
  CQvDdmDumarelPL_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                              LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDumarelPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDumarelPL_a::CreateIgnoreIDTable();
  }
};
class CQvDdmDumarelPL_aFAXVariant1 : public CQvDdmDumarelPL_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDumarelPL_aFAXVariant1.
  CQvDdmDumarelPL_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                                 LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDumarelPL_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDumarelPL_a::CreateIgnoreIDTable();
  }
};
