// TEMPORARY local stand-in until the session log and conversions land. Not committed.
#pragma once
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include "platform/text/text.h"
#include "printprog/render/uCommaText.h"

// Provides an in-memory log and small text conversions in which unreadable numbers give a fallback
// value. rlog hands out one shared CLogShim, whose list keeps warnings and errors while the other
// levels are dropped. The percentage reader builds on vfloat, and getStrArgs cuts text of the form
// name(arguments) and returns what follows, so that a caller can go on with the rest.
struct CLogShim {
  bool isDebug = true, isTrace = true;
  std::vector<std::u16string> sl;
  void trace(const std::u16string&, const std::u16string&, const std::u16string&) {}
  void debug(const std::u16string&, const std::u16string&, const std::u16string&) {}
  void info(const std::u16string&, const std::u16string&, const std::u16string&) {}
  void warn(const std::u16string& l, const std::u16string& m, const std::u16string& m2) { sl.push_back(u"WARN [" + l + u"]" + m + u":" + m2); }
  void error(const std::u16string& l, const std::u16string& m, const std::u16string& m2) { sl.push_back(u"ERROR[" + l + u"]" + m + u":" + m2); }
  const std::vector<std::u16string>& list() const { return sl; }
};
// A static inside an inline function is one object for the whole program, so all callers share the
// list.
inline CLogShim& rlog() { static CLogShim l; return l; }
inline double vfloat(const std::u16string& t, double def) {
  std::string s = plat::Utf16ToUtf8(t);
  // strtod would skip a leading space, so it is refused here first.
  if (s.empty() || s[0] == ' ') return def;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The number must fill the whole text: "12px" gives def.
  if (end != s.c_str() + s.size()) return def;
  // strtod also accepts "nan" and "inf", and turns "1e999" into infinity.
  if (std::isnan(v) || std::isinf(v)) return def;
  return v;
}
inline bool vbool(const std::u16string& t) {
  std::u16string u = t; for (auto& c : u) if (c >= u'a' && c <= u'z') c -= 32;
  return u == u"YES" || u == u"TRUE";
}
inline double vPercentToFloat(const std::u16string& t) {
  if (t.empty()) return 0;
  // "50%" and "0.5" both give 0.5.
  if (t.back() == u'%') return vfloat(t.substr(0, t.size() - 1), 0) / 100.0;
  return vfloat(t, 0);
}
inline std::u16string vstr(double v) { return plat::Utf8ToUtf16(std::to_string(v)); }
inline std::u16string vstr(int v) { return plat::Utf8ToUtf16(std::to_string(v)); }
struct RStrArgsResult { std::u16string name; std::vector<std::u16string> args; std::u16string remains; };
inline RStrArgsResult getStrArgs(const std::u16string& text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  std::u16string t = text.substr(b, e - b);
  RStrArgsResult r;
  size_t o = t.find(u'('), c = t.find(u')');
  if (o == std::u16string::npos || c == std::u16string::npos) return r;
  r.name = t.substr(0, o);
  // With ")" before "(" the length would wrap around, so the arguments stay empty. For "scale(2)
  // rotate(5)" the name is "scale" and remains is " rotate(5)".
  r.args = c > o ? splitCommaText(t.substr(o + 1, c - o - 1)) : std::vector<std::u16string>{};
  r.remains = t.substr(c + 1);
  return r;
}
