// CQvDdmKetrovFAX: user forms, the clip coordinate in the status record, the card type by model and the later
// texts of the device record, and applying it with the card type by model and the wide password pairs.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/ketrov/ketrovfax.h"
#include "settingslib/models/ketrov/ketrovfax_fax.h"
#include "settingslib/models/orbaldi2/orbaldi2fax_records.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace ketrov::fax {
namespace {

using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kThreeWay;

constexpr RecordField kStatusFields[] = {{1182, 8235, 0, kOnOff}};
constexpr StatusSpec kStatus{kStatusFields};

constexpr FixedWord kHardDisk[] = {{290, 1}};
constexpr StatusSpec kDevice{{}, tembrol::kEstvolDeviceTexts, {}, {}, kHardDisk};

constexpr RecordField kCardThreeWay[] = {{996, 826, 0, kThreeWay}};
constexpr RecordField kCardTwoWay[] = {{996, 826, 0, kOffOn}};

constexpr DeviceField kCardThreeWayWrite[] = {{"sFaxCardType", 996, 826, kThreeWay}};
constexpr DeviceField kCardTwoWayWrite[] = {{"sFaxCardType", 996, 826, kOffOn}};
// After the card type: the options, the fax options, the card's kits with the passwords, the later texts.
constexpr DeviceSpec kTail[] = {
    {tembrol::kFaxOptions, tembrol::kFaxTexts},
    {orbaldi2::fax::kFaxFields},
    {{}, {}, kKetrovPasswords, orbaldi2::fax::CardKitsAndItems},
    {{}, tembrol::kTextsAfterPasswords},
};
constexpr DeviceSpec kThreeWayUpdate[] = {{kCardThreeWayWrite}, kTail[0], kTail[1], kTail[2], kTail[3]};
constexpr DeviceSpec kTwoWayUpdate[] = {{kCardTwoWayWrite}, kTail[0], kTail[1], kTail[2], kTail[3]};

}  // namespace

void ReadCardType(CDrvQvBase& o, LONG modelId, DeviceInfo* info, const CardGroups& groups) {
  const CardMap map = CardMapOf(groups, modelId);
  if (map == CardMap::None) return;
  ReadRecordFields(o, reinterpret_cast<BYTE*>(info), map == CardMap::ThreeWay ? kCardThreeWay : kCardTwoWay);
}

int ApplyKetrovFaxDevice(CDrvQvBase& o, LONG modelId, DeviceInfo* info, std::u16string_view detail,
                         const CardGroups& groups, FirstYield yield) {
  const CardMap map = CardMapOf(groups, modelId);
  const std::span<const DeviceSpec> parts = map == CardMap::ThreeWay ? std::span<const DeviceSpec>(kThreeWayUpdate)
                                            : map == CardMap::TwoWay ? std::span<const DeviceSpec>(kTwoWayUpdate)
                                                                     : std::span<const DeviceSpec>(kTail);
  return SetDeviceInfoBody(o, info, u"デバイス情報設定", detail, parts, yield);
}

}  // namespace ketrov::fax

using namespace ketrov::fax;

int CQvDdmKetrovFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmKetrovFAX::SetForm()", tembrol::kFormMmWide, tembrol::kFormInchWide,
                        n, length, width, name, unit, FirstYield::No);
}

int CQvDdmKetrovFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmKetrovFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmOrbaldi2FAX::GetStatus(s); }, kStatus,
                    FirstYield::No);
}

int CQvDdmKetrovFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKetrovFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmOrbaldi2FAX::GetDeviceInfo(d);
                          ReadCardType(*this, modelId_, d, kReadGroups);
                          return 1;
                        },
                        kDevice, FirstYield::No);
}

int CQvDdmKetrovFAX::SetDeviceInfo(DeviceInfo* info) {
  return ApplyKetrovFaxDevice(*this, modelId_, info, u"CQvDdmKetrovFAX::SetDeviceInfo()", kWriteGroups,
                              FirstYield::No);
}
