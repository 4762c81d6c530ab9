/*
 * Checks the path from a printer name to an open driver session on a simulated machine. The driver
 * name leads to a version text, the text is packed into one number, and that number together with
 * the platform picks a registration, whose layout decides which items a session reads. Failures
 * answer 0 and leave the reason in a last-error value that outlives the call, so an exact code can
 * be compared only after a reset. Registrations last as long as their ScopedRegistration object,
 * which here outlives the sessions opened on it.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_session.h"
#include "settingslib/ddm/ddm_storage.h"

using catalogue::kFixtel7100Pcl;
using catalogue::kFixtel3300Pcl;
using catalogue::kFixtel42Pcl;
using ddm::testing::ScopedRegistration;

// Each dotted part fills one byte, highest first, so keys compare in version order as plain
// numbers. Empty parts are skipped ("1..2" equals "1.2"), a part ends at its first non-digit ("1b"
// gives 1, "x" gives 0), and a fifth part is dropped. 300 is 0x12C and keeps 0x2C. The longest
// case is 2 to the power 64 plus 5 and must give 5, so parsing has to wrap and not clamp.
TEST(DdmDriverVersion, Packing) {
  const std::pair<const char*, DWORD> cases[] = {
      {"6.7.0.9", 0x06070009}, {"1.2", 0x01020000},    {"1.256.0.0", 0x01000000}, {"1..2", 0x01020000},
      {"1.10", 0x010A0000},    {"300", 0x2C000000},    {"", 0},                   {"2.5.20.5", 0x02051405},
      {"3.1b.x.4", 0x03010004}, {"1.2.3.4.5", 0x01020304},
      // Long parts keep the low 8 bits of their whole number.
      {"2147483648.2", 0x00020000}, {"4294967297.1", 0x01010000}, {"18446744073709551621.3", 0x05030000},
  };
  for (const auto& [text, key] : cases) EXPECT_EQ(PackDriverVersion(text), key) << text;
}

TEST(DdmDriverVersion, OsCodes) {
  struct Case {
    DWORD platform, major, minor, code;
  } cases[] = {{1, 4, 0, 0x101},  {1, 4, 10, 0x102}, {1, 4, 90, 0x104}, {1, 4, 3, 0x100}, {2, 3, 51, 0x201},
               {2, 4, 0, 0x202},  {2, 5, 0, 0x204},  {2, 5, 1, 0x208},  {2, 5, 2, 0x210}, {2, 6, 0, 0x220},
               {2, 6, 1, 0x240},  {2, 6, 2, 0x280},  {2, 6, 3, 0x280},  {2, 6, 4, 0x200}, {2, 10, 0, 0xA00},
               {2, 10, 1, 0x200}, {2, 5, 3, 0x200}};
  for (const Case& c : cases)
    EXPECT_EQ(OsVersionCodeOf(c.platform, c.major, c.minor), c.code) << c.major << "." << c.minor;
}

class DdmDriverTest : public ::testing::Test {
 protected:
  // Setting zero is what clears a fatal bit left by an earlier test on this thread; any other code
  // would be combined with it.
  void SetUp() override { qvMFAPI_SetLastError(0); }
  plat::testing::MachineFixture machine;
};

TEST_F(DdmDriverTest, NameAndVersionOfAnInstalledDriver) {
  machine.AddPrinter(ddmtest::DriverPrinter("Office", kFixtel42Pcl, "2.5.20.5"));
  ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.20.5");
  char name[kDriverNameMax];
  ASSERT_EQ(GetPrinterDriverName("Office", name), 1);
  EXPECT_EQ(std::string(name), kFixtel42Pcl.name);
  DWORD key = 1;
  std::string text;
  ASSERT_EQ(GetPrinterDriverVersion("Office", name, &key, &text), 1);
  // The parts are decimal and the key is hexadecimal, so 20 shows up as 0x14.
  EXPECT_EQ(key, 0x02051405u);
  EXPECT_EQ(text, "2.5.20.5");

  EXPECT_EQ(GetPrinterDriverName("Nowhere", name), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrDriverName);
}

TEST_F(DdmDriverTest, MissingDriverFileVersion) {
  machine.AddPrinter(ddmtest::DriverPrinter("Office", kFixtel42Pcl, "2.5.20.5"));
  char name[kDriverNameMax];
  ASSERT_EQ(GetPrinterDriverName("Office", name), 1);
  // The printer stays installed and only the version record of its driver file goes, so the
  // failure below comes from the version step and not from the name.
  std::filesystem::remove(machine.folder() / ddmtest::kDriverFolder / "QVDRV.DLL.version.json");
  DWORD key = 7;
  EXPECT_EQ(GetPrinterDriverVersion("Office", kFixtel42Pcl.name.data(), &key, nullptr), 0);
  // A failed lookup overwrites the caller's key with 0, so the earlier 7 does not survive.
  EXPECT_EQ(key, 0u);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrDriverVersion);
}

TEST_F(DdmDriverTest, Nt4TakesTheVersionOfItsVersion2DriverOnly) {
  plat::MachineInfo nt4;
  nt4.platformId = 2;
  nt4.major = 4;
  nt4.minor = 0;
  machine.SetMachine(nt4);
  machine.AddPrinter(ddmtest::DriverPrinter("Office", kFixtel42Pcl, "2.5.20.5"));
  ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.20.5");
  const char* name = kFixtel42Pcl.name.data();
  DWORD key = 7;
  // A driver listed as version 3 only is no NT 4 driver.
  EXPECT_EQ(GetPrinterDriverVersion("Office", name, &key, nullptr), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrDriverVersion);
  const std::string v2 = "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\";
  machine.SetRegistryString(HKEY_LOCAL_MACHINE, v2 + name, "Driver", "QVNT4.DLL");
  // The file stands in the folder "2" that belongs to version 2 drivers, apart from the one added
  // above.
  machine.AddDriverFile("windows/system32/spool/drivers/w32x86/2/QVNT4.DLL", "2.4.0.1");
  EXPECT_EQ(GetPrinterDriverVersion("Office", name, &key, nullptr), 1);
  EXPECT_EQ(key, 0x02040001u);
}

TEST_F(DdmDriverTest, CoreDriverIsVersionedFromItsOemFile) {
  machine.AddPrinter(ddmtest::DriverPrinter("Ps", kFixtel3300Pcl, "1.0.0.0", {"QVOEM.HLP", "qvoem.ini"},
                                            std::string(catalogue::kCoreDriverPscript)));
  ddmtest::AddDriverFile(machine, std::string(catalogue::kCoreDriverPscript), "0.3.0.0");
  ddmtest::AddDriverFile(machine, "QVOEM.DLL", "6.7.0.9");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the lookup reads the file.
  std::ofstream(machine.folder() / ddmtest::kDriverFolder / "qvoem.ini") << "[OEMFiles]\r\nOEMDriverFile1=QVOEM.DLL\r\n";
  char name[kDriverNameMax];
  ASSERT_EQ(GetPrinterDriverName("Ps", name), 1);
  DWORD key = 0;
  ASSERT_EQ(GetPrinterDriverVersion("Ps", kFixtel3300Pcl.name.data(), &key, nullptr), 1);
  EXPECT_EQ(key, 0x06070009u);

  // Opening the stream again truncates the ini, which leaves the section without an entry.
  std::ofstream(machine.folder() / ddmtest::kDriverFolder / "qvoem.ini") << "[OEMFiles]\r\n";
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(GetPrinterDriverVersion("Ps", kFixtel3300Pcl.name.data(), &key, nullptr), 0);
  // This failure carries no fatal bit, unlike a core driver that lists no ini at all, as in the
  // next test.
  EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmErrRead));
}

TEST_F(DdmDriverTest, CoreDriverWithoutIni) {
  machine.AddPrinter(ddmtest::DriverPrinter("Uni", kFixtel3300Pcl, "1.0.0.0", {"QVOEM.HLP"},
                                            std::string(catalogue::kCoreDriverUnidrv)));
  ddmtest::AddDriverFile(machine, std::string(catalogue::kCoreDriverUnidrv), "0.3.0.0");
  char name[kDriverNameMax];
  ASSERT_EQ(GetPrinterDriverName("Uni", name), 1);
  DWORD key = 0;
  EXPECT_EQ(GetPrinterDriverVersion("Uni", kFixtel3300Pcl.name.data(), &key, nullptr), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrUnsupported);
}

TEST_F(DdmDriverTest, PrinterIdentifier) {
  machine.AddPrinter(ddmtest::DriverPrinter("Id", kFixtel42Pcl, "2.0.0.0").Data("PRNID", REG_BINARY, {0x00, 0xFF, 0x1A}));
  machine.AddPrinter(ddmtest::DriverPrinter("NoId", kFixtel42Pcl, "2.0.0.0"));
  std::string hex = "x";
  EXPECT_EQ(GetPrinterIdHex("Id", hex), 1);
  // The digits are appended to what the string already holds, in upper case and with leading zeros
  // kept.
  EXPECT_EQ(hex, "x00FF1A");
  std::string none;
  // A printer without the identifier still counts as success and adds nothing; only an unknown
  // printer fails.
  EXPECT_EQ(GetPrinterIdHex("NoId", none), 1);
  EXPECT_EQ(none, "");
  EXPECT_EQ(GetPrinterIdHex("Nowhere", none), 0);
  std::string text;
  machine.AddPrinter(ddmtest::DriverPrinter("TextId", kFixtel42Pcl, "2.0.0.0").Data("PRNID", REG_BINARY, {'A', 'B', 0, 'C'}));
  EXPECT_EQ(GetPrinterIdText("TextId", text), 1);
  // The text form stops at the first zero byte, so the C after it is lost.
  EXPECT_EQ(text, "AB");
}

namespace {

using Layout = ddmtest::TableLayout<CDdmChunkedPrinterData2>;

// Each registration's item set tells which one a session chose.
void InstallWithVersion(plat::testing::MachineFixture& m, const std::string& printer, const catalogue::DriverRow& d,
                        const std::string& version) {
  // Naming the driver file after the printer gives each printer its own version, even with two on
  // one machine.
  m.AddPrinter(ddmtest::DriverPrinter(printer, d, version, {}, printer + ".DLL").DataDword("PrinterDataSize", 0));
  ddmtest::AddDriverFile(m, printer + ".DLL", version);
}

}  // namespace

TEST_F(DdmDriverTest, SessionChoosesTheRegistrationByVersion) {
  const char* name = kFixtel7100Pcl.name.data();
  ScopedRegistration r1(1, name, 0x01000000, kDdmPlatformNt, CreateLayout<Layout>);
  ScopedRegistration r2(2, name, 0x02000000, kDdmPlatformNt, CreateLayout<Layout>);
  ScopedRegistration r2b(22, name, 0x02000000, kDdmPlatformNt, CreateLayout<Layout>);
  ScopedRegistration r3(3, name, 0x03000000, kDdmPlatformNt, CreateLayout<Layout>);
  ScopedRegistration r9x(9, name, 0x02500000, kDdmPlatform9x, CreateLayout<Layout>);
  struct Case {
    const char* version;
    int result;
    LONG itemSet;
    DWORD error;
  } cases[] = {{"2.5.0.0", 1, 2, 0}, {"2.0.0.0", 1, 2, 0}, {"3.1.0.0", 1, 3, 0}, {"0.9.0.0", 0, 0, 1003}};
  const std::string printer = "P";
  for (const Case& c : cases) {
    // A machine for each case lets the same printer name be installed again with another version.
    plat::testing::MachineFixture own;
    InstallWithVersion(own, printer, kFixtel7100Pcl, c.version);
    qvMFAPI_SetLastError(0);
    DdmSession* s = nullptr;
    ASSERT_EQ(DdmOpenSession(printer.c_str(), &s), c.result) << c.version;
    if (!c.result) {
      EXPECT_EQ(qvMFAPI_GetLastError(), c.error);
      EXPECT_EQ(s, nullptr);
      continue;
    }
    EXPECT_EQ(s->registration->itemSet, c.itemSet) << c.version;
    EXPECT_EQ(s->driverVersion, c.version);
    EXPECT_EQ(DdmCloseSession(s), 1);
  }
}

TEST_F(DdmDriverTest, UnregisteredNamesAndOtherPlatforms) {
  ScopedRegistration only9x(1, kFixtel3300Pcl.name.data(), 0x01000000, kDdmPlatform9x, CreateLayout<Layout>);
  InstallWithVersion(machine, "Q", kFixtel3300Pcl, "2.0.0.0");
  InstallWithVersion(machine, "L", catalogue::kLorvan5200Ps, "2.0.0.0");
  DdmSession* s = nullptr;
  // A name registered for another platform only counts as unregistered: 1002, not the 1003 of a
  // version that is too low.
  EXPECT_EQ(DdmOpenSession("Q", &s), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 1002u);
  EXPECT_EQ(DdmOpenSession("L", &s), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 1002u);
  EXPECT_EQ(DdmCloseSession(nullptr), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 100u);
  EXPECT_EQ(DdmCreateDataObject(nullptr), nullptr);
  EXPECT_EQ(DdmReadItems(nullptr, nullptr), 0);
}

TEST_F(DdmDriverTest, ZeroVersionRegistrationNeedsAnExactMatch) {
  ScopedRegistration r(77, kFixtel3300Pcl.name.data(), 0x00050002, kDdmPlatformNt, CreateLayout<Layout>);
  size_t index = 0;
  EXPECT_EQ(FindDriverRegistration(kFixtel3300Pcl.name.data(), 0x00050002, &index), 1);
  // Higher versions are served as well as the registered one; just below it, at 0x00050001, the
  // lookup fails.
  EXPECT_EQ(FindDriverRegistration(kFixtel3300Pcl.name.data(), 0x00060000, &index), 1);
  EXPECT_EQ(FindDriverRegistration(kFixtel3300Pcl.name.data(), 0x00050001, &index), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 1003u);
}

// Of two registrations of one name and version the one standing first is chosen: the earlier one, unless the
// later one was placed first.
TEST_F(DdmDriverTest, SameVersionChoosesTheFirstStanding) {
  const char* name = kFixtel3300Pcl.name.data();
  // An index is a position in this list, so it is looked up again whenever a registration has come
  // or gone.
  const auto& list = DdmDriverRegistrations();
  ScopedRegistration early(1, name, 0x02000000, kDdmPlatformNt, CreateLayout<Layout>);
  size_t index = 0;
  {
    ScopedRegistration late(2, name, 0x02000000, kDdmPlatformNt, CreateLayout<Layout>);
    ASSERT_EQ(FindDriverRegistration(name, 0x02000000, &index), 1);
    EXPECT_EQ(list[index]->itemSet, 1);
  }
  {
    ScopedRegistration first(3, name, 0x02000000, kDdmPlatformNt, CreateLayout<Layout>, nullptr,
                             ddm::testing::Place::First);
    ASSERT_EQ(FindDriverRegistration(name, 0x02000000, &index), 1);
    EXPECT_EQ(list[index]->itemSet, 3);
    ASSERT_EQ(FindDriverRegistration(name, 0x02010000, &index), 1);  // above it the same holds
    EXPECT_EQ(list[index]->itemSet, 3);
  }
  ASSERT_EQ(FindDriverRegistration(name, 0x02000000, &index), 1);
  EXPECT_EQ(list[index]->itemSet, 1);
}

TEST_F(DdmDriverTest, ReadItemsAddsAndRemovesSessionItems) {
  const char* name = kFixtel42Pcl.name.data();
  // In DEVMODEA the 32-byte device name, four WORDs and dmFields take 44 bytes and dmOrientation
  // two more, which puts the two-byte dmPaperSize at 46.
  Layout::table = {ddmtest::Item(1, -1, 10, kDdmClassInt, 46, 2, kStInt16)};  // dmPaperSize
  Layout::locations = {};
  ScopedRegistration r(5, name, 0x02030000, kDdmPlatformNt, CreateLayout<Layout>);
  InstallWithVersion(machine, "T", kFixtel42Pcl, "2.4.0.0");
  DdmSession* s = nullptr;
  ASSERT_EQ(DdmOpenSession("T", &s), 1);
  ASSERT_EQ(DdmReadItems(s, nullptr), 1);  // through a temporary object
  // These two ids must not be left among the session's items once the read is over.
  EXPECT_EQ(s->items.Find(kDdmIdMinVersion), nullptr);
  EXPECT_EQ(s->items.Find(kDdmIdPrinterName), nullptr);
  ASSERT_NE(s->items.Find(kDdmIdSpace), nullptr);
  EXPECT_EQ(s->items.Find(kDdmIdSpace)->Int(), 2);
  ASSERT_NE(s->items.Find(10), nullptr);
  EXPECT_EQ(s->items.Find(10)->Int(), 9);  // the fixture's A4

  CDdmDataBase* data = DdmCreateDataObject(s);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(DdmReadItems(s, data), 1);
  // The answer 0 shows that the read kept no reference to the caller's object.
  EXPECT_EQ(data->Release(), 0);
  DdmCloseSession(s);
  // The table is static and would otherwise carry this item into later users of the layout.
  Layout::table.clear();
}
