// CQvDdmOrbaldi2_PL2: the status and device records over CQvDdmOrbaldi2's, applying the device record, user
// papers and the form flags after a settings string.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

using namespace orbaldi2;
using namespace orbaldi2::pl2;

namespace {

// Form limits {least, greatest height, least, greatest width} in 0.1 mm and in 0.01 inch; with the long-paper
// option the height reaches 1200 mm (47.24 inches).
constexpr LONG kFormMm[4] = {980, 4830, 890, 3200};
constexpr LONG kFormInch[4] = {386, 1902, 350, 1260};
constexpr LONG kFormMmLong[4] = {980, 12000, 890, 3200};
constexpr LONG kFormInchLong[4] = {386, 4724, 350, 1260};

// The long-paper option, read in the scope once the driver data is there.
UserFormLimits PaperLimits(CDrvQvBase& o) {
  int longPaper = 0;
  if (!o.CreatePDInfo() || !o.GetData(&longPaper, 9502)) longPaper = 0;
  return longPaper ? UserFormLimits{kFormMmLong, kFormInchLong} : UserFormLimits{kFormMm, kFormInch};
}

}  // namespace

int CQvDdmOrbaldi2_PL2::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmOrbaldi2_PL2::SetForm_HJVer6()", PaperLimits,
                              length, width, name, unit, sharing);
}

int CQvDdmOrbaldi2_PL2::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldi2_PL2::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmOrbaldi2::GetStatus(s); }, pl2::kStatus);
}

int CQvDdmOrbaldi2_PL2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmOrbaldi2_PL2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmOrbaldi2::GetDeviceInfo(d); }, pl2::kDevice);
}

int CQvDdmOrbaldi2_PL2::SetDeviceInfo(DeviceInfo* info) {
  std::span<const DeviceSpec> parts = pl2::kUpdateNone;
  switch (GroupOf(modelId_)) {
    case ModelGroup::kA:
      parts = pl2::kUpdate<kFinisherFourWrite>;
      break;
    case ModelGroup::kB:
      parts = pl2::kUpdate<kFinisherTrayModuleWrites>;
      break;
    case ModelGroup::kC:
      parts = pl2::kUpdate<kFinisherThreeWrite>;
      break;
    case ModelGroup::kNone:
      break;
  }
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldi2_PL2::SetDeviceInfo()", parts);
}

void CQvDdmOrbaldi2_PL2::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmOrbaldi2_PL2::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kPaperCodes, tembrol::kUserPaperCode, 0x10000, UnmappedPaper::Whole,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
