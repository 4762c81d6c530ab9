// CQvDdmVantoroFAX: user forms, the status record, the fax options of the device record and applying it with
// the short-number range of the card type or the memory.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/vantoro/vantorofax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::fax {
namespace {

using namespace tembrol;

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFaxFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFaxFormInch[4] = {583, 1921, 394, 1299};

// The fax options read over the fax line's record.
constexpr FixedWord kHardDisk[] = {{290, 1}};
constexpr RecordField kFaxOptionFields[] = {
    {996, 826, 0, kThreeWay}, {992, 827, 0, kOnOff}, {358, 783, 0, kOnOff}, {360, 784, 0, kOnOff},
    {386, 785, 0, kOnOff},
};
constexpr StatusSpec kFaxOptionsRead{kFaxOptionFields, {}, {}, {}, kHardDisk};

// The short-number range (item 1310, first number 1 in the high word): 2000 on card type 2, else 999 with the
// extended memory and 500 without; nothing for another memory code. The three fax items are cleared unless the
// line kit is present.
void ShortRangeAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  if (info->sFaxCardType == 2) {
    scope.Trace(u"0x000107d0");
    o.SetLongDataByTable(0x107D0, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 1) {
    scope.Trace(u"0x000103e7");
    o.SetLongDataByTable(0x103E7, 1310, 0, nullptr, 0);
  } else if (info->sFaxExtMemory == 2) {
    scope.Trace(u"0x000101f4");
    o.SetLongDataByTable(0x101F4, 1310, 0, nullptr, 0);
  }
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

constexpr DeviceField kFaxFields[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},       {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},      {"sFaxCardType", 996, 826, kThreeWay},
    {"sSipFax", 992, 827, kOnOff},              {"sFaxLineExtentionKit", 358, 783, kOnOff},
    {"sFaxG4Kit", 360, 784, kOnOff},            {"sFaxExtMemory", 386, 785, kOnOff},
};
constexpr DeviceSpec kFaxUpdate[] = {
    {kFaxOptions, kFaxTexts},
    {kFaxFields},
    {{}, {}, kPasswords, ShortRangeAndItems},
};

}  // namespace
}  // namespace vantoro::fax

using namespace vantoro::fax;

int CQvDdmVantoroFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmVantoroFAX::SetForm()", kFaxFormMm, kFaxFormInch, n, length, width,
                        name, unit);
}

int CQvDdmVantoroFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoroFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAX::GetStatus(s); }, StatusSpec{});
}

int CQvDdmVantoroFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmVantoroFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrolFAX::GetDeviceInfo(d); }, kFaxOptionsRead);
}

int CQvDdmVantoroFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVantoroFAX::SetDeviceInfo()", kFaxUpdate);
}
