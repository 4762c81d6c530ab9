// The paper-size group's fallback of paper and output sizes.
#include "settingslib/rules/paper_size_group_kit.h"

#include <vector>

namespace {
// The group item read once: its integer, or false for an absent one or one of another type.
bool GroupOf(const CAttrSet* set, DWORD id, LONG* group) {
  CAttrValue* v = FindAttr(set, id);
  if (!v || v->GetType() != kAttrInt) return false;
  *group = static_cast<CAttrIntValue*>(v)->GetValue();
  return true;
}
// The group tested against each of `tests` in turn, one read each: the first value it holds, or false.
bool GroupByTests(const CAttrSet* set, DWORD id, std::span<const LONG> tests, LONG* group) {
  bool found = false;
  for (LONG g : tests) {
    if (g == kListEnd) break;
    const LONG one[] = {g, kListEnd};
    if (AttrValueIn(set, id, one) && !found) {
      *group = g;
      found = true;
    }
  }
  return found;
}
bool InList(LONG v, std::span<const LONG> values) {
  for (LONG x : values) {
    if (x == kListEnd) break;
    if (x == v) return true;
  }
  return false;
}
}  // namespace

int CPaperSizeGroupConverter::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  std::vector<DWORD> targets{8, 262};
  if (spec_.companionId) targets.push_back(spec_.companionId);
  for (const SizeGroupTarget& t : spec_.furtherTargets) targets.push_back(t.id);
  CAttrSet local(false);
  if (!GatherTargets(set, targets, local)) return 1;
  const PaperSizeGroupFallback* fallback = nullptr;
  if (spec_.groupsInTurn) {
    for (const PaperSizeGroupFallback& f : spec_.fallbacks)
      if (AttrValueIn(set, spec_.groupId, f.groups)) {
        fallback = &f;
        break;
      }
  } else {
    LONG group = 0;
    if (spec_.groupTests.empty() ? !GroupOf(set, spec_.groupId, &group)
                                 : !GroupByTests(set, spec_.groupId, spec_.groupTests, &group))
      return 1;
    for (const PaperSizeGroupFallback& f : spec_.fallbacks)
      if (InList(group, f.groups)) {
        fallback = &f;
        break;
      }
  }
  if (!fallback) return 1;
  const bool lacking = AttrValueIn(set, 8, fallback->sizes);
  if (lacking || (!fallback->resetSizes.empty() && AttrValueIn(set, 8, fallback->resetSizes))) {
    std::vector<Arg> values{spec_.paperFallback, rule_values::X};
    if (spec_.companionId) values.push_back(spec_.companionFallback);
    for (const SizeGroupTarget& t : spec_.furtherTargets) values.push_back(lacking ? Arg(rule_values::X) : Arg(t.fallback));
    AssignAttributeValues(&local, values);
  }
  if (AttrValueIn(set, 262, fallback->outputSizes.empty() ? fallback->sizes : fallback->outputSizes)) {
    std::vector<Arg> values(targets.size(), rule_values::X);
    values[1] = spec_.outputFallback;
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int CSizeGroupResetConverter::Convert(LONG, const char*, CAttrSet* set) {
  if (!set || spec_.targets.size() > kSizeGroupMaxTargets) return 1;
  std::vector<DWORD> targets;
  std::vector<Arg> fallbacks;
  for (const SizeGroupTarget& t : spec_.targets) {
    targets.push_back(t.id);
    fallbacks.push_back(t.fallback);
  }
  CAttrSet local(false);
  if (!GatherTargets(set, targets, local)) return 1;
  LONG group = 0;
  if (!GroupOf(set, spec_.groupId, &group)) return 1;
  for (const SizeGroupResetRow& row : spec_.rows) {
    if (!InList(group, row.groups)) continue;
    for (size_t k = 0; k < targets.size(); ++k)
      if (AttrValueIn(set, targets[k], row.lacks[k])) AssignAttributeValues(&local, fallbacks);
    break;
  }
  return 1;
}
