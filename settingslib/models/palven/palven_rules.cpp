// The pre-checks of CQvDdmPalven_15's rules and its device-option converters.
#include "settingslib/models/palven/palven_rules.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace palven {

namespace {

// Both attributes are integers and equal.
bool SameTray(const CAttrSet& set, DWORD a, DWORD b) {
  return GetAttrType(&set, a) == kAttrInt && GetAttrType(&set, b) == kAttrInt && GetAttrInt(&set, a) == GetAttrInt(&set, b);
}


using rule_hooks::RowHolds;

}  // namespace

int InsertSheetsFromOtherTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != words::kAutoTray && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A;
  return 1;
}

int CoverFromOtherTray(CMemberLists&, CAttrSet& set, int* result) {
  if (SameTray(set, 333, 389)) return 0;
  *result = A;
  return 1;
}

bool OverlayNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 340) == 0; }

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
// Writes one value per target (kAnyValue keeps one); a device option answers 1.
template <size_t N>
void Apply(CAttrSet* set, const DWORD (&targets)[N], const std::array<Arg, N>& values) {
  CAttrSet local(false);
  if (GatherTargets(set, targets, local)) AssignAttributeValues(&local, values);
}

constexpr DWORD kSizeTargets[] = {8, 262};
// The sizes printed only scaled to another output size; 277 has no word of this family.
constexpr LONG kScaledOnly[] = {kA1, kA2, 277, k11X15};
constexpr LONG k8K16KWide[] = {k8KaiW, k16KaiW};
constexpr LONG k8K16KNarrow[] = {k8Kai, k16Kai};
constexpr LONG kGroup1Only[] = {kHagaki, kChou3You, k8Kai, k16Kai, k8KaiW, k16KaiW};
constexpr LONG kGroups04Only[] = {k4X6};

// The paper size becomes "A4" and the output size `output` where each holds one of `codes`.
void ReplaceSizes(CAttrSet* set, std::span<const LONG> codes, Arg output) {
  if (AnyOf(set, 8, codes)) Apply(set, kSizeTargets, {Arg(kA4), Arg(X)});
  if (AnyOf(set, 262, codes)) Apply(set, kSizeTargets, {Arg(X), output});
}

}  // namespace

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, kSizeTargets)) return 1;
  std::span<const LONG> away;
  if (Is(set, 806, 0))
    away = k8K16KWide;
  else if (Is(set, 806, 1))
    away = k8K16KNarrow;
  else
    return 1;
  if (AnyOf(set, 8, away)) Apply(set, kSizeTargets, {Arg(kA4), Arg(X)});
  if (AnyOf(set, 262, away)) Apply(set, kSizeTargets, {Arg(X), AnyOf(set, 8, kScaledOnly) ? Arg(kA4) : Arg(kSame)});
  return 1;
}

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  if (!Present(set, kSizeTargets)) return 1;
  if (Is(set, 804, 2))
    ReplaceSizes(set, kGroups04Only, Arg(kSame));
  else if (Is(set, 804, 3) || Is(set, 804, 4))
    ReplaceSizes(set, kGroup1Only, Arg(kSame));
  const DWORD printed = Is(set, 262, kSame) ? 8 : 262;
  if (AnyOf(set, printed, kScaledOnly)) Apply(set, kSizeTargets, {Arg(X), Arg(kA4)});
  return 1;
}

int DEVAC_TrayModule::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 333, 389, 481};
  if (!Present(set, kTargets)) return 1;
  static constexpr LONG kWithoutModule[] = {words::kTray2, words::kTray3, words::kTray4};
  static constexpr LONG kWithOneTray[] = {words::kTray3, words::kTray4};
  std::span<const LONG> removed;
  if (Is(set, 805, 1))
    removed = kWithoutModule;
  else if (Is(set, 805, 2))
    removed = kWithOneTray;
  else
    return 1;
  // Each test reads what the tests before it wrote.
  if (AnyOf(set, 265, removed)) Apply(set, kTargets, {Arg(words::kAutoTray), Arg(X), Arg(X), Arg(X)});
  if (AnyOf(set, 333, removed)) Apply(set, kTargets, {Arg(X), Arg(words::kTray1), Arg(X), Arg(X)});
  if (AnyOf(set, 389, removed)) Apply(set, kTargets, {Arg(X), Arg(X), Arg(words::kAutoTray), Arg(0)});
  return 1;
}

}  // namespace palven
