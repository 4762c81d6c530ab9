#include <gtest/gtest-spi.h>

#include <algorithm>
// CQvDdmFostrel_a installed through its registration: member lists, setting converters and device options.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fostrel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using Fostrel = FostrelTest<>;

TEST_F(Fostrel, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 157u);
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_PaperSize"), 1);
  EXPECT_EQ(converters[145], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[146], "AC_PaperSize");
  EXPECT_EQ(converters.back(), "AC_AdjustColorBalance");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 107u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[80], "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE");
  EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoFOLDING");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 11u);
  EXPECT_EQ(devices[9], "DEVAC_BookletTray");
  EXPECT_EQ(devices[10], "DEVAC_Finisher");
  EXPECT_EQ(Names(h->object->deviceRules).size(), 7u);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Fostrel, DefaultsPaperAndCustomSizes) {
  RunSettings(
      {
          {"SetDefault:", {{807, 2}, {4112, 2}, {293, 0}, {404, 1}, {266, 12}}, 1,
           {{266, 24}, {4112, 0}, {293, 2}, {404, 0}, {8, 9}, {262, 267}, {271, 264}}},
          {"SetDefault:", {{798, 1}, {807, 2}}, 1, {{266, 26}}},
          {"SetDefault:", {{266, 12}}, 1, {{266, 1}}},
          {"SetDefault:x", {}, 0},
          {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
          {"PaperSize:Hagaki", {{804, 2}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
          {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
          {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}}},
          {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
          {"PaperSize:8X10", {{804, 5}}, 0},
          {"PaperSize:UserSetting", {{804, 5}}, 1, {{8, 256}}},
          {"PaperSize:User6", {}, 1, {{8, 287}}},
          {"CustomPaperSizeS:889", {}, 1, {{10, 889}, {555, 889}}},
          {"CustomPaperSizeS:2970", {}, 1, {{10, 2970}, {555, 2970}}},
          {"CustomPaperSizeS:888", {}, 0},
          {"CustomPaperSizeS:2971", {}, 0},
          {"CustomPaperSizeS:wide", {}, 0},
          {"CustomPaperSizeL:4320", {}, 1, {{9, 4320}, {556, 4320}}},
          {"CustomPaperSizeL:4321", {}, 0},
          {"CustomPaperSizeL:983", {}, 0},
          {"PosterDivision:3X3", {}, 1, {{296, 0x0303}}},
          {"PosterDivision:5X5", {}, 0},
          {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
          {"AdjustColorBalance:0", {}, 0},
      },
      kWorkingOnly);
}

// The wide 8K/16K pair is the one a device of another variant offers: without the variant item, or with a text
// there, both words are refused and the paper size stays.
TEST_F(Fostrel, WideKaiSizesNeedTheVariant) {
  RunSettings(
      {
          {"PaperSize:16KAIW", {{8, 12}, {804, 2}, {806, kAbsent}}, 0, {{8, 12}}},
          {"PaperSize:8KAIW", {{8, 12}, {804, 2}, {806, kAbsent}}, 0, {{8, 12}}},
          {"PaperSize:8KAI", {{8, 12}, {804, 2}, {806, kAbsent}}, 0, {{8, 12}}},
          {"PaperSize:8KAIW", {{8, 12}, {804, 2}, {806, 3}}, 1, {{8, 282}}},
      },
      kWorkingOnly);
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(*h->object, "AC_PaperSize");
  ASSERT_NE(c, nullptr);
  CAttrSet set(true);
  set.Add(8, std::make_unique<CAttrIntValue>(12));
  set.Add(804, std::make_unique<CAttrIntValue>(2));
  set.Add(806, std::make_unique<CAttrStringValue>("1"));
  EXPECT_EQ(c->Convert(1041, "16KAIW", &set), 0);
  EXPECT_EQ(static_cast<CAttrIntValue*>(set.Find(8)->value)->GetValue(), 12);
}

TEST_F(Fostrel, SaddleStaplerFoldingStapleAndPunch) {
  const std::vector<Item> saddleSet = {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}};
  RunSettings(
      {
          {"UseSaddleStapler:No", With(saddleSet, {{4112, 0}}), 1, {{4112, 0}, {320, 11}, {326, 0x0808}, {4097, 5}}},
          {"UseSaddleStapler:No", saddleSet, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
          {"UseSaddleStapler:Yes", {}, 0},
          {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}},
          {"UseSaddleStapler:Fold", {{794, 1}, {320, 2}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
          {"Folding:FoldingNone", saddleSet, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}}},
          {"Folding:FoldingNone", {{4097, 4}, {4112, 1}, {320, 2}}, 1, {{4097, 0}, {4112, 0}, {320, 2}}},
          {"Folding:FoldingFolio", {}, 0},
          {"Folding:FoldingFolio", {{794, 1}, {4112, 1}}, 1, {{4097, 4}, {4112, 0}}},
          {"Folding:FoldingFolioMulti", {{794, 1}}, 1, {{4097, 5}, {4112, 1}}},
          {"Folding:FoldingFolioMulti", {{794, 1}, {320, 2}, {4112, 0}}, 1, {{4097, 5}, {4112, 0}, {320, 2}}},
          {"Staple:UpperLeft", {{807, 2}, {295, 2}}, 1, {{320, 2}, {326, 515}, {342, 0}, {7, 1}}},
          {"Staple:UpperLeft", {{807, 2}, {295, 4}}, 1, {{326, 259}}},
          {"Staple:UpperLeft", {{807, 3}, {295, 2}, {7, 2}}, 1, {{326, 259}}},
          {"Staple:UpperLeft", {}, 0},
          {"Staple:UpperLeftLAND", {{807, 2}}, 1, {{326, 515}, {7, 2}}},
          {"Staple:UpperLeftPORT", {{807, 2}, {7, 2}, {295, 8}}, 1, {{326, 515}, {7, 1}}},
          {"Staple:MixSize", {{807, 3}}, 1, {{320, 9}, {326, 0x0606}, {342, 1}}},
          {"Staple:None", saddleSet, 1, {{320, 0}, {326, 0}, {342, 0}, {4097, 0}, {4112, 0}}},
          {"Staple:None", {{320, 2}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
          {"Staple:SaddleStich", {{807, 3}}, 0},
          {"Staple:SaddleStich", {{794, 1}}, 1, {{320, 11}, {326, 0x0808}, {342, 0}, {4097, 5}, {4112, 2}}},
          {"Staple:None", {{4112, kAbsent}}, 0},
          {"Punch:Left", {{807, 2}}, 0},
          {"Punch:None", {{341, 1}, {344, 771}, {343, 1}}, 1, {{341, 0}, {344, 0}, {343, 0}}},
          {"Punch:Left", {{807, 3}, {7, 2}}, 1, {{341, 1}, {344, 514}, {343, 0}, {7, 2}}},
          {"Punch:LeftLAND", {{807, 3}}, 1, {{344, 771}, {7, 2}}},
          {"Punch:LeftPORT", {{807, 3}, {7, 2}, {295, 2}}, 1, {{344, 514}, {7, 1}}},
          {"Punch:BottomLAND", {{807, 3}}, 0},
          {"Punch:MixSize", {{807, 3}}, 1, {{341, 5}, {344, 0x0606}, {343, 1}}},
      },
      kWorkingOnly);
}

// The saddle stapler asks whether saddle finishing was on only for "No", the word that clears it; "Yes" and
// "Fold" ask the booklet unit alone, so 4112 is read as often as the fold beside it.
TEST_F(Fostrel, SaddleStaplerAsksItsOwnItemOnlyToClear) {
  ASSERT_NE(Open(), nullptr);
  RunClearingWordReads(*h->object, "AC_UseSaddleStapler", 1165, 4112, 4097,
                       {{4112, 0}, {320, 11}, {326, 0}, {4097, 5}, {794, 1}},
                       {{"No", 2, 1}, {"No", 0, 1}, {"Yes", 2, 0}, {"Yes", 0, 0}, {"Fold", 2, 0}});
  // The runner tells a word that reads its item more often than the case says.
  EXPECT_NONFATAL_FAILURE(RunClearingWordReads(*h->object, "AC_UseSaddleStapler", 1165, 4112, 4097,
                                               {{4112, 0}, {320, 11}, {326, 0}, {4097, 5}, {794, 1}}, {{"No", 2, 0}}),
                          "extraReads");
  Close();
}

// Folding asks whether the fold was a booklet fold (4097) only for "FoldingNone", and the staple (320) only for
// "FoldingFolioMulti"; each is read as often as 4112 otherwise.
TEST_F(Fostrel, FoldingAsksItsOwnItemsOnlyForTheWordsThatNeedThem) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{4097, 0}, {4112, 1}, {320, 0}, {326, 0}, {794, 1}};
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 4097, 4112, items,
                       {{"FoldingNone", 5, 1}, {"FoldingNone", 4, 1}, {"FoldingFolio", 5, 0},
                        {"FoldingFolioMulti", 5, 0}});
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 320, 4112, items,
                       {{"FoldingNone", 0, 0}, {"FoldingFolio", 0, 0}, {"FoldingFolioMulti", 0, 1},
                        {"FoldingFolioMulti", 2, 1}});
  Close();
}

// The punch reads the pages per sheet (and, for a plain word, the orientation) only for a punch-position word;
// another word after the finisher kind goes to the base without them.
TEST_F(Fostrel, PunchReadsTheSheetOnlyForItsPositionWords) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {807, 3}, {295, 1}};
  RunConverterReads(*h->object, {
      {"AC_Punch", 1042, "Zz", items, 0, {341, 344, 343, 7, 807}},
      {"AC_Punch", 1042, "BottomLAND", items, 0, {341, 344, 343, 7, 807}},
  });
  for (const char* word : {"Left", "LeftLAND"}) {
    std::vector<DWORD> reads = {341, 344, 343, 7, 807, 295};
    if (word[4] == 0) reads.push_back(7);
    ExpectCallReads(word, [&](CAttrSet* set) { return ConverterNamed(*h->object, "AC_Punch")->Convert(1042, word, set); },
                    {}, {.items = items, .answer = 1, .first = reads});
  }
  Close();
}

// After the targets the staple asks the finisher kind once for its position words; a plain position word then
// reads the pages per sheet before the orientation, a suffixed one the pages alone, the mixed sizes neither;
// saddle stitching comes after that block. The output selection tests the finisher kinds and then the centre
// tray in turn, stopping at the case that holds. `first`: the reads up to the write (which looks the targets
// up again), or every read of a refused word.
TEST_F(Fostrel, FinishingWordsReadTheirCasesInTheirOrder) {
  ASSERT_NE(Open(), nullptr);
  struct Row {
    const char* converter;
    LONG keyword;
    const char* word;
    LONG kind;
    int answer;
    std::vector<DWORD> first;
  };
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112}, output = {444, 266};
  auto then = [](std::vector<DWORD> a, const std::vector<std::vector<DWORD>>& parts) {
    for (const auto& p : parts) a.insert(a.end(), p.begin(), p.end());
    return a;
  };
  const Row rows[] = {
      {"AC_Staple", 1006, "ZzNoSuchWord", 2, 0, then(staple, {{807}})},
      {"AC_Staple", 1006, "UpperLeft", 2, 1, then(staple, {{807, 295, 7}, staple})},
      {"AC_Staple", 1006, "UpperLeftLAND", 3, 1, then(staple, {{807, 295}, staple})},
      {"AC_Staple", 1006, "MixSize", 2, 1, then(staple, {{807}, staple})},
      {"AC_Staple", 1006, "MixSize2", 3, 1, then(staple, {{807}, staple})},
      {"AC_Staple", 1006, "UpperLeft", 0, 0, then(staple, {{807}})},
      {"AC_Staple", 1006, "SaddleStich", 2, 1, then(staple, {{807, 794}, staple})},
      {"AC_Staple", 1006, "SaddleStich", 0, 1, then(staple, {{807, 794}, staple})},
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", 2, 0, then(output, {{807}})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", 2, 1, then(output, {{807}, output})},
      {"AC_OutputSelection", 1168, "FaceUpTray", 2, 1, then(output, {{807, 780}, output})},
      {"AC_OutputSelection", 1168, "OutputTray", 3, 1, then(output, {{807, 807}, output})},
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", 3, 0, then(output, {{807, 807}})},
      {"AC_OutputSelection", 1168, "CenterTray", 0, 1, then(output, {{807, 807, 798}, output})},
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", 0, 0, then(output, {{807, 807, 798}})},
  };
  for (const Row& r : rows) {
    const std::vector<Item> items = {{320, 0}, {326, 0}, {342, 0}, {7, 1},   {4097, 0}, {4112, 0}, {444, 0},
                                     {266, 0}, {807, r.kind}, {295, 1}, {794, 1}, {798, 1}, {780, 1}};
    CAttrConverter* c = ConverterNamed(*h->object, r.converter);
    ASSERT_NE(c, nullptr) << r.converter;
    CallReadsCase k{.items = items, .answer = r.answer};
    if (r.answer)
      k.first = r.first;
    else
      k.order = r.first;
    ExpectCallReads(std::string(r.word) + " kind " + std::to_string(r.kind),
                    [&](CAttrSet* set) { return c->Convert(r.keyword, r.word, set); }, {}, k);
  }
  Close();
}

// The finishing converters look their targets up once: after the lookup and the conditions a word reaches, an
// accepted word is written through them (each target checked, then set); a refused word reads no target again.
TEST_F(Fostrel, FinishingConvertersLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112}, punch = {341, 344, 343, 7};
  const std::vector<DWORD> saddle = {4112, 320, 326, 4097}, folding = {4097, 4112, 320, 326};
  const auto stapleItems = [](LONG kind, LONG stapled) {
    return std::vector<Item>{{320, stapled}, {326, 0}, {342, 0}, {7, 1}, {4097, 0}, {4112, 0},
                             {807, kind},    {295, 1}, {794, 1}};
  };
  const auto punchItems = [](LONG kind) {
    return std::vector<Item>{{341, 0}, {344, 0}, {343, 0}, {7, 2}, {807, kind}, {295, 2}};
  };
  const std::vector<Item> saddleItems = {{4112, 2}, {320, 0}, {326, 0}, {4097, 0}, {794, 1}};
  const std::vector<Item> foldingItems = {{4097, 5}, {4112, 0}, {320, 0}, {326, 0}, {794, 1}};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", stapleItems(0, 11), 1, Written(Then(staple, {320}), staple)},
      {"AC_Staple", 1006, "UpperLeft", stapleItems(2, 0), 1, Written(Then(staple, {807, 295, 7}), staple)},
      {"AC_Staple", 1006, "RightDoubleLAND", stapleItems(3, 0), 1, Written(Then(staple, {807, 295}), staple)},
      {"AC_Staple", 1006, "MixSize2", stapleItems(3, 0), 1, Written(Then(staple, {807}), staple)},
      {"AC_Staple", 1006, "SaddleStich", stapleItems(0, 0), 1, Written(Then(staple, {807, 794}), staple)},
      {"AC_Staple", 1006, "UpperLeft", stapleItems(0, 0), 0, Then(staple, {807})},
      {"AC_Punch", 1042, "None", punchItems(0), 1, Written(punch, punch)},
      {"AC_Punch", 1042, "Bottom", punchItems(3), 1, Written(Then(punch, {807, 295, 7}), punch)},
      {"AC_Punch", 1042, "UpperPORT", punchItems(3), 1, Written(Then(punch, {807, 295}), punch)},
      {"AC_Punch", 1042, "MixSize", punchItems(3), 1, Written(Then(punch, {807}), punch)},
      {"AC_Punch", 1042, "Left", punchItems(2), 0, Then(punch, {807})},
      {"AC_UseSaddleStapler", 1165, "No", saddleItems, 1, Written(Then(saddle, {4112}), saddle)},
      {"AC_UseSaddleStapler", 1165, "Yes", saddleItems, 1, Written(Then(saddle, {794}), saddle)},
      {"AC_UseSaddleStapler", 1165, "Fold", saddleItems, 1, Written(Then(saddle, {794}), saddle)},
      {"AC_Folding", 1172, "FoldingNone", foldingItems, 1, Written(Then(folding, {4097}), folding)},
      {"AC_Folding", 1172, "FoldingFolio", foldingItems, 1, Written(Then(folding, {794}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", foldingItems, 1, Written(Then(folding, {794, 320}), folding)},
      {"AC_Folding", 1172, "Folding", foldingItems, 0, folding},
  });
  Close();
}

// The output selection asks the staple and folding settings and the booklet unit only for "NotSpecified" with a
// finisher, each condition in turn; the other words do not read them.
TEST_F(Fostrel, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  ASSERT_NE(Open(), nullptr);
  RunUnspecifiedBinReads(*h->object, {{444, 0}, {266, 0}, {807, 3}, {794, 1}, {320, 0}, {4097, 0}, {798, 1}, {780, 1}},
                         {794, 320, 4097}, 4);
  Close();
}

TEST_F(Fostrel, OutputSelectionByFinisherAndFold) {
  RunSettings(
      {
          {"OutputSelection:NotSpecified", {{807, 2}}, 1, {{444, 0}, {266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 4}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 5}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {320, 11}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {496, 1}, {321, 2}}, 1, {{266, 1}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {4097, 4}, {320, 2}}, 1, {{266, 12}}},
          {"OutputSelection:OutputTray", {{807, 3}}, 1, {{444, 14}, {266, 23}}},
          {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:FaceUpTray", {{807, 3}, {780, 1}}, 1, {{444, 2}, {266, 15}}},
      },
      kWorkingOnly);
}

// Without a set only the words that need no other setting are valid.
TEST_F(Fostrel, ValidityWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", 1},          {"AC_PaperSize", 1041, "A4", 1},
      {"AC_PaperSize", 1041, "Hagaki", 0},         {"AC_PaperSize", 1041, "UserSetting", 1},
      {"AC_CsutomPaperSizeS", 1382, "1000", 1},    {"AC_CsutomPaperSizeL", 1383, "900", 0},
      {"AC_UseSaddleStapler", 1165, "No", 1},      {"AC_UseSaddleStapler", 1165, "Fold", 0},
      {"AC_Folding", 1172, "FoldingNone", 1},      {"AC_Folding", 1172, "FoldingFolioMulti", 0},
      {"AC_Staple", 1006, "None", 1},              {"AC_Staple", 1006, "UpperLeft", 0},
      {"AC_Staple", 1006, "SaddleStich", 0},       {"AC_Punch", 1042, "None", 1},
      {"AC_Punch", 1042, "Left", 0},               {"AC_OutputSelection", 1168, "NotSpecified", 1},
      {"AC_OutputSelection", 1168, "OutputTray", 0}, {"AC_SwitchDuplexInJob", 1384, "No", 1},
      {"AC_PosterDivision", 1067, "1X2", 1},
  });
}

TEST_F(Fostrel, DeviceOptions) {
  RunOptionCases({
      {"saddle stitching without the booklet unit", {{320, 11}, {326, 0x0808}, {266, 21}, {4112, 2}, {4097, 5}}, 1,
       {{266, 1}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"a fold without the booklet unit", {{4097, 4}, {4112, 1}, {266, 21}, {320, 0}}, 1,
       {{266, 1}, {4112, 0}, {4097, 0}}},
      {"the booklet unit installed", {{794, 1}, {807, 3}, {771, 1}, {320, 11}, {4097, 5}, {266, 21}}, 1,
       {{320, 11}, {4097, 5}, {266, 21}}},
      {"no finisher", {{266, 12}, {320, 2}, {326, 259}, {341, 1}, {344, 771}, {444, 1}}, 1,
       {{266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"no finisher, no output selection", {{266, 12}, {320, 2}, {444, kAbsent}}, 1, {{266, 12}, {320, 2}}},
      {"second kind", {{807, 2}, {266, 23}, {444, 14}, {320, 3}, {341, 1}, {344, 771}}, 1,
       {{266, 24}, {444, 0}, {320, 3}, {341, 0}, {344, 0}}},
      {"third kind", {{807, 3}, {266, 23}, {444, 14}, {341, 1}}, 1, {{266, 23}, {444, 14}, {341, 1}}},
  });
}

}  // namespace

namespace {

// The device options gather their targets once and write through that set: gathering looks at each target
// once, a write at each twice.
TEST_F(Fostrel, DeviceOptionsGatherTheirTargetsOnce) {
  auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<DWORD> booklet = {266, 320, 326, 4112, 4097}, none = {266, 320, 326, 341, 344, 444},
                           kind2 = {266, 444, 341, 344};
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_BookletTray", {{794, 0}, {266, 12}, {320, 11}, {326, 259}, {4112, 1}, {4097, 4}},
       reads({{794}, booklet, {320}, booklet, booklet, {4097}})},
      {"DEVAC_Finisher", {{807, 0}, {266, 12}, {320, 1}, {326, 259}, {341, 1}, {344, 257}, {444, 1}},
       reads({{807}, none, {266}, none, none, {444}, none, none, none, none})},
      {"DEVAC_Finisher", {{807, 2}, {266, 23}, {444, 14}, {341, 1}, {344, 257}},
       reads({{807}, kind2, {266}, kind2, kind2, {444}, kind2, kind2, kind2, kind2})},
  };
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterReads(*h->object, cases);
}

// The defaults and the paper sizes look their targets up, then compare the word: the defaults ask the centre
// tray (and then the finisher) for the empty value only; the paper sizes ask nothing for a word of every device,
// the paper-size group once past those words, and 806 only when group 2's 8K pair is reached.
TEST_F(Fostrel, DefaultsAndPaperSizesAskTheirConditionsWhereTheWordsReachThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 481, 267, 325, 321, 404,  405, 406, 336,
                                       339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  auto then = [](std::vector<DWORD> a, const std::vector<std::vector<DWORD>>& parts) {
    for (const auto& p : parts) a.insert(a.end(), p.begin(), p.end());
    return a;
  };
  auto defaultSet = [&](LONG centre, LONG kind) {
    std::vector<Item> items;
    for (DWORD id : defaults) items.push_back({id, 0});
    items.push_back({798, centre});
    items.push_back({807, kind});
    return items;
  };
  auto paperSet = [](LONG group, LONG pair) { return std::vector<Item>{{8, 0}, {804, group}, {806, pair}}; };
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "x", defaultSet(1, 2), 0, defaults},
      {"AC_SPL_SetDefault", 1134, "", defaultSet(1, 2), 1, then(defaults, {{798}, defaults, defaults})},
      {"AC_SPL_SetDefault", 1134, "", defaultSet(0, 2), 1, then(defaults, {{798, 807}, defaults, defaults})},
      {"AC_PaperSize", 1041, "ZzNoSuchWord", paperSet(0, 0), 0, {8, 804}},
      {"AC_PaperSize", 1041, "ZzNoSuchWord", paperSet(2, 0), 0, {8, 804, 806}},
      {"AC_PaperSize", 1041, "A4", paperSet(2, 0), 1, {8, 8, 8}},
      {"AC_PaperSize", 1041, "B4", paperSet(1, 0), 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "B4", paperSet(2, 0), 1, {8, 804, 8, 8}},
      {"AC_PaperSize", 1041, "16KAIW", paperSet(2, 1), 1, {8, 804, 806, 8, 8}},
      {"AC_PaperSize", 1041, "8KAI", paperSet(2, 1), 0, {8, 804, 806}},
  });
  Close();
}

// No value text is refused before anything is read: no target, no condition, with a set and without one.
TEST_F(Fostrel, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsNothing(*h->object, {
      {"AC_SPL_SetDefault", 1134},
      {"AC_PaperSize", 1041},
      {"AC_CsutomPaperSizeS", 1382},
      {"AC_CsutomPaperSizeL", 1383},
      {"AC_PosterDivision", 1067},
      {"AC_UseSaddleStapler", 1165},
      {"AC_Folding", 1172},
      {"AC_Staple", 1006},
      {"AC_Punch", 1042},
      {"AC_OutputSelection", 1168},
      {"AC_SwitchDuplexInJob", 1384},
  });
  Close();
}

}  // namespace
