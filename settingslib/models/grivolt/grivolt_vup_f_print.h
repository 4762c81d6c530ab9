// The members of the Grivolt version-up classes: folding, the saddle stapler, the print mode, duplex switching
// and tab printing by the ROM version (1029), the ROM adjustment of the device update and the finisher rule
// that takes finisher 4 without the booklet tray.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltii_print.h"
#include "settingslib/models/grivolt/grivoltii_vup_print.h"
#include "settingslib/models/grivolt/grivoltpl2_a_print.h"
#include "settingslib/rules/word_first_choice_kit.h"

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

// The rows are tried in order after the targets; a row asks its conditions, in order up to the first that
// fails, only when its word is the value: leaving multi-folding (4097 = 5), the folio foldings with the booklet
// tray, multi-folding also saddle-stitched (320 = 11) or with ROM level A (fold only when unstapled), the others
// with the folded-paper tray.
inline constexpr LONG kMultiFolding[] = {5, kListEnd};
inline constexpr LONG kSaddleStitch[] = {11, kListEnd};
inline constexpr LONG kNoStaple[] = {0, kListEnd};
inline constexpr ConvGate kLeavingMulti[] = {{4097, kMultiFolding}};
inline constexpr ConvGate kBooklet[] = {grivolt::kBookletTray};
inline constexpr ConvGate kBookletSaddle[] = {grivolt::kBookletTray, {320, kSaddleStitch}};
inline constexpr ConvGate kBookletRomAUnstapled[] = {grivolt::kBookletTray, kRomA, {320, kNoStaple}};
inline constexpr ConvGate kBookletRomA[] = {grivolt::kBookletTray, kRomA};
inline constexpr ConvGate kFolder[] = {pl2::kFoldedTray};
inline constexpr Arg kNoneFromMultiRows[] = {"FoldingNone", 0, 0, 0, 0, 0};
inline constexpr Arg kNoneRows[] = {"FoldingNone", 0, 0, X, X, 0};
inline constexpr Arg kFolioRows[] = {"FoldingFolio", 4, 0, X, X, 0};
inline constexpr Arg kMultiKeepingRows[] = {"FoldingFolioMulti", 5, X, X, X, 0};
inline constexpr Arg kMultiFoldOnlyRows[] = {"FoldingFolioMulti", 5, 1, X, X, 0};
// The folded-paper tray's foldings: the first generation's Z-fold writes 497 = 1, the second's 0 beside its
// Z-fold of mixed sizes.
inline constexpr Arg kFolderRows[] = {
    "FoldingZ",        1, 0, X, X, 1,
    "Folding3Outside", 2, 0, X, X, 0,
    "Folding3Inside",  3, 0, X, X, 0,
};
inline constexpr Arg kFolder2Rows[] = {
    "FoldingZ",        1, 0, X, X, 0,
    "FoldingZMixSize", 6, 0, X, X, 1,
    "Folding3Outside", 2, 0, X, X, 0,
    "Folding3Inside",  3, 0, X, X, 0,
};
template <const auto& FolderRows>
struct FoldingSteps {
  static constexpr ConverterSpec kNoneFromMulti{"AC_Folding", 1172, pl2::kFoldingT, kNoneFromMultiRows, kLeavingMulti};
  static constexpr ConverterSpec kNone{"AC_Folding", 1172, pl2::kFoldingT, kNoneRows};
  static constexpr ConverterSpec kFolio{"AC_Folding", 1172, pl2::kFoldingT, kFolioRows, kBooklet};
  static constexpr ConverterSpec kMultiSaddle{"AC_Folding", 1172, pl2::kFoldingT, kMultiKeepingRows, kBookletSaddle};
  static constexpr ConverterSpec kMultiFoldOnly{"AC_Folding", 1172, pl2::kFoldingT, kMultiFoldOnlyRows,
                                                kBookletRomAUnstapled};
  static constexpr ConverterSpec kMulti{"AC_Folding", 1172, pl2::kFoldingT, kMultiKeepingRows, kBookletRomA};
  static constexpr ConverterSpec kFolderSpec{"AC_Folding", 1172, pl2::kFoldingT, FolderRows, kFolder};
  static constexpr ConverterChoice kChoices[] = {{&kNoneFromMulti}, {&kNone},  {&kFolio},     {&kMultiSaddle},
                                                 {&kMultiFoldOnly}, {&kMulti}, {&kFolderSpec}};
};
inline constexpr ChoiceSpec AC_Folding = WordBeforeItsConditions({"AC_Folding", FoldingSteps<kFolderRows>::kChoices});
inline constexpr ChoiceSpec AC_Folding2 =
    WordBeforeItsConditions({"AC_Folding", FoldingSteps<kFolder2Rows>::kChoices});
using ii::vup::AC_EnableZFolding;

// ---- the saddle stapler, print mode, duplex switching and tab printing

// In order after the targets, each row's conditions asked with its word: "No" keeps the staple and folding
// while the saddle stapler is not used, "Yes" and "Fold" need the booklet tray, "Fold" also ROM level A.
inline constexpr LONG kSaddleUnused[] = {0, kListEnd};
inline constexpr ConvGate kStaplerUnused[] = {{4112, kSaddleUnused}};
inline constexpr Arg kSaddleNoKeepingRows[] = {"No", 0, X, X, X};
inline constexpr Arg kSaddleNoRows[] = {"No", 0, 0, 0, 0};
inline constexpr Arg kSaddleYesRows[] = {"Yes", 2, 11, 2056, 5};
inline constexpr Arg kSaddleFoldRows[] = {"Fold", 1, 0, 0, 5};
inline constexpr ConverterSpec kSaddleNoKeeping{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                                kSaddleNoKeepingRows, kStaplerUnused};
inline constexpr ConverterSpec kSaddleNo{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT, kSaddleNoRows};
inline constexpr ConverterSpec kSaddleYes{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT, kSaddleYesRows,
                                          kBooklet};
inline constexpr ConverterSpec kSaddleFold{"AC_UseSaddleStapler", 1165, language::kUseSaddleStaplerT,
                                           kSaddleFoldRows, kBookletRomA};
inline constexpr ConverterChoice kUseSaddleStaplerChoices[] = {{&kSaddleNoKeeping}, {&kSaddleNo}, {&kSaddleYes},
                                                               {&kSaddleFold}};
inline constexpr ChoiceSpec AC_UseSaddleStapler =
    WordBeforeItsConditions({"AC_UseSaddleStapler", kUseSaddleStaplerChoices});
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
