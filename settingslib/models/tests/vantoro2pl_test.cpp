// The Vantoro2PL printer class, the later drivers of the Vantoro2 names: its choice by version, its members,
// the converters and rules it replaces or adds for the finisher of type 4, the mailbox sorter, the three-hole
// punch unit and tab stock, and the device options that follow them.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro2_items.h"
#include "settingslib/models/vantoro/vantoro2pl.h"

namespace {

using namespace modeltest;

class Vantoro2PL : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Vantoro2DriverName(1), "6.8.6.1", Vantoro2PLItems);
    StartItems();
  }
};

// The same names choose the first class below 6.8.6.1 and this class from it on.
TEST_F(Vantoro2PL, VersionChoosesTheClass) {
  RunRegistrationCases(
      {
          {catalogue::Vantoro2DriverName(0), "6.8.6.0", typeid(CQvDdmVantoro2), 1020, catalogue::kVantoro2FirstModelId},
          {catalogue::Vantoro2DriverName(0), "6.8.6.1", typeid(CQvDdmVantoro2PL), 1020,
           catalogue::kVantoro2FirstModelId},
          {catalogue::Vantoro2DriverName(4), "6.9.1.0", typeid(CQvDdmVantoro2PL), 1020,
           catalogue::kVantoro2FirstModelId + 4},
          {catalogue::Vantoro2DriverName(5), "6.8.0.15", typeid(CQvDdmVantoro2), 1020,
           catalogue::kVantoro2FirstModelId + 5},
      },
      Vantoro2PLItems);
}

TEST_F(Vantoro2PL, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 191u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 10, converters.end()),
            (std::vector<std::string>{"AC_OutBin", "AC_OutputSelection", "AC_Punch", "AC_FrontCoverBin",
                                      "AC_BackCoverBin", "AC_InsertSheetInterposerBin", "AC_NumOfPunchHoles",
                                      "AC_SeparatorSheet", "AC_SpecifyMailBoxBin", "AC_KindOfTab"}));
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 154u);
  EXPECT_EQ(rules[rules.size() - 23], "CSR_PAPERSIZEtoFRONTCOVERTRAY");
  EXPECT_EQ(rules.back(), "CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET");
  const std::vector<std::string> device = Names(h->object->deviceConverters);
  ASSERT_EQ(device.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(device.end() - 4, device.end()),
            (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_Finisher", "DEVAC_MailBox",
                                      "DEVAC_MailBoxBinN"}));
  EXPECT_EQ(Names(h->object->deviceRules).back(), "DEVCSR_FINISHERtoOPTION_MAILBOX");
  RunMarginCases({{"a4", {50, 50, 50, 50}, 1},
                  {"A4", {501, 0, 0, 0}, 0},
                  {"JENVCHOU4", {450, 0, 450, 0}, 0},
                  {"You3", {0, 0, 0, 0}, 1},
                  {"User1", {0, 0, 0, 0}, 0}});
  EXPECT_EQ(Working(19), -1);  // ignored
}

// Output by the finisher of type 16 or 4 and the mailbox bins, each with the booklet tray (794), the sorter
// (772) and its bin (813 to 822).
TEST_F(Vantoro2PL, OutputAndMailBins) {
  const std::vector<Item> mailBins = {{794, 1}, {772, 1}, {815, 1}};
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  RunSettings(
      {
          {"OutBin:mailbox3", mailBins, 1, {{266, 4}, {444, 5}}},
          {"OutBin:MailBox3", with(mailBins, {{815, 0}}), 0},
          {"OutBin:MailBox3", with(mailBins, {{772, 0}}), 0},
          {"OutBin:MailBox3", with(mailBins, {{794, 0}}), 0},
          {"OutBin:MailBox3", with(mailBins, {{807, 4}}), 0},
          {"OutBin:MainTray", {{807, 4}}, 1, {{266, 23}}},
          {"OutBin:OutputTray", {{807, 4}}, 0},
          {"OutBin:FoldedPaperTray", {{807, 4}, {793, 1}}, 1, {{266, 20}}},
          {"OutBin:BookletTray", {{807, 4}, {794, 1}}, 1, {{266, 21}}},
          {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
          {"OutBin:Finisher", {{807, 0}}, 0},
          {"OutputSelection:MailBox3", mailBins, 1, {{444, 5}, {266, 4}}},
          {"OutputSelection:MailBox3", with(mailBins, {{807, 4}}), 0},
          {"OutputSelection:HighCapacityStacker", {{807, 4}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {344, 771}}, 1, {{444, 0}, {266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {4097, 6}}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {4097, 2}}, 1, {{266, 20}}},
          {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
          {"SpecifyMailBoxBin:System", {}, 1, {{972, 1}}},
      },
      kWorkingOnly);
}

// Punching with any finisher, three holes, the tab tray for covers and separators, and the tab kind.
TEST_F(Vantoro2PL, PunchTraysAndTabs) {
  RunSettings(
      {
          {"Punch:Left", {{7, 2}, {295, 8}}, 1, {{344, 771}}},
          {"Punch:Upper", {{807, 4}}, 1, {{344, 257}}},
          {"Punch:Upper", {{807, 0}, {1058, 2}}, 0},
          {"Punch:MixSize", {{807, 4}, {1058, 0}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 3}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 0},
          {"FaceCoverTray:Auto", {}, 0},
          {"FaceCoverTray:TrayT1", {{807, 4}}, 1, {{407, 264}}},
          {"FaceCoverTray:TrayT1", {}, 0},
          {"ReverceCoverTray:Tray6", {{810, 5}}, 1, {{408, 283}}},
          {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
          {"SeparatorSheet:Auto", {}, 1, {{4116, 7}}},
          {"SeparatorSheet:TrayT1", {{807, 4}}, 1, {{4116, 264}}},
          {"KindOfTab:Index", {{807, 4}}, 1, {{447, 1}}},
          {"KindOfTab:Index", {}, 0},
          {"KindOfTab:None", {{447, 1}}, 1, {{447, 0}}},
      },
      kWorkingOnly);
}

TEST_F(Vantoro2PL, Rules) {
  RunRules({
      // The tab tray as a column of the cover trays.
      {"Copies:1", {{8, 70}, {265, 4}, {404, 1}, {407, 264}, {807, 4}, {794, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:1", {{8, 8}, {404, 1}, {407, 264}, {807, 4}, {794, 1}}, ""},
      {"Copies:1", {{262, 8}, {8, 70}, {404, 1}, {407, 264}, {807, 4}, {794, 1}}, ""},
      // The stacker's paper types by the finisher's type.
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}, {807, 4}, {794, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 18}, {444, 1}, {807, 4}, {794, 1}, {8, 43}, {804, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      // Mailbox bins: their sizes, paper types and punching.
      {"Copies:1", {{444, 3}, {266, 2}, {8, 11}}, "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", {{444, 3}, {266, 2}, {8, 12}, {804, 1}}, ""},
      {"Copies:1", {{444, 3}, {266, 2}, {8, 9}}, ""},
      {"Copies:1", {{444, 3}, {266, 2}, {8, 290}}, ""},
      {"Copies:1", {{444, 3}, {266, 2}, {4102, 1}}, "OUTPUTSELECT_MAILBINtoPAPERTYPE"},
      {"Copies:1", {{444, 3}, {266, 2}, {265, 1}, {4102, 1}}, ""},
      {"Copies:1", {{444, 3}, {266, 2}, {344, 1542}, {343, 1}, {498, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{444, 0}, {266, 12}, {344, 1542}, {343, 1}, {498, 1}}, ""},
      {"Copies:1", {{444, 3}, {266, 2}, {8, 13}, {445, 1}, {344, 771}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{444, 3}, {266, 2}, {8, 13}, {445, 0}, {344, 771}}, ""},
      {"Copies:1", {{444, 3}, {266, 2}, {8, 8}, {344, 771}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{266, 1}, {344, 771}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{444, 3}, {266, 2}, {481, 1}, {265, 1}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{972, 1}, {772, 0}}, "MAILBOX"},
      {"Copies:1", {{972, 1}, {772, 1}}, ""},
      // Folding the heavier and coated third types by the finisher's type.
      {"Copies:1", {{18, 1}, {265, 4}, {388, 59}, {4097, 4}, {266, 21}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 59}, {4097, 4}, {266, 21}, {807, 4}, {794, 1}}, ""},
      // Index tabs from the tab tray with booklet finishing.
      {"Copies:1", {{18, 1}, {404, 1}, {407, 264}, {447, 1}, {4097, 5}, {4112, 1}, {266, 21}, {807, 4}, {794, 1}},
       "TABPRINTtoFINISHING_FOLD_FRONT"},
  });
}

// The device update: the finisher's options and the settings that follow them.
TEST_F(Vantoro2PL, DeviceOptions) {
  RunOptionCases({
      {"nothing set", {}, 1},
      {"finisher 4 without the booklet tray", {{807, 4}, {794, 0}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"finisher 4 with punch unit 4", {{807, 4}, {794, 1}, {1058, 4}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 16 with punch unit 3", {{1058, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"no finisher with the sorter", {{807, 0}, {1058, 0}, {772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"no finisher, no sorter", {{807, 0}, {1058, 0}}, 1, {{266, 1}, {1058, 0}}},
      {"sorter removed", {{444, 6}, {266, 5}, {972, 1}}, 1, {{444, 0}, {266, 1}, {972, 0}}},
      {"bin 4 missing", {{794, 1}, {772, 1}, {444, 6}, {266, 5}, {816, 0}}, 1, {{444, 0}, {266, 23}}},
      {"bin 4 there", {{794, 1}, {772, 1}, {444, 6}, {266, 5}, {816, 1}}, 1, {{444, 6}, {266, 5}}},
      {"three-hole unit", {{807, 4}, {794, 1}, {1058, 3}, {445, 0}}, 1, {{445, 2}}},
      {"two-hole unit without three holes", {{1058, 2}, {445, 2}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"tab tray without finisher 4", {{407, 264}, {4116, 264}, {447, 1}}, 1, {{407, 1}, {4116, 0}, {447, 0}}},
      {"tab tray with finisher 4", {{807, 4}, {794, 1}, {407, 264}, {447, 1}}, 1, {{407, 264}, {447, 1}}},
  });
}

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

TEST_F(Vantoro2PL, StatusAndDeviceFieldsRead) {
  RunStatusFields({
      {{{266, 23}}, 22, 1},  {{{266, 12}}, 22, 12},   {{{266, 2}}, 22, 2},    {{{407, 264}}, 258, 21},
      {{{409, 7}}, 262, 0},  {{{4116, 264}}, 1112, 12}, {{{4116, 283}}, 1112, 9}, {{{447, 1}}, 350, 4},
      {{{972, 1}}, 1144, 2}, {{}, 236, 0},             {{{4120, 3}}, 1092, 5},
  });
  RunDeviceFields({
      {{{807, 4}}, 336, 4}, {{{807, 16}}, 336, 6}, {{{1058, 3}}, 408, 2}, {{{1058, 0}}, 408, 5},
      {{{772, 1}}, 278, 1}, {{{772, 0}}, 278, 2},  {{{815, 1}}, 966, 1},  {{{822, 0}}, 980, 2},
      {{{810, 5}}, 294, 3}, {{}, 942, 0},
  });
}

TEST_F(Vantoro2PL, DeviceRecordWritten) {
  RunDeviceCases({
      {"finisher 4 with the booklet tray", [](DeviceInfo& d) { Put(d, 336, 4), Put(d, 406, 1); }, 1,
       {{807, 4}, {794, 1}}},
      {"three-hole unit", [](DeviceInfo& d) { Put(d, 336, 4), Put(d, 406, 1), Put(d, 408, 2); }, 1,
       {{1058, 3}, {445, 2}}},
      {"no punch unit", [](DeviceInfo& d) { Put(d, 408, 5); }, 1, {{1058, 0}, {445, 0}}},
      {"three-hole unit with finisher 16", [](DeviceInfo& d) { Put(d, 408, 2); }, 0, {{1058, 2}}},
      {"offset tray with finisher 16", [](DeviceInfo& d) { Put(d, 284, 1), Put(d, 336, 6); }, 1, {{832, 1}}},
      // The offset tray field written after the offset catch tray stands.
      {"offset tray with finisher 4", [](DeviceInfo& d) { Put(d, 284, 1), Put(d, 336, 4), Put(d, 406, 1); }, 1,
       {{832, 0}, {770, 0}}},
      {"the sorter and its second bin", [](DeviceInfo& d) { Put(d, 278, 1), Put(d, 406, 1), Put(d, 964, 1); }, 1,
       {{772, 1}, {814, 1}, {813, 0}}},
      {"the sorter without the booklet tray", [](DeviceInfo& d) { Put(d, 278, 1); }, 0, {{772, 0}}},
      {"a first password text of 13",
       [](DeviceInfo& d) { std::memcpy(reinterpret_cast<BYTE*>(&d) + 1746, "1234567890123", 14); }, 0},
  });
}

// The output selection looks its targets up first, once, then the finisher and the finishing of its word's rows;
// the booklet tray, the sorter and the bin only for a mailbox word. An accepted word is written through the
// targets found.
TEST_F(Vantoro2PL, OutputSelectionLooksItsTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{444, 0}, {266, 1}, {807, 3}};
  const std::vector<Item> sorter = {{444, 0}, {266, 1}, {807, 16}, {794, 1}, {772, 1}, {814, 1}};
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", items, 1, {444, 266, 807, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", {{266, 1}, {807, 3}}, 0, {}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", sorter, 1, {444, 266, 807, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "MailBox2", sorter, 1,
       {444, 266, 807, 794, 772, 814, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", sorter, 0, {444, 266}},
  });
  Close();
}

// The cover helper reads the three switches, then the three trays, then judges; the mailbox paper-type rule
// reads the output selection, the source, then the paper type of that source.
TEST_F(Vantoro2PL, CoverHelperAndMailBinTypeReadOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmVantoro2PL>();
  ASSERT_NE(model, nullptr);
  const struct {
    std::vector<Item> items;
    int answer;
  } covers[] = {
      {{{404, 1}, {405, 0}, {406, 0}, {407, 4}, {408, 4}, {409, 4}}, 0},
      {{{404, 0}, {405, 0}, {406, 1}, {407, 4}, {408, 4}, {409, 1}}, 1},
  };
  for (const auto& c : covers)
    ExpectCallReads("LO_CSR_COVERBINtoCOVERTYPE",
                    [&](CAttrSet* set) { return model->LO_CSR_COVERBINtoCOVERTYPE(set, nullptr, 0, 0, 0); }, {},
                    {c.items, c.answer, {}, std::vector<DWORD>{404, 405, 406, 407, 408, 409}});
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE");
  ASSERT_NE(rule, nullptr);
  int answer = -1;
  EXPECT_EQ(ReadsOf({{444, 5}, {265, 4}, {388, 1}, {4102, 0}}, [&](CAttrSet* set) { return rule->Check(set); }, &answer),
            (std::vector<DWORD>{444, 265, 388}));
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(ReadsOf({{444, 1}, {265, 7}, {388, 1}, {4102, 3}}, [&](CAttrSet* set) { return rule->Check(set); }, &answer),
            (std::vector<DWORD>{444, 265, 4102}));
  EXPECT_EQ(answer, 1);
  Close();
}

// The cover, interposer and separator trays look their target up and read the sixth tray's kind only at "Tray6",
// once per row of that word they compare, and the finisher only at "TrayT1"; the tab kind the finisher only at
// "Index".
TEST_F(Vantoro2PL, TraysAndTabsAskTheirConditionsAtTheirWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> kind5 = {{407, 1}, {810, 5}, {807, 4}};
  const std::vector<Item> kind1 = {{407, 1}, {810, 1}, {807, 16}};
  RunConverterReads(*h->object, {
      {"AC_FrontCoverBin", 1138, "ZzNoSuchWord", kind5, 0, {407}},
      {"AC_FrontCoverBin", 1138, "Tray1", kind5, 1, {407, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray6", kind5, 1, {407, 810, 810, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray6", kind1, 1, {407, 810, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray6", {{407, 1}, {810, 3}}, 0, {407, 810, 810}},
      {"AC_FrontCoverBin", 1138, "TrayT1", kind5, 1, {407, 807, 407, 407}},
      {"AC_FrontCoverBin", 1138, "TrayT1", kind1, 0, {407, 807}},
      {"AC_BackCoverBin", 1139, "Tray6", {{408, 1}, {810, 5}}, 1, {408, 810, 810, 408, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray2", {{409, 1}, {810, 5}}, 1, {409, 409, 409}},
      {"AC_SeparatorSheet", 1395, "Auto", {{4116, 0}, {810, 5}}, 1, {4116, 4116, 4116}},
      {"AC_SeparatorSheet", 1395, "Tray6", {{4116, 0}, {810, 5}}, 1, {4116, 810, 810, 4116, 4116}},
      {"AC_KindOfTab", 1171, "ZzNoSuchWord", {{447, 0}, {807, 4}}, 0, {447}},
      {"AC_KindOfTab", 1171, "Index", {{447, 0}, {807, 4}}, 1, {447, 807, 447, 447}},
  });
  Close();
}

// A punch position word takes its row from the pages per sheet, then the orientation, and reads them in that
// order; its LAND and PORT forms read the pages alone; the finisher and the punch unit come first.
TEST_F(Vantoro2PL, PunchWordsReadThePagesBeforeTheOrientation) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> written = {344, 343, 7, 344, 343, 7};
  const auto then = [&](std::vector<DWORD> reads) {
    reads.insert(reads.end(), written.begin(), written.end());
    return reads;
  };
  RunConverterReads(*h->object, {
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {7, 2}, {807, 4}, {1058, 2}, {295, 8}}, 1,
       then({344, 343, 7, 807, 1058, 295, 7})},
      {"AC_Punch", 1042, "Bottom", {{344, 0}, {343, 0}, {7, 1}, {807, 16}, {1058, 3}, {295, 1}}, 1,
       then({344, 343, 7, 807, 1058, 295, 7})},
      {"AC_Punch", 1042, "UpperLAND", {{344, 0}, {343, 0}, {7, 1}, {807, 4}, {1058, 2}, {295, 2}}, 1,
       then({344, 343, 7, 807, 1058, 295})},
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {7, 2}, {807, 0}, {1058, 2}, {295, 8}}, 0, {344, 343, 7, 807}},
  });
  Close();
}

// The output bin, the output selection and the punch holes try their rows in order: a row's conditions are asked
// only when its word is the value, again for each row of that word, and a word of no row asks nothing.
TEST_F(Vantoro2PL, OutputAndHoleWordsAskTheirRowConditionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> bin = {266, 444, 266, 444}, selection = {444, 266, 444, 266}, holes = {445, 445};
  const auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  const auto reads = [](std::vector<DWORD> first, const std::vector<DWORD>& write) {
    first.insert(first.end(), write.begin(), write.end());
    return first;
  };
  const std::vector<Item> outBin = {{266, 1}, {444, 0}}, outSel = {{444, 0}, {266, 1}};
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "MainTray", with(outBin, {{807, 16}}), 1, reads({266, 444, 807}, bin)},
      {"AC_OutBin", 1001, "MainTray", with(outBin, {{807, 4}}), 1, reads({266, 444, 807, 807}, bin)},
      {"AC_OutBin", 1001, "MainTray", with(outBin, {{807, 0}}), 1, reads({266, 444, 807, 807, 807}, bin)},
      {"AC_OutBin", 1001, "BookletTray", with(outBin, {{807, 4}, {794, 1}}), 1, reads({266, 444, 807, 807, 794}, bin)},
      {"AC_OutBin", 1001, "FoldedPaperTray", with(outBin, {{807, 4}, {793, 1}}), 1, reads({266, 444, 807, 793}, bin)},
      {"AC_OutBin", 1001, "FoldedPaperTray", with(outBin, {{807, 0}, {793, 1}}), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "OutputTray", with(outBin, {{807, 4}}), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "MailBox3", with(outBin, {{807, 16}, {794, 1}, {772, 1}, {815, 1}}), 1,
       reads({266, 444, 807, 794, 772, 815}, bin)},
      {"AC_OutBin", 1001, "MailBox3", with(outBin, {{807, 4}, {794, 1}, {772, 1}, {815, 1}}), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "ZzNoSuchWord", with(outBin, {{807, 16}}), 0, {266, 444}},
      {"AC_OutputSelection", 1168, "NotSpecified", with(outSel, {{807, 3}}), 1, reads({444, 266, 807}, selection)},
      {"AC_OutputSelection", 1168, "NotSpecified", with(outSel, {{807, 16}, {794, 0}, {326, 0}, {344, 0}, {4097, 0}}), 1,
       reads({444, 266, 807, 807, 794, 326, 344, 4097, 4097}, selection)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", with(outSel, {{807, 4}}), 1, reads({444, 266, 807}, selection)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", with(outSel, {{807, 3}}), 0, {444, 266, 807}},
      {"AC_OutputSelection", 1168, "MailBox2", with(outSel, {{807, 4}, {794, 1}, {772, 1}, {814, 1}}), 0,
       {444, 266, 807}},
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", with(outSel, {{807, 16}}), 0, {444, 266}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 1}, {1058, 2}}, 1, reads({445, 1058}, holes)},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 1}, {1058, 4}}, 1, reads({445, 1058, 1058}, holes)},
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", {{445, 1}, {1058, 3}}, 1, reads({445, 1058, 1058}, holes)},
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", {{445, 1}, {1058, 2}}, 0, {445, 1058, 1058}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole4", {{445, 1}, {1058, 4}}, 0, {445, 1058}},
      {"AC_NumOfPunchHoles", 1169, "ZzNoSuchWord", {{445, 1}, {1058, 2}}, 0, {445}},
  });
  // The punch asks the finisher and the unit only for a position or "MixSize"; "None" and other words ask neither.
  const std::vector<Item> punch = {{344, 0}, {343, 0}, {7, 1}, {807, 16}, {1058, 2}, {295, 1}};
  const std::vector<DWORD> punched = {344, 343, 7, 344, 343, 7};
  RunConverterReads(*h->object, {
      {"AC_Punch", 1042, "None", punch, 1, reads({344, 343, 7}, punched)},
      {"AC_Punch", 1042, "BottomLAND", punch, 0, {344, 343, 7}},
      {"AC_Punch", 1042, "MixSize", punch, 1, reads({344, 343, 7, 807, 1058}, punched)},
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {7, 1}, {807, 0}, {1058, 2}}, 0, {344, 343, 7, 807}},
  });
  Close();
}

// The choice converters look their targets up first; a word of no row asks no condition.
TEST_F(Vantoro2PL, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_NumOfPunchHoles", 1169, {445}},
      {"AC_Punch", 1042, {344, 343, 7}},
  });
  Close();
}

// The punch rule allows no punching at once; only then it reads the output selection, once: a mailbox bin
// refuses "MixSize" and asks the mailbox punch fact, any other bin allows it and asks the plain one.
TEST_F(Vantoro2PL, PunchRuleReadsTheOutputSelectionOnceAfterItsFirstRow) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoPUNCHPOSITION");
  ASSERT_NE(rule, nullptr);
  auto items = [](LONG punch, LONG selection) {
    return std::vector<Item>{{344, punch}, {444, selection}, {8, 8}, {262, 267}, {445, 0}};
  };
  const std::vector<DWORD> mixRows = {344, 344, 444, 344};
  const CallReadsCase cases[] = {
      {items(0, 5), 1, {0}, std::vector<DWORD>{344, 344}},
      {items(1542, 5), 0, {1}, mixRows},
      {items(1542, 1), 1, {1}, mixRows},
      {items(257, 5), 0, {1}, std::nullopt, std::vector<DWORD>{344, 344, 444, 344, 8}},
      {items(257, 1), 1, {1}, std::nullopt, std::vector<DWORD>{344, 344, 444, 344, 8}},
  };
  for (const CallReadsCase& c : cases)
    ExpectCallReads("CSR_PAPERSIZEtoPUNCHPOSITION", [&](CAttrSet* set) { return rule->Check(set); },
                    {{"output selection", {444}}}, c);
  Close();
}

// The finisher converter in its steps: without a finisher the finishing reset first and the offset catch tray
// only then; each tray, the separator tray and the tabs tested in turn after it, each step written through the
// targets looked up first.
TEST_F(Vantoro2PL, FinisherConverterAsksTheOffsetTrayAfterTheReset) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(finisher, nullptr);
  const auto convert = [&](CAttrSet* set) { return finisher->Convert(0, nullptr, set); };
  const std::vector<Item> targets = {{266, 12}, {444, 1}, {326, 771}, {344, 257}, {4112, 1}, {4097, 4},
                                     {331, 2}, {407, 264}, {408, 3}, {409, 264}, {4116, 264}, {447, 1}};
  std::vector<DWORD> lookups;
  for (const Item& i : targets) lookups.push_back(i.id);
  const auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = targets;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const auto first = [&](std::vector<DWORD> next) {
    std::vector<DWORD> all = lookups;
    all.insert(all.end(), next.begin(), next.end());
    return all;
  };
  const std::vector<Item> trays = {{407, 1}, {408, 3}, {409, 1}, {4116, 0}, {447, 0}};
  const std::vector<Item> reset = {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4112, 0}, {4097, 0}};
  const auto after = [&](std::vector<Item> a, LONG offset) {
    a.insert(a.end(), trays.begin(), trays.end());
    a.push_back({331, offset});
    return a;
  };
  // Each step writes through the targets found.
  const auto w = [&](std::vector<DWORD> r) { return Written(std::move(r), lookups); };
  std::vector<DWORD> steps = w(first({807}));
  for (const std::vector<DWORD>& step : {std::vector<DWORD>{770}, {407}, {408, 409}, {4116}, {447}})
    steps = w(Then(steps, step));
  const std::vector<CallReadsCase> cases = {
      {with({{807, 0}, {770, 0}}), 1, {1}, steps, {}, 0, after(reset, 0)},
      {with({{807, 0}, {770, 1}}), 1, {1}, std::nullopt, first({807, 266}), 0, after(reset, 2)},
      {with({{807, 16}, {770, 0}}), 1, {0}, std::nullopt, first({807, 407}), 0,
       after({{266, 12}, {444, 1}, {326, 771}, {344, 257}, {4112, 1}, {4097, 4}}, 2)},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("DEVAC_Finisher", convert, {{"offset catch tray", {770}}}, c);
  Close();
}

// A device correction's call: answer 1, every read of the items in order, and the values they hold after.
ConverterCallCase Correction(const char* converter, std::vector<Item> items, std::vector<DWORD> reads,
                             std::vector<Item> after) {
  return {converter, 0, nullptr, {std::move(items), 1, {}, std::move(reads), {}, 0, std::move(after)}};
}

// The punch-hole and mailbox corrections write through the targets they looked up: none is looked up again.
TEST_F(Vantoro2PL, MailboxAndPunchHoleCorrectionsWriteThroughTheTargetsTheyFound) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> holes = {445, 344}, mailbox = {444, 266, 972}, bins = {444, 266};
  RunConverterCallReads(
      *h->object, {},
      {
          Correction("DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 257}, {1058, 3}},
                     Written(Then(holes, {1058, 445}), holes), {{445, 2}, {344, 257}}),
          Correction("DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 257}, {1058, 0}},
                     Written(Then(holes, {1058, 445}), holes), {{445, 0}, {344, 0}}),
          Correction("DEVAC_MailBox", {{444, 4}, {266, 3}, {972, 1}, {772, 0}},
                     Written(Then(Written(Then(mailbox, {772, 444}), mailbox), {972}), mailbox),
                     {{444, 0}, {266, 1}, {972, 0}}),
          Correction("DEVAC_MailBox", {{444, 4}, {266, 3}, {972, 1}, {772, 1}}, Then(mailbox, {772}),
                     {{444, 4}, {266, 3}, {972, 1}}),
          Correction("DEVAC_MailBoxBinN", {{444, 3}, {266, 2}, {813, 0}}, Written(Then(bins, {813, 444}), bins),
                     {{444, 0}, {266, 23}}),
      });
  Close();
}

// Without the sorter the mailbox correction clears a mailbox bin, then tests the system's bin choice and clears
// it, each change written on its own; the punch-hole and mailbox corrections write nothing when nothing changes.
TEST_F(Vantoro2PL, MailboxCorrectionTakesItsStepsInTurnAndCorrectionsWithNothingToChangeWriteNothing) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> holes = {445, 344}, mailbox = {444, 266, 972};
  RunConverterCallReads(
      *h->object, {},
      {
          Correction("DEVAC_MailBox", {{444, 4}, {266, 3}, {972, 1}, {772, 0}},
                     Written(Then(Written(Then(mailbox, {772, 444}), mailbox), {972}), mailbox),
                     {{444, 0}, {266, 1}, {972, 0}}),
          Correction("DEVAC_MailBox", {{444, 4}, {266, 3}, {972, 0}, {772, 0}},
                     Then(Written(Then(mailbox, {772, 444}), mailbox), {972}), {{444, 0}, {266, 1}, {972, 0}}),
          Correction("DEVAC_MailBox", {{444, 2}, {266, 3}, {972, 1}, {772, 0}},
                     Written(Then(mailbox, {772, 444, 972}), mailbox), {{444, 2}, {266, 3}, {972, 0}}),
          Correction("DEVAC_MailBox", {{444, 2}, {266, 3}, {972, 0}, {772, 0}}, Then(mailbox, {772, 444, 972}),
                     {{444, 2}, {266, 3}, {972, 0}}),
          Correction("DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {344, 257}, {1058, 2}}, Then(holes, {1058, 445}),
                     {{445, 0}, {344, 257}}),
          Correction("DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 257}, {1058, 4}},
                     Written(Then(holes, {1058, 445}), holes), {{445, 0}, {344, 257}}),
      });
  Close();
}

// The rules whose rows the finisher's type chooses read it once, after their inputs (and the cover check),
// whatever the type.
TEST_F(Vantoro2PL, RulesByTheFinisherReadItsTypeOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> covers = {{404, 1}, {405, 0}, {406, 0}, {407, 4}, {408, 1}, {409, 1}};
  auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<DWORD> coverReads = {388, 444, 404, 405, 406, 407, 408, 409, 807};
  RunRuleReads(*h->object, {
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 1}, {444, 1}, {807, 0}}, 1, {265, 388, 444, 807}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {444, 1}, {807, 0}}, 1, {265, 4102, 444, 807}},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", with({{388, 1}, {444, 1}, {807, 0}}, covers), 1, coverReads},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 70}, {266, 12}, {807, 0}}, 1, {262, 8, 266, 807}},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 70}, {266, 12}, {807, 4}}, 0, {262, 8, 266, 807, 262, 8, 266}},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 70}, {266, 12}, {807, 16}}, 0, {262, 8, 266, 807, 262, 8, 266}},
  });
  Close();
}

// The folding rules ask the finisher's type only once none of their other rows matched, then once, to choose
// their rows for the heavier and coated third types; a cover from the bypass is judged first.
TEST_F(Vantoro2PL, FoldingRulesReadTheFinisherTypeOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> bypassCover = {{404, 1}, {407, 4}, {405, 0}, {406, 0}};
  RunRuleReadCounts(*h->object, {
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 59}, {4097, 4}, {807, 16}}, 0, 807, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 59}, {4097, 4}, {807, 4}}, 1, 807, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 84}, {4097, 4}, {807, 3}}, 1, 807, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 84}, {4097, 4}, {807, kAbsent}}, 1, 807, 0},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 92}, {4097, 5}, {807, 4}}, 1, 807, 1},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 92}, {4097, 5}, {807, 0}}, 1, 807, 1},
      {"CSR_COVERBINtoFOLDING", With({{388, 60}, {4097, 4}, {807, 4}}, bypassCover), 1, 807, 1},
      {"CSR_COVERBINtoFOLDING", With({{388, 60}, {4097, 4}, {807, 3}}, bypassCover), 1, 807, 1},
      {"CSR_COVERBINtoFOLDING", With({{388, 60}, {4097, 4}, {807, 16}}, bypassCover), 0, 807, 1},
      {"CSR_COVERBINtoFOLDING", {{388, 60}, {4097, 4}, {807, 3}, {404, 0}, {405, 0}, {406, 0}}, 1, 807, 0},
      // A row before the finisher's types decides: the type is not asked.
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 56}, {4097, 4}, {807, 16}}, 0, 807, 0},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 1}, {4097, 2}, {807, 16}}, 0, 807, 0},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 24}, {4097, 5}, {807, 4}}, 1, 807, 0},
      {"CSR_COVERBINtoFOLDING", With({{388, 18}, {4097, 4}, {807, 16}}, bypassCover), 0, 807, 0},
      // No row matched: asked once, though no row of its types can match either.
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 1}, {388, 56}, {4097, 4}, {807, 16}}, 1, 807, 1},
  });
  Close();
}

// A mailbox bin takes only the listed printed sizes: the rule reads the output selection once to know the bin,
// then every row names that bin, so a row whose sizes hold reads the selection again before it decides.
TEST_F(Vantoro2PL, MailBinSizeRowsNameTheBin) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> inputs = {262, 8, 444, 444};
  auto times = [](std::vector<DWORD> reads, int n) {
    std::vector<DWORD> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), reads.begin(), reads.end());
    return all;
  };
  // 38 rows by the paper size (the listed sizes, then the user sizes), 18 by the output size, one for any other.
  RunRuleReads(*h->object, {
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 267}, {8, 9}, {444, 5}}, 1, Joined({inputs, times({262, 8}, 3), {444}})},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 267}, {8, 264}, {444, 12}}, 1,
       Joined({inputs, times({262, 8}, 21), {444}})},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 9}, {8, 70}, {444, 3}}, 1, Joined({inputs, times({262}, 41), {444}})},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 267}, {8, 11}, {444, 3}}, 0,
       Joined({inputs, times({262, 8}, 38), times({262}, 18), {444}})},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 267}, {8, 11}, {444, 2}}, 1, inputs},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 267}, {8, 11}, {444, 13}}, 1, inputs},
  });
  Close();
}

// The tray punch rules of this class and of the later class built on it ask the punch position alone (344) of
// the class's own tray operation, neither the pages per sheet nor the orientation.
TEST_F(Vantoro2PL, TrayPunchOperationReadsThePunchPositionAlone) {
  struct Driver {
    std::string name;
    const char* version;
    void (*items)();
  };
  const std::vector<Item> sheet = {{295, 1}, {7, 2}};
  auto with = [&](std::vector<Item> items) {
    items.insert(items.end(), sheet.begin(), sheet.end());
    return items;
  };
  for (const Driver& d : {Driver{catalogue::Vantoro2DriverName(1), "6.8.6.1", Vantoro2PLItems},
                          Driver{catalogue::Vantoro2FODriverName(3), "6.9.0.12", Vantoro2FOItems}}) {
    SCOPED_TRACE(d.name);
    Install(d.name, d.version, d.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunRuleReads(*h->object, {
        {"CSR_INPUTBINtoPUNCHPOSITION", with({{265, 2}, {344, 257}}), 0, {265, 344, 265}},
        {"CSR_INPUTBINtoPUNCHPOSITION", with({{265, 11}, {344, 771}}), 1, {265, 344, 265, 265, 265}},
        {"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", with({{404, 1}, {407, 2}, {344, 514}}), 0, {404, 407, 344, 404, 407}},
        {"CSR_BACKCOVERTRAYtoPUNCHPOSITION", with({{405, 1}, {408, 257}, {344, 771}}), 1,
         {405, 408, 344, 405, 408, 405, 408}},
        {"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", with({{406, 0}, {409, 11}}), 1, {406, 409, 406, 406, 406}},
    });
    Close();
  }
}

}  // namespace
