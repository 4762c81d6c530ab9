// The constraint rules of CQvDdmTeskar4, and its device-option rules.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace teskar4 {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmTeskar4";

// ---- device options

// A hard disk and a RAM disk not both.
inline constexpr RuleInput kRamDiskIn[] = {{771}, {1429}};
inline constexpr Arg kRamDiskRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwner, kRamDiskIn, {}, kRamDiskRows};

// Only these finishers with these punch units: the Orbaldi pairs and the finisher of kind 3 with setting 4.
inline constexpr Arg kFinisherPunchExtraRows[] = {
    3, 4, A,
};
inline constexpr auto kFinisherPunchRows = words::Rows(orbaldi::kFinisherPunchRows, kFinisherPunchExtraRows);
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, orbaldi::kFinisherPunchIn,
                                                     {}, kFinisherPunchRows, 0};

// The booklet tray needs the hard disk.
inline constexpr RuleInput kDiskBookletIn[] = {{771}, {794}};
inline constexpr Arg kDiskBookletRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoBookletTray{"DEVCSR_HDDtoBookletTray", kOwner, kDiskBookletIn, {},
                                                  kDiskBookletRows};

}  // namespace teskar4
