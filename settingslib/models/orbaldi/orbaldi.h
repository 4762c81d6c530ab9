// CQvDdmOrbaldiPL_uKRW: the language-variant printer of the Orbaldi line on the Tembrol classes, base of the
// later Orbaldi and Teskar 4 classes.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmOrbaldiPL_uKRW : public CQvDdmTembrol {
 public:
  CQvDdmOrbaldiPL_uKRW(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiPL_uKRW() override;

  // Refuses every form; user papers are registered through SetForm_HJVer6 within this family's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The Tembrol line's records, then this class's fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Keeps the form flags of the paper in step with its size.
  void SetAttributeTrueFunc() override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`.
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result, int unused1,
                                  int unused2) override;
  // The staple positions the printed size allows (bit 0 and bit 1), for every finisher but kind 10.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
  // The same for the finisher of kind 10.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                         int unused1, int unused2) override;
  // The punch edges the printed size allows with the number of holes.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                      int unused1, int unused2) override;
  // 0 when a cover or insert sheet that is on comes from "Tray5" or "MSI", else 1.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0, int unused1,
                                 int unused2) override;
  // Whether the staple position suits paper from "Tray6": 0 for the positions 257, 260, 514 and 515, else 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int unused1, int unused2);
  // Whether the punch position suits paper from "Tray6": 0 for the positions 257 and 514, else 1.
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                             int unused1, int unused2);
};
