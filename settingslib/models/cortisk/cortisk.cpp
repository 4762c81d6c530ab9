// CQvDdmCortisk: registrations, members, user paper, job owner, paper margins, the user-paper and portrait
// facts, the device option and the ignore-ID table.
#include "settingslib/models/cortisk/cortisk.h"

#include <algorithm>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/cortisk_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/cortisk/cortisk_print.h"
#include "settingslib/models/cortisk/cortisk_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace cortisk {
namespace {

using catalogue::CortiskDriverName;
using catalogue::kCortiskMinVersion;

constexpr SupportedWindow kWindow{catalogue::kCortiskMinVersion, catalogue::kCortiskVersionEnd};
const RegisterModel<CQvDdmCortisk> kPrinters[] = {
    {CortiskDriverName(0), kKindPrinter, 156, 1191, kCortiskMinVersion, 46, kWindow},
    {CortiskDriverName(1), kKindPrinter, 156, 4081, kCortiskMinVersion, 46, kWindow},
};
// The first Crondal printer; the other brand's registers with the Crondal class itself.
const RegisterModel<CQvDdmCrondal> kCrondalPrinter{catalogue::CrondalDriverName(0), kKindPrinter, 175, 1254,
                                                   catalogue::kCrondalMinVersion, 41,
                                                   SupportedWindow{catalogue::kCrondalMinVersion,
                                                                   catalogue::kCortiskVersionEnd}};

// In construction order; each member with the name of a base converter replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeChoice<AC_Duplex>,
    AC_PaperSource,
    AC_OutBin,
    MakeChoice<AC_PageComposeType>,
    MakeChoice<AC_BookletDirection>,
    MakeChoice<AC_BookletNumber>,
    MakeChoice<AC_BookletMargin>,
    MakeChoice<AC_BookletAutoScale>,
    MakeChoice<AC_BookletMarginValue>,
    AC_PaperType,
    AC_SPL_SetColorMode,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_Res,
    MakeChoice<AC_BookletPartition>,
    AC_PaperTypeForAPS,
    AC_AdjusutSharpness,
    AC_NupFrame,
    AC_SwitchMonoPrint,
    AC_BarcodeMode,
    AC_CasetteOrientation,
    MakeChoice<AC_MDUPBackJamRecovery>,
    // Withdrawn keywords.
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_PrintArea,
    AC_EnableMixsizePrint,
    AC_MixPageOrientation,
    AC_PageRotate,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_GrayH,
    AC_FormMake,
    AC_FormPath,
    AC_FormName,
    AC_BannerPage,
    AC_ColorToBlack,
    AC_TextColorToBlack,
    AC_GraphColorToBlack,
    AC_DevmodeBufferCheck,
    AC_TT_Substitute,
    AC_FontName,
    AC_FontSize,
    AC_UserFontName,
    AC_UserFontSize,
    AC_Graph0PathClose,
    AC_GuaranteePrintDocProp,
    AC_ImageCompress,
    AC_ImageEnhancement,
    AC_GraphicDisporsal,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    // Constraint rules.
    CSR_COLORMODEtoICMMODE,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_OUTPUTPAPERSIZEtoSUBSTTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoINPUTBIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_PAPERSIZEtoROTATE,
    CSR_PAPERSIZEtoMSIORIENT,
    CSR_PAPERSIZEtoCASETTEORIENT,
    // Device options.
    MakeClass<DEVAC_SubstTray>,
};
static_assert(std::size(kMembers) == 60 + 19 + 1);

// User paper: long edge 127.0 to 355.6 mm, short edge 76.2 to 215.9 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1270, 3556, 762, 2159};
constexpr LONG kFormInch[4] = {500, 1400, 300, 850};
// The same limits as a user-paper window.
constexpr PaperWindow kPaperLimits{762, 2159, 1270, 3556};

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},     {"A2", 4200, 5940},       {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},     {"B4", 2570, 3640},       {"B5", 1820, 2570},     {"8.5X11", 2159, 2794},
    {"10X11", 2540, 2794},  {"11X17", 2794, 4318},    {"Hagaki", 1000, 1480}, {"OhhukuHagakiYoko", 1480, 2000},
    {"You2", 1140, 1620},   {"You3", 980, 1480},      {"You4", 1050, 2350},   {"JENVCHOU3", 1200, 2350},
    {"JENVCHOU3YOU", 1200, 2350},
};

bool IsPostcardOrEnvelope(LONG size) {
  for (LONG s : kPostcardsAndEnvelopes)
    if (s == size) return true;
  return false;
}

}  // namespace

int WithSubstituteTray(CMemberLists&, CAttrSet& set, int* result) {
  if (!AttrValueIn(&set, 1037, words::kOne)) return 0;
  *result = A;
  return 1;
}

int RotateRowsBySource(CMemberLists&, CAttrSet& set) {
  const LONG source = GetAttrInt(&set, 265);
  if (source == words::kAutoTray || source == words::kTray1) return 0;
  return source == words::kTray5 ? 1 : -1;
}

int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kEnvelopes[] = {31, 73, 269, 271, 272};
  static constexpr LONG kPostcards[] = {43, 82};
  static constexpr LONG kNotOnEnvelopes[] = {48, 0, 22, 11, 23, 10, 21, 18, 19, 9};
  static constexpr LONG kNotOnPostcards[] = {48, 0, 22, 11, 23, 10, 21, 26, 9};
  auto oneOf = [](LONG v, std::span<const LONG> list) { return std::find(list.begin(), list.end(), v) != list.end(); };
  // The paper size, the output size, the source and then the paper type that counts for it, each read once.
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == words::kTray5 ? 388 : 4102);
  if (oneOf(size, kEnvelopes))
    *result = oneOf(type, kNotOnEnvelopes) ? P : A;
  else if (oneOf(size, kPostcards))
    *result = oneOf(type, kNotOnPostcards) ? P : A;
  else
    *result = A;
  return 1;
}

int NotFromTheCassette(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  if (source == words::kAutoTray || source == words::kTray1) return 0;
  *result = A;
  return 1;
}

int DEVAC_SubstTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                         [&] { return set && !AttrValueIn(set, 1037, words::kOne); });
  if (!t) return 1;
  if (IsPostcardOrEnvelope(GetAttrInt(set, 8))) t.WriteAt({{0, 9}});
  if (IsPostcardOrEnvelope(GetAttrInt(set, 262))) t.WriteAt({{1, words::kSameAsPaperSize}});
  return 1;
}

}  // namespace cortisk

using namespace cortisk;

CQvDdmCortisk::CQvDdmCortisk(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmCortisk::CreateIgnoreIDTable();
}

CQvDdmCortisk::~CQvDdmCortisk() = default;

int CQvDdmCortisk::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmCortisk::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmCortisk::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmCortisk::GetJobOwner()", mode, name);
}

int CQvDdmCortisk::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmCortisk::SetJobOwner()", mode, name);
}

int CQvDdmCortisk::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmCortisk::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmCortisk::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                              int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // One name buffer serves all twenty reads.
  UserPaperFlagsUpToOneBuffer(*this, kPaperLimits, flags, 20);
  return 1;
}

int CQvDdmCortisk::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool even = pages == 1 || pages == 4 || pages == 16;
  const bool turned = pages == 2 || pages == 8 || pages == 32;
  // With 2, 8 or 32 pages per sheet the sheet lies across the page orientation.
  if (portrait && (even || turned)) *portrait = (orientation == words::kPortrait) == even ? 1 : 0;
  return 1;
}
