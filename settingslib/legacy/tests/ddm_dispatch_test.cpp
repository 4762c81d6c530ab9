#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/tests/ddm_machine.h"

using nlohmann::json;

TEST(DdmDispatch, StatusOfAModuleServedHandle) {
  json values = {{"8", 9}, {"262", 0}, {"266", 14}, {"7", 2}, {"12", 3}};
  ddmtest::ModuleMachine mm("RTN Color 2100", "rtnpg6.dll", json{{"values", values}});
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Module", kLogError);
  ASSERT_NE(h, nullptr);
  PrintStatus s;
  std::memset(&s, 0xEE, sizeof s);
  ASSERT_EQ(LO_GetStatusDispatch(h, &s), 1);
  EXPECT_EQ(StatusCode(s, 2), 1);    // OutPaper 0 reads as 1
  EXPECT_EQ(StatusCode(s, 22), 31);  // bin 14
  EXPECT_EQ(StatusCode(s, 1000), 0);  // the record was zeroed
  // No record: 4309 and the invalid-data error.
  {
    SinkScope sink;
    SetLastError(0);
    EXPECT_EQ(LO_GetStatusDispatch(h, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    ASSERT_FALSE(sink.sink.Texts().empty());
    EXPECT_EQ(sink.sink.Texts().back(), plat::Utf16ToUtf8(LoadMessageTextW(4309)));
  }
  // A module that refuses the device mode gives no status and no message.
  mm.Store(json{{"values", values}, {"faults", {{"DdmDLL_ReplaceDevmode", -2}}}});
  {
    SinkScope sink;
    EXPECT_EQ(LO_GetStatusDispatch(h, &s), 0);
    EXPECT_TRUE(sink.sink.Texts().empty());
  }
  EXPECT_EQ(LO_DestroyDispatch(h), 1);
}

// A module-served RTN handle binds and opens the module before it locks its API entry: a module that cannot be
// bound or opened ends the creation before the lock traces or allocates anything.
TEST(DdmDispatch, TheModuleIsOpenedBeforeTheEntryIsLocked) {
  const std::string lock = "LockPrnAPIEntryRtn : OS_WINDOWNNT40";
  struct Case {
    const char* what;
    bool failOpen, removeModule;
    bool made;
  };
  for (const Case& c : {Case{"opened", false, false, true}, Case{"open fails", true, false, false},
                        Case{"no module", false, true, false}}) {
    json store = {{"values", {{"8", 9}}}};
    if (c.failOpen) store["failInitialize"] = true;
    ddmtest::ModuleMachine mm("RTN Color 2100", "rtnpg6.dll", store);
    if (c.removeModule)
      for (const auto& e : std::filesystem::recursive_directory_iterator(mm.machine.m.folder()))
        if (e.path().filename() == "QVZDDMIF.DLL") {
          std::filesystem::remove(e.path());
          break;
        }
    SinkScope sink;
    LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Module", kLogTrace);
    EXPECT_EQ(h != nullptr, c.made) << c.what;
    const std::vector<std::string> texts = sink.sink.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), lock), c.made ? 1 : 0) << c.what;
    if (h) LO_DestroyDispatch(h);
  }
}
