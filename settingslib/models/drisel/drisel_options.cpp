// CQvDdmDrisel_40's device-option converters.
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "settingslib/models/drisel/drisel_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace drisel {
namespace {

// The converters gather their targets once, in order, and write to them; each condition is one AttrValueIn on
// the set as it is at that moment, so a value written by an earlier step is seen by a later one.
bool In(const CAttrSet* set, DWORD id, std::span<const LONG> codes) { return AttrValueIn(set, id, codes); }
bool In(const CAttrSet* set, DWORD id, std::initializer_list<LONG> codes) {
  return AttrValueIn(set, id, std::span<const LONG>(codes.begin(), codes.size()));
}
template <size_t N>
void Assign(CAttrSet& targets, const std::array<Arg, N>& values) {
  AssignAttributeValues(&targets, values);
}

// Paper source, insert sheets and insert-sheet bin, cover type and cover bin.
constexpr DWORD kTrayTargets[] = {265, 481, 389, 332, 333};
void RemoveTrays(CAttrSet* set, CAttrSet& targets, std::span<const LONG> removed) {
  if (In(set, 265, removed)) Assign(targets, std::array<Arg, 5>{words::kAutoTray, X, X, X, X});
  if (In(set, 389, removed)) Assign(targets, std::array<Arg, 5>{X, 0, words::kAutoTray, X, X});
  if (In(set, 333, removed)) Assign(targets, std::array<Arg, 5>{X, X, X, 0, words::kTray1});
}

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 773, 331};
  CAttrSet targets(false);
  if (GatherTargets(set, kTargets, targets) && In(set, 771, {0})) Assign(targets, std::array<Arg, 3>{0, 0, 0});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  CAttrSet targets(false);
  if (!GatherTargets(set, kTargets, targets) || !In(set, 773, {0})) return 1;
  if (In(set, 266, {12})) Assign(targets, std::array<Arg, 6>{1, 0, X, X, X, X});
  if (In(set, 266, {23})) Assign(targets, std::array<Arg, 6>{1, 0, X, X, X, X});
  Assign(targets, std::array<Arg, 6>{X, X, 0, 0, 0, 0});
  return 1;
}

int DEVAC_TrayModule::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr LONG kWithoutModule[] = {2, 257, 261, 262};
  static constexpr LONG kWithTwoTrays[] = {261, 262};
  static constexpr LONG kWithLargeTrays[] = {2, 257};
  CAttrSet targets(false);
  if (!GatherTargets(set, kTrayTargets, targets)) return 1;
  // The trays the module does not provide, by the module read once.
  const std::optional<LONG> module = value_tests::IntIn(set, 805);
  if (module == 0)
    RemoveTrays(set, targets, kWithoutModule);
  else if (module == 1)
    RemoveTrays(set, targets, kWithTwoTrays);
  else if (module == 2)
    RemoveTrays(set, targets, kWithLargeTrays);
  return 1;
}

int DEVAC_HCF::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr LONG kFeederTray[] = {words::kTray6};
  CAttrSet targets(false);
  if (GatherTargets(set, kTrayTargets, targets) && In(set, 769, {0})) RemoveTrays(set, targets, kFeederTray);
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  static constexpr LONG kWide[] = {k8KaiW, k16KaiW};
  static constexpr LONG kNarrow[] = {k8Kai, k16Kai};
  static constexpr LONG kMixedStaples[] = {kMixSize, kMixSize2};
  CAttrSet targets(false);
  if (!GatherTargets(set, kTargets, targets)) return 1;
  std::span<const LONG> away;
  // The pair by the size type, read once.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  if (kind == 0)
    away = kWide;
  else if (kind == 1)
    away = kNarrow;
  else
    return 1;
  if (In(set, 8, away)) {
    Assign(targets, std::array<Arg, 4>{kA4, X, X, X});
    if (In(set, 262, {kSame}) && In(set, 320, kMixedStaples)) Assign(targets, std::array<Arg, 4>{X, X, 0, 0});
  }
  if (In(set, 262, away)) Assign(targets, std::array<Arg, 4>{X, kSame, X, In(set, 320, {0}) ? Arg(X) : Arg(0)});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  CAttrSet targets(false);
  if (GatherTargets(set, kTargets, targets) && GetAttrStringLength(set, 1033) == 0 && In(set, 334, {1, 2}))
    Assign(targets, std::array<Arg, 1>{0});
  return 1;
}

}  // namespace drisel
