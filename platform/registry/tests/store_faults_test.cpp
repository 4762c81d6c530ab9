// Faults of the machine's store itself: what cannot be read is never written over, seeds that do not fit are
// refused with their place, and a call is all or nothing across processes, failures and kills.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/machine/call_files.h"
#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/registry/tests/registry_child.h"
#include "platform/spool/printers.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/store_snapshot.h"
#include "platform/text/text.h"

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

constexpr char kPrinters[] =
    R"({"printers": [{"name": "Office", "port": "USB001", "driver": {"name": "Office Driver"}}]})";
constexpr char kHklm[] = R"({"keys": {"SOFTWARE": {"keys": {"Mine": {"values": [{"name": "v", "type": "REG_DWORD", "data": 7}]}}}}})";

// A machine folder of an earlier version: the JSON stores, not opened yet.
class SeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::db::CloseThreadConnections();
    WriteAll(fx.folder() / "printers.json", kPrinters);
    WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
    WriteAll(fx.folder() / "win.ini.json", R"({"windows": {"device": "Office,winspool,USB001"}, "intl": {"iCountry": "81"}})");
  }
  fs::path Db() const { return fx.folder() / "machine.db"; }
  // Every file below the machine folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(fx.folder()))
      if (e.is_regular_file()) files[fs::relative(e.path(), fx.folder()).string()] = ReadAll(e.path());
    return files;
  }
  void RemoveDb() {
    plat::db::CloseThreadConnections();
    for (const char* f : {"machine.db", "machine.db-wal", "machine.db-shm"}) fs::remove(fx.folder() / f);
  }
  // Every facility refuses: registry 1009, the spooler its own error, WIN.INI 1009.
  void ExpectEveryCallFails() {
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &k), ERROR_BADDB);
    EXPECT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"w", 1), ERROR_BADDB);
    HANDLE h = nullptr;
    EXPECT_FALSE(OpenPrinterW(const_cast<LPWSTR>(u"Office"), &h, nullptr));
    EXPECT_EQ(GetLastError(), RPC_S_SERVER_UNAVAILABLE);
    EXPECT_FALSE(SetDefaultPrinterW(u"Office"));
    EXPECT_FALSE(WriteProfileStringW(u"intl", u"iCountry", u"1"));
    EXPECT_EQ(GetLastError(), ERROR_BADDB);
    DWORD need = 0, got = 0;
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got));
    EXPECT_EQ(GetLastError(), RPC_S_SERVER_UNAVAILABLE);
  }
  MachineFixture fx;
};

TEST_F(SeedTest, AnEarlierFolderIsImportedOnceAndItsSeedsKept) {
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"software\\MINE", u"V"), 7u);
  EXPECT_TRUE(fs::is_regular_file(Db()));
  for (const char* seed : {"printers.json", "registry/HKLM.json", "win.ini.json"}) {
    EXPECT_FALSE(fs::exists(fx.folder() / seed)) << seed;
    EXPECT_TRUE(fs::exists(fx.folder() / (std::string(seed) + ".imported"))) << seed;
  }
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Office"), &h, nullptr));
  ClosePrinter(h);
  WCHAR name[64];
  DWORD n = 64;
  ASSERT_TRUE(GetDefaultPrinterW(name, &n));
  EXPECT_EQ(std::u16string(name), u"Office");
  WCHAR country[8];
  EXPECT_EQ(GetProfileStringW(u"intl", u"iCountry", u"", country, 8), 2u);
}

// A seed put beside a whole database (not imported) is left as it is, never over the kept copy of the first
// import nor as a seed that was, and the log says so and how to import it; a seed in the folder the first time
// with none before it is left so too.
TEST_F(SeedTest, ASeedPutBesideAWholeDatabaseIsLeftAndNamed) {
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
  plat::db::CloseThreadConnections();
  const std::string kept = ReadAll(fx.folder() / "printers.json.imported");
  const std::string other = R"({"printers": [{"name": "Other", "port": "USB002"}]})";
  WriteAll(fx.folder() / "printers.json", other);
  WriteAll(fx.folder() / "registry" / "HKCU.json", R"({"keys": {}})");  // no copy of it before
  ::testing::internal::CaptureStderr();
  HANDLE h = nullptr;
  EXPECT_TRUE(OpenPrinterW(const_cast<LPWSTR>(u"Office"), &h, nullptr));
  ClosePrinter(h);
  EXPECT_FALSE(OpenPrinterW(const_cast<LPWSTR>(u"Other"), &h, nullptr));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(fx.folder() / "printers.json.imported"), kept);
  EXPECT_EQ(ReadAll(fx.folder() / "printers.json"), other);
  EXPECT_TRUE(fs::exists(fx.folder() / "registry" / "HKCU.json"));
  EXPECT_FALSE(fs::exists(fx.folder() / "registry" / "HKCU.json.imported"));
  for (const char* seed : {"printers.json", "registry/HKCU.json"}) {
    EXPECT_NE(log.find((fx.folder() / seed).string() + " was not imported: the database was made before it"),
              std::string::npos)
        << seed << ": " << log;
  }
  EXPECT_NE(log.find("to import it, stop the programs, move machine.db away"), std::string::npos) << log;
}

// A killed import's temp database beside a whole database goes at the next open, which opens the whole one.
TEST_F(SeedTest, AKilledImportsTempBesideAWholeDatabaseGoes) {
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
  plat::db::CloseThreadConnections();
  for (const char* f : {".machine.db.AbC123", ".machine.db.AbC123-journal"}) WriteAll(fx.folder() / f, "left");
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
  for (const char* f : {".machine.db.AbC123", ".machine.db.AbC123-journal"}) EXPECT_FALSE(fs::exists(fx.folder() / f)) << f;
}

// WIN.INI values are text: a number or a literal in the WIN.INI seed is imported as it is written there.
TEST_F(SeedTest, AWinIniSeedKeepsItsValuesAsWritten) {
  WriteAll(fx.folder() / "win.ini.json",
           R"({"windows": {"device": "Office,winspool,USB001", "DeviceNotSelectedTimeout": 15,)"
           R"( "TransmissionRetryTimeout": 1e2, "Beep": true, "Spooler": null},)"
           R"( "intl": {"iCountry": 81, "sDecimal": "0.5", "Rate": 0.10, "Low": -0, "Big": 18446744073709551616,)"
           R"( "Tiny": 1.5E-3, "Whole": 100.0}})");
  const std::map<std::string, std::string> want = {
      {"windows/DeviceNotSelectedTimeout", "15"}, {"windows/TransmissionRetryTimeout", "1e2"},
      {"windows/Beep", "true"},  {"windows/Spooler", "null"},
      {"intl/iCountry", "81"},   {"intl/sDecimal", "0.5"},
      {"intl/Rate", "0.10"},     {"intl/Low", "-0"},
      {"intl/Big", "18446744073709551616"}, {"intl/Tiny", "1.5E-3"},
      {"intl/Whole", "100.0"}, {"windows/device", "Office,winspool,USB001"}};
  for (const auto& [place, text] : want) {
    const size_t slash = place.find('/');
    const std::u16string section = plat::Utf8ToUtf16(place.substr(0, slash));
    const std::u16string key = plat::Utf8ToUtf16(place.substr(slash + 1));
    WCHAR got[64] = {};
    GetProfileStringW(section.c_str(), key.c_str(), u"(none)", got, 64);
    EXPECT_EQ(plat::Utf16ToUtf8(got), text) << place;
  }
  EXPECT_TRUE(fs::exists(fx.folder() / "win.ini.json.imported"));
}

// Numbers a field cannot hold stop the import with the file and the place; nothing is written.
TEST_F(SeedTest, NumbersOutsideTheirFieldStopTheImport) {
  struct Case {
    const char* file;
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {"registry/HKLM.json",
       R"({"keys": {"SOFTWARE": {"keys": {"Mine": {"values": [{"name": "v", "type": "REG_DWORD", "data": 4294968320}]}}}}})",
       "/keys/SOFTWARE/keys/Mine/values/0"},
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"size": 65756}}]})", "/printers/0"},
      {"printers.json", R"({"printers": [{"name": "Office", "jobs": -1}]})", "/printers/0"},
      {"registry/HKLM.json", R"({"keys": {"A": {"values": [{"name": "t", "type": 4294967296}]}}})", "/keys/A/values/0"},
      // Written as floating point, or as unsigned numbers beyond the field.
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"paper": 1e20}}]})", "/printers/0"},
      {"printers.json", R"({"printers": [{"name": "Office", "maxCopies": -1e300}]})", "/printers/0"},
      {"printers.json", R"({"printers": [{"name": "Office", "papers": [{"id": 9, "size": [2.5e15, 2970]}]}]})",
       "/printers/0"},
      {"printers.json", R"({"printers": [{"name": "Office", "mediaTypes": [{"id": 4294967296, "name": "m"}]}]})",
       "/printers/0"},
      {"printers.json",
       R"({"printers": [{"name": "Office", "data": [{"name": "d", "type": "REG_DWORD", "data": 4294967297}]}]})",
       "/printers/0"},
      {"printers.json", R"({"forms": [{"name": "F", "size": [100, 100], "area": [0, 0, 1e30, 5]}]})", "/forms/0/area/2"},
      {"printers.json", R"({"ports": [{"name": "P:", "type": 1e20}]})", "/ports/0/type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(" ") + c.text);
    RemoveDb();
    WriteAll(fx.folder() / c.file, c.text);
    const std::string seed = ReadAll(fx.folder() / c.file);
    const auto files = Files();
    ExpectEveryCallFails();
    EXPECT_FALSE(fs::exists(Db()));
    EXPECT_EQ(ReadAll(fx.folder() / c.file), seed);
    EXPECT_EQ(Files(), files);  // no seed renamed, nothing beside them
    const std::string why = plat::db::LastOpenError();
    EXPECT_NE(why.find((fx.folder() / c.file).string() + " at " + c.place + ": "), std::string::npos) << why;
    SetUp();
  }
}

// A key or value name past the registry's limits stops the import with the file, the place and the reason, as
// the calls refuse to make one; names at the limits are imported.
TEST_F(SeedTest, NamesPastTheRegistrysLimitsStopTheImport) {
  const std::string key255(255, 'k'), key256(256, 'k'), value16383(16383, 'v'), value16384(16384, 'v');
  auto hive = [](const std::string& key, const std::string& value) {
    return R"({"keys": {"S": {"keys": {")" + key + R"(": {"values": [{"name": ")" + value +
           R"(", "type": "REG_DWORD", "data": 1}]}}}}})";
  };
  const struct Case {
    std::string text, place, reason;
  } cases[] = {
      {hive(key256, "v"), "/keys/S/keys/" + key256, "a key name of more than 255 characters"},
      {hive("k", value16384), "/keys/S/keys/k/values/0", "a value name of more than 16,383 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    RemoveDb();
    WriteAll(fx.folder() / "registry" / "HKCU.json", c.text);
    const auto files = Files();
    ExpectEveryCallFails();
    EXPECT_FALSE(fs::exists(Db()));
    EXPECT_EQ(Files(), files);
    const std::string why = plat::db::LastOpenError();
    EXPECT_NE(why.find((fx.folder() / "registry" / "HKCU.json").string() + " at " + c.place + ": " + c.reason),
              std::string::npos)
        << why.substr(0, 400);
    SetUp();
  }
  RemoveDb();
  WriteAll(fx.folder() / "registry" / "HKCU.json", hive(key255, value16383));
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"S\\" + std::u16string(255, u'k'), std::u16string(16383, u'v')),
            1u);
}

// A printer whose escaped name would be a key name past 255 characters stops the import with the file, the
// place and the reason; printers at the limit are imported and open.
TEST_F(SeedTest, APrinterNamePastItsKeyNameLimitStopsTheImport) {
  const std::string a3042 = "\xE3\x81\x82";
  auto times = [](size_t n, const std::string& s) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
  };
  auto seed = [](const std::vector<std::string>& names) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& n : names) list.push_back({{"name", n}});
    return nlohmann::json{{"printers", list}}.dump();
  };
  const std::vector<std::string> fits = {std::string(255, 'p'), std::string(252, 'p') + ".", std::string(85, '.'),
                                         times(255, a3042)};
  const std::vector<std::string> past = {std::string(256, 'p'), std::string(253, 'p') + ".", times(256, a3042)};
  for (const std::string& name : past) {
    SCOPED_TRACE(name.size());
    RemoveDb();
    WriteAll(fx.folder() / "printers.json", seed({"Office", name}));
    const auto files = Files();
    ExpectEveryCallFails();
    EXPECT_EQ(Files(), files);  // no database, no seed renamed, every seed as it was
    const std::string why = plat::db::LastOpenError();
    EXPECT_NE(why.find((fx.folder() / "printers.json").string() +
                       " at /printers/1/name: a printer name whose key name is more than 255 characters"),
              std::string::npos)
        << why.substr(0, 600);
    SetUp();
  }
  RemoveDb();
  WriteAll(fx.folder() / "printers.json", seed(fits));
  int opened = 0;
  for (const std::string& name : fits) {
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterW(plat::spool::ToUtf16(name).c_str(), &h, nullptr)) << name.size();
    opened += h != nullptr;
    ClosePrinter(h);
  }
  EXPECT_EQ(opened, 4);
}

// Each kind of number past its field, in each seed that holds one, is named with the file, the place and the
// reason; the folder keeps every file as it was.
TEST_F(SeedTest, ANumberPastItsFieldIsNamedWithItsReason) {
  struct Case {
    const char* file;
    const char* text;
    const char* place;
    const char* reason;
  };
  const Case cases[] = {
      // REG_DWORD data past 32 bits, or negative, in either hive.
      {"registry/HKCU.json", R"({"keys": {"S": {"values": [{"name": "v", "type": "REG_DWORD", "data": 4294967296}]}}})",
       "/keys/S/values/0", "REG_DWORD data 4294967296 outside 32 bits"},
      {"registry/HKCU.json",
       R"({"keys": {"S": {"values": [{"name": "v", "type": "REG_DWORD", "data": 18446744073709551615}]}}})",
       "/keys/S/values/0", "outside 32 bits"},
      {"registry/HKLM.json", R"({"keys": {"S": {"values": [{"name": "v", "type": "REG_DWORD", "data": -1}]}}})",
       "/keys/S/values/0", "REG_DWORD data -1 outside 32 bits"},
      {"registry/HKLM.json", R"({"keys": {"S": {"values": [{"name": "v", "type": -4}]}}})", "/keys/S/values/0",
       "value type outside 32 bits"},
      // A device mode's size or private size past 16 bits, or negative.
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"size": 65536}}]})", "/printers/0",
       "size 65536 does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"size": 65536.0}}]})", "/printers/0",
       "does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"size": -1}}]})", "/printers/0",
       "size -1 does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"extra": 70000}}]})", "/printers/0",
       "extra 70000 does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "devmode": {"extra": -2}}]})", "/printers/0",
       "extra -2 does not fit its field"},
      // Negative counts and negative unsigned numbers.
      {"printers.json", R"({"printers": [{"name": "Office", "jobs": -3}]})", "/printers/0", "jobs -3 does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "jobs": -0.5e10}]})", "/printers/0", "does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "status": -1}]})", "/printers/0", "status -1 does not fit"},
      {"printers.json",
       R"({"printers": [{"name": "Office", "data": [{"name": "d", "type": "REG_DWORD", "data": -1}]}]})",
       "/printers/0", "printer data -1 does not fit its field"},
      {"printers.json", R"({"printers": [{"name": "Office", "mediaTypes": [{"id": -7, "name": "m"}]}]})",
       "/printers/0", "media type -7 does not fit its field"},
      {"printers.json", R"({"ports": [{"name": "P:", "type": -1}]})", "/ports/0/type", "number outside 32 bits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(" ") + c.text);
    RemoveDb();
    WriteAll(fx.folder() / c.file, c.text);
    const auto files = Files();
    ExpectEveryCallFails();
    EXPECT_EQ(Files(), files);  // no database, no seed renamed, every seed as it was
    const std::string why = plat::db::LastOpenError();
    const std::string named = (fx.folder() / c.file).string() + " at " + c.place + ": ";
    const size_t at = why.find(named);
    ASSERT_NE(at, std::string::npos) << why;
    EXPECT_NE(why.find(c.reason, at + named.size()), std::string::npos) << why;
    fs::remove(fx.folder() / "registry" / "HKCU.json");
    SetUp();
  }
}

// A number no double holds stops the import like any text that is not JSON: the seed and the number's place
// are named, nothing is written, and the program goes on.
TEST_F(SeedTest, ANumberNoDoubleHoldsIsRefused) {
  struct Case {
    const char* file;
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {"registry/HKCU.json", R"({"keys": {"S": {"values": [{"name": "v", "type": "REG_DWORD", "data": 1e400}]}}})",
       " at byte 71: "},
      {"registry/HKLM.json", R"({"keys": {"S": {"values": [{"name": "v", "type": "REG_DWORD", "data": -1e400}]}}})",
       " at byte 71: "},
      {"printers.json", R"({"printers": [{"name": "Office", "jobs": 6e99999}]})", " at byte 42: "},
      {"win.ini.json", R"({"windows": {"x": 1e400}})", " at byte 19: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    RemoveDb();
    WriteAll(fx.folder() / c.file, c.text);
    const auto files = Files();
    ExpectEveryCallFails();
    EXPECT_EQ(Files(), files);
    const std::string why = plat::db::LastOpenError();
    EXPECT_NE(why.find((fx.folder() / c.file).string() + c.place + "not JSON"), std::string::npos) << why;
    fs::remove(fx.folder() / "registry" / "HKCU.json");
    SetUp();
  }
}

// A cut WIN.INI seed or a cut database: SetDefaultPrinter refuses and every store stays as it was.
TEST_F(SeedTest, ACutStoreIsRefusedAndKept) {
  const std::string cut = R"({"windows": {"device": "Office,winspool,USB001"}, "devi)";
  WriteAll(fx.folder() / "win.ini.json", cut);
  ExpectEveryCallFails();
  EXPECT_EQ(ReadAll(fx.folder() / "win.ini.json"), cut);
  EXPECT_EQ(ReadAll(fx.folder() / "registry" / "HKLM.json"), kHklm);
  EXPECT_FALSE(fs::exists(Db()));

  // The same machine imported, then its database cut in half.
  SetUp();
  ASSERT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v"), 7u);
  plat::db::CloseThreadConnections();
  std::string bytes = ReadAll(Db());
  ASSERT_GT(bytes.size(), 4096u);
  bytes.resize(bytes.size() / 2);
  bytes.replace(100, 16, 16, '\x7f');
  fs::remove(fx.folder() / "machine.db-wal");
  fs::remove(fx.folder() / "machine.db-shm");
  WriteAll(Db(), bytes);
  ExpectEveryCallFails();
  EXPECT_EQ(ReadAll(Db()), bytes);
}

// A store that cannot be read (a directory in its place, a seed that cannot be opened) is never written over
// by the spooler's upkeep or anything else.
TEST_F(SeedTest, AnUnreadableStoreIsNotWrittenOver) {
  fs::remove(fx.folder() / "registry" / "HKLM.json");
  fs::create_directory(fx.folder() / "registry" / "HKLM.json");
  ExpectEveryCallFails();
  EXPECT_TRUE(fs::is_directory(fx.folder() / "registry" / "HKLM.json"));
  EXPECT_FALSE(fs::exists(Db()));

  fs::remove(fx.folder() / "registry" / "HKLM.json");
  WriteAll(fx.folder() / "registry" / "HKLM.json", kHklm);
  fs::create_directory(Db());
  ExpectEveryCallFails();
  EXPECT_TRUE(fs::is_directory(Db()));
  EXPECT_EQ(ReadAll(fx.folder() / "registry" / "HKLM.json"), kHklm);
}

// A FIFO in place of the database or of a seed is refused without waiting for a writer.
TEST_F(SeedTest, AFifoDoesNotBlock) {
  for (const char* place : {"machine.db", "printers.json", "machine.json"}) {
    SCOPED_TRACE(place);
    fs::remove(fx.folder() / place);
    ASSERT_EQ(::mkfifo((fx.folder() / place).c_str(), 0600), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      DWORD need = 0, got = 0;
      EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &got);
      (void)plat::RegReadDword(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Mine", u"v");
      _exit(0);
    }
    int status = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (::waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (::waitpid(pid, &status, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "blocked";
    }
    fs::remove(fx.folder() / place);
    RemoveDb();
    SetUp();
  }
}

// ---- two processes, failures and kills

using regtest::ExitCode;
using regtest::SpawnChild;

bool Stopped(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status);
}

constexpr char16_t kKey[] = u"Software\\calls";

class CallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\calls", "Old", 1);
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\calls", "Old2", 2);
  }
  std::optional<DWORD> Read(const char16_t* name) { return plat::RegReadDword(HKEY_CURRENT_USER, kKey, name); }
  MachineFixture fx;
};

// A process killed between two writes of one call leaves nothing of the call.
TEST_F(CallTest, AKillBetweenTwoWritesLeavesNothing) {
  pid_t child = SpawnChild({"stop", "Software\\calls"});
  ASSERT_TRUE(Stopped(child));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(Read(u"First"), std::nullopt);
  EXPECT_EQ(Read(u"Second"), std::nullopt);
  EXPECT_EQ(Read(u"Old"), 1u);
  // The store goes on taking writes.
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"After", 3), ERROR_SUCCESS);
  EXPECT_EQ(Read(u"After"), 3u);
}

// A process killed in a call that replaced and made files: the next open of the machine puts back what the
// call replaced and removes what it made, as the database takes back the call's rows; a file written again
// after the kill is kept.
TEST_F(CallTest, AKillInACallPutsBackItsFilesAtTheNextOpen) {
  const fs::path dir = fx.folder() / "work";
  const std::string longName(230, 'l');
  for (const std::string& name : {std::string("replaced"), std::string("twice"), std::string("later"), longName})
    WriteAll(dir / name, "old");
  pid_t child = SpawnChild({"files", dir.string()});
  ASSERT_TRUE(Stopped(child));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ASSERT_TRUE(plat::WriteFileAtomic(dir / "later", "theirs"));
  plat::callfiles::RemoveLeftovers(fx.folder(), true);
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = ReadAll(e.path());
  EXPECT_EQ(files, (std::map<std::string, std::string>{
                       {"replaced", "old"}, {"twice", "old"}, {"later", "theirs"}, {longName, "old"}}));
  EXPECT_EQ(Read(u"First"), std::nullopt);
  EXPECT_EQ(Read(u"Old"), 1u);
}

// Two processes keep their own changes; a failed call takes back only its own, and another process's write
// made while it ran is kept.
TEST_F(CallTest, AFailedCallTakesBackOnlyItsOwn) {
  pid_t child = SpawnChild({"fail", "Software\\calls"});
  ASSERT_TRUE(Stopped(child));
  // Our delete and write while the child's call is between its two writes: they wait for the call and are then
  // made.
  std::thread ours([&] {
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(k, u"Old"), ERROR_SUCCESS);
    RegCloseKey(k);
    EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Theirs", 2), ERROR_SUCCESS);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(child, SIGCONT);
  EXPECT_EQ(ExitCode(child), 0);
  ours.join();
  EXPECT_EQ(Read(u"First"), std::nullopt);
  EXPECT_EQ(Read(u"Second"), std::nullopt);
  EXPECT_EQ(Read(u"Theirs"), 2u);
  EXPECT_EQ(Read(u"Old"), std::nullopt);
  EXPECT_EQ(Read(u"Old2"), 2u);

  // A call that answers success keeps both its writes.
  child = SpawnChild({"stop", "Software\\calls"});
  ASSERT_TRUE(Stopped(child));
  ::kill(child, SIGCONT);
  EXPECT_EQ(ExitCode(child), 0);
  EXPECT_EQ(Read(u"First"), 1u);
  EXPECT_EQ(Read(u"Second"), 2u);
}

// With the open-file table full a failing write loses nothing that was stored.
TEST_F(CallTest, NoFileDescriptorLeftLosesNothing) {
  EXPECT_EQ(ExitCode(SpawnChild({"nofile", "Software\\calls"})), 0);
  EXPECT_EQ(Read(u"Before"), 1u);
  EXPECT_EQ(Read(u"During"), std::nullopt);
  EXPECT_EQ(Read(u"Old"), 1u);
}

// A call whose store reaches the files' size limit leaves nothing of itself, its first write included.
TEST_F(CallTest, AFileSizeLimitLeavesNothingOfTheCall) {
  std::vector<BYTE> bulk(16384, 0x11);
  ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, kKey, u"Bulk", bulk.data(), bulk.size()), ERROR_SUCCESS);
  const StoreSnapshot before = StoreSnapshot::Take();
  EXPECT_EQ(ExitCode(SpawnChild({"fsize", "Software\\calls"})), 0);
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

// How many lines of `log` name `what`.
int LinesNaming(const std::string& log, const std::string& what) {
  int n = 0;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) n += line.find(what) != std::string::npos;
  return n;
}

// The child with `args`, its standard error into `log`.
pid_t SpawnLogged(std::vector<std::string> args, const fs::path& log) {
  const std::string exe = std::string(LMD_BIN_DIR) + "/registry_test_child";
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const bool ok = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  return ok ? pid : -1;
}

// How many of the HKCU values `prefix`0 ... `prefix`<n-1> of `key` hold their own number (`each`: every one
// must, checked one by one).
int NumberedKept(const char16_t* key, const char* prefix, int n, bool each = false) {
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const auto v = plat::RegReadDword(HKEY_CURRENT_USER, key, plat::Utf8ToUtf16(prefix + std::to_string(i)));
    if (each) {
      EXPECT_EQ(v, std::optional<DWORD>(i)) << prefix << i;
    }
    kept += v == std::optional<DWORD>(i);
  }
  return kept;
}

// Once the programs under test ended, a program starts and writes as it should.
void ALaterProgramWrites() {
  EXPECT_EQ(ExitCode(SpawnChild({"Software\\later", "D", "1"})), 0);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\later", u"D0"), std::optional<DWORD>(0));
}

// The log or its index (`what`, the file `suffix` beside machine.db) removed under a program that wrote:
// another program started then answers failure and says why, the first puts what it wrote into the database at
// its next call, which fails and says so; no value that was answered success is lost. Run 20 times: the programs
// meet in another order each time.
// `what` and `suffix` name the file that the later program and the first one say was removed; `also`, a
// second file removed with it (the first program names the log then).
// `aside`: moved into another folder of the file system instead, fewer times.
void RemoveUnderAWriter(const std::string& what, const std::string& suffix, const std::string& also = "",
                        bool aside = false) {
  const int kRuns = aside ? 2 : 20;
  constexpr int kValues = 50;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    MachineFixture fx;
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
    ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
    plat::db::CloseThreadConnections();  // this program holds no log of its own
    const fs::path db = fx.folder() / "machine.db";
    const fs::path firstLog = fx.folder() / "first.log", laterLog = fx.folder() / "later.log";
    const pid_t first = SpawnLogged({"log", "Software\\log", std::to_string(kValues)}, firstLog);
    ASSERT_TRUE(Stopped(first));
    for (const std::string& gone : {suffix, also}) {
      if (gone.empty()) continue;
      if (!aside) {
        fs::remove(db.string() + gone);
        continue;
      }
      fs::create_directories(fx.folder() / "aside");
      fs::rename(db.string() + gone, fx.folder() / "aside" / ("machine.db" + gone));
    }
    // Started beside it, without its log or index: every call fails, and says why.
    const pid_t later = SpawnLogged({"try", "Software\\later", "5"}, laterLog);
    // Every other run the first goes on at once: the later one may then start after the log was put away. The
    // later one still runs when the first ends.
    if (run % 2) ::kill(first, SIGCONT);
    ASSERT_TRUE(Stopped(later));
    if (!(run % 2)) ::kill(first, SIGCONT);
    const int second = ExitCode(first);
    ::kill(later, SIGCONT);
    const int laterWrote = ExitCode(later);
    if (!(run % 2)) {
      EXPECT_EQ(laterWrote, 0);
    }
    EXPECT_LT(second, kValues);  // its calls fail once it has met the removed file
    const std::string laterSays = ReadAll(laterLog), firstSays = ReadAll(firstLog);
    if (laterWrote < 5) {
      EXPECT_NE(laterSays.find(db.string() + " cannot be used: its " + what + " " + db.string() + suffix +
                               " was removed or replaced"),
                std::string::npos)
          << laterSays;
    }
    if (second < kValues) {
      EXPECT_NE(firstSays.find("its " + (also.empty() ? what + " " + db.string() + suffix : "log " + db.string() + also) +
                               " was removed or replaced while this program runs: what this program wrote is in the "
                               "database"),
                std::string::npos)
          << firstSays;
    }
    NumberedKept(u"Software\\log", "A", kValues, true);
    NumberedKept(u"Software\\log", "B", second, true);
    EXPECT_EQ(NumberedKept(u"Software\\later", "C", 5), laterWrote);
    ALaterProgramWrites();
    plat::db::CloseThreadConnections();
  }
}

TEST(RemovedLogTest, NoWriteAnsweredSuccessIsLost) { RemoveUnderAWriter("log", "-wal"); }

// Moved aside on the same file system: held open, the file is no longer the one at its path.
TEST(RemovedLogTest, NoWriteAnsweredSuccessIsLostWithTheLogMovedAside) { RemoveUnderAWriter("log", "-wal", "", true); }
TEST(RemovedIndexTest, NoWriteAnsweredSuccessIsLostWithTheIndexMovedAside) {
  RemoveUnderAWriter("log index", "-shm", "", true);
}

// Two programs on two indexes of one log would each write where the other did.
TEST(RemovedIndexTest, NoWriteAnsweredSuccessIsLost) { RemoveUnderAWriter("log index", "-shm"); }

// Both taken away as leftovers: the later program finds neither in use and must still see the first one.
TEST(RemovedIndexTest, NoWriteAnsweredSuccessIsLostWithTheLogRemovedToo) {
  RemoveUnderAWriter("log index", "-shm", "-wal");
}

// The file locks list is read a page at a time while other processes take and drop locks, so a look can miss
// the line of the program on the removed index: a later program is refused all the same, and nothing the first
// was answered success for is lost.
TEST(RemovedIndexTest, ALockLineMissedByALookLetsNoProgramIn) {
  MachineFixture fx;
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
  ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
  plat::db::CloseThreadConnections();
  const fs::path db = fx.folder() / "machine.db";
  static pid_t first;
  first = SpawnLogged({"log", "Software\\log", "50"}, fx.folder() / "first.log");
  ASSERT_TRUE(Stopped(first));
  fs::remove(db.string() + "-shm");
  fs::remove(db.string() + "-wal");
  static int looks;
  looks = 0;
  // Every other look misses the first program's lines.
  plat::testing::OnLocksRead([](std::string& locks) {
    if (looks++ % 2) return;
    std::string kept;
    std::istringstream in(locks);
    for (std::string line; std::getline(in, line);)
      if (line.find(" " + std::to_string(first) + " ") == std::string::npos) kept += line + "\n";
    locks = kept;
  });
  EXPECT_NE(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\later", u"C0", 0), ERROR_SUCCESS);
  plat::testing::OnLocksRead(nullptr);
  EXPECT_GT(looks, 0);
  plat::db::CloseThreadConnections();
  ::kill(first, SIGCONT);
  EXPECT_LT(ExitCode(first), 50);
  NumberedKept(u"Software\\log", "A", 50, true);
  EXPECT_EQ(NumberedKept(u"Software\\later", "C", 1), 0);
  plat::db::CloseThreadConnections();
}

// A file's "<major>:<minor>:<inode>" as the file locks list names it.
std::string LockListId(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return text;
}

// Both files removed under a program that wrote, and a file locks list that does not show that program (empty,
// other processes' lines only, its own lines left out, as in another pid namespace): the later program is
// refused at once, saying why, and nothing the first was answered success for is lost.
TEST(RemovedIndexTest, AListThatDoesNotShowTheProgramLetsNoProgramIn) {
  static pid_t first;
  static int looks;
  static void (*const kLists[])(std::string&) = {
      [](std::string& locks) { ++looks, locks.clear(); },
      [](std::string& locks) {
        ++looks;
        static const std::string others = [] {
          std::string text;
          for (int i = 0; text.size() < (5u << 20); ++i)
            text += std::to_string(i + 1) + ": POSIX  ADVISORY  READ " + std::to_string(100000 + i % 50000) +
                    " fe:00:" + std::to_string(900000 + i) + " 1073741826 1073742335\n";
          return text;
        }();
        locks = others;
      },
      [](std::string& locks) {
        ++looks;
        std::string kept;
        std::istringstream in(locks);
        for (std::string line; std::getline(in, line);)
          if (line.find(" " + std::to_string(first) + " ") == std::string::npos) kept += line + "\n";
        locks = kept;
      },
  };
  for (auto* list : kLists) {
    SCOPED_TRACE(list == kLists[0] ? "an empty list" : list == kLists[1] ? "other lines only" : "without its lines");
    MachineFixture fx;
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
    ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
    plat::db::CloseThreadConnections();
    const fs::path db = fx.folder() / "machine.db";
    first = SpawnLogged({"log", "Software\\log", "50"}, fx.folder() / "first.log");
    ASSERT_TRUE(Stopped(first));
    fs::remove(db.string() + "-shm");
    fs::remove(db.string() + "-wal");
    looks = 0;
    plat::testing::OnLocksRead(list);
    // As for a process of another pid namespace, the lock test names no pid.
    plat::testing::OnDatabaseReaderLooked([](pid_t& reader) { reader = reader > 0 ? 0 : reader; });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\later", u"C0", 0), ERROR_BADDB);
    const std::string says = ::testing::internal::GetCapturedStderr();
    plat::testing::OnLocksRead(nullptr);
    plat::testing::OnDatabaseReaderLooked(nullptr);
    EXPECT_NE(says.find(db.string() + " cannot be used: its log index " + db.string() + "-shm was removed or replaced"),
              std::string::npos)
        << says;
    EXPECT_GT(looks, 0);
    EXPECT_LE(looks, 3);
    plat::db::CloseThreadConnections();
    ::kill(first, SIGCONT);
    EXPECT_LT(ExitCode(first), 50);
    NumberedKept(u"Software\\log", "A", 50, true);
    EXPECT_EQ(NumberedKept(u"Software\\later", "C", 1), 0);
    plat::db::CloseThreadConnections();
  }
}

// A program starting beside one that has taken its read lock of the database and not yet its lock of the index
// makes the index anew, and looks at the file locks list for the other; reads of the list that miss the other's
// lines (locks taken and dropped meanwhile) while the lock test names it do not refuse the start.
TEST(StartTogetherTest, ListReadsMissingAStartingProgramDoNotRefuseTheStart) {
  MachineFixture fx;
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
  ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
  plat::db::CloseThreadConnections();
  const std::string db = (fx.folder() / "machine.db").string();
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  static pid_t starting;
  starting = ::fork();
  ASSERT_GE(starting, 0);
  if (starting == 0) {
    ::close(done[1]);
    ::close(ready[0]);
    // The database's shared range, and a reader's slot of the index (not the byte that tells a first opener).
    const int dbFd = ::open(db.c_str(), O_RDONLY), indexFd = ::open((db + "-shm").c_str(), O_RDWR);
    struct flock shared {}, slot {};
    shared.l_type = slot.l_type = F_RDLCK;
    shared.l_whence = slot.l_whence = SEEK_SET;
    shared.l_start = 0x40000002, shared.l_len = 510;
    slot.l_start = 127, slot.l_len = 1;
    const char ok = ::fcntl(dbFd, F_SETLK, &shared) == 0 && ::fcntl(indexFd, F_SETLK, &slot) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    char c;
    (void)!::read(done[0], &c, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(done[0]);
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  static int looks;
  looks = 0;
  // The first three reads miss its lines.
  plat::testing::OnLocksRead([](std::string& locks) {
    if (looks++ >= 3) return;
    std::string kept;
    std::istringstream in(locks);
    for (std::string line; std::getline(in, line);)
      if (line.find(" " + std::to_string(starting) + " ") == std::string::npos) kept += line + "\n";
    locks = kept;
  });
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\later", u"C0", 7), ERROR_SUCCESS)
      << plat::db::LastOpenError();
  plat::testing::OnLocksRead(nullptr);
  EXPECT_GT(looks, 3);
  plat::db::CloseThreadConnections();
  ::close(done[1]);
  EXPECT_EQ(ExitCode(starting), 0);
  ::close(ready[0]);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\later", u"C0"), 7u);
  plat::db::CloseThreadConnections();
}

// The index alone removed under a program that wrote: the mark that program holds on the log at the path
// refuses a later program by itself, whatever the file locks list shows (here the program on the index made
// anew), and the list is not read.
TEST(RemovedIndexTest, TheLogsMarkAloneLetsNoProgramIn) {
  MachineFixture fx;
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
  ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
  plat::db::CloseThreadConnections();
  static fs::path db;
  static pid_t first;
  static int looks;
  db = fx.folder() / "machine.db";
  first = SpawnLogged({"log", "Software\\log", "50"}, fx.folder() / "first.log");
  ASSERT_TRUE(Stopped(first));
  fs::remove(db.string() + "-shm");
  looks = 0;
  plat::testing::OnLocksRead([](std::string& locks) {
    ++looks;
    locks += "99: POSIX  ADVISORY  READ " + std::to_string(first) + " " + LockListId(db.string() + "-shm") +
             " 128 128\n";
  });
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\later", u"C0", 0), ERROR_BADDB);
  plat::testing::OnLocksRead(nullptr);
  EXPECT_EQ(looks, 0);
  plat::db::CloseThreadConnections();
  ::kill(first, SIGCONT);
  EXPECT_LT(ExitCode(first), 50);
  NumberedKept(u"Software\\log", "A", 50, true);
  EXPECT_EQ(NumberedKept(u"Software\\later", "C", 1), 0);
  plat::db::CloseThreadConnections();
}

// The index removed in the middle of a program's call, while the log holds no frame yet: a program started
// then is refused all the same (the two would write the same places of the log on two indexes), the first
// program's call keeps what it wrote, and its next call fails and says so.
TEST(RemovedIndexTest, AnEmptyLogRemovedInACallIsRefusedToAnother) {
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    MachineFixture fx;
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
    ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
    plat::db::CloseThreadConnections();
    const fs::path db = fx.folder() / "machine.db";
    const fs::path firstLog = fx.folder() / "first.log", laterLog = fx.folder() / "later.log";
    const pid_t first = SpawnLogged({"hold", "Software\\log"}, firstLog);
    ASSERT_TRUE(Stopped(first));
    ASSERT_EQ(fs::file_size(db.string() + "-wal"), 0u);
    fs::remove(db.string() + "-shm");
    const pid_t later = SpawnLogged({"try", "Software\\later", "5"}, laterLog);
    ASSERT_TRUE(Stopped(later));
    ::kill(first, SIGCONT);
    const int second = ExitCode(first);
    ::kill(later, SIGCONT);
    const int laterWrote = ExitCode(later);
    EXPECT_EQ(laterWrote, 0);
    EXPECT_EQ(second, 0);
    const std::string laterSays = ReadAll(laterLog), firstSays = ReadAll(firstLog);
    EXPECT_NE(laterSays.find(db.string() + " cannot be used: its log index " + db.string() +
                             "-shm was removed or replaced"),
              std::string::npos)
        << laterSays;
    EXPECT_NE(firstSays.find("its log index " + db.string() +
                             "-shm was removed or replaced while this program runs: what this program wrote is in the "
                             "database"),
              std::string::npos)
        << firstSays;
    NumberedKept(u"Software\\log", "M", 10, true);
    // What the later program was answered success for is kept.
    EXPECT_EQ(NumberedKept(u"Software\\later", "C", 5), laterWrote);
    ALaterProgramWrites();
    plat::db::CloseThreadConnections();
  }
}

// What SQLite's integrity check says of the database at `db`, or why it could not be asked.
std::string IntegrityOf(const fs::path& db) {
  sqlite3* h = nullptr;
  std::string answer;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
    answer = sqlite3_errmsg(h);
  else if (sqlite3_step(st) == SQLITE_ROW)
    answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  else
    answer = sqlite3_errmsg(h);
  sqlite3_finalize(st);
  sqlite3_close(h);
  return answer;
}

// The log removed under a program whose log is all in the database, or empty. Wholly in the database, a program
// started then is refused (its first write would begin a log the first program does not see, and the first
// one's checkpoint would copy its own file's pages by the new log's index); empty, the later one starts and the
// first one's next call fails without a checkpoint. Nothing answered success is lost; the database stays whole.
TEST(RemovedLogTest, ALogAlreadyInTheDatabaseRemoved) {
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written ? "a log wholly in the database" : "an empty log");
    MachineFixture fx;
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
    ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
    plat::db::CloseThreadConnections();
    const fs::path db = fx.folder() / "machine.db";
    const fs::path firstLog = fx.folder() / "first.log", laterLog = fx.folder() / "later.log";
    const pid_t first = written ? SpawnLogged({"log", "Software\\log", "50"}, firstLog)
                                : SpawnLogged({"idle", "Software\\log"}, firstLog);
    ASSERT_TRUE(Stopped(first));
    if (written) {
      // Every frame of the first program's log into the database (its program holds the database: no close
      // checkpoint here).
      sqlite3* h = nullptr;
      ASSERT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(h, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_OK);
      int frames = 0, kept = 0;
      EXPECT_EQ(sqlite3_wal_checkpoint_v2(h, "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &kept), SQLITE_OK);
      EXPECT_GT(frames, 0);
      EXPECT_EQ(frames, kept);
      sqlite3_close(h);
    } else {
      ASSERT_EQ(fs::file_size(db.string() + "-wal"), 0u);
    }
    fs::remove(db.string() + "-wal");
    const pid_t later = SpawnLogged({"try", "Software\\later", "5"}, laterLog);
    ASSERT_TRUE(Stopped(later));
    ::kill(first, SIGCONT);
    const int second = ExitCode(first);
    ::kill(later, SIGCONT);
    const int laterWrote = ExitCode(later);
    EXPECT_EQ(second, 0);
    const std::string laterSays = ReadAll(laterLog), firstSays = ReadAll(firstLog);
    if (written) {
      EXPECT_EQ(laterWrote, 0);
      EXPECT_NE(laterSays.find(db.string() + " cannot be used: its log " + db.string() + "-wal was removed or replaced"),
                std::string::npos)
          << laterSays;
      EXPECT_NE(firstSays.find("its log " + db.string() + "-wal was removed or replaced while this program runs: what "
                               "this program wrote is in the database"),
                std::string::npos)
          << firstSays;
    } else {
      EXPECT_EQ(laterWrote, 5);
      EXPECT_NE(firstSays.find("its log " + db.string() + "-wal was removed or replaced while this program runs, and "
                               "another program began a log of its own since"),
                std::string::npos)
          << firstSays;
    }
    NumberedKept(u"Software\\log", "A", written ? 50 : 0, true);
    EXPECT_EQ(NumberedKept(u"Software\\later", "C", 5), laterWrote);
    ALaterProgramWrites();
    plat::db::CloseThreadConnections();
    EXPECT_EQ(IntegrityOf(db), "ok");
  }
}

// A program opening while the last other one ends (its close empties the log), or while another begins the log
// anew once every frame is in the database, reads the index and the log as they stand together: it goes on, and
// nothing any of them was answered success for is lost.
TEST(StartTogetherTest, AnOpenBesideALogEmptiedOrBegunAnewGoesOn) {
  for (const bool anew : {false, true}) {
    SCOPED_TRACE(anew ? "the log begun anew" : "the last program ending");
    MachineFixture fx;
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
    ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
    plat::db::CloseThreadConnections();
    const fs::path db = fx.folder() / "machine.db";
    pid_t idle = -1;
    if (anew) {
      idle = SpawnChild({"idle", "Software\\log"});  // keeps the database open: no close empties the log
      ASSERT_TRUE(Stopped(idle));
    }
    const pid_t writer = SpawnChild({"log", "Software\\log", "20"});
    ASSERT_TRUE(Stopped(writer));
    if (anew) {
      sqlite3* h = nullptr;
      ASSERT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(h, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_OK);
      int frames = 0, kept = 0;
      EXPECT_EQ(sqlite3_wal_checkpoint_v2(h, "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &kept), SQLITE_OK);
      EXPECT_GT(frames, 0);
      EXPECT_EQ(frames, kept);
      sqlite3_close(h);
    }
    // Stopped between its reads of the index and of the log.
    const pid_t opener = SpawnChild({"pause", "Software\\opener", "C", "5"});
    ASSERT_TRUE(Stopped(opener));
    ::kill(writer, SIGCONT);
    EXPECT_EQ(ExitCode(writer), 20);
    ::kill(opener, SIGCONT);
    EXPECT_EQ(ExitCode(opener), 0);
    if (anew) {
      ::kill(idle, SIGCONT);
      EXPECT_EQ(ExitCode(idle), 10);
    }
    NumberedKept(u"Software\\log", "A", 20, true);
    NumberedKept(u"Software\\log", "B", 20, true);
    NumberedKept(u"Software\\opener", "C", 5, true);
    plat::db::CloseThreadConnections();
  }
}

// Rounds of programs that write, started together, some ending while others open: every one is let in.
// An ending program lets go of its record locks (the database's, the index's) a moment before the kernel lets go
// of its mark on the log: a program opening then makes the index anew beside that mark, and starts, since the
// mark names this very index.
TEST(StartTogetherTest, AnEndingProgramsMarkLetsALaterProgramIn) {
  MachineFixture fx;
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\log", "Old", 1);
  ASSERT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\log", u"Old"), 1u);
  plat::db::CloseThreadConnections();
  const pid_t ending = SpawnChild({"ending", "Software\\log"});
  ASSERT_TRUE(Stopped(ending));
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\later", u"C0", 7), ERROR_SUCCESS)
      << plat::db::LastOpenError();
  plat::db::CloseThreadConnections();
  ::kill(ending, SIGCONT);
  EXPECT_EQ(ExitCode(ending), 0);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\later", u"C0"), 7u);
  plat::db::CloseThreadConnections();
}

TEST(StartTogetherTest, WritersStartedTogetherAreAllLetIn) {
  constexpr int kRounds = 4, kWriters = 6;
  MachineFixture fx;
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\together", "Old", 1);
  plat::db::CloseThreadConnections();
  for (int round = 0; round < kRounds; ++round) {
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w)
      writers.push_back(SpawnChild({"Software\\together", "r" + std::to_string(round) + "w" + std::to_string(w) + "_", "2"}));
    for (int w = 0; w < kWriters; ++w) EXPECT_EQ(ExitCode(writers[w]), 0) << "round " << round << ", writer " << w;
  }
  for (int round = 0; round < kRounds; ++round)
    for (int w = 0; w < kWriters; ++w)
      NumberedKept(u"Software\\together", ("r" + std::to_string(round) + "w" + std::to_string(w) + "_").c_str(), 2, true);
  plat::db::CloseThreadConnections();
}

// A store of the layout before (its values in their names' tree) where the disk has no room for their move, here
// the programs' file size limit: no open tries the move (each would fail for room, at a cost and with a line in
// stderr), each reads and writes the store as it is, and an open with the room moves them.
TEST(ValuesApartTest, AStoreWithoutRoomForTheMoveIsNotTriedAtEachOpen) {
  MachineFixture fx;
  {
    plat::StoreCall call;
    const std::vector<BYTE> big(16384, 0x5A);
    for (int i = 0; i < 100; ++i)
      ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, u"Software\\big", u"v" + plat::Utf8ToUtf16(std::to_string(i)),
                                     big.data(), big.size()),
                ERROR_SUCCESS);
    ASSERT_TRUE(call.Finish(false));
  }
  plat::db::CloseThreadConnections();
  const fs::path db = fx.folder() / "machine.db";
  auto sql = [&](const char* text) {
    sqlite3* h = nullptr;
    std::string answer;
    EXPECT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    auto row = [](void* out, int, char** values, char**) {
      *static_cast<std::string*>(out) = values[0] ? values[0] : "";
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(h, text, row, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
    return answer;
  };
  sql("CREATE TABLE old(key INTEGER NOT NULL, seq INTEGER NOT NULL, name TEXT NOT NULL, folded TEXT NOT NULL, "
      "type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, folded)) WITHOUT ROWID; "
      "INSERT INTO old SELECT key, seq, name, folded, type, data FROM reg_values; DROP TABLE reg_values; "
      "ALTER TABLE old RENAME TO reg_values; CREATE INDEX reg_values_order ON reg_values(key, seq);");
  const char kApart[] = "SELECT count(*) FROM sqlite_schema WHERE name = 'reg_values_name'";
  ASSERT_EQ(sql(kApart), "0");
  // Too small for a copy of the values in the log.
  const std::string limit = std::to_string(fs::file_size(db) / 2);
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const fs::path log = fx.folder() / "limited.log";
    const std::string prefix = "r" + std::to_string(run) + "_";
    EXPECT_EQ(ExitCode(SpawnLogged({"limited", limit, "Software\\small", prefix, "3"}, log)), 0);
    const std::string says = ReadAll(log);
    EXPECT_EQ(says.find("not yet kept apart"), std::string::npos) << says;
    EXPECT_EQ(sql(kApart), "0");
  }
  EXPECT_EQ(IntegrityOf(db), "ok");
  // With the room: moved, each value as it was.
  EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, u"Software\\big", u"v99"),
            std::optional(std::vector<BYTE>(16384, 0x5A)));
  EXPECT_EQ(sql(kApart), "1");
  for (const char* prefix : {"r0_", "r1_", "r2_"}) NumberedKept(u"Software\\small", prefix, 3, true);
}

// A call that answered success and whose COMMIT meets the files' size limit or a full disk answers failure
// with ERROR_DISK_FULL, takes back its files, logs one line naming the database, and leaves every row and
// file as it was; a write outside any call answers the same.
TEST_F(CallTest, ACommitThatFailsAnswersFailureAndLeavesAllAsItWas) {
  const fs::path work = fx.folder() / "work";
  WriteAll(work / "replaced", "old");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\calls", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  const std::string skipped = plat::testing::ForEachCommitFault([&](plat::testing::CommitFault& fault) {
    SCOPED_TRACE(fault.name());
    const StoreSnapshot before = StoreSnapshot::Take();
    const std::string database = plat::db::DatabasePath();
    fault.Arm();
    plat::testing::CountStoreWrites();
    ::testing::internal::CaptureStderr();
    bool answered = true;
    bool kept = true;
    {
      plat::StoreCall call;
      const DWORD a = 1, b = 2;
      answered = RegSetValueExA(key, "A", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&a), 4) == ERROR_SUCCESS;
      answered = RegSetValueExA(key, "B", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&b), 4) == ERROR_SUCCESS &&
                 answered;
      answered = plat::WriteFileAtomic(work / "replaced", "new") && answered;
      answered = plat::WriteFileAtomic(work / "made", "made") && answered;
      SetLastError(0);
      kept = call.Finish(!answered);
    }
    const DWORD error = GetLastError();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(answered);  // every write of the call answered success
    EXPECT_EQ(plat::testing::StoreWritesCounted(), 4);
    EXPECT_FALSE(kept);
    EXPECT_EQ(error, ERROR_DISK_FULL);
    EXPECT_EQ(LinesNaming(log, database), 1) << log;
    // One value outside any call.
    const DWORD c = 3;
    EXPECT_EQ(RegSetValueExA(key, "C", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c), 4), ERROR_DISK_FULL);
    fault.Disarm();
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
  });
  RegCloseKey(key);
  if (!skipped.empty()) GTEST_SKIP() << "no full disk here: " << skipped;
}

// Beside another program holding the write lock past the wait, every write answers ERROR_BUSY (never the
// corrupt store's 1009 or the spooler's 1722) with one log line naming the database and stores nothing; a read
// answers at once from its snapshot.
TEST_F(CallTest, ALockWaitAnswersItsOwnCode) {
  fx.AddPrinter(PrinterSetup("Office"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\calls", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  const StoreSnapshot before = StoreSnapshot::Take();
  const std::string ini = (plat::WindowsFolder() / "app.ini").string();
  const DWORD one = 1;
  auto set = [&] { return RegSetValueExA(key, "A", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4); };
  auto code = [](BOOL ok) { return ok ? DWORD{ERROR_SUCCESS} : GetLastError(); };
  struct Case {
    const char* name;
    std::function<DWORD()> call;
  } cases[] = {
      {"RegSetValueExA", [&] { return static_cast<DWORD>(set()); }},
      {"in a call", [&] {
         plat::StoreCall call;
         const LONG rc = set();
         call.Finish(rc != ERROR_SUCCESS);
         return static_cast<DWORD>(rc);
       }},
      {"WriteProfileStringW", [&] { return code(WriteProfileStringW(u"intl", u"iCountry", u"81")); }},
      {"WritePrivateProfileStringA", [&] { return code(WritePrivateProfileStringA("app", "k", "v", ini.c_str())); }},
      {"SetDefaultPrinterW", [&] { return code(SetDefaultPrinterW(u"Office")); }},
  };
  plat::testing::SetStoreLockWait(50);
  {
    plat::testing::StoreLockHolder holder;
    ASSERT_TRUE(holder.ok());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ::testing::internal::CaptureStderr();
      SetLastError(0);
      EXPECT_EQ(c.call(), ERROR_BUSY);
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(LinesNaming(log, plat::db::DatabasePath()), 1) << log;
    }
    EXPECT_EQ(Read(u"Old"), 1u);
  }
  plat::testing::SetStoreLockWait(10000);
  RegCloseKey(key);
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

// A call that began by reading and then writes beside another program holding the write lock (the lock met
// inside its transaction) answers ERROR_BUSY with the lock wait's one log line naming the database, as a
// lock met at the start does, and stores nothing.
TEST_F(CallTest, ALockMetInsideACallAnswersItsOwnCode) {
  fx.AddPrinter(PrinterSetup("Office"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\calls", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Office", &printer, &all));
  const StoreSnapshot before = StoreSnapshot::Take();
  const DWORD one = 1;
  FORM_INFO_1W form{0, const_cast<LPWSTR>(u"Card"), {1000, 1500}, {0, 0, 1000, 1500}};
  PRINTER_INFO_2W change{};
  change.pComment = const_cast<LPWSTR>(u"Changed");
  auto code = [](BOOL ok) { return ok ? DWORD{ERROR_SUCCESS} : GetLastError(); };
  struct Case {
    const char* name;
    std::function<DWORD()> call;
  } cases[] = {
      {"RegSetValueExA",
       [&] { return static_cast<DWORD>(RegSetValueExA(key, "A", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4)); }},
      {"SetPrinterDataW",
       [&] { return SetPrinterDataW(printer, u"Mode", REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4); }},
      {"AddFormW", [&] { return code(AddFormW(printer, 1, reinterpret_cast<BYTE*>(&form))); }},
      {"SetPrinterW 2", [&] { return code(SetPrinterW(printer, 2, reinterpret_cast<BYTE*>(&change), 0)); }},
  };
  plat::testing::SetStoreLockWait(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::StoreCall call(false);
    EXPECT_EQ(Read(u"Old"), 1u);  // the call's snapshot
    plat::testing::StoreLockHolder holder;
    ASSERT_TRUE(holder.ok());
    ::testing::internal::CaptureStderr();
    SetLastError(0);
    EXPECT_EQ(c.call(), ERROR_BUSY);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesNaming(log, plat::db::DatabasePath()), 1) << log;
    EXPECT_NE(log.find("is held by another program"), std::string::npos) << log;
    call.Finish(true);
  }
  plat::testing::SetStoreLockWait(10000);
  ClosePrinter(printer);
  RegCloseKey(key);
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

// An open checks the header and the schema; every page only once per boot and file, again after the database
// was found corrupt, after an unclean end, and for another file in its place; not after a write that grew it. So
// too on a file system without extended attributes, where the mark is a file beside the database.
TEST_F(CallTest, AnOpenChecksEveryPageOncePerFile) {
  const std::string db = plat::db::DatabasePath();
  auto opens = [] {
    plat::db::CloseThreadConnections();
    plat::testing::CountWholeStoreChecks();
    plat::db::Op op(false);
    EXPECT_NE(op.db(), nullptr);
    op.Done(true);
    return plat::testing::WholeStoreChecksCounted();
  };
  char mark[8];
  const bool here = ::getxattr(db.c_str(), "user.lmd.checked", mark, sizeof mark) >= 0 || errno != ENOTSUP;
  for (const bool attributes : {true, false}) {
    SCOPED_TRACE(attributes ? "extended attributes" : "no extended attributes");
    if (attributes && !here) continue;
    plat::testing::FailStoreAttributes(!attributes);
    EXPECT_EQ(opens(), attributes ? 0 : 1);
    EXPECT_EQ(opens(), 0);
    EXPECT_EQ(opens(), 0);
    plat::db::ForgetCheck(db);
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(opens(), 0);
    // A write that grows the file.
    const uintmax_t size = fs::file_size(db);
    std::vector<BYTE> bulk(60000, 0x33);
    ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, kKey, attributes ? u"Bulk" : u"Bulk2", bulk.data(), bulk.size()),
              ERROR_SUCCESS);
    plat::db::CloseThreadConnections();
    ASSERT_GT(fs::file_size(db), size);
    EXPECT_EQ(opens(), 0);
    // A program killed with its log holding what it wrote.
    plat::db::CloseThreadConnections();
    const std::string killedKey = attributes ? "Software\\killed" : "Software\\killed2";
    const pid_t killed = SpawnChild({"log", killedKey, "3"});
    ASSERT_TRUE(Stopped(killed));
    ::kill(killed, SIGKILL);
    EXPECT_EQ(ExitCode(killed), -1);
    ASSERT_GT(fs::file_size(db + "-wal"), 0u);
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(opens(), 0);
    EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, plat::Utf8ToUtf16(killedKey), u"A2"), 2u);
    // A copy in its place.
    plat::db::CloseThreadConnections();
    fs::copy_file(db, db + ".copy");
    fs::rename(db + ".copy", db);
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(opens(), 0);
    EXPECT_EQ(Read(u"Old"), 1u);
    if (!attributes) {
      // A mark naming the file's inode alone, as one left by a removed file whose inode number a new one got.
      std::string boot = ReadAll("/proc/sys/kernel/random/boot_id");
      while (!boot.empty() && boot.back() == '\n') boot.pop_back();
      struct stat st {};
      ASSERT_EQ(::stat(db.c_str(), &st), 0);
      WriteAll(db + "-checked", boot + " " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino));
      EXPECT_EQ(opens(), 1);
      EXPECT_EQ(opens(), 0);
    }
  }
  plat::testing::FailStoreAttributes(false);
  if (!here) GTEST_SKIP() << "no extended attributes here";
}

// A read-only machine folder: every write is refused, with a log line naming the database and why, as every
// other refusal; reads answer as before.
TEST_F(CallTest, AReadOnlyFolderRefusesWritesWithOneLogLine) {
  const std::string ini = (plat::WindowsFolder() / "app.ini").string();
  ASSERT_TRUE(WritePrivateProfileStringA("app", "k", "v", ini.c_str()));
  plat::db::CloseThreadConnections();
  const StoreSnapshot before = StoreSnapshot::Take();
  plat::db::CloseThreadConnections();
  plat::testing::ReadOnlyFolder readOnly;
  if (!readOnly.ok()) GTEST_SKIP() << readOnly.why();
  auto code = [](BOOL ok) { return ok ? DWORD{ERROR_SUCCESS} : GetLastError(); };
  struct Case {
    const char* name;
    std::function<DWORD()> call;
  } cases[] = {
      {"RegSetValue", [&] { return static_cast<DWORD>(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"New", 1)); }},
      {"WriteProfileStringW", [&] { return code(WriteProfileStringW(u"intl", u"iCountry", u"81")); }},
      {"WritePrivateProfileStringA", [&] { return code(WritePrivateProfileStringA("app", "k", "w", ini.c_str())); }},
  };
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(c.call(), DWORD{ERROR_SUCCESS});
    EXPECT_EQ(Read(u"Old"), 1u);
  }
  // One line, once for the reason, as every other refusal.
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(LinesNaming(log, plat::db::DatabasePath()), 1) << log;
  EXPECT_NE(log.find(plat::db::DatabasePath() + " cannot be used: read-only ("), std::string::npos) << log;
  char text[8] = "";
  EXPECT_EQ(GetPrivateProfileStringA("app", "k", "", text, sizeof text, ini.c_str()), 1u);
  EXPECT_STREQ(text, "v");
  plat::db::CloseThreadConnections();
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

// A call that said it only reads and yet wrote keeps its writes to its own answer: an upkeep in it (which
// ends a reading call's snapshot) does not commit them.
TEST_F(CallTest, AnUpkeepInAReadingCallThatWroteCommitsNothingOfIt) {
  const StoreSnapshot before = StoreSnapshot::Take();
  {
    plat::StoreCall call(false);
    EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Written", 1), ERROR_SUCCESS);
    {
      plat::journal::Untracked upkeep;
      EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Upkeep", 2), ERROR_SUCCESS);
    }
    call.Finish(true);
  }
  EXPECT_EQ(Read(u"Written"), std::nullopt);
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");  // the upkeep joined the call
}

// A reading call whose end fails (a read error SQLite met has ended its transaction) lost no change: its log
// line says the store could not be read, not that changes were lost.
TEST_F(CallTest, AReadingCallWhoseEndFailsLostNoChange) {
  ::testing::internal::CaptureStderr();
  {
    plat::db::Op op(false);
    ASSERT_NE(op.db(), nullptr);
    ASSERT_TRUE(op.db()->Exec("ROLLBACK"));
    op.Done(true);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("changes"), std::string::npos) << log;
  EXPECT_NE(log.find("could not be read to the end of a call that changed nothing"), std::string::npos) << log;
}

// A write failing in the middle of a call leaves nothing of the call in any store.
TEST_F(CallTest, AFailingWriteLeavesNothingOfTheCall) {
  fx.AddPrinter(PrinterSetup("Office"));
  const StoreSnapshot before = StoreSnapshot::Take();
  for (int failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    plat::testing::FailStoreWrite(failing);
    bool ok = true;
    {
      plat::StoreCall call;
      ok = plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"A", 1) == ERROR_SUCCESS && ok;
      ok = WriteProfileStringW(u"intl", u"iCountry", u"81") && ok;
      ok = SetDefaultPrinterW(u"Office") && ok;
      call.Finish(!ok);
    }
    plat::testing::FailStoreWrite(0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
  }
}

}  // namespace
