// The setting converters of CQvDdmDrisel_40.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/models/palven/palven_print.h"
#include "settingslib/models/rhudal/rhudal_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace drisel {

using rule_values::X;
using words::kOne;

// The converters of the Rhudal and Palven families that this family takes as they are.
using palven::AC_AdjustColorBalance;
using palven::AC_AdjustColorHigh;
using palven::AC_AdjustColorLow;
using palven::AC_AdjustColorMid;
using palven::AC_AdjustObjectChroma;
using palven::AC_AdjustQuality;
using palven::AC_CoverType;
using palven::AC_GraphGrayGuarantee;
using palven::AC_GrayH;
using palven::AC_ICCProfileImage;
using palven::AC_ICCProfileImageFile;
using palven::AC_ICCProfileMonitorFile;
using palven::AC_IntentType;
using palven::AC_ProfileGamma;
using palven::AC_ProfileType;
using palven::AC_ProfileWhitePoint;
using palven::AC_Res;
using palven::AC_SintenBoxNumber;
using palven::AC_SintenBoxPassword;
using palven::AC_SPL_SetColorMode;
using palven::AC_TextGrayGuarantee;
using palven::AC_Trapping;
using palven::AC_VagueAuto;
using rhudal::AC_PrintType;

// A converter reads each of its conditions once, after its targets and before it compares any word; the
// settings that only decide a matched word's values (the sheet of a position, the bin of "NotSpecified") are
// read at that word.

// Gate value lists of the installed options and the paper-size groups (804).
inline constexpr ConvGate kFinisher{773, kOne};
inline constexpr ConvGate kFinisherGate[] = {kFinisher};
inline constexpr LONG kGroups0To4[] = {0, 1, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr ConvGate kKnownGroup[] = {{804, kGroups0To4}};

// Only the empty value: the twenty targets before the punch settings back to their defaults; the paper type
// becomes "Normal" only from the listed types, asked once the word matched.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267,  325, 321, 332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0,
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, X, 0, 0,
};
inline constexpr WordGate kResetType[] = {{"", "", {388, palven::kResetPaperTypes}}};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows, {},
                                                 kResetType};

// Paper words: the paper code and its companion (twice or half the size); every word only in a known
// paper-size group, the regional papers only in theirs.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270, X,
    "A2",               66,  X,
    "A3",               8,   9,
    "A4",               9,   8,
    "B5",               13,  12,
    "A5",               11,  X,
    "A6",               70,  X,
    "C4",               30,  X,
    "C5",               28,  X,
    "8.5X11",           1,   3,
    "8.5X14",           5,   X,
    "5X7",              279, X,
    "8.5X13",           14,  X,
    "9X11",             44,  X,
    "10X11",            45,  X,
    "11X15",            276, X,
    "11X17",            3,   1,
    "A4Cover",          281, X,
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
    "COM10",            20,  X,
    "DL",               27,  X,
    "Monarch",          37,  X,
    "4X6",              278, X,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "8.46X12.4",        280, X,
    "B4",               12,  13,
    "B6",               88,  X,
    "Hagaki",           43,  X,
    "JENVCHOU3YOU",     269, X,
    "OhhukuHagakiYoko", 82,  X,
    "16KAIW",           283, 282,
    "8KAIW",            282, 283,
    "16KAI",            258, 257,
    "8KAI",             257, 258,
};
inline constexpr WordGate kPaperGroups[] = {
    {"COM10", "4X6", {804, kGroups0234}},   {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"B4", "B6", {804, kGroups12}},         {"Hagaki", "OhhukuHagakiYoko", {804, kGroup1}},
    {"16KAIW", "8KAI", {804, kGroup2}},
};
inline constexpr ConverterSpec AC_PaperSize = AskingConditions(
    {"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, kKnownGroup, kPaperGroups}, ConvConditions::AfterTheTargets);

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
inline constexpr ConverterSpec AC_OutPaperSize =
    AskingConditions({"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, kKnownGroup, kPaperGroups},
                     ConvConditions::AfterTheTargets);

// The finisher's bins need the finisher.
inline constexpr WordGate kFinisherBins[] = {{"Finisher", "OutputTray", kFinisher}};
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray",   1,
    "Finisher",   12,
    "OutputTray", 23,
};
inline constexpr ConverterSpec AC_OutBin = AskingConditions({"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kFinisherBins},
                                                        ConvConditions::AfterTheTargets);

// Tray words: "Tray3" and "Tray4" need the two-tray module (805 = 1), the large ones the large module (805 =
// 2), "Tray6" the high-capacity feeder; covers take no "Auto" and no "MSI".
inline constexpr LONG kModule1[] = {1, kListEnd};
inline constexpr LONG kModule2[] = {2, kListEnd};
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kBaseTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray5", words::kTray5,
};
inline constexpr Arg kMsiRows[] = {
    "MSI", words::kMsi,
};
inline constexpr Arg kOptionTrayRows[] = {
    "Tray3",      words::kTray3,
    "Tray4",      words::kTray4,
    "Tray3Large", 261,
    "Tray4Large", 262,
    "Tray6",      words::kTray6,
};
inline constexpr WordGate kOptionTrays[] = {
    {"Tray3", "Tray4", {805, kModule1}},
    {"Tray3Large", "Tray4Large", {805, kModule2}},
    {"Tray6", "Tray6", {769, kOne}},
};
inline constexpr auto kSourceRows =
    words::Rows(words::Rows(words::Rows(kAutoTrayRows, kBaseTrayRows), kMsiRows), kOptionTrayRows);
inline constexpr auto kCoverTrayRows = words::Rows(kBaseTrayRows, kOptionTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(
    {"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kOptionTrays}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin = AskingConditions(
    {"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows, {}, kOptionTrays}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_CoverBin = AskingConditions(
    {"AC_CoverBin", 1130, kCoverBinT, kCoverTrayRows, {}, kOptionTrays}, ConvConditions::AfterTheTargets);

// Offset stacking needs the offset-catch tray or the finisher; without either only "None".
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetNoneRows[] = {
    "None", 0,
};
inline constexpr Arg kOffsetRows[] = {
    "Job", 1,
    "Set", 2,
};
inline constexpr auto kOffsetCatchRows = words::Rows(kOffsetNoneRows, kOffsetRows);
inline constexpr ConvGate kOffsetTray[] = {{770, kOne}};
inline constexpr ConverterSpec kOffsetByTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows, kOffsetTray};
inline constexpr ConverterSpec kOffsetByFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                 kFinisherGate};
inline constexpr ConverterSpec kOffsetNone{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetNoneRows};
inline constexpr ConverterChoice kOffsetCatchChoices[] = {{&kOffsetByTray}, {&kOffsetByFinisher}, {&kOffsetNone}};
inline constexpr ChoiceSpec AC_OffsetCatch = TargetsBeforeTheChoice({"AC_OffsetCatch", kOffsetCatchChoices});

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kUnsetupRows[] = {
    "Unsetup", 0,
};
inline constexpr Arg kPaperTypeCodeRows[] = {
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
inline constexpr auto kPaperTypeRows = words::Rows(kUnsetupRows, kPaperTypeCodeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr Arg kAnythingRows[] = {
    "Anything", 48,
};
inline constexpr auto kPaperTypeForApsRows = words::Rows(kAnythingRows, kPaperTypeCodeRows);
inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// A confidential document name of at most 12 bytes.
inline constexpr DWORD kConfidentialNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kConfidentialNameT,
                                                           ConvKind::Text, 0, 12};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoRows;
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// ---- staple and punch positions

// Position (320), code (326), mixed-size flag (342) and orientation (7): every word but "None" needs the
// finisher (773, asked after the targets); a position's code by the sheet, read as the word needs it.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The same for the punch position (341), code (344), mixed-size flag (343) and orientation (7).
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- output selection: with the finisher the stacker and the output tray; "NotSpecified" takes the
// finisher's bin when the sheets are stapled or offset without the offset-catch tray, else the main tray.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kFinisherOutputRows[] = {
    "HighCapacityStacker", 1,  12,
    "OutputTray",          14, 23,
    "NotSpecified",        0,  12,
    "NotSpecified",        0,  12,
    "NotSpecified",        0,  1,
};
inline constexpr Arg kToMainTrayRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr LONG kZeroList[] = {0, kListEnd};
// The finisher's bin for staples (320), else for an offset (331) without the offset-catch tray (770).
inline constexpr WordGate kFinisherBinGates[] = {
    {"NotSpecified", "NotSpecified", {320, kZeroList, true}},
    {"NotSpecified", "NotSpecified", {770, kOne, true}, 1},
    {"NotSpecified", "NotSpecified", {331, kZeroList, true}, 1},
};
inline constexpr ConverterSpec kSelectionFinisher{"AC_OutputSelection", 1168, kOutputSelectionT, kFinisherOutputRows,
                                                  kFinisherGate, kFinisherBinGates};
inline constexpr ConverterSpec kSelectionPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kToMainTrayRows};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {{&kSelectionFinisher}, {&kSelectionPlain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});

inline constexpr DWORD kTrustMarkingT[] = {504};
inline constexpr ConverterSpec AC_TrustMarking{"AC_TrustMarking", 1379, kTrustMarkingT, words::kYesNoRows};

// Keywords of the base class that this family withdraws besides those of the Palven family.
inline constexpr RefusedSpec AC_NumColors{"AC_NumColors", 1355};

}  // namespace drisel
