// CQvDdmQT5270LK: the printer of the QT5270LK model, on the QT5200LK; base of later models of the family.
#pragma once

#include "settingslib/models/qt5200lk/qt5200lk.h"

class CQvDdmQT5270LK : public CQvDdmQT5200LK {
 public:
  CQvDdmQT5270LK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQT5270LK() override;

  // User papers 1 to 20 (and the newer drivers' forms) within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // After a setting string: the second collate flag on, and the sheet direction from the orientation.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;
};
