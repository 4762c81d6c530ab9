/*
 * Runs small constexpr tables through the rule kit and compares the records, items, member lists
 * and rule answers that come out. Fixture tests install a device class under a catalogue name,
 * seed the in-memory items, call Open and then work on h->object or through the C entry points.
 * The other tests construct an owner directly and run Convert or Check over an attribute set built
 * for each case. CMemoryItems and the static settings of the form-flag class outlive a single
 * case, so cases clear or reset them before relying on them. A class has to be installed before
 * Open, and a fixture's own install is dropped after the base teardown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/rules/device_field_kit.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

extern "C" {
// C linkage carries no parameter types, so the linker would not notice if this declaration and the
// definition drifted apart. Keep the signature in step by hand.
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace rule_values;
using namespace modeltest;

// Builds a set holding integer items only. An id left out of the list is absent from the set, not
// zero, and several tests use that to see what a converter does when one of its targets is not
// there.
std::unique_ptr<CAttrSet> Set(const std::vector<Item>& values) {
  auto set = std::make_unique<CAttrSet>(true);
  for (const Item& v : values) set->Add(v.id, std::make_unique<CAttrIntValue>(v.value));
  return set;
}

// ---- a device object of the frame's own base, with records described by the kit

constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
// These rows match two items together. With 404 at 1 and 405 at 2 the second row gives 6; with 405
// at 3 no row matches and the field becomes 0.
constexpr ValueMapEntry kPair[] = {{1, 1, 5, 0}, {1, 2, 6, 0}};
// Each row gives the record offset, the item, an optional second item and the value table. The
// third row has an empty table, so item 12 is copied as it is, in four bytes. The last row names a
// second offset, 26, which receives the same value as offset 24.
constexpr RecordField kStatusFields[] = {
    {16, 404, 0, kOnOff},
    {18, 404, 405, kPair},
    {20, 12, 0, {}, 4},
    {24, 406, 0, kOnOff, 2, 26},
};
// Item 347 goes to offset 100 in a field of 8 bytes.
constexpr RecordTextField kStatusTexts[] = {{100, 8, 347}};
constexpr size_t kStatusCleared[] = {30};
// Both ends are included: bytes 40 to 43 are zeroed, while 39 and 44 have to keep what they held.
constexpr ByteRange kStatusRanges[] = {{40, 43}};
constexpr FixedWord kStatusFixed[] = {{32, 3}};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts, kStatusCleared, kStatusRanges, kStatusFixed};

constexpr DeviceField kDeviceWrites[] = {{"sTrayModuleSelect", 902, 805, kOnOff}};
// The text at offset 416 occupies 36 bytes, yet at most 8 characters of it are accepted for item
// 1025. The field size and the accepted length are separate limits, and the update tests cross
// each of them.
constexpr DeviceText kDeviceTexts[] = {{416, 36, 1025, 8}};
constexpr DeviceSpec kDevice[] = {{kDeviceWrites, kDeviceTexts}};
// The read direction of the tray field: a stored 0 in item 805 comes back as 2 in the record,
// through the second row of kOnOff.
constexpr RecordField kDeviceReads[] = {{902, 805, 0, kOnOff}};
constexpr StatusSpec kDeviceRead{kDeviceReads};

// A device whose record methods only pass a table to the kit's shared bodies. The derived devices
// further down keep this pattern and exchange the tables.
class CKitDevice : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  // Replaces the system code after construction, so one test can walk through many system families
  // without running on them.
  void SetOsCode(DWORD code) { osCode_ = code; }
  // The lambda names CDrvQvBase::GetStatus with its class. An unqualified call would be virtual,
  // come back to this override and recurse without end.
  int GetStatus(PrintStatus* s) override {
    return StatusBody(*this, s, u"状態", u"CKitDevice::GetStatus()",
                      [this](PrintStatus* p) { return CDrvQvBase::GetStatus(p); }, kStatus);
  }
  int GetDeviceInfo(DeviceInfo* d) override {
    return DeviceInfoBody(*this, d, u"デバイス情報取得", u"CKitDevice::GetDeviceInfo()",
                          [this](DeviceInfo* p) { return CDrvQvBase::GetDeviceInfo(p); }, kDeviceRead);
  }
  // Unlike the two readers, the update gets no base call: what is written follows from the parts
  // listed in kDevice.
  int SetDeviceInfo(DeviceInfo* d) override {
    return SetDeviceInfoBody(*this, d, u"デバイス情報設定", u"CKitDevice::SetDeviceInfo()", kDevice);
  }
};

class KitRecords : public ModelTest {
 protected:
  void SetUp() override {
    // Installed before any Open, so that the object behind the handle is a CKitDevice and its
    // overrides are the ones reached.
    model = std::make_unique<InstallUnregistered<CKitDevice>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                              "2.0.0.0", kKindPrinter, 0, 1);
    // The store is shared between tests, so it is emptied and then seeded. The items are present
    // with value 0, which makes their reads succeed; 406 is not seeded, and the test that needs it
    // supplies it.
    CMemoryItems::items.clear();
    for (DWORD id : {404u, 405u, 805u, 12u}) SetInt(id, 0);
    SetText(347, "");
    SetText(1025, "");
  }
  // The base teardown runs while the installed class still exists; only then is the install
  // dropped. Keep this order in every fixture of this kind.
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CKitDevice>> model;
};

TEST_F(KitRecords, StatusFieldsTextsAndClearedWords) {
  // A successful read without a matching row writes 0: item 404 at 7 turns the filled word at 16
  // into 0. That differs from a failed read, which leaves the word alone.
  struct Case {
    std::vector<Item> given;
    const char* text;
    size_t offset;
    LONG want;
    size_t bytes = 2;
  } cases[] = {
      {{{404, 1}}, "", 16, 1},
      {{{404, 0}}, "", 16, 2},
      {{{404, 7}}, "", 16, 0},  // no row
      {{{404, 1}, {405, 2}}, "", 18, 6},
      {{{404, 1}, {405, 3}}, "", 18, 0},
      {{{12, 70000}}, "", 20, 70000, 4},
      {{}, "", 32, 3},
      {{{12, 70000}}, "", 30, 0},
  };
  for (const Case& c : cases) {
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    // The 0x55 filling makes untouched bytes visible: a word nobody wrote reads 0x5555, which is
    // not a result any of these tables gives.
    std::vector<BYTE> record(200, 0x55);
    // ApplyStatusSpec is called here without the body that normally surrounds it, so the test
    // builds the driver data itself before items are read.
    h->object->CreatePDInfo();
    ApplyStatusSpec(*h->object, record.data(), kStatus);
    LONG got = 0;
    // The value 70000 does not fit in 16 bits; a word read would show 4464. The four-byte field is
    // therefore copied whole.
    if (c.bytes == 4)
      std::memcpy(&got, record.data() + c.offset, 4);
    else
      got = Word(record.data(), c.offset);
    EXPECT_EQ(got, c.want) << "offset " << c.offset;
    EXPECT_EQ(Word(record.data(), 30), 0);
    for (size_t at = 40; at <= 43; ++at) EXPECT_EQ(record[at], 0) << at;
    // The neighbours of the cleared range prove that it does not reach one byte too far at either
    // end.
    EXPECT_EQ(record[39], 0x55);
    EXPECT_EQ(record[44], 0x55);
    Close();
  }
  // Through the operation's body, over the base's record.
  SetText(347, "Plan");
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(TextAt(&s, 100, 8), "Plan");
}

// A field with a second field reads its item once and gives both the value; a failed read leaves both.
TEST_F(KitRecords, OneReadIntoTwoFields) {
  for (const LONG stored : {LONG{1}, kAbsent}) {
    Given({{406, stored}});
    // Item reads are counted from trace rows, so the sink is in place before Open and the handle
    // is opened with both log bits.
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    std::vector<BYTE> record(200, 0x55);
    h->object->CreatePDInfo();
    ApplyStatusSpec(*h->object, record.data(), kStatus);
    EXPECT_EQ(Only(ItemReads(s.sink.Texts()), {406}), (std::vector<unsigned>{406}));
    // A stored 1 maps to 1 through kOnOff. With the item absent, both words keep the filling, so
    // the second place is not written from a default either.
    const LONG want = stored == 1 ? 1 : 0x5555;
    EXPECT_EQ(Word(record.data(), 24), want);
    EXPECT_EQ(Word(record.data(), 26), want);
    Close();
  }
}

// Limits that depend on the driver data are asked once, inside the scope, and decide what is accepted.
TEST_F(KitRecords, FormLimitsAskedInTheScope) {
  // The four numbers are least and greatest long edge, then least and greatest short edge. The
  // form tried below is 6000 by 2000: it exceeds the long limit of 3000 in kShort and fits the
  // 9000 in kLong.
  static constexpr LONG kShort[4] = {1000, 3000, 1000, 3000}, kLong[4] = {1000, 9000, 1000, 3000};
  // Static locals can be used by the lambda without a capture. They keep their values between
  // rounds, which is why the loop sets both again.
  static int asked;
  static bool longPaper;
  const UserFormLimitsOf limits = [](CDrvQvBase& o) {
    ++asked;
    LONG option = 0;
    o.CreatePDInfo();
    // The value read is not used for the decision. The read leaves a row for item 12 in the trace,
    // which shows when the limits were asked.
    o.GetData(&option, 12);
    return longPaper ? UserFormLimits{kLong, kLong} : UserFormLimits{kShort, kShort};
  };
  // A type detail from 1000 on registers forms of this generation.
  model.reset();
  // The pointer was emptied first because make_unique runs before the assignment: without the
  // reset, the second install would be constructed while the first still stood under the same
  // name.
  model = std::make_unique<InstallUnregistered<CKitDevice>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                            "2.0.0.0", kKindPrinter, 1000, 1);
  for (const bool lengthened : {false, true}) {
    asked = 0;
    longPaper = lengthened;
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    // Rows written by Open are skipped, since it may read item 12 for its own purposes.
    const size_t before = s.sink.Texts().size();
    EXPECT_EQ(SetFormHJVer6Checked(*h->object, u"CKitDevice::SetForm_HJVer6()", limits, 6000, 2000, "L", 1, 0),
              lengthened ? 1 : 0);
    EXPECT_EQ(asked, 1);
    std::vector<std::string> order;
    const auto texts = s.sink.Texts();
    for (size_t i = before; i < texts.size(); ++i) {
      if (texts[i].find("CKitDevice::SetForm_HJVer6()") != std::string::npos) order.push_back("scope");
      // Item 12 appears in the trace in hexadecimal, as 0x0000000c. Exactly one scope row followed
      // by one item row is accepted, so a second question or one asked ahead of the scope would
      // both show.
      if (texts[i].find("(0x0000000c)") != std::string::npos) order.push_back("12");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"scope", "12"}));
    Close();
  }
}

// A pair field reads both its items, also when the first cannot be read; the field stays as it was.
TEST_F(KitRecords, APairFieldReadsBothItems) {
  Given({{404, kAbsent}, {405, 2}});
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  std::vector<BYTE> record(200, 0x55);
  h->object->CreatePDInfo();
  ApplyStatusSpec(*h->object, record.data(), kStatus);
  // The first 404 belongs to the single field at offset 16. The pair field then reads 404 again
  // and goes on to 405 although 404 failed, giving three reads in this order.
  EXPECT_EQ(Only(ItemReads(s.sink.Texts()), {404, 405}), (std::vector<unsigned>{404, 404, 405}));
  EXPECT_EQ(Word(record.data(), 18), 0x5555);
  Close();
}

// A refused update leaves nothing behind: the next call reads the stored items again.
TEST_F(KitRecords, ARefusedThenASuccessfulDeviceUpdate) {
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d{};
  d.sTrayModuleSelect = 1;
  // The record was zeroed, so these nine characters are properly terminated and only the limit of
  // 8 refuses them.
  std::memset(d.jobOwnerName, 'o', 9);  // over its limit of 8
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  EXPECT_EQ(CMemoryItems::saves, 0);
  // The tray value in the same record was acceptable on its own. It is still not stored, because
  // one refused text refuses the whole update.
  EXPECT_EQ(Int(805), 0);
  DeviceInfo read{};
  ASSERT_EQ(h->object->GetDeviceInfo(&read), 1);
  // Reading through the same open object shows that the refused 1 does not linger in its working
  // data: the stored 0 comes back as 2.
  EXPECT_EQ(read.sTrayModuleSelect, 2);  // the stored value, not the refused one

  std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName);
  // Eight characters are exactly the limit and have to pass, so together with the nine above both
  // sides of the boundary are covered.
  std::memset(d.jobOwnerName, 'o', 8);
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  EXPECT_EQ(Int(805), 1);
  EXPECT_EQ(Text(1025), "oooooooo");
  // A text that fills its field without its zero is too long.
  std::memset(d.jobOwnerName, 'p', sizeof d.jobOwnerName);
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  EXPECT_EQ(Text(1025), "oooooooo");
}

// A field with the table no record value matches is traced and never written; an empty table would write the
// value as it is.
constexpr DeviceField kTraceOnlyWrites[] = {{"sTrayModuleSelect", 902, 805, device_fields::kNoRow}};
// Same field and item as above with an empty table, which lets the record's 7 through to the item
// unchanged. The two tables differ only in this, so do not use one for the other.
constexpr DeviceField kAsItIsWrites[] = {{"sTrayModuleSelect", 902, 805, {}}};
TEST_F(KitRecords, AFieldTracedAndNeverWritten) {
  SetInt(805, 3);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  h->object->CreatePDInfo();
  // WriteDeviceFields traces into a scope handed to it. The update body normally supplies that
  // scope; here the test opens its own.
  CTraceScope scope(u"", u"fields", nullptr, kLogTrace);
  // The list takes in both ends of the 16-bit range and the values kOnOff would accept, so a row
  // matching by accident would change the 3 in item 805.
  for (SHORT value : {SHORT(0), SHORT(1), SHORT(2), SHORT(-1), SHORT(0x7FFF), SHORT(-0x8000)}) {
    DeviceInfo d{};
    d.sTrayModuleSelect = value;
    // The field table works with byte offsets from the start of the record, hence the cast: offset
    // 902 is where sTrayModuleSelect lies.
    WriteDeviceFields(*h->object, scope, reinterpret_cast<const BYTE*>(&d), kTraceOnlyWrites);
    EXPECT_EQ(Working(805), 3) << value;
  }
  const std::vector<std::string> lines = s.sink.Texts();
  // One row with the field's name per call: six values give six rows, although none of them was
  // written.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "lpInfo->sTrayModuleSelect"), 6);
  DeviceInfo d{};
  d.sTrayModuleSelect = 7;
  WriteDeviceFields(*h->object, scope, reinterpret_cast<const BYTE*>(&d), kAsItIsWrites);
  EXPECT_EQ(Working(805), 7);
}

// A part's step runs before its fields: it may change the caller's record, which the fields then read, and
// write items of its own; the steps of parts after a refused one do not run.
void ForceTrayModule(CDrvQvBase& o, CTraceScope&, DeviceInfo* d) {
  if (d->sDuplex == 1) d->sTrayModuleSelect = 2;
  o.SetData(77, 12);
}
// Marks in item 404 that a part after the first was reached.
void MarkLaterPart(CDrvQvBase& o, CTraceScope&, DeviceInfo*) { o.SetData(1, 404); }
// The second part has no fields, texts or passwords. It consists of its step alone, so item 404
// can become 1 only when the update gets past the first part.
constexpr DeviceSpec kSteppedDevice[] = {
    {kDeviceWrites, kDeviceTexts, {}, ForceTrayModule},
    {{}, {}, {}, MarkLaterPart},
};
class CSteppedDevice : public CKitDevice {
 public:
  using CKitDevice::CKitDevice;
  int SetDeviceInfo(DeviceInfo* d) override {
    return SetDeviceInfoBody(*this, d, u"デバイス情報設定", u"CSteppedDevice::SetDeviceInfo()", kSteppedDevice);
  }
};

TEST_F(KitRecords, APartsStepRunsBeforeItsFields) {
  // The fixture's device goes first, because the replacement is installed under the same catalogue
  // name.
  model.reset();
  auto stepped = std::make_unique<InstallUnregistered<CSteppedDevice>>(
      machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
  // With duplex 1 the step turns the caller's tray value from 1 into 2, and the field then reads
  // that 2, so item 805 does not become 1. In the refused case the record still shows 2
  // afterwards, since the caller's copy is not restored, while the 77 written by the step is not
  // saved.
  struct Case {
    const char* what;
    SHORT duplex;
    size_t ownerChars;
    int result;
    SHORT recordTray;
    LONG tray, step, later;
  } cases[] = {
      {"step changes the record", 1, 3, 1, 2, 0, 77, 1},
      {"step leaves the record", 0, 3, 1, 1, 1, 77, 1},
      {"refused: later step skipped", 1, 9, 0, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful case stores its results, so the items are put back to 0 before the next one;
    // otherwise a leftover 77 or 1 would look like the work of a step that never ran.
    CMemoryItems::items.clear();
    for (DWORD id : {404u, 805u, 12u}) SetInt(id, 0);
    SetText(1025, "");
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    d.sDuplex = c.duplex;
    d.sTrayModuleSelect = 1;
    std::memset(d.jobOwnerName, 'o', c.ownerChars);
    EXPECT_EQ(h->object->SetDeviceInfo(&d), c.result);
    EXPECT_EQ(d.sTrayModuleSelect, c.recordTray);
    EXPECT_EQ(Int(805), c.tray);
    EXPECT_EQ(Int(12), c.step);
    EXPECT_EQ(Int(404), c.later);
    Close();
  }
}

// A part's check runs after its step and before its fields: it may write items; when it refuses, neither the
// part's fields nor the later parts are written and nothing is saved.
bool RefuseOnDuplex(CDrvQvBase& o, CTraceScope&, const DeviceInfo* d) {
  o.SetData(77, 12);
  return d->sDuplex != 1;
}
// The fourth place of a part is its step and the fifth its check. The first part has no step, so
// its null pointer has to be accepted.
constexpr DeviceSpec kCheckedDevice[] = {
    {kDeviceWrites, {}, {}, nullptr, RefuseOnDuplex},
    {{}, {}, {}, MarkLaterPart},
};
class CCheckedDevice : public CKitDevice {
 public:
  using CKitDevice::CKitDevice;
  int SetDeviceInfo(DeviceInfo* d) override {
    return SetDeviceInfoBody(*this, d, u"デバイス情報設定", u"CCheckedDevice::SetDeviceInfo()", kCheckedDevice);
  }
};

TEST_F(KitRecords, APartsCheckMayRefuseTheUpdate) {
  model.reset();
  auto checked = std::make_unique<InstallUnregistered<CCheckedDevice>>(
      machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
  struct Case {
    const char* what;
    SHORT duplex;
    int result;
    LONG tray, check, later;
  } cases[] = {
      {"check passes", 0, 1, 1, 77, 1},
      {"check refuses", 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMemoryItems::items.clear();
    // The count of saves is reset for each case; without this, the save of the passing case would
    // hide whether the refused one saved.
    CMemoryItems::saves = 0;
    for (DWORD id : {404u, 805u, 12u}) SetInt(id, 0);
    SetText(1025, "");
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    d.sDuplex = c.duplex;
    d.sTrayModuleSelect = 1;
    EXPECT_EQ(h->object->SetDeviceInfo(&d), c.result);
    EXPECT_EQ(Int(805), c.tray);
    EXPECT_EQ(Int(12), c.check);
    EXPECT_EQ(Int(404), c.later);
    // Refusing means no save at all, not a save of unchanged values.
    EXPECT_EQ(CMemoryItems::saves > 0, c.result == 1);
    Close();
  }
}

// A device of two password pairs: the first texts read back from items (the frame reads 1052 into 715), the
// second text of the first pair from 1065; the second pair reads back empty, and so does the text at 1368.
constexpr RecordTextField kPairReads[] = {{821, 17, 1065}};
constexpr StatusSpec kPairRead{{}, kPairReads};
// Each row gives offset and size of the first text, offset and size of the second, the item of
// each, a further item cleared together with them, and the least and greatest length of a new
// first text. In the first pair these lengths are 4 and 12. In the second pair the further item is
// 0, meaning there is none.
constexpr DevicePassword kPairPasswords[] = {
    {715, 24, 821, 17, 36867, 1065, 1052, 4, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
};
// Item 1070 is written from offset 1368 but not listed among the reads. The record therefore shows
// an empty text although the item holds one, and an untouched empty field must not erase it.
constexpr DeviceText kUnreadText[] = {{1368, 34, 1070, 32}};
constexpr DeviceSpec kPairDevice[] = {{{}, kUnreadText, kPairPasswords}};
class CPairDevice : public CKitDevice {
 public:
  using CKitDevice::CKitDevice;
  int GetDeviceInfo(DeviceInfo* d) override {
    return DeviceInfoBody(*this, d, u"デバイス情報取得", u"CPairDevice::GetDeviceInfo()",
                          [this](DeviceInfo* p) { return CDrvQvBase::GetDeviceInfo(p); }, kPairRead);
  }
  int SetDeviceInfo(DeviceInfo* d) override {
    return SetDeviceInfoBody(*this, d, u"デバイス情報設定", u"CPairDevice::SetDeviceInfo()", kPairDevice);
  }
};

// A pair or text that still holds what the record read back writes nothing, also when it reads back empty; a
// changed one is written by its rule.
TEST_F(KitRecords, APasswordPairKeepsWhatTheRecordReadBack) {
  model.reset();
  InstallUnregistered<CPairDevice> pairs(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0",
                                         kKindPrinter, 0, 1);
  // Clears one byte more than the text needs, so the new text is terminated. Bytes behind that
  // zero keep what was there, and an empty text writes just the single zero.
  auto put = [](DeviceInfo& d, size_t at, const std::string& text) {
    std::memset(reinterpret_cast<BYTE*>(&d) + at, 0, text.size() + 1);
    std::memcpy(reinterpret_cast<BYTE*>(&d) + at, text.data(), text.size());
  };
  // Whether an empty text clears anything depends on what was read back. If 1052 was empty, an
  // empty first text counts as unchanged and 36867 keeps "old2"; if it was "t2", emptying the
  // field is a change and clears 36867, 1065 and 1052. The least length is likewise applied to
  // changed texts only: a read-back "abc" passes, a newly given "abc" is refused.
  struct Case {
    const char* what;
    std::string readFirst, readSecond;  // items 1052 and 1065
    std::function<void(DeviceInfo&)> change;
    int result;
    std::vector<std::pair<DWORD, std::string>> stored;
  } cases[] = {
      {"unchanged", "t2", "s2", [](DeviceInfo&) {}, 1,
       {{36867, "old2"}, {1065, "s2"}, {1052, "t2"}, {36870, "old4"}, {1085, "s4"}, {1070, "kept"}}},
      {"a text the record does not read back, given", "t2", "s2", [&](DeviceInfo& d) { put(d, 1368, "n70"); }, 1,
       {{1070, "n70"}, {36867, "old2"}}},
      {"unchanged, read back empty", "", "", [](DeviceInfo&) {}, 1,
       {{36867, "old2"}, {1065, ""}, {1052, ""}, {36870, "old4"}, {1085, "s4"}}},
      {"a read-back text below the least length", "abc", "", [](DeviceInfo&) {}, 1,
       {{36867, "old2"}, {1052, "abc"}}},
      {"a new first text", "t2", "s2", [&](DeviceInfo& d) { put(d, 715, "new2"); }, 1,
       {{36867, "new2"}, {1065, "s2"}, {1052, "t2"}}},
      {"a new first text below the least length", "t2", "s2", [&](DeviceInfo& d) { put(d, 715, "abc"); }, 0,
       {{36867, "old2"}}},
      {"a new second text beside a kept first one", "t2", "s2", [&](DeviceInfo& d) { put(d, 821, "n2"); }, 1,
       {{36867, "old2"}, {1065, "n2"}, {1052, "t2"}}},
      {"the first text emptied", "t2", "", [&](DeviceInfo& d) { put(d, 715, ""); }, 1,
       {{36867, ""}, {1065, ""}, {1052, ""}, {36870, "old4"}}},
      {"both texts of a pair read back empty, the second one given", "", "",
       [&](DeviceInfo& d) { put(d, 1442, "n4"); }, 1, {{36870, "old4"}, {1085, "n4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMemoryItems::items.clear();
    // The items holding "old2" and "old4" are not among the texts the record reads. A kept
    // password therefore has to survive without the caller ever seeing it.
    GivenTexts({{36867, "old2", kDdmClassWriteOnlyText}, {36870, "old4", kDdmClassWriteOnlyText},
                {1052, c.readFirst}, {1065, c.readSecond}, {1085, "s4"}, {1070, "kept"}});
    EXPECT_EQ(ApplyDevice(c.change), c.result);
    for (const auto& [id, text] : c.stored) EXPECT_EQ(Text(id), text) << id;
  }
}

// A device whose text at 1402 and stored form at 1442 read back longer than it writes them: 1083 up to its
// field's 25 characters (the class takes 8), 1085 filling its 18 bytes without a zero.
constexpr RecordTextField kLongReads[] = {{1402, 26, 1083}, {1442, 18, 1085}};
constexpr StatusSpec kLongRead{{}, kLongReads};
// The same field at 1402 on the way back: 26 bytes wide, with at most 8 characters accepted. The
// gap between reading and writing is what the test below is about.
constexpr DeviceText kShortText[] = {{1402, 26, 1083, 8}};
constexpr DevicePassword kLongPair[] = {{1428, 14, 1442, 18, 36870, 1085, 0, 0, 12}};
constexpr DeviceSpec kLongDevice[] = {{{}, kShortText, kLongPair}};
class CLongTextDevice : public CKitDevice {
 public:
  using CKitDevice::CKitDevice;
  int GetDeviceInfo(DeviceInfo* d) override {
    return DeviceInfoBody(*this, d, u"デバイス情報取得", u"CLongTextDevice::GetDeviceInfo()",
                          [this](DeviceInfo* p) { return CDrvQvBase::GetDeviceInfo(p); }, kLongRead);
  }
  int SetDeviceInfo(DeviceInfo* d) override {
    return SetDeviceInfoBody(*this, d, u"デバイス情報設定", u"CLongTextDevice::SetDeviceInfo()", kLongDevice);
  }
};

// A text or stored form that still holds its read-back is neither written nor checked, however long; a changed
// one is checked as before.
TEST_F(KitRecords, ReadBackTextsLongerThanTheClassWritesAreKept) {
  model.reset();
  InstallUnregistered<CLongTextDevice> longer(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0",
                                              kKindPrinter, 0, 1);
  // Twenty characters fit the 26-byte field but exceed the 8 the update takes. Eighteen characters
  // fill the stored form's field to its last byte, leaving no room for a zero. Both would be
  // refused if they were given as new texts.
  const std::string text(20, 't'), form(18, 'f');
  auto put = [](DeviceInfo& d, size_t at, const std::string& t) {
    std::memset(reinterpret_cast<BYTE*>(&d) + at, 0, t.size() + 1);
    std::memcpy(reinterpret_cast<BYTE*>(&d) + at, t.data(), t.size());
  };
  // The changed form is written as "f2" and a zero over eighteen f's, so later bytes still hold
  // old characters. Storing exactly "f2" shows that the text ends at its zero. The text
  // "another-long" has 12 characters and is refused, which leaves the form untouched as well.
  struct Case {
    const char* what;
    std::function<void(DeviceInfo&)> change;
    int result;
    std::string text1083, form1085;
  } cases[] = {
      {"unchanged", [](DeviceInfo&) {}, 1, text, form},
      {"the text changed to another too long for the class", [&](DeviceInfo& d) { put(d, 1402, "another-long"); },
       0, text, form},
      {"the text changed to one the class takes", [&](DeviceInfo& d) { put(d, 1402, "short"); }, 1, "short", form},
      {"the stored form changed", [&](DeviceInfo& d) { put(d, 1442, "f2"); }, 1, text, "f2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMemoryItems::items.clear();
    GivenTexts({{36870, "old4", kDdmClassWriteOnlyText}, {1083, text}, {1085, form}});
    EXPECT_EQ(ApplyDevice(c.change), c.result);
    EXPECT_EQ(Text(1083), c.text1083);
    EXPECT_EQ(Text(1085), c.form1085);
    EXPECT_EQ(Text(36870), "old4");
  }
}

// A pair without a second item clears its password and stored form only: no item 0 is added.
TEST_F(KitRecords, APasswordPairWithoutASecondItem) {
  // The seventh number is 0: there is no further item to clear for this pair.
  constexpr DevicePassword kLonePassword{1428, 14, 1442, 18, 36870, 1085, 0, 0, 12};
  SetText(1085, "kept");
  ASSERT_NE(Open(), nullptr);
  // The password writer is called outside the update body, so the driver data has to be built here
  // first.
  ASSERT_TRUE(h->object->CreatePDInfo());
  // 1460 bytes end exactly where the pair's last field ends, at 1442 + 18. A smaller record would
  // be read past its end.
  const BYTE empty[1460] = {};
  EXPECT_TRUE(WriteDevicePassword(*h->object, empty, kLonePassword));
  char text[8] = {};
  // Asking for item 0 has to fail, which shows that clearing did not add one. Item 1085 still
  // exists and has gone from "kept" to an empty text.
  EXPECT_EQ(h->object->GetData(text, sizeof text, 0), 0);
  EXPECT_EQ(h->object->GetData(text, sizeof text, 1085), 1);
  EXPECT_EQ(std::string(text), "");
}

TEST(ModelKitRecords, PasswordsAndTextsHoldTheirFields) {
  // Two fields of 8 bytes lie side by side in a 16-byte record, and a new text may have 1 to 6
  // characters. "abcdefg" has 7 and is refused although it fits its field with a zero. Eight
  // characters leave no zero, so reading on would run into the neighbouring field.
  constexpr DevicePassword kPassword{0, 8, 8, 8, 36865, 1063, 1034, 1, 6};
  // The second text is looked at only when the first is empty: the same unterminated "ssssssss" is
  // refused alone but does no harm beside "abc". Two empty texts are a valid request, not an
  // error.
  struct Case {
    const char* what;
    std::string fresh, stored;
    bool ok;
  } cases[] = {
      {"new", "abc", "", true},
      {"new too long", "abcdefg", "", false},
      {"stored", "", "form", true},
      {"stored without its zero", "", std::string(8, 's'), false},
      {"new without its zero", std::string(8, 'n'), "", false},
      {"new, the stored one not read", "abc", std::string(8, 's'), true},
      {"both empty", "", "", true},
  };
  CKitDevice device(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const Case& c : cases) {
    BYTE record[16] = {};
    std::memcpy(record, c.fresh.data(), c.fresh.size());
    std::memcpy(record + 8, c.stored.data(), c.stored.size());
    EXPECT_EQ(WriteDevicePassword(device, record, kPassword), c.ok) << c.what;
  }
  std::string out;
  // The result tells which text was taken: 2 for the second, because the first is empty. A null
  // text gives -1, which callers have to keep apart from an empty one.
  EXPECT_EQ(PickText(out, "", "b"), 2);
  EXPECT_EQ(out, "b");
  EXPECT_EQ(PickText(out, nullptr, "b"), -1);
}

// ---- member kinds

constexpr DWORD kSwitchT[] = {94};
constexpr DWORD kSwitchNt[] = {350};
constexpr ConverterSpec AC_Switch = SystemSplit(ConverterSpec{"AC_Switch", 1073, kSwitchT, words::kYesNoRows}, kSwitchNt);
// Differs from AC_Switch only for a system with neither family bit: this one then includes the
// second item, AC_Switch does not.
constexpr ConverterSpec AC_SwitchNot9x =
    SplitUnless9x(ConverterSpec{"AC_SwitchNot9x", 1073, kSwitchT, words::kYesNoRows}, kSwitchNt);
constexpr DWORD kNameT[] = {560};
// The length may run from 0 to 5 characters: "Sales" just fits, "Sales1" is refused and the empty
// text is accepted.
constexpr ConverterSpec AC_Name{"AC_Name", 1475, kNameT, ConvKind::SingleByteText, 0, 5};
constexpr DWORD kMixedT[] = {94, 560};
// After its keyword each row holds one entry per target, here number item 94 and text item 560.
// "Bad" offers a text to the number item and is refused; X leaves a target as it is, so "Keep"
// succeeds without changing either.
constexpr Arg kTextForNumberRows[] = {"Bad", "text", "x", "Keep", X, X, "Good", 1, "y"};
constexpr ConverterSpec AC_Mixed{"AC_Mixed", 1500, kMixedT, kTextForNumberRows};
// The reverse mismatch: 1 would suit the number item, but 2 does not suit the text item. Item 94
// has to stay at 7 too, so entries are not written one by one until one fails.
constexpr Arg kNumberForTextRows[] = {"Bad", 1, 2};
constexpr ConverterSpec AC_Mixed2{"AC_Mixed2", 1501, kMixedT, kNumberForTextRows};

// Member lists that are not a printer object.
class CListsOnly : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

TEST(ModelKitMembers, OwnerTestsAndSystemSplitConverters) {
  // The 9x family shows as bit 0x100 and the NT family as bit 0x200, so 0xA00 counts as NT and 0
  // as neither. Of the decimal codes, 544 and 576 fail both of the last two tests, while 640 fails
  // only the wider one.
  struct Case {
    DWORD os;
    bool is9x, isNt;
    LONG second;  // item 350 after "Yes"
    bool notVistaOr7 = true;
    bool notVistaTo81 = true;
  } cases[] = {{0x101, true, false, 0},           {0x104, true, false, 0},
               {0x202, false, true, 1},           {0xA00, false, true, 1},
               {544, false, true, 1, false, false}, {576, false, true, 1, false, false},
               {640, false, true, 1, true, false}, {0x208, false, true, 1},
               {0, false, false, 0}};
  for (const Case& c : cases) {
    CKitDevice device(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
    device.SetOsCode(c.os);
    EXPECT_EQ(Is9xFamilyOwner(device), c.is9x) << c.os;
    EXPECT_EQ(IsNtFamilyOwner(device), c.isNt) << c.os;
    EXPECT_EQ(IsNotVistaOr7Owner(device), c.notVistaOr7) << c.os;
    EXPECT_EQ(IsNotVistaTo81Owner(device), c.notVistaTo81) << c.os;
    CTableConverter conv(device, AC_Switch);
    auto set = Set({{94, 0}, {350, 0}});
    EXPECT_EQ(conv.Convert(1073, "yes", set.get()), 1);
    EXPECT_EQ(GetAttrInt(set.get(), 94), 1);
    EXPECT_EQ(GetAttrInt(set.get(), 350), c.second) << c.os;
    // On the NT family the second item is a target as well.
    auto without = Set({{94, 0}});
    EXPECT_EQ(conv.Convert(1073, "yes", without.get()), c.isNt ? 0 : 1) << c.os;
    // Split unless of the 9x family: the second item also without either family bit.
    CTableConverter not9x(device, AC_SwitchNot9x);
    auto both = Set({{94, 0}, {350, 0}});
    EXPECT_EQ(not9x.Convert(1073, "yes", both.get()), 1);
    EXPECT_EQ(GetAttrInt(both.get(), 350), c.is9x ? 0 : 1) << c.os;
    // With 350 absent and required, item 94 must still be 0 afterwards: a conversion that cannot
    // reach all its targets writes none.
    auto first = Set({{94, 0}});
    EXPECT_EQ(not9x.Convert(1073, "yes", first.get()), c.is9x ? 1 : 0) << c.os;
    EXPECT_EQ(GetAttrInt(first.get(), 94), c.is9x ? 1 : 0) << c.os;
  }
  CListsOnly lists;
  EXPECT_FALSE(Is9xFamilyOwner(lists));
  EXPECT_FALSE(IsNtFamilyOwner(lists));
  EXPECT_FALSE(IsNotVistaOr7Owner(lists));
  EXPECT_FALSE(IsNotVistaTo81Owner(lists));
}

TEST(ModelKitMembers, SingleByteTextsAndTypedWrites) {
  CQvDdmBase owner(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  // Each case starts from 7 and "old", so a refusal shows as both values unchanged. The tab and
  // the byte 0xE9 are refused for their characters, "Sales1" for its length.
  struct Case {
    const ConverterSpec* spec;
    const char* value;
    int result;
    LONG number;
    std::string text;
  } cases[] = {
      {&AC_Name, "Sales", 1, 7, "Sales"},   {&AC_Name, "Sale\t", 0, 7, "old"}, {&AC_Name, "caf\xE9", 0, 7, "old"},
      {&AC_Name, "Sales1", 0, 7, "old"},    {&AC_Name, "", 1, 7, ""},
      {&AC_Mixed, "Bad", 0, 7, "old"},      {&AC_Mixed, "Keep", 1, 7, "old"},   {&AC_Mixed, "Good", 1, 1, "y"},
      {&AC_Mixed2, "Bad", 0, 7, "old"},  // the text entry refuses the whole write
  };
  for (const Case& c : cases) {
    auto set = Set({{94, 7}});
    set->Add(560, std::make_unique<CAttrStringValue>("old"));
    CTableConverter conv(owner, *c.spec);
    EXPECT_EQ(conv.Convert(c.spec->keywordId, c.value, set.get()), c.result) << c.spec->name << " " << c.value;
    EXPECT_EQ(GetAttrInt(set.get(), 94), c.number) << c.spec->name << " " << c.value;
    EXPECT_STREQ(GetAttrString(set.get(), 560), c.text.c_str()) << c.spec->name << " " << c.value;
  }
  // Space and tilde are the lowest and highest characters accepted; 0x7F, directly after the
  // tilde, is not.
  EXPECT_TRUE(IsSingleByteText(" ~"));
  EXPECT_FALSE(IsSingleByteText("\x7F"));
}

// A base class's members, and a derived class that switches some off, moves some to another list and
// replaces one by name.
class CRefusingDevice : public CAttrConverter {
 public:
  explicit CRefusingDevice(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Option") {}
};
constexpr RuleInput kAlwaysIn[] = {{12}};
// X matches whatever value item 12 has, and P refuses. A rule with this row therefore refuses as
// long as it is in force.
constexpr Arg kRefuseRows[] = {X, P};
constexpr RuleSpec CSR_Refuse{"CSR_Refuse", "CKit", kAlwaysIn, {}, kRefuseRows};
// Carries the name of the base's rule but no inputs and no rows. Added later, it takes the place
// of CSR_Refuse and then always allows.
constexpr RuleSpec CSR_RefuseOff{"CSR_Refuse", "CKitDerived", {}, {}, {}};
constexpr OffDeviceSpec DEVAC_OptionOff{"DEVAC_Option"};
constexpr RefusedSpec DEVAC_Refused{"DEVAC_Refused", 0};
constexpr DWORD kCopiesT[] = {12};
constexpr ConverterSpec DEVAC_Copies{"DEVAC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9};
constexpr RuleSpec CSR_DeviceSide{"CSR_DeviceSide", "CKit", kAlwaysIn, {}, kRefuseRows};
constexpr MemberSpec kBase[] = {MakeClass<CRefusingDevice>, CSR_Refuse, DEVAC_Refused};
// In() overrides the list an entry would go to by its kind, and MakeClassIn does the same for a
// class built by its constructor. The class is the one already in the device list, now meant for
// the converter list.
constexpr MemberSpec kDerived[] = {
    DEVAC_OptionOff,
    CSR_RefuseOff,
    MemberSpec(DEVAC_Copies).In(MemberList::Converters),
    MemberSpec(CSR_DeviceSide).In(MemberList::DeviceRules),
    MakeClassIn<CRefusingDevice, MemberList::Converters>,
};

TEST(ModelKitMembers, SwitchedOffMembersAndListOverrides) {
  CQvDdmBase owner(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  // The owner may come with converters of its own, so later positions are counted from this
  // number.
  const size_t converters = owner.converters.size();
  AddMembers(owner, kBase);
  auto set = Set({{12, 3}});
  ASSERT_EQ(owner.deviceConverters.size(), 2u);
  EXPECT_EQ(owner.deviceConverters[0]->Convert(0, "", set.get()), 0);  // refusing: the update stops
  EXPECT_EQ(owner.deviceConverters[1]->Convert(0, "", set.get()), 0);
  EXPECT_EQ(owner.rules.back()->Check(set.get()), 0);

  AddMembers(owner, kDerived);
  // The replacement is not put in the old place: the base's DEVAC_Option is gone and the
  // switched-off one stands at the end. Code relying on positions has to allow for that.
  EXPECT_EQ(Names(owner.deviceConverters), (std::vector<std::string>{"DEVAC_Refused", "DEVAC_Option"}));
  // Switched off, the converter answers 1 and leaves the set alone, so the update goes on where
  // the base's member would have stopped it.
  EXPECT_EQ(owner.deviceConverters[1]->Convert(0, "", set.get()), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 12), 3);
  EXPECT_EQ(owner.rules.back()->name(), "CSR_Refuse");
  EXPECT_EQ(owner.rules.back()->Check(set.get()), 1);  // switched off: always allows
  EXPECT_EQ(Names(owner.deviceRules), std::vector<std::string>{"CSR_DeviceSide"});
  ASSERT_EQ(owner.converters.size(), converters + 2);
  EXPECT_EQ(owner.converters[converters]->name(), "DEVAC_Copies");
  // A DEVAC_Option now stands in this list and a switched-off one in the device list. Names are
  // matched within a list, so neither displaces the other.
  EXPECT_EQ(owner.converters.back()->name(), "DEVAC_Option");
}

// A derived class moves a base's rules between the rule and device-rule lists; the member stays the base's.
constexpr RuleSpec CSR_Second{"CSR_Second", "CKit", kAlwaysIn, {}, kRefuseRows};
constexpr MemberSpec kTwoRules[] = {CSR_Refuse, CSR_Second, CSR_DeviceSide};
// CSR_None names no rule of the owner. Such an entry is passed over, and the entry after it still
// takes effect.
constexpr MemberSpec kMoves[] = {
    MemberSpec::MovedRule("CSR_Refuse", MemberList::DeviceRules),
    MemberSpec::MovedRule("CSR_None", MemberList::DeviceRules),
    MemberSpec::MovedRule("CSR_Second", MemberList::DeviceRules),
};
constexpr MemberSpec kMoveBack[] = {MemberSpec::MovedRule("CSR_Refuse", MemberList::Rules)};

TEST(ModelKitMembers, RulesMovedToAnotherList) {
  CQvDdmBase owner(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  const size_t rules = owner.rules.size(), deviceRules = owner.deviceRules.size();
  AddMembers(owner, kTwoRules);
  // The pointer is kept to show that a move carries the same object to the other list and does not
  // build a new rule.
  CConstraintRule* refuse = owner.rules[rules];
  AddMembers(owner, kMoves);
  // Three rules were added and two moved away, so one remains, CSR_DeviceSide. The device list
  // gains the two in the order of the moves.
  EXPECT_EQ(owner.rules.size(), rules + 1);
  EXPECT_EQ(owner.rules.back()->name(), "CSR_DeviceSide");
  ASSERT_EQ(owner.deviceRules.size(), deviceRules + 2);
  EXPECT_EQ(owner.deviceRules[deviceRules], refuse);
  EXPECT_EQ(owner.deviceRules.back()->name(), "CSR_Second");
  AddMembers(owner, kMoveBack);
  // Moving back appends: the rule returns behind CSR_DeviceSide, not to the first place it had
  // before.
  EXPECT_EQ(owner.rules.back(), refuse);
  EXPECT_EQ(Names(owner.deviceRules).back(), "CSR_Second");
  EXPECT_EQ(owner.deviceRules.size(), deviceRules + 1);
}

// ---- user-paper flags

TEST(ModelKitUserPapers, SizeIndexes) {
  // Two runs of codes are joined into indexes 0 to 19: 262 to 266 give 0 to 4, and 287 to 301 give
  // 5 to 19, which is the code less 282. The codes between the runs, 267 to 286, are not user
  // sizes and give -1, as does a negative code.
  struct Case {
    LONG code;
    int index;
  } cases[] = {{262, 0}, {266, 4}, {267, -1}, {286, -1}, {287, 5}, {301, 19}, {302, -1}, {0, -1}, {-262, -1}};
  for (const Case& c : cases) EXPECT_EQ(UserSizeIndex(c.code), c.index) << c.code;
  static_assert(UserSizeIndex(287) == 5 && UserSizeIndex(267) == -1, "usable in row builders");
  // The second argument is added to the index: 301 has index 19, and 19 + 20 is 39. This is how
  // rows address the second array of a joined table.
  static_assert(UserFlag(262) == Flag(0) && UserFlag(301, 20) == Flag(39));
}

class CKitPapers : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  int LO_CSR_USER(CAttrSet*, std::unique_ptr<CConstraintRule>, int* flags, int count, int) {
    // The window is least and greatest short edge, then least and greatest long edge. The flags
    // are filled only when the caller offers the expected 20 places.
    if (count == 20) UserPaperFlags(*this, {1397, 3300, 1820, 4880}, flags);
    return 1;
  }
};

// Rows per user size whose results are the flags of that size; other sizes are allowed.
constexpr RuleInput kUserIn[] = {{262}, {8}, {16}};
constexpr Arg kDuplexCols[] = {1, 2};
// Duplex 1 is allowed for each user size, and duplex 2 depends on the flag of that size. The size
// comes from the output item unless that says 267, in which case the paper item decides.
constexpr auto kUserRows = EffectiveSizeRows<words::kUserSizes, 0, 2>(
    kSameAsPaperFirst, {}, [](LONG code) { return std::array<LONG, 2>{A, UserFlag(code)}; });
constexpr RuleSpec CSR_UserDuplex{"CSR_UserDuplex", "CKitPapers", kUserIn, kDuplexCols, kUserRows, 1, nullptr, {},
                                  SlotFlags<&CKitPapers::LO_CSR_USER>};

class KitUserPapers : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CKitPapers>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                              "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  // The form name has to be the fixed prefix and the number, since the flags are looked up per
  // numbered form. Spooler forms are measured in thousandths of a millimetre, so edges given in
  // tenths are multiplied by 100: 2970 becomes 297000, or 297 mm.
  void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
  std::unique_ptr<InstallUnregistered<CKitPapers>> model;
};

// A rule with two places per paper: each paper's flag at its stride from the first place, below the count
// only; the other places and a null table are left alone.
TEST_F(KitUserPapers, FlagsAtAStride) {
  AddUserForm(1, 2970, 2100);  // in the window
  AddUserForm(2, 5000, 2100);  // too long
  AddUserForm(3, 1820, 1397);  // in
  ASSERT_NE(Open(), nullptr);
  auto* object = dynamic_cast<CKitPapers*>(h->object);
  ASSERT_NE(object, nullptr);
  int flags[8] = {0, 0, 0, 0, 0, 0, 0, 9};
  // Three papers at stride 2 from place 1 use places 1, 3 and 5. Forms 1 and 3 set theirs, the
  // long form 2 leaves a 0, and the 9 at place 7 has to survive.
  UserPaperFlagsAtStride(*object, {1397, 3300, 1820, 4880}, flags, 3, 2, 1);
  const int want[8] = {0, 1, 0, 0, 0, 1, 0, 9};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(flags[k], want[k]) << k;
  int held[6] = {};
  // Two papers at stride 3 use places 0 and 3. The third would fall on place 6, one past the end
  // of this array, so the count is what keeps the write inside.
  UserPaperFlagsAtStride(*object, {1397, 3300, 1820, 4880}, held, 2, 3, 0);
  const int wantHeld[6] = {1, 0, 0, 0, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(held[k], wantHeld[k]) << k;
  UserPaperFlagsAtStride(*object, {1397, 3300, 1820, 4880}, nullptr, 20, 2, 0);
}

TEST_F(KitUserPapers, FlagsOfPapersInOutOfAndWithoutAForm) {
  AddUserForm(1, 2970, 2100);  // in the window
  AddUserForm(2, 5000, 2100);  // too long
  AddUserForm(3, 1820, 1397);  // at the least bounds
  // no form 4
  ASSERT_NE(Open(), nullptr);
  auto* object = dynamic_cast<CKitPapers*>(h->object);
  ASSERT_NE(object, nullptr);
  int flags[20] = {};
  // A paper without a form has its flag left alone, not cleared. The 1 set here for paper 10 has
  // to be there afterwards, so callers clear the array themselves when they need zeros.
  flags[9] = 1;  // kept
  UserPaperFlags(*object, {1397, 3300, 1820, 4880}, flags);
  const int want[20] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 20; ++k) EXPECT_EQ(flags[k], want[k]) << k;
  int also[20] = {};
  // The extra condition is applied on top of the window. Form 3 has a short edge of exactly 1397,
  // which the window accepts and s > 1397 does not.
  UserPaperFlags(*object, {1397, 3300, 1820, 4880, [](LONG s, LONG) { return s > 1397; }}, also);
  EXPECT_EQ(also[0], 1);
  EXPECT_EQ(also[2], 0);
  // Held to a count: flags from it on are not written; no flags, nothing written.
  int first[4] = {0, 0, 0, 7};
  UserPaperFlags(*object, {1397, 3300, 1820, 4880}, first, 2);
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(first[2], 0);
  EXPECT_EQ(first[3], 7);
  UserPaperFlags(*object, {1397, 3300, 1820, 4880}, nullptr, 20);

  CTableRule rule(*object, CSR_UserDuplex);
  // Output 267 takes the paper: 262 is form 1, in the window, so duplex 2 passes; 263 is form 2
  // and is refused; 265 has no form and is refused too. An output of 264 decides by itself
  // whatever the paper is. Paper 9 has no row and falls to the rule's default of 1.
  struct Case {
    LONG output, paper, duplex;
    int want;
  } cases[] = {
      {267, 262, 2, A}, {267, 263, 2, P}, {267, 263, 1, A}, {267, 265, 2, P}, {264, 9, 2, A}, {263, 9, 2, P},
      {267, 9, 2, A},  // not a user size: no row
  };
  for (const Case& c : cases) {
    auto set = Set({{262, c.output}, {8, c.paper}, {16, c.duplex}});
    EXPECT_EQ(rule.Check(set.get()), c.want) << c.output << " " << c.paper << " " << c.duplex;
  }
}

// An operation that writes two entries per user paper: the provider passes the count and the entries per
// paper, and rows read the second entry of a paper at 2 * index + 1.
class CKitPairs : public CQvDdmBase {
 public:
  CKitPairs() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  int LO_CSR_PAIRS(CAttrSet*, std::unique_ptr<CConstraintRule>, int* flags, int count, int perSize) {
    seen = {count, perSize};
    // Sets only the second entry of the second paper, place 1 * 2 + 1 = 3. The count is in papers,
    // not entries, so 20 papers at 2 entries need 40 places.
    for (int k = 0; k < count; ++k) flags[k * perSize + 1] = k == 1;
    return 1;
  }
  std::pair<int, int> seen{};
};
constexpr RuleInput kPairsIn[] = {{8}};
// Paper 264 deliberately points at place 2, the first entry of the second paper, which stays 0. It
// would pass if the two entries of a paper were mixed up.
constexpr Arg kPairsRows[] = {
    262, Flag(1),
    263, Flag(3),
    264, Flag(2),
};
constexpr RuleSpec CSR_Pairs{"CSR_Pairs", "CKitPairs", kPairsIn, {}, kPairsRows, 1, nullptr, {},
                             SlotFlags<&CKitPairs::LO_CSR_PAIRS, 20, 2>};

TEST(ModelKitUserPapers, TwoEntriesPerPaper) {
  CKitPairs owner;
  CTableRule rule(owner, CSR_Pairs);
  struct Case {
    LONG paper;
    int want;
  } cases[] = {{262, P}, {263, A}, {264, P}, {9, A}};
  for (const Case& c : cases) {
    auto set = Set({{8, c.paper}});
    EXPECT_EQ(rule.Check(set.get()), c.want) << c.paper;
  }
  EXPECT_EQ(owner.seen, (std::pair<int, int>{20, 2}));
}

// Mask bits as flags, and the or and and forms.
class CKitMask : public CQvDdmBase {
 public:
  CKitMask() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  virtual int LO_CSR_MASK(CAttrSet* set, std::unique_ptr<CConstraintRule>, int, int, int) {
    return GetAttrInt(set, 807);
  }
};
// Three arrays A, B and AB from one operation: user size 1 is in A, user size 2 in B, user size 3 in both.
class CKitArrays : public CQvDdmBase {
 public:
  CKitArrays() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  int LO_CSR_ARRAYS(CAttrSet*, std::unique_ptr<CConstraintRule>, int* a, int* b, int* ab) {
    a[0] = a[2] = 1;
    b[1] = b[2] = 1;
    // The third array is filled from the first two, so it can only be computed after both. Only
    // index 2 is set in both and ends up set here.
    for (int k = 0; k < 20; ++k) ab[k] = a[k] && b[k];
    return 1;
  }
};
constexpr RuleInput kSourceIn[] = {{8}, {265}};
constexpr Arg kSourceCols[] = {7, 2, 11};
// The arrays follow one another in blocks of 20: a at 0, b at 20 and ab at 40. For size 264 the
// index is 2, so source 7 looks at place 42, source 2 at place 2 and source 11 at place 22.
constexpr Arg kSourceRows[] = {
    262, UserFlag(262, 40), UserFlag(262), UserFlag(262, 20),
    263, UserFlag(263, 40), UserFlag(263), UserFlag(263, 20),
    264, UserFlag(264, 40), UserFlag(264), UserFlag(264, 20),
};
constexpr RuleSpec CSR_Source{"CSR_Source", "CKitArrays", kSourceIn, kSourceCols, kSourceRows, 1, nullptr, {},
                              ThreeFlagArrays<CKitArrays, &CKitArrays::LO_CSR_ARRAYS>};

TEST(ModelKitUserPapers, ThreeFlagArrays) {
  CKitArrays model;
  CTableRule rule(model, CSR_Source);
  struct Case {
    LONG size, source;
    int want;
  } cases[] = {{262, 7, P}, {262, 2, A}, {262, 11, P}, {263, 2, P}, {263, 11, A}, {264, 7, A}, {265, 7, A}};
  for (const Case& c : cases) {
    auto set = Set({{8, c.size}, {265, c.source}});
    EXPECT_EQ(rule.Check(set.get()), c.want) << c.size << " " << c.source;
  }
}

// Two arrays and the answer of one operation, and a fact's answer further on, in one rule's flags.
class CKitTwoArrays : public CQvDdmBase {
 public:
  CKitTwoArrays() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  // Gives two kinds of result at once: the arrays for user sizes, and a return value that the
  // joined flags expose at place 40, directly behind the two blocks of 20.
  virtual int LO_CSR_TWO(CAttrSet* set, std::unique_ptr<CConstraintRule>, int* a, int* b, int) {
    a[0] = 1;
    b[1] = 1;
    return GetAttrInt(set, 805) == 1 ? 1 : 0;
  }
  virtual int LO_CSR_FACT(CAttrSet* set, std::unique_ptr<CConstraintRule>, int, int, int) {
    return GetAttrInt(set, 555) > 1000 ? 1 : 0;
  }
};
// A class that changes the arrays through its override.
class CKitTwoArraysSwapped : public CKitTwoArrays {
 public:
  int LO_CSR_TWO(CAttrSet*, std::unique_ptr<CConstraintRule>, int* a, int* b, int) override {
    a[1] = 1;
    b[0] = 1;
    return 0;
  }
};
constexpr RuleInput kTwoIn[] = {{8}, {265}};
constexpr Arg kTwoCols[] = {1, 2};
constexpr Arg kTwoRows[] = {
    262, UserFlag(262), UserFlag(262, 20),
    263, UserFlag(263), UserFlag(263, 20),
    256, Flag(40),      Flag(50),
};
// The joined providers write to different places of one flag table: the arrays at 0 to 39, the
// first operation's answer at 40 and the fact at 50. An offset that ran into an earlier block
// would overwrite its flags.
constexpr RuleSpec CSR_Two{"CSR_Two", "CKitTwoArrays", kTwoIn, kTwoCols, kTwoRows, 1, nullptr, {},
                           JoinFlags<TwoFlagArrays<CKitTwoArrays, &CKitTwoArrays::LO_CSR_TWO>,
                                     FlagsAt<FactFlag<&CKitTwoArrays::LO_CSR_FACT>, 50>>};

TEST(ModelKitUserPapers, TwoFlagArraysAndAFactFlagFurtherOn) {
  CKitTwoArrays model;
  CKitTwoArraysSwapped swapped;
  // Size 256 tells the two answers apart: source 1 passes when item 805 is 1, source 2 when item
  // 555 is above 1000. The swapped class sets the opposite indexes and returns 0, so 262 and 263
  // change sides and 256 is refused even with 805 at 1.
  struct Case {
    CKitTwoArrays* owner;
    LONG size, source, module, edge;
    int want;
  } cases[] = {
      {&model, 262, 1, 0, 0, A},       {&model, 262, 2, 0, 0, P},       {&model, 263, 1, 0, 0, P},
      {&model, 263, 2, 0, 0, A},       {&model, 256, 1, 1, 0, A},       {&model, 256, 1, 0, 0, P},
      {&model, 256, 2, 0, 2000, A},    {&model, 256, 2, 1, 500, P},     {&model, 264, 1, 1, 2000, A},
      {&swapped, 262, 1, 0, 0, P},     {&swapped, 263, 1, 0, 0, A},     {&swapped, 262, 2, 0, 0, A},
      {&swapped, 256, 1, 1, 0, P},
  };
  for (const Case& c : cases) {
    CTableRule rule(*c.owner, CSR_Two);
    auto set = Set({{8, c.size}, {265, c.source}, {805, c.module}, {555, c.edge}});
    EXPECT_EQ(rule.Check(set.get()), c.want) << c.size << " " << c.source << " " << c.module << " " << c.edge;
  }
}

// An operation of the three-array shape that answers through its result: called with null arrays, its
// answer a flag further on, beside another operation's arrays.
class CKitArraysAnswer : public CKitArrays {
 public:
  virtual int LO_CSR_CUSTOM(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* a, int* b, int* c) {
    // Answers 0 unless it gets a scratch rule and three null arrays. A correct positive answer
    // therefore also proves how the operation was called.
    if (!scratch || a || b || c) return 0;
    return GetAttrInt(set, 555) >= 1000 ? 1 : 0;
  }
};
constexpr RuleInput kAnswerIn[] = {{8}};
constexpr Arg kAnswerRows[] = {
    262, UserFlag(262),
    263, UserFlag(263),
    256, Flag(60),
};
// Three arrays of 20 fill places 0 to 59, so 60 is the first place left for the answer.
constexpr RuleSpec CSR_Answer{"CSR_Answer", "CKitArraysAnswer", kAnswerIn, {}, kAnswerRows, 1, nullptr, {},
                              JoinFlags<ThreeFlagArrays<CKitArrays, &CKitArrays::LO_CSR_ARRAYS>,
                                        FlagsAt<FactFlag<&CKitArraysAnswer::LO_CSR_CUSTOM>, 60>>};

TEST(ModelKitUserPapers, AnswerOfAThreeArrayOperationAsAFlag) {
  CKitArraysAnswer model;
  CTableRule rule(model, CSR_Answer);
  // Item 555 matters only for size 256, with 1000 as the least accepted value. Size 263 is refused
  // even at 2000, because the first array has no flag at index 1.
  struct Case {
    LONG size, edge;
    int want;
  } cases[] = {{256, 1000, A}, {256, 999, P}, {256, -1, P}, {262, 0, A}, {263, 2000, P}};
  for (const Case& c : cases) {
    auto set = Set({{8, c.size}, {555, c.edge}});
    EXPECT_EQ(rule.Check(set.get()), c.want) << c.size << " " << c.edge;
  }
  auto set = Set({{555, 1200}});
  // The same answer has to come out when the fact is asked directly, without a rule and its flag
  // table around it.
  EXPECT_EQ(CallFact<&CKitArraysAnswer::LO_CSR_CUSTOM>(model, *set, nullptr), 1);
  EXPECT_EQ((FactAnswer<&CKitArraysAnswer::LO_CSR_CUSTOM, 0>(model, *set)), 1);
}

constexpr RuleInput kStapleIn[] = {{326}};
// Bits of the mask become flags by position, bit 0 first. Value 16 needs either of the first two,
// 771 needs both, and 0 is allowed without looking at the mask.
constexpr Arg kStapleRows[] = {
    0,   A,
    16,  AnyFlag(0, 1),
    259, Flag(0),
    260, Flag(1),
    771, AllFlags(0, 1),
};
constexpr RuleSpec CSR_Staple{"CSR_Staple", "CKitMask", kStapleIn, {}, kStapleRows, 0, nullptr, {},
                              MaskFlags<&CKitMask::LO_CSR_MASK>};

TEST(ModelKitUserPapers, MaskFlagsAndTheirForms) {
  CKitMask model;
  CTableRule rule(model, CSR_Staple);
  // Mask 35 has bits 0, 1 and 5 set and behaves like 3: a bit no row asks for changes nothing.
  struct Case {
    LONG mask;
    int none, any, first, second, both;
  } cases[] = {{0, A, P, P, P, P}, {1, A, A, A, P, P}, {2, A, A, P, A, P}, {3, A, A, A, A, A}, {35, A, A, A, A, A}};
  for (const Case& c : cases) {
    const int want[] = {c.none, c.any, c.first, c.second, c.both};
    const LONG staple[] = {0, 16, 259, 260, 771};
    for (size_t i = 0; i < 5; ++i) {
      auto set = Set({{326, staple[i]}, {807, c.mask}});
      EXPECT_EQ(rule.Check(set.get()), want[i]) << c.mask << " " << staple[i];
    }
  }
  auto other = Set({{326, 999}, {807, 3}});
  EXPECT_EQ(rule.Check(other.get()), P);  // no row: the rule's default
}

// ---- shared bodies

TEST(ModelKitBodies, UserFormIndexAndFaxBook) {
  // The accepted codes share a single index: 1, 10000 and even -5 give 0. Only 0 and values above
  // 10000 count as no form.
  for (auto [code, want] : std::vector<std::pair<LONG, int>>{{0, -1}, {1, 0}, {10000, 0}, {10001, -1}, {-5, 0}})
    EXPECT_EQ(UserFormIndexNone(code), want) << code;
  static_assert(MaxFaxAddress200() == 200);
}

// Keyword 1141 works on four consecutive items from 415, that is 415 to 418, and takes pages from
// 2 to 9999.
constexpr InsertSheetPositions kFourPositions{"AC_InsertSheetPos", 1141, 415, 4, 2, 9999};
constexpr InsertSheetPositions kFourPositionsNoneEmpty{"AC_InsertSheetPos", 1141, 415, 4, 2, 9999, true};

TEST(ModelKitBodies, InsertSheetPositions) {
  CQvDdmBase owner(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  // A position is free when it holds 0 or a negative number, so in {3, -1, 7, 0} a new 9 replaces
  // the -1. When all four are taken the page is refused and the list stays as it was.
  struct Case {
    const InsertSheetPositions* spec;
    std::vector<LONG> before;
    const char* value;
    int result;
    std::vector<LONG> after;
  } cases[] = {
      {&kFourPositions, {3, 0, 0, 0}, "5", 1, {3, 5, 0, 0}},
      // Into the first free position: a gap is filled, no stored page is overwritten.
      {&kFourPositions, {0, 7, 0, 0}, "5", 1, {5, 7, 0, 0}},
      {&kFourPositions, {3, 7, 0, 9}, "5", 1, {3, 7, 5, 9}},
      {&kFourPositions, {5, 0, 7, 0}, "9", 1, {5, 9, 7, 0}},
      {&kFourPositions, {3, -1, 7, 0}, "9", 1, {3, 9, 7, 0}},
      {&kFourPositions, {1, 2, 3, 4}, "5", 0, {1, 2, 3, 4}},
      {&kFourPositions, {3, 4, 0, 0}, "", 1, {0, 0, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "1", 0, {0, 0, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "10000", 0, {0, 0, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "x5", 0, {0, 0, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "9999", 1, {9999, 0, 0, 0}},
      // Read as a leading decimal number: blanks and a sign first, then the range.
      {&kFourPositions, {0, 0, 0, 0}, " 5", 1, {5, 0, 0, 0}},
      {&kFourPositions, {3, 0, 0, 0}, "+5", 1, {3, 5, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "\t 12x", 1, {12, 0, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "-5", 0, {0, 0, 0, 0}},
      {&kFourPositions, {0, 0, 0, 0}, "+", 0, {0, 0, 0, 0}},
      // No value text: refused, or read as the empty one (the list cleared).
      {&kFourPositions, {3, 4, 0, 0}, nullptr, 0, {3, 4, 0, 0}},
      {&kFourPositionsNoneEmpty, {3, 4, 0, 0}, nullptr, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto set = std::make_unique<CAttrSet>(true);
    for (size_t i = 0; i < c.before.size(); ++i)
      set->Add(415 + static_cast<DWORD>(i), std::make_unique<CAttrIntValue>(c.before[i]));
    CInsertSheetPositions conv(owner, *c.spec);
    // The null case gets a printable label for the failure messages.
    const char* label = c.value ? c.value : "<none>";
    EXPECT_EQ(conv.Convert(1141, c.value, set.get()), c.result) << label;
    for (size_t i = 0; i < c.after.size(); ++i)
      EXPECT_EQ(GetAttrInt(set.get(), 415 + static_cast<DWORD>(i)), c.after[i]) << label << " " << i;
  }
  // Item 418 is absent. The page is refused although 415 is free, because all four positions have
  // to exist before any is written.
  auto missing = Set({{415, 0}, {416, 0}, {417, 0}});
  CInsertSheetPositions conv(owner, kFourPositions);
  EXPECT_EQ(conv.Convert(1141, "5", missing.get()), 0);
}

// The positions are looked up once, and the new page and the cleared list are written to the positions found.
TEST(ModelKitBodies, InsertSheetPositionsLookTheirPositionsUpOnce) {
  CQvDdmBase owner(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const char* value : {"5", ""}) {
    // Declared before the set, and so destroyed after it, because the noted values in the set
    // write into this list.
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{415, 3}, {416, 0}, {417, 0}, {418, 0}}, reads);
    CInsertSheetPositions conv(owner, kFourPositions);
    EXPECT_EQ(conv.Convert(1141, value, &set), 1) << value;
    // The lookup, the page search (not for the empty value) and the assignment's own two reads.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 418u), *value ? 4 : 3) << value;
    EXPECT_EQ(GetAttrInt(&set, 416), *value ? 5 : 0) << value;
  }
}

// The form flags follow the paper size; without a readable flag item they start from 0.
constexpr ValueMapEntry kPaperCodes[] = {{9, 0, 4, 0}, {256, 0, 77, 0}};
class CKitFlags : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  // Reached at the end of a successful SetEX. The static settings are passed on unchanged, so a
  // test chooses the hook's behaviour before it makes the call.
  void SetAttributeTrueFunc() override {
    CTraceScope scope(u"SetEX成功時の処理関数", u"CKitFlags::SetAttributeTrueFunc()", owner_, logFlags_);
    PaperFieldFlagsHook(*this, scope, kPaperCodes, 77, otherPaperFlags, unmapped, unreadable, reads);
  }
  // Open creates the object itself, so tests reach these settings through the class. They persist
  // across tests: whoever changes one has to put the value given here back.
  static inline DWORD otherPaperFlags = 0x10000;
  static inline UnmappedPaper unmapped = UnmappedPaper::Whole;
  static inline UnreadableFlags unreadable = UnreadableFlags::FromZero;
  static inline FlagHookReads reads = FlagHookReads::PaperFirst;
};

class KitFormFlags : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CKitFlags>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                             "2.0.0.0", kKindPrinter, 0, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CKitFlags>> model;
};

TEST_F(KitFormFlags, FollowThePaperSize) {
  // Paper 9 with flags 0x1F loses the form bits 0xC, leaving 0x13, and gains 0x10000, giving
  // 0x10013. Paper 256 reverses this: 0xC is set and 0x10000 removed, so 0x10013 becomes 0x1F. The
  // value 0x1004D has 77 in its low half, but is compared whole here and so counts as another
  // paper.
  struct Case {
    LONG paper, flags, want;
  } cases[] = {
      {9, 0x1F, 0x10013}, {256, 0x10013, 0x1F}, {77, 0x10000, 0xC}, {12, 0xC, 0x10000}, {kAbsent, 0xC, 0x10000},
      {9, kAbsent, 0x10000}, {256, kAbsent, 0xC}, {0x1004D, 0xC, 0x10000},
  };
  for (const Case& c : cases) {
    CMemoryItems::items.clear();
    SetInt(12, 1);
    Given({{8, c.paper}, {6, c.flags}});
    ASSERT_NE(Open(), nullptr);
    // The setting itself concerns neither the paper size nor the flags. It only has to succeed, so
    // that the hook runs afterwards.
    EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
    EXPECT_EQ(Working(6), c.want) << c.paper << " " << c.flags;
    Close();
  }
}

// With no flag for the other papers, only the two form bits follow the paper size.
TEST_F(KitFormFlags, OtherBitsStayWithoutAnOtherPaperFlag) {
  CKitFlags::otherPaperFlags = 0;
  // Paper 256 turns 0x1 into 0xD, and paper 9 turns 0xF into 0x3. A 0x10000 already in the flags
  // is neither set nor removed in this mode, so it stays in both directions.
  struct Case {
    LONG paper, flags, want;
  } cases[] = {
      {256, 0x1, 0xD}, {9, 0xF, 0x3}, {9, 0x10000, 0x10000}, {256, 0x10000, 0x1000C}, {kAbsent, 0xC, 0x0},
      {256, kAbsent, 0xC},
  };
  for (const Case& c : cases) {
    CMemoryItems::items.clear();
    SetInt(12, 1);
    Given({{8, c.paper}, {6, c.flags}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
    EXPECT_EQ(Working(6), c.want) << c.paper << " " << c.flags;
    Close();
  }
  // The setting is static and would otherwise carry over into the tests that expect the flag for
  // other papers.
  CKitFlags::otherPaperFlags = 0x10000;
}

// An unmapped paper size counts by its whole value, by its low 16 bits, or not at all.
TEST_F(KitFormFlags, UnmappedPaperSizes) {
  // The low half of 0x1004D is 77 and that of 0x2004C is 76, so under Low16 only the first counts
  // as the user form. Size 256 gets there through the table and is therefore recognised even under
  // None.
  struct Case {
    UnmappedPaper unmapped;
    LONG paper, want;
  } cases[] = {
      {UnmappedPaper::Whole, 77, 0xC},         {UnmappedPaper::Whole, 0x1004D, 0x10000},
      {UnmappedPaper::Low16, 0x1004D, 0xC},    {UnmappedPaper::Low16, 0x2004C, 0x10000},
      {UnmappedPaper::Low16, 256, 0xC},        {UnmappedPaper::None, 77, 0x10000},
      {UnmappedPaper::None, 256, 0xC},
  };
  for (const Case& c : cases) {
    CKitFlags::unmapped = c.unmapped;
    CMemoryItems::items.clear();
    SetInt(12, 1);
    Given({{8, c.paper}, {6, 0x10000}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
    EXPECT_EQ(Working(6), c.want) << static_cast<int>(c.unmapped) << " " << c.paper;
    Close();
  }
  CKitFlags::unmapped = UnmappedPaper::Whole;
  // Unreadable flags may be left unwritten instead.
  CKitFlags::unreadable = UnreadableFlags::Skip;
  CMemoryItems::items.clear();
  SetInt(12, 1);
  // Item 6 is not given at all. Skip must not create it, and the working value then reads as -1,
  // whereas FromZero would have produced 0xC.
  Given({{8, 256}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
  EXPECT_EQ(Working(6), -1);
  Close();
  CKitFlags::unreadable = UnreadableFlags::FromZero;
}


// The hook reads the paper size and the flags in the order asked for; read again, an unmapped or unreadable
// paper size is read a second time after the flags, and only then taken by its value.
TEST_F(KitFormFlags, ReadsInTheirOrder) {
  using R = FlagHookReads;
  using U = UnmappedPaper;
  // PaperAgain returns to item 8 only if the table did not settle the matter and the value is
  // going to be used. So 256 needs two reads, 77 and an absent size need three, and 77 under None
  // stops after two because its value would not count.
  struct Case {
    R reads;
    U unmapped;
    LONG paper;
    std::vector<unsigned> order;
    LONG want;
  } cases[] = {
      {R::PaperFirst, U::Whole, 77, {8, 6}, 0xC},        {R::FlagsFirst, U::Whole, 77, {6, 8}, 0xC},
      {R::FlagsFirst, U::None, 256, {6, 8}, 0xC},        {R::FlagsFirst, U::None, 9, {6, 8}, 0x10000},
      {R::PaperAgain, U::Whole, 256, {8, 6}, 0xC},       {R::PaperAgain, U::Whole, 77, {8, 6, 8}, 0xC},
      {R::PaperAgain, U::Low16, 0x1004D, {8, 6, 8}, 0xC}, {R::PaperAgain, U::Whole, 12, {8, 6, 8}, 0x10000},
      {R::PaperAgain, U::Whole, kAbsent, {8, 6, 8}, 0x10000}, {R::PaperAgain, U::None, 77, {8, 6}, 0x10000},
  };
  for (const Case& c : cases) {
    CKitFlags::reads = c.reads;
    CKitFlags::unmapped = c.unmapped;
    CMemoryItems::items.clear();
    SetInt(12, 1);
    Given({{8, c.paper}, {6, 0x10000}});
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
    // Only reads inside the hook's own scope are compared. Others made by SetEX on items 6 and 8
    // would otherwise disturb the order.
    EXPECT_EQ(modeltest::Only(modeltest::ItemReads(s.sink.Texts(), "CKitFlags::SetAttributeTrueFunc()"), {6, 8}),
              c.order)
        << static_cast<int>(c.reads) << " " << c.paper;
    EXPECT_EQ(Working(6), c.want) << static_cast<int>(c.reads) << " " << c.paper;
    Close();
  }
  CKitFlags::reads = FlagHookReads::PaperFirst;
  CKitFlags::unmapped = UnmappedPaper::Whole;
}

// SetForm within a model's limits: form numbers 1 to 20 and the edges within both units' windows go on to the
// frame, anything else answers 0 without it.
constexpr LONG kKitFormMm[4] = {1000, 3000, 800, 2000};
constexpr LONG kKitFormInch[4] = {400, 1200, 300, 800};
class CKitForms : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  // The limits are tested before the frame's registration is reached, so a refused form leaves
  // nothing registered.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override {
    return SetFormChecked(*this, u"ユーザー定義用紙の登録 CKitForms::SetForm()", kKitFormMm, kKitFormInch, n, longEdge,
                          shortEdge, name, unit);
  }
};

class KitUserForms : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CKitForms>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                             "2.0.0.0", kKindPrinter, 0, 1);
    startItems = [] { SetInt(12, 1); };
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CKitForms>> model;
};

TEST_F(KitUserForms, WithinTheLimits) {
  // Most refused rows miss a bound by one: number 21 or 0, long edge 3001, 999 or 1201, short edge
  // 2001 or 299. The row 1500 by 1600 lies inside both windows and is refused because its short
  // edge is longer than its long edge.
  RunUserForms({
      {1, 3000, 2000, 1, true},  {20, 1000, 800, 1, true},  {21, 2000, 1000, 1, false}, {0, 2000, 1000, 1, false},
      {5, 3001, 1000, 1, false}, {5, 999, 800, 1, false},   {5, 2000, 2001, 1, false},  {5, 1500, 1600, 1, false},
      {5, 1200, 800, 2, true},   {5, 1201, 800, 2, false},  {5, 400, 299, 2, false},
  });
}

// ---- records of an object whose driver data cannot be built

class CKitDeviceWithoutData : public CKitDevice {
 public:
  using CKitDevice::CKitDevice;
  // Makes building the driver data fail, while everything else about the device stays the same.
  int CreatePDInfo() override { return 0; }
};

class KitRecordsWithoutData : public ModelTest {
 protected:
  void SetUp() override {
    model = std::make_unique<InstallUnregistered<CKitDeviceWithoutData>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.0.0.0", kKindPrinter, 0, 1);
    CMemoryItems::items.clear();
    // The items are present and readable, so the zeros expected below come from the driver data
    // and not from absent items.
    for (DWORD id : {404u, 405u, 805u, 12u}) SetInt(id, 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model.reset();
  }
  std::unique_ptr<InstallUnregistered<CKitDeviceWithoutData>> model;
};

// Without the driver data no status or device record is handed out as read, through the frame's readers and
// the kit's bodies over them; the device update writes nothing.
TEST_F(KitRecordsWithoutData, NoRecordIsHandedOut) {
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 0);
  // The qualified call goes past the override to the frame's own reader, which has to refuse
  // without help from the kit's body.
  EXPECT_EQ(h->object->CDrvQvBase::GetStatus(&s), 0);
  DeviceInfo d{};
  EXPECT_EQ(h->object->GetDeviceInfo(&d), 0);
  EXPECT_EQ(h->object->CDrvQvBase::GetDeviceInfo(&d), 0);
  // Differs from what the stored 1 reads back as, so the update has a real change to make; item
  // 805 staying at 1 shows that it was not made.
  d.sTrayModuleSelect = 2;
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  EXPECT_EQ(CMemoryItems::saves, 0);
  EXPECT_EQ(Int(805), 1);
  Close();
  // The C entry point is tried after Close and has to return null, not an empty record. If it ever
  // returns one, it is still destroyed, so a failing run does not leak it.
  DeviceInfo* handedOut = qvPAPI_CreateDevice(printer.c_str(), 0);
  EXPECT_EQ(handedOut, nullptr);
  if (handedOut) qvPAPI_DestroyDevice(handedOut);
}

}  // namespace
