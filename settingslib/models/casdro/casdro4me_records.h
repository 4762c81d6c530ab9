// The value tables of the CQvDdmCasdro4Me records and its user-paper limits.
#pragma once

#include "settingslib/frame/value_map.h"

namespace casdro {

// Driver values -> interface code.
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}};
// Toner saving and its level.
inline constexpr ValueMapEntry kTonerSavePair[] = {{1, 1, 3, 0}, {1, 2, 4, 0}, {1, 3, 5, 0}, {0, 0, 2, 0}};
// The memory index (803) and size (1428) of each model. Model 1537 writes 1280 for the interface code 10,
// the size its read table maps back to 10.
inline constexpr ValueMapEntry kMemory1537[] = {{0, 256, 2, 0}, {1, 768, 4, 0}, {2, 1280, 10, 0}};
inline constexpr ValueMapEntry kMemory4109[] = {{0, 512, 3, 0}, {1, 1024, 9, 0}, {2, 1536, 11, 0}};
inline constexpr ValueMapEntry kMemoryIndex1537[] = {{0, 0, 2, 0}, {1, 0, 4, 0}, {2, 0, 10, 0}};
inline constexpr ValueMapEntry kMemorySize1537[] = {{256, 0, 2, 0}, {768, 0, 4, 0}, {1280, 0, 10, 0}};
inline constexpr ValueMapEntry kMemoryIndex4109[] = {{0, 0, 3, 0}, {1, 0, 9, 0}, {2, 0, 11, 0}};
inline constexpr ValueMapEntry kMemorySize4109[] = {{512, 0, 3, 0}, {1024, 0, 9, 0}, {1536, 0, 11, 0}};

// User papers: {least, greatest first edge, least, greatest second edge} in 0.1 mm and in 0.01 inch.
inline constexpr LONG kFormMm[4] = {980, 9000, 750, 2970};
inline constexpr LONG kFormInch[4] = {386, 3543, 295, 1169};

}  // namespace casdro
