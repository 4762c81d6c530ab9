// The status and device methods of CQvDdmGrivoltIII and CQvDdmGrivoltIII_PL.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/models/grivolt3/grivolt3_records.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::iii {
namespace {

// The account fields after the finisher ones.
template <const RecordField (&Finisher)[1]>
constexpr auto kFinisherAndAccounts = words::Rows(kFinisherWrites<Finisher>, [] {
  std::array<DeviceField, 11> a{};
  for (size_t i = 0; i < a.size(); ++i) a[i] = pl::kAccountWrites[i];
  return a;
}());

void FaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info, bool faxUnits) {
  const BYTE* record = reinterpret_cast<const BYTE*>(info);
  WriteDeviceFields(object, scope, record, kFaxWrites);
  if (faxUnits) WriteDeviceFields(object, scope, record, kFaxUnitWrites);
  scope.Trace(u"0x000107d0");
  object.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
}
void FaxBlockIII(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) { FaxBlock(object, scope, info, false); }
void FaxBlockPL(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info) { FaxBlock(object, scope, info, true); }

}  // namespace

std::vector<DeviceSpec> DeviceUpdate(bool nt, bool shortFinisher, bool fax, bool faxUnits) {
  std::vector<DeviceSpec> parts{{pl::kPrinterOptionWrites}};
  if (nt) parts.push_back({kMonoHeaderWrite});
  parts.push_back({kLaterWrites});
  const std::span<const DeviceField> finisher =
      shortFinisher ? std::span<const DeviceField>(kFinisherAndAccounts<kFinisherShortRead>)
                    : std::span<const DeviceField>(kFinisherAndAccounts<kFinisherRead>);
  parts.push_back({finisher, kMonoTextWrites, {}, pl::FinisherRuleKeep});
  parts.push_back({{}, {}, kMonoPasswords, fax ? (faxUnits ? FaxBlockPL : FaxBlockIII) : nullptr});
  return parts;
}

}  // namespace grivolt::iii

using namespace grivolt::iii;

int CQvDdmGrivoltIII::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltIII::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltII::GetStatus(s); }, kStatus);
}

int CQvDdmGrivoltIII::GetDeviceInfo(DeviceInfo* info) {
  const bool fax = kind_ == kKindFax, shortFinisher = ShortFinisherModel(modelId_);
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltIII::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltII::GetDeviceInfo(d); },
                        fax ? (shortFinisher ? kFaxDeviceShort : kFaxDevice) : (shortFinisher ? kDeviceShort : kDevice));
}

int CQvDdmGrivoltIII::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltIII::SetDeviceInfo()",
                           DeviceUpdate(IsNtFamilyOwner(*this), ShortFinisherModel(modelId_),
                                        kind_ == kKindFax, false));
}

int CQvDdmGrivoltIII_PL::GetDeviceInfo(DeviceInfo* info) {
  static constexpr StatusSpec kNone{{}};
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltIII_PL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltIII::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kFaxUnitDevice : kNone);
}

int CQvDdmGrivoltIII_PL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltIII_PL::SetDeviceInfo()",
                           DeviceUpdate(IsNtFamilyOwner(*this), ShortFinisherModel(modelId_),
                                        kind_ == kKindFax, true));
}
