// The constraint rules of CQvDdmPallund_a and the fact that one of them asks.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace pallund {

using namespace rule_values;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kRuleOwner = "CQvDdmPallund_a";

constexpr bool Among(LONG v, std::span<const LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}

// Trays in the rules' column order: Auto, Tray1, Tray2, Tray3, Tray4, Tray5.
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
// Output bins in the rules' column order: main tray, side tray, finisher, centre upper and lower trays.
inline constexpr Arg kOutBinCols[] = {1, 15, 12, 25, 26};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kPortLandCols[] = {1, 2};
inline constexpr Arg kOnOffCols[] = {1, 0};

// Rows of the effective output size with `lead` fixed values before the two size inputs (output size, then
// paper size) and `tail` fixed values after them: "SameAsPaperSize" with each size, then each size as the
// output size with any paper size; `results(size)` gives a size's answers.
template <size_t N, size_t Lead, size_t Tail, size_t Cols, class Results>
constexpr auto OutputRows(const std::array<LONG, N>& sizes, std::array<Arg, Lead> lead, std::array<Arg, Tail> tail,
                          Results results) {
  constexpr size_t kStride = Lead + 2 + Tail + Cols;
  std::array<Arg, 2 * N * kStride> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run)
    for (LONG size : sizes) {
      for (Arg a : lead) rows[at++] = a;
      rows[at++] = run == 0 ? Arg(kSameAsPaperSize) : Arg(size);
      rows[at++] = run == 0 ? Arg(size) : Arg(X);
      for (Arg a : tail) rows[at++] = a;
      const std::array<Arg, Cols> r = results(size);
      for (Arg a : r) rows[at++] = a;
    }
  return rows;
}

template <size_t N, size_t M>
constexpr std::array<LONG, N + M> Join(const std::array<LONG, N>& a, const std::array<LONG, M>& b) {
  std::array<LONG, N + M> out{};
  for (size_t i = 0; i < N; ++i) out[i] = a[i];
  for (size_t i = 0; i < M; ++i) out[N + i] = b[i];
  return out;
}
inline constexpr std::array<LONG, 20> kUsers = [] {
  std::array<LONG, 20> out{};
  for (size_t i = 0; i < 20; ++i) out[i] = kUserSizes[i];
  return out;
}();

// ---- copies, paper source, covers and OHP sheets

// 1. No sample print of a single copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kRuleOwner);

// 2. OHP insert sheets only with one copy.
inline constexpr RuleInput kCopiesOhpIn[] = {{12}, {481}};
inline constexpr Arg kCopiesOhpRows[] = {
    1, 1, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_COPIEStoOHPINSERTSHEET{"CSR_COPIEStoOHPINSERTSHEET", kRuleOwner, kCopiesOhpIn, {},
                                                     kCopiesOhpRows, P};

// 3. A1, A2 and 10X11 print only onto another output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kRuleOwner);

// The sizes of each paper-size group (804) that every tray feeds, and those that only Tray5 feeds.
inline constexpr std::array<LONG, 9> kAllTrays0 = {8, 9, 13, 11, 1, 5, 7, 14, 3};
inline constexpr std::array<LONG, 14> kTray5Only0 = {70, 30, 28, 278, 279, 6, 259, 280, 44, 276, 281, 20, 27, 37};
inline constexpr std::array<LONG, 9> kAllTrays1 = {8, 12, 9, 13, 11, 1, 5, 14, 3};
inline constexpr std::array<LONG, 11> kTray5Only1 = {88, 70, 43, 269, 30, 28, 279, 44, 276, 281, 82};
inline constexpr std::array<LONG, 13> kAllTrays2 = {8, 12, 9, 13, 11, 258, 257, 283, 282, 1, 5, 14, 3};
inline constexpr std::array<LONG, 12> kTray5Only2 = {88, 70, 30, 28, 278, 279, 44, 276, 281, 20, 27, 37};
inline constexpr std::array<LONG, 10> kAllTrays4 = {8, 9, 13, 11, 1, 5, 7, 14, 3, 6};
inline constexpr std::array<LONG, 13> kTray5Only4 = {70, 30, 28, 278, 279, 259, 280, 44, 276, 281, 20, 27, 37};

// 4. The trays of each size by the paper-size group; user papers from Tray5, from the other trays when
// registered within the printable range; a group, size or tray without a row refused.
template <size_t NA, size_t NB>
constexpr auto GroupSourceRows(LONG group, const std::array<LONG, NA>& all, const std::array<LONG, NB>& tray5) {
  return OutputRows<NA + NB + 20, 1, 0, 6>(Join(Join(all, tray5), kUsers), {group}, {}, [&](LONG size) {
    if (Among(size, all)) return std::array<Arg, 6>{A, A, A, A, A, A};
    if (Among(size, tray5)) return std::array<Arg, 6>{P, P, P, P, P, A};
    const int f = UserFlag(size);
    return std::array<Arg, 6>{f, f, f, f, f, A};
  });
}
inline constexpr auto kSourceRows = words::Rows(
    words::Rows(words::Rows(GroupSourceRows(0, kAllTrays0, kTray5Only0), GroupSourceRows(1, kAllTrays1, kTray5Only1)),
                words::Rows(GroupSourceRows(2, kAllTrays2, kTray5Only2), GroupSourceRows(3, kAllTrays0, kTray5Only0))),
    GroupSourceRows(4, kAllTrays4, kTray5Only4));
inline constexpr RuleInput kSourceIn[] = {{804}, {262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kRuleOwner, kSourceIn, kTrayCols, kSourceRows, P, nullptr, {},
    SlotFlags<&CQvDdmPallund_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// The sizes of each group that take no OHP insert sheets from Tray5 or Auto and no cover from another tray
// than Tray5.
inline constexpr std::array<LONG, 14> kSmall0 = {70, 278, 279, 6, 259, 280, 44, 276, 281, 30, 28, 20, 27, 37};
inline constexpr std::array<LONG, 11> kSmall1 = {88, 70, 43, 269, 279, 44, 276, 281, 82, 30, 28};
inline constexpr std::array<LONG, 12> kSmall2 = {88, 70, 278, 279, 44, 276, 281, 30, 28, 20, 27, 37};
inline constexpr std::array<LONG, 14> kSmall4 = {11, 70, 278, 279, 259, 280, 44, 276, 281, 30, 28, 20, 27, 37};
inline constexpr std::span<const LONG> kSmallByGroup[] = {kSmall0, kSmall1, kSmall2, kSmall0, kSmall4};

// 5. With OHP insert sheets from a tray, and the paper from Tray5 or Auto, none of the group's small sizes:
// the group, the sheet tray and the source read first, then only that group's rows, built with the source's
// and the tray's own values.
int OhpSmallSizesFromTray5OrAuto(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpSizeIn[] = {{804}, {262}, {8}, {265}, {389}, {481}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kRuleOwner, kOhpSizeIn,
                                                           {}, {}, A, OhpSmallSizesFromTray5OrAuto};

// 6. A cover of a group's small size only from Tray5: with a cover type (read first), the rows of every group
// in the order 1, 2, 0, 3, 4, built with the cover type's own value.
int CoverSmallSizesFromTray5(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverSizeIn[] = {{804}, {262}, {8}, {332}, {333}};
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{"CSR_PAPERSIZEtoCOVERBIN", kRuleOwner, kCoverSizeIn, kTrayCols,
                                                  {}, A, CoverSmallSizesFromTray5};

// 7. A user paper as the printed size must be registered within the printable range.
inline constexpr auto kUserSizeRows = words::GeneratedRows<3, 40>([](auto line) {
  for (LONG user : kUsers) line({user, kSameAsPaperSize, UserFlag(user)});
  for (LONG user : kUsers) line({X, user, UserFlag(user)});
});
inline constexpr RuleInput kUserSizeIn[] = {{8}, {262}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION{
    "CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION", kRuleOwner, kUserSizeIn, {}, kUserSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION>};

// 8. Both sides not on postcards and envelopes; on a user paper only when registered within the range.
inline constexpr std::array<LONG, 32> kSizeOrder = {8,   12,  9,   13,  11,  88,  70, 43, 269, 30,  28,
                                                    258, 257, 283, 282, 1,   5,   278, 279, 6, 7,   259,
                                                    280, 14,  44,  276, 3,   281, 82,  20,  27, 37};
inline constexpr LONG kOneSidedSizes[] = {70, 43, 269, 30, 28, 278, 82, 20, 27, 37};
inline constexpr auto kDuplexSizeRows =
    OutputRows<52, 0, 0, 3>(Join(kSizeOrder, kUsers), {}, {}, [](LONG size) {
      if (Among(size, kUserSizes)) return std::array<Arg, 3>{A, UserFlag(size), UserFlag(size)};
      if (Among(size, kOneSidedSizes)) return std::array<Arg, 3>{A, P, P};
      return std::array<Arg, 3>{A, A, A};
    });
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoDUPLEX{
    "CSR_PAPERSIZE_OUTPAPERtoDUPLEX", kRuleOwner, kDuplexSizeIn, kDuplexCols, kDuplexSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION>};

// ---- output paper, stapling, N-up and page composition

// 9. Postcards and envelopes from Tray5 need a thick paper type.
inline constexpr LONG kPostcardsAndEnvelopes[] = {43, 82, 278, 279, 269, 30, 28, 37, 20, 27};
inline constexpr LONG kThinTypes[] = {0, 22, 11, 12, 3, 9, 13, 14, 15, 16, 17};
inline constexpr auto kSizeTypeRows =
    words::GeneratedRows<5, 2 * std::size(kPostcardsAndEnvelopes) * std::size(kThinTypes)>([](auto line) {
      for (LONG size : kPostcardsAndEnvelopes)
        for (LONG type : kThinTypes) {
          line({kSameAsPaperSize, size, words::kTray5, type, P});
          line({size, X, words::kTray5, type, P});
        }
    });
inline constexpr RuleInput kSizeTypeIn[] = {{262}, {8}, {265}, {388}};
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kRuleOwner, kSizeTypeIn, {},
                                                  kSizeTypeRows};

// The size class of the output paper: 2 for the A3 class, 1 for the A4 class, 0 for any other.
inline constexpr RuleInput kOutputClassIn[] = {{262}};
inline constexpr Arg kOutputClassRows[] = {
    8,   2,
    12,  2,
    3,   2,
    257, 2,
    282, 2,
    9,   1,
    13,  1,
    1,   1,
    7,   1,
    258, 1,
    283, 1,
};
inline constexpr FactSpec kOutputClass{"LO_CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP", kOutputClassIn, {},
                                       kOutputClassRows};

// 10. The single staple positions anywhere; the double ones by the output size class (flag 0: the A4 class,
// flag 1: the A3 class), alternating with the pages per sheet.
inline constexpr Arg kA4Class = Flag(0), kA3Class = Flag(1);
inline constexpr auto kStapleClassRows = words::GeneratedRows<4, 7 + 4 * 6>([](auto line) {
  for (LONG free : {0, 9, 10, 2, 4, 8, 6}) line({free, X, A, A});
  for (LONG position : {1, 3, 5, 7})
    for (LONG nup : {1, 2, 4, 8, 16, 32}) {
      const bool upright = (nup == 1 || nup == 4 || nup == 16) == (position == 1 || position == 5);
      line({position, nup, upright ? kA4Class : kA3Class, upright ? kA3Class : kA4Class});
    }
});
inline constexpr RuleInput kStapleClassIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP{
    "CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP", kRuleOwner, kStapleClassIn, kPortLandCols, kStapleClassRows, P, nullptr,
    {}, MaskFlags<&CQvDdmPallund_a::LO_CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP>, FlagCall::AtFirstFlagRow};

// 11. The finisher not for the small sizes and user papers; a size or bin without a row refused.
inline constexpr LONG kFinisherSizes[] = {8, 12, 9, 13, 258, 257, 283, 282, 1, 5, 278, 7, 14, 3};
inline constexpr auto kOutBinSizeRows = OutputRows<52, 0, 0, 5>(Join(kSizeOrder, kUsers), {}, {}, [](LONG size) {
  return Among(size, kFinisherSizes) ? std::array<Arg, 5>{A, A, A, A, A} : std::array<Arg, 5>{A, A, P, A, A};
});
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kRuleOwner, kOutBinSizeIn, kOutBinCols,
                                               kOutBinSizeRows, P};

// 12. The wide 8K and 16K sizes with the 8K16K setting (806) on, the others with it off.
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE = common::OwnedBy(dumarel::CSR_8K16K_PAPERSIZE, kRuleOwner);

// 13. More pages per sheet only without poster or booklet; other page counts refused.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(dumarel::CSR_NUPtoPAGECOMPOSETYPE, kRuleOwner);

// 14. Forms are made and laid over only at one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kRuleOwner);

// 15. A poster only from the upper left; other print positions refused.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoORIGIN, kRuleOwner);

// 16. Posters one-sided, booklets on the long edge; other duplex values refused.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE =
    common::OwnedBy(dumarel::CSR_DUPLEXtoPAGECOMPOSETYPE, kRuleOwner);

// 17. No staples with posters or booklets; other staple positions refused.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION, kRuleOwner);

// 18. No forms on posters or booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kRuleOwner);

// 19. No cover on a poster.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, kRuleOwner);

// 20. Thick and special paper types from Tray5 one-sided only.
inline constexpr LONG kTray5Types[] = {0, 1, 2, 3, 9, 11, 12, 13, 14, 15, 16, 17, 22, 28, 48};
inline constexpr LONG kOneSidedTray5Types[] = {1, 2, 3, 9, 12, 22};
inline constexpr auto kDuplexTypeRows = words::GeneratedRows<5, std::size(kTray5Types)>([](auto line) {
  for (LONG type : kTray5Types) {
    const Arg both = Among(type, kOneSidedTray5Types) ? P : A;
    line({type, words::kTray5, A, both, both});
  }
});
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kRuleOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// ---- duplex, binding margin, staple positions, paper type and OHP sheets

// 21. Thick and special paper types of automatic selection one-sided only.
inline constexpr LONG kAutoTypes[] = {0, 1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 22, 28, 48};
inline constexpr LONG kOneSidedAutoTypes[] = {1, 2, 3, 12, 22};
inline constexpr auto kDuplexAutoTypeRows = words::GeneratedRows<5, std::size(kAutoTypes)>([](auto line) {
  for (LONG type : kAutoTypes) {
    const Arg both = Among(type, kOneSidedAutoTypes) ? P : A;
    line({type, words::kAutoTray, A, both, both});
  }
});
inline constexpr RuleInput kDuplexAutoTypeIn[] = {{4102}, {265}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kRuleOwner, kDuplexAutoTypeIn,
                                                   kDuplexCols, kDuplexAutoTypeRows};

// 22. A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kRuleOwner);

// 23. The binding-margin side by duplex, pages per sheet and orientation; other values refused.
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE, kRuleOwner);

// 24. A binding margin only without poster or booklet; other sides refused.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kRuleOwner);

// 25. With duplex, a double staple position in one orientation only, alternating with the pages per sheet.
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION = common::OwnedBy(dumarel::CSR_DUPLEXtoSTAPLEPOSITION, kRuleOwner);

// 26. With a binding margin, the staples on its edge.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoSTAPLEPOSITION, kRuleOwner);

// 27. No binding margin with mixed-size printing.
inline constexpr RuleInput kMarginMixIn[] = {{267}, {498}};
inline constexpr Arg kMarginMixRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_BINDINGMARGINtoMIXPRINT{"CSR_BINDINGMARGINtoMIXPRINT", kRuleOwner, kMarginMixIn, {},
                                                      kMarginMixRows};

// 28. and 29. No adjusted print position with a binding margin, a poster or a booklet.
inline constexpr RuleInput kMarginAdjustIn[] = {{267}, {4106}};
inline constexpr auto kMarginAdjustRows = words::GeneratedRows<3, 8>([](auto line) {
  for (LONG side : {6, 4, 5, 8, 3, 1, 2, 7}) line({side, P, A});
});
inline constexpr RuleSpec CSR_BINDINGMARGINtoADJUSTPRINTPOSITION{"CSR_BINDINGMARGINtoADJUSTPRINTPOSITION", kRuleOwner,
                                                                 kMarginAdjustIn, kOnOffCols, kMarginAdjustRows};
inline constexpr RuleInput kComposeAdjustIn[] = {{321}, {4106}};
inline constexpr Arg kComposeAdjustRows[] = {
    1, P, A,
    2, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoADJUSTPRINTPOSITION{
    "CSR_PAGECOMPOSETYPEtoADJUSTPRINTPOSITION", kRuleOwner, kComposeAdjustIn, kOnOffCols, kComposeAdjustRows};

// 30. and 31. SuperThick, OHP, Label and Thin paper not to the finisher, by automatic selection or from Tray5.
inline constexpr LONG kNoFinisherTypes[] = {2, 3, 9, 12};
inline constexpr RuleInput kOutBinAutoTypeIn[] = {{265}, {4102}, {266}};
inline constexpr auto kOutBinAutoTypeRows = words::GeneratedRows<7, std::size(kNoFinisherTypes)>([](auto line) {
  for (LONG type : kNoFinisherTypes) line({words::kAutoTray, type, A, A, P, A, A});
});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kRuleOwner, kOutBinAutoTypeIn,
                                                   kOutBinCols, kOutBinAutoTypeRows};
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr auto kOutBinTypeRows = words::GeneratedRows<7, std::size(kTray5Types)>([](auto line) {
  for (LONG type : kTray5Types) line({words::kTray5, type, A, A, Among(type, kNoFinisherTypes) ? P : A, A, A});
});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kRuleOwner, kOutBinTypeIn, kOutBinCols,
                                                kOutBinTypeRows};

// 32. When stapling, no cover from Tray5 while the paper is SuperThick, OHP, Label or Thin.
int NotStapled(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverTray5TypeIn[] = {{332}, {333}, {388}};
inline constexpr auto kCoverTray5TypeRows = words::GeneratedRows<4, 2 * std::size(kNoFinisherTypes)>([](auto line) {
  for (LONG cover : {1, 2})
    for (LONG type : kNoFinisherTypes) line({cover, words::kTray5, type, P});
});
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoSTAPLEPOSITION{"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", kRuleOwner,
                                                              kCoverTray5TypeIn, {}, kCoverTray5TypeRows, A,
                                                              NotStapled};

// 33. Staples need collation.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE =
    common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoCOLLATE, kRuleOwner);

// 34. The staple positions need an output paper size, the mixed-size ones "SameAsPaperSize".
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE =
    common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoDMPAPER_NONE, kRuleOwner);

// 35. Staples only into the finisher.
inline constexpr RuleInput kStapleOutBinIn[] = {{320}, {266}};
inline constexpr auto kStapleOutBinRows = words::GeneratedRows<6, 11>([](auto line) {
  line({0, A, A, A, A, A});
  for (LONG position = 1; position <= 10; ++position) line({position, P, P, A, P, P});
});
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kRuleOwner, kStapleOutBinIn,
                                                     kOutBinCols, kStapleOutBinRows};

// 36. Mixed-size stapling on "SameAsPaperSize" and the paper sizes that take it; other positions refused.
inline constexpr RuleInput kMixStapleSizeIn[] = {{262}, {8}, {320}};
inline constexpr auto kMixStapleSizeRows = words::GeneratedRows<4, 9 + 10>([](auto line) {
  for (LONG position : {0, 1, 5, 3, 7, 2, 4, 8, 6}) line({X, X, position, A});
  for (LONG size : {8, 9, 12, 13, 1, 3, 258, 257, 283, 282}) line({kSameAsPaperSize, size, X, A});
});
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kRuleOwner,
                                                        kMixStapleSizeIn, {}, kMixStapleSizeRows, P};

// 37. Mixed-size stapling only with mixed-size printing.
inline constexpr RuleInput kMixStapleMixIn[] = {{320}, {498}};
inline constexpr Arg kMixStapleMixRows[] = {
    9,  0, P,
    10, 0, P,
    9,  1, A,
    10, 1, A,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kRuleOwner, kMixStapleMixIn, {}, kMixStapleMixRows};

// 38. Mixed-size stapling at one page per sheet; other positions too.
inline constexpr RuleInput kStapleNupIn[] = {{320}, {295}};
inline constexpr auto kStapleNupRows = words::GeneratedRows<3, 10>([](auto line) {
  for (LONG position : {0, 1, 5, 3, 7, 2, 4, 8, 6}) line({position, X, A});
  line({X, 1, A});
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoNUPNUMBER{"CSR_STAPLEPOSITIONtoNUPNUMBER", kRuleOwner, kStapleNupIn, {},
                                                        kStapleNupRows, P};

// 39. The second mixed-size position by paper size and duplex edge; never on the small sizes or user papers.
struct SizeDuplex {
  LONG size, duplex;
};
inline constexpr SizeDuplex kMix2Refused[] = {
    {8, 2},   {12, 2},  {9, 3},   {13, 3},  {11, X},  {88, X},  {70, X},  {43, X},  {269, X}, {30, X},  {28, X},
    {258, 3}, {257, 2}, {283, 3}, {282, 2}, {1, 3},   {5, X},   {278, X}, {279, X}, {6, X},   {7, X},   {259, X},
    {280, X}, {14, X},  {44, X},  {276, X}, {3, 2},   {281, X}, {82, X},  {20, X},  {27, X},  {37, X},
};
inline constexpr auto kMix2DuplexRows = words::GeneratedRows<5, std::size(kMix2Refused) + 20>([](auto line) {
  for (const SizeDuplex& r : kMix2Refused) line({10, X, r.size, r.duplex, P});
  for (LONG user : kUsers) line({10, X, user, X, P});
});
inline constexpr RuleInput kMix2DuplexIn[] = {{320}, {262}, {8}, {16}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kRuleOwner,
                                                               kMix2DuplexIn, {}, kMix2DuplexRows};

// 40. Mixed-size stapling only from Auto or Tray5; other positions refused.
inline constexpr RuleInput kStapleSourceIn[] = {{320}, {265}};
inline constexpr auto kStapleSourceRows = words::GeneratedRows<3, 9 + 2 * 6>([](auto line) {
  for (LONG position : {0, 1, 5, 3, 7, 2, 4, 8, 6}) line({position, X, A});
  for (LONG mixed : {9, 10}) {
    line({mixed, words::kAutoTray, A});
    for (LONG tray : {1, 3, 2, 257}) line({mixed, tray, P});
    line({mixed, words::kTray5, A});
  }
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoINPUTBIN{"CSR_STAPLEPOSITIONtoINPUTBIN", kRuleOwner, kStapleSourceIn,
                                                       {}, kStapleSourceRows, P};

// 41. The first mixed-size position with no margin or a left one, the second with no margin or an upper one.
inline constexpr RuleInput kMixStapleMarginIn[] = {{320}, {267}};
inline constexpr Arg kMixStapleMarginRows[] = {
    9,  2, P,
    9,  3, P,
    9,  7, P,
    9,  5, P,
    9,  6, P,
    9,  8, P,
    10, 1, P,
    10, 2, P,
    10, 7, P,
    10, 4, P,
    10, 5, P,
    10, 8, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE", kRuleOwner, kMixStapleMarginIn, {}, kMixStapleMarginRows};

// 42. and 43. OHP insert sheets only on OHP paper, by automatic selection or from Tray5.
inline constexpr RuleInput kAutoTypeOhpIn[] = {{4102}, {265}, {481}};
inline constexpr Arg kAutoTypeOhpRows[] = {
    3, 7, A, A,
    X, 7, P, A,
};
inline constexpr RuleSpec CSR_APSPAPERTYPEtoOHPINSERTSHEET{"CSR_APSPAPERTYPEtoOHPINSERTSHEET", kRuleOwner,
                                                           kAutoTypeOhpIn, kOnOffCols, kAutoTypeOhpRows};
inline constexpr RuleInput kTray5TypeOhpIn[] = {{388}, {265}, {481}};
inline constexpr Arg kTray5TypeOhpRows[] = {
    3, 4, A, A,
    X, 4, P, A,
};
inline constexpr RuleSpec CSR_MSIPAPERTYPEtoOHPINSERTSHEET{"CSR_MSIPAPERTYPEtoOHPINSERTSHEET", kRuleOwner,
                                                           kTray5TypeOhpIn, kOnOffCols, kTray5TypeOhpRows};

// 44. No insert sheets from Tray5 while its paper is OHP.
inline constexpr RuleInput kOhpTray5TypeIn[] = {{481}, {389}, {388}};
inline constexpr Arg kOhpTray5TypeRows[] = {
    1, 4, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINToPAPERTYPE{"CSR_OHPINSERTSHEETBINToPAPERTYPE", kRuleOwner,
                                                           kOhpTray5TypeIn, {}, kOhpTray5TypeRows};

// 45. No OHP insert sheets with duplex.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kRuleOwner, kDuplexOhpIn,
                                                     kOnOffCols, kDuplexOhpRows};

// 46. Insert sheets from another tray than the paper ("Auto" for both allowed).
inline constexpr RuleInput kOhpSourceIn[] = {{389}, {265}, {481}};
inline constexpr auto kOhpSourceRows = words::GeneratedRows<4, 5>([](auto line) {
  for (LONG tray : {1, 3, 2, 257, 4}) line({tray, tray, 1, P});
});
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSOURCE{"CSR_OHPINSERTSHEETBINtoPAPERSOURCE", kRuleOwner,
                                                             kOhpSourceIn, {}, kOhpSourceRows};

// 47. With insert sheets and a cover, the two trays differ.
inline constexpr RuleInput kOhpCoverIn[] = {{389}, {333}, {481}, {332}};
inline constexpr auto kOhpCoverRows = words::GeneratedRows<5, 2 + 6>([](auto line) {
  line({X, X, 0, X, A});
  line({X, X, X, 0, A});
  for (LONG tray : {7, 1, 3, 2, 257, 4}) line({tray, tray, 1, X, P});
});
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoCOVERBIN{"CSR_OHPINSERTSHEETBINtoCOVERBIN", kRuleOwner, kOhpCoverIn,
                                                          {}, kOhpCoverRows};

// 48. No OHP insert sheets in a booklet; other values refused.
inline constexpr RuleInput kComposeOhpIn[] = {{321}, {481}};
inline constexpr Arg kComposeOhpRows[] = {
    0, 1, A,
    1, 1, A,
    2, 1, P,
    0, 0, A,
    1, 0, A,
    2, 0, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEToOHPINSERTSHEET{"CSR_PAGECOMPOSETYPEToOHPINSERTSHEET", kRuleOwner,
                                                              kComposeOhpIn, {}, kComposeOhpRows, P};

// 49. No OHP insert sheets into the finisher.
inline constexpr RuleInput kOutBinOhpIn[] = {{266}, {481}};
inline constexpr Arg kOutBinOhpRows[] = {
    12, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kRuleOwner,
                                                              kOutBinOhpIn, {}, kOutBinOhpRows};

// 50. No cover with a booklet partition; other values refused.
inline constexpr RuleInput kCoverPartitionIn[] = {{332}, {446}};
inline constexpr Arg kCoverPartitionRows[] = {
    0, 0, A,
    0, 1, A,
    0, 2, A,
    1, 0, A,
    1, 1, P,
    1, 2, P,
    2, 0, A,
    2, 1, P,
    2, 2, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kRuleOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows, P};

// 51. Creating a form needs its path and name.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME =
    common::OwnedBy(kelvaro::CSR_FORMDIRECTORY_REGFORMNAME, kRuleOwner);

// 52. A sample print needs collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kRuleOwner,
                                                        dumarel::kPrintTypeCollateIn, {},
                                                        dumarel::kSampleCollateRows};

// 53. Every print type but "No" needs the hard disk; columns installed, not installed; other values refused.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(common::CSR_HDD, kRuleOwner);

// User papers within the printable range.
inline constexpr PaperWindow kPrintableWindow{889, 2970, 984, 4320};

}  // namespace pallund
