// The rule pre-checks and rule helpers of CQvDdmGrivolt_a.
#include "settingslib/models/grivolt/grivolt_a_rules.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace grivolt::production {

// Rule 48 has no rows, so every path sets *result and returns 1. The first matching branch
// decides: size 43 with type 3 is refused by the size test and never reaches the test for type 3.
// Type 54 is allowed with size 9 and refused with size 8.
int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82, 278, 279, 73, 30, 28}))
    *result = OneOf(type, {1, 2, 7, 8}) ? A : P;
  else if (OneOf(type, {54, 55}))
    *result = OneOf(size, {9, 1}) ? A : P;
  else if (type == 3)
    *result = words::IsUserSize(size) ? P : A;
  else
    *result = A;
  return 1;
}

// Chooses table A of rule 102. Two pages per sheet answer true in landscape and false in portrait.
// A count in neither list, such as 6, answers false in both orientations and so leads to table B.
bool PageAlongSheet(CMemberLists&, CAttrSet& set) {
  const LONG nup = GetAttrInt(&set, 295);
  const bool upright = UprightCount(nup), turned = OneOf(nup, {2, 8, 32});
  return GetAttrInt(&set, 7) == words::kPortrait ? upright : turned;
}

// On 0, *result stays untouched and the user-name groups of rule 109 decide; on 1 the rule allows
// without looking at the name.
int ApplicationTwo(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

namespace {

using value_tests::Is;

}  // namespace

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  // Only a length of exactly 0 goes on; any other answer, a negative one included, keeps the print
  // type.
  if (GetAttrTextLength(set, 1033) != 0 || !value_tests::IsAny(set, 334, {1, 2})) return 1;
  const Arg plain[] = {0};
  AssignAttributeValues(&local, plain);
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  static constexpr LONG kWide[] = {282, 283, kListEnd}, kNarrow[] = {257, 258, kListEnd};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // The kind chooses the pair, read once.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  // A missing 806 is an empty optional, which differs from both numbers and so ends here; past
  // this line, anything but 0 is 1.
  if (kind != 0 && kind != 1) return 1;
  const std::span<const LONG> missing = kind == 0 ? std::span<const LONG>(kWide) : std::span<const LONG>(kNarrow);
  if (AttrValueIn(set, 8, missing)) {
    t.Write({9, X, X, X});
    // The four places follow kTargets, and X leaves an item alone. With "SameAsPaperSize" the
    // output size has just changed along with the paper size, so a mixed-size staple (9 or 10) is
    // dropped: 437 and 320 go to 0.
    if (Is(set, 262, kSameAsPaperSize) && value_tests::IsAny(set, 320, {10, 9})) t.Write({X, X, 0, 0});
  }
  // Both steps can run in one call: with kind 0, paper size 282 and output size 283, 8 becomes 9
  // and 262 "SameAsPaperSize". Here any staple is dropped, and 437 is left as it is.
  if (AttrValueIn(set, 262, missing)) {
    t.Write({X, kSameAsPaperSize, X, X});
    if (!Is(set, 320, 0)) t.Write({X, X, X, 0});
  }
  return 1;
}

int DEVAC_POLISH::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || (Is(set, 799, 1) && Is(set, 803, 3)) || !Is(set, 271, 1288)) return 1;
  static constexpr DWORD kTargets[] = {271};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  const Arg normal[] = {264};
  AssignAttributeValues(&local, normal);
  return 1;
}

}  // namespace grivolt::production

using namespace grivolt::production;

int CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* first, int* second, int* both) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", owner_, 0);
  // Held in a local so that the rule object is freed on the early return too, and before `scope`
  // ends, as locals are destroyed in reverse order.
  const auto freedOnReturn = std::move(scratch);
  if (!first || !second || !both) return 1;
  // Each user paper read once for every window, into one buffer.
  const PaperWindow windows[] = {kFirstTrayUserPaper, kSecondTrayUserPaper};
  int* const arrays[] = {first, second};
  UserPaperFlagsEach(*this, windows, arrays, 20, UserPaperBuffer::OneForAll);
  // A user paper that fits only the first window gets 1, 0 and 0: rule 41 then allows Tray1 and
  // Tray2 but refuses "Auto" and Tray6.
  for (int k = 0; k < 20; ++k) both[k] = first[k] && second[k] ? 1 : 0;
  return 1;
}

int CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* fits, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Only the user papers 1 to `count` (held to twenty) are read, into one buffer.
  UserPaperFlagsUpToOneBuffer(*this, kDuplexUserPaper, fits, count);
  return 1;
}

// Output size 14 answers 34 (bits 1 and 5), so flag 0 is off and flag 1 on: at one page per sheet
// staple 3 passes in portrait and staple 1 in landscape.
int CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  // Without a rule object or a set the rows answer 0; everything happens inside the operation's own scope.
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    // A user paper as the effective output size: saddle stitching replaces the double staples.
    return SaddleOrStapleUserPaper(*this, set, kSaddleUserPaper, kDoubleStapleUserPaper);
  });
}

int CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchCodeFact);
}

// Answers 0 at the first cover or insert that is on and comes from the manual feed, which sends
// rules 76 to 78 to their rows by paper type; 1 allows without them.
int CQvDdmGrivolt_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each cover and its tray are read, both, before the pair is judged.
  for (auto [cover, tray] : {std::pair<DWORD, DWORD>{404, 407}, {405, 408}, {406, 409}}) {
    const LONG on = GetAttrInt(set, cover), from = GetAttrInt(set, tray);
    if (on != 0 && from == words::kTray5) return 0;
  }
  return 1;
}

int CQvDdmGrivolt_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295), staple = GetAttrInt(set, 320);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  // The pair of double staples along the sheet's long edges, or its short ones.
  const bool upDown = portrait == UprightCount(nup);
  const bool excluded = upDown ? OneOf(staple, {3, 7}) : OneOf(staple, {1, 5});
  if (flag) *flag = excluded ? 0 : 1;
  return 1;
}
