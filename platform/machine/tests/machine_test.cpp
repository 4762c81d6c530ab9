#include "platform/machine/machine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"

namespace {

struct TempDir {
  plat::fs::path path;
  TempDir() {
    std::string t = (plat::fs::temp_directory_path() / "lmdmachXXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    plat::fs::remove_all(path, ec);
  }
};

// Another program's removal of leftover temp databases, run between an import's making of its temp database
// and its lock, takes that file: the import makes another and ends with its database.
std::string gSweptBeside;
int gSweeps = 0;
TEST(StoreImport, ALeftoverSweepBeforeTheLockTakesNoImport) {
  TempDir d;
  gSweptBeside = (d.path / "machine.db").string();
  gSweeps = 0;
  plat::testing::OnImportTempMade([](const char*) {
    if (gSweeps++ == 0) plat::db::seed::RemoveTempDatabases(gSweptBeside);
  });
  std::string error;
  const bool made = plat::db::seed::CreateDatabase(gSweptBeside, d.path.string(), error);
  plat::testing::OnImportTempMade(nullptr);
  EXPECT_TRUE(made) << error;
  EXPECT_EQ(gSweeps, 2);
  EXPECT_TRUE(plat::fs::is_regular_file(gSweptBeside));
}

TEST(MachineFolder, FollowsEnvironmentAndReadsMachineJson) {
  TempDir d;
  ::setenv("LMD_MACHINE", d.path.c_str(), 1);
  EXPECT_EQ(plat::MachineFolder(), d.path);
  plat::MachineInfo def = plat::GetMachineInfo();
  EXPECT_EQ(def.ansiCodePage, 932u);
  plat::MachineInfo nt4;
  nt4.major = 4;
  nt4.minor = 0;
  nt4.build = 1381;
  nt4.servicePack = "Service Pack 6";
  ASSERT_TRUE(plat::WriteJsonFileAtomic(d.path / "machine.json", plat::MachineInfoToJson(nt4)));
  plat::MachineInfo back = plat::GetMachineInfo();
  EXPECT_EQ(back.major, 4u);
  EXPECT_EQ(back.build, 1381u);
  EXPECT_EQ(back.servicePack, "Service Pack 6");
  ::unsetenv("LMD_MACHINE");
}

// The user's own folder (no LMD_MACHINE) under the data folder `data`, with `demo` as the demo machine.
plat::fs::path UsersFolder(const plat::fs::path& data, const plat::fs::path& demo) {
  ::unsetenv("LMD_MACHINE");
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("LMD_DEMO_MACHINE", demo.c_str(), 1);
  plat::fs::path folder = plat::MachineFolder();
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("LMD_DEMO_MACHINE");
  return folder;
}

// Without LMD_MACHINE the folder is the user's own, made on first use (from the demo machine when there is one).
TEST(MachineFolder, TheUsersFolderIsMadeOnFirstUse) {
  for (const bool demo : {false, true}) {
    SCOPED_TRACE(demo ? "from the demo machine" : "empty");
    TempDir data, source;
    if (demo) std::ofstream(source.path / "machine.json") << "{}";
    const plat::fs::path folder = UsersFolder(data.path, source.path);
    EXPECT_EQ(folder, data.path / "lmd" / "machine");
    EXPECT_TRUE(plat::fs::is_directory(folder));
    EXPECT_EQ(plat::fs::exists(folder / "machine.json"), demo);
  }
}

// The user's folder appears whole, renamed into place from a copy beside it; a copy a killed first start left
// there is removed by the next.
TEST(MachineFolder, TheUsersFolderIsSeededWhole) {
  TempDir data, source;
  std::ofstream(source.path / "machine.json") << "{}";
  std::ofstream(source.path / "printers.json") << "{}";
  const plat::fs::path parent = data.path / "lmd";
  plat::fs::create_directories(parent / "machine.lmd-new-Ab12Cd");
  std::ofstream(parent / "machine.lmd-new-Ab12Cd" / "machine.json") << "{";
  const plat::fs::path folder = UsersFolder(data.path, source.path);
  EXPECT_TRUE(plat::fs::exists(folder / "machine.json"));
  EXPECT_TRUE(plat::fs::exists(folder / "printers.json"));
  std::vector<std::string> beside;
  for (const auto& e : plat::fs::directory_iterator(parent)) beside.push_back(e.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"machine", "machine.lock"}));
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A call reads the machine once: a change another writer makes meanwhile is seen by the next call, one that
// this thread writes at once.
TEST(MachineFolder, ACallSeesOneVersionOfTheMachine) {
  TempDir d;
  ::setenv("LMD_MACHINE", d.path.c_str(), 1);
  plat::MachineInfo info;
  info.ansiCodePage = 932;
  ASSERT_TRUE(plat::WriteJsonFileAtomic(d.path / "machine.json", plat::MachineInfoToJson(info)));
  {
    plat::StoreCall call(false);
    EXPECT_EQ(plat::GetMachineInfo().ansiCodePage, 932u);
    info.ansiCodePage = 1252;
    std::ofstream(d.path / "machine.json", std::ios::trunc) << plat::MachineInfoToJson(info).dump();
    EXPECT_EQ(plat::GetMachineInfo().ansiCodePage, 932u);
    call.Finish(false);
  }
  EXPECT_EQ(plat::GetMachineInfo().ansiCodePage, 1252u);
  {
    plat::StoreCall call(false);
    EXPECT_EQ(plat::GetMachineInfo().ansiCodePage, 1252u);
    info.ansiCodePage = 936;
    ASSERT_TRUE(plat::WriteJsonFileAtomic(d.path / "machine.json", plat::MachineInfoToJson(info)));
    EXPECT_EQ(plat::GetMachineInfo().ansiCodePage, 936u);
    call.Finish(false);
  }
  ::unsetenv("LMD_MACHINE");
}

TEST(JsonFiles, AtomicWritePrivateAndLockedUpdate) {
  TempDir d;
  auto f = d.path / "sub" / "state.json";
  EXPECT_EQ(plat::ReadJsonFile(f, nlohmann::json::array()), nlohmann::json::array());
  ASSERT_TRUE(plat::UpdateJsonFile(f, [](nlohmann::json& j) {
    j["n"] = 1;
    return true;
  }));
  ASSERT_TRUE(plat::UpdateJsonFile(f, [](nlohmann::json& j) {
    j["n"] = j["n"].get<int>() + 1;
    return true;
  }));
  EXPECT_EQ(plat::ReadJsonFileLocked(f)["n"], 2);
  struct stat st{};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(EscapeName, KeepsEveryNameInsideOneElement) {
  for (const std::string& n : std::vector<std::string>{"Office A4", "..", "a/b", "\\\\server\\share", "x%41", std::string("nul\0z", 5)}) {
    std::string e = plat::EscapeName(n);
    EXPECT_EQ(e.find('/'), std::string::npos) << n;
    EXPECT_EQ(e.find('\\'), std::string::npos) << n;
    EXPECT_NE(e, "..");
    EXPECT_EQ(plat::UnescapeName(e), n);
  }
}

// The database file is checked to be the one opened (an lstat) once per call: not again for each transaction of
// the call, as after an upkeep that wrote in a transaction of its own, nor for each transaction of a spooler call
// that reads the printer and then its keys; again after a dialog's pause.
TEST(StoreFileCheck, OncePerCall) {
  plat::testing::MachineFixture fx;
  fx.AddPrinter(plat::testing::PrinterSetup("Office"), true);
  ASSERT_TRUE(WriteProfileStringW(u"s", u"k", u"0"));
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Office"), &printer, nullptr));
  auto read = [] {
    char16_t buf[8];
    GetProfileStringW(u"s", u"k", u"", buf, 8);
  };
  auto upkeep = [] {
    plat::journal::Untracked u;
    WriteProfileStringW(u"s", u"u", u"1");
  };
  struct Case {
    const char* name;
    std::function<void()> body;
    int checks;
  } cases[] = {
      {"three calls", [&] { read(), read(), WriteProfileStringW(u"s", u"k", u"1"); }, 3},
      {"a reading call with upkeeps", [&] {
         plat::StoreCall call(false);
         read(), upkeep(), read(), upkeep(), read();
         call.Finish(false);
       }, 1},
      {"a writing call with upkeeps", [&] {
         plat::StoreCall call;
         WriteProfileStringW(u"s", u"k", u"2"), upkeep(), read(), WriteProfileStringW(u"s", u"k", u"3");
         call.Finish(false);
       }, 1},
      {"nested calls", [&] {
         plat::StoreCall call(false);
         read();
         {
           plat::StoreCall inner;
           upkeep(), WriteProfileStringW(u"s", u"k", u"4");
           inner.Finish(false);
         }
         read();
         call.Finish(false);
       }, 1},
      {"GetDefaultPrinterW", [] {
         char16_t name[64];
         DWORD size = 64;
         EXPECT_TRUE(GetDefaultPrinterW(name, &size));
       }, 1},
      {"DocumentPropertiesW", [&] {
         std::vector<char> dm(static_cast<size_t>(DocumentPropertiesW(nullptr, printer, nullptr, nullptr, nullptr, 0)));
         plat::testing::CountStoreFileChecks();
         EXPECT_EQ(DocumentPropertiesW(nullptr, printer, nullptr, reinterpret_cast<DEVMODEW*>(dm.data()), nullptr,
                                       DM_OUT_BUFFER),
                   IDOK);
       }, 1},
      {"a call with a pause", [&] {
         plat::StoreCall call;
         read();
         { plat::StoreCallPause pause; }
         WriteProfileStringW(u"s", u"k", u"5");
         call.Finish(false);
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::CountStoreFileChecks();
    c.body();
    EXPECT_EQ(plat::testing::StoreFileChecksCounted(), c.checks);
  }
  ClosePrinter(printer);
  char16_t buf[8];
  GetProfileStringW(u"s", u"k", u"", buf, 8);
  EXPECT_EQ(std::u16string(buf), u"5");
}

// When a program closes its store, -wal and -shm stay (the log emptied to no bytes, all of it in machine.db),
// so the next program does not make them again; machine.db copied alone holds every write.
TEST(StoreFiles, LogAndIndexStayEmptyAfterTheLastClose) {
  plat::testing::MachineFixture fx;
  const std::string db = plat::db::DatabasePath();
  auto inode = [](const std::string& f) {
    struct stat st {};
    return ::lstat(f.c_str(), &st) == 0 ? std::pair<ino_t, off_t>(st.st_ino, st.st_size)
                                        : std::pair<ino_t, off_t>(0, -1);
  };
  ASSERT_TRUE(WriteProfileStringW(u"s", u"k", u"1"));
  plat::db::CloseThreadConnections();
  const auto wal = inode(db + "-wal"), shm = inode(db + "-shm");
  ASSERT_NE(wal.first, 0u);
  ASSERT_NE(shm.first, 0u);
  EXPECT_EQ(wal.second, 0);
  ASSERT_TRUE(WriteProfileStringW(u"s", u"j", u"2"));
  plat::db::CloseThreadConnections();
  EXPECT_EQ(inode(db + "-wal"), wal);
  EXPECT_EQ(inode(db + "-shm").first, shm.first);

  TempDir copy;
  plat::fs::copy_file(db, copy.path / "machine.db");
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open_v2((copy.path / "machine.db").c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT group_concat(key || '=' || value, ',') FROM "
                                  "(SELECT key, value FROM ini_entries JOIN ini_sections ON section = id "
                                  "WHERE ini_sections.name = 's' ORDER BY key)", -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), "j=2,k=1");
  sqlite3_finalize(st);
  sqlite3_close(h);
}

}  // namespace
