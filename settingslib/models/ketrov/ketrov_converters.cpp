// The hand-written converters of CQvDdmKetrov: paper sizes with mixed-size printing, the unspecified output
// selection, the mailbox number, the colour mode and the staple and punch positions.
#include <string_view>

#include "platform/win/winbase.h"
#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/rules/value_kit.h"

namespace ketrov {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int CMixedSizePaperConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kRotation[] = {kPageRotation};
  if (keywordId == 1041 && Is(set, kMixedSizePrint, 1)) {
    const Arg cleared[] = {0};
    WriteTargets(set, kRotation, cleared);
  }
  return CTableConverter::Convert(keywordId, value, set);
}

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value || !IsWord(value, "NotSpecified"))
    return CTableConverter::Convert(keywordId, value, set);
  LONG bin = 1;
  if (Is(set, kFinisher, kFinisher10)) {
    bin = 12;
  } else if (Is(set, kFinisher, kFinisher7)) {
    const bool plain = Is(set, kStaplePosition, 0) && Is(set, kPunchPosition, 0) && Is(set, kFoldingType, 0);
    bin = plain ? 24 : 12;
  } else if (Is(set, kFinisher, kFinisher16)) {
    if (Is(set, kBookletTray, 1) && !Is(set, kFoldingMode, 0))
      bin = 21;
    else if (!Is(set, kStaplePosition, 0))
      bin = 12;
    else if (!Is(set, kPunchPosition, 0))
      bin = 23;
    else if (Is(set, kFoldingType, 6))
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

int AC_SintenBoxNumber::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kSecureBoxNumber};
  if (keywordId != 1158 || !value) return CAttrConverter::Convert(keywordId, value, set);
  const LONG n = LeadingNumber(value);
  if (n < 1 || n > 200) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value};
  return WriteTargets(set, kTargets, v);
}

int AC_SPL_SetColorMode::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kColorMode, kBarcodeMode};
  if (keywordId != 1076 || !value) return CAttrConverter::Convert(keywordId, value, set);
  if (set)
    for (DWORD id : kTargets)
      if (GetAttrType(set, id) == 0) return CAttrConverter::Convert(keywordId, value, set);
  const bool colour = Is(set, kColorRestricted, 0);
  if (colour && IsWord(value, "Auto")) {
    const Arg v[] = {0, kAnyValue};
    return WriteTargets(set, kTargets, v);
  }
  if (colour && Is(set, kDualColorAvailable, 1) && IsWord(value, "DualColor"))
    for (LONG hue = 0; hue <= 5; ++hue)
      if (Is(set, kDualColorHue, hue)) {
        const Arg v[] = {4 + hue, 0};
        return WriteTargets(set, kTargets, v);
      }
  if (IsWord(value, "BlackAndWhite")) {
    const Arg v[] = {1, kAnyValue};
    return WriteTargets(set, kTargets, v);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

namespace {

// A position word: its column of the position table, and whether it has LAND and PORT forms.
struct Position {
  const char* word;
  int column;
  bool turned;
};

// Which row of the position table a word reads: a plain word by the orientation and the pages per sheet, a
// LAND or PORT form by its own orientation (and the orientation it writes).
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

bool TurnedPages(const CAttrSet* set) {
  static constexpr LONG kTurning[] = {2, 8, 32, kListEnd};
  return AttrValueIn(set, kPagesPerSheet, kTurning);
}

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  // Rows A and B over the columns LeftDouble, UpperLeft, UpperDouble, UpperRight, RightDouble, BottomRight,
  // BottomDouble, BottomLeft.
  static constexpr LONG kTable[2][8] = {{0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204, 0x0202, 0x0203},
                                        {0x0202, 0x0203, 0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204}};
  static constexpr Position kCorners[] = {
      {"UpperLeft", 1, true}, {"UpperRight", 3, true}, {"BottomRight", 5, false}, {"BottomLeft", 7, false}};
  static constexpr Position kDoubles[] = {{"LeftDouble", 0, true},
                                          {"UpperDouble", 2, true},
                                          {"RightDouble", 4, true},
                                          {"BottomDouble", 6, false}};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  if (set)
    for (DWORD id : kTargets)
      if (GetAttrType(set, id) == 0) return CAttrConverter::Convert(keywordId, value, set);
  const bool turnedPages = TurnedPages(set);
  const bool landscape = Is(set, kOrientation, 2);
  auto write = [&](LONG code, LONG mixed, LONG orientation) {
    const Arg v[] = {code, mixed, orientation, kAnyValue};
    return WriteTargets(set, kTargets, v);
  };
  auto positions = [&](std::span<const Position> list, int* result) {
    for (const Position& p : list) {
      const RowChoice c = ChooseRow(value, p, landscape, turnedPages);
      if (c.matched) {
        *result = write(kTable[c.row][p.column], 0, c.orientation);
        return true;
      }
    }
    return false;
  };
  if (!Is(set, kFinisher, kNoFinisher)) {
    int result = 0;
    if (IsWord(value, "TopLeft")) return write(0x0306, 0, kAnyValue);
    if (positions(kCorners, &result)) return result;
    if (IsWord(value, "MixSize")) return write(0x0606, 1, kAnyValue);
    if (!Is(set, kFinisher, kFinisher10)) {
      if (positions(kDoubles, &result)) return result;
      if (IsWord(value, "MixSize2")) return write(0x0707, 1, kAnyValue);
    }
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPunchPosition, kPunchMixed, kOrientation};
  // Rows A and B over the columns Left, Upper, Right, Bottom.
  static constexpr LONG kTable[2][4] = {{0x0303, 0x0101, 0x0404, 0x0202}, {0x0202, 0x0303, 0x0101, 0x0404}};
  static constexpr Position kEdges[] = {
      {"Left", 0, true}, {"Upper", 1, true}, {"Right", 2, true}, {"Bottom", 3, false}};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  if (set)
    for (DWORD id : kTargets)
      if (GetAttrType(set, id) == 0) return CAttrConverter::Convert(keywordId, value, set);
  const bool turnedPages = TurnedPages(set);
  const bool landscape = Is(set, kOrientation, 2);
  auto write = [&](LONG code, LONG mixed, LONG orientation) {
    const Arg v[] = {code, mixed, orientation};
    return WriteTargets(set, kTargets, v);
  };
  const bool punching =
      (Is(set, kFinisher, kFinisher7) || Is(set, kFinisher, kFinisher16)) && !Is(set, kPunchUnit, 0);
  if (punching) {
    for (const Position& p : kEdges) {
      const RowChoice c = ChooseRow(value, p, landscape, turnedPages);
      if (c.matched) return write(kTable[c.row][p.column], 0, c.orientation);
    }
    if (IsWord(value, "MixSize")) return write(0x0606, 1, kAnyValue);
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace ketrov
