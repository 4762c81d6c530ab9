#include "settingslib/rules/tray_fallback_kit.h"

#include <vector>

int FallBackLackingTrays(CAttrSet* set, const TrayFallbackSpec& spec) {
  if (!set) return 1;
  std::vector<DWORD> ids;
  for (const FallbackTray& t : spec.trays) {
    if (t.companionId) ids.push_back(t.companionId);
    ids.push_back(t.id);
  }
  CAttrSet local(false);
  if (!GatherTargets(set, ids, local)) return 1;
  if (spec.afterGather) spec.afterGather(set);
  for (const LackingTrays& c : spec.choices) {
    const LONG options[] = {c.option, c.orOption};
    if (!AttrValueIn(set, spec.optionId, options)) continue;
    size_t end = 0;
    for (const FallbackTray& t : spec.trays) {
      end += t.companionId ? 2 : 1;
      if (t.gatheredOnly || !AttrValueIn(set, t.id, c.lacking)) continue;
      // Leading entries kept, this tray (and its companion) written.
      std::vector<Arg> values(end, Arg(kAnyValue));
      if (t.companionId) values[end - 2] = Arg(t.companionTo);
      values[end - 1] = Arg(t.to);
      AssignAttributeValues(&local, values);
    }
  }
  return 1;
}
