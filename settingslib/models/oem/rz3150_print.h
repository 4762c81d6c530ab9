// The setting converters of CQvDvmdRZ3150 that differ from those of CQvDvmdRZ2380 and CQvDvmdRZ2410.
#pragma once

#include "settingslib/models/oem/rz2410_print.h"

namespace oem::rz3150 {

// ---- paper, layout and output: no "You4"

inline constexpr auto kPaperSize9xRows =
    words::Rows(words::Rows(kPaperSizeHeadNoYou4, kPaperSize9xOnly), kScaledFull);
inline constexpr auto kPaperSizeNtRows = words::Rows(kPaperSizeHeadNoYou4, kScaledFull);
inline constexpr ConverterSpec kPaperSize9x{"AC_PaperSize", 1041, kItem<8>, kPaperSize9xRows};
inline constexpr ConverterSpec kPaperSizeNt{"AC_PaperSize", 1041, kItem<8>, kPaperSizeNtRows};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSize9x, Is9xFamilyOwner}, {&kPaperSizeNt}};
inline constexpr ChoiceSpec AC_PaperSize{"AC_PaperSize", kPaperSizeChoices};
inline constexpr auto kOutPaperSizes = words::Rows(
    words::Rows(words::Rows(kOutPaperLarge, kOutPaperMiddle), kOutPaperB4), kOutPaperTailNoYou4);
inline constexpr auto kOutPaper9xRows = words::Rows(kOutPaperSizes, kOutPaperUser);
inline constexpr auto kOutPaperNtRows = words::Rows(kOutPaperSame, kOutPaperSizes);
inline constexpr ConverterSpec kOutPaperSize9x{"AC_OutPaperSize", 1002, kItem<115>, kOutPaper9xRows};
inline constexpr ConverterSpec kOutPaperSizeNt =
    SplitUnless9x({"AC_OutPaperSize", 1002, kItem<115>, kOutPaperNtRows}, kItem<310>);
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSize9x, Is9xFamilyOwner}, {&kOutPaperSizeNt}};
inline constexpr ChoiceSpec AC_OutPaperSize{"AC_OutPaperSize", kOutPaperSizeChoices};
inline constexpr ConverterSpec AC_EnvelopeRotate{"AC_EnvelopeRotate", 1107, kItem<434>, kYesNoRows};
inline constexpr ConverterSpec AC_FitToOutPaper =
    SplitUnless9x({"AC_FitToOutPaper", 1003, kItem<121>, kNupRows}, kItem<317>);
inline constexpr Arg kPaperTypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "Thick2", 6,
    "OHP",    2,
    "Label",  3,
};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kItem<120>, kPaperTypeRows}, kItem<315>);
// Face down, face up, finisher.
inline constexpr DWORD kOutputSelectionT[] = {405, 406, 404};
inline constexpr DWORD kOutputSelectionNtSecond[] = {389, 390, 388};
inline constexpr Arg kOutputSelectionRows[] = {
    "FaceDown", 1, 0, 0,
    "FaceUp",   0, 1, 0,
};
inline constexpr ConverterSpec AC_OutputSelection =
    SplitUnless9x({"AC_OutputSelection", 1168, kOutputSelectionT, kOutputSelectionRows}, kOutputSelectionNtSecond);
// The overlay switch alone on the Windows 9x family.
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake = SplitUnless9x({"AC_FormMake", 1064, kItem<95>, kFormMakeRows}, kItem<336>);

// ---- "SetDefault": no department sort and no duplex; the output selection and the print port

inline constexpr ResetItem kResetItems[] = {
    {"PaperSize", 8, 9, 9},
    {"OutPaper", 115, 0, 9},
    {"Zoom", 175, 0, 0},
    {"RZLayout", 173, 0, 0},
    {"PaperSource", 13, 7, 7},
    {"PaperSource", 435, 0, 0},
    {"PaperSource", 440, 0, 0},
    // The stacker with the finisher tray, else the delivery tray.
    {"OutBin", 409, 1, 1, ResetOn::Both, false, 0},
    {"OutBin", 410, 0, 0},
    {"OutBin", 411, 0, 0, ResetOn::Both, false, 1},
    {"OutputSelection", 404, 0, 0},
    {"OutputSelection", 406, 0, 0},
    {"OutputSelection", 405, 1, 1},
    {"OffsetCatch", 401, 0, 0},
    {"OffsetCatch", 402, 0, 0},
    {"OffsetCatch", 403, 0, 0},
    {"PaperType", 120, 0, 0},
    {"FormMake", 95, 0, 0},
    {"Tandrix", 768, 0, 0},
    {"RZPrintPortCooperat", 457, 0, 0},
    {"OutPaper", 310, 0, kKeep, ResetOn::NtOnly},
    {"Zoom", 349, 0, kKeep, ResetOn::NtOnly},
    {"RZLayout", 348, 0, kKeep, ResetOn::NtOnly},
    {"PaperSource", 305, 7, kKeep, ResetOn::NtOnly},
    {"PaperSource", 333, 0, kKeep, ResetOn::NtOnly},
    {"PaperSource", 332, 0, kKeep, ResetOn::NtOnly},
    {"OutBin", 393, 1, 1, ResetOn::NtOnly, false, 0},
    {"OutBin", 394, 0, 0, ResetOn::NtOnly},
    {"OutBin", 395, 0, 0, ResetOn::NtOnly, false, 1},
    {"OutputSelection", 388, 0, 0, ResetOn::NtOnly},
    {"OutputSelection", 390, 0, 0, ResetOn::NtOnly},
    {"OutputSelection", 389, 1, 1, ResetOn::NtOnly},
    {"OffsetCatch", 385, 0, 0, ResetOn::NtOnly},
    {"OffsetCatch", 386, 0, 0, ResetOn::NtOnly},
    {"OffsetCatch", 387, 0, 0, ResetOn::NtOnly},
    {"PaperType", 315, 0, kKeep, ResetOn::NtOnly},
    {"FormMake", 336, 0, kKeep, ResetOn::NtOnly},
    {"FormMake", 653, kKeep, 0, ResetOn::W9xOnly},
};
inline constexpr ResetSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kResetItems, 644, rz2410::kFinisherInstalled};

}  // namespace oem::rz3150
