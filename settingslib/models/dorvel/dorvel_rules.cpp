// The hooks of CQvDdmDorvel_a's rules and its device-option converters.
#include "settingslib/models/dorvel/dorvel_rules.h"

#include <initializer_list>
#include <utility>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel {

using value_tests::Decide;
using value_tests::Is;
using rule_hooks::RowHolds;

namespace {
// A text of length 0; an absent or other attribute is not an empty text.
bool TextEmpty(const CAttrSet& set, DWORD id) { return GetAttrStringLength(&set, id) == 0; }

}  // namespace

int InsertSheetsNeedOhp(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), autoType = GetAttrInt(&set, 4102);
  if (autoType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, autoType}, {481, 1}})) return Decide(result, P);
  if (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}})) return Decide(result, P);
  return 0;
}

int InsertSheetsFromThePaperTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  if (source != words::kAutoTray && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}))
    return Decide(result, P);
  return 0;
}

// The cover's tray first, then the insert sheets' tray.
bool CoverAndInsertTraysEqual(CMemberLists&, CAttrSet& set) { return rule_hooks::SameValuesInTurn(set, 333, 389); }

bool FormTextEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 337) || TextEmpty(set, 338); }
bool ReportAddressEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 1051); }

// The version class first; then the targets, and the print type and quality type through them.
int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 390};
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                               [set] { return !Is(set, 1029, 2); });
  if (!targets) return 1;
  if (Is(set, 334, 3)) targets.Write({0, Is(set, 390, 3) ? Arg(0) : Arg(kAnyValue)});
  else if (Is(set, 390, 3)) targets.Write({kAnyValue, 0});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  value_tests::Targets targets(set, kTargets);
  if (targets && TextEmpty(*set, 1033) && value_tests::IsAny(set, 334, {1, 2})) targets.Write({0});
  return 1;
}

}  // namespace dorvel
