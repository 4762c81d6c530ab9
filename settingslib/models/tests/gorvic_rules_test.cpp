// The Gorvic printer's constraint rules and device-option rules, seen through the trace.
#include <string>
#include <vector>

#include "settingslib/catalogue/gorvic_drivers.h"
#include "settingslib/models/gorvic/gorvic.h"
#include "settingslib/models/tests/gorvic_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Feeds a Gorvic driver settings or changed items and checks which constraint rule refuses the
// result, or that none does. The base items from GorvicItems satisfy every rule, so a refusal can
// be traced to what the row itself changes. The first three tests go through settings strings, and
// the fourth checks what the device options do to the stored items. The last two open the driver
// and ask single rules, comparing both the answer and the exact order of item reads, so they also
// fail when a rule is reordered without changing its answer.
class GorvicRules : public ModelTest {
 protected:
  // GorvicItems writes 16, 263, 266, 389 and 4102 twice, first as 0 and later with their real
  // value, and the later write decides. A test therefore starts from 16 = 1, 263 = 100, 266 = 1,
  // 389 = 7 and 4102 = 48.
  void SetUp() override { Install(catalogue::GorvicDriverName(), "2.5.0.22", GorvicItems); }
};

// The output size decides once it differs from the paper size: A3 alone is refused, A3 onto A4
// passes with Tray2, and A3 onto B5 fails on the tray although the paper size is the same. Tray
// values depend on the module in 808: 265 = 1 takes B5 under module 3 but refuses A4 under module
// 5.
TEST_F(GorvicRules, PaperSizesTraysAndDuplex) {
  // A row gives the settings, the items changed beforehand and the name of the refusing rule,
  // empty when all accept. "Copies:1" repeats the base value of 12, so such rows judge the given
  // items alone: 16 = 4 is refused with it, yet passes under "Duplex:LongEdge", which replaces
  // that value.
  RunRules({
      // The large sizes onto another output size, then judged by it.
      {"PaperSize:A3", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray2", {{809, 5}}, ""},
      {"PaperSize:A3,OutPaper:B5,PaperSource:Tray2", {{809, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      // The trays by the tray module.
      {"PaperSize:B5", {{808, 5}, {265, 272}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B5", {{808, 5}, {265, 4}}, ""},
      {"PaperSize:A4", {{808, 5}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4", {{808, 5}, {265, 272}}, ""},
      {"PaperSize:B5", {{808, 3}, {265, 1}}, ""},
      {"PaperSize:10X11,OutPaper:SameAsPaperSize", {{808, 3}, {265, 4}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"OutPaper:Hagaki", {{808, 3}, {265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3", {{808, 0}, {265, 1}}, ""},
      // Two-sided on the six sizes only.
      {"Duplex:LongEdge,PaperSize:8.5X13", {{265, 4}}, ""},
      {"Duplex:LongEdge,PaperSize:A5", {}, "DUPLEXtoOUTPAPER"},
      {"Duplex:LongEdge", {{16, 4}}, ""},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{775, 0}, {16, 3}}, "DUPLEXUNITtoDUPLEX"},
      // Paper types two-sided from the bypass tray and from the automatic selection.
      {"Duplex:LongEdge,PaperType:CoatedPaper", {{265, 4}}, ""},
      {"Duplex:LongEdge,PaperType:Thick", {{265, 4}}, "DUPLEXtoPAPERTYPE"},
      {"Duplex:LongEdge,PaperType:Thick", {{265, 7}}, ""},
      {"Duplex:LongEdge", {{4102, 1}}, "DUPLEXtoPAPERTYPEAPS"},
      {"Duplex:LongEdge", {{4102, 48}}, ""},
      // Postcard and envelope sizes from the bypass tray by paper type.
      {"PaperSize:Hagaki,PaperType:Thick", {{265, 4}}, ""},
      {"PaperSize:Hagaki,PaperType:Normal", {{265, 4}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:Hagaki,PaperType:Envelope", {{265, 4}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:COM10,PaperType:Envelope", {{265, 4}}, ""},
      {"PaperSize:COM10,PaperType:HagakiReverce", {{265, 4}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:A4,PaperType:Normal", {{265, 4}}, ""},
  });
}

// The accepted case needs one copy, one-sided printing, OHP paper, 265 = 4, 389 = 1 and a fitted
// tray module, and the refusals depart from it. Rows set 389 because its base value is 7. A4 with
// Normal paper from 265 = 4 passes in the paper tests but fails here with the sheets on, because
// OUTPAPERtoPAPERTYPE reads 481 as well.
TEST_F(GorvicRules, OhpSheets) {
  RunRules({
      {"OHPInsertSheet:Yes", {{12, 2}}, "OHPINSERTSHEETtoCOPIES"},
      {"OHPInsertSheet:Yes,PaperType:OHP", {{265, 4}, {389, 1}}, ""},
      {"OHPInsertSheet:Yes,PaperType:OHP,PaperSize:A3,OutPaper:A4", {{265, 4}, {389, 1}}, ""},
      {"OHPInsertSheet:Yes,PaperType:OHP,PaperSize:8.5X14", {{265, 4}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:Yes,PaperType:OHP", {{265, 4}, {389, 4}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:Yes,PaperType:OHP", {{265, 4}, {389, 1}, {808, 0}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:No,PaperSize:8.5X14", {{265, 4}, {389, 4}}, ""},
      {"OHPInsertSheet:Yes,PaperType:Normal", {{265, 4}, {389, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"OHPInsertSheet:Yes,PaperType:OHP", {{265, 7}, {389, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperType:OHP,Duplex:LongEdge", {{265, 4}, {389, 1}}, "DUPLEXtoPAPERTYPE"},
      {"OHPInsertSheet:Yes,PaperType:OHP", {{265, 4}, {389, 1}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{481, 1}, {389, 1}, {265, 1}, {388, 3}, {16, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
  });
}

// Two-up turns the sheet against its pages and four-up does not. Landscape pages with "2Up-Jun"
// thus land on a portrait sheet, which has a long left edge for "LongLeft", while "4Up-JunTATE"
// leaves the sheet landscape and is refused.
TEST_F(GorvicRules, LayoutBindingAndColour) {
  // A fourth column sets text items. With 297 = "draft" a poster fails on the stamp rule and a
  // booklet passes, while the same poster passes with the empty base text.
  RunRules({
      {"PageComposeType:Booklet,Duplex:LongEdge", {}, ""},
      {"PageComposeType:Booklet,Duplex:ShortEdge", {}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,Nup:2Up-Jun", {}, "NUPtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,PrintPos:Center", {}, "PAGECOMPOSETYPEtoORIGIN"},
      {"PageComposeType:Booklet,Duplex:LongEdge,PrintPos:Center", {}, ""},
      {"PageComposeType:Poster", {}, ""},
      {"PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoSTAMP", {{297, "draft"}}},
      {"PageComposeType:Booklet,Duplex:LongEdge", {}, "", {{297, "draft"}}},
      {"PageComposeType:Poster,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      // The binding margin by the printed page's orientation and the duplex edge.
      {"BindingMargin:LongLeft,Nup:2Up-Jun,Orientation:Land,Duplex:LongEdge", {}, ""},
      {"BindingMargin:LongLeft,Nup:4Up-JunTATE,Orientation:Land,Duplex:LongEdge", {},
       "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongLeft,Duplex:ShortEdge", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:ShortUpper,Duplex:ShortEdge", {}, ""},
      {"BindingMargin:ShortUpper,Duplex:LongEdge", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:ShortLeft,Orientation:Land", {}, ""},
      {"Copies:1", {{267, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongLeft,PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      {"AdjustPrintPosition:Position", {}, ""},
      {"ColorMode:BlackAndWhite,AdjustQuality:ICM", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:Offer", {}, ""},
      // An input missing from the set fails the update through its rule.
      {"Copies:1", {{297, kAbsent}}, "PAGECOMPOSETYPEtoSTAMP"},
  });
}

// A missing option either refuses the update or moves dependent items to values that can still
// work. With module 3 and no further tray, 265 and 389 go from 271 to 7 and 481 is switched off;
// with 809 = 5 all three stay. Without the duplex unit 16 becomes 1, and 321 is reset only from 2,
// the booklet.
TEST_F(GorvicRules, DeviceOptions) {
  // The number after the given items is the expected answer. Rows answering 0 list no resulting
  // items and name the option at fault instead.
  RunOptionCases({
      {"module of the first kind with the further tray", {{808, 3}, {809, 5}}, 1, {{808, 3}, {809, 5}}},
      {"further tray alone", {{808, 0}, {809, 5}}, 0, {}, "TrayModule"},
      {"module of the second kind with the further tray", {{808, 5}, {809, 5}}, 0, {}, "TrayModule"},
      {"unknown module", {{808, 4}, {809, 0}}, 0, {}, "TrayModule"},
      {"no tray option: bypass tray, no OHP sheets", {{808, 0}, {265, 1}, {481, 1}, {389, 1}}, 1,
       {{265, 4}, {481, 0}, {389, 1}}},
      {"no further tray: Tray2 becomes Auto", {{808, 3}, {265, 271}, {481, 1}, {389, 271}}, 1,
       {{265, 7}, {481, 0}, {389, 7}}},
      {"further tray keeps Tray2", {{808, 3}, {809, 5}, {265, 271}, {389, 271}, {481, 1}}, 1,
       {{265, 271}, {481, 1}, {389, 271}}},
      {"no duplex unit: one-sided, no booklet", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit: a poster stays", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"job owner kind 6 on the NT family", {{1031, 6}}, 1, {{1031, 6}}},
  });
}

// The OHP rules read their values first, then test the row built from them item by item.
TEST_F(GorvicRules, OhpRulesReadTheirValuesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  // The last list is the full read order. With 12 = 3 the copies rule reads 12 for its value, then
  // 481 and 12 again while testing the row, and refuses. With 12 = 1 no row is built, so the
  // single read of 12 is all there is.
  RunReadsAfterInputs(*h->object, {
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 3}}, 0, {12, 481, 12}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 1}}, 1, {12}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 3}, {481, 1}}, 0, {265, 388, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {481, 1}}, 1, {265, 388}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

// `times` copies of `ids`, one after the other, after `head`.
std::vector<DWORD> Then(std::vector<DWORD> head, size_t times, const std::vector<DWORD>& ids) {
  // The vector being grown is the function's own copy, so callers can nest calls and reuse their
  // lists. Then({262}, 2, {8, 388}) gives 262, 8, 388, 8, 388, and zero times returns the head
  // unchanged.
  for (size_t i = 0; i < times; ++i) head.insert(head.end(), ids.begin(), ids.end());
  return head;
}

// From the bypass tray each size tries one row per refused paper type (nine for "Hagaki", ten for each envelope
// size, the sizes "SameAsPaperSize" first); the binding-margin rule tries side 0 first.
TEST_F(GorvicRules, MediaAndMarginRowsReadInTheirOrder) {
  ASSERT_NE(Open(), nullptr);
  // These five values are read once each before any row is tried, whatever the answer.
  const std::vector<DWORD> start = {262, 8, 388, 265, 481};
  // A row stops at its first mismatch, so its reads show how far it matched: only 262 when the
  // output size differs, 262 and 8 when the paper size differs, all three when it gets as far as
  // the paper type.
  const std::vector<DWORD> sizeType = {262, 8, 388}, size = {262, 8}, output = {262};
  // An accepted set walks all 158 rows, 79 for the paper size and 79 for explicit output sizes; in
  // the second case that is 9 + 70 + 79. The first case stops at its eighteenth row, the match,
  // after 5 + 18 + 27 = 50 reads. Rows for an explicit output size skip item 8, hence the pairs
  // 262, 388 in the third case.
  RunRuleReads(*h->object,
               {
                   {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 31}, {388, 18}, {265, 4}, {481, 0}}, 0,
                    Then(Then(start, 9, size), 9, sizeType)},
                   {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 43}, {388, 18}, {265, 4}, {481, 0}}, 1,
                    Then(Then(Then(start, 9, sizeType), 70, size), 79, output)},
                   {"CSR_OUTPAPERtoPAPERTYPE", {{262, 31}, {8, 9}, {388, 26}, {265, 4}, {481, 0}}, 1,
                    Then(Then(Then(Then(start, 79, output), 9, output), 10, {262, 388}), 60, output)},
                   {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 1}}, 1, {267, 321, 267, 321, 267, 321}},
                   {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 2}}, 1,
                    {267, 321, 267, 321, 267, 321, 267, 321}},
               });
  Close();
}

}  // namespace
