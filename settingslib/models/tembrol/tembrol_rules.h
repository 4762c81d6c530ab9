// The constraint rules of CQvDdmTembrol.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"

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
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. These paper sizes print onto another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, kSameAsPaperSize, P,
    66,  kSameAsPaperSize, P,
    45,  kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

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

// 10. Staple positions the printed size allows; other codes are prohibited. The rows without a size come first;
// the first position row asks the model (the finisher kind, read once, picks the operation): flag 0 and 1 the
// answer's bits, flag 2 the corner rows 259 and 516 (bit 0 alone with the finisher of kind 10), flag 3 the
// corner rows 260 and 515 (bit 1 alone with it).
void StaplePositionFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleInput kStaplePositionIn[] = {{326}};
inline constexpr Arg kStaplePositionRows[] = {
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
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn,
                                                        {}, kStaplePositionRows, P, nullptr, {}, StaplePositionFlags,
                                                        FlagCall::AtFirstFlagRow};

// 11. Punch positions the printed size allows; other codes are prohibited. The first position row asks the
// model: flag 0 and 1 the answer's bits.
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
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, {}, kPunchPositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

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

// 16 to 18. Mixed-size printing, stapling and punching exclude posters and booklets.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleInput kComposeMixSizeIn[] = {{498}, {321}};
inline constexpr Arg kComposeMixSizeRows[] = {
    1, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT{"CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT", kOwner,
                                                            kComposeMixSizeIn, kComposeCols, kComposeMixSizeRows};
inline constexpr RuleInput kComposeStapleIn[] = {{326}, {321}};
inline constexpr RuleInput kComposePunchIn[] = {{344}, {321}};
inline constexpr Arg kComposeFinishingRows[] = {
    0, A, A, A,
    X, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeFinishingRows};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, kComposeCols, kComposeFinishingRows, 0};

// 19, 20. Mixed-size printing at the paper's own size, one page per sheet.
inline constexpr RuleInput kMixSizeOutIn[] = {{498}, {262}};
inline constexpr Arg kMixSizeOutRows[] = {
    1, kSameAsPaperSize, A,
    1, X,                P,
};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoOUTPAPER{"CSR_MIXSIZEPRINTtoOUTPAPER", kOwner, kMixSizeOutIn, {},
                                                     kMixSizeOutRows};
inline constexpr RuleInput kMixSizeNupIn[] = {{498}, {295}};
inline constexpr Arg kMixSizeNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoNUPNUMBER{"CSR_MIXSIZEPRINTtoNUPNUMBER", kOwner, kMixSizeNupIn, {},
                                                      kMixSizeNupRows};

// 21 to 23. Folding excludes mixed-size printing, stapling and punching.
inline constexpr Arg kFoldCols[] = {4, 5};
inline constexpr RuleInput kFoldMixSizeIn[] = {{498}, {4097}};
inline constexpr Arg kFoldMixSizeRows[] = {
    1, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoMIXSIZEPRINT{"CSR_FOLDINGtoMIXSIZEPRINT", kOwner, kFoldMixSizeIn, kFoldCols,
                                                    kFoldMixSizeRows};
inline constexpr RuleInput kFoldStapleIn[] = {{326}, {4097}};
inline constexpr RuleInput kFoldPunchIn[] = {{344}, {4097}};
inline constexpr Arg kFoldFinishingRows[] = {
    0, A, A,
    X, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldCols,
                                              kFoldFinishingRows};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldCols,
                                             kFoldFinishingRows};

// 24. Posters print one page per sheet; booklets up to eight.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::NupComposeWithBooklets, kOwner);

// 25. A poster carries no stamp; the row applies only while a stamp text is set.
int StampTextEmpty(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, 1, StampTextEmpty};

// 26. A booklet needs "LongEdge", a poster one-sided printing.
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, 0};

// 27. Saddle finishing excludes posters.
inline constexpr RuleInput kSaddleComposeIn[] = {{4112}, {321}};
inline constexpr Arg kSaddleComposeRows[] = {
    0, A, A, A,
    2, A, P, A,
    1, A, P, A,
};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoPAGECOMPOSETYPE{"CSR_FINISHING_FOLDtoPAGECOMPOSETYPE", kOwner,
                                                              kSaddleComposeIn, kComposeCols, kSaddleComposeRows, 0};

// 28. A booklet has no back cover or insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 29. A stapled booklet in specified parts holds at most the device's booklet number.
int BookletNumberWithinMaximum(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, 1,
                                                    BookletNumberWithinMaximum};

// 30. Automatic booklet parts are not folded only.
inline constexpr RuleInput kPartitionFoldIn[] = {{446}, {4112}};
inline constexpr Arg kPartitionFoldRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, kPartitionFoldIn, {}, kPartitionFoldRows};

// 31. A booklet needs an explicit output size.
inline constexpr RuleInput kComposeOutputIn[] = {{262}, {321}};
inline constexpr Arg kComposeOutputRows[] = {
    kSameAsPaperSize, 2, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", kOwner,
                                                               kComposeOutputIn, {}, kComposeOutputRows};

// 32. With any fold, back covers and insert sheets are prohibited.
inline constexpr RuleInput kSaddleCoverIn[] = {{4112}, {405}, {406}};
inline constexpr Arg kSaddleCoverRows[] = {
    0, 1, X, A,
    0, X, 1, A,
    X, 1, X, P,
    X, X, 1, P,
};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoCOVERSHEET{"CSR_FINISHING_FOLDtoCOVERSHEET", kOwner, kSaddleCoverIn, {},
                                                         kSaddleCoverRows};

// 33. The binding margin side against duplex, on a portrait or a landscape sheet.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
using common::kMarginDuplexPortraitRows;
using common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kMarginDuplexPortraitRows, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, 1, nullptr,
    kMarginDuplexGroups};

// 34. A binding margin excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 35. On a portrait sheet the binding margin lies on a short side left or right or a long side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>>, kOwner);

// 36. A binding margin excludes mixed-size printing.
inline constexpr RuleInput kMarginMixSizeIn[] = {{267}, {498}};
inline constexpr Arg kYesNoCols[] = {1, 0};
inline constexpr Arg kMarginMixSizeRows[] = {
    1, P, A,
    2, P, A,
    3, P, A,
    7, P, A,
    4, P, A,
    5, P, A,
    6, P, A,
    8, P, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, kMarginMixSizeIn,
                                                       kYesNoCols, kMarginMixSizeRows};

// 37, 38. Double staples and punching along an edge that duplex turns over.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {326}};
inline constexpr Arg kDuplexStapleRows[] = {
    2, 257,  P,
    2, 514,  P,
    3, 771,  P,
    3, 1028, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn, {},
                                                     kDuplexStapleRows};
inline constexpr RuleInput kDuplexPunchIn[] = {{344}, {16}};
inline constexpr Arg kDuplexPunchRows[] = {
    257,  2, P,
    514,  2, P,
    771,  3, P,
    1028, 3, P,
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, {}, kDuplexPunchRows};

// 39. With a binding margin side the staples lie on its edge.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {326}};
inline constexpr Arg kMarginStapleRows[] = {
    0, X,    A,
    X, 0,    A,
    X, 16,   A,
    X, 774,  A,
    4, 515,  A,
    4, 516,  A,
    4, 514,  A,
    1, 259,  A,
    1, 771,  A,
    1, 515,  A,
    5, 259,  A,
    5, 260,  A,
    5, 257,  A,
    2, 260,  A,
    2, 1028, A,
    2, 516,  A,
    6, 259,  A,
    6, 257,  A,
    6, 260,  A,
    3, 771,  A,
    3, 515,  A,
    3, 259,  A,
    8, 515,  A,
    8, 514,  A,
    8, 516,  A,
    7, 260,  A,
    7, 516,  A,
    7, 1028, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn,
                                                         {}, kMarginStapleRows, 0};

// 40. Each punch edge only with the two binding margin sides of its edge.
inline constexpr RuleInput kMarginPunchIn[] = {{344}, {267}};
inline constexpr Arg kMarginPunchRows[] = {
    771,  2, P,
    771,  7, P,
    771,  4, P,
    771,  5, P,
    771,  6, P,
    771,  8, P,
    257,  1, P,
    257,  3, P,
    257,  2, P,
    257,  7, P,
    257,  4, P,
    257,  8, P,
    1028, 1, P,
    1028, 3, P,
    1028, 4, P,
    1028, 6, P,
    1028, 8, P,
    1028, 5, P,
    514,  1, P,
    514,  2, P,
    514,  3, P,
    514,  7, P,
    514,  5, P,
    514,  6, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, kMarginPunchIn, {},
                                                        kMarginPunchRows};

// 41, 42. A binding margin, a poster or a booklet exclude the print-position adjustment.
inline constexpr Arg kPositionCols[] = {0, 1};
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
using common::kMarginPositionRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kPositionCols, kMarginPositionRows, 0};
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kPositionCols, kComposePositionRows, 0};

// 43. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr LONG kTray5OneSidedTypes[] = {22, 7, 2, 8, 25, 29, 30, 68, 58};
inline constexpr LONG kAutoOneSidedTypes[] = {22, 7,  2,  8,  84, 85, 25, 29, 30, 59, 60, 68, 58, 87,
                                              40, 41, 42, 43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kDuplexTypeRows = [] {
  std::array<Arg, 6 * (std::size(kTray5OneSidedTypes) + std::size(kAutoOneSidedTypes))> rows{};
  size_t at = 0;
  auto line = [&](Arg type, Arg autoType, Arg source) {
    for (Arg v : {type, autoType, source, Arg(A), Arg(P), Arg(P)}) rows[at++] = v;
  };
  for (LONG t : kTray5OneSidedTypes) line(t, X, words::kTray5);
  for (LONG t : kAutoOneSidedTypes) line(X, t, words::kAutoTray);
  return rows;
}();
static_assert(kDuplexTypeRows.size() == 37 * 6);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 44. Folding and separator sheets exclude each other.
inline constexpr RuleInput kFoldSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kFoldSeparatorRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldSeparatorIn, {},
                                                      kFoldSeparatorRows, 0};

// 45 to 47. With the finisher of kind 7 labels do not go to the high-capacity stacker.
inline constexpr Arg kOutputSelectCols[] = {0, 13, 1};
inline constexpr RuleInput kSelectTypeIn[] = {{265}, {388}, {444}};
inline constexpr Arg kSelectTypeRows[] = {
    4, 68, A, A, P,
    4, 58, A, A, P,
};
inline constexpr RuleGroup kSelectTypeGroups[] = {{807, 7, kSelectTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kSelectTypeIn,
                                                      kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr RuleInput kSelectApsTypeIn[] = {{265}, {4102}, {444}};
inline constexpr Arg kSelectApsTypeRows[] = {
    7, 68, A, A, P,
    7, 58, A, A, P,
    7, 87, A, A, P,
};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {{807, 7, kSelectApsTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kSelectApsTypeIn,
                                                         kOutputSelectCols, {}, 1, nullptr, kSelectApsTypeGroups};
// The rows apply only while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverSelectTypeIn[] = {{388}, {444}};
inline constexpr Arg kCoverSelectTypeRows[] = {
    68, A, A, P,
    58, A, A, P,
};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {{807, 7, kCoverSelectTypeRows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverSelectTypeIn, kOutputSelectCols, {}, 1,
    FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>, kCoverSelectTypeGroups};

// 48. With a fold, stapling and punching together are prohibited.
inline constexpr RuleInput kSaddleStaplePunchIn[] = {{326}, {344}, {4112}};
inline constexpr Arg kSaddleStaplePunchRows[] = {
    0, X, 2, A,
    X, 0, 2, A,
    X, X, 2, P,
    0, X, 1, A,
    X, 0, 1, A,
    X, X, 1, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION",
                                                                     kOwner, kSaddleStaplePunchIn, {},
                                                                     kSaddleStaplePunchRows};

// 49. Stapling needs output bin 12; without a staple no row is needed.
int AllowedWithoutStaple(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kBinStapleIn[] = {{326}, {266}};
inline constexpr Arg kBinStapleRows[] = {
    16,   12, A,
    774,  12, A,
    771,  12, A,
    259,  12, A,
    257,  12, A,
    260,  12, A,
    1028, 12, A,
    516,  12, A,
    514,  12, A,
    515,  12, A,
    1542, 12, A,
    1799, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kBinStapleIn, {},
                                                     kBinStapleRows, 0, AllowedWithoutStaple};

// 50. Folding needs the finisher of kind 7 and its bin: the unfolded row first, then the finisher asked for the
// folded rows.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinRows[] = {
    0, X, A,
};
inline constexpr Arg kFoldBinFinisherRows[] = {
    4, 12, A,
    5, 12, A,
};
inline constexpr RuleGroup kFoldBinGroups[] = {{807, 7, kFoldBinFinisherRows}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, {}, kFoldBinRows, 0, nullptr,
                                              kFoldBinGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                              GroupCall::AfterOwnRows};

// 51. A folio fold excludes covers and insert sheets.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
using common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows};

// 52 to 54. Coated paper and labels from "Tray5", asked for by automatic selection, or as covers from
// "Tray5", are not punched.
inline constexpr Arg kPunchCols[] = {0, 771, 257, 1028, 514, 1542};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {344}};
inline constexpr Arg kPunchTypeRows[] = {
    4, 29, A, P, P, P, P, P,
    4, 30, A, P, P, P, P, P,
    4, 68, A, P, P, P, P, P,
    4, 58, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr RuleInput kPunchApsTypeIn[] = {{265}, {4102}, {344}};
inline constexpr Arg kPunchApsTypeRows[] = {
    7, 29, A, P, P, P, P, P,
    7, 30, A, P, P, P, P, P,
    7, 59, A, P, P, P, P, P,
    7, 60, A, P, P, P, P, P,
    7, 68, A, P, P, P, P, P,
    7, 58, A, P, P, P, P, P,
    7, 87, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
// The rows apply only while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {344}};
inline constexpr Arg kCoverPunchRows[] = {
    29, A, P, P, P, P, P,
    30, A, P, P, P, P, P,
    68, A, P, P, P, P, P,
    58, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 55. Punching needs the finisher bin.
inline constexpr RuleInput kBinPunchIn[] = {{344}, {266}};
inline constexpr Arg kBinPunchRows[] = {
    0, X,  A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kBinPunchIn, {},
                                                    kBinPunchRows, 0};

// 56 to 58. Thick, coated and label paper are not folded.
inline constexpr RuleInput kFoldTypeIn[] = {{265}, {388}, {4097}};
inline constexpr Arg kFoldTypeRows[] = {
    4, X,  0, A,
    4, 7,  X, P,
    4, 8,  X, P,
    4, 24, X, P,
    4, 25, X, P,
    4, 29, X, P,
    4, 30, X, P,
    4, 68, X, P,
    4, 58, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, {}, kFoldTypeRows};
inline constexpr RuleInput kFoldApsTypeIn[] = {{265}, {4102}, {4097}};
inline constexpr Arg kFoldApsTypeRows[] = {
    7, X,  0, A,
    7, 7,  X, P,
    7, 8,  X, P,
    7, 85, X, P,
    7, 24, X, P,
    7, 25, X, P,
    7, 29, X, P,
    7, 30, X, P,
    7, 59, X, P,
    7, 60, X, P,
    7, 68, X, P,
    7, 58, X, P,
    7, 87, X, P,
    7, 73, X, P,
    7, 74, X, P,
    7, 75, X, P,
    7, 76, X, P,
    7, 77, X, P,
    7, 78, X, P,
    7, 79, X, P,
    7, 80, X, P,
    7, 81, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows};
// The rows apply only while a cover or insert sheet comes from "Tray5".
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4097}};
inline constexpr Arg kCoverFoldRows[] = {
    7,  5, P,
    8,  5, P,
    24, 5, P,
    25, 5, P,
    29, 5, P,
    30, 5, P,
    68, 5, P,
    58, 5, P,
};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, kCoverFoldIn, {}, kCoverFoldRows, 1,
                                                FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 59. Folds and saddle stitches need collating.
inline constexpr RuleInput kFoldCollateIn[] = {{18}, {4112}};
inline constexpr Arg kFoldCollateRows[] = {
    0, A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn, kComposeCols,
                                               kFoldCollateRows};

// 60. The finisher of kind 10 staples mixed sizes of the large papers in landscape and the small ones in
// portrait.
inline constexpr RuleInput kMixStapleIn[] = {{262}, {8}, {326}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr Arg kMixStapleRows[] = {
    kSameAsPaperSize, 8,   1542, P, A,
    kSameAsPaperSize, 9,   1542, A, P,
    kSameAsPaperSize, 12,  1542, P, A,
    kSameAsPaperSize, 13,  1542, A, P,
    kSameAsPaperSize, 3,   1542, P, A,
    kSameAsPaperSize, 1,   1542, A, P,
    kSameAsPaperSize, 258, 1542, A, P,
    kSameAsPaperSize, 257, 1542, P, A,
    kSameAsPaperSize, 283, 1542, A, P,
    kSameAsPaperSize, 282, 1542, P, A,
};
inline constexpr RuleGroup kMixStapleGroups[] = {{807, 10, kMixStapleRows}};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, kMixStapleIn, kOrientationCols,
                                                  {}, 1, nullptr, kMixStapleGroups};

// 61. A 3-hole or 4-hole punch against the staples it would cross, by printed size; for some sizes the punched
// edge follows the sheet's orientation.
struct PunchStaple {
  LONG size, punch, staple;
};
inline constexpr PunchStaple kThreeHolePairs[] = {
    {13, 771, 259},  {13, 771, 515},  {13, 771, 774},  {13, 771, 16},   {13, 1028, 260}, {13, 1028, 516},
    {259, 771, 259}, {259, 771, 515}, {259, 771, 774}, {259, 771, 16},  {259, 1028, 260}, {259, 1028, 516},
    {12, 257, 259},  {12, 257, 260},  {12, 257, 774},  {12, 257, 16},   {12, 514, 515},  {12, 514, 516},
    {12, 514, 774},  {12, 514, 16},   {258, 771, 515}, {258, 1028, 260}, {283, 771, 515}, {283, 1028, 260},
    {7, 771, 515},   {7, 1028, 260},  {257, 257, 259}, {257, 514, 516}, {282, 257, 259}, {282, 514, 516},
};
inline constexpr PunchStaple kFourHolePairs[] = {
    {7, 771, 259},    {7, 771, 515},    {7, 771, 774},    {7, 771, 16},     {7, 1028, 260},   {7, 1028, 516},
    {258, 771, 259},  {258, 771, 515},  {258, 771, 774},  {258, 771, 16},   {258, 1028, 260}, {258, 1028, 516},
    {283, 771, 259},  {283, 771, 515},  {283, 771, 774},  {283, 771, 16},   {283, 1028, 260}, {283, 1028, 516},
    {257, 257, 259},  {257, 257, 260},  {257, 257, 774},  {257, 257, 16},   {257, 514, 515},  {257, 514, 516},
    {257, 514, 774},  {257, 514, 16},   {282, 257, 259},  {282, 257, 260},  {282, 257, 774},  {282, 257, 16},
    {282, 514, 515},  {282, 514, 516},  {282, 514, 774},  {282, 514, 16},   {1, 771, 515},    {1, 1028, 260},
    {44, 771, 515},   {44, 1028, 260},  {3, 257, 259},    {3, 514, 516},    {276, 257, 259},  {276, 514, 516},
};
static_assert(std::size(kThreeHolePairs) == 30 && std::size(kFourHolePairs) == 42);
// The pairs in the order the rule tries them, in groups; each group's rows name the output size (any paper) for
// every pair first, then the paper size printed "SameAsPaperSize", over the inputs 8, 262, 344, 326.
namespace holes3 {
inline constexpr PunchStaple kB5[] = {{13, 771, 259}, {13, 771, 515}, {13, 1028, 260}, {13, 1028, 516}};
inline constexpr PunchStaple kB4[] = {{12, 257, 259}, {12, 257, 260}, {12, 514, 515}, {12, 514, 516}};
inline constexpr PunchStaple kKai16[] = {{258, 771, 515}, {258, 1028, 260}, {283, 771, 515}, {283, 1028, 260}};
inline constexpr PunchStaple kKai8[] = {{257, 257, 259}, {257, 514, 516}, {282, 257, 259}, {282, 514, 516}};
inline constexpr PunchStaple k8X10[] = {{259, 771, 259}, {259, 771, 515}, {259, 1028, 260}, {259, 1028, 516}};
inline constexpr PunchStaple k725[] = {{7, 771, 515}, {7, 1028, 260}};
inline constexpr PunchStaple kB5TopLeft[] = {{13, 771, 774}, {13, 771, 16}};
inline constexpr PunchStaple kB4UpperTopLeft[] = {{12, 257, 774}, {12, 257, 16}};
inline constexpr PunchStaple k8X10TopLeft[] = {{259, 771, 774}, {259, 771, 16}};
inline constexpr PunchStaple kB4LowerTopLeft[] = {{12, 514, 774}, {12, 514, 16}};
}  // namespace holes3
namespace holes4 {
inline constexpr PunchStaple k725[] = {{7, 771, 259}, {7, 771, 515}, {7, 1028, 260}, {7, 1028, 516}};
inline constexpr PunchStaple k11X17[] = {{3, 257, 259}, {3, 514, 516}};
inline constexpr PunchStaple k11X15[] = {{276, 257, 259}, {276, 514, 516}};
inline constexpr PunchStaple k85X11[] = {{1, 771, 515}, {1, 1028, 260}};
inline constexpr PunchStaple k9X11[] = {{44, 771, 515}, {44, 1028, 260}};
inline constexpr PunchStaple kKai16[] = {{258, 771, 259}, {258, 771, 515}, {258, 1028, 260}, {258, 1028, 516},
                                         {283, 771, 259}, {283, 771, 515}, {283, 1028, 260}, {283, 1028, 516}};
inline constexpr PunchStaple kKai8[] = {{257, 257, 259}, {257, 257, 260}, {257, 514, 515}, {257, 514, 516},
                                        {282, 257, 259}, {282, 257, 260}, {282, 514, 515}, {282, 514, 516}};
inline constexpr PunchStaple k725TopLeft[] = {{7, 771, 774}, {7, 771, 16}};
inline constexpr PunchStaple kKai16TopLeft[] = {{258, 771, 774}, {258, 771, 16}};
inline constexpr PunchStaple kKai16WTopLeft[] = {{283, 771, 774}, {283, 771, 16}};
inline constexpr PunchStaple kKai8UpperTopLeft[] = {{257, 257, 774}, {257, 257, 16}, {282, 257, 774}, {282, 257, 16}};
inline constexpr PunchStaple kKai8LowerTopLeft[] = {{257, 514, 774}, {257, 514, 16}, {282, 514, 774}, {282, 514, 16}};
}  // namespace holes4
template <const auto&... Groups>
constexpr auto PairGroupRows() {
  std::array<Arg, 2 * (std::size(Groups) + ...) * 5> rows{};
  size_t at = 0;
  const auto put = [&](const auto& group) {
    for (const PunchStaple& p : group)
      for (Arg v : {Arg(X), Arg(p.size), Arg(p.punch), Arg(p.staple), Arg(P)}) rows[at++] = v;
    for (const PunchStaple& p : group)
      for (Arg v : {Arg(p.size), Arg(kSameAsPaperSize), Arg(p.punch), Arg(p.staple), Arg(P)}) rows[at++] = v;
  };
  (put(Groups), ...);
  return rows;
}
// The sizes whose "TopLeft" staple (774, or 16) is crossed by the punch on the sheet's lower edge in portrait,
// the upper edge in landscape: one group per size.
inline constexpr LONG kThreeHoleTurnedSizes[] = {8, 257, 282, 276, 3};
inline constexpr LONG kFourHoleTurnedSizes[] = {8, 276, 3};
template <const auto& Sizes>
constexpr auto TurnedRows(LONG punch) {
  std::array<Arg, 4 * std::size(Sizes) * 5> rows{};
  size_t at = 0;
  for (LONG s : Sizes) {
    for (LONG staple : {774, 16})
      for (Arg v : {Arg(X), Arg(s), Arg(punch), Arg(staple), Arg(P)}) rows[at++] = v;
    for (LONG staple : {774, 16})
      for (Arg v : {Arg(s), Arg(kSameAsPaperSize), Arg(punch), Arg(staple), Arg(P)}) rows[at++] = v;
  }
  return rows;
}
inline constexpr auto kThreeHoleFixedRows =
    PairGroupRows<holes3::kB5, holes3::kB4, holes3::kKai16, holes3::kKai8, holes3::k8X10, holes3::k725,
                  holes3::kB5TopLeft, holes3::kB4UpperTopLeft, holes3::k8X10TopLeft, holes3::kB4LowerTopLeft>();
inline constexpr auto kFourHoleFixedRows =
    PairGroupRows<holes4::k725, holes4::k11X17, holes4::k11X15, holes4::k85X11, holes4::k9X11, holes4::kKai16,
                  holes4::kKai8, holes4::k725TopLeft, holes4::kKai16TopLeft, holes4::kKai16WTopLeft,
                  holes4::kKai8UpperTopLeft, holes4::kKai8LowerTopLeft>();
inline constexpr auto kThreeHolePortraitRows = TurnedRows<kThreeHoleTurnedSizes>(514);
inline constexpr auto kThreeHoleLandscapeRows = TurnedRows<kThreeHoleTurnedSizes>(257);
inline constexpr auto kFourHolePortraitRows = TurnedRows<kFourHoleTurnedSizes>(514);
inline constexpr auto kFourHoleLandscapeRows = TurnedRows<kFourHoleTurnedSizes>(257);
static_assert(kThreeHoleFixedRows.size() == 60 * 5 && kFourHoleFixedRows.size() == 84 * 5);
static_assert(kThreeHolePortraitRows.size() == 20 * 5 && kFourHolePortraitRows.size() == 12 * 5);
inline constexpr RuleInput kStaplePunchIn[] = {{8}, {262}, {344}, {326}};
// The groups of a staple-to-punch rule, [three holes portrait, three holes landscape, four holes portrait, four
// holes landscape], chosen by the punch unit (445) read once: three or four holes ask the sheet's orientation
// before the rows; other units no rows.
int PunchUnitThenSheet(CMemberLists& owner, CAttrSet& set);
// The punch unit (445) read once: three or four holes try their fixed rows, and only when none matched ask the
// sheet's orientation for the rows of the turned punch edge; other units no rows.
int StapleCrossesHoles(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchIn, {}, {}, 1,
                                             StapleCrossesHoles};

// 62 to 64. Coated paper and labels are not stapled by the finisher of kind 10, labels not by that of kind 7:
// from "Tray5", asked for by automatic selection, or as covers from "Tray5". The kind-7 rows are tried, their
// condition asked, also after the kind-10 rows found nothing.
bool StaplingOnFinisherA(CMemberLists& owner, CAttrSet& set);
bool StaplingOnFinisherB(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kBinTypeIn[] = {{265}, {388}};
inline constexpr Arg kBinTypeFinisherARows[] = {
    4, 24, P,
    4, 25, P,
    4, 29, P,
    4, 30, P,
    4, 68, P,
    4, 58, P,
};
inline constexpr Arg kBinTypeFinisherBRows[] = {
    4, 68, P,
    4, 58, P,
};
inline constexpr RuleGroup kBinTypeGroups[] = {
    {0, 0, kBinTypeFinisherARows, StaplingOnFinisherA},
    {0, 0, kBinTypeFinisherBRows, StaplingOnFinisherB},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kBinTypeIn, {}, {}, 1, nullptr,
                                                kBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};
inline constexpr RuleInput kBinApsTypeIn[] = {{265}, {4102}};
inline constexpr Arg kBinApsTypeFinisherARows[] = {
    7, 24, P,
    7, 25, P,
    7, 29, P,
    7, 30, P,
    7, 59, P,
    7, 60, P,
    7, 68, P,
    7, 58, P,
    7, 87, P,
};
inline constexpr Arg kBinApsTypeFinisherBRows[] = {
    7, 68, P,
    7, 58, P,
    7, 87, P,
};
inline constexpr RuleGroup kBinApsTypeGroups[] = {
    {0, 0, kBinApsTypeFinisherARows, StaplingOnFinisherA},
    {0, 0, kBinApsTypeFinisherBRows, StaplingOnFinisherB},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kBinApsTypeIn, {}, {}, 1,
                                                   nullptr, kBinApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                   nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleInput kCoverBinTypeIn[] = {{388}};
inline constexpr Arg kCoverBinTypeFinisherARows[] = {
    24, P,
    25, P,
    29, P,
    30, P,
    68, P,
    58, P,
};
inline constexpr Arg kCoverBinTypeFinisherBRows[] = {
    68, P,
    58, P,
};
inline constexpr RuleGroup kCoverBinTypeGroups[] = {
    {0, 0, kCoverBinTypeFinisherARows, StaplingOnFinisherA},
    {0, 0, kCoverBinTypeFinisherBRows, StaplingOnFinisherB},
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverBinTypeIn, {}, {}, 1,
                                                  FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>,
                                                  kCoverBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                  GroupCall::EachAfterOwnRows};

// 65. A punch edge and the staples away from it exclude each other.
inline constexpr RuleInput kStaplePunchPositionIn[] = {{344}, {326}};
inline constexpr Arg kStaplePunchPositionRows[] = {
    771,  260,  P,
    771,  516,  P,
    771,  257,  P,
    771,  1028, P,
    771,  514,  P,
    257,  516,  P,
    257,  515,  P,
    257,  771,  P,
    257,  1028, P,
    257,  514,  P,
    1028, 774,  P,
    1028, 16,   P,
    1028, 259,  P,
    1028, 515,  P,
    1028, 771,  P,
    1028, 257,  P,
    1028, 514,  P,
    514,  260,  P,
    514,  259,  P,
    514,  771,  P,
    514,  257,  P,
    514,  1028, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kStaplePunchPositionIn, {}, kStaplePunchPositionRows};

// 66. A booklet in parts has no front cover.
inline constexpr RuleInput kBookletFrontIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontRows[] = {
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontIn, {},
                                                       kBookletFrontRows};

// 67. Insert sheets need at least one page position; the row applies only while the first position is 0.
int FirstInsertPositionGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn, {},
                                                          kInsertPosRows, 1, FirstInsertPositionGiven};

// 68. A poster has no covers or insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 69. Posters exclude folding; the folio fold also excludes booklets.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {4112}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    4, X, A, P, P,
    5, 1, A, P, A,
    5, 2, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// 70 to 74. Offsets by pages or units against collating, N-up, posters and booklets, covers and page saving.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {4121}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
    2, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows};
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr Arg kPageSaveOffsetRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPageSaveOffsetRows};

// 75. Bar codes print at the automatic resolution choice; other bar-code values are prohibited.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, 0};

// 76. Black-and-white printing allows only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 77 to 79. Universal-design printing excludes thin ink, stamps (while a stamp text is set) and headers and
// footers.
inline constexpr RuleInput kEmphasisUsuzumiIn[] = {{8198}, {486}};
inline constexpr Arg kEmphasisUsuzumiRows[] = {
    0, 1, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI{"CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI", kOwner,
                                                              kEmphasisUsuzumiIn, {}, kEmphasisUsuzumiRows};
inline constexpr RuleInput kEmphasisStampIn[] = {{8198}};
inline constexpr Arg kEmphasisStampRows[] = {
    0, A,
    X, P,
};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoSTAMP{"CSR_UNIVERSALEMPHASISPRINTtoSTAMP", kOwner,
                                                            kEmphasisStampIn, {}, kEmphasisStampRows, 1,
                                                            StampTextEmpty};
inline constexpr RuleInput kEmphasisHeaderIn[] = {{8198}, {464}, {465}, {466}, {467}, {468}, {469}};
inline constexpr Arg kEmphasisHeaderRows[] = {
    0, X, X, X, X, X, X, A,
    X, 1, X, X, X, X, X, P,
    X, X, 1, X, X, X, X, P,
    X, X, X, 1, X, X, X, P,
    X, X, X, X, 1, X, X, P,
    X, X, X, X, X, 1, X, P,
    X, X, X, X, X, X, 1, P,
};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER{"CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER", kOwner,
                                                                   kEmphasisHeaderIn, {}, kEmphasisHeaderRows};

// 80 to 82. Forms are created or overlaid, at one page per sheet, without posters or booklets.
inline constexpr RuleInput kFormOverlayIn[] = {{336}, {339}};
inline constexpr Arg kFormOverlayRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY{"CSR_CREATEFORM_FORMOVERLAY", kOwner, kFormOverlayIn, {},
                                                     kFormOverlayRows};
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr Arg kNupFormRows[] = {
    2,  1, X, P,
    4,  1, X, P,
    8,  1, X, P,
    9,  1, X, P,
    16, 1, X, P,
    32, 1, X, P,
    2,  X, 1, P,
    4,  X, 1, P,
    8,  X, 1, P,
    9,  X, 1, P,
    16, X, 1, P,
    32, X, 1, P,
};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 83. Sample prints and the confidential box collate.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 84. Always allowed.
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER{"CSR_PRINTTYPEtoBOXNUMBER", kOwner, {}, {}, {}};

// 85. The confidential box with a set document name needs the name; the row applies only while it is empty.
int DocumentNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPrintTypeDocNameIn[] = {{334}, {335}};
inline constexpr Arg kPrintTypeDocNameRows[] = {
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kPrintTypeDocNameIn, {},
                                                      kPrintTypeDocNameRows, 1, DocumentNameGiven};

// 86. Normal and sample prints need a user id, unless the application is the one of value 2 (no rows); with a
// user id the rows allow, without one they prohibit.
int ApplicationWithoutUserId(CMemberLists& owner, CAttrSet& set, int* result);
bool UserIdGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kPrintTypeUserGivenRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {{0, 0, kPrintTypeUserGivenRows, UserIdGiven},
                                                     {0, 0, kPrintTypeUserRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {}, {}, 1,
                                                  ApplicationWithoutUserId, kPrintTypeUserGroups};

// 87. Bar codes do not go to the confidential box.
inline constexpr RuleInput kBarcodeBoxIn[] = {{968}, {334}};
inline constexpr Arg kBarcodeBoxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, kBarcodeBoxIn, {},
                                                      kBarcodeBoxRows};

// 88, 89. Mixed-size positions need mixed-size printing and exclude the ordinary positions on the other side.
inline constexpr RuleInput kMixPositionPrintIn[] = {{326}, {344}, {498}};
inline constexpr Arg kMixPositionPrintRows[] = {
    1542, X,    0, P,
    1799, X,    0, P,
    X,    1542, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                                                                      kOwner, kMixPositionPrintIn, {},
                                                                      kMixPositionPrintRows};
inline constexpr RuleInput kMixPositionIn[] = {{326}, {344}};
inline constexpr Arg kMixPositionRows[] = {
    1542, 771,  P,
    1542, 257,  P,
    1542, 1028, P,
    1542, 514,  P,
    1799, 771,  P,
    1799, 257,  P,
    1799, 1028, P,
    1799, 514,  P,
    771,  1542, P,
    259,  1542, P,
    257,  1542, P,
    260,  1542, P,
    1028, 1542, P,
    516,  1542, P,
    514,  1542, P,
    515,  1542, P,
    774,  1542, P,
    16,   1542, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, kMixPositionIn, {}, kMixPositionRows};

// 90. A form is created with its path and name; the row applies only while one of them is empty.
int FormPathAndNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFormDirectoryIn[] = {{336}, {337}, {338}};
inline constexpr Arg kFormDirectoryRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormDirectoryIn, {},
                                                        kFormDirectoryRows, 1, FormPathAndNameGiven};

// ---- device options

// Sizes the device's paper-size group lacks move to A4, an output size to "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};

// The 8K and 16K sizes of the kind the device lacks move to A4 (an output size to "SameAsPaperSize"), and the
// mixed-size or any finishing on them is cleared.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A colour-restricted device prints black and white with the colour adjustment "Offer".
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher the bins, stacker, staples and punch are cleared; the finisher of kind 10 keeps only the
// staples it has.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the inner output tray its bins move to the main tray.
class DEVAC_EXIT2TRAY : public CAttrConverter {
 public:
  explicit DEVAC_EXIT2TRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_EXIT2TRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Hole counts the punch unit lacks become two holes; without a punch unit the punch is cleared.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet unit a fold is cleared and the output goes to the main tray of the finisher.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a user id, normal and sample prints become ordinary printing.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Neither the finisher of kind 0 nor that of kind 10 takes the booklet unit.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, P,
    10, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows};

// The punch units each finisher takes; any other pair is prohibited.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 0, A,
    0,  0, A,
    7,  0, A,
    7,  2, A,
    7,  4, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, 0};

// The inner output tray excludes the finishers of kind 10 and 7.
inline constexpr RuleInput kInnerTrayFinisherIn[] = {{798}, {807}};
inline constexpr Arg kInnerTrayFinisherRows[] = {
    1, 10, P,
    1, 7,  P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kInnerTrayFinisherIn, {},
                                                 kInnerTrayFinisherRows};

// A job owner given by name needs a name, on the administrator's and on the users' side.
int JobOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, 1,
                                              JobOwnerNameGiven};

// A job-end report by mail needs the address; the row applies only while the address is empty.
int MailAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobReportMailIn[] = {{1050}, {1051}};
inline constexpr Arg kJobReportMailRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                                                    kOwner, kJobReportMailIn, {}, kJobReportMailRows,
                                                                    1, MailAddressGiven};

}  // namespace tembrol
