// CQvDdmDrisel_40's device-option converters.
#include <array>
#include <span>

#include "settingslib/models/drisel/drisel_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace drisel {
namespace {

using value_tests::Is;
bool AnyOf(const CAttrSet* set, DWORD id, std::span<const LONG> codes) {
  for (LONG c : codes)
    if (Is(set, id, c)) return true;
  return false;
}
template <size_t N>
bool Present(const CAttrSet* set, const DWORD (&targets)[N]) {
  if (!set) return false;
  for (DWORD id : targets)
    if (GetAttrType(set, id) == 0) return false;
  return true;
}
// Writes one value per target (kAnyValue keeps one).
template <size_t N>
void Apply(CAttrSet* set, const DWORD (&targets)[N], const std::array<Arg, N>& values) {
  CAttrSet local(false);
  if (GatherTargets(set, targets, local)) AssignAttributeValues(&local, values);
}

// Paper source, insert sheets and insert-sheet bin, cover type and cover bin.
constexpr DWORD kTrayTargets[] = {265, 481, 389, 332, 333};
// Each test reads what the tests before it wrote.
void RemoveTrays(CAttrSet* set, std::span<const LONG> removed) {
  if (AnyOf(set, 265, removed)) Apply(set, kTrayTargets, {Arg(words::kAutoTray), Arg(X), Arg(X), Arg(X), Arg(X)});
  if (AnyOf(set, 389, removed)) Apply(set, kTrayTargets, {Arg(X), Arg(0), Arg(words::kAutoTray), Arg(X), Arg(X)});
  if (AnyOf(set, 333, removed)) Apply(set, kTrayTargets, {Arg(X), Arg(X), Arg(X), Arg(0), Arg(words::kTray1)});
}

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 773, 331};
  if (Present(set, kTargets) && Is(set, 771, 0)) Apply(set, kTargets, {0, 0, 0});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  if (!Present(set, kTargets) || !Is(set, 773, 0)) return 1;
  if (Is(set, 266, 12) || Is(set, 266, 23)) Apply(set, kTargets, {Arg(1), Arg(0), Arg(X), Arg(X), Arg(X), Arg(X)});
  Apply(set, kTargets, {Arg(X), Arg(X), Arg(0), Arg(0), Arg(0), Arg(0)});
  return 1;
}

int DEVAC_TrayModule::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr LONG kWithoutModule[] = {2, 257, 261, 262};
  static constexpr LONG kWithTwoTrays[] = {261, 262};
  static constexpr LONG kWithLargeTrays[] = {2, 257};
  if (!Present(set, kTrayTargets)) return 1;
  if (Is(set, 805, 0))
    RemoveTrays(set, kWithoutModule);
  else if (Is(set, 805, 1))
    RemoveTrays(set, kWithTwoTrays);
  else if (Is(set, 805, 2))
    RemoveTrays(set, kWithLargeTrays);
  return 1;
}

int DEVAC_HCF::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr LONG kFeederTray[] = {words::kTray6};
  if (Present(set, kTrayTargets) && Is(set, 769, 0)) RemoveTrays(set, kFeederTray);
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  static constexpr LONG kWide[] = {k8KaiW, k16KaiW};
  static constexpr LONG kNarrow[] = {k8Kai, k16Kai};
  static constexpr LONG kMixedStaples[] = {kMixSize, kMixSize2};
  if (!Present(set, kTargets)) return 1;
  std::span<const LONG> away;
  if (Is(set, 806, 0))
    away = kWide;
  else if (Is(set, 806, 1))
    away = kNarrow;
  else
    return 1;
  if (AnyOf(set, 8, away)) {
    Apply(set, kTargets, {Arg(kA4), Arg(X), Arg(X), Arg(X)});
    if (Is(set, 262, kSame) && AnyOf(set, 320, kMixedStaples)) Apply(set, kTargets, {Arg(X), Arg(X), Arg(0), Arg(0)});
  }
  if (AnyOf(set, 262, away)) Apply(set, kTargets, {Arg(X), Arg(kSame), Arg(X), Arg(0)});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  if (Present(set, kTargets) && GetAttrStringLength(set, 1033) == 0 && (Is(set, 334, 1) || Is(set, 334, 2)))
    Apply(set, kTargets, {0});
  return 1;
}

}  // namespace drisel
