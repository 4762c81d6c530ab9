// CQvDdmTolvarFAX: the fax drivers of the Tolvar printers, on the Tembrol 2 fax class with the wider papers of
// their generation.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrol2fax.h"

class CQvDdmTolvarFAX : public CQvDdmTembrol2FAX {
 public:
  CQvDdmTolvarFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTolvarFAX() override;

  // A user paper within the generation's edges, then the base's registration.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The Tembrol 2 fax status with the clip coordinate.
  int GetStatus(PrintStatus* status) override;
  // The fax card, the G4 kit, the extended memory and the password and mail texts.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The options, texts, fax options and passwords written, then the device update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The user papers within the generation's edges, as flags.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
