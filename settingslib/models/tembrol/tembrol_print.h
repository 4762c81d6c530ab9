// The print-setting converters of CQvDdmTembrol: paper and trays, layout, quality and finishing.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace tembrol {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kFive[] = {5, kListEnd};
inline constexpr LONG kSeven[] = {7, kListEnd};
inline constexpr LONG kTen[] = {10, kListEnd};

// ---- paper sizes

// A paper-size word, its code and its paired size (twice or half as large; X leaves it).
struct SizeWord {
  const char* word;
  LONG code;
  LONG paired;
};

// The paper-size rows {word, code, paired} or, for the output size, {word, code}.
template <const auto& Words>
constexpr auto PaperRows() {
  std::array<Arg, 3 * std::size(Words)> rows{};
  size_t at = 0;
  for (const SizeWord& w : Words) {
    rows[at++] = w.word;
    rows[at++] = w.code;
    rows[at++] = w.paired;
  }
  return rows;
}
template <const auto& Words>
constexpr auto OutputRows() {
  std::array<Arg, 2 * std::size(Words)> rows{};
  size_t at = 0;
  for (const SizeWord& w : Words) {
    rows[at++] = w.word;
    rows[at++] = w.code;
  }
  return rows;
}

// Sizes every device takes, as paper size; the output size takes them without the first two, "10X11" and the
// user sizes.
inline constexpr SizeWord kLargeSizes[] = {
    {"A1", 270, X},
    {"A2", 66,  X},
};
inline constexpr SizeWord kCommonSizes[] = {
    {"A3",      8,   9},
    {"A4",      9,   8},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  12},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   3},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
};
inline constexpr SizeWord kTenByEleven[] = {
    {"10X11", 45, X},
};
inline constexpr SizeWord kCommonTailSizes[] = {
    {"11X15", 276, X},
    {"11X17", 3,   1},
    {"C4",    30,  X},
    {"C5",    28,  X},
};
inline constexpr SizeWord kUserSizeWords[] = {
    {"User1",  262, X}, {"User2",  263, X}, {"User3",  264, X}, {"User4",  265, X}, {"User5",  266, X},
    {"User6",  287, X}, {"User7",  288, X}, {"User8",  289, X}, {"User9",  290, X}, {"User10", 291, X},
    {"User11", 292, X}, {"User12", 293, X}, {"User13", 294, X}, {"User14", 295, X}, {"User15", 296, X},
    {"User16", 297, X}, {"User17", 298, X}, {"User18", 299, X}, {"User19", 300, X}, {"User20", 301, X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"B4",               12,  13},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
// Group 2 with 8K and 16K of kind 0 (806), and of any other kind.
inline constexpr SizeWord kKaiSizes[] = {
    {"16KAI", 258, 257},
    {"8KAI",  257, 258},
};
inline constexpr SizeWord kKaiWSizes[] = {
    {"16KAIW", 283, 282},
    {"8KAIW",  282, 283},
};

inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};
inline constexpr WordGate kGroupGatesW[] = {
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
};
inline constexpr ConvGate kKaiKindZero[] = {{806, kZero}};

inline constexpr auto kPaperSizeBaseRows =
    words::Rows(words::Rows(words::Rows(words::Rows(words::Rows(PaperRows<kLargeSizes>(), PaperRows<kCommonSizes>()),
                                                    PaperRows<kTenByEleven>()),
                                        PaperRows<kCommonTailSizes>()),
                            PaperRows<kUserSizeWords>()),
                PaperRows<kGroupSizes>());
inline constexpr DWORD kPaperSizeT[] = {8, 327};

// Tembrol's own: the group words in blocks, each test made before the words it guards: group 1, group 2 (then
// the 8K and 16K sizes by the device's kind), groups 0, 3 and 4. Each block opens and ends with a word it
// alone holds, so that its test can name it.
inline constexpr SizeWord kGroup1Block[] = {
    {"B4", 12, 13}, {"B6", 88, X}, {"Hagaki", 43, X}, {"OhhukuHagakiYoko", 82, X}, {"JENVCHOU3", 73, X},
};
inline constexpr SizeWord kGroup2Block[] = {
    {"4X6",    278, X},   {"COM10", 20,  X},   {"DL",     27,  X},   {"Monarch", 37,  X},   {"B4", 12, 13},
    {"B6",     88,  X},   {"16KAI", 258, 257}, {"8KAI",   257, 258}, {"16KAIW",  283, 282}, {"8KAIW", 282, 283},
};
inline constexpr SizeWord kGroup034Block[] = {
    {"5.5X8.5", 6,  X}, {"4X6",       278, X}, {"COM10", 20,  X}, {"DL",        27,  X},
    {"Monarch", 37, X}, {"7.25X10.5", 7,   X}, {"8X10",  259, X}, {"8.46X12.4", 280, X},
};
inline constexpr LONG kGroup2Only[] = {2, kListEnd};
inline constexpr WordGate kGroupBlockGates[] = {
    {"B4",      "JENVCHOU3", {804, kGroup1}},
    {"4X6",     "8KAIW",     {804, kGroup2Only}},
    {"16KAI",   "8KAI",      {806, kZero}},
    {"16KAIW",  "8KAIW",     {806, kZero, true}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
};
inline constexpr auto kPaperSizeBlockRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(words::Rows(PaperRows<kLargeSizes>(), PaperRows<kCommonSizes>()),
                                                    PaperRows<kTenByEleven>()),
                                        PaperRows<kCommonTailSizes>()),
                            PaperRows<kUserSizeWords>()),
                words::Rows(PaperRows<kGroup1Block>(), PaperRows<kGroup2Block>())),
    PaperRows<kGroup034Block>());
inline constexpr ConverterSpec kPaperSizeTable = AskingConditions(
    {"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeBlockRows, {}, kGroupBlockGates}, ConvConditions::BeforeTheirWords);
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeTable}};
inline constexpr ChoiceSpec AC_PaperSize{"AC_PaperSize", kPaperSizeChoices};

inline constexpr Arg kSameAsPaperSizeRow[] = {
    "SameAsPaperSize", words::kSameAsPaperSize,
};
inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(words::Rows(words::Rows(kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<kGroupSizes>());
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeBlockRows = words::Rows(
    words::Rows(words::Rows(words::Rows(kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kCommonTailSizes>()),
                words::Rows(OutputRows<kGroup1Block>(), OutputRows<kGroup2Block>())),
    OutputRows<kGroup034Block>());
inline constexpr ConverterSpec kOutPaperSizeTable =
    AskingConditions({"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeBlockRows, {}, kGroupBlockGates},
                     ConvConditions::BeforeTheirWords);
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSizeTable}};
inline constexpr ChoiceSpec AC_OutPaperSize{"AC_OutPaperSize", kOutPaperSizeChoices};

// ---- trays

inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
inline constexpr Arg kAutoTrayRow[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kOffTrayRow[] = {
    "Off", 0,
};
inline constexpr auto kPaperSourceRows = words::Rows(kAutoTrayRow, kTrayRows);
inline constexpr auto kSeparatorSheetRows = words::Rows(kOffTrayRow, kTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorSheetRows};

// The page numbers of insert sheets (2 to 9999) in the twenty positions 415 to 434, each into the first free
// position; the empty value clears them.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// ---- paper types and colours

// The first number times 256 plus the second.
inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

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
    "Label1",              68,
    "Label2",              58,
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
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "SuperThick3",         84,
    "SuperThick3Reverce",  85,
    "Label1",              68,
    "Label2",              58,
    "Label3",              87,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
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

inline constexpr DWORD kPaperColorApsT[] = {4115};
inline constexpr Arg kPaperColorApsRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
    "Clear",     18,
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
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorApsT, kPaperColorApsRows};

inline constexpr DWORD kMixPageOrientationT[] = {328};
inline constexpr Arg kMixPageOrientationRows[] = {
    "Port", 1,
    "Land", 0,
};
inline constexpr ConverterSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127, kMixPageOrientationT,
                                                     kMixPageOrientationRows};

// ---- print type, colour, quality and resolution

inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X,
    "Yes",         1, 0, X, X, X, X, X, X, X,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X,
    "Delayed",     4, 0, X, X, X, X, X, X, X,
    "CreateForm",  0, 1, X, X, X, X, X, X, X,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

inline constexpr ConvGate kColourAllowed{1106, kZero};
inline constexpr WordGate kAutoColour[] = {{"Auto", "Auto", kColourAllowed}};
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
// Each device-option test is made before the words it guards.
inline constexpr ConverterSpec AC_SPL_SetColorMode = AskingConditions(
    {"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows, {}, kAutoColour}, ConvConditions::BeforeTheirWords);

// With the automatic resolution choice (443 = 0) the print mode sets the resolutions too.
inline constexpr ConvGate kAutoResolution[] = {{443, kZero}};
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",      264, 200, 300, 300,
    "HighQuality", 776, 400, 600, 600,
};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264, 200, X, X,
    "HighQuality", 776, 400, X, X,
};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows,
                                              kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Photo",        2,
    "Presentation", 4,
    "Design",       6,
    "Draw",         3,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

// Access id 14 holds the dots per inch of both axes, one per 16-bit half.
constexpr LONG Packed(LONG dpi) { return dpi * 65537; }
inline constexpr DWORD kResT[] = {14, 20, 21, 443};
inline constexpr Arg kResRows[] = {
    "200",  Packed(200), 200, 200, 2,
    "300",  Packed(300), 300, 300, 1,
    "600",  Packed(600), 600, 600, 3,
    "Auto", Packed(300), 300, 300, 0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// Bar codes print at 300 dots per inch with image compression, the document-property guarantee, automatic
// image adjustment, image smoothing, image disposal and trapping off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 291, 484, 470, 493};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(300), 300, 300, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, X, X, X,
    "No",  0, X, X, X,
};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT,
                                                        kGuaranteeRows};

inline constexpr WordGate kColourAdjustments[] = {{"ICM", "None", kColourAllowed}};
inline constexpr DWORD kAdjustQualityT[] = {293, 8201};
inline constexpr Arg kAdjustQualityRows[] = {
    "Offer", 2, 0,
    "ICM",   3, 1,
    "CMS",   1, 1,
    "None",  4, 1,
};
inline constexpr ConverterSpec AC_AdjustQuality =
    AskingConditions({"AC_AdjustQuality", 1079, kAdjustQualityT, kAdjustQualityRows, {}, kColourAdjustments},
                     ConvConditions::BeforeTheirWords);

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
inline constexpr Arg kTonerSaveRows[] = {
    "Yes", 1, 2,
    "No",  0, 0,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

inline constexpr DWORD kFormMakeT[] = {339};
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake{"AC_FormMake", 1064, kFormMakeT, kFormMakeRows};

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kSpecifyScreenT[] = {4123};
inline constexpr Arg kSpecifyScreenRows[] = {
    "Normal", 0,
    "Rop",    1,
    "Auto",   2,
};
inline constexpr ConverterSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406, kSpecifyScreenT, kSpecifyScreenRows};

inline constexpr DWORD kColorUdPrintT[] = {8198};
inline constexpr Arg kColorUdPrintRows[] = {
    "None",      0,
    "TextLight", 1,
    "TextDark",  2,
    "UnderLine", 3,
};
inline constexpr ConverterSpec AC_ColorUDPrint{"AC_ColorUDPrint", 1421, kColorUdPrintT, kColorUdPrintRows};

// On/off settings: "Yes" 1, "No" 0.
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr DWORD kNieRangeT[] = {554};
inline constexpr DWORD kSwitchDuplexT[] = {963};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr DWORD kCollateT[] = {18};
inline constexpr DWORD kSpecifyMarginsT[] = {8193};
inline constexpr DWORD kDisplayOversizeT[] = {8194};
inline constexpr DWORD kUseDmColorT[] = {977};
inline constexpr DWORD kDisplayWarningT[] = {8196};
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_TTBitmap{"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows};
inline constexpr ConverterSpec AC_NIERange{"AC_NIERange", 1381, kNieRangeT, kYesNoRows};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, kYesNoRows};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_SpecifyMargins{"AC_SpecifyMargins", 1422, kSpecifyMarginsT, kYesNoRows};
inline constexpr ConverterSpec AC_DisplayOversizePaper{"AC_DisplayOversizePaper", 1423, kDisplayOversizeT,
                                                       kYesNoRows};
inline constexpr ConverterSpec AC_UseDmColor{"AC_UseDmColor", 1424, kUseDmColorT, kYesNoRows};
inline constexpr ConverterSpec AC_DisplayWarning{"AC_DisplayWarning", 1425, kDisplayWarningT, kYesNoRows};

// A confidential box number from 1 to `most`; the text itself is written.
class CBoxNumberConverter : public CAttrConverter {
 public:
  CBoxNumberConverter(CMemberLists& owner, LONG most) : CAttrConverter(owner, "AC_SintenBoxNumber"), most_(most) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  LONG most_;
};
// From 1 to 200.
class AC_SintenBoxNumber : public CBoxNumberConverter {
 public:
  explicit AC_SintenBoxNumber(CMemberLists& owner) : CBoxNumberConverter(owner, 200) {}
};

// ---- finishing: the device's finisher kind (807), inner output tray (798), booklet unit (794), punch unit
// (1058)

// Only the empty value: paper, trays, print type and finishing back to their defaults, the output bin by
// the finisher.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 267, 325,  321, 404, 405, 406, 336,  339,
                                         293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
constexpr auto SetDefaultRows(LONG bin) {
  return std::array<Arg, 25>{"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, bin, 48, 0, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefaultFinisherARows = SetDefaultRows(12);
inline constexpr auto kSetDefaultInnerTrayRows = SetDefaultRows(26);
inline constexpr auto kSetDefaultMainTrayRows = SetDefaultRows(1);
inline constexpr auto kSetDefaultFinisherRows = SetDefaultRows(24);
inline constexpr ConvGate kFinisherA[] = {{807, kTen}};
inline constexpr ConvGate kNoFinisherInnerTray[] = {{807, kZero}, {798, kOne}};
inline constexpr ConvGate kNoFinisher[] = {{807, kZero}};
inline constexpr ConverterSpec kSetDefaultFinisherA{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                    kSetDefaultFinisherARows, kFinisherA};
inline constexpr ConverterSpec kSetDefaultInnerTray{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                    kSetDefaultInnerTrayRows, kNoFinisherInnerTray};
inline constexpr ConverterSpec kSetDefaultMainTray{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultMainTrayRows,
                                                   kNoFinisher};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultFinisherA}, {&kSetDefaultInnerTray}, {&kSetDefaultMainTray}, {&kSetDefaultFinisher}};
// The finisher and the inner tray are asked only once the empty value matched, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// Output bin (266) and output selection (444): steps in turn, the finisher of kind 10, of kind 7, the inner
// output tray, the main tray, each asking its option anew before its words; a word a step lacks goes on to the
// next step.
inline constexpr ConvGate kFinisherB[] = {{807, kSeven}};
inline constexpr ConvGate kInnerTray[] = {{798, kOne}};
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinFinisherARows[] = {
    "MainTray", 12, X,
};
inline constexpr Arg kOutBinFinisherBRows[] = {
    "MainTray", 24, X,
    "Finisher", 12, X,
};
inline constexpr Arg kOutBinInnerTrayRows[] = {
    "MainTray",        26, X,
    "CenterUpperTray", 25, 13,
};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1, X,
};
inline constexpr ConverterSpec kOutBinFinisherA{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherARows, kFinisherA};
inline constexpr ConverterSpec kOutBinFinisherB{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherBRows, kFinisherB};
inline constexpr ConverterSpec kOutBinInnerTray{"AC_OutBin", 1001, kOutBinT, kOutBinInnerTrayRows, kInnerTray};
inline constexpr ConverterSpec kOutBinMainTray{"AC_OutBin", 1001, kOutBinT, kOutBinRows};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinFinisherA}, {&kOutBinFinisherB}, {&kOutBinInnerTray}, {&kOutBinMainTray}};
inline constexpr unsigned char kOutBinSteps[] = {1, 2, 3, 4};
inline constexpr ChoiceSpec AC_OutBin =
    ConditionsBeforeTheirWordsPassingOnByStep({"AC_OutBin", kOutBinChoices}, kOutBinSteps);

// Output selection (444) and output bin (266): "NotSpecified" takes the bin by the finisher, with the finisher
// of kind 7 by whether staple, punch and folding are all off (asked for this word only). The other words by
// steps: the finisher of kind 10 goes on to the inner tray; kind 7 takes "HighCapacityStacker" and refuses the
// rest; the inner output tray takes "CenterTray" and refuses the rest; without either nothing else is taken.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec kOutputSelectionMainTray{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                        kOutputSelectionRows};
// The base's table: the words themselves are taken by the steps.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {{&kOutputSelectionMainTray}};
inline constexpr ChoiceSpec kOutputSelectionChoice =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});
// The finisher-kind steps of "NotSpecified" (this line's and the Tembrol 2 line's): staple 326, punch 344 and
// folding 4097, with no step of its own for kind 3.
inline constexpr FinisherKindStepItems kOutputBinSteps{326, 344, 4097, false};
class AC_OutputSelection : public CStepwiseOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner)
      : CStepwiseOutputSelection(owner, kOutputSelectionChoice, kOutputSelectionT) {}

 protected:
  LONG Bin(CAttrSet* set) override;
  int ConvertOther(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Offset output (331) and offset unit (4121).
inline constexpr DWORD kOffsetCatchT[] = {331, 4121};
inline constexpr Arg kOffsetCatchRows[] = {
    "None",  0, 0,
    "Job",   1, 0,
    "Set",   2, 0,
    "Pages", 0, 1,
    "Units", 0, 2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};
inline constexpr DWORD kSpecifyPagesT[] = {4124};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};

// Position (326), mix-size flag (342), orientation (7) and folding (4097, kept): by the finisher; positions
// by the turn of the sheet (2, 8 or 32 pages per sheet) against the orientation, read once a position word
// matched and only as its code needs (the pages first; a LAND or PORT form the pages alone).
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Position (344), mix-size flag (343) and orientation (7): only with the finisher of kind 7 and a punch unit.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Punch holes (445) by the punch unit (1058).
inline constexpr DWORD kPunchHolesT[] = {445};
inline constexpr Arg kPunchHoles24Rows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
};
inline constexpr Arg kPunchHoles23Rows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
};
inline constexpr Arg kPunchHoles2Rows[] = {
    "PunchHole2", 0,
};
inline constexpr ConvGate kPunchUnit24[] = {{1058, kTwo}};
inline constexpr ConvGate kPunchUnit23[] = {{1058, kFour}};
inline constexpr ConverterSpec kPunchHoles24{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHoles24Rows,
                                             kPunchUnit24};
inline constexpr ConverterSpec kPunchHoles23{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHoles23Rows,
                                             kPunchUnit23};
inline constexpr ConverterSpec kPunchHoles2{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHoles2Rows};
inline constexpr ConverterChoice kPunchHolesChoices[] = {{&kPunchHoles24}, {&kPunchHoles23}, {&kPunchHoles2}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles = TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// Tables of the saddle and fold conditions that other families take over.
inline constexpr WordGate kSaddleNeedsBookletUnit[] = {{"Yes", "Fold", {794, kOne}}};
inline constexpr ConvGate kNoSaddle[] = {{4112, kZero}};
inline constexpr ConvGate kBookletFold[] = {{4097, kFive}};

// Saddle finishing (4112) and folding (4097): "No" asks whether saddle finishing was on and then clears the
// fold too; "Yes" and "Fold" need the booklet unit (794), asked once the comparison passes "No", before them.
class AC_UseSaddleStapler : public CAttrConverter {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner) : CAttrConverter(owner, "AC_UseSaddleStapler") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Folding (4097), saddle finishing (4112) and staple position (326): "FoldingNone" asks whether the fold was a
// booklet fold and then clears the staple too; the others need the booklet unit (794), asked once the comparison
// passes "FoldingNone", before them, or, `atTheWord`, only when one of them is the value.
class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner, bool atTheWord = false)
      : CAttrConverter(owner, "AC_Folding"), atTheWord_(atTheWord) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  bool atTheWord_;
};
// The same asking the booklet unit only at a fold word.
class AC_FoldingAtTheWord : public AC_Folding {
 public:
  explicit AC_FoldingAtTheWord(CMemberLists& owner) : AC_Folding(owner, true) {}
};

// ---- inherited keywords this model refuses

inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};

}  // namespace tembrol
