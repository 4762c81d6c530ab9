#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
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
  EXPECT_FALSE(std::filesystem::exists(ini));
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

}  // namespace
