/*
 * Drives the four wide-format models through their registrations, settings, rules and the status,
 * device and header/footer records. Most tests choose a model, then hand tables of items, input
 * and expected results to shared runners. Tests that need finer control set the items, open the
 * printer, work on the open object and close it themselves. Values in the open object and stored
 * values are checked separately, because a refused update may change the first and not the second.
 * Record fields are addressed by byte offset.
 */
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/oem_drivers.h"
#include "settingslib/models/tests/os_family.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/wideformat_items.h"
#include "settingslib/models/wideformat/parvenke.h"
#include "settingslib/models/tests/rule_answers.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
int qvPAPI_GetHeaderFooter(ApiHandle*, void*);
int qvPAPI_SetHeaderFooter(ApiHandle*, void*);
}

namespace {

using namespace modeltest;

// Copies exactly two bytes, so the same helper serves typed records and plain byte arrays. The
// caller must keep offset + 2 within the record.
void Put(void* r, size_t offset, SHORT value) { std::memcpy(static_cast<BYTE*>(r) + offset, &value, 2); }
// Writes the characters and then one zero, so 31 characters at 416 put the zero at 447. With
// terminated false the byte after the text keeps its old value, which lets a case build a text
// that has no end.
void PutText(void* r, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(static_cast<BYTE*>(r) + offset, text.data(), text.size());
  if (terminated) static_cast<BYTE*>(r)[offset + text.size()] = 0;
}

class WideFormat : public TwoFamilyTest {
 protected:
  // Index i runs from 0 to 3 and stands for the model registered as 5001 + i.
  void Model(int i) { Install(catalogue::WideFormatDriverName(i), "1.2.1.0", WideFormatItems); }
};

TEST_F(WideFormat, Registrations) {
  std::vector<RegistrationCase> cases;
  for (int i = 0; i < 4; ++i) {
    cases.push_back({catalogue::WideFormatDriverName(i), "1.2.1.0", typeid(CQvDvmdParvenke), 401, 5001 + i, 400});
    cases.push_back({catalogue::WideFormatDriverName(i), "2.0.0.0", typeid(CQvDvmdParvenke), 401, 5001 + i, 400});
    cases.push_back({catalogue::WideFormatDriverName(i), "1.2.0.9"});
  }
  RunRegistrationCases(cases, WideFormatItems);
  Model(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The counts are exact and the first and last names are pinned, so adding a converter, or moving
  // one to either end of the list, means updating these lines.
  EXPECT_EQ(h->object->converters.size(), 36u);
  EXPECT_EQ(h->object->rules.size(), 6u);
  ASSERT_EQ(h->object->deviceConverters.size(), 1u);
  EXPECT_EQ(Names(h->object->converters).front(), "AC_SPL_SetDefault");
  EXPECT_EQ(Names(h->object->converters).back(), "AC_OutputDestination");
  Close();
  StartItems();
  CMemoryItems::items[0xC001] = {kDdmClassBlock, {8, 0, 0, 0, 0, 0, 0, 0}};
  ASSERT_NE(Open(), nullptr);
  // Filled with ones so that a zero proves the call wrote it. The loop starts at 1, so element 0
  // is not compared.
  SHORT margins[5] = {1, 1, 1, 1, 1};
  EXPECT_EQ(h->object->GetPaperMargin("A4", margins), 1);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(margins[k], 0) << k;
  Close();
  StartItems();
  // Item 19 is present in the driver's items, yet the master set must not hold it once
  // CreatePDInfo has succeeded.
  SetInt(19, 3);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  EXPECT_EQ(h->object->masterSet().Find(19), nullptr);
}

TEST_F(WideFormat, Converters) {
  // A row gives the setting, the items changed beforehand, the answer and the items expected
  // afterwards. A bad value is not refused everywhere: "PaperSize:A3x" answers 0, but
  // "AdjustObjectContrast:x" answers 1 and turns item 285 from 4 to 0. "Nup:2Up-Jun" needs item 7
  // to exist, while "FitToOutPaper:4Up-JunTATE-LAND" sets item 7 itself.
  const std::vector<SettingCase> kShared = {
      {"PaperSize:a3", {}, 1, {{8, 8}}},
      {"PaperSize:A-ARCH", {}, 1, {{8, 294}}},
      {"PaperSize:LongB-Arch", {}, 1, {{8, 292}}},
      {"PaperSize:A3x", {}, 0},
      {"PaperSize:FitToImageSize", {}, 0},
      {"OutPaper:FitToImageSize,FitToImageSize:Yes", {}, 1, {{262, 305}, {470, 1}}},
      {"OutPaper:SamePrinterSize", {}, 1, {{262, 273}}},
      {"Nup:2Up-Jun", {{7, 2}}, 1, {{295, 2}, {264, 1}, {7, 2}}},
      {"Nup:2Up-Jun", {{7, kAbsent}}, 0},
      {"FitToOutPaper:4Up-JunTATE-LAND", {}, 1, {{295, 4}, {264, 4}, {7, 2}}},
      {"Scale:22", {}, 1, {{263, 22}}},
      {"Scale:424", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:99", {}, 1, {{12, 99}}},
      {"AdjustObjectContrast:x", {{285, 4}}, 1, {{285, 0}}},
      {"SynchronizedCutLength:296", {}, 0},
      {"PageRotate:Yes", {}, 1, {{437, 3}}},
      {"Baler:Yes", {}, 1, {{379, 2}}},
      {"Baler:No", {}, 1, {{379, 1}}},
      {"Collate:Yes", {}, 1, {{450, 1}, {18, 1}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}}},
      {"OutBin:Bin10", {}, 1, {{377, 13}}},
      {"PaperSource:Roll4", {}, 1, {{13, 257}}},
      {"Folding:170mm", {}, 1, {{376, 8}}},
      {"SetDefault:", {}, 0},
      {"JobID:abc", {}, 0},
      {"DocumentMonitor:Yes", {}, 0},
  };
  // Only models 5001 and 5004 fit the whole table, since its last rows expect JobID and
  // DocumentMonitor to be refused. The other two models accept both and have their own cases
  // below.
  for (int i : {0, 3}) {
    Model(i);
    RunSettings(kShared);
  }
  for (int i : {1, 2}) {
    Model(i);
    RunSettings({{"DocumentMonitor:Yes", {}, 1, {{489, 1}}}, {"JobID:" + std::string(49, 'j'), {}, 0}});
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // 48 characters is the longest job id taken; 49 is refused above. Reading the item after the
    // default is set and the printer closed shows that the full text was stored, not just
    // accepted.
    ASSERT_EQ(qvPAPI_SetEX(h, ("JobID:" + std::string(48, 'j')).c_str()), 1);
    ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
    Close();
    EXPECT_EQ(Text(329), std::string(48, 'j'));
  }
  Model(0);
  RunSettings({{"SynchronizedCutLength:3277", {}, 1, {{373, 3277}}}, {"SynchronizedCutLength:15000", {}, 1, {{373, 15000}}}});
  // The upper limit depends on the system family: 3277 and 15000 pass before this switch, and
  // after it 3276 is the largest length taken. The switch must therefore come after the first run.
  Use9xFamily();
  RunSettings({{"SynchronizedCutLength:3277", {}, 0}, {"SynchronizedCutLength:3276", {}, 1, {{373, 3276}}}});
}

TEST_F(WideFormat, Rules) {
  // A row gives the settings, the changed items and the rule that refuses them, or an empty text
  // when all allow. "SameAsPaperSize" is judged by the paper size: LongA1 with landscape
  // conflicts, A1 does not. The size rule works one way, so LongA1 output from A1 paper conflicts
  // but A1 output from LongB2 paper does not. In the last row a missing item 332 makes its rule
  // refuse rather than allow.
  Model(0);
  RunRules({
      {"OutPaper:FitToImageSize,OutputOrientation:Port,FitToImageSize:Yes", {}, "FITTOIMAGESIZEtoOUTPUTORIENTATION"},
      {"OutPaper:FitToImageSize,OutputOrientation:Auto,FitToImageSize:Yes", {}, ""},
      {"OutPaper:FitToImageSize,OutputOrientation:Auto,FitToImageSize:No", {}, "FITTOIMAGESIZEtoPAPERSIZE"},
      {"FitToImageSize:Yes,Nup:2Up-Jun", {}, "FITTOIMAGESIZEtoNUP"},
      {"FitToImageSize:Yes,Nup:1Up", {}, ""},
      {"FitToImageSize:No", {{295, 3}}, "FITTOIMAGESIZEtoNUP"},
      {"OutPaper:LongA1,OutputOrientation:Land", {{8, 275}}, "MARGINSIDEtoPAPERSIZE"},
      {"OutPaper:SameAsPaperSize,PaperSize:LongA1,OutputOrientation:Land", {}, "MARGINSIDEtoPAPERSIZE"},
      {"OutPaper:SameAsPaperSize,PaperSize:A1,OutputOrientation:Land", {}, ""},
      {"OutPaper:SameAsPaperSize,PaperSize:LongA1,Nup:2Up-Jun", {}, "NUPtoPAPERSIZE"},
      {"OutPaper:LongA1,PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"OutPaper:LongA1,PaperSize:LongB2", {}, ""},
      {"OutPaper:A1,PaperSize:LongB2", {}, ""},
      {"PaperSize:A4", {{332, kAbsent}}, "FITTOIMAGESIZEtoOUTPUTORIENTATION"},
  });
}

TEST_F(WideFormat, StatusRecord) {
  // A row gives the items, the byte offset of a field and the value expected there. Several item
  // values can share one field value: 262 as 267 and as 0 both give 1 at offset 2.
  Model(0);
  RunStatusFields({
      {{{8, 8}}, 0, 2},        {{{262, 267}}, 2, 1},   {{{262, 0}}, 2, 1},      {{{8, 292}}, 0, 437},
      {{{20, 600}}, 216, 3},   {{{295, 4}, {264, 1}}, 18, 0}, {{{295, 4}, {264, 4}}, 16, 5},
      {{{295, 2}, {264, 9}}, 18, 2}, {{{437, 3}}, 14, 1}, {{{13, 257}}, 24, 204}, {{{18, 0}}, 30, 2},
      {{{388, 6}}, 62, 97},    {{{376, 0}}, 352, 101}, {{{377, 3}}, 22, 17},    {{{373, 500}}, 1028, 500},
      {{{379, 0}}, 1044, 3},   {{{381, 2}}, 1046, 2},  {{{489, 1}}, 242, 0},
  });
  // Model 5001 reports neither the document monitor nor the job id, even with both items set: the
  // word at 242 is 0 in the table above, and the text here stays empty.
  PrintStatus s = Status({{489, 1}}, {{329, "job"}});
  EXPECT_EQ(TextAt(&s, 832, 56), "");
  Model(1);
  // The field has 56 bytes, so a job id of 70 characters is cut to 55 and its closing zero, not
  // refused.
  s = Status({{489, 1}}, {{329, std::string(70, 'j')}});
  EXPECT_EQ(Word(&s, 242), 1);
  EXPECT_EQ(TextAt(&s, 832, 56), std::string(55, 'j'));
}

// Models 5002 and 5003 clear the job id field before they read the job id into it, so a job id that cannot be
// read leaves no bytes of the record's earlier content there; models 5001 and 5004 leave the field alone.
TEST_F(WideFormat, TheJobIdFieldIsClearedBeforeItsRead) {
  struct Case {
    int model;
    std::vector<TextItem> texts;
    std::string want;
    BYTE untouched;  // every byte of the field that the text does not cover
  };
  const std::vector<Case> cases = {
      {1, {}, "", 0},
      {2, {}, "", 0},
      {1, {{329, "job"}}, "job", 0},
      {0, {{329, "job"}}, "", 0x5A},
      {3, {}, "", 0x5A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(5001 + c.model) + (c.texts.empty() ? " without a job id" : " with a job id"));
    Model(c.model);
    StartItems();
    GivenTexts(c.texts);
    // The start items store 329 as an empty text, which can still be read; only erasing it makes
    // the read fail.
    if (c.texts.empty()) EraseItem(329);
    ASSERT_NE(Open(), nullptr);
    // The filler is nonzero so that a cleared byte (0) can be told from one the call never touched
    // (0x5A).
    std::vector<BYTE> record(sizeof(PrintStatus), 0x5A);
    ASSERT_EQ(h->object->GetStatus(reinterpret_cast<PrintStatus*>(record.data())), 1);
    Close();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data() + 832), c.want.size()), c.want);
    // Begins after the text and its closing zero: "job" covers 832 to 835, so the check runs from
    // 836 to 887. Without a text it starts at 832.
    for (size_t at = 832 + c.want.size() + (c.want.empty() ? 0 : 1); at < 888; ++at)
      EXPECT_EQ(record[at], c.untouched) << at;
  }
}

TEST_F(WideFormat, DeviceRecord) {
  Model(0);
  const std::vector<BYTE> d = Device({{1031, 5}, {1032, 1}, {1039, 2}}, {{1025, "owner"}, {1054, "nt"}, {1051, "long"}});
  ASSERT_FALSE(d.empty());
  // The field holds a mapped value, not the item plus one: 1031 = 5 reads as 6 here, while the 9x
  // case below writes 3 and gets 1031 = 1.
  EXPECT_EQ(Word(d.data(), 328), 6);
  EXPECT_EQ(Word(d.data(), 934), 1);
  EXPECT_EQ(Word(d.data(), 938), 3);
  EXPECT_EQ(TextAt(d.data(), 416, 36), "owner");
  EXPECT_EQ(TextAt(d.data(), 679, 36), "nt");
  EXPECT_EQ(TextAt(d.data(), 1552, 129), "long");
  // A row edits a device record, then gives the answer and the integer and text items expected
  // after it. One text may feed two items: the one at 679 goes to both 1054 and 12289. A name of
  // 31 characters is the longest taken, and a refused record stores nothing, so 1031 stays 0 even
  // where 328 was set to 6.
  RunDeviceCases({
      {"owner and names", [](DeviceInfo& i) {
         Put(&i, 328, 6);
         PutText(&i, 416, std::string(31, 'o'));
         PutText(&i, 679, "nt");
         PutText(&i, 1552, "file");
       },
       1, {{1031, 5}}, {{1025, std::string(31, 'o')}, {1054, "nt"}, {12289, "nt"}, {1051, "file"}, {12290, "file"}}},
      {"a name of 32 characters", [](DeviceInfo& i) { PutText(&i, 416, std::string(32, 'o')); }, 0, {}, {{1025, ""}}},
      {"an NT name of 32 characters", [](DeviceInfo& i) {
         Put(&i, 328, 6);
         PutText(&i, 679, std::string(32, 'n'));
       },
       0, {{1031, 0}}, {{1054, ""}}},
      {"a text without its zero", [](DeviceInfo& i) { PutText(&i, 1681, std::string(65, 's'), false); }, 0, {},
       {{49155, ""}}},
      {"no job parameters", [](DeviceInfo& i) {
         // The value 2 at 934 switches job parameters off, and 1040 then ends as 0 although the
         // record asks for 1 at 940. The next case sends the same 940 with 934 = 1 and keeps it.
         Put(&i, 934, 2);
         Put(&i, 940, 1);
       },
       1, {{1032, 0}, {1040, 0}}},
      {"job parameters", [](DeviceInfo& i) {
         Put(&i, 934, 1);
         Put(&i, 940, 1);
       },
       1, {{1032, 1}, {1040, 1}}},
  });
  // The Windows 9x family has no second owner name.
  Use9xFamily();
  // The 40 characters without a zero at 679 would be refused if they were read; here the record is
  // accepted and 1054 stays empty.
  RunDeviceCases({{"9x owner", [](DeviceInfo& i) {
                     Put(&i, 328, 3);
                     PutText(&i, 679, std::string(40, 'n'), false);
                   },
                   1, {{1031, 1}}, {{1054, ""}}}});
}

// The device record reads the job name before the job parameters; models 5002 and 5003 read the job id and
// the document monitor after the zoom, before the folding.
TEST_F(WideFormat, RecordsReadInOrder) {
  Model(0);
  RunDeviceReadOrder("CQvDvmdParvenke::GetDeviceInfo()", {1031, 1054, 1025, 1032, 1040, 1051});
  // Model 5001 leaves the job id out of its status record, so the order of 329 and 489 needs one
  // of the two models that read them.
  Model(1);
  startItems = nullptr;  // from no items, as the install leaves them
  RunStatusReads("CQvDvmdParvenke::GetStatus()", {8, 449, 329, 489, 376}, {{}});
}

// A job name over 31 characters refuses the record before the job parameters are written: none of them is
// traced, and the object holds none of them, on both families.
TEST_F(WideFormat, ATooLongJobNameWritesNoJobParameter) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Model(0);
    if (f == Family::W9x) Use9xFamily();
    StartItems();
    // These start at 1 while the record edited below carries other values, so a stray write would
    // show: 934 = 2, for one, would turn 1032 into 0.
    SetInt(1032, 1);
    SetInt(1040, 1);
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    DeviceInfo info{};
    ASSERT_EQ(h->object->GetDeviceInfo(&info), 1);
    Put(&info, 328, 3);
    Put(&info, 934, 2);
    Put(&info, 936, 2);
    Put(&info, 938, 3);
    Put(&info, 940, 2);
    PutText(&info, 416, std::string(32, 'o'));
    // Drops what opening and reading the record traced, so the search below sees only the lines of
    // SetDeviceInfo.
    s.sink.rows.clear();
    EXPECT_EQ(h->object->SetDeviceInfo(&info), 0);
    // The refusal comes partway: 328 = 3 has already set 1031 to 1 in the open object. The stored
    // item, checked after Close, is still 0.
    EXPECT_EQ(Working(1031), 1);
    for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{1032, 1}, {1037, 0}, {1039, 0}, {1040, 1}})
      EXPECT_EQ(Working(id), v) << id;
    bool ownerTraced = false;
    for (const std::string& line : s.sink.Texts()) {
      ownerTraced = ownerTraced || line.find("lpInfo->sJobOwner") != std::string::npos;
      EXPECT_EQ(line.find("lpInfo->sJobParameterSetting"), std::string::npos) << line;
      EXPECT_EQ(line.find("lpInfo->sPFAddJobParameter"), std::string::npos) << line;
    }
    // Without this the two checks in the loop would also pass if nothing had been traced at all.
    EXPECT_TRUE(ownerTraced);
    Close();
    EXPECT_EQ(Int(1032), 1);
    EXPECT_EQ(Int(1031), 0);
  }
}

// The job name (1025) goes by the device record's read-back on both families: a record read before another
// client set the name writes back no old name, and an unchanged record keeps a stored name of 32 to 35
// characters, longer than the record sets.
TEST_F(WideFormat, TheJobNameKeepsWhatAnotherClientStored) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Model(0);
    if (f == Family::W9x) Use9xFamily();
    StartItems();
    GivenTexts({{1025, "old"}});
    DeviceInfo* before = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(ApplyDevice([](DeviceInfo& i) { PutText(&i, 416, "first"); }), 1);
    EXPECT_EQ(Text(1025), "first");
    // The record still carries "old" at 416, but its holder never edited that field, so it counts
    // as unchanged and "first" survives.
    EXPECT_EQ(qvPAPI_SetDefaultDevice(before), 1);
    EXPECT_EQ(Text(1025), "first");
    qvPAPI_DestroyDevice(before);
    // Setting a name of 32 characters through the record is refused, as the device cases show.
    // Here the edit does nothing, so the update must succeed and leave the longer stored name
    // whole.
    for (size_t n : {32u, 35u}) {
      StartItems();
      GivenTexts({{1025, std::string(n, 'j')}});
      EXPECT_EQ(ApplyDevice([](DeviceInfo&) {}), 1) << n;
      EXPECT_EQ(Text(1025), std::string(n, 'j'));
    }
  }
}

TEST_F(WideFormat, HeaderFooterRoundTrip) {
  Model(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  BYTE record[212] = {};
  Put(record, 40, 3);
  Put(record, 24, 1);
  Put(record, 16, 2);
  Put(record, 20, 1);
  PutText(record, 42, "Title");
  EXPECT_EQ(qvPAPI_SetHeaderFooter(h, record), 1);
  EXPECT_EQ(Working(303), 769);
  EXPECT_EQ(Working(468), 0);
  BYTE back[212];
  // With this filler, equality over all 212 bytes proves that the call writes the whole record,
  // including the bytes that are zero.
  std::memset(back, 0x5A, sizeof back);
  EXPECT_EQ(qvPAPI_GetHeaderFooter(h, back), 1);
  EXPECT_EQ(std::memcmp(back, record, sizeof record), 0);
  // Out of range: nothing is written.
  for (auto [at, value] : std::initializer_list<std::pair<size_t, SHORT>>{{40, 5}, {24, 0}, {16, 3}, {20, 0}}) {
    BYTE bad[212];
    std::memcpy(bad, record, sizeof bad);
    // Changes 40 from 3 to the valid 1, so item 303 would move away from 769 if a refused record
    // were written. The bad value must go in second, or the case for offset 40 would end up valid.
    Put(bad, 40, 1);
    Put(bad, at, value);
    EXPECT_EQ(qvPAPI_SetHeaderFooter(h, bad), 0) << at;
    EXPECT_EQ(Working(303), 769);
  }
  BYTE unterminated[212];
  std::memcpy(unterminated, record, sizeof unterminated);
  // Covers bytes 42 to 170 and leaves no zero among them. The zeros from 171 on do not count as
  // the end of the text, so the record is refused.
  std::memset(unterminated + 42, 'x', 129);
  EXPECT_EQ(qvPAPI_SetHeaderFooter(h, unterminated), 0);
}

// A class whose driver data cannot be built.
class ParvenkeWithoutDriverData : public CQvDvmdParvenke {
 public:
  using CQvDvmdParvenke::CQvDvmdParvenke;
  // Answers 0, the failure value; the tests above expect 1 when the driver data is built.
  int CreatePDInfo() override { return 0; }
};

// Without the driver data the device record is not handed out, and the device update stores nothing.
TEST_F(WideFormat, DeviceRecordWithoutDriverData) {
  InstallUnregistered<ParvenkeWithoutDriverData> reg(machine, std::string(catalogue::kFixtel42Pcl.name), "1.2.1.0",
                                                     kKindWideFormat, 401, 5001);
  WideFormatItems();
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d{};
  EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
  // Gives the update something to write, so the zero count of saves shows that it stopped before
  // storing.
  Put(&d, 934, 1);
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  EXPECT_EQ(CMemoryItems::saves, 0);
  Close();
  DeviceInfo* handedOut = qvPAPI_CreateDevice(printer.c_str(), 0);
  EXPECT_EQ(handedOut, nullptr);
  if (handedOut) qvPAPI_DestroyDevice(handedOut);
}

// The job-parameter correction asks its option once for "an integer equal to 0".
TEST_F(WideFormat, JobParameterOptionAskedOnce) {
  Model(0);
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_JobParameterSetting");
  ASSERT_NE(c, nullptr);
  // Option 0 clears 1040 from 1 to 0 and option 1 leaves it at 1. Both answer 1, and 1032 is read
  // a single time either way.
  for (LONG option : {0, 1})
    ExpectCallReads("option " + std::to_string(option), [&](CAttrSet* set) { return c->Convert(0, nullptr, set); },
                    {{"option", {1032}}},
                    {.items = {{1032, option}, {1040, 1}}, .answer = 1, .counts = {1}, .after = {{1040, option == 0 ? 0 : 1}}});
  Close();
}

}  // namespace
