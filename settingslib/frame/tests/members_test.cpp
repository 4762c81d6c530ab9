#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/frame/members.h"

namespace {

class Lists : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
  using CMemberLists::ClearMemberLists;
};

template <class M>
std::vector<std::string> Names(const std::vector<M*>& list) {
  std::vector<std::string> out;
  for (const M* m : list) out.push_back(m->name());
  return out;
}

using V = std::vector<std::string>;

TEST(MemberLists, PrefixesNamedListsAndLaterMembersOfTheSameName) {
  Lists lists;
  lists.Make<CAttrConverter>("AC_A");
  lists.Make<CAttrConverter>("AC_B");
  lists.Make<CAttrConverter>("DEVAC_X");
  lists.Make<CConstraintRule>("CSR_R");
  lists.Make<CConstraintRule>("DEVCSR_S");
  lists.Make<CAttrConverter>("AC_C");
  lists.MakeIn<CAttrConverter>(MemberList::DeviceConverters, "AC_B");  // another list: the first AC_B stays
  lists.MakeIn<CConstraintRule>(MemberList::Rules, "DEVCSR_T");
  EXPECT_EQ(Names(lists.converters), (V{"AC_A", "AC_B", "AC_C"}));
  EXPECT_EQ(Names(lists.deviceConverters), (V{"DEVAC_X", "AC_B"}));
  EXPECT_EQ(Names(lists.rules), (V{"CSR_R", "DEVCSR_T"}));
  EXPECT_EQ(Names(lists.deviceRules), (V{"DEVCSR_S"}));

  CAttrConverter* firstA = lists.converters[0];
  CAttrConverter& laterA = lists.Make<CAttrConverter>("AC_A");  // the earlier one leaves, the later one is last
  EXPECT_EQ(Names(lists.converters), (V{"AC_B", "AC_C", "AC_A"}));
  EXPECT_EQ(lists.converters.back(), &laterA);
  lists.Join(firstA);  // and back again
  EXPECT_EQ(Names(lists.converters), (V{"AC_B", "AC_C", "AC_A"}));
  EXPECT_EQ(lists.converters.back(), firstA);

  // The same member joined twice is there twice, until another of its name takes both places.
  CConstraintRule* r = lists.rules[0];
  lists.Join(r);
  EXPECT_EQ(lists.rules, (std::vector<CConstraintRule*>{r, lists.rules[1], r}));
  CConstraintRule& other = lists.Make<CConstraintRule>("CSR_R");
  EXPECT_EQ(Names(lists.rules), (V{"DEVCSR_T", "CSR_R"}));
  EXPECT_EQ(lists.rules.back(), &other);

  // Cleared lists keep nothing of what they held.
  lists.ClearMemberLists();
  lists.Join(firstA);
  lists.Join(&laterA);
  lists.Join(r);
  EXPECT_EQ(lists.converters, std::vector<CAttrConverter*>{&laterA});
  EXPECT_EQ(lists.rules, std::vector<CConstraintRule*>{r});
  EXPECT_TRUE(lists.deviceConverters.empty());
  EXPECT_TRUE(lists.deviceRules.empty());
}

// Members taken out of a list or put into one by hand (as a rule moved to another list is), then joins.
TEST(MemberLists, MembersPutInOrTakenOutByHand) {
  Lists lists;
  CConstraintRule& a = lists.Make<CConstraintRule>("CSR_A");
  CConstraintRule& b = lists.Make<CConstraintRule>("CSR_B");
  lists.rules.erase(lists.rules.begin());
  lists.Join(&a, MemberList::DeviceRules);
  lists.Make<CConstraintRule>("CSR_C");
  lists.Join(&a);
  EXPECT_EQ(lists.rules, (std::vector<CConstraintRule*>{&b, lists.rules[1], &a}));
  EXPECT_EQ(Names(lists.rules), (V{"CSR_B", "CSR_C", "CSR_A"}));
  EXPECT_EQ(lists.deviceRules, std::vector<CConstraintRule*>{&a});

  CConstraintRule& e = lists.MakeIn<CConstraintRule>(MemberList::DeviceRules, "CSR_E");
  lists.rules.erase(lists.rules.begin());
  lists.rules.push_back(&e);
  CConstraintRule& later = lists.Make<CConstraintRule>("CSR_E");
  EXPECT_EQ(Names(lists.rules), (V{"CSR_C", "CSR_A", "CSR_E"}));
  EXPECT_EQ(lists.rules.back(), &later);

  // Two members of one name put in by hand both leave for a later one.
  CConstraintRule& f1 = lists.MakeIn<CConstraintRule>(MemberList::DeviceRules, "CSR_F");
  CConstraintRule& f2 = lists.MakeIn<CConstraintRule>(MemberList::DeviceRules, "CSR_F");
  lists.rules.push_back(&f1);
  lists.rules.push_back(&f2);
  CConstraintRule& f3 = lists.Make<CConstraintRule>("CSR_F");
  EXPECT_EQ(lists.rules, (std::vector<CConstraintRule*>{lists.rules[0], &a, &later, &f3}));
  EXPECT_EQ(Names(lists.deviceRules), (V{"CSR_A", "CSR_E", "CSR_F"}));
}

// Many joins of new members and of members already made, over few names, against the rule itself: each join
// appends and takes every other member of that name out of that list.
TEST(MemberLists, ManyJoinsKeepTheRulesOrder) {
  Lists lists;
  std::vector<CAttrConverter*> made;
  std::vector<CAttrConverter*> want, wantDevice;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  auto join = [](std::vector<CAttrConverter*>& list, CAttrConverter* m) {
    list.push_back(m);
    std::vector<CAttrConverter*> kept;
    for (CAttrConverter* x : list)
      if (x == m || x->name() != m->name()) kept.push_back(x);
    list = kept;
  };
  for (int i = 0; i < 3000; ++i) {
    const unsigned pick = next();
    const bool device = pick % 5 == 0;
    const std::string name = std::string(device ? "DEVAC_" : "AC_") + std::to_string(next() % 97);
    if (made.empty() || pick % 3 != 0) {
      CAttrConverter& m = lists.Make<CAttrConverter>(name);
      made.push_back(&m);
      join(device ? wantDevice : want, &m);
    } else {
      CAttrConverter* m = made[next() % made.size()];
      lists.Join(m);
      join(m->name().rfind("DEVAC_", 0) == 0 ? wantDevice : want, m);
    }
    if (i % 500 == 0) {
      ASSERT_EQ(lists.converters, want) << i;
      ASSERT_EQ(lists.deviceConverters, wantDevice) << i;
    }
  }
  EXPECT_EQ(lists.converters, want);
  EXPECT_EQ(lists.deviceConverters, wantDevice);
  EXPECT_GT(want.size(), 50u);
}

}  // namespace
