// The print-setting converters of CQvDdmZubrin.
#pragma once

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace zubrin {

using words::kOne;
using words::kYesNoRows;
using words::kZero;
inline constexpr ConvGate kTrayModule{805, kOne};
inline constexpr ConvGate kResolutionAuto{443, kZero};

// Only the empty value: the eighteen targets back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 267, 325, 321, 404, 405, 406,
                                         336, 339, 293, 334, 444, 266, 4102, 388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 12, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270,
    "A2",               66,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "B4",               12,
    "B5",               13,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "10X11",            45,
    "11X15",            276,
    "11X17",            3,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVKAKU6",        419,
    "JENVCHOU3",        73,
    "JENVCHOU3YOU",     269,
    "JENVCHOU4",        74,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "C5",               28,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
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
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// No large paper and no user-defined paper as the output paper.
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "A5",               11,
    "B5",               13,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVKAKU6",        419,
    "JENVCHOU3",        73,
    "JENVCHOU3YOU",     269,
    "JENVCHOU4",        74,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
    "C5",               28,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

inline constexpr DWORD kDuplexT[] = {16};
inline constexpr Arg kDuplexRows[] = {
    "None",      1,
    "LongEdge",  2,
    "ShortEdge", 3,
};
inline constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kDuplexT, kDuplexRows};

inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1, 0,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

// "Tray2" only with the tray module fitted; the module is read after the target, before the words.
inline constexpr WordGate kTray2NeedsModule[] = {{"Tray2", "Tray2", kTrayModule}};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
};
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(
    {"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {}, kTray2NeedsModule}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

// The first number of the word in the high byte, the second in the low byte.
inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "Normal",              0,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "Envelope",            26,
    "EnvelopeReverce",     86,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Only the mailbox print clears covers, inserts, composition, binding side and 968 and sets 440.
inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
    "Yes",         1, 0, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
    "SamplePrint", 2, 0, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
    "Delayed",     4, 0, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
    "CreateForm",  0, 1, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
    "SintenBox",   3, 0, 0,         0,         0,         0,         0,         0,         1,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// A mailbox number from 1 to 200; the text itself is written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT, ConvKind::NumberText,
                                                  1, 200};

// "Auto" while colour is allowed, "DualColor" in the set hue where dual colour is available, "BlackAndWhite".
class AC_SPL_SetColorMode : public CAttrConverter {
 public:
  explicit AC_SPL_SetColorMode(CMemberLists& owner) : CAttrConverter(owner, "AC_SPL_SetColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The resolution items 20 and 21 follow the mode only while the resolution is automatic (443 = 0).
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeGuaranteedRows;
inline constexpr Arg kPrintModeFixedRows[] = {
    "Normal",      264, 200, kAnyValue, kAnyValue,
    "HighQuality", 776, 400, kAnyValue, kAnyValue,
    "HighMinute",  257, 300, kAnyValue, kAnyValue,
};
inline constexpr ConvGate kAutoResolution[] = {kResolutionAuto};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows,
                                              kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeFixedRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode{"AC_PrintMode", kPrintModeChoices};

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

// Item 14 holds the dots per inch of both axes, one per 16-bit half.
constexpr LONG Packed(LONG dpi) { return dpi * 65537; }
inline constexpr DWORD kResT[] = {14, 20, 21, 443};
inline constexpr Arg kResRows[] = {
    "200",  Packed(200),  200,  200,  2,
    "300",  Packed(300),  300,  300,  1,
    "600",  Packed(600),  600,  600,  3,
    "1200", Packed(1200), 1200, 1200, 4,
    "Auto", Packed(600),  600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kFormMakeT[] = {339};
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake{"AC_FormMake", 1064, kFormMakeT, kFormMakeRows};

inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_FrontCoverBin =
    AskingConditions({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {}, kTray2NeedsModule},
                     ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(
    {"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {}, kTray2NeedsModule}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    AskingConditions({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kCoverTrayRows, {}, kTray2NeedsModule},
                     ConvConditions::AfterTheTargets);

// On/off settings: "Yes" 1, "No" 0.
inline constexpr DWORD kCollateT[] = {18};
inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_TTBitmap{"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows};
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows};

// The page number of one more insert sheet (2 to 9999) into the first free position of 415 to 434; the empty
// value clears all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",           48,
    "HighQuality",        10,
    "Normal",             0,
    "Recycle",            11,
    "Thick",              1,
    "ThickReverce",       7,
    "SuperThick",         2,
    "SuperThickReverce",  8,
    "CoatedPaper",        24,
    "CoatedPaperReverce", 25,
    "Hagaki",             18,
    "HagakiReverce",      19,
    "User1",              13,
    "User2",              14,
    "User3",              15,
    "User4",              16,
    "User5",              17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

inline constexpr DWORD kSharpnessT[] = {553};
using words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kSharpnessT, kSharpnessRows};

// "Yes" turns the barcode mode on at 600 dpi with compression, guarantee, adjustment, smoothing, disposal and
// trapping off; "No" only turns it off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 291, 484, 470, 493};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600,       600,       0,         0,         0,         0,         0,         0,         0,
    "No",  0, kAnyValue,   kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// Words compared as texts: "01" is not "1".
inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr Arg kSeparatorSheetRows[] = {
    "Off",   0,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorSheetRows,
                                                 {}, kTray2NeedsModule};

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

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

inline constexpr DWORD kSpecifyScreenT[] = {4123};
inline constexpr Arg kSpecifyScreenRows[] = {
    "Normal", 0,
    "Rop",    1,
    "Auto",   2,
};
inline constexpr ConverterSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406, kSpecifyScreenT, kSpecifyScreenRows};

inline constexpr DWORD kColorUDPrintT[] = {8198};
inline constexpr Arg kColorUDPrintRows[] = {
    "None",      0,
    "TextLight", 1,
    "TextDark",  2,
    "UnderLine", 3,
};
inline constexpr ConverterSpec AC_ColorUDPrint{"AC_ColorUDPrint", 1421, kColorUDPrintT, kColorUDPrintRows};

// "Yes" scales by axis with zoom, N-up, image area and page composition off; the orientation must be present.
inline constexpr DWORD kIndependentScalingT[] = {8229, 449, 295, 264, 7, 451, 321};
inline constexpr Arg kIndependentScalingRows[] = {
    "Yes", 1, 0,         1,         0,         kAnyValue, 0,         0,
    "No",  0, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
};
inline constexpr ConverterSpec AC_IndependentScaling{"AC_IndependentScaling", 1429, kIndependentScalingT,
                                                     kIndependentScalingRows};

// A scale from 2500 to 40000; texts beyond the 32-bit range are refused.
inline constexpr DWORD kScaleVerticalT[] = {8230};
inline constexpr DWORD kScaleHorizontalT[] = {8231};
inline constexpr ConverterSpec AC_ScalingVertical{"AC_ScalingVertical", 1430, kScaleVerticalT, ConvKind::Number,
                                                  2500, 40000};
inline constexpr ConverterSpec AC_ScalingHorizontal{"AC_ScalingHorizontal", 1431, kScaleHorizontalT,
                                                    ConvKind::Number, 2500, 40000};

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};

inline constexpr DWORD kDualColorHueT[] = {8240};
inline constexpr Arg kDualColorHueRows[] = {
    "Red",     0,
    "Green",   1,
    "Blue",    2,
    "Cyan",    3,
    "Magenta", 4,
    "Yellow",  5,
};
inline constexpr ConverterSpec AC_DualColorHue{"AC_DualColorHue", 1435, kDualColorHueT, kDualColorHueRows};

inline constexpr DWORD kDualColorModeT[] = {8241};
inline constexpr Arg kDualColorModeRows[] = {
    "Lightness",  0,
    "Saturation", 1,
};
inline constexpr ConverterSpec AC_DualColorMode{"AC_DualColorMode", 1436, kDualColorModeT, kDualColorModeRows};

inline constexpr DWORD kPreviewDeviceT[] = {8277};
inline constexpr Arg kPreviewDeviceRows[] = {
    "PrinterSetting", 0,
    "No",             1,
    "Yes",            2,
};
inline constexpr ConverterSpec AC_PreviewDevice{"AC_PreviewDevice", 1439, kPreviewDeviceT, kPreviewDeviceRows};

// The print mode's companion and the resolution must be present; only 440 is written.
inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, kAnyValue, kAnyValue, kAnyValue,
    "No",  0, kAnyValue, kAnyValue, kAnyValue,
};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeRows};

// "ICM", "CMS" and "None" only while colour is allowed.
inline constexpr ConvGate kColourAllowed{1106, kZero};
inline constexpr WordGate kColourAdjustments[] = {{"ICM", "None", kColourAllowed}};
inline constexpr DWORD kAdjustQualityT[] = {293, 8201};
inline constexpr Arg kAdjustQualityRows[] = {
    "Offer", 2, 0,
    "ICM",   3, 1,
    "CMS",   1, 1,
    "None",  4, 1,
};
inline constexpr ConverterSpec AC_AdjustQuality{"AC_AdjustQuality", 1079, kAdjustQualityT, kAdjustQualityRows, {},
                                                kColourAdjustments};

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
inline constexpr Arg kTonerSaveRows[] = {
    "Yes", 1, 2,
    "No",  0, 0,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

// On/off settings of the later members: "Yes" 1, "No" 0.
inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr DWORD kNIERangeT[] = {554};
inline constexpr DWORD kSwitchDuplexInJobT[] = {963};
inline constexpr DWORD kGradationEnhanceT[] = {979};
inline constexpr DWORD kSpecifyMarginsT[] = {8193};
inline constexpr DWORD kDisplayOversizeT[] = {8194};
inline constexpr DWORD kUseDmColorT[] = {977};
inline constexpr DWORD kDisplayWarningT[] = {8196};
inline constexpr DWORD kClipCoordinateT[] = {8235};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_NIERange{"AC_NIERange", 1381, kNIERangeT, kYesNoRows};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexInJobT, kYesNoRows};
inline constexpr ConverterSpec AC_GradationEnhance{"AC_GradationEnhance", 1418, kGradationEnhanceT, kYesNoRows};
inline constexpr ConverterSpec AC_SpecifyMargins{"AC_SpecifyMargins", 1422, kSpecifyMarginsT, kYesNoRows};
inline constexpr ConverterSpec AC_DisplayOversizePaper{"AC_DisplayOversizePaper", 1423, kDisplayOversizeT,
                                                       kYesNoRows};
inline constexpr ConverterSpec AC_UseDmColor{"AC_UseDmColor", 1424, kUseDmColorT, kYesNoRows};
inline constexpr ConverterSpec AC_DisplayWarning{"AC_DisplayWarning", 1425, kDisplayWarningT, kYesNoRows};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};

// Inherited keywords this model refuses.
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167};

}  // namespace zubrin
