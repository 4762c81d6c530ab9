// The constraint rules of CQvDdmGrivoltPL2_a, numbered by their place among the class's members (21 to 84 and
// 90), its device-option converters, and the windows and facts of its rule helpers. Rules whose rows it shares
// with CQvDdmGrivoltPL_a are those rules traced under this class.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/grivolt/grivoltpl_a_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/switch_first_rule_kit.h"

namespace grivolt::pl2 {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmGrivoltPL2_a";

// A rule of the second class with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) { return common::OwnedBy(base, kOwner); }

// The custom size (555, 556) and user papers by their shorter and longer edge, in 0.1 mm: the tray windows,
// both sides, saddle stitching, and the corner and side staples (user papers and the custom size differ).
inline constexpr PaperWindow kFirstTrayPaper = production::kFirstTrayUserPaper;
inline constexpr PaperWindow kSecondTrayPaper = language::kSecondTrayUserPaper;
inline constexpr PaperWindow kTray6Paper = language::kThirdTrayUserPaper;
inline constexpr PaperWindow kDuplexPaper = grivolt::kDuplexUserPaper;
inline constexpr PaperWindow kSaddlePaper = grivolt::kSaddleUserPaper;
inline constexpr PaperWindow kUserStaplePaper = production::kDoubleStapleUserPaper;
constexpr bool CustomNotNarrowAndLong(LONG shortEdge, LONG longEdge) { return shortEdge >= 2032 || longEdge <= 2970; }
inline constexpr PaperWindow kCustomStaplePaper{1820, 2970, 2032, 4318, CustomNotNarrowAndLong};
// Whether the custom size of the set lies in the window (an edge that cannot be read lies in none).
bool CustomSizeIn(const CAttrSet* set, const PaperWindow& window);
// The custom paper's short and long edge from one read of each side, for several windows.
struct CustomEdges {
  LONG shortEdge, longEdge;
};
CustomEdges CustomPaperEdges(const CAttrSet* set);
bool EdgesIn(const CustomEdges& edges, const PaperWindow& window);

// Punch edges by effective output size, each size's two rows in turn, and punch holes (columns two, three, four
// holes): bit 0 the long edge, bit 1 the short edge.
inline constexpr RuleInput kPunchFactIn[] = {{262}, {8}, {445}};
inline constexpr Arg kHoleCols[] = {0, 2, 1};
inline constexpr SizeAnswer<3> kPunchEdges[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {13, {1, 1, 0}},  {12, {2, 2, 0}},  {7, {1, 1, 1}},   {259, {3, 1, 0}},
    {280, {2, 0, 0}}, {1, {3, 1, 1}},   {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},
    {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}}, {281, {1, 1, 1}}, {44, {1, 1, 1}},
};
inline constexpr auto kPunchEdgeRows = EffectiveSizeRows(kEachSizeInTurn, kPunchEdges);
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kHoleCols, kPunchEdgeRows};

// ---- paper, duplex and output rules

// 21. The custom size's short edge (555) no longer than its long edge (556).
int CustomEdgesReversed(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{
    "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner, kCustomEdgesIn, {}, {}, A, CustomEdgesReversed};

// 22, 23. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray6,
// Tray5), as the second class's, and the custom size by its helper's flags (60 the first trays, 100 Tray6).
inline constexpr LONG kTraySizes[] = {270, 66,  9,   13,  11,  88,  70,  43,  73,  1,   5,   278, 279, 6,   7,
                                      280, 44,  277, 276, 281, 82,  30,  28,  8,   12,  261, 258, 257, 283, 282,
                                      259, 14,  3,   260, 284, 285, 286, 262, 263, 264, 265, 266, 287, 288, 289,
                                      290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 256};
template <bool LargeFeeder>
constexpr std::array<Arg, 7> TrayResults(LONG s) {
  if (s == 256) return {Flag(60), Flag(60), Flag(60), P, P, LargeFeeder ? Flag(100) : P, A};
  return language::TrayResults<LargeFeeder>(s);
}
inline constexpr auto kTrayRowsLarge = SizeRows<7, 115>(kTraySizes, TrayResults<true>, 277);
inline constexpr auto kTrayRowsOther = SizeRows<7, 115>(kTraySizes, TrayResults<false>, 277);
inline constexpr RuleGroup kTrayGroups[] = {{810, 3, kTrayRowsLarge}, {0, 0, kTrayRowsOther}};
inline constexpr auto kTrayFlags = JoinFlags<
    language::kTrayFlags,
    FlagsAt<ThreeFlagArrays<CQvDdmGrivoltPL2_a, &CQvDdmGrivoltPL2_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 60>>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kTrayIn, kTrayCols, {}, P, nullptr, kTrayGroups, kTrayFlags};
// The OHP insert-sheet tray as the paper source, asked only with interleaf sheets on: 481, read first, off
// allows at once.
inline constexpr RuleSpec kOhpTrayRule{"CSR_OHPPRINTtoPAPERSIZE", kOwner, language::kOhpTrayIn, kTrayCols, {}, P,
                                       nullptr, kTrayGroups, kTrayFlags};
using CSR_OHPPRINTtoPAPERSIZE = CSwitchFirstRule<kOhpTrayRule, 481, 0>;

// 24. Cards, envelopes and small sizes on one side only; user papers on both sides by the helper's flags, the
// custom size as the paper size by the custom helper's answer (flag 20).
inline constexpr LONG kOneSidedSizes[] = {88, 70, 43, 73, 30, 28, 278, 279, 82};
inline constexpr auto kDuplexOutRows = GeneratedRows<5, 59>([](auto line) {
  for (LONG s : kOneSidedSizes) line({kSameAsPaperSize, s, A, P, P});
  for (LONG u : kUserSizes) line({kSameAsPaperSize, u, A, UserFlag(u), UserFlag(u)});
  line({kSameAsPaperSize, 256, A, Flag(20), Flag(20)});
  for (LONG s : kOneSidedSizes) line({s, X, A, P, P});
  for (LONG u : kUserSizes) line({u, X, A, UserFlag(u), UserFlag(u)});
});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&CQvDdmGrivoltPL2_a::LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE, 0>, 20>>};

// 25, 26. Staples by the staple mask of the effective output size, as the monochrome printers' rows; the
// second only the double staples.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, kOrientationCols, grivolt::kStaplePositionRows, P,
    nullptr, {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION =
    Traced(language::CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION);

// 27. The output bins each effective output size may go to (columns MainTray, 23, Finisher, BookletTray,
// FoldedPaperTray); user papers and the custom size to the finisher only as the output size, to the booklet
// tray by the helpers' saddle flags (60 the custom size).
inline constexpr RuleInput kSizeBinIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 23, 12, 21, 20};
inline constexpr LONG kBinSizes[] = {270, 66,  277, 9,   1,   8,   12,  261, 257, 282, 5,   280, 14,  44,  276,
                                     3,   260, 285, 281, 13,  258, 283, 7,   259, 284, 286, 11,  88,  70,  43,
                                     73,  278, 279, 6,   82,  30,  28,  262, 263, 264, 265, 266, 287, 288, 289,
                                     290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 256};
constexpr std::array<Arg, 5> BinResults(LONG s, bool outputSize) {
  if (words::IsUserSize(s)) return {A, A, outputSize ? A : P, UserFlag(s), P};
  if (s == 256) return {A, A, outputSize ? A : P, Flag(60), P};
  if (OneOf(s, {270, 66, 277})) return {P, P, P, P, P};
  if (OneOf(s, {9, 1})) return {A, A, A, A, A};
  if (OneOf(s, {13, 258, 283, 7, 259, 284, 286})) return {A, A, A, P, P};
  if (OneOf(s, {11, 88, 70, 43, 73, 278, 279, 6, 82, 30, 28})) return {A, A, P, P, P};
  return {A, A, A, A, P};
}
inline constexpr auto kSizeBinRows = GeneratedRows<7, 116>([](auto line) {
  for (LONG s : kBinSizes) {
    const auto r = BinResults(s, false);
    line({kSameAsPaperSize, s, r[0], r[1], r[2], r[3], r[4]});
  }
  for (LONG s : kBinSizes) {
    const auto r = BinResults(s, true);
    line({s, X, r[0], r[1], r[2], r[3], r[4]});
  }
});
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{
    "CSR_OUTPAPERtoSADDLESTICH", kOwner, kSizeBinIn, kOutBinCols, kSizeBinRows, P, nullptr, {},
    JoinFlags<ThreeFlagArrays<CQvDdmGrivoltPL_a, &CQvDdmGrivoltPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<ThreeFlagArrays<CQvDdmGrivoltPL2_a, &CQvDdmGrivoltPL2_a::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, 60>>};

// 28. The high-capacity stacker as the second class's.
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION = Traced(language::CSR_OUTPAPERtoOUTPUTSELECTION);

// 29. With "SameAsPaperSize" only Z-folding or none.
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {4097}};
inline constexpr Arg kFoldingSizeRows[] = {
    kSameAsPaperSize, 0, A,
    kSameAsPaperSize, 1, A,
    kSameAsPaperSize, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kFoldingSizeIn, {}, kFoldingSizeRows,
                                                A};

// 30. Envelopes, postcards and small cards need thick paper, index paper A4 or 8.5X11, and OHP film neither a
// user paper nor the custom size; the type is the manual feed's, else the one for automatic selection.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, PaperTypeBySize};

// 31 to 35. Staples and page composition, duplex paper types, booklet partition, and the saddle unit on
// special papers, as the second class's.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION = Traced(language::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE = Traced(language::CSR_DUPLEXtoPAPERTYPE);
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD =
    Traced(language::CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD);
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING = Traced(language::CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING);

// ---- finishing, cover and insert-sheet rules

inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD = Traced(language::CSR_INPUTBINtoFINISHINGFOLD);

// 82. Folding by the special paper types, from the manual feed by its type, from "Auto" by the type for
// automatic selection (columns the six foldings).
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kFoldCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr auto kTypeFoldRows = GeneratedRows<9, 30>([](auto line) {
  for (bool manual : {true, false})
    for (LONG t : {1, 7, 2, 8, 3, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6}) {
      const Arg type = manual ? Arg(t) : Arg(X), aps = manual ? Arg(X) : Arg(t);
      const Arg source = manual ? Arg(words::kTray5) : Arg(words::kAutoTray);
      const int tri = t == 56 ? A : P;
      line({type, aps, source, A, tri, tri, tri, P, P});
    }
});
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldCols,
                                                 kTypeFoldRows, A};

// 36 to 39. The paper type of a cover or the insert sheets from the manual feed, as the second class's.
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER = Traced(language::CSR_COVERBINtoUSE_SADDLESTAPLER);
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD = Traced(language::CSR_COVERBINtoFINISHINGFOLD);
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE = Traced(language::CSR_COVERBINtoPAPERTYPE);
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION = Traced(language::CSR_COVERBINtoPUNCHPOSITION);

// 40 to 43. The trays of a saddle-stitched or folded set: not Tray3 or Tray4, Tray6 only with the large
// feeder; the cover trays also Tray8 (columns Tray1, Tray2, Tray3, Tray4, Tray5, Tray6, Tray8).
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN = Traced(language::CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN);
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11, 264};
template <bool L>
inline constexpr Arg kSaddleFrontRows[] = {
    11, X, 1, A, A, P, P, A, language::kTray6<L>, A,
    X,  2, 1, A, A, P, P, A, language::kTray6<L>, A,
    0,  1, 1, A, A, P, P, A, language::kTray6<L>, A,
};
inline constexpr RuleGroup kSaddleFrontGroups[] = {{810, 3, kSaddleFrontRows<true>}, {0, 0, kSaddleFrontRows<false>}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, language::kSaddleFrontIn, kCoverTrayCols, {}, A, nullptr,
    kSaddleFrontGroups};
template <bool L>
inline constexpr Arg kSaddleCoverRows[] = {
    11, 1, A, A, P, P, A, language::kTray6<L>, A,
};
inline constexpr RuleGroup kSaddleCoverGroups[] = {{810, 3, kSaddleCoverRows<true>}, {0, 0, kSaddleCoverRows<false>}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, production::kSaddleBackIn, kCoverTrayCols, {}, A, nullptr,
    kSaddleCoverGroups};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, production::kSaddleInsertIn, kCoverTrayCols, {}, A,
    nullptr, kSaddleCoverGroups};

// 44, 45. Staple positions of the special papers from the manual feed or "Auto"; super-thick paper is
// saddle-stitched except with finisher 4.
template <LONG Tray, bool Finisher4>
inline constexpr auto kTypeStapleRows = GeneratedRows<14, 15>([](auto line) {
  for (const production::CoverStaple& c : language::kTypeStaples) {
    const Arg saddle = c.type == 2 && Finisher4 ? Arg(P) : Arg(c.saddle);
    line({Tray, c.type, A, c.positions, c.positions, c.positions, c.positions, c.positions, c.positions,
          c.positions, c.positions, c.positions, c.positions, saddle});
  }
});
template <LONG Tray>
inline constexpr RuleGroup kTypeStapleGroups[] = {{807, 4, kTypeStapleRows<Tray, true>},
                                                  {0, 0, kTypeStapleRows<Tray, false>}};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, language::kTrayTypeStapleIn,
                                                production::kStapleCols, {}, A, nullptr,
                                                kTypeStapleGroups<words::kTray5>};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPEAPS{"CSR_STAPLEtoPAPERTYPEAPS", kOwner, language::kTrayTypeStapleApsIn,
                                                   production::kStapleCols, {}, A, nullptr,
                                                   kTypeStapleGroups<words::kAutoTray>};

// 46. The saddle unit delivers only to the booklet tray.
inline constexpr Arg kSaddleUseBinRows[] = {
    1, P, P, P, A, P,
    2, P, P, P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner,
                                                        language::kSaddleUseBinIn, kOutBinCols, kSaddleUseBinRows, A};

// 47. Mixed-size positions only from "Auto" and the manual feed, as the second class's.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN = Traced(language::CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN);

// 48. Folding not from Tray3 or Tray4, from Tray6 only with the large feeder; any other source refused.
template <bool L>
inline constexpr Arg kFoldTrayRows[] = {
    7,   A, A,                   A,                   A,                   A,                   A,
    1,   A, A,                   A,                   A,                   A,                   A,
    3,   A, A,                   A,                   A,                   A,                   A,
    2,   A, P,                   P,                   P,                   P,                   P,
    257, A, P,                   P,                   P,                   P,                   P,
    4,   A, A,                   A,                   A,                   A,                   A,
    11,  A, language::kTray6<L>, language::kTray6<L>, language::kTray6<L>, language::kTray6<L>, language::kTray6<L>,
};
inline constexpr RuleGroup kFoldTrayGroups[] = {{810, 3, kFoldTrayRows<true>}, {0, 0, kFoldTrayRows<false>}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, production::kFoldTrayIn, kFoldCols,
                                                {}, P, nullptr, kFoldTrayGroups};

// 49. Z-folding not to the booklet or folded-paper tray, tri-folding only to the folded-paper tray, folio
// folding only to the booklet tray.
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A, A, A,
    1, A, A, A, P, P,
    2, P, P, P, P, A,
    3, P, P, P, P, A,
    4, P, P, P, A, P,
    5, P, P, P, A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, language::kFoldBinIn, kOutBinCols,
                                              kFoldBinRows, A};

// 50, 52. A staple or a punch allows only Z-folding; saddle stitching also multi-folding.
inline constexpr auto kFoldStapleRows = GeneratedRows<7, 11>([](auto line) {
  for (LONG s = 1; s <= 10; ++s) line({s, A, A, P, P, P, P});
  line({11, A, A, P, P, P, A});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, production::kFoldStapleIn, kFoldCols,
                                              kFoldStapleRows, A};
inline constexpr auto kFoldPunchRows = GeneratedRows<7, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({p, A, A, P, P, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, production::kFoldPunchIn, kFoldCols,
                                             kFoldPunchRows, A};

// 51, 53. With Z-folding, the positions on the folded edge: by the Z-fold direction (4098) where the page
// stands as the sheet (pages per sheet and orientation of group A), both others where it is turned.
inline constexpr LONG kGroupA[][2] = {{1, 1}, {4, 1}, {16, 1}, {2, 2}, {8, 2}, {32, 2}};
inline constexpr LONG kGroupB[][2] = {{2, 1}, {8, 1}, {32, 1}, {1, 2}, {4, 2}, {16, 2}};
template <LONG Left, LONG Right, LONG Low, LONG High>
inline constexpr auto kZFoldRows = GeneratedRows<6, 24>([](auto line) {
  for (const auto& g : kGroupA) {
    line({Left, 1, 0, g[0], g[1], P});
    line({Right, 1, 1, g[0], g[1], P});
  }
  for (const auto& g : kGroupB) {
    line({Low, 1, X, g[0], g[1], P});
    line({High, 1, X, g[0], g[1], P});
  }
});
inline constexpr RuleInput kZFoldStapleIn[] = {{320}, {4097}, {4098}, {295}, {7}};
inline constexpr RuleInput kZFoldPunchIn[] = {{341}, {4097}, {4098}, {295}, {7}};
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, kZFoldStapleIn, {}, kZFoldRows<1, 5, 3, 7>,
                                            A};
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, kZFoldPunchIn, {}, kZFoldRows<1, 3, 2, 4>, A};

// 54, 55. Folio folding and page composition, punching with saddle stitching, as the second class's.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING = Traced(language::CSR_PAGECOMPOSEtoFOLDING);
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION =
    Traced(language::CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION);

// 56, 57. No punching on the special papers, from "Auto" by the type for automatic selection, from the manual
// feed by its type.
template <LONG Tray>
inline constexpr auto kTypePunchRows = GeneratedRows<8, 12>([](auto line) {
  for (LONG t : {2, 8, 3, 56, 9, 58, 55, 24, 25, 29, 30, 6}) line({Tray, t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner,
                                                          language::kTypePunchApsIn, production::kPunchCols,
                                                          kTypePunchRows<words::kAutoTray>, A};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, language::kTypePunchIn,
                                                       production::kPunchCols, kTypePunchRows<words::kTray5>, A};

// 58 to 69. The ROM and folding, OHP interleaf sheets against paper types, trays, covers, duplex, the stacker,
// offset, staples and punching, as the second class's.
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI = Traced(language::CSR_ROMVERSIONtoFOLDINGMULTI);
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET = Traced(language::CSR_PAPERTYPEtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE = Traced(language::CSR_OHPINSERTSHEETBINtoPAPERTYPE);
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = Traced(language::CSR_DUPLEXtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN = Traced(language::CSR_INPUTBINtoOHPINSERTSHEETBIN);
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN = Traced(language::CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN);
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN = Traced(language::CSR_BACKCOVERBINtoOHPINSERTSHEETBIN);
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN = Traced(language::CSR_INSERTSHEETtoOHPINSERTSHEETBIN);
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET = Traced(language::CSR_OUTPUTSELECTIONtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET = Traced(language::CSR_OFFSETCATCHtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET = Traced(language::CSR_STAPLEPOSITIONtoOHPINSERTSHEET);
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET = Traced(language::CSR_PUNCHPOSITIONtoOHPINSERTSHEET);

// 70. Interleaf sheets exclude every folding (columns interleaf sheets on, off).
using FoldExclusion = language::InterleafExclusion<4097, 1, 2, 3, 4, 5>;
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, FoldExclusion::inputs,
                                                      language::kInterleafCols, FoldExclusion::rows, P};

// 71 to 79. Covers with booklets, insert-sheet pages, posters, forms and the positions trays 3, 4 and 6 cannot
// serve, as the second class's.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = Traced(language::CSR_BOOKLETtoFRONTCOVERSHEET);
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS = Traced(language::CSR_INSERTSHEETtoINSERTSHEETPOS);
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = Traced(language::CSR_PAGECOMPOSEtoCOVERSHEET);
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME = Traced(language::CSR_FORMDIRECTORY_REGFORMNAME);
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION = Traced(language::CSR_INPUTBINtoSTAPLEPOSITION);
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION = Traced(language::CSR_FRONTCOVERTRAYtoSTAPLEPOSITION);
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION = Traced(language::CSR_BACKCOVERTRAYtoSTAPLEPOSITION);
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION = Traced(language::CSR_INSERTSHEETTRAYtoSTAPLEPOSITION);
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION = Traced(language::CSR_INPUTBINtoPUNCHPOSITION);

// 80. Punch positions by the punch edges of the effective output size (flag 0 the long edge, 1 the short
// one), by the pages per sheet; no punch and mixed sizes always.
inline constexpr auto kPunchPositionRows = GeneratedRows<4, 26>([](auto line) {
  line({0, X, A, A});
  line({5, X, A, A});
  for (LONG p : {1, 2, 3, 4}) {
    const bool side = p == 1 || p == 3;
    for (LONG nup : kNups)
      if (side == production::UprightCount(nup))
        line({p, nup, Flag(0), Flag(1)});
      else
        line({p, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, kOrientationCols, kPunchPositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 81. "HighMinute" by the ROM, as the second class's.
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTMODE = Traced(language::CSR_ROMVERSIONtoPRINTMODE);

// 83, 84. The output bins of the paper types, from the manual feed (with the folded-paper tray) and from
// "Auto" (without it).
struct TypeBins {
  LONG type;
  int bins[5];
};
inline constexpr TypeBins kManualTypeBins[] = {
    {0, {A, A, A, A, A}},  {11, {A, A, A, A, A}}, {13, {A, A, A, A, A}}, {14, {A, A, A, A, A}},
    {15, {A, A, A, A, A}}, {16, {A, A, A, A, A}}, {17, {A, A, A, A, A}}, {1, {A, A, A, A, A}},
    {7, {A, A, A, P, P}},  {2, {A, A, P, P, P}},  {8, {A, A, P, P, P}},  {3, {A, A, P, P, P}},
    {22, {A, A, A, A, A}}, {56, {A, A, A, P, A}}, {9, {A, A, P, P, P}},  {58, {A, A, P, P, P}},
    {54, {A, A, A, P, P}}, {55, {A, A, P, P, P}}, {24, {A, A, A, P, P}}, {25, {A, A, A, P, P}},
    {29, {A, A, P, P, P}}, {30, {A, A, P, P, P}}, {6, {A, A, P, P, P}},
};
inline constexpr TypeBins kAutoTypeBins[] = {
    {0, {A, A, A, A}},  {11, {A, A, A, A}}, {13, {A, A, A, A}}, {14, {A, A, A, A}}, {15, {A, A, A, A}},
    {16, {A, A, A, A}}, {17, {A, A, A, A}}, {1, {A, A, A, A}},  {7, {A, A, A, P}},  {2, {A, A, P, A}},
    {8, {A, A, P, P}},  {3, {A, A, P, P}},  {22, {A, A, A, A}}, {56, {A, A, A, P}}, {9, {A, A, P, P}},
    {58, {A, A, P, P}}, {54, {A, A, A, P}}, {55, {A, A, P, P}}, {24, {A, A, A, P}}, {25, {A, A, A, P}},
    {29, {A, A, P, P}}, {30, {A, A, P, P}}, {6, {A, A, P, P}},
};
template <const auto& Bins, LONG Tray, size_t Cols>
inline constexpr auto kTypeBinRows = GeneratedRows<2 + Cols, std::size(Bins)>([](auto line) {
  for (const TypeBins& b : Bins) {
    if constexpr (Cols == 5)
      line({Tray, b.type, b.bins[0], b.bins[1], b.bins[2], b.bins[3], b.bins[4]});
    else
      line({Tray, b.type, b.bins[0], b.bins[1], b.bins[2], b.bins[3]});
  }
});
inline constexpr Arg kAutoBinCols[] = {1, 23, 12, 21};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, production::kOutBinTypeIn, kOutBinCols,
                                                kTypeBinRows<kManualTypeBins, words::kTray5, 5>, A};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, production::kOutBinTypeApsIn,
                                                   kAutoBinCols, kTypeBinRows<kAutoTypeBins, words::kAutoTray, 4>, A};

// ---- device-option converters: each corrects the settings the device cannot carry out, and answers 1

// Without a high-capacity feeder (810 = 0) nothing from Tray6; without the large one (810 = 0 or 1) no large
// sizes chosen automatically and no special papers for automatic selection.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray (794 = 0): saddle stitching off and the folding finisher 3 (any) or 4 (folio) cannot
// make, to its main tray, at most 15 booklet sheets.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the folded-paper tray (793 = 0): no Z-folding or tri-folding, to the finisher's main tray.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher (807 = 0) the main tray and no finishing; with either finisher the punch holes by the
// punch unit; finisher 3 has no Tray8 and no index tabs.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rule

// 90. Finisher 4 carries either tray, finisher 3 the booklet tray only, no finisher neither.
inline constexpr RuleInput kFinisherTraysIn[] = {{807}, {794}, {793}};
inline constexpr Arg kFinisherTraysRows[] = {
    4, 0, 0, A,
    4, 1, 0, A,
    4, 0, 1, A,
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
    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner, kFinisherTraysIn, {}, kFinisherTraysRows, P};

}  // namespace grivolt::pl2
