#include "platform/text/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"

namespace {

// Reference conversion through iconv.
std::string Iconv(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(in.size() * 4 + 8, '\0');
  char* ip = const_cast<char*>(in.data());
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  EXPECT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<size_t>(-1));
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}

std::string Utf16Bytes(const std::u16string& s) {
  std::string b;
  for (char16_t c : s) {
    b.push_back(static_cast<char>(c & 0xFF));
    b.push_back(static_cast<char>(c >> 8));
  }
  return b;
}

std::string ToMb(UINT cp, const std::u16string& s, DWORD flags = 0, LPCSTR def = nullptr, BOOL* used = nullptr) {
  int n = WideCharToMultiByte(cp, flags, s.data(), static_cast<int>(s.size()), nullptr, 0, def, used);
  std::string out(static_cast<size_t>(n), '\0');
  EXPECT_EQ(WideCharToMultiByte(cp, flags, s.data(), static_cast<int>(s.size()), out.data(), n, def, used), n);
  return out;
}

std::u16string ToWide(UINT cp, const std::string& s, DWORD flags = 0) {
  int n = MultiByteToWideChar(cp, flags, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::u16string out(static_cast<size_t>(n), u'\0');
  if (n) {
    EXPECT_EQ(MultiByteToWideChar(cp, flags, s.data(), static_cast<int>(s.size()), out.data(), n), n);
  }
  return out;
}

TEST(CodePage, ShiftJisRoundTripsMatchIconv) {
  const std::u16string cases[] = {
      u"漢字テキスト", u"ｶﾀｶﾅﾃｷｽﾄ", u"C:\\drivers\\~1", u"ユーザー定義1", u"①Ⅱ㈱髙﨑",
      u"mixed ABC かな ｶﾅ 表示", u"―～∥－￢",
  };
  for (const auto& text : cases) {
    std::string expected = Iconv("CP932", "UTF-16LE", Utf16Bytes(text));
    std::string bytes = ToMb(932, text);
    EXPECT_EQ(bytes, expected) << plat::Utf16ToUtf8(text);
    EXPECT_EQ(ToWide(932, bytes), text) << plat::Utf16ToUtf8(text);
    EXPECT_EQ(plat::FromCodePage(bytes, 932), text);
    EXPECT_EQ(plat::ToCodePage(text, 932), expected);
  }
  // 0x5C and 0x7E stay the ASCII characters.
  EXPECT_EQ(ToWide(932, "\\~"), u"\\~");
}

TEST(CodePage, LeadBytesMatchIconv) {
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    char* ip = &in;
    size_t il = 1;
    char out[8];
    char* op = out;
    size_t ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    bool incomplete = iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) && errno == EINVAL;
    EXPECT_EQ(IsDBCSLeadByteEx(932, static_cast<BYTE>(b)) != 0, incomplete) << b;
  }
  iconv_close(cd);
  EXPECT_TRUE(IsDBCSLeadByteEx(932, 0x81));
  EXPECT_TRUE(IsDBCSLeadByteEx(932, 0xFC));
  EXPECT_FALSE(IsDBCSLeadByteEx(932, 0xA1));
  EXPECT_FALSE(IsDBCSLeadByteEx(1252, 0x81));
  EXPECT_FALSE(IsDBCSLeadByteEx(CP_UTF8, 0xE3));
}

// Every byte, every lead and trail byte pair and every UTF-16 unit of a code page, converted through iconv and
// through the platform; the differences, at most `limit` of them.
std::vector<std::string> DifferencesFromIconv(UINT cp, const char* name, size_t limit = 20) {
  std::vector<std::string> diffs;
  auto note = [&](const char* what, unsigned code, unsigned want, unsigned got) {
    if (diffs.size() >= limit) return;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%u %s %04X: iconv %04X, platform %04X", cp, what, code, want, got);
    diffs.push_back(buf);
  };
  iconv_t dec = iconv_open("UTF-16LE", name);
  iconv_t enc = iconv_open(name, "UTF-16LE");
  if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) return {"no iconv " + std::string(name)};
  constexpr unsigned kNone = 0xFFFFFFFF;
  constexpr unsigned kIncomplete = 0xFFFFFFFE;
  // One character of iconv's: its unit (or bytes), kIncomplete, or kNone.
  auto run = [](iconv_t cd, const char* in, size_t n, size_t unitSize) -> unsigned {
    char out[8];
    char* ip = const_cast<char*>(in);
    char* op = out;
    size_t il = n, ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return errno == EINVAL ? kIncomplete : kNone;
    iconv(cd, nullptr, nullptr, &op, &ol);
    const size_t got = sizeof out - ol;
    if (il != 0 || got == 0 || got > 2 || (unitSize == 2 && got != 2)) return kNone;
    const auto* u = reinterpret_cast<const unsigned char*>(out);
    return unitSize == 2 ? (u[0] | (u[1] << 8)) : got == 1 ? u[0] : (u[0] << 8 | u[1]);
  };
  // The platform's one character, or kNone when it used a default.
  auto decode = [&](const char* in, int n) -> unsigned {
    WCHAR w[4];
    int got = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, in, n, w, 4);
    return got == 1 ? w[0] : kNone;
  };
  const bool windows1252 = cp == 1252;
  auto hole = [&](unsigned b) { return windows1252 && (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D); };
  std::vector<unsigned> leads;
  for (unsigned b = 0; b < 256; ++b) {
    const char in = static_cast<char>(b);
    unsigned want = run(dec, &in, 1, 2);
    const bool lead = IsDBCSLeadByteEx(cp, static_cast<BYTE>(b)) != 0;
    if (lead != (want == kIncomplete)) note("lead byte", b, want == kIncomplete, lead);
    if (want == kIncomplete) {
      leads.push_back(b);
      continue;
    }
    if (hole(b)) want = b;  // as Windows: the five holes of 1252 are the C1 controls
    if (unsigned got = decode(&in, 1); got != want) note("byte", b, want, got);
  }
  for (unsigned b : leads)
    for (unsigned t = 0; t < 256; ++t) {
      const char in[2] = {static_cast<char>(b), static_cast<char>(t)};
      unsigned want = run(dec, in, 2, 2);
      if (want == kIncomplete) want = kNone;
      if (unsigned got = decode(in, 2); got != want) note("pair", b << 8 | t, want, got);
    }
  for (unsigned c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    const char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    unsigned want = run(enc, in, 2, 1);
    if (want == kIncomplete) want = kNone;
    if (hole(c)) want = c;
    const WCHAR w = static_cast<WCHAR>(c);
    char out[4];
    BOOL used = FALSE;
    const int n = WideCharToMultiByte(cp, 0, &w, 1, out, 4, nullptr, &used);
    const auto* u = reinterpret_cast<const unsigned char*>(out);
    const unsigned got = used || n < 1 || n > 2 ? kNone : n == 1 ? u[0] : (u[0] << 8 | u[1]);
    if (got != want) note("unit", c, want, got);
  }
  iconv_close(dec);
  iconv_close(enc);
  return diffs;
}

TEST(CodePage, TablesMatchIconvBothWays) {
  const std::pair<UINT, const char*> pages[] = {
      {932, "CP932"},       {936, "CP936"},       {949, "CP949"},       {950, "CP950"},
      {437, "CP437"},       {850, "CP850"},       {852, "CP852"},       {866, "CP866"},
      {874, "CP874"},       {1250, "CP1250"},     {1251, "CP1251"},     {1252, "CP1252"},
      {1253, "CP1253"},     {1254, "CP1254"},     {1255, "CP1255"},     {1256, "CP1256"},
      {1257, "CP1257"},     {1258, "CP1258"},     {20127, "ANSI_X3.4-1968"}, {28591, "ISO-8859-1"},
      {28592, "ISO-8859-2"}, {28595, "ISO-8859-5"}, {28597, "ISO-8859-7"}, {28599, "ISO-8859-9"},
      {28605, "ISO-8859-15"},
  };
  for (const auto& [cp, name] : pages) {
    ASSERT_TRUE(plat::IsCodePageSupported(cp)) << cp;
    const auto diffs = DifferencesFromIconv(cp, name);
    std::string text;
    for (const auto& d : diffs) text += d + "\n";
    EXPECT_TRUE(diffs.empty()) << text;
  }
}

TEST(CodePage, AnsiFollowsMachine) {
  plat::testing::MachineFixture machine;
  EXPECT_EQ(GetACP(), 932u);
  EXPECT_TRUE(IsDBCSLeadByte(0x82));
  EXPECT_EQ(ToWide(CP_ACP, "\xC9"), u"ﾉ");
  EXPECT_EQ(plat::Utf16ToAnsi(u"日本"), "\x93\xFA\x96\x7B");

  plat::MachineInfo info;
  info.ansiCodePage = 1252;
  machine.SetMachine(info);
  EXPECT_EQ(GetACP(), 1252u);
  EXPECT_FALSE(IsDBCSLeadByte(0x82));
  EXPECT_EQ(ToWide(CP_ACP, "\xC9\x80\x81"), u"É€\u0081");
  EXPECT_EQ(plat::AnsiToUtf16("caf\xE9"), u"café");
  EXPECT_EQ(ToMb(CP_OEMCP, u"日"), "?");
}

TEST(CodePage, DefaultCharacter) {
  struct Case {
    UINT cp;
    std::u16string text;
    DWORD flags;
    const char* def;
    std::string expected;
    BOOL used;
  };
  const Case cases[] = {
      {932, u"abc", 0, nullptr, "abc", FALSE},
      {932, u"a€b", 0, nullptr, "a?b", TRUE},
      {932, u"a€b", 0, "*", "a*b", TRUE},
      {932, u"a€b", 0, "\x81\x45", "a\x81\x45" "b", TRUE},
      {932, u"x\U0001F600y", 0, nullptr, "x?y", TRUE},
      {932, u"\u00A5", 0, nullptr, "\\", FALSE},
      {932, u"\u00A5", WC_NO_BEST_FIT_CHARS, nullptr, "?", TRUE},
      {1252, u"é漢", 0, nullptr, "\xE9?", TRUE},
      {20127, u"aé", 0, nullptr, "a?", TRUE},
  };
  for (const auto& c : cases) {
    BOOL used = 7;
    EXPECT_EQ(ToMb(c.cp, c.text, c.flags, c.def, &used), c.expected) << c.cp << " " << plat::Utf16ToUtf8(c.text);
    EXPECT_EQ(used, c.used) << plat::Utf16ToUtf8(c.text);
  }
}

TEST(CodePage, InvalidMultiByte) {
  // A lead byte whose next byte cannot trail stands alone; the next byte is kept.
  EXPECT_EQ(ToWide(932, "\x82" " "), u"\u30FB" u" ");
  // A pair with no character is one default character.
  EXPECT_EQ(ToWide(932, "\x85\x40" "a"), u"\u30FB" u"a");
  EXPECT_EQ(ToWide(932, "a\x82"), u"a\u30FB");
  SetLastError(0);
  char bad[] = "\x82";
  EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bad, 1, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  char sjis[] = "\x82\xA0";
  EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, sjis, 2, nullptr, 0), 1);
}

TEST(CodePage, BufferSizes) {
  const char* text = "\x93\xFA\x96\x7B" "a";  // 日本a
  EXPECT_EQ(MultiByteToWideChar(932, 0, text, -1, nullptr, 0), 4);  // with the terminator
  WCHAR w[4];
  EXPECT_EQ(MultiByteToWideChar(932, 0, text, -1, w, 4), 4);
  EXPECT_EQ(std::u16string(w), u"日本a");
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(932, 0, text, -1, w, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

  EXPECT_EQ(WideCharToMultiByte(932, 0, u"日本a", -1, nullptr, 0, nullptr, nullptr), 6);
  char b[6];
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"日本a", -1, b, 5, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"日本a", -1, b, 6, nullptr, nullptr), 6);
  EXPECT_STREQ(b, text);
}

TEST(CodePage, BadArguments) {
  struct Case {
    UINT cp;
    const char* in;
    int len;
    DWORD flags;
    DWORD error;
  };
  const Case cases[] = {
      {932, nullptr, 3, 0, ERROR_INVALID_PARAMETER},
      {932, "abc", 0, 0, ERROR_INVALID_PARAMETER},
      {932, "abc", -2, 0, ERROR_INVALID_PARAMETER},
      {12345, "abc", 3, 0, ERROR_INVALID_PARAMETER},
      {CP_UTF8, "abc", 3, MB_PRECOMPOSED, ERROR_INVALID_FLAGS},
  };
  for (const auto& c : cases) {
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(c.cp, c.flags, c.in, c.len, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), c.error) << c.cp;
  }
  BOOL used;
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 0, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(932, 0, u"a", 1, nullptr, 5, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(plat::IsCodePageSupported(12345));
  EXPECT_EQ(plat::ToCodePage(u"a", 12345), "");
}

TEST(Utf, SurrogatePairsRoundTrip) {
  const std::u16string text = u"a\U0001F600b\U00020BB7";
  const std::string utf8 = "a\xF0\x9F\x98\x80" "b\xF0\xA0\xAE\xB7";
  EXPECT_EQ(plat::Utf16ToUtf8(text), utf8);
  EXPECT_EQ(plat::Utf8ToUtf16(utf8), text);
  EXPECT_EQ(ToMb(CP_UTF8, text), utf8);
  EXPECT_EQ(ToWide(CP_UTF8, utf8), text);
}

TEST(Utf, InvalidSequencesBecomeReplacement) {
  struct Case {
    std::string in;
    std::u16string out;
  };
  const Case cases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},
      {"\xE3\x81" "x", u"\uFFFDx"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::Utf8ToUtf16(c.in), c.out);
    EXPECT_EQ(ToWide(CP_UTF8, c.in), c.out);
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.in.data(), static_cast<int>(c.in.size()),
                                  nullptr, 0),
              0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  }
  const std::u16string lone = u"x\xD800y";
  EXPECT_EQ(plat::Utf16ToUtf8(lone), "x\xEF\xBF\xBDy");
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 3, nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

}  // namespace
