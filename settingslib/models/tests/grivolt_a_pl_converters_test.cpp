// CQvDdmGrivoltPL_a, installed under a driver name no registration names: its member order and the setting
// converters it replaces or adds.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Kind 3 is what the stacker word needs: "HighCapacityStacker" is refused at kind 1 and writes 444
// = 1 and 266 = 12 at kind 3. With this kind "NotSpecified" also has more than one bin to choose
// from, where kind 1 gives bin 1.
constexpr Item kFinisher{807, 3};
// The start items already hold 0 here. A row that names it states its condition openly and does
// not depend on the start list.
constexpr Item kNoFinisher{807, 0};
// The start items hold 0, so a row without this constant has no booklet tray. "Yes", "Fold", both
// folio foldings and "SaddleStich" are refused without it.
constexpr Item kBooklet{794, 1};
// Value 3 differs from 1: either lets "Tray6" be chosen as a paper source, but
// "PaperTypeForAPS:Label1" is refused at 1 and writes 4102 = 9 at 3.
constexpr Item kLargeFeeder{810, 3};

// Installs the model for the length of each test and hands the base fixture the second class's
// start items, so the tables below list just the items in which a case differs. The tests go from
// the order of the converter list, through the values a setting leaves behind, to the exact
// sequence of item reads a word causes. A change in a converter that keeps its results but asks
// its conditions in another order therefore still fails here.
class GrivoltPLAConverters : public ModelTest {
 protected:
  void SetUp() override {
    // The installation has to stand before a test calls Open, since the opened object is expected
    // to be of this class.
    model_ = std::make_unique<InstallUnregistered<CQvDdmGrivoltPL_a>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.47.1", kKindPrinter, 124, 1066);
    // The function itself is stored, not its result, so the start items can be set afresh.
    startItems = GrivoltPLAItems;
  }
  // The base teardown runs first, while the model is still installed; the installation is dropped
  // after it. Resetting model_ first would take the model away under whatever the base still has
  // to finish.
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmGrivoltPL_a>> model_;
};

TEST_F(GrivoltPLAConverters, MemberOrderAndIgnoredItems) {
  GrivoltPLAItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmGrivoltPL_a>(), nullptr);
  const auto converters = Names(h->object->converters);
  // Fatal on purpose: the fixed indexes below go up to 155 and would read past the end of a
  // shorter list.
  ASSERT_EQ(converters.size(), 161u);
  // A set drops equal names, so equal sizes prove that a replaced converter is not still listed
  // beside its replacement.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters.front(), "AC_Orientation");
  // Found by name and not by index, because what counts is that the poster converter stands
  // directly behind this one.
  const auto compose = std::find(converters.begin(), converters.end(), "AC_PageComposeType");
  ASSERT_NE(compose, converters.end());
  EXPECT_EQ(*(compose + 1), "AC_PosterTonbo");
  EXPECT_EQ(converters[121 + 1], "AC_SPL_SetColorMode");
  EXPECT_EQ(converters[146], "AC_TrustMarking");
  EXPECT_EQ(converters[147], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[148], "AC_PosterDivision");
  EXPECT_EQ(converters[155], "AC_TrueTypeBitmap");
  EXPECT_EQ(converters.back(), "AC_PaperTypeForAPS");
  // The start items set 19 to 5, so -1 shows that the opened object does not take over the stored
  // value of this item.
  EXPECT_EQ(Working(19), -1);
}

// Several rows pin a detail that is easy to lose. Words match without regard to case ("tray6",
// "a3", "1x2"). A poster division packs its first number in the high byte and its second in the
// low one, so 1x2 gives 0x0102. "SetDefault:" without item 4112 is refused and leaves 8 at 12,
// where the complete set returns 8 to 9.
TEST_F(GrivoltPLAConverters, DefaultsPostersTraysAndPrintMode) {
  // A row holds the setting, the items changed from the start, the expected answer (1 taken, 0
  // refused) and the values expected afterwards. For "PrintMode:Normal", 443 = 0 with 440 = 0
  // brings 600 down to 300, while 443 = 2 leaves the 200 in 20 and 21 alone.
  RunSettings({
      {"SetDefault:", {{4112, 2}, {8, 12}, {271, 776}}, 1, {{4112, 0}, {8, 9}, {271, 264}}},
      {"SetDefault:", {{8, 12}, {4112, kAbsent}}, 0, {{8, 12}}},
      {"SetDefault:Yes", {}, 0},
      {"PosterDivision:3X3", {}, 1, {{296, 0x0303}}},
      {"PosterDivision:1x2", {}, 1, {{296, 0x0102}}},
      {"PosterDivision:5X5", {}, 0},
      {"PaperSource:tray6", {kLargeFeeder}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {{810, 0}, {769, 1}, {265, 1}}, 0, {{265, 1}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray5", {}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:Tray6", {kLargeFeeder}, 1, {{389, 11}}},
      {"FaceCoverTray:Tray6", {{769, 1}}, 0},
      {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"PrintMode:Normal", {{443, 0}, {440, 0}, {20, 600}, {21, 600}}, 1, {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 2}, {20, 200}, {21, 200}}, 1, {{271, 264}, {20, 200}, {21, 200}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"PaperSize:a3", {}, 1, {{8, 8}, {327, 9}}},  // the base's converter
  }, kWorkingOnly);
}

// The saddle stapler's use, folding and stapling set one another.
TEST_F(GrivoltPLAConverters, SaddleStaplerFoldingAndStaples) {
  // The four values that "UseSaddleStapler:Yes" writes together, 2056 being 0x0808. Words that
  // undo the stitching start from this state and must clear all four, since a part left behind
  // would contradict the rest.
  const std::vector<Item> stitched = {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}};
  // Undoing is selective: "No" clears staple 11 but keeps staple 3 with code 257, and
  // "Staple:None" keeps a single fold (4097 = 4). The code for "UpperLeft" follows two turns,
  // items 7 and 295: both 1 gives 0x0103, one of them 2 gives 0x0203, and both 2 cancel out to
  // 0x0103 again. The LAND and PORT words write item 7 themselves.
  RunSettings({
      {"UseSaddleStapler:No", stitched, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{320, 3}, {326, 257}}, 1, {{4112, 0}, {320, 3}, {326, 257}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {kBooklet, {320, 3}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"Folding:FoldingFolioMulti", {kBooklet}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 2}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}, {320, 2}}},
      {"Folding:FoldingFolio", {kBooklet, {4112, 1}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingFolio", {}, 0},
      {"Folding:FoldingNone", stitched, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 3}, {326, 257}}, 1, {{4097, 0}, {320, 3}, {326, 257}}},
      {"Staple:UpperLeft", {kFinisher}, 1, {{320, 2}, {326, 0x0103}, {342, 0}}},
      {"Staple:UpperLeft", {kFinisher, {7, 2}}, 1, {{326, 0x0203}}},
      {"Staple:UpperLeft", {kFinisher, {295, 2}}, 1, {{326, 0x0203}}},
      {"Staple:UpperLeft", {kFinisher, {295, 2}, {7, 2}}, 1, {{326, 0x0103}}},
      {"Staple:UpperLeftLAND", {kFinisher}, 1, {{320, 2}, {326, 0x0203}, {7, 2}}},
      {"Staple:RightDoublePORT", {kFinisher, {7, 2}, {295, 8}}, 1, {{320, 5}, {326, 0x0101}, {7, 1}}},
      {"Staple:BottomLeftLAND", {kFinisher}, 0},
      {"Staple:UpperLeft", {kNoFinisher}, 0},
      {"Staple:MixSize", {kNoFinisher}, 0},
      {"Staple:MixSize2", {kFinisher}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:None", With(stitched, {kNoFinisher}), 1, {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:None", {{320, 3}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
      {"Staple:SaddleStich", {kNoFinisher}, 0},
      {"Staple:SaddleStich", {kNoFinisher, kBooklet}, 1, {{320, 11}, {326, 2056}, {342, 0}, {4097, 5}, {4112, 2}}},
  }, kWorkingOnly);
}

// "NotSpecified" derives the bin from what is fitted and set. With finisher kind 3 it is 23 for
// plain output, 12 with staple 2, and 21 when a booklet tray meets staple 11, folding 5 or a
// missing folding item. The same folding without the tray falls back to 23. For paper types an
// unknown word is not refused: "Anything" answers 1 and turns 1 into 48.
TEST_F(GrivoltPLAConverters, OutputSelectionAndPaperTypes) {
  RunSettings({
      {"OutputSelection:HighCapacityStacker", {{807, 1}}, 0},
      {"OutputSelection:HighCapacityStacker", {kFinisher}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {kFinisher}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher, kBooklet, {4097, 5}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher, kBooklet, {320, 11}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher, kBooklet, {4097, kAbsent}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher, {4097, 5}}, 1, {{266, 23}}},  // no booklet tray
      {"OutputSelection:FaceUpTray", {{780, 1}}, 0},
      {"PaperTypeForAPS:Label1", {kLargeFeeder}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:Label1", {{810, 1}}, 0},
      {"PaperTypeForAPS:TackFilm", {kLargeFeeder}, 1, {{4102, 6}}},
      {"PaperTypeForAPS:Anything", {{4102, 1}}, 1, {{4102, 48}}},
  }, kWorkingOnly);
}

// The choices look their targets up; a word they do not know asks no condition.
TEST_F(GrivoltPLAConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  // The start values go in before Open, the same order as in the other read tests.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each row gives the converter, its number and the items expected to be read for a word it does
  // not know. Just the targets appear, so 443 or 807 showing up here would mean that a condition
  // is asked too early.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_OutputSelection", 1168, {444, 266}},
  });
  Close();
}

// After the targets, a print-mode word asks the resolution choice, and "Normal" with automatic resolution then
// whether the document's properties are kept; an output-selection word asks the finisher kind, and
// "NotSpecified" with finisher kind 3 then the booklet tray, the staple (once) and the folding as its bin needs
// them. Each item is read once; the written values follow.
TEST_F(GrivoltPLAConverters, PrintModeAndOutputWordsAskWhatDecidesThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The order inside these two lists is part of the expectation, because they are spliced into the
  // read sequences below.
  const std::vector<DWORD> mode = {271, 350, 20, 21};
  const std::vector<DWORD> bin = {444, 266};
  // Extends the condition reads by the target list twice when the word writes. For "NotSpecified"
  // with finisher 1, {807} becomes 807, 444, 266, 444, 266; a refused word keeps just its
  // conditions. The first parameter is a copy, so the caller's list stays as it was.
  const auto then = [](std::vector<DWORD> asked, const std::vector<DWORD>& t, bool writes) {
    if (writes)
      for (int i = 0; i < 2; ++i) asked.insert(asked.end(), t.begin(), t.end());
    return asked;
  };
  // The targets begin at 1, 1, 200 and 200, so a result such as 264 or 300 can only come from the
  // converter, and a resolution still at 200 was left alone.
  const auto modeItems = [](LONG res, LONG kept) {
    return std::vector<Item>{{271, 1}, {350, 1}, {20, 200}, {21, 200}, {443, res}, {440, kept}};
  };
  // Both targets begin at 5, which no row expects as a written value. A refusal is thus told apart
  // from a write by 5 remaining in 444 and 266.
  const auto binItems = [](LONG finisher, LONG booklet, LONG staple, LONG fold) {
    return std::vector<Item>{{444, 5}, {266, 5}, {807, finisher}, {794, booklet}, {320, staple}, {4097, fold}};
  };
  // The answer also decides the reads: 1 adds the write reads, 0 ends the sequence at the last
  // condition.
  const auto out = [&](const char* word, std::vector<Item> items, int answer, std::vector<DWORD> asked,
                       std::vector<Item> after) {
    return ConverterCallCase{"AC_OutputSelection", 1168, word,
                             {items, answer, {}, then(asked, bin, answer == 1), {}, 2, after}};
  };
  // Print-mode rows expect answer 1 throughout, so the write reads are added without a test.
  const auto pm = [&](const char* word, std::vector<Item> items, std::vector<DWORD> asked, std::vector<Item> after) {
    return ConverterCallCase{"AC_PrintMode", 1078, word, {items, 1, {}, then(asked, mode, true), {}, 4, after}};
  };
  // An absent item leaves no entry in the read list: with 440 absent "Normal" shows just 443 and
  // takes 300, and with 443 absent it shows nothing and keeps 200. Among the bins, staple 11
  // settles 21 before folding is asked, while staple 0 or 2 goes on to 4097. Without a booklet
  // tray folding cannot matter, so 4097 is not read even when it is 5.
  RunConverterCallReads(*h->object, {}, {
      pm("Normal", modeItems(0, 1), {443, 440}, {{271, 264}, {20, 600}, {21, 600}}),
      pm("Normal", modeItems(0, kAbsent), {443}, {{20, 300}, {21, 300}}),
      pm("Normal", modeItems(2, 1), {443}, {{350, 200}, {20, 200}, {21, 200}}),
      pm("Normal", modeItems(kAbsent, 1), {}, {{20, 200}, {21, 200}}),
      pm("HighQuality", modeItems(0, 0), {443}, {{271, 776}, {20, 600}, {21, 600}}),
      pm("Polish", modeItems(2, 1), {443}, {{271, 1288}, {20, 200}}),
      out("HighCapacityStacker", binItems(1, 1, 11, 5), 0, {807}, {{444, 5}, {266, 5}}),
      out("HighCapacityStacker", binItems(3, 1, 11, 5), 1, {807}, {{444, 1}, {266, 12}}),
      out("NotSpecified", binItems(1, 1, 11, 5), 1, {807}, {{444, 0}, {266, 1}}),
      out("NotSpecified", binItems(kAbsent, 1, 11, 5), 1, {}, {{266, 1}}),
      out("NotSpecified", binItems(3, 1, 11, 0), 1, {807, 794, 320}, {{266, 21}}),
      out("NotSpecified", binItems(3, 1, 0, 5), 1, {807, 794, 320, 4097}, {{266, 21}}),
      out("NotSpecified", binItems(3, 1, 0, kAbsent), 1, {807, 794, 320}, {{266, 21}}),
      out("NotSpecified", binItems(3, 1, 0, 0), 1, {807, 794, 320, 4097}, {{266, 23}}),
      out("NotSpecified", binItems(3, 1, 2, 0), 1, {807, 794, 320, 4097}, {{266, 12}}),
      out("NotSpecified", binItems(3, 0, 2, 5), 1, {807, 794, 320}, {{266, 12}}),
      out("NotSpecified", binItems(3, kAbsent, 0, 5), 1, {807, 320}, {{266, 23}}),
  });
  Close();
}

// The saddle stapler and the folding ask a word's conditions only once that word is the value: "No" and
// "FoldingNone" what was set, the others the booklet tray (and multi-folding then the staple).
TEST_F(GrivoltPLAConverters, SaddleAndFoldWordsAskTheirConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The look-ups come in each converter's own order: the stapler starts with 4112, folding with
  // 4097.
  ExpectRefusedWordReads(*h->object, {
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326}},
  });
  // Stitching is set but the booklet tray is missing. "No" and "FoldingNone" must still work in
  // this state, while the words that need the tray are refused.
  const std::vector<Item> saddle = {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}, {794, 0}};
  // The opposite state: the tray is there and nothing is set.
  const std::vector<Item> booklet = {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}, {794, 1}};
  // The lists include the first look-up. "Yes" without the tray reads its four targets, then 794,
  // and stops. "No" reads the four targets, 4112 again as its condition, then the targets twice
  // for the write, 13 reads in all. Multi-folding has two conditions, 794 and 320, and so comes to
  // 14.
  RunConverterReads(*h->object, {
      {"AC_UseSaddleStapler", 1165, "No", saddle, 1,
       {4112, 320, 326, 4097, 4112, 4112, 320, 326, 4097, 4112, 320, 326, 4097}},
      {"AC_UseSaddleStapler", 1165, "Yes", saddle, 0, {4112, 320, 326, 4097, 794}},
      {"AC_UseSaddleStapler", 1165, "Fold", booklet, 1,
       {4112, 320, 326, 4097, 794, 4112, 320, 326, 4097, 4112, 320, 326, 4097}},
      {"AC_Folding", 1172, "FoldingNone", saddle, 1,
       {4097, 4112, 320, 326, 4097, 4097, 4112, 320, 326, 4097, 4112, 320, 326}},
      {"AC_Folding", 1172, "FoldingFolio", saddle, 0, {4097, 4112, 320, 326, 794}},
      {"AC_Folding", 1172, "FoldingFolioMulti", booklet, 1,
       {4097, 4112, 320, 326, 794, 320, 4097, 4112, 320, 326, 4097, 4112, 320, 326}},
      {"AC_Folding", 1172, "FoldingFolioMulti", saddle, 0, {4097, 4112, 320, 326, 794}},
      {"AC_Folding", 1172, "FoldingFolioMulti", {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}, {794, 1}}, 1,
       {4097, 4112, 320, 326, 794, 320, 4097, 4112, 320, 326, 4097, 4112, 320, 326}},
  });
  Close();
}

// The staple words ask each condition at their step: "None" the saddle stitching set, a position word the
// finisher and then the sheet as its code needs it (its LAND and PORT forms the pages alone), saddle
// stitching the booklet tray; an unknown word nothing.
TEST_F(GrivoltPLAConverters, StapleWordsAskTheirConditionsAtTheirStep) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Six targets, since a staple word may also change the pages, the folding and the saddle
  // stapler's use.
  const std::vector<DWORD> t = {320, 326, 342, 7, 4097, 4112};
  // Builds the whole sequence: one look-up of the targets, the conditions asked, then the targets
  // once per write pass. Unlike the helper of the print-mode test, it includes the look-up.
  const auto then = [&](std::vector<DWORD> asked, int writes) {
    std::vector<DWORD> r = t;
    r.insert(r.end(), asked.begin(), asked.end());
    for (int i = 0; i < writes; ++i) r.insert(r.end(), t.begin(), t.end());
    return r;
  };
  // Items 7 and 295 are both 2, so a word that depends on the turn has two values to ask for.
  const auto sheet = [&](LONG finisher, LONG booklet) {
    return std::vector<Item>{{320, 11}, {326, 2056}, {342, 0}, {7, 2}, {4097, 5}, {4112, 2},
                             {295, 2}, {807, finisher}, {794, booklet}};
  };
  // "UpperLeft" with a finisher reads 6 targets, 3 conditions and 12 write reads. Its LAND form
  // skips the question for 7, because it sets that item itself. Without the finisher the word
  // stops right after 807.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "Left", sheet(3, 1), 0, then({}, 0)},
      {"AC_Staple", 1006, "None", sheet(3, 1), 1, then({320}, 2)},
      {"AC_Staple", 1006, "UpperLeft", sheet(0, 1), 0, then({807}, 0)},
      {"AC_Staple", 1006, "UpperLeft", sheet(3, 1), 1, then({807, 295, 7}, 2)},
      {"AC_Staple", 1006, "UpperLeftLAND", sheet(3, 1), 1, then({807, 295}, 2)},
      {"AC_Staple", 1006, "MixSize", sheet(3, 1), 1, then({807}, 2)},
      {"AC_Staple", 1006, "SaddleStich", sheet(3, 0), 0, then({794}, 0)},
  });
  Close();
}

}  // namespace
