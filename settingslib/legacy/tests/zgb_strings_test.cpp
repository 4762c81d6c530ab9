/*
 * Drives the ZGB settings from end to end through the library's exported functions, on an NT and a
 * Windows 95 machine. A setting string given to qvPAPI_SetEX becomes pending changes in the
 * settings block, and qvPAPI_CreateDC moves these into the working device mode and clears them.
 * The tests look behind the exports at both places, and turn raw fields back into codes with the
 * pickers. Logged texts are caught in a sink, to check refusals and to explain failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_dm_fields.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

extern "C" {
// Names with C linkage carry no parameter types, so a declaration that differs from the definition
// would still link and then fail at run time.
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_Destroy(ApiHandle*);
}

namespace {

// Errors and warnings are both asked for when the handle is created, since the refusal test
// compares the logged texts.
constexpr DWORD kLogs = kLogError | kLogWarning;

// A ZGB printer reached through the library's exports.
struct Api {
  // Declared first, so it is built before the other members and is still there while the
  // destructor body destroys the handle.
  zgbtest::Machine machine;
  // Kept for the object's lifetime: the constructor passes a pointer into it, and the destructor
  // needs the same name to remove the driver entry.
  std::string driver;
  ApiHandle* api = nullptr;
  // Taken from the object behind api and not destroyed separately. It stays null if creation fails
  // or gives another kind of object, so tests check it before using the helpers below.
  LegacyPrinterHandle* h = nullptr;
  bool nt;

  Api(const plat::MachineInfo& system, zgbtest::Printer p) : machine(system), nt(system.platformId == 2) {
    driver = machine.Add(p);
    // The driver name is known only once the printer is added, and its entry is registered before
    // the handle is created.
    AddSupportedDriver({driver.c_str(), 0xFFFFFFFF, 0, 0xFFFFFFFF});
    api = qvPAPI_Create(nullptr, "ZGB", kLogs);
    if (auto* o = api ? dynamic_cast<CQvOldPrinters*>(api->object) : nullptr) h = o->legacyHandle();
  }
  ~Api() {
    if (api) qvPAPI_Destroy(api);
    RemoveSupportedDriver(driver.c_str());
  }
  // A copy would destroy the same handle and remove the same driver entry a second time.
  Api(const Api&) = delete;
  Api& operator=(const Api&) = delete;

  // The last argument of the pickers: 1 for NT, 3 for Windows 95.
  int g() const { return nt ? 1 : 3; }
  DEVMODEA& Pub() { return *reinterpret_cast<DEVMODEA*>(h->workDevmode); }
  // Gives the number as the device mode holds it, not the setting's code. The length passed covers
  // the public part plus the driver's private part.
  int Raw(const ZgbDmField& f) { return f.Read(h->workDevmode, size_t{Pub().dmSize} + Pub().dmDriverExtra, nt); }
  std::string Text(BYTE* (*ntField)(void*), BYTE* (*w95Field)(void*)) {
    return reinterpret_cast<const char*>((nt ? ntField : w95Field)(h->workDevmode));
  }
  // True if any bit is set in any word of the change flags, whichever setting it belongs to.
  bool Pending() {
    for (uint32_t w : AsLegacySettings(h->entry->settings)->changes)
      if (w) return true;
    return false;
  }
};

std::string MessageText(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }
// Looks for a part of a line, so a message still matches when the log puts other text around it.
bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

zgbtest::Printer Typed(int model, int position, const char* version = "3.9.0") {
  zgbtest::Printer p;
  p.model = model;
  p.position = position;
  p.version = version;
  return p;
}

// Setting strings per keyword group, then CreateDC: what each group leaves in the device mode, read back
// through the pickers (so each stored field turns into the code the string asked for).
TEST(ZgbStrings, SettingStringsReachTheDeviceModeOnCreateDC) {
  // The check runs after CreateDC. The printer comes last so that a case can leave it out and get
  // model 1, position 0.
  struct Case {
    const char* group;
    std::string text;
    std::function<void(Api&)> check;
    zgbtest::Printer printer = Typed(1, 0);
  } cases[] = {
      {"copies and orientation", "Copies:5,Orientation:Land", [](Api& a) {
         EXPECT_EQ(a.Pub().dmCopies, 5);
         EXPECT_EQ(a.Pub().dmOrientation, 2);
       }},
      {"scale", "Scale:150", [](Api& a) {
         // Scale alone also switches zoom on; the next case shows that a Zoom:No after it wins.
         EXPECT_EQ(a.Raw(zgbdm::kZoomOn), 1);
         EXPECT_EQ(a.Raw(zgbdm::kZoomPercent), 150);
       }},
      {"scale with zoom off", "Scale:150,Zoom:No", [](Api& a) { EXPECT_EQ(a.Raw(zgbdm::kZoomOn), 0); }},
      {"paper", "PaperSize:A4,PaperSource:MSI,PaperType:Thick,PageRotate:Yes", [](Api& a) {
         EXPECT_EQ(PickStoredPaperSourceZgb2(nullptr, a.Raw(zgbdm::kPaperSource), a.g()), 12);
         EXPECT_EQ(PickStoredPaperTypeZgb2(nullptr, a.Raw(zgbdm::kPaperType), a.g()), 2);
         EXPECT_EQ(PickStoredPageRotateZgb2(nullptr, a.Raw(zgbdm::kPageRotate), a.g()), 1);
       }},
      {"layout", "FitToOutPaper:2Up-Jun,NupOrientation:Land", [](Api& a) {
         // FitToOutPaper ends up in the same field as Nup, so its 2Up value is read back with the
         // Nup picker.
         EXPECT_EQ(PickStoredNupZgb2(nullptr, a.Raw(zgbdm::kNup), a.g()), 2);
         EXPECT_EQ(PickStoredNupOrientationZgb2(nullptr, a.Raw(zgbdm::kNupOrientation), a.g()), 3);
       }},
      {"poster", "PageComposeType:Poster,PosterDivision:3X3,PosterTonbo:Yes", [](Api& a) {
         EXPECT_EQ(PickStoredPageComposeTypeZgb2(nullptr, a.Raw(zgbdm::kPageComposeType), a.g()), 2);
         EXPECT_EQ(PickStoredPosterNumberZgb2(nullptr, a.Raw(zgbdm::kPosterDivision), a.g()), 2);
         EXPECT_EQ(PickStoredPosterTonboZgb2(nullptr, a.Raw(zgbdm::kPosterTonbo), a.g()), 1);
       }},
      {"colour on a colour driver", "ColorMode:BlackAndWhite,TT-Bitmap:Yes,EnvelopeRotate:Yes", [](Api& a) {
         EXPECT_EQ(PickStoredColorModeZgb2(nullptr, a.Raw(zgbdm::kColorMode), a.g()), 2);
         EXPECT_EQ(PickStoredTTBitmapZgb2(nullptr, a.Raw(zgbdm::kTtBitmap), a.g()), 1);
         EXPECT_EQ(PickStoredEnvelopeRotateZgb2(nullptr, a.Raw(zgbdm::kEnvelopeRotate), a.g()), 1);
       }, Typed(9, 5)},
      {"quality", "QualityType:OHP", [](Api& a) {
         EXPECT_EQ(PickStoredQualityTypeZgb2(nullptr, a.Raw(zgbdm::kQualityType), a.g()), 4);
       }},
      {"job id", "JobID:job-7", [](Api& a) {
         EXPECT_EQ(a.Text(NT40GetDmField0x704Zgb2, W95GetDmField0x474Zgb2), "job-7");
       }, Typed(9, 5)},
  };
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.group) + (system.platformId == 2 ? " NT" : " Windows 95"));
      Api a(system, c.printer);
      ASSERT_NE(a.h, nullptr);
      {
        // Has its own scope so that texts logged while setting are not mixed with those of
        // CreateDC.
        SinkScope set;
        ASSERT_EQ(qvPAPI_SetEX(a.api, c.text.c_str()), 1) << (set.sink.Texts().empty() ? "" : set.sink.Texts().back());
      }
      // Without this, the check after CreateDC that nothing is pending would also pass if the
      // string had stored nothing.
      ASSERT_TRUE(a.Pending());
      SinkScope sink;
      HDC dc = qvPAPI_CreateDC(a.api);
      ASSERT_NE(dc, nullptr) << (sink.sink.Texts().empty() ? "" : sink.sink.Texts().back());
      c.check(a);
      EXPECT_FALSE(a.Pending());
      EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
    }
  }
}

// Refusals of the setters: their messages, or none for the counts out of range; nothing is stored.
TEST(ZgbStrings, Refusals) {
  // The two flags limit a case to the systems that refuse it: ImageMode:Yes is tried on NT only.
  struct Case {
    const char* text;
    // The silent cases are numbers out of range, such as 1000 copies, one more than the highest
    // count of 999.
    UINT message;  // 0: refused without a message
    bool nt = true, w95 = true;
    zgbtest::Printer printer = Typed(1, 0);
  } cases[] = {
      {"ImageMode:Yes", 4352, true, false},
      {"DocumentMonitor:Yes", 4355},
      {"OutBin:SorterJun", 4356},
      {"JobID:0123456789012345678901234567890123456789012345678", 4590, true, true, Typed(9, 5)},
      {"BindingMarginPlace:reverce[10]", 4743, true, true, Typed(5, 3)},
      {"Copies:1000", 0},
      {"Scale:24", 0},
  };
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    const bool nt = system.platformId == 2;
    for (const Case& c : cases) {
      if ((nt && !c.nt) || (!nt && !c.w95)) continue;
      SCOPED_TRACE(std::string(c.text) + (nt ? " NT" : " Windows 95"));
      Api a(system, c.printer);
      ASSERT_NE(a.h, nullptr);
      SinkScope sink;
      EXPECT_EQ(qvPAPI_SetEX(a.api, c.text), 0);
      if (c.message) {
        EXPECT_TRUE(Has(sink.sink.Texts(), MessageText(c.message)));
      } else {
        // A silent refusal must log nothing at all, so the whole sink is checked and not just one
        // message.
        EXPECT_TRUE(sink.sink.Texts().empty());
      }
      EXPECT_FALSE(a.Pending());
    }
  }
}

// QualityType per driver type and system: the quality mode the driver's list keeps for the code.
TEST(ZgbStrings, QualityTypesPerDriverType) {
  struct Case {
    int model, position;
    const char* word;
    int code;
  };
  // A word keeps its code on whichever driver type it is tried: OHP is 4 on four of them and Draw
  // is 7 on two.
  const Case cases[] = {
      {1, 0, "OHP", 4}, {7, 0, "OHP", 4}, {3, 4, "Draw", 7}, {4, 3, "Draw", 7}, {9, 6, "OHP", 4},
      {50, 5, "OHP", 4}, {100, 2, "Standard", 1},
  };
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.word) + " type position " + std::to_string(c.position) +
                   (system.platformId == 2 ? " NT" : " Windows 95"));
      Api a(system, Typed(c.model, c.position));
      ASSERT_NE(a.h, nullptr);
      SinkScope sink;
      ASSERT_EQ(qvPAPI_SetEX(a.api, (std::string("QualityType:") + c.word).c_str()), 1)
          << (sink.sink.Texts().empty() ? "" : sink.sink.Texts().back());
      HDC dc = qvPAPI_CreateDC(a.api);
      ASSERT_NE(dc, nullptr) << (sink.sink.Texts().empty() ? "" : sink.sink.Texts().back());
      // The raw number may differ between driver types and systems; the picker turns it back into
      // the code, so one expected value serves both systems.
      EXPECT_EQ(PickStoredQualityTypeZgb2(nullptr, a.Raw(zgbdm::kQualityType), a.g()), c.code);
      EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
    }
  }
}

}  // namespace
