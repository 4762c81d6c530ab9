// CQvDdmTeskar4FAX: the fax drivers of the Teskar 4 line on the Tembrol fax line, with their paper sizes and
// groups, user-paper limits, address book by fax card and device options.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrolfax_variant1.h"

class CQvDdmTeskar4FAX : public CQvDdmTembrolFAXVariant1 {
 public:
  CQvDdmTeskar4FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskar4FAX() override;

  // User papers 1 to 20 within this generation's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The Tembrol fax line's records under this class's captions, with its fax card and kits.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // Sets flags[n - 1] for each user paper n within this generation's edges; clears none.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
