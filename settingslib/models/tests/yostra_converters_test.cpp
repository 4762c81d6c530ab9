// CQvDdmYostra, installed under its first driver name: the setting converters it replaces or adds, and the
// margins it checks by paper name.
#include <string>
#include <vector>

#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/yostra_items.h"

namespace {

using namespace modeltest;

// Runs setting words through the converters of the open model object and checks the answer and the
// items left in the working set. Most tests pass RunSettings a table whose rows hold the setting
// string, the items given beforehand, the expected answer and the items expected afterwards; a
// refused row lists no items after it. The later tests open the printer themselves and check which
// items a converter reads and in what order. In those tests the starting items and the system are
// chosen before Open, because the object under test comes from that call.
constexpr Item kFinisher{807, 3};
// Present with the value 0, which is not the same as absent: "Staple:LeftDouble" is refused with
// this item but taken when 807 is kAbsent.
constexpr Item kNoFinisher{807, 0};
// The unit alone opens no mailbox bin. A MailBox word also needs the finisher and the item of its
// own bin, and the rows that drop one of these are refused.
constexpr Item kMailBoxUnit{772, 1};
// The value a LAND word writes to item 7, whatever orientation was there before; a PORT word
// writes the value of kPortrait.
constexpr Item kLandscape{7, 2};
constexpr Item kPortrait{7, 1};

// Adds nothing to YostraModel; gtest names the suite after the fixture class, which keeps these
// tests apart from others built on the same base.
class YostraConverters : public YostraModel {
 protected:
};

// Paper words by the paper-size group (804) and the 8K/16K sizes (806), with their companion sizes (327).
TEST_F(YostraConverters, PaperSizesByGroup) {
  // Most words answer by the group in 804: B4 is taken in 1 and 2 but not in 0, while A4 is taken
  // even in group 5. The narrow 8KAI needs 806 present and 0; the wide words are taken with 1, and
  // 8KAIW also when 806 is absent. A paper with a companion writes both items, so B4 gives 8=12
  // and 327=13, and A4 is refused when 327 is missing. OutPaper writes only 262 and refuses A1 and
  // UserSetting, which PaperSize takes. User6 gives 287 and User20 gives 301, each 281 above its
  // number.
  RunSettings({
      {"PaperSize:b4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B6", {{804, 3}}, 0},
      {"PaperSize:A1", {{327, 9}}, 1, {{8, 270}, {327, 9}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:COM10", {{804, 4}}, 1, {{8, 20}}},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}, {327, 258}}},
      {"PaperSize:8KAI", {{804, 2}, {806, kAbsent}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAI", {{804, 0}, {806, 0}}, 0},
      {"PaperSize:A4", {{804, 5}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:DL", {{804, 5}}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:UserSetting", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User6", {}, 1, {{262, 287}}},
      {"OutPaper:B4", {{804, 1}}, 1, {{262, 12}}},
      {"OutPaper:B4", {{804, 0}}, 0},
      {"OutPaper:8KAIW", {{804, 2}, {806, 1}}, 1, {{262, 282}}},
  }, kWorkingOnly);
}

// Without a working set (a validity check) the words that need an option are refused.
TEST_F(YostraConverters, ValidityCheckWithoutASet) {
  // The items must exist before Open, although the Convert calls below are given no set to read
  // them from.
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  // The converters are called directly here because a setting string sent through the printer
  // would bring a working set with it. The pointers belong to the open object and are asserted
  // before use, so a missing name ends the test instead of crashing it.
  CAttrConverter* paperSize = ConverterNamed(*h->object, "AC_PaperSize");
  CAttrConverter* staple = ConverterNamed(*h->object, "AC_Staple");
  CAttrConverter* outBin = ConverterNamed(*h->object, "AC_OutBin");
  ASSERT_NE(paperSize, nullptr);
  ASSERT_NE(staple, nullptr);
  ASSERT_NE(outBin, nullptr);
  // B4 depends on the paper-size group, and with no set there is no group to read, so the word is
  // refused.
  EXPECT_EQ(paperSize->Convert(1041, "B4", nullptr), 0);
  // A4 does not hang on the group, so it passes without a set.
  EXPECT_EQ(paperSize->Convert(1041, "A4", nullptr), 1);
  // Passes although stapling needs the finisher: a finisher that cannot be read counts as fitted
  // for staple words, just as an absent item 807 does.
  EXPECT_EQ(staple->Convert(1006, "UpperLeft", nullptr), 1);
  EXPECT_EQ(outBin->Convert(1001, "MainTray", nullptr), 1);
  // The output bin judges the same gap the other way: a finisher that cannot be read counts as not
  // fitted, so this word is refused where the staple word passed.
  EXPECT_EQ(outBin->Convert(1001, "Finisher", nullptr), 0);
}

// Which tray words are taken follows the tray module in 805 and the large tray in 810. Module 1
// brings Tray3 and Tray4, module 2 brings Tray3Large and Tray4Large instead, and Tray6 needs 810
// at 1.
TEST_F(YostraConverters, TraysByTheOptions) {
  // The tray items share most codes: Tray4Large is 262 and Tray6 is 11 in the cover and insert
  // items too. Auto does not carry over, being 7 for the paper source and the OHP sheet but
  // refused for the face cover and the separator, whose own extra word is Off with 0. "tray5" and
  // "MSI" both end at 4. The last row gives a word that needs no option, yet it is refused because
  // its target 4116 is absent.
  RunSettings({
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"PaperSource:tray5", {}, 1, {{265, 4}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 257}}},
      {"PaperSource:Tray3", {{805, 2}}, 0},
      {"PaperSource:Tray3Large", {{805, 2}}, 1, {{265, 261}}},
      {"PaperSource:Tray4Large", {{805, 1}}, 0},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray2", {}, 1, {{407, 3}}},
      {"ReverceCoverTray:Tray4Large", {{805, 2}}, 1, {{408, 262}}},
      {"InsertSheetTray:Tray6", {{810, 1}}, 1, {{409, 11}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray4", {{805, 0}}, 0},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Auto", {}, 0},
      {"SeparatorSheet:Tray3", {{805, 1}}, 1, {{4116, 2}}},
      {"SeparatorSheet:Tray1", {{4116, kAbsent}}, 0},
  }, kWorkingOnly);
}

// Output bins: the mailbox bins with the finisher, the unit and the bin; the main tray by the finisher's work.
TEST_F(YostraConverters, OutputBinsAndSelection) {
  // Only bins 3 and 10 are fitted here, so MailBox4 and MailBox1 are refused with this same list.
  // Bin n is asked at item 812+n: 815 for bin 3 and 822 for bin 10.
  const std::vector<Item> mailBoxes = {kFinisher, kMailBoxUnit, {815, 1}, {822, 1}};
  // A mailbox word writes 266 as n+1 and 444 as n+2, so MailBox3 gives 4 and 5 and MailBox10 gives
  // 11 and 12. MainTray gives 12, the finisher's bin, when the finisher is fitted and 320 staples,
  // 341 punches or 341 is absent. In the rows with no such work, or with no finisher, it gives 1,
  // even when 266 held 12 before. NotSpecified picks its bin in the same way and also clears 444.
  RunSettings({
      {"OutBin:MainTray", {kFinisher, {320, 1}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {kFinisher, {341, 2}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {kFinisher, {341, kAbsent}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {kFinisher, {266, 12}}, 1, {{266, 1}}},
      {"OutBin:MainTray", {kNoFinisher, {320, 1}, {266, 12}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {kFinisher}, 1, {{266, 12}, {444, 0}}},
      {"OutBin:Finisher", {kNoFinisher}, 0},
      {"OutBin:OutputTray", {kFinisher}, 1, {{266, 23}}},
      {"OutBin:MailBox3", mailBoxes, 1, {{266, 4}, {444, 5}}},
      {"OutBin:MailBox10", mailBoxes, 1, {{266, 11}, {444, 12}}},
      {"OutBin:MailBox4", mailBoxes, 0},
      {"OutBin:MailBox3", {kFinisher, {815, 1}}, 0},
      {"OutBin:MailBox3", {kNoFinisher, kMailBoxUnit, {815, 1}}, 0},
      {"OutputSelection:MailBox3", mailBoxes, 1, {{444, 5}, {266, 4}}},
      {"OutputSelection:MailBox1", mailBoxes, 0},
      {"OutputSelection:NotSpecified", {kFinisher, {320, 2}, {444, 3}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {kNoFinisher, {320, 2}, {444, 3}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {kFinisher}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:OutputTray", {kFinisher}, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:OutputTray", {kNoFinisher}, 0},
  }, kWorkingOnly);
}

// Staple and punch codes by the orientation and the pages per sheet; every word but "None" needs the finisher,
// an absent finisher item counting as fitted.
TEST_F(YostraConverters, StapleAndPunchPlacement) {
  // The position code turns with the page. UpperLeft is 259 in portrait and 515 in landscape, and
  // 2 or 8 pages per sheet (295) swap the two. A LAND or PORT word ignores the orientation it
  // finds and writes its own: UpperLeftLAND from portrait gives 515 with 7=2, the code that plain
  // UpperLeft has in landscape. Mixed-size words set 342 or 343 to 1 and the other words set it to
  // 0. None works without the finisher and leaves the orientation alone. BottomLeftLAND,
  // SaddleStich and BottomLAND are refused even with the finisher.
  RunSettings({
      {"Staple:UpperLeft", {kFinisher, kPortrait}, 1, {{320, 2}, {326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", {kFinisher, kLandscape}, 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:UpperLeft", {kFinisher, kLandscape, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeft", {kFinisher, kPortrait, {295, 8}}, 1, {{326, 515}}},
      {"Staple:BottomLeft", {kFinisher, kPortrait}, 1, {{320, 8}, {326, 515}}},
      {"Staple:UpperLeftLAND", {kFinisher, kPortrait}, 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:UpperLeftLAND", {kFinisher, kPortrait, {295, 32}}, 1, {{326, 259}, {7, 2}}},
      {"Staple:RightDoublePORT", {kFinisher, kLandscape}, 1, {{320, 5}, {326, 1028}, {7, 1}}},
      {"Staple:RightDoublePORT", {kFinisher, kLandscape, {295, 2}}, 1, {{326, 257}, {7, 1}}},
      {"Staple:MixSize2", {kFinisher}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:LeftDouble", {kNoFinisher}, 0},
      {"Staple:LeftDouble", {{807, kAbsent}}, 1, {{320, 1}, {326, 771}}},
      {"Staple:None", {kNoFinisher, {320, 2}, {326, 259}, {342, 1}, kLandscape}, 1,
       {{320, 0}, {326, 0}, {342, 0}, {7, 2}}},
      {"Staple:BottomLeftLAND", {kFinisher}, 0},
      {"Staple:SaddleStich", {kFinisher, {794, 1}}, 0},
      {"Punch:LeftLAND", {kFinisher, kPortrait}, 1, {{341, 1}, {344, 771}, {343, 0}, {7, 2}}},
      {"Punch:LeftLAND", {kFinisher, kPortrait, {295, 8}}, 1, {{344, 514}, {7, 2}}},
      {"Punch:LeftPORT", {kFinisher, kLandscape}, 1, {{344, 771}, {7, 1}}},
      {"Punch:Upper", {kFinisher, kLandscape}, 1, {{341, 2}, {344, 771}}},
      {"Punch:Bottom", {kFinisher, kPortrait}, 1, {{341, 4}, {344, 514}}},
      {"Punch:MixSize", {kFinisher}, 1, {{341, 5}, {344, 1542}, {343, 1}}},
      {"Punch:Left", {kNoFinisher}, 0},
      {"Punch:None", {kNoFinisher, {341, 1}, {344, 771}}, 1, {{341, 0}, {344, 0}, {343, 0}}},
      {"Punch:BottomLAND", {kFinisher}, 0},
  }, kWorkingOnly);
}

// Print mode, the document-property guarantee and the resolution set the resolution together.
TEST_F(YostraConverters, PrintModeAndResolution) {
  // Item 443 at 0 lets the mode choose the resolution; at 3 or absent, Normal leaves 20 and 21 as
  // they were. The choice is 300 only when 271 is 264 and 440 is 0, and 600 otherwise, including
  // when 271 is absent. So the guarantee at No lowers 600 to 300 in mode 264 but leaves 600 in
  // mode 257. A numeric Res word moves 443 off 0, and Res:Auto returns it to 0 and makes the same
  // choice. The last row sends two settings in one string, and both must agree on 300.
  RunSettings({
      {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 0}, {440, 0}}, 1, {{20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 3}, {20, 1200}, {21, 1200}}, 1, {{271, 264}, {20, 1200}, {21, 1200}}},
      {"PrintMode:HighMinute", {{443, 0}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 1}}, 1, {{271, 257}, {20, 300}}},
      {"PrintMode:Normal", {{443, kAbsent}, {440, 1}, {20, 300}}, 1, {{271, 264}, {20, 300}}},
      {"GuaranteePrintDocProp:Yes", {{271, 264}}, 1, {{440, 1}, {350, 200}, {20, 600}, {21, 600}}},
      {"GuaranteePrintDocProp:No", {{271, 264}, {20, 600}}, 1, {{440, 0}, {20, 300}, {21, 300}}},
      {"GuaranteePrintDocProp:No", {{271, 257}, {350, 300}, {20, 600}}, 1, {{440, 0}, {350, 300}, {20, 600}}},
      {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:200", {}, 1, {{20, 200}, {443, 2}}},
      {"Res:Auto", {{271, 264}, {440, 0}, {443, 3}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {443, 0}}},
      {"Res:Auto", {{271, 257}, {440, 0}}, 1, {{20, 600}}},
      {"Res:Auto", {{271, kAbsent}, {440, 0}}, 1, {{20, 600}}},
      {"PrintMode:Normal,Res:Auto", {{440, 0}, {443, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
  }, kWorkingOnly);
}

// Plain word tables, numbers and the barcode mode.
TEST_F(YostraConverters, WordsAndNumbers) {
  // BarcodeMode:Yes needs all four of its companion items and turns them off; No clears only 968
  // and brings none of them back. Numbers are read from their leading digits, so "12abc" gives 12
  // and "abc" is refused. The limits are tested at their edges: 9999 copies pass, while 0 and
  // 10000 do not. A custom size is written twice, for instance 889 to both 10 and 555. "Anything"
  // and "Unsetup" swap places between the two paper-type words: each is taken by one and refused
  // by the other. Print types other than No need 771 at 1.
  RunSettings({
      {"OffsetCatch:Set", {}, 1, {{331, 2}}},
      {"PaperType:Unsetup", {{388, 3}}, 1, {{388, 0}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:NormalReverce", {}, 1, {{388, 22}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:Label", {}, 1, {{4102, 9}}},
      {"PrintType:No", {{334, 2}}, 1, {{334, 0}}},
      {"PrintType:SamplePrint", {{771, 1}}, 1, {{334, 2}}},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:Yes", {{771, 0}}, 0},
      {"ColorMode:BlackAndWhite", {{270, 0}}, 1, {{270, 1}}},
      {"ColorMode:Color", {}, 0},
      {"ColorMode:Auto", {}, 0},
      {"Screen:Resolution", {}, 1, {{511, 1}}},
      {"SpecifyOffsetUnit:Units", {}, 1, {{4121, 2}}},
      {"SpecifyMailBoxBin:System", {}, 1, {{972, 1}}},
      {"BarcodeMode:Yes", {{330, 1}, {440, 1}, {484, 1}, {470, 1}}, 1,
       {{968, 1}, {330, 0}, {440, 0}, {484, 0}, {470, 0}}},
      {"BarcodeMode:No", {{968, 1}, {330, 1}, {440, 1}, {484, 1}, {470, 1}}, 1,
       {{968, 0}, {330, 1}, {440, 1}, {484, 1}, {470, 1}}},
      {"BarcodeMode:Yes", {{470, kAbsent}}, 0},
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:0", {}, 0},
      {"Copies:10000", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Copies:abc", {}, 0},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:1", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
      {"SpecifyUnits:10000", {}, 0},
      {"CustomPaperSizeS:889", {}, 1, {{10, 889}, {555, 889}}},
      {"CustomPaperSizeS:888", {}, 0},
      {"CustomPaperSizeS:2971", {}, 0},
      {"CustomPaperSizeL:4320", {}, 1, {{9, 4320}, {556, 4320}}},
      {"CustomPaperSizeL:983", {}, 0},
  }, kWorkingOnly);
}

// Margins within 0 to 500 each and leaving room across and along the paper.
TEST_F(YostraConverters, MarginsByPaperName) {
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  // Each row gives a paper name, four margins and the answer. A margin of 500 is in range by
  // itself, but the first and third at 500 fit A6 and not Hagaki, so the paper's own size decides
  // as well. The last three names are refused even with zero margins, which shows that the name is
  // at fault there and not a margin.
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},        {"a4", {500, 500, 500, 500}, 1}, {"A4", {0, 501, 0, 0}, 0},
      {"A4", {-1, 0, 0, 0}, 0},       {"A6", {500, 0, 500, 0}, 1},     {"Hagaki", {500, 0, 500, 0}, 0},
      {"Monarch", {0, 0, 0, 0}, 1},   {"UserSetting", {0, 0, 0, 0}, 0}, {"Letter", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},
  });
}

// A user paper's margins ask its form with the width and length at -1.
TEST(YostraForms, MarginsOfAUserPaperAskItsFormFromMinusOne) {
  // Built directly and not through an installed driver, so this test uses plain TEST and needs
  // neither the fixture's items nor Open.
  FormNoting<CQvDdmYostra> model(0, "Model", "D", kKindPrinter, 163, kYostraModelId, 0x02070005, 41);
  ExpectMarginFormReads(model, "A4", -1);
}

// The output bin and selection, the staple and punch positions, the print mode, the guarantee and the resolution
// look their targets up, then read each of their conditions once.
TEST_F(YostraConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The lists are in reading order, and the word is refused only after these reads. A target can
  // also be an item the converter writes as a side effect: 7 for staple and punch, 443 for the
  // resolution. Staple and punch show no conditions here, since theirs are asked only once the
  // word is known.
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutBin", 1001, {266, 444, 807, 320, 341}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 320, 341}},
      {"AC_Staple", 1006, {320, 326, 342, 7}},
      {"AC_Punch", 1042, {341, 344, 343, 7}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443, 440}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21, 271}},
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
  });
  Close();
}

// A staple or punch word asks what decides it, word by word, each item once: "None" nothing; every other word
// the finisher first (refused when it is 0); then a plain position the orientation and the pages per sheet,
// a LAND or PORT word the pages alone, a mixed-size word nothing more.
TEST_F(YostraConverters, StapleAndPunchWordsAskTheFinisherThenTheirRow) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Targets first, then what decides: landscape, one page per sheet, finisher fitted. The finisher
  // has to stay last, because the list without it is made by replacing the last element.
  const std::vector<Item> staple = {{320, 0}, {326, 0}, {342, 0}, {7, 2}, {295, 1}, {807, 3}};
  // The same layout with the punch targets, but two pages per sheet.
  const std::vector<Item> punch = {{341, 0}, {344, 0}, {343, 0}, {7, 2}, {295, 2}, {807, 3}};
  std::vector<Item> noFinisher = staple;
  // Overwrites the 807 entry; if another item were last in the list, the finisher would stay
  // fitted and the refused row below would fail.
  noFinisher.back() = {807, 0};
  // A word that is taken goes through its four targets twice more after its conditions. A refused
  // word never gets that far, so its row ends with 807.
  const std::vector<DWORD> stapleWrite = {320, 326, 342, 7, 320, 326, 342, 7};
  const std::vector<DWORD> punchWrite = {341, 344, 343, 7, 341, 344, 343, 7};
  // The first list is taken by value because it is extended and returned; the second is shared by
  // several rows and must stay unchanged.
  auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Item 7 can appear in two roles. For UpperLeft it is read as a target, then as a condition
  // after 807, then in both write passes, 15 reads in all. UpperLeftLAND brings its own
  // orientation and skips the condition read, which makes 14; MixSize2 also skips 295, which makes
  // 13; None skips 807 as well, which makes 12.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", staple, 1, then({320, 326, 342, 7}, stapleWrite)},
      {"AC_Staple", 1006, "UpperLeft", staple, 1, then({320, 326, 342, 7, 807, 7, 295}, stapleWrite)},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, then({320, 326, 342, 7, 807, 295}, stapleWrite)},
      {"AC_Staple", 1006, "MixSize2", staple, 1, then({320, 326, 342, 7, 807}, stapleWrite)},
      {"AC_Staple", 1006, "LeftDouble", noFinisher, 0, {320, 326, 342, 7, 807}},
      {"AC_Punch", 1042, "None", punch, 1, then({341, 344, 343, 7}, punchWrite)},
      {"AC_Punch", 1042, "Bottom", punch, 1, then({341, 344, 343, 7, 807, 7, 295}, punchWrite)},
      {"AC_Punch", 1042, "LeftLAND", punch, 1, then({341, 344, 343, 7, 807, 295}, punchWrite)},
      {"AC_Punch", 1042, "MixSize", punch, 1, then({341, 344, 343, 7, 807}, punchWrite)},
  });
  Close();
}

// The buffer check and the graphics disposal look their targets up before they test the system: on Windows 7
// and on the NT family they read their target, then refuse every word and leave it.
TEST_F(YostraConverters, SystemTestsFollowTheTargets) {
  // Platform 2 is the NT family, and version 6.1 is Windows 7.
  UseSystem(2, 6, 1);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A single read for each converter: the target is found, and no other item is asked before the
  // refusal.
  ExpectRefusedWordReads(*h->object, {
      {"AC_DevmodeBufferCheck", 1356, {506}},
      {"AC_GraphicDisporsal", 1133, {452}},
  });
  // Each row gives the starting items, the answer, the reads in order and the items afterwards.
  // The value after equals the value before, so a refusal must not write. The last row holds only
  // 451, so the target 452 is missing and no read is expected.
  RunConverterCallReads(*h->object, {}, {
      {"AC_DevmodeBufferCheck", 1356, "Yes", {.items = {{506, 0}}, .answer = 0, .order = {{506}}, .after = {{506, 0}}}},
      {"AC_GraphicDisporsal", 1133, "No", {.items = {{452, 0}}, .answer = 0, .order = {{452}}, .after = {{452, 0}}}},
      {"AC_GraphicDisporsal", 1133, "No", {.items = {{451, 0}}, .answer = 0, .order = {{}}}},
  });
  Close();
  // The system is changed between Close and the next Open, so the second half works on an object
  // opened under the new family.
  Use9xFamily();
  ASSERT_NE(Open(), nullptr);
  // The word refused above is taken here, and Yes stores 0: the item goes from 1 to 0.
  RunConverterCallReads(*h->object, {}, {
      {"AC_GraphicDisporsal", 1133, "Yes", {.items = {{452, 1}}, .answer = 1, .after = {{452, 0}}}},
  });
  Close();
}

}  // namespace
