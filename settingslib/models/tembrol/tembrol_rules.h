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
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    9,  A, P, P,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows};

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
inline constexpr RuleInput kBookletCoverIn[] = {{321}, {405}, {406}};
inline constexpr Arg kBookletCoverRows[] = {
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET{"CSR_BOOKLETtoCOVERSHEET", kOwner, kBookletCoverIn, {},
                                                  kBookletCoverRows};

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
inline constexpr Arg kMarginDuplexPortraitRows[] = {
    6, A, P, A,
    8, A, P, A,
    4, P, P, P,
    5, P, P, P,
    3, P, P, P,
    7, P, P, P,
    1, A, A, P,
    2, A, A, P,
};
inline constexpr Arg kMarginDuplexLandscapeRows[] = {
    6, P, P, P,
    8, P, P, P,
    4, A, P, A,
    5, A, P, A,
    3, A, A, P,
    7, A, A, P,
    1, P, P, P,
    2, P, P, P,
};
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kMarginDuplexPortraitRows, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, 1, nullptr,
    kMarginDuplexGroups};

// 34. A binding margin excludes posters and booklets.
inline constexpr RuleInput kMarginComposeIn[] = {{267}, {321}};
inline constexpr Arg kMarginComposeRows[] = {
    6, A, P, P,
    8, A, P, P,
    4, A, P, P,
    5, A, P, P,
    3, A, P, P,
    7, A, P, P,
    1, A, P, P,
    2, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner, kMarginComposeIn,
                                                          kComposeCols, kMarginComposeRows};

// 35. On a portrait sheet the binding margin lies on a short side left or right or a long side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleInput kMarginSideIn[] = {{267}};
inline constexpr Arg kMarginPortraitRows[] = {
    4, P,
    5, P,
    3, P,
    7, P,
};
inline constexpr Arg kMarginLandscapeRows[] = {
    6, P,
    8, P,
    1, P,
    2, P,
};
inline constexpr RuleGroup kMarginSideGroups[] = {
    {0, 0, kMarginPortraitRows, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginLandscapeRows},
};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginSideIn,
                                                          {}, {}, 1, nullptr, kMarginSideGroups};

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
inline constexpr Arg kMarginPositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    3, A, P,
    7, A, P,
    4, A, P,
    5, A, P,
    6, A, P,
    8, A, P,
};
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

}  // namespace tembrol
