// The setting converters of CQvDdmUlmarte: paper words by paper-size group, trays with "Tray6" behind the big
// tray, paper types, barcode and print mode, black tone levels, and the keywords this model refuses.
#pragma once

#include "settingslib/models/brund3/brund3_print.h"
#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/words.h"

namespace ulmarte {

using rule_values::X;

// ---- paper sizes

// The paper words of every group, then those that the paper-size group (804) offers; the two 8K/16K word pairs
// follow the 8K/16K kind (806): the first while it holds 0, the wide pair otherwise (also without it).
inline constexpr WordGate kSizeGates[] = {
    {"B4", "B6", ketrov::kGroup1Or2},
    {"Hagaki", "JENVCHOU3YOU", ketrov::kGroup1},
    {"4X6", "Monarch", brund3::kGroup0234},
    {"16KAI", "8KAIW", ketrov::kGroup2},
    {"16KAI", "8KAI", ketrov::kKaiSizes},
    {"16KAIW", "8KAIW", ketrov::kKaiWideSizes},
    {"5.5X8.5", "8.46X12.4", ketrov::kGroupNot1Or2},
};

// The conditions, each read on its own after the targets: the group (804) tested against 0 to 4, then the 8K/16K
// kind (806) against 0.
inline constexpr DWORD kSizeAsks[] = {804, 804, 804, 804, 804, 806};
// Paper size, its paired size and the page rotation (cleared after the conditions with mixed-size printing on).
inline constexpr ConverterSpec kPaperSizeTable{"AC_PaperSize", 1041, ketrov::kPaperSizeT, brund3::kPaperSizeRows, {},
                                               kSizeGates};
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSizeTable, kSizeAsks, true};
inline constexpr ConverterSpec kOutPaperSizeTable{"AC_OutPaperSize", 1002, ketrov::kOutPaperSizeT,
                                                  brund3::kOutPaperSizeRows, {}, kSizeGates};
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSizeTable, kSizeAsks, false};

// ---- trays: "Tray6" only with the big tray (810), asked once before any word

inline constexpr ConverterSpec AC_PaperSource = AskingConditions(
    {"AC_PaperSource", 1000, ketrov::kPaperSourceT, brund3::kSources1, {}, brund3::kTray6Gate},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin = AskingConditions(
    {"AC_OHPInsertSheetBin", 1075, ketrov::kOhpSheetBinT, brund3::kSources1, {}, brund3::kTray6Gate},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_FrontCoverBin = AskingConditions(
    {"AC_FrontCoverBin", 1138, ketrov::kFrontCoverBinT, brund3::kTrays1, {}, brund3::kTray6Gate},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(
    {"AC_BackCoverBin", 1139, ketrov::kBackCoverBinT, brund3::kTrays1, {}, brund3::kTray6Gate},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_SeparatorSheet = AskingConditions(
    {"AC_SeparatorSheet", 1395, ketrov::kSeparatorSheetT, brund3::kSeparators1, {}, brund3::kTray6Gate},
    ConvConditions::AfterTheTargets);

// ---- paper types

inline constexpr Arg kTypeRows[] = {
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr auto kPaperTypeRows = words::Rows(brund3::kUnsetupRows, kTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, ketrov::kPaperTypeT, kPaperTypeRows};
// "Thin" only with the big tray, asked before any word.
inline constexpr auto kApsTypeRows = words::Rows(words::Rows(brund3::kAnythingRows, kTypeRows), brund3::kThinRows);
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, ketrov::kPaperTypeForAPST, kApsTypeRows, {}, brund3::kThinGate},
    ConvConditions::AfterTheTargets);

// ---- barcode, colour and print mode

// "Yes" forces 600 dpi and switches the five image options off; "No" writes the mode alone.
inline constexpr DWORD kBarcodeModeT[] = {ketrov::kBarcodeMode,      ketrov::kResolutionPair,  ketrov::kResolutionX,
                                          ketrov::kResolutionY,      ketrov::kResolutionCode,  ketrov::kImageCompression,
                                          ketrov::kGuaranteeDocProp, ketrov::kImageAutoAdjust, ketrov::kImageSmoothing,
                                          ketrov::kImageDisposal};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 600 * 65537, 600, 600, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// Brund3's print modes, the resolution choice asked after the targets, before any word.
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", brund3::kPrintModeChoices});
using brund3::AC_ScreenAdjust;
using brund3::AC_SPL_SetColorMode;

// ---- keywords this model refuses

using brund3::AC_AdjustObjectChroma;
using brund3::AC_AdjustQuality;
using brund3::AC_AdjusutSharpness;
using brund3::AC_DualColorHue;
using brund3::AC_DualColorMode;
using brund3::AC_GradationEnhance;
using brund3::AC_GrayH;
using brund3::AC_ICCProfileImage;
using brund3::AC_ICCProfileImageFile;
using brund3::AC_ICCProfileMonitorFile;
using brund3::AC_ImageAutoAdjust;
using brund3::AC_IntentType;
using brund3::AC_NIERange;
using brund3::AC_PaperSize2;
using brund3::AC_ProfileGamma;
using brund3::AC_ProfileType;
using brund3::AC_ProfileWhitePoint;
using brund3::AC_Qualitytype;
using brund3::AC_Trapping;
using brund3::AC_UseDmColor;
using brund3::AC_VagueAuto;

}  // namespace ulmarte
