// CQvDdmWistrac's constraint rules, seen through the trace of a refused update.
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/wistrac/wistrac.h"

namespace {

using namespace modeltest;

// The printer with every option, so that only the rule a case names refuses.
void EquippedWistracItems() {
  WistracItems();
  // Must follow WistracItems, which sets these same option items to 0.
  Given({{775, 1}, {771, 1}, {770, 1}, {796, 1}, {801, 1}, {802, 1}});
}

// Tests add the user papers they need first and then run their rows, each row being a set of
// changes to the equipped base state.
class WistracRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::WistracDriverName(0), "2.4.0.20", EquippedWistracItems); }
  // User paper n of the printer, its sides in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // Sides arrive in 0.1 mm and the form wants thousandths of a millimetre: 2100 becomes 210000,
    // which is 210.0 mm. The printable area equals the sheet.
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

TEST_F(WistracRules, OptionsAndTrays) {
  // Each row gives the setting, the changed items and the refusing rule, empty when the update
  // passes. Tray values 261 and 262 are refused here with their option at 1, unlike on the Marzen
  // models; 257 is the value that passes with 802 at 1. Item 786 decides between sources 1 and 4:
  // at 1 it refuses 1, at 0 it refuses 4, and source 7 passes. An absent 786 is refused even
  // though the source is not changed.
  RunRules({
      {"Copies:1", {{334, 2}, {771, 0}}, "HDD"},
      {"Copies:1", {{334, 3}}, "HDD"},
      {"Copies:1", {{334, 0}, {771, 2}}, "HDD"},
      {"Copies:1", {{802, 1}, {801, 0}}, "PTRAY3toPTRAY4"},
      {"Copies:1", {{802, 2}, {801, 2}}, ""},
      {"Copies:1", {{802, 3}}, "PTRAY3toPTRAY4"},
      {"Copies:1", {{265, 2}, {801, 2}, {802, 0}}, "PTRAY3toINPUTBIN"},
      {"Copies:1", {{265, 257}, {801, 2}, {802, 1}}, ""},
      {"Copies:1", {{389, 261}, {801, 1}}, "PTRAY3toOHPINSERTSHEETBIN"},
      {"Copies:1", {{333, 2}, {801, 0}, {802, 0}}, "PTRAY3toCOVERBIN"},
      {"Copies:1", {{265, 262}, {802, 1}}, "PTRAY4toINPUTBIN"},
      {"Copies:1", {{389, 257}, {802, 2}}, "PTRAY4toOHPINSERTSHEETBIN"},
      {"Copies:1", {{333, 262}, {802, 1}}, "PTRAY4toCOVERBIN"},
      {"Copies:1", {{265, 1}, {786, 1}}, "OPTIONMANUALtoINPUTBIN"},
      {"Copies:1", {{265, 4}, {786, 0}}, "OPTIONMANUALtoINPUTBIN"},
      {"Copies:1", {{265, 7}, {786, 1}}, ""},
      {"Copies:1", {{786, kAbsent}}, "OPTIONMANUALtoINPUTBIN"},
      {"Copies:1", {{389, 1}, {786, 1}}, "OPTIONMANUALtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{333, 4}, {786, 0}}, "OPTIONMANUALtoCOVERBIN"},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 276}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 9}}, ""},
  });
}

// Standard sizes by the size actually printed: the document's own with "SameAsPaperSize", else the output size.
TEST_F(WistracRules, PaperSizesAgainstSourcesBinsAndSides) {
  // Some items only pass together, so rows set them in pairs: source 4 with 786 at 1, bin 22 with
  // 444 at 2, bin 14 with 331 at 1. Leaving one out would bring in a different rule than the one
  // under test. Example of the printed size: document 14 with output 9 passes from source 3, while
  // document 9 with output 14 is refused even from source 7.
  RunRules({
      {"Copies:1", {{8, 14}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 14}, {265, 4}, {786, 1}, {266, 1}}, ""},
      {"Copies:1", {{8, 9}, {262, 14}, {265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 14}, {262, 9}, {265, 3}}, ""},
      {"Copies:1", {{8, 45}, {262, 9}, {265, 3}}, ""},
      {"Copies:1", {{8, 9}, {262, 276}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {265, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 7}, {265, 4}, {786, 1}, {266, 22}, {444, 2}}, ""},
      {"Copies:1", {{8, 7}, {265, 4}, {786, 1}, {266, 14}, {331, 1}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 8}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 272}, {265, 4}, {786, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 20}, {265, 4}, {786, 1}, {16, 1}}, ""},
      {"Copies:1", {{8, 8}, {321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{8, 9}, {262, 8}, {321, 2}, {16, 2}, {266, 1}}, ""},
      {"Copies:1", {{8, 8}, {321, 1}}, ""},
  });
}

// User papers by their windows: defined in and out of them, and undefined.
TEST_F(WistracRules, UserPapersByTheirWindows) {
  // Papers 1 to 5 are the values 262 to 266 in the rows, and paper 7 is 288. 267 lies between them
  // and means same as the document's size, so the numbering is not continuous.
  AddUserPaper(1, 2100, 2970);  // inside every window
  AddUserPaper(2, 700, 1480);   // too narrow for trays 2 to 4, the bins and the duplex unit
  AddUserPaper(3, 2970, 4320);  // trays and duplex, but too long for the rear and offset trays
  // This paper and the next two share the length 3000 and differ only in width, because beyond
  // 297.0 mm the bins ask for more width: 970 suits neither, 1000 only the rear tray, 1300 both.
  AddUserPaper(4, 970, 3000);   // narrow and longer than 297.0 mm: neither tray
  AddUserPaper(5, 1300, 3000);  // both trays
  AddUserPaper(7, 1000, 3000);  // the rear tray, not the offset catch tray
  // User6 (287) is never defined.
  RunRules({
      {"Copies:1", {{8, 262}, {265, 2}, {266, 14}, {331, 1}, {16, 3}}, ""},
      {"Copies:1", {{8, 262}, {321, 2}, {16, 2}}, ""},
      {"Copies:1", {{8, 263}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 263}, {265, 4}, {786, 1}}, ""},
      {"Copies:1", {{8, 263}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 263}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 264}, {265, 257}, {16, 2}}, ""},
      {"Copies:1", {{8, 264}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 265}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 265}, {266, 14}, {331, 1}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 266}, {266, 22}, {444, 2}}, ""},
      {"Copies:1", {{8, 266}, {266, 14}, {331, 1}}, ""},
      {"Copies:1", {{8, 288}, {266, 22}, {444, 2}}, ""},
      {"Copies:1", {{8, 288}, {266, 14}, {331, 1}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 287}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 287}, {265, 7}, {266, 1}}, ""},
      {"Copies:1", {{8, 287}, {266, 22}, {444, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 9}, {262, 266}, {481, 1}, {4102, 3}}, "OHPINSERTSHEETtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {481, 0}}, ""},
  });
}

TEST_F(WistracRules, PaperTypesDuplexOutputAndCopies) {
  // Item 388 counts with source 4 but not with source 3, where type 3 passes duplex; item 4102
  // takes its place with source 7. Two rows break a second rule as well: 775 at 0 with 321 at 2
  // still has 16 at 1, and 770 at 0 has bin 22 with 444 at 0. They expect the option rule's name,
  // so reordering the rules could change what they report. Copies:1 lets 332 at 2 pass without
  // collation, and Copies:2 does not.
  RunRules({
      {"Copies:1", {{388, 2}, {265, 4}, {786, 1}}, "INPUTBINtoPAPERTYPE"},
      {"Copies:1", {{4102, 2}, {265, 4}, {786, 1}}, "INPUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{388, 2}, {265, 3}}, ""},
      {"Copies:1", {{388, 3}, {265, 4}, {786, 1}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 3}, {265, 7}, {16, 3}}, "DUPLEXtoPAPERTYPEAPS"},
      {"Copies:1", {{388, 3}, {265, 3}, {16, 2}}, ""},
      {"Copies:1", {{775, 0}, {321, 2}}, "OPTIONDUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{444, 2}, {266, 22}, {16, 2}}, "DUPLEXtoOUTPUT_SELECTION"},
      {"Copies:1", {{1037, 5}, {786, 0}}, "MANUAL_TRAYtoCONFIGSUBSTTRAY"},
      {"Copies:1", {{1037, 4}}, "MANUAL_TRAYtoCONFIGSUBSTTRAY"},
      {"Copies:1", {{1037, 5}, {786, 1}}, ""},
      {"Copies:1", {{775, 0}, {16, 3}}, "OPTIONDUPLEXtoDUPLEX"},
      {"Copies:1", {{770, 0}, {331, 1}, {266, 22}}, "OPTIONOFFSETtoOFFSETCATCH"},
      {"Copies:1", {{796, 0}, {444, 2}, {266, 22}}, "REARTRAYtoSELECTION"},
      {"Copies:1", {{266, 22}, {444, 0}}, "OUTPUTBINtoOUTPUTSELECTION"},
      {"Copies:1", {{266, 1}, {444, 2}}, "OUTPUTBINtoOUTPUTSELECTION"},
      {"Copies:1", {{266, 1}, {331, 2}}, "OUTPUTBINtoOFFSETCATCH"},
      {"Copies:1", {{266, 14}, {331, 0}}, "OUTPUTBINtoOFFSETCATCH"},
      {"Copies:1", {{266, 14}, {331, 2}}, ""},
      {"Copies:2", {{481, 1}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:2", {{332, 2}, {18, 0}}, "COVERTYPEtoCOPIES"},
      {"Copies:1", {{332, 2}, {18, 0}}, ""},
      {"Copies:1", {{332, 3}}, "COVERTYPEtoCOPIES"},
      {"Copies:1", {{803, 5}}, "COVERTYPEtoCOPIES_MEMORY_HARDDISK"},
      {"Copies:2", {{803, 3}, {332, 2}, {18, 0}}, "COVERTYPEtoCOPIES"},
  });
}

TEST_F(WistracRules, Layout) {
  // Rows with 321 at 2 also set 16 to 2, since that layout with 16 at 1 is refused by
  // DUPLEXtoPAGECOMPOSETYPE. The margin side in 267 depends on three items together: with 16 at 1
  // and 295 at 1, side 1 passes for 7 at 1 and is refused for 7 at 2, and raising 295 to 2 makes
  // it pass again. With 16 at 3, side 1 is refused for 7 at 1, and side 4 passes for 7 at 2.
  RunRules({
      {"Copies:1", {{295, 4}, {321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 2}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{382, 4}, {321, 1}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{382, 4}, {321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{267, 1}, {295, 1}, {16, 1}, {7, 1}}, ""},
      {"Copies:1", {{267, 1}, {295, 1}, {16, 1}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {295, 2}, {16, 1}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {295, 1}, {16, 3}, {7, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {295, 1}, {16, 3}, {7, 2}}, ""},
      {"Copies:1", {{267, 5}, {321, 1}, {7, 2}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{321, 1}, {336, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}, {332, 1}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", {{321, 2}, {332, 1}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{267, 6}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 2}, {4106, 1}, {16, 2}, {262, 9}}, "PAGECOMPOSETYPEtoPRINTPOSITION"},
  });
}

TEST_F(WistracRules, OffsetInsertSheetsAndPrintTypes) {
  // Insert sheets and covers may not share a tray: 389 and 333 both at 3 are refused while 332 is
  // 1, and pass when 332 is 0 because the cover tray then does not count. Print type 1 needs a
  // user name, and the base text 1033 is empty, so the first such row is refused and the one with
  // "u" passes. The rows with print type 2 supply the name too, which leaves copies and collation
  // as the cause of the refusal.
  RunRules({
      {"Copies:1", {{388, 2}, {265, 7}, {331, 1}, {266, 14}}, "OFFSETtoPAPERTYPE"},
      {"Copies:1", {{331, 2}, {18, 1}, {266, 14}, {771, 0}}, "OFFSETCATCHtoCOLLATE"},
      {"Copies:1", {{331, 2}, {18, 1}, {266, 22}, {444, 2}, {771, 0}}, ""},
      {"Copies:1", {{331, 2}, {18, 1}, {266, 14}, {771, 0}, {803, 2}}, ""},
      {"Copies:1", {{481, 1}, {4102, 0}, {389, 3}}, "OHPINSERTSHEETtoPAPERTYPE"},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 3}}, ""},
      {"Copies:1", {{481, 1}, {388, 3}, {389, 4}, {786, 1}, {265, 4}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", {{481, 1}, {16, 2}, {265, 3}, {389, 7}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 7}}, "OHPINSERTSHEETBINtoINPUTBIN"},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 3}, {332, 1}, {333, 3}}, "OHPINSERTSHEETBINtoCOVERBIN"},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 3}, {332, 0}, {333, 3}}, ""},
      {"Copies:1", {{334, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 1}}, "", {{1033, "u"}}},
      {"Copies:1", {{334, 2}, {18, 1}}, "PRINTTYPEtoCOPIES", {{1033, "u"}}},
      {"Copies:2", {{334, 2}, {18, 0}}, "PRINTTYPEtoPRIVATECOLLATE", {{1033, "u"}}},
  });
}

}  // namespace
