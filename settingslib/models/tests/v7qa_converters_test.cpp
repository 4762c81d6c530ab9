// CQvDdmV7QA and CQvDdmV7QA_rc: registrations, member lists, setting converters and paper margins.
#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/v7qa_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/v7qa_items.h"
#include "settingslib/models/v7qa/v7qa.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks how the driver classes for one printer family are chosen and how they turn setting
// strings into item values. The fixture installs the first driver name at the least version that
// is served; tests of the variant call Install again with an rc name before anything is opened.
// Most tests feed tables to shared runners, where a row pairs a setting string and starting items
// with the expected answer, 1 for accepted and 0 for refused, and the items expected afterwards.
// Others open the object through Open and look at its lists, its margin check or the order in
// which its converters read items. Item numbers are the common key throughout, so a changed number
// has to be followed through several tables.
class V7QAConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::V7QADriverName(0), "2.3.2.4", V7QAItems); }
};

// Item 773 at 1 is the condition for the Finisher bin, the staple and punch positions and
// HighCapacityStacker. The tables run such words with and without this list, so that a refusal can
// be traced to the option and not to the word.
const std::vector<Item> kFinisher = {{773, 1}};

// Each name at the least version and above chooses its class with its model id; below it no class serves it.
class V7QARegistrations : public ModelTest {};
TEST_F(V7QARegistrations, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // The model id depends on the name's index, not on the class: index 0 expects 1011 from the
  // plain name and 1029 from the rc name, index 2 expects 1013 and 1031.
  const LONG ids[] = {1011, 1012, 1013};
  const LONG rcIds[] = {1029, 1030, 1031};
  for (int n = 0; n < 3; ++n) {
    cases.push_back({catalogue::V7QADriverName(n), "2.3.2.4", typeid(CQvDdmV7QA), 108, ids[n], kKindPrinter});
    cases.push_back({catalogue::V7QADriverName(n), "2.9.0.0", typeid(CQvDdmV7QA), 108, ids[n], kKindPrinter});
    cases.push_back({catalogue::V7QADriverName(n), "2.3.2.3"});
    cases.push_back({catalogue::V7QArcDriverName(n), "2.3.2.4", typeid(CQvDdmV7QA_rc), 108, rcIds[n], kKindPrinter});
    cases.push_back({catalogue::V7QArcDriverName(n), "2.3.2.3"});
  }
  RunRegistrationCases(cases, V7QAItems);
}

// The base's converters that no member names keep their order and come first, the class's follow in
// construction order; the variant's four members move to the ends of their lists.
TEST_F(V7QAConverters, MemberLists) {
  V7QAItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // A set drops repeated names, so equal sizes prove that no converter is listed twice. A base
  // converter that the class replaces must therefore lose its old place, not stay beside the new
  // one.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  ASSERT_EQ(converters.size(), 85u + 53u);
  // The last 53 of the 138 names belong to the class, so own[13] is converters[98]. Adding or
  // removing a converter shifts both the sizes and these positions.
  const std::vector<std::string> own(converters.end() - 53, converters.end());
  EXPECT_EQ(own.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(own[13], "AC_Staple");
  EXPECT_EQ(own[20], "AC_OutputSelection");
  EXPECT_EQ(own.back(), "AC_PaperMargin");
  // A bare base object supplies the reference order. Dropping from its list each name that is also
  // in own must leave exactly the 85 names at the front of the class's list, in the same order.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  std::vector<std::string> kept;
  for (const std::string& n : Names(base.converters))
    if (std::find(own.begin(), own.end(), n) == own.end()) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.end() - 53), kept);
  const auto rules = Names(h->object->rules);
  // Only the count and a few positions are pinned for the rules, whereas the two device lists
  // below are compared whole, so any change of their order or content fails there.
  ASSERT_EQ(rules.size(), 54u);
  EXPECT_EQ(rules[0], "CSR_HDD");
  EXPECT_EQ(rules[2], "CSR_P4TRAYtoTRAY2");
  EXPECT_EQ(rules[15], "CSR_NUPtoFORM");
  EXPECT_EQ(rules.back(), "CSR_COLLATEtoEXTDISCHARGE");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_Finisher", "DEVAC_MultiTray",
                                      "DEVAC_BigTray"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_Tray4ToMultiTray", "DEVCSR_POFFSETtoPSTAPLE", "DEVCSR_OStoJobOwner"}));

  // The variant is installed and opened in the same test so that its lists can be measured against
  // the first ones, which are still held in locals.
  Install(catalogue::V7QArcDriverName(0), "2.3.2.4", V7QAItems);
  V7QAItems();
  ASSERT_NE(Open(), nullptr);
  const auto rcConverters = Names(h->object->converters);
  ASSERT_EQ(rcConverters.size(), converters.size());
  // Moving a member to the end leaves the count unchanged. The rules show the effect:
  // CSR_P4TRAYtoTRAY2 stood at index 2 in the plain class, here CSR_PHCFtoTRAY6 holds that index
  // and the moved rule is next to last.
  EXPECT_EQ(std::vector<std::string>(rcConverters.end() - 2, rcConverters.end()),
            (std::vector<std::string>{"AC_PaperSource", "AC_CoverBin"}));
  const auto rcRules = Names(h->object->rules);
  ASSERT_EQ(rcRules.size(), 54u);
  EXPECT_EQ(rcRules[2], "CSR_PHCFtoTRAY6");
  EXPECT_EQ(std::vector<std::string>(rcRules.end() - 2, rcRules.end()),
            (std::vector<std::string>{"CSR_P4TRAYtoTRAY2", "CSR_PMULTITRAYtoTRAY2"}));
}

TEST_F(V7QAConverters, DefaultsColourAndPapers) {
  // SetDefault takes an empty value only and starts from items that all differ from their
  // defaults, so an item left unwritten shows up; with one target, 343, absent it is refused.
  // Paper words also write 327, and PaperSize:A4 is refused when that item is absent. User papers
  // run in sequence, User6 to 287 and User10 to 291, and User11 is past the end. A1 is a valid
  // PaperSize but not a valid OutPaper.
  RunSettings({
      {"SetDefault:", {{8, 12}, {262, 8}, {265, 1}, {320, 2}, {326, 259}, {341, 1}, {343, 3}, {344, 771}, {267, 4},
                       {325, 9}, {321, 1}, {332, 2}, {336, 1}, {339, 1}, {266, 12}, {334, 2}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {320, 0}, {326, 0}, {341, 0}, {343, 0}, {344, 0}, {267, 0}, {325, 0},
        {321, 0}, {332, 0}, {336, 0}, {339, 0}, {266, 1}, {334, 0}}},
      {"SetDefault:0", {}, 0},
      {"SetDefault:", {{343, kAbsent}}, 0},
      {"ColorMode:BlackAndWhite", {{270, 0}}, 1, {{270, 1}}},
      {"ColorMode:Color", {}, 0},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:a3", {}, 1, {{8, 8}, {327, 9}}},
      {"PaperSize:A4", {{8, 8}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:8.5X11", {}, 1, {{8, 1}, {327, 3}}},
      {"PaperSize:User6", {}, 1, {{8, 287}, {327, 8}}},
      {"PaperSize:User10", {}, 1, {{8, 291}}},
      {"PaperSize:User11", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:B5", {}, 1, {{262, 13}, {327, 8}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User1", {}, 1, {{262, 262}}},
  }, kWorkingOnly);
}

// Words whose meaning hangs on an option appear with the option's item both unset and set. Item
// 787 swaps the Tray2 words: without it Tray2 writes 3, with it Tray2 is refused and Tray2-2
// writes 266. Item 769 admits Tray6 for the paper source and the cover bin alike.
TEST_F(V7QAConverters, TraysBinsAndOptions) {
  // Some words write several items at once: ColorToBlack sets 476 and 479 together, while the text
  // and graph forms set one and clear the other, and Res writes both 20 and 21 along with 443.
  // OutputSelection:NotSpecified derives the bin: 266 becomes 12 when the finisher is present and
  // 320 or 341 is not 0, otherwise 1. With the finisher alone it is 1.
  RunSettings({
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{787, 1}}, 0},
      {"PaperSource:Tray2-2", {{787, 1}}, 1, {{265, 266}}},
      {"PaperSource:Tray2-1", {}, 0},
      {"PaperSource:Tray6", {}, 0},
      {"PaperSource:Tray6", {{769, 1}}, 1, {{265, 11}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"CoverBin:Tray2-3", {{787, 1}}, 1, {{333, 267}}},
      {"CoverBin:Tray2", {}, 1, {{333, 3}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:MSI", {}, 0},
      {"CoverBin:Tray6", {{769, 1}}, 1, {{333, 11}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:Finisher", kFinisher, 1, {{266, 12}}},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OffsetCatch:Set", {}, 1, {{331, 2}}},
      {"OffsetCatch:None", {}, 0},
      {"PrintType:No", {{334, 1}}, 1, {{334, 0}}},
      {"PrintType:SamplePrint", {}, 0},
      {"PrintType:SintenBox", {{771, 1}}, 1, {{334, 3}}},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
      {"ColorToBlack:Yes", {}, 1, {{476, 1}, {479, 1}}},
      {"ColorToBlack:No", {{476, 1}, {479, 1}}, 1, {{476, 0}, {479, 0}}},
      {"TextColorToBlack:Yes", {}, 1, {{476, 1}, {479, 0}}},
      {"GraphColorToBlack:Yes", {}, 1, {{476, 0}, {479, 1}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:Auto", {{20, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
      {"OutputSelection:NotSpecified", {{444, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{320, 2}}), 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{341, 1}}), 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", kFinisher, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", kFinisher, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
  }, kWorkingOnly);
}

// Positions by the pages per sheet (F: 2, 8 or 32) and the orientation (L: landscape): a position's own word
// takes row 2F + L, a staple's LAND word row 2F + 1, its PORT word and both punch forms row 2F.
TEST_F(V7QAConverters, StaplesAndPunches) {
  // For UpperLeft, 2 pages in portrait give F = 1, L = 0, row 2 and 515; 8 pages in landscape give
  // row 3 and 259. UpperLeftLAND with 1 page takes row 1, so 515, even though item 7 starts at 1,
  // and then sets item 7 to 2. Punch:LeftLAND with 1 page takes row 0, so 771, while plain Left in
  // landscape takes row 1, so 514. None clears the position items without needing the finisher and
  // leaves the orientation alone, but is still refused if a target such as 342 is absent.
  RunSettings({
      {"Staple:UpperLeft", With(kFinisher, {{295, 2}, {7, 1}}), 1, {{320, 2}, {326, 515}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", With(kFinisher, {{295, 4}, {7, 1}}), 1, {{320, 2}, {326, 259}}},
      {"Staple:UpperLeft", With(kFinisher, {{295, 1}, {7, 2}}), 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeft", With(kFinisher, {{295, 8}, {7, 2}}), 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeftLAND", With(kFinisher, {{295, 1}, {7, 1}}), 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:UpperLeftLAND", With(kFinisher, {{295, 32}, {7, 1}}), 1, {{326, 259}, {7, 2}}},
      {"Staple:RightDoublePORT", With(kFinisher, {{295, 1}, {7, 2}}), 1, {{320, 5}, {326, 1028}, {7, 1}}},
      {"Staple:RightDoublePORT", With(kFinisher, {{295, 2}, {7, 2}}), 1, {{326, 257}, {7, 1}}},
      {"Staple:BottomDouble", With(kFinisher, {{295, 1}, {7, 1}}), 1, {{320, 7}, {326, 514}}},
      {"Staple:MixSize2", With(kFinisher, {{342, 0}}), 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:BottomLeftLAND", kFinisher, 0},
      {"Staple:UpperLeft", {}, 0},
      {"Staple:None", {{320, 2}, {326, 259}, {342, 1}, {7, 2}}, 1, {{320, 0}, {326, 0}, {342, 0}, {7, 2}}},
      {"Staple:None", {{342, kAbsent}}, 0},
      {"Punch:LeftLAND", With(kFinisher, {{295, 1}, {7, 1}}), 1, {{341, 1}, {344, 771}, {7, 2}}},
      {"Punch:LeftLAND", With(kFinisher, {{295, 2}, {7, 1}}), 1, {{344, 514}, {7, 2}}},
      {"Punch:Left", With(kFinisher, {{295, 1}, {7, 2}}), 1, {{341, 1}, {344, 514}, {7, 2}}},
      {"Punch:UpperPORT", With(kFinisher, {{295, 8}, {7, 2}}), 1, {{341, 2}, {344, 771}, {7, 1}}},
      {"Punch:Bottom", With(kFinisher, {{295, 1}, {7, 1}}), 1, {{341, 4}, {344, 514}}},
      {"Punch:BottomLAND", kFinisher, 0},
      {"Punch:Left", {}, 0},
      {"Punch:None", {{341, 3}, {344, 1028}}, 1, {{341, 0}, {344, 0}}},
  }, kWorkingOnly);
}

// Texts and numbers are written as given; the withdrawn keywords stop the string.
TEST_F(V7QAConverters, TextsNumbersAndWithdrawnKeywords) {
  // The document name is limited to 12 bytes of UTF-8, not 12 characters: four characters of three
  // bytes each just fit, and one more letter is refused. The mailbox number accepts 500 but
  // neither 0 nor 501, and letters after the digits do not disqualify it. The password may be
  // empty or up to four digits, with leading zeros kept.
  RunSettings({
      {"ConfidentialDocumentName:ABCDEFGHIJKL", {}, 1, {}, {}, {{347, "ABCDEFGHIJKL"}}},
      {"ConfidentialDocumentName:ABCDEFGHIJKLM", {}, 0},
      {"ConfidentialDocumentName:\xe6\x96\x87\xe6\x9b\xb8\xe5\x90\x8d\xe7\xa7\xb0", {}, 1, {}, {},
       {{347, "\xe6\x96\x87\xe6\x9b\xb8\xe5\x90\x8d\xe7\xa7\xb0"}}},
      {"ConfidentialDocumentName:\xe6\x96\x87\xe6\x9b\xb8\xe5\x90\x8d\xe7\xa7\xb0X", {}, 0},
      {"SintenBoxNumber:500", {}, 1, {}, {}, {{435, "500"}}},
      {"SintenBoxNumber:501", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"SintenBoxNumber:7ab", {}, 1, {}, {}, {{435, "7ab"}}},
      {"SintenBoxPassword:0123", {}, 1, {}, {}, {{436, "0123"}}},
      {"SintenBoxPassword:", {}, 1, {}, {}, {{436, ""}}},
      {"SintenBoxPassword:01234", {}, 0},
      {"SintenBoxPassword:01a3", {}, 0},
  });
  std::vector<SettingCase> withdrawn;
  // Each keyword gets a string of its own behind Copies:2, so a keyword that became accepted again
  // would fail its own case and not hide behind another refusal.
  for (const char* keyword :
       {"BannerPage:On", "AdjustPrintPosition:Yes", "HorizontalShift:1", "VerticalShift:1", "ChangePaperProcessing:Yes",
        "ColorToBlack2:Yes", "DelayedPrintHour:1", "DelayedPrintMinute:1", "DevmodeBufferCheck:Yes", "NumColors:16",
        "OHPInsertSeet:Yes", "OHPInsertSheet:Yes", "OHPInsertSeetType:Blank", "OHPInsertSheetType:Blank",
        "AdjustColorLow:0", "AdjustColorMid:0", "AdjustColorHigh:0", "AdjustObjectChroma:0", "AdjustQuality:Auto",
        "TextGrayGuarantee:Yes", "GraphGrayGuarantee:Yes", "ICCProfileMonitorFile:a", "ICCProfileImage:a",
        "ICCProfileImageFile:a", "IntentType:Auto", "ProfileType:Auto", "ProfileWhitePoint:Auto",
        "ProfileGamma:Auto", "GrayH:Yes", "Trapping:Yes", "VagueAuto:Yes", "AdjustColorBalance:Yes"})
    withdrawn.push_back({std::string("Copies:2,") + keyword, {}, 0});
  RunSettings(withdrawn, kWorkingOnly);
}

// Without a set only the words that need no option are known.
TEST_F(V7QAConverters, ValidityCheckWithoutASet) {
  V7QAItems();
  ASSERT_NE(Open(), nullptr);
  // The rows give the converter, its setting number, the word and the answer. With no items to
  // ask, a word that depends on an option counts as unknown, so Tray2 passes and Tray2-1 does not.
  // The password needs only its text and passes.
  RunConverterChecks(*h->object, {
      {"AC_PaperSource", 1000, "Tray2", 1},      {"AC_PaperSource", 1000, "Auto", 1},
      {"AC_PaperSource", 1000, "Tray2-1", 0},    {"AC_PaperSource", 1000, "Tray6", 0},
      {"AC_Staple", 1006, "None", 1},            {"AC_Staple", 1006, "UpperLeft", 0},
      {"AC_Punch", 1042, "None", 1},             {"AC_Punch", 1042, "Left", 0},
      {"AC_PrintType", 1131, "No", 1},           {"AC_PrintType", 1131, "Yes", 0},
      {"AC_OutBin", 1001, "MainTray", 1},        {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_OutputSelection", 1168, "NotSpecified", 1}, {"AC_OutputSelection", 1168, "HighCapacityStacker", 0},
      {"AC_BannerPage", 1178, "On", 0},          {"AC_SintenBoxPassword", 1159, "12", 1},
  });
  // A mailbox number with a leading blank and trailing letters is stored whole.
  CAttrSet set(true);
  // The item has to be in the set before the call, since the converter writes to an existing
  // target. The set takes ownership of the value, and the empty text makes the later comparison
  // show what was written.
  set.Add(435, std::make_unique<CAttrStringValue>(""));
  CAttrConverter* box = ConverterNamed(*h->object, "AC_SintenBoxNumber");
  ASSERT_NE(box, nullptr);
  // The leading blank and the letters do not spoil the number 7, which lies within the accepted
  // range, and the text is stored as it came, not as a cleaned number.
  ASSERT_EQ(box->Convert(1158, " 7ab", &set), 1);
  EXPECT_STREQ(GetAttrString(&set, 435), " 7ab");
}

// The variant's trays: no multi-tray words, "Tray2" whatever the module, "Tray6" with the large-capacity tray.
TEST_F(V7QAConverters, VariantTrays) {
  // This replaces the plain driver from SetUp, and has to come before the settings run. The same
  // row, Tray2 with 787 at 1, is refused by the plain class and writes 3 here.
  Install(catalogue::V7QArcDriverName(1), "2.3.2.4", V7QAItems);
  RunSettings({
      {"PaperSource:Tray2-1", {{787, 1}}, 0},
      {"PaperSource:Tray2", {{787, 1}}, 1, {{265, 3}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {}, 0},
      {"PaperSource:Tray6", {{769, 1}}, 1, {{265, 11}}},
      {"CoverBin:Tray6", {}, 0},
      {"CoverBin:Tray6", {{769, 1}}, 1, {{333, 11}}},
      {"CoverBin:Tray2", {{787, 1}}, 1, {{333, 3}}},
      {"CoverBin:Auto", {}, 0},
  }, kWorkingOnly);
}

// Margins against the papers and the first ten user papers; another name, a user paper past the tenth or
// one not defined gives 0.
TEST_F(V7QAConverters, PaperMargins) {
  HANDLE p = nullptr;
  // Adding a form needs administrative access to the printer, which a handle opened with default
  // rights may not carry.
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  // Both forms are defined so that the refusal of User11 can only come from the limit of ten.
  // User9 covers the other reason: it is within the limit but has no form.
  for (int n : {10, 11}) {
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // Form sizes are in thousandths of a millimetre, so this is 150 by 200 mm with the whole sheet
    // printable. The structure only points at the name, which must stay alive until AddFormW
    // returns.
    FORM_INFO_1W form{0, name.data(), {150000, 200000}, {0, 0, 150000, 200000}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  }
  ClosePrinter(p);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A single margin may be 0 to 500. The first and third together must also stay below the paper's
  // size: on Hagaki, 100 mm wide, 499 + 500 = 999 passes and 500 + 500 = 1000 does not, which puts
  // the margins in tenths of a millimetre. The 150 mm wide User10 accepts 500 + 500.
  RunMarginCases({
      {"A4", {0, 500, 500, 500}, 1},
      {"a4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {499, 0, 500, 0}, 1},
      {"11X17", {0, 0, 0, 0}, 1},
      {"Letter", {0, 0, 0, 0}, 0},
      {"", {0, 0, 0, 0}, 0},
      {"User10", {0, 500, 0, 500}, 1},
      {"User10", {500, 0, 500, 0}, 1},
      {"User10", {500, 0, 500, 500}, 1},
      {"User11", {0, 0, 0, 0}, 0},
      {"User9", {0, 0, 0, 0}, 0},
  });
}

// The staple and punch choices look their targets up, then read each of their conditions once: the pages per
// sheet before the orientation. The output selection asks the finisher only for its words, the staple and the
// punch only for "NotSpecified"; the mailbox password looks its target up before it tests the value.
TEST_F(V7QAConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The lists are the expected item reads in order. Item 7 appears twice for the staple and the
  // punch because it is a target, which LAND and PORT words write, and also a condition read after
  // 295.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Staple", 1006, {320, 326, 342, 7, 295, 7}},
      {"AC_Punch", 1042, {341, 344, 7, 295, 7}},
      {"AC_OutputSelection", 1168, {444, 266}},
      {"AC_SintenBoxPassword", 1159, {436}},
  });
  // The targets 444 and 266 must be present for the writes, and 320 and 341 are 0 so that the
  // choice has to consult both. HighCapacityStacker stops after 773, as its trace shows.
  const std::vector<Item> finisher = {{444, 0}, {266, 0}, {773, 1}, {320, 0}, {341, 0}};
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", finisher, 1, {444, 266, 773, 320, 341, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", finisher, 1, {444, 266, 773, 444, 266, 444, 266}},
      {"AC_SintenBoxPassword", 1159, "12345", {{436, 0}}, 0, {436}},
  });
  Close();
}

// The mailbox password looks its target up once, before it reads the text, and writes an accepted text through
// it; a refused text reads the target only for the lookup.
TEST_F(V7QAConverters, MailboxPasswordLooksItsTargetUpOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> box = {436};
  // Only the text, the answer and the reads vary between cases. Item 436 holds the text "9", which
  // differs from every password tried, including the empty one.
  const auto passwordCase = [](const char* word, int answer, std::vector<DWORD> reads) {
    return ConverterCallCase{"AC_SintenBoxPassword", 1159, word, {{}, answer, {}, reads, {}, 0, {}, {{436, "9"}}}};
  };
  // The empty text follows the same path as "0123", because it is an accepted value and is
  // written. For the two refused texts a second 436 in the list would mean that the target was
  // touched after the refusal.
  RunConverterCallReads(*h->object, {}, {
      passwordCase("0123", 1, Written(box, box)),
      passwordCase("", 1, Written(box, box)),
      passwordCase("01234", 0, box),
      passwordCase("01a3", 0, box),
  });
  Close();
}

}  // namespace
