// CQvDdmYostra: user-defined paper, the status and device records, the device update and the device mode's
// field bits after a setting string.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/yostra/yostra.h"
#include "settingslib/models/yostra/yostra_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace yostra {
namespace {

// User-defined paper: long edge 98.4 to 432.0 mm, short edge 88.9 to 297.0 mm, or in 0.01 inch.
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

bool IsVistaOr7(DWORD osCode) { return osCode == 544 || osCode == 576; }

}  // namespace
}  // namespace yostra

using namespace yostra;

int CQvDdmYostra::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmYostra::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit);
}

int CQvDdmYostra::GetStatus(PrintStatus* status) {
  const StatusSpec& spec = IsVistaOr7(osCode()) ? kStatusVista : IsNtFamilyOwner(*this) ? kStatusNt : kStatus9x;
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmYostra::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltII::GetStatus(s); }, spec);
}

int CQvDdmYostra::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmYostra::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltII::GetDeviceInfo(d); },
                        Is9xFamilyOwner(*this) ? kDevice9x : kDeviceNt);
}

int CQvDdmYostra::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmYostra::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kUpdateNt)
                                                  : std::span<const DeviceSpec>(kUpdate9x));
}

void CQvDdmYostra::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmYostra::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kCustomPaperCode, 77, 0, UnmappedPaper::None);
}
