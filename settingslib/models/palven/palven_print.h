// The setting converters of CQvDdmPalven_15 and of its second printer model.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace palven {

using rule_values::X;

// Paper-size groups (804) that offer a paper.
inline constexpr LONG kGroup1[] = {1, kListEnd};
// Groups 0, 1 and 4 are also the driver values that kPaperSizeGroup maps, so a new group has to be
// entered in both places.
inline constexpr LONG kGroups04[] = {0, 4, kListEnd};

// Only the empty value: the sixteen targets before the paper type back to their defaults; the paper type
// becomes "Normal" only from the listed types.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 481, 267, 325, 321, 332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388};
// 12, 2, 3 and 9 are "Thin", "SuperThick", "OHP" and "Label" of kPaperTypeRows. The other five
// have no word there, so the reset also covers types that AC_PaperType cannot write.
inline constexpr LONG kResetPaperTypes[] = {12, 7, 2, 8, 3, 9, 25, 29, 30, kListEnd};
// The paper type is asked only once the empty value matched: from a listed type the first row, else the second.
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0,
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, X,
};
// The two rows differ only in their last value, the one for 388. A set holding 12 there ends with
// 0, "Normal"; one holding 13, "User1", meets the X of the second row and keeps 13.
inline constexpr WordGate kResetType[] = {{"", "", {388, kResetPaperTypes}}};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows, {},
                                                 kResetType};

// Paper words: the paper code and its companion (twice or half the size); every word only in a known
// paper-size group, the regional papers only in theirs.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// The values follow the order of kPaperSizeT. "A4" writes 9 to 8 and 8, the code of "A3", to 327;
// "A3" writes them the other way round. X leaves 327 as it is. The codes of the user papers are
// not one run: "User5" is 266 and "User6" is 287. The 262 of "User1" is a paper code and has
// nothing to do with attribute 262.
inline constexpr Arg kPaperSizeRows[] = {
    "A1",           270, X,
    "A2",           66,  X,
    "A3",           8,   9,
    "B4",           12,  13,
    "A4",           9,   8,
    "B5",           13,  12,
    "A5",           11,  X,
    "Hagaki",       43,  X,
    "JENVCHOU3YOU", 269, X,
    "C5",           28,  X,
    "COM10",        20,  X,
    "DL",           27,  X,
    "Monarch",      37,  X,
    "16KAI",        258, 257,
    "8KAI",         257, 258,
    "16KAIW",       283, 282,
    "8KAIW",        282, 283,
    "8.5X11",       1,   3,
    "8.5X14",       5,   X,
    "4X6",          278, X,
    "5.5X8.5",      6,   X,
    "7.25X10.5",    7,   X,
    "8.5X13",       14,  X,
    "10X11",        45,  X,
    "11X15",        276, X,
    "11X17",        3,   1,
    "User1",        262, X,
    "User2",        263, X,
    "User3",        264, X,
    "User4",        265, X,
    "User5",        266, X,
    "User6",        287, X,
    "User7",        288, X,
    "User8",        289, X,
    "User9",        290, X,
    "User10",       291, X,
    "User11",       292, X,
    "User12",       293, X,
    "User13",       294, X,
    "User14",       295, X,
    "User15",       296, X,
    "User16",       297, X,
    "User17",       298, X,
    "User18",       299, X,
    "User19",       300, X,
    "User20",       301, X,
};
// The words of a table without the dropped ones (`Lines` lines of `Stride` values stay).
template <size_t Stride, size_t Lines>
constexpr auto WordsWithout(std::span<const Arg> rows, std::span<const std::string_view> dropped) {
  // The size is fixed by the caller, so `Lines` must be exactly the number of words left. The
  // tables built from this are constexpr, which turns either throw below into a failed build
  // instead of a run-time error.
  std::array<Arg, Stride * Lines> out{};
  size_t at = 0;
  for (size_t line = 0; line < rows.size() / Stride; ++line) {
    const std::string_view word = rows[Stride * line].text();
    bool drop = false;
    // Whole words are compared, so dropping "16KAI" does not drop "16KAIW"; each needs its own
    // entry.
    for (std::string_view d : dropped) drop = drop || d == word;
    if (drop) continue;
    // Reached when `Lines` is too small or when a dropped word is misspelt and so matches nothing:
    // with one of six names wrong, 41 lines would have to fit in 40.
    if (at + Stride > out.size()) throw "more words than the table holds";
    for (size_t k = 0; k < Stride; ++k) out[at++] = rows[Stride * line + k];
  }
  // The opposite case: too large a `Lines` would leave empty lines at the end of the table.
  if (at != out.size()) throw "a word of the table is missing";
  return out;
}
// Group 1 lacks "4X6"; groups 0 and 4 lack the regional papers.
inline constexpr std::string_view kNotInGroup1[] = {"4X6"};
// The same six papers are kGroup1Only in palven_rules.cpp, which DEVAC_PaperSizeGroup replaces by
// "A4" when the group changes; the two lists have to agree.
inline constexpr std::string_view kNotInGroups04[] = {"Hagaki", "JENVCHOU3YOU", "16KAI", "8KAI", "16KAIW", "8KAIW"};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroups04[] = {{804, kGroups04}};
// The targets first, then group 1, else group 0 or 4, each asked of the set; another group takes no word.
inline constexpr auto kPaperSizeGroup1Rows = WordsWithout<3, 45>(kPaperSizeRows, kNotInGroup1);
// Of the 46 paper words six are dropped, which leaves 40; the table for group 1 drops one and
// keeps 45.
inline constexpr auto kPaperSizeGroups04Rows = WordsWithout<3, 40>(kPaperSizeRows, kNotInGroups04);
inline constexpr ConverterSpec kPaperSizeGroup1{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroup1Rows, kInGroup1};
// Name, number and targets equal those of kPaperSizeGroup1; just the rows and the gate differ, so
// the two act as one setting.
inline constexpr ConverterSpec kPaperSizeGroups04{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeGroups04Rows,
                                                  kInGroups04};
// No group is in both gates, so at most one of the two tables fits a given group.
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeGroup1}, {&kPaperSizeGroups04}};
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheGatesInTurn({"AC_PaperSize", kPaperSizeChoices});

// The output size: "SameAsPaperSize", then the paper words but those the output size cannot take, with their
// paper code alone.
inline constexpr std::string_view kNoOutputSize[] = {"A1", "A2", "10X11", "11X15"};
// Built once at compile time by a lambda that is called on the spot. The 46 paper words less four,
// plus "SameAsPaperSize", make 43 lines of two values. An index past the array does not compile in
// a constant expression, so the loop needs no bounds check of its own.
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
    // Takes the paper code and passes over the third value, the companion, because this setting
    // has 262 as its single target.
    rows[at++] = kPaperSizeRows[3 * line + 1];
  }
  // Fails the build when a name in kNoOutputSize occurs twice there, since the array is then sized
  // for fewer words than the loop copies, or too many are dropped.
  if (at != rows.size()) throw "an output-size word is missing";
  return rows;
}();
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeGroup1Rows = WordsWithout<2, 42>(kOutPaperSizeRows, kNotInGroup1);
// None of the words in kNotInGroups04 was dropped before, so 43 lines less six give 37.
// "SameAsPaperSize" is in neither list and stays available in every group served.
inline constexpr auto kOutPaperSizeGroups04Rows = WordsWithout<2, 37>(kOutPaperSizeRows, kNotInGroups04);
inline constexpr ConverterSpec kOutPaperSizeGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeGroup1Rows,
                                                   kInGroup1};
inline constexpr ConverterSpec kOutPaperSizeGroups04{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                     kOutPaperSizeGroups04Rows, kInGroups04};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSizeGroup1}, {&kOutPaperSizeGroups04}};
inline constexpr ChoiceSpec AC_OutPaperSize =
    TargetsBeforeTheGatesInTurn({"AC_OutPaperSize", kOutPaperSizeChoices});

// AC_OutputSelection writes 266 too, also with 1, so the two settings share this value.
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

// Tray words; covers take no "Auto".
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
};
// Puts "Auto" in front of the shared tray words, so a tray added to kTrayRows reaches the paper
// source, the insert sheets and the cover together.
inline constexpr auto kTrayWithAutoRows = words::Rows(kAutoTrayRows, kTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
// With no "Auto" for covers, DEVAC_TrayModule moves a cover from a removed tray to Tray1, while
// the paper source and the insert sheets go back to the automatic tray.
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kTrayWithAutoRows};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kTrayWithAutoRows};
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT, kTrayRows};

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both write 0, so the set does not show afterwards which word was given.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",    0,
    "Normal",     0,
    "Thin",       12,
    "Thick",      1,
    "SuperThick", 2,
    "OHP",        3,
    "Label",      9,
    "User1",      13,
    "User2",      14,
    "User3",      15,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

inline constexpr DWORD kCoverTypeT[] = {332};
// CoverFromOtherTray tests 332 for 1 and 2, "Top" and "Blank"; changing these codes means changing
// that check.
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

// Resolution (20, 21) and its code (443).
inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// The single word also puts the output bin in 266 back to 1, the value of "MainTray", so it
// overrides a bin chosen earlier.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
// The codes are those of kPaperTypeRows, with "Anything" added and "Unsetup" left out.
// AC_SPL_SetDefault puts 4102 back to 48, "Anything".
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",   48,
    "Normal",     0,
    "Thin",       12,
    "Thick",      1,
    "SuperThick", 2,
    "OHP",        3,
    "User1",      13,
    "User2",      14,
    "User3",      15,
    "Label",      9,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// Keywords of the base class that the family withdraws.
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
// A refused keyword works only through its line in kMembers, where it takes the place of the
// inherited member of the same name. Without that line the base class's converter would answer the
// keyword again.
inline constexpr RefusedSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128};
inline constexpr RefusedSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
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

// ---- the second printer model

inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
// Not among kMembers, since the first printer model and its fax class do not share this setting.
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

}  // namespace palven
