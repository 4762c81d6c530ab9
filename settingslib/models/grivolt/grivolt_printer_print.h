// The members of CQvDdmGrivoltPrinter that take the place of its base's: print types, folding, the print mode,
// the keywords it refuses, and the ROM-version rules and device converter switched off.
#pragma once

#include "settingslib/models/grivolt/grivoltpl_a_print.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace grivolt::printer {

using rule_values::X;
using words::kOne;

inline constexpr const char* kOwner = "CQvDdmGrivoltPrinter";

// Print types without the confidential box.
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// Keywords this printer refuses.
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173};
inline constexpr RefusedSpec AC_EnableZFolding{"AC_EnableZFolding", 1166};
inline constexpr RefusedSpec AC_KindOfTab{"AC_KindOfTab", 1171};

// Folding (4097) with the saddle stapler's use, staple position and code, Z-fold (497) always off. The rows are
// tried in order after the targets, each asking its conditions with its word: leaving multi-sheet folding clears
// the staple; the folio words need the booklet tray, multi-sheet folding without a staple (asked next) uses the
// stapler to fold.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
inline constexpr LONG kNoStaple[] = {0, kListEnd};
inline constexpr ConvGate kLeavingMulti[] = {language::kFoldedMulti};
inline constexpr ConvGate kBooklet[] = {grivolt::kBookletTray};
inline constexpr ConvGate kBookletUnstapled[] = {grivolt::kBookletTray, {320, kNoStaple}};
inline constexpr Arg kNoneFromMultiRows[] = {"FoldingNone", 0, 0, 0, 0, 0};
inline constexpr Arg kNoneRows[] = {"FoldingNone", 0, 0, X, X, 0};
inline constexpr Arg kFolioRows[] = {"FoldingFolio", 4, 0, X, X, 0};
inline constexpr Arg kMultiFoldOnlyRows[] = {"FoldingFolioMulti", 5, 1, X, X, 0};
inline constexpr Arg kMultiKeepingRows[] = {"FoldingFolioMulti", 5, X, X, X, 0};
inline constexpr ConverterSpec kNoneFromMulti{"AC_Folding", 1172, kFoldingT, kNoneFromMultiRows, kLeavingMulti};
inline constexpr ConverterSpec kNone{"AC_Folding", 1172, kFoldingT, kNoneRows};
inline constexpr ConverterSpec kFolio{"AC_Folding", 1172, kFoldingT, kFolioRows, kBooklet};
inline constexpr ConverterSpec kMultiFoldOnly{"AC_Folding", 1172, kFoldingT, kMultiFoldOnlyRows, kBookletUnstapled};
inline constexpr ConverterSpec kMultiKeeping{"AC_Folding", 1172, kFoldingT, kMultiKeepingRows, kBooklet};
inline constexpr ConverterChoice kFoldingChoices[] = {
    {&kNoneFromMulti}, {&kNone}, {&kFolio}, {&kMultiFoldOnly}, {&kMultiKeeping}};
inline constexpr ChoiceSpec AC_Folding = WordBeforeItsConditions({"AC_Folding", kFoldingChoices});

// The print mode (271); "Polish" with the half-speed option (799 = 1) and memory option 3 (803), asked at its
// word.
inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr Arg kPolishRows[] = {
    "Polish", 1288,
};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr WordGate kPolishOptions[] = {{"Polish", "Polish", {799, kOne}}, {"Polish", "Polish", {803, kThree}}};
inline constexpr auto kPrintModePolishRows = words::Rows(words::kPrintModeThreeRows, kPolishRows);
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModePolishRows, {},
                                            kPolishOptions};

// The saddle stapler's rows with their conditions at their words, as the base's language class has them.
inline constexpr const ChoiceSpec& AC_UseSaddleStapler = language::AC_UseSaddleStaplerAtTheWord;

// The ROM-version restrictions of the base, switched off.
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTMODE{"CSR_ROMVERSIONtoPRINTMODE", kOwner, {}, {}, {}};
inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};

}  // namespace grivolt::printer
