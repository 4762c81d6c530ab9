/*
 * Converts text between UTF-16, UTF-8 and single- or double-byte code pages, for string helpers
 * and for the Win32 functions at the end. A code page is expanded on first use from generated
 * tables into direct lookup arrays, which all threads then share; UTF-8 is computed without
 * tables. The converters append to a string and return false when something had to be replaced.
 * The Win32 functions check their arguments, convert the whole input, and only then look at the
 * caller's buffer, so a size query and the real conversion agree on the length.
 */
#include "platform/text/codepage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/text/text.h"

namespace plat {

namespace {

// U+FFFF is a Unicode noncharacter, so it can mark an empty table entry without hiding a real
// mapping.
constexpr char16_t kUnmapped = 0xFFFF;
constexpr char16_t kReplacement = 0xFFFD;

// One code page as tables built once per process from the generated data: bytes to UTF-16 and UTF-16 to bytes.
struct CodePage {
  struct Bytes {
    uint8_t len = 0;  // 0: not mappable
    bool bestFit = false;
    uint8_t b[2] = {0, 0};
  };
  UINT id = 0;
  std::array<bool, 256> lead{};
  std::array<char16_t, 256> single{};
  std::vector<char16_t> pair;  // lead * 256 + trail, only when the page has lead bytes
  std::vector<Bytes> enc;      // per UTF-16 unit (surrogates never map)
  char16_t defaultUnicode = u'?';
  uint8_t defaultChar = '?';
  bool hasLeads = false;
  bool asciiSame = false;  // 0x00-0x7F are those units, both ways
};

// The tables generated at build time from iconv (gen_codepages).
struct GeneratedPage {
  UINT id;
  const char16_t* single;   // 256 units, kUnmapped for none and for lead bytes
  const uint8_t* leads;     // the lead bytes, ascending
  size_t leadCount;
  const char16_t* pairs;    // per lead byte, trails 0x40-0xFF
  const char16_t* fixUnits; // the encoder's choices that differ from the decoding table read backwards
  const uint8_t* fixBytes;  // per fix: length (0: none), first and second byte
  size_t fixCount;
};

#include "platform/text/codepage_tables.inc"

// Returns null when no generated table has this id; callers take that as an unsupported page.
std::unique_ptr<CodePage> Build(UINT cp) {
  const GeneratedPage* gen = nullptr;
  for (const GeneratedPage& g : kGeneratedPages)
    if (g.id == cp) gen = &g;
  if (!gen) return nullptr;
  auto page = std::make_unique<CodePage>();
  page->id = cp;
  // The unit that stands in for undecodable bytes: U+30FB for 932, a question mark for the other
  // pages.
  if (cp == 932) page->defaultUnicode = 0x30FB;
  std::copy(gen->single, gen->single + 256, page->single.begin());
  for (size_t k = 0; k < gen->leadCount; ++k) page->lead[gen->leads[k]] = true;
  page->hasLeads = gen->leadCount > 0;
  if (page->hasLeads) {
    // Each lead byte has 192 generated units, for trails 0x40 to 0xFF, copied to lead * 256 +
    // trail. Lead 0x81 with trail 0x40 lands at 33024 + 64 = 33088. Slots of other leads and of
    // trails below 0x40 stay unmapped.
    page->pair.assign(65536, kUnmapped);
    for (size_t k = 0; k < gen->leadCount; ++k)
      std::copy(gen->pairs + k * 192, gen->pairs + (k + 1) * 192, page->pair.begin() + gen->leads[k] * 256 + 0x40);
  }
  // The encoder: the decoding table read backwards (first byte sequence of a unit wins), then the encoder's
  // own choice among duplicates and its one-way (best-fit) mappings.
  page->enc.resize(65536);
  // Marks the units that some byte sequence decodes to; the bestFit pass below needs it to
  // recognise one-way mappings.
  std::vector<bool> decodable(65536, false);
  for (int b = 0; b < 256; ++b) {
    const char16_t u = page->single[b];
    if (page->lead[b] || u == kUnmapped) continue;
    decodable[u] = true;
    // Only an empty entry is filled, so the lowest byte wins. Single bytes go before pairs, so a
    // unit reachable both ways is encoded as one byte.
    if (!page->enc[u].len) page->enc[u] = CodePage::Bytes{1, false, {static_cast<uint8_t>(b), 0}};
  }
  for (size_t k = 0; k < gen->leadCount; ++k)
    for (int t = 0x40; t < 256; ++t) {
      const char16_t u = gen->pairs[k * 192 + (t - 0x40)];
      if (u == kUnmapped) continue;
      decodable[u] = true;
      if (!page->enc[u].len) page->enc[u] = CodePage::Bytes{2, false, {gen->leads[k], static_cast<uint8_t>(t)}};
    }
  for (size_t i = 0; i < gen->fixCount; ++i) {
    const uint8_t* f = gen->fixBytes + 3 * i;
    // Overwrites what the backward reading chose. A length of 0 removes the mapping altogether.
    page->enc[gen->fixUnits[i]] = CodePage::Bytes{f[0], false, {f[1], static_cast<uint8_t>(f[0] == 2 ? f[2] : 0)}};
  }
  // Must follow the fixes, which add units that can be encoded but that no bytes decode to. Those
  // are the best-fit ones, refused when the caller forbids best fit.
  for (uint32_t c = 0; c < 65536; ++c)
    if (page->enc[c].len) page->enc[c].bestFit = !decodable[c];
  // Windows maps the five holes of 1252 to the same C1 controls.
  if (cp == 1252)
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
      page->single[b] = static_cast<char16_t>(b);
      page->enc[b] = CodePage::Bytes{1, false, {static_cast<uint8_t>(b), 0}};
    }
  // Checked on the finished tables in both directions. A single differing unit turns off the
  // shortcut the converters take for values below 0x80.
  page->asciiSame = true;
  for (int b = 0; b < 0x80; ++b) {
    const CodePage::Bytes& e = page->enc[b];
    if (page->lead[b] || page->single[b] != b || e.len != 1 || e.b[0] != b || e.bestFit) page->asciiSame = false;
  }
  return page;
}

// Pages are built once and never freed: each thread keeps the one it used last.
const CodePage* GetPage(UINT cp) {
  // A repeated request for the same page is answered from these two without taking the lock. The
  // pointer stays valid because the map owns the page and no entry is ever erased.
  thread_local UINT lastId = 0;
  thread_local const CodePage* last = nullptr;
  if (last && lastId == cp) return last;
  static std::mutex mu;
  static std::map<UINT, std::unique_ptr<CodePage>> pages;
  // Held during Build too, so two threads asking for a new page do not both build it.
  std::lock_guard<std::mutex> lock(mu);
  auto it = pages.find(cp);
  if (it != pages.end()) {
    lastId = cp;
    return last = it->second.get();
  }
  auto page = Build(cp);
  const CodePage* result = page.get();
  // An unknown page is not remembered: the caller gets null, and the next request looks for it
  // again.
  if (page) {
    pages.emplace(cp, std::move(page));
    lastId = cp;
    last = result;
  }
  return result;
}

// The OEM, Mac and thread pages all become the machine's ANSI page. That page may itself be UTF-8,
// so callers compare with CP_UTF8 only after resolving.
UINT Resolve(UINT cp) {
  if (cp == CP_ACP || cp == CP_OEMCP || cp == CP_MACCP || cp == CP_THREAD_ACP) return GetACP();
  return cp;
}

// UTF-8 decoding; each maximal invalid subsequence becomes one U+FFFD. Returns false on invalid input.
bool DecodeUtf8(const uint8_t* s, size_t n, std::u16string& out) {
  bool ok = true;
  size_t i = 0;
  while (i < n) {
    uint8_t c = s[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int need = 0;
    uint32_t cp = 0;
    // The range allowed for the next byte. The lead bytes below narrow it for the second byte
    // only, and the loop widens it again after that.
    uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      cp = c & 0x0F;
      // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
      // encode a surrogate.
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      cp = c & 0x07;
      // After F0 a second byte below 90 would be an overlong form; after F4 one above 8F would
      // pass U+10FFFF.
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      out.push_back(kReplacement);
      ok = false;
      ++i;
      continue;
    }
    size_t j = i + 1;
    int got = 0;
    while (got < need && j < n) {
      uint8_t t = s[j];
      if (t < lo || t > hi) break;
      lo = 0x80;
      hi = 0xBF;
      cp = (cp << 6) | (t & 0x3F);
      ++j;
      ++got;
    }
    if (got < need) {
      out.push_back(kReplacement);
      ok = false;
      // Goes on at the byte that broke the sequence, which may start a character. E2 82 41 gives
      // one U+FFFD for E2 82, then the letter A.
      i = j;
      continue;
    }
    // Beyond the BMP a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper bits
    // 0x3D give D83D and lower ten bits 0x200 give DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i = j;
  }
  return ok;
}

// UTF-16 to UTF-8; lone surrogates become U+FFFD. Returns false when there was one.
bool EncodeUtf8(const char16_t* s, size_t n, std::string& out) {
  bool ok = true;
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The low surrogate is skipped so that
      // it is not taken for a lone one.
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
      ok = false;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return ok;
}

// Appends to out and returns false if any byte or pair was replaced by the page's default unit.
bool DecodePage(const CodePage& page, const uint8_t* s, size_t n, std::u16string& out) {
  bool ok = true;
  out.reserve(out.size() + n);
  for (size_t i = 0; i < n; ++i) {
    uint8_t b = s[i];
    if (b < 0x80 && page.asciiSame) {
      out.push_back(b);
      continue;
    }
    if (page.lead[b]) {
      // A lead byte takes a following byte of the trail range with it; otherwise it stands alone.
      if (i + 1 < n && s[i + 1] >= 0x40) {
        char16_t u = page.pair[b * 256 + s[i + 1]];
        // The trail is consumed before the mapping is tested, so an unmapped pair gives one
        // default unit, not two. With a trail below 0x40, such as the digit 1 (0x31), only the
        // lead is replaced and the digit is decoded by itself.
        ++i;
        if (u != kUnmapped) {
          out.push_back(u);
          continue;
        }
      }
      out.push_back(page.defaultUnicode);
      ok = false;
      continue;
    }
    char16_t u = page.single[b];
    if (u == kUnmapped) {
      out.push_back(page.defaultUnicode);
      ok = false;
    } else {
      out.push_back(u);
    }
  }
  return ok;
}

// Returns false when a character had no mapping (the default was used).
bool EncodePage(const CodePage& page, const char16_t* s, size_t n, bool bestFit, std::string_view defaultChar,
                std::string& out) {
  bool ok = true;
  out.reserve(out.size() + n);
  for (size_t i = 0; i < n; ++i) {
    char16_t c = s[i];
    if (c < 0x80 && page.asciiSame) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    const CodePage::Bytes& e = page.enc[c];
    // The one-byte case is split off from the general append below. With bestFit false, a one-way
    // mapping counts as no mapping in both.
    if (e.len == 1 && (bestFit || !e.bestFit)) {
      out.push_back(static_cast<char>(e.b[0]));
      continue;
    }
    if (e.len && (bestFit || !e.bestFit)) {
      out.append(reinterpret_cast<const char*>(e.b), e.len);
      continue;
    }
    // A surrogate pair is one character.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
    // Added once for a whole surrogate pair, since the low half was skipped above. The default may
    // be two bytes long.
    out += defaultChar;
    ok = false;
  }
  return ok;
}

}  // namespace

bool IsCodePageSupported(UINT codePage) {
  UINT cp = Resolve(codePage);
  return cp == CP_UTF8 || GetPage(cp) != nullptr;
}

// Returns 0 for a byte that is no lead in page 932, a trail below 0x40 or a pair without a
// mapping.
char16_t Cp932Pair(unsigned char lead, unsigned char trail) {
  const CodePage* page = GetPage(932);
  if (!page || !page->lead[lead] || trail < 0x40) return 0;
  const char16_t u = page->pair[lead * 256 + trail];
  return u == kUnmapped ? 0 : u;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  EncodeUtf8(text.data(), text.size(), out);
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  DecodeUtf8(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out);
  return out;
}

// Best fit is allowed, and what still has no mapping becomes the page's default character without
// notice to the caller. An unsupported page gives an empty string.
std::string ToCodePage(std::u16string_view text, UINT codePage) {
  UINT cp = Resolve(codePage);
  if (cp == CP_UTF8) return Utf16ToUtf8(text);
  const CodePage* page = GetPage(cp);
  std::string out;
  const char def = page ? static_cast<char>(page->defaultChar) : '?';
  if (page) EncodePage(*page, text.data(), text.size(), true, std::string_view(&def, 1), out);
  return out;
}

// Undecodable bytes become the default unit; an unsupported page gives an empty string.
std::u16string FromCodePage(std::string_view bytes, UINT codePage) {
  UINT cp = Resolve(codePage);
  if (cp == CP_UTF8) return Utf8ToUtf16(bytes);
  const CodePage* page = GetPage(cp);
  std::u16string out;
  out.reserve(bytes.size());
  if (page) DecodePage(*page, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
  return out;
}

std::u16string AnsiToUtf16(std::string_view text) { return FromCodePage(text, CP_ACP); }
std::string Utf16ToAnsi(std::u16string_view text) { return ToCodePage(text, CP_ACP); }

// Returns the longest start of ansi that fits in the given number of bytes without splitting a
// two-byte character. It walks from the front because a trail byte can have the value of a lead.
// For a letter followed by a two-byte character and a limit of 2, keep stops at 1, as 1 + 2
// exceeds 2. The result views the caller's bytes.
std::string_view AnsiPrefix(std::string_view ansi, size_t bytes) {
  const UINT cp = GetACP();
  size_t keep = 0;
  while (keep < ansi.size()) {
    const size_t step = IsDBCSLeadByteEx(cp, static_cast<BYTE>(ansi[keep])) && keep + 1 < ansi.size() ? 2 : 1;
    if (keep + step > bytes) break;
    keep += step;
  }
  return ansi.substr(0, keep);
}

}  // namespace plat

// machine.json is parsed again only when the file changed.
UINT GetACP() { return plat::SharedMachineInfo()->ansiCodePage; }
UINT GetOEMCP() { return GetACP(); }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int cbMultiByte, LPWSTR wideChar,
                        int cchWideChar) {
  // A length of -1 means null-terminated input. A null output is accepted only with size 0, the
  // size query.
  if (!multiByte || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 || (!wideChar && cchWideChar != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  UINT cp = plat::Resolve(codePage);
  // UTF-8 takes only the strict flag. Other pages also accept the three composition and glyph
  // flags, which have no effect on the result here.
  const DWORD allowed =
      cp == CP_UTF8 ? MB_ERR_INVALID_CHARS : (MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS);
  if (flags & ~allowed) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  // With -1 the terminator is converted and counted as well: "ab" gives 3. With an explicit length
  // no terminator is added.
  size_t n = cbMultiByte == -1 ? std::strlen(multiByte) + 1 : static_cast<size_t>(cbMultiByte);
  const auto* bytes = reinterpret_cast<const uint8_t*>(multiByte);
  std::u16string out;
  bool ok;
  if (cp == CP_UTF8) {
    ok = plat::DecodeUtf8(bytes, n, out);
  } else {
    const plat::CodePage* page = plat::GetPage(cp);
    if (!page) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    ok = plat::DecodePage(*page, bytes, n, out);
  }
  // Replacements count as an error only under the strict flag; otherwise the text with default
  // units is returned.
  if (!ok && (flags & MB_ERR_INVALID_CHARS)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (cchWideChar == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(cchWideChar)) {
    // A short buffer is filled with as many units as fit, yet the call answers 0 with an error.
    std::memcpy(wideChar, out.data(), static_cast<size_t>(cchWideChar) * sizeof(char16_t));
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(wideChar, out.data(), out.size() * sizeof(char16_t));
  return static_cast<int>(out.size());
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideChar, int cchWideChar, LPSTR multiByte,
                        int cbMultiByte, LPCSTR lpDefaultChar, BOOL* lpUsedDefaultChar) {
  if (!wideChar || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 || (!multiByte && cbMultiByte != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  UINT cp = plat::Resolve(codePage);
  size_t n = 0;
  // As in the other direction, -1 includes the terminator in the count.
  if (cchWideChar == -1) {
    while (wideChar[n]) ++n;
    ++n;
  } else {
    n = static_cast<size_t>(cchWideChar);
  }
  std::string out;
  bool ok;
  if (cp == CP_UTF8) {
    // For UTF-8 neither default-character argument may be given, not even to ask whether one was
    // used.
    if (lpDefaultChar || lpUsedDefaultChar) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    if (flags & ~WC_ERR_INVALID_CHARS) {
      SetLastError(ERROR_INVALID_FLAGS);
      return 0;
    }
    ok = plat::EncodeUtf8(wideChar, n, out);
    if (!ok && (flags & WC_ERR_INVALID_CHARS)) {
      SetLastError(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
  } else {
    // Of these flags only WC_NO_BEST_FIT_CHARS changes the conversion; the others are accepted
    // without effect.
    const DWORD allowed =
        WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS;
    if (flags & ~allowed) {
      SetLastError(ERROR_INVALID_FLAGS);
      return 0;
    }
    const plat::CodePage* page = plat::GetPage(cp);
    if (!page) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    char def[2] = {static_cast<char>(page->defaultChar), 0};
    size_t defLen = 1;
    // An empty default string keeps the page's own default. The second byte is used only when the
    // first is a lead byte of this page; otherwise the default is one byte.
    if (lpDefaultChar && lpDefaultChar[0]) {
      auto b0 = static_cast<uint8_t>(lpDefaultChar[0]);
      def[0] = lpDefaultChar[0];
      if (page->lead[b0] && lpDefaultChar[1]) {
        def[1] = lpDefaultChar[1];
        defLen = 2;
      }
    }
    ok = plat::EncodePage(*page, wideChar, n, !(flags & WC_NO_BEST_FIT_CHARS), std::string_view(def, defLen), out);
    // Set before the buffer is looked at, so it is also valid after a size query or when the
    // buffer is too small.
    if (lpUsedDefaultChar) *lpUsedDefaultChar = ok ? FALSE : TRUE;
  }
  if (cbMultiByte == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(cbMultiByte)) {
    std::memcpy(multiByte, out.data(), static_cast<size_t>(cbMultiByte));
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(multiByte, out.data(), out.size());
  return static_cast<int>(out.size());
}

// Both UTF-8 and an unsupported page answer FALSE, but only the latter sets the last error.
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar) {
  UINT cp = plat::Resolve(codePage);
  if (cp == CP_UTF8) return FALSE;
  const plat::CodePage* page = plat::GetPage(cp);
  if (!page) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return page->lead[testChar] ? TRUE : FALSE;
}

BOOL IsDBCSLeadByte(BYTE testChar) { return IsDBCSLeadByteEx(CP_ACP, testChar); }
