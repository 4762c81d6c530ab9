// The print-setting converters of CQvDdmMuskel_31; those equal to another family's are taken from there.
#pragma once

#include <span>

#include "settingslib/models/bandrel/bandrel_print.h"
#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/models/grivolt/grivolt_a_print.h"
#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/models/renvolt/renvolt_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace muskel {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

using bandrel::AC_TrustMarking;
using frelsk::AC_TextTrapping;
using grivolt::production::AC_Qualitytype;
using lorvan::AC_BackCover;
using lorvan::AC_ImageAutoAdjust;
using lorvan::AC_InsertSheetInterposer;
using lorvan::AC_InsertSheetPos;
using lorvan::AC_PrintToCover;
using lorvan::AC_SintenBoxNumber;
using lorvan::AC_SintenBoxPassword;
using lorvan::AC_TopCover;

// Device options the words depend on.
inline constexpr LONG kFinisherFitted[] = {3, kListEnd};
inline constexpr ConvGate kFinisher[] = {{807, kFinisherFitted}};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kSideTray{780, kOne};

// Only the empty value: paper, trays and finishing back to the defaults; the output bin 23 with the finisher
// (807 = 3), else 1.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 481, 320, 326, 267, 325, 321,  332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097};
inline constexpr Arg kSetDefaultFinisherRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 23, 48, 0, 0, 0, 0,
};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0,
};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows,
                                                   kFinisher};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultFinisher}, {&kSetDefault}};
// The finisher is asked only for the empty text.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// ---- paper sizes: the sizes of every device, then those of the paper-size group (804)

// Paper size (8) and the companion size (327) of the pairs A3/A4, B4/B5 and 8.5X11/11X17.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeCommonRows[] = {
    "A1",        270, X,
    "A2",        66,  X,
    "A3",        8,   9,
    "A4",        9,   8,
    "A5",        11,  X,
    "A6",        70,  X,
    "B5",        13,  12,
    "SRA3",      261, X,
    "A4Cover",   281, X,
    "5X7",       279, X,
    "8.5X11",    1,   3,
    "8.5X13",    14,  X,
    "8.5X14",    5,   X,
    "9X11",      44,  X,
    "10X11",     45,  X,
    "11X15",     276, X,
    "11X17",     3,   1,
    "12X18",     260, X,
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
inline constexpr Arg kPaperSizeGroup1Rows[] = {
    "B4",               12, 13,
    "B6",               88, X,
    "Hagaki",           43, X,
    "JENVCHOU3",        73, X,
    "OhhukuHagakiYoko", 82, X,
};
inline constexpr Arg kPaperSizeGroup2Rows[] = {
    "B4",    12,  13,
    "B6",    88,  X,
    "16KAI", 258, X,
    "8KAI",  257, X,
    "4X6",   278, X,
};
inline constexpr Arg kPaperSizeOtherGroupRows[] = {
    "4X6",       278, X,
    "5.5X8.5",   6,   X,
    "7.25X10.5", 7,   X,
    "8X10",      259, X,
    "8.46X12.4", 280, X,
};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kOtherGroups[] = {0, 3, 4, kListEnd};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroup2[] = {{804, kGroup2}};
inline constexpr ConvGate kInOtherGroups[] = {{804, kOtherGroups}};
inline constexpr auto kPaperSizeGroup1AllRows = words::Rows(kPaperSizeCommonRows, kPaperSizeGroup1Rows);
inline constexpr auto kPaperSizeGroup2AllRows = words::Rows(kPaperSizeCommonRows, kPaperSizeGroup2Rows);
inline constexpr auto kPaperSizeOtherGroupAllRows = words::Rows(kPaperSizeCommonRows, kPaperSizeOtherGroupRows);
inline constexpr ConverterSpec kPaperSizeGroup1{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroup1AllRows, kInGroup1};
inline constexpr ConverterSpec kPaperSizeGroup2{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroup2AllRows, kInGroup2};
inline constexpr ConverterSpec kPaperSizeOtherGroups{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeOtherGroupAllRows,
                                                     kInOtherGroups};
inline constexpr ConverterSpec kPaperSizeAnyGroup{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeCommonRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {
    {&kPaperSizeGroup1}, {&kPaperSizeGroup2}, {&kPaperSizeOtherGroups}, {&kPaperSizeAnyGroup}};
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheGatesInTurn({"AC_PaperSize", kPaperSizeChoices});

// The output paper size: the paper words without "A1", "A2" and "10X11", with their first value.
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeCommonRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "A6",              70,
    "B5",              13,
    "SRA3",            261,
    "A4Cover",         281,
    "5X7",             279,
    "8.5X11",          1,
    "8.5X13",          14,
    "8.5X14",          5,
    "9X11",            44,
    "11X15",           276,
    "11X17",           3,
    "12X18",           260,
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
inline constexpr Arg kOutPaperSizeGroup1Rows[] = {
    "B4",               12,
    "B6",               88,
    "Hagaki",           43,
    "JENVCHOU3",        73,
    "OhhukuHagakiYoko", 82,
};
inline constexpr Arg kOutPaperSizeGroup2Rows[] = {
    "B4",    12,
    "B6",    88,
    "16KAI", 258,
    "8KAI",  257,
    "4X6",   278,
};
inline constexpr Arg kOutPaperSizeOtherGroupRows[] = {
    "4X6",       278,
    "5.5X8.5",   6,
    "7.25X10.5", 7,
    "8X10",      259,
    "8.46X12.4", 280,
};
inline constexpr auto kOutPaperSizeGroup1AllRows = words::Rows(kOutPaperSizeCommonRows, kOutPaperSizeGroup1Rows);
inline constexpr auto kOutPaperSizeGroup2AllRows = words::Rows(kOutPaperSizeCommonRows, kOutPaperSizeGroup2Rows);
inline constexpr auto kOutPaperSizeOtherGroupAllRows =
    words::Rows(kOutPaperSizeCommonRows, kOutPaperSizeOtherGroupRows);
inline constexpr ConverterSpec kOutPaperSizeGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                   kOutPaperSizeGroup1AllRows, kInGroup1};
inline constexpr ConverterSpec kOutPaperSizeGroup2{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                   kOutPaperSizeGroup2AllRows, kInGroup2};
inline constexpr ConverterSpec kOutPaperSizeOtherGroups{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                        kOutPaperSizeOtherGroupAllRows, kInOtherGroups};
inline constexpr ConverterSpec kOutPaperSizeAnyGroup{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeCommonRows};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {
    {&kOutPaperSizeGroup1}, {&kOutPaperSizeGroup2}, {&kOutPaperSizeOtherGroups}, {&kOutPaperSizeAnyGroup}};
inline constexpr ChoiceSpec AC_OutPaperSize =
    TargetsBeforeTheGatesInTurn({"AC_OutPaperSize", kOutPaperSizeChoices});

// Two-sided printing only with the duplex unit (775 = 1).
inline constexpr WordGate kDuplexNeedsUnit[] = {{"LongEdge", "ShortEdge", {775, kOne}}};
inline constexpr DWORD kDuplexT[] = {16};
inline constexpr Arg kDuplexRows[] = {
    "None",      1,
    "LongEdge",  2,
    "ShortEdge", 3,
};
inline constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kDuplexT, kDuplexRows, {}, kDuplexNeedsUnit};

// Output bin (266) and output selection (444): the finisher's bins with the finisher, else the main tray; the
// side tray's bin only with the side tray.
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinSideRows[] = {
    "SideJun",     15, 2,
};
inline constexpr Arg kOutBinFinisherRows[] = {
    "MainTray",    23, X,
    "Finisher",    12, X,
    "BookletTray", 21, X,
};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,  X,
};
inline constexpr WordGate kOutBinSideGates[] = {{"SideJun", "SideJun", kSideTray}};
inline constexpr WordGate kOutBinFinisherGates[] = {{"BookletTray", "BookletTray", kBookletTray}};
// The side tray's word by the side tray alone; the finisher (807) asked only for the other words.
inline constexpr ConverterSpec kOutBinSide{"AC_OutBin", 1001, kOutBinT, kOutBinSideRows, {}, kOutBinSideGates};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherRows, kFinisher,
                                               kOutBinFinisherGates};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinRows};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinSide}, {&kOutBinFinisher}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = WordBeforeItsConditions({"AC_OutBin", kOutBinChoices});

// ---- trays: "Tray2" with any tray module (805 1 to 3), "Tray3" and "Tray4" with module 2, the large trays
// with module 3

inline constexpr LONG kAnyModule[] = {1, 2, 3, kListEnd};
inline constexpr LONG kModule2[] = {2, kListEnd};
inline constexpr LONG kModule3[] = {3, kListEnd};
inline constexpr WordGate kTrayGates[] = {
    {"Tray2", "Tray2", {805, kAnyModule}},
    {"Tray3", "Tray4", {805, kModule2}},
    {"Tray3Large", "Tray4Large", {805, kModule3}},
};
inline constexpr Arg kSourceRows[] = {
    "Auto",       7,
    "Tray1",      1,
    "Tray5",      4,
    "MSI",        4,
    "Tray2",      3,
    "Tray3",      2,
    "Tray4",      257,
    "Tray3Large", 261,
    "Tray4Large", 262,
};
// The cover trays: the same words without "Auto".
inline constexpr std::span<const Arg> kCoverTrayRows = std::span<const Arg>(kSourceRows).subspan(2);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOhpTrayT[] = {389};
inline constexpr DWORD kFrontCoverTrayT[] = {407};
inline constexpr DWORD kBackCoverTrayT[] = {408};
inline constexpr DWORD kInsertSheetTrayT[] = {409};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kTrayGates};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOhpTrayT, kSourceRows, {},
                                                    kTrayGates};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverTrayT, kCoverTrayRows, {},
                                                kTrayGates};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverTrayT, kCoverTrayRows, {},
                                               kTrayGates};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetTrayT,
                                                           kCoverTrayRows, {}, kTrayGates};

// Offsetting by job or set only with the offset catch tray (770 = 1) or the finisher (807 = 3).
inline constexpr ConvGate kOffsetTray[] = {{770, kOne}};
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
// "None" always; "Job" and "Set" by the tray, else the finisher, asked only for those words.
inline constexpr std::span<const Arg> kOffsetNoneRows = std::span<const Arg>(kOffsetCatchRows).first(2);
inline constexpr std::span<const Arg> kOffsetStackedRows = std::span<const Arg>(kOffsetCatchRows).subspan(2);
inline constexpr ConverterSpec kOffsetCatchTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetStackedRows,
                                                kOffsetTray};
inline constexpr ConverterSpec kOffsetCatchFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetStackedRows,
                                                    kFinisher};
inline constexpr ConverterSpec kOffsetCatchNone{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetNoneRows};
inline constexpr ConverterChoice kOffsetCatchChoices[] = {
    {&kOffsetCatchNone}, {&kOffsetCatchTray}, {&kOffsetCatchFinisher}};
inline constexpr ChoiceSpec AC_OffsetCatch = WordBeforeItsConditions({"AC_OffsetCatch", kOffsetCatchChoices});

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Thin",                12,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// The front cover (404) and printing on it (505).
inline constexpr DWORD kCoverTypeT[] = {404, 505};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0, 0,
    "Top",   1, 1,
    "Blank", 1, 0,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeRows;
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// ---- staples and punches: the code from column A or B by orientation and the pages per sheet (2, 8 or 32
// turn the page images). Each word asks only what its code needs: a plain position the orientation (7) and
// then the pages per sheet (295), a "LAND" or "PORT" word the pages alone, "None" and the mixed sizes neither.

using renvolt::kLandscapeTurned;
using renvolt::kLandscapeUpright;
using renvolt::kPortraitTurned;
inline constexpr ConvGate kTurnedPages[] = {{295, renvolt::kTurningNup}};
inline constexpr renvolt::FinishPosition kStaples[] = {
    {"LeftDouble", 1, 771, 514, true},  {"UpperLeft", 2, 259, 515, true},    {"UpperDouble", 3, 257, 771, true},
    {"UpperRight", 4, 260, 259, true},  {"RightDouble", 5, 1028, 257, true}, {"BottomRight", 6, 516, 260, false},
    {"BottomDouble", 7, 514, 1028, false}, {"BottomLeft", 8, 515, 516, false},
};
// The plain words' rows {word, position, code, 0, keep}: the turned code when exactly one of landscape and
// turning pages holds.
template <size_t N>
constexpr auto PlainPositionRows(const renvolt::FinishPosition (&list)[N], bool nupTurns, bool landscape) {
  return words::GeneratedRows<5, N>([&](auto line) {
    for (const renvolt::FinishPosition& p : list)
      line({p.word, p.position, nupTurns != landscape ? p.turned : p.plain, 0, X});
  });
}
template <size_t N>
constexpr size_t OrientedLines(const renvolt::FinishPosition (&list)[N]) {
  size_t lines = 0;
  for (const renvolt::FinishPosition& p : list) lines += p.oriented ? 2 : 0;
  return lines;
}
// The "LAND" and "PORT" words' rows, setting their orientation: "PORT" takes the turned code when the pages
// turn, "LAND" when they do not (or, `landLikePort`, as "PORT" does).
template <size_t Lines, size_t N>
constexpr auto OrientedPositionRows(const renvolt::FinishPosition (&list)[N], bool nupTurns, bool landLikePort) {
  return words::GeneratedRows<5, Lines>([&](auto line) {
    for (const renvolt::FinishPosition& p : list) {
      if (!p.oriented) continue;
      const renvolt::OrientedWords w = renvolt::Oriented(p.word);
      line({w.land, p.position, nupTurns != landLikePort ? p.plain : p.turned, 0, words::kLandscape});
      line({w.port, p.position, nupTurns ? p.turned : p.plain, 0, words::kPortrait});
    }
  });
}

// Targets: position, code, mixed sizes, orientation.
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7};
inline constexpr Arg kStapleSheetFreeRows[] = {
    "None",        0,  0,    0, X,
    "MixSize",     9,  1542, 1, X,
    "MixSize2",    10, 1799, 1, X,
    "SaddleStich", 11, 2056, 0, X,
};
// A saddle stitch needs the booklet tray.
inline constexpr WordGate kStapleGates[] = {{"SaddleStich", "SaddleStich", kBookletTray}};
inline constexpr auto kStapleTurnedLandscapeRows = PlainPositionRows(kStaples, true, true);
inline constexpr auto kStapleUprightLandscapeRows = PlainPositionRows(kStaples, false, true);
inline constexpr auto kStapleTurnedPortraitRows = PlainPositionRows(kStaples, true, false);
inline constexpr auto kStapleUprightPortraitRows = PlainPositionRows(kStaples, false, false);
inline constexpr auto kStapleTurnedOrientedRows = OrientedPositionRows<OrientedLines(kStaples)>(kStaples, true, false);
inline constexpr auto kStapleUprightOrientedRows =
    OrientedPositionRows<OrientedLines(kStaples)>(kStaples, false, false);
inline constexpr ConverterSpec kStapleFree{"AC_Staple", 1006, kStapleT, kStapleSheetFreeRows, {}, kStapleGates};
inline constexpr ConverterSpec kStapleTurnedLandscape{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscapeRows,
                                                      kLandscapeTurned};
inline constexpr ConverterSpec kStapleUprightLandscape{"AC_Staple", 1006, kStapleT, kStapleUprightLandscapeRows,
                                                       kLandscapeUpright};
inline constexpr ConverterSpec kStapleTurnedPortrait{"AC_Staple", 1006, kStapleT, kStapleTurnedPortraitRows,
                                                     kPortraitTurned};
inline constexpr ConverterSpec kStapleUprightPortrait{"AC_Staple", 1006, kStapleT, kStapleUprightPortraitRows};
inline constexpr ConverterSpec kStapleTurnedOriented{"AC_Staple", 1006, kStapleT, kStapleTurnedOrientedRows,
                                                     kTurnedPages};
inline constexpr ConverterSpec kStapleUprightOriented{"AC_Staple", 1006, kStapleT, kStapleUprightOrientedRows};
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleFree},           {&kStapleTurnedLandscape}, {&kStapleUprightLandscape}, {&kStapleTurnedPortrait},
    {&kStapleUprightPortrait}, {&kStapleTurnedOriented},  {&kStapleUprightOriented}};
inline constexpr ChoiceSpec AC_Staple = WordBeforeItsConditions({"AC_Staple", kStapleChoices});

// Targets: position, code, mixed sizes, orientation; "LAND" and "PORT" words take the same code.
using renvolt::kPunchT;
inline constexpr Arg kPunchSheetFreeRows[] = {
    "None",    0, 0,    0, X,
    "MixSize", 5, 1542, 1, X,
};
inline constexpr auto kPunchTurnedLandscapeRows = PlainPositionRows(renvolt::kPunchEdges, true, true);
inline constexpr auto kPunchUprightLandscapeRows = PlainPositionRows(renvolt::kPunchEdges, false, true);
inline constexpr auto kPunchTurnedPortraitRows = PlainPositionRows(renvolt::kPunchEdges, true, false);
inline constexpr auto kPunchUprightPortraitRows = PlainPositionRows(renvolt::kPunchEdges, false, false);
inline constexpr auto kPunchTurnedOrientedRows =
    OrientedPositionRows<OrientedLines(renvolt::kPunchEdges)>(renvolt::kPunchEdges, true, true);
inline constexpr auto kPunchUprightOrientedRows =
    OrientedPositionRows<OrientedLines(renvolt::kPunchEdges)>(renvolt::kPunchEdges, false, true);
inline constexpr ConverterSpec kPunchFree{"AC_Punch", 1042, kPunchT, kPunchSheetFreeRows};
inline constexpr ConverterSpec kPunchTurnedLandscape{"AC_Punch", 1042, kPunchT, kPunchTurnedLandscapeRows,
                                                     kLandscapeTurned};
inline constexpr ConverterSpec kPunchUprightLandscape{"AC_Punch", 1042, kPunchT, kPunchUprightLandscapeRows,
                                                      kLandscapeUpright};
inline constexpr ConverterSpec kPunchTurnedPortrait{"AC_Punch", 1042, kPunchT, kPunchTurnedPortraitRows,
                                                    kPortraitTurned};
inline constexpr ConverterSpec kPunchUprightPortrait{"AC_Punch", 1042, kPunchT, kPunchUprightPortraitRows};
inline constexpr ConverterSpec kPunchTurnedOriented{"AC_Punch", 1042, kPunchT, kPunchTurnedOrientedRows,
                                                    kTurnedPages};
inline constexpr ConverterSpec kPunchUprightOriented{"AC_Punch", 1042, kPunchT, kPunchUprightOrientedRows};
inline constexpr ConverterChoice kPunchChoices[] = {
    {&kPunchFree},           {&kPunchTurnedLandscape}, {&kPunchUprightLandscape}, {&kPunchTurnedPortrait},
    {&kPunchUprightPortrait}, {&kPunchTurnedOriented},  {&kPunchUprightOriented}};
inline constexpr ChoiceSpec AC_Punch = WordBeforeItsConditions({"AC_Punch", kPunchChoices});

// Two holes with the punch-hole setting 0, else three.
inline constexpr WordGate kPunchHoleGates[] = {
    {"PunchHole2", "PunchHole2", {1058, kZero}},
    {"PunchHole3", "PunchHole3", {1058, kZero, true}},
};
inline constexpr DWORD kPunchHolesT[] = {445};
inline constexpr Arg kPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHolesRows, {},
                                                  kPunchHoleGates};

// Folio folding and the saddle stapler only with the booklet tray.
inline constexpr WordGate kFolioGates[] = {{"FoldingFolio", "FoldingFolio", kBookletTray}};
inline constexpr DWORD kFoldingT[] = {4097};
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",  0,
    "FoldingFolio", 4,
};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFolioGates};
inline constexpr WordGate kSaddleStaplerGates[] = {{"Yes", "Yes", kBookletTray}};
inline constexpr DWORD kSaddleStaplerT[] = {496};
inline constexpr Arg kSaddleStaplerRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165, kSaddleStaplerT, kSaddleStaplerRows,
                                                   {}, kSaddleStaplerGates};

// Resolution (20, 21) and its code (443); "Auto" is 300 dpi in the normal print mode without the guarantee of
// the document properties (440), else 600 dpi.
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr ConvGate kNormalWithoutGuarantee[] = {{271, kNormalMode}, {440, kOne, true}};
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr const auto& kResLowAutoRows = words::kResAuto300Rows;
using words::kResRows;
// The fixed resolutions always; "Auto" at 300 in the normal print mode without the guarantee, else at 600,
// the mode and the guarantee asked only for "Auto".
inline constexpr std::span<const Arg> kResFixedRows = std::span<const Arg>(kResRows).first(12);
inline constexpr ConverterSpec kResFixed{"AC_Res", 1007, kResT, kResFixedRows};
inline constexpr ConverterSpec kResLowAuto{"AC_Res", 1007, kResT, std::span<const Arg>(kResLowAutoRows).subspan(12),
                                           kNormalWithoutGuarantee};
inline constexpr ConverterSpec kResHighAuto{"AC_Res", 1007, kResT, std::span<const Arg>(kResRows).subspan(12)};
inline constexpr ConverterChoice kResChoices[] = {{&kResFixed}, {&kResLowAuto}, {&kResHighAuto}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

// Output selection (444) with the output bin (266). Without the finisher "NotSpecified" is the main tray; with
// it the booklet tray when a saddle stitch, a folio fold or a saddle-stapled booklet goes there, else the main
// tray without and the finisher tray with staples. Each step asks its conditions only for its own words.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr WordGate kFaceUpNeedsSideTray[] = {{"FaceUpTray", "FaceUpTray", kSideTray}};
inline constexpr Arg kOutputBookletRows[] = {
    "NotSpecified", 0, 21,
};
inline constexpr Arg kOutputUnstapledRows[] = {
    "NotSpecified", 0, 23,
};
inline constexpr Arg kOutputFinisherRows[] = {
    "NotSpecified",        0, 12,
    "HighCapacityStacker", 1, 12,
    "FaceUpTray",          2, 15,
};
inline constexpr Arg kOutputMainRows[] = {
    "NotSpecified", 0, 1,
    "FaceUpTray",   2, 15,
};
inline constexpr LONG kSaddleStitch[] = {11, kListEnd};
inline constexpr LONG kFolio[] = {4, kListEnd};
inline constexpr LONG kBooklet[] = {2, kListEnd};
inline constexpr ConvGate kSaddleStitched[] = {kFinisher[0], kBookletTray, {320, kSaddleStitch}};
inline constexpr ConvGate kFolioFolded[] = {kFinisher[0], kBookletTray, {4097, kFolio}};
inline constexpr ConvGate kSaddleBooklet[] = {kFinisher[0], kBookletTray, {496, kOne}, {321, kBooklet}};
inline constexpr ConvGate kUnstapled[] = {kFinisher[0], {320, kZero}};
inline constexpr ConverterSpec kOutputSaddleStitched{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                     kOutputBookletRows, kSaddleStitched};
inline constexpr ConverterSpec kOutputFolioFolded{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputBookletRows,
                                                  kFolioFolded};
inline constexpr ConverterSpec kOutputSaddleBooklet{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                    kOutputBookletRows, kSaddleBooklet};
inline constexpr ConverterSpec kOutputUnstapled{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputUnstapledRows,
                                                kUnstapled};
inline constexpr ConverterSpec kOutputFinisher{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputFinisherRows,
                                               kFinisher, kFaceUpNeedsSideTray};
inline constexpr ConverterSpec kOutputMain{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputMainRows, {},
                                           kFaceUpNeedsSideTray};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputSaddleStitched}, {&kOutputFolioFolded}, {&kOutputSaddleBooklet},
    {&kOutputUnstapled},      {&kOutputFinisher},    {&kOutputMain}};
// The finisher, the booklet tray and the staple are read once however many steps ask them.
inline constexpr ChoiceSpec AC_OutputSelection =
    WordBeforeItsConditions({"AC_OutputSelection", kOutputSelectionChoices});

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",      48,
    "HighQuality",   10,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "ThickF",        31,
    "Thick",         1,
    "Thin",          12,
    "OHP",           3,
    "CoatedPaperF",  45,
    "CoatedPaper",   24,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
    "ThickFA",       32,
    "ThickFB",       33,
    "ThickFC",       34,
    "ThickFS",       35,
    "ThickA",        36,
    "ThickB",        37,
    "ThickC",        38,
    "ThickS",        39,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

}  // namespace muskel
