// The device methods of every registered class: whether each yields before it opens its scope. A model's
// own method yields once first unless its class is listed; the frame's bodies (a scope without the class's
// name) yield once first too.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

// The methods, by class, whose scope opens at once.
const std::set<std::string>& AtOnce(const std::string& className) {
  static const std::set<std::string> all = {"SetForm", "SetForm_HJVer6", "GetStatus", "GetDeviceInfo",
                                            "SetDeviceInfo", "GetJobOwner", "SetJobOwner"};
  static const std::set<std::string> none;
  static const std::map<std::string, std::set<std::string>> byClass = {
      {"CQvDdmVantoro2", {"SetForm", "SetForm_HJVer6", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmVantoro2PL", {"SetForm", "SetForm_HJVer6"}},
      {"CQvDdmVantoro2FO", {"SetForm", "SetForm_HJVer6"}},
      {"CQvDdmVantoro3", {"SetForm", "SetForm_HJVer6"}},
      {"CQvDdmOrbaldi", all},
      {"CQvDdmOrbaldiVariant1", all},
      {"CQvDdmOrbaldiFAX", all},
      {"CQvDdmOrbaldiFAXVariant1", all},
      {"CQvDdmCremlo", all},
      {"CQvDdmCremloEX", all},
      {"CQvDdmTeskarIII", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmTeskarIIIVariant1", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmTeskarIII_PL", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmTeskarIII_PLVariant1", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmDrovask", {"GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmKetrovFAX", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmKetrovFAXVariant1", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmKetrov2FAX", {"SetForm", "GetStatus", "GetDeviceInfo", "SetDeviceInfo"}},
      {"CQvDdmUlmarteFAX", {"GetStatus"}},
      {"CQvDdmQuessaA4", {"SetForm_HJVer6"}},
  };
  auto it = byClass.find(className);
  return it == byClass.end() ? none : it->second;
}

class DeviceMethods : public EveryClassTest {};

TEST_F(DeviceMethods, EachClassYieldsBeforeItsScopeAsItsFamilyGives) {
  plat::testing::ScopedSimulatedSleep simulated;
  std::string text;
  const long scope = YieldsBeforeFirstRow([] { CTraceScope s(u"a", u"b", nullptr, kLogTrace); }, &text);
  ASSERT_GE(scope, 0);
  std::set<std::string> seen;
  for (const RegisteredClass& rc : EveryClass()) {
    if (!seen.insert(rc.className).second) continue;
    SCOPED_TRACE(rc.Label());
    ASSERT_TRUE(InstallClass(rc));
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    CDrvQvBase* o = h->object;
    const auto check = [&](const std::string& method, auto call) {
      std::string first;
      const long yields = YieldsBeforeFirstRow(call, &first);
      if (yields < 0) return;  // a method that writes no trace
      const bool own = first.find("CQvD") != std::string::npos;
      EXPECT_EQ(yields, scope + (own && AtOnce(rc.className).count(method) ? 0 : 1)) << method << ": " << first;
    };
    check("SetForm", [&] { o->SetForm(1, 2970, 2100, "Form", 1); });
    check("SetForm_HJVer6", [&] { o->SetForm_HJVer6(2970, 2100, "Form", 1, 0); });
    check("GetStatus", [&] {
      PrintStatus status{};
      o->GetStatus(&status);
    });
    DeviceInfo info{};
    check("GetDeviceInfo", [&] { o->GetDeviceInfo(&info); });
    check("SetDeviceInfo", [&] { o->SetDeviceInfo(&info); });
    check("GetJobOwner", [&] {
      int mode = 0;
      char name[64] = {};
      o->GetJobOwner(&mode, name);
    });
    check("SetJobOwner", [&] { o->SetJobOwner(0, "owner"); });
    Close();
  }
}

// Initialize, the class's own or the frame's, yields once before its first scope opens, under the log flags
// that write every scope's line (an empty caption included).
TEST_F(DeviceMethods, InitializeYieldsOnceBeforeItsScope) {
  plat::testing::ScopedSimulatedSleep simulated;
  const long scope = YieldsBeforeFirstRow([] { CTraceScope s(u"a", u"b", nullptr, kLogTrace); });
  ASSERT_GE(scope, 0);
  std::set<std::string> seen;
  int own = 0;
  for (const RegisteredClass& rc : EveryClass()) {
    if (!seen.insert(rc.className).second) continue;
    SCOPED_TRACE(rc.Label());
    ASSERT_TRUE(InstallClass(rc));
    for (DWORD flags : {kLogTrace | kLogVerbose, kLogVerbose}) {
      ASSERT_NE(Open(flags), nullptr);
      std::string first;
      EXPECT_EQ(YieldsBeforeFirstRow([&] { h->object->Initialize(nullptr, flags); }, &first), scope + 1)
          << flags << ": " << first;
      own += flags == kLogVerbose && first.find(rc.className + "::Initialize()") != std::string::npos;
      Close();
    }
  }
  EXPECT_EQ(own, 2);  // the two classes with an Initialize of their own
}

}  // namespace
}  // namespace modeltest
