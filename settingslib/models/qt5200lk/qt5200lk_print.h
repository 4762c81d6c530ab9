// The setting converters of CQvDdmQT5200LK: the family's narrowed to its trays and bins, and its own.
#pragma once

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/rules/common_job.h"

namespace qt5200lk {

using rule_values::X;

// "SetDefault" as the family's, resetting the stamp type (4097) too.
inline constexpr DWORD kStampTypeT[] = {4097};
inline constexpr Arg kStampReset[] = {0};
inline constexpr auto kSetDefaultT = words::Rows(dumarel::kSetDefaultT, kStampTypeT);
inline constexpr auto kSetDefaultExit2ResetRows = words::Rows(dumarel::kSetDefaultExit2ResetRows, kStampReset);
inline constexpr auto kSetDefaultExit2Rows = words::Rows(dumarel::kSetDefaultExit2Rows, kStampReset);
inline constexpr auto kSetDefaultResetRows = words::Rows(dumarel::kSetDefaultResetRows, kStampReset);
inline constexpr auto kSetDefaultRows = words::Rows(dumarel::kSetDefaultRows, kStampReset);
inline constexpr ConverterSpec kSetDefaultExit2Reset{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                     kSetDefaultExit2ResetRows, dumarel::kExit2AndResetType};
inline constexpr ConverterSpec kSetDefaultExit2{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultExit2Rows,
                                                dumarel::kExit2Only};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                dumarel::kResetTypeOnly};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultExit2Reset}, {&kSetDefaultExit2}, {&kSetDefaultReset}, {&kSetDefault}};
// The exit-2 tray and then the paper type are asked for the empty value only, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// Trays 1 to 5: no sixth tray, and "Tray4" needs no tray module.
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
inline constexpr auto kTrayWithAutoRows = words::Rows(dumarel::kAutoTrayRows, kTrayRows);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, dumarel::kPaperSourceT, kTrayWithAutoRows};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, dumarel::kOHPInsertSheetBinT,
                                                    kTrayWithAutoRows};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, dumarel::kFrontCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, dumarel::kBackCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           dumarel::kInsertSheetBinT, kTrayRows};

// Staples and punching: only "None"; the orientation is kept.
inline constexpr DWORD kStapleT[] = {320, 326, 7};
inline constexpr DWORD kPunchT[] = {341, 344, 7};
inline constexpr Arg kNoneOnlyRows[] = {
    "None", 0, 0, X,
};
inline constexpr ConverterSpec AC_Staple{"AC_Staple", 1006, kStapleT, kNoneOnlyRows};
inline constexpr ConverterSpec AC_Punch{"AC_Punch", 1042, kPunchT, kNoneOnlyRows};
inline constexpr RefusedSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169};

// Output bins and destinations without the finisher's. Each word asks only its own condition: the exit-2 words
// the exit-2 tray, "SideJun" and "FaceUpTray" the side tray; "MainTray" and "NotSpecified" take the main tray
// (1) otherwise.
inline constexpr ConverterSpec kOutBinExit2{"AC_OutBin", 1001, dumarel::kOutBinT, dumarel::kOutBinExit2OnlyRows,
                                            dumarel::kWithExit2};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinExit2}, {&dumarel::kOutBinBySideTray}, {&dumarel::kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = WordBeforeItsConditions({"AC_OutBin", kOutBinChoices});
inline constexpr Arg kOutputExit2Rows[] = {
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
};
inline constexpr Arg kOutputMainRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec kOutputExit2{"AC_OutputSelection", 1168, dumarel::kOutputSelectionT, kOutputExit2Rows,
                                            dumarel::kWithExit2};
inline constexpr ConverterSpec kOutputMain{"AC_OutputSelection", 1168, dumarel::kOutputSelectionT, kOutputMainRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputExit2}, {&dumarel::kOutputFaceUpTray}, {&kOutputMain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    WordBeforeItsConditions({"AC_OutputSelection", kOutputSelectionChoices});

// TrueType fonts as bitmaps.
inline constexpr DWORD kTrueTypeBitmapT[] = {500};
inline constexpr ConverterSpec AC_TrueTypeBitmap{"AC_TrueTypeBitmap", 1115, kTrueTypeBitmapT, words::kYesNoRows};

// Folding and the saddle stapler are refused.
inline constexpr RefusedSpec AC_Folding{"AC_Folding", 1172};
inline constexpr RefusedSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165};

// The stamp type and the stamp position (0 to 65535).
inline constexpr Arg kStampTypeRows[] = {
    "None",   0,
    "Stamp1", 1,
    "Stamp2", 2,
    "Stamp3", 3,
};
inline constexpr ConverterSpec AC_StampTypeAS{"AC_StampTypeAS", 1377, kStampTypeT, kStampTypeRows};
inline constexpr DWORD kStampPositionT[] = {411};
inline constexpr ConverterSpec AC_StampPositionAS{"AC_StampPositionAS", 1378, kStampPositionT, ConvKind::Number, 0,
                                                  65535};

}  // namespace qt5200lk
