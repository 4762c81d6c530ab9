/*
 * Turns the text of a d attribute into RPathElement records in two stages: nextPathToken cuts out
 * commands and numbers, and readPathData groups them by the argument count of the command in
 * force. TTokens sits between them and cuts tokens on demand, so a long path is never held as
 * tokens in whole. Lengths pass through css.toMMM, while an arc's rotation and flags are parsed
 * strictly here. Each element is announced to TPageRendering before it is stored, so an oversized
 * path stops while it is being read.
 */
#include "printprog/render/uPathData.h"

#include <limits>
#include <stdexcept>

#include "printprog/render/uCss.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vfloat;

namespace {

// The range runs from 'A' to 'z' and takes in the six signs between 'Z' and 'a'. What has no
// meaning as a command gets -1 from argumentCount, which ends the list.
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
  // NaN as the fallback tells a failed conversion from every real number; only NaN differs from
  // itself.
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
    // Tested inside the loop so that a long run of digits cannot overflow v. 2147483648 still
    // passes here because it is valid after a minus sign; without one the test after the loop
    // refuses it.
    if (v > 2147483648LL) throw std::runtime_error("arc flag out of range");
  }
  if (t[0] == u'-') v = -v;
  if (v > 2147483647LL) throw std::runtime_error("arc flag out of range");
  return static_cast<int32_t>(v);
}

}  // namespace

namespace {

// The tokens of path data one at a time, from position pos.
bool nextPathToken(const std::u16string& d, size_t& pos, std::u16string& out) {
  out.clear();
  for (; pos < d.size(); ++pos) {
    const char16_t c = d[pos];
    if (c == u'.' || (c >= u'0' && c <= u'9')) {
      out += c;
    } else if (c == u'-' || c == u'+') {
      // A sign belongs to the number only right after an exponent mark: "1e-5" is one token, while
      // "10-5" gives "10" and "-5".
      if (!out.empty() && (out.back() == u'e' || out.back() == u'E')) {
        out += c;
      } else if (!out.empty()) {
        // pos stays on the sign, so the next call begins its token with it. A command letter that
        // ends a number is left unread in the same way.
        return true;
      } else {
        out += c;
      }
    } else if ((c == u'e' || c == u'E') && !out.empty()) {
      out += c;
    } else if (isCommandChar(c)) {
      if (!out.empty()) return true;
      out.assign(1, c);
      ++pos;
      return true;
    } else if (!out.empty()) {
      ++pos;
      return true;
    }
  }
  return !out.empty();
}

// A window on the tokens: only those not yet taken are kept.
class TTokens {
 public:
  // Keeps a reference, so the text must outlive this object.
  explicit TTokens(const std::u16string& d) : d_(d) {}
  // Whether token k after the first one not taken exists.
  bool has(size_t k) {
    // window_.size() - head_ is the number of tokens cut but not yet taken.
    while (window_.size() - head_ <= k) {
      std::u16string t;
      if (!nextPathToken(d_, pos_, t)) return false;
      window_.push_back(std::move(t));
    }
    return true;
  }
  // Valid only after has(k) has answered true, since nothing is cut here.
  const std::u16string& at(size_t k) const { return window_[head_ + k]; }
  void take(size_t n) {
    head_ += n;
    // Taken tokens are erased only once there are at least 64 and they fill half the window, so
    // few tokens are moved for each one taken. With 64 taken, a window of 128 is trimmed and one
    // of 200 is not.
    if (head_ >= 64 && head_ * 2 >= window_.size()) {
      window_.erase(window_.begin(), window_.begin() + ptrdiff_t(head_));
      head_ = 0;
    }
  }

 private:
  const std::u16string& d_;
  size_t pos_ = 0, head_ = 0;
  std::vector<std::u16string> window_;
};

}  // namespace

std::vector<std::u16string> getPathTokens(const std::u16string& d) {
  std::vector<std::u16string> tokens;
  size_t pos = 0;
  for (std::u16string t; nextPathToken(d, pos, t);) tokens.push_back(t);
  return tokens;
}

CPathDataList readPathData(const std::u16string& d, CCss& css) {
  TTokens tokens(d);
  CPathDataList list;
  char16_t command = 0;
  while (tokens.has(0)) {
    if (isCommandChar(tokens.at(0)[0])) {
      // The command stays in force until the next letter, so "L1 2 3 4" makes two L elements.
      command = tokens.at(0)[0];
      tokens.take(1);
    } else if (command == 0 || command == u'Z' || command == u'z') {
      break;  // numbers before any command, or after a close
    }
    const int need = argumentCount(command);
    if (need < 0) break;

    // Arguments are the number tokens that follow; a command letter among them cuts them short.
    size_t avail = 0;
    while (avail < size_t(need) && tokens.has(avail) && isNumberToken(tokens.at(avail))) ++avail;
    if (avail < size_t(need)) {
      if (command == u'A' || command == u'a') throw std::runtime_error("arc cut short");
      break;
    }

    RPathElement e;
    e.Command = command;
    auto len = [&](size_t k) { return css.toMMM(tokens.at(k)); };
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
        e.x_axis_rotation = strictFloat(tokens.at(2));
        e.large_arc_flag = strictInt(tokens.at(3));
        e.sweep_flag = strictInt(tokens.at(4));
        e.x = len(5);
        e.y = len(6);
        break;
      default:
        break;
    }
    // Each element makes a point of the path at least.
    TPageRendering::building(int64_t(list.size()) + 1);
    list.push_back(e);
    // Taken only now, because the reads above count from the first argument. Each round takes at
    // least one token, a letter or some numbers, as numbers after a close have already ended the
    // loop; that is why the loop terminates.
    tokens.take(size_t(need));
  }
  return list;
}
