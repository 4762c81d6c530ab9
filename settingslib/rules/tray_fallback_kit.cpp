#include "settingslib/rules/tray_fallback_kit.h"

#include <vector>

namespace {

bool Lacks(const CAttrSet* set, DWORD id, const TrayFallbackSpec& spec, LONG option) {
  for (const LackingTrays& c : spec.choices)
    if (c.option == option && AttrValueIn(set, id, c.lacking)) return true;
  return false;
}

}  // namespace

int FallBackLackingTrays(CAttrSet* set, const TrayFallbackSpec& spec) {
  if (!set || GetAttrType(set, spec.optionId) != kAttrInt) return 1;
  const LONG option = GetAttrInt(set, spec.optionId);
  std::vector<DWORD> ids;
  std::vector<Arg> values;
  for (const FallbackTray& t : spec.trays) {
    const bool lacks = Lacks(set, t.id, spec, option);
    if (t.companionId) {
      ids.push_back(t.companionId);
      values.push_back(lacks ? Arg(t.companionTo) : Arg(kAnyValue));
    }
    ids.push_back(t.id);
    values.push_back(lacks ? Arg(t.to) : Arg(kAnyValue));
  }
  CAttrSet local(false);
  if (GatherTargets(set, ids, local)) AssignAttributeValues(&local, values);
  return 1;
}
