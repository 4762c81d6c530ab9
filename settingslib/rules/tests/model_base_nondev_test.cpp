/*
 * Tests how a printer object hands its non-device settings out as a memory block, takes such a
 * block back, and keeps them in a property file that a device mode names later. The fixture sets
 * up a simulated printer with its own driver data table, opens it through the exported C functions
 * and works on the object behind the handle. The usual path is to store one set of values, capture
 * them as a block or file, store a second set, hand the capture back and see which set the driver
 * data then holds. An accepted capture brings the first set back, and a refused one leaves the
 * second in place. The object keeps its state through a whole test, so loops that apply a capture
 * store their values again in each round.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/win/memory.h"
#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "platform/spool/devmode.h"
#include "platform/text/text.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/nondevice.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_base.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_GetNonDevInfo(ApiHandle*, HGLOBAL*, DWORD*);
int qvPAPI_SetNonDevInfo(ApiHandle*, HGLOBAL, DWORD*);
int qvPAPI_OperationNonDevInfo(ApiHandle*, LONG, LONG);
int qvPAPI_OperationNonDevInfo_DW(ApiHandle*, DWORD, DWORD);
int qvPAPI_DeleteNonDevFile(ApiHandle*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
// Passes name.data() on as a C string, so the name in the row has to be zero-terminated. The
// pointer leads into the row itself and is not a copy.
const char* Driver() { return kRow.name.data(); }
using Layout = ddmtest::TableLayout<CDdmDevmodeOnly3>;

// Opens protected state of the base class, so that a test can choose the system form, object kind
// or driver version without a machine that has them. SetUp registers it through
// CreatePrtObj<Model>; that is why the object behind the handle can be cast to this type.
class Model : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  // Selects the layout of blocks and files. In these tests 0x204 goes with the wide form, which
  // holds 16-bit text, and 0x102 with the single-byte form; the tests tell the two apart by bit
  // 0x200.
  void SetOsCode(DWORD code) { osCode_ = code; }
  void Remember(const std::string& prop, const std::string& once, const std::string& saved) {
    propertyFile_ = prop;
    oneTimeFile_ = once;
    savedFile_ = saved;
  }
  void SetKind(LONG kind) { kind_ = kind; }
  void SetDriverVersion(DWORD version) { driverVersion_ = version; }
  void SetTypeDetail(LONG detail) { typeDetail_ = detail; }
  void SetApplication(uintptr_t value) { applicationValue_ = value; }
  const std::string& propertyFile() const { return propertyFile_; }
  // A small address book, kept in the master set as the fax item tables keep it.
  LONG GetMaxFaxAddressCount() override { return 3; }
  // The base load runs first, and the book is then added to the master set only, so other sets
  // come out as the base made them. The array gets no source data and room for 3 records. The
  // answer is that of the base load, with or without a book.
  int LoadAttributeSet(DdmItemList* items, CAttrSet* set, const LONG* ignore) override {
    const int r = CDrvQvBase::LoadAttributeSet(items, set, ignore);
    if (set == &master_ && withBook) set->Add(0xCF02, std::make_unique<CAttrRecordArray>(nullptr, 0, 3));
    return r;
  }
  // Static, so a value left by one test would reach the next one; SetUp sets it back for that
  // reason. A test that changes it on a live object calls RecreatePDInfo afterwards, so that the
  // sets are loaded under the new value.
  static inline bool withBook = true;
};

// Copies as many bytes as GlobalSize tells, which Windows allows to be more than were asked for. A
// caller that needs the exact length trims the copy. The block stays allocated and remains the
// caller's to free.
std::vector<BYTE> Bytes(HGLOBAL mem) {
  const BYTE* p = static_cast<const BYTE*>(GlobalLock(mem));
  std::vector<BYTE> out(p, p + GlobalSize(mem));
  GlobalUnlock(mem);
  return out;
}

// The caller owns the returned block and frees it with GlobalFree. GHND makes it movable, so the
// handle is not an address and has to be locked before the copy.
HGLOBAL Global(const std::vector<BYTE>& bytes) {
  HGLOBAL mem = GlobalAlloc(GHND, bytes.size());
  std::memcpy(GlobalLock(mem), bytes.data(), bytes.size());
  GlobalUnlock(mem);
  return mem;
}

// Uses memcpy because the offset need not be aligned for a DWORD. There is no range check: at + 4
// must not go past the end of b.
void Put32(std::vector<BYTE>& b, size_t at, DWORD v) { std::memcpy(b.data() + at, &v, 4); }

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The driver's values of the items the test watches.
struct Values {
  // The fields stand for items 514, 515, 545, 549, 553 and 580, in the order Store and Load use
  // them. The last three are the ones that a block of version 0x5003 brings back as 0.
  SHORT word = 0;
  std::string text;
  long signedLong = 0;
  DWORD dword = 0;
  BYTE byte = 0;
  SHORT newest = 0;
  // Compares field by field over the whole struct, so one EXPECT_EQ on a loaded set also catches a
  // mix of old and new values.
  bool operator==(const Values&) const = default;
};

class ModelNonDevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Model::withBook = true;
    // The two numbers behind the class are the offset and size in the private data. Text 515 takes
    // bytes 6 to 134, and 545 starts at 136 to stay aligned. The last text ends at 1173 + 1025 =
    // 2198, the size of the buffer below. A further item must start at 2198 or later, and the
    // buffer must grow with it, as the stored fax items show.
    Layout::table = {ddmtest::Item(kDdmLocPrivate, -1, 257, kDdmClassInt, 0, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 514, kDdmClassInt, 4, 2, kStInt16),
                     ddmtest::Item(kDdmLocPrivate, -1, 515, kDdmClassText, 6, 129, kStAnsi),
                     ddmtest::Item(kDdmLocPrivate, -1, 545, kDdmClassInt, 136, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 549, kDdmClassInt, 140, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 553, kDdmClassInt, 144, 1, kStUInt8),
                     ddmtest::Item(kDdmLocPrivate, -1, 580, kDdmClassInt, 146, 2, kStInt16),
                     ddmtest::Item(kDdmLocPrivate, -1, 374, kDdmClassText, 148, 1025, kStAnsi),
                     ddmtest::Item(kDdmLocPrivate, -1, 375, kDdmClassText, 1173, 1025, kStAnsi)};
    std::vector<BYTE> bytes(2198, 0);
    if (storedFax) {
      // The record count, the long-number option (on, so the book keeps its records), the fax title and a
      // book of three records in the driver data.
      Model::withBook = false;
      // These items carry on at 2198: two 16-bit values, a title of 41 bytes at 2202, and the book
      // at 2243. Three records of 378 bytes make 1134, so the data ends at 3377. The table brings
      // item 0xCF02 itself here, so the load must not add a second book.
      Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, 380, kDdmClassInt, 2198, 2, kStInt16));
      Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, 827, kDdmClassInt, 2200, 2, kStInt16));
      Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, 0xA001, kDdmClassText, 2202, 41, kStAnsi));
      Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, 0xCF02, kDdmClassBlock, 2243, 3 * 378, kStNone));
      bytes.resize(2243 + 3 * 378, 0);
      // Sets the low byte of the 16-bit item 827. Its high byte stays 0, so the item reads as 1.
      bytes[2200] = 1;
    }
    const LONG version = 0x5250;
    // Item 257 lies at offset 0 and holds the version. Fetch later writes the same item to choose
    // the version of the block it asks for.
    std::memcpy(bytes.data(), &version, 4);
    machine.AddPrinter(ddmtest::DriverPrinter("Fax", kRow, "2.5.0.0")
                           .Private(bytes, 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    // The driver and its object type are registered before qvPAPI_Create runs, since the handle's
    // object has to be built as a Model. The cast below stops the test if another type was made.
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, 120, 7, 0x02000000, 46,
                                                 CreatePrtObj<Model>);
    h = qvPAPI_Create(nullptr, "Fax", 0);
    ASSERT_NE(h, nullptr);
    obj = dynamic_cast<Model*>(h->object);
    ASSERT_NE(obj, nullptr);
    obj->CreatePDInfo();
    // The same values as in the member named original. Tests that fetch a block at once, without a
    // Store of their own, rely on this starting point.
    Store({12, "Tokyo", -5, 0x01020304, 0x5A, 580});
  }
  // Googletest also calls this when an ASSERT in SetUp has failed, so the handle and the
  // registration are tested before use. The handle is closed while its type is still registered,
  // and the shared lists are then cleaned so that nothing reaches the next test.
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }

  // Changes the values in the object only. PropertyFileThenOther therefore calls UpdatePrinter
  // after it, before the device mode is read.
  void Store(const Values& v) {
    obj->SetData(static_cast<int>(v.word), 514);
    obj->SetData(v.text.c_str(), 515);
    obj->SetData(v.signedLong, 545);
    obj->SetData(v.dword, 549);
    obj->SetData(v.byte, 553);
    obj->SetData(static_cast<int>(v.newest), 580);
  }
  Values Load() {
    Values v;
    char text[129] = {};
    obj->GetData(&v.word, 514);
    obj->GetData(text, sizeof text, 515);
    v.text = text;
    obj->GetData(&v.signedLong, 545);
    obj->GetData(&v.dword, 549);
    obj->GetData(&v.byte, 553);
    obj->GetData(&v.newest, 580);
    return v;
  }
  // The buffer has the 1025 bytes of items 374 and 375, the longest texts in the table. It starts
  // as zeros, so an item that writes nothing reads as an empty text.
  std::string Item(DWORD id) {
    std::vector<char> text(1025, 0);
    obj->GetData(text.data(), 1025, id);
    return text.data();
  }
  // The block of the driver's current values in the chosen form.
  std::vector<BYTE> Fetch(DWORD version, bool wide) {
    // The form and the version stay set in the object after the call. A block handed back next is
    // therefore judged against the version it was fetched with, and a test that wants the other
    // form must set it again. An empty result means that no block was given.
    obj->SetOsCode(wide ? 0x204 : 0x102);
    obj->SetData(static_cast<int>(version), 257);
    HGLOBAL mem = 0;
    DWORD size = 0;
    std::vector<BYTE> out;
    if (qvPAPI_GetNonDevInfo(h, &mem, &size) != 1) return out;
    out = Bytes(mem);
    EXPECT_EQ(out.size(), size);
    GlobalFree(mem);
    return out;
  }
  // Hands a block back; the answer, with the device-mode copy checked and freed.
  int Hand(const std::vector<BYTE>& block) {
    HGLOBAL mem = Global(block);
    // Starts at a value other than 0, so that a refusal has to clear it; a call that left it alone
    // would fail the check below. On success it is the handle of a device-mode copy that the
    // caller owns.
    DWORD result = 7;
    int r = qvPAPI_SetNonDevInfo(h, mem, &result);
    GlobalFree(mem);
    if (r == 1) {
      EXPECT_NE(result, 0u);
    } else {
      EXPECT_EQ(result, 0u);
    }
    if (result) GlobalFree(result);
    return r;
  }

  // The device mode of the driver data now.
  std::vector<BYTE> Devmode() {
    std::vector<BYTE> dm(static_cast<size_t>(obj->masterData()->GetDevmodeSize()), 0);
    obj->masterData()->GetDevmode(dm.data(), static_cast<int>(dm.size()));
    return dm;
  }
  // Writes the property file of the current values, then turns the driver data to `other` with item 374
  // naming `named` (the file itself when empty); the device mode a client then hands over.
  std::vector<BYTE> PropertyFileThenOther(std::string* path, const std::string& named = "") {
    // The order matters here. The file is written while the object still holds the caller's
    // values, its name is read from item 374, and only then is the second set stored. Afterwards
    // the file holds the first set and the device mode the second, so a later Load tells whether
    // the file was applied. The path returned is that of the written file, even when item 374 is
    // made to name another.
    EXPECT_EQ(obj->CreateVexoPropFile(), 1);
    *path = Item(374);
    Store(other);
    obj->SetData((named.empty() ? *path : named).c_str(), 374);
    EXPECT_EQ(obj->UpdatePrinter(0, 0), 1);
    return Devmode();
  }
  int HandDevmode(const std::vector<BYTE>& dm) {
    return qvPAPI_SetDevmodeInfo(h, reinterpret_cast<const DEVMODEA*>(dm.data()));
  }
  // A file that cannot be opened gives an empty vector, just as an empty file does. Callers that
  // depend on the content check its size or the values read later.
  static std::vector<BYTE> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
    // Truncation leaves no old tail behind when the new content is shorter. The temporary stream
    // closes at the end of the statement, so the bytes are written out before the next call reads
    // the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                   static_cast<std::streamsize>(bytes.size()));
  }
  // Can be used only while the master set holds item 0xCF02, from the table or from the load with
  // withBook on. Callers ask for it anew each time instead of keeping the reference, since the
  // sets may be built again in between.
  CAttrRecordArray& Book() { return *static_cast<CAttrRecordArray*>(obj->masterSet().Find(0xCF02)->value); }

  bool storedFax = false;
  const Values original{12, "Tokyo", -5, 0x01020304, 0x5A, 580};
  // Differs from original in every field, so a set that was applied only in part equals neither of
  // them.
  const Values other{3, "Osaka", 9, 7, 1, 1};
  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
  Model* obj = nullptr;
};

TEST_F(ModelNonDevTest, BlocksRoundTripAndWriteThePropertyFile) {
  struct Case {
    bool fetchWide;
    bool applyWide;  // the running system's form when the block comes back
  };
  // In the third case a single-byte block comes back on a wide system and is still applied. The
  // form is thus read from the block, not assumed from the running system.
  for (const Case& c : {Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << c.fetchWide << c.applyWide);
    Store(original);
    const std::vector<BYTE> block = Fetch(0x5250, c.fetchWide);
    ASSERT_FALSE(block.empty());
    Store(other);
    obj->SetOsCode(c.applyWide ? 0x204 : 0x102);
    ASSERT_EQ(Hand(block), 1);
    EXPECT_EQ(Load(), original);

    // The property file lies in the fax folder and starts with the block of the applied values.
    const std::string path = Item(374);
    ASSERT_FALSE(faxfiles::Accept(path).empty()) << path;
    std::ifstream in(path, std::ios::binary);
    std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fetched again in the form of the running system, because the file is written in that form
    // and not in that of the incoming block. For the third case the file starts with a wide block
    // although a single-byte one came in. The file may go on behind the block, so only its
    // beginning is compared.
    const std::vector<BYTE> again = Fetch(0x5250, c.applyWide);
    ASSERT_GE(file.size(), again.size());
    EXPECT_TRUE(std::equal(again.begin(), again.end(), file.begin()));
  }
}

// A wide block's text longer than the single-byte field is cut there at a whole character.
TEST_F(ModelNonDevTest, AWideTextIsCutAtAWholeCharacter) {
  Store(original);
  std::vector<BYTE> block = Fetch(0x5250, true);
  const std::u16string tokyo = u"Tokyo";
  // Finds the text by its UTF-16 bytes, so the test needs no fixed offset of the field inside the
  // record.
  auto at = std::search(block.begin(), block.end(), reinterpret_cast<const BYTE*>(tokyo.data()),
                        reinterpret_cast<const BYTE*>(tokyo.data() + tokyo.size()));
  ASSERT_NE(at, block.end());
  const std::u16string text = u"A" + std::u16string(128, u'\u4E8B');  // the whole field, 257 bytes as ANSI
  ASSERT_LE(static_cast<size_t>(at - block.begin()) + 2 * text.size(), block.size());
  std::memcpy(&*at, text.data(), 2 * text.size());
  Store(other);
  obj->SetOsCode(0x204);
  ASSERT_EQ(Hand(block), 1);
  // Item 515 has 129 bytes, which leaves 128 for text beside the terminator. The letter takes 1
  // and 63 two-byte characters take 126, together 127. Of a 64th character only the first byte
  // would fit, so it is left out whole.
  std::string cut = "A";
  for (int i = 0; i < 63; ++i) cut += "\x8E\x96";
  EXPECT_EQ(cut, Load().text);
}

TEST_F(ModelNonDevTest, OlderVersionsClearTheNewerItems) {
  // Fetch leaves item 257 at 0x5003, so the block still matches the driver's version when it is
  // handed back.
  const std::vector<BYTE> block = Fetch(0x5003, true);
  ASSERT_FALSE(block.empty());
  Store(other);
  ASSERT_EQ(Hand(block), 1);
  // The last three items must read 0, and not the 7, 1 and 1 stored just before. An older record
  // does not carry them, and applying it clears them instead of keeping what was there.
  const Values want{original.word, original.text, original.signedLong, 0, 0, 0};
  EXPECT_EQ(Load(), want);
}

TEST_F(ModelNonDevTest, MalformedClientBlocksAreRefused) {
  const std::vector<BYTE> good = Fetch(0x5250, true);
  ASSERT_FALSE(good.empty());
  // A wide block has a header of 24 bytes, with the version at 16 and the record size at 20, and
  // then a record of 4296 bytes. The section behind the record therefore starts at 4320.
  const size_t spAt = 24 + 4296;
  struct Case {
    const char* what;
    size_t offset;  // where a 32-bit value is replaced, 0 for none
    DWORD value;
    size_t keep;  // bytes kept, 0 for all
  };
  // Each row spoils one thing in a block that is otherwise good. A record size of 4292 would still
  // fit inside the block and is refused because it is not the size of this version, while
  // 0x7FFFFFFF would run past the end.
  const Case cases[] = {
      {"another version", 16, 0x5238, 0},
      {"record size of another version", 20, 4292, 0},
      {"record size past the block", 20, 0x7FFFFFFF, 0},
      {"SPINFO runs past the block", spAt + 16, 100, 0},
      {"cut inside the record", 0, 0, 100},
      {"cut inside the header", 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<BYTE> bad = good;
    if (c.offset) Put32(bad, c.offset, c.value);
    if (c.keep) bad.resize(c.keep);
    Store(other);
    EXPECT_EQ(Hand(bad), 0);
    EXPECT_EQ(Load(), other);
    // A refusal has to come before anything is written: the values stay, and no property file has
    // been made and named in item 374.
    EXPECT_EQ(Item(374), "");
  }
  // A null handle counts as a refused block and also sets the result to 0.
  DWORD result = 7;
  EXPECT_EQ(qvPAPI_SetNonDevInfo(h, 0, &result), 0);
  EXPECT_EQ(result, 0u);
}

TEST_F(ModelNonDevTest, CheckOperation) {
  const std::vector<BYTE> good = Fetch(0x5250, true);
  std::vector<BYTE> otherVersion = good, otherSize = good;
  Put32(otherVersion, 16, 0x5238);
  Put32(otherSize, 20, 4292);
  struct Case {
    const std::vector<BYTE>* block;
    LONG operation;
    int want;
  };
  // Operation 1 checks a block. It answers 0 for a wrong version, a wrong record size or no block,
  // while operations 4 and 0 answer 0 even for the good block. Both exports must agree in every
  // row.
  const Case cases[] = {{&good, 1, 1}, {&otherVersion, 1, 0}, {&otherSize, 1, 0}, {nullptr, 1, 0}, {&good, 4, 0},
                        {&good, 0, 0}};
  for (const Case& c : cases) {
    HGLOBAL mem = c.block ? Global(*c.block) : 0;
    EXPECT_EQ(qvPAPI_OperationNonDevInfo(h, static_cast<LONG>(mem), c.operation), c.want) << c.operation;
    EXPECT_EQ(qvPAPI_OperationNonDevInfo_DW(h, mem, static_cast<DWORD>(c.operation)), c.want) << c.operation;
    if (mem) GlobalFree(mem);
  }
  // A driver at a version without a record: the check holds a block to that version and a record size of 0.
  obj->SetData(0x5251, 257);
  std::vector<BYTE> unknown = good;
  Put32(unknown, 16, 0x5251);
  // The size 4296 that is right for version 0x5250 is refused here, which shows that the expected
  // size follows from the version.
  for (DWORD size : {0u, 4296u}) {
    Put32(unknown, 20, size);
    HGLOBAL mem = Global(unknown);
    EXPECT_EQ(qvPAPI_OperationNonDevInfo(h, static_cast<LONG>(mem), 1), size == 0 ? 1 : 0) << size;
    EXPECT_EQ(qvPAPI_OperationNonDevInfo_DW(h, mem, 1), size == 0 ? 1 : 0) << size;
    GlobalFree(mem);
  }
}

// The check answers a missing block without a result, so without the result's yield; a refused operation
// gives its result.
TEST_F(ModelNonDevTest, CheckOperationOfNoBlockGivesNoResult) {
  plat::testing::ScopedSimulatedSleep simulated;
  const std::vector<BYTE> good = Fetch(0x5250, true);
  HGLOBAL mem = Global(good);
  auto yields = [&](HGLOBAL block, LONG operation) {
    // The counter runs on through the whole test, so the difference around a call is what that
    // call added. The two measurements below do not disturb each other, in whichever order they
    // are evaluated.
    const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
    EXPECT_EQ(obj->OperateNonDevDat(static_cast<LONG>(block), operation), 0) << operation;
    return plat::testing::SimulatedYieldsLeftOut() - before;
  };
  EXPECT_EQ(yields(0, 1) + 1, yields(mem, 4));
  GlobalFree(mem);
}

// Handing the block out gives no result of its own once the object is made: it yields once, then as the steps it
// runs.
TEST_F(ModelNonDevTest, HandingTheBlockOutGivesNoResult) {
  plat::testing::ScopedSimulatedSleep simulated;
  auto yields = [](const std::function<void()>& call) {
    const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
    call();
    return plat::testing::SimulatedYieldsLeftOut() - before;
  };
  HGLOBAL block = 0, again = 0;
  DWORD size = 0, againSize = 0;
  // Runs by hand the steps that GetNonDevDat is expected to take, with a trace scope because that
  // may yield as well. The real call must then cost exactly one yield more. A step added to
  // GetNonDevDat has to be added here too.
  const uint64_t steps = yields([&] {
    CTraceScope scope(u"", u"NONDEVDAT", nullptr, 0);
    obj->CreatePDInfo();
    obj->GetDriverTypeDetail();
    obj->BuildNonDevBlock(&block, &size);
  });
  EXPECT_EQ(yields([&] { EXPECT_EQ(obj->GetNonDevDat(&again, &againSize), 1); }), steps + 1);
  EXPECT_EQ(againSize, size);
  for (HGLOBAL b : {block, again})
    if (b) GlobalFree(b);
}

// The check holds a block to the record size of the running system's form: a block of the other form fails it.
TEST_F(ModelNonDevTest, CheckOperationTakesTheRunningSystemsRecordSize) {
  // Both blocks are fetched before the loop, since Fetch switches the object's system form itself.
  // The check is stricter than applying: a single-byte block on a wide system fails here, but
  // SetNonDevInfo takes it.
  const std::vector<BYTE> narrow = Fetch(0x5250, false), wide = Fetch(0x5250, true);
  struct Case {
    const std::vector<BYTE>* block;
    DWORD os;
    int want;
  } cases[] = {{&narrow, 0x102, 1}, {&wide, 0x204, 1}, {&narrow, 0x204, 0}, {&wide, 0x102, 0}};
  for (const Case& c : cases) {
    obj->SetOsCode(c.os);
    HGLOBAL mem = Global(*c.block);
    EXPECT_EQ(qvPAPI_OperationNonDevInfo(h, static_cast<LONG>(mem), 1), c.want) << c.os;
    EXPECT_EQ(qvPAPI_OperationNonDevInfo_DW(h, mem, 1), c.want) << c.os;
    GlobalFree(mem);
  }
}

TEST_F(ModelNonDevTest, DeletesOnlyFilesOfTheFaxFolder) {
  const std::string outside = (machine.folder() / "keep.bin").string();
  std::ofstream(outside) << "x";
  struct Case {
    LONG operation;
    bool dw;
  };
  for (const Case& c : {Case{2, false}, Case{3, false}, Case{3, true}}) {
    SCOPED_TRACE(testing::Message() << c.operation << c.dw);
    const std::string inside = faxfiles::NewFile();
    ASSERT_FALSE(inside.empty());
    // The outside file is named in item 374 and as the remembered property file, the inside one in
    // item 375 and as the one-time file. Whether a file is deleted must depend on its own path,
    // not on the place that names it.
    obj->SetData(outside.c_str(), 374);
    obj->SetData(inside.c_str(), 375);
    obj->Remember(outside, inside, "");
    const int r = c.dw ? qvPAPI_OperationNonDevInfo_DW(h, 0, static_cast<DWORD>(c.operation))
                       : qvPAPI_OperationNonDevInfo(h, 0, c.operation);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(Exists(outside));
    EXPECT_FALSE(Exists(inside));
    // The name of the outside file is cleared as well, although the file itself is left alone.
    EXPECT_EQ(Item(374), "");
    EXPECT_EQ(Item(375), "");
  }
  const std::string inside = faxfiles::NewFile();
  obj->SetData(inside.c_str(), 374);
  // Here the file is also remembered as the saved one, and the separate delete export has to
  // remove it.
  obj->Remember("", "", inside);
  EXPECT_EQ(qvPAPI_DeleteNonDevFile(h), 1);
  EXPECT_FALSE(Exists(inside));
}

TEST_F(ModelNonDevTest, SetDevmodeAppliesThePropertyFile) {
  struct Case {
    DWORD os;
    size_t extra;  // bytes behind what is read
  };
  // The third case adds 300 bytes behind a complete file. They must be ignored, because only what
  // the header and sections describe is read.
  for (const Case& c : {Case{0x204, 0}, Case{0x102, 0}, Case{0x204, 300}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.os << " " << c.extra);
    obj->SetOsCode(c.os);
    Store(original);
    std::string path;
    const std::vector<BYTE> dm = PropertyFileThenOther(&path);
    if (c.extra) {
      std::vector<BYTE> file = FileBytes(path);
      file.resize(file.size() + c.extra, 0x5A);
      WriteFile(path, file);
    }
    // Makes sure that the second set is really in place. Without this, the comparison with the
    // first set could pass although the file was never read.
    ASSERT_EQ(Load(), other);
    EXPECT_EQ(HandDevmode(dm), 1);
    EXPECT_EQ(Load(), original);
    EXPECT_EQ(obj->propertyFile(), path);
  }
}

// The property file at the sizes 0, 1, 2, 3, 4, half, one short, exact, one over and twice what is read of the
// file written (a printer reads no fax part, an empty book's part is its header): a file cut inside its header
// or record is refused and leaves the driver data, a whole one is applied; one cut inside a section header
// behind the record is read without that section, one cut inside a section's data is refused.
TEST_F(ModelNonDevTest, SetDevmodeTakesThePropertyFileAtEverySize) {
  for (LONG kind : {kKindPrinter, kKindFax})
    for (DWORD os : {0x204u, 0x102u}) {
      obj->SetKind(kind);
      obj->SetOsCode(os);
      // Builds the object's data again, because the kind and the system form have just been
      // changed under it.
      obj->RecreatePDInfo();
      Store(original);
      std::string path;
      const std::vector<BYTE> dm = PropertyFileThenOther(&path);
      const std::vector<BYTE> whole = FileBytes(path);
      ASSERT_GE(whole.size(), size_t{os & 0x200 ? 24u : 16u}) << path;
      const size_t faxPart = kind == kKindFax ? 0 : os & 0x200 ? fax_memory::kWideHeader : fax_memory::kHeader;
      const size_t n = whole.size() - faxPart;
      DWORD body = 0;
      // The record size is the last field of the header, at 20 of 24 bytes in the wide form and at
      // 12 of 16 in the other. The size check above keeps this read inside the file.
      std::memcpy(&body, whole.data() + (os & 0x200 ? 20 : 12), 4);
      const size_t recordEnd = (os & 0x200 ? 24 : 16) + body;
      for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{4}, n / 2, n - 1, n, n + 1, 2 * n}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " os " << std::hex << os << std::dec << ", " << size
                                        << " of " << n << " bytes");
        // Sizes up to the file's length take its first bytes; longer ones are filled up with
        // zeros. For a printer, n + 1 may still take a real byte, since n leaves the fax header
        // out.
        std::vector<BYTE> file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(std::min(size, whole.size())));
        file.resize(size, 0);
        WriteFile(path, file);
        Store(other);
        const int answer = HandDevmode(dm);
        // Between the end of the record and n, the answer depends on where the cut falls, so it is
        // not fixed here. What must hold at any size is that answer 1 goes with the first set and
        // answer 0 with the second, never a mixture.
        if (size < recordEnd || size >= n) {
          EXPECT_EQ(answer, size >= n ? 1 : 0);
        }
        EXPECT_EQ(Load(), answer ? original : other);
      }
    }
}

TEST_F(ModelNonDevTest, SetDevmodeReadsTheFaxPartBack) {
  struct Case {
    DWORD os;
    DWORD driver;
    SHORT count;  // the count the file is made to tell
    SHORT want;
  };
  // A count of 5 is limited to the 3 records the book has room for, and -1 is taken as 0. Rows
  // with count 2 leave the file as it was written.
  const Case cases[] = {
      {0x204, 0x02050000, 2, 2}, {0x204, 0x02090000, 2, 2}, {0x102, 0x02050000, 2, 2},
      {0x204, 0x02050000, 5, 3}, {0x102, 0x02050000, 5, 3}, {0x204, 0x02090000, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.os << " " << c.driver << std::dec << " " << c.count);
    obj->SetKind(kKindFax);
    obj->SetOsCode(c.os);
    obj->SetDriverVersion(c.driver);
    ASSERT_EQ(obj->CreatePDInfo(), 1);
    Store(original);
    Book().Clear();
    for (LONG i = 0; i < 3; ++i) {
      FaxAddressEntry e{};
      e.kind = 2;
      e.line = static_cast<SHORT>(i);
      e.mailbox = static_cast<SHORT>(10 + i);
      std::snprintf(e.number, sizeof e.number, "03-%ld", static_cast<long>(i));
      std::snprintf(e.name, sizeof e.name, "Name %ld", static_cast<long>(i));
      std::snprintf(e.subPassword, sizeof e.subPassword, "pw%ld", static_cast<long>(i));
      std::memcpy(Book().GetItem(i), &e, sizeof e);
    }
    // Three records are filled but the count says 2, so the file holds two. The offset computed
    // below depends on that.
    obj->SetData(2, 380);
    obj->SetData("Title", 0xA001);
    obj->SetData("A comment", 0xA002);
    std::string path;
    std::vector<BYTE> dm = PropertyFileThenOther(&path);
    const bool wide = c.os & 0x200;
    const size_t header = wide ? fax_memory::kWideHeader : fax_memory::kHeader;
    // A single-byte record has 378 bytes. A wide one has 742 below driver version 0x02090000 and
    // 768 from that version on.
    const size_t record = !wide ? 378 : c.driver < 0x02090000 ? 742 : 768;
    std::vector<BYTE> file = FileBytes(path);
    // The fax part ends the file, so its start is counted back from the end: one header and two
    // records, which makes 2 * 742 = 1484 bytes plus the header in the first case.
    const size_t faxAt = file.size() - header - 2 * record;
    if (c.count != 2) {
      // A count beyond the book, with the records to go with it, or a negative one.
      std::memcpy(file.data() + faxAt + (wide ? fax_memory::kWideCountAt : fax_memory::kCountAt), &c.count, 2);
      // Three more records beside the two written make five, so a count of 5 is true for the file
      // and only the book sets the limit.
      file.resize(file.size() + 3 * record, 0x31);
      WriteFile(path, file);
    }
    // Empties the book, the count and the title and takes a new device mode, because the one from
    // the helper was made with the book filled. What these hold after the call has then come from
    // the file.
    Book().Clear();
    obj->SetData(0, 380);
    obj->SetData("", 0xA001);
    ASSERT_EQ(obj->UpdatePrinter(0, 0), 1);
    dm = Devmode();

    EXPECT_EQ(HandDevmode(dm), 1);
    EXPECT_EQ(Load(), original);
    SHORT count = -9;
    obj->GetData(&count, 380);
    EXPECT_EQ(count, c.want);
    EXPECT_EQ(Item(0xA001), "Title");
    EXPECT_EQ(Item(0xA002), "A comment");
    // Stops after two records even when three are wanted, since the third one read is filler and
    // not an address.
    for (LONG i = 0; i < 2 && i < c.want; ++i) {
      FaxAddressEntry e{};
      std::memcpy(&e, Book().GetItem(i), sizeof e);
      const SHORT kind = e.kind, line = e.line, mailbox = e.mailbox;
      EXPECT_EQ(kind, 2);
      EXPECT_EQ(line, i);
      EXPECT_EQ(mailbox, 10 + i);
      EXPECT_EQ(std::string(e.number), "03-" + std::to_string(i));
      EXPECT_EQ(std::string(e.name), "Name " + std::to_string(i));
      EXPECT_EQ(std::string(e.subPassword), "pw" + std::to_string(i));
    }
    if (c.want == 0) {
      EXPECT_EQ(Book().GetItem(0)[2], 0);
    }
  }
}

TEST_F(ModelNonDevTest, SetDevmodeRefusesFilesOutsideTheFaxFolder) {
  Store(original);
  ASSERT_EQ(obj->CreateVexoPropFile(), 1);
  const std::string good = Item(374);
  const std::string folder = faxfiles::Folder();
  const std::string outside = (machine.folder() / "prop.bin").string();
  // The copy outside the folder has good content, so a refusal can only be due to where the file
  // lies.
  WriteFile(outside, FileBytes(good));
  // Fresh names in the shared folder: a link to the outside copy, and a file that is gone.
  const std::string link = faxfiles::NewFile(), missing = faxfiles::NewFile();
  // The fax file names are ANSI text, while the file system calls here get UTF-8, so names are
  // converted on the way.
  auto native = [](const std::string& ansi) { return plat::Utf16ToUtf8(plat::AnsiToUtf16(ansi)); };
  std::filesystem::remove(native(link));
  std::filesystem::remove(native(missing));
  std::filesystem::create_symlink(outside, native(link));
  struct Case {
    const char* what;
    std::string named;
  };
  const Case cases[] = {
      {"outside", outside},
      {"link to outside", link},
      {"climbing out", folder + "/../" + std::filesystem::path(good).filename().string()},
      {"odd name", folder + "/a b.tmp"},
      {"missing", missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store(original);
    std::string path;
    const std::vector<BYTE> dm = PropertyFileThenOther(&path, c.named);
    // A name that is not accepted, or a file that is gone, is no failure: the call answers 1 and
    // the device mode's own values stand. A file that opens but is inconsistent answers 0 instead.
    EXPECT_EQ(HandDevmode(dm), 1);
    EXPECT_EQ(Load(), other);
  }
  // The copy must also be unchanged after the attempts to reach it directly and through the link.
  EXPECT_EQ(FileBytes(outside), FileBytes(good));
  std::filesystem::remove(native(link));
}

TEST_F(ModelNonDevTest, SetDevmodeOfModuleKeptBlocksOnlyRemembersTheFile) {
  const std::string outside = (machine.folder() / "prop.bin").string();
  std::ofstream(outside) << "x";
  struct Case {
    uintptr_t application;
    bool inside;
    bool remembered;
  };
  // The path is remembered only if two things hold: the application value is 3 and the file lies
  // in the fax folder. The second and third case each drop one of them.
  for (const Case& c : {Case{3, true, true}, Case{3, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.application << " " << c.inside);
    obj->SetTypeDetail(1039);
    obj->SetApplication(c.application);
    Store(original);
    std::string path;
    const std::vector<BYTE> dm = PropertyFileThenOther(&path, c.inside ? "" : outside);
    // Clears what writing the file or an earlier round left behind, so a name found afterwards was
    // set by this call.
    obj->Remember("", "", "");
    EXPECT_EQ(HandDevmode(dm), 1);
    // The module keeps the block itself: nothing is read from the file.
    EXPECT_EQ(Load(), other);
    EXPECT_EQ(obj->propertyFile(), c.remembered ? path : "");
  }
}

TEST_F(ModelNonDevTest, SetDevmodeRefusesInconsistentPropertyFiles) {
  struct Case {
    const char* what;
    LONG kind;
    size_t offset;  // where a 32-bit value is replaced, 0 for none
    DWORD value;
    size_t keep;  // bytes kept, 0 for all
    bool book = true;
    size_t drop = 0;  // bytes cut from the end
  };
  const size_t sectionAt = 24 + 4296;
  const Case cases[] = {
      {"record size of another version", kKindPrinter, 20, 4292, 0},
      {"record size past the end", kKindPrinter, 20, 0x7FFFFFFF, 0},
      {"section past the end", kKindPrinter, sectionAt + 16, 0x100000, 0},
      {"cut inside the record", kKindPrinter, 0, 0, 100},
      {"cut inside the header", kKindPrinter, 0, 0, 10},
      {"fax part cut", kKindFax, 0, 0, 0, true, 10},
      {"fax driver without a book", kKindFax, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before RecreatePDInfo, which loads the sets again. In the last row the fax object
    // therefore has no book to read the records into, and the file is refused although its bytes
    // were not changed.
    Model::withBook = c.book;
    obj->SetKind(c.kind);
    obj->RecreatePDInfo();
    Store(original);
    std::string path;
    const std::vector<BYTE> dm = PropertyFileThenOther(&path);
    std::vector<BYTE> file = FileBytes(path);
    if (c.offset) Put32(file, c.offset, c.value);
    if (c.keep) file.resize(c.keep);
    file.resize(file.size() - c.drop);
    WriteFile(path, file);
    EXPECT_EQ(HandDevmode(dm), 0);
    // The fax rows check the answer only. That a refused fax file leaves the values and the book
    // alone is tested with the stored book further down.
    if (c.kind == kKindPrinter) {
      EXPECT_EQ(Load(), other);
    }
  }
}

// A property file that cannot be read to its end is closed and answered 0 without a result, so without the
// result's yield that a file which cannot be opened gives; a file read whole gives its result.
TEST_F(ModelNonDevTest, SetDevmodeAnswersAFailedReadWithoutAResult) {
  plat::testing::ScopedSimulatedSleep simulated;
  struct Case {
    const char* what;
    LONG kind;
    // SIZE_MAX has to be a mark of its own, because 0 already means that the whole file is kept.
    size_t keep;  // bytes kept, 0 for all; SIZE_MAX: the file removed
    bool book;
    int answer;
    int resultYields;  // beyond the yields of a file that cannot be opened
  };
  const Case cases[] = {
      {"no file", kKindPrinter, SIZE_MAX, true, 1, 0},
      {"cut inside the header", kKindPrinter, 10, true, 0, -1},
      {"cut inside the record", kKindPrinter, 100, true, 0, -1},
      {"fax part cut", kKindFax, 24 + 4296 + 100, true, 0, -1},
  };
  auto yields = [&](const Case& c, int* answer) {
    Model::withBook = c.book;
    obj->SetKind(c.kind);
    obj->RecreatePDInfo();
    Store(original);
    std::string path;
    const std::vector<BYTE> dm = PropertyFileThenOther(&path);
    if (c.keep == SIZE_MAX) {
      std::filesystem::remove(path);
    } else if (c.keep) {
      std::vector<BYTE> file = FileBytes(path);
      file.resize(c.keep);
      WriteFile(path, file);
    }
    // Taken only after the file has been written and cut, so that the yields of the preparation
    // are not counted.
    const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
    *answer = HandDevmode(dm);
    return static_cast<long>(plat::testing::SimulatedYieldsLeftOut() - before);
  };
  obj->SetOsCode(0x204);
  int answer = 0;
  // The file that cannot be opened gives the base number. It runs again as the first case of the
  // loop, where the difference of 0 also shows that the measurement can be repeated. A difference
  // of -1 stands for the one yield that a failed read leaves out.
  const long unopened = yields(cases[0], &answer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(yields(c, &answer) - unopened, c.resultYields);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(Load(), other);
  }
}

// A fax part that tells more records than it holds refuses the whole file: the record, the fax title, the
// count and the address book stay as the driver data holds them.
class ModelNonDevStoredFaxTest : public ModelNonDevTest {
 protected:
  // Set in the constructor because SetUp reads it when it builds the driver data table.
  ModelNonDevStoredFaxTest() { storedFax = true; }
};

TEST_F(ModelNonDevStoredFaxTest, SetDevmodeRefusingAShortFaxPartKeepsTheBook) {
  struct Case {
    DWORD os;
    DWORD driver;
  };
  for (const Case& c : {Case{0x102, 0x02050000}, Case{0x204, 0x02050000}, Case{0x204, 0x02090000}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.os << " " << c.driver);
    obj->SetKind(kKindFax);
    obj->SetOsCode(c.os);
    obj->SetDriverVersion(c.driver);
    ASSERT_EQ(obj->CreatePDInfo(), 1);
    // Sets the records and the count together so that they agree. The prefix tells the sources
    // apart later: 03- numbers are those in the file and 09- numbers those in the driver data.
    auto fill = [&](const char* prefix, LONG count) {
      Book().Clear();
      for (LONG i = 0; i < count; ++i) {
        FaxAddressEntry e{};
        e.kind = 2;
        std::snprintf(e.number, sizeof e.number, "%s%ld", prefix, static_cast<long>(i));
        std::memcpy(Book().GetItem(i), &e, sizeof e);
      }
      obj->SetData(static_cast<int>(count), 380);
    };
    Store(original);
    fill("03-", 2);
    obj->SetData("Title", 0xA001);
    std::string path;
    std::vector<BYTE> dm = PropertyFileThenOther(&path);
    const size_t record = !(c.os & 0x200) ? 378 : c.driver < 0x02090000 ? 742 : 768;
    std::vector<BYTE> file = FileBytes(path);
    file.resize(file.size() - record);  // two records told, one held
    WriteFile(path, file);
    // The driver data gets a book, a count and a title of its own, and the device mode is taken
    // again after that. A refused file must leave exactly these.
    fill("09-", 1);
    obj->SetData("Kept", 0xA001);
    ASSERT_EQ(obj->UpdatePrinter(0, 0), 1);
    dm = Devmode();

    EXPECT_EQ(HandDevmode(dm), 0);
    // The cut is at the very end of the file, behind the record and the first address. Nothing in
    // front of it may have been applied either, so the file has to be judged as a whole before the
    // first value is written.
    EXPECT_EQ(Load(), other);
    EXPECT_EQ(Item(0xA001), "Kept");
    SHORT count = -9;
    obj->GetData(&count, 380);
    EXPECT_EQ(count, 1);
    FaxAddressEntry e{};
    std::memcpy(&e, Book().GetItem(0), sizeof e);
    EXPECT_EQ(std::string(e.number), "09-0");
  }
}

TEST_F(ModelNonDevTest, ModuleKeptBlocksGoThroughThePropertyFileAsTheyAre) {
  obj->SetTypeDetail(1039);
  ASSERT_EQ(obj->CreateVexoPropFile(), 1);
  const std::string path = Item(374);
  ASSERT_FALSE(path.empty());
  // A 32-bit count and that many bytes; the version is not looked at.
  const std::vector<BYTE> block{3, 0, 0, 0, 7, 8, 9};
  HGLOBAL mem = Global(block);
  DWORD devmode = 5;
  EXPECT_EQ(obj->SetNonDevDat(mem, &devmode), 1);
  GlobalFree(mem);
  EXPECT_EQ(FileBytes(path), (std::vector<BYTE>{7, 8, 9}));
  HGLOBAL out = 0;
  DWORD size = 0;
  ASSERT_EQ(obj->GetNonDevDat(&out, &size), 1);
  EXPECT_EQ(size, block.size());
  std::vector<BYTE> got = Bytes(out);
  // The allocation may be larger than the block, so the copy is cut to the size that was told.
  got.resize(size);
  EXPECT_EQ(got, block);
  GlobalFree(out);

  // Without a named file there is no block either way.
  obj->SetData("", 374);
  mem = Global(block);
  // The answer is -1 here, not the 0 that a malformed block gets.
  EXPECT_EQ(obj->SetNonDevDat(mem, &devmode), -1);
  GlobalFree(mem);
  // Both start at 7 to show that the failing call sets them to 0 itself.
  out = 7;
  size = 7;
  EXPECT_EQ(obj->GetNonDevDat(&out, &size), -1);
  EXPECT_EQ(out, 0u);
  EXPECT_EQ(size, 0u);
}

}  // namespace
