// The Vantoro fax classes: the user-paper rule and margins by paper name per class, user forms, the status and
// device records, and applying the device record.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/vantorofax_items.h"

namespace {

using namespace modeltest;

void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }

// User papers 1 to 4 (0.1 mm): within both windows, only the first class's, only the second's, neither; 5 is
// not registered. The forms stay when another driver is installed.
void UserPapers() {
  AddUserPaper(1, 1000, 1480);
  AddUserPaper(2, 3300, 4880);
  AddUserPaper(3, 890, 980);
  AddUserPaper(4, 880, 2000);
}

TEST_F(VantoroFaxTest, UserPaperRuleByClass) {
  struct Row {
    const char* what;
    std::vector<Item> given;
  };
  // Refused by CQvDdmVantoroFAX; by CQvDdmVantoro2FAX and its variants.
  const std::vector<ByDriver<Row, bool>> rows = {
      {{"paper User1 as printed", {{8, 262}, {262, 267}}}, {false, false}},
      {{"paper User2 as printed", {{8, 263}, {262, 267}}}, {false, true}},
      {{"paper User3 as printed", {{8, 264}, {262, 267}}}, {true, false}},
      {{"paper User4 as printed", {{8, 265}, {262, 267}}}, {true, true}},
      {{"paper User5, not registered", {{8, 266}, {262, 267}}}, {true, true}},
      {{"output User2 with A4", {{8, 9}, {262, 263}}}, {false, true}},
      {{"output User4 with A4", {{8, 9}, {262, 265}}}, {true, true}},
      {{"paper User4 printed on A3", {{8, 265}, {262, 8}}}, {false, false}},
  };
  const std::vector<VantoroFaxDriver> drivers = VantoroFaxDrivers();
  for (const VantoroFaxDriver& d : drivers) {
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    if (&d == &drivers.front()) UserPapers();
    std::vector<RuleCase> cases = CasesFor(rows, &d == &drivers.front() ? 0 : 1, [](const Row& r, bool refuses) {
      return RuleCase{"Copies:1", r.given, refuses ? "PAPERSIZEtoPAPERSIZE_USERDEFINITION" : ""};
    });
    cases.push_back({"Copies:1", {{8, 270}, {262, 267}}, "OUTPUTPAPERSIZEtoPAPERSIZE"});
    RunRules(cases);
  }
}

TEST_F(VantoroFaxTest, MarginsByPaperNameByClass) {
  struct Row {
    const char* paper;
    LONG margins[4];
  };
  // The answers of CQvDdmVantoroFAX; CQvDdmVantoro2FAX and its first variant; the second variant.
  const std::vector<ByDriver<Row, int>> rows = {
      {{"a4", {50, 50, 50, 50}}, {1, 1, 1}},
      {{"A6", {500, 500, 500, 500}}, {1, 1, 1}},
      {{"A6", {501, 0, 0, 0}}, {0, 0, 0}},
      {{"A6", {-1, 0, 0, 0}}, {0, 0, 0}},
      {{"Hagaki", {500, 0, 500, 0}}, {0, 0, 0}},
      {{"Hagaki", {499, 0, 500, 0}}, {1, 1, 1}},
      {{"OhhukuHagakiYoko", {0, 500, 0, 500}}, {1, 1, 1}},
      {{"13X19", {0, 0, 0, 0}}, {1, 0, 0}},
      {{"12.6X19.2", {0, 0, 0, 0}}, {1, 0, 0}},
      {{"JENVKAKU2", {0, 0, 0, 0}}, {1, 1, 0}},
      {{"DL", {0, 0, 0, 0}}, {0, 1, 0}},
      {{"You3", {0, 0, 0, 0}}, {0, 1, 0}},
      {{"Monarch", {0, 0, 0, 0}}, {0, 1, 0}},
      {{"8KAIW", {0, 0, 0, 0}}, {1, 1, 1}},
      {{"UserSetting", {0, 0, 0, 0}}, {0, 0, 0}},
      {{"user1", {499, 0, 500, 0}}, {1, 1, 1}},
      {{"User1", {500, 0, 500, 0}}, {0, 0, 0}},
      {{"User5", {0, 0, 0, 0}}, {0, 0, 0}},
      {{"User21", {0, 0, 0, 0}}, {0, 0, 0}},
  };
  const std::vector<VantoroFaxDriver> drivers = VantoroFaxDrivers();
  for (const VantoroFaxDriver& d : drivers) {
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    if (&d == &drivers.front()) UserPapers();
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const size_t column = &d == &drivers.front() ? 0 : d.what == std::string("CQvDdmVantoro2FAXVariant2") ? 2 : 1;
    RunMarginCases(CasesFor(rows, column, [](const Row& r, int result) {
      return MarginCase{r.paper, {r.margins[0], r.margins[1], r.margins[2], r.margins[3]}, result};
    }));
    Close();
  }
}

// Forms 1 to 20 within 1480 to 4880 by 1000 to 3300 (0.1 mm) or 583 to 1921 by 394 to 1299 (0.01 inch), the
// long edge not the shorter; a form the check lets through reaches the base's registration.
TEST_F(VantoroFaxTest, UserFormLimits) {
  const std::vector<UserFormCase> cases = {
      {1, 4880, 3300, 1, true}, {3, 4881, 3300, 1, false}, {3, 3000, 3100, 1, false}, {21, 2970, 2100, 1, false},
      {20, 1480, 1000, 1, true}, {1, 1479, 1000, 1, false}, {1, 1480, 999, 1, false}, {1, 1921, 1299, 2, true},
      {1, 1922, 1299, 2, false}, {1, 583, 394, 2, true},    {0, 2970, 2100, 1, false},
  };
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    RunUserForms(cases);
  }
}

TEST_F(VantoroFaxTest, ClipCoordinateInTheStatusRecord) {
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    InstallDriver(d);
    const bool first = d.what == std::string("CQvDdmVantoroFAX");
    for (auto [clip, code] : std::vector<std::pair<LONG, SHORT>>{{1, 1}, {0, 2}, {5, 0}}) {
      SCOPED_TRACE(testing::Message() << d.what << " " << clip);
      StartItems();
      Given({{8235, clip}});
      ASSERT_NE(Open(), nullptr);
      PrintStatus s{};
      ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
      EXPECT_EQ(Word(&s, 1182), first ? SHORT(0) : code);
      Close();
    }
  }
}

// The fax options by class: the first class reads the card type three-way, the second two-way (card type 2
// has no row) with its later options and texts.
TEST_F(VantoroFaxTest, DeviceRecordRead) {
  struct Case {
    std::vector<Item> given;
    SHORT cardFirst, cardSecond;
  } cases[] = {{{{826, 0}}, 1, 1}, {{{826, 1}}, 2, 2}, {{{826, 2}}, 3, 0}, {{{826, 3}}, 0, 0}};
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    InstallDriver(d);
    const bool first = d.what == std::string("CQvDdmVantoroFAX");
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << d.what << " card " << c.given[0].value);
      StartItems();
      Given({{827, 0}, {783, 1}, {784, 1}, {785, 0}, {1114, 1}, {1115, 2}, {1116, 0}});
      Given(c.given);
      GivenTexts({{1064, std::string(128, 'b')}, {1065, "second"}, {1117, "one"}, {1119, std::string(70, 'x')}});
      DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->sHardDisk, 1);
      EXPECT_EQ(info->sSipFax, 2);
      EXPECT_EQ(info->sFaxLineExtentionKit, 1);
      EXPECT_EQ(info->sFaxG4Kit, 1);
      EXPECT_EQ(info->sFaxExtMemory, 2);
      EXPECT_EQ(info->sFaxCardType, first ? c.cardFirst : c.cardSecond);
      if (!first) {
        EXPECT_EQ(info->sReenterFaxAddress, 1);
        EXPECT_EQ(Word(info, 1010), 3);
        EXPECT_EQ(Word(info, 1012), 2);
        EXPECT_EQ(TextAt(info, 2403, 129), std::string(128, 'b'));
        EXPECT_EQ(TextAt(info, 2274, 129), "second");
        EXPECT_EQ(TextAt(info, 2532, 65), "one");
        EXPECT_EQ(TextAt(info, 2662, 65), std::string(64, 'x'));
      }
      qvPAPI_DestroyDevice(info);
    }
  }
}

// The second class reads the five texts first, then the card type and its later options.
TEST_F(VantoroFaxTest, DeviceRecordReadsInOrder) {
  const std::vector<unsigned> order = {1064, 1065, 1117, 1118, 1119, 826, 1114, 1115, 1116};
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    if (d.what == std::string("CQvDdmVantoroFAX")) continue;
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo info{};
    ASSERT_EQ(h->object->GetDeviceInfo(&info), 1);
    const std::vector<unsigned> own = Only(ItemReads(s.sink.Texts()), order);
    ASSERT_GE(own.size(), order.size());
    EXPECT_EQ(std::vector<unsigned>(own.end() - static_cast<std::ptrdiff_t>(order.size()), own.end()), order);
    Close();
  }
}

// Items 1310 and 1046 to 1049 start at 5, the first password at "old", the first pair's stored text at
// "kept"; the record as the class reads it, the line kit present.
void DeviceStart() {
  Given({{1310, 5}, {1046, 5}, {1048, 5}, {1049, 5}});
  GivenTexts({{36865, "old", kDdmClassWriteOnlyText}, {36867, "old", kDdmClassWriteOnlyText}, {1063, "kept"}});
}
void LineKit(DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }

TEST_F(VantoroFaxTest, DeviceRecordAppliedFirstClass) {
  RunDeviceCases(
      {
          {"card code 2 whatever the memory", [](DeviceInfo& d) { d.sFaxCardType = 2; d.sFaxExtMemory = 1; }, 1,
           {{1310, 67536}, {826, 1}, {785, 1}}},
          {"card code 1 with the extended memory", [](DeviceInfo& d) { d.sFaxCardType = 1; d.sFaxExtMemory = 1; }, 1,
           {{1310, 66535}, {826, 0}}},
          {"card code 3 without the extended memory", [](DeviceInfo& d) { d.sFaxCardType = 3; d.sFaxExtMemory = 2; },
           1, {{1310, 66036}, {826, 2}, {785, 0}}},
          {"another memory code", [](DeviceInfo& d) { d.sFaxCardType = 1; d.sFaxExtMemory = 0; }, 1, {{1310, 5}}},
          {"no line kit", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1,
           {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"the line kit", [](DeviceInfo&) {}, 1, {{783, 1}, {1046, 5}}},
          {"the G4 kit and SIP fax", [](DeviceInfo& d) { d.sFaxG4Kit = 1; d.sSipFax = 2; }, 1, {{784, 1}, {827, 0}}},
          {"paper-size group code 5", [](DeviceInfo& d) { d.sPaperSizeGroup = 5; }, 1, {{804, 4}}},
          {"a new password of 12", [](DeviceInfo& d) { SetField(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"a new password without its zero", [](DeviceInfo& d) { Fill(d, 1746, 13, 'p'); d.sFaxCardType = 2; }, 0,
           {{1310, 5}, {826, 0}}, {{36865, "old"}}},
          {"a second password of 12 in the short field", [](DeviceInfo& d) { SetField(d, 715, 24, "123456789012"); },
           1, {}, {{36867, "123456789012"}}},
          {"a second password of 13", [](DeviceInfo& d) { SetField(d, 715, 24, "1234567890123"); }, 0, {},
           {{36867, "old"}}},
          {"only the stored text", [](DeviceInfo& d) { SetField(d, 1746, 13, ""); SetField(d, 804, 17, "stored"); },
           1, {}, {{1063, "stored"}, {36865, "old"}}},
          {"a stored text without its zero", [](DeviceInfo& d) { SetField(d, 1746, 13, ""); Fill(d, 804, 17, 's'); },
           0, {}, {{1063, "kept"}}},
          {"a text of 24", [](DeviceInfo& d) { SetField(d, 1402, 26, std::string(24, 't')); }, 1, {},
           {{1083, std::string(24, 't')}}},
          {"a text of 25", [](DeviceInfo& d) { SetField(d, 1402, 26, std::string(25, 't')); d.sFaxCardType = 2; }, 0,
           {{1310, 5}, {826, 0}}, {{1083, ""}}},
          {"a mail address without its zero", [](DeviceInfo& d) { Fill(d, 550, 129, 'm'); }, 0, {}, {{1051, ""}}},
          {"a job-end mail without its address", [](DeviceInfo& d) { d.sSendMail = 1; d.sFaxCardType = 2; }, 0,
           {{1050, 0}, {1310, 5}}},
      },
      [] {
        DeviceStart();
        Given({{826, 0}});
      },
      LineKit);
}

TEST_F(VantoroFaxTest, DeviceRecordAppliedSecondClass) {
  Install(catalogue::Vantoro2FaxDriverName(2), "2.7.0.7", VantoroFaxItems);
  RunDeviceCases(
      {
          {"card code 3: all kits, the card type unwritten", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
           {{1310, 66036}, {783, 1}, {784, 1}, {785, 1}, {826, 7}}, {}, {{826, 7}}},
          {"card code 2: the line kit as given", [](DeviceInfo& d) { d.sFaxCardType = 2; d.sFaxExtMemory = 1; }, 1,
           {{1310, 67536}, {783, 1}, {784, 0}, {785, 0}, {826, 1}, {1046, 5}}, {}, {{784, 1}, {785, 1}}},
          {"card code 2 without the line kit", [](DeviceInfo& d) { d.sFaxCardType = 2; d.sFaxLineExtentionKit = 2; },
           1, {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card code 1: no kits, whatever the record says",
           [](DeviceInfo& d) { d.sFaxCardType = 1; d.sFaxG4Kit = 1; d.sFaxExtMemory = 1; }, 1,
           {{1310, 5}, {783, 0}, {784, 0}, {785, 0}, {826, 0}}, {}, {{784, 1}, {785, 1}}},
          {"the later fax options",
           [](DeviceInfo& d) { d.sReenterFaxAddress = 1; SetWord(d, 1010, 3); SetWord(d, 1012, 1); }, 1,
           {{1114, 1}, {1115, 2}, {1116, 1}}},
          {"a text of 25", [](DeviceInfo& d) { SetField(d, 1402, 26, std::string(25, 't')); d.sFaxCardType = 2; }, 0,
           {{1310, 5}, {826, 0}}, {{1083, ""}}, {{826, 0}}},
          {"both texts of a pair", [](DeviceInfo& d) { SetField(d, 1746, 13, "new"); SetField(d, 804, 17, "stored"); },
           1, {}, {{36865, "new"}, {1063, "kept"}}},
          {"a first password of 13", [](DeviceInfo& d) { SetField(d, 1746, 13, "1234567890123"); }, 0, {},
           {{36865, "old"}}},
          {"a second password of 128", [](DeviceInfo& d) { SetField(d, 2016, 129, std::string(128, 'p')); }, 1, {},
           {{36867, std::string(128, 'p')}}},
          {"a third password without its zero", [](DeviceInfo& d) { Fill(d, 2145, 129, 'p'); }, 0, {}},
          {"a second stored text of 128",
           [](DeviceInfo& d) { SetField(d, 2016, 129, ""); SetField(d, 2274, 129, std::string(128, 's')); }, 1, {},
           {{1065, std::string(128, 's')}, {36867, "old"}}},
          {"a second stored text without its zero",
           [](DeviceInfo& d) { SetField(d, 2016, 129, ""); Fill(d, 2274, 129, 's'); }, 0, {}, {{1065, ""}}},
          {"a later text of 64", [](DeviceInfo& d) { SetField(d, 2532, 65, std::string(64, 'x')); }, 1, {},
           {{1117, std::string(64, 'x')}}},
          {"a later text without its zero", [](DeviceInfo& d) { Fill(d, 2662, 65, 'x'); }, 0, {}, {{1119, ""}}},
          {"a job-end mail without its address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}, {1310, 5}}},
      },
      DeviceStart, LineKit);
}

// Both texts of a pair empty clear its items, the pair's third item included.
TEST_F(VantoroFaxTest, EmptyPairsClearTheirItems) {
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    StartItems();
    GivenTexts({{36865, "pw", kDdmClassWriteOnlyText}, {1063, "was"}, {1034, "old"}});
    EXPECT_EQ(ApplyDevice([](DeviceInfo& i) {
                SetField(i, 1746, 13, "");
                SetField(i, 804, 17, "");
              }),
              1);
    EXPECT_EQ(Text(36865), "");
    EXPECT_EQ(Text(1063), "");
    EXPECT_EQ(Text(1034), "");
  }
}

}  // namespace
