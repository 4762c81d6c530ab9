// CQvDdmUlmarteFAX: its four registrations, members, the paper words by paper-size group, the custom edges,
// margins, user forms, the user-paper window, the destination book, and the device record with the card type by
// model read and applied.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/ulmarte_drivers.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/models/ulmarte/ulmartefax.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks the fax class of the same models: creation by name and version, its words and custom
// edges, margins, user papers, the destination book, and the device record in both directions.
// Device cases alter a record, apply it and compare the items afterwards, and some expected values
// depend on which model is installed. This helper plants a text in the record by byte offset, for
// fields that the tests do not reach by name.
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  // Clearing the whole field first ends a shorter text with a zero byte and leaves nothing of an
  // earlier one behind it.
  std::memset(at, 0, size);
  // The copy stops at the field's size and adds no end mark. 128 characters in 129 bytes keep one
  // zero; 13 characters in 13 bytes keep none, which is how the password case gets its
  // unterminated text.
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

class UlmarteFax : public FaxDestinationTest {
 protected:
  void SetUp() override { InstallModel(0); }
  void InstallModel(int n) { Install(catalogue::UlmarteFaxDriverName(n), "2.8.0.4", VantoroFaxItems); }
};

TEST_F(UlmarteFax, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kUlmarteModels; ++n) {
    const std::string name = catalogue::UlmarteFaxDriverName(n);
    cases.push_back({name, "2.8.0.3"});
    cases.push_back({name, "2.8.0.4", typeid(CQvDdmUlmarteFAX), 195, catalogue::kUlmarteFaxModelIds[n], kKindFax});
    cases.push_back({name, "4.0.0.0", typeid(CQvDdmUlmarteFAX), 195, catalogue::kUlmarteFaxModelIds[n]});
  }
  // The printers' own names are no fax drivers of this class.
  cases.push_back({catalogue::UlmarteDriverName(0), "2.8.0.4"});
  RunRegistrationCases(cases, VantoroFaxItems);
}

TEST_F(UlmarteFax, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 134u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 4, converters.end()),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_CsutomPaperSizeS", "AC_CsutomPaperSizeL"}));
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 7u);
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION"), 1);
  EXPECT_EQ(h->object->deviceConverters.size(), 2u);
  EXPECT_EQ(h->object->deviceRules.size(), 2u);
  EXPECT_EQ(Working(19), -1);
}

// The words of every group, then those of the group that the paper-size group (804) selects; the 8K/16K kind
// (806) chooses between the two 8K and 16K word pairs.
TEST_F(UlmarteFax, PaperWordsByGroup) {
  // Group 1 refuses JENVCHOU3YOU here, although the printer class takes it. The custom edges take
  // their end values, 890 and 2970 for S and 4320 for L, and one step outside is refused. An
  // accepted edge goes to two items, S to 10 and 555, L to 9 and 556. In 1000mm the leading number
  // counts and the letters are ignored.
  RunSettings({
      {"PaperSize:a4", {{804, kAbsent}}, 1, {{8, 9}}},
      {"PaperSize:A1", {}, 1, {{8, 270}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:JENVCHOU3YOU", {{804, 1}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}}},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:COM10", {{804, 0}}, 1, {{8, 20}}},
      {"PaperSize:5.5X8.5", {{804, 4}}, 1, {{8, 6}}},
      {"PaperSize:5.5X8.5", {{804, 2}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}}},
      {"PaperSize:8KAI", {{804, 3}, {806, 0}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User3", {}, 1, {{262, 264}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:DL", {{804, 2}}, 1, {{262, 27}}},
      {"OutPaper:JENVCHOU3YOU", {{804, 1}}, 0},
      {"CustomPaperSizeS:890", {}, 1, {{10, 890}, {555, 890}}},
      {"CustomPaperSizeS:2970", {}, 1, {{10, 2970}, {555, 2970}}},
      {"CustomPaperSizeS:889", {}, 0},
      {"CustomPaperSizeS:2971", {}, 0},
      {"CustomPaperSizeL:4320", {}, 1, {{9, 4320}, {556, 4320}}},
      {"CustomPaperSizeL:4321", {}, 0},
      {"CustomPaperSizeL:979", {}, 0},
      {"CustomPaperSizeL:1000mm", {}, 1, {{9, 1000}, {556, 1000}}},
  }, kWorkingOnly);
}

TEST_F(UlmarteFax, MarginsAndForms) {
  // Stored before the object is opened, so that User3 has edges to measure against; User4 is left
  // out and is refused even with margins of 0.
  AddUserPaper(3, 2000, 3000);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A single margin may be 500 but not 501. The first and third together must also leave some
  // paper: on Monarch 500 + 484 = 984 is refused and 983 is taken.
  RunMarginCases({
      {"A4", {500, 0, 500, 0}, 1},
      {"A4", {0, 0, 0, 501}, 0},
      {"JENVCHOU3YOU", {0, 0, 0, 0}, 0},
      {"8KAIW", {0, 500, 0, 500}, 1},
      {"Monarch", {500, 0, 484, 0}, 0},
      {"Monarch", {500, 0, 483, 0}, 1},
      {"User3", {999, 0, 1000, 0}, 0},
      {"User3", {500, 0, 499, 0}, 1},
      {"User4", {0, 0, 0, 0}, 0},
  });
  Close();
  // Number 21 is refused where 20 is taken. 980 by 2000 fails although both edges are in range,
  // because the second is longer than the first. With 2 in the fourth place the edges scale by
  // 2.54: 1701 gives 4320.54 and passes, 1702 gives 4323.08 and is over 4320.
  RunUserForms({
      {21, 4320, 2970, 1, false},
      {20, 4320, 2970, 1, true},
      {1, 4321, 2970, 1, false},
      {1, 980, 2000, 1, false},
      {1, 980, 890, 1, true},
      {1, 1701, 1169, 2, true},
      {1, 1702, 1169, 2, false},
  });
}

// A user paper as paper size or output size only when stored and within 890 to 2970 by 980 to 4320.
TEST_F(UlmarteFax, UserPaperWindow) {
  AddUserPaper(3, 2000, 3000);
  AddUserPaper(4, 2100, 4400);
  AddUserPaper(5, 890, 980);
  // Output size 267 hands the question on to item 8; with output size 9, the bad paper 265 in item
  // 8 does not matter. 265 is the paper stored with a 4400 edge, 266 sits exactly on both lower
  // limits, and 287 has no stored paper.
  RunRules({
      {"Copies:1", {{262, 264}}, ""},
      {"Copies:1", {{262, 267}, {8, 264}}, ""},
      {"Copies:1", {{262, 265}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 267}, {8, 265}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 267}, {8, 266}}, ""},
      {"Copies:1", {{262, 267}, {8, 287}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 9}, {8, 265}}, ""},
  });
}

// Card type 2 takes 50 destinations; a short number written over a long one keeps no rest of it.
TEST_F(UlmarteFax, Destinations) {
  // Item 380 holds the number of entries so far: 49 takes one more and ends at 50, while 50
  // refuses and stays. The last row writes 12 over sixteen digits and expects exactly 12 back.
  RunFaxDestinations({
      {"the 50th", {}, {{826, 2}, {380, 49}}, "FaxToNumber:1[G3]", 1, 50},
      {"the 51st", {}, {{826, 2}, {380, 50}}, "FaxToNumber:1[G3]", 0, 50},
      {"a short number over a long one", {{fax_record::kDialled, "0123456789012345"}}, {{826, 2}, {380, 0}},
       "FaxToNumber:12[G3]", 1, 1, {"12"}},
  });
}

// The card type by model: three-way for the first product line, two-way for the second.
TEST_F(UlmarteFax, DeviceRecordReadByModel) {
  const DriverRow models[] = {{"model 0", catalogue::UlmarteFaxDriverName(0), "2.8.0.4", VantoroFaxItems},
                               {"model 1", catalogue::UlmarteFaxDriverName(1), "2.8.0.4", VantoroFaxItems},
                               {"model 2", catalogue::UlmarteFaxDriverName(2), "2.8.0.4", VantoroFaxItems},
                               {"model 3", catalogue::UlmarteFaxDriverName(3), "2.8.0.4", VantoroFaxItems}};
  // The leading number picks the row of models. Values go out one higher than item 826 holds, so 2
  // becomes 3 on model 0; model 2 has no counterpart for 2 and gives 0.
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {0, {{{826, 2}}, 996, 3}}, {1, {{{826, 0}}, 996, 1}}, {2, {{{826, 2}}, 996, 0}},
      {3, {{{826, 1}}, 996, 2}}, {2, {{{826, 0}}, 996, 1}},
  };
  RunOnDrivers(models, cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

TEST_F(UlmarteFax, DeviceRecordApplied) {
  // The starting 7 and 5 are values that no case expects to be written, so an item that still
  // holds one afterwards was left alone.
  const auto start = [] {
    Given({{826, 7}, {1310, 5}, {783, 5}, {784, 5}, {785, 5}, {1046, 5}, {1048, 5}, {1049, 5}});
  };
  RunDeviceCases(
      {
          {"card 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
           {{826, 2}, {1310, 66036}, {783, 1}, {784, 1}, {785, 1}}},
          {"card 2 without the line kit",
           [](DeviceInfo& d) {
             d.sFaxCardType = 2;
             d.sFaxLineExtentionKit = 2;
           },
           1, {{826, 1}, {1310, 67536}, {783, 0}, {784, 5}, {785, 5}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card 2 with the line kit",
           [](DeviceInfo& d) {
             d.sFaxCardType = 2;
             d.sFaxLineExtentionKit = 1;
           },
           1, {{783, 1}, {1046, 5}}},
          {"card 4 writes no card and no line setting", [](DeviceInfo& d) { d.sFaxCardType = 4; d.sFaxLineExtentionKit = 1; },
           1, {{826, 7}, {1310, 5}, {783, 5}}},
          {"paper-size group and options",
           [](DeviceInfo& d) {
             // Three of these fields are stored one lower, 3 as 2 and 2 as 1, but the password
             // length of 12 is stored unchanged.
             d.sPaperSizeGroup = 3;
             d.s8K16KSize = 2;
             d.sMinLengthPassword = 12;
             d.sFaxPrintReport = 3;
           },
           1, {{804, 2}, {806, 1}, {811, 12}, {1044, 2}}},
          {"report address of 128", [](DeviceInfo& d) { SetField(d, 550, 129, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"report address of 129, nothing saved",
           [](DeviceInfo& d) {
             // The card type is valid, yet 826 must stay 7: one text without an end mark fails the
             // whole record, and nothing may be saved from the fields that were good.
             d.sFaxCardType = 3;
             std::memset(reinterpret_cast<BYTE*>(&d) + 550, 'm', 129);
           },
           0, {{826, 7}, {1310, 5}}},
          {"first password of 13", [](DeviceInfo& d) { SetField(d, 1746, 13, "1234567890123"); }, 0},
          {"a later text of 65", [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 2662, 't', 65); }, 0,
           {}, {{1119, ""}}},
      },
      start);
  // The second product line writes the card type two-way: 3 has no row, 2 is written as 1.
  InstallModel(3);
  // Card 3 leaves 826 at 7 but still writes 1310, and the answer stays 1, so a card type without a
  // row does not stop the other items.
  RunDeviceCases({{"card 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1, {{826, 7}, {1310, 66036}}},
                  {"card 2", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1, {{826, 1}, {1310, 67536}}}},
                 start);
}

// The paper sizes look their target up, then ask the paper-size group against each of 0 to 4 and the 8K/16K
// kind, before any word is compared.
TEST_F(UlmarteFax, PaperSizesAskTheGroupAndTheKindBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> asks = {804, 804, 804, 804, 804, 806};
  std::vector<DWORD> paper = {8}, output = {262};
  paper.insert(paper.end(), asks.begin(), asks.end());
  output.insert(output.end(), asks.begin(), asks.end());
  ExpectRefusedWordReads(*h->object, {{"AC_PaperSize", 1041, paper}, {"AC_OutPaperSize", 1002, output}});
  std::vector<DWORD> written = paper;
  written.insert(written.end(), {8, 8});
  // A taken word adds two reads of the target, nine in all; the refused 8KAI stops at seven. A4,
  // known to every group, still pays for the group and kind reads.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "8KAIW", {{8, 0}, {804, 2}, {806, 1}}, 1, written},
      {"AC_PaperSize", 1041, "A4", {{8, 0}, {804, 2}, {806, 1}}, 1, written},
      {"AC_PaperSize", 1041, "8KAI", {{8, 0}, {804, 2}, {806, 1}}, 0, paper},
      {"AC_OutPaperSize", 1002, "16KAI", {{262, 0}, {804, 2}, {806, 0}}, 1,
       {262, 804, 804, 804, 804, 804, 806, 262, 262}},
  });
  Close();
}

}  // namespace
