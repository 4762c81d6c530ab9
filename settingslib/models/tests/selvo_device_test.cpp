#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/selvo_drivers.h"
#include "settingslib/models/selvo/selvo.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/selvo_items.h"

namespace {

using namespace modeltest;

class SelvoDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SelvoPOrnishDriverName(), "6.11.0.4", SelvoItems); }
};

TEST_F(SelvoDevice, StatusRecord) {
  SelvoItems();
  Given({{484, 1}, {461, 1}, {462, 0}, {4123, 2}, {1032, 1}, {407, 286}, {408, 4}, {409, 99}, {4115, 18},
         {440, 1}, {509, 1}, {4132, 2}, {499, 1}, {961, 1}, {571, 2}, {523, 1}, {1044, 1}, {49158, 1}});
  SetText(560, "sender");
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  const std::pair<size_t, SHORT> words[] = {
      {212, 1},  {202, 1},  {204, 2},  {1142, 3}, {222, 1},  {258, 24}, {260, 12}, {262, 0},  {1116, 19},
      {334, 1},  {1054, 0}, {1248, 0}, {1268, 0}, {1076, 0}, {1270, 0}, {1252, 0}, {1254, 0}, {1256, 0},
      {16, 1},  // Lorvan's
  };
  for (const auto& [offset, value] : words) EXPECT_EQ(Word(&s, offset), value) << offset;
  EXPECT_EQ(TextAt(&s, 3655, 31), "");
}

TEST_F(SelvoDevice, DeviceRecordRead) {
  SelvoItems();
  Given({{9491, 1}, {1037, 15}, {1050, 0}, {805, 6}, {1076, 1}, {1077, 0}, {4131, 1}, {1429, 1}, {1028, 1},
         {797, 1}});
  GivenTexts({{1033, "confidential"}, {1051, "mail@host"}, {1070, "admin"}, {1071, "user"}, {1064, "form-3"},
              {1065, "form-2"}, {1117, "a"}, {1118, "b"}, {1119, "c"}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sMemorySelect, 12);
  EXPECT_EQ(d->sHardDisk, 1);
  const std::pair<size_t, SHORT> words[] = {{1014, 1}, {340, 7}, {384, 2}, {902, 9}, {918, 1}, {926, 2},
                                            {1030, 8}, {330, 0}, {1000, 0}, {906, 0}};
  for (const auto& [offset, value] : words) EXPECT_EQ(Word(d, offset), value) << offset;
  const std::pair<size_t, std::string> texts[] = {{2727, "confidential"}, {550, "mail@host"}, {1368, "admin"},
                                                  {1460, "user"},         {2403, "form-3"},    {2274, "form-2"},
                                                  {2532, "a"},            {2597, "b"},         {2662, "c"},
                                                  {774, ""},              {1402, ""}};
  for (const auto& [offset, text] : texts) EXPECT_EQ(TextAt(d, offset, 129), text) << offset;
  qvPAPI_DestroyDevice(d);
}

// The record as read, with the change applied: numeric fields through their tables, texts within their
// fields, and the password pairs.
TEST_F(SelvoDevice, DeviceRecordWritten) {
  const auto text = [](char* field, size_t size, const std::string& value) {
    std::memset(field, 0, size);
    std::memcpy(field, value.data(), std::min(value.size(), size));
  };
  RunDeviceCases(
      {
          {"tray modules", [](DeviceInfo& d) { d.sTrayModuleSelect = 9; }, 1, {{805, 6}}},
          {"tray module without a row", [](DeviceInfo& d) { d.sTrayModuleSelect = 6; }, 1, {{805, 1}}},
          {"substitute tray", [](DeviceInfo& d) { d.sSubstTray = 7; }, 1, {{1037, 15}}},
          {"password length", [](DeviceInfo& d) { d.sMinLengthPassword = 12; }, 1, {{811, 12}}},
          {"password length beyond", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 4}}, {},
           {{811, 4}}},
          {"user-name type", [](DeviceInfo& d) { d.sConfidentialUserNameType = 8; lstrcpynA(d.text2727, "sato", 33); }, 1,
           {{4131, 1}}},
          {"application name", [](DeviceInfo& d) { d.sRemoveAppNameFromDocName = 1; }, 1, {{9491, 1}}},
          {"owner name of 32", [&](DeviceInfo& d) { text(d.jobOwnerName, 36, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"owner name of 33", [&](DeviceInfo& d) { text(d.jobOwnerName, 36, std::string(33, 'o')); }, 0, {},
           {{1025, ""}}},
          {"confidential name of 32", [&](DeviceInfo& d) { text(d.text2727, 33, std::string(32, 'c')); }, 1, {},
           {{1033, std::string(32, 'c')}}},
          {"confidential name unterminated", [&](DeviceInfo& d) { text(d.text2727, 33, std::string(33, 'c')); }, 0},
          {"mail address of 128", [&](DeviceInfo& d) { text(d.text550, 129, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"mail address unterminated", [&](DeviceInfo& d) { text(d.text550, 129, std::string(129, 'm')); }, 0, {},
           {{1051, ""}}},
          {"account texts", [&](DeviceInfo& d) {
             text(d.text1368, 34, std::string(32, 'a'));
             text(d.text2662, 65, std::string(64, 'z'));
           }, 1, {}, {{1070, std::string(32, 'a')}, {1119, std::string(64, 'z')}}},
          {"account text of 33", [&](DeviceInfo& d) { text(d.text1460, 34, std::string(33, 'u')); }, 0},
          {"first pair of 12", [&](DeviceInfo& d) { text(d.text1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"first pair of 13", [&](DeviceInfo& d) { text(d.text1746, 13, "1234567890123"); }, 0, {},
           {{36865, "pw1"}}},
          {"first pair stored form", [&](DeviceInfo& d) { text(d.text804, 17, "form-1"); }, 1, {},
           {{1063, "form-1"}, {36865, "pw1"}}},
          {"first pair cleared", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"second pair of 128", [&](DeviceInfo& d) { text(d.text2016, 129, std::string(128, 's')); }, 1, {},
           {{36867, std::string(128, 's')}}},
          {"second pair unterminated", [&](DeviceInfo& d) { text(d.text2016, 129, std::string(129, 's')); }, 0, {},
           {{36867, "pw2"}}},
          {"second pair stored form", [&](DeviceInfo& d) { text(d.text2274, 129, "form-2"); }, 1, {},
           {{1065, "form-2"}, {36867, "pw2"}}},
          {"second stored form unterminated", [&](DeviceInfo& d) { text(d.text2274, 129, std::string(129, 'f')); },
           0, {}, {{1065, "was-2"}}},
          {"third pair new", [&](DeviceInfo& d) { text(d.text2145, 129, "abc"); }, 1, {}, {{36866, "abc"}}},
          {"third pair cleared", [](DeviceInfo&) {}, 1, {}, {{36866, ""}, {1064, ""}, {1056, ""}}},
          {"confidential by name without a name",
           [&](DeviceInfo& d) {
             d.sConfidentialUserNameType = 8;
             text(d.text2727, 33, "");
           },
           0, {{4131, 0}}},
          {"confidential by name with a name",
           [&](DeviceInfo& d) {
             d.sConfidentialUserNameType = 8;
             text(d.text2727, 33, "sato");
           },
           1, {{4131, 1}}, {{1033, "sato"}}},
      },
      [] {
        SetText(1063, "was-1");
        SetText(1065, "was-2");
        SetText(1064, "was-3");
        SetText(1034, "was-1b");
        SetText(1056, "was-3b");
        for (auto [id, pw] : {std::pair<DWORD, const char*>{36865, "pw1"}, {36867, "pw2"}, {36866, "pw3"}})
          SetText(id, pw, kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (auto [offset, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129},
                                    {2145, 129}, {2403, 129}})
          std::memset(reinterpret_cast<BYTE*>(&d) + offset, 0, size);
      });
}

// Each numeric field is traced before it is written; new passwords never reach the trace.
TEST_F(SelvoDevice, DeviceRecordTrace) {
  SelvoItems();
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  lstrcpynA(d->text1746, "secret-one", 13);
  lstrcpynA(d->text2016, "secret-two", 129);
  lstrcpynA(d->text2145, "secret-three", 129);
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
  EXPECT_EQ(fields,
            (std::vector<std::string>{
                "sMinLengthPassword", "sJobOwner", "sSubstTray", "sMetafileSpooling", "sHeaderPrintSetting",
                "sCopyDefaultSource", "sTrayModuleSelect", "sAccountMode", "sAccountPopUpAdmin",
                "sAccountBeforeSettingAdmin", "sUserIDAsteriskAdmin", "sAccountPopUpUser", "sAccountBeforeSettingUser",
                "sUserIDAsteriskUser", "sJobOwnerUser", "sRestrictColorMode", "sEnableJBA",
                "sRemoveAppNameFromDocName", "sSendMail", "sAccountIDAsteriskAdmin", "sAccountIDAsteriskUser",
                "sConfidentialUserNameType"}));
  EXPECT_NE(trace.find("Result:True"), std::string::npos);
  for (const char* secret : {"secret-one", "secret-two", "secret-three"})
    EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
  EXPECT_EQ(Text(36865), "secret-one");
  EXPECT_EQ(Text(36867), "secret-two");
  EXPECT_EQ(Text(36866), "secret-three");
}

// The tray module's device converter moves trays the module lacks; the name type needs a name.
TEST_F(SelvoDevice, DeviceOptions) {
  RunOptionCases({
      {"front cover on a tray the module lacks", {{805, 1}, {407, 257}, {265, 3}}, 1, {{407, 1}, {265, 3}}},
      {"no module", {{805, 0}, {265, 285}, {408, 3}, {409, 4}}, 1, {{265, 7}, {408, 1}, {409, 4}}},
      {"high-capacity module", {{805, 5}, {265, 3}, {407, 285}, {409, 286}}, 1, {{265, 7}, {407, 285}, {409, 1}}},
      {"fourth module", {{805, 4}, {265, 277}, {408, 286}}, 1, {{265, 277}, {408, 1}}},
      {"sixth module", {{805, 6}, {265, 286}, {407, 2}}, 1, {{265, 286}, {407, 1}}},
      {"another module value", {{805, 7}, {265, 285}}, 1, {{265, 285}}},
      {"a tray item missing", {{805, 0}, {265, 285}, {409, kAbsent}}, 1, {{265, 285}}},
      {"a sample print stays without a RAM disk", {{1429, 0}, {334, 2}}, 1, {{334, 2}}, "", {{1033, "sato"}}},
      {"name type 1 without a name", {{4131, 1}}, 0, {}, "ConfidentialUserNameType", {{1033, ""}}},
      {"name type 1 with a name", {{4131, 1}}, 1, {}, "", {{1033, "sato"}}},
      {"name type 1 with a hidden name", {{4131, 1}}, 1, {}, "", {{1033, "", kDdmClassWriteOnlyText}}},
      {"name type 0 without a name", {{4131, 0}}, 1, {}, "", {{1033, ""}}},
  });
}

// The tray module's device converter looks its four trays up once, reads the module, then each tray in turn, each
// reset written on its own through the trays it found: none is looked up again. Nothing to reset writes nothing;
// a missing tray stops it before the module.
TEST_F(SelvoDevice, TrayModuleLooksItsTraysUpOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_TrayMoculeSelect");
  ASSERT_NE(converter, nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409};
  const auto items = [](LONG module) {
    return std::vector<Item>{{265, 285}, {407, 1}, {408, 3}, {409, 4}, {805, module}};
  };
  const auto call = [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); };
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
    std::vector<Item> after;
  } cases[] = {
      {items(0), Joined({trays, {805, 265}, WriteReads(trays), {407, 408}, WriteReads(trays), {409}}),
       {{265, 7}, {407, 1}, {408, 1}, {409, 4}}},
      {items(4), Joined({trays, {805, 265}, WriteReads(trays), {407, 408, 409}}),
       {{265, 7}, {407, 1}, {408, 3}, {409, 4}}},
      {{{265, 1}, {407, 1}, {408, 4}, {409, 4}, {805, 0}}, Joined({trays, {805}, trays}),
       {{265, 1}, {407, 1}, {408, 4}, {409, 4}}},
      {items(7), Then(trays, {805}), {{265, 285}, {407, 1}, {408, 3}, {409, 4}}},
      {{{265, 285}, {407, 1}, {408, 3}, {805, 0}}, {265, 407, 408}, {{265, 285}, {407, 1}, {408, 3}}},
  };
  for (const auto& c : cases) ExpectCallReads("DEVAC_TrayMoculeSelect", call, {}, {c.items, 1, {}, c.reads, {}, 0, c.after});
  Close();
}

// Margins by paper name, and user papers at the edges of this model's limits.
TEST_F(SelvoDevice, MarginsAndUserForms) {
  SelvoItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},
      {"A4", {500, 0, 500, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, 0, 0, -1}, 0},
      {"a5", {0, 500, 0, 500}, 1},
      {"JENVCHOU4", {450, 0, 450, 0}, 0},
      {"JENVCHOU4", {449, 0, 450, 0}, 1},
      {"You3", {0, 0, 0, 0}, 1},
      {"C5", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User1", {0, 0, 0, 0}, 0},
  });
  RunUserFormsHJVer6({
      {2970, 2100, 1, true, {}, 1}, {1269, 1000, 1, false}, {4500, 2159, 1, true, {}, 1}, {4501, 1000, 1, false},
      {1270, 639, 1, false}, {600, 700, 2, false}, {1772, 850, 2, true, {}, 1}, {1773, 850, 2, false},
  });
}

}  // namespace
