// The constraint rules of CQvDdmFrelsk_a, seen through the trace of a committed setting string.
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/tests/frelsk_items.h"

namespace {

using namespace modeltest;

class FrelskRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FrelskDriverName(0), "2.5.0.0", FrelskItems); }
  // Defines user paper n on the printer (0.1 mm).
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

// Tray5 (265 = 4), the finisher bin (266 = 12), two-sided long-edge printing (16 = 2).
const std::vector<Item> kTray5 = {{265, 4}};
std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(FrelskRules, OptionsAndFinisher) {
  RunRules({
      {"ColorMode:BlackAndWhite", {{293, 3}}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite", {{293, 2}}, ""},
      {"Copies:1", {{805, 1}, {265, 261}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 2}, {265, 2}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, kAbsent}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 0}, {265, 261}, {8, 8}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{334, 3}, {771, 0}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 2}}, "HDD"},
      {"Copies:1", {{773, 2}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{773, 0}, {444, 1}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{780, 0}, {444, 2}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{773, 0}, {320, 2}}, "FINISHERtoSTAPLE"},
      {"CoverType:Blank,Copies:2", {{18, 0}}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Copies:1", {{18, 0}}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3", {}, ""},
  });
}

// User papers: 1 in A4 (fits the trays and two-sided printing), 2 a postcard, 3 undefined, 4 and 5 at the short
// edge's bound of the trays, 6 past the long edge's.
TEST_F(FrelskRules, PaperSizesBySourceBinAndDuplex) {
  AddUserForm(1, 2100, 2970);
  AddUserForm(2, 1000, 1480);
  AddUserForm(4, 1472, 2970);
  AddUserForm(5, 1473, 2970);
  AddUserForm(6, 2100, 4321);
  RunRules({
      {"PaperSize:A4,PaperSource:Tray3Large", {{805, 2}}, ""},
      {"PaperSize:A3,PaperSource:Tray3Large", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B4,PaperSource:Tray1", {{804, 1}}, ""},
      {"PaperSize:B4,PaperSource:Tray1", {{804, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B4,PaperSource:Tray5", {{804, 2}}, ""},
      {"Copies:1", {{804, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 1}, {262, 258}, {265, 4}}, ""},
      {"Copies:1", {{804, 1}, {8, 258}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:5.5X8.5,PaperSource:Tray1", {{804, 4}}, ""},
      {"PaperSize:5.5X8.5,PaperSource:Tray1", {{804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Tray1", {}, ""},
      {"PaperSize:User2,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Tray5", {}, ""},
      {"PaperSize:User3,PaperSource:Tray2", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:Tray5", {}, ""},
      {"PaperSize:User4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User5,PaperSource:Tray1", {}, ""},
      {"PaperSize:User6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Tray3Large", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,OutPaper:User2,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:SRA3,PaperSource:Tray5,OutBin:SideJun", {}, "OUTBINtoOUTPAPER"},
      {"PaperSize:SRA3,PaperSource:Tray5,OutBin:MainTray", {}, ""},
      {"PaperSize:A5,OutBin:Finisher", {}, "OUTBINtoOUTPAPER"},
      {"PaperSize:A5,OutBin:SideJun", {}, ""},
      {"PaperSize:User1,PaperSource:Tray1,OutBin:Finisher", {}, "OUTBINtoOUTPAPER"},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 1}}, ""},
      {"PaperSize:User1,PaperSource:Tray1", {{16, 3}}, ""},
      {"PaperSize:User2,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User3,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
  });
}

TEST_F(FrelskRules, PaperTypes) {
  AddUserForm(1, 2100, 2970);
  RunRules({
      {"Copies:1", {{804, 1}, {8, 43}, {265, 4}, {388, 0}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{804, 1}, {8, 43}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{804, 1}, {8, 43}, {265, 1}, {388, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 1}, {8, 9}, {262, 43}, {265, 4}, {388, 0}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:SRA3,PaperSource:Tray5,PaperType:Thin", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:SRA3,PaperSource:Tray5,PaperType:Normal", {}, ""},
      {"PaperSize:User1,PaperSource:Tray5,PaperType:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:User1,PaperSource:Tray5,PaperType:Thin", {}, ""},
      {"PaperSource:Tray5", {{388, 31}}, "PAPERSOURCEtoPAPERTYPE"},
      {"PaperSource:Tray1", {{388, 31}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:ThickF", {}, ""},
      {"PaperSource:Tray5,PaperType:OHP,OutBin:Finisher", {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:OHP,OutBin:MainTray", {}, ""},
      {"PaperSource:Tray2,PaperType:OHP,OutBin:Finisher", {}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:OHP,OutBin:Finisher", {}, "OUTBINtoPAPERTYPEAPS"},
      {"PaperSource:Tray5,PaperType:Label", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Thick", {{16, 3}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaperF", {{16, 2}}, ""},
      {"PaperSource:Auto", {{4102, 40}, {16, 2}}, "DUPLEXtoPAPERTYPEAPS"},
  });
}

TEST_F(FrelskRules, LayoutAndFinishing) {
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, {262, 9}};
  const std::vector<Item> stapledA4 = {{320, 1}, {262, 9}, {266, 12}};
  RunRules({
      {"Copies:1", With(booklet, {{295, 2}}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", With(booklet, {{295, 1}}), ""},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 4}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 8}}, ""},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", With(booklet, {{382, 4}}), ""},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 1}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 2}, {295, 2}}, ""},
      {"Copies:1", {{267, 6}, {16, 3}, {7, 1}, {295, 4}}, ""},
      {"Copies:1", {{267, 6}, {16, 2}, {7, 1}, {295, 4}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{320, 2}, {321, 1}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 1}, {336, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}, {332, 1}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", With(kTray5, {{444, 1}}), "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", {{333, 4}, {444, 1}}, "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", With(stapledA4, kTray5), "MANUAL_BINtoSTAPLEPOSITION"},
      {"Copies:1", With(stapledA4, {{332, 1}, {333, 4}}), "COVERBIN_MANUALtoSTAPLEPOSITION"},
      {"Copies:1", With(stapledA4, {{332, 0}, {333, 4}}), ""},
      {"Copies:1", {{320, 3}, {266, 12}, {7, 2}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {262, 9}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {266, 12}}, ""},
      {"Copies:1", {{320, 1}, {262, 9}, {266, 1}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(stapledA4, {{18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", stapledA4, ""},
  });
}

// Double staples by the size class (8.5X13 has none), the paper source, two-sided printing and the binding margin.
TEST_F(FrelskRules, StaplePositions) {
  const std::vector<Item> leftDouble = {{320, 1}, {266, 12}};
  RunRules({
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 1}}), ""},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 8}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 8}, {7, 2}}), ""},
      {"Copies:1", With(leftDouble, {{8, 8}, {262, 9}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 2}, {295, 2}}), ""},
      {"Copies:1", With(leftDouble, {{262, 14}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 14}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{320, 2}, {262, 14}, {266, 12}}, ""},
      {"Copies:1", {{320, 3}, {262, 9}, {266, 12}, {7, 2}, {265, 261}, {805, 2}}, ""},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 1}, {16, 2}}), ""},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 1}, {16, 3}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {267, 4}, {7, 2}}, ""},
      {"Copies:1", {{320, 4}, {262, 9}, {266, 12}, {267, 4}, {7, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
  });
}

TEST_F(FrelskRules, PrintTypes) {
  const std::vector<Item> stored = {{334, 3}, {771, 1}};
  RunRules({
      {"Copies:1", stored, "KNOWLEDGE_BOXtoBOX_NO"},
      {"Copies:1", stored, "PRINTTYPEtoCONFIDENTIALDOCUMENTNAME", {{435, "12"}}},
      {"Copies:1", stored, "", {{435, "12"}, {347, "Plan"}}},
      {"Copies:1", With(stored, {{335, 1}}), "", {{435, "12"}}},
      {"Copies:1", With(stored, {{18, 0}}), "PRINTTYPEtoPRIVATECOLLATE", {{435, "12"}, {347, "Plan"}}},
      {"Copies:1", With(stored, {{332, 1}}), "PRINTTYPEtoCOVERTYPE", {{435, "12"}, {347, "Plan"}}},
      {"PrintType:Yes", {}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {}, "", {{1033, "Tanaka"}}},
      {"PrintType:Delayed", {}, ""},
      {"PrintType:SamplePrint,Copies:1", {}, "PRINTTYPEtoCOPIES", {{1033, "Tanaka"}}},
      {"PrintType:SamplePrint,Copies:2", {}, "", {{1033, "Tanaka"}}},
      {"PrintType:SamplePrint,Copies:2", {{18, 0}}, "PRINTTYPEtoPRIVATECOLLATE", {{1033, "Tanaka"}}},
  });
}

// The fax drivers' paper-type rule allows what the printers' refuses.
class FrelskFaxRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FrelskFaxDriverName(0), "2.5.0.0", FrelskItems); }
};

TEST_F(FrelskFaxRules, OutputPaperTypeSwitchedOff) {
  RunRules({
      {"Copies:1", {{804, 1}, {8, 43}, {265, 4}, {388, 0}}, ""},
      {"PaperSize:SRA3,PaperSource:Tray5,OutBin:SideJun", {}, "OUTBINtoOUTPAPER"},
  });
}

}  // namespace
