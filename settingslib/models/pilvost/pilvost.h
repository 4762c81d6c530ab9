// CQvDdmPilvost4FAX: the fax model on the Tembrol 2 fax class with its own paper sizes and device record.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrol2fax.h"

class CQvDdmPilvost4FAX : public CQvDdmTembrol2FAX {
 public:
  CQvDdmPilvost4FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPilvost4FAX() override;

  // User-defined paper within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The fax line's record, with the clip coordinate and without custom paper sizes.
  int GetStatus(PrintStatus* status) override;
  // The fax line's record, with this model's texts and without the account passwords.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Sets flags[n - 1] for each user paper n within this model's limits; clears none.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
  // Whether the printed sheet is upright (1) or lying (0), from the pages per sheet (1, 2, 4, 8, 16, 32) and
  // the orientation; other page counts leave `result`.
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result, int unused1,
                                  int unused2) override;
};
