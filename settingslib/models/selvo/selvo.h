// CQvDdmSelvoPOrnish: a printer of the Vorlen line with optional tray modules, high-capacity trays, copies up
// to 9999 and longer confidential document names.
#pragma once

#include "settingslib/models/lorvan/vorlen.h"

class CQvDdmSelvoPOrnish : public CQvDdmVorlen {
 public:
  CQvDdmSelvoPOrnish(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSelvoPOrnish() override;

  // User-defined paper within this model's size limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};
