#include "settingslib/rules/device_fallback_kit.h"

#include <vector>

int CDeviceFallbackConverter::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  for (const ConvGate& g : spec_.gates)
    if (!GateHolds(set, g)) return 1;
  CAttrSet all(false);
  if (!GatherTargets(set, spec_.targets, all)) return 1;
  for (const FallbackStep& step : spec_.steps) {
    if (step.testId && !AttrValueIn(set, step.testId, step.values)) continue;
    CAttrSet local(false);
    if (!GatherTargets(set, step.writes, local)) continue;
    const std::vector<Arg> values(step.writes.size(), Arg(step.to));
    AssignAttributeValues(&local, values);
  }
  return 1;
}
