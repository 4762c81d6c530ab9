// One header's table of a name that another header uses again with other rows.
#pragma once

namespace planted {
inline constexpr long kFurtherTray[] = {1, 2, 3};
inline constexpr long kSameSize[] = {1, 2, 3};
struct Row {
  const char* word;
  long value;
};
inline constexpr Row kWords[] = {{"Tray1", 1}, {"Tray2", 3}};
inline constexpr long kShared[] = {7, 8};
}  // namespace planted
