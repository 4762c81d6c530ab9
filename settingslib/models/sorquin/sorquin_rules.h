// The constraint rules of CQvDdmSorquin, numbered by their place among the class's members (47 to 116), its
// device-option converters and rules, and the windows of its rule helpers. Rules whose inputs, rows and
// default the second Grivolt generation has as well are those rules traced under this class.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltii_rules.h"
#include "settingslib/models/sorquin/sorquin.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace sorquin {

using grivolt::OneOf;
using rule_values::A;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmSorquin";

// A rule of the second Grivolt generation with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) { return common::OwnedBy(base, kOwner); }

// User papers and the custom size by their shorter and longer edge, in 0.1 mm: the first trays and feeder
// 2's trays, both sides, the limits a user paper is registered with, the finisher with finisher 3 and with
// the other, and the booklet tray.
inline constexpr PaperWindow kFirstTrayPaper = grivolt::ii::kFirstTrayPaper;
inline constexpr PaperWindow kFeeder2Paper{2100, 2410, 2970, 3050};
inline constexpr PaperWindow kDuplexPaper{1397, 3050, 1820, 4570};
inline constexpr PaperWindow kRegisteredPaper{1000, 3050, 1480, 4570};
inline constexpr PaperWindow kFinisher3Paper{1820, 3050, 2030, 4320, grivolt::ii::NotNarrowAndLong};
inline constexpr PaperWindow kFinisherPaper{1820, 3050, 1820, 4570};
inline constexpr PaperWindow kBookletPaper{2100, 3050, 2794, 4570};
// User papers that may be saddle-stitched, and that take both double-staple edges with finisher 3 and with
// any other finisher.
inline constexpr PaperWindow kSaddleStaplePaper{2100, 3300, 2794, 4570};
inline constexpr PaperWindow kStaplePaper3 = grivolt::ii::kUserStaplePaper3;
inline constexpr PaperWindow kStaplePaper{1820, 2970, 2030, 4318, grivolt::ii::UserNotNarrow3};

// Staple masks by effective output size, each size's two rows in turn: bits 0 and 1 the double-staple edges,
// bit 5 saddle stitching.
inline constexpr SizeAnswer<1> kStapleMasks[] = {
    {9, {35}},   {8, {34}},   {13, {1}},   {12, {34}},  {7, {1}},  {259, {3}},  {280, {34}},
    {1, {35}},   {14, {34}},  {5, {34}},   {276, {34}}, {3, {34}}, {281, {1}},  {44, {1}},
    {260, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kEachSizeInTurn, kStapleMasks);
// No size row matched: the user papers decide (a size input missing gives 0).
inline constexpr LONG kNoStapleSizeRow = -1;
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", grivolt::kSizeFactIn, {}, kStapleMaskRows,
                                      {}, kNoStapleSizeRow};

// ---- paper sizes and paper sources

// 47. "A1", "A2" and "10X11" need an output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE = Traced(grivolt::ii::CSR_OUTPUTPAPERSIZEtoPAPERSIZE);

// 48, 49. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4,
// Tray6 of feeder 1, Tray6 and Tray7 of feeder 2, Tray5); user papers by the helper's flags (0 the first
// trays, 20 feeder 2's), the custom size by the custom helper's (60, 80), as the paper size only. Sizes
// without a row are refused; the interleaf tray takes no size from the manual feed, and the small sizes not
// at all.
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 273, 268, 4};
inline constexpr LONG kTraySizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  258, 257, 283, 282, 1,
                                      5,   278, 279, 6,   7,   259, 280, 14,  44,  276, 3,   260, 281, 82,
                                      30,  28,  262, 263, 264, 265, 266, 287, 288, 289, 290, 291, 292, 293,
                                      294, 295, 296, 297, 298, 299, 300, 301, 256};
inline constexpr LONG kInterleafSizes[] = {8,   12,  9,   13,  11,  258, 257, 283, 282, 1,   5,   6,   7,
                                           259, 14,  3,   262, 263, 264, 265, 266, 287, 288, 289, 290, 291,
                                           292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 256};
constexpr std::array<Arg, 9> TrayResults(LONG s, bool interleaf) {
  const int manual = interleaf ? P : A;
  if (words::IsUserSize(s)) {
    const int u1 = UserFlag(s, 0), u2 = UserFlag(s, 20);
    return {u1, u1, u1, P, P, P, u2, u2, manual};
  }
  if (s == 256) return {Flag(60), Flag(60), Flag(60), P, P, P, Flag(80), Flag(80), manual};
  if (OneOf(s, {9, 13, 1, 7})) return {A, A, A, A, A, A, A, A, manual};
  if (OneOf(s, {8, 12, 11, 258, 257, 283, 282, 5, 6, 259, 14, 3})) return {A, A, A, P, P, P, P, P, manual};
  return {P, P, P, P, P, P, P, P, manual};
}
template <const auto& Sizes, bool Interleaf>
inline constexpr auto kSourceSizeRows = GeneratedRows<11, 2 * std::size(Sizes) - 1>([](auto line) {
  for (int pass = 0; pass < 2; ++pass)
    for (LONG s : Sizes) {
      if (pass == 1 && s == 256) continue;
      const auto r = TrayResults(s, Interleaf);
      line({pass == 0 ? Arg(kSameAsPaperSize) : Arg(s), pass == 0 ? Arg(s) : Arg(X), r[0], r[1], r[2], r[3], r[4],
            r[5], r[6], r[7], r[8]});
    }
});
inline constexpr auto kTrayFlags = JoinFlags<
    ThreeFlagArrays<CQvDdmGrivolt_a, &CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
    FlagsAt<ThreeFlagArrays<CQvDdmGrivoltPL2_a, &CQvDdmGrivoltPL2_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 60>>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, grivolt::kTrayIn,
                                                     kTrayCols, kSourceSizeRows<kTraySizes, false>, P, nullptr, {},
                                                     kTrayFlags};
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, grivolt::language::kOhpTrayIn,
                                                  kTrayCols, kSourceSizeRows<kInterleafSizes, true>, P,
                                                  grivolt::language::NoInterleafSheets, {}, kTrayFlags};

// 50. A user paper printed must lie within the limits a user paper is registered with.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, grivolt::kUserPaperIn, {}, grivolt::kUserPaperRows, A,
    nullptr, {}, SlotFlags<&CQvDdmSorquin::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 20>};

// ---- duplex and staple positions

// 51. Cards, envelopes and small sizes on one side only; the custom size as the paper size by the custom
// helper's answer (flag 20), then user papers on both sides by the helper's flags.
inline constexpr LONG kOneSidedSizes[] = {88, 70, 43, 73, 278, 279, 82, 30, 28};
inline constexpr auto kDuplexOutRows = GeneratedRows<5, 59>([](auto line) {
  for (LONG s : kOneSidedSizes) line({kSameAsPaperSize, s, A, P, P});
  line({kSameAsPaperSize, 256, A, Flag(20), Flag(20)});
  for (LONG u : kUserSizes) line({kSameAsPaperSize, u, A, UserFlag(u), UserFlag(u)});
  for (LONG s : kOneSidedSizes) line({s, X, A, P, P});
  for (LONG u : kUserSizes) line({u, X, A, UserFlag(u), UserFlag(u)});
});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, grivolt::kDuplexOutIn, grivolt::kDuplexCols, kDuplexOutRows, A,
    nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&CQvDdmSorquin::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER, 0>, 20>>};

// 52. Staples by the staple mask of the effective output size, as the second generation's; 81 switched off.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION = Traced(grivolt::ii::CSR_PAPERSIZEtoSTAPLEPOSITION);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, {}, {}, {}};

// ---- saddle stitching, folding and cover trays

// 53. The output bins each effective output size may go to (columns MainTray, 23, Finisher, BookletTray,
// FoldedPaperTray); user papers to the finisher by the helper's flags for the finisher kind (0 finisher 3, 20
// the other) and to the booklet tray by its flags (40), the custom size by the custom helper's (60, 80, 100),
// as the paper size only; any other size allowed. The helpers are asked before the rows, the finisher kind only
// when no fixed size matched.
inline constexpr LONG kBinSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257,
                                     283, 282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,
                                     276, 3,   260, 284, 285, 286, 281, 82,  30,  28};
constexpr std::array<Arg, 5> BinResults(LONG s, bool finisher3) {
  if (words::IsUserSize(s)) return {A, A, UserFlag(s, finisher3 ? 0 : 20), UserFlag(s, 40), P};
  if (s == 256) return {A, A, Flag(finisher3 ? 60 : 80), Flag(100), P};
  if (OneOf(s, {9, 1})) return {A, A, A, A, A};
  if (OneOf(s, {13, 261, 258, 283, 7, 259, 44, 284, 285, 286, 281})) return {A, A, A, P, P};
  if (OneOf(s, {11, 88, 70, 43, 73, 278, 279, 6, 82, 30, 28})) return {A, A, P, P, P};
  return {A, A, A, A, P};
}
inline constexpr auto kSizeBinFixedRows = GeneratedRows<7, 2 * 34>([](auto line) {
  for (int pass = 0; pass < 2; ++pass)
    for (LONG s : kBinSizes) {
      const auto r = BinResults(s, false);
      line({pass == 0 ? Arg(kSameAsPaperSize) : Arg(s), pass == 0 ? Arg(s) : Arg(X), r[0], r[1], r[2], r[3], r[4]});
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
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{
    "CSR_OUTPAPERtoSADDLESTICH", kOwner, grivolt::language::kSizeBinIn, grivolt::pl2::kOutBinCols,
    kSizeBinFixedRows, A, nullptr, kSizeBinGroups, grivolt::ii::kSizeBinFlags, FlagCall::BeforeRows, nullptr,
    GroupCall::AfterOwnRows};

// 56, 57. The saddle unit (4112: 2 stitching, 1 folding) not on special papers from the manual feed, nor on
// those chosen by automatic selection.
inline constexpr RuleInput kTraySaddleIn[] = {{388}, {4102}, {265}, {4112}};
inline constexpr auto kTraySaddleRows = GeneratedRows<5, 9>([](auto line) {
  for (LONG t : {22, 56, 9, 54, 55, 3}) line({t, X, words::kTray5, 2, P});
  for (LONG t : {22, 56, 54}) line({X, t, words::kAutoTray, 2, P});
});
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kTraySaddleIn, {}, kTraySaddleRows, A};
inline constexpr auto kTrayFoldRows = GeneratedRows<5, 7>([](auto line) {
  for (LONG t : {56, 9, 54, 55, 3}) line({t, X, words::kTray5, 1, P});
  for (LONG t : {56, 54}) line({X, t, words::kAutoTray, 1, P});
});
inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD{"CSR_INPUTBINtoFINISHINGFOLD", kOwner, kTraySaddleIn, {},
                                                      kTrayFoldRows, A};

// 58, 59. The same papers for a cover or the insert sheets from the manual feed; otherwise the helper
// decides the rule.
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {4112}};
inline constexpr auto kCoverSaddleRows = GeneratedRows<3, 6>([](auto line) {
  for (LONG t : {22, 56, 9, 54, 55, 3}) line({t, 2, P});
});
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn,
                                                          {}, kCoverSaddleRows, A, grivolt::production::kCoverHook};
inline constexpr auto kCoverFoldRows = GeneratedRows<3, 5>([](auto line) {
  for (LONG t : {56, 9, 54, 55, 3}) line({t, 1, P});
});
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD{"CSR_COVERBINtoFINISHINGFOLD", kOwner, kCoverSaddleIn, {},
                                                      kCoverFoldRows, A, grivolt::production::kCoverHook};

// 60 to 63. A saddle-stitched or folded set only from "Auto", Tray1, Tray2 and the manual feed (columns Auto,
// Tray1, Tray2, Tray3, Tray4, Tray5, Tray6 of either feeder, Tray7), its covers and insert sheets also from
// Tray8 (columns Tray1, Tray2, Tray3, Tray4, Tray5, the Tray6s, Tray7, Tray8).
inline constexpr Arg kSaddleSourceCols[] = {7, 1, 3, 2, 257, 4, 11, 273, 268};
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, A, A, A, P, P, A, P, P, P,
    X,  2, A, A, A, P, P, A, P, P, P,
    0,  1, A, A, A, P, P, A, P, P, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                grivolt::language::kSaddleSourceIn,
                                                                kSaddleSourceCols, kSaddleSourceRows, A};
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11, 273, 268, 264};
inline constexpr Arg kSaddleFrontRows[] = {
    11, X, 1, A, A, P, P, A, P, P, P, A,
    X,  2, 1, A, A, P, P, A, P, P, P, A,
    0,  1, 1, A, A, P, P, A, P, P, P, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, grivolt::language::kSaddleFrontIn, kCoverTrayCols,
    kSaddleFrontRows, A};
inline constexpr Arg kSaddleCoverRows[] = {
    11, 1, A, A, P, P, A, P, P, P, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, grivolt::production::kSaddleBackIn, kCoverTrayCols,
    kSaddleCoverRows, A};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, grivolt::production::kSaddleInsertIn, kCoverTrayCols,
    kSaddleCoverRows, A};

// ---- printing on tab paper

// 64. Tab paper only from Tray1, Tray2 and the manual feed; 65 to 78 as the second generation's.
inline constexpr auto kTabSourceRows = GeneratedRows<3, 6>([](auto line) {
  for (LONG t : {7, 2, 257, 11, 273, 268}) line({1, t, P});
});
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, grivolt::ii::kTabSourceIn, {},
                                                 kTabSourceRows, A};
inline constexpr RuleSpec CSR_TABPRINTtoSHINTENBOX = Traced(grivolt::ii::CSR_TABPRINTtoSHINTENBOX);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE = Traced(grivolt::ii::CSR_TABPRINTtoPAPERTYPE);
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE = Traced(grivolt::ii::CSR_TABPRINTtoCOLLATE);
inline constexpr RuleSpec CSR_TABPRINTtoNUP = Traced(grivolt::ii::CSR_TABPRINTtoNUP);
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX = Traced(grivolt::ii::CSR_TABPRINTtoDUPLEX);
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE = Traced(grivolt::ii::CSR_TABPRINTtoPAGECOMPOSE);
inline constexpr RuleSpec CSR_TABPRINTtoCOVER = Traced(grivolt::ii::CSR_TABPRINTtoCOVER);
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET = Traced(grivolt::ii::CSR_TABPRINTtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE = Traced(grivolt::ii::CSR_TABPRINTtoSTAPLE);
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH = Traced(grivolt::ii::CSR_TABPRINTtoPUNCH);
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING = Traced(grivolt::ii::CSR_TABPRINTtoFOLDING);
inline constexpr RuleSpec CSR_TABPRINTtoOUTBIN = Traced(grivolt::ii::CSR_TABPRINTtoOUTBIN);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE = Traced(grivolt::ii::CSR_TABPRINTtoPAPERSIZE);
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT = Traced(grivolt::ii::CSR_TABPRINTtoMSIORIENT);

// ---- paper types

// 54. Envelopes, postcards and small cards need thick paper, index paper A4 or 8.5X11, and OHP film neither a
// user paper nor the custom size; the type is the manual feed's, else the one for automatic selection.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, PaperTypeBySize};

// 55. Special papers from the manual feed, and reversed or index paper by automatic selection, on one side only
// (columns None, LongEdge, ShortEdge).
inline constexpr auto kDuplexTypeRows = GeneratedRows<6, 8>([](auto line) {
  for (LONG t : {22, 2, 9, 54, 55, 3}) line({t, X, words::kTray5, A, P, P});
  for (LONG t : {22, 54}) line({X, t, words::kAutoTray, A, P, P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, grivolt::language::kDuplexTypeIn,
                                                grivolt::kDuplexCols, kDuplexTypeRows, A};

// 79, 80. The output bins of special papers from the manual feed and by automatic selection (columns MainTray,
// 23, Finisher, BookletTray, FoldedPaperTray); super-thick paper to the finisher only with finisher 4.
// The finisher kind is read when the rows reach super-thick paper: flag 0 holds with finisher 4.
void Finisher4Flag(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr Arg kOutBinTypeRows[] = {
    4, 56, A, A, A,       P, A,
    4, 1,  A, A, A,       A, P,
    4, 9,  A, A, P,       P, P,
    4, 54, A, A, A,       P, P,
    4, 55, A, A, P,       P, P,
    4, 3,  A, A, P,       P, P,
    4, 2,  A, A, Flag(0), A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, grivolt::production::kOutBinTypeIn,
                                                grivolt::pl2::kOutBinCols, kOutBinTypeRows, A, nullptr, {},
                                                Finisher4Flag, FlagCall::AtFirstFlagRow};
inline constexpr Arg kOutBinTypeApsRows[] = {
    7, 56, A, A, A, P, A,
    7, 1,  A, A, A, A, P,
    7, 54, A, A, A, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner,
                                                   grivolt::production::kOutBinTypeApsIn, grivolt::pl2::kOutBinCols,
                                                   kOutBinTypeApsRows, A};

// 82 to 84. Staples and saddle stitching by the paper type from the manual feed, by automatic selection and
// of a cover or the insert sheets from the manual feed (columns the staple positions 0 to 11).
struct StapleTypeRow {
  LONG type;
  int positions;  // positions 1 to 10
  int saddle;     // position 11
};
inline constexpr StapleTypeRow kStapleTypes[] = {{22, A, P}, {56, A, P}, {2, P, A}, {9, P, P},
                                                 {54, A, P}, {55, P, P}, {3, P, P}};
// The rows over (source, type, positions) or, without a source, over (type, positions).
template <bool WithSource>
inline constexpr auto kStapleTypeRows = GeneratedRows<WithSource ? 14 : 13, std::size(kStapleTypes)>([](auto line) {
  for (const StapleTypeRow& r : kStapleTypes) {
    const int p = r.positions;
    if constexpr (WithSource)
      line({words::kTray5, r.type, A, p, p, p, p, p, p, p, p, p, p, r.saddle});
    else
      line({r.type, A, p, p, p, p, p, p, p, p, p, p, r.saddle});
  }
});
inline constexpr RuleInput kSourceStapleIn[] = {{265}, {388}, {320}};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, kSourceStapleIn,
                                                grivolt::production::kStapleCols, kStapleTypeRows<true>, A};
inline constexpr RuleInput kApsStapleIn[] = {{265}, {4102}, {320}};
inline constexpr auto kApsStapleRows = GeneratedRows<14, 3>([](auto line) {
  for (LONG t : {22, 56, 54}) line({words::kAutoTray, t, A, A, A, A, A, A, A, A, A, A, A, P});
});
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPEAPS{"CSR_STAPLEtoPAPERTYPEAPS", kOwner, kApsStapleIn,
                                                   grivolt::production::kStapleCols, kApsStapleRows, A};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner,
                                                  grivolt::production::kCoverStapleIn,
                                                  grivolt::production::kStapleCols, kStapleTypeRows<false>, A,
                                                  grivolt::production::kCoverHook};

// 97 to 99. No punching of punched paper by automatic selection, nor of special papers from the manual feed
// or as a cover or the insert sheets from it (columns the punch positions 0 to 5).
inline constexpr RuleInput kApsPunchIn[] = {{265}, {4102}, {341}};
inline constexpr Arg kApsPunchRows[] = {
    7, 56, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kApsPunchIn,
                                                          grivolt::production::kPunchCols, kApsPunchRows, A};
inline constexpr LONG kUnpunchedTypes[] = {56, 2, 9, 55, 3};
inline constexpr RuleInput kSourcePunchIn[] = {{265}, {388}, {341}};
inline constexpr auto kSourcePunchRows = GeneratedRows<8, 5>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({words::kTray5, t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kSourcePunchIn,
                                                       grivolt::production::kPunchCols, kSourcePunchRows, A};
inline constexpr auto kCoverPunchRows = GeneratedRows<7, 5>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner,
                                                      grivolt::production::kCoverPunchIn,
                                                      grivolt::production::kPunchCols, kCoverPunchRows, A,
                                                      grivolt::production::kCoverHook};

// 100. OHP interleaf sheets only with OHP film from the manual feed: the type and source are read first, then
// the row built from them is tested.
int OhpFilmFromManualFeed(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeInterleafIn[] = {{265}, {388}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kTypeInterleafIn, {},
                                                        {}, A, OhpFilmFromManualFeed};

// ---- output bins, trays and staple and punch positions

// 86. The saddle stapler delivers only to the booklet tray.
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER = Traced(grivolt::ii::CSR_OUTBINtoUSE_SADDLESTAPLER);

// 87. Stapling to the finisher, saddle stitching to the booklet tray (columns MainTray, 23, Finisher,
// BookletTray, FoldedPaperTray).
inline constexpr auto kStapleBinRows = GeneratedRows<6, 12>([](auto line) {
  line({0, A, A, A, A, A});
  for (LONG s = 1; s <= 10; ++s) line({s, P, P, A, P, P});
  line({11, P, P, P, A, P});
});
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner,
                                                     grivolt::production::kOutBinStapleIn,
                                                     grivolt::pl2::kOutBinCols, kStapleBinRows, A};

// 88. Mixed-size positions only from "Auto" and the manual feed.
inline constexpr LONG kRestrictedTrays[] = {2, 257, 11, 273, 268};
inline constexpr auto kMixTrayRows = GeneratedRows<4, 21>([](auto line) {
  constexpr LONG kTrays[] = {1, 3, 2, 257, 11, 273, 268};
  for (LONG t : kTrays) line({9, X, t, P});
  for (LONG t : kTrays) line({10, X, t, P});
  for (LONG t : kTrays) line({X, 5, t, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 grivolt::production::kMixTrayIn, {}, kMixTrayRows, A};

// 106 to 110. Tray3, Tray4, the Tray6s and Tray7 cannot serve the pair of double staples (or of punch
// positions) the helper names, as the paper source or the tray of a cover or the insert sheets.
inline constexpr auto kSourceTrayRows = GeneratedRows<2, 5>([](auto line) {
  for (LONG t : kRestrictedTrays) line({t, Flag(0)});
});
inline constexpr auto kCoverTrayRows = GeneratedRows<3, 5>([](auto line) {
  for (LONG t : kRestrictedTrays) line({1, t, Flag(0)});
});
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner,
                                                       grivolt::language::kSourceOnlyIn, {}, kSourceTrayRows, A,
                                                       nullptr, {}, grivolt::language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{
    "CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner, grivolt::production::kFrontTrayIn, {}, kCoverTrayRows, A, nullptr,
    {}, grivolt::language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{
    "CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, grivolt::production::kBackTrayIn, {}, kCoverTrayRows, A, nullptr,
    {}, grivolt::language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{
    "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner, grivolt::production::kInsertTrayIn, {}, kCoverTrayRows, A,
    nullptr, {}, grivolt::language::kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner,
                                                      grivolt::language::kSourceOnlyIn, {}, kSourceTrayRows, A,
                                                      nullptr, {}, grivolt::language::kPunchTrayFlag};

// ---- folding

// 89. Folding only from "Auto", Tray1, Tray2 and the manual feed; any other source refused (columns the six
// foldings).
inline constexpr auto kFoldTrayRows = GeneratedRows<7, 9>([](auto line) {
  for (LONG t : {7, 1, 3, 2, 257, 4, 11, 273, 268}) {
    const int f = OneOf(t, {2, 257, 11, 273, 268}) ? P : A;
    line({t, A, f, f, f, f, f});
  }
});
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, grivolt::production::kFoldTrayIn,
                                                grivolt::pl2::kFoldCols, kFoldTrayRows, P};

// 90 to 96. Z-folding by direction, folding with covers, and page composition, as the second generation's.
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH = Traced(grivolt::ii::CSR_DIRECTION_OF_ZFOLDINGtoPUNCH);
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE = Traced(grivolt::ii::CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE);
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE =
    Traced(grivolt::ii::CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE);
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE =
    Traced(grivolt::ii::CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE);
inline constexpr RuleSpec CSR_FOLDINGtoCOVER = Traced(grivolt::ii::CSR_FOLDINGtoCOVER);
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING = Traced(grivolt::ii::CSR_PAGECOMPOSEtoFOLDING);

// 95. Folding by the special paper types, from the manual feed by its type, from "Auto" by the type for
// automatic selection (columns the six foldings).
struct FoldTypeRow {
  LONG type;
  std::array<int, 6> foldings;
};
inline constexpr FoldTypeRow kManualFoldTypes[] = {
    {56, {A, A, A, A, P, P}}, {1, {A, P, P, P, A, A}},  {2, {A, P, P, P, A, A}}, {9, {A, P, P, P, P, P}},
    {54, {A, P, P, P, P, P}}, {55, {A, P, P, P, P, P}}, {3, {A, P, P, P, P, P}},
};
inline constexpr FoldTypeRow kApsFoldTypes[] = {
    {56, {A, A, A, A, P, P}}, {1, {A, P, P, P, A, A}}, {54, {A, P, P, P, P, P}}};
inline constexpr auto kTypeFoldRows = GeneratedRows<9, 10>([](auto line) {
  for (const FoldTypeRow& r : kManualFoldTypes) {
    const auto& f = r.foldings;
    line({r.type, X, words::kTray5, f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  for (const FoldTypeRow& r : kApsFoldTypes) {
    const auto& f = r.foldings;
    line({X, r.type, words::kAutoTray, f[0], f[1], f[2], f[3], f[4], f[5]});
  }
});
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, grivolt::pl2::kTypeFoldIn,
                                                 grivolt::pl2::kFoldCols, kTypeFoldRows, A};

// 111. With "SameAsPaperSize" only Z-folding or none, as the second generation's.
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING = Traced(grivolt::ii::CSR_OUTPAPERtoFOLDING);

// ---- index tabs, resolution and the rules switched off

// 101 to 103. No saddle stitching with an index-tab cover or insert sheets from Tray8.
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_FRONT = Traced(grivolt::ii::CSR_TABPRINTtoSADDLESTAPLER_FRONT);
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_BACK = Traced(grivolt::ii::CSR_TABPRINTtoSADDLESTAPLER_BACK);
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET =
    Traced(grivolt::ii::CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET);

// 104, 105. 1200 dpi not in print mode "Normal", nor on "A1" or "A2".
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, grivolt::ii::kPrintModeResIn,
                                                    {}, kPrintModeResRows, A};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = Traced(grivolt::ii::CSR_RESOLUTIONtoPAPERSIZE);

// 85, 112 to 116. Inherited rules switched off.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTMODE{"CSR_ROMVERSIONtoPRINTMODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_POLISH{"CSR_POLISH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, {}, {}, {}};

// ---- device-option converters: each corrects the settings the device cannot carry out, and answers 1

// The inherited ROM and polish adjustments switched off.
using grivolt::ii::DEVAC_ROMVERSION;
inline constexpr OffDeviceSpec DEVAC_POLISH{"DEVAC_POLISH"};

// Without the offset tray (770 = 0) and without a finisher (807 = 0) no offset catch.
class DEVAC_HddToOffset : public CAttrConverter {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HddToOffset") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A tray of a feeder that is not installed (810: 0 none, 1 the one-tray feeder, 2 the two-tray one) falls back:
// the paper source and the interleaf tray (interleaf sheets off) to "Auto", the cover and insert-sheet trays
// to Tray1.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The paper and output sizes the device's paper-size group (804) does not offer fall back to A4 and to
// "SameAsPaperSize".
inline constexpr LONG kGroup034[] = {0, 3, 4, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kNotInGroup034[] = {12, 43, 73, 257, 258, 282, 283, 82, kListEnd};
inline constexpr LONG kNotInGroup1[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, kListEnd};
inline constexpr LONG kNotInGroup2[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {
    {kGroup034, kNotInGroup034}, {kGroup1, kNotInGroup1}, {kGroup2, kNotInGroup2}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks};

// ---- device-option rules

// A job owner given by name needs a name on both sides, as the second generation's.
inline constexpr RuleSpec DEVCSR_JobOwnerName = Traced(grivolt::ii::DEVCSR_JobOwnerName);
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser = Traced(grivolt::ii::DEVCSR_JobOwnerNameUser);

}  // namespace sorquin
