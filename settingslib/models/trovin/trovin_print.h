// The print-setting converters of CQvDdmTrovin; those equal to another family's are taken from there.
#pragma once

#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/models/quessa/quessa_print.h"
#include "settingslib/models/zubrin/zubrin_print.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace trovin {

using words::kOne;
using words::kYesNoRows;

using lorvan::AC_AdjusutSharpness;
inline constexpr ConverterSpec AC_AdjustQuality = lorvan::kAdjustQuality;
using lorvan::AC_BackCover;
inline constexpr ConverterSpec AC_BackCoverBin = lorvan::kBackCoverBin;
using lorvan::AC_Collate;
using lorvan::AC_DelayedPrintHour;
using lorvan::AC_DelayedPrintMinute;
using lorvan::AC_DepartmentSort;
using lorvan::AC_DisplayOversizePaper;
using lorvan::AC_FormMake;
inline constexpr ConverterSpec AC_FrontCoverBin = lorvan::kFrontCoverBin;
using lorvan::AC_GraphicDisporsal;
using lorvan::AC_GuaranteePrintDocProp;
using lorvan::AC_ImageAutoAdjust;
using lorvan::AC_InsertSheetInterposer;
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = lorvan::kInsertSheetInterposerBin;
using lorvan::AC_InsertSheetPos;
using lorvan::AC_LetterheadDuplex;
using lorvan::AC_MixPageOrientation;
using lorvan::AC_NupFrame;
using lorvan::AC_OHPInsertSeet;
using lorvan::AC_OHPInsertSheet;
using lorvan::AC_OHPInsertSheetType;
using lorvan::AC_PaperMargin;
inline constexpr ConverterSpec AC_PaperSource = lorvan::kPaperSource;
using lorvan::AC_PrintArea;
using lorvan::AC_PrintToCover;
using lorvan::AC_PseudoAlphablend;
using lorvan::AC_Qualitytype;
using lorvan::AC_ScreenAdjust;
using lorvan::AC_SintenBoxNumber;
using lorvan::AC_SintenBoxPassword;
inline constexpr ConverterSpec AC_SPL_SetColorMode = lorvan::kColorMode;
using lorvan::AC_SPL_SetDefault;
using lorvan::AC_SpecifyMargins;
using lorvan::AC_SwitchMonoPrint;
using lorvan::AC_TopCover;
using lorvan::AC_TTBitmap;
using lorvan::AC_UseDmColor;
using lorvan::Packed;
using quessa::AC_BindEdge;
using quessa::AC_GrayH;
using zubrin::AC_DisplayWarning;
using zubrin::AC_IndependentScaling;
using zubrin::AC_NIERange;
using zubrin::AC_OHPInsertSeetType;
using zubrin::AC_PosterDivision;
using zubrin::AC_ScalingHorizontal;
using zubrin::AC_ScalingVertical;
using zubrin::AC_SpecifyScreen;
using zubrin::AC_SwitchDuplexInJob;

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeRows[] = {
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
    "B6",               88,
    "JENVCHOU3",        73,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3YOU",     269,
    "7.25X10.5",        7,
    "10X11",            45,
    "11X15",            276,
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

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "A4",               9,
    "A5",               11,
    "Hagaki",           43,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "B5",               13,
    "B6",               88,
    "JENVCHOU3",        73,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3YOU",     269,
    "7.25X10.5",        7,
    "SameAsPaperSize",  267,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
    "TopTray",  1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",       0,
    "Thick",        1,
    "SuperThick",   2,
    "Label",        9,
    "HighQuality",  10,
    "Recycle",      11,
    "CoatedPaper",  24,
    "Hagaki",       18,
    "Envelope",     26,
    "CoatedPaper2", 29,
    "Punched",      56,
    "CoatedPaper3", 59,
    "LetterHead",   69,
    "ColorPaper",   70,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// "Yes" turns compression, image disposal, trapping, sharpness, smoothing and auto adjustment off; "No" only
// turns the barcode mode off.
inline constexpr DWORD kBarcodeModeT[] = {968, 330, 470, 493, 553, 484, 291};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 0,         0,         0,         0,         0,         0,
    "No",  0, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue, kAnyValue,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// Stored and sample printing need the hard disk (771) or else the RAM disk (1429), asked only for those words.
inline constexpr ConvGate kHardDisk[] = {{771, kOne}};
inline constexpr ConvGate kRamDisk[] = {{1429, kOne}};
inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
};
inline constexpr Arg kPrintTypeStoredRows[] = {
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
};
inline constexpr ConverterSpec kPrintTypeDiskless{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};
inline constexpr ConverterSpec kPrintTypeHardDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeStoredRows, kHardDisk};
inline constexpr ConverterSpec kPrintTypeRamDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeStoredRows, kRamDisk};
inline constexpr ConverterChoice kPrintTypeChoices[] = {
    {&kPrintTypeDiskless}, {&kPrintTypeHardDisk}, {&kPrintTypeRamDisk}};
inline constexpr ChoiceSpec AC_PrintType = WordBeforeItsConditions({"AC_PrintType", kPrintTypeChoices});

inline constexpr DWORD kPrintModeT[] = {271, 350};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264, 300,
    "HighQuality", 776, 600,
    "HighMinute",  257, 300,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// "1200" only in the print mode "HighMinute" (271 = 257).
inline constexpr LONG kHighMinute[] = {257, kListEnd};
inline constexpr WordGate kFineNeedsHighMinute[] = {{"1200", "1200", {271, kHighMinute}}};
inline constexpr DWORD kResT[] = {14, 20, 21, 350, 443};
inline constexpr Arg kResRows[] = {
    "Auto", Packed(600),  600,  600,  kAnyValue, 0,
    "200",  Packed(200),  200,  200,  300,       2,
    "300",  Packed(300),  300,  300,  kAnyValue, 1,
    "400",  Packed(400),  400,  400,  kAnyValue, 5,
    "600",  Packed(600),  600,  600,  kAnyValue, 3,
    "1200", Packed(1200), 1200, 1200, 600,       4,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows, {}, kFineNeedsHighMinute};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Normal",       0,
    "Thick",        1,
    "SuperThick",   2,
    "HighQuality",  10,
    "Recycle",      11,
    "CoatedPaper",  24,
    "Hagaki",       18,
    "CoatedPaper2", 29,
    "Anything",     48,
    "Punched",      56,
    "CoatedPaper3", 59,
    "LetterHead",   69,
    "ColorPaper",   70,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// A confidential document name of at most 8 bytes.
inline constexpr DWORD kConfidentialNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kConfidentialNameT,
                                                           ConvKind::Text, 0, 8};

// Toner saving with its level; saving also sets the quality type to "Standard".
inline constexpr DWORD kTonerSaveT[] = {488, 8197, 390};
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0, kAnyValue,
    "Light", 1, 1, 0,
    "Heavy", 1, 2, 0,
    "Draft", 1, 3, 0,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

inline constexpr DWORD kFontT[] = {384};
inline constexpr Arg kFontRows[] = {
    "Mincho", 1,
    "Gothic", 2,
};
inline constexpr ConverterSpec AC_FontName{"AC_FontName", 1265, kFontT, kFontRows};
inline constexpr ConverterSpec AC_UserFontName{"AC_UserFontName", 1049, kFontT, kFontRows};

}  // namespace trovin
