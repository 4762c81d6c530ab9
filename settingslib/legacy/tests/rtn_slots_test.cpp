#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"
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
    if (h) {
      EXPECT_EQ(LO_DestroyDispatch(h), 1);
    }
  }
  LegacySettings& S() { return *AsLegacySettings(h->entry->settings); }
};

}  // namespace

namespace {

// A message's text; a message without one would make every "holds the text" test pass.
std::string Text(UINT id) {
  std::string t = plat::Utf16ToUtf8(LoadMessageTextW(id));
  if (t.empty()) ADD_FAILURE() << "no text for message " << id;
  return t.empty() ? "(no text)" : t;
}
bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

// Without printer data the NT generation's device options fail (4302) and no handle is made.
TEST(RtnSlots, NoHandleWithoutPrinterDataOnTheNtGeneration) {
  rtntest::Machine machine(rtntest::Xp());
  rtntest::Printer p;
  p.dataSize = 0;
  machine.Add(p);
  SinkScope sink;
  EXPECT_EQ(LO_CreateDispatch(nullptr, "RTN", kLogs), nullptr);
  EXPECT_TRUE(Has(sink.sink.Texts(), Text(4302)));
}

// Handles of drivers of every class on both generations: the model of the driver-name table, the class of the
// main file, the layout code of the driver version.
TEST(RtnSlots, HandlesByDriverClassAndModel) {
  struct Case {
    const char* driver;
    const char* file;  // without its ending (.dll on NT, .drv on Windows 95)
    const char* version;
    int driverClass;
  } cases[] = {
      {"RTN Page 1100", "rtnpg0", "1.6.0", 0}, {"RTN Page 3300", "rtnpg1", "1.6.0", 1},
      {"RTN Page 7700", "rtnfx3", "1.0.0", 3}, {"RTN Fax 100 FAX", "rtnfx3", "1.0.0", 3},
      {"RTN Page 4400", "rtnpg4", "1.0.0", 4},
      {"RTN Fax 107 FAX", "rtnfx5", "1.0.0", 5}, {"RTN Page 6600", "rtnpg6", "1.0.0", 6},
      {"RTN Color 1000", "rtnpg7", "2.0.0", 7}, {"RTN Color 1100", "rtnpg8", "2.0.0", 8},
  };  // (the class-5 printers and the later colour printers are served through their data-manager module)
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      rtntest::Machine machine(nt ? rtntest::Xp() : rtntest::Win98());
      rtntest::Printer p;
      p.driver = c.driver;
      p.mainFile = std::string(c.file) + (nt ? ".dll" : ".drv");
      p.version = c.version;
      machine.Add(p);
      LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "RTN", kLogs);
      ASSERT_NE(h, nullptr) << nt << " " << c.driver;
      EXPECT_EQ(h->driverType, c.driverClass) << c.driver;
      EXPECT_EQ(LegacyOptionModel(h->entry), FindRtnModelByDriverName(c.driver));
      EXPECT_GT(h->layoutCode, 0);
      EXPECT_EQ(h->entry->fax != nullptr, IsRtnModelGroupA(LegacyOptionModel(h->entry)) == 1) << c.driver;
      EXPECT_EQ(LO_DestroyDispatch(h), 1);
    }
  }
}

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
      {"CoverType:None", 1, 1, [](const LegacySettings& s) { EXPECT_EQ(s.coverType, 1); EXPECT_TRUE(HasChange(s, rtnbits::kCoverType)); }, "", 0},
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
      if (!c.warning.empty()) {
        EXPECT_TRUE(Has(sink.sink.Texts(), c.warning)) << nt << " " << c.text;
      }
      if (c.lastError) {
        EXPECT_EQ(GetLastError(), c.lastError) << nt << " " << c.text;
      }
    }
  }
  Handle x(true, "RTN Color 900");
  SinkScope sink;
  SetLibraryLastError(1234);
  ASSERT_EQ(LO_SetDispatch(x.h, "GraphicDisposal:Yes"), 0);
  EXPECT_TRUE(Has(sink.sink.Texts(), Text(4352)));
  EXPECT_EQ(x.S().graphicDisposal, 0);
  EXPECT_EQ(GetLibraryLastError(), 1234u);  // the warning alone: no last error of its own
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

// MsiOrient traces its value as a message on NT 4 and as a number on Windows 95.
TEST(RtnSlots, MsiOrientTracesByGeneration) {
  for (bool nt : {true, false}) {
    Handle x(nt, "RTN Color 900", kLogError | kLogWarning | kLogTrace);
    ASSERT_NE(x.h, nullptr);
    SinkScope sink;
    LO_SetDispatch(x.h, "MsiOrient:TATE");
    EXPECT_TRUE(Has(sink.sink.Texts(), nt ? "Set MsiOrient : TATE" : "Set MsiOrient : 2200")) << nt;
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

namespace {

int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
const BYTE* Entry(const LegacyPrinterHandle* h, int i) { return h->entry->fax + rtnfax::kRecords + i * rtnfax::kRecordSize; }
std::string EntryText(const LegacyPrinterHandle* h, int i, size_t at) {
  return reinterpret_cast<const char*>(Entry(h, i) + at);
}
int16_t Count(const LegacyPrinterHandle* h) { return Get16(h->entry->fax + rtnfax::kCount); }

}  // namespace

// A name given before a number belongs to the destination the number adds; the next name to the next one.
TEST(RtnSlots, FaxDestinationsAndTheirTexts) {
  for (bool nt : {true, false}) {
    Handle x(nt, "RTN Color 900 FAX");
    ASSERT_NE(x.h, nullptr);
    ASSERT_EQ(LO_SetDispatch(x.h, "FaxToName:Ann,FaxToNumber:\"0312[G3]\",FaxToName:Bob,FaxTitle:Quarter"), 1) << nt;
    EXPECT_EQ(Count(x.h), 1);
    EXPECT_EQ(EntryText(x.h, 0, rtnfax::rec::kName), "Ann");
    EXPECT_EQ(Get16(Entry(x.h, 0) + rtnfax::rec::kKind), 1);
    EXPECT_EQ(Get16(Entry(x.h, 0) + rtnfax::rec::kType), 1);
    EXPECT_EQ(EntryText(x.h, 1, rtnfax::rec::kName), "Bob");
    EXPECT_STREQ(reinterpret_cast<const char*>(x.h->entry->fax + rtnfax::kTitle), "Quarter");
    EXPECT_TRUE(HasChange(x.S(), rtnbits::kFaxSendList));
    EXPECT_EQ(x.S().origin, nt ? 1u : 2u);
    // A refused address leaves the entry being prepared as it was; the count does not rise.
    EXPECT_EQ(LO_SetDispatch(x.h, "FaxToNAISEN:\"12[bad]\""), 0);
    EXPECT_EQ(Count(x.h), 1);
    EXPECT_EQ(EntryText(x.h, 1, rtnfax::rec::kName), "Bob");
    // Texts longer than their fields are refused.
    EXPECT_EQ(LO_SetDispatch(x.h, ("FaxToName:" + std::string(41, 'n')).c_str()), 0);
    EXPECT_EQ(GetLastError(), 87u);
    EXPECT_EQ(EntryText(x.h, 1, rtnfax::rec::kName), "Bob");
    ASSERT_EQ(LO_SetDispatch(x.h, ("FaxFromName:" + std::string(40, 's')).c_str()), 1);
    // The sender texts go into both copies.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(x.h->entry->fax + 57 + 41)), std::string(40, 's'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(x.h->entry->fax + rtnfax::kSender + 41)), std::string(40, 's'));
    ASSERT_EQ(LO_ResetDispatch(x.h, "FaxFromName"), 1);
    EXPECT_EQ(x.h->entry->fax[rtnfax::kSender + 41], 0);
    EXPECT_TRUE(HasChange(x.S(), rtnbits::kFaxSender));
    // The reset of the destinations empties the list.
    ASSERT_EQ(LO_ResetDispatch(x.h, "FaxToNum"), 1);
    EXPECT_EQ(Count(x.h), 0);
    EXPECT_EQ(EntryText(x.h, 0, rtnfax::rec::kName), "");
  }
}

// Making the settings the default: a send list that cannot be stored fails the call and keeps the destinations
// in the handle's book, still pending, so a later call stores them.
TEST(RtnSlots, AFailedSendListKeepsItsPendingDestinations) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT" : "Windows 95");
    Handle x(nt, "RTN Color 900 FAX");
    ASSERT_NE(x.h, nullptr);
    ASSERT_EQ(LO_SetDispatch(x.h, "FaxToNumber:\"0312[G3]\""), 1);
    ASSERT_EQ(Count(x.h), 1);
    plat::testing::FailRegistryValueWrites(u"FaxSendList1");
    EXPECT_EQ(LO_SetDefaultPrinterDispatch(x.h, 0), 0);
    plat::testing::FailRegistryValueWrites(u"");
    EXPECT_EQ(Count(x.h), 1);
    EXPECT_EQ(EntryText(x.h, 0, rtnfax::rec::kNumber), "0312");
    EXPECT_TRUE(HasChange(x.S(), rtnbits::kFaxSendList));
    ASSERT_EQ(LO_SetDefaultPrinterDispatch(x.h, 0), 1);
    std::vector<BYTE> stored(rtnfax::kBookSize, 0);
    ASSERT_EQ(RtnLoadFaxSendList("RTN", stored.data(), nt), 1);
    EXPECT_EQ(Get16(stored.data() + rtnfax::kCount), 1);
  }
}

TEST(RtnSlots, FiftyDestinationsAtMost) {
  Handle x(true, "RTN Color 900 FAX");
  ASSERT_NE(x.h, nullptr);
  std::string text;
  for (int i = 0; i < 50; ++i) text += (i ? "," : "") + std::string("FaxToNumber:\"03") + std::to_string(1000 + i) + "[G3]\"";
  ASSERT_EQ(LO_SetDispatch(x.h, text.c_str()), 1);
  EXPECT_EQ(Count(x.h), 50);
  SinkScope sink;
  for (const char* more : {"FaxToNumber:\"0399[G3]\"", "FaxToShortNumber:***", "FaxToName:Late"}) {
    EXPECT_EQ(LO_SetDispatch(x.h, more), 0) << more;
    EXPECT_TRUE(Has(sink.sink.Texts(), Text(4783))) << more;
  }
  EXPECT_EQ(Count(x.h), 50);
  // Resetting the texts of the entry being prepared changes nothing when there is none.
  std::vector<BYTE> before(x.h->entry->fax, x.h->entry->fax + rtnfax::kBookSize);
  EXPECT_EQ(LO_ResetDispatch(x.h, "FaxToName"), 1);
  EXPECT_EQ(LO_ResetDispatch(x.h, "FaxToAddInfo"), 1);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), x.h->entry->fax));
}

TEST(RtnSlots, ShortDialNumbersByDriverClassAndOptions) {
  struct Case {
    const char* value;
    DWORD options;  // the device-option flags of the handle
    int result;
  } cases[] = {
      {"***", 0, 1},     {"1**", 0, 0},   {"*12", 0, 0},   {"012", 0, 1},     {"000", 0, 0},
      {"50*", 0, 1},     {"51*", 0, 0},   {"51*", 0x10000, 1}, {"500", 0, 1}, {"501", 0, 0},
      {"999", 0x10000, 1}, {"000", 0x10000, 0}, {"12", 0, 0}, {"1a2", 0, 0},
  };
  for (const Case& c : cases) {
    Handle x(true, "RTN Color 900 FAX");
    ASSERT_NE(x.h, nullptr);
    x.h->deviceOptionFlags = c.options;
    SinkScope sink;
    EXPECT_EQ(LO_SetDispatch(x.h, (std::string("FaxToShortNumber:") + c.value).c_str()), c.result) << c.value;
    EXPECT_EQ(Count(x.h), c.result);
    if (c.result) {
      EXPECT_EQ(EntryText(x.h, 0, rtnfax::rec::kNumber), c.value);
      EXPECT_EQ(Get16(Entry(x.h, 0) + rtnfax::rec::kType), 2);
      EXPECT_EQ(Get16(Entry(x.h, 0) + rtnfax::rec::kComMode), 1);
    } else {
      EXPECT_TRUE(Has(sink.sink.Texts(), Text(4349))) << c.value;
    }
  }
}

// The job's page count, send time and value words.
TEST(RtnSlots, FaxJobValues) {
  struct Case {
    std::string text;
    int result;
    size_t at;       // the block's field
    int16_t value;   // what it holds afterwards
    UINT message;    // a warning's message, 0 none
  } cases[] = {
      {"FaxPageCount:12", 1, 6, 12, 0},        {"FaxPageCount:12a", 0, 6, 0, 0},
      {"FaxPageCount:10000", 0, 6, 0, 4350},   {"FaxTime:no", 1, 10, 2, 0},
      {"FaxTime:9:30", 1, 12, 9, 0},       {"FaxTime:24:00", 0, 10, 0, 4441},
      {"FaxTime:9", 0, 10, 0, 4441},           {"FaxTime:No:30", 0, 10, 0, 4441},
      {"FaxTime:no:30", 0, 14, 0, 4441},       {"FaxRes:200X200", 1, 4, 2, 0},
      {"FaxRes:No", 0, 4, 0, 0},               {"FaxSheetLang:Japanese", 1, 16, 1, 0},
      {"FaxNameSuffix:SAMA", 1, 18, 2, 0},     {"FaxSendStyle:Yes", 1, 22, 2, 0},
      {"FaxSendSheet:No", 1, 8, 2, 0},         {"FaxSendSheetType:Default", 1, 26, 1, 0},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      Handle x(nt, "RTN Color 900 FAX");
      ASSERT_NE(x.h, nullptr);
      std::memset(x.h->entry->fax + c.at, 0, 2);
      SinkScope sink;
      EXPECT_EQ(LO_SetDispatch(x.h, c.text.c_str()), c.result) << nt << " " << c.text;
      EXPECT_EQ(Get16(x.h->entry->fax + c.at), c.value) << nt << " " << c.text;
      if (c.message) {
        EXPECT_TRUE(Has(sink.sink.Texts(), Text(c.message))) << c.text;
      }
      if (!c.result && !c.message && c.text.starts_with("FaxPageCount")) {
        EXPECT_TRUE(sink.sink.Texts().empty());
      }
    }
  }
  // Resetting the multi-send name writes its default text and marks it like setting it.
  Handle x(true, "RTN Color 900 FAX");
  ASSERT_EQ(LO_ResetDispatch(x.h, "FaxMultiSendName"), 1);
  EXPECT_EQ(plat::AnsiToUtf16(reinterpret_cast<const char*>(x.h->entry->fax + 28)), u"各位");
  EXPECT_TRUE(HasChange(x.S(), rtnbits::kFaxMultiSendName));
}
