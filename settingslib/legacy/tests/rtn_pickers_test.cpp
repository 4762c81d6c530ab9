/*
 * Checks how the pickers choose a setting's code: a field flagged with SetChange normally gives
 * its stored value, otherwise the value passed in is mapped. Each Scene supplies zeroed settings
 * and a zeroed device mode, so no field starts out flagged. UseLayout takes no Scene, and what it
 * sets governs the picks that follow until it is called again, so the order of statements inside a
 * test matters. The last test feeds keyword texts to the parsers and checks the result, both
 * outputs and the last error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_pickers.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// s refers into block, so block has to be declared before it. The handle points at dm, which lets
// a test change the device mode through devmode() after construction and have the pickers see it.
struct Scene {
  std::vector<BYTE> block = std::vector<BYTE>(kLegacySettingsSize, 0);
  std::vector<BYTE> dm = std::vector<BYTE>(sizeof(DEVMODEA), 0);
  LegacyPrinterHandle handle{};
  LegacySettings& s = *AsLegacySettings(block.data());
  Scene() { handle.workDevmode = dm.data(); }
  DEVMODEA& devmode() { return *reinterpret_cast<DEVMODEA*>(dm.data()); }
};

}  // namespace

TEST(RtnPickers, StoredCodeWhileFlaggedElseTheMappedDeviceValue) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Nt4());
  rtntest::UseLayout(1, 5, 2);
  Scene sc;
  sc.devmode().dmDefaultSource = 4;
  LegacyPrinterHandle* h = &sc.handle;
  LegacySettings& s = sc.s;
  // Device values through the mapping.
  EXPECT_EQ(PickStoredPaperSourceRtn(h, s, 1, 1), 2);
  EXPECT_EQ(PickStoredPaperSourceRtn(h, s, 258, 1), 6);  // 258: the public default source
  EXPECT_EQ(PickStoredPaperSourceRtn(h, s, 999, 1), 0);
  EXPECT_EQ(PickStoredPaperSourceRtn(h, s, 1, 2), 0);
  EXPECT_EQ(PickStoredDuplexRtn(h, s, 2, 1), 3);
  EXPECT_EQ(PickStoredDuplexRtn(h, s, 9, 1), 0);
  // The last argument decides what an unknown device value becomes: 9 gives 0 with 1, but 1 with
  // 3.
  EXPECT_EQ(PickStoredDuplexRtn(h, s, 9, 3), 1);
  EXPECT_EQ(PickStoredOutBinRtn(h, s, 12, 1), 12);
  EXPECT_EQ(PickStoredOutBinRtn(h, s, 17, 3), 27);
  EXPECT_EQ(PickStoredPrintModeRtn(h, s, 513, 6), 3);  // class 2 reads the class-2 values
  EXPECT_EQ(PickStoredPrintModeRtn(h, s, 1032, 6), 0);
  EXPECT_EQ(PickStoredOffsetCatchRtn(h, s, 1, 2), 3);  // classes 2-8: the mode
  // Flagged fields win, except a stored Apl source, which gives the device's default source.
  s.paperSource = 3;
  SetChange(s, rtnbits::kPaperSource);
  EXPECT_EQ(PickStoredPaperSourceRtn(h, s, 1, 1), 3);
  // The 6 comes from dmDefaultSource, which is 4 here, as it did for 258 above. Mapping the passed
  // value 1 would have given 2.
  s.paperSource = 17;
  EXPECT_EQ(PickStoredPaperSourceRtn(h, s, 1, 1), 6);
  s.duplex = 2;
  SetChange(s, rtnbits::kDuplex);
  EXPECT_EQ(PickStoredDuplexRtn(h, s, 3, 1), 2);
  s.duplex = 0;  // a flagged 0 is the stored code too
  EXPECT_EQ(PickStoredDuplexRtn(h, s, 3, 1), 0);

  // The driver type is not part of the Scene, so it is put back to 0 after this check. With type 5
  // the device value 12 becomes 19 instead of 12.
  NT40SetDriverTypeRtn(5);
  EXPECT_EQ(PickStoredOutBinRtn(h, s, 12, 1), 19);
  NT40SetDriverTypeRtn(0);
  // These picks follow the layout code in the handle, not only the one given to UseLayout, which
  // is still 5 here.
  sc.handle.layoutCode = 4;
  EXPECT_EQ(PickStoredOffsetCatchRtn(h, s, 1, 0), 2);  // before layout 5: the flag
  sc.handle.layoutCode = 5;
  EXPECT_EQ(PickStoredOffsetCatchRtn(h, s, 1, 0), 1);  // from layout 5: the mode
  // The same arguments gave 0 earlier, when the handle's layout code was still 0.
  EXPECT_EQ(PickStoredPrintModeRtn(h, s, 1032, 6), 4);
  EXPECT_EQ(PickStoredPrintModeRtn(h, s, 1032, 7), 0);
}

TEST(RtnPickers, RulesByModelLayoutAndClass) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Nt4());
  Scene sc;
  LegacyPrinterHandle* h = &sc.handle;
  LegacySettings& s = sc.s;
  // Collate is set to 1 so that the two origins can be told apart: a passed 0 gives 2, the device
  // mode's field gives 1.
  sc.devmode().dmCollate = 1;
  // VagueAuto of the older models 4 and 5 is always No, even when set.
  rtntest::UseLayout(1, 8, 2);
  s.vagueAuto = 1;
  SetChange(s, rtnbits::kVagueAuto);
  EXPECT_EQ(PickStoredVagueAutoRtn(h, s, 1, 4), 2);
  EXPECT_EQ(PickStoredVagueAutoRtn(h, s, 0, 6), 1);
  // DepartmentSort reads the public collate field for them, the passed value for others.
  EXPECT_EQ(PickStoredDepartmentSortRtn(h, s, 0, 5), 1);
  EXPECT_EQ(PickStoredDepartmentSortRtn(h, s, 0, 6), 2);
  EXPECT_EQ(PickStoredDepartmentSortRtn(h, s, 0, 1000), 1);
  // Layout 9 ends both special rules: model 4 now gives its flagged VagueAuto of 1, and model 5
  // sorts by the passed 0, which gives 2.
  rtntest::UseLayout(1, 9, 2);
  EXPECT_EQ(PickStoredVagueAutoRtn(h, s, 0, 4), 1);
  EXPECT_EQ(PickStoredDepartmentSortRtn(h, s, 0, 5), 2);
  // N-up: layout 1 counts the layouts, the others read the pages per sheet.
  struct Nup {
    // On layout 1 the code is n + 1 and p is ignored; n = 9 falls back to 1. On layout 3 one page
    // gives 1 whatever n is, the accepted rows with 2 or 4 pages give n + 1, and those with 8 or
    // 16 give n + 17, so n = 3 with 8 pages is 20. An n of 7 gives 0.
    int layout, n, p, code;
  } nups[] = {{1, 0, 9, 1}, {1, 6, 9, 7}, {1, 9, 9, 1}, {3, 5, 1, 1}, {3, 2, 2, 3},
              {3, 3, 4, 4}, {3, 6, 4, 7}, {3, 3, 8, 20}, {3, 6, 16, 23}, {3, 7, 4, 0}};
  for (const Nup& c : nups) {
    rtntest::UseLayout(1, c.layout);
    EXPECT_EQ(PickStoredNupRtn(h, s, c.n, c.p, 1), c.code) << c.layout << " " << c.n << " " << c.p;
  }
  // The layout is still 3 from the last row, where n = 3 with 8 pages gave 20. The final argument
  // 2 makes it 3 + 1 = 4.
  EXPECT_EQ(PickStoredNupRtn(h, s, 3, 8, 2), 4);  // neither generation: the layout-1 rule
  // Punch: class 0 from layout 400 reports none, except on model 6.
  rtntest::UseLayout(1, 400, 0);
  EXPECT_EQ(PickStoredPunchRtn(h, s, 2, 7, 0), 1);
  EXPECT_EQ(PickStoredPunchRtn(h, s, 2, 6, 0), 4);
  rtntest::UseLayout(1, 5, 0);
  EXPECT_EQ(PickStoredPunchRtn(h, s, 2, 7, 0), 4);
  s.punch = 3;
  SetChange(s, rtnbits::kPunch);
  EXPECT_EQ(PickStoredPunchRtn(h, s, 2, 7, 0), 3);
}

TEST(RtnPickers, ColourStepsAndDeviceSources) {
  // The highest set bit among bits 0 to 6 decides, as its position minus 3: 0x03 has bit 1 on top
  // and gives -2, and 0x7F gives 3 just like 0x40. A byte with none of these bits, 0x00 or 0x80,
  // gives -5.
  struct Step {
    int byte, step;
  } steps[] = {{0x40, 3}, {0x7F, 3}, {0x20, 2}, {0x10, 1}, {0x08, 0}, {0x04, -1}, {0x03, -2}, {0x01, -3},
               {0x00, -5}, {0x80, -5}};
  for (const Step& c : steps) EXPECT_EQ(DecodeColorStepRtn(c.byte), c.step) << c.byte;
  Scene sc;
  // Low, mid and high ranges read bytes 0, 1 and 2 of the channel's value.
  DWORD value = 0x00010840;
  EXPECT_EQ(PickStoredAdjustColorLowCyanRtn(&sc.handle, sc.s, value), 3);
  EXPECT_EQ(PickStoredAdjustColorMidCyanRtn(&sc.handle, sc.s, value), 0);
  EXPECT_EQ(PickStoredAdjustColorHighCyanRtn(&sc.handle, sc.s, value), -3);
  EXPECT_EQ(PickStoredAdjustColorHighYellowRtn(&sc.handle, sc.s, 0), -5);
  // Index 3 is yellow. Magenta is not flagged, so it still decodes byte 1 of the value.
  sc.s.colorMid[3] = -2;
  SetChange(sc.s, rtnbits::kColorMid[3]);
  EXPECT_EQ(PickStoredAdjustColorMidYellowRtn(&sc.handle, sc.s, value), -2);
  EXPECT_EQ(PickStoredAdjustColorMidMagentaRtn(&sc.handle, sc.s, value), 0);
  struct Source {
    int dm, code;
  } sources[] = {{1, 2}, {2, 4}, {7, 1}, {11, 8}, {257, 5}, {260, 7}, {5, 0}};
  for (const Source& c : sources) EXPECT_EQ(MapDevmodeDefaultSourceRtn(c.dm), c.code) << c.dm;
}

TEST(RtnPickers, CompositeKeywordTexts) {
  plat::testing::MachineFixture m;
  struct Case {
    int kind;  // 0 binding margin, 1 object, 2 colour
    int layout;
    const char* text;
    // A refused text can still fill the outputs: a known keyword with a number out of range leaves
    // both, as reverce[500] does on layout 4, while an unknown keyword or a missing bracket leaves
    // 0 and 0. Numbers are read up to the first character that does not fit, so +7x is 7 and abc
    // is 0.
    int ok, first, second;
  } cases[] = {
      {0, 4, "Face[10]", 1, 1, 10},     {0, 4, "REVERCE[160]", 1, 3, 160}, {0, 4, "Face10", 0, 0, 0},
      {0, 4, "Face[10", 0, 0, 0},       {0, 4, "Face[abc]", 1, 1, 0},      {0, 4, "reverce[500]", 0, 3, 500},
      {0, 5, "reverce[500]", 1, 3, 500}, {0, 5, "back[5]", 0, 0, 0},       {0, 5, "face[-1]", 0, 1, -1},
      {1, 5, "graph[-100]", 1, 2173, -100}, {1, 5, "Image[100]", 1, 2373, 100}, {1, 5, "graph[-101]", 0, 2173, -101},
      {1, 5, "text[+7x]", 1, 2371, 7},  {2, 5, "Magenta[-3]", 1, 2377, -3}, {2, 5, "cyan[4]", 0, 2376, 4},
      {2, 5, "red[1]", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetRtnLayoutCode(static_cast<int16_t>(c.layout));
    // Cleared for each row, because a successful parse is expected to leave 0 and an earlier
    // refusal would have left 87.
    SetLibraryLastError(0);
    int first = 0, second = 0;
    int ok = c.kind == 0 ? PaseBindingMarginPlaceStrRtn(c.text, &first, &second, 0)
             : c.kind == 1 ? PaseAdjustObjectStrRtn(c.text, &first, &second, 0)
                           : PaseAdjustColorStrRtn(c.text, &first, &second, 0);
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(GetLibraryLastError(), c.ok ? 0u : 87u) << c.text;
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
  int a = 0, b = 0;
  EXPECT_EQ(PaseAdjustColorStrRtn(std::string(256, 'a').c_str(), &a, &b, 0), 0);
}
