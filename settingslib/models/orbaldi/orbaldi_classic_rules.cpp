// The rule hooks of CQvDdmOrbaldi and its derived facts: the user-paper and custom-size windows, the sheet's
// direction, the staple and punch masks of the output size, the covers from "Tray5" and the "Tray6" positions.
#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi/orbaldi_classic_rules.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"

namespace orbaldi_classic {
namespace {

// Answers the paper, stapling, punching and cover questions that the constraint rules ask about
// the current settings. Some functions decide a rule outright or pick the row group to try. The
// CQvDdmOrbaldi operations compute facts, which come back as flags written through pointers, as
// bit masks or as plain return values, and the rules' rows then turn these into allowed or
// prohibited. Settings are read by number from the attribute set, and item 807, the finisher kind,
// selects windows, masks and row groups throughout. The operations take ownership of the scratch
// rule they are given.
inline constexpr LONG kThreeList[] = {3, kListEnd};

// Edges of user papers and of the custom size in 0.1 mm, both bounds included.
constexpr PaperWindow kTray1Window{1400, 2970, 1820, 4320};
constexpr PaperWindow kTrayWindow{1400, 3200, 1820, 4570};
constexpr PaperWindow kPrintableWindow{890, 3200, 980, 4830};
constexpr PaperWindow kDuplexWindow{1280, 3200, 1400, 4830};
constexpr PaperWindow kOutputTrayWindow{1820, 3200, 1820, 4830};
constexpr PaperWindow kFinisherWindow10{890, 2970, 980, 4320};
// The extra test ties the two edges together: a short side under 210.0 mm is accepted only up to a
// long side of 297.0 mm. So 2000 x 2970 passes, while 2000 x 3000 fails although each edge lies
// within its own range.
constexpr PaperWindow kFinisherWindow7{1820, 2970, 2100, 4320, [](LONG s, LONG l) { return s >= 2100 || l <= 2970; }};
constexpr PaperWindow kFinisherWindow{1820, 3200, 2030, 4830, [](LONG s, LONG l) { return s >= 2030 || l <= 3200; }};
constexpr PaperWindow kFoldWindow7{2100, 2970, 2794, 4320};
constexpr PaperWindow kFoldWindow{2100, 3200, 2794, 4572};
// The saddle-stitch and staple windows of a user paper as output size, with the finisher of kind 3 and without.
constexpr PaperWindow kSaddleWindow3{2100, 3200, 2794, 4572};
// Here a long side of exactly 2970 is already refused for a narrow sheet, unlike in
// kFinisherWindow7: 1900 x 2960 passes, 1900 x 2970 does not. From a short side of 2030 up, only
// the plain bounds count.
constexpr PaperWindow kStapleWindow3{1820, 2970, 2030, 4320, [](LONG s, LONG l) { return !(s < 2030 && l >= 2970); }};
constexpr PaperWindow kSaddleWindow{2100, 2970, 2794, 4320};
constexpr PaperWindow kStapleWindow{1820, 2970, 2100, 4320, [](LONG s, LONG l) { return !(s < 2100 && l >= 2970); }};

// Kinds other than 10 and 7, kind 3 among them, share the widest window. The reference stays valid
// after the call because the windows are namespace constants.
const PaperWindow& FinisherWindow(const CAttrSet* set) {
  const LONG finisher = GetAttrInt(set, 807);
  return finisher == 10 ? kFinisherWindow10 : finisher == 7 ? kFinisherWindow7 : kFinisherWindow;
}

// The staple masks of the output size, "8X10" by the finisher (and "12X18" with the finisher of kind 3).
inline constexpr Arg kStapleFinisher3Rows[] = {
    259, 3,
    260, 32,
};
inline constexpr Arg kStapleOtherFinisherRows[] = {
    259, 1,
};
// The last group has no finisher list and serves as the fallback, so it has to stay behind the
// group for kind 3. A mask of 3 sets bits 0 and 1, a mask of 1 only bit 0, and 32 sets bit 5, one
// of the two bits that let saddle stitching through.
inline constexpr FactGroup kStapleTails[] = {
    {807, kThreeList, kStapleFinisher3Rows},
    {0, {}, kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStapleMask{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", renvolt::kOutputSizeIn, {},
                                      renvolt::kStapleMaskRows, kStapleTails};
inline constexpr FactSpec kStapleMaskA{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A", renvolt::kOutputSizeIn, {},
                                       renvolt::kStapleMaskARows};
// The punch masks by the number of holes, "8X10" by the finisher.
inline constexpr Arg kPunchFinisher3Rows[] = {
    259, 3, 1, 0,
};
inline constexpr Arg kPunchOtherFinisherRows[] = {
    259, 1, 1, 0,
};
// With kind 3 the first mask for size 259 is 3, so punches along both sheet sides pass. With other
// kinds it is 1, which leaves only flag 0 set and refuses the punch positions that read flag 1.
inline constexpr FactGroup kPunchTails[] = {
    {807, kThreeList, kPunchFinisher3Rows},
    {0, {}, kPunchOtherFinisherRows, true},
};
inline constexpr FactSpec kPunchMask{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", renvolt::kPunchMaskIn, renvolt::kPunchMaskCols,
                                     renvolt::kPunchMaskRows, kPunchTails};

using value_tests::Decide;
using value_tests::OneOf;

}  // namespace

// Fills the flags that the staple rule's rows read, bit k of the mask becoming flag k. A mask of
// 32, for example, sets flag 5 alone: position 11 passes and the corner positions, which need flag
// 0 or 1, do not.
void StapleMaskByFinisher(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (GetAttrInt(&set, 807) == 10)
    MaskFlags<&C::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set, flags);
  else
    MaskFlags<&C::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set, flags);
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  // Item 388 counts only when the source is "Tray5"; for every other source, fixed trays included,
  // the type comes from item 4102.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // The listed sizes accept just these six types, so size 43 with type 9 is prohibited. Because
  // this test comes first, type 3 is refused on them too and the next branch sees only the
  // remaining sizes.
  if (OneOf(size, {43, 82, 278, 279, 73, 20, 37, 27, 30, 28}))
    *result = OneOf(type, {1, 2, 7, 8, 84, 85}) ? A : P;
  else if (type == 3)
    *result = size == 256 || words::IsUserSize(size) ? P : A;
  else
    *result = A;
  return 1;
}

// One read of each item a condition names; an absent staple position counts as a staple.
bool SaddleStitching(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 320) == 11; }
// The finisher is tested first, so the staple position is read only with kind 10.
bool StaplingOnFinisher10(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 807) == 10 && GetAttrInt(&set, 320) != 0;
}
// Position 11 satisfies this as well, so a saddle-stitched job meets the staple list after the
// saddle list.
bool Stapling(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 320) != 0; }

// Returning 0 lets the rule go on to its rows. Those cover positions 1 to 11, so position 0
// matches none and keeps the allowed verdict set here, while an unmatched staple falls to the
// rule's default, prohibited.
int AllowedWithoutStaplePosition(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 320) == 0) *result = A;
  return 0;
}

// The number and its maximum are read only when all three settings equal 2. The maximum itself is
// still allowed: with a limit of 15, 15 passes and 16 is prohibited.
int BookletNumberOnceAsked(CMemberLists&, CAttrSet& set, int* result) {
  const bool asked = GetAttrInt(&set, 4112) == 2 && GetAttrInt(&set, 321) == 2 && GetAttrInt(&set, 446) == 2;
  if (!asked) return Decide(result, A);
  const LONG number = GetAttrInt(&set, 323);
  return Decide(result, number <= GetAttrInt(&set, 1062) ? A : P);
}

// The result is an index into the rule's group array and -1 selects no group. Two rules share this
// function, so its numbering must match the group order of both.
int FinisherKindTestedInTurn(CMemberLists&, CAttrSet& set) {
  if (GetAttrInt(&set, 807) == 10) return 0;
  if (GetAttrInt(&set, 807) == 7 || GetAttrInt(&set, 807) == 3) return 1;
  return -1;
}
// The indexes run the other way round from FinisherKindTestedInTurn: kind 3 gives 0 and kind 7
// gives 1, following the order of the automatic selection's groups.
int ApsFinisherKindTestedInTurn(CMemberLists&, CAttrSet& set) {
  if (GetAttrInt(&set, 807) == 10) return -1;
  if (GetAttrInt(&set, 807) == 7) return 1;
  if (GetAttrInt(&set, 807) == 3) return 0;
  return -1;
}

// The result indexes kStaplePunchGroups: portrait starts at 0, landscape at 2, and four holes add
// 1. A landscape sheet with item 445 at 1 gives 2 + 1 = 3, the landscape four-hole rows.
// Reordering those groups would apply the wrong crossing pairs.
int SheetThenHoles(CMemberLists& owner, CAttrSet& set) {
  const bool portrait = kInPortrait(owner, set);
  const LONG holes = GetAttrInt(&set, 445);
  if (holes != 1 && holes != 2) return -1;
  return (portrait ? 0 : 2) + (holes == 2 ? 0 : 1);
}

}  // namespace orbaldi_classic

using namespace orbaldi_classic;

int CQvDdmOrbaldi::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* a, int* b, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Declared after the trace scope, this local is destroyed first, so the rule is freed before the
  // scope closes.
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for both windows.
  const PaperWindow windows[] = {kTray1Window, kTrayWindow};
  // Windows and arrays are paired by position: `a` receives the "Tray1" flags, `b` those of the
  // other trays. A 3100 x 4500 paper fits only the second window.
  int* const arrays[] = {a, b};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* a, int* b, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG shortSide = GetAttrInt(set, 555), longSide = GetAttrInt(set, 556);
  // Flags are only ever raised, never cleared, so the caller must pass them in as 0. A custom size
  // of 3000 x 4200 leaves `*a` alone, since 3000 exceeds 2970, and sets `*b`.
  if (a && EdgesInWindow(kTray1Window, shortSide, longSide)) *a = 1;
  if (b && EdgesInWindow(kTrayWindow, shortSide, longSide)) *b = 1;
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                              int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The rule reads one flag for each of the 20 user papers, so `fits` needs room for 20 entries.
  UserPaperFlagsUpTo(*this, kPrintableWindow, fits, 20);
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* fits, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The clamp keeps the writes within both the caller's array and the 20 user papers: a count of
  // -1 becomes 0, and 25 becomes 20.
  UserPaperFlagsUpTo(*this, kDuplexWindow, fits, std::clamp(count, 0, 20));
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The return value is itself the answer here and becomes the rule's flag 20, whereas the sibling
  // operations answer through their pointers.
  return CustomPaperInWindow(set, kDuplexWindow) ? 1 : 0;
}

int CQvDdmOrbaldi::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool upright = pages == 1 || pages == 4 || pages == 16, turned = pages == 2 || pages == 8 || pages == 32;
  // Page counts of 2, 8 and 32 turn the sheet against the chosen orientation: two pages in
  // portrait give 0, two in landscape give 1. For any other count `*result` stays as the caller
  // set it, which is how the rules recognise an open answer.
  if (result && (upright || turned)) *result = (orientation == words::kPortrait) == upright ? 1 : 0;
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                    int) {
  if (!scratch) return 0;
  return EvaluateFact(std::move(scratch), set, kStapleMask, [&]() -> LONG {
    // A user paper: read first, then the staple position and the finisher kind choose the window.
    const int n = UserSizeIndex(GetAttrInt(set, 262)) + 1;
    LONG x = 0, y = 0;
    char name[64] = {};
    if (n < 1 || !GetForm(n, &x, &y, name, sizeof name)) return 0;
    const bool saddle = GetAttrInt(set, 320) == 11;
    const bool finisher3 = GetAttrInt(set, 807) == 3;
    // 48 sets bits 4 and 5, the pair saddle stitching looks for; the 3 below sets both edge bits,
    // which admits the corner staples. A 3100 x 4500 paper can be saddle-stitched only with the
    // finisher of kind 3.
    if (saddle) return EdgesInWindow(finisher3 ? kSaddleWindow3 : kSaddleWindow, x, y) ? 48 : 0;
    return EdgesInWindow(finisher3 ? kStapleWindow3 : kStapleWindow, x, y) ? 3 : 0;
  });
}

int CQvDdmOrbaldi::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleMaskA);
}

int CQvDdmOrbaldi::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* f, int* t, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for both windows.
  const PaperWindow windows[] = {FinisherWindow(set), kOutputTrayWindow};
  int* const arrays[] = {f, t};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* f,
                                                      int* t, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const PaperWindow& finisher = FinisherWindow(set);
  const LONG shortSide = GetAttrInt(set, 555), longSide = GetAttrInt(set, 556);
  // The two bins are judged independently. With the finisher of kind 10 a 1000 x 1500 sheet sets
  // `*f` but not `*t`, whose window starts at a short side of 1820.
  if (f && EdgesInWindow(finisher, shortSide, longSide)) *f = 1;
  if (t && EdgesInWindow(kOutputTrayWindow, shortSide, longSide)) *t = 1;
  return 0;
}

int CQvDdmOrbaldi::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  return EvaluateFact(std::move(scratch), set, kPunchMask);
}

int CQvDdmOrbaldi::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                            int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The finisher of kind 7 folds a smaller range: 3100 x 4400 fits kFoldWindow but exceeds both
  // upper bounds of kFoldWindow7.
  UserPaperFlagsUpTo(*this, GetAttrInt(set, 807) == 7 ? kFoldWindow7 : kFoldWindow, fits, 20);
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                              int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Four rules on covers and insert sheets use this result as their hook, so a change here affects
  // paper type, folding and punching together.
  return rule_hooks::CoversAwayFromTray5(set);
}

namespace {

// The verdict of a "Tray6" operation: the pages per sheet, the position and the orientation are read in that
// order; with the sheet portrait-wise in the tray (the orientation and the page count agree) the positions
// `portraitA` and `portraitB` are refused, otherwise `otherA` and `otherB`.
int TrayVerdict(const CAttrSet* set, DWORD position, LONG portraitA, LONG portraitB, LONG otherA, LONG otherB) {
  const LONG pages = GetAttrInt(set, 295);
  const LONG at = GetAttrInt(set, position);
  // Two pages per sheet in portrait compare true with false, so the sheet counts as turned and the
  // `other` pair applies. Counts beyond those six known to LO_CSR_IS_PAPER_IN_PORTRAIT also count
  // as turned here.
  const bool portrait = (GetAttrInt(set, 7) == words::kPortrait) == (pages == 1 || pages == 4 || pages == 16);
  const bool prohibited = portrait ? at == portraitA || at == portraitB : at == otherA || at == otherB;
  return prohibited ? 0 : 1;
}

}  // namespace

int CQvDdmOrbaldi::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* verdict, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // One page in portrait refuses positions 3 and 7; the same page in landscape refuses 1 and 5
  // instead. Four rules, for the paper, both covers and the insert sheets, read this one verdict.
  const int allowed = TrayVerdict(set, 320, 3, 7, 1, 5);
  if (verdict) *verdict = allowed;
  return 1;
}

int CQvDdmOrbaldi::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* verdict, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Four pages per sheet in landscape count as turned, so punch positions 1 and 3 are refused
  // while 2 and 4 pass.
  const int allowed = TrayVerdict(set, 341, 2, 4, 1, 3);
  if (verdict) *verdict = allowed;
  return 1;
}
