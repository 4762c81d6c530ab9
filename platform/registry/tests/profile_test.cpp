#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/store_snapshot.h"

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

}  // namespace
