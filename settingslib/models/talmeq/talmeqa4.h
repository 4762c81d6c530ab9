// CQvDdmTalmeqA4: the A4 sister model of the Talmeq printer: one tray and the bypass tray, no tray module, no
// long papers and no mixed sizes.
#pragma once

#include "settingslib/models/talmeq/talmeq.h"

class CQvDdmTalmeqA4 : public CQvDdmTalmeqPL {
 public:
  CQvDdmTalmeqA4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTalmeqA4() override;

  // User papers up to 356 mm long.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // Without mixed sizes and their page orientation.
  int GetStatus(PrintStatus* status) override;
  // The web-browser option and its URL; no tray module.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper, long papers not among them.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
