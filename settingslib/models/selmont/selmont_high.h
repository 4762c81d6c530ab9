// CQvDdmSelmontHigh: the upper model of the Selmont printer family, over the base model with a wider copy
// count, a screen selection, a barcode mode that switches image processing off and its own device-option rule.
#pragma once

#include "settingslib/models/selmont/selmont.h"

class CQvDdmSelmontHigh : public CQvDdmSelmontLite {
 public:
  CQvDdmSelmontHigh(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSelmontHigh() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
