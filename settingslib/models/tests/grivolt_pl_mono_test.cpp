// CQvDdmGrivoltMonoPL_a and its variants: registrations by name and version, member lists, setting converters
// and the device-option update.
#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_monopl.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// These device items stand for installed hardware. A row without them runs on a device that lacks
// the part, which is how the refusals and fallbacks below are reached.
constexpr Item kFinisher{807, 3};
constexpr Item kBooklet{794, 1};
constexpr Item kLargeTray{810, 1};

// There is no SetUp because each registration row brings its own driver name and version.
class GrivoltMonoPLVersions : public ModelTest {};

// The printer names move between the monochrome line and this one as the driver version rises.
TEST_F(GrivoltMonoPLVersions, ClassByNameAndVersion) {
  // The name and the model id both come from the same index n, so a row cannot pair one printer's
  // name with another's id.
  auto row = [](int n, const char* version, std::type_index made) {
    return RegistrationCase{catalogue::GrivoltMonoDriverName(n), version, made, 128, catalogue::GrivoltMonoModelId(n),
                            kKindPrinter};
  };
  RunRegistrationCases(
      {
          row(0, "2.5.38.0", typeid(CQvDdmGrivoltMono_a)),
          row(0, "2.5.38.1", typeid(CQvDdmGrivoltMonoPL_a)),
          row(1, "2.5.38.9", typeid(CQvDdmGrivoltMonoPL_a)),
          row(2, "2.5.39.0", typeid(CQvDdmGrivoltMono_aVariant2)),
          row(0, "2.5.39.200", typeid(CQvDdmGrivoltMono_aVariant2)),
          row(0, "2.5.40.0", typeid(CQvDdmGrivoltMonoPL_aVariant1)),
          row(2, "2.9.0.0", typeid(CQvDdmGrivoltMonoPL_aVariant1)),
          row(3, "2.5.38.0", typeid(CQvDdmGrivoltMono_aVariant1)),
          row(4, "2.5.38.1", typeid(CQvDdmGrivoltMonoPL_aVariant3)),
          row(5, "2.5.39.200", typeid(CQvDdmGrivoltMono_aVariant3)),
          row(3, "2.5.40.0", typeid(CQvDdmGrivoltMonoPL_aVariant2)),
          row(5, "2.6.1.0", typeid(CQvDdmGrivoltMonoPL_aVariant2)),
      },
      GrivoltMonoPLItems);
  EXPECT_EQ(Working(19), -1);  // ignored, also after the variants' further tables
}

class GrivoltMonoPL : public ModelTest {
 protected:
  // Name 0 at this version is the registration row that yields CQvDdmGrivoltMonoPL_a itself, not
  // one of its variants.
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(0), "2.5.38.1", GrivoltMonoPLItems); }
};

// The class's own members must come last in each list and in this order. A member inserted into
// the tail, or a name registered twice, fails here even if the settings still convert correctly.
TEST_F(GrivoltMonoPL, MembersEndTheirLists) {
  GrivoltMonoPLItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // This check is fatal because the next comparison steps back 12 places from the end, which would
  // be undefined on a shorter list.
  ASSERT_GE(converters.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 12, converters.end()),
            (std::vector<std::string>{"AC_SPL_SetDefault", "AC_PaperSource", "AC_OHPInsertSheetBin",
                                      "AC_FrontCoverBin", "AC_BackCoverBin", "AC_InsertSheetInterposerBin",
                                      "AC_PosterDivision", "AC_TrueTypeBitmap", "AC_UseSaddleStapler", "AC_Folding",
                                      "AC_Staple", "AC_OutputSelection"}));
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  // Adding or removing a rule changes this total of 102 and may also move the index below, which
  // is 102 - 22 = 80, the place where the class's tail of rules starts.
  EXPECT_EQ(rules.size(), 98u + 4u);
  EXPECT_EQ(rules[rules.size() - 22], "CSR_OUTPAPERtoFOLDING");
  EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoSADDLESTICH");
  const auto device = Names(h->object->deviceConverters);
  ASSERT_GE(device.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(device.end() - 4, device.end()),
            (std::vector<std::string>{"DEVAC_LargeTray", "DEVAC_ROMVERSION", "DEVAC_Finisher", "DEVAC_BookletTray"}));
}

TEST_F(GrivoltMonoPL, DefaultsWithTheSaddleStapler) {
  // Every value here differs from its default, so a target that SetDefault failed to write would
  // show up in the comparison.
  const std::vector<Item> changed = {{8, 12},  {262, 9}, {265, 1}, {320, 3},  {326, 5},  {481, 1}, {267, 2},
                                     {325, 5}, {321, 2}, {332, 1}, {336, 1},  {339, 1},  {293, 0}, {334, 2},
                                     {331, 1}, {444, 1}, {266, 12}, {4102, 0}, {388, 12}, {341, 2}, {344, 7},
                                     {4097, 4}, {4112, 2}};
  // The output tray 266 is left out because its default depends on the finisher; each row appends
  // the value it expects, 1 without a finisher and 23 with finisher kind 3.
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {320, 0},  {326, 0},  {481, 0}, {267, 0},
                                      {325, 0}, {321, 0},   {332, 0}, {336, 0},  {339, 0},  {293, 2}, {334, 0},
                                      {331, 0}, {444, 0},   {4102, 48}, {388, 0}, {341, 0}, {344, 0}, {4097, 0},
                                      {4112, 0}};
  auto with = [](std::vector<Item> a, std::vector<Item> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The last row removes target 4112 and expects a refusal with staple 320 still at 3: all targets
  // must be found before the first one is written, so a failed call leaves no partial defaults
  // behind.
  RunSettings({
      {"SetDefault:", changed, 1, with(defaults, {{266, 1}})},
      {"SetDefault:", with(changed, {kFinisher}), 1, with(defaults, {{266, 23}})},
      {"SetDefault:x", {}, 0},
      {"SetDefault:", {{4112, kAbsent}, {320, 3}}, 0, {{320, 3}}},
  }, kWorkingOnly);
  RunSettings({{"SetDefault:", {}, 1, with(defaults, {{266, 1}})}});
}

TEST_F(GrivoltMonoPL, TraysPosterAndTrueType) {
  // Words match whatever their case, as tray6, TRAY6, 3x3 and 1X2 show. A poster value holds the
  // first number in the high byte and the second in the low byte: 1X2 gives 1 * 256 + 2 = 258, and
  // 3x3 gives 3 * 256 + 3 = 771. Tray6 is refused for each kind of sheet unless 810 is 1. Auto is
  // a word for the paper source but not for the front cover's tray.
  RunSettings({
      {"PaperSource:tray6", {}, 0},
      {"PaperSource:tray6", {{769, 1}}, 0},  // the monochrome class's large tray does not count here
      {"PaperSource:TRAY6", {kLargeTray}, 1, {{265, 11}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"OHPInsertSheetBin:Tray6", {kLargeTray}, 1, {{389, 11}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray6", {kLargeTray}, 1, {{407, 11}}},
      {"ReverceCoverTray:Tray3", {}, 1, {{408, 2}}},
      {"InsertSheetTray:Tray6", {}, 0},
      {"PosterDivision:3x3", {}, 1, {{296, 771}}},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      {"PosterDivision:5X5", {}, 0},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"TT-Bitmap:no", {{500, 1}}, 1, {{500, 0}}},
      {"TT-Bitmap:Auto", {}, 0},
  }, kWorkingOnly);
}

// The saddle stapler's modes, folding and stapling write one another's attributes.
TEST_F(GrivoltMonoPL, SaddleStaplerFoldingAndStaples) {
  // This is the state that "Staple:SaddleStich" leaves behind, used as the start for the rows that
  // must undo all four attributes together.
  const std::vector<Item> stitched = {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}};
  // Words that switch something off clear the partner attributes only if those belong to the
  // stitched state. From the stitched list, "No", "FoldingNone" and "None" each reset all four
  // items; from staple 3 with fold 4 they leave the other setting alone. "FoldingFolioMulti" turns
  // mode Fold on only when no ordinary staple is set, so with staple 3 the mode becomes 0 and the
  // staple survives. "SaddleStich", mode Yes and mode Fold need the booklet tray.
  RunSettings({
      {"UseSaddleStapler:Fold", {kBooklet, {320, 3}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {}, 0},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:No", stitched, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{320, 3}, {326, 259}, {4097, 4}}, 1, {{4112, 0}, {320, 3}, {326, 259}, {4097, 4}}},
      {"Folding:FoldingFolioMulti", {kBooklet}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 3}}, 1, {{4097, 5}, {4112, 0}, {320, 3}}},
      {"Folding:FoldingFolioMulti", {}, 0},
      {"Folding:FoldingFolio", {kBooklet, {4112, 1}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingNone", stitched, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 3}, {326, 259}}, 1, {{4097, 0}, {320, 3}, {326, 259}}},
      {"Staple:UpperLeft", {{295, 2}}, 1, {{320, 2}, {326, 515}, {342, 0}}},
      {"Staple:UpperLeft", {}, 1, {{320, 2}, {326, 259}}},
      {"Staple:UpperLeftLAND", {}, 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:BottomLeft", {{7, 2}, {295, 2}}, 1, {{320, 8}, {326, 515}}},
      {"Staple:MixSize2", {}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:SaddleStich", {kBooklet}, 1, {{320, 11}, {326, 2056}, {342, 0}, {4097, 5}, {4112, 2}}},
      {"Staple:SaddleStich", {}, 0},
      {"Staple:None", stitched, 1, {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:None", {{320, 3}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
      {"Staple:None", {{4112, kAbsent}}, 0},
  }, kWorkingOnly);
}

TEST_F(GrivoltMonoPL, OutputSelectionByTheFinisher) {
  // "NotSpecified" chooses the tray from what the job needs. Without finisher kind 3 it is 1. With
  // it, staple 3 gives 12, staple 11 or fold 5 with a booklet tray gives 21, and everything else
  // tried here gives 23, including fold 5 when no booklet tray is installed.
  RunSettings({
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:NotSpecified", {{444, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {kFinisher}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher, {320, 3}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher, kBooklet, {320, 11}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher, kBooklet, {4097, 5}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher, {4097, 5}}, 1, {{444, 0}, {266, 23}}},
  }, kWorkingOnly);
  // The converter is called directly from here on, so the baseline items are filled in again
  // before the object is opened. They have no finisher of kind 3, which is why the stacker is
  // refused.
  GrivoltMonoPLItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", 1},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", 0},
  });
}

// The device-option update resets what the installed options no longer allow.
TEST_F(GrivoltMonoPL, DeviceOptionsReset) {
  // Each item here depends on the finisher, so the first row expects all eight to be reset and the
  // second, with the finisher and booklet tray present, expects none to move.
  const std::vector<Item> finishing = {{266, 12}, {444, 1},   {320, 3},  {326, 259},
                                       {341, 1},  {344, 771}, {4112, 2}, {4097, 5}};
  // All five trays point at the large tray, but they do not share one fallback: the paper source
  // and item 389 return to 7, the covers and the insert sheet to 1.
  const std::vector<Item> onTray6 = {{265, 11}, {407, 11}, {408, 11}, {409, 11}, {389, 11}};
  auto with = [](std::vector<Item> a, std::vector<Item> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // ROM version 1 removes Fold but keeps Yes, in agreement with the ROMVERSIONtoFOLDINGMULTI rule.
  // The ROM 2 row does not set 1029 because the baseline already holds 2. A missing booklet tray
  // moves only what needs it: output tray 21 becomes 23, while tray 12 with staple 3 stays as it
  // is.
  RunOptionCases({
      {"no finisher", finishing, 1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {4112, 0}, {4097, 0}}},
      {"finisher kind 3", with(finishing, {kFinisher, kBooklet}), 1, finishing},
      {"no large tray", onTray6, 1, {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7}}},
      {"large tray", with(onTray6, {kLargeTray}), 1, onTray6},
      {"ROM 1 with Fold", {kFinisher, kBooklet, {1029, 1}, {4112, 1}, {4097, 5}}, 1, {{4112, 0}, {4097, 0}}},
      {"ROM 1 with Yes", {kFinisher, kBooklet, {1029, 1}, {4112, 2}, {4097, 5}}, 1, {{4112, 2}, {4097, 5}}},
      {"ROM 2 with Fold", {kFinisher, kBooklet, {4112, 1}, {4097, 5}}, 1, {{4112, 1}, {4097, 5}}},
      {"no booklet tray, stitched", {kFinisher, {266, 21}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}}, 1,
       {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"no booklet tray, folded", {kFinisher, {266, 21}, {4097, 4}}, 1, {{266, 23}, {4112, 0}, {4097, 0}}},
      {"no booklet tray, nothing to reset", {kFinisher, {266, 12}, {320, 3}}, 1, {{266, 12}, {320, 3}}},
  });
}

// The choices look their targets up, then read each of their conditions once; the defaults ask the finisher
// only for their empty value.
TEST_F(GrivoltMonoPL, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A word that no row matches still costs these reads, so the lists show the lookups that come
  // before any comparison. SetDefault reads just its 23 targets. The staple adds four tests, and
  // items 7 and 320 appear twice because they are both targets and tests.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444,
                                   266, 4102, 388, 341, 344, 4097, 4112}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 794, 295, 7, 320}},
  });
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 481, 267, 325, 321, 332,  336, 339,
                                       293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 4112};
  std::vector<Item> items;
  for (DWORD id : defaults) items.push_back({id, 0});
  items.push_back({807, 3});
  // The expected trail is 23 target lookups, one read of the finisher, then two passes over the
  // targets for the write: 23 + 1 + 46 = 70 reads.
  std::vector<DWORD> reads = defaults;
  reads.push_back(807);
  for (int pass = 0; pass < 2; ++pass) reads.insert(reads.end(), defaults.begin(), defaults.end());
  RunConverterReads(*h->object, {{"AC_SPL_SetDefault", 1134, "", items, 1, reads}});
  Close();
}

// After its targets the output selection asks the finisher kind, then for "NotSpecified" with finisher kind 3
// the booklet tray, the staple (read once) and the folding as its bin needs them; "HighCapacityStacker" and a
// word it does not know ask no more.
TEST_F(GrivoltMonoPL, OutputSelectionAsksWhatDecidesTheBin) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> bin = {444, 266};
  // The targets start at zero and the four conditions are set explicitly, so each row decides
  // which of them the converter has to ask.
  const auto set = [&](LONG finisher, LONG booklet, LONG staple, LONG fold) {
    return AtZero(bin, {{807, finisher}, {794, booklet}, {320, staple}, {4097, fold}});
  };
  ExpectRefusedWordReads(*h->object, {{"AC_OutputSelection", 1168, bin}});
  // Reading stops as soon as the tray is known. With finisher 3 and a booklet tray, staple 11
  // already means the booklet tray, so 4097 is not read; with staple 0 the folding has to be asked
  // as well. The stacker with finisher kind 1 fails right after 807, and nothing is written.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "HighCapacityStacker", set(1, 1, 11, 5), 0, Then(bin, {807})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", set(3, 1, 11, 5), 1, Written(Then(bin, {807}), bin)},
      {"AC_OutputSelection", 1168, "NotSpecified", set(1, 1, 11, 5), 1, Written(Then(bin, {807}), bin)},
      {"AC_OutputSelection", 1168, "NotSpecified", set(3, 1, 11, 0), 1, Written(Then(bin, {807, 794, 320}), bin)},
      {"AC_OutputSelection", 1168, "NotSpecified", set(3, 1, 0, 0), 1,
       Written(Then(bin, {807, 794, 320, 4097}), bin)},
      {"AC_OutputSelection", 1168, "NotSpecified", set(3, 0, 3, 5), 1, Written(Then(bin, {807, 794, 320}), bin)},
  });
  Close();
}

// After its targets the staple reads what its words test once each, the booklet tray, the pages per sheet, the
// orientation and the staple position, before it compares the word; none is read again.
TEST_F(GrivoltMonoPL, StapleReadsItsTestsOnceBeforeTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The tests follow the six targets in the trail, even for a word whose outcome does not depend
  // on them.
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112}, tests = Then(staple, {794, 295, 7, 320});
  const auto set = [&](LONG booklet, LONG pages, LONG orientation, LONG position) {
    return AtZero(staple, {{794, booklet}, {295, pages}, {7, orientation}, {320, position}});
  };
  ExpectRefusedWordReads(*h->object, {{"AC_Staple", 1006, tests}});
  // The trail is the same for every accepted word, so a row that reads a test lazily or twice
  // would fail here. "SaddleStich" without a booklet tray ends after the tests with no write.
  // "None" writes all targets from position 11 and from position 4 alike; what differs is the
  // values, since outside the stitched state the folding is kept.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", set(0, 2, 1, 0), 1, Written(tests, staple)},
      {"AC_Staple", 1006, "UpperLeftLAND", set(0, 1, 1, 3), 1, Written(tests, staple)},
      {"AC_Staple", 1006, "MixSize", set(1, 8, 2, 3), 1, Written(tests, staple)},
      {"AC_Staple", 1006, "SaddleStich", set(1, 1, 1, 0), 1, Written(tests, staple)},
      {"AC_Staple", 1006, "SaddleStich", set(0, 1, 1, 0), 0, tests},
      {"AC_Staple", 1006, "None", set(0, 1, 1, 11), 1, Written(tests, staple)},
      {"AC_Staple", 1006, "None", set(1, 32, 2, 4), 1, Written(tests, staple)},
  });
  Close();
}

// Without a value text every setting converter of the class refuses before it reads anything, its options and
// the staple's tests too.
TEST_F(GrivoltMonoPL, NoValueTextIsRefusedBeforeAnyRead) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // In the other tests the target lookup is the first thing each of these converters does, so the
  // check for a missing text has to stay ahead of it.
  ExpectNoValueTextReadsNothing(*h->object, {{"AC_SPL_SetDefault", 1134},   {"AC_PaperSource", 1000}, {"AC_PosterDivision", 1067},
               {"AC_UseSaddleStapler", 1165}, {"AC_Folding", 1172},     {"AC_Staple", 1006},
               {"AC_OutputSelection", 1168}}, 5000, 1);
  Close();
}

// The saddle-stapler and folding rows are tried in order after the targets, each row asking its condition only
// when its word is the value; each multi-sheet folding row asks the booklet tray, then the staple position.
TEST_F(GrivoltMonoPL, SaddleStaplerAndFoldingAskTheirConditionsWithTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Both converters work on the same four items, but each looks them up in its own order, and that
  // order is part of what is compared.
  const std::vector<DWORD> folding = {4097, 4112, 320, 326}, saddle = {4112, 320, 326, 4097};
  ExpectRefusedWordReads(*h->object, {
      {"AC_UseSaddleStapler", 1165, saddle},
      {"AC_Folding", 1172, folding},
  });
  // With staple 3, the first "FoldingFolioMulti" row asks 794 and 320 and fails on the staple; the
  // second row asks both again and matches, which gives 794, 320, 794, 320. Without a booklet tray
  // each row stops at 794, so 320 is never asked and the word is refused.
  RunConverterReads(*h->object, {
      {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 1}, {320, 3}}), 1,
       Written(Then(folding, {794, 320, 794, 320}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 0}}), 0, Then(folding, {794, 794})},
      {"AC_Folding", 1172, "FoldingFolio", AtZero(folding, {{794, 1}}), 1, Written(Then(folding, {794}), folding)},
      {"AC_Folding", 1172, "FoldingNone", AtZero(folding, {{4097, 5}, {794, 1}}), 1,
       Written(Then(folding, {4097}), folding)},
      {"AC_UseSaddleStapler", 1165, "Fold", AtZero(saddle, {{794, 1}}), 1, Written(Then(saddle, {794}), saddle)},
      {"AC_UseSaddleStapler", 1165, "No", AtZero(saddle, {{794, 1}}), 1, Written(Then(saddle, {4112}), saddle)},
  });
  Close();
}

// The second row of "No" and of "FoldingNone" and of "FoldingFolioMulti" asks its own condition again once the
// first row of its word fails: the stapler's use, the folding, the booklet tray and the staple position.
TEST_F(GrivoltMonoPL, SecondRowsOfAWordAskTheirOwnConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> folding = {4097, 4112, 320, 326}, saddle = {4112, 320, 326, 4097};
  // "No" reads 4112 once when the stapler is already off, because the first row holds, and twice
  // when it is at 2. "FoldingNone" likewise needs the second read at fold 4, while fold 5
  // satisfies its first row.
  RunConverterReads(*h->object, {
      {"AC_UseSaddleStapler", 1165, "No", AtZero(saddle, {{4112, 2}}), 1, Written(Then(saddle, {4112, 4112}), saddle)},
      {"AC_UseSaddleStapler", 1165, "No", AtZero(saddle, {{4112, 0}}), 1, Written(Then(saddle, {4112}), saddle)},
      {"AC_Folding", 1172, "FoldingNone", AtZero(folding, {{4097, 4}}), 1,
       Written(Then(folding, {4097, 4097}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 1}, {320, 3}}), 1,
       Written(Then(folding, {794, 320, 794, 320}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 0}, {320, 3}}), 0, Then(folding, {794, 794})},
  });
  Close();
}

// A device option tests its device item, then collects its targets, then tests the settings it corrects.
TEST_F(GrivoltMonoPL, OptionsCollectTheirTargetsBeforeTheirCorrections) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each firstReads list has the device item first, then the targets, then the first test of a
  // correction. For the ROM version that is 1029, then 4097 and 4112, then 4112 once more.
  const struct {
    const char* converter;
    std::vector<Item> items;
    std::vector<DWORD> firstReads;
  } cases[] = {
      {"DEVAC_ROMVERSION", {{1029, 0}, {4097, 5}, {4112, 1}}, {1029, 4097, 4112, 4112}},
      {"DEVAC_Finisher",
       {{807, 0}, {266, 12}, {444, 1}, {320, 2}, {326, 0}, {341, 1}, {344, 0}, {4112, 0}, {4097, 0}},
       {807, 266, 444, 320, 326, 341, 344, 4112, 4097, 266}},
      {"DEVAC_BookletTray",
       {{794, 0}, {266, 1}, {320, 11}, {326, 0}, {4112, 2}, {4097, 5}},
       {794, 266, 320, 326, 4112, 4097, 320}},
  };
  for (const auto& c : cases) {
    // The lookup by name can come back null if a member is renamed, so the fatal check stands
    // before the call through the pointer.
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    // Device options take no value text, so null is passed and only the items in the set decide
    // the outcome.
    std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); });
    // Only the beginning of the trail is compared. Taking the smaller size matters because resize
    // would otherwise pad a short trail with zeros and hide its real length in the failure
    // message.
    reads.resize(std::min(reads.size(), c.firstReads.size()));
    EXPECT_EQ(reads, c.firstReads) << c.converter;
  }
  Close();
}

// Each correction of a device option is tested on the set as the corrections before it left it: a correction
// that holds is written before the next one is tested.
TEST_F(GrivoltMonoPL, DeviceOptionsApplyEachCorrectionInTurn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> booklet = {266, 320, 326, 4112, 4097}, finisher = {266, 444, 320, 326, 341, 344, 4112, 4097};
  // Every assignment costs two passes over all targets, however few values it changes, so the
  // number of writes can be counted from the trail.
  const auto write = [](const std::vector<DWORD>& targets) {  // one assignment over the collected targets
    std::vector<DWORD> r = targets;
    r.insert(r.end(), targets.begin(), targets.end());
    return r;
  };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The booklet case tests 320, writes, tests 4097 and writes again: 1 + 5 + 1 + 10 + 1 + 10 = 28
  // reads. The finisher case tests 266 and 444 with a write after each, then writes the staple,
  // punch and folding resets without a test: 1 + 8 + 1 + 16 + 1 + 16 + 16 = 59 reads. Collecting
  // the corrections and writing them once at the end would give the same values but a shorter
  // trail, and would fail here.
  const std::vector<ConverterCallCase> cases = {
      {"DEVAC_BookletTray", 0, nullptr,
       {{{794, 0}, {266, 21}, {320, 11}, {326, 9}, {4112, 2}, {4097, 4}}, 1, {},
        then(then(then({794}, booklet), then({320}, write(booklet))), then({4097}, write(booklet))), {}, 0,
        {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {{{807, 0}, {266, 12}, {444, 1}, {320, 2}, {326, 5}, {341, 1}, {344, 5}, {4112, 1}, {4097, 4}}, 1, {},
        then(then(then({807}, finisher), then({266}, write(finisher))),
             then(then({444}, write(finisher)), write(finisher))),
        {}, 0, {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {4112, 0}, {4097, 0}}}},
  };
  RunConverterCallReads(*h->object, {}, cases);
  Close();
}

}  // namespace
