// The constraint rules of CQvDvmdParvenke.
#pragma once

#include <array>

#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace parvenke {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDvmdParvenke";

inline constexpr LONG kStandardSizes[] = {257, 270, 66,  8,   9,   259, 260, 261, 12,  295, 296,
                                          297, 298, 299, 258, 268, 269, 293, 271, 272, 294};
inline constexpr LONG kLongSizes[] = {274, 275, 276, 277, 278, 279, 280, 281, 282, 283,
                                      284, 285, 286, 300, 301, 302, 303, 304, 292};
inline constexpr LONG kSameAsPaper = 267;
inline constexpr LONG kFitToImage = 305;

// "FitToImageSize" goes with the output orientation "Auto" only, and with fit-to-image-size "Yes" only.
inline constexpr RuleInput kFitOrientationIn[] = {{262}, {332}};
inline constexpr Arg kFitOrientationRows[] = {
    kFitToImage, 1, P,
    kFitToImage, 2, P,
};
inline constexpr RuleSpec CSR_FITTOIMAGESIZEtoOUTPUTORIENTATION{"CSR_FITTOIMAGESIZEtoOUTPUTORIENTATION", kOwner,
                                                                kFitOrientationIn, {}, kFitOrientationRows};
// Fit to image size prints one page per sheet.
inline constexpr RuleInput kFitNupIn[] = {{470}, {295}};
inline constexpr Arg kFitNupCols[] = {1, 2, 4};
inline constexpr Arg kFitNupRows[] = {
    1, A, P, P,
    0, A, A, A,
};
inline constexpr RuleSpec CSR_FITTOIMAGESIZEtoNUP{"CSR_FITTOIMAGESIZEtoNUP", kOwner, kFitNupIn, kFitNupCols,
                                                  kFitNupRows, P};
inline constexpr RuleInput kFitPaperIn[] = {{262}, {470}};
inline constexpr Arg kFitPaperRows[] = {kFitToImage, 0, P};
inline constexpr RuleSpec CSR_FITTOIMAGESIZEtoPAPERSIZE{"CSR_FITTOIMAGESIZEtoPAPERSIZE", kOwner, kFitPaperIn, {},
                                                        kFitPaperRows};

// Long output: "SameAsPaperSize" with a long paper, then each long output size with any paper; `tail` gives
// the rest of each row.
template <size_t Tail>
constexpr auto LongOutputRows(std::array<Arg, Tail> tail) {
  std::array<Arg, 2 * std::size(kLongSizes) * (2 + Tail)> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run)
    for (LONG size : kLongSizes) {
      rows[at++] = run == 0 ? Arg(kSameAsPaper) : Arg(size);
      rows[at++] = run == 0 ? Arg(size) : Arg(X);
      for (const Arg& a : tail) rows[at++] = a;
    }
  return rows;
}

// No landscape output on long paper.
inline constexpr RuleInput kMarginSideIn[] = {{262}, {8}, {332}};
inline constexpr auto kMarginSideRows = LongOutputRows<2>({2, P});
inline constexpr RuleSpec CSR_MARGINSIDEtoPAPERSIZE{"CSR_MARGINSIDEtoPAPERSIZE", kOwner, kMarginSideIn, {},
                                                    kMarginSideRows};
// One page per sheet on long paper.
inline constexpr RuleInput kNupPaperIn[] = {{262}, {8}, {295}};
inline constexpr Arg kNupPaperCols[] = {1, 2, 4};
inline constexpr auto kNupPaperRows = LongOutputRows<3>({A, P, P});
inline constexpr RuleSpec CSR_NUPtoPAPERSIZE{"CSR_NUPtoPAPERSIZE", kOwner, kNupPaperIn, kNupPaperCols, kNupPaperRows};
// A long output size never with a standard paper size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr auto kLongColumns = [] {
  std::array<Arg, std::size(kLongSizes)> cols{};
  for (size_t i = 0; i < cols.size(); ++i) cols[i] = kLongSizes[i];
  return cols;
}();
inline constexpr auto kOutputPaperRows = [] {
  std::array<Arg, std::size(kStandardSizes) * (1 + std::size(kLongSizes))> rows{};
  size_t at = 0;
  for (LONG size : kStandardSizes) {
    rows[at++] = size;
    for (size_t i = 0; i < std::size(kLongSizes); ++i) rows[at++] = P;
  }
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn,
                                                         kLongColumns, kOutputPaperRows};

}  // namespace parvenke
