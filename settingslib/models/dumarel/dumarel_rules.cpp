// The hooks of CQvDdmDumarel_a's device-option rules and its device-option converters.
#include "settingslib/models/dumarel/dumarel_rules.h"

#include <algorithm>
#include <array>

#include "settingslib/rules/converter_kit.h"

namespace dumarel {

int NotOn9xFamily(CMemberLists& owner, CAttrSet&, int* result) {
  if (Is9xFamilyOwner(owner)) return 0;
  *result = A;
  return 1;
}

int ReportAddressGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1051) == 0) return 0;
  *result = A;
  return 1;
}

int JobOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  *result = A;
  if (GetAttrStringLength(&set, 1025) == 0 && GetAttrInt(&set, 1068) == 0 && GetAttrInt(&set, 1031) == 7)
    *result = P;
  else if (GetAttrStringLength(&set, 1054) == 0 && GetAttrInt(&set, 1069) == 0 && GetAttrInt(&set, 1082) == 7)
    *result = P;
  return 1;
}

namespace {

// The integer attribute holds `value` (present as an integer).
bool Is(const CAttrSet* set, DWORD id, LONG value) {
  const LONG values[] = {value, kListEnd};
  return AttrValueIn(set, id, values);
}
bool In(LONG v, std::initializer_list<LONG> values) { return std::find(values.begin(), values.end(), v) != values.end(); }

// Writes one value per target when every target is present (kAnyValue keeps one); a device option answers 1.
template <size_t N>
int Apply(CAttrSet* set, const DWORD (&targets)[N], const std::array<Arg, N>& values) {
  CAttrSet local(false);
  if (set && GatherTargets(set, targets, local)) AssignAttributeValues(&local, values);
  return 1;
}
template <size_t N>
bool Present(const CAttrSet* set, const DWORD (&targets)[N]) {
  if (!set) return false;
  for (DWORD id : targets)
    if (GetAttrType(set, id) == 0) return false;
  return true;
}

// "Tray4" or "Tray6" without its option: the paper source and the interleaf tray to "Auto", the cover and
// insert-sheet trays to "Tray1".
int ReplaceTray(CAttrSet* set, DWORD option, LONG tray) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 389};
  if (!Present(set, kTargets) || !Is(set, option, 0)) return 1;
  std::array<Arg, 5> values;
  for (size_t i = 0; i < 5; ++i)
    values[i] = GetAttrInt(set, kTargets[i]) == tray ? Arg(kTargets[i] == 265 || kTargets[i] == 389 ? 7 : 1) : Arg(X);
  return Apply(set, kTargets, values);
}

// The sizes each paper-size group takes away.
constexpr LONG kGroup034Away[] = {12, 88, 43, 269, 257, 258, 282, 283, 82};
constexpr LONG kGroup1Away[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, 20, 27, 37};
constexpr LONG kGroup2Away[] = {43, 269, 6, 7, 259, 280, 82};

}  // namespace

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  if (!Present(set, kTargets) || !Is(set, 775, 0) || GetAttrInt(set, 16) == 1) return 1;
  return Apply(set, kTargets, {1, GetAttrInt(set, 321) == 2 ? Arg(0) : Arg(X)});
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  if (!Present(set, kTargets) || !Is(set, 771, 0)) return 1;
  const bool setOffset = GetAttrInt(set, 331) == 2 && Is(set, 18, 1);
  return Apply(set, kTargets, {0, setOffset ? Arg(0) : Arg(X)});
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (!Present(set, kTargets) || !Is(set, 780, 0) || GetAttrInt(set, 266) != 15) return 1;
  return Apply(set, kTargets, {0, 1});
}

int DEVAC_EXIT2TRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (!Present(set, kTargets) || !Is(set, 798, 0) || !In(GetAttrInt(set, 266), {26, 25})) return 1;
  return Apply(set, kTargets, {0, 1});
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) { return ReplaceTray(set, 805, 257); }

int DEVAC_LargeTray::Convert(LONG, const char*, CAttrSet* set) { return ReplaceTray(set, 769, 11); }

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  if (!Present(set, kTargets) || !Is(set, 807, 0)) return 1;
  return Apply(set, kTargets, {GetAttrInt(set, 266) == 12 ? Arg(1) : Arg(X),
                               In(GetAttrInt(set, 444), {1, 14}) ? Arg(0) : Arg(X), 0, 0, 0, 0});
}

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262};
  if (!Present(set, kTargets)) return 1;
  std::span<const LONG> away;
  const LONG group = GetAttrInt(set, 804);
  if (In(group, {0, 3, 4}))
    away = kGroup034Away;
  else if (group == 1)
    away = kGroup1Away;
  else if (group == 2)
    away = kGroup2Away;
  else
    return 1;
  auto taken = [&](DWORD id) { return std::find(away.begin(), away.end(), GetAttrInt(set, id)) != away.end(); };
  return Apply(set, kTargets, {taken(8) ? Arg(9) : Arg(X), taken(262) ? Arg(267) : Arg(X)});
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  if (!Present(set, kTargets)) return 1;
  std::array<LONG, 2> pair;
  if (Is(set, 806, 0))
    pair = {282, 283};
  else if (Is(set, 806, 1))
    pair = {257, 258};
  else
    return 1;
  auto inPair = [&](LONG v) { return v == pair[0] || v == pair[1]; };
  std::array<Arg, 4> values = {X, X, X, X};
  const LONG output = GetAttrInt(set, 262);
  if (inPair(GetAttrInt(set, 8))) {
    values[0] = 9;
    if (output == 267 && In(GetAttrInt(set, 320), {10, 9})) values[2] = values[3] = 0;
  }
  if (inPair(output)) {
    values[1] = 267;
    values[3] = 0;
  }
  return Apply(set, kTargets, values);
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  if (!Present(set, kTargets) || GetAttrTextLength(set, 1033) != 0 || !In(GetAttrInt(set, 334), {1, 2})) return 1;
  return Apply(set, kTargets, {0});
}

}  // namespace dumarel
