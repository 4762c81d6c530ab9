// CQvDdmV7QA: the registrations of its printers, the members, user paper, paper margins, the ignore-ID table
// and the operations its rules call.
#include "settingslib/models/v7qa/v7qa.h"

#include <algorithm>
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/v7qa_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/v7qa/v7qa_print.h"
#include "settingslib/models/v7qa/v7qa_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/paper_margin_kit.h"
#include "settingslib/rules/value_kit.h"

namespace v7qa {
namespace {

constexpr SupportedWindow kWindow{catalogue::kV7QAMinVersion, catalogue::kV7QAVersionEnd};
constexpr DWORD kVersion = catalogue::kV7QAMinVersion;

const RegisterModel<CQvDdmV7QA> kPrinter1{catalogue::V7QADriverName(0), kKindPrinter, 108, 1011, kVersion, 46,
                                          kWindow};
const RegisterModel<CQvDdmV7QA> kPrinter2{catalogue::V7QADriverName(1), kKindPrinter, 108, 1012, kVersion, 46,
                                          kWindow};
const RegisterModel<CQvDdmV7QA> kPrinter3{catalogue::V7QADriverName(2), kKindPrinter, 108, 1013, kVersion, 46,
                                          kWindow};
const RegisterModel<CQvDdmV7QA_rc> kPrinter1rc{catalogue::V7QArcDriverName(0), kKindPrinter, 108, 1029, kVersion,
                                               46, kWindow};
const RegisterModel<CQvDdmV7QA_rc> kPrinter2rc{catalogue::V7QArcDriverName(1), kKindPrinter, 108, 1030, kVersion,
                                               46, kWindow};
const RegisterModel<CQvDdmV7QA_rc> kPrinter3rc{catalogue::V7QArcDriverName(2), kKindPrinter, 108, 1031, kVersion,
                                               46, kWindow};

// In construction order; a member of a name of the model base replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PrintType,
    AC_ConfidentialDocumentName,
    AC_SintenBoxNumber,
    MakeClass<AC_SintenBoxPassword>,
    AC_CoverType,
    AC_CoverBin,
    MakeChoice<AC_Staple>,
    MakeChoice<AC_Punch>,
    AC_ColorToBlack,
    AC_TextColorToBlack,
    AC_GraphColorToBlack,
    AC_Res,
    AC_BannerPage,
    MakeWordFirstChoiceAskingOnce<AC_OutputSelection>,
    AC_AdjustPrintPosition,
    AC_HorizontalShift,
    AC_VerticalShift,
    AC_ChgPaperProcess,
    AC_ColorToBlack2,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_DevmodeBufferCheck,
    AC_NumColors,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_AdjustObjectChroma,
    AC_AdjustQuality,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_GrayH,
    AC_Trapping,
    AC_VagueAuto,
    AC_AdjustColorBalance,
    AC_PaperMargin,
    // Constraint rules: options, paper sources and output.
    MakeDescribedRule<CSR_HDD>,
    MakeDescribedRule<CSR_P4TRAYtoPMULTITRAY>,
    MakeDescribedRule<CSR_P4TRAYtoTRAY2>,
    CSR_PMULTITRAYtoTRAY2,
    CSR_PHCFtoTRAY6,
    CSR_POFFSETtoPSTAPLE,
    CSR_FINISHERtoEXTDISCHARGE,
    CSR_FINISHERtoSTAPLE,
    CSR_FINISHERtoPUNCH,
    CSR_COVERTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoOUTPAPER,
    CSR_DUPLEXtoOUTPAPER,
    CSR_NUPtoPAGECOMPOSETYPE,
    // Constraint rules: page composition, margins, staples and punches, print types.
    CSR_NUPtoFORM,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_DUPLEXtoINPUTBIN,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_MANUAL_BINtoOUTPUT_SELECTION,
    CSR_MANUAL_BINtoSTAPLEPOSITION,
    CSR_COVERBIN_MANUALtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLEPOSITIONtoNUPNUMBER,
    CSR_STAPLEPOSITIONtoDUPLEX,
    CSR_STAPLEPOSITIONtoINPUTBIN,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_DMBIN_MANUALtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoDMPAPER_NONE,
    CSR_PUNCHPOSITIONtoCOLLATE,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION,
    CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_KNOWLEDGE_BOXtoBOX_NO,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoCOPIES,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_PRINTTYPEtoCOVERTYPE,
    CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME,
    CSR_COLLATEtoEXTDISCHARGE,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_MultiTray>,
    MakeClass<DEVAC_BigTray>,
    DEVCSR_Tray4ToMultiTray,
    DEVCSR_POFFSETtoPSTAPLE,
    DEVCSR_OStoJobOwner,
};
static_assert(std::size(kMembers) == 53 + 54 + 5 + 3);

// The papers that margins are checked against, and the user papers 1 to 10.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},     {"A2", 4200, 5940},     {"A3", 2970, 4200},      {"A4", 2100, 2970},
    {"A5", 1480, 2100},     {"A6", 1050, 1480},     {"B4", 2570, 3640},      {"B5", 1820, 2570},
    {"B6", 1280, 1820},     {"Hagaki", 1000, 1480}, {"5.5X8.5", 1397, 2159}, {"8.5X11", 2159, 2794},
    {"8.5X14", 2159, 3556}, {"8.5X13", 2159, 3302}, {"11X17", 2794, 4318},
};
constexpr int kUserPapers = 10;

// User-defined paper: first edge 148.0 to 432.0 mm, second edge 100.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1480, 4320, 1000, 2970};
constexpr LONG kFormInch[4] = {583, 1701, 394, 1169};

// The user papers that the multi-tray module's trays take: a short edge of at least 140.0 mm, and "Tray2-1"
// up to 216.0 x 297.0 mm, "Tray2-2" 297.0 x 364.0 mm, "Tray2-3" 297.0 x 432.0 mm, long edges from 148.0 mm.
constexpr PaperWindow kModuleTrayWindows[] = {
    {1400, 2160, 1480, 2970}, {1400, 2970, 1480, 3640}, {1400, 2970, 1480, 4320}};

}  // namespace

int AC_SintenBoxPassword::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1159 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The target is looked up once; an accepted text is written through it.
  CAttrSet local(false);
  if ((set && !GatherTargets(set, kSintenBoxPasswordT, local)) || std::strlen(value) > 4)
    return CAttrConverter::Convert(keywordId, value, set);
  for (const char* p = value; *p; ++p)
    if (*p < '0' || *p > '9') return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value};
  return set ? AssignAttributeValues(&local, v) : 1;
}

int BoxNumberGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 334) != 3) return 0;
  return value_tests::Decide(result, GetAttrStringLength(&set, 435) > 0 ? A : P);
}

int DocumentNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 347) <= 0) return 0;
  return value_tests::Decide(result, A);
}

}  // namespace v7qa

using namespace v7qa;

CQvDdmV7QA::CQvDdmV7QA(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmV7QA::CreateIgnoreIDTable();
}

CQvDdmV7QA::~CQvDdmV7QA() = default;

int CQvDdmV7QA::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmV7QA::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmV7QA::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMarginsUpTo(*this, paperName, margins, kPapers, kMarginsUpTo500, kUserPapers);
}

void CQvDdmV7QA::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmV7QA::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int count, int stride) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToAtStride(*this, kModuleTrayWindows, flags, count, stride);
  return 1;
}

int CQvDdmV7QA::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                 std::unique_ptr<CConstraintRule> scratch, int, int,
                                                                 int) {
  return EvaluateFact(std::move(scratch), set, kStapleSizeFact);
}

int CQvDdmV7QA::LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  return EvaluateFact(std::move(scratch), set, kSourceFact);
}

int CQvDdmV7QA::LO_CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                std::unique_ptr<CConstraintRule> scratch, int, int,
                                                                int) {
  return EvaluateFact(std::move(scratch), set, kPunchSizeFact);
}
