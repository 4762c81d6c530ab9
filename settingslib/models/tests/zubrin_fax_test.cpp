// The Zubrin fax class beside the Ketrov and Orbaldi second-generation fax classes it stands on: its
// registration and members, paper words, the user-paper rule and margins by class, user forms, the fax
// destinations through each class, and the status and device records read and applied.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/ketrov/ketrovfax.h"
#include "settingslib/models/orbaldi2/orbaldi2fax.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/models/zubrin/zubrinfax.h"

namespace {

using namespace modeltest;
using fax_record::kDialled;
using fax_record::kShortDial;
using fax_record::kSip;

// Clears the field and copies at most its size. A shorter text ends in zeros, while one as long as
// the field has none. 33 characters in the 36-byte job owner field keep three zeros, so there only
// the limit of 32 can refuse them.
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
// Leaves no zero anywhere in the field, so its length can be measured correctly only by stopping
// at the field's end.
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }
// Writes a 16-bit field by its byte offset; copying two bytes needs no alignment.
void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

// A driver of each fax class at its least version.
enum FaxClass { kZubrin, kKetrov, kOrbaldi2 };
// The order must stay that of FaxClass, whose values index this list, and that of the answer
// columns in tables with one answer for each class. The three rows share one set of items, so a
// difference in the answers comes from the class and not from its starting values.
std::vector<DriverRow> FaxDrivers() {
  return {{"CQvDdmZubrinFAX", catalogue::ZubrinFaxDriverName(), "2.8.0.7", VantoroFaxItems},
          {"CQvDdmKetrovFAX", catalogue::KetrovFaxDriverName(1), "2.7.0.9", VantoroFaxItems},
          {"CQvDdmOrbaldi2FAX", catalogue::Orbaldi2FaxDriverName(0), "2.7.0.2", VantoroFaxItems}};
}

// SetUp installs the Zubrin fax, and a test may call InstallClass again to send the same checks
// through the other two classes.
class ZubrinFaxTest : public FaxDestinationTest {
 protected:
  void SetUp() override { InstallClass(kZubrin); }
  void InstallClass(int c) {
    // This is a copy because the list is a temporary that is gone at the end of the statement.
    const DriverRow d = FaxDrivers()[c];
    Install(d.name, d.version, d.items);
  }
};

TEST_F(ZubrinFaxTest, NameAndVersionChooseTheClass) {
  const std::string name = catalogue::ZubrinFaxDriverName();
  RunRegistrationCases(
      {
          {name, "2.8.0.7", typeid(CQvDdmZubrinFAX), 193, 1435, kKindFax},
          {name, "9.0.0.0", typeid(CQvDdmZubrinFAX), 193, 1435, kKindFax},
          {name, "2.8.0.6"},
      },
      VantoroFaxItems);
}

// The five members replace inherited ones and move to the end of their lists.
TEST_F(ZubrinFaxTest, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmZubrinFAX>(), nullptr);
  const auto converters = Names(h->object->converters);
  // The names are compared in order and exactly as the class spells them, "Csutom" included.
  const std::vector<std::string> tail = {"AC_FaxOnSendNumber", "AC_ClipCoordinate",   "AC_PaperSize",
                                         "AC_OutPaperSize",    "AC_CsutomPaperSizeS", "AC_CsutomPaperSizeL"};
  EXPECT_EQ(converters.size(), 134u);
  // With fewer than six names, the step back from end() below would pass the beginning of the
  // list.
  ASSERT_GE(converters.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<std::ptrdiff_t>(tail.size()), converters.end()),
            tail);
  EXPECT_EQ(h->object->rules.size(), 7u);
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  // The whole list is compared here, so one more device converter, or another order, fails too.
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  // This agrees with the destinations test, where a book already holding 200 takes no further
  // number.
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The value each class writes, or kRefused, by the paper-size group (804) and 8K/16K kind (806) where they
// decide.
constexpr LONG kRefused = -1;
// COM10 with group 1 gives 20 through the Zubrin fax and is refused by the other two, while B6 and
// You3 go the other way, so neither class's paper list contains the other. SameAsPaperSize is an
// output word: it writes 267 to item 262 but is refused for item 8. User papers are numbered in
// two runs, which is why User6 gives 287 and User20 gives 301, both 281 plus the number. An item
// marked kAbsent is missing altogether, and without item 8 even A4 is refused.
TEST_F(ZubrinFaxTest, PaperAndPrintWordsByClass) {
  struct Row {
    std::string settings;
    std::vector<Item> given;
    DWORD target;
  };
  // The values of CQvDdmZubrinFAX, CQvDdmKetrovFAX and CQvDdmOrbaldi2FAX.
  const std::vector<ByDriver<Row, LONG>> rows = {
      {{"PaperSize:a1", {}, 8}, {270, 270, 270}},
      {{"PaperSize:10X11", {}, 8}, {45, 45, 45}},
      {{"PaperSize:A6", {}, 8}, {kRefused, 70, 70}},
      {{"PaperSize:5X7", {}, 8}, {kRefused, 279, 279}},
      {{"PaperSize:B4", {{804, 0}}, 8}, {12, kRefused, kRefused}},
      {{"PaperSize:B6", {{804, 1}}, 8}, {kRefused, 88, 88}},
      {{"PaperSize:COM10", {{804, 1}}, 8}, {20, kRefused, kRefused}},
      {{"PaperSize:COM10", {{804, kAbsent}}, 8}, {20, kRefused, kRefused}},
      {{"PaperSize:Monarch", {{804, 2}}, 8}, {37, 37, 37}},
      {{"PaperSize:Hagaki", {{804, 3}}, 8}, {43, kRefused, kRefused}},
      {{"PaperSize:JENVKAKU2", {{804, 1}}, 8}, {kRefused, 71, 71}},
      {{"PaperSize:You3", {{804, 1}}, 8}, {kRefused, 271, 271}},
      {{"PaperSize:16KAI", {{804, 2}, {806, 0}}, 8}, {kRefused, 258, 258}},
      {{"PaperSize:User20", {}, 8}, {301, 301, 301}},
      {{"PaperSize:SameAsPaperSize", {}, 8}, {kRefused, kRefused, kRefused}},
      {{"PaperSize:A4", {{8, kAbsent}}, 8}, {kRefused, kRefused, kRefused}},
      {{"OutPaper:SameAsPaperSize", {{262, 9}}, 262}, {267, 267, 267}},
      {{"OutPaper:A3", {}, 262}, {kRefused, 8, 8}},
      {{"OutPaper:C5", {}, 262}, {28, 28, 28}},
      {{"OutPaper:DL", {{804, 1}}, 262}, {27, kRefused, kRefused}},
      {{"OutPaper:B4", {{804, 1}}, 262}, {kRefused, 12, 12}},
      {{"OutPaper:10X11", {}, 262}, {kRefused, kRefused, kRefused}},
      {{"OutPaper:User6", {}, 262}, {287, 287, 287}},
      {{"CustomPaperSizeS:900", {}, 10}, {kRefused, 900, 900}},
      {{"CustomPaperSizeS:2000", {}, 555}, {kRefused, 2000, 2000}},
      {{"CustomPaperSizeL:1270", {}, 9}, {kRefused, 1270, 1270}},
      {{"ClipCoordinate:yes", {}, 8235}, {1, 1, kRefused}},
      {{"ClipCoordinate:No", {{8235, 1}}, 8235}, {0, 0, kRefused}},
  };
  // Each row yields one case for each driver: the first function builds it from the row and that
  // class's answer, the second runs the cases gathered for the driver installed.
  RunByDriver(
      FaxDrivers(), rows,
      [](const Row& r, LONG value) {
        // A refusal expects result 0 and names no item; any other answer expects 1 and the value
        // in the row's target item.
        return value == kRefused ? SettingCase{r.settings, r.given, 0}
                                 : SettingCase{r.settings, r.given, 1, {{r.target, value}}};
      },
      [&](const std::vector<SettingCase>& cases) { RunSettings(cases, kWorkingOnly); });
}

// Without a set every listed word is known, whatever the group; the custom sizes take nothing.
TEST_F(ZubrinFaxTest, PaperWordsWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The converters are asked directly by name, outside any setting. The lower-case "monarch" is
  // known too, and A6 as paper and A3 as output get 0 here just as they are refused as settings.
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "Hagaki", 1},           {"AC_PaperSize", 1041, "monarch", 1},
      {"AC_PaperSize", 1041, "User1", 1},            {"AC_PaperSize", 1041, "A6", 0},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", 1}, {"AC_OutPaperSize", 1002, "A3", 0},
      {"AC_CsutomPaperSizeS", 1382, "1000", 0},      {"AC_CsutomPaperSizeL", 1383, "2000", 0},
  });
}

// User papers (0.1 mm) inside or outside the Zubrin fax's window and the wider Ketrov one; 10 is not
// registered. The forms stay when another driver is installed.
void UserPapers() {
  // The arguments are the number, the short edge and the long edge, so 770 is the width. Papers 1
  // and 2 sit exactly on the corners of the Zubrin window, 770 by 1270 and 2150 by 3550, and show
  // that its limits are included.
  AddUserPaper(1, 770, 1270);
  AddUserPaper(2, 2150, 3550);
  // 2200 is over the Zubrin width of 2150 but within the Ketrov one.
  AddUserPaper(3, 2200, 3000);
  AddUserPaper(4, 1000, 3551);
  // Here the long edge decides: 980 is below the 1270 the Zubrin fax asks for, though the width of
  // 890 would do.
  AddUserPaper(5, 890, 980);
  AddUserPaper(6, 3200, 4830);
  // 880 suits the Zubrin fax, whose least width is 770, but not the Ketrov fax, which still takes
  // the 890 of paper 5.
  AddUserPaper(7, 880, 2000);
  // One step over the length of paper 6, the greatest that the Ketrov fax takes.
  AddUserPaper(8, 1000, 4831);
  // One step below the least Zubrin width, with a length that would pass.
  AddUserPaper(9, 769, 1270);
}

// Item 8 holds the paper and item 262 the output paper, where 267 stands for the same as the
// paper. User papers 1 to 5 are 262 to 266 and 6 to 10 are 287 to 291. The rule judges the sheet
// printed on: User3 is 264 and refused as output by the Zubrin fax, yet the same paper passes when
// the output is A4, 9. A user paper without a registered form is refused by every class.
TEST_F(ZubrinFaxTest, UserPaperRuleByClass) {
  struct Row {
    const char* what;
    std::vector<Item> given;
  };
  // Refused by the Zubrin fax; by the Ketrov fax and the Orbaldi second-generation fax.
  const std::vector<ByDriver<Row, bool>> rows = {
      {{"User1 at the least edges", {{8, 262}, {262, 267}}}, {false, true}},
      {{"User2 at the greatest edges", {{8, 263}, {262, 267}}}, {false, false}},
      {{"User3 too wide", {{8, 264}, {262, 267}}}, {true, false}},
      {{"User4 too long", {{8, 265}, {262, 267}}}, {true, false}},
      {{"User5 too short", {{8, 266}, {262, 267}}}, {true, false}},
      {{"User6 at the Ketrov greatest edges", {{8, 287}, {262, 267}}}, {true, false}},
      {{"User7 too narrow for Ketrov", {{8, 288}, {262, 267}}}, {false, true}},
      {{"User8 too long for both", {{8, 289}, {262, 267}}}, {true, true}},
      {{"User9 too narrow for both", {{8, 290}, {262, 267}}}, {true, true}},
      {{"User10 not registered", {{8, 291}, {262, 267}}}, {true, true}},
      {{"output User3 with A4", {{8, 9}, {262, 264}}}, {true, false}},
      {{"output User1 with A4", {{8, 9}, {262, 262}}}, {false, true}},
      {{"User3 printed on A4", {{8, 264}, {262, 9}}}, {false, false}},
  };
  UserPapers();
  for (int c : {kZubrin, kKetrov, kOrbaldi2}) {
    SCOPED_TRACE(FaxDrivers()[c].what);
    InstallClass(c);
    // There are two answers for three classes: the Ketrov and Orbaldi classes share the second
    // column.
    RunRules(CasesFor(rows, c == kZubrin ? 0 : 1, [](const Row& r, bool refuses) {
      // A refusal is expected by the rule's name, without the CSR_ it carries in the member list;
      // an empty name means that no rule refuses.
      return RuleCase{"Copies:1", r.given, refuses ? "PAPERSIZEtoPAPERSIZE_USERDEFINITION" : ""};
    }));
  }
  // The rule is the class's own, traced under its name.
  InstallClass(kZubrin);
  StartItems();
  // User3 printed on itself is refused by the Zubrin fax but accepted by the Ketrov one, so this
  // pair tells the class's own rule from the inherited one.
  Given({{8, 264}, {262, 267}});
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  // The 0 is the refusal, and the call is what makes the rules run and reach the trace.
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 0);
  const auto lines = s.sink.Texts();
  // Whole lines are counted, and exactly one is expected: the rule runs once under this class's
  // name and, as the next check shows, not again under the Ketrov name.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "禁則:CQvDdmZubrinFAX{"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "禁則:CQvDdmKetrovFAX{"), 0);
}

// Margins stand as left, top, right, bottom in 0.1 mm, and left plus right must stay below the
// width. Monarch is 984 wide, so 500 + 483 passes and 500 + 484 does not; User1 is 770 wide, so
// 385 + 384 passes and 385 + 385 does not. The Ketrov fax answers 1 for User1 although its paper
// rule refuses that sheet, so margins are not held to the rule's window. "User01" is refused with
// margins that User1 accepts: a leading zero makes it another name.
TEST_F(ZubrinFaxTest, MarginsByPaperNameByClass) {
  struct Row {
    const char* paper;
    LONG margins[4];
  };
  // The answers of the Zubrin fax and the Ketrov fax.
  const std::vector<ByDriver<Row, int>> rows = {
      {{"a4", {50, 50, 50, 50}}, {1, 1}},      {{"A1", {500, 500, 500, 500}}, {1, 1}},
      {{"A3", {501, 0, 0, 0}}, {0, 0}},        {{"A3", {0, -1, 0, 0}}, {0, 0}},
      {{"Monarch", {500, 0, 483, 0}}, {1, 1}}, {{"Monarch", {500, 0, 484, 0}}, {0, 0}},
      {{"COM10", {0, 500, 0, 500}}, {1, 1}},   {{"10X11", {0, 0, 0, 0}}, {1, 1}},
      {{"A6", {0, 0, 0, 0}}, {0, 1}},          {{"B6", {0, 0, 0, 0}}, {0, 1}},
      {{"JENVKAKU2", {0, 0, 0, 0}}, {0, 1}},   {{"You3", {0, 0, 0, 0}}, {0, 1}},
      {{"16KAI", {0, 0, 0, 0}}, {0, 1}},       {{"JENVCHOU4", {0, 0, 0, 0}}, {0, 0}},
      {{"user1", {385, 0, 384, 0}}, {1, 1}},   {{"User1", {385, 0, 385, 0}}, {0, 0}},
      {{"User10", {0, 0, 0, 0}}, {0, 0}},      {{"User21", {0, 0, 0, 0}}, {0, 0}},
      {{"UserSetting", {0, 0, 0, 0}}, {0, 0}},  {{"User01", {385, 0, 384, 0}}, {0, 0}},
      {{"USER001", {385, 0, 385, 0}}, {0, 0}},
  };
  // The forms are registered once, before the loop, and serve both classes.
  UserPapers();
  for (int c : {kZubrin, kKetrov}) {
    SCOPED_TRACE(FaxDrivers()[c].what);
    InstallClass(c);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunMarginCases(CasesFor(rows, c == kZubrin ? 0 : 1, [](const Row& r, int result) {
      return MarginCase{r.paper, {r.margins[0], r.margins[1], r.margins[2], r.margins[3]}, result};
    }));
    // Each pass closes what it opened before the next driver is installed.
    Close();
  }
}

// Forms 1 to 20 within 1270 to 3550 by 770 to 2150 (0.1 mm) or 500 to 1398 by 303 to 846 (0.01 inch), the
// long edge not the shorter.
TEST_F(ZubrinFaxTest, UserFormLimits) {
  // Rows give the form's number, the long edge, the short edge, the unit and the answer. Form 21
  // is refused with the very edges form 1 accepts, so its number alone decides. 2000 by 2100 has
  // both edges in range and fails only because the long edge is the shorter.
  RunUserForms({
      {1, 3550, 2150, 1, true},  {1, 3600, 2150, 1, false}, {1, 1000, 800, 1, false}, {20, 1270, 770, 1, true},
      {1, 3550, 2151, 1, false}, {1, 1270, 769, 1, false},  {21, 3550, 2150, 1, false}, {1, 2000, 2100, 1, false},
      {1, 1398, 846, 2, true},   {1, 1399, 846, 2, false},  {1, 500, 303, 2, true},    {1, 499, 303, 2, false},
      {1, 1398, 847, 2, false},
  });
}

// The fax destinations of the Vantoro fax line, the same through each class.
FaxDestination Dialled(const char* number, SHORT mode = 0) { return {number, "", "", mode, 0, 0, "", 0, 0, ""}; }
// Several limits depend on items. With 826 at 2 the count in 380 may be 49 but not 50, and short
// number 12 passes while 51 does not; with 826 at 3 a count of 200 is refused. Item 784 at 1 lets
// G4 through when 826 is 2, but not with 826 left at its starting value.
TEST_F(ZubrinFaxTest, FaxDestinationsThroughEachClass) {
  const std::vector<NamedDestinationCase> cases = {
      {"a direct number", {}, "FaxToNumber:123[G3]", true, Dialled("123")},
      {"an extension line with sub-address and password", {}, "FaxToNAISEN:123<45/67>[G3]", true,
       FaxDestination{"123", "45", "67", 0, 0, 0, "", 0, 0, ""}, kDialled, 1},
      {"an outside line, password only, international", {}, "FaxToGAISEN:123</67>[KOKUSAI]", true,
       FaxDestination{"123", "", "67", 1, 0, 0, "", 0, 0, ""}, kDialled, 2},
      {"a box with its password", {}, "FaxToNumber:123[G3,SHINTEN/5/2468]", true,
       FaxDestination{"123", "", "", 0, 1, 5, "2468", 0, 0, ""}},
      {"a relay", {}, "FaxToNumber:123[G3,CHUUKEI/10/1,2,#3/TRUE]", true,
       FaxDestination{"123", "", "", 0, 2, 0, "", 10, 1, "1,2,#3"}},
      {"a box of 1000", {}, "FaxToNumber:123[G3,SHINTEN/1000]", false},
      {"a number of 101", {}, "FaxToNumber:" + std::string(101, '1') + "[G3]", false},
      {"G4 with the kit on card 2", {{784, 1}, {826, 2}}, "FaxToNumber:123[G4]", true, Dialled("123", 2)},
      {"G4 with the kit on card 1", {{784, 1}}, "FaxToNumber:123[G4]", false},
      {"a SIP address", {{827, 1}}, "FaxToSipNumber:sip[1][G3]", true, Dialled("sip[1]"), kSip},
      {"a SIP address without SIP fax", {{827, 0}}, "FaxToSipNumber:sip[G3]", false},
      {"card 2, the 50th", {{826, 2}, {380, 49}}, "FaxToNumber:1[G3]", true},
      {"card 2, the 51st", {{826, 2}, {380, 50}}, "FaxToNumber:1[G3]", false},
      {"card 3, the book full", {{826, 3}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 2, a short number", {{826, 2}}, "FaxToShortNumber:12*", true, Dialled("12*"), kShortDial},
      {"card 2, a short number past its range", {{826, 2}}, "FaxToShortNumber:51*", false},
      {"a name of 41", {}, "FaxToName:" + std::string(41, 'n'), false},
  };
  for (int c : {kZubrin, kKetrov, kOrbaldi2}) {
    SCOPED_TRACE(FaxDrivers()[c].what);
    InstallClass(c);
    RunDestinationCases(cases, {.kind = kDialled, .line = 0});
  }
}

// Over a record holding 9 in each field: the print features the device lacks read 0 here; the Ketrov fax
// class reports the custom sizes and leaves the other fields.
TEST_F(ZubrinFaxTest, StatusRecordByClass) {
  // The offset comes first, then the value each class leaves there. Offsets 1082 and 1084 show the
  // custom sizes from items 555 and 556 in the Ketrov column, and offset 1182 follows item 8235 in
  // both.
  struct Row {
    size_t offset;
    SHORT zubrin, ketrov;
  } rows[] = {
      {1082, 0, 1500}, {1084, 0, 2500}, {70, 0, 9}, {32, 0, 9}, {1192, 0, 9}, {1194, 0, 9}, {1182, 1, 1},
  };
  for (int c : {kZubrin, kKetrov}) {
    SCOPED_TRACE(FaxDrivers()[c].what);
    InstallClass(c);
    StartItems();
    Given({{555, 1500}, {556, 2500}, {8235, 1}});
    ASSERT_NE(Open(), nullptr);
    PrintStatus s{};
    for (const Row& r : rows) {
      // Starting from 9 separates two outcomes that a zeroed record would hide: a 0 afterwards was
      // written by the class, and a 9 was left alone.
      const SHORT held = 9;
      std::memcpy(reinterpret_cast<BYTE*>(&s) + r.offset, &held, 2);
    }
    EXPECT_EQ(h->object->GetStatus(&s), 1);
    for (const Row& r : rows) EXPECT_EQ(Word(&s, r.offset), c == kZubrin ? r.zubrin : r.ketrov) << r.offset;
    Close();
  }
}

// The options the device lacks read 0 whatever the driver holds; the Ketrov fax class reports them.
TEST_F(ZubrinFaxTest, DeviceRecordReadByClass) {
  // Each item is non-zero, so a 0 in the Zubrin column comes from the class and not from the item.
  // The Ketrov column shows the codes, one above the item in several fields: 804 at 2 reads 3, 806
  // at 1 reads 2 and 826 at 2 reads 3.
  const std::vector<Item> given = {{804, 2}, {806, 1}, {827, 1}, {826, 2}, {783, 1}, {1115, 2}};
  // 128 characters are the most the 129-byte field at 2403 can hold with its closing zero, so the
  // text must come back whole.
  const std::vector<TextItem> texts = {{1117, "one"}, {1064, std::string(128, 'b')}};
  struct Row {
    size_t offset;
    SHORT zubrin, ketrov;
  } rows[] = {
      {904, 0, 3}, {944, 0, 2}, {992, 0, 1}, {996, 0, 3}, {290, 1, 1}, {358, 1, 1}, {1010, 3, 3},
  };
  for (int c : {kZubrin, kKetrov}) {
    SCOPED_TRACE(FaxDrivers()[c].what);
    InstallClass(c);
    const std::vector<BYTE> d = Device(given, texts);
    // An empty result has to end the test, as the checks below read the bytes through a bare
    // pointer.
    ASSERT_FALSE(d.empty());
    for (const Row& r : rows) EXPECT_EQ(Word(d.data(), r.offset), c == kZubrin ? r.zubrin : r.ketrov) << r.offset;
    EXPECT_EQ(TextAt(d.data(), 2532, 65), "one");
    EXPECT_EQ(TextAt(d.data(), 2403, 129), std::string(128, 'b'));
  }
}

// Items the update never writes start at 5 (7 for the card type); the record offers values for them that
// would change them. Whatever the card type, item 783 follows the line kit and items 784 and 785 keep theirs.
TEST_F(ZubrinFaxTest, DeviceRecordApplied) {
  const auto start = [] {
    Given({{826, 7}, {1310, 5}, {783, 5}, {784, 5}, {785, 5}, {804, 5}, {806, 5}, {827, 5}, {1046, 5}, {1048, 5},
           {1049, 5}});
    // The old texts are what the refused cases must still find, and they make a cleared item
    // visible.
    GivenTexts({{36865, "old", kDdmClassWriteOnlyText},
                {36867, "old", kDdmClassWriteOnlyText},
                {1034, "x"},
                {1063, "y"},
                {1118, "z"}});
  };
  // These values are offered in every case before its own change, which may then override one: the
  // case without the line kit sets sFaxLineExtentionKit to 2 over the 1 given here.
  const auto offered = [](DeviceInfo& d) {
    d.sPaperSizeGroup = 2;
    d.s8K16KSize = 1;
    d.sSipFax = 1;
    d.sFaxG4Kit = 1;
    d.sFaxExtMemory = 1;
    d.sFaxLineExtentionKit = 1;
  };
  // Item 783 is left out because it follows the line kit; its expected value stands in each case.
  const std::vector<Item> untouched = {{826, 7}, {1310, 5}, {784, 5}, {785, 5}, {804, 5}, {806, 5}, {827, 5}};
  const auto with = [&](std::vector<Item> items) {
    // The list is taken by value, so the common items are added to a copy made for one case.
    items.insert(items.end(), untouched.begin(), untouched.end());
    return items;
  };
  // The line kit code decides 783: 1 gives 1, 2 gives 0, and 0 has no row, so 783 keeps its 5.
  // Item 1046 keeps its 5 only while the kit is reported present; with code 2 it falls to 0 along
  // with 1048 and 1049, and with code 0 it falls to 0 as well, although 783 does not move.
  RunDeviceCases(
      {
          {"card 1", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1, with({{783, 1}, {1046, 5}})},
          {"card 2", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1, with({{783, 1}, {1046, 5}})},
          {"card 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1, with({{783, 1}, {1046, 5}})},
          {"card 3 without the line kit", [](DeviceInfo& d) { d.sFaxCardType = 3; d.sFaxLineExtentionKit = 2; }, 1,
           with({{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}})},
          {"card 2, the line kit not reported", [](DeviceInfo& d) { d.sFaxCardType = 2; d.sFaxLineExtentionKit = 0; },
           1, with({{783, 5}, {1046, 0}})},
          {"coded fields through their tables",
           [](DeviceInfo& d) {
             // Stored as 7, one below the code, as in the device class.
             d.sJobOwner = 8;
             SetWord(d, 958, 12);   // sMinLengthPassword
             SetWord(d, 910, 2);    // sAccountMode
             // Code 2 means off here and is stored as 0, while the same 2 in the account mode
             // above is stored as 1: each field has its own table.
             SetWord(d, 908, 2);    // sFaxSendPopUp
             SetWord(d, 1010, 3);   // sAddressSpecifyMethod
             SetWord(d, 1012, 1);   // sRestrictMultiAddrSend
           },
           1, {{1031, 7}, {811, 12}, {1067, 1}, {1081, 0}, {1115, 2}, {1116, 1}}},
          {"a code without a row writes nothing", [](DeviceInfo& d) { SetWord(d, 958, 13); }, 1, {{811, 0}}},
          {"a job owner of 32", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"a job owner of 33", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(33, 'o')); }, 0, {{783, 5}}},
          {"a device text of 25 where 24 fit", [](DeviceInfo& d) { SetField(d, 1402, 26, std::string(25, 't')); }, 0,
           {{783, 5}}},
          {"a later text of 64", [](DeviceInfo& d) { SetField(d, 2597, 65, std::string(64, 't')); }, 1, {},
           {{1118, std::string(64, 't')}}},
          {"a later text without its zero, before the pairs",
           [](DeviceInfo& d) {
             // This text lies outside the password pairs and has no closing zero, so it makes the
             // call fail.
             Fill(d, 2597, 65, 't');
             // A valid new password that would be saved by itself. The old one staying in 36867
             // shows that the texts are checked before the pairs are written.
             SetField(d, 2016, 129, "new");
           },
           0, {{783, 5}}, {{1118, "z"}, {36867, "old"}}},
          {"a second password of 128", [](DeviceInfo& d) { SetField(d, 2016, 129, std::string(128, 'p')); }, 1, {},
           {{36867, std::string(128, 'p')}}},
          {"a second password without its zero", [](DeviceInfo& d) { Fill(d, 2016, 129, 'p'); }, 0, {},
           {{36867, "old"}}},
          {"a first password of 12", [](DeviceInfo& d) { SetField(d, 1746, 13, std::string(12, 'p')); }, 1, {},
           {{36865, std::string(12, 'p')}, {1063, "y"}}},
          {"a first password without its zero", [](DeviceInfo& d) { Fill(d, 1746, 13, 'p'); }, 0},
          {"a fourth password of 13", [](DeviceInfo& d) { SetField(d, 1428, 14, std::string(13, 'p')); }, 0},
          {"a first stored form without its zero",
           [](DeviceInfo& d) {
             // With the password field empty, only the stored form behind it can make the call
             // fail.
             SetField(d, 1746, 13, "");
             Fill(d, 804, 17, 's');
           },
           0, {}, {{1063, "y"}}},
          {"a first pair both empty",
           [](DeviceInfo& d) {
             // The record was read with texts in this pair, so two empty fields are a change and
             // clear the password together with both of its stored texts.
             SetField(d, 1746, 13, "");
             SetField(d, 804, 17, "");
           },
           1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
      },
      start, offered);
}

// The record as read, applied unchanged, leaves every item it reports as it was.
TEST_F(ZubrinFaxTest, DeviceRecordRoundTrip) {
  const std::vector<Item> items = {
      {811, 8},  {812, 2},  {1067, 1}, {1108, 2}, {1068, 1}, {1069, 1}, {1072, 1}, {1074, 1}, {1076, 1},
      {1073, 1}, {1075, 1}, {1077, 1}, {1087, 1}, {1031, 7}, {1082, 7}, {783, 1},  {1081, 1}, {1044, 2},
      {1043, 1}, {1114, 1}, {1115, 2}, {1116, 1},
  };
  const std::vector<std::pair<DWORD, std::string>> texts = {
      {1070, "dept-one"}, {1083, "code-one"}, {1071, "dept-two"}, {1084, "code-two"},
      {1117, "t1117"},    {1118, "t1118"},    {1119, "t1119"},
  };
  // The same texts serve as starting values and as expected values, so a field that was read but
  // not written back the same way would show.
  std::vector<TextItem> given;
  for (const auto& [id, text] : texts) given.push_back({id, text});
  // The items also appear twice, first as the expected values and last as the starting ones, with
  // no change between them.
  RunDeviceCases({{"unchanged", [](DeviceInfo&) {}, 1, items, texts, items}}, [&] { GivenTexts(given); });
}

// A new password reaches the trace masked.
TEST_F(ZubrinFaxTest, PasswordsMaskedInTheTrace) {
  StartItems();
  GivenTexts({{36865, "", kDdmClassWriteOnlyText}});
  // The record is created before the sink, so the trace examined below begins with the update's
  // own handle. It has to be released with qvPAPI_DestroyDevice.
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  // Nine characters, within the 12 the first password may have; the longer one below needs the
  // 129-byte field of the second.
  SetField(*d, 1746, 13, "pw-secret");
  SetField(*d, 2016, 129, "pw-longer-secret");
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  // The item holds the password as it was given, so the masking touches only the trace.
  EXPECT_EQ(Text(36865), "pw-secret");
  // Both passwords contain "secret", so one search for each line covers them, and the line itself
  // is printed if it fails.
  for (const std::string& line : s.sink.Texts()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

}  // namespace
