// The derived fact of CQvDdmTeskar4 that its staple rule asks for: the staple positions the printed size allows.
// Without a scratch rule the fact evaluates its rows on a rule of its own.
#pragma once

#include "settingslib/models/orbaldi/orbaldi_facts.h"

namespace teskar4 {

using rule_values::X;
using words::kSameAsPaperSize;

// For every finisher but kind 10: the Orbaldi sizes, then a user-defined paper size, then "8X10" by the
// finisher.
inline constexpr Arg kStapleFinisher3Rows[] = {
    X,   259,              3,
    259, kSameAsPaperSize, 3,
};
inline constexpr FactGroup kStapleTails[] = {
    {8, words::kUserSizeList, tembrol::kStapleUserRows},
    {807, orbaldi::kThreeList, kStapleFinisher3Rows, true},
    {0, {}, orbaldi::kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              orbaldi::kStapleFactRows, kStapleTails, 0, WithoutScratch::LocalRule};

}  // namespace teskar4
