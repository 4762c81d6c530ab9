// The constraint rules of CQvDdmYostra on paper, duplex, staples and output bins (numbered by their place in
// the class's rule list, 60 to 81) and on punching, the offset unit, the barcode mode and the mailbox (82 to
// 105), and the windows and facts of its rule helpers.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/grivolt/grivoltii_rules.h"
#include "settingslib/models/yostra/yostra.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace yostra {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

// The class name the rules of this file trace under.
inline constexpr const char* kOwner = "CQvDdmYostra";

// User papers and the custom size by their shorter and longer edge, in 0.1 mm: the paper trays, any user
// paper, duplex, the output tray, the finisher and stapling.
constexpr bool FinisherNotNarrowAndLong(LONG s, LONG l) { return s >= 2032 || l <= 2970; }
constexpr bool StapleNotNarrowAndLong(LONG s, LONG l) { return s >= 2030 || l < 2970; }
inline constexpr PaperWindow kTrayPaper{1397, 2970, 1820, 4320};
inline constexpr PaperWindow kAnyUserPaper{889, 2970, 984, 4320};
inline constexpr PaperWindow kDuplexPaper{889, 2970, 1270, 4320};
inline constexpr PaperWindow kOutputTrayPaper{1820, 2970, 2032, 4320};
inline constexpr PaperWindow kFinisherPaper{1820, 2970, 2032, 4320, FinisherNotNarrowAndLong};
inline constexpr PaperWindow kStaplePaper{1820, 2970, 2030, 4320, StapleNotNarrowAndLong};

// The fed-size rows over (output size 262, paper size 8, ...): "SameAsPaperSize" with each size, then each
// output size with any paper size; the user papers in both runs, the custom size only in the first.
template <size_t Stride, size_t Count, class Results>
constexpr auto FedSizeRows(std::span<const LONG> sizes, bool custom, bool users, Results results) {
  std::array<Arg, Stride * Count> rows{};
  size_t at = 0;
  auto row = [&](Arg output, Arg paper, LONG size) {
    const auto r = results(size);
    if (r.size() + 2 != Stride) throw "a fed-size row has the wrong length";
    if (at + Stride > rows.size()) throw "more fed-size rows than counted";
    rows[at++] = output;
    rows[at++] = paper;
    for (const Arg& v : r) rows[at++] = v;
  };
  for (LONG s : sizes) row(kSameAsPaperSize, s, s);
  if (custom) row(kSameAsPaperSize, 256, 256);
  if (users)
    for (LONG u : kUserSizes) row(kSameAsPaperSize, u, u);
  for (LONG s : sizes) row(s, X, s);
  if (users)
    for (LONG u : kUserSizes) row(u, X, u);
  if (at != rows.size()) throw "fewer fed-size rows than counted";
  return rows;
}

// ---- paper, duplex, staple and output-bin rules

// 60, 61. The trays each fed size may come from (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray6, Tray5): the
// listed sizes from the first five by the value b, never from Tray6, always from Tray5; user papers by the
// helper's flags (0 to 19), the custom size by the custom helper's (60). The OHP insert-sheet tray takes the
// listed sizes alike, only while OHP insert sheets are on.
inline constexpr RuleInput kTrayIn[] = {{262}, {8}, {265}};
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 4};
inline constexpr LONG kTraySizes[] = {70,  11,  8,   88,  12, 6,  259, 280, 14, 5,  276, 3,  281, 44,
                                      258, 257, 283, 282, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
constexpr bool FromFirstTrays(LONG s) { return grivolt::OneOf(s, {11, 8, 12, 6, 14, 5, 3, 258, 257, 283, 282}); }
constexpr std::array<Arg, 7> TrayResults(LONG s) {
  const Arg b = words::IsUserSize(s) ? Arg(UserFlag(s)) : s == 256 ? Arg(Flag(60)) : Arg(FromFirstTrays(s) ? A : P);
  return {b, b, b, b, b, P, A};
}
inline constexpr auto kTrayRows = FedSizeRows<9, 2 * 28 + 1 + 2 * 20>(kTraySizes, true, true, TrayResults);
inline constexpr auto kOhpTrayRows = FedSizeRows<9, 2 * 28>(kTraySizes, false, false, TrayResults);
inline constexpr auto kTrayFlags =
    JoinFlags<ThreeFlagArrays<CQvDdmYostra, &CQvDdmYostra::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&CQvDdmYostra::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 60>>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kTrayIn, kTrayCols,
                                                     kTrayRows, A, nullptr, {}, kTrayFlags};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, kOhpTrayIn, kTrayCols,
                                                  kOhpTrayRows, A, grivolt::language::NoInterleafSheets};

// 62. A user paper as the fed size needs a stored size within the general window.
inline constexpr RuleInput kFedSizeIn[] = {{262}, {8}};
constexpr std::array<Arg, 1> UserPaperResult(LONG s) { return {UserFlag(s)}; }
inline constexpr auto kUserPaperRows = FedSizeRows<3, 2 * 20>({}, false, true, UserPaperResult);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kFedSizeIn, {}, kUserPaperRows, A, nullptr, {},
    SlotFlags<&CQvDdmYostra::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 63. Duplex by the fed size (columns None, LongEdge, ShortEdge): never the small sizes and envelopes; user
// papers by the helper's flags (0 to 19), the custom size by the custom helper's (20).
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr LONG kNoDuplexSizes[] = {70, 278, 279, 43, 82, 269, 20, 37, 27, 30, 28};
constexpr std::array<Arg, 3> DuplexResults(LONG s) {
  const Arg b = words::IsUserSize(s) ? Arg(UserFlag(s)) : s == 256 ? Arg(Flag(20)) : Arg(P);
  return {A, b, b};
}
inline constexpr auto kDuplexSizeRows = FedSizeRows<5, 2 * 11 + 1 + 2 * 20>(kNoDuplexSizes, true, true, DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols, kDuplexSizeRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmYostra::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&CQvDdmYostra::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>};

// The staple class of the output size (bit 0 a double staple along a long edge, bit 1 along a short edge),
// user papers by the staple window with the finisher fitted.
inline constexpr RuleInput kOutputSizeIn[] = {{262}};
inline constexpr Arg kStapleClassRows[] = {
    9,   3,
    8,   2,
    13,  1,
    12,  2,
    7,   1,
    1,   3,
    259, 3,
    280, 2,
    14,  2,
    5,   2,
    276, 2,
    3,   2,
    281, 1,
    44,  1,
    258, 1,
    257, 2,
    283, 1,
    282, 2,
};
// No row held (an absent output size gives 0 before the rows).
inline constexpr LONG kNoStapleClassRow = -1;
inline constexpr FactSpec kStapleClassFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kOutputSizeIn, {}, kStapleClassRows,
                                           {}, kNoStapleClassRow};

// Whether the sheet is in portrait, by the owner's operation.
inline constexpr GroupTest kInPortrait = PortraitTest<&CQvDdmYostra::LO_CSR_IS_PAPER_IN_PORTRAIT>;

// 64. Staple positions by the staple class (flag k = bit k): none and the mixed sizes always, the corners by
// either bit, the double staples on the left and right by the long-edge bit of a portrait sheet (the
// short-edge bit otherwise), on the top and bottom by the other.
inline constexpr RuleInput kStapleIn[] = {{320}};
inline constexpr Arg kStapleCommon[] = {
    0, A,
    9, A,
    10, A,
    2, AnyFlag(0, 1),
    4, AnyFlag(0, 1),
    8, AnyFlag(0, 1),
    6, AnyFlag(0, 1),
};
inline constexpr Arg kStaplePortraitSides[] = {
    1, Flag(0),
    5, Flag(0),
    3, Flag(1),
    7, Flag(1),
};
inline constexpr Arg kStapleLandscapeSides[] = {
    1, Flag(1),
    5, Flag(1),
    3, Flag(0),
    7, Flag(0),
};
// The sheet's turn is asked only when none of the common rows matched.
inline constexpr RuleGroup kStapleGroups[] = {{0, 0, kStaplePortraitSides, kInPortrait}, {0, 0, kStapleLandscapeSides}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleIn, {}, kStapleCommon, P, nullptr, kStapleGroups,
    MaskFlags<&CQvDdmYostra::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow, nullptr,
    GroupCall::AfterOwnRows};

// 65. The output tray and the finisher by the fed size (columns OutputTray, Finisher): never the small sizes
// and envelopes; user papers by the helper's flags (finisher 0 to 19, output tray 20 to 39), the custom size
// by the custom helper's (finisher 60, output tray 80).
inline constexpr RuleInput kSizeBinIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinCols[] = {23, 12};
inline constexpr LONG kNoOutBinSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
constexpr std::array<Arg, 2> OutBinResults(LONG s) {
  if (words::IsUserSize(s)) return {UserFlag(s, 20), UserFlag(s, 0)};
  if (s == 256) return {Flag(80), Flag(60)};
  return {P, P};
}
inline constexpr auto kSizeBinRows = FedSizeRows<4, 2 * 14 + 1 + 2 * 20>(kNoOutBinSizes, true, true, OutBinResults);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{
    "CSR_PAPERSIZEtoOUTBIN", kOwner, kSizeBinIn, kOutBinCols, kSizeBinRows, A, nullptr, {},
    JoinFlags<ThreeFlagArrays<CQvDdmYostra, &CQvDdmYostra::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<ThreeFlagArrays<CQvDdmYostra, &CQvDdmYostra::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, 60>>};

// 66. A mailbox bin takes only the listed fed sizes.
inline constexpr RuleInput kMailBoxSizeIn[] = {{262}, {8}, {444}};
inline constexpr LONG kMailBoxSizes[] = {8, 12, 9, 13, 283, 282, 258, 257, 1, 14, 5, 44, 276, 3, 281, 7, 259, 280};
constexpr std::array<Arg, 2> MailBoxSizeResult(LONG) { return {X, A}; }
inline constexpr auto kMailBoxSizeRows = words::Rows(
    FedSizeRows<4, 2 * 18>(kMailBoxSizes, false, false, MailBoxSizeResult), std::array<Arg, 4>{X, X, X, P});
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kMailBoxSizeIn, {},
                                                        kMailBoxSizeRows, A, grivolt::ii::NotToMailBox};

// 67. The custom short side not longer than the long side.
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              kCustomEdgesIn, {}, {}, A,
                                                              grivolt::pl2::CustomEdgesReversed};

// 68. Envelopes, postcards and the small photo sizes only on thick paper; no OHP on a user paper or the
// custom size (the paper type of "Tray5" or, from the other trays, of the automatic selection).
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, PaperTypeBySize};

// 69. No stapling with a poster or a booklet (columns None, Poster, Booklet).
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr auto kComposeStapleRows = GeneratedRows<4, 10>([](auto line) {
  for (LONG s = 1; s <= 10; ++s) line({s, A, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, A};

// 70. No duplex (columns None, LongEdge, ShortEdge) on special paper from "Tray5" by its paper type or
// chosen by "Auto" by its automatic-selection type.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = GeneratedRows<6, 10>([](auto line) {
  for (LONG t : {22, 1, 2, 3, 9}) line({t, X, 4, A, P, P});
  for (LONG t : {22, 1, 2, 3, 9}) line({X, t, 7, A, P, P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, A};

// 71. The binding margin side against the duplex edge (columns None, LongEdge, ShortEdge), by the sheet's
// direction; no binding margin always.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
inline constexpr const auto& kMarginPortraitRows = common::kMarginDuplexPortraitRows;
inline constexpr const auto& kMarginLandscapeRows = common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {{0, 0, kMarginPortraitRows, kInPortrait},
                                                    {0, 0, kMarginLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, A, nullptr,
    kMarginDuplexGroups};

// 72. A double staple only on the duplex binding edge, by the sheet's direction.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}};
inline constexpr Arg kDuplexStaplePortraitRows[] = {
    2, 3, P,
    2, 7, P,
    3, 1, P,
    3, 5, P,
};
inline constexpr Arg kDuplexStapleLandscapeRows[] = {
    2, 1, P,
    2, 5, P,
    3, 3, P,
    3, 7, P,
};
inline constexpr RuleGroup kDuplexStapleGroups[] = {{0, 0, kDuplexStaplePortraitRows, kInPortrait},
                                                    {0, 0, kDuplexStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn, {}, {},
                                                     A, nullptr, kDuplexStapleGroups};

// 73. The staple position on the binding margin side; no binding margin or no stapling always.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr Arg kMarginStapleRows[] = {
    0, X, A,
    X, 0, A,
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
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn,
                                                         {}, kMarginStapleRows, P};

// 74. OHP insert sheets exclude separator sheets.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// 75. A mailbox bin takes no thick, OHP or label paper from "Tray5" or chosen by "Auto".
inline constexpr RuleInput kMailBoxTypeIn[] = {{265}, {388}, {4102}, {444}};
inline constexpr Arg kMailBoxTypeRows[] = {
    4, 1, X, X, P,
    4, 2, X, X, P,
    4, 3, X, X, P,
    4, 9, X, X, P,
    4, X, X, X, A,
    7, X, 1, X, P,
    7, X, 2, X, P,
    7, X, 3, X, P,
    7, X, 9, X, P,
    7, X, X, X, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoPAPERTYPE{"CSR_OUTPUTSELECTIONtoPAPERTYPE", kOwner, kMailBoxTypeIn,
                                                         {}, kMailBoxTypeRows, A, grivolt::ii::NotToMailBox};

// 76. The positional staples need an explicit output size, the mixed-size staples "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr auto kStapleOutputRows = GeneratedRows<3, 12>([](auto line) {
  for (LONG s = 1; s <= 8; ++s) line({s, kSameAsPaperSize, P});
  for (LONG s : {9, 10}) {
    line({s, kSameAsPaperSize, A});
    line({s, X, P});
  }
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutputIn, {}, kStapleOutputRows, A};

// 77, 78. No stapling (columns the staple positions 0 to 10) of OHP or label paper from "Tray5" or chosen by
// "Auto".
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {320}};
inline constexpr RuleInput kStapleApsTypeIn[] = {{265}, {4102}, {320}};
inline constexpr Arg kStaplePositionCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr Arg kStapleTypeRows[] = {
    4, 3, A, P, P, P, P, P, P, P, P, P, P,
    4, 9, A, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr Arg kStapleApsTypeRows[] = {
    7, 3, A, P, P, P, P, P, P, P, P, P, P,
    7, 9, A, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, kStapleTypeIn, kStaplePositionCols,
                                                kStapleTypeRows, A};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPEAPS{"CSR_STAPLEtoPAPERTYPEAPS", kOwner, kStapleApsTypeIn,
                                                   kStaplePositionCols, kStapleApsTypeRows, A};

// 79, 80. OHP or label paper from "Tray5" or chosen by "Auto" goes to neither the output tray nor the
// finisher (columns OutputTray, Finisher).
inline constexpr RuleInput kBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr RuleInput kBinApsTypeIn[] = {{265}, {4102}, {266}};
inline constexpr Arg kBinTypeRows[] = {
    4, 3, P, P,
    4, 9, P, P,
};
inline constexpr Arg kBinApsTypeRows[] = {
    7, 3, P, P,
    7, 9, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kBinTypeIn, kOutBinCols,
                                                kBinTypeRows, A};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kBinApsTypeIn, kOutBinCols,
                                                   kBinApsTypeRows, A};

// 81. Any staple position needs the finisher bin.
inline constexpr RuleInput kStapleBinIn[] = {{320}, {266}};
inline constexpr auto kStapleBinRows = GeneratedRows<3, 11>([](auto line) {
  line({0, X, A});
  for (LONG s = 1; s <= 10; ++s) line({s, 12, A});
});
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kStapleBinIn, {},
                                                     kStapleBinRows, P};

// ---- punch, offset, barcode and mailbox rules

// 82. Mixed-size stapling or punching only with "SameAsPaperSize" and one of ten paper sizes; any other
// staple and punch pass at once.
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_STAPLE_MIXSIZEtoPAPERSIZE, kOwner);

// 83, 84. No punching (columns the punch positions 0 to 5) on super-thick, label or OHP paper from "Tray5" or
// chosen by "Auto".
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr RuleInput kPunchApsTypeIn[] = {{265}, {4102}, {341}};
inline constexpr Arg kPunchPositionCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kPunchTypeRows[] = {
    4, 2, A, P, P, P, P, P,
    4, 9, A, P, P, P, P, P,
    4, 3, A, P, P, P, P, P,
};
inline constexpr Arg kPunchApsTypeRows[] = {
    7, 2, A, P, P, P, P, P,
    7, 9, A, P, P, P, P, P,
    7, 3, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchPositionCols,
                                               kPunchTypeRows, A};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsTypeIn,
                                                  kPunchPositionCols, kPunchApsTypeRows, A};

// 85 to 90. The offset unit ("Pages" 1, "Units" 2) against collating, N-up, page composition, OHP insert
// sheets, covers and insert sheets, and page save.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {4121}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows, A};
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows, A};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
    2, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows, A};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetOhpRows, A};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows, A};
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr Arg kPageSaveOffsetRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPageSaveOffsetRows, A};

// 91 to 95. Paper, a cover or insert sheets from "Tray6" take only the staple and punch positions the
// helpers allow for the layout (flag 0).
inline constexpr RuleInput kSourceIn[] = {{265}};
inline constexpr RuleInput kFrontTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertTrayIn[] = {{406}, {409}};
inline constexpr Arg kSourceTray6Rows[] = {
    11, Flag(0),
};
inline constexpr Arg kCoverTray6Rows[] = {
    1, 11, Flag(0),
};
inline constexpr FlagProvider kStapleTrayFlag = FactFlag<&CQvDdmYostra::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr FlagProvider kPunchTrayFlag = FactFlag<&CQvDdmYostra::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceIn, {},
                                                       kSourceTray6Rows, A, nullptr, {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontTrayIn, {}, kCoverTray6Rows, A, nullptr, {},
                                                             kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn,
                                                            {}, kCoverTray6Rows, A, nullptr, {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertTrayIn, {}, kCoverTray6Rows, A, nullptr, {},
                                                              kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceIn, {},
                                                      kSourceTray6Rows, A, nullptr, {}, kPunchTrayFlag};

// 96 to 98. The barcode mode needs resolution "Auto" and refuses toner save and pale-ink printing.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr RuleInput kBarcodePaleIn[] = {{968}, {486}};
inline constexpr Arg kBarcodeOffRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     kBarcodeOffRows, A};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodePaleIn, {},
                                                   kBarcodeOffRows, A};

// The punch-edge masks of the output size (bit 0 a long edge, bit 1 a short edge) with two punch holes, for
// any output and for a mailbox bin (whose sizes without a punch edge keep their rows, mask 0).
inline constexpr RuleInput kPunchFactIn[] = {{262}, {445}};
inline constexpr Arg kTwoHolesCols[] = {0};
inline constexpr Arg kPunchMaskRows[] = {
    9,   3,
    8,   2,
    13,  1,
    12,  2,
    7,   1,
    259, 2,
    1,   3,
    14,  2,
    5,   2,
    276, 2,
    3,   2,
    281, 1,
    44,  1,
    258, 1,
    257, 2,
    283, 1,
    282, 2,
};
// The mailbox table holds only the sizes with a punch edge.
inline constexpr Arg kMailBoxPunchMaskRows[] = {
    9,   3,
    13,  1,
    7,   1,
    259, 1,
    1,   1,
    281, 1,
    44,  1,
    258, 1,
    283, 1,
};
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kTwoHolesCols, kPunchMaskRows};
inline constexpr FactSpec kMailBoxPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX", kPunchFactIn, kTwoHolesCols,
                                            kMailBoxPunchMaskRows};

// 99. Punch positions by the punch-edge mask of the output (flag k = bit k; from the mailbox table with a
// mailbox output, the output asked once), the left and right ones by the long-edge bit of a portrait sheet (the
// short-edge bit otherwise); no punching always, mixed sizes unless to a mailbox bin (flag 2) by their own row.
// No punching is decided before anything is asked; the sheet's orientation is asked only for a punch edge.
int NoPunching(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPunchIn[] = {{341}};
inline constexpr Arg kPunchMixRows[] = {
    5, Flag(2),
};
inline constexpr Arg kPunchPortraitRows[] = {
    1, Flag(0),
    2, Flag(1),
    3, Flag(0),
    4, Flag(1),
};
inline constexpr Arg kPunchLandscapeRows[] = {
    1, Flag(1),
    2, Flag(0),
    3, Flag(1),
    4, Flag(0),
};
inline constexpr RuleGroup kPunchSheetGroups[] = {{0, 0, kPunchPortraitRows, kInPortrait},
                                                  {0, 0, kPunchLandscapeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchIn, {},
                                                       kPunchMixRows, P, NoPunching, kPunchSheetGroups,
                                                       grivolt::ii::PunchEdgeFlags, FlagCall::BeforeRows, nullptr,
                                                       GroupCall::AfterOwnRows};

// 100. Mixed-size stapling or punching not from Tray1 to Tray4 or Tray6.
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {265}};
inline constexpr auto kMixTrayRows = GeneratedRows<4, 15>([](auto line) {
  constexpr LONG kTrays[] = {1, 3, 2, 257, 11};
  for (LONG t : kTrays) line({9, X, t, P});
  for (LONG t : kTrays) line({10, X, t, P});
  for (LONG t : kTrays) line({X, 5, t, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixTrayIn, {}, kMixTrayRows, A};

// 101, 103. OHP insert sheets (columns on, off) only without stapling and with output "NotSpecified".
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr RuleInput kStapleOhpIn[] = {{320}, {481}};
inline constexpr auto kStapleOhpRows = GeneratedRows<3, 11>([](auto line) {
  line({0, A, A});
  for (LONG s : {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}) line({s, P, A});
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, kOnOffCols, kStapleOhpRows, P};

// 102. A punch edge only on the duplex binding edge, by the sheet's direction.
inline constexpr RuleInput kPunchDuplexIn[] = {{341}, {16}};
inline constexpr Arg kPunchDuplexPortraitRows[] = {
    2, 2, P,
    4, 2, P,
    1, 3, P,
    3, 3, P,
};
inline constexpr Arg kPunchDuplexLandscapeRows[] = {
    1, 2, P,
    3, 2, P,
    2, 3, P,
    4, 3, P,
};
inline constexpr RuleGroup kPunchDuplexGroups[] = {{0, 0, kPunchDuplexPortraitRows, kInPortrait},
                                                   {0, 0, kPunchDuplexLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kPunchDuplexIn, {}, {}, A, nullptr,
    kPunchDuplexGroups};

inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr auto kSelectionOhpRows = GeneratedRows<3, 13>([](auto line) {
  line({0, A, A});
  for (LONG v : {1, 14, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) line({v, P, A});
});
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOnOffCols, kSelectionOhpRows, P};

// 104. Collating with offset per set needs the hard disk where the memory selection is 1.
inline constexpr RuleInput kOffsetPerSetIn[] = {{18}, {771}, {803}, {331}};
inline constexpr Arg kOffsetPerSetRows[] = {
    1, 0, 1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetPerSetIn, {},
                                                   kOffsetPerSetRows, A};

// 105. Mailbox bins chosen by the system (columns sorter fitted, not fitted) need the mailbox sorter.
inline constexpr RuleInput kMailBoxIn[] = {{972}, {772}};
inline constexpr Arg kMailBoxRows[] = {
    0, A, A,
    1, A, P,
};
inline constexpr RuleSpec CSR_MAILBOX{"CSR_MAILBOX", kOwner, kMailBoxIn, kOnOffCols, kMailBoxRows, P};

}  // namespace yostra
