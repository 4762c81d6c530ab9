/*
 * Runs the settings setters through tables of cases and compares everything a call leaves behind.
 * A row of `Case` gives a printer, one setter call and the expected traces. `Check` prepares the
 * machine, the layout, an empty settings block and a device mode, makes the call, and then reads
 * the result, the lines shown, the stored code, the change words, the generation mark, the library
 * last error and the device-mode bits. Machine, layout and library last error are process state,
 * so they are set again for each row before its call. The last three tests have their own loops,
 * because they need the thread's last error, a search through the lines, or two calls on one
 * block.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn/rtn_setters.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// The log mask handed to the setters as their last argument. Both bits are needed, since rows list
// the lines of refused calls as well as those of calls that warn and still store.
constexpr DWORD L = kLogError | kLogWarning;
// Planted as the library last error before a call. It differs from 0 and from 87, so finding it
// afterwards shows that the setter left the value alone, not that it stored a success code.
constexpr DWORD kUntouched = 4711;
namespace opt = rtnopt;

// Expected texts are looked up by number, so the rows carry no wording of their own. They are
// turned into UTF-8 because the sink's lines are compared as byte strings.
std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }
// The size test must come first: without it `t.size() - end.size()` would wrap round for a line
// shorter than the ending, and `compare` would throw for a start position beyond the text. An
// empty `end` matches any line.
bool EndsWith(const std::string& t, const std::string& end) {
  return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
}

using Call = std::function<int(LegacySettings*, BYTE*)>;
using Field = std::function<int(const LegacySettings&)>;

// One setter call on a printer of generation `g` with layout code `layout` and driver class `cls`, and what
// must follow: the result, the lines shown (their ends, in order), the field's code, whether the change bit
// is set and whether the library last error became 87. The generation mark follows the change bit unless
// `origin` says otherwise; `more` are further change bits that must be set.
struct Case {
  // Printed with each failed expectation. One TEST runs dozens of rows, so this text is what tells
  // them apart.
  const char* what;
  // These describe the printer to `UseLayout`, and `g` also picks the default machine and the
  // expected mark. The setter gets its generation from the lambda in `call`, so a row with `g` 3
  // needs a lambda that passes 3 as well; nothing here ties the two together.
  int g, layout, cls;
  // Receives the block and the start of the device-mode buffer; setters without a device mode
  // ignore the second. Some rows join the result with a test of a second field by `&&`, which
  // turns it into 0 or 1.
  Call call;
  int result;
  std::vector<std::string> shown;
  // May be `nullptr` where the stored code is of no interest; `stored` is then not looked at.
  Field field;
  // Also checked when the setter refuses. On an empty block a refused value can still leave its
  // code in the field: Tray6 without the feeder returns 0 and stores 8. What marks a setting as
  // accepted is the change bit, not the field.
  int stored;
  ChangeBit bit;
  // Separate from `result`, because a call can return 1 and store nothing: Res 400 shows its line,
  // returns 1 and leaves the bit clear.
  bool changed;
  // False is a check too: the library last error must then still be 4711.
  bool error87 = false;
  // Needed where one word sets two things, as the 2-up word does with the N-up code and the paper
  // orientation. A further bit that is not named here fails the row.
  std::vector<ChangeBit> more = {};
  // Below 0 the mark is worked out from `changed` and `g`. Rows give 0 where a setter raises its
  // change bit but leaves the mark unset.
  int origin = -1;
  int layoutNumber = 0;  // the process-wide layout code, when it differs from the map's
  // Replaces the machine that follows from `g`, for settings whose answer depends on the Windows
  // version.
  std::optional<plat::MachineInfo> system = std::nullopt;
  // The Apl rows use both sides of a limit: 0x4FFF is accepted, 0x5000 refused.
  WORD dmDriverVersion = 0x400;
  DWORD dmFields = 0;  // device-mode bits that must be raised
};

// Plays one row on fresh state. The expectations do not stop at a failure, so a single run reports
// everything that is wrong with the row.
void Check(const Case& c) {
  plat::testing::MachineFixture m;
  // A machine named by the row wins. Otherwise generation 1 runs on Windows XP and any other
  // generation on Windows 98, so rows with `g` 3 get Windows 98.
  m.SetMachine(c.system ? *c.system : c.g == 1 ? rtntest::Xp() : rtntest::Win98());
  rtntest::UseLayout(c.g, c.layout, c.cls);
  // Comes after `UseLayout` so that this value is the one in force during the call. 0 means no
  // override, so a row cannot ask for layout code 0 this way.
  if (c.layoutNumber) SetRtnLayoutCode(static_cast<int16_t>(c.layoutNumber));
  // Starts with every change word, the mark and all fields at 0. An expected `stored` of 0 on a
  // refused row therefore means that the setter wrote nothing there.
  LegacySettings s{};
  // The vector fills its bytes with zeros, which the later test of `dmFields` against 0 relies on.
  // The 64 bytes leave room behind the public structure.
  std::vector<BYTE> devmode(sizeof(DEVMODEA) + 64);
  auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
  dm->dmSize = sizeof(DEVMODEA);
  dm->dmDriverVersion = c.dmDriverVersion;
  // Planted after the machine and layout are set up, so that the set-up cannot disturb the value
  // tested below.
  SetLibraryLastError(kUntouched);
  // Opened just before the call, which keeps lines logged during the set-up out of the count. It
  // must live until the texts have been read.
  SinkScope sink;
  // Everything below reads the state this call leaves, so it has to run first and only once.
  EXPECT_EQ(c.call(&s, devmode.data()), c.result) << c.what;
  const auto texts = sink.sink.Texts();
  // The first line shown is added to the failure text, as it usually tells why a setter refused.
  // The test for empty guards the index.
  EXPECT_EQ(texts.size(), c.shown.size()) << c.what << (texts.empty() ? "" : ": " + texts[0]);
  // Bounded by both sizes, because a wrong count has been reported above but does not end the
  // function. The order counts: the first text must end like the first expected one.
  for (size_t i = 0; i < texts.size() && i < c.shown.size(); ++i)
    EXPECT_TRUE(EndsWith(texts[i], c.shown[i])) << c.what << ": " << texts[i];
  if (c.field) {
    EXPECT_EQ(c.field(s), c.stored) << c.what;
  }
  // Tested in both directions, so a refused value that still raises its bit fails the row.
  EXPECT_EQ(HasChange(s, c.bit), c.changed) << c.what;
  EXPECT_EQ(GetLibraryLastError(), c.error87 ? 87u : kUntouched) << c.what;
  // The block knows only two marks here: 1 for generation 1 and 2 for the others, so a row with
  // `g` 3 expects 2.
  const uint32_t mark = c.g == 1 ? 1u : 2u;
  // The row's own value comes first, then the derived one. Res 600 with `g` 3 changes its bit and
  // expects 2; a refused row expects 0; Copies 1000 changes its bit but gives `origin` 0, so 0 is
  // expected in place of 1.
  EXPECT_EQ(s.origin, c.origin >= 0 ? static_cast<uint32_t>(c.origin) : c.changed ? mark : 0u) << c.what;
  // No change bit but the ones named.
  LegacySettings expected{};
  // The expected words are built with the same `SetChange` from an empty block, so the rows need
  // not know which word or bit a setting uses.
  if (c.changed) SetChange(expected, c.bit);
  for (ChangeBit b : c.more) SetChange(expected, b);
  // Compares whole words, which also catches bits that belong to other settings. The failure text
  // counts the words from 1.
  for (int w = 0; w < 9; ++w) EXPECT_EQ(s.changes[w], expected.changes[w]) << c.what << " word " << w + 1;
  // Only the named bits are compared; an accepted setter may raise others without failing the row.
  if (c.dmFields) {
    EXPECT_EQ(dm->dmFields & c.dmFields, c.dmFields) << c.what;
  }
  // Without a change the device mode has to stay as it was, down to the last flag. This also
  // covers calls that return 1 but store nothing, such as Res 400.
  if (!c.changed) {
    EXPECT_EQ(dm->dmFields, 0u) << c.what;
  }
}

// Rows do not build on each other: `Check` makes a new fixture, block and buffer for each, and a
// failed row does not keep the next from running.
void CheckAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) Check(c);
}

// Makes a reader for one member. The argument is pasted in as written, so `lightness[1]` or
// `jobId[0]` works as well as a plain name, and the cast lets members of different widths be
// compared with one `int`.
#define FIELD(name) [](const LegacySettings& s) { return static_cast<int>(s.name); }
// Goes behind the keyword as it appears in the line, which is not always the setter's name: the
// rows for `CommonSetParameterTypeRtn` expect "ParameterType", those for
// `CommonSetPaperTypeForApsRtn` expect "PaperTypeFroAps".
const std::string kUnknown = ":Unknown Parameter";

}  // namespace

// Paper trays and output bins depend on the driver class, the option flags and sometimes the
// model, so many rows come in pairs that differ in just one of these. When a rule changes, both
// rows of the pair should be looked at.
TEST(RtnSetters, PaperSourceTraysAndOutput) {
  const std::string m4356 = Message(4356), m4355 = Message(4355), m4843 = Message(4843);
  // Returns the call instead of making it, since the block and device mode exist only inside
  // `Check`. `[=]` copies the word, flags and model; they are parameters that are gone by the time
  // the row runs, so capturing them by reference would leave dangling references.
  auto source = [](LONG v, DWORD f, int model = 1) {
    return [=](LegacySettings* s, BYTE* dm) { return CommonSetPaperSourceRtn(dm, s, v, f, model, 1, L); };
  };
  // The same call for generation 3, for rows whose `g` is 3. The two flags for a three-tray unit
  // give different answers here: the plain one accepts Tray3, the large one refuses it.
  auto source95 = [](LONG v, DWORD f) {
    return [=](LegacySettings* s, BYTE* dm) { return CommonSetPaperSourceRtn(dm, s, v, f, 1, 3, L); };
  };
  // `t` tells whether the finisher's tray is used. With 0 the Finisher word is refused on class 1
  // although the finisher flag is set, with message 4635.
  auto outBin = [](LONG v, DWORD f, WORD t = 1, int model = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetOutBinRtn(s, v, f, 0, t, model, 1, L); };
  };
  const auto ps = rtnbits::kPaperSource, ob = rtnbits::kOutBin;
  // The first two rows show the pattern. Word 2010 without the feeder returns 0, shows message
  // 4591 and leaves 8 in `paperSource`, but no change bit, no mark and no device-mode flag. With
  // the feeder the code is the same 8, now with the change bit, mark 1 and DM_DEFAULTSOURCE.
  // Refusals also differ in what they report: the fax-model rows return 0 without a line, while a
  // word outside the list shows the unknown-parameter line and sets the library last error to 87.
  CheckAll({
      {"Tray6 without the high-capacity feeder", 1, 4, 1, source(2010, 0), 0, {Message(4591)}, FIELD(paperSource), 8,
       ps, false},
      {"Tray6 with it", 1, 4, 1, source(2010, opt::kHighCapacityFeeder), 1, {}, FIELD(paperSource), 8, ps, true,
       false, {}, -1, 0, {}, 0x400, DM_DEFAULTSOURCE},
      {"Apl with a driver version from 0x5000", 1, 850, 0, source(2012, 0), 0, {m4356}, FIELD(paperSource), 17, ps,
       false, false, {}, -1, 0, {}, 0x5000},
      {"Apl before it", 1, 850, 0, source(2012, 0), 1, {}, FIELD(paperSource), 17, ps, true, false, {}, -1, 0, {},
       0x4FFF},
      {"Tray3 without a tray unit", 1, 7, 2, source(2004, 0), 0, {Message(4657)}, FIELD(paperSource), 4, ps, false},
      {"Tray3 with the one-tray unit", 1, 7, 2, source(2004, opt::kOneTrayUnit), 0, {Message(4658)}, nullptr, 0, ps,
       false},
      {"Tray3Large with the three-tray unit", 1, 7, 2, source(2014, opt::kThreeTrayUnit), 0, {Message(4659)},
       FIELD(paperSource), 13, ps, false},
      {"Tray3 with the large three-tray unit", 3, 7, 2, source95(2004, opt::kThreeTrayUnitLarge), 0,
       {Message(4660)}, nullptr, 0, ps, false},
      {"Tray3 with the three-tray unit", 3, 7, 2, source95(2004, opt::kThreeTrayUnit), 1, {}, FIELD(paperSource), 4,
       ps, true},
      {"Tray6 on class 2", 1, 7, 2, source(2010, ~0u), 0, {m4356}, nullptr, 0, ps, false},
      {"Tray2 with the multi tray", 1, 300, 4, source(2003, opt::kMultiTray), 0, {Message(4790)}, nullptr, 0, ps,
       false},
      {"Tray2-2 on class 4", 1, 300, 4, source(2007, 0), 1, {}, FIELD(paperSource), 20, ps, true},
      {"MSI without the manual tray", 1, 100, 3, source(2001, 0), 0, {Message(4362)}, FIELD(paperSource), 6, ps,
       false},
      {"Tray4 on class 5 without the one-tray unit", 1, 500, 5, source(2005, 0), 0, {Message(4750)}, nullptr, 0, ps,
       false},
      {"Tray4Large on class 8", 1, 900, 8, source(2015, 0), 1, {}, FIELD(paperSource), 14, ps, true},
      {"an unknown driver class", 1, 7, -1, source(2000, 0), 0, {m4356}, FIELD(paperSource), 1, ps, false},
      {"a fax model", 1, 7, 2, source(2000, 0, 102), 0, {}, FIELD(paperSource), 0, ps, false},
      {"a word outside the list", 1, 7, 2, source(2011, 0), 0, {"PaperSource" + kUnknown}, FIELD(paperSource), 0, ps,
       false, true},

      {"Finisher on class 3 with the finisher", 1, 100, 3, outBin(2062, opt::kFinisher), 1, {}, FIELD(outBin), 12,
       ob, true},
      {"SideJun on class 3 with the finisher, no side tray", 1, 100, 3, outBin(2055, opt::kFinisher), 1, {},
       FIELD(outBin), 13, ob, true},
      {"SideJun on class 3 without either", 1, 100, 3, outBin(2055, 0), 0, {Message(4749)}, nullptr, 0, ob, false},
      {"SideBack on class 5 without the sorting tray", 1, 500, 5, outBin(2063, 0), 0, {Message(4811)}, nullptr, 0,
       ob, false},
      {"MainTray on class 5 with the sorting tray", 1, 500, 5, outBin(2024, opt::kSortingTray), 0, {Message(4810)},
       nullptr, 0, ob, false},
      {"MailBox3 on class 5 without the mailbox", 1, 500, 5, outBin(2033, 0), 0, {Message(4613)}, nullptr, 0, ob,
       false},
      {"OutBin on a fax model", 1, 10, 2, outBin(2024, 0, 1, 102), 0, {}, FIELD(outBin), 0, ob, false},
      {"Finisher on class 1 with the finisher tray unused", 1, 4, 1, outBin(2062, opt::kFinisher, 0), 0,
       {Message(4635)}, nullptr, 0, ob, false},
      {"FoldedPaperTray on model 114 without the tri-fold tray", 1, 800, 1, outBin(2064, 0, 1, 114), 0,
       {Message(4842)}, nullptr, 0, ob, false},
      {"RearTray on model 115", 1, 900, 8, outBin(2066, opt::kRearTray, 1, 115), 0, {m4355}, nullptr, 0, ob, false},
      {"RearTray on class 8 with it", 1, 900, 8, outBin(2066, opt::kRearTray, 1, 116), 1, {}, FIELD(outBin), 30, ob,
       true},
      {"MainTray on class 0 with layout 1", 3, 1, 0, [](LegacySettings* s, BYTE*) {
         // Written out because `outBin` passes generation 1, and this row needs 3 to match its
         // `g`.
         return CommonSetOutBinRtn(s, 2024, 0, 0, 1, 1, 3, L);
       }, 0, {m4356}, nullptr, 0, ob, false},
      {"Finisher on class 0 with the second finisher only", 1, 850, 0, outBin(2062, opt::kSecondFinisher), 1, {},
       FIELD(outBin), 12, ob, true},
      {"FinisherAUTO on class 0", 1, 850, 0, outBin(2042, ~0u), 0, {m4355}, nullptr, 0, ob, false},
  });
}

// Covers settings that write more than one thing (N-up, duplex, resolution) and plain numbers such
// as copies. Several rows sit directly on a layout limit: User6 on class 2 is refused at layout 10
// and accepted at 11.
TEST(RtnSetters, SizesNupDuplexAndCopies) {
  const std::string m4356 = Message(4356);
  // The flags default to 0, a printer without options. SRA3 needs a flag: word 2100 is refused
  // without `kMemory160`, and with it stores 8.
  auto paperSize = [](LONG v, DWORD f = 0) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetPaperSizeRtn(s, v, f, 1, 1, L); };
  };
  // Takes words from the same number range as `paperSize` but accepts a different set: 2079 is
  // Letter here and an unknown parameter there, while 2134 on class 8 is refused here and still
  // leaves its code 58.
  auto outPaper = [](LONG v, DWORD f = 0) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetOutPaperRtn(s, v, f, 1, 1, L); };
  };
  // `g` goes to the setter only. The row with layout 1 therefore gives 3 twice, once for the
  // `Case` and once here.
  auto nup = [](LONG v, int g = 1) { return [=](LegacySettings* s, BYTE*) { return CommonSetNupRtn(s, v, 1, g, L); }; };
  // The flags follow a fixed 0 in the setter's argument list. The helper hides that gap, so rows
  // give only the word, flags and model.
  auto duplex = [](LONG v, DWORD f = 0, int model = 1) {
    return [=](LegacySettings* s, BYTE* dm) { return CommonSetDuplexRtn(dm, s, v, 0, f, model, 1, L); };
  };
  // Here `v` is the number of copies itself, not the code of a word. 0 is refused on class 0 and
  // 1000 on class 5, both without a line.
  auto copies = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetCopiesRtn(s, v, 1, 1, L); }; };
  const auto size = rtnbits::kPaperSize, out = rtnbits::kOutPaper, up = rtnbits::kNup, dx = rtnbits::kDuplex;
  // The N-up rows show the use of `more`. Word 2218 stores 2 and raises the orientation bit next
  // to its own; word 2227 is read through `orientation`, where it must leave 1; word 2240 raises
  // the N-up bit alone. Word 2233 is refused on class 0 and leaves 24 behind without any bit.
  // Duplex None raises its change bit but no mark, unlike LongEdge on the same printer, which
  // raises both and DM_DUPLEX. Res 400 shows that an unknown value can still return 1, with 87 as
  // the library last error.
  CheckAll({
      {"PaperSize A1 on class 2 from layout 900", 1, 900, 2, paperSize(2118), 1, {}, FIELD(paperSize), 43, size,
       true},
      {"PaperSize A1 on class 2 before it", 1, 7, 2, paperSize(2118), 0, {m4356}, FIELD(paperSize), 43, size, false},
      {"PaperSize does not take Letter", 1, 850, 0, paperSize(2079), 0, {"PaperSize" + kUnknown}, nullptr, 0, size,
       false, true},
      {"PaperSize SRA3 on class 0 without the memory", 1, 850, 0, paperSize(2100), 0, {m4356}, nullptr, 0, size,
       false},
      {"PaperSize SRA3 with it", 1, 850, 0, paperSize(2100, opt::kMemory160), 1, {}, FIELD(paperSize), 8, size, true},
      {"PaperSize User6 on class 2 above layout 10", 1, 11, 2, paperSize(2113), 1, {}, FIELD(paperSize), 38, size,
       true},
      {"PaperSize User6 on class 2 at layout 10", 1, 10, 2, paperSize(2113), 0, {m4356}, nullptr, 0, size, false},
      {"OutPaper Letter", 1, 850, 0, outPaper(2079), 1, {}, FIELD(outPaper), 9, out, true},
      {"OutPaper 10X11 on class 8: a paper size, not an output size", 1, 900, 8, outPaper(2134), 0, {m4356},
       FIELD(outPaper), 58, out, false},
      {"OutPaper 11X15 on class 4", 1, 300, 4, outPaper(2135), 0, {m4356}, nullptr, 0, out, false},

      {"2Up-Jun-LAND", 1, 850, 0, nup(2218), 1, {}, FIELD(nupCode), 2, up, true, false, {rtnbits::kOrientation}},
      {"4Up-GyakuTATE-PORT", 1, 850, 0, nup(2227), 1, {}, FIELD(orientation), 1, up, true, false,
       {rtnbits::kOrientation}},
      {"16-up on class 0", 1, 850, 0, nup(2233), 0, {m4356}, FIELD(nupCode), 24, up, false},
      {"8-up with layout 1", 3, 1, 0, nup(2229, 3), 0, {m4356}, nullptr, 0, up, false},
      {"32-up on class 8", 1, 900, 8, nup(2240), 1, {}, FIELD(nupCode), 31, up, true},

      {"Duplex None", 1, 850, 0, duplex(2902), 1, {}, FIELD(duplex), 1, dx, true, false, {}, 0},
      {"LongEdge on class 5 without the unit", 1, 500, 5, duplex(2251), 0, {Message(4582)}, FIELD(duplex), 3, dx,
       false},
      {"ShortEdge on model 2 without the unit", 1, 850, 0, duplex(2252, 0, 2), 0, {Message(4582)}, nullptr, 0, dx,
       false},
      {"LongEdge on class 0 without the unit", 1, 850, 0, duplex(2251), 1, {}, FIELD(duplex), 3, dx, true, false, {},
       -1, 0, {}, 0x400, DM_DUPLEX},
      {"LongEdge with layout 1", 3, 1, 0, [](LegacySettings* s, BYTE* dm) {
         // The duplex-unit flag is passed on purpose: the refusal must come from layout 1, with
         // message 4356, and not from a missing unit, which would show 4582.
         return CommonSetDuplexRtn(dm, s, 2251, 0, opt::kDuplexUnit, 1, 3, L);
       }, 0, {m4356}, nullptr, 0, dx, false},
      {"Duplex on a fax model", 1, 10, 2, duplex(2251, opt::kDuplexUnit, 110), 0, {}, FIELD(duplex), 0, dx, false},

      {"Copies 1000 on class 5", 1, 500, 5, copies(1000), 0, {}, FIELD(copies), 0, rtnbits::kCopies, false},
      {"Copies 1000 on class 0 (the handler marks the generation)", 1, 850, 0, copies(1000), 1, {}, FIELD(copies),
       1000, rtnbits::kCopies, true, false, {}, 0},
      {"Copies 0", 1, 850, 0, copies(0), 0, {}, nullptr, 0, rtnbits::kCopies, false},
      {"Res 400", 1, 850, 0, [](LegacySettings* s, BYTE* dm) { return CommonSetResRtn(dm, s, 400, 1, 1, L); }, 1,
       {"Res" + kUnknown}, FIELD(res), 0, rtnbits::kRes, false, true},
      {"Res 600", 3, 850, 0, [](LegacySettings* s, BYTE* dm) { return CommonSetResRtn(dm, s, 600, 1, 3, L); }, 1, {},
       FIELD(res), 600, rtnbits::kRes, true, false, {}, -1, 0, {}, 0x400, DM_PRINTQUALITY},
  });
}

// The message shown does not tell whether the library last error changes. OffsetCatch Job on class
// 4 shows message 4356 and sets 87; PaperType on class 4 shows the same message and leaves the
// planted value. Each row therefore states `error87` for itself.
TEST(RtnSetters, SortOffsetPaperTypeAndOutputSelection) {
  const std::string m4356 = Message(4356), m4355 = Message(4355);
  // `b` is an option word that decides on model 4: with 3 Collate is accepted although no flag is
  // set, with 0 it is refused with message 4806. On model 1 the hard-disk flag decides instead.
  auto sort = [](LONG v, WORD b, DWORD f, int model) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetDepartmentSortRtn(s, v, b, f, model, 1, L); };
  };
  // `t` is again the use of the finisher's tray. With 0, OffsetCatch Yes is refused on class 1
  // even though all flags are set.
  auto offset = [](LONG v, DWORD f, WORD t = 1, int model = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetOffsetCatchRtn(s, v, f, t, model, 1, L); };
  };
  // Takes the generation too, because the ThickReverce row runs on layout 1 with generation 3.
  // Model 6 and model 1 answer differently for word 2319, so the model is open as well.
  auto paperType = [](LONG v, int model = 1, int g = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetParameterTypeRtn(s, v, model, g, L); };
  };
  // The model has no default, so a row must choose one: model 110 is refused with message 4356,
  // and model 116 accepts word 2368 and stores 32.
  auto aps = [](LONG v, int model) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetPaperTypeForApsRtn(s, v, 0, model, 1, L); };
  };
  // The flags have no default, which makes each row say what is installed. The fixed 1 behind them
  // stands in the place of `t` in the helpers above.
  auto selection = [](LONG v, DWORD f, int model = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetOutputSelectionRtn(s, v, f, 1, model, 1, L); };
  };
  const auto co = rtnbits::kCollate, oc = rtnbits::kOffsetCatch, pt = rtnbits::kPaperType,
             os = rtnbits::kOutputSelection;
  // The stored code need not follow the value passed in: Collate 1 stores 1, but 0 stores 2, which
  // keeps "No" apart from a field that was never set. The OffsetCatch rows send the same words to
  // several classes: Yes (2900) is an unknown parameter on class 4 and on class 0 needs a tray or
  // finisher, whereas Job (2441) on class 5 is content with the sorting tray. An unlisted
  // PaperType word shows its line and returns 1, so the result alone does not prove that anything
  // was stored.
  CheckAll({
      {"Collate on model 4 with option word B 3", 1, 850, 0, sort(1, 3, 0, 4), 1, {}, FIELD(collate), 1, co, true},
      {"Collate on model 4 with another option word", 1, 850, 0, sort(1, 0, 0, 4), 0, {Message(4806)}, nullptr, 0,
       co, false},
      {"Collate on model 1 without the hard disk", 1, 850, 0, sort(1, 0, 0, 1), 0, {Message(4571)}, nullptr, 0, co,
       false, true},
      {"Collate with the hard disk", 1, 850, 0, sort(1, 0, opt::kHardDisk, 1), 1, {}, FIELD(collate), 1, co, true},
      {"Collate No always", 1, 850, 0, sort(0, 0, 0, 1), 1, {}, FIELD(collate), 2, co, true},

      {"OffsetCatch Yes on class 4", 1, 300, 4, offset(2900, ~0u), 0, {"OffsetCatch" + kUnknown}, nullptr, 0, oc,
       false, true},
      {"OffsetCatch Set on class 4", 1, 300, 4, offset(2442, 0), 1, {}, FIELD(offsetCatch), 3, oc, true},
      {"OffsetCatch Job on class 4", 1, 300, 4, offset(2441, ~0u), 0, {m4356}, nullptr, 0, oc, false, true},
      {"OffsetCatch Yes on class 0 without tray or finisher", 1, 850, 0, offset(2900, 0), 0, {Message(4625)},
       nullptr, 0, oc, false, true},
      {"OffsetCatch Yes on class 1 with the finisher tray unused", 1, 800, 1, offset(2900, ~0u, 0), 0,
       {Message(4625)}, nullptr, 0, oc, false, true},
      {"OffsetCatch Job on class 5 with the sorting tray", 1, 500, 5, offset(2441, opt::kSortingTray), 1, {},
       FIELD(offsetCatch), 2, oc, true},
      {"OffsetCatch Job on class 2 with the finisher only", 1, 7, 2, offset(2441, opt::kFinisher), 0,
       {Message(4570)}, nullptr, 0, oc, false, true},
      {"OffsetCatch None needs nothing", 1, 850, 0, offset(2902, 0), 1, {}, FIELD(offsetCatch), 1, oc, true},

      {"PaperType on class 4", 1, 300, 4, paperType(2310), 0, {m4356}, FIELD(paperType), 0, pt, false},
      {"BackLightFilm on model 6", 1, 850, 0, paperType(2318, 6), 0, {m4356}, nullptr, 0, pt, false},
      {"PrivateCoatedPaper on model 6", 1, 850, 0, paperType(2319, 6), 1, {}, FIELD(paperType), 20, pt, true},
      {"PrivateCoatedPaper on model 1", 1, 850, 0, paperType(2319, 1), 0, {m4356}, nullptr, 0, pt, false},
      {"ThickReverce with layout 1", 3, 1, 0, paperType(2313, 1, 3), 0, {m4356}, FIELD(paperType), 3, pt, false},
      {"SpecialThick on model 113", 1, 600, 7, paperType(2351, 113), 1, {}, FIELD(paperType), 33, pt,
       true},
      {"SpecialThick on model 111", 1, 600, 7, paperType(2351, 111), 0, {m4356}, nullptr, 0, pt, false},
      {"PaperType Thick on class 1", 1, 800, 1, paperType(2312), 1, {}, FIELD(paperType), 2, pt, true},
      {"an unlisted PaperType word goes on", 1, 850, 0, paperType(2329), 1, {"ParameterType" + kUnknown}, nullptr,
       0, pt, false, true},
      {"PaperType on a fax model", 1, 10, 2, paperType(2310, 110), 0, {}, nullptr, 0, pt, false},

      {"PaperTypeForAPS on model 110", 1, 10, 2, aps(2310, 110), 0, {m4356}, nullptr, 0, rtnbits::kPaperTypeForAps,
       false},
      {"PaperTypeForAPS Anything on model 116", 1, 900, 8, aps(2368, 116), 1, {}, FIELD(paperTypeForAps), 32,
       rtnbits::kPaperTypeForAps, true},
      {"PaperTypeForAPS ThickReverce on class 8", 1, 900, 8, aps(2313, 116), 0, {m4355}, nullptr, 0,
       rtnbits::kPaperTypeForAps, false},
      {"PaperTypeForAPS does not take SpecialThick", 1, 900, 8, aps(2351, 116), 1, {"PaperTypeFroAps" + kUnknown},
       nullptr, 0, rtnbits::kPaperTypeForAps, false, true},

      {"OutputSelection on class 1 before layout 800", 1, 6, 1, selection(2962, 0), 0, {m4356}, nullptr, 0, os,
       false},
      {"FaceUpTray on class 2 without the side tray", 1, 900, 2, selection(2964, 0), 0, {Message(4850)}, nullptr, 0,
       os, false},
      {"MailBoxBin1 on class 0 with neither mailbox nor finisher", 1, 850, 0, selection(2965, 0), 0,
       {Message(4849)}, nullptr, 0, os, false},
      {"HighCapacityStacker on model 6 with the second finisher", 1, 850, 0,
       selection(2963, opt::kSecondFinisher, 6), 1, {}, FIELD(outputSelection), 2, os, true},
      {"FaceUpTray on model 115", 1, 900, 8, selection(2964, 0, 115), 0, {m4355}, nullptr, 0, os, false},
      {"MsiOrient TATE", 1, 850, 0, [](LegacySettings* s, BYTE*) { return CommonSetMsiOrientRtn(s, 2200, 1, 1, L); },
       1, {}, FIELD(msiOrient), 2, rtnbits::kMsiOrient, true},
      {"Orientation Land", 3, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetOrientationRtn(s, 2910, 1, 3, L); }, 1, {},
       FIELD(orientation), 2, rtnbits::kOrientation, true},
  });
}

// Many of these settings are refused by class or layout alone, and some by the Windows version.
// Where two versions matter, one row names its `system` and its partner takes the default that
// follows from `g`.
TEST(RtnSetters, ColourAndImageQuality) {
  const std::string m4355 = Message(4355), m4356 = Message(4356), m4352 = Message(4352);
  // The generation is open for the row with layout 1, which refuses word 2000 but still leaves its
  // code 3 in the field.
  auto colorMode = [](LONG v, int g = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetColorModeRtn(s, v, 1, g, L); };
  };
  // This setter takes the flags before the word, the reverse of the other flag-taking helpers
  // here. Both are plain integers, so a swap would compile; the helper keeps the usual order for
  // the rows and turns it round in this one place.
  auto printMode = [](LONG v, DWORD f, int model) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetPrintModeRtn(s, f, v, model, 1, L); };
  };
  // The word is fixed at 2821, since these rows ask only how generation and Windows version work
  // together.
  auto intent = [](int g) { return [=](LegacySettings* s, BYTE*) { return CommonSetIntentTypeRtn(s, 2821, 1, g, L); }; };
  // Layout 5 is the turning point for Photo (2176): layout 4 refuses it but leaves code 7, layout
  // 5 stores the same 7 with its change bit.
  auto autoAdjust = [](LONG v) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetImageAutoAdjustRtn(s, v, 1, 1, L); };
  };
  // Builds a name of exactly `n` characters to reach both sides of the limit: 128 is accepted, 129
  // refused. The temporary string lives until the call has returned, and the row reads the name
  // from the block afterwards.
  auto monitorFile = [](size_t n) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetICCMonitorFileRtn(s, std::string(n, 'p').c_str(), 1, 1, L); };
  };
  // Works for setters that take block, word, model, generation and log mask in this order. The
  // function is captured as a pointer; 2900 is the word for Yes, which the rows using it expect to
  // be stored as 1.
  auto yes = [](auto setter, int model = 1, int g = 1) {
    return [=](LegacySettings* s, BYTE*) { return setter(s, 2900, model, g, L); };
  };
  const auto cm = rtnbits::kColorMode, pm = rtnbits::kPrintMode;
  // BlackAndWhite on class 4 is the odd one: it returns 1 without a line and without a change bit,
  // so the setting stays as the driver has it. IntentType refuses on Windows NT 4.0 with
  // generation 1 and on Windows 95 with generation 3, both with message 4352, and accepts on the
  // default machines. GraphicDisposal stores 1 for both generations but sets a mark only for
  // generation 3. For JPEG compression the argument after the word decides: 0 is refused on class
  // 0 with message 4593, 1 stores 3.
  CheckAll({
      {"BlackAndWhite on class 4 keeps the driver's setting", 1, 300, 4, colorMode(3038), 1, {}, FIELD(colorMode), 0,
       cm, false},
      {"Color on class 4", 1, 300, 4, colorMode(3037), 0, {m4355}, FIELD(colorMode), 0, cm, false},
      {"Auto with layout 1", 3, 1, 0, colorMode(2000, 3), 0, {m4356}, FIELD(colorMode), 3, cm, false},
      {"Color on class 2", 1, 7, 2, colorMode(3037), 0, {m4356}, nullptr, 0, cm, false},
      {"Color on class 0", 1, 850, 0, colorMode(3037), 1, {}, FIELD(colorMode), 1, cm, true},
      {"DualColor", 1, 850, 0, colorMode(3039), 0, {"ColorMode" + kUnknown}, FIELD(colorMode), 0, cm, false, true},

      {"SpeedKaityou on model 6 without the accelerator", 1, 850, 0, printMode(3044, 0, 6), 0, {Message(4708)},
       FIELD(printMode), 4, pm, false},
      {"SpeedKaityou on model 6 with it", 1, 850, 0, printMode(3044, opt::kImageAccelerator, 6), 1, {},
       FIELD(printMode), 4, pm, true},
      {"SpeedKaityou on model 1", 1, 850, 0, printMode(3044, opt::kImageAccelerator, 1), 0, {m4356}, nullptr, 0, pm,
       false},
      {"Quality on model 6 without the accelerator", 1, 850, 0, printMode(3042, 0, 6), 1, {}, FIELD(printMode), 1, pm,
       true},
      {"HighMinute on class 2", 1, 7, 2, printMode(2187, 0, 5), 0, {m4356}, nullptr, 0, pm, false},
      {"HighMinute on class 8", 1, 900, 8, printMode(2187, 0, 116), 1, {}, FIELD(printMode), 6, pm, true},
      {"Speed on class 7", 1, 600, 7, printMode(3043, 0, 111), 0, {m4356}, nullptr, 0, pm, false},
      {"PrintMode on class 3", 1, 100, 3, printMode(3042, 0, 1), 0, {m4355}, nullptr, 0, pm, false},
      {"Polish goes on", 1, 850, 0, printMode(3046, 0, 1), 1, {"PrintMode" + kUnknown}, nullptr, 0, pm, false, true},

      {"IntentType through the NT 4 table on Windows NT 4.0", 1, 850, 0, intent(1), 0, {m4352}, nullptr, 0,
       rtnbits::kIntentType, false, false, {}, -1, 0, rtntest::Nt4()},
      {"IntentType on a later NT system", 1, 850, 0, intent(1), 1, {}, FIELD(intentType), 2, rtnbits::kIntentType,
       true},
      {"IntentType through the Windows 95 table on Windows 95", 3, 850, 0, intent(3), 0, {m4352}, nullptr, 0,
       rtnbits::kIntentType, false, false, {}, -1, 0, rtntest::System(1, 4, 0)},
      {"IntentType on Windows 98", 3, 850, 0, intent(3), 1, {}, FIELD(intentType), 2, rtnbits::kIntentType, true},

      {"ImageAutoAdjust Photo with layout 4", 1, 4, 0, autoAdjust(2176), 0, {m4355}, FIELD(imageAutoAdjust), 7,
       rtnbits::kImageAutoAdjust, false},
      {"ImageAutoAdjust Photo with layout 5", 1, 5, 0, autoAdjust(2176), 1, {}, FIELD(imageAutoAdjust), 7,
       rtnbits::kImageAutoAdjust, true},
      {"ImageAutoAdjust LightNess with layout 5", 1, 5, 0, autoAdjust(2401), 0, {m4355}, nullptr, 0,
       rtnbits::kImageAutoAdjust, false},
      {"ICCProfileMonitorFile of 128 characters (the handler marks the generation)", 1, 850, 0, monitorFile(128), 1,
       {}, [](const LegacySettings& s) { return static_cast<int>(std::string(s.iccProfileMonitorFile).size()); },
       128, rtnbits::kIccProfileMonitorFile, true, false, {}, 0},
      {"ICCProfileMonitorFile of 129 characters", 1, 850, 0, monitorFile(129), 0,
       {"ICCProfileMonitorFile" + kUnknown}, FIELD(iccProfileMonitorFile[0]), 0, rtnbits::kIccProfileMonitorFile,
       false, true},
      {"ICCProfileMonitorFile on class 8", 1, 900, 8, monitorFile(4), 0, {m4355}, nullptr, 0,
       rtnbits::kIccProfileMonitorFile, false},

      {"ColorToBlack Yes writes both fields", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetColorToBlackRtn(s, 1, 1, 1, L) && s->textColorToBlack == 1; },
       1, {}, FIELD(graphColorToBlack), 1, rtnbits::kGraphColorToBlack, true, false, {rtnbits::kTextColorToBlack}},
      {"GraphicDisposal through the Windows 95 table", 3, 7, 2, yes(CommonSetGraphicDisposalRtn, 1, 3), 1, {},
       FIELD(graphicDisposal), 1, rtnbits::kGraphicDisposal, true},
      {"GraphicDisposal through another table marks no generation", 1, 7, 2, yes(CommonSetGraphicDisposalRtn), 1, {},
       FIELD(graphicDisposal), 1, rtnbits::kGraphicDisposal, true, false, {}, 0},
      {"GraphicDisposal on class 0", 3, 850, 0, yes(CommonSetGraphicDisposalRtn, 1, 3), 0, {m4355}, nullptr, 0,
       rtnbits::kGraphicDisposal, false},

      {"Lightness of text", 1, 850, 0,
       [](LegacySettings* s, BYTE*) {
         // The row can read one field only, so the second is tested here. `&&` runs the setter
         // first and skips the test if it returns 0. Word 2371 puts the value -30 into
         // `lightness[1]` and the code 2 into `lightnessObject`, so the code is one more than the
         // index.
         return CommonSetAdjustObjectLightnessRtn(s, 2371, -30, 1, 1, L) && s->lightnessObject == 2;
       },
       1, {}, FIELD(lightness[1]), -30, rtnbits::kLightness[1], true},
      {"Lightness on class 1 before layout 6", 1, 4, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustObjectLightnessRtn(s, 2370, 5, 1, 1, L); }, 0, {m4355},
       nullptr, 0, rtnbits::kLightness[0], false},
      {"Chroma on class 1", 1, 6, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustObjectChromaRtn(s, 2370, 5, 1, 1, L); }, 0, {m4355},
       nullptr, 0, rtnbits::kChroma[0], false},
      {"Contrast of an image", 3, 6, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustObjectContrastRtn(s, 2373, 7, 1, 3, L); }, 1, {},
       FIELD(contrast[3]), 7, rtnbits::kContrast[3], true},
      {"AdjustColorMid of cyan", 1, 850, 0,
       [](LegacySettings* s, BYTE*) {
         // The same device as for lightness: word 2376 fills `colorMid[1]` with 5, and
         // `colorRangeCode[1]` must then hold 2. The fields are arrays, so the index in the reader
         // and the one in the change bit have to agree.
         return CommonSetAdjustColorMidRtn(s, 2376, 5, 1, 1, L) && s->colorRangeCode[1] == 2;
       },
       1, {}, FIELD(colorMid[1]), 5, rtnbits::kColorMid[1], true},
      {"AdjustColorHigh on class 8", 1, 900, 8,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustColorHighRtn(s, 2375, 5, 1, 1, L); }, 0, {m4355},
       nullptr, 0, rtnbits::kColorHigh[0], false},

      {"PhotoFinish with layout 2", 3, 2, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetQualityTypeRtn(s, 2177, 1, 3, L); }, 0, {m4356},
       FIELD(qualityType), 6, rtnbits::kQualityType, false},
      {"PhotoFinish with layout 3", 3, 3, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetQualityTypeRtn(s, 2177, 1, 3, L); }, 1, {},
       FIELD(qualityType), 6, rtnbits::kQualityType, true},
      {"POP on class 2", 1, 7, 2, [](LegacySettings* s, BYTE*) { return CommonSetQualityTypeRtn(s, 2190, 1, 1, L); },
       0, {m4356}, nullptr, 0, rtnbits::kQualityType, false},
      {"AdjustQuality ICM on Windows NT 4.0", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustQualityRtn(s, 3048, 1, 1, L); }, 0, {m4356},
       FIELD(adjustQuality), 2, rtnbits::kAdjustQuality, false, false, {}, -1, 0, rtntest::Nt4()},
      {"AdjustQuality ICM on Windows 95", 3, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustQualityRtn(s, 3048, 1, 3, L); }, 0, {m4352}, nullptr, 0,
       rtnbits::kAdjustQuality, false, false, {}, -1, 0, rtntest::System(1, 4, 0)},
      {"AdjustQuality None with layout 4", 1, 4, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustQualityRtn(s, 2902, 1, 1, L); }, 0, {m4356}, nullptr, 0,
       rtnbits::kAdjustQuality, false},

      {"ImageCompress JPEG on class 0 with an old ROM", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetImageCompressRtn(s, 2432, 0, 1, 1, L); }, 0, {Message(4593)},
       nullptr, 0, rtnbits::kImageCompress, false},
      {"ImageCompress JPEG with a newer ROM", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetImageCompressRtn(s, 2432, 1, 1, 1, L); }, 1, {},
       FIELD(imageCompress), 3, rtnbits::kImageCompress, true},
      {"GraphThinLine on class 0 with an old ROM", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetGraphThinLineRtn(s, 2900, 0, 1, 1, L); }, 0, {Message(4626)},
       nullptr, 0, rtnbits::kGraphThinLine, false},
      {"Graph0PathClose No with an old ROM", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetGraph0PathCloseRtn(s, 2901, 0, 1, 1, L); }, 1, {},
       FIELD(graph0PathClose), 2, rtnbits::kGraph0PathClose, true},
      {"PatternResolution on model 4 from layout 9", 1, 9, 0, yes(CommonSetPatternResolution, 4), 0, {m4356}, nullptr,
       0, rtnbits::kPatternResolution, false},
      {"PatternResolution on model 4 at layout 8", 1, 8, 0, yes(CommonSetPatternResolution, 4), 1, {},
       FIELD(patternResolution), 1, rtnbits::kPatternResolution, true},
      {"ImageDisposal on class 2 at layout 7", 1, 7, 2, yes(CommonSetImageDisposal), 0, {m4356}, nullptr, 0,
       rtnbits::kImageDisposal, false},
      {"ImageDisposal on class 2 at layout 8", 1, 8, 2, yes(CommonSetImageDisposal), 1, {}, FIELD(imageDisposal), 1,
       rtnbits::kImageDisposal, true},
      {"ColorCapability on class 1 from layout 6", 1, 6, 1, yes(CommonSetColorCapability), 1, {},
       FIELD(colorCapability), 1, rtnbits::kColorCapability, true},
      {"ColorCapability on class 0", 1, 850, 0, yes(CommonSetColorCapability), 0, {m4356}, nullptr, 0,
       rtnbits::kColorCapability, false},
      {"TextSmoothing on model 1000", 1, 200, 2, yes(CommonSetTextSmoothingRtn, 1000), 0, {m4355}, nullptr, 0,
       rtnbits::kTextSmoothing, false},
      {"VagueAuto on an old model 5", 1, 7, 2, yes(CommonSetVagueAutoRtn, 5), 0, {m4355}, nullptr, 0,
       rtnbits::kVagueAuto, false},
      {"Usuzumi on class 1", 1, 6, 1, [](LegacySettings* s, BYTE*) { return CommonSetUsuzumiRtn(s, 0, 1, 1, L); }, 0,
       {m4355}, nullptr, 0, rtnbits::kUsuzumi, false},
      {"TonerSave No", 1, 850, 0, [](LegacySettings* s, BYTE*) { return CommonSetTonerSaveRtn(s, 0, 1, 1, L); }, 1,
       {}, FIELD(tonerSave), 2, rtnbits::kTonerSave, true},
      {"GrayH on model 110", 1, 10, 2,
       [](LegacySettings* s, BYTE*) { return CommonSetGrayHRtn(s, 3009, 0, 110, 1, L); }, 0, {m4356}, nullptr, 0,
       rtnbits::kGrayH, false},
      {"ColorToBlack2 TextGraphic on model 117", 1, 900, 8,
       [](LegacySettings* s, BYTE*) { return CommonSetColorToBlack2Rtn(s, 3007, 0, 117, 1, L); }, 1, {},
       FIELD(colorToBlack2), 4, rtnbits::kColorToBlack2, true},
  });
}

// A missing option does not always refuse the setting here. On class 3 a staple position without
// finisher and hard disk is reported but stored, while on model 3 the missing finisher refuses it;
// both show message 4843.
TEST(RtnSetters, LayoutAndFinishing) {
  const std::string m4355 = Message(4355), m4356 = Message(4356), m4843 = Message(4843);
  // `t` 0 means that the finisher's tray is not used, which refuses word 2462 on model 3 with
  // message 4635 even though the finisher flag is set.
  auto staple = [](LONG v, DWORD f, WORD t = 1, int model = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetStapleRtn(s, v, f, t, model, 1, L); };
  };
  // Words 2421 and 2481 carry a side of the sheet. The second also fixes the orientation, so its
  // row reads `orientation` and expects 2.
  auto punch = [](LONG v, DWORD f, int model = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetPunchRtn(s, v, f, model, 1, L); };
  };
  // The default model is 114, because models decide whether folding exists at all: model 110 is
  // refused with message 4356 although every flag is set.
  auto folding = [](LONG v, DWORD f, int model = 114) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetFoldingRtn(s, v, f, model, 1, L); };
  };
  const auto st = rtnbits::kStaple, pu = rtnbits::kPunch, fo = rtnbits::kFolding, orient = rtnbits::kOrientation;
  // UpperLeftPORT shows two lines in a fixed order, 4843 and then 4754, and still returns 1,
  // stores 2 and raises the orientation bit, with 87 as the library last error. In the MixSize2
  // pair the first row runs on layout 6 but sets the process-wide code to 700 through
  // `layoutNumber`, and is refused; at 800 the word stores 11. `~opt::kTabPaperTray` gives every
  // flag but one, which pins the refusal on that one. Number limits come as neighbours:
  // ApplicationZoom refuses 24 silently and accepts 25.
  CheckAll({
      {"UpperLeftPORT on class 3 without finisher and hard disk warns and stores", 1, 100, 3, staple(2452, 0), 1,
       {m4843, Message(4754)}, FIELD(staple), 2, st, true, true, {orient}},
      {"BottomRight on class 3", 1, 100, 3, staple(2466, ~0u), 1, {}, FIELD(staple), 7, st, true},
      {"BottomDouble on class 3", 1, 100, 3, staple(2467, ~0u), 0, {m4355}, FIELD(staple), 8, st, false},
      {"MixSize2 on model 3 at layout 700", 1, 6, 1, staple(2470, opt::kFinisher, 1, 3), 0, {m4355}, nullptr, 0, st,
       false, false, {}, -1, 700},
      {"MixSize2 on model 3 at layout 800", 1, 800, 1, staple(2470, opt::kFinisher, 1, 3), 1, {}, FIELD(staple), 11,
       st, true},
      {"Staple on model 3 without the finisher", 1, 800, 1, staple(2462, 0, 1, 3), 0, {m4843}, nullptr, 0, st, false,
       true},
      {"Staple on model 3 with the finisher tray unused", 1, 800, 1, staple(2462, opt::kFinisher, 0, 3), 0,
       {Message(4635)}, nullptr, 0, st, false},
      {"Staple on class 1, another model, needs nothing", 1, 800, 1, staple(2468, 0), 1, {}, FIELD(staple), 9, st,
       true},
      {"Staple on class 8", 1, 900, 8, staple(2902, ~0u), 0, {m4355}, FIELD(staple), 0, st, false},
      {"Staple on class 7", 1, 600, 7, staple(2462, ~0u, 1, 111), 0, {m4355}, nullptr, 0, st, false},
      {"Staple on class 2 outside group B", 1, 7, 2, staple(2462, ~0u, 1, 5), 0, {m4355}, nullptr, 0, st, false},
      {"Staple None needs nothing", 1, 100, 3, staple(2902, 0), 1, {}, FIELD(staple), 1, st, true},
      {"MixSize on class 0 with the second finisher only", 1, 400, 0, staple(2469, opt::kSecondFinisher), 1, {},
       FIELD(staple), 10, st, true},
      {"MixSize2 on class 0 before layout 400", 1, 5, 0, staple(2470, opt::kFinisher), 0, {m4355}, nullptr, 0, st,
       false},
      {"Staple on a fax model", 1, 10, 2, staple(2462, ~0u, 1, 110), 0, {}, nullptr, 0, st, false},

      {"Punch Left on class 2 with model 4", 1, 7, 2, punch(2421, ~0u, 4), 0, {m4356}, FIELD(punch), 2, pu, false},
      {"Punch Left on model 6 without the second finisher", 1, 850, 0, punch(2421, opt::kFinisher, 6), 0, {m4843},
       nullptr, 0, pu, false, true},
      {"Punch MixSize on class 4 with the finisher", 1, 300, 4, punch(2469, opt::kFinisher), 0, {m4356}, nullptr, 0,
       pu, false},
      {"Punch LeftLAND on class 1 with the finisher", 1, 800, 1, punch(2481, opt::kFinisher), 1, {}, FIELD(orientation),
       2, pu, true, false, {orient}},
      {"Punch MixSize2", 1, 800, 1, punch(2470, ~0u), 0, {"Punch" + kUnknown}, nullptr, 0, pu, false, true},

      {"FoldingFolio without the booklet tray", 1, 800, 1, folding(2996, opt::kTriFoldTray), 0, {Message(4841)},
       FIELD(folding), 5, fo, false},
      {"FoldingZ with the tri-fold tray", 1, 800, 1, folding(2993, opt::kTriFoldTray), 1, {}, FIELD(folding), 2, fo,
       true},
      {"Folding on model 110", 1, 10, 2, folding(2993, ~0u, 110), 0, {m4356}, nullptr, 0, fo, false},
      {"FoldingFolioMulti goes on", 1, 800, 1, folding(2997, ~0u), 1, {"Folding" + kUnknown}, nullptr, 0, fo, false,
       true},
      {"DirectionOfFolding without either tray", 1, 800, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetDirectionOfFoldingRtn(s, 3002, 0, 120, 1, L); }, 0,
       {Message(4845)}, nullptr, 0, rtnbits::kDirectionOfFolding, false},
      {"KindOfTab without the tab-paper tray", 1, 800, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetKindOfTabRtn(s, 2421, ~opt::kTabPaperTray, 114, 1, L); }, 0,
       {Message(4844)}, nullptr, 0, rtnbits::kKindOfTab, false},

      {"BookletMarginValue 300 at layout 4", 1, 4, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetBookletMarginValueRtn(s, 300, 1, 1, L); }, 0,
       {"BookletMarginValue" + kUnknown}, nullptr, 0, rtnbits::kBookletMarginValue, false, true},
      {"BookletMarginValue 300 at layout 5 (the handler marks the generation)", 1, 5, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetBookletMarginValueRtn(s, 300, 1, 1, L); }, 1, {},
       FIELD(bookletMarginValue), 300, rtnbits::kBookletMarginValue, true, false, {}, 0},
      {"BookletNumber 51", 1, 5, 0, [](LegacySettings* s, BYTE*) { return CommonSetBookletNumberRtn(s, 51, 1, 1, L); },
       0, {"BookletNumber" + kUnknown}, nullptr, 0, rtnbits::kBookletNumber, false, true},
      {"ApplicationZoom 24", 1, 5, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetApplicationZoomRtn(s, 24, 1, 1, L); }, 0, {}, nullptr, 0,
       rtnbits::kApplicationZoom, false},
      {"ApplicationZoom 25", 1, 5, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetApplicationZoomRtn(s, 25, 1, 1, L); }, 1, {},
       FIELD(applicationZoom), 25, rtnbits::kApplicationZoom, true, false, {}, 0},
      {"MixPageOrientation Land at layout 2", 3, 2, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetMixPageOrientationRtn(s, 2910, 1, 3, L); }, 0, {m4355},
       FIELD(mixPageOrientation), 2, rtnbits::kMixPageOrientation, false},
      {"MixPageOrientation Land at layout 3", 3, 3, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetMixPageOrientationRtn(s, 2910, 1, 3, L); }, 1, {},
       FIELD(mixPageOrientation), 2, rtnbits::kMixPageOrientation, true},
      {"ImageArea Shift", 1, 850, 0, [](LegacySettings* s, BYTE*) { return CommonSetAutoScaleRtn(s, 2680, 1, 1, L); },
       1, {"AutoScale" + kUnknown}, nullptr, 0, rtnbits::kAutoScale, false, true},
      {"ImageArea AutoScale", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetAutoScaleRtn(s, 1071, 1, 1, L); }, 1, {}, FIELD(autoScale), 1,
       rtnbits::kAutoScale, true},
      {"Booklet on class 5 without the duplex unit", 1, 500, 5,
       [](LegacySettings* s, BYTE*) { return CommonSetPageComposeTypeRtn(s, 0, 2413, 1, 1, L); }, 0,
       {Message(4671)}, nullptr, 0, rtnbits::kPageComposeType, false},
      {"Booklet on class 0 without it", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetPageComposeTypeRtn(s, 0, 2413, 1, 1, L); }, 1, {},
       FIELD(pageComposeType), 3, rtnbits::kPageComposeType, true},
      {"back binding width at layout 1", 3, 1, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetBindingMarginPlaceRtn(s, 3, 100, 1, 3, L); }, 0, {m4356},
       nullptr, 0, rtnbits::kBindingWidthBack, false},
      {"back binding width", 3, 3, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetBindingMarginPlaceRtn(s, 3, 100, 1, 3, L); }, 1, {},
       FIELD(bindingWidthBack), 100, rtnbits::kBindingWidthBack, true},
      {"BookletPartition on class 1 from layout 800", 1, 800, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetBookletPartitionRtn(s, 2987, 1, 1, L); }, 1, {},
       FIELD(bookletPartition), 3, rtnbits::kBookletPartition, true},
      {"BookletPartition on class 0", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetBookletPartitionRtn(s, 2987, 1, 1, L); }, 0, {m4356}, nullptr,
       0, rtnbits::kBookletPartition, false},
      {"PosterDivision at layout 1", 3, 1, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetPosterDivisionRtn(s, 2271, 1, 3, L); }, 0, {m4355}, nullptr, 0,
       rtnbits::kPosterDivision, false},
      {"PosterDivision None goes on", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetPosterDivisionRtn(s, 2902, 1, 1, L); }, 1,
       {"PosterDivision" + kUnknown}, nullptr, 0, rtnbits::kPosterDivision, false, true},
      {"PageRotate No", 1, 850, 0, [](LegacySettings* s, BYTE*) { return CommonSetPageRotateRtn(s, 0, 1, 1, L); }, 1,
       {}, FIELD(pageRotate), 2, rtnbits::kPageRotate, true},
  });
}

// Texts, numbers with limits and job types. A value out of range is handled in two ways:
// HorizontalShift 501 shows its line and returns 1, whereas a JobID of 49 characters shows message
// 4590 and returns 0. Neither raises a change bit.
TEST(RtnSetters, JobTypeTextsAndPrintPosition) {
  const std::string m4355 = Message(4355), m4356 = Message(4356);
  // `b` is the option word: SamplePrint on class 2 at layout 11 is accepted with 0 and refused
  // with 1 under message 4809. It comes before the model, so a row that sets only the model still
  // has to give it.
  auto printType = [](LONG v, DWORD f, WORD b = 0, int model = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetPrintTypeRtn(s, v, f, b, model, 1, L); };
  };
  // Makes texts on both sides of the limit, 48 characters accepted and 49 refused. For the refused
  // one the row reads the first character and expects 0, so no cut-off text may remain.
  auto jobId = [](size_t n, int g = 1) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetJobIDRtn(s, std::string(n, 'j').c_str(), 1, g, L); };
  };
  // `v` is the shift itself and can be negative: -500 is accepted, 501 is not. Model 114 refuses
  // even a shift of 0, so the model counts apart from the value.
  auto shift = [](LONG v, int model = 116) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetHorizontalShift(s, v, 0, model, 1, L); };
  };
  // One word, 2840, which the accepting rows store as 5. Only the model varies here, and the rows
  // add class and layout: model 4 is accepted at layout 8 and refused from 9.
  auto pos = [](int model) { return [=](LegacySettings* s, BYTE*) { return CommonSetPrintPos(s, 2840, model, 1, L); }; };
  const auto pt = rtnbits::kPrintType;
  // For text settings such as JobID, SintenBoxNumber, FormName and FormPath the accepted rows give
  // `origin` 0, since these setters raise the change bit without a mark. Texts are read either as
  // a length, which also proves the end mark is in place, or at their last character: '3' at index
  // 2 for "123", 'H' at index 7 for an eight-character form name. The hard disk matters by job
  // type: on class 4 word 2861 is accepted without it, and word 2900 is refused but leaves its
  // code 1.
  CheckAll({
      {"SamplePrint on class 2 at layout 11", 1, 11, 2, printType(2860, opt::kHardDisk), 1, {}, FIELD(printType), 3,
       pt, true},
      {"SamplePrint with option word B 1", 1, 11, 2, printType(2860, opt::kHardDisk, 1), 0, {Message(4809)}, nullptr,
       0, pt, false},
      {"SamplePrint at layout 10", 1, 10, 2, printType(2860, opt::kHardDisk, 0, 10), 0, {m4355}, nullptr, 0, pt,
       false},
      {"SamplePrint on model 5", 1, 100, 3, printType(2860, opt::kHardDisk, 0, 5), 0, {m4355}, nullptr, 0, pt, false},
      {"SintenBox on class 5", 1, 500, 5, printType(2861, opt::kHardDisk), 0, {m4355}, nullptr, 0, pt, false},
      {"SintenBox on class 4", 1, 300, 4, printType(2861, 0), 1, {}, FIELD(printType), 4, pt, true},
      {"PrintType Yes without the hard disk", 1, 300, 4, printType(2900, 0), 0, {Message(4695)}, FIELD(printType), 1,
       pt, false},
      {"PrintType on class 0", 1, 850, 0, printType(2900, ~0u), 0, {m4355}, nullptr, 0, pt, false},
      {"PrintType Telvane goes on", 1, 300, 4, printType(2863, ~0u), 1, {"PrintType" + kUnknown}, nullptr, 0, pt,
       false, true},

      {"JobID of 49 characters", 1, 3, 0, jobId(49), 0, {Message(4590)}, FIELD(jobId[0]), 0, rtnbits::kJobId, false},
      {"JobID of 48 characters (the handler marks the generation)", 1, 3, 0, jobId(48), 1, {},
       [](const LegacySettings& s) { return static_cast<int>(std::string(s.jobId).size()); }, 48, rtnbits::kJobId,
       true, false, {}, 0},
      {"JobID at layout 2", 3, 2, 0, jobId(4, 3), 0, {m4356}, nullptr, 0, rtnbits::kJobId, false},

      {"HorizontalShift 501 goes on", 1, 900, 8, shift(501), 1, {"HorizontalShift" + kUnknown},
       FIELD(horizontalShift), 0, rtnbits::kHorizontalShift, false, true},
      {"HorizontalShift -500", 1, 900, 8, shift(-500), 1, {}, FIELD(horizontalShift), -500,
       rtnbits::kHorizontalShift, true},
      {"HorizontalShift on model 114", 1, 800, 1, shift(0, 114), 0, {m4356}, nullptr, 0, rtnbits::kHorizontalShift,
       false},
      {"DelayedPrintMinute 60 goes on", 1, 900, 8,
       [](LegacySettings* s, BYTE*) { return CommonSetDelayedPrintMinute(s, 60, 0, 117, 1, L); }, 1,
       {"DelayedPrintMinute" + kUnknown}, nullptr, 0, rtnbits::kDelayedPrintMinute, false, true},
      {"AdjustPrintPosition Area goes on", 1, 900, 8,
       [](LegacySettings* s, BYTE*) { return CommonSetAdjustPrintPositionRtn(s, 3017, 0, 115, 1, L); }, 1,
       {"AdjustPrintPosition" + kUnknown}, nullptr, 0, rtnbits::kAdjustPrintPosition, false, true},

      {"PrintPos on model 6 of class 0", 1, 850, 0, pos(6), 0, {m4356}, nullptr, 0, rtnbits::kPrintPos, false},
      {"PrintPos on class 3", 1, 100, 3, pos(1), 1, {}, FIELD(printPos), 5, rtnbits::kPrintPos, true},
      {"PrintPos on model 1000", 1, 200, 2, pos(1000), 1, {}, FIELD(printPos), 5, rtnbits::kPrintPos, true},
      {"PrintPos on group B", 1, 10, 2, pos(10), 1, {}, FIELD(printPos), 5, rtnbits::kPrintPos, true},
      {"PrintPos on an older model 4", 1, 8, 2, pos(4), 1, {}, FIELD(printPos), 5, rtnbits::kPrintPos, true},
      {"PrintPos on model 4 from layout 9", 1, 9, 2, pos(4), 0, {m4356}, nullptr, 0, rtnbits::kPrintPos, false},
      {"UserNameSize 160", 1, 100, 3,
       [](LegacySettings* s, BYTE*) { return CommonSetFontSizeRtn(s, 160, 1, 1, L); }, 1, {}, FIELD(userNameSize),
       160, rtnbits::kUserNameSize, true},

      {"ConfidentialDocumentNameType Auto without the hard disk", 1, 300, 4,
       [](LegacySettings* s, BYTE*) { return CommonSetConfNameTypeRtn(s, 2000, 0, 1, 1, L); }, 0, {Message(4695)},
       FIELD(confidentialDocumentNameType), 2, rtnbits::kConfidentialDocumentNameType, false},
      {"ConfidentialDocumentName without the hard disk", 1, 300, 4,
       [](LegacySettings* s, BYTE*) { return CommonSetConfNameRtn(s, "Plan", 0, 1, 1, L); }, 0, {Message(4696)},
       FIELD(confidentialDocumentName[0]), 0, rtnbits::kConfidentialDocumentName, false},
      {"SintenBoxNumber", 1, 300, 4,
       [](LegacySettings* s, BYTE*) { return CommonSetSintenBoxNumberRtn(s, "123", opt::kHardDisk, 1, 1, L); }, 1, {},
       FIELD(sintenBoxNumber[2]), '3', rtnbits::kSintenBoxNumber, true, false, {}, 0},
      {"SintenBoxPassword longer than its field", 1, 300, 4,
       [](LegacySettings* s, BYTE*) {
         // The hard-disk flag is given so that only the length can be the reason for the refusal.
         // The first character must stay 0: a password that is too long may not be cut to fit.
         return CommonSetSintenBoxPasswordRtn(s, "123456", opt::kHardDisk, 1, 1, L);
       },
       0, {"SintenBoxPassword" + kUnknown}, FIELD(sintenBoxPassword[0]), 0, rtnbits::kSintenBoxPassword, false, true},
      {"FormMake on class 0", 1, 850, 0,
       [](LegacySettings* s, BYTE*) { return CommonSetFormCreateRtn(s, 1010, 1, 1, L); }, 0, {m4355}, nullptr, 0,
       rtnbits::kFormMake, false},
      {"FormMake FormCreate on class 2", 1, 7, 2,
       [](LegacySettings* s, BYTE*) { return CommonSetFormCreateRtn(s, 1010, 1, 1, L); }, 1, {}, FIELD(formMake), 2,
       rtnbits::kFormMake, true},
      {"TT-Substitute Yes goes on", 1, 7, 2,
       [](LegacySettings* s, BYTE*) { return CommonSetSubstituteRtn(s, 2900, 1, 1, L); }, 1,
       {"TT-Substitute" + kUnknown}, nullptr, 0, rtnbits::kTtSubstitute, false, true},
      {"DocumentMonitor Yes", 3, 7, 2,
       [](LegacySettings* s, BYTE*) { return CommonSetDocumentMonitorRtn(s, 1, 1, 3, L); }, 1, {},
       FIELD(documentMonitor), 1, rtnbits::kDocumentMonitor, true},
      {"FormName of 8 characters", 1, 7, 2,
       [](LegacySettings* s, BYTE*) { return CommonSetFormNameRtn(s, "ABCDEFGH", 0, 0, L); }, 1, {},
       FIELD(formName[7]), 'H', rtnbits::kFormName, true, false, {}, 0},
      {"FormName on class 1", 1, 800, 1,
       [](LegacySettings* s, BYTE*) { return CommonSetFormNameRtn(s, "A", 0, 0, L); }, 0, {m4355}, nullptr, 0,
       rtnbits::kFormName, false},
      {"FormPath of 127 characters", 1, 7, 2,
       [](LegacySettings* s, BYTE*) { return CommonSetFormPathRtn(s, std::string(127, 'f').c_str(), 0, 0, L); }, 1,
       {}, [](const LegacySettings& s) { return static_cast<int>(std::string(s.formPath).size()); }, 127,
       rtnbits::kFormPath, true, false, {}, 0},
  });
}

// The refusals through ReportParamError: the keyword, a colon and the message, and the thread's last error 87
// (the library last error stays).
TEST(RtnSetters, ParameterErrorsNameTheKeyword) {
  // Needs less than `Case`: these rows share one printer, show exactly one line and must leave the
  // whole block untouched.
  struct ParamCase {
    const char* what;
    std::function<int(LegacySettings*)> call;
    // Compared with the end of the line, so it includes the keyword and the colon.
    std::string line;
  };
  // The form values are one step past what is accepted elsewhere, 9 characters against 8 and 128
  // against 127. The size 79 has the accepted 160 as its counterpart.
  const ParamCase cases[] = {
      {"UserNameSize 79", [](LegacySettings* s) { return CommonSetFontSizeRtn(s, 79, 1, 1, L); },
       "UserNameSize:" + Message(4745)},
      {"FormName of 9 characters", [](LegacySettings* s) { return CommonSetFormNameRtn(s, "ABCDEFGHI", 0, 0, L); },
       "FormName:" + Message(4313)},
      {"FormPath of 128 characters",
       [](LegacySettings* s) { return CommonSetFormPathRtn(s, std::string(128, 'f').c_str(), 0, 0, L); },
       "FormPath:" + Message(4313)},
  };
  for (const ParamCase& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    // Class 3 takes UserNameSize 160, so 79 is refused here for its value and not for the printer.
    rtntest::UseLayout(1, 100, 3);
    LegacySettings s{};
    // Two separate error values are in play. The library's is planted with 4711 and must stay; the
    // thread's is cleared on the next line, so that an 87 left over from earlier work cannot pass
    // for the setter's.
    SetLibraryLastError(kUntouched);
    SetLastError(0);
    SinkScope sink;
    EXPECT_EQ(c.call(&s), 0) << c.what;
    // ASSERT, not EXPECT, because the next line takes element 0. A failure leaves the test body,
    // so the remaining rows do not run.
    ASSERT_EQ(sink.sink.Texts().size(), 1u) << c.what;
    EXPECT_TRUE(EndsWith(sink.sink.Texts()[0], c.line)) << c.what << ": " << sink.sink.Texts()[0];
    // Reads the thread's value, which any system call on this thread may overwrite. Code added
    // between the setter call and this line must leave it alone.
    EXPECT_EQ(GetLastError(), 87u) << c.what;
    EXPECT_EQ(GetLibraryLastError(), kUntouched) << c.what;
    LegacySettings untouched{};
    // Compares the blocks byte by byte. This is stricter than the tables, where a refused value
    // may leave its code behind: here fields, change words and mark all have to stay as they
    // began.
    EXPECT_EQ(std::memcmp(&s, &untouched, sizeof s), 0) << c.what;
  }
}

// The mailbox password reaches the block and no line, even with every log bit set.
TEST(RtnSetters, MailboxPasswordIsNeverShown) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 300, 4);
  LegacySettings s{};
  SinkScope sink;
  // Wider than the usual mask, so that lines the other tests do not ask for reach the sink too.
  const DWORD all = kLogError | kLogWarning | 0x4;
  // The accepted call comes first, to give the refused one below something it could wrongly
  // overwrite.
  EXPECT_EQ(CommonSetSintenBoxPasswordRtn(&s, "4321", opt::kHardDisk, 1, 1, all), 1);
  EXPECT_STREQ(s.sintenBoxPassword, "4321");
  EXPECT_TRUE(HasChange(s, rtnbits::kSintenBoxPassword));
  // Uses other digits than the first call, so a line containing a password tells which of the two
  // calls showed it.
  EXPECT_EQ(CommonSetSintenBoxPasswordRtn(&s, "98765", 0, 1, 1, all), 0);  // refused: no hard disk
  // The refused password must not replace the accepted one, not even partly.
  EXPECT_STREQ(s.sintenBoxPassword, "4321");
  // Looks at the lines of both calls, since the sink was opened before the first. No wording is
  // expected; the only demand is that neither password occurs anywhere in a line.
  for (const std::string& line : sink.sink.Texts()) {
    EXPECT_EQ(line.find("4321"), std::string::npos) << line;
    EXPECT_EQ(line.find("98765"), std::string::npos) << line;
  }
}

// A refused setting after an accepted one of the same keyword: the accepted code stays pending, and the paper
// orientation that some refused values carry is left as it was.
TEST(RtnSetters, ARefusedSettingKeepsTheAcceptedOne) {
  // Two calls on the same block, which `Case` cannot express because `Check` starts with an empty
  // one for each row.
  struct Again {
    const char* what;
    int g, layout, cls;
    // `accepted` must return 1 and raise `bit`, `refused` must return 0. Both belong to the same
    // keyword, and their codes should differ; otherwise an overwritten field would look the same
    // as a kept one.
    Call accepted, refused;
    Field field;
    ChangeBit bit;
  };
  // The helpers below repeat those of the other tests with arguments fixed so that one printer
  // accepts the first word and refuses the second. Their flags and models are part of that choice
  // and cannot be changed freely.
  auto source = [](LONG v, DWORD f) {
    return [=](LegacySettings* s, BYTE* dm) { return CommonSetPaperSourceRtn(dm, s, v, f, 1, 1, L); };
  };
  auto outBin = [](LONG v, DWORD f) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetOutBinRtn(s, v, f, 0, 1, 1, 1, L); };
  };
  auto paperSize = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetPaperSizeRtn(s, v, 0, 1, 1, L); }; };
  auto outPaper = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetOutPaperRtn(s, v, 0, 1, 1, L); }; };
  auto nup = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetNupRtn(s, v, 1, 1, L); }; };
  // No flags, hence no duplex unit: None (2902) does not need one, but LongEdge (2251) does on
  // class 5.
  auto duplex = [](LONG v) {
    return [=](LegacySettings* s, BYTE* dm) { return CommonSetDuplexRtn(dm, s, v, 0, 0, 1, 1, L); };
  };
  // Without a hard disk model 1 accepts Collate 0 and refuses 1.
  auto sort = [](LONG v) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetDepartmentSortRtn(s, v, 0, 0, 1, 1, L); };
  };
  // No flags again: None needs nothing, Yes lacks a tray or finisher.
  auto offset = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetOffsetCatchRtn(s, v, 0, 1, 1, 1, L); }; };
  // Model 6 is what separates the two words, taking 2319 and refusing 2318.
  auto paperType = [](LONG v) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetParameterTypeRtn(s, v, 6, 1, L); };
  };
  auto aps = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetPaperTypeForApsRtn(s, v, 0, 116, 1, L); }; };
  auto selection = [](LONG v, DWORD f) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetOutputSelectionRtn(s, v, f, 1, 6, 1, L); };
  };
  auto colorMode = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetColorModeRtn(s, v, 1, 1, L); }; };
  auto quality = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetAdjustQualityRtn(s, v, 1, 1, L); }; };
  // The 0 before `v` is the flags argument, so no accelerator is present: 3042 is accepted and
  // 3044 refused.
  auto printMode = [](LONG v) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetPrintModeRtn(s, 0, v, 6, 1, L); };
  };
  // All flags are set, so a missing option cannot be the reason for the refusal; the position
  // itself is refused on class 7 with model 111, while None is accepted.
  auto staple = [](LONG v) {
    return [=](LegacySettings* s, BYTE*) { return CommonSetStapleRtn(s, v, ~0u, 1, 111, 1, L); };
  };
  auto punch = [](LONG v) { return [=](LegacySettings* s, BYTE*) { return CommonSetPunchRtn(s, v, ~0u, 4, 1, L); }; };
  // The 16-up row shows what is at stake. On an empty block the refused word 2233 leaves 24 in
  // `nupCode`, as the earlier table expects. Here word 2218 has stored 2 and raised the bit first,
  // so writing 24 would turn a refused value into a pending one; the field must stay 2. LongEdge
  // is alike: it leaves 3 on an empty block, but must not replace the 1 of None.
  const Again cases[] = {
      {"Tray2 with the multi tray", 1, 300, 4, source(2007, 0), source(2003, opt::kMultiTray), FIELD(paperSource),
       rtnbits::kPaperSource},
      {"SideJun without either tray", 1, 100, 3, outBin(2062, opt::kFinisher), outBin(2055, 0), FIELD(outBin),
       rtnbits::kOutBin},
      {"PaperSize SRA3 without the memory", 1, 850, 0, paperSize(2072), paperSize(2100), FIELD(paperSize),
       rtnbits::kPaperSize},
      {"OutPaper 10X11 on class 8", 1, 900, 8, outPaper(2072), outPaper(2134), FIELD(outPaper), rtnbits::kOutPaper},
      {"16-up on class 0", 1, 850, 0, nup(2218), nup(2233), FIELD(nupCode), rtnbits::kNup},
      {"LongEdge on class 5 without the unit", 1, 500, 5, duplex(2902), duplex(2251), FIELD(duplex), rtnbits::kDuplex},
      {"Collate without the hard disk", 1, 850, 0, sort(0), sort(1), FIELD(collate), rtnbits::kCollate},
      {"OffsetCatch Yes without tray or finisher", 1, 850, 0, offset(2902), offset(2900), FIELD(offsetCatch),
       rtnbits::kOffsetCatch},
      {"BackLightFilm on model 6", 1, 850, 0, paperType(2319), paperType(2318), FIELD(paperType), rtnbits::kPaperType},
      {"PaperTypeForAPS ThickReverce on class 8", 1, 900, 8, aps(2368), aps(2313), FIELD(paperTypeForAps),
       rtnbits::kPaperTypeForAps},
      {"MailBoxBin1 without mailbox or finisher", 1, 850, 0, selection(2963, opt::kSecondFinisher),
       selection(2965, 0), FIELD(outputSelection), rtnbits::kOutputSelection},
      {"Color on class 2", 1, 7, 2, colorMode(3038), colorMode(3037), FIELD(colorMode), rtnbits::kColorMode},
      {"AdjustQuality None with layout 4", 1, 4, 0, quality(3047), quality(2902), FIELD(adjustQuality),
       rtnbits::kAdjustQuality},
      {"SpeedKaityou without the accelerator", 1, 850, 0, printMode(3042), printMode(3044), FIELD(printMode),
       rtnbits::kPrintMode},
      {"UpperLeftLAND on class 7", 1, 600, 7, staple(2902), staple(2451), FIELD(staple), rtnbits::kStaple},
      {"Punch LeftLAND on class 2 with model 4", 1, 7, 2, punch(2902), punch(2481), FIELD(punch), rtnbits::kPunch},
  };
  for (const Again& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(c.g == 1 ? rtntest::Xp() : rtntest::Win98());
    rtntest::UseLayout(c.g, c.layout, c.cls);
    LegacySettings s{};
    // One buffer serves both calls, so the refused setter sees the device mode as the accepted one
    // left it.
    std::vector<BYTE> devmode(sizeof(DEVMODEA) + 64);
    reinterpret_cast<DEVMODEA*>(devmode.data())->dmSize = sizeof(DEVMODEA);
    SinkScope sink;
    // The precondition of the row: without an accepted setting there is nothing to keep. A failure
    // ends the test, as the checks below would then mean nothing.
    ASSERT_EQ(c.accepted(&s, devmode.data()), 1) << c.what;
    // Taken from the block and not written in the row, so the test asks only that the code stays
    // the same, whatever it is.
    const int accepted = c.field(s);
    // A full copy, taken between the two calls, gives the orientation and the change words
    // something to be compared with.
    const LegacySettings before = s;
    EXPECT_EQ(c.refused(&s, devmode.data()), 0) << c.what;
    EXPECT_EQ(c.field(s), accepted) << c.what;
    // The code alone is not enough: if the refusal cleared the bit, the accepted setting would no
    // longer count as changed.
    EXPECT_TRUE(HasChange(s, c.bit)) << c.what;
    // Words such as Punch LeftLAND set the orientation to 2 where they are accepted. When refused,
    // that side effect must be missing as well as the code itself.
    EXPECT_EQ(s.orientation, before.orientation) << c.what;
    // Covers all nine words, so the refused call can neither raise a second bit, such as the one
    // for orientation, nor clear one that the accepted call raised.
    for (int w = 0; w < 9; ++w) EXPECT_EQ(s.changes[w], before.changes[w]) << c.what << " word " << w + 1;
  }
}
