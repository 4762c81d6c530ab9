// The print-setting converters of CQvDdmKetrov.
#pragma once

#include <array>

#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace ketrov {

using rule_values::X;
using words::kYesNoRows;

// Gate value lists.
inline constexpr LONG kIsZero[] = {0, kListEnd};
// Each list closes with kListEnd, which is how its length is known; a new list needs the same
// closing entry.
inline constexpr LONG kIsOne[] = {1, kListEnd};
inline constexpr LONG kIsTwo[] = {2, kListEnd};
inline constexpr LONG kIsFour[] = {4, kListEnd};
inline constexpr LONG kIsFive[] = {5, kListEnd};
inline constexpr LONG kIsTen[] = {10, kListEnd};
inline constexpr LONG kIsSixteen[] = {16, kListEnd};
// Finisher types 7 and 16 are handled together by the output bin and output selection tables; type
// 16 additionally opens the output, booklet and folded-paper trays, through kFinisherSixteen.
inline constexpr LONG kSevenOrSixteen[] = {7, 16, kListEnd};
inline constexpr LONG kGroupOneOrTwo[] = {1, 2, kListEnd};
// The group is excluded by naming the remaining values, not by a negated gate. A group value
// outside 0 to 4, say 5, would therefore satisfy neither this list nor kIsOne, and a new group has
// to be added here and in kGroupWithoutTwo by hand.
inline constexpr LONG kGroupNotOne[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroupWithoutTwo[] = {0, 3, 4, kListEnd};

// A gate pairs an attribute with the list of values that satisfy it; an optional third member,
// true, reverses the test. The gates below are shared by the word gates and by the condition lists
// of whole tables, so changing one changes the accepted words of several converters.
inline constexpr ConvGate kGroup1{kPaperSizeGroup, kIsOne};
inline constexpr ConvGate kGroup2{kPaperSizeGroup, kIsTwo};
inline constexpr ConvGate kGroup1Or2{kPaperSizeGroup, kGroupOneOrTwo};
inline constexpr ConvGate kGroupNot1{kPaperSizeGroup, kGroupNotOne};
inline constexpr ConvGate kGroupNot1Or2{kPaperSizeGroup, kGroupWithoutTwo};
inline constexpr ConvGate kKaiSizes{kKaiKind, kIsZero};
// Same list as kKaiSizes but reversed, so exactly one of the two gates holds for a given kKaiKind.
// With 0 the words "16KAI" and "8KAI" are open, with any other value "16KAIW" and "8KAIW".
inline constexpr ConvGate kKaiWideSizes{kKaiKind, kIsZero, true};
inline constexpr ConvGate kLongPaperSupported{kLongPaper, kIsOne};
// Finisher type 0 stands for no finisher. The long output sizes require it, and the default output
// bin uses it to tell bins 26 and 1 from bin 24.
inline constexpr ConvGate kWithoutFinisher{kFinisher, kIsZero};
inline constexpr ConvGate kFinisherSixteen{kFinisher, kIsSixteen};
inline constexpr ConvGate kWithSideTray{kSideTray, kIsOne};
inline constexpr ConvGate kWithInnerTray{kInnerTray, kIsOne};
inline constexpr ConvGate kWithBookletTray{kBookletTray, kIsOne};
inline constexpr ConvGate kWithFoldedTray{kFoldedPaperTray, kIsOne};
inline constexpr ConvGate kWithTrayOption{kTrayOption, kIsOne};
inline constexpr ConvGate kWithHighCapacity{kHighCapacityTray, kIsOne};
inline constexpr ConvGate kColorAllowed{kColorRestricted, kIsZero};
// Finisher type 10 refuses the large sizes and super-thick paper unless the side tray is installed.
inline constexpr ConvGate kNotFinisherTen[] = {{kFinisher, kIsTen, true}};
// One-element list form of kWithSideTray, needed where a whole table takes its conditions as an
// array; word gates take the single gate instead.
inline constexpr ConvGate kSideTrayGate[] = {kWithSideTray};

// ---- defaults

// Only the empty value: the 26 targets back to their defaults; the output bin follows the finisher.
inline constexpr DWORD kSetDefaultT[] = {kPaperSize, kOutputPaperSize, kPaperSource, kResetByDefault1,
                                         kStaplePosition, kOhpSheets, kBindingSide, kBindingMargin, kPageCompose,
                                         kFrontCoverOn, kBackCoverOn, kInsertSheetOn, kFormCreation, kFormOverlay,
                                         kImageQuality, kPrintType, kOffsetOutput, kOutputSelection, kOutputBin,
                                         kApsPaperType, kPaperType, kResetByDefault2, kPunchPosition, kFoldingType,
                                         kPrintMode, kFoldingMode};
// Builds one row: the word, then one value for each entry of kSetDefaultT in the same order. The
// parameter is cell 19 and so lands on kOutputBin, the nineteenth target. The other values match
// words of the tables below: 9 is "A4", 267 "SameAsPaperSize", 7 the "Auto" source and 48
// "Anything" for automatic paper selection. Adding a target means adding a cell at the same
// position and raising the array size.
constexpr std::array<Arg, 27> SetDefaultRow(LONG outputBin) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, outputBin, 48, 0, 0, 0, 0, 264, 0};
}
// The four rows differ in the output bin alone: 12 for finisher type 10, 26 for the inner tray
// without a finisher, 1 with neither, and 24 for the other finishers. These are the same bin codes
// the "MainTray" rows of AC_OutBin use.
inline constexpr auto kSetDefaultFinisherA = SetDefaultRow(12);
inline constexpr auto kSetDefaultInnerTray = SetDefaultRow(26);
inline constexpr auto kSetDefaultNoFinisher = SetDefaultRow(1);
inline constexpr auto kSetDefaultFinisher = SetDefaultRow(24);
inline constexpr ConvGate kFinisherTenGate[] = {{kFinisher, kIsTen}};
// Both conditions must hold, so an inner tray beside a finisher does not select bin 26 as the
// default.
inline constexpr ConvGate kNoFinisherInnerTray[] = {kWithoutFinisher, kWithInnerTray};
inline constexpr ConvGate kNoFinisherGate[] = {kWithoutFinisher};
inline constexpr ConverterSpec kSetDefaultA{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherA,
                                            kFinisherTenGate};
inline constexpr ConverterSpec kSetDefaultInner{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultInnerTray,
                                                kNoFinisherInnerTray};
inline constexpr ConverterSpec kSetDefaultMain{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultNoFinisher,
                                               kNoFinisherGate};
// Has no conditions and therefore fits whatever finisher the earlier choices did not take; for
// example type 7 ends here and gets bin 24.
inline constexpr ConverterSpec kSetDefaultOther{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisher};
// The order decides the result. With finisher 0 and an inner tray, both kSetDefaultInner and
// kSetDefaultMain would fit, so the inner tray has to come first to give 26 instead of 1. The
// unconditional entry must stay last, or it would hide the ones after it.
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultA}, {&kSetDefaultInner}, {&kSetDefaultMain}, {&kSetDefaultOther}};
// The finisher and the inner tray are asked only once the empty value matched, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- paper sizes

// Paper size, its paired size and the page rotation; the later words follow the paper size group.
inline constexpr DWORD kPaperSizeT[] = {kPaperSize, kPairedPaperSize, kPageRotation};
// Each row is a word followed by one cell per target of kPaperSizeT; X leaves that target as it
// is. "A4" writes 9 with 8 as its pair, and "A3" the reverse, so paired rows have to be changed
// together. The page rotation cell is X throughout: the target is listed because the converter
// clears it for mixed-size printing, not because a word sets it.
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270, X,   X,
    "A2",               66,  X,   X,
    "A3",               8,   9,   X,
    "A4",               9,   8,   X,
    "A5",               11,  X,   X,
    "A6",               70,  X,   X,
    "B5",               13,  12,  X,
    "SRA3",             261, X,   X,
    "A4Cover",          281, X,   X,
    "5X7",              279, X,   X,
    "8.5X11",           1,   3,   X,
    "8.5X13",           14,  X,   X,
    "8.5X14",           5,   X,   X,
    "9X11",             44,  X,   X,
    "10X11",            45,  X,   X,
    "11X15",            276, X,   X,
    "11X17",            3,   1,   X,
    "12X18",            260, X,   X,
    "User1",            262, X,   X,
    "User2",            263, X,   X,
    "User3",            264, X,   X,
    "User4",            265, X,   X,
    "User5",            266, X,   X,
    "User6",            287, X,   X,
    "User7",            288, X,   X,
    "User8",            289, X,   X,
    "User9",            290, X,   X,
    "User10",           291, X,   X,
    "User11",           292, X,   X,
    "User12",           293, X,   X,
    "User13",           294, X,   X,
    "User14",           295, X,   X,
    "User15",           296, X,   X,
    "User16",           297, X,   X,
    "User17",           298, X,   X,
    "User18",           299, X,   X,
    "User19",           300, X,   X,
    "User20",           301, X,   X,
    "B4",               12,  13,  X,
    "B6",               88,  X,   X,
    "Hagaki",           43,  X,   X,
    "OhhukuHagakiYoko", 82,  X,   X,
    "JENVCHOU3",        73,  X,   X,
    "JENVKAKU20",       420, X,   X,
    "JENVKAKU2",        71,  X,   X,
    "JENVKAKU6",        419, X,   X,
    "JENVCHOU3YOU",     269, X,   X,
    "JENVCHOU4",        74,  X,   X,
    "You2",             31,  X,   X,
    "You3",             271, X,   X,
    "You4",             272, X,   X,
    "4X6",              278, X,   X,
    "COM10",            20,  X,   X,
    "DL",               27,  X,   X,
    "Monarch",          37,  X,   X,
    "C4",               30,  X,   X,
    "C5",               28,  X,   X,
    "16KAI",            258, 257, X,
    "8KAI",             257, 258, X,
    "16KAIW",           283, 282, X,
    "8KAIW",            282, 283, X,
    "5.5X8.5",          6,   X,   X,
    "7.25X10.5",        7,   X,   X,
    "8X10",             259, X,   X,
    "8.46X12.4",        280, X,   X,
};
// A gate covers the rows from its first word to its last in table order, so moving or inserting a
// row can silently change which conditions a word has. Where ranges overlap, every covering gate
// must hold: "16KAI" needs group 2 and kKaiKind 0, "16KAIW" needs group 2 and a nonzero kKaiKind.
// Words outside the ranges, such as "B5" or "A4", are open in every group, while "B4" needs group
// 1 or 2.
inline constexpr WordGate kPaperSizeGates[] = {
    {"B4", "B6", kGroup1Or2},           {"Hagaki", "You4", kGroup1},        {"4X6", "C5", kGroupNot1},
    {"16KAI", "8KAIW", kGroup2},        {"16KAI", "8KAI", kKaiSizes},       {"16KAIW", "8KAIW", kKaiWideSizes},
    {"5.5X8.5", "8.46X12.4", kGroupNot1Or2},
};
// The empty braces are the conditions of the whole table: there are none, so each word depends
// only on the gates that cover its row.
inline constexpr ConverterSpec kPaperSizeTable{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {},
                                               kPaperSizeGates};

// The long papers, where the group and the device allow them.
inline constexpr Arg kPaperSize2Rows[] = {
    "Long",  427, X, X,
    "LongA", 428, X, X,
    "LongB", 429, X, X,
};
// Each long paper asks the paper size group and then the long-paper support at its word.
inline constexpr WordGate kLongPaperGates[] = {{"Long", "LongB", kGroup1Or2}, {"Long", "LongB", kLongPaperSupported}};
// Shares its number and targets with kPaperSizeTable, so a long paper goes to the same attributes
// as an ordinary size. No row writes a paired size, which means the pair from an earlier size
// stays in place.
inline constexpr ConverterSpec kPaperSize2Table{"AC_PaperSize2", 1041, kPaperSizeT, kPaperSize2Rows, {},
                                                kLongPaperGates};

// Output paper sizes; "12X18" and "SRA3" only where finisher type 10 has the side tray beside it.
inline constexpr DWORD kOutPaperSizeT[] = {kOutputPaperSize};
// The codes are those of kPaperSizeRows, so a size has one code whether it is the input or the
// output; "A4" is 9 in both. 267 is the exception that names no size but follows the paper size,
// and it is also what AC_SPL_SetDefault writes. The large A sizes, "10X11" and the user sizes have
// no row here.
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "A6",               70,
    "B5",               13,
    "A4Cover",          281,
    "5X7",              279,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "9X11",             44,
    "11X15",            276,
    "11X17",            3,
    "B4",               12,
    "B6",               88,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "JENVKAKU20",       420,
    "JENVKAKU2",        71,
    "JENVKAKU6",        419,
    "JENVCHOU3YOU",     269,
    "JENVCHOU4",        74,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "4X6",              278,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
    "C4",               30,
    "C5",               28,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8X10",             259,
    "8.46X12.4",        280,
    "16KAI",            258,
    "8KAI",             257,
    "16KAIW",           283,
    "8KAIW",            282,
    "Long",             427,
    "LongA",            428,
    "LongB",            429,
};
// Kept apart from kOutPaperSizeRows because these two words have conditions joined by "or", which
// word gates cannot express: gates covering the same row must all hold.
inline constexpr Arg kLargeOutPaperRows[] = {
    "12X18", 260,
    "SRA3",  261,
};
// The large sizes go after "LongB", outside every name range of kOutPaperGates, so joining them
// leaves the conditions of the other words unchanged.
inline constexpr auto kOutPaperSizeLargeRows = words::Rows(kOutPaperSizeRows, kLargeOutPaperRows);
// The ranges follow the row order of kOutPaperSizeRows, which places the "5.5X8.5" block before
// the kai sizes, unlike the paper size table. The long papers carry one condition more than as an
// input size: with finisher 7, group 1 and long-paper support, "Long" is accepted as paper size
// but not as output size.
inline constexpr WordGate kOutPaperGates[] = {
    {"B4", "B6", kGroup1Or2},          {"Hagaki", "You4", kGroup1},   {"4X6", "C5", kGroupNot1},
    {"5.5X8.5", "8.46X12.4", kGroupNot1Or2}, {"16KAI", "8KAIW", kGroup2}, {"16KAI", "8KAI", kKaiSizes},
    {"16KAIW", "8KAIW", kKaiWideSizes}, {"Long", "LongB", kGroup1Or2}, {"Long", "LongB", kWithoutFinisher},
    {"Long", "LongB", kLongPaperSupported},
};
// Each word asks its own conditions: the large sizes the finisher and then the side tray.
inline constexpr ConverterSpec kOutPaperCommon{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {},
                                               kOutPaperGates};
// First half of the "or": any finisher but type 10 opens "12X18" and "SRA3" without looking at the
// side tray.
inline constexpr ConverterSpec kOutPaperLargeNotFinisherTen{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                            kLargeOutPaperRows, kNotFinisherTen};
// Second half of the "or", with the same rows, reached when the finisher is type 10. Type 10 with
// the side tray gives 260 for "12X18"; type 10 without it fits neither table and the word is
// refused. New large sizes belong in kLargeOutPaperRows so that both halves keep the same words.
inline constexpr ConverterSpec kOutPaperLargeSideTray{"AC_OutPaperSize", 1002, kOutPaperSizeT, kLargeOutPaperRows,
                                                      kSideTrayGate};
inline constexpr ConverterChoice kOutPaperChoices[] = {
    {&kOutPaperCommon}, {&kOutPaperLargeNotFinisherTen}, {&kOutPaperLargeSideTray}};
// Comparing the word before the conditions means that a word such as "A4", found in the common
// table, never causes the finisher or the side tray to be read for the large sizes.
inline constexpr ChoiceSpec AC_OutPaperSize = WordBeforeItsConditions({"AC_OutPaperSize", kOutPaperChoices});

// ---- output

// The main tray's bin follows the finisher type and the inner output tray.
inline constexpr DWORD kOutBinT[] = {kOutputBin, kOutputSelection};
// Three rows of three cells: the word, the bin and the output selection. The bin of "MainTray" is
// the only cell that varies, and its X leaves the output selection untouched.
constexpr std::array<Arg, 9> OutBinRows(LONG mainTray) {
  return {"SideJun", 15, 2, "MainTray", mainTray, X, "CenterUpperTray", 25, 13};
}
inline constexpr auto kOutBinFinisherTen = OutBinRows(12);
inline constexpr auto kOutBinInnerTray = OutBinRows(26);
inline constexpr auto kOutBinMain = OutBinRows(1);
// "SideJun" and "CenterUpperTray" write both targets, with the same pairs that "FaceUpTray" (2 and
// 15) and "CenterTray" (13 and 25) write in kOutputSelectionRows. Keep the two tables in step,
// otherwise the bin and the selection would disagree depending on which keyword set them. The
// remaining words set the bin alone.
inline constexpr Arg kOutBinFinisherRows[] = {
    "SideJun",         15, 2,
    "MainTray",        24, X,
    "Finisher",        12, X,
    "OutputTray",      23, X,
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
    "CenterUpperTray", 25, 13,
};
// Naming the same word twice limits a gate to that one word; "MainTray" between the two stays
// without a condition.
inline constexpr WordGate kOutBinGates[] = {{"SideJun", "SideJun", kWithSideTray},
                                            {"CenterUpperTray", "CenterUpperTray", kWithInnerTray}};
// The second range spans "OutputTray", "BookletTray" and "FoldedPaperTray", and the last two then
// ask for their own tray as well. With finisher 7, "Finisher" is open but "BookletTray" is not;
// with finisher 16 it also depends on the booklet tray being installed.
inline constexpr WordGate kOutBinFinisherGates[] = {
    {"SideJun", "SideJun", kWithSideTray},
    {"OutputTray", "FoldedPaperTray", kFinisherSixteen},
    {"BookletTray", "BookletTray", kWithBookletTray},
    {"FoldedPaperTray", "FoldedPaperTray", kWithFoldedTray},
    {"CenterUpperTray", "CenterUpperTray", kWithInnerTray},
};
inline constexpr ConvGate kFinisherSevenOrSixteen[] = {{kFinisher, kSevenOrSixteen}};
inline constexpr ConvGate kInnerTrayGate[] = {kWithInnerTray};
// The finisher condition applies to the whole table and the word gates narrow single rows within
// it, so a row without a gate, such as "Finisher", still needs finisher 7 or 16.
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherRows,
                                               kFinisherSevenOrSixteen, kOutBinFinisherGates};
inline constexpr ConverterSpec kOutBinInner{"AC_OutBin", 1001, kOutBinT, kOutBinInnerTray, kInnerTrayGate,
                                            kOutBinGates};
// Without table conditions this form fits any device, so it can only serve as the fallback behind
// the finisher and inner tray forms.
inline constexpr ConverterSpec kOutBinOther{"AC_OutBin", 1001, kOutBinT, kOutBinMain, {}, kOutBinGates};

// One table per word and condition, in the order they are given: each word asks only its own conditions, the
// main tray the finisher and then the inner tray.
inline constexpr ConvGate kFinisherSixteenGate[] = {kFinisherSixteen};
// Finisher 16 is asked before the tray and both must hold; this matches the overlapping gates of
// kOutBinFinisherGates.
inline constexpr ConvGate kBookletTrayGate[] = {kFinisherSixteen, kWithBookletTray};
inline constexpr ConvGate kFoldedTrayGate[] = {kFinisherSixteen, kWithFoldedTray};
inline constexpr Arg kWordSideRows[] = {"SideJun", 15, 2};
// "MainTray" has four one-row tables that differ only in the bin, so that each can carry its own
// condition. Which one answers is settled by their order in kOutBinChoices.
inline constexpr Arg kWordMainTen[] = {"MainTray", 12, X};
inline constexpr Arg kWordMainFinisher[] = {"MainTray", 24, X};
inline constexpr Arg kWordMainInner[] = {"MainTray", 26, X};
inline constexpr Arg kWordMainOther[] = {"MainTray", 1, X};
inline constexpr Arg kWordFinisherRows[] = {"Finisher", 12, X};
inline constexpr Arg kWordOutputTrayRows[] = {"OutputTray", 23, X};
inline constexpr Arg kWordBookletRows[] = {"BookletTray", 21, X};
inline constexpr Arg kWordFoldedRows[] = {"FoldedPaperTray", 20, X};
inline constexpr Arg kWordCenterRows[] = {"CenterUpperTray", 25, 13};
inline constexpr ConverterSpec kOutBinWordSide{"AC_OutBin", 1001, kOutBinT, kWordSideRows, kSideTrayGate};
inline constexpr ConverterSpec kOutBinWordTen{"AC_OutBin", 1001, kOutBinT, kWordMainTen, kFinisherTenGate};
inline constexpr ConverterSpec kOutBinWordFinisherMain{"AC_OutBin", 1001, kOutBinT, kWordMainFinisher,
                                                       kFinisherSevenOrSixteen};
inline constexpr ConverterSpec kOutBinWordInner{"AC_OutBin", 1001, kOutBinT, kWordMainInner, kInnerTrayGate};
// The last answer for "MainTray": no condition, bin 1. It is reached with a finisher other than 7,
// 10 or 16 and no inner tray.
inline constexpr ConverterSpec kOutBinWordOther{"AC_OutBin", 1001, kOutBinT, kWordMainOther};
inline constexpr ConverterSpec kOutBinWordFinisher{"AC_OutBin", 1001, kOutBinT, kWordFinisherRows,
                                                   kFinisherSevenOrSixteen};
inline constexpr ConverterSpec kOutBinWordOutputTray{"AC_OutBin", 1001, kOutBinT, kWordOutputTrayRows,
                                                     kFinisherSixteenGate};
inline constexpr ConverterSpec kOutBinWordBooklet{"AC_OutBin", 1001, kOutBinT, kWordBookletRows, kBookletTrayGate};
inline constexpr ConverterSpec kOutBinWordFolded{"AC_OutBin", 1001, kOutBinT, kWordFoldedRows, kFoldedTrayGate};
inline constexpr ConverterSpec kOutBinWordCenter{"AC_OutBin", 1001, kOutBinT, kWordCenterRows, kInnerTrayGate};
// For "MainTray" the first fitting entry counts, so the finisher outranks the inner tray: finisher
// 16 with an inner tray gives 24, finisher 0 with an inner tray gives 26, and finisher 0 alone
// gives 1. kOutBinWordOther must follow the three conditional tables, or bin 1 would always be
// taken. The entries for other words do not compete with each other.
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinWordSide},     {&kOutBinWordTen},        {&kOutBinWordFinisherMain},
    {&kOutBinWordInner},    {&kOutBinWordOther},      {&kOutBinWordFinisher},
    {&kOutBinWordOutputTray}, {&kOutBinWordBooklet},  {&kOutBinWordFolded},
    {&kOutBinWordCenter}};
inline constexpr ChoiceSpec AC_OutBin = WordBeforeItsConditions({"AC_OutBin", kOutBinChoices});

// Output selection and its bin ("NotSpecified" chooses the bin by the finisher and the finishing settings).
inline constexpr DWORD kOutputSelectionT[] = {kOutputSelection, kOutputBin};
// Here the selection comes first and the bin second, the reverse of kOutBinT; values copied
// between the two tables have to be swapped.
inline constexpr Arg kOutputSelectionRows[] = {
    "HighCapacityStacker", 1,  12,
    "FaceUpTray",          2,  15,
    "OutputTray",          14, 23,
    "CenterTray",          13, 25,
};
// Reversed test: holds for every finisher except 7 and 16.
inline constexpr ConvGate kCenterTrayFinisher{kFinisher, kSevenOrSixteen, true};
// "CenterTray" has two gates and needs both, the inner tray and a finisher other than 7 or 16. The
// similar "CenterUpperTray" of AC_OutBin asks only for the inner tray, although both write 13 and
// 25.
inline constexpr WordGate kOutputSelectionGates[] = {
    {"HighCapacityStacker", "HighCapacityStacker", {kFinisher, kSevenOrSixteen}},
    {"FaceUpTray", "FaceUpTray", kWithSideTray},
    {"OutputTray", "OutputTray", kFinisherSixteen},
    {"CenterTray", "CenterTray", kWithInnerTray},
    {"CenterTray", "CenterTray", kCenterTrayFinisher},
};
// "NotSpecified" has no row, since its bin is not a fixed value; AC_OutputSelection deals with
// that word itself and uses this table for the others.
inline constexpr ConverterSpec kOutputSelectionTable{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                     kOutputSelectionRows, {}, kOutputSelectionGates};

// ---- trays

// Trays of the paper source and of the OHP interleaving sheets; "Tray3" and "Tray4" follow the tray option.
inline constexpr Arg kTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray5", 4,
    "MSI",   4,
    "Tray3", 261,
    "Tray3", 2,
    "Tray4", 262,
    "Tray4", 257,
    "Tray6", 11,
};
inline constexpr Arg kAutoRows[] = {
    "Auto", 7,
};
inline constexpr Arg kOffRows[] = {
    "Off", 0,
};
// "Tray3" and "Tray4" each appear twice in the tray rows. The gate belongs to the first row of the
// word and the second is the fallback: with the tray option "Tray3" is 261 and "Tray4" 262,
// without it they are 2 and 257. Swapping the two rows would make the option choose the wrong
// code. "Tray6" has one row, so without the high-capacity tray it is refused.
inline constexpr auto kSourceRows = words::Rows(kAutoRows, kTrayRows);
// A separator can be switched off, hence "Off" with 0 in place of "Auto"; the tray codes are the
// same as for the paper source.
inline constexpr auto kSeparatorRows = words::Rows(kOffRows, kTrayRows);
// The cover and separator trays ask the high-capacity tray, then the tray option, once after their target.
inline constexpr WordGate kTrayGates[] = {{"Tray6", "Tray6", kWithHighCapacity},
                                          {"Tray3", "Tray3", kWithTrayOption},
                                          {"Tray4", "Tray4", kWithTrayOption}};
inline constexpr DWORD kPaperSourceT[] = {kPaperSource};
// "Tray5" and "MSI" both write 4, so the stored source does not tell which of the two words was
// given.
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kTrayGates};
inline constexpr DWORD kOhpSheetBinT[] = {kOhpSheetTray};
// Uses the rows of the paper source, so the interleaving sheets accept "Auto" as 7. The cover and
// insert trays below take kTrayRows and need an actual tray.
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOhpSheetBinT, kSourceRows, {},
                                                    kTrayGates};
inline constexpr DWORD kFrontCoverBinT[] = {kFrontCoverTray};
inline constexpr ConverterSpec AC_FrontCoverBin = AskingConditions(
    {"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {}, kTrayGates}, ConvConditions::AfterTheTargets);
inline constexpr DWORD kBackCoverBinT[] = {kBackCoverTray};
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(
    {"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {}, kTrayGates}, ConvConditions::AfterTheTargets);
inline constexpr DWORD kInsertSheetBinT[] = {kInsertSheetTray};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    AskingConditions({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kTrayRows, {}, kTrayGates},
                     ConvConditions::AfterTheTargets);
inline constexpr DWORD kSeparatorSheetT[] = {kSeparatorTray};
// Asking after the targets reads the tray conditions once, ahead of the word comparison, so they
// are read even for "Off" or "Tray1", which do not depend on them.
inline constexpr ConverterSpec AC_SeparatorSheet = AskingConditions(
    {"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorRows, {}, kTrayGates}, ConvConditions::AfterTheTargets);

// Offset output and offset unit.
using tembrol::AC_OffsetCatch;

// Sheets across in the high byte, down in the low byte.
using tembrol::AC_PosterDivision;

// Paper types; the super-thick third types as the large output sizes.
inline constexpr DWORD kPaperTypeT[] = {kPaperType};
// Several codes here are the ones the folding rules compare: FoldRows in CQvDdmKetrovFO has 1 for
// "Thick", 7 for "ThickReverce", 2 for "SuperThick", 12 for "Thin" and 56 for "Punched". A code
// changed here without the rules would fold by the wrong row. "Unsetup" and "Normal" both store 0
// and cannot be told apart afterwards.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thin",                12,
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
    "Punched",             56,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
// These two words are separate for the same reason as the large output sizes: they need a finisher
// other than type 10, or else the side tray.
inline constexpr Arg kSuperThick3Rows[] = {
    "SuperThick3",        84,
    "SuperThick3Reverce", 85,
};
// The super-thick types ask the finisher and then the side tray; the other words nothing.
inline constexpr ConverterSpec kPaperTypeCommon{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr ConverterSpec kPaperTypeNotFinisherTen{"AC_PaperType", 1074, kPaperTypeT, kSuperThick3Rows,
                                                        kNotFinisherTen};
inline constexpr ConverterSpec kPaperTypeSideTray{"AC_PaperType", 1074, kPaperTypeT, kSuperThick3Rows,
                                                  kSideTrayGate};
inline constexpr ConverterChoice kPaperTypeChoices[] = {
    {&kPaperTypeCommon}, {&kPaperTypeNotFinisherTen}, {&kPaperTypeSideTray}};
// The two conditional entries share their rows and differ in the condition, which makes an "or" of
// them. "SuperThick3" with finisher 10 passes over the first, and is 84 only if the side tray lets
// the second one fit.
inline constexpr ChoiceSpec AC_PaperType = WordBeforeItsConditions({"AC_PaperType", kPaperTypeChoices});

// ---- print type, colour, quality and resolution

// "Yes" forces 600 dpi and switches the six image options off; "No" writes the mode alone.
inline constexpr DWORD kBarcodeModeT[] = {kBarcodeMode, kResolutionPair, kResolutionX, kResolutionY,
                                          kResolutionCode, kImageCompression, kGuaranteeDocProp, kImageAutoAdjust,
                                          kImageSmoothing, kImageDisposal, kTrapping};
// 39322200 is 600 * 65536 + 600, the same resolution in both halves, and must agree with the two
// 600 cells after it. The resolution code is 0, as in the "Auto" row of kResRows, not the 3 of an
// explicit "600", so the resolution still counts as automatic for AC_PrintMode. "No" does not
// bring back the image options that "Yes" cleared.
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 39322200, 600, 600, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,        X,   X,   X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// "SintenBox" switches covers, inserts, composition, binding margin and barcode off.
using tembrol::AC_PrintType;

// The print mode sets the resolution to 600 dpi only while the resolution is automatic (asked once after the
// targets).
inline constexpr DWORD kPrintModeT[] = {kPrintMode, kPrintModeLevel, kResolutionX, kResolutionY};
// Bound by reference to the shared rows, so a change to the shared table also reaches this model.
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeKeptRows;
// Code 0 is what "Auto" in kResRows and "Yes" in kBarcodeModeRows store. After AC_Res with "600"
// the code is 3 and this gate fails.
inline constexpr ConvGate kAutoResolution[] = {{kResolutionCode, kIsZero}};
// The order matters because both halves are searched by word: the rows for automatic resolution
// come first and carry the gate, and the rows that keep the resolution follow as the fallback. In
// the reverse order the ungated rows would always answer.
inline constexpr auto kPrintModeBothRows = words::Rows(kPrintModeAutoRows, kPrintModeRows);
inline constexpr WordGate kAutoResolutionRows[] = {{"Normal", "HighMinute", kAutoResolution[0]}};
// The order of keywords matters: an explicit resolution set by AC_Res before this one is kept,
// because its code is then not 0.
inline constexpr ConverterSpec AC_PrintMode = AskingConditions(
    {"AC_PrintMode", 1078, kPrintModeT, kPrintModeBothRows, {}, kAutoResolutionRows}, ConvConditions::AfterTheTargets);

using tembrol::AC_Qualitytype;

using tembrol::AC_ImageAutoAdjust;

// Image disposal is refused on this model.
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};

// Access id 14 holds the dots per inch of both axes, one per 16-bit half.
inline constexpr DWORD kResT[] = {kResolutionPair, kResolutionX, kResolutionY, kResolutionCode};
// The first value is the resolution times 65536 plus the resolution: for 300 that is 19660800 +
// 300 = 19661100. It must match the two single values beside it. "Auto" writes the same three
// values as "600" and differs only in the code, 0 instead of 3, which is what kAutoResolution
// tests. The codes do not rise with the resolution: 300 is 1 and 200 is 2.
inline constexpr Arg kResRows[] = {
    "200",  13107400, 200,  200,  2,
    "300",  19661100, 300,  300,  1,
    "600",  39322200, 600,  600,  3,
    "1200", 78644400, 1200, 1200, 4,
    "Auto", 39322200, 600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// The level and the resolution must be present though only the guarantee is written.
using tembrol::AC_GuaranteePrintDocProp;

using tembrol::AC_TTBitmap;
using tembrol::AC_PrintToCover;
using tembrol::AC_NIERange;
using tembrol::AC_SwitchDuplexInJob;

using tembrol::AC_DashedLineCycle;

using tembrol::AC_ScreenAdjust;

// ---- finishing, covers and paper selection

using tembrol::AC_TopCover;
using tembrol::AC_BackCover;
using tembrol::AC_InsertSheetInterposer;

// The insert-sheet page positions, a new page into the first free one.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, kFirstInsertPosition,
                                                        kInsertPositions, 2, 9999};

// Saddle stitching and folding need the booklet tray; "No" clears the folding type unless the mode was off.
inline constexpr DWORD kSaddleStaplerT[] = {kFoldingMode, kFoldingType};
// Of the two "No" rows the first is gated on the folding mode being 0 and leaves the folding type
// alone, so a plain fold chosen earlier survives. If the mode was 1 or 2, the gate fails and the
// second row also sets the type to 0. "Yes" and "Fold" store the same pairs as
// "FoldingSaddleStich" and "FoldingFolioMulti" in kFoldingRows, with the two targets in the
// opposite order.
inline constexpr Arg kSaddleStaplerRows[] = {
    "No",   0, X,
    "No",   0, 0,
    "Yes",  2, 5,
    "Fold", 1, 5,
};
// The booklet tray, then the folding mode, asked once after the targets.
inline constexpr WordGate kSaddleStaplerGates[] = {{"Yes", "Fold", kWithBookletTray},
                                                   {"No", "No", {kFoldingMode, kIsZero}}};
// The gate reads kFoldingMode, which is also a target. It has to be asked before a row is written;
// afterwards "No" would always find 0 and never clear the folding type.
inline constexpr ConverterSpec AC_UseSaddleStapler = AskingConditions(
    {"AC_UseSaddleStapler", 1165, kSaddleStaplerT, kSaddleStaplerRows, {}, kSaddleStaplerGates},
    ConvConditions::AfterTheTargets);

inline constexpr DWORD kDirectionOfFoldingT[] = {kFoldingDirection};
inline constexpr Arg kDirectionOfFoldingRows[] = {
    "Inside",  0,
    "Outside", 1,
};
inline constexpr ConverterSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174, kDirectionOfFoldingT,
                                                     kDirectionOfFoldingRows};

// Z-folding needs the folded-paper tray.
inline constexpr DWORD kEnableZFoldingT[] = {kZFolding};
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0,
    "Yes", 1,
};
// Only "Yes" is gated, so Z-folding can be switched off even when the folded-paper tray is not
// installed.
inline constexpr WordGate kZFoldingGates[] = {{"Yes", "Yes", kWithFoldedTray}};
inline constexpr ConverterSpec AC_EnableZFolding = AskingConditions(
    {"AC_EnableZFolding", 1166, kEnableZFoldingT, kEnableZFoldingRows, {}, kZFoldingGates},
    ConvConditions::AfterTheTargets);

inline constexpr DWORD kDirectionOfZFoldingT[] = {kZFoldingDirection};
inline constexpr Arg kDirectionOfZFoldingRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173, kDirectionOfZFoldingT,
                                                      kDirectionOfZFoldingRows};

// The hole counts the punch unit offers (two- or four-hole unit), asked once after the target.
inline constexpr DWORD kPunchHolesT[] = {kPunchHoles};
// The stored value is a code, not a count: two holes are 0, four are 1 and three are 2. The punch
// collision rules of CQvDdmKetrovFO key their three-hole block on 2 and their four-hole block on
// 1, so the codes must stay the same on both sides.
inline constexpr Arg kPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
    "PunchHole3", 2,
};
inline constexpr LONG kTwoOrFour[] = {2, 4, kListEnd};
// The punch unit value is not a hole count either. Unit 2 offers two or four holes, unit 4 offers
// two or three, and with another value, such as 0, none of the three words passes its gate.
inline constexpr WordGate kPunchUnitGates[] = {{"PunchHole2", "PunchHole2", {kPunchUnit, kTwoOrFour}},
                                               {"PunchHole4", "PunchHole4", {kPunchUnit, kIsTwo}},
                                               {"PunchHole3", "PunchHole3", {kPunchUnit, kIsFour}}};
inline constexpr ConverterSpec AC_NumOfPunchHoles = AskingConditions(
    {"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHolesRows, {}, kPunchUnitGates}, ConvConditions::AfterTheTargets);

// Folding words by the trays they need; "FoldingNone" clears the staple after saddle stitching.
inline constexpr DWORD kFoldingT[] = {kFoldingType, kFoldingMode, kStaplePosition};
// The cells are type, mode and staple position. Type 5 is shared by the two booklet folds, and the
// mode tells them apart, 1 for "FoldingFolioMulti" and 2 for "FoldingSaddleStich". The other folds
// set the mode to 0, so that a booklet mode set earlier does not remain beside them.
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",        0, 0, 0,
    "FoldingNone",        0, 0, X,
    "FoldingFolio",       4, 0, X,
    "FoldingFolioMulti",  5, 1, X,
    "FoldingSaddleStich", 5, 2, X,
    "Folding3Outside",    2, 0, X,
    "Folding3Inside",     3, 0, X,
};
// The first gate picks between the two "FoldingNone" rows: if the type was 5, the row that sets
// the staple to 0 is used, otherwise the one with X. After "Folding3Inside", with type 3,
// "FoldingNone" therefore keeps the staple position.
inline constexpr WordGate kFoldingGates[] = {{"FoldingNone", "FoldingNone", {kFoldingType, kIsFive}},
                                             {"FoldingFolio", "FoldingSaddleStich", kWithBookletTray},
                                             {"Folding3Outside", "Folding3Inside", kWithFoldedTray}};
// kFoldingType is both asked and written, so it must be read before the row is stored; read later
// it would already be 0 and the staple would never be cleared.
inline constexpr ConverterSpec AC_Folding =
    AskingConditions({"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFoldingGates}, ConvConditions::AfterTheTargets);

// Paper types of the automatic paper selection; envelopes need the high-capacity tray.
inline constexpr DWORD kPaperTypeForAPST[] = {kApsPaperType};
// Words shared with AC_PaperType have the same codes. The lettered types exist only here, and each
// reverse code is its front code plus 37: "ThickA" 36 gives "ThickReverceA" 73, "SuperThickS" 44
// gives "SuperThickReverceS" 81. Codes have a meaning only with their target, since 73 is also the
// paper size "JENVCHOU3". "Anything" is 48, the value AC_SPL_SetDefault restores.
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",            48,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "SuperThick3",         84,
    "SuperThick3Reverce",  85,
    "Thin",                12,
    "OHP",                 3,
    "Punched",             56,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
    "ThickA",              36,
    "ThickB",              37,
    "ThickC",              38,
    "ThickS",              39,
    "SuperThickA",         40,
    "SuperThickB",         41,
    "SuperThickC",         42,
    "SuperThickD",         43,
    "SuperThickS",         44,
    "ThickReverceA",       73,
    "ThickReverceB",       74,
    "ThickReverceC",       75,
    "ThickReverceS",       76,
    "SuperThickReverceA",  77,
    "SuperThickReverceB",  78,
    "SuperThickReverceC",  79,
    "SuperThickReverceD",  80,
    "SuperThickReverceS",  81,
    "Envelope",            26,
};
// "Envelope" is the one word with a condition. The super-thick third types are open here, although
// AC_PaperType ties them to the finisher and the side tray.
inline constexpr WordGate kApsEnvelopeGate[] = {{"Envelope", "Envelope", kWithHighCapacity}};
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST, kPaperTypeForAPSRows, {}, kApsEnvelopeGate},
    ConvConditions::AfterTheTargets);

using tembrol::AC_PaperColorAPS;

// ---- copies, layout, scaling and colour

using tembrol::AC_Copies;
// Offset units are set through "OffsetCatch"; this keyword is refused.
inline constexpr RefusedSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402};
using tembrol::AC_SpecifyPages;
using tembrol::AC_SpecifyUnits;

using tembrol::AC_SpecifyScreen;
inline constexpr DWORD kGradationEnhanceT[] = {kGradationEnhance};
inline constexpr ConverterSpec AC_GradationEnhance{"AC_GradationEnhance", 1418, kGradationEnhanceT, kYesNoRows};

// The other quality adjustments need colour, tested before any word.
inline constexpr ConverterSpec AC_AdjustQuality =
    AskingConditions(tembrol::AC_AdjustQuality, ConvConditions::AfterTheTargets);

using tembrol::AC_TonerSave;

using tembrol::AC_FormMake;
using tembrol::AC_PaperMargin;
using tembrol::AC_Collate;
using tembrol::AC_DepartmentSort;

using tembrol::AC_ColorUDPrint;
using tembrol::AC_SpecifyMargins;
using tembrol::AC_DisplayOversizePaper;
using tembrol::AC_UseDmColor;
using tembrol::AC_DisplayWarning;

inline constexpr DWORD kAdjustSharpnessT[] = {kSharpness};
inline constexpr const auto& kAdjustSharpnessRows = words::kSharpnessRows;
inline constexpr ConverterSpec AC_AdjusutSharpness{"AC_AdjusutSharpness", 1371, kAdjustSharpnessT,
                                                   kAdjustSharpnessRows};

// "No" keeps the page rotation while mixed pages are aligned, tested before any word.
inline constexpr DWORD kMixsizeT[] = {kMixedSizePrint, kPageRotation};
// "Yes" always clears the page rotation. Of the two "No" rows the first keeps it and is used while
// kMixedOrientUnaligned is 0; the second clears it and answers when that gate fails, so it has to
// come after the first.
inline constexpr Arg kMixsizeRows[] = {
    "No",  0, X,
    "Yes", 1, 0,
    "No",  0, 0,
};
// The gate reads the attribute that AC_AlignMixPageOrient writes, so the result of "No" depends on
// which of the two keywords was applied first.
inline constexpr WordGate kMixsizeGates[] = {{"No", "No", {kMixedOrientUnaligned, kIsZero}}};
inline constexpr ConverterSpec AC_EnableMixsizePrint = AskingConditions(
    {"AC_EnableMixsizePrint", 1167, kMixsizeT, kMixsizeRows, {}, kMixsizeGates}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kAlignMixT[] = {kMixedOrientUnaligned, kBindEdge, kPageRotation};
// The attribute records the unaligned state, so the values are reversed: "Yes" stores 0 and "No"
// stores 1. "No" also puts the binding edge back to 0, the code of "Pattern1", while "Yes" keeps
// it. Both clear the page rotation.
inline constexpr Arg kAlignMixRows[] = {
    "Yes", 0, X, 0,
    "No",  1, 0, 0,
};
inline constexpr ConverterSpec AC_AlignMixPageOrient{"AC_AlignMixPageOrient", 1427, kAlignMixT, kAlignMixRows};

inline constexpr DWORD kBindEdgeT[] = {kBindEdge};
inline constexpr Arg kBindEdgeRows[] = {
    "Pattern1", 0,
    "Pattern2", 1,
};
// An edge chosen here is lost if AC_AlignMixPageOrient handles "No" afterwards, as that row writes
// 0 to the same attribute.
inline constexpr ConverterSpec AC_BindEdge{"AC_BindEdge", 1428, kBindEdgeT, kBindEdgeRows};

// Independent scaling switches zoom, N-up, image area and page composition off; the orientation must be present.
inline constexpr DWORD kIndependentScalingT[] = {kIndependentScaling, kZoom,      kPagesPerSheet, kPageOrder,
                                                 kOrientation,        kImageArea, kPageCompose};
// One page per sheet is the off value for N-up, hence the 1 among the zeros. The orientation cell
// is X in both rows: it is looked up as a target but never changed. "No" resets only the scaling
// switch, so the zoom and N-up values that "Yes" overwrote are not restored.
inline constexpr Arg kIndependentScalingRows[] = {
    "Yes", 1, 0, 1, 0, X, 0, 0,
    "No",  0, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_IndependentScaling{"AC_IndependentScaling", 1429, kIndependentScalingT,
                                                     kIndependentScalingRows};
inline constexpr DWORD kScaleVerticalT[] = {kScaleVertical};
// Takes a number instead of a word, limited by the last two arguments: 2400 is out of range, 10000
// is within it. The horizontal scale uses the same limits, so change both together.
inline constexpr ConverterSpec AC_ScalingVertical{"AC_ScalingVertical", 1430, kScaleVerticalT, ConvKind::Number,
                                                  2500, 40000};
inline constexpr DWORD kScaleHorizontalT[] = {kScaleHorizontal};
inline constexpr ConverterSpec AC_ScalingHorizontal{"AC_ScalingHorizontal", 1431, kScaleHorizontalT,
                                                    ConvKind::Number, 2500, 40000};
inline constexpr DWORD kClipCoordinateT[] = {kClipCoordinates};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};

inline constexpr DWORD kPseudoAlphablendT[] = {kPseudoAlphablend};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};
inline constexpr DWORD kDualColorHueT[] = {kDualColorHue};
// Stores the hue alone; dual colour itself is chosen through AC_SPL_SetColorMode, which uses the
// hue already set.
inline constexpr Arg kDualColorHueRows[] = {
    "Red",     0,
    "Green",   1,
    "Blue",    2,
    "Cyan",    3,
    "Magenta", 4,
    "Yellow",  5,
};
inline constexpr ConverterSpec AC_DualColorHue{"AC_DualColorHue", 1435, kDualColorHueT, kDualColorHueRows};
inline constexpr DWORD kDualColorModeT[] = {kDualColorMode};
inline constexpr Arg kDualColorModeRows[] = {
    "Lightness",  0,
    "Saturation", 1,
};
inline constexpr ConverterSpec AC_DualColorMode{"AC_DualColorMode", 1436, kDualColorModeT, kDualColorModeRows};
inline constexpr DWORD kPreviewDeviceT[] = {kPreviewByDevice};
// 0 means that the printer setting decides, so the switch is not a plain zero or one: "No" is 1
// and "Yes" is 2. Code that tests this attribute for nonzero would take "No" as on.
inline constexpr Arg kPreviewDeviceRows[] = {
    "PrinterSetting", 0,
    "No",             1,
    "Yes",            2,
};
inline constexpr ConverterSpec AC_PreviewDevice{"AC_PreviewDevice", 1439, kPreviewDeviceT, kPreviewDeviceRows};

// ---- hand-written converters

// The paper size converters: once the targets are looked up, mixed-size printing on clears the page rotation
// before the word is compared, also when it is then refused.
class CMixedSizePaperConverter : public CMixedSizePaperTable {
 public:
  using CMixedSizePaperTable::CMixedSizePaperTable;
};
// Only binds the table; the conversion and the clearing of the page rotation come from the base
// class. That rotation handling relies on kPageRotation being among the targets of the table.
class AC_PaperSize : public CMixedSizePaperConverter {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperConverter(owner, kPaperSizeTable) {}
};
// The long papers use the same base, so mixed-size printing affects them in the same way as the
// ordinary sizes.
class AC_PaperSize2 : public CMixedSizePaperConverter {
 public:
  explicit AC_PaperSize2(CMemberLists& owner) : CMixedSizePaperConverter(owner, kPaperSize2Table) {}
};

// "NotSpecified" chooses the bin by the finisher and the finishing settings; the other words are a table.
class AC_OutputSelection : public CTableConverter {
 public:
  // The table has static storage duration and outlives every converter, so it stays valid whether
  // the base copies it or refers to it.
  explicit AC_OutputSelection(CMemberLists& owner) : CTableConverter(owner, kOutputSelectionTable) {}
  // Overridden because "NotSpecified" needs other attributes of the set to find its bin; the rows
  // and gates of kOutputSelectionTable still define the remaining words.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A mailbox number from 1 to 200; the text itself is written.
class AC_SintenBoxNumber : public CAttrConverter {
 public:
  explicit AC_SintenBoxNumber(CMemberLists& owner) : CAttrConverter(owner, "AC_SintenBoxNumber") {}
  // The value is a range of numbers kept as text, so there is no word table behind this converter
  // and the limits have to be checked in the conversion itself.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// "Auto" while colour is allowed, "DualColor" in the set hue where dual colour is available, "BlackAndWhite".
class AC_SPL_SetColorMode : public CAttrConverter {
 public:
  explicit AC_SPL_SetColorMode(CMemberLists& owner) : CAttrConverter(owner, "AC_SPL_SetColorMode") {}
  // The result depends on the device and on the stored hue as well as on the word, so the hue has
  // to be in the set before "DualColor" is converted.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Staple and punch positions: the word names a corner or edge of the page, the code follows the orientation
// and the pages per sheet (or the LAND and PORT forms set the orientation).
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  // The same word can give different codes for different documents, because the orientation and
  // the pages per sheet enter the result. Both must have their final values before this runs;
  // changing them later does not update a code already stored.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  // Follows the same rule of order as the staple converter. The stored punch position is then
  // compared with the staple position by the model's rules, such as
  // CSR_STAPLEPOSITIONtoPUNCHPOSITION in CQvDdmKetrovFO, so new codes have to be known there too.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace ketrov
