// CQvDdmTembrol: the printer of the Tembrol family, base of many later models, with its five derived facts.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmTembrol : public CQvDdmBase {
 public:
  CQvDdmTembrol(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTembrol() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // No paper code is resolved through the user-paper table: 0, or -1 for 0 and codes above 10000.
  int GetUserFormIndex(LONG code) override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Refuses every form; user papers are registered through SetForm_HJVer6 within the model's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // Keeps the form flags of the paper in step with its size.
  void SetAttributeTrueFunc() override;

  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`. Takes and destroys the scratch rule.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
  // The staple positions the printed size allows (bit 0 and bit 1), for every finisher but kind 10.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                               int unused1, int unused2);
  // The same for the finisher of kind 10.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused0, int unused1, int unused2);
  // The punch positions the printed size allows with the number of holes.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                              int unused1, int unused2);
  // 0 when a cover or insert sheet that is on comes from "Tray5" or "MSI", else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                         int unused1, int unused2);
};
