// The print-setting converters of CQvDdmQuorvel.
#pragma once

#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace quorvel {

using words::kOne;
using words::kYesNoRows;
using words::kZero;
using rule_values::X;

// Value lists for the gates below, each closed by kListEnd, which therefore cannot serve as a
// value itself.
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kThreeOrFour[] = {3, 4, kListEnd};
// The groups served by the inch rows, which hold no "B4". kSizeGroupInch in quorvel_device.h names
// the same three values, so a new group of this kind has to be added in both places.
inline constexpr LONG kGroupsWithoutB4[] = {0, 3, 4, kListEnd};

// ---- defaults, paper sizes and N-up

// Only the empty value: the twenty-one targets back to their defaults (the paper type stays).
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 326, 481, 267, 325, 321, 332, 336, 339,
                                         293, 334, 331, 444, 266, 4102, 388, 344, 4097, 4112};
// Values stand in the order of kSetDefaultT: 8 gets 9 (the code of "A4"), 262 gets 267
// ("SameAsPaperSize"), 265 gets 7 ("Auto"), 266 gets 23 and 4102 gets 48 ("Anything"). The X falls
// on 388. A target added in the middle needs its value at the same place, or the later values
// shift onto the wrong items.
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 23, 48, X, 0, 0, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// A size list in its steps, one line per word: the words always known, then those of paper-size group 1;
// otherwise of group 2 ("B4" and "4X6", then by the 8K/16K family: 0 the first list, else the second);
// otherwise of groups 0, 3 and 4. Each step asks the group again.
struct SizeSteps {
  // The spans only view the row arrays, and a list's row width must fit its target list: a word
  // and three values for the paper size, a word and one value for the output size. `kai` serves
  // 806 = 0, the setting under which DEVAC_8K16K removes the codes of `kaiW`, and the other way
  // round for 806 = 1.
  std::span<const Arg> always, group1, group2, kai, kaiW, inch;
};

// Paper size, its partner size (327) where it has one, and the rotation (kept).
inline constexpr DWORD kPaperSizeT[] = {8, 327, 437};
// The second value is the partner size, and partners point at each other: "A3" is 8 with partner
// 9, "A4" is 9 with partner 8. "B5" names 12, the code of "B4", although that word is known only
// in groups 1 and 2. A size without a partner leaves 327 as it was. The last column is X
// throughout, so the rows themselves do not touch the rotation.
inline constexpr Arg kPaperSizeAlwaysRows[] = {
    "A1",        270, X,  X,
    "A2",        66,  X,  X,
    "A3",        8,   9,  X,
    "A4",        9,   8,  X,
    "A5",        11,  X,  X,
    "A6",        70,  X,  X,
    "B5",        13,  12, X,
    "B6",        88,  X,  X,
    "8.5X11",    1,   3,  X,
    "8.5X13",    14,  X,  X,
    "8.5X14",    5,   X,  X,
    "11X15",     276, X,  X,
    "11X17",     3,   1,  X,
    "A4Cover",   281, X,  X,
    "9X11",      44,  X,  X,
    "12X18",     260, X,  X,
    "SRA3",      261, X,  X,
    "12.6X19.2", 284, X,  X,
    "13X18",     285, X,  X,
    "13X19",     286, X,  X,
    "5X7",       279, X,  X,
    "10X11",     45,  X,  X,
    "User1",     262, X,  X,
    "User2",     263, X,  X,
    "User3",     264, X,  X,
    "User4",     265, X,  X,
    "User5",     266, X,  X,
    "User6",     287, X,  X,
    "User7",     288, X,  X,
    "User8",     289, X,  X,
    "User9",     290, X,  X,
    "User10",    291, X,  X,
    "User11",    292, X,  X,
    "User12",    293, X,  X,
    "User13",    294, X,  X,
    "User14",    295, X,  X,
    "User15",    296, X,  X,
    "User16",    297, X,  X,
    "User17",    298, X,  X,
    "User18",    299, X,  X,
    "User19",    300, X,  X,
    "User20",    301, X,  X,
};
// Paper-size group 1.
inline constexpr Arg kPaperSizeGroup1Rows[] = {
    "B4",               12,  13, X,
    "Hagaki",           43,  X,  X,
    "OhhukuHagakiYoko", 82,  X,  X,
    "TokuA3",           314, X,  X,
    "TokuA4",           315, X,  X,
};
// Paper-size group 2, then by the 8K/16K family the device uses.
inline constexpr Arg kPaperSizeGroup2Rows[] = {
    "B4",  12,  13, X,
    "4X6", 278, X,  X,
};
// Codes 257 and 258 are partners of each other. DEVAC_8K16K turns both into A4 when 806 changes to
// 1, so a code added to this family belongs in its list as well.
inline constexpr Arg kPaperSizeKaiRows[] = {
    "16KAI", 258, 257, X,
    "8KAI",  257, 258, X,
};
// The counterpart for the other family: DEVAC_8K16K removes 282 and 283 when 806 is 0.
inline constexpr Arg kPaperSizeKaiWRows[] = {
    "16KAIW", 283, 282, X,
    "8KAIW",  282, 283, X,
};
// Paper-size groups 0, 3 and 4.
inline constexpr Arg kPaperSizeInchRows[] = {
    "4X6",       278, X, X,
    "5.5X8.5",   6,   X, X,
    "7.25X10.5", 7,   X, X,
    "8X10",      259, X, X,
    "8.46X12.4", 280, X, X,
};
// The order is always, group 1, group 2, kai, kaiW, inch. All six have the same type, so two lists
// swapped by mistake would still compile. The device side repeats the split in kNotInGroup1,
// kNotInGroup2 and kNotInGroupInch: 278 ("4X6") is offered in group 2 and the inch groups and is
// therefore listed in kNotInGroup1. A size moved between lists here has to move there too.
inline constexpr SizeSteps kPaperSizeSteps{kPaperSizeAlwaysRows, kPaperSizeGroup1Rows, kPaperSizeGroup2Rows,
                                           kPaperSizeKaiRows,    kPaperSizeKaiWRows,   kPaperSizeInchRows};

// The paper sizes by the paper-size group; with mixed sizes on (498 = 1) the rotation is cleared first,
// whatever the value.
class AC_PaperSize : public CAttrConverter {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CAttrConverter(owner, "AC_PaperSize") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kOutPaperSizeT[] = {262};
// A size known to both lists has the same code as in the paper size rows, but the user sizes,
// "A1", "A2" and "10X11" are not offered for output. 267 means that the output follows the paper,
// and DEVAC_8K16K tests for it before it clears a staple or punch along with an excluded paper
// size.
inline constexpr Arg kOutPaperAlwaysRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "A6",              70,
    "B5",              13,
    "B6",              88,
    "SRA3",            261,
    "A4Cover",         281,
    "5X7",             279,
    "8.5X11",          1,
    "8.5X13",          14,
    "8.5X14",          5,
    "9X11",            44,
    "11X15",           276,
    "11X17",           3,
    "12X18",           260,
    "12.6X19.2",       284,
    "13X18",           285,
    "13X19",           286,
};
inline constexpr Arg kOutPaperGroup1Rows[] = {
    "B4",               12,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "TokuA3",           314,
    "TokuA4",           315,
};
inline constexpr Arg kOutPaperGroup2Rows[] = {
    "B4",  12,
    "4X6", 278,
};
inline constexpr Arg kOutPaperKaiRows[] = {
    "16KAI", 258,
    "8KAI",  257,
};
inline constexpr Arg kOutPaperKaiWRows[] = {
    "16KAIW", 283,
    "8KAIW",  282,
};
inline constexpr Arg kOutPaperInchRows[] = {
    "4X6",       278,
    "5.5X8.5",   6,
    "7.25X10.5", 7,
    "8X10",      259,
    "8.46X12.4", 280,
};
// The same six steps as for the paper size, with rows of one value. A size added to one set of
// lists does not appear in the other by itself.
inline constexpr SizeSteps kOutPaperSteps{kOutPaperAlwaysRows, kOutPaperGroup1Rows, kOutPaperGroup2Rows,
                                          kOutPaperKaiRows,    kOutPaperKaiWRows,   kOutPaperInchRows};

// The output sizes by the paper-size group, as the paper sizes.
class AC_OutPaperSize : public CAttrConverter {
 public:
  explicit AC_OutPaperSize(CMemberLists& owner) : CAttrConverter(owner, "AC_OutPaperSize") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- output bin: the booklet and folded-paper trays when installed, then the words of the first step that
// applies: the stacker alone, the finisher alone, the mailbox print type, or every bin
inline constexpr DWORD kOutBinT[] = {266, 444};
// Holds when 794 is 1. The folding words and the output bin share this gate, so a change to it
// reaches both.
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kFoldedPaperTray{793, kOne};
// The same word gives a different bin in each step: "MainTray" is 28 here, 23 with the finisher
// alone and 1 for the mailbox print type. The steps must therefore keep their order. "Stacker"
// also sets 444 to 18, which DEVAC_HCS clears again when the stacker is removed.
inline constexpr Arg kOutBinStackerRows[] = {
    "MainTray", 28, X,
    "Stacker",  27, 18,
};
// Here "MainTray" is 23, the code that "OutputTray" has in the list of every bin. DEVAC_Finisher
// and DEVAC_HCS move 28 and 27 to this same code when only the finisher is left.
inline constexpr Arg kOutBinFinisherRows[] = {
    "MainTray", 23, X,
    "Finisher", 12, X,
};
inline constexpr Arg kOutBinSintenBoxRows[] = {
    "MainTray", 1, X,
};
// The only list in which 23 and 28 can both be chosen, which is why 23 has the separate word
// "OutputTray" here.
inline constexpr Arg kOutBinAllRows[] = {
    "MainTray",   28, X,
    "OutputTray", 23, X,
    "Finisher",   12, X,
    "Stacker",    27, 18,
};

// Each step asks its own options: the finisher and the stacker again for the finisher alone.
class AC_OutBin : public CAttrConverter {
 public:
  explicit AC_OutBin(CMemberLists& owner) : CAttrConverter(owner, "AC_OutBin") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- trays: the fixed trays, then trays 6 and 7 by the large-capacity option (810)
inline constexpr Arg kSourceRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
// "Tray6" and "Tray7" by the large-capacity option, each row asking it when compared: "Tray6" 274, 273, 275 with
// 2, 3, 4, "Tray7" 268, 276 with 2, 4.
inline constexpr Arg kBigTrayRows[] = {
    "Tray6", 274,
    "Tray6", 273,
    "Tray6", 275,
    "Tray7", 268,
    "Tray7", 276,
};
// The last number picks among the rows of one word, counted from 0: "Tray6" with 810 = 4 skips 274
// and 273 and gives 275. With 810 = 3 no "Tray7" gate holds, so that word finds no row. Reordering
// kBigTrayRows means renumbering here. The trays opened for a value are the ones
// DEVAC_OptionHCFSelect leaves in place for it: 274 and 268 for 2, 273 for 3, 275 and 276 for 4.
inline constexpr WordGate kBigTrayGates[] = {
    {"Tray6", "Tray6", {810, kTwo}},
    {"Tray6", "Tray6", {810, kThree}, 1},
    {"Tray6", "Tray6", {810, kFour}, 2},
    {"Tray7", "Tray7", {810, kTwo}},
    {"Tray7", "Tray7", {810, kFour}, 1},
};
// Joins the fixed and the large-capacity trays into one list. The gates name their rows by word,
// so the rows placed in front do not disturb them. "Tray5" and "MSI" both store 4 and cannot be
// told apart afterwards.
inline constexpr auto kSourceTrayRows = words::Rows(kSourceRows, kBigTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
// The paper source and the OHP insert tray ask the large-capacity option once for the word's rows.
inline constexpr ConverterSpec AC_PaperSource =
    AskingConditions({"AC_PaperSource", 1000, kPaperSourceT, kSourceTrayRows, {}, kBigTrayGates},
                     ConvConditions::AtTheirWordEachItemOnce);
// Shares rows and gates with the paper source, "Auto" included. That is the 7
// DEVAC_OptionHCFSelect writes to 389 when the chosen tray goes, together with 481 = 0.
inline constexpr DWORD kOhpInsertSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    AskingConditions({"AC_OHPInsertSheetBin", 1075, kOhpInsertSheetBinT, kSourceTrayRows, {}, kBigTrayGates},
                     ConvConditions::AtTheirWordEachItemOnce);

// Cover, insert-sheet and separator trays: the paper sources without "Auto", then trays 6 and 7, then the
// interposer tray "TrayT1" when the interposer (782) is installed.
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
// DEVAC_INTERPOSER looks for this code when 782 becomes 0: covers and insert sheets go from 264 to
// 1, the separator sheets from 264 to 0.
inline constexpr Arg kInterposerRows[] = {
    "TrayT1", 264,
};
// Only the separator has an "Off" among its trays. Covers and insert sheets are switched by items
// of their own, 404 to 406, so their tray lists start at "Tray1".
inline constexpr Arg kSeparatorOffRows[] = {
    "Off", 0,
};
inline constexpr auto kCoverTrays = words::Rows(words::Rows(kCoverTrayRows, kBigTrayRows), kInterposerRows);
// "Off" goes in front of the full cover list, so a tray added to kCoverTrayRows also becomes a
// separator tray.
inline constexpr auto kSeparatorTrays = words::Rows(kSeparatorOffRows, kCoverTrays);
inline constexpr WordGate kInterposerTray[] = {{"TrayT1", "TrayT1", {782, kOne}}};
// The tray list and its gates are joined separately. A conditional tray added to kCoverTrays
// without its gate here would be accepted whether or not its device is installed.
inline constexpr auto kCoverTrayGates = words::Rows(kBigTrayGates, kInterposerTray);
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr DWORD kSeparatorSheetT[] = {4116};
// The cover, insert-sheet and separator trays ask the large-capacity option once for the word's rows, as the
// paper source does.
inline constexpr ConverterSpec AC_FrontCoverBin =
    AskingConditions({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrays, {}, kCoverTrayGates},
                     ConvConditions::AtTheirWordEachItemOnce);
// The same rows and gates as for the front cover, but target 408, so the two covers can draw from
// different trays.
inline constexpr ConverterSpec AC_BackCoverBin =
    AskingConditions({"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrays, {}, kCoverTrayGates},
                     ConvConditions::AtTheirWordEachItemOnce);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    AskingConditions({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kCoverTrays, {}, kCoverTrayGates},
                     ConvConditions::AtTheirWordEachItemOnce);
// Uses the list with "Off" but the same gates as the covers; "Off" has no gate and is accepted
// with no device installed.
inline constexpr ConverterSpec AC_SeparatorSheet =
    AskingConditions({"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorTrays, {}, kCoverTrayGates},
                     ConvConditions::AtTheirWordEachItemOnce);

// ---- copies, offset, poster, paper type, print type

inline constexpr DWORD kCopiesT[] = {12};
// Bounds of 1 and 9999, so a count of 0 lies outside the range.
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

inline constexpr DWORD kOffsetCatchT[] = {331, 4121};
// Each word writes both items, so the two kinds of offset exclude each other: "Set" gives 331 = 2
// and 4121 = 0, "Units" gives 331 = 0 and 4121 = 2. With an X in place of a 0, the earlier kind
// would stay on beside the new one.
inline constexpr Arg kOffsetCatchRows[] = {
    "None",  0, 0,
    "Job",   1, 0,
    "Set",   2, 0,
    "Pages", 0, 1,
    "Units", 0, 2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

// The division count stands in both bytes.
inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both store 0. The row order carries meaning: the last four words form the
// range guarded by kWithoutBigTray, so a type without that condition has to go above
// "SuperThick3".
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",               0,
    "Normal",                0,
    "Thick",                 1,
    "SuperThick",            2,
    "OHP",                   3,
    "HighQuality",           10,
    "Recycle",               11,
    "Thin",                  12,
    "NormalReverce",         22,
    "Punched",               56,
    "Label2",                58,
    "Index1",                54,
    "Index2",                55,
    "Label1",                68,
    "PreprintedThin",        106,
    "PreprintedThick",       108,
    "PreprintedSuperThick",  110,
    "Preprinted",            71,
    "SuperThick3",           84,
    "SuperThick4",           92,
    "PreprintedSuperThick3", 131,
    "PreprintedSuperThick4", 132,
};
// The last four only without the large-capacity option, asked once the comparison reaches them.
inline constexpr WordGate kWithoutBigTray[] = {{"SuperThick3", "PreprintedSuperThick4", {810, kZero}}};
// The one gate spans the rows from its first word to its last. With 810 = 2 "SuperThick3" is not
// accepted, and DEVAC_OptionHCFSelect resets a stored 84, 92, 131 or 132 to 0 for the same reason.
inline constexpr ConverterSpec AC_PaperType = AskingConditions(
    {"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows, {}, kWithoutBigTray}, ConvConditions::BeforeTheirWords);

// Print type; "SintenBox" resets the finishing and sets the print mode, with 600 dpi when the resolution is
// automatic (443 = 0, asked for that word alone).
inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120, 271, 350, 20, 21, 8234};
// The gate covers the first "SintenBox" row only. With 443 = 0 that row writes 600 to 20 and 21;
// with 443 = 3 it is passed over and the second row leaves both as they are, so the guarded row
// must come first. The words also write 0 to 4120, which drops a tab print set earlier.
// "CreateForm" is kept in 336 instead of 334, and the other words clear 336 again.
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
    "Yes",         1, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
    "Delayed",     4, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
    "CreateForm",  0, 1, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 264, 200, 600, 600, 0,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 264, 200, X,   X,   0,
};
inline constexpr LONG kAutoResolution[] = {0, kListEnd};
// Asks for the "Auto" row of AC_Res. Shared by the print type and the print mode, so both treat a
// resolution chosen by the user alike.
inline constexpr ConvGate kResolutionAuto{443, kAutoResolution};
inline constexpr WordGate kSintenBoxAutoRes[] = {{"SintenBox", "SintenBox", kResolutionAuto}};
inline constexpr ConverterSpec AC_PrintType =
    AskingConditions({"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kSintenBoxAutoRes},
                     ConvConditions::AtTheirWordEachItemOnce);

// ---- stapling and punching: only with the finisher (and, for punching, the punch unit); a position's code
// follows the sheet, turned when exactly one of landscape and 2, 8 or 32 pages per sheet holds.
struct SheetPosition {
  const char* word;
  // For landscape with one page per sheet, `turned` applies; for landscape with 2 pages per sheet
  // both conditions hold and cancel out, so `upright` applies.
  LONG upright, turned;
};
// Each turned code is the upright code of another row, the position a quarter turn away:
// "UpperLeft" turned is 515, which is "BottomLeft" upright, and "UpperDouble" turned is 771, which
// is "LeftDouble" upright. A changed code must therefore be changed in both columns.
inline constexpr SheetPosition kStaplePositions[] = {
    {"UpperLeft",    259,  515},
    {"UpperRight",   260,  259},
    {"BottomRight",  516,  260},
    {"BottomLeft",   515,  516},
    {"LeftDouble",   771,  514},
    {"UpperDouble",  257,  771},
    {"RightDouble",  1028, 257},
    {"BottomDouble", 514,  1028},
};
// The positions that also have the "LAND" and "PORT" forms, in their compare order.
inline constexpr const char* kStapleSuffixed[] = {"UpperLeft", "UpperRight", "LeftDouble", "UpperDouble",
                                                  "RightDouble"};
// The same code pairs as the four double staple positions, so "Left" here matches "LeftDouble"
// there, turned and upright.
inline constexpr SheetPosition kPunchPositions[] = {
    {"Left",   771,  514},
    {"Upper",  257,  771},
    {"Right",  1028, 257},
    {"Bottom", 514,  1028},
};
// "Bottom" has no suffixed forms, just as "BottomDouble" has none among the staples.
inline constexpr const char* kPunchSuffixed[] = {"Left", "Upper", "Right"};

class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- print mode, resolution and the other first-part words

// The resolution follows the mode only when automatic (443 = 0), asked once the word is known.
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
// Two rows per word, the guarded one first. "HighMinute" with 443 = 0 writes 257, 600, 600, 600;
// with 443 = 4 the second row writes 257 and 600 and leaves 20 and 21 alone. In the other order
// the row without a gate would match first and the automatic resolution would never follow the
// mode.
inline constexpr Arg kPrintModeRows[] = {
    "Normal",     264, 300, 600, 600,
    "Normal",     264, 300, X,   X,
    "HighMinute", 257, 600, 600, 600,
    "HighMinute", 257, 600, X,   X,
};
// One gate per word, each on the first of its two rows. A further mode needs both a pair of rows
// and a gate.
inline constexpr WordGate kPrintModeAutoRes[] = {{"Normal", "Normal", kResolutionAuto},
                                                 {"HighMinute", "HighMinute", kResolutionAuto}};
inline constexpr ConverterSpec AC_PrintMode =
    AskingConditions({"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows, {}, kPrintModeAutoRes},
                     ConvConditions::AtTheirWordEachItemOnce);

inline constexpr DWORD kResT[] = {14, 20, 21, 443};
// The value for 14 holds the dpi twice, as dpi * 65536 + dpi: 600 * 65536 + 600 = 39322200. A new
// resolution must keep that number in agreement with 20 and 21. "Auto" and "600" differ only in
// 443, which is what kResolutionAuto looks at. The codes of 443 do not rise with the dpi: "300" is
// 1 and "200" is 2.
inline constexpr Arg kResRows[] = {
    "Auto", 39322200, 600,  600,  0,
    "200",  13107400, 200,  200,  2,
    "300",  19661100, 300,  300,  1,
    "600",  39322200, 600,  600,  3,
    "1200", 78644400, 1200, 1200, 4,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kTonerSaveT[] = {488, 8197};
// Both items change together: "Yes" gives 488 = 1 and 8197 = 2, and "No" clears both.
inline constexpr Arg kTonerSaveRows[] = {
    "Yes", 1, 2,
    "No",  0, 0,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

inline constexpr DWORD kTTBitmapT[] = {500};
inline constexpr ConverterSpec AC_TTBitmap{"AC_TTBitmap", 1115, kTTBitmapT, kYesNoRows};

// A form overlaid (339); form creation is a print type.
inline constexpr DWORD kFormMakeT[] = {339};
// Works on 339 alone. "CreateForm" in the print type writes 336, so neither converter resets the
// choice made through the other.
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake{"AC_FormMake", 1064, kFormMakeT, kFormMakeRows};

// Keywords of the base class that this model withdraws, and members that accept nothing.
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
// This spec and AC_ImageAutoAdjust carry 0 where the other refused ones carry a number of their
// own, so only the name tells these two apart.
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 0};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 0};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_TextColorToBlack{"AC_TextColorToBlack", 1096};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_GraphColorToBlack{"AC_GraphColorToBlack", 1099};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_ColorToBlack{"AC_ColorToBlack", 1056};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};

// ---- covers, insert sheets, saddle stapling and folding

inline constexpr DWORD kTopCoverT[] = {404};
// Switches the cover on or off without naming a tray; the tray is item 407. The pairs for the back
// cover and the insert sheets are 405 with 408 and 406 with 409. "SintenBox" clears 404 to 406 but
// leaves the trays.
inline constexpr ConverterSpec AC_TopCover{"AC_TopCover", 1135, kTopCoverT, kYesNoRows};
inline constexpr DWORD kBackCoverT[] = {405};
inline constexpr ConverterSpec AC_BackCover{"AC_BackCover", 1136, kBackCoverT, kYesNoRows};
inline constexpr DWORD kInsertSheetT[] = {406};
inline constexpr ConverterSpec AC_InsertSheetInterposer{"AC_InsertSheetInterposer", 1137, kInsertSheetT, kYesNoRows};

// A new page goes into the first free place, so no position already given is overwritten.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// AC_Folding writes 4112 and 4097 as well, so of the two keywords the one converted later decides
// the folding.
inline constexpr DWORD kSaddleStaplerT[] = {4112, 4097, 4099};
// Saddle stapling (4112) with the folding (4097) and its direction (4099): "No" asks whether saddle stapling
// was on and then clears the folding too; "Yes" and "Fold" need the booklet tray and ask nothing else.
class AC_UseSaddleStapler : public CAttrConverter {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner) : CAttrConverter(owner, "AC_UseSaddleStapler") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kEnableZFoldingT[] = {497};
// Only "Yes" is guarded, so Z-folding can be switched off without the tray.
inline constexpr WordGate kZFoldNeedsTray[] = {{"Yes", "Yes", kFoldedPaperTray}};
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_EnableZFolding{"AC_EnableZFolding", 1166, kEnableZFoldingT, kEnableZFoldingRows, {},
                                                 kZFoldNeedsTray};

// With aligned orientations (8232 = 0) "No" keeps the rotation; otherwise both words clear it.
inline constexpr DWORD kEnableMixsizePrintT[] = {498, 437};
inline constexpr WordGate kAligned[] = {{"No", "No", {8232, kZero}}};
// The guarded "No" must stay ahead of the plain one. With 8232 = 0 it matches and 437 keeps its
// value; with 8232 = 1 it is passed over and the last row clears 437. Once 498 is 1, AC_PaperSize
// clears the rotation too.
inline constexpr Arg kEnableMixsizePrintRows[] = {
    "No",  0, X,
    "Yes", 1, 0,
    "No",  0, 0,
};
inline constexpr ConverterSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167, kEnableMixsizePrintT,
                                                     kEnableMixsizePrintRows, {}, kAligned};

// Output selection by the trays, the finishing asked and the devices installed.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kNumOfPunchHolesT[] = {445};
// The stored values are codes in the order in which the words are compared, not hole counts:
// "PunchHole4" is 1 and "PunchHole3" is 2.
inline constexpr Arg kNumOfPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
    "PunchHole3", 2,
};
// Unit 2 opens four holes and unit 4 opens three; "PunchHole2" has no gate.
// DEVAC_PunchHoleStatusToPunchHole sets a stored code back to 0 by the same pairing, so the two
// must change together.
inline constexpr WordGate kPunchHoleUnits[] = {{"PunchHole4", "PunchHole4", {1058, kTwo}},
                                               {"PunchHole3", "PunchHole3", {1058, kFour}}};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT,
                                                  kNumOfPunchHolesRows, {}, kPunchHoleUnits};

inline constexpr DWORD kKindOfTabT[] = {447};
inline constexpr Arg kKindOfTabRows[] = {
    "None",  0,
    "Index", 1,
};
// "None" stays available without the interposer; DEVAC_INTERPOSER puts a stored "Index" back to
// it.
inline constexpr WordGate kIndexNeedsInterposer[] = {{"Index", "Index", {782, kOne}}};
inline constexpr ConverterSpec AC_KindOfTab{"AC_KindOfTab", 1171, kKindOfTabT, kKindOfTabRows, {},
                                            kIndexNeedsInterposer};

// Folding; "FoldingNone" after a saddle-stapler kind (5, 7) also clears the staple.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 326, 497};
// The kinds written together with a nonzero 4112: "FoldingFolioMulti" is 5 with 1,
// "FoldingSaddleStich" is 7 with 2. A further kind of this sort belongs in this list, or
// "FoldingNone" would leave its staple behind.
inline constexpr LONG kSaddleKinds[] = {5, 7, kListEnd};
inline constexpr Arg kFoldingFromSaddleRows[] = {
    "FoldingNone", 0, 0, 0, 0,
};
inline constexpr Arg kFoldingFromOtherRows[] = {
    "FoldingNone", 0, 0, X, 0,
};
// The words clear 497, so choosing a fold ends Z-folding. The reverse does not hold:
// AC_EnableZFolding writes 497 only and leaves 4097.
inline constexpr Arg kFoldingKindRows[] = {
    "FoldingFolio",       4, 0, X, 0,
    "FoldingFolioMulti",  5, 1, X, 0,
    "FoldingSaddleStich", 7, 2, X, 0,
    "Folding3Outside",    2, 0, X, 0,
    "Folding3Inside",     3, 0, X, 0,
};
// Two ranges that rely on the row order: the first three kinds need the booklet tray, the last two
// the folded-paper tray. "FoldingNone" stands outside both and needs neither.
inline constexpr WordGate kFoldingTrays[] = {{"FoldingFolio", "FoldingSaddleStich", kBookletTray},
                                             {"Folding3Outside", "Folding3Inside", kFoldedPaperTray}};
// The two lists differ only in their "FoldingNone" row, and the kinds come from the same rows in
// both, so a new kind is added once.
inline constexpr auto kFoldingFromSaddle = words::Rows(kFoldingFromSaddleRows, kFoldingKindRows);
inline constexpr auto kFoldingFromOther = words::Rows(kFoldingFromOtherRows, kFoldingKindRows);
inline constexpr ConvGate kFoldedBySaddle[] = {{4097, kSaddleKinds}};
// Chosen by the folding already stored, not by the new word. With 4097 = 7, "FoldingNone" also
// writes 326 = 0; with 4097 = 4 the other spec applies and the staple stays.
inline constexpr ConverterSpec kFoldingAfterSaddle{"AC_Folding", 1172, kFoldingT, kFoldingFromSaddle,
                                                   kFoldedBySaddle, kFoldingTrays};
inline constexpr ConverterSpec kFoldingAfterOther{"AC_Folding", 1172, kFoldingT, kFoldingFromOther, {},
                                                  kFoldingTrays};
// The guarded spec comes first. The second has no condition and serves as the fallback; placed
// first, it would leave the saddle case unreachable.
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingAfterSaddle}, {&kFoldingAfterOther}};
inline constexpr ChoiceSpec AC_Folding = TargetsBeforeTheChoice({"AC_Folding", kFoldingChoices});

inline constexpr DWORD kDirectionOfZFoldingT[] = {4098};
// Shared by the Z-fold direction (4098) and the Z-crease direction (4137), so a word added here is
// accepted by both keywords.
inline constexpr Arg kLeftRightRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173, kDirectionOfZFoldingT,
                                                      kLeftRightRows};
inline constexpr DWORD kDirectionOfFoldingT[] = {4099};
// Writes 4099, which is also a target of AC_UseSaddleStapler, so the order of the two keywords can
// decide the final direction.
inline constexpr Arg kDirectionOfFoldingRows[] = {
    "Inside",  0,
    "Outside", 1,
};
inline constexpr ConverterSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174, kDirectionOfFoldingT,
                                                     kDirectionOfFoldingRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
// The order is significant, because kApsTypesByBigTray guards two ranges of rows. Words above
// "SuperThick" are accepted whatever 810 holds. A type inserted further down takes on the
// condition of the range it lands in.
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",                48,
    "Normal",                  0,
    "Thick",                   1,
    "HighQuality",             10,
    "Recycle",                 11,
    "Thin",                    12,
    "NormalReverce",           22,
    "Punched",                 56,
    "Index1",                  54,
    "PreprintedThin",          106,
    "PreprintedThick",         108,
    "Preprinted",              71,
    "SuperThick",              2,
    "OHP",                     3,
    "CoatedPaper",             24,
    "CoatedPaper2",            29,
    "Label2",                  58,
    "Index2",                  55,
    "CoatedPaper3",            59,
    "Label1",                  68,
    "CoatedPaperA",            66,
    "CoatedPaperB",            67,
    "NormalS1",                61,
    "NormalReverceS1",         63,
    "RecycleS1",               62,
    "ThickS1",                 64,
    "SuperThickS1",            65,
    "SuperThick3",             84,
    "PreprintedSuperThick",    110,
    "PreprintedS1",            111,
    "PreprintedThickS1",       107,
    "PreprintedSuperThickS1",  109,
    "PreprintedSuperThick3",   131,
    "PreprintedSuperThick3S1", 133,
    "SuperThick3S1",           136,
    "HighQualityS1",           135,
    "SuperThick4",             92,
    "PreprintedSuperThick4",   132,
    "PreprintedSuperThick4S1", 134,
    "SuperThick4S1",           137,
    "CoatedPaper4",            130,
};
// With 810 = 3 the words from "SuperThick" to "HighQualityS1" are accepted, but "SuperThick4" to
// "CoatedPaper4" are not; with 4 both ranges are open, with 0 or 2 neither. DEVAC_OptionHCFSelect
// applies the same limits to a stored type and replaces it with 48, the "Anything" of this list.
inline constexpr WordGate kApsTypesByBigTray[] = {{"SuperThick", "HighQualityS1", {810, kThreeOrFour}},
                                                  {"SuperThick4", "CoatedPaper4", {810, kFour}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows, {}, kApsTypesByBigTray};

// ---- tabs, barcodes, sorting, counts

inline constexpr DWORD kPrintToCoverT[] = {505};
inline constexpr ConverterSpec AC_PrintToCover{"AC_PrintToCover", 1367, kPrintToCoverT, kYesNoRows};
inline constexpr DWORD kSwitchDuplexInJobT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexInJobT, kYesNoRows};

// "Yes" sets the automatic resolution and switches the image processing off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
// The values for 14, 20, 21 and 443 repeat the "Auto" row of kResRows and must follow it if it
// changes. "No" writes 968 alone: the resolution and the items set to 0 by an earlier "Yes" do not
// return to their former values.
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 39322200, 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,        X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

inline constexpr DWORD kTabPrintT[] = {4120};
// AC_PrintType sets 4120 to 0 with its words, so a tab print lasts only if it is converted after
// the print type.
inline constexpr Arg kTabPrintRows[] = {
    "No",     0,
    "Letter", 1,
    "A4",     2,
    "Custom", 3,
};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, kTabPrintT, kTabPrintRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
// The codes are 1, 3, 4 and 5; no word here produces 2.
inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
    "Original1",  4,
    "Original2",  5,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kPaperColorApsT[] = {4115};
// The codes do not follow the row order throughout: "Clear" stands between "Pink" (4) and "Ivory"
// (5) but is 18. Take a code for a new colour from the column, not from its position.
inline constexpr Arg kPaperColorApsRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
    "Clear",     18,
    "Ivory",     5,
    "Gray",      6,
    "Buff",      7,
    "Goldenrod", 8,
    "Red",       9,
    "Orange",    10,
    "Define1",   11,
    "Define2",   12,
    "Define3",   13,
    "Define4",   14,
    "Define5",   15,
    "Other",     16,
    "Auto",      17,
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorApsT, kPaperColorApsRows};

inline constexpr DWORD kTabMarginShiftLengthT[] = {4117};
inline constexpr ConverterSpec AC_TabMarginShiftLength{"AC_TabMarginShiftLength", 1398, kTabMarginShiftLengthT,
                                                       ConvKind::Number, 0, 150};

// Sorting writes the collate item (18) only.
inline constexpr DWORD kCollateT[] = {18};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kCollateT, kYesNoRows};
// Writes the same item as AC_Collate under a keyword of its own. When both are given, the later
// conversion wins.
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kCollateT, kYesNoRows};

inline constexpr DWORD kSpecifyPagesT[] = {4124};
// The upper bound exceeds 32767, so a signed 16-bit variable cannot hold each accepted value. This
// writes the count only; whether pages are offset at all is decided by "Pages" in AC_OffsetCatch,
// which sets 4121.
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
// The count that goes with "Units" of AC_OffsetCatch, kept apart from the page count, so changing
// one leaves the other as it was.
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};
inline constexpr DWORD kNumberInSequenceT[] = {4119};
inline constexpr ConverterSpec AC_NumberInSequence{"AC_NumberInSequence", 1405, kNumberInSequenceT, ConvKind::Number,
                                                   1, 254};

// ---- trimming, square fold, creep

inline constexpr DWORD kTrimmingT[] = {974};
inline constexpr ConverterSpec AC_Trimming{"AC_Trimming", 1410, kTrimmingT, kYesNoRows};

// DEVAC_TRIMMER_SQUAREFOLD passes the same three numbers to its trimming check as literals and
// writes 80 to 4125. A change here has to be repeated there, or the device update and the entered
// size follow different limits.
inline constexpr LONG kTrimmingMax = 200, kTrimmingMin = 20, kTrimmingDefault = 80;
// The amount trimmed for the entered width, only with the trimmer and square-fold unit (828 = 1).
class AC_TrimmingSize : public CAttrConverter {
 public:
  explicit AC_TrimmingSize(CMemberLists& owner) : CAttrConverter(owner, "AC_TrimmingSize") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kSquareFoldT[] = {975};
inline constexpr ConverterSpec AC_SquareFold{"AC_SquareFold", 1411, kSquareFoldT, kYesNoRows};
inline constexpr DWORD kSquareFoldStrengthT[] = {4126};
// A lower code means a stronger fold. "Normal" is 2, the value DEVAC_TRIMMER_SQUAREFOLD restores
// when the unit is missing, so the codes cannot be renumbered here alone.
inline constexpr Arg kSquareFoldStrengthRows[] = {
    "Strong",    0,
    "Strongish", 1,
    "Normal",    2,
    "Weakish",   3,
    "Weak",      4,
};
inline constexpr ConverterSpec AC_SquareFoldStrength{"AC_SquareFoldStrength", 1416, kSquareFoldStrengthT,
                                                     kSquareFoldStrengthRows};
inline constexpr DWORD kCreepT[] = {976};
inline constexpr ConverterSpec AC_Creep{"AC_Creep", 1412, kCreepT, kYesNoRows};
inline constexpr DWORD kCreepPapertypeT[] = {4127};
// Kept in 4127, apart from the amount in 4128: AC_CreepSize does not switch this item to "Manual",
// and choosing a type does not change the amount.
inline constexpr Arg kCreepPapertypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "Manual", 2,
};
inline constexpr ConverterSpec AC_CreepPapertype{"AC_CreepPapertype", 1417, kCreepPapertypeT, kCreepPapertypeRows};
inline constexpr DWORD kCreepSizeT[] = {4128};
inline constexpr ConverterSpec AC_CreepSize{"AC_CreepSize", 1414, kCreepSizeT, ConvKind::Number, 0, 150};
inline constexpr DWORD kCreepMarginSizeT[] = {4129};
// Has its own limit of 200, whereas the creep size stops at 150.
inline constexpr ConverterSpec AC_CreepMarginSize{"AC_CreepMarginSize", 1415, kCreepMarginSizeT, ConvKind::Number, 0,
                                                  200};

// ---- margins, warnings, layout and the last words

inline constexpr DWORD kSpecifyMarginsT[] = {8193};
inline constexpr ConverterSpec AC_SpecifyMargins{"AC_SpecifyMargins", 1422, kSpecifyMarginsT, kYesNoRows};
inline constexpr DWORD kDisplayOversizePaperT[] = {8194};
inline constexpr ConverterSpec AC_DisplayOversizePaper{"AC_DisplayOversizePaper", 1423, kDisplayOversizePaperT,
                                                       kYesNoRows};
inline constexpr DWORD kDisplayWarningT[] = {8196};
inline constexpr ConverterSpec AC_DisplayWarning{"AC_DisplayWarning", 1425, kDisplayWarningT, kYesNoRows};

inline constexpr DWORD kColorUDPrintT[] = {8198};
inline constexpr Arg kColorUDPrintRows[] = {
    "None",      0,
    "TextLight", 1,
    "TextDark",  2,
    "UnderLine", 3,
};
inline constexpr ConverterSpec AC_ColorUDPrint{"AC_ColorUDPrint", 1421, kColorUDPrintT, kColorUDPrintRows};

inline constexpr DWORD kAlignMixPageOrientT[] = {8232, 8233, 437};
// The stored value is inverted: "Yes" writes 0 to 8232 and "No" writes 1, which is why kAligned
// asks for 0. Both words clear the rotation. "No" also sets the binding edge 8233 back to 0
// ("Pattern1"), so a pattern meant to last must be converted after it.
inline constexpr Arg kAlignMixPageOrientRows[] = {
    "Yes", 0, X, 0,
    "No",  1, 0, 0,
};
inline constexpr ConverterSpec AC_AlignMixPageOrient{"AC_AlignMixPageOrient", 1427, kAlignMixPageOrientT,
                                                     kAlignMixPageOrientRows};
inline constexpr DWORD kBindEdgeT[] = {8233};
// Shares 8233 with AC_AlignMixPageOrient, whose "Yes" leaves the pattern chosen here.
inline constexpr Arg kBindEdgeRows[] = {
    "Pattern1", 0,
    "Pattern2", 1,
};
inline constexpr ConverterSpec AC_BindEdge{"AC_BindEdge", 1428, kBindEdgeT, kBindEdgeRows};

// "Yes" resets the zoom, N-up, image area and page composition; the orientation must be there but stays.
inline constexpr DWORD kIndependentScalingT[] = {8229, 449, 295, 264, 7, 451, 321};
// 295 is reset to 1, unlike the other reset items, which go to 0. "No" only switches 8229 off, so
// what an earlier "Yes" reset is not brought back. The X under 7 in both rows keeps the column
// aligned with its target.
inline constexpr Arg kIndependentScalingRows[] = {
    "Yes", 1, 0, 1, 0, X, 0, 0,
    "No",  0, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_IndependentScaling{"AC_IndependentScaling", 1429, kIndependentScalingT,
                                                     kIndependentScalingRows};
inline constexpr DWORD kScalingVerticalT[] = {8230};
// Vertical and horizontal scaling have equal limits but separate items, so they may differ.
// Neither converter sets 8229, the switch written by AC_IndependentScaling.
inline constexpr ConverterSpec AC_ScalingVertical{"AC_ScalingVertical", 1430, kScalingVerticalT, ConvKind::Number,
                                                  2500, 40000};
inline constexpr DWORD kScalingHorizontalT[] = {8231};
inline constexpr ConverterSpec AC_ScalingHorizontal{"AC_ScalingHorizontal", 1431, kScalingHorizontalT,
                                                    ConvKind::Number, 2500, 40000};
inline constexpr DWORD kClipCoordinateT[] = {8235};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};

inline constexpr DWORD kFaceUpDownT[] = {8234};
// The codes do not follow the row order: "FaceDown" is 3 and "FaceUp" is 1. "SintenBox" in the
// print type writes 0 here, which is "Auto".
inline constexpr Arg kFaceUpDownRows[] = {
    "Auto",            0,
    "FaceDown",        3,
    "FaceUp",          1,
    "FaceDownReverse", 2,
    "FaceUpReverse",   4,
};
inline constexpr ConverterSpec AC_FaceUpDown{"AC_FaceUpDown", 1433, kFaceUpDownT, kFaceUpDownRows};

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};
inline constexpr DWORD kPreviewDeviceT[] = {8277};
// 0 stands for "PrinterSetting", so "No" is 1 and "Yes" is 2. Code that reads 8277 must compare it
// with these values and cannot test it for nonzero.
inline constexpr Arg kPreviewDeviceRows[] = {
    "PrinterSetting", 0,
    "No",             1,
    "Yes",            2,
};
inline constexpr ConverterSpec AC_PreviewDevice{"AC_PreviewDevice", 1439, kPreviewDeviceT, kPreviewDeviceRows};
inline constexpr DWORD kAdjustLineWeightT[] = {8278};
// The range includes negative numbers, so the stored value has to be read as signed.
inline constexpr ConverterSpec AC_AdjustLineWeight{"AC_AdjustLineWeight", 1440, kAdjustLineWeightT, ConvKind::Number,
                                                   -2, 2};
inline constexpr DWORD kFoldFirmlyT[] = {987};
// DEVAC_FOLDFIRMLY sets 987 back to 0 when either 794 or 834 is 0.
inline constexpr ConverterSpec AC_FoldFirmly{"AC_FoldFirmly", 1479, kFoldFirmlyT, kYesNoRows};

inline constexpr DWORD kCreaseT[] = {4135};
// 0 must remain "CreaseNone", because DEVAC_CREASE writes 0 to 4135 when 834 is 0. The other codes
// number the crease kinds from 1 to 9.
inline constexpr Arg kCreaseRows[] = {
    "CreaseNone",           0,
    "CreaseFolio",          1,
    "Crease3Inside",        2,
    "Crease3Outside",       3,
    "CreaseZ",              4,
    "CreaseDoubleGate",     5,
    "Crease3Accordion",     6,
    "CreaseDoubleParallel", 7,
    "Crease4Accordion",     8,
    "Crease5Accordion",     9,
};
inline constexpr ConverterSpec AC_Crease{"AC_Crease", 1480, kCreaseT, kCreaseRows};
inline constexpr DWORD kCreaseOrientationT[] = {4136};
// "Short" doubles as the reset value: DEVAC_CREASEORIENTATION writes 0 to 4136 without the
// trimmer.
inline constexpr Arg kCreaseOrientationRows[] = {
    "Short", 0,
    "Long",  1,
};
inline constexpr ConverterSpec AC_CreaseOrientation{"AC_CreaseOrientation", 1481, kCreaseOrientationT,
                                                    kCreaseOrientationRows};
inline constexpr DWORD kDirectionZCreaseT[] = {4137};
// DEVAC_DIRECTIONZCREASE resets 4137 to 0, which the shared rows call "Left".
inline constexpr ConverterSpec AC_DirectionZCrease{"AC_DirectionZCrease", 1482, kDirectionZCreaseT, kLeftRightRows};

// Paper margins write 387 only.
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};

}  // namespace quorvel
