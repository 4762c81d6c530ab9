#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/memory.h"
#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/device_blocks.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
int qvPAPI_GetStatus_RTN(ApiHandle*, PrintStatus*);
int qvPAPI_GetStatus_ZGB2(ApiHandle*, PrintStatus*);
DeviceInfo* qvPAPI_CreateDevice(const char*, DWORD);
DeviceInfo* qvPAPI_CreateDevice_ZGB2(const char*, DWORD);
int qvPAPI_SetDefaultDevice(DeviceInfo*);
int qvPAPI_SetDefaultDevice_ZGB2(DeviceInfo*);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_DestroyDevice_RTN(DeviceInfo*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel3300Pcl;
const char* Driver() { return kRow.name.data(); }

using Layout = ddmtest::TableLayout<CDdmDevmodeOnly2>;  // private positions after the public part

// Driver items in the device mode's private bytes: {access id, position, value}.
struct IntItem {
  DWORD id;
  int position;
  LONG value;
};
constexpr IntItem kInts[] = {
    {8, 0, 9},           // paper: code 4
    {265, 4, 264},       // paper source without a code
    {20, 8, 600},        // resolution: code 3
    {12, 12, 70000},     // copies: the low 16 bits
    {392, 16, 64},       // lane 0 step: 3
    {393, 20, 16384},    // lane 1 step: 3
    {295, 24, 4},        // with 264: code 6 in both fields
    {264, 28, 5},
    {775, 48, 1},        // duplex unit and duplex
    {1037, 52, 5},       // substitute tray: 6
    {803, 56, 0},        // memory: no code for 0
    {1061, 60, 9},       // offset 414: 4
    {1029, 64, 3},       // outside its map
};
constexpr int kPrivateSize = 160;

std::vector<BYTE> PrivateBytes() {
  std::vector<BYTE> b(kPrivateSize, 0);
  for (const IntItem& i : kInts) std::memcpy(b.data() + i.position, &i.value, 4);
  std::memcpy(b.data() + 32, "FORM-A", 6);     // item 337, 16 bytes
  std::memcpy(b.data() + 80, "Owner One", 9);  // item 1025, 32 bytes
  std::memcpy(b.data() + 112, "box-secret", 10);   // item 1052, 16 bytes
  std::memcpy(b.data() + 128, "code-secret", 11);  // item 1056, 16 bytes
  std::memcpy(b.data() + 144, "fax-secret", 10);   // item 1034, 16 bytes
  return b;
}

SHORT Code(const void* record, size_t offset) {
  SHORT v;
  std::memcpy(&v, static_cast<const BYTE*>(record) + offset, 2);
  return v;
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Layout::table.clear();
    for (const IntItem& i : kInts)
      Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, i.id, kDdmClassInt, i.position, 4, kStInt32));
    Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, 337, kDdmClassText, 32, 16, kStAnsi));
    Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, 1025, kDdmClassText, 80, 32, kStAnsi));
    for (auto [id, position] : {std::pair{1052u, 112}, {1056u, 128}, {1034u, 144}})
      Layout::table.push_back(ddmtest::Item(kDdmLocPrivate, -1, id, kDdmClassText, position, 16, kStAnsi));
    machine.AddPrinter(ddmtest::DriverPrinter("Orb", kRow, "2.5.0.0").Private(PrivateBytes(), 7), true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
  }
  void TearDown() override {
    RemoveSupportedDriver(Driver());
    PrtObjInfoList().Remove(model.info());
  }

  plat::testing::MachineFixture machine;
  RegisterPrtObjInfo model{Driver(), kKindPrinter, 120, 7, 0x02000000, 46, CreatePrtObj<CDrvQvBase>};
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
};

TEST_F(RecordsTest, StatusFieldsComeFromTheDriverItems) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", 0);
  ASSERT_NE(h, nullptr);
  PrintStatus s;
  std::memset(&s, 0xAB, sizeof s);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  struct Field {
    size_t offset;
    SHORT code;
  } fields[] = {{0, 4}, {24, 0}, {216, 3}, {26, 4464}, {136, 3}, {144, 3}, {16, 6}, {18, 6}, {2, 0}, {1134, 0}};
  for (const Field& f : fields) EXPECT_EQ(StatusCode(s, f.offset), f.code) << f.offset;
  EXPECT_STREQ(StatusText(s, 360), "FORM-A");
  EXPECT_EQ(StatusValue(s, 0), 0);
  for (size_t i = kStatusTextEnd; i < sizeof s.bytes; ++i) ASSERT_EQ(s.bytes[i], 0) << i;
  EXPECT_EQ(qvPAPI_GetStatus_RTN(h, &s), 1);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

TEST_F(RecordsTest, StatusExportFailures) {
  SinkScope sink;
  PrintStatus s{};
  SetLastError(0);
  EXPECT_EQ(qvPAPI_GetStatus(nullptr, &s), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", kLogError);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
  EXPECT_EQ(sink.sink.rows.size(), 1u);  // error 4309
  EXPECT_EQ(qvPAPI_GetStatus_ZGB2(h, &s), 0);  // another kind: error 4331
  EXPECT_EQ(sink.sink.rows.size(), 2u);
  std::memcpy(h->magic, "XXXX", 4);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 0);
  EXPECT_EQ(GetLastError(), 1343u);
  std::memcpy(h->magic, "TRMK", 4);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

TEST_F(RecordsTest, TraceScopesOpenWithThePurposeText) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", kLogTrace);
  ASSERT_NE(h, nullptr);
  {
    SinkScope sink;
    DeviceInfo d{};
    EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
    EXPECT_EQ(sink.sink.Texts(), (std::vector<std::string>{"デバイス情報設定{", "Result:False", "}"}));
  }
  {
    SinkScope sink;
    PrintStatus s{};
    ASSERT_EQ(h->object->GetStatus(&s), 1);
    ASSERT_FALSE(sink.sink.rows.empty());
    EXPECT_EQ(sink.sink.Texts().front(), "サポート可能な全印刷情報の取得{");
  }
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

TEST_F(RecordsTest, SecretItemValuesAreTracedMasked) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", kLogTrace | kLogVerbose);
  ASSERT_NE(h, nullptr);
  const DWORD secret[] = {900};
  h->object->DeclareSecretItems(secret);
  std::string trace;
  {
    SinkScope sink;
    EXPECT_EQ(h->object->SetData("hunter2", 900), 1);
    EXPECT_EQ(h->object->SetData("plain-text", 901), 1);
    char buffer[16] = {};
    EXPECT_EQ(h->object->GetData(buffer, sizeof buffer, 900), 1);
    EXPECT_STREQ(buffer, "hunter2");  // masked in the trace only
    for (const std::string& t : sink.sink.Texts()) trace += t + "\n";
  }
  EXPECT_EQ(trace.find("hunter2"), std::string::npos);
  EXPECT_NE(trace.find("(0x00000384)=\"********\""), std::string::npos);
  EXPECT_NE(trace.find("Result : ********"), std::string::npos);
  EXPECT_NE(trace.find("(0x00000385)=\"plain-text\""), std::string::npos);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

TEST_F(RecordsTest, DevicePasswordTextsAreReadButTracedMasked) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", kLogTrace | kLogVerbose);
  ASSERT_NE(h, nullptr);
  DeviceInfo d{};
  std::string trace;
  {
    SinkScope sink;
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    for (const std::string& t : sink.sink.Texts()) trace += t + "\n";
  }
  const char* bytes = reinterpret_cast<const char*>(&d);
  EXPECT_STREQ(bytes + 715, "box-secret");
  EXPECT_STREQ(bytes + 739, "code-secret");
  EXPECT_STREQ(bytes + 1746, "fax-secret");
  EXPECT_STREQ(bytes + 416, "Owner One");
  for (const char* secret : {"box-secret", "code-secret", "fax-secret"})
    EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
  EXPECT_NE(trace.find("\"Owner One\""), std::string::npos);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// Once the record is read, the items of the passwords' stored forms are traced masked too.
TEST_F(RecordsTest, StoredPasswordFormsAreTracedMaskedOnceTheRecordIsRead) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", kLogTrace | kLogVerbose);
  ASSERT_NE(h, nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  for (DWORD id : {1063u, 1065u, 1064u, 1085u, 1086u}) {
    std::string trace;
    {
      SinkScope sink;
      h->object->SetData("stored-form", id);
      for (const std::string& t : sink.sink.Texts()) trace += t + "\n";
    }
    char masked[32];
    std::snprintf(masked, sizeof masked, "(0x%08x)=\"********\"", static_cast<unsigned>(id));
    EXPECT_NE(trace.find(masked), std::string::npos) << id;
    EXPECT_EQ(trace.find("stored-form"), std::string::npos) << id;
  }
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

TEST_F(RecordsTest, DeviceBlockIsFilledHandedOutAndDestroyedOnce) {
  DeviceInfo* d = qvPAPI_CreateDevice("", 0x18005);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->printerName, "Orb");  // the default printer
  EXPECT_NE(d->block, 0u);
  EXPECT_EQ(GlobalSize(d->block), sizeof(DeviceInfo));
  EXPECT_EQ(d->logFlags, 0x8005);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sSubstTray, 6);
  EXPECT_EQ(d->sMemorySelect, 0);
  EXPECT_EQ(d->sRomVersion, 0);
  EXPECT_EQ(Code(d, 414), 4);
  EXPECT_EQ(d->sHardDisk, 0);  // not readable
  EXPECT_STREQ(d->jobOwnerName, "Owner One");

  EXPECT_EQ(qvPAPI_SetDefaultDevice(d), 0);       // the base applies nothing
  EXPECT_EQ(qvPAPI_SetDefaultDevice_ZGB2(d), 0);  // not a ZGB printer
  EXPECT_EQ(qvPAPI_SetDefaultDevice(nullptr), 0);

  DeviceInfo copy = *d;
  EXPECT_EQ(qvPAPI_DestroyDevice(&copy), 0);  // never handed out
  EXPECT_EQ(qvPAPI_DestroyDevice(nullptr), 0);
  EXPECT_EQ(qvPAPI_DestroyDevice_RTN(d), 1);
  EXPECT_EQ(qvPAPI_DestroyDevice(d), 0);  // already freed
}

TEST_F(RecordsTest, CreateDeviceFailures) {
  SinkScope sink;
  EXPECT_EQ(qvPAPI_CreateDevice("Missing", kLogError), nullptr);
  EXPECT_EQ(sink.sink.rows.size(), 1u);  // error 4300
  EXPECT_EQ(qvPAPI_CreateDevice_ZGB2("Orb", 0), nullptr);
  RemoveSupportedDriver(Driver());
  EXPECT_EQ(qvPAPI_CreateDevice("Orb", kLogError | kLogWarning), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);  // type 1000: warning 4354
  EXPECT_EQ(sink.sink.rows.size(), 2u);
}

// A class that keeps its device record as it was last applied: the store that two clients share.
class CRecordKeeper : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  static inline DeviceInfo stored{};
  int GetDeviceInfo(DeviceInfo* info) override {
    std::memcpy(Tail(info), Tail(&stored), kTail);
    return 1;
  }
  int SetDeviceInfo(DeviceInfo* info) override {
    std::memcpy(Tail(&stored), Tail(info), kTail);
    return 1;
  }
  static constexpr size_t kHead = offsetof(DeviceInfo, sMailBoxUsage), kTail = sizeof(DeviceInfo) - kHead;
  static BYTE* Tail(DeviceInfo* d) { return reinterpret_cast<BYTE*>(d) + kHead; }
};

class DeviceMergeTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    PrtObjInfoList().Remove(model.info());
    CRecordKeeper::stored = DeviceInfo{};
  }
  void TearDown() override {
    PrtObjInfoList().Remove(keeper.info());
    RecordsTest::TearDown();
  }
  RegisterPrtObjInfo keeper{Driver(), kKindPrinter, 120, 7, 0x02000000, 46, CreatePrtObj<CRecordKeeper>};
};

// The record's texts (the base's, the model classes', the password pairs' new values, the ZGB engine's second
// text, the wide-format file text) and its 32-bit values: {offset, size}.
struct Field {
  size_t offset, size;
};
constexpr size_t kWordA = offsetof(DeviceInfo, sDuplexUnit);  // a word A changes beside the field
constexpr Field kWholeFields[] = {
    {416, 36},   {452, 33},   {550, 129},  {679, 36},   {715, 24},   {739, 24},   {774, 25},   {804, 17},
    {821, 17},   {838, 17},   {864, 4},    {868, 4},    {1304, 4},   {1308, 4},   {1368, 34},  {1402, 26},
    {1428, 14},  {1442, 18},  {1460, 34},  {1494, 26},  {1520, 14},  {1534, 18},  {1552, 129}, {1681, 65},
    {1746, 13},  {1759, 257}, {2016, 129}, {2145, 129}, {2274, 129}, {2403, 129}, {2532, 65},  {2597, 65},
    {2662, 65},  {2727, 33}};

// Client B reads the record; client A changes one field and writes it; B writes back what it read with that
// field's last byte changed: the field stored is A's or B's, whole. On the texts and the 32-bit values, and
// a word that A alone changes stays A's.
TEST_F(DeviceMergeTest, AFieldTwoClientsChangedIsStoredAsOneOfThemWrote) {
  EXPECT_EQ(DeviceRecordUnits().size(), std::size(kWholeFields));
  int cases = 0;
  for (const Field& f : kWholeFields) {
    SCOPED_TRACE("field at " + std::to_string(f.offset));
    auto* s = reinterpret_cast<BYTE*>(&CRecordKeeper::stored);
    std::memset(&CRecordKeeper::stored, 0, sizeof CRecordKeeper::stored);
    const size_t n = std::min<size_t>(f.size - 1, 12);  // a text's characters; a 32-bit value's 4 bytes after
    std::vector<BYTE> read(n), byA(n, 'A');
    const std::string start = "s" + std::to_string(f.offset) + "abcdefghijkl";
    std::memcpy(read.data(), start.data(), n);
    if (f.size == 4) read = {1, 0, 1, 0}, byA = {2, 0, 2, 0};
    std::memcpy(s + f.offset, read.data(), read.size());
    std::vector<BYTE> byB = read;
    byB.back() = f.size == 4 ? 5 : 'Q';
    DeviceInfo* b = qvPAPI_CreateDevice("Orb", 0);
    ASSERT_NE(b, nullptr);
    DeviceInfo* a = qvPAPI_CreateDevice("Orb", 0);
    ASSERT_NE(a, nullptr);
    auto* ab = reinterpret_cast<BYTE*>(a);
    auto* bb = reinterpret_cast<BYTE*>(b);
    std::memcpy(ab + f.offset, byA.data(), byA.size());
    ab[kWordA] = 7;
    ASSERT_EQ(qvPAPI_SetDefaultDevice(a), 1);
    std::memcpy(bb + f.offset, byB.data(), byB.size());
    ASSERT_EQ(qvPAPI_SetDefaultDevice(b), 1);
    const std::vector<BYTE> got(s + f.offset, s + f.offset + byB.size());
    std::string shown;
    for (BYTE ch : got) shown += f.size == 4 ? " " + std::to_string(ch) : std::string(1, static_cast<char>(ch));
    EXPECT_TRUE(got == byA || got == byB) << "stored \"" << shown << "\"";
    EXPECT_EQ(got, byB) << "the field B changed is B's";
    EXPECT_EQ(s[kWordA], 7) << "A's word";
    ++cases;
    qvPAPI_DestroyDevice(a);
    qvPAPI_DestroyDevice(b);
  }
  EXPECT_EQ(cases, static_cast<int>(std::size(kWholeFields)));
}

// A class that records the items its status read asks for, and finds item 295 unreadable.
class CReadRecorder : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  static inline std::vector<DWORD> ints;
  static inline std::vector<std::pair<DWORD, int>> texts;
  int GetData(int* value, DWORD id) override {
    ints.push_back(id);
    return id == 295 ? 0 : CDrvQvBase::GetData(value, id);
  }
  int GetData(char* buffer, int size, DWORD id) override {
    texts.push_back({id, size});
    return CDrvQvBase::GetData(buffer, size, id);
  }
};

class StatusReadsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    PrtObjInfoList().Remove(model.info());
    CReadRecorder::ints.clear();
    CReadRecorder::texts.clear();
  }
  void TearDown() override {
    PrtObjInfoList().Remove(recorder.info());
    RecordsTest::TearDown();
  }
  RegisterPrtObjInfo recorder{Driver(), kKindPrinter, 120, 7, 0x02000000, 46, CreatePrtObj<CReadRecorder>};
};

// A class whose driver type is set per case and that counts the type asks and the stores made on it.
class CTypeCounter : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  static inline LONG type = 0;
  static inline int typeAsks = 0, stores = 0;
  LONG GetDriverType() override {
    ++typeAsks;
    return type;
  }
  int GetDeviceInfo(DeviceInfo*) override { return 1; }
  int SetDeviceInfo(DeviceInfo*) override {
    ++stores;
    return 1;
  }
};

class DeviceTypeTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    PrtObjInfoList().Remove(model.info());
  }
  void TearDown() override {
    if (counter) PrtObjInfoList().Remove(counter->info());
    RecordsTest::TearDown();
  }
  void Register(LONG kind) {
    if (counter) PrtObjInfoList().Remove(counter->info());
    counter.emplace(Driver(), kind, 120, 7, 0x02000000, 46, CreatePrtObj<CTypeCounter>);
  }
  std::optional<RegisterPrtObjInfo> counter;
};

// Applying a device block asks the object's type once where the printer's path tests it, and not at all on
// the OEM path, which stores whatever the object's type.
TEST_F(DeviceTypeTest, ApplyingABlockAsksTheObjectTypeOnlyWhereThePathTestsIt) {
  struct Case {
    LONG kind;        // the printer's registered type
    LONG objectType;  // what the object answers
    int (*apply)(DeviceInfo*);
    int result, typeAsks, stores;
  } cases[] = {
      {1, 1, qvPAPI_SetDefaultDevice, 1, 1, 1},     {1, 200, qvPAPI_SetDefaultDevice, 0, 1, 0},
      {100, 100, qvPAPI_SetDefaultDevice, 1, 1, 1}, {100, 1, qvPAPI_SetDefaultDevice, 0, 1, 0},
      {200, 200, qvPAPI_SetDefaultDevice, 1, 1, 1}, {200, 300, qvPAPI_SetDefaultDevice, 0, 1, 0},
      {300, 300, qvPAPI_SetDefaultDevice, 1, 0, 1}, {300, 1, qvPAPI_SetDefaultDevice, 1, 0, 1},
      {300, 300, qvPAPI_SetDefaultDevice_ZGB2, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Register(c.kind);
    CTypeCounter::type = c.kind;
    DeviceInfo* d = qvPAPI_CreateDevice("Orb", 0);
    ASSERT_NE(d, nullptr) << c.kind;
    CTypeCounter::type = c.objectType;
    CTypeCounter::typeAsks = CTypeCounter::stores = 0;
    EXPECT_EQ(c.apply(d), c.result) << c.kind << " " << c.objectType;
    EXPECT_EQ(CTypeCounter::typeAsks, c.typeAsks) << c.kind << " " << c.objectType;
    EXPECT_EQ(CTypeCounter::stores, c.stores) << c.kind << " " << c.objectType;
    EXPECT_EQ(qvPAPI_DestroyDevice(d), 1);
  }
}

// A field of two items reads both before it looks at either read; the texts are read with their fields' sizes.
TEST_F(StatusReadsTest, TwoItemFieldsReadBothItemsAndTextsTheirFieldSizes) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", 0);
  ASSERT_NE(h, nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  const std::vector<DWORD>& r = CReadRecorder::ints;
  auto after = [&](DWORD first) {
    std::vector<DWORD> next;
    for (size_t i = 0; i + 1 < r.size(); ++i)
      if (r[i] == first) next.push_back(r[i + 1]);
    return next;
  };
  EXPECT_EQ(after(295), (std::vector<DWORD>{264, 264}));  // 295 unreadable: fields 16 and 18
  EXPECT_EQ(after(472), (std::vector<DWORD>{473}));        // neither item held: field 188
  EXPECT_EQ(Code(&s, 16), 0);
  EXPECT_EQ(Code(&s, 18), 0);
  EXPECT_EQ(CReadRecorder::texts, (std::vector<std::pair<DWORD, int>>{{337, 128}, {338, 16}, {340, 16}, {289, 130},
                                                                      {290, 130}, {347, 52}, {329, 56}, {435, 5},
                                                                      {436, 22}}));
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// Every traced method of the printer object yields once on entry, besides the yields of its scope (one as it
// closes, one per trace call, with tracing off). Counted with simulated sleep.
TEST_F(RecordsTest, TracedMethodsYieldOnceOnEntry) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", 0);
  ASSERT_NE(h, nullptr);
  CDrvQvBase& o = *h->object;
  ASSERT_EQ(o.CreatePDInfo(), 1);
  plat::testing::ScopedSimulatedSleep simulated;
  int i = 0;
  char text[16] = {};
  DeviceInfo d{};
  struct Case {
    const char* what;
    std::function<void()> call;
    uint64_t yields;  // entry, close, trace calls
  } cases[] = {
      {"GetDriverType", [&] { o.GetDriverType(); }, 2},
      {"GetDriverID", [&] { o.GetDriverID(); }, 2},
      {"AddRef and Release", [&] { o.AddRef(), o.Release(); }, 4},
      {"GetData int", [&] { o.GetData(&i, 8); }, 3},
      {"GetData missing", [&] { o.GetData(&i, 9999); }, 2},
      {"GetData string", [&] { o.GetData(text, sizeof text, 337); }, 3},
      {"SetData int", [&] { o.SetData(5, 9000); }, 2},
      {"SetData string", [&] { o.SetData("x", 9001); }, 2},
      {"SetDeviceInfo", [&] { o.SetDeviceInfo(&d); }, 3},
      {"CreatePDInfo", [&] { o.CreatePDInfo(); }, 4},  // and once more after the build
  };
  for (const Case& c : cases) {
    const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
    c.call();
    EXPECT_EQ(plat::testing::SimulatedYieldsLeftOut() - before, c.yields) << c.what;
  }
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// Traced, each method yields before its scope writes its first row: one yield more than the scope's own.
TEST_F(RecordsTest, TracedMethodsYieldBeforeTheirScope) {
  plat::testing::ScopedSimulatedSleep simulated;
  const long scope = YieldsBeforeFirstRow([] { CTraceScope s(u"", u"b", nullptr, kLogTrace | kLogVerbose); });
  ASSERT_GE(scope, 0);
  ApiHandle* h = qvPAPI_Create(nullptr, "Orb", kLogTrace | kLogVerbose);
  ASSERT_NE(h, nullptr);
  CDrvQvBase& o = *h->object;
  ASSERT_EQ(o.CreatePDInfo(), 1);
  int i = 0, mode = 0;
  char text[64] = {};
  LONG edge = 0;
  SHORT margins[4] = {};
  std::string path;
  DeviceInfo d{};
  PrintStatus st{};
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"GetDriverType", [&] { o.GetDriverType(); }},
      {"AddRef", [&] { o.AddRef(); }},
      {"Release", [&] { o.Release(); }},
      {"GetData", [&] { o.GetData(&i, 8); }},
      {"SetData", [&] { o.SetData(5, 9000); }},
      {"CreatePDInfo", [&] { o.CreatePDInfo(); }},
      {"GetStatus", [&] { o.GetStatus(&st); }},
      {"GetDeviceInfo", [&] { o.GetDeviceInfo(&d); }},
      {"SetDeviceInfo", [&] { o.SetDeviceInfo(&d); }},
      {"GetForm", [&] { o.GetForm(1, &edge, &edge, text, sizeof text); }},
      {"GetJobOwner", [&] { o.GetJobOwner(&mode, text); }},
      {"GetPaperMargin", [&] { o.GetPaperMargin("A4", margins); }},
      {"GetFaxAddressNum", [&] { o.GetFaxAddressNum(); }},
      {"CheckPermitOpen", [&] { o.CheckPermitOpen(); }},
      {"GetFaxFilePath", [&] { o.GetFaxFilePath(path); }},
      {"EndFunction", [&] { o.EndFunction(); }},
  };
  for (const auto& [name, call] : calls) {
    std::string first;
    EXPECT_EQ(YieldsBeforeFirstRow(call, &first), scope + 1) << name;
    EXPECT_NE(first.find(std::string("CDrvQvBase::") + name), std::string::npos) << name << ": " << first;
  }
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

TEST(RecordLayout, OffsetsOfTheBoundaryRecords) {
  DeviceInfo d{};
  EXPECT_EQ(reinterpret_cast<BYTE*>(&d.sMemorySelect) - reinterpret_cast<BYTE*>(&d), 772);
  EXPECT_EQ(reinterpret_cast<BYTE*>(&d.lRZHalfToneLuminosity1200) - reinterpret_cast<BYTE*>(&d), 1308);
  PrintStatus s{};
  SetStatusValue(s, 9, -2);
  SetStatusCode(s, 1280, -3);
  EXPECT_EQ(s.bytes[2884], 0xFE);
  EXPECT_EQ(s.bytes[1280], 0xFD);
  EXPECT_EQ(StatusValue(s, 9), -2);
  EXPECT_EQ(StatusCode(s, 1280), -3);
}

}  // namespace
