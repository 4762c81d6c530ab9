// The members of the Grivolt version-up classes: folding, the saddle stapler, the print mode, duplex switching
// and tab printing by the ROM version (1029), the ROM adjustment of the device update and the finisher rule
// that takes finisher 4 without the booklet tray.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltii_print.h"
#include "settingslib/models/grivolt/grivoltii_vup_print.h"
#include "settingslib/models/grivolt/grivoltpl2_a_print.h"

namespace grivolt::vupf {

using rule_values::A;
using rule_values::P;
using rule_values::X;

// ROM versions 2, 4 and 5 fold folios of several sheets without a staple and print "HighMinute"; only 5
// switches duplex within a job and prints on tab paper.
inline constexpr LONG kRomALevels[] = {2, 4, 5, kListEnd};
inline constexpr LONG kRomBLevels[] = {5, kListEnd};
inline constexpr ConvGate kRomA{1029, kRomALevels};
inline constexpr ConvGate kRomB{1029, kRomBLevels};

// ---- folding

// The folio foldings need the booklet tray, multi-folding also ROM level A unless saddle-stitched, the others
// the folded-paper tray.
inline constexpr WordGate kFoldRomGates[] = {{"FoldingFolio", "FoldingFolioMulti", grivolt::kBookletTray},
                                             {"FoldingFolioMulti", "FoldingFolioMulti", kRomA},
                                             {"FoldingZ", "Folding3Inside", pl2::kFoldedTray}};
// The six row tables chosen by leaving multi-folding (4097 = 5) and the staple position (11 saddle, 0 none), in
// the order multi and saddle, multi and unstapled, multi, saddle, unstapled, neither.
template <const auto& MS, const auto& MU, const auto& M, const auto& S, const auto& U, const auto& Plain>
inline constexpr ConverterSpec kFoldingChoiceSpecs[] = {
    {"AC_Folding", 1172, pl2::kFoldingT, MS, pl2::kMultiSaddle, pl2::kFoldSaddleGates},
    {"AC_Folding", 1172, pl2::kFoldingT, MU, pl2::kMultiUnstapled, kFoldRomGates},
    {"AC_Folding", 1172, pl2::kFoldingT, M, pl2::kMultiOnly, kFoldRomGates},
    {"AC_Folding", 1172, pl2::kFoldingT, S, pl2::kSaddleOnly, pl2::kFoldSaddleGates},
    {"AC_Folding", 1172, pl2::kFoldingT, U, pl2::kUnstapledOnly, kFoldRomGates},
    {"AC_Folding", 1172, pl2::kFoldingT, Plain, {}, kFoldRomGates},
};
template <const ConverterSpec (&Specs)[6]>
inline constexpr ConverterChoice kFoldingChoices[] = {{&Specs[0]}, {&Specs[1]}, {&Specs[2]},
                                                      {&Specs[3]}, {&Specs[4]}, {&Specs[5]}};
// The first generation: the Z-fold writes 497 = 1.
inline constexpr const auto& kFoldingSpecs =
    kFoldingChoiceSpecs<pl2::kFoldingRows<true, false>, pl2::kFoldingRows<true, true>, pl2::kFoldingRows<true, false>,
                        pl2::kFoldingRows<false, false>, pl2::kFoldingRows<false, true>,
                        pl2::kFoldingRows<false, false>>;
inline constexpr ChoiceSpec AC_Folding = TargetsBeforeTheChoice({"AC_Folding", kFoldingChoices<kFoldingSpecs>});
// The second generation: the Z-fold of mixed sizes beside the plain Z-fold, which writes 497 = 0.
inline constexpr const auto& kFolding2Specs = kFoldingChoiceSpecs<
    ii::vup::kFoldingRows<true, false>, ii::vup::kFoldingRows<true, true>, ii::vup::kFoldingRows<true, false>,
    ii::vup::kFoldingRows<false, false>, ii::vup::kFoldingRows<false, true>, ii::vup::kFoldingRows<false, false>>;
inline constexpr ChoiceSpec AC_Folding2 = TargetsBeforeTheChoice({"AC_Folding", kFoldingChoices<kFolding2Specs>});

using ii::vup::AC_EnableZFolding;

// ---- the saddle stapler, print mode, duplex switching and tab printing

// "Yes" and "Fold" need the booklet tray, "Fold" also ROM level A.
inline constexpr WordGate kSaddleWordsGates[] = {{"Yes", "Fold", grivolt::kBookletTray}, {"Fold", "Fold", kRomA}};
inline constexpr ConverterSpec kSaddleStaplerWasOff{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                                    language::kSaddleStaplerOffRows, language::kWithStaplerOff,
                                                    kSaddleWordsGates};
inline constexpr ConverterSpec kSaddleStaplerOn{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                                language::kSaddleStaplerOnRows, {}, kSaddleWordsGates};
inline constexpr ConverterChoice kUseSaddleStaplerChoices[] = {{&kSaddleStaplerWasOff}, {&kSaddleStaplerOn}};
inline constexpr ChoiceSpec AC_UseSaddleStapler =
    TargetsBeforeTheChoice({"AC_UseSaddleStapler", kUseSaddleStaplerChoices});

inline constexpr LONG kMemory3[] = {3, kListEnd};
// The print mode (271) alone; "HighMinute" with ROM level A, "Polish" with the half-speed option and memory 3.
inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264,
    "HighQuality", 776,
    "HighMinute",  257,
    "Polish",      1288,
};
inline constexpr WordGate kPrintModeGates[] = {{"HighMinute", "HighMinute", kRomA},
                                               {"Polish", "Polish", {799, words::kOne}},
                                               {"Polish", "Polish", {803, kMemory3}}};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows, {}, kPrintModeGates};

// "Yes" only with ROM level B.
inline constexpr WordGate kRomBYes[] = {{"Yes", "Yes", kRomB}};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, ii::kSwitchDuplexT, words::kYesNoRows,
                                                    {}, kRomBYes};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, ii::kTabPrintT, words::kYesNoRows, {}, kRomBYes};

// ---- device options

// What the reported ROM version cannot do is reset: fold-only saddle use and "HighMinute" below ROM level A
// (versions 1 and 3), duplex switching and tab printing below level B.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Finisher 4 with or without either tray, finisher 3 without the folded-paper tray, no finisher with neither.
inline constexpr RuleInput kFinisherTraysIn[] = {{807}, {794}, {793}};
inline constexpr Arg kFinisherTraysRows[] = {
    4, 0, 0, A,
    4, 0, 1, A,
    4, 1, 0, A,
    4, 1, 1, A,
    3, 0, 0, A,
    3, 1, 0, A,
    3, 0, 1, P,
    3, 1, 1, P,
    0, 0, 0, A,
    0, 1, 0, P,
    0, 1, 1, P,
    0, 0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{
    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "CQvDdmGrivoltVup_f", kFinisherTraysIn, {}, kFinisherTraysRows, P};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY2{
    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "CQvDdmGrivoltVup2_f", kFinisherTraysIn, {}, kFinisherTraysRows, P};

}  // namespace grivolt::vupf
