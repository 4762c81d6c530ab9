// CQvDdmMirvashOskelt: the Mirvash printer for long, narrow papers; confidential and sample print on the hard
// disk or the RAM disk alone; its device record always that of the larger printers with memory variant A.
#pragma once

#include "settingslib/models/mirvash/mirvash.h"

class CQvDdmMirvashOskelt : public CQvDdmMirvash {
 public:
  CQvDdmMirvashOskelt(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMirvashOskelt() override;

  // As the Mirvash methods, traced under this class.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The Mirvash record, then hard disk, tray modules and memory read as on the larger printers of variant A.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The Mirvash update on the path of the larger printers of variant A.
  int SetDeviceInfo(DeviceInfo* info) override;
  // The Mirvash papers and the five long ones.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
