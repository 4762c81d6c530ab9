// The print-setting converters of CQvDdmGrivoltMono_a. Words that need an option read it from the device items:
// finisher kind (807 = 3), booklet tray (794 = 1), large tray (769 = 1), offset tray (770 = 1), paper-size
// group (804) and the punch unit (1058).
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/kelvaro/kelvaro_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace grivolt {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kEleven[] = {11, kListEnd};
inline constexpr ConvGate kFinisher{807, kThree};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kLargeTray{769, kOne};
inline constexpr ConvGate kOffsetTray{770, kOne};
inline constexpr ConvGate kTwoHoleUnit{1058, kZero};
inline constexpr ConvGate kWithFinisher[] = {kFinisher};
inline constexpr ConvGate kWithBookletTray[] = {kBookletTray};

// ---- defaults

// Only the empty value: twenty-two job settings back to their defaults; the output bin by the finisher.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321,  332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097};
inline constexpr Arg kSetDefaultFinisherRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 23, 48, 0, 0, 0, 0,
};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0,
};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows,
                                                   kWithFinisher};
inline constexpr ConverterSpec kSetDefaultPlain{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultFinisher}, {&kSetDefaultPlain}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
using dumarel::AC_SPL_SetColorMode;

// ---- paper sizes

// Paper size (8) and the other size of a size pair (327); the group words follow the paper-size group (804).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperLargeRows[] = {
    "A1", 270, X,
    "A2", 66,  X,
};
inline constexpr Arg kPaperSizeRows[] = {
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
    "C4",        30,  X,
    "C5",        28,  X,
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
inline constexpr Arg kPaperGroup1Rows[] = {
    "B4",               12, 13,
    "Hagaki",           43, X,
    "JENVCHOU3",        73, X,
    "OhhukuHagakiYoko", 82, X,
};
inline constexpr Arg kPaperGroup2Rows[] = {
    "B4",     12,  13,
    "16KAIW", 283, X,
    "8KAIW",  282, X,
    "16KAI",  258, X,
    "8KAI",   257, X,
    "4X6",    278, X,
};
inline constexpr Arg kPaperGroup034Rows[] = {
    "4X6",       278, X,
    "5.5X8.5",   6,   X,
    "7.25X10.5", 7,   X,
    "8X10",      259, X,
    "8.46X12.4", 280, X,
};

// The same words with only the paper size's value, for the output size (262), which has no "A1" or "A2".
template <const auto& Rows>
constexpr auto FirstValues() {
  std::array<Arg, std::size(Rows) / 3 * 2> out{};
  for (size_t line = 0; line < std::size(Rows) / 3; ++line) {
    out[2 * line] = Rows[3 * line];
    out[2 * line + 1] = Rows[3 * line + 1];
  }
  return out;
}

// The words of one paper-size group after the common ones.
template <const auto& Head, const auto& Group>
inline constexpr auto kGroupRows = words::Rows(Head, Group);

inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kGroup034[] = {0, 3, 4, kListEnd};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroup2[] = {{804, kGroup2}};
inline constexpr ConvGate kInGroup034[] = {{804, kGroup034}};

inline constexpr auto kPaperCommonRows = words::Rows(kPaperLargeRows, kPaperSizeRows);
inline constexpr ConverterSpec kPaperSize1{"AC_PaperSize", 1041, kPaperSizeT,
                                           kGroupRows<kPaperCommonRows, kPaperGroup1Rows>, kInGroup1};
inline constexpr ConverterSpec kPaperSize2{"AC_PaperSize", 1041, kPaperSizeT,
                                           kGroupRows<kPaperCommonRows, kPaperGroup2Rows>, kInGroup2};
inline constexpr ConverterSpec kPaperSize034{"AC_PaperSize", 1041, kPaperSizeT,
                                             kGroupRows<kPaperCommonRows, kPaperGroup034Rows>, kInGroup034};
inline constexpr ConverterSpec kPaperSizeCommon{"AC_PaperSize", 1041, kPaperSizeT, kPaperCommonRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {
    {&kPaperSize1}, {&kPaperSize2}, {&kPaperSize034}, {&kPaperSizeCommon}};
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheChoice({"AC_PaperSize", kPaperSizeChoices});

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kSameAsPaperRows[] = {
    "SameAsPaperSize", 267,
};
inline constexpr auto kOutPaperCommonRows = words::Rows(kSameAsPaperRows, FirstValues<kPaperSizeRows>());
inline constexpr auto kOutPaperGroup1Rows = FirstValues<kPaperGroup1Rows>();
inline constexpr auto kOutPaperGroup2Rows = FirstValues<kPaperGroup2Rows>();
inline constexpr auto kOutPaperGroup034Rows = FirstValues<kPaperGroup034Rows>();
inline constexpr ConverterSpec kOutPaperSize1{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                              kGroupRows<kOutPaperCommonRows, kOutPaperGroup1Rows>, kInGroup1};
inline constexpr ConverterSpec kOutPaperSize2{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                              kGroupRows<kOutPaperCommonRows, kOutPaperGroup2Rows>, kInGroup2};
inline constexpr ConverterSpec kOutPaperSize034{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                kGroupRows<kOutPaperCommonRows, kOutPaperGroup034Rows>, kInGroup034};
inline constexpr ConverterSpec kOutPaperSizeCommon{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperCommonRows};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {
    {&kOutPaperSize1}, {&kOutPaperSize2}, {&kOutPaperSize034}, {&kOutPaperSizeCommon}};
inline constexpr ChoiceSpec AC_OutPaperSize = TargetsBeforeTheChoice({"AC_OutPaperSize", kOutPaperSizeChoices});

// ---- trays and bins

// With the finisher the main tray is 23 and the booklet tray needs its option; without it only the main tray.
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinFinisherRows[] = {
    "MainTray",    23,
    "Finisher",    12,
    "BookletTray", 21,
};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr WordGate kOutBinBooklet[] = {{"BookletTray", "BookletTray", kBookletTray}};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherRows, kWithFinisher,
                                               kOutBinBooklet};
inline constexpr ConverterSpec kOutBinPlain{"AC_OutBin", 1001, kOutBinT, kOutBinRows};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinFinisher}, {&kOutBinPlain}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// The trays; "Tray6" only with the large tray.
inline constexpr Arg kTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", 11,
};
inline constexpr WordGate kTray6Gate[] = {{"Tray6", "Tray6", kLargeTray}};
inline constexpr auto kSourceRows = words::Rows(std::to_array<Arg>({"Auto", 7}), kTrayRows);

inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kTray6Gate};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows,
                                                    {}, kTray6Gate};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {},
                                                kTray6Gate};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {}, kTray6Gate};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows, {}, kTray6Gate};

// "Job" and "Set" with the offset tray or the finisher.
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr Arg kOffsetNoneRows[] = {
    "None", 0,
};
inline constexpr ConvGate kWithOffsetTray[] = {kOffsetTray};
inline constexpr ConverterSpec kOffsetCatchTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                kWithOffsetTray};
using dumarel::kOffsetCatchFinisher;
using dumarel::kOffsetCatchNone;
inline constexpr ConverterChoice kOffsetCatchChoices[] = {
    {&kOffsetCatchTray}, {&kOffsetCatchFinisher}, {&kOffsetCatchNone}};
inline constexpr ChoiceSpec AC_OffsetCatch = TargetsBeforeTheChoice({"AC_OffsetCatch", kOffsetCatchChoices});

// ---- paper types, print type and covers

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Punched",       56,
    "Label",         9,
    "Label1",        9,
    "Label2",        58,
    "Index1",        54,
    "Index2",        55,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "Thin",          12,
    "OHP",           3,
    "Punched",       56,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr const auto& kPrintTypeRows = words::kPrintTypeBoxRows;
using dumarel::AC_PrintType;

// Front cover on (404) and printed on (505).
using dumarel::AC_CoverType;

using dumarel::AC_PrintToCover;
using dumarel::AC_TopCover;
using dumarel::AC_BackCover;
using dumarel::AC_InsertSheetInterposer;
using dumarel::AC_TrustMarking;

// The page number of one more insert sheet (2 to 9999) in the first position 415 to 434 not above 0, so a
// position cleared in the middle is filled again and no filled one is overwritten; the empty value clears
// all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoRows;
using kelvaro::AC_PrintMode;

// ---- stapling and punching

// A position word and its two codes: `same` when the page's turn on the sheet (2, 8 or 32 pages per sheet)
// and the landscape orientation agree, `differ` otherwise; land and port are its LAND and PORT forms.
struct Placement {
  const char* plain;
  const char* land;  // null: the word has no LAND and PORT forms
  const char* port;
  LONG code, same, differ;
};

inline constexpr Placement kStaplePlacements[] = {
    {"LeftDouble", "LeftDoubleLAND", "LeftDoublePORT", 1, 771, 514},
    {"UpperLeft", "UpperLeftLAND", "UpperLeftPORT", 2, 259, 515},
    {"UpperDouble", "UpperDoubleLAND", "UpperDoublePORT", 3, 257, 771},
    {"UpperRight", "UpperRightLAND", "UpperRightPORT", 4, 260, 259},
    {"RightDouble", "RightDoubleLAND", "RightDoublePORT", 5, 1028, 257},
    {"BottomRight", nullptr, nullptr, 6, 516, 260},
    {"BottomDouble", nullptr, nullptr, 7, 514, 1028},
    {"BottomLeft", nullptr, nullptr, 8, 515, 516},
};
inline constexpr Placement kPunchPlacements[] = {
    {"Left", "LeftLAND", "LeftPORT", 1, 771, 514},
    {"Upper", "UpperLAND", "UpperPORT", 2, 257, 771},
    {"Right", "RightLAND", "RightPORT", 3, 1028, 257},
    {"Bottom", nullptr, nullptr, 4, 514, 1028},
};
inline constexpr LONG kTurnedNup[] = {2, 8, 32, kListEnd};
inline constexpr ConvGate kTurned{295, kTurnedNup};
inline constexpr ConvGate kLandscape{7, kTwo};
inline constexpr ConvGate kTurnedLandscape[] = {kTurned, kLandscape};
inline constexpr ConvGate kTurnedOnly[] = {kTurned};
inline constexpr ConvGate kLandscapeOnly[] = {kLandscape};

// Staple (320), staple code (326), mixed sizes (342), orientation (7): "None", the plain words placed by the
// page's turn and orientation, the two mixed-size words, the LAND and PORT words placed by the orientation
// they set, and saddle stitching (only with the booklet tray).
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7};
template <bool Turned, bool Landscape>
inline constexpr auto kStapleRows = words::GeneratedRows<5, 22>([](auto line) {
  line({"None", 0, 0, 0, X});
  for (const Placement& p : kStaplePlacements) line({p.plain, p.code, Turned == Landscape ? p.same : p.differ, 0, X});
  line({"MixSize", 9, 1542, 1, X});
  line({"MixSize2", 10, 1799, 1, X});
  for (const Placement& p : kStaplePlacements)
    if (p.land) {
      line({p.land, p.code, Turned ? p.same : p.differ, 0, words::kLandscape});
      line({p.port, p.code, Turned ? p.differ : p.same, 0, words::kPortrait});
    }
  line({"SaddleStich", 11, 2056, 0, X});
});
inline constexpr WordGate kSaddleStichGate[] = {{"SaddleStich", "SaddleStich", kBookletTray}};
using kelvaro::kStapleTL;
using kelvaro::kStapleTP;
inline constexpr ConverterSpec kStapleUL{"AC_Staple", 1006, kStapleT, kStapleRows<false, true>, kLandscapeOnly,
                                         kSaddleStichGate};
inline constexpr ConverterSpec kStapleUP{"AC_Staple", 1006, kStapleT, kStapleRows<false, false>, {},
                                         kSaddleStichGate};
inline constexpr ConverterChoice kStapleChoices[] = {{&kStapleTL}, {&kStapleTP}, {&kStapleUL}, {&kStapleUP}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

// Punch (341), punch code (344), mixed sizes (343), orientation (7): the LAND and PORT words both take the
// code of a portrait page.
inline constexpr DWORD kPunchT[] = {341, 344, 343, 7};
template <bool Turned, bool Landscape>
inline constexpr auto kPunchRows = words::GeneratedRows<5, 12>([](auto line) {
  line({"None", 0, 0, 0, X});
  for (const Placement& p : kPunchPlacements) line({p.plain, p.code, Turned == Landscape ? p.same : p.differ, 0, X});
  line({"MixSize", 5, 1542, 1, X});
  for (const Placement& p : kPunchPlacements)
    if (p.land) {
      line({p.land, p.code, Turned ? p.differ : p.same, 0, words::kLandscape});
      line({p.port, p.code, Turned ? p.differ : p.same, 0, words::kPortrait});
    }
});
inline constexpr ConverterSpec kPunchTL{"AC_Punch", 1042, kPunchT, kPunchRows<true, true>, kTurnedLandscape};
inline constexpr ConverterSpec kPunchTP{"AC_Punch", 1042, kPunchT, kPunchRows<true, false>, kTurnedOnly};
inline constexpr ConverterSpec kPunchUL{"AC_Punch", 1042, kPunchT, kPunchRows<false, true>, kLandscapeOnly};
inline constexpr ConverterSpec kPunchUP{"AC_Punch", 1042, kPunchT, kPunchRows<false, false>};
inline constexpr ConverterChoice kPunchChoices[] = {{&kPunchTL}, {&kPunchTP}, {&kPunchUL}, {&kPunchUP}};
inline constexpr ChoiceSpec AC_Punch = TargetsBeforeTheChoice({"AC_Punch", kPunchChoices});

// Only the word of the fitted punch unit: two holes with the two-hole unit (1058 = 0), else three.
inline constexpr DWORD kNumOfPunchHolesT[] = {445};
inline constexpr Arg kTwoHoleRows[] = {
    "PunchHole2", 0,
};
inline constexpr Arg kThreeHoleRows[] = {
    "PunchHole3", 2,
};
inline constexpr ConvGate kWithTwoHoleUnit[] = {kTwoHoleUnit};
inline constexpr ConverterSpec kTwoHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT, kTwoHoleRows,
                                         kWithTwoHoleUnit};
inline constexpr ConverterSpec kThreeHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT, kThreeHoleRows};
inline constexpr ConverterChoice kNumOfPunchHolesChoices[] = {{&kTwoHoles}, {&kThreeHoles}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles =
    TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kNumOfPunchHolesChoices});

// ---- folding, saddle stapler and output selection

inline constexpr WordGate kFolioGate[] = {{"FoldingFolio", "FoldingFolio", kBookletTray}};
inline constexpr DWORD kFoldingT[] = {4097};
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",  0,
    "FoldingFolio", 4,
};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFolioGate};

using kelvaro::AC_DirectionOfFolding;

inline constexpr DWORD kUseSaddleStaplerT[] = {496};
using kelvaro::AC_UseSaddleStapler;

inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
using dumarel::AC_Res;

// Output selection (444) and output bin (266): the booklet tray for saddle stitching, folio folding or a
// booklet on the saddle stapler; else the main tray without stapling; else the finisher. Without the
// finisher only the main tray.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kToBookletTrayRows[] = {
    "NotSpecified",        0, 21,
    "HighCapacityStacker", 1, 12,
};
inline constexpr Arg kToMainTrayRows[] = {
    "NotSpecified",        0, 23,
    "HighCapacityStacker", 1, 12,
};
inline constexpr Arg kToFinisherRows[] = {
    "NotSpecified",        0, 12,
    "HighCapacityStacker", 1, 12,
};
inline constexpr Arg kNoFinisherRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr LONG kBooklet[] = {2, kListEnd};
inline constexpr ConvGate kStitched[] = {kFinisher, kBookletTray, {320, kEleven}};
inline constexpr ConvGate kFolio[] = {kFinisher, kBookletTray, {4097, kFour}};
inline constexpr ConvGate kSaddleBooklet[] = {kFinisher, kBookletTray, {496, kOne}, {321, kBooklet}};
inline constexpr ConvGate kUnstapled[] = {kFinisher, {320, kZero}};
inline constexpr ConverterSpec kOutputStitched{"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTrayRows,
                                               kStitched};
inline constexpr ConverterSpec kOutputFolio{"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTrayRows,
                                            kFolio};
inline constexpr ConverterSpec kOutputSaddle{"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTrayRows,
                                             kSaddleBooklet};
inline constexpr ConverterSpec kOutputUnstapled{"AC_OutputSelection", 1168, kOutputSelectionT, kToMainTrayRows,
                                                kUnstapled};
inline constexpr ConverterSpec kOutputFinisher{"AC_OutputSelection", 1168, kOutputSelectionT, kToFinisherRows,
                                               kWithFinisher};
inline constexpr ConverterSpec kOutputPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kNoFinisherRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {{&kOutputStitched},  {&kOutputFolio},
                                                              {&kOutputSaddle},    {&kOutputUnstapled},
                                                              {&kOutputFinisher},  {&kOutputPlain}};
// Its conditions are asked in the order it names them, each once: the finisher, the booklet tray, the staple
// for none and again for saddle stitching, the saddle stapler, the folding, the page composition.
inline constexpr DWORD kOutputSelectionConditionOrder[] = {807, 794, 320, 320, 496, 4097, 321};
inline constexpr ChoiceSpec AC_OutputSelection = EachTestOnceBeforeTheWordsInOrder(
    {"AC_OutputSelection", kOutputSelectionChoices}, kOutputSelectionConditionOrder);

// ---- colour keywords this monochrome model refuses (each takes the place of the common converter)

inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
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

// The monochrome class's own forms of the shared tables: after the targets each item a condition names, those
// of single words too, is read once before any word (the other classes ask a word's condition at that word).
namespace mono {
constexpr ConverterSpec AfterTheTargets(ConverterSpec spec) {
  return AskingConditions(spec, ConvConditions::AfterTheTargets);
}
inline constexpr ConverterSpec AC_PaperSource = AfterTheTargets(grivolt::AC_PaperSource);
inline constexpr ConverterSpec AC_OHPInsertSheetBin = AfterTheTargets(grivolt::AC_OHPInsertSheetBin);
inline constexpr ConverterSpec AC_FrontCoverBin = AfterTheTargets(grivolt::AC_FrontCoverBin);
inline constexpr ConverterSpec AC_BackCoverBin = AfterTheTargets(grivolt::AC_BackCoverBin);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = AfterTheTargets(grivolt::AC_InsertSheetInterposerBin);
inline constexpr ConverterSpec AC_Folding = AfterTheTargets(grivolt::AC_Folding);
inline constexpr ConverterSpec AC_UseSaddleStapler = AfterTheTargets(grivolt::AC_UseSaddleStapler);
}  // namespace mono

}  // namespace grivolt
