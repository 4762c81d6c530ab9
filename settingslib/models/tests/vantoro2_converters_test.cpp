// The setting converters of the Vantoro2 printer: paper sizes by the device's group, trays, paper types,
// output by the finisher, punching, print mode, tabs, numbering and the secure box.
#include <string>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro2_items.h"
#include "settingslib/models/tests/vantoro_items.h"

namespace {

using namespace modeltest;

using Vantoro2Converters = Vantoro2Test;

// Paper and output sizes by the paper-size group (804) and the 8K/16K kind (806); on mixed sizes the rotation
// is cleared even when the size is refused; the long papers of the Ketrov class are gone.
TEST_F(Vantoro2Converters, PaperSizesByGroup) {
  RunSettings(
      {
          {"PaperSize:a4", {{8, 1}, {327, 3}}, 1, {{8, 9}, {327, 8}}},
          {"PaperSize:B6", {{804, 3}}, 1, {{8, 88}}},
          {"PaperSize:B6", {{804, kAbsent}}, 1, {{8, 88}}},
          {"PaperSize:13X19", {{804, kAbsent}}, 1, {{8, 286}}},
          {"PaperSize:User20", {}, 1, {{8, 301}}},
          {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:B4", {{804, 3}}, 0},
          {"PaperSize:B4", {{804, 0}}, 0},
          {"PaperSize:B4", {{804, kAbsent}}, 0},
          {"PaperSize:JENVKAKU2", {{804, 1}}, 1, {{8, 71}}},
          {"PaperSize:JENVKAKU2", {{804, 2}}, 0},
          {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
          {"PaperSize:4X6", {{804, 4}}, 1, {{8, 278}}},
          {"PaperSize:4X6", {{804, 1}}, 0},
          {"PaperSize:8X10", {{804, 0}}, 1, {{8, 259}}},
          {"PaperSize:8X10", {{804, 2}}, 0},
          {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
          {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
          {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
          {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}}},
          {"PaperSize:16KAIW", {{804, 1}, {806, 1}}, 0},
          {"PaperSize:Long", {{804, 1}, {780, 1}}, 0},
          {"PaperSize:COM10", {}, 0},
          {"PaperSize:A4", {{498, 1}, {437, 1}}, 1, {{437, 0}, {8, 9}}},
          {"PaperSize:B4", {{498, 1}, {437, 1}, {804, 3}, {8, 3}}, 0, {{437, 0}, {8, 3}}},
          {"PaperSize:A4", {{498, 0}, {437, 1}}, 1, {{437, 1}}},
          {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
          {"OutPaper:B6", {{804, 0}}, 1, {{262, 88}}},
          {"OutPaper:13X18", {}, 1, {{262, 285}}},
          {"OutPaper:A1", {}, 0},
          {"OutPaper:10X11", {}, 0},
          {"OutPaper:User1", {}, 0},
          {"OutPaper:Hagaki", {{804, 1}}, 1, {{262, 43}}},
          {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
          {"OutPaper:8KAIW", {{804, 2}, {806, 0}}, 0},
          {"OutPaper:8.46X12.4", {{804, 3}}, 1, {{262, 280}}},
          {"OutPaper:B4", {{804, 4}}, 0},
      },
      kWorkingOnly);
}

// Without an attribute set a word is accepted only where it needs no item.
TEST_F(Vantoro2Converters, WithoutASet) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(WithoutSet(1041, "A4"), 1);
  EXPECT_EQ(WithoutSet(1041, "B4"), 0);
  EXPECT_EQ(WithoutSet(1001, "MainTray"), 1);
  EXPECT_EQ(WithoutSet(1001, "Finisher"), 0);
  EXPECT_EQ(WithoutSet(1168, "NotSpecified"), 1);
  EXPECT_EQ(WithoutSet(1168, "HighCapacityStacker"), 0);
  EXPECT_EQ(WithoutSet(1042, "None"), 1);
  EXPECT_EQ(WithoutSet(1042, "Left"), 0);
}

// Every tray converter knows "Auto"; "Tray6" by the sixth tray's kind (810); "MSI" and "Tray5" are the bypass.
TEST_F(Vantoro2Converters, Trays) {
  RunSettings(
      {
          {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
          {"PaperSource:Tray3", {}, 1, {{265, 2}}},
          {"PaperSource:Tray4", {}, 1, {{265, 257}}},
          {"PaperSource:MSI", {}, 1, {{265, 4}}},
          {"PaperSource:Tray5", {}, 1, {{265, 4}}},
          {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
          {"PaperSource:Tray6", {{810, 5}}, 1, {{265, 283}}},
          {"PaperSource:Tray6", {{810, 0}}, 0},
          {"OHPInsertSheetBin:Tray6", {{810, 2}}, 0},
          {"OHPInsertSheetBin:Tray2", {}, 1, {{389, 3}}},
          {"FaceCoverTray:Auto", {}, 1, {{407, 7}}},
          {"FaceCoverTray:Tray6", {{810, 5}}, 1, {{407, 283}}},
          {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
          {"ReverceCoverTray:Tray6", {{810, 3}}, 0},
          {"InsertSheetTray:Tray8", {}, 0},
          {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
          {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
          {"SeparatorSheet:Auto", {}, 1, {{4116, 7}}},
          {"SeparatorSheet:Tray6", {{810, 5}}, 1, {{4116, 283}}},
          {"SeparatorSheet:Tray6", {{810, kAbsent}}, 0},
      },
      kWorkingOnly);
}

// Paper types: "Envelope" with the envelope fuser (9485); for automatic selection the heavier and special
// types with a sixth tray of kind 5, "Envelope" with both.
TEST_F(Vantoro2Converters, PaperTypes) {
  RunSettings(
      {
          {"PaperType:Unsetup", {{388, 3}}, 1, {{388, 0}}},
          {"PaperType:Index4", {}, 1, {{388, 99}}},
          {"PaperType:Envelope", {{9485, 1}}, 1, {{388, 26}}},
          {"PaperType:Envelope", {{9485, 0}, {810, 5}}, 0},
          {"PaperType:Anything", {}, 0},
          {"PaperType:Label", {}, 0},
          {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
          {"PaperTypeForAPS:PunchedThick2", {}, 1, {{4102, 95}}},
          {"PaperTypeForAPS:PunchedThick3", {{810, 5}}, 1, {{4102, 96}}},
          {"PaperTypeForAPS:PunchedThick3", {{810, 1}}, 0},
          {"PaperTypeForAPS:Hagaki", {{810, 0}}, 0},
          {"PaperTypeForAPS:Envelope", {{810, 5}, {9485, 1}}, 1, {{4102, 26}}},
          {"PaperTypeForAPS:Envelope", {{810, 5}, {9485, 0}}, 0},
          {"PaperTypeForAPS:Envelope", {{810, 1}, {9485, 1}}, 0},
          {"PaperTypeForAPS:Unsetup", {}, 0},
      },
      kWorkingOnly);
}

// The output bin and the output selection by the finisher of type 16 (807), the booklet tray (794) and the
// folded-paper tray (793); "NotSpecified" takes the bin the finishing needs.
TEST_F(Vantoro2Converters, OutputByTheFinisher) {
  RunSettings(
      {
          {"OutBin:MainTray", {{444, 1}}, 1, {{266, 23}, {444, 1}}},
          {"OutBin:OutputTray", {}, 1, {{266, 23}}},
          {"OutBin:Finisher", {}, 1, {{266, 12}}},
          {"OutBin:BookletTray", {{794, 1}}, 1, {{266, 21}}},
          {"OutBin:BookletTray", {{794, 0}}, 0},
          {"OutBin:FoldedPaperTray", {{793, 1}}, 1, {{266, 20}}},
          {"OutBin:FoldedPaperTray", {{793, kAbsent}}, 0},
          {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
          {"OutBin:OutputTray", {{807, 0}}, 0},
          {"OutBin:SideJun", {}, 0},
          {"OutputSelection:NotSpecified", {{444, 1}, {266, 12}}, 1, {{444, 0}, {266, 23}}},
          {"OutputSelection:NotSpecified", {{794, 1}, {4112, 1}, {326, 771}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{794, 0}, {4112, 1}, {326, 771}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{4097, 3}}, 1, {{266, 20}}},
          {"OutputSelection:NotSpecified", {{4097, 2}, {344, 771}}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 0}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:HighCapacityStacker", {{807, 7}}, 0},
          {"OutputSelection:FaceUpTray", {{780, 1}}, 0},
      },
      kWorkingOnly);
}

// Punch positions with the finisher and a punch unit (1058 not 0), by the turn of the sheet (2, 8 or 32 pages
// per sheet against landscape); "LAND" and "PORT" write the orientation.
TEST_F(Vantoro2Converters, Punch) {
  RunSettings(
      {
          {"Punch:Left", {}, 1, {{344, 771}, {343, 0}, {7, 1}}},
          {"Punch:Left", {{7, 2}}, 1, {{344, 514}}},
          {"Punch:Left", {{7, 2}, {295, 2}}, 1, {{344, 771}}},
          {"Punch:Bottom", {{295, 8}}, 1, {{344, 1028}}},
          {"Punch:UpperLAND", {}, 1, {{344, 771}, {7, 2}}},
          {"Punch:UpperPORT", {{7, 2}}, 1, {{344, 257}, {7, 1}}},
          {"Punch:RightPORT", {{295, 32}}, 1, {{344, 257}, {7, 1}}},
          {"Punch:BottomLAND", {}, 0},
          {"Punch:MixSize", {}, 1, {{344, 1542}, {343, 1}}},
          {"Punch:None", {{344, 771}, {343, 1}}, 1, {{344, 0}, {343, 0}}},
          {"Punch:Left", {{1058, 0}}, 0},
          {"Punch:None", {{1058, 0}, {344, 257}}, 1, {{344, 0}}},
          {"Punch:Left", {{807, 7}}, 0},
          {"Punch:MixSize", {{807, 0}}, 0},
      },
      kWorkingOnly);
}

// Print mode with the resolution where it is automatic (443 = 0) and "Polish" with its unit (799); tabs,
// numbering and the secure box as numbers in range.
TEST_F(Vantoro2Converters, PrintModeTabsNumbersAndTheSecureBox) {
  RunSettings({
      {"PrintMode:HighMinute", {{443, 0}, {20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighQuality", {{443, 3}, {20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 300}}},
      {"PrintMode:Polish", {{799, 1}}, 1, {{271, 1288}, {350, 600}}},
      {"PrintMode:Polish", {{799, 0}}, 0},
      {"TabPrint:Custom", {{4102, 54}, {18, 1}}, 1, {{4120, 3}}},
      {"TabPrint:No", {{4120, 2}}, 1, {{4120, 0}}},
      {"TabMarginShiftLength:0", {{4117, 4}}, 1, {{4117, 0}}},
      {"TabMarginShiftLength:150", {}, 1, {{4117, 150}}},
      {"TabMarginShiftLength:151", {}, 0},
      {"TabMarginShiftLength:-1", {}, 0},
      {"NumberInSequence:254", {}, 1, {{4119, 254}}},
      {"NumberInSequence:12ab", {}, 1, {{4119, 12}}},
      {"NumberInSequence:0", {}, 0},
      {"NumberInSequence:255", {}, 0},
      {"SintenBoxNumber:501", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
  });
  // The secure-box number is written as its text, up to 500 where the Ketrov class stopped at 200.
  for (const char* text : {"007", "12ab", "201", "500"}) {
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string("SintenBoxNumber:") + text).c_str()), 1) << text;
    char stored[16] = {};
    h->object->GetData(stored, sizeof stored, 435);
    EXPECT_STREQ(stored, text);
  }
}

// The output selection looks its targets up first, once, then asks the finisher and the finishing, each once,
// whatever the finisher holds and before any word; an accepted word is written through the targets found.
TEST_F(Vantoro2Converters, OutputSelectionLooksItsTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{444, 0}, {266, 1}, {807, 16}, {794, 1}, {4112, 1}};
  const std::vector<Item> all = {{444, 0}, {266, 1}, {807, 16}, {794, 0}, {4112, 1}, {326, 0}, {344, 0}, {4097, 2}};
  const std::vector<Item> noFinisher = {{444, 0}, {266, 1}, {807, 0}, {794, 1}, {4112, 1}, {326, 0}, {344, 0}, {4097, 2}};
  const std::vector<DWORD> t = {444, 266};
  const std::vector<DWORD> asked = {807, 794, 4112, 326, 344, 4097};
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "Other", items, 0, {444, 266, 807, 794, 4112}},
      {"AC_OutputSelection", 1168, "NotSpecified", items, 1, {444, 266, 807, 794, 4112, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", all, 1, Joined({t, asked, t, t})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", all, 1, Joined({t, asked, t, t})},
      {"AC_OutputSelection", 1168, "NotSpecified", noFinisher, 1, Joined({t, asked, t, t})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", noFinisher, 0, Joined({t, asked})},
      {"AC_OutputSelection", 1168, "NotSpecified", {{266, 1}, {807, 16}}, 0, {}},
  });
  Close();
}

// A punch word looks its targets up once and reads the finisher and the punch unit; a plain edge word then reads the
// orientation and the pages per sheet to know whether the page is turned, a LAND or PORT form the pages alone,
// the other words and an unknown one neither.
TEST_F(Vantoro2Converters, PunchWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{344, 0}, {343, 0}, {7, 1}, {807, 16}, {1058, 1}, {295, 8}};
  const std::vector<DWORD> p = {344, 343, 7};
  RunConverterReads(*h->object, {
      {"AC_Punch", 1042, "Left", items, 1, Joined({p, {807, 1058, 7, 295}, p, p})},
      {"AC_Punch", 1042, "UpperLAND", items, 1, Joined({p, {807, 1058, 295}, p, p})},
      {"AC_Punch", 1042, "RightPORT", items, 1, Joined({p, {807, 1058, 295}, p, p})},
      {"AC_Punch", 1042, "MixSize", items, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Punch", 1042, "None", items, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Punch", 1042, "Nope", items, 0, Joined({p, {807, 1058}})},
  });
  Close();
}

// Every converter with conditions looks its targets up, then reads each item its conditions name once, those of
// single words too, before any word is compared; punching asks the punch unit whatever the finisher.
TEST_F(Vantoro2Converters, ConvertersLookTheirTargetsUpThenAskTheirConditionsBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PaperType", 1074, {388, 9485}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810, 9485}},
      {"AC_OutBin", 1001, {266, 444, 807, 794, 793}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 794, 4112, 326, 344, 4097}},
      {"AC_Punch", 1042, {344, 343, 7, 807, 1058}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 799, 443}},
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 810}},
  });
  Close();
}

// The print mode of both generations asks the Polish unit (799), then the resolution code (443), each once,
// after its targets and before any word; the accepted words then write the targets.
TEST_F(Vantoro2Converters, PrintModeAsksThePolishUnitBeforeTheResolution) {
  struct Printer {
    std::string driver;
    const char* version;
    void (*items)();
  };
  const std::vector<DWORD> t = {271, 350, 20, 21};
  // The targets (each 3) and the conditions given.
  auto with = [](std::vector<Item> conditions) {
    std::vector<Item> items = {{271, 3}, {350, 3}, {20, 3}, {21, 3}};
    items.insert(items.end(), conditions.begin(), conditions.end());
    return items;
  };
  for (const Printer& p : {Printer{catalogue::VantoroDriverName(0), "6.4.0.0", VantoroItems},
                           Printer{catalogue::Vantoro2DriverName(2), "6.8.0.15", Vantoro2Items}}) {
    SCOPED_TRACE(p.driver);
    Install(p.driver, p.version, p.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunConverterReads(*h->object, {
        {"AC_PrintMode", 1078, "Normal", with({{799, 1}, {443, 0}}), 1, Joined({t, {799, 443}, t, t})},
        {"AC_PrintMode", 1078, "Polish", with({{799, 0}, {443, 3}}), 0, Joined({t, {799, 443}})},
        {"AC_PrintMode", 1078, "Polish", with({{799, 1}, {443, 3}}), 1, Joined({t, {799, 443}, t, t})},
        {"AC_PrintMode", 1078, "HighMinute", with({{799, 1}}), 1, Joined({t, {799}, t, t})},
        {"AC_PrintMode", 1078, "Nope", with({{443, 0}}), 0, Joined({t, {443}})},
    });
    Close();
  }
}

}  // namespace
