// CQvDdmDumarel_a: the family base of the Dumarel printers, and of the QT5200LK and later families.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmDumarel_a : public CQvDdmBase {
 public:
  CQvDdmDumarel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarel_a() override;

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
