// CQvDdmIlmavar: the production printer on the QuintarPL whose high-capacity feeder comes in two kinds, with
// the line-weight adjustment.
#pragma once

#include "settingslib/models/quintar/quintarpl.h"

class CQvDdmIlmavar : public CQvDdmQuintarPL {
 public:
  CQvDdmIlmavar(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmIlmavar() override;

  // User papers within the model's limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The QuintarPL records first, then the line weight and this model's options.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
