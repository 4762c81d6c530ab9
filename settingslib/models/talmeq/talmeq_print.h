// The print-setting converters of CQvDdmTalmeq. Trays depend on the tray module (805), stored jobs on the hard
// disk (771) or the RAM disk (1429); the long papers go to a poster of two or three sheets.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace talmeq {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::PaperRows;
using tembrol::SizeWord;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// ---- paper sizes

// The standard sizes of the paper size, in word order.
inline constexpr SizeWord kStandardSizes[] = {
    {"A1",               270, X},
    {"A2",               66,  X},
    {"A3",               8,   9},
    {"A4",               9,   8},
    {"A5",               11,  X},
    {"A6",               70,  X},
    {"B4",               12,  13},
    {"B5",               13,  12},
    {"B6",               88,  X},
    {"Hagaki",           43,  X},
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVCHOU3YOU",     269, X},
    {"C5",               28,  X},
    {"7.25X10.5",        7,   X},
    {"8.5X11",           1,   3},
    {"8.5X14",           5,   X},
    {"8.5X13",           14,  X},
    {"10X11",            45,  X},
    {"11X17",            3,   1},
    {"You2",             31,  X},
    {"You3",             271, X},
    {"You4",             272, X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
};

// Rows {word, code, paired, composition, division} of sizes.
template <const auto& Words>
constexpr auto SizeRowsWith(Arg composition, Arg division) {
  // Five cells per word: the 26 standard sizes make 130 cells, and the index stands at 130 when
  // the loop ends. Another column needs the factor here and one more assignment in the loop.
  std::array<Arg, 5 * std::size(Words)> rows{};
  size_t at = 0;
  for (const SizeWord& w : Words) {
    rows[at++] = w.word;
    rows[at++] = w.code;
    rows[at++] = w.paired;
    // Composition and division are the same for all words of one call, so a table that needs other
    // values is built by a second call.
    rows[at++] = composition;
    rows[at++] = division;
  }
  return rows;
}

// A long paper in the paper size (307 to 310) takes no user size; any other size ends its poster.
inline constexpr LONG kLongPapers[] = {307, 308, 309, 310, kListEnd};
// The gate tests item 8, which the converter itself then writes. The choice has to be made on the
// old size, before the new one is stored.
inline constexpr ConvGate kAfterLongPaper[] = {{8, kLongPapers}};
// The columns after the word follow this order: size, paired size, composition, division. "A3"
// puts 8 into item 8 and 9 into item 327, while "A5" has X as its pair and leaves 327 alone.
inline constexpr DWORD kPaperSizeT[] = {8, 327, 321, 296};
// The values 0 and 514 replace the composition 1 and the division 259 or 260 that AC_PaperSize2
// stored. Without them, a normal size would keep the poster of the long paper.
inline constexpr auto kPaperSizeAfterLongRows = SizeRowsWith<kStandardSizes>(0, 514);
// With X in the last two columns, a change between normal sizes leaves composition and division as
// they are.
inline constexpr auto kPaperSizeRows = words::Rows(SizeRowsWith<kStandardSizes>(X, X),
                                                   SizeRowsWith<tembrol::kUserSizeWords>(X, X));
// The 46 words are the 26 standard sizes and 20 user sizes. The check catches a word added to or
// lost from either list.
static_assert(kPaperSizeRows.size() == 5 * 46);
inline constexpr ConverterSpec kPaperSizeAfterLong{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeAfterLongRows,
                                                   kAfterLongPaper};
inline constexpr ConverterSpec kPaperSizeAny{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
// The gated table has to stand first, as the second has no condition and would take every case.
// With 308 in item 8, "A4" stores 9, 8, 0 and 514; with 12 there, it stores 9 and 8 and leaves the
// poster items alone.
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeAfterLong}, {&kPaperSizeAny}};
// The targets are looked up before the long-paper test.
inline constexpr ChoiceSpec AC_PaperSize = TargetsBeforeTheChoice({"AC_PaperSize", kPaperSizeChoices});

// The long papers print as a poster on "LongA" or "LongB", one-sided, one page per sheet, without crop marks,
// zoom, print position, covers, inserts, overlay, binding margin, position adjustment or separator sheet.
inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449, 382, 16, 295, 404, 405, 406, 339, 267, 325,
                                         4106, 4116};
// Each row has seventeen values after the word, one for each target in the same order. "LongAx3"
// stores paper size 307, output size 311, composition 1 and division 259; "LongAx4" differs in 308
// and 260. A target added above needs a value at the same place in all four rows.
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongBx3", 309, 312, 1, 259, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongBx4", 310, 312, 1, 260, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
};
inline constexpr ConverterSpec AC_PaperSize2{"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows};

// The long output sizes as paper sizes: composition and division stay.
inline constexpr DWORD kPaperSize3T[] = {8, 382, 16, 295, 404, 405, 406, 339, 267, 325, 4106, 4116};
// Item 262 is not a target here, so an output size chosen earlier stays. The other resets repeat
// those of kPaperSize2Rows, and a new restriction on long paper belongs in both tables.
inline constexpr Arg kPaperSize3Rows[] = {
    "LongA", 311, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongB", 312, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
};
inline constexpr ConverterSpec AC_PaperSize3{"AC_PaperSize3", 1041, kPaperSize3T, kPaperSize3Rows};

// The output sizes without the long papers, then "LongA" and "LongB".
inline constexpr DWORD kOutPaperSizeT[] = {262};
// The codes are those of kStandardSizes, but "A1", "A2" and "10X11" have no row as output sizes.
// CQvDdmTalmeq2 uses this table by itself, so a row added here reaches both printers.
inline constexpr Arg kShortOutPaperSizeRows[] = {
    "SameAsPaperSize",  267,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "A6",               70,
    "B4",               12,
    "B5",               13,
    "B6",               88,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "JENVCHOU3YOU",     269,
    "C5",               28,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X14",           5,
    "8.5X13",           14,
    "11X17",            3,
    "You2",             31,
    "You3",             271,
    "You4",             272,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
};
inline constexpr Arg kLongOutPaperSizeRows[] = {
    "LongA",            311,
    "LongB",            312,
};
// The long sizes are joined on here and kept out of the short table, because CQvDdmTalmeq2 must
// not offer them.
inline constexpr auto kOutPaperSizeRows = words::Rows(kShortOutPaperSizeRows, kLongOutPaperSizeRows);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// Only the empty value: seventeen job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 481, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 4102,
                                         388, 271};
// The values line up with the targets above: paper size 9 is "A4", output size 267 is
// "SameAsPaperSize", 48 in item 4102 is "Anything", and 0 in both 334 and 336 is the print type
// "No". Division 296 is not a target, so only the composition in 321 is cleared.
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 48, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// ---- jobs

// Stored, sample and delayed printing need the hard disk or the RAM disk.
inline constexpr ConvGate kHardDisk[] = {{771, kOne}};
inline constexpr ConvGate kRamDisk[] = {{1429, kOne}};
// Every row writes both items, so the kinds of job exclude each other. Going from "CreateForm" to
// "Yes" changes 334 from 0 to 1 and also clears 336.
inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
    "Delayed",     4, 0,
};
// "CreateForm" stays because it needs neither disk. The three words that store a job are missing,
// so they find no row.
inline constexpr Arg kPrintTypeDisklessRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
};
inline constexpr ConverterSpec kPrintTypeHardDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, kHardDisk};
inline constexpr ConverterSpec kPrintTypeRamDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, kRamDisk};
inline constexpr ConverterSpec kPrintTypeDiskless{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeDisklessRows};
// Two tables with the same rows, one per disk, make the test "either disk". With 771 at 0 and 1429
// at 1 the second is taken and "Delayed" stores 4; with both at 0 the last one is left. That one
// has no gate and must stay at the end.
inline constexpr ConverterChoice kPrintTypeChoices[] = {
    {&kPrintTypeHardDisk}, {&kPrintTypeRamDisk}, {&kPrintTypeDiskless}};
inline constexpr ChoiceSpec AC_PrintType = TargetsBeforeTheChoice({"AC_PrintType", kPrintTypeChoices});

// A confidential document name of at most 12 bytes.
inline constexpr DWORD kConfidentialNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kConfidentialNameT,
                                                           ConvKind::Text, 0, 12};

// ---- trays

// "Tray2" needs a tray module of 1 to 3, "Tray3" of 2 or 3, "Tray4" of 3.
inline constexpr LONG kModules123[] = {1, 2, 3, kListEnd};
inline constexpr LONG kModules23[] = {2, 3, kListEnd};
inline constexpr LONG kModule3[] = {3, kListEnd};
// With 2 in item 805, "Tray2" and "Tray3" are open and "Tray4" is not. "Tray1", "Tray5" and "MSI"
// have no gate and do not depend on the module.
inline constexpr WordGate kTrayModuleGates[] = {
    {"Tray2", "Tray2", {805, kModules123}},
    {"Tray3", "Tray3", {805, kModules23}},
    {"Tray4", "Tray4", {805, kModule3}},
};
// Five converters build on these rows: paper source, front cover, back cover, insert sheet and
// separator sheet. A tray added here appears in all of them, and one that depends on the module
// also needs a row in kTrayModuleGates.
inline constexpr Arg kCoverTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
};
inline constexpr Arg kAutoTrayRow[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kOffTrayRow[] = {
    "Off", 0,
};

inline constexpr DWORD kPaperSourceT[] = {265};
// "Auto" is joined on for the paper source alone; covers, insert sheets and separator sheets need
// a named tray.
inline constexpr auto kPaperSourceRows = words::Rows(kAutoTrayRow, kCoverTrayRows);
// The tray converters read the tray module once, after their target and before any word.
constexpr ConverterSpec TrayModuleFirst(ConverterSpec spec) {
  return AskingConditions(spec, ConvConditions::AfterTheTargets);
}
inline constexpr ConverterSpec AC_PaperSource =
    TrayModuleFirst({"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows, {}, kTrayModuleGates});

inline constexpr DWORD kFrontCoverBinT[] = {407};
// The cover and insert-sheet converters share rows and gates and differ in the item they write:
// 407, 408 and 409.
inline constexpr ConverterSpec AC_FrontCoverBin =
    TrayModuleFirst({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kCoverTrayRows, {}, kTrayModuleGates});
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin =
    TrayModuleFirst({"AC_BackCoverBin", 1139, kBackCoverBinT, kCoverTrayRows, {}, kTrayModuleGates});
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    TrayModuleFirst({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kCoverTrayRows, {}, kTrayModuleGates});

inline constexpr DWORD kSeparatorSheetT[] = {4116};
// "Off" stores 0 in item 4116, the same value the long papers store there to drop the separator
// sheet.
inline constexpr auto kSeparatorSheetRows = words::Rows(kOffTrayRow, kCoverTrayRows);
inline constexpr ConverterSpec AC_SeparatorSheet =
    TrayModuleFirst({"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorSheetRows, {}, kTrayModuleGates});

inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows};

inline constexpr DWORD kOutputSelectionT[] = {444, 266};
// The one word also stores 1 in item 266, which is the "MainTray" of AC_OutBin, so the two
// converters agree on the bin.
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
inline constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kOutputSelectionRows};

inline constexpr DWORD kMixsizeT[] = {498};
// The paper-size converter of CQvDdmTalmeq2 depends on this item: with 498 at 1 it clears the
// rotation.
inline constexpr ConverterSpec AC_EnableMixsizePrint{"AC_EnableMixsizePrint", 1167, kMixsizeT, kYesNoRows};

// ---- quality

// Toner save with its level; saving also sets the quality type and the colour adjustment.
inline constexpr DWORD kTonerSaveT[] = {488, 8197, 390, 293, 8201};
// Item 488 is the switch and 8197 the level from 1 to 3. "No" clears these two and leaves the
// rest, so after "Heavy" the 2 in item 293 stays and the earlier quality type does not come back.
inline constexpr Arg kTonerSaveRows[] = {
    "No",    0, 0, X, X, X,
    "Light", 1, 1, 0, 2, 0,
    "Heavy", 1, 2, 0, 2, 0,
    "Draft", 1, 3, 0, 2, 0,
};
inline constexpr ConverterSpec AC_TonerSave{"AC_TonerSave", 1058, kTonerSaveT, kTonerSaveRows};

inline constexpr DWORD kGradationT[] = {979};
inline constexpr ConverterSpec AC_GradationEnhance{"AC_GradationEnhance", 1418, kGradationT, kYesNoRows};

inline constexpr DWORD kPaperTypeT[] = {388};
// "Unsetup" and "Normal" both store 0, so the stored value does not tell which word was given. The
// "Reverce" words have codes of their own, such as 7 beside 1 for "Thick".
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "Normal",              0,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "Envelope",            26,
    "EnvelopeReverce",     86,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPaperTypeForApsT[] = {4102};
// Apart from "Anything", the words have the same codes as in kPaperTypeRows, and a code changed
// there has to change here too. CQvDdmTalmeq2 lists this converter among its own members.
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",    48,
    "HighQuality", 10,
    "Normal",      0,
    "Recycle",     11,
    "Thick",       1,
    "SuperThick",  2,
    "Label",       9,
    "User1",       13,
    "User2",       14,
    "User3",       15,
    "User4",       16,
    "User5",       17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// With the automatic resolution choice (443 = 0) the print mode also sets 600 dpi.
inline constexpr ConvGate kAutoResolution[] = {{443, kZero}};
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeKeptRows;
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows,
                                              kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
// The table for the automatic choice comes first because the other has no gate. After AC_Res has
// stored "Auto", item 443 is 0 and the print mode sets 600 dpi; after "1200" it is 4 and the
// second table is used.
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
// Both rows change item 440 alone; X leaves 350, 20 and 21 as they are.
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, X, X, X,
    "No",  0, X, X, X,
};
inline constexpr ConverterSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT,
                                                        kGuaranteeRows};

// Barcodes at 600 dpi with the automatic resolution choice, without compression, document-property guarantee,
// image adjustment, smoothing, image disposal or trapping.
inline constexpr DWORD kBarcodeT[] = {968, 14, 20, 21, 443, 330, 440, 291, 484, 470, 493};
// Item 14 holds the resolution twice in one number, 0x0258 being 600 in each half, and has to
// agree with items 20 and 21. The 0 in item 443 also makes a later AC_PrintMode take its automatic
// table. "No" only clears 968, so the settings that "Yes" overwrote are not restored.
inline constexpr Arg kBarcodeRows[] = {
    "Yes", 1, 0x02580258, 600, 600, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,          X,   X,   X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeT, kBarcodeRows};

inline constexpr DWORD kResT[] = {14, 20, 21, 443};
// "Auto" and "600" store the same resolution and differ only in item 443, 0 against 3. The numbers
// in 443 do not follow the resolution: 300 dpi is 1 and 200 dpi is 2.
inline constexpr Arg kResRows[] = {
    "200",  0x00C800C8, 200,  200,  2,
    "300",  0x012C012C, 300,  300,  1,
    "600",  0x02580258, 600,  600,  3,
    "1200", 0x04B004B0, 1200, 1200, 4,
    "Auto", 0x02580258, 600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// Eco printing on plain paper with heavy toner save.
inline constexpr DWORD kEcoPrintT[] = {8224, 388, 4102, 488, 8197, 390, 293, 8201};
// From item 488 on, the "Yes" row repeats "Heavy" of kTonerSaveRows: 1, 2, 0, 2, 0. A change to
// that level has to be made here as well. The 0 in items 388 and 4102 is "Normal" in both
// paper-type tables. "No" clears 8224 alone, and toner save stays on.
inline constexpr Arg kEcoPrintRows[] = {
    "Yes", 1, 0, 0, 1, 2, 0, 2, 0,
    "No",  0, X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_ThinkGreenPrint{"AC_ThinkGreenPrint", 1426, kEcoPrintT, kEcoPrintRows};

// ---- finishing this printer does not have

inline constexpr RefusedSpec AC_OffsetCatch{"AC_OffsetCatch", 1055};
// These entries carry a name and a number but no targets and no rows, so there is no item that a
// word could change.
inline constexpr RefusedSpec AC_Staple{"AC_Staple", 1006};
inline constexpr RefusedSpec AC_Punch{"AC_Punch", 1042};
inline constexpr RefusedSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169};
inline constexpr RefusedSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165};
inline constexpr RefusedSpec AC_Folding{"AC_Folding", 1172};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};

}  // namespace talmeq
