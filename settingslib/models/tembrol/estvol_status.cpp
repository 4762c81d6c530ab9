// CQvDdmEstvol, CQvDdmEstvolEnh and CQvDdmEstvol2: their fields of the status and device records, applying the
// device record with the four-valued tray module, the wide password pairs and the texts after them, and papers
// by name.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {
namespace {

// As the Tembrol 2 printer's without the memory, with the four-valued tray module and the wide pairs.
constexpr DeviceSpec kUpdate[] = {
    {kEstvolTrays},
    {kPrinterOptionsFirst},
    {kRemoveAppName},
    {kPrinterOptionsRest, kPrinterTexts, kWidePasswords},
    {{}, kTextsAfterPasswords},
};
// The later drivers add the controller ROM after the other options.
constexpr DeviceSpec kUpdateEnh[] = {
    {kEstvolTrays},
    {kPrinterOptionsFirst},
    {kRemoveAppName},
    {kPrinterOptionsRest},
    {kRomVersionOption, kPrinterTexts, kWidePasswords},
    {{}, kTextsAfterPasswords},
};

}  // namespace
}  // namespace tembrol

using namespace tembrol;

int CQvDdmEstvol::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmEstvol::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol2::GetStatus(s); }, kEstvolStatus);
}

int CQvDdmEstvol::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmEstvol::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrol2::GetDeviceInfo(d); }, kEstvolDevice);
}

int CQvDdmEstvol::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmEstvol::SetDeviceInfo()", kUpdate);
}

int CQvDdmEstvol::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kTembrol2PaperList, kMarginsUpTo500);
}

int CQvDdmEstvolEnh::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmEstvolEnh::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmEstvol::GetStatus(s); }, StatusSpec{});
}

int CQvDdmEstvolEnh::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmEstvolEnh::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmEstvol::GetDeviceInfo(d); }, kEstvolEnhDevice);
}

int CQvDdmEstvolEnh::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmEstvolEnh::SetDeviceInfo()", kUpdateEnh);
}

int CQvDdmEstvol2::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmEstvol2::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmEstvolEnh::GetStatus(s); }, kEstvol2Status);
}

int CQvDdmEstvol2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmEstvol2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmEstvolEnh::GetDeviceInfo(d); }, kEstvol2Device);
}

int CQvDdmEstvol2::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmEstvol2::SetDeviceInfo()", kUpdate);
}
