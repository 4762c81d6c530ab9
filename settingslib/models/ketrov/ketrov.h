// CQvDdmKetrov: the multifunction printers of the Ketrov family, the base of the family's later classes and of
// the families built on them.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmKetrov : public CQvDdmBase {
 public:
  CQvDdmKetrov(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrov() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // No paper code is resolved through the user-paper table: 0, or -1 for 0 and codes above 10000.
  int GetUserFormIndex(LONG code) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers: each takes and destroys the scratch rule it is given.
  // 0 when a cover or the insert sheets that are on come from "Tray5", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3);
  // The staple positions the effective output size allows, as a mask.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The same for finisher type 10.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The punch positions the effective output size and the hole count allow, as a mask.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                              int unused2, int unused3);
  // Whether the printed sheet is upright (1) or not (0), from the pages per sheet and the orientation; other
  // page counts leave `result`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
  // 0 when the staple position is 257 or 514, else 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int unused1, int unused2);
  // 0 when the punch position is 257 or 514, else 1.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                             int unused1, int unused2);
};
