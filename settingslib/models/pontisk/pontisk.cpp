// CQvDdmPontisk_a and its fax and variant classes: registrations, members, user paper, paper margins, the
// user-paper, staple and cover facts, the hook after a setting string and the ignore-ID table.
#include "settingslib/models/pontisk/pontisk.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dorvel/dorvel_mainte_rules.h"
#include "settingslib/models/dorvel/dorvel_vup_print.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/models/pontisk/pontisk_fax.h"
#include "settingslib/models/pontisk/pontisk_print.h"
#include "settingslib/models/pontisk/pontisk_rules.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace pontisk {
namespace {

using catalogue::kPontiskMinVersion;
using catalogue::PontiskDriverName;
using catalogue::PontiskFaxDriverName;

constexpr SupportedWindow kWindow{catalogue::kPontiskMinVersion, catalogue::kPontiskVersionEnd};

// The second series' printers 0 to 2 and their fax drivers, then the first series' printers 3 to 5 and theirs.
const RegisterModel<CQvDdmPontisk_a> kPrinters[] = {
    {PontiskDriverName(0), kKindPrinter, 139, 1125, kPontiskMinVersion, 46, kWindow},
    {PontiskDriverName(1), kKindPrinter, 139, 1126, kPontiskMinVersion, 46, kWindow},
    {PontiskDriverName(2), kKindPrinter, 139, 1127, kPontiskMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontisk_aFAX> kFaxes[] = {
    {PontiskFaxDriverName(0), kKindFax, 140, 1131, kPontiskMinVersion, 46, kWindow},
    {PontiskFaxDriverName(1), kKindFax, 140, 1132, kPontiskMinVersion, 46, kWindow},
    {PontiskFaxDriverName(2), kKindFax, 140, 1133, kPontiskMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontisk_aVariant1> kVariantPrinters[] = {
    {PontiskDriverName(3), kKindPrinter, 139, 1122, kPontiskMinVersion, 46, kWindow},
    {PontiskDriverName(4), kKindPrinter, 139, 1123, kPontiskMinVersion, 46, kWindow},
    {PontiskDriverName(5), kKindPrinter, 139, 1124, kPontiskMinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontisk_aFAXVariant1> kVariantFaxes[] = {
    {PontiskFaxDriverName(3), kKindFax, 140, 1128, kPontiskMinVersion, 46, kWindow},
    {PontiskFaxDriverName(4), kKindFax, 140, 1129, kPontiskMinVersion, 46, kWindow},
    {PontiskFaxDriverName(5), kKindFax, 140, 1130, kPontiskMinVersion, 46, kWindow},
};

CAttrConverter& MakeFolding(CMemberLists& owner) { return owner.Make<dorvel::mainte::AC_Folding>(kAnyController); }
CAttrConverter& MakeSaddleStapler(CMemberLists& owner) {
  return owner.Make<dorvel::mainte::AC_UseSaddleStapler>(kAnyController);
}

// In construction order; a member replaces an inherited one of the same name, or is new.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_CoverBin,
    AC_CoverType,
    AC_PrintToCover,
    AC_TopCover,
    AC_FrontCoverBin,
    AC_BackCover,
    AC_BackCoverBin,
    AC_InsertSheetInterposer,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    MakeClass<dorvel::mainte::AC_Staple>,
    MakeFolding,
    MakeWordFirstChoiceAskingOnce<AC_Res>,
    MakeClass<AC_OutputSelection>,
    MakeSaddleStapler,
    AC_PosterDivision,
    AC_NIERange,
    AC_SwitchDuplexInJob,
    // Constraint rules.
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPINSERTSHEETBINtoPAPERSIZE,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_OUTPAPERtoSTAPLE,
    CSR_OUTBINtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_FOLDINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_COVERBINtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_FOLDINGtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoPUNCHPOSITION,
    CSR_FOLDINGtoCOVER,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPEAPS,
    CSR_PAGECOMPOSETYPEtoFOLDING,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_USE_SADDLESTAPLERtoOUTBIN,
    CSR_PRINTTYPEtoCOVERTYPE,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_COVERTYPEtoSTAPLEPOSITION,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_COVERBIN_MANUALtoPUNCHPOSITION,
    CSR_COVERBIN_MANUALtoSTAPLEPOSITION,
    CSR_COVERTYPEtoCOPIES,
    CSR_PAPERSOURCEtoPAPERTYPE,
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_MANUAL_BINtoOUTPUT_SELECTION,
    // Device options.
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_HddToOffset>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<dorvel::mainte::DEVAC_Finisher>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<dorvel::vup::DEVAC_RestrictColorMode>,
};
static_assert(std::size(kMembers) == 23 + 49 + 6);

// The fax drivers' rule, replacing the one of the same name.
constexpr MemberSpec kFaxRules[] = {CSR_OUTPAPERtoPAPERTYPE_FAX};

// User paper: long edge 100.0 to 483.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1000, 4830, 1000, 3050};
constexpr LONG kFormInch[4] = {394, 1902, 394, 1201};

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},       {"A3", 2970, 4200},          {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},       {"B4", 2570, 3640},          {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},     {"A4Cover", 2230, 2970},     {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},  {"7.25X10.5", 1841, 2667},   {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},   {"8.5X13", 2159, 3302},      {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},    {"11X15", 2794, 3810},       {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"Hagaki", 1000, 1480},   {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"16KAI", 1940, 2670},    {"8KAI", 2670, 3880},
};

bool EdgesWithin(LONG a, LONG b, const PaperWindow& w) {
  const LONG s = std::min(a, b), l = std::max(a, b);
  return s >= w.shortMin && s <= w.shortMax && l >= w.longMin && l <= w.longMax && (!w.also || w.also(s, l));
}
// The custom size (555, then 556) within the window; an absent edge is -1.
bool CustomSizeWithin(const CAttrSet* set, const PaperWindow& w) {
  const LONG shortEdge = GetAttrInt(set, 555), longEdge = GetAttrInt(set, 556);
  return EdgesWithin(shortEdge, longEdge, w);
}

}  // namespace
}  // namespace pontisk

using namespace pontisk;

CQvDdmPontisk_a::CQvDdmPontisk_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDorvel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmPontisk_a::CreateIgnoreIDTable();
}

CQvDdmPontisk_a::~CQvDdmPontisk_a() = default;

CQvDdmPontisk_aFAX::CQvDdmPontisk_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPontisk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxConverters);
  AddMembers(*this, kFaxRules);
  CQvDdmPontisk_a::CreateIgnoreIDTable();
}

int CQvDdmPontisk_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPontisk_a::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmPontisk_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmPontisk_a::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmPontisk_a::SetAttributeTrueFunc()", owner_, logFlags_);
  dorvel::vup::AfterSettingString(*this, scope);
}

void CQvDdmPontisk_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPontisk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, 20);
  return 1;
}

int CQvDdmPontisk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}

int CQvDdmPontisk_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // A cover that is absent reads as -1, which counts as a cover.
  for (auto [cover, tray] : {std::pair<DWORD, DWORD>{404, 407}, {405, 408}, {406, 409}})
    if (GetAttrInt(set, cover) != 0 && GetAttrInt(set, tray) == words::kTray5) return 0;
  return 1;
}

int CQvDdmPontisk_a::PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                      int) {
  CTraceScope scope(u"", u"PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeWithin(set, kTrayWindow) ? 1 : 0;
}

int CQvDdmPontisk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeWithin(set, kDuplexWindow) ? 1 : 0;
}

int CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, dorvel::vup::kStapleClass);
}

int CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, dorvel::vup::kStapleMask, [&]() -> LONG {
    // No row: the custom size or a user paper that the finisher staples gives the corner and double positions.
    constexpr int kCornerAndDouble = 3;
    const LONG code = EffectiveOutputSize(set);
    if (code == kCustomSize) return CustomSizeWithin(set, dorvel::vup::kStapleWindow) ? kCornerAndDouble : 0;
    const int k = UserSizeIndex(code);
    if (k < 0) return 0;
    LONG x = 0, y = 0;
    char name[64] = {};
    if (!GetForm(k + 1, &x, &y, name, sizeof name)) return 0;
    return EdgesWithin(x, y, dorvel::vup::kStapleWindow) ? kCornerAndDouble : 0;
  });
}

int CQvDdmPontisk_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* finisherFlags, int* mainTrayFlags, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {dorvel::vup::kStapleWindow, frelsk::kTopTrayWindow};
  int* const arrays[] = {finisherFlags, mainTrayFlags};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmPontisk_a::LO_CSR_USERPAPER_RANGE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_USERPAPER_RANGE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeWithin(set, dorvel::vup::kStapleWindow) ? 1 : 0;
}

int CQvDdmPontisk_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* allowed, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295), staple = GetAttrInt(set, 320);
  const bool evenTurn = pages == 1 || pages == 4 || pages == 16;
  // Portrait with 1, 4 or 16 pages per sheet, or landscape with another count: no upper or bottom double
  // staple; otherwise no left or right one.
  const bool caseA = (GetAttrInt(set, 7) == words::kPortrait) == evenTurn;
  const bool refused = caseA ? (staple == 3 || staple == 7) : (staple == 1 || staple == 5);
  if (allowed) *allowed = refused ? 0 : 1;
  return 1;
}
