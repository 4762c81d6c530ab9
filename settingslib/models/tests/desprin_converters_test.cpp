// The Desprin classes: registrations by driver name and version, member lists, the setting converters with the
// insert-page list, the device-option converters, paper margins and user forms.
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/desprin_drivers.h"
#include "settingslib/models/desprin/desprin.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/desprin_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using catalogue::DesprinDriverName;
using catalogue::DesprinFaxDriverName;

constexpr const char* kVersion = "2.6.0.3";

// Starts each test with the first printer installed. Tests that need a fax driver or the second
// printer call Install again, which takes the place of this one.
class DesprinConverters : public ModelTest {
 protected:
  void SetUp() override { Install(DesprinDriverName(0), kVersion, DesprinItems); }
  // The working-set text of an item, or empty.
  std::string WorkingText(DWORD id) {
    // The buffer is zeroed and h is tested before it is used, so a closed model, an item that
    // cannot be read and an empty text all come back as the same empty string. A test that must
    // tell these apart needs another check.
    char text[256] = {};
    return h && h->object->GetData(text, sizeof text, id) ? std::string(text) : std::string();
  }
};

// Both printers and both fax drivers from 2.6.0.3 on, with their type details and model ids.
TEST_F(DesprinConverters, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < 2; ++n) {
    // Printer and fax ids alternate: n = 0 gives 1202 and 1203, n = 1 gives 1204 and 1205. The
    // type detail stays 160 for printers and 161 for faxes, so only the id separates the two
    // models of a kind.
    const LONG printer = 1202 + 2 * n, fax = 1203 + 2 * n;
    // A case with just a name and a version names no class: this version lies below the range, so
    // no Desprin class may answer for it.
    cases.push_back({DesprinDriverName(n), "2.6.0.2"});
    cases.push_back({DesprinDriverName(n), "2.6.0.3", typeid(CQvDdmDesprin), 160, printer, kKindPrinter});
    cases.push_back({DesprinDriverName(n), "3.1.0.0", typeid(CQvDdmDesprin), 160, printer, kKindPrinter});
    cases.push_back({DesprinFaxDriverName(n), "2.6.0.2"});
    cases.push_back({DesprinFaxDriverName(n), "2.6.0.3", typeid(CQvDdmDesprinFAX), 161, fax, kKindFax});
    cases.push_back({DesprinFaxDriverName(n), "3.1.0.0", typeid(CQvDdmDesprinFAX), 161, fax, kKindFax});
  }
  RunRegistrationCases(cases, DesprinItems);
}

// The lists after construction: the inherited members that stay, then the family's; five keywords withdrawn;
// both spellings of the hard-disk and finisher device rule; only item 19 ignored.
TEST_F(DesprinConverters, MemberLists) {
  for (bool fax : {false, true}) {
    SCOPED_TRACE(fax ? "fax" : "printer");
    // Uses index 1, the second printer and the second fax, while the fixture covers index 0. The
    // model must be installed before StartItems and Open, which work on the current one.
    Install(fax ? DesprinFaxDriverName(1) : DesprinDriverName(1), kVersion, DesprinItems);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    CDrvQvBase& o = *h->object;
    const auto converters = Names(o.converters);
    const auto rules = Names(o.rules);
    // Both classes reach the same totals although their lists end differently, so the counts alone
    // cannot tell them apart; the checks of the last names below do.
    EXPECT_EQ(converters.size(), 160u);
    EXPECT_EQ(rules.size(), 67u);
    if (!fax) {
      EXPECT_EQ(converters.back(), "AC_Staple");
      EXPECT_EQ(rules.back(), "CSR_HDD");
      // A range of one element, 38 from the end: with 160 converters this is index 122, followed
      // by 37 more. Adding or removing a converter behind it shifts this position and fails the
      // check.
      EXPECT_EQ(std::vector<std::string>(converters.end() - 38, converters.end() - 37),
                std::vector<std::string>{"AC_PaperMargin"});
    } else {
      EXPECT_EQ(std::vector<std::string>(converters.end() - 5, converters.end()),
                (std::vector<std::string>{"AC_AdjustColorBalance", "AC_Res", "AC_FaxToNAISEN", "AC_FaxToGAISEN",
                                          "AC_FaxToNumber"}));
      EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoPAPERTYPE");
    }
    std::vector<std::string> deviceConverters = {"DEVAC_DuplexUnit", "DEVAC_SideTray", "DEVAC_TrayModuleSelect",
                                                 "DEVAC_RestrictColorMode", "DEVAC_HDD", "DEVAC_Finisher",
                                                 "DEVAC_CONFIDENTIALUSERNAME"};
    // The fax class has the same seven device converters in the same order and appends its own as
    // the eighth.
    if (fax) deviceConverters.push_back("DEVAC_G4FAX");
    EXPECT_EQ(Names(o.deviceConverters), deviceConverters);
    // The first and the last name differ only in upper and lower case. Both must stay, because the
    // names are compared exactly and in order.
    EXPECT_EQ(Names(o.deviceRules),
              (std::vector<std::string>{"DEVCSR_HDDtoFinisher", "DEVCSR_TrayModule", "DEVCSR_OStoJobOwner",
                                        "DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                        "DEVCSR_HDDtoFINISHER"}));
    // Five ids are tried, 1129 with two words. The expected 0 means that no converter in the whole
    // list accepts the pair, not just that one particular converter refuses it.
    RunAnyConverterChecks(o, {{1129, "Top", 0}, {1129, "None", 0}, {1130, "Tray1", 0}, {1133, "Yes", 0},
                              {1095, "Yes", 0}, {1097, "No", 0}});
    // Item 1401 separates the classes: some printer converter takes "Yes", while no fax converter
    // does.
    EXPECT_EQ(fax, !AnyConverterTakes(o, 1401, "Yes"));
    ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
    // A setting that has nothing to do with item 19 is applied first; the item must still read as
    // absent, while the paper size next to it keeps its start value of 9.
    EXPECT_EQ(Working(19), -1);
    EXPECT_EQ(Working(8), 9);
    Close();
  }
}

// The setting converters, by group; the values each setting leaves in the working set and stored.
TEST_F(DesprinConverters, SettingStrings) {
  // Each of the 22 items starts at a value other than its default, for example 271 at 776 instead
  // of 264, so an item that the converter forgets shows up in the comparison. An item added to the
  // defaults belongs both here and in the expected list of the first row.
  const std::vector<Item> kNotDefault = {{8, 12},  {262, 9},  {265, 1},  {320, 2},  {326, 259}, {481, 1},
                                         {267, 1}, {325, 1},  {321, 1},  {404, 1},  {405, 1},   {406, 1},
                                         {336, 1}, {339, 1},  {293, 1},  {334, 1},  {331, 2},   {444, 2},
                                         {266, 15}, {4102, 3}, {388, 12}, {271, 776}};
  // A row gives the settings, the items changed beforehand, the answer and the items compared
  // afterwards. Settings in one string act in order, so
  // "Staple:UpperLeft,OutputSelection:NotSpecified" picks the bin with the staple already set: 266
  // becomes 12, not 1. Without the finisher (807 at 0) the same staple leaves bin 1. A poster
  // division packs its two numbers, 1X2 as 1 * 256 + 2 = 258. A staple word ending in PORT or LAND
  // also sets the orientation in item 7, whereas the plain word keeps it and takes the code from
  // it and from item 295.
  RunSettings({
      // Defaults: only the empty value, and only with every target there.
      {"SetDefault:", kNotDefault, 1,
       {{8, 9},   {262, 267}, {265, 7}, {320, 0}, {326, 0}, {481, 0}, {267, 0}, {325, 0}, {321, 0}, {404, 0}, {405, 0},
        {406, 0}, {336, 0},   {339, 0}, {293, 2}, {334, 0}, {331, 0}, {444, 0}, {266, 1}, {4102, 48}, {388, 0},
        {271, 264}}},
      {"SetDefault:Yes", kNotDefault, 0, {{8, 12}}},
      {"SetDefault:", {{271, kAbsent}, {8, 12}}, 0, {{8, 12}}},
      // Colour.
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:Auto", {{1106, kAbsent}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      // Paper sizes by the paper-size group.
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}}},
      {"PaperSize:b4", {{804, 2}}, 1, {{8, 12}}},
      {"PaperSize:B4", {{804, 5}}, 0},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:16KAI", {{804, 2}}, 1, {{8, 258}}},
      {"PaperSize:OhhukuHagakiYoko", {{804, 1}}, 1, {{8, 82}}},
      {"PaperSize:OhhukuHagakiYoko", {{804, 3}}, 0},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:A4Cover", {{804, kAbsent}}, 1, {{8, 281}}},
      // Paper sources, covers and insert sheets.
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray3Large", {}, 0},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:No", {{405, 1}}, 1, {{405, 0}}},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, 1, {{406, 1}, {415, 3}}},
      {"FaceCoverTray:Tray4", {}, 1, {{407, 257}}},
      {"ReverceCoverTray:Tray5", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      // Output, offset and print type by the installed options.
      {"OffsetCatch:Set", {{770, 0}}, 0},
      {"OffsetCatch:Set", {{770, 1}}, 1, {{331, 2}}},
      {"OffsetCatch:None", {{331, 1}}, 1, {{331, 0}}},
      {"PrintType:SintenBox", {}, 1, {{334, 3}}},
      {"PrintType:SintenBox", {{771, 0}, {807, 0}}, 0},
      {"PrintType:No", {{771, 0}, {807, 0}, {334, 4}}, 1, {{334, 0}}},
      {"OutBin:SideJun", {{444, 0}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {{780, 0}}, 0},
      {"OutBin:Finisher", {{444, 1}}, 1, {{266, 12}, {444, 1}}},
      {"OutBin:Finisher", {{807, 0}}, 0},
      {"OutBin:MainTray", {{266, 12}, {444, 1}}, 1, {{266, 1}, {444, 1}}},
      {"OutputSelection:FaceUpTray", {}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", {{780, 0}}, 0},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
      {"OutputSelection:NotSpecified", {{444, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"Staple:UpperLeft,OutputSelection:NotSpecified", {}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{770, 0}, {331, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{770, 1}, {331, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {320, 2}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      // Quality and resolution.
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"PrintMode:HighQuality,Res:Auto", {}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"PrintMode:HighMinute,Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"QualityType:Draw", {}, 1, {{390, 3}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"NumColors:16", {{4111, 1}}, 1, {{4111, 0}}},
      {"NumColors:256", {}, 0},
      // The on/off settings of this family.
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"DevmodeBufferCheck:Yes", {}, 1, {{506, 1}}},
      // The custom paper's edges into both of their items.
      {"CustomPaperSizeS:3050", {}, 1, {{10, 3050}, {555, 3050}}},
      {"CustomPaperSizeS:3051", {}, 0},
      {"CustomPaperSizeS:999", {}, 0},
      {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
      {"CustomPaperSizeL:4831", {}, 0},
      {"CustomPaperSizeL:1000mm", {}, 1, {{9, 1000}, {556, 1000}}},
      {"CustomPaperSizeL:", {}, 0},
      // Staples: the code by the page's turn and orientation; positions only with the finisher.
      {"Staple:UpperLeft", {{7, 2}, {295, 1}}, 1, {{320, 2}, {326, 0x0203}, {342, 0}, {7, 2}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{320, 2}, {326, 0x0103}}},
      {"Staple:UpperLeft", {{7, 1}, {295, 8}}, 1, {{320, 2}, {326, 0x0203}}},
      {"Staple:BottomLeft", {{7, 1}, {295, 32}}, 1, {{320, 8}, {326, 0x0204}}},
      {"Staple:UpperLeftPORT", {{7, 2}, {295, 1}}, 1, {{320, 2}, {326, 0x0103}, {7, 1}}},
      {"Staple:RightDoubleLAND", {{7, 1}, {295, 4}}, 1, {{320, 5}, {326, 0x0101}, {7, 2}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:MixSize", {}, 1, {{320, 9}, {326, 1542}, {342, 1}}},
      {"Staple:MixSize2", {}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:LeftDouble", {{807, 0}}, 0},
      {"Staple:None", {{807, 0}, {320, 2}, {326, 259}, {342, 1}, {7, 2}}, 1, {{320, 0}, {326, 0}, {342, 0}, {7, 2}}},
      {"Staple:SaddleStich", {}, 0},
  }, kWorkingOnly);
}

// Settings as a save stores them.
TEST_F(DesprinConverters, SettingsAsStored) {
  // Run without kWorkingOnly, unlike the table above. Several settings share one string, so a
  // later one must not undo an earlier one: the two insert pages land in 415 and 416 and leave 417
  // at 0, and "PrintMode:HighMinute" comes before "Res:1200" because the resolution reads the
  // print mode. The poster division 4X4 is kept as 4 * 256 + 4 = 1028.
  RunSettings({
      {"SetDefault:", {{320, 0}, {271, 776}, {404, 1}, {266, 15}, {444, 2}, {293, 1}, {4102, 3}}, 1,
       {{271, 264}, {404, 0}, {266, 1}, {444, 0}, {293, 2}, {4102, 48}, {8, 9}, {262, 267}}},
      {"FaceCover:Yes,FaceCoverTray:Tray4", {}, 1, {{404, 1}, {407, 257}}},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray2,InsertPaperPos:5,InsertPaperPos:8", {}, 1,
       {{406, 1}, {409, 3}, {415, 5}, {416, 8}, {417, 0}}},
      {"OutBin:SideJun", {}, 1, {{266, 15}, {444, 2}}},
      {"PrintMode:HighMinute,Res:1200", {}, 1, {{271, 257}, {20, 1200}, {21, 1200}, {443, 4}}},
      {"CustomPaperSizeS:3050,CustomPaperSizeL:4830", {}, 1, {{10, 3050}, {555, 3050}, {9, 4830}, {556, 4830}}},
      {"SwitchDuplexInJob:Yes,NIERange:Yes,TT-Bitmap:Yes,PrintToCover:Yes", {}, 1,
       {{963, 1}, {554, 1}, {500, 1}, {505, 1}}},
      {"QualityType:Draw,DashedLineCycle:5,PosterDivision:4X4,ColorMode:BlackAndWhite", {}, 1,
       {{390, 3}, {4114, 24}, {296, 1028}, {270, 1}}},
  });
}

// The mailbox texts as written.
TEST_F(DesprinConverters, MailboxTexts) {
  // The box number runs from 1 to 200 and keeps its text as typed, so "0042" is not shortened to
  // "42". The password takes up to 20 digits or nothing at all; 21 digits or a letter refuse it.
  struct Case {
    std::string settings;
    int result;
    std::string number, password;
  } cases[] = {
      {"SintenBoxNumber:200", 1, "200", ""},
      {"SintenBoxNumber:0042", 1, "0042", ""},
      {"SintenBoxNumber:201", 0, "", ""},
      {"SintenBoxNumber:0", 0, "", ""},
      {"SintenBoxPassword:", 1, "", ""},
      {"SintenBoxPassword:01234567890123456789", 1, "", "01234567890123456789"},
      {"SintenBoxPassword:012345678901234567890", 0, "", "old"},
      {"SintenBoxPassword:12a4", 0, "", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    StartItems();
    // The password item and the text item 552 start with known contents, so that a refused setting
    // can be told from one that wrote an empty text.
    GivenTexts({{36869, "old", kDdmClassWriteOnlyText}, {552, "tail"}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), c.result);
    EXPECT_EQ(WorkingText(435), c.number);
    // The password as stored.
    if (c.settings.starts_with("SintenBoxPassword")) {
      // The password is compared only after this call has stored the settings, through Text and
      // not through WorkingText, which serves the box number.
      EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
      EXPECT_EQ(Text(36869), c.password);
      // An accepted password also empties item 552, even when the password itself is empty. A
      // refused one leaves both texts, "old" and "tail", as they were.
      EXPECT_EQ(Text(552), c.result ? "" : "tail");
    }
    Close();
  }
}

// Insert pages 2 to 9999 into the first free of twenty positions; a full list refuses, the empty value clears.
TEST_F(DesprinConverters, InsertPages) {
  // A position holding 0 is free. The gap at 416 shows that a new page goes into the first free
  // position and not behind the last used one.
  std::vector<Item> gap = {{415, 5}, {416, 0}, {417, 7}};
  std::vector<Item> full;
  // Fills all twenty positions with values other than 0: 415 holds 15 and 434 holds 34, so none
  // counts as free.
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id - 400)});
  std::vector<Item> cleared;
  for (DWORD id = 415; id <= 434; ++id) cleared.push_back({id, 0});
  // Pages are neither sorted nor checked for duplicates: with 5, free, 7 the page 9 gives 5, 9, 7,
  // and a second 5 is taken as well. Several pages in one string fill 415, 416 and 417 in turn.
  // The last row removes item 434 and expects a refusal although 415 is free, so all twenty
  // positions must exist before one is written.
  RunSettings({
      {"InsertPaperPos:2", {}, 1, {{415, 2}, {416, 0}}},
      {"InsertPaperPos:1", {}, 0, {{415, 0}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:abc", {}, 0},
      {"InsertPaperPos:9", gap, 1, {{415, 5}, {416, 9}, {417, 7}, {418, 0}}},
      {"InsertPaperPos:5", gap, 1, {{415, 5}, {416, 5}, {417, 7}}},
      {"InsertPaperPos:2,InsertPaperPos:3,InsertPaperPos:4", {}, 1, {{415, 2}, {416, 3}, {417, 4}, {418, 0}}},
      {"InsertPaperPos:40", full, 0, {{415, 15}, {434, 34}}},
      {"InsertPaperPos:", full, 1, cleared},
      {"InsertPaperPos:4", {{434, kAbsent}}, 0},
  });
}

// Without an attribute set only the words that need no option are valid.
TEST_F(DesprinConverters, WordsWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  // Each entry has a converter, its item id, a word and the answer. A word that depends on an
  // installed option is refused because the option cannot be read: "UpperLeft" needs the finisher,
  // "B4" the paper-size group. "None" and "A4" ask for nothing and pass. The insert page "1" fails
  // for another reason, as it lies below the lowest page 2.
  RunConverterChecks(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "Auto", 0},          {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", 1},
      {"AC_Staple", 1006, "None", 1},                    {"AC_Staple", 1006, "UpperLeft", 0},
      {"AC_OutputSelection", 1168, "NotSpecified", 1},   {"AC_OutputSelection", 1168, "FaceUpTray", 0},
      {"AC_InsertSheetPos", 1141, "12", 1},              {"AC_InsertSheetPos", 1141, "", 1},
      {"AC_InsertSheetPos", 1141, "1", 0},               {"AC_PaperSize", 1041, "B4", 0},
      {"AC_PaperSize", 1041, "A4", 1},                   {"AC_PrintType", 1131, "Yes", 0},
      {"AC_SPL_SetDefault", 1134, "", 1},                {"AC_OffsetCatch", 1055, "Job", 0},
  });
}

// The device-option converters after the options were written.
TEST_F(DesprinConverters, DeviceOptionConverters) {
  // The answer is 1 in each row, also where an item is absent, so a correction that cannot run
  // does not count as a failure. Without a hard disk the print type goes to 0 in any case, but the
  // offset only when item 18 is 1. Without the finisher bin 12 falls back to 1, while bin 15 stays
  // because it does not belong to the finisher. If the staple code 326 is absent, the finisher
  // correction changes nothing at all, not even the bin.
  RunOptionCases({
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 3}}, 1, {{270, 1}, {293, 2}}},
      {"colour free", {{1106, 0}, {270, 0}, {293, 3}}, 1, {{270, 0}, {293, 3}}},
      {"no hard disk, offset per set with collation", {{771, 0}, {773, 0}, {807, 0}, {331, 2}, {18, 1}, {334, 3}}, 1,
       {{331, 0}, {334, 0}}},
      {"no hard disk, offset per set without collation", {{771, 0}, {773, 0}, {807, 0}, {331, 2}, {18, 0}, {334, 1}}, 1,
       {{331, 2}, {334, 0}}},
      {"no finisher", {{807, 0}, {266, 12}, {444, 1}, {320, 3}, {326, 257}}, 1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}}},
      {"no finisher, other bins kept", {{807, 0}, {266, 15}, {444, 2}, {320, 0}}, 1, {{266, 15}, {444, 2}}},
      {"the finisher", {{807, 1}, {266, 12}, {320, 3}}, 1, {{266, 12}, {320, 3}}},
      {"no finisher without the staple code", {{807, 0}, {326, kAbsent}, {266, 12}}, 1, {{266, 12}}},
      {"secure print with an empty user name", {{334, 1}}, 1, {{334, 0}}, {}, {{1033, ""}}},
      {"sample print with a user name", {{334, 2}}, 1, {{334, 2}}, {}, {{1033, "me"}}},
      {"mailbox print with an empty user name", {{334, 3}}, 1, {{334, 3}}, {}, {{1033, ""}}},
      {"no user name item", {{334, 1}, {1033, kAbsent}}, 1, {{334, 1}}},
  });
}

// Without the G4 kit the destination count is written back, also when the master set holds no book: 0 for a
// count that cannot be read. With the kit, or without a kit item, nothing is written.
TEST_F(DesprinConverters, G4CountWrittenWithoutABook) {
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE("fax " + std::to_string(n));
    // The setup is handed over as a function, so the shared check installs the fax driver itself,
    // in place of the fixture's printer. It refers to n and must therefore run within this pass of
    // the loop.
    RunG4CountWrittenBack([&] {
      Install(DesprinFaxDriverName(n), kVersion, DesprinItems);
      StartItems();
    });
  }
}

// Margins against the paper table and the user forms.
TEST_F(DesprinConverters, PaperMargins) {
  StartItems();
  // Added before Open, with a short edge of 999, one unit under Hagaki's 1000, so that the margin
  // limit is seen to follow the form's own size. User19 gets no form and must be refused.
  AddUserForm(20, 999, 1200);
  ASSERT_NE(Open(), nullptr);
  // Each margin may be 0 to 500, in 0.1 mm, and two opposite margins together must stay below the
  // paper's edge. Hagaki is 1000 wide: 500 + 499 = 999 passes, 500 + 500 = 1000 does not. For
  // User20, 999 wide, 499 + 499 = 998 passes and 500 + 499 = 999 is refused. Paper names ignore
  // case, and a name without a known size is refused even with margins of 0.
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},
      {"A0", {0, 0, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"A6", {0, 500, 0, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},
      {"OhhukuHagakiYoko", {500, 500, 500, 500}, 1},
      {"OhhukuHagaki", {0, 0, 0, 0}, 0},
      {"UserSetting", {0, 0, 0, 0}, 0},
      {"User20", {499, 500, 499, 500}, 1},
      {"User20", {500, 0, 499, 0}, 0},
      {"User19", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
  });
}

// User forms 1 to 20 of 100.0 to 483.0 by 100.0 to 305.0 mm, or in 0.01 inch.
TEST_F(DesprinConverters, UserForms) {
  // A row holds the form number, the long edge, the short edge, the unit and the answer. The long
  // edge must not be the smaller one, so 1000 by 1100 is refused. Units 2 and 3 both count in 0.01
  // inch, with the limits converted and rounded: 1000 / 2.54 = 393.7 gives 394, 4830 / 2.54 =
  // 1901.6 gives 1902 and 3050 / 2.54 = 1200.8 gives 1201. Converting the size instead would
  // refuse 1902, as 1902 * 2.54 = 4831.1 exceeds 4830.
  RunUserForms({
      {1, 1000, 1000, 1, true},
      {0, 1000, 1000, 1, false},
      {21, 1000, 1000, 1, false},
      {20, 4830, 3050, 1, true},
      {5, 4831, 3050, 1, false},
      {5, 1000, 1100, 1, false},
      {5, 999, 999, 1, false},
      {5, 394, 394, 2, true},
      {5, 1902, 1201, 2, true},
      {5, 1903, 1201, 2, false},
      {5, 1902, 1202, 3, false},
      {5, 394, 394, 3, true},
  });
}

// The resolution looks its targets up, then reads the print mode and the guarantee once each; the output
// selection and the staple look theirs up before they read the trays or the finisher.
TEST_F(DesprinConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list is the exact order of reads for a word that ends in a refusal. For the staple the
  // first four are its targets and 807 is the condition; testing the finisher first would put 807
  // in front and fail the check.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
      {"AC_OutputSelection", 1168, {444, 266, 780, 807}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 807}},
  });
  Close();
}

// The device corrections look their targets up first (a missing one stops them before any test), then ask
// their conditions and write each change through them: the hard disk clears the offset, then the print type; the
// finisher moves the bin, then the output selection, then clears the staple. No change, no write.
TEST_F(DesprinConverters, DeviceCorrectionsLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  // The targets of each correction in the order in which it looks them up; the expected orders
  // below are built from these lists, so their sequence matters.
  const std::vector<DWORD> color = {270, 293}, hdd = {334, 331}, finisher = {266, 320, 326, 444}, type = {334};
  // The staple items start at 1 and 5, so clearing them is visible in each row; bin, output
  // selection and finisher vary.
  const auto finisherItems = [](LONG bin, LONG selection, LONG kind) {
    return std::vector<Item>{{266, bin}, {320, 1}, {326, 5}, {444, selection}, {807, kind}};
  };
  // Without the finisher, bin 12 and selection 1 give the longest order: the four targets, then
  // 807 and 266, a write for the bin, then 444, a write for the selection and a last write for the
  // staple. With bin 15 and selection 2 both tests fail and only the staple write remains. Where a
  // target is absent, the order ends with the targets found before it: without 331 only 334 is
  // listed. The user-name correction reads the name first and looks at the print type only when
  // the name is empty.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_RestrictColorMode", 0, nullptr,
       {.items = {{270, 0}, {293, 0}, {1106, 1}}, .answer = 1, .order = Written(Then(color, {1106}), color),
        .after = {{270, 1}, {293, 2}}}},
      {"DEVAC_RestrictColorMode", 0, nullptr,
       {.items = {{270, 0}, {293, 0}, {1106, 0}}, .answer = 1, .order = Then(color, {1106}),
        .after = {{270, 0}, {293, 0}}}},
      {"DEVAC_RestrictColorMode", 0, nullptr,
       {.items = {{270, kAbsent}, {293, 0}, {1106, 1}}, .answer = 1, .order = std::vector<DWORD>{},
        .after = {{293, 0}}}},
      {"DEVAC_HDD", 0, nullptr,
       {.items = {{334, 1}, {331, 2}, {771, 0}, {18, 1}}, .answer = 1,
        .order = Written(Written(Then(hdd, {771, 331, 18}), hdd), hdd), .after = {{334, 0}, {331, 0}}}},
      {"DEVAC_HDD", 0, nullptr,
       {.items = {{334, 1}, {331, 2}, {771, 0}, {18, 0}}, .answer = 1,
        .order = Written(Then(hdd, {771, 331, 18}), hdd), .after = {{334, 0}, {331, 2}}}},
      {"DEVAC_HDD", 0, nullptr,
       {.items = {{334, 1}, {331, 2}, {771, 1}, {18, 1}}, .answer = 1, .order = Then(hdd, {771}),
        .after = {{334, 1}, {331, 2}}}},
      {"DEVAC_HDD", 0, nullptr,
       {.items = {{334, 1}, {331, kAbsent}, {771, 0}}, .answer = 1, .order = std::vector<DWORD>{334},
        .after = {{334, 1}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = finisherItems(12, 1, 0), .answer = 1,
        .order = Written(Written(Then(Written(Then(finisher, {807, 266}), finisher), {444}), finisher), finisher),
        .after = {{266, 1}, {320, 0}, {326, 0}, {444, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = finisherItems(15, 2, 0), .answer = 1, .order = Written(Then(finisher, {807, 266, 444}), finisher),
        .after = {{266, 15}, {320, 0}, {326, 0}, {444, 2}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = finisherItems(12, 1, 1), .answer = 1, .order = Then(finisher, {807}),
        .after = {{266, 12}, {320, 1}, {326, 5}, {444, 1}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 12}, {320, 1}, {326, 5}, {444, kAbsent}, {807, 0}}, .answer = 1,
        .order = std::vector<DWORD>{266, 320, 326}, .after = {{266, 12}, {320, 1}, {326, 5}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 1}}, .answer = 1, .order = Written(Then(type, {1033, 334}), type), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 2}}, .answer = 1, .order = Written(Then(type, {1033, 334}), type), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 3}}, .answer = 1, .order = Then(type, {1033, 334}), .after = {{334, 3}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 0}}, .answer = 1, .order = Then(type, {1033, 334}), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 1}}, .answer = 1, .order = Then(type, {1033}), .after = {{334, 1}}, .texts = {{1033, "me"}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, kAbsent}}, .answer = 1, .order = std::vector<DWORD>{}, .texts = {{1033, ""}}}},
  });
  Close();
}

// The output selection and the staple look their targets up once: an accepted word is written through them, so
// after the lookup and the conditions each target is read only by the write (checked, then set).
TEST_F(DesprinConverters, OutputSelectionAndStapleLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> output = {444, 266}, staple = {320, 326, 342, 7};
  // Item 770 is 1 here, which settles the offset question, so 331 never appears in the expected
  // reads.
  const auto outputItems = [](LONG faceUp, LONG finisher) {
    return std::vector<Item>{{444, 0}, {266, 0}, {780, faceUp}, {807, finisher}, {320, 0}, {770, 1}, {331, 0}};
  };
  const auto stapleItems = [](LONG finisher) {
    return std::vector<Item>{{320, 0}, {326, 0}, {342, 0}, {7, 1}, {807, finisher}, {295, 1}};
  };
  // The reads of a staple word that needs the finisher: the four targets, the finisher, then the
  // turn and the orientation. Item 7 appears twice because it is both a target and a condition.
  const std::vector<DWORD> sheet = Then(staple, {807, 295, 7});
  // The reads stop as soon as the answer is settled. "NotSpecified" without the finisher ends
  // after 807, as bin 1 is then certain; with it, 320 and 770 follow. "FaceUpTray" needs 780
  // alone, yet "HighCapacityStacker" reads 780 before 807 too, so the trays are read in a fixed
  // order. "None" writes straight after the lookup without asking for the finisher. A refused word
  // shows no reads by a write.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "FaceUpTray", outputItems(1, 0), 1, Written(Then(output, {780}), output)},
      {"AC_OutputSelection", 1168, "NotSpecified", outputItems(0, 0), 1, Written(Then(output, {780, 807}), output)},
      {"AC_OutputSelection", 1168, "NotSpecified", outputItems(0, 1), 1,
       Written(Then(output, {780, 807, 320, 770}), output)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", outputItems(0, 1), 1,
       Written(Then(output, {780, 807}), output)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", outputItems(0, 0), 0, Then(output, {780, 807})},
      {"AC_Staple", 1006, "None", stapleItems(0), 1, Written(staple, staple)},
      {"AC_Staple", 1006, "UpperLeft", stapleItems(1), 1, Written(sheet, staple)},
      {"AC_Staple", 1006, "MixSize", stapleItems(1), 1, Written(sheet, staple)},
      {"AC_Staple", 1006, "LeftDoubleLAND", stapleItems(1), 1, Written(sheet, staple)},
      {"AC_Staple", 1006, "UpperLeft", stapleItems(0), 0, Then(staple, {807})},
  });
  Close();
}

}  // namespace
