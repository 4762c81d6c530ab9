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

using rule_hooks::RowHolds;

}  // namespace

int InsertSheetsFromOtherTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != words::kAutoTray && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A;
  return 1;
}

// The cover's tray, then the insert sheets' tray, each read once; when they are the same, the "Top" and then
// the "Blank" row, each holding the two trays read.
int CoverFromOtherTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG cover = GetAttrInt(&set, 333), tray = GetAttrInt(&set, 389);
  const bool shared = cover == tray && (RowHolds(set, {{332, 1}, {333, cover}, {481, 1}, {389, tray}}) ||
                                        RowHolds(set, {{332, 2}, {333, cover}, {481, 1}, {389, tray}}));
  *result = shared ? P : A;
  return 1;
}

bool OverlayNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 340) == 0; }

namespace {

// The converters gather their targets once, in order, and write to them; each condition is one AttrValueIn on
// the set as it is at that moment, so a value written by an earlier step is seen by a later one.
template <size_t N>
void Assign(CAttrSet& targets, const std::array<Arg, N>& values) {
  AssignAttributeValues(&targets, values);
}
bool In(const CAttrSet* set, DWORD id, std::span<const LONG> codes) { return AttrValueIn(set, id, codes); }
bool In(const CAttrSet* set, DWORD id, std::initializer_list<LONG> codes) {
  return AttrValueIn(set, id, std::span<const LONG>(codes.begin(), codes.size()));
}

constexpr DWORD kSizeTargets[] = {8, 262};
// The sizes printed only scaled to another output size; 277 has no word of this family.
constexpr LONG kScaledOnly[] = {kA1, kA2, 277, k11X15};
constexpr LONG k8K16KWide[] = {k8KaiW, k16KaiW};
constexpr LONG k8K16KNarrow[] = {k8Kai, k16Kai};
constexpr LONG kGroup1Only[] = {kHagaki, kChou3You, k8Kai, k16Kai, k8KaiW, k16KaiW};
constexpr LONG kGroups04Only[] = {k4X6};

// The paper size becomes "A4" and the output size "SameAsPaperSize" where each holds one of `codes`.
void ReplaceSizes(CAttrSet* set, CAttrSet& targets, std::span<const LONG> codes) {
  if (In(set, 8, codes)) Assign(targets, std::array<Arg, 2>{kA4, X});
  if (In(set, 262, codes)) Assign(targets, std::array<Arg, 2>{X, kSame});
}

}  // namespace

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  CAttrSet targets(false);
  if (!GatherTargets(set, kSizeTargets, targets)) return 1;
  std::span<const LONG> away;
  if (In(set, 806, {0}))
    away = k8K16KWide;
  else if (In(set, 806, {1}))
    away = k8K16KNarrow;
  else
    return 1;
  if (In(set, 8, away)) Assign(targets, std::array<Arg, 2>{kA4, X});
  if (In(set, 262, away)) Assign(targets, std::array<Arg, 2>{X, In(set, 8, kScaledOnly) ? Arg(kA4) : Arg(kSame)});
  return 1;
}

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  CAttrSet targets(false);
  if (!GatherTargets(set, kSizeTargets, targets)) return 1;
  if (In(set, 804, {2}))
    ReplaceSizes(set, targets, kGroups04Only);
  else if (In(set, 804, {3, 4}))
    ReplaceSizes(set, targets, kGroup1Only);
  const DWORD printed = In(set, 262, {kSame}) ? 8 : 262;
  if (In(set, printed, kScaledOnly)) Assign(targets, std::array<Arg, 2>{X, kA4});
  return 1;
}

int DEVAC_TrayModule::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 333, 389, 481};
  CAttrSet targets(false);
  if (!GatherTargets(set, kTargets, targets)) return 1;
  static constexpr LONG kWithoutModule[] = {words::kTray2, words::kTray3, words::kTray4};
  static constexpr LONG kWithOneTray[] = {words::kTray3, words::kTray4};
  std::span<const LONG> removed;
  if (In(set, 805, {1}))
    removed = kWithoutModule;
  else if (In(set, 805, {2}))
    removed = kWithOneTray;
  else
    return 1;
  if (In(set, 265, removed)) Assign(targets, std::array<Arg, 4>{words::kAutoTray, X, X, X});
  if (In(set, 333, removed)) Assign(targets, std::array<Arg, 4>{X, words::kTray1, X, X});
  if (In(set, 389, removed)) Assign(targets, std::array<Arg, 4>{X, X, words::kAutoTray, 0});
  return 1;
}

}  // namespace palven
