/*
 * Checks the Brund3 class from its registration down to single keywords. The first tests cover the
 * version range, construction, and the lists of converters and rules. The tables that follow apply
 * one "Keyword:Value" setting to prepared items and compare the answer and the items afterwards,
 * with options such as the finisher (807), tray module (805) and booklet tray (794) deciding which
 * words are accepted. The last tests call converters and compare the order of item reads: targets
 * first, then the conditions a word needs, then the write.
 */
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/brund3_drivers.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/models/brund3/brund3.h"
#include "settingslib/models/tests/brund3_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Shared by the tests that need an installed driver of the lowest accepted version.
class Brund3 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Brund3DriverName(), "6.9.0.6", Brund3Items); }
};

// Has no SetUp of its own, since the registration cases bring their own driver versions.
class Brund3Versions : public ModelTest {};
TEST_F(Brund3Versions, RegistrationByVersion) {
  const std::type_index brund3 = typeid(CQvDdmBrund3);
  const std::string name = catalogue::Brund3DriverName();
  RunRegistrationCases({{name, "6.9.0.5"},
                        {name, "6.9.0.6", brund3, 1026, 1438, kKindPrinter},
                        {name, "6.20.0.1", brund3, 1026, 1438, kKindPrinter},
                        {name, "7.0.0.0"}},
                       Brund3Items);
}

// The Ketrov part builds its ignore-ID table, then the class builds its own: two scopes in the verbose trace.
TEST(Brund3Construction, IgnoreTableTrace) {
  SinkScope s;
  // Counts over the whole life of the sink, so the numbers below add up: one scope from the Ketrov
  // object, then two more from the Brund3 object make 3.
  const auto scopes = [&] { return s.sink.Count("無視IDテーブル生成{"); };
  { CQvDdmKetrov object(kLogTrace | kLogVerbose, "Model", "D", kKindPrinter, 1026, 1438, catalogue::kKetrovMinVersion, 46); }
  EXPECT_EQ(scopes(), 1);
  { CQvDdmBrund3 object(kLogTrace | kLogVerbose, "Model", "D", kKindPrinter, 1026, 1438, catalogue::kBrund3MinVersion, 46); }
  EXPECT_EQ(scopes(), 3);
}

// The class's members stand after the Ketrov members they leave, in their own order.
TEST_F(Brund3, MemberLists) {
  Brund3Items();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmBrund3>(), nullptr);
  EXPECT_EQ(Working(19), -1);
  const auto converters = Names(h->object->converters);
  const std::vector<std::string> firstOwn = {"AC_SPL_SetDefault", "AC_PaperSize", "AC_PaperSize2", "AC_OutPaperSize",
                                             "AC_OutBin", "AC_PaperSource"};
  // Needed before stepping back 52 entries from the end. The range from end - 52 to end - 46 is
  // the first six converters of the class's own block.
  ASSERT_GT(converters.size(), 52u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 52, converters.end() - 46), firstOwn);
  EXPECT_EQ(converters.back(), "AC_DualColorMode");
  // A count of 1 shows that a converter redefined by the class replaces the Ketrov one of that
  // name and doesn't stand beside it.
  for (const char* name : {"AC_PaperSize", "AC_Staple", "AC_AdjustColorMid", "AC_ConfidentialDocumentName"})
    EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  const auto rules = Names(h->object->rules);
  // 80 rules are kept from Ketrov and 55 follow, so index 80 is the first of the class's own and
  // 80 + 38 = 118 lies inside its block.
  ASSERT_EQ(rules.size(), 80u + 55u);
  EXPECT_EQ(rules[80], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[80 + 38], "CSR_PRINTTYPEtoCOLLATE");
  EXPECT_EQ(rules.back(), "CSR_FOLDINGtoZ_FOLDING");
  // The device lists are compared whole, so an added, dropped or moved entry fails here.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_EXIT2TRAY", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PaperSizeGroup",
                                      "DEVAC_LongPaperSupport", "DEVAC_OptionHCFSelect", "DEVAC_RestrictColorMode",
                                      "DEVAC_FoldedPaperTray", "DEVAC_Finisher", "DEVAC_FinisherA", "DEVAC_SIDETRAY",
                                      "DEVAC_HDDRAMDisk", "DEVAC_TrayModuleSelect", "DEVAC_MailBox",
                                      "DEVAC_MailBoxBinN"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_HDDtoFINISHER", "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER",
                                      "DEVCSR_FINISHERtoPUNCHHOLE", "DEVCSR_RAMDisktoHDD",
                                      "DEVCSR_FINISHERtoOPTION_MAILBOX", "DEVCSR_FINISHERtoRAMDISK",
                                      "DEVCSR_OPTION_HCFtoTRAYMODLE", "DEVCSR_TRAYMODLEtoFINISHER"}));
}

TEST_F(Brund3, Defaults) {
  const std::vector<Item> moved = {{8, 12}, {262, 9}, {265, 1}, {326, 259}, {481, 1}, {334, 1}, {444, 14},
                                   {4102, 9}, {388, 9}, {344, 771}, {4097, 4}, {271, 257}, {4112, 2}, {293, 4}};
  // Item 266 is missing because its default depends on the options; the cases below add it. Item
  // 293 starts at 4 and stays 4, which shows that the defaults leave other items alone.
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {326, 0},   {481, 0},  {334, 0},
                                      {444, 0}, {4102, 48}, {388, 0}, {344, 0},   {4097, 0}, {271, 264},
                                      {4112, 0}, {293, 4}};
  auto with = [&](std::vector<Item> items, std::vector<Item> more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // With a finisher, 266 becomes 24. Without one it becomes 1, or 26 if 798 is 1. An absent 807
  // gives the same 24 as a fitted finisher. The word takes an empty value only, and a missing
  // target such as 4112 refuses the whole setting.
  RunSettings({
      {"SetDefault:", moved, 1, with(defaults, {{266, 24}})},
      {"SetDefault:", with(moved, {{807, 0}}), 1, {{266, 1}}},
      {"SetDefault:", with(moved, {{807, 0}, {798, 1}}), 1, {{266, 26}}},
      {"SetDefault:", with(moved, {{807, kAbsent}}), 1, {{266, 24}}},
      {"SetDefault:Yes", {}, 0},
      {"SetDefault:", {{4112, kAbsent}}, 0},
  }, kWorkingOnly);
}

// The shared size words by the paper-size group (804) and the 8K/16K variant (806).
TEST_F(Brund3, PaperSizesByGroup) {
  struct Word {
    const char* word;
    LONG size;
    std::vector<LONG> groups;  // 804 values that offer it; 5 stands for an absent group
  };
  // 8KAIW has no group at all here, because 806 is 0 in Brund3Items; the next test offers it with
  // 806 at 1 or absent.
  const Word words[] = {
      {"A4", 9, {0, 1, 2, 3, 4, 5}},   {"C5", 28, {0, 1, 2, 3, 4, 5}},  {"B4", 12, {1, 2}},
      {"B6", 88, {1, 2}},              {"Hagaki", 43, {1}},             {"JENVCHOU3YOU", 269, {1}},
      {"4X6", 278, {0, 2, 3, 4}},      {"Monarch", 37, {0, 2, 3, 4}},   {"5.5X8.5", 6, {0, 3, 4}},
      {"8.46X12.4", 280, {0, 3, 4}},   {"16KAI", 258, {2}},             {"8KAIW", 282, {}},
  };
  std::vector<SettingCase> cases;
  // 2 keywords, 12 words and 6 group states give 144 cases, so a size offered in a wrong group is
  // caught as well as one that is missing.
  for (const char* keyword : {"PaperSize", "OutPaper"})
    for (const Word& w : words)
      for (LONG group = 0; group <= 5; ++group) {
        const bool offered = std::find(w.groups.begin(), w.groups.end(), group) != w.groups.end();
        const DWORD target = std::string(keyword) == "PaperSize" ? 8 : 262;
        // A refused word has no expected items, just the answer.
        cases.push_back({std::string(keyword) + ":" + w.word, {{804, group == 5 ? kAbsent : group}}, offered,
                         offered ? std::vector<Item>{{target, w.size}} : std::vector<Item>{}});
      }
  RunSettings(cases, kWorkingOnly);
}

TEST_F(Brund3, PaperSizes) {
  // Sizes match without regard to case, as b4 shows. Item 327 is filled in when it is 0 (A4 gives
  // 8, B4 gives 13), but a 3 already there is kept with A5. With 498 at 1, item 437 is reset to 0,
  // and the Letter row shows that this happens even when the word is then refused. The two
  // keywords differ: A1 and 10X11 are accepted as PaperSize and refused as OutPaper.
  RunSettings({
      {"PaperSize:b4", {{804, 1}, {327, 0}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:A4", {{498, 1}, {437, 5}, {327, 0}}, 1, {{8, 9}, {327, 8}, {437, 0}}},
      {"PaperSize:A4", {{498, 0}, {437, 5}}, 1, {{437, 5}}},
      {"PaperSize:Letter", {{498, 1}, {437, 5}}, 0, {{437, 0}}},
      {"PaperSize:A5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}}},
      {"PaperSize:A1", {}, 1, {{8, 270}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 0},
      {"PaperSize:Long", {{804, 1}, {9502, 1}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:Long", {{9502, 1}, {804, 1}, {807, 0}}, 0},
  }, kWorkingOnly);
}

TEST_F(Brund3, Trays) {
  // Tray3 is stored as 2 with module type 1 and as 261 with type 2, so a test of the word alone
  // would miss half of it. MSI needs no module and gives 4. Auto is taken by the paper source and
  // the OHP sheets, as 7, but refused for the front cover and the separator, where Off clears
  // 4116. Thin needs the big tray and is a word of PaperTypeForAPS only; PaperType refuses it even
  // with 810 at 1.
  RunSettings({
      {"PaperSource:Tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 261}}},
      {"PaperSource:Tray3", {{805, 0}}, 0},
      {"PaperSource:Tray4", {{805, kAbsent}}, 0},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 262}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:MSI", {{805, 0}}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray4", {{805, 1}}, 1, {{389, 257}}},
      {"FaceCoverTray:Tray3", {{805, 2}}, 1, {{407, 261}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
      {"InsertSheetTray:Tray2", {}, 1, {{409, 3}}},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray4", {{805, 2}}, 1, {{4116, 262}}},
      {"SeparatorSheet:Auto", {}, 0},
      {"PaperType:Unsetup", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:NormalReverce", {}, 1, {{388, 22}}},
      {"PaperType:HighQuality", {}, 0},
      {"PaperType:Thin", {{810, 1}}, 0},
      {"PaperTypeForAPS:Thin", {{810, 1}}, 1, {{4102, 12}}},
      {"PaperTypeForAPS:Thin", {{810, 0}}, 0},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 1}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:ThickA", {}, 0},
  }, kWorkingOnly);
}

// Output bins and output selections by the finisher, the booklet tray, the mailbox sorter and its bins.
TEST_F(Brund3, OutputBinsAndSelections) {
  const std::vector<Item> mailboxes = {{794, 1}, {772, 1}, {815, 1}};
  // Appends the changes after the fitted mailboxes. A row such as {772, 0} relies on the later
  // value for an item winning over the earlier one.
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> items = mailboxes;
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // MailBox3 needs the finisher, 794, 772 and its own bin item 815, and the rows remove them one
  // at a time; MailBox4 fails because its bin item is 0. NotSpecified picks the bin from the other
  // settings. With the booklet tray, 4112 = 2 gives 21 and 0 gives 24. Without it, a staple gives
  // 12, a punch alone gives 23 and neither gives 24. An absent 326 counts like a staple and gives
  // 12.
  RunSettings({
      {"OutBin:MainTray", {}, 1, {{266, 24}}},
      {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:CenterUpperTray", {{807, 0}, {798, 1}}, 1, {{266, 25}, {444, 13}}},
      {"OutBin:CenterUpperTray", {{798, 1}}, 0},
      {"OutBin:Finisher", {}, 1, {{266, 12}}},
      {"OutBin:OutputTray", {{444, 5}}, 1, {{266, 23}, {444, 5}}},
      {"OutBin:BookletTray", {}, 0},
      {"OutBin:BookletTray", {{794, 1}}, 1, {{266, 21}}},
      {"OutBin:MailBox3", mailboxes, 1, {{266, 4}, {444, 5}}},
      {"OutBin:MailBox3", with({{772, 0}}), 0},
      {"OutBin:MailBox3", with({{815, 0}}), 0},
      {"OutBin:MailBox3", with({{794, 0}}), 0},
      {"OutBin:MailBox3", with({{807, 0}}), 0},
      {"OutBin:MailBox4", mailboxes, 0},
      {"OutBin:FoldedPaperTray", {}, 0},
      {"OutBin:SideJun", {{780, 1}}, 0},
      {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:CenterTray", {{807, 0}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:OutputTray", {{807, 0}}, 0},
      {"OutputSelection:NotSpecified", {{794, 1}, {4112, 0}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{794, 1}, {4112, 2}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:MailBox3", mailboxes, 1, {{444, 5}, {266, 4}}},
      {"OutputSelection:MailBox3", with({{815, 0}}), 0},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:OutputTray", {{794, 1}}, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{326, 259}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{326, kAbsent}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{326, 0}, {344, 0}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{326, 0}, {344, 771}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:CenterTray", {{798, 1}}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 0},
  }, kWorkingOnly);
}

// Staple and punch positions by the orientation (7) and the pages per sheet (295).
TEST_F(Brund3, StapleAndPunch) {
  // The stored code depends on how the page lies: UpperLeft is 259 at orientation 1 and 515 at 2,
  // but 259 again at 2 with two pages per sheet, since the two turns cancel out. The LAND and PORT
  // forms also write 7, as 2 or 1. Without a finisher only None is accepted, and None also needs
  // its targets, so an absent 4097 refuses it. Punching asks for the punch unit too: 1058 = 0
  // refuses, while an absent 1058 is let through.
  RunSettings({
      {"Staple:UpperLeft", {{7, 1}, {295, 0}}, 1, {{326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 0}}, 1, {{326, 515}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 8}}, 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeftPORT", {{7, 2}, {295, 0}}, 1, {{326, 259}, {7, 1}}},
      {"Staple:RightDoubleLAND", {{7, 1}, {295, 0}}, 1, {{326, 257}, {7, 2}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:BottomDouble", {{7, 1}}, 1, {{326, 514}}},
      {"Staple:TopLeft", {{7, 2}}, 1, {{326, 774}}},
      {"Staple:MixSize", {{342, 0}}, 1, {{326, 1542}, {342, 1}}},
      {"Staple:MixSize2", {{807, 10}}, 1, {{326, 1799}, {342, 1}}},
      {"Staple:LeftDouble", {{807, 10}}, 1, {{326, 771}}},
      {"Staple:UpperLeft", {{807, 0}}, 0},
      {"Staple:None", {{807, 0}, {326, 259}, {342, 1}}, 1, {{326, 0}, {342, 0}}},
      {"Staple:None", {{4097, kAbsent}}, 0},
      {"Punch:Left", {{7, 1}}, 1, {{344, 771}, {343, 0}}},
      {"Punch:Left", {{7, 2}}, 1, {{344, 514}}},
      {"Punch:UpperLAND", {{7, 1}}, 1, {{344, 771}, {7, 2}}},
      {"Punch:BottomPORT", {}, 0},
      {"Punch:MixSize", {}, 1, {{344, 1542}, {343, 1}}},
      {"Punch:Left", {{807, 7}}, 0},
      {"Punch:Left", {{1058, 0}}, 0},
      {"Punch:Left", {{1058, kAbsent}}, 1, {{344, 771}}},
      {"Punch:None", {{807, 0}, {344, 771}}, 1, {{344, 0}, {343, 0}}},
  }, kWorkingOnly);
}

// The staple and punch converters look their targets up once, before the word, and write through them.
TEST_F(Brund3, StapleAndPunchLookTheirTargetsUpOnce) {
  Brund3Items();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {326, 342, 7, 4097}, punch = {344, 343, 7};
  const std::vector<Item> stapleItems = {{326, 259}, {342, 1}, {7, 1}, {4097, 0}, {807, 16}};
  const std::vector<Item> punchItems = {{344, 771}, {343, 1}, {7, 2}, {807, 16}, {1058, 2}};
  // None asks no option, so its order is the lookup and the write alone. In the row without 342,
  // the lookup ends after 326 and nothing is written: 326 keeps 259. This is why the targets come
  // first, since a missing one must not leave a half-changed setting. The refused punch words
  // likewise leave 344 at 771.
  RunConverterCallReads(*h->object, {}, {
      {"AC_Staple", 1006, "None", {.items = stapleItems, .answer = 1, .order = Written(staple, staple),
                                   .after = {{326, 0}, {342, 0}, {7, 1}}}},
      {"AC_Staple", 1006, "TopLeft", {.items = stapleItems, .answer = 1, .order = Written(Then(staple, {807}), staple),
                                      .after = {{326, 774}, {342, 0}}}},
      {"AC_Staple", 1006, "MixSize2", {.items = stapleItems, .answer = 1, .order = Written(Then(staple, {807}), staple),
                                       .after = {{326, 1799}, {342, 1}}}},
      {"AC_Staple", 1006, "None", {.items = {{326, 259}, {7, 1}, {4097, 0}}, .answer = 0, .order = std::vector<DWORD>{326},
                                   .after = {{326, 259}}}},
      {"AC_Punch", 1042, "None", {.items = punchItems, .answer = 1, .order = Written(punch, punch),
                                  .after = {{344, 0}, {343, 0}, {7, 2}}}},
      {"AC_Punch", 1042, "MixSize", {.items = punchItems, .answer = 1, .order = Written(Then(punch, {807, 1058}), punch),
                                     .after = {{344, 1542}, {343, 1}}}},
      // A word the punch does not take asks neither the finisher nor the punch unit.
      {"AC_Punch", 1042, "BottomLAND", {.items = punchItems, .answer = 0, .order = punch, .after = {{344, 771}, {7, 2}}}},
      {"AC_Punch", 1042, "UpperLeft", {.items = punchItems, .answer = 0, .order = punch, .after = {{344, 771}, {343, 1}}}},
      {"AC_Punch", 1042, "", {.items = punchItems, .answer = 0, .order = punch, .after = {{344, 771}}}},
      {"AC_Punch", 1042, "UpperPORT", {.items = punchItems, .answer = 1, .order = Written(Then(punch, {807, 1058}), punch),
                                       .after = {{344, 257}, {7, 1}}}},
  });
  Close();
}

TEST_F(Brund3, FoldingJobAndQuality) {
  // Turning folding off clears the staple only after saddle stitching (4097 = 5); after a folio
  // fold (4) the staple 259 stays. BarcodeMode:Yes stores 600 * 65537, which is 600 in both halves
  // of item 14, and clears 443, 440 and 470; No leaves them alone. A colour step is stored as a
  // single bit: for the middle range, -3 is 256 (bit 8), empty brackets are 2048 (bit 11) and +3
  // is 16384 (bit 14). Step 4 is refused. PrintMode:Normal lifts 20 from 300 to 600 when 443 is 0.
  RunSettings({
      {"Folding:FoldingNone", {{4097, 5}, {326, 259}}, 1, {{4097, 0}, {4112, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {326, 259}}, 1, {{4097, 0}, {326, 259}}},
      {"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingSaddleStich", {{794, 1}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
      {"Folding:Folding3Inside", {{794, 1}, {793, 1}}, 0},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}, {14, 600 * 65537}, {20, 600}, {443, 0}, {440, 0}, {470, 0}}},
      {"BarcodeMode:No", {{968, 1}, {443, 3}, {440, 1}}, 1, {{968, 0}, {443, 3}, {440, 1}}},
      {"PrintType:Delayed", {}, 1, {{334, 4}, {336, 0}}},
      {"PrintType:SintenBox", {}, 0},
      {"ColorMode:blackandwhite", {}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
      {"ColorMode:DualColor", {{9490, 1}}, 0},
      {"PrintMode:HighMinute", {{443, 1}, {20, 300}}, 1, {{271, 257}, {350, 300}, {20, 300}}},
      {"PrintMode:Normal", {{443, 0}, {20, 300}}, 1, {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
      {"PrintMode:HighQuality", {}, 0},
      {"AdjustColorMid:Black[-3]", {}, 1, {{402, 256}, {391, 0}, {483, 1}}},
      {"AdjustColorMid:black[+3]", {}, 1, {{402, 16384}}},
      {"AdjustColorMid:Black[]", {}, 1, {{402, 2048}}},
      {"AdjustColorLow:Black[-3]", {}, 1, {{401, 1}}},
      {"AdjustColorHigh:Black[3]", {}, 1, {{403, 4194304}}},
      {"AdjustColorMid:Black[4]", {}, 0},
      {"AdjustColorMid:Cyan[0]", {}, 0},
      {"AdjustColorMid:Black0", {}, 0},
      {"TonerSave:Heavy", {}, 1, {{488, 1}, {8197, 2}}},
      {"TonerSave:Yes", {}, 0},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"ScreenAdjust:Auto", {}, 0},
  }, kWorkingOnly);
}

TEST_F(Brund3, DocumentNames) {
  // 12 characters is the longest name accepted. The 13-character name is refused and not
  // shortened, so the old text stays, while an empty name is valid and clears it.
  const std::string name12(12, 'd'), name13(13, 'd');
  RunSettings({
      {"ConfidentialDocumentName:" + name12, {}, 1, {}, {{347, "old"}}, {{347, name12}}},
      {"ConfidentialDocumentName:" + name13, {}, 0, {}, {{347, "old"}}, {{347, "old"}}},
      {"ConfidentialDocumentName:", {}, 1, {}, {{347, "old"}}, {{347, ""}}},
  }, kWorkingOnly);
}

// The 26 switched-off keywords are refused whatever the value.
TEST_F(Brund3, SwitchedOffKeywords) {
  // Several values are tried per keyword, the empty one included, so a keyword can't pass here
  // merely because one value was unknown to it.
  std::vector<SettingCase> cases;
  for (const char* keyword :
       {"SintenBoxNumber", "SintenBoxPassword", "VagueAuto", "AdjustQuality", "QualityType", "IntentType",
        "AdjustObjectChroma", "ProfileType", "ProfileWhitePoint", "ProfileGamma", "ICCProfileImage",
        "ICCProfileImageFile", "ICCProfileMonitorFile", "ImageAutoAdjust", "Trapping", "EnableZFolding",
        "DirectionOfZFolding", "GrayH", "AdjustSharpness", "NIERange", "SpecifyScreen", "GradationEnhance",
        "UseDmColor", "DualColorHue", "DualColorMode"})
    for (const char* value : {"Yes", "No", "1", "Auto", ""}) cases.push_back({std::string(keyword) + ":" + value, {}, 0});
  cases.push_back({"Copies:9999", {}, 1, {{12, 9999}}});  // Ketrov's, kept
  RunSettings(cases, kWorkingOnly);
}

// After its targets and the finisher, a position word reads the orientation, then the pages per sheet, to know
// whether the page is turned; its LAND and PORT forms name the orientation and read the pages alone; the other
// words and an unknown one look at neither. The write goes through the targets looked up first.
TEST_F(Brund3, PositionWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> staple = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 16}, {295, 8}};
  const std::vector<Item> punch = {{344, 0}, {343, 0}, {7, 1}, {807, 16}, {1058, 1}, {295, 8}};
  // Target lists in lookup order. In the expected reads they appear once at the start and twice
  // more when a word is accepted and written.
  const std::vector<DWORD> s = {326, 342, 7, 4097}, p = {344, 343, 7};
  // UpperLeft reads 7 and then 295, while UpperLeftLAND reads 295 alone, since the word itself
  // gives the orientation. An unknown word ends differently in the two converters: the staple has
  // asked the finisher by then, and the punch stops right after its targets.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, {807, 7, 295}, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "TopLeft", staple, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "MixSize", staple, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, Joined({s, {807}})},
      {"AC_Punch", 1042, "Left", punch, 1, Joined({p, {807, 1058, 7, 295}, p, p})},
      {"AC_Punch", 1042, "LeftPORT", punch, 1, Joined({p, {807, 1058, 295}, p, p})},
      {"AC_Punch", 1042, "MixSize", punch, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Punch", 1042, "Nope", punch, 0, p},
  });
  Close();
}

// The defaults and the output bin and selection look their targets up, then read each of their
// conditions once (the trays ask the tray module only at "Tray3" and "Tray4"); the defaults ask theirs only once the empty value matched; the output bin and selection ask
// their cases in turn, so a case that holds
// leaves the later cases' items unread. The print mode asks the resolution choice only for a word it takes. The selection's "NotSpecified" asks the fold variant, or
// the staple and then the punch, at its word. The paper size reads the mixed sizes after its targets.
TEST_F(Brund3, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // A word that no case accepts shows what is read before any match. The defaults stop after their
  // targets. The output bin and selection ask 807 and then 798, because with the usual finisher no
  // earlier case holds. The paper size has read 498 by then, which its reset of 437 needs even for
  // a refused word.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 404, 405, 406, 336, 339, 334, 331, 444,
                                   266, 4102, 388, 341, 344, 4097, 271, 4112}},
      {"AC_PaperSource", 1000, {265}},
      {"AC_OHPInsertSheetBin", 1075, {389}},
      {"AC_FrontCoverBin", 1138, {407}},
      {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
      {"AC_SeparatorSheet", 1395, {4116}},
      {"AC_OutBin", 1001, {266, 444, 807, 798}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 798}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498}},
  });
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 481, 267, 325,  321, 404, 405, 406, 336,
                                        339, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  std::vector<Item> defaultItems;
  for (DWORD id : defaults) defaultItems.push_back({id, 0});
  defaultItems.push_back({807, 16});
  defaultItems.push_back({798, 1});
  // Expected reads of an accepted default: the 25 targets, the finisher, then the targets twice
  // more for the write, 76 in all. Item 798 is 1 but isn't expected, because a fitted finisher
  // settles the main tray first.
  std::vector<DWORD> defaultReads = defaults;
  defaultReads.push_back(807);
  for (int k = 0; k < 2; ++k) defaultReads.insert(defaultReads.end(), defaults.begin(), defaults.end());
  const std::vector<Item> selection = {{444, 0}, {266, 0}, {4112, 0}, {326, 0}, {344, 0}, {807, 16}, {798, 1}};
  auto with = [](std::vector<Item> items, std::vector<Item> more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // The two MainTray rows differ in 807 only: at 16 the main tray is settled and 798 stays unread,
  // at 0 it is asked next. OutputTray reads nothing after 794, while NotSpecified goes on to 4112
  // when the booklet tray is fitted and to 326 and 344 when it isn't.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", defaultItems, 1, defaultReads},
      {"AC_OutBin", 1001, "MainTray", {{266, 0}, {444, 0}, {807, 16}, {798, 1}}, 1, {266, 444, 807, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "MainTray", {{266, 0}, {444, 0}, {807, 0}, {798, 1}}, 1,
       {266, 444, 807, 798, 266, 444, 266, 444}},
      {"AC_OutputSelection", 1168, "NotSpecified", with(selection, {{794, 1}}), 1,
       {444, 266, 807, 794, 4112, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "OutputTray", with(selection, {{794, 1}}), 1,
       {444, 266, 807, 794, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "OutputTray", with(selection, {{794, 0}}), 1, {444, 266, 807, 794, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", with(selection, {{794, 0}}), 1,
       {444, 266, 807, 794, 326, 344, 444, 266, 444, 266}},
      {"AC_PrintMode", 1078, "Normal", {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}}, 1,
       {271, 350, 20, 21, 443, 271, 350, 20, 21, 271, 350, 20, 21}},
      {"AC_PrintMode", 1078, "HighMinute", {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 1}}, 1,
       {271, 350, 20, 21, 443, 271, 350, 20, 21, 271, 350, 20, 21}},
  });
  Close();
}

// The tray words ask their own option only when compared: the tray module once at "Tray3" and "Tray4" (whichever
// type it is), the big tray at "Tray6"; the other words read their target alone.
TEST_F(Brund3, TrayWordsAskTheirOptionAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> source = {{265, 0}, {805, 2}, {810, 1}};
  // The two reads of the target that come with a successful write. Refused rows leave them out, so
  // their expected list also shows that nothing was written.
  const std::vector<DWORD> write = {265, 265};
  auto then = [&](std::vector<DWORD> reads) {
    reads.insert(reads.end(), write.begin(), write.end());
    return reads;
  };
  // Tray4 accepts module types 1 and 2 and refuses 3, and Tray3 refuses 0, with one read of 805 in
  // each case. Tray1, Auto, MSI and Off ask no option, so they work whatever is fitted. Reading
  // 805 or 810 for such a word would fail here, even if the stored tray were right.
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray1", source, 1, then({265})},
      {"AC_PaperSource", 1000, "Auto", source, 1, then({265})},
      {"AC_PaperSource", 1000, "Tray3", source, 1, then({265, 805})},
      {"AC_PaperSource", 1000, "Tray4", {{265, 0}, {805, 1}, {810, 1}}, 1, then({265, 805})},
      {"AC_PaperSource", 1000, "Tray4", {{265, 0}, {805, 3}, {810, 1}}, 0, {265, 805}},
      {"AC_PaperSource", 1000, "Tray3", {{265, 0}, {805, 0}, {810, 1}}, 0, {265, 805}},
      {"AC_OHPInsertSheetBin", 1075, "Tray4", {{389, 0}, {805, 2}}, 1, {389, 805, 389, 389}},
      {"AC_FrontCoverBin", 1138, "Tray3", {{407, 0}, {805, 2}}, 1, {407, 805, 407, 407}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray4", {{409, 0}, {805, 3}}, 0, {409, 805}},
      {"AC_PaperSource", 1000, "Tray6", source, 1, then({265, 810})},
      {"AC_OHPInsertSheetBin", 1075, "MSI", {{389, 0}, {805, 1}}, 1, {389, 389, 389}},
      {"AC_FrontCoverBin", 1138, "Tray2", {{407, 0}, {805, 1}}, 1, {407, 407, 407}},
      {"AC_BackCoverBin", 1139, "Tray3", {{408, 0}, {805, 1}}, 1, {408, 805, 408, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray5", {{409, 0}, {805, 2}}, 1, {409, 409, 409}},
      {"AC_SeparatorSheet", 1395, "Off", {{4116, 0}, {805, 1}}, 1, {4116, 4116, 4116}},
      {"AC_SeparatorSheet", 1395, "Tray4", {{4116, 0}, {805, 2}}, 1, {4116, 805, 4116, 4116}},
  });
  Close();
}

}  // namespace
