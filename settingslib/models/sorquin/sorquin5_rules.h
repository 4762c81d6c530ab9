// The constraint rules and device options of CQvDdmSorquin5, numbered as the class's member list numbers them.
#pragma once

#include <array>

#include "settingslib/models/sorquin/sorquin4_rules.h"
#include "settingslib/models/sorquin/sorquin5.h"
#include "settingslib/models/vantoro/vantoro2fo_rules.h"
#include "settingslib/rules/portrait_flag_kit.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace sorquin5 {

using namespace rule_values;
using vantoro::LinesOf;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmSorquin5";

// ---- output bins and booklets

// 14. User papers at their own size go to every bin; else the main trays always, and by size into the
// finisher, booklet and folded-paper trays with finisher 16 (the small sizes into the booklet tray as well)
// or 4; nothing else is allowed. The user-paper rows come first, then the main trays, then the finisher kind,
// read once (16: group 0, 4: group 1, any other: none).
int FinisherKindGroup(CMemberLists& owner, CAttrSet& set);
int MainTrayOutput(CMemberLists& owner, CAttrSet& set, int* result);
// The sizes and their bins (12, 21, 20); `a` the booklet tray's answer for the small sizes.
constexpr auto OutBinSizes(LONG a) {
  return std::array<SizeAnswer<3>, 19>{{
      {9,   {A, A, A}}, {8,   {A, A, P}}, {13,  {A, a, P}}, {12,  {A, A, P}}, {7,   {A, a, P}},
      {259, {A, P, P}}, {1,   {A, A, A}}, {280, {A, A, P}}, {14,  {A, A, P}}, {5,   {A, A, P}},
      {276, {A, A, P}}, {3,   {A, A, P}}, {281, {A, P, P}}, {44,  {A, P, P}}, {260, {A, A, P}},
      {258, {A, a, P}}, {257, {A, A, P}}, {283, {A, a, P}}, {282, {A, A, P}},
  }};
}
template <size_t N>
constexpr auto SizeBinRows(const std::array<SizeAnswer<3>, N>& sizes) {
  std::array<Arg, 2 * N * 5> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run)
    for (const SizeAnswer<3>& s : sizes) {
      rows[at++] = run == 0 ? Arg(kSameAsPaperSize) : Arg(s.size);
      rows[at++] = run == 0 ? Arg(s.size) : Arg(X);
      for (LONG v : s.answers) rows[at++] = v;
    }
  return rows;
}
inline constexpr auto kUserPaperBinRows =
    LinesOf<5>(words::kUserSizes, [](LONG u) { return std::array<Arg, 5>{kSameAsPaperSize, u, A, A, A}; });
inline constexpr auto kOutBin16Rows = SizeBinRows(OutBinSizes(A));
inline constexpr auto kOutBin4Rows = SizeBinRows(OutBinSizes(P));
inline constexpr RuleGroup kOutBinGroups[] = {{0, 0, kOutBin16Rows}, {0, 0, kOutBin4Rows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{
    "CSR_PAPERSIZEtoOUTBIN", kOwner,       vantoro::kOutBinSizeIn, vantoro::kOutBinCols, kUserPaperBinRows,
    0,                       MainTrayOutput, kOutBinGroups,          nullptr,              FlagCall::BeforeRows,
    FinisherKindGroup,       GroupCall::AfterOwnRowsAndHook};

// 16. Switched off.
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, {}, {}, {}};

// 18. No saddle stitching or multi-sheet folio (4112 = 2, 1) on punched, label or index paper; with finisher 4
// no saddle stitching on reversed plain paper: those rows only with finisher 4 (807, read once no common row
// matched).
inline constexpr RuleInput kBookletTypeIn[] = {{265}, {388}, {4102}, {4112}};
inline constexpr Arg kBookletCols[] = {2, 1};
inline constexpr Arg kBookletTypeRows[] = {
    4, 56, X,  P, P,
    4, 9,  X,  P, P,
    4, 54, X,  P, P,
    4, 55, X,  P, P,
    7, X,  56, P, P,
    7, X,  54, P, P,
};
inline constexpr Arg kBookletReversedRows[] = {
    4, 22, X,  P, A,
    7, X,  22, P, A,
};
inline constexpr RuleGroup kBookletReversedGroup[] = {{807, 4, kBookletReversedRows}};
inline constexpr RuleSpec CSR_PAPERTYPEtoBOOKLETFINISHING{
    "CSR_PAPERTYPEtoBOOKLETFINISHING", kOwner, kBookletTypeIn, kBookletCols, kBookletTypeRows, 1, nullptr,
    kBookletReversedGroup, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 19. The same for the paper of a cover or inserted sheet from the bypass tray.
inline constexpr Arg kCoverBookletRows[] = {
    56, P, P,
    9,  P, P,
    54, P, P,
    55, P, P,
};
inline constexpr Arg kCoverBookletReversedRow[] = {
    22, P, A,
};
inline constexpr RuleGroup kCoverBookletReversedGroup[] = {{807, 4, kCoverBookletReversedRow}};
inline constexpr RuleInput kCoverBookletIn[] = {{388}, {4112}};
inline constexpr RuleSpec CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING{
    "CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING", kOwner, kCoverBookletIn, kBookletCols, kCoverBookletRows, 1,
    sorquin4::kCoverFromBypass, kCoverBookletReversedGroup, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::EachAfterOwnRows};

// 22. No separator sheet with collation.
inline constexpr RuleInput kCollateSeparatorIn[] = {{18}, {4116}};
inline constexpr Arg kCollateSeparatorRows[] = {
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_COLLATEtoSEPARATORSHEET{"CSR_COLLATEtoSEPARATORSHEET", kOwner, kCollateSeparatorIn, {},
                                                      kCollateSeparatorRows};

// 23, 24. The bins (12, 21, 20) each paper type takes from the bypass tray and for a cover or inserted sheet
// from the bypass tray; then index paper 2 (55) by the finisher kind, read once no common row matched: with
// finisher 16 into the finisher only, with finisher 4 nowhere, with another finisher no row (allowed).
using sorquin4::kBinCols;
using vantoro::TypeAnswer;
using vantoro::TypeRows;
inline constexpr TypeAnswer<3> kBinTypes[] = {
    {56, {A, P, A}}, {1, {A, A, P}}, {2, {A, A, P}}, {9, {P, P, P}}, {54, {A, P, P}}, {3, {P, P, P}},
};
inline constexpr TypeAnswer<3> kIndex2Finisher16[] = {{55, {A, P, P}}};
inline constexpr TypeAnswer<3> kIndex2Finisher4[] = {{55, {P, P, P}}};
template <const auto& Lead>
using BinTypeGroups = sorquin4::TypeRowsAndTwoGroups<kBinTypes, kIndex2Finisher16, kIndex2Finisher4, Lead>;
template <const auto& Lead>
constexpr RuleSpec BinTypeRule(const char* name, std::span<const RuleInput> inputs, RuleHook hook) {
  return RuleSpec{name,           kOwner, inputs, kBinCols, BinTypeGroups<Lead>::kRows, 1, hook,
                  BinTypeGroups<Lead>::kGroups, nullptr, FlagCall::BeforeRows, FinisherKindGroup,
                  GroupCall::AfterOwnRows};
}
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE =
    BinTypeRule<sorquin4::kFromBypass>("CSR_OUTPUTSELECTtoPAPERTYPE", sorquin4::kBinTypeIn, nullptr);
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE = BinTypeRule<sorquin4::kFromCoverTray>(
    "CSR_COVERtoOUTBINtoPAPERTYPE", sorquin4::kCoverBinTypeIn, sorquin4::kCoverFromBypass);

// 25. Saddle stitching and multi-sheet folio into the booklet tray only; nothing else is allowed.
inline constexpr RuleInput kBinBookletIn[] = {{4112}, {266}};
inline constexpr Arg kBinBookletRows[] = {
    0, X,  A,
    2, 21, A,
    1, 21, A,
};
inline constexpr RuleSpec CSR_OUTBINtoBOOKLETFINISHING{"CSR_OUTBINtoBOOKLETFINISHING", kOwner, kBinBookletIn, {},
                                                       kBinBookletRows, 0};

// 31. Switched off.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};

// ---- staples

// The staple flags of the effective size (1 and 2 the corners and two-point edges, 256 the four points along
// the left or right edge, 32 not read); a user paper in the paper size takes the corners and two-point edges.
inline constexpr SizeAnswer<1> kStapleSizes[] = {
    {9,   {291}}, {8,   {34}}, {13,  {1}},  {12,  {34}}, {7,   {1}},  {259, {3}},  {1,   {291}},
    {280, {34}},  {14,  {34}}, {5,   {34}}, {276, {34}}, {3,   {34}}, {281, {1}},  {44,  {1}},
    {260, {32}},  {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleFactRows = EffectiveSizeRows(tembrol::kPaperThenOutput, kStapleSizes);
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              kStapleFactRows, tembrol::kStapleUserTail};

// 15. Staple positions the effective size allows; the top and bottom four points never. The rows without a
// size come first; the first position row asks the size operation (flag k = bit k of its answer).
inline constexpr Arg kStaplePositionRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(0, 1),
    774,  AnyFlag(0, 1),
    259,  AnyFlag(0, 1),
    260,  AnyFlag(0, 1),
    515,  AnyFlag(0, 1),
    516,  AnyFlag(0, 1),
    771,  Flag(0),
    1028, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
    2827, Flag(8),
    3084, Flag(8),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, vantoro::kStaplePositionIn, {}, kStaplePositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 17. No four points with mixed sizes.
inline constexpr RuleSpec CSR_4STAPLEtoMIXSIZEPRINT = common::OwnedBy(vantoro::v2fo::CSR_4STAPLEtoMIXSIZEPRINT, kOwner);

// 20. Long-edge duplex without the top and bottom edge positions, short-edge duplex without the left and
// right ones.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {326}};
inline constexpr Arg kDuplexStapleRows[] = {
    2, 257,  P,
    2, 514,  P,
    2, 2313, P,
    2, 2570, P,
    3, 771,  P,
    3, 1028, P,
    3, 2827, P,
    3, 3084, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn, {},
                                                     kDuplexStapleRows};

// 21. The staple positions each binding side allows; nothing else is allowed.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {326}};
inline constexpr Arg kMarginStapleRows[] = {
    0, X,    A,
    X, 0,    A,
    X, 16,   A,
    X, 774,  A,
    4, 515,  A,
    4, 516,  A,
    4, 514,  A,
    4, 2570, A,
    1, 259,  A,
    1, 771,  A,
    1, 515,  A,
    1, 2827, A,
    5, 259,  A,
    5, 260,  A,
    5, 257,  A,
    5, 2313, A,
    2, 260,  A,
    2, 1028, A,
    2, 516,  A,
    2, 3084, A,
    6, 259,  A,
    6, 257,  A,
    6, 260,  A,
    6, 2313, A,
    3, 771,  A,
    3, 515,  A,
    3, 259,  A,
    3, 2827, A,
    8, 515,  A,
    8, 514,  A,
    8, 516,  A,
    8, 2570, A,
    7, 260,  A,
    7, 516,  A,
    7, 1028, A,
    7, 3084, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn, {},
                                                         kMarginStapleRows, 0};

// 26. Staples into the finisher tray only.
inline constexpr RuleInput kBinStapleIn[] = {{326}, {266}};
inline constexpr Arg kBinStapleRows[] = {
    0, X,  A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kBinStapleIn, {},
                                                     kBinStapleRows, 0};

// 27. The staples that would cross the punch holes, by the number of holes (445, read once): per list each
// pair as an output size, then each as a paper size printed at its own size. Three holes ask the sheet's turn
// before their rows, four holes only when none of theirs holds; other counts (two holes) never ask it.
using vantoro::v2fo::Collision;
template <size_t N>
constexpr auto CollisionListRows(const std::array<Collision, N>& list) {
  return words::GeneratedRows<5, 2 * N>([&](auto line) {
    for (const Collision& c : list) line({X, c.size, c.punch, c.staple, P});
    for (const Collision& c : list) line({c.size, kSameAsPaperSize, c.punch, c.staple, P});
  });
}
template <size_t N>
constexpr auto CollisionListRows(const Collision (&list)[N]) {
  return CollisionListRows(std::to_array(list));
}
inline constexpr Collision kThreeHolePairs[] = {
    {12, 257, 774},  {12, 514, 774},  {12, 257, 259},  {12, 257, 260},   {12, 514, 516},   {12, 514, 515},
    {13, 771, 774},  {13, 771, 259},  {13, 771, 515},  {13, 1028, 260},  {13, 1028, 516},
    {7, 771, 515},   {7, 1028, 260},
    {259, 771, 774}, {259, 771, 259}, {259, 771, 515}, {259, 1028, 260}, {259, 1028, 516},
    {257, 257, 259}, {257, 514, 516}, {282, 257, 259}, {282, 514, 516},
    {258, 771, 515}, {258, 1028, 260}, {283, 771, 515}, {283, 1028, 260},
    {9, 771, 2827},  {9, 1028, 3084},
};
inline constexpr Collision kFourHolePairs[] = {
    {7, 771, 774},    {7, 771, 259},    {7, 771, 515},    {7, 1028, 260},   {7, 1028, 516},
    {1, 771, 515},    {1, 1028, 260},   {1, 771, 2827},   {1, 1028, 3084},
    {276, 257, 259},  {276, 514, 516},  {3, 257, 259},    {3, 514, 516},    {44, 771, 515},   {44, 1028, 260},
    {257, 257, 774},  {257, 514, 774},  {257, 257, 259},  {257, 257, 260},  {257, 514, 515},  {257, 514, 516},
    {282, 257, 774},  {282, 514, 774},  {282, 257, 259},  {282, 257, 260},  {282, 514, 515},  {282, 514, 516},
    {258, 771, 774},  {258, 771, 259},  {258, 771, 515},  {258, 1028, 260}, {258, 1028, 516},
    {283, 771, 774},  {283, 771, 259},  {283, 771, 515},  {283, 1028, 260}, {283, 1028, 516},
    {9, 771, 2827},   {9, 1028, 3084},
};
inline constexpr Collision kTwoHolePairs[] = {{1, 771, 2827}, {1, 1028, 3084}, {9, 771, 2827}, {9, 1028, 3084}};
// "TopLeft" beside the bottom punch on an upright sheet; beside the right or top punch on a turned one.
inline constexpr LONG kTopLeftUprightSizes[] = {8, 276, 3, 257, 282};
inline constexpr LONG kThreeHoleTurnedSizes[] = {9, 13, 7, 259, 1, 281, 44, 258, 283};
inline constexpr LONG kFourHoleTurnedSizes[] = {9, 7, 1, 281, 44, 258, 283};
using vantoro::v2fo::SameCollision;
inline constexpr auto kTopLeftUprightRows = CollisionListRows(SameCollision(kTopLeftUprightSizes, 514, 774));
inline constexpr auto kTopLeftTopPunchRows = CollisionListRows(SameCollision(kTopLeftUprightSizes, 257, 774));
inline constexpr auto kThreeHoleTurnedRows = words::Rows(
    CollisionListRows(SameCollision(kThreeHoleTurnedSizes, 1028, 774)), kTopLeftTopPunchRows);
inline constexpr auto kFourHoleTurnedRows = words::Rows(
    CollisionListRows(SameCollision(kFourHoleTurnedSizes, 1028, 774)), kTopLeftTopPunchRows);
inline constexpr auto kThreeHoleRows = CollisionListRows(kThreeHolePairs);
inline constexpr auto kFourHoleRows = CollisionListRows(kFourHolePairs);
inline constexpr auto kTwoHoleRows = CollisionListRows(kTwoHolePairs);
inline constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kThreeHoleRows, kTopLeftUprightRows, kThreeHoleTurnedRows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kFourHoleRows, kTopLeftUprightRows, kFourHoleTurnedRows},
};
inline constexpr turn_blocks::TurnBlockRule kHoleBlockRule{vantoro::v2fo::kStaplePunchHolesIn, 445, kHoleBlocks,
                                                           PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>,
                                                           kTwoHoleRows};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, vantoro::v2fo::kStaplePunchHolesIn, {}, {},
                                             1, turn_blocks::TurnBlocksHook<kHoleBlockRule>};

// 28. With Z-folding, the staple positions by the fold's direction and whether the sheet stands upright (asked
// first, with Z-folding on or off); the left and right edge positions either way.
inline constexpr Arg kZFoldStapleAnyRows[] = {
    0,    X, A,
    1542, X, A,
    1799, X, A,
    1028, X, A,
    771,  X, A,
    2827, X, A,
    3084, X, A,
};
inline constexpr Arg kZFoldStapleUprightRows[] = {
    774, 1, A,
    259, 1, A,
    260, 1, A,
    257, 1, A,
    515, 0, A,
    516, 0, A,
    514, 0, A,
};
inline constexpr Arg kZFoldStapleLyingRows[] = {
    774, 0, A,
    515, 0, A,
    516, 0, A,
    514, 0, A,
    259, 1, A,
    260, 1, A,
    257, 1, A,
};
inline constexpr auto kZFoldStapleUpright = words::Rows(kZFoldStapleAnyRows, kZFoldStapleUprightRows);
inline constexpr auto kZFoldStapleLying = words::Rows(kZFoldStapleAnyRows, kZFoldStapleLyingRows);
inline constexpr Arg kZFoldOffRows[] = {X, X, A};
inline constexpr RuleGroup kZFoldStapleGroups[] = {
    {0, 0, kZFoldStapleUpright}, {0, 0, kZFoldStapleLying}, {0, 0, kZFoldOffRows}};
// The sheet's turn is asked first, on every check, with an unset flag (the orientation decides only where the
// pages per sheet leave it open); without Z-folding (497) every position is allowed.
inline int ZFoldStapleRows(CMemberLists& owner, CAttrSet& set) {
  const bool upright = PortraitWhereAnsweredTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set);
  if (GetAttrInt(&set, 497) != 1) return 2;
  return upright ? 0 : 1;
}
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{
    "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner, vantoro::kZFoldStapleIn, {}, {}, 0, nullptr, kZFoldStapleGroups,
    nullptr, FlagCall::BeforeRows, ZFoldStapleRows};

// 29. The staple on the punched edge or a corner of it.
inline constexpr RuleInput kPunchStapleIn[] = {{344}, {326}};
inline constexpr Arg kPunchStapleRows[] = {
    771,  260,  P, 771,  516,  P, 771,  257,  P, 771,  1028, P,
    771,  514,  P, 771,  2313, P, 771,  3084, P, 771,  2570, P,
    257,  516,  P, 257,  515,  P, 257,  771,  P, 257,  1028, P,
    257,  514,  P, 257,  2827, P, 257,  3084, P, 257,  2570, P,
    1028, 774,  P, 1028, 16,   P, 1028, 259,  P, 1028, 515,  P, 1028, 771,  P,
    1028, 257,  P, 1028, 514,  P, 1028, 2827, P, 1028, 2313, P, 1028, 2570, P,
    514,  260,  P, 514,  259,  P, 514,  771,  P, 514,  257,  P,
    514,  1028, P, 514,  2827, P, 514,  3084, P, 514,  2313, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kPunchStapleIn, {}, kPunchStapleRows};

// 30, 32. Switched off.
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, {}, {}, {}};

// ---- device options

// 33. The finishing settings and the punch unit follow the finisher type.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// 34. Switched off.
inline constexpr OffDeviceSpec DEVAC_EXIT2TRAY{"DEVAC_EXIT2TRAY"};
// 35. The number of holes follows the punch unit; no punching without one.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 36. No booklet or folded-paper tray without a finisher.
inline constexpr Arg kFinisherTraysRows[] = {
    0, 1, X, P,
    0, X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               sorquin4::kFinisherTraysIn, {}, kFinisherTraysRows};
// 37, 40. Switched off.
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, {}, {}, {}};
// 38. The punch units each finisher carries; nothing else is allowed.
inline constexpr Arg kFinisherPunchRows[] = {
    0,  0, A,
    16, 0, A,
    16, 2, A,
    16, 4, A,
    4,  2, A,
    4,  3, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, sorquin4::kFinisherPunchIn,
                                                     {}, kFinisherPunchRows, 0};
// 39. The offset tray and a finisher exclude each other.
inline constexpr RuleInput kOffsetTrayFinisherIn[] = {{807}, {770}};
inline constexpr Arg kOffsetTrayFinisherRows[] = {
    16, 1, P,
    4,  1, P,
};
inline constexpr RuleSpec DEVCSR_OFFSETTRAYtoFINISHER{"DEVCSR_OFFSETTRAYtoFINISHER", kOwner, kOffsetTrayFinisherIn, {},
                                                      kOffsetTrayFinisherRows};

}  // namespace sorquin5
