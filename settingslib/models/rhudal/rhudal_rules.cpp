// The pre-checks of CQvDdmRhudal's rules and its device-option converters.
#include "settingslib/models/rhudal/rhudal_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace rhudal {

namespace {

using value_tests::Decide;

using rule_hooks::RowHolds;

}  // namespace

// With one copy the row is not tested at all. Otherwise the row carries the count just read, so
// 481 decides: 481 = 1 with 3 copies is refused, 481 = 0 with 3 copies is allowed.
int OneCopyForInsertSheets(CMemberLists&, CAttrSet& set, int* result) {
  const LONG copies = GetAttrInt(&set, 12);
  return Decide(result, copies != 1 && RowHolds(set, {{481, 1}, {12, copies}}) ? P : A);
}

// Type 3 is OHP. The source decides which type counts: 4102 for automatic selection, 388 for
// "Tray5". Automatic selection with 4102 = 48 and 481 = 1 is refused whatever 388 holds; any other
// source is allowed.
int OhpPaperForTheSource(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), autoType = GetAttrInt(&set, 4102);
  if (autoType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, autoType}, {481, 1}})) return Decide(result, P);
  if (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}})) return Decide(result, P);
  return Decide(result, A);
}

bool StampNamed(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 297) != 0; }

bool FormTextMissing(CMemberLists&, CAttrSet& set) {
  return GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0;
}

// Returning 0 leaves the result unset and hands the decision to kUserNameGroups; returning 1
// settles it here without looking at the user name.
int ApplicationTwo(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

// Opens the first group of kUserNameGroups; for an empty name the second group, which has no
// condition, applies.
bool UserNamed(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

bool MailAddressEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1051) == 0; }

bool On9xFamily(CMemberLists& owner, CAttrSet&) { return Is9xFamilyOwner(owner); }

int JobOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  *result = A;
  // The administrator's items (1025, 1068, 1031) come first, then the users' (1054, 1069, 1082).
  // One failing side is enough.
  if (GetAttrStringLength(&set, 1025) == 0 && GetAttrInt(&set, 1068) == 0 && GetAttrInt(&set, 1031) == 7)
    *result = P;
  else if (GetAttrStringLength(&set, 1054) == 0 && GetAttrInt(&set, 1069) == 0 && GetAttrInt(&set, 1082) == 7)
    *result = P;
  return 1;
}

namespace {

using value_tests::Is;
// Writes one value per target (kAnyValue keeps one); a device option answers 1.
template <size_t N>
int Apply(CAttrSet* set, const DWORD (&targets)[N], const std::array<Arg, N>& values) {
  // The targets are gathered before anything is written, so if one is missing none is changed.
  CAttrSet local(false);
  if (set && GatherTargets(set, targets, local)) AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  if (!Is(set, 771, 0)) return 1;
  return Apply(set, kTargets, {0});
}

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  // Without duplex set there is nothing to undo, so a booklet (321 = 2) is left alone when 16 is
  // already 1.
  if (!Is(set, 775, 0) || GetAttrInt(set, 16) == 1) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // From 16 = 2 and 321 = 2 the result is 1 and 0; a poster (321 = 1) stays a poster.
  const Arg values[] = {1, GetAttrInt(set, 321) == 2 ? Arg(0) : Arg(X)};
  AssignAttributeValues(&local, values);
  return 1;
}

int DEVAC_SideTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (!Is(set, 780, 0)) return 1;
  CAttrSet local(false);
  // An output tray other than 15 does not depend on the missing option, so both items stay as they
  // are.
  if (!GatherTargets(set, kTargets, local) || GetAttrInt(set, 266) != 15) return 1;
  const Arg values[] = {0, 1};
  AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace rhudal
