#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/models/fenwil/fenwil2.h"
#include "settingslib/models/tests/fenwil_items.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// This generation's finishing options: staple finisher (773 = 1), punch unit (807 = 3), hole setting (1058).
constexpr Item kStapler{773, 1};
constexpr Item kPuncher{807, 3};
constexpr Item kBooklet{794, 1};
constexpr Item kFolder{793, 1};
constexpr Item kOutA4{262, 9};
constexpr Item kCollated{18, 1};
constexpr Item kLandscape{7, 2};
constexpr Item kTray5{265, 4};

class Fenwil2Test : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FenwilDriverName(), "2.7.0.5", Fenwil2Items); }

  CQvDdmFenwil2* Fenwil2() { return ObjectAs<CQvDdmFenwil2>(); }
};

class Fenwil2Versions : public ModelTest {};
TEST_F(Fenwil2Versions, RegistrationByVersion) {
  const std::string name = catalogue::FenwilDriverName();
  RunRegistrationCases(
      {
          {name, "2.6.0.9"},
          {name, "2.6.0.10", typeid(CQvDdmFenwil), 150, 1173},
          {name, "2.7.0.4", typeid(CQvDdmFenwil), 150, 1173},
          {name, "2.7.0.5", typeid(CQvDdmFenwil2), 176, 1255},
          {name, "2.9.9.9", typeid(CQvDdmFenwil2), 176, 1255},
          {name, "3.0.0.0"},
      },
      Fenwil2Items);
}

// A driver version and the generation it makes, 1 or 2.
struct VersionCase {
  const char* version;
  int generation;
};

// Keywords the second generation takes back or switches off, against the first generation's answers.
class FenwilGenerations : public ModelTest, public ::testing::WithParamInterface<VersionCase> {};
TEST_P(FenwilGenerations, KeywordsBackAndOff) {
  const VersionCase& v = GetParam();
  Install(catalogue::FenwilDriverName(), v.version, [] {
    Fenwil2Items();
    for (DWORD id : {4103u, 506u}) SetInt(id, 0);
  });
  // The answers of the first and the second generation.
  const std::vector<ByDriver<std::string, int>> rows = {
      {"ColorToBlack:Yes", {1, 0}},       {"TextColorToBlack:Yes", {1, 0}},   {"GraphColorToBlack:Yes", {1, 0}},
      {"DevmodeBufferCheck:Yes", {1, 0}}, {"DashedLineCycle:Normal", {1, 0}}, {"Usuzumi:Yes", {1, 0}},
      {"DelayedPrintHour:5", {0, 1}},     {"ConfidentialDocumentNameType:Set", {0, 1}},
      {"GuaranteePrintDocProp:Yes", {0, 1}}, {"PrintType:Yes", {0, 1}},    {"PosterDivision:1X2", {1, 0}},
      {"PaperSize:Hagaki", {0, 1}},       {"OutBin:MainTray", {1, 1}},
  };
  RunSettings(CasesFor(rows, static_cast<size_t>(v.generation - 1),
                       [](const std::string& settings, int answer) { return SettingCase{settings, {}, answer}; }),
              kWorkingOnly);
}
// The ignore table is built under its scope alone, with no yield of its own, on both generations.
TEST_P(FenwilGenerations, IgnoreTableYieldsNothingOfItsOwn) {
  Install(catalogue::FenwilDriverName(), GetParam().version, Fenwil2Items);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(YieldsOf([&] { h->object->CreateIgnoreIDTable(); }),
            YieldsOf([] { CTraceScope scope(u"", u"", nullptr, 0); }));
  Close();
}
INSTANTIATE_TEST_SUITE_P(Generations, FenwilGenerations,
                         ::testing::Values(VersionCase{"2.6.0.10", 1}, VersionCase{"2.7.0.5", 2}));

// The second generation's cover-tray helper tests a cover's tray only while the cover is on.
TEST_F(Fenwil2Test, CoverTrayHelperReadsATrayOnlyForACoverOn) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_FOLDINGCOVERBINtoPAPERTYPE", {
      {{{388, 1}, {4097, 1}, {404, 0}, {407, 4}, {405, 1}, {408, 1}, {406, 1}, {409, 4}}, 0,
       {388, 4097, 404, 405, 408, 406, 409, 388, 388, 388, 388, 388, 388, 388, 4097}},
      {{{388, 1}, {4097, 1}, {404, 1}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}, 0,
       {388, 4097, 404, 407, 388, 388, 388, 388, 388, 388, 388, 4097}},
  });
  Close();
}

// The punch rule by the cover trays asks the cover-tray helper first, then the hole setting only when a cover
// comes from "Tray5"; the rows apply only then.
TEST_F(Fenwil2Test, PunchCoverTrayRuleAsksTheCoverTraysBeforeTheHoleSetting) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PUNCHCOVERBINtoPAPERTYPE", {
      {{{388, 2}, {341, 1}, {404, 0}, {405, 0}, {406, 0}, {1058, 1}}, 1, {388, 341, 404, 405, 406}},
      {{{388, 2}, {341, 1}, {404, 0}, {405, 0}, {406, 0}, {1058, 0}}, 1, {388, 341, 404, 405, 406}},
      {{{388, 2}, {341, 1}, {404, 1}, {407, 4}, {1058, 0}}, 1, {388, 341, 404, 407, 1058}},
      {{{388, 2}, {341, 1}, {404, 1}, {407, 4}, {1058, 4}}, 0, {388, 341, 404, 407, 1058, 341, 388}},
  });
  Close();
}

TEST_F(Fenwil2Test, MemberLists) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 160u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 31, converters.end() - 26),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_OutBin", "AC_OutputSelection",
                                      "AC_PosterDivision"}));
  EXPECT_EQ(converters.back(), "AC_GraphColorToBlack");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 64u);
  EXPECT_EQ(rules[0], "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(rules[1], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[20], "CSR_INSERTSHEETtoINSERTSHEETPOS");
  EXPECT_EQ(rules[21], "CSR_PRINTTYPEtoUSERNAME");
  EXPECT_EQ(rules[44], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION");
  EXPECT_EQ(rules.back(), "CSR_ZFOLDtoSTAPLE");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_PaperHolePunchingToPunchHoleSetting",
                                      "DEVAC_Punch", "DEVAC_Staple", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_FoldedPaperTray", "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JobOwnerNameUser", "DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH",
                                      "DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH"}));
}

TEST_F(Fenwil2Test, PapersTypesAndPrintModes) {
  RunSettings({
      {"PaperSize:hagaki", {{327, 12}}, 1, {{8, 43}, {327, 12}}},
      {"PaperSize:A1", {kOutA4}, 1, {{8, 270}}},
      {"PaperSize:A4", {}, 1, {{8, 9}, {327, 8}}},
      {"OutPaper:Hagaki", {}, 1, {{262, 43}}},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {kStapler}, 0},
      {"OutputSelection:NotSpecified", {{266, 12}, {444, 2}}, 1, {{444, 0}, {266, 1}}},
      {"PosterDivision:1X2", {}, 0},
      {"PosterDivision:4X4", {}, 1, {{296, 1028}}},
      {"PaperType:SuperThickReverce", {}, 1, {{388, 8}}},
      {"PaperTypeForAPS:Anything", {}, 1, {{4102, 48}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"PrintType:Delayed", {}, 1, {{334, 4}}},
      {"PrintMode:Normal", {{443, 0}, {440, 0}}, 1, {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 3}, {20, 200}, {21, 200}}, 1, {{271, 264}, {350, 200}, {20, 200}, {21, 200}}},
      {"PrintMode:HighQuality", {{443, 0}, {20, 300}}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 776}, {440, 0}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"GuaranteePrintDocProp:Yes", {{271, 264}}, 1, {{440, 1}, {350, 200}, {20, 600}, {21, 600}}},
      {"GuaranteePrintDocProp:No", {{271, 257}, {350, 300}, {20, 600}}, 1, {{440, 0}, {350, 300}, {20, 600}}},
      {"ConfidentialDocumentNameType:Auto", {}, 1, {{335, 1}}},
      {"NupFrame:Yes", {}, 1, {{502, 1}}},
      {"ErrorReport:No", {{501, 1}}, 1, {{501, 0}}},
      {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
      {"DelayedPrintHour:23", {}, 1, {{4100, 23}}},
      {"DelayedPrintHour:24", {}, 0},
      {"DelayedPrintHour:-1", {}, 0},
      {"DelayedPrintHour:7pm", {}, 1, {{4100, 7}}},
      {"DelayedPrintMinute:none", {{4101, 30}}, 1, {{4101, 0}}},
      {"Usuzumi:Yes", {{270, 0}}, 0},
      {"Usuzumi:Yes", {{270, 1}}, 1, {{486, 1}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:Auto", {{270, 1}, {486, 1}}, 1, {{270, 0}, {486, 0}}},
      {"ColorMode:BlackAndWhite", {{486, 1}}, 1, {{270, 1}, {486, 1}}},
      // Keywords this generation refuses.
      {"DashedLineCycle:Normal", {}, 0},
      {"DevmodeBufferCheck:Yes", {}, 0},
      {"ColorToBlack:Yes", {}, 0},
      {"TextColorToBlack:Yes", {}, 0},
      {"GraphColorToBlack:Yes", {}, 0},
  });
}

TEST_F(Fenwil2Test, FinishingWords) {
  RunSettings({
      {"NumOfPunchHoles:PunchHole3", {kPuncher, {1058, 2}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {kPuncher, {1058, 2}}, 0},
      {"NumOfPunchHoles:PunchHole4", {kPuncher, {1058, 4}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, 4}}, 1, {{445, 0}}},
      {"Staple:UpperLeft", {kStapler, kOutA4, kCollated, {295, 2}, kLandscape}, 1, {{320, 2}, {326, 259}}},
      {"Staple:UpperLeftLAND", {kStapler, kOutA4, kCollated, {295, 2}}, 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeft", {{773, 0}}, 0},
      {"Staple:UpperLeft", {{807, 0}, {773, 1}, kOutA4, kCollated}, 1, {{320, 2}}},
      {"Staple:None", {kStapler, {320, 11}, {326, 2056}, {4097, 5}, {4112, 2}}, 1, {{320, 0}, {4097, 0}, {4112, 0}}},
      {"Punch:Left", {kPuncher, kOutA4, {295, 2}, kLandscape}, 1, {{341, 1}, {344, 771}}},
      {"Punch:LeftLAND", {kPuncher, kOutA4, {295, 2}}, 1, {{344, 771}, {7, 2}}},
      {"Punch:Left", {{807, 0}}, 0},
      {"EnableZFolding:Yes", {kFolder}, 1, {{497, 1}, {4097, 6}}},
      {"EnableZFolding:Yes", {}, 0},
      {"Folding:FoldingZ", {kFolder, {497, 1}}, 1, {{4097, 1}, {497, 0}}},
      {"Folding:FoldingZMixSize", {kFolder}, 1, {{4097, 6}, {4112, 0}, {497, 1}}},
      {"Folding:FoldingZMixSize", {kBooklet}, 0},
      {"Folding:FoldingFolioMulti", {kBooklet, kOutA4}, 1, {{4097, 5}, {4112, 1}, {497, 0}}},
  }, kWorkingOnly);
  RunSettings({{"ConfidentialDocumentName:" + std::string(24, 'c'), {}, 1},
               {"ConfidentialDocumentName:" + std::string(25, 'c'), {}, 0}},
              kWorkingOnly);
}

TEST_F(Fenwil2Test, PrintTypeCoversAndStapling) {
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", {{334, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 1}}, "", {{1033, "Sato"}}},
      {"Copies:1", {{334, 2}, kCollated}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 2}}, "PRINTTYPEtoCOLLATE", {{1033, "Sato"}}},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, kOutA4}, ""},
      {"Copies:1", {kOutA4, {404, 1}, {4097, 5}}, ""},
      {"Copies:1", {kOutA4, {405, 1}, {4097, 5}}, "FOLDINGtoCOVER"},
      {"Copies:2", {{404, 1}}, "COVERTYPEtoCOLLATE_COPIES"},
      {"Copies:2", {{404, 1}, kCollated}, ""},
      {"Copies:1", {{404, 1}}, ""},
      {"Copies:1", {{406, 1}, {415, 2}}, ""},
      {"Copies:1", {{388, 7}, {265, 4}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {kOutA4, {320, 11}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {kOutA4, {320, 2}}, ""},  // collation needed only for saddle stitching
      {"Copies:1", {kOutA4, kCollated, {320, 11}, {331, 1}}, "STAPLEtoOFFSETCATCH"},
      {"Copies:1", {kOutA4, {320, 2}, {4097, 6}, {498, 1}}, "FOLDINGtoSTAPLE"},
      // Staple masks of this class's helper.
      {"Copies:1", {{262, 13}, {320, 1}, kLandscape}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{262, 13}, {320, 1}}, ""},
      {"Copies:1", {{262, 13}, {320, 3}}, "PAPERSIZEtoSTAPLEPOSITION"},
      // Mixed sizes.
      {"Copies:1", {{320, 9}, {498, 1}}, ""},
      {"Copies:1", {{320, 9}, {498, 1}, {8, 11}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 12}, {1058, 4}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 12}, {1058, 2}, {445, 2}}, ""},
      {"Copies:1", {{320, 9}, {341, 5}, {498, 1}, {8, 12}, {1058, 2}, {445, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE"},
      {"Copies:1", {{320, 10}, {341, 5}, {498, 1}, {8, 12}, {1058, 2}, {445, 2}}, ""},
      {"Copies:1", {{320, 9}, {341, 5}, {498, 1}, {8, 8}, {1058, 4}, {445, 1}}, ""},
      {"Copies:1", {{320, 9}, {341, 5}, {498, 1}, {8, 8}, {1058, 4}, {445, 1}, kLandscape},
       "STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE"},
      {"Copies:1", {kTray5, {388, 2}, kOutA4, {320, 11}, kCollated}, ""},
      {"Copies:1", {kTray5, {388, 2}, kOutA4, {320, 2}}, "STAPLEtoPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {388, 8}, kOutA4, {320, 2}, kCollated}, "COVERBINtoPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {388, 8}, kOutA4, {320, 9}, kCollated, {262, 267}, {498, 1}}, ""},
      // Double stapling in duplex by the sheet's orientation.
      {"Copies:1", {kOutA4, {320, 1}, {16, 2}}, ""},
      {"Copies:1", {kOutA4, {320, 3}, {16, 2}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {kOutA4, {320, 3}, {16, 2}, {295, 2}, kLandscape}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {kOutA4, {320, 3}, {16, 2}, {295, 2}}, ""},
      {"Copies:1", {{320, 10}, {498, 1}, {8, 8}, {16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{320, 10}, {498, 1}, {8, 8}, {16, 3}}, ""},
      {"Copies:1", {kOutA4, {4097, 6}, {498, 1}, {295, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
  });
}

TEST_F(Fenwil2Test, PunchingFoldingAndBindingSide) {
  constexpr Item kZFold{4097, 1}, kFoldRight{4098, 1};
  RunRules({
      {"Copies:1", {kOutA4, {341, 5}, {4097, 6}, {262, 267}, {498, 1}, kFoldRight}, ""},
      {"Copies:1", {kOutA4, {341, 1}, {4097, 6}, {498, 1}}, "FOLDINGtoPUNCH"},
      {"Copies:1", {{262, 8}, {341, 1}, {1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{262, 8}, {341, 1}, {1058, 1}, kLandscape}, ""},
      {"Copies:1", {{262, 13}, {341, 1}, {1058, 4}, kLandscape}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, {341, 1}}, "PAPERSIZEtoPUNCHPOSITION"},  // no hole setting
      {"Copies:1", {{265, 4}, {388, 8}, kOutA4, {341, 1}, {1058, 1}}, "PUNCHtoPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {388, 2}, {341, 5}, {498, 1}, {1058, 1}}, "PUNCHCOVERBINtoPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {388, 2}, {341, 5}, {498, 1}}, ""},  // no hole setting
      {"Copies:1", {kOutA4, kCollated, {341, 1}, {320, 4}, {1058, 1}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, kCollated, {341, 2}, {320, 3}, {1058, 1}}, ""},
      {"Copies:1", {{262, 8}, kCollated, {341, 2}, {320, 3}, {1058, 2}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, {341, 1}, {16, 3}, {1058, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, {341, 1}, {16, 2}, {1058, 1}}, ""},
      // Folding.
      {"Copies:1", {kOutA4, {321, 2}, {16, 2}, {4097, 6}}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", {kOutA4, {4097, 2}, {331, 1}}, "OUTPUTSELECTIONtoOFFSETCATCH"},
      {"Copies:1", {kOutA4, {4097, 7}}, "OUTPUTSELECTIONtoOFFSETCATCH"},
      {"Copies:1", {kOutA4, {4097, 2}}, ""},
      {"Copies:1", {{4097, 2}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{262, 43}, kZFold}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {kOutA4, {4097, 4}, {265, 4}, {388, 7}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {kOutA4, {4097, 4}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {kOutA4, kZFold, {404, 1}, {407, 4}, {388, 7}}, "FOLDINGCOVERBINtoPAPERTYPE"},
      {"Copies:1", {kOutA4, {4112, 2}, {404, 1}, {407, 4}, {388, 2}}, "BOOKLET_FINISHINGtoPAPERTYPE"},
      {"Copies:1", {kOutA4, {4112, 2}, {404, 1}, {407, 1}, {388, 2}}, ""},
      // Z-folding against stapling and punching, by the sheet's orientation.
      {"Copies:1", {kOutA4, kCollated, {320, 11}, kZFold}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 4}, kZFold, kFoldRight}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 4}, kZFold}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 4}, kZFold, kLandscape}, ""},
      {"Copies:1", {kOutA4, {341, 4}, kZFold, {1058, 1}}, ""},
      {"Copies:1", {kOutA4, {341, 4}, kZFold, kLandscape, {1058, 1}}, "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", {{320, 9}, {498, 1}, {4097, 6}, {8, 9}}, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", {{320, 9}, {498, 1}, {4097, 6}, {8, 9}, kFoldRight}, ""},
      {"Copies:1", {{4097, 6}, {498, 1}, {8, 8}}, "DIRECTION_OF_ZFOLDINGtoMIXZFOLDING"},
      {"Copies:1", {{4097, 6}, {498, 1}, {8, 8}, kLandscape}, ""},
      {"Copies:1", {{4097, 6}, kFoldRight}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      // Binding side by the sheet's orientation.
      {"Copies:1", {kOutA4, kCollated, {267, 1}, {320, 2}}, ""},
      {"Copies:1", {kOutA4, kCollated, {267, 1}, {320, 2}, {295, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {kOutA4, kCollated, {267, 4}, {320, 1}, {295, 2}}, ""},
      {"Copies:1", {kOutA4, {267, 1}, {341, 1}, {1058, 1}}, ""},
      {"Copies:1", {kOutA4, {267, 1}, {341, 2}, {1058, 1}}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, {16, 3}, kLandscape}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      // Inherited rules taken out of force.
      {"Copies:1", {{321, 1}, {404, 1}, {406, 1}, {415, 2}}, ""},
      {"Copies:1", {{320, 9}, {498, 1}, {265, 1}}, ""},
  });
}

// Without a scratch rule the helpers answer 0 and end the check.
TEST_F(Fenwil2Test, HelpersWithoutAScratchRule) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  CQvDdmFenwil2* model = Fenwil2();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // the working set loaded
  CAttrSet& set = h->object->workingSet();
  int flags[20] = {}, flag = 7;
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(&set, nullptr, flags, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_COVERBINtoCOVERTYPE(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_NUPtoORIENTATION(&set, nullptr, &flag, 0, 0), 0);
  EXPECT_EQ(flag, 7);
  // With one: A4 as the effective size, every staple position.
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 35);
  EXPECT_EQ(model->LO_CSR_NUPtoORIENTATION(&set, std::make_unique<CConstraintRule>(*model, ""), &flag, 0, 0), 1);
  EXPECT_EQ(flag, 1);
}

// The staple mask past its rows takes the printed size, then the user paper, then the staple position; without
// both sizes it answers 0 as it looks the inputs up.
TEST_F(Fenwil2Test, StapleMaskReadsTheStapleAfterTheUserPaper) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  CQvDdmFenwil2* model = Fenwil2();
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(StoreUserPaper({3, 2100, 2970}));
  const auto mask = [model](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  // Past the inputs and the 14 rows (262 per row, and 8 after each 267 it meets).
  ExpectCallReads("user paper as output", mask, {}, {{{262, 264}, {8, 9}, {320, 2}}, 3, {}, {{262, 320}}, {}, 16});
  ExpectCallReads("user paper as printed", mask, {},
                  {{{262, 267}, {8, 264}, {320, 11}}, 48, {}, {{262, 8, 320}}, {}, 23});
  ExpectCallReads("custom size", mask, {}, {{{262, 256}, {8, 9}, {320, 2}}, 0, {}, {{262}}, {}, 16});
  ExpectCallReads("no paper size", mask, {}, {{{262, 264}, {320, 2}}, 0, {}, {{262}}});
  RemoveUserPaper(3);
}

TEST_F(Fenwil2Test, MarginsByPaperName) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},       {"A4", 500, 0, 500, 0, 1},   {"A5", 500, 500, 500, 500, 1},
      {"A4", 501, 0, 0, 0, 0},     {"Hagaki", 500, 0, 500, 0, 0}, {"hagaki", 499, 0, 500, 0, 1},
      {"User0", 0, 0, 0, 0, 0},    {"User21", 0, 0, 0, 0, 0},   {"User7", 0, 0, 0, 0, 0},
      {"A6", 0, 0, 0, 0, 0},
  });
}

}  // namespace

namespace {

// The class with its sheet-orientation operation counted.
class CCountedFenwil2 : public CQvDdmFenwil2 {
 public:
  using CQvDdmFenwil2::CQvDdmFenwil2;
  int LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int a,
                              int b) override {
    ++sheets;
    return CQvDdmFenwil2::LO_CSR_NUPtoORIENTATION(set, std::move(scratch), flag, a, b);
  }
  int sheets = 0;
};

class Fenwil2Sheet : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedFenwil2>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.7.0.5", kKindPrinter, 176, 1255);
    startItems = Fenwil2Items;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedFenwil2>> model_;
};

// With Z-folding the staple and punch rules allow no position first and ask for the sheet's orientation only
// for a position.
TEST_F(Fenwil2Sheet, ZFoldRulesAskTheOrientationAfterTheirFirstRow) {
  struct Case {
    const char* rule;
    DWORD position;
    LONG value;
    int answer, sheets;
  };
  const Case cases[] = {
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", 320, 0, 1, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", 320, 6, 1, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", 341, 0, 1, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", 341, 4, 1, 1},
  };
  ASSERT_NE(Open(), nullptr);
  CCountedFenwil2* o = ObjectAs<CCountedFenwil2>();
  ASSERT_NE(o, nullptr);
  for (const Case& c : cases) {
    o->sheets = 0;
    RunRuleAnswers(*o, {{c.rule, {{c.position, c.value}, {4098, 0}, {4097, 1}, {7, 1}, {295, 1}}, c.answer}});
    EXPECT_EQ(o->sheets, c.sheets) << c.rule << " " << c.value;
  }
}

// The choices look their targets up, then read a condition only for the word that has it: a refused word reads
// the targets alone.
TEST_F(Fenwil2Test, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497}},
      {"AC_NumOfPunchHoles", 1169, {445}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112}},
      {"AC_Punch", 1042, {341, 344, 343, 7}},
  });
  // The staple and punch words ask the finisher, then the sheet as far as their code turns with it; the print
  // modes ask the automatic resolution, and "Normal" with it the guarantee.
  const std::vector<Item> staple = {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {4097, 0}, {4112, 0}, kStapler, {295, 1},
                                    kBooklet};
  const std::vector<Item> noStapler = {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {4097, 0}, {4112, 0}, {773, 0},
                                       {295, 1}, kBooklet};
  const std::vector<DWORD> st = {320, 326, 342, 7, 4097, 4112};
  const auto then = [](std::vector<DWORD> a, std::initializer_list<std::vector<DWORD>> more) {
    for (const auto& b : more) a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Item> punch = {{341, 0}, {344, 0}, {343, 0}, {7, 1}, kPuncher, {295, 1}};
  const std::vector<Item> noPunch = {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {807, 0}, {295, 1}};
  const std::vector<DWORD> pu = {341, 344, 343, 7};
  const std::vector<Item> mode = {{271, 264}, {350, 200}, {20, 600}, {21, 600}, {443, 0}, {440, 1}};
  const std::vector<Item> fixedRes = {{271, 264}, {350, 200}, {20, 600}, {21, 600}, {443, 3}, {440, 1}};
  const std::vector<DWORD> pm = {271, 350, 20, 21};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", staple, 1, then(st, {{320}, st, st})},
      {"AC_Staple", 1006, "UpperLeft", staple, 1, then(st, {{773, 295, 7}, st, st})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, then(st, {{773, 295}, st, st})},
      {"AC_Staple", 1006, "MixSize", staple, 1, then(st, {{773}, st, st})},
      {"AC_Staple", 1006, "SaddleStich", staple, 1, then(st, {{794}, st, st})},
      {"AC_Staple", 1006, "UpperLeft", noStapler, 0, then(st, {{773}})},
      {"AC_Punch", 1042, "None", punch, 1, then(pu, {pu, pu})},
      {"AC_Punch", 1042, "Left", punch, 1, then(pu, {{807, 295, 7}, pu, pu})},
      {"AC_Punch", 1042, "LeftLAND", punch, 1, then(pu, {{807, 295}, pu, pu})},
      {"AC_Punch", 1042, "MixSize", punch, 1, then(pu, {{807}, pu, pu})},
      {"AC_Punch", 1042, "Left", noPunch, 0, then(pu, {{807}})},
      {"AC_PrintMode", 1078, "Normal", mode, 1, then(pm, {{443, 440}, pm, pm})},
      {"AC_PrintMode", 1078, "HighQuality", mode, 1, then(pm, {{443}, pm, pm})},
      {"AC_PrintMode", 1078, "Normal", fixedRes, 1, then(pm, {{443}, pm, pm})},
  });
  const std::vector<Item> res = {{20, 0}, {21, 0}, {443, 0}, {271, 264}, {440, 1}};
  const std::vector<Item> guarantee = {{440, 0}, {350, 0}, {20, 0}, {21, 0}, {271, 264}};
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "Auto", res, 1, {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
      {"AC_GuaranteePrintDocProp", 1163, "No", guarantee, 1,
       {440, 350, 20, 21, 271, 440, 350, 20, 21, 440, 350, 20, 21}},
      // The fold words ask their tray, and the saddle stitching where their values follow it, only once they are
      // the value.
      {"AC_Folding", 1172, "FoldingZ", {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}, kFolder, kBooklet}, 1,
       {4097, 4112, 320, 326, 497, 793, 4097, 4112, 320, 326, 497, 4097, 4112, 320, 326, 497}},
      {"AC_Folding", 1172, "FoldingFolioMulti", {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}, kFolder, {794, 0}},
       0, {4097, 4112, 320, 326, 497, 794}},
      {"AC_Folding", 1172, "FoldingNone", {{4097, 0}, {4112, 0}, {320, 11}, {326, 0}, {497, 0}, kFolder, kBooklet}, 1,
       {4097, 4112, 320, 326, 497, 320, 4097, 4112, 320, 326, 497, 4097, 4112, 320, 326, 497}},
      // The hole words ask the punch unit, then the hole setting they name, only once they are the value.
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 2}, kPuncher, {1058, 1}}, 1, {445, 807, 1058, 445, 445}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 2}, kPuncher, {1058, 2}}, 0, {445, 807, 1058}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 2}, {807, 0}, {1058, 2}}, 1, {445, 807, 445, 445}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole4", {{445, 2}, {807, 0}, {1058, 4}}, 0, {445, 807}},
  });
  Close();
}

// The punch holes look their target up before they read the hole setting; the folded-paper tray asks its
// trigger, then looks its targets up before it asks the folding.
TEST_F(Fenwil2Test, OptionConvertersLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    CallReadsCase c;
  } cases[] = {
      {"DEVAC_PunchHoleStatusToPunchHole",
       {{{445, 0}, {1058, 2}}, 1, {}, std::vector<DWORD>{445, 1058, 445, 445}, {}, 0, {{445, 2}}}},
      {"DEVAC_FoldedPaperTray",
       {{{793, 0}, {4097, 6}, {497, 1}}, 1, {}, std::vector<DWORD>{793, 4097, 497, 4097, 4097, 497, 4097, 497},
        {}, 0, {{4097, 0}, {497, 0}}}},
  };
  for (const auto& k : cases) {
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, k.converter);
    ASSERT_NE(converter, nullptr) << k.converter;
    ExpectCallReads(k.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {}, k.c);
  }
  Close();
}

// The user-name rule tries its rows with a name given too, each row reading the print type; without a name the
// same rows refuse.
TEST_F(Fenwil2Test, UserNameRuleTriesItsRowsWithAName) {
  ASSERT_NE(Open(), nullptr);
  RunUserNameRowsTried(*h->object);
}

}  // namespace

namespace {

// The staple and punch helpers try each size's "SameAsPaperSize" row, then its output-size row, size by size.
TEST_F(Fenwil2Test, SizeFactsTryEachSizeInTurn) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  CQvDdmFenwil2* model = Fenwil2();
  ASSERT_NE(model, nullptr);
  ExpectSizeFactsEachSizeInTurn(*model, 2, 4);
  Close();
}

}  // namespace

namespace {

// Mixed-size finishing tries its twelve mixing rows first; only when none matches does it ask the punch and the
// hole setting for the B4 and B5 rows.
TEST_F(Fenwil2Test, MixedSizeAsksTheHoleSettingAfterItsRows) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLE_MIXSIZEtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  const std::vector<DWORD> head = {262, 8, 320, 341, 320, 341};
  std::vector<DWORD> twelve;
  for (int k = 0; k < 12; ++k) twelve.insert(twelve.end(), {262, 8});
  ExpectCallReads("a mixing row", check, {},
                  {.items = {{262, 267}, {8, 9}, {320, 9}, {341, 0}, {1058, 4}}, .answer = 1,
                   .order = Then(head, {262, 8, 262, 8, 320})});
  ExpectCallReads("B4 with four holes", check, {},
                  {.items = {{262, 267}, {8, 12}, {320, 0}, {341, 5}, {1058, 4}}, .answer = 0,
                   .order = Then(Then(head, twelve), {341, 1058, 262, 8})});
  ExpectCallReads("B5 with one hole", check, {},
                  {.items = {{262, 267}, {8, 13}, {320, 0}, {341, 5}, {1058, 1}}, .answer = 1,
                   .order = Then(Then(head, twelve), {341, 1058, 262, 8, 262, 8})});
  ExpectCallReads("A5 stapled", check, {},
                  {.items = {{262, 267}, {8, 11}, {320, 10}, {341, 0}, {1058, 4}}, .answer = 0,
                   .order = Then(Then(head, twelve), {341, 262, 8, 262, 8})});
  Close();
}

}  // namespace

namespace {

// Mixed-size stapling with mixed-size punching reads the staple and the punch once each, then, when either mixed
// pairing holds, the hole setting once, and tries the block it names.
TEST_F(Fenwil2Test, MixedPunchBlockReadsEachItemOnce) {
  Fenwil2Items();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  const std::vector<DWORD> head = {8, 7, 445, 320, 341};
  const std::vector<DWORD> b4Rows = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 445, 8, 7, 445, 8, 7, 445};
  ExpectCallReads("no mixed pairing", check, {},
                  {.items = {{8, 9}, {7, 1}, {445, 0}, {320, 0}, {341, 0}, {1058, 2}}, .answer = 1, .order = head});
  ExpectCallReads("stapled 9 with two holes: block W", check, {},
                  {.items = {{8, 12}, {7, 1}, {445, 2}, {320, 9}, {341, 5}, {1058, 2}}, .answer = 0,
                   .order = Then(Then(head, {1058}), b4Rows)});
  ExpectCallReads("stapled 10 with two holes: block V", check, {},
                  {.items = {{8, 12}, {7, 1}, {445, 2}, {320, 10}, {341, 5}, {1058, 2}}, .answer = 1,
                   .order = Then(Then(head, {1058}), b4Rows)});
  ExpectCallReads("no block for the hole setting", check, {},
                  {.items = {{8, 9}, {7, 1}, {445, 0}, {320, 9}, {341, 5}, {1058, 0}}, .answer = 1,
                   .order = Then(head, {1058})});
  Close();
}

}  // namespace
