// The constraint rules of CQvDdmQuorvel, by group.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/tests/quorvel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

// Checks the constraint rules of CQvDdmQuorvel: which settings may stand together, which rule
// refuses a bad set, and which items a rule reads on its way to the answer. The earlier tests give
// RunRules() small changes to the start items and the name of the refusing rule, empty if none
// refuses. The later ones open the model, fetch rules by name and compare their reads in order or
// by count. Two more things decide an answer: the application value, which the fixture sets to 0
// around each test, and whether an item is absent, which can differ from its being 0.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

// UserNameUnderApplicationTwo sets the application value to 2, under which the cases that expect
// PRINTTYPEtoUSERNAME would not be refused. Setting 0 both before and after a test keeps the
// results independent of the test order, even when a test stops early at an ASSERT.
class QuorvelRules : public ModelTest {
 protected:
  void SetUp() override {
    qvPAPI_SetApplication(0);
    Install(catalogue::QuorvelDriverName(0), "6.11.1.1", QuorvelItems);
  }
  void TearDown() override {
    qvPAPI_SetApplication(0);
    ModelTest::TearDown();
  }
};

// Item 262 is the output size: 8 is A3 and 9 is A4, while its start value 267 means that the paper
// size in item 8 is printed. So {8, 9} together with kOutA3 prints on A3.
constexpr Item kOutA3{262, 8}, kOutA4{262, 9}, kOhp{481, 1}, kFront{404, 1};

TEST_F(QuorvelRules, ListOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // A repeated name would make the set smaller than the list. The later tests fetch rules by name,
  // so a name must mean one rule.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  // Stops the test before the fixed positions are read: index 55 needs at least 56 rules.
  ASSERT_GE(rules.size(), 56u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOLLATE");
  // Positions inside the list are pinned too, so a single rule added or dropped ahead of them
  // shows up here.
  EXPECT_EQ(rules[19], "CSR_PAPERSIZEtoOHPINSERTSHEETBIN");
  EXPECT_EQ(rules[20], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[55], "CSR_DUPLEXtoPAGECOMPOSETYPE");
}

TEST_F(QuorvelRules, PrintTypesFormsAndCopies) {
  // The runs for one print type build on each other. 334 at 2 is refused for 18 at 0, then for a
  // single copy, then for the missing user name, and passes with two copies, 18 at 1 and a name in
  // text 1033. For 334 at 3 the text "0" in 435 is refused and "00" is accepted.
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:2", {{334, 2}, {18, 0}}, "PRINTTYPEtoCOLLATE"},
      {"Copies:1", {{334, 2}, {18, 1}}, "PRINTTYPEtoCOPIES"},
      {"Copies:2", {{334, 2}, {18, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:2", {{334, 2}, {18, 1}}, "", {{1033, "user"}}},
      {"Copies:1", {{334, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 0}}, "PRINTTYPEtoDOCUMENTNAME"},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}}, ""},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}}, "KNOWLEDGE_BOXtoBOX_NO", {{435, "0"}}},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}}, "", {{435, "00"}}},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}, {968, 1}}, "BARCODEMODEtoSHINTENBOX"},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}, {4120, 2}}, "JOBTYPEtoTABPRINT"},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}, {321, 1}}, "PRINTTYPEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{336, 1}, {339, 1}}, "CREATEFORM_FORMOVERLAY"},
      {"Copies:1", {{336, 1}, {295, 2}}, "PRINTTYPEtoNUP"},
      {"Copies:2", {kOhp}, "COPIEStoOHPINSERTSHEET"},
      {"Copies:2", {{481, 2}}, "COPIEStoOHPINSERTSHEET"},
      {"Copies:1", {{4097, 7}, {4112, 2}, {18, 0}}, "FOLDINGtoCOLLATE"},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, kOutA4}, ""},
      {"Copies:1", {{295, 9}, {321, 2}, kOutA4, {16, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPAPER"},
  });
}

// The application value 2 needs no user name.
TEST_F(QuorvelRules, UserNameUnderApplicationTwo) {
  qvPAPI_SetApplication(2);
  // The same item is refused as PRINTTYPEtoUSERNAME while the application value is 0.
  RunRules({{"Copies:1", {{334, 1}}, ""}});
}

TEST_F(QuorvelRules, TraysByPrintedSize) {
  // The printed size decides, not the paper size: A4 paper with A3 output is refused from tray 1
  // just as A3 paper is. A cover tray counts while its cover is on: tray 1 is refused for an A3
  // front cover with 404 at 1 and passes with 404 at 0. Postcard size 43 is refused from Auto (265
  // at 7) with 810 at 2. The insert-sheet case also sets 415, because an insert sheet with 415 to
  // 434 all at 0 is refused as INSERTSHEETtoINSERTSHEETPOS.
  RunRules({
      {"Copies:1", {{8, 8}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 2}}, ""},
      {"Copies:1", {{8, 9}, kOutA3, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 7}, {810, 4}, {4102, 1}}, ""},
      {"Copies:1", {{8, 43}, {265, 7}, {810, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 315}, {265, 274}, {810, 2}}, ""},
      {"Copies:1", {{8, 262}, {265, 1}}, ""},
      {"Copies:1", {kFront, {407, 1}, {8, 8}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:1", {kFront, {407, 264}, {8, 8}}, ""},
      {"Copies:1", {kFront, {407, 1}, {8, 9}}, ""},
      {"Copies:1", {{404, 0}, {407, 1}, {8, 8}}, ""},
      {"Copies:1", {{405, 1}, {408, 264}, {8, 315}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"Copies:1", {{406, 1}, {409, 3}, kOutA3, {415, 2}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      // An absent cover flag refuses even when no cover is asked.
      {"Copies:1", {{405, kAbsent}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"Copies:1", {kOhp, {389, 274}, {8, 12}, {265, 4}, {388, 3}, {810, 2}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{389, 274}, {8, 12}}, ""},
  });
}

TEST_F(QuorvelRules, FoldingTraysAndPositions) {
  // The allowed stapling cases set bin 266 to 12 and the allowed folding case sets it to 20, since
  // bin 23 from the start items is refused for a staple (STAPLEtoOUTPUTSELECTION) and for a fold
  // (FOLDINGtoOUTBIN). The paper type is taken from 388 for the bypass tray (265 at 4) and from
  // 4102 for Auto, so a case has to set the one that belongs to its tray.
  RunRules({
      {"Copies:1", {{8, 8}, {4097, 3}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {4097, 3}, {266, 20}}, ""},
      {"Copies:1", {{8, 11}, {4097, 4}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{265, 3}, {4097, 2}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{4097, 2}, {4116, 4}}, "FOLDINGtoSEPARATORSHEET"},
      {"Copies:1", {{4112, 1}, {405, 1}}, "FINISHING_FOLDtoCOVERSHEET"},
      {"Copies:1", {{4097, 4}, kFront}, "FOLDINGtoCOVER"},
      {"Copies:1", {{4097, 7}, {4112, 2}, {18, 1}, kFront, {407, 3}}, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", {{265, 1}, {326, 514}}, "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{265, 1}, {326, 259}, {266, 12}}, ""},
      {"Copies:1", {{265, 2}, {326, 257}, {266, 12}}, ""},
      {"Copies:1", {{406, 1}, {409, 274}, {415, 2}, {810, 2}, {326, 257}}, "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{265, 3}, {344, 257}}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{405, 1}, {408, 3}, {344, 514}}, "BACKCOVERTRAYtoPUNCHPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{4106, 2}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 9}, {262, 43}, {4102, 2}, {810, 4}}, ""},
      {"Copies:1", {{8, 8}, {4102, 54}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 9}, {4102, 54}}, ""},
  });
}

TEST_F(QuorvelRules, OhpInsertSheetsAndBooklets) {
  // The first case is the allowed start for OHP insert sheets: the bypass tray with paper type 3.
  // Several cases add one item to it, so that the added item is what gets refused. From Auto the
  // type comes from 4102 and BigTray counts as well: 810 at 3 passes and 2 is refused. The booklet
  // cases (321 at 2) use 16 at 2, because 16 at 3 is refused as DUPLEXtoPAGECOMPOSETYPE.
  RunRules({
      {"Copies:1", {kOhp, {265, 4}, {388, 3}}, ""},
      {"Copies:1", {kOhp, {265, 4}, {388, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 7}, {4102, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 7}, {4102, 3}, {810, 2}}, "INPUTBINtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 7}, {4102, 3}, {810, 3}}, ""},
      {"Copies:1", {kOhp, {265, 2}}, "INPUTBINtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}, {389, 4}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}, {16, 2}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 273}, {388, 3}, {389, 273}, {810, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}, kFront, {407, 7}}, "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}, {444, 1}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}, {326, 259}}, "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}, {497, 1}}, "Z_FOLDtoOHPINSERTSHEET"},
      {"Copies:1", {{321, 2}, kOutA4, {16, 2}, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, kOutA4, {16, 2}, {446, 1}, kFront}, "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", {{406, 1}, {409, 3}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{321, 1}, {16, 1}, kFront}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", {{16, 3}, {321, 2}, kOutA4}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 0}}, "DUPLEXtoPAGECOMPOSETYPE"},
  });
}

TEST_F(QuorvelRules, TabFoldingDuplexAndStaplePositions) {
  // Item 824 has three states for the coated type 24 in two-sided printing: 0 refuses, 1 allows,
  // and an absent item allows too, so the rule may not treat absent as 0. Staple positions go by
  // the printed size: 771 passes on A4 and is refused once kOutA3 is added.
  RunRules({
      {"Copies:1", {{4112, 1}, kFront, {407, 264}, {447, 1}, {782, 1}}, "TABPRINTtoFINISHING_FOLD_FRONT"},
      {"Copies:1", {{4112, 0}, kFront, {407, 264}, {447, 1}, {782, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {16, 2}}, "PAPERSIZE_OUTPAPERtoDUPLEX"},
      {"Copies:1", {{8, 9}, {262, 278}, {265, 4}, {388, 1}, {16, 3}}, "PAPERSIZE_OUTPAPERtoDUPLEX"},
      {"Copies:1", {{388, 22}, {265, 4}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 24}, {16, 2}, {824, 0}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 24}, {16, 2}, {824, 1}}, ""},
      {"Copies:1", {{4102, 24}, {16, 2}, {824, kAbsent}}, ""},
      {"Copies:1", {{326, 259}, {321, 2}, kOutA4, {16, 2}}, "STAPLEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{326, 259}, {4097, 2}}, "FOLDINGtoSTAPLEPOSITION"},
      // Staple positions by the printed size: A3 takes the doubles 257 and 514 only, 12X18 no doubles or corners.
      {"Copies:1", {{326, 257}, {8, 8}, {266, 12}}, ""},
      {"Copies:1", {{326, 771}, {8, 8}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 771}, {8, 9}, {266, 12}}, ""},
      {"Copies:1", {{326, 771}, {8, 260}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 259}, {8, 260}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 259}, {8, 70}, {265, 4}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 771}, {8, 9}, kOutA3}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 514}, {8, 287}, {266, 12}}, ""},
      {"Copies:1", {{326, 1799}, {8, 9}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 3}}, "PAPERSIZEtoSTAPLEPOSITION"},
  });
}

TEST_F(QuorvelRules, PunchPositionsAndMixedFinishing) {
  // With 1058 at 0, its start value, the device correction puts 344 and 445 back to 0, so the
  // punch cases fit unit 2.
  constexpr Item kPunchUnit{1058, 2};
  // The allowed cases with a mixed staple (1542 or 1799) carry 498 at 1, as a mixed staple with
  // 498 at 0 is refused by a rule of its own. Staple and punch are judged as a pair: on size 13
  // punch 1542 passes with staple 1799 and 445 at 2, but is refused with 445 at 1 or with staple
  // 1542. The kind of two-sided printing matters too: staple 771 passes with 16 at 2 and is
  // refused at 3.
  RunRules({
      {"Copies:1", {{326, 1542}, kOutA3}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{326, 1542}, {8, 9}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 1542}, {8, 290}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{344, 1542}, {8, 70}, {265, 4}, kPunchUnit}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{326, 1799}, {344, 1542}, {8, 13}, {445, 2}, kPunchUnit, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 1799}, {344, 1542}, {8, 13}, {445, 1}, kPunchUnit}, "STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE"},
      {"Copies:1", {{326, 1542}, {344, 1542}, {8, 13}, {445, 2}, kPunchUnit}, "STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE"},
      {"Copies:1", {{326, 259}, {265, 4}, {388, 58}}, "STAPLEtoPAPERTYPE"},
      {"Copies:1", {{326, 259}, {4102, 24}}, "STAPLEtoPAPERTYPE"},
      {"Copies:1", {{326, 259}, {4102, 24}, {824, kAbsent}, {266, 12}}, ""},
      {"Copies:1", {{16, 3}, {326, 771}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{16, 2}, {326, 771}, {266, 12}}, ""},
      {"Copies:1", {{326, 1799}, {8, 9}, {16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{326, 1799}, {8, 8}, {16, 3}, {498, 1}, {266, 12}}, ""},
      // B4 printed with four holes has no punch edge; with two holes the top and bottom only.
      {"Copies:1", {{262, 12}, {445, 1}, {344, 257}, kPunchUnit}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{262, 12}, {445, 0}, {344, 257}, kPunchUnit}, ""},
      {"Copies:1", {{262, 12}, {445, 0}, {344, 771}, kPunchUnit}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{8, 262}, {445, 1}, {344, 771}, kPunchUnit}, ""},
      {"Copies:1", {{344, 16}, kPunchUnit}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {265, 4}, {388, 56}, kPunchUnit}, "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", {{344, 1542}, {295, 2}, kPunchUnit}, "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", {{344, 771}, {326, 257}, kPunchUnit}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {326, 259}, kPunchUnit, {266, 12}}, ""},
      {"Copies:1", {{326, 1542}, {344, 771}, kPunchUnit}, "STAPLE_PUNCH_MIXPOSITIONtoSTAPLE_PUNCH"},
  });
}

TEST_F(QuorvelRules, OutputMarginsResolutionAndOffset) {
  constexpr Item kPunchUnit{1058, 2};
  // With 446 at 2, the 20 in item 323 exceeds the 15 in 1062 and is refused as
  // BOOKLETNUMtoMAXBOKLET; with 446 at 1 the same numbers pass. 4121 at 2 with 18 at 1 is refused
  // as OFFSETUNITTtoCOLLATE, so the booklet case for 4121 sets 18 to 0 to reach its own rule.
  // Binding margin 6 is refused with 16 at 2 and passes at 3.
  RunRules({
      // Three or four holes beside the staple.
      {"Copies:1", {{344, 771}, {326, 259}, {8, 7}, {445, 1}, kPunchUnit}, "STAPLEto3PUNCH"},
      {"Copies:1", {{344, 771}, {326, 259}, {8, 7}, {445, 0}, kPunchUnit, {266, 12}}, ""},
      {"Copies:1", {{344, 514}, {326, 774}, {8, 8}, {445, 0}, kPunchUnit}, "STAPLEto3PUNCH"},
      {"Copies:1", {{344, 257}, {326, 774}, {8, 8}, {445, 0}, kPunchUnit, {266, 12}}, ""},
      {"Copies:1", {{4097, 6}}, "FOLDINGtoSTAPLEPOSITION"},
      {"Copies:1", {{4097, 5}, {4112, 1}, {18, 1}, {321, 1}}, "PAGECOMPOSETYPEtoFOLDING"},
      {"Copies:1", {{265, 4}, {388, 92}, {4097, 4}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 1}, {4097, 4}, {266, 21}}, ""},
      {"Copies:1", {{265, 4}, {388, 1}, {4097, 3}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{4102, 24}, {4097, 4}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{4102, 24}, {4097, 4}, {824, kAbsent}, {266, 21}}, ""},
      {"Copies:1", {{326, 1542}, {498, 0}}, "STAPLE_PUNCH_FOLD_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", {{8, 11}, {266, 27}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 8}, {262, 11}, {266, 27}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 262}, {266, 20}}, ""},
      {"Copies:1", {{265, 4}, {388, 55}, {444, 18}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 55}, {444, 18}, {835, 1}}, ""},
      {"Copies:1", {{326, 259}, {266, 23}}, "STAPLEtoOUTPUTSELECTION"},
      {"Copies:1", {{344, 771}, {266, 28}, kPunchUnit}, "PUNCHtoOUTPUTSELECTION"},
      {"Copies:1", {{4097, 4}, {266, 23}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{444, 18}, {498, 1}}, "OUTPUTSELECTIONtoMIXPRINT"},
      {"Copies:1", {{4112, 2}, {321, 2}, {446, 2}, {323, 20}, {1062, 15}, {16, 2}, kOutA4}, "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", {{4112, 2}, {321, 2}, {446, 1}, {323, 20}, {1062, 15}, {16, 2}, kOutA4}, ""},
      {"Copies:1", {{267, 6}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 2}}, "BINDINGMARGINtoNUP_DUPLEX_ORIENTATION"},
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, {295, 2}, {16, 1}}, "BINDINGMARGINtoNUP_DUPLEX_ORIENTATION"},
      {"Copies:1", {{267, 1}, {295, 2}, {16, 1}}, "BINDINGMARGINtoNUP_DUPLEX_ORIENTATION"},
      {"Copies:1", {{267, 3}, {295, 2}, {16, 2}}, ""},
      {"Copies:1", {{267, 6}, {326, 771}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{267, 1}, {4106, 1}}, "BINDINGMARGINtoADJUSTPRINTPOSITION"},
      {"Copies:1", {{271, 264}, {443, 4}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{271, 257}, {443, 4}, {8, 66}, kOutA4}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{267, 1}, {498, 1}}, "BINDINGMARGINtoMIXPRINT"},
      {"Copies:1", {{18, 1}, {4121, 2}}, "OFFSETUNITTtoCOLLATE"},
      {"Copies:1", {{4121, 1}, {295, 2}}, "OFFSETUNITTtoNUP"},
      {"Copies:1", {{4121, 1}, kFront}, "OFFSETUNITtoCOVER"},
      {"Copies:1", {{4121, 2}, {321, 2}, kOutA4, {16, 2}, {18, 0}}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"Copies:1", {{4121, 1}, {1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {4116, 4}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", {{344, 771}, {321, 1}, kPunchUnit}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {16, 3}, kPunchUnit}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{267, 6}, {344, 771}, kPunchUnit}, "MARGINSIDEtoPUNCHPOSITION"},
  });
}

// Tab printing on index paper from Auto, with everything else at rest.
TEST_F(QuorvelRules, TabPrinting) {
  // These two together are allowed, so a refusal below comes from an item added to the pair or
  // from leaving the index paper out.
  constexpr Item kTab{4120, 1}, kIndex{4102, 54};
  // The printed size counts again: A3 paper passes with A4 output. Paper type 0 is refused from
  // Auto but passes from tray 2, where the type rule does not apply. The punch is refused with
  // mixed sizes on (498 at 1) and passes with 498 at 0.
  RunRules({
      {"Copies:1", {kTab, kIndex}, ""},
      {"Copies:1", {kTab, {8, 8}}, "TABPRINTtoPAPERSIZE"},
      {"Copies:1", {kTab, kIndex, {8, 8}, kOutA4}, ""},
      {"Copies:1", {kTab, kIndex, {8, 290}}, ""},
      {"Copies:1", {kTab, kIndex, {265, 1}}, "TABPRINTtoINPUTBIN"},
      {"Copies:1", {kTab, kIndex, {406, 1}, {409, 2}, {415, 3}}, "TABPRINTtoCOVER"},
      {"Copies:1", {kTab, {4102, 0}}, "TABPRINTtoPAPERTYPE"},
      {"Copies:1", {kTab, {4102, 0}, {265, 2}}, ""},
      {"Copies:1", {kTab, {265, 4}, {388, 55}, {438, 2}}, "TABPRINTtoMSIORIENT"},
      {"Copies:1", {kTab, kIndex, {295, 2}}, "TABPRINTtoNUP"},
      {"Copies:1", {kTab, kIndex, {326, 259}, {266, 12}}, "TABPRINTtoSTAPLE"},
      {"Copies:1", {kTab, kIndex, {344, 771}, {1058, 2}, {498, 1}}, "TABPRINTtoPUNCH"},
      {"Copies:1", {kTab, kIndex, {344, 771}, {1058, 2}, {498, 0}}, ""},
      {"Copies:1", {kTab, kIndex, {18, 0}}, "TABPRINTtoCOLLATE"},
      {"Copies:1", {kTab, kIndex, {4112, 1}}, "TABPRINTtoFINISHING_FOLD"},
  });
}

TEST_F(QuorvelRules, NupFormsAndMixedSizes) {
  // 498 at 1 passes alone in the last case, so the two refusals before it come from 295 at 4 and
  // 321 at 1.
  RunRules({
      {"Copies:1", {{295, 9}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{321, 1}, {339, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{498, 1}, {295, 4}}, "MIXSIZEPRINTtoNUPNUMBER"},
      {"Copies:1", {{498, 1}, {321, 1}}, "MIXSIZEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{498, 1}}, ""},
  });
}

TEST_F(QuorvelRules, ZFolding) {
  // kTray fits the folded-paper tray; without it the device correction puts 497 back to 0 and the
  // Z-fold rules would have nothing to judge.
  constexpr Item kZ{497, 1}, kTray{793, 1};
  // One staple can pass or fail by the fold direction in 4098: 774 is refused at 0 and passes at
  // 1, and with the sheet turned (7 at 2) it passes at 0 as well. Staple 16 is refused with the
  // Z-fold and passes with 497 at 0, so the rule must stay silent without the fold. The mixed
  // staple follows the orientation too when 8232 is 1: on A3 it passes with 7 at 2 and is refused
  // at 1.
  RunRules({
      {"Copies:1", {kZ, kTray}, ""},
      {"Copies:1", {kZ, kTray, {265, 3}}, "ENABLEZFOLDtoPAPERSOURCE"},
      {"Copies:1", {kZ, kTray, {265, 4}, {388, 54}}, "ENABLEZFOLDtoPAPERTYPE"},
      {"Copies:1", {kZ, kTray, {4102, 29}}, "ENABLEZFOLDtoAPSPAPERTYPE"},
      {"Copies:1", {kZ, kTray, {4102, 24}}, "ENABLEZFOLDtoAPSPAPERTYPE"},
      {"Copies:1", {kZ, kTray, {4102, 24}, {824, kAbsent}}, ""},
      {"Copies:1", {kZ, kTray, {4112, 1}, {4097, 5}, {266, 21}}, "ENABLEZFOLDtoFOLDING"},
      // The staple side against the fold direction follows the sheet's orientation.
      {"Copies:1", {kZ, kTray, {326, 774}, {4098, 0}, {266, 12}}, "ZFOLDtoSTAPLE"},
      {"Copies:1", {kZ, kTray, {326, 774}, {4098, 1}, {266, 12}}, ""},
      {"Copies:1", {kZ, kTray, {326, 774}, {4098, 0}, {7, 2}, {266, 12}}, ""},
      {"Copies:1", {kZ, kTray, {326, 16}, {4098, 0}, {266, 12}}, "ZFOLDtoSTAPLE"},
      {"Copies:1", {{497, 0}, {326, 16}, {4098, 0}, {266, 12}}, ""},
      {"Copies:1", {kZ, kTray, {344, 1028}, {4098, 1}, {1058, 2}}, "ZFOLDtoPUNCH"},
      {"Copies:1", {kZ, kTray, {266, 12}, {498, 1}, {326, 1542}, {4098, 0}, {8232, 0}}, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", {kZ, kTray, {266, 12}, {498, 1}, {326, 1542}, {4098, 1}, {8232, 0}}, ""},
      {"Copies:1", {kZ, kTray, {266, 12}, {498, 1}, {326, 1542}, {4098, 0}, {8232, 1}, {8, 8}, {7, 2}}, ""},
      {"Copies:1", {kZ, kTray, {266, 12}, {498, 1}, {326, 1542}, {4098, 0}, {8232, 1}, {8, 8}, {7, 1}},
       "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", {kZ, kTray, {267, 6}, {4098, 1}}, ""},
      {"Copies:1", {kZ, kTray, {267, 6}, {4098, 0}}, "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", {kZ, kTray, {267, 4}, {4098, 0}, {295, 2}, {16, 1}}, ""},
      {"Copies:1", {{974, 1}}, "FOLDINGtoBOOKLETTRIM"},
      {"Copies:1", {{975, 1}, {4097, 4}, {794, 1}, {266, 21}}, "FOLDINGtoSQUAREFOLD"},
  });
}

TEST_F(QuorvelRules, FaceUpAndFaceDown) {
  // The cases with a fold also fit a tray (794 or 793), since the device corrections reset folds
  // whose tray is missing. Size 70 is refused with 8234 at 3 and passes at 1, so neither the size
  // nor the side decides alone. For the coated type 29 an absent 824 allows what 0 refuses.
  RunRules({
      {"Copies:1", {{8234, 3}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {8234, 3}}, "PAPERSIZE_OUTPAPERtoFACEUPDOWN"},
      {"Copies:1", {{8, 70}, {265, 4}, {8234, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 55}, {8234, 1}}, "FACEUPDOWNtoPAPERTYPE"},
      {"Copies:1", {{4102, 3}, {8234, 2}}, "FACEUPDOWNtoPAPERTYPE"},
      {"Copies:1", {{4102, 29}, {8234, 3}}, "FACEUPDOWNtoPAPERTYPE"},
      {"Copies:1", {{4102, 29}, {8234, 3}, {824, kAbsent}}, ""},
      {"Copies:1", {{8234, 1}, {326, 259}, {266, 12}}, "FACEUPDOWNtoSTAPLE"},
      {"Copies:1", {{8234, 1}, {344, 771}, {1058, 2}}, "FACEUPDOWNtoPUNCH"},
      {"Copies:1", {{8234, 4}, {4097, 4}, {794, 1}, {266, 21}}, "FACEUPDOWNtoFOLDING"},
      {"Copies:1", {{8234, 4}, {497, 1}, {793, 1}}, "FACEUPDOWNtoENABLE_Z_FOLDING"},
  });
}

TEST_F(QuorvelRules, CreasingAndLineWeight) {
  // Creasing uses item 824 the other way round: coated type 24 passes while it is 0 and is refused
  // when it is absent. An absent crease item is refused as well, while a stored 0 means no crease.
  // The size limit depends on the crease type: size 13 passes with 7 and is refused with 8. The
  // crease orientation conflicts with the bypass tray just while there is a crease, so 4135 at 0
  // passes.
  RunRules({
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {8234, 1}}, "FACEUPDOWNtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {8234, 4}}, ""},
      {"Copies:1", {{8278, 1}, {487, 1}}, "ADJUSTLINEWEIGHTtoIMAGEENHANCEMENT"},
      {"Copies:1", {{4135, 8}, {8, 13}}, "CREASEtoPAPERSIZE"},
      {"Copies:1", {{4135, 7}, {8, 13}}, ""},
      {"Copies:1", {{4135, 9}, {8, 9}}, ""},
      {"Copies:1", {{4135, 1}, {8, 9}, {262, 11}}, "CREASEtoPAPERSIZE"},
      {"Copies:1", {{4135, 1}, {266, 12}}, "CREASEtoOUTBIN"},
      {"Copies:1", {{987, 1}}, "FOLDINGtoFOLDFIRMLY"},
      {"Copies:1", {{4135, 5}, {498, 1}}, "CREASEtoMIXSIZE_PRINT"},
      {"Copies:1", {{4135, 5}, {344, 771}, {1058, 2}}, "CREASEtoPUNCHPOSITION"},
      {"Copies:1", {{4135, 5}, {4102, 0}}, "CREASEtoPAPERTYPE"},
      {"Copies:1", {{4135, 3}, {4102, 24}, {824, 0}}, ""},
      {"Copies:1", {{4135, 3}, {4102, 24}, {824, kAbsent}}, "CREASEtoPAPERTYPE"},
      {"Copies:1", {{4135, 3}, {4102, 66}, {824, 0}}, "CREASEtoPAPERTYPE"},
      {"Copies:1", {{4135, 8}, {4136, 1}, {4102, 24}}, "CREASEtoCREASEORIENTATION"},
      {"Copies:1", {{4135, 1}, {4136, 1}, {4102, 24}, {265, 4}, {388, 24}, {438, 2}}, "CREASEORIENTATIONtoMSIORIENT"},
      {"Copies:1", {{4135, 0}, {4136, 1}, {265, 4}, {438, 2}}, ""},
      {"Copies:1", {{4135, kAbsent}}, "CREASEtoPAPERSIZE"},
  });
}

// The facts the rules share, asked directly.
TEST_F(QuorvelRules, Facts) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmQuorvel>();
  ASSERT_NE(model, nullptr);
  struct Case {
    std::vector<Item> items;
    int size, portrait, combination;
  };
  // Two pages per sheet turn a portrait sheet (7 at 1) to landscape, giving 0; eight turn a
  // landscape one to portrait, giving 1; four leave it as it is. The third case has no output size
  // 262, and the size comes back as -1 although item 8 is 9. The last has no item 7.
  const Case cases[] = {
      {{{262, 267}, {8, 9}, {295, 2}, {7, 1}, {344, 514}, {326, 516}}, 9, 0, 8},
      {{{262, 8}, {8, 9}, {295, 4}, {7, 2}, {344, 257}, {326, 259}}, 8, 0, 8},
      {{{8, 9}, {295, 8}, {7, 2}, {344, 771}, {326, 260}}, -1, 1, 0},
      {{{262, 267}, {8, 9}, {295, 3}, {344, 1028}}, 9, 7, 0},
  };
  for (const Case& c : cases) {
    // A new set for each case, because an item left from the one before would hide that a later
    // case lacks it.
    CAttrSet set(true);
    for (const Item& i : c.items) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    // 7 is neither answer to the portrait question, so the last case shows that the method leaves
    // its result untouched when it cannot tell.
    int size = 0, portrait = 7;
    model->LO_CSR_GetPaperSize(&set, nullptr, &size, 0, 0);
    model->LO_CSR_IS_PAPER_IN_PORTRAIT(&set, nullptr, &portrait, 0, 0);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(portrait, c.portrait);
    // The method takes a rule by unique_ptr, so one with an empty name is made for each call and
    // handed over.
    EXPECT_EQ(model->LO_CSR_Get_Feed_Punch_Staple_Combination(&set, std::make_unique<CConstraintRule>(*model, ""), 0,
                                                              0, 0),
              c.combination);
  }
}

// The paper-type limit allowance (824) is read where the rows reach the coated types, after the rows before
// them did not match, and not at all when one of those matched; BigTray (810) likewise where the paper-source
// rows reach the postcards.
TEST_F(QuorvelRules, LimitAllowanceReadAfterTheLeadRows) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Turns a rule name into a check. A missing rule is reported with EXPECT_NE, since ASSERT_NE
  // cannot be used in a lambda that returns a value, and then answers -1, which matches neither 0
  // nor 1.
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*h->object, name);
    EXPECT_NE(r, nullptr) << name;
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  // Most rules come as a group: a set decided without the limit (0 reads), then sets that reach it
  // (1 read). In the staple rule type 3 from the bypass tray is refused without asking 824, while
  // type 24 from Auto is refused at 0 and allowed at 1. The crease rule reverses this for type 24,
  // which passes at 0 and is refused at 1, but not for type 66.
  const struct {
    const char* name;
    std::vector<Item> items;
    int answer, limitReads;
    DWORD counted = 824;
  } cases[] = {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 9}, {8, 9}, {265, 1}, {810, 4}}, 1, 0, 810},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 7}, {810, 4}}, 1, 1, 810},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 7}, {810, 2}}, 0, 1, 810},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 22}, {4102, 0}, {265, 4}, {16, 2}, {824, 0}}, 0, 0},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {16, 2}, {824, 0}}, 0, 1},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {16, 2}, {824, 1}}, 1, 1},
      {"CSR_STAPLEtoPAPERTYPE", {{265, 4}, {388, 3}, {4102, 0}, {326, 257}, {824, 0}}, 0, 0},
      {"CSR_STAPLEtoPAPERTYPE", {{265, 7}, {388, 0}, {4102, 24}, {326, 257}, {824, 0}}, 0, 1},
      {"CSR_STAPLEtoPAPERTYPE", {{265, 7}, {388, 0}, {4102, 24}, {326, 257}, {824, 1}}, 1, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{388, 1}, {4102, 0}, {265, 4}, {4112, 0}, {4097, 2}, {824, 0}}, 0, 0},
      {"CSR_FOLDINGtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {4112, 0}, {4097, 4}, {824, 0}}, 0, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {4112, 0}, {4097, 4}, {824, 1}}, 1, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {4112, 0}, {4097, 2}, {824, 1}}, 0, 1},
      {"CSR_ENABLEZFOLDtoAPSPAPERTYPE", {{497, 1}, {265, 7}, {4102, 1}, {824, 0}}, 0, 0},
      {"CSR_ENABLEZFOLDtoAPSPAPERTYPE", {{497, 1}, {265, 7}, {4102, 24}, {824, 0}}, 0, 1},
      {"CSR_ENABLEZFOLDtoAPSPAPERTYPE", {{497, 1}, {265, 7}, {4102, 24}, {824, 1}}, 1, 1},
      {"CSR_FACEUPDOWNtoPAPERTYPE", {{388, 3}, {4102, 0}, {265, 4}, {8234, 3}, {824, 0}}, 0, 0},
      {"CSR_FACEUPDOWNtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {8234, 3}, {824, 0}}, 0, 1},
      {"CSR_FACEUPDOWNtoPAPERTYPE", {{388, 0}, {4102, 24}, {265, 7}, {8234, 3}, {824, 1}}, 1, 1},
      {"CSR_CREASEtoPAPERTYPE", {{388, 0}, {4102, 0}, {265, 4}, {4135, 1}, {824, 0}}, 0, 0},
      {"CSR_CREASEtoPAPERTYPE", {{388, 1}, {4102, 24}, {265, 7}, {4135, 1}, {824, 0}}, 1, 1},
      {"CSR_CREASEtoPAPERTYPE", {{388, 1}, {4102, 24}, {265, 7}, {4135, 1}, {824, 1}}, 0, 1},
      {"CSR_CREASEtoPAPERTYPE", {{388, 1}, {4102, 66}, {265, 7}, {4135, 1}, {824, 0}}, 0, 1},
      {"CSR_CREASEtoPAPERTYPE", {{388, 1}, {4102, 66}, {265, 7}, {4135, 1}, {824, 1}}, 1, 1},
  };
  // The tab-stock limit allowance (835) likewise, after the rows before the index papers.
  const struct {
    // Type 58 is refused without a read. Type 54 depends on the limit: refused at 0, allowed at 1.
    // The last set reaches the limit as well but is allowed although it is 0.
    std::vector<Item> items;
    int answer, limitReads;
  } tabStock[] = {
      {{{265, 4}, {388, 58}, {4102, 0}, {444, 18}, {835, 0}}, 0, 0},
      {{{265, 4}, {388, 54}, {4102, 0}, {444, 18}, {835, 0}}, 0, 1},
      {{{265, 4}, {388, 54}, {4102, 0}, {444, 18}, {835, 1}}, 1, 1},
      {{{265, 7}, {388, 0}, {4102, 55}, {444, 1}, {835, 0}}, 1, 1},
  };
  for (const auto& c : tabStock)
    ExpectCallReads("CSR_OUTBINtoPAPERTYPE", rule("CSR_OUTBINtoPAPERTYPE"), {{"835", {835}}},
                    {c.items, c.answer, {c.limitReads}});
  for (const auto& c : cases)
    ExpectCallReads(c.name, rule(c.name), {{std::to_string(c.counted), {c.counted}}},
                    {c.items, c.answer, {c.limitReads}});
  // The tab cover rule stops at the first cover that is on.
  ExpectCallReads("CSR_TABPRINTtoCOVER", rule("CSR_TABPRINTtoCOVER"), {},
                  {{{4120, 1}, {404, 1}, {405, 0}, {406, 0}}, 0, {}, std::vector<DWORD>{4120, 404}});
  Close();
}

// The coated types' rows of the duplex, Z-fold and face-down paper-type rules are tried only while the paper-type
// limit (824) is 0: read once the own rows have not matched, then nothing more unless it is 0.
TEST_F(QuorvelRules, CoatedRowsTriedOnlyWhileTheLimitIsZero) {
  QuorvelItems();
  ASSERT_NE(Open(), nullptr);
  // None of a rule's own rows match these three sets, and 4102 holds the coated type 24, so the
  // answer rests on 824.
  const std::vector<Item> duplex = {{388, 0}, {4102, 24}, {265, 7}, {16, 2}};
  const std::vector<Item> zfold = {{497, 1}, {265, 7}, {4102, 24}};
  const std::vector<Item> face = {{388, 0}, {4102, 24}, {265, 7}, {8234, 3}};
  const auto with = [](std::vector<Item> items, LONG limit) {
    items.push_back({824, limit});
    return items;
  };
  // Each rule's own rows read 64, 81 and 79 values before the limit.
  const std::vector<std::pair<std::string, CallReadsCase>> cases = {
      {"CSR_DUPLEXtoPAPERTYPE", {with(duplex, 1), 1, {}, std::vector<DWORD>{824}, std::nullopt, 64}},
      {"CSR_DUPLEXtoPAPERTYPE", {with(duplex, 0), 0, {}, std::vector<DWORD>{824, 4102, 265, 16, 4102, 265, 16}, std::nullopt, 64}},
      {"CSR_ENABLEZFOLDtoAPSPAPERTYPE", {with(zfold, 1), 1, {}, std::vector<DWORD>{824}, std::nullopt, 81}},
      {"CSR_ENABLEZFOLDtoAPSPAPERTYPE", {with(zfold, 0), 0, {}, std::vector<DWORD>{824, 497, 265, 4102}, std::nullopt, 81}},
      {"CSR_FACEUPDOWNtoPAPERTYPE", {with(face, 1), 1, {}, std::vector<DWORD>{824}, std::nullopt, 79}},
      {"CSR_FACEUPDOWNtoPAPERTYPE", {with(face, 0), 0, {}, std::vector<DWORD>{824, 4102, 265, 8234, 4102, 265, 8234}, std::nullopt, 79}},
  };
  // At limit 0 the duplex rule tests two coated rows: the first fails at its last item, 16, and
  // the second matches on all three and refuses. The Z-fold rule refuses at its one row of 497,
  // 265 and 4102.
  for (const auto& [name, c] : cases) {
    CConstraintRule* r = RuleNamed(*h->object, name);
    ASSERT_NE(r, nullptr) << name;
    ExpectCallReads(name, [&](CAttrSet* set) { return r->Check(set); }, {}, c);
  }
  Close();
}

// The OHP-paper rule reads each row's paper type right before its row; the insert-tray rule reads both trays.
// Each then tests the row built from the values item by item.
TEST_F(QuorvelRules, OhpRulesReadTheirValuesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  // A row is read up to the first item that differs. In the first case 4102 is read as input, then
  // 265, 4102 and 481 all match and the rule refuses. In the second 4102 is already 3, so no row
  // is tested for it and the rule goes on to 388. In the third both rows stop at 265, as tray 1 is
  // neither Auto nor the bypass. The tray pair 3 and 3 is refused, while Auto with Auto passes
  // without a row.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {4102, 388, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {4102, 265, 388, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(QuorvelRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

// The OHP paper-source rule asks BigTray (810) only where its rows reach "Auto", after the others did not match.
TEST_F(QuorvelRules, OhpSourceRuleAsksBigTrayAtTheAutoRow) {
  ASSERT_NE(Open(), nullptr);
  // The inputs, then each row's items up to the first that differs.
  const std::vector<DWORD> toAuto = {265, 481, 481, 265, 265, 265, 265};
  // Adds the rest to the seven reads before the Auto row: two inputs, one test of 481, and four
  // tray rows that miss on 265.
  const auto then = [&](std::vector<DWORD> rest) {
    std::vector<DWORD> reads = toAuto;
    reads.insert(reads.end(), rest.begin(), rest.end());
    return reads;
  };
  // With 481 at 0 the rule allows after three reads, and tray 4 is allowed by the first tray row,
  // before BigTray is asked. From Auto 810 at 3 allows and 2 refuses after the same reads. An
  // absent 810 adds no read to the list and allows. Tray 1 misses the Auto row as well and is
  // refused.
  RunRuleReads(*h->object, {
      {"CSR_INPUTBINtoOHPINSERTSHEET", {{265, 7}, {481, 0}, {810, 2}}, 1, {265, 481, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEET", {{265, 4}, {481, 1}, {810, 2}}, 1, {265, 481, 481, 265, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEET", {{265, 7}, {481, 1}, {810, 3}}, 1, then({810, 265, 481})},
      {"CSR_INPUTBINtoOHPINSERTSHEET", {{265, 7}, {481, 1}, {810, 2}}, 0, then({810, 265, 481})},
      {"CSR_INPUTBINtoOHPINSERTSHEET", {{265, 7}, {481, 1}, {810, kAbsent}}, 1, then({265, 481})},
      {"CSR_INPUTBINtoOHPINSERTSHEET", {{265, 1}, {481, 1}, {810, 3}}, 0, then({810, 265})},
  });
  Close();
}

// The paper-type rule reads the paper size (8) before the output size (262) on every check, then the paper
// source (265) and the paper type of the tray in use.
TEST_F(QuorvelRules, PaperTypeRuleReadsThePaperSizeFirst) {
  ASSERT_NE(Open(), nullptr);
  // The tray in use picks the type item: 388 for the bypass tray, 4102 for trays 1 and 7, and the
  // other one is not read. In the third and fourth cases the two sizes change places: index type
  // 54 passes with A4 as the output size and is refused with A3.
  const std::vector<RuleReadsCase> cases = {
      {{{8, 43}, {262, 267}, {265, 4}, {388, 0}}, 0, {8, 262, 265, 388}},
      {{{8, 43}, {262, 267}, {265, 4}, {388, 1}}, 1, {8, 262, 265, 388}},
      {{{8, 8}, {262, 9}, {265, 1}, {4102, 54}}, 1, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 8}, {265, 1}, {4102, 54}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 288}, {265, 7}, {4102, 55}}, 1, {8, 262, 265, 4102}},
  };
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", cases);
  Close();
}

// The staple and punch rule reads the punch position after the sheet's turn only for the upper-and-bottom staple
// pair on a size punched at the upper or bottom edge; the number of holes comes last on every check.
TEST_F(QuorvelRules, StapleAndPunchReadsThePunchOnlyForTheEdgePair) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  // Both cases end with the sheet's turn (295, 7) followed directly by the holes (445), with no
  // read of 344 in between, because neither is the edge pair on a size punched there.
  RunRuleReads(*h->object, "CSR_STAPLEto3PUNCH", {
      {{{344, 771}, {326, 259}, {445, 1}, {295, 1}, {7, 1}}, 1,
       {344, 326, 344, 344, 344, 344, 344, 344, 344, 326, 344, 326, 344, 344, 326, 295, 7, 445}},
      {{{344, 514}, {326, 774}, {445, 1}, {295, 1}, {7, 1}}, 1, {344, 326, 344, 344, 326, 295, 7, 445}},
  });
  // A3 punched at the bottom: the pair's three reads of the punch, then the rule's own.
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  // The same setting is refused in OutputMarginsResolutionAndOffset: A3, punch 514, staple 774 and
  // 445 at 0. Four reads of 344 are the three for the pair plus one.
  ExpectCallReads("A3, bottom punch", check, {{"punch", {344}}},
                  {{{8, 8}, {262, 267}, {344, 514}, {326, 774}, {445, 0}, {295, 1}, {7, 1}}, 0, {4}});
  Close();
}

}  // namespace

namespace {

// The effective output size reads the output size and the paper size, both, then decides; the mixed staple and
// punch gate reads the punch before the staple.
TEST_F(QuorvelRules, SharedSizeAndMixedGateReadBothItemsInStepOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmQuorvel>();
  ASSERT_NE(model, nullptr);
  // Output size A3 settles the answer by itself, and item 8 must still be read; 267 hands the
  // choice to item 8 and gives 9.
  for (LONG output : {8, 267}) {
    int size = 0;
    EXPECT_EQ(ReadsOf({{262, output}, {8, 9}}, [&](CAttrSet* set) {
                return model->LO_CSR_GetPaperSize(set, nullptr, &size, 0, 0);
              }),
              (std::vector<DWORD>{262, 8}))
        << output;
    EXPECT_EQ(size, output == 267 ? 9 : 8);
  }
  CConstraintRule* gate = RuleNamed(*h->object, "CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE");
  ASSERT_NE(gate, nullptr);
  // Once without a punch and once with the mixed one: a punch of 0 must not cut the reads short
  // before the staple.
  for (LONG punch : {0, 1542}) {
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{8, 9}, {445, 0}, {326, 1542}, {344, punch}}, [&](CAttrSet* set) { return gate->Check(set); }, &answer);
    // Compares the first four reads and leaves the rest open. The min() keeps the end iterator
    // inside the list if the rule read fewer than four.
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + std::min<size_t>(reads.size(), 4)),
              (std::vector<DWORD>{8, 445, 344, 326}))
        << punch << " " << ::testing::PrintToString(reads);
    EXPECT_EQ(answer, 1);
  }
}

// Mixed-size finishing on another output size tries its three refusing rows first; on "SameAsPaperSize" only the
// size rows. The coated staple rows are tried only while the limit allowance is 0.
TEST_F(QuorvelRules, MixedFinishingAndCoatedStapleRowsAskWhatTheyNeed) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> inputs = {262, 8, 326, 344};
  const auto after = [&](const std::vector<DWORD>& rest) {
    std::vector<DWORD> reads = inputs;
    reads.insert(reads.end(), rest.begin(), rest.end());
    return reads;
  };
  // With A3 output the mixed staple is refused by the first row, which reads 262 and 326. The
  // mixed punch misses that row and is refused by the next one. With 267 the size rows follow at
  // two reads each: A4 matches in the fourth, and the last read of 326 lets the staple pass.
  RunRuleReads(*h->object, {
      {"CSR_PUNCH_MIXSIZEtoPAPERSIZE", {{262, 8}, {8, 9}, {326, 1542}, {344, 0}}, 0, after({326, 262, 326})},
      {"CSR_PUNCH_MIXSIZEtoPAPERSIZE", {{262, 8}, {8, 9}, {326, 0}, {344, 1542}}, 0,
       after({326, 344, 262, 326, 326, 344})},
      {"CSR_PUNCH_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 9}, {326, 1542}, {344, 0}}, 1,
       after({326, 262, 262, 8, 262, 8, 262, 8, 262, 8, 326})},
      {"CSR_PUNCH_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 70}, {326, 1799}, {344, 0}}, 0,
       [&] {
         // Size 70 is in none of the 90 size rows, and each miss reads 262 and 8. With the four
         // inputs and these two reads that makes 4 + 2 + 180 = 186 reads before the refusal.
         std::vector<DWORD> rest = {326, 262};
         for (int row = 0; row < 90; ++row) rest.insert(rest.end(), {262, 8});
         return after(rest);
       }()},
  });
  CConstraintRule* staple = RuleNamed(*h->object, "CSR_STAPLEtoPAPERTYPE");
  ASSERT_NE(staple, nullptr);
  const auto check = [staple](CAttrSet* set) { return staple->Check(set); };
  const std::vector<ReadTally> tallies = {{"staple", {326}}, {"limit", {824}}};
  const std::vector<Item> coated = {{265, 7}, {388, 0}, {4102, 24}, {326, 257}};
  const auto limit = [&](LONG allowance) {
    std::vector<Item> items = coated;
    items.push_back({824, allowance});
    return items;
  };
  // The counts are the staple's reads, then the limit's. At 1 the coated rows are skipped and the
  // staple is read once; at 0 they are tried, which costs two more reads and refuses. An absent
  // limit counts no read and allows. In the last case type 3 is refused by the rule's own rows, so
  // the limit is not asked although it is 1.
  const std::vector<CallReadsCase> cases = {
      {limit(1), 1, {1, 1}},
      {limit(0), 0, {3, 1}},
      {limit(kAbsent), 1, {1, 0}},
      {{{265, 4}, {388, 3}, {4102, 0}, {326, 257}, {824, 1}}, 0, {3, 0}},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("CSR_STAPLEtoPAPERTYPE", check, tallies, c);
  // The mixed staple with the mixed punch: the punch and the staple read once, the staple's table from that read.
  CConstraintRule* holes = RuleNamed(*h->object, "CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE");
  ASSERT_NE(holes, nullptr);
  const auto holesCheck = [holes](CAttrSet* set) { return holes->Check(set); };
  const auto mixed = [](LONG staple, LONG punch, LONG holeCount) {
    return std::vector<Item>{{8, 13}, {445, holeCount}, {326, staple}, {344, punch}};
  };
  // On size 13 with 445 at 2, staple 1799 goes with the mixed punch and 1542 does not. With either
  // of them at 0 there is no pair to judge and the rule allows, still after one read of each.
  const std::vector<CallReadsCase> holeCases = {
      {mixed(1799, 1542, 2), 1, {1, 1}},
      {mixed(1542, 1542, 2), 0, {1, 1}},
      {mixed(0, 1542, 1), 1, {1, 1}},
      {mixed(1542, 0, 1), 1, {1, 1}},
  };
  for (const CallReadsCase& c : holeCases)
    ExpectCallReads("CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE", holesCheck, {{"staple", {326}}, {"punch", {344}}}, c);
  Close();
}

// A binding margin against poster and booklet: the sides in their order, a column each for poster and booklet.
TEST_F(QuorvelRules, BindingMarginSidesAgainstPosterAndBooklet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all = {267, 321};
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // A side that does not match costs two reads of 267, one for each column, and 321 is not
  // reached.
  const std::vector<DWORD> missed(2, 267);
  const auto missedRows = [&](int n) {
    std::vector<DWORD> r;
    for (int i = 0; i < n; ++i) r.insert(r.end(), missed.begin(), missed.end());
    return r;
  };
  // There are eight sides. For 267 at 4 the first misses, the second matches and reads 321 in both
  // columns, and six more miss: with the two inputs 2 + 2 + 4 + 12 = 20 reads. Without poster or
  // booklet a matching side does not end the rule. 267 at 7 matches the last side and is refused
  // for the booklet; 267 at 0 misses all eight, so the poster passes.
  RunRuleReads(*h->object, {
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 4}, {321, 0}}, 1,
       reads({missedRows(1), {267, 321, 267, 321}, missedRows(6)})},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 7}, {321, 2}}, 0, reads({missedRows(7), {267, 321, 267, 321}})},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 1}}, 1, reads({missedRows(8)})},
  });
  Close();
}

// The crease orientation's bypass rule asks the crease type once, for "an integer equal to 0", after its inputs.
TEST_F(QuorvelRules, CreaseOrientationBypassAsksTheCreaseOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_CREASEORIENTATIONtoMSIORIENT");
  ASSERT_NE(rule, nullptr);
  // Orientation 1 from the bypass tray with 438 at 2 is a conflict just while there is a crease,
  // so the crease type decides: 0 allows and 1 refuses.
  const std::vector<Item> bypass = {{4136, 1}, {265, 4}, {438, 2}};
  for (const auto& [crease, answer] : {std::pair{0, 1}, {1, 0}})
    ExpectCallReads("crease " + std::to_string(crease), [&](CAttrSet* set) { return rule->Check(set); },
                    {{"crease", {4135}}},
                    {.items = With(bypass, {{4135, crease}}), .answer = answer, .counts = {1}, .first = {{4136, 265, 438, 4135}}});
  Close();
}

// The tab paper-type rule reads the paper source for the paper type, then again for its own step, then the
// tab printing only from Auto or the bypass tray.
TEST_F(QuorvelRules, TabPaperTypeReadsTheSourceAtEachStep) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The second read is the type of the tray in use. From the bypass tray type 54 passes with tab
  // printing at 2. From Auto type 48 is refused at 2 and passes with 4120 at 0. Tray 1 is allowed
  // after the second read of 265, without asking for tab printing.
  RunRuleReads(*h->object, {
      {"CSR_TABPRINTtoPAPERTYPE", {{265, 4}, {388, 54}, {4102, 0}, {4120, 2}}, 1, {265, 388, 265, 4120}},
      {"CSR_TABPRINTtoPAPERTYPE", {{265, 7}, {388, 54}, {4102, 48}, {4120, 2}}, 0, {265, 4102, 265, 4120}},
      {"CSR_TABPRINTtoPAPERTYPE", {{265, 7}, {4102, 48}, {4120, 0}}, 1, {265, 4102, 265, 4120}},
      {"CSR_TABPRINTtoPAPERTYPE", {{265, 1}, {4102, 48}, {4120, 2}}, 1, {265, 4102, 265}},
  });
  Close();
}

}  // namespace
