#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/models/selmont/movrak.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/selmont_items.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
}

class Movrak : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::MovrakDriverName(), "2.7.0.2", SelmontItems);
    AddUserForm(3, 1480, 1000);
    AddUserForm(10, 2970, 2100);
    AddUserForm(11, 2000, 755);   // usable, below the source range
    AddUserForm(12, 8000, 800);   // usable, too long for the trays, the stacker and duplex
    AddUserForm(13, 9500, 800);   // too long to use
  }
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
  PrintStatus Status(const std::vector<Item>& given) {
    SelmontItems();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_F(Movrak, RegistrationAndMemberLists) {
  SelmontItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmMovrak>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:9999"), 1);
  EXPECT_EQ(h->object->GetDriverID(), 1206);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 162);
  EXPECT_EQ(Working(19), -1);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 164u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters[94], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[94 + 18], "AC_GraphicDisporsal");
  EXPECT_EQ(converters[94 + 19], "AC_SPL_SetColorMode");
  EXPECT_EQ(converters[94 + 19 + 6], "AC_Copies");
  EXPECT_EQ(converters.back(), "AC_AdjustColorBalance");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 49u);
  EXPECT_EQ(rules[3], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[4], "CSR_COVERBINtoOUTPAPER_PAPERTYPE");
  EXPECT_EQ(rules[31], "CSR_HDD");
  EXPECT_EQ(rules[32], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoSEPARATOR_SHEET");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_HDD",
                                      "DEVAC_TrayModuleSelect", "DEVAC_OutputTrayModule", "DEVAC_RestrictColorMode",
                                      "DEVAC_ColorModeIcmMode", "DEVAC_PaperSizeGroup", "DEVAC_SWITCHPAPERSIZE"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser",
                                      "DEVCSR_SENDMAILtoMAILADDRESS", "DEVCSR_HDDtoMEMORY"}));
}

TEST_F(Movrak, Converters) {
  RunSettings({
      {"ColorMode:blackandwhite", {{270, 0}}, 1, {{270, 1}}},
      {"ColorMode:Auto", {{1106, 0}}, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray4", {{805, 2}}, 0},
      {"PaperSource:Tray4", {{805, 3}}, 1, {{265, 257}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Copies:abc", {}, 0},
      {"CustomPaperSizeS:749", {}, 0},
      {"CustomPaperSizeS:750", {}, 1, {{10, 750}, {555, 750}}},
      {"CustomPaperSizeS:2971", {}, 0},
      {"CustomPaperSizeL:9000", {}, 1, {{9, 9000}, {556, 9000}}},
      {"CustomPaperSizeL:9001", {}, 0},
      {"PaperSize:LongAx4", {{265, 4}}, 1, {{8, 308}, {262, 311}, {321, 1}, {296, 260}, {453, 0}, {449, 0}}},
      {"PaperSize:LongBx3", {}, 0},
      {"PaperSize:B4", {{804, kAbsent}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:A5", {{327, 12}}, 1, {{8, 11}, {327, 12}}},
      {"PaperSize:A6", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:You4", {{265, 4}, {388, 1}}, 1, {{8, 272}}},
      {"OutPaper:LongB", {}, 0},
      {"PaperType:Label", {}, 0},
      {"PaperTypeForAPS:Thin", {}, 1, {{4102, 12}}},
      {"OutBin:HighCapacityStacker", {{823, 0}}, 0},
      {"OutBin:HighCapacityStacker", {{823, 1}}, 1, {{266, 28}}},
      {"OutputSelection:HighCapacityStacker", {{823, 1}}, 1, {{444, 18}, {266, 28}}},
      {"PrintMode:Normal", {{443, 0}, {440, 1}, {20, 1}, {21, 1}}, 1, {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 0}, {440, 0}, {20, 1}, {21, 1}}, 1, {{20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 2}, {20, 1}, {21, 1}}, 1, {{271, 264}, {350, 200}, {20, 1}, {21, 1}}},
      {"PrintMode:HighQuality", {{443, 0}}, 0},
      {"Res:Auto", {{440, kAbsent}}, 1, {{443, 0}, {20, 300}, {21, 300}}},
      {"Res:Auto", {{271, 257}}, 1, {{443, 0}, {20, 600}, {21, 600}}},
      {"BarcodeMode:No", {{968, 1}, {330, 5}, {440, 1}, {484, 1}, {470, 1}}, 1,
       {{968, 0}, {330, 5}, {440, 1}, {484, 1}, {470, 1}}},
      {"BarcodeMode:Yes", {{443, 0}, {330, 5}, {440, 1}, {484, 1}, {470, 1}}, 1,
       {{968, 1}, {330, 0}, {440, 0}, {484, 0}, {470, 0}}},
      {"Screen:resolution", {}, 1, {{511, 1}}},
      // Withdrawn, though the base model takes them (see the Selmont converter tests).
      {"ImageEnhancement:Yes", {{487, 0}}, 0},
      {"NIERange:Yes", {}, 0},
      {"QualityType:Photo", {}, 0},
      {"ScreenAdjust:Depth", {}, 0},
      {"AdjustColorBalance:Yes", {{483, 0}}, 0},
  });
}

// The print mode and the resolution look their targets up, then compare the word; a matched word reads its
// conditions in the order its cases name them (a refused word reads none).
TEST_F(Movrak, ConditionsReadWithTheMatchedWord) {
  SelmontItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> mode = {271, 350, 20, 21};
  const std::vector<DWORD> res = {20, 21, 443};
  auto then = [](std::vector<DWORD> a, const std::vector<std::vector<DWORD>>& parts) {
    for (const auto& p : parts) a.insert(a.end(), p.begin(), p.end());
    return a;
  };
  auto modeSet = [](LONG r, LONG g) { return std::vector<Item>{{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, r}, {440, g}}; };
  auto resSet = [](LONG m) { return std::vector<Item>{{20, 0}, {21, 0}, {443, 0}, {271, m}, {440, 0}}; };
  RunConverterReads(*h->object, {
      {"AC_PrintMode", 1078, "ZzNoSuchWord", modeSet(0, 1), 0, mode},
      {"AC_PrintMode", 1078, "HighQuality", modeSet(0, 1), 0, mode},
      {"AC_PrintMode", 1078, "Normal", modeSet(0, 1), 1, then(mode, {{443, 440}, mode, mode})},
      {"AC_PrintMode", 1078, "Normal", modeSet(0, 0), 1, then(mode, {{443, 440, 443, 440}, mode, mode})},
      {"AC_PrintMode", 1078, "Normal", modeSet(2, 1), 1, then(mode, {{443, 443}, mode, mode})},
      {"AC_PrintMode", 1078, "HighMinute", modeSet(0, 0), 1, then(mode, {{443}, mode, mode})},
      {"AC_PrintMode", 1078, "HighMinute", modeSet(2, 1), 1, then(mode, {{443}, mode, mode})},
      {"AC_Res", 1007, "ZzNoSuchWord", resSet(264), 0, res},
      {"AC_Res", 1007, "200", resSet(264), 1, then(res, {res, res})},
      {"AC_Res", 1007, "Auto", resSet(264), 1, then(res, {{271, 440}, res, res})},
      {"AC_Res", 1007, "Auto", resSet(257), 1, then(res, {{271}, res, res})},
  });
  Close();
}

TEST_F(Movrak, Rules) {
  RunRules({
      // Sources by the source range of the custom and the user papers; each user paper by its own form.
      {"PaperSize:User10,PaperSource:Tray1", {}, ""},
      {"PaperSize:User11,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User11,PaperSource:Tray5", {}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:760,CustomPaperSizeL:1480,PaperSource:Tray2", {{805, 1}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:759,CustomPaperSizeL:1480,PaperSource:Tray2", {{805, 1}},
       "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:5.5X8.5", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:5.5X8.5,PaperSource:Tray5", {}, ""},
      // OHP insert sheets with small sizes.
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:OHP,OHPInsertSheetBin:Tray1", {{481, 1}},
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick,OHPInsertSheetBin:Tray1", {{481, 0}}, ""},
      // A long user paper: usable, on any paper type, but not on the stacker nor two-sided.
      {"PaperSize:User12,PaperSource:Tray5", {}, ""},
      {"PaperSize:User12,PaperSource:Tray5,OutBin:HighCapacityStacker", {{823, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:User12,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User13,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      // The stacker.
      {"OutBin:HighCapacityStacker", {{823, 1}}, ""},
      {"PaperSize:A3,OutBin:HighCapacityStacker", {{823, 1}}, "PAPERSIZEtoOUTBIN"},
      {"OutPaper:8.5X11,OutBin:HighCapacityStacker", {{823, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:2970,OutBin:HighCapacityStacker", {{823, 1}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:2971,OutBin:HighCapacityStacker", {{823, 1}},
       "PAPERSIZEtoOUTBIN"},
      {"PaperSize:User3,OutBin:HighCapacityStacker", {{823, 1}, {265, 4}}, ""},
      // Duplex and paper types.
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"OutPaper:Hagaki,PaperSource:Tray5", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:LongAx3,PaperSource:Tray5,PaperType:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:SuperThick", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:SuperThick", {{16, 3}}, ""},
      {"PaperSource:Tray5,PaperType:Thin", {{16, 2}}, ""},
      // Separator sheets, barcodes, resolution.
      {"SeparatorSheet:Tray1", {{481, 1}, {4102, 3}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"SeparatorSheet:Tray1", {{481, 0}}, ""},
      {"Copies:1", {{4116, kAbsent}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"BarcodeMode:Yes,Res:Auto", {}, ""},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:Yes,Res:Auto", {{488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"BarcodeMode:Yes,Res:Auto", {{486, 1}}, "BARCODEMODEtoUSUZIMI"},
      {"Copies:1", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200,PaperSize:A2,OutPaper:A3", {}, "RESOLUTIONtoPAPERSIZE"},
      {"PaperSize:LongAx4,PaperSource:Tray5,SeparatorSheet:Off", {}, ""},
      {"PaperSize:LongAx4,PaperSource:Tray5,SeparatorSheet:Tray5", {}, "PAPERSIZEtoSEPARATOR_SHEET"},
      // A kept rule, through the inherited helper.
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
  });
}

// The model class yields before it builds its ignore table; the base class builds it under its scope alone.
TEST_F(Movrak, IgnoreTableYieldsOnlyOnTheModelClass) {
  const auto scope = YieldsOf([] { CTraceScope s(u"", u"", nullptr, 0); });
  for (auto [driver, version, yields] : {std::tuple{catalogue::MovrakDriverName(), "2.7.0.2", 1},
                                         std::tuple{catalogue::SelmontLiteDriverName(), "2.6.0.5", 0}}) {
    Install(driver, version, SelmontItems);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(YieldsOf([&] { h->object->CreateIgnoreIDTable(); }), yields + scope) << driver;
    Close();
  }
}

TEST_F(Movrak, StatusFields) {
  RunStatusFields({
      {{{266, 28}}, 22, 103}, {{{266, 5}}, 22, 0},   {{{444, 18}}, 344, 2}, {{{511, 1}}, 1094, 2},
      {{{293, 3}}, 104, 0},   {{{554, 1}}, 1080, 0}, {{{4114, 12}}, 1090, 4}, {{{4118, 3}}, 1114, 0},
  });
}

TEST_F(Movrak, DeviceRecordReadAndWritten) {
  SelmontItems();
  Given({{775, 0}, {1106, 1}, {804, 2}, {806, 1}, {803, 1}, {805, 3}, {823, 1}});
  SetText(1085, "plain-4");
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sManualTray, 1);
  EXPECT_EQ(Word(d, 952), 0);
  EXPECT_EQ(d->sPaperSizeGroup, 0);
  EXPECT_EQ(Word(d, 944), 0);
  EXPECT_EQ(d->sMemorySelect, 2);
  EXPECT_EQ(d->sTrayModuleSelect, 5);
  EXPECT_EQ(Word(d, 990), 1);
  EXPECT_EQ(TextAt(d, 1442, 18), "plain-4");
  qvPAPI_DestroyDevice(d);

  RunDeviceCases({
      {"tray module 2", [](DeviceInfo& i) { i.sTrayModuleSelect = 4; }, 1, {{805, 2}, {265, 7}, {407, 2}}, {},
       {{265, 257}, {407, 2}}},
      {"tray module 3", [](DeviceInfo& i) { i.sTrayModuleSelect = 5; }, 1, {{805, 3}, {265, 257}}, {}, {{265, 257}}},
      {"no tray module row", [](DeviceInfo& i) { i.sTrayModuleSelect = 1; }, 1, {{805, 1}}},
      {"no stacker", [](DeviceInfo& i) { Put(i, 990, 2); }, 1, {{823, 0}, {266, 1}, {444, 0}}, {},
       {{823, 1}, {266, 28}, {444, 18}}},
      {"colour restriction stays off", [](DeviceInfo&) {}, 1, {{270, 0}, {293, 3}}, {}, {{1106, 1}, {293, 3}}},
      {"hard disk with the least memory", [](DeviceInfo& i) { i.sHardDisk = 1, i.sMemorySelect = 2; }, 0, {{771, 0}}},
      {"hard disk with more memory", [](DeviceInfo& i) { i.sHardDisk = 1, i.sMemorySelect = 3; }, 1,
       {{771, 1}, {803, 2}}},
      {"a password over its limit", [](DeviceInfo& i) { PutText(i, 1428, "1234567890123"); }, 0},
      {"a user name at its limit", [](DeviceInfo& i) { PutText(i, 774, "12345678"); }, 1, {}, {{1033, "12345678"}}},
      {"a user name over it", [](DeviceInfo& i) { PutText(i, 774, "123456789"); }, 0},
  },
  [] { Given({{803, 2}, {805, 1}, {823, 1}}); },
  [](DeviceInfo& i) {
    for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u})
      reinterpret_cast<BYTE*>(&i)[at] = 0;
  });
}

// A paper that passes the model's limits goes on to the frame's registration, seen by its trace caption.
TEST_F(Movrak, UserFormLimitsAndMargins) {
  RunUserForms({
      {5, 9000, 2970, 1, true}, {5, 9001, 2970, 1, false}, {5, 2000, 749, 1, false}, {5, 2000, 2100, 1, false},
      {5, 3543, 1169, 2, true}, {5, 3544, 1169, 2, false}, {21, 2970, 2100, 1, false}, {5, 386, 295, 2, true},
  });
  SelmontItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},          {"A4", {500, 0, 500, 0}, 1},  {"Monarch", {500, 0, 484, 0}, 0},
      {"Monarch", {500, 0, 483, 0}, 1}, {"You4", {0, 0, 0, 0}, 1},    {"A6", {0, 0, 0, 0}, 0},
      {"LongBx3", {0, 0, 0, 0}, 0},     {"User3", {600, 0, 0, 0}, 0}, {"User3", {400, 0, 500, 0}, 1},
      {"User07", {0, 0, 0, 0}, 0},      {"UserSetting", {0, 0, 0, 0}, 0},
  });
}

// A user paper's shorter edge is its width and the longer its length, however its two sizes are stored.
TEST_F(Movrak, MarginsTakeAUserPaperShorterEdgeAsItsWidth) {
  Use9xFamily();
  SelmontItems();
  Given({{1317, 2000}, {1327, 1000}, {1318, 1000}, {1328, 2000}});  // paper 7 stored the other way round
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"User7", {0, 500, 0, 500}, 1}, {"User7", {500, 0, 499, 0}, 1}, {"User7", {500, 0, 500, 0}, 0},
      {"User8", {0, 500, 0, 500}, 1}, {"User8", {500, 0, 500, 0}, 0},
  });
}

// A user paper's margins ask its form with the width and length at -1.
TEST(MovrakForms, MarginsOfAUserPaperAskItsFormFromMinusOne) {
  FormNoting<CQvDdmMovrak> model(0, "Model", "D", kKindPrinter, 162, 1206, 0x02070002, 41);
  ExpectMarginFormReads(model, "You4", -1);
}

// The output-tray-module correction asks the module once for "0".
TEST_F(Movrak, OutputTrayModuleAskedOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_OutputTrayModule");
  ASSERT_NE(c, nullptr);
  for (LONG module : {0, 1})
    ExpectCallReads("module " + std::to_string(module), [&](CAttrSet* set) { return c->Convert(0, nullptr, set); },
                    {{"module", {823}}},
                    {.items = {{823, module}, {444, 1}, {266, 12}}, .answer = 1, .counts = {1},
                     .after = {{444, module == 0 ? 0 : 1}, {266, module == 0 ? 1 : 12}}});
  Close();
}

// The output-tray-module correction looks its targets up before it asks the module; with one missing it reads
// no further and changes nothing.
TEST_F(Movrak, OutputTrayModuleLooksItsTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  RunConverterCallReads(*h->object, {},
                        {
                            {"DEVAC_OutputTrayModule", 0, nullptr,
                             {.items = {{444, 1}, {266, 12}, {823, 0}}, .answer = 1,
                              .order = std::vector<DWORD>{444, 266, 823, 444, 266, 444, 266},
                              .after = {{444, 0}, {266, 1}}}},
                            {"DEVAC_OutputTrayModule", 0, nullptr,
                             {.items = {{444, 1}, {266, 12}, {823, 1}}, .answer = 1,
                              .order = std::vector<DWORD>{444, 266, 823}, .after = {{444, 1}, {266, 12}}}},
                            {"DEVAC_OutputTrayModule", 0, nullptr,
                             {.items = {{444, 1}, {823, 0}}, .answer = 1, .order = std::vector<DWORD>{444},
                              .after = {{444, 1}}}},
                        });
  Close();
}

// The tray module's fallback reads the module once, then tests each tray setting in turn, also when the module
// lacks no tray or is not in the set: nothing is written then.
TEST_F(Movrak, TrayFallbackTestsEachTrayWhateverTheModule) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409, 4116};
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409, 4116};
  const std::vector<Item> trays = {{265, 3}, {481, 1}, {389, 2}, {407, 257}, {408, 3}, {409, 2}, {4116, 257}};
  const auto with = [&](Item option) {
    std::vector<Item> items = trays;
    items.push_back(option);
    return items;
  };
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_TrayModuleSelect", with({805, 3}), Joined({targets, {805}, tested}), trays},
      {"DEVAC_TrayModuleSelect", with({805, 5}), Joined({targets, {805}, tested}), trays},
      {"DEVAC_TrayModuleSelect", with({805, kAbsent}), Then(targets, tested), trays},
  });
  Close();
}

}  // namespace
