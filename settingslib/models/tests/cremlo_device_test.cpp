#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/cremlo/cremlo.h"
#include "settingslib/models/tests/cremlo_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/rule_answers.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

class CremloDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::CremloDriverName(), "2.6.1.7", CremloItems); }
  PrintStatus Status(const std::vector<Item>& given) {
    CremloItems();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_F(CremloDevice, MemberLists) {
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 40u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[8], "CSR_COVERBINtoOUTPAPER_PAPERTYPE");
  EXPECT_EQ(rules[9], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules.back(), "CSR_HDD");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_TrayModuleSelect",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JobOwnerName"}));
}

// The job-owner rule asks each name before its row.
TEST_F(CremloDevice, JobOwnerRuleReadsEachNameBeforeItsRow) {
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  ExpectJobOwnerReads(*rule);
  Close();
}

TEST_F(CremloDevice, OptionRules) {
  RunOptionCases({
      {"nothing set", {}, 1},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName", {{1025, ""}}},
      {"owner by name with the pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"owner by name with a name", {{1031, 7}}, 1, {}, "", {{1025, "owner"}}},
      {"user side by name without a name", {{1082, 7}}, 0, {}, "JobOwnerName", {{1025, "owner"}, {1054, ""}}},
      {"user side by name with the pop-up", {{1082, 7}, {1069, 1}}, 1},
      {"owner setting 6 on the NT family", {{1031, 6}}, 1},
      {"no owner mode", {{1031, kAbsent}}, 0, {}, "OStoJobOwner"},
  });
  Use9xFamily();
  RunOptionCases({{"owner setting 6 on the Windows 9x family", {{1031, 6}}, 0, {}, "OStoJobOwner"}});
}

TEST_F(CremloDevice, SettingsFollowTheMissingOptions) {
  RunOptionCases({
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, poster", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"duplex unit", {{775, 1}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}},
      {"no hard disk", {{771, 0}, {334, 2}}, 1, {{334, 0}}},
      {"hard disk", {{771, 1}, {334, 1}}, 1, {{334, 1}}, "", {{1033, "Sato"}}},
      {"tray module 1",
       {{805, 1}, {265, 257}, {481, 1}, {389, 3}, {407, 2}, {408, 1}, {409, 3}},
       1,
       {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}, {409, 1}}},
      {"tray module 2", {{805, 2}, {265, 2}, {389, 3}, {481, 1}}, 1, {{265, 7}, {389, 3}, {481, 1}}},
      {"tray module 2 keeps Tray2", {{805, 2}, {265, 3}}, 1, {{265, 3}}},
      {"tray module 3", {{805, 3}, {265, 257}, {408, 2}}, 1, {{265, 7}, {408, 2}}},
      {"tray module 4", {{805, 4}, {265, 257}, {407, 257}}, 1, {{265, 257}, {407, 257}}},
      {"no tray module item", {{805, kAbsent}, {265, 257}}, 1, {{265, 257}}},
      {"sample print without a user name", {{771, 1}, {334, 2}}, 1, {{334, 0}}, "", {{1033, ""}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 3}}, 1, {{270, 1}, {293, 2}}},
      {"colour allowed", {{1106, 0}, {270, 0}, {293, 3}}, 1, {{270, 0}, {293, 3}}},
  });
}

TEST_F(CremloDevice, StatusFields) {
  RunStatusFields({
      {{{500, 1}}, 228, 1},      {{{498, 0}}, 342, 2},      {{{4111, 1}}, 1048, 2},   {{{506, 1}}, 1050, 1},
      {{{553, 3}}, 1062, 4},     {{{553, 4}}, 1062, 0},     {{{504, 1}}, 1074, 1},    {{{505, 0}}, 1052, 2},
      {{{554, 1}}, 1080, 1},     {{{968, 0}}, 1088, 2},     {{{404, 0}}, 252, 2},     {{{405, 1}}, 254, 1},
      {{{407, 261}}, 258, 13},   {{{408, 4}}, 260, 6},      {{{409, 9}}, 262, 0},     {{{416, 7}}, 268, 7},
      {{{415, 5}, {416, 1}, {417, 0}}, 264, 1},
      {{{415, 2}, {434, 9999}}, 264, 2},
      {{{331, 3}}, 32, 0},       {{{383, 2}}, 326, 0},      {{{4104, 1}}, 908, 0},
  });
}

TEST_F(CremloDevice, DeviceFieldsRead) {
  CremloItems();
  Given({{803, 3}, {805, 4}, {1031, 6}, {1082, 7}, {1106, 1}, {1055, 2}, {1067, 1}, {1087, 0}, {1074, 1}});
  SetText(1063, "plain-1");
  SetText(1065, "plain-2");
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sManualTray, 1);
  EXPECT_EQ(d->sMemorySelect, 7);
  EXPECT_EQ(d->sTrayModuleSelect, 5);
  EXPECT_EQ(d->sJobOwner, 0);  // no row
  EXPECT_EQ(Word(d, 930), 8);
  EXPECT_EQ(Word(d, 952), 1);
  EXPECT_EQ(d->sCopyDefaultSource, 3);
  EXPECT_EQ(d->sAccountMode, 2);
  EXPECT_EQ(Word(d, 928), 1);
  EXPECT_EQ(d->sUserIDAsteriskAdmin, 1);
  EXPECT_EQ(d->sPaperSizeGroup, 0);
  EXPECT_EQ(TextAt(d, 804, 17), "plain-1");
  EXPECT_EQ(TextAt(d, 821, 17), "plain-2");
  for (size_t at : {276u, 282u, 294u, 332u, 384u, 394u, 396u, 408u, 770u}) EXPECT_EQ(Word(d, at), 0) << at;
  qvPAPI_DestroyDevice(d);
}

TEST_F(CremloDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"memory through its table", [](DeviceInfo& d) { d.sMemorySelect = 7; }, 1, {{803, 3}}},
          {"memory without a row", [](DeviceInfo& d) { d.sMemorySelect = 5; }, 1, {{803, 2}}},
          {"job owner by name", [](DeviceInfo& d) { d.sJobOwner = 8, PutText(d, 416, "Tanaka"); }, 1, {{1031, 7}},
           {{1025, "Tanaka"}}},
          {"job owner without a row", [](DeviceInfo& d) { d.sJobOwner = 5; }, 1, {{1031, 0}}},
          {"fields in their order", [](DeviceInfo& d) {
             d.sAppLink = 1, d.sSubstTray = 6, d.sAccountMode = 2, d.sTrayModuleSelect = 4, Put(d, 928, 2);
           },
           1, {{1028, 1}, {1037, 5}, {1067, 1}, {805, 3}, {1087, 0}}},
          {"NT-family fields", [](DeviceInfo& d) { d.sHeaderPrintSetting = 2, Put(d, 952, 1); }, 1,
           {{1042, 0}, {1106, 1}}},
          // Names and the confidential user name within their limits; an unterminated field is too long.
          {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
           {{1025, std::string(32, 'n')}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sMemorySelect = 7; }, 0,
           {{803, 2}}, {{1025, "owner"}}},
          {"user-side name of 33", [](DeviceInfo& d) { PutText(d, 679, std::string(33, 'n')); }, 0, {},
           {{1054, "user"}}},
          {"user name of 24", [](DeviceInfo& d) { PutText(d, 774, std::string(24, 'u')); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"user name of 25, unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); }, 0, {},
           {{1033, "Sato"}}},
          // Account texts: the new one wins, else the stored text; both empty clear.
          {"account text of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, "plain-1"}}},
          {"account text of 13", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {}, {{36867, "pw-2"}}},
          {"account text unterminated", [](DeviceInfo& d) { PutText(d, 1746, std::string(13, 'a'), false); }, 0, {},
           {{36865, "pw-1"}}},
          {"stored text", [](DeviceInfo& d) { PutText(d, 804, "7777"); }, 1, {}, {{1063, "7777"}, {36865, "pw-1"}}},
          {"stored text filling its field", [](DeviceInfo& d) { PutText(d, 821, std::string(17, 's'), false); }, 0, {},
           {{1065, "x"}}},
          {"both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1065, ""}, {1052, ""}, {36866, ""}, {1064, ""}, {1056, ""}}},
          // A device rule refusing stops the update; the options the update corrects.
          {"owner by name without a name", [](DeviceInfo& d) { d.sJobOwner = 8, PutText(d, 416, ""); }, 0,
           {{1031, 0}}},
          {"no hard disk", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}, {334, 0}}, {}, {{771, 1}, {334, 2}}},
          {"tray module 1", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1, {{805, 1}, {265, 7}, {407, 1}}, {},
           {{805, 4}, {265, 3}, {407, 2}}},
      },
      [] {
        Given({{803, 2}, {1026, 0}, {1028, 0}, {1037, 0}, {1042, 1}, {1067, 0}, {1087, 0}});
        SetText(1025, "owner");
        SetText(1054, "user");
        SetText(1033, "Sato");
        SetText(1063, "plain-1");
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
        SetText(36866, "pw-3", kDdmClassWriteOnlyText);
        for (DWORD id : {1034u, 1052u, 1056u, 1064u, 1065u}) SetText(id, "x");
      },
      [](DeviceInfo& d) {
        // No account texts unless a case gives its own.
        for (size_t at : {1746u, 715u, 739u, 804u, 821u, 838u}) reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The Windows 9x family writes neither the header setting nor the colour restriction.
TEST_F(CremloDevice, DeviceRecordOn9x) {
  Use9xFamily();
  RunDeviceCases({{"NT-family fields", [](DeviceInfo& d) { d.sHeaderPrintSetting = 2, Put(d, 952, 1); }, 1,
                   {{1042, 1}, {1106, 0}}}},
                 [] { Given({{1042, 1}}); });
}

// The passwords never reach the trace in clear.
TEST_F(CremloDevice, PasswordsStayOutOfTheTrace) {
  CremloItems();
  SetText(36865, "", kDdmClassWriteOnlyText);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  Close();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { PutText(d, 1746, "Secret-0987"); }), 1);
  EXPECT_EQ(Text(36865), "Secret-0987");
  for (const std::string& line : s.sink.Texts()) EXPECT_EQ(line.find("Secret-0987"), std::string::npos) << line;
}

// A paper within the family's limits goes on to the frame's registration, seen by its trace caption.
TEST_F(CremloDevice, UserFormLimits) {
  RunUserForms({
      {1, 4318, 2970, 1, true},  {20, 980, 750, 1, true},   {5, 4319, 2970, 1, false}, {5, 979, 750, 1, false},
      {5, 980, 749, 1, false},   {5, 2971, 2971, 1, false}, {5, 1000, 1500, 1, false}, {21, 2970, 2100, 1, false},
      {0, 2970, 2100, 1, false}, {5, 1700, 1169, 2, true},  {5, 386, 295, 2, true},    {5, 1701, 1169, 2, false},
      {5, 386, 294, 2, false},
  });
}

TEST_F(CremloDevice, UninitialisedObject) {
  CQvDdmCremlo object(0, "Model", "D", kKindPrinter, 144, 1145, catalogue::kCremloMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
  PrintStatus s{};
  Put(*reinterpret_cast<DeviceInfo*>(&s), 228, 77);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 228), 77);
}

// The job owner through the default table: the administrator's items without account mode, else the user's.
TEST_F(CremloDevice, JobOwner) {
  RunJobOwners(
      {
          {{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"},
          {{{1031, 0}}, {{1025, "Tanaka"}}, 1, 1, ""},
          {{{1067, 1}, {1082, 7}}, {{1054, "Suzuki"}}, 1, 7, "Suzuki"},
      },
      {.onObject = true, .mode = 0});
}

// The duplex-unit and hard-disk options look their targets up, then read the device and the settings once,
// and write once; a missing target changes nothing.
TEST_F(CremloDevice, OptionConvertersLookTheirTargetsUpFirst) {
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    CallReadsCase c;
  } cases[] = {
      {"DEVAC_DuplexUnit",
       {{{16, 2}, {321, 2}, {775, 0}}, 1, {}, std::vector<DWORD>{16, 321, 775, 16, 321, 16, 321, 16, 321}, {}, 0,
        {{16, 1}, {321, 0}}}},
      {"DEVAC_DuplexUnit", {{{16, 2}, {775, 0}}, 1, {}, std::vector<DWORD>{16}, {}, 0, {{16, 2}}}},
      {"DEVAC_HDD", {{{334, 1}, {771, 0}}, 1, {}, std::vector<DWORD>{334, 771, 334, 334}, {}, 0, {{334, 0}}}},
  };
  for (const auto& k : cases) {
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, k.converter);
    ASSERT_NE(converter, nullptr) << k.converter;
    ExpectCallReads(k.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {}, k.c);
  }
  Close();
}

// The tray module's fallback reads the module once, then tests each tray setting in turn, also when the module
// lacks no tray or is not in the set: nothing is written then.
TEST_F(CremloDevice, TrayFallbackTestsEachTrayWhateverTheModule) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409};
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409};
  const std::vector<Item> trays = {{265, 3}, {481, 1}, {389, 2}, {407, 257}, {408, 3}, {409, 2}};
  const auto with = [&](Item option) {
    std::vector<Item> items = trays;
    items.push_back(option);
    return items;
  };
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_TrayModuleSelect", with({805, 0}), Joined({targets, {805}, tested}), trays},
      {"DEVAC_TrayModuleSelect", with({805, 4}), Joined({targets, {805}, tested}), trays},
      {"DEVAC_TrayModuleSelect", with({805, kAbsent}), Then(targets, tested), trays},
  });
  Close();
}

}  // namespace
