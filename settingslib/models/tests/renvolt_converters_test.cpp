#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/renvolt_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class RenvoltConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::RenvoltDriverName(0), "2.6.0.3", RenvoltItems); }
};

// Each of the four driver names selects the class from 2.6.0.3 on, up to the family's end.
class RenvoltVersions : public ModelTest {};
TEST_F(RenvoltVersions, RegistrationByNameAndVersion) {
  const std::type_index renvolt = typeid(CQvDdmRenvolt);
  std::vector<RegistrationCase> cases;
  for (int k = 0; k < 4; ++k) {
    const std::string name = catalogue::RenvoltDriverName(k);
    cases.push_back({name, "2.6.0.3", renvolt, 151, 1178 + k, kKindPrinter});
    cases.push_back({name, "2.9.9.9", renvolt, 151, 1178 + k});
    cases.push_back({name, "2.6.0.2"});
    cases.push_back({name, "3.0.0.0"});
  }
  RunRegistrationCases(cases, RenvoltItems);
  // A printer of the class takes settings and ignores attribute 19.
  Install(catalogue::RenvoltDriverName(2), "2.6.0.3", RenvoltItems);
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(RenvoltConverters, MemberListsAfterConstruction) {
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member replaces keep the base's order and come first, then the 45 own.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  const auto common = Names(base.converters);
  ASSERT_EQ(converters.size(), 164u);
  const size_t own = converters.size() - 45;
  std::set<std::string> ownNames(converters.begin() + own, converters.end());
  std::vector<std::string> kept;
  for (const std::string& n : common)
    if (!ownNames.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + own), kept);
  EXPECT_EQ(converters[own], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[own + 17], "AC_GraphicDisporsal");
  EXPECT_EQ(converters[own + 26], "AC_InsertSheetPos");
  EXPECT_EQ(converters.back(), "AC_GuaranteePrintDocProp");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 99u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[12], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[35], "CSR_MARGINSIDEtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[71], "CSR_FINISHERtoMIXSTAPLE");
  EXPECT_EQ(rules.back(), "CSR_HDD");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_HDD", "DEVAC_EXIT2TRAY", "DEVAC_SIDETRAY",
                                      "DEVAC_BookletTray", "DEVAC_Finisher", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_HDDtoFINISHER", "DEVCSR_EXIT2toFINISHER", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY"}));
}

// The defaults, with the output bin by the finisher and the second exit tray.
TEST_F(RenvoltConverters, SetDefault) {
  const std::vector<Item> reset{{8, 9},   {262, 267}, {265, 7}, {320, 0}, {481, 0}, {293, 2},  {334, 0},
                                {331, 0}, {4102, 48}, {271, 264}, {4112, 0}, {4097, 0}, {341, 0}};
  auto with = [&](LONG bin) {
    std::vector<Item> w = reset;
    w.push_back({266, bin});
    return w;
  };
  const std::vector<Item> changed{{8, 12}, {262, 9}, {265, 1}, {293, 3}, {331, 2}, {4102, 0}, {271, 776}, {266, 15}};
  auto given = [&](std::vector<Item> extra) {
    std::vector<Item> g = changed;
    g.insert(g.end(), extra.begin(), extra.end());
    return g;
  };
  RunSettings({
      {"SetDefault:", given({{807, 10}}), 1, with(12)},
      {"SetDefault:", given({{807, 0}, {798, 1}}), 1, with(26)},
      {"SetDefault:", given({{807, 0}}), 1, with(1)},
      {"SetDefault:", given({{807, 3}, {798, 1}}), 1, with(24)},
      {"SetDefault:", given({{807, kAbsent}}), 1, with(24)},
      {"SetDefault:A4", {}, 0},
  });
}

// Paper sizes by the paper-size group and the 8K/16K variant; output sizes the same less four.
TEST_F(RenvoltConverters, PaperSizes) {
  RunSettings(
      {
          {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
          {"PaperSize:A1", {{327, 12}}, 1, {{8, 270}, {327, 12}}},
          {"PaperSize:User6", {}, 1, {{8, 287}}},
          {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
          {"PaperSize:b4", {{804, 0}}, 0},
          {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
          {"PaperSize:Hagaki", {{804, 2}}, 0},
          {"PaperSize:COM10", {{804, 3}}, 1, {{8, 20}}},
          {"PaperSize:COM10", {{804, 1}}, 0},
          {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
          {"PaperSize:8X10", {{804, 2}}, 0},
          {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
          {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
          {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}, {327, 283}}},
          {"PaperSize:16KAI", {{804, 2}, {806, kAbsent}}, 0},
          {"PaperSize:Hagaki", {{804, kAbsent}}, 0},
          {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
          {"OutPaper:A1", {}, 0},
          {"OutPaper:10X11", {}, 0},
          {"OutPaper:UserSetting", {}, 0},
          {"OutPaper:12X18", {}, 1, {{262, 260}}},
          {"OutPaper:JENVCHOU3", {{804, 1}}, 1, {{262, 73}}},
          {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
          {"OutPaper:User20", {}, 1, {{262, 301}}},
          {"CustomPaperSizeS:889", {}, 0},
          {"CustomPaperSizeS:890", {}, 1, {{10, 890}, {555, 890}}},
          {"CustomPaperSizeS:3200mm", {}, 1, {{10, 3200}, {555, 3200}}},
          {"CustomPaperSizeS:3201", {}, 0},
          {"CustomPaperSizeL:979", {}, 0},
          {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
          {"CustomPaperSizeL:4831", {}, 0},
      },
      kWorkingOnly);
}

// Output bins and output selections by the finisher, the booklet unit and the trays fitted.
TEST_F(RenvoltConverters, Output) {
  RunSettings(
      {
          {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
          {"OutBin:SideJun", {{780, 0}}, 0},
          {"OutBin:MainTray", {{807, 10}, {798, 1}}, 1, {{266, 12}, {444, 0}}},
          {"OutBin:MainTray", {{807, 7}, {798, 1}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 3}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
          {"OutBin:Finisher", {{807, 7}}, 1, {{266, 12}}},
          {"OutBin:Finisher", {{807, 10}}, 0},
          {"OutBin:OutputTray", {{807, 3}}, 1, {{266, 23}}},
          {"OutBin:OutputTray", {{807, 7}}, 0},
          {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
          {"OutBin:BookletTray", {{807, 3}}, 0},
          {"OutBin:CenterUpperTray", {{798, 1}, {807, 7}}, 1, {{266, 25}, {444, 13}}},
          {"OutBin:CenterUpperTray", {}, 0},
          {"OutputSelection:NotSpecified", {{807, 10}}, 1, {{444, 0}, {266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 7}, {4097, 4}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4112, 2}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {341, 1}}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {320, 2}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{266, 1}}},
          {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:HighCapacityStacker", {{807, 10}}, 0},
          {"OutputSelection:OutputTray", {{807, 3}}, 1, {{444, 14}, {266, 23}}},
          {"OutputSelection:OutputTray", {{807, 7}}, 0},
          {"OutputSelection:CenterTray", {{807, 10}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:CenterTray", {{807, 7}, {798, 1}}, 0},
          {"OutputSelection:CenterTray", {{807, 3}, {798, 1}}, 0},
          {"OutputSelection:FaceUpTray", {{780, 1}, {807, 3}}, 1, {{444, 2}, {266, 15}}},
          {"OutputSelection:FaceUpTray", {}, 0},
          {"OffsetCatch:Set", {}, 1, {{331, 2}}},
      },
      kWorkingOnly);
}

// Without an attribute set every condition is false.
TEST_F(RenvoltConverters, ValidityWithoutASet) {
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  RunAnyConverterChecks(*h->object, {
      {1001, "MainTray", 1},       {1001, "Finisher", 0},    {1168, "NotSpecified", 1}, {1168, "FaceUpTray", 0},
      {1041, "A4", 1},             {1041, "B4", 0},           {1006, "UpperLeft", 1},   {1006, "LeftDouble", 1},
      {1006, "SaddleStich", 0},    {1042, "None", 1},         {1042, "Left", 0},        {1141, "9999", 1},
      {1141, "1", 0},              {1141, "", 1},             {1134, "", 1},            {1169, "PunchHole2", 1},
  });
}

// Trays, paper types and the cover settings.
TEST_F(RenvoltConverters, TraysAndPaperTypes) {
  RunSettings(
      {
          {"PaperSource:Tray4", {}, 1, {{265, 257}}},
          {"PaperSource:msi", {}, 1, {{265, 4}}},
          {"OHPInsertSheetBin:Tray3", {}, 1, {{389, 2}}},
          {"FaceCoverTray:Auto", {}, 0},
          {"FaceCoverTray:Tray2", {}, 1, {{407, 3}}},
          {"ReverceCoverTray:Tray5", {}, 1, {{408, 4}}},
          {"InsertSheetTray:Tray4", {}, 1, {{409, 257}}},
          {"SeparatorSheet:Off", {{4116, 2}}, 1, {{4116, 0}}},
          {"SeparatorSheet:Tray1", {}, 1, {{4116, 1}}},
          {"PaperType:Anything", {}, 0},
          {"PaperType:Thin", {}, 1, {{388, 12}}},
          {"PaperType:User5", {}, 1, {{388, 17}}},
          {"PaperTypeForAPS:Thin", {}, 0},
          {"PaperTypeForAPS:SuperThickReverceS", {}, 1, {{4102, 81}}},
          {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
          {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
          {"FaceCover:Yes", {}, 1, {{404, 1}}},
          {"ReverceCover:Yes", {}, 1, {{405, 1}}},
          {"InsertSheetCover:Yes", {}, 1, {{406, 1}}},
      },
      kWorkingOnly);
}

// The insert-sheet positions: a page goes into the first free one.
TEST_F(RenvoltConverters, InsertSheetPositions) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id - 400)});
  RunSettings(
      {
          {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
          {"InsertPaperPos:1", {}, 0},
          {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},
          {"InsertPaperPos:10000", {}, 0},
          {"InsertPaperPos:9", {{415, 5}, {416, 7}}, 1, {{415, 5}, {416, 7}, {417, 9}}},
          {"InsertPaperPos:9", full, 0},
          {"InsertPaperPos:", full, 1, {{415, 0}, {425, 0}, {434, 0}}},
      },
      kWorkingOnly);
}

// Staples: the finishing code by the orientation and the page images' turn, and the finisher configuration.
TEST_F(RenvoltConverters, Staples) {
  RunSettings(
      {
          {"Staple:UpperLeft", {{807, 7}, {7, 1}, {295, 1}}, 1, {{320, 2}, {326, 259}, {342, 0}, {7, 1}}},
          {"Staple:UpperLeft", {{807, 7}, {7, 2}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
          {"Staple:UpperLeft", {{807, 7}, {7, 2}, {295, 2}}, 1, {{326, 259}}},
          {"Staple:UpperLeftLAND", {{807, 7}, {7, 1}, {295, 2}}, 1, {{326, 259}, {7, 2}}},
          {"Staple:UpperLeftLAND", {{807, 7}, {7, 1}, {295, 4}}, 1, {{326, 515}, {7, 2}}},
          {"Staple:UpperRightPORT", {{807, 7}, {7, 2}, {295, 8}}, 1, {{320, 4}, {326, 259}, {7, 1}}},
          {"Staple:UpperRightPORT", {{807, 7}, {7, 2}, {295, 1}}, 1, {{326, 260}, {7, 1}}},
          {"Staple:BottomRight", {{807, 7}, {7, 1}, {295, 32}}, 1, {{320, 6}, {326, 260}}},
          {"Staple:BottomLeft", {{807, 7}}, 1, {{320, 8}, {326, 515}}},
          {"Staple:LeftDouble", {{807, 10}}, 0},
          {"Staple:LeftDouble", {{807, 3}}, 1, {{320, 1}, {326, 771}}},
          {"Staple:RightDoubleLAND", {{807, 3}, {295, 1}}, 1, {{320, 5}, {326, 257}, {7, 2}}},
          {"Staple:BottomDouble", {{807, 7}, {7, 2}}, 1, {{320, 7}, {326, 1028}}},
          {"Staple:UpperLeft", {{807, 10}}, 1, {{320, 2}}},
          {"Staple:UpperLeft", {{807, 0}}, 0},
          {"Staple:MixSize", {{807, 10}}, 1, {{320, 9}, {326, 1542}, {342, 1}}},
          {"Staple:MixSize2", {{807, 10}}, 0},
          {"Staple:MixSize2", {{807, 7}}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
          {"Staple:SaddleStich", {{807, 7}, {794, 1}}, 1, {{320, 11}, {326, 2056}, {4097, 5}, {4112, 2}}},
          {"Staple:SaddleStich", {{807, 7}}, 0},
          {"Staple:None", {{807, 7}, {320, 11}, {4097, 5}, {4112, 2}}, 1, {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
          {"Staple:None", {{807, 7}, {320, 2}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
      },
      kWorkingOnly);
}

// Punching needs finisher 3 or 7 and a punch unit; the holes follow the unit.
TEST_F(RenvoltConverters, Punching) {
  const std::vector<Item> unit{{807, 7}, {1058, 2}};
  auto with = [&](std::vector<Item> extra) {
    std::vector<Item> g = unit;
    g.insert(g.end(), extra.begin(), extra.end());
    return g;
  };
  RunSettings(
      {
          {"Punch:Left", with({}), 1, {{341, 1}, {344, 771}, {343, 0}}},
          {"Punch:Left", with({{7, 2}}), 1, {{344, 514}}},
          {"Punch:LeftLAND", with({{295, 2}}), 1, {{344, 771}, {7, 2}}},
          {"Punch:UpperPORT", with({{295, 8}, {7, 2}}), 1, {{341, 2}, {344, 771}, {7, 1}}},
          {"Punch:Bottom", with({{7, 2}}), 1, {{341, 4}, {344, 1028}}},
          {"Punch:MixSize", with({{7, 2}}), 1, {{341, 5}, {344, 1542}, {343, 1}}},
          {"Punch:Left", {{807, 7}, {1058, 0}}, 0},
          {"Punch:Left", {{807, 10}, {1058, 2}}, 0},
          {"Punch:None", {{807, 10}, {341, 3}}, 1, {{341, 0}, {344, 0}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, kAbsent}}, 1, {{445, 0}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
          {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 4}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 0},
      },
      kWorkingOnly);
}

// The saddle stapler and folding need the booklet unit.
TEST_F(RenvoltConverters, SaddleStaplerAndFolding) {
  RunSettings(
      {
          {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
          {"UseSaddleStapler:Fold", {{794, 1}, {320, 2}}, 1, {{4112, 1}, {320, 0}, {4097, 5}}},
          {"UseSaddleStapler:Yes", {}, 0},
          {"UseSaddleStapler:No", {{4112, 0}, {320, 2}}, 1, {{4112, 0}, {320, 2}}},
          {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {4097, 5}}, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
          {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {4112, 2}}, 1, {{4097, 0}, {4112, 0}, {320, 0}}},
          {"Folding:FoldingNone", {{4097, 4}, {320, 2}}, 1, {{4097, 0}, {320, 2}}},
          {"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}, {4112, 0}}},
          {"Folding:FoldingFolio", {}, 0},
          {"Folding:FoldingFolioMulti", {{794, 1}}, 1, {{4097, 5}, {4112, 1}}},
          {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      },
      kWorkingOnly);
}

// Job types, the mailbox number, colour, print mode, resolution and the options of this family.
TEST_F(RenvoltConverters, QualityAndJob) {
  RunSettings(
      {
          {"PrintType:SintenBox", {}, 1, {{334, 3}}},
          {"PrintType:Delayed", {}, 1, {{334, 4}}},
          {"ColorMode:Auto", {{1106, 0}}, 1, {{270, 0}}},
          {"ColorMode:Auto", {{1106, 1}}, 0},
          {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
          {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{271, 264}, {350, 200}, {20, 600}}},
          {"PrintMode:Normal", {{443, 0}, {440, 0}}, 1, {{20, 300}, {21, 300}}},
          {"PrintMode:HighMinute", {{443, 3}, {20, 200}}, 1, {{271, 257}, {350, 300}, {20, 200}}},
          {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {443, 0}}},
          {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {443, 0}}},
          {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
          {"GuaranteePrintDocProp:No", {{271, 264}, {440, 1}}, 1, {{440, 0}, {20, 300}}},
          {"GuaranteePrintDocProp:Yes", {{271, 776}, {20, 200}}, 1, {{440, 1}, {20, 200}}},
          {"QualityType:Draw", {}, 1, {{390, 3}}},
          {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
          {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
          {"DashedLineCycle:05", {}, 0},
          {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
          {"PosterDivision:1X2", {}, 1, {{296, 258}}},
          {"GraphicDisposal:Yes", {}, 0},
          {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
          {"DevmodeBufferCheck:Yes", {}, 1, {{506, 1}}},
          {"NIERange:Yes", {}, 1, {{554, 1}}},
          {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
          {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
          {"TrustMarking:Yes", {}, 1, {{504, 1}}},
          {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      },
      kWorkingOnly);
}

// The mailbox number is kept as its text.
TEST_F(RenvoltConverters, MailboxNumber) {
  RunSettings(
      {
          {"SintenBoxNumber:007", {}, 1, {}, {}, {{435, "007"}}},
          {"SintenBoxNumber:200", {}, 1, {}, {}, {{435, "200"}}},
          {"SintenBoxNumber:0", {}, 0},
          {"SintenBoxNumber:201", {}, 0},
          {"SintenBoxNumber:x", {}, 0},
      },
      kWorkingOnly);
}

// The converters with conditions look their targets up, then read each item their conditions name once, those
// of single words too, before any word; the output bin in the order of its words (the side tray, the finisher,
// the booklet unit, the second exit tray); the output selection also the staple, punch, folding and booklet
// settings of its "NotSpecified" rows, whatever the word; the staple and punch the sheet's orientation, then the
// pages per sheet, before the finisher; the staple its finisher tests before the saddle stitch of "None".
TEST_F(RenvoltConverters, ConvertersLookTheirTargetsUpBeforeEveryCondition) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> kSelectionItems = {{444, 0}, {266, 0}, {807, 3},  {320, 0}, {341, 1},
                                             {4097, 0}, {794, 1}, {4112, 0}, {798, 1}, {780, 1}};
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8,   262, 265, 320, 326, 481, 267, 325,  321, 404, 405, 406,  336, 339,
                                   293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112, 807, 798}},
      {"AC_PaperSize", 1041, {8, 327, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_OutBin", 1001, {266, 444, 780, 807, 794, 798}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 320, 341, 4097, 794, 4112, 798, 780}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 7, 295, 807, 807, 320, 794}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 7, 295, 807, 1058}},
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097, 4112, 794}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 4097, 794, 320}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058, 1058, 1058}},
      {"AC_SPL_SetColorMode", 1076, {270, 1106}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443, 440}},
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21, 271}},
  });
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "MainTray", {{266, 0}, {444, 0}, {807, 0}, {798, 0}, {780, 1}, {794, 1}}, 1,
       {266, 444, 780, 807, 794, 798, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "BookletTray", {{266, 0}, {444, 0}, {807, 3}, {798, 1}, {780, 0}, {794, 1}}, 1,
       {266, 444, 780, 807, 794, 798, 266, 444, 266, 444}},
      {"AC_OutputSelection", 1168, "CenterTray", {{444, 0}, {266, 0}, {807, 0}, {798, 1}, {780, 1}}, 1,
       {444, 266, 807, 798, 780, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", kSelectionItems, 1,
       {444, 266, 807, 320, 341, 4097, 794, 4112, 798, 780, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", kSelectionItems, 1,
       {444, 266, 807, 320, 341, 4097, 794, 4112, 798, 780, 444, 266, 444, 266}},
      {"AC_PrintMode", 1078, "Normal", {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}, {440, 1}}, 1,
       {271, 350, 20, 21, 443, 440, 271, 350, 20, 21, 271, 350, 20, 21}},
      // The finisher is tested twice (not 0 for the corners, neither 0 nor 10 for the double positions); the
      // sheet's turn (orientation, pages per sheet) once each.
      {"AC_Staple", 1006, "LeftDouble", {{320, 0}, {326, 0}, {342, 0}, {7, 2}, {4097, 0}, {4112, 0}, {295, 1}, {807, 3}, {794, 0}},
       1, {320, 326, 342, 7, 4097, 4112, 7, 295, 807, 807, 320, 794, 320, 326, 342, 7, 4097, 4112, 320, 326, 342, 7, 4097, 4112}},
      {"AC_Staple", 1006, "UpperLeft", {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {4097, 0}, {4112, 0}, {295, 2}, {807, 10}}, 1,
       {320, 326, 342, 7, 4097, 4112, 7, 295, 807, 807, 320, 320, 326, 342, 7, 4097, 4112, 320, 326, 342, 7, 4097, 4112}},
      {"AC_Staple", 1006, "LeftDouble", {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {4097, 0}, {4112, 0}, {295, 1}, {807, 10}}, 0,
       {320, 326, 342, 7, 4097, 4112, 7, 295, 807, 807, 320}},
      // The punch unit for each of the three words' tests: 3 (two holes unless), 2 (four), 3 or 4 (three).
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", {{445, 0}, {1058, 4}}, 1, {445, 1058, 1058, 1058, 445, 445}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 1}, {1058, 3}}, 0, {445, 1058, 1058, 1058}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 1}}, 1, {445, 445, 445}},
  });
  Close();
}

}  // namespace
