// The hooks of CQvDdmTeskarIII's rules, its staple, punch and portrait operations and its device-option
// converters.
#include "settingslib/models/teskar3/teskar3_rules.h"

#include <algorithm>
#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace teskar3 {

namespace {

bool In(LONG v, std::initializer_list<LONG> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

using value_tests::GateAt;
using value_tests::Targets;

// TakeBackTray addresses these by index: 0 is the paper source, 1 to 3 the cover and insert-sheet
// bins, 4 and 5 the OHP insert sheets and their bin, 6 the separator sheets. Reordering the list
// would send its writes to the wrong settings.
constexpr DWORD kTrayTargets[] = {265, 407, 408, 409, 481, 389, 4116};

// Takes tray `tray` back from the paper source, the cover and insert-sheet trays, the OHP insert-sheet tray
// (with the insert sheets) and the separator sheets: each that holds it, in the targets' order, tested after
// the writes before it and written on its own through the gathered targets.
void TakeBackTray(CAttrSet* set, Targets& targets, LONG tray) {
  auto holds = [&](DWORD id) { return GetAttrInt(set, id) == tray; };
  if (holds(265)) targets.WriteAt({{0, words::kAutoTray}});
  for (size_t at : {1u, 2u, 3u})
    if (holds(kTrayTargets[at])) targets.WriteAt({{at, 1}});
  // 481 is switched off together with the bin change, so no OHP insert sheets stay requested from
  // a tray that is gone.
  if (holds(389)) targets.WriteAt({{4, 0}, {5, words::kAutoTray}});
  if (holds(4116)) targets.WriteAt({{6, 0}});
}

}  // namespace

int StaplesByFinisherKindPerStep(CMemberLists& owner, CAttrSet& set, int* result) {
  return dumarel::pl::StaplesByFinisherKind(owner, set, result, dumarel::pl::SaddleRow::FirstAllowedKindPerStep);
}

// As a rule hook, returning 1 ends the rule with the result set here, and 0 lets the rows decide.
// Type 7 thus gets A at once, and only type 10 reaches kMixStapleRows.
int NotFinisher10(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 807) == 10) return 0;
  *result = A;
  return 1;
}

// The test runs the other way from NotFinisher10: here having the option ends the rule with A, and
// only a machine without the big tray goes on to the rows.
int BigTrayInstalled(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 810) != 1) return 0;
  *result = A;
  return 1;
}

// The keyword and its value are ignored; the finisher type is read from the set, so 807 must be
// stored before this runs. Type 3 matches no branch and changes nothing.
int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  const LONG finisher = GetAttrInt(set, 807);
  if (finisher == 0 || finisher == 10) {
    Targets targets(set, kTargets);
    if (!targets) return 1;
    const LONG bin = GetAttrInt(set, 266);
    if (finisher == 0) {
      if (In(bin, {12, 23, 24})) targets.Write({1, X, X, X, X, X});
      if (In(GetAttrInt(set, 444), {14, 1})) targets.Write({X, 0, X, X, X, X});
      targets.Write({X, X, 0, 0, 0, 0});
      return 1;
    }
    if (In(bin, {23, 24})) targets.Write({12, X, X, X, X, X});
    // The mixed-size staple across the sheet: the orientation only for that staple, the size only for an
    // orientation that has sizes.
    const LONG staple = GetAttrInt(set, 320);
    bool clear = In(staple, {1, 3, 5, 7, 10});
    if (!clear && staple == 9) {
      const LONG orientation = GetAttrInt(set, 7);
      // The ten sizes are those of kMixStapleRows. Staple 9 with orientation 1 is cleared on size
      // 8 but kept on size 9; with orientation 2 it is the reverse.
      if (orientation == 1) clear = In(GetAttrInt(set, 8), {8, 12, 3, 257, 282});
      else if (orientation == 2) clear = In(GetAttrInt(set, 8), {9, 13, 1, 258, 283});
    }
    if (clear) targets.Write({X, X, 0, 0, X, X});
    targets.Write({X, 0, X, X, 0, 0});
  } else if (finisher == 7) {
    static constexpr DWORD kBinTargets[] = {266, 444};
    Targets targets(set, kBinTargets);
    if (!targets) return 1;
    // The punch position in 341 picks the new bin: bin 23 becomes 24 with no punch, and 12 with
    // one.
    if (GetAttrInt(set, 266) == 23) targets.Write({GetAttrInt(set, 341) == 0 ? 24 : 12, X});
    if (GetAttrInt(set, 444) == 14) targets.Write({X, 0});
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  Targets targets(set, kTargets, GateAt::BeforeTheTargets, [&] { return AttrValueIn(set, 794, words::kZero); });
  if (!targets) return 1;
  if (GetAttrInt(set, 320) == 11) targets.Write({24, 0, 0, 0, 0});
  // This reads 4097 after the write above, which may already have cleared it. With staple 11 and
  // fold 5 the first write does everything; with staple 0 and fold 5 only this one runs, and it
  // leaves 320 and 326 alone.
  if (GetAttrInt(set, 4097) != 0) targets.Write({24, X, X, 0, 0});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 341, 344};
  Targets targets(set, kTargets);
  if (!targets) return 1;
  // The hole count is asked only by the punch settings that keep some counts.
  const LONG setting = GetAttrInt(set, 1058);
  // Setting 1 keeps the codes 0 and 1, setting 2 keeps 0 and 2. A code that doesn't fit falls back
  // to 0, two holes, and the punch position stays.
  if (setting == 1) {
    if (GetAttrInt(set, 445) == 2) targets.Write({0, X, X});
  } else if (setting == 2) {
    if (GetAttrInt(set, 445) == 1) targets.Write({0, X, X});
  } else {
    targets.Write({0, 0, 0});
  }
  return 1;
}

int DEVAC_LargeTray::Convert(LONG, const char*, CAttrSet* set) {
  Targets targets(set, kTrayTargets, GateAt::BeforeTheTargets, [&] { return AttrValueIn(set, 810, words::kZero); });
  if (targets) TakeBackTray(set, targets, words::kTray6);
  return 1;
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) {
  Targets targets(set, kTrayTargets, GateAt::AfterTheTargets, [&] { return AttrValueIn(set, 805, words::kZero); });
  if (targets) TakeBackTray(set, targets, words::kTray4);
  return 1;
}

}  // namespace teskar3

using namespace teskar3;

int CQvDdmTeskarIII::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchClassFact);
}

int CQvDdmTeskarIII::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  // The B and C tables differ only in size 259, which gives class 1 here and class 3 in C.
  return EvaluateFact(std::move(scratch), set, kStapleClassFactB);
}

int CQvDdmTeskarIII::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleClassFactC);
}

int CQvDdmTeskarIII::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int* portrait, int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  // The scratch rule is not used, but ownership was passed in, so it is held here and freed on
  // return.
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool upright = pages == 1 || pages == 4 || pages == 16, turned = pages == 2 || pages == 8 || pages == 32;
  // Two pages in portrait give 0 and in landscape 1; four pages in portrait give 1. For other
  // counts, such as 6, the output is left untouched while 1 is still returned, so the caller must
  // set it beforehand.
  if (portrait && (upright || turned)) *portrait = (orientation == words::kPortrait) == upright ? 1 : 0;
  return 1;
}
