// The device-option converters of CQvDdmRenvolt.
#include "settingslib/models/renvolt/renvolt_options.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/words.h"

namespace renvolt {

namespace {

using value_tests::IsAny;

using value_tests::Targets;

constexpr Arg kKeep(kAnyValue);

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  if (!IsAny(set, 771, {0})) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, 331, {2}) && IsAny(set, 18, {1})) t.Write({0, 0});
  t.Write({0, kKeep});
  return 1;
}

int DEVAC_EXIT2TRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  Targets t(set, kTargets, gate_, [set] { return IsAny(set, 798, {0}); });
  if (t && IsAny(set, 266, {26, 25})) t.Write({0, 1});
  return 1;
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  Targets t(set, kTargets);
  if (t && IsAny(set, 780, {0}) && IsAny(set, 266, {15})) t.Write({0, 1});
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  Targets t(set, kTargets, gate_, [set] { return IsAny(set, 794, {0}); });
  if (!t) return 1;
  if (IsAny(set, 320, {11})) t.Write({24, 0, 0, 0, 0});
  if (!IsAny(set, 4097, {0})) t.Write({24, kKeep, kKeep, 0, 0});
  return 1;
}

int CFinisherConverter::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  static constexpr DWORD kBinTargets[] = {266, 444};
  // The finisher kind read once for its cases.
  const std::optional<LONG> kind = value_tests::IntIn(set, 807);
  if (kind == 0) {
    Targets t(set, kTargets);
    if (!t) return 1;
    if (AttrValueIn(set, 266, policy_.binsWithout)) t.Write({1, kKeep, kKeep, kKeep, kKeep, kKeep});
    if (AttrValueIn(set, 444, policy_.selectionsWithout)) t.Write({kKeep, 0, kKeep, kKeep, kKeep, kKeep});
    t.Write({kKeep, kKeep, 0, 0, 0, 0});
  } else if (kind == 10) {
    Targets t(set, kTargets);
    if (!t) return 1;
    if (AttrValueIn(set, 266, policy_.binsOn10)) t.Write({12, kKeep, kKeep, kKeep, kKeep, kKeep});
    if (IsAny(set, 320, {1, 3, 5, 7, 10})) t.Write({kKeep, kKeep, 0, 0, kKeep, kKeep});
    // A mixed-size staple where the paper's size and orientation put it across the edge.
    const auto across = [set] {
      return (IsAny(set, 7, {1}) && IsAny(set, 8, {8, 12, 3, 257, 282})) ||
             (IsAny(set, 7, {2}) && IsAny(set, 8, {9, 13, 1, 258, 283}));
    };
    if (IsAny(set, 320, {9}) && across()) t.Write({kKeep, kKeep, 0, 0, kKeep, kKeep});
    t.Write({kKeep, 0, kKeep, kKeep, 0, 0});
  } else if (policy_.tray7 && kind == 7) {
    Targets t(set, kBinTargets);
    if (!t) return 1;
    if (IsAny(set, 266, {23})) t.Write({IsAny(set, 341, {0}) ? Arg(24) : Arg(12), kKeep});
    if (IsAny(set, 444, {14})) t.Write({kKeep, 0});
  }
  return 1;
}

int CPunchUnitConverter::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 341, 344};
  Targets t(set, kTargets);
  if (!t) return 1;
  const std::optional<LONG> once = unitOnce_ ? value_tests::IntIn(set, 1058) : std::nullopt;
  const auto unitIs = [&](LONG unit) { return unitOnce_ ? once == unit : IsAny(set, 1058, {unit}); };
  if (unitIs(2)) {
    if (IsAny(set, 445, {2})) t.Write({0, kKeep, kKeep});
  } else if (unitIs(4)) {
    if (IsAny(set, 445, {1})) t.Write({0, kKeep, kKeep});
  } else if (unitIs(3)) {
    t.Write({2, kKeep, kKeep});
  } else if (unitIs(1)) {
    t.Write({0, kKeep, kKeep});
  } else {
    t.Write({0, 0, 0});
  }
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 437, 320, 326, 341, 344};
  // The wide codes are unavailable with 806 = 0, the narrow ones with 806 = 1.
  static constexpr LONG kWide[] = {282, 283, kListEnd};
  static constexpr LONG kNarrow[] = {257, 258, kListEnd};
  Targets t(set, kTargets);
  if (!t) return 1;
  const std::optional<LONG> variant = value_tests::IntIn(set, 806);  // read once for its case
  const std::span<const LONG> unavailable = variant == 0   ? std::span<const LONG>(kWide)
                                            : variant == 1 ? std::span<const LONG>(kNarrow)
                                                           : std::span<const LONG>();
  if (unavailable.empty()) return 1;
  if (AttrValueIn(set, 8, unavailable)) {
    t.Write({9, kKeep, 8, kKeep, kKeep, kKeep, kKeep, kKeep});
    if (IsAny(set, 262, {words::kSameAsPaperSize}) && (IsAny(set, 320, {10, 9}) || IsAny(set, 341, {5})))
      t.Write({kKeep, kKeep, kKeep, 0, 0, 0, 0, 0});
  }
  if (AttrValueIn(set, 262, unavailable)) {
    t.Write({kKeep, words::kSameAsPaperSize, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep});
    if (!(IsAny(set, 320, {0}) && IsAny(set, 341, {0}))) t.Write({kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0});
  }
  return 1;
}

}  // namespace renvolt
