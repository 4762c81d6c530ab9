/*
 * Splits style sheet text into rules, each a selector with its list of trimmed property texts, and
 * finds a rule's list by selector. AddStyle appends to Styles and may be called repeatedly; text
 * it cannot read ends that call but keeps the rules already stored. GetStyle scans in insertion
 * order, so the earliest rule wins when a selector occurs twice. Property texts are not split at
 * the colon or checked here.
 */
#include "printprog/render/uCssStyleParser.h"

#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vstr;

namespace {

// Strips every character up to the blank, so tabs and control characters go too. For an all-blank
// text b meets e and the result is empty.
std::u16string trimmed(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

char16_t lowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool sameText(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// Searching resumes after the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, or the loop would never end.
std::u16string replaceAll(std::u16string s, const std::u16string& from, const std::u16string& to) {
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::u16string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
  return s;
}

}  // namespace

void TCssStyleParser::AddStyle(const std::u16string& text) {
  // The CR LF pair goes first so that it becomes one blank; the other order would leave a CR
  // behind, which does not end a selector below.
  std::u16string rest = trimmed(replaceAll(replaceAll(text, u"\r\n", u" "), u"\n", u" "));
  // "ab{c:d}" has exactly 7 characters and is still read; any shorter remainder is dropped.
  while (rest.size() >= 7) {
    // Selector: up to the first blank or "{"; a "}", ";", "," or "=" before it ends the text.
    size_t i = 0;
    for (; i < rest.size(); ++i) {
      char16_t c = rest[i];
      if (c == u' ' || c == u'{') break;
      if (c == u'}' || c == u';' || c == u',' || c == u'=') return;
    }
    const std::u16string selector = rest.substr(0, i);
    if (selector.size() < 2) return;
    while (i < rest.size() && rest[i] == u' ') ++i;
    // Only blanks may stand between selector and brace, so "g path{...}" ends the reading at
    // "path".
    if (i >= rest.size() || rest[i] != u'{') return;
    const size_t bodyStart = i + 1;
    const size_t close = rest.find(u'}', bodyStart);
    const std::u16string body =
        rest.substr(bodyStart, close == std::u16string::npos ? std::u16string::npos : close - bodyStart);
    // A second "{" shows that the closing brace of this rule was left out and the body has run
    // into the next rule.
    if (body.find_first_of(u"{=") != std::u16string::npos) return;

    TCssStyle style;
    style.selector = selector;
    size_t from = 0;
    // An empty piece before a semicolon is kept, an empty tail is not: "a:1;;b:2;" gives "a:1", ""
    // and "b:2". Readers of the list must accept empty items.
    while (true) {
      size_t semi = body.find(u';', from);
      if (semi == std::u16string::npos) {
        std::u16string last = trimmed(body.substr(from));
        if (!last.empty()) style.items.push_back(last);
        break;
      }
      style.items.push_back(trimmed(body.substr(from, semi - from)));
      from = semi + 1;
    }
    if (style.items.empty()) return;
    if (lmp::log.isDebug()) lmp::log.debug(u"TCssStyleParser", u"AddStyle.StyleName", selector + u" ," + vstr(static_cast<int>(style.items.size())));
    Styles.push_back(std::move(style));
    // Without a closing brace the body took all the remaining text, so nothing is left and the
    // loop ends.
    rest = close == std::u16string::npos ? std::u16string() : trimmed(rest.substr(close + 1));
  }
}

// The pointer leads into Styles. A later AddStyle can move the rules to new storage, so do not
// keep it across that call.
const std::vector<std::u16string>* TCssStyleParser::GetStyle(const std::u16string& name) const {
  if (lmp::log.isTrace()) lmp::log.trace(u"TCssStyleParser", u">GetStyle.", name);
  for (const TCssStyle& s : Styles) {
    if (sameText(s.selector, name)) {
      if (lmp::log.isTrace()) {
        lmp::log.trace(u"TCssStyleParser", u"-GetStyle.", name);
        lmp::log.trace(u"TCssStyleParser", u"-GetStyle.", vstr(static_cast<int>(s.items.size())));
        lmp::log.trace(u"TCssStyleParser", u"<GetStyle.", u"");
      }
      return &s.items;
    }
  }
  if (lmp::log.isTrace()) lmp::log.trace(u"TCssStyleParser", u"<GetStyle.", u"");
  return nullptr;
}
