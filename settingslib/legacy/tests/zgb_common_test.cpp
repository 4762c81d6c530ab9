/*
 * Checks the CommonSet...Zgb2 setters of the legacy settings, mostly through tables whose rows
 * each hold one call and all that it should leave behind. RunCases plays a row: it sets the
 * machine, then the driver type and layout in the table of the row's generation, calls the setter
 * on a zeroed record, and compares result, report, last error, field and change bit. Driver type
 * and layout are state that the setters look up and do not receive, so they must be set before the
 * call. Three tests run outside RunCases, for DEVMODE fields, for text settings and for two calls
 * on one record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/tests/rtn_fixture.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_common.h"

namespace {

namespace bits = zgbbits;
using S = LegacySettings;
// Passed as the log flags of the setter calls, with both kinds on, so that the sink sees a report
// whether it is an error or a warning.
constexpr DWORD L = kLogError | kLogWarning;
// A last error put in place before the call. It differs from 0 and from 87, so a setter that
// clears the last error is noticed as well as one that sets it.
constexpr DWORD kUntouched = 4711;

// The system decides two things in a row: the machine that is set up and, through GenOf, which
// generation's table the setter works from.
enum Sys { kXp, kNt4, kWin95, kWin98 };
// Maps the two NT systems to generation 1 and the two Windows 9x systems to 3. kNt4 gives 1, so
// its type goes in through the NT40 call; kWin98 gives 3 and takes the W95 call.
int GenOf(Sys sys) { return sys == kXp || sys == kNt4 ? 1 : 3; }

// Loads the wanted wording from the message table instead of repeating it in the tests, and
// converts it to UTF-8 because the sink's texts are searched as narrow strings.
std::string Text(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

// What a setter leaves: its result, its one report (a rule's message without a last error, or an unknown
// value's text with last error 87, or nothing), the field's value and whether its change bit is set.
struct Case {
  // Streamed into the checks, because all rows of a table fail on the same few lines and only this
  // text tells which row it was.
  const char* what;
  Sys sys;
  // The driver type, stored in the generation's table before the call. It is not an argument of
  // the setter, unlike the model, which is a literal inside the lambda.
  int type;
  // Wraps setters with different parameters in one signature. A lambda leaves the DEVMODE bytes
  // unnamed when its setter does not take them. In the rows that name a model, the argument just
  // before g is that model.
  std::function<int(S*, BYTE* dm, int g)> call;
  // Not a plain success flag: an unknown value gives 0 from some setters and 1 from others. Paper
  // source word 2006 returns 0 and duplex word 2253 returns 1, though both are reported and leave
  // the bit clear.
  int result;
  // Zero when no rule refuses. Set at most one of this and unknown: the message is looked for
  // first, while a non-null unknown still asks for last error 87.
  UINT message;         // a rule's refusal
  const char* unknown;  // an unknown value's text
  // A pointer to member lets one table check different fields. It is null where the value sits in
  // an array element, which such a pointer cannot name, and the value check is then skipped.
  int16_t S::*field;
  // Often not zero for a refused setting. On a fresh record Tray4 on type 1 is refused with 4356,
  // and yet its code 5 stands in paperSource.
  int stored;
  ChangeBit bit;
  // What separates an accepted code from a refused one that merely stands in the field. A row with
  // stored 5 and flagged false describes a refusal.
  bool flagged;
  // Zero means that RunCases sets no layout. The default lets the rows that do not depend on it
  // leave the column out.
  int layout = 0;  // the generation's layout code when the setter reads it
};

// Builds fixture, record, DEVMODE and sink anew for each row, so rows may be added or moved
// without touching the others. A setter that needs an earlier call on the same record must make it
// inside its lambda.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    // Some rows differ in the system alone. Quality word 3048 on type 3 is refused with 4352 on
    // Windows 95 and accepted on Windows 98, and both run as generation 3.
    m.SetMachine(c.sys == kXp ? rtntest::Xp() : c.sys == kNt4 ? rtntest::Nt4()
                 : c.sys == kWin95 ? rtntest::System(1, 4, 0) : rtntest::Win98());
    const int g = GenOf(c.sys);
    // Type and layout are kept per generation. They have to go into the table that matches the g
    // handed to the setter, or the row would be judged by another type than the one it names.
    if (g == 1) {
      NT40SetDriverTypeZgb2(c.type);
      if (c.layout) NT40SetDmLayoutZgb2(c.layout);
    } else {
      W95SetDriverTypeZgb2(c.type);
      if (c.layout) W95SetDmLayoutZgb2(c.layout);
    }
    // Value-initialised, so every field and change bit starts at zero. An expected value of 0 with
    // a clear bit therefore means that the setter left no trace in the record.
    S s{};
    DEVMODEA dm{};
    // Set after the machine and type calls and just before the setter, so that a last error left
    // by the set-up cannot be taken for the setter's own.
    SetLibraryLastError(kUntouched);
    // Opened only now, so that the texts counted below come from the setter and not from the
    // set-up.
    SinkScope sink;
    EXPECT_EQ(c.call(&s, reinterpret_cast<BYTE*>(&dm), g), c.result) << c.what;
    const auto texts = sink.sink.Texts();
    if (c.message || c.unknown) {
      // An assertion and not an expectation, because texts[0] is read next and would be out of
      // range if nothing was reported. When it fails it leaves RunCases, so the later rows of that
      // table do not run.
      ASSERT_EQ(texts.size(), 1u) << c.what;
      const std::string want = c.message ? Text(c.message) : c.unknown;
      // Searches for the wanted text inside the report instead of comparing the whole, so anything
      // logged around it does not matter.
      EXPECT_NE(texts[0].find(want), std::string::npos) << c.what << ": " << texts[0];
    } else {
      EXPECT_TRUE(texts.empty()) << c.what << ": " << (texts.empty() ? "" : texts[0]);
    }
    // A refusal by a rule must leave 4711 standing; only an unknown value sets 87. This is how a
    // caller can tell the two apart when both return 0.
    EXPECT_EQ(GetLibraryLastError(), c.unknown ? 87u : kUntouched) << c.what;
    if (c.field) {
      EXPECT_EQ(s.*c.field, c.stored) << c.what;
    }
    // Checked apart from the value, since the field can hold a refused code while the bit is
    // clear. A test of the field alone would take that for an accepted setting.
    EXPECT_EQ(HasChange(s, c.bit), c.flagged) << c.what;
  }
}

using P = S;  // short member pointers in the tables

}  // namespace

// The type is judged first: type 1 refuses Tray4 even with all feature bits set in 0xFFFF.
// Elsewhere the feature word or the model decides. On type 2, word 2003 passes on model 1 with no
// bits, while model 3 wants 0x0100 and otherwise refuses with 4363. On type 7, word 2004 with
// 0x8000 passes on model 1 and is refused with 4364 on model 7.
TEST(ZgbCommon, PaperSourceAndTrays) {
  // The insert-sheet bin hands word 2902 to the insert-sheet setter, so the report carries that
  // setter's text and the bin's own bit stays clear. For the out bin, words 2055 to 2058 become
  // codes 23 to 26. Word 2057 on model 4 of type 2 needs bit 0x0008, while model 1 takes 2058
  // without it.
  RunCases({
      {"type 1: Tray4", kXp, 1, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2005, 0xFFFF, 1, g, L); },
       0, 4356, nullptr, &P::paperSource, 5, bits::kPaperSource, false},
      {"type 3: Tray2 without a module", kXp, 3, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2003, 0, 1, g, L); },
       0, 4363, nullptr, &P::paperSource, 3, bits::kPaperSource, false},
      {"type 3: Tray2 with the three-stage module", kWin98, 3,
       [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2003, 0x0400, 1, g, L); }, 1, 0, nullptr,
       &P::paperSource, 3, bits::kPaperSource, true},
      {"type 3: Tray4 with the two-stage module", kXp, 3, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2005, 0x0200, 1, g, L); },
       0, 4365, nullptr, &P::paperSource, 5, bits::kPaperSource, false},
      {"type 2, model 1: Tray2 whatever F holds", kXp, 2, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2003, 0, 1, g, L); },
       1, 0, nullptr, &P::paperSource, 3, bits::kPaperSource, true},
      {"type 2, model 3: Tray2 with the one-stage module", kXp, 2,
       [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2003, 0x0100, 3, g, L); }, 1, 0, nullptr,
       &P::paperSource, 3, bits::kPaperSource, true},
      {"type 2, model 3: Tray2 without", kXp, 2, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2003, 0, 3, g, L); },
       0, 4363, nullptr, &P::paperSource, 3, bits::kPaperSource, false},
      {"type 7, model 7: Tray3 with the 500-sheet module", kXp, 7,
       [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2004, 0x8000, 7, g, L); }, 0, 4364, nullptr,
       &P::paperSource, 4, bits::kPaperSource, false},
      {"type 7, model 1: the same", kXp, 7, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2004, 0x8000, 1, g, L); },
       1, 0, nullptr, &P::paperSource, 4, bits::kPaperSource, true},
      {"an unknown word", kXp, 1, [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2006, 0, 1, g, L); },
       0, 0, "PaperSource:Unknown Parameter", &P::paperSource, 0, bits::kPaperSource, false},
      {"insert sheets: None goes to the insert-sheet setter", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetOHPInsertSheetBinZgb2(s, 2902, 0, 1, g, L); }, 1, 0,
       "OHPInsertSeet:Unknown Parameter", &P::ohpInsertSheetBin, 0, bits::kOhpInsertSheetBin, false},
      {"insert sheets: type 1, Tray4", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetOHPInsertSheetBinZgb2(s, 2005, 0xFFFF, 1, g, L); },
       0, 4356, nullptr, &P::ohpInsertSheetBin, 5, bits::kOhpInsertSheetBin, false},
      {"insert sheets: type 3, Tray4 without the module", kXp, 3,
       [](S* s, BYTE*, int g) { return CommonSetOHPInsertSheetBinZgb2(s, 2005, 0x0200, 1, g, L); }, 0, 4365, nullptr,
       &P::ohpInsertSheetBin, 5, bits::kOhpInsertSheetBin, false},
      {"insert sheets: Auto", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetOHPInsertSheetBinZgb2(s, 2000, 0, 1, g, L); },
       1, 0, nullptr, &P::ohpInsertSheetBin, 6, bits::kOhpInsertSheetBin, true},
      {"insert sheets: MSI is unknown", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetOHPInsertSheetBinZgb2(s, 2001, 0, 1, g, L); },
       1, 0, "OHPInsertSheetBin:Unknown Parameter", &P::ohpInsertSheetBin, 0, bits::kOhpInsertSheetBin, false},
      {"out bin: type 2, model 4, SorterJun without the sorter", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetOutBinZgb2(s, 2057, 0, 4, g, L); }, 0, 4356, nullptr, &P::outBin, 25,
       bits::kOutBin, false},
      {"out bin: with the sorter", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetOutBinZgb2(s, 2057, 0x0008, 4, g, L); },
       1, 0, nullptr, &P::outBin, 25, bits::kOutBin, true},
      {"out bin: type 5, SideJun", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetOutBinZgb2(s, 2055, 0, 1, g, L); },
       0, 4356, nullptr, &P::outBin, 23, bits::kOutBin, false},
      {"out bin: type 6, SideGyaku", kXp, 6, [](S* s, BYTE*, int g) { return CommonSetOutBinZgb2(s, 2056, 0, 1, g, L); },
       1, 0, nullptr, &P::outBin, 24, bits::kOutBin, true},
      {"out bin: type 2, model 1, SorterGyaku", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetOutBinZgb2(s, 2058, 0, 1, g, L); },
       1, 0, nullptr, &P::outBin, 26, bits::kOutBin, true},
  });
}

// Paper source and duplex also write to the DEVMODE and to the record's origin, which the tables
// do not look at. Both happen only when a real choice is accepted: a refusal, None or an unknown
// word must leave them alone.
TEST(ZgbCommon, SourceAndDuplexRaiseTheirDevmodeFields) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  NT40SetDriverTypeZgb2(3);
  S s{};
  DEVMODEA dm{};
  auto* d = reinterpret_cast<BYTE*>(&dm);
  // The refusal comes first, while dmFields is still zero, so the next line can compare the whole
  // value. The same word is then accepted once 0x0400 is present.
  EXPECT_EQ(CommonSetPaperSourceZgb2(d, &s, 2003, 0, 1, 1, L), 0);
  EXPECT_EQ(dm.dmFields, 0u);
  EXPECT_EQ(CommonSetPaperSourceZgb2(d, &s, 2003, 0x0400, 1, 1, L), 1);
  EXPECT_EQ(dm.dmFields, static_cast<DWORD>(DM_DEFAULTSOURCE));
  // Generation 1 leaves mark 1 in origin. Generation 3 leaves 2 and not 3, as the two-sided case
  // further down shows.
  EXPECT_EQ(s.origin, 1u);
  // None: code 1 and its bit, no field bit and no generation mark.
  S none{};
  // Accepted like any other value, with code 1 and its change bit, so None is a setting of its own
  // and not the absence of one.
  EXPECT_EQ(CommonSetDuplexZgb2(d, &none, 2902, 0, 5, 1, L), 1);
  EXPECT_EQ(none.duplex, 1);
  EXPECT_TRUE(HasChange(none, bits::kDuplex));
  EXPECT_EQ(none.origin, 0u);
  // Masked because dm still carries DM_DEFAULTSOURCE from the paper source call above.
  EXPECT_EQ(dm.dmFields & DM_DUPLEX, 0u);
  S two{};
  // Runs as generation 3 on the same DEVMODE, so here too only the duplex bit is compared.
  EXPECT_EQ(CommonSetDuplexZgb2(d, &two, 2251, 0, 50, 3, L), 1);
  EXPECT_EQ(dm.dmFields & DM_DUPLEX, static_cast<DWORD>(DM_DUPLEX));
  EXPECT_EQ(two.origin, 2u);
  // An unknown word is accepted without a field bit.
  DEVMODEA fresh{};
  S unknown{};
  EXPECT_EQ(CommonSetDuplexZgb2(reinterpret_cast<BYTE*>(&fresh), &unknown, 2253, 0x40, 1, 1, L), 1);
  EXPECT_EQ(fresh.dmFields, 0u);
  // The result of 1 does not mean that something was set; the clear bit is what shows that the
  // word was dropped.
  EXPECT_FALSE(HasChange(unknown, bits::kDuplex));
}

// PaperSize and OutPaper have separate word lists and separate type rules. Word 2079 is unknown to
// PaperSize but is code 9 for OutPaper. Word 2071, code 2, is fine as a paper size on type 5 and
// refused there as an output size with 4356.
TEST(ZgbCommon, SizesDuplexAndCopies) {
  // An N-up word can fill two fields: 2228 also sets orientation 2, while 2240 leaves orientation
  // and its bit alone. Word 2241 is past the end of the list and is reported as FitToOutPaper.
  // LongEdge fails on model 5 with 4351 even when 0x40 is present; on model 1 it fails with 4582
  // only when the bit is missing. Copies takes 999 and turns away 0 and 1000 with no report at
  // all, so there only the result tells.
  RunCases({
      {"PaperSize Letter is unknown", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetPaperSizeZgb2(s, 2079, 0, 1, g, L); },
       0, 0, "PaperSize:Unknown Parameter", &P::paperSize, 0, bits::kPaperSize, false},
      {"OutPaper Letter", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetOutPaperZgb2(s, 2079, 0, 1, g, L); }, 1, 0,
       nullptr, &P::outPaper, 9, bits::kOutPaper, true},
      {"type 5: OutPaper A3", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetOutPaperZgb2(s, 2071, 0, 1, g, L); }, 0,
       4356, nullptr, &P::outPaper, 2, bits::kOutPaper, false},
      {"type 5: PaperSize A3", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetPaperSizeZgb2(s, 2071, 0, 1, g, L); }, 1,
       0, nullptr, &P::paperSize, 2, bits::kPaperSize, true},
      {"type 1: 12X18", kWin98, 1, [](S* s, BYTE*, int g) { return CommonSetPaperSizeZgb2(s, 2102, 0, 1, g, L); }, 0,
       4356, nullptr, &P::paperSize, 15, bits::kPaperSize, false},
      {"type 3: You2", kXp, 3, [](S* s, BYTE*, int g) { return CommonSetOutPaperZgb2(s, 2104, 0, 1, g, L); }, 0, 4356,
       nullptr, &P::outPaper, 32, bits::kOutPaper, false},
      {"type 6: TokuA3", kXp, 6, [](S* s, BYTE*, int g) { return CommonSetPaperSizeZgb2(s, 2099, 0, 1, g, L); }, 0, 4356,
       nullptr, &P::paperSize, 30, bits::kPaperSize, false},
      {"type 2: User5", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetPaperSizeZgb2(s, 2097, 0, 1, g, L); }, 1, 0,
       nullptr, &P::paperSize, 22, bits::kPaperSize, true},
      {"4Up-GyakuTATE-LAND", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetNupZgb2(s, 2228, 1, g, L); }, 1, 0,
       nullptr, &P::orientation, 2, bits::kOrientation, true},
      {"2Up-Jun-PORT", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetNupZgb2(s, 2217, 1, g, L); }, 1, 0, nullptr,
       &P::nupCode, 2, bits::kNup, true},
      {"32Up-GyakuTATE", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetNupZgb2(s, 2240, 1, g, L); }, 1, 0, nullptr,
       &P::orientation, 0, bits::kOrientation, false},
      {"an N-up word beyond the list", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetNupZgb2(s, 2241, 1, g, L); }, 0,
       0, "FitToOutPaper:Unknown Parameter", &P::nupCode, 0, bits::kNup, false},
      {"LongEdge on model 5", kXp, 1, [](S* s, BYTE* d, int g) { return CommonSetDuplexZgb2(d, s, 2251, 0x40, 5, g, L); },
       0, 4351, nullptr, &P::duplex, 3, bits::kDuplex, false},
      {"LongEdge on model 1 without the unit", kXp, 1,
       [](S* s, BYTE* d, int g) { return CommonSetDuplexZgb2(d, s, 2251, 0, 1, g, L); }, 0, 4582, nullptr, &P::duplex, 3,
       bits::kDuplex, false},
      {"ShortEdge on model 1 with the unit", kXp, 1,
       [](S* s, BYTE* d, int g) { return CommonSetDuplexZgb2(d, s, 2252, 0x40, 1, g, L); }, 1, 0, nullptr, &P::duplex, 2,
       bits::kDuplex, true},
      {"an unknown duplex word", kXp, 1, [](S* s, BYTE* d, int g) { return CommonSetDuplexZgb2(d, s, 2253, 0x40, 1, g, L); },
       1, 0, "Duplex:Unknown Parameter", &P::duplex, 0, bits::kDuplex, false},
      {"Copies 0", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetCopiesZgb2(s, 0, 1, g, L); }, 0, 0, nullptr,
       &P::copies, 0, bits::kCopies, false},
      {"Copies 1000", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetCopiesZgb2(s, 1000, 1, g, L); }, 0, 0, nullptr,
       &P::copies, 0, bits::kCopies, false},
      {"Copies 999", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetCopiesZgb2(s, 999, 1, g, L); }, 1, 0, nullptr,
       &P::copies, 999, bits::kCopies, true},
      {"Orientation Land", kWin95, 3, [](S* s, BYTE*, int g) { return CommonSetOrientationZgb2(s, 2910, 1, g, L); }, 1, 0,
       nullptr, &P::orientation, 2, bits::kOrientation, true},
  });
}

// Quality word 3048, code 16, depends on the system: XP and Windows 98 take it, NT 4.0 and Windows
// 95 refuse it with 4352. Word 2179, code 12, depends on type and model and is refused with 4356:
// type 1 takes it on model 1 but not on model 7, and type 6 does not take it on model 1.
TEST(ZgbCommon, ColourQualityAndPaperType) {
  // The two setters answer an unknown word differently: colour mode returns 0 and quality type
  // returns 1. Both report it, set last error 87 and leave the field at 0.
  RunCases({
      {"type 1: Color", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetColorModeZgb2(s, 3037, 1, g, L); }, 0, 4356,
       nullptr, &P::colorMode, 1, bits::kColorMode, false},
      {"type 1: BlackAndWhite", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetColorModeZgb2(s, 3038, 1, g, L); }, 1, 0,
       nullptr, &P::colorMode, 2, bits::kColorMode, true},
      {"type 2: Auto", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetColorModeZgb2(s, 2000, 1, g, L); }, 1, 0,
       nullptr, &P::colorMode, 3, bits::kColorMode, true},
      {"ColorMode Gray is unknown", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetColorModeZgb2(s, 3039, 1, g, L); }, 0,
       0, "ColorMode:Unknown Parameter", &P::colorMode, 0, bits::kColorMode, false},
      {"ICM through the Windows 95 table on Windows 95", kWin95, 3,
       [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 3048, 1, g, L); }, 0, 4352, nullptr, &P::qualityType,
       16, bits::kQualityType, false},
      {"ICM on Windows 98", kWin98, 3, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 3048, 1, g, L); }, 1, 0,
       nullptr, &P::qualityType, 16, bits::kQualityType, true},
      {"ICM on Windows NT 4.0", kNt4, 2, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 3048, 1, g, L); }, 0,
       4352, nullptr, &P::qualityType, 16, bits::kQualityType, false},
      {"ICM on Windows XP", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 3048, 1, g, L); }, 1, 0,
       nullptr, &P::qualityType, 16, bits::kQualityType, true},
      {"Web is unknown", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 2186, 1, g, L); }, 1, 0,
       "QualityType:Unknown Parameter", &P::qualityType, 0, bits::kQualityType, false},
      {"type 1, model 7: PhotoQuality", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 2179, 7, g, L); },
       0, 4356, nullptr, &P::qualityType, 12, bits::kQualityType, false},
      {"type 1, model 1: PhotoQuality", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 2179, 1, g, L); },
       1, 0, nullptr, &P::qualityType, 12, bits::kQualityType, true},
      {"type 5: QualityHigh", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 2189, 1, g, L); }, 1, 0,
       nullptr, &P::qualityType, 24, bits::kQualityType, true},
      {"type 6: PhotoQuality", kXp, 6, [](S* s, BYTE*, int g) { return CommonSetQualityTypeZgb2(s, 2179, 1, g, L); }, 0,
       4356, nullptr, &P::qualityType, 12, bits::kQualityType, false},
      {"type 1: labels", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetParameterTypeZgb2(s, 2323, 1, g, L); }, 0, 4356,
       nullptr, &P::paperType, 10, bits::kPaperType, false},
      {"type 5: envelope back", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetParameterTypeZgb2(s, 2329, 1, g, L); },
       1, 0, nullptr, &P::paperType, 27, bits::kPaperType, true},
      {"type 2: high quality", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetParameterTypeZgb2(s, 2324, 1, g, L); }, 0,
       4356, nullptr, &P::paperType, 11, bits::kPaperType, false},
  });
}

// Object words are mapped to an array index: 2370 is 0 for all, 2371 is 1 for text, 2173 is 2 for
// graphics and 2373 is 3 for images. The words are not in index order, and 2372, which lies
// between two valid ones, is unknown. Type 1 refuses chroma and colour balance with 4355 but takes
// lightness and contrast.
TEST(ZgbCommon, ObjectValuesAndBindingWidths) {
  // The binding width call gets a side number and the width in both measures. With side 3, model 1
  // stores 100 in bindingWidthBack and sets the bit; model 5 refuses with 4743, leaves 39 in the
  // inch field and keeps the bit clear. Side 5 is unknown and writes no front width.
  RunCases({
      {"type 1: text chroma", kXp, 1,
       [](S* s, BYTE*, int g) { return CommonSetAdjustObjectChromaZgb2(s, 2371, 20, 1, g, L); }, 0, 4355, nullptr,
       nullptr, 0, bits::kChroma[1], false},
      {"graph lightness, then all", kXp, 1,
       [](S* s, BYTE*, int g) {
         // Each part of the sum has its own decimal digit, so a wrong result points to the part
         // that failed. 111 means that both calls returned 1 and that the stored values and the
         // graphics bit are right; 11 would mean that only the stored state is wrong.
         return CommonSetAdjustObjectLightnessZgb2(s, 2173, -100, 1, g, L) +
                CommonSetAdjustObjectLightnessZgb2(s, 2370, 5, 1, g, L) * 10 +
                (s->lightness[2] == -100 && s->lightness[0] == 5 && HasChange(*s, bits::kLightness[2])) * 100;
       },
       111, 0, nullptr, &P::lightnessObject, 1, bits::kLightness[0], true},
      {"an unknown object", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetAdjustObjectContrastZgb2(s, 2372, 5, 1, g, L); },
       1, 0, "AdjustObjectContrast:Unknown Parameter", nullptr, 0, bits::kContrast[0], false},
      {"image contrast", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetAdjustObjectContrastZgb2(s, 2373, -7, 1, g, L); },
       1, 0, nullptr, nullptr, 0, bits::kContrast[3], true},
      {"type 1: colour balance", kXp, 1,
       [](S* s, BYTE*, int g) { return CommonSetAdjustObjectColorBalanceZgb2(s, 3059, 30, 1, g, L); }, 0, 4355, nullptr,
       nullptr, 0, bits::kColorBalance[7], false},
      {"graphics green", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetAdjustObjectColorBalanceZgb2(s, 3059, 30, 1, g, L) + (s->colorBalance[7] == 30); },
       2, 0, nullptr, nullptr, 0, bits::kColorBalance[7], true},
      {"an unknown colour", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetAdjustObjectColorBalanceZgb2(s, 3064, 30, 1, g, L); }, 1, 0,
       "AdjustObjectColorBalance:Unknown Parameter", nullptr, 0, bits::kColorBalance[0], false},
      {"the back on model 5", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetBindingMarginPlaceZgb2(s, 3, 100, 39, 5, g, L); },
       0, 4743, nullptr, &P::bindingWidthBackInch, 39, bits::kBindingWidthBack, false},
      {"the back on model 1", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetBindingMarginPlaceZgb2(s, 3, 100, 39, 1, g, L); },
       1, 0, nullptr, &P::bindingWidthBack, 100, bits::kBindingWidthBack, true},
      {"front in inch, then in mm", kXp, 1,
       [](S* s, BYTE*, int g) {
         // Both calls have to be accepted to reach 2, so a single refusal shows up as 1.
         return CommonSetBindingMarginPlaceZgb2(s, 2, 100, 39, 1, g, L) + CommonSetBindingMarginPlaceZgb2(s, 1, 50, 20, 1, g, L);
       },
       2, 0, nullptr, &P::bindingWidthUnit, 1, bits::kBindingWidthFront, true},
      {"a side beyond the four", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetBindingMarginPlaceZgb2(s, 5, 100, 39, 1, g, L); },
       1, 0, "BindingMarginPlace:Unknown Parameter", &P::bindingWidthFront, 0, bits::kBindingWidthFront, false},
      {"MNupNumber X", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetMNupNumberZgb2(s, 2260, 3, 1, g, L); }, 1, 0,
       nullptr, &P::mnupAcross, 3, bits::kMnupAcross, true},
      {"MNupNumber Y", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetMNupNumberZgb2(s, 2261, 6, 1, g, L); }, 1, 0,
       nullptr, &P::mnupDown, 6, bits::kMnupDown, true},
      {"MNupNumber Z", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetMNupNumberZgb2(s, 2262, 6, 1, g, L); }, 1, 0,
       "MNupNumber:Unknown Parameter", &P::mnupDown, 0, bits::kMnupDown, false},
  });
}

// VagueAuto checks type and layout before it looks at the word. On type 2 with layout 101 even
// word 1234 gets the rule's 4355, not an unknown-value report, and the field stays 0. ImageMode,
// also refused, already has its code 1 in the field. With layout 102 the same type accepts 2900.
TEST(ZgbCommon, GatesOfTypeSystemAndLayout) {
  // The message tells which gate closed: 4352 for the system, 4355 for the type. DocumentMonitor
  // takes a number and not a word: 1 becomes code 1, 0 becomes code 2, and 5 is unknown and
  // returns 0. Code 0 is thus left to mean that nothing was given.
  RunCases({
      {"VagueAuto, type 2, layout 101: refused before the value", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonVagueAuto(s, 1234, 1, g, L); }, 0, 4355, nullptr, &P::vagueAuto, 0,
       bits::kVagueAuto, false, 101},
      {"VagueAuto, type 2, layout 102", kXp, 2, [](S* s, BYTE*, int g) { return CommonVagueAuto(s, 2900, 1, g, L); }, 1, 0,
       nullptr, &P::vagueAuto, 1, bits::kVagueAuto, true, 102},
      {"VagueAuto, type 7", kWin98, 7, [](S* s, BYTE*, int g) { return CommonVagueAuto(s, 2900, 1, g, L); }, 0, 4355,
       nullptr, &P::vagueAuto, 0, bits::kVagueAuto, false, 400},
      {"ImageMode on Windows NT", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetImageModeZgb2(s, 2900, 1, g, L); }, 0,
       4352, nullptr, &P::imageMode, 1, bits::kImageMode, false},
      {"ImageMode on Windows 95", kWin95, 5, [](S* s, BYTE*, int g) { return CommonSetImageModeZgb2(s, 2901, 1, g, L); }, 1,
       0, nullptr, &P::imageMode, 2, bits::kImageMode, true},
      {"RopProtect Auto on type 6", kXp, 6, [](S* s, BYTE*, int g) { return CommonSetRopProtectZgb2(s, 2000, 1, g, L); }, 0,
       4355, nullptr, &P::ropProtect, 1, bits::kRopProtect, false},
      {"RopProtect Auto on type 5", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetRopProtectZgb2(s, 2000, 1, g, L); }, 1,
       0, nullptr, &P::ropProtect, 1, bits::kRopProtect, true},
      {"ImageCompress on type 2", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetImageCompressZgb2(s, 2434, 1, g, L); },
       0, 4355, nullptr, &P::imageCompress, 5, bits::kImageCompress, false},
      {"Trapping on type 5", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetTrappingZgb2(s, 2900, 1, g, L); }, 1, 0,
       nullptr, &P::trapping, 1, bits::kTrapping, true},
      {"IroHenkan on type 2", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetIroHenkanZgb2(s, 2900, 1, g, L); }, 0, 4355,
       nullptr, &P::iroHenkan, 1, bits::kIroHenkan, false},
      {"ProfileGamma on type 1", kXp, 1, [](S* s, BYTE*, int g) { return CommonSetProfileGammaZgb2(s, 2394, 1, g, L); }, 0,
       4355, nullptr, &P::profileGamma, 5, bits::kProfileGamma, false},
      {"ICCProfileImage Image on type 2", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetICCImageZgb2(s, 2373, 1, g, L); },
       1, 0, nullptr, &P::iccProfileImage, 3, bits::kIccProfileImage, true},
      {"DocumentMonitor on type 2", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetDocumentMonitorZgb2(s, 1, 1, g, L); },
       0, 4355, nullptr, &P::documentMonitor, 1, bits::kDocumentMonitor, false},
      {"DocumentMonitor on type 5", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetDocumentMonitorZgb2(s, 0, 1, g, L); },
       1, 0, nullptr, &P::documentMonitor, 2, bits::kDocumentMonitor, true},
      {"DocumentMonitor 5 is unknown", kXp, 5, [](S* s, BYTE*, int g) { return CommonSetDocumentMonitorZgb2(s, 5, 1, g, L); },
       0, 0, "DocumentMonitor:Unknown Parameter", &P::documentMonitor, 0, bits::kDocumentMonitor, false},
      {"ImageAutoAdjust Photo on type 6", kXp, 6,
       [](S* s, BYTE*, int g) { return CommonSetImageAutoAdjustZgb2(s, 2176, 1, g, L); }, 1, 0, nullptr,
       &P::imageAutoAdjust, 7, bits::kImageAutoAdjust, true},
      {"ImageAutoAdjust on type 3", kXp, 3, [](S* s, BYTE*, int g) { return CommonSetImageAutoAdjustZgb2(s, 2176, 1, g, L); },
       0, 4355, nullptr, &P::imageAutoAdjust, 7, bits::kImageAutoAdjust, false},
  });
}

// The model rules for booklets are per value and not per keyword: model 5 refuses page composition
// 2413 with 4356 but accepts 2412. The booklet direction is refused on model 7 with 4355, after
// its code 2 has been stored.
TEST(ZgbCommon, BookletAndModelRules) {
  // The margin width ends at 160: 161 is treated as an unknown value with last error 87, not as a
  // rule's refusal. The two number setters also differ when the model refuses. The margin value
  // 100 on model 5 is not stored, while booklet number 50 on model 7 stays in the field without
  // its bit.
  RunCases({
      {"a booklet on model 5", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetPageComposeTypeZgb2(s, 2413, 5, g, L); },
       0, 4356, nullptr, &P::pageComposeType, 3, bits::kPageComposeType, false},
      {"a poster on model 5", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetPageComposeTypeZgb2(s, 2412, 5, g, L); },
       1, 0, nullptr, &P::pageComposeType, 2, bits::kPageComposeType, true},
      {"booklet direction on model 7", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetBookletDirectionZgb2(s, 2422, 7, g, L); }, 0, 4355, nullptr,
       &P::bookletDirection, 2, bits::kBookletDirection, false},
      {"booklet margin width 160", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetBookletMarginValueZgb2(s, 160, 1, g, L); }, 1, 0, nullptr,
       &P::bookletMarginValue, 160, bits::kBookletMarginValue, true},
      {"booklet margin width 161", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetBookletMarginValueZgb2(s, 161, 1, g, L); }, 0, 0,
       "BookletMarginValue:Unknown Parameter", &P::bookletMarginValue, 0, bits::kBookletMarginValue, false},
      {"booklet margin width on model 5 is not stored", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetBookletMarginValueZgb2(s, 100, 5, g, L); }, 0, 4355, nullptr,
       &P::bookletMarginValue, 0, bits::kBookletMarginValue, false},
      {"booklet number 0", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetBookletNumberZgb2(s, 0, 1, g, L); }, 0, 0,
       "BookletNumber:Unknown Parameter", &P::bookletNumber, 0, bits::kBookletNumber, false},
      {"booklet number on model 7 is stored", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetBookletNumberZgb2(s, 50, 7, g, L); }, 0, 4355, nullptr, &P::bookletNumber,
       50, bits::kBookletNumber, false},
  });
}

// Every row here returns 1, also the ones with an unknown word. The report, last error 87, the
// field left at 0 and the clear bit are what show that a word was not taken.
TEST(ZgbCommon, WordListsOfTheOtherKeywords) {
  // A word has meaning only within its own list. 2902 is code 2 for AutoScale but unknown to
  // PosterDivision and ZoomFlag, and 2900 is code 1 for TT-Bitmap but unknown to TT-Substitute.
  // Codes need not follow the order of the words either: for MsiOrient 2200 gives 2 and 2201 gives
  // 1. Collate gets the number 0, which it stores as 2.
  RunCases({
      {"ImageArea Shift", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetAutoScaleZgb2(s, 2680, 1, g, L); }, 1, 0,
       "AutoScale:Unknown Parameter", &P::autoScale, 0, bits::kAutoScale, false},
      {"ImageArea None", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetAutoScaleZgb2(s, 2902, 1, g, L); }, 1, 0,
       nullptr, &P::autoScale, 2, bits::kAutoScale, true},
      {"MsiOrient TATE", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetMsiOrientZgb2(s, 2200, 1, g, L); }, 1, 0,
       nullptr, &P::msiOrient, 2, bits::kMsiOrient, true},
      {"MsiOrient YOKO", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetMsiOrientZgb2(s, 2201, 1, g, L); }, 1, 0,
       nullptr, &P::msiOrient, 1, bits::kMsiOrient, true},
      {"MsiOrient Auto", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetMsiOrientZgb2(s, 2000, 1, g, L); }, 1, 0,
       "MsiOrient:Unknown Parameter", &P::msiOrient, 0, bits::kMsiOrient, false},
      {"Collate from the 1/0 slot", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetDepartmentSortZgb2(s, 0, 1, g, L); },
       1, 0, nullptr, &P::collate, 2, bits::kCollate, true},
      {"TT-Substitute Yes", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetSubstituteZgb2(s, 2900, 1, g, L); }, 1, 0,
       "TT-Substitute:Unknown Parameter", &P::ttSubstitute, 0, bits::kTtSubstitute, false},
      {"TT-Substitute Substitute", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetSubstituteZgb2(s, 2592, 1, g, L); }, 1,
       0, nullptr, &P::ttSubstitute, 3, bits::kTtSubstitute, true},
      {"PosterDivision None", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetPosterNumberZgb2(s, 2902, 1, g, L); }, 1, 0,
       "PosterDivision:Unknown Parameter", &P::posterDivision, 0, bits::kPosterDivision, false},
      {"BindingMargin LongRight", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetBindingMarginZgb2(s, 2286, 1, g, L); },
       1, 0, nullptr, &P::bindingMargin, 7, bits::kBindingMargin, true},
      {"OHPInsertSheetType CopySheet", kXp, 2,
       [](S* s, BYTE*, int g) { return CommonSetOHPInsertSeetTypeZgb2(s, 2664, 1, g, L); }, 1, 0, nullptr,
       &P::ohpInsertSheetType, 2, bits::kOhpInsertSheetType, true},
      {"OHPInsertSheet Yes", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetOHPInsertSeetZgb2(s, 2900, 1, g, L); }, 1, 0,
       nullptr, &P::ohpInsertSheet, 1, bits::kOhpInsertSheet, true},
      {"EnvelopeRotate No", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetEnvelopeRotateZgb2(s, 2901, 1, g, L); }, 1, 0,
       nullptr, &P::envelopeRotate, 2, bits::kEnvelopeRotate, true},
      {"RenshaNum 6X6", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetRenshaNumZgb2(s, 2275, 1, g, L); }, 1, 0, nullptr,
       &P::renshaNum, 5, bits::kRenshaNum, true},
      {"MNupOrient LEF", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetMNupOrientZgb2(s, 2671, 1, g, L); }, 1, 0,
       nullptr, &P::mnupOrient, 2, bits::kMnupOrient, true},
      {"Zoom Maybe", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetZoomFlagZgb2(s, 2902, 1, g, L); }, 1, 0,
       "ZoomFlag:Unknown Parameter", &P::zoom, 0, bits::kZoom, false},
      {"TT-Bitmap Yes", kXp, 2, [](S* s, BYTE*, int g) { return CommonSetTTBitmapZgb2(s, 2900, 1, g, L); }, 1, 0, nullptr,
       &P::ttBitmap, 1, bits::kTtBitmap, true},
  });
}

TEST(ZgbCommon, TextsAndTheirGenerationMark) {
  // Two lengths around each limit: 48 and 49 characters for the job id, 128 and 129 for the
  // profile file. The rows point to these strings, so they must live as long as the loop.
  const std::string id48(48, 'j'), id49(49, 'j'), file128(128, 'f'), file129(129, 'f');
  // A row type of its own, because Case checks an int16_t field and these settings store text.
  struct TextRow {
    const char* what;
    int type, layout;
    const std::string* text;
    bool job;  // else the monitor profile file
    int result;
    UINT message;
    const char* unknown;
  } rows[] = {
      {"job id of 48 on type 6", 6, 300, &id48, true, 1, 0, nullptr},
      {"job id of 49", 6, 300, &id49, true, 0, 4590, nullptr},
      {"job id on type 5, layout 201", 5, 201, &id48, true, 0, 4355, nullptr},
      {"job id on type 5, layout 202", 5, 202, &id48, true, 1, 0, nullptr},
      {"job id on type 3", 3, 102, &id48, true, 0, 4355, nullptr},
      {"profile of 128 on type 2", 2, 101, &file128, false, 1, 0, nullptr},
      {"profile of 129", 2, 101, &file129, false, 0, 0, "ICCProfileMonitorFile:Unknown Parameter"},
      {"profile on type 7", 7, 400, &file128, false, 0, 4355, nullptr},
  };
  for (const TextRow& r : rows) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    NT40SetDriverTypeZgb2(r.type);
    // The layout matters for the job id on type 5: 201 refuses it with 4355 and 202 accepts it. It
    // has to be in place before the setter runs.
    NT40SetDmLayoutZgb2(r.layout);
    S s{};
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    // The two literal ones are model and generation, which is why only the NT40 calls are used for
    // the set-up above.
    const int result = r.job ? CommonSetJobIDZgb2(&s, r.text->c_str(), 1, 1, L)
                             : CommonSetICCMonitorFileZgb2(&s, r.text->c_str(), 1, 1, L);
    EXPECT_EQ(result, r.result) << r.what;
    const std::string stored = r.job ? s.jobId : s.iccProfileMonitorFile;
    // A text that is refused is not stored at all, neither cut to the limit nor left in the field
    // as refused codes can be. A job id of 49 characters leaves an empty string.
    EXPECT_EQ(stored, r.result ? *r.text : "") << r.what;
    EXPECT_EQ(HasChange(s, r.job ? bits::kJobId : bits::kIccProfileMonitorFile), r.result == 1) << r.what;
    EXPECT_EQ(s.origin, 0u) << r.what;  // the slot handler marks
    const auto texts = sink.sink.Texts();
    if (r.message || r.unknown) {
      ASSERT_EQ(texts.size(), 1u) << r.what;
      // The unknown text is turned into a string only when message is 0, so the null pointer in
      // the rows with a message is never read.
      EXPECT_NE(texts[0].find(r.message ? Text(r.message) : std::string(r.unknown)), std::string::npos) << r.what;
    } else {
      EXPECT_TRUE(texts.empty()) << r.what;
    }
    // The two limits are reported in different ways. A job id that is too long is a rule's
    // refusal, 4590, with the last error untouched; a profile name that is too long is an unknown
    // value and sets 87.
    EXPECT_EQ(GetLibraryLastError(), r.unknown ? 87u : kUntouched) << r.what;
  }
}

// A refused setting after an accepted one of the same keyword: the accepted code stays pending.
TEST(ZgbCommon, ARefusedSettingKeepsTheAcceptedOne) {
  using Call = std::function<int(S*, BYTE*, int)>;
  // Two calls that share one record, which a Case row does not express: the first must succeed and
  // the second must be refused by a rule.
  struct Again {
    const char* what;
    int type;
    // Both use the same type and generation. Where a model or feature word is passed, both calls
    // get the same one, so only the chosen value can make the second fail.
    Call accepted, refused;
    int16_t S::*field;
    // The change bit set by the accepted call. In the binding width row it belongs to the front
    // width, while the field compared is the unit.
    ChangeBit bit;
  };
  // These refusals would leave their code in a fresh record, so each row needs an accepted code
  // that differs from the refused one. For the trays 2003 stores 3; 2005 is then refused, and
  // paperSource must still be 3 and not 5. For OutPaper the pair is 9 and 2, for duplex 1 and 3,
  // for page composition 2 and 3.
  const Again cases[] = {
      {"type 3: Tray4 with the two-stage module", 3,
       [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2003, 0x0200, 1, g, L); },
       [](S* s, BYTE* d, int g) { return CommonSetPaperSourceZgb2(d, s, 2005, 0x0200, 1, g, L); }, &P::paperSource,
       bits::kPaperSource},
      {"type 5: OutPaper A3", 5, [](S* s, BYTE*, int g) { return CommonSetOutPaperZgb2(s, 2079, 0, 1, g, L); },
       [](S* s, BYTE*, int g) { return CommonSetOutPaperZgb2(s, 2071, 0, 1, g, L); }, &P::outPaper, bits::kOutPaper},
      {"LongEdge on model 1 without the unit", 1,
       [](S* s, BYTE* d, int g) { return CommonSetDuplexZgb2(d, s, 2902, 0, 1, g, L); },
       [](S* s, BYTE* d, int g) { return CommonSetDuplexZgb2(d, s, 2251, 0, 1, g, L); }, &P::duplex, bits::kDuplex},
      {"a booklet on model 5", 2, [](S* s, BYTE*, int g) { return CommonSetPageComposeTypeZgb2(s, 2412, 5, g, L); },
       [](S* s, BYTE*, int g) { return CommonSetPageComposeTypeZgb2(s, 2413, 5, g, L); }, &P::pageComposeType,
       bits::kPageComposeType},
      // The refused back width in inch would turn the front width, given in mm, into inch.
      {"the back in inch on model 5", 1,
       [](S* s, BYTE*, int g) { return CommonSetBindingMarginPlaceZgb2(s, 1, 50, 20, 5, g, L); },
       [](S* s, BYTE*, int g) { return CommonSetBindingMarginPlaceZgb2(s, 4, 100, 39, 5, g, L); },
       &P::bindingWidthUnit, bits::kBindingWidthFront},
  };
  for (const Again& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    NT40SetDriverTypeZgb2(c.type);
    // One record serves both calls. The change bit that the first call sets in it is what marks
    // the code as worth keeping.
    S s{};
    DEVMODEA dm{};
    SinkScope sink;
    // Stops the test if the first call fails, since without an accepted setting the checks below
    // would prove nothing.
    ASSERT_EQ(c.accepted(&s, reinterpret_cast<BYTE*>(&dm), 1), 1) << c.what;
    // Read between the two calls, so the table need not repeat the code and the comparison is with
    // what was really stored.
    const int16_t accepted = s.*c.field;
    EXPECT_EQ(c.refused(&s, reinterpret_cast<BYTE*>(&dm), 1), 0) << c.what;
    EXPECT_EQ(s.*c.field, accepted) << c.what;
    // The bit must survive together with the value. If the refusal cleared it, the kept code would
    // no longer count as a change.
    EXPECT_TRUE(HasChange(s, c.bit)) << c.what;
  }
}
