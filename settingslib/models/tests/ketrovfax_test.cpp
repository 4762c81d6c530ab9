// The Ketrov fax classes: their 36 registrations, members, CQvDdmKetrov2FAX's paper words and rotation, margins
// by paper name, user forms, the user-paper window, the clip coordinate, and the device record by model read and
// applied.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/models/ketrov/ketrovfax.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }

// A driver of each class by its model number n (0 to 11).
struct KetrovFaxLine {
  const char* what;
  std::string (*name)(int);
  const char *least, *below;
  std::type_index made;
  LONG typeDetail;
  std::vector<LONG> modelIds;
};
std::vector<KetrovFaxLine> KetrovFaxLines() {
  return {
      {"CQvDdmKetrovFAX", catalogue::KetrovFaxDriverName, "2.7.0.9", "2.7.0.8", typeid(CQvDdmKetrovFAX), 188,
       {1371, 1372, 1373, 1374, 1375, 1376, 1377, 1378, 1379, 1380, 1381, 1382}},
      {"CQvDdmKetrovFAXVariant1", catalogue::KetrovFaxVariant1DriverName, "2.8.0.8", "2.8.0.7",
       typeid(CQvDdmKetrovFAXVariant1), 190, {1407, 1408, 1409, 1410, 1411, 1412, 1413, 1415, 1416, 1417, 1418, 1419}},
      {"CQvDdmKetrov2FAX", catalogue::Ketrov2FaxDriverName, "2.8.0.2", "2.8.0.1", typeid(CQvDdmKetrov2FAX), 197,
       {1472, 1473, 1474, 1475, 1476, 1477, 1478, 1479, 1480, 1481, 1482, 1483}},
  };
}

// The first and the third class at their least versions, for a class column.
std::vector<DriverRow> ClassDrivers() {
  std::vector<DriverRow> drivers;
  for (int line : {0, 2}) {
    const KetrovFaxLine l = KetrovFaxLines()[line];
    drivers.push_back({l.what, l.name(0), l.least, VantoroFaxItems});
  }
  return drivers;
}

class KetrovFaxTest : public ModelTest {
 protected:
  void SetUp() override { InstallModel(0, 0); }
  void InstallModel(int line, int n) {
    const KetrovFaxLine l = KetrovFaxLines()[line];
    Install(l.name(n), l.least, VantoroFaxItems);
  }
};

TEST_F(KetrovFaxTest, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (const KetrovFaxLine& l : KetrovFaxLines()) {
    for (int n = 0; n < 12; ++n) cases.push_back({l.name(n), l.least, l.made, l.typeDetail, l.modelIds[n], kKindFax});
    cases.push_back({l.name(11), l.below});
  }
  RunRegistrationCases(cases, VantoroFaxItems);
}

// On the Orbaldi fax class's 133 converters the clip coordinate makes 134; the second class's paper words and
// rotation move to the end.
TEST_F(KetrovFaxTest, MemberLists) {
  struct Case {
    int line;
    std::vector<std::string> tail;
  } cases[] = {
      {0, {"AC_FaxOnSendNumber", "AC_ClipCoordinate"}},
      {1, {"AC_FaxOnSendNumber", "AC_ClipCoordinate"}},
      {2, {"AC_ClipCoordinate", "AC_PaperSize", "AC_OutPaperSize", "AC_Rotate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(KetrovFaxLines()[c.line].what);
    InstallModel(c.line, 0);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(converters.size(), 134u);
    EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<std::ptrdiff_t>(c.tail.size()), converters.end()),
              c.tail);
    EXPECT_EQ(h->object->rules.size(), 7u);
    EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
    EXPECT_EQ(h->object->deviceConverters.size(), 2u);
    EXPECT_EQ(h->object->deviceRules.size(), 2u);
    Close();
  }
}

TEST_F(KetrovFaxTest, PaperWordsAndRotationByClass) {
  struct Row {
    std::string settings;
    std::vector<Item> given;
    DWORD target;
  };
  // The values of CQvDdmKetrovFAX and CQvDdmKetrov2FAX (0: refused).
  const std::vector<ByDriver<Row, LONG>> rows = {
      {{"PaperSize:16KAI", {{804, 2}, {806, 0}}, 8}, {258, 258}},
      {{"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 8}, {0, 0}},
      {{"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 8}, {283, 283}},
      {{"PaperSize:COM10", {{804, 1}}, 8}, {0, 0}},
      {{"PaperSize:COM10", {{804, 2}}, 8}, {20, 20}},
      {{"PaperSize:8X10", {{804, 3}}, 8}, {259, 259}},
      {{"PaperSize:B4", {{804, kAbsent}}, 8}, {0, 0}},
      {{"PaperSize:A4", {{804, kAbsent}}, 8}, {9, 9}},
      {{"PaperSize:JENVKAKU2", {{804, 1}}, 8}, {71, 0}},
      {{"PaperSize:You3", {{804, 1}}, 8}, {271, 0}},
      {{"PaperSize:SameAsPaperSize", {}, 8}, {0, 0}},
      {{"OutPaper:SameAsPaperSize", {{262, 9}}, 262}, {267, 267}},
      {{"OutPaper:A2", {}, 262}, {0, 0}},
      {{"OutPaper:10X11", {}, 262}, {0, 0}},
      {{"CustomPaperSizeS:890", {}, 10}, {890, 890}},
      {{"Rotate:PORTLAIT", {}, 437}, {2, 2}},
      {{"Rotate:Portrait", {}, 437}, {0, 0}},
      {{"Rotate:Portland", {}, 437}, {3, 0}},
      {{"ClipCoordinate:Yes", {}, 8235}, {1, 1}},
  };
  RunByDriver(
      ClassDrivers(), rows,
      [](const Row& r, LONG value) {
        return value ? SettingCase{r.settings, r.given, 1, {{r.target, value}}} : SettingCase{r.settings, r.given, 0};
      },
      [&](const std::vector<SettingCase>& cases) { RunSettings(cases, kWorkingOnly); });
}

TEST_F(KetrovFaxTest, MarginsAndFormsByClass) {
  struct Row {
    const char* paper;
    LONG margins[4];
  };
  // The answers of CQvDdmKetrovFAX and CQvDdmKetrov2FAX.
  const std::vector<ByDriver<Row, int>> rows = {
      {{"A4", {0, 0, 0, 0}}, {1, 1}},     {{"A4", {501, 0, 0, 0}}, {0, 0}},     {{"A4", {500, 0, 500, 0}}, {1, 1}},
      {{"User3", {0, 0, 0, 0}}, {0, 0}},  {{"Letter", {0, 0, 0, 0}}, {0, 0}},   {{"JENVKAKU2", {0, 0, 0, 0}}, {1, 0}},
      {{"You3", {0, 0, 0, 0}}, {1, 0}},   {{"DL", {0, 0, 0, 0}}, {1, 1}},       {{"13X19", {0, 0, 0, 0}}, {0, 0}},
  };
  const std::vector<UserFormCase> forms = {
      {20, 4830, 3200, 1, true}, {21, 4830, 3200, 1, false}, {1, 1902, 1260, 2, true}, {1, 1260, 1902, 2, false}};
  const std::vector<DriverRow> drivers = ClassDrivers();
  for (size_t column = 0; column < drivers.size(); ++column) {
    SCOPED_TRACE(drivers[column].what);
    Install(drivers[column].name, drivers[column].version, drivers[column].items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunMarginCases(CasesFor(rows, column, [](const Row& r, int result) {
      return MarginCase{r.paper, {r.margins[0], r.margins[1], r.margins[2], r.margins[3]}, result};
    }));
    Close();
    RunUserForms(forms);
  }
}

// User papers 1 to 4 (0.1 mm) at the edges of the window, 5 and 6 beyond them; each class takes the window
// of its own user-paper operation.
TEST_F(KetrovFaxTest, UserPaperWindowByClass) {
  AddUserPaper(1, 890, 980);
  AddUserPaper(2, 3200, 4830);
  AddUserPaper(3, 980, 890);
  AddUserPaper(4, 890, 4830);
  AddUserPaper(5, 889, 2000);
  AddUserPaper(6, 1000, 4831);
  const std::vector<RuleCase> cases = {
      {"Copies:1", {{8, 262}, {262, 267}}, ""},
      {"Copies:1", {{8, 263}, {262, 267}}, ""},
      {"Copies:1", {{8, 264}, {262, 267}}, ""},
      {"Copies:1", {{8, 265}, {262, 267}}, ""},
      {"Copies:1", {{8, 266}, {262, 267}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 9}, {262, 287}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
  };
  for (int line : {0, 1, 2}) {
    SCOPED_TRACE(KetrovFaxLines()[line].what);
    InstallModel(line, 0);
    RunRules(cases);
  }
}

TEST_F(KetrovFaxTest, ClipCoordinateInTheStatusRecord) {
  for (auto [clip, code] : std::vector<std::pair<LONG, SHORT>>{{1, 1}, {0, 2}, {3, 0}}) {
    StartItems();
    Given({{8235, clip}});
    ASSERT_NE(Open(), nullptr);
    PrintStatus s{};
    ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
    EXPECT_EQ(Word(&s, 1182), code) << clip;
    Close();
  }
}

// The card type by model: three-way or two-way, or as the base read it for the later drivers.
TEST_F(KetrovFaxTest, DeviceRecordReadByModel) {
  struct Case {
    int line, n;
    SHORT code;  // with driver card type 2
  } cases[] = {{0, 1, 3}, {0, 0, 0}, {0, 4, 0}, {1, 0, 3}, {2, 1, 3}, {2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << KetrovFaxLines()[c.line].what << " " << c.n);
    InstallModel(c.line, c.n);
    StartItems();
    Given({{826, 2}});
    GivenTexts({{1064, std::string(128, 'b')}, {1117, "one"}});
    DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sFaxCardType, c.code);
    EXPECT_EQ(info->sHardDisk, 1);
    EXPECT_EQ(TextAt(info, 2403, 129), std::string(128, 'b'));
    EXPECT_EQ(TextAt(info, 2532, 65), "one");
    qvPAPI_DestroyDevice(info);
  }
}

TEST_F(KetrovFaxTest, DeviceRecordApplied) {
  const auto start = [] {
    Given({{826, 7}, {1310, 5}, {784, 5}, {785, 5}, {1046, 5}, {1048, 5}, {1049, 5}});
    GivenTexts({{36867, "old", kDdmClassWriteOnlyText}});
  };
  const auto lineKit = [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; };
  RunDeviceCases(
      {
          {"card 3 on a three-way model", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1,
           {{826, 2}, {1310, 66036}, {783, 1}, {784, 1}, {785, 1}, {1046, 5}}},
          {"card 2: the line kit as given", [](DeviceInfo& d) { d.sFaxCardType = 2; d.sFaxLineExtentionKit = 2; }, 1,
           {{826, 1}, {1310, 67536}, {783, 0}, {784, 5}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card 1 keeps the range", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1, {{826, 0}, {1310, 5}, {785, 5}}},
          {"a second password of 128", [](DeviceInfo& d) { SetField(d, 2016, 129, std::string(128, 'p')); }, 1, {},
           {{36867, std::string(128, 'p')}}},
          {"a first password of 13", [](DeviceInfo& d) { SetField(d, 1746, 13, "1234567890123"); d.sFaxCardType = 3; },
           0, {{826, 7}, {1310, 5}}},
          {"a later text without its zero", [](DeviceInfo& d) { Fill(d, 2597, 65, 't'); }, 0, {}, {{1118, ""}}},
          {"a later text of 64", [](DeviceInfo& d) { SetField(d, 2597, 65, std::string(64, 't')); }, 1, {},
           {{1118, std::string(64, 't')}}},
      },
      start, lineKit);
  // A two-way model writes no card type 3; the second class keys the card type on its own models.
  for (auto [line, n, written] : std::vector<std::tuple<int, int, LONG>>{{0, 4, 7}, {2, 1, 2}, {2, 0, 7}, {1, 0, 7}}) {
    SCOPED_TRACE(testing::Message() << KetrovFaxLines()[line].what << " " << n);
    InstallModel(line, n);
    RunDeviceCases({{"card 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }, 1, {{826, written}, {1310, 66036}}}}, start,
                   lineKit);
  }
}

// The third class's paper and output sizes look their target up, then read the size group and the paper kind
// once each, before the words.
TEST_F(KetrovFaxTest, PaperSizesLookTheirTargetUpBeforeTheirConditions) {
  InstallModel(2, 0);
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
  });
  Close();
}

}  // namespace
