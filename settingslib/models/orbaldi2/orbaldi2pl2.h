// CQvDdmOrbaldi2_PL2: the later driver version of the second Orbaldi generation, with long paper, and
// CQvDdmOrbaldi2_PL2_QK47, its tray-module printer.
#pragma once

#include "settingslib/models/orbaldi2/orbaldi2.h"

class CQvDdmOrbaldi2_PL2 : public CQvDdmOrbaldi2 {
 public:
  CQvDdmOrbaldi2_PL2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldi2_PL2() override;

  // User papers up to 1200 mm long with the long-paper option (9502).
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The base's records with the long papers and the long-paper option.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Keeps the form flags of the paper in step with its size, the long papers included.
  void SetAttributeTrueFunc() override;
  // The base's papers and the three long papers.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
};

class CQvDdmOrbaldi2_PL2_QK47 : public CQvDdmOrbaldi2_PL2 {
 public:
  CQvDdmOrbaldi2_PL2_QK47(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldi2_PL2_QK47() override;
};
