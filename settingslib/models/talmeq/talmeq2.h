// CQvDdmTalmeq2: the two sister models of the Talmeq printer without long papers, one with the duplex unit built
// in and an optional hard disk, one with an optional duplex unit and no hard disk.
#pragma once

#include "settingslib/models/talmeq/talmeq.h"

class CQvDdmTalmeq2 : public CQvDdmTalmeqPL {
 public:
  CQvDdmTalmeq2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTalmeq2() override;

  // Refused: user papers only through SetForm_HJVer6.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // User papers up to 1200 mm long.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The duplex unit and hard disk by model, the web-browser option and its URL.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper, long papers not among them.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
