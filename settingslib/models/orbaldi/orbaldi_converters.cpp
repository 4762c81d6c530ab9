// The hand-written members of CQvDdmOrbaldiPL_uKRW: the staple and punch positions and the device-option
// corrections.
#include <optional>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi/orbaldi_print.h"
#include "settingslib/models/orbaldi/orbaldi_vocabulary.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi {

using finishing::ChoosePosition;
using finishing::PositionChoice;

namespace {

constexpr LONG kAny = kAnyValue;
constexpr LONG kPunchingFinishers[] = {3, 7, kListEnd};

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {326, 342, 7, 4097};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once, then the turn of the sheet (orientation, then pages per sheet), whether
  // there is no finisher and whether it is of kind 10 read, before any word; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation, kAny};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  const bool landscape = Is(set, 7, 2);
  const bool turned = finishing::TurnedPages(set, 295);
  const bool noFinisher = Is(set, 807, 0);
  const bool finisher10 = Is(set, 807, 10);
  if (!noFinisher) {
    if (lstrcmpiA(value, "TopLeft") == 0) return write(774, 0, kAny);
    if (const PositionChoice c = ChoosePosition(value, finishing::kStapleCorners, landscape, turned); c.matched)
      return write(c.code, 0, c.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAny);
    if (!finisher10) {
      if (const PositionChoice c = ChoosePosition(value, finishing::kStapleDoubles, landscape, turned); c.matched)
        return write(c.code, 0, c.orientation);
      if (lstrcmpiA(value, "MixSize2") == 0) return write(1799, 1, kAny);
    }
  }
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAny);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once, then the turn of the sheet (orientation, then pages per sheet) and the
  // finisher read, before any word; an absent punch unit counts as one. A word is written through the targets.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  const bool landscape = Is(set, 7, 2);
  const bool turned = finishing::TurnedPages(set, 295);
  const bool punching = AttrValueIn(set, 807, kPunchingFinishers) && !Is(set, 1058, 0);
  if (punching) {
    if (const PositionChoice c = ChoosePosition(value, finishing::kPunchPositions, landscape, turned); c.matched)
      return write(c.code, 0, c.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAny);
  }
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAny);
  return CAttrConverter::Convert(keywordId, value, set);
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  using namespace vocabulary;
  static constexpr DWORD kTargets[] = {kPaperSource, kFrontCoverTray, kBackCoverTray,      kInsertSheetTray,
                                       kOhpSheets,   kOhpSheetTray,   kSeparatorSheetTray, kPaperTypeForAps};
  // Each test in turn, with its own write: the target at `at` holding `from` becomes `to` (and the OHP
  // sheets are switched off with their tray).
  struct Step {
    size_t at;
    LONG from, to;
    bool sheetsOff = false;
  };
  static constexpr Step kSteps[] = {
      {0, tray::kTray6, tray::kAuto},      {1, tray::kTray6, tray::kTray1},
      {2, tray::kTray6, tray::kTray1},     {3, tray::kTray6, tray::kTray1},
      {5, tray::kTray6, tray::kAuto, true}, {6, tray::kTray6, tray::kOff},
      {7, paper_type::kThin, paper_type::kAnything},
  };
  value_tests::Targets t(set, kTargets, gate_, [set] { return Is(set, kHighCapacityTray, 0); });
  if (!t) return 1;
  for (const Step& step : kSteps) {
    if (!Is(set, kTargets[step.at], step.from)) continue;
    Arg values[std::size(kTargets)] = {kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny};
    values[step.at] = step.to;
    if (step.sheetsOff) values[4] = 0;
    t.Write(values);
  }
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 326, 344};
  static constexpr DWORD kBinTargets[] = {266, 444};
  // The finisher kind read once for its cases; its targets looked up, then each step that applies writes.
  const std::optional<LONG> kind = value_tests::IntIn(set, 807);
  if (kind == 0) {
    Targets t(set, kTargets);
    if (!t) return 1;
    if (IsAny(set, 266, {12, 23, 24})) t.Write({1, kAny, kAny, kAny});
    if (IsAny(set, 444, {14, 1})) t.Write({kAny, 0, kAny, kAny});
    t.Write({kAny, kAny, 0, 0});
  } else if (kind == 10) {
    Targets t(set, kTargets);
    if (!t) return 1;
    if (IsAny(set, 266, {23, 24})) t.Write({12, kAny, kAny, kAny});
    if (IsAny(set, 326, {771, 257, 1028, 514, 1799})) t.Write({kAny, kAny, 0, kAny});
    if (Is(set, 326, 1542) && ((Is(set, 7, words::kPortrait) && IsAny(set, 8, {8, 12, 3, 257, 282})) ||
                               (Is(set, 7, words::kLandscape) && IsAny(set, 8, {9, 13, 1, 258, 283}))))
      t.Write({kAny, kAny, 0, kAny});
    t.Write({kAny, 0, kAny, 0});
  } else if (kind == 7) {
    Targets t(set, kBinTargets);
    if (!t) return 1;
    if (Is(set, 266, 23)) t.Write({Is(set, 344, 0) ? Arg(24) : Arg(12), kAny});
    if (Is(set, 444, 14)) t.Write({kAny, 0});
  }
  return 1;
}

int DEVAC_AFinisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 388};
  static constexpr LONG kEnvelopesAndCards[] = {43, 82, 278, 279, 73, 30, 28, 20, 27, 37, kListEnd};
  static constexpr LONG kSuperThick3[] = {84, 85, kListEnd};
  if (!Is(set, 807, 10) || !Is(set, 444, 0)) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (AttrValueIn(set, 8, kEnvelopesAndCards) && AttrValueIn(set, 388, kSuperThick3)) t.Write({9, kAny, 8, 0});
  if (AttrValueIn(set, 262, kEnvelopesAndCards) && AttrValueIn(set, 388, kSuperThick3))
    t.Write({kAny, words::kSameAsPaperSize, kAny, 0});
  if (AttrValueIn(set, 388, kSuperThick3)) t.Write({kAny, kAny, kAny, 0});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  // The unit tested again for each case in turn.
  Targets t(set, kTargets);
  if (!t) return 1;
  if (Is(set, 1058, 2)) {
    if (Is(set, 445, 2)) t.Write({0, kAny});
  } else if (Is(set, 1058, 4)) {
    if (Is(set, 445, 1)) t.Write({0, kAny});
  } else if (Is(set, 1058, 3)) {
    t.Write({2, kAny});
  } else if (Is(set, 1058, 1)) {
    t.Write({0, kAny});
  } else {
    t.Write({0, 0});
  }
  return 1;
}

LONG COrbaldiOutputSelection::Bin(CAttrSet* set) {
  // Each step asks its own settings in turn, as the bins' tables did.
  LONG bin = 1;
  if (steps_.kind10 && AttrValueIn(set, 807, kTen))
    bin = 12;
  else if (AttrValueIn(set, 807, kSeven))
    bin = AttrValueIn(set, 326, kZero) && AttrValueIn(set, 344, kZero) &&
                  (!steps_.foldCounts || AttrValueIn(set, 4097, kZero))
              ? 24
              : 12;
  else if (AttrValueIn(set, 807, kThree)) {
    if (AttrValueIn(set, 794, kOne) && !AttrValueIn(set, 4112, kZero))
      bin = 21;
    else if (!AttrValueIn(set, 326, kZero))
      bin = 12;
    else
      bin = AttrValueIn(set, 344, kZero) ? 24 : 23;
  } else if (AttrValueIn(set, 798, kOne))
    bin = 26;
  return bin;
}

}  // namespace orbaldi
