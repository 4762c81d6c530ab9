// CQvDvmdParvenke: the wide-format printer class, on CDrvQvBase with members of its own.
#pragma once

#include "settingslib/frame/printer_object.h"

class CQvDvmdParvenke : public CDrvQvBase {
 public:
  CQvDvmdParvenke(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdParvenke() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int GetHeaderFooter(void* record) override;
  int SetHeaderFooter(void* record) override;
  void CreateIgnoreIDTable() override;
};

namespace parvenke {

// Models 5002 and 5003 know the job id and the document monitor.
bool JobModelOwner(CMemberLists& owner);

// Without a job parameter setting (1032 = 0) no job parameter is added (1040 = 0); always 1.
class DEVAC_JobParameterSetting : public CAttrConverter {
 public:
  explicit DEVAC_JobParameterSetting(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_JobParameterSetting") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace parvenke
