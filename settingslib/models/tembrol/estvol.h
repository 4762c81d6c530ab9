// CQvDdmEstvol, CQvDdmEstvolEnh and CQvDdmEstvol2: the Estvol printers on the Tembrol 2 class, with the
// four-valued tray module, sharpness and preview; the later drivers add 1200 dpi and "HighMinute", the second
// printer the colour priority in black and white.
#pragma once

#include "settingslib/models/tembrol/tembrol2.h"

class CQvDdmEstvol : public CQvDdmTembrol2 {
 public:
  CQvDdmEstvol(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmEstvol() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmEstvolEnh : public CQvDdmEstvol {
 public:
  CQvDdmEstvolEnh(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmEstvolEnh() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmEstvol2 : public CQvDdmEstvolEnh {
 public:
  CQvDdmEstvol2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmEstvol2() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
