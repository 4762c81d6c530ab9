// The setting converters of CQvDdmPesquin. The trays beyond tray 1 and tray 5 follow the tray module (805).
#pragma once

#include <array>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace pesquin {

using rule_values::X;

// ---- defaults and colour

// Only the empty value: A4, "SameAsPaperSize", "Auto", the main tray, print mode 1 and the switches off; the
// listed paper types go back to 0, any other stays.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 388, 271};
constexpr std::array<Arg, 17> SetDefaultRow(Arg paperType) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, paperType, 1};
}
inline constexpr LONG kResetPaperTypes[] = {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, kListEnd};
inline constexpr ConvGate kResetPaperType[] = {{388, kResetPaperTypes}};
inline constexpr auto kSetDefaultResetRows = SetDefaultRow(0);
inline constexpr auto kSetDefaultKeepRows = SetDefaultRow(X);
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kResetPaperType};
inline constexpr ConverterSpec kSetDefaultKeep{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultKeepRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultReset}, {&kSetDefaultKeep}};
// The paper type is asked only for the empty value.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// ---- paper sizes

// A3/A4, B4/B5 and 8.5X11/11X17 also write the companion size (327).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",        270, X,
    "A2",        66,  X,
    "A3",        8,   9,
    "A4",        9,   8,
    "A5",        11,  X,
    "A6",        70,  X,
    "B4",        12,  13,
    "B5",        13,  12,
    "B6",        88,  X,
    "8.5X11",    1,   3,
    "8.5X13",    14,  X,
    "8.5X14",    5,   X,
    "10X11",     45,  X,
    "11X17",     3,   1,
    "12X18",     260, X,
    "Hagaki",    43,  X,
    "JENVCHOU3", 73,  X,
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
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "A6",              70,
    "B4",              12,
    "B5",              13,
    "B6",              88,
    "8.5X11",          1,
    "8.5X13",          14,
    "8.5X14",          5,
    "11X17",           3,
    "12X18",           260,
    "Hagaki",          43,
    "JENVCHOU3",       73,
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
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// ---- trays and output

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {"MainTray", 1};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

// Tray 2 with any tray module, trays 3 and 4 with module 2, the large trays 3 and 4 with module 3.
inline constexpr LONG kModules123[] = {1, 2, 3, kListEnd};
inline constexpr LONG kModule2[] = {2, kListEnd};
inline constexpr LONG kModule3[] = {3, kListEnd};
inline constexpr Arg kAutoRow[] = {"Auto", 7};
inline constexpr Arg kTrayRows[] = {
    "Tray1",      1,
    "Tray5",      4,
    "MSI",        4,
    "Tray2",      3,
    "Tray3",      2,
    "Tray4",      257,
    "Tray3Large", 261,
    "Tray4Large", 262,
};
inline constexpr WordGate kTrayGates[] = {
    {"Tray2", "Tray2", {805, kModules123}},
    {"Tray3", "Tray4", {805, kModule2}},
    {"Tray3Large", "Tray4Large", {805, kModule3}},
};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr auto kPaperSourceRows = words::Rows(kAutoRow, kTrayRows);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kTrayGates};

// "Job" and "Set" need the offset tray (770) or else the second option (807), asked only for those words.
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchNoneRows[] = {"None", 0};
inline constexpr Arg kOffsetCatchRows[] = {
    "Job",  1,
    "Set",  2,
};
inline constexpr ConvGate kOffsetTray[] = {{770, words::kOne}};
inline constexpr ConvGate kSecondOption[] = {{807, words::kOne}};
inline constexpr ConverterSpec kOffsetCatchNone{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchNoneRows};
inline constexpr ConverterSpec kOffsetCatchByTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                  kOffsetTray};
inline constexpr ConverterSpec kOffsetCatchByOption{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                    kSecondOption};
inline constexpr ConverterChoice kOffsetCatchChoices[] = {
    {&kOffsetCatchNone}, {&kOffsetCatchByTray}, {&kOffsetCatchByOption}};
inline constexpr ChoiceSpec AC_OffsetCatch = WordBeforeItsConditions({"AC_OffsetCatch", kOffsetCatchChoices});

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "HighQuality",       10,
    "Unsetup",           0,
    "Normal",            0,
    "Recycle",           11,
    "Thick",             1,
    "ThickReverce",      7,
    "SuperThick",        2,
    "SuperThickReverce", 8,
    "Thin",              12,
    "OHP",               3,
    "Label",             9,
    "Label1",            9,
    "User1",             13,
    "User2",             14,
    "User3",             15,
    "User4",             16,
    "User5",             17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr Arg kOHPInsertSheetBinRows[] = {"Tray1", 1};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kOHPInsertSheetBinRows};

inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr Arg kPrintTypeRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

inline constexpr DWORD kCoverTypeT[] = {332};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

// The trays of the paper source, without "Auto".
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT, kTrayRows, {}, kTrayGates};

// ---- print quality

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr Arg kPrintModeRows[] = {
    "Speed",   1,
    "Normal",  513,
    "Quality", 769,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// "Auto" is 300 dpi in print mode 264 without the document-property guarantee (440 = 1), else 600 dpi; the
// mode and the guarantee are asked only for "Auto".
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResFixedRows[] = {
    "200", 200, 200, 2,
    "300", 300, 300, 1,
    "600", 600, 600, 3,
};
inline constexpr Arg kResAuto300Rows[] = {"Auto", 300, 300, 0};
inline constexpr Arg kResAuto600Rows[] = {"Auto", 600, 600, 0};
inline constexpr LONG kPrintMode264[] = {264, kListEnd};
inline constexpr ConvGate kAuto300[] = {{271, kPrintMode264}, {440, words::kOne, true}};
inline constexpr ConverterSpec kResFixed{"AC_Res", 1007, kResT, kResFixedRows};
inline constexpr ConverterSpec kRes300{"AC_Res", 1007, kResT, kResAuto300Rows, kAuto300};
inline constexpr ConverterSpec kRes600{"AC_Res", 1007, kResT, kResAuto600Rows};
inline constexpr ConverterChoice kResChoices[] = {{&kResFixed}, {&kRes300}, {&kRes600}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {"NotSpecified", 0, 1};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

inline constexpr DWORD kRasterModePrintT[] = {508};
inline constexpr ConverterSpec AC_RasterModePrint{"AC_RasterModePrint", 1373, kRasterModePrintT, words::kYesNoRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Presentation", 4,
    "Photo",        2,
    "Web",          6,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

inline constexpr DWORD kTrueTypeBitmapT[] = {500};
inline constexpr ConverterSpec AC_TrueTypeBitmap{"AC_TrueTypeBitmap", 1115, kTrueTypeBitmapT, words::kYesNoRows};

// Common keywords this family does not offer.
inline constexpr RefusedSpec AC_BannerPage{"AC_BannerPage", 1178};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};

}  // namespace pesquin
