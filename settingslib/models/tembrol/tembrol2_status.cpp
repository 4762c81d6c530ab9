// CQvDdmTembrol2: its fields of the status and device records, applying the device record with the side
// tray, tray module and application-name options, user forms to its longer limit and papers by name.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol2.h"
#include "settingslib/models/tembrol/tembrol2_records.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {
namespace {

constexpr DeviceSpec kUpdate[] = {
    {kMemorySelect},
    {kTembrol2Trays, {}, {}, MemorySizeStep},
    {kPrinterOptionsFirst},
    {kRemoveAppName},
    {kPrinterOptionsRest, kPrinterTexts, kPasswords},
};

}  // namespace
}  // namespace tembrol

using namespace tembrol;

int CQvDdmTembrol2::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTembrol2::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol::GetStatus(s); }, kTembrol2Status);
}

int CQvDdmTembrol2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTembrol2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrol::GetDeviceInfo(d); }, kTembrol2Device);
}

int CQvDdmTembrol2::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTembrol2::SetDeviceInfo()", kUpdate);
}

int CQvDdmTembrol2::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTembrol2::SetForm_HJVer6()", kFormMmLong,
                              kFormInchLong, length, width, name, unit, sharing);
}

int CQvDdmTembrol2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kTembrol2PaperList, kMarginsUpTo500);
}
