// The print-setting converters of CQvDdmQuessaA4: its sizes and the trays "Auto", "Tray1" and "Tray5"; the
// long papers, mixed sizes, mixed orientations and binding edges refused.
#pragma once

#include <array>

#include "settingslib/models/quessa/quessa_print.h"

namespace quessa::a4 {

using rule_values::X;

// The paper size's words over {8, 327}: the sizes of the family without its long papers, and the user sizes.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// Three cells to a row, the word and one value for each of the two targets, where the family's
// table has six. Inside this namespace the name hides quessa::kPaperSizeRows.
inline constexpr auto kPaperSizeRows = words::Rows(tembrol::PaperRows<kStandardSizes>(),
                                                   tembrol::PaperRows<tembrol::kUserSizeWords>());
// The 21 standard sizes and 20 user words make 41 rows, or 123 cells.
static_assert(kPaperSizeRows.size() == 3 * 41);
// A plain table takes the place of the family's AC_PaperSize class, so choosing a size here does
// not touch composition, division or rotation (321, 296, 437).
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
// Lacks the family's "A3", "B4", "11X17" and "LongA". The first three remain valid as paper sizes,
// but CSR_OUTPUTPAPERSIZEtoPAPERSIZE refuses them together with "SameAsPaperSize" (267), so one of
// the sizes below has to be chosen with them.
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "A5",               11,
    "B5",               13,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X14",           5,
    "8.5X13",           14,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "You4",             272,
    "C5",               28,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// The trays of the A4 printer.
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
// Unqualified kCoverTrayRows means the three rows above, not the family's five.
inline constexpr auto kAutoTrayRows = words::Rows(talmeq::kAutoTrayRow, kCoverTrayRows);
inline constexpr auto kSeparatorSheetRows = words::Rows(talmeq::kOffTrayRow, kCoverTrayRows);
// Needs no tray-module gates, since "Tray2" and "Tray3" are not in its rows. The target array is
// the family's, so the rules read the same attribute.
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, quessa::kPaperSourceT, kAutoTrayRows};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, quessa::kFrontCoverBinT, kCoverTrayRows};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, quessa::kBackCoverBinT, kCoverTrayRows};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           quessa::kInsertSheetBinT, kCoverTrayRows};
// Takes "Auto" as the paper source does; the cover and insert-sheet trays have to be named.
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, quessa::kOhpSheetBinT,
                                                    kAutoTrayRows};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, quessa::kSeparatorSheetT,
                                                 kSeparatorSheetRows};

// Shares keyword 1041 with AC_PaperSize, which goes on converting the standard sizes.
inline constexpr RefusedSpec AC_PaperSize2{"AC_PaperSize2", 1041};
// With mixed sizes refused, the mixed-size rules in quessa_a4_rules.h can stay empty. Accepting
// the keyword again would call for those rules as well.
inline constexpr RefusedSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167};
inline constexpr RefusedSpec AC_AlignMixPageOrient{"AC_AlignMixPageOrient", 1427};
inline constexpr RefusedSpec AC_BindEdge{"AC_BindEdge", 1428};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};

}  // namespace quessa::a4
