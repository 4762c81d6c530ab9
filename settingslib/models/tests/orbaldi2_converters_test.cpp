#include <string>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class Orbaldi2Converters : public ModelTest {
 protected:
  void SetUp() override { Install(Orbaldi2Name(0), "6.5.0.6", Orbaldi2Items); }

};

// Paper and output sizes by the paper-size group (804) and the 8K/16K kind (806).
TEST_F(Orbaldi2Converters, PaperSizesByGroup) {
  RunSettings({
      {"PaperSize:b4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:You4", {{804, 1}}, 1, {{8, 272}}},
      {"PaperSize:You4", {{804, 2}}, 0},
      {"PaperSize:C5", {{804, 1}}, 0},
      {"PaperSize:C5", {{804, 2}, {327, 5}}, 1, {{8, 28}, {327, 5}}},
      {"PaperSize:8.46X12.4", {{804, 3}}, 1, {{8, 280}}},
      {"PaperSize:8.46X12.4", {{804, 2}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:16KAI", {{804, 2}, {806, kAbsent}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:12X18", {{804, 4}}, 1, {{8, 260}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      // On mixed sizes the rotation is cleared; otherwise it stays.
      {"PaperSize:A3", {{498, 1}, {437, 2}}, 1, {{8, 8}, {327, 9}, {437, 0}}},
      {"PaperSize:A3", {{498, 0}, {437, 2}}, 1, {{437, 2}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:12X18", {}, 1, {{262, 260}}},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:JENVKAKU6", {{804, 1}}, 1, {{262, 419}}},
      {"OutPaper:8KAIW", {{804, 2}, {806, 1}}, 1, {{262, 282}}},
      {"OutPaper:8KAI", {{804, 2}, {806, 1}}, 0},
  }, kWorkingOnly);
  // A word that is then refused still clears the rotation on mixed sizes.
  StartItems();
  Given({{498, 1}, {437, 2}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->SetAttribute(1041, "Long"), 0);
  EXPECT_EQ(Working(437), 0);
}

// Without an attribute set every condition is false.
TEST_F(Orbaldi2Converters, ValidityWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "A4", 1},
      {"AC_PaperSize", 1041, "4X6", 0},
      {"AC_PaperSize", 1041, "B4", 0},
      {"AC_PaperSize", 1041, "Hagaki", 0},
      {"AC_PaperSize", 1041, "16KAI", 0},
      {"AC_PaperType", 1074, "SuperThick3", 1},
      {"AC_SPL_SetColorMode", 1076, "DualColor", 0},
      {"AC_SPL_SetColorMode", 1076, "Auto", 0},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", 1},
      {"AC_PaperTypeForAPS", 1182, "Thin", 0},
      {"AC_PaperTypeForAPS", 1182, "Envelope", 1},
      {"AC_ScalingVertical", 1430, "2500", 1},
  });
}

TEST_F(Orbaldi2Converters, PaperTypesQualityAndColour) {
  RunSettings({
      {"PaperType:Envelope", {}, 1, {{388, 26}}},
      {"PaperType:SuperThick3", {{807, 10}, {780, 0}}, 0},
      {"PaperType:SuperThick3", {{807, 10}, {780, 1}}, 1, {{388, 84}}},
      {"PaperType:SuperThick3Reverce", {{807, 7}}, 1, {{388, 85}}},
      {"PaperTypeForAPS:Thin", {{810, 1}}, 1, {{4102, 12}}},
      {"PaperTypeForAPS:Thin", {{810, 0}}, 0},
      {"PaperTypeForAPS:Envelope", {}, 1, {{4102, 26}}},
      // The print mode at 600 dots per inch with the automatic resolution choice; else the resolution stays.
      {"PrintMode:HighQuality", {{443, 0}}, 1, {{271, 776}, {350, 600}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 0}}, 1, {{271, 264}, {350, 200}, {20, 600}}},
      {"PrintMode:Normal", {{443, 3}, {20, 300}}, 1, {{271, 264}, {350, 300}, {20, 300}}},
      // Dual colour takes the hue where the device has dual colour and allows colour.
      {"ColorMode:DualColor", {{1106, 0}, {9490, 1}, {8240, 3}, {968, 1}}, 1, {{270, 7}, {968, 0}}},
      {"ColorMode:DualColor", {{1106, 0}, {9490, 1}, {8240, 6}}, 0},
      {"ColorMode:DualColor", {{1106, 0}, {9490, 0}, {8240, 3}}, 0},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      // A bar code prints at 600 dots per inch and clears a dual-colour mode only.
      {"BarcodeMode:Yes", {{270, 6}}, 1, {{968, 1}, {14, 600 * 65537}, {20, 600}, {21, 600}, {443, 0}, {270, 0}}},
      {"BarcodeMode:Yes", {{270, 2}}, 1, {{270, 2}}},
      {"BarcodeMode:No", {{968, 1}, {20, 300}}, 1, {{968, 0}, {20, 300}}},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
      {"AdjustSharpness:Max", {}, 0},
  }, kWorkingOnly);
}

// Scales from 2500 to 40000 read as atol reads them; a number past 32 bits is refused, not wrapped.
TEST_F(Orbaldi2Converters, LayoutAndScaling) {
  RunSettings({
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleVertical:40000", {}, 1, {{8230, 40000}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleVertical:40001", {}, 0},
      {"ScaleHorizontal:3000x", {}, 1, {{8231, 3000}}},
      {"ScaleHorizontal:abc", {}, 0},
      {"ScaleHorizontal:300000000000", {}, 0},
      {"ScaleHorizontal:4294969796", {}, 0},  // 2^32 + 2500
      {"AlignMixPageOrientation:Yes", {{8232, 1}, {8233, 1}, {437, 2}}, 1, {{8232, 0}, {8233, 1}, {437, 0}}},
      {"AlignMixPageOrientation:No", {{8233, 1}}, 1, {{8232, 1}, {8233, 0}}},
      {"EnableMixsizePrint:No", {{8232, 0}, {437, 2}, {498, 1}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{8232, 1}, {437, 2}}, 1, {{437, 0}}},
      {"IndependentScaling:Yes", {{295, 4}, {321, 2}, {449, 1}}, 1, {{8229, 1}, {295, 1}, {321, 0}, {449, 0}}},
      {"IndependentScaling:No", {{8229, 1}, {295, 4}}, 1, {{8229, 0}, {295, 4}}},
      {"MixPageOrientation:Land", {}, 1, {{328, 2}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"DualColorHue:Yellow", {}, 1, {{8240, 5}}},
      {"DualColorMode:Saturation", {}, 1, {{8241, 1}}},
  }, kWorkingOnly);
}

// What a save stores.
TEST_F(Orbaldi2Converters, StoredAfterSaving) {
  RunSettings({
      {"PaperSize:A3,ScaleVertical:2500,AdjustSharpness:Low,DualColorHue:Cyan", {}, 1,
       {{8, 8}, {327, 9}, {8230, 2500}, {553, 1}, {8240, 3}}},
  });
}

// The tray-module printer: "Tray4" with the tray module, "Tray6" with it and the sixth tray.
class Orbaldi2TrayModule : public Orbaldi2Converters {
 protected:
  void SetUp() override { Install(Orbaldi2Name(1), "6.5.0.6", Orbaldi2Items); }
};

TEST_F(Orbaldi2TrayModule, TraysByTheOptions) {
  RunSettings({
      {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, 0}}, 0},
      {"PaperSource:Tray4", {{805, kAbsent}}, 0},
      {"PaperSource:Tray6", {{805, 1}, {810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {{805, 1}, {810, 0}}, 0},
      {"PaperSource:Tray6", {{805, 0}, {810, 1}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Auto", {}, 1, {{389, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray4", {{805, 1}}, 1, {{408, 257}}},
      {"InsertSheetTray:Tray3", {}, 1, {{409, 2}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray6", {{805, 1}, {810, 1}}, 1, {{4116, 11}}},
  }, kWorkingOnly);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSource", 1000, "Tray4", 0},
      {"AC_PaperSource", 1000, "Tray6", 0},
      {"AC_PaperSource", 1000, "MSI", 1},
      {"AC_FrontCoverBin", 1138, "Auto", 0},
  });
}

// The choices look their targets up, then read each of their conditions once.
TEST_F(Orbaldi2Converters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      // The paper size looks its targets up once, then asks the mixed-size setting, then its conditions.
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PaperType", 1074, {388, 807, 780}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_BarcodeMode", 1386, {968, 14, 20, 21, 443, 330, 440, 291, 484, 470, 493, 270, 270}},
  });
  Close();
}

// The output paper and the APS paper type look their target up, then ask their conditions once each (the
// paper-size group and the 16K kind; the sixth tray), before any word.
TEST_F(Orbaldi2Converters, OutputPaperAndApsTypeAskTheirConditionsBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
  });
  RunConverterReads(*h->object, {
      {"AC_OutPaperSize", 1002, "A4", {{262, 0}, {804, 2}, {806, 0}}, 1, {262, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "16KAI", {{262, 0}, {804, 2}, {806, 0}}, 1, {262, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "16KAIW", {{262, 0}, {804, 2}, {806, 1}}, 1, {262, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "16KAIW", {{262, 0}, {804, 2}, {806, 0}}, 0, {262, 804, 806}},
      {"AC_PaperTypeForAPS", 1182, "Normal", {{4102, 0}, {810, 1}}, 1, {4102, 810, 4102, 4102}},
  });
  Close();
}

// The colour mode looks its two targets up, then asks its conditions (colour allowed, dual colour, the hue) once
// each, before any word.
TEST_F(Orbaldi2Converters, ColourModeAsksItsConditionsBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> all = {{270, 1}, {968, 1}, {1106, 0}, {9490, 1}, {8240, 3}};
  RunConverterReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "Other", all, 0, {270, 968, 1106, 9490, 8240}},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", all, 1, {270, 968, 1106, 9490, 8240, 270, 968, 270, 968}},
      {"AC_SPL_SetColorMode", 1076, "DualColor", all, 1, {270, 968, 1106, 9490, 8240, 270, 968, 270, 968}},
      {"AC_SPL_SetColorMode", 1076, "DualColor", {{270, 1}, {968, 1}, {1106, 0}, {9490, 1}, {8240, 6}}, 0,
       {270, 968, 1106, 9490, 8240}},
  });
  Close();
}

// The tray-module printer's trays look their target up, then ask the tray module and the sixth tray once each,
// before any word.
TEST_F(Orbaldi2TrayModule, TraysAskTheModuleAndTheSixthTrayBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 805, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 805, 810}},
      {"AC_FrontCoverBin", 1138, {407, 805, 810}},
      {"AC_BackCoverBin", 1139, {408, 805, 810}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 805, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 805, 810}},
  });
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray1", {{265, 0}, {805, 1}, {810, 1}}, 1, {265, 805, 810, 265, 265}},
  });
  Close();
}

}  // namespace
