#include "settingslib/frame/members.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

// One list's names, each with the one member the list holds under it (null: members of that name put in by
// hand). The lists are open to their users, who may take members out or put them in by hand (a rule moved to
// another list): a list whose size or last member is not what the last join left is read anew.
struct ListNames {
  std::unordered_map<std::string_view, const void*> names;
  size_t size = 0;
  const void* last = nullptr;
};

struct CMemberLists::NameIndex {
  ListNames converters, rules, deviceConverters, deviceRules;
};

namespace {

// Appends the member and takes every other member of its name out of the list.
template <class M>
void JoinList(std::vector<M*>& list, ListNames& index, M* member) {
  if (index.size != list.size() || (list.empty() ? nullptr : list.back()) != index.last) {
    index.names.clear();
    for (M* m : list) {
      const auto [at, fresh] = index.names.try_emplace(m->name(), m);
      if (!fresh && at->second != m) at->second = nullptr;
    }
  }
  const auto [at, fresh] = index.names.try_emplace(member->name(), member);
  list.push_back(member);
  if (!fresh && at->second != member) {
    if (const M* earlier = static_cast<const M*>(at->second))
      std::erase(list, earlier);
    else
      std::erase_if(list, [&](M* m) { return m != member && m->name() == member->name(); });
    index.names.erase(at);
    index.names.emplace(member->name(), member);
  }
  index.size = list.size();
  index.last = member;
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

CAttrConverter::CAttrConverter(CMemberLists& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

int CAttrConverter::Convert(LONG, const char*, CAttrSet*) { return 0; }

CConstraintRule::CConstraintRule(CMemberLists& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

int CConstraintRule::Check(CAttrSet*) { return 0; }

void CConstraintRule::ClearInputs() {
  inputs_.clear();
  columns_.clear();
}

int CConstraintRule::SetColumns(std::span<const Arg> values) {
  if (inputs_.empty()) return 1;
  const RuleInput last = inputs_.back();
  // Integer and text columns carry their value (a text given for an integer column stays a text); a column of
  // another type carries none.
  for (const Arg& v : values) {
    if (last.type == kAttrInt)
      columns_.push_back({last.id, last.type, v.i, v.text()});
    else if (last.type == kAttrString)
      columns_.push_back({last.id, last.type, 0, v.text()});
    else
      columns_.push_back({last.id, last.type, 0, nullptr});
  }
  return 1;
}

int CConstraintRule::MatchRow(CAttrSet* set, const Row& row) {
  for (const Condition& c : row.conditions) {
    const AttrPair* p = set ? set->Find(c.id) : nullptr;
    CAttrValue* v = p ? p->value : nullptr;
    if (!v) return 1;
    if (c.type == kAttrInt) {
      // A text given for an integer is no number: it equals none.
      if (c.text || v->GetType() != kAttrInt || static_cast<CAttrIntValue*>(v)->GetValue() != c.value) return 0;
    } else if (c.type == kAttrString) {
      if (v->GetType() != kAttrString || !c.text || static_cast<CAttrStringValue*>(v)->text() != c.text) return 0;
    } else {
      return -1;
    }
  }
  return 1;
}

int CConstraintRule::EvaluateRow(CAttrSet* set, int* result, std::span<const Arg> values) {
  size_t n = inputs_.size();
  bool withColumns = !columns_.empty();
  size_t condInputs = withColumns && n > 0 ? n - 1 : n;
  size_t next = 0;
  static constexpr Arg kZero(0);
  // The conditions keep the texts of the values themselves, not of copies.
  auto take = [&]() -> const Arg& { return next < values.size() ? values[next++] : kZero; };
  // The first value belongs to the first condition input; without one it is passed over.
  if (condInputs == 0) take();
  std::vector<Condition> conds;
  for (size_t i = 0; i < condInputs; ++i) {
    const RuleInput& in = inputs_[i];
    const Arg& v = take();
    if (!v.text() && v.i == kAnyValue) continue;
    conds.push_back({in.id, in.type, v.i, v.text()});
  }
  int last = 0;
  if (!withColumns) {
    Row row{conds, take().i};
    last = MatchRow(set, row);
    if (last == 1) *result = row.result;
    return last;
  }
  for (const Condition& col : columns_) {
    Row row{conds, take().i};
    row.conditions.push_back(col);
    last = MatchRow(set, row);
    if (last == 1) {
      *result = row.result;
      return 1;
    }
  }
  return last;
}

CMemberLists::CMemberLists() : index_(std::make_unique<NameIndex>()) {}

CMemberLists::~CMemberLists() = default;

void CMemberLists::Join(CAttrConverter* member, MemberList list) {
  bool device = Starts(member->name(), "DEVAC_");
  if (list == MemberList::Converters || list == MemberList::DeviceConverters)
    device = list == MemberList::DeviceConverters;
  if (device)
    JoinList(deviceConverters, index_->deviceConverters, member);
  else
    JoinList(converters, index_->converters, member);
}

void CMemberLists::Join(CConstraintRule* member, MemberList list) {
  bool device = Starts(member->name(), "DEVCSR_");
  if (list == MemberList::Rules || list == MemberList::DeviceRules) device = list == MemberList::DeviceRules;
  if (device)
    JoinList(deviceRules, index_->deviceRules, member);
  else
    JoinList(rules, index_->rules, member);
}

void CMemberLists::ClearMemberLists() {
  converters.clear();
  rules.clear();
  deviceConverters.clear();
  deviceRules.clear();
  *index_ = NameIndex();
}
