// CQvDdmVantoro2FAX: user forms, the clip coordinate in the status record, the later options and texts of the
// device record, and applying it with the fax card's kits and the wide password pairs.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/vantoro/vantoro2fax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::fax2 {
namespace {

using namespace tembrol;

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFaxFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFaxFormInch[4] = {583, 1921, 394, 1299};

constexpr RecordField kStatusFields[] = {{1182, 8235, 0, kOnOff}};
constexpr StatusSpec kStatus{kStatusFields};

// The card type through the two-way table, which has no row for card type 3.
constexpr FixedWord kHardDisk[] = {{290, 1}};
constexpr RecordField kDeviceFields[] = {
    {996, 826, 0, kOffOn}, {1008, 1114, 0, kOnOff}, {1010, 1115, 0, kThreeWay}, {1012, 1116, 0, kOnOff}};
// The hard disk and the texts first, then the card type and the later options.
constexpr StatusSpec kDeviceFirst{{}, kEstvolDeviceTexts, {}, {}, kHardDisk};
constexpr StatusSpec kDevice{kDeviceFields};

// The kits of the fax card: card type 2 writes the line kit as given and no G4 kit or extended memory, card
// type 3 all three, any other none; the short-number range goes with card types 2 and 3. The three fax items
// are cleared unless the line kit is present.
constexpr DeviceField kLineKit[] = {{"sFaxLineExtentionKit", 358, 783, kOnOff}};
void Kit(CDrvQvBase& o, CTraceScope& scope, DWORD id, bool on) {
  scope.Trace(on ? u"1" : u"0");
  o.SetShortDataByTable(on ? 1 : 0, id, 0, nullptr, 0);
}
void CardKitsAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  const SHORT card = info->sFaxCardType;
  if (card == 2) {
    scope.Trace(u"0x000107d0");
    o.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
    WriteDeviceFields(o, scope, reinterpret_cast<const BYTE*>(info), kLineKit);
  } else if (card == 3) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
    Kit(o, scope, 783, true);
  } else {
    Kit(o, scope, 783, false);
  }
  Kit(o, scope, 784, card == 3);
  Kit(o, scope, 785, card == 3);
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

constexpr DeviceField kCardType[] = {{"sFaxCardType", 996, 826, kOffOn}};
constexpr DeviceField kFaxFields[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},        {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},       {"sReenterFaxAddress", 1008, 1114, kOnOff},
    {"sAddressSpecifyMethod", 1010, 1115, kThreeWay}, {"sRestrictMultiAddrSend", 1012, 1116, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
};
constexpr DeviceSpec kFaxUpdate[] = {
    {kCardType},
    {kFaxOptions, kFaxTexts},
    {kFaxFields},
    {{}, {}, kWidePasswords, CardKitsAndItems},
    {{}, kTextsAfterPasswords},
};

}  // namespace
}  // namespace vantoro::fax2

using namespace vantoro::fax2;

int CQvDdmVantoro2FAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmVantoro2FAX::SetForm()", kFaxFormMm, kFaxFormInch, n, length, width,
                        name, unit);
}

int CQvDdmVantoro2FAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoro2FAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmVantoroFAX::GetStatus(s); }, kStatus);
}

int CQvDdmVantoro2FAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmVantoro2FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmVantoroFAX::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDeviceFirst);
                        },
                        kDevice);
}

int CQvDdmVantoro2FAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVantoro2FAX::SetDeviceInfo()", kFaxUpdate);
}
