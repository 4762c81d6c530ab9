// The class list of the sweeps: every class that a registration names, each made by its fixture printer.
#include "settingslib/models/tests/every_class.h"

#include <set>

namespace modeltest {
namespace {

TEST(EveryClassList, HoldsEveryCreatorOfTheRegistry) {
  std::set<PrtObjCreator> listed;
  for (const RegisteredClass& c : EveryClass()) listed.insert(c.registration.creator);
  std::set<PrtObjCreator> registered;
  for (const PrtObjInfo& r : RegisteredModelRows())
    if (r.creator) registered.insert(r.creator);
  EXPECT_EQ(listed, registered);
  size_t win9x = 0;
  for (const RegisteredClass& c : EveryClass()) win9x += c.win9x;
  RecordProperty("classes", static_cast<int>(listed.size()));
  RecordProperty("on_9x", static_cast<int>(win9x));
  std::set<std::string> labels;
  for (const RegisteredClass& c : EveryClass()) EXPECT_TRUE(labels.insert(c.Label()).second) << c.Label();
}

using EveryClassPrinter = EveryClassTest;

TEST_P(EveryClassPrinter, MakesItsClass) {
  for (const RegisteredClass& c : ClassesOf(GetParam())) {
    SCOPED_TRACE(c.Label());
    EXPECT_TRUE(InstallClass(c));
  }
}

INSTANTIATE_TEST_SUITE_P(Families, EveryClassPrinter, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
