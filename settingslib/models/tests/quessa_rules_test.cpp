#include <string>
#include <vector>

#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/tests/quessa_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class QuessaRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuessaDriverName(), "6.4.0.0", QuessaItems); }
};

// OHP insert sheets on, from the automatic tray on OHP film.
const std::vector<Item> kOhpSheets = {{481, 1}, {389, 1}, {4102, 3}};

TEST_F(QuessaRules, SpecialSizes) {
  RunRules({
      {"PaperSize:Hagaki,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:11X17,OutPaper:SameAsPaperSize,PaperSource:Auto", {{8194, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,PaperSource:Tray1", {}, ""},
      // A source outside the columns is not restricted.
      {"PaperSize:A4,OutPaper:COM10", {{265, 257}, {4102, 1}}, ""},
      {"PaperSize:A4,OutPaper:COM10,PaperSource:Tray5,PaperType:SuperThick", {}, ""},
      {"PaperSize:A4,OutPaper:COM10,PaperSource:Tray5,PaperType:Thick", {{16, 3}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:LongAx3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:LongAx3,PaperSource:Tray5,SeparatorSheet:Tray1", {}, "PAPERSIZEtoSEPARATOR_SHEET"},
      {"PaperSize:LongAx3,PaperSource:Tray5,PaperType:OHP", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:LongAx3,PaperSource:Tray5,Res:1200,PrintMode:HighMinute", {}, "RESOLUTIONtoPAPERSIZE"},
      {"PaperSize:LongAx3,PaperSource:Tray5", {}, ""},
      {"FaceCoverTray:Tray1", {{8, 307}, {262, 267}, {265, 4}, {388, 1}, {404, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"FaceCoverTray:Tray5", {{8, 307}, {262, 267}, {265, 4}, {388, 1}, {404, 1}}, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick,InsertSheetTray:Tray1", {{406, 1}, {415, 2}},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperType:NormalReverce,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:OHP,PaperSource:Auto", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:Thin,PaperSource:Auto", {{16, 2}}, ""},
      {"Res:1200,PrintMode:Normal", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      {"Res:1200,PrintMode:HighMinute,PaperSize:A2,OutPaper:A4", {{8194, 1}}, "RESOLUTIONtoPAPERSIZE"},
  });
}

TEST_F(QuessaRules, OhpInsertSheets) {
  RunRules({
      {"OHPInsertSheet:Yes,Copies:2", {{389, 1}, {4102, 3}}, "OHPPRINTtoCOPIES"},
      {"OHPInsertSheet:Yes,Copies:1", {{389, 1}, {4102, 3}}, ""},
      {"OHPInsertSheet:No,Copies:5", {}, ""},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick,OHPInsertSheetBin:Tray1", {{481, 0}}, ""},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick,OHPInsertSheetBin:Tray1", kOhpSheets,
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"SeparatorSheet:Tray1", kOhpSheets, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"SeparatorSheet:Off", kOhpSheets, ""},
      {"Copies:1", {{481, 2}, {12, 2}}, "OHPPRINTtoCOPIES"},
      {"PaperSource:Auto", kOhpSheets, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Normal", kOhpSheets, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:Tray5,PaperType:OHP", kOhpSheets, ""},
      {"PaperSource:Tray5,PaperType:OHP,OHPInsertSheetBin:Tray5", kOhpSheets, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperTypeForAPS:Normal", kOhpSheets, ""},
      {"FaceCoverTray:Tray2,OHPInsertSheetBin:Tray2", {{404, 1}, {805, 1}, {481, 1}, {4102, 3}},
       "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"FaceCoverTray:Tray1,OHPInsertSheetBin:Tray2", {{404, 1}, {805, 1}, {481, 1}, {4102, 3}}, ""},
      {"ReverceCoverTray:Tray1", {{405, 1}, {481, 1}, {389, 1}, {4102, 3}}, "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"Duplex:LongEdge,PaperSource:Tray1", kOhpSheets, "DUPLEXtoOHPINSERTSHEET"},
      {"Duplex:None,PaperSource:Tray1", kOhpSheets, ""},
  });
}

// The colour and eco-printing rules of the Talmeq printer pass on this one.
TEST_F(QuessaRules, InheritedRulesSwitchedOff) {
  const std::vector<RuleCase> cases = {
      {"Copies:1", {{8224, 1}, {488, 0}, {265, 1}}, "ECOPRINTtoTONERSAVE"},
      {"Copies:1", {{8224, 1}, {388, 1}, {488, 1}, {8197, 2}, {265, 4}}, "ECOPRINTtoPAPERTYPE"},
  };
  Install(catalogue::TalmeqDriverName(), "6.3.0.0", QuessaItems);
  RunRules(cases);
  Install(catalogue::QuessaDriverName(), "6.4.0.0", QuessaItems);
  std::vector<RuleCase> allowed = cases;
  for (RuleCase& c : allowed) c.refusedBy.clear();
  RunRules(allowed);
}

// Rules that earlier rules hide behind a refusal of their own, checked alone on the working set.
TEST_F(QuessaRules, RulesOnTheirOwn) {
  RunWorkingRuleAnswers({
      // An absent OHP insert-sheet item counts as on.
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, kAbsent}, {8, 20}, {389, 1}}, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 0}, {8, 20}, {389, 1}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 1}, {8, 20}, {389, 4}}, 1},
      // Two absent trays count as equal.
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 1}, {481, 1}, {409, kAbsent}, {389, kAbsent}}, 0},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 1}, {481, 1}, {409, kAbsent}, {389, 1}}, 1},
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 0}, {408, 1}, {389, 1}}, 1},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, kAbsent}}, 0},
      // No row matched prohibits.
      {"CSR_OHPPRINTtoCOPIES", {{481, 2}}, 0},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 1}, {4116, 1}}, 0},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 3}, {4116, 0}}, 0},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{481, 1}, {265, 7}, {4102, 0}}, 0},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{481, 1}, {265, 4}, {388, 3}, {4102, 0}}, 1},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{481, 1}, {265, 4}, {388, 0}, {4102, 3}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 308}, {265, 7}, {4102, 3}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 308}, {265, 4}, {388, 3}, {4102, 0}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 311}, {265, 7}, {4102, 1}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 43}, {265, 7}, {4102, 2}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 43}, {265, 7}, {4102, kAbsent}}, 0},
  });
}

TEST_F(QuessaRules, DeviceOptions) {
  RunOptionCases({
      {"no module: OHP sheets from Tray3 end", {{805, 0}, {389, 2}, {481, 1}}, 1, {{389, 7}, {481, 0}}},
      {"no module: paper from Tray2", {{805, 0}, {265, 3}, {4116, 2}}, 1, {{265, 7}, {4116, 0}}},
      {"module 1 keeps Tray2", {{805, 1}, {265, 3}, {407, 2}, {389, 3}, {481, 1}}, 1,
       {{265, 3}, {407, 1}, {389, 3}, {481, 1}}},
      {"module 2 keeps all", {{805, 2}, {265, 2}, {408, 2}}, 1, {{265, 2}, {408, 2}}},
      {"module 3 is none of the table", {{805, 3}, {265, 2}}, 1, {{265, 2}}},
      {"RAM disk raises the least memory", {{1429, 1}, {803, 1}}, 1, {{803, 1}, {1429, 1}}},
      {"hard disk with the middle memory", {{771, 1}, {803, 1}, {334, 1}}, 1, {{771, 1}, {334, 1}}},
      {"colour restriction is no option here", {{1106, 1}, {270, 0}, {293, 1}}, 1, {{270, 0}, {293, 1}}},
  });
  RunOptionCases({
      {"RAM disk with the least memory", {{1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
      {"both disks", {{771, 1}, {1429, 1}, {803, 2}}, 0, {}, "RAMDisktoHDD"},
  });
  QuessaItems();
  Given({{803, 0}, {771, 1}, {1429, 1}, {334, 2}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_CONFIDENTIALUSERNAME", "DEVAC_DuplexUnit", "DEVAC_HDD",
                                      "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_Finisher", "DEVAC_EXIT2TRAY",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray", "DEVAC_RAMDisk",
                                      "DEVAC_Memory", "DEVAC_TrayModuleSelect", "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(h->object->deviceRules).back(), "DEVCSR_RAMDisktoMEMORY");
  EXPECT_EQ(h->object->rules.size(), 108u);
  // With memory 0 and both disks, the converters alone: the hard disk raises the memory before the memory
  // converter, which then finds the middle memory and keeps both disks.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  CAttrSet& set = h->object->masterSet();
  for (CAttrConverter* c : h->object->deviceConverters) EXPECT_EQ(c->Convert(0, nullptr, &set), 1) << c->name();
  EXPECT_EQ(GetAttrInt(&set, 803), 1);
  EXPECT_EQ(GetAttrInt(&set, 771), 1);
  EXPECT_EQ(GetAttrInt(&set, 1429), 1);
  EXPECT_EQ(GetAttrInt(&set, 334), 2);
}

// The OHP paper-type rule reads the paper type and the automatic selection's type first, then tries the
// automatic tray's row while that type is no OHP, then the bypass tray's row while the paper type is none.
TEST_F(QuessaRules, OhpPaperTypeReadOrder) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERTYPEtoOHPINSERTSHEET");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG source, paper, aps;
    int answer;
    std::vector<DWORD> reads;  // after the inputs' four
  } cases[] = {
      {7, 0, 0, 0, {388, 4102, 265, 481}},
      {4, 0, 0, 0, {388, 4102, 265, 265, 481}},
      {4, 0, 3, 0, {388, 4102, 265, 481}},
      {4, 3, 3, 1, {388, 4102}},
      {1, 0, 0, 1, {388, 4102, 265, 265}},
  };
  for (const auto& c : cases) {
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{265, c.source}, {388, c.paper}, {4102, c.aps}, {481, 1}},
                [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    EXPECT_EQ(answer, c.answer) << c.source << " " << c.paper << " " << c.aps;
    ASSERT_GE(reads.size(), 4u);
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + 4, reads.end()), c.reads) << c.source << " " << c.paper << " " << c.aps;
  }
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(QuessaRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

// The tray module's fallback reads the module once, then tests each tray setting in turn, also when the module
// lacks no tray or is not in the set: nothing is written then.
TEST_F(QuessaRules, TrayFallbackTestsEachTrayWhateverTheModule) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409, 4116};
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409, 4116};
  const std::vector<Item> trays = {{265, 3}, {481, 1}, {389, 2}, {407, 3}, {408, 2}, {409, 3}, {4116, 2}};
  const auto with = [&](Item option) {
    std::vector<Item> items = trays;
    items.push_back(option);
    return items;
  };
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_TrayModuleSelect", with({805, 2}), Joined({targets, {805}, tested}), trays},
      {"DEVAC_TrayModuleSelect", with({805, 4}), Joined({targets, {805}, tested}), trays},
      {"DEVAC_TrayModuleSelect", with({805, kAbsent}), Then(targets, tested), trays},
  });
  Close();
}

}  // namespace

namespace {

// Without the duplex unit one-sided printing is written first; a booklet then ends in a write of its own.
TEST_F(QuessaRules, DuplexUnitWritesTheBookletOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  RunDuplexUnitWritesTheBookletOnItsOwn(*h->object);
  Close();
}

}  // namespace
