// CQvDdmDorvelVup and its fax class: registrations, members, user paper, the custom-size, user-paper and
// staple facts, the hook after a setting string and the ignore-ID table; only their differences from
// CQvDdmDorvelMainte.
#include <algorithm>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dorvel/dorvel_fax.h"
#include "settingslib/models/dorvel/dorvel_vup_print.h"
#include "settingslib/models/dorvel/dorvel_vup_rules.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace dorvel::vup {
namespace {

using catalogue::DorvelDriverName;
using catalogue::DorvelFaxDriverName;
using catalogue::kDorvelVupMinVersion;

// Every row names the whole window of its driver name, which the family shares with the Frelsk classes.
SupportedWindow WindowOf(int n) { return {catalogue::DorvelFirstVersion(n), catalogue::kDorvelVersionEnd}; }

// In registration order: the first series' printers 6 to 8, their fax drivers, then the second series' 9 to 11
// and theirs.
const RegisterModel<CQvDdmDorvelVup> kFirstPrinters[] = {
    {DorvelDriverName(6), kKindPrinter, 132, 1095, kDorvelVupMinVersion, 46, WindowOf(6)},
    {DorvelDriverName(7), kKindPrinter, 132, 1096, kDorvelVupMinVersion, 46, WindowOf(7)},
    {DorvelDriverName(8), kKindPrinter, 132, 1097, kDorvelVupMinVersion, 46, WindowOf(8)},
};
const RegisterModel<CQvDdmDorvelVup_FAX> kFirstFaxes[] = {
    {DorvelFaxDriverName(6), kKindFax, 133, 1098, kDorvelVupMinVersion, 46, WindowOf(6)},
    {DorvelFaxDriverName(7), kKindFax, 133, 1099, kDorvelVupMinVersion, 46, WindowOf(7)},
    {DorvelFaxDriverName(8), kKindFax, 133, 1100, kDorvelVupMinVersion, 46, WindowOf(8)},
};
const RegisterModel<CQvDdmDorvelVup> kSecondPrinters[] = {
    {DorvelDriverName(9), kKindPrinter, 132, 1101, kDorvelVupMinVersion, 46, WindowOf(9)},
    {DorvelDriverName(10), kKindPrinter, 132, 1102, kDorvelVupMinVersion, 46, WindowOf(10)},
    {DorvelDriverName(11), kKindPrinter, 132, 1103, kDorvelVupMinVersion, 46, WindowOf(11)},
};
const RegisterModel<CQvDdmDorvelVup_FAX> kSecondFaxes[] = {
    {DorvelFaxDriverName(9), kKindFax, 133, 1104, kDorvelVupMinVersion, 46, WindowOf(9)},
    {DorvelFaxDriverName(10), kKindFax, 133, 1105, kDorvelVupMinVersion, 46, WindowOf(10)},
    {DorvelFaxDriverName(11), kKindFax, 133, 1106, kDorvelVupMinVersion, 46, WindowOf(11)},
};

CAttrConverter& MakeSaddleStapler(CMemberLists& owner) {
  return owner.Make<mainte::AC_UseSaddleStapler>(kFoldingRoms);
}
CAttrConverter& MakeFolding(CMemberLists& owner) { return owner.Make<mainte::AC_Folding>(kFoldingRoms); }

// In construction order; CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE, CSR_OUTPAPERtoSTAPLE, DEVAC_RestrictColorMode
// and the four custom-size and duplex converters are new, every other member replaces an inherited one of
// the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_NIERange,
    AC_SwitchDuplexInJob,
    MakeSaddleStapler,
    MakeFolding,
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
    // Device options.
    MakeClass<DEVAC_ROMVERSION>,
    MakeClass<DEVAC_RestrictColorMode>,
};
static_assert(std::size(kMembers) == 19);

// The fax drivers' members, each replacing one of the same name.
constexpr MemberSpec kFaxMembers[] = {
    // Fax settings.
    AC_AdjustColorBalance,
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    // Constraint rules.
    CSR_OUTPAPERtoPAPERTYPE_FAX,
};
static_assert(std::size(kFaxMembers) == 5);

// User paper: long edge 100.0 to 483.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1000, 4830, 1000, 3050};
constexpr LONG kFormInch[4] = {394, 1902, 394, 1201};

// Driver value -> interface code of the hook after a setting string: the output trays, and the paper codes
// it tells apart ("SameAsPaperSize", SRA3, the user papers and the custom size).
constexpr ValueMapEntry kOutputTrays[] = {
    {1, 0, 1, 0},   {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},    {6, 0, 6, 0},
    {7, 0, 7, 0},   {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0}, {11, 0, 11, 0},  {12, 0, 12, 0},
    {13, 0, 20, 0}, {14, 0, 31, 0}, {15, 0, 23, 0}, {17, 0, 27, 0}, {18, 0, 21, 0},  {19, 0, 18, 0},
    {20, 0, 28, 0}, {21, 0, 29, 0}, {22, 0, 30, 0}, {25, 0, 34, 0}, {26, 0, 35, 0},  {23, 0, 1, 0},
    {27, 0, 102, 0}, {28, 0, 1, 0}, {29, 0, 37, 0},
};
constexpr auto kPaperCodes = [] {
  std::array<ValueMapEntry, 4 + 20> rows{};
  rows[0] = {267, 0, 1, 0};
  rows[1] = {0, 0, 1, 0};
  rows[2] = {261, 0, 8, 0};
  rows[3] = {256, 0, 77, 0};
  for (size_t k = 0; k < 20; ++k) {
    const LONG code = words::kUserSizes[k];
    rows[4 + k] = {code, 0, static_cast<LONG>(k < 5 ? 18 + k : k < 10 ? 38 + (k - 5) : 48 + (k - 10)), 0};
  }
  return rows;
}();
constexpr LONG kSra3Code = 8;
constexpr LONG kCustomCode = 77;
constexpr LONG kSameAsPaperCode = 1;
// User paper 1 to 20 by its interface code, or 0.
int UserPaperOfCode(LONG code) {
  if (code >= 18 && code <= 22) return static_cast<int>(code - 17);
  if (code >= 38 && code <= 42) return static_cast<int>(code - 32);
  if (code >= 48 && code <= 57) return static_cast<int>(code - 37);
  return 0;
}
// Papers with a long edge under 140.0 mm leave the main tray.
constexpr int kShortPaper = 1400;

bool EdgesWithin(LONG a, LONG b, const PaperWindow& w) {
  const LONG s = std::min(a, b), l = std::max(a, b);
  return s >= w.shortMin && s <= w.shortMax && l >= w.longMin && l <= w.longMax && (!w.also || w.also(s, l));
}
// The custom size (555, then 556) within the window; an absent edge is -1.
bool CustomSizeWithin(const CAttrSet* set, const PaperWindow& w) {
  const LONG shortEdge = GetAttrInt(set, 555), longEdge = GetAttrInt(set, 556);
  return EdgesWithin(shortEdge, longEdge, w);
}
// The same with 555 as the short edge and 556 as the long edge, as they stand.
bool CustomSizeAsGivenWithin(const CAttrSet* set, const PaperWindow& w) {
  const LONG s = GetAttrInt(set, 555), l = GetAttrInt(set, 556);
  return s >= w.shortMin && s <= w.shortMax && l >= w.longMin && l <= w.longMax && (!w.also || w.also(s, l));
}

}  // namespace
}  // namespace dorvel::vup

using namespace dorvel::vup;

CQvDdmDorvelVup::CQvDdmDorvelVup(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDorvelMainte(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmDorvelVup::CreateIgnoreIDTable();
}

CQvDdmDorvelVup::~CQvDdmDorvelVup() = default;

CQvDdmDorvelVup_FAX::CQvDdmDorvelVup_FAX(DWORD logFlags, const char* printerName, const char* driverName,
                                         LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                         LONG defaultMargin)
    : CQvDdmDorvelVup(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CQvDdmDorvelVup::CreateIgnoreIDTable();
}

int CQvDdmDorvelVup::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmDorvelVup::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

void dorvel::vup::AfterSettingString(CQvDdmBase& o, CTraceScope& scope) {
  // A failed read, or a value without a row, is 0.
  auto read = [&o](DWORD id, std::span<const ValueMapEntry> table) {
    int value = 0;
    LONG code = 0;
    if (o.GetData(&value, id)) CValueMap(o.osCode(), table).ToInterfaceValue(value, &code);
    return code;
  };
  const LONG finisher = read(807, frelsk::kFinisherKinds);
  const LONG bin = read(266, kOutputTrays);
  const LONG paper = read(8, kPaperCodes);
  const LONG output = read(262, kPaperCodes);
  int customLong = 0;
  if (!o.GetData(&customLong, 556)) customLong = 0;
  if (finisher == 3 && bin == 1) {
    const LONG size = output == kSameAsPaperCode ? paper : output;
    bool unsuitable = size == kSra3Code || (size == kCustomCode && static_cast<SHORT>(customLong) < kShortPaper);
    if (const int k = UserPaperOfCode(size)) {
      WORD longEdge = 0, shortEdge = 0;
      o.GetUserFormExtent(k, &longEdge, &shortEdge);
      unsuitable = longEdge < kShortPaper;
    }
    if (unsuitable) o.SetData(1, 266);
  }
  int flags = 0;
  if (!o.GetData(&flags, 6)) flags = 0;
  FormFlagsForPaper(o, scope, paper == kCustomCode, flags, 0);
}

void CQvDdmDorvelVup::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmDorvelVup::SetAttributeTrueFunc()", owner_, logFlags_);
  dorvel::vup::AfterSettingString(*this, scope);
}

void CQvDdmDorvelVup::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmDorvelVup::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  CTraceScope scope(u"", u"PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeWithin(set, frelsk::kTrayWindow) ? 1 : 0;
}

int CQvDdmDorvelVup::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeWithin(set, frelsk::kDuplexWindow) ? 1 : 0;
}

int CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleClass);
}

int CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleMask, [&]() -> LONG {
    // No row: the custom size or a user paper that the finisher staples gives the corner and double positions.
    constexpr int kCornerAndDouble = 3;
    const LONG code = EffectiveOutputSize(set);
    if (code == kCustomSize) return CustomSizeAsGivenWithin(set, kStapleWindow) ? kCornerAndDouble : 0;
    const int k = UserSizeIndex(code);
    if (k < 0) return 0;
    LONG x = 0, y = 0;
    char name[64] = {};
    if (!GetForm(k + 1, &x, &y, name, sizeof name)) return 0;
    return EdgesWithin(x, y, kStapleWindow) ? kCornerAndDouble : 0;
  });
}

int CQvDdmDorvelVup::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* finisherFlags, int* mainTrayFlags, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kFinisherWindow, frelsk::kTopTrayWindow};
  int* const arrays[] = {finisherFlags, mainTrayFlags};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmDorvelVup::LO_CSR_USERPAPER_RANGE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_USERPAPER_RANGE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeAsGivenWithin(set, kFinisherWindow) ? 1 : 0;
}
