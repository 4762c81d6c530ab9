#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/value_map.h"

extern "C" {
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
int qvPAPI_GetUserNameAuthority(const char*, LONG*, DWORD);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel3300Pcl;
const char* Driver() { return kRow.name.data(); }

using Layout = ddmtest::TableLayout<CDdmDevmodeOnly2>;

// Items in the device mode's private bytes: modes at 0, 4, 8; names of 33 bytes at 16 and 56.
enum : int { kMode = 0, kAccount = 4, kAccountMode = 8, kName = 16, kAccountName = 56, kSize = 96 };

struct Values {
  LONG mode = 0, account = 0, accountMode = 0;
  const char* name = "";
  const char* accountName = "";
};

std::vector<BYTE> Bytes(const Values& v) {
  std::vector<BYTE> b(kSize, 0);
  std::memcpy(b.data() + kMode, &v.mode, 4);
  std::memcpy(b.data() + kAccount, &v.account, 4);
  std::memcpy(b.data() + kAccountMode, &v.accountMode, 4);
  std::memcpy(b.data() + kName, v.name, std::strlen(v.name));
  std::memcpy(b.data() + kAccountName, v.accountName, std::strlen(v.accountName));
  return b;
}

class JobOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Layout::table = {ddmtest::Item(kDdmLocPrivate, -1, 1031, kDdmClassInt, kMode, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 1067, kDdmClassInt, kAccount, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 1082, kDdmClassInt, kAccountMode, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 1025, kDdmClassText, kName, 33, kStAnsi),
                     ddmtest::Item(kDdmLocPrivate, -1, 1054, kDdmClassText, kAccountName, 33, kStAnsi)};
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
  }
  void TearDown() override {
    RemoveSupportedDriver(Driver());
    PrtObjInfoList().Remove(model.info());
  }
  // A printer with the values, and a printer object for it.
  CDrvQvBase* Open(const Values& v) {
    std::string name = "Jo" + std::to_string(++printers);
    machine.AddPrinter(ddmtest::DriverPrinter(name, kRow, "2.5.0.0").Private(Bytes(v), 7), printers == 1);
    objects.emplace_back(PrtObjInfoList().CreateObjectLocked(nullptr, name.c_str(), 0));
    return objects.back().get();
  }
  std::string Last() const { return "Jo" + std::to_string(printers); }

  struct Releaser {
    void operator()(CDrvQvBase* o) const { o->Release(); }
  };
  plat::testing::MachineFixture machine;
  RegisterPrtObjInfo model{Driver(), kKindPrinter, 120, 7, 0x02000000, 46, CreatePrtObj<CDrvQvBase>};
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::vector<std::unique_ptr<CDrvQvBase, Releaser>> objects;
  int printers = 0;
};

TEST_F(JobOwnerTest, FixedTableReads) {
  struct Case {
    Values values;
    int result, mode;
    const char* name;
  } cases[] = {
      {{5, 0, 0, "Own", "Acct"}, 1, 5, "Acct"},
      {{1, 0, 0, "Own", "Acct"}, 1, 2, "Own"},
      {{0, 0, 0, "Own", "Acct"}, 1, 1, ""},
      {{3, 0, 0, "Own", "Acct"}, 0, -9, ""},
  };
  for (const Case& c : cases) {
    CDrvQvBase* o = Open(c.values);
    ASSERT_NE(o, nullptr);
    int mode = -9;
    char name[33];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(o->GetJobOwner(&mode, name), c.result) << c.values.mode;
    EXPECT_EQ(mode, c.mode) << c.values.mode;
    EXPECT_STREQ(name, c.name) << c.values.mode;
  }
}

TEST_F(JobOwnerTest, FixedTableWritesAreSaved) {
  CDrvQvBase* o = Open({});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->SetJobOwner(3, "Nobody"), 0);
  EXPECT_EQ(o->SetJobOwner(2, "Alice"), 1);
  int mode = 0;
  char name[33] = {};
  EXPECT_EQ(o->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 2);
  EXPECT_STREQ(name, "Alice");
  // Through the exports, on a fresh object each time.
  EXPECT_EQ(qvPAPI_SetJobOwner(Last().c_str(), 5, std::string(40, 'N').c_str(), 0), 1);
  EXPECT_EQ(qvPAPI_GetJobOwner(Last().c_str(), &mode, name, 0), 1);
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(std::string(name), std::string(32, 'N'));
  EXPECT_EQ(qvPAPI_GetJobOwner(Last().c_str(), nullptr, name, 0), 0);
  EXPECT_EQ(qvPAPI_SetJobOwner(Last().c_str(), 1, "", 0), 1);
  EXPECT_EQ(qvPAPI_GetJobOwner(Last().c_str(), &mode, name, 0), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_STREQ(name, "");
}

TEST_F(JobOwnerTest, AccountModeTables) {
  CDrvQvBase* o = Open({0, 1, 0, "", ""});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->SetJobOwnerHJ25(7, "Bob", nullptr, 0), 1);
  int mode = 0;
  char name[33] = {};
  EXPECT_EQ(o->GetJobOwnerHJ25(&mode, name, nullptr, 0), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Bob");
  EXPECT_EQ(o->GetJobOwner(&mode, name), 1);  // the fixed pair reads item 1031: still 0
  EXPECT_EQ(mode, 1);
  // Interface 7 on driver 3: the name is written (by interface value) but not read back (by driver value).
  constexpr ValueMapEntry kTable[] = {{0, 0, 1, 0}, {3, 0, 7, 0}};
  EXPECT_EQ(o->SetJobOwnerHJ25(7, "Carol", kTable, 2), 1);
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(o->GetJobOwnerHJ25(&mode, name, kTable, 2), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(o->SetJobOwnerHJ25(4, "Dan", kTable, 2), 0);
}

TEST_F(JobOwnerTest, ExportFailures) {
  Open({});
  SinkScope s;
  int mode = 0;
  char name[33];
  EXPECT_EQ(qvPAPI_GetJobOwner("Missing", &mode, name, kLogError), 0);
  EXPECT_EQ(s.sink.rows.size(), 1u);  // 4300
  LONG value = 0;
  EXPECT_EQ(qvPAPI_GetUserNameAuthority(Last().c_str(), &value, kLogError), 0);
  EXPECT_EQ(s.sink.rows.size(), 2u);  // 4331: not a VELD driver
  RemoveSupportedDriver(Driver());
  SetLastError(0);
  EXPECT_EQ(qvPAPI_SetJobOwner(Last().c_str(), 1, "", kLogWarning), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);  // type 1000: warning 4354
  EXPECT_EQ(s.sink.rows.size(), 3u);
}

}  // namespace
