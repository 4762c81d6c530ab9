// The rule pre-checks, rule helpers and device-option converters of CQvDdmFenwil.
#include "settingslib/models/fenwil/fenwil_rules.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace fenwil {

namespace {

// A row applies only to an empty text: any other text, or no text attribute at all, allows.
int AllowUnlessEmpty(CAttrSet& set, DWORD text, int* result) {
  // Zero is the case that must reach the rule's rows, so *result stays unwritten there. The test
  // is for exactly 0, not "0 or less", which is what keeps a missing attribute on the allowing
  // side.
  if (GetAttrStringLength(&set, text) == 0) return 0;
  *result = A;
  return 1;
}

// These lists are passed to AttrValueIn without a length, so each one has to finish with kListEnd.
constexpr LONG kBookletFolds[] = {4, 5, kListEnd};
constexpr LONG kTrayFolds[] = {1, 2, 3, kListEnd};
constexpr LONG kSaddleStitch[] = {11, kListEnd};
constexpr LONG kNone[] = {0, kListEnd};
constexpr LONG kRestricted[] = {1, kListEnd};

}  // namespace

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  // Having nothing to do is not a failure: a null set, an installed tray and a missing target all
  // return 1, as in the other converters here.
  if (!set || !AttrValueIn(set, 794, kNone)) return 1;
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  if (AttrValueIn(set, 320, kSaddleStitch)) {
    // Values pair with kTargets by position, so both lists must keep the same order and length.
    const Arg off[] = {1, 0, 0, 0, 0};
    AssignAttributeValues(&local, off);
  }
  // Folding is tested after the first assignment has cleared it. Staple 11 with folding 5 is dealt
  // with above and no longer matches here; staple 2 with folding 4 matches only here, and the two
  // X entries leave 320 and 326 alone.
  if (AttrValueIn(set, 4097, kBookletFolds)) {
    const Arg unfolded[] = {1, X, X, 0, 0};
    AssignAttributeValues(&local, unfolded);
  }
  return 1;
}

// The trigger, then the targets, then the folding the assignment asks for.
int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !AttrValueIn(set, 793, kNone)) return 1;
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  static constexpr Arg kOff[] = {1, 0, 0};
  value_tests::Targets t(set, kTargets);
  // Folding 2 gives 266 = 1, 4097 = 0 and 497 = 0, while the folio foldings 4 and 5 are left as
  // they are.
  if (t && AttrValueIn(set, 4097, kTrayFolds)) t.Write(kOff);
  return 1;
}

int DEVAC_Staple::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !AttrValueIn(set, 807, kNone)) return 1;
  static constexpr DWORD kTargets[] = {266, 320, 326};
  static constexpr Arg kOff[] = {1, 0, 0};
  // The current staple position is not consulted: even with 320 already 0, the output bin 266 is
  // set to 1.
  Assign(set, kTargets, kOff);
  return 1;
}

int DEVAC_Punch::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || !AttrValueIn(set, 773, kNone)) return 1;
  static constexpr DWORD kTargets[] = {266, 341, 344};
  static constexpr Arg kOff[] = {1, 0, 0};
  Assign(set, kTargets, kOff);
  return 1;
}

// The target, then the hole setting, which is no required item.
int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  static constexpr LONG kHoles[] = {0, 2, 1};  // by hole setting 0, 1, 2
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // One read: an absent or non-integer setting reads as -1.
  const LONG setting = GetAttrInt(set, 1058);
  // The setting indexes kHoles, so this range check must come before the write. Setting 1 writes 2
  // and setting 2 writes 1; the codes are not in hole order.
  if (setting < 0 || setting > 2) return 1;
  t.Write({kHoles[setting]});
  return 1;
}

// The target, then the restriction, which is no required item.
int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270};
  value_tests::Targets t(set, kTargets);
  // Any other value of 1106 leaves 270 as it is, so lifting the restriction does not bring a
  // colour mode back.
  if (t && AttrValueIn(set, 1106, kRestricted)) t.Write({1});
  return 1;
}

void Assign(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values) {
  CAttrSet local(false);
  if (GatherTargets(set, targets, local)) AssignAttributeValues(&local, values);
}

int NoStampSelected(CMemberLists&, CAttrSet& set, int* result) {
  // Returning 0 lets the poster row decide; a stamp length that is not above 0 allows at once.
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

int NoCoverFromTray5(CAttrSet* set, CoverTrayRead when) {
  // A cover read as -1 (absent) counts as on.
  for (auto [cover, tray] : {std::pair<DWORD, DWORD>{404, 407}, {405, 408}, {406, 409}}) {
    // Both read modes give the same answer and differ only in which attributes are read. Cover 404
    // = 1 with 407 at kTray5 answers 0; with 404 = 0 the same tray does not matter.
    const LONG on = GetAttrInt(set, cover);
    if (when == CoverTrayRead::WithEachCover) {
      if (GetAttrInt(set, tray) == words::kTray5 && on != 0) return 0;
    } else if (on != 0 && GetAttrInt(set, tray) == words::kTray5) {
      return 0;
    }
  }
  return 1;
}

int NotZFolded(CMemberLists&, CAttrSet& set, int* result) {
  // Rules 41, 43 and 44 refuse combinations that have no row, so without this early allow they
  // could refuse jobs that are not Z-folded.
  if (GetAttrInt(&set, 4097) == 1) return 0;
  *result = A;
  return 1;
}

int InsertPositionSet(CMemberLists&, CAttrSet& set, int* result) {
  // Only a position of exactly 0 lets the refusing row apply; an absent one reads as -1 and
  // allows.
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

LONG UserPaperStapleMask(CDrvQvBase& object, const CAttrSet* set, const PaperWindow& saddle,
                         const PaperWindow& other, StapleRead when) {
  const bool withTheSizes = when == StapleRead::WithTheSizes;
  const LONG size = withTheSizes ? rule_hooks::EffectiveOutputSizeBothReadOutputFirst(*set) : EffectiveOutputSize(set);
  LONG staple = withTheSizes ? GetAttrInt(set, 320) : 0;
  // A negative index marks a size that is no user paper. Forms are numbered from 1, hence index +
  // 1 in the GetForm call.
  const int index = UserSizeIndex(size);
  if (index < 0) return 0;
  LONG x = 0, y = 0;
  char name[64] = {};
  if (!object.GetForm(index + 1, &x, &y, name, sizeof name)) return 0;
  // Sorting the edges makes the result independent of how the form was entered: 2970 x 2100 and
  // 2100 x 2970 are the same paper.
  const LONG shortEdge = std::min(x, y), longEdge = std::max(x, y);
  if (!withTheSizes) staple = GetAttrInt(set, 320);
  const bool saddleStitched = staple == 11;
  const PaperWindow& w = saddleStitched ? saddle : other;
  // Both ends of each range are allowed. With staple 11, a 2100 x 2970 paper just fits
  // kSaddleUserPaper and yields 48.
  if (shortEdge < w.shortMin || shortEdge > w.shortMax || longEdge < w.longMin || longEdge > w.longMax) return 0;
  // The extra condition refuses shapes that pass the ranges: 2000 x 3000 lies within
  // kStapleUserPaper, but NotNarrowAndLong turns it down.
  if (w.also && !w.also(shortEdge, longEdge)) return 0;
  // 48 sets bits 4 and 5 and 3 sets bits 0 and 1, the bits kSaddle and kCorner test in
  // kStapleSizeRows.
  return saddleStitched ? 48 : 3;
}

int MailAddressGiven(CMemberLists&, CAttrSet& set, int* result) { return AllowUnlessEmpty(set, 1051, result); }
int AdminOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) { return AllowUnlessEmpty(set, 1025, result); }
int UserOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) { return AllowUnlessEmpty(set, 1054, result); }

}  // namespace fenwil

using namespace fenwil;

int CQvDdmFenwil::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The flags filled here are the ones kUserPaperRows refers to through UserFlag(code), so the
  // window decides which user papers pass.
  if (flags) UserPaperFlags(*this, kPrintableUserPaper, flags);
  return 1;
}

int CQvDdmFenwil::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  if (!scratch) return 0;
  // The lambda answers for user papers, whose mask depends on their edges and not on a table
  // entry. It captures by reference, so it must not be kept beyond this call.
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    return UserPaperStapleMask(*this, set, kSaddleUserPaper, kStapleUserPaper, StapleRead::WithTheSizes);
  });
}

int CQvDdmFenwil::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                  int, int) {
  // Punching has no user-paper calculation. Size 9 with hole setting 1 gives mask 1, so on an
  // upright portrait sheet positions 1 and 3 pass and 2 and 4, which need bit 1, do not.
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}

int CQvDdmFenwil::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kFoldableUserPaper, flags);
  return 1;
}

int CQvDdmFenwil::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                             int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Rules 28, 48 and 52 all hook this one answer, so a change here affects stapling, Z-folding and
  // punching together.
  return NoCoverFromTray5(set, CoverTrayRead::WithEachCover);
}
