// CQvDdmTembrolFAX: the fax driver of the Tembrol line and the root of its fax classes, with a 200-record
// address book and its two facts.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmTembrolFAX : public CQvDdmBase {
 public:
  CQvDdmTembrolFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTembrolFAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  LONG GetMaxFaxAddressCount() override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Forms 1 to 20 within the model's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;

  // Sets flags[n - 1] for each user paper n whose edges the fax takes; clears none. Takes and destroys the
  // scratch rule.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int unused1, int unused2);
  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`. Takes and destroys the scratch rule.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};
