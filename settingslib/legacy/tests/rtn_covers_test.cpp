/*
 * Drives the legacy cover, insert-sheet and interleaf setters against a simulated machine, then
 * checks how the pickers turn device values and pending settings into result codes. A setter
 * writes its code into a LegacySettings block and sets a change bit when the value is to be
 * applied; a picker prefers the block's value while that bit is set and otherwise converts the
 * value the device supplied. Outcomes depend on the layout and driver class chosen with
 * rtntest::UseLayout, so that call comes before the setters and pickers run. Warnings are
 * collected by a SinkScope, and the library's last error is seeded beforehand so that an untouched
 * one can be told from one that was set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/rtn/rtn_covers.h"
#include "settingslib/legacy/rtn/rtn_setters.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// Passed as the log flags of each setter and of the position parser, so that both errors and
// warnings are requested and can reach the sink.
constexpr DWORD L = kLogError | kLogWarning;
// Seeded as the last error before a call. Reading 4711 back afterwards shows that the call left
// the last error alone, which a seed of 0 could not tell apart from an explicit reset to success.
constexpr DWORD kUntouched = 4711;
constexpr DWORD kInterposer = rtnopt::kInterposer;

// Loads the expected wording through the same message table the library uses, so the cases name an
// id and do not depend on the text itself.
std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

}  // namespace

// Each setter on a fresh block: its result, the code stored, its change bit, the one warning and the last error.
TEST(RtnCovers, Setters) {
  using Set = std::function<int(LegacySettings*)>;
  // The field is named by a member pointer and the setter by a callable, which lets one loop check
  // setters with different parameter lists and different target fields.
  struct Case {
    const char* what;
    int layout, cls;
    Set set;
    int result;
    int16_t LegacySettings::*field;
    // Checked even when the setter refuses. A refusal can still leave a code behind: the face
    // cover without the interposer returns 0 yet stores 1.
    int16_t stored;
    ChangeBit bit;
    // Whether the change bit ends up set. It is separate from the result: the cover tray on class
    // 8 returns 1 and stores 2 but stays unmarked.
    bool marked;
    const char* warning;  // a message id as text, an "...Unknown Parameter" text, or "" for none
    DWORD lastError;
  };
  namespace b = rtnbits;
  // Result, stored code, mark, warning and last error vary independently, so a new row needs its
  // own value for each. The interposer size outside the list, for instance, returns 1 although it
  // stores nothing, logs a warning and sets the last error to 87.
  const Case cases[] = {
      {"Tray7 face-cover tray on model 114, layout 6, with the interposer", 6, 1,
       [](auto s) { return CommonSetFaceCoverTray(s, 2016, kInterposer, 1, 114, 1, L); }, 1,
       &LegacySettings::faceCoverTray, 18, b::kFaceCoverTray, true, "", kUntouched},
      {"the same on layout 5", 5, 0, [](auto s) { return CommonSetFaceCoverTray(s, 2016, kInterposer, 1, 114, 1, L); },
       0, &LegacySettings::faceCoverTray, 0, b::kFaceCoverTray, false, "4356", kUntouched},
      {"a face cover without the interposer", 6, 1, [](auto s) { return CommonSetFaceCover(s, 2900, 0, 1, 120, 1, L); },
       0, &LegacySettings::faceCover, 1, b::kFaceCover, false, "4709", 87},
      {"an insert sheet on model 3 without the finisher tray", 6, 1,
       [](auto s) { return CommonSetInsertSheetCover(s, 2900, kInterposer, 0, 3, 1, L); }, 0,
       &LegacySettings::insertSheetCover, 1, b::kInsertSheetCover, false, "4635", kUntouched},
      {"an interposer size outside the list is ignored", 6, 1,
       [](auto s) { return CommonSetInterposer(s, 2073, kInterposer, 1, 114, 3, L); }, 1,
       &LegacySettings::insertPaperInterposer, 0, b::kInsertPaperInterposer, false,
       "InsertPaperInterposer:Unknown Parameter", 87},
      {"cover tray Tray4 on class 3 without the one-tray unit", 100, 3,
       [](auto s) { return CommonSetCoverBinRtn(s, 2005, rtnopt::kManualTray, 1, 1, L); }, 0,
       &LegacySettings::coverBin, 4, b::kCoverBin, false, "4753", kUntouched},
      {"cover tray Tray5 on class 3 without the manual tray", 100, 3,
       [](auto s) { return CommonSetCoverBinRtn(s, 2009, 0, 1, 1, L); }, 0, &LegacySettings::coverBin, 7, b::kCoverBin,
       false, "4752", kUntouched},
      {"cover tray on class 8: kept unmarked", 900, 8, [](auto s) { return CommonSetCoverBinRtn(s, 2003, 0, 1, 1, L); },
       1, &LegacySettings::coverBin, 2, b::kCoverBin, false, "", kUntouched},
      {"cover tray Tray2-1 on class 4 without the multi tray", 300, 4,
       [](auto s) { return CommonSetCoverBinRtn(s, 2006, 0, 1, 1, L); }, 0, &LegacySettings::coverBin, 8, b::kCoverBin,
       false, "4791", kUntouched},
      {"cover type on class 0", 850, 0, [](auto s) { return CommonSetCoverTypeRtn(s, 2621, 1, 1, L); }, 0,
       &LegacySettings::coverType, 0, b::kCoverType, false, "4355", kUntouched},
      {"cover type Blank on class 2", 7, 2, [](auto s) { return CommonSetCoverTypeRtn(s, 2622, 1, 1, L); }, 1,
       &LegacySettings::coverType, 3, b::kCoverType, true, "", kUntouched},
      {"OHP interleaf tray Tray6 on model 114 without the feeder", 800, 1,
       [](auto s) { return CommonSetOHPInsertSheetBinRtn(s, 0, 2010, 114, 1, L); }, 0,
       &LegacySettings::ohpInsertSheetBin, 10, b::kOhpInsertSheetBin, false, "4751", 87},
      {"the same with it", 800, 1,
       [](auto s) { return CommonSetOHPInsertSheetBinRtn(s, rtnopt::kHighCapacityFeeder, 2010, 114, 1, L); }, 1,
       &LegacySettings::ohpInsertSheetBin, 10, b::kOhpInsertSheetBin, true, "", kUntouched},
      {"OHP interleaf tray Tray3Large with the three-tray unit on group B", 10, 2,
       [](auto s) { return CommonSetOHPInsertSheetBinRtn(s, rtnopt::kThreeTrayUnit, 2014, 10, 1, L); }, 0,
       &LegacySettings::ohpInsertSheetBin, 7, b::kOhpInsertSheetBin, false, "4657", kUntouched},
      {"OHP interleaf tray on layout 1", 1, 0, [](auto s) { return CommonSetOHPInsertSheetBinRtn(s, 0, 2003, 1, 1, L); },
       0, &LegacySettings::ohpInsertSheetBin, 0, b::kOhpInsertSheetBin, false, "4355", kUntouched},
      {"OHP interleaf on a fax model", 7, 2, [](auto s) { return CommonSetOHPInsertSeetRtn(s, 2901, 100, 3, L); }, 1,
       &LegacySettings::ohpInsertSheet, 2, b::kOhpInsertSheet, true, "", kUntouched},
  };
  // The fixture, layout, block and sink are rebuilt for each row, so no pending value, warning or
  // last error carries over from the row before.
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    rtntest::UseLayout(1, c.layout, c.cls);
    LegacySettings s{};
    // Seeded after the machine and layout are set up, so that nothing done by the setup can
    // overwrite the marker before the setter runs.
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(c.set(&s), c.result) << c.what;
    EXPECT_EQ(s.*c.field, c.stored) << c.what;
    EXPECT_EQ(HasChange(s, c.bit), c.marked) << c.what;
    // The origin must become nonzero exactly when the change bit is set; a refused or unmarked
    // value leaves it 0.
    EXPECT_EQ(s.origin != 0, c.marked) << c.what;
    const auto texts = sink.sink.Texts();
    // A leading digit means a message id: "4356" becomes the text loaded for 4356, while
    // "InsertPaperInterposer:Unknown Parameter" is taken literally. For "" the first character is
    // the terminating null, which is no digit, so the expected text stays empty.
    const std::string want = c.warning[0] >= '0' && c.warning[0] <= '9' ? Message(std::stoi(c.warning)) : c.warning;
    if (want.empty()) {
      EXPECT_TRUE(texts.empty()) << c.what;
    } else {
      // An assertion rather than an expectation, because the next line indexes texts[0] and must
      // not run on an empty list.
      ASSERT_EQ(texts.size(), 1u) << c.what;
      // Looks for the wording anywhere in the logged text, so text logged around it does not fail
      // the case.
      EXPECT_NE(texts[0].find(want), std::string::npos) << c.what << ": " << texts[0];
    }
    EXPECT_EQ(GetLibraryLastError(), c.lastError) << c.what;
  }
}

// Covers a position from its text form to the stored list and back out through the picker. The
// parser takes the first number of a comma-separated text, the setter appends one position per
// call, and the picker returns the count followed by the positions.
TEST(RtnCovers, InsertPositions) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 6, 1);
  struct Parse {
    const char* text;
    int result, number;
  } parses[] = {{"5", 1, 5},          {",,7,9", 1, 7},  {"9999", 1, 9999},       {"1", 0, 0},
                {"10000", 0, 0},      {"", 0, 0},       {",", 0, 0},
                // Leading zeros count for nothing, however many.
                {"000005", 1, 5},     {",0000000000009999,3", 1, 9999}, {"00000000000010000", 0, 0}};
  // The rows mark the accepted limits: 9999 passes, while 1 and 10000 are refused. Empty items are
  // skipped, so ",,7,9" gives 7, but a text with no number at all, such as "" or ",", is refused.
  for (const Parse& p : parses) {
    SinkScope sink;
    SetLibraryLastError(kUntouched);
    // Starts at 0 and must still be 0 after a refusal, so a rejected number such as 10000 may not
    // leak into the output.
    int n = 0;
    EXPECT_EQ(PaseInsertSheetPaperPosStr(p.text, &n, L), p.result) << p.text;
    EXPECT_EQ(n, p.number) << p.text;
    EXPECT_EQ(GetLibraryLastError(), p.result ? kUntouched : 87u) << p.text;
    if (!p.result) {
      EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"InsertSheetPos:Unknown Parameter"});
    }
  }
  {
    SinkScope sink;
    // A text of 256 digits is refused with a different warning, InsertSheetPaperPos instead of
    // InsertSheetPos, whereas the 17-character "00000000000010000" above still gets the ordinary
    // one.
    std::string text(256, '5');
    int n = 0;
    EXPECT_EQ(PaseInsertSheetPaperPosStr(text.c_str(), &n, L), 0);
    EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{"InsertSheetPaperPos:Unknown Parameter"});
  }
  // Twenty positions are kept; a twenty-first is refused and stored nowhere.
  LegacySettings s{};
  // Stores positions 2 to 21, one per call on the same block, which fills the list to its limit of
  // 20; index 19 therefore holds 21.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CommonSetInsertSheetPaperPosRtn(&s, 2 + i, kInterposer, 1, 114, 1, L), 1);
  SinkScope sink;
  const LegacySettings before = s;
  EXPECT_EQ(CommonSetInsertSheetPaperPosRtn(&s, 99, kInterposer, 1, 114, 1, L), 0);
  // Compares the whole block, so the refused position 99 may alter neither the list and its count
  // nor any flag or other field.
  EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
  EXPECT_EQ(s.insertPositionCount, 20);
  EXPECT_EQ(s.insertPositions[19], 21);
  EXPECT_TRUE(HasChange(s, rtnbits::kInsertPaperPos));
  // The picker: the stored list while flagged, else the device's list up to its 0.
  int16_t out[21] = {};
  // The output needs 21 elements: out[0] is the count and the positions start at out[1], so the
  // twentieth lands in out[20].
  PickStoredInsertPaperPosRtn(nullptr, s, nullptr, 0, out);
  EXPECT_EQ(out[0], 20);
  EXPECT_EQ(out[20], 21);
  // The 0 ends the list before its stated length of 20: 3 and 8 are taken, giving a count of 2,
  // and the 5 behind the 0 is not reached.
  const int16_t device[20] = {3, 8, 0, 5};
  LegacySettings clear{};
  PickStoredInsertPaperPosRtn(nullptr, clear, device, 20, out);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[1], 3);
  EXPECT_EQ(out[2], 8);
}

// The block starts without change bits, so the first pickers convert the device value given to
// them. Later steps set a bit and show the stored value winning over the device's.
TEST(RtnCovers, Pickers) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 300, 4);
  LegacySettings s{};
  EXPECT_EQ(PickStoredFaceCoverRtn(nullptr, s, 0), 2);
  EXPECT_EQ(PickStoredFaceCoverRtn(nullptr, s, 1), 1);
  EXPECT_EQ(PickStoredFaceCoverRtn(nullptr, s, 2), 0);
  EXPECT_EQ(PickStoredInsertSheetTrayRtn(nullptr, s, 264), 18);
  EXPECT_EQ(PickStoredInsertSheetTrayRtn(nullptr, s, 4), 6);
  EXPECT_EQ(PickStoredInsertPaperKindRtn(nullptr, s, 2), 4);
  EXPECT_EQ(PickStoredColorCapabilityRtn(nullptr, s, 1), 2);  // classes 3 to 5 read it the other way round
  EXPECT_EQ(PickStoredImageDisposalRtn(nullptr, s, 0x100), 2);  // the low byte
  EXPECT_EQ(PickStoredPrintPosRtn(nullptr, s, 2), 4);
  EXPECT_EQ(PickStoredFontNameRtn(nullptr, s, 9008), 2);
  EXPECT_EQ(PickStoredPaperSourceKeepAplRtn(nullptr, s, 258, 1), 17);
  s.paperSource = 17;
  SetChange(s, rtnbits::kPaperSource);
  // The device value is now 1, yet the result is the 17 stored in the block, because the paper
  // source's change bit is set.
  EXPECT_EQ(PickStoredPaperSourceKeepAplRtn(nullptr, s, 1, 1), 17);
  s.faceCover = 1;
  SetChange(s, rtnbits::kFaceCover);
  // The same device value 0 gave 2 above; with the face cover marked as changed, the stored 1 is
  // returned instead.
  EXPECT_EQ(PickStoredFaceCoverRtn(nullptr, s, 0), 1);
  // Switches the class on the same fixture and block. Device value 1 for the colour capability
  // gave 2 on class 4 and gives 0 on class 2, as no stored value overrides it.
  rtntest::UseLayout(1, 7, 2);
  EXPECT_EQ(PickStoredColorCapabilityRtn(nullptr, s, 1), 0);
}

// A refused cover, cover tray or interleaf tray after an accepted one: the accepted value stays pending.
TEST(RtnCovers, ARefusedTrayKeepsTheAcceptedOne) {
  using Set = std::function<int(LegacySettings*)>;
  // Both callables run on the same block, the accepted one first. They differ in the value, in the
  // options reported, or in both.
  struct Again {
    const char* what;
    int layout, cls;
    Set accepted, refused;
    int16_t LegacySettings::*field;
    ChangeBit bit;
  };
  // The Setters table shows that a refusal on a fresh block may store its code, for example 4 for
  // Tray4. Here an earlier value is pending, and the same refusal must leave that value in place.
  const Again cases[] = {
      {"cover tray Tray4 without the one-tray unit", 100, 3,
       [](auto s) { return CommonSetCoverBinRtn(s, 2009, rtnopt::kManualTray, 1, 1, L); },
       [](auto s) { return CommonSetCoverBinRtn(s, 2005, rtnopt::kManualTray, 1, 1, L); }, &LegacySettings::coverBin,
       rtnbits::kCoverBin},
      {"OHP interleaf tray Tray6 without the feeder", 800, 1,
       [](auto s) { return CommonSetOHPInsertSheetBinRtn(s, 0, 2002, 114, 1, L); },
       [](auto s) { return CommonSetOHPInsertSheetBinRtn(s, 0, 2010, 114, 1, L); }, &LegacySettings::ohpInsertSheetBin,
       rtnbits::kOhpInsertSheetBin},
      {"face-cover tray Tray5 once the interposer is gone", 6, 1,
       [](auto s) { return CommonSetFaceCoverTray(s, 2016, kInterposer, 1, 114, 1, L); },
       [](auto s) { return CommonSetFaceCoverTray(s, 2009, 0, 1, 114, 1, L); }, &LegacySettings::faceCoverTray,
       rtnbits::kFaceCoverTray},
      {"no insert sheet on model 3 once the finisher tray is unused", 6, 1,
       [](auto s) { return CommonSetInsertSheetCover(s, 2900, kInterposer, 1, 3, 1, L); },
       [](auto s) { return CommonSetInsertSheetCover(s, 2901, kInterposer, 0, 3, 1, L); },
       &LegacySettings::insertSheetCover, rtnbits::kInsertSheetCover},
  };
  for (const Again& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    rtntest::UseLayout(1, c.layout, c.cls);
    LegacySettings s{};
    SinkScope sink;
    // Stops the test if the first call is refused, since the checks below mean nothing without an
    // accepted value.
    ASSERT_EQ(c.accepted(&s), 1) << c.what;
    // The accepted code is read from the block instead of being listed in the table, so it is
    // compared with whatever the first call stored.
    const int16_t accepted = s.*c.field;
    EXPECT_EQ(c.refused(&s), 0) << c.what;
    EXPECT_EQ(s.*c.field, accepted) << c.what;
    EXPECT_TRUE(HasChange(s, c.bit)) << c.what;
  }
}
