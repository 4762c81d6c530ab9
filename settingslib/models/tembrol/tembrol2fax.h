// CQvDdmTembrol2FAX: the fax driver of the Tembrol 2 generation, with its own paper sizes and user-paper
// limits.
#pragma once

#include "settingslib/models/tembrol/tembrolfax_variant1.h"

class CQvDdmTembrol2FAX : public CQvDdmTembrolFAXVariant1 {
 public:
  CQvDdmTembrol2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTembrol2FAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
