// CQvDdmRhudalPL: the Rhudal name at the later driver versions, long papers, its own tray, duplex, output and
// paper-type rules, and its status words.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/models/rhudal/rhudal_pl.h"
#include "settingslib/models/tests/rhudal_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/without_driver_data.h"

namespace {

using namespace modeltest;

class RhudalPL : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::RhudalDriverName(), "2.5.2.12", RhudalItems); }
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

const std::vector<Item> kDuplexUnit = {{775, 1}};

// Both classes register the Rhudal name; the later version key chooses this one.
class RhudalPLVersions : public ModelTest {};
TEST_F(RhudalPLVersions, TheSharedNameByVersion) {
  const std::string name = catalogue::RhudalDriverName();
  RunRegistrationCases({{name, "2.5.2.11", typeid(CQvDdmRhudal), 125, 1068},
                        {name, "2.5.2.12", typeid(CQvDdmRhudalPL), 125, 1068},
                        {name, "2.9.0.0", typeid(CQvDdmRhudalPL), 125, 1068}},
                       RhudalItems);
}

TEST_F(RhudalPL, MemberListsAfterConstruction) {
  RhudalItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 144u);
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_PosterDivision"), 1);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
            (std::vector<std::string>{"AC_PaperSize", "AC_PaperSize2", "AC_OutPaperSize", "AC_PosterDivision",
                                      "AC_PaperTypeForAPS", "AC_DisableHelpPopup"}));
  EXPECT_EQ(converters[119], "AC_SPL_SetDefault");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 39u);
  EXPECT_EQ(rules[3], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[4], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[11], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
  EXPECT_EQ(rules[29], "CSR_TRAYMODULEtoINPUTBIN");
  EXPECT_EQ(std::vector<std::string>(rules.begin() + 30, rules.end()),
            (std::vector<std::string>{"CSR_PAPERSOURCEtoPAPERSIZE", "CSR_PAPERSIZEtoOHPINSERTSHEETBIN",
                                      "CSR_PAPERSIZEtoCOVERBIN", "CSR_DUPLEXtoOUTPAPER", "CSR_OUTPAPERtoPAPERTYPE",
                                      "CSR_PAPERSIZEtoOUTBIN", "CSR_DUPLEXtoPAPERTYPE", "CSR_DUPLEXtoPAPERTYPEAPS",
                                      "CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"}));
  EXPECT_EQ(h->object->deviceConverters.size(), 5u);
  EXPECT_EQ(h->object->deviceRules.size(), 4u);
}

TEST_F(RhudalPL, LongPapersAndPosterDivisions) {
  const std::vector<Item> longPoster = {{8, 308}, {262, 311}, {321, 1}, {296, 260}};
  RunSettings({
      {"PaperSize:LongAx4", {{449, 1}, {453, 1}}, 1,
       {{8, 308}, {262, 311}, {321, 1}, {296, 260}, {453, 0}, {449, 0}}},
      {"PaperSize:LongBx3", {}, 1, {{8, 309}, {262, 312}, {321, 1}, {296, 259}}},
      {"PaperSize:LongAx3", {{449, kAbsent}}, 0},
      {"PaperSize:A4", longPoster, 1, {{8, 9}, {327, 8}, {296, 514}, {262, 311}, {321, 1}}},
      {"PaperSize:A4", {{296, 771}, {327, 0}}, 1, {{8, 9}, {327, 8}, {296, 771}}},
      {"PaperSize:A4", {{296, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 1}, {327, 0}}, 1, {{8, 12}, {327, 0}}},
      {"PaperSize:B4", {{804, 1}, {327, 0}, {296, 259}}, 1, {{8, 12}, {327, 13}, {296, 514}}},
      {"PaperSize:16KAI", {{804, 2}, {327, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {327, 0}, {296, 260}}, 1, {{8, 258}, {327, 0}, {296, 514}}},
      {"PaperSize:16KAI", {{804, 1}}, 0},
      {"OutPaper:LongB", {{8, 310}, {265, 4}, {321, 1}, {296, 260}, {388, 1}}, 1, {{262, 312}}},
      {"OutPaper:LongAx3", {}, 0},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      {"PosterDivision:1X3", {}, 0},
      {"PaperTypeForAPS:Envelope", {}, 0},
      {"PaperTypeForAPS:HighQualityReverce", {}, 0},
      {"PaperTypeForAPS:OHP", {}, 1, {{4102, 3}}},
      {"DisableHelpPopup:yes", {}, 1, {{512, 1}}},
  }, kWorkingOnly);
}

TEST_F(RhudalPL, TraysWithoutTheGroupAndTheLongPapers) {
  RunRules({
      {"PaperSize:LongAx3,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:LongAx3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:LongAx3,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8.5X13,PaperSource:Tray3", {{805, 3}}, ""},
      {"PaperSize:8X10,PaperSource:Tray1", {{804, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B4,PaperSource:Tray1", {{804, 1}}, ""},
      {"Copies:1", {{8, 12}, {804, 0}, {265, 1}}, ""},
      {"Copies:1", {{8, 45}, {262, 267}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 45}, {262, 45}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 277}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray2", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray1,OHPInsertSheet:No", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 18}, {389, 1}, {481, 0}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 3}, {389, 1}, {481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{8, 9}, {265, 4}, {388, 3}, {389, 1}, {481, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {333, 3}, {332, 0}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {333, 3}, {332, 1}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{8, 70}, {265, 4}, {333, 4}, {332, 1}}, ""},
      {"Copies:1", {{333, 7}, {332, 1}}, "PAPERSIZEtoCOVERBIN"},
  });
}

// User papers against the three tray lists, the duplex window and the side bin's window.
TEST_F(RhudalPL, UserPapersInAndOutOfTheWindows) {
  AddUserPaper(3, 1000, 12000);
  AddUserPaper(4, 3100, 4000);
  AddUserPaper(5, 1820, 4320);
  AddUserPaper(6, 1819, 4320);
  AddUserPaper(7, 900, 980);
  AddUserPaper(8, 899, 980);
  AddUserPaper(9, 2100, 4319);
  AddUserPaper(11, 1300, 2000);
  AddUserPaper(13, 2100, 2970);
  const std::vector<Item> sideTray = {{780, 1}};
  RunRules({
      {"PaperSize:User3,PaperSource:Tray5", {}, ""},
      {"PaperSize:User3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Tray5", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User12,PaperSource:Tray5", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User5,PaperSource:Tray1", {}, ""},
      {"PaperSize:User5,PaperSource:Tray2", {{805, 2}}, ""},
      {"PaperSize:User6,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User7,PaperSource:Tray5", {}, ""},
      {"PaperSize:User8,PaperSource:Tray5", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User9,PaperSource:Tray1,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User5,PaperSource:Tray1,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User13,PaperSource:Tray1,Duplex:LongEdge", kDuplexUnit, ""},
      {"PaperSize:User11,PaperSource:Tray5,OutBin:SideJun", sideTray, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:User11,PaperSource:Tray5,OutBin:MainTray", sideTray, ""},
      {"PaperSize:User3,PaperSource:Tray5,OutBin:SideJun", sideTray, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:User13,PaperSource:Tray5,OutBin:SideJun", sideTray, ""},
      {"OutPaper:User11,PaperSource:Tray5,OutBin:SideJun", sideTray, "PAPERSIZEtoOUTBIN"},
  });
}

TEST_F(RhudalPL, DuplexPaperTypesOutputAndBooklets) {
  AddUserPaper(2, 2100, 2970);
  RunRules({
      {"PaperSource:Tray5,PaperType:Thick,Duplex:LongEdge", With(kDuplexUnit, {{262, 311}}), "DUPLEXtoOUTPAPER"},
      {"PaperSource:Tray5,PaperType:Thick,Duplex:None", With(kDuplexUnit, {{262, 311}}), ""},
      {"Copies:1", {{8, 277}, {265, 4}, {16, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperTypeForAPS:Normal", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 1}, {4102, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Hagaki", {{804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Envelope", {{804, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Normal", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:LongAx4,PaperSource:Tray5,PaperType:ThickReverce", {}, ""},
      {"PaperSize:LongAx4,PaperSource:Tray5,PaperType:SuperThick", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:User2,PaperSource:Tray5,PaperType:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:A4,PaperSource:Tray5,PaperType:OHP", {}, ""},
      {"PaperSize:User2,PaperSource:Tray5,PaperTypeForAPS:OHP", {}, ""},
      {"PaperSize:LongAx4,OutBin:SideJun,PaperSource:Tray5,PaperType:Thick", {{780, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A4,OutBin:SideJun", {{780, 1}}, ""},
      {"PaperSize:COM10,OutPaper:A4,OutBin:SideJun", {{780, 1}}, ""},
      {"PaperTypeForAPS:Thick,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAPERTYPEAPS"},
      {"Copies:1", With(kDuplexUnit, {{4102, 24}, {16, 2}}), ""},
      {"PaperSource:Tray5,PaperType:Label,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PageComposeType:Booklet,Duplex:LongEdge", kDuplexUnit, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"PageComposeType:Booklet,Duplex:LongEdge,OutPaper:A4", kDuplexUnit, ""},
      {"PageComposeType:Poster", {}, ""},
  });
}

TEST_F(RhudalPL, StatusWordsAndMargins) {
  // The page-save word at 222, the help pop-up at 1066 and the base's word at 1062.
  const std::vector<Item> on = {{1032, 1}, {512, 0}, {553, 2}}, off = {{1032, 0}, {512, 1}, {553, 2}},
                          none = {{1032, 5}, {512, kAbsent}, {553, 2}};
  RunStatusFields({
      {on, 222, 1},   {on, 1066, 2},   {on, 1062, 3},
      {off, 222, 2},  {off, 1066, 1},  {off, 1062, 3},
      {none, 222, 0}, {none, 1066, 0}, {none, 1062, 3},
  });
  RhudalItems();
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d{};
  SetInt(805, 3);
  EXPECT_EQ(h->object->GetDeviceInfo(&d), 1);
  EXPECT_EQ(d.sManualTray, 1);
  RunMarginCases({
      {"LongA", {500, 500, 500, 500}, 1}, {"longa", {500, 500, 500, 500}, 1}, {"LongC", {0, 0, 0, 0}, 0},
      {"LongB", {0, 500, 0, 500}, 1},     {"A4", {500, 500, 500, 500}, 1},    {"User3", {0, 0, 0, 0}, 0},
  });
  CQvDdmRhudalPL object(0, "Model", "D", kKindPrinter, 125, 1068, catalogue::kRhudalPLMinVersion, 46);
  PrintStatus s{};
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
}

}  // namespace

namespace {

// The class with its tray user-paper operation counted.
class CCountedRhudalPL : public CQvDdmRhudalPL {
 public:
  using CQvDdmRhudalPL::CQvDdmRhudalPL;
  using CQvDdmRhudalPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION;
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* first, int* second, int* third) override {
    ++trays;
    if (order) order->push_back(0);
    return CQvDdmRhudalPL::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), first, second,
                                                                        third);
  }
  int trays = 0;
  std::vector<DWORD>* order = nullptr;  // the operation noted as a 0 among the reads
};

class RhudalPLTrayCalls : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedRhudalPL>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.5.2.12", kKindPrinter, 125, 1068);
    startItems = RhudalItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedRhudalPL>> model_;
};

// The insert-sheet and cover tray rules read the user papers before they look at the insert sheets or the cover;
// without them they allow whatever the tray, one no column names included.
TEST_F(RhudalPLTrayCalls, TrayRulesReadTheUserPapersFirst) {
  struct Case {
    const char* rule;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 9}, {389, 1}, {481, 0}}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 9}, {333, 1}, {332, 0}}},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 9}, {389, 5}, {481, 0}}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 9}, {333, 7}, {332, 0}}},
  };
  ASSERT_NE(Open(), nullptr);
  CCountedRhudalPL* o = ObjectAs<CCountedRhudalPL>();
  ASSERT_NE(o, nullptr);
  for (const Case& c : cases) {
    o->trays = 0;
    RunRuleAnswers(*o, {{c.rule, c.items, 1}});
    EXPECT_EQ(o->trays, 1) << c.rule;
    // The operation first, then the switch (the last item).
    std::vector<DWORD> order;
    o->order = &order;
    CAttrSet set(true);
    FillRuleSet(set, std::vector<Item>(c.items.begin(), c.items.end() - 1));
    const Item& sw = c.items.back();
    set.Add(sw.id, std::make_unique<NotedInt>(sw.id, sw.value, order));
    EXPECT_EQ(RuleNamed(*o, c.rule)->Check(&set), 1) << c.rule;
    EXPECT_EQ(order, (std::vector<DWORD>{0, sw.id})) << c.rule;
    o->order = nullptr;
  }
}

// The paper sizes look their targets up, then read their conditions once each in the order the converter
// names them (the paper size group, then the poster division), before any word.
TEST_F(RhudalPL, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 296, 804, 296}},
      {"AC_OutPaperSize", 1002, {262, 804}},
  });
  Close();
}

// Whatever the word and whichever division the set holds, the paper size asks the group before the division:
// an accepted word then writes through its three targets.
TEST_F(RhudalPL, PaperSizeAsksTheGroupBeforeTheDivision) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {8, 327, 296}, conditions = {804, 296};
  const auto items = [](LONG group, LONG division) {
    return std::vector<Item>{{8, 9}, {327, 8}, {296, division}, {804, group}};
  };
  const std::vector<DWORD> asked = Then(targets, conditions);
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", items(1, 259), 1, Written(asked, targets)},
      {"AC_PaperSize", 1041, "A4", items(1, 771), 1, Written(asked, targets)},
      {"AC_PaperSize", 1041, "B4", items(2, 260), 1, Written(asked, targets)},
      {"AC_PaperSize", 1041, "Hagaki", items(1, 514), 1, Written(asked, targets)},
      {"AC_PaperSize", 1041, "Hagaki", items(3, 514), 0, asked},
      {"AC_PaperSize", 1041, "LongA", items(2, 259), 0, asked},
  });
  Close();
}

// Without the driver data no device record is handed out as read, through the object or the export.
class RhudalPLWithoutData : public NoDeviceRecordTest {};
TEST_F(RhudalPLWithoutData, NoDeviceRecord) {
  ExpectNoDeviceRecord<CQvDdmRhudalPL>("RhudalPL", 125, 1068, RhudalItems);
}

}  // namespace
