#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/tests/renvolt_items.h"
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

class RenvoltRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::RenvoltDriverName(1), "2.6.0.3", RenvoltItems);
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
TEST_F(RenvoltRules, CopiesPaperSizesAndTrays) {
  RunRules({
      {"Copies:1", {{334, 2}}, "PRINTTYPEtoCOPIES", {{1033, "Sato"}}},
      {"Copies:2", {{334, 2}}, "", {{1033, "Sato"}}},
      {"Copies:3", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"OutPaper:SRA3,PaperSource:Tray4", {}, "PAPERSOURCEtoPAPERSIZE"},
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
TEST_F(RenvoltRules, FinishingBySize) {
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
      {"PaperSize:SRA3,PaperSource:Tray5", {{266, 23}}, "PAPERSIZEtoOUTBIN"},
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
TEST_F(RenvoltRules, CompositionAndMargins) {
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
      {"Copies:1", {{265, 7}, {4102, 12}, {16, 2}}, ""},
      {"Copies:1", {{265, 7}, {4102, 36}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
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
TEST_F(RenvoltRules, Finishing) {
  RunRules({
      {"Copies:1", {{771, 0}, {331, 2}}, "OFFSETCATCHtoCOLLATE"},
      {"Copies:1", {{4097, 4}, {807, 3}, {262, 9}, {266, 21}, {4116, 1}}, "FOLDINGtoSEPARATORSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}, {4116, 1}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", {{807, 3}, {265, 4}, {388, 9}, {444, 14}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{807, 3}, {265, 1}, {388, 9}, {444, 14}}, ""},
      {"Copies:1", {{807, 7}, {4102, 36}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", {{807, 3}, {4102, 36}, {444, 1}}, ""},
      {"Copies:1", {{807, 3}, {404, 1}, {407, 4}, {388, 9}, {444, 14}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:1", {{807, 3}, {404, 1}, {407, 1}, {388, 9}, {444, 14}}, ""},
      {"Copies:1", With(kStapling, {{320, 2}, {18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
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
  });
}

// OHP insert sheets, covers, quality, forms and the print types.
TEST_F(RenvoltRules, InsertsQualityAndPrintTypes) {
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
      {"Copies:1", {{334, 4}, {771, 0}}, "HDD"},
      {"Copies:1", {{334, 0}, {771, 0}}, ""},
      {"Copies:1", {{771, 2}}, "HDD"},
  });
}

// The test slots answer 0 without a scratch rule where they run rows, and read the set only otherwise.
TEST_F(RenvoltRules, TestSlotsWithoutAScratchRule) {
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmRenvolt>();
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

// The OHP-paper rule reads the paper type before the APS paper type, then tests each built row item by item.
TEST_F(RenvoltRules, OhpPaperRuleReadsThePaperTypeFirst) {
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
  });
}

// The cover and insert-sheet tray rules read the sheet's tray before the insert sheets' tray, on Renvolt and on
// Glimsa, which keeps them.
TEST_F(RenvoltRules, SheetTrayRulesReadTheSheetsTrayFirst) {
  for (const std::string& driver : {catalogue::RenvoltDriverName(1), catalogue::GlimsaDriverName(1)}) {
    SCOPED_TRACE(driver);
    Install(driver, "2.6.0.3", RenvoltItems);
    RenvoltItems();
    ASSERT_NE(Open(), nullptr);
    RunSheetTrayRuleReads(*h->object);
    Close();
  }
}

// The custom-size operations read each side once, the output-bin one for both its flags too; an absent side is
// not there to read.
TEST_F(RenvoltRules, CustomSizeSlotsReadEachSideOnce) {
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmRenvolt>();
  ASSERT_NE(model, nullptr);
  int a = 0, b = 0;
  const std::pair<const char*, std::function<int(CAttrSet*)>> slots[] = {
      {"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return model->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(set, nullptr, 0, 0, 0); }},
      {"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return model->LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(set, nullptr, 0, 0, 0); }},
      {"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return model->LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(set, nullptr, &a, &b, 0); }},
  };
  const std::vector<CallReadsCase> cases = {
      {{{807, 3}, {555, 2100}, {556, 2970}}, std::nullopt, {2}},
      {{{807, 7}, {555, 2970}, {556, 2100}}, std::nullopt, {2}},
      {{{807, 10}, {556, 2970}}, std::nullopt, {1}},
  };
  for (const auto& [name, call] : slots)
    for (const CallReadsCase& c : cases) ExpectCallReads(name, call, {{"custom sides", {555, 556}}}, c);
  Close();
}

// With no row for the output size, the staple mask takes the user paper, its form, the staple position, then the
// finisher that picks the window; a paper without a form or another size reads no further.
TEST_F(RenvoltRules, StapleMaskReadsTheUserPaperBeforeTheFinisher) {
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmRenvolt>();
  ASSERT_NE(model, nullptr);
  const auto mask = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  // The rows' reads come first: 18 of the size, the finisher, then one size row for each of its tail rows.
  const std::vector<CallReadsCase> cases = {
      {{{262, 288}, {320, 11}, {807, 3}}, 48, {}, std::vector<DWORD>{262, 320, 807}, std::nullopt, 21},
      {{{262, 288}, {320, 2}, {807, 0}}, 3, {}, std::vector<DWORD>{262, 320, 807}, std::nullopt, 20},
      {{{262, 262}, {320, 2}, {807, 3}}, 0, {}, std::vector<DWORD>{262}, std::nullopt, 21},
      {{{262, 2}, {320, 2}, {807, 3}}, 0, {}, std::vector<DWORD>{262}, std::nullopt, 21},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("LO_CSR_PAPERSIZEtoSTAPLEPOSITION", mask, {}, c);
  Close();
}

using CCountingRenvolt = PortraitCounted<CQvDdmRenvolt>;

// The staple and punch rule asks the sheet's turn once on every check whose inputs are there, then the number
// of holes picks its rows.
TEST_F(RenvoltRules, StapleAndPunchAsksTheTurnOnce) {
  InstallUnregistered<CCountingRenvolt> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9",
                                              kKindPrinter, 0, 1);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunCountedRuleAnswers(*h->object, {&CCountingRenvolt::portraits},
                        {
                            // B5 in portrait with three holes; 8.5x14 in landscape with four holes, and with two.
                            {"CSR_STAPLEto3PUNCH", {{262, 13}, {341, 1}, {320, 2}, {445, 2}, {7, 1}, {295, 1}}, 0, {1}},
                            {"CSR_STAPLEto3PUNCH", {{262, 7}, {341, 2}, {320, 2}, {445, 1}, {7, 2}, {295, 1}}, 0, {1}},
                            {"CSR_STAPLEto3PUNCH", {{262, 7}, {341, 2}, {320, 2}, {445, 0}, {7, 2}, {295, 1}}, 1, {1}},
                            // An input missing: no rows and no question.
                            {"CSR_STAPLEto3PUNCH", {{262, 7}, {341, 2}, {445, 1}, {7, 2}, {295, 1}}, 0, {0}},
                        });
  Close();
}

// A class with its folding user-paper operation counted.
template <class Base>
class CFoldPapersCounted : public Base {
 public:
  using Base::Base;
  int LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                               int a, int b) override {
    ++folds;
    if (order) order->push_back(0);
    return Base::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, a, b);
  }
  static inline int folds = 0;
  static inline std::vector<DWORD>* order = nullptr;  // the operation noted as a 0 among the reads
};

// The folding size rule asks for the user papers that fold once, also without folding, where it allows; it asks
// them before it reads the folding setting.
TEST_F(RenvoltRules, FoldingSizeRuleAsksTheUserPapersFirst) {
  const auto run = [this](auto* counted) {
    using Counted = std::remove_pointer_t<decltype(counted)>;
    InstallUnregistered<Counted> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9", kKindPrinter,
                                       0, 1);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    CConstraintRule* rule = RuleNamed(*h->object, "CSR_FOLDINGtoPAPERSIZE");
    ASSERT_NE(rule, nullptr);
    for (const auto& [folding, answer] : {std::pair{0, 1}, std::pair{4, 0}}) {
      CAttrSet set(true);
      const std::string items = FillRuleSet(set, {{262, 267}, {8, 9}, {4097, folding}});
      Counted::folds = 0;
      EXPECT_EQ(rule->Check(&set), answer) << items;
      EXPECT_EQ(Counted::folds, 1) << items;
      std::vector<DWORD> order;
      Counted::order = &order;
      CAttrSet noted(true);
      FillRuleSet(noted, {{262, 267}, {8, 9}});
      noted.Add(4097, std::make_unique<NotedInt>(4097, folding, order));
      EXPECT_EQ(rule->Check(&noted), answer) << items;
      EXPECT_EQ(order, (std::vector<DWORD>{0, 4097})) << items;
      Counted::order = nullptr;
    }
    Close();
  };
  run(static_cast<CFoldPapersCounted<CQvDdmRenvolt>*>(nullptr));
  run(static_cast<CFoldPapersCounted<CQvDdmGlimsa>*>(nullptr));
}

// The staple and punch positions by the paper size ask the sheet's turn only when none of the positions that
// hold either way is set.
TEST_F(RenvoltRules, PositionRulesAskTheTurnAfterTheirFirstRows) {
  InstallUnregistered<CCountingRenvolt> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9",
                                              kKindPrinter, 0, 1);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunCountedRuleAnswers(*h->object, {&CCountingRenvolt::portraits},
                        {
                            // No staple, a corner staple (A4: mask 35) and the saddle stitch: no question; a
                            // double staple asks.
                            {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 0}, {262, 9}, {7, 1}, {295, 1}}, 1, {0}},
                            {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 9}, {7, 1}, {295, 1}}, 1, {0}},
                            {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {262, 9}, {7, 1}, {295, 1}}, 1, {0}},
                            {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {262, 13}, {7, 1}, {295, 1}}, 1, {1}},
                            {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {262, 13}, {7, 2}, {295, 1}}, 0, {1}},
                            {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 99}, {262, 9}, {7, 1}, {295, 1}}, 0, {1}},
                            // No punch and position 5: no question; an edge asks.
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, 0}, {262, 9}, {445, 0}, {7, 1}, {295, 1}}, 1, {0}},
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, 5}, {262, 9}, {445, 0}, {7, 1}, {295, 1}}, 1, {0}},
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, 1}, {262, 9}, {445, 0}, {7, 1}, {295, 1}}, 1, {1}},
                        });
  Close();
}

// The staple type rules try their groups in turn, each asking its condition as it is reached (the finisher
// before the staple for the coated types); the staple bin rule reads the staple for its default, then its
// rows, and asks the finisher only for the saddle stitch; the folding bin rule asks it after "FoldingNone".
TEST_F(RenvoltRules, StapleAndFoldingRulesAskTheFinisherAsTheirRowsReachIt) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto times = [](std::vector<DWORD> ids, size_t n) {
    std::vector<DWORD> out;
    for (size_t i = 0; i < n; ++i) out.insert(out.end(), ids.begin(), ids.end());
    return out;
  };
  const auto then = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  RunRuleReads(*h->object, {
      {"CSR_OUTBINtoPAPERTYPE", {{265, 1}, {388, 0}, {320, 11}, {807, 10}}, 1,
       then({{265, 388, 320}, times({265}, 10), {320}, times({265}, 2), {807, 320}, times({265}, 4)})},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 0}, {320, 0}, {807, 10}}, 1, {265, 388, 320, 320, 807, 320}},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 1}, {4102, 0}, {320, 1}, {807, 3}}, 1,
       then({{265, 4102, 320, 320}, times({265}, 2), {807}})},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 0}, {404, 1}, {407, 4}, {320, 0}, {807, 10}}, 1,
       {388, 404, 407, 320, 320, 807, 320}},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 0}, {266, 12}, {807, 7}}, 1, then({{320, 266, 320}, times({320}, 10), {807, 320}})},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 11}, {266, 21}, {807, 3}}, 1,
       then({{320, 266, 320}, times({320}, 10), {807, 320, 266}})},
      {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 2}, {266, 21}, {807, 7}}, 0, {320, 266, 320, 320, 320, 266, 320, 320, 320, 320, 320, 320, 320, 320, 807, 320}},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 0}, {266, 12}, {807, 7}}, 1, {4097, 266, 4097}},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 4}, {266, 21}, {807, 3}}, 1, {4097, 266, 4097, 807, 4097, 266}},
  });
  Close();
}

// The custom paper's edges: the short edge (555) read before the long edge (556) for their comparison, whichever
// way it goes.
TEST_F(RenvoltRules, CustomEdgesReadTheShortEdgeFirst) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", {
      {{{555, 2000}, {556, 1900}}, 0, {555, 556, 555, 556}},
      {{{555, 2000}, {556, 2000}}, 1, {555, 556, 555, 556}},
      {{{555, 1000}, {556, 1900}}, 1, {555, 556, 555, 556}},
      {{{555, 1000}}, 0, {555}},
  });
  Close();
}

// The position rules try their first rows, ask the mask as their rows reach it and the sheet's turn only after
// every row that holds either way; the output bin and folding rules ask the finisher only once their common rows
// missed.
TEST_F(RenvoltRules, MaskRulesAskTheMaskBeforeTheTurnAndTheFinisherAfterTheirRows) {
  ASSERT_NE(Open(), nullptr);
  const auto times = [](DWORD id, size_t n) { return std::vector<DWORD>(n, id); };
  const std::vector<DWORD> turn{295, 7};
  const std::vector<DWORD> firstStapleRows = Then({320}, times(320, 3));
  RunRuleReads(*h->object, {
      // B5 (mask 1): the left double staple in portrait; an unknown position; the upper double on finisher 10.
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {262, 13}, {807, 3}, {295, 1}, {7, 1}}, 1,
       Then(Then(Then(Then(firstStapleRows, {807}), times(262, 4)), Then(times(320, 5), turn)), {320})},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 12}, {262, 9}, {807, 3}, {295, 1}, {7, 1}}, 0,
       Then(Then(Then(Then(firstStapleRows, {807}), times(262, 2)), Then(times(320, 5), turn)), times(320, 4))},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 7}, {262, 9}, {807, 10}, {295, 1}, {7, 1}}, 1,
       Then(Then(Then(Then(firstStapleRows, {807}), times(262, 2)), Then(times(320, 5), turn)), times(320, 4))},
      // Three holes on B5: the mask, then the turn.
      {"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, 1}, {262, 13}, {445, 1}, {807, 3}, {295, 1}, {7, 1}}, 0,
       Then(Then(Then({341, 341, 341, 262, 445}, times(262, 7)), Then({445, 262, 445, 262, 445}, turn)), {341})},
      // A4 to the output tray: the common rows, then finisher 10 or 7 asked, then finisher 7 or 3 with its rows.
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 9}, {8, 9}, {266, 23}, {807, 3}, {555, 2000}, {556, 3000}}, 1,
       Then(Then(Then({262, 8, 266, 807, 807, 555, 556}, times(262, 86)), {807, 807}), times(262, 56))},
      // Folding A4 allows before 807; 12X18 on finisher 3 and on finisher 7.
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 1}, {807, 3}}, 1, {262, 8, 807, 4097, 262, 262}},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 260}, {8, 9}, {4097, 1}, {807, 3}}, 1,
       Then(Then({262, 8, 807, 4097}, times(262, 32)), {807, 262})},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 260}, {8, 9}, {4097, 1}, {807, 7}}, 0,
       Then(Then({262, 8, 807, 4097}, times(262, 32)), {807})},
  });
  // The custom paper under "SameAsPaperSize" is decided by the common rows: the finisher only in the operations.
  CConstraintRule* outBin = RuleNamed(*h->object, "CSR_PAPERSIZEtoOUTBIN");
  ASSERT_NE(outBin, nullptr);
  ExpectCallReads("CSR_PAPERSIZEtoOUTBIN", [&](CAttrSet* set) { return outBin->Check(set); }, {{"finisher", {807}}},
                  {{{262, 267}, {8, 256}, {266, 12}, {807, 3}, {555, 2000}, {556, 3000}}, 1, {2}});
  Close();
}

// Forms at several pages per sheet: ten refusing rows; one page per sheet matches none of them.
TEST_F(RenvoltRules, NupFormRuleTriesItsTenRows) {
  ASSERT_NE(Open(), nullptr);
  RunNupFormTenRowsReads(*h->object);
  Close();
}

}  // namespace
