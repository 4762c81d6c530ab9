// The status and device methods and the user-paper registration of CQvDdmSorquin.
#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin.h"
#include "settingslib/models/sorquin/sorquin_records.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin {
namespace {

// User-defined paper: long edge 148.0 to 457.0 mm, short edge 100.0 to 305.0 mm, or in 0.01 inch.
constexpr LONG kFormMm[4] = {1480, 4570, 1000, 3050};
constexpr LONG kFormInch[4] = {583, 1799, 394, 1201};

}  // namespace

std::vector<DeviceSpec> Update(LONG modelId, bool nt, bool fax) {
  std::span<const DeviceField> memory = kMemoryTraceOnly;
  if (modelId >= 1158 && modelId <= 1160)
    memory = kMemoryWrite1158;
  else if (modelId >= 1161 && modelId <= 1163)
    memory = kMemoryWrite1161;
  return grivolt::pl::LineUpdateParts(
      {{memory}},
      {kOptionWrites, grivolt::kMonoHeaderWrite, kLaterWrites, kFinisherWrites, grivolt::pl::FinisherRuleKeep}, nt,
      fax);
}

}  // namespace sorquin

int CQvDdmSorquin::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmSorquin::SetForm()", sorquin::kFormMm, sorquin::kFormInch,
                        n, longEdge, shortEdge, name, unit);
}

int CQvDdmSorquin::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSorquin::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltPL2_a::GetStatus(s); }, sorquin::kStatus);
}

int CQvDdmSorquin::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquin::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltPL2_a::GetDeviceInfo(d); },
                        kind_ == kKindFax ? sorquin::kFaxDevice : sorquin::kDevice);
}

int CQvDdmSorquin::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquin::SetDeviceInfo()",
                           sorquin::Update(modelId_, IsNtFamilyOwner(*this), kind_ == kKindFax));
}
