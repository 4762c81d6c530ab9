#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/tests/orbaldi_classic_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// User paper n of `longEdge` by `shortEdge` (0.1 mm) as the spooler's form.
void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

// Items on top of others.
std::vector<Item> With(std::vector<Item> base, const std::vector<Item>& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

class OrbaldiClassicRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(OrbaldiClassicName(1), "2.7.0.7", OrbaldiClassicItems);
    AddUserForm(2, 2970, 2100);  // A4: every tray, two-sided
    AddUserForm(3, 1500, 1300);  // two-sided, but only from Tray5
    AddUserForm(4, 4830, 3200);  // the greatest printable
    AddUserForm(5, 980, 890);    // the least printable, one-sided only
    AddUserForm(6, 979, 890);    // too short to print
    AddUserForm(7, 4200, 2970);  // A3: saddle stitch, staples and folding
    AddUserForm(8, 2970, 1900);  // the finishers take it, the staples do not
  }
};

// Finisher 3 stapling to the finisher tray on an A4 output size; finisher 7 punching the same.
const std::vector<Item> kStapling{{807, 3}, {262, 9}, {266, 12}};
const std::vector<Item> kPunching{{807, 7}, {262, 9}, {266, 12}, {1058, 2}};

// Copies, paper sizes against trays and output, user papers, the custom paper, duplex and paper types.
TEST_F(OrbaldiClassicRules, CopiesPaperSizesAndTrays) {
  RunRules({
      {"Copies:1", {{334, 2}}, "PRINTTYPEtoCOPIES", {{1033, "Sato"}}},
      {"Copies:2", {{334, 2}}, "", {{1033, "Sato"}}},
      {"Copies:3", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"OutPaper:SRA3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:SRA3,PaperSource:Tray4", {}, ""},
      {"PaperSize:A4,PaperSource:Tray6", {{810, 1}}, ""},
      {"PaperSize:A5,PaperSource:Tray6", {{810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Tray6", {{810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,PaperSource:Tray1", {{555, 3100}, {556, 4500}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,PaperSource:Tray2", {{555, 3100}, {556, 4500}}, ""},
      {"PaperSize:User2,PaperSource:Tray1", {}, ""},
      {"PaperSize:User3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:Tray5", {}, ""},
      {"OutPaper:User3,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,PaperSource:Tray1", {{555, 1000}, {556, 2970}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,PaperSource:Tray1", {{555, 1400}, {556, 1820}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray1", {{555, kAbsent}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {{481, 1}, {388, 3}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {{481, 0}}, ""},
      // Undefined or too small to print: refused as the effective size.
      {"PaperSize:User1,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User6,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User4,PaperSource:Tray5", {}, ""},
      {"PaperSize:User1,OutPaper:A4", {}, ""},
      // Duplex by the size.
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {{16, 2}, {804, 1}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User3,PaperSource:Tray5", {{16, 2}}, ""},
      {"PaperSize:User5,PaperSource:Tray5", {{16, 3}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{16, 2}, {555, 1300}, {556, 1500}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{16, 2}, {555, 1000}, {556, 1500}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{555, 2000}, {556, 1900}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{555, 2000}, {556, 2000}}, ""},
      // Paper types by the size.
      {"PaperSize:User2,PaperSource:Tray5,PaperType:OHP", {}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:COM10,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"OutPaper:COM10,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:COM10,PaperSource:Tray5", {{4102, 1}}, "PAPERSIZEtoPAPETYPE"},
  });
}

// Staples and punching by the output paper size's masks, the finisher and the sheet's orientation; output
// bins and folding by the size.
TEST_F(OrbaldiClassicRules, FinishingBySize) {
  RunRules({
      {"Copies:1", With(kStapling, {{320, 2}}), ""},
      {"Copies:1", With(kStapling, {{262, 267}, {320, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 3}, {262, 9}, {266, 21}, {320, 11}}, ""},
      {"Copies:1", {{807, 3}, {262, 13}, {266, 21}, {320, 11}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{262, 13}, {320, 1}}), ""},
      {"Copies:1", With(kStapling, {{262, 13}, {320, 1}, {7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{320, 12}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 10}, {262, 9}, {266, 21}, {320, 11}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 3}, {262, 288}, {266, 21}, {320, 11}}, ""},
      {"Copies:1", With(kStapling, {{262, 289}, {320, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{262, 259}, {320, 2}, {265, 4}}), ""},
      {"Copies:1", {{807, 0}, {262, 259}, {266, 12}, {320, 2}, {265, 4}}, ""},
      // Output bins 23 and 12.
      {"Copies:1", {{807, 7}, {8, 11}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{807, 10}, {8, 11}, {266, 12}}, ""},
      {"PaperSize:SRA3,PaperSource:Tray5", {{266, 23}, {807, 10}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:SRA3,PaperSource:Tray5", {{266, 23}, {807, 3}}, ""},
      {"PaperSize:12X18,PaperSource:Tray5", {{807, 10}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:12X18,PaperSource:Tray5", {{807, 3}, {266, 12}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{555, 1000}, {556, 1500}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:UserSetting,PaperSource:Tray5", {{555, 1000}, {556, 1500}, {266, 12}, {807, 10}}, ""},
      {"PaperSize:User8,PaperSource:Tray5", {{266, 12}, {807, 7}}, ""},
      {"PaperSize:User5,PaperSource:Tray5", {{266, 12}, {807, 7}}, "PAPERSIZEtoOUTBIN"},
      // Punch edges.
      {"Copies:1", With(kPunching, {{341, 1}}), ""},
      {"Copies:1", With(kPunching, {{262, 280}, {341, 1}, {445, 2}, {265, 4}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunching, {{341, 6}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunching, {{262, 13}, {341, 2}, {445, 1}}), "PAPERSIZEtoPUNCHPOSITION"},
      // Folding.
      {"Copies:1", {{4097, 4}, {807, 3}, {266, 21}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{4097, 4}, {807, 3}, {262, 9}, {266, 21}}, ""},
      {"Copies:1", {{4097, 4}, {807, 3}, {262, 260}, {266, 21}, {265, 4}}, ""},
      {"Copies:1", {{4097, 4}, {807, 0}, {262, 260}, {265, 4}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{4097, 4}, {807, 3}, {262, 288}, {266, 21}}, ""},
      {"Copies:1", {{4097, 4}, {807, 3}, {262, 264}, {266, 21}, {265, 4}}, "FOLDINGtoPAPERSIZE"},
  });
}

// Pages per sheet, page composition, booklets and the binding margin.
TEST_F(OrbaldiClassicRules, CompositionAndMargins) {
  RunRules({
      {"Copies:1", {{295, 4}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{295, 16}, {321, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 3}, {321, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "stamp"}}},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {4112, 2}, {446, 2}, {323, 11}, {1062, 10}}, "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {4112, 2}, {446, 2}, {323, 10}, {1062, 10}}, ""},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", {{265, 4}, {388, 12}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 12}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 73}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 36}, {16, 2}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 3}, {16, 2}}, ""},
      // The binding margin: portrait (upright, one page) and landscape (two pages per sheet) sheets.
      {"Copies:1", {{267, 4}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {295, 2}}, ""},
      // A page count the portrait test leaves open keeps the page's own orientation.
      {"Copies:1", {{267, 4}, {295, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {295, 3}, {7, 2}}, ""},
      {"Copies:1", With(kStapling, {{320, 3}, {16, 2}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{320, 3}, {16, 3}}), ""},
      {"Copies:1", With(kStapling, {{320, 4}, {267, 4}, {7, 2}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{320, 2}, {267, 4}, {7, 2}}), ""},
      {"Copies:1", {{267, 6}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{267, 9}, {498, 1}, {4106, 0}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", With(kPunching, {{341, 2}, {16, 2}}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", With(kPunching, {{341, 1}, {267, 5}, {7, 2}}), "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunching, {{341, 1}, {267, 4}, {7, 2}}), ""},
      {"Copies:1", {{267, 3}, {7, 2}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{267, 0}, {4106, 1}}, ""},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
  });
}

// Collation, covers, output selections, paper types, staples, punching and folding.
TEST_F(OrbaldiClassicRules, Finishing) {
  RunRules({
      {"Copies:1", {{4097, 4}, {807, 3}, {262, 9}, {266, 21}, {4116, 1}}, "FOLDINGtoSEPARATORSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}, {4116, 1}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", {{807, 3}, {265, 4}, {388, 9}, {444, 14}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{807, 3}, {265, 1}, {388, 9}, {444, 14}}, ""},
      {"Copies:1", {{807, 7}, {4102, 36}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", {{807, 3}, {4102, 36}, {444, 1}}, ""},
      {"Copies:1", {{807, 3}, {404, 1}, {407, 4}, {388, 9}, {444, 14}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:1", {{807, 3}, {404, 1}, {407, 1}, {388, 9}, {444, 14}}, ""},
      {"Copies:1", With(kStapling, {{320, 9}, {498, 1}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 9}, {498, 1}}, ""},
      {"Copies:1", With(kStapling, {{320, 2}, {265, 4}, {388, 9}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{807, 3}, {262, 9}, {266, 21}, {320, 11}, {794, 1}, {265, 4}, {388, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{807, 10}, {262, 9}, {266, 12}, {320, 2}, {265, 4}, {388, 24}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(kStapling, {{320, 2}, {265, 4}, {388, 24}}), ""},
      {"Copies:1", With(kStapling, {{320, 2}, {4102, 3}}), "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", With(kStapling, {{320, 2}, {404, 1}, {407, 4}, {388, 9}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapling, {{320, 2}, {404, 1}, {407, 1}, {388, 9}}), ""},
      {"Copies:1", {{807, 3}, {262, 9}, {266, 23}, {320, 2}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 21}, {320, 11}, {794, 1}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {320, 11}, {794, 1}}, ""},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 9}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 9}, {498, 1}, {265, 4}, {8, 259}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 9}, {498, 1}, {295, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 10}, {498, 1}, {8, 8}, {16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 10}, {498, 1}, {8, 8}, {16, 3}}, ""},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 9}, {498, 1}, {265, 1}}, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kPunching, {{320, 4}, {341, 1}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(kPunching, {{320, 11}, {794, 1}, {341, 1}}), "STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION"},
      {"Copies:1", {{807, 10}, {262, 9}, {266, 12}, {4097, 4}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}}, ""},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 6}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {320, 2}}, "FOLDINGtoSTAPLE"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 5}, {320, 11}, {794, 1}}, ""},
      {"Copies:1", With(kPunching, {{4097, 4}, {341, 1}}), "FOLDINGtoPUNCH"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {404, 1}}, "FOLDINGtoCOVER"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {265, 4}, {388, 12}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {4102, 7}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 5}, {404, 1}, {407, 4}, {388, 12}}, "COVERBINtoFOLDING"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {321, 2}, {16, 2}}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", With(kPunching, {{262, 13}, {341, 1}, {320, 2}, {445, 2}}), "STAPLEto3PUNCH"},
      {"Copies:1", With(kPunching, {{262, 13}, {341, 1}, {320, 2}, {445, 0}}), ""},
      {"Copies:1", With(kPunching, {{262, 7}, {341, 2}, {320, 2}, {445, 1}, {7, 2}}), "STAPLEto3PUNCH"},
      {"Copies:1", With(kPunching, {{341, 1}, {265, 4}, {388, 9}}), "PUNCHtoPAPERTYPE"},
      {"Copies:1", With(kPunching, {{341, 1}, {4102, 30}}), "PUNCHtoAPSPAPERTYPE"},
      {"Copies:1", With(kPunching, {{341, 1}, {404, 1}, {407, 4}, {388, 29}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 1}, {341, 1}, {1058, 2}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 23}, {341, 1}, {1058, 2}}, ""},
      {"Copies:1", {{807, 10}, {266, 12}, {320, 9}, {498, 1}, {8, 8}}, "FINISHERtoMIXSTAPLE"},
      {"Copies:1", {{807, 10}, {266, 12}, {320, 9}, {498, 1}, {8, 8}, {7, 2}}, ""},
      {"Copies:1", {{807, 3}, {266, 12}, {320, 9}, {498, 1}, {8, 8}}, ""},
      // Paper, covers and insert sheets from "Tray6" by the sheet's direction in the tray.
      {"Copies:1", With(kStapling, {{320, 3}, {265, 11}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{320, 1}, {265, 11}}), ""},
      {"Copies:1", With(kStapling, {{320, 1}, {265, 11}, {295, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapling, {{320, 3}, {406, 1}, {415, 2}, {409, 11}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kPunching, {{341, 1}, {265, 11}, {7, 2}}), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", With(kPunching, {{341, 2}, {265, 11}, {7, 2}}), ""},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 5}, {404, 1}, {407, 11}}, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 5}, {405, 1}, {408, 4}}, ""},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {265, 11}}, "FOLDINGtoINPUTBIN"},
  });
}

// OHP insert sheets, covers, quality, forms and the print types.
TEST_F(OrbaldiClassicRules, InsertsQualityAndPrintTypes) {
  RunRules({
      {"Copies:1", {{481, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 1}}, ""},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {389, 4}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", {{481, 1}, {265, 1}, {16, 2}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 3}, {389, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"Copies:1", {{481, 1}, {265, 1}, {404, 1}, {407, 3}, {389, 3}}, "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {265, 1}, {405, 1}, {408, 2}, {389, 2}}, "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {265, 1}, {406, 1}, {415, 2}, {409, 257}, {389, 257}},
       "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {265, 1}, {331, 1}}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", With(kStapling, {{481, 1}, {265, 1}, {320, 2}}), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(kPunching, {{481, 1}, {265, 1}, {341, 1}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", {{807, 7}, {262, 9}, {266, 12}, {4097, 4}, {481, 1}, {265, 1}}, "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 1}, {404, 1}}, "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", {{406, 1}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 5}}, ""},
      {"Copies:1", {{321, 1}, {404, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{443, 4}, {271, 264}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{443, 4}, {271, 257}}, ""},
      {"Copies:1", {{968, 1}, {443, 3}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {443, 0}}, ""},
      {"Copies:1", {{968, 2}, {443, 0}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {443, 0}, {488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"Copies:1", {{968, 1}, {443, 0}, {486, 1}}, "BARCODEMODEtoUSUZIMI"},
      {"Copies:1", {{270, 1}, {293, 3}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{270, 1}, {293, 2}}, ""},
      {"Copies:1", {{443, 4}, {271, 257}, {8, 270}, {262, 9}}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "forms"}, {338, "Form1"}}},
      {"Copies:2", {{334, 3}, {18, 0}}, "PRINTTYPEtoCOLLATE", {{435, "5"}, {347, "doc"}}},
      {"Copies:1", {{334, 3}}, "PRINTTYPEtoBOXNUMBER"},
      {"Copies:1", {{334, 3}}, "PRINTTYPEtoDOCUMENTNAME", {{435, "5"}}},
      {"Copies:1", {{334, 3}, {335, 1}}, "", {{435, "5"}}},
      {"Copies:1", {{334, 3}}, "", {{435, "5"}, {347, "doc"}}},
      {"Copies:2", {{334, 2}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{968, 1}, {443, 0}, {334, 3}}, "BARCODEMODEtoSHINTENBOX", {{435, "5"}, {347, "doc"}}},
      {"Copies:1", {{334, 1}}, "", {{1033, "Sato"}}},
  });
}

// The test slots answer 0 without a scratch rule where they run rows, and read the set only otherwise.
TEST_F(OrbaldiClassicRules, TestSlotsWithoutAScratchRule) {
  OrbaldiClassicItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmOrbaldi>();
  ASSERT_NE(model, nullptr);
  CAttrSet set(true);
  set.Add(262, std::make_unique<CAttrIntValue>(9));
  set.Add(445, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 35);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 3);
  EXPECT_EQ(model->LO_CSR_COVERBINtoCOVERTYPE(&set, nullptr, 0, 0, 0), 1);
  int flag = 7;
  set.Add(295, std::make_unique<CAttrIntValue>(5));
  EXPECT_EQ(model->LO_CSR_IS_PAPER_IN_PORTRAIT(&set, nullptr, &flag, 0, 0), 1);
  EXPECT_EQ(flag, 7);  // a page count the slot does not know leaves the flag
}

// The rules that read items of their own read them in the order of their steps: the "Tray6" operations the
// pages per sheet, the position and the orientation, and nothing before them; the punch sides the punch mask
// and then the sheet's turn only after the rows of no punch and mixed sizes; the folded sizes the folding
// helper (the finisher kind) before the folding setting; the staple position against the output bin reads the
// position first, and without a staple still tries every row.
TEST_F(OrbaldiClassicRules, RulesReadTheirItemsInOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<NamedRuleReadsCase> cases = {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {7, 1}, {295, 1}, {320, 3}}, 0, {265, 295, 320, 7, 265}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {7, 1}, {295, 2}, {320, 3}}, 1, {265, 295, 320, 7, 265}},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {7, 2}, {295, 1}, {341, 1}}, 0, {265, 295, 341, 7, 265}},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION",
       {{404, 1}, {407, 11}, {7, 1}, {295, 1}, {320, 3}},
       0,
       {404, 407, 295, 320, 7, 404, 407}},
      {"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, 0}, {262, 9}, {445, 0}, {295, 1}, {7, 1}}, 1, {341, 341}},
      {"CSR_PAPERSIZEtoPUNCHPOSITION",
       {{341, 1}, {262, 9}, {445, 0}, {295, 1}, {7, 1}},
       1,
       {341, 341, 341, 262, 445, 262, 445, 295, 7, 341}},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 0}, {807, 3}}, 1, {262, 8, 807, 4097}},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 43}, {8, 9}, {265, 4}, {388, 1}}, 1, {262, 265, 388}},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 0}}, 0, {262, 8, 265, 4102}},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 4}, {807, 3}}, 1, {262, 8, 807, 4097, 262, 262}},
      {"CSR_OUTBINtoSTAPLEPOSITION",
       {{320, 0}, {266, 12}, {807, 7}},
       1,
       {320, 266, 320, 320, 320, 320, 320, 320, 320, 320, 320, 320, 320, 807, 320}},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 2}, {266, 12}, {807, 7}}, 1, {320, 266, 320, 320, 320, 266}},
      // The long side, then the short side it is held against.
      {"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", {{555, 2000}, {556, 1500}}, 0, {555, 556, 556, 555}},
      {"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", {{555, 2000}, {556, 3000}}, 1, {555, 556, 556, 555}},
  };
  RunRuleReads(*h->object, cases);
  Close();
}

// Items read where the steps reach them: the finisher kind (807) after the rows before it and before each of
// the output-bin lists (the bin and folding helpers read it once each before the rows), the sheet's
// orientation (7) for the staple sides only after the common rows; the finisher kind once per kind tested
// for the output selection rows; the staple position (320) before each list of the paper types it refuses (saddle
// stitching, stapling, then the finisher kind and stapling); the sheet's turn (295) once, then the number of
// holes (445) once, for the staples against the holes.
TEST_F(OrbaldiClassicRules, ItemsReadWhereTheRowsReachThem) {
  OrbaldiClassicItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReadCounts(*h->object, {
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 0}, {807, 10}, {7, 1}, {295, 1}}, 1, 7, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {807, 10}, {262, 9}}, 1, 807, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {807, 3}, {262, 9}}, 1, 807, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 260}, {8, 9}, {266, 12}, {807, 10}}, 0, 807, 3},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 9}, {8, 9}, {266, 12}, {807, 7}}, 1, 807, 4},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 4}, {807, 3}}, 1, 807, 1},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 0}, {266, 12}, {807, 7}}, 1, 807, 1},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 11}, {266, 12}, {807, 7}}, 1, 807, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 0}, {266, 21}, {807, 7}}, 1, 807, 0},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 4}, {266, 21}, {807, 7}}, 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {444, 1}, {807, 3}}, 0, 807, 3},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {444, 13}, {807, 7}}, 1, 807, 2},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 3}}, 0, 807, 3},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {320, 11}, {807, 10}}, 1, 320, 3},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 24}, {320, 5}, {807, 10}}, 0, 320, 3},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {320, 11}, {807, 10}}, 1, 320, 3},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 1}, {404, 1}, {407, 4}, {320, 11}, {807, 10}}, 1, 320, 3},
      {"CSR_STAPLEto3PUNCH", {{262, 13}, {341, 1}, {320, 2}, {445, 0}, {295, 1}, {7, 1}}, 1, 295, 1},
      {"CSR_STAPLEto3PUNCH", {{262, 13}, {341, 1}, {320, 2}, {445, 1}, {295, 2}, {7, 1}}, 1, 445, 1},
  });
  Close();
}

// The operations read each item once, in the order of their steps: the sheet's turn the pages per sheet and
// the orientation whatever the pages; the custom-size tests each side once; the staple mask of a user paper
// the paper first, then the staple position and the finisher kind, and neither when the paper is not defined.
TEST_F(OrbaldiClassicRules, OperationsReadEachItemOnceInStepOrder) {
  OrbaldiClassicItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmOrbaldi>();
  ASSERT_NE(model, nullptr);
  auto scratch = [&] { return std::make_unique<CConstraintRule>(*model, ""); };
  int a = 0, b = 0;
  const auto portrait = [&](CAttrSet* set) { return model->LO_CSR_IS_PAPER_IN_PORTRAIT(set, scratch(), &a, 0, 0); };
  const auto customTrays = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(set, scratch(), &a, &b, 0);
  };
  const auto customBins = [&](CAttrSet* set) {
    return model->LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(set, scratch(), &a, &b, 0);
  };
  const auto stapleMask = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, scratch(), 0, 0, 0);
  };
  // The staple mask's look-up: the type of 262, then one read per row.
  auto afterRows = [](std::vector<DWORD> tail) {
    std::vector<DWORD> reads(18, 262);
    reads.insert(reads.end(), tail.begin(), tail.end());
    return reads;
  };
  const struct {
    const char* what;
    std::function<int(CAttrSet*)> call;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;
    int a, b;
  } cases[] = {
      {"portrait, 3 pages", portrait, {{295, 3}, {7, 1}}, 1, {295, 7}, 7, 0},
      {"portrait, 2 pages", portrait, {{295, 2}, {7, 2}}, 1, {295, 7}, 1, 0},
      {"custom trays", customTrays, {{555, 2000}, {556, 3000}}, 1, {555, 556}, 1, 1},
      {"custom bins", customBins, {{807, 7}, {555, 2000}, {556, 3000}}, 0, {807, 555, 556}, 0, 1},
      {"undefined User10", stapleMask, {{262, 291}, {807, 7}, {320, 2}}, 0, afterRows({807, 262, 262}), 0, 0},
      {"User2 saddle", stapleMask, {{262, 263}, {807, 3}, {320, 11}}, 48,
       afterRows({807, 262, 262, 262, 320, 807}), 0, 0},
      {"User2 staple", stapleMask, {{262, 263}, {807, 7}, {320, 2}}, 3, afterRows({807, 262, 262, 320, 807}), 0, 0},
  };
  for (const auto& c : cases) {
    a = c.what[0] == 'p' ? 7 : 0;
    b = 0;
    ExpectCallReads(c.what, c.call, {}, {c.items, c.answer, {}, c.reads});
    EXPECT_EQ(a, c.a) << c.what;
    EXPECT_EQ(b, c.b) << c.what;
  }
  Close();
}

// The staple-to-punch rule calls the portrait operation after its inputs with nothing read before it (the
// orientation read again only where the pages per sheet leave the flag open), then the holes, then its rows.
TEST_F(OrbaldiClassicRules, StapleToPunchAsksThePortraitOperationFirst) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_STAPLEto3PUNCH", {
      {{{262, 13}, {341, 1}, {320, 2}, {445, 2}, {295, 1}, {7, 1}}, 0, {262, 341, 320, 295, 7, 445, 262, 341, 320}},
      {{{262, 13}, {341, 1}, {320, 2}, {445, 2}, {295, 9}, {7, 1}}, 0, {262, 341, 320, 295, 7, 7, 445, 262, 341, 320}},
  });
  Close();
}

// The paper and OHP insert-sheet tray rules try the printed sizes in the order of the tray table: the small
// and special sizes, the standard sizes, then "12X18" and "SRA3". Each row asks the output size once per tray
// (seven), so the reads of 262 before a size's row count the rows before it: 51 "SameAsPaperSize" rows of the
// paper rule (30 sizes, the custom size, 20 user papers) or 30 of the insert-sheet rule, then the sizes before
// it, then its match at "Tray1".
TEST_F(OrbaldiClassicRules, TrayRulesTryTheSizesInTheTableOrder) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReadCounts(*h->object, {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 28}, {8, 9}, {265, 1}, {555, 0}, {556, 0}}, 0, 262, 1 + 7 * (51 + 16) + 2},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 11}, {8, 9}, {265, 1}, {555, 0}, {556, 0}}, 1, 262, 1 + 7 * (51 + 17) + 2},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 261}, {8, 9}, {265, 1}, {555, 0}, {556, 0}}, 0, 262, 1 + 7 * (51 + 29) + 2},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 28}, {8, 9}, {389, 1}, {481, 1}}, 0, 262, 1 + 7 * (30 + 16) + 2},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 11}, {8, 9}, {389, 1}, {481, 1}}, 1, 262, 1 + 7 * (30 + 17) + 2},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 261}, {8, 9}, {389, 1}, {481, 1}}, 0, 262, 1 + 7 * (30 + 29) + 2},
  });
  Close();
}

// The layout rules try only their own rows: pages per sheet against poster and booklet from two pages on
// (three page-compose columns a row), the poster's origins as four rows of their own; the booklet number is
// compared with the booklet tray's maximum only once the saddle-stitched booklet in specified parts is asked.
TEST_F(OrbaldiClassicRules, LayoutRulesReadTheirOwnRows) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> nupRows(15, 295);
  std::vector<DWORD> sixteen = {295, 321, 295, 295, 295, 295, 295, 295, 295, 295, 295};
  for (int column = 0; column < 3; ++column) sixteen.insert(sixteen.end(), {295, 321});
  std::vector<DWORD> onePage = {295, 321};
  onePage.insert(onePage.end(), nupRows.begin(), nupRows.end());
  RunRuleReads(*h->object, {
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 1}, {321, 2}}, 1, onePage},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 16}, {321, 2}}, 0, sixteen},
      {"CSR_PAGECOMPOSETYPEtoORIGIN", {{382, 0}, {321, 1}}, 1, {382, 321, 382, 382, 382, 382}},
      {"CSR_PAGECOMPOSETYPEtoORIGIN", {{382, 4}, {321, 1}}, 0, {382, 321, 382, 382, 382, 382, 321}},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {{4112, 2}, {321, 2}, {446, 2}, {323, 6}, {1062, 5}}, 0,
       {4112, 321, 446, 323, 1062}},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {{4112, 2}, {321, 2}, {446, 2}, {323, 5}, {1062, 5}}, 1,
       {4112, 321, 446, 323, 1062}},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {{4112, 1}, {321, 2}, {446, 2}, {323, 6}, {1062, 5}}, 1, {4112}},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {{4112, 2}, {321, 2}, {446, 1}, {323, 6}, {1062, 5}}, 1, {4112, 321, 446}},
  });
  Close();
}

// The output-selection rules against paper types test the finisher kind in turn, 10, then 7, then 3, reading
// it once per test up to the one that holds.
TEST_F(OrbaldiClassicRules, OutputSelectionRulesTestTheFinisherKindInTurn) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> tray5{{265, 4}, {388, 85}, {444, 1}}, aps{{265, 7}, {4102, 9}, {444, 1}};
  const std::vector<Item> cover{{388, 85}, {444, 1}, {404, 1}, {407, 4}};
  RunRuleReadCounts(*h->object, {
      {"CSR_OUTPUTSELECTtoPAPERTYPE", With(tray5, {{807, 10}}), 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", With(tray5, {{807, 7}}), 0, 807, 2},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", With(tray5, {{807, 3}}), 0, 807, 3},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", With(tray5, {{807, 0}}), 1, 807, 3},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", With(aps, {{807, 10}}), 1, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", With(aps, {{807, 7}}), 0, 807, 2},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", With(aps, {{807, 3}}), 0, 807, 3},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", With(aps, {{807, 0}}), 1, 807, 3},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(cover, {{807, 10}}), 0, 807, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(cover, {{807, 7}}), 0, 807, 2},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(cover, {{807, 3}}), 0, 807, 3},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(cover, {{807, 0}}), 1, 807, 3},
  });
  Close();
}

// Forms at several pages per sheet: ten refusing rows; one page per sheet matches none of them.
TEST_F(OrbaldiClassicRules, NupFormRuleTriesItsTenRows) {
  ASSERT_NE(Open(), nullptr);
  RunNupFormTenRowsReads(*h->object);
  Close();
}

}  // namespace
