// The device-option converters of CQvDdmQuintar.
#include "settingslib/models/quintar/quintar_device.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/models/quintar/quintar_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quintar {

namespace {

using value_tests::IsAny;
using value_tests::Targets;

// Each place whose target holds one of `values` becomes `to`, one write per place through the targets found.
void Move(Targets& t, CAttrSet* set, std::span<const DWORD> ids, std::initializer_list<size_t> places,
          std::span<const LONG> values, LONG to) {
  for (size_t at : places)
    if (IsAny(set, ids[at], values)) t.WriteAt({{at, to}});
}
void Move(Targets& t, CAttrSet* set, std::span<const DWORD> ids, std::initializer_list<size_t> places,
          std::initializer_list<LONG> values, LONG to) {
  Move(t, set, ids, places, std::span<const LONG>(values.begin(), values.size()), to);
}

// The bin that takes over from a special tray: the output tray without the stacker, else the main tray.
LONG BinWithoutTray(const CAttrSet* set) { return IsAny(set, 823, {0}) ? 23 : 28; }

}  // namespace

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 4102, 4116};
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, 810, {0, 2}) &&
      IsAny(set, 4102, {2, 3, 68, 58, 55, 24, 66, 67, 29, 111, 107, 109, 61, 63, 62, 64, 65}))
    t.WriteAt({{6, 48}});
  // The feeder's tray codes each type lacks.
  static constexpr LONG kNone[] = {274, 268, 273, 275, 276};
  static constexpr LONG kType2[] = {273, 275, 276};
  static constexpr LONG kType3[] = {274, 268, 275, 276};
  static constexpr LONG kType4[] = {274, 268, 273};
  // The feeder type chooses the codes, read once.
  const std::optional<LONG> feeder = value_tests::IntIn(set, 810);
  std::span<const LONG> lacking;
  if (feeder == 0)
    lacking = kNone;
  else if (feeder == 2)
    lacking = kType2;
  else if (feeder == 3)
    lacking = kType3;
  else if (feeder == 4)
    lacking = kType4;
  else
    return 1;
  Move(t, set, kTargets, {0}, lacking, 7);
  if (IsAny(set, 389, lacking)) t.WriteAt({{2, 7}, {1, 0}});
  Move(t, set, kTargets, {3, 4, 5}, lacking, 1);
  Move(t, set, kTargets, {7}, lacking, 0);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // With a finisher (not 0) or without one (0), the finisher read once; an absent one is neither.
  const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
  if (finisher && *finisher != 0) {
    static constexpr DWORD kBins[] = {266, 444};
    if (*finisher != 4 || !IsAny(set, 823, {0})) return 1;
    Targets t(set, kBins);
    if (!t) return 1;
    // Both bins in one write: each takes its value or stays.
    const bool bin = IsAny(set, 266, {28, 27});
    const bool selection = IsAny(set, 444, {14, 18});
    if (bin || selection) t.Write({bin ? Arg(23) : Arg(kAnyValue), selection ? Arg(0) : Arg(kAnyValue)});
    return 1;
  }
  static constexpr DWORD kTargets[] = {266, 444, 407, 408, 409, 4116, 447, 326, 344, 4112, 4097, 331};
  if (finisher != 0) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  Move(t, set, kTargets, {0}, {12, 23}, 28);
  Move(t, set, kTargets, {1}, {14, 1}, 0);
  Move(t, set, kTargets, {2, 3, 4}, {264}, 1);
  Move(t, set, kTargets, {5}, {264}, 0);
  Move(t, set, kTargets, {6}, {1}, 0);
  t.WriteAt({{7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}});
  return 1;
}

int DEVAC_HCS::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444};
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, 823, {0})) {
    Move(t, set, kTargets, {0}, {28, 27}, 23);
    Move(t, set, kTargets, {1}, {14, 18}, 0);
  } else if (IsAny(set, 807, {0}) && IsAny(set, 823, {1})) {
    Move(t, set, kTargets, {0}, {12, 23}, 28);
    Move(t, set, kTargets, {1}, {14, 1}, 0);
  }
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  Targets t(set, kTargets);
  if (!t) return 1;
  // The punch unit read once for its choice.
  const std::optional<LONG> unit = value_tests::IntIn(set, 1058);
  if (unit == 2)
    Move(t, set, kTargets, {0}, {2}, 0);
  else if (unit == 3)
    t.WriteAt({{0, 2}});
  else
    t.WriteAt({{0, 0}, {1, 0}});
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4112, 4097};
  if (!IsAny(set, 794, {0})) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, 4097, {4, 5})) t.WriteAt({{2, 0}, {1, 0}});
  // The stacker is asked only for the booklet tray's bin.
  if (IsAny(set, 266, {21})) t.WriteAt({{0, BinWithoutTray(set)}});
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  if (!IsAny(set, 793, {0})) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, 4097, {1, 2, 3})) t.WriteAt({{1, 0}, {2, 0}});
  if (IsAny(set, 266, {20})) t.WriteAt({{0, BinWithoutTray(set)}});
  return 1;
}

int DEVAC_TRIMMER_SQUAREFOLD::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {974, 4125, 975, 4126};
  Targets t(set, kTargets);
  if (!t || !IsAny(set, 828, {0})) return 1;
  t.Write({0, kTrimmingDefault, 0, 2});
  CDrvQvBase* object = OwnerObject(owner_);
  SHORT amount = 0;
  SHORT size = static_cast<SHORT>(GetAttrInt(set, 4125));
  if (object && object->CheckTrimmingSizeForRule(200, 20, 80, &amount, &size) == 1) return 1;
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace quintar
