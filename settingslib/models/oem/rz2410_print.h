// The setting converters of CQvDvmdRZ2410 that differ from CQvDvmdRZ2380's; the others are CQvDvmdRZ2380's.
#pragma once

#include "settingslib/models/oem/rz2380_print.h"
#include "settingslib/rules/bracket_word_kit.h"

namespace oem::rz2410 {

// ---- paper, layout and output

// Output to the delivery tray, the top tray or the stacker.
inline constexpr DWORD kOutBinT[] = {409, 410, 411};
inline constexpr DWORD kOutBinNtSecond[] = {393, 394, 395};
inline constexpr Arg kOutBinRows[] = {
    "DeliveryTray", 1, 0, 0,
    "TopTray",      0, 1, 0,
    "Stacker",      0, 0, 1,
};
inline constexpr ConverterSpec AC_OutBin = SplitUnless9x({"AC_OutBin", 1001, kOutBinT, kOutBinRows}, kOutBinNtSecond);
// No "EnvFeeder".
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kItem<13>, rz2380::kSourceRows};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kItem<12>, ConvKind::Number, 1, 999};
inline constexpr Arg kPaperTypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "Thick2", 6,
    "Thick3", 7,
    "OHP",    2,
    "Label",  3,
};
inline constexpr ConverterSpec AC_PaperType =
    SplitUnless9x({"AC_PaperType", 1074, kItem<120>, kPaperTypeRows}, kItem<315>);
inline constexpr ConverterSpec AC_Staple =
    SplitUnless9x({"AC_Staple", 1006, kItem<414>, rz2380::kStapleRows}, kItem<327>);
inline constexpr ConverterSpec AC_Punch = SplitUnless9x({"AC_Punch", 1042, kItem<415>, rz2380::kPunchRows}, kItem<328>);

// 180-degree rotation per tray: "Tray[Yes]", "Tray[No]" or "Tray[Printer]".
inline constexpr DWORD kRotateT[] = {820, 821, 822, 823, 824, 825};
inline constexpr const char* kRotateTrays[] = {"MSI", "Hopper1", "Hopper2", "Hopper3", "Hopper4", "Hopper5"};
inline constexpr BracketWord kRotateWords[] = {{"Yes", 2}, {"No", 1}, {"Printer", 0}};
inline constexpr BracketWordSpec AC_R180ROTATE{"AC_R180ROTATE", 1400, kRotateT, kRotateTrays, kRotateWords};

// ---- image, header and footer, barcode and print port

inline constexpr Arg kResRows[] = {
    "400",  400,
    "600",  600,
    "1200", 1200,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kItem<20>, kResRows};
inline constexpr ConverterSpec AC_RZHeaderFooter{"AC_RZHeaderFooter", 1204, kItem<450>, kYesNoRows};
inline constexpr ConverterSpec AC_RZHFPosition{"AC_RZHFPosition", 1205, kItem<453>, kHFPositionRows};
inline constexpr ConverterSpec AC_RZHFType{"AC_RZHFType", 1206, kItem<451>, kHFTypeRows};
inline constexpr ConverterSpec AC_RZHFString{"AC_RZHFString", 1207, kItem<452>, ConvKind::Text, 0, 64};
inline constexpr Arg kBarModeRows[] = {
    "Yes", 2,
    "No",  0,
};
inline constexpr ConverterSpec AC_BarMode =
    SplitUnless9x({"AC_BarMode", 1399, kItem<818>, kBarModeRows}, kItem<819>);
inline constexpr ConverterSpec AC_RZPrintPortCooperat{"AC_RZPrintPortCooperat", 1250, kItem<457>, kYesNoRows};
inline constexpr ConverterSpec AC_RZPrintPortEndMsg{"AC_RZPrintPortEndMsg", 1251, kItem<458>, kYesNoRows};
inline constexpr ConverterSpec AC_RZPrintPortPath{"AC_RZPrintPortPath", 1252, kItem<459>, kYesNoRows};
inline constexpr ConverterSpec AC_RZPrintPortFile{"AC_RZPrintPortFile", 1254, kItem<460>, kYesNoRows};
inline constexpr ConverterSpec AC_RZPrintPortPathString{"AC_RZPrintPortPathString", 1253, kItem<461>, ConvKind::Text,
                                                        0, 256};
inline constexpr ConverterSpec AC_RZPrintPortFileString{"AC_RZPrintPortFileString", 1255, kItem<462>, ConvKind::Text,
                                                        0, 256};

// ---- "SetDefault": the output goes to the stacker with the finisher installed (644 = 1), else to the
// delivery tray

inline constexpr LONG kFinisherInstalled[] = {1, kListEnd};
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
    {"DepartmentSort", 164, 1, 1},
    {"Duplex", 16, 1, 1},
    {"OffsetCatch", 401, 0, 0},
    {"OffsetCatch", 402, 0, 0},
    {"OffsetCatch", 403, 0, 0},
    {"PaperType", 120, 0, 0},
    {"FormMake", 95, 0, 0},
    {"Tandrix", 768, 0, 0},
    {"OutPaper", 310, 0, kKeep, ResetOn::NtOnly},
    {"Zoom", 349, 0, kKeep, ResetOn::NtOnly},
    {"RZLayout", 348, 0, kKeep, ResetOn::NtOnly},
    {"PaperSource", 305, 7, kKeep, ResetOn::NtOnly},
    {"PaperSource", 333, 0, kKeep, ResetOn::NtOnly},
    {"PaperSource", 332, 0, kKeep, ResetOn::NtOnly},
    {"OutBin", 393, 1, 1, ResetOn::NtOnly, false, 0},
    {"OutBin", 394, 0, 0, ResetOn::NtOnly},
    {"OutBin", 395, 0, 0, ResetOn::NtOnly, false, 1},
    {"DepartmentSort", 350, 0, kKeep, ResetOn::NtOnly},
    {"OffsetCatch", 385, 0, 0, ResetOn::NtOnly},
    {"OffsetCatch", 386, 0, 0, ResetOn::NtOnly},
    {"OffsetCatch", 387, 0, 0, ResetOn::NtOnly},
    {"PaperType", 315, 0, kKeep, ResetOn::NtOnly},
    {"FormMake", 336, 0, kKeep, ResetOn::NtOnly},
    {"FormMake", 653, kKeep, 0, ResetOn::W9xOnly},
};
inline constexpr ResetSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kResetItems, 644, kFinisherInstalled};

}  // namespace oem::rz2410
