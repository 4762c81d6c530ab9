// The user papers, the status and device records and the after-set hook of CQvDdmVantoro2.
#include "settingslib/models/vantoro/vantoro2.h"

#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace vantoro::v2 {
namespace {

// User-paper edges {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFormInch[4] = {583, 1921, 394, 1299};

// The custom paper size 256 and the interface's own 77 count as user-defined.
constexpr const auto& kCustomPaper = record_maps::kCustomPaperCode;
constexpr LONG kCustomPaperCode = 77;

SHORT ReadWord(const DeviceInfo* info, size_t offset) {
  SHORT value = 0;
  std::memcpy(&value, reinterpret_cast<const BYTE*>(info) + offset, 2);
  return value;
}
void WriteWord(DeviceInfo* info, size_t offset, SHORT value) {
  std::memcpy(reinterpret_cast<BYTE*>(info) + offset, &value, 2);
}

// Yes 1 and no 2 of a yes/no device item, 0 when it cannot be read or holds another value.
SHORT YesNoOf(CDrvQvBase& o, DWORD id) {
  int v = -1;
  if (!o.GetData(&v, id)) return 0;
  return v == 1 ? 1 : v == 0 ? 2 : 0;
}

// Both offset fields from the offset catch tray (770), its pairing with the finisher (832) and the finisher
// field already read.
void ReadOffsetTrays(CDrvQvBase& o, DeviceInfo* info) {
  const SHORT a = YesNoOf(o, 770), b = YesNoOf(o, 832);
  const SHORT finisher = ReadWord(info, 336);
  const bool fitted = (a == 1 && b == 1) || (a == 2 && b == 1 && finisher == 6) || (a == 1 && b == 2 && finisher == 2);
  WriteWord(info, 284, fitted ? 1 : 2);
  WriteWord(info, 286, fitted ? 1 : 2);
}

}  // namespace

void WriteOffsetWithFinisher(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  const int withFinisher = ReadWord(info, 284) == 1 && ReadWord(info, 336) == 6 ? 1 : 0;
  o.SetData(withFinisher, 832);
}

}  // namespace vantoro::v2

using namespace vantoro::v2;

int CQvDdmVantoro2::SetForm(int, LONG, LONG, const char*, int) {
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmVantoro2::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmVantoro2::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmVantoro2::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing, FirstYield::No);
}

int CQvDdmVantoro2::GetStatus(PrintStatus* status) {
  return StatusBody(
      *this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoro2::GetStatus()",
      [this](PrintStatus* s) { return CQvDdmKetrov::GetStatus(s); }, StatusSpec{kStatusFields, {}, kClearedStatus},
      FirstYield::No);
}

int CQvDdmVantoro2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmVantoro2::GetDeviceInfo()",
      [this](DeviceInfo* d) {
        CQvDdmKetrov::GetDeviceInfo(d);
        ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), StatusSpec{kDeviceTrays, {}, {}, {}, kDeviceFixed});
        ReadOffsetTrays(*this, d);
        return 1;
      },
      StatusSpec{kDeviceUnits, {}, kClearedDevice}, FirstYield::No);
}

int CQvDdmVantoro2::SetDeviceInfo(DeviceInfo* info) {
  static constexpr DeviceSpec kParts[] = {
      {kDeviceTrayWrites},
      {kFoldedTrayWrite, {}, {}, WriteOffsetWithFinisher},
      {kPunchUnitWrite},
      {kDeviceWrites, ketrov::kDeviceTextWrites, ketrov::kKetrovPasswords},
      {{}, ketrov::kDeviceTextTail},
  };
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVantoro2::SetDeviceInfo()", kParts,
                           FirstYield::No);
}

void CQvDdmVantoro2::SetAttributeTrueFunc() {
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmVantoro2::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kCustomPaper, kCustomPaperCode);
}
