// The constraint rules of CQvDdmOrbaldiPL_uKRW, and its device-option rules.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmOrbaldiPL_uKRW";

// ---- paper, trays and output

// 1. OHP insert sheets with one copy only.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, 0};

// 2, 3. The heaviest paper and labels from "Tray5", or asked for by automatic selection, by the output
// selection and the finisher.
inline constexpr Arg kOutputSelectCols[] = {0, 2, 13, 14, 1};
inline constexpr RuleInput kSelectTypeIn[] = {{265}, {388}, {444}};
inline constexpr Arg kSelectTypeFinisher10Rows[] = {
    4, 84, P, A, A, P, P,
    4, 85, P, A, A, P, P,
};
inline constexpr Arg kSelectTypeFinisher73Rows[] = {
    4, 84, A, A, A, A, P,
    4, 85, A, A, A, A, P,
    4, 9,  A, A, A, P, P,
};
// The finisher kind read once: 10 the first rows, 7 or 3 the second, any other none.
int FinisherKind10Or73(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kSelectTypeGroups[] = {
    {0, 0, kSelectTypeFinisher10Rows},
    {0, 0, kSelectTypeFinisher73Rows},
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{
    "CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kSelectTypeIn, kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups,
    nullptr, FlagCall::BeforeRows, FinisherKind10Or73};
inline constexpr RuleInput kSelectApsTypeIn[] = {{265}, {4102}, {444}};
inline constexpr Arg kSelectApsTypeFinisher3Rows[] = {
    7, 9, A, A, A, P, P,
};
inline constexpr LONG kLabelAndThickApsTypes[] = {9,  36, 37, 38, 39, 40, 41, 42, 43, 44,
                                                  73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kSelectApsTypeFinisher7Rows = words::GeneratedRows<7, std::size(kLabelAndThickApsTypes)>(
    [](auto line) {
      for (LONG t : kLabelAndThickApsTypes) line({7, t, A, A, A, P, P});
    });
// The finisher kind read once: 3 the first rows, 7 the second, any other none.
int FinisherKind3Or7(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kSelectApsTypeGroups[] = {
    {0, 0, kSelectApsTypeFinisher3Rows},
    {0, 0, kSelectApsTypeFinisher7Rows},
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{
    "CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kSelectApsTypeIn, kOutputSelectCols, {}, 1, nullptr,
    kSelectApsTypeGroups, nullptr, FlagCall::BeforeRows, FinisherKind3Or7};

// 4. The same for covers and insert sheets from "Tray5"; the rows apply only while one comes from there.
inline constexpr RuleInput kCoverSelectTypeIn[] = {{388}, {444}};
inline constexpr Arg kCoverSelectTypeFinisher10Rows[] = {
    84, P, A, A, P, P,
    85, P, A, A, P, P,
};
inline constexpr Arg kCoverSelectTypeFinisher73Rows[] = {
    84, A, A, A, A, P,
    85, A, A, A, A, P,
    9,  A, A, A, P, P,
};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {
    {0, 0, kCoverSelectTypeFinisher10Rows},
    {0, 0, kCoverSelectTypeFinisher73Rows},
};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverSelectTypeIn, kOutputSelectCols, {}, 1,
    FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>, kCoverSelectTypeGroups, nullptr,
    FlagCall::BeforeRows, FinisherKind10Or73};

// 5. These paper sizes print onto another output size; "SRA3" and "12X18" too with the finisher of kind 10
// and no side tray.
bool Finisher10WithoutSideTray(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, kSameAsPaperSize, P,
    66,  kSameAsPaperSize, P,
    45,  kSameAsPaperSize, P,
};
inline constexpr Arg kOutputPaperOversizeRows[] = {
    261, kSameAsPaperSize, P,
    260, kSameAsPaperSize, P,
};
inline constexpr RuleGroup kOutputPaperGroups[] = {{0, 0, kOutputPaperOversizeRows, Finisher10WithoutSideTray}};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{
    "CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {}, kOutputPaperRows, 1, nullptr, kOutputPaperGroups,
    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 6 to 10. The trays each printed size comes from: the paper, the OHP insert sheets, the covers and the insert
// sheets; "Tray6" feeds none of these sizes, the small ones come from "Tray5" only.
inline constexpr LONG kSourceSizes[] = {70, 11, 8,   88,  12,  6,   259, 280, 14, 5,  276, 3,  281, 44, 260,
                                        261, 258, 257, 283, 282, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
constexpr std::array<LONG, 7> SourceAnswers(LONG size) {
  constexpr LONG kAnyTray[] = {11, 8, 12, 6, 14, 5, 3, 258, 257, 283, 282};
  for (LONG s : kAnyTray)
    if (s == size) return {A, A, A, A, A, A, P};
  if (size == 260 || size == 261) return {A, P, A, A, A, A, P};
  return {P, P, P, P, P, A, P};
}
constexpr std::array<LONG, 6> CoverTrayAnswers(LONG size) {
  const std::array<LONG, 7> all = SourceAnswers(size);
  return {all[1], all[2], all[3], all[4], all[5], all[6]};
}
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4, 11};
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows<kSourceSizes, 0, 7>(kSameAsPaperFirst, {}, SourceAnswers);
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kSourceSizes, 1, 6>(kSameAsPaperFirst, {1}, CoverTrayAnswers);
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};
// The rows apply only while OHP insert sheets are not off.
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTraySizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpTraySizeIn,
                                                           kSourceCols, kSourceSizeRows, 1, OhpSheetsOff};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        tembrol::kFrontCoverTrayIn, kCoverTrayCols,
                                                        kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       tembrol::kBackCoverTrayIn, kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         tembrol::kInsertSheetTrayIn, kCoverTrayCols,
                                                         kCoverTraySizeRows};

// 11. Cards and envelopes print one-sided only (the Tembrol line's rows).
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, tembrol::kDuplexOutIn,
                                               tembrol::kDuplexCols, tembrol::kDuplexOutRows};

// 12. Cards and envelopes only on thick paper, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 13. The finisher bins take neither the oversize papers (finishers of kind 10 and 7) nor the small ones
// (finishers of kind 7 and 3).
inline constexpr LONG kOversizeSizes[] = {260, 261};
inline constexpr LONG kSmallSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr Arg kFinisherBinCols[] = {23, 12};
inline constexpr auto kOversizeBinRows = tembrol::SizeRows<kOversizeSizes, 0, 2>({}, {P, P});
inline constexpr auto kSmallBinRows = tembrol::SizeRows<kSmallSizes, 0, 2>({}, {P, P});
// The finisher kind is read before each list.
bool Finisher10or7(CMemberLists& owner, CAttrSet& set);
bool Finisher7or3(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kOutBinSizeGroups[] = {{0, 0, kOversizeBinRows, Finisher10or7},
                                                  {0, 0, kSmallBinRows, Finisher7or3}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{
    "CSR_PAPERSIZEtoOUTBIN", kOwner, tembrol::kOutBinSizeIn, kFinisherBinCols, {}, 1, nullptr, kOutBinSizeGroups,
    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 14. The sizes of rule 5 need the oversize display.
inline constexpr RuleInput kOversizeIn[] = {{8}, {8194}};
inline constexpr Arg kOversizeDisplayRows[] = {
    270, 0, P,
    66,  0, P,
    45,  0, P,
};
inline constexpr Arg kOversizeDisplayFinisher10Rows[] = {
    261, 0, P,
    260, 0, P,
};
inline constexpr RuleGroup kOversizeDisplayGroups[] = {
    {0, 0, kOversizeDisplayFinisher10Rows, Finisher10WithoutSideTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{
    "CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kOversizeIn, {}, kOversizeDisplayRows, 1, nullptr,
    kOversizeDisplayGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 15. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr LONG kTray5OneSidedTypes[] = {22, 7, 8, 12, 3, 9, 25, 30, 84, 85};
inline constexpr LONG kAutoOneSidedTypes[] = {22, 7, 8, 3, 9, 12, 25, 30, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kDuplexTypeRows =
    words::GeneratedRows<6, std::size(kTray5OneSidedTypes) + std::size(kAutoOneSidedTypes)>([](auto line) {
      for (LONG t : kTray5OneSidedTypes) line({t, X, words::kTray5, A, P, P});
      for (LONG t : kAutoOneSidedTypes) line({X, t, words::kAutoTray, A, P, P});
    });
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, tembrol::kDuplexTypeIn,
                                                tembrol::kDuplexCols, kDuplexTypeRows};

// 16. OHP insert sheets exclude separator sheets.
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET =
    common::OwnedBy(ketrov::CSR_OHPINSERTSHEETtoSEPARATORSHEET, kOwner);

// ---- finishing

// 1. Staple positions the printed size allows, by the bits of the finisher's staple fact (flag 0 the first,
// flag 1 the second); other codes are prohibited. The finisher kind is read once, after the first rows: it
// chooses the fact and, for the corners, flags 2 and 3 (the first and the second bit with the finisher of
// kind 10, either bit with the others).
void StapleMaskByFinisher(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleInput kStaplePositionIn[] = {{326}};
inline constexpr Arg kStaplePositionByKindRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(0, 1),
    774,  AnyFlag(0, 1),
    259,  Flag(2),
    260,  Flag(3),
    515,  Flag(3),
    516,  Flag(2),
    771,  Flag(0),
    1028, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
};
inline constexpr Arg kStaplePositionRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(0, 1),
    774,  AnyFlag(0, 1),
    259,  AnyFlag(0, 1),
    260,  AnyFlag(0, 1),
    515,  AnyFlag(0, 1),
    516,  AnyFlag(0, 1),
    771,  Flag(0),
    1028, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn,
                                                        {}, kStaplePositionByKindRows, 0, nullptr, {},
                                                        StapleMaskByFinisher, FlagCall::AtFirstFlagRow};

// 2. Punch positions the printed size allows, by the bits of the punch fact.
inline constexpr RuleInput kPunchPositionIn[] = {{344}};
inline constexpr Arg kPunchPositionRows[] = {
    0,    A,
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, {}, kPunchPositionRows, 0, nullptr, {},
    MaskFlags<&CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 3. Folding only for these printed sizes, "12X18" too with the finisher of kind 3; the rows apply while
// folding is on.
inline constexpr auto kFoldingSizeRows = words::GeneratedRows<3, 2 * std::size(tembrol::kFoldingSizes)>([](auto line) {
  for (LONG s : tembrol::kFoldingSizes) line({s, X, A});
  for (LONG s : tembrol::kFoldingSizes) line({kSameAsPaperSize, s, A});
});
inline constexpr Arg kFoldingOversizeRows[] = {
    260,              X,   A,
    kSameAsPaperSize, 260, A,
};
inline constexpr RuleGroup kFoldingSizeGroups[] = {{807, 3, kFoldingOversizeRows}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{
    "CSR_FOLDINGtoPAPERSIZE", kOwner, tembrol::kFoldingSizeIn, {}, kFoldingSizeRows, 0, tembrol::FoldingOff,
    kFoldingSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 4. Mixed-size stapling or punching needs one of these paper sizes printed at its own size ("MixSize2" not
// on user sizes); the rows apply while a mixed-size position is set.
inline constexpr LONG kMixedSizes[] = {8, 9, 12, 13, 3, 1, 258, 257, 283, 282};
inline constexpr auto kMixedUserSizes = words::Rows(kMixedSizes, words::kUserSizes);
inline constexpr auto kMixedSizeRows =
    words::GeneratedRows<5, 2 * std::size(kMixedUserSizes) + std::size(kMixedSizes)>([](auto line) {
      for (LONG s : kMixedUserSizes) line({kSameAsPaperSize, s, 1542, X, A});
      for (LONG s : kMixedSizes) line({kSameAsPaperSize, s, 1799, X, A});
      for (LONG s : kMixedUserSizes) line({kSameAsPaperSize, s, X, 1542, A});
    });
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner,
                                                        tembrol::kMixedSizeIn, {}, kMixedSizeRows, 0,
                                                        tembrol::NoMixedFinishing};

// 5. Mixed-size finishing of these sizes on this duplex edge is not possible (the Tembrol line's rows).
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               tembrol::kMixedDuplexIn, {},
                                                               tembrol::kMixedDuplexRows};

// 6 to 8. Thin, reverse-side, heavy, coated, label and OHP paper are not folded: from "Tray5", asked for by
// automatic selection, or as covers from "Tray5"; plain reverse-side paper not saddle-stitched.
inline constexpr LONG kUnfoldedTypes[] = {12, 7, 8, 84, 85, 24, 25, 29, 30, 9, 3};
inline constexpr LONG kUnfoldedApsTypes[] = {12, 7, 8, 24, 25, 29, 30, 9, 3, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kFoldTypeRows = words::GeneratedRows<4, 1 + std::size(kUnfoldedTypes)>([](auto line) {
  line({4, X, 0, A});
  for (LONG t : kUnfoldedTypes) line({4, t, X, P});
});
inline constexpr Arg kFoldTypeSaddleRows[] = {
    4, 22, 5, P,
};
// The saddle stapler use is read only when the rows before its own matched none.
inline constexpr RuleGroup kFoldTypeGroups[] = {{4112, 2, kFoldTypeSaddleRows}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, tembrol::kFoldTypeIn, {},
                                                 kFoldTypeRows, 1, nullptr, kFoldTypeGroups,
                                                 nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr auto kFoldApsTypeRows = words::GeneratedRows<4, 1 + std::size(kUnfoldedApsTypes)>([](auto line) {
  line({7, X, 0, A});
  for (LONG t : kUnfoldedApsTypes) line({7, t, X, P});
});
inline constexpr Arg kFoldApsTypeSaddleRows[] = {
    7, 22, 5, P,
};
inline constexpr RuleGroup kFoldApsTypeGroups[] = {{4112, 2, kFoldApsTypeSaddleRows}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, tembrol::kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows, 1, nullptr, kFoldApsTypeGroups,
                                                    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
// The rows apply only while a cover or insert sheet comes from "Tray5".
inline constexpr auto kCoverFoldRows = words::GeneratedRows<3, std::size(kUnfoldedTypes)>([](auto line) {
  for (LONG t : kUnfoldedTypes) line({t, 5, P});
});
inline constexpr Arg kCoverFoldSaddleRows[] = {
    22, 5, P,
};
inline constexpr RuleGroup kCoverFoldGroups[] = {{4112, 2, kCoverFoldSaddleRows}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, tembrol::kCoverFoldIn, {},
                                                kCoverFoldRows, 1,
                                                FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>,
                                                kCoverFoldGroups,
                                                nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 9, 10. With saddle finishing no back cover or insert sheets, and no staples with punches (the Tembrol
// line's rows).
inline constexpr RuleSpec CSR_FINISHING_FOLDtoCOVERSHEET{"CSR_FINISHING_FOLDtoCOVERSHEET", kOwner,
                                                         tembrol::kSaddleCoverIn, {}, tembrol::kSaddleCoverRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{
    "CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", kOwner, tembrol::kSaddleStaplePunchIn, {},
    tembrol::kSaddleStaplePunchRows};

// 11. Stapling needs the finisher bin; without a staple no row is needed (the Tembrol line's rows).
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, tembrol::kBinStapleIn, {},
                                                     tembrol::kBinStapleRows, 0, tembrol::AllowedWithoutStaple};

// 12. "Tray6" paper is not folded.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldSourceRows[] = {
    11, 4, P,
    11, 5, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, {}, kFoldSourceRows};

// 13. Folding goes to the finisher bin of the finisher of kind 7, to the booklet tray of the others.
inline constexpr Arg kFoldBinRows[] = {
    0, X,  A,
};
inline constexpr Arg kFoldBookletRows[] = {
    4, 21, A,
    5, 21, A,
};
inline constexpr Arg kFoldBinFinisher7Rows[] = {
    4, 12, A,
    5, 12, A,
};
inline constexpr RuleGroup kFoldBinGroups[] = {{807, 7, kFoldBinFinisher7Rows}, {0, 0, kFoldBookletRows}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{
    "CSR_FOLDINGtoOUTBIN", kOwner, tembrol::kFoldBinIn, {}, kFoldBinRows, 0, nullptr, kFoldBinGroups, nullptr,
    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 14, 15. Folding excludes stapling and punching (the Tembrol line's rows).
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, tembrol::kFoldStapleIn,
                                              tembrol::kFoldCols, tembrol::kFoldFinishingRows};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, tembrol::kFoldPunchIn, tembrol::kFoldCols,
                                             tembrol::kFoldFinishingRows};

// 16 to 18. The heaviest, coated, label and OHP paper is not punched: from "Tray5", asked for by automatic
// selection, or as covers from "Tray5".
inline constexpr LONG kUnpunchedTypes[] = {84, 85, 29, 30, 9, 3};
inline constexpr LONG kUnpunchedApsTypes[] = {29, 30, 9, 3};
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
// The rows apply only while a cover or insert sheet comes from "Tray5".
inline constexpr auto kCoverPunchRows = words::GeneratedRows<7, std::size(kUnpunchedTypes)>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, tembrol::kCoverPunchIn,
                                                      tembrol::kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>};

// 19. Punching needs the output tray or the finisher bin.
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION = common::OwnedBy(ketrov::CSR_OUTBINtoPUNCHPOSITION, kOwner);

// 20. The finisher of kind 10 staples mixed sizes of the large papers in landscape and the small ones in
// portrait (the Tembrol line's rows).
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, tembrol::kMixStapleIn,
                                                  tembrol::kOrientationCols, {}, 1, nullptr,
                                                  tembrol::kMixStapleGroups};

// ---- layout (the Tembrol line's rows; the binding-margin sides by the sheet's orientation, which starts
// from the page's own)

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT{"CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT", kOwner,
                                                            tembrol::kComposeMixSizeIn, tembrol::kComposeCols,
                                                            tembrol::kComposeMixSizeRows};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoOUTPAPER{"CSR_MIXSIZEPRINTtoOUTPAPER", kOwner, tembrol::kMixSizeOutIn, {},
                                                     tembrol::kMixSizeOutRows};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoNUPNUMBER{"CSR_MIXSIZEPRINTtoNUPNUMBER", kOwner, tembrol::kMixSizeNupIn,
                                                      {}, tembrol::kMixSizeNupRows};
inline constexpr RuleSpec CSR_FOLDINGtoMIXSIZEPRINT{"CSR_FOLDINGtoMIXSIZEPRINT", kOwner, tembrol::kFoldMixSizeIn,
                                                    tembrol::kFoldCols, tembrol::kFoldMixSizeRows};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::NupComposeWithBooklets, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              tembrol::kComposeStapleIn, tembrol::kComposeCols,
                                                              tembrol::kComposeFinishingRows};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             tembrol::kComposePunchIn, tembrol::kComposeCols,
                                                             tembrol::kComposeFinishingRows, 0};
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, tembrol::kMarginDuplexPortraitRows, PortraitTest<&CQvDdmOrbaldiPL_uKRW::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, tembrol::kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, tembrol::kMarginDuplexIn, tembrol::kDuplexCols, {}, 1,
    nullptr, kMarginDuplexGroups};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<PortraitTest<&CQvDdmOrbaldiPL_uKRW::LO_CSR_IS_PAPER_IN_PORTRAIT>>, kOwner);

// ---- trays, staple, punch and saddle stitching

// 1 to 4. "Tray6" as paper, cover or insert-sheet tray only with the staple positions the tray fact allows.
inline constexpr RuleInput kSourceIn[] = {{265}};
inline constexpr Arg kTray6Rows[] = {
    11, Flag(0),
};
inline constexpr Arg kCoverTray6Rows[] = {
    1, 11, Flag(0),
};
inline constexpr FlagProvider kTrayStapleFlag = FactFlag<&CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceIn, {},
                                                       kTray6Rows, 1, nullptr, {}, kTrayStapleFlag};
inline constexpr RuleInput kFrontCoverTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontCoverTrayIn, {}, kCoverTray6Rows, 1, nullptr, {},
                                                             kTrayStapleFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            kBackCoverTrayIn, {}, kCoverTray6Rows, 1, nullptr, {},
                                                            kTrayStapleFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertSheetTrayIn, {}, kCoverTray6Rows, 1, nullptr,
                                                              {}, kTrayStapleFlag};

// 5. "Tray6" paper only with the punch positions the tray fact allows.
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{
    "CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceIn, {}, kTray6Rows, 1, nullptr, {},
    FactFlag<&CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>};

// 6 to 8. With saddle stitching a cover or insert sheet does not come from "Tray6".
inline constexpr Arg kSaddleTrayRows[] = {
    5, 1, A, A, A, A, A, P,
};
inline constexpr RuleInput kSaddleFrontCoverIn[] = {{4097}, {404}, {407}};
inline constexpr RuleInput kSaddleBackCoverIn[] = {{4097}, {405}, {408}};
inline constexpr RuleInput kSaddleInsertSheetIn[] = {{4097}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                                                                      kOwner, kSaddleFrontCoverIn, kCoverTrayCols,
                                                                      kSaddleTrayRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, kSaddleBackCoverIn, kCoverTrayCols,
                                                                     kSaddleTrayRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertSheetIn, kCoverTrayCols, kSaddleTrayRows};

// ---- paper types, OHP insert sheets and resolution

// 1 to 3. While stapling, "Tray5" (or automatic selection) feeds no labels, OHP film or the heaviest paper,
// and with the finisher of kind 10 no coated paper: as paper, or as covers from "Tray5". The finisher kind is
// read only when the staple rows matched none.
bool Stapling(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}};
inline constexpr Arg kStapleTypeRows[] = {
    4, 9,  P,
    4, 3,  P,
    4, 84, P,
    4, 85, P,
};
inline constexpr Arg kStapleCoatedRows[] = {
    4, 24, P,
    4, 25, P,
    4, 29, P,
    4, 30, P,
};
inline constexpr RuleGroup kStapleTypeGroups[] = {
    {0, 0, kStapleTypeRows, Stapling},
    {0, 0, kStapleCoatedRows, tembrol::StaplingOnFinisherA},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kStapleTypeIn, {}, {}, 1, nullptr,
                                                kStapleTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};
inline constexpr RuleInput kStapleApsTypeIn[] = {{265}, {4102}};
inline constexpr Arg kStapleApsTypeRows[] = {
    7, 9, P,
    7, 3, P,
};
inline constexpr Arg kStapleApsCoatedRows[] = {
    7, 24, P,
    7, 25, P,
    7, 29, P,
    7, 30, P,
};
inline constexpr RuleGroup kStapleApsTypeGroups[] = {
    {0, 0, kStapleApsTypeRows, Stapling},
    {0, 0, kStapleApsCoatedRows, tembrol::StaplingOnFinisherA},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kStapleApsTypeIn, {}, {}, 1,
                                                   nullptr, kStapleApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                   nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleInput kCoverStapleTypeIn[] = {{388}};
inline constexpr Arg kCoverStapleTypeRows[] = {
    9,  P,
    3,  P,
    84, P,
    85, P,
};
inline constexpr Arg kCoverStapleCoatedRows[] = {
    24, P,
    25, P,
    29, P,
    30, P,
};
inline constexpr RuleGroup kCoverStapleTypeGroups[] = {
    {0, 0, kCoverStapleTypeRows, Stapling},
    {0, 0, kCoverStapleCoatedRows, tembrol::StaplingOnFinisherA},
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{
    "CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleTypeIn, {}, {}, 1,
    FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>, kCoverStapleTypeGroups, nullptr,
    FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 4. OHP insert sheets need OHP paper: from "Auto" the automatic selection's type, from "Tray5" the paper type.
// Both types are read first; each source's row is tried only while its type is another one.
int OhpTypeFitsSource(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeOhpSheetsIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kTypeOhpSheetsIn, {},
                                                        {}, A, OhpTypeFitsSource};

// 5. OHP insert sheets from "Tray5" are not OHP paper.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(ketrov::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kOwner);

// 6 to 8. A cover or insert sheet and OHP insert sheets do not come from one tray; the row applies only while
// the two trays are the same.
bool FrontCoverFromOhpTray(CMemberLists& owner, CAttrSet& set);
bool BackCoverFromOhpTray(CMemberLists& owner, CAttrSet& set);
bool InsertSheetFromOhpTray(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kSheetOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontCoverOhpIn[] = {{404}, {481}};
inline constexpr RuleInput kBackCoverOhpIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertSheetOhpIn[] = {{406}, {481}};
inline constexpr RuleGroup kFrontCoverOhpGroups[] = {{0, 0, kSheetOhpRows, FrontCoverFromOhpTray}};
inline constexpr RuleGroup kBackCoverOhpGroups[] = {{0, 0, kSheetOhpRows, BackCoverFromOhpTray}};
inline constexpr RuleGroup kInsertSheetOhpGroups[] = {{0, 0, kSheetOhpRows, InsertSheetFromOhpTray}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontCoverOhpIn, {}, {}, 1, nullptr,
                                                               kFrontCoverOhpGroups};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackCoverOhpIn, {}, {}, 1, nullptr,
                                                              kBackCoverOhpGroups};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertSheetOhpIn, {}, {}, 1, nullptr,
                                                             kInsertSheetOhpGroups};

// 9. No OHP insert sheets with duplex printing.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = common::OwnedBy(ketrov::CSR_DUPLEXtoOHPINSERTSHEET, kOwner);

// 10 to 13. No OHP insert sheets with a staple, a punch, a fold or saddle finishing.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET =
    common::OwnedBy(ketrov::CSR_STAPLEPOSITIONtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET =
    common::OwnedBy(ketrov::CSR_PUNCHPOSITIONtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET = common::OwnedBy(ketrov::CSR_FOLDINGtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET =
    common::OwnedBy(ketrov::CSR_FINISHING_FOLDtoOHPINSERTSHEET, kOwner);

// 14. 1200 dots per inch only with "HighMinute".
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION = common::OwnedBy(ketrov::CSR_PRINTMODEtoRESOLUTION, kOwner);

// 15, 16. Switched off: bar codes go with toner saving and light printing.
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE = common::OwnedBy(ketrov::CSR_BARCODEMODEtoTONERSAVE, kOwner);
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, {}, {}, {}};

// 17. Not 1200 dots per inch on "A1" or "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// ---- device options

// The booklet tray needs a finisher other than kind 10.
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY = common::OwnedBy(tembrol::DEVCSR_FINISHERtoBOOKLETTRAY, kOwner);

// Only these finishers with these punch units.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 0, A,
    0,  0, A,
    7,  0, A,
    7,  2, A,
    7,  4, A,
    3,  1, A,
    3,  3, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, 0};

// The centre tray option only without a finisher.
inline constexpr RuleInput kCenterFinisherIn[] = {{798}, {807}};
inline constexpr Arg kCenterFinisherRows[] = {
    1, 10, P,
    1, 7,  P,
    1, 3,  P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kCenterFinisherIn, {},
                                                 kCenterFinisherRows};

}  // namespace orbaldi
