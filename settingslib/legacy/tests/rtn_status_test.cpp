#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn/rtn_status.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn/rtn_values.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

constexpr DWORD kLogs = kLogError | kLogWarning;

// An RTN printer "RTN" of the driver on a machine of the generation, and its handle.
struct Handle {
  rtntest::Machine machine;
  LegacyPrinterHandle* h = nullptr;
  Handle(bool nt, const std::string& driver = "RTN Color 900") : machine(nt ? rtntest::Xp() : rtntest::Win98()) {
    rtntest::Printer p;
    p.driver = driver;
    p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
    machine.Add(p);
    h = LO_CreateDispatch(nullptr, "RTN", kLogs);
  }
  ~Handle() {
    if (h) {
      EXPECT_EQ(LO_DestroyDispatch(h), 1);
    }
  }
  LegacySettings& S() { return *AsLegacySettings(h->entry->settings); }
  DEVMODEA* Dm() { return reinterpret_cast<DEVMODEA*>(h->workDevmode); }
  PrintStatus Status() {
    PrintStatus st;
    std::memset(st.bytes, 0x5A, sizeof st.bytes);  // the query zeroes the record itself
    EXPECT_EQ(LO_GetStatusDispatch(h, &st), 1);
    return st;
  }
};

int16_t At(const PrintStatus& st, size_t offset) {
  int16_t v;
  std::memcpy(&v, st.bytes + offset, 2);
  return v;
}
std::string TextAt(const PrintStatus& st, size_t offset) { return reinterpret_cast<const char*>(st.bytes + offset); }

}  // namespace

// A setting string given but not yet written to the device mode already shows in the status; nothing else in
// the record moves.
TEST(RtnStatus, SettingStringsShowBeforeTheDeviceModeIsUpdated) {
  struct Field {
    size_t offset;
    int16_t code;
  };
  struct Case {
    std::string text;
    std::vector<Field> fields;
    std::string jobId;  // the job identifier's text, when the row sets it
  } cases[] = {
      {"Copies:5", {{26, 5}}, ""},
      {"Scale:50", {{4, 50}}, ""},
      {"Orientation:Land", {{10, 2}}, ""},
      {"BindingMarginPlace:face[10]", {{78, 10}}, ""},
      {"CoverType:None", {{90, 1}}, ""},
      {"Orientation:Land,Copies:2", {{10, 2}, {26, 2}}, ""},
      {"JobID:abc", {}, "abc"},
  };
  for (bool nt : {true, false}) {
    Handle x(nt);
    ASSERT_NE(x.h, nullptr);
    const LegacySettings settings = x.S();
    const PrintStatus before = x.Status();
    for (const Case& c : cases) {
      x.S() = settings;  // each row on the settings of a new handle
      ASSERT_EQ(LO_SetDispatch(x.h, c.text.c_str()), 1) << c.text;
      PrintStatus after = x.Status();
      for (const Field& f : c.fields) EXPECT_EQ(At(after, f.offset), f.code) << nt << " " << c.text;
      EXPECT_EQ(TextAt(after, 832), c.jobId.empty() ? TextAt(before, 832) : c.jobId) << c.text;
      // Everything else is what the device mode alone gave.
      for (const Field& f : c.fields) std::memcpy(after.bytes + f.offset, before.bytes + f.offset, 2);
      std::memcpy(after.bytes + 832, before.bytes + 832, 49);
      EXPECT_EQ(std::memcmp(after.bytes, before.bytes, sizeof after.bytes), 0) << nt << " " << c.text;
    }
  }
}

// The status tables: the reported code of an effective code, flagged in the block or read from the device
// mode; codes a table does not know are 0 (0xFFFF for the binding margin).
TEST(RtnStatus, CodesThroughTheStatusTables) {
  struct Case {
    const char* name;
    std::function<void(LegacySettings&, DEVMODEA&)> set;
    size_t offset;
    int16_t reported;
  } cases[] = {
      {"source 6", [](LegacySettings& s, DEVMODEA&) { s.paperSource = 6; SetChange(s, rtnbits::kPaperSource); }, 24, 12},
      {"source 19", [](LegacySettings& s, DEVMODEA&) { s.paperSource = 19; SetChange(s, rtnbits::kPaperSource); }, 24, 9},
      {"source 9", [](LegacySettings& s, DEVMODEA&) { s.paperSource = 9; SetChange(s, rtnbits::kPaperSource); }, 24, 0},
      {"binding 8", [](LegacySettings& s, DEVMODEA&) { s.bindingMargin = 8; SetChange(s, rtnbits::kBindingMargin); }, 74, 5},
      {"binding 9", [](LegacySettings& s, DEVMODEA&) { s.bindingMargin = 9; SetChange(s, rtnbits::kBindingMargin); }, 74, 9},
      {"binding 10", [](LegacySettings& s, DEVMODEA&) { s.bindingMargin = 10; SetChange(s, rtnbits::kBindingMargin); }, 74, -1},
      {"out bin 13", [](LegacySettings& s, DEVMODEA&) { s.outBin = 13; SetChange(s, rtnbits::kOutBin); }, 22, 23},
      {"res 600", [](LegacySettings& s, DEVMODEA&) { s.res = 600; SetChange(s, rtnbits::kRes); }, 216, 3},
      {"device res 300", [](LegacySettings&, DEVMODEA& d) { d.dmPrintQuality = 300; }, 216, 2},
      {"device res 360", [](LegacySettings&, DEVMODEA& d) { d.dmPrintQuality = 360; }, 216, 0},
      {"n-up order 1", [](LegacySettings& s, DEVMODEA&) { s.nupOrientation = 1; SetChange(s, rtnbits::kNupOrientation); }, 12, 3},
      {"n-up order 4", [](LegacySettings& s, DEVMODEA&) { s.nupOrientation = 4; SetChange(s, rtnbits::kNupOrientation); }, 12, 0},
      {"n-up 8", [](LegacySettings& s, DEVMODEA&) { s.nupCode = 8; SetChange(s, rtnbits::kNup); }, 18, 2},
      {"form make 3", [](LegacySettings& s, DEVMODEA&) { s.formMake = 3; SetChange(s, rtnbits::kFormMake); }, 238, 1},
      {"form make 3, creation", [](LegacySettings& s, DEVMODEA&) { s.formMake = 3; SetChange(s, rtnbits::kFormMake); }, 236, 2},
      {"device copies", [](LegacySettings&, DEVMODEA& d) { d.dmCopies = 7; }, 26, 7},
      {"device intent", [](LegacySettings&, DEVMODEA& d) { d.dmICMIntent = 2; }, 108, 2},
  };
  for (bool nt : {true, false}) {
    Handle x(nt);
    ASSERT_NE(x.h, nullptr);
    const LegacySettings settings = x.S();
    const DEVMODEA dm = *x.Dm();
    for (const Case& c : cases) {
      x.S() = settings;
      *x.Dm() = dm;
      c.set(x.S(), *x.Dm());
      EXPECT_EQ(At(x.Status(), c.offset), c.reported) << nt << " " << c.name;
    }
  }
}

// Fields served by some driver classes and layouts only, and the texts of both generations.
TEST(RtnStatus, FieldsByClassAndLayoutAndTexts) {
  for (bool nt : {true, false}) {
    Handle x(nt);
    ASSERT_NE(x.h, nullptr);
    const int g = nt ? 1 : 3;
    auto status = [&] {
      PrintStatus st{};
      EXPECT_EQ((nt ? NT40GetStatusRtn : Win95GetStatusRtn)(x.h, &st), 1);
      return st;
    };
    x.S().faceCover = 1;
    SetChange(x.S(), rtnbits::kFaceCover);
    x.S().insertPositionCount = 2;
    x.S().insertPositions[0] = 3;
    x.S().insertPositions[1] = 7;
    SetChange(x.S(), rtnbits::kInsertPaperPos);
    struct Cover {
      int layout;
      bool filled;
    } covers[] = {{5, false}, {6, true}};
    for (const Cover& c : covers) {
      rtntest::UseLayout(g, c.layout == 5 ? 5 : 6, 1);
      x.h->layoutCode = c.layout;
      const PrintStatus st = status();
      EXPECT_EQ(At(st, 252), c.filled ? 1 : 0) << nt << " " << c.layout;
      EXPECT_EQ(At(st, 264), c.filled ? 2 : 0) << nt << " " << c.layout;
      EXPECT_EQ(At(st, 268), c.filled ? 7 : 0) << nt << " " << c.layout;
      EXPECT_EQ(At(st, 90), 0) << "cover type is for classes 2 to 8";
    }
    // Class 3: the application zoom from driver version 0x180A on.
    rtntest::UseLayout(g, 100, 3);
    x.h->layoutCode = 100;
    x.Dm()->dmScale = 150;
    for (WORD version : {WORD{0x1809}, WORD{0x180A}}) {
      x.Dm()->dmDriverVersion = version;
      const PrintStatus st = status();
      EXPECT_EQ(At(st, 332), version >= 0x180A ? 150 : 0) << nt << " " << version;
    }
    // Texts: the device mode's (UTF-16 on NT 4), or the stored ones while flagged.
    rtntest::UseLayout(g, 11, 2);
    x.h->layoutCode = 11;
    ASSERT_EQ((nt ? NT40SetFormPathValueRtn : Win95SetFormPathValueRtn)(x.h, "C:\\forms\\a.frm", 0), 1);
    ASSERT_EQ((nt ? NT40SetSintenBoxPasswordValueRtn : Win95SetSintenBoxPasswordValueRtn)(x.h, "4711", 0), 1);
    PrintStatus st = status();
    EXPECT_EQ(TextAt(st, 360), "C:\\forms\\a.frm") << nt;
    EXPECT_EQ(TextAt(st, 3603), "4711") << nt;
    std::strcpy(x.S().formPath, "D:\\b.frm");
    SetChange(x.S(), rtnbits::kFormPath);
    std::strcpy(x.S().sintenBoxNumber, "123");
    SetChange(x.S(), rtnbits::kSintenBoxNumber);
    st = status();
    EXPECT_EQ(TextAt(st, 360), "D:\\b.frm") << nt;
    EXPECT_EQ(TextAt(st, 3598), "123") << nt;
  }
}

// Covers and insert sheets given as setting strings on a cover model of driver class 1 with the interposer:
// what the status then reports, the 21st insert position (refused) and a printer without the interposer
// (refused).
TEST(RtnStatus, CoversThroughTheSettingStrings) {
  struct Case {
    std::vector<std::string> texts;
    int result;  // of the last text
    size_t offset;
    int16_t reported;
    DWORD lastError;  // 0: not looked at
    DWORD options = 0x2000;  // the interposer
  };
  std::vector<std::string> positions;
  for (int i = 0; i < 21; ++i) positions.push_back("InsertPaperPos:" + std::to_string(2 + i));
  const Case cases[] = {
      {{"FaceCover:Yes"}, 1, 252, 1, 0},
      {{"FaceCover:Yes"}, 0, 252, 2, 87, 0},  // no interposer: the device mode's "no" stays
      {positions, 0, 264, 20, 87},            // the 21st position is refused, twenty are kept
      {positions, 0, 304, 21, 87},
      {{"ReverceCover:No"}, 1, 254, 2, 0},
      {{"FaceCoverTray:Tray5"}, 1, 258, 6, 0},
      {{"InsertPaperInterposer:A4"}, 1, 312, 4, 0},
      {{"InsertPaperPos:3", "InsertPaperPos:7"}, 1, 268, 7, 0},
      {{"InsertPaperPos:3", "InsertPaperPos:7"}, 1, 264, 2, 0},
      {{"InsertPaperPos:1"}, 0, 264, 0, 0},  // positions start at 2
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      rtntest::Machine machine(nt ? rtntest::Xp() : rtntest::Win98());
      rtntest::Printer p;
      p.driver = "RTN Color 3000";  // model 120 keeps covers from layout 6 on
      p.mainFile = nt ? "rtnpg1.dll" : "rtnpg1.drv";
      p.version = "1.6.0";
      p.privateWords = {{922, 6}};
      machine.Add(p);
      HANDLE printer = nullptr;
      ASSERT_TRUE(OpenPrinterA("RTN", &printer, nullptr));
      ClosePrinter(printer);
      rtntest::UseLayout(nt ? 1 : 3, 6, 1);
      ASSERT_EQ(nt ? NT40WritePdField0x8Rtn("RTN", c.options) : Win95WritePdField0x6Rtn("RTN", c.options), 1);
      LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "RTN", kLogs);
      ASSERT_NE(h, nullptr) << nt;
      ASSERT_EQ(h->layoutCode, 6) << nt;
      int result = -1;
      SetLastError(0);
      for (const std::string& t : c.texts) result = LO_SetDispatch(h, t.c_str());
      EXPECT_EQ(result, c.result) << nt << " " << c.texts.back();
      if (c.lastError) {
        EXPECT_EQ(GetLastError(), c.lastError) << c.texts.back();
      }
      PrintStatus st{};
      ASSERT_EQ(LO_GetStatusDispatch(h, &st), 1);
      EXPECT_EQ(At(st, c.offset), c.reported) << nt << " " << c.texts.back();
      EXPECT_EQ(LO_DestroyDispatch(h), 1);
    }
  }
}
