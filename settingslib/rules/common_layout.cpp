#include "settingslib/rules/common_layout.h"

#include <string>

#include "platform/win/winbase.h"

namespace common {

namespace {

struct Part {
  const char* text;
  LONG value;
};
constexpr Part kTwoUpArrangements[] = {{"-Jun", 1}, {"-Gyaku", 2}};
constexpr Part kManyUpArrangements[] = {{"-JunYOKO", 3}, {"-JunTATE", 4}, {"-GyakuYOKO", 5}, {"-GyakuTATE", 6}};
struct Count {
  const char* text;
  LONG pages;
  std::span<const Part> arrangements;
};
constexpr Count kCounts[] = {
    {"2Up", 2, kTwoUpArrangements},    {"4Up", 4, kManyUpArrangements},  {"8Up", 8, kManyUpArrangements},
    {"9Up", 9, kManyUpArrangements},   {"16Up", 16, kManyUpArrangements}, {"32Up", 32, kManyUpArrangements},
};
constexpr Part kSuffixes[] = {{"", kAnyValue}, {"-PORT", 1}, {"-LAND", 2}};
constexpr DWORD kNupTargets[] = {295, 264, 7};

}  // namespace

CNupConverter::CNupConverter(CMemberLists& owner, const char* name, LONG keywordId, bool nineUp, bool targetsFirst,
                             bool missingAsEmpty)
    : CAttrConverter(owner, name),
      keywordId_(keywordId),
      nineUp_(nineUp),
      targetsFirst_(targetsFirst),
      missingAsEmpty_(missingAsEmpty) {}

int CNupConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && missingAsEmpty_) value = "";
  // No text is refused before anything is read.
  if (keywordId != keywordId_ || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (targetsFirst_ && set && !GatherTargets(set, kNupTargets, local)) return 0;
  const auto write = [&](std::span<const Arg> v) {
    if (!targetsFirst_) return WriteTargets(set, kNupTargets, v);
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "1Up") == 0) {
    const Arg v[] = {1, 0, kAnyValue};
    return write(v);
  }
  // Words without a suffix first, then "-PORT" before "-LAND"; all differ, so the order decides nothing.
  for (const Part& suffix : kSuffixes)
    for (const Count& count : kCounts) {
      if (count.pages == 9 && !nineUp_) continue;
      for (const Part& arrangement : count.arrangements) {
        std::string word = std::string(count.text) + arrangement.text + suffix.text;
        if (lstrcmpiA(value, word.c_str()) == 0) {
          const Arg v[] = {count.pages, arrangement.value, suffix.value};
          return write(v);
        }
      }
    }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_BindingMarginPlace::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {268, 269};
  if (keywordId != 1070 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The widths are looked up once, first, before the side word and the number are read, and written through
  // what that lookup found.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return 0;
  BracketValue v;
  if (!SplitBracketValue(value, v) || v.number < 0 || v.number > 500)
    return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(v.word.c_str(), "FACE") == 0) {
    const Arg values[] = {v.number, kAnyValue};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  if (lstrcmpiA(v.word.c_str(), "REVERCE") == 0) {
    const Arg values[] = {kAnyValue, v.number};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace common
