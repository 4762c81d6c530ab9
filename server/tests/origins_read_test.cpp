// The allowed-origins list that cannot be read lets no site in: only a missing key or value means "*".
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "server/log.h"
#include "server/origins.h"

namespace lm3 {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives the same empty string as an empty one.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each case gets a fixture of its own, puts one fault into its store, reads the list, then checks
// the log.
TEST(AllowedOriginsRead, OnlyAMissingListMeansEverySite) {
  enum class Fault { kNoKey, kNoValue, kCorrupt, kUnreadable, kLocked, kOtherType };
  struct Case {
    const char* name;
    Fault fault;
  };
  const Case cases[] = {{"no key", Fault::kNoKey},
                        {"no value", Fault::kNoValue},
                        {"database header zeroed", Fault::kCorrupt},
                        {"a folder where the database should be", Fault::kUnreadable},
                        {"another program holds the database", Fault::kLocked},
                        {"a value that is no text", Fault::kOtherType}};
  // The locked case has to wait this limit out before its read fails, so it is kept short.
  plat::testing::SetStoreLockWait(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::MachineFixture fx;
    const fs::path logFile = fx.folder() / "server.log";
    log::Open(logFile);
    const fs::path db = fx.folder() / "machine.db";
    // No key needs no setup. The faults other than the two missing ones start from a stored list,
    // so the read fails on a store that did hold shop.example.
    if (c.fault == Fault::kNoValue) {
      HKEY k = nullptr;
      ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\\\lmd3", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k,
                                nullptr),
                ERROR_SUCCESS);
      RegCloseKey(k);
    } else if (c.fault != Fault::kNoKey) {
      ASSERT_TRUE(SetAllowedOrigins({"https://shop.example"}));
    }
    // A connection left open could go on using the old file or its cached pages and never meet the
    // fault made below.
    plat::db::CloseThreadConnections();
    sqlite3* holder = nullptr;
    switch (c.fault) {
      case Fault::kCorrupt: {
        std::string bytes = ReadAll(db);
        // The SQLite header is the first 100 bytes; they are overwritten in place, so the file
        // keeps its length.
        bytes.replace(0, 100, 100, '\0');
        std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;
        break;
      }
      case Fault::kUnreadable:
        fs::rename(db, fx.folder() / "kept.db");
        fs::create_directory(db);
        break;
      case Fault::kLocked:
        ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
        // In exclusive locking mode SQLite keeps the file lock after COMMIT, so the store stays
        // locked until holder is closed, after the reads.
        ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held(x); COMMIT",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        break;
      case Fault::kOtherType:
        ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\\\lmd3", u"allowedOrigins", 1), ERROR_SUCCESS);
        break;
      default:
        break;
    }
    const OriginList read = ReadOrigins();
    const bool missing = c.fault == Fault::kNoKey || c.fault == Fault::kNoValue;
    EXPECT_EQ(read.readable, missing);
    EXPECT_EQ(read.list, missing ? std::vector<std::string>{"*"} : std::vector<std::string>{});
    EXPECT_EQ(OriginAllowed(AllowedOrigins(), "https://evil.example"), missing);
    // After a fault even the site that was stored is refused.
    EXPECT_EQ(OriginAllowed(AllowedOrigins(), "https://shop.example"), missing);
    if (holder) sqlite3_close(holder);
    log::Close();
    // Read only after the close, when the entries handed to the log writer are in the file.
    const std::string logged = ReadAll(logFile);
    EXPECT_EQ(logged.find("allowed origins cannot be read, every site but the settings pages is refused") !=
                  std::string::npos,
              !missing)
        << logged;
    // No connection outlives the fixture whose database it opened.
    plat::db::CloseThreadConnections();
  }
  plat::testing::SetStoreLockWait(10000);
}

}  // namespace
}  // namespace lm3
