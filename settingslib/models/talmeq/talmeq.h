// CQvDdmTalmeq: the colour page printer built on the Tembrol printer, sold under the maker's and an OEM-brand
// driver name, and the base of CQvDdmQuessa and the later Talmeq classes.
#pragma once

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmTalmeq : public CQvDdmTembrol {
 public:
  CQvDdmTalmeq(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTalmeq() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // Refused: user papers only through SetForm_HJVer6.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // User papers within the family's edge limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};

// CQvDdmTalmeqPL: the later drivers of the two Talmeq names, and the base of the Talmeq sister models.
class CQvDdmTalmeqPL : public CQvDdmTalmeq {
 public:
  CQvDdmTalmeqPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTalmeqPL() override;

  void CreateIgnoreIDTable() override;
  // User papers up to 1200 mm long.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetStatus(PrintStatus* status) override;
  // The maker's model also reads and applies its web-browser option and URL.
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};
