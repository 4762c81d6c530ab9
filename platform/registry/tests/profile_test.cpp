#include <fcntl.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/registry/tests/earlier_fold.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/store_snapshot.h"
#include "platform/text/text.h"

namespace {

using plat::testing::MachineFixture;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class ProfileTest : public ::testing::Test {
 protected:
  std::u16string Get(const char16_t* app, const char16_t* key, const char16_t* def = u"", DWORD size = 256,
                     DWORD* ret = nullptr, const char16_t* file = nullptr) {
    std::u16string buf(size + 1, u'#');
    DWORD n = file ? GetPrivateProfileStringW(app, key, def, buf.data(), size, file)
                   : GetProfileStringW(app, key, def, buf.data(), size);
    if (ret) *ret = n;
    // Keep everything the call wrote, up to the buffer's end.
    buf.resize(size);
    return buf;
  }
  static std::u16string Value(const std::u16string& buf) { return buf.substr(0, buf.find(u'\0')); }
  // WIN.INI as stored, and a private profile of the machine folder as stored (its text).
  static nlohmann::json WinIni() {
    return nlohmann::json::parse(plat::testing::StoreSnapshot::Take().files().at("db:win.ini.json"));
  }
  static std::string Stored(const std::string& relative) {
    const auto files = plat::testing::StoreSnapshot::Take().files();
    auto it = files.find("db:profiles/" + relative);
    return it == files.end() ? std::string("(none)") : it->second;
  }
  MachineFixture machine_;
};

TEST_F(ProfileTest, WinIniValues) {
  machine_.SetProfileString("windows", "device", "Demo Printer,winspool,LPT1:");
  EXPECT_EQ(Value(Get(u"Windows", u"DEVICE", u",,,")), u"Demo Printer,winspool,LPT1:");
  auto j = WinIni();
  EXPECT_EQ(j, (nlohmann::json{{"windows", {{"device", "Demo Printer,winspool,LPT1:"}}}}));

  SetLastError(0);
  EXPECT_EQ(Value(Get(u"windows", u"missing", u"dflt   ")), u"dflt");
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Value(Get(u"nosection", u"device", nullptr)), u"");

  // A second write keeps the first spelling of section and key.
  ASSERT_TRUE(WriteProfileStringW(u"WINDOWS", u"Device", u"Other,winspool,FILE:"));
  j = WinIni();
  EXPECT_EQ(j["windows"]["device"], "Other,winspool,FILE:");

  ASSERT_TRUE(WriteProfileStringW(u"windows", u"device", nullptr));
  EXPECT_EQ(Value(Get(u"windows", u"device", u",,,")), u",,,");
  ASSERT_TRUE(WriteProfileStringW(u"windows", u"a", u"1"));
  ASSERT_TRUE(WriteProfileStringW(u"Windows", nullptr, nullptr));
  EXPECT_EQ(Value(Get(u"windows", u"a", u"gone")), u"gone");
  EXPECT_FALSE(WriteProfileStringW(nullptr, u"a", u"1"));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(WriteProfileStringW(nullptr, nullptr, nullptr));
}

TEST_F(ProfileTest, Enumerations) {
  machine_.SetProfileString("s1", "alpha", "1").SetProfileString("s1", "beta", "2").SetProfileString("s2", "x", "3");
  DWORD n = 0;
  EXPECT_EQ(Get(u"s1", nullptr, u"", 16, &n).substr(0, 12), std::u16string(u"alpha\0beta\0\0", 12));
  EXPECT_EQ(n, 11u);  // every name with its terminator, not the list's last one
  EXPECT_EQ(Get(nullptr, nullptr, u"", 16, &n).substr(0, 7), std::u16string(u"s1\0s2\0\0", 7));
  EXPECT_EQ(n, 6u);
  // A section without entries answers the default.
  EXPECT_EQ(Get(u"none", nullptr, u"dd", 16, &n).substr(0, 3), std::u16string(u"dd\0", 3));
  EXPECT_EQ(n, 2u);
}

TEST_F(ProfileTest, Truncation) {
  machine_.SetProfileString("s", "alpha", "0123456789").SetProfileString("s", "beta", "x");
  struct Case {
    const char16_t* key;  // null: list the keys
    DWORD size;
    std::u16string written;
    DWORD ret;
  };
  const Case cases[] = {
      {u"alpha", 5, std::u16string(u"0123\0", 5), 4},
      {u"alpha", 1, std::u16string(u"\0", 1), 0},
      {u"alpha", 11, std::u16string(u"0123456789\0", 11), 10},
      {nullptr, 8, std::u16string(u"alpha\0\0\0", 8), 6},
      {nullptr, 4, std::u16string(u"al\0\0", 4), 2},
      {nullptr, 9, std::u16string(u"alpha\0b\0\0", 9), 7},
      {nullptr, 11, std::u16string(u"alpha\0bet\0\0", 11), 9},
      {nullptr, 12, std::u16string(u"alpha\0beta\0\0", 12), 11},
  };
  for (const auto& c : cases) {
    DWORD n = 99;
    std::u16string got = Get(u"s", c.key, u"", c.size, &n);
    EXPECT_EQ(got.substr(0, c.written.size()), c.written) << "size " << c.size;
    EXPECT_EQ(n, c.ret) << "size " << c.size;
  }
}

TEST_F(ProfileTest, AnsiForms) {
  // "日本" in code page 932.
  const char kJa[] = "\x93\xfa\x96\x7b";
  ASSERT_TRUE(WriteProfileStringA("sec", kJa, "v\x93\xfa"));
  EXPECT_EQ(Value(Get(u"sec", u"日本")), u"v日");
  char buf[16];
  EXPECT_EQ(GetProfileStringA("SEC", kJa, "", buf, sizeof buf), 3u);
  EXPECT_STREQ(buf, "v\x93\xfa");
  // A cut never splits a double-byte character.
  EXPECT_EQ(GetProfileStringA("sec", kJa, "", buf, 3), 1u);
  EXPECT_STREQ(buf, "v");
  EXPECT_EQ(GetProfileStringA("sec", nullptr, "", buf, sizeof buf), 5u);
  EXPECT_EQ(std::string(buf, 6), std::string(kJa) + std::string("\0\0", 2));
}

TEST_F(ProfileTest, PrivateFilesResolveIntoTheWindowsFolder) {
  const auto ini = machine_.folder() / "windows" / "app.ini";
  ASSERT_TRUE(WritePrivateProfileStringW(u"Main", u"Key", u"Value", u"app.ini"));
  EXPECT_EQ(Stored("windows/app.ini"), "[Main]\r\nKey=Value\r\n");
  EXPECT_EQ(ReadAll(ini), "[Main]\r\nKey=Value\r\n");
  std::u16string windowsDir;
  for (char c : (machine_.folder() / "windows").string()) windowsDir.push_back(static_cast<char16_t>(c));
  for (std::u16string name : {std::u16string(u"C:\\WINDOWS\\app.ini"), std::u16string(u"D:\\other\\dir\\APP.ini"),
                              std::u16string(u"..\\..\\app.ini"), windowsDir + u"\\App.INI"}) {
    EXPECT_EQ(Value(Get(u"main", u"key", u"", 64, nullptr, name.c_str())), u"Value") << plat::reg::Utf16To8(name);
  }
  for (const char16_t* bad : {u"..", u"C:\\WINDOWS\\..", u"C:\\WINDOWS\\", u""}) {
    EXPECT_FALSE(WritePrivateProfileStringW(u"Main", u"Key", u"x", bad));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
  }
  EXPECT_FALSE(std::filesystem::exists(machine_.folder().parent_path() / "app.ini"));

  // WIN.INI by its path is the WIN.INI store.
  ASSERT_TRUE(WritePrivateProfileStringW(u"halftone", u"option", u"0x0e86", u"C:\\WINDOWS\\win.ini"));
  EXPECT_EQ(Value(Get(u"halftone", u"option")), u"0x0e86");
  ASSERT_TRUE(WritePrivateProfileStringW(u"halftone", u"option", u"0x0e87", (windowsDir + u"\\WIN.INI").c_str()));
  EXPECT_EQ(Value(Get(u"halftone", u"option")), u"0x0e87");
  EXPECT_FALSE(std::filesystem::exists(machine_.folder() / "windows" / "win.ini"));

  // An absolute Linux path is used as it is.
  const auto abs = machine_.folder() / "elsewhere.ini";
  std::u16string absName;
  for (char c : abs.string()) absName.push_back(static_cast<char16_t>(c));
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", absName.c_str()));
  EXPECT_EQ(Stored("elsewhere.ini"), "[s]\r\nk=v\r\n");
  // Outside the machine folder it is a file of its own.
  std::string dir = (std::filesystem::temp_directory_path() / "lmdiniXXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const auto outside = std::filesystem::path(dir) / "outside.ini";
  std::u16string outsideName;
  for (char c : outside.string()) outsideName.push_back(static_cast<char16_t>(c));
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", outsideName.c_str()));
  EXPECT_EQ(ReadAll(outside), "[s]\r\nk=v\r\n");
  std::filesystem::remove_all(dir);
}

TEST_F(ProfileTest, PrivateFileEditsKeepTheRest) {
  const auto ini = machine_.folder() / "windows" / "keep.ini";
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini, std::ios::binary) << "; comment\n[One]\n  a = \"quoted\" \n\n[Two]\nb=2\n";
  EXPECT_EQ(Value(Get(u"one", u"A", u"", 64, nullptr, u"keep.ini")), u"quoted");
  ASSERT_TRUE(WritePrivateProfileStringW(u"One", u"c", u"3", u"keep.ini"));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Two", u"b", u"22", u"keep.ini"));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Three", u"d", u"\u65e5", u"keep.ini"));
  EXPECT_EQ(Stored("windows/keep.ini"),
            "; comment\r\n[One]\r\n  a = \"quoted\" \r\nc=3\r\n\r\n[Two]\r\nb=22\r\n\r\n[Three]\r\nd=\x93\xfa\r\n");
  ASSERT_TRUE(WritePrivateProfileStringW(u"One", nullptr, nullptr, u"keep.ini"));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Two", u"b", nullptr, u"keep.ini"));
  EXPECT_EQ(Stored("windows/keep.ini"), "; comment\r\n[Two]\r\n\r\n[Three]\r\nd=\x93\xfa\r\n");
  DWORD n = 0;
  EXPECT_EQ(Get(nullptr, nullptr, u"", 64, &n, u"keep.ini").substr(0, 11), std::u16string(u"Two\0Three\0\0", 11));
}

TEST_F(ProfileTest, WriteIntoMissingFolderFails) {
  EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"k", u"v", u"/nonexistent-folder-lmd/x.ini"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

// A profile of the machine folder is stored line by line: each write leaves the text, the answers and the
// lists that the same writes leave in a file outside the folder (written whole), seed texts of every kind.
TEST_F(ProfileTest, StoredProfilesAnswerAsFilesDo) {
  std::string dir = (std::filesystem::temp_directory_path() / "lmdiniXXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  std::filesystem::create_directories(plat::WindowsFolder());
  struct Write {
    const char16_t *app, *key, *value;
  };
  struct Case {
    const char* name;
    std::string seed;  // "(none)": no file
    std::vector<Write> writes;
  };
  const std::string utf16 = std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0\x34\x12\r\0\n\0", 22);
  const Case cases[] = {
      {"no file", "(none)", {{u"A", u"k", u"1"}, {u"B", u"k", u"2"}, {u"a", u"j", u"3"}, {u"A", u"K", u"4"}}},
      {"comments and blanks", "; top\n\n[One]\n ; c\n a = \"q\" \n\n\n[Two]\nb=2\n  \t\n",
       {{u"one", u"new", u"n"}, {u"One", u"A", u"x"}, {u"Two", u"c", u"3"}, {u"two", u"b", nullptr},
        {u"One", u"new", nullptr}, {u"Three", u"d", u"4"}}},
      {"sections twice", "[S]\na=1\n[T]\nx=1\n[s]\na=2\nb=3\n",
       {{u"S", u"b", u"9"}, {u"s", u"a", nullptr}, {u"S", u"a", u"5"}, {u"S", nullptr, nullptr},
        {u"S", u"b", u"7"}, {u"S", nullptr, nullptr}}},
      {"no headers", "loose\nk=v", {{u"N", u"k", u"1"}, {u"", u"e", u"2"}, {u"N", nullptr, nullptr}}},
      {"lines of their own", "[S]\na=1\n",
       {{u"S", u"a", u"x\ny"}, {u"S", u"b", u"1\n[T]\nc=2"}, {u"T", u"c", u"3"}, {u"S", u"[k", u"v"},
        {u"S", u";c", u"v"}, {u"x]y", u"k", u"v"}, {u"x]y", u"k", u"w"}, {u"S\nT", u"k", u"v"},
        {u"S", u"a", u"\u65e5\u00e9"}, {u"S", u"e", u"a=b"}, {u"S", u"e", u"c\r"}}},
      {"encodings", "\xEF\xBB\xBF[\xE6\x97\xA5]\r\nk=\xC3\xA9\r\n\r\n",
       {{u"\u65e5", u"j", u"\u00e8"}, {u"\u65e5", u"k", nullptr}, {u"z", u"k", u"\u20ac"}}},
      {"utf-16", utf16, {{u"a", u"k", u"\u4e2d"}, {u"b", u"k", u"v"}}},
      {"emptied", "[S]\nk=1\n", {{u"S", nullptr, nullptr}, {u"S", u"k", u"2"}}},
  };
  auto answers = [&](const char16_t* file) {
    std::u16string all;
    const char16_t* apps[] = {nullptr, u"A", u"one", u"two", u"S", u"T", u"N", u"", u"x]y", u"\u65e5", u"a", u"z"};
    const char16_t* keys[] = {nullptr, u"k", u"a", u"b", u"new", u"e", u"[k", u"j", u"K"};
    for (const char16_t* app : apps)
      for (const char16_t* key : keys) {
        DWORD n = 0;
        const std::u16string got = Get(app, key, u"dflt", 64, &n, file);
        all += got.substr(0, n + 2) + u"|" + std::u16string(1, static_cast<char16_t>(GetLastError())) + u"\n";
      }
    return all;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case a profile of its own.
    const std::string name = "case" + std::to_string(&c - cases) + ".ini";
    const std::u16string insideName = plat::reg::Utf8To16(name);
    const auto inside = plat::WindowsFolder() / name;
    const auto outside = std::filesystem::path(dir) / name;
    const std::u16string outsideName = plat::reg::Utf8To16(outside.string());
    if (c.seed != "(none)") {
      std::ofstream(inside, std::ios::binary) << c.seed;
      std::ofstream(outside, std::ios::binary) << c.seed;
    }
    for (const Write& w : c.writes) {
      SCOPED_TRACE(plat::reg::Utf16To8(w.app) + "/" + (w.key ? plat::reg::Utf16To8(w.key) : "(null)"));
      EXPECT_EQ(WritePrivateProfileStringW(w.app, w.key, w.value, insideName.c_str()),
                WritePrivateProfileStringW(w.app, w.key, w.value, outsideName.c_str()));
      const std::string stored = Stored("windows/" + name);
      EXPECT_EQ(stored, std::filesystem::exists(outside) ? ReadAll(outside) : "(none)");
      EXPECT_EQ(answers(insideName.c_str()), answers(outsideName.c_str()));
    }
  }
  std::filesystem::remove_all(dir);
}

// What one write costs the database: the pages it adds to the log (counted from an empty log), and the steps its
// statements run.
struct WriteCost {
  long pages = -1, steps = 0;
};
WriteCost CostOfOneWrite(const char16_t* app, const char16_t* key, const char16_t* value, const char16_t* file) {
  WriteCost cost;
  plat::db::Connection* c = plat::db::CurrentConnection();
  if (!c || sqlite3_wal_checkpoint_v2(c->handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
    return cost;
  for (sqlite3_stmt* st = sqlite3_next_stmt(c->handle(), nullptr); st; st = sqlite3_next_stmt(c->handle(), st))
    sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
  if (!WritePrivateProfileStringW(app, key, value, file)) return cost;
  for (sqlite3_stmt* st = sqlite3_next_stmt(c->handle(), nullptr); st; st = sqlite3_next_stmt(c->handle(), st))
    cost.steps += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
  struct stat st {};
  if (::stat((plat::db::DatabasePath() + "-wal").c_str(), &st) != 0) return cost;
  cost.pages = static_cast<long>(st.st_size / 4096);
  return cost;
}

// A write to a large profile writes no more of the database than one to a small profile.
TEST_F(ProfileTest, AWriteDoesNotGrowWithTheProfile) {
  auto fill = [](const char16_t* file, int entries) {
    std::string text = "; settings\r\n[Main]\r\n";
    for (int i = 0; i < entries; ++i) text += "key" + std::to_string(i) + "=value number " + std::to_string(i) + "\r\n";
    text += "\r\n[Tail]\r\nt=1\r\n";
    std::ofstream(plat::WindowsFolder() / plat::reg::Utf16To8(file), std::ios::binary) << text;
    return WritePrivateProfileStringW(u"Main", u"key0", u"first", file);
  };
  std::filesystem::create_directories(plat::WindowsFolder());
  ASSERT_TRUE(fill(u"small.ini", 10));
  ASSERT_TRUE(fill(u"large.ini", 3000));
  struct Edit {
    const char16_t *app, *key, *value;
  } edits[] = {{u"Main", u"key5", u"changed"}, {u"Main", u"added", u"new"}, {u"Tail", u"t", u"2"},
               {u"New", u"k", u"v"}, {u"Main", u"key6", nullptr}};
  for (const Edit& e : edits) {
    SCOPED_TRACE(plat::reg::Utf16To8(e.app) + "/" + plat::reg::Utf16To8(e.key));
    const WriteCost small = CostOfOneWrite(e.app, e.key, e.value, u"small.ini");
    const WriteCost large = CostOfOneWrite(e.app, e.key, e.value, u"large.ini");
    ASSERT_GT(small.pages, 0);
    EXPECT_LE(large.pages, small.pages + 2);
    EXPECT_LE(large.steps, small.steps + small.steps / 2) << small.steps;
  }
  const std::string text = Stored("windows/large.ini");
  EXPECT_NE(text.find("[Main]\r\nkey0=first\r\nkey1=value number 1\r\n"), std::string::npos);
  EXPECT_NE(text.find("key2999=value number 2999\r\nadded=new\r\n\r\n[Tail]\r\nt=2\r\n\r\n[New]\r\nk=v\r\n"),
            std::string::npos);
}

// A database of the schema that kept each private profile as one row of its whole text is converted at its
// first open: each profile answers and reads back as it did, and the next write changes only its lines.
TEST_F(ProfileTest, AProfileKeptAsOneTextIsConvertedAtOpen) {
  const std::string ansi = "; c\r\n[One]\r\n a = \"q\" \r\n\r\n[Two]\r\nb=\x93\xfa\r\n";
  const std::string wide = std::string("\xFF\xFE[\0W\0]\0\r\0\n\0k\0=\0\x34\x12\r\0\n\0", 22);
  ASSERT_TRUE(WriteProfileStringW(u"intl", u"iCountry", u"81"));
  plat::db::CloseThreadConnections();
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(plat::db::DatabasePath().c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h,
                         "DROP TABLE IF EXISTS profile_lines; DROP TABLE IF EXISTS profile_blocks; "
                         "DROP TABLE private_profiles; CREATE TABLE private_profiles(folded TEXT PRIMARY KEY, "
                         "path TEXT NOT NULL, bytes BLOB NOT NULL) WITHOUT ROWID; PRAGMA user_version = 1;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(h);
  for (const auto& [path, bytes] :
       {std::pair{std::string("windows/old.ini"), ansi}, std::pair{std::string("windows/wide.ini"), wide}}) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "INSERT INTO private_profiles VALUES(upper(?1), ?1, ?2)", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(st, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
  }
  sqlite3_close(h);

  EXPECT_EQ(Value(Get(u"one", u"A", u"", 64, nullptr, u"old.ini")), u"q");
  EXPECT_EQ(Value(Get(u"w", u"k", u"", 64, nullptr, u"wide.ini")), u"\u1234");
  EXPECT_EQ(Value(Get(u"intl", u"iCountry")), u"81");
  EXPECT_EQ(Stored("windows/old.ini"), ansi);
  EXPECT_EQ(Stored("windows/wide.ini"), wide);
  {
    plat::db::Op op(false);
    ASSERT_NE(op.db(), nullptr);
    plat::db::Query q(*op.db(), "PRAGMA user_version");
    ASSERT_TRUE(q.ok() && q->Row());
    EXPECT_EQ(q->Int(0), plat::db::seed::kSchemaVersion);
    op.Done(true);
  }
  ASSERT_TRUE(WritePrivateProfileStringW(u"One", u"c", u"3", u"old.ini"));
  EXPECT_EQ(Stored("windows/old.ini"), "; c\r\n[One]\r\n a = \"q\" \r\nc=3\r\n\r\n[Two]\r\nb=\x93\xfa\r\n");
  // Its first write puts the file as the rows hold it.
  EXPECT_EQ(ReadAll(machine_.folder() / "windows" / "old.ini"), Stored("windows/old.ini"));
}

// A profile of the machine folder reads as its file says: what a program writes shows in the file, a change a
// person makes in it (or its removal) is what the next program reads and writes on, and a failed call leaves
// the file and the rows as they were. Both a store made now and one made before files were written back.
TEST_F(ProfileTest, AProfileEditedByHandIsRead) {
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before ? "a store made before" : "a store made now");
    const std::string name = before ? "old.ini" : "app.ini";
    const std::u16string wide = plat::reg::Utf8To16(name);
    const auto ini = plat::WindowsFolder() / name;
    std::filesystem::create_directories(ini.parent_path());
    std::ofstream(ini, std::ios::binary) << "[s]\r\na=1\r\n";
    ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"2", wide.c_str()));
    if (before) {
      // A store of the version that kept no file state, its file as that version left it.
      plat::db::CloseThreadConnections();
      sqlite3* h = nullptr;
      ASSERT_EQ(sqlite3_open(plat::db::DatabasePath().c_str(), &h), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(h, "ALTER TABLE private_profiles DROP COLUMN seen", nullptr, nullptr, nullptr), SQLITE_OK)
          << sqlite3_errmsg(h);
      sqlite3_close(h);
      std::ofstream(ini, std::ios::binary | std::ios::trunc) << "[s]\r\na=1\r\n";
      EXPECT_EQ(Value(Get(u"s", u"b", u"", 64, nullptr, wide.c_str())), u"2");  // its rows are the profile
      ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"2b", wide.c_str()));
      ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"2", wide.c_str()));
    }
    EXPECT_EQ(ReadAll(ini), "[s]\r\na=1\r\nb=2\r\n");
    // A person sets a=9: the same size, within the same moment.
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << "[s]\r\na=9\r\nb=2\r\n";
    plat::db::CloseThreadConnections();
    EXPECT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, wide.c_str())), u"9");
    ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"c", u"3", wide.c_str()));
    EXPECT_EQ(ReadAll(ini), "[s]\r\na=9\r\nb=2\r\nc=3\r\n");
    EXPECT_EQ(Stored("windows/" + name), ReadAll(ini));
    EXPECT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, wide.c_str())), u"9");
    // A failed call takes back both.
    const plat::testing::StoreSnapshot kept = plat::testing::StoreSnapshot::Take();
    {
      plat::StoreCall call;
      ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"d", u"4", wide.c_str()));
      EXPECT_EQ(ReadAll(ini), "[s]\r\na=9\r\nb=2\r\nc=3\r\nd=4\r\n");
      call.Finish(true);
    }
    EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(kept), "");
    EXPECT_EQ(Value(Get(u"s", u"d", u"#", 64, nullptr, wide.c_str())), u"#");
    // Each write of the call made to fail in turn leaves both as they were.
    for (int k = 1;; ++k) {
      plat::testing::FailStoreWrite(k);
      const BOOL wrote = WritePrivateProfileStringW(u"s", u"e", u"5", wide.c_str());
      const std::string failed = plat::testing::FailedStoreWriteFile();
      plat::testing::CountStoreWrites();
      if (wrote) {
        EXPECT_TRUE(failed.empty()) << failed;
        EXPECT_GT(k, 1);
        break;
      }
      EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(kept), "") << k;
      ASSERT_LT(k, 10);
    }
    EXPECT_EQ(ReadAll(ini), "[s]\r\na=9\r\nb=2\r\nc=3\r\ne=5\r\n");
    // Removed by hand: an empty profile, and the next write starts from nothing.
    std::filesystem::remove(ini);
    EXPECT_EQ(Value(Get(u"s", u"a", u"#", 64, nullptr, wide.c_str())), u"#");
    ASSERT_TRUE(WritePrivateProfileStringW(u"t", u"k", u"v", wide.c_str()));
    EXPECT_EQ(ReadAll(ini), "[t]\r\nk=v\r\n");
    EXPECT_EQ(Stored("windows/" + name), ReadAll(ini));
  }
}

// A hand edit that keeps the file's size and time (a tool that keeps times, within the same moment) is told by
// the file's content: the next write, again and again, starts from what the file says.
TEST_F(ProfileTest, AnEditKeepingSizeAndTimeIsRead) {
  const auto ini = plat::WindowsFolder() / "same.ini";
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini, std::ios::binary) << "[s]\r\na=1\r\n";
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"2", u"same.ini"));
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"3", u"same.ini"));
  std::string expected = "[s]\r\na=1\r\nb=3\r\n";
  ASSERT_EQ(ReadAll(ini), expected);
  for (const char digit : {'7', '8', '9'}) {
    SCOPED_TRACE(std::string(1, digit));
    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);
    expected[7] = digit;  // a=<digit>
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << expected;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), times, 0), 0);
    ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", digit == '8' ? u"4" : u"3", u"same.ini"));
    expected[12] = digit == '8' ? '4' : '3';
    EXPECT_EQ(ReadAll(ini), expected);
    EXPECT_EQ(Stored("windows/same.ini"), expected);
    EXPECT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, u"same.ini")), std::u16string(1, digit));
  }
  // Read by a thread that keeps none of the file's bytes: compared by the hash the store keeps of them.
  struct stat before {};
  ASSERT_EQ(::stat(ini.c_str(), &before), 0);
  expected[7] = '5';
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << expected;
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), times, 0), 0);
  std::u16string read;
  std::thread([&] { read = Value(Get(u"s", u"a", u"", 64, nullptr, u"same.ini")); }).join();
  EXPECT_EQ(read, u"5");
  // The same, looked at only once its time is seconds old: a stamp taken at the program's write proves nothing
  // of a change within the clock's step, until a look has compared the file.
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"6", u"same.ini"));
  ASSERT_EQ(::stat(ini.c_str(), &before), 0);
  expected = ReadAll(ini);
  expected[7] = '2';
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << expected;
  const struct timespec again[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), again, 0), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  std::thread([&] { read = Value(Get(u"s", u"a", u"", 64, nullptr, u"same.ini")); }).join();
  EXPECT_EQ(read, u"2");
  EXPECT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, u"same.ini")), u"2");
}

// A hand edit in place whose time is set back to what it was, once a look has found the file as the store
// says: told by its change time, which nothing sets back; read, and kept by the next write.
TEST_F(ProfileTest, AnEditWhoseTimeIsSetBackIsRead) {
  const auto ini = plat::WindowsFolder() / "back.ini";
  std::filesystem::create_directories(ini.parent_path());
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"a", u"1", u"back.ini"));
  struct stat before {};
  ASSERT_EQ(::stat(ini.c_str(), &before), 0);
  // Its times passed by the clock, then looked at: the stamp is taken as proven.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, u"back.ini")), u"1");
  ASSERT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, u"back.ini")), u"1");
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << "[s]\r\na=9\r\n";
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(::stat(ini.c_str(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Value(Get(u"s", u"a", u"", 64, nullptr, u"back.ini")), u"9");
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"b", u"2", u"back.ini"));
  EXPECT_EQ(ReadAll(ini), "[s]\r\na=9\r\nb=2\r\n");
  plat::db::CloseThreadConnections();
  std::u16string read;
  std::thread([&] { read = Value(Get(u"s", u"a", u"", 64, nullptr, u"back.ini")); }).join();
  EXPECT_EQ(read, u"9");
}

// Another program's lock met inside a call's transaction (it holds the write lock, or committed since the
// call's snapshot): a profile write answers ERROR_BUSY with the lock wait's one log line and stores nothing.
TEST_F(ProfileTest, ALockMetInsideACallAnswersBusy) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"old", u"app.ini"));
  ASSERT_TRUE(WriteProfileStringW(u"w", u"k", u"old"));
  const std::string db = plat::db::DatabasePath();
  struct Case {
    const char* name;
    std::function<BOOL()> write;
  } cases[] = {
      {"private entry", [] { return WritePrivateProfileStringW(u"s", u"k", u"new", u"app.ini"); }},
      {"private section", [] { return WritePrivateProfileStringW(u"t", u"k", u"new", u"app.ini"); }},
      {"WIN.INI", [] { return WriteProfileStringW(u"w", u"k", u"new"); }},
  };
  plat::testing::SetStoreLockWait(50);
  for (bool holds : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (holds ? ", lock held" : ", committed since"));
      const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
      plat::StoreCall call(false);
      EXPECT_EQ(Value(Get(u"s", u"k", u"", 64, nullptr, u"app.ini")), u"old");
      std::unique_ptr<plat::testing::StoreLockHolder> holder;
      if (holds) {
        holder = std::make_unique<plat::testing::StoreLockHolder>();
        ASSERT_TRUE(holder->ok());
      } else {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
        // Two commits that change a value and put it back.
        EXPECT_EQ(sqlite3_exec(h,
                               "UPDATE ini_entries SET value = value || 'x'; "
                               "UPDATE ini_entries SET value = substr(value, 1, length(value) - 1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
      }
      ::testing::internal::CaptureStderr();
      SetLastError(0);
      EXPECT_FALSE(c.write());
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUSY));
      const std::string log = ::testing::internal::GetCapturedStderr();
      size_t lines = 0;
      for (size_t at = log.find(db); at != std::string::npos; at = log.find(db, at + 1)) ++lines;
      EXPECT_EQ(lines, 1u) << log;
      EXPECT_NE(log.find("is held by another program"), std::string::npos) << log;
      call.Finish(true);
      holder.reset();
      EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
    }
  }
  plat::testing::SetStoreLockWait(10000);
}

// A stored profile whose rows cannot be read (an encoding it does not know, a row changed by hand): the read
// and the write fail with an error and its rows stay as they are.
TEST_F(ProfileTest, StoredRowsThatCannotBeReadAreNeitherADefaultNorWrittenOver) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"stored", u"app.ini"));
  const char* faults[] = {"UPDATE private_profiles SET encoding = 7",
                          "UPDATE profile_lines SET line = X'6b3d76' WHERE pos = 0 AND block IN "
                          "(SELECT id FROM profile_blocks WHERE folded IS NOT NULL)"};
  for (const char* fault : faults) {
    SCOPED_TRACE(fault);
    const plat::testing::StoreSnapshot good = plat::testing::StoreSnapshot::Take();
    {
      plat::db::Op op(true);
      ASSERT_NE(op.db(), nullptr);
      ASSERT_EQ(sqlite3_exec(op.db()->handle(), fault, nullptr, nullptr, nullptr), SQLITE_OK);
      op.Done(true);
    }
    const plat::testing::StoreSnapshot faulted = plat::testing::StoreSnapshot::Take();
    ::testing::internal::CaptureStderr();
    SetLastError(0);
    DWORD n = 99;
    EXPECT_EQ(Value(Get(u"s", u"k", u"default", 64, &n, u"app.ini")), u"");
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BADDB));
    EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"other", u"new", u"app.ini"));
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(faulted), "");
    good.Restore();
  }
}

// Section and entry names of WIN.INI and of the private profiles fold as the registry's names, code unit by code
// unit, and keep their code units as given: written through one spelling, they are one section and one entry,
// read and deleted through the other, and the file and the rows keep the first spelling.
TEST_F(ProfileTest, NamesFoldAsTheRegistryFoldsThem) {
  const std::u16string_view pairs[][2] = {
      {u"\u010C", u"\u010D"}, {u"\u0141", u"\u0142"}, {u"\u0150", u"\u0151"}, {u"\u0178", u"\u00FF"},
      {u"\u03A3", u"\u03C2"}, {u"\u0386", u"\u03AC"}, {u"\u0531", u"\u0561"}, {u"\u2160", u"\u2170"},
      {u"x\u00B5", u"X\u039C"},
  };
  // A UTF-16 file holds every name as it is.
  const auto ini = plat::WindowsFolder() / "fold.ini";
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini, std::ios::binary) << "\xFF\xFE";
  auto utf16 = [](std::u16string_view text) {
    std::string out = "\xFF\xFE";
    for (char16_t c : text) {
      out.push_back(static_cast<char>(c & 0xFF));
      out.push_back(static_cast<char>(c >> 8));
    }
    return out;
  };
  for (const bool winIni : {true, false}) {
    const char16_t* file = winIni ? nullptr : u"fold.ini";
    auto put = [&](const std::u16string& app, const std::u16string* key, const char16_t* value) {
      const char16_t* k = key ? key->c_str() : nullptr;
      return file ? WritePrivateProfileStringW(app.c_str(), k, value, file) : WriteProfileStringW(app.c_str(), k, value);
    };
    // What the store holds (WIN.INI's rows, or the private profile's file and its rows), with `a` holding `b`.
    auto holds = [&](const std::u16string& a, const std::u16string* b, const char* value) {
      if (winIni) {
        nlohmann::json sections = nlohmann::json::object();
        if (b) sections[plat::reg::Utf16To8(a)][plat::reg::Utf16To8(*b)] = value;
        else if (!a.empty()) sections[plat::reg::Utf16To8(a)] = nlohmann::json::object();
        EXPECT_EQ(WinIni(), sections);
        return;
      }
      std::u16string text;
      if (!a.empty()) text = u"[" + a + u"]\r\n";
      if (b) text += *b + u"=" + plat::reg::Utf8To16(value) + u"\r\n";
      EXPECT_EQ(ReadAll(ini), utf16(text));
      EXPECT_EQ(Stored("windows/fold.ini"), ReadAll(ini));
    };
    for (const auto& [upper, lower] : pairs) {
      SCOPED_TRACE(plat::reg::Utf16To8(upper) + (winIni ? " in WIN.INI" : " in a private profile"));
      const std::u16string a(upper), b(lower);
      ASSERT_TRUE(put(a, &a, u"1"));
      ASSERT_TRUE(put(b, &b, u"2"));
      EXPECT_EQ(Value(Get(b.c_str(), a.c_str(), u"#", 64, nullptr, file)), u"2");
      EXPECT_EQ(Value(Get(a.c_str(), b.c_str(), u"#", 64, nullptr, file)), u"2");
      EXPECT_EQ(Get(nullptr, nullptr, u"", 64, nullptr, file).substr(0, a.size() + 2), a + std::u16string(2, 0));
      EXPECT_EQ(Get(b.c_str(), nullptr, u"", 64, nullptr, file).substr(0, a.size() + 2), a + std::u16string(2, 0));
      holds(a, &a, "2");
      ASSERT_TRUE(put(b, &a, nullptr));
      EXPECT_EQ(Value(Get(a.c_str(), a.c_str(), u"#", 64, nullptr, file)), u"#");
      holds(a, nullptr, "");
      ASSERT_TRUE(put(b, nullptr, nullptr));
      holds(u"", nullptr, "");
    }
    // Lone surrogates: two entries, each given back as it was.
    SCOPED_TRACE(winIni ? "lone surrogates in WIN.INI" : "lone surrogates in a private profile");
    const std::u16string s1(u"S\xD800"), s2(u"S\xD801"), lone(u"Lone");
    ASSERT_TRUE(put(lone, &s1, u"1"));
    ASSERT_TRUE(put(lone, &s2, u"2"));
    EXPECT_EQ(Value(Get(u"lone", s1.c_str(), u"#", 64, nullptr, file)), u"1");
    EXPECT_EQ(Value(Get(u"lone", s2.c_str(), u"#", 64, nullptr, file)), u"2");
    EXPECT_EQ(Value(Get(u"lone", u"S\uFFFD", u"#", 64, nullptr, file)), u"#");
    EXPECT_EQ(Get(u"lone", nullptr, u"", 64, nullptr, file).substr(0, 7), s1 + u'\0' + s2 + std::u16string(2, 0));
    if (!winIni) {
      EXPECT_EQ(ReadAll(ini), utf16(u"[Lone]\r\n" + s1 + u"=1\r\n" + s2 + u"=2\r\n"));
    }
    ASSERT_TRUE(put(lone, nullptr, nullptr));
  }

  // Through code page 932 and the ANSI forms: the roman numerals fold as their small forms.
  for (const bool winIni : {true, false}) {
    const char* file = winIni ? nullptr : "ansi.ini";
    const auto ansiIni = plat::WindowsFolder() / "ansi.ini";
    auto put = [&](const std::string& app, const std::string* key, const char* value) {
      const char* k = key ? key->c_str() : nullptr;
      return file ? WritePrivateProfileStringA(app.c_str(), k, value, file) : WriteProfileStringA(app.c_str(), k, value);
    };
    auto get = [&](const std::string& app, const std::string& key) {
      char buf[32];
      if (file) GetPrivateProfileStringA(app.c_str(), key.c_str(), "#", buf, sizeof buf, file);
      else GetProfileStringA(app.c_str(), key.c_str(), "#", buf, sizeof buf);
      return std::string(buf);
    };
    for (const auto& [upper, lower] : {std::pair{u"\u2160", u"\u2170"}, std::pair{u"\u2169", u"\u2179"}}) {
      SCOPED_TRACE(plat::reg::Utf16To8(upper) + (winIni ? " in WIN.INI" : " in a private profile"));
      const std::string one = plat::ToCodePage(upper, 932), small = plat::ToCodePage(lower, 932);
      ASSERT_EQ(plat::FromCodePage(small, 932), lower);
      ASSERT_TRUE(put(one, &one, "1"));
      ASSERT_TRUE(put(small, &small, "2"));
      EXPECT_EQ(get(small, one), "2");
      EXPECT_EQ(get(one, small), "2");
      if (winIni) {
        EXPECT_EQ(WinIni(), (nlohmann::json{{plat::reg::Utf16To8(upper), {{plat::reg::Utf16To8(upper), "2"}}}}));
      } else {
        EXPECT_EQ(ReadAll(ansiIni), "[" + one + "]\r\n" + one + "=2\r\n");
        EXPECT_EQ(Stored("windows/ansi.ini"), ReadAll(ansiIni));
      }
      ASSERT_TRUE(put(small, &one, nullptr));
      EXPECT_EQ(get(one, one), "#");
      ASSERT_TRUE(put(small, nullptr, nullptr));
      if (winIni) {
        EXPECT_EQ(WinIni(), nlohmann::json::object());
      } else {
        EXPECT_EQ(ReadAll(ansiIni), "");
      }
    }
  }
}

// Every row of the store's tables, as bytes, table by table.
std::string RawRows(const std::string& database) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open(database.c_str(), &h) != SQLITE_OK) return "(cannot open)";
  for (const char* table : {"reg_keys", "reg_values", "ini_sections", "ini_entries", "private_profiles",
                            "profile_blocks", "profile_lines"}) {
    out += std::string(table) + ":\n";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, (std::string("SELECT * FROM ") + table + " ORDER BY 1, 2").c_str(), -1, &st,
                           nullptr) != SQLITE_OK)
      return "(cannot read " + std::string(table) + ")";
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(st, i));
        out += sqlite3_column_type(st, i) == SQLITE_NULL ? std::string("NULL")
                                                         : std::string(b ? b : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
        out += '|';
      }
      out += '\n';
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

// Makes the store one of schema 3: every WIN.INI and private-profile row folded as that schema folded them, and
// `names` (placeholder, name) put in place of WIN.INI's placeholder section and entry names.
void MakeSchema3(const std::vector<std::pair<std::string, std::u16string>>& names) {
  plat::db::CloseThreadConnections();
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(plat::db::DatabasePath().c_str(), &h), SQLITE_OK);
  auto run = [&](const char* sql, const std::vector<std::string>& binds) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    for (size_t i = 0; i < binds.size(); ++i)
      sqlite3_bind_text(st, static_cast<int>(i) + 1, binds[i].c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(h);
    sqlite3_finalize(st);
  };
  auto earlier = [](std::u16string_view name) { return plat::reg::Utf16To8(plat::testing::EarlierFold(name)); };
  for (const auto& [placeholder, name] : names) {
    const std::string n = plat::reg::Utf16To8(name);
    run("UPDATE ini_sections SET name = ?1, folded = ?2 WHERE name = ?3", {n, earlier(name), placeholder});
    run("UPDATE ini_entries SET key = ?1, folded = ?2 WHERE key = ?3", {n, earlier(name), placeholder});
  }
  // The profiles' lines: a header's name, an entry's key (UTF-8 files here).
  std::vector<std::pair<std::string, std::string>> blocks, lines;
  {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h,
                                 "SELECT b.id, l.pos, l.line, b.folded IS NOT NULL FROM profile_blocks b "
                                 "JOIN profile_lines l ON l.block = b.id",
                                 -1, &st, nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::string id = std::to_string(sqlite3_column_int64(st, 0)), pos = std::to_string(sqlite3_column_int64(st, 1));
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, 2));
      const std::string line(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
      if (sqlite3_column_int(st, 3) && pos == "0" && line.size() > 2 && line[0] == '[')
        blocks.push_back({id, earlier(plat::reg::Utf8To16(line.substr(1, line.find(']') - 1)))});
      else if (line.find('=') != std::string::npos)
        lines.push_back({id + " " + pos, earlier(plat::reg::Utf8To16(line.substr(0, line.find('='))))});
    }
    sqlite3_finalize(st);
  }
  for (const auto& [id, folded] : blocks) run("UPDATE profile_blocks SET folded = ?1 WHERE id = ?2", {folded, id});
  for (const auto& [at, folded] : lines)
    run("UPDATE profile_lines SET folded = ?1 WHERE block = ?2 AND pos = ?3",
        {folded, at.substr(0, at.find(' ')), at.substr(at.find(' ') + 1)});
  run("PRAGMA user_version = 3", {});
  sqlite3_close(h);
}

// Each WIN.INI and private-profile row holds the fold of its name.
void ExpectRowsFolded() {
  plat::db::Op op(false);
  ASSERT_NE(op.db(), nullptr);
  auto fold = [](std::u16string_view name) { return plat::reg::NameTo8(plat::reg::FoldName(name)); };
  size_t rows = 0;
  for (const char* sql : {"SELECT name, folded FROM ini_sections", "SELECT key, folded FROM ini_entries"}) {
    plat::db::Query q(*op.db(), sql);
    ASSERT_TRUE(q.ok());
    for (; q->Row(); ++rows) EXPECT_EQ(q->Text(1), fold(plat::reg::NameFrom8(q->Text(0)))) << sql;
  }
  plat::db::Query q(*op.db(),
                    "SELECT l.pos, l.line, l.folded, b.folded FROM profile_blocks b JOIN profile_lines l ON "
                    "l.block = b.id WHERE (l.pos = 0 AND b.folded IS NOT NULL) OR l.folded IS NOT NULL");
  ASSERT_TRUE(q.ok());
  for (; q->Row(); ++rows) {
    auto b = q->Blob(1);
    const std::string line(b.begin(), b.end());
    if (q->Int(0) == 0 && line[0] == '[')
      EXPECT_EQ(q->Text(3), fold(plat::reg::Utf8To16(line.substr(1, line.find(']') - 1)))) << line;
    else
      EXPECT_EQ(q->Text(2), fold(plat::reg::Utf8To16(line.substr(0, line.find('='))))) << line;
  }
  EXPECT_GT(rows, 10u);
  op.Done(true);
}

size_t FoldLines(const std::string& log) {
  size_t n = 0;
  for (size_t at = log.find("names fold as the registry folds them"); at != std::string::npos;
       at = log.find("names fold as the registry folds them", at + 1))
    ++n;
  return n;
}

// A store whose profile names were folded otherwise (schema 3) folds them again at its first open. WIN.INI's
// sections that now fold together become the first made, with the entries of all; of entries that now fold
// together the first is kept and the later ones are dropped. A private profile's lines are its file's and stay:
// a read takes the first section and entry of a name, as a read of the file does. Each is one log line.
TEST_F(ProfileTest, AStoreOfTheEarlierFoldIsFoldedAgainAtItsFirstOpen) {
  const std::pair<const char16_t*, std::vector<std::pair<const char16_t*, const char16_t*>>> entries[] = {
      {u"P1", {{u"E1", u"1"}, {u"E2", u"x"}}}, {u"P2", {{u"E3", u"2"}, {u"E4", u"y"}, {u"E5", u"z"}}},
      {u"P3", {{u"E6", u"s"}, {u"E7", u"t"}}}};
  for (const auto& [app, keys] : entries)
    for (const auto& [key, value] : keys) ASSERT_TRUE(WriteProfileStringW(app, key, value));
  const std::string text = "\xEF\xBB\xBF[\xC4\x8C]\r\n\xC3\xBF=1\r\na=x\r\n\r\n[\xC4\x8D]\r\n\xC5\xB8=2\r\nb=y\r\nA=z\r\n\r\n"
                           "[Plain]\r\n\xCE\xA3=s\r\n\xCF\x82=t\r\n";
  const auto ini = plat::WindowsFolder() / "old.ini";
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini, std::ios::binary) << text;
  ASSERT_TRUE(WritePrivateProfileStringW(u"Other", u"k", u"v", u"old.ini"));
  const std::string written = text + "\r\n[Other]\r\nk=v\r\n";
  ASSERT_EQ(ReadAll(ini), written);
  MakeSchema3({{"P1", u"\u010C"}, {"P2", u"\u010D"}, {"P3", u"Plain"}, {"E1", u"\u00FF"}, {"E2", u"a"},
               {"E3", u"\u0178"}, {"E4", u"b"}, {"E5", u"A"}, {"E6", u"\u03A3"}, {"E7", u"\u03C2"}});

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Value(Get(u"\u010D", u"\u0178")), u"1");
  const std::string log = ::testing::internal::GetCapturedStderr();
  for (const char* named : {"section \"\xC4\x8D\"", "entry \"A\"", "entry \"\xC5\xB8\"", "entry \"\xCF\x82\"",
                            "windows/old.ini: section", "WIN.INI section"})
    EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
  EXPECT_EQ(FoldLines(log), 8u) << log;  // WIN.INI: a section merged, 3 entries dropped; the profile: 1 and 3

  EXPECT_EQ(WinIni(), (nlohmann::json{{"\xC4\x8C", {{"a", "x"}, {"b", "y"}, {"\xC3\xBF", "1"}}},
                                      {"Plain", {{"\xCE\xA3", "s"}}}}));
  EXPECT_EQ(Value(Get(u"\u010C", u"B")), u"y");
  EXPECT_EQ(Value(Get(u"plain", u"\u03C2")), u"s");
  // The private profile reads as its file, which is as it was.
  const char16_t* file = u"old.ini";
  EXPECT_EQ(Value(Get(u"\u010D", u"\u0178", u"#", 64, nullptr, file)), u"1");
  EXPECT_EQ(Value(Get(u"\u010C", u"b", u"#", 64, nullptr, file)), u"y");
  EXPECT_EQ(Value(Get(u"\u010D", u"A", u"#", 64, nullptr, file)), u"x");
  EXPECT_EQ(Value(Get(u"plain", u"\u03C2", u"#", 64, nullptr, file)), u"s");
  EXPECT_EQ(Get(u"\u010D", nullptr, u"", 64, nullptr, file).substr(0, 6), std::u16string(u"\u00FF\0a\0b\0", 6));
  EXPECT_EQ(Get(nullptr, nullptr, u"", 64, nullptr, file).substr(0, 15), std::u16string(u"\u010C\0Plain\0Other\0\0", 15));
  EXPECT_EQ(ReadAll(ini), written);
  EXPECT_EQ(Stored("windows/old.ini"), written);
  ExpectRowsFolded();
  {
    plat::db::Op op(false);
    ASSERT_NE(op.db(), nullptr);
    plat::db::Query v(*op.db(), "PRAGMA user_version");
    ASSERT_TRUE(v.ok() && v->Row());
    EXPECT_EQ(v->Int(0), plat::db::seed::kSchemaVersion);
    op.Done(true);
  }
  // The next write edits the entry a read takes, in the file and the rows alike.
  ASSERT_TRUE(WritePrivateProfileStringW(u"\u010D", u"\u0178", u"3", file));
  std::string edited = written;
  edited.replace(edited.find("\xC3\xBF=1"), 4, "\xC3\xBF=3");
  EXPECT_EQ(ReadAll(ini), edited);
  EXPECT_EQ(Stored("windows/old.ini"), edited);
  EXPECT_EQ(Value(Get(u"\u010C", u"\u00FF", u"#", 64, nullptr, file)), u"3");
}

// A store of schema 3 whose profile names fold as before opens with its rows as they were.
TEST_F(ProfileTest, AStoreOfTheEarlierFoldWithoutNewPairsIsUnchanged) {
  machine_.SetProfileString("\xC3\x89lan", "k", "1").SetProfileString("\xC3\xA9lan", "K", "2");
  machine_.SetProfileString("\xCE\xA9", "\xD0\xB6", "3").SetProfileString("windows", "device", "x,winspool,FILE:");
  const std::string text = "\xEF\xBB\xBF[\xC3\xA9]\r\nk=1\r\n[\xC3\x89]\r\nK=2\r\n\xCF\x89=3\r\n";
  const auto ini = plat::WindowsFolder() / "same.ini";
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini, std::ios::binary) << text;
  ASSERT_TRUE(WritePrivateProfileStringW(u"\u00C9", u"\u03A9", u"4", u"same.ini"));
  MakeSchema3({});
  const std::string before = RawRows(plat::db::DatabasePath());

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Value(Get(u"\u00E9LAN", u"k")), u"2");
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(FoldLines(log), 0u) << log;
  EXPECT_EQ(Value(Get(u"\u00E9", u"\u03A9", u"#", 64, nullptr, u"same.ini")), u"4");
  {
    plat::db::Op op(false);
    ASSERT_NE(op.db(), nullptr);
    plat::db::Query v(*op.db(), "PRAGMA user_version");
    ASSERT_TRUE(v.ok() && v->Row());
    EXPECT_EQ(v->Int(0), plat::db::seed::kSchemaVersion);
    op.Done(true);
  }
  plat::db::CloseThreadConnections();
  EXPECT_EQ(RawRows(plat::db::DatabasePath()), before);
  ExpectRowsFolded();
}

}  // namespace
