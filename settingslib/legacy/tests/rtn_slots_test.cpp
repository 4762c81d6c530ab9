#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

constexpr DWORD kLogs = kLogError | kLogWarning;

// An RTN printer "RTN" of the driver on a machine of the generation, and its handle.
struct Handle {
  rtntest::Machine machine;
  LegacyPrinterHandle* h = nullptr;
  Handle(bool nt, const std::string& driver, DWORD logFlags = kLogs) : machine(nt ? rtntest::Xp() : rtntest::Win98()) {
    rtntest::Printer p;
    p.driver = driver;
    p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
    machine.Add(p);
    machine.m.SetRegistryString(HKEY_LOCAL_MACHINE, rtntest::DriverKey(nt, driver), "Driver", p.mainFile);
    h = LO_CreateDispatch(nullptr, "RTN", logFlags);
  }
  ~Handle() {
    if (h) EXPECT_EQ(LO_DestroyDispatch(h), 1);
  }
  LegacySettings& S() { return *AsLegacySettings(h->entry->settings); }
};

}  // namespace

TEST(RtnSlots, HandlesOfTheRtnDrivers) {
  for (bool nt : {true, false}) {
    for (const char* driver : {"RTN Color 900", "RTN Color 900 FAX"}) {
      Handle x(nt, driver);
      ASSERT_NE(x.h, nullptr) << nt << " " << driver << " " << GetLibraryLastError();
      EXPECT_EQ(x.h->family, kFamilyRtn);
      EXPECT_EQ(LegacyOptionModel(x.h->entry), FindRtnModelByDriverName(driver));
      EXPECT_EQ(x.h->driverType, 2);
      EXPECT_EQ(x.h->entry->fax != nullptr, std::string(driver).ends_with("FAX"));
    }
  }
}

namespace {

std::string Text(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }
bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

// Setting strings per keyword group on a print model (9) of both generations: the result, what the block
// holds, the warning written and the last error.
TEST(RtnSlots, SettingStringsReachTheirSetters) {
  struct Case {
    std::string text;
    int ntResult, w95Result;
    void (*check)(const LegacySettings&);  // on success
    std::string warning;                   // a part of a warning line, or empty
    DWORD lastError;                       // 0: not looked at
  } cases[] = {
      {"Copies:5", 1, 1, [](const LegacySettings& s) { EXPECT_EQ(s.copies, 5); EXPECT_TRUE(HasChange(s, rtnbits::kCopies)); }, "", 0},
      {"Copies:1000", 0, 0, nullptr, "", 0},  // classes 2 to 8 take 999 copies
      {"Scale:50", 1, 1, [](const LegacySettings& s) { EXPECT_EQ(s.scale, 50); EXPECT_TRUE(HasChange(s, rtnbits::kScale)); }, "", 0},
      {"Scale:24", 0, 0, nullptr, "", 0},
      {"JobID:abc", 1, 1, [](const LegacySettings& s) { EXPECT_STREQ(s.jobId, "abc"); }, "", 0},
      {"Orientation:Land,Copies:2", 1, 1, [](const LegacySettings& s) { EXPECT_EQ(s.orientation, 2); EXPECT_EQ(s.copies, 2); }, "", 0},
      {"BindingMarginPlace:face[10]", 1, 1, [](const LegacySettings& s) { EXPECT_EQ(s.bindingWidthFront, 10); }, "", 0},
      {"BindingMarginPlace:face10", 0, 0, nullptr, "BindingMarginPlace:Unknown Parameter", 87},
      {"AdjustObjectLightness:graph[-101]", 0, 0, nullptr, "AdjustObjectXXXX:Unknown Parameter", 87},
      {"ConfidentialDocumentName:" + std::string(26, 'a'), 0, 0, nullptr, "ConfidentialDocumentName:Unknown Parameter", 87},
      {"SintenBoxPassword:12345", 0, 0, nullptr, "SintenBoxPassword:Unknown Parameter", 87},
      {"SintenBoxNumber:1234", 0, 0, nullptr, "SintenBoxNumber:Unknown Parameter", 87},
      // NT 4 cannot set GraphicDisposal; Windows 95 converts it.
      {"GraphicDisposal:Yes", 0, 1, [](const LegacySettings& s) { EXPECT_EQ(s.graphicDisposal, 1); }, "", 0},
      // Fax keywords on a print model.
      {"FaxTitle:Quarter", 0, 0, nullptr, "FaxTitle:" + Text(4351), 87},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      Handle x(nt, "RTN Color 900");
      ASSERT_NE(x.h, nullptr);
      SinkScope sink;
      SetLibraryLastError(0);
      int result = LO_SetDispatch(x.h, c.text.c_str());
      const int expected = nt ? c.ntResult : c.w95Result;
      EXPECT_EQ(result, expected) << nt << " " << c.text;
      if (expected && c.check) {
        c.check(x.S());
        EXPECT_EQ(x.S().origin, nt ? 1u : 2u) << c.text;
      }
      if (!c.warning.empty()) EXPECT_TRUE(Has(sink.sink.Texts(), c.warning)) << nt << " " << c.text;
      if (c.lastError) EXPECT_EQ(GetLastError(), c.lastError) << nt << " " << c.text;
    }
  }
  Handle x(true, "RTN Color 900");
  SinkScope sink;
  ASSERT_EQ(LO_SetDispatch(x.h, "GraphicDisposal:Yes"), 0);
  EXPECT_TRUE(Has(sink.sink.Texts(), Text(4352)));
  EXPECT_EQ(x.S().graphicDisposal, 0);
}

// The mailbox password goes into the block and never into a trace.
TEST(RtnSlots, TheMailboxPasswordIsNeverTraced) {
  for (bool nt : {true, false}) {
    Handle x(nt, "RTN Color 900", kLogError | kLogWarning | kLogTrace);
    ASSERT_NE(x.h, nullptr);
    SinkScope sink;
    LO_SetDispatch(x.h, "SintenBoxPassword:4711");
    EXPECT_TRUE(Has(sink.sink.Texts(), "SintenBoxPassword")) << nt;
    EXPECT_FALSE(Has(sink.sink.Texts(), "4711")) << nt;
  }
}

TEST(RtnSlots, JobIdResetLeavesAnEmptyTextWithItsBit) {
  for (bool nt : {true, false}) {
    Handle x(nt, "RTN Color 900");
    ASSERT_EQ(LO_SetDispatch(x.h, "JobID:abc"), 1);
    ASSERT_EQ(LO_ResetDispatch(x.h, "JobID"), 1);
    EXPECT_EQ(x.S().jobId[0], 0);
    EXPECT_TRUE(HasChange(x.S(), rtnbits::kJobId));
    EXPECT_EQ(x.S().origin, nt ? 1u : 2u);
  }
}
