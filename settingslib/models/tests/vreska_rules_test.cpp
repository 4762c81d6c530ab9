// The constraint and device-option rules of the Vreska and Prazel printers, as tables of conflicting settings,
// and the device-option corrections.
#include <vector>

#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vreska_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// A setting that every rule allows; the cases set their conflicts through the items.
constexpr const char* kAny = "Collate:Yes";
// Interleaf sheets on with OHP paper from "Tray5" and the sheets from "Tray1": allowed as it is.
const std::vector<Item> kOhpOn = {{481, 1}, {265, 4}, {388, 3}, {389, 1}};
// Staples, punches and folds go to the finisher bin.
const std::vector<Item> kToFinisher = {{266, 12}};
// The finisher of kind 10, which takes neither the booklet nor the punch unit.
const std::vector<Item> kFinisherA = {{807, 10}, {794, 0}, {1058, 0}};
// The same from tray 1 and the sheets from tray 2.
const std::vector<Item> kOhpOnFromTray1 = {{481, 1}, {265, 1}, {389, 3}};

class VreskaRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VreskaDriverName(), "6.4.0.3", VreskaItems); }
};

TEST_F(VreskaRules, PaperSizesTraysAndDuplex) {
  RunRules({
      {kAny, {}, ""},
      {kAny, {{8, 70}}, "PAPERSOURCEtoPAPERSIZE"},
      {kAny, {{8, 70}, {265, 4}}, ""},
      {kAny, {{262, 70}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {kAny, {{8, 71}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {kAny, {{481, 1}, {8, 70}, {265, 4}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {kAny, {{8, 70}, {265, 4}, {389, 1}}, ""},
      {kAny, {{404, 1}, {8, 88}, {265, 4}, {407, 257}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {kAny, {{8, 88}, {265, 4}, {407, 257}}, ""},
      {kAny, {{406, 1}, {415, 3}, {262, 44}, {265, 4}, {409, 2}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {kAny, {{262, 43}, {16, 3}, {265, 4}, {388, 1}}, "DUPLEXtoOUTPAPER"},
      {kAny, {{8, 43}, {16, 1}, {265, 4}, {388, 1}}, ""},
      {kAny, {{262, 276}, {16, 2}, {265, 4}}, ""},
      {kAny, {{8, 20}, {265, 4}, {388, 1}}, ""},
      {kAny, {{8, 20}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {kAny, {{8, 71}, {265, 4}, {388, 7}}, "PAPERSIZEtoPAPETYPE"},
      {kAny, {{8, 11}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {kAny, {{262, 6}, {266, 12}, {265, 4}}, "PAPERSIZEtoOUTBIN"},
      {kAny, {{265, 4}, {388, 2}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {kAny, {{4102, 12}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {kAny, {{4102, 12}, {16, 3}, {265, 1}}, ""},
  });
}

TEST_F(VreskaRules, PaperTypesAgainstOutputAndFinishing) {
  RunRules({
      {kAny, {{265, 4}, {388, 3}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {kAny, {{265, 4}, {388, 3}, {444, 2}}, ""},
      {kAny, {{4102, 9}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {kAny, {{405, 1}, {408, 4}, {388, 3}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {kAny, {{388, 3}, {444, 1}}, ""},
      {kAny, With(kToFinisher, {{326, 774}, {4097, 5}}), "FOLDINGtoSTAPLE"},
      {kAny, With(kToFinisher, {{344, 514}, {4097, 4}}), "FOLDINGtoPUNCH"},
      {kAny, With(kToFinisher, {{265, 4}, {388, 3}, {344, 514}}), "PUNCHtoPAPERTYPE"},
      {kAny, With(kToFinisher, {{265, 1}, {388, 3}, {344, 514}}), ""},
      {kAny, With(kToFinisher, {{4102, 9}, {344, 771}}), "PUNCHtoAPSPAPERTYPE"},
      {kAny, With(kToFinisher, {{404, 1}, {407, 4}, {388, 9}, {344, 257}}), "COVERBINtoPUNCHPOSITION"},
      {kAny, {{265, 4}, {388, 12}, {4097, 0}}, ""},
      {kAny, With(kToFinisher, {{265, 4}, {388, 12}, {4097, 4}}), "FOLDINGtoPAPERTYPE"},
      {kAny, With(kToFinisher, {{4102, 3}, {4097, 4}}), "FOLDINGtoAPSPAPERTYPE"},
      {kAny, With(kToFinisher, {{404, 1}, {407, 4}, {388, 9}, {4097, 5}}), "COVERBINtoFOLDING"},
      {kAny, With(kToFinisher, {{404, 1}, {407, 1}, {388, 9}, {4097, 5}}), ""},
      {kAny, {{265, 4}, {388, 3}, {807, 10}, {326, 0}}, ""},
      {kAny, With(kToFinisher, {{265, 4}, {388, 3}, {807, 10}, {326, 774}}), "OUTBINtoPAPERTYPE"},
      {kAny, With(kToFinisher, {{4102, 3}, {326, 774}}), "OUTBINtoPAPERTYPEAPS"},
      {kAny, With(kToFinisher, {{406, 1}, {415, 3}, {409, 4}, {388, 3}, {326, 774}}), "COVERBINtoPAPERTYPE"},
  });
}

// Two holes (445 = 2) and one hole (1) against the staples they cross; portrait is orientation 1 with one page
// per sheet, landscape orientation 2, and two pages per sheet turn the sheet.
TEST_F(VreskaRules, PunchAgainstStaples) {
  const std::vector<Item> b4UpperPunch = {{266, 12}, {8, 12}, {344, 257}, {326, 774}};
  const std::vector<Item> a3BottomPunch = {{266, 12}, {8, 8}, {344, 514}, {326, 774}};
  const std::vector<Item> a3UpperPunch = {{266, 12}, {8, 8}, {344, 257}, {326, 774}};
  RunRules({
      {kAny, With(b4UpperPunch, {{445, 2}}), "STAPLEto3PUNCH"},
      {kAny, With(b4UpperPunch, {{445, 2}, {7, 2}}), "STAPLEto3PUNCH"},
      {kAny, With(b4UpperPunch, {{445, 2}, {262, 12}, {8, 9}}), "STAPLEto3PUNCH"},
      {kAny, With(a3BottomPunch, {{445, 2}}), "STAPLEto3PUNCH"},
      {kAny, With(a3BottomPunch, {{445, 2}, {7, 2}}), ""},
      {kAny, With(a3BottomPunch, {{445, 2}, {295, 2}}), ""},
      {kAny, With(a3UpperPunch, {{445, 2}, {7, 2}}), "STAPLEto3PUNCH"},
      {kAny, With(a3UpperPunch, {{445, 2}}), ""},
      {kAny, With(a3BottomPunch, {{445, 1}}), "STAPLEto3PUNCH"},
      {kAny, With(a3BottomPunch, {{445, 1}, {7, 2}}), ""},
      {kAny, With(a3UpperPunch, {{445, 1}, {7, 2}}), "STAPLEto3PUNCH"},
      {kAny, With(a3UpperPunch, {{445, 1}}), ""},
      {kAny, {{266, 12}, {445, 1}, {8, 257}, {344, 514}, {326, 774}, {7, 2}}, "STAPLEto3PUNCH"},
  });
}

TEST_F(VreskaRules, InterleafSheets) {
  RunRules({
      {kAny, kOhpOn, ""},
      {kAny, With(kOhpOn, {{12, 2}}), "OHPPRINTtoCOPIES"},
      {kAny, With(kOhpOn, {{481, 2}}), "OHPPRINTtoCOPIES"},
      {kAny, {{481, 0}, {12, 5}}, ""},
      {kAny, With(kOhpOn, {{4116, 1}}), "OHPINSERTSHEETtoSEPARATORSHEET"},
      {kAny, With(kOhpOn, {{388, 0}}), "PAPERTYPEtoOHPINSERTSHEET"},
      {kAny, {{481, 1}, {265, 7}, {4102, 0}, {389, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {kAny, {{481, 1}, {265, 7}, {4102, 3}, {389, 1}}, ""},
      {kAny, kOhpOnFromTray1, ""},
      {kAny, With(kOhpOn, {{389, 4}}), "OHPINSERTSHEETBINtoPAPERTYPE"},
      {kAny, With(kOhpOnFromTray1, {{16, 2}}), "DUPLEXtoOHPINSERTSHEET"},
      {kAny, {{481, 1}, {265, 3}, {389, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {kAny, {{481, 1}, {265, 7}, {389, 7}, {4102, 3}}, ""},
      {kAny, With(kOhpOnFromTray1, {{389, 2}, {404, 1}, {407, 2}}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {kAny, With(kOhpOnFromTray1, {{389, 2}, {407, 2}}), ""},
      {kAny, With(kOhpOnFromTray1, {{405, 1}, {408, 3}}), "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {kAny, With(kOhpOnFromTray1, {{406, 1}, {415, 3}, {409, 3}}), "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {kAny, With(kOhpOnFromTray1, {{444, 1}}), "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {kAny, With(kOhpOnFromTray1, {{331, 1}, {4121, 0}}), "OFFSETCATCHtoOHPINSERTSHEET"},
      {kAny, With(kOhpOnFromTray1, {{331, 1}, {4121, 1}}), "OFFSETUNITtoOHPINSERTSHEET"},
      {kAny, With(kOhpOnFromTray1, {{326, 774}, {266, 12}}), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {kAny, With(kOhpOnFromTray1, {{344, 514}, {266, 12}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {kAny, With(kOhpOnFromTray1, {{4097, 4}, {266, 12}}), "FOLDINGtoOHPINSERTSHEET"},
      {kAny, With(kOhpOnFromTray1, {{4112, 1}}), "FINISHING_FOLDtoOHPINSERTSHEET"},
      {kAny, With(kToFinisher, {{326, 774}}), ""},
  });
}

TEST_F(VreskaRules, PrintModeResolutionAndHardDisk) {
  RunRules({
      {kAny, {{443, 4}}, "PRINTMODEtoRESOLUTION"},
      {kAny, {{443, 4}, {271, 257}}, ""},
      {kAny, {{443, 4}, {271, 257}, {8, 270}, {262, 8}, {8194, 1}}, "RESOLUTIONtoPAPERSIZE"},
      {kAny, {{443, 3}, {8, 270}, {262, 8}, {8194, 1}}, ""},
      {kAny, {{771, 0}, {334, 1}}, "HDD"},
      {kAny, {{771, 0}, {334, 0}}, ""},
      {kAny, {{771, 1}, {334, 1}}, ""},
      {kAny, {{771, kAbsent}}, "HDD"},
  });
}

TEST_F(VreskaRules, DeviceOptions) {
  RunOptionCases({
      {"group 1 lacks the envelope", {{804, 1}, {8, 20}, {262, 20}, {327, 5}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 2 keeps it", {{804, 2}, {8, 20}}, 1, {{8, 20}}},
      {"group 2 lacks the postcard", {{804, 2}, {8, 43}, {262, 9}}, 1, {{8, 9}, {262, 9}}},
      {"groups 0, 3 and 4 lack B4", {{804, 3}, {262, 12}}, 1, {{8, 9}, {262, 267}}},
      {"group 5", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"no group", {{804, kAbsent}, {8, 43}}, 1, {{8, 43}}},
      {"no side tray", {{780, 0}, {266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"side tray", {{780, 1}, {266, 15}, {444, 2}}, 1, {{266, 15}, {444, 2}}},
      {"no hard disk", {{771, 0}, {334, 2}, {794, 0}}, 1, {{334, 0}}},
      {"hard disk", {{771, 1}, {334, 2}}, 1, {{334, 2}}},
      {"booklet unit without the hard disk", {{771, 0}, {794, 1}}, 0},
      {"hard disk and RAM disk", {{771, 1}, {1429, 1}}, 0},
  });
}

class PrazelRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PrazelDriverName(), "6.9.0.1", PrazelItems); }
};

TEST_F(PrazelRules, SizesAndPaperTypes) {
  RunRules({
      {kAny, {}, ""},
      {kAny, {{8, 419}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {kAny, {{8, 419}, {265, 4}, {388, 26}}, ""},
      {kAny, {{262, 419}, {16, 2}, {265, 4}, {388, 26}}, "DUPLEXtoOUTPAPER"},
      {kAny, {{8, 43}, {265, 4}, {388, 7}}, ""},
      {kAny, {{8, 43}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {kAny, {{8, 20}, {265, 4}, {388, 1}}, "PAPERSIZEtoPAPETYPE"},
      {kAny, {{262, 6}, {266, 12}, {265, 4}}, "PAPERSIZEtoOUTBIN"},
      {kAny, {{265, 4}, {388, 68}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {kAny, {{265, 4}, {388, 3}, {16, 3}}, ""},
      {kAny, {{4102, 80}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {kAny, {{265, 4}, {388, 26}, {444, 2}}, ""},
      {kAny, {{265, 4}, {388, 26}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {kAny, {{4102, 87}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {kAny, {{404, 1}, {407, 4}, {388, 58}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {kAny, {{404, 1}, {407, 1}, {388, 58}, {444, 1}}, ""},
      {kAny, With(kToFinisher, {{265, 4}, {388, 68}, {344, 771}}), "PUNCHtoPAPERTYPE"},
      {kAny, With(kToFinisher, {{4102, 87}, {344, 514}}), "PUNCHtoAPSPAPERTYPE"},
      {kAny, With(kToFinisher, {{4102, 26}, {344, 514}}), ""},
      {kAny, {{265, 4}, {388, 8}, {4097, 0}}, ""},
      {kAny, With(kToFinisher, {{265, 4}, {388, 8}, {4097, 5}}), "FOLDINGtoPAPERTYPE"},
      {kAny, With(kToFinisher, {{4102, 85}, {4097, 4}}), "FOLDINGtoAPSPAPERTYPE"},
      {kAny, With(kToFinisher, {{405, 1}, {408, 4}, {388, 26}, {4097, 5}}), "COVERBINtoFOLDING"},
      {kAny, With(kToFinisher, {{807, 3}, {326, 774}, {265, 4}, {388, 26}}), "OUTBINtoPAPERTYPE"},
      {kAny, {{807, 3}, {326, 0}, {265, 4}, {388, 26}}, ""},
      {kAny, {{404, 1}, {8, 74}, {407, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {kAny, {{405, 1}, {8, 74}, {408, 1}}, ""},
      {kAny, With(kToFinisher, {{445, 2}, {8, 12}, {344, 257}, {326, 774}}), "STAPLEto3PUNCH"},
  });
}

// The interleaf-sheet rules and the hard-disk rule allow everything, also without their items.
TEST_F(PrazelRules, SwitchedOffRulesAllow) {
  RunRules({
      {kAny, {{481, 1}, {12, 5}, {16, 2}, {4116, 1}, {444, 1}}, ""},
      {kAny, {{481, kAbsent}, {389, kAbsent}, {441, kAbsent}}, ""},
      {kAny, {{771, 0}, {334, 1}}, ""},
  });
}

TEST_F(PrazelRules, DeviceOptions) {
  RunOptionCases({
      {"no tray module", With(kFinisherA, {{805, 0}, {265, 3}, {4116, 257}}), 1, {{265, 7}, {4116, 0}}},
      {"tray module 1 keeps tray 2", With(kFinisherA, {{805, 1}, {265, 3}}), 1, {{265, 3}}},
      {"tray module 1 lacks tray 3", With(kFinisherA, {{805, 1}, {265, 2}}), 1, {{265, 7}}},
      {"tray module 2", {{805, 2}, {407, 257}, {4116, 2}, {409, 3}}, 1, {{407, 1}, {4116, 0}, {409, 3}}},
      {"tray module 3", {{805, 3}, {265, 2}}, 1, {{265, 2}}},
      {"finisher 7 without the large tray module", {{805, 1}}, 0},
      {"finisher 10 without a tray module", With(kFinisherA, {{805, 0}}), 1},
      {"group 2 lacks the envelope 419", {{804, 2}, {8, 419}}, 1, {{8, 9}, {327, 8}}},
      {"group 1 keeps it", {{804, 1}, {8, 419}}, 1, {{8, 419}}},
  });
}

// The OHP-paper and interleaf-tray rules read their two values first, then test each built row in its own order
// of items (inputs 265, 388, 4102, 481 and 265, 389, 481 read first by every check).
// The paper-type rule reads the paper size and the output size, then the tray and the paper type it names,
// whatever the size.
TEST_F(VreskaRules, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 7}, {4102, 48}, {388, 1}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 43}, {265, 4}, {4102, 48}, {388, 2}}, 1, {8, 262, 265, 388}},
      {{{8, 43}, {262, 9}, {265, 4}, {4102, 0}, {388, 0}}, 1, {8, 262, 265, 388}},
  });
  Close();
}

TEST_F(PrazelRules, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 7}, {4102, 48}, {388, 1}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 43}, {265, 4}, {4102, 48}, {388, 0}}, 0, {8, 262, 265, 388}},
      {{{8, 43}, {262, 9}, {265, 4}, {4102, 0}, {388, 0}}, 1, {8, 262, 265, 388}},
  });
  Close();
}

TEST_F(VreskaRules, InterleafRulesReadTheirValuesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 0}, {481, 1}}, 0,
       {388, 4102, 265, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {4102, 3}, {481, 1}}, 1, {388, 4102}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 2}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

using CCountedVreska = PortraitCounted<CQvDdmVreska>;

// The staple and punch rule asks the sheet's orientation first with the punch unit 2, with unit 1 only when no
// pair of every sheet holds, and never otherwise.
TEST_F(VreskaRules, StaplePunchAsksTheOrientationOnlyWhenNeeded) {
  InstallUnregistered<CCountedVreska> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "6.4.0.3",
                                            kKindPrinter, 1009, 1302);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    LONG holes, size, punch, staple;
    int answer, portraits;
  } cases[] = {
      {2, 12, 257, 774, 0, 1},  // refused on every sheet, asked all the same
      {1, 7, 771, 774, 0, 0},   // refused on every sheet: not asked
      {1, 8, 514, 774, 0, 1},
      {0, 12, 257, 774, 1, 0},
  };
  std::vector<CountedRuleCase> counted;
  for (const auto& c : cases)
    counted.push_back({"CSR_STAPLEto3PUNCH",
                       {{8, 9}, {262, c.size}, {344, c.punch}, {326, c.staple}, {445, c.holes}, {7, 1}, {295, 1}},
                       c.answer,
                       {c.portraits}});
  RunCountedRuleAnswers(*h->object, {&CCountedVreska::portraits}, counted);
  Close();
}

// The staple and punch rule reads the punch unit once after its inputs. Unit 1 tries its table of every sheet
// first, each size's output-size rows before its "SameAsPaperSize" rows, and asks the sheet only after; unit 2
// asks the sheet first, then its table the same way.
TEST_F(VreskaRules, StaplePunchTriesItsTablesRowByRow) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  const std::vector<ReadTally> tallies = {{"unit", {445}}, {"pages", {295}}, {"output size", {262}}};
  const auto positions = [](LONG holes, LONG paper, LONG output, LONG punch, LONG staple, LONG pages) {
    return std::vector<Item>{{8, paper}, {262, output}, {344, punch}, {326, staple}, {445, holes}, {7, 1}, {295, pages}};
  };
  // Unit 1, A4 lying with the right punch and the top-left staple: 35 output-size rows and 35 paper-size rows of
  // the table, the sheet, 10 output-size rows, then the first paper-size row of the lying sheet.
  ExpectCallReads("unit 1 lying", check, tallies,
                  {positions(1, 9, 267, 1028, 774, 2), 0, {1, 1, 47}, {},
                   std::vector<DWORD>{8, 262, 344, 326, 445, 262}});
  // Unit 2, B5 with the left punch and the top-left staple: the sheet, 26 output-size rows, then the paper-size
  // rows up to B5's first.
  ExpectCallReads("unit 2 B5", check, tallies,
                  {positions(2, 13, 267, 771, 774, 1), 0, {1, 1, 28}, {},
                   std::vector<DWORD>{8, 262, 344, 326, 445, 295}});
  ExpectCallReads("unit 0", check, tallies,
                  {positions(0, 13, 267, 771, 774, 1), 1, {1, 0, 1}, std::vector<DWORD>{8, 262, 344, 326, 445}});
  Close();
}

// The finisher-bin paper-type rules test the finisher of kind 10 with stapling, then, when that does not hold or
// its rows matched none, the finisher of kind 7 with stapling: the finisher read again after the rows of kind 10.
TEST_F(VreskaRules, FinisherBinTypesTryKind7AfterTheRowsOfKind10) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, {
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {807, 10}, {326, 1}}, 1, {265, 388, 807, 326, 265, 388, 265, 388, 807}},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 3}, {807, 10}, {326, 1}}, 0, {265, 388, 807, 326, 265, 388}},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}, {807, 7}, {326, 1}}, 0, {265, 388, 807, 807, 326, 265, 388, 265, 388}},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {807, 10}, {326, 1}}, 1,
       {265, 4102, 807, 326, 265, 4102, 265, 4102, 807}},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 1}, {404, 1}, {407, 4}, {807, 10}, {326, 1}}, 1, {388, 404, 407, 807, 326, 388, 388, 807}},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 1}, {404, 0}, {405, 0}, {406, 0}, {807, 10}, {326, 1}}, 1, {388, 404, 405, 406}},
  });
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(VreskaRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

}  // namespace
