// CQvDdmBilvarn26: the print status record, reading and applying the device record, and the device-option
// members that follow the options.
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/bilvarn/bilvarn_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"
#include "settingslib/rules/value_kit.h"

namespace bilvarn {

using value_tests::IsAny;
using value_tests::Targets;

void DuplexIntoItem1(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) { o.SetData(info->sDuplex, 1); }

void DuplexUnitAndDuplexIntoItem1(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  o.SetData(info->sDuplexUnit, 1);
  o.SetData(info->sDuplex, 1);
}

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  Targets t(set, kTargets);
  if (!t || GetAttrInt(set, 775) != 0 || GetAttrInt(set, 16) == 1) return 1;
  // One-sided first; a booklet then ends on its own.
  t.WriteAt({{0, 1}});
  if (GetAttrInt(set, 321) == 2) t.WriteAt({{1, 0}});
  return 1;
}

}  // namespace bilvarn

using namespace bilvarn;

int CQvDdmBilvarn26::GetStatus(PrintStatus* status) {
  if (!StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmBilvarn26::GetStatus()",
                  [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus))
    return 0;
  // The insert positions in use: those of 2 or more.
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kFirstInsertAt);
  return 1;
}

int CQvDdmBilvarn26::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmBilvarn26::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          BYTE* record = reinterpret_cast<BYTE*>(d);
                          switch (modelId()) {
                            case 1170: case 1171: case 4070: case 4073: ApplyStatusSpec(*this, record, kDuplexRead); break;
                            case 4071: case 4072: ApplyStatusSpec(*this, record, kDuplexFixed); break;
                            default: break;
                          }
                          ApplyStatusSpec(*this, record, IsNtFamilyOwner(*this) ? kMetafileRead : kMetafileFixed);
                          return 1;
                        },
                        kDevice);
}

int CQvDdmBilvarn26::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> model;
  switch (modelId()) {
    case 1170: case 4070: model = {{kDuplexWrite}, {kTrayModule4Write}}; break;
    case 1171: case 4073: model = {{kDuplexWrite}, {kTrayModule3Write}}; break;
    case 4071: model = {{{}, {}, {}, DuplexIntoItem1}, {kTrayModule4Write}}; break;
    case 4072: model = {{{}, {}, {}, DuplexIntoItem1}, {kTrayModule3Write}}; break;
    default: break;
  }
  const std::vector<DeviceSpec> parts = DeviceUpdate(std::move(model), true, IsNtFamilyOwner(*this));
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmBilvarn26::SetDeviceInfo()", parts);
}
