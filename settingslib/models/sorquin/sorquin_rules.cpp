// The rule pre-checks, rule helpers and device-option converters of CQvDdmSorquin.
#include "settingslib/models/sorquin/sorquin_rules.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace sorquin {

// The size list is tested before the type, so film (type 3) on size 43 is refused here, although
// the type 3 branch would allow it. Index paper (54, 55) passes on size 9 or 1 and is refused on
// size 8. Every path sets *result, which matters because the rule has no rows of its own.
int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = EffectiveOutputSize(&set);
  // Only the manual feed has its own paper type (388); with any other source the type for
  // automatic selection (4102) is judged.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {28, 30, 43, 73, 82, 278, 279}))
    *result = OneOf(type, {1, 2}) ? A : P;
  else if (OneOf(type, {54, 55}))
    *result = OneOf(size, {9, 1}) ? A : P;
  else if (type == 3)
    *result = words::IsUserSize(size) || size == 256 ? P : A;
  else
    *result = A;
  return 1;
}

// Writes 0 as well as 1, so no earlier value survives. The span must hold at least one flag, as
// its size is not checked.
void Finisher4Flag(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  flags[0] = GetAttrInt(&set, 807) == 4 ? 1 : 0;
}

namespace {

using rule_hooks::RowHolds;

}  // namespace

// The row is built from the source and type just read, so what it really tests is whether 481 is
// 1. Film from the manual feed is allowed without testing the row.
int OhpFilmFromManualFeed(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388);
  const LONG source = GetAttrInt(&set, 265);
  const bool film = source == words::kTray5 && type == 3;
  *result = !film && RowHolds(set, {{265, source}, {388, type}, {481, 1}}) ? P : A;
  return 1;
}

namespace {

using value_tests::Is;

}  // namespace

// Both options must be 0: an offset tray or any finisher leaves 331 as it is.
int DEVAC_HddToOffset::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 770, 0) || !Is(set, 807, 0)) return 1;
  static constexpr DWORD kTargets[] = {331};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // Values pair with kTargets by position, so the two arrays must change together.
  const Arg values[] = {0};
  AssignAttributeValues(&local, values);
  return 1;
}

// Works out which tray codes the installed feeder cannot supply, then tests each tray setting
// against that list. With feeder 1 a paper source of 273 becomes "Auto", while 11 stays.
int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  // The order is fixed: the code below uses positions 0 to 5, with the interleaf sheets (481) at 1
  // and their tray (389) at 2.
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  static constexpr LONG kNoFeeder[] = {11, 273, 268, kListEnd};
  static constexpr LONG kOneTray[] = {273, 268, kListEnd};
  static constexpr LONG kTwoTrays[] = {11, kListEnd};
  static constexpr LONG kNone[] = {kListEnd};
  // The feeder option decides the stale codes, read once; any other feeder (or none) leaves none stale, and
  // each tray is still tested.
  const std::optional<LONG> feeder = value_tests::IntIn(set, 810);
  std::span<const LONG> stale;
  if (feeder == 0)
    stale = kNoFeeder;
  else if (feeder == 1)
    stale = kOneTray;
  else if (feeder == 2)
    stale = kTwoTrays;
  else
    stale = kNone;
  // Changes one target and marks the others X, to be left alone. For the interleaf tray the values
  // are {X, 0, Auto, X, X, X}.
  const auto put = [&](size_t at, LONG value) {
    Arg values[std::size(kTargets)];
    std::fill(std::begin(values), std::end(values), Arg(X));
    values[at] = value;
    if (at == 2) values[1] = 0;  // the interleaf sheets go off with their tray
    AssignAttributeValues(&local, values);
  };
  // The tests are independent, so one call may correct several trays.
  if (AttrValueIn(set, 265, stale)) put(0, words::kAutoTray);
  if (AttrValueIn(set, 389, stale)) put(2, words::kAutoTray);
  for (size_t at : {3u, 4u, 5u})
    if (AttrValueIn(set, kTargets[at], stale)) put(at, words::kTray1);
  return 1;
}

}  // namespace sorquin

using namespace sorquin;
using grivolt::pl2::CustomEdges;
using grivolt::pl2::CustomPaperEdges;
using grivolt::pl2::CustomSizeIn;
using grivolt::pl2::EdgesIn;

// Windows and arrays pair by index: the first trays fill the flags from 0, feeder 2 those from 20.
// The unnamed third array is not filled, and the tray rows use no flag from it.
int CQvDdmSorquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* first, int* feeder2, int*) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // The method owns the rule object it is handed, though it does not use it; holding it here frees
  // it on every return.
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kFirstTrayPaper, kFeeder2Paper};
  int* const arrays[] = {first, feeder2};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

// Flags are only raised, never cleared, so the caller must zero them first. A custom paper of 2200
// by 3000 lies in feeder 2's window; one of 2500 by 3000 is too wide for it. A null flag pointer
// is skipped.
int CQvDdmSorquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* first, int* feeder2, int*) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for both windows.
  const CustomEdges edges = CustomPaperEdges(set);
  if (first && EdgesIn(edges, kFirstTrayPaper)) *first = 1;
  if (feeder2 && EdgesIn(edges, kFeeder2Paper)) *feeder2 = 1;
  return 0;
}

// No count is taken from the caller, so fits needs a slot for each user paper.
int CQvDdmSorquin::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                              int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (fits) UserPaperFlags(*this, kRegisteredPaper, fits);
  return 1;
}

int CQvDdmSorquin::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* fits, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!fits) return 1;
  // User papers are numbered from 1 and their flags from 0. The cap of 20 guards against a larger
  // count, and a count of 0 or less tests nothing.
  for (int k = 1; k <= std::min(count, 20); ++k)
    if (UserPaperInWindow(*this, k, kDuplexPaper)) fits[k - 1] = 1;
  return 1;
}

// The return value itself is the answer, not a flag array; the duplex rows take it as flag 20 for
// size 256. A paper of 1200 by 2000 gives 0, its short edge being under 1397.
int CQvDdmSorquin::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomSizeIn(set, kDuplexPaper) ? 1 : 0;
}

int CQvDdmSorquin::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                              int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}

int CQvDdmSorquin::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                   int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295);
  // Comparing the two truth values makes the page upright when both hold or neither does:
  // landscape counts as upright when UprightCount is false for the pages per sheet.
  const bool upright = (GetAttrInt(set, 7) == words::kPortrait) == grivolt::production::UprightCount(nup);
  const LONG staple = GetAttrInt(set, 320);
  // 0 marks the pair the restricted trays cannot serve: 3 and 7 when upright, else 1 and 5. Every
  // other position gives 1.
  if (flag) *flag = (upright ? OneOf(staple, {3, 7}) : OneOf(staple, {1, 5})) ? 0 : 1;
  return 1;
}

int CQvDdmSorquin::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                  int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295);
  const bool upright = (GetAttrInt(set, 7) == words::kPortrait) == grivolt::production::UprightCount(nup);
  const LONG punch = GetAttrInt(set, 341);
  // As for staples but with the punch pairs: when upright, position 2 gives 0 and position 1 gives
  // 1.
  if (flag) *flag = (upright ? OneOf(punch, {2, 4}) : OneOf(punch, {1, 3})) ? 0 : 1;
  return 1;
}

int CQvDdmSorquin::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  // The fixed sizes are answered by the mask rows of kStapleFact; the lambda serves sizes without
  // a row. Ownership of the scratch rule passes to EvaluateFact.
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    // A user paper as the effective output size: saddle stitching by its window, else both double-staple edges
    // by the window of the finisher kind; the custom size takes none. The size and the position are read, the
    // paper measured, then the finisher kind read.
    const LONG size = EffectiveOutputSize(set);
    const LONG staple = GetAttrInt(set, 320);
    // The index counts from 0 and is negative for anything but a user paper, while GetForm counts
    // from 1. A paper that cannot be read takes no staples.
    const int k = UserSizeIndex(size);
    if (k < 0) return 0;
    LONG longEdge = 0, shortEdge = 0;
    char name[64] = {};
    if (!GetForm(k + 1, &longEdge, &shortEdge, name, sizeof name)) return 0;
    const bool finisher3 = GetAttrInt(set, 807) == 3;
    // The answers are bit masks: 48 holds bit 5, saddle stitching, and 3 is both double-staple
    // edges. A user paper of 2200 by 3000 with position 11 gives 48.
    if (staple == 11) return EdgesInWindow(kSaddleStaplePaper, longEdge, shortEdge) ? 48 : 0;
    return EdgesInWindow(finisher3 ? kStaplePaper3 : kStaplePaper, longEdge, shortEdge) ? 3 : 0;
  });
}

// Both finisher kinds are measured whatever is installed; the row group chosen by 807 later picks
// the flags from 0 or from 20. The booklet tray's start at 40, so the order of the arrays must
// stay.
int CQvDdmSorquin::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* finisher3, int* finisher, int* booklet) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kFinisher3Paper, kFinisherPaper, kBookletPaper};
  int* const arrays[] = {finisher3, finisher, booklet};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

// The flags are independent and only raised, so they must start at 0. A custom paper of 2000 by
// 2500 fits the finisher window but not the booklet tray, whose short edge starts at 2100.
int CQvDdmSorquin::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* finisher3, int* finisher, int* booklet) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for the three windows.
  const CustomEdges edges = CustomPaperEdges(set);
  if (finisher3 && EdgesIn(edges, kFinisher3Paper)) *finisher3 = 1;
  if (finisher && EdgesIn(edges, kFinisherPaper)) *finisher = 1;
  if (booklet && EdgesIn(edges, kBookletPaper)) *booklet = 1;
  return 0;
}
