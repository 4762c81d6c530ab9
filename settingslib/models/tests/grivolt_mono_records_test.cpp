// CQvDdmGrivoltMono_a: user-defined papers, the job owner, the print status record and the device record.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/tests/grivolt_mono_items.h"
#include "settingslib/rules/tests/trace_lines.h"

namespace {

using namespace modeltest;

// A zero-ended text written into a record at a byte offset.
void PutText(void* record, size_t offset, const std::string& text) {
  // Copies the closing zero as well, so a text of n characters takes n + 1 bytes. The field's size
  // isn't checked here: a text one character too long still gets its zero, one byte further on,
  // which the over-limit cases below rely on.
  std::memcpy(static_cast<char*>(record) + offset, text.c_str(), text.size() + 1);
}

// The tests set the item values first and then call Open(), so the object works on those values.
// Fixtures derived from this one inherit the installed driver unless they replace SetUp().
class GrivoltMonoRecords : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(1), "2.5.39.0", GrivoltMonoItems); }

  PrintStatus Status(const std::vector<Item>& given) {
    GrivoltMonoItems();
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

// Each row holds form number, longer size, shorter size, unit and whether the model accepts the
// form. In unit 1 the first size may run from 1480 to 4880 and the second from 1000 to 3300, and
// the second may not exceed the first: 2100 by 2970 is refused although both numbers lie in their
// ranges, while 1480 by 1480 passes.
TEST_F(GrivoltMonoRecords, UserPaperLimits) {
  // The rows in unit 2 test the same limits in hundredths of an inch, at 2.54 tenths of a
  // millimetre each: 1921 gives 4879.3 and passes, 1922 gives 4881.9 and exceeds 4880; 1299 gives
  // 3299.5 and passes, 1300 gives 3302 and exceeds 3300. The smallest accepted pair, 583 by 394,
  // gives 1480.8 by 1000.8.
  RunUserForms({
      {3, 2970, 2100, 1, true},  {5, 4880, 3300, 1, true},  {5, 4881, 3300, 1, false}, {5, 1480, 1480, 1, true},
      {5, 1479, 1000, 1, false}, {5, 2970, 999, 1, false},  {5, 2970, 3301, 1, false}, {5, 2100, 2970, 1, false},
      {5, 1921, 1299, 2, true},  {5, 583, 394, 2, true},    {5, 1921, 1300, 2, false}, {5, 1922, 1000, 2, false},
      {5, 1921, 1299, 3, true},  // any unit but 1 counts as 0.01 inch; the frame then refuses the unit
      {1, 2970, 2100, 1, true},  {20, 2970, 2100, 1, true}, {0, 2970, 2100, 1, false}, {21, 2970, 2100, 1, false},
  });
}

// A printer of a driver that no registration names, installed by each case.
class GrivoltMonoUnregistered : public GrivoltMonoRecords {
 protected:
  // Deliberately empty: it replaces the base fixture's SetUp(), which would install the registered
  // driver before the test can install its own with a chosen type detail.
  void SetUp() override {}
};

// From type detail 1000 on the model lets any form number through; the frame keeps to papers 1 to 20.
TEST_F(GrivoltMonoUnregistered, UserPaperNumbersByTypeDetail) {
  // The flag is the model's expected answer for form 21. The values lie on both sides of the
  // threshold, so a comparison that is off by one fails at 999 or at 1000.
  for (auto [detail, outside] : std::vector<std::pair<LONG, bool>>{{999, false}, {1000, true}, {1001, true}}) {
    SCOPED_TRACE(detail);
    // Declared inside the loop body, so each type detail gets an installation object of its own,
    // which is destroyed at the end of the pass.
    InstallUnregistered<CQvDdmGrivoltMono_a> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.27.2",
                                                   kKindPrinter, detail, 1080);
    startItems = GrivoltMonoItems;
    // Form 20 passes under every detail, and form 5 with 4881 is refused under every detail: from
    // 1000 on just the number check is lifted, while the size limits stay in force.
    RunUserForms({{20, 2970, 2100, 1, true}, {21, 2970, 2100, 1, outside}, {5, 4881, 3300, 1, false}});
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // The answer is 0 in all three passes, unlike the model's own answer in the rows above. At 999
    // the model refuses form 21; at 1000 and 1001 the model lets it through and the frame's limit
    // of 20 stops it.
    EXPECT_EQ(h->object->SetForm(21, 2970, 2100, "Paper", 1), 0);  // the model's or the frame's refusal
    Close();
  }
}

// The object is constructed directly, without Open(), so both calls have to answer 0 instead of
// working on items that were not loaded.
TEST_F(GrivoltMonoRecords, UninitialisedObject) {
  CQvDdmGrivoltMono_a object(0, "Model", "D", kKindPrinter, 128, 1080, catalogue::kGrivoltMonoMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
  PrintStatus s;
  // A pattern other than zero makes a write visible. Offset 94 is the staple position's field in
  // StatusFields, so finding 0x5A5A there afterwards shows that the refused call left that field
  // alone.
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 94), 0x5A5A);
}

// The job owner through the default table: the administrator's items without account mode, else the user's;
// a kind without a row answers 0.
TEST_F(GrivoltMonoRecords, JobOwner) {
  // A row gives integer items, text items, the return value, the owner kind and the name. Kind 1
  // comes with an empty name even though item 1025 holds one. In the third row 1031 is 0, which
  // would give kind 1 and no name; the expected 7 and "Sato" therefore show that 1082 and 1054
  // were read instead.
  RunJobOwners(
      {
          {{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"},
          {{{1031, 0}}, {{1025, "Tanaka"}}, 1, 1, ""},
          {{{1067, 1}, {1082, 7}, {1031, 0}}, {{1054, "Sato"}, {1025, "Tanaka"}}, 1, 7, "Sato"},
          {{{1031, 3}}, {{1025, "Tanaka"}}, 0, -1, ""},
      },
      {.given = {{1067, 0}}});
}

// A row gives the items, an offset in the record and the value expected there. Most values are
// translated: staple position 11 becomes 15 and position 1 becomes 4, while 12 has no row and
// leaves 0. Items 415 and 434 pass unchanged. Item ids and offsets are separate numberings, as the
// last row shows: item 1134 is 5, yet offset 1134 holds 0.
TEST_F(GrivoltMonoRecords, StatusFields) {
  RunStatusFields({
      {{{498, 1}}, 342, 1},
      {{{496, 0}}, 338, 2},
      {{{320, 11}}, 94, 15},
      {{{320, 12}}, 94, 0},  // no row
      {{{320, 1}}, 94, 4},
      {{{341, 2}}, 96, 4},
      {{{341, 5}}, 96, 6},
      {{{4097, 4}}, 352, 5},
      {{{445, 2}}, 346, 3},
      {{{4099, 1}}, 356, 2},
      {{{505, 1}}, 1052, 1},
      {{{404, 0}}, 252, 2},
      {{{407, 11}}, 258, 8},
      {{{408, 264}}, 260, 19},
      {{{409, 99}}, 262, 0},
      {{{415, 123}}, 266, 123},
      {{{434, 7}}, 304, 7},
      {{{4111, 1}}, 1048, 2},
      {{{506, 0}}, 1050, 2},
      {{{504, 1}}, 1074, 1},
      // The number of insert positions that hold a page.
      {{{415, 0}, {416, 2}, {417, 5}, {418, 1}}, 264, 2},
      {{}, 264, 0},
      {{{1134, 5}}, 1134, 0},
  });
}

// The status reader ends with its answer as a "Result" line.
TEST_F(GrivoltMonoRecords, StatusTracesItsResult) {
  GrivoltMonoItems();
  ASSERT_NE(Open(kLogTrace), nullptr);
  // The sink starts after Open(), so the lines written while opening are not among those compared.
  // The comparison below is exact in text, order and number of lines.
  SinkScope s;
  const int depth = TraceDepth();
  PrintStatus status{};
  EXPECT_EQ(h->object->GetStatus(&status), 1);
  EXPECT_EQ(OwnTraceLines(s.sink, depth),
            (std::vector<std::string>{"サポート可能な全印刷情報の取得{", "Result:True", "}"}));
}

// The box password reaches the record, the mailbox password item does not, and neither reaches the trace.
TEST_F(GrivoltMonoRecords, StatusTexts) {
  GrivoltMonoItems();
  SetText(552, "box-password");
  SetText(36869, "item-password");
  PrintStatus s{};
  // Here the sink starts before Open(), so the password search also covers whatever is traced
  // while the items are loaded.
  SinkScope sink;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(TextAt(&s, 3625, 30), "box-password");
  // The two fields adjoin: 3603 plus 22 is 3625, where the box password starts. An empty text here
  // also shows that the box password wasn't written too early in the record.
  EXPECT_EQ(TextAt(&s, 3603, 22), "");  // the mailbox password stays out of the record
  const auto lines = sink.sink.Texts();
  // Without this check the search below would pass on an empty trace. Finding the reader's own
  // line proves that tracing was on during the call.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("CQvDdmGrivoltMono_a::GetStatus()") != std::string::npos;
  }));
  for (const std::string& t : lines)
    for (const char* secret : {"box-password", "item-password"}) EXPECT_EQ(t.find(secret), std::string::npos) << t;
}

// The trust marking is read with the other integer items, after the buffer check; the box password's text
// after them.
TEST_F(GrivoltMonoRecords, StatusReadsTheTrustMarkingBeforeTheTexts) {
  startItems = nullptr;  // from no items, as the install leaves them
  // The ids are listed in the order they must be read. StatusFields checks the values of 4111, 506
  // and 504 at offsets 1048, 1050 and 1074; 552 is the box password of StatusTexts.
  RunStatusReads("CQvDdmGrivoltMono_a::GetStatus()", {4111, 506, 504, 552}, {{}});
}

TEST_F(GrivoltMonoRecords, DeviceFieldsRead) {
  // Every case with the stored account and user texts, which the record carries.
  const std::vector<TextItem> kTexts = {{1083, "admin-account"}, {1086, "stored-user"}};
  // Offset, field size and expected text. DeviceRecordWritten uses the same two offsets the other
  // way round, 1402 for item 1083 and 1534 for item 1086, so a moved field must be changed in both
  // tests.
  const std::vector<TextFieldWant> kTextFields = {{1402, 26, "admin-account"}, {1534, 18, "stored-user"}};
  // Each field has its own translation, so one on/off rule can't be applied to all: 806 at 0 gives
  // 1, but 1077 at 0 gives 2. Likewise 803 at 3 gives 9 and 1031 at 7 gives 8, while 1062 is
  // copied as it is. An item value without a row, such as 807 at 2, leaves 0.
  RunDeviceRecords({
      {"807=0", {{807, 0}},
       {{offsetof(DeviceInfo, sFinisherTray), 2},
        {offsetof(DeviceInfo, sMailBoxFinisher), 2},
        {offsetof(DeviceInfo, sStapleFinisher), 2}}, kTexts, kTextFields},
      {"807=3", {{807, 3}},
       {{offsetof(DeviceInfo, sFinisherTray), 3},
        {offsetof(DeviceInfo, sMailBoxFinisher), 1},
        {offsetof(DeviceInfo, sStapleFinisher), 1}}, kTexts, kTextFields},
      {"807=2", {{807, 2}}, {{offsetof(DeviceInfo, sFinisherTray), 0}}, kTexts, kTextFields},  // no row
      {"start items", {},
       {{offsetof(DeviceInfo, sDuplexUnit), 1},
        {offsetof(DeviceInfo, sDuplex), 1},
        {offsetof(DeviceInfo, sHardDisk), 1},
        {offsetof(DeviceInfo, sMailBoxSorter), 0},
        {offsetof(DeviceInfo, sManualTray), 0},
        {offsetof(DeviceInfo, sHalfSpeed), 0}}, kTexts, kTextFields},
      {"1031=7", {{1031, 7}}, {{offsetof(DeviceInfo, sJobOwner), 8}}, kTexts, kTextFields},
      {"803=3", {{803, 3}}, {{offsetof(DeviceInfo, sMemorySelect), 9}}, kTexts, kTextFields},
      {"769=1", {{769, 1}}, {{offsetof(DeviceInfo, sBigTray), 1}}, kTexts, kTextFields},
      {"1058=1", {{1058, 1}}, {{offsetof(DeviceInfo, sPanchHoleSetting), 2}}, kTexts, kTextFields},
      {"1062=17", {{1062, 17}}, {{offsetof(DeviceInfo, sMaxBookletNumber), 17}}, kTexts, kTextFields},
      {"804=4", {{804, 4}}, {{offsetof(DeviceInfo, sPaperSizeGroup), 5}}, kTexts, kTextFields},
      {"806=0", {{806, 0}}, {{offsetof(DeviceInfo, s8K16KSize), 1}}, kTexts, kTextFields},
      {"1067=1", {{1067, 1}}, {{offsetof(DeviceInfo, sAccountMode), 2}}, kTexts, kTextFields},
      {"1077=0", {{1077, 0}}, {{offsetof(DeviceInfo, sAccountIDAsteriskUser), 2}}, kTexts, kTextFields},
      {"1082=0", {{1082, 0}}, {{offsetof(DeviceInfo, sJobOwnerUser), 2}}, kTexts, kTextFields},
  });
}

// The device items a record is written to, at start values.
void DeviceItems() {
  GrivoltMonoItems();
  for (DWORD id : {773u, 1031u, 1028u, 1032u, 1037u, 1026u, 1050u, 1055u, 1062u, 803u, 1042u, 1067u, 1068u, 1072u,
                   1074u, 1076u, 1069u, 1073u, 1075u, 1077u, 1087u, 1082u})
    SetInt(id, 0);
  // These have to follow the loop, which sets 1062 and 803 to 0. The rows that expect a field to
  // be ignored look for exactly these values, 10 and 1.
  SetInt(1062, 10);
  SetInt(803, 1);
  SetInt(770, 1);
  // The three groups get different marks, "was", "was-stored" and "pw", so a test can tell an item
  // that was left alone from one that was cleared or overwritten.
  for (DWORD id : {1025u, 1033u, 1051u, 1054u, 1070u, 1083u, 1071u, 1084u}) SetText(id, "was");
  for (DWORD id : {1063u, 1065u, 1064u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "was-stored");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
}

TEST_F(GrivoltMonoRecords, DeviceRecordWritten) {
  const std::string n32(32, 'n'), n24(24, 'u'), n128(128, 'm');
  // A row gives a label, an edit of the record, the return value, and the integers and texts
  // expected afterwards. An integer field without a row keeps its item and still answers 1: 26
  // booklets leave 1062 at 10. A text that is too long or has no end answers 0 and must leave
  // earlier items untouched too: sMemorySelect 9 would set 803 to 3, yet it stays 1, so the texts
  // have to be checked before that item is written. The password fields are cleared before the
  // row's edit, or its passwords would be lost.
  RunDeviceCases(
      {
          {"unchanged record", [](DeviceInfo&) {}, 1, {{770, 1}, {1062, 10}, {803, 1}}},
          {"no finisher: finisher kind and booklet tray off whatever the record says",
           [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 3, d.sBookletTray = 1; }, 1,
           {{773, 0}, {807, 0}, {794, 0}}},
          {"a finisher", [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 2; }, 1, {{773, 1}, {807, 3}}},
          {"the offset tray's second field stays", [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 2; }, 1,
           {{770, 0}}},
          {"booklets below the table", [](DeviceInfo& d) { d.sMaxBookletNumber = 1; }, 1, {{1062, 10}}},
          {"booklets above the table", [](DeviceInfo& d) { d.sMaxBookletNumber = 26; }, 1, {{1062, 10}}},
          {"booklets at the top", [](DeviceInfo& d) { d.sMaxBookletNumber = 25; }, 1, {{1062, 25}}},
          {"fields",
           [](DeviceInfo& d) {
             // These are the translations of DeviceFieldsRead in reverse: there 803 at 3 gives 9,
             // here 9 gives 3. A change to one direction needs the same change in the other.
             d.sMemorySelect = 9, d.sPaperSizeGroup = 3, d.s8K16KSize = 2, d.sAccountMode = 2, d.sJobOwnerUser = 8,
             d.sPanchHoleSetting = 2;
           },
           1, {{803, 3}, {804, 2}, {806, 1}, {1067, 1}, {1082, 7}, {1058, 1}}},
          {"a value without a row writes nothing", [](DeviceInfo& d) { d.sSubstTray = 5, d.sMemorySelect = 5; }, 1,
           {{1037, 0}, {803, 1}}},
          {"texts at their limits",
           [&](DeviceInfo& d) {
             // Each text fills its limit and its closing zero still fits before the next one: 128
             // characters from 550 put the zero at 678, and the next text starts at 679.
             PutText(&d, 416, n32), PutText(&d, 774, n24), PutText(&d, 550, n128), PutText(&d, 679, n32),
                 PutText(&d, 1368, n32), PutText(&d, 1402, n24), PutText(&d, 1460, n32), PutText(&d, 1494, n24);
           },
           1, {},
           {{1025, n32}, {1033, n24}, {1051, n128}, {1054, n32}, {1070, n32}, {1083, n24}, {1071, n32},
            {1084, n24}}},
          {"owner name over its limit", [&](DeviceInfo& d) { PutText(&d, 416, n32 + "n"), d.sMemorySelect = 9; }, 0,
           {{803, 1}}, {{1025, "was"}}},
          {"report user over its limit", [&](DeviceInfo& d) { PutText(&d, 774, n24 + "u"); }, 0, {}, {{1033, "was"}}},
          {"last text over its limit", [&](DeviceInfo& d) { PutText(&d, 1494, n24 + "u"); }, 0, {}, {{1084, "was"}}},
          {"a text without its end", [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 1402, 'x', 26); },
           0, {}, {{1083, "was"}}},
          {"all password texts empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1065, ""}, {1052, ""}, {36870, ""}, {1085, ""},
            {36871, ""}, {1086, ""}}},
          {"password at its limit", [](DeviceInfo& d) { PutText(&d, 1428, "123456789012"), PutText(&d, 1442, "kept"); },
           1, {}, {{36870, "123456789012"}, {1085, "was-stored"}}},
          {"password over its limit", [](DeviceInfo& d) { PutText(&d, 1746, "1234567890123"), d.sMemorySelect = 9; },
           0, {{803, 1}}, {{36865, "pw"}}},
          {"an entry without its end", [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 1520, 'x', 14); },
           0, {}, {{36871, "pw"}}},
          {"stored form only", [](DeviceInfo& d) { PutText(&d, 838, "form-3"); }, 1, {},
           {{1064, "form-3"}, {36866, "pw"}, {1056, "was-stored"}}},
          {"a stored form at its limit", [](DeviceInfo& d) { PutText(&d, 1534, std::string(17, 's')); }, 1, {},
           {{1086, std::string(17, 's')}}},
          {"a stored form without its end",
           [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 1534, 's', 18); }, 0, {},
           {{1086, "was-stored"}}},
      },
      DeviceItems,
      [](DeviceInfo& d) {
        // No password texts unless a case gives its own.
        for (auto [at, size] : std::vector<std::pair<size_t, size_t>>{
                 {1746, 13}, {804, 17}, {715, 24}, {821, 17}, {739, 24}, {838, 17}, {1428, 14}, {1442, 18},
                 {1520, 14}, {1534, 18}})
          std::memset(reinterpret_cast<char*>(&d) + at, 0, size);
      });
}

TEST_F(GrivoltMonoRecords, PasswordsReachNoTrace) {
  DeviceItems();
  SetText(1064, "stored-three");
  SetText(1085, "stored-four");
  // The test owns this record and releases it with qvPAPI_DestroyDevice() once SetDeviceInfo() has
  // returned.
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (size_t at : {715u, 739u}) std::memset(reinterpret_cast<char*>(d) + at, 0, 24);
  // The record brings two new passwords, while the items already hold two stored ones, so the
  // search covers both what is written and what was there before.
  PutText(d, 715, "fresh-pw");
  PutText(d, 1520, "fresh-five");
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  // The record has to be accepted: a refusal would end the call before the passwords are written,
  // and the search would then say nothing about that path.
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  for (const std::string& t : s.sink.Texts())
    for (const char* secret : {"stored-three", "stored-four", "fresh-pw", "fresh-five"})
      EXPECT_EQ(t.find(secret), std::string::npos) << t;
}

}  // namespace
