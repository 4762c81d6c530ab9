// CQvDdmOrbaldi2FAX: user forms, the status record, the fax options of the device record by model, and applying
// it with the card type by model and the fax card's kits.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldi2fax.h"
#include "settingslib/models/orbaldi2/orbaldi2fax_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2::fax {
namespace {

using namespace tembrol;

// The card type is read and written three-way for the models that know card type 3, two-way for the others.
enum class CardMap { ThreeWay, TwoWay, None };
CardMap CardMapOf(LONG modelId) {
  if (modelId >= 1336 && modelId <= 1339) return CardMap::ThreeWay;
  if (modelId >= 1340 && modelId <= 1343) return CardMap::TwoWay;
  return CardMap::None;
}

// The fax options read over the base's record, after the card type of the model.
constexpr FixedWord kHardDisk[] = {{290, 1}};
constexpr RecordField kOptionFields[] = {
    {358, 783, 0, kOnOff},   {360, 784, 0, kOnOff},     {386, 785, 0, kOnOff},
    {1008, 1114, 0, kOnOff}, {1010, 1115, 0, kThreeWay}, {1012, 1116, 0, kOnOff},
};
constexpr RecordField kCardThreeWay[] = {{996, 826, 0, kThreeWay}};
constexpr RecordField kCardTwoWay[] = {{996, 826, 0, kOffOn}};
constexpr StatusSpec kCardThreeWayRead{kCardThreeWay, {}, {}, {}, kHardDisk};
constexpr StatusSpec kCardTwoWayRead{kCardTwoWay, {}, {}, {}, kHardDisk};
constexpr StatusSpec kNoCardRead{{}, {}, {}, {}, kHardDisk};
constexpr StatusSpec kOptionsRead{kOptionFields};

constexpr DeviceField kCardThreeWayWrite[] = {{"sFaxCardType", 996, 826, kThreeWay}};
constexpr DeviceField kCardTwoWayWrite[] = {{"sFaxCardType", 996, 826, kOffOn}};
constexpr DeviceSpec kThreeWayUpdate[] = {
    {kCardThreeWayWrite}, {kFaxOptions, kFaxTexts}, {kFaxFields}, {{}, {}, kPasswords, CardKitsAndItems}};
constexpr DeviceSpec kTwoWayUpdate[] = {
    {kCardTwoWayWrite}, {kFaxOptions, kFaxTexts}, {kFaxFields}, {{}, {}, kPasswords, CardKitsAndItems}};
constexpr DeviceSpec kNoCardUpdate[] = {
    {kFaxOptions, kFaxTexts}, {kFaxFields}, {{}, {}, kPasswords, CardKitsAndItems}};

// The line kit written for card type 2.
constexpr DeviceField kLineKit[] = {{"sFaxLineExtentionKit", 358, 783, kOnOff}};

}  // namespace

void CardKitsAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  const SHORT card = info->sFaxCardType;
  if (card == 3) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
    for (DWORD id : {783u, 784u, 785u}) {
      scope.Trace(u"1");
      o.SetShortDataByTable(1, id, 0, nullptr, 0);
    }
  } else {
    if (card == 2) {
      scope.Trace(u"0x000107d0");
      o.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
      WriteDeviceFields(o, scope, reinterpret_cast<const BYTE*>(info), kLineKit);
    } else {
      scope.Trace(u"0");
    }
    scope.Trace(u"0");
    scope.Trace(u"0");
  }
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

}  // namespace orbaldi2::fax

using namespace orbaldi2::fax;

int CQvDdmOrbaldi2FAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmOrbaldi2FAX::SetForm()", tembrol::kFormMmWide,
                        tembrol::kFormInchWide, n, length, width, name, unit);
}

int CQvDdmOrbaldi2FAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldi2FAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAXVariant1::GetStatus(s); }, StatusSpec{});
}

int CQvDdmOrbaldi2FAX::GetDeviceInfo(DeviceInfo* info) {
  const CardMap map = CardMapOf(modelId_);
  const StatusSpec& card = map == CardMap::ThreeWay ? kCardThreeWayRead
                           : map == CardMap::TwoWay ? kCardTwoWayRead
                                                    : kNoCardRead;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmOrbaldi2FAX::GetDeviceInfo()",
                        [this, &card](DeviceInfo* d) {
                          CQvDdmTembrolFAXVariant1::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), card);
                          return 1;
                        },
                        kOptionsRead);
}

int CQvDdmOrbaldi2FAX::SetDeviceInfo(DeviceInfo* info) {
  const CardMap map = CardMapOf(modelId_);
  const std::span<const DeviceSpec> parts = map == CardMap::ThreeWay ? std::span<const DeviceSpec>(kThreeWayUpdate)
                                            : map == CardMap::TwoWay ? std::span<const DeviceSpec>(kTwoWayUpdate)
                                                                     : std::span<const DeviceSpec>(kNoCardUpdate);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldi2FAX::SetDeviceInfo()", parts);
}
