// The class list of the sweeps: every class that a registration names (each sweep checks, through
// InstallClass, that its fixture printer makes the class).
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
  // The shards, read without making objects, are the families of the listed classes.
  std::vector<std::string> families;
  for (const RegisteredClass& c : EveryClass())
    if (families.empty() || families.back() != c.family) families.push_back(c.family);
  EXPECT_EQ(EveryFamily(), families);
}

// A class is found by name on its Windows NT row.
TEST(EveryClassList, ClassesByName) {
  const RegisteredClass* lorvan = ClassNamed("CQvDdmLorvan");
  ASSERT_NE(lorvan, nullptr);
  EXPECT_EQ(lorvan->className, "CQvDdmLorvan");
  EXPECT_FALSE(lorvan->win9x);
  EXPECT_EQ(ClassNamed("CQvDdmNoSuchClass"), nullptr);
}

}  // namespace
}  // namespace modeltest
