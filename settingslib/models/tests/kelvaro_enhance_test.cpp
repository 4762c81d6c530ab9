// CQvDdmKelvaroEnhance_a: its member order, the converters and rules it replaces or adds for the saddle
// unit and the multi-sheet bi-fold, and its status and device records.
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks one printer model class from outside: each test opens the installed model and compares
// its answers with literal tables. Words go through the converters and change numbered items, the
// constraint rules judge combinations of those items, and the status and device records carry them
// out and back. The saddle unit ties the tests together, because staple (320, 326), folding (4097)
// and saddle use (4112) describe one finishing and have to move as a group. Option 794 and ROM
// version 1029 decide how much of it is allowed. The fixture must install the driver before a test
// opens it.
class KelvaroEnhance : public ModelTest {
 protected:
  // The other fixture, KelvaroEnhPL, installs the same driver name with a different version string
  // and item list, so the name alone does not identify the model. MemberOrder confirms with
  // ObjectAs which class was opened.
  void SetUp() override { Install(catalogue::KelvaroDriverName(1), "2.5.38.3", KelvaroItems); }
};

// Positions are pinned as well as names, so inserting or dropping a member ahead of a checked
// index fails here even if the final entry is unchanged.
TEST_F(KelvaroEnhance, MemberOrder) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmKelvaroEnhance_a>(), nullptr);
  const auto converters = Names(h->object->converters);
  // Fatal on purpose: the indexes below would run past the end of a shorter vector. The rule and
  // device lists are guarded in the same way.
  ASSERT_EQ(converters.size(), 158u);
  EXPECT_EQ(converters[151], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[153], "AC_TrueTypeBitmap");
  EXPECT_EQ(converters.back(), "AC_OutputSelection");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 96u);
  EXPECT_EQ(rules[76], "CSR_OUTPAPERtoSADDLESTICH");
  EXPECT_EQ(rules[88], "CSR_ROMVERSIONtoFOLDINGMULTI");
  EXPECT_EQ(rules.back(), "CSR_DUPLEXtoOHPINSERTSHEET");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 6u);
  EXPECT_EQ(devices[4], "DEVAC_ROMVERSION");
  EXPECT_EQ(devices[5], "DEVAC_BookletTray");
  EXPECT_EQ(Working(19), -1);  // ignored
}

// Choosing a saddle word has to carry the related items with it, and undoing it must leave an
// ordinary staple or an unrelated fold alone.
TEST_F(KelvaroEnhance, SaddleUnitAndFoldingWords) {
  const std::vector<Item> booklet = {{794, 1}};
  // The state that "Staple:SaddleStich" and "UseSaddleStapler:Yes" both produce, used as the
  // starting point for the words that undo it.
  const std::vector<Item> saddle = {{320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}};
  // A row holds the word, the starting items, the expected result and the items afterwards.
  // "Staple:None" from the saddle state clears 320, 326, 4097 and 4112, but from a plain staple
  // (320 at 1) with a multi-sheet fold it clears 320 and keeps 4097 at 5 and 4112 at 1.
  // "Folding:FoldingNone" mirrors this: it drops staple 11 but keeps staple 1.
  RunSettings({
      {"SetDefault:", {{4112, 2}}, 1, {{4112, 0}, {8, 9}}},
      {"SetDefault:", {{4112, kAbsent}}, 0},
      {"PosterDivision:1X2", {}, 1, {{296, 0x0102}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"Staple:None", saddle, 1, {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:None", {{320, 1}, {4097, 5}, {4112, 1}}, 1, {{320, 0}, {4097, 5}, {4112, 1}}},
      {"Staple:SaddleStich", booklet, 1, {{320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}}},
      {"Staple:SaddleStich", {}, 0},
      {"Staple:LeftDoubleLAND", {}, 1, {{320, 1}, {326, 0x0202}, {7, 2}, {4097, 0}}},
      {"Folding:FoldingNone", saddle, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 1}}, 1, {{4097, 0}, {320, 1}}},
      {"Folding:FoldingFolioMulti", {}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingZ", {{793, 1}, {4112, 1}}, 1, {{4097, 1}, {4112, 0}, {497, 1}}},
      {"Folding:Folding3Inside", {}, 0},
      {"UseSaddleStapler:Yes", booklet, 1, {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}},
      {"UseSaddleStapler:Fold", booklet, 1, {{4112, 1}, {320, 0}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {}, 0},
      {"UseSaddleStapler:No", saddle, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{320, 1}}, 1, {{4112, 0}, {320, 1}}},
      {"OutputSelection:HighCapacityStacker", With(booklet, {{4097, 5}}), 0},
      {"OutputSelection:NotSpecified", With(booklet, {{4097, 5}}), 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{320, 11}}), 1, {{266, 21}}},
      {"OutputSelection:HighCapacityStacker", With(booklet, {{496, 1}, {321, 2}}), 1, {{266, 12}}},
  }, kWorkingOnly);
}

// With no set to read options from, words that depend on an option are refused.
// "FoldingFolioMulti" is still accepted by AC_Folding, while "Fold" is refused by
// AC_UseSaddleStapler, although both lead to 4097 at 5.
TEST_F(KelvaroEnhance, ValidityWithoutASet) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_Staple", 1006, "SaddleStich", 0},        {"AC_Folding", 1172, "FoldingZ", 0},
      {"AC_Folding", 1172, "Folding3Outside", 0},   {"AC_Folding", 1172, "FoldingFolio", 1},
      {"AC_Folding", 1172, "FoldingFolioMulti", 1}, {"AC_UseSaddleStapler", 1165, "Yes", 0},
      {"AC_UseSaddleStapler", 1165, "Fold", 0},     {"AC_UseSaddleStapler", 1165, "No", 1},
      {"AC_PosterDivision", 1067, "1X2", 1},        {"AC_TrueTypeBitmap", 1115, "No", 1},
  });
}

TEST_F(KelvaroEnhance, RulesOfTheSaddleUnitAndTheMultiSheetFold) {
  const std::vector<Item> booklet = {{794, 1}}, rom2 = {{794, 1}, {1029, 2}};
  // Collation and the booklet tray are already included, so the first row passes and a later
  // refusal comes from what that row adds.
  const std::string kSaddle = "UseSaddleStapler:Yes,OutBin:BookletTray,Collate:Yes";
  const std::string kMulti = "Folding:FoldingFolioMulti,OutPaper:A4";
  // The last column names the refusing rule, and an empty string means the combination passes. The
  // same "Fold" job is refused with 1029 at 1 and passes with 2. Booklet composition refuses
  // "FoldingFolio" but accepts the multi-sheet fold.
  RunRules({
      {kSaddle + ",OutPaper:A4", booklet, ""},
      {kSaddle + ",OutPaper:User17,PaperSource:Tray5", booklet, "OUTPAPERtoSADDLESTICH"},
      {kSaddle + ",OutPaper:A4,BookletNumber:16", With(booklet, {{1062, 15}}), "BOOKLETNUMtoMAXBOKLET"},
      {"UseSaddleStapler:Fold,OutPaper:A4,OutBin:BookletTray", With(booklet, {{1029, 1}}),
       "ROMVERSIONtoFOLDINGMULTI"},
      {"UseSaddleStapler:Fold,OutPaper:A4,OutBin:BookletTray", rom2, ""},
      {kMulti + ",OutBin:BookletTray,BookletPartition:Auto", rom2, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {kMulti + ",OutBin:Finisher", rom2, "FOLDINGtoOUTBIN"},
      {kMulti + ",OutBin:BookletTray,PaperSource:Tray1", rom2, "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {kMulti + ",OutBin:BookletTray,FaceCover:Yes,FaceCoverTray:Tray2", rom2,
       "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {kMulti + ",OutBin:BookletTray,FaceCover:Yes,FaceCoverTray:Tray5,PaperType:Thick", rom2,
       "COVERBINtoFINISHINGFOLD"},
      {kMulti + ",OutBin:BookletTray,PageComposeType:Booklet,Duplex:LongEdge", rom2, ""},
      {"Folding:FoldingFolio,OutPaper:A4,OutBin:BookletTray,PageComposeType:Booklet,Duplex:LongEdge", booklet,
       "PAGECOMPOSEtoFOLDING"},
      {"Staple:SaddleStich,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,OutBin:BookletTray,Collate:Yes",
       booklet, ""},
      {"Punch:MixSize,NumOfPunchHoles:PunchHole4,PaperSize:B5,EnableMixsizePrint:Yes", {},
       "MIXPUNCHtoPUNCHIHOLEtoPAPERSIZE"},
  });
}

TEST_F(KelvaroEnhance, SaddleUseReportedInThreeStates) {
  // The reported codes are not the stored ones: in field 338, item 4112 at 0, 1 and 2 comes out as
  // 2, 3 and 1.
  RunStatusFields({
      {{{4112, 1}, {496, 1}}, 338, 3},
      {{{4112, 2}}, 338, 1},
      {{{4112, 0}, {496, 1}}, 338, 2},
      {{{500, 1}}, 228, 1},
      {{{320, 11}}, 94, 15},  // the base's fields stay
  });
}

TEST_F(KelvaroEnhance, RomVersionAndBookletTrayOptions) {
  KelvaroItems();
  Given({{1029, 2}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sRomVersion, 2);
  qvPAPI_DestroyDevice(d);
  // Here the starting items stand last and the expected ones before them. Going back to the first
  // ROM version clears the multi-sheet fold (4112 from 1 to 0, 4097 from 5 to 0), while moving up
  // to the second keeps it. Removing the booklet tray also clears the saddle staple and moves 266
  // from 21 to 23.
  RunDeviceCases({
      {"first ROM version", [](DeviceInfo& d) { d.sRomVersion = 1; }, 1, {{1029, 1}, {4112, 0}, {4097, 0}}, {},
       {{794, 1}, {1029, 2}, {4112, 1}, {4097, 5}}},
      {"second ROM version", [](DeviceInfo& d) { d.sRomVersion = 2; }, 1, {{1029, 2}, {4112, 1}, {4097, 5}}, {},
       {{794, 1}, {1029, 1}, {4112, 1}, {4097, 5}}},
      {"booklet tray removed", [](DeviceInfo& d) { d.sBookletTray = 2; }, 1,
       {{794, 0}, {266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}, {},
       {{794, 1}, {1029, 2}, {320, 11}, {326, 0x0808}, {4112, 2}, {4097, 5}, {266, 21}}},
  });
}

// The choices look their targets up, then read each of their conditions once.
TEST_F(KelvaroEnhance, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The sequence of reads is part of the expectation, so reordering lookups inside a converter
  // fails here even when its result stays the same.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444,
                                   266, 4102, 388, 341, 344, 4097, 4112, 388}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 295, 7}},
      {"AC_OutputSelection", 1168, {444, 266, 794, 793}},
  });
  Close();
}

// The booklet-number rule reads the limit, the number and the saddle use, in turn, before it decides.
TEST_F(KelvaroEnhance, BookletNumberRuleReadsTheLimitTheNumberAndTheSaddleUse) {
  ASSERT_NE(Open(), nullptr);
  // The limit itself is allowed: with 1062 at 15, number 16 is refused and 15 passes. With saddle
  // use at 0, number 16 passes too, yet all three items are still read, so an early exit would
  // break the expected list.
  RunRuleReads(*h->object, "CSR_BOOKLETNUMtoMAXBOKLET", {
      {{{1062, 15}, {323, 16}, {4112, 2}}, 0, {1062, 323, 4112}},
      {{{1062, 15}, {323, 15}, {4112, 2}}, 1, {1062, 323, 4112}},
      {{{1062, 15}, {323, 16}, {4112, 0}}, 1, {1062, 323, 4112}},
  });
  Close();
}

}  // namespace
