// CQvDdmTeskar4: the monochrome multifunction printers of the Teskar 4 line on the Orbaldi language-variant
// class.
#pragma once

#include "settingslib/models/orbaldi/orbaldi.h"

class CQvDdmTeskar4 : public CQvDdmOrbaldiPL_uKRW {
 public:
  CQvDdmTeskar4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskar4() override;

  // User papers within this model's size limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The Orbaldi printer's records, then this class's fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Complete in itself: the model's items, then the options, texts and passwords of every model.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
