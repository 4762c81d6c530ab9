// The print-setting converters of CQvDdmDrovask.
#pragma once

#include "settingslib/models/zubrin/zubrin_print.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace drovask {

using common::AC_AdjustColorHighBlack;
using common::AC_AdjustColorLowBlack;
using common::AC_AdjustColorMidBlack;

// Only the empty value: the seventeen targets back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 267, 325, 321, 404, 405, 406, 336, 339, 334, 444, 266, 4102,
                                         388, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// The further trays only as far as the tray module (805) reaches.
inline constexpr LONG kModuleOneUp[] = {1, 2, 3, kListEnd};
inline constexpr LONG kModuleTwoUp[] = {2, 3, kListEnd};
inline constexpr LONG kModuleThree[] = {3, kListEnd};
inline constexpr WordGate kModuleTrays[] = {
    {"Tray2", "Tray2", {805, kModuleOneUp}},
    {"Tray3", "Tray3", {805, kModuleTwoUp}},
    {"Tray4", "Tray4", {805, kModuleThree}},
};

inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kModuleTrays};

inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, zubrin::kFrontCoverBinT, kCoverTrayRows,
                                                {}, kModuleTrays};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, zubrin::kBackCoverBinT, kCoverTrayRows, {},
                                               kModuleTrays};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           zubrin::kInsertSheetBinT, kCoverTrayRows, {},
                                                           kModuleTrays};

inline constexpr Arg kSeparatorSheetRows[] = {
    "Off",   0,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, zubrin::kSeparatorSheetT,
                                                 kSeparatorSheetRows, {}, kModuleTrays};

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",            0,
    "HighQuality",        10,
    "Normal",             0,
    "Thick",              1,
    "ThickReverce",       7,
    "SuperThick",         2,
    "SuperThickReverce",  8,
    "SuperThick3",        84,
    "SuperThick3Reverce", 85,
    "Label",              9,
    "Envelope",           26,
    "EnvelopeReverce",    86,
    "Hagaki",             18,
    "HagakiReverce",      19,
    "User1",              13,
    "User2",              14,
    "User3",              15,
    "User4",              16,
    "User5",              17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, zubrin::kPaperTypeT, kPaperTypeRows};

inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",           48,
    "HighQuality",        10,
    "Normal",             0,
    "Thick",              1,
    "ThickReverce",       7,
    "SuperThick",         2,
    "SuperThickReverce",  8,
    "SuperThick3",        84,
    "SuperThick3Reverce", 85,
    "Hagaki",             18,
    "HagakiReverce",      19,
    "User1",              13,
    "User2",              14,
    "User3",              15,
    "User4",              16,
    "User5",              17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, zubrin::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// The resolution items 20 and 21 follow the mode only while the resolution is automatic (443 = 0).
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr Arg kPrintModeFixedRows[] = {
    "Normal",     264, 200, kAnyValue, kAnyValue,
    "HighMinute", 257, 300, kAnyValue, kAnyValue,
};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, zubrin::kPrintModeT, kPrintModeAutoRows,
                                              zubrin::kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, zubrin::kPrintModeT, kPrintModeFixedRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
// The targets first, then the word; the resolution choice only for a word the mode takes.
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, zubrin::kScreenAdjustT, kScreenAdjustRows};

// Black only: "Yes" adjusts black (391 = 0) and switches the balance on (483).
inline constexpr DWORD kAdjustColorBalanceT[] = {391, 483};
inline constexpr Arg kAdjustColorBalanceRows[] = {
    "Yes", 0,         1,
    "No",  kAnyValue, 0,
};
inline constexpr ConverterSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401, kAdjustColorBalanceT,
                                                     kAdjustColorBalanceRows};

// Inherited keywords this model refuses.
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406};
inline constexpr RefusedSpec AC_GradationEnhance{"AC_GradationEnhance", 1418};
inline constexpr RefusedSpec AC_UseDmColor{"AC_UseDmColor", 1424};
inline constexpr RefusedSpec AC_DualColorHue{"AC_DualColorHue", 1435};
inline constexpr RefusedSpec AC_DualColorMode{"AC_DualColorMode", 1436};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
// Replaces nothing and answers no keyword.
inline constexpr RefusedSpec AC_Screen{"AC_Screen", 1388};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};

}  // namespace drovask
