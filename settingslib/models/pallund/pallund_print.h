// The print-setting converters of CQvDdmPallund_a. Paper words depend on the paper size group (804), output
// trays and finishing on the installed options.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace pallund {

using rule_values::X;
using words::kOne;

// ---- paper sizes

// A paper word, its code, and the paper size groups (bit g for group g) in which the paper size and the
// output paper size converters know it.
struct SizeWord {
  const char* word;
  LONG code;
  // The paper and output masks are separate because the two converters can differ on one word:
  // "12X18" is a paper size in group 3 only, but an output size in groups 1 and 3.
  unsigned paperGroups;
  // Zero keeps the word out of the output paper size in every group, as for "A1", "A2" and
  // "10X11".
  unsigned outGroups;
};
// Bits 0 to 4, one for each of the five groups. A sixth group would need its bit added here, or
// the words marked kAll would be missing from it.
inline constexpr unsigned kAll = 0x1F;
// G(3) is 8, and G(0, 2, 3, 4) is 1 + 4 + 8 + 16 = 29, which is every group but group 1.
constexpr unsigned G(int a) { return 1u << a; }
constexpr unsigned G(int a, int b) { return G(a) | G(b); }
constexpr unsigned G(int a, int b, int c) { return G(a) | G(b) | G(c); }
constexpr unsigned G(int a, int b, int c, int d) { return G(a, b) | G(c, d); }

// The order here becomes the row order in every group. Each word and each code appears once. The
// User codes come in two blocks, 262 to 266 for User1 to User5 and 287 to 301 for User6 to User20,
// so no single offset turns a User number into its code.
inline constexpr SizeWord kSizes[] = {
    {"A1", 270, kAll, 0},
    {"A2", 66, kAll, 0},
    {"A3", 8, kAll, kAll},
    {"B4", 12, G(1, 2), G(1, 2)},
    {"A4", 9, kAll, kAll},
    {"B5", 13, kAll, kAll},
    {"A5", 11, kAll, kAll},
    {"B6", 88, G(1, 2), G(1, 2)},
    {"A6", 70, kAll, kAll},
    {"Hagaki", 43, G(1), G(1)},
    {"JENVCHOU3YOU", 269, G(1), G(1)},
    {"C4", 30, kAll, kAll},
    {"C5", 28, kAll, kAll},
    {"16KAI", 258, G(2), G(2)},
    {"8KAI", 257, G(2), G(2)},
    {"16KAIW", 283, G(2), G(2)},
    {"8KAIW", 282, G(2), G(2)},
    {"8.5X11", 1, kAll, kAll},
    {"8.5X14", 5, kAll, kAll},
    {"4X6", 278, G(0, 2, 3, 4), G(0, 2, 3, 4)},
    {"5X7", 279, kAll, kAll},
    {"5.5X8.5", 6, G(0, 3, 4), G(0, 3, 4)},
    {"7.25X10.5", 7, G(0, 3, 4), G(0, 3, 4)},
    {"8X10", 259, G(0, 3, 4), G(0, 3, 4)},
    {"8.46X12.4", 280, G(0, 3, 4), G(0, 3, 4)},
    {"8.5X13", 14, kAll, kAll},
    {"9X11", 44, kAll, kAll},
    {"10X11", 45, kAll, 0},
    {"11X15", 276, kAll, kAll},
    {"11X17", 3, kAll, kAll},
    {"12X18", 260, G(3), G(1, 3)},
    {"A4Cover", 281, kAll, kAll},
    {"OhhukuHagakiYoko", 82, G(1), G(1)},
    {"COM10", 20, G(0, 2, 3, 4), G(0, 2, 3, 4)},
    {"DL", 27, G(0, 2, 3, 4), G(0, 2, 3, 4)},
    {"Monarch", 37, G(0, 2, 3, 4), G(0, 2, 3, 4)},
    {"User1", 262, kAll, kAll},   {"User2", 263, kAll, kAll},   {"User3", 264, kAll, kAll},
    {"User4", 265, kAll, kAll},   {"User5", 266, kAll, kAll},   {"User6", 287, kAll, kAll},
    {"User7", 288, kAll, kAll},   {"User8", 289, kAll, kAll},   {"User9", 290, kAll, kAll},
    {"User10", 291, kAll, kAll},  {"User11", 292, kAll, kAll},  {"User12", 293, kAll, kAll},
    {"User13", 294, kAll, kAll},  {"User14", 295, kAll, kAll},  {"User15", 296, kAll, kAll},
    {"User16", 297, kAll, kAll},  {"User17", 298, kAll, kAll},  {"User18", 299, kAll, kAll},
    {"User19", 300, kAll, kAll},  {"User20", 301, kAll, kAll},
};

// The words of group `g` for the paper size (`out` false) or the output paper size, {word, code} in order.
template <int g, bool out>
constexpr auto GroupRows() {
  // The matches are counted first because the array size must be a constant expression. The
  // condition has to stay the same as in the filling loop below: a smaller count would overrun the
  // array, a larger one would leave blank rows at its end.
  constexpr size_t n = [] {
    size_t k = 0;
    // The comparison turns the masked bit into 0 or 1. Without it, a word of group 3 would add 8
    // to the count.
    for (const SizeWord& s : kSizes) k += ((out ? s.outGroups : s.paperGroups) & G(g)) != 0;
    return k;
  }();
  // Two Args for each word. The paper sizes of group 0 come to 46 words, so 92 Args.
  std::array<Arg, 2 * n> rows{};
  size_t at = 0;
  for (const SizeWord& s : kSizes)
    if ((out ? s.outGroups : s.paperGroups) & G(g)) {
      // The word goes before its code, the same layout as in the tables written out by hand below.
      rows[at++] = s.word;
      rows[at++] = s.code;
    }
  return rows;
}

// The list needs its own end marker because 0 is a real group number here and can't end it.
inline constexpr LONG kGroup0[] = {0, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kGroup3[] = {3, kListEnd};
inline constexpr LONG kGroup4[] = {4, kListEnd};
// These gates serve both the paper size and the output paper size, so the two converters always
// agree on which group applies.
inline constexpr ConvGate kInGroup0[] = {{804, kGroup0}};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroup2[] = {{804, kGroup2}};
inline constexpr ConvGate kInGroup3[] = {{804, kGroup3}};
inline constexpr ConvGate kInGroup4[] = {{804, kGroup4}};

inline constexpr DWORD kPaperSizeT[] = {8};
// Groups 0 and 4 come out with the same words, and group 3 has the same ones plus "12X18". Groups
// 1 and 2 are the ones that add B4 and B6.
inline constexpr auto kPaperGroup0Rows = GroupRows<0, false>();
inline constexpr auto kPaperGroup1Rows = GroupRows<1, false>();
inline constexpr auto kPaperGroup2Rows = GroupRows<2, false>();
inline constexpr auto kPaperGroup3Rows = GroupRows<3, false>();
inline constexpr auto kPaperGroup4Rows = GroupRows<4, false>();
// The five specs share keyword, number and target item; only the rows and the gate on 804 differ.
inline constexpr ConverterSpec kPaperGroup0{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup0Rows, kInGroup0};
inline constexpr ConverterSpec kPaperGroup1{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup1Rows, kInGroup1};
inline constexpr ConverterSpec kPaperGroup2{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup2Rows, kInGroup2};
inline constexpr ConverterSpec kPaperGroup3{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup3Rows, kInGroup3};
inline constexpr ConverterSpec kPaperGroup4{"AC_PaperSize", 1041, kPaperSizeT, kPaperGroup4Rows, kInGroup4};
// Without a group (804 absent or outside 0 to 4) no word is known.
inline constexpr ConverterChoice kPaperSizeChoices[] = {
    {&kPaperGroup0}, {&kPaperGroup1}, {&kPaperGroup2}, {&kPaperGroup3}, {&kPaperGroup4},
};
// Since 804 holds one value at a time, at most one of the five gates matches its value, and the
// order of the choices carries no meaning. A new group needs a gate, rows and a choice of its own.
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheChoice({"AC_PaperSize", kPaperSizeChoices});

// The partner size of a size pair, when the paper size converter did not take the word.
inline constexpr DWORD kMixPageSizeT[] = {327};
// The codes are crossed on purpose. In kSizes "A3" is 8 and "A4" is 9, so "A3" gives 9 here and
// "A4" gives 8; B4 and B5, and the two 8K and 16K pairs, swap in the same way. A change to one of
// these codes in kSizes has to be made here on the partner's row.
inline constexpr Arg kMixPageSizeRows[] = {
    "A3",     9,
    "B4",     13,
    "A4",     8,
    "B5",     12,
    "16KAI",  257,
    "8KAI",   258,
    "16KAIW", 282,
    "8KAIW",  283,
};
// It has the same number as AC_PaperSize but its own target item, 327, and no gate on the paper
// size group, so "16KAI" is known here in every group.
inline constexpr ConverterSpec AC_PaperSize_MixPageSize{"AC_PaperSize_MixPageSize", 1041, kMixPageSizeT,
                                                        kMixPageSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
// 267 is not a size code in kSizes, so it can't be mistaken for a real output size. The 267 in
// kSetDefaultT is an item number and has nothing to do with it.
inline constexpr Arg kSameAsPaperSizeRow[] = {"SameAsPaperSize", 267};
// "SameAsPaperSize" is joined on in front of the group's own sizes, so it is offered in all five
// groups. Group 0 has 1 + 43 rows, as the three paper-only words drop out.
inline constexpr auto kOutGroup0Rows = words::Rows(kSameAsPaperSizeRow, GroupRows<0, true>());
inline constexpr auto kOutGroup1Rows = words::Rows(kSameAsPaperSizeRow, GroupRows<1, true>());
inline constexpr auto kOutGroup2Rows = words::Rows(kSameAsPaperSizeRow, GroupRows<2, true>());
inline constexpr auto kOutGroup3Rows = words::Rows(kSameAsPaperSizeRow, GroupRows<3, true>());
inline constexpr auto kOutGroup4Rows = words::Rows(kSameAsPaperSizeRow, GroupRows<4, true>());
inline constexpr ConverterSpec kOutGroup0{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup0Rows, kInGroup0};
inline constexpr ConverterSpec kOutGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup1Rows, kInGroup1};
inline constexpr ConverterSpec kOutGroup2{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup2Rows, kInGroup2};
inline constexpr ConverterSpec kOutGroup3{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup3Rows, kInGroup3};
inline constexpr ConverterSpec kOutGroup4{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup4Rows, kInGroup4};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {
    {&kOutGroup0}, {&kOutGroup1}, {&kOutGroup2}, {&kOutGroup3}, {&kOutGroup4},
};
inline constexpr ChoiceSpec AC_OutPaperSize = TargetsBeforeTheChoice({"AC_OutPaperSize", kOutPaperSizeChoices});

// ---- defaults and colour

// Only the empty value. The output tray is the inner lower tray when the inner output tray is installed, and
// the listed paper types (not offered for every tray) go back to 0.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 320, 326, 481, 267, 325, 321, 332,
                                         336, 339, 334, 331, 444, 266, 4102, 388};
// One row: the word, then one value for each of the 18 items of kSetDefaultT in the same order. So
// item 8 gets 9 (A4), 262 gets 267 (same as the paper size), 265 gets 7 (Auto), the twelve items
// from 320 to 444 get 0, 266 gets outBin, 4102 gets 48 and 388 gets paperType. An item added to
// one list must be added at the same place in the other.
constexpr std::array<Arg, 19> SetDefaultRows(LONG outBin, int paperType) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, outBin, 48, paperType};
}
// Of these, kPaperTypeWords has words only for 12, 2, 3 and 9 (Thin, SuperThick, OHP and Label).
// Thick, code 1, is not listed and so is not reset.
inline constexpr LONG kResetPaperTypes[] = {12, 7, 2, 8, 3, 9, 25, 29, 30, kListEnd};
inline constexpr ConvGate kInnerTrayAndReset[] = {{798, kOne}, {388, kResetPaperTypes}};
inline constexpr ConvGate kInnerTray[] = {{798, kOne}};
inline constexpr ConvGate kReset[] = {{388, kResetPaperTypes}};
// The four row sets cover each pairing of the two conditions. With the inner tray installed and
// paper type 3, item 266 gets 26 and item 388 gets 0; with paper type 1 the bin is still 26, but
// the row holds X for 388 instead of a reset.
inline constexpr auto kSetDefaultInnerResetRows = SetDefaultRows(26, 0);
inline constexpr auto kSetDefaultInnerRows = SetDefaultRows(26, X);
inline constexpr auto kSetDefaultResetRows = SetDefaultRows(1, 0);
inline constexpr auto kSetDefaultRows = SetDefaultRows(1, X);
inline constexpr ConverterSpec kSetDefaultInnerReset{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                     kSetDefaultInnerResetRows, kInnerTrayAndReset};
inline constexpr ConverterSpec kSetDefaultInner{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultInnerRows,
                                                kInnerTray};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kReset};
// It has no gate and fits any state, so it must stay last among the choices, behind the spec with
// both conditions and the two with one.
inline constexpr ConverterSpec kSetDefaultPlain{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultInnerReset}, {&kSetDefaultInner}, {&kSetDefaultReset}, {&kSetDefaultPlain},
};
// The inner tray and the paper type asked only for the empty text, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
// This is the only word in the table; there is none for colour.
inline constexpr Arg kColorModeRows[] = {"BlackAndWhite", 1};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// ---- trays and output

// The first word that matches decides: side tray, finisher, then the inner trays or the main tray.
inline constexpr ConvGate kSideTray{780, kOne};
inline constexpr ConvGate kFinisher{773, kOne};
inline constexpr ConvGate kInnerOutputTray{798, kOne};
inline constexpr DWORD kOutBinT[] = {266, 444};
// Each row is a word, the value for 266 and the value for 444; only "SideJun" has a value for 444.
// "MainTray" stands twice, first as 26 and then as 1, and the order matters because the first
// usable row wins.
inline constexpr Arg kOutBinRows[] = {
    "SideJun",         15, 2,
    "Finisher",        12, X,
    "CenterUpperTray", 25, X,
    "CenterLowerTray", 26, X,
    "MainTray",        26, X,
    "MainTray",        1,  X,
};
// A gate covers the run of rows from its first word to its last. The third one ends at the first
// "MainTray", so the second stays ungated: with the inner trays installed "MainTray" gives 26, and
// without them it falls through to 1.
inline constexpr WordGate kOutBinGates[] = {
    {"SideJun", "SideJun", kSideTray},
    {"Finisher", "Finisher", kFinisher},
    {"CenterUpperTray", "MainTray", kInnerOutputTray},
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinGates};

inline constexpr DWORD kPaperSourceT[] = {265};
// The codes don't follow the tray numbers: Tray2 is 3, Tray3 is 2 and Tray4 is 257. "Tray5" and
// "MSI" are two words for code 4. "Auto" has to stay the first row, because the cover tray
// converter leaves it out by position.
inline constexpr Arg kPaperSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray5", 4,
    "MSI",   4,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows};

// "Job" and "Set" need the offset-catch tray or else the finisher, asked at the word.
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
    "Job",  1,
    "Set",  2,
};
// The last number picks which copy of the "Job" to "Set" run the gate is for, 0 for the first and
// 1 for the second. With only the finisher installed, "Job" is turned down in the first copy and
// found in the second, with the same code 1. This is how the rows express "either option".
inline constexpr WordGate kOffsetCatchGates[] = {{"Job", "Set", {770, kOne}, 0}, {"Job", "Set", {773, kOne}, 1}};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows, {},
                                              kOffsetCatchGates};

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both give 0, so the stored value no longer tells which word was used.
inline constexpr Arg kUnsetupRow[] = {"Unsetup", 0};
// The first row is kept out of this list because the two converters that share it begin
// differently, with "Unsetup" here and "Anything" for automatic selection.
inline constexpr Arg kPaperTypeWords[] = {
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
inline constexpr auto kPaperTypeRows = words::Rows(kUnsetupRow, kPaperTypeWords);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
// Uses the paper source rows whole, so the insert sheets can also come from "Auto".
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kPaperSourceRows};

// Stored printing needs the hard disk.
inline constexpr ConvGate kHardDisk{771, kOne};
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
// The gate names the first and last word of a run in words::kPrintTypeRows, so a change of the row
// order there also changes which words need the disk.
inline constexpr WordGate kStoredNeedsDisk[] = {{"Yes", "Delayed", kHardDisk}};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kStoredNeedsDisk};

inline constexpr DWORD kCoverTypeT[] = {332};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

inline constexpr DWORD kCoverBinT[] = {333};
// Skipping two Args drops one whole row, the word "Auto" and its code, so a cover must name a real
// tray.
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT,
                                           std::span<const Arg>(kPaperSourceRows).subspan(2)};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoRows;
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

inline constexpr DWORD kResT[] = {20, 21, 443};
using words::kResRows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
// 48 is not the code of any word in kPaperTypeWords, so "Anything" stays distinct from the real
// types. It is also what AC_SPL_SetDefault gives item 4102.
inline constexpr Arg kAnythingRow[] = {"Anything", 48};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(kAnythingRow, kPaperTypeWords);
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

inline constexpr DWORD kTextSmoothingT[] = {475};
inline constexpr ConverterSpec AC_TextSmoothing{"AC_TextSmoothing", 1095, kTextSmoothingT, words::kYesNoRows};

// Only the paper margin item, without the second item of the common converter.
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, words::kYesNoRows};

// Common keywords this family does not offer.
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_NumColors{"AC_NumColors", 1355};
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

}  // namespace pallund
