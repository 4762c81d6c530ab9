// The rule-helper operations of CQvDdmPruvel, the pre-checks of its rules, its output-selection converter and
// its device-option converters.
#include "settingslib/models/pruvel/pruvel_rules.h"

#include <functional>
#include <algorithm>
#include <array>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pruvel/pruvel_print.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/value_kit.h"

namespace pruvel {

bool OneTrayFeederAlso(LONG shortEdge, LONG longEdge) { return shortEdge >= 2100 || longEdge <= 3300; }
bool StackerAlso(LONG shortEdge, LONG longEdge) { return shortEdge >= 2030 || longEdge <= 3300; }
bool StapleAlso(LONG shortEdge, LONG longEdge) { return shortEdge >= 2030 || longEdge <= 2969; }

CustomEdges CustomPaperEdges(const CAttrSet* set) {
  const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
  return {std::min(a, b), std::max(a, b)};
}

bool EdgesWithin(const CustomEdges& e, const PaperWindow& w) {
  if (e.shortEdge < w.shortMin || e.shortEdge > w.shortMax || e.longEdge < w.longMin || e.longEdge > w.longMax)
    return false;
  return !w.also || w.also(e.shortEdge, e.longEdge);
}

bool CustomPaperWithin(const CAttrSet* set, const PaperWindow& w) { return EdgesWithin(CustomPaperEdges(set), w); }

int OhpInterleavingChecked(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0 && GetAttrInt(&set, 265) != 274) return 0;
  *result = A;
  return 1;
}

int PaperTypeForTheSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnly[] = {43, 82, 278, 279};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, kThickOnly))
    *result = type == 1 || type == 2 ? A : P;
  else if (type == 54 || type == 55)
    *result = size == 9 || size == 1 ? A : P;
  else if (type == 3)
    *result = size == 256 || words::IsUserSize(size) ? P : A;
  else
    *result = A;
  return 1;
}

int ShortEdgeBeyondLong(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, 555, 556, std::less_equal<>())) return 0;
  *result = P;
  return 1;
}

namespace {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

// ---- output selection

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  Targets t(set, kTargets);
  if (set && !t) return 0;
  static constexpr LONG kTriFolds[] = {2, 3}, kFolioFolds[] = {4, 5};
  auto is = [value](const char* w) { return lstrcmpiA(value, w) == 0; };
  const bool booklet = Is(set, 794, 1), folder = Is(set, 793, 1);
  const bool noFinisher = Is(set, 807, 0), noStacker = Is(set, 823, 0);
  const bool noStaple = Is(set, 320, 0), noPunch = Is(set, 341, 0), noOffset = Is(set, 331, 0);
  const bool zFold = Is(set, 4097, 1);
  const bool interposed = (Is(set, 404, 1) && Is(set, 407, 264)) || (Is(set, 405, 1) && Is(set, 408, 264)) ||
                          (Is(set, 406, 1) && Is(set, 409, 264)) || Is(set, 4116, 264);
  std::array<Arg, 2> out{};
  bool found = false;
  auto give = [&](LONG selection, LONG bin) {
    out = {selection, bin};
    found = true;
  };
  // Booklets go to the booklet tray, tri-folds to the folded-paper tray.
  if (is("NotSpecified")) {
    if (booklet && (IsAny(set, 4097, kFolioFolds) || Is(set, 320, 11)))
      give(0, 21);
    else if (folder && IsAny(set, 4097, kTriFolds))
      give(0, 20);
  }
  if (!found) {
    if (noFinisher && !noStacker) {
      if (is("NotSpecified")) give(0, 28);
      if (is("Stacker")) give(18, 27);
      if (!found) return CAttrConverter::Convert(keywordId, value, set);
    } else if (!noFinisher && noStacker) {
      if (is("NotSpecified")) give(0, !noOffset || !noStaple ? 12 : 1);
      if (is("HighCapacityStacker")) give(1, 12);
      if (!found) return CAttrConverter::Convert(keywordId, value, set);
    } else if (is("NotSpecified")) {
      if (zFold || interposed || !noPunch)
        give(0, 1);
      else if (!noOffset || !noStaple)
        give(0, 12);
    }
  }
  if (!found) {
    if (is("NotSpecified")) give(0, 28);
    if (is("HighCapacityStacker")) give(1, 12);
    if (is("OutputTray")) give(14, 1);
    if (is("Stacker")) give(18, 27);
  }
  if (!found) return CAttrConverter::Convert(keywordId, value, set);
  return set ? t.Write(out) : 1;
}

// ---- device options

bool DEVAC_OptionHCFSelect::MissingTrays(LONG feeder, std::span<const LONG>* trays) const {
  static constexpr LONG kNotWithNone[] = {273, 268, 274};
  static constexpr LONG kNotWithTwoTrays[] = {274};
  static constexpr LONG kNotWithOneTray[] = {273, 268};
  switch (feeder) {
    case 0: *trays = kNotWithNone; return true;
    case 2: *trays = kNotWithTwoTrays; return true;
    case 3: *trays = kNotWithOneTray; return true;
    default: return false;
  }
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 4102, 4116};
  static constexpr LONG kOneTrayFeederTypes[] = {2, 3, 68, 58, 55, 24, 66, 67, 29, 61, 63, 62, 64, 65};
  static constexpr LONG kWithoutThoseTypes[] = {0, 2};
  Targets t(set, kTargets);
  if (!t) return 1;
  auto write = [&](std::array<Arg, 8> values) { t.Write(values); };
  // The paper types first, then the trays the feeder does not offer (the feeder asked anew).
  if (IsAny(set, 810, kWithoutThoseTypes) && IsAny(set, 4102, kOneTrayFeederTypes)) write({X, X, X, X, X, X, 48, X});
  std::span<const LONG> missing;
  if (!MissingTrays(GetAttrInt(set, 810), &missing)) return 1;
  if (IsAny(set, 265, missing)) write({words::kAutoTray, X, X, X, X, X, X, X});
  if (IsAny(set, 389, missing)) write({X, 0, words::kAutoTray, X, X, X, X, X});
  if (IsAny(set, 407, missing)) write({X, X, X, words::kTray1, X, X, X, X});
  if (IsAny(set, 408, missing)) write({X, X, X, X, words::kTray1, X, X, X});
  if (IsAny(set, 409, missing)) write({X, X, X, X, X, words::kTray1, X, X});
  if (IsAny(set, 4116, missing)) write({X, X, X, X, X, X, X, 0});
  return 1;
}

int RomVersionLimits::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {12, 4121};
  static constexpr LONG kUnits[] = {1, 2};
  Targets t(set, kTargets);
  if (!t || !Is(set, 1029, 1)) return 1;
  if (GetAttrInt(set, 12) >= 1000) t.Write(std::array<Arg, 2>{1, X});
  if (IsAny(set, 4121, kUnits)) t.Write(std::array<Arg, 2>{X, 0});
  return 1;
}

namespace {
// The main bin without the booklet or folded-paper tray: the output tray without the stacker.
LONG MainBin(const CAttrSet* set) { return Is(set, 823, 0) ? 1 : 28; }
}  // namespace

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  static constexpr LONG kFolioFolds[] = {4, 5};
  if (!Is(set, 794, 0)) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (Is(set, 320, 11)) t.Write(std::array<Arg, 5>{X, 0, 0, 0, X});
  if (IsAny(set, 4097, kFolioFolds)) t.Write(std::array<Arg, 5>{X, X, X, 0, 0});
  if (Is(set, 266, 21)) t.Write(std::array<Arg, 5>{MainBin(set), X, X, X, X});
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  static constexpr LONG kTrayFolds[] = {1, 6, 2, 3};
  if (!Is(set, 793, 0)) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, 4097, kTrayFolds)) t.Write(std::array<Arg, 3>{X, 0, 0});
  if (Is(set, 266, 20)) t.Write(std::array<Arg, 3>{MainBin(set), X, X});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (Is(set, 807, 0)) {
    static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
    static constexpr LONG kFinisherBins[] = {12, 1}, kFinisherOutputs[] = {14, 1};
    Targets t(set, kTargets);
    if (!t) return 1;
    if (IsAny(set, 266, kFinisherBins)) t.Write(std::array<Arg, 6>{28, X, X, X, X, X});
    if (IsAny(set, 444, kFinisherOutputs)) t.Write(std::array<Arg, 6>{X, 0, X, X, X, X});
    t.Write(std::array<Arg, 6>{X, X, 0, 0, 0, 0});
  } else if (Is(set, 807, 4) && Is(set, 823, 0)) {
    static constexpr DWORD kTargets[] = {266, 444};
    static constexpr LONG kStackerBins[] = {28, 27}, kStackerOutputs[] = {14, 18};
    Targets t(set, kTargets);
    if (!t) return 1;
    if (IsAny(set, 266, kStackerBins)) t.Write(std::array<Arg, 2>{1, X});
    if (IsAny(set, 444, kStackerOutputs)) t.Write(std::array<Arg, 2>{X, 0});
  }
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  Targets t(set, kTargets);
  if (!t) return 1;
  if (!Is(set, 1058, 2))
    t.Write(std::array<Arg, 1>{2});
  else if (Is(set, 445, 2))
    t.Write(std::array<Arg, 1>{0});
  return 1;
}

int StapleBits(CDrvQvBase& object, const CAttrSet* set, const PaperWindow& stapleWindow) {
  struct Bits {
    std::span<const LONG> sizes;
    int bits;
  };
  static constexpr LONG k35[] = {9, 1};
  static constexpr LONG k34[] = {8, 12, 280, 14, 5, 276, 3, 315, 257, 282};
  static constexpr LONG k1[] = {13, 7, 281, 44, 258, 283};
  static constexpr LONG k3[] = {259};
  static constexpr LONG k32[] = {314, 260, 261, 285};
  static constexpr Bits kTable[] = {{k35, 35}, {k34, 34}, {k1, 1}, {k3, 3}, {k32, 32}};
  if (GetAttrType(set, 262) == 0) return 0;
  LONG size = EffectiveOutputSize(set);
  for (const Bits& b : kTable)
    if (OneOf(size, b.sizes)) return b.bits;
  const int k = UserSizeIndex(size);
  if (k < 0) return 0;
  LONG x = 0, y = 0;
  char name[64] = {};
  if (!object.GetForm(k + 1, &x, &y, name, sizeof name)) return 0;
  return (EdgesInWindow(stapleWindow, x, y) ? 3 : 0) + (EdgesInWindow(kSaddleWindow, x, y) ? 0x30 : 0);
}

}  // namespace pruvel

using namespace pruvel;

// ---- rule-helper operations

int CQvDdmPruvel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* feeder, int* twoTray, int* oneTray) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kFeederWindow, kTwoTrayFeederWindow, kOneTrayFeederWindow};
  int* const arrays[] = {feeder, twoTray, oneTray};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmPruvel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                            int* feeder, int* twoTray, int* oneTray) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for the three windows.
  const CustomEdges edges = CustomPaperEdges(set);
  if (feeder && EdgesWithin(edges, kFeederWindow)) *feeder = 1;
  if (twoTray && EdgesWithin(edges, kTwoTrayFeederWindow)) *twoTray = 1;
  if (oneTray && EdgesWithin(edges, kOneTrayFeederWindow)) *oneTray = 1;
  return 0;
}

int CQvDdmPruvel::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlags(*this, kPrintableWindow, flags, 20);
  return 1;
}

int CQvDdmPruvel::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomPaperWithin(set, kDuplexWindow) ? 1 : 0;
}

int CQvDdmPruvel::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return StapleBits(*this, set, kStapleWindow);
}

int CQvDdmPruvel::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                   int* flags, int count, int perSize) {
  CTraceScope scope(u"", u"LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for both stackers; the second array follows the first.
  const PaperWindow windows[] = {kHighCapacityStackerWindow, kStackerWindow};
  int* const arrays[] = {flags, flags && perSize >= 2 ? flags + count : nullptr};
  UserPaperFlagsEach(*this, windows, arrays, count);
  return 1;
}

int CQvDdmPruvel::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                              int* highCapacity, int* stacker, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for both stackers.
  const CustomEdges edges = CustomPaperEdges(set);
  if (highCapacity && EdgesWithin(edges, kHighCapacityStackerWindow)) *highCapacity = 1;
  if (stacker && EdgesWithin(edges, kStackerWindow)) *stacker = 1;
  return 0;
}

int CQvDdmPruvel::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                         int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlags(*this, kFolioWindow, flags, count);
  return 1;
}

namespace {

// The sheet leaves upright at 1, 4 or 16 pages per sheet in portrait and at 2, 8 or 32 in landscape.
bool OneFourSixteen(LONG nup) { return nup == 1 || nup == 4 || nup == 16; }

}  // namespace

// User papers 1 to `count` within the duplex range.
int CQvDdmPruvel::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}

int CQvDdmPruvel::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int,
                                              int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool twoEightThirtyTwo = nup == 2 || nup == 8 || nup == 32;
  if (flag && (OneFourSixteen(nup) || twoEightThirtyTwo))
    *flag = (orientation == words::kPortrait) == OneFourSixteen(nup) ? 1 : 0;
  return 1;
}

// 0 while a cover or insert sheet that is switched on (or not given) comes from "Tray5", else 1.
int CQvDdmPruvel::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const int answer = kelvaro::CoversAwayFromTray5(set);
  return answer;
}

// Pages per sheet, the position, then the orientation.
int CQvDdmPruvel::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                  int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  kelvaro::TrayStapleEdgeFlag(set, flag);
  return 1;
}

int CQvDdmPruvel::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                 int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  kelvaro::TrayPunchEdgeFlag(set, flag);
  return 1;
}
