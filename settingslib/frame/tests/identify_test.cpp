/*
 * Checks how a printer's driver is identified by category, type detail, model number, version text
 * and job type, and how the paper margin key is copied into a memory block and written back.
 * IdentifyTest supports the driver and installs the printer Office on request, while a ScopedModel
 * supplies the kind, detail and model number behind the answers. RegistryDataTest adds an open
 * handle and calls its object. The supported drivers and the models are shared lists, so both are
 * restored after a test. The block tests work on raw offsets, which makes them a description of
 * the block's layout as well.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/spool/devmode.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
LONG qvPAPI_GetDriverTypeDetail_ZGB2(const char*, DWORD);
int qvPAPI_GetVersionFromName(const char*, char*);
int qvPAPI_GetVersionFromName_RTN(const char*, char*);
int qvPAPI_GetVersionFromName_ZGB2(const char*, char*);
int qvPAPI_GetVersionFromDevmode(const DEVMODEA*, char*);
int qvPAPI_GetVersionFromDevmode_RTN(const DEVMODEA*, char*);
LONG qvPAPI_GetJobType(const char*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel7100Pcl;
const char* Driver() { return kRow.name.data(); }
const std::string kMarginKey = "Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin";

// A model registration that lives for one test.
class ScopedModel {
 public:
  ScopedModel(LONG kind, LONG detail, LONG model)
      : reg_(Driver(), kind, detail, model, 0x01000000, 46, CreatePrtObj<CDrvQvBase>) {}
  // Runs while reg_ still exists, since members are destroyed after the destructor's body; the
  // list lets go of the entry first.
  ~ScopedModel() { PrtObjInfoList().Remove(reg_.info()); }

 private:
  RegisterPrtObjInfo reg_;
};

class IdentifyTest : public ::testing::Test {
 protected:
  void Install(const std::string& version = "2.5.0.0") { Install(machine, version); }
  // Takes the machine as an argument so that a test can install on one of its own instead of the
  // fixture's.
  static void Install(plat::testing::MachineFixture& m, const std::string& version) {
    // The two PRNID bytes, written as hex, match the 1A05 part of kMarginKey.
    m.AddPrinter(ddmtest::DriverPrinter("Office", kRow, version).Data("PRNID", REG_BINARY, {0x1A, 0x05}), true);
    ddmtest::AddDriverFile(m, "QVDRV.DLL", version);
  }
  void SetUp() override { AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x01000000, 0x03000000}); }
  void TearDown() override { RemoveSupportedDriver(Driver()); }

  plat::testing::MachineFixture machine;
};

TEST_F(IdentifyTest, CategoryByKindDetailAndModel) {
  Install();
  // Kind, detail and model number all count. Model 1085 gives 3 with detail 101, 9 with detail 120
  // and 5 as a fax. Model 4064 gives 7 as a printer and 8 as a wide format. At detail 120,
  // neighbouring numbers can differ too: 4064 is 7 and 4068 is 4.
  struct Case {
    LONG kind, detail, model, category;
  } cases[] = {
      {kKindPrinter, 101, 1085, 3}, {kKindSecondLanguage, 113, 7, 3}, {kKindPrinter, 120, 1085, 9},
      {kKindPrinter, 120, 1191, 9}, {kKindPrinter, 120, 4064, 7},     {kKindPrinter, 120, 4105, 7},
      {kKindPrinter, 120, 4068, 4}, {kKindFax, 120, 1085, 5},         {kKindWideFormat, 120, 4064, 8},
  };
  for (const Case& c : cases) {
    ScopedModel m(c.kind, c.detail, c.model);
    // An empty name is the default printer, Office, in every step.
    for (const char* name : {"Office", ""}) {
      // Reset for each call, so an answer left from the previous name cannot pass.
      LONG category = 0;
      EXPECT_EQ(qvPAPI_CheckDriverType(name, &category), 0) << c.kind << " " << c.model << " '" << name << "'";
      EXPECT_EQ(category, c.category) << c.kind << " " << c.model << " '" << name << "'";
    }
  }
}

TEST_F(IdentifyTest, CategoryFailures) {
  Install();
  ScopedModel m(kKindPrinter, 120, 1);
  LONG category = 0;
  // The return value tells the failures apart: -4 for a name of 256 characters, -2 for an unknown
  // printer, -1 for a null result pointer or an unsupported driver. The category is set to -1
  // whenever there is somewhere to write it.
  EXPECT_EQ(qvPAPI_CheckDriverType(std::string(256, 'P').c_str(), &category), -4);
  EXPECT_EQ(category, -1);
  category = 0;
  EXPECT_EQ(qvPAPI_CheckDriverType("Missing", &category), -2);
  EXPECT_EQ(category, -1);
  EXPECT_EQ(qvPAPI_CheckDriverType("Office", nullptr), -1);
  RemoveSupportedDriver(Driver());  // type 1000
  EXPECT_EQ(qvPAPI_CheckDriverType("Office", &category), -1);
  EXPECT_EQ(category, -1);
}

TEST_F(IdentifyTest, TypeDetailAndModelId) {
  Install();
  ScopedModel m(kKindPrinter, 123, 4567);
  SinkScope s;
  EXPECT_EQ(qvPAPI_GetDriverTypeDetail_RTN("Office", kLogError), 123);
  EXPECT_EQ(qvPAPI_GetDriverTypeDetail_ZGB2("Office", kLogError), 123);
  EXPECT_EQ(qvPAPI_GetDriverID("Office", 0), 4567);
  EXPECT_EQ(qvPAPI_GetDriverID("", 0), 4567);  // the default printer
  EXPECT_TRUE(s.sink.rows.empty());
  // The empty name means the default printer to qvPAPI_GetDriverID, but here it is an error that
  // gets logged.
  EXPECT_EQ(qvPAPI_GetDriverTypeDetail_RTN("", kLogError), -1);
  EXPECT_EQ(s.sink.rows.size(), 1u);  // error 4300
  RemoveSupportedDriver(Driver());
  // This variant depends on the list of supported drivers, while the ZGB2 one below still finds
  // the model without it.
  EXPECT_EQ(qvPAPI_GetDriverTypeDetail_RTN("Office", 0), -1);
  EXPECT_EQ(qvPAPI_GetDriverTypeDetail_ZGB2("Office", 0), 123);
}

TEST_F(IdentifyTest, VersionTexts) {
  Install("2.5.20.5");
  ScopedModel m(kKindPrinter, 120, 1);
  char text[64];
  // Filled with a non-zero byte so that the comparison passes only if the call writes the
  // terminator itself.
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(qvPAPI_GetVersionFromName("Office", text), 1);
  EXPECT_STREQ(text, "2.5.20.5");
  // The variants answer an empty name differently, -1 here and 0 from ZGB2, although an unknown
  // printer gives 0 from both.
  EXPECT_EQ(qvPAPI_GetVersionFromName_RTN("", text), -1);
  EXPECT_EQ(qvPAPI_GetVersionFromName_ZGB2("", text), 0);
  EXPECT_EQ(qvPAPI_GetVersionFromName("Office", nullptr), 0);
  EXPECT_EQ(qvPAPI_GetVersionFromName("Missing", text), 0);

  DEVMODEA dm{};
  std::memcpy(dm.dmDeviceName, "Office", 6);
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(qvPAPI_GetVersionFromDevmode(&dm, text), 1);
  EXPECT_STREQ(text, "2.5.20.5");
  EXPECT_EQ(qvPAPI_GetVersionFromDevmode(nullptr, text), 0);
  // A device name that fills its field has no terminator: only its 32 bytes are read.
  std::memset(dm.dmDeviceName, 'Q', sizeof dm.dmDeviceName);
  EXPECT_EQ(qvPAPI_GetVersionFromDevmode(&dm, text), 0);
  EXPECT_EQ(qvPAPI_GetVersionFromDevmode_RTN(&dm, text), 0);
  EXPECT_STREQ(text, "2.5.20.5");  // a driver name not read leaves the caller's buffer alone
}

TEST_F(IdentifyTest, AnUnknownPrinterLeavesTheVersionBuffer) {
  Install("2.5.20.5");
  ScopedModel m(kKindPrinter, 120, 1);
  char text[64] = "unchanged";
  EXPECT_EQ(qvPAPI_GetVersionFromName_RTN("NoSuchPrinter", text), 0);
  EXPECT_STREQ(text, "unchanged");
  EXPECT_EQ(qvPAPI_GetVersionFromName_ZGB2("NoSuchPrinter", text), 0);
  EXPECT_STREQ(text, "unchanged");
  EXPECT_EQ(qvPAPI_GetVersionFromName("NoSuchPrinter", text), 0);
  EXPECT_STREQ(text, "unchanged");
}

TEST_F(IdentifyTest, JobTypeWithoutModule) {
  Install();
  ScopedModel m(kKindPrinter, 120, 1);
  // Even an installed printer answers -1 here, the same as an empty or null name, so the value
  // alone does not tell the cases apart.
  EXPECT_EQ(qvPAPI_GetJobType("Office"), -1);
  EXPECT_EQ(qvPAPI_GetJobType(""), -1);
  EXPECT_EQ(qvPAPI_GetJobType(nullptr), -1);
}

// ---- registry data

DWORD At(const BYTE* p, size_t offset) {
  DWORD v;
  std::memcpy(&v, p + offset, 4);
  return v;
}

void Put(BYTE* p, size_t offset, DWORD v) { std::memcpy(p + offset, &v, 4); }

class RegistryDataTest : public IdentifyTest {
 protected:
  CDrvQvBase* Open(LONG detail, const std::string& version) { return Open(machine, detail, version); }
  // Uses EXPECT_NE because the fatal assertions need a function that returns void; callers have to
  // check the result for null themselves.
  CDrvQvBase* Open(plat::testing::MachineFixture& m, LONG detail, const std::string& version) {
    Install(m, version);
    model = std::make_unique<ScopedModel>(kKindPrinter, detail, 1);
    h = qvPAPI_Create(nullptr, "Office", 0);
    EXPECT_NE(h, nullptr);
    return h ? h->object : nullptr;
  }
  // Takes things down in the reverse order of Open: the handle, its model, then the base class's
  // supported driver.
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    model.reset();
    IdentifyTest::TearDown();
  }
  std::unique_ptr<ScopedModel> model;
  ApiHandle* h = nullptr;
};

TEST_F(RegistryDataTest, ReadsAndWritesTheMarginKey) {
  CDrvQvBase* obj = Open(120, "2.5.0.0");
  ASSERT_NE(obj, nullptr);
  machine.SetRegistryDword(HKEY_CURRENT_USER, kMarginKey, "Top", 41);
  machine.SetRegistryValue(HKEY_CURRENT_USER, kMarginKey, "Left5", REG_BINARY, {1, 2, 3, 4, 5, 6});
  HGLOBAL block = 0;
  DWORD size = 0;
  ASSERT_EQ(obj->GetRegistryData(&block, &size, 1), 1);
  // Records share one size, set by the longest name (Left5, 5), the longest data (6 bytes) and 25
  // more for the 24-byte header and the name's terminator. That makes 36, and with the 8-byte
  // block header two records take 80 bytes.
  const DWORD stride = 5 + 6 + 25;
  EXPECT_EQ(size, 8 + 2 * stride);
  EXPECT_EQ(GlobalSize(block), size);
  BYTE* p = static_cast<BYTE*>(GlobalLock(block));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(At(p, 0), 1u);
  EXPECT_EQ(At(p, 4), 2u);
  const BYTE* top = p + 8;
  const BYTE* left = p + 8 + stride;
  // Registry values may be listed in either order, so the two records are told apart by name.
  if (std::strcmp(reinterpret_cast<const char*>(top + 24), "Top") != 0) std::swap(top, left);
  // The header fields are record size, type, name offset, name size with terminator (4 for Top),
  // data offset and data size. Data starts at 5 + 25 = 30 even for the shorter name, as the name
  // field is as wide as the longest one needs.
  EXPECT_EQ(At(top, 0), stride);
  EXPECT_EQ(At(top, 4), REG_DWORD);
  EXPECT_EQ(At(top, 8), 24u);
  EXPECT_EQ(At(top, 12), 4u);
  EXPECT_EQ(At(top, 16), 5u + 25);
  EXPECT_EQ(At(top, 20), 4u);
  EXPECT_EQ(At(top, 30), 41u);
  EXPECT_STREQ(reinterpret_cast<const char*>(left + 24), "Left5");
  EXPECT_EQ(At(left, 4), REG_BINARY);
  EXPECT_EQ(At(left, 20), 6u);
  EXPECT_EQ(left[30 + 5], 6);

  // Written back with a new value, and with a value that was not there before removed.
  Put(const_cast<BYTE*>(top), 30, 46);
  machine.SetRegistryDword(HKEY_CURRENT_USER, kMarginKey, "Stale", 1);
  GlobalUnlock(block);
  // Writing replaces the key's contents: values in the block are set and values missing from it
  // are deleted.
  EXPECT_EQ(obj->SetRegistryData(block, 1), 1);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin",
                               u"Top"),
            46u);
  EXPECT_FALSE(plat::RegReadDword(HKEY_CURRENT_USER,
                                  u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin", u"Stale"));
  // The block's first DWORD is 1, so it does not match a request for 2.
  EXPECT_EQ(obj->SetRegistryData(block, 2), 0);
  GlobalFree(block);
}

TEST_F(RegistryDataTest, EmptyAndMissingKeys) {
  CDrvQvBase* obj = Open(120, "2.5.0.0");
  ASSERT_NE(obj, nullptr);
  HGLOBAL block = 0;
  // Starts as 7 to show that a missing key clears the size as well as the block.
  DWORD size = 7;
  EXPECT_EQ(obj->GetRegistryData(&block, &size, 1), 0);
  EXPECT_EQ(block, 0u);
  EXPECT_EQ(size, 0u);
  HKEY root = nullptr;
  std::string path;
  ASSERT_EQ(obj->GetRegistryDataKey(&root, &path, 1), 1);
  EXPECT_EQ(path, kMarginKey);
  // The inner reader reports a missing key as -2, which GetRegistryData turns into 0.
  EXPECT_EQ(obj->ReadRegistryDataBlock(root, path, 1, &size, &block), -2);

  machine.SetRegistryDword(HKEY_CURRENT_USER, kMarginKey, "Top", 41);
  // Deletes the key and makes it again without values, because an empty key is a different case
  // from a missing one.
  plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kMarginKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(obj->GetRegistryData(&block, &size, 1), 1);
  // Just the block header, with a count of 0. Such a block is valid and can be written back.
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(obj->SetRegistryData(block, 1), 1);
  GlobalFree(block);
  EXPECT_EQ(obj->GetRegistryData(&block, &size, 3), 0);
}

TEST_F(RegistryDataTest, SupportByTypeDetailAndVersion) {
  struct Case {
    LONG detail;
    const char* version;
    // Detail 106 needs more than version 1.5: it answers -1 there and 1 at 2.0. Details 104 and
    // 1200 answer -1 even at 2.0.
    int answer;
  } cases[] = {{106, "1.5.0.0", -1}, {106, "2.0.0.0", 1}, {104, "2.0.0.0", -1}, {1200, "2.0.0.0", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    plat::testing::MachineFixture fresh;  // drivers are installed once per machine
    CDrvQvBase* obj = Open(fresh, c.detail, c.version);
    ASSERT_NE(obj, nullptr);
    fresh.SetRegistryDword(HKEY_CURRENT_USER, kMarginKey, "Top", 41);
    HGLOBAL block = 0;
    DWORD size = 0;
    EXPECT_EQ(obj->GetRegistryData(&block, &size, 1), c.answer);
    if (block) GlobalFree(block);
    // Released inside the loop because the next Open overwrites both members and this machine ends
    // with the iteration. Clearing h keeps TearDown from destroying it twice.
    qvPAPI_Destroy(h);
    h = nullptr;
    model.reset();
  }
}

TEST_F(RegistryDataTest, InconsistentBlocksAreRefusedBeforeTheKeyIsTouched) {
  CDrvQvBase* obj = Open(120, "2.5.0.0");
  ASSERT_NE(obj, nullptr);
  machine.SetRegistryDword(HKEY_CURRENT_USER, kMarginKey, "Top", 41);
  HKEY root = nullptr;
  std::string path;
  ASSERT_EQ(obj->GetRegistryDataKey(&root, &path, 1), 1);
  // One good record of 40 bytes: name "Top" at 24, four data bytes at 32.
  auto good = [] {
    // 8 bytes of block header and one record of 40.
    std::vector<BYTE> b(48, 0);
    Put(b.data(), 0, 1);
    Put(b.data(), 4, 1);
    BYTE* r = b.data() + 8;
    Put(r, 0, 40);
    Put(r, 4, REG_DWORD);
    Put(r, 8, 24);
    Put(r, 12, 4);
    std::memcpy(r + 24, "Top", 4);
    Put(r, 16, 32);
    Put(r, 20, 4);
    Put(r, 32, 99);
    return b;
  };
  // Offsets count from the start of the block, so the record's own fields begin at 8: size at 8,
  // name offset at 16, name size at 20, data offset at 24 and data size at 28. Several values are
  // one too many: a name of 17 bytes ends at 24 + 17 = 41 and data of 9 bytes at 32 + 9 = 41, both
  // past 40. A name size of 3 covers Top without its terminator.
  struct Case {
    const char* what;
    size_t offset;
    DWORD value;
  } cases[] = {
      {"count beyond the block", 4, 2},         {"record size zero", 8, 0},
      {"record beyond the block", 8, 41},       {"record size below its header", 8, 20},
      {"name offset beyond the record", 16, 41}, {"name beyond the record", 20, 17},
      {"name without terminator", 20, 3},       {"empty name", 20, 0},
      {"data beyond the record", 28, 9},        {"data offset in the header", 24, 4},
      {"another kind", 0, 2},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> bytes = good();
    Put(bytes.data(), c.offset, c.value);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    EXPECT_EQ(obj->WriteRegistryDataBlock(root, path, block), 0) << c.what;
    GlobalFree(block);
    // Top must still be 41. Since a write also deletes values, a check made after that step would
    // already have lost it.
    EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER,
                                 u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin", u"Top"),
              41u)
        << c.what;
  }
  // The same block unpatched is accepted, which ties each refusal above to its one changed field.
  std::vector<BYTE> bytes = good();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  EXPECT_EQ(obj->WriteRegistryDataBlock(root, path, block), 1);
  // A null block is refused too and leaves the 99 just written in place.
  EXPECT_EQ(obj->WriteRegistryDataBlock(root, path, 0), 0);
  GlobalFree(block);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER,
                               u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05\\Paper Margin", u"Top"),
            99u);
}

}  // namespace
