// CQvDdmOrbaldi2FAX: the fax driver of the second Orbaldi generation, with the members of the Vantoro fax class
// on the SIP-capable Tembrol fax class, and the papers and user-paper limits of its own printers.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrolfax_variant1.h"

class CQvDdmOrbaldi2FAX : public CQvDdmTembrolFAXVariant1 {
 public:
  CQvDdmOrbaldi2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldi2FAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Forms 1 to 20 within the fax's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The user papers within 890 to 3200 by 980 to 4830 (0.1 mm).
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
