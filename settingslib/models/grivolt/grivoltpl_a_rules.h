// The constraint rules of CQvDdmGrivoltPL_a on paper sources, stapling, output bins, folding and duplex
// paper types, numbered by their place among the class's members, and the user-paper windows of its rule
// helpers. Rows it shares with the base come from grivolt_a_rules.h and grivolt_mono_rules.h.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivolt_a_rules.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"

namespace grivolt::language {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmGrivoltPL_a";

// User papers (edges in 0.1 mm) of the trays: the first window for Auto and Tray1 to Tray2, the third for
// Tray6 with the large high-capacity feeder, unless narrow and long; and those for the booklet tray.
inline constexpr PaperWindow kFirstTrayUserPaper = production::kFirstTrayUserPaper;
inline constexpr PaperWindow kSecondTrayUserPaper{2100, 2410, 2970, 3300};
constexpr bool NotNarrowAndLonger(LONG shortEdge, LONG longEdge) { return !(shortEdge < 2100 && longEdge > 3300); }
inline constexpr PaperWindow kThirdTrayUserPaper{1820, 3300, 2100, 4880, NotNarrowAndLonger};
inline constexpr PaperWindow kBookletTrayUserPaper = grivolt::kSaddleUserPaper;

// 15, 16. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4,
// Tray6, Tray5); the large sizes from Tray6 (and some from Auto) only with the large high-capacity feeder
// (810 = 3).
inline constexpr LONG kTraySizes[] = {270, 66,  9,   13,  11,  88,  70,  43,  73,  1,   5,   278, 279, 6,   7,
                                      280, 44,  277, 276, 281, 82,  30,  28,  8,   12,  261, 258, 257, 283, 282,
                                      259, 14,  3,   260, 284, 285, 286, 262, 263, 264, 265, 266, 287, 288, 289,
                                      290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
template <bool LargeFeeder>
constexpr std::array<Arg, 7> TrayResults(LONG s) {
  const int t = LargeFeeder ? A : P;
  if (words::IsUserSize(s))
    return {UserFlag(s, 0), UserFlag(s, 0), UserFlag(s, 0), P, P, LargeFeeder ? UserFlag(s, 40) : P, A};
  if (OneOf(s, {270, 66, 277})) return {P, P, P, P, P, P, P};
  if (OneOf(s, {9, 13, 1, 7})) return {A, A, A, A, A, A, A};
  if (OneOf(s, {11, 5, 6})) return {A, A, A, P, P, P, A};
  if (OneOf(s, {8, 12, 258, 257, 283, 282, 259, 14, 3})) return {A, A, A, P, P, t, A};
  if (OneOf(s, {261, 260, 284, 285, 286})) return {t, P, P, P, P, t, A};
  return {P, P, P, P, P, P, A};
}
inline constexpr auto kTrayRowsLarge = SizeRows<7, 113>(kTraySizes, TrayResults<true>, 277);
inline constexpr auto kTrayRowsOther = SizeRows<7, 113>(kTraySizes, TrayResults<false>, 277);
inline constexpr RuleGroup kTrayGroups[] = {{810, 3, kTrayRowsLarge}, {0, 0, kTrayRowsOther}};
inline constexpr auto kTrayFlags =
    ThreeFlagArrays<CQvDdmGrivolt_a, &CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kTrayIn, kTrayCols, {}, P, nullptr, kTrayGroups, kTrayFlags};

// The same for the OHP interleaf tray, only while OHP interleaf sheets are on.
int NoInterleafSheets(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{
    "CSR_OHPPRINTtoPAPERSIZE", kOwner, kOhpTrayIn, kTrayCols, {}, P, NoInterleafSheets, kTrayGroups, kTrayFlags};

// 17. Staples by the staple code: corners by either edge bit, saddle stitching by bits 4 and 5, double
// staples by the edge bit of their side.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, kOrientationCols, grivolt::kStaplePositionRows, P,
    nullptr, {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};
// 18. Only the double staples by the staple code.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStaplePositionIn, kOrientationCols,
    production::kStaplePositionRows, P, nullptr, {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 19. The output bins each effective output size may go to (columns MainTray, 23, Finisher, BookletTray); a
// user paper to the finisher only as the output size, to the booklet tray by the helper's window.
inline constexpr RuleInput kSizeBinIn[] = {{262}, {8}, {266}};
inline constexpr LONG kBinSizes[] = {270, 66,  8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257, 283,
                                     282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  277, 276, 3,   260,
                                     284, 285, 286, 281, 82,  30,  28,  262, 263, 264, 265, 266, 287, 288, 289,
                                     290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
constexpr std::array<Arg, 4> BinResults(LONG s, bool outputPass) {
  if (words::IsUserSize(s)) return {A, A, outputPass ? A : P, UserFlag(s, 0)};
  if (OneOf(s, {270, 66, 277})) return {P, P, P, P};
  if (OneOf(s, {13, 258, 283, 7, 259, 284, 286})) return {A, A, A, P};
  if (OneOf(s, {11, 88, 70, 43, 73, 278, 279, 6, 82, 30, 28})) return {A, A, P, P};
  return {A, A, A, A};
}
inline constexpr auto kSizeBinRows = GeneratedRows<6, 113>([](auto line) {
  for (LONG s : kBinSizes) {
    const auto r = BinResults(s, false);
    line({kSameAsPaperSize, s, r[0], r[1], r[2], r[3]});
  }
  for (LONG s : kBinSizes) {
    if (s == 277) continue;
    const auto r = BinResults(s, true);
    line({s, X, r[0], r[1], r[2], r[3]});
  }
});
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{
    "CSR_OUTPAPERtoSADDLESTICH", kOwner, kSizeBinIn, production::kOutBinCols, kSizeBinRows, P, nullptr, {},
    ThreeFlagArrays<CQvDdmGrivoltPL_a, &CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>};

// 20. The high-capacity stacker only for the listed sizes.
inline constexpr RuleInput kStackerIn[] = {{262}, {8}, {444}};
inline constexpr LONG kStackerSizes[] = {8, 12, 9,   13, 261, 283, 282, 258, 257, 1,   5,  259,
                                         280, 14, 44, 276, 3, 260, 284, 285, 286, 281, 7};
inline constexpr auto kStackerRows = GeneratedRows<4, 47>([](auto line) {
  for (LONG s : kStackerSizes) line({kSameAsPaperSize, s, 1, A});
  for (LONG s : kStackerSizes) line({s, X, 1, A});
  line({X, X, 1, P});
});
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kStackerIn, {},
                                                        kStackerRows, A};

// 21. Folding needs an explicit output size.
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {4097}};
inline constexpr Arg kFoldingSizeRows[] = {
    kSameAsPaperSize, 0, A,
    kSameAsPaperSize, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kFoldingSizeIn, {}, kFoldingSizeRows,
                                                A};

// 22. No staple on a poster; on a booklet only saddle stitching.
inline constexpr auto kComposeStapleRows = GeneratedRows<4, 12>([](auto line) {
  line({0, A, A, A});
  for (LONG s = 1; s <= 10; ++s) line({s, A, P, P});
  line({11, A, P, A});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{
    "CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner, kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// 23. Paper types not printed on both sides, from the manual feed by its type, from "Auto" by the type for
// automatic selection.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr LONG kOneSidedTypes[] = {7, 2, 8, 3, 22, 9, 58, 54, 55, 24, 25, 29, 30, 6};
inline constexpr auto kDuplexTypeRows = GeneratedRows<6, 28>([](auto line) {
  for (LONG t : kOneSidedTypes) line({t, X, 4, A, P, P});
  for (LONG t : kOneSidedTypes) line({X, t, 7, A, P, P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, A};

// 24. With automatic booklet partition and no staple, no folding by the saddle unit.
inline constexpr RuleInput kPartitionFoldIn[] = {{320}, {446}, {4112}, {4097}};
inline constexpr Arg kPartitionFoldRows[] = {
    0, 1, 1, X, P,
    0, 1, X, 5, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{
    "CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD", kOwner, kPartitionFoldIn, {}, kPartitionFoldRows, A};

// ---- rules on input and cover trays, saddle stitching and paper types

// 25, 26. Saddle stitching and folding through the saddle unit (4112 = 2 and 1) on special papers, from the
// manual feed by its type, from "Auto" by the type for automatic selection.
inline constexpr RuleInput kBinSaddleUseIn[] = {{388}, {4102}, {265}, {4112}};
inline constexpr LONG kNoStitchTypes[] = {7, 8, 3, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6, 22};
inline constexpr LONG kNoFoldTypes[] = {7, 8, 3, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6, 1, 2};
template <const auto& Types, LONG Use>
inline constexpr auto kBinUseRows = GeneratedRows<5, 2 * std::size(Types)>([](auto line) {
  for (LONG t : Types) line({t, X, 4, Use, P});
  for (LONG t : Types) line({X, t, 7, Use, P});
});
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kBinSaddleUseIn, {}, kBinUseRows<kNoStitchTypes, 2>,
                                                                A};
inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD{"CSR_INPUTBINtoFINISHINGFOLD", kOwner, kBinSaddleUseIn, {},
                                                      kBinUseRows<kNoFoldTypes, 1>, A};

// 27 to 30. With a cover or the insert sheets from the manual feed, its paper type (388) limits saddle
// stitching, folding, stapling and punching; otherwise the helper decides the rule.
using production::kCoverHook;
inline constexpr RuleInput kCoverUseIn[] = {{388}, {4112}};
inline constexpr LONG kCoverNoStitchTypes[] = {22, 7, 8, 3, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6};
inline constexpr LONG kCoverNoFoldTypes[] = {1, 2, 7, 8, 3, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6};
template <const auto& Types, LONG Use>
inline constexpr auto kCoverUseRows = GeneratedRows<3, std::size(Types)>([](auto line) {
  for (LONG t : Types) line({t, Use, P});
});
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverUseIn, {},
                                                          kCoverUseRows<kCoverNoStitchTypes, 2>, A, kCoverHook};
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD{"CSR_COVERBINtoFINISHINGFOLD", kOwner, kCoverUseIn, {},
                                                      kCoverUseRows<kCoverNoFoldTypes, 1>, A, kCoverHook};

// Per paper type, whether the staple positions 1 to 10 and saddle stitching are allowed.
inline constexpr production::CoverStaple kTypeStaples[] = {
    {7, A, P},  {2, P, A},  {8, P, P},  {3, P, P},  {22, A, P}, {56, A, P}, {9, P, P},  {58, P, P},
    {54, A, P}, {55, P, P}, {24, P, P}, {25, P, P}, {29, P, P}, {30, P, P}, {6, P, P},
};
// The rows of those patterns after `head` (a fixed source, or none).
template <size_t Head>
constexpr auto TypeStapleRows(std::array<Arg, Head> head) {
  constexpr size_t kStride = Head + 1 + 12;
  std::array<Arg, kStride * std::size(kTypeStaples)> rows{};
  size_t at = 0;
  for (const production::CoverStaple& c : kTypeStaples) {
    for (const Arg& h : head) rows[at++] = h;
    rows[at++] = c.type;
    rows[at++] = A;
    for (int s = 1; s <= 10; ++s) rows[at++] = c.positions;
    rows[at++] = c.saddle;
  }
  return rows;
}
inline constexpr auto kCoverTypeStapleRows = TypeStapleRows<0>({});
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, production::kCoverStapleIn,
                                                  production::kStapleCols, kCoverTypeStapleRows, A, kCoverHook};

inline constexpr auto kCoverTypePunchRows = GeneratedRows<7, 12>([](auto line) {
  for (LONG t : {2, 8, 3, 56, 9, 58, 55, 24, 25, 29, 30, 6}) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner,
                                                      production::kCoverPunchIn, production::kPunchCols,
                                                      kCoverTypePunchRows, A, kCoverHook};

// 31 to 34. Saddle stitching, folding through the saddle unit, and their covers not from Tray3 or Tray4, and
// from Tray6 only with the large feeder (810 = 3).
template <bool LargeFeeder>
inline constexpr int kTray6 = LargeFeeder ? A : P;
inline constexpr RuleInput kSaddleSourceIn[] = {{320}, {4112}, {265}};
inline constexpr Arg kSaddleSourceCols[] = {7, 1, 3, 2, 257, 4, 11};
template <bool L>
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, A, A, A, P, P, A, kTray6<L>,
    X,  2, A, A, A, P, P, A, kTray6<L>,
    0,  1, A, A, A, P, P, A, kTray6<L>,
};
inline constexpr RuleGroup kSaddleSourceGroups[] = {{810, 3, kSaddleSourceRows<true>},
                                                    {0, 0, kSaddleSourceRows<false>}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, kSaddleSourceCols, {}, A, nullptr,
                                                                kSaddleSourceGroups};

inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11};
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {4112}, {404}, {407}};
template <bool L>
inline constexpr Arg kSaddleFrontRows[] = {
    11, X, 1, A, A, P, P, A, kTray6<L>,
    X,  2, 1, A, A, P, P, A, kTray6<L>,
    0,  1, 1, A, A, P, P, A, kTray6<L>,
};
inline constexpr RuleGroup kSaddleFrontGroups[] = {{810, 3, kSaddleFrontRows<true>}, {0, 0, kSaddleFrontRows<false>}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, kCoverTrayCols, {}, A, nullptr,
    kSaddleFrontGroups};

template <bool L>
inline constexpr Arg kSaddleCoverRows[] = {
    11, 1, A, A, P, P, A, kTray6<L>,
};
inline constexpr RuleGroup kSaddleCoverGroups[] = {{810, 3, kSaddleCoverRows<true>}, {0, 0, kSaddleCoverRows<false>}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, production::kSaddleBackIn, kCoverTrayCols, {}, A, nullptr,
    kSaddleCoverGroups};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, production::kSaddleInsertIn, kCoverTrayCols, {}, A,
    nullptr, kSaddleCoverGroups};

// 35, 36. The staple positions of the special papers, from the manual feed by its type, from "Auto" by the
// type for automatic selection.
inline constexpr RuleInput kTrayTypeStapleIn[] = {{265}, {388}, {320}};
inline constexpr RuleInput kTrayTypeStapleApsIn[] = {{265}, {4102}, {320}};
inline constexpr auto kManualTypeStapleRows = TypeStapleRows<1>({Arg(4)});
inline constexpr auto kAutoTypeStapleRows = TypeStapleRows<1>({Arg(7)});
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, kTrayTypeStapleIn,
                                                production::kStapleCols, kManualTypeStapleRows, A};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPEAPS{"CSR_STAPLEtoPAPERTYPEAPS", kOwner, kTrayTypeStapleApsIn,
                                                   production::kStapleCols, kAutoTypeStapleRows, A};

// ---- rules on output bins, mixed positions, folding, punching and the ROM version

// 37. Saddle stitching and folding through the saddle unit deliver only to the booklet tray.
inline constexpr RuleInput kSaddleUseBinIn[] = {{4112}, {266}};
inline constexpr Arg kSaddleUseBinRows[] = {
    1, P, P, P, A,
    2, P, P, P, A,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kSaddleUseBinIn,
                                                        production::kOutBinCols, kSaddleUseBinRows, A};

// 38. Mixed-size positions only from "Auto" and the manual feed.
inline constexpr auto kMixTrayRows = GeneratedRows<4, 15>([](auto line) {
  for (LONG t : {1, 3, 2, 257, 11}) line({9, X, t, P});
  for (LONG t : {1, 3, 2, 257, 11}) line({10, X, t, P});
  for (LONG t : {1, 3, 2, 257, 11}) line({X, 5, t, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 production::kMixTrayIn, {}, kMixTrayRows, A};

// 39. Folding not from Tray3 or Tray4, from Tray6 only with the large feeder (columns FoldingNone,
// FoldingFolio, FoldingFolioMulti).
inline constexpr Arg kFoldingCols[] = {0, 4, 5};
template <bool L>
inline constexpr Arg kFoldTrayRows[] = {
    7,   A, A,         A,
    1,   A, A,         A,
    3,   A, A,         A,
    2,   A, P,         P,
    257, A, P,         P,
    4,   A, A,         A,
    11,  A, kTray6<L>, kTray6<L>,
};
inline constexpr RuleGroup kFoldTrayGroups[] = {{810, 3, kFoldTrayRows<true>}, {0, 0, kFoldTrayRows<false>}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, production::kFoldTrayIn, kFoldingCols,
                                                {}, P, nullptr, kFoldTrayGroups};

// 40. Folding delivers only to the booklet tray.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A, A,
    4, P, P, P, A,
    5, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, production::kOutBinCols,
                                              kFoldBinRows, A};

// 41, 42. No folding with a staple or a punch; saddle stitching only with multi-folding.
inline constexpr auto kFoldStapleRows = GeneratedRows<4, 11>([](auto line) {
  for (LONG s = 1; s <= 10; ++s) line({s, A, P, P});
  line({11, A, P, A});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, production::kFoldStapleIn, kFoldingCols,
                                              kFoldStapleRows, A};
inline constexpr auto kFoldPunchRows = GeneratedRows<4, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({p, A, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, production::kFoldPunchIn, kFoldingCols,
                                             kFoldPunchRows, A};

// 43. Folding without a poster; multi-folding also with a booklet.
inline constexpr Arg kComposeFoldRows[] = {
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, production::kComposeFoldIn,
                                                   kComposeCols, kComposeFoldRows, A};

// 44. No punching with saddle stitching.
inline constexpr RuleInput kSaddlePunchIn[] = {{320}, {341}};
inline constexpr auto kSaddlePunchRows = GeneratedRows<3, 6>([](auto line) {
  line({11, 0, A});
  for (LONG p = 1; p <= 5; ++p) line({11, p, P});
});
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{
    "CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", kOwner, kSaddlePunchIn, {}, kSaddlePunchRows, A};

// 45, 46. No punching on the special papers, from "Auto" by the type for automatic selection, from the manual
// feed by its type.
template <LONG Tray>
inline constexpr auto kTypePunchRows = GeneratedRows<8, 13>([](auto line) {
  for (LONG t : {2, 8, 3, 56, 9, 58, 55, 24, 25, 29, 30, 6}) line({Tray, t, A, P, P, P, P, P});
  line({X, X, A, A, A, A, A, A});
});
inline constexpr RuleInput kTypePunchApsIn[] = {{265}, {4102}, {341}};
inline constexpr RuleInput kTypePunchIn[] = {{265}, {388}, {341}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kTypePunchApsIn,
                                                          production::kPunchCols, kTypePunchRows<7>, P};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kTypePunchIn,
                                                       production::kPunchCols, kTypePunchRows<4>, P};

// 47. Multi-sheet folding needs ROM version class 2 or 4.
inline constexpr RuleInput kRomFoldIn[] = {{1029}, {4112}};
inline constexpr Arg kRomFoldRows[] = {
    1, 1, P,
    2, 1, A,
    3, 1, P,
    4, 1, A,
};
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, kRomFoldIn, {},
                                                       kRomFoldRows, A};

// ---- rules on OHP interleaf sheets, covers, forms and tray-dependent positions

// 48. Interleaf sheets need OHP film as the type for automatic selection from "Auto", as the paper type from
// the manual feed.
int InterleafNeedsFilm(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFilmIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kFilmIn, {}, {}, A,
                                                        InterleafNeedsFilm};

// 49. Interleaf sheets not from the manual feed on OHP film.
inline constexpr RuleInput kInterleafTrayTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kInterleafTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kInterleafTrayTypeIn, {}, kInterleafTrayTypeRows, A};

// 50, 55 to 59. Interleaf sheets exclude duplex, the stacker, offset output, staples, punching and folding
// (columns interleaf sheets on, off); any value not listed is refused.
inline constexpr Arg kInterleafCols[] = {1, 0};
template <DWORD Id, LONG... Excluded>
struct InterleafExclusion {
  static constexpr RuleInput inputs[] = {{Id}, {481}};
  static constexpr auto rows = [] {
    std::array<Arg, 3 * (1 + sizeof...(Excluded))> r{};
    size_t at = 0;
    r[at++] = Id == 16 ? 1 : 0;
    r[at++] = A;
    r[at++] = A;
    for (LONG v : {Excluded...}) {
      r[at++] = v;
      r[at++] = P;
      r[at++] = A;
    }
    return r;
  }();
};
using DuplexExclusion = InterleafExclusion<16, 2, 3>;
using StackerExclusion = InterleafExclusion<444, 1>;
using OffsetExclusion = InterleafExclusion<331, 1, 2>;
using StapleExclusion = InterleafExclusion<320, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11>;
using PunchExclusion = InterleafExclusion<341, 4, 2, 3, 1, 5>;
using FoldExclusion = InterleafExclusion<4097, 4, 5>;
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, DuplexExclusion::inputs,
                                                     kInterleafCols, DuplexExclusion::rows, P};

// 51. Interleaf sheets not from the tray that feeds the film, unless that is "Auto".
int InterleafOwnTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInterleafSourceIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner,
                                                          kInterleafSourceIn, {}, {}, A, InterleafOwnTray};

// 52 to 54. A cover or the insert sheets not from the interleaf sheets' tray (389).
int CoverTrayApart(CMemberLists& owner, CAttrSet& set, int* result, DWORD cover, DWORD tray);
template <DWORD Cover, DWORD Tray>
int CoverTrayApartOf(CMemberLists& owner, CAttrSet& set, int* result) {
  return CoverTrayApart(owner, set, result, Cover, Tray);
}
inline constexpr RuleInput kFrontInterleafIn[] = {{404}, {481}};
inline constexpr RuleInput kBackInterleafIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertInterleafIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontInterleafIn, {}, {}, A,
                                                               CoverTrayApartOf<404, 407>};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackInterleafIn, {}, {}, A, CoverTrayApartOf<405, 408>};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertInterleafIn, {}, {}, A,
                                                             CoverTrayApartOf<406, 409>};

inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              StackerExclusion::inputs, kInterleafCols,
                                                              StackerExclusion::rows, P};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner,
                                                          OffsetExclusion::inputs, kInterleafCols,
                                                          OffsetExclusion::rows, P};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             StapleExclusion::inputs, kInterleafCols,
                                                             StapleExclusion::rows, P};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner,
                                                            PunchExclusion::inputs, kInterleafCols,
                                                            PunchExclusion::rows, P};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, FoldExclusion::inputs,
                                                      kInterleafCols, FoldExclusion::rows, P};

// 60. A front cover goes with a booklet only when the booklet is not partitioned.
inline constexpr RuleInput kBookletFrontIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontRows[] = {
    2, 0, 1, A,
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontIn, {},
                                                       kBookletFrontRows, A};

// 61. Insert sheets need at least one page position.
int InsertSheetsWithoutPage(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn,
                                                          {}, {}, A, InsertSheetsWithoutPage};

// 62. A poster takes no cover and no insert sheets.
inline constexpr RuleInput kPosterCoverIn[] = {{321}, {404}, {405}, {406}};
inline constexpr Arg kPosterCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET{"CSR_PAGECOMPOSEtoCOVERSHEET", kOwner, kPosterCoverIn, {},
                                                      kPosterCoverRows, A};

// 63. Form creation needs a form path (337) and a form name (338).
int FormWithoutPathOrName(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFormFileIn[] = {{336}, {337}, {338}};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormFileIn, {}, {},
                                                        A, FormWithoutPathOrName};

// 64 to 68. Tray3, Tray4, and Tray6 without the large feeder, cannot serve the pair of double staples (or of
// punch positions) the helper names, as the paper source or the tray of a cover or the insert sheets: the
// helper's verdict first, then the Tray3 and Tray4 rows, then the feeder (810) is read before the Tray6 row.
int TrayVerdictRows(CAttrSet& set, int verdict, DWORD flagId, DWORD trayId, int* result);
template <auto Verdict, DWORD FlagId, DWORD TrayId>
int TrayVerdict(CMemberLists& owner, CAttrSet& set, int* result) {
  return TrayVerdictRows(set, FactAnswer<Verdict, 0>(owner, set), FlagId, TrayId, result);
}
// The helpers' verdicts as flag 0, and the three tray rows, for the later classes' rules on every tray.
inline constexpr auto kStapleTrayFlag = FactFlag<&CQvDdmGrivolt_a::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchTrayFlag = FactFlag<&CQvDdmGrivoltPL_a::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr Arg kSourceTrayRows[] = {
    2,   Flag(0),
    257, Flag(0),
    11,  Flag(0),
};
inline constexpr Arg kCoverTrayRows[] = {
    1, 2,   Flag(0),
    1, 257, Flag(0),
    1, 11,  Flag(0),
};
inline constexpr auto kStapleVerdict = &CQvDdmGrivolt_a::LO_CSR_INPUTBINtoSTAPLEPOSITION;
inline constexpr auto kPunchVerdict = &CQvDdmGrivoltPL_a::LO_CSR_INPUTBINtoPUNCHPOSITION;
inline constexpr RuleInput kSourceOnlyIn[] = {{265}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceOnlyIn, {}, {},
                                                       A, TrayVerdict<kStapleVerdict, 0, 265>};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             production::kFrontTrayIn, {}, {}, A,
                                                             TrayVerdict<kStapleVerdict, 404, 407>};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            production::kBackTrayIn, {}, {}, A,
                                                            TrayVerdict<kStapleVerdict, 405, 408>};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              production::kInsertTrayIn, {}, {}, A,
                                                              TrayVerdict<kStapleVerdict, 406, 409>};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceOnlyIn, {}, {}, A,
                                                      TrayVerdict<kPunchVerdict, 0, 265>};

// 69. Print mode "HighMinute" needs ROM version class 2 or 4.
inline constexpr RuleInput kRomModeIn[] = {{1029}, {271}};
inline constexpr Arg kRomModeRows[] = {
    1, 257, P,
    3, 257, P,
};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTMODE{"CSR_ROMVERSIONtoPRINTMODE", kOwner, kRomModeIn, {}, kRomModeRows,
                                                    A};

// ---- device-option converters: each corrects the settings the device cannot carry out, and answers 1

// An older ROM (1029 neither 2 nor 4): no folding by the saddle unit and no "HighMinute" print mode.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a high-capacity feeder (810 = 0) nothing from Tray6; without the large one (810 = 0 or 1) no large
// sizes chosen automatically and no special papers for automatic selection.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray (794 = 0): saddle stitching and folding off, to bin 23, at most 15 booklet sheets.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher (807 = 0): the main tray, no stacker, and stapling, punching, folding and offset off.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rule

// A booklet tray needs a finisher.
inline constexpr RuleInput kBookletFinisherIn[] = {{807}, {794}};
inline constexpr Arg kBookletFinisherRows[] = {
    3, 1, A,
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{
    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner, kBookletFinisherIn, {}, kBookletFinisherRows, A};

}  // namespace grivolt::language
