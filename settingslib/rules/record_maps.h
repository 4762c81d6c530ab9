// Value maps of the status and device records that many families share: driver value <-> record code, read
// one way and applied the other. A family takes one by `using record_maps::kX;`.
#pragma once

#include <array>

#include "settingslib/frame/value_map.h"

namespace record_maps {

// The copier's default paper source: 0, 1, 2 as 2, 1, 3.
inline constexpr ValueMapEntry kCopySource[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}};

// The least password length, 0 to 12 as it is.
inline constexpr auto kPasswordLength = [] {
  std::array<ValueMapEntry, 13> rows{};
  for (LONG n = 0; n <= 12; ++n) rows[static_cast<size_t>(n)] = {n, 0, n, 0};
  return rows;
}();

// The dashed line's cycle: Normal, 5, 10, 12, 15, 24 as 1 to 6.
inline constexpr ValueMapEntry kDashedLineCycle[] = {{0, 0, 1, 0},  {5, 0, 2, 0},  {10, 0, 3, 0},
                                                     {12, 0, 4, 0}, {15, 0, 5, 0}, {24, 0, 6, 0}};

// The custom paper size 256 as the form code 77.
inline constexpr ValueMapEntry kCustomPaperCode[] = {{256, 0, 77, 0}};

// The staple positions 0 to 11 as their record codes.
inline constexpr ValueMapEntry kStaplePosition[] = {{0, 0, 1, 0}, {1, 0, 4, 0},  {2, 0, 2, 0},   {3, 0, 6, 0},
                                                    {4, 0, 3, 0}, {5, 0, 5, 0},  {6, 0, 7, 0},   {7, 0, 8, 0},
                                                    {8, 0, 9, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 15, 0}};

}  // namespace record_maps
