/*
 * Checks the server's text and byte conversions against fixed answers and against second
 * implementations of the same rules. The Shift_JIS tests lean on one another: IndexCodePoint reads
 * the machine's code page table by pointer, one test pins that table by count and hash, and
 * StandardDecode uses it as the reference that ShiftJisToUtf8 must match over all byte pairs. The
 * header tests run the HTTP library beside the server's own functions and compare the results. The
 * rest compares Base64, AES, token, path and id functions with known values. There is no fixture,
 * so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/crypto.h"
#include "server/folders.h"
#include "server/handlers.h"
#include "server/jobs.h"
#include "server/origins.h"
#include "server/service.h"
#include "server/sjis.h"
#include "server/util.h"
#include "lister/uPrinterList.h"
#include "platform/text/text.h"

namespace lm3 {
namespace {

TEST(ShiftJis, Decodes) {
  struct Case {
    std::string in, want;
  };
  // Some literals are split, as in "\xbd" "1", because a hex escape takes all the hex digits after
  // it and would swallow the 1. The last case gives its length, since a string built from a plain
  // "\x00" would be empty.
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
      {"\x82\x40", "\xef\xbf\xbd" "@"},               // no entry: the ASCII trail is read again
      {"\x82\x5c\x5c\x22", "\xef\xbf\xbd\\\\\""},      // likewise a backslash
      {"\x82\x80", "\xef\xbf\xbd"},                   // no entry, trail not ASCII: consumed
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

// The standard's jis0208 index by pointer, from the machine's code page 932 table.
char32_t IndexCodePoint(unsigned pointer) {
  // A lead byte covers 188 trail positions, and the leads run 0x81-0x9F (31 of them), then go on
  // at 0xE0. Pointer 283 gives 283 / 188 = 1, so lead 0x82, and 283 % 188 = 95, so trail 0xA0: the
  // pair for hiragana a.
  const unsigned lead = pointer / 188 + (pointer / 188 < 0x1F ? 0x81 : 0xC1);
  const unsigned t = pointer % 188;
  // No trail byte is 0x7F, so the offset grows by one there: t 0x3E gives 0x7E and t 0x3F gives
  // 0x80.
  const unsigned trail = t + (t < 0x3F ? 0x40 : 0x41);
  // Callers take 0 to mean that the pair has no entry.
  return plat::Cp932Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
}

// The standard's Shift_JIS decoder, byte by byte with a lead state and a byte put back; the user-defined area
// gives U+FFFD as the lister's reader wants. Counts in `putBack` the trail bytes read again.
std::string StandardDecode(const std::string& in, int& putBack) {
  std::string out;
  auto emit = [&](char32_t cp) {
    // One UTF-16 unit is written per call, so a code point above U+FFFF would lose its upper bits
    // here.
    char16_t unit = static_cast<char16_t>(cp);
    out += plat::Utf16ToUtf8(std::u16string_view(&unit, 1));
  };
  unsigned lead = 0;
  // The loop makes one round past the last byte, so that a lead byte still waiting there comes out
  // as U+FFFD.
  for (size_t i = 0; i <= in.size(); ++i) {
    if (i == in.size()) {
      if (lead != 0) emit(0xFFFD);
      break;
    }
    const unsigned byte = static_cast<unsigned char>(in[i]);
    if (lead != 0) {
      const unsigned l = lead;
      // The state is cleared before the pair is judged, so a trail byte that is put back is read
      // as a fresh byte.
      lead = 0;
      // The inverse of IndexCodePoint, with the same two gaps: 0x82 0xA0 gives (0x82 - 0x81) * 188
      // + 0xA0 - 0x41 = 283.
      const unsigned offset = byte < 0x7F ? 0x40 : 0x41;
      const unsigned leadOffset = l < 0xA0 ? 0x81 : 0xC1;
      long pointer = -1;
      if ((byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC))
        pointer = static_cast<long>((l - leadOffset) * 188 + byte - offset);
      // Ten leads of 188 pointers: 8836 is 47 * 188, the pair F0 40, and 10715 is the pair F9 FC.
      // Both bytes are consumed for one U+FFFD, even when the trail is ASCII.
      if (pointer >= 8836 && pointer <= 10715) {
        emit(0xFFFD);
        continue;
      }
      const char32_t cp = pointer >= 0 ? IndexCodePoint(static_cast<unsigned>(pointer)) : 0;
      if (cp) {
        emit(cp);
        continue;
      }
      if (byte <= 0x7F) {
        // The loop's own increment brings i back to this byte. As lead is 0 by then, the byte is
        // emitted in the next round and the loop cannot stick.
        --i;
        ++putBack;
      }
      emit(0xFFFD);
      continue;
    }
    if (byte <= 0x80) {
      emit(byte);
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      // The half-width katakana lie in one run: 0xB1 gives 0xFF61 + 0x10 = U+FF71.
      emit(0xFF61 - 0xA1 + byte);
    } else if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
      lead = byte;
    } else {
      // What is left for this branch is 0xA0 and 0xFD-0xFF, which are neither characters nor lead
      // bytes.
      emit(0xFFFD);
    }
  }
  return out;
}

TEST(ShiftJis, TheTableIsTheStandardsIndex) {
  // FNV-1a over the index's code points (0 for none, four bytes little-endian) by pointer 0-11279 outside the
  // user-defined area, and the number of entries, as the standard's index file gives them.
  uint64_t h = 0xcbf29ce484222325ull;
  int entries = 0;
  // 60 lead bytes (31 up to 0x9F, 29 from 0xE0 to 0xFC) times 188 trails make 11280 pointers.
  for (unsigned p = 0; p < 11280; ++p) {
    if (p >= 8836 && p <= 10715) continue;
    const uint32_t cp = IndexCodePoint(p);
    entries += cp != 0;
    for (int k = 0; k < 4; ++k) {
      // FNV-1a mixes the byte in before it multiplies; the other order is a different hash and
      // would not give the value expected below.
      h ^= (cp >> (8 * k)) & 0xFF;
      h *= 0x100000001b3ull;
    }
  }
  EXPECT_EQ(7724, entries);
  EXPECT_EQ(0x61ea270f7188f488ull, h);
}

TEST(ShiftJis, DecodesEveryPairAsTheStandardDecoder) {
  int putBack = 0, differ = 0;
  // The tails decide what follows the pair: the end of the input, a backslash and a quote that a
  // wrongly consumed trail would swallow, or a lead byte that is cut off.
  const std::string tails[] = {"", "\\\"", "\x82"};
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned b = 0; b < 256; ++b)
      for (const std::string& tail : tails) {
        const std::string in = std::string{static_cast<char>(a), static_cast<char>(b)} + tail;
        const std::string want = StandardDecode(in, putBack);
        // The differences are all counted, but only the first five are reported, as ++differ runs
        // before the comparison with 5.
        if (ShiftJisToUtf8(in) != want && ++differ <= 5) ADD_FAILURE() << std::hex << a << " " << b << " " << tail;
      }
  EXPECT_EQ(0, differ);
  EXPECT_LT(3 * 1000, putBack);  // the cases reach the trail bytes read again
}

// The lister's JSON string for every UTF-16 unit, written in code page 932 and in others, read as the server reads it.
TEST(ShiftJis, TheListersJsonStaysValid) {
  int checked = 0, exact = 0;
  for (const UINT codePage : {932u, 1252u, 936u, 65001u})
    for (uint32_t u = 0; u <= 0xFFFF; ++u) {
      const char16_t c = static_cast<char16_t>(u);
      // The character stands directly before each backslash and quote, where the lead byte of a
      // broken pair would swallow the escape and end the string early.
      const std::u16string name = {c, u'\\', c, u'"', c, u'\\'};
      const std::string bytes = plat::ToCodePage(u"[{\"name\":" + lmn::JsonString(name, codePage) + u"}]", codePage);
      // With exceptions off, a parse error gives a discarded value, which fails the is_array()
      // test below instead of throwing.
      const auto j = nlohmann::json::parse(ShiftJisToUtf8(bytes), nullptr, false);
      ASSERT_TRUE(j.is_array() && j.size() == 1 && j[0].is_object()) << codePage << " " << std::hex << u;
      const std::string got = j[0]["name"].get<std::string>();
      // Where char is signed, the bytes of multi-byte UTF-8 are negative; b >= 0 keeps them from
      // counting as control characters.
      const auto controls = std::count_if(got.begin(), got.end(), [](char b) { return b >= 0 && b < 0x20; });
      // The name holds two backslashes of its own and c three times, so a c that is a backslash
      // makes five. The quotes and control characters below are counted in the same way.
      ASSERT_EQ(std::count(got.begin(), got.end(), '\\'), 2 + (c == u'\\') * 3) << codePage << " " << std::hex << u;
      ASSERT_EQ(std::count(got.begin(), got.end(), '"'), 1 + (c == u'"') * 3) << codePage << " " << std::hex << u;
      ASSERT_EQ(controls, (u < 0x20) * 3) << codePage << " " << std::hex << u;
      // In code page 932 the name comes back, or its best fit in the code page; the reader refuses the
      // user-defined area.
      if (codePage == 932 && (u < 0xD800 || u > 0xDFFF)) {
        const std::string bestFit = plat::Utf16ToUtf8(plat::FromCodePage(plat::ToCodePage(name, 932), 932));
        std::u16string refused = name;
        // U+E000-U+E757 are 1880 units, as many as the ten leads of the user-defined area have
        // pairs.
        if (u >= 0xE000 && u <= 0xE757) std::replace(refused.begin(), refused.end(), c, u'\uFFFD');
        ASSERT_TRUE(got == plat::Utf16ToUtf8(name) || got == bestFit || got == plat::Utf16ToUtf8(refused))
            << std::hex << u;
        exact += got == plat::Utf16ToUtf8(name);
      }
      ++checked;
    }
  EXPECT_EQ(4 * 0x10000, checked);
  // A lower bound on the exact matches, since the test above would also pass if names came back
  // only as their best fit.
  EXPECT_LT(7000, exact);  // the code page's own characters come back as they are
  // A stray lead byte before an escaped backslash, as a result written in another code page holds.
  const std::string stray = "[{\"name\":\"\x82\\\\\"}]";
  const auto j = nlohmann::json::parse(ShiftJisToUtf8(stray), nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  // 0x82 0x5C has no entry, so the lead becomes U+FFFD and the backslash is read again. It still
  // pairs with the second one, and JSON turns the two into one.
  EXPECT_EQ("\xef\xbf\xbd\\", j[0]["name"].get<std::string>());
}

TEST(Base64Url, DecodesAsThePrintProgramSends) {
  struct Case {
    std::string in, want;
    bool ok;
  };
  // The first input has 30 characters: seven groups of four give 21 bytes, and the two left over
  // give the last one. When ok is false, the bytes decoded up to then are still returned.
  const Case cases[] = {
      {"aHR0cHM6Ly9hLmV4YW1wbGUvP3g9MQ", "https://a.example/?x=1", true},
      {"aHR0cHM6Ly9hLmV4YW1wbGUvP3g9MQ==", "https://a.example/?x=", false},  // "=": the group that holds it goes
      {"aHR0cHM6Ly9hLmV4YW1wbGUvP3g9MTI=", "https://a.example/?x=", false},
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
  // Counter mode adds no padding, so the blob is longer than the text only by the 16 bytes of the
  // counter block in front. A blob of those 16 bytes alone is an empty text.
  EXPECT_EQ(plain.size() + 16, blob.size());
  EXPECT_EQ(plain, GetDecryptData(key, blob));
  EXPECT_EQ("", GetDecryptData(key, iv));
  // Known answer: AES-256-CTR with an all-zero key and counter block.
  std::string zeros(32, '\0');
  std::string ks = GetDecryptData(zeros, std::string(16, '\0') + std::string(16, '\0'));
  std::string hex;
  HexToBytes("dc95c078a2408989ad48a21492842087", hex);
  EXPECT_EQ(hex, ks);
  // A key of 16 bytes is refused, not taken for a shorter AES key, and so is a blob too short to
  // hold the counter block.
  EXPECT_THROW(GetDecryptData(std::string(16, 'k'), blob), std::invalid_argument);
  EXPECT_THROW(GetDecryptData(key, "short"), std::invalid_argument);
}

TEST(StartToken, ChangesEveryTenMinutes) {
  std::tm a{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 5 January 2019, 09:07.
  a.tm_year = 119;
  a.tm_mon = 0;
  a.tm_mday = 5;
  a.tm_hour = 9;
  a.tm_min = 7;
  // The parts are written without leading zeros: P, 2019, 1, 5, 9, then the minute divided by ten
  // (7 gives 0), then S. Minute 9 below falls in the same slot, and minute 10 begins the next.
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
  // SHA-512 gives 64 bytes, which are 88 characters of Base64 with padding; the token is the first
  // 40 of them.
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
  // The action is the fourth segment of a path that begins with a slash, so "/a/b/c/d/e" gives d,
  // and a path without the leading slash comes out one short.
  const std::pair<std::string, std::string> actions[] = {
      {"/api/lmd/1/print", "print"}, {"/api/lmd/1/", ""}, {"/api/lmd/1", ""}, {"/inapi/lmd/1/event/x", "event"},
      {"api/lmd/1/print", ""}, {"", ""}, {"////", ""}, {"/a/b/c/d/e", "d"},
  };
  for (const auto& [path, action] : actions) EXPECT_EQ(action, ActionOf(path)) << path;
}

TEST(Headers, ValueOfIsTheLayersFirstOfTheName) {
  httplib::Request req;
  for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Origin", "https://a.example"}, {"origin", "https://b.example"}, {"X-A", "1"}, {"x-ab", "2"},
           {"Accept-Language", "ja"}, {"\xc3\x89t\xc3\xa9", "e"}, {"Empty", ""}})
    req.headers.emplace(name, value);
  // The expected value comes from the library itself, so duplicates, prefixes such as "X", a
  // trailing blank and non-ASCII letters must behave as they do there.
  for (const char* name : {"Origin", "ORIGIN", "origin", "x-a", "X-AB", "x-a ", "X", "accept-language",
                           "\xc3\x89T\xc3\xa9", "\xc3\xa9t\xc3\xa9", "Empty", "Referer", ""})
    EXPECT_EQ(req.get_header_value(name), HeaderValueOf(req, name)) << name;
  EXPECT_EQ("https://a.example", HeaderValueOf(req, "ORIGIN"));
}

TEST(Headers, AHeadsPathIsDecodedAsTheLayerDecodesIt) {
  for (const char* path : {"/api/lmd/1/version", "/a+b/c", "/a%20b", "/%41%2f%2F", "/%u0041x", "/%zz%4", "/x%",
                           "/\xe3\x81\x82", "/a%2Bb"}) {
    const httplib::Request req = HeadRequest(std::string("GET ") + path + "?s=1 HTTP/1.1\r\nHost: x\r\n\r\n");
    // The false leaves a plus sign as it is: in a path it stands for itself, and only %XX is
    // decoded.
    EXPECT_EQ(httplib::detail::decode_url(path, false), req.path) << path;
    EXPECT_EQ("1", req.get_param_value("s")) << path;
  }
}

TEST(Headers, AnswerContentIsTheLayersSetContent) {
  using Lines = std::vector<std::pair<std::string, std::string>>;
  const Lines before[] = {
      {},
      {{"Content-Type", "application/json"}},
      {{"content-type", "application/json"}, {"Vary", "Origin"}},
      {{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", "*"}},
      {{"Content-Type", "application/json"}, {"CONTENT-TYPE", "application/json"}},
      {{"Content-Typ", "application/json"}, {"Content-Types", "x"}},
  };
  for (const Lines& lines : before) {
    httplib::Response want, got;
    for (const auto& [name, value] : lines) {
      want.headers.emplace(name, value);
      got.headers.emplace(name, value);
    }
    want.body = got.body = "old";
    want.set_content("{\"a\":1}", "application/json");
    SetAnswerContent(got, "{\"a\":1}", "application/json");
    EXPECT_EQ(want.body, got.body);
    // The lines are compared as an ordered list, so the spelling of the names and the order must
    // agree too, not only the values.
    EXPECT_EQ(Lines(want.headers.begin(), want.headers.end()), Lines(got.headers.begin(), got.headers.end()))
        << lines.size();
  }
}

TEST(Folders, DevelopmentOverride) {
  EXPECT_EQ(fs::path("/dev/exe"), DevOverride("/home/u/AppData/Local/Temp/x", "/dev/exe"));
  EXPECT_EQ(fs::path("/home/u/temp/x"), DevOverride("/home/u/temp/x", "/dev/exe"));
  EXPECT_EQ(fs::path("/a/Temp"), DevOverride("/a/Temp", ""));
}

TEST(Ids, UuidForm) {
  std::string id = NewUuid();
  ASSERT_EQ(36u, id.size());
  // After eight digits, a hyphen, four digits and a hyphen comes the version digit at index 14; 4
  // marks a random UUID.
  EXPECT_EQ('4', id[14]);
  EXPECT_NE(NewUuid(), id);
  EXPECT_EQ(64u, RandomHex(32).size());
}

}  // namespace
}  // namespace lm3
