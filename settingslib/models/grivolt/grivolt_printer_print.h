// The members of CQvDdmGrivoltPrinter that take the place of its base's: print types, folding, the print mode,
// the keywords it refuses, and the ROM-version rules and device converter switched off.
#pragma once

#include "settingslib/models/grivolt/grivoltpl_a_print.h"
#include "settingslib/rules/shared_rows.h"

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

// Folding (4097) with the saddle stapler's use, staple position and code, Z-fold (497) always off: leaving
// multi-sheet folding clears the staple, multi-sheet folding without a staple uses the stapler to fold; the
// folio words need the booklet tray.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
template <bool WasMulti, bool Unstapled>
inline constexpr auto kFoldingRows = std::to_array<Arg>({
    "FoldingNone",       0, 0,                            WasMulti ? Arg(0) : Arg(X), WasMulti ? Arg(0) : Arg(X), 0,
    "FoldingFolio",      4, 0,                            X,                          X,                          0,
    "FoldingFolioMulti", 5, Unstapled ? Arg(1) : Arg(X),  X,                          X,                          0,
});
inline constexpr ConverterSpec kFoldingMU{"AC_Folding", 1172, kFoldingT, kFoldingRows<true, true>,
                                          language::kMultiUnstapled, language::kFoldWordsGate};
inline constexpr ConverterSpec kFoldingM{"AC_Folding", 1172, kFoldingT, kFoldingRows<true, false>, language::kMultiOnly,
                                         language::kFoldWordsGate};
inline constexpr ConverterSpec kFoldingU{"AC_Folding", 1172, kFoldingT, kFoldingRows<false, true>,
                                         language::kUnstapledOnly, language::kFoldWordsGate};
inline constexpr ConverterSpec kFoldingPlain{"AC_Folding", 1172, kFoldingT, kFoldingRows<false, false>, {},
                                             language::kFoldWordsGate};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingMU}, {&kFoldingM}, {&kFoldingU}, {&kFoldingPlain}};
inline constexpr ChoiceSpec AC_Folding = TargetsBeforeTheChoice({"AC_Folding", kFoldingChoices});

// The print mode (271); "Polish" with the half-speed option (799 = 1) and memory option 3 (803).
inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeRows;
inline constexpr Arg kPolishRows[] = {
    "Polish", 1288,
};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr ConvGate kPolishOptions[] = {{799, kOne}, {803, kThree}};
inline constexpr auto kPrintModePolishRows = words::Rows(kPrintModeRows, kPolishRows);
inline constexpr ConverterSpec kPrintModePolish{"AC_PrintMode", 1078, kPrintModeT, kPrintModePolishRows,
                                                kPolishOptions};
inline constexpr ConverterSpec kPrintModePlain{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModePolish}, {&kPrintModePlain}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// The ROM-version restrictions of the base, switched off.
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTMODE{"CSR_ROMVERSIONtoPRINTMODE", kOwner, {}, {}, {}};
inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};

}  // namespace grivolt::printer
