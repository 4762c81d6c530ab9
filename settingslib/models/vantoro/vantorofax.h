// CQvDdmVantoroFAX: the fax driver of the first Vantoro generation, on the Tembrol fax class, with its own
// papers, fax converters, user-paper limits and device options.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrolfax.h"

class CQvDdmVantoroFAX : public CQvDdmTembrolFAX {
 public:
  CQvDdmVantoroFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoroFAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Forms 1 to 20 within the fax's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The user papers within 1000 to 3300 by 1480 to 4880 (0.1 mm).
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
