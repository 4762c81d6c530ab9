// The rule decisions of CQvDdmSorquin4 that the rows alone cannot express, its staple, punch and tray facts,
// and its device-option converters.
#include "settingslib/models/sorquin/sorquin4_rules.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace sorquin4 {

namespace {

bool OneOf(LONG v, std::initializer_list<LONG> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// The verdict travels only through result; the returned 1 is the same for A and P.
int Decide(int* result, int value) {
  *result = value;
  return 1;
}

// The paper type of the sheet's source: the bypass tray's, else automatic selection's.
LONG SourcePaperType(const CAttrSet& set) {
  return GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
}

}  // namespace

int TabPrintFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, OneOf(source, {7, 1, 3, 4, 11, 274, 268}) ? A : P);
}

int FoldingFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  if (GetAttrInt(&set, 4097) == 0 && GetAttrInt(&set, 497) != 1) return Decide(result, A);
  // These are the refused sources, so an unlisted code passes; TabPrintFromItsTrays lists the
  // permitted ones and refuses an unlisted code.
  return Decide(result, OneOf(source, {2, 257, 11, 274, 268}) ? P : A);
}

// The first fold test that holds decides, so 497 counts only when 4097 is none of 2 to 5. With
// 4097 = 2, 497 = 1 and bin 23 the answer is P, since that fold accepts bin 20 alone.
int FoldingToItsBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG bin = GetAttrInt(&set, 266);
  const LONG fold = GetAttrInt(&set, 4097);
  if (fold == 4 || fold == 5) return Decide(result, bin == 21 ? A : P);
  if (fold == 2 || fold == 3) return Decide(result, bin == 20 ? A : P);
  if (GetAttrInt(&set, 497) == 1) return Decide(result, bin == 23 || bin == 12 ? A : P);
  return Decide(result, A);
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = GetAttrInt(&set, 8);
  const LONG out = GetAttrInt(&set, 262);
  // An output size replaces the paper size in the tests below: size 8 with output 9 and type 54 is
  // judged as 9 and allowed.
  if (out != kSameAsPaperSize) size = out;
  const LONG type = SourcePaperType(set);
  if (words::IsUserSize(size)) return Decide(result, A);
  if (OneOf(size, {43, 82, 278, 279, 420, 419})) return Decide(result, OneOf(type, {1, 2}) ? A : P);
  if (OneOf(type, {54, 55}) && !OneOf(size, {9, 1})) return Decide(result, P);
  return Decide(result, A);
}

int TabPrintOnIndexPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = SourcePaperType(set);
  const LONG source = GetAttrInt(&set, 265);
  // A fixed tray passes whatever the type: with 4120 = 1 and type 1, source 1 gives A but the
  // bypass gives P.
  const bool refused = (source == words::kAutoTray || source == words::kTray5) && GetAttrInt(&set, 4120) != 0 &&
                       !OneOf(type, {54, 55});
  return Decide(result, refused ? P : A);
}

}  // namespace sorquin4

// ---- device options

namespace sorquin4 {

namespace {

constexpr LONG kAny = kAnyValue;

bool Is(const CAttrSet* set, DWORD id, LONG value) {
  const LONG values[] = {value, kListEnd};
  return AttrValueIn(set, id, values);
}

}  // namespace

// The keyword and value arguments go unused here and in the converters below; each decides from
// what the set holds when it runs.
int DEVAC_HddToOffset::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {331};
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 770, 0) && Is(set, 807, 0)) t.WriteAt({{0, 0}});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // WriteAt addresses these by position: 3 is 344, 6 is 331, 7 is 1058, 8 is 445. Inserting an id
  // means renumbering those writes and kResets.
  static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116, 447};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // The finisher and then the punch unit, each read once for the cases it selects.
  const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
  if (finisher == 0 || finisher == 3) {
    if (finisher == 0) {
      t.WriteAt({{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {8, 0}});
      // Offset catch is kept when the offset tray can still provide it.
      if (Is(set, 770, 0)) t.WriteAt({{6, 0}});
    } else {
      // Units 3 and 4 stay and others become 1, in line with kFinisherPunchRows; kAny leaves 344
      // as it is. Unit 2 with 445 = 1 ends as unit 1 with 445 and 344 both 0.
      LONG punch = kAny, unit = 1, holes = 0;
      const std::optional<LONG> fitted = value_tests::IntIn(set, 1058);
      if (fitted == 3) {
        unit = 3, holes = 2;
      } else if (fitted == 2 && Is(set, 445, 1)) {
        punch = 0;
      } else if (fitted == 4) {
        unit = 4, holes = Is(set, 445, 2) ? 2 : 0;
      }
      t.WriteAt({{3, punch}, {7, unit}, {8, holes}});
    }
    // Tray8 and the index tabs are the finisher of kind 4's.
    static constexpr struct {
      size_t at;
      DWORD id;
      LONG from, to;
    } kResets[] = {{9, 407, 264, 1}, {10, 408, 264, 1}, {11, 409, 264, 1}, {12, 4116, 264, 0}, {13, 447, 1, 0}};
    // Only the value in from is replaced: 407 holding 264 becomes 1, another value stays.
    for (const auto& r : kResets)
      if (Is(set, r.id, r.from)) t.WriteAt({{r.at, r.to}});
    return 1;
  }
  // A missing finisher value also ends here, as an empty optional equals no number.
  if (finisher != 4) return 1;
  // Unit 3 stays and others become 2. Unit 4 with 445 = 2 also clears 344, while with 445 = 0 it
  // leaves 344 alone.
  LONG punch = kAny, unit = 2, holes = 0;
  const std::optional<LONG> fitted = value_tests::IntIn(set, 1058);
  if (fitted == 3) {
    unit = 3, holes = 2;
  } else if (fitted == 4 && Is(set, 445, 2)) {
    punch = 0;
  } else if (fitted == 2 && Is(set, 445, 1)) {
    holes = 1;
  }
  t.WriteAt({{3, punch}, {7, unit}, {8, holes}});
  return 1;
}

// The tray options ask their option first and look their targets up only without the tray; each step writes
// on its own.
int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 326, 4112, 4097};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets, [set] { return Is(set, 794, 0); });
  // Write takes one value per target in list order: 266 becomes 23, 326 stays, 4112 and 4097
  // become 0.
  if (t && GetAttrInt(set, 4097) != 0) t.Write({23, kAny, 0, 0});
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  value_tests::Targets t(set, kTargets, value_tests::GateAt::BeforeTheTargets, [set] { return Is(set, 793, 0); });
  if (!t) return 1;
  // Values 4 and 5 stay, since FoldingToItsBin sends them to bin 21. The second write clears 497
  // in either case and leaves the bin alone.
  if (value_tests::IsAny(set, 4097, {2, 3})) t.Write({23, 0, kAny});
  t.Write({kAny, kAny, 0});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Unlike in DEVAC_Finisher, punch is written to 445 and holes to 344. Unit 1 writes only 445 =
  // 0; a missing unit or one such as 0 clears both.
  LONG punch = 0, holes = kAny;
  const std::optional<LONG> unit = value_tests::IntIn(set, 1058);
  if (unit == 2)
    punch = Is(set, 445, 2) ? 0 : kAny;
  else if (unit == 4)
    punch = Is(set, 445, 1) ? 0 : kAny;
  else if (unit == 3)
    punch = 2;
  else if (unit != 1)
    holes = 0;
  // Units 2 and 4 keep a number of holes they offer: nothing to write.
  if (punch != kAny || holes != kAny) t.WriteAt({{0, punch}, {1, holes}});
  return 1;
}

}  // namespace sorquin4

using namespace sorquin4;

// The answer comes from the rows of kStaplePositionFact, so the sizes are kept in kStapleSizes.
int CQvDdmSorquin4::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmSorquin4::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchPositionFact);
}

int CQvDdmSorquin4::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                    int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Staple codes 257 and 514 give 0, others 1. The tray is not read here; the rules' rows name it.
  if (flag) *flag = OneOf(GetAttrInt(set, 326), {257, 514}) ? 0 : 1;
  return 1;
}
