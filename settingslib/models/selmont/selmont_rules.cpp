// The rule decisions, the rule helpers and the device-option converters of CQvDdmSelmontLite.
#include "settingslib/models/selmont/selmont_rules.h"

#include <functional>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace selmont {

namespace {

using value_tests::OneOf;
using value_tests::Decide;

// The paper type of Tray5 when it feeds, else the paper type of automatic selection.
LONG EffectivePaperType(CAttrSet& set) {
  return GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
}

using rule_hooks::RowHolds;

}  // namespace

int OhpInsertSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 481) == 0 ? Decide(result, A) : 0;
}

int OutPaperToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  const LONG type = EffectivePaperType(set);
  if (OneOf(size, {43, 82, 73, 278, 279, 30, 28, 20, 27, 37})) return Decide(result, OneOf(type, {1, 7, 2, 8}) ? A : P);
  if (type == 3 && (size == 256 || words::IsUserSize(size))) return Decide(result, P);
  return Decide(result, A);
}

int LongPaperNeedsThick(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG type = EffectivePaperType(set);
  if (FactAnswer<&Model::LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION>(owner, set) == 1)
    return Decide(result, type == 1 || type == 7 ? A : P);
  return Decide(result, A);
}

int NoCoverFromTray5(CMemberLists& owner, CAttrSet& set, int* result) {
  return FactAnswer<&Model::LO_CSR_COVERBINtoCOVERTYPE>(owner, set) != 0 ? Decide(result, A) : 0;
}

int CustomEdgesInOrder(CMemberLists&, CAttrSet& set, int* result) {
  return Decide(result, CompareAttrInts(&set, 556, 555, std::less<>()) ? P : A);
}

int OhpInsertSheetsWithCopies(CMemberLists&, CAttrSet& set, int* result) {
  const LONG copies = GetAttrInt(&set, 12);
  return Decide(result, copies > 1 && RowHolds(set, {{481, 1}, {12, copies}}) ? P : A);
}

int StampNameEmpty(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrStringLength(&set, 297) == 0 ? Decide(result, A) : 0;
}

namespace {

int OhpRows(CAttrSet& set, LONG type, LONG autoType, int* result) {
  if (autoType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, autoType}, {481, 1}})) return Decide(result, P);
  if (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}})) return Decide(result, P);
  return Decide(result, A);
}

}  // namespace

int OhpInsertSheetsNeedOhp(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388);
  const LONG autoType = GetAttrInt(&set, 4102);
  return OhpRows(set, type, autoType, result);
}

int OhpInsertSheetsNeedOhpApsTypeFirst(CMemberLists&, CAttrSet& set, int* result) {
  const LONG autoType = GetAttrInt(&set, 4102);
  const LONG type = GetAttrInt(&set, 388);
  return OhpRows(set, type, autoType, result);
}

int InsertSheetsFromTheSourceTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  const bool same = source != words::kAutoTray && tray == source;
  return Decide(result, same && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A);
}

int CoverTrayOtherThanOhpTray(DWORD coverTray, CAttrSet& set, int* result) {
  return CompareAttrInts(&set, 389, coverTray, std::equal_to<>()) ? 0 : Decide(result, A);
}

int FirstInsertPositionGiven(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 415) == 0 ? 0 : Decide(result, A);
}

int FormDirectoryAndNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0 ? 0 : Decide(result, A);
}

int UserNameNotAsked(CMemberLists& owner, CAttrSet&, int* result) {
  return OwnerApplicationValue(owner) == 2 ? Decide(result, A) : 0;
}

bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

// ---- device options

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  value_tests::Targets t(set, kTargets);
  if (t && GetAttrInt(set, 775) == 0 && GetAttrInt(set, 16) != 1)
    t.Write({1, GetAttrInt(set, 321) == 2 ? Arg(0) : Arg(kAnyValue)});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  value_tests::Targets t(set, kTargets);
  if (t && GetAttrInt(set, 771) == 0) t.Write({0});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  static constexpr LONG kKeepsTheJob[] = {1, 2, kListEnd};
  value_tests::Targets t(set, kTargets);
  if (t && GetAttrTextLength(set, 1033) == 0 && AttrValueIn(set, 334, kKeepsTheJob)) t.Write({0});
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293};
  value_tests::Targets t(set, kTargets);
  if (t && value_tests::Is(set, 1106, 1)) t.Write({1, 2});
  return 1;
}

int DEVAC_ColorModeIcmMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {293};
  value_tests::Targets t(set, kTargets);
  if (t && value_tests::Is(set, 1106, 1)) t.Write({2});
  return 1;
}

namespace {

// The paper size and its pair (the targets) become A4, then an output size of the list "SameAsPaperSize".
void ReplaceSizes(CAttrSet* set, value_tests::Targets& targets, std::initializer_list<LONG> sizes) {
  if (OneOf(GetAttrInt(set, 8), sizes)) targets.Write({9, kAnyValue, 8});
  if (OneOf(GetAttrInt(set, 262), sizes)) targets.Write({kAnyValue, kSameAsPaperSize, kAnyValue});
}

}  // namespace

int DEVAC_SWITCHPAPERSIZE::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327};
  // The targets are looked up once, before the switch; both sizes are written through them.
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // The switch read once for the variant it selects.
  const std::optional<LONG> variant = value_tests::IntIn(set, 806);
  if (variant == 0) ReplaceSizes(set, t, {282, 283});
  if (variant == 1) ReplaceSizes(set, t, {257, 258});
  return 1;
}

}  // namespace selmont

using namespace selmont;

namespace {

// Fit ranges of the short and long edge, 0.1 mm.
constexpr PaperWindow kNarrowSource{1400, 2970, 1820, 4320};
constexpr PaperWindow kWideSource{1400, 3200, 1820, 4570};
constexpr PaperWindow kUsable{890, 3200, 980, 12000};
constexpr PaperWindow kDuplexRange{1280, 3200, 1400, 4830};
constexpr LONG kLongPaper = 4830;

bool InWindow(const PaperWindow& w, LONG shortEdge, LONG longEdge) {
  return shortEdge >= w.shortMin && shortEdge <= w.shortMax && longEdge >= w.longMin && longEdge <= w.longMax;
}

// The custom paper's short and long edge.
void CustomEdges(CAttrSet* set, LONG* shortEdge, LONG* longEdge) {
  const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
  *shortEdge = std::min(a, b);
  *longEdge = std::max(a, b);
}

}  // namespace

int CQvDdmSelmontLite::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                    int* narrow, int* wide, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kNarrowSource, kWideSource};
  int* const arrays[] = {narrow, wide};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmSelmontLite::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                               int* narrow, int* wide, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  LONG s = 0, l = 0;
  CustomEdges(set, &s, &l);
  if (narrow && InWindow(kNarrowSource, s, l)) *narrow = 1;
  if (wide && InWindow(kWideSource, s, l)) *wide = 1;
  return 0;
}

int CQvDdmSelmontLite::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUsable, flags);
  return 1;
}

int CQvDdmSelmontLite::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!flags) return 1;
  UserPaperFlagsUpTo(*this, kDuplexRange, flags, count);
  return 1;
}

int CQvDdmSelmontLite::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                          int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  LONG s = 0, l = 0;
  CustomEdges(set, &s, &l);
  return InWindow(kDuplexRange, s, l) ? 1 : 0;
}

int CQvDdmSelmontLite::LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG size = EffectiveOutputSize(*set);
  if (size == 256) {
    LONG s = 0, l = 0;
    CustomEdges(set, &s, &l);
    return l > kLongPaper ? 1 : 0;
  }
  const int k = UserSizeIndex(size);
  if (k < 0) return 0;
  LONG longEdge = 0, shortEdge = 0;
  char name[64] = {};
  if (!GetForm(k + 1, &longEdge, &shortEdge, name, sizeof name)) return 0;
  return std::max(longEdge, shortEdge) > kLongPaper ? 1 : 0;
}

int CQvDdmSelmontLite::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                  int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}

int CQvDdmSelmontLite::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                                   int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  if (result) {
    if (OneOf(pages, {1, 4, 16}))
      *result = portrait ? 1 : 0;
    else if (OneOf(pages, {2, 8, 32}))
      *result = portrait ? 0 : 1;
  }
  return 1;
}
