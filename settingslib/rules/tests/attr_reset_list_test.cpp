/*
 * Checks a list that puts named items of a set back to given values, except those excluded
 * beforehand. Items are added, exclusions come as one '#'-separated text, and Apply then writes
 * the rest. The splitting of that text is also tested on its own.
 */
#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/rules/attr_reset_list.h"

namespace {

LONG Int(CAttrSet& set, DWORD id) { return static_cast<CAttrIntValue*>(set.Find(id)->value)->GetValue(); }
std::string Text(CAttrSet& set, DWORD id) { return static_cast<CAttrStringValue*>(set.Find(id)->value)->text(); }

TEST(AttrResetListTest, ExcludedNamesKeepTheirValues) {
  plat::testing::MachineFixture machine;  // Windows 10: the NT defaults
  struct Case {
    const char* exclude;
    LONG paper, duplex;
    const char* title;
  } cases[] = {
      {"duplex", 9, 2, "new"},
      {"PaperSize##Duplex#", 1, 2, "new"},
      {"", 9, 1, "new"},
      {"TITLE#missing", 9, 1, "old"},
  };
  for (const Case& c : cases) {
    CAttrSet set{true}, work{false};
    set.Add(8, std::make_unique<CAttrIntValue>(1));
    set.Add(16, std::make_unique<CAttrIntValue>(2));
    set.Add(30, std::make_unique<CAttrStringValue>("old"));
    CAttrResetList list{&set, &work};
    list.AddItem("PaperSize", 8, 9, 4);
    list.AddItem("Missing", 99, 5, 5);  // not in the set: skipped
    list.AddItem("Duplex", 16, 1, 3);
    list.AddItem("Title", 30, "new", "9x");
    // Names match without regard to case and empty pieces are dropped: "PaperSize##Duplex#" leaves
    // items 8 and 16 at 1 and 2, while Title still becomes "new". An excluded name that matches no
    // item, such as "missing", has no effect.
    list.Exclude(c.exclude);
    EXPECT_EQ(list.Apply(), 1);
    EXPECT_EQ(Int(set, 8), c.paper) << c.exclude;
    EXPECT_EQ(Int(set, 16), c.duplex) << c.exclude;
    EXPECT_EQ(Text(set, 30), c.title) << c.exclude;
    EXPECT_TRUE(work.empty());
  }
}

TEST(AttrResetListTest, SplitNamesSkipsEmptyPieces) {
  CAttrResetList list{nullptr, nullptr};
  EXPECT_EQ(list.SplitNames("", '#'), 0);
  EXPECT_EQ(list.SplitNames("#a##b#", '#'), 2);
  EXPECT_EQ(list.names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(list.Apply(), 1);
}

}  // namespace
