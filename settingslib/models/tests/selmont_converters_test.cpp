#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/selmont/selmont.h"
#include "settingslib/models/tests/selmont_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class SelmontConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SelmontLiteDriverName(), "2.6.0.5", SelmontItems); }
};

// Each driver name selects the base model from its least version on, up to the family's end.
class SelmontVersions : public ModelTest {};
TEST_F(SelmontVersions, RegistrationByNameAndVersion) {
  const std::string lite = catalogue::SelmontLiteDriverName(), second = catalogue::SelmontLiteSecondDriverName();
  const std::type_index made = typeid(CQvDdmSelmontLite);
  RunRegistrationCases({{lite, "2.6.0.5", made, 153, 1186},
                        {lite, "2.9.1.0", made, 153, 1186},
                        {lite, "2.6.0.4"},
                        {lite, "3.0.0.0"},
                        {second, "1.0.0.4"},
                        {second, "1.0.0.5", made, 153, 4080},
                        {second, "2.0.0.0", made, 153, 4080}},
                       SelmontItems);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(SelmontConverters, MemberListsAfterConstruction) {
  SelmontItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 111u + 48u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member replaces keep the base's order and come first.
  std::set<std::string> own(converters.begin() + 111, converters.end());
  std::vector<std::string> kept;
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 111), kept);
  EXPECT_EQ(converters[111], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[111 + 22], "AC_InsertSheetPos");
  EXPECT_EQ(converters.back(), "AC_GraphicDisporsal");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 44u);
  EXPECT_EQ(rules.front(), "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE");
  EXPECT_EQ(rules[20], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
  EXPECT_EQ(rules.back(), "CSR_HDD");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_TrayModuleSelect",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_RestrictColorMode",
                                      "DEVAC_ColorModeIcmMode", "DEVAC_PaperSizeGroup", "DEVAC_SWITCHPAPERSIZE"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser",
                                      "DEVCSR_SENDMAILtoMAILADDRESS"}));
}

// Paper sizes by the paper size group (804) and the 8K/16K switch (806); long papers set a poster.
TEST_F(SelmontConverters, PaperSizesByGroup) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 12}}, 1, {{8, 11}, {327, 12}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:Hagaki", {{804, 1}, {265, 4}, {388, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}, {327, 258}}},
      {"PaperSize:8KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8X10", {{804, 3}, {265, 4}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 1}}, 0},
      {"PaperSize:COM10", {{804, kAbsent}}, 0},
      {"PaperSize:SRA3", {{804, kAbsent}, {265, 4}}, 1, {{8, 261}, {327, 8}}},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:LongAx3", {{265, 4}}, 1, {{8, 307}, {262, 311}, {321, 1}, {296, 259}, {453, 0}, {449, 0}}},
      {"PaperSize:LongBx4", {{265, 4}}, 1, {{8, 310}, {262, 312}, {321, 1}, {296, 260}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:LongB", {{265, 4}}, 1, {{262, 312}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:Monarch", {{804, 4}, {265, 4}, {388, 1}}, 1, {{262, 37}}},
      {"OutPaper:JENVCHOU3", {{804, 4}}, 0},
      {"CustomPaperSizeS:889", {}, 0},
      {"CustomPaperSizeS:890", {}, 1, {{10, 890}, {555, 890}}},
      {"CustomPaperSizeS:3200mm", {{556, 4000}}, 1, {{10, 3200}, {555, 3200}}},
      {"CustomPaperSizeS:wide", {}, 0},
      {"CustomPaperSizeL:12000", {}, 1, {{9, 12000}, {556, 12000}}},
      {"CustomPaperSizeL:12001", {}, 0},
  });
  // Accepted, though the rules then refuse an unregistered user paper.
  RunSettings({{"PaperSize:User20", {}, 1, {{8, 301}}}, {"OutPaper:User1", {}, 1, {{262, 262}}}}, kWorkingOnly);
}

// Trays by the tray module (805), covers and separator sheets.
TEST_F(SelmontConverters, TraysByModule) {
  RunSettings({
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 257}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray3", {{805, 2}}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray5", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray2", {{805, 2}}, 1, {{409, 3}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray4", {{805, 1}}, 0},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"InsertSheetCover:Yes", {{415, 3}}, 1, {{406, 1}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
  });
}

// Settings that depend on options and on other settings.
TEST_F(SelmontConverters, JobAndQualitySettings) {
  RunSettings({
      {"ColorMode:Auto", {{270, 1}, {1106, 0}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:blackandwhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PrintType:Delayed", {{771, 0}}, 0},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:No", {{771, 0}, {334, 2}}, 1, {{334, 0}}},
      {"ConfidentialDocumentName:abcdefghijkl", {}, 1},
      {"ConfidentialDocumentName:abcdefghijklm", {}, 0},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PaperType:CoatedPaper2Reverce", {}, 1, {{388, 30}}},
      {"PaperTypeForAPS:SuperThickReverceS", {}, 1, {{4102, 81}}},
      {"PaperTypeForAPS:Thin", {}, 0},
      {"OutBin:MainTray", {{266, 0}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{444, 3}, {266, 0}}, 1, {{444, 0}, {266, 1}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"DevmodeBufferCheck:Yes", {}, 1, {{506, 1}}},
      // Common settings that the Movrak class withdraws.
      {"ImageEnhancement:Yes", {{487, 0}}, 1, {{487, 1}}},
      {"AdjustColorBalance:Yes", {{483, 0}}, 1, {{483, 1}}},
  });
}

// The resolution follows the print mode only while "Res" is "Auto"; the guarantee only in the normal mode.
TEST_F(SelmontConverters, PrintModeResolutionAndGuarantee) {
  RunSettings({
      {"PrintMode:Normal", {{271, 257}, {443, 0}, {440, 1}, {20, 1}, {21, 1}}, 1,
       {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 0}, {440, 0}, {20, 1}, {21, 1}}, 1, {{20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 3}, {20, 1}, {21, 1}}, 1, {{350, 200}, {20, 1}, {21, 1}}},
      {"PrintMode:HighQuality", {{443, 0}, {20, 1}, {21, 1}}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 2}, {20, 1}, {21, 1}}, 1, {{271, 257}, {20, 1}, {21, 1}}},
      {"GuaranteePrintDocProp:Yes", {{350, 300}, {20, 1}, {21, 1}}, 1,
       {{440, 1}, {350, 200}, {20, 600}, {21, 600}}},
      {"GuaranteePrintDocProp:No", {{440, 1}, {20, 1}, {21, 1}}, 1, {{440, 0}, {20, 300}, {21, 300}}},
      {"GuaranteePrintDocProp:Yes", {{271, 257}, {350, 300}, {20, 1}, {21, 1}}, 1,
       {{440, 1}, {350, 300}, {20, 1}, {21, 1}}},
      {"Res:Auto", {{440, 0}}, 1, {{443, 0}, {20, 300}, {21, 300}}},
      {"Res:Auto", {{440, 1}}, 1, {{443, 0}, {20, 600}, {21, 600}}},
      {"Res:Auto", {{271, 257}}, 1, {{443, 0}, {20, 600}, {21, 600}}},
      {"Res:1200", {{271, 257}}, 1, {{443, 4}, {20, 1200}, {21, 1200}}},
  });
}

// Keywords of the common converters that this model withdraws.
TEST_F(SelmontConverters, WithdrawnKeywords) {
  RunSettings({
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:1234", {}, 0},
      {"PageRotate:Yes", {}, 0},
      {"ColorToBlack:Yes", {}, 0},
      {"TextColorToBlack:Yes", {}, 0},
      {"GraphColorToBlack:Yes", {}, 0},
      {"TextGrayGuarantee:Yes", {}, 0},
      {"GraphGrayGuarantee:Yes", {}, 0},
      {"GraphicDisposal:Yes", {}, 0},  // only on the Windows 9x family
  });
}

// Insert positions: a new page goes into the first free position; the empty value clears them all.
TEST_F(SelmontConverters, InsertPositions) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id)});
  RunSettings({
      {"InsertPaperPos:5", {{415, 3}, {416, 7}}, 1, {{415, 3}, {416, 7}, {417, 5}, {418, 0}}},
      {"InsertPaperPos:5", {{415, 3}, {417, 7}}, 1, {{415, 3}, {416, 5}, {417, 7}, {418, 0}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:5", full, 0},
      {"InsertPaperPos:", {{415, 3}, {434, 8}}, 1, {{415, 0}, {434, 0}}},
      {"InsertPaperPos:5", {{434, kAbsent}}, 0},
  });
}

TEST_F(SelmontConverters, SetDefaultResetsTheJob) {
  RunSettings({
      {"SetDefault:", {{8, 12}, {262, 9}, {265, 1}, {481, 1}, {321, 2}, {404, 1}, {293, 3}, {4102, 1}, {271, 257}},
       1, {{8, 9}, {262, 267}, {265, 7}, {481, 0}, {321, 0}, {404, 0}, {293, 2}, {4102, 48}, {271, 264}}},
      {"SetDefault:", {{481, kAbsent}, {8, 12}}, 0},
  });
}

// The buffer check is refused on Windows Vista and Windows 7, kept on Windows 8.
TEST_F(SelmontConverters, SystemDependentSettings) {
  UseSystem(2, 6, 1);
  RunSettings({{"DevmodeBufferCheck:Yes", {}, 0}, {"GraphicDisposal:Yes", {}, 0}});
  UseSystem(2, 6, 0);
  RunSettings({{"DevmodeBufferCheck:No", {}, 0}});
  UseSystem(2, 6, 2);
  RunSettings({{"DevmodeBufferCheck:Yes", {}, 1, {{506, 1}}}});
}

// Margins by paper name: the paper's width and length, and the user papers through their forms.
TEST_F(SelmontConverters, MarginsByPaperName) {
  SelmontItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},         {"A4", {500, 500, 500, 500}, 1}, {"A4", {501, 0, 0, 0}, 0},
      {"A4", {-1, 0, 0, 0}, 0},        {"Monarch", {492, 0, 492, 0}, 0}, {"Monarch", {491, 0, 492, 0}, 1},
      {"LongBx3", {0, 500, 0, 500}, 1}, {"User7", {0, 0, 0, 0}, 0},      {"UserSetting", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},      {"SRA3", {0, 0, 0, 0}, 0},        {"OhhukuHagakiYoko", {0, 0, 0, 0}, 0},
      {"OhhukuHagaki", {0, 0, 0, 0}, 1},
  });
}

// The paper sizes, print modes, document-property guarantee and resolution of the class look their targets up,
// then read each of their conditions once, before any word is compared.
TEST_F(SelmontConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<RefusedWordReadsCase> cases = {
      {"AC_PaperSize", 1041, {8, 327, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443, 440}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21, 271}},
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
  };
  ExpectRefusedWordReads(*h->object, cases);
  RunConverterReads(*h->object, {
      {"AC_OutPaperSize", 1002, "8KAI", {{262, 0}, {804, 2}, {806, 0}}, 1, {262, 804, 806, 262, 262}},
  });
  Close();
}

// The colour mode, print type and tray converters of the class read their condition once, after their target and
// before any word: for a word they do not know and for a word without a condition as well.
TEST_F(SelmontConverters, WordConditionsReadAfterTheTargetsBeforeAnyWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  struct Row {
    const char* converter;
    LONG keyword;
    DWORD target, condition;
    LONG conditionValue;
    const char* plainWord;
  };
  const Row rows[] = {
      {"AC_SPL_SetColorMode", 1076, 270, 1106, 0, "BlackAndWhite"},
      {"AC_PrintType", 1131, 334, 771, 1, "No"},
      {"AC_PaperSource", 1000, 265, 805, 2, "Tray1"},
      {"AC_FrontCoverBin", 1138, 407, 805, 2, "Tray1"},
      {"AC_BackCoverBin", 1139, 408, 805, 2, "Tray1"},
      {"AC_InsertSheetInterposerBin", 1140, 409, 805, 2, "Tray1"},
      {"AC_OHPInsertSheetBin", 1075, 389, 805, 2, "Auto"},
      {"AC_SeparatorSheet", 1395, 4116, 805, 2, "Off"},
  };
  std::vector<ConverterReadsCase> cases;
  for (const Row& r : rows) {
    const std::vector<Item> items = {{r.target, 0}, {r.condition, r.conditionValue}};
    cases.push_back({r.converter, r.keyword, "ZzNoSuchWord", items, 0, {r.target, r.condition}});
    cases.push_back({r.converter, r.keyword, r.plainWord, items, 1, {r.target, r.condition, r.target, r.target}});
  }
  RunConverterReads(*h->object, cases);
  Close();
}

}  // namespace
