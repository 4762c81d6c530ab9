/*
 * Checks the wide and ANSI registry calls, and the plat helpers beside them, against a store that
 * belongs to a machine folder: value bytes, name folding, size and depth limits, deletes, failed
 * calls and several writers at once. Each RegistryTest has a machine of its own, and the calls go
 * to the folder that LMD_MACHINE names at that moment. Most tests write through one path and read
 * back through another, such as ANSI against wide or handle against helper, so that a mistake
 * shared by both directions still shows. The tests with a second process start the registry test
 * child, which inherits the environment and so reaches the same store. One test edits the database
 * directly through SQLite, and must first close the thread's own connections.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry_lock.h"
#include "platform/registry/tests/earlier_fold.h"
#include "platform/registry/tests/registry_child.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_snapshot.h"
#include "platform/text/text.h"

// POSIX leaves this declaration to the program. SpawnChild passes the environment on, so a child
// works on the machine that LMD_MACHINE names here when it is started.
extern char** environ;

namespace {

using plat::testing::MachineFixture;

// Splits each code unit low byte first, as the registry holds wide text: U+65E5 gives E5 65. No
// terminator is added, so the caller puts one in the view where it is wanted. A literal passed
// without a length ends at its first NUL, which is why the cases below give explicit lengths.
std::vector<BYTE> Bytes(std::u16string_view s) {
  std::vector<BYTE> b;
  for (char16_t c : s) {
    b.push_back(static_cast<BYTE>(c & 0xFF));
    b.push_back(static_cast<BYTE>(c >> 8));
  }
  return b;
}

// GoogleTest builds a new object of this class for each test, so no test sees the keys or values
// of another.
class RegistryTest : public ::testing::Test {
 protected:
  // Creates the key or opens it if it is there. The caller closes the handle. EXPECT is used
  // because ASSERT cannot leave a function that returns a value; after a failure the test goes on
  // with whatever handle came back.
  HKEY Create(HKEY root, const char16_t* path, REGSAM sam = KEY_ALL_ACCESS) {
    HKEY k = nullptr;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, sam, nullptr, &k, nullptr), ERROR_SUCCESS);
    return k;
  }
  // Asks twice, as callers of the real API do: first without a buffer to learn the size, then with
  // one of exactly that size. For a value of no bytes b.data() may be null, and the second call is
  // then one more size query, which succeeds as well.
  std::vector<BYTE> QueryW(HKEY k, const char16_t* name, DWORD* type = nullptr) {
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(k, name, nullptr, type, nullptr, &size), ERROR_SUCCESS);
    std::vector<BYTE> b(size);
    EXPECT_EQ(RegQueryValueExW(k, name, nullptr, type, b.data(), &size), ERROR_SUCCESS);
    return b;
  }
  // Built before the test body runs and torn down after it, so the machine is there for every call
  // a body makes.
  MachineFixture machine_;
};

// Every case is written over a DWORD and read back by its bytes and its type. Text is the delicate
// part, as the bytes must come back the same whether or not they can be held as text.
TEST_F(RegistryTest, WideValuesRoundTrip) {
  struct Case {
    DWORD type;
    std::vector<BYTE> in, out;  // out empty: same as in
  };
  // Where out is given, the terminator has changed. "no terminator" goes in as 13 units and comes
  // back as 14, an empty REG_SZ comes back as a lone NUL, and the 11 units of "two NULs" come back
  // as 9, with one of the three NULs left. The other cases must keep their exact bytes, even those
  // with an odd size.
  const Case cases[] = {
      {REG_SZ, Bytes(std::u16string_view(u"h\u00e9llo \u65e5\u672c\0", 9)), {}},
      {REG_SZ, Bytes(std::u16string_view(u"no terminator")), Bytes(std::u16string_view(u"no terminator\0", 14))},
      {REG_SZ, {}, {0, 0}},
      {REG_EXPAND_SZ, Bytes(std::u16string_view(u"%TEMP%\\x\0", 9)), {}},
      {REG_SZ, Bytes(std::u16string_view(u"a\0b\0", 4)), {}},  // bytes after the terminator are kept
      {REG_SZ, {0x41, 0x00, 0x42}, {}},                         // odd size
      {REG_SZ, Bytes(std::u16string_view(u"two NULs\0\0\0", 11)), Bytes(std::u16string_view(u"two NULs\0", 9))},
      {REG_EXPAND_SZ, Bytes(u"\U0001F600"), Bytes(std::u16string_view(u"\U0001F600\0", 3))},  // a surrogate pair
      // A lone surrogate has no text form: its bytes are kept as they are.
      {REG_SZ, Bytes(std::u16string_view(u"a\xD800\0", 3)), {}},
      {REG_SZ, Bytes(std::u16string_view(u"\xDC00" u"b", 2)), {}},
      {REG_SZ, Bytes(std::u16string_view(u"\xD800\xD800\xDC00\0", 4)), {}},
      {REG_MULTI_SZ, Bytes(std::u16string_view(u"one\0two\0\0", 9)), {}},
      {REG_MULTI_SZ, Bytes(std::u16string_view(u"\0\0", 2)), {}},
      // An empty text before the end, and a lone terminator, keep their exact bytes.
      {REG_MULTI_SZ, Bytes(std::u16string_view(u"a\0b\0\0\0", 6)), {}},
      {REG_MULTI_SZ, Bytes(std::u16string_view(u"\0", 1)), {}},
      {REG_DWORD, {1, 2, 3, 4}, {}},
      {REG_DWORD, {1, 2, 3}, {}},
      {REG_BINARY, {0, 0xFF, 0x10, 0x80}, {}},
      {REG_BINARY, {}, {}},
      {REG_NONE, {9, 8, 7}, {}},
      {REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
      {REG_DWORD_BIG_ENDIAN, {0, 0, 1, 0}, {}},
      {0x12345, {0xAB}, {}},  // a type without a name
      {REG_BINARY, std::vector<BYTE>(70000, 0xA5), {}},
  };
  HKEY k = Create(HKEY_CURRENT_USER, u"Software\\lmd3\\types");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // One letter for each case: the 24 cases are named va to vx, so none overwrites another and
    // the count at the end can be compared with the table.
    std::u16string name = u"v" + std::u16string(1, static_cast<char16_t>(u'a' + i));
    // Made, then set again over a value of another type.
    const DWORD other = 7;
    ASSERT_EQ(RegSetValueExW(k, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&other), 4), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(k, name.c_str(), 0, c.type, c.in.data(), static_cast<DWORD>(c.in.size())),
              ERROR_SUCCESS);
    // No case has type 99, so a query that failed to fill in the type would be noticed.
    DWORD type = 99;
    // The REG_BINARY case of no bytes has both in and out empty; the fallback to in then expects
    // an empty result, which is right for it.
    EXPECT_EQ(QueryW(k, name.c_str(), &type), c.out.empty() ? c.in : c.out)
        << "case " << i;
    EXPECT_EQ(type, c.type) << "case " << i;
  }
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  // Each name was set twice, so 24 values rather than 48 shows that setting a value again replaces
  // it, even when its type changes.
  EXPECT_EQ(values, std::size(cases));
  RegCloseKey(k);
}

// Code page 932 text through the ANSI forms; the store keeps it as Unicode.
TEST_F(RegistryTest, AnsiValuesRoundTrip) {
  HKEY k = nullptr;
  // The four bytes are the code page 932 form of U+65E5 U+672C, two bytes to a character. The key
  // is found again by these bytes at the end of the test.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\\x93\xfa\x96\x7b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &k, nullptr),
            ERROR_SUCCESS);
  struct Case {
    DWORD type;
    std::string ansi;
    std::u16string wide;  // as the wide forms read it back; empty: binary, unchanged
  };
  // The wide column shows what is converted: string types change from 932 to UTF-16, while the
  // REG_BINARY case holds the bytes of a 932 character and must come back untouched. "abc" is
  // given without its NUL, so both forms read back one character more than was written.
  const Case cases[] = {
      {REG_SZ, std::string("\x93\xfa\x96\x7b\0", 5), std::u16string(u"\u65e5\u672c\0", 3)},
      {REG_SZ, "abc", std::u16string(u"abc\0", 4)},
      {REG_EXPAND_SZ, std::string("%X%\0", 4), std::u16string(u"%X%\0", 4)},
      {REG_MULTI_SZ, std::string("a\0\x93\xfa\0\0", 6), std::u16string(u"a\0\u65e5\0\0", 5)},
      {REG_BINARY, std::string("\x93\xfa\0\x01", 4), u""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    std::string name = "\x96\x7b" + std::to_string(i);
    ASSERT_EQ(RegSetValueExA(k, name.c_str(), 0, c.type, reinterpret_cast<const BYTE*>(c.ansi.data()),
                             static_cast<DWORD>(c.ansi.size())),
              ERROR_SUCCESS);
    // The wide spelling of the same name: 96 7B is U+672C, followed by the digit. Finding the
    // value under it proves that names are converted as well as data.
    std::u16string wname = u"\u672c" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    std::vector<BYTE> wide = QueryW(k, wname.c_str());
    EXPECT_EQ(wide, c.wide.empty() ? std::vector<BYTE>(c.ansi.begin(), c.ansi.end()) : Bytes(c.wide)) << i;

    std::string want = c.ansi;
    // Only the "abc" case needs this; the other string cases bring their terminators with them.
    if (c.type == REG_SZ && want.back() != '\0') want.push_back('\0');
    DWORD size = 0, type = 0;
    ASSERT_EQ(RegQueryValueExA(k, name.c_str(), nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, want.size()) << i;
    // Filled with '#' so that a byte the call reports but does not write would show in the
    // comparison.
    std::string got(size, '#');
    ASSERT_EQ(RegQueryValueExA(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(got.data()), &size), 0);
    EXPECT_EQ(got, want) << i;
    EXPECT_EQ(type, c.type);
  }
  char name[8];
  DWORD cch = sizeof name, maxName = 0, maxData = 0;
  ASSERT_EQ(RegEnumValueA(k, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::string(name, cch), "\x96\x7b" "0");
  cch = 3;  // the name needs 3 bytes and its terminator
  EXPECT_EQ(RegEnumValueA(k, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  ASSERT_EQ(RegQueryInfoKeyA(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  // The ANSI form counts bytes of the code page: a two-byte character and a digit make 3, where
  // the wide name has 2 units.
  EXPECT_EQ(maxName, 3u);
  // The longest data as the ANSI form would give it, the 6 bytes of the REG_MULTI_SZ case. Stored
  // wide, the same value is 5 units or 10 bytes, so a size taken without converting would be wrong
  // here.
  EXPECT_EQ(maxData, 6u);
  RegCloseKey(k);

  HKEY sw = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ, &sw), ERROR_SUCCESS);
  // cch is the capacity going in and the length coming out, so it has to be set again after the
  // calls above.
  cch = sizeof name;
  ASSERT_EQ(RegEnumKeyExA(sw, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::string(name, cch), "\x93\xfa\x96\x7b");
  RegCloseKey(sw);
}

// Each ANSI call converts in the code page of the machine as it is then, and writes to that machine's store:
// machine.json rewritten in place (the same size) at once and long after its last change, LMD_MACHINE pointed
// at another machine and back.
TEST_F(RegistryTest, AnsiWritesFollowTheMachineOfEachCall) {
  MachineFixture other;  // code page 932
  const std::string first = machine_.folder().string(), second = other.folder().string();
  struct Step {
    UINT rewrite;  // machine.json of the first machine rewritten with this code page first; 0: not
    bool settle;   // then both machine.json files left to settle (their times well in the past)
    bool onSecond;
    char16_t want;  // what "\xC9" becomes
  };
  // Byte C9 is U+00C9 in 1252, U+0399 in 1253 and U+FF89 in 932. The first machine goes 1252,
  // 1253, 1252, 1253; the seventh step goes to the second machine, still at 932, and the two after
  // it must find the first one at 1252 as the sixth step left it. A code page remembered from an
  // earlier call would give the wrong letter in one of these steps.
  const Step steps[] = {
      {1252, true, false, u'\u00C9'}, {0, false, false, u'\u00C9'}, {1253, false, false, u'\u0399'},
      {0, true, false, u'\u0399'},    {0, false, false, u'\u0399'}, {1252, false, false, u'\u00C9'},
      {0, true, true, u'\uFF89'},     {0, false, false, u'\u00C9'}, {0, false, false, u'\u00C9'},
      {1253, false, false, u'\u0399'},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(i);
    if (step.rewrite) {
      plat::MachineInfo info;
      info.ansiCodePage = step.rewrite;
      // The temporary stream is destroyed at the end of the statement, which flushes and closes
      // the file before the next registry call can read it. 1252 and 1253 have the same number of
      // digits, so going from one to the other leaves the file's size as it was.
      std::ofstream(machine_.folder() / "machine.json", std::ios::trunc) << plat::MachineInfoToJson(info).dump();
    }
    // Sleeping ages the files of both machines at once, so a settled step also covers the machine
    // it switches to.
    if (step.settle) std::this_thread::sleep_for(std::chrono::milliseconds(120));
    ::setenv("LMD_MACHINE", (step.onSecond ? second : first).c_str(), 1);
    // A new name for each step; otherwise the check on the other machine could find a value left
    // by an earlier step.
    const std::string name = "v" + std::to_string(i);
    // The size of 2 takes in the byte C9 and the NUL that ends the literal.
    ASSERT_EQ(RegSetValueExA(HKEY_CURRENT_USER, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>("\xC9"), 2),
              ERROR_SUCCESS);
    std::vector<BYTE> data(8, 0);
    DWORD size = static_cast<DWORD>(data.size());
    const std::u16string wname(name.begin(), name.end());
    // Read through the wide form, which does not depend on a code page, so the result shows what
    // the ANSI write stored.
    ASSERT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, wname.c_str(), nullptr, nullptr, data.data(), &size),
              ERROR_SUCCESS);
    data.resize(size);
    EXPECT_EQ(data, Bytes(std::u16string({step.want, u'\0'})));
    // The other machine's store has no such value.
    ::setenv("LMD_MACHINE", (step.onSecond ? first : second).c_str(), 1);
    EXPECT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, wname.c_str(), nullptr, nullptr, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
  }
  ::setenv("LMD_MACHINE", first.c_str(), 1);
}

// The snapshot gives each hive as JSON text under a "db:" name. Values are listed in the order
// they were set, with strings as UTF-8, a DWORD as a number and binary data as lower-case hex, so
// AB 01 reads "ab01".
TEST_F(RegistryTest, StoreShowsAsJson) {
  machine_.SetRegistryString(HKEY_LOCAL_MACHINE, "Software\\Vendor", "Text", "x\xc3\xa9")
      .SetRegistryDword(HKEY_LOCAL_MACHINE, "Software\\Vendor", "Count", 7)
      .SetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Vendor", "Blob", REG_BINARY, {0xAB, 0x01});
  auto j = nlohmann::json::parse(plat::testing::StoreSnapshot::Take().files().at("db:registry/HKLM.json"));
  const auto& values = j["keys"]["Software"]["keys"]["Vendor"]["values"];
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], (nlohmann::json{{"name", "Text"}, {"type", "REG_SZ"}, {"data", "x\xc3\xa9"}}));
  EXPECT_EQ(values[1]["data"], 7);
  EXPECT_EQ(values[2]["data"], "ab01");
}

// Names are written in one case and looked up in another. The spelling given first is the one the
// enumeration must return, although a later write used a different one.
TEST_F(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirCase) {
  HKEY k = Create(HKEY_CURRENT_USER, u"Software\\MixedCase");
  DWORD v = 5;
  ASSERT_EQ(RegSetValueExW(k, u"ValueName", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
  v = 6;
  // Reaches the value made above: its data becomes 6 while its name stays "ValueName".
  ASSERT_EQ(RegSetValueExW(k, u"VALUENAME", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
  RegCloseKey(k);

  HKEY again = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\mixedcase", 0, nullptr, 0, KEY_READ, nullptr, &again,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"software\\MIXEDCASE", u"valuename"), 6u);
  WCHAR name[32];
  DWORD cch = 32;
  ASSERT_EQ(RegEnumValueW(again, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, cch), u"ValueName");
  // A second item here would mean that the upper-case write had made a value of its own.
  EXPECT_EQ(RegEnumValueW(again, 1, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(again);

  HKEY root = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &root), ERROR_SUCCESS);
  // The enumerations above wrote to cch. Left at 9, the length of "ValueName", it would be too
  // small for "MixedCase", which needs 10 with its terminator.
  cch = 32;
  ASSERT_EQ(RegEnumKeyExW(root, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, cch), u"MixedCase");
  RegCloseKey(root);
}

// Key and value names fold by Unicode's simple uppercase mapping, code unit by code unit, and keep their code
// units as given: a lone surrogate is a unit of its own, not U+FFFD.
TEST_F(RegistryTest, NamesFoldAsTheRegistryFoldsThem) {
  // Each pair is two spellings of one name. Which comes first does not matter, and in the last
  // pair the capital form is second. U+00B5 goes to U+039C there, a letter of another block, which
  // a fixed offset between cases would miss.
  const std::u16string_view pairs[][2] = {
      {u"\u010C", u"\u010D"}, {u"\u0141", u"\u0142"}, {u"\u0150", u"\u0151"}, {u"\u0178", u"\u00FF"},
      {u"\u03A3", u"\u03C2"}, {u"\u0386", u"\u03AC"}, {u"\u0531", u"\u0561"}, {u"\u2160", u"\u2170"},
      {u"\u2169", u"\u2179"}, {u"x\u00B5", u"X\u039C"},
  };
  HKEY base = Create(HKEY_CURRENT_USER, u"Software\\Fold");
  DWORD n = 0;
  for (const auto& [upper, lower] : pairs) {
    SCOPED_TRACE(plat::reg::Utf16To8(upper));
    const std::u16string a(upper), b(lower);
    // The key is made under the first spelling, and the next call must open it under the second
    // instead of making another.
    RegCloseKey(Create(base, a.c_str()));
    HKEY k = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(base, b.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, &disposition), 0);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(k);
    DWORD one = 1, two = 2;
    // For values the order is turned round: made under the second spelling, overwritten under the
    // first, then read by the second. Both directions of the fold are covered this way.
    ASSERT_EQ(RegSetValueExW(base, b.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4), 0);
    ASSERT_EQ(RegSetValueExW(base, a.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&two), 4), 0);
    EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Fold", b), 2u);
    ++n;
  }
  DWORD keys = 0, values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(base, nullptr, nullptr, nullptr, &keys, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            0);
  // One key and one value for each pair. A higher count would mean a pair that did not fold
  // together, a lower one that two different pairs did.
  EXPECT_EQ(keys, n);
  EXPECT_EQ(values, n);

  // Through code page 932: the roman numerals fold as their wide forms.
  HKEY ansi = Create(HKEY_CURRENT_USER, u"Software\\Fold932");
  const std::string one = plat::ToCodePage(u"\u2160", 932), small = plat::ToCodePage(u"\u2170", 932);
  // Makes sure that the small numeral survives the trip through 932. If it came back as another
  // character, the checks below would no longer be about the fold of U+2170.
  ASSERT_EQ(plat::FromCodePage(small, 932), u"\u2170");
  // The capital numeral makes the value and the small one sets it again; for the key below it is
  // the small one that comes first.
  ASSERT_EQ(RegSetValueExA(ansi, one.c_str(), 0, REG_BINARY, nullptr, 0), 0);
  ASSERT_EQ(RegSetValueExA(ansi, small.c_str(), 0, REG_BINARY, nullptr, 0), 0);
  HKEY sub = nullptr;
  ASSERT_EQ(RegCreateKeyExA(ansi, small.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), 0);
  RegCloseKey(sub);
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(ansi, one.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, &disposition), 0);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(sub);
  ASSERT_EQ(RegQueryInfoKeyW(ansi, nullptr, nullptr, nullptr, &keys, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            0);
  EXPECT_EQ(keys, 1u);
  EXPECT_EQ(values, 1u);
  RegCloseKey(ansi);

  // Lone surrogates: two names, each given back as it was.
  HKEY lone = Create(HKEY_CURRENT_USER, u"Software\\Lone");
  // The third name starts with all of the first and adds a low surrogate, so the two differ only
  // by what follows the shared units.
  const std::u16string s1(u"S\xD800"), s2(u"S\xD801"), pair(u"S\xD800\xDC00");
  DWORD v = 1;
  for (const std::u16string& name : {s1, s2, pair}) {
    ASSERT_EQ(RegSetValueExW(lone, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), 0);
    RegCloseKey(Create(lone, name.c_str()));
    ++v;
  }
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Lone", s1), 1u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Lone", s2), 2u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Lone", pair), 3u);
  // If lone surrogates were replaced when stored, the first two names would both become this one;
  // it must not exist.
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Lone", u"S\uFFFD"), std::nullopt);
  std::vector<std::u16string> names, subkeys;
  WCHAR name[16];
  DWORD cch;
  // The comma-free form &(cch = 16) resets the capacity before each call, because the call before
  // it left the length of a name there.
  for (DWORD i = 0; RegEnumValueW(lone, i, name, &(cch = 16), nullptr, nullptr, nullptr, nullptr) == 0; ++i)
    names.emplace_back(name, cch);
  for (DWORD i = 0; RegEnumKeyExW(lone, i, name, &(cch = 16), nullptr, nullptr, nullptr, nullptr) == 0; ++i)
    subkeys.emplace_back(name, cch);
  EXPECT_EQ(names, (std::vector<std::u16string>{s1, s2, pair}));
  // Subkeys come sorted by their folded units, not in the order made: S D800 is the start of S
  // D800 DC00 and so goes before it, and D801 comes after both. The values above keep the order in
  // which they were set.
  EXPECT_EQ(subkeys, (std::vector<std::u16string>{s1, pair, s2}));
  RegCloseKey(lone);
  RegCloseKey(base);
}

// The upcase table is the Unicode data's simple uppercase mapping of every code unit (where the machine has the
// data of the table's version).
TEST(RegistryUpcase, IsUnicodesSimpleUppercaseMapping) {
  std::ifstream data("/usr/share/unicode/UnicodeData.txt"), age("/usr/share/unicode/DerivedAge.txt");
  std::string first;
  if (!data || !std::getline(age, first)) GTEST_SKIP() << "no Unicode data here";
  // The first line of DerivedAge.txt carries the version of the data. Another version may have
  // mappings the table does not know, so the test is skipped rather than failed.
  if (first.find(std::string("DerivedAge-") + plat::reg::FoldUnicodeVersion() + ".txt") == std::string::npos)
    GTEST_SKIP() << "Unicode data of another version: " << first;
  // Starts with each unit mapped to itself, so that units without an entry or without an uppercase
  // form, surrogates among them, are expected to stay as they are.
  std::vector<char16_t> upper(0x10000);
  for (size_t c = 0; c < upper.size(); ++c) upper[c] = static_cast<char16_t>(c);
  for (std::string line; std::getline(data, line);) {
    std::vector<std::string> f;
    size_t start = 0;
    // Splits at the semicolons. The last field has none after it and is added behind the loop;
    // empty fields are kept, since the fields are told apart by position.
    for (size_t semi; (semi = line.find(';', start)) != std::string::npos; start = semi + 1)
      f.push_back(line.substr(start, semi - start));
    f.push_back(line.substr(start));
    // Field 12, counted from 0, is the simple uppercase mapping; for 0061 it is 0041. When it is
    // empty the character maps to itself, which the table already says.
    if (f.size() < 13 || f[12].empty()) continue;
    const unsigned long code = std::stoul(f[0], nullptr, 16), up = std::stoul(f[12], nullptr, 16);
    // The fold works on single code units, so mappings that start or end beyond FFFF have no place
    // in the table.
    if (code <= 0xFFFF && up <= 0xFFFF) upper[code] = static_cast<char16_t>(up);
  }
  size_t wrong = 0;
  for (size_t c = 0; c < upper.size(); ++c) {
    const char16_t unit = static_cast<char16_t>(c);
    // wrong is raised only on a mismatch, as && stops before it otherwise. The first nine are
    // printed and all are counted, which keeps a badly broken table from flooding the output.
    if (plat::reg::FoldName(std::u16string_view(&unit, 1))[0] != upper[c] && ++wrong < 10)
      ADD_FAILURE() << std::hex << "U+" << c;
  }
  EXPECT_EQ(wrong, 0u);
}

// A store whose names were folded otherwise (schema 2) folds them again at its first open. Sibling keys that now
// fold together become the first made, with the values and subkeys of all, merged level by level; of values
// that now fold together the first made is kept (a key's own before those of keys merged into it), the later
// ones are dropped, each merge and drop a log line; the rest keep their names, data and order.
TEST_F(RegistryTest, AStoreOfTheEarlierFoldIsFoldedAgainAtItsFirstOpen) {
  // v is a copy, so its address can be passed as the data. A failed ASSERT leaves only this
  // lambda, and the test goes on.
  auto dword = [](HKEY k, const char16_t* name, DWORD v) {
    ASSERT_EQ(RegSetValueExW(k, name, 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
  };
  // Placeholders first, named as the earlier fold stored them below.
  HKEY k1 = Create(HKEY_CURRENT_USER, u"Software\\Old\\K1");
  // The order of these writes decides the outcome, because the first made wins. K1 and its values
  // are made before K2, so K1 is the key that stays.
  dword(k1, u"Y1", 1);
  dword(k1, u"Y2", 2);
  dword(k1, u"first", 10);
  HKEY s1 = Create(k1, u"Sub");
  dword(s1, u"x", 1);
  // To be merged into K1. "FIRST" and the x of "SUB" collide with what K1 has already, while
  // "second" and y have no counterpart and must come across.
  HKEY k2 = Create(HKEY_CURRENT_USER, u"Software\\Old\\K2");
  dword(k2, u"Y3", 3);
  dword(k2, u"second", 20);
  dword(k2, u"FIRST", 30);
  HKEY s2 = Create(k2, u"SUB");
  dword(s2, u"x", 2);
  dword(s2, u"y", 5);
  HKEY plain = Create(HKEY_CURRENT_USER, u"Software\\Old\\Plain");
  dword(plain, u"S1", 7);
  for (HKEY k : {k1, s1, k2, s2, plain}) RegCloseKey(k);
  // Ends this thread's use of the database before it is edited from outside; the refolding takes
  // place when the store is next opened, so that open has to be a new one.
  plat::db::CloseThreadConnections();

  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(plat::db::DatabasePath().c_str(), &h), SQLITE_OK);
  // Gives a placeholder row its real name along with the fold that the earlier rule gives for it.
  // The row is found by its folded text alone, whatever key it belongs to, so a placeholder has to
  // be unique in its table; the check for exactly one changed row guards this.
  auto rename = [&](const char* table, const char* placeholder, std::u16string_view name) {
    const std::string sql = std::string("UPDATE ") + table + " SET name = ?1, folded = ?2 WHERE folded = ?3";
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
    const std::string n = plat::reg::Utf16To8(name), old = plat::reg::Utf16To8(plat::testing::EarlierFold(name));
    sqlite3_bind_text(st, 1, n.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, old.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, placeholder, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(h), 1) << placeholder;
    sqlite3_finalize(st);
  };
  rename("reg_keys", "K1", u"\u010C");
  rename("reg_keys", "K2", u"\u010D");
  // By the present fold U+00FF and U+0178 are one name. Of Y1, Y2 and Y3 only Y1, with data 1,
  // should remain: Y2 is later in the same key, and Y3 belongs to the key that is merged in.
  rename("reg_values", "Y1", u"\u00FF");
  rename("reg_values", "Y2", u"\u0178");
  rename("reg_values", "Y3", u"\u00FF");
  rename("reg_values", "S1", u"\u03C2");
  // Marks the store as one of schema 2, which is what makes the next open fold the names again.
  ASSERT_EQ(sqlite3_exec(h, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(h);

  ::testing::internal::CaptureStderr();
  HKEY old = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Old", 0, KEY_READ, &old), ERROR_SUCCESS);
  const std::string log = ::testing::internal::GetCapturedStderr();
  // In UTF-8, C4 8D is U+010D, C5 B8 is U+0178 and C3 BF is U+00FF. These are names of merged keys
  // and dropped values, so the log says what was lost.
  for (const char* named : {"\"\xC4\x8D\"", "\"\xC5\xB8\"", "\"\xC3\xBF\"", "\"FIRST\"", "\"SUB\""})
    EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 6) << log;  // 2 keys merged, 4 values dropped

  // Collects subkey or value names in the order the store gives them. It stops at the first result
  // other than success, so an error looks like a short list and fails the comparison.
  auto list = [](HKEY k, bool keys) {
    std::vector<std::u16string> out;
    WCHAR name[64];
    DWORD cch;
    for (DWORD i = 0;; ++i) {
      LONG rc = keys ? RegEnumKeyExW(k, i, name, &(cch = 64), nullptr, nullptr, nullptr, nullptr)
                     : RegEnumValueW(k, i, name, &(cch = 64), nullptr, nullptr, nullptr, nullptr);
      if (rc != ERROR_SUCCESS) break;
      out.emplace_back(name, cch);
    }
    return out;
  };
  // The merged key keeps the spelling of the first made, U+010C. It is listed after "Plain"
  // because subkeys are sorted and P is the lower unit.
  EXPECT_EQ(list(old, true), (std::vector<std::u16string>{u"Plain", u"\u010C"}));
  RegCloseKey(old);
  HKEY merged = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Old\\\u010D", 0, KEY_READ, &merged), ERROR_SUCCESS);
  // The key's own values come first, in their order, followed by "second" from the merged key.
  EXPECT_EQ(list(merged, false), (std::vector<std::u16string>{u"\u00FF", u"first", u"second"}));
  EXPECT_EQ(list(merged, true), (std::vector<std::u16string>{u"Sub"}));
  RegCloseKey(merged);
  const std::u16string at = u"Software\\Old\\\u010C";
  // The data tells which value was kept: 1 rather than 2 or 3, and below it 10 rather than 30. In
  // the subkey x is 1, not 2, while y can only have come from the merged "SUB".
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, at, u"\u0178"), 1u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, at, u"First"), 10u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, at, u"second"), 20u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, at + u"\\sub", u"x"), 1u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, at + u"\\sub", u"y"), 5u);
  // No other value folds together with this one, yet its row had to be folded again for the
  // capital sigma to find the small final one.
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Old\\Plain", u"\u03A3"), 7u);

  // Every row holds the fold of its name, and the store is of the present schema.
  plat::db::Op op(false);
  ASSERT_NE(op.db(), nullptr);
  for (const char* sql : {"SELECT name, folded FROM reg_keys", "SELECT name, folded FROM reg_values"}) {
    plat::db::Query q(*op.db(), sql);
    ASSERT_TRUE(q.ok());
    size_t rows = 0;
    while (q->Row()) {
      ++rows;
      // Computes the fold from the stored name and compares it with the stored column. A row left
      // with its earlier fold could no longer be found by lookups that use the present one.
      EXPECT_EQ(q->Text(1), plat::reg::NameTo8(plat::reg::FoldName(plat::reg::NameFrom8(q->Text(0)))));
    }
    // Keeps the loop from passing on an empty result. Among the values at least six rows remain:
    // three in the merged key, two in its subkey and one in "Plain".
    EXPECT_GT(rows, 5u);
  }
  plat::db::Query v(*op.db(), "PRAGMA user_version");
  ASSERT_TRUE(v.ok() && v->Row());
  EXPECT_EQ(v->Int(0), plat::db::seed::kSchemaVersion);
  op.Done(true);
}

// The empty part between two backslashes is dropped when a path is taken apart, so both spellings
// lead to one key.
TEST_F(RegistryTest, DoubledSeparatorsAddressTheSameKey) {
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "log", "1");
  EXPECT_EQ(plat::RegReadString(HKEY_CURRENT_USER, u"Software\\\\lmd3", u"log"), u"1");
}

// Subkeys are listed by their folded names and values in the order they were first set. Callers
// that walk a key by index depend on both.
TEST_F(RegistryTest, EnumerationOrder) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"Software\\Order");
  // "C" is made between the others and in upper case: sorting by raw units would put it before "a"
  // and "b", the folded order puts it last.
  for (const char16_t* sub : {u"b", u"C", u"a"}) RegCloseKey(Create(k, sub));
  for (const char16_t* v : {u"zeta", u"alpha", u"Mid"}) ASSERT_EQ(RegSetValueExW(k, v, 0, REG_BINARY, nullptr, 0), 0);
  std::vector<std::u16string> keys, values;
  WCHAR name[16];
  DWORD cch;
  DWORD i = 0;
  LONG rc;
  for (; (rc = RegEnumKeyExW(k, i, name, &(cch = 16), nullptr, nullptr, nullptr, nullptr)) == 0; ++i)
    keys.emplace_back(name, cch);
  // The loop ends on any failure; only this result shows that it ended because the items ran out.
  EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
  for (i = 0; (rc = RegEnumValueW(k, i, name, &(cch = 16), nullptr, nullptr, nullptr, nullptr)) == 0; ++i)
    values.emplace_back(name, cch);
  EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(keys, (std::vector<std::u16string>{u"a", u"b", u"C"}));
  EXPECT_EQ(values, (std::vector<std::u16string>{u"zeta", u"alpha", u"Mid"}));

  // maxData starts at 9 so that the 0 expected for three empty values must have been written by
  // the call.
  DWORD subKeys = 0, maxSub = 0, nValues = 0, maxName = 0, maxData = 9;
  ASSERT_EQ(RegQueryInfoKeyW(k, nullptr, nullptr, nullptr, &subKeys, &maxSub, nullptr, &nValues, &maxName, &maxData,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 3u);
  EXPECT_EQ(maxSub, 1u);
  EXPECT_EQ(nValues, 3u);
  // "alpha" is the longest name with 5 characters; the terminator is not counted.
  EXPECT_EQ(maxName, 5u);
  EXPECT_EQ(maxData, 0u);
  RegCloseKey(k);
}

// The text is 12 characters and a terminator, 26 bytes in all. Each step gives too little room in
// a different way and checks what the call still reports.
TEST_F(RegistryTest, BufferSizes) {
  HKEY k = Create(HKEY_CURRENT_USER, u"Software\\Sizes");
  const char16_t text[] = u"twelve chars";
  ASSERT_EQ(RegSetValueExW(k, u"t", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
  BYTE buf[64];
  // Ten bytes are too few for 26. The call fails but still gives the needed size and the type, so
  // a caller can retry with a larger buffer.
  DWORD size = 10, type = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"t", nullptr, &type, buf, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof text);
  EXPECT_EQ(type, REG_SZ);
  size = 0;
  // Without a buffer the size going in does not matter: 0 is no error here, and the full size
  // comes back.
  EXPECT_EQ(RegQueryValueExW(k, u"t", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof text);
  // With neither buffer nor size the call only asks whether the value exists. A buffer without a
  // size, on the next line, is refused because its length is unknown.
  EXPECT_EQ(RegQueryValueExW(k, u"t", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExW(k, u"t", nullptr, nullptr, buf, nullptr), ERROR_INVALID_PARAMETER);
  size = sizeof text;
  EXPECT_EQ(RegQueryValueExW(k, u"t", nullptr, nullptr, buf, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::memcmp(buf, text, sizeof text), 0);

  WCHAR name[2];
  DWORD cch = 1;  // no room for "t" and its terminator
  // Ample room for the data, so only the name can be the cause of the failure that follows.
  size = sizeof buf;
  EXPECT_EQ(RegEnumValueW(k, 0, name, &cch, nullptr, nullptr, buf, &size), ERROR_MORE_DATA);
  // Now the name fits exactly, one character and its terminator, and the data does not. The needed
  // data size is reported, and cch holds the name's length without the terminator.
  cch = 2;
  size = 4;
  EXPECT_EQ(RegEnumValueW(k, 0, name, &cch, nullptr, nullptr, buf, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof text);
  EXPECT_EQ(cch, 1u);
  RegCloseKey(k);
}

TEST_F(RegistryTest, Errors) {
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Missing", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(k, nullptr);
  // A handle no call has given out. It must be told from an open one and refused, not followed as
  // a pointer.
  HKEY bogus = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x12345));
  EXPECT_EQ(RegOpenKeyExW(bogus, u"x", 0, KEY_READ, &k), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExW(bogus, u"x", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExW(nullptr, u"x", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(bogus), ERROR_INVALID_HANDLE);

  HKEY w = Create(HKEY_CURRENT_USER, u"Software\\Errors");
  // Once closed, a handle is as invalid as one that never existed, both for a second close and for
  // a write.
  ASSERT_EQ(RegCloseKey(w), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(w), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueExW(w, u"x", 0, REG_BINARY, nullptr, 0), ERROR_INVALID_HANDLE);

  HKEY r = nullptr;
  // A handle opened for reading only. "x" does not exist, yet deleting it answers
  // ERROR_ACCESS_DENIED: the rights of the handle are checked before the value is looked for. The
  // query has the right it needs and so gets as far as finding nothing.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Errors", 0, KEY_READ, &r), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(r, u"x", 0, REG_BINARY, nullptr, 0), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueW(r, u"x"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCreateKeyExW(r, u"sub", 0, nullptr, 0, KEY_READ, nullptr, &k, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryValueExW(r, u"x", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  RegCloseKey(r);
  // The opposite rights: reading is refused, while the delete is allowed to look and reports that
  // the value is missing.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Errors", 0, KEY_SET_VALUE, &w), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExW(w, u"x", nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueW(w, u"x"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(w);
}

// Key names of at most 255 characters, value names of at most 16,383, trees of at most 512 levels and at most
// 32 made in one call: past them a call is refused and makes nothing, so a name the calls made always fits the
// enumeration's documented buffers.
TEST_F(RegistryTest, NamesAndDepthKeepTheRegistrysLimits) {
  HKEY base = Create(HKEY_CURRENT_USER, u"Software\\Limits");
  // Taken after the base key exists, so the comparison further down covers only what the refused
  // calls might have left behind.
  const auto before = plat::testing::StoreSnapshot::TakeRows();
  struct KeyCase {
    std::u16string sub;
    LONG rc;
  };
  std::u16string deep33, deep600;
  for (int i = 0; i < 33; ++i) deep33 += u"d\\";
  for (int i = 0; i < 600; ++i) deep600 += u"e\\";
  // The third path starts with a valid name, "ok", before the one that is too long. It shows that
  // a path is refused as a whole, without leaving its first levels made.
  const KeyCase refused[] = {
      {std::u16string(256, u'k'), ERROR_INVALID_PARAMETER},
      {std::u16string(1000, u'k'), ERROR_INVALID_PARAMETER},
      {u"ok\\" + std::u16string(256, u'k') + u"\\x", ERROR_INVALID_PARAMETER},
      {deep33, ERROR_INVALID_PARAMETER},
      {deep600, ERROR_INVALID_PARAMETER},
  };
  for (const KeyCase& c : refused) {
    // A handle that is not null going in, so the null expected after the call proves that a
    // refused call clears it.
    HKEY k = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegCreateKeyExW(base, c.sub.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), c.rc)
        << c.sub.size();
    EXPECT_EQ(k, nullptr);
    // Opening such a path is no parameter error: a key with that name cannot exist, so the answer
    // is that it was not found.
    EXPECT_EQ(RegOpenKeyExW(base, c.sub.c_str(), 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
  }
  HKEY a = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegCreateKeyExA(base, std::string(256, 'k').c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &a, nullptr),
            ERROR_INVALID_PARAMETER);
  const std::vector<BYTE> one{1};
  // 16384 is one more than the limit. Only setting such a name is refused as invalid; the query
  // and the delete simply do not find it.
  for (size_t n : {16384u, 100000u}) {
    const std::u16string name(n, u'v');
    EXPECT_EQ(RegSetValueExW(base, name.c_str(), 0, REG_BINARY, one.data(), 1), ERROR_INVALID_PARAMETER) << n;
    EXPECT_EQ(RegSetValueExA(base, std::string(n, 'v').c_str(), 0, REG_BINARY, one.data(), 1),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExW(base, name.c_str(), nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueW(base, name.c_str()), ERROR_FILE_NOT_FOUND);
  }
  EXPECT_EQ(plat::testing::StoreSnapshot::TakeRows().RowsDiffFrom(before), "");

  // At the limits everything is made, and reads back through the documented buffers.
  RegCloseKey(Create(base, std::u16string(255, u'k').c_str()));
  // Exactly at the limit of 16,383; the buffer of 16384 used to read it back has room for this and
  // the terminator.
  const std::u16string longest(16383, u'v');
  ASSERT_EQ(RegSetValueExW(base, longest.c_str(), 0, REG_BINARY, one.data(), 1), ERROR_SUCCESS);
  std::vector<WCHAR> name(256);
  DWORD cch = 256;
  ASSERT_EQ(RegEnumKeyExW(base, 0, name.data(), &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(cch, 255u);
  name.resize(16384);
  cch = 16384;
  ASSERT_EQ(RegEnumValueW(base, 0, name.data(), &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(cch, 16383u);

  // 512 levels below the hive, 32 at a time: "Software\Limits" and 15 calls of 32, then 30 more.
  HKEY k = base;
  std::u16string levels32;
  for (int i = 0; i < 32; ++i) levels32 += u"L\\";
  // "Software\Limits" is 2 levels and each call adds 32, so k ends at level 2 + 15 * 32 = 482, and
  // the 30 below it reach 512.
  for (int call = 0; call < 15; ++call) {
    HKEY next = nullptr;
    ASSERT_EQ(RegCreateKeyExW(k, levels32.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &next, nullptr),
              ERROR_SUCCESS)
        << call;
    // Handles of the levels passed on the way are closed here; base is left open, as it is closed
    // at the end of the test.
    if (k != base) RegCloseKey(k);
    k = next;
  }
  std::u16string levels30;
  for (int i = 0; i < 30; ++i) levels30 += u"M\\";
  HKEY last = nullptr;
  ASSERT_EQ(RegCreateKeyExW(k, levels30.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &last, nullptr),
            ERROR_SUCCESS);
  HKEY deeper = reinterpret_cast<HKEY>(1);
  // This would be level 513. It is a single level, so the limit on the depth of the tree refuses
  // it and not the limit for one call.
  EXPECT_EQ(RegCreateKeyExW(last, u"N", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &deeper, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(deeper, nullptr);
  // Levels that are there are opened however many.
  HKEY again = nullptr;
  EXPECT_EQ(RegCreateKeyExW(k, levels30.c_str(), 0, nullptr, 0, KEY_READ, nullptr, &again, nullptr), ERROR_SUCCESS);
  RegCloseKey(again);
  cch = 256;
  // The deepest key still has no subkey, so the refused call left nothing there.
  EXPECT_EQ(RegEnumKeyExW(last, 0, name.data(), &cch, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(last);
  RegCloseKey(k);
  RegCloseKey(base);
}

TEST_F(RegistryTest, WritesOfANamedValueCanBeMadeToFail) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"Software\\Fail");
  const BYTE old[] = {1, 2}, now[] = {3};
  ASSERT_EQ(RegSetValueExW(k, u"Piece2", 0, REG_BINARY, old, 2), ERROR_SUCCESS);
  // Given in upper case on purpose: the writes refused below spell the name "Piece2" and "piece2",
  // so the match follows the fold, in the wide and the ANSI form alike.
  plat::testing::FailRegistryValueWrites(u"PIECE2");
  EXPECT_EQ(RegSetValueExW(k, u"Piece2", 0, REG_BINARY, now, 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegSetValueExA(k, "piece2", 0, REG_BINARY, now, 1), ERROR_ACCESS_DENIED);
  // Another value of the same key is written as usual; the failure is tied to the one name.
  EXPECT_EQ(RegSetValueExW(k, u"Piece1", 0, REG_BINARY, now, 1), ERROR_SUCCESS);
  // The refused writes left the two old bytes as they were.
  EXPECT_EQ(QueryW(k, u"Piece2"), std::vector<BYTE>(old, old + 2));
  plat::testing::FailRegistryValueWrites(u"");
  EXPECT_EQ(RegSetValueExW(k, u"Piece2", 0, REG_BINARY, now, 1), ERROR_SUCCESS);
  RegCloseKey(k);
}

TEST_F(RegistryTest, DeleteKeys) {
  HKEY parent = Create(HKEY_LOCAL_MACHINE, u"Software\\Del");
  // This handle stays open while its key is deleted further down, to see what it answers
  // afterwards.
  HKEY child = Create(parent, u"Child");
  RegCloseKey(Create(child, u"Grandchild"));
  EXPECT_EQ(RegDeleteKeyW(parent, u"Child"), ERROR_ACCESS_DENIED);  // has a subkey
  EXPECT_EQ(RegDeleteKeyW(parent, u"Nope"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u""), ERROR_ACCESS_DENIED);
  // A key can be deleted once it has no subkeys, so the lowest goes first. Both deletes also use
  // another case than the one the keys were made with.
  EXPECT_EQ(RegDeleteKeyW(child, u"GRANDCHILD"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(parent, u"child"), ERROR_SUCCESS);

  // The open handle now answers "deleted", whatever is asked.
  DWORD n = 0;
  EXPECT_EQ(RegQueryValueExW(child, u"x", nullptr, nullptr, nullptr, &n), ERROR_KEY_DELETED);
  EXPECT_EQ(RegSetValueExW(child, u"x", 0, REG_DWORD, reinterpret_cast<BYTE*>(&n), 4), ERROR_KEY_DELETED);
  WCHAR name[8];
  DWORD cch = 8;
  EXPECT_EQ(RegEnumKeyExW(child, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
  HKEY k = nullptr;
  EXPECT_EQ(RegCreateKeyExW(child, u"again", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
            ERROR_KEY_DELETED);
  // Only the key is gone; the handle is still this process's own and has to be closed like others.
  EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);

  ASSERT_EQ(plat::RegWriteDword(HKEY_LOCAL_MACHINE, u"Software\\Del\\a\\b\\c", u"v", 1), ERROR_SUCCESS);
  // RegDeleteTree takes the levels below along, where RegDeleteKeyW would refuse a key with a
  // subkey.
  EXPECT_EQ(plat::RegDeleteTree(HKEY_LOCAL_MACHINE, u"Software\\Del\\a"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExW(parent, u"a", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
  RegCloseKey(parent);
}

// Keys made in a call that fails are gone after it, and made again they take values; a key deleted and
// made again in one call is the new one.
TEST_F(RegistryTest, KeysOfAFailedCallAreGone) {
  {
    // Writes made while this object lives belong to one call. They can be read back within it, but
    // Finish(true) reports the call as failed and they are undone together.
    plat::StoreCall call;
    EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"v", 1), ERROR_SUCCESS);
    EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"v"), 1u);
    call.Finish(true);
  }
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Made\\Sub", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
  // "Made" was never named on its own; it came into being on the way to "Sub". It must be gone
  // too, or the failed call would leave an empty parent.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Made", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
  // The path is written again at once in the same process, so anything still held in memory about
  // the undone keys would lead this write astray.
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"w", 2), ERROR_SUCCESS);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"w"), 2u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"v"), std::nullopt);
  {
    // Deletes and makes the same path within one call that succeeds. The old w must not come back
    // with the key, while the new x stays.
    plat::StoreCall call;
    EXPECT_EQ(plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\Made"), ERROR_SUCCESS);
    EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"x", 3), ERROR_SUCCESS);
    call.Finish(false);
  }
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"w"), std::nullopt);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Made\\Sub", u"x"), 3u);
}

TEST_F(RegistryTest, CorruptStoreIsReportedAndKept) {
  // The hive file is put in place before the first registry call of the test, so that the call
  // meets it when it opens the store.
  plat::EnsurePrivateFolder(machine_.folder() / "registry");
  std::ofstream(machine_.folder() / "registry" / "HKCU.json") << "{ not json";
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &k), ERROR_BADDB);
  // Writing is refused like reading. If the write went ahead on an empty store, the contents of
  // the unreadable file would be lost to the program.
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software", u"v", 1), ERROR_BADDB);
  std::ifstream in(machine_.folder() / "registry" / "HKCU.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{ not json");
  // The failed open leaves no database behind either, so a later one cannot take a half-made store
  // for the real one.
  EXPECT_FALSE(std::filesystem::exists(machine_.folder() / "machine.db"));
}

// Made through one root and opened through the other, which shows that HKEY_CLASSES_ROOT is the
// same place in the store and not a copy.
TEST_F(RegistryTest, ClassesRootIsMachineSoftwareClasses) {
  HKEY k = Create(HKEY_CLASSES_ROOT, u".lmd");
  RegCloseKey(k);
  HKEY m = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Classes\\.lmd", 0, KEY_READ, &m), ERROR_SUCCESS);
  RegCloseKey(m);
}

using regtest::ExitCode;
using regtest::SpawnChild;

// The child reads "fromParent" and answers with "fromChild"; the store is shared through the machine folder.
TEST_F(RegistryTest, AnotherProcessSeesChangesAtOnce) {
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3\\xproc", "fromParent", "hello");
  // Read before the child writes, so this process holds the store as it was.
  EXPECT_FALSE(plat::RegReadString(HKEY_CURRENT_USER, u"Software\\lmd3\\xproc", u"fromChild"));
  // ExitCode waits for the child to end, so its write is finished before the read below. Exit code
  // 0 means that it found "fromParent" and stored its answer; 3 or 4 would tell which of the two
  // failed.
  EXPECT_EQ(ExitCode(SpawnChild({"Software\\lmd3\\xproc"})), 0);
  EXPECT_EQ(plat::RegReadString(HKEY_CURRENT_USER, u"Software\\lmd3\\xproc", u"fromChild"), u"seen hello");
}

TEST_F(RegistryTest, KeyDeletedByAnotherProcess) {
  machine_.SetRegistryDword(HKEY_CURRENT_USER, "Software\\gone\\sub", "v", 1);
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\gone\\sub", 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
  ASSERT_EQ(ExitCode(SpawnChild({"delete", "Software\\gone"})), 0);
  DWORD size = 0;
  // This process made no change itself, so the handle has to find out at its next use that the key
  // is gone.
  EXPECT_EQ(RegQueryValueExW(k, u"v", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegSetValueExW(k, u"v", 0, REG_BINARY, nullptr, 0), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
}

// Writers in several processes at once lose no change.
TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
  const int n = 25;
  // Both children are started before this process begins its own loop, so that the three writers
  // can overlap. Their prefixes a, b and p keep the names apart, and a missing value can only be a
  // lost write.
  pid_t a = SpawnChild({"Software\\many", "a", std::to_string(n)});
  pid_t b = SpawnChild({"Software\\many", "b", std::to_string(n)});
  for (int i = 0; i < n; ++i) {
    std::u16string name = u"p";
    for (char c : std::to_string(i)) name.push_back(static_cast<char16_t>(c));
    ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\many", name, static_cast<DWORD>(i)), ERROR_SUCCESS);
  }
  // The child ends with 5 as soon as one of its writes fails, so 0 means that all 25 were
  // accepted.
  EXPECT_EQ(ExitCode(a), 0);
  EXPECT_EQ(ExitCode(b), 0);
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\many", 0, KEY_READ, &k), ERROR_SUCCESS);
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  // 25 values from each of three writers, 75 in all. Fewer would mean that one writer had stored
  // its view of the key over another's.
  EXPECT_EQ(values, 3u * n);
  RegCloseKey(k);
}

// A read-modify-write under the registry lock is not interleaved with another thread's; the locking thread's
// own calls (and a nested lock) go ahead.
TEST_F(RegistryTest, LockedReadModifyWriteLosesNoUpdate) {
  // The key is made before the threads start, because they only open it.
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"Software\\counter");
  RegCloseKey(k);
  auto bump = [](int times) {
    for (int i = 0; i < times; ++i) {
      // Held until the end of the round, so the read, the increment and the write count as one
      // step. The second lock would block for good if the lock could not be taken again by the
      // thread that holds it.
      plat::reg::RegistryLock lock(HKEY_LOCAL_MACHINE);
      plat::reg::RegistryLock nested(HKEY_LOCAL_MACHINE);
      HKEY h = nullptr;
      ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\counter", 0, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
      DWORD n = 0, size = sizeof n;
      // The result is not checked because the first round finds no value; n then stays 0 and the
      // count starts from there.
      RegQueryValueExA(h, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&n), &size);
      // Gives way between reading and writing, the point where the other thread could read the
      // same number if the lock did not keep it out.
      std::this_thread::yield();
      ++n;
      ASSERT_EQ(RegSetValueExA(h, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), sizeof n), ERROR_SUCCESS);
      RegCloseKey(h);
    }
  };
  std::thread a(bump, 30), b(bump, 30);
  a.join();
  b.join();
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\counter", 0, KEY_READ, &h), ERROR_SUCCESS);
  DWORD n = 0, size = sizeof n;
  EXPECT_EQ(RegQueryValueExA(h, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&n), &size), ERROR_SUCCESS);
  RegCloseKey(h);
  // Two threads with 30 rounds each. Had both read the same number once, one increment would be
  // lost and the sum would be below 60.
  EXPECT_EQ(n, 60u);
}

}  // namespace
