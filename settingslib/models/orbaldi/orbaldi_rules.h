// The constraint rules of CQvDdmOrbaldiPL_uKRW, and its device-option rules.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmOrbaldiPL_uKRW";

// ---- device options

// The booklet tray needs a finisher other than kind 10.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, P,
    10, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows};

// Only these finishers with these punch units.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 0, A,
    0,  0, A,
    7,  0, A,
    7,  2, A,
    7,  4, A,
    3,  1, A,
    3,  3, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, 0};

// The centre tray option only without a finisher.
inline constexpr RuleInput kCenterFinisherIn[] = {{798}, {807}};
inline constexpr Arg kCenterFinisherRows[] = {
    1, 10, P,
    1, 7,  P,
    1, 3,  P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kCenterFinisherIn, {},
                                                 kCenterFinisherRows};

}  // namespace orbaldi
