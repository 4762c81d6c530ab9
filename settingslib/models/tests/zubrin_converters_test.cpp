// CQvDdmZubrin: its registration, the setting converters, the user-paper index and the ignore-ID table.
#include <string>
#include <vector>

#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/zubrin_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/zubrin/zubrin.h"

namespace {

using namespace modeltest;

class ZubrinConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::ZubrinDriverName(), "6.9.0.6", ZubrinItems); }
};

// The installed driver version chooses the class, or none.
class ZubrinVersions : public ModelTest {};
TEST_F(ZubrinVersions, TheVersionChoosesTheClass) {
  const std::string name = catalogue::ZubrinDriverName();
  RunRegistrationCases({{name, "6.9.0.5"},
                        {name, "6.8.255.255"},
                        {name, "6.9.0.6", typeid(CQvDdmZubrin), 1024, 1434, kKindPrinter},
                        {name, "6.9.0.7", typeid(CQvDdmZubrin), 1024, 1434, kKindPrinter},
                        {name, "9.255.255.255", typeid(CQvDdmZubrin), 1024, 1434, kKindPrinter}},
                       ZubrinItems);
}

TEST_F(ZubrinConverters, TheClassServesItsDriver) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmZubrin>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
  EXPECT_EQ(Working(8), 9);
}

TEST_F(ZubrinConverters, PaperAndTrays) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
      {"PaperSize:A 4", {}, 0},
      {"PaperSize:OhhukuHagakiYoko", {{265, 4}, {388, 18}}, 1, {{8, 82}}},
      {"PaperSize:11X15", {{262, 9}, {8194, 1}}, 1, {{8, 276}}},
      {"PaperSize:User5", {}, 1, {{8, 266}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:7.25X10.5", {}, 1, {{262, 7}}},
      {"OutPaper:You4", {{265, 4}, {388, 26}}, 1, {{262, 272}}},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:B4", {}, 0},
      {"OutPaper:11X15", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutBin:MainTray", {{266, 5}, {444, 3}}, 1, {{266, 1}, {444, 0}}},
      {"OutBin:MainTray", {{444, kAbsent}}, 0},
      {"OutBin:Auto", {}, 0},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray5", {{805, 0}}, 1, {{265, 4}}},
      {"PaperSource:msi", {{805, 0}}, 1, {{265, 4}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray2", {{805, 0}}, 0},
      {"FaceCoverTray:Tray2", {}, 1, {{407, 3}}},
      {"ReverceCoverTray:MSI", {{805, 0}}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray1", {{409, 4}}, 1, {{409, 1}}},
      {"PaperType:Normal", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:Normal", {{388, kAbsent}}, 0},
      {"PaperType:CoatedPaper3Reverce", {}, 1, {{388, 60}}},
      {"PaperType:EnvelopeReverce", {}, 1, {{388, 86}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Punched", {}, 0},
  });
}

TEST_F(ZubrinConverters, JobAndCopies) {
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"DepartmentSort:No", {{18, 1}}, 1, {{18, 0}}},
      {"Duplex:ShortEdge", {}, 1, {{16, 3}}},
      {"Duplex:Yes", {}, 0},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PosterDivision:4X4", {}, 1, {{296, 1028}}},
      {"PrintType:Delayed", {{336, 1}}, 1, {{334, 4}, {336, 0}}},
      {"PrintType:CreateForm", {{404, 1}}, 1, {{334, 0}, {336, 1}, {404, 1}}},
      {"PrintType:SintenBox",
       {{404, 1}, {405, 1}, {406, 1}, {321, 2}, {267, 1}, {968, 1}, {18, 1}, {335, 1}},
       1,
       {{334, 3}, {336, 0}, {404, 0}, {405, 0}, {406, 0}, {321, 0}, {267, 0}, {968, 0}, {440, 1}}},
      {"PrintType:Yes", {{440, kAbsent}}, 0},
      {"PrintType:Fax", {}, 0},
      {"SintenBoxNumber:201", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:Yes", {}, 1, {{405, 1}}},
      {"InsertSheetCover:Yes", {{415, 2}}, 1, {{406, 1}}},
  });
}

TEST_F(ZubrinConverters, TheMailboxNumberIsWrittenAsGiven) {
  for (const char* number : {"007", "1", "200"}) {
    SCOPED_TRACE(number);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string("SintenBoxNumber:") + number).c_str()), 1);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
    EXPECT_EQ(Text(435), number);
    Close();
  }
}

TEST_F(ZubrinConverters, ColourQualityAndResolution) {
  RunSettings({
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}, {968, 1}}, 1, {{270, 1}, {968, 1}}},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 3}, {968, 2}}, 1, {{270, 7}, {968, 0}}},
      {"ColorMode:DualColor", {{9490, 1}}, 1, {{270, 4}}},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 5}}, 1, {{270, 9}}},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 6}}, 0},
      {"ColorMode:DualColor", {{8240, 3}}, 0},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 3}, {1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{968, kAbsent}}, 0},
      {"PrintMode:HighQuality", {{443, 1}, {20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 300}, {21, 300}}},
      {"PrintMode:HighQuality", {{20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 300}}},
      {"Res:300,PrintMode:Normal", {}, 1, {{14, 19661100}, {443, 1}, {271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"Res:Auto,PrintMode:Normal", {{20, 300}}, 1, {{14, 39322200}, {443, 0}, {20, 600}, {21, 600}}},
      {"Res:1200", {{271, 257}}, 1, {{14, 78644400}, {20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:200", {}, 1, {{14, 13107400}, {443, 2}}},
      {"Res:400", {}, 0},
      {"QualityType:Draw", {}, 1, {{390, 3}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
  });
}

TEST_F(ZubrinConverters, DefaultsAndInsertSheets) {
  RunSettings({
      {"SetDefault:",
       {{8, 12}, {262, 9}, {265, 1}, {293, 0}, {266, 1}, {444, 2}, {4102, 0}, {388, 9}, {271, 776}, {334, 3}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {293, 2}, {266, 12}, {444, 0}, {4102, 48}, {388, 0}, {271, 264}, {334, 0}}},
      {"SetDefault:Yes", {}, 0},
      {"SetDefault:", {{444, kAbsent}}, 0},
      {"InsertPaperPos:5", {{415, 3}}, 1, {{415, 3}, {416, 5}, {417, 0}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},  // a gap is filled first
      {"InsertPaperPos:", {{415, 3}, {416, 5}}, 1, {{415, 0}, {416, 0}}},
  });
}

// A twenty-first insert position is refused.
TEST_F(ZubrinConverters, TheInsertListHoldsTwenty) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id)});
  RunSettings({{"InsertPaperPos:9999", full, 0}});
}

// Keywords the model base knows that this model takes away.
TEST_F(ZubrinConverters, InheritedKeywordsRefused) {
  std::vector<SettingCase> cases;
  for (const char* setting : {"OHPInsertSeet:Yes", "OHPInsertSheet:Yes", "OHPInsertSeetType:Blank",
                              "OHPInsertSheetType:Blank", "MixPageOrientation:Yes", "TextGrayGuarantee:Yes",
                              "TextColorToBlack:Yes", "GraphGrayGuarantee:Yes", "GraphColorToBlack:Yes",
                              "GraphicDisposal:Yes", "ColorToBlack:Yes"})
    cases.push_back({setting, {}, 0});
  RunSettings(cases);
}

// The later on/off settings: "Yes" 1 and "No" 0 in any case.
TEST_F(ZubrinConverters, LaterOnOffSettings) {
  const std::pair<const char*, DWORD> members[] = {
      {"PrintToCover", 505},   {"NIERange", 554},        {"SwitchDuplexInJob", 963},    {"GradationEnhance", 979},
      {"SpecifyMargins", 8193}, {"DisplayOversizePaper", 8194}, {"UseDmColor", 977},   {"DisplayWarning", 8196},
      {"ClipCoordinate", 8235}, {"PaperMargin", 387},
  };
  std::vector<SettingCase> cases;
  for (auto [keyword, id] : members) {
    const std::string k = std::string(keyword) + ":";
    cases.push_back({k + "yes", {}, 1, {{id, 1}}});
    cases.push_back({k + "NO", {{id, 1}}, 1, {{id, 0}}});
    cases.push_back({k + "Yes", {{id, kAbsent}}, 0});
  }
  // The paper margin leaves the item the base's converter writes alongside.
  cases.push_back({"PaperMargin:No", {{4110, 7}}, 1, {{387, 0}, {4110, 7}}});
  cases.push_back({"PaperMargin:Yes", {{4110, kAbsent}}, 1, {{387, 1}}});
  RunSettings(cases);
}

TEST_F(ZubrinConverters, LaterWordLists) {
  RunSettings({
      {"OutputSelection:NotSpecified", {{444, 3}, {266, 5}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:MainTray", {}, 0},
      {"OutputSelection:NotSpecified", {{266, kAbsent}}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:SuperThickReverce", {}, 1, {{4102, 8}}},
      {"PaperTypeForAPS:User5", {}, 1, {{4102, 17}}},
      {"PaperTypeForAPS:Label", {}, 0},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
      {"AdjustSharpness:Max", {}, 0},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:normal", {{4114, 5}}, 1, {{4114, 0}}},
      {"DashedLineCycle:01", {}, 0},
      {"DashedLineCycle:6", {}, 0},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"PaperColorAPS:Ivory", {}, 1, {{4115, 5}}},
      {"PaperColorAPS:Auto", {}, 1, {{4115, 17}}},
      {"PaperColorAPS:Define6", {}, 0},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
      {"ColorUDPrint:UnderLine", {}, 1, {{8198, 3}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"DualColorHue:Yellow", {}, 1, {{8240, 5}}},
      {"DualColorMode:Saturation", {}, 1, {{8241, 1}}},
      {"PreviewByDevice:No", {}, 1, {{8277, 1}}},
      {"PreviewByDevice:Yes", {}, 1, {{8277, 2}}},
      {"PreviewDevice:Yes", {}, 0},
      {"TonerSave:Yes", {}, 1, {{488, 1}, {8197, 2}}},
      {"TonerSave:No", {{488, 1}, {8197, 2}}, 1, {{488, 0}, {8197, 0}}},
      {"TonerSave:Yes", {{8197, kAbsent}}, 0},
  });
}

TEST_F(ZubrinConverters, SeparatorSheetsAndColourAdjustment) {
  RunSettings({
      {"SeparatorSheet:Tray2", {}, 1, {{4116, 3}}},
      {"SeparatorSheet:Tray2", {{805, 0}}, 0},
      {"SeparatorSheet:Tray2", {{805, 2}}, 0},
      {"SeparatorSheet:Tray5", {{805, 0}}, 1, {{4116, 4}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"AdjustQuality:Offer", {{293, 1}, {8201, 1}, {1106, 1}}, 1, {{293, 2}, {8201, 0}}},
      {"AdjustQuality:ICM", {}, 1, {{293, 3}, {8201, 1}}},
      {"AdjustQuality:CMS", {}, 1, {{293, 1}, {8201, 1}}},
      {"AdjustQuality:None", {}, 1, {{293, 4}, {8201, 1}}},
      {"AdjustQuality:ICM", {{1106, 1}}, 0},
      {"AdjustQuality:None", {{1106, kAbsent}}, 0},
      {"AdjustQuality:Offer", {{8201, kAbsent}}, 0},
  });
}

// Without a set only the unconditional words are known; words match whole texts only.
TEST_F(ZubrinConverters, WithoutASetConditionalWordsAreRefused) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_SeparatorSheet", 1395, "Tray2", 0},
      {"AC_SeparatorSheet", 1395, "Tray5", 1},
      {"AC_AdjustQuality", 1079, "Offer", 1},
      {"AC_AdjustQuality", 1079, "ICM", 0},
      {"AC_AdjustQuality", 1080, "Offer", 0},
      {"AC_PrintToCover", 1367, "YES", 1},
      {"AC_PrintToCover", 1367, " Yes", 0},
      {"AC_PrintToCover", 1367, "Yes ", 0},
  });
}

// The items that the barcode mode, scaling by axis and the print-property guarantee must find.
TEST_F(ZubrinConverters, BarcodeScalingAndGuarantee) {
  const std::vector<Item> barcodeOn = {{968, 1}, {14, 39322200}, {20, 600}, {21, 600}, {443, 0}, {330, 0},
                                       {440, 0}, {291, 0},       {484, 0},  {470, 0},  {493, 0}};
  const std::vector<Item> busy = {{14, 19661100}, {20, 300}, {21, 300}, {443, 1}, {330, 2}, {440, 1},
                                  {291, 3},       {484, 1},  {470, 1},  {493, 1}};
  std::vector<SettingCase> cases = {
      {"BarcodeMode:Yes", busy, 1, barcodeOn},
      {"BarcodeMode:No", With(busy, {{968, 1}}), 1, With({{968, 0}}, busy)},
      {"IndependentScaling:Yes", {{449, 1}, {295, 4}, {264, 3}, {7, 2}, {451, 1}, {321, 2}}, 1,
       {{8229, 1}, {449, 0}, {295, 1}, {264, 0}, {7, 2}, {451, 0}, {321, 0}}},
      {"IndependentScaling:No", {{8229, 1}, {449, 1}, {295, 4}}, 1, {{8229, 0}, {449, 1}, {295, 4}}},
      {"IndependentScaling:Yes", {{7, kAbsent}}, 0},
      {"IndependentScaling:No", {{451, kAbsent}}, 0},
      {"GuaranteePrintDocProp:Yes", {{350, 300}, {20, 300}}, 1, {{440, 1}, {350, 300}, {20, 300}}},
      {"GuaranteePrintDocProp:No", {{440, 1}}, 1, {{440, 0}}},
      {"GuaranteePrintDocProp:Yes", {{350, kAbsent}}, 0},
      {"GuaranteePrintDocProp:Yes", {{21, kAbsent}}, 0},
  };
  // "No" still needs every one of the eleven items.
  for (const Item& item : barcodeOn) cases.push_back({"BarcodeMode:No", {{item.id, kAbsent}}, 0});
  RunSettings(cases);
}

// A scale from 2500 to 40000, read from its leading number; digits beyond 32 bits are refused.
TEST_F(ZubrinConverters, ScalesByAxis) {
  std::vector<SettingCase> cases;
  for (auto [keyword, id] : {std::pair<const char*, DWORD>{"ScaleVertical", 8230}, {"ScaleHorizontal", 8231}}) {
    const std::string k = std::string(keyword) + ":";
    for (auto [text, value] : std::initializer_list<std::pair<const char*, LONG>>{
             {"2500", 2500}, {"40000", 40000}, {"3000mm", 3000}, {" +3000", 3000}, {"000000040000", 40000}})
      cases.push_back({k + text, {}, 1, {{id, value}}});
    for (const char* text : {"2499", "40001", "-3000", "abc", "", "400000000000", "4294970296", "-4294967296"})
      cases.push_back({k + text, {}, 0});
    cases.push_back({k + "2500", {{id, kAbsent}}, 0});
  }
  RunSettings(cases);
}

TEST_F(ZubrinConverters, PagesPerSheetWithNine) {
  for (const char* keyword : {"Nup", "FitToOutPaper"}) {
    SCOPED_TRACE(keyword);
    const std::string k = std::string(keyword) + ":";
    RunSettings({
        {k + "9Up-GyakuTATE-LAND", {}, 1, {{295, 9}, {264, 6}, {7, 2}}},
        {k + "9up-juntate", {{7, 2}}, 1, {{295, 9}, {264, 4}, {7, 2}}},
        {k + "1Up", {{295, 4}, {264, 3}, {7, 2}}, 1, {{295, 1}, {264, 0}, {7, 2}}},
        {k + "2Up-Gyaku-PORT", {{7, 2}}, 1, {{295, 2}, {264, 2}, {7, 1}}},
        {k + "32Up-JunYOKO", {}, 1, {{295, 32}, {264, 3}}},
        {k + "2Up-JunYOKO", {}, 0},
        {k + "4Up-Jun", {}, 0},
        {k + "1Up-PORT", {}, 0},
    });
  }
}

// Keywords this model takes away with the later members.
TEST_F(ZubrinConverters, LaterKeywordsRefused) {
  RunSettings({
      {"DevmodeBufferCheck:Yes", {{506, 0}}, 0},
      {"DevmodeBufferCheck:No", {{506, 0}}, 0},
      {"EnableMixsizePrint:Yes", {{498, 0}}, 0},
  });
}

TEST_F(ZubrinConverters, NoUserPaperIndex) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  for (auto [code, index] : std::vector<std::pair<LONG, int>>{{262, 0}, {301, 0}, {0, -1}, {10000, 0}, {10001, -1},
                                                              {-5, 0}}) {
    EXPECT_EQ(h->object->GetUserFormIndex(code), index) << code;
  }
  EXPECT_EQ(h->object->SetForm(1, 2970, 2100, "Paper", 1), 0);
}

// The colour mode looks its targets up, then evaluates all eight of its conditions (colour allowed, dual colour,
// the six hues) before it compares the word, whatever the word and the answers.
TEST_F(ZubrinConverters, ColourModeAsksEveryConditionBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* colour = ConverterNamed(*h->object, "AC_SPL_SetColorMode");
  ASSERT_NE(colour, nullptr);
  const std::vector<DWORD> asked = {270, 968, 1106, 9490, 8240, 8240, 8240, 8240, 8240, 8240};
  const ReadTally hues{"hue", {8240}};
  const struct {
    const char* word;
    LONG restricted, dual;
    int answer;
    LONG mode;
  } cases[] = {
      {"Nothing", 1, 0, 0, 3},
      {"Nothing", 0, 1, 0, 3},
      {"BlackAndWhite", 1, 0, 1, 1},
      {"Auto", 0, 0, 1, 0},
      {"DualColor", 0, 1, 1, 6},
  };
  for (const auto& k : cases) {
    CallReadsCase c{{{270, 3}, {968, 1}, {1106, k.restricted}, {9490, k.dual}, {8240, 2}}, k.answer, {6}};
    c.first = asked;
    c.after = {{270, k.mode}};
    ExpectCallReads(std::string("ColorMode ") + k.word,
                    [&](CAttrSet* set) { return colour->Convert(1076, k.word, set); }, {hues}, c);
  }
  Close();
}

// The colour mode looks its targets up once: after the lookup and its eight conditions an accepted word is
// written through them (each target checked, then set); a refused word reads no target again.
TEST_F(ZubrinConverters, ColourModeLooksItsTargetsUpOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> colour = {270, 968};
  const std::vector<DWORD> tests = Then(colour, {1106, 9490, 8240, 8240, 8240, 8240, 8240, 8240});
  const auto items = [](LONG restricted) {
    return std::vector<Item>{{270, 3}, {968, 1}, {1106, restricted}, {9490, 1}, {8240, 4}};
  };
  RunConverterReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "Auto", items(0), 1, Written(tests, colour)},
      {"AC_SPL_SetColorMode", 1076, "DualColor", items(0), 1, Written(tests, colour)},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", items(1), 1, Written(tests, colour)},
      {"AC_SPL_SetColorMode", 1076, "Auto", items(1), 0, tests},
  });
  Close();
}

// The N-up words look their three targets up before the word, a refused word too.
TEST_F(ZubrinConverters, NupWordsLookTheirTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  });
  Close();
}

// The paper source and the cover trays read the tray module after their target and before the words, also for a
// word that does not need it.
TEST_F(ZubrinConverters, TraysReadTheTrayModuleBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 805}},
      {"AC_FrontCoverBin", 1138, {407, 805}},
      {"AC_BackCoverBin", 1139, {408, 805}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 805}},
  });
  Close();
}

}  // namespace
