// The other header: the same names with other rows, one longer, one the same size, one with other words.
#pragma once

namespace planted {
inline constexpr long kFurtherTray[] = {1, 2, 3, 4};
inline constexpr long kSameSize[] = {1, 2, 4};
struct Row {
  const char* word;
  long value;
};
inline constexpr Row kWords[] = {{"Tray1", 1}, {"Tray3", 3}};
inline constexpr long kShared[] = {7, 8};
}  // namespace planted
