// The PontiskPL2 generation: registrations, members, the mailbox, resolution, dashed-line and form-name
// converters, its rules, device options and device rules, and its records and device update.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::PontiskFaxDriverName(model) : catalogue::PontiskDriverName(model);
}

class PontiskPL2 : public ModelTest {
 protected:
  void SetUp() override { Use(0); }
  void Use(int model, bool fax = false) { Install(DriverOf(model, fax), "2.6.14.1", PontiskPL2Items); }
};

TEST_F(PontiskPL2, RegistrationsAndMembers) {
  RunRegistrationCases(
      {
          {DriverOf(0, false), "2.6.14.1", typeid(CQvDdmPontiskPL2), 139, 1125, kKindPrinter},
          {DriverOf(3, false), "2.6.14.1", typeid(CQvDdmPontiskPL2), 139, 1122, kKindPrinter},
          {DriverOf(5, false), "2.9.0.0", typeid(CQvDdmPontiskPL2), 139, 1124, kKindPrinter},
          {DriverOf(3, true), "2.6.14.1", typeid(CQvDdmPontiskPL2FAX), 140, 1128, kKindFax},
          {DriverOf(0, false), "2.6.13.0", typeid(CQvDdmPontiskPL), 139, 1125, kKindPrinter},
          {DriverOf(2, true), "2.6.14.0", typeid(CQvDdmPontiskPLFAX), 140, 1133, kKindFax},
      },
      PontiskPL2Items);
  for (bool fax : {false, true}) {
    SCOPED_TRACE(fax ? "fax" : "printer");
    Use(0, fax);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto c = Names(h->object->converters);
    const auto last = fax ? std::vector<std::string>{"AC_AdjustColorBalance", "AC_Res", "AC_FaxToNAISEN",
                                                     "AC_FaxToGAISEN", "AC_FaxToNumber"}
                          : std::vector<std::string>{"AC_OutBin", "AC_OutputSelection", "AC_Res",
                                                     "AC_DashedLineCycle", "AC_UseFormName2"};
    EXPECT_EQ(std::vector<std::string>(c.end() - 5, c.end()), last);
    const auto r = Names(h->object->rules);
    EXPECT_EQ(r.back(), fax ? "CSR_OUTPAPERtoPAPERTYPE" : "CSR_FORMNAME1toFORMNAME2");
    const auto d = Names(h->object->deviceConverters);
    EXPECT_EQ(std::vector<std::string>(d.end() - 3, d.end()),
              (std::vector<std::string>{"DEVAC_ROMVERSION", "DEVAC_MailBox", "DEVAC_MailBoxBinN"}));
    const auto dr = Names(h->object->deviceRules);
    EXPECT_EQ(std::vector<std::string>(dr.end() - 3, dr.end()),
              (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser",
                                        "DEVCSR_MAILBOXtoOPTION_BOOKLET_TRAY"}));
    Close();
  }
}

TEST_F(PontiskPL2, Converters) {
  const std::vector<Item> mailbox = {{807, 3}, {794, 1}, {772, 1}, {815, 1}, {822, 1}};
  auto with = [&](std::vector<Item> extra) {
    extra.insert(extra.begin(), mailbox.begin(), mailbox.end());
    return extra;
  };
  RunSettings({
      {"OutBin:MailBox3", with({}), 1, {{266, 4}, {444, 5}}},
      {"OutBin:MailBox3", with({{815, 0}}), 0},
      {"OutBin:MailBox3", with({{794, 0}}), 0},
      {"OutBin:MailBox3", with({{772, 0}}), 0},
      {"OutBin:MailBox2", with({}), 0},
      {"OutBin:MainTray", with({}), 1, {{266, 23}}},
      {"OutBin:MainTray", {{807, 1}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {{807, 1}}, 1, {{266, 12}}},
      {"OutBin:Finisher", {{807, 0}}, 0},
      {"OutBin:BookletTray", with({}), 1, {{266, 21}}},
      {"OutBin:SideJun", {{780, 1}, {444, 0}}, 1, {{266, 15}, {444, 2}}},
      {"OutputSelection:MailBox10", with({}), 1, {{444, 12}, {266, 11}}},
      {"OutputSelection:MailBox10", with({{807, 1}}), 0},
      {"OutputSelection:NotSpecified", with({{320, 0}, {4097, 0}}), 1, {{444, 0}, {266, 23}}},
      {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {443, 0}}},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:6", {}, 0},
      {"FormName2:ABCDEFGH", {{1041, 845}}, 1},
      {"FormName2:ABCDEFGH", {{1041, 860}}, 1},
      {"FormName2:ABCDEFGHI", {{1041, 845}}, 0},
      {"FormName2:ABCDEFGH", {{1041, 848}}, 0},
  }, kWorkingOnly);
  // Without a set only the main tray and the unspecified destination are taken.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  int mainTray = 0, mailboxWord = 0, notSpecified = 0;
  for (CAttrConverter* conv : h->object->converters) {
    mainTray = mainTray || conv->Convert(1001, "MainTray", nullptr);
    mailboxWord = mailboxWord || conv->Convert(1001, "MailBox1", nullptr) || conv->Convert(1168, "MailBox1", nullptr);
    notSpecified = notSpecified || conv->Convert(1168, "NotSpecified", nullptr);
  }
  EXPECT_EQ(mainTray, 1);
  EXPECT_EQ(mailboxWord, 0);
  EXPECT_EQ(notSpecified, 1);
  Close();
}

TEST_F(PontiskPL2, Rules) {
  const std::vector<Item> toMailbox = {{807, 3}, {794, 1}, {772, 1}, {815, 1}, {444, 5}, {266, 4}};
  auto with = [&](std::vector<Item> extra) {
    extra.insert(extra.begin(), toMailbox.begin(), toMailbox.end());
    return extra;
  };
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", with({}), ""},
      {"Copies:1", with({{8, 11}}), "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", with({{8, 11}, {262, 9}}), ""},
      {"Copies:1", {{807, 3}, {794, 1}, {266, 12}, {8, 260}, {265, 4}}, ""},
      {"Copies:1", {{807, 3}, {794, 1}, {266, 21}, {8, 260}, {265, 4}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{807, 3}, {794, 1}, {266, 21}, {8, 270}, {262, 9}}, ""},
      {"Copies:1", {{807, 3}, {794, 1}, {341, 1}, {295, 1}, {7, 1}, {262, 9}, {266, 12}}, ""},
      {"Copies:1", {{807, 3}, {794, 1}, {341, 1}, {295, 1}, {7, 2}, {262, 9}, {266, 12}}, "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{807, 3}, {794, 1}, {341, 1}, {295, 2}, {7, 2}, {262, 9}, {266, 12}}, ""},
      {"Copies:1", with({{341, 1}, {262, 8}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{4112, 2}, {321, 2}, {16, 2}, {323, 30}, {1062, 30}, {262, 9}}, ""},
      {"Copies:1", {{4112, 2}, {321, 2}, {16, 2}, {323, 31}, {1062, 30}, {262, 9}}, "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", with({{265, 4}, {388, 1}}), "OUTBIN_MAILBOXtoPAPERTYPE"},
      {"Copies:1", with({{265, 4}, {388, 13}}), ""},
      {"Copies:1", with({{4102, 1}}), "OUTBIN_MAILBOXtoPAPERTYPE"},
      {"Copies:1", {{4112, 2}, {4102, 22}, {320, 11}, {807, 3}, {794, 1}, {4097, 5}, {262, 9}, {266, 21}},
       "SADDLESTICHtoPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {807, 3}, {388, 22}, {320, 2}, {262, 9}, {266, 12}}, ""},
      {"Copies:1", {{404, 1}, {407, 4}, {807, 3}, {388, 22}, {320, 11}, {794, 1}, {262, 9}, {266, 21}}, "COVERTYPEtoSTAPLEPOSITION"},
      {"Copies:1", with({{320, 2}, {262, 9}}), "OUTBIN_MAILBOXtoSTAPLEPOSITION"},
      {"Copies:1", with({{4097, 4}, {262, 9}}), "FOLDINGtoOUTBIN_MAILBOX"},
      {"Copies:1", {{443, 4}, {271, 264}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{443, 4}, {271, 257}}, ""},
      {"Copies:1", {{443, 4}, {271, 257}, {8, 66}, {262, 9}}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{16, 2}, {8, 43}, {804, 1}, {265, 4}, {388, 1}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 2}, {8, 43}, {804, 1}, {265, 4}, {388, 1}, {1041, 842}}, ""},
      {"Copies:1", {{16, 2}, {8, 70}, {265, 4}, {1041, 842}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 2}, {388, 7}, {265, 4}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{16, 2}, {388, 7}, {265, 4}, {1041, 847}}, ""},
      {"Copies:1", {{16, 2}, {388, 12}, {265, 4}, {1041, 847}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{339, 1}, {1041, 843}}, "FORMNAME1toFORMNAME2"},
      {"Copies:1", {{339, 1}, {1041, 843}}, "", {{340, "form"}}},
      {"Copies:1", {{339, 1}, {1041, 848}}, ""},
  });
}

// The punch rule tries its "no punching" row before it reads the output selection and asks a punch operation;
// the booklet-limit rule reads the limit, the booklet number, the saddle stitching and the page composition.
TEST_F(PontiskPL2, PunchAndBookletRulesReadInTheirStepsOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*h->object, name);
    EXPECT_NE(r, nullptr) << name;
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  const std::vector<Item> punch = {{295, 1}, {7, 1}, {444, 5}, {262, 267}, {8, 9}, {1058, 0}};
  const auto punching = [&](LONG position) {
    std::vector<Item> items = {{341, position}};
    items.insert(items.end(), punch.begin(), punch.end());
    return items;
  };
  const struct {
    const char* name;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> head;  // the first reads (a row with columns reads its items once per column)
  } cases[] = {
      {"CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", punching(0), 1, {341, 295, 7, 341, 7}},
      {"CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", punching(5), 0, {341, 295, 7, 341, 341, 444, 262, 8, 1058}},
      {"CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", punching(1), 1, {341, 295, 7, 341, 341, 444, 262, 8, 1058}},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {{1062, 30}, {323, 31}, {4112, 2}, {321, 2}}, 0, {1062, 323, 4112, 321}},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {{1062, 30}, {323, 31}, {4112, 1}, {321, 2}}, 1, {1062, 323, 4112, 321}},
  };
  for (const auto& c : cases) ExpectCallReads(c.name, rule(c.name), {}, {c.items, c.answer, {}, std::nullopt, c.head});
  EXPECT_EQ(ReadsOf(punching(0), rule("CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION")).size(), 5u);
  Close();
}

// The mailbox rules read the bin once and judge it by rows that name it: a row that reaches the bin's column
// reads it.
TEST_F(PontiskPL2, MailboxRowsNameTheirBin) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  std::vector<DWORD> fifteenSameAsPaperRows(15, 262);
  std::vector<DWORD> sizes = {262, 8, 444, 444};
  sizes.insert(sizes.end(), fifteenSameAsPaperRows.begin(), fifteenSameAsPaperRows.end());
  sizes.insert(sizes.end(), {262, 444});
  const std::vector<NamedRuleReadsCase> cases = {
      {"CSR_OUTBIN_MAILBOXtoSTAPLEPOSITION", {{320, 1}, {266, 4}}, 0, {320, 266, 266, 320, 266}},
      {"CSR_OUTBIN_MAILBOXtoSTAPLEPOSITION", {{320, 0}, {266, 11}}, 1, {320, 266, 266, 320, 266}},
      {"CSR_OUTBIN_MAILBOXtoSTAPLEPOSITION", {{320, 1}, {266, 12}}, 1, {320, 266, 266}},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 9}, {8, 9}, {444, 5}}, 1, sizes},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", {{262, 11}, {8, 9}, {444, 0}}, 1, {262, 8, 444, 444}},
  };
  RunRuleReads(*h->object, cases);
  Close();
}

TEST_F(PontiskPL2, DeviceOptionsAndRules) {
  RunOptionCases({
      {"no mailbox sorter", {{772, 0}, {444, 7}, {266, 6}}, 1, {{444, 0}, {266, 23}}},
      {"an unusable bin", {{772, 1}, {794, 1}, {807, 3}, {814, 0}, {444, 4}, {266, 3}}, 1, {{444, 0}, {266, 23}}},
      {"a usable bin", {{772, 1}, {794, 1}, {807, 3}, {814, 1}, {444, 4}, {266, 3}}, 1, {{444, 4}, {266, 3}}},
      {"the mailbox sorter without the booklet tray", {{772, 1}, {794, 0}}, 0, {}, "MAILBOXtoOPTION_BOOKLET_TRAY"},
      {"an owner without a name", {{1031, 7}, {1068, 0}}, 0, {}, "JobOwnerName"},
      {"an owner without a name, JBA type 1", {{1031, 7}, {1068, 0}, {1108, 1}}, 1},
      {"an owner without a name, user prompt 2", {{1031, 7}, {1068, 0}, {812, 2}}, 1},
      {"a user owner without a name", {{1082, 7}, {1069, 0}}, 0, {}, "JobOwnerNameUser"},
  });
}

// The mailbox converters read their conditions in the order they are given: the mailbox sorter, the two targets,
// then the selection; the targets, then for each bin its use and then the selection; writing reads each target
// twice (checked, then set).
TEST_F(PontiskPL2, MailboxConvertersReadTheirConditionsInOrder) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> written = {444, 266, 444, 266};
  const auto with = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_MailBox", {{772, 0}, {444, 7}, {266, 6}}, with({772, 444, 266, 444}, written)},
      {"DEVAC_MailBox", {{772, 1}, {444, 7}, {266, 6}}, {772}},
      {"DEVAC_MailBox", {{772, 0}, {444, 2}, {266, 6}}, {772, 444, 266, 444}},
      {"DEVAC_MailBox", {{772, 0}, {444, 7}}, {772, 444}},
      {"DEVAC_MailBoxBinN", {{444, 4}, {266, 3}, {813, 1}, {814, 0}}, with({444, 266, 813, 814, 444}, written)},
      {"DEVAC_MailBoxBinN", {{444, 4}, {266, 3}, {813, 0}, {814, 1}}, {444, 266, 813, 444, 814}},
      {"DEVAC_MailBoxBinN", {{444, 4}, {813, 1}, {814, 0}}, {444}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

TEST_F(PontiskPL2, Records) {
  RunStatusFields({
      {{{4114, 12}}, 1090, 4},
      {{{4114, 7}}, 1090, 0},
  });
  const PrintStatus named = Status({{1041, 846}}, {{4115, "Form2"}});
  EXPECT_EQ(TextAt(&named, 888, 9), "Form2");
  const PrintStatus unnamed = Status({{1041, 848}}, {{4115, "Form2"}});
  EXPECT_EQ(TextAt(&unnamed, 888, 9), "");
  RunDeviceFields({
      {{{772, 1}}, 278, 1},
      {{{1108, 2}}, 956, 3},
      {{{811, 8}}, 958, 8},
      {{{812, 1}}, 960, 2},
      {{{817, 1}}, 970, 1},
      {{{822, 0}}, 980, 2},
      {{{1107, 1}}, 954, 1},
  });
  Use(0, true);
  RunDeviceFields({
      {{{772, 1}}, 278, 0},
      {{{813, 1}}, 962, 0},
      {{{822, 1}}, 980, 0},
  });
}

TEST_F(PontiskPL2, DeviceUpdate) {
  RunDeviceCases(
      {
          {"password length 8", [](DeviceInfo& d) { d.sMinLengthPassword = 8; }, 1, {{811, 8}}},
          {"password length 13", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 3}}},
          {"mailbox bin 5 off", [](DeviceInfo& d) { d.sOutBinCapsMailN[4] = 2; }, 1, {{817, 0}}},
          {"mailbox bin 5 on", [](DeviceInfo& d) { d.sOutBinCapsMailN[4] = 1; }, 1, {{817, 1}}},
          {"JBA type and user prompt",
           [](DeviceInfo& d) {
             d.sDefaultJBAType = 3;
             d.sCustomizeUserPrompt = 2;
             d.sEnableJBA = 1;
           },
           1, {{1108, 2}, {812, 1}, {1107, 1}}},
          {"the mailbox sorter without the booklet tray",
           [](DeviceInfo& d) {
             d.sMailBoxSorter = 1;
             d.sBookletTray = 2;
           },
           0},
          {"the mailbox sorter with the booklet tray",
           [](DeviceInfo& d) {
             d.sMailBoxSorter = 1;
             d.sBookletTray = 1;
             d.sFinisherTray = 3;
             d.sMailBoxFinisher = 1;
           },
           1, {{772, 1}, {794, 1}}},
      },
      [] { SetInt(811, 3); });
}

// The resolution looks its targets up and compares the words; only "Auto" reads the print mode and then the
// document-property guarantee. The output bin, the output selection and the second form name look their targets
// up before they read the finisher, the trays and the model item.
TEST_F(PontiskPL2, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_OutBin", 1001, {266, 444, 807, 807, 807, 780}},
      {"AC_OutputSelection", 1168, {444, 266}},
      {"AC_UseFormName2", 1390, {4115, 1041}},
  });
  const std::vector<DWORD> targets = {20, 21, 443};
  const auto reads = [&](const std::vector<DWORD>& conditions) { return Written(Then(targets, conditions), targets); };
  const auto res = [&](LONG mode, LONG guarantee) { return AtZero(targets, {{271, mode}, {440, guarantee}}); };
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "1200", res(264, 0), 1, reads({})},
      {"AC_Res", 1007, "600", res(264, 0), 1, reads({})},
      {"AC_Res", 1007, "Auto", res(264, 0), 1, reads({271, 440})},
      {"AC_Res", 1007, "Auto", res(776, 0), 1, reads({271})},
  });
  Close();
}

// The mailbox bins of the output bin are asked after the booklet tray: the sorter, then the named bin (each
// step asks the finisher again). Writing reads each target twice, with no second lookup; the
// output selection's mailbox words are written the same way.
TEST_F(PontiskPL2, OutBinAsksTheMailboxSorterThenTheBin) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{266, 0}, {444, 0}, {807, 3}, {794, 1}, {772, 1}, {815, 1}, {780, 1}};
  const std::vector<DWORD> head = {266, 444, 807, 807, 794};
  const std::vector<DWORD> targets = {266, 444};
  const auto then = [&](const std::vector<DWORD>& tail) { return Then(head, tail); };
  const auto wrote = [&](const std::vector<DWORD>& reads) { return Written(reads, targets); };
  const std::vector<DWORD> selection = {444, 266};
  const std::vector<Item> mailbox = {{444, 0}, {266, 0}, {807, 3}, {772, 1}, {815, 1}};
  RunConverterCallReads(*h->object, {}, {
      {"AC_OutBin", 1001, "MailBox3", {items, 1, {}, wrote(then({772, 815})), {}, 0, {{266, 4}, {444, 5}}}},
      {"AC_OutBin", 1001, "MailBox3", {{{266, 0}, {444, 0}, {807, 3}, {794, 1}, {772, 0}}, 0, {}, then({772, 807})}},
      {"AC_OutBin", 1001, "BookletTray", {items, 1, {}, wrote(head), {}, 0, {{266, 21}, {444, 0}}}},
      {"AC_OutputSelection", 1168, "MailBox3",
       {mailbox, 1, {}, Written(Then(selection, {807, 772, 815}), selection), {}, 0, {{444, 5}, {266, 4}}}},
  });
  Close();
}

// Each step of the output bin asks the finisher kind itself: the Finisher of kind 1, the words of kind 3, then
// MainTray when it is not kind 3; the mailbox sorter is asked once the booklet tray did not match.
TEST_F(PontiskPL2, OutBinAsksTheFinisherInEachStep) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {266, 444};
  const auto wrote = [&](const std::vector<DWORD>& reads) { return Written(Then(targets, reads), targets); };
  const auto asked = [&](const std::vector<DWORD>& reads) { return Then(targets, reads); };
  const auto with = [](LONG finisher, const std::vector<Item>& more) {
    return With({{266, 0}, {444, 0}, {807, finisher}}, more);
  };
  RunConverterCallReads(*h->object, {}, {
      {"AC_OutBin", 1001, "Finisher", {with(1, {}), 1, {}, wrote({807}), {}, 0, {{266, 12}, {444, 0}}}},
      {"AC_OutBin", 1001, "MainTray", {with(0, {}), 1, {}, wrote({807, 807, 807}), {}, 0, {{266, 1}, {444, 0}}}},
      {"AC_OutBin", 1001, "MainTray", {with(3, {}), 1, {}, wrote({807, 807}), {}, 0, {{266, 23}, {444, 0}}}},
      {"AC_OutBin", 1001, "SideJun",
       {with(1, {{780, 1}}), 1, {}, wrote({807, 807, 807, 780}), {}, 0, {{266, 15}, {444, 2}}}},
      {"AC_OutBin", 1001, "SideJun",
       {with(3, {{794, 1}, {772, 1}, {780, 1}}), 1, {}, wrote({807, 807, 794, 772, 807, 780}), {}, 0,
        {{266, 15}, {444, 2}}}},
      {"AC_OutBin", 1001, "Finisher", {with(0, {{794, 1}, {780, 1}}), 0, {}, asked({807, 807, 807, 780})}},
      {"AC_OutBin", 1001, "MainTray", {with(kAbsent, {{780, 0}}), 1, {}, wrote({}), {}, 0, {{266, 1}, {444, 0}}}},
  });
  Close();
}

// The mailbox punch class asks each of its sizes in turn, "SameAsPaperSize" with that paper size first, as the
// punch class of the other bins does.
TEST_F(PontiskPL2, MailboxPunchClassTriesEachSizeInTurn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmPontiskPL2>();
  ASSERT_NE(model, nullptr);
  const auto punchClass = [model](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0,
                                                          0);
  };
  const std::vector<DWORD> inputs = {262, 8, 1058};
  const auto after = [&](const std::vector<DWORD>& rows) { return Then(inputs, rows); };
  const std::vector<CallReadsCase> cases = {
      {{{262, 9}, {8, 3}, {1058, 0}}, 1, {}, after({262, 262, 262, 1058})},
      {{{262, 13}, {8, 9}, {1058, 1}}, 0, {}, after({262, 262, 262, 262, 262, 262, 262, 1058, 262, 1058})},
      {{{262, 267}, {8, 13}, {1058, 0}}, 1, {}, after({262, 8, 262, 8, 262, 262, 262, 8, 1058})},
      {{{262, 267}, {8, 258}, {1058, 1}}, 1,
       {}, after({262, 8, 262, 8, 262, 262, 262, 8, 262, 8, 262, 262, 262, 8, 262, 8, 262, 262, 262, 8, 1058, 262,
                  8, 1058})},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("mailbox punch class", punchClass, {}, c);
  Close();
}

}  // namespace
