// CQvDdmUlmarte: user papers and paper margins, the status record over the Ketrov one, and the device record
// read, applied (options, texts, password pairs, device rules) and its options' effect on the settings.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/ulmarte_items.h"

namespace {

using namespace modeltest;

class UlmarteDevice : public UlmarteTest {};

TEST_F(UlmarteDevice, UserFormsAndMargins) {
  RunUserFormsHJVer6({
      {4320, 2970, 1, true},
      {4321, 2970, 1, false},
      {980, 889, 1, false},
      {979, 890, 1, false},
      {2000, 2100, 1, false},
      {2970, 2970, 1, true},
      {1701, 1169, 2, true},
      {1702, 1169, 2, false},
      {386, 349, 2, false},
      {386, 350, 2, true},
  });
  StartItems();
  AddUserPaper(3, 2000, 3000);
  Given({{804, 0}});
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {500, 0, 500, 0}, 1},
      {"A4", {0, 0, 0, 501}, 0},
      {"a4", {0, 500, 0, 500}, 1},
      {"JENVCHOU3YOU", {500, 500, 500, 500}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"8KAIW", {0, 500, 0, 500}, 1},
      {"A1", {500, 500, 500, 500}, 1},
      {"User3", {500, 500, 500, 500}, 1},
      {"User3", {500, 501, 500, 500}, 0},
      {"User4", {0, 0, 0, 0}, 0},
      {"SRA3", {0, 0, 0, 0}, 0},
      {"JENVCHOU3", {0, 0, 0, 0}, 0},
  });
}

// The Ketrov status with the quality pair, the paper type of automatic selection, the screen, the OHP sheet
// type and the colour mode read again, and the fields of features this family lacks cleared.
TEST_F(UlmarteDevice, StatusRecord) {
  RunStatusFields({
      {{{293, 3}, {8201, 1}}, 104, 2},
      {{{293, 4}, {8201, 1}}, 104, 4},
      {{{293, 2}, {8201, 1}}, 104, 0},
      {{{4102, 48}}, 904, 32},
      {{{4102, 12}}, 904, 13},
      {{{4102, 72}}, 904, 0},
      {{{4118, 3}}, 1114, 4},
      {{{441, 1}}, 66, 2},
      {{{270, 0}}, 98, 3},
      {{{270, 3}}, 98, 3},
      {{{270, 1}}, 98, 2},
      {{{270, 4}}, 98, 0},
      {{{8241, 1}}, 1190, 0},
      {{{553, 2}}, 1062, 0},
      {{{554, 1}}, 1080, 0},
      {{{979, 1}}, 1162, 0},
      {{{977, 1}}, 1170, 0},
      {{{8240, 3}}, 1188, 0},
      {{{8198, 2}}, 1166, 3},
  });
  const PrintStatus s = Status({});
  for (size_t offset : {100, 106, 108, 118, 120, 122, 124, 136, 138, 140, 144, 146, 148, 152, 154, 156, 182, 184,
                        186, 188, 206, 320, 908})
    EXPECT_EQ(Word(&s, offset), 0) << offset;
}

TEST_F(UlmarteDevice, DeviceRecordRead) {
  RunDeviceFields({
      {{{807, 10}}, 336, 5},
      {{{807, 7}}, 336, 1},
      {{{807, 16}}, 336, 6},
      {{{807, 0}}, 336, 2},
      {{{807, 3}}, 336, 0},
      {{{9502, 1}}, 1016, 0},
      {{{810, 1}}, 294, 1},
      {{{804, 3}}, 904, 4},
  });
  // Every model reads its finisher through the same map.
  for (int n = 1; n < catalogue::kUlmarteModels; ++n) {
    InstallModel(n);
    const std::vector<BYTE> d = Device({{807, 10}});
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(Word(d.data(), 336), 5) << n;
  }
}

void SetText(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  char* at = reinterpret_cast<char*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}

// The record as read, with the change applied: options through their maps, texts within their limits, the
// five password pairs; a refused record saves nothing of what it wrote before the refusal.
TEST_F(UlmarteDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"finisher type 16", [](DeviceInfo& d) { d.sFinisherTray = 6; }, 1, {{807, 16}}, {}, {{807, 10}}},
          {"finisher value without a row", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 10}}, {},
           {{807, 10}, {1058, 0}}},
          {"options", [](DeviceInfo& d) {
             d.sBigTray = 1;
             d.sPaperSizeGroup = 3;
             d.s8K16KSize = 2;
             d.sRestrictColorMode = 1;
             d.sMinLengthPassword = 12;
             d.sSubstTray = 6;
             d.sCopyDefaultSource = 1;
           }, 1, {{810, 1}, {804, 2}, {806, 1}, {1106, 1}, {811, 12}, {1037, 5}, {1055, 1}}},
          {"long-paper support is not written", [](DeviceInfo& d) { d.sLongPaperSupport = 1; }, 1, {{9502, 0}}},
          {"job owner with its name", [](DeviceInfo& d) {
             d.sAccountPopUpAdmin = 1;
             d.sJobOwner = 8;
             SetText(d, 416, 36, "owner");
           }, 1, {{1068, 0}, {1031, 7}}, {{1025, "owner"}}},
          {"job owner without a name", [](DeviceInfo& d) {
             d.sAccountPopUpAdmin = 1;
             d.sJobOwner = 8;
             d.sPaperSizeGroup = 3;
           }, 0, {{1068, 1}, {1031, 0}, {804, 0}}},
          {"owner name of 32", [](DeviceInfo& d) { SetText(d, 416, 36, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"owner name of 33, nothing saved", [](DeviceInfo& d) {
             SetText(d, 416, 36, std::string(33, 'o'));
             d.sPaperSizeGroup = 3;
           }, 0, {{804, 0}}, {{1025, ""}}},
          {"user name of 24", [](DeviceInfo& d) { SetText(d, 774, 25, std::string(24, 'u')); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"user name unterminated", [](DeviceInfo& d) { SetText(d, 774, 25, std::string(25, 'u')); }, 0, {},
           {{1033, "User"}}},
          {"account name of 24", [](DeviceInfo& d) { SetText(d, 1494, 26, std::string(24, 'a')); }, 1, {},
           {{1084, std::string(24, 'a')}}},
          {"account name of 25", [](DeviceInfo& d) { SetText(d, 1402, 26, std::string(25, 'a')); }, 0},
          {"last text of 64", [](DeviceInfo& d) { SetText(d, 2662, 65, std::string(64, 't')); }, 1, {},
           {{1119, std::string(64, 't')}}},
          {"last text unterminated, the password before it not saved", [](DeviceInfo& d) {
             SetText(d, 1746, 13, "123456789012");
             SetText(d, 2597, 65, std::string(65, 't'));
           }, 0, {}, {{36865, "pw1"}, {1118, ""}}},
          {"first pair of 12", [](DeviceInfo& d) { SetText(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"first pair of 13", [](DeviceInfo& d) { SetText(d, 1746, 13, "1234567890123"); }, 0, {},
           {{36865, "pw1"}}},
          {"first pair's stored form", [](DeviceInfo& d) { SetText(d, 804, 17, "form-1"); }, 1, {},
           {{1063, "form-1"}, {36865, "pw1"}, {1034, "kept"}}},
          {"first pair cleared", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"second pair of 128", [](DeviceInfo& d) { SetText(d, 2016, 129, std::string(128, 'p')); }, 1, {},
           {{36867, std::string(128, 'p')}}},
          {"fourth pair of 13", [](DeviceInfo& d) { SetText(d, 1428, 14, "abcdefghijklm"); }, 0, {},
           {{36870, "pw4"}}},
          {"fifth pair's stored form of 17", [](DeviceInfo& d) { SetText(d, 1534, 18, std::string(17, 's')); }, 1,
           {}, {{1086, std::string(17, 's')}, {36871, "pw5"}}},
          {"fifth pair read back empty and sent back empty: kept", [](DeviceInfo&) {}, 1, {}, {{36871, "pw5"}}},
      },
      [] {
        ::modeltest::SetText(1034, "kept");
        for (auto [id, pw] : {std::pair<DWORD, const char*>{36865, "pw1"}, {36870, "pw4"}, {36871, "pw5"}})
          ::modeltest::SetText(id, pw, kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (auto [offset, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129},
                                    {2145, 129}, {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
          SetText(d, offset, size, "");
      });
}

// A refused record, then an accepted one on the same printer: only the second is stored.
TEST_F(UlmarteDevice, RefusedThenAccepted) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  d->sPaperSizeGroup = 2;
  SetText(*d, 774, 25, std::string(25, 'u'));
  EXPECT_EQ(h->object->SetDeviceInfo(d), 0);
  EXPECT_EQ(Int(804), 0);
  SetText(*d, 774, 25, "user");
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  EXPECT_EQ(Int(804), 1);
  EXPECT_EQ(Text(1033), "user");
  qvPAPI_DestroyDevice(d);
}

// Each field is traced before it is written, the finisher first; passwords never reach the trace.
TEST_F(UlmarteDevice, DeviceRecordTrace) {
  StartItems();
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  SetText(*d, 2016, 129, "secret-two");
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  std::vector<std::string> fields;
  std::string trace;
  for (const std::string& t : s.sink.Texts()) {
    if (t.rfind("lpInfo->", 0) == 0) fields.push_back(t.substr(8));
    trace += t + "\n";
  }
  ASSERT_EQ(fields.size(), 33u);
  EXPECT_EQ(fields.front(), "sFinisherTray");
  EXPECT_EQ(fields[1], "sBigTray");
  EXPECT_EQ(fields[11], "sEnableJBA");
  EXPECT_EQ(fields.back(), "sRemoveAppNameFromDocName");
  EXPECT_EQ(std::count(fields.begin(), fields.end(), "sLongPaperSupport"), 0);
  EXPECT_EQ(trace.find("secret-two"), std::string::npos);
  EXPECT_EQ(Text(36867), "secret-two");
}

// The device options bring the settings in line: "Tray6" without the big tray, the sizes a paper-size group
// lacks; long paper, colour restriction and the side tray no longer change anything.
TEST_F(UlmarteDevice, DeviceOptions) {
  RunOptionCases({
      {"no big tray", {{810, 0}, {265, 11}, {407, 11}, {408, 11}, {409, 11}, {389, 11}, {481, 1}, {4116, 11},
                       {4102, 26}},
       1, {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7}, {481, 0}, {4116, 0}, {4102, 26}}},
      {"no big tray, other trays kept", {{810, 0}, {265, 4}, {407, 2}, {389, 3}, {481, 1}, {4116, 257}}, 1,
       {{265, 4}, {407, 2}, {389, 3}, {481, 1}, {4116, 257}}},
      {"big tray", {{810, 1}, {265, 11}, {389, 11}, {481, 1}}, 1, {{265, 11}, {389, 11}, {481, 1}}},
      {"big tray unknown", {{810, kAbsent}, {265, 11}}, 1, {{265, 11}}},
      {"no big tray, a target missing", {{810, 0}, {265, 11}, {4102, kAbsent}}, 1, {{265, 11}}},
      {"group 1", {{804, 1}, {8, 20}, {262, 20}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 2 keeps COM10", {{804, 2}, {8, 20}, {262, 20}}, 1, {{8, 20}, {262, 20}}},
      {"group 2", {{804, 2}, {8, 43}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"group 0", {{804, 0}, {8, 12}, {262, 282}}, 1, {{8, 9}, {262, 267}}},
      {"group 4", {{804, 4}, {8, 9}, {262, 88}, {327, 3}}, 1, {{8, 9}, {327, 3}, {262, 267}}},
      {"long paper unsupported", {{9502, 0}, {8, 427}, {262, 428}}, 1, {{8, 427}, {262, 428}}},
      {"colour restricted", {{1106, 1}, {270, 0}}, 1, {{270, 0}}},
      {"finisher 10 without a side tray", {{807, 10}, {1058, 0}, {780, 0}, {262, 260}, {388, 85}}, 1,
       {{262, 260}, {388, 85}}},
  });
}

// Without the big tray "Tray6" leaves each tray in turn: the targets looked up first, then the option, then each
// tray tested on the values as they then stand and written on its own. A missing target leaves the option unasked.
TEST_F(UlmarteDevice, BigTrayCorrectionLooksItsTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 407, 408, 409, 481, 389, 4116, 4102};
  const std::vector<Item> onTray6 = {{265, 11}, {407, 2}, {408, 11}, {409, 3}, {481, 1}, {389, 11}, {4116, 11},
                                     {4102, 26}};
  // Tray6 in the paper source, the back cover, the OHP sheets and the separator: four writes in turn.
  std::vector<DWORD> turn = Written(Then(targets, {810, 265}), targets);
  turn = Written(Then(std::move(turn), {407, 408}), targets);
  turn = Written(Then(std::move(turn), {409, 389}), targets);
  turn = Written(Then(std::move(turn), {4116}), targets);
  std::vector<Item> noBigTray = onTray6, bigTray = onTray6, noSeparator = onTray6;
  noBigTray.push_back({810, 0});
  bigTray.push_back({810, 1});
  noSeparator[6] = {4116, kAbsent};
  noSeparator.push_back({810, 0});
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_OptionHCFSelect", bigTray, Then(targets, {810}), onTray6},
      {"DEVAC_OptionHCFSelect", noBigTray, turn,
       {{265, 7}, {407, 2}, {408, 1}, {409, 3}, {481, 0}, {389, 7}, {4116, 0}, {4102, 26}}},
      {"DEVAC_OptionHCFSelect", {{265, 4}, {407, 2}, {408, 1}, {409, 3}, {481, 1}, {389, 3}, {4116, 257}, {4102, 26},
                                 {810, 0}},
       Then(targets, {810, 265, 407, 408, 409, 389, 4116}), {{265, 4}, {481, 1}, {389, 3}, {4116, 257}}},
      {"DEVAC_OptionHCFSelect", noSeparator, {265, 407, 408, 409, 481, 389}, {{265, 11}, {408, 11}, {389, 11}}},
  });
  Close();
}

}  // namespace
