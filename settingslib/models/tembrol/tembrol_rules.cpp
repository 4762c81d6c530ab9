// The rule decisions of CQvDdmTembrol.
#include "settingslib/models/tembrol/tembrol_rules.h"

#include <initializer_list>
#include <span>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol {

namespace {

using value_tests::OneOf;
using value_tests::Correct;
using value_tests::Is;

}  // namespace

// Reads only one of the two type ids: 388 when the source is "Tray5", otherwise 4102. A size
// outside the list is allowed with any type; size 43 passes with type 1 but is prohibited with
// type 22. It returns 1 on every path, so it decides the rule alone.
int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const bool thickOnly = OneOf(size, {43, 82, 278, 279, 73, 20, 37, 27, 30, 28});
  *result = !thickOnly || OneOf(type, {1, 2, 7, 8}) ? A : P;
  return 1;
}

// Writes four flags, so the span must hold at least four. Only one of the two model operations
// runs. A mask of 1 gives 1,0,1,0 with the finisher of kind 10 and 1,0,1,1 with others, because
// there either bit opens both corner flags.
void StaplePositionFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool kindA = GetAttrInt(&set, 807) == 10;
  const int mask = kindA ? FactAnswer<&CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set)
                         : FactAnswer<&CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set);
  const int b0 = mask & 1, b1 = (mask >> 1) & 1;
  flags[0] = b0;
  flags[1] = b1;
  flags[2] = kindA ? b0 : b0 | b1;
  flags[3] = kindA ? b1 : b0 | b1;
}

// Returning 0 leaves the result unwritten and hands the decision to the folding size rows.
int FoldingOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4097) != 0) return 0;
  *result = A;
  return 1;
}

int NoMixedFinishing(CMemberLists&, CAttrSet& set, int* result) {
  // 1799 counts only as a staple position, while 1542 counts on either side.
  if (OneOf(GetAttrInt(&set, 326), {1542, 1799}) || GetAttrInt(&set, 344) == 1542) return 0;
  *result = A;
  return 1;
}

int StampTextEmpty(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

// The maximum, the number, the saddle finishing, the page composition and the partition, each read once in turn.
int BookletNumberWithinMaximum(CMemberLists&, CAttrSet& set, int* result) {
  const LONG maximum = GetAttrInt(&set, 1062);
  const LONG number = GetAttrInt(&set, 323);
  const LONG saddle = GetAttrInt(&set, 4112);
  const LONG compose = GetAttrInt(&set, 321);
  const LONG partition = GetAttrInt(&set, 446);
  // The limit counts only when all three values are 2, and it is inclusive: with a maximum of 15,
  // number 15 is allowed and 16 prohibited. With partition 1, 16 is allowed too.
  const bool partsStapled = saddle == 2 && compose == 2 && partition == 2;
  *result = !partsStapled || number <= maximum ? A : P;
  return 1;
}

int AllowedWithoutStaple(CMemberLists&, CAttrSet& set, int* result) {
  *result = GetAttrInt(&set, 326) == 0 ? A : P;
  // Unlike the hooks that return 1 with their answer, this one returns 0 after writing it, so the
  // bin rows are still tried and can allow a staple that was prohibited here.
  return 0;
}

namespace {

// Tries `rows` over the staple-to-punch inputs as the rule's own rows are tried: 1 with the result written when a
// row matched.
int TryStaplePunchRows(CMemberLists& owner, CAttrSet& set, std::span<const Arg> rows, int* result) {
  CConstraintRule rule(owner, "");
  // The inputs must be added in the column order of the rows: 8, 262, 344, 326.
  for (const RuleInput& in : kStaplePunchIn) rule.AddInput(in.id, in.type);
  // Four inputs and one result make a stride of 5, so the 300 values of the three-hole fixed rows
  // are 60 rows.
  constexpr size_t stride = std::size(kStaplePunchIn) + 1;
  for (size_t at = 0; at + stride <= rows.size(); at += stride)
    if (rule.EvaluateRow(&set, result, rows.subspan(at, stride)) == 1) return 1;
  return 0;
}

}  // namespace

// Returns a group index: 0 or 1 for three holes (445 is 2), 2 or 3 for four holes (445 is 1), the
// even one for portrait. Any other unit gives -1 without asking the orientation.
int PunchUnitThenSheet(CMemberLists& owner, CAttrSet& set) {
  const LONG holes = GetAttrInt(&set, 445);
  if (holes != 2 && holes != 1) return -1;
  const int first = holes == 2 ? 0 : 2;
  return PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set) ? first : first + 1;
}

// Returns 1 even when no row matched; the result then keeps the value the caller put there.
int StapleCrossesHoles(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG holes = GetAttrInt(&set, 445);
  if (holes != 2 && holes != 1) return 1;
  const bool three = holes == 2;
  // The two tables are arrays of different lengths, so one branch is made a span explicitly to
  // give both a common type.
  if (TryStaplePunchRows(owner, set, three ? std::span<const Arg>(kThreeHoleFixedRows) : kFourHoleFixedRows, result))
    return 1;
  const bool portrait = PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set);
  // Size 8 with three holes, punch 514 and staple 774 has no fixed row. It is prohibited in
  // portrait, whose rows name punch 514, but not in landscape, whose rows name 257.
  const std::span<const Arg> turned =
      three ? (portrait ? std::span<const Arg>(kThreeHolePortraitRows) : kThreeHoleLandscapeRows)
            : (portrait ? std::span<const Arg>(kFourHolePortraitRows) : kFourHoleLandscapeRows);
  TryStaplePunchRows(owner, set, turned, result);
  return 1;
}

// Conditions of the row groups for paper types that cannot be stapled. They require different
// values of 807, and any nonzero 326 counts as stapling, mixed-size codes included.
bool StaplingOnFinisherA(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 807) == 10 && GetAttrInt(&set, 326) != 0;
}
bool StaplingOnFinisherB(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 807) == 7 && GetAttrInt(&set, 326) != 0;
}

int FirstInsertPositionGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

int DocumentNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 347) <= 0) return 0;
  *result = A;
  return 1;
}

// Value 2 is allowed here before the user-id groups are consulted; other applications go on to
// them.
int ApplicationWithoutUserId(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

bool UserIdGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

int FormPathAndNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0) return 0;
  *result = A;
  return 1;
}

// Starts from allowed and prohibits when either side has an empty name, a 0 switch and the value
// 7. The second side is tested only if the first did not already prohibit.
int JobOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  *result = A;
  if (GetAttrStringLength(&set, 1025) == 0 && GetAttrInt(&set, 1068) == 0 && GetAttrInt(&set, 1031) == 7)
    *result = P;
  else if (GetAttrStringLength(&set, 1054) == 0 && GetAttrInt(&set, 1069) == 0 && GetAttrInt(&set, 1082) == 7)
    *result = P;
  return 1;
}

int MailAddressGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1051) == 0) return 0;
  *result = A;
  return 1;
}

// ---- device options

namespace {

using value_tests::Targets;

constexpr LONG kKaiW[] = {282, 283, kListEnd};
constexpr LONG kKai[] = {257, 258, kListEnd};
constexpr LONG kMixedStaples[] = {1799, 1542, kListEnd};
// Besides the double staples along an edge, this holds the mixed-size code 1799, so the finisher
// of kind 10 loses that too.
constexpr LONG kDoubleStaples[] = {771, 257, 1028, 514, 1799, kListEnd};
// These two lists mirror the rows of CSR_FINISHERtoMIXSTAPLE; a size changed in one place must
// change in the other.
constexpr LONG kLargeSizes[] = {8, 12, 3, 257, 282, kListEnd};
constexpr LONG kSmallSizes[] = {9, 13, 1, 258, 283, kListEnd};
constexpr LONG kFinisherBins[] = {12, 24, kListEnd};
constexpr LONG kInnerTrayBins[] = {26, 25, kListEnd};
constexpr LONG kHeldPrints[] = {1, 2, kListEnd};

}  // namespace

// Each clause with its own condition is one write through the targets, tested after the writes before it.
int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  // WriteAt pairs name a slot of this list, not an id: {2, 8} writes 8 to 327. Reordering the list
  // redirects the writes.
  static constexpr DWORD kTargets[] = {8, 262, 327, 437, 326, 344};
  Targets t(set, kTargets);
  if (!t) return 1;
  const LONG kind = GetAttrInt(set, 806);
  if (kind != 0 && kind != 1) return 1;
  // Kind 0 lacks 282 and 283, kind 1 lacks 257 and 258.
  const std::span<const LONG> lacks = kind == 0 ? std::span<const LONG>(kKaiW) : std::span<const LONG>(kKai);
  if (AttrValueIn(set, 8, lacks)) {
    t.WriteAt({{0, 9}, {2, 8}});
    // Mixed-size finishing is cleared here only when the output follows the paper size. With kind
    // 0, paper 282 and staple 1542, paper becomes 9, 327 becomes 8, and 437, 326 and 344 become 0.
    if (Is(set, 262, kSameAsPaperSize) && (AttrValueIn(set, 326, kMixedStaples) || Is(set, 344, 1542)))
      t.WriteAt({{3, 0}, {4, 0}, {5, 0}});
  }
  if (AttrValueIn(set, 262, lacks)) {
    t.WriteAt({{1, kSameAsPaperSize}});
    if (!Is(set, 326, 0) || !Is(set, 344, 0)) t.WriteAt({{4, 0}, {5, 0}});
  }
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293, 977};
  Targets t(set, kTargets);
  if (!t || !Is(set, 1106, 1)) return 1;
  // Write takes one value per target in list order: 270 gets 1, 293 gets 2, 977 gets 0.
  t.Write({1, 2, 0});
  return 1;
}

// Only kinds 0 and 10 change anything; with any other finisher the settings stay as they are.
int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 326, 344};
  Targets t(set, kTargets);
  if (!t) return 1;
  const LONG finisher = GetAttrInt(set, 807);
  if (finisher == 0) {
    if (AttrValueIn(set, 266, kFinisherBins)) t.WriteAt({{0, 1}});
    if (Is(set, 444, 1)) t.WriteAt({{1, 0}});
    t.WriteAt({{2, 0}, {3, 0}});
  } else if (finisher == 10) {
    if (Is(set, 266, 24)) t.WriteAt({{0, 12}});
    if (AttrValueIn(set, 326, kDoubleStaples)) t.WriteAt({{2, 0}});
    // With staple 1542, size 8 in portrait loses the staple and in landscape keeps it; for size 9
    // it is the reverse.
    if (Is(set, 326, 1542) && ((Is(set, 7, words::kPortrait) && AttrValueIn(set, 8, kLargeSizes)) ||
                               (Is(set, 7, words::kLandscape) && AttrValueIn(set, 8, kSmallSizes))))
      t.WriteAt({{2, 0}});
    t.WriteAt({{1, 0}, {3, 0}});
  }
  return 1;
}

int DEVAC_EXIT2TRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  Targets t(set, kTargets);
  if (!t || !Is(set, 798, 0) || !AttrValueIn(set, 266, kInnerTrayBins)) return 1;
  t.Write({0, 1});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  Targets t(set, kTargets);
  if (!t) return 1;
  const LONG unit = GetAttrInt(set, 1058);
  if (unit == 2 || unit == 4) {
    // Unit 2 resets hole code 2 and unit 4 resets code 1. Other codes stay, and so does the punch
    // position 344.
    if (Is(set, 445, unit == 2 ? 2 : 1)) t.WriteAt({{0, 0}});
    return 1;
  }
  t.Write({0, 0});
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 326, 4112, 4097};
  Targets t(set, kTargets);
  if (!t || !Is(set, 794, 0) || Is(set, 4097, 0)) return 1;
  // Slot 1 is skipped, so the staple position 326 keeps its value.
  t.WriteAt({{0, 24}, {2, 0}, {3, 0}});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets t(set, kTargets);
  // Print type 3 is not in the list and stays even without a user id.
  if (!t || GetAttrTextLength(set, 1033) != 0 || !AttrValueIn(set, 334, kHeldPrints)) return 1;
  t.Write({0});
  return 1;
}

}  // namespace tembrol
