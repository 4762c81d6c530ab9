// The rule pre-checks, rule helpers and device-option converters of CQvDdmGrivoltPL2_a.
#include "settingslib/models/grivolt/grivoltpl2_a_rules.h"

#include <functional>
#include <algorithm>
#include <optional>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt::pl2 {

// Sorts the two sides, so the windows work whichever way round the custom size was entered: 555 =
// 2970 and 556 = 2100 gives {2100, 2970}.
CustomEdges CustomPaperEdges(const CAttrSet* set) {
  const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
  return {std::min(a, b), std::max(a, b)};
}

// All four bounds are inclusive. The window's extra test is optional and runs only once both edges
// are in range: in kCustomStaplePaper a 1900 by 3000 sheet passes the bounds but is refused,
// because its short edge is under 2032 and its long edge over 2970.
bool EdgesIn(const CustomEdges& e, const PaperWindow& window) {
  return e.shortEdge >= window.shortMin && e.shortEdge <= window.shortMax && e.longEdge >= window.longMin &&
         e.longEdge <= window.longMax && (!window.also || window.also(e.shortEdge, e.longEdge));
}

bool CustomSizeIn(const CAttrSet* set, const PaperWindow& window) { return EdgesIn(CustomPaperEdges(set), window); }

// Equal sides are allowed; P is given only when 555 is strictly greater than 556.
int CustomEdgesReversed(CMemberLists&, CAttrSet& set, int* result) {
  *result = CompareAttrInts(&set, 555, 556, std::greater<>()) ? P : A;
  return 1;
}

// The verdict goes out through result and the return value is 1 on every path. The branches are
// ordered, size before type: size 43 with type 54 is refused by the first branch and never reaches
// the second.
int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82, 278, 279, 73, 30, 28}))
    *result = OneOf(type, {1, 2, 7, 8}) ? A : P;
  else if (OneOf(type, {54, 55}))
    *result = OneOf(size, {9, 1}) ? A : P;
  else if (type == 3)
    *result = words::IsUserSize(size) || size == 256 ? P : A;
  else
    *result = A;
  return 1;
}

namespace {

using value_tests::Is;
using value_tests::IsAny;

// The targets of a device converter gathered into `local`; false (nothing to change) when one is missing.
template <size_t N>
bool Gather(CAttrSet* set, const DWORD (&targets)[N], CAttrSet& local) {
  // The null test must come first, as it keeps GatherTargets from being called without a set.
  return set && GatherTargets(set, targets, local);
}

// One value for target `at` of `N`, the others unchanged.
template <size_t N>
void Put(CAttrSet& local, size_t at, LONG value) {
  // Every slot starts as X, so only the chosen target gets a value. N must be the length of the
  // target list and `at` must be below it, because it indexes the array directly.
  std::array<Arg, N> values;
  values.fill(X);
  values[at] = value;
  AssignAttributeValues(&local, values);
}

}  // namespace

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 262, 4102};
  constexpr size_t n = std::size(kTargets);
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (Is(set, 810, 0)) {
    if (Is(set, 265, words::kTray6)) Put<n>(local, 0, words::kAutoTray);
    if (Is(set, 389, words::kTray6)) {
      // Slots follow the order of kTargets: 389 goes to the automatic tray and 481 is turned off
      // in the same assignment.
      const Arg values[] = {X, 0, words::kAutoTray, X, X, X, X, X};
      AssignAttributeValues(&local, values);
    }
    // Slots 3 to 5 are 407, 408 and 409; these fall back to Tray1, not to the automatic tray as
    // the sources above do.
    for (size_t at : {3u, 4u, 5u})
      if (Is(set, kTargets[at], words::kTray6)) Put<n>(local, at, words::kTray1);
  }
  // With 810 = 0 both halves of the converter run, with 1 only the half below, and with other
  // values nothing further changes.
  if (!IsAny(set, 810, {0, 1})) return 1;
  static constexpr LONG kLargeSizes[] = {261, 260, 284, 285, 286, kListEnd};
  static constexpr LONG kSpecialTypes[] = {7, 8, 2, 9, 58, 54, 55, 24, 25, 29, 30, 6, kListEnd};
  // 389 counts as an automatic source only while 481 is 1.
  if (Is(set, 265, words::kAutoTray) || (Is(set, 389, words::kAutoTray) && Is(set, 481, 1))) {
    if (AttrValueIn(set, 262, kLargeSizes)) Put<n>(local, 6, 9);
    // When 262 follows the paper size, the large size is found in 8, yet 9 is written to 262 and 8
    // keeps its value.
    if (AttrValueIn(set, 8, kLargeSizes) && Is(set, 262, kSameAsPaperSize)) Put<n>(local, 6, 9);
  }
  // This step does not depend on the tray chosen: a listed type in 4102 becomes 48 for a fixed
  // source too.
  if (AttrValueIn(set, 4102, kSpecialTypes)) Put<n>(local, 7, 48);
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 794, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097, 1062};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // The finisher kind picks the row pair; it is asked once.
  const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
  // An empty optional compares unequal to both numbers, so an unreadable finisher leaves here and
  // the dereference below has a value.
  if (finisher != 3 && finisher != 4) return 1;
  const bool finisher3 = *finisher == 3;
  const LONG mainTray = finisher3 ? 23 : 1;
  if (Is(set, 320, 11)) {
    const Arg values[] = {mainTray, 0, 0, 0, 0, 15};
    AssignAttributeValues(&local, values);
  }
  // Finisher 3 reacts to any nonzero fold, with an unreadable one taken as 0; finisher 4 reacts
  // only to folds 4 and 5, so its fold 1 stays.
  const bool folded = finisher3 ? value_tests::IntIn(set, 4097).value_or(0) != 0 : IsAny(set, 4097, {4, 5});
  if (folded) {
    // X keeps 320 and 326 here, so a staple setting other than 11 survives when only the fold is
    // removed.
    const Arg values[] = {mainTray, X, X, 0, 0, 15};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 793, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // Two steps, each asking the finisher and then the fold kind.
  if (Is(set, 807, 3) && IsAny(set, 4097, {1, 2, 3})) {
    // The slots are 266, 4097 and 497. The two steps differ only in the main tray, 23 or 1, and at
    // most one applies, since 807 is not among the targets.
    const Arg values[] = {23, 0, 0};
    AssignAttributeValues(&local, values);
  }
  if (Is(set, 807, 4) && IsAny(set, 4097, {1, 2, 3})) {
    const Arg values[] = {1, 0, 0};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344, 4112, 4097, 331, 445, 407, 408, 409, 447};
  constexpr size_t n = std::size(kTargets);
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (Is(set, 807, 0)) {
    // The first eight targets are reset, 266 to 1 and the others to 0; the last six stay as they
    // are.
    const Arg values[] = {1, 0, 0, 0, 0, 0, 0, 0, X, X, X, X, X, X};
    AssignAttributeValues(&local, values);
    // 331 is cleared only when 770 is 0 as well, which is why the row above leaves it at X.
    if (Is(set, 770, 0)) Put<n>(local, 8, 0);
    return 1;
  }
  const bool finisher3 = Is(set, 807, 3);
  if (!finisher3 && !Is(set, 807, 4)) return 1;
  // Slot 9 is 445. It is set for both finishers and overwrites the earlier choice: 2 when 1058 is
  // 1, otherwise 0.
  Put<n>(local, 9, Is(set, 1058, 1) ? 2 : 0);
  if (!finisher3) return 1;
  // Only finisher 3 gets this far; with finisher 4, a 264 in 407, 408 or 409 is kept.
  for (size_t at : {10u, 11u, 12u})
    if (Is(set, kTargets[at], 264)) Put<n>(local, at, words::kTray1);
  if (Is(set, 447, 1)) Put<n>(local, 13, 0);
  return 1;
}

}  // namespace grivolt::pl2

using namespace grivolt::pl2;

int CQvDdmGrivoltPL2_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int, int, int) {
  // Without a rule object or a set the rows answer 0; everything happens inside the operation's own scope.
  return EvaluateFact(std::move(scratch), set, grivolt::kStapleFact, [&]() -> LONG {
    // The custom size or a user paper as the effective output size: saddle stitching by its window, else both
    // double-staple edges by the window of its kind.
    // Any other size gives 0 without asking for saddle stitching.
    LONG size = EffectiveOutputSize(set);
    // A negative index means the size is no user paper. The index counts from zero while the
    // window check takes k + 1, so index 0 is passed as 1.
    const int k = UserSizeIndex(size);
    if (size != 256 && k < 0) return 0;
    const bool saddle = GetAttrInt(set, 320) == 11;
    // The answers are bit masks that do not overlap: 48 sets bits 4 and 5, 3 sets bits 0 and 1.
    if (size == 256) return saddle ? (CustomSizeIn(set, kSaddlePaper) ? 48 : 0) : (CustomSizeIn(set, kCustomStaplePaper) ? 3 : 0);
    if (saddle) return UserPaperInWindow(*this, k + 1, kSaddlePaper) ? 48 : 0;
    return UserPaperInWindow(*this, k + 1, kUserStaplePaper) ? 3 : 0;
  });
}

int CQvDdmGrivoltPL2_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  // No callback is needed, as the answer comes from the kPunchFact rows alone: size 13 gives 1
  // when 445 is 0 or 2, and 0 when it is 1.
  return EvaluateFact(std::move(scratch), set, grivolt::pl2::kPunchFact);
}

// Flags are only raised, never cleared, so the caller must set them to 0 beforehand. Null pointers
// are skipped, and the return value 0 carries no verdict.
int CQvDdmGrivoltPL2_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set,
                                                                std::unique_ptr<CConstraintRule> scratch, int* first,
                                                                int* second, int* tray6) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", owner_, 0);
  // Takes ownership of the rule object, which is destroyed on return, before the trace scope
  // declared above it closes.
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for the three windows.
  const CustomEdges edges = CustomPaperEdges(set);
  if (first && EdgesIn(edges, kFirstTrayPaper)) *first = 1;
  if (second && EdgesIn(edges, kSecondTrayPaper)) *second = 1;
  if (tray6 && EdgesIn(edges, kTray6Paper)) *tray6 = 1;
  return 0;
}

int CQvDdmGrivoltPL2_a::LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                          int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Here the verdict is the return value itself; the three int arguments are unused.
  return CustomSizeIn(set, kDuplexPaper) ? 1 : 0;
}

int CQvDdmGrivoltPL2_a::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* saddle, int*, int*) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // As in the tray helper, the flag is raised but never cleared; the other two pointers are
  // ignored.
  if (saddle && CustomSizeIn(set, kSaddlePaper)) *saddle = 1;
  return 0;
}

namespace {
// The tray verdict of the third production class: 0 when the position (item `id`) is one of the pair the sheet's
// layout refuses, read as pages per sheet, orientation, then the position.
int TrayVerdictOf(CAttrSet* set, DWORD id, std::initializer_list<LONG> alongSheet,
                  std::initializer_list<LONG> acrossSheet) {
  // For page counts where UprightCount holds, portrait picks alongSheet and landscape acrossSheet;
  // for other counts the two swap. A position outside the chosen pair gives 1.
  const LONG nup = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  const LONG position = GetAttrInt(set, id);
  return grivolt::OneOf(position, portrait == grivolt::production::UprightCount(nup) ? alongSheet : acrossSheet) ? 0
                                                                                                                 : 1;
}
}  // namespace

int CQvDdmGrivoltPL2_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Positions 3 and 7 are refused in one layout, 1 and 5 in the other; other values of 320 pass in
  // both.
  const int verdict = TrayVerdictOf(set, 320, {3, 7}, {1, 5});
  // The flag is overwritten with 0 or 1, so it needs no preset, unlike those of the user-paper
  // helpers; the return value stays 1 even for a refusal.
  if (flag) *flag = verdict;
  return 1;
}

int CQvDdmGrivoltPL2_a::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Same layout test as for staples, but on 341, whose four positions split into the pairs 2, 4
  // and 1, 3.
  const int verdict = TrayVerdictOf(set, 341, {2, 4}, {1, 3});
  if (flag) *flag = verdict;
  return 1;
}
