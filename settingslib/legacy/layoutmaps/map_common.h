// Pieces shared by the layout maps' sources: the accessor definitions over a map's row table.
#pragma once

#include "settingslib/legacy/layoutmaps/layout_map.h"

#define LMAP_ID(...) __VA_ARGS__

// Inside a map's source: `kRows`, an enum `k_<name>` per row, `MapCode()` and `MapShared(i)` in scope.
#define LMAP_DEFINE_ADDR(name, row)                                                        \
  BYTE* name(void* area) {                                                                 \
    static thread_local BYTE sink[lmap::SinkWidth(kRows[k_##name].width)];                  \
    return lmap::Resolve(kRows[k_##name], MapCode(), area,                                 \
                         lmap::Sinks{sink, sizeof sink, {MapShared(0), MapShared(1), MapShared(2)}}); \
  }

// Shared sinks of a map: per thread, wide enough for any field that names them.
#define LMAP_SHARED_SINKS                                   \
  BYTE* MapShared(int i) {                                  \
    static thread_local BYTE shared[3][512];                \
    return shared[i];                                       \
  }

// Name compare of the form-overlay driver names: the name is a leading part of `fixed`.
inline bool IsLeadingPartOf(const char* name, const char* fixed) {
  if (!name) return false;
  size_t n = std::strlen(name);
  return n <= std::strlen(fixed) && std::memcmp(name, fixed, n) == 0;
}

// Character i of a version text, 0 past its end.
inline unsigned char VersionChar(const char* text, size_t i) {
  if (!text) return 0;
  for (size_t k = 0; k < i; ++k)
    if (!text[k]) return 0;
  return static_cast<unsigned char>(text[i]);
}
