// CQvDdmPrazel: the status and device records, applying the device record with the tray module and the wide
// password and text fields, user forms and papers by name.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tembrol/vreska_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::prazel {
namespace {

// The Estvol printers' steps: no memory or disk options; the printer texts, the wide pairs, then the three texts
// after them.
constexpr DeviceSpec kUpdate[] = {
    {kEstvolTrays},
    {kPrinterOptionsFirst},
    {kRemoveAppName},
    {kPrinterOptionsRest, kPrinterTexts, kWidePasswords},
    {{}, kTextsAfterPasswords},
};

}  // namespace
}  // namespace tembrol::prazel

using namespace tembrol;

int CQvDdmPrazel::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPrazel::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmVreska::GetStatus(s); }, prazel::kStatus);
}

int CQvDdmPrazel::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPrazel::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmVreska::GetDeviceInfo(d); }, prazel::kDevice);
}

int CQvDdmPrazel::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPrazel::SetDeviceInfo()", prazel::kUpdate);
}

int CQvDdmPrazel::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmPrazel::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmPrazel::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmPrazel::SetForm_HJVer6()", kFormMmLong,
                              kFormInchLong, length, width, name, unit, sharing);
}

int CQvDdmPrazel::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, vreska::kPapers, kMarginsUpTo500);
}
