/*
 * Runs a spec's fallback steps in order over targets gathered once; a failed gate or a missing
 * target ends it before the first write, still answering 1.
 */
#include "settingslib/rules/device_fallback_kit.h"

#include <algorithm>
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
    // Through the targets looked up above: the step's items take its value, the others stay.
    std::vector<Arg> values;
    // Values pair with targets by position: for targets {a, b} and writes {b} the list is
    // {kAnyValue, to}, so a stays.
    for (DWORD id : spec_.targets) {
      const bool own = step.writes.empty() || std::find(step.writes.begin(), step.writes.end(), id) != step.writes.end();
      values.push_back(own ? Arg(step.to) : Arg(kAnyValue));
    }
    AssignAttributeValues(&all, values);
  }
  return 1;
}
