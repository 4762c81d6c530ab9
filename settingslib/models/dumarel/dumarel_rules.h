// The constraint rules of CQvDdmDumarel_a, the facts its rule helpers answer, and its device-option members:
// converters that bring the print settings in line with the installed options, and the rules on combinations
// of options.
#pragma once

#include <functional>
#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace dumarel {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDumarel_a";

// ---- helpers of the constraint rules

constexpr bool Among(LONG v, std::span<const LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}
// Pages per sheet that keep the sheet's own orientation.
inline constexpr LONG kUprightPages[] = {1, 4, 16};
inline constexpr LONG kPagesPerSheet[] = {1, 2, 4, 8, 16, 32};

// Rows over (output size 262, paper size 8, columns): "SameAsPaperSize" with each size, then each output size.
template <const auto& Sizes, size_t Cols, class Results>
constexpr auto SizeRows(Results results) {
  return EffectiveSizeRows<Sizes, 0, Cols>(kSameAsPaperFirst, {}, results);
}

// The orientation results (portrait, landscape) of a pages-per-sheet count: upright-first ("P") keeps
// portrait on 1, 4 and 16 pages; landscape-first ("L") the opposite; both; none.
enum class Turn { Upright, Across, Both, None };
constexpr std::array<Arg, 2> TurnResults(Turn t, LONG pages) {
  const bool upright = Among(pages, kUprightPages);
  switch (t) {
    case Turn::Upright: return upright ? std::array<Arg, 2>{A, P} : std::array<Arg, 2>{P, A};
    case Turn::Across: return upright ? std::array<Arg, 2>{P, A} : std::array<Arg, 2>{A, P};
    case Turn::Both: return {A, A};
    default: return {P, P};
  }
}
// The same with the size class bits as flags: "same" positions take bit 0 upright, "crossed" bit 1.
constexpr std::array<Arg, 2> BitResults(bool same, LONG pages) {
  const bool upright = Among(pages, kUprightPages);
  return same == upright ? std::array<Arg, 2>{Flag(0), Flag(1)} : std::array<Arg, 2>{Flag(1), Flag(0)};
}

// Rows over (position, pages per sheet, orientation columns): the free positions allow, the others in
// `order` follow the size class bits, `along` the same way as the sheet.
template <size_t NFree>
constexpr auto ClassRows(const LONG (&free)[NFree], const LONG (&order)[4], const LONG (&along)[2]) {
  std::array<Arg, 4 * (NFree + 4 * 6)> rows{};
  size_t at = 0;
  for (LONG v : free) rows[at++] = v, rows[at++] = X, rows[at++] = A, rows[at++] = A;
  for (LONG v : order)
    for (LONG n : kPagesPerSheet) {
      const auto r = BitResults(v == along[0] || v == along[1], n);
      rows[at++] = v, rows[at++] = n, rows[at++] = r[0], rows[at++] = r[1];
    }
  return rows;
}

// ---- rule-helper facts: the staple and punch class of the effective paper size, each size's "SameAsPaperSize"
// row and then its output-size row in turn

inline constexpr SizeAnswer<1> kStapleClasses[] = {
    {13, {1}},  {1, {3}},   {9, {3}},   {14, {2}},  {5, {2}},   {12, {2}},  {3, {2}},   {8, {2}},  {7, {1}},
    {259, {3}}, {280, {2}}, {276, {2}}, {281, {1}}, {44, {1}},  {258, {1}}, {257, {2}}, {283, {1}}, {282, {2}},
};
inline constexpr SizeAnswer<1> kPunchClasses[] = {
    {9, {3}},   {8, {2}},   {13, {1}},  {12, {2}},  {7, {1}},   {259, {3}}, {280, {2}}, {1, {3}},  {14, {2}},
    {5, {2}},   {276, {2}}, {3, {2}},   {258, {1}}, {257, {2}}, {283, {1}}, {282, {2}}, {281, {1}}, {44, {1}},
};
inline constexpr RuleInput kStapleClassIn[] = {{262}, {8}};
inline constexpr auto kStapleClassRows = EffectiveSizeRows(kEachSizeInTurn, kStapleClasses);
inline constexpr FactSpec kStapleClassFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kStapleClassIn, {}, kStapleClassRows};
// The punch unit attribute 1058 must be 0.
inline constexpr RuleInput kPunchClassIn[] = {{262}, {8}, {1058}};
inline constexpr Arg kPunchUnitCols[] = {0};
inline constexpr auto kPunchClassRows = EffectiveSizeRows(kEachSizeInTurn, kPunchClasses);
inline constexpr FactSpec kPunchClassFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchClassIn, kPunchUnitCols,
                                          kPunchClassRows};

// User-paper windows in 0.1 mm: the trays, the bypass, duplex, the stacker and the output tray.
inline constexpr PaperWindow kTrayWindow{1397, 2972, 1820, 4320};
inline constexpr PaperWindow kBypassWindow{889, 2970, 984, 4320};
inline constexpr PaperWindow kDuplexWindow{889, 2970, 1270, 4320};
inline constexpr PaperWindow kStackerWindow{1820, 2970, 2030, 4320,
                                            [](LONG s, LONG l) { return s >= 2030 || l <= 2970; }};
inline constexpr PaperWindow kOutputTrayWindow{1820, 2970, 1820, 4320};

// ---- constraint rules: paper, trays and layout

// 1. A sample print of one copy is prohibited.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. Interleaving only with one copy; another value of 481 is prohibited.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, P};

// 3. The trays each effective paper size is fed from; user papers by their tray and bypass windows.
inline constexpr LONG kSourceSizesFixed[] = {270, 66, 8,  12,  9,   13,  11,  88, 70, 43, 269, 258,
                                             257, 283, 282, 1, 5,   278, 279, 6,  7,  259, 280, 14,
                                             44,  277, 276, 3, 281, 82,  30,  28, 20, 27, 37};
inline constexpr auto kSourceSizes = words::Rows(kSourceSizesFixed, words::kUserSizes);
inline constexpr LONG kEveryTraySizes[] = {9, 13, 1, 7};
inline constexpr LONG kNotTray6Sizes[] = {8, 12, 11, 258, 257, 283, 282, 5, 6, 14, 3};
inline constexpr LONG kBypassOnlySizes[] = {88, 70, 43, 269, 278, 279, 259, 280, 44, 276, 281, 82, 30, 28, 20, 27, 37};
constexpr std::array<LONG, 7> SourceResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) {
    const LONG t = Flag(k), b = Flag(20 + k);
    return {t, t, t, t, t, P, b};
  }
  if (Among(size, kEveryTraySizes)) return {A, A, A, A, A, A, A};
  if (Among(size, kNotTray6Sizes)) return {A, A, A, A, A, P, A};
  if (Among(size, kBypassOnlySizes)) return {P, P, P, P, P, P, A};
  return {P, P, P, P, P, P, P};
}
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 11, 4};
inline constexpr auto kSourceSizeRows = SizeRows<kSourceSizes, 7>(SourceResults);
static_assert(kSourceSizeRows.size() == 2 * 55 * 9);
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, P, nullptr, {},
    ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// 4. The interleaf tray likewise, while interleaving is not off; the user papers are read first either way.
inline constexpr RuleInput kOhpSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{
    "CSR_OHPPRINTtoPAPERSIZE", kOwner, kOhpSizeIn, kSourceCols, kSourceSizeRows, P, rule_hooks::AllowedWhenOff<481>,
    {}, ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
    FlagCall::BeforeHook};

// 5. Duplex by effective paper size; user papers by their duplex window.
inline constexpr LONG kDuplexSizesFixed[] = {8,   12,  9,   13,  11,  88, 70, 43, 269, 30, 28,  258, 257, 283, 282, 1,
                                             5,   278, 279, 6,   7,   259, 280, 14, 44, 276, 3,  281, 82,  20,  27, 37};
inline constexpr auto kDuplexSizes = words::Rows(kDuplexSizesFixed, words::kUserSizes);
inline constexpr LONG kSimplexSizes[] = {70, 43, 269, 30, 28, 82, 20, 27, 37};
constexpr std::array<LONG, 3> DuplexResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {A, Flag(k), Flag(k)};
  if (Among(size, kSimplexSizes)) return {A, P, P};
  return {A, A, A};
}
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = SizeRows<kDuplexSizes, 3>(DuplexResults);
static_assert(kDuplexOutRows.size() == 2 * 52 * 5);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// 6. Double staples by the staple class of the effective paper size, pages per sheet and orientation.
inline constexpr RuleInput kStapleClassRuleIn[] = {{320}, {295}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr LONG kFreeStaples[] = {0, 9, 10, 2, 4, 8, 6};
inline constexpr auto kStapleClassRuleRows = ClassRows(kFreeStaples, {1, 5, 3, 7}, {1, 5});
static_assert(kStapleClassRuleRows.size() == 31 * 4);
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleClassRuleIn, kOrientationCols, kStapleClassRuleRows, P,
    nullptr, {}, MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 7. No single-corner staple on these output sizes.
inline constexpr LONG kCornerlessSizesFixed[] = {270, 66, 11, 88, 70, 43, 269, 278, 279, 6, 277, 82, 30, 28, 20, 27, 37};
inline constexpr auto kCornerlessSizes = words::Rows(kCornerlessSizesFixed, words::kUserSizes);
inline constexpr RuleInput kOutPaperStapleIn[] = {{262}, {8}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr auto kOutPaperStapleRows = [] {
  std::array<Arg, 13 * (std::size(kCornerlessSizes) + 1)> rows{};
  size_t at = 0;
  for (LONG s : kCornerlessSizes) {
    const Arg line[] = {s, X, A, A, P, A, P, A, P, A, P, A, A};
    for (Arg v : line) rows[at++] = v;
  }
  const Arg last[] = {X, X, A, A, A, A, A, A, A, A, A, A, A};
  for (Arg v : last) rows[at++] = v;
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPAPERtoSTAPLE{"CSR_OUTPAPERtoSTAPLE", kOwner, kOutPaperStapleIn, kStapleCols,
                                               kOutPaperStapleRows, P};

// 8. The output destinations each effective paper size goes to; user papers by the stacker and output-tray
// windows.
inline constexpr LONG kEveryOutputSizes[] = {8, 12, 9, 13, 258, 257, 283, 282, 1, 5, 7, 259, 280, 14, 44, 276, 3, 281};
inline constexpr LONG kSmallOutputSizes[] = {11, 88, 70, 43, 269, 278, 279, 6, 82, 28, 20, 27, 37};
constexpr std::array<LONG, 5> OutputResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {A, Flag(k), A, A, Flag(20 + k)};
  if (Among(size, kEveryOutputSizes)) return {A, A, A, A, A};
  if (Among(size, kSmallOutputSizes)) return {A, P, A, A, P};
  if (size == 30) return {A, P, A, A, A};
  return {P, P, P, P, P};
}
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {444}};
inline constexpr Arg kOutputCols[] = {0, 1, 2, 13, 14};
inline constexpr auto kOutBinSizeRows = SizeRows<kSourceSizes, 5>(OutputResults);
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{
    "CSR_OUTBINtoPAPERSIZE", kOwner, kOutBinSizeIn, kOutputCols, kOutBinSizeRows, P, nullptr, {},
    ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>};

// 9. Punch positions by the punch class of the effective paper size, pages per sheet and orientation.
inline constexpr RuleInput kPunchClassRuleIn[] = {{341}, {295}, {7}};
inline constexpr LONG kFreePunches[] = {0, 5};
inline constexpr auto kPunchClassRuleRows = ClassRows(kFreePunches, {1, 2, 3, 4}, {1, 3});
static_assert(kPunchClassRuleRows.size() == 26 * 4);
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchClassRuleIn, kOrientationCols, kPunchClassRuleRows, P, nullptr,
    {}, MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 10. "8KAI" and "16KAI" only without 8K/16K support, "8KAIW" and "16KAIW" only with it.
inline constexpr RuleInput k8K16KIn[] = {{262}, {8}, {806}};
inline constexpr Arg k8K16KRows[] = {
    X,   257, 1, P,
    X,   258, 1, P,
    X,   282, 0, P,
    X,   283, 0, P,
    257, X,   1, P,
    258, X,   1, P,
    282, X,   0, P,
    283, X,   0, P,
};
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kOwner, k8K16KIn, {}, k8K16KRows};

// 11. Postcards, envelopes, "4X6" and "5X7" only on thick paper, of the bypass or of the automatic selection.
int ThickPaperForSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, ThickPaperForSize};

// 12. Poster and booklet need one page per sheet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE =
    common::OwnedBy(common::WithDefault(common::CSR_NUPtoPAGECOMPOSETYPE, P), kOwner);

// 13. Form creation and overlay printing need one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kOwner);

// 14. A poster needs print position "LeftUpper".
inline constexpr RuleInput kComposeOriginIn[] = {{382}, {321}};
using common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kComposeOriginIn,
                                                      kComposeCols, kComposeOriginRows, P};

// 15. A poster is one-sided only; a booklet needs "LongEdge".
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, P};

// 16. Poster and booklet exclude every staple.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    0,  A, A, A,
    1,  A, P, P,
    2,  A, P, P,
    3,  A, P, P,
    4,  A, P, P,
    5,  A, P, P,
    6,  A, P, P,
    7,  A, P, P,
    8,  A, P, P,
    9,  A, P, P,
    10, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// 17. Poster and booklet exclude form creation and overlay printing.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// ---- constraint rules: binding margin side, staples and punching

// 18. With a stamp text, no poster.
int NoStamp(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, A, NoStamp};

// 19. Poster and booklet exclude punching.
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
using common::kComposePunchRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, kComposeCols, kComposePunchRows, P};

// 20. The bypass (by 388) and "Auto" (by 4102) print thick, transparent, reversed and label paper one-sided.
inline constexpr LONG kTypeOrder[] = {0, 11, 13, 14, 15, 16, 17, 1, 2, 3, 12, 22, 9};
inline constexpr LONG kOneSidedTypes[] = {1, 2, 3, 22, 9};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = [] {
  std::array<Arg, 6 * 2 * std::size(kTypeOrder)> rows{};
  size_t at = 0;
  for (int byAps = 0; byAps < 2; ++byAps)
    for (LONG v : kTypeOrder) {
      const bool oneSided = Among(v, kOneSidedTypes);
      const Arg line[] = {byAps ? Arg(X) : Arg(v), byAps ? Arg(v) : Arg(X), byAps ? 7 : 4, A, oneSided ? P : A,
                          oneSided ? P : A};
      for (Arg a : line) rows[at++] = a;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 21. A booklet needs an output paper size of its own.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 22. A booklet excludes a back cover and insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// Rows over (outer value, pages per sheet, duplex, orientation columns), the turn given by the outer value
// and the duplex.
template <size_t N>
constexpr auto DuplexTurnRows(const LONG (&outer)[N], Turn (*turn)(LONG outer, LONG duplex)) {
  std::array<Arg, 5 * N * 6 * 3> rows{};
  size_t at = 0;
  for (LONG o : outer)
    for (LONG n : kPagesPerSheet)
      for (LONG d : {1, 2, 3}) {
        const auto r = TurnResults(turn(o, d), n);
        rows[at++] = o, rows[at++] = n, rows[at++] = d, rows[at++] = r[0], rows[at++] = r[1];
      }
  return rows;
}

// 23. A binding on a short edge excludes "LongEdge", on a long edge "ShortEdge"; the orientation follows the
// binding.
constexpr Turn BindingTurn(LONG side, LONG duplex) {
  if (side == 0) return Turn::Both;
  if (side == 6 || side == 8) return duplex == 2 ? Turn::None : Turn::Upright;
  if (side == 4 || side == 5) return duplex == 2 ? Turn::None : Turn::Across;
  if (side == 3 || side == 7) return duplex == 3 ? Turn::None : Turn::Across;
  return duplex == 3 ? Turn::None : Turn::Upright;
}
inline constexpr LONG kBindingSides[] = {0, 6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr RuleInput kDuplexBindingIn[] = {{267}, {295}, {16}, {7}};
inline constexpr auto kDuplexBindingRows = DuplexTurnRows(kBindingSides, BindingTurn);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kDuplexBindingIn, kOrientationCols, kDuplexBindingRows,
    P};

// 24. Poster and booklet exclude a binding margin side.
inline constexpr RuleInput kComposeBindingIn[] = {{267}, {321}};
inline constexpr Arg kComposeBindingRows[] = {
    0, A, A, A,
    6, A, P, P,
    8, A, P, P,
    4, A, P, P,
    5, A, P, P,
    3, A, P, P,
    7, A, P, P,
    1, A, P, P,
    2, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner,
                                                          kComposeBindingIn, kComposeCols, kComposeBindingRows, P};

// 25. Double staples on two-sided sheets follow the duplex edge, the pages per sheet and the orientation.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
template <size_t NFree>
constexpr auto DuplexStapleRows(const LONG (&free)[NFree]) {
  std::array<Arg, 5 * (1 + NFree + 2 * 4 * 6)> rows{};
  size_t at = 0;
  const Arg first[] = {1, X, X, A, A};
  for (Arg a : first) rows[at++] = a;
  for (LONG v : free) rows[at++] = X, rows[at++] = v, rows[at++] = X, rows[at++] = A, rows[at++] = A;
  for (LONG d : {2, 3})
    for (LONG s : {1, 5, 3, 7})
      for (LONG n : kPagesPerSheet) {
        const bool sideStaple = s == 1 || s == 5;
        const auto r = TurnResults(sideStaple == (d == 2) ? Turn::Upright : Turn::Across, n);
        rows[at++] = d, rows[at++] = s, rows[at++] = n, rows[at++] = r[0], rows[at++] = r[1];
      }
  return rows;
}
inline constexpr auto kDuplexStapleRows = DuplexStapleRows(kFreeStaples);
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// 26. A binding margin side takes the staples of its edge.
inline constexpr RuleInput kBindingStapleIn[] = {{267}, {320}};
inline constexpr Arg kBindingStapleFreeRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr Arg kBindingStaplePairRows[] = {
    4, 2, A,
    4, 1, A,
    4, 8, A,
    1, 2, A,
    1, 1, A,
    1, 8, A,
    5, 4, A,
    5, 5, A,
    5, 6, A,
    2, 4, A,
    2, 5, A,
    2, 6, A,
    6, 2, A,
    6, 3, A,
    6, 4, A,
    3, 2, A,
    3, 3, A,
    3, 4, A,
    8, 8, A,
    8, 7, A,
    8, 6, A,
    7, 8, A,
    7, 7, A,
    7, 6, A,
};
inline constexpr auto kBindingStapleRows = words::Rows(kBindingStapleFreeRows, kBindingStaplePairRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kBindingStapleIn,
                                                         {}, kBindingStapleRows, P};

// 27. The orientation a binding margin side needs over the pages per sheet.
inline constexpr RuleInput kBindingNupIn[] = {{267}, {295}, {7}};
inline constexpr auto kBindingNupRows = [] {
  constexpr LONG kSides[] = {6, 8, 4, 5, 3, 7, 1, 2};
  constexpr LONG kAcross[] = {4, 5, 3, 7};
  std::array<Arg, 4 * std::size(kSides) * 6> rows{};
  size_t at = 0;
  for (LONG b : kSides)
    for (LONG n : kPagesPerSheet) {
      const auto r = TurnResults(Among(b, kAcross) ? Turn::Across : Turn::Upright, n);
      rows[at++] = b, rows[at++] = n, rows[at++] = r[0], rows[at++] = r[1];
    }
  return rows;
}();
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kBindingNupIn,
                                                          kOrientationCols, kBindingNupRows};

// 28. Mixed-size printing needs no binding margin side.
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// 29. Punching on two-sided sheets follows the duplex edge, the pages per sheet and the orientation.
constexpr Turn PunchTurn(LONG punch, LONG duplex) {
  if (punch == 0 || punch == 5 || duplex == 1) return Turn::Both;
  const bool side = punch == 1 || punch == 3;
  return side == (duplex == 2) ? Turn::Upright : Turn::Across;
}
inline constexpr LONG kPunchOrder[] = {0, 1, 2, 3, 4, 5};
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {295}, {16}, {7}};
inline constexpr auto kDuplexPunchRows = DuplexTurnRows(kPunchOrder, PunchTurn);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, kOrientationCols, kDuplexPunchRows,
    P};

// 30. Each punch position takes only the bindings of its edge.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);

// 31. Print-position adjustment needs no binding margin side.
inline constexpr RuleInput kBindingAdjustIn[] = {{267}, {4106}};
inline constexpr Arg kOffOnCols[] = {0, 1};
inline constexpr const auto& kBindingAdjustRows = common::kMarginPositionRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kBindingAdjustIn,
                                                        kOffOnCols, kBindingAdjustRows, P};

// 32. Poster and booklet exclude print-position adjustment.
inline constexpr RuleInput kComposeAdjustIn[] = {{321}, {4106}};
inline constexpr Arg kComposeAdjustRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner, kComposeAdjustIn,
                                                          kOffOnCols, kComposeAdjustRows, P};

// 33, 34. Transparencies and labels from "Auto" (by 4102) or the bypass (by 388) not to the stacker or the
// output tray.
inline constexpr Arg kDestinationCols[] = {0, 1, 2, 14, 13};
template <LONG Tray>
constexpr auto OutputTypeRows() {
  constexpr LONG kOrder[] = {0, 11, 13, 14, 15, 16, 17, 1, 2, 3, 22, 12, 9};
  // Two items and five destinations a row; the row of no condition last.
  std::array<Arg, 7 * (std::size(kOrder) + 1)> rows{};
  size_t at = 0;
  for (LONG v : kOrder) {
    const bool limited = v == 3 || v == 9;
    const Arg line[] = {Tray, v, A, limited ? P : A, A, limited ? P : A, A};
    for (Arg a : line) rows[at++] = a;
  }
  const Arg last[] = {X, X, A, A, A, A, A};
  for (Arg a : last) rows[at++] = a;
  if (at != rows.size()) throw "destination rows do not fill the table";
  return rows;
}
inline constexpr RuleInput kOutputApsTypeIn[] = {{265}, {4102}, {444}};
inline constexpr auto kOutputApsTypeRows = OutputTypeRows<7>();
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPE{"CSR_OUTPUTtoPAPERTYPE", kOwner, kOutputApsTypeIn, kDestinationCols,
                                                kOutputApsTypeRows, P};
inline constexpr RuleInput kOutputTypeIn[] = {{265}, {388}, {444}};
inline constexpr auto kOutputTypeRows = OutputTypeRows<4>();
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, kOutputTypeIn, kDestinationCols,
                                                 kOutputTypeRows, P};

// 35. Every staple position needs collation.
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, kStapleCollateIn,
                                                      kOnOffCols, kStapleCollateRows, P};

// 36. The rows of rule 6 under their own name.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStapleClassRuleIn, kOrientationCols,
    kStapleClassRuleRows, P, nullptr, {}, MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 37. Staples 1 to 8 need an output paper size of their own, "MixSize" and "MixSize2" "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr Arg kStapleOutputRows[] = {
    0,  267, A,
    0,  X,   A,
    1,  267, P,
    1,  X,   A,
    2,  267, P,
    2,  X,   A,
    3,  267, P,
    3,  X,   A,
    4,  267, P,
    4,  X,   A,
    5,  267, P,
    5,  X,   A,
    6,  267, P,
    6,  X,   A,
    7,  267, P,
    7,  X,   A,
    8,  267, P,
    8,  X,   A,
    9,  267, A,
    9,  X,   P,
    10, 267, A,
    10, X,   P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutputIn, {}, kStapleOutputRows};

// ---- constraint rules: finishing, output, print type and transparencies

// 1, 2. With a cover or insert sheet from the bypass, no staple on transparencies and labels, and no punch on
// them or on super-thick paper.
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {320}};
inline constexpr Arg kCoverTypeStapleRows[] = {
    3, A, P, P, P, P, P, P, P, P, P, P,
    9, A, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeStapleIn, kStapleCols,
                                                  kCoverTypeStapleRows, A,
                                                  FactHook<&CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE>};
inline constexpr RuleInput kCoverTypePunchIn[] = {{388}, {341}};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kCoverTypePunchRows[] = {
    2, A, P, P, P, P, P,
    3, A, P, P, P, P, P,
    9, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverTypePunchIn,
                                                      kPunchCols, kCoverTypePunchRows, A,
                                                      FactHook<&CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE>};

// 3 to 6. No staple on transparencies and labels, no punch on them or on super-thick paper, from the bypass
// (by 388) or "Auto" (by 4102); staple and punch codes beyond the columns are prohibited.
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {320}};
inline constexpr Arg kStapleTypeRows[] = {
    4, 3, A, P, P, P, P, P, P, P, P, P, P,
    4, 9, A, P, P, P, P, P, P, P, P, P, P,
    X, X, A, A, A, A, A, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kOwner, kStapleTypeIn,
                                                        kStapleCols, kStapleTypeRows, P};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr Arg kPunchTypeRows[] = {
    4, 2, A, P, P, P, P, P,
    4, 3, A, P, P, P, P, P,
    4, 9, A, P, P, P, P, P,
    X, X, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kPunchTypeIn,
                                                       kPunchCols, kPunchTypeRows, P};
inline constexpr RuleInput kStapleApsTypeIn[] = {{265}, {4102}, {320}};
inline constexpr Arg kStapleApsTypeRows[] = {
    7, 3, A, P, P, P, P, P, P, P, P, P, P,
    7, 9, A, P, P, P, P, P, P, P, P, P, P,
    X, X, A, A, A, A, A, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPES{"CSR_STAPLEPOSITIONtoPAPERTYPES", kOwner, kStapleApsTypeIn,
                                                         kStapleCols, kStapleApsTypeRows, P};
inline constexpr RuleInput kPunchApsTypeIn[] = {{265}, {4102}, {341}};
inline constexpr Arg kPunchApsTypeRows[] = {
    7, 2, A, P, P, P, P, P,
    7, 3, A, P, P, P, P, P,
    7, 9, A, P, P, P, P, P,
    X, X, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kPunchApsTypeIn,
                                                          kPunchCols, kPunchApsTypeRows, P};

// 7. The rows of rule 9 of the paper rules under their own name.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchClassRuleIn, kOrientationCols, kPunchClassRuleRows,
    P, nullptr, {}, MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 8 to 11. Staples go only to the finisher bin, not to the face-up, centre or output tray; punched sheets go
// to the output and finisher bins, not to the face-up or centre tray.
inline constexpr Arg kOutBinCols[] = {1, 23, 12, 15, 25, 26};
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinStapleRows[] = {
    0,  A, A, A, A, A, A,
    1,  P, P, A, P, P, P,
    2,  P, P, A, P, P, P,
    3,  P, P, A, P, P, P,
    4,  P, P, A, P, P, P,
    5,  P, P, A, P, P, P,
    6,  P, P, A, P, P, P,
    7,  P, P, A, P, P, P,
    8,  P, P, A, P, P, P,
    9,  P, P, A, P, P, P,
    10, P, P, A, P, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn,
                                                     kOutBinCols, kOutBinStapleRows, P};
inline constexpr RuleInput kOutputStapleIn[] = {{320}, {444}};
inline constexpr Arg kOutputStapleRows[] = {
    0,  A, A, A, A, A,
    1,  A, A, P, P, P,
    2,  A, A, P, P, P,
    3,  A, A, P, P, P,
    4,  A, A, P, P, P,
    5,  A, A, P, P, P,
    6,  A, A, P, P, P,
    7,  A, A, P, P, P,
    8,  A, A, P, P, P,
    9,  A, A, P, P, P,
    10, A, A, P, P, P,
};
inline constexpr RuleSpec CSR_OUTPUTtoSTAPLEPOSITION{"CSR_OUTPUTtoSTAPLEPOSITION", kOwner, kOutputStapleIn,
                                                     kDestinationCols, kOutputStapleRows, P};
inline constexpr RuleInput kOutBinPunchIn[] = {{341}, {266}};
inline constexpr Arg kOutBinPunchRows[] = {
    0, A, A, A, A, A, A,
    1, P, A, A, P, P, P,
    2, P, A, A, P, P, P,
    3, P, A, A, P, P, P,
    4, P, A, A, P, P, P,
    5, P, A, A, P, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kOutBinPunchIn, kOutBinCols,
                                                    kOutBinPunchRows, P};
inline constexpr RuleInput kOutputPunchIn[] = {{341}, {444}};
inline constexpr Arg kOutputPunchRows[] = {
    0, A, A, A, A, A,
    1, A, A, P, A, P,
    2, A, A, P, A, P,
    3, A, A, P, A, P,
    4, A, A, P, A, P,
    5, A, A, P, A, P,
};
inline constexpr RuleSpec CSR_OUTPUTtoPUNCHPOSITION{"CSR_OUTPUTtoPUNCHPOSITION", kOwner, kOutputPunchIn,
                                                    kDestinationCols, kOutputPunchRows, P};

// 12. Mixed-size finishing needs "SameAsPaperSize" and one of these paper sizes; the rows apply while a
// mixed-size position is set.
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_STAPLE_MIXSIZEtoPAPERSIZE, kOwner);

// 13. Mixed-size finishing needs mixed-size printing.
inline constexpr RuleInput kMixedPrintIn[] = {{320}, {341}, {498}};
inline constexpr Arg kMixedPrintRows[] = {
    9,  X, 0, P,
    10, X, 0, P,
    X,  5, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                                                                      kOwner, kMixedPrintIn, {}, kMixedPrintRows};

// 14. Mixed-size finishing needs one page per sheet.
inline constexpr LONG kSeveralPages[] = {2, 4, 8, 16, 32};
inline constexpr RuleInput kMixedNupIn[] = {{320}, {341}, {295}};
inline constexpr auto kMixedNupRows = common::MixPositionRows(kSeveralPages);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                  kMixedNupIn, {}, kMixedNupRows};

// 15. "MixSize2" staples and the "MixSize" punch not on these sizes with this duplex edge.
inline constexpr RuleInput kMixedDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr auto kMixedDuplexRows = [] {
  constexpr LONG kSizeEdges[][2] = {{8, 2},   {12, 2},  {9, 3},   {13, 3}, {258, 3},
                                    {257, 2}, {283, 3}, {282, 2}, {1, 3},  {3, 2}};
  constexpr Arg kPositions[][2] = {{10, X}, {X, 5}};
  std::array<Arg, 6 * 2 * std::size(kSizeEdges)> rows{};
  size_t at = 0;
  for (const auto& position : kPositions)
    for (const auto& se : kSizeEdges)
      rows[at++] = position[0], rows[at++] = position[1], rows[at++] = 267, rows[at++] = se[0], rows[at++] = se[1],
      rows[at++] = P;
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixedDuplexIn, {}, kMixedDuplexRows};

// 16. Mixed-size finishing takes paper only from "Auto" and the bypass.
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257, 11};
inline constexpr RuleInput kMixedTrayIn[] = {{320}, {341}, {265}};
inline constexpr auto kMixedTrayRows = common::MixPositionRows(kFixedTrays);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixedTrayIn, {}, kMixedTrayRows};

// 17. A mixed-size staple excludes punching, and the mixed-size punch excludes plain staples.
inline constexpr RuleInput kMixedStaplePunchIn[] = {{320}, {341}};
inline constexpr Arg kMixedStaplePunchRows[] = {
    9,  1, P,
    9,  2, P,
    9,  3, P,
    9,  4, P,
    10, 1, P,
    10, 2, P,
    10, 3, P,
    10, 4, P,
    1,  5, P,
    2,  5, P,
    3,  5, P,
    4,  5, P,
    5,  5, P,
    6,  5, P,
    7,  5, P,
    8,  5, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, kMixedStaplePunchIn, {},
                                                                     kMixedStaplePunchRows};

// 18, 19. A plain punch position needs an output paper size of its own, the mixed-size punch
// "SameAsPaperSize".
inline constexpr RuleInput kPunchOutputIn[] = {{341}, {262}};
inline constexpr Arg kPunchOutputRows[] = {
    1, 267, P,
    2, 267, P,
    3, 267, P,
    4, 267, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER{"CSR_PUNCHPOSITIONtoOUTPAPER", kOwner, kPunchOutputIn, {},
                                                      kPunchOutputRows};
inline constexpr Arg kMixedPunchOutputRows[] = {
    5, 267, A,
    5, X,   P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER{"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER",
                                                                    kOwner, kPunchOutputIn, {},
                                                                    kMixedPunchOutputRows};

// 20. Staple positions each punch position excludes.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// 21 to 25. Sheets from "Tray6" (as paper, covers or insert sheets) take no double staple, and no punch, on the
// edge their orientation excludes. Once the inputs are there the operation is called with a plain local (flag 0:
// the position is allowed), then the row is tried.
inline constexpr RuleInput kTray6In[] = {{265}};
inline constexpr Arg kTray6Rows[] = {
    11, Flag(0),
};
inline constexpr auto kTray6StapleFlag = FactFlag<&CQvDdmDumarel_a::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kTray6PunchFlag = FactFlag<&CQvDdmDumarel_a::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kTray6In, {},
                                                       kTray6Rows, A, nullptr, {}, kTray6StapleFlag};
inline constexpr Arg kCoverTray6Rows[] = {
    1, 11, Flag(0),
};
inline constexpr RuleInput kFrontCoverTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontCoverTrayIn, {}, kCoverTray6Rows, A, nullptr, {},
                                                             kTray6StapleFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            kBackCoverTrayIn, {}, kCoverTray6Rows, A, nullptr, {},
                                                            kTray6StapleFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertSheetTrayIn, {}, kCoverTray6Rows, A, nullptr, {},
                                                              kTray6StapleFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kTray6In, {}, kTray6Rows,
                                                      A, nullptr, {}, kTray6PunchFlag};

// 26 to 28. The stacker needs the finisher, the face-up tray the side tray, the centre tray the exit-2 tray.
inline constexpr RuleInput kFinisherOutputIn[] = {{807}, {444}};
inline constexpr Arg kStackerFinisherRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECT{"CSR_FINISHERtoOUTPUTSELECT", kOwner, kFinisherOutputIn, {},
                                                     kStackerFinisherRows};
inline constexpr RuleInput kSideTrayOutputIn[] = {{780}, {444}};
inline constexpr Arg kSideTrayOutputRows[] = {
    0, 2, P,
};
inline constexpr RuleSpec CSR_OPTIONSIDETRAYtoOUTPUTSELECT{"CSR_OPTIONSIDETRAYtoOUTPUTSELECT", kOwner,
                                                           kSideTrayOutputIn, {}, kSideTrayOutputRows};
inline constexpr RuleInput kExit2OutputIn[] = {{798}, {444}};
inline constexpr Arg kCentreTrayExit2Rows[] = {
    0, 13, P,
};
inline constexpr RuleSpec CSR_CONFIG_EXIT2toOUTPUTSELECT{"CSR_CONFIG_EXIT2toOUTPUTSELECT", kOwner, kExit2OutputIn, {},
                                                         kCentreTrayExit2Rows};

// 29, 30. Sample and mailbox prints must be collated.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kSampleCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kSampleCollateRows};
inline constexpr Arg kMailboxCollateRows[] = {
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kOwner, kPrintTypeCollateIn,
                                                        {}, kMailboxCollateRows};

// 31. Confidential and sample prints need a user name, unless the application value is 2 (no rows then); with
// a name given the same rows allow.
int ApplicationTwo(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033, kAttrString}};
inline constexpr Arg kPrintTypeNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {{0, 0, kPrintTypeNamedRows, UserNameGiven},
                                                     {0, 0, kPrintTypeUserRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {}, {}, A,
                                                  ApplicationTwo, kPrintTypeUserGroups};

// 32. Every print type but "No" needs the hard disk.
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    3, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kOnOffCols, kHddRows, P};

// 33. With interleaving, paper from "Auto" or the bypass must be transparencies.
int InterleafPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeInterleafIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kTypeInterleafIn, {},
                                                        {}, A, InterleafPaperType};

// 34. No interleaf sheets from the bypass on transparencies.
inline constexpr RuleInput kInterleafTrayTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kInterleafTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kInterleafTrayTypeIn, {}, kInterleafTrayTypeRows};

// 35. Interleaving is one-sided only.
inline constexpr RuleInput kDuplexInterleafIn[] = {{16}, {481}};
inline constexpr Arg kDuplexInterleafRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexInterleafIn,
                                                     kOnOffCols, kDuplexInterleafRows, P};

// 36. Interleaf sheets not from the paper's own tray, "Auto" excepted.
int InterleafFromOwnTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTrayInterleafIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner, kTrayInterleafIn,
                                                          {}, {}, A, InterleafFromOwnTray};

// 37 to 39. Interleaving excludes staples, punching and the stacker.
inline constexpr RuleInput kStapleInterleafIn[] = {{320}, {481}};
inline constexpr Arg kStapleInterleafRows[] = {
    0,  A, A,
    1,  P, A,
    2,  P, A,
    3,  P, A,
    4,  P, A,
    5,  P, A,
    6,  P, A,
    7,  P, A,
    8,  P, A,
    10, P, A,
    9,  P, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleInterleafIn, kOnOffCols, kStapleInterleafRows, P};
inline constexpr RuleInput kPunchInterleafIn[] = {{341}, {481}};
inline constexpr Arg kPunchInterleafRows[] = {
    0, A, A,
    4, P, A,
    2, P, A,
    3, P, A,
    1, P, A,
    5, P, A,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner,
                                                            kPunchInterleafIn, kOnOffCols, kPunchInterleafRows, P};
inline constexpr RuleInput kOutputInterleafIn[] = {{444}, {481}};
inline constexpr Arg kOutputInterleafRows[] = {
    0,  A, A,
    1,  P, A,
    2,  A, A,
    13, A, A,
    14, A, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kOutputInterleafIn, kOnOffCols, kOutputInterleafRows, P};

// 40. A booklet with a front cover takes no booklet partition.
inline constexpr RuleInput kCoverPartitionIn[] = {{404}, {321}, {446}};
inline constexpr Arg kCoverPartitionRows[] = {
    1, 2, 1, P,
    1, 2, 2, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows};

// 41 to 43. Interleaf sheets and a cover or insert sheet that is on do not share a tray; the rows apply while
// the trays are equal.
template <DWORD Tray>
int InterleafTrayApart(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, 389, Tray, std::equal_to<>())) return 0;
  *result = A;
  return 1;
}
inline constexpr Arg kSheetInterleafRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontInterleafIn[] = {{404}, {481}};
inline constexpr RuleInput kBackInterleafIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertInterleafIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERtoOHPINSERTSHEETBIN", kOwner,
                                                            kFrontInterleafIn, {}, kSheetInterleafRows, A,
                                                            InterleafTrayApart<407>};
inline constexpr RuleSpec CSR_BACKCOVERtoOHPINSERTSHEETBIN{"CSR_BACKCOVERtoOHPINSERTSHEETBIN", kOwner,
                                                           kBackInterleafIn, {}, kSheetInterleafRows, A,
                                                           InterleafTrayApart<408>};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertInterleafIn, {}, kSheetInterleafRows, A,
                                                             InterleafTrayApart<409>};

// ---- device-option converters: each changes its targets only when all are present, and answers 1.

#define DUMAREL_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                       \
   public:                                                                   \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}     \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override;  \
  };

// Without the duplex unit: no duplex, and no booklet.
DUMAREL_DEVICE_OPTION(DEVAC_DuplexUnit)
// Without the hard disk: no stored print types, and no set offsetting of collated copies.
DUMAREL_DEVICE_OPTION(DEVAC_HDD)
// Without the side tray: the main tray for the side tray.
DUMAREL_DEVICE_OPTION(DEVAC_SIDETRAY)
// Without the exit-2 tray: the main tray for the exit-2 trays.
DUMAREL_DEVICE_OPTION(DEVAC_EXIT2TRAY)
// Without the tray module: "Auto" or "Tray1" for "Tray4".
DUMAREL_DEVICE_OPTION(DEVAC_TRAYMODULESELECT)
// Without the finisher: the main tray for the finisher outputs, no staples and no punching.
DUMAREL_DEVICE_OPTION(DEVAC_Finisher)
// Without the large tray: "Auto" or "Tray1" for "Tray6".
DUMAREL_DEVICE_OPTION(DEVAC_LargeTray)
// Paper sizes outside the paper-size group become "A4" and "SameAsPaperSize".
inline constexpr LONG kGroup1Away[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, 20, 27, 37, kListEnd};
inline constexpr LONG kGroup2Away[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Away[] = {12, 88, 43, 269, 257, 258, 282, 283, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Away, kGroup2Away, kGroup034Away>};
// The 8K/16K sizes of the kind not taken become "A4" and "SameAsPaperSize".
DUMAREL_DEVICE_OPTION(DEVAC_8K16K)
// Stored print types need a user name.
DUMAREL_DEVICE_OPTION(DEVAC_CONFIDENTIALUSERNAME)

#undef DUMAREL_DEVICE_OPTION

// ---- device-option rules

// The job owner setting 6 only on the Windows NT family.
int NotOn9xFamily(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOStoJobOwnerIn[] = {{1031}};
inline constexpr Arg kOStoJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOStoJobOwnerIn, {},
                                              kOStoJobOwnerRows, 1, NotOn9xFamily};

// The finisher and the exit-2 tray exclude each other.
inline constexpr RuleInput kFinisherExit2In[] = {{807}, {798}};
inline constexpr Arg kFinisherExit2Rows[] = {
    0, 0, A,
    0, 1, A,
    3, 0, A,
    3, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoEXIT2TRAY{"DEVCSR_FINISHERtoEXIT2TRAY", kOwner, kFinisherExit2In, {},
                                                     kFinisherExit2Rows, 0};

// The finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 0, A,
    0, 3, P,
    1, 0, A,
    1, 3, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kHddFinisherIn, {}, kHddFinisherRows, 0};

// The mail report at job end needs an address; the rows apply only to an empty address.
int ReportAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobEndReportIn[] = {{1050}, {1051, kAttrString}};
inline constexpr Arg kJobEndReportRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndReportIn, {}, kJobEndReportRows, 1,
    ReportAddressGiven};

// A job owner given by name needs a name, on the administrator's and on the users' side.
int JobOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, 1,
                                              JobOwnerNameGiven};

}  // namespace dumarel
