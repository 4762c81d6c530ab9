// The print-setting converters of CQvDdmLorvan.
#pragma once

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace lorvan {

using words::kOne;
using words::kYesNoRows;
using words::kZero;
inline constexpr ConvGate kTrayModule{805, kOne};
inline constexpr ConvGate kFaxUnit{797, kOne};
inline constexpr ConvGate kColourAllowed{1106, kZero};

// Only the empty value: the sixteen targets back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 4102, 388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",        270,
    "A2",        66,
    "A3",        8,
    "A4",        9,
    "A5",        11,
    "B4",        12,
    "B5",        13,
    "Hagaki",    43,
    "8.5X11",    1,
    "8.5X13",    14,
    "8.5X14",    5,
    "11X17",     3,
    "COM10",     20,
    "DL",        27,
    "Monarch",   37,
    "C5",        28,
    "C4",        30,
    "JENVCHOU3", 73,
    "10X11",     45,
    "8KAIW",     282,
    "16KAIW",    283,
    "User1",     262,
    "User2",     263,
    "User3",     264,
    "User4",     265,
    "User5",     266,
    "User6",     287,
    "User7",     288,
    "User8",     289,
    "User9",     290,
    "User10",    291,
    "User11",    292,
    "User12",    293,
    "User13",    294,
    "User14",    295,
    "User15",    296,
    "User16",    297,
    "User17",    298,
    "User18",    299,
    "User19",    300,
    "User20",    301,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "B4",              12,
    "B5",              13,
    "Hagaki",          43,
    "8.5X11",          1,
    "8.5X13",          14,
    "8.5X14",          5,
    "11X17",           3,
    "COM10",           20,
    "DL",              27,
    "Monarch",         37,
    "C5",              28,
    "C4",              30,
    "JENVCHOU3",       73,
    "8KAIW",           282,
    "16KAIW",          283,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

inline constexpr WordGate kTray2NeedsModule[] = {{"Tray2", "Tray2", kTrayModule}};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr ConverterSpec kPaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kTray2NeedsModule};
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(kPaperSource, ConvConditions::AfterTheTargets);

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "HighQuality",         10,
    "Recycle",             11,
    "NormalReverce",       22,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "Envelope",            26,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "HighQualityReverce",  21,
    "RecycleReverce",      23,
    "Punched",             56,
    "Preprinted",          71,
    "LetterHead",          69,
    "ColorPaper",          70,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr WordGate kFaxNeedsUnit[] = {{"Fax", "Fax", kFaxUnit}};
inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",         0, 0,
    "CreateForm", 0, 1,
    "Fax",        5, 0,
};
inline constexpr ConverterSpec kPrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kFaxNeedsUnit};
inline constexpr ConverterSpec AC_PrintType = AskingConditions(kPrintType, ConvConditions::AfterTheTargets);

inline constexpr WordGate kAutoColour[] = {{"Auto", "Auto", kColourAllowed}};
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
    "Auto",          0,
};
inline constexpr ConverterSpec kColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows, {},
                                                   kAutoColour};
inline constexpr ConverterSpec AC_SPL_SetColorMode = AskingConditions(kColorMode, ConvConditions::AfterTheTargets);

// The words follow the colour mode (270): colour, black and white; any other mode refuses them all.
inline constexpr LONG kColourMode[] = {0, kListEnd};
inline constexpr LONG kMonoMode[] = {1, kListEnd};
inline constexpr ConvGate kInColour[] = {{270, kColourMode}};
inline constexpr ConvGate kInMono[] = {{270, kMonoMode}};
inline constexpr DWORD kPrintModeT[] = {271, 350};
inline constexpr Arg kPrintModeColourRows[] = {
    "Normal",      264, 300,
    "HighQuality", 776, 600,
};
inline constexpr Arg kPrintModeMonoRows[] = {
    "Normal", 264, 600,
};
inline constexpr ConverterSpec kPrintModeColour{"AC_PrintMode", 1078, kPrintModeT, kPrintModeColourRows, kInColour};
inline constexpr ConverterSpec kPrintModeMono{"AC_PrintMode", 1078, kPrintModeT, kPrintModeMonoRows, kInMono};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeColour}, {&kPrintModeMono}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

inline constexpr WordGate kColourAdjustments[] = {{"ICM", "None", kColourAllowed}};
inline constexpr DWORD kAdjustQualityT[] = {293};
inline constexpr Arg kAdjustQualityRows[] = {
    "Offer", 2,
    "ICM",   3,
    "CMS",   1,
    "None",  4,
};
inline constexpr ConverterSpec kAdjustQuality{"AC_AdjustQuality", 1079, kAdjustQualityT, kAdjustQualityRows, {},
                                                kColourAdjustments};
inline constexpr ConverterSpec AC_AdjustQuality = AskingConditions(kAdjustQuality, ConvConditions::AfterTheTargets);

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Photo",        2,
    "Presentation", 4,
    "Design",       6,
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
    "Auto", Packed(600), 600, 600, 0,
    "200",  Packed(200), 200, 200, 2,
    "300",  Packed(300), 300, 300, 1,
    "400",  Packed(400), 400, 400, 5,
    "600",  Packed(600), 600, 600, 3,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0,
    "Light", 1, 1,
    "Heavy", 1, 2,
    "Draft", 1, 3,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

inline constexpr DWORD kFormMakeT[] = {339};
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake{"AC_FormMake", 1064, kFormMakeT, kFormMakeRows};

inline constexpr DWORD kFontT[] = {384};
inline constexpr Arg kFontRows[] = {
    "Arial",   28678,
    "Courier", 28690,
};
inline constexpr ConverterSpec AC_UserFontName{"AC_UserFontName", 1049, kFontT, kFontRows};
inline constexpr ConverterSpec AC_FontName{"AC_FontName", 1265, kFontT, kFontRows};

inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec kFrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {},
                                                kTray2NeedsModule};
inline constexpr ConverterSpec AC_FrontCoverBin = AskingConditions(kFrontCoverBin, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kBackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {},
                                               kTray2NeedsModule};
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(kBackCoverBin, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kInsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kCoverTrayRows, {}, kTray2NeedsModule};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = AskingConditions(kInsertSheetInterposerBin, ConvConditions::AfterTheTargets);

inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

inline constexpr WordGate kApsTypesNeedModule[] = {{"Thick", "HighQualityReverce", kTrayModule}};
inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",            48,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "RecycleReverce",      23,
    "Punched",             56,
    "Preprinted",          71,
    "LetterHead",          69,
    "ColorPaper",          70,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "HighQuality",         10,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "HighQualityReverce",  21,
};
inline constexpr ConverterSpec kPaperTypeForAps{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows, {}, kApsTypesNeedModule};
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(kPaperTypeForAps, ConvConditions::AfterTheTargets);

inline constexpr DWORD kSharpnessT[] = {553};
using words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kSharpnessT, kSharpnessRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};

inline constexpr DWORD kLetterheadDuplexT[] = {571};
inline constexpr Arg kLetterheadDuplexRows[] = {
    "Auto",    0,
    "Enable",  2,
    "Disable", 1,
};
inline constexpr ConverterSpec AC_LetterheadDuplex{"AC_LetterheadDuplex", 1469, kLetterheadDuplexT,
                                                   kLetterheadDuplexRows};

// On/off settings: "Yes" 1, "No" 0.
inline constexpr DWORD kCollateT[] = {18};
inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr DWORD kGuaranteeT[] = {510};
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr DWORD kNupFrameT[] = {502};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr DWORD kErrorReportT[] = {501};
inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr DWORD kSwitchMonoPrintT[] = {961};
inline constexpr DWORD kSpecifyMarginsT[] = {8193};
inline constexpr DWORD kDisplayOversizeT[] = {8194};
inline constexpr DWORD kUseDmColorT[] = {977};
inline constexpr DWORD kPassThroughT[] = {971};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_TTBitmap{"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kYesNoRows};
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows};
inline constexpr ConverterSpec AC_NupFrame{"AC_NupFrame", 1199, kNupFrameT, kYesNoRows};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};
inline constexpr ConverterSpec AC_ErrorReport{"AC_ErrorReport", 1420, kErrorReportT, kYesNoRows};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_SwitchMonoPrint{"AC_SwitchMonoPrint", 1380, kSwitchMonoPrintT, kYesNoRows};
inline constexpr ConverterSpec AC_SpecifyMargins{"AC_SpecifyMargins", 1422, kSpecifyMarginsT, kYesNoRows};
inline constexpr ConverterSpec AC_DisplayOversizePaper{"AC_DisplayOversizePaper", 1423, kDisplayOversizeT,
                                                       kYesNoRows};
inline constexpr ConverterSpec AC_UseDmColor{"AC_UseDmColor", 1424, kUseDmColorT, kYesNoRows};
inline constexpr ConverterSpec AC_PassThrough{"AC_PassThrough", 1470, kPassThroughT, kYesNoRows};

// The page number of one more insert sheet (2 to 9999) into the first free position of 415 to 434; the empty
// value clears all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// Inherited keywords this model refuses.
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128};
inline constexpr RefusedSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_ImageSmoothing{"AC_ImageSmoothing", 1102};
inline constexpr RefusedSpec AC_Usuzumi{"AC_Usuzumi", 1005};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_PrintArea{"AC_PrintArea", 1152};
inline constexpr RefusedSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_ChgPaperProcess{"AC_ChgPaperProcess", 1368};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};

}  // namespace lorvan
