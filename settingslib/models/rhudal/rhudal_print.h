// The setting converters of CQvDdmRhudal.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace rhudal {

using rule_values::X;
using words::kOne;

// A converter with conditions on the installed options reads each of their items once, after its targets and
// before it compares any word.

// Gate value lists of the installed options.
inline constexpr LONG kTwoOrThree[] = {2, 3, kListEnd};
// Differs from kTwoOrThree by the 2: "Tray2" is open at 805 = 2 or 3, while "Tray3" and "Tray4"
// wait for 3.
inline constexpr LONG kThree[] = {3, kListEnd};
// One gate serves both words that lead to the side output tray, "SideJun" of AC_OutBin and
// "FaceUpTray" of AC_OutputSelection, so the two cannot disagree about option 780.
inline constexpr ConvGate kSideTray{780, kOne};
inline constexpr ConvGate kHardDisk{771, kOne};

// Paper-size groups (804) that offer a regional paper.
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
// Serves the sizes that group 2 lacks as well ("5.5X8.5" to "8X10"); kGroups0234 is for the
// envelopes, which group 2 does offer.
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};

// Only the empty value: the sixteen targets back to their defaults; the paper type becomes "Normal" only
// from the listed types, asked once the empty value matched (the first row, else the second).
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 444, 266, 4102, 388};
// Left out are 0, 10, 11 and the user types 13 to 17, which survive a reset: type 21 goes back to
// 0, type 10 stays 10. The listed codes are the same ones that kDuplexTypeRows answers differently
// for duplex, so compare both lists when a paper type is added.
inline constexpr LONG kResetPaperTypes[] = {21, 22, 23, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30, 18, 19, 26, kListEnd};
// After the word, the values stand in the order of kSetDefaultT, so a target added or moved there
// needs the same change in both rows. Traced through: item 8 gets 9 ("A4"), 265 gets 7 (automatic
// selection), 293 gets 2, 266 gets 1 (main tray) and 4102 gets 48 ("Anything"). The two rows
// differ in the last column alone, the one for 388.
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 48, 0,
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 48, X,
};
inline constexpr WordGate kResetType[] = {{"", "", {388, kResetPaperTypes}}};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows, {},
                                                 kResetType};

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// Paper words: the paper code and its companion (twice or half the size); regional papers only in their
// paper-size groups.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// Each row is the word, the code for item 8 and the companion for item 327. "A3" gives 8 and 9,
// "A4" gives 9 and 8, so companions point at each other; "A5" has none. The order of the rows
// matters, because kPaperGroups names runs of neighbouring words, and the stride of three is
// relied on by kOutPaperSizeRows.
inline constexpr Arg kPaperSizeRows[] = {
    "A1",           270, X,
    "A2",           66,  X,
    "A3",           8,   9,
    "A4",           9,   8,
    "A5",           11,  X,
    "A6",           70,  X,
    "B5",           13,  12,
    "8.5X11",       1,   3,
    "8.5X13",       14,  X,
    "8.5X14",       5,   X,
    "10X11",        45,  X,
    "11X17",        3,   1,
    "12X18",        260, X,
    "C5",           28,  X,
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
    "B4",           12,  13,
    "B6",           88,  X,
    "Hagaki",       43,  X,
    "You2",         31,  X,
    "You3",         271, X,
    "You4",         272, X,
    "JENVCHOU3",    73,  X,
    "JENVCHOU3YOU", 269, X,
    "COM10",        20,  X,
    "DL",           27,  X,
    "Monarch",      37,  X,
    "16KAI",        258, 257,
    "8KAI",         257, 258,
    "5.5X8.5",      6,   X,
    "7.25X10.5",    7,   X,
    "8X10",         259, X,
};
// Each gate spans the rows from its first word to its last, so a row inserted between "COM10" and
// "Monarch" would inherit their groups. With 804 = 1, "Hagaki" passes and "COM10" does not.
// SourceTrays and the kSizeGroup...Lacks lists in the rules header hold the same split by paper
// code (20, "COM10", is in kSizeGroup1Lacks), so change all of them together.
inline constexpr WordGate kPaperGroups[] = {
    {"B4", "B6", {804, kGroups12}},         {"Hagaki", "JENVCHOU3YOU", {804, kGroup1}},
    {"COM10", "Monarch", {804, kGroups0234}}, {"16KAI", "8KAI", {804, kGroup2}},
    {"5.5X8.5", "8X10", {804, kGroups034}},
};
// Because the conditions are asked up front, 804 is read even for a word such as "A4" that no gate
// covers.
inline constexpr ConverterSpec AC_PaperSize = AskingConditions(
    {"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperGroups}, ConvConditions::AfterTheTargets);

// The output size: "SameAsPaperSize", then the paper words but those the output size cannot take, with their
// paper code alone.
inline constexpr std::string_view kNoOutputSize[] = {"A1", "A2", "10X11"};
// Built at compile time from kPaperSizeRows, so a paper word added there reaches both converters.
// The 50 paper lines less 3 dropped words plus "SameAsPaperSize" make 48 rows of two entries, 96
// in all.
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
    // The dropped sizes are those that CSR_OUTPUTPAPERSIZEtoPAPERSIZE lists as printing only when
    // scaled to another size, so they make no sense as the output size itself.
    if (dropped) continue;
    rows[at++] = kPaperSizeRows[3 * line];
    // The third column is skipped because AC_OutPaperSize has a single target, 262, and thus no
    // place for a companion code.
    rows[at++] = kPaperSizeRows[3 * line + 1];
  }
  // Reached during constant evaluation, the throw stops the build. It catches too few rows, for
  // example after a paper word was entered twice and dropped twice; too many rows already fail at
  // the write past the end of the array.
  if (at != rows.size()) throw "an output-size word is missing";
  return rows;
}();
inline constexpr DWORD kOutPaperSizeT[] = {262};
// The gates of AC_PaperSize can be reused because none of the three dropped words begins or ends a
// gated run, and the remaining words keep their order.
inline constexpr ConverterSpec AC_OutPaperSize = AskingConditions(
    {"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {}, kPaperGroups}, ConvConditions::AfterTheTargets);

inline constexpr WordGate kSideJunNeedsTray[] = {{"SideJun", "SideJun", kSideTray}};
inline constexpr DWORD kOutBinT[] = {266, 444};
// The columns follow kOutBinT, 266 before 444: "SideJun" gives 15 and 2. AC_OutputSelection writes
// the same two items in the opposite order, so its rows cannot be copied here unchanged.
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,  X,
    "SideJun",  15, 2,
};
inline constexpr ConverterSpec AC_OutBin = AskingConditions({"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kSideJunNeedsTray},
                                                        ConvConditions::AfterTheTargets);

// Tray words: "Tray2" needs a tray module (805 = 2 or 3), "Tray3" and "Tray4" the three-tray module.
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
// Kept apart from "Auto" because AC_CoverBin takes these rows alone: a cover has to name its tray.
// "Tray1", "Tray5" and "MSI" have no gate in kTrayModules.
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
};
inline constexpr auto kTrayWithAutoRows = words::Rows(kAutoTrayRows, kTrayRows);
// With 805 = 2, "Tray2" passes while "Tray3" and "Tray4" do not; with 1 all three fail.
// CSR_TRAYMODULEtoINPUTBIN refuses the same combinations by tray code, so keep the two in step.
inline constexpr WordGate kTrayModules[] = {{"Tray2", "Tray2", {805, kTwoOrThree}}, {"Tray3", "Tray4", {805, kThree}}};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(
    {"AC_PaperSource", 1000, kPaperSourceT, kTrayWithAutoRows, {}, kTrayModules}, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    AskingConditions({"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kTrayWithAutoRows, {}, kTrayModules},
                     ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_CoverBin = AskingConditions(
    {"AC_CoverBin", 1130, kCoverBinT, kTrayRows, {}, kTrayModules}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" share code 0, so the stored value does not tell which word was given.
// kDuplexTypeRows has one row for each distinct code here; a new code needs its duplex answer
// there.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "HighQualityReverce",  21,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "RecycleReverce",      23,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "Envelope",            26,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Stored print types need the hard disk.
inline constexpr WordGate kStoredNeedHardDisk[] = {{"Yes", "Delayed", kHardDisk}};
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
// Item 334 is also cleared by DEVAC_HDD when 771 is 0, and CSR_HDD checks the same pair, so the
// word, the option and the rule have to agree on which types need the disk.
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kStoredNeedHardDisk}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kCoverTypeT[] = {332};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeRows;
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// Resolution (20, 21) and its code (443); "Auto" prints at 300 dpi in the normal print mode without the
// document-property guarantee (440), else at 600 dpi, both asked once the word matched.
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr DWORD kResT[] = {20, 21, 443};
// Both "Auto" rows store code 0 in 443 and differ in 20 and 21. The 300 row has to come first,
// since the 600 row is the fallback when its conditions fail.
inline constexpr Arg kResRows[] = {
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
    "Auto", 300, 300, 0,
    "Auto", 600, 600, 0,
};
// Both conditions have to hold, and the last field of the second one inverts it. With 271 = 264
// and 440 = 0 "Auto" gives 300; with 440 = 1 it gives 600.
inline constexpr WordGate kAutoAt300[] = {{"Auto", "Auto", {271, kNormalMode}}, {"Auto", "Auto", {440, kOne, true}}};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows, {}, kAutoAt300};

// The face-up tray needs the side output tray.
inline constexpr WordGate kFaceUpNeedsTray[] = {{"FaceUpTray", "FaceUpTray", kSideTray}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
// "NotSpecified" gives 444 = 0 and 266 = 1, the same pair that DEVAC_SideTray writes when the tray
// is absent.
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
    "FaceUpTray",   2, 15,
};
inline constexpr ConverterSpec AC_OutputSelection =
    AskingConditions({"AC_OutputSelection", 1168, kOutputSelectionT, kOutputSelectionRows, {}, kFaceUpNeedsTray},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
// Shares its codes with kPaperTypeRows but adds "Anything" (48) and leaves out, among others,
// "Label" and "ThickReverce". kDuplexApsRows has one row for each code listed here, so a new one
// needs its answer there too.
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",           48,
    "HighQuality",        10,
    "HighQualityReverce", 21,
    "Normal",             0,
    "NormalReverce",      22,
    "Recycle",            11,
    "RecycleReverce",     23,
    "Thick",              1,
    "SuperThick",         2,
    "CoatedPaper",        24,
    "CoatedPaper2",       29,
    "OHP",                3,
    "Envelope",           26,
    "Hagaki",             18,
    "HagakiReverce",      19,
    "User1",              13,
    "User2",              14,
    "User3",              15,
    "User4",              16,
    "User5",              17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Presentation", 4,
    "Photo",        2,
    "Web",          6,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

inline constexpr DWORD kAdjusutSharpnessT[] = {553};
inline constexpr const auto& kAdjusutSharpnessRows = words::kSharpnessRows;
// Item 553 is also reported through kStatusFields, whose kSharpness table has entries for 0 to 3
// alone; a further sharpness value needs an entry there.
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kAdjusutSharpnessT,
                                                   kAdjusutSharpnessRows};

// Keywords of the base class that the model withdraws.
inline constexpr RefusedSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127};
inline constexpr RefusedSpec AC_PrintArea{"AC_PrintArea", 1152};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};

}  // namespace rhudal
