#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/tests/glimsa_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class GlimsaConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GlimsaDriverName(0), "2.6.0.3", GlimsaItems); }
};

// The two printer names and the two fax names select their classes from 2.6.0.3 on.
class GlimsaVersions : public ModelTest {};
TEST_F(GlimsaVersions, RegistrationByNameAndVersion) {
  const std::type_index glimsa = typeid(CQvDdmGlimsa), fax = typeid(CQvDdmGlimsaFAX);
  std::vector<RegistrationCase> cases;
  for (int k = 0; k < 2; ++k) {
    cases.push_back({catalogue::GlimsaDriverName(k), "2.6.0.3", glimsa, 154, 1187 + k, kKindPrinter});
    cases.push_back({catalogue::GlimsaDriverName(k), "2.6.0.2"});
    cases.push_back({catalogue::GlimsaDriverName(k), "3.0.0.0"});
    cases.push_back({catalogue::GlimsaFaxDriverName(k), "2.6.0.3", fax, 155, 1189 + k, kKindFax});
    cases.push_back({catalogue::GlimsaFaxDriverName(k), "2.9.0.0", fax, 155, 1189 + k});
    cases.push_back({catalogue::GlimsaFaxDriverName(k), "2.6.0.2"});
  }
  RunRegistrationCases(cases, GlimsaItems);
}

TEST_F(GlimsaConverters, MemberLists) {
  GlimsaItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  ASSERT_EQ(converters.size(), 165u);
  // Renvolt's twenty kept converters, then Glimsa's 42.
  EXPECT_EQ(converters[103], "AC_OffsetCatch");
  EXPECT_EQ(converters[122], "AC_GuaranteePrintDocProp");
  EXPECT_EQ(converters[123], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[160], "AC_Screen");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 100u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[3], "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE");
  EXPECT_EQ(rules[70], "CSR_HDD");
  EXPECT_EQ(rules[71], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules[96], "CSR_OUTPUTSELECTIONtoOHPINSERTSHEET");
  EXPECT_EQ(rules.back(), "CSR_COLORMODEtoICMMODE");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_HDD", "DEVAC_EXIT2TRAY", "DEVAC_SIDETRAY", "DEVAC_BookletTray",
                                      "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_RestrictColorMode",
                                      "DEVAC_DuplexUnit", "DEVAC_TRAYMODULESELECT", "DEVAC_Finisher",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_EXIT2toFINISHER", "DEVCSR_FINISHERtoPUNCHHOLE"}));
}

// Twenty colour and image keywords are refused on this family; Renvolt's staples and folding still apply.
TEST_F(GlimsaConverters, RefusedKeywords) {
  std::vector<SettingCase> cases;
  for (const char* s : {"VagueAuto:Yes", "AdjustQuality:Offer", "QualityType:Standard", "IntentType:Photo",
                        "AdjustObjectChroma:0", "AdjustColorLow:0", "AdjustColorMid:0", "AdjustColorHigh:0",
                        "ProfileType:Standard", "ProfileWhitePoint:D50", "ProfileGamma:1.8",
                        "ICCProfileImage:Yes", "ICCProfileMonitorFile:a.icm", "ICCProfileImageFile:a.icm",
                        "ImageAutoAdjust:None", "Trapping:Yes", "GrayH:Yes", "NIERange:Yes", "ScreenAdjust:Auto",
                        "AdjustColorBalance:Yes", "ColorMode:Auto", "ColorMode:Color", "GraphicDisposal:Yes"})
    cases.push_back({s, {}, 0});
  cases.push_back({"ColorMode:BlackAndWhite", {{270, 0}}, 1, {{270, 1}}});
  cases.push_back({"Staple:UpperLeft", {{807, 7}}, 1, {{320, 2}, {326, 259}}});
  cases.push_back({"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}}});
  RunSettings(cases, kWorkingOnly);
}

// Paper sizes with this family's group 1 and without "SRA3" and "12X18", trays with the tray module, custom
// edges, print mode, resolution.
TEST_F(GlimsaConverters, PaperAndTrays) {
  RunSettings(
      {
          {"PaperSize:JENVCHOU3YOU", {{804, 1}}, 1, {{8, 269}}},
          {"PaperSize:JENVCHOU3", {{804, 1}}, 0},
          {"PaperSize:B4", {{804, 0}}, 0},
          {"PaperSize:4X6", {{804, 1}}, 0},
          {"PaperSize:A4", {{804, 3}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
          {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
          {"OutPaper:A1", {}, 0},
          {"PaperSize:SRA3", {{804, 3}}, 0, {{8, 9}}},
          {"PaperSize:12X18", {{804, 1}}, 0, {{8, 9}}},
          {"PaperSize:11X17", {{804, 2}, {806, 0}}, 1, {{8, 3}, {327, 1}}},
          {"OutPaper:SRA3", {{804, 2}, {806, 0}}, 0, {{262, 267}}},
          {"OutPaper:12X18", {}, 0, {{262, 267}}},
          {"OutPaper:JENVCHOU3YOU", {{804, 1}}, 1, {{262, 269}}},
          {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 257}}},
          {"PaperSource:Tray4", {{805, 0}}, 0},
          {"PaperSource:tray1", {}, 1, {{265, 1}}},
          {"PaperSource:Tray 1", {}, 0},
          {"FaceCoverTray:Tray4", {{805, 1}}, 1, {{407, 257}}},
          {"FaceCoverTray:Auto", {}, 0},
          {"SeparatorSheet:Tray4", {{805, 0}}, 0},
          {"PaperType:CoatedPaper", {}, 0},
          {"PaperType:Thin", {}, 1, {{388, 12}}},
          {"PaperTypeForAPS:Thin", {}, 1, {{4102, 12}}},
          {"PaperTypeForAPS:ThickA", {}, 0},
          {"CustomPaperSizeS:888", {}, 0},
          {"CustomPaperSizeS:889", {}, 1, {{10, 889}, {555, 889}}},
          {"CustomPaperSizeS:2970", {}, 1, {{555, 2970}}},
          {"CustomPaperSizeS:2971", {}, 0},
          {"CustomPaperSizeS:1000mm", {}, 1, {{555, 1000}}},
          {"CustomPaperSizeL:4320", {}, 1, {{9, 4320}, {556, 4320}}},
          {"CustomPaperSizeL:4321", {}, 0},
          {"PrintMode:HighMinute", {{20, 300}}, 1, {{271, 257}, {20, 300}}},
          {"PrintMode:HighQuality", {}, 0},
          {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 600}, {443, 0}}},
          {"Res:1200", {}, 1, {{20, 1200}, {443, 4}}},
          {"Screen:Resolution", {}, 1, {{511, 1}}},
          {"Screen:Auto", {}, 0},
          {"TrustMarking:Yes", {}, 1, {{504, 1}}},
          {"SetDefault:", {{807, 7}, {8, 12}}, 1, {{8, 9}, {266, 24}, {293, 2}}},
      },
      kWorkingOnly);
}

// Output and punching by this family's finisher 7.
TEST_F(GlimsaConverters, OutputAndPunching) {
  RunSettings(
      {
          {"OutBin:MainTray", {{807, 7}}, 1, {{266, 24}}},
          {"OutBin:Finisher", {{807, 7}}, 1, {{266, 12}}},
          {"OutBin:Finisher", {{807, 10}}, 0},
          {"OutBin:OutputTray", {{807, 3}}, 0},
          {"OutBin:MainTray", {{807, 3}}, 1, {{266, 1}}},
          {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{444, 0}, {266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 7}, {320, 2}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 10}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutputSelection:HighCapacityStacker", {{807, 7}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:HighCapacityStacker", {{807, 3}}, 0},
          {"OutputSelection:CenterTray", {{807, 3}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:CenterTray", {{807, 7}, {798, 1}}, 0},
          {"Punch:Left", {{807, 7}, {1058, 1}, {295, 2}}, 1, {{341, 1}, {344, 514}}},
          {"Punch:Left", {{807, 7}, {1058, 1}, {295, 1}}, 1, {{344, 771}}},
          {"Punch:Left", {{807, 7}, {1058, 1}, {7, 2}}, 1, {{344, 514}}},
          {"Punch:LeftLAND", {{807, 7}, {1058, 1}, {295, 1}}, 1, {{344, 771}, {7, 2}}},
          {"Punch:LeftLAND", {{807, 7}, {1058, 1}, {295, 2}}, 1, {{344, 514}, {7, 2}}},
          {"Punch:RightPORT", {{807, 7}, {1058, 2}, {295, 8}, {7, 2}}, 1, {{341, 3}, {344, 257}, {7, 1}}},
          {"Punch:Left", {{807, 10}, {1058, 1}}, 0},
          {"Punch:Left", {{807, 3}, {1058, 1}}, 0},
          {"Punch:Left", {{807, 7}, {1058, 0}}, 0},
          {"Punch:None", {{807, 10}, {341, 1}}, 1, {{341, 0}}},
          {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 2}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 1}}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 0},
      },
      kWorkingOnly);
}

// The trays look their target up, then ask the tray module once, whatever the word.
TEST_F(GlimsaConverters, TraysAskTheTrayModuleOnceAfterTheTarget) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{265, 1}, {4116, 1}, {805, 1}};
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Other", items, 0, {265, 805}},
      {"AC_PaperSource", 1000, "Tray4", items, 1, {265, 805, 265, 265}},
      {"AC_SeparatorSheet", 1395, "Off", items, 1, {4116, 805, 4116, 4116}},
  });
  Close();
}

// The output bin and selection, paper sizes, punching and holes look their targets up, then read each of their
// conditions once, those of single words too, before any word, in the order of their words: the output bin the
// side tray of "SideJun" first, then the finisher and the centre tray of "MainTray".
TEST_F(GlimsaConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutBin", 1001, {266, 444, 780, 807, 798}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 320, 341, 4097, 798, 780}},
      {"AC_PaperSize", 1041, {8, 327, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 295, 7, 807, 1058}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
  });
  RunConverterReads(*h->object, {
      {"AC_Punch", 1042, "None", {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {295, 1}, {807, 0}, {1058, 0}}, 1,
       {341, 344, 343, 7, 295, 7, 807, 1058, 341, 344, 343, 7, 341, 344, 343, 7}},
  });
  Close();
}

// Every converter takes a missing value text as the empty text: it looks its targets up, asks its conditions
// and answers as it does for "".
TEST_F(GlimsaConverters, EveryConverterTakesAMissingTextAsEmpty) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> devices = {{780, 1}, {798, 1}, {804, 2}, {805, 1}, {806, 0},
                                     {807, 7}, {1058, 1}, {295, 2}, {320, 0}, {4097, 0}};
  const struct {
    const char* converter;
    LONG keyword;
    std::vector<DWORD> targets;
  } cases[] = {
      {"AC_PaperSize", 1041, {8, 327}},
      {"AC_OutPaperSize", 1002, {262}},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_PaperSource", 1000, {265}},
      {"AC_PaperType", 1074, {388}},
      {"AC_OHPInsertSheetBin", 1075, {389}},
      {"AC_Punch", 1042, {341, 344, 343, 7}},
      {"AC_SPL_SetColorMode", 1076, {270}},
      {"AC_PrintMode", 1078, {271}},
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_FrontCoverBin", 1138, {407}},
      {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
      {"AC_OutputSelection", 1168, {444, 266}},
      {"AC_NumOfPunchHoles", 1169, {445}},
      {"AC_PaperTypeForAPS", 1182, {4102}},
      {"AC_CsutomPaperSizeS", 1382, {10, 555}},
      {"AC_CsutomPaperSizeL", 1383, {9, 556}},
      {"AC_Screen", 1388, {511}},
      {"AC_SeparatorSheet", 1395, {4116}},
      {"AC_TrustMarking", 1379, {504}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    const std::vector<Item> items = AtZero(c.targets, devices);
    int missing = -1, empty = -1;
    const std::vector<DWORD> missingReads =
        ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, nullptr, set); }, &missing);
    const std::vector<DWORD> emptyReads =
        ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, "", set); }, &empty);
    EXPECT_EQ(missing, 0) << c.converter;
    EXPECT_EQ(empty, 0) << c.converter;
    EXPECT_EQ(missingReads, emptyReads) << c.converter;
    ASSERT_GE(missingReads.size(), c.targets.size()) << c.converter;
    EXPECT_EQ(std::vector<DWORD>(missingReads.begin(), missingReads.begin() + static_cast<std::ptrdiff_t>(c.targets.size())),
              c.targets)
        << c.converter;
  }
  Close();
}

// A missing value text compares as the empty text: the reset takes it, with a set and without one.
TEST_F(GlimsaConverters, ResetTakesAMissingTextAsEmpty) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  std::vector<Item> items;
  for (DWORD id : {8u, 262u, 265u, 320u, 326u, 481u, 267u, 325u, 321u, 404u, 405u, 406u, 336u, 339u, 293u, 334u,
                   331u, 444u, 266u, 4102u, 388u, 341u, 344u, 4097u, 271u, 4112u})
    items.push_back({id, 5});
  items.push_back({807, 0});
  items.push_back({798, 1});
  RunConverterCallReads(*h->object, {},
                        {{"AC_SPL_SetDefault", 1134, nullptr,
                          {.items = items,
                           .answer = 1,
                           .after = {{8, 9}, {262, 267}, {265, 7}, {320, 0}, {293, 2}, {266, 26}, {4102, 48},
                                     {271, 264}, {4112, 0}}}}});
  CAttrConverter* reset = ConverterNamed(*h->object, "AC_SPL_SetDefault");
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->Convert(1134, nullptr, nullptr), 1);
  EXPECT_EQ(reset->Convert(1134, "Yes", nullptr), 0);
  Close();
}

}  // namespace
