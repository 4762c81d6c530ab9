// The setting converters of CQvDdmWistrac.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace wistrac {

using rule_values::X;
using words::kOne;

// Only the empty value: the settings back to their defaults; an OHP paper type becomes "Normal", any other
// paper type stays.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 4102, 388};
inline constexpr LONG kOhpType[] = {3, kListEnd};
inline constexpr ConvGate kOhpTypeGate[] = {{388, kOhpType}};
// One value per id of kSetDefaultT after the word, so both lists must change together: 8 gets 9
// ("A4"), 265 gets 7, the ten ids from 481 to 444 get 0, 266 gets 1 ("MainTray"), 4102 gets 48
// ("Anything") and 388 gets 0.
inline constexpr Arg kSetDefaultOhpRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 48, 0,
};
// Equal to the OHP row but for the last column, where X leaves 388 as it is. A changed default has
// to be entered in both rows.
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 48, X,
};
inline constexpr ConverterSpec kSetDefaultOhp{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultOhpRows,
                                              kOhpTypeGate};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
// The gated table must stay first: the second has no gate and would also take the OHP case,
// leaving 388 at 3.
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultOhp}, {&kSetDefault}};
inline constexpr ChoiceSpec AC_SPL_SetDefault =
    TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

// Black and white only.
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// Paper words: the paper code and its companion (twice or half the size).
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// Three entries per line: word, code for 8, companion for 327. "A3" writes 8 and 9, "A4" writes 9
// and 8; X marks a size without a companion. OutputSizeRows steps through this table by threes, so
// a further column would break it. The user codes do not run on: "User5" is 266, "User6" is 287.
inline constexpr Arg kPaperSizeRows[] = {
    "A1",        270, X,
    "A2",        66,  X,
    "A3",        8,   9,
    "A4",        9,   8,
    "A5",        11,  X,
    "B4",        12,  13,
    "B5",        13,  12,
    "Hagaki",    43,  X,
    "You4",      272, X,
    "5.5X8.5",   6,   X,
    "7.25X10.5", 7,   X,
    "8.5X11",    1,   3,
    "8.5X14",    5,   X,
    "8.5X13",    14,  X,
    "10X11",     45,  X,
    "11X15",     276, X,
    "11X17",     3,   1,
    "Monarch",   37,  X,
    "COM10",     20,  X,
    "DL",        27,  X,
    "C5",        28,  X,
    "User1",     262, X,
    "User2",     263, X,
    "User3",     264, X,
    "User4",     265, X,
    "User5",     266, X,
    "User6",     287, X,
    "User7",     288, X,
    "User8",     289, X,
    "User9",     290, X,
    "User10",    291, X,
    "User11",    292, X,
    "User12",    293, X,
    "User13",    294, X,
    "User14",    295, X,
    "User15",    296, X,
    "User16",    297, X,
    "User17",    298, X,
    "User18",    299, X,
    "User19",    300, X,
    "User20",    301, X,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// The output size: "SameAsPaperSize", then the paper words but those the output size cannot take, with their
// paper code alone.
template <size_t N, size_t D>
constexpr auto OutputSizeRows(const Arg (&paperRows)[N], const std::string_view (&dropped)[D]) {
  constexpr size_t kLines = N / 3;
  // Two entries per line, sized on the assumption that each dropped word removes exactly one paper
  // line. The 41 paper words less 4 dropped, plus "SameAsPaperSize", make 38 lines or 76 entries.
  std::array<Arg, 2 * (1 + kLines - D)> rows{};
  size_t at = 0;
  rows[at++] = "SameAsPaperSize";
  rows[at++] = words::kSameAsPaperSize;
  for (size_t line = 0; line < kLines; ++line) {
    const std::string_view word = paperRows[3 * line].text();
    bool drop = false;
    for (std::string_view d : dropped) drop = drop || d == word;
    if (drop) continue;
    // Tested before writing, so that a surplus line cannot run past the array. It comes about when
    // a dropped word matches no paper line or is listed twice. As the result initialises a
    // constexpr variable, the throw stops the build instead of happening at run time.
    if (at + 2 > rows.size()) throw "a dropped output-size word is not a paper word";
    rows[at++] = paperRows[3 * line];
    // Only the paper code is copied; the companion at offset 2 is left out because this converter
    // has a single target.
    rows[at++] = paperRows[3 * line + 1];
  }
  // The opposite case: a dropped word that stands on two paper lines removes both and leaves the
  // array partly unfilled.
  if (at != rows.size()) throw "an output-size word is missing";
  return rows;
}
inline constexpr std::string_view kNoOutputSize[] = {"A1", "A2", "10X11", "11X15"};
inline constexpr auto kOutPaperSizeRows = OutputSizeRows(kPaperSizeRows, kNoOutputSize);
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// The rear tray and the offset catch tray each need their option.
inline constexpr ConvGate kRearTray{796, kOne};
// Also used for the offset-stacking words and for the output selection, so a change here reaches
// all three converters.
inline constexpr ConvGate kOffsetTray{770, kOne};
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray",        1,
    "RearTray",        22,
    "OffsetCatchTray", 14,
};
// A gate names its first and last word, here the same one. "MainTray" has no gate and so depends
// on no option.
inline constexpr WordGate kOutBinOptions[] = {{"RearTray", "RearTray", kRearTray},
                                              {"OffsetCatchTray", "OffsetCatchTray", kOffsetTray}};
// Marzen asks each option at its word; this class asks both after the target, before any word.
inline constexpr ConverterSpec kOutBinAtTheWord{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinOptions};
inline constexpr ConverterSpec AC_OutBin = AskingConditions(kOutBinAtTheWord, ConvConditions::AfterTheTargets);

// Tray words: trays 3 and 4 by their installed kind (801, 802: 1 standard, 2 large); with the manual tray
// (786) "Tray1", "Tray5" and "MSI" feed by hand, without it "Tray1" is the first tray.
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
// The values do not follow the tray numbers: the rules and fallbacks of this family use 3 for
// "Tray2" and 2 for "Tray3". The 262 here is a tray value, unrelated to attribute 262 or to the
// paper code of "User1".
inline constexpr Arg kOptionTrayRows[] = {
    "Tray2",      words::kTray2,
    "Tray3",      words::kTray3,
    "Tray3Large", 261,
    "Tray4",      words::kTray4,
    "Tray4Large", 262,
};
inline constexpr Arg kManualTrayRows[] = {
    "Tray1", words::kMsi,
    "Tray5", words::kMsi,
    "MSI",   words::kMsi,
};
// Kept apart from kManualTrayRows because both define "Tray1" with different values; a joined
// table must take only one of them. Without the manual tray, "Tray5" and "MSI" have no line at
// all.
inline constexpr Arg kFirstTrayRows[] = {
    "Tray1", words::kTray1,
};
// 801 and 802 each hold one kind, so at most one of the two words for a tray passes: with 801 at
// 2, "Tray3Large" passes and "Tray3" does not, and with 801 at 0 neither does.
inline constexpr WordGate kOptionTrays[] = {
    {"Tray3", "Tray3", {801, kOne}},
    {"Tray3Large", "Tray3Large", {801, kTwo}},
    {"Tray4", "Tray4", {802, kOne}},
    {"Tray4Large", "Tray4Large", {802, kTwo}},
};
inline constexpr ConvGate kManualTray[] = {{786, kOne}};
inline constexpr auto kSourceManualRows = words::Rows(words::Rows(kAutoTrayRows, kOptionTrayRows), kManualTrayRows);
inline constexpr auto kSourceRows = words::Rows(words::Rows(kAutoTrayRows, kOptionTrayRows), kFirstTrayRows);
// The cover tables leave out "Auto", which fits DEVAC_CoverBin falling back to a real tray (3)
// where the other two tray settings fall back to 7.
inline constexpr auto kCoverManualRows = words::Rows(kOptionTrayRows, kManualTrayRows);
inline constexpr auto kCoverRows = words::Rows(kOptionTrayRows, kFirstTrayRows);

// The trays' tests in the order of their words: trays 3 and 4 for each kind, then the manual tray.
inline constexpr DWORD kTrayTestOrder[] = {801, 801, 802, 802, 786};
// One tray converter: the table with the manual tray first, else the table without it.
template <const char* Name, LONG Keyword, const DWORD& Target, const auto& ManualRows, const auto& Rows>
struct TrayConverter {
  static constexpr DWORD kTargets[] = {Target};
  static constexpr ConverterSpec kManual{Name, Keyword, kTargets, ManualRows, kManualTray, kOptionTrays};
  // No gate, so this table takes whatever kManual does not. It has to stay the last choice, or the
  // manual-tray table would not be reached.
  static constexpr ConverterSpec kFirst{Name, Keyword, kTargets, Rows, {}, kOptionTrays};
  static constexpr ConverterChoice kChoices[] = {{&kManual}, {&kFirst}};
  // kTrayTestOrder has five entries for the four word gates of kOptionTrays and the gate of
  // kManualTray. 801 and 802 appear twice since each kind is a test of its own; a gate added or
  // removed there has to be matched in the order list.
  static constexpr ChoiceSpec kSpec = EachTestOnceBeforeTheWordsInOrder({Name, kChoices}, kTrayTestOrder);
};
// Named arrays because a string literal cannot be a template argument.
inline constexpr char kPaperSourceName[] = "AC_PaperSource";
inline constexpr char kOHPInsertSheetBinName[] = "AC_OHPInsertSheetBin";
inline constexpr char kCoverBinName[] = "AC_CoverBin";
// Named objects rather than plain numbers, because TrayConverter takes its target by reference and
// needs something with static storage to refer to.
inline constexpr DWORD kPaperSourceId = 265, kOHPInsertSheetBinId = 389, kCoverBinId = 333;
// Only a reference to the static member of the instantiated TrayConverter; the tables and choices
// live there.
inline constexpr const ChoiceSpec& AC_PaperSource =
    TrayConverter<kPaperSourceName, 1000, kPaperSourceId, kSourceManualRows, kSourceRows>::kSpec;
// Shares both row tables with the paper source, so a word added for one is accepted by the other
// as well. Only the name, keyword and target differ.
inline constexpr const ChoiceSpec& AC_OHPInsertSheetBin =
    TrayConverter<kOHPInsertSheetBinName, 1075, kOHPInsertSheetBinId, kSourceManualRows, kSourceRows>::kSpec;
inline constexpr const ChoiceSpec& AC_CoverBin =
    TrayConverter<kCoverBinName, 1130, kCoverBinId, kCoverManualRows, kCoverRows>::kSpec;

// Offset stacking needs the offset catch tray.
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
// Covers "Job" and "Set" but not "None", so stacking can be switched off even when the tray is not
// installed.
inline constexpr WordGate kOffsetWords[] = {{"Job", "Set", kOffsetTray}};
inline constexpr ConverterSpec AC_OffsetCatch = AskingConditions(
    {"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows, {}, kOffsetWords}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both store 0, so the attribute cannot tell them apart afterwards. The 3
// of "OHP" is the value that kOhpType tests in the default setting, and the two must agree.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup", 0,
    "Normal",  0,
    "Recycle", 11,
    "Thick",   1,
    "OHP",     3,
    "User1",   13,
    "User2",   14,
    "User3",   15,
    "User4",   16,
    "User5",   17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Stored and sample prints need the hard disk.
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
// Runs from "Yes" to "Delayed" and leaves "No" ungated. CSR_HDD states the same need on the stored
// values, refusing 1, 2 and 4 in 334 while 771 is 0.
inline constexpr WordGate kStoredPrints[] = {{"Yes", "Delayed", {771, kOne}}};
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kStoredPrints}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kCoverTypeT[] = {332};
// The values 1 and 2 are the ones listed in kCovered, which limits the cover-tray fallback to jobs
// with a cover; a new cover type belongs in both places.
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoRows;
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// Both resolutions and the resolution code.
inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
// With three targets, each line of the shared table has to hold a word and three values, in the
// order 20, 21, 443.
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// The output selection and its bin: unspecified goes to the offset catch tray while it is installed and
// offset stacking is on, else to the main tray; the face-up tray is the rear tray.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
// Differs from kOutputToMainRows only in the bin of "NotSpecified", 14 instead of 1. The pairs
// written, 0 with 14 or 1 and 2 with 22, are those that CSR_OUTPUTBINtoOUTPUTSELECTION allows.
inline constexpr Arg kOutputToOffsetRows[] = {
    "NotSpecified", 0, 14,
    "FaceUpTray",   2, 22,
};
inline constexpr Arg kOutputToMainRows[] = {
    "NotSpecified", 0, 1,
    "FaceUpTray",   2, 22,
};
// Both gates must hold, and the `true` turns the second one round: 331 must not be 0. With 770 at
// 1 and 331 at 2 the bin becomes 14; with 331 at 0, or without the tray, kOutputToMain applies and
// it becomes 1.
inline constexpr ConvGate kOffsetStacking[] = {kOffsetTray, {331, words::kZero, true}};
// Given to both tables, since "FaceUpTray" needs the rear tray whichever of them is chosen.
inline constexpr WordGate kFaceUpTray[] = {{"FaceUpTray", "FaceUpTray", kRearTray}};
inline constexpr ConverterSpec kOutputToOffset{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputToOffsetRows,
                                               kOffsetStacking, kFaceUpTray};
inline constexpr ConverterSpec kOutputToMain{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputToMainRows, {},
                                             kFaceUpTray};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {{&kOutputToOffset}, {&kOutputToMain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    EveryConditionBeforeTheWords({"AC_OutputSelection", kOutputSelectionChoices});

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
// Unlike the paper type, this list has "Anything" (48), the value the default setting writes to
// 4102, and "SuperThick" (2), but no "Unsetup". Codes for words found in both lists are the same,
// which lets rules such as CSR_INPUTBINtoPAPERTYPEAPS use one row table for 388 and 4102.
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",   48,
    "Normal",     0,
    "Recycle",    11,
    "Thick",      1,
    "SuperThick", 2,
    "OHP",        3,
    "User1",      13,
    "User2",      14,
    "User3",      15,
    "User4",      16,
    "User5",      17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// Inherited settings this family does not have.
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
// A refused entry holds just a name and a keyword number, with no target or rows. Supporting such
// a setting takes a ConverterSpec in its place.
inline constexpr RefusedSpec AC_NumColors{"AC_NumColors", 1355};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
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

// The paper margin alone, without the base's second item.
inline constexpr DWORD kPaperMarginT[] = {387};
// One target, so the shared yes/no table supplies one value per word.
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, words::kYesNoRows};

}  // namespace wistrac
