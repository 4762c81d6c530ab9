/*
 * Converts registry text between UTF-16 and byte forms, and folds names so that they can be
 * compared and looked up. There are two ways through UTF-8: Utf8To16 and Utf16To8 put U+FFFD in
 * place of what they cannot convert and report it, while NameTo8 and NameFrom8 carry a lone
 * surrogate through as three bytes. FoldName and NamesEqual both go through UpperOf, so a stored
 * fold and a direct comparison agree.
 */
#include "platform/registry/reg_text.h"

#include <cstdint>
#include <string>

#include "platform/text/codepage.h"
#include "platform/text/text.h"

namespace plat::reg {

bool Utf8To16(std::string_view in, std::u16string& out) {
  out.clear();
  out.reserve(in.size());
  bool ok = true;
  size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    char32_t cp = 0;
    size_t n = 0;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else {
      // A stray trail byte or a byte from F8 up starts no character: it alone becomes U+FFFD and
      // reading goes on at the next byte.
      ok = false;
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    // A character cut off by the end of the input becomes one U+FFFD, whatever number of its bytes
    // are there, and ends the reading.
    if (i + n > in.size()) {
      ok = false;
      out.push_back(u'\uFFFD');
      break;
    }
    bool bad = false;
    for (size_t k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) {
        bad = true;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The least code point each length may encode, indexed by `n`. It refuses overlong forms: C0
    // 80 decodes to 0, which is below 0x80.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (bad || cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      ok = false;
      out.push_back(u'\uFFFD');
      // Only the first byte is skipped, so a good character right after it is still read: C3 41
      // gives U+FFFD and then "A".
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // Example: U+1F600 less 0x10000 is 0xF600; its upper ten bits are 0x3D and its lower ten
      // 0x200, giving D83D DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return ok;
}

std::u16string Utf8To16(std::string_view in) {
  std::u16string out;
  Utf8To16(in, out);
  return out;
}

bool Utf16To8(std::u16string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  bool ok = true;
  for (size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      ok = false;
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return ok;
}

std::string Utf16To8(std::u16string_view in) {
  std::string out;
  Utf16To8(in, out);
  return out;
}

std::u16string AnsiTo16(std::string_view in) { return plat::AnsiToUtf16(in); }

std::string Utf16ToAnsi(std::u16string_view in) { return plat::Utf16ToAnsi(in); }

// The walk has to start at the first byte, because a trail byte can have the value of a lead byte.
// With two double-byte characters and `maxBytes` 3 the result is 2.
size_t AnsiCutPoint(std::string_view s, size_t maxBytes) {
  if (maxBytes >= s.size()) return s.size();
  // Walk whole characters; a lead byte whose trail falls past the cut is left out.
  size_t i = 0;
  while (i < maxBytes) {
    size_t n = IsDBCSLeadByte(static_cast<BYTE>(s[i])) ? 2 : 1;
    if (i + n > maxBytes) break;
    i += n;
  }
  return i;
}

namespace {

#include "platform/registry/upcase_table.inc"

// The high byte picks a page and the low byte the difference to add; the cast lets the sum wrap
// within 16 bits. One unit gives one unit, so a fold has the length of its name.
char16_t UpperOf(char16_t c) {
  return static_cast<char16_t>(c + kUpcaseDelta[kUpcasePage[c >> 8]][c & 0xFF]);
}

template <char16_t (*Upper)(char16_t)>
std::u16string Fold(std::u16string_view s) {
  std::u16string out(s);
  for (auto& c : out) c = Upper(c);
  return out;
}

// Different lengths can be refused at once since folding keeps the length, and units already equal
// skip the table.
template <char16_t (*Upper)(char16_t)>
bool Equal(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

}  // namespace

std::u16string FoldName(std::u16string_view s) { return Fold<UpperOf>(s); }
bool NamesEqual(std::u16string_view a, std::u16string_view b) { return Equal<UpperOf>(a, b); }
const char* FoldUnicodeVersion() { return kUpcaseUnicodeVersion; }

// Unlike Utf16To8 this replaces nothing, so different names stay different: a lone D800 is written
// as ED A0 80.
std::string NameTo8(std::u16string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {  // a lone surrogate too
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string NameFrom8(std::string_view in) {
  std::u16string out;
  // Every encoded surrogate starts with ED, so a name without that byte is plain UTF-8 and takes
  // the short way.
  if (in.find('\xED') == std::string_view::npos) {
    Utf8To16(in, out);
    return out;
  }
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    // A three-byte surrogate (ED A0..BF xx) is the unit it encodes; anything else reads as UTF-8 does.
    if (c == 0xED && i + 2 < in.size() && (static_cast<unsigned char>(in[i + 1]) & 0xE0) == 0xA0 &&
        (static_cast<unsigned char>(in[i + 2]) & 0xC0) == 0x80) {
      // Takes back what NameTo8 wrote: ED A0 80 gives 0xD000 | 0x20 << 6 | 0, which is D800.
      out.push_back(static_cast<char16_t>(0xD000 | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F)));
      i += 3;
      continue;
    }
    // One lead byte and the trail bytes after it go to Utf8To16 as a piece, so a malformed piece
    // becomes U+FFFD without touching its neighbours.
    size_t end = i + 1;
    while (end < in.size() && (static_cast<unsigned char>(in[end]) & 0xC0) == 0x80) ++end;
    std::u16string part;
    Utf8To16(in.substr(i, end - i), part);
    out += part;
    i = end;
  }
  return out;
}

}  // namespace plat::reg
