#include "printprog/session/uStrUtils.h"

#include <stdexcept>

#include "platform/text/text.h"
#include "printprog/render/uCommaText.h"
#include "printprog/session/uFileTools.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool subDelim(unsigned char c) {
  switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
      return true;
    default:
      return false;
  }
}

bool hex(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Percent-encodes the UTF-8 bytes of `text`, keeping the unreserved characters, those in `keep` and valid
// "%XX" escapes.
std::string encode(std::u16string_view text, bool (*keep)(unsigned char)) {
  static const char* digits = "0123456789ABCDEF";
  const std::string s = plat::Utf16ToUtf8(text);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (unreserved(c) || keep(c) ||
        (c == '%' && i + 2 < s.size() && hex(static_cast<unsigned char>(s[i + 1])) &&
         hex(static_cast<unsigned char>(s[i + 2])))) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

bool pathChar(unsigned char c) { return subDelim(c) || c == ':' || c == '@' || c == '/'; }
bool queryChar(unsigned char c) { return pathChar(c) || c == '?'; }

}  // namespace

bool CString::startsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool CString::endsWith(std::u16string_view text, std::u16string_view suffix) {
  return suffix.size() <= text.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::u16string CString::readBracket(std::u16string_view text) {
  size_t start = std::u16string_view::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'(') {
      start = i + 1;
    } else if (text[i] == u')' && start != std::u16string_view::npos) {
      return std::u16string(text.substr(start, i - start));
    }
  }
  return std::u16string();
}

std::u16string CString::URLEncode(std::u16string_view url) {
  const size_t schemeEnd = url.find(u"://");
  if (schemeEnd == std::u16string_view::npos || schemeEnd == 0)
    throw std::invalid_argument("URL without scheme: " + plat::Utf16ToUtf8(url));
  const size_t authStart = schemeEnd + 3;
  size_t authEnd = url.find_first_of(u"/?#", authStart);
  if (authEnd == std::u16string_view::npos) authEnd = url.size();
  std::u16string_view authority = url.substr(authStart, authEnd - authStart);
  const size_t at = authority.rfind(u'@');
  std::u16string_view hostPort = at == std::u16string_view::npos ? authority : authority.substr(at + 1);
  if (hostPort.empty() || hostPort[0] == u':') throw std::invalid_argument("URL without host: " + plat::Utf16ToUtf8(url));

  std::u16string_view rest = url.substr(authEnd);
  std::u16string_view fragment;
  const size_t hash = rest.find(u'#');
  if (hash != std::u16string_view::npos) {
    fragment = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  std::u16string_view path = rest, query;
  bool hasQuery = false;
  const size_t q = rest.find(u'?');
  if (q != std::u16string_view::npos) {
    path = rest.substr(0, q);
    query = rest.substr(q + 1);
    hasQuery = true;
  }

  std::string out = plat::Utf16ToUtf8(url.substr(0, authEnd));
  out += encode(path, pathChar);
  if (hasQuery) out.append("?").append(encode(query, queryChar));
  if (hash != std::u16string_view::npos) out.append("#").append(encode(fragment, queryChar));
  return plat::Utf8ToUtf16(out);
}

std::string CString::toPAnsiString(std::u16string_view text) { return plat::Utf16ToAnsi(text); }

std::u16string CString::programFiles() { return GetEnvVarValue(u"ProgramFiles"); }

RStrArgsResult getStrArgs(std::u16string_view text) {
  RStrArgsResult r;
  const std::u16string t = trim(text);
  const size_t open = t.find(u'(');
  const size_t close = t.find(u')');
  if (open == std::u16string::npos || close == std::u16string::npos) return r;
  r.name = t.substr(0, open);
  if (close > open) {
    for (std::u16string& item : splitCommaText(t.substr(open + 1, close - open - 1))) r.args.add(std::move(item));
  }
  r.remains = t.substr(close + 1);
  return r;
}

}  // namespace lmp
