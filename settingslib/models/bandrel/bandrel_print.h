// The print-setting converters of CQvDdmBandrel. Some words depend on the device options held as items: the
// hard disk (771), the paper-size group (804) and the tray module (805); a converter with such conditions looks
// its targets up, then reads each item its conditions name once, before any word.
#pragma once

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace bandrel {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;

// The lists below hold the values of a device option that let a word or a table through. Each
// closes with kListEnd, which a new value must stay in front of.
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
// Groups 0, 3 and 4 offer the same sizes, so they share one list here, as they share one fallback
// in DEVAC_PaperSizeGroup.
inline constexpr LONG kGroup034[] = {0, 3, 4, kListEnd};
inline constexpr LONG kGroup0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kModules234[] = {2, 3, 4, kListEnd};
inline constexpr LONG kModules34[] = {3, 4, kListEnd};
inline constexpr LONG kModule4[] = {4, kListEnd};

// ---- defaults and paper

// Paper types that the default turns back to plain paper.
inline constexpr LONG kTypesReset[] = {21, 22, 23, 7, 2, 8, 3, 9, 24, 25, 29, 30, 26, 18, 19, kListEnd};
// Types outside the list, such as 10, 11, 1 and the user types 13 to 17, do not pass this gate and
// so survive a return to the defaults.
inline constexpr ConvGate kTypeToReset[] = {{388, kTypesReset}};
// Only the empty value: sixteen job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 444, 266, 4102, 388};
// One value per target of kSetDefaultT, in that order: paper size 8 gets 9 (A4), output size 262
// gets 267 (the same as the paper), source 265 gets 7 (Auto), 293 gets 2, 266 gets 1 and 4102 gets
// 48. A new target needs a value at the same place in both row tables.
inline constexpr Arg kSetDefaultResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 48, 0,
};
// Differs from the reset rows only in the last column, where X leaves the paper type 388 as it is.
inline constexpr Arg kSetDefaultKeepRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 48, X,
};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kTypeToReset};
inline constexpr ConverterSpec kSetDefaultKeep{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultKeepRows};
// The gated table has to come first, since the second has no gate and would otherwise take every
// case. With 388 at 22 the type goes back to 0; with 388 at 13 it stays 13.
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultReset}, {&kSetDefaultKeep}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// Paper size (8) and the other size of a size pair (327); the words of a paper-size group (804) after the
// common ones.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
// Each row is a word, its value for 8 and its value for 327. "A3" gives 8 and 9, "A4" gives 9 and
// 8, and X marks a size without a partner. The user papers are not one run of numbers: "User5" is
// 266 but "User6" is 287, and 267 stands for the same size as the paper.
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270, X,
    "A2",               66,  X,
    "A3",               8,   9,
    "A4",               9,   8,
    "B5",               13,  12,
    "A5",               11,  X,
    "A6",               70,  X,
    "8.5X11",           1,   X,
    "8.5X14",           5,   X,
    "8.5X13",           14,  X,
    "10X11",            45,  X,
    "11X17",            3,   X,
    "12X18",            260, X,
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
    "B4",               12,  13,
    "B6",               88,  X,
    "Hagaki",           43,  X,
    "You2",             31,  X,
    "You3",             271, X,
    "You4",             272, X,
    "JENVCHOU3",        73,  X,
    "JENVCHOU3YOU",     269, X,
    "16KAI",            258, 257,
    "8KAI",             257, 258,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "COM10",            20,  X,
    "DL",               27,  X,
    "Monarch",          37,  X,
};
// A gate covers the rows from its first word to its last, so row order matters: a word inserted
// between "Hagaki" and "JENVCHOU3YOU" would need group 1 too. Group 2 gets "B4", "B6", "16KAI",
// "8KAI" and "COM10" to "Monarch". Keep this in step with kSizeGroupFallbacks, which lists the
// sizes each group lacks.
inline constexpr WordGate kSizeWordGates[] = {
    {"B4", "B6", {804, kGroups12}},
    {"Hagaki", "JENVCHOU3YOU", {804, kOne}},
    {"16KAI", "8KAI", {804, kTwo}},
    {"5.5X8.5", "8X10", {804, kGroup034}},
    {"COM10", "Monarch", {804, kGroup0234}},
};
// The empty braces are the place for a gate on the whole table. Here only single words depend on
// the group, so "A4" works with each of them.
inline constexpr ConverterSpec kPaperSizeTable{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kSizeWordGates};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeTable}};
inline constexpr ChoiceSpec AC_PaperSize = EveryConditionBeforeTheWords({"AC_PaperSize", kPaperSizeChoices});

// The long papers with paper-size group 1: a poster of one by three or four sheets onto "LongA" (311).
inline constexpr DWORD kLongPaperT[] = {8, 262, 321, 296, 453, 449};
// "LongAx3" sets paper 307, output 311, poster printing (321 at 1) and the division 259, and puts
// 453 and 449 at 0. As the output size is given, the tray and paper-type rules judge the job by
// 311, not by 307.
inline constexpr Arg kLongPaperRows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0,
};
// This gate holds for the whole table and no ungated table follows it, so outside group 1 neither
// word has a row to use.
inline constexpr ConvGate kGroup1Only[] = {{804, kOne}};
// Carries the same number 1041 as AC_PaperSize. The two tables have no word in common, so one word
// never matches in both.
inline constexpr ConverterSpec kLongPaperTable{"AC_PaperSize2", 1041, kLongPaperT, kLongPaperRows, kGroup1Only};
inline constexpr ConverterChoice kLongPaperChoices[] = {{&kLongPaperTable}};
inline constexpr ChoiceSpec AC_PaperSize2 = EveryConditionBeforeTheWords({"AC_PaperSize2", kLongPaperChoices});

inline constexpr DWORD kOutPaperT[] = {262};
// Apart from 267, these are the sizes of kOutputKeys in the rules. A size added here without a key
// there gets no row, and CSR_DUPLEXtoOUTPAPER refuses a size without one.
inline constexpr Arg kOutPaperRows[] = {
    "SameAsPaperSize", 267,
    "A4",              9,
    "B5",              13,
    "A5",              11,
    "8.5X11",          1,
    "8.5X14",          5,
    "8.5X13",          14,
    "C5",              28,
    "User1",           262,
    "User2",           263,
    "User3",           264,
    "User4",           265,
    "User5",           266,
    "User6",           287,
    "User7",           288,
    "User8",           289,
    "User9",           290,
    "User10",          291,
    "User11",          292,
    "User12",          293,
    "User13",          294,
    "User14",          295,
    "User15",          296,
    "User16",          297,
    "User17",          298,
    "User18",          299,
    "User19",          300,
    "User20",          301,
    "Hagaki",          43,
    "You2",            31,
    "You3",            271,
    "You4",            272,
    "JENVCHOU3YOU",    269,
    "LongA",           311,
    "7.25X10.5",       7,
    "COM10",           20,
    "DL",              27,
    "Monarch",         37,
};
// Ranges of rows again, so "LongA" needs group 1 because it stands at the end of the "Hagaki"
// range. A gate for a single word names it twice.
inline constexpr WordGate kOutPaperWordGates[] = {
    {"Hagaki", "LongA", {804, kOne}},
    {"7.25X10.5", "7.25X10.5", {804, kGroup034}},
    {"COM10", "Monarch", {804, kGroup0234}},
};
inline constexpr ConverterSpec kOutPaperTable{"AC_OutPaperSize", 1002, kOutPaperT, kOutPaperRows, {},
                                              kOutPaperWordGates};
inline constexpr ConverterChoice kOutPaperChoices[] = {{&kOutPaperTable}};
inline constexpr ChoiceSpec AC_OutPaperSize = EveryConditionBeforeTheWords({"AC_OutPaperSize", kOutPaperChoices});

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

// The trays that the tray module (805) adds: "Tray2" from 2, "Tray3" from 3, "Tray4" with 4.
inline constexpr Arg kModuleTrayRows[] = {
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
};
// With module 3, "Tray2" and "Tray3" are open and "Tray4" is not. The tray numbers do not follow
// the names: "Tray2" is 3 and "Tray3" is 2. The paper source, insert-sheet and cover tables share
// these gates, so a change reaches all three.
inline constexpr WordGate kModuleTrays[] = {{"Tray2", "Tray2", {805, kModules234}},
                                            {"Tray3", "Tray3", {805, kModules34}},
                                            {"Tray4", "Tray4", {805, kModule4}}};
// "Tray5" and "MSI" are two words for one tray, number 4, which the rules treat as the bypass
// tray.
inline constexpr Arg kSourceFixedRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
};
// The gates find their rows by word, so the fixed rows in front of the module trays do not disturb
// them.
inline constexpr auto kPaperSourceRows = words::Rows(kSourceFixedRows, kModuleTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec kPaperSourceTable{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {},
                                                 kModuleTrays};
inline constexpr ConverterChoice kPaperSourceChoices[] = {{&kPaperSourceTable}};
inline constexpr ChoiceSpec AC_PaperSource = EveryConditionBeforeTheWords({"AC_PaperSource", kPaperSourceChoices});

inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both give 0, so the rules cannot tell them apart. The reverse side of a
// paper has a number of its own, as with 1 and 7 for "Thick". The rules list types by number, so a
// new type must also be placed in their lists, such as kBypassTypes.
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
    "Envelope",            26,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// No word for the bypass tray here, in line with the insert-sheet rule, which refuses tray 4 for
// each size.
inline constexpr Arg kOhpFixedRows[] = {
    "Auto",  7,
    "Tray1", 1,
};
inline constexpr auto kOhpBinRows = words::Rows(kOhpFixedRows, kModuleTrayRows);
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr ConverterSpec kOhpBinTable{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kOhpBinRows,
                                            {}, kModuleTrays};
inline constexpr ConverterChoice kOhpBinChoices[] = {{&kOhpBinTable}};
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    EveryConditionBeforeTheWords({"AC_OHPInsertSheetBin", kOhpBinChoices});

// Secure, sample and delayed printing need the hard disk.
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
// The range runs over the shared print-type rows, so their order decides which words need the
// disk. CSR_HDD checks the same need again as a constraint.
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "Delayed", {771, kOne}}};
inline constexpr ConverterSpec kPrintTypeTable{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {},
                                               kPrintTypeNeedsDisk};
inline constexpr ConverterChoice kPrintTypeChoices[] = {{&kPrintTypeTable}};
inline constexpr ChoiceSpec AC_PrintType = EveryConditionBeforeTheWords({"AC_PrintType", kPrintTypeChoices});

inline constexpr DWORD kCoverTypeT[] = {332};
// The rules rely on these numbers: NoCover takes 0 as no cover, and CSR_COVERTYPEtoCOPIES limits 2
// without collation to one copy.
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

// There is no "Auto" for covers, and CoverTrayAnswers refuses the automatic tray for each size to
// match.
inline constexpr Arg kCoverFixedRows[] = {
    "Tray1", 1,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr auto kCoverBinRows = words::Rows(kCoverFixedRows, kModuleTrayRows);
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec kCoverBinTable{"AC_CoverBin", 1130, kCoverBinT, kCoverBinRows, {}, kModuleTrays};
inline constexpr ConverterChoice kCoverBinChoices[] = {{&kCoverBinTable}};
inline constexpr ChoiceSpec AC_CoverBin = EveryConditionBeforeTheWords({"AC_CoverBin", kCoverBinChoices});

inline constexpr DWORD kPrintModeT[] = {271};
// Other tables test these numbers: 264 for the automatic resolution, 257 for the paper types of
// high-minute printing and 1288 for the polish rule. A number has its meaning only within its
// item: 257 is also a tray and a paper size.
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264,
    "HighQuality", 776,
    "HighMinute",  257,
    "Polish",      1288,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

// Resolution (20, 21) and its code (443); "Auto" is 300 dpi in the normal print mode without the guarantee of
// the document properties (440), else 600 dpi.
inline constexpr DWORD kResT[] = {20, 21, 443};
// The third value is a code and does not rise with the resolution: 200 dpi is 2, 300 is 1 and 600
// is 3. "Auto" has the code 0 at either resolution, so it can still be told from a chosen "300" or
// "600".
inline constexpr Arg kResFixedRows[] = {
    "200", 200, 200, 2,
    "300", 300, 300, 1,
    "600", 600, 600, 3,
};
inline constexpr Arg kResAuto300Rows[] = {
    "Auto", 300, 300, 0,
};
inline constexpr Arg kResAuto600Rows[] = {
    "Auto", 600, 600, 0,
};
inline constexpr LONG kNormalMode[] = {264, kListEnd};
// Both gates must pass, and the true in the second turns it round: 440 must not be 1. Mode 264
// with 440 at 0 gives 300 dpi, mode 264 with 440 at 1 gives 600, and mode 776 gives 600 whatever
// 440 holds.
inline constexpr ConvGate kAutoAt300[] = {{271, kNormalMode}, {440, kOne, true}};
inline constexpr auto kRes300Rows = words::Rows(kResFixedRows, kResAuto300Rows);
inline constexpr auto kRes600Rows = words::Rows(kResFixedRows, kResAuto600Rows);
inline constexpr ConverterSpec kResAt300{"AC_Res", 1007, kResT, kRes300Rows, kAutoAt300};
inline constexpr ConverterSpec kResAt600{"AC_Res", 1007, kResT, kRes600Rows};
// The ungated 600 dpi table is the fallback and must stay last. The choice matters only for
// "Auto", since the fixed rows are the same in both tables.
inline constexpr ConverterChoice kResChoices[] = {{&kResAt300}, {&kResAt600}};
inline constexpr ChoiceSpec AC_Res = TargetsBeforeTheChoice({"AC_Res", kResChoices});

inline constexpr DWORD kOutputSelectionT[] = {444, 266};
// Gives 444 and 266 the same values, 0 and 1, as the return to the defaults does.
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
// The types for automatic tray selection go to 4102, apart from the type 388 of a chosen tray, and
// 48 exists only here. Each number in this table is also in kAutoTwoSidedTypes, so no word of it
// makes CSR_DUPLEXtoPAPERTYPEAPS refuse two-sided printing.
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",    48,
    "HighQuality", 10,
    "Normal",      0,
    "Recycle",     11,
    "Thick",       1,
    "User1",       13,
    "User2",       14,
    "User3",       15,
    "User4",       16,
    "User5",       17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};
inline constexpr DWORD kQualitytypeT[] = {390};
// A reference to the shared rows, not a copy, so a change to them shows here.
inline constexpr const auto& kQualitytypeRows = words::kQualityTypeRows;
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};
inline constexpr DWORD kSharpnessT[] = {553};
using words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kSharpnessT, kSharpnessRows};
inline constexpr DWORD kSwitchMonoPrintT[] = {961};
inline constexpr ConverterSpec AC_SwitchMonoPrint{"AC_SwitchMonoPrint", 1380, kSwitchMonoPrintT, kYesNoRows};

// Taken away from the model base.
inline constexpr RefusedSpec AC_PrintArea{"AC_PrintArea", 1152};
// A refused entry has neither targets nor rows. It still has to stay in kMembers, because it works
// by taking the place of the base member of that name; without it the base's own would be back.
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};

inline constexpr DWORD kTrustMarkingT[] = {504};
// Uses the same yes and no rows as AC_SwitchMonoPrint with another target, so an edit to those
// shared rows reaches both settings.
inline constexpr ConverterSpec AC_TrustMarking{"AC_TrustMarking", 1379, kTrustMarkingT, kYesNoRows};

}  // namespace bandrel
