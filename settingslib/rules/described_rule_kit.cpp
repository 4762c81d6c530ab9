/*
 * Builds each rule in declaration order: the prefixed trace name, a spec copy pointing into its
 * buffer, then the table using that copy.
 */
#include "settingslib/rules/described_rule_kit.h"

namespace {

RuleSpec Renamed(const RuleSpec& rule, const char* name) {
  RuleSpec spec = rule;
  spec.name = name;
  return spec;
}

}  // namespace

CDescribedRule::CDescribedRule(CMemberLists& owner, const DescribedRule& spec)
    : CConstraintRule(owner, spec.rule.name),
      traceName_(std::string("_") + spec.description),
      traced_(Renamed(spec.rule, traceName_.c_str())),
      table_(owner, traced_) {}
