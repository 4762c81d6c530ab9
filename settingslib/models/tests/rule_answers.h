// A runner that checks rules alone: the named rule of the open object over a set of only the given integer
// items, for rules that an earlier rule of the list always answers first in the setting flow.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// The rule, the items of the set (kAbsent leaves one out), the rule's answer and any text items of the set.
struct RuleAnswerCase {
  std::string rule;
  std::vector<Item> items;
  int answer;
  std::vector<std::pair<DWORD, std::string>> texts = {};
};

// The named rule is looked up among the constraint rules, then among the device-option rules.
inline void RunRuleAnswers(CDrvQvBase& object, const std::vector<RuleAnswerCase>& cases) {
  for (const RuleAnswerCase& c : cases) {
    CConstraintRule* rule = nullptr;
    for (CConstraintRule* r : object.rules)
      if (r->name() == c.rule) rule = r;
    if (!rule)
      for (CConstraintRule* r : object.deviceRules)
        if (r->name() == c.rule) rule = r;
    ASSERT_NE(rule, nullptr) << c.rule;
    CAttrSet set(true);
    std::string items;
    for (const Item& i : c.items) {
      items += " " + std::to_string(i.id) + "=" + std::to_string(i.value);
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    }
    for (const auto& [id, text] : c.texts) {
      items += " " + std::to_string(id) + "='" + text + "'";
      set.Add(id, std::make_unique<CAttrStringValue>(text));
    }
    EXPECT_EQ(rule->Check(&set), c.answer) << c.rule << items;
  }
}

}  // namespace modeltest
