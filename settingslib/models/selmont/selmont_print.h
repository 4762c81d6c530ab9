// The print-setting converters of CQvDdmSelmontLite. Paper sizes depend on the paper size group (804) and the
// 8K/16K switch (806), trays on the tray module (805), secure printing on the hard disk (771).
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace selmont {

using rule_values::X;
using words::kOne;
using words::kYesNoInvertedRows;
using words::kYesNoRows;
using words::kZero;

// ---- paper sizes

// A size word, its code, and the other size of its pair (X: none).
struct SizeWord {
  const char* word;
  LONG code;
  LONG pair = X;
};

// Rows {word, code, pair} for the paper size and {word, code} for the output paper size.
template <size_t N>
constexpr auto PaperRows(const SizeWord (&sizes)[N]) {
  std::array<Arg, 3 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[3 * i] = sizes[i].word;
    rows[3 * i + 1] = sizes[i].code;
    rows[3 * i + 2] = sizes[i].pair;
  }
  return rows;
}
template <size_t N>
constexpr auto OutPaperRows(const SizeWord (&sizes)[N]) {
  std::array<Arg, 2 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[2 * i] = sizes[i].word;
    rows[2 * i + 1] = sizes[i].code;
  }
  return rows;
}

// Sizes both converters accept whatever the paper size group.
inline constexpr SizeWord kAlwaysSizes[] = {
    {"A3", 8, 9},        {"A4", 9, 8},        {"A5", 11},          {"A6", 70},          {"B5", 13, 12},
    {"SRA3", 261},       {"A4Cover", 281},    {"5X7", 279},        {"8.5X11", 1, 3},    {"8.5X13", 14},
    {"8.5X14", 5},       {"9X11", 44},        {"11X15", 276},      {"11X17", 3, 1},     {"12X18", 260},
    {"C4", 30},          {"C5", 28},          {"User1", 262},      {"User2", 263},      {"User3", 264},
    {"User4", 265},      {"User5", 266},      {"User6", 287},      {"User7", 288},      {"User8", 289},
    {"User9", 290},      {"User10", 291},     {"User11", 292},     {"User12", 293},     {"User13", 294},
    {"User14", 295},     {"User15", 296},     {"User16", 297},     {"User17", 298},     {"User18", 299},
    {"User19", 300},     {"User20", 301},
};
inline constexpr SizeWord kPaperOnlySizes[] = {{"A1", 270}, {"A2", 66}, {"10X11", 45}, {"UserSetting", 256}};
inline constexpr SizeWord kOutPaperOnlySizes[] = {{"SameAsPaperSize", 267}, {"LongA", 311}, {"LongB", 312}};
// Group 1 (804 = 1).
inline constexpr SizeWord kGroup1Sizes[] = {
    {"B4", 12, 13}, {"B6", 88}, {"Hagaki", 43}, {"OhhukuHagakiYoko", 82}, {"JENVCHOU3", 73},
};
// Group 2 (804 = 2), with the 8K sizes that 806 selects.
inline constexpr SizeWord kGroup2Sizes[] = {
    {"B4", 12, 13}, {"B6", 88}, {"4X6", 278}, {"COM10", 20}, {"DL", 27}, {"Monarch", 37},
};
inline constexpr SizeWord k8KSizes[] = {{"8KAI", 257, 258}, {"16KAI", 258, 257}};
inline constexpr SizeWord k8KWideSizes[] = {{"8KAIW", 282, 283}, {"16KAIW", 283, 282}};
// Groups 0, 3 and 4.
inline constexpr SizeWord kGroupInchSizes[] = {
    {"4X6", 278},       {"5.5X8.5", 6},     {"7.25X10.5", 7}, {"8X10", 259},
    {"8.46X12.4", 280}, {"COM10", 20},      {"DL", 27},       {"Monarch", 37},
};

inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kGroupInch[] = {0, 3, 4, kListEnd};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroup2With8K[] = {{804, kGroup2}, {806, kZero}};
inline constexpr ConvGate kInGroup2[] = {{804, kGroup2}};
inline constexpr ConvGate kInGroupInch[] = {{804, kGroupInch}};

// The second item (327) holds the other size of a size pair.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr auto kPaperAlwaysRows = words::Rows(PaperRows(kAlwaysSizes), PaperRows(kPaperOnlySizes));
inline constexpr auto kPaperGroup1Rows = words::Rows(kPaperAlwaysRows, PaperRows(kGroup1Sizes));
inline constexpr auto kPaperGroup2With8KRows =
    words::Rows(words::Rows(kPaperAlwaysRows, PaperRows(kGroup2Sizes)), PaperRows(k8KSizes));
inline constexpr auto kPaperGroup2Rows =
    words::Rows(words::Rows(kPaperAlwaysRows, PaperRows(kGroup2Sizes)), PaperRows(k8KWideSizes));
inline constexpr auto kPaperGroupInchRows = words::Rows(kPaperAlwaysRows, PaperRows(kGroupInchSizes));
inline constexpr ConverterSpec kPaperGroup1{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup1Rows, kInGroup1};
inline constexpr ConverterSpec kPaperGroup2With8K{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup2With8KRows,
                                                  kInGroup2With8K};
inline constexpr ConverterSpec kPaperGroup2{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup2Rows, kInGroup2};
inline constexpr ConverterSpec kPaperGroupInch{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroupInchRows,
                                               kInGroupInch};
inline constexpr ConverterSpec kPaperAlways{"AC_PaperSize", 1041, kPaperSizeT, kPaperAlwaysRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {
    {&kPaperGroup1}, {&kPaperGroup2With8K}, {&kPaperGroup2}, {&kPaperGroupInch}, {&kPaperAlways},
};
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheChoice({"AC_PaperSize", kPaperSizeChoices});

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutAlwaysRows = words::Rows(OutPaperRows(kAlwaysSizes), OutPaperRows(kOutPaperOnlySizes));
inline constexpr auto kOutGroup1Rows = words::Rows(kOutAlwaysRows, OutPaperRows(kGroup1Sizes));
inline constexpr auto kOutGroup2With8KRows =
    words::Rows(words::Rows(kOutAlwaysRows, OutPaperRows(kGroup2Sizes)), OutPaperRows(k8KSizes));
inline constexpr auto kOutGroup2Rows =
    words::Rows(words::Rows(kOutAlwaysRows, OutPaperRows(kGroup2Sizes)), OutPaperRows(k8KWideSizes));
inline constexpr auto kOutGroupInchRows = words::Rows(kOutAlwaysRows, OutPaperRows(kGroupInchSizes));
inline constexpr ConverterSpec kOutGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup1Rows, kInGroup1};
inline constexpr ConverterSpec kOutGroup2With8K{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup2With8KRows,
                                                kInGroup2With8K};
inline constexpr ConverterSpec kOutGroup2{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup2Rows, kInGroup2};
inline constexpr ConverterSpec kOutGroupInch{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroupInchRows,
                                             kInGroupInch};
inline constexpr ConverterSpec kOutAlways{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutAlwaysRows};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {
    {&kOutGroup1}, {&kOutGroup2With8K}, {&kOutGroup2}, {&kOutGroupInch}, {&kOutAlways},
};
inline constexpr ChoiceSpec AC_OutPaperSize = TargetsBeforeTheChoice({"AC_OutPaperSize", kOutPaperSizeChoices});

// Long papers: the paper, its long output paper, a poster of one by three or one by four, no crop marks, no zoom.
inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449};
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0,
    "LongBx3", 309, 312, 1, 259, 0, 0,
    "LongBx4", 310, 312, 1, 260, 0, 0,
};
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows};

// Edges of the custom paper in 0.1 mm, each in both of its items.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number, 890,
                                                   3200};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 980,
                                                   12000};

// Only the empty value: seventeen job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 4102,
                                         388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// Colour only where the device does not restrict it.
inline constexpr WordGate kColourAllowed[] = {{"Auto", "Auto", {1106, kZero}}};
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
// Asked at its word, for the families that take the rows.
inline constexpr ConverterSpec kColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows, {}, kColourAllowed};
// This class's converters with word conditions read each condition once, after their targets and before any word.
inline constexpr ConverterSpec AC_SPL_SetColorMode = AskingConditions(kColorMode, ConvConditions::AfterTheTargets);

// Secure, sample and delayed printing need the hard disk.
inline constexpr WordGate kHardDiskPrintTypes[] = {{"Yes", "Delayed", {771, kOne}}};
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kHardDiskPrintTypes}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kDocumentNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kDocumentNameT,
                                                           ConvKind::Text, 0, 12};

inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

// ---- trays

// Tray2 with tray module 1 or 2, Tray3 and Tray4 with tray module 2.
inline constexpr LONG kModules12[] = {1, 2, kListEnd};
inline constexpr LONG kModule2[] = {2, kListEnd};
inline constexpr WordGate kModuleTrays[] = {{"Tray2", "Tray2", {805, kModules12}}, {"Tray3", "Tray4", {805, kModule2}}};
inline constexpr Arg kTrayWords[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr Arg kAutoWord[] = {"Auto", 7};
inline constexpr Arg kOffWord[] = {"Off", 0};
inline constexpr auto kAutoTrayRows = words::Rows(kAutoWord, kTrayWords);
inline constexpr auto kOffTrayRows = words::Rows(kOffWord, kTrayWords);

inline constexpr DWORD kPaperSourceT[] = {265};
constexpr ConverterSpec ModuleTrays(ConverterSpec spec) {
  return AskingConditions(spec, ConvConditions::AfterTheTargets);
}
inline constexpr ConverterSpec AC_PaperSource =
    ModuleTrays({"AC_PaperSource", 1000, kPaperSourceT, kAutoTrayRows, {}, kModuleTrays});
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr ConverterSpec AC_FrontCoverBin =
    ModuleTrays({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayWords, {}, kModuleTrays});
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin =
    ModuleTrays({"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayWords, {}, kModuleTrays});
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    ModuleTrays({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kTrayWords, {}, kModuleTrays});
inline constexpr DWORD kOhpInsertSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    ModuleTrays({"AC_OHPInsertSheetBin", 1075, kOhpInsertSheetBinT, kAutoTrayRows, {}, kModuleTrays});
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConverterSpec AC_SeparatorSheet =
    ModuleTrays({"AC_SeparatorSheet", 1395, kSeparatorSheetT, kOffTrayRows, {}, kModuleTrays});

// ---- paper types

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "HighQuality",         10,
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

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",            48,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "HighQuality",         10,
    "Thick",               1,
    "SuperThick",          2,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaper2",        29,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
    "ThickReverce",        7,
    "SuperThickReverce",   8,
    "CoatedPaperReverce",  25,
    "CoatedPaper2Reverce", 30,
    "ThickA",              36,
    "ThickB",              37,
    "ThickC",              38,
    "ThickS",              39,
    "SuperThickA",         40,
    "SuperThickB",         41,
    "SuperThickC",         42,
    "SuperThickD",         43,
    "SuperThickS",         44,
    "ThickReverceA",       73,
    "ThickReverceB",       74,
    "ThickReverceC",       75,
    "ThickReverceS",       76,
    "SuperThickReverceA",  77,
    "SuperThickReverceB",  78,
    "SuperThickReverceC",  79,
    "SuperThickReverceD",  80,
    "SuperThickReverceS",  81,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- covers and inserts

inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows};
// Up to twenty insert positions, a new page going into the first free position.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// ---- output

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

// ---- print mode and resolution

// The resolution follows the print mode only while "Res" is "Auto" (443 = 0).
inline constexpr LONG kResAuto[] = {0, kListEnd};
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr ConvGate kAutoGuaranteed[] = {{443, kResAuto}, {440, kOne}};
inline constexpr ConvGate kAutoRes[] = {{443, kResAuto}};
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr const auto& kPrintModeAutoGuaranteedRows = words::kPrintModeThreeGuaranteedRows;
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeAuto300Rows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeKeptRows;
inline constexpr ConverterSpec kPrintModeAutoGuaranteed{"AC_PrintMode", 1078, kPrintModeT,
                                                        kPrintModeAutoGuaranteedRows, kAutoGuaranteed};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows, kAutoRes};
inline constexpr ConverterSpec kPrintModeFixedRes{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {
    {&kPrintModeAutoGuaranteed}, {&kPrintModeAuto}, {&kPrintModeFixedRes}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// In the normal print mode the guarantee sets the resolution as well.
inline constexpr ConvGate kInNormalMode[] = {{271, kNormalMode}};
inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
using words::kGuaranteeNormalRows;
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, X, X, X,
    "No",  0, X, X, X,
};
inline constexpr ConverterSpec kGuaranteeNormal{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeNormalRows,
                                                kInNormalMode};
inline constexpr ConverterSpec kGuarantee{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeRows};
inline constexpr ConverterChoice kGuaranteeChoices[] = {{&kGuaranteeNormal}, {&kGuarantee}};
inline constexpr ChoiceSpec AC_GuaranteePrintDocProp =
    TargetsBeforeTheChoice({"AC_GuaranteePrintDocProp", kGuaranteeChoices});

// "Auto" gives 300 dpi in the normal mode without the guarantee, else 600 dpi.
inline constexpr ConvGate kNormalUnguaranteed[] = {{271, kNormalMode}, {440, kOne, true}};
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResFixedRows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
};
inline constexpr Arg kResAuto300[] = {"Auto", 300, 300, 0};
inline constexpr Arg kResAuto600[] = {"Auto", 600, 600, 0};
inline constexpr auto kResNormalRows = words::Rows(kResFixedRows, kResAuto300);
inline constexpr auto kResOtherRows = words::Rows(kResFixedRows, kResAuto600);
inline constexpr ConverterSpec kResNormal{"AC_Res", 1007, kResT, kResNormalRows, kNormalUnguaranteed};
inline constexpr ConverterSpec kResOther{"AC_Res", 1007, kResT, kResOtherRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResNormal}, {&kResOther}};
inline constexpr ChoiceSpec AC_Res = TargetsBeforeTheChoice({"AC_Res", kResChoices});

inline constexpr DWORD kQualityTypeT[] = {390};
inline constexpr Arg kQualityTypeRows[] = {
    "Standard",     0,
    "Photo",        2,
    "Presentation", 4,
    "Web",          6,
    "POP",          9,
    "Draw",         3,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualityTypeT, kQualityTypeRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

// ---- on/off settings and the rest

inline constexpr DWORD kNieRangeT[] = {554};
inline constexpr ConverterSpec AC_NIERange{"AC_NIERange", 1381, kNieRangeT, kYesNoRows};
inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kYesNoRows};
inline constexpr DWORD kTtBitmapT[] = {500};
inline constexpr ConverterSpec AC_TTBitmap{"AC_TTBitmap", 1115, kTtBitmapT, kYesNoRows};
inline constexpr DWORD kSwitchDuplexT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, kYesNoRows};
inline constexpr DWORD kTrustMarkingT[] = {504};
inline constexpr ConverterSpec AC_TrustMarking{"AC_TrustMarking", 1379, kTrustMarkingT, kYesNoRows};

inline constexpr DWORD kDashedLineT[] = {4114};
inline constexpr const auto& kDashedLineRows = words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineT, kDashedLineRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kPaperColourT[] = {4115};
inline constexpr Arg kPaperColourRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
    "Ivory",     5,
    "Gray",      6,
    "Buff",      7,
    "Goldenrod", 8,
    "Red",       9,
    "Orange",    10,
    "Define1",   11,
    "Define2",   12,
    "Define3",   13,
    "Define4",   14,
    "Define5",   15,
    "Other",     16,
    "Auto",      17,
    "Clear",     18,
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColourT, kPaperColourRows};

// Not on Windows Vista and Windows 7.
inline constexpr DWORD kDevmodeBufferCheckT[] = {506};
inline constexpr ConverterSpec kDevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356, kDevmodeBufferCheckT, kYesNoRows};
inline constexpr ConverterChoice kDevmodeBufferCheckChoices[] = {{&kDevmodeBufferCheck, IsNotVistaOr7Owner}};
inline constexpr ChoiceSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", kDevmodeBufferCheckChoices};

// Only on the Windows 9x family.
inline constexpr DWORD kGraphicDisposalT[] = {452};
inline constexpr ConverterSpec kGraphicDisposal{"AC_GraphicDisporsal", 1133, kGraphicDisposalT, kYesNoInvertedRows};
inline constexpr ConverterChoice kGraphicDisposalChoices[] = {{&kGraphicDisposal, Is9xFamilyOwner}};
inline constexpr ChoiceSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", kGraphicDisposalChoices};

// Inherited keywords this model refuses.
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_PageRotate{"AC_PageRotate", 1062};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};

}  // namespace selmont
