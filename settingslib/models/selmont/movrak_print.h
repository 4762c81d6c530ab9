// The print-setting converters of CQvDdmMovrak: black and white only, its own papers and trays (Tray2 to Tray4
// with the tray module 805), the high-capacity stacker (823 = 1), and the colour settings withdrawn.
#pragma once

#include <array>

#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace movrak {

using rule_values::X;
using selmont::OutPaperRows;
using selmont::PaperRows;
using selmont::SizeWord;
using words::kOne;
using words::kYesNoRows;

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// ---- paper sizes

// Sizes of both converters.
inline constexpr SizeWord kBothSizes[] = {
    {"A3", 8, 9},          {"A4", 9, 8},          {"A5", 11},            {"B4", 12, 13},        {"B5", 13, 12},
    {"5.5X8.5", 6},        {"7.25X10.5", 7},      {"8.5X11", 1, 3},      {"8.5X13", 14},        {"8.5X14", 5},
    {"11X17", 3, 1},       {"Hagaki", 43},        {"OhhukuHagakiYoko", 82}, {"JENVCHOU3", 73},  {"You4", 272},
    {"C5", 28},            {"COM10", 20},         {"DL", 27},            {"Monarch", 37},       {"User1", 262},
    {"User2", 263},        {"User3", 264},        {"User4", 265},        {"User5", 266},        {"User6", 287},
    {"User7", 288},        {"User8", 289},        {"User9", 290},        {"User10", 291},       {"User11", 292},
    {"User12", 293},       {"User13", 294},       {"User14", 295},       {"User15", 296},       {"User16", 297},
    {"User17", 298},       {"User18", 299},       {"User19", 300},       {"User20", 301},
};
inline constexpr SizeWord kPaperOnlySizes[] = {{"A1", 270}, {"A2", 66}, {"UserSetting", 256}};
inline constexpr SizeWord kSameAsPaper[] = {{"SameAsPaperSize", 267}};
inline constexpr SizeWord kLongOutput[] = {{"LongA", 311}};

inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr auto kPaperSizeRows = words::Rows(PaperRows(kPaperOnlySizes), PaperRows(kBothSizes));
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeRows =
    words::Rows(words::Rows(OutPaperRows(kSameAsPaper), OutPaperRows(kBothSizes)), OutPaperRows(kLongOutput));
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449};
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0,
};
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows};

inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number, 750,
                                                   2970};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 980,
                                                   9000};
inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

// ---- trays

// Tray2 with tray module 1 to 3, Tray3 with 2 or 3, Tray4 with 3.
inline constexpr LONG kModules123[] = {1, 2, 3, kListEnd};
inline constexpr LONG kModules23[] = {2, 3, kListEnd};
inline constexpr LONG kModule3[] = {3, kListEnd};
inline constexpr WordGate kModuleTrays[] = {{"Tray2", "Tray2", {805, kModules123}},
                                            {"Tray3", "Tray3", {805, kModules23}},
                                            {"Tray4", "Tray4", {805, kModule3}}};
using selmont::kAutoTrayRows;
using selmont::kOffTrayRows;
using selmont::kTrayWords;

inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, selmont::kPaperSourceT, kAutoTrayRows, {},
                                              kModuleTrays};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, selmont::kFrontCoverBinT, kTrayWords, {},
                                                kModuleTrays};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, selmont::kBackCoverBinT, kTrayWords, {},
                                               kModuleTrays};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           selmont::kInsertSheetBinT, kTrayWords, {}, kModuleTrays};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, selmont::kOhpInsertSheetBinT,
                                                    kAutoTrayRows, {}, kModuleTrays};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, selmont::kSeparatorSheetT, kOffTrayRows,
                                                 {}, kModuleTrays};

// ---- paper types

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, selmont::kPaperTypeT, kPaperTypeRows};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Thin",          12,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, selmont::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- output: the stacker only when fitted

inline constexpr WordGate kStackerFitted[] = {{"HighCapacityStacker", "HighCapacityStacker", {823, kOne}}};
inline constexpr Arg kOutBinRows[] = {
    "HighCapacityStacker", 28,
    "MainTray",            1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, selmont::kOutBinT, kOutBinRows, {}, kStackerFitted};
inline constexpr Arg kOutputSelectionRows[] = {
    "HighCapacityStacker", 18, 28,
    "NotSpecified",        0,  1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, selmont::kOutputSelectionT,
                                                  kOutputSelectionRows, {}, kStackerFitted};

// ---- print mode and resolution: a word's cases in turn, their conditions asked once the word is matched

// "Normal" takes 600 dpi while "Res" is "Auto" (443 = 0) with the guarantee (440 = 1), 300 dpi while it is "Auto"
// without it, else keeps the resolution; "HighMinute" takes 600 dpi while it is "Auto", else keeps it.
inline constexpr ConvGate kAutoUnguaranteed[] = {{443, selmont::kResAuto}, {440, kOne, true}};
inline constexpr Arg kNormalGuaranteedRow[] = {"Normal", 264, 200, 600, 600};
inline constexpr Arg kNormalAutoRow[] = {"Normal", 264, 200, 300, 300};
inline constexpr Arg kNormalKeptRow[] = {"Normal", 264, 200, X, X};
inline constexpr Arg kHighMinuteAutoRow[] = {"HighMinute", 257, 300, 600, 600};
inline constexpr Arg kHighMinuteKeptRow[] = {"HighMinute", 257, 300, X, X};
inline constexpr ConverterSpec kNormalGuaranteed{"AC_PrintMode", 1078, selmont::kPrintModeT, kNormalGuaranteedRow,
                                                 selmont::kAutoGuaranteed};
inline constexpr ConverterSpec kNormalAuto{"AC_PrintMode", 1078, selmont::kPrintModeT, kNormalAutoRow,
                                           kAutoUnguaranteed};
inline constexpr ConverterSpec kNormalKept{"AC_PrintMode", 1078, selmont::kPrintModeT, kNormalKeptRow};
inline constexpr ConverterSpec kHighMinuteAuto{"AC_PrintMode", 1078, selmont::kPrintModeT, kHighMinuteAutoRow,
                                               selmont::kAutoRes};
inline constexpr ConverterSpec kHighMinuteKept{"AC_PrintMode", 1078, selmont::kPrintModeT, kHighMinuteKeptRow};
inline constexpr ConverterChoice kPrintModeChoices[] = {
    {&kNormalGuaranteed}, {&kNormalAuto}, {&kNormalKept}, {&kHighMinuteAuto}, {&kHighMinuteKept}};
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

// "Auto" gives 300 dpi in the normal mode without the guarantee, else 600 dpi; the fixed words ask nothing.
inline constexpr ConverterSpec kResFixed{"AC_Res", 1007, selmont::kResT, selmont::kResFixedRows};
inline constexpr ConverterSpec kResAuto300{"AC_Res", 1007, selmont::kResT, selmont::kResAuto300,
                                           selmont::kNormalUnguaranteed};
inline constexpr ConverterSpec kResAuto600{"AC_Res", 1007, selmont::kResT, selmont::kResAuto600};
inline constexpr ConverterChoice kResChoices[] = {{&kResFixed}, {&kResAuto300}, {&kResAuto600}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen{"AC_Screen", 1388, kScreenT, kScreenRows};

// With the barcode mode, no image compression, guarantee, smoothing or disposal.
inline constexpr DWORD kBarcodeModeT[] = {968, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 0, 0, 0, 0,
    "No",  0, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// Inherited keywords this model refuses.
inline constexpr RefusedSpec AC_ImageEnhancement{"AC_ImageEnhancement", 1103};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_TextSmoothing{"AC_TextSmoothing", 0};
inline constexpr RefusedSpec AC_LineSmoothing{"AC_LineSmoothing", 0};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_TextTrapping{"AC_TextTrapping", 0};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_MTFCorrection{"AC_MTFCorrection", 0};
inline constexpr RefusedSpec AC_PageRotate{"AC_PageRotate", 1062};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace movrak
