// The constraint rules of CQvDdmGrivoltII on paper sources, stapling, punching and output bins, numbered by
// their place in the class's rule list (84 to 99), and the windows of its rule helpers.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltpl2_a_rules.h"

namespace grivolt::ii {

using rule_values::A;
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
// (60, 80, 100), as the paper size only; any other size allowed.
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
template <bool Finisher3>
inline constexpr auto kSizeBinRows = GeneratedRows<7, 2 * 34 + 41>([](auto line) {
  for (int block = 0; block < 2; ++block)
    for (LONG s : kBinSizes) {
      const auto r = BinResults(s, Finisher3);
      line({block == 0 ? Arg(kSameAsPaperSize) : Arg(s), block == 0 ? Arg(s) : Arg(X), r[0], r[1], r[2], r[3], r[4]});
    }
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
inline constexpr RuleGroup kSizeBinGroups[] = {{807, 3, kSizeBinRows<true>}, {0, 0, kSizeBinRows<false>}};
inline constexpr auto kSizeBinFlags = JoinFlags<
    ThreeFlagArrays<CQvDdmGrivoltPL_a, &CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
    FlagsAt<ThreeFlagArrays<CQvDdmGrivoltPL2_a, &CQvDdmGrivoltPL2_a::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, 60>>;
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, kSizeBinIn,
                                                    pl2::kOutBinCols, {}, A, nullptr, kSizeBinGroups,
                                                    kSizeBinFlags};

// 99. With "SameAsPaperSize" only Z-folding or none.
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kFoldingSizeRows[] = {
    kSameAsPaperSize, X, 0, A,
    kSameAsPaperSize, X, 1, A,
    kSameAsPaperSize, X, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kFoldingSizeIn, {}, kFoldingSizeRows,
                                                A};

}  // namespace grivolt::ii
