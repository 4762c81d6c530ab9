/*
 * Checks how the Teskar 4 printer class turns setting words into driver items. Most tests hand
 * RunSettings a table whose rows hold a "Keyword:word" setting, the items given beforehand, the
 * expected answer (1 taken, 0 refused) and the items expected afterwards. The later tests open the
 * printer object and call converters by member name and number, comparing the exact order in which
 * items are read. That order is target items first, then conditions, then the word itself, so
 * reordering lookups in a converter fails here even when the written values stay right.
 */
#include <string>
#include <vector>

#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar4_items.h"

namespace {

using namespace modeltest;

class Teskar4Converters : public ModelTest {
 protected:
  void SetUp() override { Install(Teskar4LastName(), "6.5.0.6", Teskar4Items); }
};

TEST_F(Teskar4Converters, PaperSizesByTheDevicesGroup) {
  // Item 804 is the paper-size group and 806 the 16K kind. B4 is taken in groups 1 and 2 and
  // refused in 0 and 3, while 16KAI needs group 2 with 806 at 0 and 16KAIW group 2 with 806 set.
  // Words match without regard to case, as "a4" shows. The A4 row without item 437 keeps item 8 at
  // 12: a missing target refuses the setting before anything is written. OutPaper writes only 262
  // and refuses User1, A1 and 10X11, although PaperSize takes such sizes.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}, {437, 3}}, 1, {{8, 9}, {327, 8}, {437, 3}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:12X18", {}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:JENVCHOU3YOU", {{804, 1}}, 1, {{8, 269}}},
      {"PaperSize:JENVCHOU3YOU", {{804, 2}}, 0},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 0},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:COM10", {{804, 2}}, 1, {{8, 20}}},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:5.5X8.5", {{804, 0}}, 1, {{8, 6}}},
      {"PaperSize:5.5X8.5", {{804, 2}}, 0},
      {"PaperSize:4X6", {{804, 5}}, 0},
      {"PaperSize:4X6", {{804, kAbsent}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8KAI", {{804, 1}, {806, 0}}, 0},
      {"PaperSize:A4", {{437, kAbsent}, {8, 12}}, 0, {{8, 12}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A4", {}, 1, {{262, 9}}},
      {"OutPaper:C5", {}, 1, {{262, 28}}},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:SRA3", {}, 0},
      {"OutPaper:JENVCHOU3YOU", {{804, 1}}, 1, {{262, 269}}},
      {"OutPaper:B4", {{804, 2}}, 1, {{262, 12}}},
      {"OutPaper:DL", {{804, 0}}, 1, {{262, 27}}},
      {"OutPaper:DL", {{804, 1}}, 0},
      {"OutPaper:8KAIW", {{804, 2}, {806, 3}}, 1, {{262, 282}}},
  }, kWorkingOnly);
}

// With mixed sizes on the rotation is cleared before the word is matched, so a refused word leaves it cleared.
TEST_F(Teskar4Converters, MixedSizesClearTheRotationBeforeThePaperSize) {
  // Item 498 is the mixed-size switch and 437 the rotation. With 498 at 0 the refused word leaves
  // 437 at 2. In the last row 327 is absent, so the target lookup fails before the clearing step
  // and 437 also stays at 2, even though mixed sizes are on.
  RunSettings({
      {"PaperSize:Foo", {{498, 1}, {437, 2}}, 0, {{437, 0}}},
      {"PaperSize:Foo", {{498, 0}, {437, 2}}, 0, {{437, 2}}},
      {"PaperSize:A5", {{498, 1}, {437, 2}}, 1, {{8, 11}, {437, 0}}},
      {"PaperSize:A5", {{498, 1}, {437, 2}, {327, kAbsent}}, 0, {{437, 2}}},
  }, kWorkingOnly);
}

TEST_F(Teskar4Converters, PaperTypesPrintTypeAndMode) {
  // The two paper-type keywords differ in their words: Thin is refused for the paper but gives 12
  // for APS, where an unlisted word such as "Anything" is taken as 48. The stored-job words need
  // item 771 at exactly 1, so 0, 2 and an absent item are all refused. SintenBox also resets its
  // other targets, and is refused if one of them, here 271, is absent. In the barcode row item 14
  // holds 600 in both 16-bit halves: 600 * 65536 + 600 = 39322200.
  RunSettings({
      {"PaperType:OHP", {}, 1, {{388, 3}}},
      {"PaperType:label", {}, 1, {{388, 9}}},
      {"PaperType:NormalReverce", {}, 1, {{388, 22}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Thin", {}, 0},
      {"PaperType:HighQuality", {}, 0},
      {"PaperType:ThickReverce", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Thin", {}, 1, {{4102, 12}}},
      {"PaperTypeForAPS:Label", {}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:HighQuality", {}, 0},
      // The stored-job types need the device's stored-job attribute.
      {"PrintType:No", {{334, 2}, {336, 1}}, 1, {{334, 0}, {336, 0}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      {"PrintType:Yes", {{771, 0}}, 0},
      {"PrintType:Yes", {}, 1, {{334, 1}}},
      {"PrintType:Delayed", {{771, kAbsent}}, 0},
      {"PrintType:Delayed", {{771, 2}}, 0},
      {"PrintType:Delayed", {{336, 1}}, 1, {{334, 4}, {336, 0}}},
      {"PrintType:SamplePrint", {}, 1, {{334, 2}}},
      {"PrintType:SintenBox",
       {{336, 1}, {404, 1}, {405, 1}, {406, 1}, {321, 2}, {267, 1}, {968, 1}, {440, 0}, {271, 257}},
       1,
       {{334, 3}, {336, 0}, {404, 0}, {405, 0}, {406, 0}, {321, 0}, {267, 0}, {968, 0}, {440, 1}, {271, 264}}},
      {"PrintType:SintenBox", {{271, kAbsent}}, 0},
      // The barcode prints at 600 dpi; print mode sets the resolution only without a barcode resolution.
      {"BarcodeMode:Yes", {{443, 1}, {330, 1}, {440, 1}, {484, 1}, {470, 1}, {291, kAbsent}, {493, kAbsent}}, 1,
       {{968, 1}, {14, 39322200}, {20, 600}, {21, 600}, {443, 0}, {330, 0}, {440, 0}, {484, 0}, {470, 0}}},
      {"BarcodeMode:No", {{968, 1}}, 1, {{968, 0}, {20, 300}}},
      {"PrintMode:Normal", {{271, 257}, {350, 0}}, 1, {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 1}}, 1, {{271, 257}, {350, 300}, {20, 300}, {21, 300}}},
      {"PrintMode:HighQuality", {}, 0},
      {"ScreenAdjust:Resolution", {}, 1, {{4118, 1}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"ScreenAdjust:Auto", {}, 0},
      {"ScreenAdjust:Normal", {}, 0},
  }, kWorkingOnly);
}

TEST_F(Teskar4Converters, MixedSizesBindingAndScaling) {
  // Switching mixed sizes off clears rotation 437 only when 8232 is 1, while switching them on
  // clears it even with 8232 at 0. AlignMixPageOrientation stores its word inverted, Yes as 0 and
  // No as 1 in 8232, and only No resets 8233. IndependentScaling:Yes needs item 7 to be present,
  // though no value is expected to be written to it, and resets the other scaling and layout
  // items; No touches only 8229. Both scale limits are inclusive, from 2500 to 40000, and text
  // that is not a number is refused.
  RunSettings({
      {"EnableMixsizePrint:No", {{498, 1}, {8232, 0}, {437, 2}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{498, 1}, {8232, 1}, {437, 2}}, 1, {{498, 0}, {437, 0}}},
      {"EnableMixsizePrint:Yes", {{8232, 0}, {437, 2}}, 1, {{498, 1}, {437, 0}}},
      {"MixPageOrientation:Land", {}, 1, {{328, 2}}},
      {"MixPageOrientation:Port", {{328, 2}}, 1, {{328, 1}}},
      {"AlignMixPageOrientation:Yes", {{8232, 1}, {8233, 1}, {437, 2}}, 1, {{8232, 0}, {8233, 1}, {437, 0}}},
      {"AlignMixPageOrientation:No", {{8233, 1}, {437, 2}}, 1, {{8232, 1}, {8233, 0}, {437, 0}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"BindEdge:Pattern3", {}, 0},
      {"IndependentScaling:Yes", {{449, 3}, {295, 4}, {264, 2}, {451, 1}, {321, 2}}, 1,
       {{8229, 1}, {449, 0}, {295, 1}, {264, 0}, {451, 0}, {321, 0}}},
      {"IndependentScaling:Yes", {{7, kAbsent}}, 0, {{8229, 0}}},
      {"IndependentScaling:No", {{8229, 1}, {295, 4}}, 1, {{8229, 0}, {295, 4}}},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleVertical:40000", {}, 1, {{8230, 40000}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleVertical:40001", {}, 0},
      {"ScaleVertical:abc", {}, 0},
      {"ScaleHorizontal:3000", {}, 1, {{8231, 3000}, {8230, 0}}},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"ClipCoordinate:No", {{8235, 1}}, 1, {{8235, 0}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"PseudoAlphablend:Type5", {}, 0},
  }, kWorkingOnly);
}

// Black alone is balanced: its level bit into the tone's byte, the black channel and the balance on.
TEST_F(Teskar4Converters, BlackBalance) {
  // Levels -3 to 3 become bits 0 to 6 of a byte, and the low, mid and high tones use shifts of 0,
  // 8 and 16. Low[0] is therefore 1 << 3 = 8, mid[3] is 1 << 14 = 16384 and high[3] is 1 << 22 =
  // 4194304. A level of 4, another colour or a missing bracket is refused. With item 391 absent
  // nothing is written, so 403 stays at 0. AdjustColorBalance:No turns off 483 alone and leaves
  // 391 as it was.
  RunSettings({
      {"AdjustColorBalance:Yes", {{391, 2}}, 1, {{391, 0}, {483, 1}}},
      {"AdjustColorBalance:No", {{391, 2}, {483, 1}}, 1, {{391, 2}, {483, 0}}},
      {"AdjustColorLow:Black[-3]", {{391, 2}}, 1, {{401, 1}, {391, 0}, {483, 1}}},
      {"AdjustColorLow:black[0]", {}, 1, {{401, 8}}},
      {"AdjustColorLow:Black[3]", {}, 1, {{401, 64}}},
      {"AdjustColorLow:Black[4]", {}, 0},
      {"AdjustColorLow:Cyan[0]", {}, 0},
      {"AdjustColorLow:Black", {}, 0},
      {"AdjustColorMid:Black[-3]", {}, 1, {{402, 256}, {483, 1}}},
      {"AdjustColorMid:Black[3]", {}, 1, {{402, 16384}}},
      {"AdjustColorHigh:Black[0]", {}, 1, {{403, 524288}}},
      {"AdjustColorHigh:Black[3]", {}, 1, {{403, 4194304}}},
      {"AdjustColorHigh:Magenta[1]", {}, 0},
      {"AdjustColorHigh:Black[1]", {{391, kAbsent}}, 0, {{403, 0}}},
  }, kWorkingOnly);
}

// The colour and image-quality keywords of the inherited classes are refused.
TEST_F(Teskar4Converters, ColourAndImageQualityKeywordsRefused) {
  // The class still registers members under these names; the model test lists them among its own.
  // Dropping one from that list would let an inherited member of the same name answer the keyword
  // again. GradationEnhance is tried with both Yes and No, to show that the off word is refused as
  // well.
  RunSettings({
      {"ColorMode:BlackAndWhite", {}, 0},
      {"ColorMode:Auto", {}, 0},
      {"VagueAuto:Yes", {}, 0},
      {"AdjustQuality:Offer", {}, 0},
      {"QualityType:Standard", {}, 0},
      {"IntentType:Saturation", {}, 0},
      {"ImageAutoAdjust:Yes", {}, 0},
      {"AdjustObjectChroma:All[0]", {}, 0},
      {"ProfileType:Standard", {}, 0},
      {"ProfileWhitePoint:5000", {}, 0},
      {"ProfileGamma:1.8", {}, 0},
      {"ICCProfileMonitorFile:", {}, 0},
      {"ICCProfileImageFile:a.icm", {}, 0},
      {"GrayH:Yes", {}, 0},
      {"Trapping:Yes", {}, 0},
      {"NIERange:Yes", {}, 0},
      {"SpecifyScreen:Yes", {}, 0},
      {"UseDmColor:Yes", {}, 0},
      {"GradationEnhance:Yes", {}, 0},
      {"GradationEnhance:No", {}, 0},
  }, kWorkingOnly);
}

// Without a set only the words that need no device attribute or other setting are taken; the switched-off
// converters take nothing.
// The print type looks its ten targets up, then reads the stored-job attribute once, then compares the words:
// also "No", which needs no condition, reads it.
TEST_F(Teskar4Converters, PrintTypeReadsTheStoredJobAttributeAfterItsTargets) {
  ASSERT_NE(Open(), nullptr);
  // All ten targets are present and 771 is 1, so both words below are accepted and their reads run
  // to the end.
  const std::vector<Item> items = {{334, 1}, {336, 1}, {404, 1}, {405, 1}, {406, 1}, {321, 1},
                                   {267, 1}, {968, 1}, {440, 1}, {271, 1}, {771, 1}};
  const std::vector<DWORD> targets = {334, 336, 404, 405, 406, 321, 267, 968, 440, 271};
  std::vector<DWORD> reads = targets;
  reads.push_back(771);
  // An accepted word reads the ten targets twice more after the condition, which makes 10 + 1 + 20
  // = 31 reads. "No" and "Delayed" must give the same list; a shortcut that skipped 771 for "No"
  // would shorten its list and fail.
  for (int i = 0; i < 2; ++i) reads.insert(reads.end(), targets.begin(), targets.end());
  RunConverterReads(*h->object, {{"AC_PrintType", 1131, "No", items, 1, reads},
                                 {"AC_PrintType", 1131, "Delayed", items, 1, reads}});
  Close();
}

// The output paper looks its target up, then asks the paper-size group against each of 0 to 4 and the 16K kind,
// before any word, also for a word that needs neither or is refused.
TEST_F(Teskar4Converters, OutputPaperAsksTheGroupAndTheKindBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  // Item 804 appears five times because each of the values 0 to 4 is compared with a fresh read.
  // The comparisons do not stop at a match, so group 2 gives the same list as any other group.
  const std::vector<DWORD> asked = {262, 804, 804, 804, 804, 804, 806};
  std::vector<DWORD> written = asked;
  // An accepted word adds two more reads of the target; a refused one ends after the 806 read.
  written.insert(written.end(), {262, 262});
  ExpectRefusedWordReads(*h->object, {{"AC_OutPaperSize", 1002, asked}});
  // The last two rows differ only in 806. With 1 the word 16KAIW is taken and 262 is read again,
  // with 0 it is refused and the list stops at the conditions.
  RunConverterReads(*h->object, {
      {"AC_OutPaperSize", 1002, "A4", {{262, 0}, {804, 2}, {806, 0}}, 1, written},
      {"AC_OutPaperSize", 1002, "16KAI", {{262, 0}, {804, 2}, {806, 0}}, 1, written},
      {"AC_OutPaperSize", 1002, "16KAIW", {{262, 0}, {804, 2}, {806, 1}}, 1, written},
      {"AC_OutPaperSize", 1002, "16KAIW", {{262, 0}, {804, 2}, {806, 0}}, 0, asked},
  });
  Close();
}

TEST_F(Teskar4Converters, ValidityCheckWithoutASet) {
  Teskar4Items();
  ASSERT_NE(Open(), nullptr);
  // Each row gives a converter, its number, a word and the expected answer. Words that depend on
  // the paper-size group (B4, 4X6, DL) or on the stored-job attribute (Yes, SintenBox) are refused
  // here, while No and CreateForm need neither. Limits on the word itself still hold, so 40001 and
  // Cyan[1] fail. AC_PaperSize called with 1002, the number of the output paper, refuses even A4.
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "A4", 1},           {"AC_PaperSize", 1041, "User20", 1},
      {"AC_PaperSize", 1041, "B4", 0},           {"AC_PaperSize", 1041, "JENVCHOU3YOU", 0},
      {"AC_PaperSize", 1041, "4X6", 0},          {"AC_PaperSize", 1002, "A4", 0},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", 1}, {"AC_OutPaperSize", 1002, "DL", 0},
      {"AC_PrintType", 1131, "No", 1},           {"AC_PrintType", 1131, "CreateForm", 1},
      {"AC_PrintType", 1131, "Yes", 0},          {"AC_PrintType", 1131, "SintenBox", 0},
      {"AC_PrintMode", 1078, "HighMinute", 1},   {"AC_EnableMixsizePrint", 1167, "No", 1},
      {"AC_ScalingVertical", 1430, "2500", 1},   {"AC_ScalingHorizontal", 1431, "40001", 0},
      {"AC_AdjustColorLow", 1085, "Black[1]", 1}, {"AC_AdjustColorLow", 1085, "Cyan[1]", 0},
      {"AC_PaperTypeForAPS", 1182, "Thin", 1},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", 0}, {"AC_VagueAuto", 1077, "Yes", 0},
      {"AC_AdjustQuality", 1079, "Offer", 0},     {"AC_Qualitytype", 1080, "Standard", 0},
      {"AC_IntentType", 1081, "Saturation", 0},  {"AC_ImageAutoAdjust", 1101, "Yes", 0},
      {"AC_AdjustObjectChroma", 1083, "All[0]", 0}, {"AC_ProfileType", 1088, "Standard", 0},
      {"AC_ProfileWhitePoint", 1089, "5000", 0}, {"AC_ProfileGamma", 1090, "1.8", 0},
      {"AC_ICCProfileMonitorFile", 1091, "", 0}, {"AC_ICCProfileImageFile", 1093, "a.icm", 0},
      {"AC_GrayH", 1177, "Yes", 0},              {"AC_Trapping", 1149, "Yes", 0},
      {"AC_NIERange", 1381, "Yes", 0},           {"AC_SpecifyScreen", 1406, "Yes", 0},
      {"AC_UseDmColor", 1424, "Yes", 0},         {"AC_GradationEnhance", 1418, "Yes", 0},
  });
}

// The output paper, the print mode and the mixed sizes look their targets up, then read their condition once;
// the paper size asks the group against each of 0 to 4, the 16K kind, then the mixed sizes after its targets
// (the rotation cleared also for a refused word).
TEST_F(Teskar4Converters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // No word or items are given here, only the reads expected for a word that the converter
  // refuses. In the paper-size list 498 must come last, after the group and the 16K kind, because
  // the rotation is cleared only once the targets are known to exist.
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutPaperSize", 1002, {262, 804, 804, 804, 804, 804, 806}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_EnableMixsizePrint", 1167, {498, 437, 8232}},
      {"AC_PaperSize", 1041, {8, 327, 437, 804, 804, 804, 804, 804, 806, 498}},
  });
  // The refused paper size makes 16 reads: ten for targets and conditions, then 8, 327 and 437
  // twice, although the answer is 0. That tail belongs to the rotation being cleared before the
  // word is compared. The mixed-size row reads 437 again even though 8232 is 0 and the rotation
  // keeps its value.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "ZzNoSuchWord", {{8, 9}, {327, 8}, {437, 2}, {804, 2}, {806, 0}, {498, 1}}, 0,
       {8, 327, 437, 804, 804, 804, 804, 804, 806, 498, 8, 327, 437, 8, 327, 437}},
      {"AC_EnableMixsizePrint", 1167, "No", {{498, 1}, {437, 2}, {8232, 0}}, 1, {498, 437, 8232, 498, 437, 498, 437}},
  });
  Close();
}

// No value text is refused before anything is read: no target, no condition, with a set and without one.
TEST_F(Teskar4Converters, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  // These are the 21 converters that can accept a word; the 18 that refuse every tested word are
  // left out. A new working converter needs a row here, and must test for missing text before its
  // first target lookup.
  ExpectNoValueTextReadsNothing(*h->object, {
      {"AC_PaperSize", 1041},          {"AC_OutPaperSize", 1002},        {"AC_PaperType", 1074},
      {"AC_PaperTypeForAPS", 1182},    {"AC_PrintType", 1131},           {"AC_BarcodeMode", 1386},
      {"AC_PrintMode", 1078},          {"AC_ScreenAdjust", 1396},        {"AC_EnableMixsizePrint", 1167},
      {"AC_MixPageOrientation", 1127}, {"AC_AlignMixPageOrient", 1427},  {"AC_BindEdge", 1428},
      {"AC_IndependentScaling", 1429}, {"AC_ScalingVertical", 1430},     {"AC_ScalingHorizontal", 1431},
      {"AC_ClipCoordinate", 1432},     {"AC_PseudoAlphablend", 1434},    {"AC_AdjustColorBalance", 1401},
      {"AC_AdjustColorLow", 1085},     {"AC_AdjustColorMid", 1086},      {"AC_AdjustColorHigh", 1087},
  });
  Close();
}

}  // namespace
