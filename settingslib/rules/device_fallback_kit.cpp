#include "settingslib/rules/device_fallback_kit.h"

#include <vector>

int CDeviceFallbackConverter::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  const auto gatesHold = [&] {
    for (const ConvGate& g : spec_.gates)
      if (!GateHolds(set, g)) return false;
    return true;
  };
  if (!spec_.gatesAfterTargets && !gatesHold()) return 1;
  CAttrSet all(false);
  if (!GatherTargets(set, spec_.targets, all)) return 1;
  if (spec_.gatesAfterTargets && !gatesHold()) return 1;
  for (const FallbackStep& step : spec_.steps) {
    if (step.testId && !AttrValueIn(set, step.testId, step.values)) continue;
    if (step.writes.empty()) {
      const std::vector<Arg> values(spec_.targets.size(), Arg(step.to));
      AssignAttributeValues(&all, values);
      continue;
    }
    CAttrSet local(false);
    if (!GatherTargets(set, step.writes, local)) continue;
    const std::vector<Arg> values(step.writes.size(), Arg(step.to));
    AssignAttributeValues(&local, values);
  }
  return 1;
}
