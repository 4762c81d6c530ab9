// CQvDdmKelvaro_a: the print status record, reading and applying the device record, and the job owner.
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

using namespace kelvaro;

int CQvDdmKelvaro_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmKelvaro_a::GetStatus()",
                    [this](PrintStatus* s) {
                      CDrvQvBase::GetStatus(s);
                      BYTE* r = reinterpret_cast<BYTE*>(s);
                      ApplyStatusSpec(*this, r, kStatusFirst);
                      CountRecordWordsAtLeast(r, kInsertCountAt, kFirstInsertAt);
                    },
                    kStatus);
}

int CQvDdmKelvaro_a::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKelvaro_a::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmKelvaro_a::SetDeviceInfo(DeviceInfo* info) {
  if (IsNtFamilyOwner(*this))
    return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmKelvaro_a::SetDeviceInfo()", kDeviceUpdateNt);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmKelvaro_a::SetDeviceInfo()", kDeviceUpdate9x);
}

int CQvDdmKelvaro_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmKelvaro_a::GetJobOwner()", mode, name);
}

int CQvDdmKelvaro_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmKelvaro_a::SetJobOwner()", mode, name);
}
