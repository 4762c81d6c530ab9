// CQvDdmTembrol2FAX: the hard disk and line options of the device record, applying it with the line kit,
// and its user-form limits.
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {
namespace {

// Moves the fax options of a device record into the driver's settings and sets the limits for user
// forms. SetDeviceInfo hands over kFaxUpdate, whose entries pair field tables with step functions
// for work that a plain field copy cannot express. The values written here steer later
// conversions: 826 and 827 are the attributes that the destination gates in tembrol_fax.h read.
void LineConstant(CDrvQvBase& o, CTraceScope& scope, DeviceInfo*) { FaxLineConstantStep(o, scope); }

// The fax unit; the three fax items are cleared unless the line kit is present.
void UnitAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  FaxUnitStep(o, scope, info->sFaxCardType, 2);
  // The test is for exactly 1, so 0 and any other value both clear the items.
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

// A row names the record field, then two numbers, the second being the attribute: sSipFax goes to
// 827, which gates SIP destinations.
constexpr DeviceField kFaxFirst[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},
    {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sReenterFaxAddress", 1008, 1114, kOnOff},
    {"sAddressSpecifyMethod", 1010, 1115, kThreeWay},
    {"sRestrictMultiAddrSend", 1012, 1116, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
};
// One record field feeds two attributes, 826 and 572, so the pair stays in step.
constexpr DeviceField kFaxSecond[] = {{"sFaxCardType", 996, 826, kOffOn}, {"sFaxCardType", 996, 572, kOffOn}};
constexpr DeviceSpec kFaxUpdate[] = {
    {kFaxOptions, kFaxTexts},
    {kFaxFirst},
    {kFaxSecond, {}, {}, LineConstant},
    {{}, {}, kPasswords, UnitAndItems},
};

}  // namespace
}  // namespace tembrol

using namespace tembrol;

int CQvDdmTembrol2FAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTembrol2FAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrolFAXVariant1::GetStatus(s); }, StatusSpec{});
}

int CQvDdmTembrol2FAX::GetDeviceInfo(DeviceInfo* info) {
  // The lambda's qualified call reaches the parent's version; an unqualified one would dispatch
  // back here and recurse.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTembrol2FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrolFAXVariant1::GetDeviceInfo(d); },
                        kTembrol2FaxDevice);
}

int CQvDdmTembrol2FAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTembrol2FAX::SetDeviceInfo()", kFaxUpdate);
}

int CQvDdmTembrol2FAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmTembrol2FAX::SetForm()", kFormMmLong, kFormInchLong, n, length,
                        width, name, unit);
}
