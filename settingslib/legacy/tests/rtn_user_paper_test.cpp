/*
 * Checks that registering a user-defined paper size reaches the right stores on both driver
 * generations. A test builds a machine, adds its printers, picks a layout with UseLayout and
 * registers a paper, then reads back the spooler form, the printer data or the default device
 * mode. The layout has to be chosen before the registration because it decides where the values
 * go. Refusals and failed writes are checked by comparing snapshots taken before and after the
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn/rtn_user_paper.h"
#include "settingslib/legacy/tests/rtn_machine.h"
#include "settingslib/legacy/tests/spooler_forms.h"

namespace {

// Reads the printer data of either generation as one block, with the buffer sized in whole pieces
// because the chunk readers fill piece by piece. A failed read gives an empty vector, so two
// failed reads would compare equal.
std::vector<BYTE> PrinterData(const char* printer, bool nt) {
  DWORD size = nt ? NT40GetPrinterDataSizeRtn(printer) : Win95GetPrinterDataSizeRtn(printer);
  std::vector<BYTE> data(RtnPrinterDataPieces(size) * kRtnPrinterDataPiece, 0);
  if (!(nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printer, data.data(),
                                                                           RtnPrinterDataPieces(size)))
    data.clear();
  return data;
}

// Looks the form up through the spooler. The buffer has to hold the structure and the strings it
// points to, so only Size is copied out before the buffer goes away; an unknown printer or form
// gives false and leaves *size alone.
bool Form(const char* printer, const char* name, SIZEL* size) {
  HANDLE h = nullptr;
  if (!OpenPrinterA(printer, &h, nullptr)) return false;
  std::vector<BYTE> buffer(512);
  DWORD needed = 0;
  BOOL ok = GetFormA(h, name, 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed);
  ClosePrinter(h);
  if (ok) *size = reinterpret_cast<FORM_INFO_1A*>(buffer.data())->Size;
  return ok;
}

constexpr char kDefaultDm[] = "System\\CurrentControlSet\\control\\Print\\Printers\\RTN";

// Returns the stored value cut to its real length, or an empty vector when the key or value is
// missing. A value larger than the buffer makes the query fail and also comes back empty.
std::vector<BYTE> DefaultDevMode() {
  HKEY k = nullptr;
  std::vector<BYTE> value(sizeof(DEVMODEA) + 6000);
  DWORD size = static_cast<DWORD>(value.size()), type = 0;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDefaultDm, 0, KEY_READ, &k) != 0) return {};
  LONG rc = RegQueryValueExA(k, "Default DevMode", nullptr, &type, value.data(), &size);
  RegCloseKey(k);
  if (rc != 0) return {};
  value.resize(size);
  return value;
}

// Returns void because ASSERT_EQ needs it; a failed assertion leaves only this helper, not the
// calling test.
void SetDefaultDevMode(const std::vector<BYTE>& value) {
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kDefaultDm, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
  RegSetValueExA(k, "Default DevMode", 0, REG_BINARY, value.data(), static_cast<DWORD>(value.size()));
  RegCloseKey(k);
}

}  // namespace

// NT 4: the spooler form (added, then updated) and the entry in the printer data, read back as stored.
TEST(RtnUserPaper, Nt4FormAndPrinterData) {
  rtntest::Machine machine(rtntest::Xp());
  machine.Add(rtntest::Printer{});
  rtntest::UseLayout(1, 1);
  ASSERT_EQ(RegisterUserPaperNT4Rtn("RTN", 3, 2100, 2970, "Mine"), 1);
  SIZEL size{};
  ASSERT_TRUE(Form("RTN", "ユーザー定義3", &size));
  // The paper is given as width 2100 and length 2970, but the form holds the length in cx and the
  // width in cy, each multiplied by 100: 2970 becomes 297000.
  EXPECT_EQ(size.cx, 297000);
  EXPECT_EQ(size.cy, 210000);
  std::vector<BYTE> data = PrinterData("RTN", true);
  WORD widths[10] = {}, lengths[10] = {};
  NT40GetPdField0x380ValueRtn(data.data(), 0, widths, lengths);
  // The tables count from zero, so paper number 3 is at index 2, with the values as they were
  // passed in.
  EXPECT_EQ(widths[2], 2100);
  EXPECT_EQ(lengths[2], 2970);
  // The second registration of the number updates the form.
  ASSERT_EQ(RegisterUserPaperNT4Rtn("RTN", 3, 1000, 1500, "Mine"), 1);
  ASSERT_TRUE(Form("RTN", "ユーザー定義3", &size));
  // The new length 1500 arrives as 150000, which shows that the existing form was changed and not
  // left at its first size.
  EXPECT_EQ(size.cx, 150000);
  data = PrinterData("RTN", true);
  NT40GetPdField0x380ValueRtn(data.data(), 0, widths, lengths);
  EXPECT_EQ(widths[2], 1000);
}

// Driver data too short for the layout's table, none at all, or a printer the spooler does not know: 0 and
// nothing written.
TEST(RtnUserPaper, Nt4Refusals) {
  rtntest::Machine machine(rtntest::Xp());
  rtntest::Printer shortData;
  shortData.name = "Short";
  machine.Add(shortData);  // 1500 bytes; layout 11 keeps paper 10 at byte 1914
  rtntest::Printer enough;
  enough.name = "Enough";
  enough.dataSize = 2000;
  machine.Add(enough);
  rtntest::Printer none;
  none.name = "None";
  none.dataSize = 0;
  machine.Add(none);
  rtntest::UseLayout(1, 11);
  using legacytest::SpoolerForms;
  const std::vector<BYTE> before = PrinterData("Short", true);
  const std::vector<std::string> forms = SpoolerForms("Short");
  EXPECT_EQ(RegisterUserPaperNT4Rtn("Short", 10, 2100, 2970, "X"), 0);
  EXPECT_EQ(PrinterData("Short", true), before);
  EXPECT_EQ(SpoolerForms("Short"), forms);
  EXPECT_EQ(RegisterUserPaperNT4Rtn("None", 1, 2100, 2970, "X"), 0);
  EXPECT_EQ(SpoolerForms("Short"), forms);
  EXPECT_EQ(RegisterUserPaperNT4Rtn("Nobody", 1, 2100, 2970, "X"), 0);
  EXPECT_EQ(SpoolerForms("Short"), forms);
  EXPECT_EQ(RegisterUserPaperNT4Rtn("Short", 21, 2100, 2970, "X"), 0);
  EXPECT_EQ(SpoolerForms("Short"), forms);
  EXPECT_EQ(RegisterUserPaperNT4Rtn("Enough", 10, 2100, 2970, "X"), 1);
  const std::vector<std::string> withTen = SpoolerForms("Enough");
  // The form count taken from "Short" serves as the baseline here: one successful registration
  // adds exactly one form.
  EXPECT_EQ(withTen.size(), forms.size() + 1);
  // A printer-data write that fails takes the form back: a new one goes, a changed one gets its old size.
  plat::testing::FailRegistryValueWrites(u"PrinterData1");
  // Number 10 already has a form, so this failure takes the path that changes a form and must
  // restore it.
  EXPECT_EQ(RegisterUserPaperNT4Rtn("Enough", 10, 1000, 1500, "X"), 0);
  EXPECT_EQ(SpoolerForms("Enough"), withTen);
  // Number 9 has no form yet, so this failure takes the path that adds a form and must remove it
  // again.
  EXPECT_EQ(RegisterUserPaperNT4Rtn("Enough", 9, 1000, 1500, "X"), 0);
  EXPECT_EQ(SpoolerForms("Enough"), withTen);
  plat::testing::FailRegistryValueWrites(u"");
}

// Windows 95: layouts 1 to 4 change only "Default DevMode", the others only the printer data.
TEST(RtnUserPaper, Windows95Stores) {
  rtntest::Machine machine(rtntest::Win98());
  machine.Add(rtntest::Printer{});
  std::vector<BYTE> dm(sizeof(DEVMODEA) + 6000, 0);
  reinterpret_cast<DEVMODEA*>(dm.data())->dmSize = sizeof(DEVMODEA);
  // The declared sizes have to match the buffer, sizeof(DEVMODEA) plus 6000 private bytes.
  reinterpret_cast<DEVMODEA*>(dm.data())->dmDriverExtra = 6000;
  SetDefaultDevMode(dm);
  const std::vector<BYTE> data = PrinterData("RTN", false);
  // Without this check a failed read would make the later "unchanged" comparison pass on two empty
  // vectors.
  ASSERT_FALSE(data.empty());

  rtntest::UseLayout(3, 2);
  ASSERT_EQ(RegisterUserPaperW95DmRtn("RTN", 2, 2100, 2970, "Two"), 1);
  const std::vector<BYTE> changed = DefaultDevMode();
  EXPECT_EQ(changed.size(), dm.size());
  EXPECT_NE(changed, dm);
  EXPECT_EQ(PrinterData("RTN", false), data);

  rtntest::UseLayout(3, 7);
  ASSERT_EQ(RegisterUserPaperW95PdRtn("RTN", 2, 2100, 2970, "Two", 0), 1);
  EXPECT_NE(PrinterData("RTN", false), data);
  // Compared with the value left by the first registration, not with dm, because layout 2 has
  // already changed it.
  EXPECT_EQ(DefaultDevMode(), changed);
}
