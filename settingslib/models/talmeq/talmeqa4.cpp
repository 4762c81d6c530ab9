// CQvDdmTalmeqA4: the registration, members, user forms, paper margins, the ignore-ID table and the status and
// device records.
#include "settingslib/models/talmeq/talmeqa4.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/models/talmeq/talmeqa4_print.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace talmeq::a4 {
namespace {

const RegisterModel<CQvDdmTalmeqA4> kRegistration{catalogue::TalmeqA4DriverName(), kKindPrinter, 1007, 1300,
                                                  catalogue::kTalmeqA4MinVersion, 46,
                                                  catalogue::kTalmeqFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    talmeq::AC_GradationEnhance,
    AC_SeparatorSheet,
    talmeq::AC_PaperTypeForAPS,
    // Print settings switched off.
    AC_PaperSize2,
    AC_PaperSize3,
    AC_EnableMixsizePrint,
    AC_MixPageOrientation,
    // Constraint rules, some switched off.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT,
    CSR_MIXSIZEPRINTtoOUTPAPER,
    CSR_MIXSIZEPRINTtoNUPNUMBER,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_ECOPRINTtoPAPERTYPE,
    CSR_ECOPRINTtoPAPERTYPEFOSAPS,
    CSR_ECOPRINTtoTONERSAVE,
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    // Device options.
    DEVAC_TrayModuleSelect,
};
static_assert(std::size(kMembers) == 32);

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 3560, 750, 2970};
constexpr LONG kFormInch[4] = {386, 1402, 295, 1169};

// ---- status record, over the later Talmeq printer's

// Mixed sizes and their page orientation.
inline constexpr size_t kStatusCleared[] = {342, 88};
inline constexpr StatusSpec kStatus{{}, {}, kStatusCleared};

// ---- device record, read over the later Talmeq printer's

inline constexpr RecordField kDeviceFields[] = {{1002, 9488, 0, kOnOff}};
inline constexpr RecordTextField kDeviceTexts[] = {{1759, 257, 9487}};
// The tray module.
inline constexpr size_t kDeviceCleared[] = {902};
inline constexpr StatusSpec kDevice{kDeviceFields, kDeviceTexts, kDeviceCleared};

// ---- device record, applied

// The family's options without the tray module; the settings with the web-browser option after the colour
// restriction, and the texts with the URL last.
inline constexpr std::span<const DeviceField> kBeforeTrayModule = std::span<const DeviceField>(kOptions).first(4);
inline constexpr std::span<const DeviceField> kAfterTrayModule = std::span<const DeviceField>(kOptions).subspan(5);
static_assert(std::string_view(kOptions[4].name) == "sTrayModuleSelect");
inline constexpr std::span<const DeviceField> kToColorRestriction = std::span<const DeviceField>(kSettings).first(16);
inline constexpr std::span<const DeviceField> kFromSendMail = std::span<const DeviceField>(kSettings).subspan(16);
static_assert(std::string_view(kSettings[15].name) == "sRestrictColorMode");
inline constexpr DeviceField kBrowserOption[] = {{"sLaunchWebBrowser", 1002, 9488, kOnOff}};
inline constexpr DeviceText kUrl[] = {{1759, 257, 9487, 256}};
inline constexpr auto kTextsWithUrl = words::Rows(kTexts, kUrl);
constexpr DeviceSpec kUpdate[] = {
    {kBeforeTrayModule},
    {kAfterTrayModule},
    {kToColorRestriction, {}, {}, MemorySizeStep},
    {kBrowserOption},
    {kFromSendMail, kTextsWithUrl, kPasswords},
};

}  // namespace
}  // namespace talmeq::a4

using namespace talmeq;

CQvDdmTalmeqA4::CQvDdmTalmeqA4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTalmeqPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, a4::kMembers);
  CQvDdmTalmeqA4::CreateIgnoreIDTable();
}

CQvDdmTalmeqA4::~CQvDdmTalmeqA4() = default;

void CQvDdmTalmeqA4::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTalmeqA4::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTalmeqA4::SetForm_HJVer6()", a4::kFormMm,
                              a4::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmTalmeqA4::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kShortPapers, kMarginsUpTo500);
}

int CQvDdmTalmeqA4::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTalmeqA4::GetStatus()",
                    [this](PrintStatus* s) { CQvDdmTalmeqPL::GetStatus(s); }, a4::kStatus);
}

int CQvDdmTalmeqA4::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTalmeqA4::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmTalmeqPL::GetDeviceInfo(d); }, a4::kDevice);
}

int CQvDdmTalmeqA4::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTalmeqA4::SetDeviceInfo()", a4::kUpdate);
}
