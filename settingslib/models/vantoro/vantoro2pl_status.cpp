// The status and device records and the after-set hook of CQvDdmVantoro2PL.
#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2pl.h"
#include "settingslib/models/vantoro/vantoro2pl_records.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v2pl {
namespace {

// The paper size through the generation's paper codes, where only the custom size 256 gives 77; a size they do
// not hold counts by its own value.
constexpr const auto& kPaperCodes = ketrov::kPaperCodes;
constexpr LONG kCustomPaperCode = 77;

}  // namespace
}  // namespace vantoro::v2pl

using namespace vantoro;

int CQvDdmVantoro2PL::GetStatus(PrintStatus* status) {
  return StatusBody(
      *this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoro2PL::GetStatus()",
      [this](PrintStatus* s) { return CQvDdmVantoro2::GetStatus(s); }, StatusSpec{v2pl::kStatusFields, {}, v2pl::kClearedStatus});
}

int CQvDdmVantoro2PL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(
      *this, info, u"デバイス情報取得", u"CQvDdmVantoro2PL::GetDeviceInfo()",
      [this](DeviceInfo* d) { return CQvDdmVantoro2::GetDeviceInfo(d); }, StatusSpec{v2pl::kDeviceFields, {}, v2pl::kClearedDevice});
}

int CQvDdmVantoro2PL::SetDeviceInfo(DeviceInfo* info) {
  static constexpr DeviceSpec kParts[] = {
      {v2pl::kDeviceTrayWrites},
      {v2::kFoldedTrayWrite, {}, {}, v2::WriteOffsetWithFinisher},
      {v2::kDeviceWrites, ketrov::kDeviceTextWrites, ketrov::kKetrovPasswords},
      {{}, ketrov::kDeviceTextTail},
  };
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVantoro2PL::SetDeviceInfo()", kParts);
}

void CQvDdmVantoro2PL::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmVantoro2PL::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, v2pl::kPaperCodes, v2pl::kCustomPaperCode, 0x10000, UnmappedPaper::Whole,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
