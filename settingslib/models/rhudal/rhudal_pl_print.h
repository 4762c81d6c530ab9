// The setting converters that CQvDdmRhudalPL adds or replaces.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/models/rhudal/rhudal_print.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace rhudal_pl {

using rhudal::kPaperGroups;
using rule_values::X;
using words::kYesNoRows;

// Paper codes of the long papers and their output papers.
inline constexpr LONG kLongAx3 = 307, kLongAx4 = 308, kLongBx3 = 309, kLongBx4 = 310, kLongA = 311, kLongB = 312;
// Poster divisions of 1 x 3 and 1 x 4 pieces, which only the long papers set.
inline constexpr LONG kLongDivisions[] = {259, 260, kListEnd};

// The paper words of the base with the poster division (296) as third target: after a long paper (P, a
// division of 1 x 3 or 1 x 4) it returns to 2 x 2, "B4" writes its companion and "16KAI" and "8KAI" keep
// theirs; otherwise the division stays, "B4" keeps the companion and "16KAI" and "8KAI" write theirs.
template <bool AfterLongPaper>
constexpr auto PaperRows() {
  constexpr size_t kLines = std::size(rhudal::kPaperSizeRows) / 3;
  std::array<Arg, 4 * kLines> rows{};
  for (size_t line = 0; line < kLines; ++line) {
    const Arg* from = &rhudal::kPaperSizeRows[3 * line];
    const std::string_view word = from[0].text();
    Arg companion = from[2];
    if (word == "B4" && !AfterLongPaper) companion = X;
    if ((word == "16KAI" || word == "8KAI") && AfterLongPaper) companion = X;
    rows[4 * line] = from[0];
    rows[4 * line + 1] = from[1];
    rows[4 * line + 2] = companion;
    rows[4 * line + 3] = AfterLongPaper ? Arg(514) : Arg(X);
  }
  return rows;
}
inline constexpr auto kPaperSizeAfterLongRows = PaperRows<true>();
inline constexpr auto kPaperSizeRows = PaperRows<false>();
inline constexpr DWORD kPaperSizeT[] = {8, 327, 296};
inline constexpr ConvGate kAfterLongPaper[] = {{296, kLongDivisions}};
inline constexpr ConverterSpec kPaperSizeAfterLong{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeAfterLongRows,
                                                   kAfterLongPaper, kPaperGroups};
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperGroups};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeAfterLong}, {&kPaperSize}};
// The paper size group is asked first, then the long-paper division.
inline constexpr DWORD kPaperSizeConditionOrder[] = {804, 296};
inline constexpr ChoiceSpec AC_PaperSize =
    EveryConditionBeforeTheWordsInOrder({"AC_PaperSize", kPaperSizeChoices}, kPaperSizeConditionOrder);

// A long poster paper: its size, its output paper, a poster of 1 x 3 or 1 x 4 pieces without crop marks or zoom.
inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449};
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", kLongAx3, kLongA, 1, 259, 0, 0,
    "LongAx4", kLongAx4, kLongA, 1, 260, 0, 0,
    "LongBx3", kLongBx3, kLongB, 1, 259, 0, 0,
    "LongBx4", kLongBx4, kLongB, 1, 260, 0, 0,
};
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows};

inline constexpr Arg kLongOutputRows[] = {
    "LongA", kLongA,
    "LongB", kLongB,
};
inline constexpr auto kOutPaperSizeRows = words::Rows(rhudal::kOutPaperSizeRows, kLongOutputRows);
inline constexpr ConverterSpec AC_OutPaperSize =
    AskingConditions({"AC_OutPaperSize", 1002, rhudal::kOutPaperSizeT, kOutPaperSizeRows, {}, kPaperGroups},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",    48,
    "HighQuality", 10,
    "Normal",      0,
    "Recycle",     11,
    "Thick",       1,
    "SuperThick",  2,
    "OHP",         3,
    "User1",       13,
    "User2",       14,
    "User3",       15,
    "User4",       16,
    "User5",       17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, rhudal::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

inline constexpr DWORD kDisableHelpPopupT[] = {512};
inline constexpr ConverterSpec AC_DisableHelpPopup{"AC_DisableHelpPopup", 1375, kDisableHelpPopupT, kYesNoRows};

}  // namespace rhudal_pl
