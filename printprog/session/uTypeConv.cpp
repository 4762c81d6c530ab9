#include "printprog/session/uTypeConv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/text/text.h"
#include "settingslib/common/decimal_text.h"

namespace lmp {

namespace {

bool isBlank(char16_t c) { return c <= u' '; }

std::u16string ascii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

std::u16string upper(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return out;
}

// ASCII copy of a trimmed number text; false when it holds anything else.
bool asciiNumberText(std::u16string_view text, std::string& out) {
  std::u16string t = trim(text);
  out.clear();
  for (char16_t c : t) {
    if (c > 0x7F) return false;
    out += static_cast<char>(c);
  }
  return !out.empty();
}

// [+-] digits [. digits] [e [+-] digits], at least one mantissa digit.
bool isDecimalFloat(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == s.size();
}

template <typename T>
std::u16string decimalText(T value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  return ascii(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace

std::u16string trim(std::u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  return std::u16string(text.substr(b, e - b));
}

int vint(double value) {
  if (std::isnan(value)) return 0;
  const double f = std::floor(value);
  if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(f);
}

int vint(std::u16string_view text, int def) {
  std::string s;
  if (!asciiNumberText(text, s)) return def;
  int32_t v = 0;
  return decimal::ReadWhole(s, &v) ? v : def;
}

double vfloat(std::u16string_view text, double def) {
  std::string s;
  if (!asciiNumberText(text, s) || !isDecimalFloat(s)) return def;
  const char* first = s.data();
  if (*first == '+') ++first;
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return def;
  return v;
}

double vfloat(TFixed value) { return static_cast<double>(value.value) + static_cast<double>(value.fract) / 65536.0; }

TFixed vFix(double value) {
  const double f = std::floor(value);
  if (!(f >= -32768.0 && f <= 32767.0)) throw std::range_error("fixed-point value out of range");
  TFixed r;
  r.value = static_cast<SHORT>(f);
  r.fract = static_cast<WORD>((value - f) * 65536.0);
  return r;
}

bool vbool(std::u16string_view text) {
  const std::u16string u = upper(text);
  return u == u"YES" || u == u"TRUE";
}

bool vbool(std::u16string_view text, bool def) {
  const std::u16string u = upper(text);
  if (u == u"YES" || u == u"TRUE") return true;
  if (u == u"NO" || u == u"FALSE") return false;
  return def;
}

double vPercentToFloat(std::u16string_view text) {
  if (text.empty()) return 0;
  if (text.back() == u'%') return vfloat(text.substr(0, text.size() - 1), 0) / 100.0;
  return vfloat(text, 0);
}

TStringList vStyle(std::u16string_view text) {
  TStringList list;
  list.nameValueSeparator = u':';
  size_t start = 0;
  while (true) {
    const size_t p = text.find(u';', start);
    if (p == std::u16string_view::npos) {
      if (start < text.size()) list.add(trim(text.substr(start)));
      break;
    }
    list.add(trim(text.substr(start, p - start)));
    start = p + 1;
  }
  return list;
}

std::u16string vstr(const std::u16string& text) { return text; }
std::u16string vstr(std::u16string_view text) { return std::u16string(text); }
std::u16string vstr(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

std::u16string vstr(const SIZE& size) { return vstr(size.cx) + u"/" + vstr(size.cy); }

std::u16string vstr(const TRectF& rect) {
  return vstr(static_cast<double>(rect.X)) + u"/" + vstr(static_cast<double>(rect.Y)) + u"/" +
         vstr(static_cast<double>(rect.Width)) + u"/" + vstr(static_cast<double>(rect.Height));
}

std::u16string vstr(int value) { return decimalText(value); }
std::u16string vstr(unsigned value) { return decimalText(value); }
std::u16string vstr(uint16_t value) { return decimalText(static_cast<unsigned>(value)); }
std::u16string vstr(long value) { return decimalText(value); }
std::u16string vstr(unsigned long value) { return decimalText(value); }
std::u16string vstr(long long value) { return decimalText(value); }
std::u16string vstr(unsigned long long value) { return decimalText(value); }

std::u16string vstr(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  // 15 significant digits, correctly rounded: "d.dddddddddddddde[+-]x".
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string s(buf);
  std::string sign;
  if (s[0] == '-') {
    sign = "-";
    s.erase(0, 1);
  }
  const size_t epos = s.find('e');
  const int exp = static_cast<int>(
      decimal::Read(std::string_view(s).substr(epos + 1), {decimal::Blanks::None, decimal::Past::Clamp32}).value);
  std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = sign;
  if (exp < 15 && std::fabs(value) >= 0.00001) {
    if (exp >= 0) {
      const size_t intLen = static_cast<size_t>(exp) + 1;
      if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen) + "." + digits.substr(intLen);
      }
    } else {
      out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exp);
  }
  return ascii(out);
}

std::u16string vstr(bool value) { return value ? u"true" : u"false"; }

std::u16string vstr(const pugi::xml_node& node) {
  if (!node) return u"null";
  size_t attrs = 0, children = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) ++attrs;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) ++children;
  std::u16string out = plat::Utf8ToUtf16(node.name());
  out += u"/";
  out += u"/hasChild:" + vstr(children > 0);
  out += u"/attrs:" + vstr(attrs);
  if (children > 0) out.append(u"/").append(vstr(children));
  return out;
}

std::u16string vstr(const std::vector<uint8_t>& stream) {
  return plat::AnsiToUtf16(std::string_view(reinterpret_cast<const char*>(stream.data()), stream.size()));
}

}  // namespace lmp
