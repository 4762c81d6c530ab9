// The derived facts of CQvDdmTembrol that its rules ask for: the staple and punch positions a printed size
// allows.
#pragma once

#include "settingslib/rules/model_kit.h"

namespace tembrol {

using rule_values::X;

// The sheet's orientation, 1 portrait or 0 landscape, by the pages per sheet (295) and the orientation (7):
// 1, 4, 9 and 16 pages keep the page's orientation, 2, 8 and 32 turn it; other counts leave `result`.
void SheetInPortrait(const CAttrSet* set, int* result);

// Staple positions by printed size, for every finisher but kind 10 and for kind 10.
inline constexpr SizeAnswer<1> kStapleSizes[] = {
    {9, {35}},  {8, {34}},   {13, {1}},  {12, {34}}, {7, {1}},   {259, {1}}, {1, {35}},
    {280, {34}}, {14, {34}}, {5, {34}},  {276, {34}}, {3, {34}}, {281, {1}}, {44, {1}},
    {258, {1}},  {257, {34}}, {283, {1}}, {282, {34}},
};
inline constexpr SizeAnswer<1> kStapleSizesA[] = {
    {9, {3}},  {8, {2}},  {13, {1}},  {12, {2}}, {7, {1}},   {1, {3}},   {14, {2}},
    {5, {2}},  {3, {2}},  {258, {1}}, {257, {2}}, {283, {1}}, {282, {2}},
};
// Punch positions by printed size, for two, three and four holes.
inline constexpr SizeAnswer<3> kPunchSizes[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {13, {1, 1, 0}},  {12, {2, 2, 0}},  {7, {1, 1, 1}},   {259, {1, 1, 0}},
    {1, {3, 1, 1}},   {280, {2, 0, 0}}, {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},
    {281, {1, 1, 1}}, {44, {1, 1, 1}},  {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}},
};

// Rows on the paper size then the output size: each output size with any paper, then "SameAsPaperSize" with
// each paper size.
inline constexpr SizeOrder kPaperThenOutput{SizeInputs::PaperThenOutput, SizeRuns::OutputFirst};
inline constexpr SizeOrder kOutputThenPaper{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst};

inline constexpr RuleInput kStapleFactIn[] = {{8}, {262}};
inline constexpr auto kStapleFactRows = EffectiveSizeRows(kPaperThenOutput, kStapleSizes);
inline constexpr auto kStapleFactRowsA = EffectiveSizeRows(kPaperThenOutput, kStapleSizesA);
// A user-defined paper size allows every staple position.
inline constexpr Arg kStapleUserRows[] = {
    X, X, 35,
};
inline constexpr FactGroup kStapleUserTail[] = {{8, words::kUserSizeList, kStapleUserRows}};
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kStapleFactIn, {},
                                              kStapleFactRows, kStapleUserTail};
inline constexpr FactSpec kStaplePositionFactA{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A", kStapleFactIn, {},
                                               kStapleFactRowsA, kStapleUserTail};

inline constexpr RuleInput kPunchFactIn[] = {{262}, {8}, {445}};
inline constexpr Arg kPunchHoleCols[] = {0, 2, 1};
inline constexpr auto kPunchFactRows = EffectiveSizeRows(kOutputThenPaper, kPunchSizes);
inline constexpr Arg kPunchUserRows[] = {
    X, X, 3, 3, 3,
};
inline constexpr FactGroup kPunchUserTail[] = {{8, words::kUserSizeList, kPunchUserRows}};
inline constexpr FactSpec kPunchPositionFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kPunchHoleCols,
                                             kPunchFactRows, kPunchUserTail};

}  // namespace tembrol
