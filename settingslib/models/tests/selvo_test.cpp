#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/selvo_drivers.h"
#include "settingslib/models/selvo/selvo.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/selvo_items.h"

namespace {

using namespace modeltest;

class Selvo : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SelvoPOrnishDriverName(), "6.11.0.4", SelvoItems); }
};

class SelvoVersions : public ModelTest {};
TEST_F(SelvoVersions, RegistrationByVersion) {
  const std::type_index selvo = typeid(CQvDdmSelvoPOrnish);
  const std::string name = catalogue::SelvoPOrnishDriverName();
  RunRegistrationCases({{name, "6.11.0.3"},
                        {name, "6.11.0.4", selvo, 1041, 1543, kKindPrinter},
                        {name, "6.255.255.255", selvo, 1041, 1543, kKindPrinter},
                        {name, "7.0.0.0"}},
                       SelvoItems);
}

// The class's members follow the Vorlen lists; its device lists are as the model has them.
TEST_F(Selvo, MemberLists) {
  SelvoItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSelvoPOrnish>(), nullptr);
  EXPECT_EQ(Working(19), -1);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 65u + 88u + 12u - 25u + 27u);
  const std::vector<std::string> own = {
      "AC_PaperSize",         "AC_OutPaperSize",       "AC_Copies",        "AC_ConfidentialDocumentName",
      "AC_PrintType",         "AC_PrintMode",          "AC_Qualitytype",   "AC_GraphThinLine",
      "AC_Graph0PathClose",   "AC_ImageSmoothing",     "AC_Res",           "AC_PaperSource",
      "AC_FrontCoverBin",     "AC_BackCoverBin",       "AC_InsertSheetInterposerBin",
      "AC_PaperTypeForAPS",   "AC_PaperType",          "AC_ChgPaperProcess", "AC_PaperColorAPS",
      "AC_SpecifyScreen",     "AC_SwitchMonoPrint",    "AC_LetterheadDuplex", "AC_ElectronicSort",
      "AC_LineWidth",         "AC_GuaranteePrintDocProp", "AC_UserFontName", "AC_FontName"};
  EXPECT_EQ(std::vector<std::string>(converters.end() - 27, converters.end()), own);
  for (const std::string& name : own) EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  EXPECT_NE(std::find(converters.begin(), converters.end(), "AC_ConfidentialDocumentNameType"), converters.end());
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 31u + 4u);
  EXPECT_EQ(std::vector<std::string>(rules.end() - 14, rules.end()),
            (std::vector<std::string>{
                "CSR_PRINTTYPEtoCOPIES", "CSR_PAPERTYPEAPStoPAPERSOURCE", "CSR_OUTPUTPAPERSIZEtoPAPERSIZE",
                "CSR_PAPERSOURCEtoPAPERSIZE", "CSR_PAPERSIZEtoFRONTCOVERTRAY", "CSR_PAPERSIZEtoBACKCOVERTRAY",
                "CSR_PAPERSIZEtoINSERTSHEETTRAY", "CSR_PAPERSIZEtoPAPETYPE", "CSR_DUPLEXtoOUTPAPER",
                "CSR_DUPLEXtoPAPERTYPE", "CSR_ADJUSTSHARPNESStoPAGEPRINTMODE", "CSR_PRINTTYPEtoPAGECOMPOSETYPE",
                "CSR_PRINTMODEtoRESOLUTION", "CSR_RESOLUTIONtoPAPERSIZE"}));
  EXPECT_NE(std::find(rules.begin(), rules.end(), "CSR_PRINTTYPEtoCOLLATE"), rules.end());
  EXPECT_NE(std::find(rules.begin(), rules.end(), "CSR_PRINTTYPEtoUSERNAME"), rules.end());
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_FAXUNIT", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_TrayMoculeSelect", "DEVAC_RAMDISK"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_ConfidentialUserNameType"}));
}

TEST_F(Selvo, PaperSizesCopiesAndJob) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
      {"PaperSize:A3", {}, 1, {{8, 8}}},
      {"PaperSize:11X15", {}, 1, {{8, 276}}},
      {"PaperSize:JENVKAKU6", {}, 1, {{8, 419}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:16KAIW", {}, 0},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:OhhukuHagakiYoko", {}, 1, {{262, 82}}},
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Copies: +7", {}, 1, {{12, 7}}},
      {"Copies:abc", {}, 0},
      {"PrintType:Yes", {{1429, 0}}, 1, {{334, 1}, {336, 0}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      {"PrintType:SamplePrint", {{12, 2}}, 1, {{334, 2}}},
      {"PrintType:Fax", {}, 0},
  }, kWorkingOnly);
}

TEST_F(Selvo, DocumentNames) {
  const std::vector<TextItem> old = {{347, "old"}};
  RunSettings(
      {
          {"ConfidentialDocumentName:" + std::string(24, 'd'), {}, 1, {}, old, {{347, std::string(24, 'd')}}},
          {"ConfidentialDocumentName:" + std::string(25, 'd'), {}, 0, {}, old, old},
          {"ConfidentialDocumentName:", {}, 1, {}, old, {{347, ""}}},
      },
      kWorkingOnly);
}

TEST_F(Selvo, QualityAndResolution) {
  RunSettings({
      {"PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 600}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 300}}},
      {"QualityType:Design", {}, 1, {{390, 6}}},
      {"QualityType:Text", {}, 0},
      {"GraphThinLine:Yes", {}, 1, {{461, 1}}},
      {"Graph0PathClose:No", {{462, 1}}, 1, {{462, 0}}},
      {"ImageSmoothing:Yes", {}, 1, {{484, 1}}},
      {"Res:1200", {{271, 776}}, 1, {{14, 1200 * 65537}, {20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:Auto", {}, 1, {{14, 600 * 65537}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:400", {}, 0},
      {"GuaranteePrintDocProp:Yes", {}, 1, {{440, 1}, {350, 200}}},
      {"GuaranteePrintDocProp:No", {}, 1, {{440, 0}, {350, 300}}},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
      {"PaperColorAPS:Goldenrod", {}, 1, {{4115, 8}}},
      {"PaperColorAPS:auto", {}, 1, {{4115, 17}}},
      {"FontName:Courier", {}, 1, {{384, 28690}}},
      {"UserNameFont:Arial", {}, 1, {{384, 28678}}},
      {"FontName:Mincho", {}, 0},
      {"UserNameFont:Gothic", {}, 0},
  });
}

TEST_F(Selvo, PaperTypes) {
  RunSettings({
      {"PaperType:CoatedPaper", {}, 1, {{388, 24}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:CoatedPaper3", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Hagaki", {}, 1, {{4102, 18}}},
      {"PaperTypeForAPS:Label", {{805, 0}}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:ColorPaper", {}, 0},
  }, kWorkingOnly);
}

// The tray words by the tray module (805): Tray1 and MSI always, the others only where the module has them.
TEST_F(Selvo, TrayWordsByTrayModule) {
  struct Tray {
    const char* word;
    LONG value;
    std::vector<LONG> modules;
  } trays[] = {{"Tray1", 1, {0, 1, 2, 3, 4, 5, 6, 7}}, {"MSI", 4, {0, 1, 2, 3, 4, 5, 6, 7}},
               {"Tray2", 3, {1, 2, 3, 4, 6}},          {"Tray3", 2, {2, 3, 4}},
               {"Tray4", 257, {3, 4}},                 {"Tray5", 277, {4}},
               {"Tray2HCF", 285, {5}},                 {"Tray3HCF", 286, {6}}};
  const std::pair<const char*, DWORD> keywords[] = {
      {"PaperSource", 265}, {"FaceCoverTray", 407}, {"ReverceCoverTray", 408}, {"InsertSheetTray", 409}};
  std::vector<SettingCase> cases;
  for (const auto& [keyword, id] : keywords)
    for (const Tray& t : trays)
      for (LONG module = 0; module <= 7; ++module) {
        const bool fits = std::find(t.modules.begin(), t.modules.end(), module) != t.modules.end();
        cases.push_back({std::string(keyword) + ":" + t.word, {{805, module}}, fits ? 1 : 0,
                         fits ? std::vector<Item>{{id, t.value}} : std::vector<Item>{}});
      }
  cases.push_back({"PaperSource:Auto", {{265, 1}, {805, 0}}, 1, {{265, 7}}});
  cases.push_back({"FaceCoverTray:Auto", {}, 0});
  cases.push_back({"PaperSource:Tray2", {{805, kAbsent}}, 0});
  cases.push_back({"PaperSource:MSI", {{805, kAbsent}}, 1, {{265, 4}}});
  cases.push_back({"PaperSource:Tray1", {{265, kAbsent}}, 0});
  RunSettings(cases, kWorkingOnly);
}

// The tray words look their target up, try "Auto", "Tray1" and "MSI", then test the tray module (805) against
// each configuration in turn (one read per test, 1 to 6) and look the word up in the first that holds.
TEST_F(Selvo, TrayWordsTestTheModulesInTurn) {
  SelvoItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "MSI", {{265, 1}, {805, 4}}, 1, {265, 265, 265}},
      {"AC_PaperSource", 1000, "Tray3", {{265, 1}, {805, 2}}, 1, {265, 805, 805, 265, 265}},
      {"AC_PaperSource", 1000, "Tray5", {{265, 1}, {805, 4}}, 1, {265, 805, 805, 805, 805, 265, 265}},
      {"AC_PaperSource", 1000, "Tray5", {{265, 1}, {805, 3}}, 0, {265, 805, 805, 805}},
      {"AC_PaperSource", 1000, "Other", {{265, 1}, {805, 1}}, 0, {265, 805}},
      {"AC_FrontCoverBin", 1138, "Tray3HCF", {{407, 1}, {805, 6}}, 1, {407, 805, 805, 805, 805, 805, 805, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray2", {{407, 1}, {805, 0}}, 0, {407, 805, 805, 805, 805, 805, 805}},
  });
  Close();
}

// Without an attribute set the tray words answer as with no tray module.
TEST_F(Selvo, TrayWordsWithoutASet) {
  SelvoItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_PaperSource");
  ASSERT_NE(converter, nullptr);
  EXPECT_EQ(converter->Convert(1000, "Tray1", nullptr), 1);
  EXPECT_EQ(converter->Convert(1000, "Tray2", nullptr), 0);
  EXPECT_EQ(converter->Convert(1000, "Tray3HCF", nullptr), 0);
}

// Keywords that the Vorlen class takes and this model refuses, whatever the value.
TEST_F(Selvo, RefusedKeywords) {
  std::vector<SettingCase> cases;
  for (const char* keyword :
       {"ChangePaperProcessing", "SwitchMonoPrint", "LetterheadDuplex", "ElectronicSort", "LineWidth"})
    for (const char* value : {"Yes", "No", "Normal", "Enable", "Thinner"})
      cases.push_back({std::string(keyword) + ":" + value, {}, 0});
  cases.push_back({"ConfidentialDocumentNameType:Auto", {}, 1, {{335, 1}}});  // Vorlen's, kept
  RunSettings(cases, kWorkingOnly);
}

}  // namespace
