// The constraint rules of CQvDdmGrivoltII, numbered by their place in the class's rule list (84 to 136), its
// device-option converters and rules (numbered by their place in the device-rule list), and the windows and
// facts of its rule helpers.
#pragma once

#include <array>
#include <limits>
#include <utility>

#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltpl2_a_rules.h"
#include "settingslib/rules/common_rules.h"

namespace grivolt::ii {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmGrivoltII";

// User papers and the custom size by their shorter and longer edge, in 0.1 mm: "Auto" with the large feeder,
// the first trays, the large Tray6; the finisher tray with finisher 3, with the other, and the booklet tray.
constexpr bool NotNarrowAndVeryLong(LONG s, LONG l) { return s >= 2100 || l <= 4320; }
inline constexpr PaperWindow kLargeAutoPaper{1397, 3300, 1820, 4880, NotNarrowAndVeryLong};
inline constexpr PaperWindow kFirstTrayPaper{1397, 2970, 1820, 4320};
inline constexpr PaperWindow kLargeTray6Paper = pl2::kTray6Paper;
constexpr bool NotNarrowAndLong(LONG s, LONG l) { return s >= 2030 || l <= 3300; }
inline constexpr PaperWindow kFinisher3Paper{1820, 3300, 2030, 4320, NotNarrowAndLong};
inline constexpr PaperWindow kFinisherPaper{1820, 3300, 1820, 4880};
inline constexpr PaperWindow kBookletPaper = grivolt::kSaddleUserPaper;

// 84. "A1", "A2" and "10X11" need an output paper size.
inline constexpr RuleInput kLargeSizeIn[] = {{8}, {262}};
inline constexpr Arg kLargeSizeRows[] = {
    270, kSameAsPaperSize, P,
    66,  kSameAsPaperSize, P,
    45,  kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kLargeSizeIn, {},
                                                         kLargeSizeRows, A};

// 85, 86. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4,
// Tray6 of the feeder of kind 1, Tray6 of kind 3, Tray5); user papers by the helper's flags (0 "Auto" with
// the large feeder, 20 the first trays, 40 the large Tray6), the custom size by the custom helper's (60, 80,
// 100), as the paper size only; "Auto" takes the large sizes with the large feeder (810 = 3).
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 273, 4};
inline constexpr LONG kFirstSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  1,   5,   278, 279, 6,   7,
                                       280, 44,  276, 281, 82,  30,  28,  258, 257, 283, 282, 259, 14,  3,   261,
                                       260, 284, 285, 286, 262, 263, 264, 265, 266, 287, 288, 289, 290, 291, 292,
                                       293, 294, 295, 296, 297, 298, 299, 300, 301, 256};
inline constexpr LONG kSecondSizes[] = {9,   13,  11,  88,  70,  43,  73,  1,   5,   278, 279, 6,   7,   280,
                                        44,  276, 281, 82,  30,  28,  8,   12,  258, 257, 283, 282, 259, 14,
                                        3,   261, 260, 284, 285, 286, 262, 263, 264, 265, 266, 287, 288, 289,
                                        290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
template <bool LargeFeeder>
constexpr std::array<Arg, 8> TrayResults(LONG s) {
  if (words::IsUserSize(s)) {
    const int u1 = UserFlag(s, 0), u2 = UserFlag(s, 20), u3 = UserFlag(s, 40);
    return {LargeFeeder ? u1 : u2, u2, u2, P, P, P, u3, A};
  }
  if (s == 256) return {Flag(LargeFeeder ? 60 : 80), Flag(80), Flag(80), P, P, P, Flag(100), A};
  if (OneOf(s, {9, 13, 1, 7})) return {A, A, A, A, A, A, A, A};
  if (OneOf(s, {8, 12, 5, 258, 257, 283, 282, 259, 14, 3})) return {A, A, A, P, P, P, A, A};
  if (OneOf(s, {11, 6})) return {A, A, A, P, P, P, P, A};
  if (OneOf(s, {261, 260, 284, 285, 286})) return {LargeFeeder ? A : P, P, P, P, P, P, A, A};
  return {P, P, P, P, P, P, P, A};
}
template <bool L>
inline constexpr auto kTrayRows = GeneratedRows<10, 109>([](auto line) {
  for (LONG s : kFirstSizes) {
    const auto r = TrayResults<L>(s);
    line({kSameAsPaperSize, s, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
  }
  for (LONG s : kSecondSizes) {
    const auto r = TrayResults<L>(s);
    line({s, X, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
  }
});
inline constexpr RuleGroup kTrayGroups[] = {{810, 3, kTrayRows<true>}, {0, 0, kTrayRows<false>}};
inline constexpr auto kTrayFlags = JoinFlags<
    ThreeFlagArrays<CQvDdmGrivolt_a, &CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
    FlagsAt<ThreeFlagArrays<CQvDdmGrivoltPL2_a, &CQvDdmGrivoltPL2_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 60>>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kTrayIn, kTrayCols, {}, P, nullptr, kTrayGroups, kTrayFlags};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, language::kOhpTrayIn,
                                                  kTrayCols, {}, P, language::NoInterleafSheets, kTrayGroups,
                                                  kTrayFlags};

// 87 to 90. Saddle stitching and the saddle stapler not from Tray3, Tray4 or the small feeder's Tray6.
inline constexpr Arg kSaddleSourceCols[] = {7, 1, 3, 2, 257, 4, 11, 273};
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, A, A, A, P, P, A, P, A,
    X,  2, A, A, A, P, P, A, P, A,
    0,  1, A, A, A, P, P, A, P, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                language::kSaddleSourceIn, kSaddleSourceCols,
                                                                kSaddleSourceRows, A};
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11, 273, 264};
inline constexpr Arg kSaddleFrontRows[] = {
    11, X, 1, A, A, P, P, A, P, A, A,
    X,  2, 1, A, A, P, P, A, P, A, A,
    0,  1, 1, A, A, P, P, A, P, A, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, language::kSaddleFrontIn, kCoverTrayCols,
    kSaddleFrontRows, A};
inline constexpr Arg kSaddleCoverRows[] = {
    11, 1, A, A, P, P, A, P, A, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, production::kSaddleBackIn, kCoverTrayCols,
    kSaddleCoverRows, A};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, production::kSaddleInsertIn, kCoverTrayCols,
    kSaddleCoverRows, A};

// 91. Mixed-size positions only from "Auto" and the manual feed.
inline constexpr auto kMixTrayRows = GeneratedRows<4, 18>([](auto line) {
  for (LONG t : {1, 3, 2, 257, 11, 273}) line({9, X, t, P});
  for (LONG t : {1, 3, 2, 257, 11, 273}) line({10, X, t, P});
  for (LONG t : {1, 3, 2, 257, 11, 273}) line({X, 5, t, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 production::kMixTrayIn, {}, kMixTrayRows, A};

// 92. Folding not from Tray3, Tray4 or the small feeder's Tray6; any other source refused.
inline constexpr auto kFoldTrayRows = GeneratedRows<7, 8>([](auto line) {
  for (LONG t : {7, 1, 3, 2, 257, 4, 11, 273}) {
    const int f = OneOf(t, {2, 257, 11}) ? P : A;
    line({t, A, f, f, f, f, f});
  }
});
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, production::kFoldTrayIn,
                                                pl2::kFoldCols, kFoldTrayRows, P};

// 93 to 97. Tray3, Tray4 and Tray6 of either feeder cannot serve the pair of double staples (or of punch
// positions) the helper names, as the paper source or the tray of a cover or the insert sheets.
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, language::kSourceOnlyIn,
                                                       {}, language::kSourceTrayRows, A, nullptr, {},
                                                       language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{
    "CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner, production::kFrontTrayIn, {}, language::kCoverTrayRows, A,
    nullptr, {}, language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{
    "CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, production::kBackTrayIn, {}, language::kCoverTrayRows, A, nullptr,
    {}, language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{
    "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner, production::kInsertTrayIn, {}, language::kCoverTrayRows, A,
    nullptr, {}, language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, language::kSourceOnlyIn,
                                                      {}, language::kSourceTrayRows, A, nullptr, {},
                                                      language::kPunchTrayFlag};

// 98. The output bins each effective output size may go to (columns MainTray, 23, Finisher, BookletTray,
// FoldedPaperTray); user papers to the finisher by the helper's flags for the finisher kind (0 finisher 3,
// 20 the other) and to the booklet tray by its saddle flags (40), the custom size by the custom helper's
// (60, 80, 100), as the paper size only; any other size allowed. The helpers are asked before the rows, the
// finisher kind only when no fixed size matched.
inline constexpr RuleInput kSizeBinIn[] = {{262}, {8}, {266}};
inline constexpr LONG kBinSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257,
                                     283, 282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,
                                     276, 3,   260, 284, 285, 286, 281, 82,  30,  28};
constexpr std::array<Arg, 5> BinResults(LONG s, bool finisher3) {
  if (words::IsUserSize(s)) {
    return {A, A, UserFlag(s, finisher3 ? 0 : 20), UserFlag(s, 40), P};
  }
  if (s == 256) return {A, A, Flag(finisher3 ? 60 : 80), Flag(100), P};
  if (OneOf(s, {9, 1})) return {A, A, A, A, A};
  if (OneOf(s, {13, 258, 283, 7, 259, 44, 284, 286, 281})) return {A, A, A, P, P};
  if (OneOf(s, {11, 88, 70, 43, 73, 278, 279, 6, 82, 30, 28})) return {A, A, P, P, P};
  return {A, A, A, A, P};
}
inline constexpr auto kSizeBinFixedRows = GeneratedRows<7, 2 * 34>([](auto line) {
  for (int block = 0; block < 2; ++block)
    for (LONG s : kBinSizes) {
      const auto r = BinResults(s, false);
      line({block == 0 ? Arg(kSameAsPaperSize) : Arg(s), block == 0 ? Arg(s) : Arg(X), r[0], r[1], r[2], r[3], r[4]});
    }
});
template <bool Finisher3>
inline constexpr auto kSizeBinUserRows = GeneratedRows<7, 41>([](auto line) {
  for (LONG u : kUserSizes) {
    const auto r = BinResults(u, Finisher3);
    line({kSameAsPaperSize, u, r[0], r[1], r[2], r[3], r[4]});
  }
  {
    const auto r = BinResults(256, Finisher3);
    line({kSameAsPaperSize, 256, r[0], r[1], r[2], r[3], r[4]});
  }
  for (LONG u : kUserSizes) {
    const auto r = BinResults(u, Finisher3);
    line({u, X, r[0], r[1], r[2], r[3], r[4]});
  }
});
inline constexpr RuleGroup kSizeBinGroups[] = {{807, 3, kSizeBinUserRows<true>}, {0, 0, kSizeBinUserRows<false>}};
inline constexpr auto kSizeBinFlags = JoinFlags<
    ThreeFlagArrays<CQvDdmGrivoltPL_a, &CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
    FlagsAt<ThreeFlagArrays<CQvDdmGrivoltPL2_a, &CQvDdmGrivoltPL2_a::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, 60>>;
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, kSizeBinIn,
                                                    pl2::kOutBinCols, kSizeBinFixedRows, A, nullptr, kSizeBinGroups,
                                                    kSizeBinFlags, FlagCall::BeforeRows, nullptr,
                                                    GroupCall::AfterOwnRows};

// 99. With "SameAsPaperSize" only Z-folding or none.
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kFoldingSizeRows[] = {
    kSameAsPaperSize, X, 0, A,
    kSameAsPaperSize, X, 1, A,
    kSameAsPaperSize, X, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kFoldingSizeIn, {}, kFoldingSizeRows,
                                                A};

// ---- output, folding, tab-print and resolution rules

// Whether the output destination (444) is one of the mail boxes ("MailBox1" to "MailBox10").
bool ToMailBox(const CAttrSet& set);
// A pre-check: without a mail-box output the rule allows at once.
int NotToMailBox(CMemberLists& owner, CAttrSet& set, int* result);
// A pre-check: without Z-folding (4097 other than 1) the rule allows at once.
int NotZFolding(CMemberLists& owner, CAttrSet& set, int* result);

// Staple masks by effective output size, each size's two rows in turn: bit 0 the long edge, bit 1 the short
// edge, bits 4 and 5 saddle stitching.
inline constexpr SizeAnswer<1> kStapleMasks[] = {
    {9, {35}},   {8, {34}},   {13, {1}},   {12, {34}},  {7, {1}},    {259, {3}},  {280, {34}},
    {1, {35}},   {14, {34}},  {5, {34}},   {276, {34}}, {3, {34}},   {281, {1}},  {44, {1}},
    {260, {32}}, {261, {32}}, {285, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kEachSizeInTurn, kStapleMasks);
// No size row matched: the custom size or the user papers decide (a size input missing gives 0).
inline constexpr LONG kNoStapleMaskRow = -1;
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", grivolt::kSizeFactIn, {}, kStapleMaskRows,
                                      {}, kNoStapleMaskRow};
// The custom size and user papers by their shorter and longer edge, in 0.1 mm: saddle stitching, and both
// double-staple edges with finisher 3 and with any other finisher; a narrow sheet longer than A4 (user papers:
// as long as A4) takes none.
inline constexpr PaperWindow kSaddleStaplePaper = grivolt::kSaddleUserPaper;
constexpr bool CustomNotNarrow3(LONG s, LONG l) { return s >= 2030 || l <= 2970; }
constexpr bool CustomNotNarrow(LONG s, LONG l) { return s >= 2100 || l <= 2970; }
constexpr bool UserNotNarrow3(LONG s, LONG l) { return s >= 2030 || l < 2970; }
constexpr bool UserNotNarrow(LONG s, LONG l) { return s >= 2100 || l < 2970; }
inline constexpr PaperWindow kCustomStaplePaper3{1820, 2970, 2030, 4320, CustomNotNarrow3};
inline constexpr PaperWindow kCustomStaplePaper{1820, 2970, 2100, 4318, CustomNotNarrow};
inline constexpr PaperWindow kUserStaplePaper3{1820, 2970, 2030, 4320, UserNotNarrow3};
inline constexpr PaperWindow kUserStaplePaper{1820, 2970, 2100, 4318, UserNotNarrow};
// A user paper read once: within both staple windows (0; the other finisher's lies within finisher 3's), within
// finisher 3's only (1), within neither (2).
inline constexpr PaperWindow kAnyEdges{std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(),
                                        std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()};
inline constexpr PaperWindow kUserStapleWindows[] = {kUserStaplePaper, kUserStaplePaper3, kAnyEdges};

// Punch edges by effective output size (each size's two rows in turn) and punch holes (columns two, three, four
// holes) for an output to a mail box; the other outputs take the third class's.
inline constexpr SizeAnswer<3> kMailBoxPunchEdges[] = {
    {9, {1, 1, 1}}, {13, {1, 1, 0}}, {7, {1, 1, 1}}, {259, {1, 1, 0}}, {1, {1, 1, 1}}, {258, {1, 1, 1}},
    {283, {1, 1, 1}},
};
inline constexpr auto kMailBoxPunchRows = EffectiveSizeRows(kEachSizeInTurn, kMailBoxPunchEdges);
inline constexpr FactSpec kMailBoxPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX", pl2::kPunchFactIn,
                                            pl2::kHoleCols, kMailBoxPunchRows};

// 100. A mail-box output takes only the listed output sizes. The output selection v (444) is read once: no mail
// box (3 to 12) allows at once (group 0); else the rows of v, which carry v as their value of 444.
int MailBoxGroup(CMemberLists& owner, CAttrSet& set);
template <class Rows, size_t... V>
constexpr std::array<RuleGroup, 1 + sizeof...(V)> MailBoxGroups(std::index_sequence<V...>) {
  return {RuleGroup{0, 0, {}}, RuleGroup{0, 0, Rows::template kOf<static_cast<LONG>(V + 3)>}...};
}
inline constexpr RuleInput kMailBoxSizeIn[] = {{262}, {8}, {444}};
inline constexpr LONG kMailBoxSizes[] = {8, 12, 9, 13, 283, 282, 258, 257, 1, 5, 7, 259, 280, 14, 44, 3, 281};
struct MailBoxSizeRows {
  template <LONG V>
  static constexpr auto kOf = GeneratedRows<4, 35>([](auto line) {
    for (LONG s : kMailBoxSizes) line({kSameAsPaperSize, s, V, A});
    for (LONG s : kMailBoxSizes) line({s, X, V, A});
    line({X, X, V, P});
  });
};
inline constexpr auto kMailBoxSizeGroups = MailBoxGroups<MailBoxSizeRows>(std::make_index_sequence<10>());
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kMailBoxSizeIn, {}, {},
                                                        A, nullptr, kMailBoxSizeGroups, nullptr,
                                                        FlagCall::BeforeRows, MailBoxGroup};

// 101. Staples by the staple mask of the effective output size (flag k = bit k): corners by either edge,
// saddle stitching by either saddle bit, double staples on the side by the sheet's long-edge bit and on the
// top or bottom by the other one; no staple and mixed sizes always.
inline constexpr auto kStaplePositionRows = GeneratedRows<4, 32>([](auto line) {
  for (LONG s : {0, 9, 10}) line({s, X, A, A});
  for (LONG s : {2, 4, 8, 6}) line({s, X, AnyFlag(0, 1), AnyFlag(0, 1)});
  line({11, X, AnyFlag(4, 5), AnyFlag(4, 5)});
  for (LONG s : {1, 5, 3, 7}) {
    const bool side = s == 1 || s == 5;
    for (LONG nup : kNups)
      if (side == production::UprightCount(nup))
        line({s, nup, Flag(0), Flag(1)});
      else
        line({s, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows, P, nullptr,
    {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 102. Punch positions by the punch edges of the effective output size (flag 0 the long edge, 1 the short
// one; from the mail-box table with a mail-box output), mixed sizes unless to a mail box (flag 2). The edges
// are asked once the "None" row did not match, before the mixed-size row.
void PunchEdgeFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr auto kPunchPositionRows = GeneratedRows<4, 26>([](auto line) {
  line({0, X, A, A});
  line({5, X, Flag(2), Flag(2)});
  for (LONG p : {1, 2, 3, 4}) {
    const bool side = p == 1 || p == 3;
    for (LONG nup : kNups)
      if (side == production::UprightCount(nup))
        line({p, nup, Flag(0), Flag(1)});
      else
        line({p, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn,
                                                       kOrientationCols, kPunchPositionRows, P, nullptr, {},
                                                       PunchEdgeFlags, FlagCall::AtFirstFlagRow};

// 103. A mail-box output takes from the manual feed and by automatic selection only the listed paper types; the
// output selection read once as for 100.
inline constexpr RuleInput kMailBoxTypeIn[] = {{265}, {388}, {4102}, {444}};
struct MailBoxTypeRows {
  template <LONG V>
  static constexpr auto kOf = GeneratedRows<5, 21>([](auto line) {
    for (LONG t : {0, 22, 11, 13, 14, 15, 16, 17, 56}) line({words::kTray5, t, X, V, A});
    line({words::kTray5, X, X, V, P});
    for (LONG t : {48, 0, 22, 11, 13, 14, 15, 16, 17, 56}) line({words::kAutoTray, X, t, V, A});
    line({words::kAutoTray, X, X, V, P});
  });
};
inline constexpr auto kMailBoxTypeGroups = MailBoxGroups<MailBoxTypeRows>(std::make_index_sequence<10>());
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoPAPERTYPE{"CSR_OUTPUTSELECTIONtoPAPERTYPE", kOwner, kMailBoxTypeIn, {},
                                                         {}, A, nullptr, kMailBoxTypeGroups, nullptr,
                                                         FlagCall::BeforeRows, MailBoxGroup};

// 104, 118, 119. Inherited rules switched off.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTMODE{"CSR_ROMVERSIONtoPRINTMODE", kOwner, {}, {}, {}};

// 105. The saddle stapler delivers only to the booklet tray.
inline constexpr Arg kSaddleUseBinRows[] = {
    1, 21, A,
    1, X,  P,
    2, 21, A,
    2, X,  P,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner,
                                                        language::kSaddleUseBinIn, {}, kSaddleUseBinRows, A};

// 106, 107. The output bins of stapling and of each folding (columns MainTray, 23, Finisher, BookletTray,
// FoldedPaperTray, the ten mail boxes); a row allows only the bins it names.
inline constexpr Arg kAllBinCols[] = {1, 23, 12, 21, 20, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
struct BinsOf {
  LONG value;
  std::array<LONG, 3> bins;  // the allowed bins, 0 unused; all bins when the first is X
};
template <const auto& Table>
inline constexpr auto kBinsOfRows = GeneratedRows<16, std::size(Table)>([](auto line) {
  for (const BinsOf& b : Table) {
    std::array<int, std::size(kAllBinCols)> r{};
    for (size_t c = 0; c < r.size(); ++c)
      r[c] = b.bins[0] == X || OneOf(kAllBinCols[c].i, {b.bins[0], b.bins[1], b.bins[2]}) ? A : P;
    line({b.value, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14]});
  }
});
inline constexpr BinsOf kStapleBins[] = {
    {0, {X, 0, 0}},  {1, {12, 0, 0}}, {2, {12, 0, 0}}, {3, {12, 0, 0}}, {4, {12, 0, 0}},  {5, {12, 0, 0}},
    {6, {12, 0, 0}}, {7, {12, 0, 0}}, {8, {12, 0, 0}}, {9, {12, 0, 0}}, {10, {12, 0, 0}}, {11, {21, 0, 0}},
};
inline constexpr RuleInput kStapleBinIn[] = {{320}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kStapleBinIn, kAllBinCols,
                                                     kBinsOfRows<kStapleBins>, A};
inline constexpr BinsOf kFoldBins[] = {
    {0, {X, 0, 0}}, {1, {1, 23, 12}}, {2, {20, 0, 0}}, {3, {20, 0, 0}}, {4, {21, 0, 0}}, {5, {21, 0, 0}},
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, language::kFoldBinIn, kAllBinCols,
                                              kBinsOfRows<kFoldBins>, A};

// 108 to 110. With Z-folding, a position against the Z-fold direction (4098) by the layout: the page upright on
// the sheet (portrait with 1, 4, 16 pages per sheet, landscape with 2, 8, 32) or turned; positions no row names
// are refused.
enum class ZLayouts { Both, Upright, Turned, All };
struct ZFoldRow {
  LONG position;
  LONG direction;  // X with Both
  ZLayouts layouts;
};
template <const auto& Table>
constexpr size_t ZFoldLines() {
  size_t n = 0;
  for (const ZFoldRow& r : Table) n += r.layouts == ZLayouts::Both ? 1 : std::size(kNups);
  return n;
}
template <const auto& Table>
inline constexpr auto kZFoldRows = GeneratedRows<5, ZFoldLines<Table>()>([](auto line) {
  for (const ZFoldRow& r : Table) {
    if (r.layouts == ZLayouts::Both) {
      line({r.position, X, X, A, A});
      continue;
    }
    for (LONG nup : kNups) {
      const bool upright = production::UprightCount(nup);
      const bool port = r.layouts == ZLayouts::All || (r.layouts == ZLayouts::Upright) == upright;
      const bool land = r.layouts == ZLayouts::All || (r.layouts == ZLayouts::Upright) != upright;
      line({r.position, r.direction, nup, port ? A : P, land ? A : P});
    }
  }
});
inline constexpr ZFoldRow kZFoldPunch[] = {
    {0, X, ZLayouts::Both},    {5, X, ZLayouts::Both},    {1, 0, ZLayouts::Turned},
    {2, 1, ZLayouts::Upright}, {3, 1, ZLayouts::Turned},  {4, 0, ZLayouts::Upright},
};
inline constexpr ZFoldRow kZFoldStaple[] = {
    {0, X, ZLayouts::Both},    {9, X, ZLayouts::Both},    {10, X, ZLayouts::Both},  {4, 1, ZLayouts::All},
    {8, 0, ZLayouts::All},     {2, 0, ZLayouts::Turned},  {2, 1, ZLayouts::Upright}, {6, 0, ZLayouts::Upright},
    {6, 1, ZLayouts::Turned},  {1, 0, ZLayouts::Turned},  {3, 1, ZLayouts::Upright}, {5, 1, ZLayouts::Turned},
    {7, 0, ZLayouts::Upright},
};
inline constexpr ZFoldRow kZFoldMargin[] = {
    {0, X, ZLayouts::Both},    {3, X, ZLayouts::Both},    {7, X, ZLayouts::Both},
    {1, X, ZLayouts::Both},    {2, X, ZLayouts::Both},    {6, 1, ZLayouts::Upright},
    {8, 0, ZLayouts::Upright}, {4, 0, ZLayouts::Turned},  {5, 1, ZLayouts::Turned},
};
inline constexpr RuleInput kZFoldPunchIn[] = {{341}, {4098}, {295}, {7}};
inline constexpr RuleInput kZFoldStapleIn[] = {{320}, {4098}, {295}, {7}};
inline constexpr RuleInput kZFoldMarginIn[] = {{267}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner, kZFoldPunchIn,
                                                           kOrientationCols, kZFoldRows<kZFoldPunch>, P, NotZFolding};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner,
                                                            kZFoldStapleIn, kOrientationCols,
                                                            kZFoldRows<kZFoldStaple>, P, NotZFolding};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner,
                                                                kZFoldMarginIn, kOrientationCols,
                                                                kZFoldRows<kZFoldMargin>, P, NotZFolding};

// 111. With Z-folding, mixed-size staples and punching: small papers not at all, large ones by the direction
// and the orientation (the paper size itself).
inline constexpr RuleInput kZFoldMixIn[] = {{320}, {341}, {8}, {4098}, {7}};
inline constexpr auto kZFoldMixRows = GeneratedRows<6, 45>([](auto line) {
  constexpr LONG kMixed[][2] = {{9, X}, {10, X}, {X, 5}};
  for (const auto& m : kMixed) {
    for (LONG s : {9, 13, 1, 258, 283}) line({m[0], m[1], s, 0, P, P});
    for (LONG s : {8, 12, 3, 257, 282}) line({m[0], m[1], s, 0, P, A});
    for (LONG s : {8, 12, 3, 257, 282}) line({m[0], m[1], s, 1, A, P});
  }
});
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZFoldMixIn, kOrientationCols, kZFoldMixRows, A,
                                                               NotZFolding};

// 112. Covers and insert sheets only with no folding, Z-folding or multi-folding (columns the six foldings).
inline constexpr RuleInput kFoldCoverIn[] = {{404}, {405}, {406}, {4097}};
inline constexpr Arg kFoldCoverRows[] = {
    1, X, X, A, A, P, P, P, A,
    X, 1, X, A, A, P, P, P, A,
    X, X, 1, A, A, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, pl2::kFoldCols,
                                             kFoldCoverRows, A};

// 113. Folding refuses posters; booklets only with multi-folding (columns none, poster, booklet).
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows, A};

// 114. OHP interleaf sheets only with output "NotSpecified" (columns interleaf sheets on, off).
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr auto kSelectionOhpRows = GeneratedRows<3, 12>([](auto line) {
  line({0, A, A});
  for (LONG v : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) line({v, P, A});
});
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOnOffCols, kSelectionOhpRows, P};

// 115 to 117. No saddle stitching with an index-tab cover or insert sheets from "Tray8".
inline constexpr Arg kTabSaddleRows[] = {
    11, 1, 264, 1, P,
};
inline constexpr RuleInput kTabSaddleFrontIn[] = {{320}, {404}, {407}, {447}};
inline constexpr RuleInput kTabSaddleBackIn[] = {{320}, {405}, {408}, {447}};
inline constexpr RuleInput kTabSaddleInsertIn[] = {{320}, {406}, {409}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_FRONT{"CSR_TABPRINTtoSADDLESTAPLER_FRONT", kOwner,
                                                            kTabSaddleFrontIn, {}, kTabSaddleRows, A};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_BACK{"CSR_TABPRINTtoSADDLESTAPLER_BACK", kOwner,
                                                           kTabSaddleBackIn, {}, kTabSaddleRows, A};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET{"CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET", kOwner,
                                                                  kTabSaddleInsertIn, {}, kTabSaddleRows, A};

// 120 to 134. Printing on tab paper (967 = 1) against the other settings.
inline constexpr RuleInput kTabSourceIn[] = {{967}, {265}};
inline constexpr Arg kTabSourceRows[] = {
    1, 7,   P,
    1, 1,   P,
    1, 3,   P,
    1, 2,   P,
    1, 257, P,
    1, 11,  P,
};
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, kTabSourceIn, {}, kTabSourceRows, A};
inline constexpr RuleInput kTabPrintTypeIn[] = {{967}, {334}};
inline constexpr Arg kTabPrintTypeRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoSHINTENBOX{"CSR_TABPRINTtoSHINTENBOX", kOwner, kTabPrintTypeIn, {},
                                                   kTabPrintTypeRows, A};
inline constexpr RuleInput kTabTypeIn[] = {{967}, {265}, {388}};
inline constexpr Arg kTabTypeRows[] = {
    1, 4, 54, A,
    1, 4, 55, A,
    1, 4, X,  P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, kTabTypeIn, {}, kTabTypeRows, A};
inline constexpr RuleInput kTabCollateIn[] = {{967}, {18}};
inline constexpr Arg kTabCollateRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kOwner, kTabCollateIn, {}, kTabCollateRows,
                                                A};
inline constexpr RuleInput kTabNupIn[] = {{967}, {295}};
inline constexpr Arg kTabNupRows[] = {
    1, 2,  P,
    1, 4,  P,
    1, 8,  P,
    1, 16, P,
    1, 32, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kOwner, kTabNupIn, {}, kTabNupRows, A};
inline constexpr RuleInput kTabDuplexIn[] = {{967}, {16}};
inline constexpr Arg kTabDuplexRows[] = {
    1, 2, P,
    1, 3, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kOwner, kTabDuplexIn, {}, kTabDuplexRows, A};
inline constexpr RuleInput kTabComposeIn[] = {{967}, {321}};
inline constexpr Arg kTabComposeRows[] = {
    1, 1, P,
    1, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kTabComposeRows, A};
inline constexpr RuleInput kTabCoverIn[] = {{967}, {404}, {405}, {406}};
inline constexpr Arg kTabCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kOwner, kTabCoverIn, {}, kTabCoverRows, A};
inline constexpr RuleInput kTabOhpIn[] = {{967}, {481}};
inline constexpr Arg kTabOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kOwner, kTabOhpIn, {},
                                                       kTabOhpRows, A};
inline constexpr RuleInput kTabStapleIn[] = {{967}, {320}};
inline constexpr auto kTabStapleRows = GeneratedRows<3, 11>([](auto line) {
  for (LONG s = 1; s <= 11; ++s) line({1, s, P});
});
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kOwner, kTabStapleIn, {}, kTabStapleRows, A};
inline constexpr RuleInput kTabPunchIn[] = {{967}, {341}};
inline constexpr auto kTabPunchRows = GeneratedRows<3, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({1, p, P});
});
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kOwner, kTabPunchIn, {}, kTabPunchRows, A};
inline constexpr RuleInput kTabFoldIn[] = {{967}, {4097}};
inline constexpr Arg kTabFoldRows[] = {
    1, 4, P,
    1, 5, P,
    1, 1, P,
    1, 2, P,
    1, 3, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldIn, {}, kTabFoldRows, A};
inline constexpr RuleInput kTabBinIn[] = {{967}, {266}};
inline constexpr Arg kTabBinRows[] = {
    1, 23, A,
    1, 1,  A,
    1, X,  P,
};
inline constexpr RuleSpec CSR_TABPRINTtoOUTBIN{"CSR_TABPRINTtoOUTBIN", kOwner, kTabBinIn, {}, kTabBinRows, A};
inline constexpr RuleInput kTabSizeIn[] = {{967}, {8}, {262}};
inline constexpr Arg kTabSizeRows[] = {
    1, 9, kSameAsPaperSize, A,
    1, 1, kSameAsPaperSize, A,
    1, X, 9,                A,
    1, X, 1,                A,
    1, X, X,                P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, kTabSizeIn, {}, kTabSizeRows, A};
inline constexpr RuleInput kTabMsiIn[] = {{967}, {265}, {438}};
inline constexpr Arg kTabMsiRows[] = {
    1, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kOwner, kTabMsiIn, {}, kTabMsiRows, A};

// 135, 136. 1200 dpi only in print mode "HighMinute", and not on "A1" or "A2".
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
inline constexpr Arg kPrintModeResRows[] = {
    264,  4, P,
    776,  4, P,
    1288, 4, P,
};
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows, A};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// ---- device-option converters: each corrects the settings the device cannot carry out, and answers 1

// A colour-restricted device (1106 = 1) prints black and white with the colour adjustment "Offer".
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the mail-box sorter (772 = 0) a mail-box output goes to "NotSpecified" and the main tray.
class DEVAC_MailBox : public CAttrConverter {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBox") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// An output to a mail-box bin the device reports unusable (813 to 822 = 0) goes the same way.
class DEVAC_MailBoxBinN : public CAttrConverter {
 public:
  explicit DEVAC_MailBoxBinN(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBoxBinN") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Nothing from a Tray6 the installed feeder (810) does not give; without the large feeder (810 = 0 or 1) no
// large sizes chosen automatically and no special papers for automatic selection.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The inherited ROM adjustment switched off.
inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};

// ---- device-option rules

// 3, 4. A job owner given by name (mode 7) needs a name on the administrator's and on the users' side, unless
// the default account type (1108 = 1) or the user prompt (812 = 2) says otherwise; the rows apply only to an
// empty name.
template <DWORD NameId>
int OwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, NameId) == 0) return 0;
  *result = A;
  return 1;
}
inline constexpr Arg kJobOwnerRows[] = {
    1, X, X, 7, A,
    X, 2, X, 7, A,
    X, X, 0, 7, P,
};
inline constexpr RuleInput kJobOwnerIn[] = {{1108}, {812}, {1068}, {1031}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, kJobOwnerRows, A,
                                              OwnerNameGiven<1025>};
inline constexpr RuleInput kJobOwnerUserIn[] = {{1108}, {812}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kOwner, kJobOwnerUserIn, {},
                                                  kJobOwnerRows, A, OwnerNameGiven<1054>};

// 5. The mail-box sorter needs finisher 3 with the booklet tray; finisher 4 takes none.
inline constexpr RuleInput kFinisherSorterIn[] = {{807}, {794}, {772}};
inline constexpr Arg kFinisherSorterRows[] = {
    4, 0, 0, A,
    4, 0, 1, P,
    4, 1, 0, A,
    4, 1, 1, P,
    3, 0, 0, A,
    3, 1, 0, A,
    3, 1, 1, A,
    3, 0, 1, P,
    0, 0, 0, A,
    0, X, X, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kOwner,
                                                          kFinisherSorterIn, {}, kFinisherSorterRows, P};

// 6. Finisher 4 needs the booklet tray, finisher 3 takes no folded-paper tray, no finisher neither tray.
inline constexpr Arg kFinisherTraysRows[] = {
    4, 0, 0, P,
    4, 0, 1, P,
    4, 1, 0, A,
    4, 1, 1, A,
    3, 0, 0, A,
    3, 1, 0, A,
    3, 0, 1, P,
    3, 1, 1, P,
    0, 0, 0, A,
    0, 1, 0, P,
    0, 0, 1, P,
    0, 1, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{
    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner, pl2::kFinisherTraysIn, {}, kFinisherTraysRows, P};

}  // namespace grivolt::ii
