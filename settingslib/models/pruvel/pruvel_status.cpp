// CQvDdmPruvel: the print status record, reading and applying the device record, and the field mask after a
// setting string.
#include "settingslib/frame/records.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/pruvel/pruvel_records.h"
#include "settingslib/rules/model_kit.h"

using namespace pruvel;

int CQvDdmPruvel::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPruvel::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmKelvaroEnhance_a::GetStatus(s); }, kStatus);
}

int CQvDdmPruvel::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPruvel::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKelvaro90::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmPruvel::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPruvel::SetDeviceInfo()", kDeviceUpdate);
}

void CQvDdmPruvel::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmPruvel::SetAttributeTrueFunc()", owner_, logFlags_);
  // The custom paper ("UserSetting") has the code 256; no code table in between.
  PaperFieldFlagsHook(*this, scope, {}, 256, 0);
}
