// The constraint rules of CQvDdmTembrol.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmTembrol";

// Sizes fed only from "Tray5", printed one-sided only, kept from the finisher bin, and finished with mixed
// sizes.
inline constexpr LONG kTray5Sizes[] = {70, 88, 259, 280, 276, 281, 44, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr LONG kNotToFinisherSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr LONG kMixedFinishingSizes[] = {8,   9,   12,  13,  3,   1,   258, 257, 283, 282,
                                                262, 263, 264, 265, 266, 287, 288, 289, 290, 291,
                                                292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
// Sizes that fold at any print size, and those that fold only at their own size.
inline constexpr LONG kFoldingSizes[] = {9, 8, 12, 1, 280, 14, 5, 276, 3, 257, 282};
inline constexpr auto kFoldingOwnSizes = words::Rows(kFoldingSizes, words::kUserSizes);

// The rows over (output size 262, paper size 8, `Extra` fixed inputs, columns) of the sizes: first
// "SameAsPaperSize" with each paper size, then each output size with any paper size.
template <const auto& Sizes, size_t Extra, size_t Cols>
constexpr auto SizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> results) {
  return EffectiveSizeRows<Sizes, Extra, Cols>(kSameAsPaperFirst, extra, [=](LONG) { return results; });
}

// 1. A sample print needs at least two copies.
inline constexpr RuleInput kPrintTypeCopiesIn[] = {{334}, {12}};
inline constexpr Arg kPrintTypeCopiesRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES{"CSR_PRINTTYPEtoCOPIES", kOwner, kPrintTypeCopiesIn, {},
                                                kPrintTypeCopiesRows};

// 2. These paper sizes print onto another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, kSameAsPaperSize, P,
    66,  kSameAsPaperSize, P,
    45,  kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// 3. The Tray5 sizes come from "Tray5" only.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr auto kSourceSizeRows = SizeRows<kTray5Sizes, 0, 6>({}, {P, P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 4 to 6. Their covers and insert sheets too.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<kTray5Sizes, 1, 5>({1}, {P, P, P, P, A});
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 7. The simplex sizes print one-sided only.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = SizeRows<kSimplexSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 8. Postcards and envelopes only on thick paper, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 9. With the finisher of kind 7 these sizes do not go to the finisher bin.
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr Arg kFinisherBinCols[] = {12};
inline constexpr auto kOutBinSizeRows = SizeRows<kNotToFinisherSizes, 0, 1>({}, {P});
inline constexpr RuleGroup kOutBinSizeGroups[] = {{807, 7, kOutBinSizeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kOutBinSizeIn, kFinisherBinCols,
                                                {}, 1, nullptr, kOutBinSizeGroups};

// 10. Staple positions the printed size allows; other codes are prohibited.
int StaplePositionBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kStaplePositionIn[] = {{326}};
inline constexpr Arg kStapleUnsizedRows[] = {
    0,    A,
    1542, A,
    1799, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn,
                                                        {}, kStapleUnsizedRows, 0, StaplePositionBySize};

// 11. Punch positions the printed size allows; other codes are prohibited.
int PunchPositionBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPunchPositionIn[] = {{344}};
inline constexpr Arg kPunchUnsizedRows[] = {
    0,    A,
    1542, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, {},
                                                       kPunchUnsizedRows, 0, PunchPositionBySize};

// 12. Folding only for these sizes, user sizes only at their own size; the rows apply while folding is on.
int FoldingOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {8}};
inline constexpr auto kFoldingSizeRows = [] {
  std::array<Arg, 3 * (std::size(kFoldingSizes) + std::size(kFoldingOwnSizes))> rows{};
  size_t at = 0;
  for (LONG s : kFoldingSizes) rows[at++] = s, rows[at++] = X, rows[at++] = A;
  for (LONG s : kFoldingOwnSizes) rows[at++] = kSameAsPaperSize, rows[at++] = s, rows[at++] = A;
  return rows;
}();
static_assert(kFoldingSizeRows.size() == 42 * 3);
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, kFoldingSizeIn, {},
                                                 kFoldingSizeRows, 0, FoldingOff};

// 13. These sizes need the oversize display.
inline constexpr RuleInput kOversizeIn[] = {{8}, {8194}};
inline constexpr Arg kOversizeRows[] = {
    270, 0, P,
    66,  0, P,
    45,  0, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kOversizeIn, {},
                                                         kOversizeRows};

// 14. Mixed-size stapling or punching needs one of these sizes printed at its own size; the rows apply while
// a mixed-size position is set.
int NoMixedFinishing(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kMixedSizeIn[] = {{262}, {8}, {326}, {344}};
inline constexpr auto kMixedSizeRows = [] {
  constexpr Arg kPositions[][2] = {{1542, X}, {1799, X}, {X, 1542}};
  std::array<Arg, 5 * 3 * std::size(kMixedFinishingSizes)> rows{};
  size_t at = 0;
  for (const auto& position : kPositions)
    for (LONG s : kMixedFinishingSizes)
      rows[at++] = kSameAsPaperSize, rows[at++] = s, rows[at++] = position[0], rows[at++] = position[1],
      rows[at++] = A;
  return rows;
}();
static_assert(kMixedSizeRows.size() == 90 * 5);
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixedSizeIn, {},
                                                        kMixedSizeRows, 0, NoMixedFinishing};

// 15. Mixed-size finishing of these sizes on this duplex edge is not possible.
inline constexpr RuleInput kMixedDuplexIn[] = {{326}, {344}, {262}, {8}, {16}};
inline constexpr Arg kMixedDuplexRows[] = {
    1799, X,    kSameAsPaperSize, 8,   2, P,
    1799, X,    kSameAsPaperSize, 12,  2, P,
    1799, X,    kSameAsPaperSize, 9,   3, P,
    1799, X,    kSameAsPaperSize, 13,  3, P,
    1799, X,    kSameAsPaperSize, 258, 3, P,
    1799, X,    kSameAsPaperSize, 257, 2, P,
    1799, X,    kSameAsPaperSize, 283, 3, P,
    1799, X,    kSameAsPaperSize, 282, 2, P,
    1799, X,    kSameAsPaperSize, 1,   3, P,
    1799, X,    kSameAsPaperSize, 3,   2, P,
    X,    1542, kSameAsPaperSize, 8,   2, P,
    X,    1542, kSameAsPaperSize, 12,  2, P,
    X,    1542, kSameAsPaperSize, 9,   3, P,
    X,    1542, kSameAsPaperSize, 13,  3, P,
    X,    1542, kSameAsPaperSize, 258, 3, P,
    X,    1542, kSameAsPaperSize, 257, 2, P,
    X,    1542, kSameAsPaperSize, 283, 3, P,
    X,    1542, kSameAsPaperSize, 282, 2, P,
    X,    1542, kSameAsPaperSize, 1,   3, P,
    X,    1542, kSameAsPaperSize, 3,   2, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixedDuplexIn, {}, kMixedDuplexRows};

}  // namespace tembrol
