#include "settingslib/rules/turn_blocks_kit.h"

namespace turn_blocks {

bool FirstRowResult(const CAttrSet& set, std::span<const RuleInput> inputs, std::span<const Arg> rows,
                    int* result) {
  const size_t stride = inputs.size() + 1;
  for (size_t at = 0; at + stride <= rows.size(); at += stride) {
    bool holds = true;
    for (size_t i = 0; i < inputs.size() && holds; ++i) {
      const Arg& cell = rows[at + i];
      if (!cell.text() && cell.i == kAnyValue) continue;
      CAttrValue* v = FindAttr(&set, inputs[i].id);
      if (!v) break;
      holds = v->GetType() == kAttrInt && static_cast<CAttrIntValue*>(v)->GetValue() == cell.i;
    }
    if (holds) {
      *result = rows[at + inputs.size()].i;
      return true;
    }
  }
  return false;
}

int DecideByTurnBlocks(const TurnBlockRule& rule, CMemberLists& owner, CAttrSet& set, int* result) {
  LONG count = GetAttrInt(&set, rule.countItem);
  for (const TurnBlock& b : rule.blocks) {
    if (rule.countEachBlock && &b != rule.blocks.data()) count = GetAttrInt(&set, rule.countItem);
    if (b.count != count) continue;
    bool portrait = false;
    if (b.asked == TurnAsked::BeforeCommonRows) portrait = rule.portrait(owner, set);
    if (FirstRowResult(set, rule.inputs, b.common, result)) return 1;
    if (b.asked == TurnAsked::AfterCommonRows) portrait = rule.portrait(owner, set);
    return FirstRowResult(set, rule.inputs, portrait ? b.portrait : b.landscape, result) ? 1 : 0;
  }
  return FirstRowResult(set, rule.inputs, rule.otherRows, result) ? 1 : 0;
}

}  // namespace turn_blocks
