/*
 * Checks how queued printer settings end up in a device mode, through the NT 4 functions and, for
 * the form settings, the Windows 95 ones too. A test builds a Veld, queues values with the setter
 * functions, then calls the check-and-update function, which compares the queued values with each
 * other and with what is in force. On success it returns 1 and the device mode holds the new
 * values; on a conflict it returns 0, logs a message and sets the library last error to 87. Either
 * way the change block must end up all zero, or old changes could be applied again by the next
 * update.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/tests/veld_fixture.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_slots.h"
#include "settingslib/legacy/veld/veld_update.h"
#include "settingslib/legacy/veld_fax.h"

using namespace veldtest;

namespace {

uint32_t Flags(Veld& v) {
  uint32_t f;
  std::memcpy(&f, NT40GetDmOutBinAt0x70Veld(v.Dm()), 4);
  return f;
}
// Writes through this reference change the public device mode fields at once, without queuing a
// change, so tests use it to set a starting state.
DEVMODEA& Pub(Veld& v) { return *reinterpret_cast<DEVMODEA*>(v.Dm()); }
bool Cleared(Veld& v) {
  for (uint32_t w : v.S().changes)
    if (w) return false;
  return true;
}

}  // namespace

TEST(VeldUpdate, ValuesReachTheDeviceModeAndTheBlockIsCleared) {
  {  // Tray2 on model 22: the tray pair follows the tray configuration
    using Code = WORD (*)(int);
    // Configuration 2 must give codes 12 and 04, configuration 1 codes 11 and 03. The table holds
    // the functions, not their values, since the codes are looked up per model.
    for (auto [config, source, byte] : {std::tuple<int, Code, Code>{2, NT40GetPaperSourceCode12Veld, NT40GetPaperSourceCode04Veld},
                                        std::tuple<int, Code, Code>{1, NT40GetPaperSourceCode11Veld, NT40GetPaperSourceCode03Veld}}) {
      Veld v(true);
      v.SetModel(22);
      // Only this word differs between the two rounds: the queued source is 2003 both times, so
      // different results must come from the tray configuration.
      v.PdWord(132, static_cast<int16_t>(config));
      ASSERT_EQ(NT40SetPaperSourceVeld(&v.e, v.Dm(), 2003, nullptr), 1);
      ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1) << config;
      EXPECT_EQ(Pub(v).dmDefaultSource, source(22)) << config;
      EXPECT_EQ(*NT40GetDmPaperSourceAt0x78Veld(v.Dm()), byte(22)) << config;
      EXPECT_TRUE(Cleared(v));
    }
  }
  {  // Scale 150: zoom mode and the AutoScale flag cleared; then Scale 100
    Veld v(true);
    v.SetModel(14);
    uint32_t autoScale = 0x2;
    // The flag is set beforehand, so finding it clear later proves that the update removed it.
    std::memcpy(NT40GetDmOutBinAt0x70Veld(v.Dm()), &autoScale, 4);
    ASSERT_EQ(NT40SetScaleVeld(&v.e, v.Dm(), 150, nullptr), 1);
    ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1);
    EXPECT_EQ(Pub(v).dmScale, 150);
    EXPECT_EQ(*NT40GetDmFitToOutPaperAt0x7CVeld(v.Dm()), 3);
    EXPECT_EQ(Flags(v) & 0x2, 0u);
    // Works on the device mode that the first update left with zoom 3, so a 0 afterwards shows
    // that 100 resets the mode.
    ASSERT_EQ(NT40SetScaleVeld(&v.e, v.Dm(), 100, nullptr), 1);
    ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1);
    EXPECT_EQ(*NT40GetDmFitToOutPaperAt0x7CVeld(v.Dm()), 0);
  }
  {  // 2Up-Jun-LAND (9) on A4: layout byte 1, the landscape bit and dmOrientation 2; a second update writes nothing
    Veld v(true);
    v.SetModel(14);
    Pub(v).dmOrientation = 1;
    ASSERT_EQ(NT40SetFitToOutPaperVeld(&v.e, v.Dm(), 2218, nullptr), 1);
    ASSERT_EQ(NT40SetOutPaperVeld(&v.e, v.Dm(), 2072, nullptr), 1);  // N-up needs an output size
    ASSERT_EQ(NT40SetImageEnhancementVeld(&v.e, v.Dm(), 2901, nullptr), 1);
    uint32_t enhance = 0x10;
    // Replaces the whole flag word after the setters have run: bit 0x10 starts set and the layout
    // bit clear, so both checks below depend on the update.
    std::memcpy(NT40GetDmOutBinAt0x70Veld(v.Dm()), &enhance, 4);
    ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1);
    EXPECT_EQ(*NT40GetDmFitToOutPaperAt0x80Veld(v.Dm()), 1);
    EXPECT_NE(Flags(v) & NT40GetLayoutFlagWordVeld(), 0u);
    EXPECT_EQ(Pub(v).dmOrientation, 2);
    EXPECT_EQ(Flags(v) & 0x10, 0u);  // ImageEnhancement no
    EXPECT_EQ(*NT40GetDmOutPaperVeld(v.Dm()), 1);  // A4
    // A copy, not a reference: the second update runs with an empty change block and must still
    // return 1 while leaving the bytes equal to this copy.
    const std::vector<BYTE> after = v.devmode;
    ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1);
    EXPECT_EQ(v.devmode, after);
  }
}

TEST(VeldUpdate, CrossChecksRefuseConflictingSettings) {
  struct Case {
    const char* what;
    int16_t model;
    std::vector<std::pair<size_t, int16_t>> words;
    std::vector<std::pair<Slot, LONG>> settings;
    int result;
    UINT message;
  } cases[] = {
      {"upper binding margin, long edge, portrait", 14, {}, {{NT40SetDuplexVeld, 2251}, {NT40SetBindingMarginVeld, 2281}},
       0, 4508},
      {"upper binding margin, short edge, portrait", 14, {}, {{NT40SetDuplexVeld, 2252}, {NT40SetBindingMarginVeld, 2281}},
       1, 0},
      {"2-up with the output size of the paper", 6, {}, {{NT40SetFitToOutPaperVeld, 2211}}, 0, 4381},
      {"offset per job with collate", 6, {{164, 0}, {142, 0}},
       {{NT40SetCollateVeld, 1}, {NT40SetOffsetCatchVeld, 2441}}, 0, 4379},
      {"AutoScale without a binding margin", 6, {}, {{NT40SetAutoScaleVeld, 2900}}, 0, 4513},
      {"MSI with a duplex", 6, {{140, 0}, {134, 0}}, {{NT40SetDuplexVeld, 2251}, {NT40SetPaperSourceVeld, 2001}}, 0, 4367},
  };
  for (const Case& c : cases) {
    Veld v(true);
    v.SetModel(c.model);
    for (auto [offset, value] : c.words) v.PdWord(offset, value);
    // The two binding margin cases name portrait as part of their condition: there the upper
    // margin fails with duplex 2251 and passes with 2252.
    Pub(v).dmOrientation = 1;
    for (auto [slot, value] : c.settings) ASSERT_EQ(slot(&v.e, v.Dm(), value, nullptr), 1) << c.what;
    // Opened after the setters, so the texts counted below come from the update alone.
    SinkScope s;
    EXPECT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), c.result) << c.what;
    const auto texts = s.sink.Texts();
    if (c.message) {
      ASSERT_EQ(texts.size(), 1u) << c.what;
      EXPECT_TRUE(EndsWith(texts[0], Message(c.message))) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), 87u) << c.what;
    } else {
      EXPECT_TRUE(texts.empty()) << c.what;
    }
    EXPECT_TRUE(Cleared(v)) << c.what;  // cleared after success and after a failing check
  }
}

TEST(VeldUpdate, FaxDestinationsReachTheSendDataFile) {
  Veld v(true);
  ASSERT_EQ(NT40SetFaxToNumberVeld(&v.e, v.Dm(), 0, "0312[G3]"), 1);
  ASSERT_EQ(NT40SetFaxTitleVeld(&v.e, v.Dm(), 0, "Quarter"), 1);
  ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1);
  EXPECT_EQ(NT40GetFaxAddressNumVeld(&v.h), 1);
  EXPECT_EQ(NT40DeleteFaxAddressInfoVeld(&v.h), 1);
}

TEST(VeldUpdate, TheAddressBookPathGoesUnderTheCurrentUser) {
  Veld v(true);
  ASSERT_EQ(NT40SetFaxSendListFileVeld(&v.e, v.Dm(), 0, "C:\\book\\list.csv"), 1);
  ASSERT_EQ(NT40CheckAndUpdateDevmodeVeld(&v.h), 1);
  HKEY key = nullptr;
  const std::string path = std::string(kVeldFaxBookKey) + "\\" + v.h.driverName;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  char book[300] = {}, version[32] = {};
  // RegQueryValueExA overwrites the size it is given with the size of the data, so each value has
  // its own variable.
  DWORD type = 0, bookSize = sizeof book, versionSize = sizeof version;
  // EXPECT instead of ASSERT, so a failed read still reaches RegCloseKey.
  EXPECT_EQ(RegQueryValueExA(key, "FaxBookPath", nullptr, &type, reinterpret_cast<BYTE*>(book), &bookSize),
            ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExA(key, "Version", nullptr, &type, reinterpret_cast<BYTE*>(version), &versionSize),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_STREQ(book, "C:\\book\\list.csv");
  EXPECT_STREQ(version, "6.30");
}

// A refused form group names the FormFile keyword and leaves the device mode's form fields as they were.
TEST(VeldUpdate, FormGroupRefusalsNameTheFormFileKeyword) {
  using Settings = std::vector<std::pair<bool, LONG>>;  // FormCreate (true) or OverleyPrint, with its value
  // Both modes at once give 4387, a name with neither mode 4389, and creation without a name 4399.
  const std::tuple<Settings, const char*, UINT> refusals[] = {
      {{{true, 1}, {false, 1}}, nullptr, 4387},
      {{}, "FORM1", 4389},
      {{{true, 1}}, nullptr, 4399},
  };
  for (bool nt : {true, false})
    for (const auto& [settings, name, message] : refusals) {
      Veld v(nt);
      v.SetModel(6);
      for (auto [create, value] : settings) {
        const Slot slot = create ? (nt ? NT40SetFormCreateVeld : Win95SetFormCreateVeld)
                                 : (nt ? NT40SetOverleyPrintVeld : Win95SetOverleyPrintVeld);
        ASSERT_EQ(slot(&v.e, v.Dm(), value, nullptr), 1);
      }
      if (name) {
        ASSERT_EQ((nt ? NT40SetFormNameVeld : Win95SetFormNameVeld)(&v.e, v.Dm(), 0, name), 1);
      }
      const std::vector<BYTE> before = v.devmode;
      SinkScope s;
      EXPECT_EQ(nt ? NT40CheckAndUpdateDevmodeVeld(&v.h) : Win95CheckAndUpdateDevmodeVeld(&v.h), 0) << message;
      // Comparing the whole list also demands that there is exactly one text and that nothing
      // stands before the keyword.
      EXPECT_EQ(s.sink.Texts(), std::vector<std::string>{"FormFile:" + Message(message)}) << nt;
      EXPECT_EQ(GetLibraryLastError(), 87u) << message;
      if (nt) {
        EXPECT_EQ(Get16(NT40GetDmField0xB4Veld(v.Dm())), 0) << message;
        EXPECT_EQ(Get16(NT40GetDmField0xA2Veld(v.Dm())), 0) << message;
      } else {
        EXPECT_EQ(Get16(W95GetDmFormCreateVeld(v.Dm())), 0) << message;
        EXPECT_EQ(Get16(W95GetDmOverlayPrintVeld(v.Dm())), 0) << message;
        // A zero first byte means an empty name, so the FORM1 queued in the second refusal was not
        // copied.
        EXPECT_EQ(*W95GetDmFormCreateNameVeld(v.Dm()), 0) << message;
        EXPECT_EQ(*W95GetDmOverlayFormNameVeld(v.Dm()), 0) << message;
      }
      EXPECT_TRUE(Cleared(v)) << message;
    }
}

TEST(VeldUpdate, Windows95FormGroup) {
  struct Case {
    const char* what;
    int16_t createFlag, overlayFlag;  // before
    std::vector<std::pair<Slot, LONG>> settings;
    const char* name;
    int result;
    UINT message;
    int16_t createAfter, overlayAfter;
  } cases[] = {
      {"both yes", 0, 0, {{Win95SetFormCreateVeld, 1}, {Win95SetOverleyPrintVeld, 1}}, nullptr, 0, 4387, 0, 0},
      {"overlay while creating", 1, 0, {{Win95SetOverleyPrintVeld, 1}}, nullptr, 0, 4387, 1, 0},
      {"creation with its name", 0, 0, {{Win95SetFormCreateVeld, 1}}, "FORM1", 1, 0, 1, 0},
      {"a name without a mode", 0, 0, {}, "FORM1", 0, 4389, 0, 0},
      {"creation without a name", 0, 1, {{Win95SetFormCreateVeld, 1}, {Win95SetOverleyPrintVeld, 0}}, nullptr, 0, 4399,
       0, 1},
  };
  for (const Case& c : cases) {
    Veld v(false);
    v.SetModel(6);
    // The flags are written straight into the device mode, so they count as already in force: with
    // creation at 1, queuing only the overlay is enough for 4387.
    std::memcpy(W95GetDmFormCreateVeld(v.Dm()), &c.createFlag, 2);
    std::memcpy(W95GetDmOverlayPrintVeld(v.Dm()), &c.overlayFlag, 2);
    for (auto [slot, value] : c.settings) ASSERT_EQ(slot(&v.e, v.Dm(), value, nullptr), 1) << c.what;
    if (c.name) {
      ASSERT_EQ(Win95SetFormNameVeld(&v.e, v.Dm(), 0, c.name), 1) << c.what;
    }
    SinkScope s;
    // Calls the form group step by itself, so the log flags are passed as an argument instead of
    // coming from the handle.
    EXPECT_EQ(Win95WriteFormGroupVeld(v.Dm(), v.S(), kLogError | kLogWarning), c.result) << c.what;
    if (c.message) {
      ASSERT_EQ(s.sink.Texts().size(), 1u) << c.what;
      EXPECT_TRUE(EndsWith(s.sink.Texts()[0], Message(c.message))) << c.what;
    }
    int16_t create, overlay;
    std::memcpy(&create, W95GetDmFormCreateVeld(v.Dm()), 2);
    std::memcpy(&overlay, W95GetDmOverlayPrintVeld(v.Dm()), 2);
    EXPECT_EQ(create, c.createAfter) << c.what;
    // In the last case 0 is queued over an overlay flag of 1; it must still be 1, since a refused
    // group writes nothing.
    EXPECT_EQ(overlay, c.overlayAfter) << c.what;
    if (c.result) {
      EXPECT_STREQ(reinterpret_cast<char*>(W95GetDmFormCreateNameVeld(v.Dm())), c.name) << c.what;
    }
  }
}
