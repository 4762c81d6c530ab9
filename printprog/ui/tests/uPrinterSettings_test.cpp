/*
 * Checks that print position corrections are stored per printer and read back, and which values
 * stand in when nothing usable is stored. The tests go through the settings object alone, except
 * where they plant registry texts or damage and lock the database file underneath it. Each test
 * has a machine of its own, so nothing stored carries over.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/machine/store_db.h"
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
  // An empty printer name does not get the usual default: its width is 0, not 100.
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
  // The key doubles the backslashes after Software and lmd3 but not the one before Office, and has
  // to match the key the settings read. The 3 read back for "down" proves that it does; otherwise
  // the defaults below would show nothing.
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\\\lmd3\\\\printers\\Office", "right", "abc");
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\\\lmd3\\\\printers\\Office", "width", "x");
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\\\lmd3\\\\printers\\Office", "down", "3");
  const CPrinterSettings s(u"Office");
  EXPECT_EQ(s.settingRight, 0);
  EXPECT_EQ(s.settingWidth, 100);
  EXPECT_EQ(s.settingDown, 3);
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A correction that cannot be read (the database's header zeroed, or another program holding it in exclusive
// locking mode) is no default: the load says why, a save of it writes nothing, and what was stored stays.
TEST_F(PrinterSettingsTest, AStoreThatCannotBeReadIsNoCorrection) {
  CPrinterSettings stored(u"Office");
  stored.settingRight = 7;
  ASSERT_TRUE(stored.saveSettings());
  const std::filesystem::path db = machine_.folder() / "machine.db";
  // Shortens the wait for a lock, so that the locked pass fails quickly; the last line of the test
  // sets 10000.
  plat::testing::SetStoreLockWait(50);
  for (const bool corrupt : {true, false}) {
    SCOPED_TRACE(corrupt ? "corrupt" : "locked");
    // Open connections are closed first, so that the next load has to open the changed or locked
    // file anew.
    plat::db::CloseThreadConnections();
    const std::string bytes = ReadAll(db);
    sqlite3* holder = nullptr;
    if (corrupt) {
      // SQLite's file header is 100 bytes long; the rest of the file is kept as it was.
      WriteAll(db, std::string(100, '\0') + bytes.substr(100));
    } else {
      ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
      // In exclusive locking mode the lock outlasts the COMMIT. The table is created because a
      // real write makes the connection take that lock.
      ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held(x); COMMIT",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    }
    CPrinterSettings s(u"Office");
    EXPECT_NE(s.readError, 0);
    // File-not-found would mean that nothing was stored yet, which is a different case from a
    // store that cannot be read.
    EXPECT_NE(s.readError, ERROR_FILE_NOT_FOUND);
    s.settingRight = 3;
    EXPECT_FALSE(s.saveSettings());
    if (holder) {
      // Takes the extra table out again, then closes the connection to release the lock.
      sqlite3_exec(holder, "DROP TABLE held", nullptr, nullptr, nullptr);
      sqlite3_close(holder);
    }
    plat::db::CloseThreadConnections();
    if (corrupt) {
      EXPECT_EQ(ReadAll(db), std::string(100, '\0') + bytes.substr(100));  // nothing written
      WriteAll(db, bytes);
      plat::db::ForgetCheck(db.string());
    }
    EXPECT_EQ(CPrinterSettings(u"Office").settingRight, 7);
  }
  plat::testing::SetStoreLockWait(10000);
}

}  // namespace
