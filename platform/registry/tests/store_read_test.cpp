// What cannot be read is never a default and never written over; nothing outside the machine folder is read,
// renamed or written; a database removed under a running program or missing beside its imported seeds is an
// error; an import killed at any step, or given a seed too deep or too large, leaves a folder the next open
// takes as it should.
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/registry.h"
#include "platform/spool/printers.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_snapshot.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"

namespace {

namespace fs = std::filesystem;
using plat::testing::MachineFixture;
using plat::testing::PrinterSetup;
using plat::testing::StoreSnapshot;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Every file below `folder` with its bytes (links shown as "-> target").
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string rel = e.path().lexically_relative(folder).string();
    if (e.is_symlink())
      files[rel] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      files[rel] = ReadAll(e.path());
  }
  return files;
}

// Runs SQL on the database with a connection of its own, as sqlite3 would.
void Sql(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
  sqlite3_close(h);
}

std::string Row(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  std::string out = "(none)";
  if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

// ---- a store that cannot be read: no default taken, nothing written

// Another program holding the database in exclusive locking mode.
class Holder {
 public:
  explicit Holder(const fs::path& db) {
    sqlite3_open(db.c_str(), &h_);
    sqlite3_exec(h_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held(x); COMMIT",
                 nullptr, nullptr, nullptr);
  }
  ~Holder() { Release(); }
  void Release() {
    if (!h_) return;
    sqlite3_exec(h_, "DROP TABLE held", nullptr, nullptr, nullptr);
    sqlite3_close(h_);
    h_ = nullptr;
  }

 private:
  sqlite3* h_ = nullptr;
};

enum class Fault { kCorrupt, kUnreadable, kLocked };
enum class Reader { kPrivateProfile, kWinIni, kPrinterRow };

class FailClosedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::testing::SetStoreLockWait(50);
    fx.AddPrinter(PrinterSetup("Office"));
    fx.AddPrinter(PrinterSetup("Other"));
    fx.SetProfileString("intl", "iCountry", "81");
    ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"stored", u"app.ini"));
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Other"), &other, nullptr));
  }
  void TearDown() override {
    ClosePrinter(other);
    plat::testing::SetStoreLockWait(10000);
  }
  fs::path Db() const { return fx.folder() / "machine.db"; }

  // The spooler's answer to a store it cannot read: 1722; to a lock not given, its own code.
  bool SpoolerRefused(Fault f) {
    const DWORD e = GetLastError();
    return f == Fault::kLocked ? e == ERROR_BUSY : e == RPC_S_SERVER_UNAVAILABLE;
  }
  // The reader's read: true when it answered no value and no default, with an error.
  bool ReadRefused(Reader r, Fault f = Fault::kCorrupt) {
    SetLastError(0);
    switch (r) {
      case Reader::kPrivateProfile:
      case Reader::kWinIni: {
        char16_t buf[32] = u"#";
        const DWORD n = r == Reader::kWinIni ? GetProfileStringW(u"intl", u"iCountry", u"default", buf, 32)
                                             : GetPrivateProfileStringW(u"s", u"k", u"default", buf, 32, u"app.ini");
        const DWORD e = GetLastError();
        EXPECT_EQ(std::u16string(buf), u"") << "answered";
        if (f == Fault::kLocked) return n == 0 && buf[0] == 0 && e == ERROR_BUSY;
        return n == 0 && buf[0] == 0 && e != ERROR_SUCCESS && e != ERROR_FILE_NOT_FOUND;
      }
      case Reader::kPrinterRow: {
        DWORD need = 0, got = 0;
        const BOOL ok = EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got);
        return !ok && SpoolerRefused(f);
      }
    }
    return false;
  }
  // The reader's write: true when it failed.
  bool WriteRefused(Reader r, Fault f = Fault::kCorrupt) {
    switch (r) {
      case Reader::kPrivateProfile:
        return !WritePrivateProfileStringW(u"s", u"k2", u"new", u"app.ini") &&
               (f != Fault::kLocked || GetLastError() == ERROR_BUSY);
      case Reader::kWinIni:
        return !WriteProfileStringW(u"intl", u"sNew", u"new") && (f != Fault::kLocked || GetLastError() == ERROR_BUSY);
      case Reader::kPrinterRow: {
        FORM_INFO_1W label{FORM_USER, const_cast<LPWSTR>(u"Label"), {100000, 50000}, {0, 0, 100000, 50000}};
        const BOOL ok = AddFormW(other, 1, reinterpret_cast<BYTE*>(&label));
        return !ok && SpoolerRefused(f);
      }
    }
    return false;
  }

  MachineFixture fx;
  HANDLE other = nullptr;
};

TEST_F(FailClosedTest, AStoreThatCannotBeReadIsNeitherADefaultNorWrittenOver) {
  const Reader readers[] = {Reader::kPrivateProfile, Reader::kWinIni, Reader::kPrinterRow};
  const Fault faults[] = {Fault::kCorrupt, Fault::kUnreadable, Fault::kLocked};
  for (Reader r : readers) {
    for (Fault f : faults) {
      SCOPED_TRACE("reader " + std::to_string(static_cast<int>(r)) + " fault " + std::to_string(static_cast<int>(f)));
      const StoreSnapshot before = StoreSnapshot::Take();
      // The program starts now: no connection of before (with pages it read) goes on.
      plat::db::CloseThreadConnections();
      const std::string dbBytes = ReadAll(Db());
      const fs::path kept = fx.folder() / "kept.db";
      std::unique_ptr<Holder> holder;
      std::string row;
      switch (f) {
        case Fault::kCorrupt: {
          std::string bytes = dbBytes;
          bytes.replace(0, 100, 100, '\0');
          WriteAll(Db(), bytes);
          break;
        }
        case Fault::kUnreadable:
          // Root reads any file: a folder where the file should be cannot be read by anyone.
          if (r == Reader::kPrivateProfile) {
            Sql(Db(), "DELETE FROM private_profiles");
            fs::create_directories(fx.folder() / "windows" / "app.ini");
          } else if (r == Reader::kWinIni) {
            fs::rename(Db(), kept);
            fs::create_directory(Db());
          } else {
            // A row cut by one byte, and another nested past what the parser may take.
            Sql(Db(), "UPDATE printers SET record = substr(record, 1, length(record) - 1) WHERE ord = 1");
            row = Row(Db(), "SELECT record FROM printers WHERE ord = 1");
          }
          break;
        case Fault::kLocked:
          holder = std::make_unique<Holder>(Db());
          break;
      }
      const StoreSnapshot faulted = f == Fault::kUnreadable && r != Reader::kWinIni ? StoreSnapshot::Take() : before;
      plat::db::CloseThreadConnections();
      ::testing::internal::CaptureStderr();
      EXPECT_TRUE(ReadRefused(r, f));
      EXPECT_TRUE(WriteRefused(r, f));
      EXPECT_TRUE(ReadRefused(r, f));
      const std::string log = ::testing::internal::GetCapturedStderr();
      // Nothing written: the database's bytes, rows and the files as they were.
      switch (f) {
        case Fault::kCorrupt:
          EXPECT_EQ(ReadAll(Db()), std::string(100, '\0') + dbBytes.substr(100));
          WriteAll(Db(), dbBytes);
          break;
        case Fault::kUnreadable:
          if (r == Reader::kWinIni) {
            EXPECT_TRUE(fs::is_directory(Db()));
            fs::remove(Db());
            fs::rename(kept, Db());
          } else if (r == Reader::kPrivateProfile) {
            EXPECT_TRUE(fs::is_directory(fx.folder() / "windows" / "app.ini"));
            EXPECT_NE(log.find("app.ini"), std::string::npos) << log;
          } else {
            EXPECT_EQ(Row(Db(), "SELECT record FROM printers WHERE ord = 1"), row);
            EXPECT_NE(log.find("table printers row ord 1 does not parse"), std::string::npos) << log;
          }
          EXPECT_EQ(StoreSnapshot::Take().DiffFrom(faulted), "");
          break;
        case Fault::kLocked: {
          holder->Release();
          // One line for each of the three calls, each the lock's.
          int lines = 0, held = 0;
          std::istringstream in(log);
          for (std::string line; std::getline(in, line);) {
            lines += line.find(Db().string()) != std::string::npos;
            held += line.find(Db().string() + " is held by another program") != std::string::npos;
          }
          EXPECT_EQ(lines, 3) << log;
          EXPECT_EQ(held, 3) << log;
          break;
        }
      }
      plat::db::CloseThreadConnections();
      if (f != Fault::kUnreadable) {
        EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
      }
      before.Restore();
      fs::remove_all(fx.folder() / "windows" / "app.ini");
      ASSERT_TRUE(ReadAll(Db()).size() > 0);
    }
  }
}

// A stored device mode that cannot be read (the registry's values corrupt, the printers' rows whole) is no
// default: every reader of a printer's or a user's device mode fails with the store's code, and a change
// that merges over it writes nothing.
TEST_F(FailClosedTest, ADeviceModeThatCannotBeReadIsNoDefault) {
  char mark[8];
  if (::getxattr(Db().c_str(), "user.lmd.checked", mark, sizeof mark) < 0 && errno == ENOTSUP)
    GTEST_SKIP() << "no extended attributes here: every open checks every page";
  HANDLE admin = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Other"), &admin, &all));
  std::vector<BYTE> dm(4096);
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  ASSERT_EQ(DocumentPropertiesW(nullptr, admin, nullptr, d, nullptr, DM_OUT_BUFFER), IDOK);
  auto get = [&](DWORD level) {
    DWORD need = 0;
    GetPrinterW(other, level, nullptr, 0, &need);
    std::vector<BYTE> b(need + 1);
    return GetPrinterW(other, level, b.data(), need, &need) == TRUE;
  };
  PRINTER_INFO_8W eight{d};
  PRINTER_INFO_9W nine{d};
  const struct Case {
    const char* name;
    std::function<bool()> call;
  } cases[] = {
      {"DocumentPropertiesW", [&] { return DocumentPropertiesW(nullptr, other, nullptr, d, nullptr, DM_OUT_BUFFER) >= 0; }},
      {"GetPrinterW 2", [&] { return get(2); }},
      {"GetPrinterW 8", [&] { return get(8); }},
      {"GetPrinterW 9", [&] { return get(9); }},
      {"EnumPrintersW 2",
       [&] {
         DWORD need = 0, got = 0;
         EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got);
         std::vector<BYTE> b(need + 1);
         return EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, b.data(), need, &need, &got) == TRUE;
       }},
      {"SetPrinterW 8", [&] { return SetPrinterW(admin, 8, reinterpret_cast<BYTE*>(&eight), 0) == TRUE; }},
      {"SetPrinterW 9", [&] { return SetPrinterW(admin, 9, reinterpret_cast<BYTE*>(&nine), 0) == TRUE; }},
  };
  ASSERT_TRUE(SetPrinterW(admin, 8, reinterpret_cast<BYTE*>(&eight), 0));  // both device modes stored
  ASSERT_TRUE(SetPrinterW(admin, 9, reinterpret_cast<BYTE*>(&nine), 0));
  const StoreSnapshot before = StoreSnapshot::Take();
  plat::db::CloseThreadConnections();
  Sql(Db(), "PRAGMA wal_checkpoint(TRUNCATE)");
  const std::string kept = ReadAll(Db());
  const size_t root = std::stoul(Row(Db(), "SELECT rootpage FROM sqlite_schema WHERE name = 'reg_values'"));
  const size_t page = std::stoul(Row(Db(), "PRAGMA page_size"));
  ASSERT_GT(root, 1u);
  std::string bytes = kept;
  bytes[(root - 1) * page] = '\x01';  // no kind of page: the values cannot be read
  WriteAll(Db(), bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLastError(0);
    EXPECT_FALSE(c.call());
    EXPECT_EQ(GetLastError(), ERROR_BADDB);
  }
  plat::db::CloseThreadConnections();
  EXPECT_EQ(ReadAll(Db()), bytes);  // nothing written
  WriteAll(Db(), kept);
  ClosePrinter(admin);
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

// A record nested past the parser's depth is a row that does not parse: the call fails, the program goes on.
TEST_F(FailClosedTest, ARowTooDeepToParseFailsItsCall) {
  plat::db::CloseThreadConnections();
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string record = Row(Db(), "SELECT record FROM printers WHERE ord = 2");
  ASSERT_EQ(record[0], '{');
  const std::string text = "{\"deep\":" + deep + "," + record.substr(1);
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(Db().c_str(), &h), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(h, "UPDATE printers SET record = ? WHERE ord = 2", -1, &st, nullptr), SQLITE_OK);
  sqlite3_bind_text(st, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
  sqlite3_close(h);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadRefused(Reader::kPrinterRow));
  EXPECT_TRUE(WriteRefused(Reader::kPrinterRow));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("table printers row ord 2 does not parse"),
            std::string::npos);
  EXPECT_EQ(Row(Db(), "SELECT record FROM printers WHERE ord = 2"), text);
}

// A profile of the machine folder whose open fails (no permission) answers no default, and its write fails and
// writes nothing: only a file not there is an empty profile. Run without the right to read every file.
TEST(UnopenableProfileTest, AProfileThatCannotBeOpenedIsNoDefault) {
  MachineFixture fx;
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"stored", u"kept.ini"));
  WriteAll(fx.folder() / "windows" / "plain.ini", "[s]\r\nk=plain\r\n");
  plat::db::CloseThreadConnections();
  const auto before = Files(fx.folder());
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Root reads any file: the rights to pass over a file's mode are given up.
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2] = {};
    if (::syscall(SYS_capget, &head, caps) == 0) {
      for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) caps[0].effective &= ~(1u << cap);
      ::syscall(SYS_capset, &head, caps);
    }
    int failed = 0;
    for (const char16_t* name : {u"kept.ini", u"plain.ini"}) {
      ::chmod((plat::WindowsFolder() / plat::Utf16ToUtf8(name)).c_str(), 0);
      char16_t buf[32] = u"#";
      SetLastError(0);
      if (GetPrivateProfileStringW(u"s", u"k", u"default", buf, 32, name) != 0 || buf[0] != 0 ||
          GetLastError() != ERROR_ACCESS_DENIED)
        failed |= 1;
      if (WritePrivateProfileStringW(u"s", u"k2", u"new", name) || GetLastError() != ERROR_ACCESS_DENIED) failed |= 2;
      ::chmod((plat::WindowsFolder() / plat::Utf16ToUtf8(name)).c_str(), 0600);
    }
    _exit(failed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto after = Files(fx.folder());
  std::erase_if(after, [](const auto& f) { return f.first.rfind("machine.db", 0) == 0; });
  auto was = before;
  std::erase_if(was, [](const auto& f) { return f.first.rfind("machine.db", 0) == 0; });
  EXPECT_EQ(after, was);
  char16_t buf[32] = u"";
  EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k2", u"none", buf, 32, u"plain.ini"), 4u);
  EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"none", buf, 32, u"kept.ini"), 6u);
}

// A profile file outside the machine folder that cannot be read or looked at answers no default, and its write
// fails and writes nothing: only a file not there is an empty profile.
TEST(OutsideProfileTest, AFileThatCannotBeReadIsNoDefault) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path& dir)> make;
  };
  const Case cases[] = {
      {"a folder in its place", [](const fs::path& d) { fs::create_directory(d / "app.ini"); return d / "app.ini"; }},
      {"a path through a file", [](const fs::path& d) { WriteAll(d / "plain", "[s]\nk=v\n"); return d / "plain" / "app.ini"; }},
      {"a name too long", [](const fs::path& d) { return d / (std::string(300, 'a') + ".ini"); }},
      {"a loop of links on its way", [](const fs::path& d) { fs::create_symlink("loop", d / "loop"); return d / "loop" / "app.ini"; }},
      {"a loop of links in its place", [](const fs::path& d) { fs::create_symlink("self.ini", d / "self.ini"); return d / "self.ini"; }},
  };
  MachineFixture fx;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MachineFixture elsewhere;
    ::setenv("LMD_MACHINE", fx.folder().c_str(), 1);
    const fs::path out = elsewhere.folder() / "out";
    fs::create_directories(out);
    const std::u16string name = plat::Utf8ToUtf16(c.make(out).string());
    const auto before = Files(out);
    char16_t buf[32] = u"#";
    SetLastError(0);
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"k", u"default", buf, 32, name.c_str()), 0u);
    EXPECT_EQ(std::u16string(buf), u"");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    SetLastError(0);
    buf[0] = u'#';
    EXPECT_EQ(GetPrivateProfileStringW(nullptr, nullptr, u"default", buf, 32, name.c_str()), 0u);
    EXPECT_EQ(buf[0], u'\0');
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"k", u"v", name.c_str()));
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    // Nothing written (a lock file aside).
    auto after = Files(out);
    std::erase_if(after, [](const auto& f) { return f.first.ends_with(".lock"); });
    EXPECT_EQ(after, before);
  }
}

// ---- links: nothing outside the folder read, renamed or written

constexpr char kHklm[] =
    R"({"keys": {"SOFTWARE": {"keys": {"Mine": {"values": [{"name": "v", "type": "REG_DWORD", "data": 7}]}}}}})";
constexpr char kPrinters[] = R"({"printers": [{"name": "Office", "port": "USB001"}]})";

TEST(LinkTest, NothingOutsideTheFolderIsReadRenamedOrWritten) {
  struct Case {
    const char* name;
    // Makes the link from the machine folder to `outside`; `outside` holds what the link reaches.
    std::function<void(const fs::path& folder, const fs::path& outside)> make;
    // What the program does, and whether each call was refused as it should be.
    std::function<void(const fs::path& folder)> use;
  };
  auto readsNoSecret = [](const fs::path&) {
    char16_t buf[32] = u"#";
    SetLastError(0);
    EXPECT_EQ(GetPrivateProfileStringW(u"s", u"password", u"none", buf, 32, u"app.ini"), 0u);
    EXPECT_EQ(std::u16string(buf), u"");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"k", u"v", u"app.ini"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  };
  auto importRefused = [](const fs::path& folder) {
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &k), ERROR_BADDB);
    EXPECT_NE(plat::db::LastOpenError().find("a link, not a file of the machine folder"), std::string::npos)
        << plat::db::LastOpenError();
    EXPECT_FALSE(fs::exists(folder / "machine.db"));
  };
  const Case cases[] = {
      {"registry/ a link to another folder",
       [](const fs::path& folder, const fs::path& outside) {
         WriteAll(outside / "HKLM.json", kHklm);
         fs::create_directory_symlink(outside, folder / "registry");
       },
       importRefused},
      {"a seed a link to a file elsewhere",
       [](const fs::path& folder, const fs::path& outside) {
         WriteAll(outside / "printers.json", kPrinters);
         fs::create_symlink(outside / "printers.json", folder / "printers.json");
       },
       importRefused},
      {"windows/ a link to another folder",
       [](const fs::path& folder, const fs::path& outside) {
         WriteAll(outside / "app.ini", "[s]\r\npassword=secret\r\n");
         fs::create_directory_symlink(outside, folder / "windows");
       },
       readsNoSecret},
      {"an .ini a link to a file elsewhere",
       [](const fs::path& folder, const fs::path& outside) {
         WriteAll(outside / "app.ini", "[s]\r\npassword=secret\r\n");
         fs::create_directories(folder / "windows");
         fs::create_symlink(outside / "app.ini", folder / "windows" / "app.ini");
       },
       readsNoSecret},
      {"the database a hard link of another folder's",
       [](const fs::path& folder, const fs::path& outside) {
         ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\t", u"x", 1), ERROR_SUCCESS);
         plat::db::CloseThreadConnections();
         fs::create_hard_link(folder / "machine.db", outside / "machine.db");
       },
       [](const fs::path& folder) {
         EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\t", u"x", 2), ERROR_BADDB);
         const std::string why = plat::db::LastOpenError();
         EXPECT_NE(why.find((folder / "machine.db").string() + ": the file has 2 hard links"), std::string::npos)
             << why;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineFixture fx;
    plat::db::CloseThreadConnections();
    MachineFixture elsewhere;  // another folder, never this machine's
    const fs::path outside = elsewhere.folder() / "out";
    fs::create_directories(outside);
    ::setenv("LMD_MACHINE", fx.folder().c_str(), 1);
    c.make(fx.folder(), outside);
    const auto there = Files(outside);
    const std::string dbThere = fs::exists(outside / "machine.db") ? ReadAll(outside / "machine.db") : "";
    c.use(fx.folder());
    plat::db::CloseThreadConnections();
    EXPECT_EQ(Files(outside), there);
    if (!dbThere.empty()) {
      EXPECT_EQ(ReadAll(outside / "machine.db"), dbThere);
    }
    fs::remove_all(outside);
  }
}

// ---- a machine folder on a FUSE file system

// Without rename flags or extended attributes (bindfs --xattr-none, where bindfs and /dev/fuse are there): the
// import is placed by link and unlink and the open still finds a database of one name, at the first call and
// at later ones.
TEST(FuseTest, AMachineFolderWithoutRenameFlagsOrAttributesIsImportedAndOpened) {
  if (::access("/dev/fuse", R_OK | W_OK) != 0 || std::system("command -v bindfs >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no bindfs or /dev/fuse here";
  MachineFixture fx;
  plat::db::CloseThreadConnections();
  const fs::path src = fx.folder() / "src", mnt = fx.folder() / "mnt";
  fs::create_directories(src);
  fs::create_directories(mnt);
  for (const auto& e : fs::directory_iterator(fx.folder()))
    if (e.is_regular_file()) fs::copy_file(e.path(), src / e.path().filename());
  const std::string mount = "bindfs --xattr-none '" + src.string() + "' '" + mnt.string() + "' 2>/dev/null";
  if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "bindfs cannot mount here";
  struct Unmount {
    fs::path at;
    ~Unmount() {
      plat::db::CloseThreadConnections();
      // Lazily: the process may still hold a lock file of the folder open.
      const std::string cmd = "fusermount3 -uz '" + at.string() + "' 2>/dev/null || fusermount -uz '" +
                              at.string() + "' 2>/dev/null || umount -l '" + at.string() + "'";
      if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot unmount " << at;
    }
  } unmount{mnt};
  ASSERT_NE(::setxattr(mnt.c_str(), "user.probe", "1", 1, 0), 0);  // the mount keeps no attributes
  ::setenv("LMD_MACHINE", mnt.c_str(), 1);
  WriteAll(mnt / "printers.json", kPrinters);
  WriteAll(mnt / "registry" / "HKLM.json", kHklm);
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u) << plat::db::LastOpenError();
  EXPECT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"w", 8), ERROR_SUCCESS)
      << plat::db::LastOpenError();
  plat::db::CloseThreadConnections();
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"w"), 8u) << plat::db::LastOpenError();
  struct stat st {};
  ASSERT_EQ(::stat((src / "machine.db").c_str(), &st), 0);
  EXPECT_EQ(st.st_nlink, 1u);
  EXPECT_TRUE(fs::exists(src / "printers.json.imported"));
}

// ---- a removed database

class RemovedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::db::CloseThreadConnections();
    WriteAll(fx.folder() / "printers.json", kPrinters);
    WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
    ASSERT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
    ASSERT_TRUE(fs::exists(fx.folder() / "printers.json.imported"));
  }
  fs::path Db() const { return fx.folder() / "machine.db"; }
  void ExpectCallsFail() {
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", 0, KEY_READ, &k), ERROR_BADDB);
    DWORD need = 0, got = 0;
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got));
    EXPECT_EQ(GetLastError(), RPC_S_SERVER_UNAVAILABLE);
    EXPECT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"w", 1), ERROR_BADDB);
  }
  MachineFixture fx;
};

TEST_F(RemovedTest, ARemovedDatabaseFailsTheRunningProgramAndIsNeverMadeAgainEmpty) {
  for (const char* f : {"machine.db", "machine.db-wal", "machine.db-shm"}) fs::remove(fx.folder() / f);
  ::testing::internal::CaptureStderr();
  ExpectCallsFail();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(Db().string() + " cannot be used: the database was removed while this program runs"),
            std::string::npos)
      << log;
  EXPECT_FALSE(fs::exists(Db()));

  // A program started now is told which file is missing and how to import the seeds again.
  plat::db::CloseThreadConnections();
  ExpectCallsFail();
  const std::string why = plat::db::LastOpenError();
  EXPECT_NE(why.find(Db().string() + ": the database is missing beside the imported seeds (registry/HKLM.json.imported, "
                                     "printers.json.imported)"),
            std::string::npos)
      << why;
  EXPECT_NE(why.find("rename each back without \".imported\""), std::string::npos) << why;
  EXPECT_FALSE(fs::exists(Db()));

  // Done so, the seeds are imported again.
  for (const char* s : {"printers.json", "registry/HKLM.json"})
    fs::rename(fx.folder() / (std::string(s) + ".imported"), fx.folder() / s);
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
}

TEST_F(RemovedTest, AReplacedDatabaseFailsTheRunningProgram) {
  fs::copy_file(Db(), fx.folder() / "copy.db");
  fs::rename(fx.folder() / "copy.db", Db());
  ::testing::internal::CaptureStderr();
  ExpectCallsFail();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("the database was replaced while this program runs"), std::string::npos) << log;
}

// Once the folder has stood still, a call looks at the folder alone while it stays so: a database removed or
// replaced then fails the running program all the same.
TEST_F(RemovedTest, ADatabaseRemovedOrReplacedOnceTheFolderStoodStillFailsTheRunningProgram) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"replaced", [&] {
         fs::copy_file(Db(), fx.folder() / "copy.db");
         fs::rename(fx.folder() / "copy.db", Db());
       }},
      {"removed", [&] {
         for (const char* f : {"machine.db", "machine.db-wal", "machine.db-shm"}) fs::remove(fx.folder() / f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A machine of its own: the seeds imported again.
    plat::db::CloseThreadConnections();
    for (const char* f : {"machine.db", "machine.db-wal", "machine.db-shm"}) fs::remove(fx.folder() / f);
    for (const char* f : {"printers.json", "registry/HKLM.json"})
      fs::rename(fx.folder() / (std::string(f) + ".imported"), fx.folder() / f);
    // Calls until one looks at the folder alone (its times older than the clock at the look before).
    plat::testing::CountStoreFolderOnlyChecks();
    for (int i = 0; i < 400 && plat::testing::StoreFolderOnlyChecksCounted() == 0; ++i) {
      ASSERT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
      ::usleep(5000);
    }
    ASSERT_GT(plat::testing::StoreFolderOnlyChecksCounted(), 0);
    c.make();
    ::testing::internal::CaptureStderr();
    ExpectCallsFail();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(Db().string() + " cannot be used: the database was " + c.what + " while this program runs"),
              std::string::npos)
        << log;
  }
}

// ---- large values

// A value lookup reads its own key's and value's pages, however large the values of other keys: a store made
// before, whose values lay in their names' own tree (where a lookup on its way compared whole rows), is moved so
// at its next open, each value as it was.
TEST(LargeValuesTest, ALookupReadsNoPagesOfOtherValues) {
  MachineFixture fx;
  ASSERT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Small", u"v", 7), ERROR_SUCCESS);
  // The pages one lookup reads on a connection of its own, opened by the call before.
  auto pagesOfALookup = []() -> int {
    plat::db::CloseThreadConnections();
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Small", 0, KEY_READ, &k) != ERROR_SUCCESS) return -1;
    sqlite3* h = plat::db::CurrentConnection()->handle();
    int pages = 0, most = 0;
    sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_MISS, &pages, &most, 1);
    DWORD v = 0, size = sizeof v;
    const LONG rc = RegQueryValueExW(k, u"v", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size);
    sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_MISS, &pages, &most, 0);
    RegCloseKey(k);
    return rc == ERROR_SUCCESS && v == 7 ? pages : -1;
  };
  const int alone = pagesOfALookup();
  ASSERT_GT(alone, 0);
  {
    plat::StoreCall call;
    const std::vector<BYTE> big(16384, 0x5A);
    for (int i = 0; i < 200; ++i) {
      const std::u16string name = u"v" + plat::Utf8ToUtf16(std::to_string(i));
      ASSERT_EQ(plat::RegWriteBinary(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Big", name, big.data(), big.size()),
                ERROR_SUCCESS);
    }
    ASSERT_TRUE(call.Finish(false));
  }
  EXPECT_LE(pagesOfALookup(), alone + 2);
  EXPECT_EQ(Row(fx.folder() / "machine.db", "SELECT count(*) FROM sqlite_schema WHERE name = 'reg_values_name'"), "1");

  // The layout of a store made before.
  const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
  plat::db::CloseThreadConnections();
  Sql(fx.folder() / "machine.db",
      "CREATE TABLE old(key INTEGER NOT NULL, seq INTEGER NOT NULL, name TEXT NOT NULL, folded TEXT NOT NULL, "
      "type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, folded)) WITHOUT ROWID; "
      "INSERT INTO old SELECT key, seq, name, folded, type, data FROM reg_values; DROP TABLE reg_values; "
      "ALTER TABLE old RENAME TO reg_values; CREATE INDEX reg_values_order ON reg_values(key, seq);");
  ASSERT_EQ(Row(fx.folder() / "machine.db", "SELECT count(*) FROM sqlite_schema WHERE name = 'reg_values_name'"), "0");
  EXPECT_LE(pagesOfALookup(), alone + 2);
  EXPECT_EQ(Row(fx.folder() / "machine.db", "SELECT count(*) FROM sqlite_schema WHERE name = 'reg_values_name'"), "1");
  EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
  ASSERT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Big", u"v0", 1), ERROR_SUCCESS);
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Big", u"v0"), 1u);
}

// ---- a machine.json that cannot be used

// Only a machine.json not there is the default machine; one there that cannot be read or used stops the
// machine's calls, with the file named, at the store's open and at a running program's next call.
TEST(MachineJsonTest, AMachineJsonThatCannotBeUsedStopsTheCallsAndWritesNothing) {
  struct Bad {
    const char* what;
    std::function<void(const fs::path& file)> make;
  };
  const Bad bads[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link", [](const fs::path& f) {
         WriteAll(f.parent_path() / "other.json", R"({"ansiCodePage": 1252})");
         fs::create_symlink("other.json", f);
       }},
      {"not JSON", [](const fs::path& f) { WriteAll(f, R"({"ansiCodePage": 1252)"); }},
      {"an array", [](const fs::path& f) { WriteAll(f, "[1252]"); }},
      {"a field of the wrong type", [](const fs::path& f) { WriteAll(f, R"({"ansiCodePage": "1252"})"); }},
      {"a field out of range", [](const fs::path& f) { WriteAll(f, R"({"major": 4294967296})"); }},
  };
  for (const Bad& bad : bads) {
    for (const bool running : {false, true}) {
      SCOPED_TRACE(std::string(bad.what) + (running ? ", the program running" : ", at the store's open"));
      plat::db::CloseThreadConnections();
      MachineFixture fx;
      WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
      ASSERT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
      ASSERT_TRUE(WriteProfileStringW(u"intl", u"iCountry", u"81"));
      const fs::path file = fx.folder() / "machine.json";
      const std::string good = ReadAll(file);
      // A profile outside the machine folder is kept in the machine's code page too.
      MachineFixture elsewhere;
      ::setenv("LMD_MACHINE", fx.folder().c_str(), 1);
      const fs::path outside = elsewhere.folder() / "app.ini";
      WriteAll(outside, "[s]\r\nk=\x82\xa0\r\n");
      const StoreSnapshot before = StoreSnapshot::TakeRows();
      fs::remove(file);
      bad.make(file);
      if (!running) plat::db::CloseThreadConnections();

      ::testing::internal::CaptureStderr();
      EXPECT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v", 8), ERROR_BADDB);
      EXPECT_FALSE(WriteProfileStringA("intl", "sName", "\x82\xa0"));
      EXPECT_FALSE(WritePrivateProfileStringA("s", "k2", "\x82\xa2", outside.c_str()));
      char text[16] = "#";
      EXPECT_EQ(GetPrivateProfileStringA("s", "k", "default", text, sizeof text, outside.c_str()), 0u);
      EXPECT_STREQ(text, "");
      HKEY k = nullptr;
      EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", 0, KEY_READ, &k), ERROR_BADDB);
      DWORD need = 0, got = 0;
      EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got));
      // No error channel: the built-in machine's answers, never a crash.
      EXPECT_EQ(GetACP(), 932u);
      OSVERSIONINFOW version{};
      version.dwOSVersionInfoSize = sizeof version;
      EXPECT_TRUE(GetVersionExW(&version));
      EXPECT_EQ(version.dwMajorVersion, 10u);
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(log.find(file.string()), std::string::npos) << log;
      EXPECT_NE(plat::db::LastOpenError().find(file.string()), std::string::npos) << plat::db::LastOpenError();

      EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
      EXPECT_EQ(ReadAll(outside), "[s]\r\nk=\x82\xa0\r\n");

      // Mended, the machine's calls go on with what was stored: nothing of the calls above.
      fs::remove(file);
      WriteAll(file, good);
      const StoreSnapshot after = StoreSnapshot::TakeRows();
      EXPECT_TRUE(after.SameRows(before)) << after.RowsDiffFrom(before);
      EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
    }
  }
  // A machine.json not there is the built-in machine.
  MachineFixture fx;
  fs::remove(fx.folder() / "machine.json");
  plat::db::CloseThreadConnections();
  EXPECT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v", 8), ERROR_SUCCESS);
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 8u);
  EXPECT_EQ(GetACP(), 932u);
  // A folder made where it was missing is no longer the built-in machine.
  fs::create_directory(fx.folder() / "machine.json");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v", 9), ERROR_BADDB);
  ::testing::internal::GetCapturedStderr();
  fs::remove(fx.folder() / "machine.json");
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 8u);
}

// ---- an import killed at each of its steps

TEST(ImportKillTest, AKilledImportIsTakenUpByTheNextOpen) {
  using plat::db::seed::ImportStep;
  for (ImportStep step : {ImportStep::kTempMade, ImportStep::kSeedRead, ImportStep::kCommitted, ImportStep::kLinked,
                          ImportStep::kSeedRenamed}) {
    SCOPED_TRACE(static_cast<int>(step));
    MachineFixture fx;
    plat::db::CloseThreadConnections();
    WriteAll(fx.folder() / "printers.json", kPrinters);
    WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      plat::testing::StopImportAt(static_cast<int>(step));
      (void)plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v");
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(fx.folder()))
      if (!e.is_directory()) names.push_back(fs::relative(e.path(), fx.folder()).string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> want = {"machine.db", "machine.json", "printers.json.imported",
                                     "registry/HKLM.json.imported"};
    std::erase_if(names, [](const std::string& n) { return n == "machine.db-wal" || n == "machine.db-shm"; });
    EXPECT_EQ(names, want);
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Office"), &h, nullptr));
    ClosePrinter(h);
    plat::db::CloseThreadConnections();
  }
}

// The seeds keep their names until the folder of the database made from them is synced: a crash then never
// leaves the seeds renamed beside no database.
TEST(ImportKillTest, SeedsKeepTheirNamesUntilTheDatabaseFolderIsSynced) {
  MachineFixture fx;
  plat::db::CloseThreadConnections();
  WriteAll(fx.folder() / "printers.json", kPrinters);
  WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
  plat::testing::FailFolderSync(1, 1000);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
  ::testing::internal::GetCapturedStderr();
  plat::testing::FailFolderSync(0);
  EXPECT_TRUE(fs::exists(fx.folder() / "printers.json"));
  EXPECT_TRUE(fs::exists(fx.folder() / "registry" / "HKLM.json"));
  plat::db::CloseThreadConnections();
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
  EXPECT_FALSE(fs::exists(fx.folder() / "printers.json"));
  EXPECT_TRUE(fs::exists(fx.folder() / "printers.json.imported"));
  EXPECT_TRUE(fs::exists(fx.folder() / "registry" / "HKLM.json.imported"));
  plat::db::CloseThreadConnections();
}

// ---- programs starting together on a folder of seeds

// Another program's import, placed and its seeds renamed between this open's look and its seeds' check.
void ImportMeanwhile() {
  std::string error;
  ASSERT_TRUE(plat::db::seed::CreateDatabase(plat::db::DatabasePath(), plat::MachinePath(""), error)) << error;
  ASSERT_FALSE(fs::exists(plat::MachinePath("printers.json")));
}

TEST(StartTogetherTest, ADatabasePlacedAfterTheLookIsOpened) {
  MachineFixture fx;
  plat::db::CloseThreadConnections();
  WriteAll(fx.folder() / "printers.json", kPrinters);
  WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
  plat::testing::OnDatabaseMissing(ImportMeanwhile);
  const std::optional<DWORD> v = plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v");
  plat::testing::OnDatabaseMissing(nullptr);
  EXPECT_EQ(v, 7u) << plat::db::LastOpenError();
  EXPECT_TRUE(fs::exists(fx.folder() / "printers.json.imported"));
}

// 8 programs started at once on a fresh folder of seeds, 150 times (in three parts of 50, run side by side): every
// first call of each of the 1,200 answers.
class StartTogetherRounds : public ::testing::TestWithParam<int> {};

TEST_P(StartTogetherRounds, EveryProgramStartingTogetherStarts) {
  constexpr int kRounds = 50, kPrograms = 8;
  int failed = 0;
  std::string failures;
  for (int round = 0; round < kRounds; ++round) {
    MachineFixture fx;
    plat::db::CloseThreadConnections();
    WriteAll(fx.folder() / "printers.json", kPrinters);
    WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> programs;
    for (int i = 0; i < kPrograms; ++i) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(go[1]);
        char c;
        (void)::read(go[0], &c, 1);  // all start when the pipe closes
        HKEY k = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Mine", 0, KEY_READ, &k) != ERROR_SUCCESS) _exit(1);
        RegCloseKey(k);
        DWORD need = 0, got = 0;
        EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got);
        std::vector<BYTE> buf(need + 1);
        if (!EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), need, &need, &got) || got != 1) _exit(2);
        _exit(0);
      }
      programs.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t pid : programs) {
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ++failed;
        failures += " round " + std::to_string(round) + ": " + std::to_string(status);
      }
    }
  }
  EXPECT_EQ(failed, 0) << "of " << kRounds * kPrograms << ":" << failures;
}

INSTANTIATE_TEST_SUITE_P(Parts, StartTogetherRounds, ::testing::Values(0, 1, 2));

// ---- deep and large seeds

TEST(BoundedSeedTest, ASeedTooDeepOrTooLargeIsRefusedWithItsPlace) {
  std::string deepHive;
  for (int i = 0; i < 40000; ++i) deepHive += R"({"keys": {"k": )";
  deepHive += "{}";
  for (int i = 0; i < 40000; ++i) deepHive += "}}";
  const std::string deepPrinters = R"({"printers": [{"name": "Office", "x": )" + std::string(100000, '[') +
                                   std::string(100000, ']') + "}]}";
  std::string justDeepEnough = R"({"keys": )";
  // 255 levels in all are taken.
  for (int i = 0; i < 126; ++i) justDeepEnough += R"({"k": {"keys": )";
  justDeepEnough += "{}";
  for (int i = 0; i < 126; ++i) justDeepEnough += "}}";
  justDeepEnough += "}";
  struct Case {
    const char* file;
    std::string text;
    off_t size;  // a file of this size when the text is empty
    std::string why;
  };
  const Case cases[] = {
      {"registry/HKLM.json", deepHive, 0, " at byte 1921: nested deeper than 256 levels"},
      {"printers.json", deepPrinters, 0, " at byte 292: nested deeper than 256 levels"},
      {"printers.json", "", static_cast<off_t>(plat::db::seed::kSeedBytes + 1), " at byte 67108865: larger than 67108864 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    MachineFixture fx;
    plat::db::CloseThreadConnections();
    const fs::path seed = fx.folder() / c.file;
    WriteAll(seed, c.text);
    if (c.size) fs::resize_file(seed, static_cast<uintmax_t>(c.size));
    const auto files = Files(fx.folder());
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &k), ERROR_BADDB);
    EXPECT_EQ(plat::db::LastOpenError(), (fx.folder() / "machine.db").string() + ": " + seed.string() + c.why);
    EXPECT_EQ(Files(fx.folder()), files);
  }
  MachineFixture fx;
  plat::db::CloseThreadConnections();
  WriteAll(fx.folder() / "registry" / "HKCU.json", justDeepEnough);
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"k", 0, KEY_READ, &k), ERROR_SUCCESS);
  RegCloseKey(k);
}

}  // namespace
