// The rule decisions and the rule helpers of CQvDdmRenvolt.
#include "settingslib/models/renvolt/renvolt_rules.h"

#include <functional>
#include <algorithm>
#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace renvolt {

namespace {

using value_tests::OneOf;
using value_tests::Decide;

LONG HoleCount(CAttrSet& set) { return GetAttrInt(&set, 445); }

}  // namespace

void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (GetAttrInt(&set, 807) == 10)
    MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set, flags);
  else
    MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set, flags);
}

int SheetTurnGroup(CMemberLists& owner, CAttrSet& set) { return kPortrait(owner, set) ? 0 : 1; }

bool Finisher10Or7(CMemberLists&, CAttrSet& set) { return OneOf(GetAttrInt(&set, 807), {10, 7}); }
bool Finisher7Or3(CMemberLists&, CAttrSet& set) { return OneOf(GetAttrInt(&set, 807), {7, 3}); }

int NoStampText(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrStringLength(&set, 297) <= 0 ? Decide(result, A) : 0;
}

int CustomEdgesShortFirst(CMemberLists&, CAttrSet& set, int* result) {
  return Decide(result, CompareAttrInts(&set, 555, 556, std::greater<>()) ? P : A);
}

int BookletWithinMaximum(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4112) == 2 && GetAttrInt(&set, 321) == 2 && GetAttrInt(&set, 446) == 2)
    return Decide(result, CompareAttrInts(&set, 323, 1062, std::less_equal<>()) ? A : P);
  return Decide(result, A);
}

bool Saddle(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 320) == 11; }
bool Stapled(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 320) != 0; }
bool Finisher10Stapled(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 807) == 10 && GetAttrInt(&set, 320) != 0;
}

int NoStapleAllows(CMemberLists&, CAttrSet& set, int* result) {
  *result = GetAttrInt(&set, 320) == 0 ? A : P;
  return 0;
}

int SheetAndHoles(CMemberLists& owner, CAttrSet& set) {
  const bool portrait = kPortrait(owner, set);
  const LONG holes = HoleCount(set);
  if (holes != 1 && holes != 2) return -1;
  return (portrait ? 0 : 2) + (holes == 2 ? 0 : 1);
}

int BoxNumberGiven(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrStringLength(&set, 435) > 0 ? Decide(result, A) : 0;
}

int DocumentNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrStringLength(&set, 347) > 0 ? Decide(result, A) : 0;
}

LONG UserPaperStapleMask(CDrvQvBase& object, CAttrSet* set, StapleWindowOf windowOf) {
  const int n = UserSizeIndex(GetAttrInt(set, 262)) + 1;
  LONG x = 0, y = 0;
  char name[64] = {};
  if (n < 1 || !object.GetForm(n, &x, &y, name, sizeof name)) return 0;
  const bool saddle = GetAttrInt(set, 320) == 11;
  if (!EdgesInWindow(windowOf(set, saddle), x, y)) return 0;
  return saddle ? 48 : 3;
}

}  // namespace renvolt

using namespace renvolt;

namespace {

// Edges of user papers and of the custom paper in 0.1 mm.
constexpr PaperWindow kTrayWindow{1400, 2970, 1820, 4320};
constexpr PaperWindow kPrintable{890, 3200, 980, 4830};
constexpr PaperWindow kDuplexWindow{1280, 3200, 1400, 4830};
constexpr PaperWindow kFoldWindow7{2100, 2970, 2794, 4320};
constexpr PaperWindow kFoldWindow{2100, 3200, 2794, 4572};
// The finisher (flag A) by its configuration, and the output tray (flag B).
constexpr PaperWindow kFinisherWindow10{890, 2970, 980, 4320};
constexpr PaperWindow kFinisherWindow7{1820, 2970, 2100, 4320,
                                       [](LONG s, LONG l) { return s >= 2100 || l <= 2970; }};
constexpr PaperWindow kFinisherWindow{1820, 3200, 2030, 4830, [](LONG s, LONG l) { return s >= 2030 || l <= 3200; }};
constexpr PaperWindow kOutputTrayWindow{1820, 3200, 1820, 4830};
// User papers for the saddle stitch and the other staples, by the finisher.
constexpr PaperWindow kSaddleWindow3{2100, 3200, 2794, 4572};
constexpr PaperWindow kSaddleWindow{2100, 2970, 2794, 4320};
constexpr PaperWindow kStapleWindow3{1820, 2970, 2030, 4320, [](LONG s, LONG l) { return s >= 2030 || l < 2970; }};
constexpr PaperWindow kStapleWindow{1820, 2970, 2100, 4320, [](LONG s, LONG l) { return s >= 2100 || l < 2970; }};

const PaperWindow& FinisherWindow(const CAttrSet* set) {
  const LONG finisher = GetAttrInt(set, 807);
  return finisher == 10 ? kFinisherWindow10 : finisher == 7 ? kFinisherWindow7 : kFinisherWindow;
}

// The user papers follow the staple masks' rows with their "no match".
constexpr LONG kNoMatch = -1;
constexpr Arg kStapleMask3Rows[] = {
    259, 3,
    260, 32,
};
constexpr Arg kStapleMaskOtherRows[] = {
    259, 1,
};
constexpr LONG kFinisher3Only[] = {3, kListEnd};
constexpr FactGroup kStapleMaskTails[] = {{807, kFinisher3Only, kStapleMask3Rows},
                                          {0, {}, kStapleMaskOtherRows, true}};
constexpr FactSpec kStapleMask{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kOutputSizeIn, {}, kStapleMaskRows,
                               kStapleMaskTails, kNoMatch};

constexpr FactSpec kStapleMaskA{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A", kOutputSizeIn, {}, kStapleMaskARows};

constexpr Arg kPunchMask3Rows[] = {
    259, 3, 1, 0,
};
constexpr Arg kPunchMaskOtherRows[] = {
    259, 1, 1, 0,
};
constexpr FactGroup kPunchMaskTails[] = {{807, kFinisher3Only, kPunchMask3Rows},
                                         {0, {}, kPunchMaskOtherRows, true}};
constexpr FactSpec kPunchMask{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchMaskIn, kPunchMaskCols, kPunchMaskRows,
                              kPunchMaskTails};

}  // namespace

int CQvDdmRenvolt::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, 20);
  return 1;
}

int CQvDdmRenvolt::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomPaperInWindow(set, kTrayWindow) ? 1 : 0;
}

int CQvDdmRenvolt::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                              int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kPrintable, flags, 20);
  return 1;
}

int CQvDdmRenvolt::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}

int CQvDdmRenvolt::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomPaperInWindow(set, kDuplexWindow) ? 1 : 0;
}

int CQvDdmRenvolt::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                               int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  if (result) {
    if (OneOf(pages, {1, 4, 16}))
      *result = portrait ? 1 : 0;
    else if (OneOf(pages, {2, 8, 32}))
      *result = portrait ? 0 : 1;
  }
  return 1;
}

int CQvDdmRenvolt::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                    int) {
  Sleep(0);  // every test slot yields first
  if (!scratch) return 0;
  return EvaluateFact(std::move(scratch), set, kStapleMask, [&]() -> LONG {
    return UserPaperStapleMask(*this, set, [](const CAttrSet* s, bool saddle) -> const PaperWindow& {
      const bool finisher3 = GetAttrInt(s, 807) == 3;
      if (saddle) return finisher3 ? kSaddleWindow3 : kSaddleWindow;
      return finisher3 ? kStapleWindow3 : kStapleWindow;
    });
  });
}

int CQvDdmRenvolt::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kStapleMaskA);
}

int CQvDdmRenvolt::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* a, int* b, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for both windows.
  const PaperWindow windows[] = {FinisherWindow(set), kOutputTrayWindow};
  int* const arrays[] = {a, b};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmRenvolt::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* a,
                                                      int* b, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The finisher's window by 807, then each side read once for both flags.
  const PaperWindow& finisher = FinisherWindow(set);
  const LONG shortSide = GetAttrInt(set, 555), longSide = GetAttrInt(set, 556);
  if (a && EdgesInWindow(finisher, shortSide, longSide)) *a = 1;
  if (b && EdgesInWindow(kOutputTrayWindow, shortSide, longSide)) *b = 1;
  return 0;
}

int CQvDdmRenvolt::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kPunchMask);
}

int CQvDdmRenvolt::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, GetAttrInt(set, 807) == 7 ? kFoldWindow7 : kFoldWindow, flags, 20);
  return 1;
}

int CQvDdmRenvolt::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                              int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}
