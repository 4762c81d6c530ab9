// The constraint rules and device options of CQvDdmSorquin4, numbered as the class's member list numbers them.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/sorquin/sorquin4.h"
#include "settingslib/models/sorquin/sorquin4_print.h"
#include "settingslib/models/sorquin/sorquin_rules.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/models/vantoro/vantoro_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace sorquin4 {

using namespace rule_values;
using vantoro::LinesOf;
using vantoro::TypeAnswer;
using vantoro::TypeRows;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmSorquin4";

// ---- input trays

// Which trays feed a size: Auto, Tray1, Tray2, Tray3, Tray4, the bypass, Tray6 of the one-tray feeder (11),
// Tray6 and Tray7 of the two-tray feeder (274, 268).
inline constexpr std::array<LONG, 9> kBypassOnly{P, P, P, P, P, A, P, P, P};
inline constexpr std::array<LONG, 9> kUpperTrays{A, A, A, P, P, A, P, P, P};
inline constexpr std::array<LONG, 9> kAutoOrBypass{A, P, P, P, P, A, P, P, P};
inline constexpr SizeAnswer<9> kTrayTable[] = {
    {70,  kBypassOnly}, {11,  kUpperTrays}, {8,   kUpperTrays}, {88,  kBypassOnly}, {12,  kUpperTrays},
    {6,   kUpperTrays}, {259, kBypassOnly}, {280, kBypassOnly}, {14,  kUpperTrays}, {5,   kUpperTrays},
    {276, kBypassOnly}, {3,   kUpperTrays}, {281, kBypassOnly}, {44,  kBypassOnly}, {260, kAutoOrBypass},
    {258, kUpperTrays}, {257, kUpperTrays}, {283, kUpperTrays}, {282, kUpperTrays}, {43,  kBypassOnly},
    {82,  kBypassOnly}, {278, kBypassOnly}, {279, kBypassOnly}, {420, kBypassOnly}, {419, kBypassOnly},
};
static_assert(std::size(kTrayTable) == 25);
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4, 11, 274, 268};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kTrayTable);

// 46. Sizes by paper source.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 47. The OHP interleaf tray by the effective size, as the paper source; the rows apply only while the
// interleaf sheets are not off.
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           vantoro::kOhpTraySizeIn, kSourceCols, kSourceSizeRows, 1,
                                                           vantoro::OhpSheetsOff};

// 48 to 50. A cover or inserted sheet that is on, by the size and its tray ("Auto" aside).
inline constexpr LONG kTraySizes[] = {70,  11,  8,   88,  12,  6,   259, 280, 14,  5,   276, 3,   281,
                                      44,  260, 258, 257, 283, 282, 43,  82,  278, 279, 420, 419};
constexpr std::array<LONG, 8> CoverTrayAnswers(LONG size) {
  for (const SizeAnswer<9>& s : kTrayTable)
    if (s.size == size)
      return {s.answers[1], s.answers[2], s.answers[3], s.answers[4],
              s.answers[5], s.answers[6], s.answers[7], s.answers[8]};
  throw "a cover tray size without its tray answers";
}
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11, 274, 268};
inline constexpr auto kCoverTrayRows =
    EffectiveSizeRows<kTraySizes, 1, 8>(kSameAsPaperFirst, {1}, CoverTrayAnswers);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        vantoro::kFrontCoverTrayIn, kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       vantoro::kBackCoverTrayIn, kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         vantoro::kInsertSheetTrayIn, kCoverTrayCols, kCoverTrayRows};

// 59 to 61. Booklets take covers and inserted sheets from Tray1, Tray2 and the bypass tray only.
inline constexpr Arg kSaddleCoverRows[] = {
    5, 1, A, A, P, P, A, P, P, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, vantoro::kSaddleFrontIn, kCoverTrayCols, kSaddleCoverRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, vantoro::kSaddleBackIn, kCoverTrayCols, kSaddleCoverRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, vantoro::kSaddleInsertIn, kCoverTrayCols,
    kSaddleCoverRows};

// 65. Tab printing from Auto, Tray1, Tray2, the bypass tray and the feeders' trays only.
int TabPrintFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, {}, {}, {}, 1,
                                                 TabPrintFromItsTrays};

// 71. Neither folding nor Z-folding takes paper from Tray3, Tray4 or the feeders' trays.
int FoldingFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, 1, FoldingFromItsTrays};

// ---- output bins, duplex and folding

// 51. Small sizes, postcards and envelopes one-sided only.
inline constexpr LONG kOneSidedSizes[] = {70, 88, 43, 82, 278, 279, 420, 419};
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, vantoro::kDuplexSizeIn,
                                               vantoro::kDuplexCols, kDuplexSizeRows};

// 53. The finisher's bins by size, with a finisher of kind 3 or 4 only.
inline constexpr SizeAnswer<3> kOutBinTable[] = {
    {70,  {P, P, P}}, {11,  {P, P, P}}, {8,   {A, A, P}}, {88,  {P, P, P}}, {13,  {A, P, P}}, {12,  {A, A, P}},
    {6,   {P, P, P}}, {7,   {A, P, P}}, {259, {A, P, P}}, {280, {A, A, P}}, {14,  {A, A, P}}, {5,   {A, A, P}},
    {276, {A, A, P}}, {3,   {A, A, P}}, {281, {A, P, P}}, {44,  {A, P, P}}, {260, {A, A, P}}, {258, {A, P, P}},
    {257, {A, A, P}}, {283, {A, P, P}}, {282, {A, A, P}}, {43,  {P, P, P}}, {82,  {P, P, P}}, {278, {P, P, P}},
    {279, {P, P, P}}, {420, {P, P, P}}, {419, {P, P, P}},
};
static_assert(std::size(kOutBinTable) == 27);
inline constexpr auto kOutBinSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kOutBinTable);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, vantoro::kOutBinSizeIn,
                                                vantoro::kOutBinCols, kOutBinSizeRows, 1, vantoro::FinisherWithBins};

// 54. Switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, {}, {}, {}};

// 57. The printed size each fold kind takes: folding in two these sizes, folding in three A4 and Letter, both
// user papers at their own size; nothing else is allowed with folding.
inline constexpr SizeAnswer<4> kFoldSizes[] = {
    {9,   {A, A, A, A}}, {8,   {A, A, P, P}}, {12,  {A, A, P, P}}, {1,   {A, A, A, A}},
    {280, {A, A, P, P}}, {14,  {A, A, P, P}}, {5,   {A, A, P, P}}, {276, {A, A, P, P}},
    {3,   {A, A, P, P}}, {260, {A, A, P, P}}, {257, {A, A, P, P}}, {282, {A, A, P, P}},
};
inline constexpr auto kFoldSizeRows = words::Rows(
    EffectiveSizeRows(SizeOrder{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst}, kFoldSizes),
    LinesOf<6>(words::kUserSizes, [](LONG u) { return std::array<Arg, 6>{kSameAsPaperSize, u, A, A, A, A}; }));
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, vantoro::kFoldSizeIn,
                                                 vantoro::kFoldKindCols, kFoldSizeRows, 0, vantoro::Unfolded};

// 72. Folding in two into the booklet tray, in three into the folded-paper tray, Z-folding into the main tray
// of a finisher (23) or the finisher.
int FoldingToItsBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}, 1, FoldingToItsBin};

// 76. Punching only into the finisher and its main tray.
inline constexpr Arg kBinPunchRows[] = {
    0, X,  A,
    X, 12, A,
    X, 23, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, vantoro::kBinPunchIn, {},
                                                    kBinPunchRows, 0};

// ---- staple and punch positions by size

// The staple flags of the effective size (1 and 2 the positions, 32 not read), and the punch flags for two,
// three and four holes; a user paper in the paper size takes every position.
inline constexpr SizeAnswer<1> kStapleSizes[] = {
    {9,   {35}}, {8,   {34}}, {13,  {1}},  {12,  {34}}, {7,   {1}},  {259, {3}},  {1,   {35}},
    {280, {34}}, {14,  {34}}, {5,   {34}}, {276, {34}}, {3,   {34}}, {281, {1}},  {44,  {1}},
    {260, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr SizeAnswer<3> kPunchSizes[] = {
    {9,   {3, 1, 1}}, {8,   {2, 2, 2}}, {13,  {1, 1, 0}}, {12,  {2, 2, 0}}, {7,   {1, 1, 1}}, {259, {3, 1, 0}},
    {1,   {3, 1, 1}}, {280, {2, 0, 0}}, {14,  {2, 0, 0}}, {5,   {2, 0, 0}}, {276, {2, 2, 2}}, {3,   {2, 2, 2}},
    {281, {1, 1, 1}}, {44,  {1, 1, 1}}, {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}},
};
inline constexpr auto kStapleFactRows = EffectiveSizeRows(tembrol::kPaperThenOutput, kStapleSizes);
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              kStapleFactRows, tembrol::kStapleUserTail};
inline constexpr auto kPunchFactRows = EffectiveSizeRows(tembrol::kOutputThenPaper, kPunchSizes);
inline constexpr FactSpec kPunchPositionFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", tembrol::kPunchFactIn,
                                             tembrol::kPunchHoleCols, kPunchFactRows, tembrol::kPunchUserTail};

// 55. Staple positions the effective size allows; other codes are prohibited.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION =
    common::OwnedBy(vantoro::CSR_PAPERSIZEtoSTAPLEPOSITION, kOwner);

// 56. Punch edges the effective size and the holes allow; other codes are prohibited. The first edge row asks
// the size operation.
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, vantoro::kPunchPositionIn, {}, vantoro::kPunchMixSizeAllowedRows, P,
    nullptr, {}, MaskFlags<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 77. A three- or four-hole punch against the staples it would cross, by printed size; some pairs by the
// sheet's orientation. Each size's rows: (any paper, output size), after all of them (paper size,
// "SameAsPaperSize"), over the inputs 8, 262, 344, 326.
struct PunchStaple {
  LONG size, punch, staple;
};
template <size_t N, size_t M = N>
constexpr auto CrossingRows(const std::array<PunchStaple, N>& output, const std::array<PunchStaple, M>& same) {
  std::array<Arg, 5 * (N + M)> rows{};
  size_t at = 0;
  for (const PunchStaple& p : output)
    for (Arg v : {Arg(X), Arg(p.size), Arg(p.punch), Arg(p.staple), Arg(P)}) rows[at++] = v;
  for (const PunchStaple& p : same)
    for (Arg v : {Arg(p.size), Arg(kSameAsPaperSize), Arg(p.punch), Arg(p.staple), Arg(P)}) rows[at++] = v;
  return rows;
}
template <size_t N>
constexpr auto CrossingRows(const PunchStaple (&pairs)[N]) {
  return CrossingRows(std::to_array(pairs), std::to_array(pairs));
}
// The same punch and staple for each size of a list.
template <size_t N>
constexpr auto SamePair(const LONG (&sizes)[N], LONG punch, LONG staple) {
  std::array<PunchStaple, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {sizes[i], punch, staple};
  return out;
}
inline constexpr PunchStaple kThreeHolePairs[] = {
    {12, 257, 774},   {12, 514, 774},   {12, 257, 259},   {12, 257, 260},   {12, 514, 516},  {12, 514, 515},
    {13, 771, 774},   {13, 771, 259},   {13, 771, 515},   {13, 1028, 260},  {13, 1028, 516},
    {7, 771, 515},    {7, 1028, 260},
    {259, 771, 774},  {259, 771, 259},  {259, 771, 515},  {259, 1028, 260}, {259, 1028, 516},
    {257, 257, 259},  {257, 514, 516},  {282, 257, 259},  {282, 514, 516},
    {258, 771, 515},  {258, 1028, 260}, {283, 771, 515},  {283, 1028, 260},
};
inline constexpr LONG kThreeHoleLyingSizes[] = {9, 13, 7, 259, 1, 281, 44, 258, 283};
inline constexpr LONG kLargeSizes[] = {8, 276, 3, 257, 282};
// The rows of either turn, then those of the turned punch edge.
inline constexpr auto kThreeHoleRows = CrossingRows(kThreeHolePairs);
inline constexpr auto kThreeHolePortraitRows =
    CrossingRows(SamePair(kLargeSizes, 514, 774), SamePair(kLargeSizes, 514, 774));
inline constexpr auto kThreeHoleLandscapeRows =
    words::Rows(CrossingRows(SamePair(kThreeHoleLyingSizes, 1028, 774), SamePair(kThreeHoleLyingSizes, 1028, 774)),
                CrossingRows(SamePair(kLargeSizes, 257, 774), SamePair(kLargeSizes, 257, 774)));
inline constexpr PunchStaple kFourHolePairs[] = {
    {7, 771, 774},    {7, 771, 259},    {7, 771, 515},    {7, 1028, 260},   {7, 1028, 516},
    {1, 771, 515},    {1, 1028, 260},
    {276, 257, 259},  {276, 514, 516},  {3, 257, 259},    {3, 514, 516},    {44, 771, 515},  {44, 1028, 260},
    {257, 257, 774},  {257, 514, 774},  {257, 257, 259},  {257, 257, 260},  {257, 514, 515}, {257, 514, 516},
    {282, 257, 774},  {282, 514, 774},  {282, 257, 259},  {282, 257, 260},  {282, 514, 515}, {282, 514, 516},
    {258, 771, 774},  {258, 771, 259},  {258, 771, 515},  {258, 1028, 260}, {258, 1028, 516},
    {283, 771, 774},  {283, 771, 259},  {283, 771, 515},  {283, 1028, 260}, {283, 1028, 516},
};
inline constexpr LONG kFourHoleLyingSizes[] = {9, 7, 1, 281, 44, 258, 283};
inline constexpr LONG kFourHoleLargeSizes[] = {8, 276, 3};
inline constexpr auto kFourHoleRows = CrossingRows(kFourHolePairs);
// In portrait the output-size rows name three sizes, the same-size rows five.
inline constexpr auto kFourHolePortraitRows =
    CrossingRows(SamePair(kFourHoleLargeSizes, 514, 774), SamePair(kLargeSizes, 514, 774));
inline constexpr auto kFourHoleLandscapeRows =
    words::Rows(CrossingRows(SamePair(kFourHoleLyingSizes, 1028, 774), SamePair(kFourHoleLyingSizes, 1028, 774)),
                CrossingRows(SamePair(kFourHoleLargeSizes, 257, 774), SamePair(kFourHoleLargeSizes, 257, 774)));
// The number of holes read once: three holes ask the sheet's turn before their rows, four holes only when
// none of theirs holds; other units try no rows.
inline constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kThreeHoleRows, kThreeHolePortraitRows, kThreeHoleLandscapeRows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kFourHoleRows, kFourHolePortraitRows, kFourHoleLandscapeRows},
};
inline constexpr turn_blocks::TurnBlockRule kHoleBlockRule{
    tembrol::kStaplePunchIn, 445, kHoleBlocks, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, tembrol::kStaplePunchIn, {}, {}, 1,
                                             turn_blocks::TurnBlocksHook<kHoleBlockRule>};

// 78 to 81 and 92 to 95. The staple and punch positions Tray3, Tray4 and the feeders' trays cannot serve, for
// the paper and for covers and inserted sheets that are on.
inline constexpr Arg kNarrowTrayRows[] = {
    2,   Flag(0),
    257, Flag(0),
    11,  Flag(0),
    274, Flag(0),
    268, Flag(0),
};
inline constexpr Arg kNarrowCoverTrayRows[] = {
    1, 2,   Flag(0),
    1, 257, Flag(0),
    1, 11,  Flag(0),
    1, 274, Flag(0),
    1, 268, Flag(0),
};
inline constexpr auto kStapleTrayFlag = FactFlag<&CQvDdmVantoro::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchTrayFlag = FactFlag<&CQvDdmVantoro::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
using vantoro::kBackTrayIn;
using vantoro::kFrontTrayIn;
using vantoro::kInsertTrayIn;
using vantoro::kSourceTrayIn;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceTrayIn, {},
                                                       kNarrowTrayRows, 1, nullptr, {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                             kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn,
                                                            {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                            kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr,
                                                              {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceTrayIn, {},
                                                      kNarrowTrayRows, 1, nullptr, {}, kPunchTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                            kFrontTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                            kPunchTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner, kBackTrayIn,
                                                           {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                           kPunchTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner,
                                                             kInsertTrayIn, {}, kNarrowCoverTrayRows, 1, nullptr, {},
                                                             kPunchTrayFlag};

// ---- paper types by size, duplex and tab printing

// 52. Postcards and envelopes on thick paper, index paper on A4 and Letter only.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 58. Paper types one-sided only from the bypass tray and by automatic selection.
inline constexpr LONG kOneSidedBypassTypes[] = {22, 1, 2, 3, 54, 55};
inline constexpr LONG kOneSidedApsTypes[] = {22, 54};
inline constexpr auto kDuplexTypeRows =
    words::Rows(LinesOf<6>(kOneSidedBypassTypes, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
                LinesOf<6>(kOneSidedApsTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, vantoro::kDuplexTypeIn,
                                                vantoro::kDuplexCols, kDuplexTypeRows};

// 66. From the bypass tray or by automatic selection, tab printing on index paper only.
int TabPrintOnIndexPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  TabPrintOnIndexPaper};

// ---- paper types by folding, output bin and punching: from the bypass tray, by automatic selection, and
// while a cover or inserted sheet comes from the bypass tray

inline constexpr std::array<Arg, 1> kFromBypass{words::kTray5};
inline constexpr std::array<Arg, 1> kFromAuto{words::kAutoTray};
inline constexpr std::array<Arg, 0> kFromCoverTray{};
inline constexpr auto kCoverFromBypass = FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>;

// 62 to 64. The fold kinds (0, 4, 5, 2, 3) each paper type takes.
inline constexpr TypeAnswer<5> kFoldTypes[] = {
    {56, {A, P, P, A, A}}, {1, {A, A, A, P, P}}, {2, {A, A, A, P, P}}, {68, {A, P, P, P, P}},
    {54, {A, P, P, P, P}}, {55, {A, P, P, P, P}}, {3, {A, P, P, P, P}},
};
inline constexpr TypeAnswer<5> kFoldApsTypes[] = {
    {56, {A, P, P, A, A}}, {1, {A, A, A, P, P}}, {54, {A, P, P, P, P}},
};
inline constexpr auto kFoldBypassRows = TypeRows<kFoldTypes>(kFromBypass);
inline constexpr auto kFoldApsRows = TypeRows<kFoldApsTypes>(kFromAuto);
inline constexpr auto kFoldCoverRows = TypeRows<kFoldTypes>(kFromCoverTray);
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, vantoro::kFoldTypeIn,
                                                 vantoro::kFoldTypeCols, kFoldBypassRows};
inline constexpr RuleInput kFoldApsTypeIn[] = {{265}, {4102}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsTypeIn,
                                                    vantoro::kFoldTypeCols, kFoldApsRows};
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4097}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, kCoverFoldIn, vantoro::kFoldTypeCols,
                                                kFoldCoverRows, 1, kCoverFromBypass};

// 67 to 69. The bins (12, 21, 20) each paper type takes; "SuperThick" by the finisher kind (807).
inline constexpr Arg kBinCols[] = {12, 21, 20};
inline constexpr TypeAnswer<3> kBinTypes[] = {
    {56, {A, P, A}}, {1, {A, A, P}}, {68, {P, P, P}}, {54, {A, P, P}}, {55, {P, P, P}}, {3, {P, P, P}},
};
inline constexpr TypeAnswer<3> kBinApsTypes[] = {{56, {A, P, A}}, {1, {A, A, P}}, {54, {A, P, P}}};
// "SuperThick" after the other types, by the finisher kind (807) read once none of them matched: kind 3 tries
// its row (into the booklet tray only); when that row did not match the kind is read again, and kind 4 tries
// its row (the finisher and booklet tray). Another kind has no row: anywhere.
inline constexpr TypeAnswer<3> kSuperThickKind3[] = {{2, {P, A, P}}};
inline constexpr TypeAnswer<3> kSuperThickKind4[] = {{2, {A, A, P}}};
// The rows of a paper-type table after `Lead`, then two groups of one table each, for `id` holding `first` and
// `second` (id 0: the rule's choice picks the group).
template <const auto& Types, const auto& First, const auto& Second, const auto& Lead, DWORD Id = 0, LONG FirstValue = 0,
          LONG SecondValue = 0>
struct TypeRowsAndTwoGroups {
  static constexpr auto kRows = TypeRows<Types>(Lead);
  static constexpr auto kFirstRows = TypeRows<First>(Lead);
  static constexpr auto kSecondRows = TypeRows<Second>(Lead);
  static constexpr RuleGroup kGroups[] = {{Id, FirstValue, kFirstRows}, {Id, SecondValue, kSecondRows}};
};
template <const auto& Lead>
using BinTypeGroups = TypeRowsAndTwoGroups<kBinTypes, kSuperThickKind3, kSuperThickKind4, Lead, 807, 3, 4>;
inline constexpr RuleInput kBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kBinTypeIn, kBinCols,
                                                      BinTypeGroups<kFromBypass>::kRows, 1, nullptr,
                                                      BinTypeGroups<kFromBypass>::kGroups, nullptr,
                                                      FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleInput kBinApsTypeIn[] = {{265}, {4102}, {266}};
inline constexpr auto kBinApsRows = TypeRows<kBinApsTypes>(kFromAuto);
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kBinApsTypeIn,
                                                         kBinCols, kBinApsRows};
inline constexpr RuleInput kCoverBinTypeIn[] = {{388}, {266}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverBinTypeIn,
                                                       kBinCols, BinTypeGroups<kFromCoverTray>::kRows, 1,
                                                       kCoverFromBypass, BinTypeGroups<kFromCoverTray>::kGroups,
                                                       nullptr, FlagCall::BeforeRows, nullptr,
                                                       GroupCall::EachAfterOwnRows};
// 70. Switched off.
inline constexpr RuleSpec CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE{"CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE", kOwner, {}, {},
                                                              {}};

// 73 to 75. Paper types that are not punched.
inline constexpr LONG kNoPunchTypes[] = {56, 2, 68, 54, 3};
inline constexpr LONG kNoPunchApsTypes[] = {56};
inline constexpr auto kPunchTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{4, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, vantoro::kPunchTypeIn,
                                               vantoro::kPunchCols, kPunchTypeRows};
inline constexpr auto kPunchApsTypeRows =
    LinesOf<8>(kNoPunchApsTypes, [](LONG t) { return std::array<Arg, 8>{7, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, vantoro::kPunchApsTypeIn,
                                                  vantoro::kPunchCols, kPunchApsTypeRows};
inline constexpr auto kCoverPunchRows =
    LinesOf<7>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 7>{t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, vantoro::kCoverPunchIn,
                                                      vantoro::kPunchCols, kCoverPunchRows, 1, kCoverFromBypass};

// ---- paper types with staples, OHP interleaf sheets, Z-folding and print mode

// 82, 84. With a staple position, the bypass tray's heavy, index and film types; the same while a cover or
// inserted sheet comes from the bypass tray.
inline constexpr LONG kNoStapleTypes[] = {2, 68, 55, 3};
inline constexpr auto kStapleTypeRows = LinesOf<3>(kNoStapleTypes, [](LONG t) { return std::array<Arg, 3>{4, t, P}; });
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kStapleTypeIn, {}, kStapleTypeRows,
                                                1, vantoro::NoStaple};
inline constexpr auto kCoverStapleTypeRows =
    LinesOf<2>(kNoStapleTypes, [](LONG t) { return std::array<Arg, 2>{t, P}; });
inline constexpr RuleInput kCoverStapleTypeIn[] = {{388}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleTypeIn, {},
                                                  kCoverStapleTypeRows, 1, vantoro::NoStapleOrNoBypassCover};
// 83. Switched off.
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, {}, {}, {}};

// 85. OHP interleaf sheets from the bypass tray's paper only.
inline constexpr LONG kNotBypassTrays[] = {7, 1, 3, 2, 257, 11, 274, 268};
inline constexpr auto kSourceOhpRows =
    LinesOf<3>(kNotBypassTrays, [](LONG t) { return std::array<Arg, 3>{t, 1, P}; });
inline constexpr RuleInput kSourceOhpIn[] = {{265}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEET{"CSR_INPUTBINtoOHPINSERTSHEET", kOwner, kSourceOhpIn, {},
                                                       kSourceOhpRows};

// 86. No OHP interleaf sheets into the high-capacity stacker.
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kOhpOnOffCols[] = {1, 0};
inline constexpr Arg kSelectionOhpRows[] = {
    0, A, A,
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOhpOnOffCols, kSelectionOhpRows};

// 87 to 89. The paper types Z-folding refuses from the bypass tray, by automatic selection and while a cover
// or inserted sheet comes from the bypass tray.
inline constexpr LONG kNoZFoldTypes[] = {1, 2, 68, 54, 55, 3};
inline constexpr auto kZFoldTypeRows =
    LinesOf<4>(kNoZFoldTypes, [](LONG t) { return std::array<Arg, 4>{4, t, 1, P}; });
inline constexpr RuleInput kZFoldTypeIn[] = {{265}, {388}, {497}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, kZFoldTypeIn, {},
                                                   kZFoldTypeRows};
inline constexpr Arg kZFoldApsTypeRows[] = {
    7, 1,  1, P,
    7, 54, 1, P,
};
inline constexpr RuleInput kZFoldApsTypeIn[] = {{265}, {4102}, {497}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsTypeIn, {},
                                                      kZFoldApsTypeRows};
inline constexpr auto kCoverZFoldRows = LinesOf<3>(kNoZFoldTypes, [](LONG t) { return std::array<Arg, 3>{t, 1, P}; });
inline constexpr RuleInput kCoverZFoldIn[] = {{388}, {497}};
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner, kCoverZFoldIn, {},
                                                  kCoverZFoldRows, 1, kCoverFromBypass};

// 90, 96. Switched off.
inline constexpr RuleSpec CSR_POLISH{"CSR_POLISH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MAILBOX{"CSR_MAILBOX", kOwner, {}, {}, {}};

// 91. No 1200 dots per inch in the "Normal" print mode.
inline constexpr const auto& kModeResolutionRows = common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, vantoro::kModeResolutionIn,
                                                    {}, kModeResolutionRows};

// ---- device options

// 97. The sizes each paper-size group lacks fall back to A4 (its companion A3) and "SameAsPaperSize".
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 420, 419, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 43, 420, 419, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kGroupFallbacks[] = {
    {kGroup1, kGroup1Lacks}, {kTwo, kGroup2Lacks}, {kGroups034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{.name = "DEVAC_PaperSizeGroup",
                                                         .fallbacks = kGroupFallbacks,
                                                         .companionId = 327,
                                                         .companionFallback = 8};

// 98. The trays of a feeder that is not fitted fall back: the paper source and OHP interleaf tray to "Auto"
// (the interleaf sheets off), the cover trays to Tray1, the separator tray off. Without a feeder (810 = 0)
// its trays 11, 274 and 268 are lacking, with the one-tray feeder (1) 274 and 268, with the two-tray one 11.
inline constexpr LONG kFeederTrays[] = {11, 274, 268};
inline constexpr LONG kTwoTrayFeederTrays[] = {274, 268};
inline constexpr LONG kOneTrayFeederTrays[] = {11};
inline constexpr LackingTrays kFeederLacks[] = {{0, kFeederTrays}, {1, kTwoTrayFeederTrays}, {2, kOneTrayFeederTrays}};
// Each tray is tested, also when the feeder leaves none stale.
inline constexpr TrayFallbackSpec DEVAC_OptionHCFSelect{"DEVAC_OptionHCFSelect", 810, kFeederLacks,
                                                        kSourceOhpInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                        TrayWrites::kEveryTarget, true};

// 99. Offset catch off without an offset tray and without a finisher; the target is looked up first.
class DEVAC_HddToOffset : public CAttrConverter {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HddToOffset") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 100. The finishing settings and the punch unit follow the finisher kind.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 101. Folding off without the booklet tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 102. Folding in three and Z-folding off without the folded-paper tray.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 103. The number of holes follows the punch unit.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 104 to 108. Switched off.
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};
inline constexpr OffDeviceSpec DEVAC_POLISH{"DEVAC_POLISH"};
inline constexpr OffDeviceSpec DEVAC_MailBox{"DEVAC_MailBox"};
inline constexpr OffDeviceSpec DEVAC_MailBoxBinN{"DEVAC_MailBoxBinN"};
inline constexpr OffDeviceSpec DEVAC_FuserTray{"DEVAC_FuserTray"};

// 109. No booklet or folded-paper tray without a finisher, no folded-paper tray with finisher 3.
inline constexpr RuleInput kFinisherTraysIn[] = {{807}, {794}, {793}};
inline constexpr Arg kFinisherTraysRows[] = {
    3, X, 1, P,
    0, 1, X, P,
    0, X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherTraysIn, {}, kFinisherTraysRows};
// 110. The punch units each finisher carries; nothing else is allowed.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    0, 0, A,
    3, 1, A,
    3, 3, A,
    3, 4, A,
    4, 2, A,
    4, 3, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, 0};
// 111. Switched off.
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kOwner, {}, {}, {}};

}  // namespace sorquin4
