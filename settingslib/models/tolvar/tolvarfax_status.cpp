// CQvDdmTolvarFAX: the status and device records of the Estvol fax line, user forms within the generation's
// edges and papers by name.
#include <array>

#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tolvar/tolvar_fax.h"
#include "settingslib/models/tolvar/tolvarfax.h"
#include "settingslib/rules/model_kit.h"

namespace tolvar::fax {
namespace {

// The Tembrol 2 papers without the envelopes "JENVKAKU2" and after it, then "12X18" and "SRA3".
constexpr size_t kSharedPapers = 35;
static_assert(std::string_view(tembrol::kTembrol2Papers[kSharedPapers].name) == "JENVKAKU2");
constexpr PaperExtent kExtraPapers[] = {{"12X18", 3048, 4572}, {"SRA3", 3200, 4500}};
constexpr auto kPapers = [] {
  std::array<PaperExtent, kSharedPapers + std::size(kExtraPapers)> all{};
  size_t k = 0;
  for (size_t i = 0; i < kSharedPapers; ++i) all[k++] = tembrol::kTembrol2Papers[i];
  for (const PaperExtent& p : kExtraPapers) all[k++] = p;
  return all;
}();

// The options and texts, the fax options, the card type after the line constant, the passwords, the last texts.
const DeviceSpec kUpdate[] = {
    {tembrol::kFaxOptions, tembrol::kFaxTexts},
    {tembrol::kEstvolFaxFields},
    {tembrol::kEstvolFaxCardFields, {}, {}, LineConstant},
    {{}, {}, tembrol::kWidePasswords, UnitAndItems},
    {{}, tembrol::kTextsAfterPasswords},
};

}  // namespace

void LineConstant(CDrvQvBase& o, CTraceScope& scope, DeviceInfo*) { tembrol::FaxLineConstantStep(o, scope); }

void UnitAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  const bool unit = info->sFaxCardType == 4;
  scope.Trace(unit ? u"1" : u"0");
  if (unit) o.SetShortDataByTable(1, 797, 0, nullptr, 0);
  if (info->sFaxLineExtentionKit != 1) tembrol::FaxClearedItemsStep(o);
}

}  // namespace tolvar::fax

int CQvDdmTolvarFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmTolvarFAX::SetForm()", tembrol::kFormMmWide, tembrol::kFormInchWide,
                        n, length, width, name, unit);
}

int CQvDdmTolvarFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTolvarFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol2FAX::GetStatus(s); }, tembrol::kEstvolFaxStatus);
}

int CQvDdmTolvarFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTolvarFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          const int read = CQvDdmTembrol2FAX::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), tembrol::kEstvolFaxDeviceTexts);
                          return read;
                        },
                        tembrol::kEstvolFaxDevice);
}

int CQvDdmTolvarFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTolvarFAX::SetDeviceInfo()",
                           tolvar::fax::kUpdate);
}

int CQvDdmTolvarFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, tolvar::fax::kPapers, kMarginsUpTo500);
}
