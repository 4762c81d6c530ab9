/*
 * Runs the VELD setting handlers against printers of a chosen generation, model and set of
 * options, and checks what each leaves pending. Most cases are table rows handed to Check, which
 * builds the printer, plants the option words, calls the handler and compares its result, its
 * message, the stored code and the change bits. Code and bit are checked apart, because a refused
 * setting can leave its code behind without the bit. Other tests set one keyword twice on the same
 * printer, call the common setters on a bare LegacySettings, or look at the device mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/tests/veld_fixture.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_slots.h"

using namespace veldtest;

namespace {

// One 16-bit option word to plant before the call. The offset counts from the start of the printer
// data on NT and of the device mode on Windows 95, so one unit has two offsets: the duplex rows
// use 134 on NT and 397 on Windows 95. The second is odd, which the memcpy in Check allows for.
struct Word {
  size_t offset;
  int16_t value;
};

// One setting through its handler: the printer (generation, model, printer-data or device-mode option words),
// the value, and what must follow: the result, the one line shown (its end; empty for none), the stored code
// and whether the change bit is set.
struct Case {
  const char* what;
  bool nt;
  int16_t model;
  std::vector<Word> words;
  Slot slot;
  // The number of the keyword's word, or the plain number for keywords such as Copies, Res and
  // Scale. Rows that pass a text have 0 here.
  LONG value;
  // Read by the handlers that parse a string: "Reverce[120]" stores 120 as the back width, "Face[
  // 12mm]" stores 12 as the front one. The pointer owns nothing, so the string must outlive the
  // case.
  const char* text;
  int result;
  std::string shown;
  // Left empty where the stored code is not checked; stored is then ignored.
  std::function<int(const LegacySettings&)> field;
  int stored;
  ChangeBit bit;
  // Kept apart from result, since a handler can return 1 and leave nothing pending. Unknown words
  // differ in this: PaperSource 2011 returns 0, while Duplex 2253 shows the same kind of line and
  // returns 1.
  bool changed;
  // Decides the layout under test; rows about fields that older layouts lack override it.
  const char* version = "6.30";
};

// Each case gets a printer of its own, so nothing pending carries over between rows. A failed
// ASSERT leaves only this function, and the loop in the test goes on with the next row.
void Check(const Case& c) {
  Veld v(c.nt, c.version);
  v.SetModel(c.model);
  for (const Word& w : c.words) {
    if (c.nt) v.PdWord(w.offset, w.value);
    else std::memcpy(v.Dm() + w.offset, &w.value, 2);
  }
  // Opened after the printer is set up, so that only lines from the handler count.
  SinkScope s;
  EXPECT_EQ(c.slot(&v.e, v.Dm(), c.value, c.text), c.result) << c.what;
  auto texts = s.sink.Texts();
  if (c.shown.empty()) {
    EXPECT_TRUE(texts.empty()) << c.what << ": " << (texts.empty() ? "" : texts[0]);
  } else {
    ASSERT_EQ(texts.size(), 1u) << c.what;
    // Only the end is compared, because a line can start with its keyword, as "Staple:" stands
    // before the text of message 4351.
    EXPECT_TRUE(EndsWith(texts[0], c.shown)) << c.what << ": " << texts[0];
  }
  if (c.field) {
    EXPECT_EQ(c.field(v.S()), c.stored) << c.what;
  }
  EXPECT_EQ(HasChange(v.S(), c.bit), c.changed) << c.what;
  // Any accepted setting marks the origin of its generation; a refused one leaves the other bits alone.
  if (c.changed) {
    EXPECT_EQ(v.S().origin, c.nt ? 1u : 2u) << c.what;
  }
  uint32_t others = 0;
  // Takes the expected bit out of its own word and keeps every bit of the other eight, so a second
  // bit set by mistake makes others nonzero. ChangeBit counts words from 1 and bits from 0: for
  // word 2, bit 5, the entry changes[1] would be masked with the complement of 0x20.
  for (int w = 0; w < 9; ++w) others |= v.S().changes[w] & ~(w == c.bit.word - 1 ? 1u << c.bit.bit : 0u);
  EXPECT_EQ(others, 0u) << c.what;
}

// Makes a reader for one member of LegacySettings. The cast to int gives members of different
// types one signature, which Case and Again can hold.
#define FIELD(name) [](const LegacySettings& s) { return static_cast<int>(s.name); }

}  // namespace

// Where a keyword needs a unit, the rows plant the option word that decides it. A 1 means missing
// in words 134, 138, 140, 142, 164 and 172: MSI on model 3 is refused with 1 in word 140 and taken
// with 0. Word 116 holds a kind instead: 0 refuses Punch with message 4377, and 3 lets MainTray
// through on model 14.
TEST(VeldSetters, PaperSourceOutputAndFinishing) {
  const std::string unusedTray = Message(4362);
  // A refusal can leave its code in the field with the bit clear: Tray6, word 2010, is stored as
  // 11 on model 16 and on model 6, but only model 16 gets the change bit. A field therefore means
  // something only together with its bit. Message 4351 stands for a choice closed to the model,
  // while a missing unit has a message of its own, such as 4382 for the duplex unit.
  const Case cases[] = {
      {"Tray6 on model 16", true, 16, {}, NT40SetPaperSourceVeld, 2010, nullptr, 1, "", FIELD(paperSource), 11,
       veldbits::kPaperSource, true},
      {"Tray6 on model 6", true, 6, {}, NT40SetPaperSourceVeld, 2010, nullptr, 0, Message(4497), FIELD(paperSource), 11,
       veldbits::kPaperSource, false},
      {"MSI without the manual tray", true, 3, {{140, 1}}, NT40SetPaperSourceVeld, 2001, nullptr, 0, unusedTray,
       FIELD(paperSource), 2, veldbits::kPaperSource, false},
      {"MSI with the manual tray", true, 3, {{140, 0}}, NT40SetPaperSourceVeld, 2001, nullptr, 1, "",
       FIELD(paperSource), 2, veldbits::kPaperSource, true},
      {"Tray2 with one tray", true, 1, {{132, 0}}, NT40SetPaperSourceVeld, 2003, nullptr, 0, Message(4363), nullptr, 0,
       veldbits::kPaperSource, false},
      {"Tray2-1 without the multi-tray configuration", true, 14, {{132, 0}}, NT40SetPaperSourceVeld, 2006, nullptr, 0,
       Message(4410), nullptr, 0, veldbits::kPaperSource, false},
      {"Tray2-1 with it", true, 14, {{132, 3}}, NT40SetPaperSourceVeld, 2006, nullptr, 1, "", FIELD(paperSource), 7,
       veldbits::kPaperSource, true},
      {"PaperSource on a fax model", true, 9, {}, NT40SetPaperSourceVeld, 2000, nullptr, 0, Message(4351),
       FIELD(paperSource), 0, veldbits::kPaperSource, false},
      {"unknown PaperSource word", true, 6, {}, NT40SetPaperSourceVeld, 2011, nullptr, 0,
       "PaperSource:Unknown Parameter", FIELD(paperSource), 0, veldbits::kPaperSource, false},
      {"PaperSize 10X11", true, 6, {}, NT40SetPaperSizeVeld, 2134, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kPaperSize, false},
      {"PaperSize 10X11 on a form-overlay driver", false, 50, {}, Win95SetPaperSizeVeld, 2134, nullptr, 1, "",
       FIELD(paperSize), 25, veldbits::kPaperSize, true},
      {"PaperSize Long on model 21", true, 21, {}, NT40SetPaperSizeVeld, 2112, nullptr, 1, "", FIELD(paperSize), 24,
       veldbits::kPaperSize, true},
      {"PaperSize does not take Letter", true, 6, {}, NT40SetPaperSizeVeld, 2079, nullptr, 0,
       "PaperSize:Unknown Parameter", nullptr, 0, veldbits::kPaperSize, false},
      {"OutPaper HalfLetter", true, 6, {}, NT40SetOutPaperVeld, 2087, nullptr, 1, "", FIELD(outPaper), 14,
       veldbits::kOutPaper, true},
      {"2Up-Jun-PORT on model 14", true, 14, {}, NT40SetFitToOutPaperVeld, 2217, nullptr, 1, "", FIELD(nupCode), 8,
       veldbits::kFitToOutPaper, true},
      {"2Up-Jun-PORT on model 3", true, 3, {}, NT40SetFitToOutPaperVeld, 2217, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kFitToOutPaper, false},
      {"2Up-Jun on model 14", false, 14, {}, Win95SetFitToOutPaperVeld, 2211, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kFitToOutPaper, false},
      {"MailBox3 used as a sorter", true, 4, {{118, 0}, {138, 0}}, NT40SetOutBinVeld, 2033, nullptr, 0, Message(4386),
       FIELD(outBin), 14, veldbits::kOutBin, false},
      {"MailBox3 used as a mailbox", true, 4, {{118, 1}, {138, 0}}, NT40SetOutBinVeld, 2033, nullptr, 1, "",
       FIELD(outBin), 14, veldbits::kOutBin, true},
      {"MailBox3 without the mailbox", true, 4, {{118, 1}, {138, 1}}, NT40SetOutBinVeld, 2033, nullptr, 0,
       Message(4375), nullptr, 0, veldbits::kOutBin, false},
      {"FaceDownJOBOCT on model 6", true, 6, {{142, 0}}, NT40SetOutBinVeld, 2022, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kOutBin, false},
      {"MainTray on model 14 with finisher kind 3", true, 14, {{116, 3}}, NT40SetOutBinVeld, 2024, nullptr, 1, "",
       FIELD(outBin), 7, veldbits::kOutBin, true},
      {"MainTray on model 14 (Windows 95)", false, 14, {}, Win95SetOutBinVeld, 2024, nullptr, 1, "", FIELD(outBin), 5,
       veldbits::kOutBin, true},
      {"Finisher2-3 on model 6", true, 6, {{172, 0}}, NT40SetOutBinVeld, 2054, nullptr, 0, Message(4411), nullptr, 0,
       veldbits::kOutBin, false},
      {"OutBinEX MainTray with the staple finisher", true, 14, {{116, 4}}, NT40SetOutBinEXVeld, 2024, nullptr, 0,
       Message(4500), nullptr, 0, veldbits::kOutBinEx, false},
      {"OutBinEX does not take FaceDownJOBOCT", true, 6, {}, NT40SetOutBinEXVeld, 2022, nullptr, 0,
       "OutBinEX:Unknown Parameter", nullptr, 0, veldbits::kOutBinEx, false},
      {"OffsetCatch Job on model 1", true, 1, {}, NT40SetOffsetCatchVeld, 2441, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kOffsetCatch, false},
      {"OffsetCatch Set without the tray", true, 6, {{142, 1}}, NT40SetOffsetCatchVeld, 2442, nullptr, 0,
       Message(4378), nullptr, 0, veldbits::kOffsetCatch, false},
      {"LongEdge without the duplex unit", true, 6, {{134, 1}}, NT40SetDuplexVeld, 2251, nullptr, 0, Message(4382),
       nullptr, 0, veldbits::kDuplex, false},
      {"LongEdge on Windows 95 with the unit", false, 6, {{397, 4}}, Win95SetDuplexVeld, 2251, nullptr, 1, "",
       FIELD(duplex), 3, veldbits::kDuplex, true},
      {"unknown Duplex word goes on", true, 6, {}, NT40SetDuplexVeld, 2253, nullptr, 1, "Duplex:Unknown Parameter",
       nullptr, 0, veldbits::kDuplex, false},
      {"Staple on model 1", true, 1, {}, NT40SetStapleVeld, 2902, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kStaple, false},
      {"UpperLeftLAND with the finisher", true, 6, {{172, 0}}, NT40SetStapleVeld, 2451, nullptr, 1, "", FIELD(staple), 2,
       veldbits::kStaple, true},
      {"Punch without the finisher", true, 14, {{116, 0}}, NT40SetPunchVeld, 2481, nullptr, 0, Message(4377), nullptr, 0,
       veldbits::kPunch, false},
      {"Collate yes on model 1", true, 1, {}, NT40SetCollateVeld, 1, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kCollate, false},
      {"Collate yes without the hard disk", true, 6, {{164, 1}}, NT40SetCollateVeld, 1, nullptr, 0, Message(4353),
       nullptr, 0, veldbits::kCollate, false},
      {"Collate no without the hard disk", true, 6, {{164, 1}}, NT40SetCollateVeld, 0, nullptr, 1, "", FIELD(collate),
       2, veldbits::kCollate, true},
      {"Collate of another value goes on", true, 6, {}, NT40SetCollateVeld, 5, nullptr, 1, "Collate:Unknown Parameter",
       nullptr, 0, veldbits::kCollate, false},
      {"Copies 100 on model 3", true, 3, {}, NT40SetCopiesVeld, 100, nullptr, 0, Message(4491), nullptr, 0,
       veldbits::kCopies, false},
      {"Copies 0 on model 6", true, 6, {}, NT40SetCopiesVeld, 0, nullptr, 0, Message(4493), nullptr, 0,
       veldbits::kCopies, false},
      {"Copies 999 on model 14", false, 14, {}, Win95SetCopiesVeld, 999, nullptr, 1, "", FIELD(copies), 999,
       veldbits::kCopies, true},
      {"Copies beyond the field on a form-overlay driver", true, 50, {}, NT40SetCopiesVeld, 40000, nullptr, 0,
       Message(4350), nullptr, 0, veldbits::kCopies, false},
      {"Scale 24", true, 6, {}, NT40SetScaleVeld, 24, nullptr, 0, "", nullptr, 0, veldbits::kScale, false},
      {"ImageArea Shift", true, 6, {}, NT40SetImageAreaVeld, 2680, nullptr, 1, "", FIELD(autoScale), 3,
       veldbits::kAutoScale, true},
      {"AutoScale No", false, 6, {}, Win95SetAutoScaleVeld, 2901, nullptr, 1, "", FIELD(autoScale), 3,
       veldbits::kAutoScale, true},
      {"EnvelopeRotate on model 6", true, 6, {}, NT40SetEnvelopeRotateVeld, 2900, nullptr, 0, Message(4351), nullptr,
       0, veldbits::kEnvelopeRotate, false},
      {"PageRotate yes on model 3", true, 3, {}, NT40SetPageRotateVeld, 1, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kPageRotate, false},
      {"Reverce[120]", true, 6, {}, NT40SetBindingMarginPlaceVeld, 0, "Reverce[120]", 1, "", FIELD(bindingWidthBack),
       120, veldbits::kBindingMarginBack, true},
      {"face[501]", true, 6, {}, NT40SetBindingMarginPlaceVeld, 0, "face[501]", 0,
       "BindingMarginPlace:Unknown Parameter", nullptr, 0, veldbits::kBindingMarginFront, false},
      // The width is read as a decimal prefix: leading zeros and blanks, a unit after the digits, no digits (0).
      {"face[00100]", true, 6, {}, NT40SetBindingMarginPlaceVeld, 0, "face[00100]", 1, "", FIELD(bindingWidthFront),
       100, veldbits::kBindingMarginFront, true},
      {"Face[ 12mm]", true, 6, {}, NT40SetBindingMarginPlaceVeld, 0, "Face[ 12mm]", 1, "", FIELD(bindingWidthFront), 12,
       veldbits::kBindingMarginFront, true},
      {"reverce[]", false, 6, {}, Win95SetBindingMarginPlaceVeld, 0, "reverce[]", 1, "", FIELD(bindingWidthBack), 0,
       veldbits::kBindingMarginBack, true},
      {"face[-1]", true, 6, {}, NT40SetBindingMarginPlaceVeld, 0, "face[-1]", 0, "BindingMarginPlace:Unknown Parameter",
       FIELD(bindingWidthFront), 0, veldbits::kBindingMarginFront, false},
      {"BindingMargin LongLeft", true, 6, {}, NT40SetBindingMarginVeld, 2285, nullptr, 1, "", FIELD(bindingMargin), 11,
       veldbits::kBindingMargin, true},
  };
  for (const Case& c : cases) Check(c);
}

// Staple and Punch are closed on the models without them: refused with 4351 before the word is looked at, so an
// unknown word is refused the same way, no option check is traced and nothing is stored; on an open model the
// word comes first.
TEST(VeldSetters, StapleAndPunchAreClosedBeforeTheirWordOnModelsWithoutThem) {
  using Setter = int (*)(LegacySettings*, LONG, bool, int, int, DWORD);
  // With the trace flag on, an option check shows a line of its own, so its absence from the
  // expected lines proves the check was not reached.
  const DWORD traced = kLogError | kLogWarning | kLogTrace;
  const struct {
    const char* what;
    Setter set;
    int model;
    LONG value;
    int result;
    // Compared as a whole and in order, so one extra trace line fails the case.
    std::vector<std::string> lines;
    int16_t LegacySettings::*field;
    int16_t stored;
  } cases[] = {
      {"staple, unknown word, model 1", CommonSetStapleVeld, 1, 9999, 0, {"Staple:" + Message(4351)}, &LegacySettings::staple, 0},
      {"staple, a position, model 1", CommonSetStapleVeld, 1, 2451, 0, {"Staple:" + Message(4351)}, &LegacySettings::staple, 0},
      {"staple, None, model 17", CommonSetStapleVeld, 17, 2902, 0, {"Staple:" + Message(4351)}, &LegacySettings::staple, 0},
      {"punch, unknown word, model 6", CommonSetPunchVeld, 6, 9999, 0, {"Punch:" + Message(4351)}, &LegacySettings::punch, 0},
      {"punch, a position, model 6", CommonSetPunchVeld, 6, 2481, 0, {"Punch:" + Message(4351)}, &LegacySettings::punch, 0},
      {"staple, unknown word, model 6", CommonSetStapleVeld, 6, 9999, 0, {"Staple:Unknown Parameter"}, &LegacySettings::staple, 0},
      {"staple, a position, model 6", CommonSetStapleVeld, 6, 2451, 1, {Message(4039)}, &LegacySettings::staple, 2},
      {"punch, a position, model 14", CommonSetPunchVeld, 14, 2481, 1, {Message(4055)}, &LegacySettings::punch, 2},
  };
  for (const auto& c : cases) {
    // The common setters need just a LegacySettings, so no machine or printer is built. The model
    // is passed as an argument.
    LegacySettings s{};
    SinkScope sink;
    // Model 17 refuses even None, word 2902, so the closure does not depend on what is asked for.
    EXPECT_EQ(c.set(&s, c.value, true, c.model, 1, traced), c.result) << c.what;
    EXPECT_EQ(sink.sink.Texts(), c.lines) << c.what;
    EXPECT_EQ(s.*c.field, c.stored) << c.what;
    // Counts the change words that are still zero: an accepted setting touches one of the nine and
    // leaves 8, a refused one leaves all 9.
    EXPECT_EQ(std::count(std::begin(s.changes), std::end(s.changes), 0u), c.result ? 8 : 9) << c.what;
  }
}

// A refused setting after an accepted one of the same keyword: the accepted code stays pending.
TEST(VeldSetters, ARefusedSettingKeepsTheAcceptedOne) {
  // Two settings of one keyword on one NT printer. Model and option words stay the same between
  // them, so only the second value can be the reason for the refusal.
  struct Again {
    const char* what;
    int16_t model;
    std::vector<Word> words;
    Slot slot;
    // Both are passed without a text, so keywords that parse a string do not fit this table.
    LONG accepted, refused;
    std::function<int(const LegacySettings&)> field;
    // The code of the accepted value. For PaperSource on model 6, word 2002 gives 3, and the
    // refused 2010 would give 11.
    int stored;
    ChangeBit bit;
  };
  // These rows add to those where the refusal comes first. Res 400 on model 1 leaves 400 in a
  // field with nothing pending, but after an accepted 300 the field stays 300. A handler that
  // overwrote the field regardless would leave the change bit set over a code that was refused.
  const Again cases[] = {
      {"PaperSource Tray6 on model 6", 6, {}, NT40SetPaperSourceVeld, 2002, 2010, FIELD(paperSource), 3,
       veldbits::kPaperSource},
      {"PaperSize Long on model 6", 6, {}, NT40SetPaperSizeVeld, 2072, 2112, FIELD(paperSize), 3, veldbits::kPaperSize},
      {"OutPaper Long on model 6", 6, {}, NT40SetOutPaperVeld, 2072, 2112, FIELD(outPaper), 3, veldbits::kOutPaper},
      {"2Up-Jun-PORT on model 3", 3, {}, NT40SetFitToOutPaperVeld, 2210, 2217, FIELD(nupCode), 1,
       veldbits::kFitToOutPaper},
      {"PageRotate yes on model 3", 3, {}, NT40SetPageRotateVeld, 0, 1, FIELD(pageRotate), 2, veldbits::kPageRotate},
      {"FaceDownJOBOCT on model 6", 6, {{142, 0}}, NT40SetOutBinVeld, 2024, 2022, FIELD(outBin), 5, veldbits::kOutBin},
      {"OutBinEX MainTray with the staple finisher", 14, {{116, 4}}, NT40SetOutBinEXVeld, 2045, 2024, FIELD(outBinEx),
       26, veldbits::kOutBinEx},
      {"OffsetCatch Set without the tray", 6, {{142, 1}}, NT40SetOffsetCatchVeld, 2902, 2442, FIELD(offsetCatch), 1,
       veldbits::kOffsetCatch},
      {"LongEdge without the duplex unit", 6, {{134, 1}}, NT40SetDuplexVeld, 2902, 2251, FIELD(duplex), 1,
       veldbits::kDuplex},
      {"UpperLeftLAND without the finisher", 6, {{172, 1}}, NT40SetStapleVeld, 2902, 2451, FIELD(staple), 1,
       veldbits::kStaple},
      {"LeftLAND without the finisher", 14, {{116, 0}}, NT40SetPunchVeld, 2902, 2481, FIELD(punch), 1,
       veldbits::kPunch},
      {"Collate yes without the hard disk", 6, {{164, 1}}, NT40SetCollateVeld, 0, 1, FIELD(collate), 2,
       veldbits::kCollate},
      {"Res 400 on model 1", 1, {}, NT40SetResVeld, 300, 400, FIELD(res), 300, veldbits::kRes},
      {"TT-Substitute Printer on Windows NT", 6, {}, NT40SetTTSubstituteVeld, 2591, 2830, FIELD(ttSubstitute), 2,
       veldbits::kTtSubstitute},
      {"PrintUserName OwnerName without an owner", 6, {}, NT40SetPrintUserNameVeld, 2902, 2561, FIELD(printUserName), 1,
       veldbits::kPrintUserName},
  };
  for (const Again& c : cases) {
    Veld v(true);
    v.SetModel(c.model);
    for (const Word& w : c.words) v.PdWord(w.offset, w.value);
    SinkScope s;
    // A failed ASSERT here ends the whole test and not just the row, unlike one inside Check.
    ASSERT_EQ(c.slot(&v.e, v.Dm(), c.accepted, nullptr), 1) << c.what;
    EXPECT_EQ(c.slot(&v.e, v.Dm(), c.refused, nullptr), 0) << c.what;
    EXPECT_EQ(c.field(v.S()), c.stored) << c.what;
    // The bit has to survive as well: if the refusal cleared it, the accepted value would no
    // longer be pending, although its code is still in the field.
    EXPECT_TRUE(HasChange(v.S(), c.bit)) << c.what;
  }
}

// This handler also changes the device mode it is given, and Check does not look there.
// DM_DEFAULTSOURCE has to be in dmFields because a DEVMODE member counts only where its flag is
// set.
TEST(VeldSetters, PaperSourceMarksTheDeviceModeField) {
  Veld v(false);
  v.SetModel(16);
  ASSERT_EQ(Win95SetPaperSourceVeld(&v.e, v.Dm(), 2010, nullptr), 1);
  EXPECT_TRUE(reinterpret_cast<DEVMODEA*>(v.Dm())->dmFields & DM_DEFAULTSOURCE);
  EXPECT_EQ(v.S().origin, 2u);
}

// Some handlers return 1 and store nothing: ClipVELD on Windows 95, FormSpool on a print model and
// ImageEnhancement on a fax model show no line and set no bit. Others return 0 without a line,
// such as DocumentMonitor on layout 4. The result alone does not tell whether a setting is
// pending.
TEST(VeldSetters, QualityFormsJobAndUserName) {
  // Named strings, because Case keeps just a pointer to the characters and Check reads them later.
  const std::string id48(48, 'j'), id49(49, 'j');
  // Several limits have a row on each side: 48 and 49 characters for JobID, 240 and 241 for
  // UserNameSize, 4310 and 4311 for Yohaku_top, where the value beyond is reported but still
  // returns 1. HoseiV and HoseiH parse a signed number, so "-12" gives -12, and "abc" gives a 0
  // that is pending like any other value. TonerSave stores yes as 1 and no as 2.
  const Case cases[] = {
      {"Res 400 on model 1", true, 1, {}, NT40SetResVeld, 400, nullptr, 0, Message(4351), FIELD(res), 400,
       veldbits::kRes, false},
      {"Res 600 on model 6", true, 6, {}, NT40SetResVeld, 600, nullptr, 1, "", FIELD(res), 600, veldbits::kRes, true},
      {"Res 500", true, 6, {}, NT40SetResVeld, 500, nullptr, 1, "Res:Unknown Parameter", nullptr, 0, veldbits::kRes,
       false},
      {"TT-Substitute Printer on NT 4", true, 6, {}, NT40SetTTSubstituteVeld, 2830, nullptr, 0, Message(4352), nullptr,
       0, veldbits::kTtSubstitute, false},
      {"TT-Substitute Printer on Windows 95", false, 6, {}, Win95SetTTSubstituteVeld, 2830, nullptr, 1, "",
       FIELD(ttSubstitute), 1, veldbits::kTtSubstitute, true},
      {"TT-Substitute IBM on model 6", true, 6, {}, NT40SetTTSubstituteVeld, 2593, nullptr, 0, Message(4351), nullptr,
       0, veldbits::kTtSubstitute, false},
      {"Usuzumi on a fax model", true, 9, {}, NT40SetUsuzumiVeld, 1, nullptr, 0, Message(4351), nullptr, 0,
       veldbits::kUsuzumi, false},
      {"TonerSave on model 1 keeps its code", true, 1, {}, NT40SetTonerSaveVeld, 1, nullptr, 0, Message(4351),
       FIELD(tonerSave), 1, veldbits::kTonerSave, false},
      {"TonerSave no on model 6", true, 6, {}, NT40SetTonerSaveVeld, 0, nullptr, 1, "", FIELD(tonerSave), 2,
       veldbits::kTonerSave, true},
      {"GrayMode 72", true, 6, {}, NT40SetGrayModeVeld, 72, nullptr, 1, "", FIELD(grayMode), 72, veldbits::kGrayMode,
       true},
      {"CompMode Tiff on a fax model", true, 9, {}, NT40SetCompModeVeld, 3022, nullptr, 1, "", FIELD(compMode), 2,
       veldbits::kCompMode, true},
      {"CompMode Tiff on a print model", true, 6, {}, NT40SetCompModeVeld, 3022, nullptr, 0, "CompMode:Unknown Parameter",
       nullptr, 0, veldbits::kCompMode, false},
      {"ImageEnhancement on a fax model", true, 9, {}, NT40SetImageEnhancementVeld, 2900, nullptr, 1, "",
       FIELD(imageEnhancement), 0, veldbits::kImageEnhancement, false},
      {"ClipVELD on NT 4", true, 6, {}, NT40SetClipVELDVeld, 2901, nullptr, 1, "", FIELD(clipVeld), 2,
       veldbits::kClipVeld, true},
      {"ClipVELD on Windows 95", false, 6, {}, Win95SetClipVELDVeld, 2901, nullptr, 1, "", FIELD(clipVeld), 0,
       veldbits::kClipVeld, false},
      {"Yohaku_top 4311", true, 6, {}, NT40SetYohaku_topVeld, 4311, nullptr, 1, "Yohaku_top:Unknown Parameter", nullptr,
       0, veldbits::kYohakuTop, false},
      {"Yohaku_top 4310", true, 6, {}, NT40SetYohaku_topVeld, 4310, nullptr, 1, "", FIELD(yohakuTop), 4310,
       veldbits::kYohakuTop, true},
      {"HoseiV -12", true, 6, {}, NT40SetHoseiVVeld, 0, "-12", 1, "", FIELD(hoseiV), -12, veldbits::kHoseiV, true},
      {"HoseiH abc", false, 6, {}, Win95SetHoseiHVeld, 0, "abc", 1, "", FIELD(hoseiH), 0, veldbits::kHoseiH, true},
      {"FormSpool on a print model", true, 6, {}, NT40SetFormSpoolVeld, 2900, nullptr, 1, "", FIELD(formSpool), 0,
       veldbits::kFormSpool, false},
      {"FormSpool on a form-overlay driver", true, 50, {}, NT40SetFormSpoolVeld, 2900, nullptr, 1, "", FIELD(formSpool),
       1, veldbits::kFormSpool, true},
      {"FormName of 9 characters", true, 6, {}, NT40SetFormNameVeld, 0, "ABCDEFGHI", 0, Message(4313), nullptr, 0,
       veldbits::kFormName, false},
      {"FormPath on a fax model", true, 9, {}, NT40SetFormPathVeld, 0, "C:\\forms", 0, Message(4351), nullptr, 0,
       veldbits::kFormPath, false},
      {"DocumentMonitor on layout 4", true, 6, {}, NT40SetDocumentMonitorVeld, 1, nullptr, 0, "", nullptr, 0,
       veldbits::kDocumentMonitor, false, "5.30"},
      {"DocumentMonitor on layout 9", true, 6, {}, NT40SetDocumentMonitorVeld, 1, nullptr, 1, "",
       FIELD(documentMonitor), 1, veldbits::kDocumentMonitor, true},
      {"JobID of 48 characters", true, 6, {}, NT40SetJobIDVeld, 0, id48.c_str(), 1, "", nullptr, 0, veldbits::kJobId,
       true},
      {"JobID of 49 characters", true, 6, {}, NT40SetJobIDVeld, 0, id49.c_str(), 0, Message(4590), nullptr, 0,
       veldbits::kJobId, false},
      {"OwnerName on a driver without a job owner", true, 17, {}, NT40SetPrintUserNameVeld, 2561, nullptr, 0, "",
       FIELD(printUserName), 3, veldbits::kPrintUserName, false},
      {"LoginName", true, 17, {}, NT40SetPrintUserNameVeld, 2560, nullptr, 1, "", FIELD(printUserName), 2,
       veldbits::kPrintUserName, true},
      {"UserNamePos on layout 5", true, 17, {}, NT40SetUserNamePosVeld, 2571, nullptr, 0, "", nullptr, 0,
       veldbits::kUserNamePos, false, "5.61"},
      {"UserNameSize 241", true, 17, {}, NT40SetUserNameSizeVeld, 241, nullptr, 0, Message(4483), nullptr, 0,
       veldbits::kUserNameSize, false},
      {"UserNameSize 240 on Windows 95", false, 17, {}, Win95SetUserNameSizeVeld, 240, nullptr, 1, "",
       FIELD(userNameSize), 240, veldbits::kUserNameSize, true},
      {"MultiJobMode Last", false, 6, {}, Win95SetMultiJobModeVeld, 2602, nullptr, 1, "", FIELD(multiJobMode), 3,
       veldbits::kMultiJobMode, true},
  };
  for (const Case& c : cases) Check(c);
}

// One word sets two fields and both change bits. 1010 gives create 1 and overlay 2, 1065 the
// reverse, and 2902 gives 2 for both; the bits are set even then, so switching both off is itself
// a pending change.
TEST(VeldSetters, FormMakeSetsBothFormFields) {
  for (auto [value, create, overlay] : {std::tuple{1010, 1, 2}, {1065, 2, 1}, {2902, 2, 2}}) {
    Veld v(true);
    v.SetModel(6);
    ASSERT_EQ(NT40SetFormMakeVeld(&v.e, v.Dm(), value, nullptr), 1);
    EXPECT_EQ(v.S().formCreate, create);
    EXPECT_EQ(v.S().overleyPrint, overlay);
    EXPECT_TRUE(HasChange(v.S(), veldbits::kFormCreate));
    EXPECT_TRUE(HasChange(v.S(), veldbits::kOverleyPrint));
  }
}

// OwnerName, word 2561, depends on the driver being on the job-owner list and on the stored owner
// kind. The driver is the same in both runs, so the kind alone decides the result. The model 17
// row of the quality test covers a driver without a job owner.
TEST(VeldSetters, OwnerNameNeedsAListedDriverWithAnOwnerKind) {
  const std::string driver = catalogue::DriverName(catalogue::kLayoutVeldPrint, catalogue::kVeldJobOwnerDriverRows[0]);
  for (auto [storedKind, result] : {std::pair{1, 1}, {0, 0}}) {  // stored 1: interface kind 2; stored 0: kind 1
    Veld v(true, "6.30", driver);
    // Asked for once v exists, since the size is that of the current layout.
    std::vector<BYTE> record(static_cast<size_t>(NT40GetPdRecordSizeVeld()), 0);
    // The low byte of the 16-bit owner kind at offset 174; the high byte stays zero.
    record[174] = static_cast<BYTE>(storedKind);
    PRINTER_DEFAULTSA admin{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Fax"), &p, &admin));
    SetPrinterDataA(p, "PrinterData", REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
    ClosePrinter(p);
    // Rules out the driver as the reason for a refusal: with stored kind 0, the 0 expected next
    // has to come from the kind.
    EXPECT_EQ(IsVeldJobOwnerPrinter("Fax", 0), 1);
    EXPECT_EQ(NT40SetPrintUserNameVeld(&v.e, v.Dm(), 2561, nullptr), result) << storedKind;
    EXPECT_EQ(HasChange(v.S(), veldbits::kPrintUserName), result == 1);
  }
}
