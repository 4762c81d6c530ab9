// String utilities: prefix and suffix tests, bracket contents, URL encoding, ANSI bytes, and the splitting
// of function-call texts such as "matrix(1 0 0 1 0 0) translate(5)".
#pragma once

#include <string>
#include <string_view>

#include "printprog/session/uStringList.h"

namespace lmp {

class CString {
 public:
  // Case-sensitive; an empty prefix gives true.
  static bool startsWith(std::u16string_view text, std::u16string_view prefix);
  // Case-sensitive; a suffix longer than the text gives false.
  static bool endsWith(std::u16string_view text, std::u16string_view suffix);
  // The text between the last "(" before the first ")" that follows it and that ")"; empty when no "(" is
  // closed. "nth-child(2)" gives "2".
  static std::u16string readBracket(std::u16string_view text);
  // Path and query percent-encoded over UTF-8 (valid "%XX" escapes kept); throws std::invalid_argument for
  // a URL without scheme or host.
  static std::u16string URLEncode(std::u16string_view url);
  // The text in the machine's ANSI code page.
  static std::string toPAnsiString(std::u16string_view text);
  // The "ProgramFiles" environment value, empty when not set.
  static std::u16string programFiles();
};

struct RStrArgsResult {
  std::u16string name;
  TStringList args;
  std::u16string remains;
};

// "name(args)remains" of the trimmed text; args split at commas and at blanks outside double quotes.
// Without "(" or ")" every field is empty.
RStrArgsResult getStrArgs(std::u16string_view text);

}  // namespace lmp
