// CQvDdmRhudal's constraint rules, seen through the trace of a refused update.
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/rhudal_items.h"
#include "settingslib/models/tests/item_lists.h"

extern "C" {
uintptr_t qvPAPI_SetApplication(uintptr_t);
}

namespace {

using namespace modeltest;

class RhudalRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::RhudalDriverName(), "2.5.0.0", RhudalItems); }
  void TearDown() override {
    qvPAPI_SetApplication(0);
    ModelTest::TearDown();
  }
  // User paper n of the printer, its sides in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

const std::vector<Item> kHardDisk = {{771, 1}};
const std::vector<Item> kDuplexUnit = {{775, 1}};

TEST_F(RhudalRules, CopiesAgainstCoversPrintTypesAndInsertSheets) {
  RunRules({
      {"Copies:1", {{771, kAbsent}}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Collate:No,Copies:2", {}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Collate:No,Copies:2", kHardDisk, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Collate:No,Copies:1", {}, ""},
      {"CoverType:Blank,Collate:Yes,Copies:2", {}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Collate:Yes,Copies:2", kHardDisk, ""},
      {"CoverType:Top,Collate:No,Copies:5", {}, ""},
      {"Copies:1", {{332, 3}}, "COVERTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:1", kHardDisk, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2", kHardDisk, "PRINTTYPEtoUSERNAME"},
      {"PrintType:SamplePrint,Copies:2", kHardDisk, "", {{1033, "u"}}},
      {"Copies:3", {{481, 1}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:3", {{481, 0}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
  });
}

TEST_F(RhudalRules, PrintedSizesAgainstTraysAndGroups) {
  RunRules({
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A4", {}, ""},
      {"PaperSize:10X11,OutPaper:A5,PaperSource:Tray2", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Hagaki", {{804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Auto", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 18}, {804, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 12}, {804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 12}, {804, 2}}, ""},
      {"Copies:1", {{8, 9}, {804, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 6}, {265, 4}, {804, 4}}, ""},
      {"Copies:1", {{262, 6}, {265, 4}, {804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 258}, {265, 257}, {805, 3}, {804, 2}}, ""},
      {"Copies:1", {{8, 7}, {804, 0}, {265, 1}}, ""},
      {"Copies:1", {{8, 7}, {804, 1}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// User papers in and out of the trays' window (889 to 2970 by 984 to 4320) and the duplex unit's (1397 to
// 2972 by 1473 to 4320), and a user paper that is not defined.
TEST_F(RhudalRules, UserPapersInAndOutOfTheWindows) {
  AddUserPaper(3, 2100, 2970);
  AddUserPaper(4, 880, 2000);
  AddUserPaper(5, 889, 984);
  AddUserPaper(6, 888, 984);
  AddUserPaper(7, 1397, 1473);
  AddUserPaper(8, 1396, 1473);
  AddUserPaper(9, 4320, 2970);  // sides given the other way round
  RunRules({
      {"PaperSize:User3,PaperSource:Tray1", {}, ""},
      {"PaperSize:User3,PaperSource:Auto", {}, ""},
      {"PaperSize:User4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Tray5", {}, ""},
      {"PaperSize:User5,PaperSource:Tray1", {}, ""},
      {"PaperSize:User6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User9,PaperSource:Tray1", {}, ""},
      {"PaperSize:User10,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User10,PaperSource:Tray5", {}, ""},
      {"OutPaper:User3,PaperSource:Tray1", {}, ""},
      {"PaperSize:User7,PaperSource:Tray5,Duplex:LongEdge", kDuplexUnit, ""},
      {"PaperSize:User8,PaperSource:Tray5,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User10,PaperSource:Tray5,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User10,PaperSource:Tray5,Duplex:None", kDuplexUnit, ""},
  });
}

TEST_F(RhudalRules, DuplexCoversInsertSheetsAndOutputBySize) {
  RunRules({
      {"PaperSize:A6,PaperSource:Tray5,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A4,Duplex:LongEdge", kDuplexUnit, ""},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}, {16, 4}}, "DUPLEXtoOUTPAPER"},
      {"CoverType:Top,CoverBin:Tray1,PaperSize:A5", {}, ""},
      {"CoverType:Top,CoverBin:Tray2,PaperSize:A5", {{805, 2}}, "PAPERSIZEtoCOVERBIN"},
      {"CoverType:Top,CoverBin:Tray1,OutPaper:C5,PaperSource:Tray5,PaperType:Envelope", {}, "PAPERSIZEtoCOVERBIN"},
      {"CoverType:None,CoverBin:Tray1,OutPaper:C5,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"CoverType:Top,CoverBin:Tray5,PaperSize:Hagaki,PaperSource:Tray5,PaperType:Hagaki", {{804, 1}}, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Hagaki", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Envelope", {{804, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:HagakiReverce", {{804, 1}}, ""},
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:User2", {{804, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"OutBin:SideJun,PaperSize:COM10,PaperSource:Tray5,PaperType:Envelope", {{780, 1}}, "PAPERSIZEtoOUTBIN"},
      {"OutBin:SideJun,PaperSize:COM10,OutPaper:A4", {{780, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:OHP", {{804, 1}, {481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A4,PaperSource:Auto", {{481, 1}, {4102, 3}}, ""},
      {"PaperSize:A6,PaperSource:Auto", {{481, 1}, {4102, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Tray5,PaperType:OHP", {{481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
  });
}

TEST_F(RhudalRules, LayoutForms) {
  RunRules({
      {"Nup:2Up-Jun,PageComposeType:Booklet,Duplex:LongEdge", kDuplexUnit, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"FormMake:FormCreate,FormPath:C:\\f,FormName:F", {{295, 4}}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", {{295, 32}}, "NUPtoFORM"},
      {"PageComposeType:Poster", {{382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"PageComposeType:Booklet,Duplex:LongEdge", With(kDuplexUnit, {{382, 4}}), ""},
      {"PageComposeType:Booklet", {}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,FormMake:OverlayPrint", {}, "PAGECOMPOSETYPEtoFORM"},
      {"PageComposeType:Poster", {}, ""},
      {"PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoSTAMP", {{297, "A"}}},
      {"PageComposeType:Poster,CoverType:Top", {}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"PageComposeType:Booklet,Duplex:LongEdge,CoverType:Top", kDuplexUnit, ""},
      {"FormMake:FormCreate,FormPath:C:\\f", {}, "FORMDIRECTORY_REGFORMNAME"},
      {"FormMake:FormCreate,FormPath:C:\\f,FormName:F", {}, ""},
      {"FormMake:None", {}, ""},
  });
}

TEST_F(RhudalRules, DuplexAgainstPaperTypes) {
  RunRules({
      {"PaperSource:Tray5,PaperType:Thick,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thick,Duplex:LongEdge", kDuplexUnit, ""},
      {"PaperSource:Tray5,PaperType:RecycleReverce,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:User4,Duplex:ShortEdge", kDuplexUnit, ""},
      {"PaperTypeForAPS:Anything,Duplex:ShortEdge", kDuplexUnit, ""},
      {"PaperTypeForAPS:Hagaki,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Hagaki,Duplex:ShortEdge,PaperSource:Tray1", kDuplexUnit, ""},
      {"Copies:1", {{16, 2}}, "DUPLEXUNITtoDUPLEX"},
      {"Copies:1", {{775, 2}}, "DUPLEXUNITtoDUPLEX"},
  });
}

TEST_F(RhudalRules, BindingMargins) {
  RunRules({
      {"BindingMargin:ShortLeft,Nup:2Up-Jun", {}, ""},
      {"BindingMargin:ShortLeft,Nup:2Up-Jun,Orientation:Port", {}, ""},
      {"Copies:1", {{267, 4}, {295, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {295, 4}, {7, 2}}, ""},
      {"Copies:1", {{267, 4}, {295, 4}, {7, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", With(kDuplexUnit, {{267, 4}, {295, 2}, {16, 2}}), "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", With(kDuplexUnit, {{267, 4}, {295, 2}, {16, 3}}), ""},
      {"Copies:1", With(kDuplexUnit, {{267, 1}, {16, 3}}), "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", With(kDuplexUnit, {{267, 1}, {16, 2}}), ""},
      {"Copies:1", {{267, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {321, 2}, {16, 2}, {775, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"BindingMargin:LongLeft,EnableMixsizePrint:Yes", {}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      {"BindingMargin:None,AdjustPrintPosition:Position", {}, ""},
      {"AdjustPrintPosition:Position,PageComposeType:Poster", {}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

TEST_F(RhudalRules, InsertSheets) {
  RunRules({
      {"OHPInsertSheet:Yes,PaperSource:Auto,PaperTypeForAPS:Normal", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Auto,PaperTypeForAPS:OHP", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:OHP", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:Normal", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:OHP,OHPInsertSheetBin:Tray5", {}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray2,OHPInsertSheetBin:Tray2", {{805, 2}}, "OHPINSERTSHEETBINtoINPUTBIN"},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,OHPInsertSheetBin:Tray2", {{805, 2}}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,OHPInsertSheetBin:Tray3,CoverBin:Tray3,CoverType:Top", {{805, 3}},
       "OHPINSERTSHEETBINtoCOVERBIN"},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,OHPInsertSheetBin:Tray3,CoverBin:Tray3,CoverType:None", {{805, 3}}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,OHPInsertSheetBin:Tray5,CoverBin:Tray5,CoverType:Blank", {},
       "OHPINSERTSHEETBINtoCOVERBIN"},
  });
}

TEST_F(RhudalRules, ColourFormsAndOptions) {
  RunRules({
      {"ColorMode:BlackAndWhite,AdjustQuality:Offer", {}, ""},
      {"ColorMode:BlackAndWhite,AdjustQuality:CMS", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:Auto,AdjustQuality:ICM", {}, ""},
      {"OutputSelection:FaceUpTray", {{780, 1}}, ""},
      {"Copies:1", {{444, 2}}, "SIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{444, 1}}, "SIDETRAYtoEXTDISCHARGE"},
      {"PrintType:SamplePrint,Collate:No,Copies:2", kHardDisk, "PRINTTYPEtoCOLLATE"},
      {"PrintType:Yes", kHardDisk, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", kHardDisk, "", {{1033, "abc"}}},
      {"PrintType:Delayed", kHardDisk, ""},
      {"Copies:1", {{334, 3}}, "HDD"},
      {"Copies:1", With(kHardDisk, {{334, 5}}), "HDD"},
      {"PaperSource:Tray2", {{805, 2}}, ""},
      {"Copies:1", {{805, 2}, {265, 257}}, "TRAYMODULEtoINPUTBIN"},
      {"PaperSource:Tray4", {{805, 3}}, ""},
  });
}

// An application value of 2 lets stored prints go without a user name.
TEST_F(RhudalRules, TheApplicationValueSkipsTheUserName) {
  qvPAPI_SetApplication(2);
  RunRules({{"PrintType:Yes", kHardDisk, ""}});
}

// The OHP-paper rule reads its two paper types first, then tests each row built from them in its own order of
// items.
TEST_F(RhudalRules, OhpPaperRuleReadsItsTypesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
  });
  Close();
}

// The OHP-copies rule reads the copies first, then tests the row built from them item by item.
TEST_F(RhudalRules, OhpCopiesRuleReadsTheCopiesBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 3}}, 0, {12, 481, 12}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 0}, {12, 3}}, 1, {12, 481}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 1}}, 1, {12}},
  });
  Close();
}

}  // namespace

namespace {

// The insert-sheet rule reads the paper source once and, from "Tray5" or "Auto", tries its size rows holding the
// source read; the cover rule reads the cover type and, for a cover, the cover bin, then tries its rows holding
// both; when none refuses it reads the cover bin again, and from "Tray2" to "Tray4" the A5 and 8.5X13 rows follow.
TEST_F(RhudalRules, SheetAndCoverRulesReadTheirTraysBeforeRowsHoldingThem) {
  ASSERT_NE(Open(), nullptr);
  const auto times = [](int n, std::vector<DWORD> ids) {
    std::vector<DWORD> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), ids.begin(), ids.end());
    return all;
  };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunReadsAfterInputs(*h->object, {
      // Hagaki is the fourth size, after A6, B6 and 12X18.
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {265, 7}, {481, 1}}, 0,
       then(then({265}, times(3, {262, 8})), {262, 8, 265, 481})},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {265, 1}, {481, 1}}, 1, {265}},
      // C5 printed from the output size: the 33 rows of the paper size, then four output-size rows before it.
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 28}, {8, 9}, {265, 4}, {481, 1}}, 0,
       then(then({265}, times(37, {262})), {262, 265, 481})},
      // 5.5X8.5 is the third cover size, after A6 and B6.
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 6}, {332, 1}, {333, 3}}, 0,
       then(then({332, 333}, times(2, {262, 8})), {262, 8, 332, 333})},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 11}, {332, 1}, {333, 1}}, 1,
       then(then(then({332, 333}, times(14, {262, 8})), times(14, {262})), {333})},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 11}, {332, 2}, {333, 257}}, 0,
       then(then(then({332, 333}, times(14, {262, 8})), times(14, {262})), {333, 262, 8, 332, 333})},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 14}, {8, 9}, {332, 1}, {333, 2}}, 0,
       then(then({332, 333}, times(28, {262})), {333, 262, 262, 262, 262, 332, 333})},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 11}, {332, 0}, {333, 3}}, 1, {332}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 6}, {332, 1}, {333, 4}}, 1, {332, 333, 333}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 11}, {332, 1}, {333, 5}}, 1, {332, 333, 333}},
  });
  Close();
}

}  // namespace

namespace {

// The tray rule's rows hold the paper-size group first: each row of every group before the set's own reads
// the group, once per tray column, before the sizes are asked.
TEST_F(RhudalRules, TrayRowsHoldTheGroupFirst) {
  ASSERT_NE(Open(), nullptr);
  const auto times = [](int n, std::vector<DWORD> ids) {
    std::vector<DWORD> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), ids.begin(), ids.end());
    return all;
  };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Hagaki is the 19th size; six tray columns per row.
  const std::vector<DWORD> toHagaki = then(times(18 * 6, {804, 262, 8}), times(6, {804, 262, 8, 265}));
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 1}, {262, 267}, {8, 43}, {265, 4}}, 1,
       then(times(100 * 6, {804}), toHagaki)},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 0}, {262, 267}, {8, 43}, {265, 4}}, 0, toHagaki},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 5}, {262, 267}, {8, 43}, {265, 4}}, 0, times(500 * 6, {804})},
  });
  Close();
}

}  // namespace

namespace {

// From "Tray5" the Hagaki and envelope sizes try one row per paper type they refuse (17 and 18, with the
// input's read 18 and 19 reads of the type): a type they take reads through them and falls to the default;
// another tray stops each of those rows at the tray.
TEST_F(RhudalRules, PaperTypeRowsOnePerRefusedType) {
  ASSERT_NE(Open(), nullptr);
  RunReadCounts(*h->object, "CSR_OUTPAPERtoPAPERTYPE", {388, 265}, {
      {{{262, 267}, {8, 43}, {265, 4}, {388, 1}}, 1, {18, 18}},
      {{{262, 267}, {8, 43}, {265, 4}, {388, 18}}, 1, {18, 18}},
      {{{262, 267}, {8, 43}, {265, 4}, {388, 10}}, 0, {2, 2}},
      {{{262, 27}, {8, 9}, {265, 4}, {388, 26}}, 1, {19, 19}},
      {{{262, 27}, {8, 9}, {265, 4}, {388, 0}}, 0, {4, 4}},
      {{{262, 267}, {8, 43}, {265, 1}, {388, 10}}, 1, {1, 18}},
  });
  Close();
}

}  // namespace

namespace {

// The duplex rule's output-size rows take 5.5X8.5 and 7.25X10.5 before 8X10, while its "SameAsPaperSize" rows
// take 8X10 first: each of the 47 sizes' rows is tried once per duplex column.
TEST_F(RhudalRules, DuplexOutputSizeRowsTakeTheSmallLetterSizesBefore8X10) {
  ASSERT_NE(Open(), nullptr);
  // 262 is read by the input, by each "SameAsPaperSize" sub-row (141), then by the output-size sub-rows up to the
  // match; the duplex by the input and by each sub-row that got past the size.
  RunReadCounts(*h->object, "CSR_DUPLEXtoOUTPAPER", {262, 16}, {
      {{{262, 6}, {8, 9}, {16, 2}}, 0, {1 + 141 + 7 * 3 + 2, 1 + 2}},
      {{{262, 7}, {8, 9}, {16, 3}}, 1, {1 + 141 + 8 * 3 + 3, 1 + 3}},
      {{{262, 259}, {8, 9}, {16, 1}}, 1, {1 + 141 + 9 * 3 + 1, 1 + 1}},
      {{{262, 1}, {8, 9}, {16, 2}}, 1, {1 + 141 + 10 * 3 + 2, 1 + 2}},
      {{{262, 267}, {8, 259}, {16, 2}}, 1, {1 + 7 * 3 + 2, 1 + 2}},
  });
  Close();
}

}  // namespace
