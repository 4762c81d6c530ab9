// The constraint rules of CQvDdmVantoro, numbered as the class checks them.
#pragma once

#include <functional>
#include <array>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/teskar4/teskar4_rules.h"
#include "settingslib/models/vantoro/vantoro.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/words.h"

namespace vantoro {

using namespace rule_values;
using words::kSameAsPaperSize;
using words::LinesOf;

inline constexpr const char* kOwner = "CQvDdmVantoro";

// The list without `value`, which it holds once.
template <size_t N>
constexpr std::array<LONG, N - 1> Without(const LONG (&values)[N], LONG value) {
  std::array<LONG, N - 1> out{};
  size_t at = 0;
  bool found = false;
  for (LONG v : values) {
    if (v == value && !found) {
      found = true;
      continue;
    }
    if (at == out.size()) throw "the value is not in the list";
    out[at++] = v;
  }
  if (!found) throw "the value is not in the list";
  return out;
}

// A paper type and its answers by the values of the rule's columns.
template <size_t Cols>
struct TypeAnswer {
  LONG type;
  std::array<Arg, Cols> answers;
};
// One rule line per paper type of `Table` but `WithoutType`: the `lead` values, the type, its answers.
template <const auto& Table, LONG WithoutType = kListEnd, size_t Lead>
constexpr auto TypeRows(std::array<Arg, Lead> lead) {
  constexpr size_t kCols = std::tuple_size_v<decltype(std::begin(Table)->answers)>;
  constexpr size_t kCount = [] {
    size_t n = 0;
    for (const auto& t : Table) n += t.type != WithoutType ? 1 : 0;
    return n;
  }();
  std::array<Arg, kCount * (Lead + 1 + kCols)> rows{};
  size_t at = 0;
  for (const auto& t : Table) {
    if (t.type == WithoutType) continue;
    for (Arg a : lead) rows[at++] = a;
    rows[at++] = t.type;
    for (Arg a : t.answers) rows[at++] = a;
  }
  return rows;
}

// ---- paper size, trays and output

// 1. OHP insert sheets with one copy only; nothing else is allowed.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, 0};

// Which trays feed a size: Auto, Tray1, Tray2, Tray3, Tray4, the bypass, Tray6 of kind 1 (11) and of kind 5 (283).
inline constexpr SizeAnswer<8> kTrayTable[] = {
    {70,  {P, P, P, P, P, A, P, P}},
    {11,  {A, A, A, P, P, A, P, P}},
    {8,   {A, A, A, P, P, A, P, A}},
    {88,  {P, P, P, P, P, A, P, P}},
    {12,  {A, A, A, P, P, A, P, A}},
    {6,   {A, A, A, P, P, A, P, P}},
    {259, {A, P, P, P, P, A, A, A}},
    {280, {P, P, P, P, P, A, P, P}},
    {14,  {A, A, A, P, P, A, A, A}},
    {5,   {A, A, A, P, P, A, A, A}},
    {276, {P, P, P, P, P, A, P, P}},
    {3,   {A, A, A, P, P, A, A, A}},
    {281, {P, P, P, P, P, A, P, P}},
    {44,  {P, P, P, P, P, A, P, P}},
    {260, {A, A, P, P, P, A, A, A}},
    {261, {A, A, P, P, P, A, A, A}},
    {284, {A, P, P, P, P, A, A, A}},
    {285, {A, A, P, P, P, A, A, A}},
    {286, {A, P, P, P, P, A, A, A}},
    {258, {A, A, A, P, P, A, A, A}},
    {257, {A, A, A, P, P, A, P, A}},
    {283, {A, A, A, P, P, A, A, A}},
    {282, {A, A, A, P, P, A, P, A}},
    {82,  {P, P, P, P, P, A, P, P}},
    {278, {P, P, P, P, P, A, P, P}},
    {279, {P, P, P, P, P, A, P, P}},
    {73,  {P, P, P, P, P, A, P, P}},
    {71,  {P, P, P, P, P, A, P, P}},
    {30,  {P, P, P, P, P, A, P, P}},
    {28,  {P, P, P, P, P, A, P, P}},
};
// Postcards from Auto only with a sixth tray of kind 5 (810, flag 0, read when the rows reach the postcards).
inline constexpr SizeAnswer<8> kHagakiTrays[] = {{43, {Flag(0), P, P, P, P, A, P, A}}};
void SixthTrayOfKind5(CMemberLists& owner, CAttrSet& set, std::span<int> flags);

// 2. Sizes by paper source, postcards last.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4, 11, 283};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kTrayTable);
inline constexpr auto kSourceHagakiRows =
    words::Rows(kSourceSizeRows, EffectiveSizeRows(kSameAsPaperFirst, kHagakiTrays));
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceHagakiRows, 1, nullptr, {}, SixthTrayOfKind5,
                                                     FlagCall::AtFirstFlagRow};

// 4 to 6. A cover or interposer sheet that is on, by the size and its tray; Tray8 and a sheet that is off are
// not judged.
inline constexpr LONG kCoverTraySizes[] = {70,  11,  8,   88,  12,  6,   259, 280, 14,  5,  276,
                                           3,   281, 44,  260, 261, 284, 285, 286, 258, 257, 283,
                                           282, 43,  82,  278, 279, 73,  71,  30,  28};
constexpr std::array<LONG, 7> CoverTrayAnswers(LONG size) {
  if (size == 43) return {P, P, P, P, A, P, A};
  for (const SizeAnswer<8>& s : kTrayTable)
    if (s.size == size)
      return {s.answers[1], s.answers[2], s.answers[3], s.answers[4], s.answers[5], s.answers[6], s.answers[7]};
  throw "a cover tray size without its tray answers";
}
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11, 283};
inline constexpr auto kCoverTrayRows = EffectiveSizeRows<kCoverTraySizes, 1, 7>(kSameAsPaperFirst, {1},
                                                                                 CoverTrayAnswers);
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTrayRows};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         kInsertSheetTrayIn, kCoverTrayCols, kCoverTrayRows};

// 7. Small sizes, postcards and envelopes one-sided only.
inline constexpr LONG kOneSidedSizes[] = {70, 88, 43, 82, 278, 279, 73, 71, 30, 28};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows};

// 8. Postcards on thick or postcard paper, envelopes on thick or envelope paper, index paper on A4 and Letter.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 9. The finisher's bins by size, with a finisher of kind 3 or 4 only.
int FinisherWithBins(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr SizeAnswer<3> kOutBinTable[] = {
    {70,  {P, P, P}},
    {11,  {P, P, P}},
    {8,   {A, A, P}},
    {88,  {P, P, P}},
    {13,  {A, P, P}},
    {12,  {A, A, P}},
    {6,   {P, P, P}},
    {7,   {A, P, P}},
    {259, {A, P, P}},
    {280, {A, A, P}},
    {14,  {A, A, P}},
    {5,   {A, A, P}},
    {276, {A, A, P}},
    {3,   {A, A, P}},
    {281, {A, P, P}},
    {44,  {A, P, P}},
    {260, {A, A, P}},
    {261, {A, A, P}},
    {284, {A, P, P}},
    {285, {A, A, P}},
    {286, {A, P, P}},
    {258, {A, P, P}},
    {257, {A, A, P}},
    {283, {A, P, P}},
    {282, {A, A, P}},
    {43,  {P, P, P}},
    {82,  {P, P, P}},
    {278, {P, P, P}},
    {279, {P, P, P}},
    {73,  {P, P, P}},
    {71,  {P, P, P}},
    {30,  {P, P, P}},
    {28,  {P, P, P}},
};
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinCols[] = {12, 21, 20};
inline constexpr auto kOutBinSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kOutBinTable);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kOutBinSizeIn, kOutBinCols,
                                                kOutBinSizeRows, 1, FinisherWithBins};

// 10. A mailbox takes these sizes only. The output selection v (444) is read once: no mailbox (3 to 12) allows
// at once (group 0); else the rows of v, which carry v as their value of 444, so that its condition holds.
int MailboxGroup(CMemberLists& owner, CAttrSet& set);
inline constexpr LONG kMailboxSizes[] = {8, 12, 9, 13, 283, 282, 258, 257, 1, 14, 5, 44, 276, 3, 281, 7, 259, 280};
template <LONG V>
inline constexpr auto kMailboxSizeRowsOf = words::GeneratedRows<4, 2 * std::size(kMailboxSizes) + 20 + 1>([](auto line) {
  for (LONG s : kMailboxSizes) line({words::kSameAsPaperSize, s, V, A});
  for (LONG s : words::kUserSizes) line({words::kSameAsPaperSize, s, V, A});
  for (LONG s : kMailboxSizes) line({s, X, V, A});
  line({X, X, V, P});
});
template <size_t... V>
constexpr std::array<RuleGroup, 1 + sizeof...(V)> MailboxSizeGroups(std::index_sequence<V...>) {
  return {RuleGroup{0, 0, {}}, RuleGroup{0, 0, kMailboxSizeRowsOf<static_cast<LONG>(V + 3)>}...};
}
inline constexpr auto kMailboxSizeGroups = MailboxSizeGroups(std::make_index_sequence<10>());
inline constexpr RuleInput kOutputSelectionIn[] = {{262}, {8}, {444}};
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kOutputSelectionIn,
                                                        {}, {}, 1, nullptr, kMailboxSizeGroups, nullptr,
                                                        FlagCall::BeforeRows, MailboxGroup};

// 16. Paper types one-sided only from the bypass tray and by automatic selection.
inline constexpr LONG kOneSidedBypassTypes[] = {22, 1,  7,  2,  8,  84, 85, 92, 93, 95, 96, 97, 18, 26,
                                                25, 30, 59, 60, 68, 58, 87, 54, 55, 98, 99, 3,  6};
inline constexpr LONG kOneSidedApsTypes[] = {22, 1,  7,  2,  8,  84, 85, 92, 93, 95, 96, 97, 18,
                                             25, 30, 59, 60, 68, 58, 87, 54, 55, 98, 99, 3,  6};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows =
    words::Rows(LinesOf<6>(kOneSidedBypassTypes, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
                LinesOf<6>(kOneSidedApsTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 85. The "Polish" print mode needs its unit (799).
inline constexpr RuleInput kPolishIn[] = {{271}, {799}};
inline constexpr Arg kPolishRows[] = {
    1288, 0, P,
};
inline constexpr RuleSpec CSR_POLISH{"CSR_POLISH", kOwner, kPolishIn, {}, kPolishRows};

// 86. 1200 dots per inch only in the "HighMinute" mode.
inline constexpr RuleInput kModeResolutionIn[] = {{271}, {443}};
inline constexpr Arg kModeResolutionRows[] = {
    264,  4, P,
    776,  4, P,
    1288, 4, P,
};
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kModeResolutionIn, {},
                                                    kModeResolutionRows};

// 87. 1200 dots per inch not on A1 and A2 paper.
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 92. The system chooses the mailbox bin only with the mailbox unit (772); nothing else is allowed.
inline constexpr RuleInput kMailboxIn[] = {{972}, {772}};
inline constexpr Arg kMailboxCols[] = {1, 0};
inline constexpr Arg kMailboxRows[] = {
    0, A, A,
    1, A, P,
};
inline constexpr RuleSpec CSR_MAILBOX{"CSR_MAILBOX", kOwner, kMailboxIn, kMailboxCols, kMailboxRows, 0};

// ---- staple and punch

// The staple flags of the effective size (1 and 2 the positions, 32 not read here), and the punch flags for
// two, three and four holes; a user paper in the paper size takes every position.
inline constexpr SizeAnswer<1> kStapleSizes[] = {
    {9,   {35}}, {8,   {34}}, {13,  {1}},  {12,  {34}}, {7,   {1}},  {259, {3}},  {1,   {35}},
    {280, {34}}, {14,  {34}}, {5,   {34}}, {276, {34}}, {3,   {34}}, {281, {1}},  {44,  {1}},
    {260, {32}}, {261, {32}}, {285, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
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

// 11. Staple positions the effective size allows; other codes are prohibited. The rows without a size come
// first; the first position row asks the size operation (flag k = bit k of its answer).
inline constexpr RuleInput kStaplePositionIn[] = {{326}};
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
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, {}, kStaplePositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 12. Punch positions the effective size and the holes allow, "MixSize" not into a mailbox; other codes are
// prohibited. After the row of no punch, "MixSize" by the output selection; then the edge rows, the first of
// which asks the size operation.
int MixSizePunchByOutput(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPunchPositionIn[] = {{344}};
inline constexpr Arg kPunchUnsizedRows[] = {
    0, A,
};
inline constexpr Arg kPunchEdgeRows[] = {
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr RuleGroup kPunchEdgeGroup[] = {{0, 0, kPunchEdgeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION",
                                                       kOwner,
                                                       kPunchPositionIn,
                                                       {},
                                                       kPunchUnsizedRows,
                                                       P,
                                                       MixSizePunchByOutput,
                                                       kPunchEdgeGroup,
                                                       MaskFlags<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION>,
                                                       FlagCall::AtFirstFlagRow,
                                                       nullptr,
                                                       GroupCall::AfterOwnRowsAndHook};
// The punch rows of the models that allow "MixSize" always: no punch and "MixSize", then the edge rows.
inline constexpr Arg kPunchMixSizeAllowedRows[] = {
    0,    A,
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};

// 14. Mixed staple and punch positions with Z-folding and unaligned mixed pages, by size, direction and
// orientation; the rows apply only then.
int ZFoldedUnalignedMixedPages(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kMixedSmallSizes[] = {9, 13, 1, 258, 283};
inline constexpr LONG kMixedLargeSizes[] = {8, 12, 3, 257, 282};
constexpr auto MixedStapleRows() {
  std::array<Arg, 6 * 45> rows{};
  size_t at = 0;
  const std::array<Arg, 2> blocks[] = {{9, X}, {10, X}, {X, 5}};
  for (const std::array<Arg, 2>& block : blocks) {
    auto line = [&rows, &at, &block](LONG size, LONG direction, Arg port, Arg land) {
      for (Arg a : {block[0], block[1], Arg(size), Arg(direction), port, land}) rows[at++] = a;
    };
    for (LONG size : kMixedSmallSizes) line(size, 0, P, P);
    for (LONG size : kMixedLargeSizes) line(size, 0, P, A);
    for (LONG size : kMixedLargeSizes) line(size, 1, A, P);
  }
  return rows;
}
inline constexpr RuleInput kZFoldMixIn[] = {{326}, {344}, {8}, {4098}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr auto kZFoldMixRows = MixedStapleRows();
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZFoldMixIn, kOrientationCols, kZFoldMixRows, 1,
                                                               ZFoldedUnalignedMixedPages};

// 17 to 19. Booklet finishing takes covers and interposer sheets from Tray1, Tray2, the bypass and Tray6 of
// kind 5 only.
inline constexpr Arg kSaddleCoverCols[] = {1, 3, 2, 257, 4, 11, 283};
inline constexpr Arg kSaddleCoverRows[] = {
    5, 1, A, A, P, P, A, P, A,
};
inline constexpr RuleInput kSaddleFrontIn[] = {{4097}, {404}, {407}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, kSaddleCoverCols, kSaddleCoverRows};
inline constexpr RuleInput kSaddleBackIn[] = {{4097}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackIn, kSaddleCoverCols, kSaddleCoverRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{4097}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, kSaddleCoverCols, kSaddleCoverRows};

// 44, 45. Staples and punch holes only without folding.
inline constexpr Arg kUnfoldedRows[] = {
    0, X, A,
    X, 0, A,
    X, X, P,
};
inline constexpr RuleInput kFoldStapleIn[] = {{326}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, {}, kUnfoldedRows};
inline constexpr RuleInput kFoldPunchIn[] = {{344}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, {}, kUnfoldedRows};

// 48 to 50. Paper types that are not punched: from the bypass, by automatic selection (no envelopes there),
// and while a cover or interposer sheet comes from the bypass.
inline constexpr LONG kNoPunchTypes[] = {84, 85, 92, 93, 56, 94, 95, 96, 97, 18, 26, 59, 60, 68, 58, 87, 98, 99, 6, 3};
inline constexpr LONG kNoPunchApsTypes[] = {84, 85, 92, 93, 56, 94, 95, 96, 97, 18, 59, 60, 68, 58, 87, 98, 99, 6, 3};
inline constexpr Arg kPunchCols[] = {0, 771, 257, 1028, 514, 1542};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {344}};
inline constexpr auto kPunchTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{4, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr RuleInput kPunchApsTypeIn[] = {{265}, {4102}, {344}};
inline constexpr auto kPunchApsTypeRows =
    LinesOf<8>(kNoPunchApsTypes, [](LONG t) { return std::array<Arg, 8>{7, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {344}};
inline constexpr auto kCoverPunchRows =
    LinesOf<7>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 7>{t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 51. Punching only into the finisher and the main tray.
inline constexpr RuleInput kBinPunchIn[] = {{344}, {266}};
inline constexpr Arg kBinPunchRows[] = {
    0, X,  A,
    X, 12, A,
    X, 23, A,
    X, 1,  A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kBinPunchIn, {},
                                                    kBinPunchRows, 0};

// 52. With Z-folding, the upper and bottom punch edges by the fold's direction; the rows apply only then.
int NoZFolding(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kZFoldPunchIn[] = {{344}, {4098}};
inline constexpr Arg kZFoldPunchRows[] = {
    0,    X, A,
    1542, X, A,
    1028, X, A,
    771,  X, A,
    514,  0, A,
    1028, 0, A,
    257,  1, A,
    771,  1, A,
};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner, kZFoldPunchIn,
                                                           {}, kZFoldPunchRows, 0, NoZFolding};

// 53. With Z-folding, the staple positions by the fold's direction and whether the sheet stands upright.
inline constexpr RuleInput kZFoldStapleIn[] = {{326}, {4098}};
inline constexpr Arg kZFoldStapleAnyRows[] = {
    0,    X, A,
    1542, X, A,
    1799, X, A,
    1028, X, A,
    771,  X, A,
};
inline constexpr Arg kZFoldStapleUprightRows[] = {
    515,  0, A,
    516,  0, A,
    514,  0, A,
    1028, 0, A,
    774,  1, A,
    259,  1, A,
    260,  1, A,
    257,  1, A,
    771,  1, A,
};
inline constexpr Arg kZFoldStapleLyingRows[] = {
    774,  0, A,
    515,  0, A,
    516,  0, A,
    514,  0, A,
    1028, 0, A,
    259,  1, A,
    260,  1, A,
    771,  1, A,
    257,  1, A,
};
inline constexpr auto kZFoldStapleUpright = words::Rows(kZFoldStapleAnyRows, kZFoldStapleUprightRows);
inline constexpr auto kZFoldStapleLying = words::Rows(kZFoldStapleAnyRows, kZFoldStapleLyingRows);
// The sheet's orientation is asked first, then the Z-fold switch: group 0 (all allowed) without Z-folding,
// else 1 for an upright sheet and 2 for one lying across.
int ZFoldSheetStage(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kZFoldOffRows[] = {
    X, X, A,
};
inline constexpr RuleGroup kZFoldStapleGroups[] = {
    {0, 0, kZFoldOffRows},
    {0, 0, kZFoldStapleUpright},
    {0, 0, kZFoldStapleLying},
};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner,
                                                            kZFoldStapleIn, {}, {}, 0, nullptr,
                                                            kZFoldStapleGroups, nullptr, FlagCall::BeforeRows,
                                                            ZFoldSheetStage};

// 54 to 57 and 88 to 91. The staple and punch positions Tray3, Tray4 and Tray6 of kind 1 cannot serve, for the
// paper and for covers and interposer sheets that are on.
inline constexpr Arg kNarrowTrayRows[] = {
    2,   Flag(0),
    257, Flag(0),
    11,  Flag(0),
};
inline constexpr Arg kNarrowCoverTrayRows[] = {
    1, 2,   Flag(0),
    1, 257, Flag(0),
    1, 11,  Flag(0),
};
inline constexpr auto kStapleTrayFlag = FactFlag<&CQvDdmVantoro::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchTrayFlag = FactFlag<&CQvDdmVantoro::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleInput kSourceTrayIn[] = {{265}};
inline constexpr RuleInput kFrontTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertTrayIn[] = {{406}, {409}};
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

// ---- tab printing (4120 not 0)

// 23. Tab printing from Auto, Tray1, Tray2, the bypass or Tray6 of kind 5 only.
int TabPrintFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, {}, {}, {}, 1,
                                                 TabPrintFromItsTrays};

// 24. From the bypass or by automatic selection, tab printing on index paper only.
int TabPrintOnIndexPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  TabPrintOnIndexPaper};

// 25. Tab printing needs collation.
inline constexpr RuleInput kTabCollateIn[] = {{4120}, {18}};
inline constexpr Arg kTabCollateRows[] = {
    0, X, A,
    X, 0, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kOwner, kTabCollateIn, {}, kTabCollateRows};

// Tab printing only while the second input is `Only` (26, 27) or 0 (30 to 33, 36).
template <LONG Only>
inline constexpr Arg kTabOnlyRows[] = {
    0, X,    A,
    X, Only, A,
    X, X,    P,
};

// 26. One page per sheet.
inline constexpr RuleInput kTabNupIn[] = {{4120}, {295}};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kOwner, kTabNupIn, {}, kTabOnlyRows<1>};

// 27. One-sided.
inline constexpr RuleInput kTabDuplexIn[] = {{4120}, {16}};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kOwner, kTabDuplexIn, {}, kTabOnlyRows<1>};

// 28. No poster.
inline constexpr RuleInput kTabComposeIn[] = {{4120}, {321}};
inline constexpr Arg kTabComposeRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kTabComposeRows};

// 29. No cover and no interposer sheets.
int TabPrintWithoutCovers(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kOwner, {}, {}, {}, 1, TabPrintWithoutCovers};

// 30. No OHP insert sheets.
inline constexpr RuleInput kTabOhpIn[] = {{4120}, {481}};
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kOwner, kTabOhpIn, {},
                                                       kTabOnlyRows<0>};

// 31. No staples.
inline constexpr RuleInput kTabStapleIn[] = {{4120}, {326}};
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kOwner, kTabStapleIn, {}, kTabOnlyRows<0>};

// 32. No punching on mixed sizes; the rows apply only while mixed-size printing (498) is not 0.
int MixedSizesOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTabPunchIn[] = {{4120}, {344}};
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kOwner, kTabPunchIn, {}, kTabOnlyRows<0>, 1,
                                              MixedSizesOff};

// 33. No folding.
inline constexpr RuleInput kTabFoldingIn[] = {{4120}, {4097}};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldingIn, {},
                                                kTabOnlyRows<0>};

// 34. On A4, Letter and user papers as the effective size only.
int TabPrintOnItsSizes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, {}, {}, {}, 1,
                                                  TabPrintOnItsSizes};

// 35. From the bypass not lying across ("YOKO").
inline constexpr RuleInput kTabMsiOrientIn[] = {{4120}, {265}, {438}};
inline constexpr Arg kTabMsiOrientRows[] = {
    0, 4, X, A,
    X, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kOwner, kTabMsiOrientIn, {},
                                                  kTabMsiOrientRows};

// 36. No booklet finishing.
inline constexpr RuleInput kTabFinishingIn[] = {{4120}, {4112}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD{"CSR_TABPRINTtoFINISHING_FOLD", kOwner, kTabFinishingIn, {},
                                                       kTabOnlyRows<0>};

// 75 to 77. No booklet finishing while a cover or the interposer sheets come from Tray8 with index tabs.
inline constexpr Arg kTray8IndexRows[] = {
    0, 1, 264, 1, A,
    X, 1, 264, 1, P,
};
inline constexpr RuleInput kTray8FrontIn[] = {{4112}, {404}, {407}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_FRONT{"CSR_TABPRINTtoFINISHING_FOLD_FRONT", kOwner,
                                                             kTray8FrontIn, {}, kTray8IndexRows};
inline constexpr RuleInput kTray8BackIn[] = {{4112}, {405}, {408}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_BACK{"CSR_TABPRINTtoFINISHING_FOLD_BACK", kOwner,
                                                            kTray8BackIn, {}, kTray8IndexRows};
inline constexpr RuleInput kTray8InsertIn[] = {{4112}, {406}, {409}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET{"CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET",
                                                                   kOwner, kTray8InsertIn, {}, kTray8IndexRows};

// ---- folding (4097: 0 none, 4 half fold, 5 booklet finishing, 2 and 3 the tri-folds; 497 Z-folding)

// 13. The printed size each folding kind takes: half fold and booklet finishing these sizes and user papers,
// the tri-folds A4, Letter and user papers; nothing else is allowed with folding.
int Unfolded(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFoldSizeIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kFoldKindCols[] = {4, 5, 2, 3};
inline constexpr SizeAnswer<4> kFoldSizes[] = {
    {9,   {A, A, A, A}},
    {8,   {A, A, P, P}},
    {12,  {A, A, P, P}},
    {1,   {A, A, A, A}},
    {280, {A, A, P, P}},
    {14,  {A, A, P, P}},
    {5,   {A, A, P, P}},
    {276, {A, A, P, P}},
    {3,   {A, A, P, P}},
    {260, {A, A, P, P}},
    {261, {A, A, P, P}},
    {285, {A, A, P, P}},
    {257, {A, A, P, P}},
    {282, {A, A, P, P}},
};
inline constexpr auto kFoldSizeRows =
    words::Rows(LinesOf<6>(words::kUserSizes, [](LONG u) { return std::array<Arg, 6>{kSameAsPaperSize, u, A, A, A, A}; }),
                EffectiveSizeRows(SizeOrder{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst}, kFoldSizes));
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, kFoldSizeIn, kFoldKindCols,
                                                 kFoldSizeRows, 0, Unfolded};

// 15. Mixed-size printing only without folding.
inline constexpr RuleInput kFoldMixIn[] = {{498}, {4097}};
inline constexpr Arg kFoldMixRows[] = {
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoMIXSIZEPRINT{"CSR_FOLDINGtoMIXSIZEPRINT", kOwner, kFoldMixIn, {},
                                                    kFoldMixRows};

// The paper types each folding kind (0, 4, 5, 2, 3) takes; types without a row take every kind. Coated paper
// follows with the finisher's kind (807) and, on kind 4, the booklet finishing mode (4112).
inline constexpr Arg kFoldTypeCols[] = {0, 4, 5, 2, 3};
inline constexpr TypeAnswer<5> kFoldTypes[] = {
    {1,  {A, A, A, P, P}},
    {7,  {A, A, A, P, P}},
    {2,  {A, A, A, P, P}},
    {8,  {A, A, A, P, P}},
    {84, {A, A, A, P, P}},
    {85, {A, A, A, P, P}},
    {92, {A, A, A, P, P}},
    {93, {A, A, A, P, P}},
    {56, {A, P, P, A, A}},
    {94, {A, P, P, P, P}},
    {95, {A, P, P, P, P}},
    {96, {A, P, P, P, P}},
    {97, {A, P, P, P, P}},
    {18, {A, P, P, P, P}},
    {26, {A, P, P, P, P}},
    {25, {A, A, A, P, P}},
    {29, {A, A, A, P, P}},
    {30, {A, A, A, P, P}},
    {59, {A, A, A, P, P}},
    {60, {A, A, A, P, P}},
    {68, {A, P, P, P, P}},
    {58, {A, P, P, P, P}},
    {87, {A, P, P, P, P}},
    {54, {A, P, P, P, P}},
    {55, {A, P, P, P, P}},
    {98, {A, P, P, P, P}},
    {99, {A, P, P, P, P}},
    {3,  {A, P, P, P, P}},
    {6,  {A, P, P, P, P}},
};
// The coated paper's rows after the table, each evaluated only with its finisher type (807 read before each: 3,
// then 4); with finisher 4 the saddle-stitch setting (4112, flag kNotSaddleStitched) is read for its row.
inline constexpr int kNotSaddleStitched = 0;
void NotSaddleStitchedFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr TypeAnswer<5> kFoldCoatedKind3[] = {{24, {A, P, P, P, P}}};
inline constexpr TypeAnswer<5> kFoldCoatedKind4[] = {{24, {A, A, Flag(kNotSaddleStitched), P, P}}};
// The rows of the paper-type table after the `Lead` values, without `WithoutType`, then the finisher's groups.
template <const auto& Lead, LONG WithoutType = kListEnd>
struct FoldTypeGroups {
  static constexpr auto kRows = TypeRows<kFoldTypes, WithoutType>(Lead);
  static constexpr auto kKind3 = TypeRows<kFoldCoatedKind3>(Lead);
  static constexpr auto kKind4 = TypeRows<kFoldCoatedKind4>(Lead);
  static constexpr RuleGroup kGroups[] = {{807, 3, kKind3}, {807, 4, kKind4}};
};
// A folding rule over `Types`: the table, then the coated rows by the finisher type.
template <class Types>
constexpr RuleSpec FoldTypeRule(const char* name, const char* owner, std::span<const RuleInput> inputs,
                                RuleHook hook = nullptr) {
  return RuleSpec{name,   owner,         inputs, kFoldTypeCols,         Types::kRows, 1, hook, Types::kGroups,
                  NotSaddleStitchedFlag, FlagCall::AtFirstFlagRow, nullptr, GroupCall::EachAfterOwnRows};
}
inline constexpr std::array<Arg, 1> kFromBypass{words::kTray5};
inline constexpr std::array<Arg, 1> kFromAuto{words::kAutoTray};
inline constexpr std::array<Arg, 0> kFromCoverTray{};
using FoldBypassTypes = FoldTypeGroups<kFromBypass>;
using FoldApsTypes = FoldTypeGroups<kFromAuto, 26>;
using FoldCoverTypes = FoldTypeGroups<kFromCoverTray>;

// 20. The paper type of the bypass tray by the folding kind.
inline constexpr RuleInput kFoldTypeIn[] = {{265}, {388}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE =
    FoldTypeRule<FoldBypassTypes>("CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn);

// 21. The paper type of automatic selection by the folding kind (no envelopes there).
inline constexpr RuleInput kFoldApsTypeIn[] = {{265}, {4102}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE =
    FoldTypeRule<FoldApsTypes>("CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsTypeIn);

// 22. While a cover or interposer sheet comes from the bypass tray, its paper type by the folding kind.
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4097}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING = FoldTypeRule<FoldCoverTypes>(
    "CSR_COVERBINtoFOLDING", kOwner, kCoverFoldIn, FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>);

// 42. Neither folding nor Z-folding takes paper from Tray3, Tray4 or Tray6 of kind 1.
int FoldingFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, 1, FoldingFromItsTrays};

// 43. Half fold and booklet finishing into the booklet tray, the tri-folds into the folded-paper tray,
// Z-folding into the main tray of value 1 or the finisher.
int FoldingToItsBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}, 1, FoldingToItsBin};

// 46. With Z-folding the binding margin is none or on the short edge the fold's direction names: bottom or
// upper for an upright sheet, left or right for one lying across; the rows apply only then.
inline constexpr RuleInput kZFoldMarginIn[] = {{267}, {4098}};
inline constexpr Arg kZFoldMarginUprightRows[] = {
    0, X, A,
    8, 0, A,
    6, 1, A,
};
inline constexpr Arg kZFoldMarginLyingRows[] = {
    0, X, A,
    4, 0, A,
    5, 1, A,
};
inline constexpr RuleGroup kZFoldMarginGroups[] = {
    {0, 0, kZFoldOffRows},
    {0, 0, kZFoldMarginUprightRows},
    {0, 0, kZFoldMarginLyingRows},
};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner,
                                                                kZFoldMarginIn, {}, {}, 0, nullptr,
                                                                kZFoldMarginGroups, nullptr, FlagCall::BeforeRows,
                                                                ZFoldSheetStage};

// 47. The tri-folds and half fold take no cover and no interposer sheets.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr Arg kFoldCoverRows[] = {
    2, 1, X, X, P,
    3, 1, X, X, P,
    4, 1, X, X, P,
    2, X, 1, X, P,
    3, X, 1, X, P,
    4, X, 1, X, P,
    2, X, X, 1, P,
    3, X, X, 1, P,
    4, X, X, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows};

// 78. The page composition (0 none, 1 poster, 2 booklet) each folding kind takes.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {4112}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kComposeFoldRows[] = {
    4, X, A, P, P,
    5, 1, A, P, A,
    5, 2, A, P, A,
    2, X, A, P, P,
    3, X, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// 79, 80. Z-folding without any other folding and without booklet finishing.
inline constexpr Arg kZFoldAloneRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kFoldZFoldIn[] = {{4097}, {497}};
inline constexpr RuleSpec CSR_FOLDINGtoZ_FOLDING{"CSR_FOLDINGtoZ_FOLDING", kOwner, kFoldZFoldIn, {}, kZFoldAloneRows};
inline constexpr RuleInput kFinishingZFoldIn[] = {{4112}, {497}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoZ_FOLDING{"CSR_FINISHING_FOLDtoZ_FOLDING", kOwner, kFinishingZFoldIn,
                                                        {}, kZFoldAloneRows};

// 81 to 83. The paper types Z-folding refuses from the bypass tray, by automatic selection (no envelopes
// there) and while a cover or interposer sheet comes from the bypass tray.
inline constexpr LONG kZFoldRefusedTypes[] = {1,  7,  2,  8,  84, 85, 92, 93, 68, 58, 87, 94, 95, 96, 97,
                                              18, 26, 24, 25, 29, 30, 59, 60, 54, 55, 98, 99, 3,  6};
inline constexpr RuleInput kZFoldTypeIn[] = {{265}, {388}, {497}};
inline constexpr auto kZFoldTypeRows = LinesOf<4>(
    kZFoldRefusedTypes, [](LONG t) { return std::array<Arg, 4>{words::kTray5, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, kZFoldTypeIn, {},
                                                   kZFoldTypeRows};
inline constexpr RuleInput kZFoldApsTypeIn[] = {{265}, {4102}, {497}};
inline constexpr auto kZFoldApsTypeRows = LinesOf<4>(
    Without(kZFoldRefusedTypes, 26), [](LONG t) { return std::array<Arg, 4>{words::kAutoTray, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsTypeIn, {},
                                                      kZFoldApsTypeRows};
inline constexpr RuleInput kCoverZFoldIn[] = {{388}, {497}};
inline constexpr auto kCoverZFoldRows =
    LinesOf<3>(kZFoldRefusedTypes, [](LONG t) { return std::array<Arg, 3>{t, 1, P}; });
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner, kCoverZFoldIn, {},
                                                  kCoverZFoldRows, 1,
                                                  FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// ---- OHP insert sheets (481) and paper types by output

// 3. The OHP insert-sheet tray by the effective size, as the paper source; the rows apply only while the
// insert sheets are not off.
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTraySizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpTraySizeIn,
                                                           kSourceCols, kSourceHagakiRows, 1, OhpSheetsOff, {},
                                                           SixthTrayOfKind5, FlagCall::AtFirstFlagRow};

// 37. OHP insert sheets without separator sheets; nothing else is allowed.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    1, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, 0};

// The paper types the finisher (12), the booklet tray (21) and the folded-paper tray (20) take; coated paper
// follows with the finisher's kind (807). Types without a row go to every bin.
inline constexpr Arg kFinishingBinCols[] = {12, 21, 20};
inline constexpr TypeAnswer<3> kBinTypesHead[] = {
    {1,  {A, A, P}},
    {7,  {A, A, P}},
    {2,  {A, A, P}},
    {8,  {A, A, P}},
    {84, {A, A, P}},
    {85, {A, A, P}},
    {92, {A, A, P}},
    {93, {A, A, P}},
    {56, {A, P, A}},
    {94, {A, P, P}},
    {95, {A, P, P}},
    {96, {A, P, P}},
    {97, {A, P, P}},
    {18, {P, P, P}},
    {26, {P, P, P}},
    {68, {P, P, P}},
    {58, {P, P, P}},
    {87, {P, P, P}},
    {54, {A, P, P}},
    {55, {A, P, P}},
    {98, {P, P, P}},
    {99, {P, P, P}},
};
inline constexpr TypeAnswer<3> kBinTypesCoated[] = {
    {25, {A, A, P}},
    {29, {A, A, P}},
    {30, {A, A, P}},
    {59, {A, A, P}},
    {60, {A, A, P}},
};
inline constexpr TypeAnswer<3> kBinTypesFilm[] = {
    {3, {P, P, P}},
    {6, {P, P, P}},
};
inline constexpr TypeAnswer<3> kBinCoatedKind3[] = {{24, {A, P, P}}};
inline constexpr TypeAnswer<3> kBinCoatedKind4[] = {{24, {A, A, P}}};
// The paper of the sheet, then the covers' order with the film types before the coated ones.
inline constexpr auto kBinTypes = words::Rows(words::Rows(kBinTypesHead, kBinTypesCoated), kBinTypesFilm);
inline constexpr auto kBinCoverTypes = words::Rows(words::Rows(kBinTypesHead, kBinTypesFilm), kBinTypesCoated);
// The table, then the coated rows, each evaluated only with its finisher type (807 read before each: 3, then 4).
template <const auto& Table, const auto& Lead>
struct BinTypeGroups {
  static constexpr auto kRows = TypeRows<Table>(Lead);
  static constexpr auto kKind3 = TypeRows<kBinCoatedKind3>(Lead);
  static constexpr auto kKind4 = TypeRows<kBinCoatedKind4>(Lead);
  static constexpr RuleGroup kGroups[] = {{807, 3, kKind3}, {807, 4, kKind4}};
};
template <class Types>
constexpr RuleSpec BinTypeRule(const char* name, const char* owner, std::span<const RuleInput> inputs,
                               RuleHook hook = nullptr) {
  return RuleSpec{name, owner, inputs, kFinishingBinCols, Types::kRows, 1, hook, Types::kGroups, nullptr,
                  FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
}

// 38 to 40. The paper type by the finishing bin: from the bypass tray, by automatic selection, and while a
// cover or interposer sheet comes from the bypass tray.
inline constexpr RuleInput kBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE =
    BinTypeRule<BinTypeGroups<kBinTypes, kFromBypass>>("CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kBinTypeIn);
inline constexpr RuleInput kBinApsTypeIn[] = {{265}, {4102}, {266}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS =
    BinTypeRule<BinTypeGroups<kBinTypes, kFromAuto>>("CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kBinApsTypeIn);
inline constexpr RuleInput kCoverBinTypeIn[] = {{388}, {266}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE = BinTypeRule<BinTypeGroups<kBinCoverTypes, kFromCoverTray>>(
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverBinTypeIn, FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>);

// 41. A mailbox bin takes plain, recycled, punched and the user paper types only, from the bypass tray or by
// automatic selection: the output selection, the paper source, then the paper type that source uses are read.
int MailboxPaperTypes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE{"CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE", kOwner, {}, {},
                                                              {}, 1, MailboxPaperTypes};

// 58 to 60. The paper types that are not stapled: from the bypass tray, by automatic selection (no envelopes
// there) and while a cover or interposer sheet comes from the bypass tray; the rows apply only with a staple
// position.
int NoStaple(CMemberLists& owner, CAttrSet& set, int* result);
int NoStapleOrNoBypassCover(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kUnstapledTypes[] = {18, 26, 68, 58, 87, 98, 99, 6, 3};
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}};
inline constexpr auto kStapleTypeRows =
    LinesOf<3>(kUnstapledTypes, [](LONG t) { return std::array<Arg, 3>{words::kTray5, t, P}; });
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kStapleTypeIn, {}, kStapleTypeRows,
                                                1, NoStaple};
inline constexpr RuleInput kStapleApsTypeIn[] = {{265}, {4102}};
inline constexpr auto kStapleApsTypeRows = LinesOf<3>(
    Without(kUnstapledTypes, 26), [](LONG t) { return std::array<Arg, 3>{words::kAutoTray, t, P}; });
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kStapleApsTypeIn, {},
                                                   kStapleApsTypeRows, 1, NoStaple};
inline constexpr RuleInput kCoverStapleTypeIn[] = {{388}};
inline constexpr auto kCoverStapleTypeRows =
    LinesOf<2>(kUnstapledTypes, [](LONG t) { return std::array<Arg, 2>{t, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleTypeIn, {},
                                                  kCoverStapleTypeRows, 1, NoStapleOrNoBypassCover};

// 61. With OHP insert sheets the paper type is "OHP": by automatic selection (4102) and from the bypass tray
// (388); each type is read as the precondition of its source's row.
int OhpSheetsNeedOhpType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpPaperIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpPaperIn, {}, {},
                                                        1, OhpSheetsNeedOhpType};

// 62. The insert sheets do not come from the bypass tray while it holds the transparencies.
inline constexpr RuleInput kOhpTrayTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kOhpTrayTypeIn, {}, kOhpTrayTypeRows};

// 63. Two-sided printing without OHP insert sheets.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kOhpCols[] = {1, 0};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn, kOhpCols,
                                                     kDuplexOhpRows};

// 64 to 67. The insert sheets do not share their tray with the paper source (but "Auto"), a cover or the
// interposer sheets; the row applies only when the trays are the same.
int OhpTrayNotThePaperSource(CMemberLists& owner, CAttrSet& set, int* result);
template <DWORD Tray>
int OhpTrayNotTheSheetTray(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, Tray, 389, std::equal_to<>())) return 0;
  *result = A;
  return 1;
}
inline constexpr RuleInput kSourceOhpTrayIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner,
                                                          kSourceOhpTrayIn, {}, {}, 1, OhpTrayNotThePaperSource};
inline constexpr Arg kSameSheetTrayRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontOhpIn[] = {{404}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontOhpIn, {}, kSameSheetTrayRows, 1,
                                                               OhpTrayNotTheSheetTray<407>};
inline constexpr RuleInput kBackOhpIn[] = {{405}, {481}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackOhpIn, {}, kSameSheetTrayRows, 1,
                                                              OhpTrayNotTheSheetTray<408>};
inline constexpr RuleInput kInsertOhpIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertOhpIn, {}, kSameSheetTrayRows, 1,
                                                             OhpTrayNotTheSheetTray<409>};

// 68. OHP insert sheets only with no output selection (or selection 2).
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kSelectionOhpRows[] = {
    0,  A, A,
    1,  P, A,
    3,  P, A,
    4,  P, A,
    5,  P, A,
    6,  P, A,
    7,  P, A,
    8,  P, A,
    9,  P, A,
    10, P, A,
    11, P, A,
    12, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOhpCols, kSelectionOhpRows};

// 69, 84. No offset stacking by job, set, pages or units with OHP insert sheets.
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET =
    common::OwnedBy(teskar4::CSR_OFFSETCATCHtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET =
    common::OwnedBy(teskar4::CSR_OFFSETUNITtoOHPINSERTSHEET, kOwner);

// 70 to 74. No staple, punch, folding, booklet finishing or Z-folding with OHP insert sheets.
inline constexpr Arg kWithoutOhpRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kStapleOhpIn[] = {{326}, {481}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, {}, kWithoutOhpRows};
inline constexpr RuleInput kPunchOhpIn[] = {{344}, {481}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, kPunchOhpIn,
                                                            {}, kWithoutOhpRows};
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, {},
                                                      kWithoutOhpRows};
inline constexpr RuleInput kFinishingOhpIn[] = {{4112}, {481}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET{"CSR_FINISHING_FOLDtoOHPINSERTSHEET", kOwner,
                                                             kFinishingOhpIn, {}, kWithoutOhpRows};
inline constexpr RuleInput kZFoldOhpIn[] = {{497}, {481}};
inline constexpr Arg kZFoldOhpRows[] = {
    0, X, A,
    1, 1, P,
};
inline constexpr RuleSpec CSR_Z_FOLDtoOHPINSERTSHEET{"CSR_Z_FOLDtoOHPINSERTSHEET", kOwner, kZFoldOhpIn, {},
                                                     kZFoldOhpRows};

// ---- device options

// Sizes the device's paper-size group (804) lacks move to A4, an output size to "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};

// Without the polishing unit (799) the "Polish" print mode becomes "Normal".
class DEVAC_POLISH : public CAttrConverter {
 public:
  explicit DEVAC_POLISH(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_POLISH") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The sixth tray's codes the high-capacity feeder (810) lacks leave the paper source, the cover, interposer,
// OHP insert-sheet and separator trays; without the feeder of kind 5 its paper types leave automatic selection.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher the bins, staples, punch and folding are cleared; the punch unit and its holes follow the
// finisher's kind; Tray8 and the index tabs only with the finisher of kind 4.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray a fold is cleared and the output goes to the main tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the folded-paper tray the finisher of kind 4 clears the tri-folds and Z-folding.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the mailbox sorter a mailbox output and the system's bin choice are cleared.
class DEVAC_MailBox : public CAttrConverter {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBox") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The first chosen mailbox bin that is missing (813 to 822) moves the output to the main tray.
class DEVAC_MailBoxBinN : public CAttrConverter {
 public:
  explicit DEVAC_MailBoxBinN(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBoxBinN") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The holes follow the punch unit (1058); without a known unit the punch is cleared.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the envelope fuser (9485) envelope paper becomes plain paper.
class DEVAC_FuserTray : public CAttrConverter {
 public:
  explicit DEVAC_FuserTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FuserTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The booklet and folded-paper trays each finisher (807) takes.
inline constexpr RuleInput kFinisherTraysIn[] = {{807}, {794}, {793}};
inline constexpr Arg kFinisherTraysRows[] = {
    4, 0, X, P,
    3, X, 1, P,
    0, 1, X, P,
    0, X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherTraysIn, {}, kFinisherTraysRows};

// Every finisher takes every punch unit.
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, {}, {}, {}};

// The mailbox sorter (772) with the finisher of kind 3 only beside the booklet tray, never with kind 4, and
// without a finisher only when neither it nor the booklet tray is there.
inline constexpr RuleInput kFinisherMailboxIn[] = {{807}, {794}, {772}};
inline constexpr Arg kFinisherMailboxRows[] = {
    4, X, 1, P,
    3, 0, 1, P,
    0, 0, 0, A,
    0, X, X, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kOwner,
                                                          kFinisherMailboxIn, {}, kFinisherMailboxRows};

}  // namespace vantoro
