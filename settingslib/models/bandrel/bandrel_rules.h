// The constraint rules of CQvDdmBandrel.
#pragma once

#include <array>

#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace bandrel {

using namespace rule_values;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kRuleOwner = "CQvDdmBandrel";

constexpr bool OneOf(LONG v, std::span<const LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}

// ---- covers, print type, forms and page composition

// 1. A blank cover without collation only for one copy.
inline constexpr RuleInput kCoverCopiesIn[] = {{332}, {18}, {12}};
inline constexpr Arg kCoverCopiesRows[] = {
    0, 1, X, A,
    0, 0, X, A,
    1, 1, X, A,
    1, 0, X, A,
    2, 1, X, A,
    2, 0, 1, A,
    2, 0, X, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kRuleOwner, kCoverCopiesIn, {},
                                                kCoverCopiesRows, P};

// 2. No sample print of a single copy.
inline constexpr RuleInput kSampleCopiesIn[] = {{334}, {12}};
inline constexpr Arg kSampleCopiesRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES{"CSR_PRINTTYPEtoCOPIES", kRuleOwner, kSampleCopiesIn, {},
                                                kSampleCopiesRows};

// 3. and 4. Form creation and overlay printing at one page per sheet, and not with posters and booklets.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kRuleOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kRuleOwner);

// 5. No cover on a poster.
inline constexpr RuleInput kComposeCoverIn[] = {{321}, {332}};
inline constexpr Arg kCoverCols[] = {0, 1, 2};
inline constexpr Arg kComposeCoverRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, A, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE{"CSR_PAGECOMPOSETYPEtoCOVERTYPE", kRuleOwner,
                                                         kComposeCoverIn, kCoverCols, kComposeCoverRows, P};

// 6. A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kRuleOwner);

// 7. OHP interleaving sheets only for one copy.
int OhpWithCopies(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kRuleOwner, kOhpCopiesIn, {}, {},
                                                     A, OhpWithCopies};

// 8. The large sizes only onto another output paper size.
inline constexpr LONG kReducedOnly[] = {270, 66, 8, 12, 88, 70, 258, 257, 6, 259, 277, 3, 260, 73};
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr auto kOutputPaperRows = GeneratedRows<3, std::size(kReducedOnly)>([](auto line) {
  for (LONG size : kReducedOnly) line({size, kSameAsPaperSize, P});
});
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kRuleOwner,
                                                         kOutputPaperIn, {}, kOutputPaperRows};

// 9. The trays of each paper size, the output size deciding where one is given; postcards, envelopes, long
// paper and user papers (by their flags) only from the bypass tray.
inline constexpr LONG kPaperKeys[] = {270, 66,  8,   12,  9,   13,  11,  88,  70,  43,  258, 257, 1,
                                      5,   14,  6,   7,   259, 45,  3,   260, 28,  20,  27,  37,  31,
                                      271, 272, 73,  269, 307, 308, 262, 263, 264, 265, 266, 287, 288,
                                      289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kOutputKeys[] = {9,   13,  11,  43,  1,   5,   14,  7,   28,  20,  27,  37,  31,
                                       271, 272, 269, 311, 262, 263, 264, 265, 266, 287, 288, 289, 290,
                                       291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kAnyTray[] = {9, 13, 11, 1, 5, 14, 7};
inline constexpr LONG kBypassOnly[] = {43, 28, 20, 27, 37, 31, 271, 272, 269, 307, 308, 311};
constexpr std::array<LONG, 6> SourceAnswers(LONG size) {
  if (OneOf(size, kAnyTray)) return {A, A, A, A, A, A};
  if (OneOf(size, kBypassOnly)) return {P, P, P, P, P, A};
  if (words::IsUserSize(size)) return {P, P, P, P, P, UserFlag(size)};
  return {P, P, P, P, P, P};
}
constexpr auto SourceRows() {
  std::array<Arg, (std::size(kPaperKeys) + std::size(kOutputKeys)) * 8> out{};
  size_t at = 0;
  auto put = [&](LONG output, LONG paper, LONG size) {
    out[at++] = output;
    out[at++] = paper;
    for (LONG r : SourceAnswers(size)) out[at++] = r;
  };
  for (LONG size : kPaperKeys) put(kSameAsPaperSize, size, size);
  for (LONG size : kOutputKeys) put(size, X, size);
  return out;
}
inline constexpr auto kSourceRows = SourceRows();
inline constexpr RuleInput kSourceIn[] = {{262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kRuleOwner, kSourceIn, kTrayCols, kSourceRows, A, nullptr, {},
    SlotFlags<&CQvDdmBandrel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// User papers that the bypass tray takes.
inline constexpr PaperWindow kBypassWindow{889, 2159, 1397, 3556};

}  // namespace bandrel
