// CQvDdmGrivoltPL_a, installed under a driver name no registration names: the rules it replaces or adds on
// paper sources, stapling, output bins, folding and duplex paper types.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// The value "PaperSource:MSI" writes. With this source the rules take the paper type from 388;
// under automatic selection they take it from 4102, so a row has to set the item that fits its
// source.
constexpr Item kManualFeed{265, 4};
// 3 is needed for the large sizes: size 8 from Tray6 still conflicts when item 810 is 1.
constexpr Item kLargeFeeder{810, 3};
// Collation is off in the start items, so stapled rows have to switch it on.
constexpr Item kCollated{18, 1};

// A staple position needs collation, an explicit output size and the finisher bin.
const std::vector<Item> kStapled = {kCollated, {262, 9}, {266, 12}};
// Saddle stitching with the booklet tray, to it.
const std::vector<Item> kSaddleStitched = {{320, 11}, {794, 1}, {262, 9}, {266, 21}, kCollated};

// Opens the model with valid start items, so that a conflict in a row comes from the items the row
// adds. The first group of tests checks the list of rules and which rule a combination of settings
// runs into. The second checks the device update, first by its resulting values, then by the order
// in which the device converters read and write. The item lists above and inside the tests are
// combinations that pass by themselves or serve as a base for rows that break one condition.
class GrivoltPLARules : public ModelTest {
 protected:
  void SetUp() override {
    // Built before the test body runs, because Open has to find the class under the installed
    // name.
    model_ = std::make_unique<InstallUnregistered<CQvDdmGrivoltPL_a>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.47.1", kKindPrinter, 124, 1067);
    // The second class's list is needed here: the first one sets neither 4112, 810 nor the ROM
    // item 1029, which many rules below depend on.
    startItems = GrivoltPLAItems;
  }
  void TearDown() override {
    // The installation outlives the base teardown, and model_ is released last.
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmGrivoltPL_a>> model_;
};

TEST_F(GrivoltPLARules, ReplacingRulesFollowTheKeptOnes) {
  GrivoltPLAItems();
  ASSERT_NE(Open(), nullptr);
  // Names are compared, not pointers, so a replacement under the same name can be told just by its
  // place in the list.
  const auto rules = Names(h->object->rules);
  // The kept rules of the base in its order, then the class's members in theirs.
  ASSERT_EQ(rules.size(), 106u);
  // Neighbouring places are checked in pairs, 50 with 51 and 72 with 73. A rule added or lost
  // further up shifts both and shows at once.
  EXPECT_EQ(rules[50], "CSR_OFFSETTRAYtoOFFSETOUT");
  EXPECT_EQ(rules[51], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules[72], "CSR_STAPLEtoPAPERTYPEAPS");
  EXPECT_EQ(rules[73], "CSR_OUTBINtoUSE_SADDLESTAPLER");
  EXPECT_EQ(rules.back(), "CSR_ROMVERSIONtoPRINTMODE");
  // A replaced rule must not also remain in its old place, which would leave two entries with one
  // name.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules.front(), "CSR_COLORMODEtoICMMODE");
  // Compared as a whole, so a changed order fails as well as a changed name. The booklet tray's
  // converter stands before the finisher's, and both can change the output bin.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_POLISH", "DEVAC_ROMVERSION",
                                      "DEVAC_OptionHCFSelect", "DEVAC_BookletTray", "DEVAC_Finisher"}));
  EXPECT_EQ(Names(h->object->deviceRules).back(), "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY");
}

// The trays by the effective output size, the large sizes from Tray6 only with the large feeder.
TEST_F(GrivoltPLARules, TraysByTheFeeder) {
  // A row sets "Copies:1", which the start state already has, so the added items decide the
  // outcome. The third field names the rule expected to object; an empty one means that no rule
  // does. Size 8 from source 11 conflicts with 810 at 0 or 1 and passes at 3. An explicit output
  // size in 262 counts before the size in 8: 270 passes from tray 257 because the output size is
  // 9.
  RunRules({
      {"Copies:1", {{8, 8}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 11}, {810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 11}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 261}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 261}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 261}, {265, 1}, kLargeFeeder}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 11}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 9}, {8, 270}, {265, 257}}, ""},
      // The OHP interleaf tray only while interleaf sheets are on.
      {"Copies:1", {{481, 0}, {8, 88}, kManualFeed, {389, 1}}, ""},
      {"Copies:1", {{481, 1}, {8, 88}, kManualFeed, {389, 1}}, "OHPPRINTtoPAPERSIZE"},
      {"Copies:1", {{481, 1}, kManualFeed, {388, 3}, {389, 1}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 257}}, ""},
  });
  // The last field defines a user size in tenths of a millimetre, 2100 by 2970 being A4, and
  // decides what size 264 stands for. A4 passes from source 3, and from 11 with the large feeder,
  // but not from 2. A sheet of 2000 by 3500 passes from source 1 but not from 11. One of 1300 by
  // 1800 is too small for source 1 and passes from the manual feed.
  RunRules({
      {"Copies:1", {{8, 264}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 3}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 11}, kLargeFeeder}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "", {}, {{3, 2000, 3500}}},
      {"Copies:1", {{8, 264}, {265, 11}, kLargeFeeder}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2000, 3500}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1300, 1800}}},
      {"Copies:1", {{8, 264}, kManualFeed}, "", {}, {{3, 1300, 1800}}},
  });
  // Size 266 conflicts under automatic selection and passes once the manual feed is named.
  RunRules({{"Copies:1", {{8, 266}}, "PAPERSOURCEtoPAPERSIZE"}, {"Copies:1", {{8, 266}, kManualFeed}, ""}});
}

// Corners and saddle stitching by the staple code as well as the double staples; output bins by size.
TEST_F(GrivoltPLARules, StaplesAndOutputBinsBySize) {
  // Items passed to With replace those of the base list, so {262, 13} overrides the 9 in
  // kSaddleStitched. Size 260 is refused for a corner staple but allowed for saddle stitching, so
  // one size table for all staples would not do. For the double staple 3, size 13 conflicts with
  // item 7 at 1 and passes with 2.
  RunRules({
      {"Copies:1", With(kStapled, {{320, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 260}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kSaddleStitched, {{262, 260}, kManualFeed}), ""},
      {"Copies:1", With(kSaddleStitched, {{262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 13}, {7, 2}}), ""},
      {"Copies:1", {{262, 13}, {266, 21}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 11}, {266, 12}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 11}, {266, 23}}, ""},
      {"Copies:1", {{8, 264}, kManualFeed, {266, 12}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 264}, kManualFeed, {266, 12}}, ""},
      {"Copies:1", {{262, 264}, kManualFeed, {266, 21}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{444, 1}, {807, 3}}, ""},
      {"Copies:1", {{444, 1}, {807, 3}, {262, 11}}, "OUTPAPERtoOUTPUTSELECTION"},
  });
  // A user paper: saddle stitching and the booklet tray by one window, other staples by another.
  RunRules({
      {"Copies:1", With(kSaddleStitched, {{262, 265}, kManualFeed}), "", {}, {{4, 2970, 4200}}},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 265}, kManualFeed}), "", {}, {{4, 2970, 4200}}},
      {"Copies:1", With(kSaddleStitched, {{262, 265}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION",
       {}, {{4, 2000, 2600}}},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 265}, kManualFeed}), "", {}, {{4, 2000, 2600}}},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 265}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION",
       {}, {{4, 1900, 3000}}},
  });
}

TEST_F(GrivoltPLARules, FoldingCompositionDuplexAndPartition) {
  // Booklet composition with two-sided printing and an explicit size. It is valid as a base, and
  // the rows add one kind of stapling each.
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, {262, 9}};
  // Folding needs an explicit output size: 4097 = 4 with bin 21 conflicts until 262 is 9. A
  // booklet accepts saddle stitching but not the corner staple. Paper type 3 in 4102 blocks
  // two-sided printing under automatic selection, yet has no effect once source 1 is named.
  RunRules({
      {"Copies:1", {{4097, 4}, {266, 21}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}}, ""},
      {"Copies:1", With(booklet, {{320, 11}, {794, 1}, {266, 21}, kCollated}), ""},
      {"Copies:1", With(booklet, With(kStapled, {{320, 2}})), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{16, 2}, kManualFeed, {388, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{16, 2}, kManualFeed, {388, 56}}, ""},
      {"Copies:1", {{16, 2}, {4102, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{16, 3}, {265, 1}, {4102, 3}}, ""},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", {{446, 2}, {4112, 1}, {266, 21}}, ""},
  });
}

// Saddle stitching and folding through the saddle unit by paper type and by tray, and the staples of the
// special papers.
TEST_F(GrivoltPLARules, SaddleUnitTraysAndPaperTypes) {
  // A front cover fed from the manual feed, which makes 388 the cover's paper type. With the cover
  // from tray 1 instead, type 22 in the same item raises no conflict.
  const std::vector<Item> msiCover = {{404, 1}, {407, 4}};
  // A row expected to pass has to satisfy the whole rule list, so those with 4112 set also choose
  // bin 21; a row expected to fail needs just the items for the named rule. Type 24 is refused for
  // a staple from the manual feed, ignored from source 1, and refused again under automatic
  // selection when it stands in 4102. Type 54 passes in its place.
  RunRules({
      {"Copies:1", {kManualFeed, {388, 7}, {4112, 2}}, "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {kManualFeed, {388, 2}, {4112, 2}, {266, 21}}, ""},
      {"Copies:1", {{4102, 22}, {4112, 2}}, "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {kManualFeed, {388, 1}, {4112, 1}}, "INPUTBINtoFINISHINGFOLD"},
      {"Copies:1", {{4102, 22}, {4112, 1}, {266, 21}}, ""},
      {"Copies:1", With(msiCover, {{388, 22}, {4112, 2}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{404, 1}, {407, 1}, {388, 22}, {4112, 2}, {266, 21}}, ""},
      {"Copies:1", With(msiCover, {{388, 1}, {4112, 1}}), "COVERBINtoFINISHINGFOLD"},
      {"Copies:1", With(kStapled, With(msiCover, {{388, 24}, {320, 2}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, With(msiCover, {{388, 54}, {320, 2}})), ""},
      {"Copies:1", With(msiCover, {{388, 24}, {341, 1}, {262, 9}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", With(msiCover, {{388, 54}, {341, 1}, {262, 9}}), ""},
      // Saddle stitching and its covers by tray, Tray6 by the feeder.
      {"Copies:1", With(kSaddleStitched, {{265, 11}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{265, 11}, kLargeFeeder}), ""},
      {"Copies:1", {{4112, 1}, {265, 2}}, "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 11}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 11}, kLargeFeeder}), ""},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 257}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 11}, kLargeFeeder}), ""},
      {"Copies:1", With(kSaddleStitched, {{406, 1}, {409, 2}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      // The staples of the special papers by their source.
      {"Copies:1", With(kStapled, {kManualFeed, {388, 24}, {320, 2}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{265, 1}, {388, 24}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{4102, 24}, {320, 2}}), "STAPLEtoPAPERTYPEAPS"},
      {"Copies:1", With(kStapled, {{4102, 54}, {320, 2}}), ""},
  });
}

TEST_F(GrivoltPLARules, OutputBinsFoldingPunchingAndTheRom) {
  // A multi-fold through the saddle unit that passes by itself, as one row confirms. Item 4112
  // must be set along with 4097 = 5, the same pair the folding converter writes.
  const std::vector<Item> multiFold = {{4097, 5}, {4112, 1}, {262, 9}, {266, 21}};
  // Single and multi-folding meet different rules for the same tray: from 257 the multi-fold is
  // stopped by the saddle unit's tray rule, the single fold by the folding rule. Saddle stitching
  // and booklet composition go with the multi-fold and conflict with the single one. The
  // multi-fold passes with the start value 2 in 1029 and with 5, and conflicts with 1 and 3.
  RunRules({
      {"Copies:1", {{4112, 2}, {266, 21}}, ""},
      {"Copies:1", {{4112, 2}, {266, 23}}, "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{4112, 2}, {266, 15}}, "OUTBINtoPAPERTYPE"},  // no column for the side tray in either rule
      {"Copies:1", With(kStapled, {{320, 9}, {262, 267}, {498, 1}, {265, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kStapled, {{320, 9}, {262, 267}, {498, 1}, kManualFeed}), ""},
      {"Copies:1", multiFold, ""},
      {"Copies:1", With(multiFold, {{265, 257}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, {265, 257}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, {265, 11}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, {265, 11}, kLargeFeeder}, ""},
      {"Copies:1", With(multiFold, {{265, 11}, kLargeFeeder}), ""},
      {"Copies:1", {{4097, 6}, {262, 9}, {266, 21}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 12}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", With(multiFold, {{320, 11}, {794, 1}, kCollated, {4112, 2}}), ""},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, {320, 11}, {794, 1}, kCollated}, "FOLDINGtoSTAPLE"},
      {"Copies:1", With(multiFold, {{341, 1}}), "FOLDINGtoPUNCH"},
      {"Copies:1", With(multiFold, {{321, 2}, {16, 2}}), ""},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, {321, 2}, {16, 2}}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", With(kSaddleStitched, {{341, 1}}), "STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {262, 9}, kManualFeed, {388, 3}}, "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", {{341, 1}, {262, 9}, kManualFeed, {388, 7}}, ""},
      {"Copies:1", {{341, 1}, {262, 9}, {265, 1}, {388, 3}}, ""},
      {"Copies:1", {{341, 1}, {262, 9}, {4102, 3}}, "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", With(multiFold, {{1029, 1}}), "ROMVERSIONtoFOLDINGMULTI"},
      {"Copies:1", With(multiFold, {{1029, 3}}), "ROMVERSIONtoFOLDINGMULTI"},
      {"Copies:1", With(multiFold, {{1029, 5}}), ""},
  });
}

// OHP interleaf sheets by the film's paper type and tray, and the settings they exclude; covers, insert
// sheets and forms; the double staples and punch positions trays 3, 4 and 6 cannot serve; the ROM's print modes.
TEST_F(GrivoltPLARules, InterleafSheetsCoversFormsAndTrayPositions) {
  // Interleaf sheets under automatic selection, where the rule demands a matching paper type; 3
  // satisfies it. Item 481 alone is a conflict.
  const std::vector<Item> interleafAuto = {{481, 1}, {4102, 3}};
  // With tray 1 as source no film type is asked for, so this base passes with a single added item.
  const std::vector<Item> interleafTray1 = {{481, 1}, {265, 1}};
  // Both texts are needed: with the path alone the form rule still objects.
  const std::vector<TextItem> formFile = {{337, "forms"}, {338, "Invoice"}};
  // Which double staple a tray cannot serve depends on the page's turn. From source 2, staple 3
  // conflicts while 295 is 1 and passes when it is 2, and staple 1 then conflicts instead. Source
  // 11 stops objecting once the large feeder is fitted. The interleaf tray may not be a tray
  // already in use: source 3 with 389 = 3 conflicts, and so does a front cover from 1 with 389 =
  // 1, while a cover from 3 passes.
  RunRules({
      {"Copies:1", {{481, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", interleafAuto, ""},
      {"Copies:1", {{481, 1}, kManualFeed, {388, 9}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 1}, {388, 9}}, ""},
      {"Copies:1", {{481, 1}, kManualFeed, {388, 3}, {389, 4}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", With(interleafTray1, {{16, 2}}), "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", With(interleafAuto, {{444, 1}, {807, 3}}), "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", With(interleafAuto, {{331, 1}, {807, 3}}), "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", With(interleafTray1, With(kStapled, {{320, 2}})), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(interleafTray1, {{341, 1}, {262, 9}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(interleafTray1, {{4097, 4}, {262, 9}, {266, 21}}), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, {265, 1}}, ""},
      {"Copies:1", {{481, 1}, {265, 3}, {389, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(interleafAuto, {{389, 7}}), ""},
      {"Copies:1", With(interleafAuto, {{404, 1}, {407, 1}, {389, 1}}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(interleafAuto, {{404, 1}, {407, 3}, {389, 1}}), ""},
      {"Copies:1", With(interleafAuto, {{406, 1}, {409, 1}, {389, 1}, {415, 3}}), "INSERTSHEETtoOHPINSERTSHEETBIN"},
      // Covers, insert sheets and forms.
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 1}, {404, 1}}, "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 0}, {404, 1}}, ""},
      {"Copies:1", {{406, 1}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 5}}, ""},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}}},
      {"Copies:1", {{336, 1}}, "", formFile},
      // The pair of double staples or punch positions a tray cannot serve, by the page's turn.
      {"Copies:1", With(kStapled, {{320, 3}, {265, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 2}, {295, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {265, 2}, {295, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 11}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 11}, kLargeFeeder}), ""},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 1}}), ""},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 257}, {320, 3}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 11}, {320, 3}, kLargeFeeder}), ""},
      {"Copies:1", With(kStapled, {{405, 1}, {408, 11}, {320, 7}}), "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{406, 1}, {409, 2}, {415, 4}, {320, 3}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{341, 1}, {262, 9}, {7, 2}, {265, 257}}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{341, 2}, {262, 9}, {7, 2}, {265, 257}}, ""},
      {"Copies:1", {{271, 257}, {1029, 3}}, "ROMVERSIONtoPRINTMODE"},
      {"Copies:1", {{271, 257}, {1029, 4}}, ""},
  });
}

// The device update: the settings corrected to the ROM, the feeder, the booklet tray and the finisher.
TEST_F(GrivoltPLARules, DeviceOptionUpdate) {
  // The saddle-stitched state with its bin 21 and a 1062 of 20. Each of these values has to go
  // when the booklet tray is missing, and none may change when it is fitted.
  const std::vector<Item> stitched = {{320, 11}, {326, 2056}, {4112, 2}, {4097, 5}, {266, 21}, {1062, 20}};
  // A row gives a label, the items, the answer, the values left behind and, for a refusal, the
  // rule. With feeder 1, output size 261 falls back to 9 under automatic selection and stays when
  // source 1 is named, unless interleaf sheets come from an automatic tray. A missing booklet tray
  // moves bin 21 to 23; if the finisher is missing too, the bin ends at 1. A booklet tray with
  // finisher 0 is refused, not corrected.
  RunOptionCases({
      {"older ROM", {{1029, 1}, {4112, 1}, {4097, 5}, {271, 257}}, 1, {{4097, 0}, {4112, 0}, {271, 264}}},
      {"no ROM item", {{1029, kAbsent}, {271, 257}}, 1, {{271, 264}}},
      {"current ROM", {{1029, 4}, {4112, 1}, {4097, 5}, {271, 257}, {794, 1}, {807, 3}}, 1,
       {{4097, 5}, {4112, 1}, {271, 257}}},
      {"no feeder, Tray6", {{265, 11}, {481, 1}, {389, 11}, {407, 11}, {409, 3}}, 1,
       {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {409, 3}}},
      {"feeder 1, large output size", {{810, 1}, {262, 261}}, 1, {{262, 9}}},
      {"feeder 1, large paper size", {{810, 1}, {8, 284}}, 1, {{8, 284}, {262, 9}}},
      {"feeder 1, large size from Tray1", {{810, 1}, {262, 261}, {265, 1}}, 1, {{262, 261}}},
      {"feeder 1, by the interleaf tray", {{810, 1}, {262, 261}, {265, 1}, {389, 7}, {481, 1}}, 1, {{262, 9}}},
      {"large feeder", {{810, 3}, {262, 261}, {4102, 24}}, 1, {{262, 261}, {4102, 24}}},
      {"feeder 1, special paper", {{810, 1}, {4102, 24}}, 1, {{4102, 48}}},
      {"feeder 1, OHP", {{810, 1}, {4102, 3}}, 1, {{4102, 3}}},
      {"no booklet tray, a finisher", With(stitched, {{807, 3}}), 1,
       {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}, {1062, 15}}},
      {"no booklet tray, no finisher", stitched, 1, {{266, 1}, {320, 0}, {4097, 0}, {1062, 15}}},
      {"no booklet tray, folded", {{807, 3}, {4097, 4}, {320, 2}, {266, 12}}, 1,
       {{266, 23}, {320, 2}, {4097, 0}, {1062, 15}}},
      {"booklet tray fitted", With(stitched, {{794, 1}, {807, 3}}), 1, {{266, 21}, {320, 11}, {4097, 5}, {1062, 20}}},
      {"no finisher", {{266, 12}, {444, 1}, {320, 2}, {341, 1}, {331, 2}, {344, 771}}, 1,
       {{266, 1}, {444, 0}, {320, 0}, {341, 0}, {331, 0}, {344, 0}}},
      {"no finisher, main tray", {{266, 1}, {444, 0}}, 1, {{266, 1}, {444, 0}}},
      {"booklet tray without a finisher", {{807, 0}, {794, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"booklet tray with finisher 1", {{807, 1}, {794, 1}}, 1},
      {"booklet tray with finisher 3", {{807, 3}, {794, 1}}, 1},
  });
}

// The device converters ask each option once per step: the ROM once at the gate, the feeder once for each of
// its two steps, the output bin once for "12 or 23".
TEST_F(GrivoltPLARules, DeviceConvertersAskEachOptionOncePerStep) {
  ASSERT_NE(Open(), nullptr);
  // Turns a converter's name into a call that can be repeated with different items. A name that is
  // not found is reported here without ending the test.
  auto convert = [&](const char* name) {
    CAttrConverter* c = ConverterNamed(h->object->deviceConverters, name);
    EXPECT_NE(c, nullptr) << name;
    // The pointer is captured by value because the returned call outlives this lambda's locals.
    // For a missing converter it answers -1, which fails against the expected 1 without touching a
    // null pointer.
    return [c](CAttrSet* set) { return c ? c->Convert(0, nullptr, set) : -1; };
  };
  // Three settings that depend on the ROM: the multi-fold, its use of the saddle unit and the
  // print mode. All are non-default, so a reset shows in each.
  const std::vector<Item> rom = {{4097, 5}, {4112, 1}, {271, 257}};
  // Versions 2 and 4 leave the three settings alone; 1, 3 and 5 reset them to 0, 0 and 264. The
  // count of 1 holds in both cases, so the version is read once and then compared, not read again
  // per comparison.
  for (LONG version : {1, 2, 3, 4, 5})
    ExpectCallReads("ROM " + std::to_string(version), convert("DEVAC_ROMVERSION"), {{"ROM", {1029}}},
                    {.items = With(rom, {{1029, version}}), .answer = 1, .counts = {1},
                     .after = version == 2 || version == 4 ? rom : std::vector<Item>{{4097, 0}, {4112, 0}, {271, 264}}});
  // A state in which each feeder step has something to correct: source 11, output size 261 and
  // paper type 24.
  const std::vector<Item> trays = {{265, 11}, {481, 1}, {389, 1}, {407, 1}, {408, 1}, {409, 1}, {262, 261}, {4102, 24}};
  // The three values separate the steps. At 0 source, size and type become 7, 9 and 48; at 1 just
  // the type changes; at 3 nothing does. The feeder is read twice in each case, even where the
  // first answer would settle the second step.
  for (LONG feeder : {0, 1, 3})
    ExpectCallReads("feeder " + std::to_string(feeder), convert("DEVAC_OptionHCFSelect"), {{"feeder", {810}}},
                    {.items = With(trays, {{810, feeder}}), .answer = 1, .counts = {2},
                     .after = {{265, feeder == 0 ? 7 : 11}, {262, feeder == 0 ? 9 : 261}, {4102, feeder == 3 ? 24 : 48}}});
  // The output bin is a target: its look-up and each write read it as they read the staple item.
  const std::vector<Item> finishing = {{807, 0}, {444, 0}, {320, 2}, {326, 1}, {341, 1}, {344, 1}, {4112, 0},
                                       {4097, 0}, {331, 0}};
  // Bins 12 and 23 are moved to 1, and 1 stays. A single read in all three cases shows that the
  // two comparisons share one value.
  for (LONG bin : {1, 12, 23})
    ExpectCallReads("output bin " + std::to_string(bin), convert("DEVAC_Finisher"), {{"output bin", {266}, {320}}},
                    {.items = With(finishing, {{266, bin}}), .answer = 1, .counts = {1}, .after = {{266, 1}, {320, 0}}});
  Close();
}

// Without a finisher the output bin, then the output selection, is tested and moved with a write of its own,
// then the finishing items are cleared in a write of their own.
TEST_F(GrivoltPLARules, FinisherCorrectionTakesItsStepsInTurn) {
  ASSERT_NE(Open(), nullptr);
  // The order of the look-up, and so of the reads in each write. Bin and selection lead because
  // they are tested before the rest is cleared.
  const std::vector<DWORD> targets = {266, 444, 320, 326, 341, 344, 4112, 4097, 331};
  // The reads that one write of these targets causes. Counting how often w appears in a row gives
  // the number of separate writes.
  const auto w = WriteReads(targets);
  // The finisher defaults to 0, the case that needs correcting. The finishing items are all set,
  // so a skipped clearing step would leave a value behind.
  const auto items = [](LONG bin, LONG selection, LONG finisher = 0) {
    return std::vector<Item>{{807, finisher}, {266, bin}, {444, selection}, {320, 2},  {326, 1},
                             {341, 1},        {344, 1},   {4112, 1},        {4097, 2}, {331, 1}};
  };
  // Bin 23 with selection 1 takes three writes: bin, selection, then the finishing items. Bin 2 is
  // tested but kept, which leaves two, and selection 2 is likewise kept in the third row. With
  // finisher 3 the converter stops after reading 807, before it even looks up its targets.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_Finisher", items(23, 1), Joined({{807}, targets, {266}, w, {444}, w, w}),
                               {{266, 1}, {444, 0}, {320, 0}, {4097, 0}, {331, 0}}},
                              {"DEVAC_Finisher", items(2, 1), Joined({{807}, targets, {266, 444}, w, w}),
                               {{266, 2}, {444, 0}, {320, 0}}},
                              {"DEVAC_Finisher", items(12, 2), Joined({{807}, targets, {266}, w, {444}, w}),
                               {{266, 1}, {444, 2}, {344, 0}}},
                              {"DEVAC_Finisher", items(12, 1, 3), {807}, {{266, 12}, {444, 1}}},
                          });
  Close();
}

// Without the feeder each tray-6 choice is tested in turn and written on its own (the paper source with the
// interleaf sheets); the feeder is asked again for the later steps.
TEST_F(GrivoltPLARules, FeederCorrectionTestsEachTrayOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  // The six tray items come first, in the order they are tested; the size and the paper type
  // belong to the later steps.
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409, 262, 4102};
  // One copy of this list in a row stands for one tray moved off 11.
  const auto w = WriteReads(targets);
  // Item 810 is fixed at 0 and 408 at 1, so that tray is tested in each row but never moved.
  const auto items = [](LONG source, LONG ohp, LONG front, LONG insert) {
    return std::vector<Item>{{810, 0},   {265, source}, {481, 1},  {389, ohp},
                             {407, front}, {408, 1},     {409, insert}, {262, 9}, {4102, 0}};
  };
  // With four items at 11 there are four writes, and 408 is just read in passing. The first write
  // also switches 481 off. Afterwards source 7 is automatic, so the size in 262 is asked without a
  // look at the interleaf tray. With source 1 the interleaf tray is asked instead, and its 4 means
  // that 262 is not read at all. The last row has nothing at 11 and ends without a write.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_OptionHCFSelect", items(11, 11, 11, 11),
                               Joined({targets, {810, 265}, w, {389}, w, {407}, w, {408, 409}, w,
                                       {810, 265, 262, 4102}}),
                               {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {409, 1}}},
                              {"DEVAC_OptionHCFSelect", items(1, 4, 11, 1),
                               Joined({targets, {810, 265, 389, 407}, w, {408, 409, 810, 265, 389, 4102}}),
                               {{265, 1}, {481, 1}, {389, 4}, {407, 1}}},
                              {"DEVAC_OptionHCFSelect", items(1, 4, 1, 1),
                               Joined({targets, {810, 265, 389, 407, 408, 409, 810, 265, 389, 4102}}),
                               {{265, 1}, {389, 4}, {407, 1}}},
                          });
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(GrivoltPLARules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  // The helper works on the open object and brings its own expectations, so it has to run between
  // Open and Close.
  RunSheetTrayRuleReads(*h->object);
  Close();
}

}  // namespace
