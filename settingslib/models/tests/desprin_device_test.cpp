// The Desprin device methods: the status and device records, the device update with its texts and passwords,
// the field mask after a setting, and the fax class's members and destination book.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/desprin_drivers.h"
#include "settingslib/models/desprin/desprin.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/desprin_items.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;
using catalogue::DesprinDriverName;
using catalogue::DesprinFaxDriverName;

class DesprinDevice : public FaxDestinationTest {
 protected:
  void SetUp() override { Use(false); }
  void Use(bool fax) {
    Install(fax ? DesprinFaxDriverName(0) : DesprinDriverName(1), "2.6.0.3", DesprinItems);
    StartItems();
  }
};

void Put(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
}

// The status record: this family's settings over the frame's, the insert positions, the fields it lacks, and
// the buffer check hidden on Windows 7.
TEST_F(DesprinDevice, StatusRecord) {
  RunStatusRecords({
      {"the family's settings and the insert positions",
       {{320, 3},  {500, 1},   {498, 0},   {504, 1}, {555, 1200}, {556, 2400}, {505, 1},   {506, 1},   {963, 0},
        {4111, 1}, {554, 0},   {4114, 15}, {404, 1}, {405, 0},    {406, 1},    {407, 257}, {408, 261}, {409, 4},
        {415, 2},  {434, 9999}},
       {{94, 6},   {228, 1},  {342, 2},  {1074, 1}, {1082, 1200}, {1084, 2400}, {1052, 1}, {1050, 1}, {1086, 2},
        {1048, 2}, {1080, 2}, {1090, 5}, {252, 1},  {254, 2},     {256, 1},     {258, 5},  {260, 13}, {262, 6},
        {266, 2},  {268, 0},  {304, 9999}}},
      {"other values",
       {{320, 11}, {554, 1}, {4111, 0}, {4114, 7}, {407, 7}, {408, 262}, {409, 1}},
       {{94, 15}, {1080, 1}, {1048, 1}, {1090, 0}, {258, 0}, {260, 14}, {262, 2}}},
      {"fields the family lacks",
       {{332, 1}, {333, 1}, {341, 1}, {475, 1}, {485, 1}, {452, 1}, {458, 1}, {474, 1}, {476, 1}, {477, 1}, {479, 1}},
       {{52, 0}, {90, 0}, {92, 0}, {96, 0}, {190, 0}, {192, 0}, {194, 0}, {196, 0}, {198, 0}, {200, 0}, {208, 0}}},
  });
  plat::MachineInfo info;
  info.major = 6;
  info.minor = 1;
  machine.SetMachine(info);
  ResetOsVersionCodeForTests();
  RunStatusFields({{{{506, 1}}, 1050, 0}, {{{505, 1}}, 1052, 1}});
}

// The device record of the printer and the fax driver.
TEST_F(DesprinDevice, DeviceRecord) {
  const std::vector<TextItem> texts = {{1070, "account"}, {1085, "second4"}, {1063, "second1"}, {1086, "second5"}};
  const std::vector<Item> given = {{804, 2},  {1067, 1}, {1068, 0}, {1072, 1}, {1069, 1}, {1082, 7}, {1031, 7},
                                   {1106, 1}, {1107, 0}, {1108, 2}, {811, 9},  {812, 1},  {807, 0},  {803, 3},
                                   {1055, 2}, {1087, 1}, {783, 1},  {784, 1},  {785, 1},  {1081, 0}, {1043, 1},
                                   {1044, 2}, {771, 1},  {775, 1},  {1037, 4}, {773, 1}};
  std::vector<BYTE> d = Device(given, texts);
  ASSERT_FALSE(d.empty());
  for (auto [offset, want] : std::vector<std::pair<size_t, SHORT>>{
           {904, 3},  {910, 2}, {912, 1}, {914, 1}, {920, 2}, {930, 8}, {328, 8}, {952, 1}, {954, 2}, {956, 3},
           {958, 9},  {960, 2}, {336, 2}, {772, 4}, {400, 3}, {928, 2}, {290, 1}, {272, 1}, {340, 5},
           {358, 0},  {360, 0}, {386, 0}, {282, 0}, {296, 0}, {332, 0}, {406, 0}, {908, 0}, {388, 0}, {390, 0}})
    EXPECT_EQ(Word(d.data(), offset), want) << "printer " << offset;
  EXPECT_EQ(TextAt(d.data(), 1368, 34), "account");
  EXPECT_EQ(TextAt(d.data(), 1442, 18), "second4");
  EXPECT_EQ(TextAt(d.data(), 1534, 18), "second5");
  EXPECT_EQ(TextAt(d.data(), 804, 17), "second1");
  // Values without a row read as 0.
  d = Device({{803, 0}, {811, 13}, {1031, 3}, {807, 2}});
  for (size_t offset : {772u, 958u, 328u, 336u}) EXPECT_EQ(Word(d.data(), offset), 0) << offset;

  Use(true);
  d = Device(given, texts);
  ASSERT_FALSE(d.empty());
  for (auto [offset, want] : std::vector<std::pair<size_t, SHORT>>{
           {358, 1}, {360, 1}, {386, 1}, {908, 2}, {388, 1}, {390, 3}, {904, 3}, {930, 8}, {336, 0}, {772, 0},
           {400, 0}, {952, 0}, {270, 0}, {272, 0}, {276, 0}, {284, 0}, {286, 0}, {290, 0}, {340, 0}, {954, 0}})
    EXPECT_EQ(Word(d.data(), offset), want) << "fax " << offset;
}

// The device update: mapped fields (a value without a row writes nothing), the texts and passwords at and over
// their limits; a refused update stores nothing of it.
TEST_F(DesprinDevice, DeviceUpdate) {
  const std::string t32(32, 'a'), t128(128, 'm');
  RunDeviceCases({
      {"options", [](DeviceInfo& d) { d.sSideTray = 2, d.sOffsetCatchTray = 1, d.sAppLink = 1, d.sSendMail = 2; }, 1,
       {{780, 0}, {770, 1}, {1028, 1}, {1050, 0}}},
      {"substitute tray 6", [](DeviceInfo& d) { d.sSubstTray = 6; }, 1, {{1037, 5}}},
      {"substitute tray 5 has no row", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 3}}, {}, {{1037, 3}}},
      {"memory, group and copy source", [](DeviceInfo& d) { d.sMemorySelect = 4, d.sPaperSizeGroup = 5, d.sCopyDefaultSource = 3; },
       1, {{803, 3}, {804, 4}, {1055, 2}}},
      {"the finisher off", [](DeviceInfo& d) { d.sFinisherTray = 2; }, 1, {{807, 0}, {320, 0}}, {}, {{320, 2}, {326, 515}}},
      {"colour restricted", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1, {{1106, 1}, {270, 1}, {293, 2}},
       {}, {{293, 3}}},
      {"password settings", [](DeviceInfo& d) { d.sMinLengthPassword = 12, d.sCustomizeUserPrompt = 3, d.sEnableJBA = 1, d.sDefaultJBAType = 2; },
       1, {{811, 12}, {812, 2}, {1107, 1}, {1108, 1}}},
      {"a minimum length of 13 has no row", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 4}}, {}, {{811, 4}}},
      {"job owners and accounts",
       [](DeviceInfo& d) { d.sJobOwner = 8, d.sJobOwnerUser = 8, d.sAccountMode = 2, d.sAccountPopUpUser = 2, d.sUserIDType = 2; },
       1, {{1031, 7}, {1082, 7}, {1067, 1}, {1069, 1}, {1087, 1}}, {}, {{1068, 1}}},
      {"texts at their limits", [&](DeviceInfo& d) { Put(d, 416, t32), Put(d, 550, t128), Put(d, 1494, std::string(24, 'b')); },
       1, {}, {{1025, t32}, {1051, t128}, {1084, std::string(24, 'b')}}},
      {"a text over its limit", [&](DeviceInfo& d) { d.sHardDisk = 2, Put(d, 774, std::string(25, 'u')); }, 0,
       {{771, 1}}, {{1033, ""}}},
      {"an unterminated text", [](DeviceInfo& d) { d.sHardDisk = 2, std::memset(reinterpret_cast<BYTE*>(&d) + 1460, 'x', 34); },
       0, {{771, 1}}},
      {"a password of 12 bytes", [](DeviceInfo& d) { Put(d, 715, std::string(12, '7')); }, 1, {},
       {{36867, std::string(12, '7')}}},
      {"a password of 13 bytes", [](DeviceInfo& d) { d.sHardDisk = 2, Put(d, 1428, std::string(13, '7')); }, 0, {{771, 1}}},
      {"only the second text", [](DeviceInfo& d) { Put(d, 804, "stored"); }, 1, {}, {{1063, "stored"}, {36865, "old"}}},
      {"both texts empty", [](DeviceInfo& d) { Put(d, 739, ""); }, 1, {}, {{36866, ""}, {1064, ""}, {1056, ""}}},
      {"the third item read back is no new password", [](DeviceInfo&) {}, 1, {},
       {{36866, "old"}, {1056, "kept"}, {1064, "kept"}}},
      {"a chosen password with a second text not read", [](DeviceInfo& d) {
         Put(d, 739, "new3");
         std::memset(reinterpret_cast<BYTE*>(&d) + 838, 'x', 17);
       }, 1, {}, {{36866, "new3"}, {1064, "kept"}}},
  }, [] {
    GivenTexts({{36865, "old", kDdmClassWriteOnlyText}, {36866, "old", kDdmClassWriteOnlyText},
                {1064, "kept"}, {1056, "kept"}});
  });
}

// A record read back and written unchanged leaves every stored item as it was: the texts it reads back into
// the pairs' fields are no new passwords, and a pair read back empty clears nothing. A changed pair is
// written as before.
TEST_F(DesprinDevice, UnchangedRecordKeepsThePasswords) {
  const std::vector<std::pair<DWORD, std::string>> kept = {
      {36865, "old1"}, {36867, "old2"}, {36866, "old3"}, {36870, "old4"}, {36871, "old5"}, {1034, "t1"},
      {1052, "t2"},    {1056, "t3"},    {1063, "s1"},    {1065, "s2"},    {1064, "s3"},    {1085, "s4"}, {1086, ""}};
  RunDeviceCases({
      {"unchanged", [](DeviceInfo&) {}, 1, {}, kept},
      {"unchanged options written", [](DeviceInfo& d) { d.sSideTray = 1; }, 1, {{780, 1}}, kept},
      {"a new password for pair 3", [](DeviceInfo& d) { Put(d, 739, "new3"); }, 1, {},
       {{36866, "new3"}, {36865, "old1"}, {1056, "t3"}}},
      {"pair 3 emptied", [](DeviceInfo& d) { Put(d, 739, ""); }, 1, {}, {{36866, ""}, {1064, ""}, {1056, ""}}},
      {"pair 3 by its stored form", [](DeviceInfo& d) { Put(d, 739, ""), Put(d, 838, "f3"); }, 1, {},
       {{1064, "f3"}, {36866, "old3"}, {1056, "t3"}}},
      {"pair 5 given a password", [](DeviceInfo& d) { Put(d, 1520, "new5"); }, 1, {}, {{36871, "new5"}}},
  }, [] {
    GivenTexts({{36865, "old1", kDdmClassWriteOnlyText}, {36867, "old2", kDdmClassWriteOnlyText},
                {36866, "old3", kDdmClassWriteOnlyText}, {36870, "old4", kDdmClassWriteOnlyText},
                {36871, "old5", kDdmClassWriteOnlyText}, {1034, "t1"}, {1052, "t2"}, {1056, "t3"}, {1063, "s1"},
                {1065, "s2"}, {1064, "s3"}, {1085, "s4"}, {1086, ""}});
  });
}

// The fax part of the device update; the printer drivers leave the fax items alone.
TEST_F(DesprinDevice, FaxDeviceUpdate) {
  auto faxChange = [](DeviceInfo& d) {
    d.sFaxExtMemory = 1, d.sFaxG4Kit = 1, d.sFaxLineExtentionKit = 2, d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3,
    d.sFaxSendMarker = 1;
  };
  RunDeviceCases({{"a printer", faxChange, 1, {{785, 0}, {784, 0}, {1310, 0}, {1081, 0}, {1044, 0}, {1046, 5}}}},
                 [] { Given({{1046, 5}}); });
  Use(true);
  RunDeviceCases({
      {"extra memory and the kits", faxChange, 1,
       {{785, 1}, {784, 1}, {783, 0}, {1310, 0x103E7}, {1081, 1}, {1044, 2}, {1043, 1}, {1046, 0}, {1048, 0}, {1049, 0}}},
      {"no extra memory", [](DeviceInfo& d) { d.sFaxExtMemory = 2, d.sFaxSendPopUp = 2; }, 1,
       {{785, 0}, {1310, 0x101F4}, {1081, 0}}},
      {"extra memory unknown", [](DeviceInfo& d) { d.sFaxExtMemory = 3, d.sFaxLineExtentionKit = 1; }, 1,
       {{1310, 7}, {783, 1}, {1046, 5}}},
  }, [] { Given({{1046, 5}, {1310, 7}}); });
}

// After a setting the paper length and width flags follow the user-defined size; the other bits stay.
TEST_F(DesprinDevice, FieldMaskAfterASetting) {
  RunSettings({
      {"Copies:2", {{8, 256}, {6, 0x10001}}, 1, {{6, 0x1000D}}},
      {"Copies:2", {{8, 9}, {6, 0x1F}}, 1, {{6, 0x13}}},
      {"Copies:2", {{8, 77}, {6, 0x0C}}, 1, {{6, 0}}},
      {"Copies:2", {{8, 256}, {6, kAbsent}}, 1, {{6, 0x0C}}},
  }, kWorkingOnly);
}

// The trace: the methods' captions, the rules under the class's name, the device update's field lines.
TEST_F(DesprinDevice, TraceCaptions) {
  auto traced = [&](const std::function<void()>& run) {
    SinkScope s;
    run();
    std::string all;
    for (const std::string& line : s.sink.Texts()) all += line + "\n";
    return all;
  };
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  PrintStatus status{};
  std::string t = traced([&] { EXPECT_EQ(qvPAPI_GetStatus(h, &status), 1); });
  EXPECT_NE(t.find("CQvDdmDesprin::GetStatus()"), std::string::npos) << t;
  t = traced([&] { EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1); });
  EXPECT_NE(t.find("CQvDdmDesprin::SetAttributeTrueFunc()"), std::string::npos) << t;
  t = traced([&] { EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1); });
  EXPECT_NE(t.find("禁則:CQvDdmDesprin{"), std::string::npos) << t;
  EXPECT_NE(t.find("STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT:True"), std::string::npos) << t;
  EXPECT_NE(t.find("FINISHERorSIDETRAYtoEXTDISCHARGE:True"), std::string::npos) << t;
  t = traced([&] { h->object->SetForm(3, 2000, 1000, "Paper", 1); });
  EXPECT_NE(t.find("CQvDdmDesprin::SetForm()"), std::string::npos) << t;
  t = traced([&] { EXPECT_EQ(h->object->SetDeviceInfo(nullptr), 0); });
  EXPECT_NE(t.find("CQvDdmDesprin::SetDeviceInfo()"), std::string::npos) << t;
  Close();
  Use(true);
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  t = traced([&] { EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1); });
  EXPECT_NE(t.find("禁則:CQvDdmDesprinFAX{"), std::string::npos) << t;
  EXPECT_NE(t.find("OUTPAPERtoPAPERTYPE:True"), std::string::npos) << t;
  Close();
}

// The ignore-ID table is traced under its purpose text alone, on both classes.
TEST_F(DesprinDevice, IgnoreTableTrace) {
  for (bool fax : {false, true}) {
    SCOPED_TRACE(fax ? "fax" : "printer");
    Use(fax);
    ASSERT_NE(Open(kLogTrace), nullptr);
    ExpectIgnoreTableTrace(*h->object, {"無視IDテーブル生成{", "}"});
    Close();
  }
}

// The fax class: no colour balance, no 1200 dpi, "Auto" at 600, no paper-type rule by output size.
TEST_F(DesprinDevice, FaxMembers) {
  Use(true);
  RunSettings({
      {"AdjustColorBalance:Yes", {}, 0},
      {"Res:1200", {}, 0},
      {"Res:auto", {{271, 264}, {440, 0}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:300", {}, 1, {{20, 300}, {21, 300}, {443, 1}}},
  }, kWorkingOnly);
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {{"CSR_OUTPAPERtoPAPERTYPE", {}, 1}});
  Close();
}

// The fax destinations of the shared book: 50 records, boxes to 999, G4 only with the kit, no call without a set.
TEST_F(DesprinDevice, FaxDestinations) {
  Use(true);
  const std::vector<DestinationCase> cases = {
      {"FaxToNumber:123[G3]", {}, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToGAISEN:123<45/67>[G3,SHINTEN/999/0042]", {}, true, {"123", "45", "67", 0, 1, 999, "0042", 0, 0, ""}},
      {"FaxToNAISEN:5[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:123[G4]", {}, false},
      {"FaxToNumber:123[G4]", {{784, 1}}, true, {"123", "", "", 2, 0, 0, "", 0, 0, ""}},
      // The 50th record, and none past it.
      {"FaxToNumber:1[G3]", {{380, 49}}, true},
      {"FaxToNumber:1[G3]", {{380, 50}}, false},
  };
  RunDestinationCases(cases);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToNumber", 1016, "1[G3]"), 0);
  Close();
}

// Without the G4 kit the device update removes the G4 destinations from the stored book; with it the book stays.
TEST_F(DesprinDevice, G4DestinationsWithoutTheKit) {
  Use(true);
  for (SHORT kit : {2, 1}) {
    SCOPED_TRACE(kit);
    StartItems();
    GivenFaxBook({{"10", 0}, {"20", 2}, {"30", 2}, {"40", 1}});
    EXPECT_EQ(ApplyDevice([&](DeviceInfo& d) { d.sFaxG4Kit = kit; }), 1);
    const std::vector<std::string> want =
        kit == 2 ? std::vector<std::string>{"10", "40", "", ""} : std::vector<std::string>{"10", "20", "30", "40"};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(fax_record::GetText(StoredFaxRecord(n), fax_record::kNumber), want[n]) << n;
    EXPECT_EQ(Int(380), kit == 2 ? 2 : 4);
  }
}

}  // namespace
