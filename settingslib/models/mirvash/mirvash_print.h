// The print-setting converters of CQvDdmMirvash: its papers, trays by tray module, print types by disk,
// print mode and resolution, and the keywords it withdraws. Each converter reads no value text as the empty one,
// looking its targets up first.
#pragma once

#include <span>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace mirvash {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;

// Only the empty value (no value text reads as it): the fifteen targets back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 267, 325, 321, 404, 405, 406, 336, 339, 334, 4102, 388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault =
    NoneAsEmpty({"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows});

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperWordRows[] = {
    "A1",               270,
    "A2",               66,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "Hagaki",           43,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "11X17",            3,
    "B4",               12,
    "B5",               13,
    "JENVCHOU3",        73,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3YOU",     269,
    "7.25X10.5",        7,
    "10X11",            45,
    "11X15",            276,
};
inline constexpr Arg kUserPaperRows[] = {
    "User1",            262,
    "User2",            263,
    "User3",            264,
    "User4",            265,
    "User5",            266,
    "User6",            287,
    "User7",            288,
    "User8",            289,
    "User9",            290,
    "User10",           291,
    "User11",           292,
    "User12",           293,
    "User13",           294,
    "User14",           295,
    "User15",           296,
    "User16",           297,
    "User17",           298,
    "User18",           299,
    "User19",           300,
    "User20",           301,
};
inline constexpr auto kPaperSizeRows = words::Rows(kPaperWordRows, kUserPaperRows);
inline constexpr ConverterSpec AC_PaperSize = NoneAsEmpty({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows});

// The papers that margins are checked against, in the order they are compared.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},     {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},     {"B5", 1820, 2570},     {"Hagaki", 1000, 1480},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302}, {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},
    {"JENVCHOU3", 1200, 2350}, {"You2", 1140, 1620},   {"You3", 980, 1480},    {"You4", 1050, 2350},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3YOU", 1200, 2350}, {"7.25X10.5", 1841, 2667},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},
};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "B5",               13,
    "A5",               11,
    "Hagaki",           43,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "JENVCHOU3",        73,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3YOU",     269,
    "7.25X10.5",        7,
};
inline constexpr ConverterSpec AC_OutPaperSize = NoneAsEmpty({"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows});

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin = NoneAsEmpty({"AC_OutBin", 1001, kOutBinT, kOutBinRows});

// ---- trays: Tray2 with one to three tray modules (805), Tray3 with two or three, Tray4 with three

inline constexpr LONG kModules123[] = {1, 2, 3, kListEnd};
inline constexpr LONG kModules23[] = {2, 3, kListEnd};
inline constexpr LONG kModules3[] = {3, kListEnd};
inline constexpr WordGate kModuleTrays[] = {{"Tray2", "Tray2", {805, kModules123}},
                                            {"Tray3", "Tray3", {805, kModules23}},
                                            {"Tray4", "Tray4", {805, kModules3}}};
inline constexpr Arg kSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
// The cover and insert-sheet trays: no "Auto".
inline constexpr auto kSheetTrayRows = std::span<const Arg>(kSourceRows).subspan(2);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource = NoneAsEmpty({"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kModuleTrays});
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr ConverterSpec AC_FrontCoverBin = NoneAsEmpty({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kSheetTrayRows, {},
                                                kModuleTrays});
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin = NoneAsEmpty({"AC_BackCoverBin", 1139, kBackCoverBinT, kSheetTrayRows, {},
                                               kModuleTrays});
inline constexpr DWORD kInsertSheetTrayT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = NoneAsEmpty({"AC_InsertSheetInterposerBin", 1140, kInsertSheetTrayT,
                                                           kSheetTrayRows, {}, kModuleTrays});

// ---- paper types

inline constexpr Arg kAnythingRow[] = {
    "Anything", 48,
};
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",      0,
    "Thick",       1,
    "SuperThick",  2,
    "Label",       9,
    "HighQuality", 10,
    "Recycle",     11,
    "Hagaki",      18,
    "Envelope",    26,
    "Punched",     56,
    "LetterHead",  69,
    "ColorPaper",  70,
};
inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr ConverterSpec AC_PaperType = NoneAsEmpty({"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows});
inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(kAnythingRow, kPaperTypeRows);
inline constexpr ConverterSpec AC_PaperTypeForAPS = NoneAsEmpty({"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows});

// ---- print type (334) and form creation (336): "No" and "CreateForm" always; the stored print types need the
// hard disk (771), or the RAM disk (1429) with more than the standard memory (803), asked at their word

inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
};
inline constexpr Arg kStoredPrintTypeRows[] = {
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
};
inline constexpr LONG kLargerMemory[] = {1, 2, 3, kListEnd};
inline constexpr ConvGate kHardDisk[] = {{771, kOne}};
inline constexpr ConvGate kRamDisk[] = {{1429, kOne}, {803, kLargerMemory}};
inline constexpr ConverterSpec kPrintTypeAlways{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};
inline constexpr ConverterSpec kPrintTypeHardDisk{"AC_PrintType", 1131, kPrintTypeT, kStoredPrintTypeRows, kHardDisk};
inline constexpr ConverterSpec kPrintTypeRamDisk{"AC_PrintType", 1131, kPrintTypeT, kStoredPrintTypeRows, kRamDisk};
inline constexpr ConverterChoice kPrintTypeChoices[] = {
    {&kPrintTypeAlways}, {&kPrintTypeHardDisk}, {&kPrintTypeRamDisk}};
inline constexpr ChoiceSpec AC_PrintType =
    MissingValueAsEmpty(WordBeforeItsConditions({"AC_PrintType", kPrintTypeChoices}));

// ---- print mode (271) and its resolution (350): "Normal" at 300 dpi only with the automatic resolution (443),
// asked at that word

inline constexpr DWORD kPrintModeT[] = {271, 350};
inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",     264, 300,
};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",     264, 600,
    "HighMinute", 257, 600,
};
inline constexpr LONG kAutoResolution[] = {0, kListEnd};
inline constexpr ConvGate kResolutionAuto[] = {{443, kAutoResolution}};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows,
                                              kResolutionAuto};
inline constexpr ConverterSpec kPrintModeChosen{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeChosen}};
inline constexpr ChoiceSpec AC_PrintMode =
    MissingValueAsEmpty(WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices}));

// Access id 14 holds the dots per inch of both axes, one per 16-bit half; "1200" only in the "HighMinute" mode.
constexpr LONG Packed(LONG dpi) { return dpi * 65537; }
inline constexpr DWORD kResT[] = {14, 20, 21, 443};
inline constexpr Arg kResRows[] = {
    "Auto", Packed(600),  600,  600,  0,
    "200",  Packed(200),  200,  200,  2,
    "300",  Packed(300),  300,  300,  1,
    "400",  Packed(400),  400,  400,  5,
    "600",  Packed(600),  600,  600,  3,
    "1200", Packed(1200), 1200, 1200, 4,
};
inline constexpr LONG kHighMinute[] = {257, kListEnd};
inline constexpr WordGate k1200NeedsHighMinute[] = {{"1200", "1200", {271, kHighMinute}}};
inline constexpr ConverterSpec AC_Res = NoneAsEmpty({"AC_Res", 1007, kResT, kResRows, {}, k1200NeedsHighMinute});

// "Yes" prints 600 dpi with the automatic resolution and no image compression, smoothing or disposal.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode = NoneAsEmpty({"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows});

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0,
    "Light", 1, 1,
    "Heavy", 1, 2,
    "Draft", 1, 3,
};
inline constexpr ConverterSpec AC_TonerSave = NoneAsEmpty({"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows});

inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision = NoneAsEmpty({"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows});

inline constexpr DWORD kFormMakeT[] = {339};
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake = NoneAsEmpty({"AC_FormMake", 1064, kFormMakeT, kFormMakeRows});

inline constexpr DWORD kScreenAdjustT[] = {4118};
inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust = NoneAsEmpty({"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows});

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend = NoneAsEmpty({"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows});

inline constexpr DWORD kLetterheadDuplexT[] = {571};
inline constexpr Arg kLetterheadDuplexRows[] = {
    "Auto",    0,
    "Enable",  2,
    "Disable", 1,
};
inline constexpr ConverterSpec AC_LetterheadDuplex = NoneAsEmpty({"AC_LetterheadDuplex", 1469, kLetterheadDuplexT,
                                                   kLetterheadDuplexRows});

inline constexpr DWORD kFontT[] = {384};
inline constexpr Arg kFontRows[] = {
    "Mincho", 1,
    "Gothic", 2,
};
inline constexpr ConverterSpec kFontName{"AC_FontName", 1265, kFontT, kFontRows};
inline constexpr ConverterSpec AC_FontName = NoneAsEmpty(kFontName);
inline constexpr ConverterSpec kUserFontName{"AC_UserFontName", 1049, kFontT, kFontRows};
inline constexpr ConverterSpec AC_UserFontName = NoneAsEmpty(kUserFontName);

// The document name of a confidential print: at most 8 bytes; no value text is the empty name.
inline constexpr DWORD kConfidentialDocumentNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName = NoneAsEmpty(
    {"AC_ConfidentialDocumentName", 1132, kConfidentialDocumentNameT, ConvKind::Text, 0, 8});

// No value text clears the positions as the empty one does.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999, true};

// On/off settings: "Yes" 1, "No" 0.
inline constexpr DWORD kCollateT[] = {18};
inline constexpr DWORD kNupFrameT[] = {502};
inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr DWORD kSpecifyMarginsT[] = {8193};
inline constexpr DWORD kDisplayOversizeT[] = {8194};
inline constexpr ConverterSpec AC_Collate = NoneAsEmpty({"AC_Collate", 1044, kCollateT, kYesNoRows});
inline constexpr ConverterSpec AC_DepartmentSort = NoneAsEmpty({"AC_DepartmentSort", 1073, kCollateT, kYesNoRows});
inline constexpr ConverterSpec AC_NupFrame = NoneAsEmpty({"AC_NupFrame", 1199, kNupFrameT, kYesNoRows});
inline constexpr ConverterSpec AC_TTBitmap = NoneAsEmpty({"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows});
inline constexpr ConverterSpec AC_TopCover = NoneAsEmpty({"AC_TopCover", 1135, kTopCoverT, kYesNoRows});
inline constexpr ConverterSpec AC_BackCover = NoneAsEmpty({"AC_BackCover", 1136, kBackCoverT, kYesNoRows});
inline constexpr ConverterSpec AC_InsertSheetInterposer = NoneAsEmpty({"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows});
inline constexpr ConverterSpec AC_PrintToCover = NoneAsEmpty({"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows});
inline constexpr ConverterSpec AC_PaperMargin = NoneAsEmpty({"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows});
inline constexpr ConverterSpec AC_SpecifyMargins = NoneAsEmpty({"AC_SpecifyMargins", 1422, kSpecifyMarginsT, kYesNoRows});
inline constexpr ConverterSpec AC_DisplayOversizePaper = NoneAsEmpty({"AC_DisplayOversizePaper", 1423, kDisplayOversizeT,
                                                       kYesNoRows});

// ---- withdrawn keywords

inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_AdjustObjectLightness{"AC_AdjustObjectLightness", 1082};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_ImageEnhancement{"AC_ImageEnhancement", 1103};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163};
inline constexpr RefusedSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_ChgPaperProcess{"AC_ChgPaperProcess", 1368};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace mirvash
