// CQvDdmVantoroPL: the later drivers of the Vantoro generation, with envelopes by automatic selection and from
// the sixth tray of kind 5, and a larger confidential-box range.
#pragma once

#include "settingslib/models/vantoro/vantoro.h"

class CQvDdmVantoroPL : public CQvDdmVantoro {
 public:
  CQvDdmVantoroPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoroPL() override;

  // The Vantoro records, under this class's own captions.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
