// The paper-size group's fallback of paper and output sizes.
#include "settingslib/rules/paper_size_group_kit.h"

#include <vector>

int CPaperSizeGroupConverter::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  std::vector<DWORD> targets{8, 262};
  if (spec_.companionId) targets.push_back(spec_.companionId);
  CAttrSet local(false);
  if (!GatherTargets(set, targets, local)) return 1;
  const PaperSizeGroupFallback* fallback = nullptr;
  for (const PaperSizeGroupFallback& f : spec_.fallbacks)
    if (AttrValueIn(set, spec_.groupId, f.groups)) {
      fallback = &f;
      break;
    }
  if (!fallback) return 1;
  if (AttrValueIn(set, 8, fallback->sizes)) {
    std::vector<Arg> values{spec_.paperFallback, rule_values::X};
    if (spec_.companionId) values.push_back(spec_.companionFallback);
    AssignAttributeValues(&local, values);
  }
  if (AttrValueIn(set, 262, fallback->outputSizes.empty() ? fallback->sizes : fallback->outputSizes)) {
    std::vector<Arg> values{rule_values::X, spec_.outputFallback};
    if (spec_.companionId) values.push_back(rule_values::X);
    AssignAttributeValues(&local, values);
  }
  return 1;
}
