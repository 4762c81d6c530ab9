// The print-setting converters of CQvDdmSorquinK: folding by the installed folding options, Z-folding of mixed
// sizes, separator sheets, barcode mode and the tab margin shift, and the graphic disposal it refuses. No value
// text is taken as the empty one.
#pragma once

#include "settingslib/models/sorquin/sorquin_print.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/rules/every_condition_choice_kit.h"

namespace sorquink {

using rule_values::X;
using words::kOne;
using words::kZero;

// Folding (4097), the saddle stapler's use (4112), staple position and code (320, 326) and Z-fold (497): leaving
// the folio of several sheets clears the saddle stitch; that folio uses the saddle unit to fold while nothing is
// stapled. The folio foldings need the booklet tray (794), the others the folded-paper tray (793).
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
template <bool WasMulti, bool Unstapled>
inline constexpr auto kFoldingRows = std::to_array<Arg>({
    "FoldingNone",       0, 0, WasMulti ? Arg(0) : Arg(X), WasMulti ? Arg(0) : Arg(X), 0,
    "FoldingFolio",      4, 0, X, X, 0,
    "FoldingFolioMulti", 5, Unstapled ? Arg(1) : Arg(X), X, X, 0,
    "FoldingZ",          1, 0, X, X, 0,
    "FoldingZMixSize",   6, 0, X, X, 1,
    "Folding3Outside",   2, 0, X, X, 0,
    "Folding3Inside",    3, 0, X, X, 0,
});
inline constexpr LONG kFolioMulti[] = {5, kListEnd};
inline constexpr ConvGate kMulti{4097, kFolioMulti};
inline constexpr ConvGate kUnstapled{320, kZero};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kFoldedTray{793, kOne};
inline constexpr WordGate kFoldGates[] = {{"FoldingFolio", "FoldingFolioMulti", kBookletTray},
                                          {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr ConvGate kMultiUnstapled[] = {kMulti, kUnstapled};
inline constexpr ConvGate kMultiOnly[] = {kMulti};
inline constexpr ConvGate kUnstapledOnly[] = {kUnstapled};
// The trays' options are asked with the other conditions, after the targets and before the words.
inline constexpr ConverterSpec kFoldingMU = AskingConditions(
    {"AC_Folding", 1172, kFoldingT, kFoldingRows<true, true>, kMultiUnstapled, kFoldGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kFoldingM = AskingConditions(
    {"AC_Folding", 1172, kFoldingT, kFoldingRows<true, false>, kMultiOnly, kFoldGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kFoldingU = AskingConditions(
    {"AC_Folding", 1172, kFoldingT, kFoldingRows<false, true>, kUnstapledOnly, kFoldGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kFoldingPlain = AskingConditions(
    {"AC_Folding", 1172, kFoldingT, kFoldingRows<false, false>, {}, kFoldGates}, ConvConditions::AfterTheTargets);
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingMU}, {&kFoldingM}, {&kFoldingU}, {&kFoldingPlain}};
// Its conditions, read once after the targets in the order its words name them: the folding it leaves, the booklet
// tray, the staple position, the folded-paper tray.
inline constexpr DWORD kFoldingAsks[] = {4097, 794, 320, 793};
inline constexpr ChoiceSpec AC_Folding =
    MissingValueAsEmpty(EveryConditionBeforeTheWordsInOrder({"AC_Folding", kFoldingChoices}, kFoldingAsks));

// Z-fold on (497) is the Z-fold of mixed sizes (4097 = 6), only with the folded-paper tray.
inline constexpr DWORD kEnableZFoldT[] = {497, 4097};
inline constexpr Arg kEnableZFoldRows[] = {
    "No",  0, 0,
    "Yes", 1, 6,
};
inline constexpr WordGate kZFoldGate[] = {{"Yes", "Yes", kFoldedTray}};
// The folded-paper tray is asked after the targets and before the words.
inline constexpr ConverterSpec AC_EnableZFolding = NoneAsEmpty(AskingConditions(
    {"AC_EnableZFolding", 1166, kEnableZFoldT, kEnableZFoldRows, {}, kZFoldGate}, ConvConditions::AfterTheTargets));

// Separator sheets (4116) from the paper trays, "Tray6" and "Tray7" of the installed feeder (810) and "Tray8"
// with finisher 4.
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr Arg kSeparatorOffRow[] = {
    "Off", 0,
};
inline constexpr auto kSeparatorFeeder1Rows = words::Rows(kSeparatorOffRow, sorquin::kCoverTray1Rows);
inline constexpr auto kSeparatorFeeder2Rows = words::Rows(kSeparatorOffRow, sorquin::kCoverTray2Rows);
inline constexpr auto kSeparatorPlainRows =
    words::Rows(words::Rows(kSeparatorOffRow, sorquin::kTrayRows), sorquin::kTray8Rows);
// The feeder (810) picks the table, the finisher for "Tray8" is asked after the target and before the words.
inline constexpr ConvGate kWithFeeder1[] = {sorquin::kFeeder1};
using sorquin::kCoverTray2Gates;
inline constexpr ConverterSpec kSeparatorFeeder1 =
    AskingConditions({"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorFeeder1Rows, kWithFeeder1,
                      kCoverTray2Gates},
                     ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kSeparatorFeeder2 =
    AskingConditions({"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorFeeder2Rows, sorquin::kWithFeeder2,
                      kCoverTray2Gates},
                     ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kSeparatorPlain = AskingConditions(
    {"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorPlainRows, {}, kCoverTray2Gates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterChoice kSeparatorChoices[] = {
    {&kSeparatorFeeder1}, {&kSeparatorFeeder2}, {&kSeparatorPlain}};
inline constexpr ChoiceSpec AC_SeparatorSheet =
    MissingValueAsEmpty(TargetsBeforeTheChoice({"AC_SeparatorSheet", kSeparatorChoices}));

inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr ConverterSpec AC_BarcodeMode = NoneAsEmpty({"AC_BarcodeMode", 1386, kBarcodeModeT, words::kYesNoRows});

// The tab margin shift (4117), 0 to 150; no value text reads as 0.
inline constexpr ConverterSpec AC_TabMarginShiftLength = NoneAsEmpty(vantoro::AC_TabMarginShiftLength);

// Graphic disposal ("GraphicDisposal", 452) is not settable.
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};

}  // namespace sorquink
