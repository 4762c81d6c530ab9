#include <gtest/gtest.h>

#include <stdexcept>

#include "server/crypto.h"
#include "server/folders.h"
#include "server/handlers.h"
#include "server/jobs.h"
#include "server/origins.h"
#include "server/service.h"
#include "server/sjis.h"
#include "server/util.h"

namespace lm3 {
namespace {

TEST(ShiftJis, Decodes) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"\x82\xa0", "\xe3\x81\x82"},                   // hiragana a
      {"\x88\x9f", "\xe4\xba\x9c"},                   // U+4E9C
      {"\xb1", "\xef\xbd\xb1"},                       // half-width katakana U+FF71
      {"\xf0\x40", "\xef\xbf\xbd"},                   // user-defined area
      {"\xf9\xfc", "\xef\xbf\xbd"},
      {"\x80", "\xc2\x80"},
      {"abc\\\"", "abc\\\""},
      {"\x82", "\xef\xbf\xbd"},                       // lead byte at the end
      {"\x82\x31", "\xef\xbf\xbd" "1"},               // trail below 0x40 is read again
      {"\x82\x7f", "\xef\xbf\xbd\x7f"},               // 0x7F likewise
      {"\x82\x40", "\xef\xbf\xbd"},                   // no entry: consumed
      {"\x81\xfd", "\xef\xbf\xbd"},
      {"\xa0\xfd\xff", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"\x83\x5c", "\xe3\x82\xbd"},                   // katakana so: trail byte 0x5C
      {"\x87\x40", "\xe2\x91\xa0"},                   // circled 1 (row 13)
      {"\xed\x40", "\xe7\xba\x8a"},                   // U+7E8A (IBM extension, second copy)
      {"\xfa\x40", "\xe2\x85\xb0"},                   // small roman numeral one (IBM extension)
      {std::string("\x00", 1), std::string("\x00", 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.want, ShiftJisToUtf8(c.in)) << c.in;
}

TEST(Base64Url, DecodesAsThePrintProgramSends) {
  struct Case {
    std::string in, want;
    bool ok;
  };
  const Case cases[] = {
      {"aHR0cHM6Ly9hLmV4YW1wbGUvP3g9MQ", "https://a.example/?x=1", true},
      {"aHR0cHM6Ly9hLmV4YW1wbGUvP3g9MQ==", "https://a.example/?x=1", true},  // padding accepted
      {"aHR0\r\ncHM6", "https:", true},
      {"-_-_", "\xfb\xff\xbf", true},
      {"", "", true},
      {"aHR0cHM6*y9h", "https:", false},  // fault: the complete groups before it
      {"aHR0c", "htt", false},            // one character left
      {"aH=0cHM6", "", false},
  };
  for (const auto& c : cases) {
    Decoded d = Base64UrlDecode(c.in);
    EXPECT_EQ(c.want, d.bytes) << c.in;
    EXPECT_EQ(c.ok, d.ok) << c.in;
  }
}

TEST(DecryptData, CounterMode) {
  const std::string key(32, '\x11');
  const std::string iv = "0123456789abcdef";
  const std::string plain = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
  std::string blob = EncryptData(key, iv, plain);
  EXPECT_EQ(plain.size() + 16, blob.size());
  EXPECT_EQ(plain, GetDecryptData(key, blob));
  EXPECT_EQ("", GetDecryptData(key, iv));
  // Known answer: AES-256-CTR with an all-zero key and counter block.
  std::string zeros(32, '\0');
  std::string ks = GetDecryptData(zeros, std::string(16, '\0') + std::string(16, '\0'));
  std::string hex;
  HexToBytes("dc95c078a2408989ad48a21492842087", hex);
  EXPECT_EQ(hex, ks);
  EXPECT_THROW(GetDecryptData(std::string(16, 'k'), blob), std::invalid_argument);
  EXPECT_THROW(GetDecryptData(key, "short"), std::invalid_argument);
}

TEST(StartToken, ChangesEveryTenMinutes) {
  std::tm a{};
  a.tm_year = 119;
  a.tm_mon = 0;
  a.tm_mday = 5;
  a.tm_hour = 9;
  a.tm_min = 7;
  EXPECT_EQ("P2019159" "0S", CreateKey(a, "P", "S"));
  std::tm b = a;
  b.tm_min = 9;
  std::tm c = a;
  c.tm_min = 10;
  EXPECT_EQ(KeyToHash(CreateKey(a, "p", "s")), KeyToHash(CreateKey(b, "p", "s")));
  EXPECT_NE(KeyToHash(CreateKey(a, "p", "s")), KeyToHash(CreateKey(c, "p", "s")));
  std::string token = KeyToHash("x");
  EXPECT_EQ(40u, token.size());
  EXPECT_EQ(Base64Encode(Sha512("x")).substr(0, 40), token);
  EXPECT_EQ(88u, Base64Encode(Sha512("x")).size());
}

TEST(Paths, CleanPathAndOrigin) {
  const std::pair<std::string, std::string> paths[] = {
      {"/lmd/", "/lmd/"}, {"//a//b", "/a/b"}, {"/a/./b/", "/a/b/"}, {"/a/../../b", "/b"}, {"/..", "/"}, {"", "/"},
      {"/", "/"}, {"/a/b", "/a/b"}, {"/a/.", "/a"}, {"/a/..", "/"}, {"/a//", "/a/"}, {"a/b", "/a/b"},
      {"/.hidden/x..", "/.hidden/x.."},
  };
  for (const auto& [in, want] : paths) EXPECT_EQ(want, CleanPath(in)) << in;
  EXPECT_EQ("shop.example:8443", StripScheme("https://shop.example:8443"));
  EXPECT_EQ("a.example", StripScheme("http://a.example"));
  EXPECT_EQ("null", StripScheme("null"));
  const std::pair<std::string, std::string> actions[] = {
      {"/api/lmd/1/print", "print"}, {"/api/lmd/1/", ""}, {"/api/lmd/1", ""}, {"/inapi/lmd/1/event/x", "event"},
      {"api/lmd/1/print", ""}, {"", ""}, {"////", ""}, {"/a/b/c/d/e", "d"},
  };
  for (const auto& [path, action] : actions) EXPECT_EQ(action, ActionOf(path)) << path;
}

TEST(Folders, DevelopmentOverride) {
  EXPECT_EQ(fs::path("/dev/exe"), DevOverride("/home/u/AppData/Local/Temp/x", "/dev/exe"));
  EXPECT_EQ(fs::path("/home/u/temp/x"), DevOverride("/home/u/temp/x", "/dev/exe"));
  EXPECT_EQ(fs::path("/a/Temp"), DevOverride("/a/Temp", ""));
}

TEST(Ids, UuidForm) {
  std::string id = NewUuid();
  ASSERT_EQ(36u, id.size());
  EXPECT_EQ('4', id[14]);
  EXPECT_NE(NewUuid(), id);
  EXPECT_EQ(64u, RandomHex(32).size());
}

}  // namespace
}  // namespace lm3
