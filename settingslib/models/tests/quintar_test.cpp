// The Quintar printer class: its registrations, member lists, setting converters, margins and user forms.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/quintar_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Drives the printer model object through tables of cases and compares its answers, the items it
// leaves behind and the order in which it reads them. Most rows hold a "Keyword:Word" setting, the
// device items to start from, the expected answer (1 taken, 0 refused) and the items expected
// afterwards. Device options such as the finisher (807), the feeder (810) and the stacker (823)
// are plain items in the same set, so one word can give different values or be refused. Tests that
// work on the object directly open it first and then use it through the fixture's handle.
TEST_F(QuintarTest, Registrations) {
  // A type_index can be copied and compared by value, and it equals only that of exactly the same
  // class, so a derived class would have another one.
  const std::type_index quintar = typeid(CQvDdmQuintar);
  const LONG first = catalogue::kQuintarFirstModelId;
  RunRegistrationCases(
      {
          {catalogue::QuintarDriverName(0), "6.4.0.4"},
          {catalogue::QuintarDriverName(0), "6.4.0.5", quintar, 1014, first, kKindPrinter},
          {catalogue::QuintarDriverName(1), "6.5.0.0", quintar, 1014, first + 1},
          {catalogue::QuintarDriverName(2), "6.7.0.15", quintar, 1014, first + 2},
      },
      QuintarItems);
}

TEST_F(QuintarTest, MemberLists) {
  QuintarItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Working(19), -1);  // ignored
  const auto converters = Names(h->object->converters);
  // Fatal on purpose: the fixed indexes below would read past the end of a shorter vector.
  ASSERT_EQ(converters.size(), 196u);
  // Size alone would miss a member added early and another dropped late; fixed positions catch
  // that shift.
  EXPECT_EQ(converters[140], "AC_ScalingHorizontal");
  EXPECT_EQ(converters[141], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[142], "AC_PaperSize");
  EXPECT_EQ(converters.back(), "AC_LineSmoothing");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 169u);
  EXPECT_EQ(rules[99], "CSR_RESOLUTIONtoPAPERSIZE");
  EXPECT_EQ(rules[100], "CSR_PAPERSOURCEtoPAPERSIZE");
  // Order matters for rules, since an earlier rule that refuses answers before a later one is
  // reached. The offsets count from the rule at 100, so this is index 112 and the next one 139.
  EXPECT_EQ(rules[100 + 12], "CSR_DUPLEXtoPAPERTYPE");
  EXPECT_EQ(rules[100 + 39], "CSR_FOLDINGtoINPUTBIN");
  EXPECT_EQ(rules.back(), "CSR_MAILBOX");
  for (const auto* list : {&converters, &rules}) {
    // Sorts a copy because adjacent_find sees equal neighbours only: A, B, A must become A, A, B
    // before the double shows. Reaching the end means no name is listed twice.
    auto sorted = *list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
  // Compares the whole vector, so a missing, extra or moved device converter fails here.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_EXIT2TRAY", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_PaperSizeGroup", "DEVAC_OptionHCFSelect", "DEVAC_Finisher", "DEVAC_HCS",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray",
                                      "DEVAC_FoldedPaperTray", "DEVAC_TRIMMER_SQUAREFOLD", "DEVAC_RestrictColorMode",
                                      "DEVAC_POLISH", "DEVAC_MailBox", "DEVAC_MailBoxBinN", "DEVAC_FuserTray"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY",
                                      "DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_FINISHERtoHCS", "DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY",
                                      "DEVCSR_FINISHERtoOPTION_MAILBOX"}));
}

// Paper and output sizes by the paper-size group (804) and the kind of the 8K and 16K sizes (806).
TEST_F(QuintarTest, PaperSizes) {
  // Words match without regard to case, as "a4" shows. B4 is refused in group 0 and gives 12 in
  // group 2. In group 2 the kind then splits the 8K and 16K words: with 806 at 1, 16KAIW is taken
  // and 16KAI refused, while 806 at 0 takes 8KAI. Output sizes have their own list, so OutPaper
  // refuses User1 although PaperSize takes User20.
  RunSettings({
      {"PaperSize:a4", {}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:B6", {{804, 0}}, 1, {{8, 88}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:TokuA3", {}, 1, {{8, 314}}},
      {"PaperSize:TokuA4", {{804, 2}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}, {327, 258}}},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {}, 0},
      {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:C4", {}, 0},
      // Mixed sizes clear the rotation, even for a word the model lacks.
      {"PaperSize:A3", {{498, 1}, {437, 2}}, 1, {{8, 8}, {437, 0}}},
      {"PaperSize:Letter", {{498, 1}, {437, 2}}, 0, {{437, 0}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:Hagaki", {}, 1, {{262, 43}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
  }, kWorkingOnly);
}

// The feeder's trays by its type (810), Tray8 by the finisher (807), paper types by the feeder.
TEST_F(QuintarTest, TraysAndPaperTypes) {
  // The same word means another tray on another feeder: Tray6 gives 274 for type 2, 273 for type 3
  // and 275 for type 4, and is refused for type 0. Type 3 has no Tray7. Tray8 for covers falls
  // away when 807 is 0, but OHPInsertSheetBin refuses it even without that condition.
  RunSettings({
      {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 274}}},
      {"PaperSource:Tray7", {{810, 2}}, 1, {{265, 268}}},
      {"PaperSource:Tray6", {{810, 3}}, 1, {{265, 273}}},
      {"PaperSource:Tray7", {{810, 3}}, 0},
      {"PaperSource:Tray7", {{810, 4}}, 1, {{265, 276}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"FaceCoverTray:Tray8", {}, 1, {{407, 264}}},
      {"FaceCoverTray:Tray8", {{807, 0}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray6", {{810, 4}}, 1, {{408, 275}}},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray8", {}, 0},
      {"SeparatorSheet:Off", {{4116, 4}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray8", {}, 1, {{4116, 264}}},
      {"PaperType:PreprintedSuperThick", {}, 1, {{388, 110}}},
      {"PaperType:Envelope", {}, 0},
      {"PaperTypeForAPS:Thin", {}, 1, {{4102, 12}}},
      {"PaperTypeForAPS:CoatedPaper", {{810, 2}}, 0},
      {"PaperTypeForAPS:CoatedPaper", {{810, 3}}, 1, {{4102, 24}}},
      {"PaperTypeForAPS:SuperThickS1", {{810, 4}}, 1, {{4102, 65}}},
  });
}

// The output bin and the output selection by the finisher (807) and the stacker (823).
TEST_F(QuintarTest, OutputBinAndSelection) {
  // "NotSpecified" has to work the bin out from the other settings. With the stacker fitted it
  // gives 28 instead of 23; an input size of 259 in item 326 turns that into 12, yet a front cover
  // (404 at 1) from tray 264 brings it to 23, so the cover outranks the size. OutBin:Stacker also
  // puts 444 to 0 here, whereas the QuintarPL class expects 18.
  RunSettings({
      {"OutBin:MainTray", {}, 1, {{266, 23}}},
      {"OutBin:MainTray", {{823, 1}}, 1, {{266, 28}}},
      {"OutBin:MainTray", {{807, 0}, {823, 1}}, 1, {{266, 28}}},
      {"OutBin:OutputTray", {{807, 0}, {823, 1}}, 0},
      {"OutBin:Stacker", {{807, 0}, {823, 1}}, 1, {{266, 27}, {444, 0}}},
      {"OutBin:Stacker", {}, 0},
      {"OutBin:BookletTray", {}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {{794, 0}}, 0},
      {"OutBin:FoldedPaperTray", {{793, 1}}, 1, {{266, 20}}},
      {"OutputSelection:NotSpecified", {{4097, 5}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{793, 1}, {4097, 3}}, 1, {{444, 0}, {266, 20}}},
      {"OutputSelection:NotSpecified", {}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{331, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:Stacker", {}, 0},
      {"OutputSelection:NotSpecified", {{807, 0}, {823, 1}}, 1, {{444, 0}, {266, 28}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}, {823, 1}}, 0},
      {"OutputSelection:NotSpecified", {{823, 1}}, 1, {{444, 0}, {266, 28}}},
      {"OutputSelection:NotSpecified", {{823, 1}, {326, 259}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{823, 1}, {326, 259}, {404, 1}, {407, 264}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{823, 1}, {344, 771}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:OutputTray", {{823, 1}}, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:Stacker", {{823, 1}}, 1, {{444, 18}, {266, 27}}},
  }, kWorkingOnly);
}

// Print type, mode, bar codes, colour balance and the secure box.
TEST_F(QuintarTest, PrintTypeModeAndColour) {
  // A nonzero 443 protects the resolution in 20: SintenBox sets it to 600 by default but leaves
  // 300 alone when 443 is 3. BarcodeMode:Yes clears 443, and 600 * 65537 places 600 in both the
  // high and the low 16 bits of item 14. Balance steps of -3 and 3 are taken and 4 is refused. Box
  // number 4294967297 is 2^32 + 1, which would pass as box 1 if it were cut to 32 bits.
  RunSettings(
      {
          {"PrintType:SintenBox", {{404, 1}, {8234, 3}, {271, 257}}, 1,
           {{334, 3}, {404, 0}, {440, 1}, {271, 264}, {350, 200}, {20, 600}, {8234, 0}}},
          {"PrintType:SintenBox", {{443, 3}, {20, 300}}, 1, {{334, 3}, {20, 300}}},
          {"PrintType:CreateForm", {{4120, 2}}, 1, {{334, 0}, {336, 1}, {4120, 0}}},
          {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 600}, {20, 600}}},
          {"PrintMode:Normal", {{443, 4}, {20, 1200}}, 1, {{271, 264}, {350, 300}, {20, 1200}}},
          {"PrintMode:Polish", {}, 0},
          {"BarcodeMode:Yes", {{443, 4}, {330, 1}}, 1, {{968, 1}, {14, 600 * 65537}, {443, 0}, {330, 0}}},
          {"BarcodeMode:No", {{968, 1}, {443, 4}}, 1, {{968, 0}, {443, 4}}},
          {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
          {"AdjustColorBalance:Yes", {{391, 2}}, 1, {{391, 0}, {483, 1}}},
          {"AdjustColorBalance:No", {{391, 2}, {483, 1}}, 1, {{391, 2}, {483, 0}}},
          {"AdjustColorMid:Black[-3]", {{391, 2}}, 1, {{402, 256}, {391, 0}, {483, 1}}},
          {"AdjustColorLow:black[0]", {}, 1, {{401, 8}}},
          {"AdjustColorHigh:Black[3]", {}, 1, {{403, 4194304}}},
          {"AdjustColorMid:Black[4]", {}, 0},
          {"AdjustColorMid:Cyan[1]", {}, 0},
          {"AdjustColorMid:Black", {}, 0},
          {"SintenBoxNumber:0", {}, 0},
          {"SintenBoxNumber:501", {}, 0},
          {"SintenBoxNumber:4294967297", {}, 0},
      },
      kWorkingOnly);
  // SetDefault takes an empty value and refuses any text such as "x". Of the four items changed
  // beforehand, 8, 266 and 4112 go back while 388 keeps its 3.
  RunSettings({{"SetDefault:", {{8, 12}, {266, 12}, {388, 3}, {4112, 2}}, 1,
                {{8, 9}, {262, 267}, {265, 7}, {293, 2}, {266, 23}, {4102, 48}, {388, 3}, {4112, 0}}},
               {"SetDefault:x", {}, 0}});
}

// Trimming and square fold only with their unit; the trimming amount is half the output paper's length less
// the entered number, within 20 to 200.
TEST_F(QuintarTest, TrimmingSquareFoldAndCreep) {
  // A4 is 297.0 mm long: half of it is 1485.
  RunSettings({
      {"Trimming:Yes", {}, 1, {{974, 1}}},
      {"Trimming:Yes", {{828, 0}}, 0},
      {"TrimmingSize:1465", {}, 1, {{4125, 20}}},
      {"TrimmingSize:1405", {}, 1, {{4125, 80}}},
      {"TrimmingSize:1285", {}, 1, {{4125, 200}}},
      {"TrimmingSize:1466", {}, 0},
      {"TrimmingSize:1284", {}, 0},
      {"TrimmingSize:4294968581", {}, 0},
      {"TrimmingSize:1405", {{828, 0}}, 0},
      {"OutPaper:A3,TrimmingSize:1900", {}, 1, {{4125, 200}}},
      // A number is no trimming of its low 16 bits: these would wrap to 100 on A3 and 80 on A4.
      {"OutPaper:A3,TrimmingSize:67536", {{4125, 7}}, 0, {{4125, 7}}},
      {"OutPaper:A3,TrimmingSize:-63536", {{4125, 7}}, 0, {{4125, 7}}},
      {"TrimmingSize:66941", {{4125, 7}}, 0, {{4125, 7}}},
      {"TrimmingSize:-64131", {{4125, 7}}, 0, {{4125, 7}}},
      {"TrimmingSize:-2147483648", {{4125, 7}}, 0, {{4125, 7}}},
      {"SquareFold:Yes", {}, 1, {{975, 1}}},
      {"SquareFoldStrengh:Weakish", {}, 1, {{4126, 3}}},
      {"SquareFoldStrengh:Weakish", {{828, 0}}, 0},
      {"Creep:Yes", {{828, 0}}, 1, {{976, 1}}},
      {"CreepPaperType:Manual", {}, 1, {{4127, 2}}},
      {"CreepSize:150", {}, 1, {{4128, 150}}},
      {"CreepSize:151", {}, 0},
      {"CreepMarginSize:200", {}, 1, {{4129, 200}}},
      {"CreepMarginSize:-1", {}, 0},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"FaceUpDown:FaceDownReverse", {}, 1, {{8234, 2}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
  }, kWorkingOnly);
}

// The 21 members that take their keywords away from this model, whatever the value.
TEST_F(QuintarTest, WithdrawnKeywords) {
  // ColorMode is tried with two words, hence 22 rows for 21 keywords. The converters stay in the
  // member list, AC_LineSmoothing as its last entry, so refusal has to come from the converter and
  // not from an unknown name.
  RunSettings(
      {
          {"ColorMode:Color", {}, 0},        {"ColorMode:Mono", {}, 0},       {"VagueAuto:Yes", {}, 0},
          {"AdjustQuality:Yes", {}, 0},      {"QualityType:Standard", {}, 0}, {"IntentType:Photo", {}, 0},
          {"ImageAutoAdjust:Yes", {}, 0},    {"AdjustObjectChroma:0", {}, 0}, {"ProfileType:0", {}, 0},
          {"ProfileWhitePoint:0", {}, 0},    {"ProfileGamma:0", {}, 0},       {"ICCProfileMonitorFile:", {}, 0},
          {"ICCProfileImageFile:a.icm", {}, 0}, {"GrayH:Yes", {}, 0},         {"Trapping:Yes", {}, 0},
          {"NIERange:1", {}, 0},             {"SpecifyScreen:Yes", {}, 0},    {"UseDmColor:Yes", {}, 0},
          {"SpecifyMailBoxBin:1", {}, 0},    {"GradationEnhance:Yes", {}, 0}, {"TextSmoothing:Yes", {}, 0},
          {"LineSmoothing:Yes", {}, 0},
      },
      kWorkingOnly);
}

// Without an attribute set only the words without a device condition are taken (every output bin depends on the
// finisher and the stacker).
TEST_F(QuintarTest, ValidityWithoutSet) {
  QuintarItems();
  ASSERT_NE(Open(), nullptr);
  // The numbers are converter ids, such as 1001 for AC_OutBin and 1168 for AC_OutputSelection.
  // OutputTray is therefore refused as a bin but taken as a selection, where it carries no device
  // condition.
  RunAnyConverterChecks(*h->object, {
      {1041, "A4", 1},
      {1041, "Hagaki", 0},
      {1000, "Tray6", 0},
      {1001, "MainTray", 0},
      {1001, "Stacker", 0},
      {1001, "OutputTray", 0},
      {1001, "Finisher", 0},
      {1001, "BookletTray", 0},
      {1168, "OutputTray", 1},
      {1413, "1405", 0},
      {1410, "Yes", 0},
      {1182, "CoatedPaper", 0},
  });
}

TEST_F(QuintarTest, MarginsByPaperName) {
  QuintarItems();
  ASSERT_NE(Open(), nullptr);
  // Margins are in tenths of a millimetre. A Hagaki card is 100.0 mm wide, so side margins of 500
  // + 500 leave nothing and are refused, while 499 + 500 leave 1 and pass. A negative margin is
  // refused, and so is an unlisted name even with zero margins.
  RunMarginCases({
      {"a4", {0, 0, 500, 500}, 1},
      {"TokuA3", {500, 500, 500, 500}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {499, 0, 500, 0}, 1},
      {"Hagaki", {0, -1, 0, 0}, 0},
      {"C4", {0, 0, 0, 0}, 0},
      {"Letter", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
  });
}

TEST_F(QuintarTest, UserForms) {
  // Forms run from 1480 x 1000 to 4880 x 3300 tenths of a millimetre, and 3000 x 3300 fails
  // because the length is below the width. Units 0 and 2 fit hundredths of an inch: 1921 * 2.54 is
  // about 4879 and passes, 1922 gives about 4882 and fails; 394 gives about 1001 and passes, 393
  // about 998 and fails.
  RunUserFormsHJVer6({{4880, 3300, 1, true},
                      {1480, 1000, 1, true},
                      {3000, 3300, 1, false},
                      {1479, 1000, 1, false},
                      {4881, 1000, 1, false},
                      {1921, 1299, 2, true},
                      {1922, 1299, 2, false},
                      {583, 394, 0, true},
                      {583, 393, 0, false}},
                     true);
}

// The converters with conditions look their targets up, then read each item their conditions name once, those
// of single words too, before any word; the paper size reads the mixed sizes, the group and the 16K kind after
// its targets. The output selection looks its targets up before it asks the finisher and the stacker, each
// once, and the finishing settings only where its steps reach them.
TEST_F(QuintarTest, ConvertersLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // Each list is the exact order of reads for a word that is refused. AC_OHPInsertSheetBin never
  // asks for 807, which agrees with its having no Tray8.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810, 807}},
      {"AC_BackCoverBin", 1139, {408, 810, 807}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810, 807}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 810, 807}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_OutBin", 1001, {266, 444, 794, 793, 807, 823}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 823}},
      {"AC_Trimming", 1410, {974, 828}},
      {"AC_TrimmingSize", 1413, {4125, 828}},
      {"AC_SquareFold", 1411, {975, 828}},
      {"AC_SquareFoldStrength", 1416, {4126, 828}},
      {"AC_PrintType", 1131, {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120, 271, 350, 20, 21, 8234, 443}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
  });
  // Items are present even at 0 so that reading them is recorded. 4097 is in the set but in no
  // expected list, which proves it is left unread while 793 and 794 are 0. With 807 at 4 the steps
  // go from 823 straight to 331, skipping the cover and separator items, and OutputTray stops
  // after 807 and 823.
  const std::vector<Item> selection{{444, 0}, {266, 0}, {794, 0}, {4097, 0}, {793, 0}, {807, 0}, {823, 0},
                                    {497, 0}, {404, 0}, {405, 0}, {406, 0}, {4116, 0}, {344, 0}, {331, 0},
                                    {4121, 0}, {326, 0}};
  // A write is seen as the targets read twice more; a missing target is no read.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", selection, 1,
       {444, 266, 794, 793, 807, 823, 497, 404, 405, 406, 4116, 344, 331, 4121, 326, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "OutputTray", selection, 1, {444, 266, 807, 823, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", ItemsWithValues(selection, {{807, 4}}), 1,
       {444, 266, 794, 793, 807, 823, 331, 4121, 326, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", ItemsWithValues(selection, {{444, kAbsent}}), 0, {}},
  });
  Close();
}

}  // namespace
