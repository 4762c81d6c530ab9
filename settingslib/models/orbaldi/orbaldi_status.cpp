// CQvDdmOrbaldiPL_uKRW: the status and device records over the Tembrol line's, applying the device record,
// user forms and the form flags after a settings string.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/orbaldi/orbaldi_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi {
namespace {

// Form limits {least, greatest height, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 4830, 890, 3200};
constexpr LONG kFormInch[4] = {386, 1902, 350, 1260};

template <const auto& Finisher, const auto& Memory>
constexpr DeviceSpec kUpdate[] = {
    {kModelWrites<Finisher, Memory>},
    {kOptionWrites, kTexts, kPasswords, MemorySizeStep},
};
constexpr DeviceSpec kUpdateOther[] = {
    {kOptionWrites, kTexts, kPasswords, MemorySizeStep},
};

// The pair of model ids 1275/1276 (0), 1277/1278 (1), 1279/1280 (2), 1281/1282 (3); -1 for another id.
int ModelPair(LONG modelId) { return modelId >= 1275 && modelId <= 1282 ? (modelId - 1275) / 2 : -1; }

}  // namespace
}  // namespace orbaldi

using namespace orbaldi;

int CQvDdmOrbaldiPL_uKRW::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldiPL_uKRW::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol::GetStatus(s); }, kStatus);
}

int CQvDdmOrbaldiPL_uKRW::GetDeviceInfo(DeviceInfo* info) {
  static constexpr const StatusSpec* kByPair[] = {&kDeviceFour2, &kDeviceThree2, &kDeviceFour3, &kDeviceThree3};
  const int pair = ModelPair(modelId_);
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmOrbaldiPL_uKRW::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmTembrol::GetDeviceInfo(d); },
                        pair < 0 ? kDeviceOther : *kByPair[pair]);
}

int CQvDdmOrbaldiPL_uKRW::SetDeviceInfo(DeviceInfo* info) {
  static constexpr std::span<const DeviceSpec> kByPair[] = {
      kUpdate<kFinisherFour, kMemoryTwo>, kUpdate<kFinisherThree, kMemoryTwo>, kUpdate<kFinisherFour, kMemoryThree>,
      kUpdate<kFinisherThree, kMemoryThree>};
  const int pair = ModelPair(modelId_);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldiPL_uKRW::SetDeviceInfo()",
                           pair < 0 ? std::span<const DeviceSpec>(kUpdateOther) : kByPair[pair]);
}

int CQvDdmOrbaldiPL_uKRW::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmOrbaldiPL_uKRW::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmOrbaldiPL_uKRW::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmOrbaldiPL_uKRW::SetForm_HJVer6()", kFormMm,
                              kFormInch, length, width, name, unit, sharing);
}

void CQvDdmOrbaldiPL_uKRW::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmOrbaldiPL_uKRW::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, tembrol::kFormPaperCodes, tembrol::kUserPaperCode, 0x10000, UnmappedPaper::Whole,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
