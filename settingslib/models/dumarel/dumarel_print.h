// The setting converters of CQvDdmDumarel_a.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace dumarel {

using words::kOne;
using words::kYesNoRows;
using rule_values::X;

// Gate value lists of the installed options.
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr ConvGate kExit2Tray{798, kOne};
inline constexpr ConvGate kFinisher{807, kThree};
inline constexpr ConvGate kSideTray{780, kOne};
inline constexpr ConvGate kTrayModule{805, kOne};
inline constexpr ConvGate kLargeTray{769, kOne};
inline constexpr ConvGate kOffsetStacking{770, kOne};

// Paper-size groups (804) that know a regional paper.
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};

// Only the empty value: the twenty-one targets back to their defaults; the output bin follows the exit-2
// tray and the paper type is reset only from the listed types.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 481, 320, 326, 267, 325, 321,  332, 336,
                                         339, 334, 331, 444, 266, 4102, 388, 341, 344, 271};
inline constexpr LONG kResetPaperTypes[] = {0, 11, 13, 14, 15, 16, 17, 1, 2, 3, 12, 22, 9, kListEnd};
inline constexpr ConvGate kExit2AndResetType[] = {kExit2Tray, {388, kResetPaperTypes}};
inline constexpr ConvGate kExit2Only[] = {kExit2Tray};
inline constexpr ConvGate kResetTypeOnly[] = {{388, kResetPaperTypes}};
inline constexpr Arg kSetDefaultExit2ResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 26, 48, 0, 0, 0, 264,
};
inline constexpr Arg kSetDefaultExit2Rows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 26, 48, X, 0, 0, 264,
};
inline constexpr Arg kSetDefaultResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 48, 0, 0, 0, 264,
};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 48, X, 0, 0, 264,
};
inline constexpr ConverterSpec kSetDefaultExit2Reset{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                     kSetDefaultExit2ResetRows, kExit2AndResetType};
inline constexpr ConverterSpec kSetDefaultExit2{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultExit2Rows,
                                                kExit2Only};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kResetTypeOnly};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultExit2Reset}, {&kSetDefaultExit2}, {&kSetDefaultReset}, {&kSetDefault}};
// The exit-2 tray and then the paper type are asked for the empty value only, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// Paper words: the paper code and its companion (twice or half the size); regional papers only in their
// paper-size groups.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270, X,
    "A2",               66,  X,
    "A3",               8,   9,
    "A4",               9,   8,
    "B5",               13,  12,
    "A5",               11,  X,
    "A6",               70,  X,
    "8.5X11",           1,   3,
    "8.5X14",           5,   X,
    "5X7",              279, X,
    "8.5X13",           14,  X,
    "9X11",             44,  X,
    "10X11",            45,  X,
    "11X15",            276, X,
    "11X17",            3,   1,
    "A4Cover",          281, X,
    "C4",               30,  X,
    "C5",               28,  X,
    "User1",            262, X,
    "User2",            263, X,
    "User3",            264, X,
    "User4",            265, X,
    "User5",            266, X,
    "User6",            287, X,
    "User7",            288, X,
    "User8",            289, X,
    "User9",            290, X,
    "User10",           291, X,
    "User11",           292, X,
    "User12",           293, X,
    "User13",           294, X,
    "User14",           295, X,
    "User15",           296, X,
    "User16",           297, X,
    "User17",           298, X,
    "User18",           299, X,
    "User19",           300, X,
    "User20",           301, X,
    "4X6",              278, X,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "8.46X12.4",        280, X,
    "COM10",            20,  X,
    "DL",               27,  X,
    "Monarch",          37,  X,
    "B4",               12,  13,
    "B6",               88,  X,
    "16KAIW",           283, X,
    "8KAIW",            282, X,
    "16KAI",            258, X,
    "8KAI",             257, X,
    "Hagaki",           43,  X,
    "OhhukuHagakiYoko", 82,  X,
    "JENVCHOU3YOU",     269, X,
};
inline constexpr WordGate kPaperGroups[] = {
    {"4X6", "4X6", {804, kGroups0234}},        {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"COM10", "Monarch", {804, kGroups0234}},  {"B4", "B6", {804, kGroups12}},
    {"16KAIW", "8KAI", {804, kGroup2}},        {"Hagaki", "JENVCHOU3YOU", {804, kGroup1}},
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperGroups};

// The output size: "SameAsPaperSize", then the paper words but those the output size cannot take, with their
// paper code alone.
inline constexpr std::string_view kNoOutputSize[] = {"A1", "A2", "10X11"};
inline constexpr auto kOutPaperSizeRows = [] {
  constexpr size_t kLines = std::size(kPaperSizeRows) / 3;
  std::array<Arg, 2 * (1 + kLines - std::size(kNoOutputSize))> rows{};
  size_t at = 0;
  rows[at++] = "SameAsPaperSize";
  rows[at++] = words::kSameAsPaperSize;
  for (size_t line = 0; line < kLines; ++line) {
    const std::string_view word = kPaperSizeRows[3 * line].text();
    bool dropped = false;
    for (std::string_view d : kNoOutputSize) dropped = dropped || d == word;
    if (dropped) continue;
    rows[at++] = kPaperSizeRows[3 * line];
    rows[at++] = kPaperSizeRows[3 * line + 1];
  }
  if (at != rows.size()) throw "an output-size word is missing";
  return rows;
}();
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {},
                                               kPaperGroups};

// Output bins (266) and destinations (444), by the installed finisher (807 = 3) and exit-2 tray; the exit-2
// and plain tables also serve the families that share them.
inline constexpr ConvGate kWithFinisher[] = {kFinisher};
inline constexpr ConvGate kWithExit2[] = {kExit2Tray};
inline constexpr WordGate kSideJunNeedsTray[] = {{"SideJun", "SideJun", kSideTray}};
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinExit2Rows[] = {
    "MainTray",        26, X,
    "CenterUpperTray", 25, X,
    "SideJun",         15, 2,
};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,  X,
    "SideJun",  15, 2,
};
inline constexpr ConverterSpec kOutBinExit2{"AC_OutBin", 1001, kOutBinT, kOutBinExit2Rows, kWithExit2,
                                            kSideJunNeedsTray};
inline constexpr ConverterSpec kOutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kSideJunNeedsTray};
// Each word asks only its own conditions: the exit-2 words the exit-2 tray and then (when it is there) the
// finisher, the finisher's words the finisher, "SideJun" the side tray; "MainTray" is 1 otherwise.
inline constexpr ConvGate kExit2WithoutFinisher[] = {kExit2Tray, {807, kThree, true}};
inline constexpr Arg kOutBinExit2OnlyRows[] = {
    "MainTray",        26, X,
    "CenterUpperTray", 25, X,
};
inline constexpr Arg kOutBinFinisherOnlyRows[] = {
    "Finisher",   12, X,
    "OutputTray", 23, X,
};
inline constexpr Arg kOutBinSideRows[] = {
    "SideJun", 15, 2,
};
inline constexpr Arg kOutBinMainRows[] = {
    "MainTray", 1, X,
};
inline constexpr ConverterSpec kOutBinByExit2{"AC_OutBin", 1001, kOutBinT, kOutBinExit2OnlyRows,
                                              kExit2WithoutFinisher};
inline constexpr ConverterSpec kOutBinByFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherOnlyRows, kWithFinisher};
inline constexpr ConverterSpec kOutBinBySideTray{"AC_OutBin", 1001, kOutBinT, kOutBinSideRows, {}, kSideJunNeedsTray};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinMainRows};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinByExit2}, {&kOutBinByFinisher}, {&kOutBinBySideTray}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = WordBeforeItsConditions({"AC_OutBin", kOutBinChoices});

// Tray words: "Tray4" needs the tray module, "Tray6" the large tray; "Tray2" and "Tray3" are 3 and 2.
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
    "Tray4", words::kTray4,
    "Tray6", words::kTray6,
};
inline constexpr auto kTrayWithAutoRows = words::Rows(kAutoTrayRows, kTrayRows);
inline constexpr WordGate kTrayOptions[] = {{"Tray4", "Tray4", kTrayModule}, {"Tray6", "Tray6", kLargeTray}};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kTrayWithAutoRows, {},
                                              kTrayOptions};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kTrayWithAutoRows, {}, kTrayOptions};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {},
                                                kTrayOptions};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {},
                                               kTrayOptions};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows, {}, kTrayOptions};

// Offset stacking by job or set only where the printer offers it (770) or the finisher is installed.
inline constexpr ConvGate kWithOffsetStacking[] = {kOffsetStacking};
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr Arg kOffsetCatchNoneRows[] = {
    "None", 0,
};
inline constexpr ConverterSpec kOffsetCatchStacking{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                    kWithOffsetStacking};
inline constexpr ConverterSpec kOffsetCatchFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                    kWithFinisher};
inline constexpr ConverterSpec kOffsetCatchNone{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchNoneRows};
// "None" always; "Job" and "Set" by the offset stacking, else the finisher, asked only for those words.
inline constexpr Arg kOffsetCatchStackedRows[] = {
    "Job",  1,
    "Set",  2,
};
inline constexpr ConverterSpec kOffsetCatchByStacking{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchStackedRows,
                                                      kWithOffsetStacking};
inline constexpr ConverterSpec kOffsetCatchByFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchStackedRows,
                                                      kWithFinisher};
inline constexpr ConverterChoice kOffsetCatchChoices[] = {
    {&kOffsetCatchNone}, {&kOffsetCatchByStacking}, {&kOffsetCatchByFinisher}};
inline constexpr ChoiceSpec AC_OffsetCatch = WordBeforeItsConditions({"AC_OffsetCatch", kOffsetCatchChoices});

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Label",         9,
    "Label1",        9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr const auto& kPrintTypeRows = words::kPrintTypeBoxRows;
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// A mailbox number from 1 to 200, written as its text.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT,
                                                  ConvKind::NumberText, 1, 200};

// Covers (404) and printing on them (505).
inline constexpr DWORD kCoverTypeT[] = {404, 505};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0, 0,
    "Top",   1, 1,
    "Blank", 1, 0,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

// On/off settings: "Yes" 1, "No" 0.
inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr DWORD kTopCoverT[] = {404};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr DWORD kTrustMarkingT[] = {504};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT,
                                                        kYesNoRows};
inline constexpr ConverterSpec AC_TrustMarking{"AC_TrustMarking", 1379, kTrustMarkingT, kYesNoRows};

// The page number of one more insert sheet (2 to 9999) into the first free position of 415 to 434; the empty
// value clears all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// Print mode (271, 350); with the automatic resolution (443 = 0) also the resolution (20, 21), which follows
// the document-property guarantee (440).
inline constexpr LONG kZeroList[] = {0, kListEnd};
inline constexpr ConvGate kAutoResGuaranteed[] = {{443, kZeroList}, {440, kOne}};
inline constexpr ConvGate kAutoRes[] = {{443, kZeroList}};
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoAuto300Rows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoKeptRows;
inline constexpr Arg kPrintModeNormalGuaranteedRows[] = {
    "Normal", 264, 200, 600, 600,
};
inline constexpr ConverterSpec kPrintModeGuaranteed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeNormalGuaranteedRows,
                                                    kAutoResGuaranteed};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows, kAutoRes};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {
    {&kPrintModeGuaranteed}, {&kPrintModeAuto}, {&kPrintModeFixed}};
// Both words ask the automatic resolution, each once; "Normal" with it also the guarantee.
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

// The document-property guarantee (440); in the normal print mode (271 = 264) also 350 and the resolution.
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr ConvGate kInNormalMode[] = {{271, kNormalMode}};
inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
using words::kGuaranteeNormalRows;
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, X, X, X,
    "No",  0, X, X, X,
};
inline constexpr ConverterSpec kGuaranteeNormal{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeNormalRows,
                                                kInNormalMode};
inline constexpr ConverterSpec kGuarantee{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeRows};
inline constexpr ConverterChoice kGuaranteeChoices[] = {{&kGuaranteeNormal}, {&kGuarantee}};
// The print mode is asked only for "Yes" and "No".
inline constexpr ChoiceSpec AC_GuaranteePrintDocProp =
    WordBeforeItsConditions({"AC_GuaranteePrintDocProp", kGuaranteeChoices});

inline constexpr DWORD kNumOfPunchHolesT[] = {445};
inline constexpr Arg kNumOfPunchHolesRows[] = {
    "PunchHole2", 0,
};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT,
                                                  kNumOfPunchHolesRows};

inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// Output destinations (444) and bins (266), by the installed finisher and exit-2 tray; "NotSpecified" with
// the finisher follows the staple (320) and then the punch (341) positions, asked for this word only.
inline constexpr WordGate kFaceUpNeedsTray[] = {{"FaceUpTray", "FaceUpTray", kSideTray}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kFinisherOutputRows[] = {
    "OutputTray",          14, 23,
    "HighCapacityStacker", 1,  12,
    "FaceUpTray",          2,  15,
};
inline constexpr Arg kStapledRows[] = {
    "NotSpecified", 0, 12,
};
inline constexpr Arg kExit2OutputRows[] = {
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
    "FaceUpTray",   2,  15,
};
inline constexpr Arg kOutputRows[] = {
    "NotSpecified", 0, 1,
    "FaceUpTray",   2, 15,
};
inline constexpr auto kOutputStapledRows = words::Rows(kStapledRows, kFinisherOutputRows);
inline constexpr ConverterSpec kOutputStapled{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputStapledRows,
                                              kWithFinisher, kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutputExit2{"AC_OutputSelection", 1168, kOutputSelectionT, kExit2OutputRows,
                                            kWithExit2, kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutput{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputRows, {},
                                       kFaceUpNeedsTray};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {{&kOutputStapled}, {&kOutputExit2}, {&kOutput}};
inline constexpr ChoiceSpec kOutputSelectionChoice =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});
// The other words: their rows in turn, each asking its conditions once its word is matched ("CenterTray" the
// exit-2 tray and then no finisher, "OutputTray" and "HighCapacityStacker" the finisher, "FaceUpTray" the side
// tray).
inline constexpr ConvGate kWithSideTray[] = {kSideTray};
inline constexpr Arg kCenterTrayRow[] = {"CenterTray", 13, 25};
inline constexpr Arg kOutputTrayRow[] = {"OutputTray", 14, 23};
inline constexpr Arg kStackerRow[] = {"HighCapacityStacker", 1, 12};
inline constexpr Arg kFaceUpTrayRow[] = {"FaceUpTray", 2, 15};
inline constexpr ConverterSpec kOutputCenterTray{"AC_OutputSelection", 1168, kOutputSelectionT, kCenterTrayRow,
                                                 kExit2WithoutFinisher};
inline constexpr ConverterSpec kOutputOutputTray{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputTrayRow,
                                                 kWithFinisher};
inline constexpr ConverterSpec kOutputStacker{"AC_OutputSelection", 1168, kOutputSelectionT, kStackerRow,
                                              kWithFinisher};
inline constexpr ConverterSpec kOutputFaceUpTray{"AC_OutputSelection", 1168, kOutputSelectionT, kFaceUpTrayRow,
                                                 kWithSideTray};
inline constexpr ConverterChoice kOutputRowChoices[] = {
    {&kOutputCenterTray}, {&kOutputOutputTray}, {&kOutputStacker}, {&kOutputFaceUpTray}};
inline constexpr ChoiceSpec kOutputWordRows = WordBeforeItsConditions({"AC_OutputSelection", kOutputRowChoices});
class AC_OutputSelection : public CStepwiseOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner)
      : CStepwiseOutputSelection(owner, kOutputSelectionChoice, kOutputSelectionT),
        rows_(owner, kOutputWordRows, true) {}

 protected:
  LONG Bin(CAttrSet* set) override;
  int ConvertOther(LONG keywordId, const char* value, CAttrSet* set) override {
    return rows_.Convert(keywordId, value, set);
  }

 private:
  CWordFirstChoiceConverter rows_;  // not a member of the lists: only this converter calls it
};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thin",          12,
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
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// A staple or punch word: its position, its code on an upright and on a lying sheet, the mixed-size flag,
// and whether it also has the "LAND" and "PORT" forms that set the orientation.
struct SheetPosition {
  const char* word;
  LONG position, upright, across, mixed;
  bool suffixed;
};
inline constexpr SheetPosition kStaplePositions[] = {
    {"None",        0,  0,    0,    0, false},
    {"LeftDouble",  1,  771,  514,  0, true},
    {"UpperLeft",   2,  259,  515,  0, true},
    {"UpperDouble", 3,  257,  771,  0, true},
    {"UpperRight",  4,  260,  259,  0, true},
    {"RightDouble", 5,  1028, 257,  0, true},
    {"BottomRight", 6,  516,  260,  0, false},
    {"BottomDouble", 7, 514,  1028, 0, false},
    {"BottomLeft",  8,  515,  516,  0, false},
    {"MixSize",     9,  1542, 1542, 1, false},
    {"MixSize2",    10, 1799, 1799, 1, false},
};
inline constexpr SheetPosition kPunchPositions[] = {
    {"None",    0, 0,    0,    0, false},
    {"Left",    1, 771,  514,  0, true},
    {"Upper",   2, 257,  771,  0, true},
    {"Right",   3, 1028, 257,  0, true},
    {"Bottom",  4, 514,  1028, 0, false},
    {"MixSize", 5, 1542, 1542, 1, false},
};
// Targets: the position, its code on the sheet, the mixed-size flag, the orientation. `asksSheetForEveryWord`:
// the orientation and the pages per sheet are read for every word, also one whose code does not turn with the
// sheet ("None", the mixed sizes); else only for the words whose code turns.
struct SheetPositionSpec {
  const char* name;
  LONG keywordId;
  std::array<DWORD, 4> targets;
  std::span<const SheetPosition> positions;
  bool asksSheetForEveryWord = true;
};
inline constexpr SheetPositionSpec kStaple{"AC_Staple", 1006, {320, 326, 342, 7}, kStaplePositions};
inline constexpr SheetPositionSpec kPunch{"AC_Punch", 1042, {341, 344, 343, 7}, kPunchPositions};

// Staple and punch positions: the code on the sheet follows the effective orientation, with the orientation
// a "LAND" or "PORT" word sets.
class CSheetPositionConverter : public CAttrConverter {
 public:
  CSheetPositionConverter(CMemberLists& owner, const SheetPositionSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const SheetPositionSpec& spec_;
};
class AC_Staple : public CSheetPositionConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CSheetPositionConverter(owner, kStaple) {}
};
class AC_Punch : public CSheetPositionConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CSheetPositionConverter(owner, kPunch) {}
};

// Keywords of the base class that the family withdraws.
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

}  // namespace dumarel
