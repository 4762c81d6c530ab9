// The setting converters of CQvDdmV7QA.
#pragma once

#include <array>

#include "settingslib/models/palven/palven_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace v7qa {

using rule_values::X;
using words::kOne;

// The converters of the Palven family that this family takes as they are.
using palven::AC_CoverType;
using palven::AC_Res;
using palven::AC_SPL_SetColorMode;

// Gates of the installed options: the large-capacity tray (769), the hard disk (771), the finisher (773) and
// the multi-tray module (787).
inline constexpr ConvGate kBigTray{769, kOne};
inline constexpr ConvGate kHardDisk{771, kOne};
inline constexpr ConvGate kFinisher{773, kOne};
inline constexpr ConvGate kMultiTray{787, kOne};
inline constexpr ConvGate kNoMultiTray{787, kOne, true};
inline constexpr ConvGate kFinisherGate[] = {kFinisher};

// Only the empty value: the sixteen targets back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 320, 326, 341, 343, 344, 267, 325, 321, 332, 336, 339, 266, 334};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// Paper words: the paper code and its companion (twice or half the size).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kLargePaperRows[] = {
    "A1", 270, X,
    "A2", 66,  X,
};
inline constexpr Arg kPaperRows[] = {
    "A3",      8,   9,
    "A4",      9,   8,
    "A5",      11,  X,
    "A6",      70,  X,
    "B4",      12,  13,
    "B5",      13,  12,
    "B6",      88,  X,
    "Hagaki",  43,  X,
    "5.5X8.5", 6,   X,
    "8.5X11",  1,   3,
    "8.5X14",  5,   X,
    "8.5X13",  14,  X,
    "11X17",   3,   1,
    "User1",   262, X,
    "User2",   263, X,
    "User3",   264, X,
    "User4",   265, X,
    "User5",   266, X,
    "User6",   287, X,
    "User7",   288, X,
    "User8",   289, X,
    "User9",   290, X,
    "User10",  291, X,
};
inline constexpr auto kPaperSizeRows = words::Rows(kLargePaperRows, kPaperRows);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// The output size: "SameAsPaperSize", then the paper words from "A3" on with their paper code alone.
inline constexpr auto kOutPaperSizeRows = [] {
  std::array<Arg, 2 * (1 + std::size(kPaperRows) / 3)> rows{};
  rows[0] = "SameAsPaperSize";
  rows[1] = words::kSameAsPaperSize;
  for (size_t line = 0; line < std::size(kPaperRows) / 3; ++line) {
    rows[2 + 2 * line] = kPaperRows[3 * line];
    rows[3 + 2 * line] = kPaperRows[3 * line + 1];
  }
  return rows;
}();
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// The finisher's bin needs the finisher.
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
    "Finisher", 12,
};
inline constexpr WordGate kFinisherBin[] = {{"Finisher", "Finisher", kFinisher}};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kFinisherBin};

// Tray words: the three trays of the multi-tray module in place of "Tray2" while it is installed, "Tray6"
// with the large-capacity tray; covers take no "Auto" and no "MSI".
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kFixedTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
};
inline constexpr Arg kMsiRows[] = {
    "MSI", words::kMsi,
};
inline constexpr Arg kModuleTrayRows[] = {
    "Tray2-1", 265,
    "Tray2-2", 266,
    "Tray2-3", 267,
    "Tray2",   words::kTray2,
    "Tray6",   words::kTray6,
};
inline constexpr WordGate kModuleTrays[] = {
    {"Tray2-1", "Tray2-3", kMultiTray},
    {"Tray2", "Tray2", kNoMultiTray},
    {"Tray6", "Tray6", kBigTray},
};
inline constexpr auto kSourceRows =
    words::Rows(words::Rows(words::Rows(kAutoTrayRows, kFixedTrayRows), kMsiRows), kModuleTrayRows);
inline constexpr auto kCoverTrayRows = words::Rows(kFixedTrayRows, kModuleTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kModuleTrays};
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT, kCoverTrayRows, {}, kModuleTrays};

inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "Set", 2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

// Every print type but "No" needs the hard disk.
inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
    "SintenBox",   3,
};
inline constexpr WordGate kStoredPrints[] = {{"Yes", "SintenBox", kHardDisk}};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kStoredPrints};

// A confidential document name of at most 12 bytes; a mailbox number from 1 to 500, written as its text.
inline constexpr DWORD kConfidentialNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kConfidentialNameT,
                                                           ConvKind::Text, 0, 12};
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT,
                                                  ConvKind::NumberText, 1, 500};

// A mailbox password of at most four decimal digits (or the empty text); its target is a secret item.
inline constexpr DWORD kSintenBoxPasswordT[] = {436};
class AC_SintenBoxPassword : public CAttrConverter {
 public:
  explicit AC_SintenBoxPassword(CMemberLists& owner) : CAttrConverter(owner, "AC_SintenBoxPassword") {
    DeclareSecretTargets(owner, kSintenBoxPasswordT);
  }
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kColorToBlackT[] = {476, 479};
inline constexpr Arg kColorToBlackRows[] = {
    "Yes", 1, 1,
    "No",  0, 0,
};
inline constexpr ConverterSpec AC_ColorToBlack{"AC_ColorToBlack", 1056, kColorToBlackT, kColorToBlackRows};
inline constexpr DWORD kTextToBlackT[] = {476};
inline constexpr ConverterSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096, kTextToBlackT, words::kYesNoRows};
inline constexpr DWORD kGraphToBlackT[] = {479};
inline constexpr ConverterSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099, kGraphToBlackT, words::kYesNoRows};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, words::kYesNoRows};

// ---- staple and punch positions

// The staple and punch words follow the sheet: F is set for 2, 8 or 32 pages per sheet (295), L for a
// landscape orientation (7). A position's own word takes row 2F + L of its table, where rows 0 and 3 hold the
// upright codes and rows 1 and 2 the turned ones; a staple's LAND word takes row 2F + 1, a PORT word row 2F,
// and a punch's LAND and PORT words both row 2F.
inline constexpr LONG kLandList[] = {2, kListEnd};
inline constexpr LONG kTurningPages[] = {2, 8, 32, kListEnd};
inline constexpr ConvGate kTurnedLand[] = {{295, kTurningPages}, {7, kLandList}};
inline constexpr ConvGate kUnturnedLand[] = {{295, kTurningPages, true}, {7, kLandList}};
inline constexpr ConvGate kTurnedPort[] = {{295, kTurningPages}};

// A position word: its position value, its upright and turned codes, and whether it has LAND and PORT words.
struct FinishPosition {
  const char* word;
  LONG position, upright, turned;
  bool oriented;
};
inline constexpr FinishPosition kStaplePositions[] = {
    {"LeftDouble",   1, 771,  514,  true},
    {"UpperLeft",    2, 259,  515,  true},
    {"UpperDouble",  3, 257,  771,  true},
    {"UpperRight",   4, 260,  259,  true},
    {"RightDouble",  5, 1028, 257,  true},
    {"BottomRight",  6, 516,  260,  false},
    {"BottomDouble", 7, 514,  1028, false},
    {"BottomLeft",   8, 515,  516,  false},
};
inline constexpr FinishPosition kPunchPositions[] = {
    {"Left",   1, 771,  514,  true},
    {"Upper",  2, 257,  771,  true},
    {"Right",  3, 1028, 257,  true},
    {"Bottom", 4, 514,  1028, false},
};
inline constexpr const char* kLandPort[][2] = {
    {"LeftDoubleLAND", "LeftDoublePORT"},   {"UpperLeftLAND", "UpperLeftPORT"},
    {"UpperDoubleLAND", "UpperDoublePORT"}, {"UpperRightLAND", "UpperRightPORT"},
    {"RightDoubleLAND", "RightDoublePORT"},
};
inline constexpr const char* kPunchLandPort[][2] = {
    {"LeftLAND", "LeftPORT"}, {"UpperLAND", "UpperPORT"}, {"RightLAND", "RightPORT"}};

// The staple rows for one pair of flags: "None", the eight positions, the two mixed sizes, then each LAND and
// PORT pair; targets 320, 326, 342, 7.
template <bool F, bool L>
constexpr auto StapleRows() {
  return words::GeneratedRows<5, 21>([](auto row) {
    const auto code = [](const FinishPosition& p, int r) { return r == 0 || r == 3 ? p.upright : p.turned; };
    row({"None", 0, 0, 0, X});
    for (const FinishPosition& p : kStaplePositions) row({p.word, p.position, code(p, 2 * F + L), 0, X});
    row({"MixSize", 9, 1542, 1, X});
    row({"MixSize2", 10, 1799, 1, X});
    for (size_t i = 0; i < std::size(kLandPort); ++i) {
      const FinishPosition& p = kStaplePositions[i];
      row({kLandPort[i][0], p.position, code(p, 2 * F + 1), 0, 2});
      row({kLandPort[i][1], p.position, code(p, 2 * F), 0, 1});
    }
  });
}
// The punch rows the same way; targets 341, 344, 7.
template <bool F, bool L>
constexpr auto PunchRows() {
  return words::GeneratedRows<4, 11>([](auto row) {
    const auto code = [](const FinishPosition& p, int r) { return r == 0 || r == 3 ? p.upright : p.turned; };
    row({"None", 0, 0, X});
    for (const FinishPosition& p : kPunchPositions) row({p.word, p.position, code(p, 2 * F + L), X});
    for (size_t i = 0; i < std::size(kPunchLandPort); ++i) {
      const FinishPosition& p = kPunchPositions[i];
      row({kPunchLandPort[i][0], p.position, code(p, 2 * F), 2});
      row({kPunchLandPort[i][1], p.position, code(p, 2 * F), 1});
    }
  });
}

// Every position but "None" needs the finisher.
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7};
inline constexpr WordGate kStapleNeedsFinisher[] = {{"LeftDouble", "RightDoublePORT", kFinisher}};
inline constexpr auto kStapleTurnedLandRows = StapleRows<true, true>();
inline constexpr auto kStapleUnturnedLandRows = StapleRows<false, true>();
inline constexpr auto kStapleTurnedPortRows = StapleRows<true, false>();
inline constexpr auto kStapleUnturnedPortRows = StapleRows<false, false>();
inline constexpr ConverterSpec kStapleTurnedLand{"AC_Staple", 1006, kStapleT, kStapleTurnedLandRows, kTurnedLand,
                                                 kStapleNeedsFinisher};
inline constexpr ConverterSpec kStapleUnturnedLand{"AC_Staple", 1006, kStapleT, kStapleUnturnedLandRows,
                                                   kUnturnedLand, kStapleNeedsFinisher};
inline constexpr ConverterSpec kStapleTurnedPort{"AC_Staple", 1006, kStapleT, kStapleTurnedPortRows, kTurnedPort,
                                                 kStapleNeedsFinisher};
inline constexpr ConverterSpec kStapleUnturnedPort{"AC_Staple", 1006, kStapleT, kStapleUnturnedPortRows, {},
                                                   kStapleNeedsFinisher};
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleTurnedLand}, {&kStapleUnturnedLand}, {&kStapleTurnedPort}, {&kStapleUnturnedPort}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

inline constexpr DWORD kPunchT[] = {341, 344, 7};
inline constexpr WordGate kPunchNeedsFinisher[] = {{"Left", "RightPORT", kFinisher}};
inline constexpr auto kPunchTurnedLandRows = PunchRows<true, true>();
inline constexpr auto kPunchUnturnedLandRows = PunchRows<false, true>();
inline constexpr auto kPunchTurnedPortRows = PunchRows<true, false>();
inline constexpr auto kPunchUnturnedPortRows = PunchRows<false, false>();
inline constexpr ConverterSpec kPunchTurnedLand{"AC_Punch", 1042, kPunchT, kPunchTurnedLandRows, kTurnedLand,
                                                kPunchNeedsFinisher};
inline constexpr ConverterSpec kPunchUnturnedLand{"AC_Punch", 1042, kPunchT, kPunchUnturnedLandRows, kUnturnedLand,
                                                  kPunchNeedsFinisher};
inline constexpr ConverterSpec kPunchTurnedPort{"AC_Punch", 1042, kPunchT, kPunchTurnedPortRows, kTurnedPort,
                                                kPunchNeedsFinisher};
inline constexpr ConverterSpec kPunchUnturnedPort{"AC_Punch", 1042, kPunchT, kPunchUnturnedPortRows, {},
                                                  kPunchNeedsFinisher};
inline constexpr ConverterChoice kPunchChoices[] = {
    {&kPunchTurnedLand}, {&kPunchUnturnedLand}, {&kPunchTurnedPort}, {&kPunchUnturnedPort}};
inline constexpr ChoiceSpec AC_Punch = TargetsBeforeTheChoice({"AC_Punch", kPunchChoices});

// ---- output selection: with the finisher the stacker; "NotSpecified" takes the finisher's bin when the sheets
// are stapled or punched, else the main tray. Each word asks its own conditions, each item once.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kToFinisherRows[] = {
    "NotSpecified", 0, 12,
};
inline constexpr Arg kToMainTrayRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr Arg kStackerRows[] = {
    "HighCapacityStacker", 1, 12,
};
inline constexpr auto kFinisherMainTrayRows = words::Rows(kStackerRows, kToMainTrayRows);
inline constexpr LONG kZeroList[] = {0, kListEnd};
inline constexpr ConvGate kStapled[] = {kFinisher, {320, kZeroList, true}};
inline constexpr ConvGate kPunched[] = {kFinisher, {341, kZeroList, true}};
inline constexpr ConverterSpec kSelectionStapled{"AC_OutputSelection", 1168, kOutputSelectionT, kToFinisherRows,
                                                 kStapled};
inline constexpr ConverterSpec kSelectionPunched{"AC_OutputSelection", 1168, kOutputSelectionT, kToFinisherRows,
                                                 kPunched};
inline constexpr ConverterSpec kSelectionFinisher{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kFinisherMainTrayRows, kFinisherGate};
inline constexpr ConverterSpec kSelectionPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kToMainTrayRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelectionStapled}, {&kSelectionPunched}, {&kSelectionFinisher}, {&kSelectionPlain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    WordBeforeItsConditions({"AC_OutputSelection", kOutputSelectionChoices});

// ---- keywords of the base class that this family withdraws

inline constexpr RefusedSpec AC_BannerPage{"AC_BannerPage", 1178};
inline constexpr RefusedSpec AC_AdjustPrintPosition{"AC_AdjustPrintPosition", 1179};
inline constexpr RefusedSpec AC_HorizontalShift{"AC_HorizontalShift", 1180};
inline constexpr RefusedSpec AC_VerticalShift{"AC_VerticalShift", 1181};
inline constexpr RefusedSpec AC_ChgPaperProcess{"AC_ChgPaperProcess", 1368};
inline constexpr RefusedSpec AC_ColorToBlack2{"AC_ColorToBlack2", 1176};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_NumColors{"AC_NumColors", 1355};
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

// ---- the version variant: no multi-tray positions, "Tray2" without a condition

namespace rc {
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
};
inline constexpr Arg kBigTrayRows[] = {
    "Tray6", words::kTray6,
};
inline constexpr WordGate kBigTrayWord[] = {{"Tray6", "Tray6", kBigTray}};
inline constexpr auto kSourceRows =
    words::Rows(words::Rows(words::Rows(kAutoTrayRows, kTrayRows), kMsiRows), kBigTrayRows);
inline constexpr auto kCoverTrayRows = words::Rows(kTrayRows, kBigTrayRows);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kBigTrayWord};
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT, kCoverTrayRows, {}, kBigTrayWord};
}  // namespace rc

}  // namespace v7qa
