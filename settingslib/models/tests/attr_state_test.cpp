#include <gtest/gtest.h>

#include <memory>

#include "settingslib/models/tests/attr_state.h"

namespace modeltest {
namespace {

// A state taken, the set changed, then put back in place: numbers, texts and passwords come back with their
// types; a changed binary value or a text with a second part is not put back.
TEST(AttrState, TakenComparedAndPutBack) {
  CAttrSet set(true);
  set.Add(1, std::make_unique<CAttrIntValue>(7));
  set.Add(2, std::make_unique<CAttrStringValue>("a"));
  set.Add(3, std::make_unique<CAttrPasswordValue>("pw"));
  const AttrState before = StateOf(set);
  EXPECT_TRUE(StateIs(set, before));
  static_cast<CAttrIntValue*>(set.Find(1)->value)->SetValue(8);
  static_cast<CAttrStringValue*>(set.Find(3)->value)->Assign(CAttrStringValue("new"));
  EXPECT_FALSE(StateIs(set, before));
  EXPECT_NE(StateOf(set), before);
  ASSERT_TRUE(RestoreState(set, before));
  EXPECT_TRUE(StateIs(set, before));
  EXPECT_EQ(set.Find(3)->value->GetType(), static_cast<DWORD>(kAttrPassword));
  EXPECT_EQ(static_cast<CAttrStringValue*>(set.Find(3)->value)->text(), "pw");

  CAttrSet other(true);
  other.Add(1, std::make_unique<CAttrIntValue>(7));
  EXPECT_FALSE(StateIs(other, before));
  EXPECT_FALSE(RestoreState(other, before));
}

}  // namespace
}  // namespace modeltest
