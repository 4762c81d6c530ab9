#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_model_routines.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

struct Record {
  LegacyPrinterHandle handle{};
  PrnAPIEntry entry{};
  int16_t options[8] = {};
  std::vector<BYTE> fax = std::vector<BYTE>(kRtnFaxBlockSize, 0), saved = std::vector<BYTE>(kRtnFaxBlockSize, 0);
  explicit Record(int model, const char* version = "1.0.0.0") {
    options[0] = static_cast<int16_t>(model);
    entry.optionBlock = reinterpret_cast<BYTE*>(options);
    entry.fax = fax.data();
    entry.faxBackup = saved.data();
    handle.entry = &entry;
    std::strncpy(handle.driverVersion, version, sizeof handle.driverVersion - 1);
  }
};

}  // namespace

TEST(RtnModelRoutines, CodesAndVersions) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  EXPECT_EQ(RtnDuplexSettingFromDmDuplex(2), 3);
  EXPECT_EQ(RtnDuplexSettingFromDmDuplex(3), 2);
  EXPECT_EQ(RtnDuplexSettingFromDmDuplex(4), 0);
  rtntest::UseLayout(1, 500, 5);
  EXPECT_EQ(RtnOutBinSettingFromDriverCode(12), 19);
  rtntest::UseLayout(1, 7, 2);
  EXPECT_EQ(RtnOutBinSettingFromDriverCode(12), 12);
  EXPECT_EQ(RtnOutBinSettingFromDriverCode(15), 13);
  EXPECT_EQ(RtnOutBinSettingFromDriverCode(14), 0);
  // The version is compared as text: 1.10.0.0 sorts below 1.9.2.0.
  Record newer(5, "1.10.0.0"), same(5, "1.9.2.0"), other(4, "1.0.0.0"), fax(110), group(9), wide(0x10009);
  EXPECT_EQ(CheckRtnModel5DriverVersion(&newer.handle), 0);
  EXPECT_EQ(CheckRtnModel5DriverVersion(&same.handle), 1);
  EXPECT_EQ(CheckRtnModel5DriverVersion(&other.handle), 1);
  EXPECT_EQ(IsRtnFaxModelOfHandle(&fax.handle), 1);
  EXPECT_EQ(IsRtnFaxModelOfHandle(&group.handle), 0);
  EXPECT_EQ(GetHandleModelCodeRtn(&wide.handle), 9);
}

TEST(RtnModelRoutines, FaxJobCopyForFaxModelsOnly) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Win98());
  for (int model : {100, 5}) {
    Record r(model);
    r.fax[0] = 1;
    r.fax[kRtnFaxBlockSize - 1] = 7;
    CallOnSupportedSystemRtn(&r.handle);
    EXPECT_EQ(r.saved == r.fax, model == 100) << model;
  }
}

TEST(RtnModelRoutines, ClassifyPrinterVersion) {
  rtntest::Machine machine(rtntest::Xp());
  rtntest::Printer p;
  p.version = "1.6.0";
  machine.Add(p);
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA("RTN", &h, nullptr));
  ClosePrinter(h);
  SetCurrentModelCodeRtn(0);
  EXPECT_EQ(NT40ClassifyPrinterVersionRtn(p.driver.c_str(), nullptr, 2, 5), 1);
  EXPECT_EQ(GetCurrentModelCodeRtn(), 5);
  EXPECT_EQ(NT40GetDmLayoutRtn(), 9);  // class 2, model 5, version 1.6
  EXPECT_EQ(NT40ClassifyPrinterVersionRtn("No Such Driver", nullptr, 2, 7), 0);
  EXPECT_EQ(GetCurrentModelCodeRtn(), 7);
  SetCurrentModelCodeRtn(0);
}
