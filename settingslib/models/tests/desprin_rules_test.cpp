// The constraint rules and device-option rules of CQvDdmDesprin: each rule over sets of only its items, and
// the rules in the flow of a committed setting string or device update.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/desprin_drivers.h"
#include "settingslib/models/desprin/desprin.h"
#include "settingslib/models/tests/desprin_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks the rules along two paths. RunAnswers calls a named rule directly over just the items and
// texts of its row, where 1 means allowed and 0 refused, so an item left out of the row is missing
// for the rule. RunRules and RunOptionCases send a setting string or device update through the
// whole flow and expect the name of the refusing rule without its prefix, or no name when the
// input is accepted. SetUp prepares the driver and its items before each test; the direct path
// opens and closes the object itself.
class DesprinRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::DesprinDriverName(0), "2.6.0.3", DesprinItems);
    StartItems();
  }
  void RunAnswers(const std::vector<RuleAnswerCase>& cases) {
    // A failed Open ends the helper here, before h->object is dereferenced.
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
    Close();
  }
};

// Print types: collation, the document name, the hard disk.
TEST_F(DesprinRules, PrintTypes) {
  // Print types 2 and 3 (item 334) are refused without collation (18 at 0), while type 1 passes.
  // The first row leaves 18 out and type 0 is still refused, so a missing item does not count as
  // off. For type 3 with 335 at 0 the text 347 must be present and not empty; 335 at 1 lifts that.
  // CSR_HDD passes type 0 with 771 at 0 or 1 but refuses the value 5.
  RunAnswers({
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 0}}, 0},
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 2}, {18, 0}}, 0},
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 3}, {18, 0}}, 0},
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 1}, {18, 0}}, 1},
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 3}, {18, 1}}, 1},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {{334, 3}, {335, 0}}, 0},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {{334, 3}, {335, 0}}, 0, {{347, ""}}},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {{334, 3}, {335, 0}}, 1, {{347, "doc"}}},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {{334, 3}, {335, 1}}, 1},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {{334, 1}, {335, 0}}, 1},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {{334, 3}}, 0, {{347, "doc"}}},
      {"CSR_HDD", {{334, 0}, {771, 0}}, 1},
      {"CSR_HDD", {{334, 0}, {771, 1}}, 1},
      {"CSR_HDD", {{334, 0}, {771, 5}}, 0},
      {"CSR_HDD", {{334, 4}, {771, 0}}, 0},
      {"CSR_HDD", {{334, 7}, {771, 1}}, 1},
  });
}

// The device rules by job-owner mode and account pop-up on both levels, the report address, the hard disk and
// the finisher.
TEST_F(DesprinRules, DeviceRules) {
  // First level: with 1068 at 0 and 1031 at 7 an empty text 1025 refuses. 1069 at 1 keeps the
  // second level out, so an empty 1054 passes.
  const std::vector<Item> admin7 = {{1068, 0}, {1031, 7}, {1069, 1}, {1082, 0}};
  // Second level: 1069 at 0 and 1082 at 7 ask for text 1054. 1068 at 1 keeps the first level out,
  // so a name in 1025 does not help.
  const std::vector<Item> user7 = {{1068, 1}, {1031, 0}, {1069, 0}, {1082, 7}};
  // The first row gives no 1025 text and passes, the second gives an empty one and is refused; the
  // report address 1051 is refused in both situations. Two finisher rules have names that differ
  // only in letter case. HDDtoFINISHER compares 771 with 807, while HDDtoFinisher needs 773, so
  // with 771 and 807 both at 1 the first answers 1 and the second 0.
  RunAnswers({
      {"DEVCSR_JobOwnerName", admin7, 1},
      {"DEVCSR_JobOwnerName", admin7, 0, {{1025, ""}}},
      {"DEVCSR_JobOwnerName", admin7, 1, {{1025, "owner"}, {1054, ""}}},
      {"DEVCSR_JobOwnerName", {{1068, 1}, {1031, 7}, {1069, 1}, {1082, 0}}, 1, {{1025, ""}}},
      {"DEVCSR_JobOwnerName", {{1068, 0}, {1031, 0}, {1069, 1}, {1082, 0}}, 1, {{1025, ""}}},
      {"DEVCSR_JobOwnerName", user7, 0, {{1025, ""}, {1054, ""}}},
      {"DEVCSR_JobOwnerName", user7, 0, {{1025, "owner"}, {1054, ""}}},
      {"DEVCSR_JobOwnerName", user7, 1, {{1054, "user"}}},
      {"DEVCSR_JobOwnerName", {{1068, 0}, {1031, 7}, {1069, 0}, {1082, 7}}, 0, {{1025, "owner"}, {1054, ""}}},
      {"DEVCSR_JobOwnerName", {{1068, 0}, {1031, 7}, {1069, 0}}, 0, {{1025, ""}}},
      {"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", {{1050, 1}}, 0, {{1051, ""}}},
      {"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", {{1050, 1}}, 1, {{1051, "a@b"}}},
      {"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", {{1050, 0}}, 1, {{1051, ""}}},
      {"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", {{1050, 1}}, 0},
      {"DEVCSR_HDDtoFINISHER", {{771, 0}, {807, 0}}, 1},
      {"DEVCSR_HDDtoFINISHER", {{771, 0}, {807, 1}}, 0},
      {"DEVCSR_HDDtoFINISHER", {{771, 1}, {807, 1}}, 1},
      {"DEVCSR_HDDtoFINISHER", {{771, 1}, {807, 2}}, 0},
      {"DEVCSR_HDDtoFINISHER", {{771, 2}, {807, 0}}, 0},
      {"DEVCSR_HDDtoFinisher", {{771, 1}, {807, 1}}, 0},
  });
  // In the device update: the refusing rule stores nothing.
  RunOptionCases({
      {"job owner 7 without a name", {{1068, 0}, {1031, 7}}, 0, {}, "JobOwnerName", {{1025, ""}}},
      {"job owner 7 with a name", {{1068, 0}, {1031, 7}}, 1, {{1031, 7}}, {}, {{1025, "owner"}}},
      {"the finisher without the hard disk", {{771, 0}, {773, 0}, {807, 1}}, 0, {}, "HDDtoFINISHER"},
      {"the base family's finisher item missing", {{773, kAbsent}}, 0, {}, "HDDtoFinisher"},
  });
}

// Finishing: the finisher, the bins, paper types from the manual tray and by automatic selection, the
// mixed-size staples, page composition and the binding margin.
TEST_F(DesprinRules, Finishing) {
  // Several rows sit on both sides of a range: margin sides 1 and 8 are refused with 498 at 1,
  // while 0 and 9 pass; staples 1 and 10 clash with page composition, while 0 and 11 pass. The
  // mixed-size staples 9 and 10 take sources 7 and 4 here but not 1 and 257. The last rule answers
  // 1 over an empty set, so it depends on no item.
  RunAnswers({
      {"CSR_FINISHERtoSTAPLE", {{807, 0}, {320, 0}}, 1},
      {"CSR_FINISHERtoSTAPLE", {{807, 0}, {320, 3}}, 0},
      {"CSR_FINISHERtoSTAPLE", {{807, 1}, {320, 3}}, 1},
      {"CSR_FINISHERtoSTAPLE", {{807, 2}, {320, 0}}, 0},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 2}, {266, 1}}, 0},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 2}, {266, 12}}, 1},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 0}, {266, 15}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {320, 0}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {320, 3}}, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 35}, {320, 10}}, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 22}, {320, 3}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 7}, {388, 1}, {320, 3}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {320, 11}}, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 33}, {320, 8}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 4}, {4102, 33}, {320, 8}}, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 48}, {320, 8}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 9}, {265, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 10}, {265, 257}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 9}, {265, 7}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 10}, {265, 4}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 2}, {265, 1}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 9}, {498, 0}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 10}, {498, 1}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 3}, {498, 0}}, 1},
      {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 1}, {498, 1}}, 0},
      {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 8}, {498, 1}}, 0},
      {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 1}, {498, 0}}, 1},
      {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 0}, {498, 1}}, 1},
      {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 9}, {498, 1}}, 1},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 1}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 10}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 0}, {321, 2}}, 1},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 3}, {321, 0}}, 1},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 11}, {321, 2}}, 1},
      {"CSR_FINISHERorSIDETRAYtoEXTDISCHARGE", {}, 1},
  });
}

// Covers, insert sheets and transparency interleaves.
TEST_F(DesprinRules, CoversInsertSheetsAndInterleaves) {
  // The three bin rules refuse an interleave (481 at 1) drawn from the same bin as the sheet it
  // meets: 407 = 3 with 389 = 3 fails, 407 = 1 with 389 = 7 passes. Each compares its own sheet,
  // so the back cover passes with 408 = 2 and 389 = 3 although 407 is 3 too. An insert sheet needs
  // a position: 415 at 0 fails and 3 passes, but with 406 at 0 none is asked for.
  RunAnswers({
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 1}, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 2}, {404, 1}, {405, 0}, {406, 0}}, 1},
      {"CSR_BOOKLETtoCOVERSHEET", {{321, 2}, {405, 1}, {406, 0}}, 0},
      {"CSR_BOOKLETtoCOVERSHEET", {{321, 2}, {405, 0}, {406, 0}}, 1},
      {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 1}, {404, 1}}, 0},
      {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 2}, {404, 1}}, 0},
      {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 0}, {404, 1}}, 1},
      {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 2}, {481, 1}}, 0},
      {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 3}, {481, 0}}, 1},
      {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 1}, {481, 1}}, 1},
      {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 5}, {481, 1}}, 1},
      {"CSR_INSERTSHEETtoINSERTSHEETPOS", {{406, 1}, {409, 1}, {415, 0}}, 0},
      {"CSR_INSERTSHEETtoINSERTSHEETPOS", {{406, 1}, {409, 1}, {415, 3}}, 1},
      {"CSR_INSERTSHEETtoINSERTSHEETPOS", {{406, 0}, {409, 1}, {415, 0}}, 1},
      {"CSR_INSERTSHEETtoINSERTSHEETPOS", {{406, 1}, {415, 0}}, 0},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 1}, {481, 1}}, 0},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 2}, {481, 1}}, 1},
      {"CSR_OFFSETCATCHtoOHPINSERTSHEET", {{331, 2}, {481, 1}}, 0},
      {"CSR_OFFSETCATCHtoOHPINSERTSHEET", {{331, 0}, {481, 1}}, 1},
      {"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", {{320, 0}, {481, 1}}, 1},
      {"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", {{320, 3}, {481, 1}}, 0},
      {"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", {{320, 3}, {481, 0}}, 1},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}}, 0},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {407, 1}, {389, 7}}, 1},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {407, 3}, {389, 3}}, 0},
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 1}, {408, 2}, {389, 2}}, 0},
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 1}, {408, 2}, {389, 3}, {407, 3}}, 1},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 1}, {481, 1}, {409, 4}, {389, 4}}, 0},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 0}, {481, 1}, {409, 4}, {389, 4}}, 1},
      {"CSR_PRINTMODEtoRESOLUTION", {{271, 264}, {443, 4}}, 0},
      {"CSR_PRINTMODEtoRESOLUTION", {{271, 776}, {443, 4}}, 0},
      {"CSR_PRINTMODEtoRESOLUTION", {{271, 257}, {443, 4}}, 1},
      {"CSR_PRINTMODEtoRESOLUTION", {{271, 264}, {443, 3}}, 1},
  });
}

// Paper sizes against the paper sources per paper-size group, with user papers 3 (200.0 x 300.0 mm), 4 (120.0
// x 200.0 mm) and 6 (90.0 x 200.0 mm) defined and 5 not.
TEST_F(DesprinRules, PaperSizesAndSources) {
  // The forms must exist before the rules run, since user papers are judged by their defined size.
  // Number 6 differs from 4 only in its short edge, and these 90.0 mm are refused even from Tray5,
  // which takes the 120.0 mm of number 4.
  AddUserForm(3, 2000, 3000);
  AddUserForm(4, 1200, 2000);
  AddUserForm(6, 900, 2000);
  // Output 267 leaves the paper itself to be judged; another output size is judged in its place.
  // So paper 270 with output 9 passes from tray 1, but with 267 it is refused even from tray 4.
  auto source = [](LONG group, LONG output, LONG paper, LONG tray) {
    return std::vector<Item>{{804, group}, {262, output}, {8, paper}, {265, tray}};
  };
  const char* kSource = "CSR_PAPERSOURCEtoPAPERSIZE";
  const char* kUser = "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION";
  // The group changes the answer for the same paper and tray: paper 12 is refused from trays 7 and
  // 4 in group 0 and taken in group 1. User paper 265 is refused from tray 3 but taken from 4. The
  // undefined 266 fails the definition rule with output 267 and passes once the output is the
  // defined 264, because then the output size counts.
  RunAnswers({
      {kSource, source(0, 267, 12, 7), 0},
      {kSource, source(0, 267, 12, 4), 0},
      {kSource, source(1, 267, 12, 7), 1},
      {kSource, source(1, 267, 12, 4), 1},
      {kSource, source(2, 267, 261, 4), 0},
      {kSource, source(1, 267, 261, 4), 1},
      {kSource, source(1, 281, 9, 4), 1},
      {kSource, source(1, 281, 9, 1), 0},
      {kSource, source(0, 281, 12, 7), 0},
      {kSource, source(3, 267, 7, 1), 0},
      {kSource, source(3, 267, 7, 4), 1},
      {kSource, source(2, 267, 257, 2), 1},
      {kSource, source(0, 9, 270, 1), 1},
      {kSource, source(0, 267, 270, 4), 0},
      {kSource, source(0, 267, 256, 4), 0},
      {kSource, source(5, 267, 9, 7), 0},
      {kSource, source(0, 267, 9, 11), 0},
      {kSource, source(2, 267, 264, 3), 1},
      {kSource, source(2, 267, 265, 3), 0},
      {kSource, source(2, 267, 265, 4), 1},
      {kSource, source(0, 266, 9, 1), 0},
      {kSource, source(0, 266, 9, 4), 1},
      {kUser, {{262, 267}, {8, 264}}, 1},
      {kUser, {{262, 267}, {8, 265}}, 1},
      {kUser, {{262, 267}, {8, 266}}, 0},
      {kUser, {{262, 287}, {8, 9}}, 0},
      {kUser, {{262, 264}, {8, 266}}, 1},
      {kUser, {{262, 267}, {8, 9}}, 1},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 270}, {262, 267}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 270}, {262, 9}}, 1},
      {"CSR_RESOLUTIONtoPAPERSIZE", {{443, 4}, {8, 66}}, 0},
      {"CSR_RESOLUTIONtoPAPERSIZE", {{443, 4}, {8, 9}}, 1},
  });
  // In the flow: A1 reduced to A4 from Tray1, but not at 1200 dpi; a user paper the trays do not take.
  RunRules({
      {"PaperSize:A1,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:A1,OutPaper:A4,PaperSource:Tray1,PrintMode:HighMinute,Res:1200", {}, "RESOLUTIONtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Tray2", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Tray5", {}, ""},
      {"PaperSize:User6,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSource:Tray1", {{804, 0}, {8, 12}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSource:Tray1", {{804, 1}, {8, 12}}, ""},
  });
}

// Staple positions against the paper size, pages per sheet and orientation.
TEST_F(DesprinRules, StaplePositionsBySize) {
  // With the default output 267 the paper is judged; the row with output 8 on paper 9 is judged as
  // 8 and refused.
  auto staple = [](LONG position, LONG nup, LONG orientation, LONG paper, LONG output = 267) {
    return std::vector<Item>{{320, position}, {295, nup}, {7, orientation}, {262, output}, {8, paper}};
  };
  const char* kStaple = "CSR_PAPERSIZEtoSTAPLEPOSITION";
  const char* kMix = "CSR_STAPLE_MIXSIZEtoPAPERSIZE";
  const char* kMixDuplex = "CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX";
  // Staple 1 on paper 9 fits orientation 1 and not 2. Paper 8 turns this round, and so do two
  // pages per sheet, where orientation 1 is refused and 2 passes. Orientation 3 is refused even
  // without a staple, and so is a set that lacks 262. In the duplex rule staple 10 on paper 8
  // refuses duplex 2 and takes 3, paper 1 refuses 3, and staple 9 is not concerned.
  RunAnswers({
      {kStaple, staple(1, 1, 1, 9), 1},
      {kStaple, staple(1, 1, 2, 9), 0},
      {kStaple, staple(1, 1, 1, 8), 0},
      {kStaple, staple(1, 1, 2, 8), 1},
      {kStaple, staple(1, 2, 1, 9), 0},
      {kStaple, staple(1, 2, 2, 9), 1},
      {kStaple, staple(7, 16, 1, 8), 1},
      {kStaple, staple(5, 32, 1, 12), 1},
      {kStaple, staple(3, 3, 1, 9), 0},
      {kStaple, staple(1, 1, 1, 14), 1},
      {kStaple, staple(1, 1, 1, 9, 8), 0},
      {kStaple, staple(1, 1, 1, 261), 0},
      {kStaple, staple(2, 3, 2, 261), 1},
      {kStaple, staple(0, 1, 3, 9), 0},
      {kStaple, {{320, 1}, {295, 1}, {7, 1}, {8, 9}}, 0},
      {kMix, {{262, 267}, {8, 9}, {320, 9}}, 1},
      {kMix, {{262, 9}, {8, 9}, {320, 9}}, 0},
      {kMix, {{262, 267}, {8, 261}, {320, 10}}, 0},
      {kMix, {{262, 267}, {8, 257}, {320, 10}}, 1},
      {kMix, {{262, 9}, {8, 261}, {320, 3}}, 1},
      {kMixDuplex, {{320, 10}, {262, 267}, {8, 8}, {16, 2}}, 0},
      {kMixDuplex, {{320, 10}, {262, 267}, {8, 8}, {16, 3}}, 1},
      {kMixDuplex, {{320, 10}, {262, 267}, {8, 1}, {16, 3}}, 0},
      {kMixDuplex, {{320, 9}, {262, 267}, {8, 8}, {16, 2}}, 1},
      {kMixDuplex, {{320, 10}, {262, 9}, {8, 9}, {16, 3}}, 1},
  });
  // The base family's rule refuses a double staple on 8.5X13 that this family's allows.
  RunRules({
      {"PaperSize:A4,OutPaper:A4,OutBin:Finisher,Staple:LeftDouble", {}, ""},
      {"PaperSize:8.5X13,OutPaper:8.5X13,OutBin:Finisher,Staple:LeftDouble", {},
       "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"PaperSize:A4,OutBin:Finisher,Staple:MixSize,EnableMixsizePrint:Yes", {}, ""},
      {"PaperSize:A4,OutBin:Finisher,Staple:MixSize", {}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"PaperSize:A4,OutBin:MainTray,Staple:UpperLeft,OutPaper:A4", {}, "OUTBINtoSTAPLEPOSITION"},
  });
}

}  // namespace
