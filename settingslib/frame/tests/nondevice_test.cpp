#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/nondevice.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_GetNonDevInfo(ApiHandle*, HGLOBAL*, DWORD*);
int qvPAPI_SetNonDevInfo(ApiHandle*, HGLOBAL, DWORD*);
int qvPAPI_OperationNonDevInfo(ApiHandle*, LONG, LONG);
int qvPAPI_OperationNonDevInfo_DW(ApiHandle*, DWORD, DWORD);
int qvPAPI_GetRegistryDataInfo(ApiHandle*, HGLOBAL*, DWORD*, LONG);
int qvPAPI_SetRegistryDataInfo(ApiHandle*, HGLOBAL, LONG);
int qvPAPI_DeleteNonDevFile(ApiHandle*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
const char* Driver() { return kRow.name.data(); }
const std::string kMarginKey = "Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin";

using Layout = ddmtest::TableLayout<CDdmDevmodeOnly3>;

// A model whose system family the test chooses.
class FamilyModel : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  void SetOsCode(DWORD code) { osCode_ = code; }
};

template <class T>
T At(const std::vector<BYTE>& b, size_t offset) {
  T v{};
  if (offset + sizeof v <= b.size()) std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

std::u16string WideText(const std::vector<BYTE>& b, size_t offset) {
  std::u16string s;
  for (size_t i = offset; i + 1 < b.size(); i += 2) {
    char16_t c = static_cast<char16_t>(b[i] | (b[i + 1] << 8));
    if (!c) break;
    s.push_back(c);
  }
  return s;
}

class NonDevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Items: the data version, a word, a text, a signed and an unsigned 32-bit value, a byte, the newest word.
    Layout::table = {ddmtest::Item(kDdmLocPrivate, -1, 257, kDdmClassInt, 0, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 514, kDdmClassInt, 4, 2, kStInt16),
                     ddmtest::Item(kDdmLocPrivate, -1, 515, kDdmClassText, 6, 129, kStAnsi),
                     ddmtest::Item(kDdmLocPrivate, -1, 545, kDdmClassInt, 136, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 549, kDdmClassInt, 140, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 553, kDdmClassInt, 144, 1, kStUInt8),
                     ddmtest::Item(kDdmLocPrivate, -1, 580, kDdmClassInt, 146, 2, kStInt16)};
    std::vector<BYTE> bytes(148, 0);
    const LONG version = 0x5250, signedValue = -5, unsignedValue = 0x01020304;
    const SHORT word = 77, newest = 580;
    std::memcpy(bytes.data(), &version, 4);
    std::memcpy(bytes.data() + 4, &word, 2);
    std::memcpy(bytes.data() + 6, "Tokyo", 5);
    std::memcpy(bytes.data() + 136, &signedValue, 4);
    std::memcpy(bytes.data() + 140, &unsignedValue, 4);
    bytes[144] = 0x5A;
    std::memcpy(bytes.data() + 146, &newest, 2);
    machine.AddPrinter(ddmtest::DriverPrinter("Fax", kRow, "2.5.0.0")
                           .Private(bytes, 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, 120, 7, 0x02000000, 46,
                                                 CreatePrtObj<FamilyModel>);
    h = qvPAPI_Create(nullptr, "Fax", 0);
    ASSERT_NE(h, nullptr);
    obj = static_cast<FamilyModel*>(h->object);
    obj->CreatePDInfo();
  }
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }
  // The built block as bytes; empty when none was built.
  std::vector<BYTE> Build(DWORD version, bool wide) {
    obj->SetOsCode(wide ? 0x204 : 0x102);
    obj->SetData(static_cast<int>(version), 257);
    HGLOBAL mem = 0;
    DWORD size = 0;
    std::vector<BYTE> out;
    if (obj->BuildNonDevBlock(&mem, &size) != 1) return out;
    EXPECT_EQ(GlobalSize(mem), size);
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(mem));
    out.assign(p, p + size);
    GlobalUnlock(mem);
    GlobalFree(mem);
    return out;
  }

  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
  FamilyModel* obj = nullptr;
};

TEST_F(NonDevTest, BlocksOfEachVersion) {
  struct Case {
    DWORD version;
    bool wide;
    DWORD body;
  };
  const Case cases[] = {
      {0x5000, true, 2072}, {0x5002, false, 1058}, {0x5003, true, 3196}, {0x5005, false, 1906},
      {0x5045, true, 3800}, {0x5140, false, 1945}, {0x5200, true, 3984}, {0x5210, false, 2029},
      {0x5218, true, 4268}, {0x5230, false, 2174}, {0x5238, true, 4292}, {0x5250, true, 4296},
      {0x5250, false, 2190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.version << (c.wide ? " wide" : " single-byte"));
    std::vector<BYTE> b = Build(c.version, c.wide);
    const DWORD header = NonDevHeaderSize(c.wide);
    const bool sp = c.version >= 0x5200;
    ASSERT_EQ(b.size(), header + c.body + (sp ? NonDevSectionHeaderSize(c.wide) : 0));
    EXPECT_EQ(At<DWORD>(b, c.wide ? 16 : 8), c.version);
    EXPECT_EQ(At<DWORD>(b, c.wide ? 20 : 12), c.body);
    if (c.wide) {
      EXPECT_EQ(WideText(b, 0), u"NDEV001");
    } else {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "NDEV001");
    }

    NonDevBlockParts parts;
    ASSERT_TRUE(ParseNonDevBlock(b.data(), b.size(), &parts));
    EXPECT_EQ(parts.wide, c.wide);
    EXPECT_EQ(parts.version, c.version);
    EXPECT_FALSE(parts.hasTmb);  // the driver has no module
    EXPECT_EQ(parts.hasSp, sp);
    EXPECT_TRUE(parts.sp.empty());
    std::vector<BYTE> body(parts.body.begin(), parts.body.end());
    ASSERT_EQ(body.size(), c.body);
    EXPECT_EQ(At<WORD>(body, 0), static_cast<WORD>(c.version));
    EXPECT_EQ(At<WORD>(body, 2), 77);
    if (c.wide) {
      EXPECT_EQ(WideText(body, 4), u"Tokyo");
      EXPECT_EQ(At<LONG>(body, 2052), -5);
    } else {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 4)), "Tokyo");
      EXPECT_EQ(At<LONG>(body, 1042), -5);
    }
    const size_t dwordAt = c.wide ? 3200 : 1639, byteAt = c.wide ? 3800 : 1939, newestAt = c.wide ? 4290 : 2188;
    EXPECT_EQ(At<DWORD>(body, dwordAt), c.body > dwordAt ? 0x01020304u : 0u);
    EXPECT_EQ(At<BYTE>(body, byteAt), c.body > byteAt ? 0x5A : 0);
    EXPECT_EQ(At<WORD>(body, newestAt), c.body > newestAt ? 580 : 0);
  }
  EXPECT_TRUE(Build(0x5201, true).empty());  // a version without a block
  DWORD version = 0;
  EXPECT_EQ(obj->GetNonDevBlockSize(&version), 0u);
  EXPECT_EQ(version, 0x5201u);
}

TEST_F(NonDevTest, TmbInfoBlockWithoutAModuleIsABareSection) {
  for (bool wide : {true, false}) {
    obj->SetOsCode(wide ? 0x204 : 0x102);
    BYTE* block = nullptr;
    DWORD size = 0;
    ASSERT_EQ(obj->BuildTmbInfoBlock(&block, &size), 1);
    std::vector<BYTE> b(block, block + size);
    delete[] block;
    std::vector<BYTE> expected;
    AppendNonDevSection(expected, "TMBINFO", wide, nullptr, 0);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(b.size(), NonDevSectionHeaderSize(wide));
  }
}

TEST(NonDevBlock, MalformedBlocksAreRefused) {
  // A single-byte block of version 0x5230 with both sections.
  std::vector<BYTE> good(8, 0);
  std::memcpy(good.data(), "NDEV001", 8);
  const DWORD version = 0x5230, body = 2174;
  good.insert(good.end(), reinterpret_cast<const BYTE*>(&version), reinterpret_cast<const BYTE*>(&version) + 4);
  good.insert(good.end(), reinterpret_cast<const BYTE*>(&body), reinterpret_cast<const BYTE*>(&body) + 4);
  good.resize(good.size() + body, 0x11);
  const BYTE tmb[3] = {1, 2, 3}, sp[2] = {9, 8};
  AppendNonDevSection(good, "TMBINFO", false, tmb, 3);
  AppendNonDevSection(good, "SPINFO", false, sp, 2);

  NonDevBlockParts parts;
  ASSERT_TRUE(ParseNonDevBlock(good.data(), good.size(), &parts));
  EXPECT_FALSE(parts.wide);
  EXPECT_EQ(parts.body.size(), body);
  EXPECT_EQ(std::vector<BYTE>(parts.tmb.begin(), parts.tmb.end()), (std::vector<BYTE>{1, 2, 3}));
  EXPECT_EQ(std::vector<BYTE>(parts.sp.begin(), parts.sp.end()), (std::vector<BYTE>{9, 8}));

  const size_t tmbAt = 16 + body, spAt = tmbAt + 12 + 3;
  struct Case {
    const char* what;
    size_t offset;  // where a 32-bit value is replaced
    DWORD value;
    size_t cut;  // bytes taken off the end
  };
  const Case cases[] = {
      {"record size of another version", 12, 2172, 0},
      {"version without a block", 8, 0x5201, 0},
      {"record runs past the block", 12, 2174, body + 20},
      {"TMBINFO runs past the block", tmbAt + 8, 1000, 0},
      {"SPINFO runs past the block", spAt + 8, 3, 0},
      {"cut inside the SPINFO header", 0, 0, 10},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> bad = good;
    if (c.offset) std::memcpy(bad.data() + c.offset, &c.value, 4);
    bad.resize(bad.size() - c.cut);
    EXPECT_FALSE(ParseNonDevBlock(bad.data(), bad.size(), &parts)) << c.what;
  }
  EXPECT_FALSE(ParseNonDevBlock(good.data(), 10, &parts));
  EXPECT_FALSE(ParseNonDevBlock(nullptr, 0, &parts));
  // A wide-form reading of a block without the single-byte tag.
  std::vector<BYTE> wide = good;
  wide[0] = 'X';
  EXPECT_FALSE(ParseNonDevBlock(wide.data(), wide.size(), &parts));
}

TEST_F(NonDevTest, NonDeviceExportsForwardToTheObject) {
  HGLOBAL mem = 7;
  DWORD size = 7;
  SetLastError(0);
  EXPECT_EQ(qvPAPI_GetNonDevInfo(nullptr, &mem, &size), 0);
  EXPECT_EQ(mem, 0u);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(GetLastError(), 1400u);
  DWORD result = 7;
  EXPECT_EQ(qvPAPI_SetNonDevInfo(nullptr, 1, &result), 0);
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(qvPAPI_OperationNonDevInfo(nullptr, 1, 1), 0);
  EXPECT_EQ(qvPAPI_OperationNonDevInfo_DW(nullptr, 1, 1), 0);
  EXPECT_EQ(qvPAPI_DeleteNonDevFile(nullptr), 0);
  // The base object keeps no non-device data.
  mem = 7;
  EXPECT_EQ(qvPAPI_GetNonDevInfo(h, &mem, &size), -1);
  EXPECT_EQ(mem, 0u);
  EXPECT_EQ(qvPAPI_SetNonDevInfo(h, 1, &result), -1);
  EXPECT_EQ(qvPAPI_OperationNonDevInfo(h, 1, 1), 0);
  ASSERT_EQ(h->kind, 2);
  EXPECT_EQ(qvPAPI_DeleteNonDevFile(h), 0);  // the base deletes no job files
  h->kind = 1;
  EXPECT_EQ(qvPAPI_DeleteNonDevFile(h), 1);  // other kinds have none
  h->kind = 2;
}

TEST_F(NonDevTest, RegistryDataRoundTrip) {
  const std::vector<BYTE> a4(20, 4), a5(20, 5);
  machine.SetRegistryValue(HKEY_CURRENT_USER, kMarginKey, "9", REG_BINARY, a4);
  machine.SetRegistryValue(HKEY_CURRENT_USER, kMarginKey, "11", REG_BINARY, a5);

  HGLOBAL block = 7;
  DWORD size = 7;
  EXPECT_EQ(qvPAPI_GetRegistryDataInfo(h, nullptr, &size, 1), 0);
  EXPECT_EQ(size, 7u);  // untouched
  EXPECT_EQ(qvPAPI_GetRegistryDataInfo(h, &block, &size, 2), 0);
  EXPECT_EQ(block, 0u);
  ASSERT_EQ(qvPAPI_GetRegistryDataInfo(h, &block, &size, 1), 1);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(GlobalSize(block), size);

  ASSERT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, kMarginKey.c_str()), ERROR_SUCCESS);
  EXPECT_EQ(qvPAPI_SetRegistryDataInfo(h, 0, 1), 0);
  EXPECT_EQ(qvPAPI_SetRegistryDataInfo(nullptr, block, 1), 0);
  ASSERT_EQ(qvPAPI_SetRegistryDataInfo(h, block, 1), 1);
  for (const auto& [name, bytes] : {std::pair{"9", a4}, std::pair{"11", a5}}) {
    std::vector<BYTE> back(64, 0);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kMarginKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0, n = static_cast<DWORD>(back.size());
    EXPECT_EQ(RegQueryValueExA(key, name, nullptr, &type, back.data(), &n), ERROR_SUCCESS);
    RegCloseKey(key);
    back.resize(n);
    EXPECT_EQ(back, bytes) << name;
  }

  // A block whose count claims more records than it holds changes nothing.
  BYTE* p = static_cast<BYTE*>(GlobalLock(block));
  const DWORD count = 9;
  std::memcpy(p + 4, &count, 4);
  GlobalUnlock(block);
  RegDeleteKeyA(HKEY_CURRENT_USER, kMarginKey.c_str());
  EXPECT_EQ(qvPAPI_SetRegistryDataInfo(h, block, 1), 0);
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kMarginKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  GlobalFree(block);
}

}  // namespace
