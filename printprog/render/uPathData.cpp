#include "printprog/render/uPathData.h"

#include <limits>
#include <stdexcept>

#include "printprog/render/uCss.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vfloat;

namespace {

bool isCommandChar(char16_t c) { return c >= 65 && c <= 122; }

bool isNumberToken(const std::u16string& t) { return !t.empty() && !isCommandChar(t[0]); }

int argumentCount(char16_t cmd) {
  switch (cmd) {
    case u'M': case u'm': case u'L': case u'l': case u'T': case u't':
      return 2;
    case u'H': case u'h': case u'V': case u'v':
      return 1;
    case u'C': case u'c':
      return 6;
    case u'S': case u's': case u'Q': case u'q':
      return 4;
    case u'A': case u'a':
      return 7;
    case u'Z': case u'z':
      return 0;
    default:
      return -1;
  }
}

// A plain floating-point number; no default.
float strictFloat(const std::u16string& t) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double v = vfloat(t, nan);
  if (v != v) throw std::runtime_error("arc rotation is not a number");
  return static_cast<float>(v);
}

// A whole decimal integer; no default.
int32_t strictInt(const std::u16string& t) {
  size_t i = (!t.empty() && (t[0] == u'-' || t[0] == u'+')) ? 1 : 0;
  if (i >= t.size()) throw std::runtime_error("arc flag is not an integer");
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') throw std::runtime_error("arc flag is not an integer");
    v = v * 10 + (t[i] - u'0');
    if (v > 2147483648LL) throw std::runtime_error("arc flag out of range");
  }
  if (t[0] == u'-') v = -v;
  if (v > 2147483647LL) throw std::runtime_error("arc flag out of range");
  return static_cast<int32_t>(v);
}

}  // namespace

std::vector<std::u16string> getPathTokens(const std::u16string& d) {
  std::vector<std::u16string> tokens;
  std::u16string pending;
  auto flush = [&] {
    if (!pending.empty()) tokens.push_back(std::move(pending));
    pending.clear();
  };
  for (char16_t c : d) {
    if (c == u'.' || (c >= u'0' && c <= u'9')) {
      pending += c;
    } else if (c == u'-' || c == u'+') {
      if (!pending.empty() && (pending.back() == u'e' || pending.back() == u'E')) {
        pending += c;
      } else {
        flush();
        pending += c;
      }
    } else if ((c == u'e' || c == u'E') && !pending.empty()) {
      pending += c;
    } else if (isCommandChar(c)) {
      flush();
      tokens.emplace_back(1, c);
    } else {
      flush();
    }
  }
  flush();
  return tokens;
}

CPathDataList readPathData(const std::u16string& d, CCss& css) {
  const std::vector<std::u16string> tokens = getPathTokens(d);
  CPathDataList list;
  char16_t command = 0;
  size_t i = 0;
  while (i < tokens.size()) {
    const std::u16string& tok = tokens[i];
    if (isCommandChar(tok[0])) {
      command = tok[0];
      ++i;
    } else if (command == 0 || command == u'Z' || command == u'z') {
      break;  // numbers before any command, or after a close
    }
    const int need = argumentCount(command);
    if (need < 0) break;

    // Arguments are the number tokens that follow; a command letter among them cuts them short.
    size_t avail = 0;
    while (i + avail < tokens.size() && avail < size_t(need) && isNumberToken(tokens[i + avail])) ++avail;
    if (avail < size_t(need)) {
      if (command == u'A' || command == u'a') throw std::runtime_error("arc cut short");
      break;
    }

    RPathElement e;
    e.Command = command;
    auto len = [&](size_t k) { return css.toMMM(tokens[i + k]); };
    switch (command) {
      case u'M': case u'm': case u'L': case u'l': case u'T': case u't':
        e.x = len(0);
        e.y = len(1);
        break;
      case u'H': case u'h':
        e.x = len(0);
        break;
      case u'V': case u'v':
        e.y = len(0);
        break;
      case u'C': case u'c':
        e.x1 = len(0);
        e.y1 = len(1);
        e.x2 = len(2);
        e.y2 = len(3);
        e.x = len(4);
        e.y = len(5);
        break;
      case u'S': case u's':
        e.x2 = len(0);
        e.y2 = len(1);
        e.x = len(2);
        e.y = len(3);
        break;
      case u'Q': case u'q':
        e.x1 = len(0);
        e.y1 = len(1);
        e.x = len(2);
        e.y = len(3);
        break;
      case u'A': case u'a':
        e.rx = len(0);
        e.ry = len(1);
        e.x_axis_rotation = strictFloat(tokens[i + 2]);
        e.large_arc_flag = strictInt(tokens[i + 3]);
        e.sweep_flag = strictInt(tokens[i + 4]);
        e.x = len(5);
        e.y = len(6);
        break;
      default:
        break;
    }
    list.push_back(e);
    i += size_t(need);
  }
  return list;
}
