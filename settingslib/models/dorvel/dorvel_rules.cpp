// The hooks of CQvDdmDorvel_a's rules and its device-option converters.
#include "settingslib/models/dorvel/dorvel_rules.h"

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel {

using value_tests::Correct;
using value_tests::Is;

namespace {
// A text of length 0; an absent or other attribute is not an empty text.
bool TextEmpty(const CAttrSet& set, DWORD id) { return GetAttrStringLength(&set, id) == 0; }
}  // namespace

int InsertSheetsNeedOhp(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 1) return 0;
  const LONG source = GetAttrInt(&set, 265);
  const bool fromAuto = source == words::kAutoTray && GetAttrInt(&set, 4102) != 3;
  const bool fromTray5 = source == words::kTray5 && GetAttrInt(&set, 388) != 3;
  if (!fromAuto && !fromTray5) return 0;
  *result = P;
  return 1;
}

int InsertSheetsFromThePaperTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  if (source == words::kAutoTray || source != GetAttrInt(&set, 389) || GetAttrInt(&set, 481) != 1) return 0;
  *result = P;
  return 1;
}

bool CoverAndInsertTraysEqual(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 333) == GetAttrInt(&set, 389); }

bool FormTextEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 337) || TextEmpty(set, 338); }
bool ReportAddressEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 1051); }

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 390};
  if (!set || Is(set, 1029, 2)) return 1;
  const Arg values[] = {Is(set, 334, 3) ? 0 : kAnyValue, Is(set, 390, 3) ? 0 : kAnyValue};
  return Correct(set, kTargets, values);
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  if (!set || !TextEmpty(*set, 1033) || !(Is(set, 334, 1) || Is(set, 334, 2))) return 1;
  const Arg values[] = {0};
  return Correct(set, kTargets, values);
}

}  // namespace dorvel
