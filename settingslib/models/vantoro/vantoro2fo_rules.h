// The constraint rules of CQvDdmVantoro2FO: the staple rules with the four-point positions, and the stacker's
// paper types of the finisher of type 16 without the heavier third and fourth types.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/vantoro/vantoro2fo.h"
#include "settingslib/models/vantoro/vantoro2pl_rules.h"

namespace vantoro::v2fo {

using namespace vantoro::v2pl;

inline constexpr const char* kOwnerFO = "CQvDdmVantoro2FO";

// The four-point positions the bit 8 of the staple flags opens, the others as the Vantoro2 printer judges them.
inline constexpr Arg kFourPointSizeRows[] = {
    2827, Flag(8),
    3084, Flag(8),
};
inline constexpr auto kStapleBySizeRowsFO = words::Rows(kStapleBySizeRows, kFourPointSizeRows);
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwnerFO, kStaplePositionIn, {}, kStapleBySizeRowsFO, 0, nullptr, {},
    MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};
// The staple flags with the four-point bit (291) for "A4", "8.5X11" and user papers.
constexpr std::array<LONG, 1> StapleFlagsFO(LONG size) {
  if (size == 9 || size == 1) return {291};
  return v2::StapleFlags(size);
}
inline constexpr auto kStapleFactRowsFO =
    EffectiveSizeRows<kStapleSizeList, 0, 1>(tembrol::kPaperThenOutput, {}, StapleFlagsFO);
inline constexpr Arg kStapleUserRowsFO[] = {
    X, X, 291,
};
inline constexpr FactGroup kStapleUserTailFO[] = {{8, words::kUserSizeList, kStapleUserRowsFO}};
inline constexpr FactSpec kStaplePositionFactFO{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                                kStapleFactRowsFO, kStapleUserTailFO};

// No four-point position with mixed-size printing.
inline constexpr RuleInput kFourPointMixIn[] = {{498}, {326}};
inline constexpr Arg kFourPointMixRows[] = {
    1, 2827, P,
    1, 2313, P,
    1, 3084, P,
    1, 2570, P,
};
inline constexpr RuleSpec CSR_4STAPLEtoMIXSIZEPRINT{"CSR_4STAPLEtoMIXSIZEPRINT", kOwnerFO, kFourPointMixIn, {},
                                                    kFourPointMixRows};

// The Ketrov printer's staple rules, each four-point position among the positions of its side or edge.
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
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwnerFO, ketrov::kDuplexStapleIn,
                                                     {}, kDuplexStapleRows};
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
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwnerFO,
                                                         ketrov::kMarginStapleIn, {}, kMarginStapleRows, P};
// Staples only into the finisher tray; without a staple (326 read once before the rows) the default allows.
void NoStaple(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr Arg kOutBinStapleRows[] = {
    16,   12, A,
    774,  12, A,
    771,  12, A,
    259,  12, A,
    257,  12, A,
    260,  12, A,
    1028, 12, A,
    516,  12, A,
    514,  12, A,
    515,  12, A,
    1542, 12, A,
    1799, 12, A,
    2827, 12, A,
    2313, 12, A,
    3084, 12, A,
    2570, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwnerFO, ketrov::kOutBinStapleIn,
                                                     {}, kOutBinStapleRows, Flag(0), nullptr, {}, NoStaple};
inline constexpr Arg kFourPointZRows[] = {
    2827, X, A,
    3084, X, A,
};
inline constexpr auto kZAnyRows = words::Rows(ketrov::kZStapleAnyRows, kFourPointZRows);
inline constexpr auto kZPortraitRows = words::Rows(kZAnyRows, ketrov::kZStaplePortrait);
inline constexpr auto kZLandscapeRows = words::Rows(kZAnyRows, ketrov::kZStapleLandscape);
inline constexpr RuleGroup kZGroups[] = {
    {0, 0, ketrov::kZFoldOffRows}, {0, 0, kZPortraitRows}, {0, 0, kZLandscapeRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{
    "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwnerFO, ketrov::kZStapleIn, {}, {}, P, nullptr, kZGroups, nullptr,
    FlagCall::BeforeRows, ketrov::ZFoldSheetStage<PortraitTest<&CQvDdmKetrov::LO_CSR_IS_PAPER_IN_PORTRAIT>>};
inline constexpr Arg kStaplePunchRows[] = {
    771,  260,  P,
    771,  516,  P,
    771,  257,  P,
    771,  1028, P,
    771,  514,  P,
    771,  2313, P,
    771,  3084, P,
    771,  2570, P,
    257,  516,  P,
    257,  515,  P,
    257,  771,  P,
    257,  1028, P,
    257,  514,  P,
    257,  2827, P,
    257,  3084, P,
    257,  2570, P,
    1028, 774,  P,
    1028, 16,   P,
    1028, 259,  P,
    1028, 515,  P,
    1028, 771,  P,
    1028, 257,  P,
    1028, 514,  P,
    1028, 2827, P,
    1028, 2313, P,
    1028, 2570, P,
    514,  260,  P,
    514,  259,  P,
    514,  771,  P,
    514,  257,  P,
    514,  1028, P,
    514,  2827, P,
    514,  3084, P,
    514,  2313, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwnerFO,
                                                            ketrov::kStaplePunchIn, {}, kStaplePunchRows};

// Staple and punch positions that collide on an effective size, by the number of holes (445) and whether the
// sheet is upright; {size, punch, staple} per entry, each a prohibiting row for both forms of the size.
struct Collision {
  LONG size, punch, staple;
};
// The same (punch, staple) pair for each size of a list.
template <size_t N>
constexpr auto SameCollision(const LONG (&sizes)[N], LONG punch, LONG staple) {
  std::array<Collision, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {sizes[i], punch, staple};
  return out;
}
template <size_t N>
constexpr auto CollisionRows(const std::array<Collision, N>& entries) {
  std::array<Arg, 2 * 5 * N> rows{};
  size_t at = 0;
  for (const Collision& c : entries)
    for (const std::array<Arg, 5>& row :
         {std::array<Arg, 5>{X, c.size, c.punch, c.staple, P}, std::array<Arg, 5>{c.size, 267, c.punch, c.staple, P}})
      for (Arg a : row) rows[at++] = a;
  return rows;
}
template <size_t N>
constexpr auto CollisionRows(const Collision (&entries)[N]) {
  return CollisionRows(std::to_array(entries));
}
// Three holes.
inline constexpr Collision kThreeHoles[] = {
    {12, 257, 774},  {12, 514, 774},  {12, 257, 259},  {12, 257, 260},  {12, 514, 516},  {12, 514, 515},
    {13, 771, 774},  {13, 771, 259},  {13, 771, 515},  {13, 1028, 260}, {13, 1028, 516},
    {259, 771, 774}, {259, 771, 259}, {259, 771, 515}, {259, 1028, 260}, {259, 1028, 516},
    {7, 771, 515},   {7, 1028, 260},  {258, 771, 515}, {258, 1028, 260}, {283, 771, 515}, {283, 1028, 260},
    {257, 257, 259}, {257, 514, 516}, {282, 257, 259}, {282, 514, 516},
    {9, 771, 2827},  {9, 1028, 3084},
};
inline constexpr LONG kThreeHoleUprightSizes[] = {8, 276, 3, 257, 282};
inline constexpr LONG kThreeHoleLyingSizes[] = {9, 13, 7, 259, 1, 281, 44, 258, 283};
inline constexpr auto kThreeHolesUpright =
    words::Rows(CollisionRows(kThreeHoles), CollisionRows(SameCollision(kThreeHoleUprightSizes, 514, 774)));
inline constexpr auto kThreeHolesLying =
    words::Rows(words::Rows(CollisionRows(kThreeHoles), CollisionRows(SameCollision(kThreeHoleLyingSizes, 1028, 774))),
                CollisionRows(SameCollision(kThreeHoleUprightSizes, 257, 774)));
// Four holes.
inline constexpr Collision kFourHoles[] = {
    {7, 771, 774},    {7, 771, 259},    {7, 771, 515},    {7, 1028, 260},   {7, 1028, 516},
    {258, 771, 774},  {258, 771, 259},  {258, 771, 515},  {258, 1028, 260}, {258, 1028, 516},
    {283, 771, 774},  {283, 771, 259},  {283, 771, 515},  {283, 1028, 260}, {283, 1028, 516},
    {1, 771, 515},    {1, 1028, 260},   {1, 771, 2827},   {1, 1028, 3084},
    {276, 257, 259},  {276, 514, 516},  {3, 257, 259},    {3, 514, 516},    {44, 771, 515},  {44, 1028, 260},
    {257, 257, 774},  {257, 514, 774},  {257, 257, 259},  {257, 257, 260},  {257, 514, 515}, {257, 514, 516},
    {282, 257, 774},  {282, 514, 774},  {282, 257, 259},  {282, 257, 260},  {282, 514, 515}, {282, 514, 516},
    {9, 771, 2827},   {9, 1028, 3084},
};
inline constexpr LONG kFourHoleUprightSizes[] = {8, 276, 3};
inline constexpr LONG kFourHoleLyingSizes[] = {9, 7, 1, 281, 44, 258, 283};
inline constexpr auto kFourHolesUpright =
    words::Rows(CollisionRows(kFourHoles), CollisionRows(SameCollision(kFourHoleUprightSizes, 514, 774)));
inline constexpr auto kFourHolesLying =
    words::Rows(words::Rows(CollisionRows(kFourHoles), CollisionRows(SameCollision(kFourHoleLyingSizes, 1028, 774))),
                CollisionRows(SameCollision(kFourHoleUprightSizes, 257, 774)));
// Two holes (or no count): the four-point positions beside the punch edge on "8.5X11" and "A4".
inline constexpr Collision kTwoHoles[] = {
    {1, 771, 2827}, {1, 1028, 3084}, {9, 771, 2827}, {9, 1028, 3084},
};
inline constexpr auto kTwoHolesRows = CollisionRows(kTwoHoles);
// The number of holes read once; three or four holes then ask whether the sheet is upright.
int HolesThenSheet(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kHoleGroups[] = {
    {0, 0, kThreeHolesUpright}, {0, 0, kThreeHolesLying}, {0, 0, kFourHolesUpright}, {0, 0, kFourHolesLying},
    {0, 0, kTwoHolesRows},
};
inline constexpr RuleInput kStaplePunchHolesIn[] = {{8}, {262}, {344}, {326}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwnerFO, kStaplePunchHolesIn, {}, {}, 1, nullptr,
                                             kHoleGroups, nullptr, FlagCall::BeforeRows, HolesThenSheet};

// The stacker's paper types: with the finisher of type 16 without the heavier third and fourth types.
inline constexpr LONG kStackerTypes16[] = {96, 97, 18, 26, 68, 58, 87, 98, 99, 3, 6};
inline constexpr auto kSelectionType16Rows =
    LinesOf<4>(kStackerTypes16, [](LONG t) { return std::array<Arg, 4>{4, t, A, P}; });
// The finisher's type read once chooses the rows: 16 the first, 4 the second, any other none.
inline constexpr RuleGroup kSelectionTypeGroups[] = {{0, 0, kSelectionType16Rows}, {0, 0, kSelectionType4Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwnerFO, kSelectionTypeIn,
                                                      kSelectionCols, {}, 1, nullptr, kSelectionTypeGroups, nullptr,
                                                      FlagCall::BeforeRows, FinisherType16Or4};
inline constexpr auto kSelectionApsType16Rows =
    LinesOf<4>(kStackerTypes16, [](LONG t) { return std::array<Arg, 4>{7, t, A, P}; });
inline constexpr RuleGroup kSelectionApsTypeGroups[] = {{0, 0, kSelectionApsType16Rows},
                                                        {0, 0, kSelectionApsType4Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwnerFO,
                                                         kSelectionApsTypeIn, kSelectionCols, {}, 1, nullptr,
                                                         kSelectionApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                         FinisherType16Or4};
inline constexpr auto kCoverSelection16Rows =
    LinesOf<3>(kStackerTypes16, [](LONG t) { return std::array<Arg, 3>{t, A, P}; });
inline constexpr RuleGroup kCoverSelectionGroups[] = {{0, 0, kCoverSelection16Rows},
                                                      {0, 0, kCoverSelection4Rows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwnerFO, kCoverSelectionIn,
                                                       kSelectionCols, {}, 1, CoverNotFromBypass,
                                                       kCoverSelectionGroups, nullptr, FlagCall::BeforeRows,
                                                       FinisherType16Or4};

}  // namespace vantoro::v2fo
