// The hand-written converters of CQvDdmTeskarIII: staple and punch positions on the sheet.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/teskar3/teskar3_print.h"

namespace teskar3 {
namespace {

struct Position {
  const char* word;
  LONG number, plain, turned;
  bool suffixed;
};
// The staple words: the corners first, then the double staples.
constexpr Position kCorners[] = {
    {"UpperLeft", 2, 0x0103, 0x0203, true},
    {"UpperRight", 4, 0x0104, 0x0103, true},
    {"BottomRight", 6, 0x0204, 0x0104, false},
    {"BottomLeft", 8, 0x0203, 0x0204, false},
};
constexpr Position kDoubles[] = {
    {"LeftDouble", 1, 0x0303, 0x0202, true},
    {"UpperDouble", 3, 0x0101, 0x0303, true},
    {"RightDouble", 5, 0x0404, 0x0101, true},
    {"BottomDouble", 7, 0x0202, 0x0404, false},
};
constexpr Position kPunches[] = {
    {"Left", 1, 0x0303, 0x0202, true},
    {"Upper", 2, 0x0101, 0x0303, true},
    {"Right", 3, 0x0404, 0x0101, true},
    {"Bottom", 4, 0x0202, 0x0404, false},
};
inline constexpr LONG kTurningPageCounts[] = {8, 32, kListEnd};
inline constexpr LONG kLandscapeList[] = {words::kLandscape, kListEnd};

bool Is(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }
bool Is(const char* value, const std::string& word) { return lstrcmpiA(value, word.c_str()) == 0; }

// The orientation a word sets (0 for a plain word), or -1 when the word is not one of `p`.
LONG Orientation(const char* value, const Position& p) {
  if (Is(value, p.word)) return 0;
  if (!p.suffixed) return -1;
  if (Is(value, std::string(p.word) + "LAND")) return words::kLandscape;
  if (Is(value, std::string(p.word) + "PORT")) return words::kPortrait;
  return -1;
}

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7, 4097, 4112};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  // The six conditions, read before any word: saddle stitching set, no finisher, finisher type 10, the booklet
  // tray, the turning page counts and landscape.
  static constexpr LONG kSaddleStitch[] = {11, kListEnd};
  const bool saddleStitch = AttrValueIn(set, 320, kSaddleStitch);
  const bool noFinisher = AttrValueIn(set, 807, words::kZero);
  const bool finisher10 = AttrValueIn(set, 807, kTen);
  const bool bookletTray = GateHolds(set, kBookletTray);
  const bool turning = AttrValueIn(set, 295, kTurningPageCounts);
  const bool landscape = AttrValueIn(set, 7, kLandscapeList);
  if (Is(value, "None")) {
    const Arg fold = saddleStitch ? Arg(0) : Arg(X);
    const Arg v[] = {0, 0, 0, X, fold, fold};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  // Column B when exactly one of "landscape" and "eight or thirty-two pages" holds.
  auto write = [&](const Position& p, LONG orientation) {
    const bool across = (orientation ? orientation == words::kLandscape : landscape) != turning;
    const Arg v[] = {p.number, across ? p.turned : p.plain, 0, orientation ? Arg(orientation) : Arg(X), X, X};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (!noFinisher) {
    for (const Position& p : kCorners)
      if (const LONG o = Orientation(value, p); o >= 0) return write(p, o);
    if (Is(value, "MixSize")) {
      const Arg v[] = {9, 0x0606, 1, X, X, X};
      return set ? AssignAttributeValues(&local, v) : 1;
    }
    if (!finisher10) {
      for (const Position& p : kDoubles)
        if (const LONG o = Orientation(value, p); o >= 0) return write(p, o);
      if (Is(value, "MixSize2")) {
        const Arg v[] = {10, 0x0707, 1, X, X, X};
        return set ? AssignAttributeValues(&local, v) : 1;
      }
    }
  }
  if (Is(value, "SaddleStich") && bookletTray) {
    const Arg v[] = {11, 0x0808, 0, X, 5, 2};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {341, 344, 343, 7};
  static constexpr ConvGate kPunchUnit{1058, kZero, true};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  if (Is(value, "None")) {
    const Arg v[] = {0, 0, 0, X};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  const bool punches = (GateHolds(set, kFinisher7) && GateHolds(set, kPunchUnit)) || GateHolds(set, kFinisher3);
  if (!punches) return CAttrConverter::Convert(keywordId, value, set);
  if (Is(value, "MixSize")) {
    const Arg v[] = {5, 0x0606, 1, X};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  const bool turning = AttrValueIn(set, 295, kTurningPageCounts);
  const bool landscape = AttrValueIn(set, 7, kLandscapeList);
  for (const Position& p : kPunches) {
    const LONG o = Orientation(value, p);
    if (o < 0) continue;
    // A suffixed word takes the position of the upright sheet and only sets the orientation.
    const bool across = o ? turning : landscape != turning;
    const Arg v[] = {p.number, across ? p.turned : p.plain, 0, o ? Arg(o) : Arg(X)};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

LONG AC_OutputSelection::Bin(CAttrSet* set) {
  static constexpr LONG kSaddle[] = {11, kListEnd};
  // Each condition in turn, as the bins' tables give them.
  LONG bin = 1;
  if (GateHolds(set, kFinisher10))
    bin = 12;
  else if (GateHolds(set, kFinisher7))
    bin = AttrValueIn(set, 320, kZero) && AttrValueIn(set, 341, kZero) ? 24 : 12;
  else if (GateHolds(set, kFinisher3)) {
    if (GateHolds(set, kBookletTray) && (AttrValueIn(set, 320, kSaddle) || !AttrValueIn(set, 4097, kZero)))
      bin = 21;
    else
      bin = AttrValueIn(set, 320, kZero) ? 1 : 12;
  } else if (GateHolds(set, kInnerTray))
    bin = 26;
  return bin;
}

}  // namespace teskar3
