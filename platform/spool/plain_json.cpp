#include "platform/spool/plain_json.h"

#include <cstdint>
#include <string>

namespace plat::spool {

namespace {

using nlohmann::json;

// Containers at depths 0 to 63 are accepted and a 65th level is refused, which bounds the
// recursion.
constexpr int kPlainDepth = 64;

// `end` is exclusive and the text needs no terminating zero, so the cursor is compared with it
// before a read. String and Number expect the cursor on a character that Value has already looked
// at.
struct PlainReader {
  const char* p;
  const char* end;

  void Space() {
    while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  }

  bool Literal(const char* word, size_t n) {
    if (static_cast<size_t>(end - p) < n || std::string_view(p, n) != std::string_view(word, n)) return false;
    p += n;
    return true;
  }

  bool String(std::string& out) {
    ++p;  // the opening quote
    // Plain characters are appended in runs; a run ends at an escape or the closing quote.
    const char* run = p;
    while (p != end) {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c == '"') {
        out.append(run, p);
        ++p;
        return true;
      }
      if (c < 0x20 || c >= 0x80) return false;
      if (c != '\\') {
        ++p;
        continue;
      }
      out.append(run, p);
      if (++p == end) return false;
      switch (*p) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        default: return false;  // \u and the invalid ones
      }
      run = ++p;
    }
    return false;
  }

  bool Number(json& out) {
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* digits = p;
    uint64_t v = 0;
    while (p != end && *p >= '0' && *p <= '9') v = v * 10 + static_cast<uint64_t>(*p++ - '0');
    const size_t n = static_cast<size_t>(p - digits);
    // Up to 18 digits stay below 2^63, so the value and its negation fit. A longer number may wrap
    // in the loop but is refused here, as is 007.
    if (n == 0 || n > 18 || (n > 1 && *digits == '0')) return false;
    if (p != end && (*p == '.' || *p == 'e' || *p == 'E')) return false;
    if (negative)
      out = static_cast<int64_t>(-static_cast<int64_t>(v));
    else
      out = v;
    return true;
  }

  bool Value(json& out, int depth) {
    Space();
    if (p == end) return false;
    switch (*p) {
      case '{': {
        if (depth >= kPlainDepth) return false;
        ++p;
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        Space();
        if (p != end && *p == '}') {
          ++p;
          return true;
        }
        for (;;) {
          Space();
          if (p == end || *p != '"') return false;
          std::string key;
          if (!String(key)) return false;
          Space();
          if (p == end || *p != ':') return false;
          ++p;
          json v;
          if (!Value(v, depth + 1)) return false;
          if (!members.emplace(std::move(key), std::move(v)).second) return false;  // a repeated name
          Space();
          if (p == end) return false;
          if (*p == '}') {
            ++p;
            return true;
          }
          if (*p++ != ',') return false;
        }
      }
      case '[': {
        if (depth >= kPlainDepth) return false;
        ++p;
        out = json::array();
        auto& items = out.get_ref<json::array_t&>();
        Space();
        if (p != end && *p == ']') {
          ++p;
          return true;
        }
        for (;;) {
          // The element is parsed in place. After a trailing comma, as in [1,], Value meets the
          // bracket and fails.
          items.emplace_back();
          if (!Value(items.back(), depth + 1)) return false;
          Space();
          if (p == end) return false;
          if (*p == ']') {
            ++p;
            return true;
          }
          if (*p++ != ',') return false;
        }
      }
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        // Set before the word is checked, so it counts only if Literal succeeds.
        out = true;
        return Literal("true", 4);
      case 'f':
        out = false;
        return Literal("false", 5);
      case 'n':
        out = nullptr;
        return Literal("null", 4);
      default:
        if (*p == '-' || (*p >= '0' && *p <= '9')) return Number(out);
        return false;
    }
  }
};

}  // namespace

bool ParsePlainJson(std::string_view text, json& out) {
  PlainReader r{text.data(), text.data() + text.size()};
  if (!r.Value(out, 0)) return false;
  // Only white space may follow the value.
  r.Space();
  return r.p == r.end;
}

}  // namespace plat::spool
