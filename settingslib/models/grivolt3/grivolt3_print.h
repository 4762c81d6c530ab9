// The print-setting converters of CQvDdmGrivoltIII: the eleven keywords no class of its chain takes, and seven
// that replace inherited ones with other words, ranges or conditions. Words that need an option read it from
// the device items: folded-paper tray (793), booklet tray (794), finisher kind (807) and large-capacity tray
// (810).
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltii_print.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace grivolt::iii {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kFive[] = {5, kListEnd};
inline constexpr ConvGate kFoldedTray{793, kOne};
inline constexpr ConvGate kWasFolioMulti{4097, kFive};
inline constexpr ConvGate kNoStaple{320, kZero};

// ---- copies, barcode, tab paper, paper colour and the numbers of the offset and sequence

inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, common::kCopiesT, ConvKind::Number, 1, 9999};

inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kYesNoRows};

// The tab paper's size (4120); 0 prints no tabs.
inline constexpr DWORD kTabPrintT[] = {4120};
inline constexpr Arg kTabPrintRows[] = {
    "No",     0,
    "Letter", 1,
    "A4",     2,
    "Custom", 3,
};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, kTabPrintT, kTabPrintRows};

inline constexpr DWORD kPaperColorAPST[] = {4115};
inline constexpr Arg kPaperColorAPSRows[] = {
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
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorAPST, kPaperColorAPSRows};

inline constexpr DWORD kTabMarginShiftLengthT[] = {4117};
inline constexpr ConverterSpec AC_TabMarginShiftLength{"AC_TabMarginShiftLength", 1398, kTabMarginShiftLengthT,
                                                       ConvKind::Number, 0, 150};

// The offset unit (4121): none, every N pages (4124), every N units (4122).
inline constexpr DWORD kSpecifyOffsetUnitT[] = {4121};
inline constexpr Arg kSpecifyOffsetUnitRows[] = {
    "No",    0,
    "Pages", 1,
    "Units", 2,
};
inline constexpr ConverterSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402, kSpecifyOffsetUnitT,
                                                    kSpecifyOffsetUnitRows};
inline constexpr DWORD kSpecifyPagesT[] = {4124};
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};
inline constexpr DWORD kNumberInSequenceT[] = {4119};
inline constexpr ConverterSpec AC_NumberInSequence{"AC_NumberInSequence", 1405, kNumberInSequenceT,
                                                   ConvKind::Number, 1, 254};

// ---- paper types

// The paper types (388) and those of automatic selection (4102) share one code table; automatic selection
// takes the special papers only with the large-capacity tray of kind 3.
inline constexpr Arg kPlainTypeRows[] = {
    "Normal",        0,
    "NormalThick",   16,
    "NormalReverce", 22,
    "Recycle",       11,
    "RecycleThick",  17,
    "Thick",         1,
    "OHP",           3,
    "Punched",       56,
    "User1",         13,
    "User2",         14,
    "User3",         15,
};
inline constexpr Arg kSpecialTypeRows[] = {
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               68,
    "Label1",              68,
    "Label2",              58,
    "Index1",              54,
    "Index2",              55,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "TackFilm",            6,
};
inline constexpr Arg kUnsetupRow[] = {
    "Unsetup", 0,
};
inline constexpr Arg kAnythingRow[] = {
    "Anything", 48,
};
inline constexpr auto kPaperTypeRows = words::Rows(words::Rows(kUnsetupRow, kPlainTypeRows), kSpecialTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr auto kPaperTypeForAPSRows =
    words::Rows(words::Rows(kAnythingRow, kPlainTypeRows), kSpecialTypeRows);
inline constexpr WordGate kSpecialTypesGate[] = {{"ThickReverce", "TackFilm", ii::kFeeder3}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows, {}, kSpecialTypesGate};

// ---- folding

// Z-folding on (497) is the Z-fold of mixed sizes (4097 = 6); only with the folded-paper tray.
inline constexpr Arg kEnableZFoldRows[] = {
    "No",  0, 0,
    "Yes", 1, 6,
};
inline constexpr WordGate kZFoldGate[] = {{"Yes", "Yes", kFoldedTray}};
inline constexpr ConverterSpec AC_EnableZFolding{"AC_EnableZFolding", 1166, pl2::kEnableZFoldT, kEnableZFoldRows, {},
                                                 kZFoldGate};

// Folding (4097), the saddle stapler's use (4112), staple position and code, Z-fold half sheet (497). The rows
// are tried in order after the targets, each row asking its own conditions with its word, an item asked once
// (the converter is made asking once): leaving multi-folding clears the staple; the folio words need the booklet
// tray, multi-folding without a staple (asked next) folds with the saddle stapler; the other folds need the
// folded-paper tray, and only the Z-fold of mixed sizes sets the half sheet.
inline constexpr Arg kNoneFromMultiRows[] = {"FoldingNone", 0, 0, 0, 0, 0};
inline constexpr Arg kNoneRows[] = {"FoldingNone", 0, 0, X, X, 0};
inline constexpr Arg kFolioRows[] = {"FoldingFolio", 4, 0, X, X, 0};
inline constexpr Arg kMultiFoldOnlyRows[] = {"FoldingFolioMulti", 5, 1, X, X, 0};
inline constexpr Arg kMultiKeepingRows[] = {"FoldingFolioMulti", 5, X, X, X, 0};
inline constexpr Arg kFolderRows[] = {
    "FoldingZ",        1, 0, X, X, 0,
    "FoldingZMixSize", 6, 0, X, X, 1,
    "Folding3Outside", 2, 0, X, X, 0,
    "Folding3Inside",  3, 0, X, X, 0,
};
inline constexpr ConvGate kLeavingMulti[] = {kWasFolioMulti};
inline constexpr ConvGate kBooklet[] = {kBookletTray};
inline constexpr ConvGate kBookletUnstapled[] = {kBookletTray, kNoStaple};
inline constexpr ConvGate kFolder[] = {kFoldedTray};
inline constexpr ConverterSpec kNoneFromMulti{"AC_Folding", 1172, pl2::kFoldingT, kNoneFromMultiRows, kLeavingMulti};
inline constexpr ConverterSpec kNone{"AC_Folding", 1172, pl2::kFoldingT, kNoneRows};
inline constexpr ConverterSpec kFolio{"AC_Folding", 1172, pl2::kFoldingT, kFolioRows, kBooklet};
inline constexpr ConverterSpec kMultiFoldOnly{"AC_Folding", 1172, pl2::kFoldingT, kMultiFoldOnlyRows,
                                              kBookletUnstapled};
inline constexpr ConverterSpec kMultiKeeping{"AC_Folding", 1172, pl2::kFoldingT, kMultiKeepingRows, kBooklet};
inline constexpr ConverterSpec kFolds{"AC_Folding", 1172, pl2::kFoldingT, kFolderRows, kFolder};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kNoneFromMulti}, {&kNone},         {&kFolio},
                                                      {&kMultiFoldOnly}, {&kMultiKeeping}, {&kFolds}};
inline constexpr ChoiceSpec AC_Folding = WordBeforeItsConditions({"AC_Folding", kFoldingChoices});

// ---- separator sheets, screens and the mail-box bins

// The separator sheets' tray (4116) by the paper source's codes, rows in order after the target, each word
// asking its condition with it: each "Tray6" row by the large-capacity tray's kind (1, then 3), "Tray8" with
// finisher 4.
inline constexpr Arg kSeparatorTrayRows[] = {
    "Off",   0,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr Arg kSeparatorTray6Rows[] = {"Tray6", 11};
inline constexpr Arg kSeparatorTray6Kind3Rows[] = {"Tray6", 273};
inline constexpr Arg kSeparatorTray8Rows[] = {"Tray8", 264};
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConvGate kWithFeeder1[] = {ii::kFeeder1};
inline constexpr ConverterSpec kSeparatorTrays{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorTrayRows};
inline constexpr ConverterSpec kSeparatorTray6{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorTray6Rows,
                                               kWithFeeder1};
inline constexpr ConverterSpec kSeparatorTray6Kind3{"AC_SeparatorSheet", 1395, kSeparatorSheetT,
                                                    kSeparatorTray6Kind3Rows, ii::kWithFeeder3};
inline constexpr ConverterSpec kSeparatorTray8{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorTray8Rows,
                                               pl2::kWithFinisher4};
inline constexpr ConverterChoice kSeparatorChoices[] = {
    {&kSeparatorTrays}, {&kSeparatorTray6}, {&kSeparatorTray6Kind3}, {&kSeparatorTray8}};
inline constexpr ChoiceSpec AC_SeparatorSheet = WordBeforeItsConditions({"AC_SeparatorSheet", kSeparatorChoices});

inline constexpr DWORD kScreenAdjustT[] = {4118};
using words::kScreenAdjustRows;
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kSpecifyScreenT[] = {4123};
inline constexpr Arg kSpecifyScreenRows[] = {
    "Normal", 0,
    "Rop",    1,
    "Auto",   2,
};
inline constexpr ConverterSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406, kSpecifyScreenT, kSpecifyScreenRows};

inline constexpr DWORD kSpecifyMailBoxBinT[] = {972};
inline constexpr Arg kSpecifyMailBoxBinRows[] = {
    "Application", 0,
    "System",      1,
};
inline constexpr ConverterSpec AC_SpecifyMailBoxBin{"AC_SpecifyMailBoxBin", 1407, kSpecifyMailBoxBinT,
                                                    kSpecifyMailBoxBinRows};

// ---- resolution

// The resolutions (20, 21) and their choice (443), rows in order after the targets: the fixed ones, 1200 dpi
// only for a printer (a fax driver has none), then "Auto" at 300 in the normal print mode without the
// document's properties kept (asked with the word), else at 600.
bool IsPrinterOwner(CMemberLists& owner);
inline constexpr Arg kResFixedRows[] = {
    "200", 200, 200, 2,
    "300", 300, 300, 1,
    "600", 600, 600, 3,
};
inline constexpr Arg kResAutoLowRows[] = {"Auto", 300, 300, 0};
inline constexpr Arg kResAutoRows[] = {"Auto", 600, 600, 0};
inline constexpr ConverterSpec kResFixed{"AC_Res", 1007, production::kResT, kResFixedRows};
inline constexpr ConverterSpec kResHigh{"AC_Res", 1007, production::kResT, ii::kResHighRows};
inline constexpr ConverterSpec kResAutoLow{"AC_Res", 1007, production::kResT, kResAutoLowRows,
                                           production::kNormalNotKept};
inline constexpr ConverterSpec kResAuto{"AC_Res", 1007, production::kResT, kResAutoRows};
inline constexpr ConverterChoice kResChoices[] = {
    {&kResFixed}, {&kResHigh, IsPrinterOwner}, {&kResAutoLow}, {&kResAuto}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

}  // namespace grivolt::iii
