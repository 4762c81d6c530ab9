// The start items by class: every registered class has its family's, and every row names a registered class.
#include "settingslib/models/tests/family_starts.h"

#include <set>

#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

TEST(FamilyStarts, EveryClassHasItsFamilysStartAndEveryRowAClass) {
  std::set<std::string> named;
  for (const RegisteredClass& c : EveryClass()) {
    EXPECT_NE(FamilyStartOf(c.className), nullptr) << c.className << " has no start items";
    for (const FamilyStart& s : kFamilyStarts)
      if (c.className.rfind(s.classPrefix, 0) == 0) named.insert(s.classPrefix);
  }
  for (const FamilyStart& s : kFamilyStarts) EXPECT_TRUE(named.count(s.classPrefix)) << s.classPrefix << " names no class";
}

// The longest prefix decides: a fax class of a family whose printer rows are shorter gets its own start.
TEST(FamilyStarts, TheLongestPrefixDecides) {
  EXPECT_EQ(FamilyStartOf("CQvDdmOrbaldi2FAX"), &VantoroFaxItems);
  EXPECT_EQ(FamilyStartOf("CQvDdmOrbaldi2_PL2"), &Orbaldi2PL2Items);
  EXPECT_EQ(FamilyStartOf("CQvDdmOrbaldi2"), &Orbaldi2Items);
  EXPECT_EQ(FamilyStartOf("CQvDdmOrbaldiP"), &OrbaldiPItems);
  EXPECT_EQ(FamilyStartOf("CQvDdmOrbaldi"), &OrbaldiClassicItems);
  EXPECT_EQ(FamilyStartOf("CQvDdmNone"), nullptr);
}

}  // namespace
}  // namespace modeltest
