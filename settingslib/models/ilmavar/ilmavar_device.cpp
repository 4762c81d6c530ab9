// The device-option converters of CQvDdmIlmavar.
#include <initializer_list>
#include <span>
#include <vector>

#include "settingslib/models/ilmavar/ilmavar_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace ilmavar {

namespace {

using value_tests::IsAny;

}  // namespace

// Written through the gathered settings: one value for each, the paper type's 48 in its place.
void DropSecondKindApsTypes(CAttrSet* set, CAttrSet& gathered) {
  if (!IsAny(set, 810, {0, 2}) ||
      !IsAny(set, 4102, {2, 3, 68, 58, 55, 24, 66, 67, 29, 110, 111, 107, 109, 61, 63, 62, 64, 65}))
    return;
  std::vector<Arg> values;
  for (const AttrPair& p : gathered) values.push_back(p.id == 4102 ? Arg(48) : Arg(kAnyValue));
  AssignAttributeValues(&gathered, values);
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  return FallBackLackingTrays(set, kFeederFallback);
}

// The cover's paper type and tray, each written on its own through the targets looked up first.
int DEVAC_OptionHCFSelect_Kurumi::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8270, 8272};
  value_tests::Targets targets(set, kTargets);
  if (!targets || !IsAny(set, 810, {0, 2})) return 1;
  if (IsAny(set, 8270, {2, 24, 29, 66, 67, 61, 62, 64, 65, 110, 111, 107, 109})) targets.WriteAt({{0, 48}});
  if (IsAny(set, 8272, {275, 276})) targets.WriteAt({{1, 7}});
  return 1;
}

}  // namespace ilmavar
