// CQvDdmDrovask: a printer on the Zubrin class with up to three module trays and black-only colour settings.
#pragma once

#include "settingslib/models/zubrin/zubrin.h"

class CQvDdmDrovask : public CQvDdmZubrin {
 public:
  CQvDdmDrovask(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDrovask() override;

  // The Zubrin status without the colour and quality features this model refuses.
  int GetStatus(PrintStatus* status) override;
  // The Zubrin device record with this model's tray modules and no colour restriction.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // The Zubrin papers and the user papers "User1" to "User20".
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
