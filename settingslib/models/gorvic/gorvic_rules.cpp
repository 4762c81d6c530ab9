// CQvDdmGorvic: the pre-checks of its rules and the device-option converters.
#include "settingslib/models/gorvic/gorvic_rules.h"

#include <initializer_list>
#include <utility>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace gorvic {
namespace {

using value_tests::Is;

// Decides the rule with `allowed`.
int Decide(int* result, bool allowed) {
  *result = allowed ? A : P;
  // 1 means the answer is in *result; a pre-check returning 0 leaves *result untouched and the
  // decision to the rule's rows.
  return 1;
}

using rule_hooks::RowHolds;

}  // namespace

// Copies come from the same set, so the built row fails only on 481: three copies with 481 = 1 are
// prohibited, one copy never is.
int SingleCopy(CMemberLists&, CAttrSet& set, int* result) {
  const LONG copies = GetAttrInt(&set, 12);
  return Decide(result, copies == 1 || !RowHolds(set, {{481, 1}, {12, copies}}));
}

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 481) == 0 ? Decide(result, true) : 0;
}

// Only the bypass tray with 481 = 0 gets as far as the size rows; with sheets on, type 3 alone
// decides, whatever the size.
int OutsideBypassOrOhp(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 265) != words::kMsi) return Decide(result, true);
  if (GetAttrInt(&set, 481) != 0) return Decide(result, GetAttrInt(&set, 388) == 3);
  return 0;
}

// Needed because the row matches any stamp text, so a poster without a stamp would be prohibited
// too.
int StampEmpty(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrStringLength(&set, 297) == 0 ? Decide(result, true) : 0;
}

int OhpMediaFromBypass(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), type = GetAttrInt(&set, 388);
  return Decide(result, (source == words::kMsi && type == 3) ||
                            !RowHolds(set, {{265, source}, {388, type}, {481, 1}}));
}

// Source 1 with sheet tray 1 is prohibited while 481 = 1; "Auto" for both is allowed.
int OtherTrayOrAuto(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  return Decide(result, source == words::kAutoTray || source != tray ||
                            !RowHolds(set, {{265, source}, {389, tray}, {481, 1}}));
}

bool On9xFamily(CMemberLists& owner, CAttrSet&) { return Is9xFamilyOwner(owner); }

// Values follow the order of kTargets: 16 becomes 1, and 321 becomes 0 only if it was 2, so a
// poster stays.
int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  if (!Is(set, 775, 0) || Is(set, 16, 1)) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  const Arg values[] = {1, Is(set, 321, 2) ? Arg(0) : Arg(X)};
  AssignAttributeValues(&local, values);
  return 1;
}

int DEVAC_TrayModuleSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  const LONG module = GetAttrInt(set, 808);
  const LONG further = GetAttrInt(set, 809);
  // 809 = 5 alone is enough to keep the trays.
  if (module != 3 && module != 5 && further != 5) {
    const Arg values[] = {words::kMsi, 0, X};
    AssignAttributeValues(&local, values);
  }
  // With 808 = 3 and 809 = 0, a paper source of 271 becomes "Auto" and 481 stays; a sheet tray of
  // 271 also clears 481.
  if (module != 0 && further == 0) {
    if (Is(set, 265, 271)) {
      const Arg values[] = {words::kAutoTray, X, X};
      AssignAttributeValues(&local, values);
    }
    if (Is(set, 389, 271)) {
      const Arg values[] = {X, 0, words::kAutoTray};
      AssignAttributeValues(&local, values);
    }
  }
  return 1;
}

}  // namespace gorvic
