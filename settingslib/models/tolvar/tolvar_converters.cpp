// The hand-written converters of CQvDdmTolvar: paper sizes with mixed-size printing, the unspecified output
// selection and the staple positions.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/tolvar/tolvar_print.h"
#include "settingslib/rules/value_kit.h"

namespace tolvar {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int CMixedSizePaperConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kRotation[] = {kPageRotation};
  CAttrSet local(false);
  if (keywordId == 1041 && set && GatherTargets(set, kPaperSizeT, local) && Is(set, kMixedSizePrint, 1)) {
    const Arg cleared[] = {0};
    WriteTargets(set, kRotation, cleared);
  }
  return CTableConverter::Convert(keywordId, value, set);
}

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value || !IsWord(value, "NotSpecified"))
    return CTableConverter::Convert(keywordId, value, set);
  LONG bin = 1;
  if (Is(set, kFinisher, 11)) {
    bin = 12;
  } else if (Is(set, kFinisher, kFinisher7)) {
    const bool plain = Is(set, kStaplePosition, 0) && Is(set, kPunchPosition, 0) && Is(set, kFoldingType, 0);
    bin = plain ? 24 : 12;
  } else if (Is(set, kFinisher, kFinisher16)) {
    if (Is(set, kBookletTray, 1) && !Is(set, kFoldingMode, 0))
      bin = 21;
    else if (!Is(set, kStaplePosition, 0))
      bin = 12;
    else if (!Is(set, kPunchPosition, 0) || Is(set, kFoldingType, 6))
      bin = 23;
    else if (Is(set, kFoldingType, 2) || Is(set, kFoldingType, 3))
      bin = 20;
    else
      bin = 24;
  } else if (Is(set, kInnerTray, 1)) {
    bin = 26;
  }
  const Arg values[] = {0, bin};
  return WriteTargets(set, kOutputSelectionT, values);
}

namespace {

// A position word: its column of the position table, and whether it has LAND and PORT forms.
struct Position {
  const char* word;
  int column;
  bool turned;
};

// The row of the position table a word reads and the orientation it writes, or no match.
struct RowChoice {
  int row;
  LONG orientation;
  bool matched;
};
RowChoice ChooseRow(const char* value, const Position& p, bool landscape, bool turnedPages) {
  if (IsWord(value, p.word)) return {landscape != turnedPages ? 1 : 0, kAnyValue, true};
  if (p.turned) {
    const std::string word(p.word);
    if (IsWord(value, (word + "LAND").c_str())) return {turnedPages ? 0 : 1, 2, true};
    if (IsWord(value, (word + "PORT").c_str())) return {turnedPages ? 1 : 0, 1, true};
  }
  return {0, 0, false};
}

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  // Rows A and B over the columns LeftDouble, UpperLeft, UpperDouble, UpperRight, RightDouble, BottomRight,
  // BottomDouble, BottomLeft.
  static constexpr LONG kTable[2][8] = {{0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204, 0x0202, 0x0203},
                                        {0x0202, 0x0203, 0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204}};
  static constexpr Position kPositions[] = {
      {"UpperLeft", 1, true},    {"UpperRight", 3, true},  {"BottomRight", 5, false}, {"BottomLeft", 7, false},
      {"LeftDouble", 0, true},   {"UpperDouble", 2, true}, {"RightDouble", 4, true},  {"BottomDouble", 6, false}};
  static constexpr LONG kTurning[] = {2, 8, 32, kListEnd};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  if (set)
    for (DWORD id : kTargets)
      if (GetAttrType(set, id) == 0) return CAttrConverter::Convert(keywordId, value, set);
  const bool turnedPages = AttrValueIn(set, kPagesPerSheet, kTurning);
  const bool landscape = Is(set, kOrientation, 2);
  auto write = [&](LONG code, LONG mixed, LONG orientation) {
    const Arg v[] = {code, mixed, orientation, kAnyValue};
    return WriteTargets(set, kTargets, v);
  };
  if (!Is(set, kFinisher, kNoFinisher)) {
    if (IsWord(value, "TopLeft")) return write(0x0306, 0, kAnyValue);
    if (IsWord(value, "MixSize")) return write(0x0606, 1, kAnyValue);
    if (IsWord(value, "MixSize2")) return write(0x0707, 1, kAnyValue);
    for (const Position& p : kPositions) {
      const RowChoice c = ChooseRow(value, p, landscape, turnedPages);
      if (c.matched) return write(kTable[c.row][p.column], 0, c.orientation);
    }
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace tolvar
