/*
 * Tests the checks that accept or refuse one RTN setting's value against the other settings in
 * force. Most tests hand a table of rows to RunCases, which for each row makes a layout code and
 * driver class current, gives the row's lambda a fresh block and the Plain() settings to alter,
 * and compares the check's result, message and last error. The layout code and class are shared
 * state that the checks read without being passed them, so UseLayout has to run before a check.
 * The placement and binding-margin rules are also called directly, for their 1 or 0. The last test
 * turns tracing on and compares the lines written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_setters.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// Leaves out kLogTrace, so that entry and success lines stay out of the sink and a refusal can be
// tested as exactly one text. The trace test adds that flag itself.
constexpr DWORD L = kLogError | kLogWarning;
// Put into the library last error before each check. It differs from 87, so a refusal that sets
// the error can be told from one that leaves it alone.
constexpr DWORD kUntouched = 4711;
// Lies between 0 (allowed) and the real message ids: being nonzero it makes RunCases expect a
// result of 0, and not being greater than itself it makes RunCases expect no text.
constexpr UINT kSilent = 1;  // refused without a message

// The expected text is loaded by id and turned into UTF-8 to match the sink's strings, so the rows
// depend on message ids and not on wording.
std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

// Settings in force that refuse nothing: A4 from Tray1 to the main tray, one copy, no finishing.
RtnEffective Plain() {
  // The neutral code differs from field to field: the interleaf setting, the print type and the
  // covers are off at 2, while the interleaf tray, the staple and the punch are off at 1. A row
  // names just the fields it moves away from this state, so a change here can alter the outcome of
  // rows that don't mention the field.
  RtnEffective e;
  // Output size 4 is a size of its own. Code 1 means the same as the paper size, so rows that test
  // the paper's own size must set outPaper to 1.
  e.paperSize = e.outPaper = 4;
  e.outBin = 1;
  // Three views of the source, all Tray1 here. A row that uses source 17 sets deviceSource as
  // well, to tell which of the two a check goes by.
  e.paperSource = e.paperSourceKeepApl = e.deviceSource = 2;
  e.offsetCatch = e.bindingMargin = e.colorMode = e.printMode = e.adjustQuality = 1;
  e.ohpInsertSheet = 2;
  e.ohpInsertSheetBin = e.collate = e.duplex = e.nupIndex = e.paperType = e.posterDivision = e.orientation = 1;
  e.copies = e.pageComposeType = 1;
  e.bookletMargin = e.bookletDivision = 2;
  e.staple = e.punch = e.coverType = e.coverBin = e.formMake = 1;
  e.printType = 2;
  e.confNameType = 1;
  e.faceCover = e.reverceCover = e.insertSheetCover = 2;
  // Code 6 is Tray5 and 18 is Tray7. The trays are filled in although the covers are off, so a row
  // that only sets a cover to 1 gets that cover from Tray5.
  e.faceCoverTray = e.reverceCoverTray = e.insertSheetTray = 6;
  e.insertPaperManual = 4;
  e.insertPaperKind = e.insertPaperManualDir = 1;
  e.insertPaperInterposer = 4;
  e.insertPaperInterposerDir = 1;
  return e;
}

using Check = std::function<int(const LegacyPrinterHandle*, LegacySettings*, RtnEffective&)>;
// One row of a table: the state to set up, the call to make and the outcome to expect.
struct Case {
  const char* what;
  // The layout must be one of the fixture's routes. The class overrides the route's own: 600 with
  // class 7 runs layout 600 as class 7, though its route classifies as class 6.
  int layout, cls;
  // The lambda first writes its values into the block and the settings, then calls the check. As a
  // rule the value under test goes into the block and what it is weighed against into the
  // settings.
  Check check;
  UINT message;       // 0 allowed, kSilent refused without a message
  // Counts just for rows with a real message id; allowed and silent rows are tested for an
  // untouched last error whatever this says.
  bool keepsLastError = false;
};

// Each case runs on a fresh block and the plain settings; a refusal shows its one message and sets the
// library last error to 87 (or leaves it); an allowed value shows nothing.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Built anew for each row, so that machine state set up for one row doesn't carry over to the
    // next.
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    // An ASSERT that fails inside UseLayout leaves that function alone and the row carries on.
    // When a layout has no route, read that failure first, since later ones in the same row may
    // follow from it.
    rtntest::UseLayout(1, c.layout, c.cls);
    LegacyPrinterHandle h{};
    h.logFlags = L;
    LegacySettings s{};
    RtnEffective e = Plain();
    // Set after the classification in UseLayout, so that the comparison below sees just what the
    // check did to the last error.
    SetLibraryLastError(kUntouched);
    // Opened last, so that text written during the setup isn't counted as the check's own.
    SinkScope sink;
    // The call comes before the sink and the last error are read, as it produces both. Any nonzero
    // message, kSilent included, expects 0.
    EXPECT_EQ(c.check(&h, &s, e), c.message ? 0 : 1) << c.what;
    const auto texts = sink.sink.Texts();
    if (c.message > kSilent) {
      // An ASSERT because texts[0] is read next. A failure here ends RunCases, so the rows after
      // this one don't run.
      ASSERT_EQ(texts.size(), 1u) << c.what;
      // Searches for the text instead of comparing for equality, so the sink's line may hold more
      // than the message itself.
      EXPECT_NE(texts[0].find(Message(c.message)), std::string::npos) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), c.keepsLastError ? kUntouched : 87u) << c.what;
    } else {
      EXPECT_TRUE(texts.empty()) << c.what << ": " << (texts.empty() ? "" : texts[0]);
      // Covers silent refusals too: a check that says nothing must also leave the last error as it
      // was.
      EXPECT_EQ(GetLibraryLastError(), kUntouched) << c.what;
    }
  }
}

// User size codes start at 18, so the index is the code less 18: code 19 reads index 1, which is
// 1000 x 1400. The unit is a tenth of a millimetre: User1's 999 is 99.9 mm, which falls short of
// the 182 mm that the class 1 stapling row asks for. Entries from index 5 on are zero.
const WORD kShort[20] = {999, 1000, 1350, 1350, 1480};
// Indexes 2 and 3 differ by one unit, 12000 and 12001, to test both sides of the class 7 length
// limit on the side tray.
const WORD kLong[20] = {1400, 1400, 12000, 12001, 2000};
const RtnUserSizes kSizes{kShort, kLong};

// Passes no settings block; size, tray, option flags and model all come in as arguments. When the
// output size is 1 the paper size counts: (1, 37) is refused on the side tray because the paper is
// Long.
int OutBinFor(const LegacyPrinterHandle* h, int out, int paper, int tray, DWORD f, int model) {
  return CheckOutBinForSizeRtn(h, nullptr, out, paper, tray, kSizes, f, model);
}

}  // namespace

// Tests which sizes each output tray takes. The tables differ by driver class, and so does the
// message: Hagaki on class 0 gives 4558 for a mailbox but 4594 for the finisher.
TEST(RtnKeywordChecks, OutputTrayAgainstSize) {
  // The tray is the fourth argument: 1 the main tray, 12 the finisher, 13 the side tray. On class
  // 6, User1 is refused on the side tray with 4848 for its 999 edge, while User2, with 1000,
  // passes there yet gets 4802 on the finisher, which refuses it by size code and not by measure.
  RunCases({
      {"the main tray takes any size on group B", 10, 2, [](auto h, auto, auto&) { return OutBinFor(h, 43, 4, 1, 0, 10); },
       0},
      {"group B: Long as paper size on the side tray", 10, 2,
       [](auto h, auto, auto&) { return OutBinFor(h, 1, 37, 13, 0, 10); }, 4802},
      {"group B: a tray beyond the table", 10, 2, [](auto h, auto, auto&) { return OutBinFor(h, 4, 4, 14, 0, 10); },
       4802},
      {"group B: a size beyond the table", 10, 2, [](auto h, auto, auto&) { return OutBinFor(h, 45, 4, 2, 0, 10); },
       4802},
      {"class 6: User1 short edge 999 on the side tray", 600, 6,
       [](auto h, auto, auto&) { return OutBinFor(h, 18, 4, 13, 0, 1); }, 4848},
      {"class 6: User2 1000 x 1400 on the side tray", 600, 6,
       [](auto h, auto, auto&) { return OutBinFor(h, 19, 4, 13, 0, 1); }, 0},
      {"class 6: a user size on the finisher", 600, 6, [](auto h, auto, auto&) { return OutBinFor(h, 19, 4, 12, 0, 1); },
       4802},
      {"class 7: 1350 x 12000 on the side tray", 600, 7,
       [](auto h, auto, auto&) { return OutBinFor(h, 20, 4, 13, 0, 1); }, 0},
      {"class 7: 1350 x 12001 on the side tray", 600, 7,
       [](auto h, auto, auto&) { return OutBinFor(h, 21, 4, 13, 0, 1); }, 4848},
      {"class 0: Hagaki to a mailbox", 850, 0, [](auto h, auto, auto&) { return OutBinFor(h, 7, 4, 4, 0, 1); }, 4558},
      {"class 0: Hagaki to the finisher", 850, 0, [](auto h, auto, auto&) { return OutBinFor(h, 7, 4, 12, 0, 1); },
       4594},
      {"class 3: A6 to the side tray with the finisher", 100, 3,
       [](auto h, auto, auto&) { return OutBinFor(h, 23, 4, 13, rtnopt::kFinisher, 1); }, 4759},
      {"class 3: A6 to the side tray without it", 100, 3,
       [](auto h, auto, auto&) { return OutBinFor(h, 23, 4, 13, 0, 1); }, 0},
      {"class 4: the finisher refuses A5 and beyond Tabloid", 300, 4,
       [](auto h, auto, auto&) { return OutBinFor(h, 13, 4, 12, 0, 1); }, 4802},
      {"class 4: a size beyond its table", 300, 4, [](auto h, auto, auto&) { return OutBinFor(h, 38, 4, 2, 0, 1); },
       4802},
      {"class 1 model 114: SRA3 on the finisher", 800, 1,
       [](auto h, auto, auto&) { return OutBinFor(h, 8, 4, 12, 0, 114); }, 0},
      {"class 1 other models: SRA3 on the finisher", 800, 1,
       [](auto h, auto, auto&) { return OutBinFor(h, 8, 4, 12, 0, 1); }, 4594},
  });
}

// Calls the placement rule directly, for its result alone, then runs the print type, scale,
// position and mailbox rules as rows.
TEST(RtnKeywordChecks, StaplePlacementAndCheckTimeRules) {
  // Fixes the paper size at 4 and the last two arguments at 12 and 1, so that each expectation
  // below varies just the class, output size, orientation, staple, source and N-up.
  auto place = [](int cls, int out, int orientation, int staple, int source, int nup) {
    // Sets the layout and class on every call, so the order of the expectations doesn't matter.
    // Class 3 runs on layout 100 and the others on 600.
    rtntest::UseLayout(1, cls == 3 ? 100 : 600, cls);
    return CheckStaplePlacementRtn(nullptr, nullptr, out, 4, orientation, staple, source, nup, 12, 1);
  };
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  // The base case for class 3; the next three change its source, its orientation, or both.
  // Together they show that landscape isn't refused as such: it fails from Tray1 and passes from
  // Tray2.
  EXPECT_EQ(place(3, 4, 1, 2, 2, 1), 1);   // class 3 UpperLeft, portrait A4 from Tray1
  EXPECT_EQ(place(3, 4, 1, 2, 6, 1), 0);   // from the bypass tray
  EXPECT_EQ(place(3, 4, 2, 2, 2, 1), 0);   // landscape from Tray1
  EXPECT_EQ(place(3, 4, 2, 2, 3, 1), 1);   // landscape from Tray2
  // 2-up turns the portrait page across the sheet. The same staple then passes on output size 2
  // and fails on 4, so the size decides as well as the turn.
  EXPECT_EQ(place(6, 2, 1, 4, 2, 2), 1);   // class 6 LeftDouble, portrait 2-up (a turned sheet) on A3
  EXPECT_EQ(place(6, 4, 1, 4, 2, 2), 0);   // on A4
  // Output size 1 follows the paper and names no size of its own, which is enough to refuse staple
  // 2; staple 10 passes with the same arguments.
  EXPECT_EQ(place(6, 1, 1, 2, 2, 1), 0);   // any staple but 1, 10 and 11 needs an output size
  EXPECT_EQ(place(6, 1, 1, 10, 2, 1), 1);
  EXPECT_EQ(place(3, 4, 1, 2, 2, 12), 0);  // N-up beyond 8-up

  // Several rows come in pairs that differ in one value. With a poster, scale 100 passes and 150
  // is refused; PrintPos on model 4 is refused on layout 7 but passes on layout 9, whereas model
  // 1000 is refused on layout 9 too.
  RunCases({
      {"SamplePrint with one copy", 850, 0,
       [](auto h, auto s, auto&) { s->printType = 3; return CheckPrintTypeValueRtn(h, s, 1, 1, 1, "USER"); }, 4767},
      {"SamplePrint uncollated on class 4", 300, 4,
       [](auto h, auto s, auto&) { s->printType = 3; return CheckPrintTypeValueRtn(h, s, 1, 2, 2, "USER"); }, 4808},
      {"a security print without its user name keeps the last error", 7, 2,
       [](auto h, auto s, auto&) { s->printType = 1; return CheckPrintTypeValueRtn(h, s, 1, 1, 2, ""); }, 4675, true},
      {"print type No needs no user name", 7, 2,
       [](auto h, auto s, auto&) { s->printType = 2; return CheckPrintTypeValueRtn(h, s, 1, 1, 1, ""); }, 0},
      {"Scale 100 with a poster", 850, 0,
       [](auto h, auto s, auto&) { s->scale = 100; return CheckScaleValueRtn(h, s, 2); }, 0},
      {"Scale 150 with a poster", 850, 0,
       [](auto h, auto s, auto&) { s->scale = 150; return CheckScaleValueRtn(h, s, 2); }, 4421},
      {"uncollated to the finisher on class 4 keeps the last error", 300, 4,
       [](auto h, auto s, auto&) { return CheckCollateForFinisherRtn(h, s, 2, 19); }, 4805, true},
      // The position gate takes model 4 or 5 up to layout 8 (the older ones) with model 1000.
      {"PrintPos with a poster on model 4 from layout 9", 9, 2,
       [](auto h, auto s, auto&) { return CheckPrintPosValueRtn(h, s, 2, 4); }, 0},
      {"PrintPos with a poster on an older model 4", 7, 2,
       [](auto h, auto s, auto&) { return CheckPrintPosValueRtn(h, s, 2, 4); }, 4773},
      {"PrintPos with a poster on model 1000", 9, 2,
       [](auto h, auto s, auto&) { return CheckPrintPosValueRtn(h, s, 2, 1000); }, 4773},
      {"mailbox number without a security print", 7, 2,
       [](auto h, auto s, auto&) { return CheckSintenBoxNumberValueRtn(h, s, 2); }, 4797},
      {"mailbox password without a security print", 7, 2,
       [](auto h, auto s, auto&) { return CheckSintenBoxPasswordValueRtn(h, s, 2); }, 4798},
  });
}

// Tests the rules that weigh staple, punch, binding margin, duplex, source and size against each
// other, by calling the pairwise checks themselves and not the checks of whole settings.
TEST(RtnKeywordChecks, FinishingTables) {
  // A portrait page 2-up lies across the sheet: the binding margin goes on the turned sheet's edges.
  EXPECT_EQ(IsBindingMarginPlaceableRtn(3, 1, 2, 1), 1);
  // The arguments are margin, orientation, N-up and duplex. Margin 2 fails here because of 2-up:
  // the next expectation differs only in being one-up, and passes.
  EXPECT_EQ(IsBindingMarginPlaceableRtn(2, 1, 2, 1), 0);
  EXPECT_EQ(IsBindingMarginPlaceableRtn(2, 1, 1, 1), 1);
  // Duplex 3 in place of 1 is enough to refuse margin 2, while margin 6 passes with it.
  EXPECT_EQ(IsBindingMarginPlaceableRtn(2, 1, 1, 3), 0);
  EXPECT_EQ(IsBindingMarginPlaceableRtn(6, 1, 1, 3), 1);
  // Margin 1 means no margin and passes even with N-up 9 and duplex 0. With a real margin, duplex
  // 0 is refused, as the next expectation shows.
  EXPECT_EQ(IsBindingMarginPlaceableRtn(1, 2, 9, 0), 1);
  EXPECT_EQ(IsBindingMarginPlaceableRtn(3, 1, 1, 0), 0);  // a duplex code outside the table
  // In the punch rows the punch comes before the staple. The two mixed-size staples, 10 and 11,
  // are not alike: with punch 6, 10 passes and 11 is refused. In the duplex rows the third
  // argument is duplex, then N-up, orientation, staple and model; going from one-up to 2-up is
  // what lets LeftDouble through.
  RunCases({
      {"staple 11 without punching", 850, 0, [](auto h, auto s, auto&) { return CheckStapleForPunchRtn(h, s, 1, 11); },
       0},
      {"staple 11 with mixed-size punching", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForPunchRtn(h, s, 6, 11); }, 4641},
      {"staple 10 with mixed-size punching", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForPunchRtn(h, s, 6, 10); }, 0},
      {"BottomDouble with a left punch", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForPunchRtn(h, s, 2, 8); }, 4641},
      {"class 2 takes any staple with any punch", 7, 2,
       [](auto h, auto s, auto&) { return CheckStapleForPunchRtn(h, s, 2, 8); }, 0},
      {"staple 11 with a bottom binding margin", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForBindingMarginRtn(h, s, 9, 11); }, 4633},
      {"BottomRight with a bottom binding margin", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForBindingMarginRtn(h, s, 9, 7); }, 0},
      {"mixed-size punching with a bottom binding margin", 850, 0,
       [](auto h, auto s, auto&) { return CheckPunchForBindingMarginRtn(h, s, 9, 6); }, 4634},
      {"a punch beyond the table", 850, 0,
       [](auto h, auto s, auto&) { return CheckPunchForBindingMarginRtn(h, s, 1, 7); }, 4634},
      {"LeftDouble with short-edge duplex, portrait", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForDuplexRtn(h, s, 2, 1, 1, 4, 1); }, 4643},
      {"the same 2-up turns the sheet", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForDuplexRtn(h, s, 2, 2, 1, 4, 1); }, 0},
      {"models 4 and 5 skip the duplex rule", 7, 2,
       [](auto h, auto s, auto&) { return CheckStapleForDuplexRtn(h, s, 2, 1, 1, 4, 5); }, 0},
      {"mixed-size staple from Tray2 keeps the last error", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForSourceRtn(h, s, 3, 10); }, 4640, true},
      {"mixed-size staple as the application chose", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForSourceRtn(h, s, 17, 11); }, 0},
      {"class 0 refuses stapling User1", 850, 0,
       [](auto h, auto s, auto&) { return CheckStapleForSizeRtn(h, s, 18, 1, 1, 2, kSizes); }, 4638},
      {"class 1 needs a user size of 182 x 182 mm", 800, 1,
       [](auto h, auto s, auto&) { return CheckStapleForSizeRtn(h, s, 18, 1, 1, 2, kSizes); }, 4648},
      {"class 4 LeftDouble on A5 portrait", 300, 4,
       [](auto h, auto s, auto&) { return CheckStapleForSizeRtn(h, s, 6, 1, 1, 4, kSizes); }, 0},
      {"class 4 LeftDouble on A5 landscape", 300, 4,
       [](auto h, auto s, auto&) { return CheckStapleForSizeRtn(h, s, 6, 1, 2, 4, kSizes); }, 4638},
      {"mixed-size staple needs SameAsPaperSize", 900, 8,
       [](auto h, auto s, auto&) { return CheckStapleForSizeRtn(h, s, 4, 1, 1, 10, kSizes); }, 4638},
      {"punching Tabloid across on class 1", 800, 1,
       [](auto h, auto s, auto&) { return CheckPunchForSizeRtn(h, s, 12, 1, 2, 2, 1); }, 0},
      {"punching Tabloid upright on class 1", 800, 1,
       [](auto h, auto s, auto&) { return CheckPunchForSizeRtn(h, s, 12, 1, 1, 2, 1); }, 4645},
      {"models 114 and 120 punch A4 across too", 800, 1,
       [](auto h, auto s, auto&) { return CheckPunchForSizeRtn(h, s, 4, 1, 2, 2, 114); }, 0},
      {"class 0 punches only for model 6 from layout 400", 850, 0,
       [](auto h, auto s, auto&) { return CheckPunchForSizeRtn(h, s, 12, 1, 1, 2, 1); }, 0},
      {"model 6 on layout 850", 850, 0, [](auto h, auto s, auto&) { return CheckPunchForSizeRtn(h, s, 12, 1, 1, 2, 6); },
       4645},
      // An interleaf tray the device mode names by no code (0) is a tray set, as everywhere else but None (1).
      {"interleaf tray of no code, uncollated copies", 850, 0,
       [](auto h, auto s, auto&) { return CheckOHPInsertForCopiesRtn(h, s, 2, 0, 2, 1, 2, 1); }, 4504},
      {"the same without an interleaf tray", 850, 0,
       [](auto h, auto s, auto&) { return CheckOHPInsertForCopiesRtn(h, s, 2, 1, 2, 1, 2, 1); }, 0},
      {"class 2: OHP film by hand, interleaf tray of no code", 7, 2,
       [](auto h, auto s, auto&) { return CheckOHPInsertForCopiesRtn(h, s, 2, 0, 1, 6, 6, 1); }, 4662},
      {"the Copies check on class 0 with that tray", 850, 0,
       [](auto h, auto s, auto& e) {
         // Gives the same 4504 as the direct call two rows up, so the Copies check applies the
         // interleaf rule too and also counts tray code 0 as a tray.
         s->copies = 3; e.ohpInsertSheetBin = 0; e.collate = 2;
         return CheckCopiesValueRtn(h, s, e, 1, 1);
       },
       4504},
  });
}

// Runs the checks of whole settings, each of which applies several rules in turn. A row therefore
// satisfies the rules that would refuse first, and the message id shows which rule answered.
TEST(RtnKeywordChecks, KeywordRules) {
  RunCases({
      {"booklet without long-edge duplex", 850, 0,
       [](auto h, auto s, auto& e) { s->duplex = 1; e.pageComposeType = 3; return CheckDuplexValueRtn(h, s, e, 1); },
       4601},
      {"short-edge duplex with a bottom binding margin, portrait", 850, 0,
       [](auto h, auto s, auto& e) { s->duplex = 2; e.bindingMargin = 6; return CheckDuplexValueRtn(h, s, e, 1); },
       4560},
      {"the same on 8-up, whose index turns the sheet", 850, 0,
       [](auto h, auto s, auto& e) {
         // Index 8 in force counts as 8-up and turns the portrait sheet, so margin 3 fits with
         // short-edge duplex.
         s->duplex = 2; e.bindingMargin = 3; e.nupIndex = 8;
         return CheckDuplexValueRtn(h, s, e, 1);
       },
       0},
      {"the stored 8-up code does not turn the sheet", 850, 0,
       [](auto h, auto s, auto& e) {
         // The block holds 8-up as code 20 here, while the index in force stays at 1. The sheet
         // counts as unturned, so margin 3 is refused; on a turned sheet, as in the 2-up case of
         // the margin table, it is accepted.
         s->nupCode = 20; e.bindingMargin = 3; e.pageComposeType = 1;
         return CheckFitToOutPaperValueRtn(h, s, e, 1);
       },
       4560},
      {"duplex from the bypass tray on class 0", 850, 0,
       [](auto h, auto s, auto& e) { s->duplex = 3; e.paperSource = 6; return CheckDuplexValueRtn(h, s, e, 1); }, 4588},
      {"stapled to the main tray", 850, 0,
       [](auto h, auto s, auto& e) { s->outBin = 1; e.staple = 2; return CheckOutBinValueRtn(h, s, e, 1); }, 4642},
      {"a mailbox from the bypass tray", 850, 0,
       [](auto h, auto s, auto& e) { s->outBin = 2; e.paperSource = 6; return CheckOutBinValueRtn(h, s, e, 1); }, 4566},
      {"the finisher with the cover from Tray5 on class 2", 7, 2,
       [](auto h, auto s, auto& e) {
         s->outBin = 12; e.coverType = 2; e.coverBin = 7;
         return CheckOutBinValueRtn(h, s, e, 1);
       },
       4804},
      {"uncollated and stapled, collation check on class 0", 850, 0,
       [](auto h, auto s, auto& e) { s->collate = 2; e.staple = 2; return CheckDepartmentSortValueRtn(h, s, e, 1); },
       4644},
      {"the same on class 2 passes", 7, 2,
       [](auto h, auto s, auto& e) { s->collate = 2; e.staple = 2; return CheckDepartmentSortValueRtn(h, s, e, 1); }, 0},
      {"the staple check refuses it on class 2", 7, 2,
       [](auto h, auto s, auto& e) {
         // Finisher, output size and offset by job are all set so that the missing collation is
         // what gets refused. On class 0, stapling without the offset gives 4631, as the next row
         // shows.
         s->staple = 2; e.collate = 2; e.outPaper = 4; e.outBin = 12; e.offsetCatch = 2;
         return CheckStapleValueRtn(h, s, e, 1);
       },
       4644},
      {"stapling without offset output keeps the last error", 850, 0,
       [](auto h, auto s, auto& e) {
         s->staple = 2; e.outBin = 12;
         return CheckStapleValueRtn(h, s, e, 1);
       },
       4631, true},
      {"class 0 offset by job without the tray or a finisher: silent", 850, 0,
       [](auto h, auto s, auto& e) { s->offsetCatch = 2; e.outBin = 12; return CheckOffsetCatchValueRtn(h, s, e, 1); },
       kSilent},
      {"class 0 offset by job on the finisher with it", 850, 0,
       [](auto h, auto s, auto& e) {
         // Differs from the silent refusal above by the finisher flag alone: choosing tray 12
         // isn't enough, the option has to be present as well.
         s->offsetCatch = 2; e.outBin = 12; e.flags = rtnopt::kFinisher;
         return CheckOffsetCatchValueRtn(h, s, e, 1);
       },
       0},
      {"class 5 offset to a mailbox", 500, 5,
       [](auto h, auto s, auto& e) { s->offsetCatch = 2; e.outBin = 3; return CheckOffsetCatchValueRtn(h, s, e, 1); },
       4816},
      {"booklet on Hagaki", 850, 0,
       [](auto h, auto s, auto& e) {
         // Long-edge duplex is given, as a booklet needs it, which leaves the Hagaki output size
         // as the reason for 4599. The next row keeps A4 and passes.
         s->pageComposeType = 3; e.duplex = 3; e.outPaper = 7;
         return CheckPageComposeTypeValueRtn(h, s, e);
       },
       4599},
      {"booklet on A4 with long-edge duplex", 850, 0,
       [](auto h, auto s, auto& e) {
         s->pageComposeType = 3; e.duplex = 3;
         return CheckPageComposeTypeValueRtn(h, s, e);
       },
       0},
      {"a poster while zoomed", 850, 0,
       [](auto h, auto s, auto& e) { s->pageComposeType = 2; e.zoomOn = 1; return CheckPageComposeTypeValueRtn(h, s, e); },
       4764},
      {"OHP interleaf with two copies on class 3, collated", 100, 3,
       [](auto h, auto s, auto& e) {
         // This row and the next three share the interleaf tray and two copies and vary the class
         // and collation. Class 3 refuses two copies even when collated; class 0 doesn't.
         s->ohpInsertSheetBin = 3; e.copies = 2;
         return CheckOHPInsertSheetBinValueRtn(h, s, e, 1);
       },
       4765},
      {"the same on class 0 collated passes to the paper type", 850, 0,
       [](auto h, auto s, auto& e) {
         s->ohpInsertSheetBin = 3; e.copies = 2;
         return CheckOHPInsertSheetBinValueRtn(h, s, e, 1);
       },
       4521},
      {"class 0 uncollated", 850, 0,
       [](auto h, auto s, auto& e) {
         // The paper type is as wrong here as in the collated row above, which got 4521. Getting
         // 4520 shows that the collation rule is tested before the paper type.
         s->ohpInsertSheetBin = 3; e.copies = 2; e.collate = 2;
         return CheckOHPInsertSheetBinValueRtn(h, s, e, 1);
       },
       4520},
      {"class 8 has no interleaf rule", 900, 8,
       [](auto h, auto s, auto& e) {
         s->ohpInsertSheetBin = 3; e.copies = 2; e.collate = 2;
         return CheckOHPInsertSheetBinValueRtn(h, s, e, 1);
       },
       0},
      {"thick paper from Tray1 on class 0", 850, 0,
       [](auto h, auto s, auto& e) { s->paperType = 2; return CheckPaperTypeValueRtn(h, s, e, 1); }, 4518},
      {"SamplePrint with one copy", 850, 0,
       [](auto h, auto s, auto& e) { s->copies = 1; e.printType = 3; return CheckCopiesValueRtn(h, s, e, 1, 1); }, 4767},
      {"blank covers uncollated with copies", 7, 2,
       [](auto h, auto s, auto& e) {
         s->copies = 3; e.coverType = 3; e.collate = 2;
         return CheckCopiesValueRtn(h, s, e, 1, 1);
       },
       4661},
      {"form creation without a directory", 7, 2,
       [](auto h, auto s, auto& e) { s->formMake = 2; e.formName = "F"; return CheckFormCreateValueRtn(h, s, e); }, 4689},
      {"overlay on 2-up", 7, 2,
       [](auto h, auto s, auto& e) { s->formMake = 3; e.nupIndex = 2; return CheckFormCreateValueRtn(h, s, e); }, 4665},
      {"the document name set to be taken automatically", 7, 2,
       [](auto h, auto s, auto&) { return CheckConfDocumentNameValueRtn(h, s, 1, 2); }, 4703},
      {"a poster tonbo without a poster", 850, 0,
       [](auto h, auto s, auto& e) { return CheckPosterTonboValueRtn(h, s, e); }, 4605},
      {"N-up orientation on one-up", 850, 0, [](auto h, auto s, auto&) { return CheckNupOrientationAllowedRtn(h, s, 1); },
       4563},
  });
}

// The interleaf tray's size rule takes the interleaf setting stored in the block, not the one in force: the
// walk hands the checks none, and a pending "No" answers for the stored setting only.
TEST(RtnKeywordChecks, InterleafTrayTakesTheStoredInterleaf) {
  // Takes the stored and the in-force interleaf apart so that a row can make them disagree. The
  // rest describes transparencies (6) of B6 (24) from the bypass tray (6).
  auto ohpB6 = [](LegacySettings* s, RtnEffective& e, int stored, int inForce) {
    s->ohpInsertSheetBin = 2;
    s->ohpInsertSheet = static_cast<int16_t>(stored);
    e.ohpInsertSheet = inForce;
    e.paperType = 6;
    // Both source fields are set, so that the row means the bypass tray whichever one the check
    // reads.
    e.paperSource = e.paperSourceKeepApl = 6;
    e.paperSize = e.outPaper = 24;
  };
  RunCases({
      {"class 7: B6 OHP with the stored interleaf Yes", 600, 7,
       [=](auto h, auto s, auto& e) { ohpB6(s, e, 1, 0); return CheckOHPInsertSheetBinValueRtn(h, s, e, 1); }, 4584},
      {"class 7: the same with Yes only in force", 600, 7,
       [=](auto h, auto s, auto& e) { ohpB6(s, e, 2, 1); return CheckOHPInsertSheetBinValueRtn(h, s, e, 1); }, 0},
      {"class 1 from 800: A5 OHP with the stored interleaf Yes", 800, 1,
       [=](auto h, auto s, auto& e) {
         // Has to come before the size is changed, because ohpB6 writes 24 into both size fields;
         // the A5 set afterwards is the one that holds.
         ohpB6(s, e, 1, 2);
         e.paperSize = e.outPaper = 6;
         return CheckOHPInsertSheetBinValueRtn(h, s, e, 1);
       },
       4584},
  });
}

// Source 17 (the source the application chose) and a device reporting another: the checks that take the
// device's source put it in place of 17; the others test the source as handed to them.
TEST(RtnKeywordChecks, SourceSeventeenAsEachCheckTakesIt) {
  // Leaves paperSourceKeepApl at Tray1, so source 17, the device's source and that field can be
  // told apart by the outcome.
  auto chosen = [](RtnEffective& e, int device) {
    e.paperSource = 17;
    e.deviceSource = device;
  };
  RunCases({
      {"duplex: the device's bypass tray", 850, 0,
       [=](auto h, auto s, auto& e) {
         // Gives the same 4588 as duplex with the bypass tray set directly, so the device's 6 has
         // taken the place of 17.
         chosen(e, 6);
         s->duplex = 2;
         return CheckDuplexValueRtn(h, s, e, 1);
       },
       4588},
      {"booklet: the device's bypass tray", 850, 0,
       [=](auto h, auto s, auto& e) {
         chosen(e, 7);
         s->pageComposeType = 3;
         e.duplex = 3;
         return CheckPageComposeTypeValueRtn(h, s, e);
       },
       4612},
      {"mixed-size stapling from source 17, to the main tray", 850, 0,
       [=](auto h, auto s, auto& e) {
         // Output size 1 suits a mixed-size staple, and the source passes, so what remains is
         // Plain's main tray, which stapling refuses with 4642.
         chosen(e, 2);
         s->staple = 10;
         e.outPaper = 1;
         return CheckStapleValueRtn(h, s, e, 1);
       },
       4642},
      {"mixed-size punching from source 17", 850, 0,
       [=](auto h, auto s, auto& e) {
         chosen(e, 3);
         s->punch = 6;
         e.outPaper = 1;
         e.outBin = 12;
         return CheckPunchValueRtn(h, s, e, 1);
       },
       0},
      {"class 3: upper-left staple on a portrait A4 from source 17", 100, 3,
       [=](auto h, auto s, auto& e) {
         // Were the device's 6 used, this would fail: the placement test refuses the same class 3
         // staple on portrait A4 from source 6. Passing shows that 17 itself is tested.
         chosen(e, 6);
         s->orientation = 1;
         e.staple = 2;
         return CheckOrientationValueRtn(h, s, e, 1);
       },
       0},
      {"class 2: copies with an interleaf tray and transparencies from source 17", 7, 2,
       [=](auto h, auto s, auto& e) {
         // The copies are set both in the block, as the value under test, and in force. Film from
         // source 6 with an interleaf tray is refused with 4662 on this class, so passing means
         // the device's 6 wasn't used.
         chosen(e, 6);
         s->copies = 2;
         e.copies = 2;
         e.paperType = 6;
         e.ohpInsertSheetBin = 2;
         return CheckCopiesValueRtn(h, s, e, 1, 1);
       },
       0},
      {"OHP interleaf tray: transparencies from source 17", 850, 0,
       [=](auto h, auto s, auto& e) {
         // Refused although the device reports the bypass tray, because the check looks at 17
         // itself.
         chosen(e, 6);
         s->ohpInsertSheetBin = 2;
         e.paperType = 6;
         return CheckOHPInsertSheetBinValueRtn(h, s, e, 1);
       },
       4522},
  });
}

// Tests the source check and how the two size checks share their work: a paper size that is not
// the output size is left to the output size check.
TEST(RtnKeywordChecks, PaperSourceSizeAndOutputSize) {
  RunCases({
      {"class 6: the bypass tray to a mailbox passes at once", 600, 6,
       [](auto h, auto s, auto& e) { s->paperSource = 6; e.outBin = 2; return CheckPaperSourceValueRtn(h, s, e, 1); }, 0},
      {"class 6: the bypass tray to the finisher for a booklet", 600, 6,
       [](auto h, auto s, auto& e) {
         // Same class and tray code 6 as the row above, but a booklet to the finisher is refused,
         // so passing at once depends on where the sheets go.
         s->paperSource = 6; e.outBin = 12; e.pageComposeType = 3;
         return CheckPaperSourceValueRtn(h, s, e, 1);
       },
       4612},
      {"class 0: the bypass tray to a mailbox", 850, 0,
       [](auto h, auto s, auto& e) { s->paperSource = 6; e.outBin = 2; return CheckPaperSourceValueRtn(h, s, e, 1); },
       4566},
      {"as the application chose: the device's source counts", 850, 0,
       [](auto h, auto s, auto& e) {
         // Gets the same 4566 as the bypass tray chosen directly: for 17 the source check goes by
         // the device's 6.
         s->paperSource = 17; e.deviceSource = 6; e.outBin = 2;
         return CheckPaperSourceValueRtn(h, s, e, 1);
       },
       4566},
      {"an OHP interleaf tray set with a source other than the bypass", 850, 0,
       [](auto h, auto s, auto& e) {
         // Marks the interleaf tray as changed in the block besides setting it in force, since a
         // fresh block carries no such mark.
         s->paperSource = 3; e.ohpInsertSheetBin = 3; SetChange(*s, rtnbits::kOhpInsertSheetBin);
         return CheckPaperSourceValueRtn(h, s, e, 1);
       },
       4637},
      {"a cover from the bypass tray on model 3", 6, 1,
       [](auto h, auto s, auto& e) {
         s->paperSource = 6; e.faceCover = 1;
         return CheckPaperSourceValueRtn(h, s, e, 3);
       },
       4729},
      {"the paper size check leaves a set output size to its own check", 850, 0,
       [](auto h, auto s, auto& e) { s->paperSize = 7; e.outPaper = 4; e.staple = 10; return CheckPaperSizeValueRtn(h, s, e, 1); },
       0},
      {"at its own size: mixed-size staple on Letter", 850, 0,
       [](auto h, auto s, auto& e) {
         // With output size 1 the paper size is the sheet's own, so its rules apply. The row above
         // has the same staple and a set output size, and passes.
         s->paperSize = 9; e.outPaper = 1; e.staple = 10;
         return CheckPaperSizeValueRtn(h, s, e, 1);
       },
       4627},
      {"at its own size: Hagaki from Tray1", 850, 0,
       [](auto h, auto s, auto& e) { s->paperSize = 7; e.outPaper = 1; return CheckPaperSizeValueRtn(h, s, e, 1); }, 4578},
      {"SameAsPaperSize for a booklet", 850, 0,
       [](auto h, auto s, auto& e) { s->outPaper = 1; e.pageComposeType = 3; return CheckOutPaperValueRtn(h, s, e, 1); },
       4599},
      {"output A4 stapled portrait on class 0", 850, 0,
       [](auto h, auto s, auto& e) { s->outPaper = 4; e.staple = 2; return CheckOutPaperValueRtn(h, s, e, 1); }, 0},
      {"output Hagaki stapled on class 0", 850, 0,
       [](auto h, auto s, auto& e) { s->outPaper = 7; e.paperSource = 6; e.staple = 2; return CheckOutPaperValueRtn(h, s, e, 1); },
       4638},
  });
}

// Runs on layout 6 and class 1 throughout. A cover is on at 1, and tray code 6 (Tray5) goes with
// the manual-feed settings, 18 (Tray7) with the interposer ones; setting either kind without a
// cover on its tray is refused.
TEST(RtnKeywordChecks, CoversAndInsertSheets) {
  RunCases({
      {"a face cover from Tray7 to FinisherAUTO", 6, 1,
       [](auto h, auto s, auto& e) {
         // The two 18s belong to different code sets: Tray7 as a cover tray and FinisherAUTO as an
         // output tray. The next row changes just the output tray to 12 and passes.
         s->faceCover = 1; e.faceCoverTray = 18; e.outBin = 18;
         return CheckFaceCoverValueRtn(h, s, e);
       },
       4712},
      {"a face cover from Tray7 to the finisher", 6, 1,
       [](auto h, auto s, auto& e) {
         s->faceCover = 1; e.faceCoverTray = 18; e.outBin = 12;
         return CheckFaceCoverValueRtn(h, s, e);
       },
       0},
      {"A5 fed upright while the face cover uses Tray5", 6, 1,
       [](auto h, auto s, auto& e) {
         s->faceCover = 1; e.faceCoverTray = 6; e.insertPaperManual = 6; e.insertPaperManualDir = 1;
         return CheckFaceCoverValueRtn(h, s, e);
       },
       4713},
      {"a back cover with copies uncollated", 6, 1,
       [](auto h, auto s, auto& e) {
         // The output tray is 12 because a cover from Tray7 passes there; the uncollated copies
         // are then what gets refused.
         s->reverceCover = 1; e.reverceCoverTray = 18; e.outBin = 12; e.copies = 2; e.collate = 2;
         return CheckReverceCoverValueRtn(h, s, e);
       },
       4710},
      {"an insert-sheet tray without the insert sheet", 6, 1,
       [](auto h, auto s, auto& e) { s->insertSheetTray = 6; e.insertSheetCover = 2; return CheckInsertSheetTrayValueRtn(h, s, e); },
       4718},
      {"insert positions without the insert sheet", 6, 1,
       [](auto h, auto s, auto& e) { e.insertSheetCover = 2; return CheckInsertPaperPosValueRtn(h, s, e); }, 4719},
      {"a manual-feed size without a cover on Tray5", 6, 1,
       [](auto h, auto s, auto& e) { s->insertPaperManual = 4; return CheckInsertPaperManualValueRtn(h, s, e); }, 4720},
      {"a manual-feed user size too small", 6, 1,
       [](auto h, auto s, auto& e) {
         // Here 18 is User1 as a paper size. The row sets no dimensions in its fresh block, so the
         // user size counts as too small.
         s->insertPaperManual = 18; e.faceCover = 1; e.insertPaperManualDir = 2;
         return CheckInsertPaperManualValueRtn(h, s, e);
       },
       4721},
      {"extra-thick manual paper to the finisher", 6, 1,
       [](auto h, auto s, auto& e) {
         s->insertPaperKind = 4; e.faceCover = 1; e.outBin = 12;
         return CheckInsertPaperKindValueRtn(h, s, e);
       },
       4714},
      {"the interposer A4 fed LEF", 6, 1,
       [](auto h, auto s, auto& e) {
         // Plain's direction 1 is LEF. A4 passes that way and A3, in the next row, does not, so
         // size and direction are judged together.
         s->insertPaperInterposer = 4; e.faceCover = 1; e.faceCoverTray = 18;
         return CheckInterposerValueRtn(h, s, e);
       },
       0},
      {"the interposer A3 fed LEF", 6, 1,
       [](auto h, auto s, auto& e) {
         s->insertPaperInterposer = 2; e.faceCover = 1; e.faceCoverTray = 18;
         return CheckInterposerValueRtn(h, s, e);
       },
       4724},
      {"the interposer 8KAI, beyond the table", 6, 1,
       [](auto h, auto s, auto& e) {
         s->insertPaperInterposer = 16; e.faceCover = 1; e.faceCoverTray = 18; e.insertPaperInterposerDir = 2;
         return CheckInterposerValueRtn(h, s, e);
       },
       4724},
      {"an interposer direction not known", 6, 1,
       [](auto h, auto s, auto& e) {
         // Gives the same 4724 as a size that can't be fed in the chosen direction; the cover on
         // Tray7 is set so that 4725, for a missing one, doesn't answer first.
         s->insertPaperInterposerDir = 0; e.faceCover = 1; e.faceCoverTray = 18;
         return CheckInterposerDirValueRtn(h, s, e);
       },
       4724},
      {"an interposer direction without a cover on Tray7", 6, 1,
       [](auto h, auto s, auto& e) { s->insertPaperInterposerDir = 1; return CheckInterposerDirValueRtn(h, s, e); },
       4725},
      {"the OutBin check of model 114 runs the cover rules first", 6, 1,
       [](auto h, auto s, auto& e) {
         // The model is an argument of its own and isn't taken from the layout's route. The
         // message is the cover rule's 4712, though the value under test is the output tray.
         s->outBin = 1; e.insertSheetCover = 1; e.insertSheetTray = 18;
         return CheckOutBinValueRtn(h, s, e, 114);
       },
       4712},
  });
}

// Trace lines: a check's entry and success texts; ids without a text write an empty line.
TEST(RtnKeywordChecks, TraceLines) {
  // One block and one set of settings serve all the cases, and the lambdas capture them by
  // reference. Each assignment happens when its case runs and stays for the next: the last case
  // still has the output tray 2 set by the one before, so the order matters.
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  LegacyPrinterHandle h{};
  // With tracing on, even an allowed value writes lines, which is why these cases can't go through
  // RunCases.
  h.logFlags = L | kLogTrace;
  LegacySettings s{};
  RtnEffective e = Plain();
  struct Case {
    int layout, cls;
    std::function<int()> check;
    std::vector<std::string> lines;
  } cases[] = {
      {850, 0, [&] { s.duplex = 1; return CheckDuplexValueRtn(&h, &s, e, 1); },
       {"Check for Duplex value", "Check Duplex Success!"}},
      {850, 0, [&] { s.staple = 1; return CheckStapleValueRtn(&h, &s, e, 1); }, {"", ""}},
      {850, 0, [&] { e.outPaper = 4; return CheckPaperSizeValueRtn(&h, &s, e, 1); }, {"", "Check PaperSize Success!"}},
      {600, 6, [&] { s.paperSource = 6; e.outBin = 2; return CheckPaperSourceValueRtn(&h, &s, e, 1); },
       {"Check for PaperSource value"}},
      {300, 4, [&] { s.paperType = 1; return CheckPaperTypeValueRtn(&h, &s, e, 1); },
       {"Check for PaperType value", "Check PaperType Success!", "Check PaperType Success!"}},
  };
  for (auto& c : cases) {
    rtntest::UseLayout(1, c.layout, c.cls);
    SinkScope sink;
    EXPECT_EQ(c.check(), 1);
    // Compares the whole list, so number, order and empty lines all count. The source check that
    // passes at once writes its entry line alone, and the paper type check on class 4 writes its
    // success line twice.
    EXPECT_EQ(sink.sink.Texts(), c.lines);
  }
}
