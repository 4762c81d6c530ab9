// A runner that checks rules alone: the named rule of the open object over a set of only the given integer
// items, for rules that an earlier rule of the list always answers first in the setting flow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// The rule, the items of the set (kAbsent leaves one out) and the rule's answer.
struct RuleAnswerCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
};

inline void RunRuleAnswers(CDrvQvBase& object, const std::vector<RuleAnswerCase>& cases) {
  for (const RuleAnswerCase& c : cases) {
    CConstraintRule* rule = nullptr;
    for (CConstraintRule* r : object.rules)
      if (r->name() == c.rule) rule = r;
    ASSERT_NE(rule, nullptr) << c.rule;
    CAttrSet set(true);
    for (const Item& i : c.items)
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    EXPECT_EQ(rule->Check(&set), c.answer) << c.rule << " with " << c.items.size() << " items";
  }
}

}  // namespace modeltest
