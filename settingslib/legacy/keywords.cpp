#include <cstring>
#include <limits>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/win/module.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/keyword_table.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Keyword and value-word texts are ASCII, so they compare the same in every code page.
bool EqualsText(const char* a, size_t n, std::u16string_view b) {
  if (n != b.size()) return false;
  for (size_t i = 0; i < n; ++i) {
    char16_t x = static_cast<unsigned char>(a[i]), y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char16_t>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char16_t>(y + 32);
    if (x != y) return false;
  }
  return true;
}

std::u16string_view TextOf(LONG id) {
  const char16_t* p = nullptr;
  DWORD saved = GetLastError();
  int n = LoadStringW(GetModuleInstance(), static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&p), 0);
  SetLastError(saved);
  if (n <= 0 || !p) return {};
  return std::u16string_view(p, static_cast<size_t>(n) > 256 ? 256 : static_cast<size_t>(n));
}

struct CachedKeyword {
  const KeywordEntry* entry;
  std::u16string text;
};

const std::vector<CachedKeyword>& Keywords() {
  static const std::vector<CachedKeyword> cache = [] {
    std::vector<CachedKeyword> v;
    for (const KeywordEntry* e = kKeywordTable; e->id != 0; ++e) v.push_back({e, std::u16string(TextOf(e->id))});
    return v;
  }();
  return cache;
}

std::string Trimmed(const char* begin, const char* end) {
  std::string s(begin, end);
  TrimBlanks(s);
  return s;
}

}  // namespace

const KeywordEntry* FindKeywordEntry(LONG id) {
  for (const KeywordEntry* e = kKeywordTable; e->id != 0; ++e)
    if (e->id == id) return e;
  return nullptr;
}

LONG LookupKeywordId(const char* text, DWORD mask) {
  if (!text) return 0;
  size_t n = std::strlen(text);
  for (const CachedKeyword& k : Keywords())
    if ((k.entry->mask & mask) && EqualsText(text, n, k.text)) return k.entry->id;
  return 0;
}

LONG GetKeywordValueKind(LONG id) {
  const KeywordEntry* e = FindKeywordEntry(id);
  return e ? e->kind : kKindNotLegacy;
}

size_t TrimBlanks(std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  text = text.substr(b, e - b);
  return text.size();
}

const char* ParseSetKeyword(const char* text, LONG* id, DWORD logFlags) {
  *id = 0;
  const char* colon = text ? std::strchr(text, ':') : nullptr;
  if (!colon) {
    ReportIf(logFlags, kLevelWarning, 4348);
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string keyword = Trimmed(text, colon);
  if (!keyword.empty()) *id = LookupKeywordId(keyword.c_str(), kKeywordSettable);
  return colon + 1;
}

const char* ParseResetKeyword(const char* text, LONG* id, DWORD) {
  *id = 0;
  if (!text) return nullptr;
  const char* comma = std::strchr(text, ',');
  const char* end = comma ? comma : text + std::strlen(text);
  std::string keyword = Trimmed(text, end);
  if (!keyword.empty()) *id = LookupKeywordId(keyword.c_str(), kKeywordResettable);
  return comma ? comma + 1 : end;
}

LONG ParseDecimal(const char* text, BOOL* valid) {
  *valid = FALSE;
  if (!text) return 0;
  const std::string_view t(text);
  const decimal::Reading r = decimal::Read(t, {decimal::Blanks::None, decimal::Past::Refuse32, decimal::Signs::MinusOnly});
  if (r.refused || r.end != t.size()) return 0;
  *valid = TRUE;
  return static_cast<LONG>(r.value);
}

LONG LookupValueWord(const ValueWord* table, const char* text, BOOL* valid) {
  *valid = FALSE;
  if (!table || !text) return 0;
  size_t n = std::strlen(text);
  for (const ValueWord* w = table; w->id != 0; ++w) {
    std::u16string_view t = TextOf(w->id);
    if (!t.empty() && EqualsText(text, n, t)) {
      *valid = TRUE;
      return w->id;
    }
  }
  return 0;
}

const char* ParseKeywordValue(LONG id, const char* text, LONG* value, BOOL* valid) {
  *valid = FALSE;
  *value = 0;
  const char* comma = std::strchr(text, ',');
  const char* end = comma ? comma : text + std::strlen(text);
  std::string v = Trimmed(text, end);
  if (!v.empty()) {
    const KeywordEntry* e = FindKeywordEntry(id);
    *value = e && e->words ? LookupValueWord(e->words, v.c_str(), valid) : ParseDecimal(v.c_str(), valid);
  }
  return comma ? comma + 1 : end;
}

const char* ParseTextValue(LONG, const char* text, std::string& value, BOOL* valid) {
  const char* comma = std::strchr(text, ',');
  const char* end = comma ? comma : text + std::strlen(text);
  value = Trimmed(text, end);
  *valid = value.empty() ? FALSE : TRUE;
  return comma ? comma + 1 : end;
}

const char* ParseQuotedValue(LONG, const char* text, std::string& value, BOOL* valid) {
  value.clear();
  const UINT codePage = GetACP();
  const char* p = text;
  // Walked by character: the second byte of a double-byte character may be a backslash.
  bool afterBackslash = false;
  while (*p) {
    if (IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*p)) && p[1]) {
      value.append(p, 2);
      p += 2;
      afterBackslash = false;
      continue;
    }
    if (*p == ',') {
      if (afterBackslash) {
        value.back() = ',';
        afterBackslash = false;
        ++p;
        continue;
      }
      break;
    }
    afterBackslash = *p == '\\';
    value += *p++;
  }
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  TrimBlanks(value);
  *valid = value.empty() ? FALSE : TRUE;
  return *p == ',' ? p + 1 : p;
}

const char* ParseFaxNumberValue(LONG, const char* text, std::string& value, BOOL* valid) {
  value.clear();
  *valid = FALSE;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  if (*p == ',') return p + 1;
  if (*p == '"') ++p;
  const char* close = std::strchr(p, '"');
  const char* end = close ? close : p + std::strlen(p);
  value.assign(p, end);
  p = end;
  if (close) {
    ++p;
    while (IsBlank(*p)) ++p;
    if (*p == ',') ++p;
  }
  TrimBlanks(value);
  *valid = value.empty() ? FALSE : TRUE;
  return p;
}

int IsKeywordAllowedForFamily(int family, LONG id) { return id == 1401 && (family == 1 || family == 3) ? 0 : 1; }

bool IsFaxNumberKeyword(LONG id) { return id == 1014 || id == 1015 || id == 1016 || id == 1408; }
