// The print-setting converters of CQvDdmKelvaro_a. Some words depend on the device options held as items:
// trays 6 and 7 (769), folded-paper tray (793), booklet tray (794), paper-size group (804) and punch unit
// (1058).
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace kelvaro {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// Value lists for gates. kListEnd closes each list and is a marker, not a value to match, so a new
// list has to end with it too.
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kEleven[] = {11, kListEnd};
// A gate pairs an item with the values that satisfy it: kTrays6And7 holds while item 769 is 1. The
// same gates serve single words, through WordGate, and whole converters, through their gate list.
inline constexpr ConvGate kTrays6And7{769, kOne};
inline constexpr ConvGate kFoldedTray{793, kOne};
inline constexpr ConvGate kBookletTray{794, kOne};
// This gate and kThreeHoles test the same item against the same list, but the third member of
// kThreeHoles turns the test round. So exactly one of them holds for a given value of 1058: 0
// satisfies this one, 1 satisfies kThreeHoles.
inline constexpr ConvGate kTwoOrFourHoles{1058, kZero};
inline constexpr ConvGate kThreeHoles{1058, kZero, true};

// ---- defaults and paper

// Paper types that the default turns back to plain paper.
inline constexpr LONG kTypesReset[] = {12, 7, 2, 8, 3, 9, 25, 29, 30, kListEnd};
// The gate reads item 388, which the chosen row may then write itself. With 388 at 3 (the "OHP"
// code) the type goes back to 0, while 11 ("Recycle") is not in the list and stays as it is.
inline constexpr ConvGate kTypeToReset[] = {{388, kTypesReset}};
// Only the empty value: twenty-two job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321, 332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097};
// The values follow the order of kSetDefaultT: 8 gets 9 (A4), 262 gets 267 ("SameAsPaperSize"),
// 265 gets 7 ("Auto"), 293 gets 2, 266 gets 1 ("MainTray"), 4102 gets 48 ("Anything") and the
// others get 0. A target added or moved there needs its value at the same place in both row
// tables.
inline constexpr Arg kSetDefaultResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0,
};
// Differs from kSetDefaultResetRows only in the nineteenth value, the one for 388: X leaves the
// paper type alone instead of writing 0.
inline constexpr Arg kSetDefaultKeepRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, X, 0, 0, 0,
};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kTypeToReset};
// It has no gate, so it serves as the fallback for paper types that kTypesReset does not list.
inline constexpr ConverterSpec kSetDefaultKeep{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultKeepRows};
// The gated converter has to stand before the ungated one, which would otherwise fit every paper
// type. The choices hold addresses, so the converters they name must be objects with static
// storage, as these namespace constants are.
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultReset}, {&kSetDefaultKeep}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

using dumarel::AC_SPL_SetColorMode;

// Paper size (8) and the other size of a size pair (327); the words of every paper-size group of the device.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// Rows lie in one flat array: a word, then one value for each target, here 8 and 327. A missing
// value would shift all the rows after it, so a size without a partner still needs its X. Partners
// point at each other: "A3" writes 8 and 9, "A4" writes 9 and 8. The user sizes are not numbered
// in one run: "User5" is 266 but "User6" is 287.
inline constexpr Arg kPaperSizeRows[] = {
    "A1",        270, X,
    "A2",        66,  X,
    "A3",        8,   9,
    "A4",        9,   8,
    "B5",        13,  12,
    "A5",        11,  X,
    "B6",        88,  X,
    "A6",        70,  X,
    "SRA3",      261, X,
    "8.5X11",    1,   3,
    "8.5X14",    5,   X,
    "5X7",       279, X,
    "8.5X13",    14,  X,
    "9X11",      44,  X,
    "10X11",     45,  X,
    "11X15",     276, X,
    "11X17",     3,   1,
    "12X18",     260, X,
    "12.6X19.2", 284, X,
    "13X18",     285, X,
    "13X19",     286, X,
    "A4Cover",   281, X,
    "User1",     262, X,
    "User2",     263, X,
    "User3",     264, X,
    "User4",     265, X,
    "User5",     266, X,
    "User6",     287, X,
    "User7",     288, X,
    "User8",     289, X,
    "User9",     290, X,
    "User10",    291, X,
    "User11",    292, X,
    "User12",    293, X,
    "User13",    294, X,
    "User14",    295, X,
    "User15",    296, X,
    "User16",    297, X,
    "User17",    298, X,
    "User18",    299, X,
    "User19",    300, X,
    "User20",    301, X,
};
// The words of paper-size groups 1, 2 and 3.
inline constexpr Arg kPaperSizeGroup1Rows[] = {
    "B4",               12, 13,
    "Hagaki",           43, X,
    "JENVCHOU3",        73, X,
    "OhhukuHagakiYoko", 82, X,
};
// "B4" is the partner of the common "B5" (12 with 13). The KAI sizes pair within their own kind:
// "16KAIW" 283 with "8KAIW" 282, and "16KAI" 258 with "8KAI" 257.
inline constexpr Arg kPaperSizeGroup2Rows[] = {
    "B4",     12,  13,
    "16KAIW", 283, 282,
    "8KAIW",  282, 283,
    "16KAI",  258, 257,
    "8KAI",   257, 258,
    "4X6",    278, X,
};
// "4X6" appears here and in group 2 with the same code, because it is not among the common words
// and group 1 does not have it.
inline constexpr Arg kPaperSizeGroup3Rows[] = {
    "4X6",       278, X,
    "5.5X8.5",   6,   X,
    "7.25X10.5", 7,   X,
    "8X10",      259, X,
    "8.46X12.4", 280, X,
};
// Groups chosen by the device's paper-size group (804); without one only the common words.
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
// A value of 0 counts as group 3, so 804 at 0, 3 or 4 gives the same words. The three lists share
// no value, so at most one group can apply; 804 at 5, for example, leaves only the common words.
inline constexpr LONG kGroup3[] = {0, 3, 4, kListEnd};
// These three gates are shared with the output paper sizes below, so a change to a group's values
// affects both settings.
inline constexpr ConvGate kSizeGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kSizeGroup2[] = {{804, kGroup2}};
inline constexpr ConvGate kSizeGroup3[] = {{804, kGroup3}};
// The common words first; then the group's words, the group chosen by 804 (read once).
inline constexpr ConverterSpec kPaperSizeCommon{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
// The group converters repeat the name, number and targets of kPaperSizeCommon and differ only in
// rows and gate, so each word still writes 8 and 327 whichever converter supplies it.
inline constexpr ConverterSpec kPaperSizeInGroup1{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroup1Rows, kSizeGroup1};
inline constexpr ConverterSpec kPaperSizeInGroup2{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroup2Rows, kSizeGroup2};
inline constexpr ConverterSpec kPaperSizeInGroup3{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroup3Rows, kSizeGroup3};
// These entries add to each other, unlike those of AC_SPL_SetDefault, where one entry replaces the
// other. With 804 at 2, "A4" comes from the common rows and "8KAI" from group 2, while "Hagaki" is
// in neither.
inline constexpr ConverterChoice kPaperSizeChoices[] = {
    {&kPaperSizeCommon}, {&kPaperSizeInGroup1}, {&kPaperSizeInGroup2}, {&kPaperSizeInGroup3}};
inline constexpr ChoiceSpec AC_PaperSize = ConditionsBeforeTheirWords({"AC_PaperSize", kPaperSizeChoices});

inline constexpr DWORD kOutPaperSizeT[] = {262};
// The codes are those of kPaperSizeRows, so a changed size code must be changed in both tables.
// There is no partner column, because 262 is the only target. "SameAsPaperSize" (267) exists only
// here and is the value AC_SPL_SetDefault writes to 262; "10X11" has no row here.
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "B5",              13,
    "A5",              11,
    "B6",              88,
    "A6",              70,
    "SRA3",            261,
    "8.5X11",          1,
    "8.5X14",          5,
    "5X7",             279,
    "8.5X13",          14,
    "9X11",            44,
    "11X15",           276,
    "11X17",           3,
    "12X18",           260,
    "12.6X19.2",       284,
    "13X18",           285,
    "13X19",           286,
    "A4Cover",         281,
    "User1",           262,
    "User2",           263,
    "User3",           264,
    "User4",           265,
    "User5",           266,
    "User6",           287,
    "User7",           288,
    "User8",           289,
    "User9",           290,
    "User10",          291,
    "User11",          292,
    "User12",          293,
    "User13",          294,
    "User14",          295,
    "User15",          296,
    "User16",          297,
    "User17",          298,
    "User18",          299,
    "User19",          300,
    "User20",          301,
};
// Same words and codes as kPaperSizeGroup1Rows without the partner value; the next two tables
// mirror groups 2 and 3 in the same way.
inline constexpr Arg kOutPaperGroup1Rows[] = {
    "B4",               12,
    "Hagaki",           43,
    "JENVCHOU3",        73,
    "OhhukuHagakiYoko", 82,
};
inline constexpr Arg kOutPaperGroup2Rows[] = {
    "B4",     12,
    "16KAIW", 283,
    "8KAIW",  282,
    "16KAI",  258,
    "8KAI",   257,
    "4X6",    278,
};
inline constexpr Arg kOutPaperGroup3Rows[] = {
    "4X6",       278,
    "5.5X8.5",   6,
    "7.25X10.5", 7,
    "8X10",      259,
    "8.46X12.4", 280,
};
inline constexpr ConverterSpec kOutPaperCommon{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};
inline constexpr ConverterSpec kOutPaperInGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperGroup1Rows,
                                                 kSizeGroup1};
inline constexpr ConverterSpec kOutPaperInGroup2{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperGroup2Rows,
                                                 kSizeGroup2};
inline constexpr ConverterSpec kOutPaperInGroup3{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperGroup3Rows,
                                                 kSizeGroup3};
// The common entry carries no gate, so its words are available for every value of 804; at most one
// of the other three joins it.
inline constexpr ConverterChoice kOutPaperChoices[] = {
    {&kOutPaperCommon}, {&kOutPaperInGroup1}, {&kOutPaperInGroup2}, {&kOutPaperInGroup3}};
inline constexpr ChoiceSpec AC_OutPaperSize = ConditionsBeforeTheirWords({"AC_OutPaperSize", kOutPaperChoices});

// ---- bins and trays

inline constexpr WordGate kOutBinTrays[] = {{"BookletTray", "BookletTray", kBookletTray},
                                            {"FoldedPaperTray", "FoldedPaperTray", kFoldedTray}};
inline constexpr DWORD kOutBinT[] = {266};
// AC_OutputSelection writes these same codes to item 266: 1, 12, 21 and 20. Keep both tables in
// step when a bin code changes.
inline constexpr Arg kOutBinRows[] = {
    "MainTray",        1,
    "Finisher",        12,
    "BookletTray",     21,
    "FoldedPaperTray", 20,
};
// The empty braces fill the place of the gates on the whole converter. Only the two tray words are
// conditional; "MainTray" and "Finisher" are not tied to an option here.
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinTrays};

// A WordGate covers the run of rows from its first word to its last in table order. "Tray6" and
// "Tray7" must therefore stay next to each other in every table that uses this gate, and a row put
// between them would also need option 769.
inline constexpr WordGate kTrays6And7Words[] = {{"Tray6", "Tray7", kTrays6And7}};
inline constexpr DWORD kPaperSourceT[] = {265};
// The codes do not follow the tray numbers: "Tray2" is 3 and "Tray3" is 2. "Tray5" and "MSI" both
// write 4, so the stored value alone does not tell which word was given.
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", 11,
    "Tray7", 268,
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kTrays6And7Words};

inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both write 0, the value to which AC_SPL_SetDefault resets the type. The
// codes in kTypesReset refer to this item, so a new type that the default should not keep has to
// be added there as well.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thin",          12,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Punched",       56,
    "Label",         9,
    "Index1",        54,
    "Index2",        55,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
// The same codes as in kPaperSourceRows, but without "Tray5" and "MSI".
inline constexpr Arg kOHPInsertSheetBinRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray6", 11,
    "Tray7", 268,
};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kOHPInsertSheetBinRows, {}, kTrays6And7Words};

using dumarel::AC_PrintType;

// ---- covers and insert sheets

// Front cover on (404) and print on the cover (505).
using dumarel::AC_CoverType;

using dumarel::AC_PrintToCover;
using dumarel::AC_TopCover;
using dumarel::AC_BackCover;
using dumarel::AC_InsertSheetInterposer;

// The trays of the covers and insert sheets (no "Auto").
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray8", 264,
    "Tray6", 11,
    "Tray7", 268,
};
inline constexpr DWORD kFrontCoverBinT[] = {407};
// The three converters that follow share kCoverTrayRows and differ only in their target: 407, 408
// or 409. "Tray8" stands before "Tray6" in those rows, outside the gated run, so it does not
// depend on option 769.
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {},
                                                kTrays6And7Words};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {},
                                               kTrays6And7Words};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kCoverTrayRows, {}, kTrays6And7Words};

inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

inline constexpr DWORD kPrintModeT[] = {271};
// A reference to the shared table, not a copy: an edit to the shared rows also reaches other users
// of that table.
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoRows;
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// ---- stapling and punching

// A position word, its forms that also set the orientation (null: none), and its position code.
struct Position {
  const char* plain;
  // The tables below give both turned forms or neither. Positions that have them come first in
  // their list, because TurnedPositionRows takes the first K entries.
  const char* land;
  const char* port;
  LONG code;
};

// Lines {word, code, detail, 0, orientation left, `Tail` targets left}: the plain words, their detail from
// `detail`.
template <size_t Tail = 0, size_t N>
constexpr std::array<Arg, (5 + Tail) * N> PlainPositionRows(const Position (&list)[N], const LONG (&detail)[N]) {
  // Each line has five entries, the word and its four targets, plus Tail more. N is deduced from
  // both parameters, so a detail row whose length differs from the position list does not compile.
  std::array<Arg, (5 + Tail) * N> out{};
  size_t at = 0;
  for (size_t i = 0; i < N; ++i) {
    out[at++] = list[i].plain;
    out[at++] = list[i].code;
    out[at++] = detail[i];
    // The third target is the mixed-size switch (342 for staples, 343 for punching). Writing 0
    // means that choosing a position also ends mixed-size mode.
    out[at++] = 0;
    // A plain word keeps the orientation as it is. Its detail must then already suit the current
    // orientation, which is why there is a separate table for each one.
    out[at++] = X;
    for (size_t t = 0; t < Tail; ++t) out[at++] = X;
  }
  return out;
}
// The LAND and PORT lines of the first K positions: the detail of the row of the orientation each sets.
template <size_t K, size_t Tail = 0, size_t N>
constexpr std::array<Arg, 2 * (5 + Tail) * K> TurnedPositionRows(const Position (&list)[N],
                                                                 const LONG (&detail)[2][N]) {
  // K is given by the caller and N is deduced, so this stops a K larger than the list before the
  // loop could read past its end.
  static_assert(K <= N);
  std::array<Arg, 2 * (5 + Tail) * K> out{};
  size_t at = 0;
  for (size_t i = 0; i < K; ++i) {
    // The row tables are built as constexpr objects, and a throw that is reached in constant
    // evaluation stops the compilation. A null form among the first K positions therefore shows up
    // as a build error and not as a null word in the table.
    if (!list[i].land || !list[i].port) throw "a turned position needs its LAND and PORT words";
    // The detail is indexed by the orientation this word sets, not by the current one: index 1 is
    // landscape, index 0 portrait. words::kLandscape is the value written to item 7; the
    // kLandscape declared further down is a gate.
    const Arg land[] = {list[i].land, list[i].code, detail[1][i], 0, words::kLandscape};
    const Arg port[] = {list[i].port, list[i].code, detail[0][i], 0, words::kPortrait};
    for (const Arg& a : land) out[at++] = a;
    for (size_t t = 0; t < Tail; ++t) out[at++] = X;
    for (const Arg& a : port) out[at++] = a;
    for (size_t t = 0; t < Tail; ++t) out[at++] = X;
  }
  return out;
}

// The page is turned on the sheet at 2, 8 and 32 pages per sheet; landscape is orientation 2.
inline constexpr LONG kTurnedNup[] = {2, 8, 32, kListEnd};
// Other counts do not turn the page: with 295 at 4 the gate fails and the not-turned details
// apply.
inline constexpr ConvGate kTurned{295, kTurnedNup};
inline constexpr ConvGate kLandscape{7, kTwo};
// Both gates have to hold here. kTurnedOnly and kLandscapeOnly each test one condition and say
// nothing about the other, so they also hold when both are true; the order of the choices settles
// that overlap.
inline constexpr ConvGate kTurnedLandscape[] = {kTurned, kLandscape};
inline constexpr ConvGate kTurnedOnly[] = {kTurned};
inline constexpr ConvGate kLandscapeOnly[] = {kLandscape};

// Staple position (320), its detail (326), mixed-size stapling (342) and orientation (7).
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7};
// The positions run clockwise round the sheet from the left edge, and kStapleDetail relies on this
// order. The codes 1 to 8 stay the same for every orientation; only the detail changes.
inline constexpr Position kStaplePositions[] = {
    {"LeftDouble", "LeftDoubleLAND", "LeftDoublePORT", 1},
    {"UpperLeft", "UpperLeftLAND", "UpperLeftPORT", 2},
    {"UpperDouble", "UpperDoubleLAND", "UpperDoublePORT", 3},
    {"UpperRight", "UpperRightLAND", "UpperRightPORT", 4},
    {"RightDouble", "RightDoubleLAND", "RightDoublePORT", 5},
    {"BottomRight", nullptr, nullptr, 6},
    {"BottomDouble", nullptr, nullptr, 7},
    {"BottomLeft", nullptr, nullptr, 8},
};
// Details by page turn (not turned, turned), then orientation (portrait, landscape), then position.
inline constexpr LONG kStapleDetail[2][2][8] = {
    {{0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204, 0x0202, 0x0203},
     {0x0202, 0x0203, 0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204}},
    {{0x0202, 0x0203, 0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204},
     {0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204, 0x0202, 0x0203}},
};
// Clears the position, its detail and mixed-size stapling, and leaves the orientation alone.
inline constexpr Arg kStapleNoneRows[] = {
    "None", 0, 0, 0, X,
};
// Mixed-size words are the only ones that write 1 to item 342. Their details are fixed, so they
// are the same in all four tables.
inline constexpr Arg kStapleMixRows[] = {
    "MixSize",  9,  0x0606, 1, X,
    "MixSize2", 10, 0x0707, 1, X,
};
// Code 11 is what kEleven matches in kBookletBySaddle, so this word also decides which output
// AC_OutputSelection gives.
inline constexpr Arg kSaddleStichRows[] = {
    "SaddleStich", 11, 0x0808, 0, X,
};
// Turned picks the page-turn half of kStapleDetail and Landscape the row for the plain words. The
// LAND and PORT lines get both rows, so tables with the same Turned differ only in their plain
// lines. Example: not turned and landscape, "UpperLeft" writes 320 = 2 and 326 = 0x0203, while
// "UpperLeftPORT" writes 0x0103 and sets portrait.
template <int Turned, int Landscape>
constexpr auto StapleRows() {
  const auto plain = PlainPositionRows(kStaplePositions, kStapleDetail[Turned][Landscape]);
  // K is 5 because only the first five staple positions have LAND and PORT forms. The result has 1
  // + 8 + 2 + 10 + 1 = 22 lines of five entries.
  const auto turned = TurnedPositionRows<5>(kStaplePositions, kStapleDetail[Turned]);
  return words::Rows(words::Rows(words::Rows(words::Rows(kStapleNoneRows, plain), kStapleMixRows), turned),
                     kSaddleStichRows);
}
inline constexpr auto kStapleTurnedLandscape = StapleRows<1, 1>();
inline constexpr auto kStapleTurnedPortrait = StapleRows<1, 0>();
inline constexpr auto kStapleLandscape = StapleRows<0, 1>();
inline constexpr auto kStaplePortrait = StapleRows<0, 0>();
// The first and last word are the same, so the gate covers one row: saddle stitching needs the
// booklet tray, and the other staple words do not.
inline constexpr WordGate kSaddleWord[] = {{"SaddleStich", "SaddleStich", kBookletTray}};
inline constexpr ConverterSpec kStapleTL{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscape, kTurnedLandscape,
                                         kSaddleWord};
inline constexpr ConverterSpec kStapleTP{"AC_Staple", 1006, kStapleT, kStapleTurnedPortrait, kTurnedOnly, kSaddleWord};
inline constexpr ConverterSpec kStapleL{"AC_Staple", 1006, kStapleT, kStapleLandscape, kLandscapeOnly, kSaddleWord};
inline constexpr ConverterSpec kStapleP{"AC_Staple", 1006, kStapleT, kStaplePortrait, {}, kSaddleWord};
// The narrowest case comes first. kStapleTP also fits a turned landscape page, so ahead of
// kStapleTL it would give that page the portrait details; kStapleP has no gate and must stay last.
// With 295 = 8 and 7 = 2, kStapleTL applies and "UpperLeft" gets detail 0x0103.
inline constexpr ConverterChoice kStapleChoices[] = {{&kStapleTL}, {&kStapleTP}, {&kStapleL}, {&kStapleP}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

// Punch position (341), its detail (344), mixed-size punching (343) and orientation (7).
inline constexpr DWORD kPunchT[] = {341, 344, 343, 7};
// Again clockwise from the left, but with edges only. A quarter turn therefore moves a detail by
// one place here and by two in the staple list, where corners stand between the edges.
inline constexpr Position kPunchPositions[] = {
    {"Left", "LeftLAND", "LeftPORT", 1},
    {"Upper", "UpperLAND", "UpperPORT", 2},
    {"Right", "RightLAND", "RightPORT", 3},
    {"Bottom", nullptr, nullptr, 4},
};
// Indexed like kStapleDetail: page turn, orientation, position. The two halves hold the same rows
// in swapped order, because a turned page and landscape cancel out. "Left" gets 0x0303 when
// neither or both apply and 0x0202 when just one does.
inline constexpr LONG kPunchDetail[2][2][4] = {
    {{0x0303, 0x0101, 0x0404, 0x0202}, {0x0202, 0x0303, 0x0101, 0x0404}},
    {{0x0202, 0x0303, 0x0101, 0x0404}, {0x0303, 0x0101, 0x0404, 0x0202}},
};
inline constexpr Arg kPunchNoneRows[] = {
    "None", 0, 0, 0, X,
};
// Punching has one mixed-size word, with code 5 after the four positions; it writes 1 to item 343.
inline constexpr Arg kPunchMixRows[] = {
    "MixSize", 5, 0x0606, 1, X,
};
// Works like StapleRows with three turned positions and no saddle line, so it gives 1 + 4 + 1 + 6
// = 12 lines. For a turned page "LeftLAND" writes 341 = 1, 344 = 0x0303, 343 = 0 and sets
// landscape, whatever the orientation was.
template <int Turned, int Landscape>
constexpr auto PunchRows() {
  const auto plain = PlainPositionRows(kPunchPositions, kPunchDetail[Turned][Landscape]);
  const auto turned = TurnedPositionRows<3>(kPunchPositions, kPunchDetail[Turned]);
  return words::Rows(words::Rows(words::Rows(kPunchNoneRows, plain), kPunchMixRows), turned);
}
inline constexpr auto kPunchTurnedLandscape = PunchRows<1, 1>();
inline constexpr auto kPunchTurnedPortrait = PunchRows<1, 0>();
inline constexpr auto kPunchLandscape = PunchRows<0, 1>();
inline constexpr auto kPunchPortrait = PunchRows<0, 0>();
inline constexpr ConverterSpec kPunchTL{"AC_Punch", 1042, kPunchT, kPunchTurnedLandscape, kTurnedLandscape};
inline constexpr ConverterSpec kPunchTP{"AC_Punch", 1042, kPunchT, kPunchTurnedPortrait, kTurnedOnly};
inline constexpr ConverterSpec kPunchL{"AC_Punch", 1042, kPunchT, kPunchLandscape, kLandscapeOnly};
inline constexpr ConverterSpec kPunchP{"AC_Punch", 1042, kPunchT, kPunchPortrait};
// Same order as the staple choices and for the same reason: both conditions, then turned only,
// then landscape, then the ungated portrait table.
inline constexpr ConverterChoice kPunchChoices[] = {{&kPunchTL}, {&kPunchTP}, {&kPunchL}, {&kPunchP}};
inline constexpr ChoiceSpec AC_Punch = TargetsBeforeTheChoice({"AC_Punch", kPunchChoices});

// Two or four holes with the two/four-hole unit (1058 = 0), three holes otherwise.
inline constexpr WordGate kPunchHoleWords[] = {{"PunchHole2", "PunchHole4", kTwoOrFourHoles},
                                               {"PunchHole3", "PunchHole3", kThreeHoles}};
inline constexpr DWORD kNumOfPunchHolesT[] = {445};
// The rows are not in order of hole count. "PunchHole3" stands last so that the gated run from
// "PunchHole2" to "PunchHole4" does not take it in; sorting the rows by number would put it under
// both gates.
inline constexpr Arg kNumOfPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
    "PunchHole3", 2,
};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT,
                                                  kNumOfPunchHolesRows, {}, kPunchHoleWords};

// ---- folding

// Folding mode (4097) and Z-folding (497); the three folds only with the folded-paper tray.
inline constexpr WordGate kFoldsNeedTray[] = {{"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr DWORD kFoldingT[] = {4097, 497};
// The first three rows form the gated run, so "FoldingNone" and "FoldingFolio" have to stay after
// "Folding3Inside" to remain free of the tray option. Only "FoldingZ" sets 497; each other word
// clears it, which keeps the two items in agreement.
inline constexpr Arg kFoldingRows[] = {
    "FoldingZ",        1, 1,
    "Folding3Outside", 2, 0,
    "Folding3Inside",  3, 0,
    "FoldingNone",     0, 0,
    "FoldingFolio",    4, 0,
};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFoldsNeedTray};

inline constexpr DWORD kDirectionOfFoldingT[] = {4099};
inline constexpr Arg kDirectionOfFoldingRows[] = {
    "Inside",  0,
    "Outside", 1,
};
inline constexpr ConverterSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174, kDirectionOfFoldingT,
                                                     kDirectionOfFoldingRows};

inline constexpr DWORD kDirectionOfZFoldingT[] = {4098};
inline constexpr Arg kDirectionOfZFoldingRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173, kDirectionOfZFoldingT,
                                                      kDirectionOfZFoldingRows};

// Z-folding (497) and folding mode (4097).
inline constexpr WordGate kZFoldNeedsTray[] = {{"Yes", "Yes", kFoldedTray}};
inline constexpr DWORD kEnableZFoldingT[] = {497, 4097};
// The same two items as in AC_Folding, but with 497 first, so the columns are swapped. "No" writes
// 0 to 4097 too and thus removes any other fold set before: after "FoldingFolio" (4097 = 4) it
// leaves 4097 at 0.
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0, 0,
    "Yes", 1, 1,
};
inline constexpr ConverterSpec AC_EnableZFolding{"AC_EnableZFolding", 1166, kEnableZFoldingT, kEnableZFoldingRows,
                                                 {}, kZFoldNeedsTray};

// ---- resolution, output and paper selection

// Horizontal and vertical resolution (20, 21) and the resolution mode (443).
inline constexpr DWORD kResT[] = {20, 21, 443};
// Bound to the shared rows by reference, as kPrintModeRows is; the three targets have to keep the
// column order of that table.
inline constexpr const auto& kResRows = words::kResAuto300Rows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// High-capacity stacker (444) and output bin (266): booklets go to the booklet tray and three-folds to the
// folded-paper tray, where only "NotSpecified" is taken.
inline constexpr LONG kThreeFolds[] = {2, 3, kListEnd};
// Each gate list joins the tray option with a job setting, and all its gates have to hold. Without
// the booklet tray none of the three booklet cases applies, so a folio fold then ends in
// kOutputAny.
inline constexpr ConvGate kBookletByFolio[] = {kBookletTray, {4097, kFour}};
inline constexpr ConvGate kBookletBySaddle[] = {kBookletTray, {320, kEleven}};
// Needs two job settings together, 496 = 1 and 321 = 2; the saddle stapler alone does not send the
// job to the booklet tray.
inline constexpr ConvGate kBookletByStapler[] = {kBookletTray, {496, kOne}, {321, kTwo}};
// Matches the two three-fold modes, 2 and 3. A Z-fold (4097 = 1) is not among them and gets the
// ordinary outputs.
inline constexpr ConvGate kThreeFolded[] = {kFoldedTray, {4097, kThreeFolds}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
// Writes 21, the "BookletTray" code of AC_OutBin. There is no "HighCapacityStacker" row, which is
// how the stacker is kept out of these cases.
inline constexpr Arg kOutputBookletRows[] = {
    "NotSpecified", 0, 21,
};
inline constexpr Arg kOutputFoldedRows[] = {
    "NotSpecified", 0, 20,
};
// The bin follows the stacker choice: "HighCapacityStacker" writes 12, the "Finisher" code of
// AC_OutBin, and "NotSpecified" writes 1, the main tray.
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified",        0, 1,
    "HighCapacityStacker", 1, 12,
};
inline constexpr ConverterSpec kOutputByFolio{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputBookletRows,
                                              kBookletByFolio};
inline constexpr ConverterSpec kOutputBySaddle{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputBookletRows,
                                               kBookletBySaddle};
inline constexpr ConverterSpec kOutputByStapler{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputBookletRows,
                                                kBookletByStapler};
inline constexpr ConverterSpec kOutputThreeFolded{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputFoldedRows,
                                                  kThreeFolded};
inline constexpr ConverterSpec kOutputAny{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputSelectionRows};
// Several cases can fit at once, and the order decides. With both trays present, 320 = 11 and 4097
// = 3, both kOutputBySaddle and kOutputThreeFolded fit; the booklet case stands first, so 266
// becomes 21 and not 20. kOutputAny has no gate and must stay last.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputByFolio}, {&kOutputBySaddle}, {&kOutputByStapler}, {&kOutputThreeFolded}, {&kOutputAny}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheCasesInOrder({"AC_OutputSelection", kOutputSelectionChoices});

// Only "Yes" depends on the tray, so the stapler can be turned off on any device. The 1 it writes
// to 496 is half of the condition in kBookletByStapler.
inline constexpr WordGate kSaddleNeedsTray[] = {{"Yes", "Yes", kBookletTray}};
inline constexpr DWORD kUseSaddleStaplerT[] = {496};
inline constexpr Arg kUseSaddleStaplerRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                                   kUseSaddleStaplerRows, {}, kSaddleNeedsTray};

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
// The codes are those of kPaperTypeRows, plus "Anything" (48), which is also the value
// AC_SPL_SetDefault writes to 4102. "SuperThick", "OHP" and "Label" have no row here, so these
// types cannot be named for automatic selection through this table.
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thin",          12,
    "Thick",         1,
    "Punched",       56,
    "Index1",        54,
    "Index2",        55,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};
// The later generations' paper types for automatic selection; those from "SuperThick" on need a feeder option.
inline constexpr Arg kPaperTypeForAPSFeederRows[] = {
    "Anything",        48,
    "Normal",          0,
    "NormalReverce",   22,
    "Recycle",         11,
    "Thin",            12,
    "Thick",           1,
    "Punched",         56,
    "Index1",          54,
    "User1",           13,
    "User2",           14,
    "User3",           15,
    "User4",           16,
    "User5",           17,
    "SuperThick",      2,
    "OHP",             3,
    "Label1",          68,
    "Label2",          58,
    "Index2",          55,
    "CoatedPaper",     24,
    "CoatedPaperA",    66,
    "CoatedPaperB",    67,
    "CoatedPaper2",    29,
    "NormalS1",        61,
    "NormalReverceS1", 63,
    "RecycleS1",       62,
    "ThickS1",         64,
    "SuperThickS1",    65,
};

// ---- colour adjustments that the family refuses

inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
// A RefusedSpec carries a name and a number but no targets, rows or gates, so there is nothing
// here that could turn a word into a stored value. To support one of these settings, it needs a
// ConverterSpec with its own targets and rows in place of the refusal.
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

// ---- marking and tabs

using dumarel::AC_TrustMarking;

inline constexpr DWORD kKindOfTabT[] = {447};
inline constexpr Arg kKindOfTabRows[] = {
    "None",  0,
    "Index", 1,
};
// No gates are given, so both words are accepted whatever options the device has.
inline constexpr ConverterSpec AC_KindOfTab{"AC_KindOfTab", 1171, kKindOfTabT, kKindOfTabRows};

}  // namespace kelvaro
