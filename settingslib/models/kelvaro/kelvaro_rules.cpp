// The rule-helper operations of CQvDdmKelvaro_a and the pre-checks of its rules.
#include "settingslib/models/kelvaro/kelvaro_rules.h"

#include <functional>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace kelvaro {

// Extra test of kStapleUserWindow: it turns away a paper whose short edge is under 2100 while its
// long edge is 2972 or more. So 2000 by 3000 fails, while 2000 by 2900 and 2100 by 3000 pass.
bool StapleWindowAlso(LONG shortEdge, LONG longEdge) { return shortEdge >= 2100 || longEdge < 2972; }
bool StapleWideWindowAlso(LONG shortEdge, LONG longEdge) { return shortEdge < 2794 || longEdge >= 3300; }
// The edge case differs from StapleWideWindowAlso: a short edge of exactly 2794 passes here
// whatever the long edge, but there it needs a long edge of at least 3300.
bool FolioWindowAlso(LONG shortEdge, LONG longEdge) { return shortEdge <= 2794 || longEdge >= 3300; }

// The pre-checks share one contract: 1 means that `result` holds the final answer, 0 leaves
// `result` untouched so that the rule's rows decide.
int OhpNeedsTray5(CMemberLists&, CAttrSet& set, int* result) {
  // Tested before the source, so that with interleaving off any tray is accepted.
  if (GetAttrInt(&set, 481) == 0) {
    *result = A;
    return 1;
  }
  if (GetAttrInt(&set, 265) != words::kTray5) {
    *result = P;
    return 1;
  }
  // Interleaving from "Tray5" is settled by the size rows, which prohibit the sizes they list.
  return 0;
}

// Answers by itself in every case, as its rule has no rows. The size test comes before the type
// tests: size 43 with type 54 is refused by the first branch, although type 54 has a branch of its
// own.
int PaperTypeForTheSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnly[] = {43, 82, 278, 279, 73};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  // The type comes from 388 only for "Tray5"; every other source uses 4102, so a leftover value in
  // the other item has no effect.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // Size 43 passes with type 1 or 2 and fails with type 0. For sizes not in this list, type 54
  // passes on size 9 but not on 8, and type 3 fails only on user sizes such as 262.
  if (OneOf(size, kThickOnly))
    *result = type == 1 || type == 2 ? A : P;
  else if (type == 54 || type == 55)
    *result = size == 9 || size == 1 ? A : P;
  else if (type == 3)
    *result = words::IsUserSize(size) ? P : A;
  else
    *result = A;
  return 1;
}

int StampSelected(CMemberLists&, CAttrSet& set, int* result) {
  // An empty text counts as no stamp and is allowed at once, even on a poster.
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

// The condition groups as (496 is 0, or the number fits), so 323 and 1062 are compared only while
// 496 is on. Equality is allowed: 10 against a largest of 10 gives A, 11 gives P.
int BookletWithinTheDevice(CMemberLists&, CAttrSet& set, int* result) {
  *result = GetAttrInt(&set, 496) == 0 || CompareAttrInts(&set, 323, 1062, std::less_equal<>()) ? A : P;
  return 1;
}

int MixedSizeFinishing(CMemberLists&, CAttrSet& set, int* result) {
  const LONG staple = GetAttrInt(&set, 320), punch = GetAttrInt(&set, 341);
  // One mixed-size value, staple 9 or 10 or punch 5, is enough to send the decision to the size
  // rows.
  if (staple == 9 || staple == 10 || punch == 5) return 0;
  *result = A;
  return 1;
}

int UserNameOrApplication(CMemberLists& owner, CAttrSet& set, int* result) {
  // The name length is read only when the application value is not 2. The rows, which refuse print
  // types 1 and 2, are reached only with an empty name.
  if (OwnerApplicationValue(owner) != 2 && GetAttrStringLength(&set, 1033) <= 0) return 0;
  *result = A;
  return 1;
}

int OhpTrayInUse(CMemberLists&, CAttrSet& set, int* result) {
  // The generic paper source, the OHP tray and the trays of the front cover, back cover and insert sheets, all
  // read first; then each sheet's switch as its test is reached (the generic paper source always counts).
  const LONG source = GetAttrInt(&set, 13), ohpTray = GetAttrInt(&set, 389);
  // Entry k must stay paired with switch k below: 407 with 404, 408 with 405, 409 with 406.
  const LONG trays[] = {GetAttrInt(&set, 407), GetAttrInt(&set, 408), GetAttrInt(&set, 409)};
  static constexpr DWORD kSwitches[] = {404, 405, 406};
  *result = A;
  if (GetAttrInt(&set, 481) == 0) return 1;
  if (source == ohpTray) *result = P;
  // Stops at the first clash, so later switches are not read. With 389 at 4, a front cover tray of
  // 4 refuses only if 404 is not 0.
  for (size_t k = 0; k < std::size(kSwitches) && *result == A; ++k)
    if (GetAttrInt(&set, kSwitches[k]) != 0 && trays[k] == ohpTray) *result = P;
  return 1;
}

int MarginWithoutZFold(CMemberLists&, CAttrSet& set, int* result) {
  // The margin rows hold for fold 1 only; any other fold value, including none, is allowed here.
  if (GetAttrInt(&set, 4097) == 1) return 0;
  *result = A;
  return 1;
}

int MixWithoutZFold(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4097) == 1) return 0;
  *result = A;
  return 1;
}

// Chooses between the two row groups of the corner staple rule. Portrait at 2 pages per sheet is
// crosswise and at 4 is not; landscape is the reverse. A count in neither list is crosswise in
// both orientations.
bool CrosswiseSheet(CMemberLists&, CAttrSet& set) {
  static constexpr LONG kUpright[] = {1, 4, 16};
  static constexpr LONG kTurned[] = {2, 8, 32};
  const LONG nup = GetAttrInt(&set, 295);
  const bool portrait = GetAttrInt(&set, 7) == words::kPortrait;
  return !(portrait ? OneOf(nup, kUpright) : OneOf(nup, kTurned));
}

namespace {

using rule_hooks::RowHolds;

}  // namespace

int OhpPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // The row is built with the type just read, so its 388 entry stands for that same value. Type 3
  // is allowed before the row is tested; any other type is refused when the source is "Tray5" and
  // 481 is 1.
  const LONG type = GetAttrInt(&set, 388);
  *result = type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}}) ? P : A;
  return 1;
}

int FormPathAndNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  // Both lengths are read before either decides.
  const LONG path = GetAttrStringLength(&set, 337), name = GetAttrStringLength(&set, 338);
  // One missing text is enough to reach the row, which refuses when 336 is 1.
  if (path == 0 || name == 0) return 0;
  *result = A;
  return 1;
}

int InsertPositionGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

// ---- device options

int OwnerOutside9x(CMemberLists& owner, CAttrSet&, int* result) {
  // On the 9x family the row decides and refuses mode 6 alone; elsewhere every mode is allowed.
  if (Is9xFamilyOwner(owner)) return 0;
  *result = A;
  return 1;
}

int ReportAddressGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1051) == 0) return 0;
  *result = A;
  return 1;
}

bool AdminOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1025) == 0; }
bool UserOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1054) == 0; }
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result) {
  // Each row item read once, as a row reads it.
  const auto row = [&](DWORD a, LONG x, DWORD b, LONG y) {
    return GetAttrInt(&set, a) == x && GetAttrInt(&set, b) == y;
  };
  *result = rule_values::P;
  // `result` already holds P, so returning here refuses. An empty 1025 with 1068 at 0 and 1031 at
  // 7 ends the check before any item of the user's side is read.
  if (AdminOwnerNameEmpty(owner, set) && row(1068, 0, 1031, 7)) return 1;
  if (UserOwnerNameEmpty(owner, set) && row(1069, 0, 1082, 7)) return 1;
  *result = rule_values::A;
  return 1;
}

namespace {

using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  Targets t(set, kTargets);
  if (!t) return 1;
  // With 1058 at 0 only the value 2 is replaced; 445 at 1, for example, stays 1.
  if (GetAttrInt(set, 1058) != 0)
    t.Write(std::array<Arg, 1>{2});
  else if (GetAttrInt(set, 445) == 2)
    t.Write(std::array<Arg, 1>{0});
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  // The order fixes the slots of each Write below: paper size, output size, 437, staple. X stands
  // in the slots that a write does not set.
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  static constexpr LONG kWide[] = {282, 283};
  static constexpr LONG kPlain[] = {257, 258};
  static constexpr LONG kMixedStaples[] = {9, 10};
  Targets t(set, kTargets);
  if (!t) return 1;
  std::span<const LONG> refused;
  switch (GetAttrInt(set, 806)) {
    case 0: refused = kWide; break;
    case 1: refused = kPlain; break;
    // A size variant other than 0 or 1 refuses nothing, and leaving here keeps `refused` from
    // being used empty.
    default: return 1;
  }
  // With 806 at 0, a paper size of 282 becomes 9; with 806 at 1, sizes 257 and 258 do.
  if (IsAny(set, 8, refused)) {
    t.Write(std::array<Arg, 4>{9, X, X, X});
    // Staples 9 and 10 go with "SameAsPaperSize", so they end together with 437 when the paper
    // size under them is replaced. Other staples stay.
    if (GetAttrInt(set, 262) == words::kSameAsPaperSize && IsAny(set, 320, kMixedStaples))
      t.Write(std::array<Arg, 4>{X, X, 0, 0});
  }
  if (IsAny(set, 262, refused)) {
    t.Write(std::array<Arg, 4>{X, words::kSameAsPaperSize, X, X});
    // Here every staple ends, not just 9 and 10, and 437 is left as it is.
    if (GetAttrInt(set, 320) != 0) t.Write(std::array<Arg, 4>{X, X, X, 0});
  }
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  static constexpr LONG kNeedingName[] = {1, 2};
  Targets t(set, kTargets);
  // Only print types 1 and 2 fall back to 0; the others are kept without a name.
  if (t && GetAttrTextLength(set, 1033) == 0 && IsAny(set, 334, kNeedingName)) t.Write(std::array<Arg, 1>{0});
  return 1;
}

}  // namespace kelvaro

using namespace kelvaro;

int CQvDdmKelvaro_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* a, int* b, int* ab) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes ownership in a local declared after the trace scope, so the rule is freed before that
  // scope ends, on every return.
  const auto freedOnReturn = std::move(scratch);
  // Local arrays let `ab` be computed even when the caller passes no `a` or `b`. Each array that
  // is passed must hold 20 entries.
  int inA[20] = {}, inB[20] = {};
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kTrayUserWindow, kTrayBUserWindow};
  int* const arrays[] = {inA, inB};
  UserPaperFlagsEach(*this, windows, arrays);
  for (int i = 0; i < 20; ++i) {
    // `a` and `b` are only ever raised to 1, so the caller must clear them first, while `ab` is
    // written either way. A paper that fits the first window alone sets a[i] to 1 and ab[i] to 0.
    if (a && inA[i]) a[i] = 1;
    if (b && inB[i]) b[i] = 1;
    if (ab) ab[i] = inA[i] && inB[i] ? 1 : 0;
  }
  return 1;
}

int CQvDdmKelvaro_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexUserWindow, flags, count);
  return 1;
}

int CQvDdmKelvaro_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    // No size row matched: a user paper by its edges, the wide window before the narrow one.
    return SaddleOrStapleUserPaper(*this, set, kStapleWideUserWindow, kStapleUserWindow);
  });
}

int CQvDdmKelvaro_a::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION(CAttrSet*,
                                                                      std::unique_ptr<CConstraintRule> scratch,
                                                                      int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kStackerUserWindow, flags, count);
  return 1;
}

int CQvDdmKelvaro_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  Sleep(0);  // every test slot yields first
  // Ownership of the rule passes to EvaluateFact. Unlike the staple fact, no step for user papers
  // is given, so only the size rows supply punch bits.
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}

int CQvDdmKelvaro_a::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kFolioUserWindow, flags, count);
  return 1;
}

int CQvDdmKelvaro_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The answer serves as the pre-check of the cover paper-type rules: 0 lets their rows decide,
  // anything else must mean allowed.
  return CoversAwayFromTray5(set);
}

namespace kelvaro {

namespace {

// The edge code whose double staples (less 4) or punch edges (less 2) the sheet refuses: `upright` on an
// upright sheet, `crosswise` on a crosswise one.
LONG RefusedEdge(LONG nup, LONG orientation, LONG upright, LONG crosswise) {
  const bool oneFourSixteen = nup == 1 || nup == 4 || nup == 16;
  // Comparing the two truths covers both upright cases: portrait at 1, 4 or 16, and landscape at
  // any other count. Landscape at 2 gives `upright`, portrait at 2 gives `crosswise`.
  return (orientation == words::kPortrait) == oneFourSixteen ? upright : crosswise;
}

}  // namespace

void TrayStapleEdgeFlag(CAttrSet* set, int* flag) {
  const LONG nup = GetAttrInt(set, 295), staple = GetAttrInt(set, 320);
  const LONG edge = RefusedEdge(nup, GetAttrInt(set, 7), 7, 5);
  // An upright sheet has edge 7 and refuses staples 7 and 3; a crosswise one has edge 5 and
  // refuses 5 and 1. Staple 0 always gives 1.
  if (flag) *flag = staple == edge || staple == edge - 4 ? 0 : 1;
}

void TrayPunchEdgeFlag(CAttrSet* set, int* flag) {
  const LONG nup = GetAttrInt(set, 295), punch = GetAttrInt(set, 341);
  const LONG edge = RefusedEdge(nup, GetAttrInt(set, 7), 4, 3);
  // Upright refuses punch edges 4 and 2, crosswise 3 and 1; no punching (0) and mixed-size
  // punching (5) always pass.
  if (flag) *flag = punch == edge || punch == edge - 2 ? 0 : 1;
}

}  // namespace kelvaro

int CQvDdmKelvaro_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* flag, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  TrayStapleEdgeFlag(set, flag);
  return 1;
}

int CQvDdmKelvaro_a::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                    int* flag, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  TrayPunchEdgeFlag(set, flag);
  return 1;
}
