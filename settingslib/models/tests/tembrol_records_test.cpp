// The device methods of the Tembrol printer and fax classes: user forms, the job owner, the form flags after a
// settings string, the status and device records, and applying the device record.
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace {

using namespace modeltest;

enum Line { kPrinter, kFax, kVariant, kFax2 };

struct Driver {
  const char* what;
  Line line;
};
constexpr Driver kDrivers[] = {{"Printer", kPrinter}, {"Fax", kFax}, {"Variant", kVariant}, {"Fax2", kFax2}};

class TembrolRecords : public ModelTest {
 protected:
  void Use(Line line) {
    line_ = line;
    if (line == kPrinter) Install(catalogue::TembrolDriverName(), "6.2.3.0", TembrolItems);
    if (line == kFax) Install(catalogue::TembrolFaxDriverName(), "2.7.0.3", TembrolFaxItems);
    if (line == kVariant) Install(catalogue::TembrolFaxDriverName(), "2.7.2.0", TembrolFaxItems);
    if (line == kFax2) Install(catalogue::Tembrol2FaxDriverName(), "2.7.0.2", TembrolFaxItems);
  }
  Line line_ = kPrinter;
};

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

// ---- user forms

// A user form and a paper with its margins, as the rows of tables with an answer per class.
struct Form {
  int n;
  LONG length, width;
  int unit;
};
struct Paper {
  const char* paper;
  LONG margins[4];
};
MarginCase MarginsOf(const Paper& p, int result) {
  return {p.paper, {p.margins[0], p.margins[1], p.margins[2], p.margins[3]}, result};
}

// A form that passes the model's limits goes on to the frame's registration, seen by its trace caption.
struct FormCase {
  int n;
  LONG length, width;
  int unit;
  bool printer, fax, fax2;  // passes for the printer, the first fax classes, the Tembrol 2 fax
};
constexpr FormCase kForms[] = {
    {1, 4320, 2970, 1, true, true, true},     {1, 4321, 2970, 1, false, false, true},
    {1, 4830, 2970, 1, false, false, true},   {1, 4831, 2970, 1, false, false, false},
    {1, 980, 890, 1, true, true, true},       {1, 979, 890, 1, false, false, false},
    {1, 980, 889, 1, false, false, false},    {1, 2970, 2971, 1, false, false, false},
    {1, 3200, 3200, 1, false, false, false},  // width over its limit
    {1, 2100, 2100, 1, true, true, true},     {1, 2000, 2100, 1, false, false, false},  // width above length
    {1, 1701, 1169, 2, true, true, true},     {1, 1702, 1169, 2, false, false, true},
    {1, 1902, 1169, 2, false, false, true},   {1, 1903, 1169, 2, false, false, false},
    {1, 1701, 1170, 2, false, false, false},  {1, 1701, 1169, 3, true, true, true},
    {1, 1702, 1169, 3, false, false, true},   {1, 385, 350, 2, false, false, false},
    {20, 2970, 2100, 1, true, true, true},    {21, 2970, 2100, 1, true, false, false},  // the printer has no number
    {0, 2970, 2100, 1, true, false, false},
};

class TembrolForms : public TembrolRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(TembrolForms, LimitsByClass) {
  Use(GetParam().line);
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.length << "x" << c.width << " unit " << c.unit);
    const bool passes = line_ == kPrinter ? c.printer : line_ == kFax2 ? c.fax2 : c.fax;
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    const int result = line_ == kPrinter ? h->object->SetForm_HJVer6(c.length, c.width, "Paper", c.unit, 0)
                                         : h->object->SetForm(c.n, c.length, c.width, "Paper", c.unit);
    const auto lines = s.sink.Texts();
    const char* frame = line_ == kPrinter ? "CDrvQvBase::SetForm_HJVer6()" : "CDrvQvBase::SetForm()";
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(frame) != std::string::npos; }),
              passes);
    if (!passes) {
      EXPECT_EQ(result, 0);
    }
    if (line_ == kPrinter) {
      // The printer's numbered form is always refused, before the frame.
      s.sink.rows.clear();
      EXPECT_EQ(h->object->SetForm(c.n, c.length, c.width, "Paper", c.unit), 0);
      const auto refused = s.sink.Texts();
      EXPECT_FALSE(std::any_of(refused.begin(), refused.end(), [](const std::string& l) {
        return l.find("CDrvQvBase::SetForm()") != std::string::npos;
      }));
    }
    Close();
  }
}
INSTANTIATE_TEST_SUITE_P(Tembrol, TembrolForms, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// From type detail 1000 on the fax lets any form number through to the frame.
TEST_F(TembrolRecords, FaxFormNumbersByTypeDetail) {
  for (auto [detail, outside] : std::vector<std::pair<LONG, bool>>{{999, false}, {1000, true}}) {
    SCOPED_TRACE(detail);
    InstallUnregistered<CQvDdmTembrolFAX> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.7.0.3",
                                                kKindFax, detail, 1273);
    startItems = TembrolFaxItems;
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    h->object->SetForm(21, 2970, 2100, "Paper", 1);
    const auto lines = s.sink.Texts();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("CDrvQvBase::SetForm()") != std::string::npos; }),
              outside);
    Close();
  }
}

TEST_F(TembrolRecords, UninitialisedObjectsRefuseFormsAndStatus) {
  Use(kPrinter);
  CQvDdmTembrol printer(0, "Model", "D", kKindPrinter, 1001, 1272, catalogue::kTembrolMinVersion, 46);
  CQvDdmTembrol2FAX fax(0, "Model", "D", kKindFax, 185, 1327, 0x02070002, 46);
  EXPECT_EQ(printer.SetForm_HJVer6(2970, 2100, "Paper", 1, 0), 0);
  EXPECT_EQ(fax.SetForm(1, 2970, 2100, "Paper", 1), 0);
  PrintStatus s{};
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(printer.GetStatus(&s), 0);
  EXPECT_EQ(fax.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 22), 0x5A5A);
}

// ---- job owner

// Read through the default job-owner table; setting goes to the frame's HJ25 form, whose answer is the result.
class TembrolJobOwner : public TembrolRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(TembrolJobOwner, ReadAndForwarded) {
  Use(GetParam().line);
  RunJobOwners({{{{1031, 7}}, {}, 1, 7, "Tanaka"}, {{{1031, 0}}, {}, 1, 1, ""}},
               {.onObject = true, .mode = 0, .given = {{1067, 0}}, .texts = {{1025, "Tanaka"}}});
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  const int result = h->object->SetJobOwner(7, "Sato");
  const auto lines = s.sink.Texts();
  // The model's scope and the frame's, both with the purpose text.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("ジョブオーナー名の設定") != std::string::npos; }),
            2);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Result:" + std::string(result ? "True" : "False")), lines.end());
}
INSTANTIATE_TEST_SUITE_P(Tembrol, TembrolJobOwner,
                         ::testing::Values(Driver{"Printer", kPrinter}, Driver{"Fax", kFax}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- form flags after a settings string

TEST_F(TembrolRecords, FormFlagsFollowThePaperSize) {
  Use(kPrinter);
  RunSettings({
      {"Copies:1", {{8, 256}, {6, 0x10001}}, 1, {{6, 0x000D}}},    // the user size: length and width, no form name
      {"PaperSize:a4", {{6, 0x000D}}, 1, {{6, 0x10001}}},           // A4: the form name
      {"Copies:1", {{8, 9999}, {6, 0x000D}}, 1, {{6, 0x10001}}},   // no row: the raw value, not the user size
      // Without the flags item they start from 0 and are written.
      {"PaperSize:a4", {{6, kAbsent}}, 1, {{6, 0x10000}}},
      {"Copies:1", {{8, 256}, {6, kAbsent}}, 1, {{6, 0x000C}}},
  }, kWorkingOnly);
}

// ---- status records

TEST_F(TembrolRecords, PrinterStatusCodes) {
  Use(kPrinter);
  RunStatusFields({
      {{{266, 24}}, 22, 1},
      {{{266, 13}}, 22, 0},  // no row
      {{{295, 2}, {326, 771}, {7, 1}}, 94, 6},
      {{{295, 2}, {326, 771}, {7, 2}}, 94, 4},
      {{{295, 4}, {326, 771}, {7, 1}}, 94, 4},
      {{{295, 8}, {344, 257}, {7, 2}}, 96, 4},
      {{{295, 1}, {344, 257}, {7, 2}}, 96, 3},
      {{{295, 1}, {326, 1542}, {7, 2}}, 94, 10},
      {{{415, 3}, {416, 0}, {417, 2}}, 264, 2},
      {{{415, 1}, {416, 2}}, 264, 1},
      {{{416, 123}}, 268, 123},
      {{{328, 0}}, 88, 2},
      {{{293, 3}, {8201, 1}}, 104, 2},
      {{{295, 4}, {264, 5}}, 16, 6},
      {{{295, 4}, {264, 5}}, 18, 6},
      {{{295, 9}, {264, 9}}, 16, 0},
      {{{4102, 28}}, 904, 999},
      {{{4116, 274}}, 1112, 9},
      {{{4115, 18}}, 1116, 19},
      {{{8198, 3}}, 1166, 4},
      {{{390, 9}}, 106, 25},
      {{{4097, 5}, {4112, 2}}, 352, 8},
      {{{4112, 2}}, 338, 1},
      {{{334, 0}, {336, 1}}, 70, 7},
      {{{458, 1}, {481, 1}}, 52, 0},
      {{{481, 1}}, 64, 0},
  });
  // The pages as a 32-bit value.
  const PrintStatus pages = Status({{4124, 70000}});
  LONG count = 0;
  std::memcpy(&count, reinterpret_cast<const BYTE*>(&pages) + 2876, 4);
  EXPECT_EQ(count, 70000);
}

// Without the pages per sheet the staple and punch fields stay as the frame filled them.
TEST_F(TembrolRecords, PrinterStatusWithoutPagesPerSheet) {
  Use(kPrinter);
  const PrintStatus framed = Status({{295, 1}, {326, 1542}, {344, 1542}});
  EXPECT_EQ(Word(&framed, 94), 10);
  StartItems();
  SetInt(326, 1542);
  SetInt(344, 1542);
  CMemoryItems::items.erase(295);
  PrintStatus s{};
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_NE(Word(&s, 94), 10);
  EXPECT_NE(Word(&s, 96), 6);
}

class TembrolFaxStatus : public TembrolRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(TembrolFaxStatus, CodesAndClearedPrintFields) {
  Use(GetParam().line);
  RunStatusFields({
      {{{506, 1}}, 1050, 1},
      {{{506, 3}}, 1050, 0},
      {{{266, 24}}, 22, 1},
      {{{555, 7}}, 1082, 7},
      {{{4114, 24}}, 1090, 6},
      {{{295, 1}, {326, 1542}, {7, 1}}, 94, 0},
      {{{295, 1}, {344, 1542}, {7, 1}}, 96, 0},
      {{{293, 3}, {8201, 1}}, 104, 0},
  });
  const PrintStatus s = Status({}, {{289, "profile.icc"}, {290, "other.icc"}});
  EXPECT_TRUE(Zero(&s, 520, 779));
}
INSTANTIATE_TEST_SUITE_P(Tembrol, TembrolFaxStatus,
                         ::testing::Values(Driver{"Fax", kFax}, Driver{"Variant", kVariant}, Driver{"Fax2", kFax2}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- device records, read

// The items given and the record field read.
struct Field {
  std::vector<Item> given;
  size_t offset;
};
constexpr SHORT kFrames = -9999;  // a field the class leaves as the frame filled it

class TembrolDeviceRead : public TembrolRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(TembrolDeviceRead, ItemValuesToFieldCodes) {
  Use(GetParam().line);
  // The code of the printer, the fax, its variant and the Tembrol 2 fax; fields the fax classes do not fill
  // keep what the frame put there.
  const std::vector<ByDriver<Field, SHORT>> cases = {
      {{{}, 270}, {1, 0, 0, 0}},  // duplex unit
      {{{}, 286}, {1, 0, 0, 0}},  // offset tray
      {{{}, 290}, {1, 0, 0, 1}},  // hard disk
      {{{{803, 1}}, 772}, {12, 0, 0, 0}},
      {{{{803, 2}}, 772}, {0, 0, 0, 0}},
      {{{{807, 10}}, 336}, {5, kFrames, kFrames, kFrames}},
      {{{{1031, 7}}, 328}, {8, 8, 8, 8}},
      {{{{1031, 0}}, 328}, {2, 2, 2, 2}},
      {{{{1031, 5}}, 328}, {0, 0, 0, 0}},
      {{{{804, 4}}, 904}, {5, 5, 5, 5}},
      {{{{1037, 5}}, 340}, {6, kFrames, kFrames, kFrames}},
      {{{{780, 1}}, 276}, {0, 0, 0, 0}},  // no side tray on these machines
      {{{{826, 1}}, 996}, {0, 2, 2, 2}},
      {{{{827, 1}}, 992}, {0, kFrames, 1, 1}},
      {{{{783, 1}}, 358}, {0, 0, 0, 1}},
      {{{{1115, 2}}, 1010}, {0, 0, 0, 3}},
      {{{{1044, 2}}, 390}, {0, 3, 3, 3}},
  };
  RunDeviceFields(CasesFor(cases, static_cast<size_t>(line_), [](const Field& f, SHORT want) {
    return want == kFrames ? std::nullopt : std::optional(RecordFieldCase{f.given, f.offset, want});
  }));
  // Texts cut to their field.
  const std::vector<BYTE> d = Device({}, {{1070, std::string(40, 'a')}, {1086, std::string(20, 'p')}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 1368, 34), std::string(33, 'a'));
  EXPECT_EQ(TextAt(d.data(), 1534, 18), std::string(17, 'p'));
  if (line_ != kPrinter) {
    const std::vector<BYTE> named = Device({}, {{1033, "user"}});
    EXPECT_TRUE(Zero(named.data(), 774, 798));
  }
}
// The printer's device record: the option items, their texts, the colour, copy and tray items, then the
// password texts.
TEST_F(TembrolRecords, PrinterDeviceRecordReadsInOrder) {
  Use(kPrinter);
  RunDeviceReadOrder("CQvDdmTembrol::GetDeviceInfo()", {1082, 1070, 1084, 1106, 1064, 1086});
}

// The fax's device record: the option items, the texts, then the fax items.
TEST_F(TembrolRecords, FaxDeviceRecordReadsInOrder) {
  Use(kFax);
  RunDeviceReadOrder("CQvDdmTembrolFAX::GetDeviceInfo()", {1082, 1070, 1086, 1081, 1044});
}

INSTANTIATE_TEST_SUITE_P(Tembrol, TembrolDeviceRead, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- device records, applied

// The password items at their start values, to see which a case writes.
void PasswordItems() {
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u})
    SetText(id, "old-pw", kDdmClassWriteOnlyText);
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {803u, 1428u, 797u, 826u, 572u, 827u, 783u, 1310u}) SetInt(id, -1);
  for (DWORD id : {1046u, 1048u, 1049u}) SetInt(id, 5);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u}) SetText(id, "");
}

TEST_F(TembrolRecords, PrinterDeviceRecordApplied) {
  Use(kPrinter);
  RunDeviceCases(
      {
          {"memory 12", [](DeviceInfo& d) { d.sMemorySelect = 12; }, 1, {{803, 1}, {1428, 2048}}},
          {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 0}, {1428, 1024}}},
          {"memory without a row", [](DeviceInfo& d) { d.sMemorySelect = 0; }, 1, {{803, -1}, {1428, 2048}}},
          {"finisher without a row", [](DeviceInfo& d) { d.sFinisherTray = 4; }, 1, {{807, 7}}},
          {"finisher 1", [](DeviceInfo& d) { d.sFinisherTray = 1; }, 1, {{807, 7}}, {}, {{807, 3}}},
          {"job owner 8", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {{1031, 7}}},
          {"mail address at 128", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {}},
          {"mail address unterminated",
           [](DeviceInfo& d) {
             d.sMemorySelect = 12;
             PutText(d, 550, std::string(129, 'm'));
           },
           0, {{803, -1}, {1428, -1}}},
          {"user name at 24", [](DeviceInfo& d) { PutText(d, 774, std::string(24, 'u')); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"user name unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u')); }, 0, {},
           {{1033, ""}}},
          {"text at 32", [](DeviceInfo& d) { PutText(d, 1368, std::string(32, 't')); }, 1, {},
           {{1070, std::string(32, 't')}}},
          {"text at 33", [](DeviceInfo& d) { PutText(d, 1368, std::string(33, 't')); }, 0, {}, {{1070, ""}}},
          {"pair 1 both empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"pair 2 new password of 12",
           [](DeviceInfo& d) { PutText(d, 715, std::string(12, 'n')); }, 1, {},
           {{36867, std::string(12, 'n')}, {1065, "kept"}, {1052, "kept"}, {36865, ""}}},
          {"pair 2 new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
           {{36867, "old-pw"}}},
          {"pair 1 stored text only", [](DeviceInfo& d) { PutText(d, 804, "form"); }, 1, {},
           {{1063, "form"}, {36865, "old-pw"}, {1034, "kept"}}},
          {"pair 4 both empty", [](DeviceInfo&) {}, 1, {}, {{36870, ""}, {1085, ""}}},
          {"pair 5 stored text at 17", [](DeviceInfo& d) { PutText(d, 1534, std::string(17, 's')); }, 1, {},
           {{1086, std::string(17, 's')}, {36871, "old-pw"}}},
          {"pair 5 stored text unterminated", [](DeviceInfo& d) { PutText(d, 1534, std::string(18, 's')); }, 0, {},
           {{1086, "kept"}}},
      },
      PasswordItems, [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
  EXPECT_EQ(CMemoryItems::items.count(0), 0u);
}

TEST_F(TembrolRecords, NoPasswordReachesTheTrace) {
  Use(kPrinter);
  StartItems();
  PasswordItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  PutText(d, 715, "secret-12345");
  PutText(d, 1534, "stored-form");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  for (const std::string& line : s.sink.Texts()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("stored-form"), std::string::npos) << line;
  }
}

// A change to the device record, as the rows of a table with the items stored after it by class.
struct Change {
  const char* what;
  std::function<void(DeviceInfo&)> change;
};

class TembrolFaxApplied : public TembrolRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(TembrolFaxApplied, FaxStepsByClass) {
  Use(GetParam().line);
  // The items stored by the fax, its variant and the Tembrol 2 fax.
  const std::vector<ByDriver<Change, std::vector<Item>>> cases = {
      {{"card type 3", [](DeviceInfo& d) { d.sFaxCardType = 3; }},
       {{{826, 2}, {797, 0}, {1310, 67536}},
        {{826, 2}, {572, -1}, {797, 0}},
        {{826, -1}, {572, -1}, {797, 0}, {1310, 67536}}}},
      {{"card type 2", [](DeviceInfo& d) { d.sFaxCardType = 2; }},
       {{{826, 1}, {797, 1}},
        {{826, 1}, {572, 1}, {797, 1}},
        {{826, 1}, {572, 1}, {797, 1}}}},
      {{"line kit 1", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }},
       {{{1046, 0}, {1048, 0}, {1049, 0}, {783, -1}},
        {{1046, 0}, {1048, 0}, {1049, 0}},
        {{1046, 5}, {1048, 5}, {1049, 5}, {783, 1}}}},
      {{"line kit 2", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }},
       {{{1046, 0}},
        {{1046, 0}},
        {{1046, 0}, {1048, 0}, {1049, 0}, {783, 0}}}},
      {{"sip on", [](DeviceInfo& d) { d.sSipFax = 1; }}, {{{827, -1}}, {{827, 1}}, {{827, 1}}}},
      {{"report 3", [](DeviceInfo& d) { d.sFaxPrintReport = 3; }}, {{{1044, 2}}, {{1044, 2}}, {{1044, 2}}}},
  };
  std::vector<DeviceCase> runs =
      CasesFor(cases, static_cast<size_t>(line_ - kFax), [](const Change& c, const std::vector<Item>& stored) {
        return DeviceCase{c.what, c.change, 1, stored};
      });
  // The printer options and passwords of the fax line.
  runs.push_back({"no user name", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u')); }, 1, {}, {{1033, ""}}});
  runs.push_back({"pair 2 new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
                  {{36867, "old-pw"}}});
  runs.push_back({"pair 1 both empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}});
  RunDeviceCases(runs, PasswordItems,
                 [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
}
INSTANTIATE_TEST_SUITE_P(Tembrol, TembrolFaxApplied,
                         ::testing::Values(Driver{"Fax", kFax}, Driver{"Variant", kVariant}, Driver{"Fax2", kFax2}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- the Estvol fax classes

class EstvolFaxRecords : public TembrolRecords, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    second_ = GetParam();
    if (second_)
      Install(catalogue::Estvol2FaxDriverName(), "2.9.0.3", TembrolFaxItems);
    else
      Install(catalogue::EstvolFaxDriverName(), "2.9.0.1", TembrolFaxItems);
    line_ = kFax2;
  }
  bool second_ = false;
};

TEST_P(EstvolFaxRecords, FormLimits) {
  // Whether the form passes on the Estvol fax and the Estvol 2 fax.
  const std::vector<ByDriver<Form, bool>> forms = {
      {{1, 4830, 2970, 1}, {true, true}},
      {{1, 4831, 2970, 1}, {false, false}},
      {{1, 4830, 2971, 1}, {false, true}},
      {{1, 4830, 3200, 1}, {false, true}},
      {{1, 4830, 3201, 1}, {false, false}},
      {{1, 1902, 1169, 2}, {true, true}},
      {{1, 1902, 1260, 2}, {false, true}},
      {{1, 1902, 1261, 2}, {false, false}},
      {{1, 1300, 1260, 3}, {false, true}},
      {{1, 3000, 3100, 1}, {false, false}},
      {{21, 2970, 2100, 1}, {false, false}},
  };
  RunUserForms(CasesFor(forms, second_ ? 1 : 0, [](const Form& f, bool passes) {
    return UserFormCase{f.n, f.length, f.width, f.unit, passes};
  }));
}

TEST_P(EstvolFaxRecords, MarginsByPaperName) {
  // The answer of the Estvol fax and the Estvol 2 fax.
  const std::vector<ByDriver<Paper, int>> papers = {
      {{"a4", {50, 50, 50, 50}}, {1, 1}},
      {{"A4", {501, 50, 50, 50}}, {0, 0}},
      {{"A4", {-1, 50, 50, 50}}, {0, 0}},
      {{"Monarch", {500, 0, 500, 0}}, {0, 0}},
      {{"Monarch", {400, 0, 500, 0}}, {1, 1}},
      {{"C4", {0, 0, 0, 0}}, {1, 1}},
      {{"JENVKAKU2", {0, 0, 0, 0}}, {1, 1}},
      {{"JENVKAKU20", {0, 0, 0, 0}}, {0, 0}},
      {{"jenvchou4", {0, 0, 0, 0}}, {0, 0}},
      {{"SRA3", {0, 0, 0, 0}}, {0, 1}},
      {{"12x18", {0, 0, 0, 0}}, {0, 1}},
      {{"User3", {0, 0, 0, 0}}, {0, 0}},
  };
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases(CasesFor(papers, second_ ? 1 : 0, MarginsOf));
}

TEST_P(EstvolFaxRecords, StatusAndDeviceRecords) {
  const PrintStatus s = Status({{8235, 1}});
  EXPECT_EQ(Word(&s, 1182), 1);
  const PrintStatus off = Status({{8235, 0}});
  EXPECT_EQ(Word(&off, 1182), 2);
  // The code of the Estvol fax and the Estvol 2 fax; 342 is the frame's field on the first.
  const std::vector<ByDriver<Field, SHORT>> cases = {
      {{{}, 290}, {1, 1}},                {{{}, 270}, {0, 0}},
      {{{{826, 1}}, 996}, {4, 4}},        {{{{826, 2}}, 996}, {0, 0}},
      {{{{784, 1}}, 360}, {1, 0}},        {{{{785, 0}}, 386}, {2, 0}},
      {{{{1026, 1}}, 342}, {kFrames, 1}}, {{{{783, 1}}, 358}, {1, 1}},
  };
  RunDeviceFields(CasesFor(cases, second_ ? 1 : 0, [](const Field& f, SHORT want) {
    return want == kFrames ? std::nullopt : std::optional(RecordFieldCase{f.given, f.offset, want});
  }));
  const std::vector<BYTE> d = Device({}, {{1064, std::string(140, 'w')}, {1119, "text"}, {1034, "third"}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 2403, 129), std::string(128, 'w'));
  EXPECT_EQ(TextAt(d.data(), 2662, 65), "text");
  EXPECT_EQ(TextAt(d.data(), 1746, 13), second_ ? "" : "third");  // the frame's, cleared by the second class
}

TEST_P(EstvolFaxRecords, DeviceRecordApplied) {
  const bool second = second_;
  RunDeviceCases(
      {
          {"card type 4", [](DeviceInfo& d) { d.sFaxCardType = 4; }, 1, {{826, 1}, {572, 1}, {797, 1}, {1310, 67536}}},
          {"card type 2", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1, {{826, -1}, {572, -1}, {797, 0}}},
          {"G4 kit", [](DeviceInfo& d) { d.sFaxG4Kit = 1; }, 1, {{784, second ? -1 : 1}}},
          {"line kit 1", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1, {{1046, 5}, {1049, 5}}},
          {"pair 2 new password of 128", [](DeviceInfo& d) { PutText(d, 2016, std::string(128, 'n')); }, 1, {},
           {{36867, std::string(128, 'n')}}},
          {"pair 3 new password unterminated", [](DeviceInfo& d) { PutText(d, 2145, std::string(129, 'n')); }, 0,
           {}, {{36866, "old-pw"}}},
          {"pair 1 both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, second ? "old-pw" : ""}, {1063, second ? "kept" : ""}, {1034, second ? "kept" : ""}}},
          {"text after the pairs at 64", [](DeviceInfo& d) { PutText(d, 2597, std::string(64, 't')); }, 1, {},
           {{1118, std::string(64, 't')}}},
          {"text after the pairs unterminated", [](DeviceInfo& d) { PutText(d, 2597, std::string(65, 't')); }, 0,
           {}, {{1118, ""}}},
      },
      [] {
        PasswordItems();
        for (DWORD id : {784u, 785u}) SetInt(id, -1);
        for (DWORD id : {1117u, 1118u, 1119u}) SetText(id, "");
      },
      [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
}
INSTANTIATE_TEST_SUITE_P(Tembrol, EstvolFaxRecords, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Estvol2Fax" : "EstvolFax"); });

}  // namespace
