#include "settingslib/frame/members.h"

#include <algorithm>

namespace {

template <class M>
void JoinList(std::vector<M*>& list, M* member) {
  list.push_back(member);
  std::erase_if(list, [&](M* m) { return m != member && m->name() == member->name(); });
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

CAttrConverter::CAttrConverter(CMemberLists& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

int CAttrConverter::Convert(LONG, const char*, CAttrSet*) { return 0; }

CConstraintRule::CConstraintRule(CMemberLists& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

int CConstraintRule::Check(CAttrSet*) { return 0; }

void CMemberLists::Join(CAttrConverter* member) {
  JoinList(Starts(member->name(), "DEVAC_") ? deviceConverters : converters, member);
}

void CMemberLists::Join(CConstraintRule* member) {
  JoinList(Starts(member->name(), "DEVCSR_") ? deviceRules : rules, member);
}

void CMemberLists::ClearMemberLists() {
  converters.clear();
  rules.clear();
  deviceConverters.clear();
  deviceRules.clear();
}
