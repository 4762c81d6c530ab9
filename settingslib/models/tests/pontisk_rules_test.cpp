// The Pontisk constraint rules: the custom size, trays, duplex, stapling, output trays and paper types by the
// effective paper size, then folding, saddle stitching, covers, insert sheets, booklets and posters.
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class PontiskRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PontiskDriverName(0), "2.6.0.13", PontiskItems); }
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    DeleteFormW(printer, name.data());
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// User paper 3 fits the trays and two-sided printing, 4 neither, 5 two-sided printing but not the trays.
TEST_F(PontiskRules, PaperTraysAndDuplex) {
  AddUserForm(3, 2100, 2970);
  AddUserForm(4, 1000, 1480);
  AddUserForm(5, 1450, 2000);
  const std::vector<Item> largeTrays = {{805, 2}};
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", {{555, 2000}, {556, 1900}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{555, 2000}, {556, 2000}}, ""},
      {"Copies:1", With(largeTrays, {{8, 9}, {265, 261}}), ""},
      {"Copies:1", With(largeTrays, {{8, 8}, {265, 261}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 88}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 88}, {265, 4}}, ""},
      {"Copies:1", {{262, 45}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},  // no output-size row for 10X11
      {"Copies:1", {{8, 270}, {262, 9}, {265, 1}}, ""},
      {"Copies:1", {{8, 256}, {265, 1}}, ""},
      {"Copies:1", {{8, 256}, {265, 1}, {555, 1000}, {556, 1480}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 256}, {265, 4}, {555, 1000}, {556, 1480}}, ""},
      {"Copies:1", {{262, 256}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},  // no output-size row for the custom size
      {"Copies:1", {{8, 264}, {265, 3}}, ""},
      {"Copies:1", {{8, 265}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, {265, 4}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {8, 12}, {804, 1}, {389, 261}, {805, 2}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {"Copies:1", {{481, 0}, {8, 12}, {804, 1}, {389, 261}, {805, 2}}, ""},
      {"Duplex:LongEdge", {{8, 70}, {265, 4}}, "DUPLEXtoOUTPAPER"},
      {"Duplex:LongEdge", {{8, 260}, {265, 4}}, "DUPLEXtoOUTPAPER"},
      {"Duplex:ShortEdge", {{8, 9}}, ""},
      {"Duplex:LongEdge", {{8, 264}}, ""},
      {"Duplex:LongEdge", {{8, 265}, {265, 4}}, "DUPLEXtoOUTPAPER"},
      {"Duplex:LongEdge", {{8, 266}, {265, 4}}, ""},
      {"Duplex:LongEdge", {{8, 256}, {555, 1400}, {556, 1480}, {265, 4}}, ""},
      {"Duplex:LongEdge", {{8, 256}, {555, 1399}, {556, 1480}, {265, 4}}, "DUPLEXtoOUTPAPER"},
  });
}

// Staple positions by the staple class or mask of the paper, output sizes and output trays.
TEST_F(PontiskRules, StaplesAndOutputTrays) {
  AddUserForm(3, 2100, 2970);
  AddUserForm(19, 2100, 2970);
  AddUserForm(20, 2100, 2970);
  // Staples need an output size of their own and go to the finisher bin.
  const std::vector<Item> finisher1 = {{807, 1}, {295, 1}, {7, 1}, {262, 9}, {266, 12}};
  const std::vector<Item> finisher3 = {{807, 3}, {794, 1}, {295, 1}, {7, 1}, {262, 9}, {266, 12}};
  RunRules({
      {"Copies:1", With(finisher1, {{320, 1}}), ""},
      {"Copies:1", With(finisher1, {{320, 1}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher1, {{320, 1}, {7, 2}, {295, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 11}, {262, 13}, {266, 21}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher3, {{320, 11}, {266, 21}}), ""},
      {"Copies:1", With(finisher3, {{320, 11}, {262, 264}, {266, 21}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(finisher3, {{320, 2}, {262, 264}}), ""},
      {"Copies:1", With(finisher1, {{320, 2}, {262, 11}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", With(finisher1, {{320, 2}}), ""},
      {"Copies:1", With(finisher3, {{320, 2}}), ""},
      {"Copies:1", With(finisher3, {{266, 21}, {262, 13}}), "OUTBINtoOUTPAPER"},
      {"Copies:1", With(finisher3, {{266, 21}}), ""},
      {"Copies:1", With(finisher3, {{266, 12}, {262, 260}, {265, 4}}), ""},
      {"Copies:1", With(finisher1, {{266, 12}, {262, 260}, {265, 4}}), "OUTBINtoOUTPAPER"},
      {"Copies:1", With(finisher3, {{266, 12}, {262, 264}}), ""},
      {"Copies:1", With(finisher3, {{266, 12}, {262, 267}, {8, 256}, {555, 2031}, {556, 2971}}), "OUTBINtoOUTPAPER"},
      {"Copies:1", {{265, 4}, {388, 3}, {8, 301}}, ""},
      {"Copies:1", {{265, 4}, {388, 3}, {8, 300}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 3}, {8, 256}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 0}, {8, 43}, {804, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 1}, {8, 43}, {804, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 12}, {8, 261}}, "OUTPAPERtoPAPERTYPE"},
  });
}

// Folding, saddle stitching and double staples against the trays, covers and output.
TEST_F(PontiskRules, FoldingCoversAndStaples) {
  const std::vector<Item> folded = {{807, 3}, {794, 1}, {262, 9}, {266, 21}};
  const std::vector<Item> finisher1 = {{807, 1}, {295, 1}, {7, 1}, {262, 9}, {266, 12}};
  RunRules({
      {"Copies:1", With(folded, {{4097, 4}, {265, 261}, {805, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(folded, {{4097, 4}, {265, 1}}), ""},
      {"Copies:1", With(folded, {{4097, 4}, {266, 23}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{4097, 4}, {262, 267}}), "OUTPAPERtoFOLDING"},
      {"Copies:1", With(folded, {{4097, 3}}), "FOLDINGtoPUNCHPOSITION"},
      {"Copies:1", With(folded, {{4097, 4}, {404, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{4097, 5}, {404, 1}}), ""},
      {"Copies:1", With(folded, {{320, 11}, {4112, 2}, {4097, 5}, {404, 1}, {407, 262}, {805, 2}}), "STAPLE_SADDLE_STITCHINGtoCOVERBIN"},
      {"Copies:1", With(folded, {{320, 11}, {4112, 2}, {4097, 5}, {405, 1}, {408, 261}, {805, 2}}),
       "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(folded, {{320, 11}, {4112, 2}, {4097, 5}, {406, 1}, {409, 262}, {805, 2}, {415, 3}}),
       "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"Copies:1", With(folded, {{320, 11}, {4112, 2}, {4097, 5}, {404, 1}, {407, 1}}), ""},
      // A3 takes upper double staples in portrait with one page per sheet, but not with a cover from a large
      // tray; with two pages per sheet the left double staple is refused there instead.
      {"Copies:1", With(finisher1, {{262, 8}, {320, 3}}), ""},
      {"Copies:1", With(finisher1, {{262, 8}, {320, 3}, {404, 1}, {407, 261}, {805, 2}}),
       "COVERBINtoSTAPLEPOSITION"},
      {"Copies:1", With(finisher1, {{262, 8}, {320, 1}, {295, 2}, {405, 1}, {408, 262}, {805, 2}}),
       "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(finisher1, {{320, 3}, {295, 2}, {404, 1}, {407, 261}, {805, 2}}), ""},
      {"Copies:1", With(finisher1, {{262, 8}, {320, 3}, {406, 1}, {409, 261}, {805, 2}, {415, 2}}),
       "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{406, 1}, {409, 3}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {409, 3}, {415, 2}}, ""},
  });
}

// Booklets, posters, stamps, covers and interleaved sheets; covers from the bypass tray by paper type.
TEST_F(PontiskRules, CompositionCoversAndBypassTray) {
  const std::vector<Item> coverFromMsi = {{404, 1}, {407, 4}};
  RunRules({
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Draft"}}},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 1}, {405, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {405, 1}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {404, 1}, {446, 1}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {404, 1}, {446, 0}}, ""},
      {"Copies:1", {{320, 0}, {446, 1}, {4112, 1}, {321, 2}, {16, 2}, {807, 3}, {794, 1}, {262, 9}, {266, 21}, {4097, 5}},
       "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", {{404, 1}, {407, 3}, {481, 1}, {389, 3}, {4102, 3}}, "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{404, 1}, {407, 1}, {481, 1}, {389, 3}, {4102, 3}}, ""},
      {"Copies:1", {{405, 1}, {408, 3}, {481, 1}, {389, 3}, {4102, 3}}, "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{406, 1}, {409, 3}, {415, 2}, {481, 1}, {389, 3}, {4102, 3}}, "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(coverFromMsi, {{807, 3}, {388, 3}, {320, 2}, {262, 9}, {266, 12}}), "COVERTYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(coverFromMsi, {{807, 3}, {388, 1}, {320, 2}, {262, 9}, {266, 12}}), ""},
      {"Copies:1", With(coverFromMsi, {{807, 1}, {388, 1}, {320, 2}, {262, 9}, {266, 12}}), "COVERTYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{404, 1}, {407, 1}, {807, 1}, {388, 1}, {320, 2}, {262, 9}, {266, 12}}, ""},
      {"Copies:1", With(coverFromMsi, {{388, 2}, {341, 1}, {262, 9}, {807, 3}, {794, 1}, {266, 12}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", With(coverFromMsi, {{388, 12}, {4112, 1}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{265, 4}, {807, 1}, {444, 1}, {266, 12}}, "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", {{265, 4}, {807, 3}, {444, 1}, {266, 12}}, ""},
  });
}

// Counts the two staple questions of the staple-position rule.
class CCountingPontisk : public CQvDdmPontisk_a {
 public:
  using CQvDdmPontisk_a::CQvDdmPontisk_a;
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                                         int c) override {
    ++asked;
    return CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set, std::move(scratch), a, b, c);
  }
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                                         int c) override {
    ++asked;
    return CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, std::move(scratch), a, b, c);
  }
  static inline int asked = 0;
};

// The staple-position rule asks the paper's staple class or mask once its rows for no staple and the mixed
// sizes have not matched, before the corner rows, whatever the finisher.
TEST_F(PontiskRules, StaplePositionAsksAfterItsFirstRows) {
  InstallUnregistered<CCountingPontisk> model(machine, "Counting Pontisk", "2.6.0.13", kKindPrinter, 139, 1125);
  StartItems();
  PontiskItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    LONG finisher, position;
    int answer, asked;
  } cases[] = {
      {1, 0, 1, 0}, {1, 9, 1, 0}, {1, 2, 1, 1}, {1, 1, 1, 1}, {3, 0, 1, 0}, {3, 2, 1, 1}, {3, 11, 1, 1},
  };
  std::vector<CountedRuleCase> counted;
  for (const auto& c : cases)
    counted.push_back({"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                       {{807, c.finisher}, {320, c.position}, {295, 1}, {7, 1}, {262, 9}, {8, 9}},
                       c.answer,
                       {c.asked}});
  RunCountedRuleAnswers(*h->object, {&CCountingPontisk::asked}, counted);
  Close();
}

// The paper-type rule reads the output size, the paper size only behind "SameAsPaperSize", then the source and
// the paper type it names.
TEST_F(PontiskRules, PaperTypeRuleReadsTheEffectiveSize) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<RuleReadsCase> cases = {
      {{{262, 43}, {8, 9}, {265, 4}, {388, 0}}, 0, {262, 265, 388}},
      {{{262, 267}, {8, 43}, {265, 7}, {4102, 1}}, 1, {262, 8, 265, 4102}},
  };
  RunRuleReads(*h->object, "CSR_OUTPAPERtoPAPERTYPE", cases);
  Close();
}

// The cover and insert-sheet staple rules hand their operation a plain flag: after the inputs it reads the
// pages per sheet, the staple position and the orientation, then the rows read the cover and its tray.
TEST_F(PontiskRules, CoverStapleRulesReadNothingBeforeTheirOperation) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_COVERBINtoSTAPLEPOSITION", {{404, 1}, {407, 261}, {295, 1}, {320, 3}, {7, 1}}, 0, {404, 407}},
      {"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", {{406, 1}, {409, 262}, {295, 2}, {320, 3}, {7, 1}}, 1,
       {406, 409, 406, 409}},
  });
  Close();
}

// The staple rule tries its rows without a staple or with mixed sizes, then reads the finisher type once and
// asks the staple mask or class at the first corner row (their own reads of 262 and 8 left out).
TEST_F(PontiskRules, StapleRuleReadsTheFinisherOnceAfterItsFirstRows) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION");
  ASSERT_NE(rule, nullptr);
  const std::vector<DWORD> free3 = {320, 295, 7, 320, 320, 320, 320, 320, 320};
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = free3;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{320, 0}, {295, 1}, {7, 1}, {807, 3}, {262, 9}, {8, 9}}, {320, 295, 7, 320, 7}},
      {{{320, 2}, {295, 1}, {7, 1}, {807, 1}, {262, 9}, {8, 9}}, then({807, 320, 7})},
      {{{320, 2}, {295, 1}, {7, 2}, {807, 3}, {262, 9}, {8, 9}}, then({807, 320, 7, 320, 7})},
  };
  for (const auto& c : cases) {
    int answer = -1;
    std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    std::erase_if(reads, [](DWORD id) { return id == 262 || id == 8; });
    EXPECT_EQ(reads, c.reads) << c.items.front().value;
    EXPECT_EQ(answer, 1) << c.items.front().value;
  }
  Close();
}

// The staple class and the staple mask try each size in turn: its "SameAsPaperSize" row, then its output-size
// row.
TEST_F(PontiskRules, StapleClassAndMaskTryEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmPontisk_a>();
  ASSERT_NE(model, nullptr);
  using Slot = int (CQvDdmPontisk_a::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  const auto call = [model](Slot slot) {
    return [model, slot](CAttrSet* set) {
      return (model->*slot)(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
    };
  };
  const auto classB = call(&CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B);
  const auto maskC = call(&CQvDdmPontisk_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C);
  ExpectCallReads("class, output A3", classB, {}, {{{262, 8}, {8, 9}}, 2, {}, {{262, 8, 262, 262, 262, 262}}});
  ExpectCallReads("mask, A3 as printed", maskC, {}, {{{262, 267}, {8, 8}}, 34, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(PontiskRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

}  // namespace
