// A table rule whose result line carries a description text of its own instead of the text its name gives:
// it joins its owner's lists under the rule's name and answers as the table does.
#pragma once

#include <string>

#include "settingslib/rules/framework.h"

struct DescribedRule {
  const RuleSpec& rule;
  const char* description;  // the result line reads "<description>:True" or ":False"
};

class CDescribedRule : public CConstraintRule {
 public:
  CDescribedRule(CMemberLists& owner, const DescribedRule& spec);
  int Check(CAttrSet* set) override { return table_.Check(set); }

 private:
  // The table's trace shows the text after the first "_" of its name.
  std::string traceName_;
  RuleSpec traced_;
  CTableRule table_;
};

template <const DescribedRule& S>
CConstraintRule& MakeDescribedRule(CMemberLists& owner) {
  return owner.Make<CDescribedRule>(S);
}
