// The setting converters of CQvDdmPesquinMF that replace or add to those of CQvDdmPesquin: the finisher, side
// tray and stacker outputs, stapling, sample printing, and the trays of the multifunction tray modules.
#pragma once

#include <array>

#include "settingslib/models/pesquin/pesquin_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace pesquin::mf {

using rule_values::X;

// ---- defaults

// As CQvDdmPesquin's, with the staple position and code; the output bin is 26 where the paper type stays and
// attribute 798 is 1.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 481, 320, 326, 267, 325, 321,
                                         332, 336, 339, 334, 331, 444, 266, 388, 271};
constexpr std::array<Arg, 19> SetDefaultRow(LONG outBin, Arg paperType) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, outBin, paperType, 1};
}
inline constexpr ConvGate kInnerBin[] = {{798, words::kOne}};
inline constexpr auto kSetDefaultResetRows = SetDefaultRow(1, 0);
inline constexpr auto kSetDefaultInnerRows = SetDefaultRow(26, X);
inline constexpr auto kSetDefaultKeepRows = SetDefaultRow(1, X);
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kResetPaperType};
inline constexpr ConverterSpec kSetDefaultInner{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultInnerRows,
                                                kInnerBin};
inline constexpr ConverterSpec kSetDefaultKeep{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultKeepRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultReset}, {&kSetDefaultInner}, {&kSetDefaultKeep}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- trays and output

// The side tray also sets the face-up output selection.
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,  X,
    "SideJun",  15, 2,
    "Finisher", 12, X,
};
inline constexpr ConvGate kSideTray{780, words::kOne};
inline constexpr ConvGate kFinisher{807, words::kOne};
inline constexpr WordGate kOutBinGates[] = {
    {"SideJun", "SideJun", kSideTray},
    {"Finisher", "Finisher", kFinisher},
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinGates};

// Tray module 3 brings the large trays 3 and 4, any other value the trays 3 and 4.
inline constexpr Arg kUpperTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
};
inline constexpr Arg kBypassRows[] = {
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr Arg kModuleTrayRows[] = {
    "Tray3Large", 261,
    "Tray4Large", 262,
    "Tray3",      2,
    "Tray4",      257,
};
inline constexpr WordGate kModuleTrayGates[] = {
    {"Tray3Large", "Tray4Large", {805, kModule3}},
    {"Tray3", "Tray4", {805, kModule3, true}},
};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr auto kPaperSourceRows =
    words::Rows(words::Rows(words::Rows(kAutoRow, kUpperTrayRows), kBypassRows), kModuleTrayRows);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                              kModuleTrayGates};

inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr auto kOHPInsertSheetBinRows = words::Rows(words::Rows(kAutoRow, kUpperTrayRows), kModuleTrayRows);
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kOHPInsertSheetBinRows, {}, kModuleTrayGates};

inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr auto kCoverBinRows = words::Rows(words::Rows(kUpperTrayRows, kBypassRows), kModuleTrayRows);
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT, kCoverBinRows, {}, kModuleTrayGates};

inline constexpr Arg kSamplePrintRow[] = {"SamplePrint", 2};
inline constexpr auto kPrintTypeRows = words::Rows(pesquin::kPrintTypeRows, kSamplePrintRow);
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// ---- stapling

// The position word, its staple position (320), and its codes in the four columns: pages per sheet not
// turned (1, 4, 16 and others) or turned (2, 8), each portrait then landscape.
struct StapleWord {
  const char* word;
  LONG position;
  LONG codes[4];
  const char* portWord = nullptr;
  const char* landWord = nullptr;
};
inline constexpr StapleWord kStapleWords[] = {
    {"LeftDouble", 1, {0x0303, 0x0202, 0x0202, 0x0303}, "LeftDoublePORT", "LeftDoubleLAND"},
    {"UpperLeft", 2, {0x0103, 0x0203, 0x0203, 0x0103}, "UpperLeftPORT", "UpperLeftLAND"},
    {"UpperDouble", 3, {0x0101, 0x0303, 0x0303, 0x0101}, "UpperDoublePORT", "UpperDoubleLAND"},
    {"UpperRight", 4, {0x0104, 0x0103, 0x0103, 0x0104}, "UpperRightPORT", "UpperRightLAND"},
    {"RightDouble", 5, {0x0404, 0x0101, 0x0101, 0x0404}, "RightDoublePORT", "RightDoubleLAND"},
    {"BottomRight", 6, {0x0204, 0x0104, 0x0104, 0x0204}},
    {"BottomDouble", 7, {0x0202, 0x0404, 0x0404, 0x0202}},
    {"BottomLeft", 8, {0x0203, 0x0204, 0x0204, 0x0203}},
};

// The rows of one column choice: "None", the eight plain words with the code of (turned, landscape), then the
// words that set the orientation, each with its orientation's code.
constexpr auto StapleRows(bool turned, bool landscape) {
  std::array<Arg, 4 * 19> rows{};
  size_t at = 0;
  const auto put = [&](const char* word, LONG position, LONG code, Arg orientation) {
    rows[at++] = word, rows[at++] = position, rows[at++] = code, rows[at++] = orientation;
  };
  const int base = turned ? 2 : 0;
  put("None", 0, 0, X);
  for (const StapleWord& s : kStapleWords) put(s.word, s.position, s.codes[base + (landscape ? 1 : 0)], X);
  for (const StapleWord& s : kStapleWords) {
    if (!s.landWord) continue;
    put(s.landWord, s.position, s.codes[base + 1], words::kLandscape);
    put(s.portWord, s.position, s.codes[base], words::kPortrait);
  }
  return rows;
}
inline constexpr DWORD kStapleT[] = {320, 326, 7};
inline constexpr LONG kTurnedPages[] = {2, 8, kListEnd};
inline constexpr LONG kLandscapeList[] = {words::kLandscape, kListEnd};
inline constexpr ConvGate kTurnedLandscape[] = {{295, kTurnedPages}, {7, kLandscapeList}};
inline constexpr ConvGate kTurned[] = {{295, kTurnedPages}};
inline constexpr ConvGate kLandscape[] = {{7, kLandscapeList}};
inline constexpr auto kStapleTurnedLandscapeRows = StapleRows(true, true);
inline constexpr auto kStapleTurnedRows = StapleRows(true, false);
inline constexpr auto kStapleLandscapeRows = StapleRows(false, true);
inline constexpr auto kStaplePortraitRows = StapleRows(false, false);
inline constexpr ConverterSpec kStapleTurnedLandscape{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscapeRows,
                                                      kTurnedLandscape};
inline constexpr ConverterSpec kStapleTurned{"AC_Staple", 1006, kStapleT, kStapleTurnedRows, kTurned};
inline constexpr ConverterSpec kStapleLandscape{"AC_Staple", 1006, kStapleT, kStapleLandscapeRows, kLandscape};
inline constexpr ConverterSpec kStaplePortrait{"AC_Staple", 1006, kStapleT, kStaplePortraitRows};
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleTurnedLandscape}, {&kStapleTurned}, {&kStapleLandscape}, {&kStaplePortrait}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

// ---- output selection

// With the finisher (807 = 1) "NotSpecified" goes to the finisher while a staple position is set, and the
// stacker is offered; with the side tray (780 = 1) the face-up tray.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified",        0, 12,
    "NotSpecified",        0, 1,
    "HighCapacityStacker", 1, 12,
    "FaceUpTray",          2, 15,
};
inline constexpr WordGate kOutputSelectionGates[] = {
    {"NotSpecified", "NotSpecified", kFinisher},
    {"NotSpecified", "NotSpecified", {320, words::kZero, true}},
    {"HighCapacityStacker", "HighCapacityStacker", kFinisher},
    {"FaceUpTray", "FaceUpTray", kSideTray},
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows, {}, kOutputSelectionGates};

}  // namespace pesquin::mf
