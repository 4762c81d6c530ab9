// The constraint rules and device members of CQvDdmGrivolt_a, seen through their refusals in the trace and
// the items a device update stores.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/frame/trace.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_a.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/yostra/yostra.h"

// Declared for PrintTypesAndDeviceOptions, which sets the application value to 2 for one case and
// puts it back to 0.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

// An item pairs a setting's number with a value. The cases below use 8 for the paper size, 262 for
// the output size, 265 for the tray, 266 for the output bin, 16 for duplex, 7 for orientation, 295
// for N-up, 320 and 341 for the staple and punch positions. Some numbers serve twice: 267 as the
// value of item 262 means the same size as item 8, but as an item it is the margin side, and 262
// is also the paper code of user paper 1.
constexpr Item kManualFeed{265, 4};
constexpr Item kLongEdge{16, 2};
constexpr Item kLand{7, 2};
constexpr Item kTwoUp{295, 2};
constexpr Item kCollated{18, 1};
constexpr Item kHardDisk{771, 1};

// A staple position needs collation, an explicit output size and the finisher bin.
const std::vector<Item> kStapled = {kCollated, {262, 9}, {266, 12}};
// Saddle stitching with the booklet tray, to it.
const std::vector<Item> kSaddleStitched = {{320, 11}, {794, 1}, {262, 9}, {266, 21}, kCollated};
// A booklet on the saddle stapler, to the booklet tray.
const std::vector<Item> kSaddleBooklet = {{321, 2}, {496, 1}, kLongEdge, {262, 9}, {266, 21}};
// The same booklet without item 496 and without the bin, so the saddle stapler's own rules stay
// out of it. Cases that pass with this list and are refused with kSaddleBooklet show that the
// stapler, not the booklet, is the cause.
const std::vector<Item> kBooklet = {{321, 2}, kLongEdge, {262, 9}};

// Runs its tests against the base driver at version 2.5.12.12. Tests that need the model itself
// call Open and then reach its rule lists through h->object, or its helper operations through
// ObjectAs, which is checked for null before use.
class GrivoltARules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltBaseDriverName(1), "2.5.12.12", GrivoltAItems); }
};

// Pins the number of rules and the place of a few of them. The order matters because a case names
// a single refusing rule even where its values offend several: item 321 at 1 is refused by the
// stamp rule whenever that rule runs, yet with long-edge duplex added the duplex rule is the one
// named.
TEST_F(GrivoltARules, MemberListsInOrder) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // Asserted rather than expected, since the checks below index up to 67 and call front and back,
  // which would read outside a shorter list.
  ASSERT_EQ(rules.size(), 76u);
  EXPECT_EQ(rules.front(), "CSR_COLORMODEtoICMMODE");
  EXPECT_EQ(rules[5], "CSR_PAPERSIZEtoSTAPLEPOSITION");
  EXPECT_EQ(rules[24], "CSR_BOOKLETNUMtoMAXBOKLET");
  EXPECT_EQ(rules[36], "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION");
  EXPECT_EQ(rules[37], "CSR_STAPLEPOSITIONtoDMPAPER_NONE");
  EXPECT_EQ(rules[57], "CSR_STAPLEPOSITIONtoPUNCHPOSITION");
  EXPECT_EQ(rules[67], "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION");
  EXPECT_EQ(rules.back(), "CSR_OUTBINtoUSE_SADDLESTAPLER");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_POLISH"}));
  // The refusals expected further down leave out the prefix: DEVCSR_JobOwnerName appears there as
  // JobOwnerName, and CSR_COLORMODEtoICMMODE as COLORMODEtoICMMODE. RuleNamed is given the full
  // name.
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName"}));
}

TEST_F(GrivoltARules, ColourCopiesTraysAndDuplex) {
  // A case gives the feature asked for, the items set beforehand and the rule that refuses, with
  // an empty name for none; text items and stored user papers may follow. The accepted case with
  // print type 2 has to bring collation, the hard disk and a user name besides its two copies,
  // because other rules of the same model would refuse it without them.
  RunRules({
      {"Copies:1", {}, ""},
      {"ColorMode:BlackAndWhite", {{293, 2}}, ""},
      {"ColorMode:BlackAndWhite", {{293, 3}}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite", {{293, 1}}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite", {{293, 4}}, "COLORMODEtoICMMODE"},
      {"ColorMode:Auto", {{293, 4}}, ""},
      {"Copies:1", {{334, 2}}, "PRINTTYPEtoCOPIES"},
      {"Copies:2", {{334, 2}, kCollated, kHardDisk}, "", {{1033, "Sato"}}},
      {"Copies:2", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 1}}, ""},
      {"Copies:5", {{481, 0}}, ""},
      // Trays by the effective output size.
      {"Copies:1", {{265, 2}}, ""},
      {"Copies:1", {{8, 8}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 9}, {8, 8}, {265, 2}}, ""},  // the output size decides
      {"Copies:1", {{8, 261}, kManualFeed}, ""},
      {"Copies:1", {{8, 261}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 45}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 277}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, kManualFeed, {388, 1}, kLongEdge}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 43}, kManualFeed, {388, 1}}, ""},
      {"Copies:1", {{8, 66}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// User papers by their stored edges: the trays by two windows, duplex by a third; an unreadable one fits
// none of them.
TEST_F(GrivoltARules, UserPapersByTheirEdges) {
  // Paper code 264 is user paper 3, stored here with its two edges; 2100 by 2970 is A4 in tenths
  // of a millimetre. At 1500 by 2000, trays 1 and 3 accept while tray 11 and the case without a
  // tray item refuse, so the windows differ in their lower bound. At 1000 by 1480 tray 1 refuses
  // too and the manual feed still accepts. The limits include their own value: 2413 passes in tray
  // 11 and 2414 does not, 3300 passes for duplex and 3301 does not.
  RunRules({
      {"Copies:1", {{8, 264}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 3}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 11}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 257}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "", {}, {{3, 1500, 2000}}},
      {"Copies:1", {{8, 264}, {265, 3}}, "", {}, {{3, 1500, 2000}}},
      {"Copies:1", {{8, 264}, kManualFeed}, "", {}, {{3, 1500, 2000}}},
      {"Copies:1", {{8, 264}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1500, 2000}}},
      {"Copies:1", {{8, 264}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1500, 2000}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1000, 1480}}},
      {"Copies:1", {{8, 264}, kManualFeed}, "", {}, {{3, 1000, 1480}}},
      {"Copies:1", {{262, 264}, {265, 11}}, "", {}, {{3, 2413, 3300}}},
      {"Copies:1", {{262, 264}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2414, 3300}}},
      {"Copies:1", {{8, 264}, kManualFeed, kLongEdge}, "", {}, {{3, 3300, 4880}}},
      {"Copies:1", {{8, 264}, kManualFeed, {16, 3}}, "", {}, {{3, 3300, 4880}}},
      {"Copies:1", {{8, 264}, kManualFeed, kLongEdge}, "DUPLEXtoOUTPAPER", {}, {{3, 3301, 4880}}},
      {"Copies:1", {{8, 264}, kManualFeed, kLongEdge}, "DUPLEXtoOUTPAPER", {}, {{3, 1396, 2000}}},
      {"Copies:1", {{8, 264}, kManualFeed}, "", {}, {{3, 1396, 2000}}},
      {"Copies:1", With(kSaddleBooklet, {{262, 264}, kManualFeed}), "",
       {}, {{3, 2970, 4200}}},  // saddle stitching on any user paper
  });
  // User paper 5 is not stored.
  RunRules({{"Copies:1", {{8, 266}}, "PAPERSOURCEtoPAPERSIZE"},
            {"Copies:1", {{8, 266}, kManualFeed}, ""},
            {"Copies:1", {{8, 266}, kManualFeed, kLongEdge}, "DUPLEXtoOUTPAPER"}});
}

// Double staples and punching by the code of the effective output size, turned with the page.
TEST_F(GrivoltARules, StaplePunchPositionsBySize) {
  // With replaces a value the base list already holds, so {262, 8} takes the place of the 9 in
  // kStapled. Staple position 1 is refused on A3 in portrait and accepted in landscape, and
  // position 3 on size 13 becomes possible with two pages per sheet, since both settings turn the
  // page against the edge. Size 11 takes position 1 in neither orientation. For the user paper
  // 1900 wide, a length of 2969 still passes and 3000 does not.
  RunRules({
      {"Copies:1", With(kStapled, {{320, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 8}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 8}, kLand}), ""},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 13}, kTwoUp}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 11}, kLand}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 8}, {262, 11}}), ""},  // corners whatever the size
      {"Copies:1", With(kStapled, {{320, 1}, {295, 3}}), "PAPERSIZEtoSTAPLEPOSITION"},
      // Punching by the punch unit.
      {"Copies:1", {{341, 1}, {262, 5}, {1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {262, 5}, {1058, 1}, kLand}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {262, 5}, {1058, 0}, kLand}, ""},
      {"Copies:1", {{341, 1}, {262, 5}, {1058, 0}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {262, 9}, {1058, 2}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 5}, {262, 5}, {1058, 1}, {498, 1}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
  });
  // A user paper takes both double-staple edges, none when large, none when narrow and long.
  RunRules({
      {"Copies:1", With(kStapled, {{320, 1}, {262, 265}, kManualFeed}), "", {}, {{4, 2000, 2600}}},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 265}, kManualFeed}), "", {}, {{4, 2000, 2600}}},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 265}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION",
       {}, {{4, 2100, 2970}}},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 265}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION",
       {}, {{4, 1900, 3000}}},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 265}, kManualFeed}), "", {}, {{4, 1900, 2969}}},
      {"Copies:1", {{341, 1}, {262, 265}, kManualFeed}, "PAPERSIZEtoPUNCHPOSITION", {}, {{4, 2000, 2600}}},
  });
}

TEST_F(GrivoltARules, SaddleStitchingFoldingAndPaperTypes) {
  // Each refusal stands near a case that differs in little and passes. Output size 13 is refused
  // for the saddle-stapled booklet and accepted once item 496 and the bin are gone. In the last
  // case the tray is 1, so item 4102 gives the paper type: its 0 passes although item 388 still
  // holds 54, a value refused for the same paper size from the manual feed.
  RunRules({
      {"Copies:1", With(kSaddleBooklet, {{262, 13}}), "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", kSaddleBooklet, ""},
      {"Copies:1", {{321, 2}, kLongEdge, {262, 13}}, ""},
      {"Copies:1", {{4097, 4}, {262, 8}, {266, 21}}, ""},
      {"Copies:1", {{4097, 4}, {262, 9}, {498, 1}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 4}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{8, 257}, {806, 1}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{262, 283}, {806, 0}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{8, 257}, {806, 0}}, ""},
      // The paper type of the manual feed, else the one for automatic selection.
      {"Copies:1", {kManualFeed, {388, 3}, {8, 264}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {kManualFeed, {388, 54}, {8, 13}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {kManualFeed, {388, 55}, {8, 1}}, ""},
      {"Copies:1", {kManualFeed, {388, 0}, {8, 43}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {kManualFeed, {388, 8}, {8, 43}}, ""},
      {"Copies:1", {kManualFeed, {388, 7}, {8, 30}}, ""},
      {"Copies:1", {{265, 1}, {4102, 54}, {8, 13}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{265, 1}, {388, 54}, {4102, 0}, {8, 13}}, ""},
  });
}

// Page composition with N-up, forms, origin, duplex, finishing, output size, covers and the booklet tray.
TEST_F(GrivoltARules, PageCompositionAndBooklets) {
  // The booklet needs item 16 at 2 and an explicit output size, so values 1 and 3 are refused by
  // the duplex rule and a missing size by the output-size rule. The sheet limit is inclusive: 16
  // against a maximum of 15 is refused and 16 against 16 passes. It binds the saddle-stapled
  // booklet and not the plain one, and with both items absent nothing is refused. Type 56 in item
  // 4102 is refused until tray 1 is chosen, after which that item no longer counts.
  RunRules({
      {"Copies:1", kBooklet, ""},
      {"Copies:1", With(kBooklet, {kTwoUp}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 3}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, kLongEdge}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", With(kBooklet, {{382, 4}}), ""},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP"},  // whenever the rule runs
      {"Copies:1", {{295, 4}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{339, 1}}, ""},
      {"Copies:1", With(kBooklet, {{336, 1}}), "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", With(kBooklet, {{320, 2}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(kBooklet, {{320, 11}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(kBooklet, {{341, 1}}), "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{321, 2}, kLongEdge}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", With(kBooklet, {{405, 1}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", With(kBooklet, {{406, 1}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {kLongEdge, kManualFeed, {388, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {kLongEdge, kManualFeed, {388, 9}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {kLongEdge, kManualFeed, {388, 56}}, ""},
      {"Copies:1", {kLongEdge, {265, 1}, {388, 3}}, ""},
      {"Copies:1", {{320, 11}, {496, 1}, {794, 0}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      // A saddle-stitched booklet on special paper, and its number of sheets.
      {"Copies:1", With(kSaddleBooklet, {kManualFeed, {388, 56}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kSaddleBooklet, {{4102, 56}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kSaddleBooklet, {{265, 1}, {4102, 56}}), ""},
      {"Copies:1", With(kSaddleBooklet, {{323, 16}, {1062, 15}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", With(kSaddleBooklet, {{323, 16}, {1062, 16}}), ""},
      {"Copies:1", With(kBooklet, {{323, 16}, {1062, 15}}), ""},
      {"Copies:1", With(kSaddleBooklet, {{323, kAbsent}, {1062, kAbsent}}), ""},
  });
}

TEST_F(GrivoltARules, BindingMarginSide) {
  // Margin side 6 agrees with item 16 at 3. Two pages per sheet turn the page and the pair is
  // refused; landscape on top turns it again and the pair passes, so two turns cancel out. Staples
  // and punch holes are held to the margin side in the same way: with margin 4 in landscape,
  // staple position 2 passes while 4 and 9 are refused. The last case overrides the collation that
  // kStapled brings.
  RunRules({
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, kLongEdge}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}, kTwoUp}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}, kTwoUp, kLand}, ""},
      {"Copies:1", With(kBooklet, {{267, 1}}), "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", With(kStapled, {{320, 1}, kLongEdge}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {16, 3}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {16, 3}}), ""},
      {"Copies:1", With(kStapled, {{267, 4}, kLand, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{267, 4}, kLand, {320, 4}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 4}, kLand, {320, 9}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kSaddleStitched, {{267, 4}, kLand}), ""},
      {"Copies:1", {{341, 1}, {262, 9}, {267, 1}}, ""},
      {"Copies:1", {{341, 1}, {262, 9}, {267, 4}, kLand}, ""},
      {"Copies:1", {{341, 1}, {262, 9}, {267, 3}, kLand}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 2}, {262, 9}, kLongEdge}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{341, 2}, {262, 9}, kLongEdge, kLand}, ""},
      {"Copies:1", {{498, 1}, {267, 4}, kLand}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{4106, 1}, {267, 4}, kLand}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", With(kBooklet, {{4106, 1}}), "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", With(kStapled, {{320, 2}, {18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
  });
}

TEST_F(GrivoltARules, CoversOutputBinsAndSaddleStitching) {
  // A front cover, item 404, fed from tray 4, the manual feed, item 407. Both halves are needed
  // for the paper type to limit the finishing: the cases below with the cover at 0, or with its
  // tray at 1, pass with the same type 3 and the same staple.
  const std::vector<Item> msiCover = {{404, 1}, {407, 4}};
  // Output bins follow the same split of paper types as the trays: type 8 in item 388 is refused
  // for bin 12 from the manual feed and ignored from tray 1. For saddle stitching, the trays
  // refused as paper source or as cover source include 2, 11 and 257, while tray 3 passes for a
  // back cover. Stapled output without bin 12 in its items, and saddle-stitched output sent to bin
  // 12, are both refused by the output-bin rule.
  RunRules({
      {"Copies:1", {{320, 2}, kCollated, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", With(kStapled, {{320, 9}, {498, 1}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, kCollated, {266, 12}, {498, 1}}, ""},
      {"Copies:1", {{262, 8}}, ""},
      // A cover from the manual feed: its paper type limits the finishing.
      {"Copies:1", With(kStapled, With(msiCover, {{388, 3}, {320, 2}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 1}, {388, 3}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{404, 0}, {407, 4}, {388, 3}, {320, 2}}), ""},
      {"Copies:1", With(kSaddleStitched, With(msiCover, {{388, 2}})), ""},
      {"Copies:1", With(kSaddleStitched, With(msiCover, {{388, 8}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kSaddleBooklet, {{406, 1}, {409, 4}, {388, 8}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", With(kSaddleBooklet, With(msiCover, {{388, 8}})), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kSaddleBooklet, With(msiCover, {{388, 2}})), ""},
      {"Copies:1", With(msiCover, {{388, 56}, {341, 1}, {262, 9}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", With(msiCover, {{388, 56}, {341, 0}}), ""},
      // Output bins by the paper type of the manual feed and of automatic selection.
      {"Copies:1", {{266, 12}, kManualFeed, {388, 7}}, ""},
      {"Copies:1", {{266, 12}, kManualFeed, {388, 8}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{266, 12}, {265, 1}, {388, 8}}, ""},
      {"Copies:1", {{266, 15}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{266, 21}, {4102, 56}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{266, 21}, {4102, 22}}, ""},
      // Saddle stitching by its trays.
      {"Copies:1", With(kSaddleStitched, {{265, 2}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {kManualFeed}), ""},
      {"Copies:1", With(kSaddleBooklet, {{265, 257}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 11}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleBooklet, {{404, 1}, {407, 2}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 257}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{406, 1}, {409, 2}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 3}}), ""},
      // Finished output to its bin.
      {"Copies:1", {kCollated, {262, 9}, {320, 2}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kSaddleStitched, {{266, 12}}), "OUTBINtoSTAPLEPOSITION"},
  });
}

TEST_F(GrivoltARules, MixedSizesAndPunchPositions) {
  // Starts from its own list instead of kStapled, because kStapled sets an explicit output size,
  // and a staple together with mixed sizes is refused when item 262 names one.
  const std::vector<Item> mixed = {{320, 9}, kCollated, {266, 12}, {498, 1}};
  // Staple positions 9 and 10 and punch position 5 belong to mixed sizes, so clearing item 498
  // refuses them. Position 9 accepts long-edge duplex on A3 where 10 does not, which is why both
  // appear with the same items. Position 9 does not go with punch position 1, which is no
  // mixed-size position. Outside mixed sizes, staple and punch must share an edge: punch 1 goes
  // with staple 2 and not with 4, and punch 3 goes with staple 6.
  RunRules({
      {"Copies:1", mixed, ""},
      {"Copies:1", With(mixed, {{8, 11}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", With(mixed, {{8, 283}, {806, 1}}), ""},
      {"Copies:1", With(mixed, {{498, 0}}), "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", With(mixed, {{320, 10}, kTwoUp}), "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", With(mixed, {{320, 10}, {8, 8}, kLongEdge}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(mixed, {{8, 8}, kLongEdge}), ""},
      {"Copies:1", With(mixed, {{320, 10}, {16, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(mixed, {{265, 3}}), ""},
      {"Copies:1", With(mixed, {{341, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Copies:1", {{341, 5}, {498, 1}, {16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{341, 5}, {498, 1}}, ""},
      {"Copies:1", {{341, 1}}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Copies:1", With(kStapled, {{341, 1}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{341, 1}, {320, 4}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(kStapled, {{341, 3}, {320, 6}}), ""},
  });
}

TEST_F(GrivoltARules, FoldingThreeHolePunchingAndCoverTrays) {
  // A fold that passes as it stands: an explicit output size and bin 21. Each folding case below
  // changes or adds to it, so the refusal comes from that change.
  const std::vector<Item> folded = {{4097, 4}, {262, 9}, {266, 21}};
  // Item 1058 at 1 is the three-hole unit and at 0 the two-hole unit. Corner staple 2 clashes with
  // punch position 1 under the three-hole unit, and the same case passes when 1058 is set to 0.
  const std::vector<Item> threeHoles = With(kStapled, {{1058, 1}, {262, 13}, {320, 2}});
  // The bare case with tray 2 passes, which shows that the fold and not the tray causes the
  // refusal just before it. In the cover cases tray 257 excludes staple position 3 and leaves 1
  // alone; with two pages per sheet the page turns and position 1 falls into the excluded pair
  // instead. Tray 1 excludes neither, as its case with position 3 shows.
  RunRules({
      {"Copies:1", folded, ""},
      {"Copies:1", With(folded, {{265, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(folded, {{265, 11}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(folded, {kManualFeed}), ""},
      {"Copies:1", {{265, 2}}, ""},
      {"Copies:1", With(folded, {{266, 12}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{266, 1}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{266, 23}}), ""},
      {"Copies:1", With(folded, {{320, 11}, {794, 1}, kCollated}), "FOLDINGtoSTAPLE"},
      {"Copies:1", With(folded, {{341, 1}}), "FOLDINGtoPUNCH"},
      {"Copies:1", With(folded, {{404, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{406, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{321, 2}, kLongEdge}), "PAGECOMPOSEtoFOLDING"},
      // Three holes: no corner staple on the punched edge, the edge by the page's turn.
      {"Copies:1", With(threeHoles, {{341, 1}}), "STAPLEto3PUNCH"},
      {"Copies:1", With(threeHoles, {{341, 1}, {1058, 0}}), ""},
      {"Copies:1", With(threeHoles, {{341, 2}, kTwoUp}), "STAPLEto3PUNCH"},
      {"Copies:1", With(threeHoles, {{341, 1}, {320, 8}, {262, 12}, kLand}), "STAPLEto3PUNCH"},
      {"Copies:1", With(threeHoles, {{341, 1}, {320, 8}, {262, 259}, {1058, 1}}), "STAPLEto3PUNCH"},
      // A cover or the insert sheets from Tray3, Tray4 or Tray6 exclude a pair of double staples.
      {"Copies:1", With(kStapled, {{404, 1}, {407, 257}, {320, 3}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 257}, {320, 1}}), ""},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 257}, {320, 1}, kTwoUp}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 1}, {320, 3}}), ""},
      {"Copies:1", With(kStapled, {{405, 1}, {408, 2}, {320, 3}}), "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{406, 1}, {409, 11}, {320, 7}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
  });
}

TEST_F(GrivoltARules, PrintTypesAndDeviceOptions) {
  // The user name that print types 1 and 2 require; cases without it expect the user-name refusal
  // or are refused for another reason first.
  const std::vector<TextItem> named = {{1033, "Sato"}};
  // Print types above 0 need the hard disk, item 771 at 1; a value of 2 there is refused even with
  // print type 0. Type 3 also needs collation, while type 4 passes with the disk alone. Item 271
  // at 1288 needs both 799 at 1 and 803 at 3, so each of them is broken once on its own. An absent
  // name item is refused regardless of the print type, unlike an empty one.
  RunRules({
      {"Copies:1", {{444, 1}}, "FINISHERtoOUTPUTSELECT"},
      {"Copies:1", {{444, 1}, {807, 3}}, ""},
      {"Copies:1", {{444, 2}}, ""},
      {"Copies:2", {{334, 2}, kHardDisk}, "PRINTTYPEtoCOLLATE", named},
      {"Copies:1", {{334, 3}, kHardDisk}, "PRINTTYPEtoPRIVATECOLLATE"},
      {"Copies:1", {{334, 1}, kHardDisk}, "", named},
      {"Copies:1", {{334, 1}, kHardDisk}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 3}, kHardDisk, kCollated}, ""},
      {"Copies:1", {{334, 4}, kHardDisk}, ""},
      {"Copies:1", {{1033, kAbsent}}, "PRINTTYPEtoUSERNAME"},  // whatever the print type
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 0}, {771, 2}}, "HDD"},
      {"Copies:1", {{271, 1288}, {799, 1}, {803, 3}}, ""},
      {"Copies:1", {{271, 1288}, {799, 1}, {803, 2}}, "POLISH"},
      {"Copies:1", {{271, 1288}, {799, 0}, {803, 3}}, "POLISH"},
      {"Copies:1", {{331, 2}}, "OFFSETTRAYtoOFFSETOUT"},
      {"Copies:1", {{331, 2}, {807, 1}}, ""},
      {"Copies:1", {{331, 1}, {770, 1}}, ""},
      {"Copies:1", With(kSaddleBooklet, {{266, 12}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kBooklet, {{266, 12}}), ""},
  });
  // Application value 2 takes no user name.
  qvPAPI_SetApplication(2);
  // The same items were refused above for the missing user name, so passing here comes from the
  // application value alone.
  RunRules({{"Copies:1", {{334, 1}, kHardDisk}, ""}});
  // Put back because the value stays set after the call; tests that run later in this process
  // would otherwise miss the user-name refusals they expect.
  qvPAPI_SetApplication(0);
}

// The cover helper reads each cover and its tray, both, pair by pair, until a pair from the manual feed.
// The paper-type rule reads the paper size and the output size, then the tray and the paper type it names.
TEST_F(GrivoltARules, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  // Each case lists the items, the rule's answer, 1 to accept and 0 to refuse, and the exact order
  // of reads. Items 388 and 4102 both hold a value in every case, yet one of them is read: 4102
  // for tray 1, 388 for tray 4. In the first case 267 stands for the paper size, so type 48 is
  // judged against size 43; in the second the output size 43 decides over paper size 9.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 1}, {4102, 48}, {388, 1}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 43}, {265, 4}, {4102, 48}, {388, 7}}, 1, {8, 262, 265, 388}},
      {{{8, 9}, {262, 264}, {265, 4}, {4102, 0}, {388, 3}}, 0, {8, 262, 265, 388}},
  });
}

TEST_F(GrivoltARules, CoverHelperReadsEachPairWhole) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmGrivolt_a>();
  ASSERT_NE(model, nullptr);
  // The answer is 0 when a cover that is on comes from tray 4, otherwise 1. A cover at 0 still has
  // its tray read, so the first case reads six items. The second finds its cover in the first pair
  // and stops after two, although the next pair would match as well. The third passes over a front
  // cover from tray 1 and ends on item 406 at 2, which counts as on.
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
    int answer;
  } cases[] = {
      {{{404, 0}, {407, 4}, {405, 0}, {408, 4}, {406, 0}, {409, 4}}, {404, 407, 405, 408, 406, 409}, 1},
      {{{404, 1}, {407, 4}, {405, 1}, {408, 4}}, {404, 407}, 0},
      {{{404, 1}, {407, 1}, {405, 0}, {408, 1}, {406, 2}, {409, 4}}, {404, 407, 405, 408, 406, 409}, 0},
  };
  for (const auto& c : cases)
    ExpectCallReads("LO_CSR_COVERBINtoCOVERTYPE",
                    [&](CAttrSet* set) { return model->LO_CSR_COVERBINtoCOVERTYPE(set, nullptr, 0, 0, 0); }, {},
                    {c.items, c.answer, {}, c.reads});
}

// Without a scratch rule the helpers that evaluate rows answer 0, and the others still answer from the set.
TEST_F(GrivoltARules, HelpersWithoutAScratchRule) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmGrivolt_a>();
  ASSERT_NE(model, nullptr);
  // A4 as the output size, portrait, one page per sheet, upper double staples, a front cover from the manual
  // feed.
  CAttrSet set(true);
  // The order in this list carries no meaning. Output size 267 with paper size 9 makes the
  // effective size A4, and 404 at 1 with 407 at 4 gives the cover helper something to find.
  for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{
           {262, 267}, {8, 9}, {7, 1}, {295, 1}, {320, 3}, {404, 1}, {407, 4}, {405, 0}, {406, 0}})
    set.Add(id, std::make_unique<CAttrIntValue>(v));
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 0);
  // The control for the two zeros above: with a rule object the same set gives 35, so the zeros
  // come from the missing rule object and not from the items.
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 35);
  // Here 0 is a real answer, since the front cover comes from the manual feed. The next test
  // passes no rule object either, and with all covers at 0 it gets 1.
  EXPECT_EQ(model->LO_CSR_COVERBINtoCOVERTYPE(&set, nullptr, 0, 0, 0), 0);
  // Starts at a value the helper does not write here, so the 0 checked afterwards shows that the
  // flag was stored.
  int flag = -1;
  EXPECT_EQ(model->LO_CSR_INPUTBINtoSTAPLEPOSITION(&set, nullptr, &flag, 0, 0), 1);
  EXPECT_EQ(flag, 0);
  // A count beyond the twenty user papers writes no further entry.
  int fits[24];
  // The mark 7 shows which entries were left alone. The array has four entries beyond the twenty
  // user papers, so a write past the twentieth would land inside it and be noticed rather than
  // overrun it.
  std::fill(std::begin(fits), std::end(fits), 7);
  EXPECT_EQ(model->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(&set, nullptr, fits, 24, 0), 1);
  for (int k = 20; k < 24; ++k) EXPECT_EQ(fits[k], 7) << k;
}

// Each helper opens its trace scope, and so yields once, also when it is handed no scratch rule.
TEST_F(GrivoltARules, HelpersOpenTheirScopeWithoutAScratchRule) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmGrivolt_a>();
  ASSERT_NE(model, nullptr);
  CAttrSet set(true);
  // All covers are at 0, so the cover helper answers 1 in the table below. Item 1058 is there for
  // the punch code, which reads it as one of its inputs.
  for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{262, 267}, {8, 9}, {1058, 0}, {404, 0}, {405, 0}, {406, 0}})
    set.Add(id, std::make_unique<CAttrIntValue>(v));
  int fits[20] = {};
  // The expected answers differ on purpose: the two codes give 0 for lack of a rule object, while
  // the cover and user-paper helpers work without one and give 1. The staple code also runs with
  // no set at all and must still open its scope before it gives up.
  const struct {
    const char* name;
    std::function<int()> call;
    int answer;
  } cases[] = {
      {"staple code", [&] { return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0); }, 0},
      {"staple code, no set", [&] { return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(nullptr, nullptr, 0, 0, 0); }, 0},
      {"punch code", [&] { return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0); }, 0},
      {"cover type", [&] { return model->LO_CSR_COVERBINtoCOVERTYPE(&set, nullptr, 0, 0, 0); }, 1},
      {"duplex user papers", [&] { return model->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(&set, nullptr, fits, 0, 0); }, 1},
  };
  for (const auto& c : cases) {
    int answer = -1;
    EXPECT_EQ(YieldsOf([&] { answer = c.call(); }), 1u) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
  }
}

using DepthNotingGrivolt = DepthNoting<CQvDdmGrivolt_a>;

// The staple code reads a user paper inside the operation's own scope, after its size rows.
TEST_F(GrivoltARules, StapleCodeReadsTheUserPaperInsideItsScope) {
  DepthNotingGrivolt model(0, "Model", "D", kKindPrinter, 0, 1, 0x02050c0c, 46);
  // User papers have two ranges of codes: 262 to 266 are papers 1 to 5, and 287 to 301 are papers
  // 6 to 20. So 266 gives 5, 287 gives 6 and 301 gives 20. In the first two cases output size 267
  // passes the choice to the paper size; in the last two the output size names the user paper
  // itself and paper size 9 plays no part.
  const struct {
    LONG output, paper;
    int form;
  } cases[] = {{267, 262, 1}, {267, 301, 20}, {287, 9, 6}, {266, 9, 5}};
  for (const auto& c : cases) {
    CAttrSet set(true);
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{262, c.output}, {8, c.paper}})
      set.Add(id, std::make_unique<CAttrIntValue>(v));
    // The model is shared by all cases, so the notes of the previous one have to go before the
    // comparison with a single read.
    model.reads.clear();
    const int depth = TraceDepth();
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0), 3)
        << c.output << " " << c.paper;
    // The note pairs the paper number with the trace depth at the moment of the read. One level
    // more than outside the call means the operation's scope is open and no further one is. The
    // depth check after it shows that the scope was closed again.
    EXPECT_EQ(model.reads, (std::vector<std::pair<int, int>>{{c.form, depth + 1}})) << c.output << " " << c.paper;
    EXPECT_EQ(TraceDepth(), depth);
  }
}

// Every class of the chain reads the user paper of its staple code inside the operation's own scope.
TEST_F(GrivoltARules, StapleCodeOfEveryClassReadsTheUserPaperInsideItsScope) {
  DepthNoting<CQvDdmGrivolt_a> base(0, "Model", "D", kKindPrinter, 0, 1, 0x02050c0c, 46);
  DepthNoting<CQvDdmGrivoltMono_a> mono(0, "Model", "D", kKindPrinter, 0, 1, 0x02051b02, 46);
  DepthNoting<CQvDdmGrivoltPL_a> pl(0, "Model", "D", kKindPrinter, 0, 1, 0x02052f01, 46);
  DepthNoting<CQvDdmGrivoltPL2_a> pl2(0, "Model", "D", kKindPrinter, 0, 1, 0x02060004, 46);
  DepthNoting<CQvDdmGrivoltII> ii(0, "Model", "D", kKindPrinter, 0, 1, 0x02060004, 46);
  // Generic because every model here has a different type. The set selects user paper 1, through
  // output size 267 and paper code 262.
  const auto call = [](auto& model) {
    CAttrSet set(true);
    for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{262, 267}, {8, 262}, {320, 1}, {807, 3}})
      set.Add(id, std::make_unique<CAttrIntValue>(v));
    model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
  const int depth = TraceDepth();
  call(base);
  call(mono);
  call(pl);
  call(pl2);
  call(ii);
  // Pointers avoid copying the notes, and the five vectors can share one table because their
  // element type is the same for every model.
  const std::pair<const char*, const std::vector<std::pair<int, int>>*> reads[] = {
      {"base", &base.reads}, {"mono", &mono.reads}, {"pl", &pl.reads}, {"pl2", &pl2.reads}, {"ii", &ii.reads}};
  for (const auto& [name, got] : reads) {
    // Without this check an empty list would pass the loop below untested. The number of reads is
    // left open; what must hold is that each one asks for paper 1 at the inner depth.
    ASSERT_FALSE(got->empty()) << name;
    for (const auto& [n, at] : *got) {
      EXPECT_EQ(n, 1) << name;
      EXPECT_EQ(at, depth + 1) << name;
    }
  }
  EXPECT_EQ(TraceDepth(), depth);
}

// The staple-code operation of every class of the chain opens its trace scope, and so yields once, also when it
// is handed no rule object or no set; it then answers 0.
TEST_F(GrivoltARules, StapleCodeOfEveryClassOpensItsScopeWithoutARuleObject) {
  // One set serves all the models, as the calls here pass no rule object and are expected to end
  // with 0.
  CAttrSet set(true);
  for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{262, 267}, {8, 9}, {320, 1}, {807, 3}})
    set.Add(id, std::make_unique<CAttrIntValue>(v));
  CQvDdmGrivolt_a base(0, "Model", "D", kKindPrinter, 0, 1, 0x02050c0c, 46);
  CQvDdmGrivoltMono_a mono(0, "Model", "D", kKindPrinter, 0, 1, 0x02051b02, 46);
  CQvDdmGrivoltPL_a pl(0, "Model", "D", kKindPrinter, 0, 1, 0x02052f01, 46);
  CQvDdmGrivoltPL2_a pl2(0, "Model", "D", kKindPrinter, 0, 1, 0x02060004, 46);
  CQvDdmGrivoltII ii(0, "Model", "D", kKindPrinter, 0, 1, 0x02060004, 46);
  CQvDdmYostra yostra(0, "Model", "D", kKindPrinter, 0, 1, 0x02070005, 46);
  const struct {
    const char* name;
    std::function<int(CAttrSet*)> call;
  } cases[] = {
      {"Grivolt_a", [&](CAttrSet* s) { return base.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(s, nullptr, 0, 0, 0); }},
      {"Mono_a", [&](CAttrSet* s) { return mono.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(s, nullptr, 0, 0, 0); }},
      {"PL_a", [&](CAttrSet* s) { return pl.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(s, nullptr, 0, 0, 0); }},
      {"PL2_a", [&](CAttrSet* s) { return pl2.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(s, nullptr, 0, 0, 0); }},
      {"II", [&](CAttrSet* s) { return ii.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(s, nullptr, 0, 0, 0); }},
      {"Yostra", [&](CAttrSet* s) { return yostra.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(s, nullptr, 0, 0, 0); }},
  };
  // Runs each class with the set and then without one. The cast is needed because a braced list of
  // a pointer and a bare nullptr has no common element type to deduce.
  for (const auto& c : cases)
    for (CAttrSet* given : {&set, static_cast<CAttrSet*>(nullptr)}) {
      // Neither 0 nor 1, so a call that did not run cannot pass for one that answered 0.
      int answer = -1;
      EXPECT_EQ(YieldsOf([&] { answer = c.call(given); }), 1u) << c.name << (given ? "" : ", no set");
      EXPECT_EQ(answer, 0) << c.name << (given ? "" : ", no set");
    }
}

// The job-owner rule asks each name before its row.
TEST_F(GrivoltARules, JobOwnerRuleReadsEachNameBeforeItsRow) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  // Looked up by its full name and checked for null, because the helper below takes it by
  // reference.
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  ExpectJobOwnerReads(*rule);
  Close();
}

// The device update: the device rules, then the settings corrected to the options.
TEST_F(GrivoltARules, DeviceOptionUpdate) {
  // A case gives the items before, the answer, the items expected after, the refusing device rule
  // and the text items. The answer is 0 when a device rule refuses. A size that the options rule
  // out falls back to A4 for the paper, 8 to 9, and to the same-as-paper value for the output, 262
  // to 267; the first group case shows both, 258 to 9 and 278 to 267. A missing option is no
  // reason to correct sizes: without item 804, B4 stays. An empty name resets print type 1 to 0,
  // while an absent name item leaves it.
  RunOptionCases({
      {"three-hole unit", {{1058, 1}, {445, 0}}, 1, {{445, 2}}},
      {"two-hole unit", {{1058, 0}, {445, 2}}, 1, {{445, 0}}},
      {"no punch unit", {{1058, kAbsent}, {445, 0}}, 1, {{445, 2}}},
      {"group 1", {{804, 1}, {8, 258}, {262, 278}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 keeps B4", {{804, 2}, {8, 12}}, 1, {{8, 12}}},
      {"group 2 keeps JENVCHOU3", {{804, 2}, {8, 73}}, 1, {{8, 73}}},
      {"group 0 has no B4", {{804, 0}, {8, 12}, {262, 88}}, 1, {{8, 9}, {262, 267}}},
      {"group 4 has no postcards", {{804, 4}, {262, 43}}, 1, {{262, 267}}},
      {"group 5", {{804, 5}, {8, 12}}, 1, {{8, 12}}},
      {"no group", {{804, kAbsent}, {8, 12}}, 1, {{8, 12}}},
      {"narrow 8K/16K only", {{804, 2}, {806, 0}, {8, 282}, {262, 267}, {320, 9}, {437, 1}}, 1,
       {{8, 9}, {437, 0}, {320, 0}}},
      {"narrow 8K/16K, the output size", {{804, 2}, {806, 0}, {262, 283}, {320, 2}}, 1, {{262, 267}, {320, 0}}},
      {"wide 8K/16K", {{804, 2}, {806, 1}, {8, 282}}, 1, {{8, 282}}},
      {"wide 8K/16K has no 8KAI", {{804, 2}, {806, 1}, {8, 257}, {262, 9}, {320, 9}}, 1, {{8, 9}, {320, 9}}},
      {"confidential without a name", {{334, 1}}, 1, {{334, 0}}, "", {{1033, ""}}},
      {"box print without a name", {{334, 3}}, 1, {{334, 3}}, "", {{1033, ""}}},
      {"confidential with a name", {{334, 2}}, 1, {{334, 2}}, "", {{1033, "Sato"}}},
      {"confidential without the name item", {{334, 1}, {1033, kAbsent}}, 1, {{334, 1}}},
      {"polish with both options", {{271, 1288}, {799, 1}, {803, 3}}, 1, {{271, 1288}}},
      {"polish without them", {{271, 1288}, {799, 1}, {803, 1}}, 1, {{271, 264}}},
      {"job owner 6 on this system", {{1031, 6}}, 1},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS",
       {{1051, ""}}},
      {"job-end mail with an address", {{1050, 1}}, 1, {}, "", {{1051, "ops@example.com"}}},
      {"owner by name without one", {{1068, 0}, {1031, 7}}, 0, {}, "JobOwnerName", {{1025, ""}}},
      {"owner by name with the pop-up", {{1068, 1}, {1031, 7}}, 1, {}, "", {{1025, ""}}},
      {"user owner by name without one", {{1069, 0}, {1082, 7}}, 0, {}, "JobOwnerName", {{1054, ""}}},
  });
}

// The 8K/16K correction looks its targets up first, then asks the kind (806) once; each size step writes before
// it tests what follows it, asking the staple item once for "10 or 9". A missing target leaves the kind unasked.
TEST_F(GrivoltARules, EightKSixteenKLooksItsTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  // In look-up order, since the reads are compared as a sequence. In the last case 437 is absent,
  // so the look-up ends after 8 and 262, neither 320 nor 806 is asked, and the sizes stay as they
  // were.
  const std::vector<DWORD> targets = {8, 262, 437, 320};
  // Kind 2 changes nothing: the four look-ups, one read of 806 and the end. With kind 0, paper
  // size 282 becomes 9, and as the output size is 267 the staple position 9 and item 437 are
  // cleared too; the final read of 262 finds nothing to correct. With kind 1, paper size 9 stays,
  // output size 258 becomes 267 and staple position 2 becomes 0, while 437 keeps its 1.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {437, 1}, {320, 9}, {806, 2}}, Then(targets, {806}),
       {{8, 282}, {262, 283}, {437, 1}, {320, 9}}},
      {"DEVAC_8K16K", {{8, 282}, {262, 267}, {437, 1}, {320, 9}, {806, 0}},
       Then(Written(Then(Written(Then(targets, {806, 8}), targets), {262, 320}), targets), {262}),
       {{8, 9}, {262, 267}, {437, 0}, {320, 0}}},
      {"DEVAC_8K16K", {{8, 9}, {262, 258}, {437, 1}, {320, 2}, {806, 1}},
       Written(Then(Written(Then(targets, {806, 8, 262}), targets), {320}), targets),
       {{8, 9}, {262, 267}, {437, 1}, {320, 0}}},
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {437, kAbsent}, {320, 9}, {806, 0}}, {8, 262},
       {{8, 282}, {262, 283}, {320, 9}}},
  });
  Close();
}

// The staple mask of the printed size looks its two size inputs up once: a user paper as the output size reads
// the paper size only at that lookup (no presence check before or after the size rows).
template <class Model>
long PaperSizeReadsOfTheStapleMask(DWORD typeDetail, LONG modelId, unsigned version) {
  Model object(0, "Model", "D", kKindPrinter, typeDetail, modelId, version, 46);
  // Output size 264 is user paper 3, so it settles the size by itself and no size row has a reason
  // to go on to item 8. Whatever count of 8 exceeds one would come from an additional look-up or
  // presence check.
  const std::vector<DWORD> reads = ReadsOf({{262, 264}, {8, 9}, {320, 2}, {807, 3}}, [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  });
  return std::count(reads.begin(), reads.end(), 8);
}
TEST(GrivoltStapleMasks, SizeInputsLookedUpOnce) {
  // The version passed is the catalogue's minimum for each class, so the count is checked at the
  // lowest version that the catalogue gives it.
  EXPECT_EQ(PaperSizeReadsOfTheStapleMask<CQvDdmGrivolt_a>(124, 1066, catalogue::kGrivoltBaseMinVersion), 1);
  EXPECT_EQ(PaperSizeReadsOfTheStapleMask<CQvDdmGrivoltPL_a>(124, 1066, catalogue::kGrivoltPLMinVersion), 1);
  EXPECT_EQ(PaperSizeReadsOfTheStapleMask<CQvDdmGrivoltPL2_a>(124, 1066, catalogue::kGrivoltPL2MinVersion), 1);
  EXPECT_EQ(PaperSizeReadsOfTheStapleMask<CQvDdmGrivoltMono_a>(128, 1080, catalogue::kGrivoltMonoMinVersion), 1);
}

// The staple and punch codes try each size's two rows together, "SameAsPaperSize" with that paper size and
// then that output size, before the next size's.
TEST(GrivoltStapleMasks, EachSizeTriesItsTwoRowsTogether) {
  CQvDdmGrivolt_a object(0, "Model", "D", kKindPrinter, 124, 1066, catalogue::kGrivoltBaseMinVersion, 46);
  int answer = -1;
  // The first two reads are the look-ups of both sizes. The six that follow are three sizes of two
  // rows each: the row for the same-as-paper value stops at 262, because that holds 9 and not 267,
  // and so item 8 is not asked again; the row for the output size then tests 262 once more. A4
  // matches on the sixth. Rows grouped by kind instead of by size would change this count.
  EXPECT_EQ(ReadsOf({{262, 9}, {8, 1}},
                    [&](CAttrSet* set) {
                      return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(object, ""),
                                                                     0, 0, 0);
                    },
                    &answer),
            (std::vector<DWORD>{262, 8, 262, 262, 262, 262, 262, 262}));
  EXPECT_EQ(answer, 35);
  // The punch unit is looked up along with the two sizes and read again at the end, once a size
  // row has matched; rows that fail on the size do not reach it.
  EXPECT_EQ(ReadsOf({{262, 9}, {8, 1}, {1058, 0}},
                    [&](CAttrSet* set) {
                      return object.LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::make_unique<CConstraintRule>(object, ""),
                                                                    0, 0, 0);
                    },
                    &answer),
            (std::vector<DWORD>{262, 8, 1058, 262, 262, 262, 1058}));
  EXPECT_EQ(answer, 3);
}

// The monochrome class's staple and punch masks try each size's two rows in turn as well.
TEST(GrivoltMonoEdgeMasks, EachSizeTriesItsTwoRowsInTurn) {
  CQvDdmGrivoltMono_a object(0, "Model", "D", kKindPrinter, 128, 1080, catalogue::kGrivoltMonoMinVersion, 46);
  // Makes a new rule object for every call, because the operations receive it as a unique_ptr and
  // it is gone afterwards.
  const auto scratch = [&] { return std::make_unique<CConstraintRule>(object, ""); };
  const auto staple = [&](CAttrSet* set) { return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, scratch(), 0, 0, 0); };
  // For the case below, each size has four tries, two rows with two sub-rows. Output A3 is the
  // second size: four reads of 262 fail for the first, two more fail on the same-as-paper row, and
  // the seventh matches. Then 1058, at 0, is read and fits the first sub-row.
  const auto punch = [&](CAttrSet* set) { return object.LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, scratch(), 0, 0, 0); };
  // After the two look-ups, the first size fails on both of its rows, then A3 fails on the
  // same-as-paper row and matches on the output row: four reads of 262.
  ExpectCallReads("staple, output A3", staple, {}, {{{262, 8}, {8, 9}}, 34, {}, {{262, 8, 262, 262, 262, 262}}});
  // With output size 267 the same-as-paper row goes on to item 8. The first size reads 262 and 8,
  // fails on the paper, and fails on 262 in its other row; A3 then reads 262 and 8 and matches, so
  // its second row is not tried.
  ExpectCallReads("staple, A3 as printed", staple, {}, {{{262, 267}, {8, 8}}, 34, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  // Two sub-rows per row, one per punch-hole setting.
  ExpectCallReads("punch, output A3", punch, {},
                  {{{262, 8}, {8, 9}, {1058, 0}}, 2, {}, {{262, 8, 1058, 262, 262, 262, 262, 262, 262, 262, 1058}}});
}

// A model that notes which user papers it is asked for.
template <class Model>
class FormsAsked : public Model {
 public:
  using Model::Model;
  // Notes the number and then hands the call on unchanged, so the operation under test gets the
  // answers of the real model and takes its usual path.
  int GetForm(int n, LONG* longEdge, LONG* shortEdge, char* name, size_t nameSize) override {
    asked.push_back(n);
    return Model::GetForm(n, longEdge, shortEdge, name, nameSize);
  }
  // Holds one entry for each request in the order made, repeats included, so its size also grows
  // if an operation asks for the same paper twice.
  std::vector<int> asked;
};
// The user papers a counted user-paper operation asks for, for each count.
template <class Model, class Operation>
std::vector<size_t> PapersAskedByCount(DWORD typeDetail, LONG modelId, unsigned version, Operation operation) {
  std::vector<size_t> asked;
  // No papers, some, the full twenty, and a count beyond them. The flags array has twenty entries,
  // so with 25 the operation has to hold the count to 20 itself, for its writes as well as its
  // reads.
  for (int count : {0, 3, 20, 25}) {
    // A new model for each count, so that the list of requests starts empty.
    FormsAsked<Model> object(0, "Model", "D", kKindPrinter, typeDetail, modelId, version, 46);
    int flags[20] = {};
    CAttrSet set(true);
    (object.*operation)(&set, std::make_unique<CConstraintRule>(object, ""), flags, count, 0);
    asked.push_back(object.asked.size());
  }
  return asked;
}
// The operations handed a count read the user papers 1 to that count (held to 20), no more.
TEST(GrivoltUserPaperOperations, ReadThePapersUpToTheirCount) {
  // One entry for each count tried: 0 asks for none, 3 for three, 20 for twenty, and 25 for twenty
  // as well.
  const std::vector<size_t> upToCount = {0, 3, 20, 20};
  EXPECT_EQ(PapersAskedByCount<CQvDdmGrivolt_a>(124, 1066, catalogue::kGrivoltBaseMinVersion,
                                                &CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
            upToCount);
  // The pointer is taken from CQvDdmGrivolt_a and applied to the derived model, which is why the
  // operation's type is a template parameter of its own instead of being tied to Model. The
  // monochrome class is called through pointers to its own members.
  EXPECT_EQ(PapersAskedByCount<CQvDdmGrivoltPL2_a>(124, 1066, catalogue::kGrivoltPL2MinVersion,
                                                   &CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
            upToCount);
  EXPECT_EQ(PapersAskedByCount<CQvDdmGrivoltII>(145, 1147, catalogue::kGrivoltIIMinVersion,
                                                &CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
            upToCount);
  EXPECT_EQ(PapersAskedByCount<CQvDdmGrivoltMono_a>(128, 1080, catalogue::kGrivoltMonoMinVersion,
                                                    &CQvDdmGrivoltMono_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION),
            upToCount);
  EXPECT_EQ(PapersAskedByCount<CQvDdmGrivoltMono_a>(128, 1080, catalogue::kGrivoltMonoMinVersion,
                                                    &CQvDdmGrivoltMono_a::LO_CSR_OUTPAPERtoSADDLESTICH),
            upToCount);
}

// The user-name correction asks the print type once for "1 or 2": the type is its target, so its look-up and its
// write read it as well.
TEST_F(GrivoltARules, UserNameCorrectionAsksThePrintTypeOnce) {
  // The expected counts follow from the steps: with print type 3 or 0, one read for the look-up
  // and one for the question give 2. With type 1 or 2 and an empty name the type is written back
  // as 0, and that write adds two reads, which gives 4. Asking about 1 and 2 separately would
  // raise the count for the types that do not match the first.
  ASSERT_NE(Open(), nullptr);
  // Print type, its reads, and what it holds after.
  RunConverterCallReads(*h->object, {{"print type", {334}}},
                        {
                            {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
                             {.items = {{334, 1}}, .answer = 1, .counts = {4}, .after = {{334, 0}}, .texts = {{1033, ""}}}},
                            {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
                             {.items = {{334, 2}}, .answer = 1, .counts = {4}, .after = {{334, 0}}, .texts = {{1033, ""}}}},
                            {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
                             {.items = {{334, 3}}, .answer = 1, .counts = {2}, .after = {{334, 3}}, .texts = {{1033, ""}}}},
                            {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
                             {.items = {{334, 0}}, .answer = 1, .counts = {2}, .after = {{334, 0}}, .texts = {{1033, ""}}}},
                        });
  Close();
}

}  // namespace
