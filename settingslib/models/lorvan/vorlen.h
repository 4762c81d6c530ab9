// CQvDdmVorlen: a later printer of the Lorvan family, with secure and sample printing on a RAM disk,
// confidential document names, electronic sorting and line widths.
#pragma once

#include "settingslib/models/lorvan/lorvan.h"

class CQvDdmVorlen : public CQvDdmLorvan {
 public:
  CQvDdmVorlen(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVorlen() override;

  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};
