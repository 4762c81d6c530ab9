// The device methods of the Vreska and Prazel classes, printer and fax: the status and device records, applying
// the device record, user forms within each class's limits and papers by name.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tembrol/vreskafax.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/vreska_items.h"

namespace {

using namespace modeltest;

enum Line { kVreska, kPrazel, kVreskaFax, kPrazelFax };

struct Driver {
  const char* what;
  Line line;
};
constexpr Driver kDrivers[] = {
    {"Vreska", kVreska}, {"Prazel", kPrazel}, {"VreskaFax", kVreskaFax}, {"PrazelFax", kPrazelFax}};

class VreskaRecords : public ModelTest {
 protected:
  void Use(Line line) {
    line_ = line;
    if (line == kVreska) Install(catalogue::VreskaDriverName(), "6.4.0.3", VreskaItems);
    if (line == kPrazel) Install(catalogue::PrazelDriverName(), "6.9.0.1", PrazelItems);
    if (line == kVreskaFax) Install(catalogue::VreskaFaxDriverName(), "2.7.0.2", VreskaFaxItems);
    if (line == kPrazelFax) Install(catalogue::PrazelFaxDriverName(), "2.9.0.1", VreskaFaxItems);
  }
  Line line_ = kVreska;
};

// A user paper of the printer, as the spooler keeps it.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

// ---- status records

// An item value, the status field read, and the code the Vreska and the Prazel printer report for it (0: no row,
// or a field the class clears).
struct Field {
  std::vector<Item> given;
  size_t offset;
};
const std::vector<ByDriver<Field, SHORT>> kPrinterStatus = {
    {{{{481, 1}}, 64}, {1, 0}},        {{{{481, 0}}, 64}, {2, 0}},        {{{{441, 1}}, 66}, {2, 0}},
    {{{{389, 4}}, 68}, {11, 0}},       {{{{389, 283}}, 68}, {10, 0}},     {{{{389, 5}}, 68}, {0, 0}},
    {{{{4099, 1}}, 356}, {2, 0}},      {{{{8232, 0}}, 1176}, {1, 1}},     {{{{8233, 1}}, 1178}, {2, 2}},
    {{{{328, 2}}, 88}, {2, 2}},        {{{{8235, 0}}, 1182}, {2, 2}},     {{{{8242, 3}}, 1186}, {4, 4}},
    {{{{8229, 1}}, 1180}, {1, 1}},     {{{{401, 8}}, 134}, {0, 0}},       {{{{401, 1}}, 134}, {0, -3}},
    {{{{401, 3}}, 134}, {0, 0}},       {{{{401, 64}}, 134}, {0, 3}},      {{{{402, 256}}, 142}, {0, -3}},
    {{{{402, 2048}}, 142}, {0, 0}},    {{{{403, 4194304}}, 150}, {0, 3}}, {{{{392, 2}}, 136}, {0, 0}},
    {{{{8277, 2}}, 1192}, {0, 3}},     {{{{554, 1}}, 1080}, {0, 0}},      {{{{4123, 1}}, 1142}, {0, 0}},
    {{{{977, 1}}, 1170}, {0, 0}},
};

constexpr Driver kPrinters[] = {{"Vreska", kVreska}, {"Prazel", kPrazel}};
constexpr Driver kFaxes[] = {{"VreskaFax", kVreskaFax}, {"PrazelFax", kPrazelFax}};
auto DriverName = [](const auto& info) { return std::string(info.param.what); };

class VreskaPrinterRecords : public VreskaRecords, public ::testing::WithParamInterface<Driver> {
 protected:
  void SetUp() override { Use(GetParam().line); }
};
class VreskaFaxRecords : public VreskaPrinterRecords {};

TEST_P(VreskaPrinterRecords, StatusRecord) {
  RunStatusFields(CasesFor(kPrinterStatus, line_ == kVreska ? 0 : 1,
                           [](const Field& f, SHORT want) { return RecordFieldCase{f.given, f.offset, want}; }));
  // The scales as 32-bit values, and the two profile texts emptied though the driver holds them.
  const PrintStatus s = Status({{8230, 40000}, {8231, 2500}}, {{289, "profile"}, {290, "other"}}, 0x5A);
  LONG vertical = 0, horizontal = 0;
  std::memcpy(&vertical, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  std::memcpy(&horizontal, reinterpret_cast<const BYTE*>(&s) + 2884, 4);
  EXPECT_EQ(vertical, 40000);
  EXPECT_EQ(horizontal, 2500);
  EXPECT_TRUE(Zero(&s, 520, 779));
}

TEST_P(VreskaFaxRecords, StatusRecord) {
  const PrintStatus on = Status({{8235, 1}}), off = Status({{8235, 0}});
  EXPECT_EQ(Word(&on, 1182), line_ == kVreskaFax ? 0 : 1);
  EXPECT_EQ(Word(&off, 1182), line_ == kVreskaFax ? 0 : 2);
}

TEST_F(VreskaRecords, UninitialisedObjectsAnswerNoStatus) {
  CQvDdmVreska printer(0, "Model", "D", kKindPrinter, 1009, 1302, catalogue::kVreskaMinVersion, 46);
  CQvDdmPrazelFAX fax(0, "Model", "D", kKindFax, 200, 1501, catalogue::kPrazelFaxMinVersion, 46);
  PrintStatus s{};
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(printer.GetStatus(&s), 0);
  EXPECT_EQ(fax.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 64), 0x5A5A);
}

// ---- device records, read

struct DeviceReadCase {
  DWORD id;
  LONG value;
  size_t offset;
  SHORT vreska, prazel;
};
constexpr DeviceReadCase kPrinterDevice[] = {
    {771, 1, 290, 1, 1},   {771, 0, 290, 2, 1},    {1429, 1, 1000, 1, 0},  {780, 0, 276, 2, 2},
    {807, 7, 336, 1, 1},   {807, 3, 336, 0, 0},    {1058, 2, 408, 1, 1},   {1058, 1, 408, 0, 0},
    {803, 1, 772, 12, 0},  {805, 2, 902, 0, 6},    {805, 3, 902, 0, 5},    {9491, 1, 1014, 0, 1},
    {1106, 1, 952, 0, 0},  {1062, 1, 284, 0, 1},
};

TEST_P(VreskaPrinterRecords, DeviceRecord) {
  for (const DeviceReadCase& c : kPrinterDevice) {
    SCOPED_TRACE(testing::Message() << c.id << "=" << c.value);
    const auto d = Device({{c.id, c.value}});
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(Word(d.data(), c.offset), line_ == kVreska ? c.vreska : c.prazel);
    EXPECT_EQ(Word(d.data(), 270), 1);  // the duplex unit
    EXPECT_EQ(Word(d.data(), 286), line_ == kVreska ? 0 : 1);
  }
  // Texts of the Prazel line, cut to their fields.
  const auto d = Device({}, {{1117, std::string(70, 'a')}, {1064, "form"}});
  EXPECT_EQ(TextAt(d.data(), 2532, 65), line_ == kVreska ? "" : std::string(64, 'a'));
  EXPECT_EQ(TextAt(d.data(), 2403, 129), line_ == kVreska ? "" : "form");
}

TEST_P(VreskaFaxRecords, DeviceRecord) {
  struct Case {
    DWORD id;
    LONG value;
    size_t offset;
    SHORT vreska, prazel;
  } cases[] = {
      {826, 1, 996, 2, 4}, {826, 0, 996, 1, 1}, {827, 0, 992, 2, 2},   {783, 1, 358, 1, 1},
      {784, 1, 360, 0, 1}, {785, 0, 386, 0, 2}, {1115, 2, 1010, 0, 3}, {1114, 1, 1008, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << "=" << c.value);
    const auto d = Device({{c.id, c.value}});
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(Word(d.data(), c.offset), line_ == kVreskaFax ? c.vreska : c.prazel);
    EXPECT_EQ(Word(d.data(), 290), 1);  // the hard disk
  }
}
INSTANTIATE_TEST_SUITE_P(Line, VreskaPrinterRecords, ::testing::ValuesIn(kPrinters), DriverName);
INSTANTIATE_TEST_SUITE_P(Line, VreskaFaxRecords, ::testing::ValuesIn(kFaxes), DriverName);

// ---- device records, applied

// The Prazel fax reads its texts before its fax items.
TEST_F(VreskaRecords, PrazelFaxDeviceRecordReadsInOrder) {
  Use(kPrazelFax);
  RunDeviceReadOrder("CQvDdmPrazelFAX::GetDeviceInfo()", {1117, 1119, 1114, 1116});
}

// The password items at their start values, to see which a case writes.
void PasswordItems() {
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u})
    SetText(id, "old-pw", kDdmClassWriteOnlyText);
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {803u, 1428u, 797u, 572u, 1310u}) SetInt(id, -1);
  for (DWORD id : {1046u, 1048u, 1049u}) SetInt(id, 5);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1117u, 1118u, 1119u}) SetText(id, "");
}
// The same with the address re-entry item of the fax drivers.
void FaxPasswordItems() {
  PasswordItems();
  SetInt(1114, -1);
}
TEST_F(VreskaRecords, VreskaDeviceRecordApplied) {
  Use(kVreska);
  RunDeviceCases(
      {
          {"finisher without a row", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 7}}},
          {"finisher 5 without booklet or punch unit",
           [](DeviceInfo& d) {
             d.sFinisherTray = 5;
             d.sBookletTray = 2;
             d.sPanchHoleSetting = 5;
           },
           1, {{807, 10}, {794, 0}, {1058, 0}}},
          {"punch without a row", [](DeviceInfo& d) { d.sPanchHoleSetting = 3; }, 1, {{1058, 2}}},
          {"punch 6", [](DeviceInfo& d) { d.sPanchHoleSetting = 6; }, 1, {{1058, 4}}},
          {"no hard disk, a RAM disk",
           [](DeviceInfo& d) {
             d.sHardDisk = 2;
             d.sRAMDisk = 1;
             d.sBookletTray = 2;
           },
           1, {{771, 0}, {1429, 1}, {794, 0}}},
          {"hard and RAM disk", [](DeviceInfo& d) { d.sRAMDisk = 1; }, 0, {{771, 1}, {1429, 0}}},
          {"side tray", [](DeviceInfo& d) { d.sSideTray = 1; }, 1, {{780, 1}}},
          {"memory 12", [](DeviceInfo& d) { d.sMemorySelect = 12; }, 1, {{803, 1}, {1428, 2048}}},
          {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 0}, {1428, 1024}}},
          {"colour restriction not applied", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1, {{1106, 0}}},
          {"job owner 8", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {{1031, 7}}},
          {"mail address at 128", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"mail address unterminated after the job-owner name",
           [](DeviceInfo& d) {
             PutText(d, 416, "Tanaka");
             PutText(d, 550, std::string(129, 'm'));
           },
           0, {}, {{1025, ""}}},
          {"job-owner name at 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job-owner name at 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'o')); }, 0, {}, {{1025, ""}}},
          {"pair 2 new password of 12", [](DeviceInfo& d) { PutText(d, 715, std::string(12, 'n')); }, 1, {},
           {{36867, std::string(12, 'n')}, {1065, "kept"}}},
          {"pair 2 new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
           {{36867, "old-pw"}}},
          {"pair 1 read back empty and sent back empty: kept", [](DeviceInfo&) {}, 1, {},
           {{36865, "old-pw"}, {1063, "kept"}, {1034, "kept"}}},
          {"pair 4 stored text only", [](DeviceInfo& d) { PutText(d, 1442, "form"); }, 1, {},
           {{1085, "form"}, {36870, "old-pw"}}},
      },
      PasswordItems);
}

TEST_F(VreskaRecords, PrazelDeviceRecordApplied) {
  Use(kPrazel);
  RunDeviceCases(
      {
          {"no memory or disk steps",
           [](DeviceInfo& d) {
             d.sMemorySelect = 12;
             d.sHardDisk = 2;
             d.sRAMDisk = 1;
           },
           1, {{803, -1}, {1428, -1}, {771, 1}, {1429, 0}}},
          {"tray module 6", [](DeviceInfo& d) { d.sTrayModuleSelect = 6; }, 1, {{805, 2}}},
          {"tray module 3 refused by the finisher", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 0, {{805, 2}}},
          {"finisher 5 without booklet or punch unit",
           [](DeviceInfo& d) {
             d.sFinisherTray = 5;
             d.sBookletTray = 2;
             d.sPanchHoleSetting = 5;
           },
           1, {{807, 10}, {794, 0}, {1058, 0}}},
          {"application name", [](DeviceInfo& d) { d.sRemoveAppNameFromDocName = 1; }, 1, {{9491, 1}}},
          {"pair 2 new password of 128", [](DeviceInfo& d) { PutText(d, 2016, std::string(128, 'n')); }, 1, {},
           {{36867, std::string(128, 'n')}}},
          {"pair 3 new password unterminated", [](DeviceInfo& d) { PutText(d, 2145, std::string(129, 'n')); }, 0,
           {}, {{36866, "old-pw"}}},
          {"text after the pairs at 64", [](DeviceInfo& d) { PutText(d, 2597, std::string(64, 't')); }, 1, {},
           {{1118, std::string(64, 't')}}},
          {"text after the pairs at 65", [](DeviceInfo& d) { PutText(d, 2597, std::string(65, 't')); }, 0, {},
           {{1118, ""}}},
      },
      PasswordItems);
}

TEST_F(VreskaRecords, VreskaFaxDeviceRecordApplied) {
  Use(kVreskaFax);
  RunDeviceCases(
      {
          {"card type 2",
           [](DeviceInfo& d) {
             d.sFaxCardType = 2;
             d.sFaxLineExtentionKit = 2;
           },
           1, {{826, 1}, {572, 1}, {797, 1}, {1310, 67536}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card type 1 with the line kit",
           [](DeviceInfo& d) {
             d.sFaxCardType = 1;
             d.sFaxLineExtentionKit = 1;
           },
           1, {{826, 0}, {797, 0}, {783, 1}, {1046, 5}}},
          {"SIP fax", [](DeviceInfo& d) { d.sSipFax = 1; }, 1, {{827, 1}}},
          {"no address re-entry step", [](DeviceInfo& d) { d.sReenterFaxAddress = 1; }, 1, {{1114, -1}}},
          {"pair 2 new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
           {{36867, "old-pw"}}},
      },
      FaxPasswordItems);
}

TEST_F(VreskaRecords, PrazelFaxDeviceRecordApplied) {
  Use(kPrazelFax);
  RunDeviceCases(
      {
          {"card type 4",
           [](DeviceInfo& d) {
             d.sFaxCardType = 4;
             d.sReenterFaxAddress = 1;
           },
           1, {{826, 1}, {797, 1}, {1114, 1}}},
          {"pair 2 new password of 128", [](DeviceInfo& d) { PutText(d, 2016, std::string(128, 'n')); }, 1, {},
           {{36867, std::string(128, 'n')}}},
      },
      FaxPasswordItems);
}

class VreskaPasswords : public VreskaRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(VreskaPasswords, NoneReachesTheTrace) {
  Use(GetParam().line);
  StartItems();
  PasswordItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  PutText(d, 715, "secret-12345");
  PutText(d, 2016, "secret-wide");
  PutText(d, 1534, "stored-form");
  h->object->SetDeviceInfo(&d);
  for (const std::string& l : s.sink.Texts()) {
    EXPECT_EQ(l.find("secret"), std::string::npos) << l;
    EXPECT_EQ(l.find("stored-form"), std::string::npos) << l;
  }
}
INSTANTIATE_TEST_SUITE_P(Line, VreskaPasswords, ::testing::ValuesIn(kDrivers), DriverName);

// ---- user forms

// A form that passes the class's limits goes on to the frame's registration, seen by its trace caption.
struct FormCase {
  int n;
  LONG length, width;
  int unit;
  bool shortLimits, longLimits;  // passes within 4320 (1701), within 4830 (1902)
};
constexpr FormCase kForms[] = {
    {1, 4320, 2970, 1, true, true},    {1, 4321, 2970, 1, false, true},  {1, 4830, 2970, 1, false, true},
    {1, 4831, 2970, 1, false, false},  {1, 980, 890, 1, true, true},     {1, 979, 890, 1, false, false},
    {1, 2971, 2971, 1, false, false},  {1, 2100, 2100, 1, true, true},   {1, 2000, 2100, 1, false, false},
    {1, 1701, 1169, 2, true, true},    {1, 1702, 1169, 3, false, true},  {1, 1902, 1169, 2, false, true},
    {1, 1903, 1169, 3, false, false},  {1, 1701, 1170, 2, false, false}, {20, 2970, 2100, 1, true, true},
};

class VreskaForms : public VreskaRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(VreskaForms, LimitsByClass) {
  Use(GetParam().line);
  const bool printer = line_ == kVreska || line_ == kPrazel;
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.length << "x" << c.width << " unit " << c.unit);
    const bool passes = line_ == kVreska || line_ == kVreskaFax ? c.shortLimits : c.longLimits;
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    const int result = printer ? h->object->SetForm_HJVer6(c.length, c.width, "Paper", c.unit, 0)
                               : h->object->SetForm(c.n, c.length, c.width, "Paper", c.unit);
    const auto lines = s.sink.Texts();
    const char* frame = printer ? "CDrvQvBase::SetForm_HJVer6()" : "CDrvQvBase::SetForm()";
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(frame) != std::string::npos; }),
              passes);
    if (!passes) {
      EXPECT_EQ(result, 0);
    }
    if (printer) {
      EXPECT_EQ(h->object->SetForm(c.n, c.length, c.width, "Paper", c.unit), 0);
    }
    Close();
  }
}
INSTANTIATE_TEST_SUITE_P(Line, VreskaForms, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- papers by name

// A paper name with left, top, right and bottom margins.
struct Paper {
  const char* paper;
  LONG margins[4];
};

class VreskaMargins : public VreskaRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(VreskaMargins, ByPaperName) {
  Use(GetParam().line);
  // Known to every class but the Prazel fax, and to the Prazel fax.
  const std::vector<ByDriver<Paper, int>> papers = {
      {{"a4", {50, 0, 50, 0}}, {1, 1}},        {{"A4", {501, 0, 50, 0}}, {0, 0}},
      {{"Monarch", {400, 0, 500, 0}}, {1, 1}}, {{"Monarch", {500, 0, 500, 0}}, {0, 0}},
      {{"JENVKAKU2", {0, 0, 0, 0}}, {1, 0}},   {{"C4", {0, 0, 0, 0}}, {0, 0}},
      {{"JENVKAKU6", {0, 0, 0, 0}}, {0, 0}},   {{"jenvchou4", {0, 0, 0, 0}}, {0, 0}},
      {{"8KAIW", {0, 0, 0, 0}}, {1, 1}},       {{"SRA3", {0, 0, 0, 0}}, {0, 0}},
      {{"User3", {0, 0, 0, 0}}, {0, 0}},
  };
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases(CasesFor(papers, line_ == kPrazelFax ? 1 : 0, [](const Paper& p, int known) {
    return MarginCase{p.paper, {p.margins[0], p.margins[1], p.margins[2], p.margins[3]}, known};
  }));
  Close();
  // A user paper with its form.
  AddUserPaper(3, 2970, 2100);
  ASSERT_NE(Open(), nullptr);
  const LONG margins[4] = {50, 50, 50, 50};
  EXPECT_EQ(h->object->GetPaperSizeByName("User3", margins), 1);
}
INSTANTIATE_TEST_SUITE_P(Line, VreskaMargins, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
