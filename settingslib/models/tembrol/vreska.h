// CQvDdmVreska and CQvDdmPrazel: the printers of the Vreska generation of the Tembrol line and of the Prazel
// generation after it, with OHP interleaf sheets, the hard-disk print types and their own device records.
#pragma once

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmVreska : public CQvDdmTembrol {
 public:
  CQvDdmVreska(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVreska() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Refuses every form; user papers are registered through SetForm_HJVer6 within the model's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};

class CQvDdmPrazel : public CQvDdmVreska {
 public:
  CQvDdmPrazel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPrazel() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};
