// CQvDdmDumarel_a: the family base of the Dumarel printers, and of the QT5200LK and later families; its fax
// class and the variant classes of the third and fourth printers and faxes.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmDumarel_a : public CQvDdmBase {
 public:
  CQvDdmDumarel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarel_a() override;

  // User paper 1 to 20 within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  // The options by model id: fixed on the variant printers, read on the others; a fax reports no printer option.
  int GetDeviceInfo(DeviceInfo* info) override;
  // Changes the caller's finisher fields before it writes them.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers: each takes and destroys the scratch rule it is given; flag arrays come cleared.
  // The user papers the trays (`trays`) and the bypass (`bypass`) take; 1. The third array is not used.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* trays, int* bypass, int* unused);
  // The first `count` user papers (at most 20) that print on both sides; 1.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* duplex, int count, int unused);
  // The staple class 0 to 3 of the effective paper size.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The user papers the stacker (`stacker`) and the output tray (`outputTray`) take; 1. The third array is
  // for derived classes with a third output.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* stacker, int* outputTray, int* third);
  // The punch class 0 to 3 of the effective paper size, 0 unless the punch unit attribute is 0.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // 0 when a cover or the insert sheets that are on come from the bypass, else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
  // `allowed` 0 when the staple position is one the sheet's orientation excludes, else 1; 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* allowed,
                                              int unused1, int unused2);
  // The same for the punch position.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* allowed,
                                             int unused1, int unused2);
};

// The fax drivers: no paper type refused by size, and the G4 destinations leave without the G4 kit.
class CQvDdmDumarel_aFAX : public CQvDdmDumarel_a {
 public:
  CQvDdmDumarel_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarel_aFAX() override;
};

// The variant registrations; the model id alone tells the device methods which product they serve.
class CQvDdmDumarel_aVariant1 : public CQvDdmDumarel_a {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDumarel_aVariant1.
  CQvDdmDumarel_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                            LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDumarel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDumarel_a::CreateIgnoreIDTable();
  }
};
class CQvDdmDumarel_aFAXVariant1 : public CQvDdmDumarel_aFAX {
 public:
  // Its creator builds the ignore-ID table again once the object is a CQvDdmDumarel_aFAXVariant1.
  CQvDdmDumarel_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                               LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmDumarel_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    CQvDdmDumarel_a::CreateIgnoreIDTable();
  }
};
