/*
 * Checks how the converters of CQvDdmTembrol2 turn command words into item values, which device
 * options they depend on and in which order they read the items. Most tests are tables that lay a
 * few items over the Tembrol2Items base, apply one word and compare the answer and the items
 * afterwards. Others open the driver and record the item reads, since looking up targets before
 * testing conditions decides what happens when an item is missing. The device converters are
 * covered as well: they correct settings that the installed options no longer allow.
 */
#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tembrol/tembrol2.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// The driver's name and version choose the class; each version on a machine of its own.
class Tembrol2Versions : public ModelTest {};
TEST_F(Tembrol2Versions, PrinterClassFromItsLeastVersion) {
  const std::string name = catalogue::Tembrol2DriverName();
  const std::type_index made = typeid(CQvDdmTembrol2);
  RunRegistrationCases({{name, "6.5.0.5"},
                        {name, "6.5.0.6", made, 1012, 1326},
                        {name, "6.5.1.0", made, 1012, 1326},
                        {name, "7.0.0.0", made, 1012, 1326}},
                       Tembrol2Items);
}

class Tembrol2Converters : public ModelTest {
 protected:
  // Runs at the least version that gives the class.
  void SetUp() override { Install(catalogue::Tembrol2DriverName(), "6.5.0.6", Tembrol2Items); }
};

// A converter that replaces an inherited one must not leave the old one in the list, or a word
// could be handled twice. The test therefore checks both the tail of the list and how often each
// name occurs.
TEST_F(Tembrol2Converters, ReplacedMembersComeOnceAtTheEnd) {
  // The items are laid down before Open, which builds the object whose lists are read below.
  Tembrol2Items();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> own = {
      "AC_PaperSize",          "AC_OutPaperSize",       "AC_OutBin",
      "AC_OutputSelection",    "AC_PaperSource",        "AC_FrontCoverBin",
      "AC_BackCoverBin",       "AC_InsertSheetInterposerBin", "AC_SeparatorSheet",
      "AC_PaperType",          "AC_PaperTypeForAPS",    "AC_MixPageOrientation",
      "AC_SPL_SetColorMode",   "AC_PrintMode",          "AC_Folding",
      "AC_BarcodeMode",        "AC_EnableMixsizePrint", "AC_AlignMixPageOrient",
      "AC_BindEdge",           "AC_IndependentScaling", "AC_ScalingVertical",
      "AC_ScalingHorizontal",  "AC_ClipCoordinate",     "AC_PseudoAlphablend",
      "AC_DualColorHue",       "AC_DualColorMode"};
  const auto converters = Names(h->object->converters);
  // Stops the test when the list is too short; otherwise the subtraction from end() below would
  // step in front of its beginning.
  ASSERT_GT(converters.size(), own.size());
  // Compares the last 26 names in order, so a converter appended later has to be added to the list
  // above.
  EXPECT_EQ(std::vector<std::string>(converters.end() - own.size(), converters.end()), own);
  // A count of 2 would mean that the inherited converter of that name is still there ahead of the
  // new one.
  for (const std::string& name : own)
    EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  const std::vector<std::string> devices = {"DEVAC_PaperSizeGroup", "DEVAC_SIDETRAY", "DEVAC_TrayModuleSelect"};
  const auto deviceConverters = Names(h->object->deviceConverters);
  ASSERT_GT(deviceConverters.size(), devices.size());
  EXPECT_EQ(std::vector<std::string>(deviceConverters.end() - devices.size(), deviceConverters.end()), devices);
  // The paper-size group is counted on its own, to show that the update runs that correction once.
  EXPECT_EQ(std::count(deviceConverters.begin(), deviceConverters.end(), "DEVAC_PaperSizeGroup"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The device update takes away what the options no longer offer: sizes outside the paper-size group, the
// side tray's bin, and the trays of the tray module.
TEST_F(Tembrol2Converters, DeviceOptionCorrections) {
  // Group 1 has no COM10: 8 goes from 20 to 9, 327 to 8, and the output returns to 267, the value
  // for the same size as the document. When only the output size is outside the group, only 262
  // changes. Without a tray module 265 at 257 becomes 7, 408 and 409 become 1 and 4116 becomes 0,
  // while 407 at 3 stays because that tray does not belong to the module.
  RunOptionCases({
      {"group 1 takes COM10 away", {{804, 1}, {8, 20}, {262, 20}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 5 changes nothing", {{804, 5}, {8, 20}, {262, 20}, {327, 0}}, 1, {{8, 20}, {327, 0}, {262, 20}}},
      {"group 2 takes Hagaki away", {{804, 2}, {8, 43}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"group 0 takes a B4 output away", {{804, 0}, {8, 9}, {262, 12}, {327, 8}}, 1, {{8, 9}, {262, 267}}},
      {"no side tray: the main tray", {{780, 0}, {266, 15}, {444, 2}}, 1, {{444, 0}, {266, 1}}},
      {"the side tray installed", {{780, 1}, {266, 15}, {444, 2}}, 1, {{444, 2}, {266, 15}}},
      {"no tray module", {{805, 0}, {265, 257}, {407, 3}, {408, 2}, {409, 257}, {4116, 2}}, 1,
       {{265, 7}, {407, 3}, {408, 1}, {409, 1}, {4116, 0}}},
      {"the tray module installed", {{805, 1}, {265, 257}, {408, 2}}, 1, {{265, 257}, {408, 2}}},
  });
}

// The side-tray correction looks its two targets up before it asks the side tray and the bin, and writes
// through them; a missing target stops it before any test, as the Vreska line's correction of the same text.
TEST_F(Tembrol2Converters, SideTrayLooksItsTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The order in which the correction looks its targets up, selection before bin.
  const std::vector<DWORD> targets = {444, 266};
  // In the first row the side tray is missing, so the bin is asked after 780 and both targets are
  // written. In the second, 780 at 1 ends the step before the bin is asked. In the third the first
  // target is missing: no read is recorded, the answer is still 1 and the bin keeps 15.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_SIDETRAY", 0, nullptr,
       {.items = {{444, 2}, {266, 15}, {780, 0}}, .answer = 1, .order = Written({444, 266, 780, 266}, targets),
        .after = {{444, 0}, {266, 1}}}},
      {"DEVAC_SIDETRAY", 0, nullptr,
       {.items = {{444, 2}, {266, 15}, {780, 1}}, .answer = 1, .order = std::vector<DWORD>{444, 266, 780},
        .after = {{444, 2}, {266, 15}}}},
      {"DEVAC_SIDETRAY", 0, nullptr,
       {.items = {{444, kAbsent}, {266, 15}, {780, 0}}, .answer = 1, .order = std::vector<DWORD>{},
        .after = {{266, 15}}}},
  });
  Close();
}

// The small sizes print on thick paper from "Tray5".
const std::vector<Item> kThickFromTray5 = {{265, 4}, {388, 1}};

TEST_F(Tembrol2Converters, PaperSizesByTheDevicesGroupAndMixedSizes) {
  // Item 804 decides which sizes exist: B4 is taken in group 2 and refused in group 0. For the 8K
  // and 16K sizes 806 also chooses between two sets, so 16KAI needs it at 0 and 8KAIW at 1. Words
  // match in any case, as a4 shows. A user size leaves the display size 327 alone, and a missing
  // 437 refuses even A4. Small sizes that are meant to pass carry thick paper from Tray5, as the
  // rules would refuse them otherwise.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:B5", {}, 1, {{8, 13}, {327, 12}}},
      {"PaperSize:User20", {{327, 5}}, 1, {{8, 301}, {327, 5}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:JENVKAKU20", With(kThickFromTray5, {{804, 1}}), 1, {{8, 420}}},
      {"PaperSize:JENVCHOU4", {{804, 3}}, 0},
      {"PaperSize:C4", {{804, 1}}, 0},
      {"PaperSize:C4", With(kThickFromTray5, {{804, 2}}), 1, {{8, 30}}},
      {"PaperSize:8.46X12.4", With(kThickFromTray5, {{804, 4}}), 1, {{8, 280}}},
      {"PaperSize:8.46X12.4", {{804, 2}}, 0},
      {"PaperSize:4X6", {{804, 5}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:A3", {{498, 1}, {437, 2}}, 1, {{8, 8}, {327, 9}, {437, 0}}},
      {"PaperSize:A3", {{498, 0}, {437, 2}}, 1, {{8, 8}, {437, 2}}},
      {"PaperSize:A4", {{437, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:11X17", {}, 1, {{262, 3}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:JENVCHOU3YOU", With(kThickFromTray5, {{804, 1}}), 1, {{262, 269}}},
      {"OutPaper:C5", {{804, 1}}, 0},
      {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
  });
}

// A word the converter refuses after the mixed-size step keeps the cleared rotation in the working set.
TEST_F(Tembrol2Converters, MixedSizesClearTheRotationBeforeTheWord) {
  // Foo is no size, so the answer is 0, but with mixed sizes on 437 has already gone from 2 to 0.
  // In the second row 327 is missing; the look-up of the targets fails before the rotation step
  // and 437 keeps 2.
  RunSettings({
      {"PaperSize:Foo", {{498, 1}, {437, 2}}, 0, {{437, 0}}},
      {"PaperSize:Foo", {{498, 1}, {437, 2}, {327, kAbsent}}, 0, {{437, 2}}},
  }, kWorkingOnly);
}

// Tray3 and Tray4 need the tray module, for the covers and the separator sheet as well as for the
// source. MSI and Tray5 are two words for the same value 4. The two paper-type words take
// different lists: Envelope is accepted only by PaperType, Label3 only by PaperTypeForAPS.
TEST_F(Tembrol2Converters, TraysByTheTrayModuleAndPaperTypes) {
  RunSettings({
      {"PaperSource:Tray3", {}, 0},
      {"PaperSource:Tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 257}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 3}}, 1, {{265, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray4", {{805, 1}}, 1, {{407, 257}}},
      {"ReverceCoverTray:Tray3", {}, 0},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray3", {{805, 1}}, 1, {{4116, 2}}},
      {"SeparatorSheet:Tray4", {}, 0},
      {"PaperType:Envelope", {}, 1, {{388, 26}}},
      {"PaperType:Label3", {}, 0},
      {"PaperTypeForAPS:Envelope", {}, 0},
      {"PaperTypeForAPS:Label3", {}, 1, {{4102, 87}}},
  });
}

TEST_F(Tembrol2Converters, OutputByFinisherAndTrays) {
  // The main tray is a different bin for each set of options. With the base finisher it is 24,
  // with 807 at 10 it is 12, without a finisher it is 26 if 798 is 1 and otherwise 1. NotSpecified
  // follows the same choice and also sets 444 to 0. The side and centre bins are refused unless
  // their option is installed, and when taken they write the selection and the bin together.
  RunSettings({
      {"OutBin:MainTray", {{266, 1}}, 1, {{266, 24}}},
      {"OutBin:MainTray", {{807, 10}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {}, 1, {{266, 12}}},
      {"OutBin:Finisher", {{807, 10}}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:CenterUpperTray", {{798, 1}, {807, 0}}, 1, {{266, 25}, {444, 13}}},
      {"OutBin:CenterUpperTray", {}, 0},
      {"OutputSelection:NotSpecified", {{444, 1}, {266, 12}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{807, 10}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{266, 1}}},
      {"OutputSelection:CenterTray", {{798, 1}}, 0},
      {"OutputSelection:CenterTray", {{807, 10}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", {}, 0},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 10}}, 0},
  });
  // With the finisher of kind 7 any finishing sends the unspecified output to the finisher tray.
  RunSettings({{"OutputSelection:NotSpecified", {{326, 259}}, 1, {{444, 0}, {266, 12}}}}, kWorkingOnly);
}

// The output selection asks the staple, punch and folding settings only for "NotSpecified" with the finisher of
// kind 7; the other words and finishers do not read them.
TEST_F(Tembrol2Converters, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  Tembrol2Items();
  ASSERT_NE(Open(), nullptr);
  // The last number of a row is how often the three finishing items are read in all. NotSpecified
  // with finisher 7 gives 3, one read each, because all three are 0 here and none of them settles
  // the answer early. The other words and finishers must give 0.
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {798, 1}, {780, 1}, {326, 0}, {344, 0}, {4097, 0}},
                  {326, 344, 4097},
                  {{"NotSpecified", {}, 1, 3},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"FaceUpTray", {}, 1, 0},
                   {"CenterTray", {}, 0, 0},
                   {"NotSpecified", {{807, 10}}, 1, 0},
                   {"NotSpecified", {{807, 0}}, 1, 0}});
  Close();
}

TEST_F(Tembrol2Converters, ColourBarcodeAndPrintMode) {
  // Dual colour asks for several things at once: 9490 at 1, 1106 not at 1 and a hue in 8240 that
  // is present and not 6. The refusing rows break one of them at a time, or remove the target 968.
  // Auto is refused by 1106 at 1 as well, but BlackAndWhite is not. Choosing a colour mode for
  // dual colour also ends the barcode mode, taking 968 from 1 to 0.
  RunSettings({
      {"ColorMode:DualColor", {{9490, 1}, {8240, 3}, {270, 1}}, 1, {{270, 7}, {968, 0}}},
      {"ColorMode:DualColor", {{9490, 0}}, 0},
      {"ColorMode:DualColor", {{9490, 1}, {1106, 1}}, 0},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 6}}, 0},
      {"ColorMode:DualColor", {{9490, 1}, {8240, kAbsent}}, 0},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}, {270, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"ColorMode:DualColor", {{9490, 1}, {968, kAbsent}}, 0},
      {"BarcodeMode:No", {{968, 1}}, 1, {{968, 0}}},
      {"MixPageOrientation:Land", {}, 1, {{328, 2}}},
      {"MixPageOrientation:Port", {{328, 2}}, 1, {{328, 1}}},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
  });
  // A barcode clears dual colour only; resolution and image settings go to their barcode values.
  RunSettings({
      {"BarcodeMode:Yes", {{270, 6}, {443, 1}, {330, 1}}, 1, {{968, 1}, {270, 0}, {443, 0}, {330, 0}, {20, 300}}},
      {"BarcodeMode:Yes", {{270, 1}}, 1, {{968, 1}, {270, 1}}},
      {"PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"PrintMode:HighQuality", {{443, 1}}, 1, {{271, 776}, {20, 300}}},
      {"Folding:FoldingFolio", {}, 1, {{4097, 4}, {4112, 0}}},
  }, kWorkingOnly);
}

// Several of these words change more than their own item. EnableMixsizePrint:No clears the
// rotation 437 only with 8232 at 1, while Yes clears it in any case. The two alignment items move
// as opposites: No gives 8232 at 1 and 8233 at 0, Yes the reverse.
TEST_F(Tembrol2Converters, LayoutAndDualColourKeywords) {
  // IndependentScaling:Yes puts the other layout items back to their plain values, for instance
  // 449 from 3 to 0, while No changes nothing but 8229. The scales take 2500 to 40000 with both
  // ends included. Text after the number is ignored, so 3000mm gives 3000, but a word without
  // digits, a negative number or one far too large is refused.
  RunSettings({
      {"EnableMixsizePrint:No", {{498, 1}, {8232, 0}, {437, 2}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{498, 1}, {8232, 1}, {437, 2}}, 1, {{498, 0}, {437, 0}}},
      {"EnableMixsizePrint:Yes", {{437, 2}}, 1, {{498, 1}, {437, 0}}},
      {"EnableMixsizePrint:Maybe", {}, 0},
      {"AlignMixPageOrientation:No", {{8233, 1}, {437, 2}}, 1, {{8232, 1}, {8233, 0}, {437, 0}}},
      {"AlignMixPageOrientation:Yes", {{8232, 1}, {8233, 1}, {437, 2}}, 1, {{8232, 0}, {8233, 1}, {437, 0}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"BindEdge:Pattern3", {}, 0},
      {"IndependentScaling:Yes", {{449, 3}, {264, 3}, {451, 1}, {321, 2}}, 1,
       {{8229, 1}, {449, 0}, {295, 1}, {264, 0}, {7, 1}, {451, 0}, {321, 0}}},
      {"IndependentScaling:No", {{8229, 1}, {449, 3}}, 1, {{8229, 0}, {449, 3}}},
      {"IndependentScaling:Yes", {{7, kAbsent}}, 0},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleVertical:40000", {}, 1, {{8230, 40000}}},
      {"ScaleVertical:3000mm", {}, 1, {{8230, 3000}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleVertical:40001", {}, 0},
      {"ScaleVertical:abc", {}, 0},
      {"ScaleVertical:99999999999", {}, 0},
      {"ScaleHorizontal:40000", {}, 1, {{8231, 40000}}},
      {"ScaleHorizontal:-2500", {}, 0},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"PseudoAlphablend:type4", {}, 1, {{8242, 3}}},
      {"PseudoAlphablend:Type5", {}, 0},
      {"DualColorHue:Yellow", {}, 1, {{8240, 5}}},
      {"DualColorHue:Black", {}, 0},
      {"DualColorMode:Saturation", {}, 1, {{8241, 1}}},
  });
}

// Without a set only the words that need no device option or other setting are taken.
TEST_F(Tembrol2Converters, ValidityCheckWithoutASet) {
  Tembrol2Items();
  ASSERT_NE(Open(), nullptr);
  // A word that depends on an option has nothing to ask here and is refused: B4 and Hagaki need
  // the size group, Tray3 the tray module, Auto and DualColor the colour items. The last row sends
  // the number of the output-size command to AC_PaperSize, which refuses even A4 because it
  // answers only to its own command, 1041.
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "A4", 1},          {"AC_PaperSize", 1041, "User20", 1},
      {"AC_PaperSize", 1041, "11X17", 1},       {"AC_PaperSize", 1041, "B4", 0},
      {"AC_PaperSize", 1041, "Hagaki", 0},      {"AC_PaperSize", 1041, "COM10", 0},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", 1},
      {"AC_OutBin", 1001, "MainTray", 1},       {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_PaperSource", 1000, "Tray3", 0},     {"AC_PaperSource", 1000, "MSI", 1},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", 1},
      {"AC_SPL_SetColorMode", 1076, "Auto", 0}, {"AC_SPL_SetColorMode", 1076, "DualColor", 0},
      {"AC_BarcodeMode", 1386, "Yes", 1},       {"AC_ScalingVertical", 1430, "2500", 1},
      {"AC_ScalingVertical", 1430, "40001", 0}, {"AC_PaperSize", 1002, "A4", 0},
  });
}

// The colour mode and the folding look their targets up, then compare the words in turn, each asking its
// conditions at its word: a refused word reads nothing more, "DualColor" stops at the first condition that fails.
TEST_F(Tembrol2Converters, ColourModeAndFoldingLookTheirTargetsUpThenAskEachWordsConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Values with which DualColor passes every condition, so that its row shows the full chain of
  // reads.
  const std::vector<Item> all = {{270, 1}, {968, 1}, {1106, 0}, {9490, 1}, {8240, 3}};
  // The reads start with the targets, 270 and 968; an unknown word ends there. With 1106 at 1
  // DualColor stops right after reading it and never reaches 9490 or 8240. When 968 is missing,
  // Auto is refused after 270, before 1106 is asked. The repeated pairs at the end occur only for
  // accepted words and belong to the writing. Folding looks up 326 along with its targets but does
  // not reach 794 for an unknown word.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "Other", all, 0, {270, 968}},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", all, 1, {270, 968, 270, 968, 270, 968}},
      {"AC_SPL_SetColorMode", 1076, "Auto", all, 1, {270, 968, 1106, 270, 968, 270, 968}},
      {"AC_SPL_SetColorMode", 1076, "DualColor", all, 1, {270, 968, 1106, 9490, 8240, 270, 968, 270, 968}},
      {"AC_SPL_SetColorMode", 1076, "DualColor", {{270, 1}, {968, 1}, {1106, 1}, {9490, 1}, {8240, 3}}, 0,
       {270, 968, 1106}},
      {"AC_SPL_SetColorMode", 1076, "Auto", {{270, 1}, {1106, 0}}, 0, {270}},
      {"AC_Folding", 1172, "Other", {{4097, 0}, {4112, 0}, {326, 0}, {794, 1}}, 0, {4097, 4112, 326}},
  });
  Close();
}

// The paper sizes clear the rotation on mixed sizes first, then ask a word's conditions only when that word is
// the value: the group (804), and for the 8K/16K pairs then their kind (806).
TEST_F(Tembrol2Converters, PaperSizesAskTheirConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // An unknown word may read the targets, and for the paper size also the mixed-size item 498, but
  // not the group 804 or the kind 806.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 437, 498}},
      {"AC_OutPaperSize", 1002, {262}},
  });
  // Group 2 with 806 at 0 allows B4, 16KAI and 8KAI but not 16KAIW, so one set of items serves
  // both the accepted and the refused rows.
  const std::vector<Item> sizes = {{8, 9}, {327, 8}, {437, 0}, {498, 0}, {262, 267}, {804, 2}, {806, 0}};
  // A4 needs no option and goes straight from 498 to the writes. B4 adds one read of 804, and
  // 16KAI adds 804 and then 806. 16KAIW asks the same two but fails on 806, so its list ends there
  // with nothing written. The output size follows the same pattern without the rotation step.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", sizes, 1, {8, 327, 437, 498, 8, 327, 437, 8, 327, 437}},
      {"AC_PaperSize", 1041, "B4", sizes, 1, {8, 327, 437, 498, 804, 8, 327, 437, 8, 327, 437}},
      {"AC_PaperSize", 1041, "16KAI", sizes, 1, {8, 327, 437, 498, 804, 806, 8, 327, 437, 8, 327, 437}},
      {"AC_PaperSize", 1041, "16KAIW", sizes, 0, {8, 327, 437, 498, 804, 806}},
      {"AC_OutPaperSize", 1002, "A4", sizes, 1, {262, 262, 262}},
      {"AC_OutPaperSize", 1002, "8KAI", sizes, 1, {262, 804, 806, 262, 262}},
  });
  Close();
}

}  // namespace
