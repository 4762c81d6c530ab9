/*
 * Runs tables of printer setting combinations through checks that decide whether one setting goes
 * with the others. Three runners share a pattern: prepare a machine, a handle with logging on and
 * a marked last error, run the case's lambda, then compare the return value, the logged texts and
 * the last error. RunRules takes bare rules on plain codes, RunKeywordChecks small keyword checks
 * that write traces, and RunWithSettings keyword checks that weigh a newly asked value in
 * LegacySettings against the settings in force in ZgbEffective. The binding table and the user
 * form sizes are called directly, without a runner.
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
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/tests/rtn_fixture.h"
#include "settingslib/legacy/zgb/zgb_checks.h"

namespace {

// Stored as the last error before a check runs. An allowed value must leave it alone, so finding
// anything but 4711 afterwards means the check wrote an error although it passed.
constexpr DWORD kUntouched = 4711;

// An id without a text gives an empty string, which the runners have to treat separately.
std::string Text(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

using Check = std::function<int(const LegacyPrinterHandle*, LegacySettings*)>;
struct Case {
  const char* what;
  Check check;
  UINT message;  // 0: allowed
};

// A keyword check with traces on: an allowed value writes its start and success traces and nothing else;
// a refusal writes the start trace and its message, no success trace, and sets the library last error to 87.
void RunKeywordChecks(UINT entry, UINT success, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    LegacyPrinterHandle h{};
    h.logFlags = kLogError | kLogWarning | kLogTrace;
    LegacySettings s{};
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    // One field drives all expectations: message 4511 means return value 0, the text of 4511 and
    // last error 87, while message 0 means 1, the success text and 4711.
    EXPECT_EQ(c.check(&h, &s), c.message ? 0 : 1) << c.what;
    std::vector<std::string> expected;
    expected.push_back(Text(entry));  // an id without a text: an empty line
    expected.push_back(Text(c.message ? c.message : success));
    const auto texts = sink.sink.Texts();
    ASSERT_EQ(texts.size(), expected.size()) << c.what;
    // An empty expected text needs an exact comparison: searching for an empty string succeeds in
    // any line, so the find below would accept whatever was logged.
    for (size_t i = 0; i < texts.size(); ++i)
      if (expected[i].empty())
        EXPECT_EQ(texts[i], "") << c.what;
      else
        EXPECT_NE(texts[i].find(expected[i]), std::string::npos) << c.what << ": " << texts[i];
    EXPECT_EQ(GetLibraryLastError(), c.message ? 87u : kUntouched) << c.what;
  }
}

// User1 to User5: short side W and long side H in 0.1 mm.
const WORD kW[20] = {2160, 2161, 1000, 1819, 1397};
const WORD kH[20] = {3556, 3000, 3557, 1819, 3302};
const RtnUserSizes kSizes{kW, kH};

using Rule = std::function<int(const LegacyPrinterHandle*)>;
struct RuleCase {
  const char* what;
  int type;  // the driver type of the running NT 4 generation
  Rule rule;
  UINT message;  // 0: allowed
};

// A rule writes no trace: a refusal is its one message and library last error 87; an allowed value nothing.
void RunRules(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    // The type is not handed to the rule and this call takes no handle, so it has to come before
    // the rule runs; without it a case would be judged by whatever type was in force.
    NT40SetDriverTypeZgb2(c.type);
    LegacyPrinterHandle h{};
    h.logFlags = kLogError | kLogWarning | kLogTrace;
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(c.rule(&h), c.message ? 0 : 1) << c.what;
    const auto texts = sink.sink.Texts();
    if (c.message) {
      ASSERT_EQ(texts.size(), 1u) << c.what;
      EXPECT_NE(texts[0].find(Text(c.message)), std::string::npos) << c.what << ": " << texts[0];
    } else {
      EXPECT_TRUE(texts.empty()) << c.what << ": " << (texts.empty() ? "" : texts[0]);
    }
    EXPECT_EQ(GetLibraryLastError(), c.message ? 87u : kUntouched) << c.what;
  }
}

// Settings in force that refuse nothing on any driver type: A4 from Tray1 to the main tray, plain paper,
// one-sided, portrait, one up, no binding side, no page composition, no insert sheet, colour.
ZgbEffective Plain() {
  // Cases change a few fields of this result, so a new check that refuses one of these values
  // would break unrelated cases. Fields not set here, flags and scalingOn among them, keep what
  // ZgbEffective starts with.
  ZgbEffective e;
  e.paperSource = 2;
  // 4 is A4 in both size fields. An output size of 1 means SameAsPaperSize and hands the decision
  // to paperSize, so cases on that path write 1 into outPaper.
  e.outPaper = e.paperSize = 4;
  e.paperType = e.outBin = 1;
  // For the yes and no settings 2 is No and 1 is Yes. The same holds for autoScale,
  // bookletDivision and bookletMargin below.
  e.ohpInsertSheet = 2;
  e.ohpInsertSheetBin = 6;
  // 2 is upright and 1 is across, which the plain source Tray1 leaves without effect in the manual
  // feed check.
  e.msiOrient = 2;
  // 1 stands for one-sided, portrait, one up, no binding side and no page composition. The other
  // duplex codes are 2 for ShortEdge and 3 for LongEdge.
  e.duplex = e.orientation = e.nup = e.bindingMargin = e.pageComposeType = 1;
  e.autoScale = e.bookletDivision = e.bookletMargin = 2;
  e.colorMode = 1;
  e.profileType = 1;
  e.iccProfileImage = 1;
  e.sizes = kSizes;
  return e;
}

using KeywordCheck = std::function<int(const LegacyPrinterHandle*, LegacySettings*, ZgbEffective&)>;
// The block s holds what the caller asks for, and e holds what is in force. The lambda gets e by
// reference, so it edits the runner's copy before passing it on.
struct KeywordCase {
  const char* what;
  int type;
  KeywordCheck check;  // changes the plain settings and the block, then checks
  UINT message;        // 0: allowed
  // Set for a check that returns 1 straight after its start trace; the runner then expects the
  // start line alone.
  bool quiet = false;  // allowed without the success trace
};

// As RunKeywordChecks, on the plain settings of a driver type.
void RunWithSettings(UINT entry, UINT success, const std::vector<KeywordCase>& cases) {
  for (const KeywordCase& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    NT40SetDriverTypeZgb2(c.type);
    LegacyPrinterHandle h{};
    h.logFlags = kLogError | kLogWarning | kLogTrace;
    LegacySettings s{};
    ZgbEffective e = Plain();
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(c.check(&h, &s, e), c.message ? 0 : 1) << c.what;
    std::vector<std::string> expected;
    // An entry or success id of 0 means that the check writes no such trace; the scale check is
    // run with both at 0.
    if (entry) expected.push_back(Text(entry));  // an id without a text: an empty line
    if (c.message) expected.push_back(Text(c.message));
    else if (success && !c.quiet) expected.push_back(Text(success));
    const auto texts = sink.sink.Texts();
    ASSERT_EQ(texts.size(), expected.size()) << c.what;
    for (size_t i = 0; i < texts.size(); ++i)
      if (expected[i].empty())
        EXPECT_EQ(texts[i], "") << c.what;
      else
        EXPECT_NE(texts[i].find(expected[i]), std::string::npos) << c.what << ": " << texts[i];
    EXPECT_EQ(GetLibraryLastError(), c.message ? 87u : kUntouched) << c.what;
  }
}

}  // namespace

TEST(ZgbChecks, SettingsThatOneOtherSettingAllows) {
  RunKeywordChecks(4083, 4084,
                   {{"binding width without a binding side", [](auto h, auto s) {
                       return CheckBindingMarginPlaceAllowedZgb2(h, s, 1); }, 4511},
                    {"binding width with LongLeft", [](auto h, auto s) {
                       return CheckBindingMarginPlaceAllowedZgb2(h, s, 6); }, 0}});
  RunKeywordChecks(4115, 4116,
                   {{"image profile without ICC", [](auto h, auto s) {
                       return CheckICCProfileImageAllowedZgb2(h, s, 2); }, 4542},
                    {"image profile with ICC", [](auto h, auto s) {
                       return CheckICCProfileImageAllowedZgb2(h, s, 3); }, 0}});
  // Two conditions with a message each: the profile type must be 3, otherwise 4543, and the image
  // choice must be 3 too. With 3 and 2 the profile type passes and the image choice is refused
  // with 4587.
  RunKeywordChecks(4117, 4118,
                   {{"image file without ICC", [](auto h, auto s) {
                       return CheckICCProfileImageFileAllowedZgb2(h, s, 1, 3); }, 4543},
                    {"image file with ICC and the monitor choice", [](auto h, auto s) {
                       return CheckICCProfileImageFileAllowedZgb2(h, s, 3, 2); }, 4587},
                    {"image file with ICC and Image", [](auto h, auto s) {
                       return CheckICCProfileImageFileAllowedZgb2(h, s, 3, 3); }, 0}});
}

TEST(ZgbChecks, BookletOptionsOnlyForABooklet) {
  // Their start traces have no text: the start line is left out.
  EXPECT_EQ(Text(4158), "");
  // The third argument is the page composition: 1 none, 2 Poster, 3 booklet, 4 MNup, 5 Rensha. The
  // booklet options need 3, and each option has its own message.
  RunKeywordChecks(4158, 4168,
                   {{"direction on MNup", [](auto h, auto s) { return CheckBookletDirectionAllowedZgb2(h, s, 4); }, 4606},
                    {"direction on a booklet", [](auto h, auto s) {
                       return CheckBookletDirectionAllowedZgb2(h, s, 3); }, 0}});
  RunKeywordChecks(4159, 4169,
                   {{"division on Poster", [](auto h, auto s) { return CheckBookletDivisionAllowedZgb2(h, s, 2); }, 4607},
                    {"division on a booklet", [](auto h, auto s) { return CheckBookletDivisionAllowedZgb2(h, s, 3); }, 0}});
  RunKeywordChecks(4161, 4171,
                   {{"margin without a layout", [](auto h, auto s) { return CheckBookletMarginAllowedZgb2(h, s, 1); }, 4609},
                    {"margin on a booklet", [](auto h, auto s) { return CheckBookletMarginAllowedZgb2(h, s, 3); }, 0}});
  // The number and the margin width need the booklet and its option.
  RunKeywordChecks(4160, 4170,
                   {{"number on an undivided booklet", [](auto h, auto s) {
                       return CheckBookletNumberAllowedZgb2(h, s, 3, 2); }, 4608},
                    {"number divided but no booklet", [](auto h, auto s) {
                       return CheckBookletNumberAllowedZgb2(h, s, 1, 1); }, 4608},
                    {"number on a divided booklet", [](auto h, auto s) {
                       return CheckBookletNumberAllowedZgb2(h, s, 3, 1); }, 0}});
  // A margin setting left on counts for nothing outside a booklet: composition 5 with margin 1 is
  // refused just like composition 3 with margin 2.
  RunKeywordChecks(4163, 4173,
                   {{"width on a booklet without margin", [](auto h, auto s) {
                       return CheckBookletMarginValueAllowedZgb2(h, s, 3, 2); }, 4611},
                    {"width with a margin but Rensha", [](auto h, auto s) {
                       return CheckBookletMarginValueAllowedZgb2(h, s, 5, 1); }, 4611},
                    {"width on a booklet with margin", [](auto h, auto s) {
                       return CheckBookletMarginValueAllowedZgb2(h, s, 3, 1); }, 0}});
}

TEST(ZgbChecks, WarningsOffStillRefuse) {
  plat::testing::MachineFixture m;
  // A zeroed handle has no log flags, so the message is not logged, but the return value and the
  // last error must still report the refusal. They are what a caller relies on when logging is
  // off.
  LegacyPrinterHandle h{};
  SinkScope sink;
  SetLibraryLastError(kUntouched);
  EXPECT_EQ(CheckBookletMarginAllowedZgb2(&h, nullptr, 1), 0);
  EXPECT_TRUE(sink.sink.Texts().empty());
  EXPECT_EQ(GetLibraryLastError(), 87u);
}

TEST(ZgbChecks, BindingPositionTable) {
  // Duplex ShortEdge, portrait, one up: ShortLeft has no place; "2Up-Jun" turns the sheet.
  EXPECT_EQ(LookupBindingTableZgb2(3, 1, 1, 2), 0);
  // Arguments are side, orientation, N-up code and duplex. Code 2 turns the sheet, so portrait is
  // looked up as landscape: ShortLeft (3) has a place there and LongLeft (6) has none, although
  // LongLeft fits with one up.
  EXPECT_EQ(LookupBindingTableZgb2(3, 1, 2, 1), 1);
  EXPECT_EQ(LookupBindingTableZgb2(6, 1, 2, 1), 0);
  EXPECT_EQ(LookupBindingTableZgb2(6, 1, 1, 1), 1);
  for (int duplex = 1; duplex <= 3; ++duplex) {
    for (int side = 1; side <= 7; ++side) {
      // No binding side always fits; a turned sheet reads the other orientation's row.
      EXPECT_EQ(LookupBindingTableZgb2(1, 1 + side % 2, 1 + 19 * (side % 2), duplex), 1);
      // 3 - orientation swaps 1 and 2. A turned layout in portrait must therefore equal one up in
      // landscape: with side 6 and duplex 1, code 2 in portrait and code 1 in landscape both give
      // 0.
      for (int orientation = 1; orientation <= 2; ++orientation)
        for (int nup : {2, 3, 20, 23, 28, 31})
          EXPECT_EQ(LookupBindingTableZgb2(side, orientation, nup, duplex),
                    LookupBindingTableZgb2(side, 3 - orientation, 1, duplex))
              << duplex << " " << side << " " << orientation << " " << nup;
      // Two-sided printing allows no side that one-sided printing refuses.
      if (duplex > 1) {
        // The results are 0 or 1, so less-or-equal reads as an implication: a 1 for duplex 2 or 3
        // needs a 1 for duplex 1 in the same cell.
        for (int orientation = 1; orientation <= 2; ++orientation)
          EXPECT_LE(LookupBindingTableZgb2(side, orientation, 1, duplex),
                    LookupBindingTableZgb2(side, orientation, 1, 1));
      }
    }
  }
  // The N-up codes that keep the sheet.
  for (int nup : {1, 4, 7, 24, 27}) EXPECT_EQ(LookupBindingTableZgb2(6, 1, nup, 1), 1) << nup;
  // Codes the table does not hold are refused, none read outside it.
  for (int bad : {0, 4, -1}) EXPECT_EQ(LookupBindingTableZgb2(1, 1, 1, bad), 0) << bad;
  for (int bad : {0, 3}) EXPECT_EQ(LookupBindingTableZgb2(1, bad, 1, 1), 0) << bad;
  // The sides run from 1 to 7; 0 and 8 test the edges and 100 a code far outside, which must give
  // 0 rather than index the table.
  for (int bad : {0, 8, 100}) EXPECT_EQ(LookupBindingTableZgb2(bad, 1, 1, 1), 0) << bad;
}

// The source rule takes source, output size, paper size, flags and model. Output size 1 hands over
// to the paper size: Tray3 with sizes 1 and 5 is judged as B5 and gives 4418. The flags tell which
// tray hardware is fitted: 0x2000 for the Tray2 module, 0x8000 for Tray3, 0x0800 for the TokuA3
// tray. The model counts as well, since model 1 refuses B5 from Tray2 and model 3 accepts it.
TEST(ZgbChecks, SizeAgainstSourceAndDuplex) {
  // The duplex rule takes duplex, output size, paper size, source, manual feed orientation and the
  // user sizes. One-sided passes even for Hagaki. On type 5 the user size limits include their end
  // values: User1 at 216.0 x 355.6 mm passes, User2 fails with a short side of 216.1 mm, and
  // User3, reached through output size 1, fails with a long side of 355.7 mm.
  RunRules({
      {"model 1, Tray2 module: A4 from Tray2", 1, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 3, 4, 4, 0x2000, 1); }, 0},
      {"model 1, Tray2 module: B5 from Tray2", 1, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 3, 5, 4, 0x2000, 1); }, 4419},
      {"model 3 has no tray modules", 1, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 3, 5, 4, 0x2000, 3); }, 0},
      {"SameAsPaperSize takes the paper size", 7, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 4, 1, 5, 0x8000, 10); }, 4418},
      {"type 1: Hagaki from Tray1", 1, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 7, 4, 0, 3); }, 4475},
      {"type 1: a user size from MSI", 1, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 12, 20, 4, 0, 3); }, 0},
      {"type 2: A5 from Tray1", 2, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 6, 4, 0, 3); }, 4474},
      {"type 6: an envelope from Auto", 6, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 1, 33, 4, 0, 3); }, 4474},
      {"type 2: 328X453 from Tray1 without the TokuA3 tray", 2, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 31, 4, 0, 3); }, 4585},
      {"type 2: 328X453 from Tray1 with it", 2, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 31, 4, 0x0800, 3); }, 0},
      {"type 6: 12X18 from Tray3", 6, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 4, 15, 4, 0, 3); }, 4467},
      {"type 3: TokuA3 from Auto", 3, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 1, 30, 4, 0, 3); }, 4585},
      {"type 3: TokuA3 from Tray4", 3, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 5, 30, 4, 0x0800, 3); }, 4466},
      {"type 3: User1 from Tray1", 3, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 18, 4, 0, 3); }, 4473},
      {"type 5: an envelope from Tray1", 5, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 35, 4, 0, 3); }, 4731},
      {"type 5: A5 from Tray1", 5, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 2, 6, 4, 0, 3); }, 0},
      {"Apl passes", 2, [](auto h) { return CheckSourceForPaperSizeZgb2(h, 17, 6, 4, 0, 3); }, 0},
      {"one-sided Hagaki", 1, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 1, 7, 4, 2, 2, kSizes); }, 0},
      {"two-sided Hagaki, type 1", 1, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 3, 7, 4, 2, 2, kSizes); }, 4465},
      {"two-sided 328X453, type 6", 6, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 2, 31, 4, 2, 2, kSizes); }, 4556},
      {"type 2: B5 across from MSI", 2, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 3, 5, 4, 12, 1, kSizes); }, 4476},
      {"type 6: B5 across from MSI", 6, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 3, 5, 4, 12, 1, kSizes); }, 0},
      {"type 5: User2 of 216.1 mm", 5, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 3, 19, 4, 12, 2, kSizes); }, 4733},
      {"type 5: User1 of 216.0 x 355.6 mm", 5, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 3, 18, 4, 12, 2, kSizes); }, 0},
      {"type 5: User3 of 355.7 mm", 5, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 3, 1, 20, 12, 2, kSizes); }, 4733},
      {"type 5: You2", 5, [](auto h) { return CheckDuplexForPaperSizeZgb2(h, 2, 32, 4, 2, 2, kSizes); }, 4732},
  });
}

// The output tray rule takes tray, output size, paper size, source, manual feed orientation,
// flags, model and user sizes. Tray 1 is the main tray and 23 a side tray. On type 2, A5 to the
// main tray fails when it comes upright from MSI and passes from Tray1. User4 is 181.9 mm wide and
// so falls just below the 182 mm that type 2 wants for the main tray. The sorter flag 0x0008 makes
// model 4 refuse 12X18 on a side tray.
TEST(ZgbChecks, SizeAgainstOutputTrayInsertSheetAndType) {
  // The insert sheet rule takes the insert sheet setting, its bin, output size, paper size and
  // flags. The two type 7 refusals are made with the setting at 2, No, so the bin rule for 8.5X11
  // does not wait for insert sheets to be on. The paper type rule takes type, output size and
  // paper size, and on type 6 it works in both directions: Hagaki type is refused on A4, and
  // Hagaki refuses plain paper but takes thick paper.
  RunRules({
      {"type 1 takes any tray", 1, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 7, 4, 2, 2, 0, 3, kSizes); }, 0},
      {"type 6: A5 to the main tray", 6, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 6, 4, 2, 2, 0, 3, kSizes); }, 4769},
      {"type 2: A5 from MSI upright to the main tray", 2, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 6, 4, 12, 2, 0, 3, kSizes); }, 4423},
      {"type 2: A5 from Tray1 to the main tray", 2, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 6, 4, 2, 2, 0, 3, kSizes); }, 0},
      {"type 3: Hagaki to the main tray", 3, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 1, 7, 2, 2, 0, 3, kSizes); }, 4559},
      {"type 2: User4 below 182 mm to the main tray", 2, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 21, 4, 12, 2, 0, 3, kSizes); }, 4559},
      {"type 2: User1 to the main tray", 2, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 1, 18, 4, 12, 2, 0, 3, kSizes); }, 0},
      {"model 4 with the sorter: 12X18 to a side tray", 2, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 23, 15, 4, 2, 2, 0x0008, 4, kSizes); }, 4589},
      {"model 4 without it", 2, [](auto h) { return CheckOutBinForPaperSizeZgb2(h, 23, 15, 4, 2, 2, 0, 4, kSizes); }, 0},
      {"insert sheet with A3", 2, [](auto h) { return CheckOHPInsertSheetForPaperSizeZgb2(h, 1, 6, 2, 4, 0); }, 4536},
      {"insert sheet with 8.5X11", 2, [](auto h) { return CheckOHPInsertSheetForPaperSizeZgb2(h, 1, 6, 1, 9, 0); }, 0},
      {"type 7: 8.5X11, Tray2 module, sheets from Tray2", 7, [](auto h) { return CheckOHPInsertSheetForPaperSizeZgb2(h, 2, 3, 9, 4, 0x2000); }, 4828},
      {"type 7: 8.5X11, Tray3 module, sheets from Tray3", 7, [](auto h) { return CheckOHPInsertSheetForPaperSizeZgb2(h, 2, 4, 9, 4, 0x8000); }, 4829},
      {"type 2: the same", 2, [](auto h) { return CheckOHPInsertSheetForPaperSizeZgb2(h, 2, 4, 9, 4, 0x8000); }, 0},
      {"type 1: OHP on A3", 1, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 6, 2, 4); }, 4580},
      {"type 2: an envelope on plain paper", 2, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 1, 32, 4); }, 4581},
      {"type 6: an envelope on thick paper", 6, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 3, 32, 4); }, 0},
      {"type 2: labels on A3", 2, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 10, 1, 2); }, 4619},
      {"type 6: Hagaki type on A4", 6, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 24, 4, 4); }, 4597},
      {"type 6: thick paper on Hagaki", 6, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 2, 7, 4); }, 0},
      {"type 6: plain paper on Hagaki", 6, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 1, 7, 4); }, 4597},
      {"type 3: OHP on A4", 3, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 6, 4, 4); }, 0},
      {"type 5: OHP on B5", 5, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 6, 5, 4); }, 4734},
      {"type 5: plain paper on Hagaki", 5, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 1, 7, 4); }, 4735},
      {"type 5: plain paper on an envelope", 5, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 1, 34, 4); }, 4736},
      {"type 5: envelope back on an envelope", 5, [](auto h) { return CheckPaperTypeForPaperSizeZgb2(h, 27, 34, 4); }, 0},
  });
}

// The orientation rule takes orientation, source, output size, paper size, output tray and user
// sizes. It looks at sheets fed by hand: A5 upright on type 1 passes from source 2 and is refused
// from 12. Across, type 1 wants a long side of at most 297 mm, so User1 at 355.6 mm gives 4595
// like A3. On type 2 the output tray decides too, as A5 upright is refused for the main tray and
// accepted for a side tray.
TEST(ZgbChecks, ManualFeedOrientationAndSizeLimits) {
  // The size limit rule takes output size and paper size. On type 5 a paper size of A3 is refused
  // when the output size is 1: codes 1 and 2 give 4738, whereas an output size of A3 itself
  // passes. A user size beyond the limit is refused in either place, with 4739 for 1 and 19 and
  // for 19 and 4.
  RunRules({
      {"not fed by hand", 1, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 2, 6, 4, 1, kSizes); }, 0},
      {"type 1: A5 upright from MSI", 1, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 6, 4, 1, kSizes); }, 4596},
      {"type 1: A3 across", 1, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 1, 15, 2, 4, 1, kSizes); }, 4595},
      {"type 1: User1 across, long side beyond 297 mm", 1, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 1, 15, 18, 4, 1, kSizes); }, 4595},
      {"type 1: User4 across", 7, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 1, 12, 21, 4, 1, kSizes); }, 0},
      {"type 2: B4 upright", 2, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 3, 4, 1, kSizes); }, 4464},
      {"type 2: A5 upright to the main tray", 2, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 6, 4, 1, kSizes); }, 4452},
      {"type 2: A5 upright to a side tray", 2, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 6, 4, 23, kSizes); }, 0},
      {"type 3: User3 upright, 100 mm", 3, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 1, 20, 23, kSizes); }, 4397},
      {"type 6 has no user-size limit", 6, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 20, 4, 23, kSizes); }, 0},
      {"type 3: an envelope across", 3, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 1, 12, 33, 4, 23, kSizes); }, 4451},
      {"type 5: A4 across", 5, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 1, 12, 4, 4, 1, kSizes); }, 4737},
      {"type 5: User1 across", 5, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 1, 12, 18, 4, 1, kSizes); }, 0},
      {"type 5: A4 upright", 5, [](auto h) { return CheckMsiOrientForPaperSizeZgb2(h, 2, 12, 4, 4, 1, kSizes); }, 0},
      {"type 5: SameAsPaperSize with A3", 5, [](auto h) { return CheckUserPaperSizeLimitZgb2(h, 1, 2, kSizes); }, 4738},
      {"type 5: SameAsPaperSize with User2", 5, [](auto h) { return CheckUserPaperSizeLimitZgb2(h, 1, 19, kSizes); }, 4739},
      {"type 5: output User2", 5, [](auto h) { return CheckUserPaperSizeLimitZgb2(h, 19, 4, kSizes); }, 4739},
      {"type 5: output A3", 5, [](auto h) { return CheckUserPaperSizeLimitZgb2(h, 2, 4, kSizes); }, 0},
      {"type 2: SameAsPaperSize with A3", 2, [](auto h) { return CheckUserPaperSizeLimitZgb2(h, 1, 2, kSizes); }, 0},
  });
}

// These rules compare two settings at a time, a few with the model added. A booklet fails with
// duplex 2 (4601) and passes with 3. For two-sided printing the types disagree on paper: high
// quality fails on 6 and passes on 5, while plain back passes on 3 and fails on 5. Thick two-sided
// paper fails on model 3 and passes on model 7 of the same type.
TEST(ZgbChecks, TypeLayoutAndInsertSheetRules) {
  // The argument order differs from the order in the function names: CheckPaperTypeForDuplexZgb2
  // takes duplex before paper type, and CheckPaperSourceForPaperTypeZgb2 takes source before type.
  // All codes are plain integers, so a swapped pair still compiles.
  RunRules({
      {"type 2: black and white with quality 7", 2, [](auto h) { return CheckQualityTypeForColorModeZgb2(h, 2, 7); }, 4575},
      {"type 2: black and white with quality 3", 2, [](auto h) { return CheckQualityTypeForColorModeZgb2(h, 2, 3); }, 0},
      {"type 6 passes", 6, [](auto h) { return CheckQualityTypeForColorModeZgb2(h, 2, 7); }, 0},
      {"poster two-sided", 2, [](auto h) { return CheckPageComposeForDuplexZgb2(h, 2, 2); }, 4600},
      {"booklet short edge", 2, [](auto h) { return CheckPageComposeForDuplexZgb2(h, 2, 3); }, 4601},
      {"booklet long edge", 2, [](auto h) { return CheckPageComposeForDuplexZgb2(h, 3, 3); }, 0},
      {"type 1: thick two-sided", 1, [](auto h) { return CheckPaperTypeForDuplexZgb2(h, 2, 2, 3); }, 4462},
      {"model 7 passes", 1, [](auto h) { return CheckPaperTypeForDuplexZgb2(h, 2, 2, 7); }, 0},
      {"type 3: plain back two-sided", 3, [](auto h) { return CheckPaperTypeForDuplexZgb2(h, 3, 19, 3); }, 0},
      {"type 6: high quality two-sided", 6, [](auto h) { return CheckPaperTypeForDuplexZgb2(h, 3, 11, 3); }, 4461},
      {"type 5: high quality two-sided", 5, [](auto h) { return CheckPaperTypeForDuplexZgb2(h, 3, 11, 3); }, 0},
      {"type 5: plain back two-sided", 5, [](auto h) { return CheckPaperTypeForDuplexZgb2(h, 3, 19, 3); }, 4740},
      {"poster with a binding side", 2, [](auto h) { return CheckPageComposeForBindingMarginZgb2(h, 6, 2); }, 4603},
      {"MNup with a binding side", 2, [](auto h) { return CheckPageComposeForBindingMarginZgb2(h, 6, 4); }, 0},
      {"booklet with insert sheets", 2, [](auto h) { return CheckBookletForOHPInsertSheetZgb2(h, 3, 1); }, 4457},
      {"type 2: high quality from Tray1", 2, [](auto h) { return CheckPaperSourceForPaperTypeZgb2(h, 2, 11); }, 0},
      {"type 1: high quality from Tray1", 1, [](auto h) { return CheckPaperSourceForPaperTypeZgb2(h, 2, 11); }, 4519},
      {"type 5: thick from Tray1", 5, [](auto h) { return CheckPaperSourceForPaperTypeZgb2(h, 2, 2); }, 4456},
      {"type 1: thick from MSI", 1, [](auto h) { return CheckPaperSourceForPaperTypeZgb2(h, 12, 2); }, 0},
      {"type 2: thick to the main tray", 2, [](auto h) { return CheckOutBinForPaperTypeZgb2(h, 1, 2); }, 4460},
      {"type 2: labels to the main tray", 2, [](auto h) { return CheckOutBinForPaperTypeZgb2(h, 1, 10); }, 0},
      {"type 7: thick to the main tray", 7, [](auto h) { return CheckOutBinForPaperTypeZgb2(h, 1, 2); }, 0},
      {"booklet on thick paper", 3, [](auto h) { return CheckBookletForPaperTypeZgb2(h, 3, 2); }, 4422},
      {"booklet on high quality", 3, [](auto h) { return CheckBookletForPaperTypeZgb2(h, 3, 11); }, 0},
      {"type 1: insert sheets upright", 1, [](auto h) { return CheckOHPInsertSheetForMsiOrientZgb2(h, 2, 1); }, 4459},
      {"type 2: insert sheets across", 2, [](auto h) { return CheckOHPInsertSheetForMsiOrientZgb2(h, 1, 1); }, 4458},
      {"type 6: insert sheets across", 6, [](auto h) { return CheckOHPInsertSheetForMsiOrientZgb2(h, 1, 1); }, 0},
      {"type 1: upright without insert sheets", 1, [](auto h) { return CheckOHPInsertSheetForMsiOrientZgb2(h, 2, 2); }, 0},
      {"type 1: booklet of SameAsPaperSize", 1, [](auto h) { return CheckBookletForPaperSizeZgb2(h, 3, 1); }, 4598},
      {"type 3: the same", 3, [](auto h) { return CheckBookletForPaperSizeZgb2(h, 3, 1); }, 0},
      {"type 5: booklet of an envelope", 5, [](auto h) { return CheckBookletForPaperSizeZgb2(h, 3, 33); }, 4463},
      {"type 1: booklet of an envelope", 1, [](auto h) { return CheckBookletForPaperSizeZgb2(h, 3, 33); }, 0},
  });
}

// The value under test goes into s and its surroundings into e, and a last argument of 1 is the
// model. Messages often match those of the bare rules, such as 4475 for Hagaki from Tray1.
TEST(ZgbChecks, PaperKeywordsAgainstTheOtherSettings) {
  // With insert sheets on, Tray1 gives 4391 and MSI passes. Apl (17) passes even with Hagaki as
  // output size, which Tray1 may not carry on type 1.
  RunWithSettings(4021, 4041, {
      {"the plain settings", 1, [](auto h, auto s, auto& e) { s->paperSource = 2; return CheckPaperSourceValueZgb2(h, s, e, 1); }, 0},
      {"Apl with insert sheets", 1, [](auto h, auto s, auto& e) { s->paperSource = 17; e.ohpInsertSheet = 1; e.outPaper = 7; return CheckPaperSourceValueZgb2(h, s, e, 1); }, 0},
      {"Tray1 with insert sheets", 1, [](auto h, auto s, auto& e) { s->paperSource = 2; e.ohpInsertSheet = 1; return CheckPaperSourceValueZgb2(h, s, e, 1); }, 4391},
      {"MSI with insert sheets", 1, [](auto h, auto s, auto& e) { s->paperSource = 12; e.ohpInsertSheet = 1; return CheckPaperSourceValueZgb2(h, s, e, 1); }, 0},
      {"Tray1 with Hagaki", 1, [](auto h, auto s, auto& e) { s->paperSource = 2; e.outPaper = 7; return CheckPaperSourceValueZgb2(h, s, e, 1); }, 4475},
      {"Tray1 with thick paper", 1, [](auto h, auto s, auto& e) { s->paperSource = 2; e.paperType = 2; return CheckPaperSourceValueZgb2(h, s, e, 1); }, 4519},
  });
  // Type 1 returns before the insert sheet rule, so the start trace is the only line, whereas type
  // 2 refuses the same settings with 4453. A side tray (23) passes with insert sheets.
  RunWithSettings(4022, 4043, {
      {"type 1 passes at once", 1, [](auto h, auto s, auto& e) { s->outBin = 1; e.ohpInsertSheet = 1; return CheckOutBinValueZgb2(h, s, e, 1); }, 0, true},
      {"type 2: the main tray with insert sheets", 2, [](auto h, auto s, auto& e) { s->outBin = 1; e.ohpInsertSheet = 1; return CheckOutBinValueZgb2(h, s, e, 1); }, 4453},
      {"type 2: the main tray with thick paper", 2, [](auto h, auto s, auto& e) { s->outBin = 1; e.paperType = 2; return CheckOutBinValueZgb2(h, s, e, 1); }, 4460},
      {"type 2: a side tray", 2, [](auto h, auto s, auto& e) { s->outBin = 23; e.ohpInsertSheet = 1; return CheckOutBinValueZgb2(h, s, e, 1); }, 0},
  });
  // A5 is refused for two reasons: on type 2 Tray1 may not feed it (4474), and on type 6 the
  // source is moved to MSI so that the main tray rule is the one that answers (4769).
  RunWithSettings(4023, 4045, {
      {"type 5: SameAsPaperSize with A3", 5, [](auto h, auto s, auto& e) { s->outPaper = 1; e.paperSize = 2; return CheckOutPaperValueZgb2(h, s, e, 1); }, 4738},
      {"type 1: a booklet of SameAsPaperSize", 1, [](auto h, auto s, auto& e) { s->outPaper = 1; e.pageComposeType = 3; e.duplex = 3; return CheckOutPaperValueZgb2(h, s, e, 1); }, 4598},
      {"type 2: A5 from Tray1", 2, [](auto h, auto s, auto& e) { s->outPaper = 6; return CheckOutPaperValueZgb2(h, s, e, 1); }, 4474},
      {"type 6: A5 from MSI to the main tray", 6, [](auto h, auto s, auto& e) { s->outPaper = 6; e.paperSource = 12; return CheckOutPaperValueZgb2(h, s, e, 1); }, 4769},
      {"type 1: A3 two-sided", 1, [](auto h, auto s, auto& e) { s->outPaper = 2; e.duplex = 3; return CheckOutPaperValueZgb2(h, s, e, 1); }, 0},
  });
  // The paper size counts through output size 1. B5 from Tray2 fails with 4419 if the output
  // follows the paper size, and passes with the plain output size A4, because A4 is what gets
  // checked.
  RunWithSettings(4047, 4057, {
      {"type 1, model 1: B5 from Tray2 with its module", 1, [](auto h, auto s, auto& e) { s->paperSize = 5; e.outPaper = 1; e.paperSource = 3; e.flags = 0x2000; return CheckPaperSizeValueZgb2(h, s, e, 1); }, 4419},
      {"the output size decides", 1, [](auto h, auto s, auto& e) { s->paperSize = 5; e.paperSource = 3; e.flags = 0x2000; return CheckPaperSizeValueZgb2(h, s, e, 1); }, 0},
      {"type 5: A3 as it is", 5, [](auto h, auto s, auto& e) { s->paperSize = 2; e.outPaper = 1; return CheckPaperSizeValueZgb2(h, s, e, 1); }, 4738},
  });
  // Cases move the source off Tray1 where another rule could answer instead. On type 1 thick paper
  // from Tray1 gives 4519, so the two-sided case uses MSI to get to 4462.
  RunWithSettings(4095, 4096, {
      {"type 6: Hagaki type on A4", 6, [](auto h, auto s, auto& e) { s->paperType = 24; return CheckPaperTypeValueZgb2(h, s, e, 1); }, 4597},
      {"type 6: thick paper on Hagaki from MSI", 6, [](auto h, auto s, auto& e) { s->paperType = 2; e.outPaper = 7; e.paperSource = 12; e.outBin = 23; return CheckPaperTypeValueZgb2(h, s, e, 1); }, 0},
      {"type 1: thick paper from Apl", 1, [](auto h, auto s, auto& e) { s->paperType = 2; e.paperSource = 17; return CheckPaperTypeValueZgb2(h, s, e, 1); }, 0},
      {"insert sheets with plain paper", 1, [](auto h, auto s, auto& e) { s->paperType = 1; e.ohpInsertSheet = 1; return CheckPaperTypeValueZgb2(h, s, e, 1); }, 4455},
      {"type 1: two-sided thick paper from MSI", 1, [](auto h, auto s, auto& e) { s->paperType = 2; e.paperSource = 12; e.duplex = 2; return CheckPaperTypeValueZgb2(h, s, e, 1); }, 4462},
      {"a booklet of labels", 2, [](auto h, auto s, auto& e) { s->paperType = 10; e.paperSource = 12; e.pageComposeType = 3; return CheckPaperTypeValueZgb2(h, s, e, 1); }, 4422},
  });
  RunWithSettings(4064, 4065, {
      {"type 2: black and white with quality 13", 2, [](auto h, auto s, auto& e) { s->qualityType = 13; e.colorMode = 2; return CheckQualityTypeValueZgb2(h, s, e); }, 4575},
  });
}

// A clash between two settings is caught from whichever side is changed. Scaling against N-up
// gives 4744 both when N-up is set while scalingOn is 1 and when the scale is set to 50 with 2-up
// in force. Scaling against a page composition gives 4421 both ways, and scaling against AutoScale
// 4420.
TEST(ZgbChecks, LayoutKeywordsAgainstTheOtherSettings) {
  RunWithSettings(4022, 4043, {
      {"landscape with ShortUpper", 2, [](auto h, auto s, auto& e) { s->orientation = 2; e.bindingMargin = 2; return CheckOrientationValueZgb2(h, s, e); }, 4560},
      {"portrait with ShortUpper", 2, [](auto h, auto s, auto& e) { s->orientation = 1; e.bindingMargin = 2; return CheckOrientationValueZgb2(h, s, e); }, 0},
  });
  // The binding side is looked up for the turned sheet: 2-up refuses LongLeft, which one up in
  // portrait would take, and accepts ShortLeft. One up passes while scaled, because there is no
  // layout to clash with.
  RunWithSettings(4024, 4044, {
      {"2-up while scaled", 2, [](auto h, auto s, auto& e) { s->nupCode = 2; e.scalingOn = 1; return CheckFitToOutPaperValueZgb2(h, s, e); }, 4744},
      {"2-up with LongLeft", 2, [](auto h, auto s, auto& e) { s->nupCode = 2; e.bindingMargin = 6; return CheckFitToOutPaperValueZgb2(h, s, e); }, 4560},
      {"2-up with ShortLeft", 2, [](auto h, auto s, auto& e) { s->nupCode = 2; e.bindingMargin = 3; return CheckFitToOutPaperValueZgb2(h, s, e); }, 0},
      {"2-up with Rensha", 2, [](auto h, auto s, auto& e) { s->nupCode = 2; e.pageComposeType = 5; return CheckFitToOutPaperValueZgb2(h, s, e); }, 4392},
      {"one up while scaled", 2, [](auto h, auto s, auto& e) { s->nupCode = 1; e.scalingOn = 1; return CheckFitToOutPaperValueZgb2(h, s, e); }, 0},
  });
  // Insert sheets are put into s here, not e, so the check must notice a request made in the same
  // block. One-sided passes with insert sheets, ShortLeft and Hagaki together, though a booklet
  // still stops it with 4601.
  RunWithSettings(4025, 4042, {
      {"ShortEdge, portrait, ShortLeft", 1, [](auto h, auto s, auto& e) { s->duplex = 2; e.bindingMargin = 3; return CheckDuplexValueZgb2(h, s, e, 1); }, 4560},
      {"ShortEdge with insert sheets asked for", 1, [](auto h, auto s, auto& e) { s->duplex = 2; s->ohpInsertSheet = 1; return CheckDuplexValueZgb2(h, s, e, 1); }, 4408},
      {"a booklet one-sided", 1, [](auto h, auto s, auto& e) { s->duplex = 1; e.pageComposeType = 3; return CheckDuplexValueZgb2(h, s, e, 1); }, 4601},
      {"one-sided with anything else", 1, [](auto h, auto s, auto& e) { s->duplex = 1; s->ohpInsertSheet = 1; e.bindingMargin = 3; e.outPaper = 7; return CheckDuplexValueZgb2(h, s, e, 1); }, 0},
      {"type 5: LongEdge on User2", 5, [](auto h, auto s, auto& e) { s->duplex = 3; e.outPaper = 19; e.paperSource = 12; return CheckDuplexValueZgb2(h, s, e, 1); }, 4733},
      {"type 5: LongEdge on high quality", 5, [](auto h, auto s, auto& e) { s->duplex = 3; e.paperType = 11; return CheckDuplexValueZgb2(h, s, e, 1); }, 0},
  });
  // The same table miss has two messages: ShortLeft with ShortEdge is 4508 when the binding side
  // is set and 4560 when duplex is. For duplex 0, which the table does not hold, the lookup gives
  // 0 and the check refuses.
  RunWithSettings(4081, 4082, {
      {"ShortLeft with ShortEdge", 1, [](auto h, auto s, auto& e) { s->bindingMargin = 3; e.duplex = 2; return CheckBindingMarginValueZgb2(h, s, e); }, 4508},
      {"LongLeft on a poster", 1, [](auto h, auto s, auto& e) { s->bindingMargin = 6; e.pageComposeType = 2; return CheckBindingMarginValueZgb2(h, s, e); }, 4603},
      {"None with ShortEdge", 1, [](auto h, auto s, auto& e) { s->bindingMargin = 1; e.duplex = 2; return CheckBindingMarginValueZgb2(h, s, e); }, 0},
      {"a side the table lacks", 1, [](auto h, auto s, auto& e) { s->bindingMargin = 6; e.duplex = 0; return CheckBindingMarginValueZgb2(h, s, e); }, 4508},
  });
  // A binding side is required even to set No, so value 2 alone gives 4513. With LongLeft in
  // force, scaling refuses Yes but not No.
  RunWithSettings(4085, 4086, {
      {"without a binding side", 1, [](auto h, auto s, auto& e) { s->autoScale = 2; return CheckAutoScaleValueZgb2(h, s, e); }, 4513},
      {"Yes while scaled", 1, [](auto h, auto s, auto& e) { s->autoScale = 1; e.bindingMargin = 6; e.scalingOn = 1; return CheckAutoScaleValueZgb2(h, s, e); }, 4420},
      {"No while scaled", 1, [](auto h, auto s, auto& e) { s->autoScale = 2; e.bindingMargin = 6; e.scalingOn = 1; return CheckAutoScaleValueZgb2(h, s, e); }, 0},
  });
  // A booklet fails one-sided with 4601, so the cases after another conflict set duplex to 3
  // first. Composition 1 passes even with scaling and 2-up in force, so neither blocks turning the
  // composition off.
  RunWithSettings(4157, 4167, {
      {"a booklet while scaled", 2, [](auto h, auto s, auto& e) { s->pageComposeType = 3; e.duplex = 3; e.scalingOn = 1; return CheckPageComposeTypeValueZgb2(h, s, e); }, 4421},
      {"a booklet 2-up", 2, [](auto h, auto s, auto& e) { s->pageComposeType = 3; e.duplex = 3; e.nup = 2; return CheckPageComposeTypeValueZgb2(h, s, e); }, 4390},
      {"a booklet one-sided", 2, [](auto h, auto s, auto& e) { s->pageComposeType = 3; return CheckPageComposeTypeValueZgb2(h, s, e); }, 4601},
      {"a booklet with insert sheets", 2, [](auto h, auto s, auto& e) { s->pageComposeType = 3; e.duplex = 3; e.ohpInsertSheet = 1; return CheckPageComposeTypeValueZgb2(h, s, e); }, 4457},
      {"a booklet", 2, [](auto h, auto s, auto& e) { s->pageComposeType = 3; e.duplex = 3; return CheckPageComposeTypeValueZgb2(h, s, e); }, 0},
      {"None while scaled and 2-up", 2, [](auto h, auto s, auto& e) { s->pageComposeType = 1; e.scalingOn = 1; e.nup = 2; return CheckPageComposeTypeValueZgb2(h, s, e); }, 0},
  });
  // The scale check writes no traces.
  RunWithSettings(0, 0, {
      {"100 % passes with 2-up", 1, [](auto h, auto s, auto& e) { s->scale = 100; e.nup = 2; return CheckScaleValueZgb2(h, s, e); }, 0},
      {"50 % with 2-up", 1, [](auto h, auto s, auto& e) { s->scale = 50; e.nup = 2; return CheckScaleValueZgb2(h, s, e); }, 4744},
      {"50 % on a poster", 1, [](auto h, auto s, auto& e) { s->scale = 50; e.pageComposeType = 2; return CheckScaleValueZgb2(h, s, e); }, 4421},
      {"50 % with a binding side and AutoScale", 1, [](auto h, auto s, auto& e) { s->scale = 50; e.bindingMargin = 6; e.autoScale = 1; return CheckScaleValueZgb2(h, s, e); }, 4420},
      {"50 % with a binding side", 1, [](auto h, auto s, auto& e) { s->scale = 50; e.bindingMargin = 6; return CheckScaleValueZgb2(h, s, e); }, 0},
  });
  RunWithSettings(4077, 4078, {{"copies", 1, [](auto h, auto s, auto&) { s->copies = 999; return CheckCopiesValueZgb2(h, s); }, 0}});
}

TEST(ZgbChecks, InsertSheetAndManualFeedKeywords) {
  // The two-sided and A3 cases keep Tray1 and plain paper, which would give 4391 and 4455, yet
  // expect 4408 and 4536: duplex and size are judged first. The plain paper case switches to MSI,
  // which keeps 4391 out of play. It is also upright, which type 1 refuses with 4459, so the paper
  // type is judged before the orientation.
  RunWithSettings(4200, 4201, {
      {"OHP from Tray1", 1, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.paperType = 6; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 4391},
      {"OHP A4 from MSI, one-sided, across", 1, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.paperType = 6; e.paperSource = 12; e.msiOrient = 1; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 0},
      {"two-sided", 1, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.duplex = 3; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 4408},
      {"plain paper", 1, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.paperSource = 12; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 4455},
      {"A3", 1, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.outPaper = 2; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 4536},
      {"type 1: upright from MSI", 1, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.paperType = 6; e.paperSource = 12; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 4459},
      {"type 2: OHP from Apl to the main tray", 2, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; e.paperType = 6; e.paperSource = 17; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 4453},
      {"No with anything", 2, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 2; e.duplex = 3; e.outPaper = 2; return CheckOHPInsertSheetValueZgb2(h, s, e, 1); }, 0},
  });
  // Choosing a bin needs insert sheets in force in e; without them the answer is 4454. The third
  // case asks for the bin alone, and bin 4 with flag 0x8000 then gives 4829 for 8.5X11.
  RunWithSettings(4097, 4098, {
      {"without insert sheets", 2, [](auto h, auto s, auto& e) { s->ohpInsertSheetBin = 3; return CheckOHPInsertSheetBinValueZgb2(h, s, e); }, 4454},
      {"insert sheets asked for on A3", 2, [](auto h, auto s, auto& e) { s->ohpInsertSheet = 1; s->ohpInsertSheetBin = 3; e.ohpInsertSheet = 1; e.outPaper = 2; return CheckOHPInsertSheetBinValueZgb2(h, s, e); }, 4536},
      {"type 7: 8.5X11 sheets from the Tray3 module", 7, [](auto h, auto s, auto& e) { s->ohpInsertSheetBin = 4; e.ohpInsertSheet = 1; e.outPaper = 9; e.flags = 0x8000; return CheckOHPInsertSheetBinValueZgb2(h, s, e); }, 4829},
  });
  // Neither lambda writes to s: the answer depends on insert sheets being in force, not on the
  // type asked for.
  RunWithSettings(4202, 4203, {
      {"without insert sheets", 2, [](auto h, auto s, auto& e) { return CheckOHPInsertSheetTypeValueZgb2(h, s, e); }, 4579},
      {"with insert sheets", 2, [](auto h, auto s, auto& e) { e.ohpInsertSheet = 1; return CheckOHPInsertSheetTypeValueZgb2(h, s, e); }, 0},
  });
  // The first two cases differ in the source alone: A5 upright passes from Tray1 and fails from
  // MSI.
  RunWithSettings(4204, 4205, {
      {"not fed by hand", 1, [](auto h, auto s, auto& e) { s->msiOrient = 2; e.outPaper = 6; return CheckMsiOrientValueZgb2(h, s, e); }, 0},
      {"type 1: A5 upright from MSI", 1, [](auto h, auto s, auto& e) { s->msiOrient = 2; e.outPaper = 6; e.paperSource = 12; return CheckMsiOrientValueZgb2(h, s, e); }, 4596},
      {"type 2: across with insert sheets", 2, [](auto h, auto s, auto& e) { s->msiOrient = 1; e.ohpInsertSheet = 1; e.paperSource = 15; return CheckMsiOrientValueZgb2(h, s, e); }, 4458},
  });
}

TEST(ZgbChecks, KeywordsThatOneSettingAllows) {
  // One row stands for one keyword and yields two runs, refused and allowed, each starting from
  // the plain settings. Plain function pointers suffice, as the checks share a signature and the
  // lambdas capture nothing.
  struct Row {
    UINT entry, success, message;
    int (*check)(const LegacyPrinterHandle*, const LegacySettings*, const ZgbEffective&);
    int type;
    // Does nothing where the plain settings already refuse, for example composition 1 for the MNup
    // division and the poster number.
    void (*refused)(ZgbEffective&);  // makes the check refuse
    void (*allowed)(ZgbEffective&);  // makes it pass
  };
  auto bw = [](ZgbEffective& e) { e.colorMode = 2; };
  auto colour = [](ZgbEffective& e) { e.colorMode = 1; };
  // Some composition rows try a wrong layout instead of none: MNup X is refused with Rensha (5),
  // Rensha with MNup (4) and Tonbo with a booklet (3), so having just any layout is not enough.
  // The row for 4706 turns the colour rule round: mode 1 is refused and mode 3 passes.
  const Row rows[] = {
      {4101, 4102, 4529, CheckAdjustObjectChromaValueZgb2, 1, bw, colour},
      {4131, 4132, 4550, CheckImageAutoAdjustValueZgb2, 5, bw, colour},
      {4138, 4139, 4605, CheckPosterTonboValueZgb2, 1, [](ZgbEffective& e) { e.pageComposeType = 3; },
       [](ZgbEffective& e) { e.pageComposeType = 2; }},
      {4140, 4141, 4706, CheckVagueAutoValueZgb2, 1, colour, [](ZgbEffective& e) { e.colorMode = 3; }},
      {4190, 4191, 4472, CheckMNupNumberXValueZgb2, 1, [](ZgbEffective& e) { e.pageComposeType = 5; },
       [](ZgbEffective& e) { e.pageComposeType = 4; }},
      {4192, 4193, 4472, CheckMNupNumberYValueZgb2, 1, [](ZgbEffective&) {},
       [](ZgbEffective& e) { e.pageComposeType = 4; }},
      {4194, 4195, 4471, CheckMNupDivisionValueZgb2, 1, [](ZgbEffective&) {},
       [](ZgbEffective& e) { e.pageComposeType = 4; }},
      {4196, 4197, 4470, CheckMNupOrientValueZgb2, 1, [](ZgbEffective&) {},
       [](ZgbEffective& e) { e.pageComposeType = 4; }},
      {4198, 4199, 4469, CheckRenshaNumValueZgb2, 1, [](ZgbEffective& e) { e.pageComposeType = 4; },
       [](ZgbEffective& e) { e.pageComposeType = 5; }},
      {4206, 4207, 4707, CheckColorBalanceValueZgb2, 1, bw, colour},
      {4208, 4209, 4468, CheckPosterNumberValueZgb2, 1, [](ZgbEffective&) {},
       [](ZgbEffective& e) { e.pageComposeType = 2; }},
      {4244, 4245, 4742, CheckTrappingValueZgb2, 6, bw, colour},
      {4248, 4249, 4741, CheckRopProtectValueZgb2, 5, bw, colour},
  };
  for (const Row& r : rows) {
    RunWithSettings(r.entry, r.success, {
        {"refused", r.type, [&](auto h, auto s, auto& e) { r.refused(e); return r.check(h, s, e); }, r.message},
        {"allowed", r.type, [&](auto h, auto s, auto& e) { r.allowed(e); return r.check(h, s, e); }, 0},
    });
  }
  // Black and white limits these three only on some driver types.
  RunWithSettings(4131, 4132, {{"type 2", 2, [](auto h, auto s, auto& e) { e.colorMode = 2; return CheckImageAutoAdjustValueZgb2(h, s, e); }, 0}});
  RunWithSettings(4244, 4245, {{"type 1", 1, [](auto h, auto s, auto& e) { e.colorMode = 2; return CheckTrappingValueZgb2(h, s, e); }, 0}});
  RunWithSettings(4248, 4249, {{"type 6", 6, [](auto h, auto s, auto& e) { e.colorMode = 2; return CheckRopProtectValueZgb2(h, s, e); }, 0}});
}

TEST(ZgbChecks, UserPaperSizesForSetForm) {
  // The size check takes no handle, so it logs nothing and its reason comes back through the last
  // error, with separate numbers instead of the common 87.
  struct Row {
    const char* what;
    int form;
    LONG longSide, shortSide;
    const char* name;
    // Unit 1 counts in 0.1 mm and unit 2 in 0.01 inch, so 999 is 99.9 mm and 393 is 3.93 inch;
    // unit 3 is refused with 4346.
    int unit, model;
    DWORD lastError;  // 0: allowed; kUntouched: refused without a last error
  };
  // Many rows sit at a limit or one step beyond it, so a shifted comparison shows up. Forms 1 and
  // 5 pass while 0 and 6 fail; model 1 takes 100.0 x 87.0 mm and refuses a long side of 99.9 mm; a
  // name may have 14 characters but not 15.
  const Row rows[] = {
      {"form 6", 6, 2000, 1000, "A", 1, 1, 4322},
      {"form 0", 0, 2000, 1000, "A", 1, 1, 4322},
      {"long side shorter", 1, 1000, 1001, "A", 1, 1, 4325},
      {"model 1: long side 99.9 mm", 1, 999, 900, "A", 1, 1, 4334},
      {"model 1: 100.0 x 87.0 mm", 5, 1000, 870, "A", 1, 1, 0},
      {"model 10: short side 86.9 mm", 1, 2000, 869, "A", 1, 10, 4335},
      {"model 2: long side 3.93 inch", 1, 393, 343, "A", 2, 2, 4336},
      {"model 7: short side 11.70 inch", 1, 3543, 1170, "A", 2, 7, 4337},
      {"model 3: long side 457.3 mm", 1, 4573, 900, "A", 1, 3, 4338},
      {"model 8: 18.00 x 13.00 inch", 1, 1800, 1300, "A", 2, 8, 0},
      {"model 5: short side 330.3 mm", 1, 4000, 3303, "A", 1, 5, 4343},
      {"model 5: long side 5.49 inch", 1, 549, 400, "A", 2, 5, 4344},
      {"model 50: short side 12.01 inch", 1, 3000, 1201, "A", 2, 50, 4341},
      {"model 100: 900.0 x 304.8 mm", 1, 9000, 3048, "A", 1, 100, 0},
      {"model 6: long side 900.1 mm", 1, 9001, 3048, "A", 1, 6, 4338},
      {"another unit", 1, 2000, 1000, "A", 3, 1, 4346},
      {"a model without limits", 1, 2000, 1000, "A", 1, 11, kUntouched},
      {"a name of 15 characters", 1, 2000, 1000, "ABCDEFGHIJKLMNO", 1, 1, 4333},
      {"a name of 14 characters", 1, 2000, 1000, "ABCDEFGHIJKLMN", 1, 1, 0},
  };
  plat::testing::MachineFixture m;
  for (const Row& r : rows) {
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    // kUntouched is not zero, so a model without limits expects a return value of 0 with the last
    // error still at 4711. An allowed row has the same last error, and the return value is what
    // tells them apart.
    EXPECT_EQ(CheckUserPaperSizeZgb2(r.form, r.longSide, r.shortSide, r.name, r.unit, r.model), r.lastError ? 0 : 1)
        << r.what;
    EXPECT_EQ(GetLibraryLastError(), r.lastError ? r.lastError : kUntouched) << r.what;
    EXPECT_TRUE(sink.sink.Texts().empty()) << r.what;
  }
}
