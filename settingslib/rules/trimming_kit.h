// The trimming size that a setting converter stores for the trimmer and square-fold unit.
#pragma once

#include "settingslib/frame/printer_object.h"

// With the trimmer and square-fold unit (828) and the booklet tray (794) both installed, half the long side of
// the output paper (0.1 mm, the fraction dropped) less `entered`; with either not installed, `defaultSize`.
// 1 with that size in `result` when it lies within [lower, upper]; 0, `result` untouched, when it does not,
// when the output paper's length cannot be found, or when 828 or 794 cannot be read.
int TrimmingSizeForSetting(CDrvQvBase& object, LONG upper, LONG lower, LONG defaultSize, LONG entered, LONG* result);
