// The staple and punch positions of CQvDdmBrund3.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/brund3/brund3_print.h"
#include "settingslib/rules/value_kit.h"

namespace brund3 {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

// A position word, its codes upright and turned, and whether it has LAND and PORT forms.
struct Position {
  const char* word;
  LONG upright, turned;
  bool forms;
};

// The code and orientation of a position word: the plain word follows whether the sheet is turned (landscape
// against the pages per sheet); its LAND and PORT forms are read as landscape or portrait and set that
// orientation. False for another word.
bool PositionCode(const char* value, const Position& p, const CAttrSet* set, LONG* code, LONG* orientation) {
  static constexpr LONG kTurning[] = {2, 8, 32, kListEnd};
  const bool turnedPages = AttrValueIn(set, kPagesPerSheet, kTurning);
  auto codeFor = [&](bool landscape) { return landscape != turnedPages ? p.turned : p.upright; };
  if (IsWord(value, p.word)) {
    *code = codeFor(Is(set, kOrientation, 2));
    *orientation = kAnyValue;
    return true;
  }
  if (!p.forms) return false;
  const std::string word(p.word);
  for (bool landscape : {true, false})
    if (IsWord(value, (word + (landscape ? "LAND" : "PORT")).c_str())) {
      *code = codeFor(landscape);
      *orientation = landscape ? 2 : 1;
      return true;
    }
  return false;
}

bool TargetsPresent(const CAttrSet* set, std::span<const DWORD> targets) {
  if (set)
    for (DWORD id : targets)
      if (GetAttrType(set, id) == 0) return false;
  return true;
}

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  static constexpr Position kPositions[] = {
      {"UpperLeft", 259, 515, true},     {"UpperRight", 260, 259, true},    {"BottomRight", 516, 260, false},
      {"BottomLeft", 515, 516, false},   {"LeftDouble", 771, 514, true},    {"UpperDouble", 257, 771, true},
      {"RightDouble", 1028, 257, true},  {"BottomDouble", 514, 1028, false},
  };
  if (keywordId != 1006 || !value || !TargetsPresent(set, kTargets))
    return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, LONG orientation) {
    const Arg v[] = {code, mixed, orientation, kAnyValue};
    return WriteTargets(set, kTargets, v);
  };
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  if (Is(set, kFinisher, kNoFinisher)) return CAttrConverter::Convert(keywordId, value, set);
  LONG code = 0, orientation = kAnyValue;
  for (const Position& p : kPositions)
    if (PositionCode(value, p, set, &code, &orientation)) return write(code, 0, orientation);
  if (IsWord(value, "TopLeft")) return write(774, 0, kAnyValue);
  if (IsWord(value, "MixSize")) return write(1542, 1, kAnyValue);
  if (IsWord(value, "MixSize2")) return write(1799, 1, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPunchPosition, kPunchMixed, kOrientation};
  static constexpr Position kEdges[] = {
      {"Left", 771, 514, true}, {"Upper", 257, 771, true}, {"Right", 1028, 257, true}, {"Bottom", 514, 1028, false}};
  if (keywordId != 1042 || !value || !TargetsPresent(set, kTargets))
    return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, LONG orientation) {
    const Arg v[] = {code, mixed, orientation};
    return WriteTargets(set, kTargets, v);
  };
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  if (!Is(set, kFinisher, kFinisher16) || Is(set, kPunchUnit, 0)) return CAttrConverter::Convert(keywordId, value, set);
  LONG code = 0, orientation = kAnyValue;
  for (const Position& p : kEdges)
    if (PositionCode(value, p, set, &code, &orientation)) return write(code, 0, orientation);
  if (IsWord(value, "MixSize")) return write(1542, 1, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace brund3
