// CQvDdmPruvel's constraint rules as tables of refused and allowed settings, by group.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Runs the rules of CQvDdmPruvel in three ways: by the name of the rule that refuses a settings
// text, by the exact order or number of item reads, and by counting calls to overridden
// operations. The text tables need nothing but the driver installed by SetUp. The read and count
// tests open the object, find a rule in it by name, check it against a set filled with literal
// items, and close it again. Tests covering other generations install their own driver over the
// one from SetUp.
class PruvelRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PruvelDriverName(1), "2.6.0.9", PruvelItems); }
};

// The paper-source rule of each generation: the custom paper's sides read once for all the feeders' windows,
// and "UserSetting" tried among the sizes at their own size, after the fixed sizes and before the user papers
// (each row read once per tray column up to the source's, the paper size after the output size).
TEST_F(PruvelRules, PaperSourceReadsTheCustomSidesOnceAndTriesThemAmongTheOwnSizes) {
  const DriverRow drivers[] = {{"Pruvel", catalogue::PruvelDriverName(1), "2.6.0.9", PruvelItems},
                               {"PruvelPL", catalogue::PruvelDriverName(1), "2.7.0.14", PruvelPLItems},
                               {"PruvelPL2", catalogue::PruvelDriverName(1), "2.7.2.3", PruvelPL2Items}};
  // Each case gives its counts in this order. The two sides share one tally, so an expected 2
  // stands for one read of each; reading them again for another feeder would raise it to 4 or
  // more.
  const std::vector<ReadTally> tallies = {{"custom sides", {555, 556}}, {"paper size", {8}}};
  // The output size 267 leaves the paper size to decide, and 256 there is the custom paper. Its
  // sides, 2970 by 4200, are those of A3 in tenths of a millimetre.
  const auto custom = [](LONG source) {
    return std::vector<Item>{{262, 267}, {8, 256}, {265, source}, {555, 2970}, {556, 4200}};
  };
  // This is the number of size rows walked before the custom paper. A changed size table shifts
  // the expected counts through this one constant.
  constexpr long kFixedSizes = 33;
  const std::vector<OnDriver<CallReadsCase>> cases = {
      {0, {custom(7), 1, {2, 1 + kFixedSizes * 9 + 1}}},
      {0, {custom(1), 0, {2, 1 + kFixedSizes * 9 + 2}}},
      {1, {custom(7), 1, {2, 1 + kFixedSizes * 9 + 1}}},
      {2, {custom(275), 1, {2, 1 + kFixedSizes * 11 + 10}}},
      {2, {custom(273), 0, {2, 1 + kFixedSizes * 11 + 6}}},
  };
  // Each driver opens its own object, so the rule is looked up again on every pass instead of
  // being kept across the Close.
  RunOnDrivers(drivers, cases, [&](const CallReadsCase& c) {
    StartItems();
    ASSERT_NE(Open(), nullptr);
    CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE");
    ASSERT_NE(rule, nullptr);
    ExpectCallReads("CSR_PAPERSOURCEtoPAPERSIZE", [&](CAttrSet* set) { return rule->Check(set); }, tallies, c);
    Close();
  });
}

// The output-selection rule's custom paper: each side read once for both stackers' windows.
TEST_F(PruvelRules, OutputSelectionReadsTheCustomSidesOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OUTPAPERtoOUTPUTSELECTION");
  ASSERT_NE(rule, nullptr);
  for (LONG selection : {14, 1})
    ExpectCallReads("CSR_OUTPAPERtoOUTPUTSELECTION", [&](CAttrSet* set) { return rule->Check(set); },
                    {{"custom sides", {555, 556}}},
                    {{{262, 267}, {8, 256}, {444, selection}, {555, 2100}, {556, 2970}}, std::nullopt, {2}});
  Close();
}

// The duplex and stacker rules try "UserSetting" at its own size right after the fixed sizes there, before the
// user papers and the output sizes (each row read once per column up to the duplex or output selection's).
TEST_F(PruvelRules, DuplexAndStackerRulesTryTheCustomPaperBeforeTheUserPapers) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // These two helpers spell out long read sequences: one repeats a short group of reads, the other
  // joins two sequences. The first argument of the second is taken by value, so appending leaves
  // the caller's vector unchanged.
  const auto times = [](size_t n, const std::vector<DWORD>& reads) {
    std::vector<DWORD> all;
    for (size_t i = 0; i < n; ++i) all.insert(all.end(), reads.begin(), reads.end());
    return all;
  };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // For the duplex rule the inputs and both sides are read first, five reads in all. Fifteen pairs
  // of size reads follow from fixed rows that fail before the duplex item is needed. The custom
  // row then matches on size and reads item 16 as well, twice, which makes 5 + 30 + 6 = 41. The
  // stacker rule follows the same plan with 5 + 64 + 12 = 81.
  RunRuleReads(*h->object, {
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 256}, {16, 2}, {555, 2100}, {556, 2970}}, 1,
       then(then({262, 8, 16, 555, 556}, times(5 * 3, {262, 8})), times(2, {262, 8, 16}))},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 267}, {8, 256}, {444, 18}, {555, 2100}, {556, 2970}}, 1,
       then(then({262, 8, 444, 555, 556}, times(8 * 4, {262, 8})), times(4, {262, 8, 444}))},
  });
  Close();
}

// Both lists set item 810 to different values, so a case takes one or the other. The value changes
// what tray 6 accepts: A3 is refused with 2 and allowed with 3.
const std::vector<Item> kTwoTrays = {{810, 2}};
const std::vector<Item> kOneTray = {{810, 3}};
// The trailing comma lets a row append the two edge lengths and the rest of its text directly.
const std::string kCustom = "PaperSize:UserSetting,";

TEST_F(PruvelRules, PaperSizeAndSource) {
  // The sheet that counts is the output size when one is given: A3 scaled to "OutPaper:A4" may
  // come from tray 1. A custom paper is judged by its edges and the feeder: 2100 by 2970 is
  // refused from trays 1 and 2 though A4 itself is accepted from tray 1. With item 810 at 3, tray
  // 6 refuses a short edge of 2000 and takes 2500 by 4000.
  RunRules({
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperType:Thick", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSource:Tray6", kTwoTrays, ""},
      {"PaperSize:A3,PaperSource:Tray6", kTwoTrays, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray6", kOneTray, ""},
      {"PaperSize:TokuA3,PaperSource:Tray6", With(kTwoTrays, {{804, 1}}), ""},
      {"PaperSize:8X10,PaperSource:Tray3", {{804, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray6", kOneTray, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A5,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A4,PaperSize:A3,PaperSource:Tray1", {}, ""},
      // The custom paper by its edges.
      {kCustom + "CustomPaperSizeS:2100,CustomPaperSizeL:2970,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {kCustom + "CustomPaperSizeS:2100,CustomPaperSizeL:2970,PaperSource:Tray2", {}, "PAPERSOURCEtoPAPERSIZE"},
      {kCustom + "CustomPaperSizeS:2100,CustomPaperSizeL:2970,PaperSource:Tray3", {}, ""},
      {kCustom + "CustomPaperSizeS:2100,CustomPaperSizeL:2970,PaperSource:Tray7", kTwoTrays, ""},
      {kCustom + "CustomPaperSizeS:2100,CustomPaperSizeL:2970,PaperSource:Tray6", kOneTray, ""},
      {kCustom + "CustomPaperSizeS:1000,CustomPaperSizeL:1480,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {kCustom + "CustomPaperSizeS:1000,CustomPaperSizeL:1480,PaperSource:MSI", {}, ""},
      {kCustom + "CustomPaperSizeS:2000,CustomPaperSizeL:3500,PaperSource:Tray4", {}, ""},
      {kCustom + "CustomPaperSizeS:2000,CustomPaperSizeL:3500,PaperSource:Tray6", kTwoTrays, "PAPERSOURCEtoPAPERSIZE"},
      {kCustom + "CustomPaperSizeS:2000,CustomPaperSizeL:3500,PaperSource:Tray6", kOneTray, "PAPERSOURCEtoPAPERSIZE"},
      {kCustom + "CustomPaperSizeS:2500,CustomPaperSizeL:4000,PaperSource:Tray6", kOneTray, ""},
  });
}

TEST_F(PruvelRules, UserPapers) {
  // Each size is tried twice, as the paper size and as the output size over an A3 page, because
  // both routes must reach the same answer. The limits sit one unit apart where it matters: a
  // short edge of 1000 passes from the bypass tray and 999 is refused. A user paper that does not
  // exist is refused as well, by a different rule for the bypass tray than for tray 3.
  RunRules({
      {"PaperSize:User7,PaperSource:Tray3", {}, "", {}, {{7, 2100, 2970}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray3", {}, "", {}, {{7, 2100, 2970}}},
      {"PaperSize:User7,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 2100, 2970}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 2100, 2970}}},
      {"PaperSize:User7,PaperSource:Tray7", {{810, 2}}, "", {}, {{7, 2100, 2970}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray7", {{810, 2}}, "", {}, {{7, 2100, 2970}}},
      {"PaperSize:User7,PaperSource:Tray7", {{810, 2}}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 2100, 3400}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray7", {{810, 2}}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 2100, 3400}}},
      {"PaperSize:User7,PaperSource:Tray6", {{810, 3}}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 2000, 3500}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray6", {{810, 3}}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 2000, 3500}}},
      {"PaperSize:User7,PaperSource:Tray6", {{810, 3}}, "", {}, {{7, 2100, 3500}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray6", {{810, 3}}, "", {}, {{7, 2100, 3500}}},
      {"PaperSize:User7,PaperSource:Tray4", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 1000, 1480}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:Tray4", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{7, 1000, 1480}}},
      {"PaperSize:User7,PaperSource:MSI", {}, "", {}, {{7, 1000, 1480}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:MSI", {}, "", {}, {{7, 1000, 1480}}},
      {"PaperSize:User7,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{7, 999, 1480}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{7, 999, 1480}}},
      {"PaperSize:User7,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{7, 3300, 4881}}},
      {"OutPaper:User7,PaperSize:A3,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{7, 3300, 4881}}},
      // No user paper 7.
      {"PaperSize:User7,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User7,PaperSource:Tray3", {}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

TEST_F(PruvelRules, OhpInterleaving) {
  const std::string kOhp = "OHPInsertSheet:Yes,PaperSource:MSI,PaperType:OHP,";
  // The first row prints A6 on the same film without interleaving and passes, so the later refusal
  // of A6 comes from the inserted sheets. Their tray must hold the output size: tray 1 refuses A3
  // and accepts A4.
  RunRules({
      {"PaperSize:A6,PaperSource:MSI,PaperType:OHP", {}, ""},
      {kOhp + "OHPInsertSheetBin:Tray3", {}, ""},
      {kOhp + "OHPInsertSheetBin:Tray1,OutPaper:A3", {}, "OHPPRINTtoPAPERSIZE"},
      {kOhp + "OHPInsertSheetBin:Tray1,OutPaper:A4", {}, ""},
      {kOhp + "OHPInsertSheetBin:Tray3,PaperSize:A6", {}, "OHPPRINTtoPAPERSIZE"},
      {kOhp + "OHPInsertSheetBin:Tray3,PaperSize:A4Cover", {}, "OHPPRINTtoPAPERSIZE"},
  });
}

TEST_F(PruvelRules, Duplex) {
  // The custom paper rows pin the smallest short edge for duplex at 1397, since 1396 is refused.
  // The paper type counts just for the bypass tray, so "PaperType:OHP" passes with an automatic
  // source, where the type for automatic selection is judged instead. Item 824 at 1 lifts the
  // refusal of "CoatedPaper" but not that of "CoatedPaper2".
  RunRules({
      {"PaperSize:A6,PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A6,PaperSource:MSI,PaperType:Thick,Duplex:None", {}, ""},
      {"OutPaper:B6,PaperSource:MSI,PaperType:Thick,Duplex:ShortEdge", {}, "DUPLEXtoOUTPAPER"},
      {kCustom + "CustomPaperSizeS:1397,CustomPaperSizeL:1820,PaperSource:MSI,Duplex:LongEdge", {}, ""},
      {kCustom + "CustomPaperSizeS:1396,CustomPaperSizeL:1820,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSource:MSI,PaperType:OHP,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched,Duplex:LongEdge", {}, ""},
      {"PaperSource:Auto,PaperType:OHP,Duplex:LongEdge", {}, ""},
      {"PaperTypeForAPS:Index1,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:CoatedPaper,Duplex:LongEdge", kOneTray, "DUPLEXtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:CoatedPaper,Duplex:LongEdge", With(kOneTray, {{824, 1}}), ""},
      {"PaperTypeForAPS:CoatedPaper2,Duplex:LongEdge", With(kOneTray, {{824, 1}}), "DUPLEXtoPAPERTYPEAPS"},
  });
  // User paper 2 is stored once because two rows share it. At 1300 by 1800 it is too small for
  // duplex, and the second row shows that the same paper passes on one side.
  StoreKelvaroUserPaper(2, 1300, 1800);
  RunRules({{"PaperSize:User2,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
            {"PaperSize:User2,PaperSource:MSI", {}, ""}});
  // The paper was stored outside the rows, so it has to be removed here or later cases would find
  // it.
  RemoveKelvaroUserPaper(2);
}

TEST_F(PruvelRules, StaplesBySizeAndOrientation) {
  const std::string kStapled = "Collate:Yes,OutBin:Finisher,";
  const std::string kSaddle = "Collate:Yes,OutBin:BookletTray,Staple:SaddleStich,";
  // The allowed edge depends on how the sheet lies. Portrait B5 takes "LeftDouble" and refuses
  // "UpperDouble", and A3 with two pages per sheet gives the same pair of answers, although plain
  // A3 accepts "BottomDouble". The saddle stitcher has its own size list, which leaves out B5.
  RunRules({
      {kStapled + "Staple:UpperLeft,OutPaper:A4", {}, ""},
      {kStapled + "Staple:LeftDouble,OutPaper:B5", {}, ""},
      {kStapled + "Staple:UpperDouble,OutPaper:B5", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kStapled + "Staple:LeftDouble,OutPaper:A3,Nup:2Up-Jun", {}, ""},
      {kStapled + "Staple:UpperDouble,OutPaper:A3,Nup:2Up-Jun", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kStapled + "Staple:BottomDouble,OutPaper:A3", {}, ""},
      {kStapled + "Staple:UpperLeft,OutPaper:SRA3", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kStapled + "Staple:UpperLeft,OutPaper:13X19", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kStapled + "Staple:UpperLeft,OutPaper:TokuA4", {{804, 1}}, ""},
      {kStapled + "Staple:MixSize,PaperSize:A3,EnableMixsizePrint:Yes", {}, ""},
      {kSaddle + "OutPaper:B5", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kSaddle + "OutPaper:A3", {{794, 1}}, ""},
      {kSaddle + "OutPaper:TokuA3", {{794, 1}, {804, 1}}, ""},
      {kSaddle + "OutPaper:12.6X19.2", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
  });
  const std::string kFinisher = "Collate:Yes,OutBin:Finisher,PaperSource:MSI,OutPaper:User4,PaperSize:A3,Staple:";
  const std::string kBooklet = "Collate:Yes,OutBin:BookletTray,PaperSource:MSI,OutPaper:User4,PaperSize:A3,Staple:";
  // User papers repeat the difference between the two units: 1820 by 2570 can be stapled in the
  // finisher but not saddle stitched, while 2100 by 2970 suits both. The row at 3000 by 4200 lies
  // just beyond the width of A3 and is refused.
  RunRules({
      {kFinisher + "UpperLeft", {{794, 1}}, "", {}, {{4, 2100, 2970}}},
      {kBooklet + "SaddleStich", {{794, 1}}, "", {}, {{4, 2100, 2970}}},
      {kFinisher + "UpperLeft", {{794, 1}}, "", {}, {{4, 1820, 2570}}},
      {kBooklet + "SaddleStich", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{4, 1820, 2570}}},
      {kFinisher + "LeftDouble", {{794, 1}}, "", {}, {{4, 2100, 2970}}},
      {kFinisher + "UpperLeft", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{4, 3000, 4200}}},
  });
}

TEST_F(PruvelRules, Stackers) {
  const std::vector<Item> stacker = {{823, 1}};
  // The two stackers differ in their smallest sheet. A short edge of 1820 passes for the
  // high-capacity stacker and is refused by the other, which accepts 2030. The last two rows show
  // that the bypass paper type matters through the cover: "PaperType:OHP" is refused while the
  // cover comes from the bypass tray and ignored without a cover.
  RunRules({
      {"OutputSelection:Stacker,OutPaper:A5", stacker, "OUTPAPERtoOUTPUTSELECTION"},
      {"OutputSelection:Stacker", stacker, ""},
      {"OutputSelection:HighCapacityStacker,PaperSize:A6,PaperSource:MSI,PaperType:Thick", stacker,
       "OUTPAPERtoOUTPUTSELECTION"},
      {kCustom + "CustomPaperSizeS:1820,CustomPaperSizeL:4880,PaperSource:MSI,OutputSelection:HighCapacityStacker",
       stacker, ""},
      {kCustom + "CustomPaperSizeS:1820,CustomPaperSizeL:4880,PaperSource:MSI,OutputSelection:Stacker", stacker,
       "OUTPAPERtoOUTPUTSELECTION"},
      {kCustom + "CustomPaperSizeS:2030,CustomPaperSizeL:4880,PaperSource:MSI,OutputSelection:Stacker", stacker, ""},
      {"OutputSelection:HighCapacityStacker,PaperSource:MSI,PaperType:SuperThick", stacker,
       "PAPERTYPEtoOUTPUTSELECTION"},
      {"OutputSelection:HighCapacityStacker,PaperTypeForAPS:CoatedPaper2", With(stacker, kOneTray),
       "PAPERTYPEtoOUTPUTSELECTION"},
      {"OutputSelection:HighCapacityStacker,PaperType:OHP,FaceCover:Yes,FaceCoverTray:MSI", stacker,
       "COVERtoPAPERTYPEtoOUTPUTSELECTION"},
      {"OutputSelection:HighCapacityStacker,PaperType:OHP", stacker, ""},
  });
  // A short edge of 2000 falls between the two limits shown above, so one stored paper gives
  // opposite answers for the two stackers.
  StoreKelvaroUserPaper(5, 2000, 3400);
  RunRules({{"OutputSelection:HighCapacityStacker,PaperSource:MSI,PaperSize:User5", stacker, ""},
            {"OutputSelection:Stacker,PaperSource:MSI,PaperSize:User5", stacker, "OUTPAPERtoOUTPUTSELECTION"}});
  RemoveKelvaroUserPaper(5);
}

TEST_F(PruvelRules, PaperTypeBySize) {
  // The size and the type have to fit, and the source decides which type is looked at.
  // "PaperTypeForAPS:Index1" refuses B5 with the default source, yet the same text passes from the
  // bypass tray, where the ordinary paper type is used.
  RunRules({
      {"PaperSize:Hagaki,PaperSource:MSI", {{804, 1}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:SuperThick", {{804, 1}}, ""},
      {"OutPaper:5X7,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"PaperSource:MSI,PaperType:Index1", {}, ""},
      {"PaperSize:B5,PaperSource:MSI,PaperType:Index1", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:B5,PaperTypeForAPS:Index1", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:B5,PaperSource:MSI,PaperTypeForAPS:Index1", {}, ""},
      {"PaperSource:MSI,PaperType:OHP,PaperSize:UserSetting", {}, "PAPERSIZEtoPAPETYPE"},
  });
}

// The paper-type rule reads the paper size and the output size, then the tray and the paper type it names.
TEST_F(PruvelRules, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  ASSERT_NE(Open(), nullptr);
  // The fourth read shows the choice of type: source 7 leads to item 4102 and source 4 to item
  // 388, and the other type stays unread. In the second row 4102 holds the value refused in the
  // first, but the answer is still 1. In the third, output size 9 outweighs paper size 43.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 7}, {4102, 48}, {388, 1}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 43}, {265, 4}, {4102, 48}, {388, 2}}, 1, {8, 262, 265, 388}},
      {{{8, 43}, {262, 9}, {265, 4}, {4102, 0}, {388, 0}}, 1, {8, 262, 265, 388}},
  });
  Close();
}

TEST_F(PruvelRules, SaddleUnitTrays) {
  const std::vector<Item> booklet = {{794, 1}};
  const std::string kSaddle = "Collate:Yes,OutBin:BookletTray,Staple:SaddleStich,OutPaper:A4,";
  // Saddle stitching rules out some trays for the pages, the covers and the inserted sheets alike.
  // A cover tray counts just when its cover is switched on, as the "FaceCoverTray:Tray2" row
  // without a cover passes. Tray 6 depends on item 810: the page row passes with 3, the insert row
  // is refused with 2. The last row uses tray 1 throughout and passes for lack of the staple.
  RunRules({
      {kSaddle + "PaperSource:Tray1", booklet, "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {kSaddle + "PaperSource:Tray3", booklet, ""},
      {kSaddle + "PaperSource:Auto", booklet, ""},
      {kSaddle + "PaperSource:Tray7", With(booklet, kTwoTrays), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {kSaddle + "PaperSource:Tray6", With(booklet, kOneTray), ""},
      {kSaddle + "FaceCover:Yes,FaceCoverTray:Tray2", booklet, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {kSaddle + "FaceCoverTray:Tray2", booklet, ""},
      {kSaddle + "FaceCover:Yes,FaceCoverTray:Tray8", booklet, ""},
      {kSaddle + "ReverceCover:Yes,ReverceCoverTray:Tray1", booklet, "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {kSaddle + "InsertSheetTray:Tray6", With(booklet, {{810, 2}, {406, 1}, {415, 3}}),
       "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"PaperSource:Tray1,FaceCover:Yes,FaceCoverTray:Tray1", {}, ""},
  });
}

TEST_F(PruvelRules, TabPrint) {
  const std::string kTab = "TabPrint:Yes,Collate:Yes,PaperSource:Tray3,";
  // Where the paper type is looked up depends on the source: the bypass tray needs an index type
  // in "PaperType", automatic selection needs it in "PaperTypeForAPS", and tray 3 needs neither.
  // Sizes are judged after scaling, so A3 put out on A4 passes and A3 put out on B4 is refused. In
  // the last row the tab print item is absent, and the input tray rule refuses although nothing
  // asked for tabs.
  RunRules({
      {kTab + "PaperSize:A4", {}, ""},
      {kTab + "PaperSize:8.5X11", {}, ""},
      {"TabPrint:Yes,Collate:Yes,PaperSource:Tray1", {}, "TABPRINTtoINPUTBIN"},
      {"TabPrint:Yes,Collate:Yes,PaperSource:Tray6", kTwoTrays, "TABPRINTtoINPUTBIN"},
      {"TabPrint:Yes,Collate:Yes,PaperSource:Tray6", kOneTray, ""},
      {kTab + "PrintType:SintenBox,SintenBoxNumber:5", {}, "TABPRINTtoSHINTENBOX", {{347, "Doc"}}},
      {"TabPrint:Yes,Collate:Yes,PaperSource:MSI,PaperType:Normal", {}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:Yes,Collate:Yes,PaperSource:MSI,PaperType:Index2", {}, ""},
      {"TabPrint:Yes,Collate:Yes,PaperSource:MSI,PaperType:Index1,MsiOrient:YOKO", {}, "TABPRINTtoMSIORIENT"},
      {"TabPrint:Yes,Collate:Yes,PaperSource:Auto", {}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:Yes,Collate:Yes,PaperSource:Auto,PaperTypeForAPS:Index1", {}, ""},
      {"TabPrint:Yes,PaperSource:Tray3", {}, "TABPRINTtoCOLLATE"},
      {kTab + "Nup:2Up-Jun", {}, "TABPRINTtoNUP"},
      {kTab + "Duplex:LongEdge", {}, "TABPRINTtoDUPLEX"},
      {kTab + "PageComposeType:Poster", {}, "TABPRINTtoPAGECOMPOSE"},
      {kTab + "ReverceCover:Yes", {}, "TABPRINTtoCOVER"},
      {kTab + "PaperSize:A4", {{481, 1}}, "TABPRINTtoOHPINSERTSHEET"},
      {kTab + "OutBin:Finisher,Staple:UpperLeft,OutPaper:A4", {}, "TABPRINTtoSTAPLE"},
      {kTab + "OutBin:Finisher,Punch:Left,OutPaper:A4", {}, ""},
      {kTab + "OutBin:Finisher,Punch:MixSize,EnableMixsizePrint:Yes", {}, "TABPRINTtoPUNCH"},
      {kTab + "Folding:FoldingFolio,OutPaper:A4,OutBin:BookletTray", {{794, 1}}, "TABPRINTtoFOLDING"},
      {kTab + "PaperSize:B5", {}, "TABPRINTtoPAPERSIZE"},
      {kTab + "PaperSize:A3,OutPaper:B4", {{804, 1}}, "TABPRINTtoPAPERSIZE"},
      {kTab + "PaperSize:A3,OutPaper:A4", {}, ""},
      {"TabPrint:No,PaperSource:Tray1,Nup:2Up-Jun,Duplex:LongEdge", {}, ""},
      {"PaperSource:Tray3", {{967, kAbsent}}, "TABPRINTtoINPUTBIN"},
  });
}

TEST_F(PruvelRules, FoldingCustomSizeAndPagesPerSheet) {
  const std::vector<Item> booklet = {{794, 1}}, folder = {{793, 1}};
  // The same folded size can suit one fold and not another: A4 passes for the folio and the
  // outward threefold, A3 fails for the latter. Custom edges must not be reversed, so 3000 by 2000
  // is refused, while equal edges of 2970 pass. A booklet takes eight pages per sheet and refuses
  // sixteen.
  RunRules({
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4", booklet, ""},
      {"Folding:FoldingFolio,OutBin:BookletTray", booklet, "OUTPAPERtoFOLDING"},
      {"Folding:Folding3Outside,OutBin:FoldedPaperTray,OutPaper:A3", folder, "OUTPAPERtoFOLDING"},
      {"Folding:Folding3Outside,OutBin:FoldedPaperTray,OutPaper:A4", folder, ""},
      {"Folding:FoldingZ,OutBin:Finisher", folder, ""},
      {kCustom + "CustomPaperSizeS:3000,CustomPaperSizeL:2000,PaperSource:MSI", {}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {kCustom + "CustomPaperSizeS:2970,CustomPaperSizeL:2970,PaperSource:MSI", {}, ""},
      {"Nup:2Up-Jun,PageComposeType:Poster", {}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:8Up-JunYOKO,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge", {}, ""},
      {"Nup:16Up-JunYOKO,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge", {}, "NUPtoPAGECOMPOSETYPE"},
  });
  const std::string kFolio = "Folding:FoldingFolio,OutBin:BookletTray,PaperSource:MSI,OutPaper:User9";
  // User paper 9 is tried inside the folio's range and on both sides of it: 2970 by 4200 passes,
  // 2000 by 2970 is too small and 3300 by 4573 too large.
  RunRules({
      {kFolio, booklet, "", {}, {{9, 2970, 4200}}},
      {kFolio, booklet, "OUTPAPERtoFOLDING", {}, {{9, 2000, 2970}}},
      {kFolio, booklet, "OUTPAPERtoFOLDING", {}, {{9, 3300, 4573}}},
  });
}

TEST_F(PruvelRules, SeparatorSheetsCoversAndInterposer) {
  const std::string kOhp = "OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:MSI,PaperType:OHP,";
  const std::vector<Item> stacker = {{823, 1}}, booklet = {{794, 1}};
  // Most conflicts come with a counterpart that removes one cause: "SeparatorSheet:Off" passes
  // where a tray is refused, and a cover tray of 8 is harmless until the cover is switched on.
  // Taking separators from tray 8 is refused for "Stacker" and allowed for "HighCapacityStacker".
  RunRules({
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4,SeparatorSheet:Tray3", booklet,
       "FOLDINGtoSEPARATORSHEET"},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4,SeparatorSheet:Off", booklet, ""},
      {"SeparatorSheet:Tray3", {}, ""},
      {kOhp + "SeparatorSheet:Tray4", {}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {kOhp + "SeparatorSheet:Off", {}, ""},
      {"OutputSelection:Stacker,FaceCover:Yes,FaceCoverTray:Tray8", stacker, "HCStoINTERPOSERtoFRONTCOVER"},
      {"OutputSelection:Stacker,FaceCoverTray:Tray8", stacker, ""},
      {"OutputSelection:Stacker,ReverceCover:Yes,ReverceCoverTray:Tray8", stacker, "HCStoINTERPOSERtoBACKCOVER"},
      {"OutputSelection:Stacker,InsertSheetTray:Tray8", With(stacker, {{406, 1}, {415, 3}}),
       "HCStoINTERPOSERtoINSERTSHEET"},
      {"OutputSelection:Stacker,SeparatorSheet:Tray8", stacker, "HCStoINTERPOSERtoSEPARETOR"},
      {"OutputSelection:HighCapacityStacker,SeparatorSheet:Tray8", stacker, ""},
      {"OutputSelection:Stacker,EnableMixsizePrint:Yes", stacker, "HCStoMIXSIZE_PRINT"},
  });
}

TEST_F(PruvelRules, PaperTypesAgainstStaplesAndBins) {
  const std::string kStapled = "Collate:Yes,OutBin:Finisher,Staple:UpperLeft,OutPaper:A4,";
  const std::string kSaddle = "Collate:Yes,OutBin:BookletTray,Staple:SaddleStich,OutPaper:A3,";
  const std::vector<Item> booklet = {{794, 1}};
  // Corner staples and saddle stitching refuse different types: "SuperThick" fails at the finisher
  // and passes in the booklet tray. For automatic selection, item 824 at 1 makes "CoatedPaper"
  // acceptable, as it does for duplex.
  RunRules({
      {kStapled + "PaperSource:MSI,PaperType:SuperThick", {}, "OUTBINtoPAPERTYPE"},
      {kSaddle + "PaperSource:MSI,PaperType:SuperThick", booklet, ""},
      {kSaddle + "PaperSource:MSI,PaperType:Punched", booklet, "OUTBINtoPAPERTYPE"},
      {kStapled + "PaperSource:MSI,PaperType:Index1", {}, ""},
      {kStapled + "PaperTypeForAPS:CoatedPaper2", kOneTray, "OUTBINtoPAPERTYPEAPS"},
      {kStapled + "PaperTypeForAPS:NormalReverceS1", kOneTray, ""},
      {kStapled + "PaperTypeForAPS:CoatedPaper", kOneTray, "OUTBINtoPAPERTYPEAPS"},
      {kStapled + "PaperTypeForAPS:CoatedPaper", With(kOneTray, {{824, 1}}), ""},
      {kSaddle + "PaperTypeForAPS:SuperThickS1", With(booklet, kOneTray), ""},
      // While a cover comes from the bypass tray.
      {"Collate:Yes,OutBin:Finisher,Staple:RightDouble,OutPaper:A4,PaperType:SuperThick,FaceCover:Yes,FaceCoverTray:MSI",
       {}, "COVERBINtoPAPERTYPE"},
      {kSaddle + "PaperType:SuperThick,FaceCover:Yes,FaceCoverTray:MSI", booklet, ""},
      {"Collate:Yes,OutBin:Finisher,Staple:RightDouble,OutPaper:A4,PaperType:SuperThick", {}, ""},
      // Staples by the bin.
      {"Collate:Yes,Staple:UpperLeft,OutPaper:A4", {}, "OUTBINtoSTAPLEPOSITION"},
      {"Collate:Yes,OutBin:Finisher,Staple:SaddleStich,OutPaper:A3", booklet, "OUTBINtoSTAPLEPOSITION"},
      {"OutBin:MainTray", {{823, 1}}, ""},
  });
}

TEST_F(PruvelRules, FoldingAndPunch) {
  const std::string kMix = "Collate:Yes,OutBin:Finisher,PaperSize:A4,EnableMixsizePrint:Yes,";
  const std::vector<Item> folder = {{793, 1}}, booklet = {{794, 1}};
  // Mixed-size stapling and punching need a source that is not a fixed tray, so automatic and
  // bypass pass while trays 1, 4 and 6 are refused. The allowance in item 824 works by fold: it
  // admits "CoatedPaperA" for the folio and leaves it refused for "FoldingZ". The paper types of
  // the cover rules apply while the cover comes from the bypass tray.
  RunRules({
      {kMix + "Staple:MixSize,PaperSource:Tray1", {}, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {kMix + "Staple:MixSize,PaperSource:Auto", {}, ""},
      {kMix + "Staple:MixSize,PaperSource:MSI", {}, ""},
      {kMix + "Staple:MixSize,PaperSource:Tray6", kOneTray, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {kMix + "Punch:MixSize,PaperSource:Tray4", {}, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Folding:FoldingZ,OutBin:Finisher,PaperSource:Tray1", folder, "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingZ,OutBin:Finisher,PaperSource:Tray6", With(folder, kOneTray), ""},
      {"Folding:FoldingFolioMulti,OutBin:BookletTray,OutPaper:A4", booklet, ""},
      {"Folding:FoldingFolioMulti,OutBin:FoldedPaperTray,OutPaper:A4", With(booklet, folder), "FOLDINGtoOUTBIN"},
      {"Folding:FoldingZ,OutBin:MainTray", With(folder, {{823, 1}}), "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4,PaperTypeForAPS:CoatedPaperA", With(booklet, kOneTray),
       "PAPERTYPEtoFOLDING"},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4,PaperTypeForAPS:CoatedPaperA",
       With(With(booklet, kOneTray), {{824, 1}}), ""},
      {"Folding:FoldingZ,OutBin:Finisher,PaperTypeForAPS:CoatedPaperA", With(With(folder, kOneTray), {{824, 1}}),
       "PAPERTYPEtoFOLDING"},
      {"Folding:FoldingZ,OutBin:Finisher,PaperSource:MSI,PaperType:Punched", folder, ""},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4,PaperSource:MSI,PaperType:Punched", booklet,
       "PAPERTYPEtoFOLDING"},
      {"Folding:FoldingZ,OutBin:Finisher,PaperType:Thick,FaceCover:Yes,FaceCoverTray:MSI", folder,
       "COVERBINtoPAPERTYPEtoFOLDING"},
      {"Folding:FoldingZ,OutBin:Finisher,PaperType:Thick", folder, ""},
      {"UseSaddleStapler:Fold,OutBin:BookletTray,OutPaper:A4,PaperType:Punched,FaceCover:Yes,FaceCoverTray:MSI", booklet,
       "COVERBINtoFINISHINGFOLD"},
      {"OutBin:Finisher,Punch:Left,OutPaper:A4,PaperSource:MSI,PaperType:Punched", {}, "PUNCHPOSITIONtoPAPERTYPE"},
      {"OutBin:Finisher,PaperSource:MSI,PaperType:Punched", {}, ""},
      {"OutBin:Finisher,Punch:Left,OutPaper:A4,PaperType:OHP,FaceCover:Yes,FaceCoverTray:MSI", {}, "COVERBINtoPUNCHPOSITION"},
      {"OutBin:MainTray,Punch:Left,OutPaper:A4", {{823, 1}}, "OUTBINtoPUNCHPOSITION"},
      {"OutBin:OutputTray,Punch:Left,OutPaper:A4", {{823, 1}}, ""},
  });
}

// Three- and four-hole punch edges against corner staples, by the sheet's orientation.
TEST_F(PruvelRules, PunchEdgesAgainstStaples) {
  const std::string kBoth = "Collate:Yes,OutBin:Finisher,";
  // Item 445 at 0 lifts the conflict in both sizes shown. For B4, a landscape page and two pages
  // per sheet lead to the same refusal, because both turn the sheet. With four holes on the upper
  // edge of 11X17, a staple at the upper left collides and one at the upper right does not.
  RunRules({
      {kBoth + "OutPaper:B5,Punch:Left,Staple:UpperLeft", {}, "STAPLEto3PUNCH"},
      {kBoth + "OutPaper:B5,Punch:Left,Staple:UpperLeft", {{1058, 2}, {445, 0}}, ""},
      {kBoth + "OutPaper:B4,Orientation:Land,Punch:Left,Staple:BottomLeft", {{804, 1}}, "STAPLEto3PUNCH"},
      {kBoth + "OutPaper:B4,Nup:2Up-Jun,Punch:Left,Staple:BottomLeft", {{804, 1}}, "STAPLEto3PUNCH"},
      {kBoth + "OutPaper:B4,Punch:Upper,Staple:UpperRight", {{804, 1}}, "STAPLEto3PUNCH"},
      {kBoth + "OutPaper:11X17,Punch:Upper,Staple:UpperLeft,NumOfPunchHoles:PunchHole4", {{1058, 2}},
       "STAPLEto3PUNCH"},
      {kBoth + "OutPaper:11X17,Punch:Upper,Staple:UpperRight,NumOfPunchHoles:PunchHole4", {{1058, 2}}, ""},
      {kBoth + "OutPaper:11X17,Punch:Upper,Staple:UpperLeft", {{1058, 2}, {445, 0}}, ""},
  });
}

TEST_F(PruvelRules, PrintModeBarcodeAndInterleaving) {
  // At 1200 the original paper size still counts, not just the output: A1 scaled to A4 is refused
  // at 1200 and allowed at 600. The barcode rows set items directly at the end, since item 968 at
  // 2 must be refused by the resolution rule though the text does not mention barcodes.
  RunRules({
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:Tray1,PaperType:OHP", {}, "INPUTBINtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:MSI,PaperType:OHP", {}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:MSI,PaperType:OHP,OffsetCatch:Job", {},
       "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      {"Res:1200,PrintMode:HighMinute,PaperSize:A1,OutPaper:A4", {}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:600,PaperSize:A1,OutPaper:A4", {}, ""},
      {"BarcodeMode:Yes", {}, ""},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:No,Res:600", {}, ""},
      {"BarcodeMode:Yes,TonerSave:Yes", {}, "BARCODEMODEtoTONERSAVE"},
      {"BarcodeMode:Yes,PrintType:SintenBox,SintenBoxNumber:5,Collate:Yes", {}, "BARCODEMODEtoSHINTENBOX", {{347, "Doc"}}},
      {"PaperSource:Tray3", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"PaperSource:Tray3", {{968, 1}, {486, 1}}, "BARCODEMODEtoUSUZIMI"},
  });
}

TEST_F(PruvelRules, StaplesAndPunchesByTheSheetFromFixedTrays) {
  // The two-hole items keep the general punch rules quiet on A4, so a refusal in the punch rows
  // comes from the tray.
  const std::vector<Item> twoHoles = {{1058, 2}, {445, 0}};
  const std::string kStapled = "Collate:Yes,OutBin:Finisher,OutPaper:A4,";
  // Trays 1 and 2 tie the staple edge to the way the sheet lies. For tray 1 in portrait,
  // "LeftDouble" passes and "UpperDouble" is refused; landscape swaps the two, and two pages per
  // sheet refuses "LeftDouble" as well. Tray 4 has no such tie. Cover and insert trays follow the
  // same edges, but a cover tray counts just when its cover is on.
  RunRules({
      {kStapled + "PaperSource:Tray1,Staple:UpperDouble", {}, "INPUTBINtoSTAPLEPOSITION"},
      {kStapled + "PaperSource:Tray1,Staple:LeftDouble", {}, ""},
      {kStapled + "PaperSource:Tray1,Staple:UpperDouble,Orientation:Land", {}, ""},
      {kStapled + "PaperSource:Tray1,Staple:LeftDouble,Orientation:Land", {}, "INPUTBINtoSTAPLEPOSITION"},
      {kStapled + "PaperSource:Tray1,Staple:LeftDouble,Nup:2Up-Jun", {}, "INPUTBINtoSTAPLEPOSITION"},
      {kStapled + "PaperSource:Tray4,Staple:UpperDouble", {}, ""},
      {kStapled + "FaceCover:Yes,FaceCoverTray:Tray2,Staple:BottomDouble", {}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {kStapled + "FaceCoverTray:Tray2,Staple:BottomDouble", {}, ""},
      {kStapled + "ReverceCover:Yes,ReverceCoverTray:Tray1,Staple:UpperDouble", {},
       "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {kStapled + "InsertSheetTray:Tray6,Staple:UpperDouble", With(kTwoTrays, {{406, 1}, {415, 3}}),
       "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      // Two holes, which every edge of "A4" takes.
      {"OutBin:Finisher,OutPaper:A4,PaperSource:Tray2,Punch:Upper", twoHoles, "INPUTBINtoPUNCHPOSITION"},
      {"OutBin:Finisher,OutPaper:A4,PaperSource:Tray2,Punch:Left", twoHoles, ""},
      {"OutBin:Finisher,OutPaper:A4,PaperSource:Tray2,Punch:Left,Nup:2Up-Jun", twoHoles, "INPUTBINtoPUNCHPOSITION"},
      {"OutBin:Finisher,OutPaper:A4,PaperSource:Tray2,Punch:Upper,Nup:2Up-Jun", twoHoles, ""},
      {"OutBin:Finisher,OutPaper:A4,PaperSource:Tray4,Punch:Upper", twoHoles, ""},
  });
}

// The rule operations of every generation run without yielding.
TEST_F(PruvelRules, RuleOperationsDoNotYield) {
  const struct {
    std::string driver;
    const char* version;
    void (*items)();
  } generations[] = {{catalogue::PruvelDriverName(1), "2.6.0.9", PruvelItems},
                     {catalogue::PruvelDriverName(1), "2.7.0.14", PruvelPLItems},
                     {catalogue::PruvelDriverName(2), "2.7.2.3", PruvelPL2Items}};
  // The simulated sleep is set up before the loop, so it covers every generation and each YieldsOf
  // measurement inside it.
  plat::testing::ScopedSimulatedSleep simulated;
  for (const auto& g : generations) {
    SCOPED_TRACE(g.version);
    Install(g.driver, g.version, g.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // All three generations are driven through the CQvDdmPruvel interface, so one list of
    // operations serves them; a class that could not be reached this way would stop the test here.
    auto* o = ObjectAs<CQvDdmPruvel>();
    ASSERT_NE(o, nullptr);
    o->CreatePDInfo();
    CAttrSet set(true);
    int flags[80] = {}, a[20] = {}, b[20] = {};
    // The operations take ownership of the rule passed to them, so each call needs a newly made
    // one.
    auto scratch = [o] { return std::make_unique<CConstraintRule>(*o, ""); };
    // The user papers' own reads yield; the operations add no yield of their own.
    LONG longEdge = 0, shortEdge = 0;
    char name[64] = {};
    // Reading one user paper has its own yields, which are measured instead of assumed. Operations
    // that walk the twenty user papers are expected to cost twenty times this.
    const auto form = YieldsOf([&] { o->GetForm(1, &longEdge, &shortEdge, name, sizeof name); });
    // The calls capture the set, the flags and the buffers by reference, so these have to outlive
    // the table. Where a row passes nullptr for both blocks, the operation has to manage with the
    // flags alone.
    const struct {
      const char* name;
      std::function<void()> call;
      uint64_t yields;
    } operations[] = {
        {"source user papers", [&] { o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(&set, scratch(), flags, a, b); },
         20 * form},
        {"source user papers, one block",
         [&] { o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(&set, scratch(), flags, nullptr, nullptr); }, 20 * form},
        {"source custom paper", [&] { o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(&set, scratch(), flags, a, b); }, 0},
        {"source custom paper, one block",
         [&] { o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERSETTING(&set, scratch(), flags, nullptr, nullptr); }, 0},
        {"staple", [&] { o->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, scratch(), 0, 0, 0); }, 0},
        {"stacker user papers",
         [&] { o->LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION(&set, scratch(), flags, 20, 2); }, 20 * form},
        {"folio user papers", [&] { o->LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(&set, scratch(), flags, 20, 0); },
         20 * form},
        {"printable user papers", [&] { o->LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(&set, scratch(), flags, 0, 0); },
         20 * form},
        {"duplex custom paper", [&] { o->LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(&set, scratch(), 0, 0, 0); }, 0},
        {"stacker custom paper", [&] { o->LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERPAPER(&set, scratch(), a, b, 0); }, 0},
        {"duplex user papers", [&] { o->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(&set, scratch(), flags, 20, 0); },
         20 * form},
        {"sheet's turn", [&] { o->LO_CSR_IS_PAPER_IN_PORTRAIT(&set, scratch(), flags, 0, 0); }, 0},
        {"staple edges", [&] { o->LO_CSR_INPUTBINtoSTAPLEPOSITION(&set, scratch(), flags, 0, 0); }, 0},
        {"punch edges", [&] { o->LO_CSR_INPUTBINtoPUNCHPOSITION(&set, scratch(), flags, 0, 0); }, 0},
        {"cover trays", [&] { o->LO_CSR_COVERBINtoCOVERTYPE(&set, scratch(), 0, 0, 0); }, 0},
    };
    // The scratch rule handed in is made and dropped, and the operation's trace scope opened and closed.
    const auto own = YieldsOf([&] {
      scratch();
      CTraceScope scope(u"", u"LO_CSR_", nullptr, 0);
    });
    // A row listed with 0 must come out at exactly the harness cost, and a user paper row at
    // twenty reads plus that cost. The comparison is exact, so a missing read shows up as clearly
    // as an added yield.
    for (const auto& op : operations) EXPECT_EQ(YieldsOf(op.call), op.yields + own) << op.name;
    Close();
  }
}

// The class counting its portrait operation's calls.
class CCountingPruvel : public CQvDdmPruvel {
 public:
  using CQvDdmPruvel::CQvDdmPruvel;
  // The counters are static because the tests reach the object through the installed model and do
  // not create it themselves. They keep their values between checks and tests, so a test has to
  // reset them before it counts.
  static inline int portraits = 0;
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int a,
                                  int b) override {
    ++portraits;
    calls += "P";
    // The base class still gives the answer, so counting does not change what the rule decides.
    // The scratch rule is moved on because the base takes ownership of it.
    return CQvDdmPruvel::LO_CSR_IS_PAPER_IN_PORTRAIT(set, std::move(scratch), flag, a, b);
  }
  static inline int stapleBits = 0;
  static inline std::string calls;  // "S" for the staple bits, "P" for the sheet's turn, in call order
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                                       int c) override {
    // This count says whether the bits were asked for at all, while the letter added to calls also
    // records the order against the sheet's turn.
    ++stapleBits;
    calls += "S";
    return CQvDdmPruvel::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::move(scratch), a, b, c);
  }
};

// The staple and punch rule asks the sheet's turn once on every check whose inputs are there, then takes the
// rows of the number of holes.
TEST_F(PruvelRules, StapleAndPunchAsksTheTurnOnce) {
  // The counting class is not among the registered drivers, so it is installed here under a driver
  // name of its own. The holder is declared before the object is opened and lives to the end of
  // the test, past the Close.
  InstallUnregistered<CCountingPruvel> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9",
                                             kKindPrinter, 0, 1);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const struct {
    std::vector<Item> items;
    int answer, portraits;
  } cases[] = {
      // B5 portrait, left punch with the left staples: three holes refuse, four holes and none allow.
      {{{262, 13}, {341, 1}, {320, 2}, {445, 2}, {7, 1}, {295, 1}}, 0, 1},
      {{{262, 13}, {341, 1}, {320, 2}, {445, 1}, {7, 1}, {295, 1}}, 1, 1},
      {{{262, 13}, {341, 1}, {320, 2}, {445, 0}, {7, 1}, {295, 1}}, 1, 1},
      {{{262, 13}, {341, 1}, {320, 2}, {7, 1}, {295, 1}}, 1, 1},
      {{{262, 12}, {341, 1}, {320, 2}, {445, 2}, {7, 2}, {295, 1}}, 0, 1},
      {{{262, 12}, {341, 1}, {320, 2}, {445, 1}, {7, 2}, {295, 1}}, 1, 1},
      // An input missing: no rows and no question.
      {{{262, 13}, {341, 1}, {445, 2}, {7, 1}, {295, 1}}, 0, 0},
  };
  // A fresh set per case keeps items of one row from reaching the next, which matters for the rows
  // that leave out item 445 or item 320. The first gives 1 after one question about the turn; the
  // second gives 0 without asking.
  for (const auto& c : cases) {
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, c.items);
    // The reset belongs right before the check, or the expected 1 would grow with each row.
    CCountingPruvel::portraits = 0;
    EXPECT_EQ(rule->Check(&set), c.answer) << items;
    EXPECT_EQ(CCountingPruvel::portraits, c.portraits) << items;
  }
  Close();
}

// The staple positions by size ask the staple bits only past the positions always allowed, and the sheet's
// turn only for the double staples that depend on it.
TEST_F(PruvelRules, StaplePositionAsksTheTurnLast) {
  InstallUnregistered<CCountingPruvel> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9",
                                             kKindPrinter, 0, 1);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION");
  ASSERT_NE(rule, nullptr);
  // The three stages show in the counts: positions 0 and 9 pass without asking anything, 2 and 11
  // need the staple bits, and 1, 3 and 12 also need the turn. Position 12 goes through both and is
  // still refused on A4.
  const struct {
    LONG staple;
    int answer, stapleBits, portraits;
  } cases[] = {
      {0, 1, 0, 0}, {9, 1, 0, 0}, {2, 1, 1, 0}, {11, 1, 1, 0}, {1, 1, 1, 1}, {3, 1, 1, 1}, {12, 0, 1, 1},
  };
  for (const auto& c : cases) {
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, {{320, c.staple}, {262, 9}, {8, 9}, {7, 1}, {295, 1}});
    CCountingPruvel::portraits = 0;
    CCountingPruvel::stapleBits = 0;
    CCountingPruvel::calls.clear();
    EXPECT_EQ(rule->Check(&set), c.answer) << items;
    EXPECT_EQ(CCountingPruvel::stapleBits, c.stapleBits) << items;
    EXPECT_EQ(CCountingPruvel::portraits, c.portraits) << items;
    // The staple bits come first, as every position past 0, 9 and 10 reaches them before the turn.
    if (c.stapleBits && c.portraits) {
      // The exact text also rules out a repeated question, as "SSP" or "SPP" would fail here.
      EXPECT_EQ(CCountingPruvel::calls, "SP") << items;
    }
  }
  // On a turned sheet (2 pages per sheet) the double staples swap their bits: A4 allows both pairs.
  for (LONG staple : {1, 3}) {
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, {{320, staple}, {262, 9}, {8, 9}, {7, 1}, {295, 2}});
    EXPECT_EQ(rule->Check(&set), 1) << items;
  }
  // B5 on an unturned sheet separates the pair that A4 allows: staple 1 passes and staple 3 is
  // refused. The paper size stays at 9 while the output size is 13, so the answer also shows that
  // the output size decides.
  for (LONG staple : {1, 3}) {
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, {{320, staple}, {262, 13}, {8, 9}, {7, 1}, {295, 1}});
    EXPECT_EQ(rule->Check(&set), staple == 1 ? 1 : 0) << items;
  }
  Close();
}

// The staple position rule of each generation: the positions always allowed, the staple bits at the first
// corner row, the corners and saddle stitching, and only then the sheet's turn (the orientation it starts from,
// the pages per sheet, the orientation) before the double staples.
TEST_F(PruvelRules, StaplePositionTriesTheCornersBeforeTheTurn) {
  const DriverRow drivers[] = {{"Pruvel", catalogue::PruvelDriverName(1), "2.6.0.9", PruvelItems},
                               {"PruvelPL", catalogue::PruvelDriverName(1), "2.7.0.14", PruvelPLItems}};
  // Output size 267 hands the decision to the paper size, which is why the expected reads go on to
  // item 8 after item 262.
  const auto b5 = [](LONG staple) { return std::vector<Item>{{320, staple}, {262, 267}, {8, 13}, {7, 1}, {295, 1}}; };
  // Position 2 matches at the first corner row, straight after the size reads. Position 11 goes
  // through the corner and saddle rows and is refused after twelve reads without asking for the
  // turn. Positions 1 and 12 share those twelve reads, then read items 295 and 7; 1 matches on the
  // next read, while 12 uses up four more and is refused.
  const std::vector<NamedRuleReadsCase> cases = {
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", b5(2), 1, {320, 320, 320, 320, 262, 262, 8, 320}},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", b5(11), 0,
       {320, 320, 320, 320, 262, 262, 8, 320, 320, 320, 320, 320}},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", b5(1), 1,
       {320, 320, 320, 320, 262, 262, 8, 320, 320, 320, 320, 320, 295, 7, 320}},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", b5(12), 0,
       {320, 320, 320, 320, 262, 262, 8, 320, 320, 320, 320, 320, 295, 7, 320, 320, 320, 320}},
  };
  // The same read lists are used for both drivers, so the order has to hold in either generation
  // and not just the answers.
  for (const DriverRow& d : drivers) {
    SCOPED_TRACE(d.what);
    Install(d.name, d.version, d.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunRuleReads(*h->object, cases);
    Close();
  }
}

// The paper-type limit allowance (824) is read where the rows reach the limited paper types, after the rows
// before them did not match, and not at all when one of those matched; the sheet helpers read the pages per
// sheet, the position, then the orientation.
TEST_F(PruvelRules, ReadOrders) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmPruvel>();
  ASSERT_NE(o, nullptr);
  // The lambda returns a value, so it cannot use ASSERT, which needs a void function. A missing
  // rule is reported by the EXPECT and then answers -1, which matches no expected answer and
  // avoids a null call.
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*o, name);
    EXPECT_NE(r, nullptr) << name;
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  // The position is written as a sum of the opening reads and those of the rows tried before: 3 +
  // 10 * 3 = 33 for duplex, 3 + 264 = 267 for the output bin and 4 + 48 + 66 = 118 for folding.
  // Cases with 0 match an earlier row, are refused there and must not reach item 824.
  const struct {
    const char* name;
    std::vector<Item> items;
    int answer;
    size_t leadReads;  // reads before 824's; none of 824 when 0
  } allowance[] = {
      {"CSR_DUPLEXtoPAPERTYPEAPS", {{4102, 22}, {265, 7}, {16, 2}, {824, 0}}, 0, 0},
      {"CSR_DUPLEXtoPAPERTYPEAPS", {{4102, 24}, {265, 7}, {16, 2}, {824, 0}}, 0, 3 + 10 * 3},
      {"CSR_DUPLEXtoPAPERTYPEAPS", {{4102, 24}, {265, 7}, {16, 2}, {824, 1}}, 1, 3 + 10 * 3},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 22}, {320, 11}, {824, 0}}, 0, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {320, 3}, {824, 0}}, 0, 3 + 11 * 12 * 2},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {320, 3}, {824, 1}}, 1, 3 + 11 * 12 * 2},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 0}, {4102, 56}, {265, 7}, {4097, 4}, {824, 0}}, 0, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 0}, {4102, 66}, {265, 7}, {4097, 4}, {824, 0}}, 0, 4 + 8 * 6 + 11 * 6},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 0}, {4102, 66}, {265, 7}, {4097, 4}, {824, 1}}, 1, 4 + 8 * 6 + 11 * 6},
  };
  for (const auto& c : allowance) {
    int answer = -1;
    const std::vector<DWORD> reads = ReadsOf(c.items, rule(c.name), &answer);
    const auto at = std::find(reads.begin(), reads.end(), 824);
    const std::string described = std::string(c.name) + " " + ::testing::PrintToString(reads);
    EXPECT_EQ(answer, c.answer) << described;
    // The allowance must be read exactly once when the rows reach it, so a rule that asked again
    // for each limited type would fail even with the right answer.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 824), c.leadReads ? 1 : 0) << described;
    // The index is compared only when the item was found; otherwise it would be the length of the
    // list, and the count above has already reported the failure.
    if (c.leadReads && at != reads.end()) {
      EXPECT_EQ(static_cast<size_t>(at - reads.begin()), c.leadReads) << described;
    }
  }
  int flag = 0;
  // The operation is called directly, without a rule around it, so the list holds its own reads
  // and nothing else: pages per sheet, then position, then orientation.
  EXPECT_EQ(ReadsOf({{7, 1}, {295, 1}, {320, 3}},
                    [&](CAttrSet* set) { return o->LO_CSR_INPUTBINtoSTAPLEPOSITION(set, nullptr, &flag, 0, 0); }),
            (std::vector<DWORD>{295, 320, 7}));
  EXPECT_EQ(ReadsOf({{7, 1}, {295, 1}, {341, 2}},
                    [&](CAttrSet* set) { return o->LO_CSR_INPUTBINtoPUNCHPOSITION(set, nullptr, &flag, 0, 0); }),
            (std::vector<DWORD>{295, 341, 7}));
  Close();
}

// The tray staple and punch rules hand their operation a plain flag: after the inputs it reads the pages per
// sheet, the position and the orientation, then the rows read the tray.
TEST_F(PruvelRules, TrayRulesReadNothingBeforeTheirOperation) {
  ASSERT_NE(Open(), nullptr);
  // The last list holds the tray reads made by the rows. Source 1 is refused at the first row
  // after one read, while source 3 tries two rows and is refused as well. The cover rule reads the
  // cover switch and the tray for each row, so its two rows give 404, 407 twice before it allows.
  RunReadsAfterInputs(*h->object, {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 1}, {295, 1}, {320, 3}, {7, 1}}, 0, {265}},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 3}, {295, 2}, {320, 3}, {7, 1}}, 1, {404, 407, 404, 407}},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 3}, {295, 4}, {341, 2}, {7, 1}}, 0, {265, 265}},
  });
  Close();
}

// The coated rows of automatic selection are tried only while the paper-type limit allowance (824) is 0 (the
// folding rule has rows of its own for the allowance); 824 is read once the rows before them did not match.
TEST_F(PruvelRules, CoatedRowsOnlyWithoutTheAllowance) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto ruleCall = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  // The number of reads of the column shows whether the coated rows were tried: for the output bin
  // it is 1 without them and 5 with them. An absent allowance behaves like 1 and counts no read of
  // item 824. Folding walks extra rows in both situations, so type 66 takes 72 reads with the
  // allowance and 78 without it.
  const struct {
    const char* rule;
    DWORD column;
    std::vector<Item> items;
    LONG allowance;
    int answer;
    long columnReads;
  } cases[] = {
      {"CSR_OUTBINtoPAPERTYPEAPS", 320, {{265, 7}, {4102, 24}, {320, 3}}, 1, 1, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS", 320, {{265, 7}, {4102, 67}, {320, 3}}, 1, 1, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS", 320, {{265, 7}, {4102, 24}, {320, 3}}, kAbsent, 1, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS", 320, {{265, 7}, {4102, 24}, {320, 3}}, 0, 0, 5},
      {"CSR_DUPLEXtoPAPERTYPEAPS", 16, {{4102, 24}, {265, 7}, {16, 2}}, 1, 1, 1},
      {"CSR_DUPLEXtoPAPERTYPEAPS", 16, {{4102, 66}, {265, 7}, {16, 2}}, 0, 0, 3},
      {"CSR_PAPERTYPEtoFOLDING", 4102, {{388, 0}, {4102, 66}, {265, 7}, {4097, 4}}, 1, 1, 72},
      {"CSR_PAPERTYPEtoFOLDING", 4102, {{388, 0}, {4102, 24}, {265, 7}, {4097, 4}}, 1, 1, 79},
      {"CSR_PAPERTYPEtoFOLDING", 4102, {{388, 0}, {4102, 66}, {265, 7}, {4097, 4}}, 0, 0, 78},
  };
  for (const auto& c : cases) {
    // The row is copied because item 824 has to be added to it and the table is constant.
    std::vector<Item> items = c.items;
    items.push_back({824, c.allowance});
    // The tallies and the expected counts go by position, the column first and the allowance
    // second.
    ExpectCallReads(c.rule, ruleCall(c.rule), {{"column", {c.column}}, {"allowance", {824}}},
                    {items, c.answer, {c.columnReads, c.allowance == kAbsent ? 0 : 1}});
  }
  Close();
}

}  // namespace
