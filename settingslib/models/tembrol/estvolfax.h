// CQvDdmEstvolFAX and CQvDdmEstvol2FAX: the fax drivers of the Estvol printers, on the Tembrol 2 fax class with
// their own paper sizes.
#pragma once

#include "settingslib/models/tembrol/tembrol2fax.h"

class CQvDdmEstvolFAX : public CQvDdmTembrol2FAX {
 public:
  CQvDdmEstvolFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmEstvolFAX() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};

class CQvDdmEstvol2FAX : public CQvDdmEstvolFAX {
 public:
  CQvDdmEstvol2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmEstvol2FAX() override;

  void CreateIgnoreIDTable() override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};
