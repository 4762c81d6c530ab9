// The constraint rules of CQvDdmVantoro, numbered as the class checks them.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/vantoro/vantoro.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace vantoro {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmVantoro";

// One rule line per value of a list, from `line(value)`.
template <size_t Stride, size_t N, class Line>
constexpr auto LinesOf(const LONG (&values)[N], Line line) {
  std::array<Arg, Stride * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    const std::array<Arg, Stride> l = line(values[i]);
    for (size_t j = 0; j < Stride; ++j) rows[i * Stride + j] = l[j];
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
// Postcards from Auto only with a sixth tray of kind 5 (810).
inline constexpr SizeAnswer<8> kHagakiAuto[] = {{43, {A, P, P, P, P, A, P, A}}};
inline constexpr SizeAnswer<8> kHagakiNoAuto[] = {{43, {P, P, P, P, P, A, P, A}}};

// 2. Sizes by paper source, postcards last.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4, 11, 283};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kTrayTable);
inline constexpr auto kSourceHagakiAutoRows =
    words::Rows(kSourceSizeRows, EffectiveSizeRows(kSameAsPaperFirst, kHagakiAuto));
inline constexpr auto kSourceHagakiRows =
    words::Rows(kSourceSizeRows, EffectiveSizeRows(kSameAsPaperFirst, kHagakiNoAuto));
inline constexpr RuleGroup kSourceSizeGroups[] = {{810, 5, kSourceHagakiAutoRows}, {0, 0, kSourceHagakiRows}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     {}, 1, nullptr, kSourceSizeGroups};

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

// 10. A mailbox takes these sizes only; the rows carry the chosen mailbox, so its condition always holds.
int MailboxSelectionSizes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOutputSelectionIn[] = {{262}, {8}, {444}};
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kOutputSelectionIn,
                                                        {}, {}, 1, MailboxSelectionSizes};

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
inline constexpr RuleInput kResolutionSizeIn[] = {{443}, {8}};
inline constexpr Arg kResolutionSizeRows[] = {
    4, 270, P,
    4, 66,  P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, kResolutionSizeIn, {},
                                                    kResolutionSizeRows};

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

// 11. Staple positions the effective size allows; other codes are prohibited.
int StaplePositionBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kStaplePositionIn[] = {{326}};
inline constexpr Arg kStapleUnsizedRows[] = {
    0,    A,
    1542, A,
    1799, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn,
                                                        {}, kStapleUnsizedRows, 0, StaplePositionBySize};

// 12. Punch positions the effective size and the holes allow, "MixSize" not into a mailbox; other codes are
// prohibited.
int PunchPositionBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPunchPositionIn[] = {{344}};
inline constexpr Arg kPunchUnsizedRows[] = {
    0, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, {},
                                                       kPunchUnsizedRows, 0, PunchPositionBySize};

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
inline constexpr RuleGroup kZFoldStapleGroups[] = {
    {0, 0, kZFoldStapleUpright, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kZFoldStapleLying},
};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner,
                                                            kZFoldStapleIn, {}, {}, 0, NoZFolding,
                                                            kZFoldStapleGroups};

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

}  // namespace vantoro
