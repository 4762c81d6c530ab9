// The print-setting converters of the Estvol printers: trays by the four-valued tray module, the resolution
// with "Auto" at 600 dpi (and 1200 dpi on the later drivers), the print mode with "HighMinute", box numbers,
// sharpness, preview and the colour priority, and their device-option corrections.
#pragma once

#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace tembrol::estvol {

using tembrol::Packed;

// ---- trays: "Tray2" with any tray module (805 from 1 to 3), "Tray3" and "Tray4" with the largest (3)

inline constexpr LONG kAnyTrayModule[] = {1, 2, 3, kListEnd};
inline constexpr LONG kLargestTrayModule[] = {3, kListEnd};
inline constexpr Arg kTrayRows[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr Arg kAutoTrayRow[] = {
    "Auto", 7,
};
inline constexpr Arg kOffTrayRow[] = {
    "Off", 0,
};
inline constexpr auto kPaperSourceRows = words::Rows(kAutoTrayRow, kTrayRows);
inline constexpr auto kSeparatorSheetRows = words::Rows(kOffTrayRow, kTrayRows);
inline constexpr WordGate kTrayModuleTrays[] = {
    {"Tray2", "Tray2", {805, kAnyTrayModule}},
    {"Tray3", "Tray4", {805, kLargestTrayModule}},
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, tembrol::kPaperSourceT, kPaperSourceRows, {},
                                              kTrayModuleTrays};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, tembrol::kFrontCoverBinT, kTrayRows, {},
                                                kTrayModuleTrays};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, tembrol::kBackCoverBinT, kTrayRows, {},
                                               kTrayModuleTrays};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           tembrol::kInsertSheetBinT, kTrayRows, {},
                                                           kTrayModuleTrays};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, tembrol::kSeparatorSheetT,
                                                 kSeparatorSheetRows, {}, kTrayModuleTrays};

// ---- resolution (14 packed, 20, 21) and its choice (443)

inline constexpr Arg kResDpiRows[] = {
    "200", Packed(200), 200, 200, 2,
    "300", Packed(300), 300, 300, 1,
    "600", Packed(600), 600, 600, 3,
};
inline constexpr Arg kRes1200Row[] = {
    "1200", Packed(1200), 1200, 1200, 4,
};
inline constexpr Arg kResAutoRow[] = {
    "Auto", Packed(600), 600, 600, 0,
};
inline constexpr auto kResRows = words::Rows(kResDpiRows, kResAutoRow);
inline constexpr auto kResEnhRows = words::Rows(words::Rows(kResDpiRows, kRes1200Row), kResAutoRow);
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, tembrol::kResT, kResRows};
inline constexpr ConverterSpec AC_ResEnh{"AC_Res", 1007, tembrol::kResT, kResEnhRows};

// ---- print mode (271, 350) with "HighMinute"; the resolutions follow while the choice is automatic

inline constexpr Arg kPrintModeHighMinuteAutoRow[] = {
    "HighMinute", 257, 300, 600, 600,
};
inline constexpr Arg kPrintModeHighMinuteRow[] = {
    "HighMinute", 257, 300, X, X,
};
inline constexpr auto kPrintModeAutoRows = words::Rows(tembrol::kPrintModeAutoRows, kPrintModeHighMinuteAutoRow);
inline constexpr auto kPrintModeRows = words::Rows(tembrol::kPrintModeRows, kPrintModeHighMinuteRow);
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeAutoRows,
                                              tembrol::kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// ---- sharpness (553), preview by the device (8277), colour priority in black and white (988)

inline constexpr DWORD kAdjusutSharpnessT[] = {553};
inline constexpr const auto& kAdjusutSharpnessRows = words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kAdjusutSharpnessT,
                                                   kAdjusutSharpnessRows};

inline constexpr DWORD kPreviewDeviceT[] = {8277};
inline constexpr Arg kPreviewDeviceRows[] = {
    "PrinterSetting", 0,
    "No",             1,
    "Yes",            2,
};
inline constexpr ConverterSpec AC_PreviewDevice{"AC_PreviewDevice", 1439, kPreviewDeviceT, kPreviewDeviceRows};

inline constexpr DWORD kColorModePriorityT[] = {988};
inline constexpr ConverterSpec AC_ColorModePriorityWhenBlackandWhite{"AC_ColorModePriorityWhenBlackandWhite", 1483,
                                                                     kColorModePriorityT, kYesNoRows};

// A box number from 1 to 500; the text itself is written.
class AC_SintenBoxNumber : public tembrol::CBoxNumberConverter {
 public:
  explicit AC_SintenBoxNumber(CMemberLists& owner) : CBoxNumberConverter(owner, 500) {}
};

// ---- device options

// Trays the tray module (805) lacks go back to the automatic tray, tray 1 or off, in two steps that each ask
// the module: all three optional trays without a module, then trays 3 and 4 with either smaller module.
inline constexpr LackingTrays kModuleSteps[] = {{0, tray_modules::kTrays2To4}, {1, tray_modules::kTrays3To4, 2}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, kModuleSteps,
                                                         kSourceInsertTrays, nullptr, TrayOptionReads::kPerChoice, {},
                                                         TrayWrites::kEveryTarget};

// With the controller ROM of version 1 (1029) "HighMinute" goes back to "Normal".
class DEVAC_ControllerRomVersion : public CAttrConverter {
 public:
  explicit DEVAC_ControllerRomVersion(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ControllerRomVersion") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// With the controller ROM of version 1 (1029) 1200 dpi goes back to the automatic 600 dpi.
class DEVAC_Resolution : public CAttrConverter {
 public:
  explicit DEVAC_Resolution(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Resolution") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace tembrol::estvol
