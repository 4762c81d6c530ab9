// Numbers past the 32-bit range for the sweeps over every keyword value parser: each is refused or taken at
// the value it holds at (the end of the range it lies beyond), never as a small number in the range.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "settingslib/frame/messages.h"

namespace numberforms {

struct Past {
  const char* text;
  bool negative;  // held at -2147483648, else at 2147483647
};
inline constexpr const char* kMax = "2147483647";
inline constexpr const char* kMin = "-2147483648";
inline constexpr Past kPast[] = {
    {"2147483648", false}, {"4294967296", false},           {"4294967297", false},           {"4294967301", false},
    {"4294967396", false}, {"99999999999999999999", false}, {"18446744073709551617", false}, {"-2147483649", true},
    {"-4294967295", true}, {"-4294967196", true},
};

// The value texts around a number: plain, and the forms of the keywords whose values hold a number inside.
struct Form {
  std::string before, after;
  std::string With(const char* number) const { return before + number + after; }
};

// The words of a keyword's bracketed values "word[number]" in every engine and model: binding margin place,
// object adjustments, tone levels, N-up counts and colour balances; none for other keywords.
inline std::vector<const char*> BracketWords(int keywordId) {
  static constexpr const char* kBalance[] = {
      "allcolorred",   "allcolorgreen",   "allcolorblue",   "textcolorred",  "textcolorgreen",  "textcolorblue",
      "graphcolorred", "graphcolorgreen", "graphcolorblue", "imagecolorred", "imagecolorgreen", "imagecolorblue"};
  switch (keywordId) {
    case 1070: return {"face", "facetrans", "reverce", "revercetrans"};
    case 1082: case 1083: case 1084: return {"all", "text", "graph", "image"};
    case 1085: case 1086: case 1087: return {"black", "cyan", "magenta", "yellow"};
    case 1108: return {"x", "y"};
    case 1117: case 1401: return {std::begin(kBalance), std::end(kBalance)};
    default: return {};
  }
}

// `blank`: also the plain number after a blank, for readers that skip blanks themselves.
inline std::vector<Form> FormsOf(int keywordId, bool blank) {
  std::vector<Form> forms{{"", ""}};
  if (blank) forms.push_back({" ", ""});
  for (const char* w : BracketWords(keywordId)) forms.push_back({std::string(w) + "[", "]"});
  if (keywordId == 1030) forms.insert(forms.end(), {{"", ":00"}, {"12:", ""}});  // send time
  return forms;
}

// Every keyword of the setting strings with its id.
struct Keyword {
  int id;
  std::string text;
};
inline std::vector<Keyword> Keywords() {
  std::vector<Keyword> out;
  for (int id = 1000; id <= 1483; ++id) {
    const std::string text = plat::Utf16ToAnsi(LoadMessageTextW(static_cast<UINT>(id)));
    if (!text.empty()) out.push_back({id, text});
  }
  return out;
}

}  // namespace numberforms
