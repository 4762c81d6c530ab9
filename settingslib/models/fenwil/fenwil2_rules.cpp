// The rule pre-checks, rule helpers and device-option converters of CQvDdmFenwil2.
#include "settingslib/models/fenwil/fenwil2_rules.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace fenwil2 {

namespace {

using fenwil::Assign;

constexpr LONG kHoleSettings[] = {1, 2, 4, kListEnd};

using value_tests::Is;

// Any other value of 1058, such as 0, counts as no hole setting and makes the pre-checks built on
// this test allow.
bool HasHoleSetting(const CAttrSet& set) { return AttrValueIn(&set, 1058, kHoleSettings); }

// A portrait sheet: orientation 1 with 1, 4 or 16 pages per sheet, or another orientation with other counts
// (an absent attribute equals no value).
bool PortraitSheet(const CAttrSet* set) {
  constexpr LONG kUpright[] = {1, 4, 16, kListEnd};
  // Comparing the two answers makes "both" and "neither" portrait: orientation 2 with 2 pages
  // gives false == false, so true, and orientation 1 with 2 pages gives false.
  // LO_CSR_NUPtoORIENTATION applies the same test with its own copy of the list, so the two must
  // change together.
  return Is(set, 7, 1) == AttrValueIn(set, 295, kUpright);
}

// Settles a pre-check: 1 means that *result already holds the answer, here "allowed", and the rows
// are not needed. A pre-check that returns 0 leaves *result alone and hands over to the rows. The
// pointer is written untested, so it must not be null.
int Decide(int* result) {
  *result = A;
  return 1;
}

}  // namespace

int OneCopyAtMost(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 12) > 1) return 0;
  return Decide(result);
}

// Picks between the two groups of kMixSizeGroups: true selects the rows that refuse B4 and B5,
// false falls through to those that allow them.
bool FourHoleMixedPunching(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 341) == 5 && GetAttrInt(&set, 1058) == 4;
}

// The result is a position in kMixPunchGroups, so the order of the groups and these numbers belong
// together.
int MixedPunchBlock(CMemberLists&, CAttrSet& set) {
  // The staple and the punch read once each; the hole setting once, when a mixed pairing holds.
  const LONG staple = GetAttrInt(&set, 320), punch = GetAttrInt(&set, 341);
  const bool nine = staple == 9 && punch == 5, ten = staple == 10 && punch == 5;
  if (!nine && !ten) return kChoiceAllows;
  // Only setting 2 tells the two staplings apart. Staple 9 with punch 5 and setting 2 gives block
  // 2; the converter below sets 445 to 2 for that setting, and in that column the block refuses
  // sizes 12 and 13. Staple 10 gets block 0, which allows them.
  switch (GetAttrInt(&set, 1058)) {
    case 1: return 0;
    case 4: return 1;
    case 2: return nine ? 2 : 0;
    default: return kChoiceAllows;
  }
}

int CoversElsewhereOrNoHoleSetting(CMemberLists& owner, CAttrSet& set, int* result) {
  // The cover trays first; the hole setting only when a cover comes from "Tray5".
  if (FactAnswer<&CQvDdmFenwil2::LO_CSR_COVERBINtoCOVERTYPE>(owner, set) == 0 && HasHoleSetting(set)) return 0;
  return Decide(result);
}

int NoHoleSetting(CMemberLists&, CAttrSet& set, int* result) {
  if (HasHoleSetting(set)) return 0;
  return Decide(result);
}

int NotZMixFolded(CMemberLists&, CAttrSet& set, int* result) {
  // Rules 33 and 34 share this gate; plain Z-folding (1) is allowed here too, since rules 31 and
  // 32 deal with it.
  if (GetAttrInt(&set, 4097) == 6) return 0;
  return Decide(result);
}

int DEVAC_PaperHolePunchingToPunchHoleSetting::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {341, 344};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  constexpr LONG kTwoOrFour[] = {2, 4, kListEnd};
  constexpr LONG kLetterSizes[] = {9, 1, kListEnd};
  if (!AttrValueIn(set, 1058, kTwoOrFour) || !AttrValueIn(set, 262, kLetterSizes)) return 1;
  constexpr LONG kTopOrBottom[] = {2, 4, kListEnd};
  constexpr LONG kSides[] = {1, 3, kListEnd};
  const bool portrait = PortraitSheet(set);
  // On a portrait sheet positions 2 and 4 are dropped and 1 and 3 kept; on the other sheet it is
  // the reverse. Mixed-size punching (5) is in neither list and stays.
  if ((portrait && AttrValueIn(set, 341, kTopOrBottom)) || (!portrait && AttrValueIn(set, 341, kSides))) {
    static constexpr Arg kOff[] = {0, 0};
    AssignAttributeValues(&local, kOff);
  }
  return 1;
}

int DEVAC_Punch::Convert(LONG, const char*, CAttrSet* set) {
  // The option has to be present with value 0; when 807 is absent, punching is left as it is.
  if (!set || !Is(set, 807, 0)) return 1;
  static constexpr DWORD kTargets[] = {341, 344};
  static constexpr Arg kOff[] = {0, 0};
  Assign(set, kTargets, kOff);
  return 1;
}

int DEVAC_Staple::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 773, 0)) return 1;
  static constexpr DWORD kTargets[] = {320, 326};
  static constexpr Arg kOff[] = {0, 0};
  Assign(set, kTargets, kOff);
  return 1;
}

// The target, then the hole setting, which is no required item.
int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  const LONG setting = GetAttrInt(set, 1058);
  // The results are the column values of kHoleCountCols, not hole counts: setting 4 gives 1, the
  // second column of rule 12. With -1 nothing is written and 445 keeps its value.
  const LONG holes = setting == 1 ? 0 : setting == 2 ? 2 : setting == 4 ? 1 : -1;
  if (holes >= 0) t.Write({holes});
  return 1;
}

// The trigger, then the targets, then the folding the assignment asks for.
int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  // Foldings 4 and 5 are left out because they depend on the booklet tray, which DEVAC_BookletTray
  // handles.
  constexpr LONG kTrayFolds[] = {1, 2, 3, 6, kListEnd};
  if (!set || !Is(set, 793, 0)) return 1;
  static constexpr DWORD kTargets[] = {4097, 497};
  static constexpr Arg kOff[] = {0, 0};
  value_tests::Targets t(set, kTargets);
  if (t && AttrValueIn(set, 4097, kTrayFolds)) t.Write(kOff);
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !Is(set, 794, 0)) return 1;
  static constexpr DWORD kTargets[] = {320, 326, 4112, 4097};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // Saddle stitching clears all four targets, the folding included, so the folding step below can
  // then only repeat zeros.
  if (Is(set, 320, 11)) {
    static constexpr Arg kOff[] = {0, 0, 0, 0};
    AssignAttributeValues(&local, kOff);
  }
  constexpr LONG kBookletFolds[] = {4, 5, kListEnd};
  if (AttrValueIn(set, 4097, kBookletFolds)) {
    // The values line up with kTargets, and X keeps the places of 320 and 326. Staple 2 with
    // folding 4 thus loses the folding and 4112 but keeps its staple.
    static constexpr Arg kUnfolded[] = {X, X, 0, 0};
    AssignAttributeValues(&local, kUnfolded);
  }
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  constexpr LONG kConfidential[] = {1, 2, kListEnd};
  // The null test must stay first, as the reads after it use the set. A name of any length leaves
  // 334 alone.
  if (!set || GetAttrTextLength(set, 1033) != 0 || !AttrValueIn(set, 334, kConfidential)) return 1;
  static constexpr DWORD kTargets[] = {334};
  static constexpr Arg kNo[] = {0};
  Assign(set, kTargets, kNo);
  return 1;
}

}  // namespace fenwil2

using namespace fenwil2;

int CQvDdmFenwil2::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  if (!scratch) return 0;
  // The table fact is joined by a callback for user papers, which weighs the shared saddle window
  // against this class's own kStapleUserPaper. It captures set by reference and is meant for use
  // during this call only.
  return EvaluateFact(std::move(scratch), set, fenwil::kStapleFact, [&]() -> LONG {
    return fenwil::UserPaperStapleMask(*this, set, fenwil::kSaddleUserPaper, kStapleUserPaper,
                                       fenwil::StapleRead::AfterTheForm);
  });
}

int CQvDdmFenwil2::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  // Unlike the staple fact this one has no user-paper callback; the mask comes from kPunchFact,
  // whose columns are the hole settings 1, 2 and 4.
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}

int CQvDdmFenwil2::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int unused1, int unused2) {
  // This test is all that is added to the inherited helper; on the early return the flags are not
  // written.
  if (!scratch) return 0;
  return CQvDdmFenwil::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, unused1, unused2);
}

int CQvDdmFenwil2::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                              int) {
  if (!scratch) return 0;
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // An answer of 0 means that a cover or insert sheet comes from "Tray5", and it is what brings
  // the rows of rules 14, 29 and 30 into play.
  return fenwil::NoCoverFromTray5(set, fenwil::CoverTrayRead::OnlyForACoverOn);
}

int CQvDdmFenwil2::LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int,
                                           int) {
  CTraceScope scope(u"", u"LO_CSR_NUPtoORIENTATION", nullptr, 0);
  if (!scratch) return 0;
  const auto freedOnReturn = std::move(scratch);
  constexpr LONG kUpright[] = {1, 4, 16};
  const LONG nup = GetAttrInt(set, 295);
  const bool upright = nup == kUpright[0] || nup == kUpright[1] || nup == kUpright[2];
  // The answer goes out through flag, 1 for a portrait sheet; the return value 1 only says that
  // the helper ran. Without a scratch rule it returns 0 and leaves *flag unwritten, so a caller
  // needs a starting value.
  if (flag) *flag = (GetAttrInt(set, 7) == 1) == upright ? 1 : 0;
  return 1;
}
