// A table rule that a switch item decides before anything else: the switch read first (GetAttrInt, absent -1);
// when it holds the "off" value the check is allowed at once, inputs or not; otherwise the table rule runs as
// it stands, from its input check on.
#pragma once

#include <string_view>

#include "platform/text/text.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/framework.h"

template <const RuleSpec& Spec, DWORD Switch, LONG Off>
class CSwitchFirstRule : public CTableRule {
 public:
  explicit CSwitchFirstRule(CMemberLists& owner) : CTableRule(owner, Spec) {}
  int Check(CAttrSet* set) override {
    if (!set || GetAttrInt(set, Switch) != Off) return CTableRule::Check(set);
    CTraceScope scope(u"禁則", plat::Utf8ToUtf16(Spec.owner), owner_.OwnerWindow(), owner_.GetLogFlags());
    const std::string_view name = Spec.name;
    const size_t us = name.find('_');
    scope.TraceResult(plat::Utf8ToUtf16(us == std::string_view::npos ? name : name.substr(us + 1)), 1);
    return 1;
  }
};
