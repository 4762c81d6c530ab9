// CQvDdmTembrol2: the printer of the Tembrol 2 generation, base of the Estvol line, with its own paper, tray,
// output, media, layout and dual-colour settings.
#pragma once

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmTembrol2 : public CQvDdmTembrol {
 public:
  CQvDdmTembrol2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTembrol2() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // User papers within the Tembrol 2 generation's longer limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};
