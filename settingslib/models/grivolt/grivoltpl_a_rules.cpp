// The rule pre-checks and rule helpers of CQvDdmGrivoltPL_a.
#include "settingslib/models/grivolt/grivoltpl_a_rules.h"

#include <initializer_list>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace grivolt::language {

using rule_hooks::RowHolds;

// Returning 0 leaves result untouched and lets the tray rows decide. With 481 at 0 the answer is A
// straight away, so no paper size is refused for a tray that feeds no interleaf sheets.
int NoInterleafSheets(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int InterleafNeedsFilm(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), autoType = GetAttrInt(&set, 4102);
  // Each row repeats the type just read, so that part matches itself; what decides is the source
  // and 481 = 1. From Auto with 4102 = 2 the answer is P, with 4102 = 3 it is A whatever 388
  // holds.
  const bool refused = (autoType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, autoType}, {481, 1}})) ||
                       (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}}));
  *result = refused ? P : A;
  return 1;
}

int InterleafOwnTray(CMemberLists&, CAttrSet& set, int* result) {
  // Equal trays alone do not refuse: Auto in both 265 and 389 still gives A, while Tray1 in both
  // gives P once 481 is 1.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != words::kAutoTray && tray == source && RowHolds(set, {{265, source}, {389, tray}, {481, 1}})
                ? P
                : A;
  return 1;
}

// A flagId of 0 means the tray has no on/off setting of its own, as for the paper source. When no
// row holds, the function returns 0 and leaves result unwritten, so callers must not read it then.
int TrayVerdictRows(CAttrSet& set, int verdict, DWORD flagId, DWORD trayId, int* result) {
  const auto row = [&](LONG tray) {
    return flagId ? RowHolds(set, {{flagId, 1}, {trayId, tray}}) : RowHolds(set, {{trayId, tray}});
  };
  // Trays 2 and 257 follow the verdict whatever the feeder. Tray 11 does so only while 810 is not
  // 3: with 810 = 1 and verdict 0 it gives P, with 810 = 3 no row holds.
  if (row(2) || row(257) || (GetAttrInt(&set, 810) != 3 && row(11))) {
    *result = verdict ? A : P;
    return 1;
  }
  return 0;
}

// The cover argument is the id of the on/off setting and tray the id of its tray, such as 404 with
// 407. P needs equal trays and both settings at 1; a cover that is off never conflicts.
int CoverTrayApart(CMemberLists&, CAttrSet& set, int* result, DWORD cover, DWORD tray) {
  // The sheet's tray first, then the insert sheets' tray, then the row.
  *result = rule_hooks::SameValuesInTurn(set, tray, 389) && GetAttrInt(&set, cover) == 1 &&
                    GetAttrInt(&set, 481) == 1
                ? P
                : A;
  return 1;
}

int InsertSheetsWithoutPage(CMemberLists&, CAttrSet& set, int* result) {
  *result = GetAttrInt(&set, 415) == 0 && GetAttrInt(&set, 406) == 1 ? P : A;
  return 1;
}

int FormWithoutPathOrName(CMemberLists&, CAttrSet& set, int* result) {
  // One empty string is enough to count as missing, but it matters only while 336 is 1.
  const bool missing = GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0;
  *result = missing && GetAttrInt(&set, 336) == 1 ? P : A;
  return 1;
}

namespace {

using value_tests::Is;
using value_tests::IsAny;

// The targets of a device converter gathered into `local`; false (nothing to change) when one is missing.
template <size_t N>
bool Gather(CAttrSet* set, const DWORD (&targets)[N], CAttrSet& local) {
  // The null test must stay first, so that GatherTargets is never handed a null set.
  return set && GatherTargets(set, targets, local);
}

}  // namespace

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  if (IsAny(set, 1029, {2, 4})) return 1;
  // The value arrays below are positional: slot 0 belongs to 4097, slot 1 to 4112, slot 2 to 271.
  // X keeps a target as it is, so reordering this list means reordering each array.
  static constexpr DWORD kTargets[] = {4097, 4112, 271};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // Only 4112 = 1 clears the two folding settings; 4112 = 2, saddle stitching, passes through
  // unchanged.
  if (Is(set, 4112, 1)) {
    const Arg noFold[] = {0, 0, X};
    AssignAttributeValues(&local, noFold);
  }
  if (Is(set, 271, 257)) {
    const Arg normal[] = {X, X, 264};
    AssignAttributeValues(&local, normal);
  }
  return 1;
}

// Works in two stages: 810 = 0 runs the tray-6 fallbacks and then the limits on sizes and types,
// 810 = 1 runs only the limits, and other values change nothing.
int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 262, 4102};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // Each step asks the feeder option for itself.
  if (Is(set, 810, 0)) {
    // Each tray-6 choice tested in turn and written on its own.
    const auto fallBack = [&](std::initializer_list<std::pair<size_t, LONG>> changes) {
      // All eight slots are spelled out because a slot left out would be value-initialised instead
      // of holding X. The pairs passed in name slots by their index in kTargets.
      Arg values[std::size(kTargets)] = {X, X, X, X, X, X, X, X};
      for (auto [at, to] : changes) values[at] = to;
      AssignAttributeValues(&local, values);
    };
    // Losing tray 6 as the source also turns the interleaf sheets off, through slot 1 (481). The
    // cover and insert trays below fall back to Tray1, as their rule columns have no Auto.
    if (Is(set, 265, words::kTray6)) fallBack({{0, words::kAutoTray}, {1, 0}});
    if (Is(set, 389, words::kTray6)) fallBack({{2, words::kAutoTray}});
    if (Is(set, 407, words::kTray6)) fallBack({{3, words::kTray1}});
    if (Is(set, 408, words::kTray6)) fallBack({{4, words::kTray1}});
    if (Is(set, 409, words::kTray6)) fallBack({{5, words::kTray1}});
  }
  if (!IsAny(set, 810, {0, 1})) return 1;
  // These are the sizes TrayResults grants to Auto only when 810 is 3. New values go before
  // kListEnd, which closes the list.
  static constexpr LONG kLargeSizes[] = {261, 260, 284, 285, 286, kListEnd};
  static constexpr LONG kSpecialTypes[] = {7, 8, 2, 9, 58, 54, 55, 24, 25, 29, 30, 6, kListEnd};
  auto setOutput = [&](LONG size) {
    const Arg values[] = {X, X, X, X, X, X, size, X};
    AssignAttributeValues(&local, values);
  };
  if (Is(set, 265, words::kAutoTray) || (Is(set, 389, words::kAutoTray) && Is(set, 481, 1))) {
    if (AttrValueIn(set, 262, kLargeSizes)) setOutput(9);
    // A size can also be large by inheritance: with 8 = 284 and 262 same as paper, 262 becomes 9
    // while 8 keeps 284.
    if (AttrValueIn(set, 8, kLargeSizes) && Is(set, 262, kSameAsPaperSize)) setOutput(9);
  }
  if (AttrValueIn(set, 4102, kSpecialTypes)) {
    const Arg anything[] = {X, X, X, X, X, X, X, 48};
    AssignAttributeValues(&local, anything);
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 794, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097, 1062};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (Is(set, 320, 11)) {
    const Arg values[] = {23, 0, 0, 0, 0, 15};
    AssignAttributeValues(&local, values);
  }
  // Slots 1 and 2 stay X here, so with 4097 = 4 and a corner staple in 320 the fold goes and the
  // staple remains.
  if (!Is(set, 4097, 0)) {
    const Arg values[] = {23, X, X, 0, 0, 15};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 807, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344, 4112, 4097, 331};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // In turn, each step its own write: the output bin, the output selection, then the finishing items.
  if (IsAny(set, 266, {12, 23})) {
    const Arg values[] = {1, X, X, X, X, X, X, X, X};
    AssignAttributeValues(&local, values);
  }
  if (Is(set, 444, 1)) {
    const Arg values[] = {X, 0, X, X, X, X, X, X, X};
    AssignAttributeValues(&local, values);
  }
  // Unlike the two steps above, this write has no condition: the seven finishing targets become 0
  // whatever they held.
  const Arg values[] = {X, X, 0, 0, 0, 0, 0, 0, 0};
  AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace grivolt::language

using namespace grivolt::language;

int CQvDdmGrivoltPL_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*,
                                                                    std::unique_ptr<CConstraintRule> scratch,
                                                                    int* first, int* second, int* third) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", owner_, 0);
  // Ownership is taken before the null check, so the rule object is released on the early return
  // too.
  const auto freedOnReturn = std::move(scratch);
  if (!first || !second || !third) return 1;
  // Each user paper read once for every window, into one name buffer cleared once.
  const PaperWindow windows[] = {kFirstTrayUserPaper, kSecondTrayUserPaper, kThirdTrayUserPaper};
  // Arrays pair with windows by position and need room for 20 flags each, one per user size.
  int* const arrays[] = {first, second, third};
  UserPaperFlagsEach(*this, windows, arrays, 20, UserPaperBuffer::OneForAll);
  return 1;
}

int CQvDdmGrivoltPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int, int, int) {
  // Without a rule object or a set the rows answer 0; everything happens inside the operation's own scope.
  return EvaluateFact(std::move(scratch), set, grivolt::production::kStapleFact, [&]() -> LONG {
    // A user paper as the effective output size: saddle stitching by its window, else both double-staple edges.
    LONG size = EffectiveOutputSize(set);
    // A negative index means the size is not a user paper, which gets no staple bits. The index
    // counts from 0 and the paper number from 1, hence k + 1.
    const int k = UserSizeIndex(size);
    if (k < 0) return 0;
    // 48 is 16 + 32, bits 4 and 5 for saddle stitching; the 3 below is 1 + 2, one bit for each
    // edge.
    if (GetAttrInt(set, 320) == 11) return UserPaperInWindow(*this, k + 1, grivolt::kSaddleUserPaper) ? 48 : 0;
    return UserPaperInWindow(*this, k + 1, grivolt::production::kDoubleStapleUserPaper) ? 3 : 0;
  });
}

int CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* saddle, int*, int*) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToOneBuffer(*this, kBookletTrayUserPaper, saddle, 20);
  return 1;
}

int CQvDdmGrivoltPL_a::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295), punch = GetAttrInt(set, 341);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  // The pair of punch positions on the sheet's short edges, or its long ones.
  const bool upDown = portrait == grivolt::production::UprightCount(nup);
  const bool excluded = upDown ? grivolt::OneOf(punch, {2, 4}) : grivolt::OneOf(punch, {1, 3});
  if (flag) *flag = excluded ? 0 : 1;
  return 1;
}
