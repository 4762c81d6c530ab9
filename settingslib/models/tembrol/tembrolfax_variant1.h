// CQvDdmTembrolFAXVariant1: the later versions of the Tembrol fax driver, with SIP destinations.
#pragma once

#include "settingslib/models/tembrol/tembrolfax.h"

class CQvDdmTembrolFAXVariant1 : public CQvDdmTembrolFAX {
 public:
  CQvDdmTembrolFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTembrolFAXVariant1() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};
