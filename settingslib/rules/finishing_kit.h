// Finishing words: the staple and punch positions, where a position's own word follows the sheet's
// orientation and its "LAND" and "PORT" forms set the orientation they name, and the output bin of
// "NotSpecified".
#pragma once

#include <initializer_list>
#include <span>

#include "settingslib/rules/framework.h"

class CQvDdmBase;

namespace finishing {

// A position word with its portrait and landscape codes, whether it has LAND and PORT forms, and the number
// a family writes for the position (0 where it writes none).
struct Position {
  const char* word;
  LONG portrait, landscape;
  bool turned;
  LONG number = 0;
};

// The staple positions: the four corners, then the four double positions, numbered round the sheet from the
// left double position.
inline constexpr Position kStaplePositions[] = {
    {"UpperLeft", 0x0103, 0x0203, true, 2},    {"UpperRight", 0x0104, 0x0103, true, 4},
    {"BottomRight", 0x0204, 0x0104, false, 6}, {"BottomLeft", 0x0203, 0x0204, false, 8},
    {"LeftDouble", 0x0303, 0x0202, true, 1},   {"UpperDouble", 0x0101, 0x0303, true, 3},
    {"RightDouble", 0x0404, 0x0101, true, 5},  {"BottomDouble", 0x0202, 0x0404, false, 7}};
inline constexpr std::span<const Position> kStapleCorners = std::span(kStaplePositions).first(4);
inline constexpr std::span<const Position> kStapleDoubles = std::span(kStaplePositions).last(4);
// The punch edges.
inline constexpr Position kPunchPositions[] = {{"Left", 0x0303, 0x0202, true, 1},
                                               {"Upper", 0x0101, 0x0303, true, 2},
                                               {"Right", 0x0404, 0x0101, true, 3},
                                               {"Bottom", 0x0202, 0x0404, false, 4}};

// The code, the orientation (kAnyValue: unchanged) and the position's number a position word gives, or no
// match.
struct PositionChoice {
  LONG code;
  Arg orientation;
  bool matched;
  LONG number = 0;
};
// Which code the LAND and PORT forms take: the one of the orientation they name, or both the PORT form's.
enum class NamedForms { OwnCode, PortraitCode };
// `value` read as one of `positions` (words compared without case; `suffix` follows each word before the
// LAND and PORT forms, `offset` is added to the codes): the word itself gives the portrait code when the
// sheet's being landscape equals the pages' turning, else the landscape code, and leaves the orientation;
// its LAND form gives the portrait code on turned pages, else the landscape one, and orientation 2; its PORT
// form the other code and orientation 1.
PositionChoice ChoosePosition(const char* value, std::span<const Position> positions, bool landscape,
                              bool turnedPages, const char* suffix = "", LONG offset = 0,
                              NamedForms forms = NamedForms::OwnCode);
// Which of the sheet's two items is read first.
enum class SheetReads { PagesFirst, OrientationFirst };
// The same on the sheet of the set: landscape when the orientation (7) is 2, turned by the pages per sheet
// (295), both read (in the order `reads` gives) before the word is matched.
PositionChoice ChoosePositionOnSheet(const char* value, std::span<const Position> positions, const CAttrSet* set,
                                     NamedForms forms = NamedForms::OwnCode,
                                     SheetReads reads = SheetReads::PagesFirst, const char* suffix = "",
                                     LONG offset = 0);

// The same, the sheet read only as the matched word's code needs: a plain word reads the orientation and the
// pages per sheet (in the order `reads` gives), a LAND or PORT form names its orientation and reads the pages
// alone, an unknown word reads neither. `suffix` and `offset` as for ChoosePosition.
PositionChoice ChoosePositionAsItNeeds(const char* value, std::span<const Position> positions, const CAttrSet* set,
                                       SheetReads reads = SheetReads::PagesFirst,
                                       NamedForms forms = NamedForms::OwnCode, const char* suffix = "",
                                       LONG offset = 0);

// The pages per sheet (2, 8 or 32) that turn the page on the sheet.
bool TurnedPages(const CAttrSet* set, DWORD pagesPerSheet);

// The output bin "NotSpecified" gives by the finisher (807): 12 with one of `stacking`; with one of `plain`,
// 24 without staples (326), punching (344) and folding (4097), else 12; with finisher 16, 21 for a booklet
// tray (794 = 1) with a folding mode (4112 not 0), else 12 with staples, 23 with punching or folding type 6,
// 20 with folding type 2 or 3, else 24; without those finishers 26 with the inner tray (798 = 1), else 1.
LONG UnspecifiedOutputBin(const CAttrSet* set, std::initializer_list<LONG> stacking, std::initializer_list<LONG> plain);

// After a setting string: the main tray of finisher 3 (807; output bins 1, 23 and 28 are that tray) takes
// neither SRA3 nor a user paper whose long edge is below 140.0 mm, which go to output bin 1 (266 := 1). The
// output size (262) gives way to the paper size (8) while it is "SameAsPaperSize" (267 or 0); an item that
// cannot be read is no value, so it changes nothing. The finisher, the bin, the paper size and the output size
// are read, in that order, before anything is decided.
void ShortPapersToBin1(CQvDdmBase& object);

}  // namespace finishing
