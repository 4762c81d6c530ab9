// The rule pre-checks and rule helpers of CQvDdmGrivoltMono_a.
#include "settingslib/models/grivolt/grivolt_mono_rules.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt {

// A return of 0 leaves *result unset and hands the decision to the rule's rows; 1 means *result
// already holds the answer. The other pre-checks below follow the same contract.
int OhpInsertSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

// Decides every case itself and returns 1, which is why its rule lists no inputs or rows.
int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // This size test has to come first: size 43 with type 0 is P here, but would fall through to A
  // below. Type 54 then passes only with size 9 or 1.
  if (OneOf(size, {28, 30, 43, 73, 82, 278, 279}))
    *result = OneOf(type, {1, 2}) ? A : P;
  else if (OneOf(type, {54, 55}))
    *result = OneOf(size, {9, 1}) ? A : P;
  else if (type == 3)
    *result = words::IsUserSize(size) ? P : A;
  else
    *result = A;
  return 1;
}

namespace {

using value_tests::Is;

// What the large-tray option writes in place of "Tray6": the paper source, the three cover trays, the OHP tray.
constexpr LONG kLargeTrayInstead[] = {words::kAutoTray, words::kTray1, words::kTray1, words::kTray1, words::kAutoTray};

}  // namespace

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 807, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344, 496, 4097};
  // WriteAt takes pairs of a position in kTargets and a new value, so {1, 0} sets 444 to 0.
  // Reordering kTargets means renumbering every pair.
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    // 266 and 444 are reset only from the values 12 and 1 and otherwise keep their setting; the
    // six remaining targets go to 0 whatever they held.
    if (Is(set, 266, 12)) targets.WriteAt({{0, 1}});
    if (Is(set, 444, 1)) targets.WriteAt({{1, 0}});
    targets.WriteAt({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 794, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 320, 326, 496, 4097};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    // The three tests are independent, and none writes an attribute that a later one reads. With
    // 320 at 11, 266 becomes 23 while 320 and 326 become 0; if no test matches, 266 stays as it
    // is.
    if (Is(set, 320, 11)) targets.WriteAt({{0, 23}, {1, 0}, {2, 0}});
    if (Is(set, 496, 1)) targets.WriteAt({{0, 23}, {3, 0}});
    if (Is(set, 4097, 4)) targets.WriteAt({{0, 23}, {4, 0}});
  }
  return 1;
}

int DEVAC_LargeTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 769, 0)) return 1;
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 389};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    // kTargets and kLargeTrayInstead are parallel, so a new target needs its replacement at the
    // same index. At i = 1, for example, 407 changes from kTray6 to kTray1.
    for (size_t i = 0; i < std::size(kTargets); ++i)
      if (Is(set, kTargets[i], words::kTray6)) targets.WriteAt({{i, kLargeTrayInstead[i]}});
  }
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  static constexpr DWORD kTargets[] = {445};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    // A nonzero 1058 forces 445 to 2, whatever it was. With 1058 at 0 only a 2 is undone, to 0,
    // and other values of 445 survive.
    if (!Is(set, 1058, 0))
      targets.WriteAt({{0, 2}});
    else if (Is(set, 445, 2))
      targets.WriteAt({{0, 0}});
  }
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  static constexpr LONG kWide[] = {282, 283, kListEnd};
  static constexpr LONG kNarrow[] = {257, 258, kListEnd};
  // The kind chooses the pair, read once.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  // An absent 806 compares unequal to both numbers, so it leaves the set untouched, just as an
  // unknown kind does.
  if (kind != 0 && kind != 1) return 1;
  // Must agree with k8K16KRows, which refuses 282 and 283 for kind 0 and 257 and 258 for kind 1.
  const std::span<const LONG> missing = kind == 0 ? std::span<const LONG>(kWide) : std::span<const LONG>(kNarrow);
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // The values line up with kTargets, and X gives no new value. For kind 0 with 8 at 282, 262 at
  // kSameAsPaperSize and 320 at 10, they are 9, X, 0, 0. Running before the next block keeps the
  // test on the incoming 262.
  if (AttrValueIn(set, 8, missing)) {
    const bool mixed = Is(set, 262, kSameAsPaperSize) && value_tests::IsAny(set, 320, {10, 9});
    const Arg values[] = {9, X, mixed ? Arg(0) : Arg(X), mixed ? Arg(0) : Arg(X)};
    AssignAttributeValues(&local, values);
  }
  if (AttrValueIn(set, 262, missing)) {
    const Arg values[] = {X, kSameAsPaperSize, X, Is(set, 320, 0) ? Arg(X) : Arg(0)};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  static constexpr DWORD kTargets[] = {334};
  value_tests::Targets targets(set, kTargets);
  if (targets) {
    // Only the values 1 and 2 of 334 depend on the name; any other value is kept even when 1033 is
    // empty.
    if (GetAttrStringLength(set, 1033) == 0 && value_tests::IsAny(set, 334, {1, 2})) targets.WriteAt({{0, 0}});
  }
  return 1;
}

int StampNameEmpty(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

// The limit is inclusive: with 1062 at 15, 15 sheets give A and 16 give P. If 1062 is absent, its
// -1 refuses any real sheet count unless 496 is 0.
int BookletSheetsWithinDevice(CMemberLists&, CAttrSet& set, int* result) {
  const LONG most = GetAttrInt(&set, 1062);
  const LONG sheets = GetAttrInt(&set, 323);
  *result = GetAttrInt(&set, 496) == 0 || sheets <= most ? A : P;
  return 1;
}

// Looks at the owner, not the settings: on the 9x family the row refusing 1031 = 6 gets its turn,
// elsewhere the answer is A.
int NotOn9xFamily(CMemberLists& owner, CAttrSet&, int* result) {
  if (Is9xFamilyOwner(owner)) return 0;
  *result = A;
  return 1;
}

// The emptiness of 1051 is tested here because the rule's row holds X in that column and could not
// tell.
int MailAddressGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1051) == 0) return 0;
  *result = A;
  return 1;
}

int OwnerNamesGiven(CMemberLists&, CAttrSet& set, int* result) {
  // Each row item read once, as a row reads it; the user's side only when the owner's did not refuse.
  const auto row = [&](DWORD a, LONG x, DWORD b, LONG y) {
    return GetAttrInt(&set, a) == x && GetAttrInt(&set, b) == y;
  };
  *result = P;
  // Either early return leaves the P set above, so A is reached only when neither side refuses. An
  // empty 1025 with 1068 at 0 and 1031 at 7 is refused even if 1054 is filled.
  if (GetAttrStringLength(&set, 1025) == 0 && row(1068, 0, 1031, 7)) return 1;
  if (GetAttrStringLength(&set, 1054) == 0 && row(1069, 0, 1082, 7)) return 1;
  *result = A;
  return 1;
}

}  // namespace grivolt

using namespace grivolt;

int CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                    int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // As a local declared after the trace scope, the rule object is destroyed before that scope
  // closes.
  const auto freedOnReturn = std::move(scratch);
  // One name buffer for all twenty reads, cleared once.
  UserPaperFlagsUpToOneBuffer(*this, kPrintableUserPaper, flags, 20);
  return 1;
}

// Serves both the paper-source rule and the OHP insert-sheet tray rule, so a change to the window
// affects both.
int CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*,
                                                                      std::unique_ptr<CConstraintRule> scratch,
                                                                      int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToOneBuffer(*this, kTrayUserPaper, flags, 20);
  return 1;
}

int CQvDdmGrivoltMono_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Only the user papers 1 to `count` (held to twenty) are read.
  UserPaperFlagsUpToOneBuffer(*this, kDuplexUserPaper, flags, count);
  return 1;
}

// Returns a bit mask instead of filling flags. Size 8 gives 34, bits 1 and 5: position 1 at one
// page per sheet then fails in orientation 1 and passes in 2, while at two pages per sheet the
// orientations swap.
int CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                          int, int) {
  // Without a rule object or a set the rows answer 0; everything happens inside the operation's own scope.
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    // A user paper as the effective output size: saddle stitching, else a corner or side.
    return SaddleOrStapleUserPaper(*this, set, kSaddleUserPaper, kStapleUserPaper);
  });
}

// Uses the same window as the saddle part of the staple mask, which keeps the two rules in
// agreement on user papers.
int CQvDdmGrivoltMono_a::LO_CSR_OUTPAPERtoSADDLESTICH(CAttrSet*, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                      int count, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTPAPERtoSADDLESTICH", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToOneBuffer(*this, kSaddleUserPaper, flags, count);
  return 1;
}

int CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                         int, int) {
  // Unlike the staple mask, no callback is passed, so no user-paper window is consulted. Size 280
  // gives mask 2 with 1058 at 0, but 0 with 1058 at 1, which leaves positions 1 to 4 without a set
  // bit.
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}
