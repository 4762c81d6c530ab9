// CQvDdmSorquin4: registrations, members, paper margins, the status and device records, user papers and the
// ignore-ID table; the rest is CQvDdmVantoro's.
#include "settingslib/models/sorquin/sorquin4.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin4_print.h"
#include "settingslib/models/sorquin/sorquin4_records.h"
#include "settingslib/models/sorquin/sorquin4_rules.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin4 {

void MemorySizeStep(CDrvQvBase& o, CTraceScope& scope, DeviceInfo*) {
  scope.Trace(u"768");
  o.SetShortDataByTable(768, 1428, 0, nullptr, 0);
}

namespace {

// The six models differ only in their driver name and model id.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmSorquin4>>, catalogue::kSorquinGenerationNames> r;
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmSorquin4>>(
        catalogue::Sorquin4DriverName(n), kKindPrinter, 1011, catalogue::Sorquin4ModelId(n),
        catalogue::kSorquin4MinVersion, 46, catalogue::kSorquinGenerationVersionEnd);
  return r;
}();

// In construction order, after the CQvDdmVantoro part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings: paper sizes, output and trays.
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeChoice<AC_OutputSelection>,
    MakeChoice<AC_PaperSource>,
    MakeChoice<AC_FrontCoverBin>,
    MakeChoice<AC_BackCoverBin>,
    MakeChoice<AC_InsertSheetInterposerBin>,
    MakeChoice<AC_OHPInsertSheetBin>,
    MakeChoice<AC_SeparatorSheet>,
    // Print settings: punching, paper types, print type and mode, barcode.
    MakeChoice<AC_NumOfPunchHoles>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_PrintType,
    MakeChoice<AC_PrintMode>,
    AC_BarcodeMode,
    // Print settings: the new keywords, the confidential box, screen and black balance.
    AC_ClipCoordinate,
    AC_PseudoAlphablend,
    AC_SintenBoxNumber,
    AC_ScreenAdjust,
    AC_AdjustColorBalance,
    MakeClass<AC_AdjustColorLowBlack>,
    MakeClass<AC_AdjustColorMidBlack>,
    MakeClass<AC_AdjustColorHighBlack>,
    // Print settings this class refuses.
    AC_SPL_SetColorMode,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_ImageAutoAdjust,
    AC_AdjustObjectChroma,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_SpecifyMailBoxBin,
    AC_GrayH,
    AC_TextSmoothing,
    AC_LineSmoothing,
    AC_Trapping,
    AC_NIERange,
    AC_SpecifyScreen,
    AC_GradationEnhance,
    AC_UseDmColor,
    // Rules: trays, duplex, output bins and staple and punch positions by size.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_DUPLEXtoPAPERTYPE,
    // Rules: booklet trays, paper types by folding, tab printing and output.
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    // Rules: punching by paper type and bin, staples against punching, trays of staple positions.
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    // Rules: paper types with staples, OHP interleaf sheets, Z-folding, print mode, punch trays.
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_INPUTBINtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_POLISH,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    CSR_MAILBOX,
    // Device-option converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeTrayFallback<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_HddToOffset>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    DEVAC_RestrictColorMode,
    DEVAC_POLISH,
    DEVAC_MailBox,
    DEVAC_MailBoxBinN,
    DEVAC_FuserTray,
    // Device-option rules.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
};
static_assert(std::size(kMembers) == 45 + 51 + 12 + 3);

}  // namespace
}  // namespace sorquin4

using namespace sorquin4;

CQvDdmSorquin4::CQvDdmSorquin4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmSorquin4::CreateIgnoreIDTable();
}

CQvDdmSorquin4::~CQvDdmSorquin4() = default;

int CQvDdmSorquin4::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmSorquin4::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmSorquin4::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSorquin4::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmVantoro::GetStatus(s); }, kStatus);
}

int CQvDdmSorquin4::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquin4::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmVantoro::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmSorquin4::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquin4::SetDeviceInfo()", kUpdate);
}

int CQvDdmSorquin4::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmSorquin4::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
