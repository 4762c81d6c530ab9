#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "printprog/ui/uPrinterSettings.h"

namespace {

using lmp::CPrinterSettings;

class PrinterSettingsTest : public ::testing::Test {
 protected:
  plat::testing::MachineFixture machine_;
};

TEST_F(PrinterSettingsTest, FreshPrinterReadsNoCorrection) {
  const CPrinterSettings s(u"Office");
  EXPECT_EQ(s.settingRight, 0);
  EXPECT_EQ(s.settingDown, 0);
  EXPECT_EQ(s.settingWidth, 100);
  EXPECT_EQ(s.settingHeight, 100);
  const CPrinterSettings none(u"");
  EXPECT_EQ(none.settingWidth, 0);
}

TEST_F(PrinterSettingsTest, SavedValuesReadBackPerPrinter) {
  CPrinterSettings s(u"Office");
  s.settingRight = 1.5;
  s.settingDown = -2;
  s.settingWidth = 99.5;
  s.saveSettings();
  const CPrinterSettings again(u"Office");
  EXPECT_EQ(again.settingRight, 1.5);
  EXPECT_EQ(again.settingDown, -2);
  EXPECT_EQ(again.settingWidth, 99.5);
  EXPECT_EQ(again.settingHeight, 100);
  EXPECT_EQ(CPrinterSettings(u"Other").settingRight, 0);
}

TEST_F(PrinterSettingsTest, TextsThatAreNotNumbersReadAsDefaults) {
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\\\lmd3\\\\printers\\Office", "right", "abc");
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\\\lmd3\\\\printers\\Office", "width", "x");
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\\\lmd3\\\\printers\\Office", "down", "3");
  const CPrinterSettings s(u"Office");
  EXPECT_EQ(s.settingRight, 0);
  EXPECT_EQ(s.settingWidth, 100);
  EXPECT_EQ(s.settingDown, 3);
}

}  // namespace
