// The device methods of the Tembrol 2 printer and the Estvol printers built on it: user forms, margins by paper
// name, the status and device records, and applying the device record.
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/estvol.h"
#include "settingslib/models/tests/estvol_items.h"

namespace {

using namespace modeltest;

enum Line { kT2, kE, kEnh, kE2 };

struct Driver {
  const char* what;
  Line line;
};
constexpr Driver kDrivers[] = {{"Tembrol2", kT2}, {"Estvol", kE}, {"EstvolEnh", kEnh}, {"Estvol2", kE2}};

// One value per class.
template <class T>
struct PerClass {
  T t2, e, enh, e2;
  T For(Line line) const { return line == kT2 ? t2 : line == kE ? e : line == kEnh ? enh : e2; }
};
template <class T>
PerClass<T> All(T v) {
  return {v, v, v, v};
}
// The Tembrol 2 printer's value, and one for the three Estvol classes.
template <class T>
PerClass<T> Split(T t2, T estvol) {
  return {t2, estvol, estvol, estvol};
}

// The items given and the record field read.
struct Field {
  std::vector<Item> given;
  size_t offset;
  size_t bytes = 2;
};

class Tembrol2Records : public ModelTest, public ::testing::WithParamInterface<Driver> {
 protected:
  void SetUp() override {
    line_ = GetParam().line;
    if (line_ == kT2) Install(catalogue::Tembrol2DriverName(), "6.5.0.6", EstvolItems);
    if (line_ == kE) Install(catalogue::EstvolDriverName(), "6.9.0.1", EstvolItems);
    if (line_ == kEnh) Install(catalogue::EstvolDriverName(), "6.9.2.1", EstvolItems);
    if (line_ == kE2) Install(catalogue::Estvol2DriverName(), "6.9.0.3", EstvolItems);
  }
  Line line_ = kT2;
};

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

bool Traced(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A user paper of the printer's forms, edges in 0.1 mm.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

// ---- user forms

// Every class uses the Tembrol 2 limits, longer than the Tembrol printer's 4320 (1701); numbered forms are
// always refused.
TEST_P(Tembrol2Records, UserFormLimits) {
  struct Case {
    LONG length, width;
    int unit;
    bool passes;
  } cases[] = {
      {4320, 2970, 1, true},  {4321, 2970, 1, true},   {4830, 2970, 1, true},  {4831, 2970, 1, false},
      {980, 890, 1, true},    {979, 890, 1, false},    {980, 889, 1, false},   {2970, 2971, 1, false},
      {2100, 2100, 1, true},  {2000, 2100, 1, false},  {1701, 1169, 2, true},  {1902, 1169, 2, true},
      {1903, 1169, 2, false}, {1902, 1170, 2, false},  {386, 350, 2, true},    {385, 350, 2, false},
      {1902, 1169, 3, true},  {1903, 1169, 3, false},  {4830, 1169, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << "x" << c.width << " unit " << c.unit);
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    const int result = h->object->SetForm_HJVer6(c.length, c.width, "Paper", c.unit, 0);
    const auto lines = s.sink.Texts();
    EXPECT_EQ(Traced(lines, "CDrvQvBase::SetForm_HJVer6()"), c.passes);
    if (!c.passes) {
      EXPECT_EQ(result, 0);
    }
    s.sink.rows.clear();
    EXPECT_EQ(h->object->SetForm(1, c.length, c.width, "Paper", c.unit), 0);
    EXPECT_FALSE(Traced(s.sink.Texts(), "CDrvQvBase::SetForm()"));
    Close();
  }
}

// ---- job owner and the form flags after a settings string, both kept from the Tembrol printer

TEST_P(Tembrol2Records, JobOwnerAndFormFlags) {
  RunJobOwners({{{{1031, 7}}, {}, 1, 7, "Tanaka"}, {{{1031, 0}}, {}, 1, 1, ""}},
               {.onObject = true, .mode = 0, .given = {{1067, 0}}, .texts = {{1025, "Tanaka"}}});
  RunSettings({
      {"Copies:1", {{8, 256}, {6, 0x10001}}, 1, {{6, 0x000D}}},  // the user size: length and width, no form name
      {"PaperSize:A4", {{6, 0x000D}}, 1, {{6, 0x10001}}},
  }, kWorkingOnly);
}

// ---- margins by paper name

TEST_P(Tembrol2Records, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", 50, 50, 50, 50, 1},     {"A4", 501, 50, 50, 50, 0},     {"A4", -1, 50, 50, 50, 0},
      {"A4", 0, 500, 0, 500, 1},     {"JENVCHOU4", 400, 0, 500, 0, 0}, {"JENVCHOU4", 399, 0, 500, 0, 1},      {"Monarch", 500, 0, 500, 0, 0},
      {"Monarch", 400, 0, 500, 0, 1}, {"C4", 0, 0, 0, 0, 1},         {"JENVKAKU20", 0, 0, 0, 0, 1},
      {"jenvchou4", 0, 0, 0, 0, 1},  {"JENVCHOU3YOU", 0, 0, 0, 0, 1}, {"A1", 0, 0, 0, 0, 1},
      {"SRA3", 0, 0, 0, 0, 0},       {"12X18", 0, 0, 0, 0, 0},       {"Letter", 0, 0, 0, 0, 0},
      {"User3", 0, 0, 0, 0, 0},      {"User21", 0, 0, 0, 0, 0},
  });
  // A stored user paper: its shorter edge is the width.
  Close();
  AddUserPaper(3, 1500, 1000);
  ASSERT_NE(Open(), nullptr);
  const LONG fits[4] = {499, 0, 500, 0}, tooWide[4] = {500, 0, 500, 0};
  EXPECT_EQ(h->object->GetPaperSizeByName("user3", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User3", tooWide), 0);
}

// ---- status record

constexpr LONG kUnchecked = -99999;  // a field the class leaves to its base and the frame

TEST_P(Tembrol2Records, StatusCodes) {
  // The code of the Tembrol 2, Estvol, enhanced Estvol and Estvol 2 classes.
  const std::vector<ByDriver<Field, LONG>> cases = {
      {{{{266, 24}}, 22}, {1, 1, 1, 1}},  // the Tembrol rows stay
      {{{{328, 0}}, 88}, {0, 0, 0, 0}},   // the Tembrol row 0 -> 2 is overwritten
      {{{{328, 2}}, 88}, {2, 2, 2, 2}},
      {{{{8232, 1}}, 1176}, {2, 2, 2, 2}},
      {{{{8233, 0}}, 1178}, {1, 1, 1, 1}},
      {{{{8235, 0}}, 1182}, {2, 2, 2, 2}},
      {{{{8242, 3}}, 1186}, {4, 4, 4, 4}},
      {{{{8242, 4}}, 1186}, {0, 0, 0, 0}},
      {{{{8229, 1}}, 1180}, {1, 1, 1, 1}},
      {{{{8230, 150}}, 2880, 4}, {150, 150, 150, 150}},
      {{{{8231, 70000}}, 2884, 4}, {70000, 70000, 70000, 70000}},
      {{{{270, 2}}, 98}, {1, 1, 1, 1}},
      {{{{270, 7}}, 98}, {4, 4, 4, 4}},
      {{{{270, 10}}, 98}, {0, 0, 0, 0}},
      {{{{8240, 5}}, 1188}, {6, 6, 6, 6}},
      {{{{8241, 1}}, 1190}, {2, 2, 2, 2}},
      {{{{553, 3}}, 1062}, {kUnchecked, 4, 4, 4}},
      {{{{553, 4}}, 1062}, {kUnchecked, 0, 0, 0}},
      {{{{8277, 2}}, 1192}, {kUnchecked, 3, 3, 3}},
      {{{{988, 0}}, 1280}, {kUnchecked, kUnchecked, kUnchecked, 2}},
      {{{{988, 1}}, 1280}, {kUnchecked, kUnchecked, kUnchecked, 1}},
  };
  RunStatusFields(CasesFor(cases, static_cast<size_t>(line_), [](const Field& f, LONG want) {
    return want == kUnchecked ? std::nullopt : std::optional(RecordFieldCase{f.given, f.offset, want, f.bytes});
  }));
}

// ---- device record, read

TEST_P(Tembrol2Records, DeviceFieldCodes) {
  // The field's value for the Tembrol 2, Estvol, enhanced Estvol and Estvol 2 classes.
  const std::vector<ByDriver<Field, SHORT>> cases = {
      {{{}, 270}, {1, 1, 1, 1}},
      {{{}, 290}, {1, 1, 1, 1}},
      {{{{780, 1}}, 276}, {1, 1, 1, 1}},  // the Tembrol step cleared it
      {{{{780, 0}}, 276}, {2, 2, 2, 2}},
      {{{{780, kAbsent}}, 276}, {0, 0, 0, 0}},
      {{{{805, 0}}, 902}, {3, 2, 2, 2}},
      {{{{805, 1}}, 902}, {5, 3, 3, 3}},
      {{{{805, 2}}, 902}, {0, 6, 6, 6}},
      {{{{805, 3}}, 902}, {0, 5, 5, 5}},
      {{{{9491, 1}}, 1014}, {1, 1, 1, 1}},
      {{{{9491, 0}}, 1014}, {2, 2, 2, 2}},
      {{{{1029, 1}}, 332}, {0, 0, 1, 0}},
      {{{{1029, 3}}, 332}, {0, 0, 2, 0}},
      {{{{1029, 2}}, 332}, {0, 0, 0, 0}},
      {{{{803, 1}}, 772}, {12, 12, 12, 12}},
      {{{{803, 0}}, 772}, {9, 9, 9, 12}},
      {{{{803, 2}}, 772}, {0, 0, 0, 12}},
  };
  RunDeviceFields(CasesFor(cases, static_cast<size_t>(line_),
                           [](const Field& f, SHORT want) { return RecordFieldCase{f.given, f.offset, want}; }));
}

TEST_P(Tembrol2Records, DeviceTexts) {
  const bool estvol = line_ != kT2, second = line_ == kE2;
  const std::vector<BYTE> d = Device({}, {{1064, std::string(140, 'w')},
                                          {1065, "form2"},
                                          {1117, "text"},
                                          {1119, std::string(64, 'x')},
                                          {1052, "third"},
                                          {1070, std::string(40, 'a')}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 2403, 129), estvol ? std::string(128, 'w') : "");
  EXPECT_EQ(TextAt(d.data(), 2274, 129), estvol ? "form2" : "");
  EXPECT_EQ(TextAt(d.data(), 2532, 65), estvol ? "text" : "");
  EXPECT_EQ(TextAt(d.data(), 2662, 65), estvol ? std::string(64, 'x') : "");
  // The narrow fields of pairs 2 and 3, which the second printer clears.
  EXPECT_EQ(TextAt(d.data(), 838, 17), second ? "" : std::string(16, 'w'));
  EXPECT_EQ(TextAt(d.data(), 821, 17), second ? "" : "form2");
  EXPECT_EQ(TextAt(d.data(), 715, 24), second ? "" : "third");
  EXPECT_EQ(TextAt(d.data(), 1368, 34), std::string(33, 'a'));
}

// ---- device record, applied

void PasswordItems() {
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "old-pw", kDdmClassWriteOnlyText);
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {803u, 1428u}) SetInt(id, -1);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1117u, 1118u, 1119u}) SetText(id, "");
}

struct ApplyCase {
  const char* what;
  std::function<void(DeviceInfo&)> change;
  PerClass<int> result;
  PerClass<std::vector<Item>> stored = All(std::vector<Item>{});
  PerClass<std::vector<std::pair<DWORD, std::string>>> texts = All(std::vector<std::pair<DWORD, std::string>>{});
};

TEST_P(Tembrol2Records, DeviceRecordApplied) {
  using Texts = std::vector<std::pair<DWORD, std::string>>;
  using Items = std::vector<Item>;
  const std::vector<ApplyCase> cases = {
      {"memory 12", [](DeviceInfo& d) { d.sMemorySelect = 12; }, All(1),
       Split(Items{{803, 1}, {1428, 2048}}, Items{{803, -1}, {1428, -1}})},
      {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, All(1),
       Split(Items{{803, 0}, {1428, 1024}}, Items{{803, -1}, {1428, -1}})},
      {"side tray 1", [](DeviceInfo& d) { d.sSideTray = 1; }, All(1), All(Items{{780, 1}})},
      {"side tray 3", [](DeviceInfo& d) { d.sSideTray = 3; }, All(1), All(Items{{780, 0}})},
      // The finisher of kind 7 refuses the Estvol tray modules 0 and 1: nothing is saved.
      {"tray module 5", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, All(1), Split(Items{{805, 1}}, Items{{805, 3}})},
      {"tray module 3", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, Split(1, 0),
       Split(Items{{805, 0}}, Items{{805, 3}})},
      {"tray module 6",
       [](DeviceInfo& d) {
         d.sTrayModuleSelect = 6;
         d.sSideTray = 1;
       },
       All(1), Split(Items{{805, 3}, {780, 1}}, Items{{805, 2}, {780, 1}})},
      {"tray module 2 with finisher 7",
       [](DeviceInfo& d) {
         d.sTrayModuleSelect = 2;
         d.sSideTray = 1;
       },
       Split(1, 0), Split(Items{{805, 3}, {780, 1}}, Items{{805, 3}, {780, 0}})},
      {"application name 1", [](DeviceInfo& d) { d.sRemoveAppNameFromDocName = 1; }, All(1), All(Items{{9491, 1}})},
      {"application name 2", [](DeviceInfo& d) { d.sRemoveAppNameFromDocName = 2; }, All(1), All(Items{{9491, 0}})},
      {"ROM 1", [](DeviceInfo& d) { d.sRomVersion = 1; }, All(1), {{{1029, 3}}, {{1029, 3}}, {{1029, 1}}, {{1029, 3}}}},
      {"ROM 2", [](DeviceInfo& d) { d.sRomVersion = 2; }, All(1), All(Items{{1029, 3}})},
      {"pair 1 both empty", [](DeviceInfo&) {}, All(1), All(Items{}),
       All(Texts{{36865, ""}, {1063, ""}, {1034, ""}})},
      {"pair 2 new password of 128 in the wide field",
       [](DeviceInfo& d) { PutText(d, 2016, std::string(128, 'n')); }, All(1), All(Items{}),
       Split(Texts{{36867, ""}, {1065, ""}}, Texts{{36867, std::string(128, 'n')}, {1065, "kept"}, {1052, "kept"}})},
      {"pair 2 new password of 12 in the narrow field", [](DeviceInfo& d) { PutText(d, 715, std::string(12, 'n')); },
       All(1), All(Items{}), Split(Texts{{36867, std::string(12, 'n')}, {1065, "kept"}}, Texts{{36867, ""}})},
      {"pair 2 new password of 13 in the narrow field", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); },
       Split(0, 1), All(Items{}), Split(Texts{{36867, "old-pw"}}, Texts{{36867, ""}})},
      {"pair 3 new password unterminated in the wide field",
       [](DeviceInfo& d) { PutText(d, 2145, std::string(129, 'n')); }, Split(1, 0), All(Items{}),
       Split(Texts{{36866, ""}}, Texts{{36866, "old-pw"}})},
      {"pair 3 stored text only in the wide field", [](DeviceInfo& d) { PutText(d, 2403, std::string(128, 's')); },
       All(1), All(Items{}),
       Split(Texts{{1064, ""}}, Texts{{1064, std::string(128, 's')}, {36866, "old-pw"}, {1056, "kept"}})},
      {"pair 5 new password of 13", [](DeviceInfo& d) { PutText(d, 1520, std::string(13, 'p')); }, All(0),
       All(Items{}), All(Texts{{36871, "old-pw"}})},
      {"text after the pairs at 64", [](DeviceInfo& d) { PutText(d, 2532, std::string(64, 't')); }, All(1),
       All(Items{}), Split(Texts{{1117, ""}}, Texts{{1117, std::string(64, 't')}})},
      {"text after the pairs unterminated",
       [](DeviceInfo& d) {
         d.sSideTray = 1;
         PutText(d, 2662, std::string(65, 't'));
       },
       Split(1, 0), Split(Items{{780, 1}}, Items{{780, 0}}), Split(Texts{}, Texts{{1119, ""}})},
      {"text at 33",
       [](DeviceInfo& d) {
         d.sSideTray = 1;
         PutText(d, 1368, std::string(33, 't'));
       },
       All(0), All(Items{{780, 0}}), All(Texts{{1070, ""}})},
  };
  std::vector<DeviceCase> runs;
  for (const ApplyCase& c : cases) runs.push_back({c.what, c.change, c.result.For(line_), c.stored.For(line_),
                                                  c.texts.For(line_)});
  RunDeviceCases(runs, PasswordItems,
                 [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
}

// The option steps as traced: the Tembrol 2 printer puts its trays after the memory size and the application
// name after the user prompt; the Estvol printers have no memory steps, the later drivers end with the ROM.
TEST_P(Tembrol2Records, OptionStepsInOrder) {
  const std::vector<std::string> watched = {
      "lpInfo->sMemorySelect", "2048",      "lpInfo->sSideTray",       "lpInfo->sTrayModuleSelect",
      "lpInfo->sFinisherTray", "lpInfo->sCustomizeUserPrompt", "lpInfo->sRemoveAppNameFromDocName",
      "lpInfo->sEnableJBA",    "lpInfo->sAppLink",             "lpInfo->sRomVersion"};
  std::vector<std::string> want(watched.begin() + 2, watched.end() - 1);
  if (line_ == kT2) want.insert(want.begin(), {"lpInfo->sMemorySelect", "2048"});
  if (line_ == kEnh) want.push_back("lpInfo->sRomVersion");
  StartItems();
  PasswordItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  std::vector<std::string> seen;
  for (const std::string& line : s.sink.Texts())
    if (std::find(watched.begin(), watched.end(), line) != watched.end()) seen.push_back(line);
  EXPECT_EQ(seen, want);
}

TEST_P(Tembrol2Records, NoPasswordReachesTheTrace) {
  StartItems();
  PasswordItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  PutText(d, 715, "secret-12345");
  PutText(d, 2016, "wide-secret-" + std::string(100, 'w'));
  PutText(d, 2403, "stored-form");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  for (const std::string& line : s.sink.Texts()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("stored-form"), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Printer, Tembrol2Records, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
