// CQvDdmUlmarte: its four registrations, members, and the setting converters: paper words by paper-size group,
// trays behind the big tray, paper types, barcode, print mode, black tone levels and the refused keywords.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/ulmarte_items.h"

namespace {

using namespace modeltest;

// Checks one printer class through shared runners: what a driver name and version create, which
// members the object holds and in what order, and what its converters do with "Keyword:Word"
// settings. A setting case gives the text, the numbered items to start from, the expected answer
// (1 taken, 0 refused) and items expected afterwards. The last two tests compare the item ids a
// converter reads, in order, which the stored results alone would not show.
class Ulmarte : public UlmarteTest {};

TEST_F(Ulmarte, RegistrationsByNameAndVersion) {
  const std::type_index ulmarte = typeid(CQvDdmUlmarte);
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kUlmarteModels; ++n) {
    const std::string name = catalogue::UlmarteDriverName(n);
    cases.push_back({name, "6.9.0.5"});
    cases.push_back({name, "6.9.0.6", ulmarte, 1027, catalogue::kUlmarteModelIds[n], kKindPrinter});
    cases.push_back({name, "8.1.0.0", ulmarte, 1027, catalogue::kUlmarteModelIds[n], kKindPrinter});
  }
  RunRegistrationCases(cases, UlmarteItems);
}

// The class's members stand after the Ketrov members they leave, in their own order.
TEST_F(Ulmarte, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(UlmarteObject(), nullptr);
  EXPECT_EQ(Working(19), -1);
  const auto converters = Names(h->object->converters);
  // ASSERT and not EXPECT, because the lines below step back 37 from the end and index at 149 +
  // 19; on a shorter list they would read outside the vector.
  ASSERT_EQ(converters.size(), 149u + 37u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 37, converters.end() - 33),
            (std::vector<std::string>{"AC_PaperSize", "AC_PaperSize2", "AC_OutPaperSize", "AC_PaperSource"}));
  EXPECT_EQ(converters[149 + 19], "AC_AdjustColorLow");
  EXPECT_EQ(converters.back(), "AC_DualColorMode");
  // A converter that the class replaces must not also stay among the inherited ones. A count of 2
  // would mean that the old one still stands in front of the new one.
  for (const char* name : {"AC_PaperSize", "AC_PaperSize2", "AC_AdjustColorMid", "AC_Staple", "AC_GrayH"})
    EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 92u + 41u);
  EXPECT_EQ(rules[92], "CSR_OUTPUTSELECTtoPAPERTYPE");
  EXPECT_EQ(rules[92 + 25], "CSR_INPUTBINtoOHPINSERTSHEETBIN");
  EXPECT_EQ(rules.back(), "CSR_INSERTSHEETTRAYtoPUNCHPOSITION");
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoSTAPLEPOSITION"), 1);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_EXIT2TRAY", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_BookletTray", "DEVAC_FoldedPaperTray", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_Finisher", "DEVAC_SIDETRAY", "DEVAC_PaperSizeGroup",
                                      "DEVAC_LongPaperSupport", "DEVAC_OptionHCFSelect", "DEVAC_RestrictColorMode",
                                      "DEVAC_FinisherA"}));
  EXPECT_EQ(h->object->deviceRules.size(), 5u);
}

// The words of every group, then those of the group that the paper-size group (804) selects, for the paper
// size and the output size alike.
TEST_F(Ulmarte, PaperWordsByGroup) {
  struct Word {
    const char* word;
    LONG size;
    std::vector<LONG> groups;  // 804 values that offer it; 5 stands for an absent group
  };
  // Groups 0, 3 and 4 know the same words here, and 16KAI and 8KAI belong to group 2 alone. A3 and
  // C5 are the two rows that list 5, so without a group the other twelve must be refused.
  const Word words[] = {
      {"A3", 8, {0, 1, 2, 3, 4, 5}},  {"C5", 28, {0, 1, 2, 3, 4, 5}}, {"B4", 12, {1, 2}},
      {"B6", 88, {1, 2}},             {"Hagaki", 43, {1}},            {"OhhukuHagakiYoko", 82, {1}},
      {"JENVCHOU3YOU", 269, {1}},     {"4X6", 278, {0, 2, 3, 4}},     {"COM10", 20, {0, 2, 3, 4}},
      {"Monarch", 37, {0, 2, 3, 4}},  {"5.5X8.5", 6, {0, 3, 4}},      {"8.46X12.4", 280, {0, 3, 4}},
      {"16KAI", 258, {2}},            {"8KAI", 257, {2}},
  };
  std::vector<SettingCase> cases;
  for (const char* keyword : {"PaperSize", "OutPaper"})
    for (const Word& w : words)
      for (LONG group = 0; group <= 5; ++group) {
        const bool offered = std::find(w.groups.begin(), w.groups.end(), group) != w.groups.end();
        const DWORD target = std::string(keyword) == "PaperSize" ? 8 : 262;
        // Item 806 is held at 0 so that the plain 16KAI and 8KAI are the ones on offer.
        // PaperSize:B4 with group 2 expects 1 and item 8 at 12; with group 3 it expects 0 and
        // lists no items.
        cases.push_back({std::string(keyword) + ":" + w.word, {{804, group == 5 ? kAbsent : group}, {806, 0}},
                         offered, offered ? std::vector<Item>{{target, w.size}} : std::vector<Item>{}});
      }
  // The wide 8K/16K pair while the 8K/16K kind does not hold 0, also without it.
  for (LONG kind : std::vector<LONG>{0, 1, kAbsent})
    for (const char* keyword : {"PaperSize", "OutPaper"}) {
      const DWORD target = std::string(keyword) == "PaperSize" ? 8 : 262;
      // The two words exclude each other. With 806 at 0, 16KAI stores 258 and 16KAIW is refused;
      // with 806 at 1 or absent, 16KAIW stores 283 and 16KAI is refused.
      const bool wide = kind != 0;
      cases.push_back({std::string(keyword) + ":16KAIW", {{804, 2}, {806, kind}}, wide,
                       wide ? std::vector<Item>{{target, 283}} : std::vector<Item>{}});
      cases.push_back({std::string(keyword) + ":16KAI", {{804, 2}, {806, kind}}, !wide,
                       wide ? std::vector<Item>{} : std::vector<Item>{{target, 258}}});
    }
  RunSettings(cases, kWorkingOnly);
}

// Paper size with its paired size and the page rotation, stored as written.
TEST_F(Ulmarte, PaperSizes) {
  // Rows that start item 327 at 0 expect the paired size there, 8 for A4 and 12 for B5; the A5 and
  // User7 rows start it at 3 and still expect 3. Item 437 keeps its 5 unless 498 is 1. The word a4
  // shows that letter case does not matter.
  RunSettings({
      {"PaperSize:a4", {{327, 0}, {437, 5}}, 1, {{8, 9}, {327, 8}, {437, 5}}},
      {"PaperSize:A5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:B5", {{327, 0}}, 1, {{8, 13}, {327, 12}}},
      {"PaperSize:11X17", {{327, 0}}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}, {327, 0}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:User7", {{327, 3}, {437, 5}}, 1, {{8, 288}, {327, 3}, {437, 5}}},
      {"PaperSize:A4", {{498, 1}, {437, 5}}, 1, {{8, 9}, {437, 0}}},
      {"PaperSize:10X11", {{262, 9}, {8194, 1}}, 1, {{8, 45}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:a6", {{265, 4}}, 1, {{262, 70}}},
  });
  // SameAsPaperSize is a word of the output size alone, and 10X11 of the paper size alone. The A4
  // row takes item 437 away: a converter that lacks one of its targets refuses even a word it
  // knows. JENVCHOU3 shows that the start of a word is not enough.
  RunSettings({
      // The rotation cleared with mixed-size printing on stays cleared when the word is refused.
      {"PaperSize:Letter", {{498, 1}, {437, 5}}, 0, {{437, 0}}},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 0},
      {"PaperSize:Long", {{804, 1}, {9502, 1}}, 0},
      {"PaperSize:A4", {{437, kAbsent}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
  }, kWorkingOnly);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Without a set only the words of every group are known.
  for (auto [word, known] : {std::pair<const char*, int>{"A1", 1}, {"User20", 1}, {"B4", 0}, {"COM10", 0}})
    EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_PaperSize", 1041, word), known) << word;
}

TEST_F(Ulmarte, TraysAndPaperTypes) {
  // Some rows start the target at another value, such as 4116 at 3 before Off writes 0, so the
  // expected value must come from the converter. Tray5 and MSI are two words for the same 4.
  RunSettings({
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 0}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 257}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray6", {{810, 1}}, 1, {{389, 11}}},
      {"FaceCoverTray:Tray3", {}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray4", {}, 1, {{4116, 257}}},
      {"PaperType:Unsetup", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperTypeForAPS:Thin", {{810, 1}}, 1, {{4102, 12}}},
      {"PaperTypeForAPS:anything", {{4102, 1}}, 1, {{4102, 48}}},
  });
  // Item 810 at 0 and item 810 absent both refuse Tray6, so a missing answer counts as no. With
  // 810 at 1, Thin is open to PaperTypeForAPS but still refused for PaperType.
  RunSettings({
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray6", {{810, kAbsent}}, 0},
      {"OHPInsertSheetBin:Tray6", {{810, 0}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray6", {{810, 0}}, 0},
      {"SeparatorSheet:Auto", {}, 0},
      {"SeparatorSheet:Tray6", {{810, 0}}, 0},
      {"PaperType:Thin", {{810, 1}}, 0},
      {"PaperType:Punched", {}, 0},
      {"PaperType:HighQuality", {}, 0},
      {"PaperTypeForAPS:Thin", {{810, 0}}, 0},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:Envelope", {{810, 1}}, 0},
  }, kWorkingOnly);
}

// A tone level is stored as one bit, at level + 3, moved up by 0 for Low, 8 for Mid and 16 for
// High. Black[-1] for Mid is bit -1 + 3 + 8 = 10, or 0x400; Black[3] for High is bit 3 + 3 + 16 =
// 22, or 0x400000. A blank before the digit and text after the closing bracket are accepted.
TEST_F(Ulmarte, BarcodePrintModeAndToneLevels) {
  // 600 * 65537 is 600 * 65536 + 600, the same 600 in the high and low 16 bits of item 14. Yes
  // also sets six items to 0 but leaves 493 at 1, while No leaves 443 and 440 as they were.
  // HighMinute raises 20 and 21 to 600 when 443 is 0, and leaves 20 at 300 when 443 is 1.
  RunSettings({
      {"BarcodeMode:Yes", {{443, 3}, {330, 1}, {291, 1}, {470, 1}, {493, 1}}, 1,
       {{968, 1}, {14, 600 * 65537}, {20, 600}, {21, 600}, {443, 0}, {330, 0}, {440, 0}, {291, 0}, {484, 0},
        {470, 0}, {493, 1}}},
      {"BarcodeMode:No", {{968, 1}, {443, 3}, {440, 1}}, 1, {{968, 0}, {443, 3}, {440, 1}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"PrintMode:HighMinute", {{443, 0}, {20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 1}, {20, 300}}, 1, {{271, 257}, {350, 300}, {20, 300}}},
      {"PrintMode:Normal", {{443, 3}, {271, 257}}, 1, {{271, 264}, {350, 200}}},
      {"AdjustColorMid:Black[-1]", {{391, 2}}, 1, {{402, 0x400}, {391, 0}, {483, 1}}},
      {"AdjustColorMid:black[ 0]", {}, 1, {{402, 0x800}}},
      {"AdjustColorLow:Black[-3]", {}, 1, {{401, 0x1}}},
      {"AdjustColorLow:Black[2]and more", {}, 1, {{401, 0x20}}},
      {"AdjustColorHigh:Black[3]", {}, 1, {{403, 0x400000}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
  });
  // Level 4 lies just past the 3 that is taken above. The row without item 483 has a good level
  // and is refused for the missing item.
  RunSettings({
      {"ColorMode:Auto", {}, 0},
      {"ColorMode:DualColor", {{9490, 1}}, 0},
      {"PrintMode:HighQuality", {}, 0},
      {"AdjustColorMid:Black[4]", {}, 0},
      {"AdjustColorMid:Black2", {}, 0},
      {"AdjustColorMid:Cyan[1]", {}, 0},
      {"AdjustColorMid:Black[1", {}, 0},
      {"AdjustColorLow:Black[0]", {{483, kAbsent}}, 0},
      {"ScreenAdjust:Auto", {}, 0},
  }, kWorkingOnly);
}

// The 20 switched-off keywords are refused whatever the value; the Ketrov converters left in place still serve.
TEST_F(Ulmarte, SwitchedOffKeywords) {
  std::vector<SettingCase> cases;
  for (const char* keyword :
       {"QualityType", "ImageAutoAdjust", "NIERange", "VagueAuto", "AdjustObjectChroma", "IntentType",
        "ProfileType", "ProfileWhitePoint", "ProfileGamma", "ICCProfileImage", "ICCProfileMonitorFile",
        "ICCProfileImageFile", "Trapping", "GrayH", "GradationEnhance", "AdjustQuality", "UseDmColor",
        "AdjustSharpness", "DualColorHue", "DualColorMode"})
    for (const char* value : {"Yes", "No", "1", "Auto", "Red", ""})
      cases.push_back({std::string(keyword) + ":" + value, {}, 0});
  // Two settings that must succeed in the same run: a set-up in which nothing converts would pass
  // the 120 refusals above as well.
  cases.push_back({"Copies:99", {}, 1, {{12, 99}}});
  cases.push_back({"Collate:Yes", {}, 1, {{18, 1}}});
  RunSettings(cases, kWorkingOnly);
}

// The tray and APS paper-type converters look their target up, then ask the big tray once, before any word; the
// print mode its targets, then the resolution choice.
TEST_F(Ulmarte, TrayConvertersAskTheBigTrayBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  // Each row lists the item ids read for a refused word, in order. The single 810 shows that the
  // answer is fetched up front, not when Tray6 is compared, so an unrelated word costs the same
  // read.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810}},
      {"AC_BackCoverBin", 1139, {408, 810}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 810}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
  });
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Auto", {{265, 0}, {810, 1}}, 1, {265, 810, 265, 265}},
      {"AC_PaperTypeForAPS", 1182, "Normal", {{4102, 0}, {810, 1}}, 1, {4102, 810, 4102, 4102}},
  });
  Close();
}

}  // namespace

namespace {

using namespace modeltest;

// The paper and output sizes look their targets up, then ask the group (804) against each of 0 to 4 and the
// 8K/16K kind (806), then (the paper size) clear the rotation on mixed sizes, before any word.
TEST_F(Ulmarte, PaperSizesAskTheGroupAndTheKindBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  // One read of 804 for each group value compared, and a match does not cut them short: with 804
  // at 2 the cases below still expect five.
  const std::vector<DWORD> asks = {804, 804, 804, 804, 804, 806};
  std::vector<DWORD> paper = {8, 327, 437};
  paper.insert(paper.end(), asks.begin(), asks.end());
  paper.push_back(498);
  std::vector<DWORD> output = {262};
  output.insert(output.end(), asks.begin(), asks.end());
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, paper},
      {"AC_OutPaperSize", 1002, output},
  });
  const std::vector<Item> mixed = {{8, 9}, {327, 8}, {437, 2}, {804, 2}, {806, 0}, {498, 1}};
  std::vector<DWORD> refused = paper;  // then the rotation cleared: each target assigned
  // Clearing adds two rounds over the three targets, so the refused word makes 10 + 6 = 16 reads.
  // The A1 case also makes sixteen, but there 498 is 0 and the last six come from storing the
  // size.
  refused.insert(refused.end(), {8, 327, 437, 8, 327, 437});
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "ZzNoSuchWord", mixed, 0, refused},
      {"AC_PaperSize", 1041, "A1", {{8, 9}, {327, 8}, {437, 2}, {804, 2}, {806, 0}, {498, 0}}, 1,
       {8, 327, 437, 804, 804, 804, 804, 804, 806, 498, 8, 327, 437, 8, 327, 437}},
      {"AC_OutPaperSize", 1002, "16KAI", {{262, 9}, {804, 2}, {806, 0}}, 1,
       {262, 804, 804, 804, 804, 804, 806, 262, 262}},
  });
  Close();
}

}  // namespace
