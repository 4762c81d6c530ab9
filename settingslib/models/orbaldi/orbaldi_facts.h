// The derived facts of CQvDdmOrbaldiPL_uKRW that its rules ask for: the staple and punch positions the printed
// size allows. Without a scratch rule a fact evaluates its rows on a rule of its own.
#pragma once

#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi {

using rule_values::X;
using words::kSameAsPaperSize;

inline constexpr LONG kThreeList[] = {3, kListEnd};

// Staple positions by printed size for every finisher but kind 10: the sizes, then "8X10" (and "12X18" with the
// finisher of kind 3).
inline constexpr SizeAnswer<1> kStapleSizes[] = {
    {9, {35}},   {8, {34}},   {13, {1}},  {12, {34}}, {7, {1}},   {1, {35}},  {280, {34}}, {14, {34}}, {5, {34}},
    {276, {34}}, {3, {34}},   {281, {1}}, {44, {1}},  {258, {1}}, {257, {34}}, {283, {1}}, {282, {34}},
};
inline constexpr auto kStapleFactRows = EffectiveSizeRows(tembrol::kPaperThenOutput, kStapleSizes);
inline constexpr Arg kStapleFinisher3Rows[] = {
    X,   259,              3,
    X,   260,              32,
    259, kSameAsPaperSize, 3,
    260, kSameAsPaperSize, 32,
};
inline constexpr Arg kStapleOtherFinisherRows[] = {
    X,   259,              1,
    259, kSameAsPaperSize, 1,
};
inline constexpr FactGroup kStapleTails[] = {
    {807, kThreeList, kStapleFinisher3Rows},
    {0, {}, kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              kStapleFactRows, kStapleTails, 0, WithoutScratch::LocalRule};
// The finisher of kind 10: the Tembrol line's sizes, a user-defined paper size allowing every position.
inline constexpr FactSpec kStaplePositionFactA{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A", tembrol::kStapleFactIn, {},
                                               tembrol::kStapleFactRowsA, tembrol::kStapleUserTail, 0,
                                               WithoutScratch::LocalRule};

// Punch positions by printed size, for two, three and four holes: the sizes, a user-defined paper size, then
// "8X10" by the finisher.
inline constexpr SizeAnswer<3> kPunchSizes[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {13, {1, 1, 0}},  {12, {2, 2, 0}},  {7, {1, 1, 1}},   {1, {3, 1, 1}},
    {280, {2, 0, 0}}, {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},   {281, {1, 1, 1}},
    {44, {1, 1, 1}},  {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}},
};
inline constexpr RuleInput kPunchFactIn[] = {{8}, {262}, {445}};
inline constexpr auto kPunchFactRows = EffectiveSizeRows(tembrol::kPaperThenOutput, kPunchSizes);
inline constexpr Arg kPunchFinisher3Rows[] = {
    X,   259,              3, 1, 0,
    259, kSameAsPaperSize, 3, 1, 0,
};
inline constexpr Arg kPunchOtherFinisherRows[] = {
    X,   259,              1, 1, 0,
    259, kSameAsPaperSize, 1, 1, 0,
};
inline constexpr FactGroup kPunchTails[] = {
    {8, words::kUserSizeList, tembrol::kPunchUserRows},
    {807, kThreeList, kPunchFinisher3Rows, true},
    {0, {}, kPunchOtherFinisherRows, true},
};
inline constexpr FactSpec kPunchPositionFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, tembrol::kPunchHoleCols,
                                             kPunchFactRows, kPunchTails, 0, WithoutScratch::LocalRule};

}  // namespace orbaldi
