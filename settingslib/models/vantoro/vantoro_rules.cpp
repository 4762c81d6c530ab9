// The rule decisions of CQvDdmVantoro that the rows alone cannot express, and its staple and punch facts.
#include "settingslib/models/vantoro/vantoro_rules.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro {

namespace {

using value_tests::OneOf;
using value_tests::Decide;
using rule_hooks::RowHolds;
using value_tests::Correct;
using value_tests::Is;

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // The paper size, then the output size that takes its place unless it is "SameAsPaperSize".
  LONG size = GetAttrInt(&set, 8);
  if (const LONG out = GetAttrInt(&set, 262); out != words::kSameAsPaperSize) size = out;
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (words::IsUserSize(size)) return Decide(result, A);
  if (OneOf(size, {43, 82, 278, 279})) return Decide(result, OneOf(type, {1, 7, 2, 8, 84, 85, 92, 93, 18}) ? A : P);
  if (OneOf(size, {73, 71, 30, 28})) return Decide(result, OneOf(type, {1, 7, 2, 8, 84, 85, 92, 93, 26}) ? A : P);
  if (OneOf(type, {54, 55, 98, 99})) return Decide(result, OneOf(size, {9, 1}) ? A : P);
  return Decide(result, A);
}

int FinisherWithBins(CMemberLists&, CAttrSet& set, int* result) {
  return OneOf(GetAttrInt(&set, 807), {3, 4}) ? 0 : Decide(result, A);
}

void SixthTrayOfKind5(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  if (!flags.empty()) flags[0] = GetAttrInt(&set, 810) == 5 ? 1 : 0;
}

int MailboxGroup(CMemberLists&, CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  return selection >= 3 && selection <= 12 ? selection - 2 : 0;
}

}  // namespace vantoro

namespace vantoro {

namespace {

bool IsMailbox(LONG selection) { return selection >= 3 && selection <= 12; }

}  // namespace

int MixSizePunchByOutput(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 344) != 1542) return 0;
  return Decide(result, IsMailbox(GetAttrInt(&set, 444)) ? P : A);
}

int ZFoldedUnalignedMixedPages(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 497) == 1 && GetAttrInt(&set, 8232) == 1 ? 0 : Decide(result, A);
}

int NoZFolding(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 497) == 1 ? 0 : Decide(result, A);
}

int ZFoldSheetStage(CMemberLists& owner, CAttrSet& set) {
  const bool upright = PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set);
  if (GetAttrInt(&set, 497) != 1) return 0;
  return upright ? 1 : 2;
}

// The source, then the tab printing: both read, then judged.
int TabPrintFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, OneOf(source, {7, 1, 3, 4, 283}) ? A : P);
}

// The source and its paper type; the source read again for each of its two tests, then the tab printing.
int TabPrintOnIndexPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  const LONG type = source == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (GetAttrInt(&set, 265) != words::kAutoTray && GetAttrInt(&set, 265) != words::kTray5) return Decide(result, A);
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, OneOf(type, {54, 55, 98, 99}) ? A : P);
}

int TabPrintWithoutCovers(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  for (DWORD cover : {404u, 405u, 406u})
    if (GetAttrInt(&set, cover) != 0) return Decide(result, P);
  return Decide(result, A);
}

int MixedSizesOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 498) == 0 ? Decide(result, A) : 0;
}

// The paper size, then the output size (which counts unless "SameAsPaperSize"), then the tab printing.
int TabPrintOnItsSizes(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = GetAttrInt(&set, 8);
  const LONG out = GetAttrInt(&set, 262);
  if (out != words::kSameAsPaperSize) size = out;
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, size == 9 || size == 1 || words::IsUserSize(size) ? A : P);
}

int Unfolded(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 4097) == 0 ? Decide(result, A) : 0;
}

void NotSaddleStitchedFlag(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  flags[kNotSaddleStitched] = GetAttrInt(&set, 4112) != 2 ? 1 : 0;
}

int FoldingFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  // The source first, then the folding; Z-folding only without folding.
  const LONG source = GetAttrInt(&set, 265);
  if (GetAttrInt(&set, 4097) == 0 && GetAttrInt(&set, 497) != 1) return Decide(result, A);
  return Decide(result, OneOf(source, {2, 257, 11}) ? P : A);
}

int FoldingToItsBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG bin = GetAttrInt(&set, 266);
  // The folding is read again for each test.
  if (OneOf(GetAttrInt(&set, 4097), {4, 5})) return Decide(result, bin == 21 ? A : P);
  if (OneOf(GetAttrInt(&set, 4097), {2, 3})) return Decide(result, bin == 20 ? A : P);
  if (GetAttrInt(&set, 497) == 1) return Decide(result, bin == 1 || bin == 12 ? A : P);
  return Decide(result, A);
}

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 481) == 0 ? Decide(result, A) : 0;
}

int MailboxPaperTypes(CMemberLists&, CAttrSet& set, int* result) {
  const bool mailbox = IsMailbox(GetAttrInt(&set, 444));
  const LONG source = GetAttrInt(&set, 265);
  const LONG type = source == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const bool refused = mailbox && (source == words::kAutoTray || source == words::kTray5) &&
                       !OneOf(type, {48, 0, 22, 11, 13, 14, 15, 16, 17, 56});
  return Decide(result, refused ? P : A);
}

int NoStaple(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 326) == 0 ? Decide(result, A) : 0;
}

int NoStapleOrNoBypassCover(CMemberLists& owner, CAttrSet& set, int* result) {
  if (FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>(owner, set, result)) return 1;
  return NoStaple(owner, set, result);
}

int OhpTrayNotThePaperSource(CMemberLists&, CAttrSet& set, int* result) {
  // Both trays are read, then the row of that tray is tried.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  const bool same = source != words::kAutoTray && source == tray;
  return Decide(result, same && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A);
}

int OhpSheetsNeedOhpType(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4102) != 3 && RowHolds(set, {{265, words::kAutoTray}, {481, 1}})) return Decide(result, P);
  if (GetAttrInt(&set, 388) != 3 && RowHolds(set, {{265, words::kTray5}, {481, 1}})) return Decide(result, P);
  return Decide(result, A);
}
}  // namespace vantoro

// ---- device options

namespace vantoro {

namespace {

constexpr LONG kAny = kAnyValue;

// The automatic-selection paper types that need the feeder of kind 5.
constexpr LONG kFeederKind5Types[] = {84, 85, 92, 93, 96, 97, 87, 98, 99, 59, 60, 6, 18, kListEnd};

}  // namespace

int DEVAC_POLISH::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {271};
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 799, 0) && Is(set, 271, 1288)) t.Write({264});
  return 1;
}

// The feeder kinds tested in turn, each with the tray codes it lacks; kinds 0 and 1 reset the paper type first.
int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4102, 4116};
  static constexpr LONG kWithout[] = {11, 283, kListEnd}, kKind1Lacks[] = {283, kListEnd},
                        kKind5Lacks[] = {11, kListEnd};
  static constexpr struct {
    LONG kind;
    std::span<const LONG> lacks;
    bool resetsType;
  } kKinds[] = {{0, kWithout, true}, {1, kKind1Lacks, true}, {5, kKind5Lacks, false}};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  for (const auto& k : kKinds) {
    if (!Is(set, 810, k.kind)) continue;
    const std::span<const LONG> lacks = k.lacks;
    if (k.resetsType && AttrValueIn(set, 4102, kFeederKind5Types))
      t.Write({kAny, kAny, kAny, kAny, kAny, kAny, 48, kAny});
    if (AttrValueIn(set, 265, lacks)) t.Write({7, kAny, kAny, kAny, kAny, kAny, kAny, kAny});
    if (AttrValueIn(set, 407, lacks)) t.Write({kAny, 1, kAny, kAny, kAny, kAny, kAny, kAny});
    if (AttrValueIn(set, 408, lacks)) t.Write({kAny, kAny, 1, kAny, kAny, kAny, kAny, kAny});
    if (AttrValueIn(set, 409, lacks)) t.Write({kAny, kAny, kAny, 1, kAny, kAny, kAny, kAny});
    if (AttrValueIn(set, 389, lacks)) t.Write({kAny, kAny, kAny, kAny, 0, 7, kAny, kAny});
    if (AttrValueIn(set, 4116, lacks)) t.Write({kAny, kAny, kAny, kAny, kAny, kAny, kAny, 0});
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116, 447};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Each step writes through the targets found: the places it names take their values, the others stay.
  auto put = [&](std::initializer_list<std::pair<size_t, Arg>> changes) {
    Arg values[std::size(kTargets)];
    std::fill(std::begin(values), std::end(values), Arg(kAny));
    for (const auto& [at, v] : changes) values[at] = v;
    t.Write(values);
  };
  constexpr size_t kUnit = 7, kHoles = 8;
  // Each step asks the finisher type for itself: no finisher, then type 3, then type 4.
  if (Is(set, 807, 0)) {
    put({{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {kUnit, 1}, {kHoles, 0}});
    if (Is(set, 770, 0)) put({{6, 0}});
  } else if (Is(set, 807, 3)) {
    const bool threeHoles = Is(set, 1058, 3);
    put({{kUnit, threeHoles ? 3 : 1}, {kHoles, threeHoles ? 2 : 0}});
  } else {
    if (Is(set, 807, 4)) {
      const LONG unit = GetAttrInt(set, 1058);
      if (unit == 3 || unit == 1) put({{kUnit, unit == 3 ? 3 : 2}, {kHoles, unit == 3 ? 2 : 0}});
    }
    return 1;
  }
  // Tray8 and the index tabs are the finisher of kind 4's: each tested in turn.
  for (size_t at : {9u, 10u, 11u})
    if (Is(set, kTargets[at], 264)) put({{at, 1}});
  if (Is(set, 4116, 264)) put({{12, 0}});
  if (Is(set, 447, 1)) put({{13, 0}});
  return 1;
}

// The tray options test the option first, then look their targets up; each step writes on its own.
int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 326, 4112, 4097};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets, [set] { return Is(set, 794, 0); });
  if (t && !Is(set, 4097, 0)) t.Write({1, kAny, 0, 0});
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets, [set] { return Is(set, 793, 0); });
  if (!t || !Is(set, 807, 4)) return 1;
  if (value_tests::IsAny(set, 4097, {2, 3})) t.Write({1, 0, kAny});
  t.Write({kAny, kAny, 0});
  return 1;
}

int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266, 972};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets, [set] { return Is(set, 772, 0); });
  if (!t) return 1;
  if (IsMailbox(GetAttrInt(set, 444))) t.Write({0, 1, kAny});
  if (Is(set, 972, 1)) t.Write({kAny, kAny, 0});
  return 1;
}

int DEVAC_MailBoxBinN::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  for (LONG n = 1; n <= 10; ++n)
    if (Is(set, 812 + n, 0) && Is(set, 444, n + 2)) {
      t.Write({0, 23});
      return 1;
    }
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  const LONG unit = GetAttrInt(set, 1058);
  // Unit 2 keeps two or four holes and writes only when three were set; 3 and 1 set their count; any other
  // unit switches punching off.
  if (unit == 2) {
    if (Is(set, 445, 2)) t.Write({0, kAny});
  } else if (unit == 3 || unit == 1) {
    t.Write({unit == 3 ? 2 : 0, kAny});
  } else {
    t.Write({0, 0});
  }
  return 1;
}

int DEVAC_FuserTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {388};
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 9485, 0) && Is(set, 388, 26)) t.Write({0});
  return 1;
}

}  // namespace vantoro

using namespace vantoro;

int CQvDdmVantoro::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchPositionFact);
}

int CQvDdmVantoro::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The pages per sheet and the orientation are read with the position; the position alone decides.
  [[maybe_unused]] const LONG pages = GetAttrInt(set, 295);
  const LONG position = GetAttrInt(set, 326);
  [[maybe_unused]] const LONG orientation = GetAttrInt(set, 7);
  if (flag) *flag = OneOf(position, {257, 260, 514, 515}) ? 0 : 1;
  return 1;
}

int CQvDdmVantoro::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // As the staple operation, with the punch position.
  [[maybe_unused]] const LONG pages = GetAttrInt(set, 295);
  const LONG position = GetAttrInt(set, 344);
  [[maybe_unused]] const LONG orientation = GetAttrInt(set, 7);
  if (flag) *flag = OneOf(position, {257, 514}) ? 0 : 1;
  return 1;
}
