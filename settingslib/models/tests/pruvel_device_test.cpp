// CQvDdmPruvel: its status record, its device record read and applied, the device options' rules and
// members, and the field mask after a setting string.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/tests/pruvel_items.h"

namespace {

using namespace modeltest;

// The cases run in both directions: printer items are turned into the status and device records,
// and an edited device record is turned back into items. Option cases then check which
// combinations are refused and which dependent items fall back to another value. Tests start from
// the items SetUp names, and a case lists just the items that differ from them. Expected values go
// by item number, or by byte offset for a record field.
class PruvelDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PruvelDriverName(2), "2.6.0.9", PruvelItems); }
};

// A row gives the items to set, the offset of a 16-bit field and the value expected there. Item
// 4115 is reported one higher, so 18 reads 19 and 0 reads 1, while 19 is out of range and reads 0.
// For 4116 the values 273, 274 and 283 share the answer 9.
TEST_F(PruvelDevice, StatusFields) {
  RunStatusFields({
      {{{4115, 18}}, 1116, 19}, {{{4115, 0}}, 1116, 1},   {{{4115, 19}}, 1116, 0},  {{{4116, 273}}, 1112, 9},
      {{{4116, 274}}, 1112, 9}, {{{4116, 283}}, 1112, 9}, {{{4116, 276}}, 1112, 10}, {{{4116, 264}}, 1112, 11},
      {{{4116, 0}}, 1112, 1},   {{{963, 1}}, 1086, 1},    {{{963, 0}}, 1086, 2},    {{{968, 0}}, 1088, 2},
      {{{4114, 24}}, 1090, 6},  {{{4114, 7}}, 1090, 0},   {{{967, 1}}, 1092, 1},    {{{511, 1}}, 1094, 2},
      {{{555, 2100}}, 1082, 2100}, {{{556, 2970}}, 1084, 2970}, {{{4117, 150}}, 1118, 150},
      // Cleared over the base's record.
      {{}, 90, 0}, {{}, 208, 0}, {{}, 1134, 0},
      // The base's fields stay.
      {{{320, 11}}, 94, 15},
  });
}

TEST_F(PruvelDevice, UninitialisedObjectLeavesTheStatus) {
  // The object is built directly and not opened, so GetStatus has to answer 0 before it touches
  // the caller's record.
  CQvDdmPruvel object(0, "Model", "D", kKindPrinter, 159, 1196, catalogue::kPruvelMinVersion, 46);
  PrintStatus s{};
  // With a non-zero fill, a clearing shows up as well as a write: either would change the word at
  // 1116 from 0x5A5A.
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 1116), 0x5A5A);
}

// The record's codes are not the item's own: feeder item 810 at 0, 3 and 2 reads 2, 3 and 4, and
// 1, which has no code, reads 0.
TEST_F(PruvelDevice, DeviceRecordRead) {
  RunDeviceFields({
      {{{810, 0}}, 294, 2},  {{{810, 3}}, 294, 3},  {{{810, 2}}, 294, 4},   {{{810, 1}}, 294, 0},
      {{{807, 4}}, 336, 4},  {{{807, 1}}, 336, 0},  {{{807, 0}}, 336, 2},   {{{1058, 2}}, 408, 1},
      {{{803, 4}}, 772, 9},  {{{811, 12}}, 958, 12}, {{{812, 2}}, 960, 3},  {{{1055, 0}}, 400, 2},
      {{{823, 1}}, 982, 1},  {{{824, 0}}, 984, 2},  {{{1107, 1}}, 954, 1},  {{{1108, 2}}, 956, 3},
      // Cleared over the base's record.
      {{{1029, 2}}, 332, 0}, {{}, 276, 0}, {{}, 282, 0}, {{}, 296, 0}, {{{1032, 1}}, 334, 0}, {{}, 396, 0},
      // The base's fields stay.
      {{{794, 1}}, 406, 1},
  });
}

// A row holds the edit made to the record, the answer, the items and texts expected afterwards,
// and last the items changed beforehand. Codes go back the way DeviceRecordRead maps them, so
// sBigTray 4 stores 810 as 2.
TEST_F(PruvelDevice, DeviceRecordWritten) {
  RunDeviceCases({
      {"two-tray feeder", [](DeviceInfo& d) { d.sBigTray = 4; }, 1, {{810, 2}}},
      {"feeder code without a row", [](DeviceInfo& d) { d.sBigTray = 1; }, 1, {{810, 0}}, {}, {{810, 0}}},
      {"two-and-four-hole unit", [](DeviceInfo& d) { d.sPanchHoleSetting = 1; }, 1, {{1058, 2}}},
      {"finisher off with the stacker",
       [](DeviceInfo& d) {
         // The finisher can go only together with the stacker being added, because the rule
         // FINISHERtoHCS refuses a printer that has neither. Item 773 follows the finisher to 0.
         d.sFinisherTray = 2;
         d.sHCS = 1;
       },
       1, {{807, 0}, {773, 0}, {823, 1}}},
      {"finisher on", [](DeviceInfo& d) { d.sFinisherTray = 4; }, 1, {{807, 4}, {773, 1}}, {}, {{807, 0}, {823, 1}}},
      {"memory and passwords", [](DeviceInfo& d) {
         d.sMemorySelect = 9;
         d.sMinLengthPassword = 8;
         d.sCustomizeUserPrompt = 3;
       },
       1, {{803, 4}, {811, 8}, {812, 2}}},
      {"paper-type allowance and 8K/16K", [](DeviceInfo& d) {
         d.sAllowPaperTypeLimit = 1;
         d.s8K16KSize = 2;
       },
       1, {{824, 1}, {806, 1}}},
      {"job owner and account", [](DeviceInfo& d) {
         d.sJobOwner = 8;
         lstrcpynA(d.jobOwnerName, "Sato", 36);
         d.sAccountMode = 2;
         d.sUserIDType = 2;
       },
       1, {{1031, 7}, {1067, 1}, {1087, 1}}},
      {"job owner name at 32", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
       {{1025, std::string(32, 'o')}}},
      {"job owner name at 33 writes no text and no option",
       [](DeviceInfo& d) {
         // One character over the limit of 32 refuses the whole record, so the valid feeder code
         // set below must not reach item 810 either.
         std::memset(d.jobOwnerName, 'o', 33);
         lstrcpynA(d.text550, "owner@example.org", 129);
         d.sBigTray = 4;
       },
       0, {{810, 0}}, {{1051, ""}}},
      {"mail address without its end", [](DeviceInfo& d) { std::memset(d.text550, 'm', sizeof d.text550); }, 0},
      {"picked password at 12", [](DeviceInfo& d) { std::memset(d.text1746, 'p', 12); }, 1, {},
       {{36865, std::string(12, 'p')}}},
      {"picked password at 13 has no end in its field",
       [](DeviceInfo& d) { std::memset(d.text1746, 'p', sizeof d.text1746); }, 0},
      {"picked password of 13 in a wide field", [](DeviceInfo& d) { std::memset(d.text715, 'q', 13); }, 0},
      {"kept text when the password is empty", [](DeviceInfo& d) { lstrcpynA(d.text804, "kept-1", 17); }, 1, {},
       {{1063, "kept-1"}, {1034, ""}}},
      {"both texts empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
      {"kept field without its end", [](DeviceInfo& d) { std::memset(d.text821, 'k', sizeof d.text821); }, 0},
  });
}

// A refused update leaves nothing for a later one to save.
TEST_F(PruvelDevice, RefusedUpdateThenAnother) {
  StartItems();
  // The feeder code is valid and would store 810 as 2, but the 33-character text makes the update
  // fail.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sBigTray = 4;
              std::memset(d.text1368, 'a', 33);
            }),
            0);
  EXPECT_EQ(Int(810), 0);
  // The second update changes the stacker alone. Item 823 at 1 proves that it was saved, and 810
  // still at 0 proves that the refused feeder value was not saved along with it.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sHCS = 1; }), 1);
  EXPECT_EQ(Int(823), 1);
  EXPECT_EQ(Int(810), 0);
  EXPECT_EQ(Text(1070), "");
}

TEST_F(PruvelDevice, OptionRules) {
  // The last column names the rule expected to refuse. The stacker is on in the first two rows so
  // that FINISHERtoHCS has no reason to fail. An absent finisher item already fails at the booklet
  // tray rule, although no booklet tray is given.
  RunOptionCases({
      {"booklet tray without finisher", {{807, 0}, {823, 1}, {794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"folded-paper tray without finisher", {{807, 0}, {823, 1}, {793, 1}}, 0, {}, "FINISHERtoFOLDEDPAPERTRAY"},
      {"neither finisher nor stacker", {{807, 0}, {823, 0}}, 0, {}, "FINISHERtoHCS"},
      {"no finisher item", {{807, kAbsent}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"finisher with both trays", {{794, 1}, {793, 1}}, 1},
  });
}

TEST_F(PruvelDevice, OptionMembers) {
  // Values that depend on a unit the printer lacks are replaced, and the others stay. With the
  // two-tray feeder, 265 at 274 falls back to 7 and 4102 at 65 to 48, while 4116 at 273 is kept.
  // The fallback can depend on a second unit: without a booklet tray, 266 at 21 becomes 28 if the
  // stacker is there and 1 if it is not.
  RunOptionCases({
      // The high-capacity feeder.
      {"one-tray feeder off the two-tray trays", {{810, 3}, {265, 273}, {389, 268}, {481, 1}}, 1,
       {{265, 7}, {389, 7}, {481, 0}}},
      {"one-tray feeder keeps its tray", {{810, 3}, {265, 274}, {4102, 65}}, 1, {{265, 274}, {4102, 65}}},
      {"two-tray feeder", {{810, 2}, {265, 274}, {407, 274}, {4102, 65}, {4116, 273}}, 1,
       {{265, 7}, {407, 1}, {4102, 48}, {4116, 273}}},
      {"no feeder", {{810, 0}, {408, 273}, {409, 268}, {4116, 274}, {4102, 2}}, 1,
       {{408, 1}, {409, 1}, {4116, 0}, {4102, 48}}},
      {"another feeder code", {{810, 4}, {265, 273}, {4102, 65}}, 1, {{265, 273}, {4102, 65}}},
      // The booklet and folded-paper trays.
      {"no booklet tray, with the stacker", {{823, 1}, {266, 21}, {320, 11}, {326, 2056}, {4112, 2}}, 1,
       {{266, 28}, {320, 0}, {326, 0}, {4112, 0}}},
      {"no booklet tray", {{266, 21}, {4097, 5}, {4112, 1}}, 1, {{266, 1}, {4097, 0}, {4112, 0}}},
      {"a booklet tray", {{794, 1}, {266, 21}, {320, 11}}, 1, {{266, 21}, {320, 11}}},
      {"no folded-paper tray", {{266, 20}, {4097, 6}, {497, 1}}, 1, {{266, 1}, {4097, 0}, {497, 0}}},
      {"no folded-paper tray keeps the folio fold", {{794, 1}, {4097, 4}}, 1, {{4097, 4}}},
      // The finisher.
      {"no finisher", {{807, 0}, {823, 1}, {266, 1}, {444, 14}, {320, 2}, {326, 259}, {341, 1}, {344, 771}}, 1,
       {{266, 28}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}}},
      {"no finisher keeps the stacker's", {{807, 0}, {823, 1}, {266, 27}, {444, 18}}, 1, {{266, 27}, {444, 18}}},
      {"finisher without stacker", {{266, 28}, {444, 18}}, 1, {{266, 1}, {444, 0}}},
      {"finisher without stacker keeps the finisher's", {{266, 12}, {444, 1}, {320, 2}}, 1,
       {{266, 12}, {444, 1}, {320, 2}}},
      // Punch unit and paper-size group.
      {"three-hole unit", {{1058, 1}, {445, 0}}, 1, {{445, 2}}},
      {"no punch unit item", {{1058, kAbsent}, {445, 1}}, 1, {{445, 2}}},
      {"two-and-four-hole unit", {{1058, 2}, {445, 2}}, 1, {{445, 0}}},
      {"two-and-four-hole unit keeps four holes", {{1058, 2}, {445, 1}}, 1, {{445, 1}}},
      {"no hole count item", {{445, kAbsent}, {1058, 1}}, 1},
      {"group 2 keeps B4", {{804, 2}, {8, 12}}, 1, {{8, 12}}},
      {"group 3 drops B4", {{804, 3}, {8, 12}, {262, 315}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 drops 4X6 as output", {{804, 1}, {8, 43}, {262, 278}}, 1, {{8, 43}, {262, 267}}},
      {"group 2 drops Hagaki", {{804, 2}, {8, 43}}, 1, {{8, 9}}},
  });
}

// The feeder option looks its targets up, asks the feeder and the automatic-selection paper type first, then
// the feeder again for the trays it does not offer.
TEST_F(PruvelDevice, FeederOptionAsksThePaperTypeBeforeTheTrays) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Item 4102 is left out here because every row sets its own value for it.
  const std::vector<Item> targets = {{265, 273}, {481, 1}, {389, 274}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}};
  const std::vector<DWORD> looked = {265, 481, 389, 407, 408, 409, 4102, 4116};
  const auto with = [&](std::vector<Item> items) {
    items.insert(items.begin(), targets.begin(), targets.end());
    return items;
  };
  const auto then = [&](std::vector<DWORD> reads) {
    reads.insert(reads.begin(), looked.begin(), looked.end());
    return reads;
  };
  // Only the first reads are compared. Feeder codes 3 and 4 skip the read of 4102, which fits the
  // option rows above where paper type 65 survives with them. Code 4 goes on to no tray either, so
  // its list ends after the second read of 810.
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_OptionHCFSelect", with({{4102, 2}, {810, 0}}), then({810, 4102})},
      {"DEVAC_OptionHCFSelect", with({{4102, 48}, {810, 2}}), then({810, 4102, 810, 265})},
      {"DEVAC_OptionHCFSelect", with({{4102, 2}, {810, 3}}), then({810, 810, 265})},
      {"DEVAC_OptionHCFSelect", with({{4102, 2}, {810, 4}}), then({810, 810})},
  });
  Close();
}

// User papers within the family's limits; forms from 21 on only for drivers of type detail 1000 and more.
TEST_F(PruvelDevice, UserForms) {
  // The fourth column selects the limits: under 1 a length of 4880 passes and 4881 fails, under 2
  // the last length accepted is 1920.
  RunUserForms({
      {1, 2970, 2100, 1, true},    {20, 4880, 3300, 1, true},  {21, 2970, 2100, 1, false},
      {0, 2970, 2100, 1, false},   {1, 4881, 2100, 1, false},  {1, 1479, 1000, 1, false},
      {2, 1920, 1300, 2, true},    {2, 1921, 1300, 2, false},
  });
}

class PruvelWideForms : public ModelTest {
 protected:
  // The model is installed by hand with type detail 1000 in place of the 159 used above, so
  // startItems has to be set here too.
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmPruvel>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9", kKindPrinter, 1000, 1196);
    startItems = PruvelItems;
  }
  // The base's teardown runs first, while the installed model still exists.
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  std::unique_ptr<InstallUnregistered<CQvDdmPruvel>> model_;
};

// Form 21 has the same size that UserForms sees refused, so the type detail alone makes the
// difference.
TEST_F(PruvelWideForms, FormsFrom21AtTypeDetail1000) {
  RunUserForms({{21, 2970, 2100, 1, true}, {1, 2970, 2100, 1, true}});
}

// After a setting string the field mask's paper-length and paper-width bits follow the custom paper.
TEST_F(PruvelDevice, FieldMaskFollowsTheCustomPaper) {
  // The two bits are 0x4 and 0x8 of the Windows DM_ field flags: a custom paper turns 0x10001 into
  // 0x1000D, and A4 takes them out again. A mask of 0 stays 0 for B5.
  RunSettings(
      {
          {"PaperSize:UserSetting", {{6, 0x10001}}, 1, {{6, 0x1000D}}},
          {"PaperSize:A4", {{6, 0x1000D}}, 1, {{6, 0x10001}}},
          {"PaperSize:B5", {{6, 0}}, 1, {{6, 0}}},
      },
      kWorkingOnly);
}

}  // namespace
