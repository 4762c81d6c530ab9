/*
 * Checks the two layers under the wrapper: TVpAllPrintersInfo, a snapshot of the installed
 * printers, and TPrinter, the platform printer object. The snapshot keeps hidden printers but can
 * number the visible ones separately, while TPrinter numbers them all. Printers must be added
 * before either object is built.
 */
#include <gtest/gtest.h>

#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"

namespace {

using namespace lmp;
using plat::testing::PrinterSetup;

class WinPrintersTest : public ::testing::Test {
 protected:
  void add(const std::string& name, DWORD attributes, bool makeDefault = false) {
    machine_.AddPrinter(PrinterSetup(name).Attributes(attributes), makeDefault);
  }
  plat::testing::MachineFixture machine_;
};

TEST_F(WinPrintersTest, SnapshotAndTheWrapperNumbering) {
  add("Hidden", PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN);
  add("First", PRINTER_ATTRIBUTE_LOCAL);
  add("\\\\srv\\Shared", PRINTER_ATTRIBUTE_NETWORK);
  add("Second", PRINTER_ATTRIBUTE_LOCAL, true);
  const TVpAllPrintersInfo info;
  EXPECT_EQ(info.Level, 4u);
  ASSERT_EQ(info.Count(), 4u);
  EXPECT_EQ(info.GetName(0), u"Hidden");
  EXPECT_TRUE(info.GetAttributes(0) & PRINTER_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(info.visibleNames(), (std::vector<std::u16string>{u"First", u"\\\\srv\\Shared", u"Second"}));
  // Second is 3 in the full list but 2 among the visible ones. A hidden name gives -1 just like an
  // unknown one, and case matters.
  EXPECT_EQ(info.visibleIndexOf(u"Second"), 2);
  EXPECT_EQ(info.visibleIndexOf(u"Hidden"), -1);
  EXPECT_EQ(info.visibleIndexOf(u"second"), -1);
  EXPECT_TRUE(info.Compare(TVpAllPrintersInfo()));

  // The platform printer object lists every printer; the default printer until another is selected.
  TPrinter printer;
  EXPECT_EQ(printer.Printers().size(), 4u);
  EXPECT_EQ(printer.PrinterIndex(), 3);
  EXPECT_EQ(printer.PrinterName(), u"Second");
  printer.SetPrinterIndex(1);
  EXPECT_EQ(printer.PrinterName(), u"First");
  // -1 returns to the default printer, index 3. With four printers, 4 and -2 are out of range.
  printer.SetPrinterIndex(-1);
  EXPECT_EQ(printer.PrinterIndex(), 3);
  EXPECT_THROW(printer.SetPrinterIndex(4), std::out_of_range);
  EXPECT_THROW(printer.SetPrinterIndex(-2), std::out_of_range);

  // The snapshot does not follow later changes, so comparing it with a new one detects the added
  // printer.
  add("Third", PRINTER_ATTRIBUTE_LOCAL);
  EXPECT_FALSE(info.Compare(TVpAllPrintersInfo()));
}

TEST_F(WinPrintersTest, Windows9xTakesLevel5) {
  plat::MachineInfo m;
  m.platformId = 1;
  m.major = 4;
  m.minor = 10;
  // The machine is switched before the snapshot, which picks its level on creation.
  machine_.SetMachine(m);
  add("Local", PRINTER_ATTRIBUTE_LOCAL);
  const TVpAllPrintersInfo info;
  EXPECT_EQ(info.Level, 5u);
  ASSERT_EQ(info.Count(), 1u);
  EXPECT_EQ(info.GetName(0), u"Local");
}

TEST_F(WinPrintersTest, NothingInstalled) {
  const TVpAllPrintersInfo info;
  EXPECT_EQ(info.Count(), 0u);
  EXPECT_TRUE(info.visibleNames().empty());
  // Without printers the index is -1 and the name empty; nothing is thrown.
  const TPrinter printer;
  EXPECT_EQ(printer.PrinterIndex(), -1);
  EXPECT_EQ(printer.PrinterName(), u"");
}

}  // namespace
