// The constraint rules of CQvDdmOrbaldi2, its device-option rule, and the device-option rules of the
// tray-module model.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/teskar4/teskar4_rules.h"
#include "settingslib/models/tembrol/tembrol2_rules.h"
#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/turn_blocks_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2 {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmOrbaldi2";
inline constexpr const char* kOwnerQK47 = "CQvDdmOrbaldi2_QK47";

// Cards, then envelopes, and the small and envelope sizes (A6, the cards, the envelopes).
inline constexpr LONG kCards[] = {43, 82, 278, 279};
inline constexpr LONG kEnvelopes[] = {73, 420, 71, 419, 269, 74, 31, 271, 272, 20, 37, 27, 30, 28};
inline constexpr auto kCardsAndEnvelopes = words::Rows(kCards, kEnvelopes);
inline constexpr LONG kA6[] = {70};
inline constexpr auto kSmallSizes = words::Rows(kA6, kCardsAndEnvelopes);

// ---- output selection, covers, paper source and paper size

// 1, 2. The heaviest paper, labels, OHP film and envelopes from "Tray5", or asked for by automatic selection,
// by the output selection and the finisher.
inline constexpr Arg kSelectTypeFinisher73Rows[] = {
    4, 84, A, A, A, A, P,
    4, 85, A, A, A, A, P,
    4, 9,  A, A, A, P, P,
    4, 3,  A, A, A, P, P,
    4, 26, A, A, A, P, P,
};
// The finisher kind read once: 10, or 7 and 3 alike.
inline constexpr RuleGroup kSelectTypeGroups[] = {
    {0, 0, orbaldi::kSelectTypeFinisher10Rows},
    {0, 0, kSelectTypeFinisher73Rows},
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{
    "CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, orbaldi::kSelectTypeIn, orbaldi::kOutputSelectCols, {}, 1, nullptr,
    kSelectTypeGroups, nullptr, FlagCall::BeforeRows, orbaldi::FinisherKind10Or73};
inline constexpr Arg kSelectApsTypeRows[] = {
    7, 9,  A, A, A, P, P,
    7, 3,  A, A, A, P, P,
    7, 26, A, A, A, P, P,
};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {{0, 0, kSelectApsTypeRows, orbaldi::Finisher7or3}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner,
                                                         orbaldi::kSelectApsTypeIn, orbaldi::kOutputSelectCols, {}, 1,
                                                         nullptr, kSelectApsTypeGroups};

// 3. The same for covers and insert sheets; the rows apply only while one comes from "Tray5".
inline constexpr Arg kCoverSelectTypeFinisher73Rows[] = {
    84, A, A, A, A, P,
    85, A, A, A, A, P,
    9,  A, A, A, P, P,
    3,  A, A, A, P, P,
    26, A, A, A, P, P,
};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {
    {0, 0, orbaldi::kCoverSelectTypeFinisher10Rows},
    {0, 0, kCoverSelectTypeFinisher73Rows},
};
inline constexpr RuleHook kCoverFromTray5 = FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>;
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, orbaldi::kCoverSelectTypeIn, orbaldi::kOutputSelectCols, {}, 1,
    kCoverFromTray5, kCoverSelectTypeGroups, nullptr, FlagCall::BeforeRows, orbaldi::FinisherKind10Or73};

// 4 to 8. The trays each printed size comes from: the paper, the OHP insert sheets (while they are on), the
// covers and the insert sheets; "Tray6" feeds none of these sizes, the small ones come from "Tray5" only.
inline constexpr LONG kLargeSourceSizes[] = {70, 11, 8,   88,  12,  6,   259, 280, 14,  5,
                                             276, 3, 281, 44, 260, 261, 258, 257, 283, 282};
inline constexpr auto kSourceSizes = words::Rows(kLargeSourceSizes, kCardsAndEnvelopes);
static_assert(kSourceSizes.size() == 38);
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kSourceSizes, 0, 7>(kSameAsPaperFirst, {}, orbaldi::SourceAnswers);
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kSourceSizes, 1, 6>(kSameAsPaperFirst, {1}, orbaldi::CoverTrayAnswers);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, orbaldi::kSourceSizeIn,
                                                     orbaldi::kSourceCols, kSourceSizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           orbaldi::kOhpTraySizeIn, orbaldi::kSourceCols,
                                                           kSourceSizeRows, 1, orbaldi::OhpSheetsOff};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        tembrol::kFrontCoverTrayIn, orbaldi::kCoverTrayCols,
                                                        kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       tembrol::kBackCoverTrayIn, orbaldi::kCoverTrayCols,
                                                       kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         tembrol::kInsertSheetTrayIn, orbaldi::kCoverTrayCols,
                                                         kCoverTraySizeRows};

// 9. A6, cards and envelopes print one-sided only.
inline constexpr auto kDuplexOutRows = tembrol::SizeRows<kSmallSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, tembrol::kDuplexOutIn,
                                               tembrol::kDuplexCols, kDuplexOutRows};

// 10. Cards only on thick paper, envelopes on thick paper or envelopes, of the tray or of the automatic
// selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 11. The finisher bins take neither the oversize papers (finishers of kind 10 and 7) nor the small ones
// (finishers of kind 7 and 3).
inline constexpr LONG kOversizeSizes[] = {260, 261, 271};
inline constexpr LONG kSmallBinSizes0[] = {70, 11, 88, 6};
inline constexpr auto kSmallBinSizes = words::Rows(kSmallBinSizes0, kCardsAndEnvelopes);
inline constexpr auto kOversizeBinRows = tembrol::SizeRows<kOversizeSizes, 0, 2>({}, {P, P});
inline constexpr auto kSmallBinRows = tembrol::SizeRows<kSmallBinSizes, 0, 2>({}, {P, P});
// The finisher kind is read before each list.
inline constexpr RuleGroup kOutBinSizeGroups[] = {{0, 0, kOversizeBinRows, orbaldi::Finisher10or7},
                                                  {0, 0, kSmallBinRows, orbaldi::Finisher7or3}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{
    "CSR_PAPERSIZEtoOUTBIN", kOwner, tembrol::kOutBinSizeIn, orbaldi::kFinisherBinCols, {}, 1, nullptr,
    kOutBinSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 12. Folding only for the Tembrol line's sizes, user sizes at their own size, "12X18" and "SRA3" too with the
// finisher of kind 3; the rows apply while folding is on.
inline constexpr Arg kFoldingOversizeRows[] = {
    260,              X,   A,
    261,              X,   A,
    kSameAsPaperSize, 260, A,
    kSameAsPaperSize, 261, A,
};
// The finisher kind is read only when none of the rows matched.
inline constexpr RuleGroup kFoldingSizeGroups[] = {{807, 3, kFoldingOversizeRows}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{
    "CSR_FOLDINGtoPAPERSIZE", kOwner, tembrol::kFoldingSizeIn, {}, tembrol::kFoldingSizeRows, 0, tembrol::FoldingOff,
    kFoldingSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 13. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr LONG kTray5OneSidedTypes[] = {22, 7, 8, 84, 85, 12, 3, 9, 25, 30, 26};
inline constexpr LONG kAutoOneSidedTypes[] = {22, 7, 8, 3, 9, 12, 25, 30, 26, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kDuplexTypeRows =
    words::GeneratedRows<6, std::size(kTray5OneSidedTypes) + std::size(kAutoOneSidedTypes)>([](auto line) {
      for (LONG t : kTray5OneSidedTypes) line({t, X, words::kTray5, A, P, P});
      for (LONG t : kAutoOneSidedTypes) line({X, t, words::kAutoTray, A, P, P});
    });
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, tembrol::kDuplexTypeIn,
                                                tembrol::kDuplexCols, kDuplexTypeRows};

// ---- folding, punch, staple, output bins and dual colour

// 14 to 16. Thin, reverse-side, heavy, coated, envelope, label and OHP paper is not folded: from "Tray5",
// asked for by automatic selection, or as covers from "Tray5"; plain reverse-side paper not saddle-stitched.
inline constexpr LONG kUnfoldedTypes[] = {12, 7, 8, 84, 85, 24, 25, 29, 30, 26, 9, 3};
inline constexpr LONG kUnfoldedApsTypes[] = {12, 7, 8, 24, 25, 29, 30, 26, 9, 3, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kFoldTypeRows = words::GeneratedRows<4, 1 + std::size(kUnfoldedTypes)>([](auto line) {
  line({4, X, 0, A});
  for (LONG t : kUnfoldedTypes) line({4, t, X, P});
});
// The saddle stapler use is read only when the rows before its own matched none.
inline constexpr RuleGroup kFoldTypeGroups[] = {{4112, 2, orbaldi::kFoldTypeSaddleRows}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, tembrol::kFoldTypeIn, {},
                                                 kFoldTypeRows, 1, nullptr, kFoldTypeGroups,
                                                 nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr auto kFoldApsTypeRows = words::GeneratedRows<4, 1 + std::size(kUnfoldedApsTypes)>([](auto line) {
  line({7, X, 0, A});
  for (LONG t : kUnfoldedApsTypes) line({7, t, X, P});
});
inline constexpr RuleGroup kFoldApsTypeGroups[] = {{4112, 2, orbaldi::kFoldApsTypeSaddleRows}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, tembrol::kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows, 1, nullptr, kFoldApsTypeGroups,
                                                    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr auto kCoverFoldRows = words::GeneratedRows<3, std::size(kUnfoldedTypes)>([](auto line) {
  for (LONG t : kUnfoldedTypes) line({t, 5, P});
});
inline constexpr RuleGroup kCoverFoldGroups[] = {{4112, 2, orbaldi::kCoverFoldSaddleRows}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, tembrol::kCoverFoldIn, {},
                                                kCoverFoldRows, 1, kCoverFromTray5, kCoverFoldGroups,
                                                nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 17 to 19. The heaviest, coated, envelope, label and OHP paper is not punched: from "Tray5", asked for by
// automatic selection, or as covers from "Tray5".
inline constexpr LONG kUnpunchedTypes[] = {84, 85, 29, 30, 26, 9, 3};
inline constexpr LONG kUnpunchedApsTypes[] = {29, 30, 26, 9, 3};
inline constexpr auto kPunchTypeRows = words::GeneratedRows<8, std::size(kUnpunchedTypes)>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({4, t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, tembrol::kPunchTypeIn,
                                               tembrol::kPunchCols, kPunchTypeRows};
inline constexpr auto kPunchApsTypeRows = words::GeneratedRows<8, std::size(kUnpunchedApsTypes)>([](auto line) {
  for (LONG t : kUnpunchedApsTypes) line({7, t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, tembrol::kPunchApsTypeIn,
                                                  tembrol::kPunchCols, kPunchApsTypeRows};
inline constexpr auto kCoverPunchRows = words::GeneratedRows<7, std::size(kUnpunchedTypes)>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, tembrol::kCoverPunchIn,
                                                      tembrol::kPunchCols, kCoverPunchRows, 1, kCoverFromTray5};

// 20. A 3-hole or 4-hole punch against the staples it would cross, by printed size. The number of holes (445)
// is read once; its block's rows common to either turn first, then the sheet's turn is asked and only the rows
// of that turn are tried. A block's rows: (8 any, 262 = s, punch, staple) for each size s and pair in the order
// given, then (8 = s, 262 = "SameAsPaperSize", punch, staple) the same way; each refuses.
template <const auto& Output, const auto& Paper>
constexpr auto HoleBlockRows() {
  using tembrol::print2::PairCount;
  std::array<Arg, (PairCount<Output>() + PairCount<Paper>()) * 5> rows{};
  size_t at = 0;
  for (bool paper : {false, true})
    for (const tembrol::print2::SizesPairs& g : paper ? std::span(Paper) : std::span(Output))
      for (LONG size : g.sizes)
        for (const tembrol::print2::PunchStaplePair& p : g.pairs)
          for (Arg v : {paper ? Arg(size) : Arg(X), paper ? Arg(kSameAsPaperSize) : Arg(size), Arg(p.punch),
                        Arg(p.staple), Arg(P)})
            rows[at++] = v;
  return rows;
}
template <const auto& Groups>
constexpr auto HoleBlockRows() {
  return HoleBlockRows<Groups, Groups>();
}
namespace holes {
using namespace tembrol::print2;
inline constexpr LONG k8x10[] = {259};
inline constexpr LONG kLetter[] = {1};
inline constexpr LONG k9x11[] = {44};
inline constexpr LONG kLargeSizes[] = {8, 276, 3, 257, 282};
inline constexpr LONG kSideSizes3[] = {9, 13, 7, 259, 1, 281, 44, 258, 283};
inline constexpr LONG kSideSizes4[] = {9, 7, 1, 281, 44, 258, 283};
inline constexpr PunchStaplePair kUpperBottomAll4[] = {{257, 774}, {514, 774}, {257, 259},
                                                       {257, 260}, {514, 515}, {514, 516}};
inline constexpr SizesPairs k3a[] = {
    {kB4Size, kUpperBottomAll},       {std::span(kB5Sizes3).first(1), kLeftRightAll}, {k7Size, kLeftRightCorners},
    {k8x10, kLeftRightAll},           {kKaiSizes8, kUpperBottomCorners},             {kKaiSizes16, kLeftRightCorners},
};
inline constexpr SizesPairs k3b[] = {{kLargeSizes, kBottomTopLeft}};
inline constexpr SizesPairs k3c[] = {{kSideSizes3, kRightTopLeft}, {kLargeSizes, kUpperTopLeft}};
inline constexpr SizesPairs k4a[] = {
    {k7Size, kLeftRightAll},           {kLetter, kLeftRightCorners},  {kTabloidSizes4, kUpperBottomCorners},
    {k9x11, kLeftRightCorners},        {kKaiSizes8, kUpperBottomAll4}, {kKaiSizes16, kLeftRightAll},
};
inline constexpr SizesPairs k4bOutput[] = {{std::span(kLargeSizes).first(3), kBottomTopLeft}};
inline constexpr SizesPairs k4bPaper[] = {{kLargeSizes, kBottomTopLeft}};
inline constexpr SizesPairs k4c[] = {{kSideSizes4, kRightTopLeft}, {std::span(kLargeSizes).first(3), kUpperTopLeft}};
inline constexpr auto k3aRows = HoleBlockRows<k3a>();
inline constexpr auto k3bRows = HoleBlockRows<k3b>();
inline constexpr auto k3cRows = HoleBlockRows<k3c>();
inline constexpr auto k4aRows = HoleBlockRows<k4a>();
inline constexpr auto k4bRows = HoleBlockRows<k4bOutput, k4bPaper>();
inline constexpr auto k4cRows = HoleBlockRows<k4c>();
using turn_blocks::TurnAsked;
inline constexpr turn_blocks::TurnBlock kBlocks[] = {
    {2, TurnAsked::AfterCommonRows, k3aRows, k3bRows, k3cRows},
    {1, TurnAsked::AfterCommonRows, k4aRows, k4bRows, k4cRows},
};
// The three-hole block, then the four-hole block, each asking the hole count.
inline constexpr turn_blocks::TurnBlockRule kRule{tembrol::kStaplePunchIn, 445, kBlocks,
                                                  PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>, {}, true};
}  // namespace holes
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, tembrol::kStaplePunchIn, {}, {}, 1,
                                             turn_blocks::TurnBlocksHook<holes::kRule>};

// 21 to 24. "Tray6" as paper, cover or insert-sheet tray only without a two-staple position (the base's rows,
// through this class's tray fact).
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION = common::OwnedBy(orbaldi::CSR_INPUTBINtoSTAPLEPOSITION, kOwner);
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION =
    common::OwnedBy(orbaldi::CSR_FRONTCOVERTRAYtoSTAPLEPOSITION, kOwner);
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION =
    common::OwnedBy(orbaldi::CSR_BACKCOVERTRAYtoSTAPLEPOSITION, kOwner);
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION =
    common::OwnedBy(orbaldi::CSR_INSERTSHEETTRAYtoSTAPLEPOSITION, kOwner);

// 25 to 27. While stapling, "Tray5" (or automatic selection) feeds no labels, OHP film, envelopes or the
// heaviest paper, and with the finisher of kind 10 no coated paper: as paper, or as covers from "Tray5". The
// staple position is read before the staple rows, the finisher kind only when they matched none.
inline constexpr Arg kStapleTypeRows[] = {
    4, 9,  P,
    4, 3,  P,
    4, 84, P,
    4, 85, P,
    4, 26, P,
};
inline constexpr RuleGroup kStapleTypeGroups[] = {
    {0, 0, kStapleTypeRows, orbaldi::Stapling},
    {0, 0, orbaldi::kStapleCoatedRows, tembrol::StaplingOnFinisherA},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, orbaldi::kStapleTypeIn, {}, {}, 1,
                                                nullptr, kStapleTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};
inline constexpr Arg kStapleApsTypeRows[] = {
    7, 9,  P,
    7, 3,  P,
    7, 26, P,
};
inline constexpr RuleGroup kStapleApsTypeGroups[] = {
    {0, 0, kStapleApsTypeRows, orbaldi::Stapling},
    {0, 0, orbaldi::kStapleApsCoatedRows, tembrol::StaplingOnFinisherA},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, orbaldi::kStapleApsTypeIn, {},
                                                   {}, 1, nullptr, kStapleApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                   nullptr, GroupCall::EachAfterOwnRows};
inline constexpr Arg kCoverStapleTypeRows[] = {
    9,  P,
    3,  P,
    84, P,
    85, P,
    26, P,
};
inline constexpr RuleGroup kCoverStapleTypeGroups[] = {
    {0, 0, kCoverStapleTypeRows, orbaldi::Stapling},
    {0, 0, orbaldi::kCoverStapleCoatedRows, tembrol::StaplingOnFinisherA},
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, orbaldi::kCoverStapleTypeIn, {},
                                                  {}, 1, kCoverFromTray5, kCoverStapleTypeGroups, nullptr,
                                                  FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 28. No OHP insert sheets to the stacker or the output tray.
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET =
    common::OwnedBy(teskar4::CSR_OUTPUTSELECTIONtoOHPINSERTSHEET, kOwner);

// 29. Dual colour in any hue excludes the barcode mode.
inline constexpr RuleSpec CSR_DUALCOLORtoBARCODE = common::OwnedBy(zubrin::CSR_DUALCOLORtoBARCODE, kOwner);

// ---- device options

// Only these finishers with these punch units: the base's pairs and the four-hole unit on the finisher of
// kind 3; no pair outside them.
inline constexpr Arg kFinisher3FourHoleRow[] = {
    3, 4, A,
};
inline constexpr auto kFinisherPunchRows = words::Rows(orbaldi::kFinisherPunchRows, kFinisher3FourHoleRow);
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, orbaldi::kFinisherPunchIn,
                                                     {}, kFinisherPunchRows, 0};

// The finishers of kinds 7 and 3, and the sixth tray, need the tray module.
inline constexpr RuleInput kTrayModuleFinisherIn[] = {{805}, {807}};
inline constexpr Arg kTrayModuleFinisherRows[] = {
    0, 7, P,
    0, 3, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoFINISHER{"DEVCSR_TRAYMODULEtoFINISHER", kOwnerQK47,
                                                      kTrayModuleFinisherIn, {}, kTrayModuleFinisherRows};
inline constexpr RuleInput kTrayModuleBigTrayIn[] = {{805}, {810}};
inline constexpr Arg kTrayModuleBigTrayRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoBIGTRAY{"DEVCSR_TRAYMODULEtoBIGTRAY", kOwnerQK47, kTrayModuleBigTrayIn,
                                                     {}, kTrayModuleBigTrayRows};

}  // namespace orbaldi2
