// CQvDdmZubrinFAX: user forms, the status and device records without the device's missing features, and
// applying the device record without the items of the missing options.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldi2fax_records.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/zubrin/zubrinfax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace zubrin::fax {
namespace {

using namespace tembrol;

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFaxFormMm[4] = {1270, 3550, 770, 2150};
constexpr LONG kFaxFormInch[4] = {500, 1398, 303, 846};

// The custom paper sizes, print type, offset catch, line weight and preview the device lacks.
constexpr size_t kStatusCleared[] = {1082, 1084, 70, 32, 1194, 1192};
constexpr StatusSpec kStatus{{}, {}, kStatusCleared};

// The paper-size group, 8K/16K size, SIP fax and fax card the device lacks.
constexpr size_t kDeviceCleared[] = {904, 944, 992, 996};
constexpr StatusSpec kDevice{{}, {}, kDeviceCleared};

// The fax line's options without the paper-size group and the 8K/16K size.
constexpr std::span<const DeviceField> kOptions = std::span<const DeviceField>(kFaxOptions).subspan(2);
static_assert(kFaxOptions[0].id == 804 && kFaxOptions[1].id == 806);
// The fax options after the line kit, without the SIP fax.
constexpr std::span<const DeviceField> kFaxFields = std::span<const DeviceField>(orbaldi2::fax::kFaxFields).first(6);
static_assert(orbaldi2::fax::kFaxFields[6].id == 827 && std::size(orbaldi2::fax::kFaxFields) == 7);
constexpr DeviceField kLineKit[] = {{"sFaxLineExtentionKit", 358, 783, kOnOff}};

// The three fax items are cleared unless the line kit is present.
void ClearedItemsWithoutLineKit(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

// The options and texts, the line kit and fax options, then the later texts before the password pairs.
constexpr DeviceSpec kFaxUpdate[] = {
    {kOptions, kFaxTexts},
    {kLineKit},
    {kFaxFields},
    {{}, kTextsAfterPasswords, kWidePasswords, ClearedItemsWithoutLineKit},
};

}  // namespace
}  // namespace zubrin::fax

using namespace zubrin::fax;

int CQvDdmZubrinFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmZubrinFAX::SetForm()", kFaxFormMm, kFaxFormInch, n, length, width,
                        name, unit);
}

int CQvDdmZubrinFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmZubrinFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmKetrovFAX::GetStatus(s); }, kStatus);
}

int CQvDdmZubrinFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmZubrinFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKetrovFAX::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmZubrinFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmZubrinFAX::SetDeviceInfo()", kFaxUpdate);
}
