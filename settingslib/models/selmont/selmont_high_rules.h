// The device-option rule of CQvDdmSelmontHigh.
#pragma once

#include "settingslib/rules/framework.h"

namespace selmont_high {

using rule_values::P;

inline constexpr const char* kOwner = "CQvDdmSelmontHigh";

// Taking the name of the base model's mail rule: the hard disk with the first memory option is refused; the
// mail address is not checked.
inline constexpr RuleInput kHddMemoryIn[] = {{771}, {803}};
inline constexpr Arg kHddMemoryRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_SENDMAILtoMAILADDRESS{"DEVCSR_SENDMAILtoMAILADDRESS", kOwner, kHddMemoryIn, {},
                                                       kHddMemoryRows};

}  // namespace selmont_high
