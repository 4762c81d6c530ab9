// The constraint rules of CQvDdmGrivoltMono_a, seen through their refusals in the trace.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/tests/grivolt_mono_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Item 265 is the tray. Many rows add this one because it takes what other trays refuse: size 43
// passes from tray 4 and is refused from tray 2. Without it a tray refusal would hide the rule the
// row is after.
constexpr Item kManualFeed{265, 4};
// Item 16 is duplex. Its other two-sided value, 3, is not interchangeable with this one: a booklet
// passes with 2 and is refused with 3.
constexpr Item kLongEdge{16, 2};
// Item 7 is the orientation. It works together with the page count in 295, so a row's expected
// answer depends on both.
constexpr Item kLand{7, 2};
// Two pages per sheet turn the page just as landscape does, so the two together cancel out. Staple
// position 1 on A3 passes with kLand or with kTwoUp, but is refused with neither and with both.
constexpr Item kTwoUp{295, 2};
// Item 262 is the output size and item 8 the paper size. An explicit size here decides over item
// 8; with 267 in it, item 8 decides instead.
constexpr Item kOutA3{262, 8};
constexpr Item kOutA4{262, 9};
// What stapling needs besides the size: collation and the finisher bin.
constexpr Item kCollated{18, 1};
// Item 266 is the output bin. Rows that staple at the edge or corner and should pass need this
// bin, while those that saddle stitch or fold need kBookletBin. A row that expects a size refusal
// can leave the bin out.
constexpr Item kFinisherBin{266, 12};
constexpr Item kBookletBin{266, 21};

// Installs the model but does not open it. Tests that go through RunRules leave opening to it,
// while those that use h or call a rule themselves must call Open() first. The tests that count
// tray-flag calls install their own model class on top of this one.
class GrivoltMonoRules : public ModelTest {
 protected:
  // GrivoltMonoItems is handed over as a function, not called here. Some tests also call it
  // themselves before Open().
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(3), "2.5.27.2", GrivoltMonoItems); }
};

// Order matters as well as content, because a row in the tables below names a single refusing rule
// even where its items would also break a later one. Moving a rule in the list can therefore
// change the expected names in the other tests.
TEST_F(GrivoltMonoRules, RuleListInOrder) {
  GrivoltMonoItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // This has to be an ASSERT: a shorter list must end the test here, before rules[26] and
  // rules.begin() + 27 reach past its end. The 98 are the 27 leading rules plus the 71 names
  // compared in full below.
  ASSERT_EQ(rules.size(), 98u);
  // The first 27 rules are checked by name at chosen positions, the rest as one run. A rule added
  // near the front shifts the indexes here, the offset 27 and the total together.
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[2], "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(rules[5], "CSR_DUPLEXtoOUTPAPER");
  EXPECT_EQ(rules[6], "CSR_PAPERSIZEtoSTAPLEPOSITION");
  EXPECT_EQ(rules[10], "CSR_OUTPAPERtoFOLDING");
  EXPECT_EQ(rules[11], "CSR_8K16K_PAPERSIZE");
  EXPECT_EQ(rules[13], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[21], "CSR_DUPLEXtoPAPERTYPE");
  EXPECT_EQ(rules[23], "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING");
  EXPECT_EQ(rules[26], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
  // Compares from index 27 to the end in one go, so a missing, extra or swapped rule in this
  // stretch fails with both lists printed.
  EXPECT_EQ(std::vector<std::string>(rules.begin() + 27, rules.end()),
            (std::vector<std::string>{
                "CSR_PAGECOMPOSETYPEtoMARGINSIDE",
                "CSR_DUPLEXtoSTAPLEPOSITION",
                "CSR_MARGINSIDEtoSTAPLEPOSITION",
                "CSR_MARGINSIDEtoNUP_ORIENTATION",
                "CSR_MARGINSIDEtoMIXSIZEPRINT",
                "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION",
                "CSR_MARGINSIDEtoPUNCHPOSITION",
                "CSR_MARGINSIDEtoPRINTPOSITION",
                "CSR_MARGINSIDEtoPAGECOMPOSETYPE",
                "CSR_OUTBINtoPAPERTYPE",
                "CSR_OUTBINtoPAPERTYPEAPS",
                "CSR_STAPLEPOSITIONtoCOLLATE",
                "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                "CSR_STAPLEPOSITIONtoDMPAPER_NONE",
                "CSR_COVERBINtoPAPERTYPE",
                "CSR_COVERBINtoUSE_SADDLESTAPLER",
                "CSR_COVERBINtoPUNCHPOSITION",
                "CSR_STAPLEPOSITIONtoPAPERTYPE",
                "CSR_PUNCHPOSITIONtoPAPERTYPE",
                "CSR_STAPLEPOSITIONtoPAPERTYPEAPS",
                "CSR_PUNCHPOSITIONtoPAPERTYPEAPS",
                "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                "CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN",
                "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY",
                "CSR_OUTBINtoUSE_SADDLESTAPLER",
                "CSR_OUTBINSELECTIONtoSTAPLEPOSITION",
                "CSR_OUTBINtoSTAPLEPOSITION",
                "CSR_STAPLE_MIXSIZEtoPAPERSIZE",
                "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                "CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER",
                "CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX",
                "CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN",
                "CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                "CSR_PUNCHPOSITIONtoOUTPAPER",
                "CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER",
                "CSR_STAPLEPOSITIONtoPUNCHPOSITION",
                "CSR_FOLDINGtoINPUTBIN",
                "CSR_FOLDINGtoOUTBINSELECTION",
                "CSR_FOLDINGtoOUTBIN",
                "CSR_FOLDINGtoSTAPLE",
                "CSR_FOLDINGtoPUNCH",
                "CSR_FOLDINGtoCOVER",
                "CSR_INPUTBINtoFOLDING",
                "CSR_PAGECOMPOSEtoFOLDING",
                "CSR_STAPLEto3PUNCH",
                "CSR_INPUTBINtoSTAPLEPOSITION",
                "CSR_FRONTCOVERTRAYtoSTAPLEPOSITION",
                "CSR_BACKCOVERTRAYtoSTAPLEPOSITION",
                "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION",
                "CSR_INPUTBINtoPUNCHPOSITION",
                "CSR_FINISHERtoOUTPUTSELECT",
                "CSR_PRINTTYPEtoCOLLATE",
                "CSR_PRINTTYPEtoPRIVATECOLLATE",
                "CSR_PRINTTYPEtoUSERNAME",
                "CSR_HDD",
                "CSR_OFFSETTRAYtoOFFSETOUT",
                "CSR_INPUTBINtoOHPINSERTSHEET",
                "CSR_PAPERTYPEtoOHPINSERTSHEET",
                "CSR_OHPINSERTSHEETBINtoPAPERTYPE",
                "CSR_DUPLEXtoOHPINSERTSHEET",
                "CSR_INPUTBINtoOHPINSERTSHEETBIN",
                "CSR_STAPLEPOSITIONtoOHPINSERTSHEET",
                "CSR_PUNCHPOSITIONtoOHPINSERTSHEET",
                "CSR_FOLDINGtoOHPINSERTSHEET",
                "CSR_OUTPUTSELECTIONtoOHPINSERTSHEET",
                "CSR_COVERTYPEtoBOOKLETPARTITION",
                "CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN",
                "CSR_BACKCOVERBINtoOHPINSERTSHEETBIN",
                "CSR_INSERTSHEETtoOHPINSERTSHEETBIN",
            }));
  // The device converters and device rules are kept in lists of their own and do not count toward
  // the 98 above.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_Finisher", "DEVAC_BookletTray", "DEVAC_LargeTray",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  // These carry the prefix DEVCSR_ instead of CSR_. RuleNamed finds them by that full name, as the
  // job-owner test does.
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY"}));
}

// A row holds the job's settings, the items laid over the model's usual ones, and the rule
// expected to refuse, written without its CSR_ prefix; an empty name means that nothing refuses.
// Text items and stored user papers may follow. An item given as kAbsent is missing from the set,
// and a rule that needs it refuses.
TEST_F(GrivoltMonoRules, CopiesAndPaperTypes) {
  // The type that counts depends on the tray. With long-edge duplex, type 3 in item 388 is refused
  // from tray 4, which uses 388, but passes from tray 1. Likewise 22 in item 4102 is refused with
  // the usual tray and passes from tray 1. Item 806 selects which 8K and 16K sizes are valid: 282
  // needs it at 1, while 257 is refused at 1.
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", {{334, 2}}, "PRINTTYPEtoCOPIES"},
      {"Copies:2", {{334, 2}, {18, 1}, {771, 1}}, "", {{1033, "Owner"}}},  // collated, named, on the hard disk
      {"Copies:1", {{334, kAbsent}}, "PRINTTYPEtoCOPIES"},  // a missing input
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},  // OHP film for automatic selection
      {"Copies:2", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      // The 8K and 16K sizes by the device's setting, as paper or output size.
      {"Copies:1", {{8, 282}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{8, 282}, {806, 1}}, ""},
      {"Copies:1", {{8, 257}, {806, 1}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{262, 258}, {806, 1}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{262, 283}}, "8K16K_PAPERSIZE"},
      // Paper type by size: the manual feed's own type, else the one for automatic selection.
      {"Copies:1", {{8, 43}, kManualFeed, {388, 1}}, ""},
      {"Copies:1", {{8, 43}, kManualFeed, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, {388, 1}, {265, 4}, {4102, 1}}, ""},
      {"Copies:1", {{262, 43}, {388, 1}, {265, 7}, {4102, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {4102, 2}}, "PAPERSOURCEtoPAPERSIZE"},  // Hagaki only from Tray5
      {"Copies:1", {{8, 13}, kManualFeed, {388, 54}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {kManualFeed, {388, 54}}, ""},
      {"Copies:1", {{262, 1}, {4102, 55}}, ""},
      {"Copies:1", {{8, kAbsent}, {262, 9}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      // Paper types that cannot be printed on both sides.
      {"Copies:1", {kManualFeed, {388, 3}, kLongEdge}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {kManualFeed, {388, 3}}, ""},
      {"Copies:1", {{265, 1}, {388, 3}, kLongEdge}, ""},
      {"Copies:1", {kManualFeed, {388, 58}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {kManualFeed, {388, 56}, kLongEdge}, ""},
      {"Copies:1", {{4102, 22}, kLongEdge}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 1}, kLongEdge}, ""},
      {"Copies:1", {{265, 1}, {4102, 22}, kLongEdge}, ""},
  });
}

// Trays and duplex by the effective output size: the output size, or the paper size for "SameAsPaperSize".
TEST_F(GrivoltMonoRules, TraysAndDuplexBySize) {
  // Values outside the tables refuse instead of passing: size 45 fails even from tray 4, and so do
  // tray 5 and duplex value 4. The insert-sheet tray in item 389 is different, since it matters
  // only while item 481 is on: tray 1 with size 43 passes when 481 is left alone and is refused
  // when it is 1. A missing 389 refuses even with 481 left alone.
  RunRules({
      {"Copies:1", {{262, 9}, {8, 270}}, ""},  // the output size decides
      {"Copies:1", {{8, 270}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 45}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},  // a size no row lists
      {"Copies:1", {{8, 43}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 1}, {265, 2}}, ""},
      {"Copies:1", {{8, 8}, {265, 257}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 3}}, ""},
      {"Copies:1", {{8, 7}, {265, 11}}, ""},
      {"Copies:1", {{8, 286}, {265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, "PAPERSOURCEtoPAPERSIZE"},  // a tray no column names
      // The OHP insert-sheet tray only while OHP insert sheets are on.
      {"Copies:1", {{8, 43}, {389, 1}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 43}, {389, 1}, {265, 4}, {388, 1}, {481, 1}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {389, 4}, {265, 4}, {481, 1}, {388, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},  // past the tray
      {"Copies:1", {{389, kAbsent}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      // Duplex.
      {"Copies:1", {{8, 45}, {16, 1}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 88}, kManualFeed, {388, 0}, kLongEdge}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{262, 88}, kManualFeed, {388, 0}}, ""},
      {"Copies:1", {{262, 274}, kLongEdge}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 8}, kLongEdge}, ""},
      {"Copies:1", {{262, 66}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},  // a duplex value no column names
  });
}

// User papers by the windows of the three helpers: stored inside, outside, and not stored.
TEST_F(GrivoltMonoRules, UserPapersByWindow) {
  // The last field stores a user paper as number, width and length in tenths of a millimetre, so
  // 2100 by 2970 is A4. Paper 3 is chosen by size 264, paper 4 by 265 and paper 5 by 266. Several
  // rows sit one step either side of a limit: length 4880 passes and 4881 does not; width 1397
  // passes from the usual tray and 1396 does not; width 2972 passes from tray 1 and 2973 does not.
  // Width 1396 passes from tray 4 until duplex is added.
  RunRules({
      {"Copies:1", {{8, 264}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{3, 900, 2970}}},
      {"Copies:1", {{262, 264}, kManualFeed}, "", {}, {{3, 1000, 4880}}},
      {"Copies:1", {{262, 264}, kManualFeed}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{3, 3300, 4881}}},
      {"Copies:1", {{8, 264}}, "", {}, {{3, 1397, 1820}}},
      {"Copies:1", {{8, 264}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1396, 1820}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "", {}, {{3, 2972, 4320}}},
      {"Copies:1", {{8, 264}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2973, 4320}}},
      {"Copies:1", {{8, 264}, kManualFeed}, "", {}, {{3, 2973, 4320}}},  // Tray5 takes every user paper
      {"Copies:1", {{8, 264}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{8, 264}, kManualFeed, kLongEdge}, "", {}, {{3, 3300, 4880}}},
      {"Copies:1", {{8, 264}, kManualFeed, kLongEdge}, "DUPLEXtoOUTPAPER", {}, {{3, 1396, 1820}}},
      {"Copies:1", {{8, 264}, kManualFeed}, "", {}, {{3, 1396, 1820}}},
      // OHP film on a stored user paper.
      {"Copies:1", {{8, 264}, kManualFeed, {388, 3}}, "PAPERSIZEtoPAPETYPE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}, {4102, 3}}, "PAPERSIZEtoPAPETYPE", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}, {4102, 3}, kManualFeed, {388, 0}}, "", {}, {{3, 2100, 2970}}},
  });
  // User paper 5 is not stored.
  RunRules({{"Copies:1", {{8, 266}, kManualFeed}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
            {"Copies:1", {{262, 266}, kManualFeed}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"}});
}

// Staple and punch positions by the masks of the effective output size, turned with the page.
TEST_F(GrivoltMonoRules, StapleAndPunchPositions) {
  // A position must be allowed for the size in the direction the page ends up. On A3, staple
  // position 3 passes unturned and fails with kLand, the reverse of position 1. Eight pages per
  // sheet turn the page too: punch position 1 with item 1058 at 1 is refused on kLand and passes
  // once 295 is 8. Item 1058 also picks the punch mask: position 2 on size 14 passes at 0 and is
  // refused at 1. Passing staple rows carry collation and a bin, because later rules ask for them.
  RunRules({
      {"Copies:1", {{320, 1}, kOutA4, kCollated, kFinisherBin}, ""},  // A4: both orientations
      {"Copies:1", {{320, 1}, kLand, kOutA4, kCollated, kFinisherBin}, ""},
      {"Copies:1", {{320, 1}, kOutA3}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 1}, kOutA3, kLand, kCollated, kFinisherBin}, ""},
      {"Copies:1", {{320, 1}, kOutA3, kTwoUp, kCollated, kFinisherBin}, ""},
      {"Copies:1", {{320, 1}, kOutA3, kTwoUp, kLand}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 3}, kOutA3, kCollated, kFinisherBin}, ""},
      {"Copies:1", {{320, 3}, kOutA3, kLand}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 1}, {295, 3}}, "PAPERSIZEtoSTAPLEPOSITION"},  // a page count no row lists
      {"Copies:1", {{320, 2}, {262, 13}, kLand, kCollated, kFinisherBin}, ""},
      {"Copies:1", {{320, 2}, {262, 260}, kManualFeed}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 11}, {794, 1}, kOutA4, kCollated, kBookletBin}, ""},
      {"Copies:1", {{320, 11}, {262, 13}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 9}, {262, 11}, kCollated}, "STAPLEPOSITIONtoDMPAPER_NONE"},  // past the mask
      {"Copies:1", {{320, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 45}}, "PAPERSOURCEtoPAPERSIZE"},
      // Punch masks by the punch-hole setting.
      {"Copies:1", {{341, 1}, kLand, kOutA4}, ""},
      {"Copies:1", {{341, 1}, {1058, 1}, kOutA4}, ""},
      {"Copies:1", {{341, 1}, {1058, 1}, kLand}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {1058, 1}, kLand, {295, 8}, kOutA4}, ""},
      {"Copies:1", {{341, 2}, {262, 14}, {1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 2}, {262, 14}, {1058, 0}}, ""},
      {"Copies:1", {{341, 2}, {262, 14}, {1058, 0}, kLand}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 5}, {262, 14}, {1058, 1}}, "STAPLE_MIXSIZEtoPAPERSIZE"},  // past the mask
      {"Copies:1", {{341, 2}, {1058, kAbsent}}, "PAPERSIZEtoPUNCHPOSITION"},
      // The booklet tray for saddle stitching on the saddle stapler.
      {"Copies:1", {{320, 11}, {496, 1}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {{320, 11}, {496, 1}, {794, 1}, kOutA4, kCollated, kBookletBin}, ""},
  });
}

// The saddle-stitch size rule needs both a booklet (321 at 2) and the saddle stapler (496 at 1):
// size 13 is refused with both and passes when either is missing. Folding value 4 passes with
// output size 9 but not 13. Folding value 2 gets past the size rule and is stopped by the later
// tray rule, unlike an unlisted duplex value, which its own size rule refuses.
TEST_F(GrivoltMonoRules, StackerSaddleStitchAndFolding) {
  RunRules({
      {"Copies:1", {{444, 1}, {262, 11}}, "OUTPAPERtoOUTPUTSELECT"},
      {"Copies:1", {{444, 1}, {8, 11}, {807, 3}}, ""},  // only the output size counts
      {"Copies:1", {{444, 1}, {262, 8}, {807, 3}}, ""},
      {"Copies:1", {{444, 1}, {262, 264}, kManualFeed}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{321, 2}, {496, 1}, {262, 13}, kLongEdge}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{321, 2}, {262, 13}, kLongEdge}, ""},
      {"Copies:1", {{321, 2}, {496, 1}, {262, 9}, kLongEdge, kBookletBin}, ""},
      {"Copies:1", {{321, 1}, {496, 1}, {262, 13}}, ""},
      {"Copies:1", {{4097, 4}, {262, 9}, kBookletBin}, ""},
      {"Copies:1", {{4097, 4}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 4}, {262, 13}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 2}, {262, 13}}, "FOLDINGtoINPUTBIN"},  // a folding value no column names
  });
}

// User papers for stapling and saddle stitching by their stored edges.
TEST_F(GrivoltMonoRules, UserPapersForFinishing) {
  // Saddle stitching (320 at 11) and position 2 accept different papers. At 2970 by 4200 the first
  // passes and the second is refused; at 1900 by 2500 it is the other way round. Position 2 is
  // also refused at 1900 by 3000, so the length counts as well as the width. For a booklet on the
  // saddle stapler, width 2100 passes and 2099 does not.
  RunRules({
      {"Copies:1", {{8, 265}, {262, 265}, {320, 11}, {794, 1}, kCollated, kBookletBin}, "", {}, {{4, 2970, 4200}}},
      {"Copies:1", {{8, 265}, {320, 2}}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{4, 2970, 4200}}},  // saddle stitching only
      {"Copies:1", {{8, 265}, {262, 265}, {320, 2}, kCollated, kFinisherBin}, "", {}, {{4, 1900, 2500}}},
      {"Copies:1", {{8, 265}, {320, 11}, {794, 1}}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{4, 1900, 2500}}},
      {"Copies:1", {{8, 265}, {320, 2}}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{4, 1900, 3000}}},
      {"Copies:1", {{262, 265}, {321, 2}, {496, 1}, kManualFeed, kLongEdge, kBookletBin}, "", {}, {{4, 2100, 2794}}},
      {"Copies:1", {{262, 265}, {321, 2}, {496, 1}, kManualFeed, kLongEdge}, "OUTPAPERtoSADDLESTICH", {},
       {{4, 2099, 2794}}},
  });
}

// A booklet: one page per sheet, long-edge duplex, an explicit output size, no back cover.
TEST_F(GrivoltMonoRules, PageLayout) {
  // This list passes as it stands, which the first row below confirms. A row that adds one setting
  // to it and is refused therefore owes the refusal to that setting.
  const std::vector<Item> booklet = {{321, 2}, kLongEdge, {262, 9}};
  // The other page composition, used to show which rules single it out: item 382 at 4 is refused
  // here but passes on a booklet.
  const std::vector<Item> poster = {{321, 1}};
  // Takes a by value, so the shared lists stay unchanged from row to row. It only appends and does
  // not replace an item with the same id; the rows below add ids that the base list does not have.
  auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The sheet limit is inclusive and applies only on the saddle stapler: with 1062 at 20, 20
  // sheets pass and 21 are refused, yet 21 pass when 496 is not set. Margin side 3 with long-edge
  // duplex shows the turning rule again: it is refused upright, passes with kLand or with eight
  // pages per sheet, and is refused with both because the two turns cancel out.
  RunRules({
      {"Copies:1", booklet, ""},
      {"Copies:1", with(booklet, {kTwoUp}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 3}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, kLongEdge}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", with(poster, {{382, 4}}), "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", with(booklet, {{382, 4}}), ""},
      {"Copies:1", {{321, 2}, kLongEdge}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", with(booklet, {{405, 1}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", with(booklet, {{406, 1}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", poster, "", {{297, ""}}},
      {"Copies:1", poster, "PAGECOMPOSETYPEtoSTAMP", {{297, "Stamp"}}},
      {"Copies:1", {{295, 4}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{336, 1}}, ""},
      {"Copies:1", with(poster, {{339, 1}}), "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", with(poster, {{320, 2}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", with(booklet, {{341, 1}}), "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      // Booklet sheets on the saddle stapler within the device's number.
      {"Copies:1", with(booklet, {{496, 1}, {323, 20}, {1062, 20}, kBookletBin}), ""},
      {"Copies:1", with(booklet, {{496, 1}, {323, 21}, {1062, 20}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", with(booklet, {{323, 21}, {1062, 20}}), ""},
      {"Copies:1", with(booklet, {{496, 1}, {1062, kAbsent}}), "BOOKLETNUMtoMAXBOKLET"},
      // Binding-margin sides by duplex and orientation, exchanged on a turned page.
      {"Copies:1", {{267, 3}, kLongEdge}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 3}, kLongEdge, kLand}, ""},
      {"Copies:1", {{267, 3}, kLongEdge, {295, 8}}, ""},
      {"Copies:1", {{267, 3}, kLongEdge, {295, 8}, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, kLongEdge, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {295, 2}, kLand}, ""},
      {"Copies:1", {{267, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
  });
}

// What the rules and sheet helpers read, in order: the inputs' types, then the values they decide by, each
// read once whatever it holds.
// The job-owner rule asks each name before its row.
TEST_F(GrivoltMonoRules, JobOwnerRuleReadsEachNameBeforeItsRow) {
  GrivoltMonoItems();
  ASSERT_NE(Open(), nullptr);
  // The lookup covers the device rules as well as the main list, so the full name with its DEVCSR_
  // prefix is needed.
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  ExpectJobOwnerReads(*rule);
  Close();
}

// The order is held even where an early value could settle the answer. With 496 at 0 the booklet
// sheet limit does not apply, yet 1062 and 323 must still be read before it, exactly as with 496
// at 1. A shortcut that skips a read would keep the answers and fail here.
TEST_F(GrivoltMonoRules, ReadOrders) {
  ASSERT_NE(Open(), nullptr);
  // The two LO_ helpers below are called directly on the concrete class, so the object is fetched
  // under that type.
  auto* object = ObjectAs<CQvDdmGrivoltMono_a>();
  ASSERT_NE(object, nullptr);
  // Wraps a named rule as a callable, so that rules and helpers fit the same table. The inner
  // lambda copies the pointer and stays valid after this one returns. A name that is not found is
  // reported once here, and the call then gives -1 instead of going through a null pointer.
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*object, name);
    EXPECT_NE(r, nullptr) << name;
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  // A place for the helpers to write their result. Both lambdas refer to it, so it must live as
  // long as the table; its value is not checked, since this test is about reads.
  int fits = 0;
  const auto staple = [&](CAttrSet* set) { return object->LO_CSR_INPUTBINtoSTAPLEPOSITION(set, nullptr, &fits, 0, 0); };
  const auto punch = [&](CAttrSet* set) { return object->LO_CSR_INPUTBINtoPUNCHPOSITION(set, nullptr, &fits, 0, 0); };
  // Where an id appears twice in a list, the first read is for the input's type and the second for
  // its value. For the paper-type rule, 265, 388, 4102 and 481 are the type reads, and the second
  // 388 and 4102 are the values it decides by. Both types are read whichever tray is set, 7 or 4.
  const struct {
    // The lambdas have different types, so std::function is what lets them share one array.
    std::function<int(CAttrSet*)> call;
    std::vector<Item> items;
    std::vector<DWORD> reads;  // the first reads, as many as listed
  } cases[] = {
      {rule("CSR_BOOKLETNUMtoMAXBOKLET"), {{496, 1}, {323, 21}, {1062, 20}}, {1062, 323, 496}},
      {rule("CSR_BOOKLETNUMtoMAXBOKLET"), {{496, 0}, {323, 21}, {1062, 20}}, {1062, 323, 496}},
      {staple, {{7, 1}, {295, 1}, {320, 3}}, {295, 320, 7}},
      {punch, {{7, 1}, {295, 1}, {341, 2}}, {295, 341, 7}},
      {rule("CSR_PAPERTYPEtoOHPINSERTSHEET"), {{265, 7}, {388, 0}, {4102, 3}, {481, 1}},
       {265, 388, 4102, 481, 388, 4102}},
      {rule("CSR_PAPERTYPEtoOHPINSERTSHEET"), {{265, 4}, {388, 3}, {4102, 0}, {481, 1}},
       {265, 388, 4102, 481, 388, 4102}},
      {rule("CSR_INPUTBINtoOHPINSERTSHEETBIN"), {{265, 7}, {389, 7}, {481, 1}}, {265, 389, 481, 265, 389}},
  };
  for (const auto& c : cases) ExpectCallReads("", c.call, {}, {c.items, std::nullopt, {}, std::nullopt, c.reads});
  Close();
}

// The monochrome class with its tray user-paper flags counted.
class CTrayFlagsCounted : public CQvDdmGrivoltMono_a {
 public:
  using CQvDdmGrivoltMono_a::CQvDdmGrivoltMono_a;
  // Overriding this helper shows when a rule reaches it, without changing the answer: the call is
  // noted and then passed on with the same arguments.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flags, int count, int reserved) override {
    ++calls;
    // Noted before the base version runs, so the mark stands ahead of anything that version reads.
    // 0 can serve as the mark because none of the items put in the noted set has that id.
    if (log) log->push_back(0);
    // The class name in front keeps this from calling itself again. The scratch rule is a
    // unique_ptr and must be moved on, so it cannot be used here afterwards.
    return CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, count,
                                                                             reserved);
  }
  // Static, because the tests reach the object through h and have no pointer of this class. The
  // count therefore carries over between checks and tests, and whoever uses it must set it to zero
  // first.
  static inline int calls = 0;
  // Notes each call as a 0 among the noted reads.
  static inline std::vector<DWORD>* log = nullptr;
};

// The OHP insert-sheet tray rule asks for the tray flags before it reads the OHP insert-sheet switch.
TEST_F(GrivoltMonoRules, OhpSheetTrayAsksTheTrayFlagsBeforeTheSwitch) {
  // The variable needs its name: it holds the installed model until the end of the test, whereas
  // an unnamed temporary would be gone before Open().
  InstallUnregistered<CTrayFlagsCounted> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.27.2",
                                               kKindPrinter, 128, 1080);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OHPINSERTSHEETBINtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  // Runs with the switch off and on, since the order must not depend on what the switch holds.
  for (const LONG ohp : {0, 1}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    // Output size 267 hands the decision to paper size 9, which tray 4 accepts, so the rule passes
    // at both switch settings. The set notes each id it is asked for in reads.
    AddNotedInts(set, {{262, 267}, {8, 9}, {389, 4}, {481, ohp}}, reads);
    // The class and the set now write to the same vector, which puts the helper call and the item
    // reads in one sequence.
    CTrayFlagsCounted::log = &reads;
    EXPECT_EQ(rule->Check(&set), 1) << ohp;
    // Must be cleared before this round ends: reads is destroyed with the loop body, and a later
    // call would otherwise write through a dangling pointer.
    CTrayFlagsCounted::log = nullptr;
    const auto call = std::find(reads.begin(), reads.end(), 0u);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0u), 1) << ohp;
    // Both positions are iterators into the same vector, so the smaller one came first. A helper
    // that was never called would be found at end() and fail this check.
    EXPECT_LT(call, std::find(reads.begin(), reads.end(), 481u)) << ohp << " " << ::testing::PrintToString(reads);
  }
  Close();
}

// The OHP insert-sheet tray rule asks for the tray flags once on every check whose inputs are there, OHP
// insert sheets on or off.
TEST_F(GrivoltMonoRules, OhpSheetTrayAsksTheTrayFlagsEveryTime) {
  InstallUnregistered<CTrayFlagsCounted> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.27.2",
                                               kKindPrinter, 128, 1080);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OHPINSERTSHEETBINtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  // An answer of 1 passes and 0 refuses. With the switch off, size 270 passes, but the flags are
  // still asked for once; with it on, the same size is refused. In the last row the tray is
  // missing, so the rule refuses before it gets to the flags, and the count stays 0.
  const struct {
    std::vector<Item> items;
    int answer, calls;
  } cases[] = {
      {{{481, 0}, {8, 270}}, 1, 1},
      {{{481, 1}, {8, 270}}, 0, 1},
      {{{481, 1}, {8, 9}}, 1, 1},
      {{{481, 0}, {8, 9}, {389, kAbsent}}, 0, 0},
  };
  for (const auto& c : cases) {
    CAttrSet set(true);
    // The case's own items are added after these, so they can override them.
    std::vector<Item> items = {{262, 267}, {389, 4}};
    items.insert(items.end(), c.items.begin(), c.items.end());
    std::vector<Item> kept;
    // Keeps the last item given for each id. In the last case {389, 4} is followed by {389,
    // kAbsent}; the first is erased and only the absent one goes into the set, so the tray really
    // is missing.
    for (const Item& i : items) {
      std::erase_if(kept, [&](const Item& k) { return k.id == i.id; });
      kept.push_back(i);
    }
    // The returned text describes the items and labels a failure below, since the loop gives no
    // other sign of which case it is on.
    const std::string described = FillRuleSet(set, kept);
    // Reset right before the check, so that calls made by earlier cases, by other tests or while
    // the set was filled are not counted.
    CTrayFlagsCounted::calls = 0;
    EXPECT_EQ(rule->Check(&set), c.answer) << described;
    EXPECT_EQ(CTrayFlagsCounted::calls, c.calls) << described;
  }
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(GrivoltMonoRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  // The expected reads live in a shared helper, which needs nothing beyond the opened object.
  RunSheetTrayRuleReads(*h->object);
  Close();
}

}  // namespace
