// CQvDdmCrondal: its second registration, members, device options, paper margins and ignore-ID table, and its
// status and device records.
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/cortisk_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/cortisk/cortisk_print.h"
#include "settingslib/models/cortisk/crondal_print.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/record_maps.h"

namespace crondal {
namespace {

using value_tests::GateAt;
using value_tests::Is;
using value_tests::Targets;

// The other brand's printer; the first printer registers with the Cortisk class.
const RegisterModel<CQvDdmCrondal> kSecondPrinter{catalogue::CrondalDriverName(1), kKindPrinter, 175, 4084,
                                                  catalogue::kCrondalMinVersion, 41,
                                                  SupportedWindow{catalogue::kCrondalMinVersion,
                                                                  catalogue::kCortiskVersionEnd}};

// In construction order; each member with the name of an inherited one replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    MakeChoice<common::AC_Duplex>,
    AC_PaperSource,
    common::AC_PageComposeType,
    common::AC_PosterDivision,
    common::AC_PosterTonbo,
    common::AC_BookletDirection,
    common::AC_BookletNumber,
    common::AC_BookletMargin,
    common::AC_BookletAutoScale,
    common::AC_BookletMarginValue,
    common::AC_BookletPartition,
    cortisk::AC_Res,
    AC_BarcodeMode,
    AC_ScreenAdjust,
    AC_MDUPBackJamRecovery,
    // Constraint rules.
    CSR_PAPERSIZEtoINPUTBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_DUPLEXtoINPUTBIN,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_TrayModule>,
    MakeClass<DEVAC_RestrictColorMode>,
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
};
static_assert(std::size(kMembers) == 17 + 3 + 3 + 2);

// Driver value -> interface code.
using frelsk::kJobOwnerMode;
using frelsk::kOnOff;
using record_maps::kCopySource;
constexpr ValueMapEntry kAccountMode[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kAccountPopUp[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kColorRestriction[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 4, 0}};
constexpr ValueMapEntry kScreenAdjust[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                           {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};

// The status record: the screen adjustment, and no back-jam recovery.
constexpr RecordField kStatusFields[] = {{1114, 4118, 0, kScreenAdjust}};
constexpr size_t kStatusCleared[] = {1110};
constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// The device record: the bypass tray always, the options and account settings read; on the 9x family no
// colour restriction and no spooling.
constexpr FixedWord kManualTray[] = {{288, 1}};
constexpr RecordField kDeviceReads[] = {
    {400, 1055, 0, kCopySource},   {272, 775, 0, kOnOff},          {302, 777, 0, kOnOff},
    {954, 1107, 0, kOnOff},        {912, 1068, 0, kAccountPopUp},  {914, 1072, 0, kOnOff},
    {916, 1074, 0, kOnOff},        {920, 1069, 0, kAccountPopUp},  {922, 1073, 0, kOnOff},
    {924, 1075, 0, kOnOff},        {952, 1106, 0, kColorRestriction},
};
constexpr RecordTextField kDeviceTexts[] = {{838, 17, 1064}, {821, 17, 1065}};
constexpr size_t k9xCleared[] = {952, 342};
constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, {}, {}, kManualTray};
constexpr StatusSpec kDevice9x{kDeviceReads, kDeviceTexts, k9xCleared, {}, kManualTray};

// The device update.
constexpr DeviceField kOptionWrites[] = {
    {"sSubstTray", 340, 1037, kSubstTray}, {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sAppLink", 330, 1028, kOnOff},       {"sDuplex", 272, 775, kOnOff},
    {"sTrayModule1", 302, 777, kOnOff},
};
constexpr DeviceField kNtWrites[] = {
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sRestrictColorMode", 952, 1106, kColorRestriction},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceField kAccountWrites[] = {
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kAccountMode},
    {"sAccountPopUpAdmin", 912, 1068, kAccountPopUp},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kAccountPopUp},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
constexpr DeviceText kOwnerTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}};
// The second and third passwords of the family's device record.
constexpr std::span<const DevicePassword> kDevicePasswords = std::span(frelsk::kPasswords).subspan(1, 2);

}  // namespace

// Each device option looks its targets up first, then tests the option and the values.
int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  Targets targets(set, kTargets, GateAt::AfterTheTargets, [set] { return Is(set, 775, 0) && !Is(set, 16, 1); });
  if (!targets) return 1;
  // Duplex goes off first; a booklet then ends in a write of its own.
  targets.Write({1, kAnyValue});
  if (Is(set, 321, 2)) targets.Write({kAnyValue, 0});
  return 1;
}

int DEVAC_TrayModule::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265};
  Targets targets(set, kTargets, GateAt::AfterTheTargets,
                  [set] { return Is(set, 777, 0) && Is(set, 265, words::kTray2); });
  if (targets) targets.Write({words::kAutoTray});
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293, 493};
  Targets targets(set, kTargets, GateAt::AfterTheTargets, [set] { return Is(set, 1106, 1); });
  if (targets) targets.Write({1, 2, 0});
  return 1;
}

}  // namespace crondal

using namespace crondal;

CQvDdmCrondal::CQvDdmCrondal(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmCortisk(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmCrondal::CreateIgnoreIDTable();
}

CQvDdmCrondal::~CQvDdmCrondal() = default;

int CQvDdmCrondal::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CQvDdmCortisk::GetPaperSizeByName(paperName, margins);
}

void CQvDdmCrondal::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmCrondal::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmCrondal::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmCortisk::GetStatus(s); }, kStatus);
}

int CQvDdmCrondal::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmCrondal::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmCortisk::GetDeviceInfo(d); },
                        Is9xFamilyOwner(*this) ? kDevice9x : kDevice);
}

int CQvDdmCrondal::SetDeviceInfo(DeviceInfo* info) {
  std::vector<DeviceSpec> parts{{kOptionWrites}};
  if (IsNtFamilyOwner(*this)) parts.push_back({kNtWrites});
  parts.push_back({kAccountWrites, kOwnerTexts, kDevicePasswords});
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmCrondal::SetDeviceInfo()", parts);
}
