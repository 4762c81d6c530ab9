// The hook after a setting string of every registered class: whether it yields before it opens its scope.
// Most hooks yield once first; a few open their scope at once; the classes that keep the frame's empty hook
// neither yield nor trace.
#include <set>
#include <string>
#include <vector>

#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

// Hooks that open their scope without a yield of their own, by class name.
bool HookOpensItsScopeAtOnce(const std::string& className) {
  static const std::set<std::string> atOnce = {
      "CQvDdmVantoro2",   "CQvDdmOrbaldi",         "CQvDdmOrbaldiFAX",
      "CQvDdmOrbaldiFAXVariant1", "CQvDdmOrbaldiVariant1",
  };
  return atOnce.count(className) != 0;
}

class AfterSettingHooks : public EveryClassTest {};

TEST_F(AfterSettingHooks, EachClassYieldsBeforeItsScopeAsItsFamilyGives) {
  plat::testing::ScopedSimulatedSleep simulated;
  const long scope = YieldsBeforeFirstRow([] { CTraceScope s(u"a", u"b", nullptr, kLogTrace); });
  ASSERT_GE(scope, 0);
  std::set<std::string> seen;
  int hooks = 0;
  for (const RegisteredClass& rc : EveryClass()) {
    if (!seen.insert(rc.className).second) continue;
    SCOPED_TRACE(rc.Label());
    ASSERT_TRUE(InstallClass(rc));
    Given({{8, 256}, {6, 0}});
    ASSERT_NE(Open(kLogTrace), nullptr);
    h->object->CreatePDInfo();
    uint64_t all = 0;
    const long first = YieldsBeforeFirstRow([&] { all = YieldsOf([&] { h->object->SetAttributeTrueFunc(); }); });
    if (first < 0) {
      EXPECT_EQ(all, 0u) << "the empty hook";
    } else {
      ++hooks;
      EXPECT_EQ(first, scope + (HookOpensItsScopeAtOnce(rc.className) ? 0 : 1));
    }
    Close();
  }
  EXPECT_GT(hooks, 100);
}

}  // namespace
}  // namespace modeltest
