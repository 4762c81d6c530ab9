// Pieces shared by the layout maps' sources: the accessor definitions over a map's row table.
#pragma once

#include "settingslib/common/text_fields.h"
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

namespace lmap {

// What a value or text accessor answers for a code without its field: `result` for codes lo..hi, else `other`.
struct Fallback {
  int32_t lo, hi;
  int result, other;
  constexpr int For(int32_t code) const { return code >= lo && code <= hi ? result : other; }
};

// The field's address for `code`, or null when the code has none.
inline BYTE* PlaceOf(const Row& row, int32_t code, void* area) {
  int32_t off = OffsetOf(row, code);
  return off == kNoOffset || !area ? nullptr : AreaStart(row.base, area) + off;
}

inline DWORD ReadValue(const BYTE* p, uint16_t width) {
  return width == 4 ? Read32(p) : width == 2 ? Read16(p) : *p;
}
inline void WriteValue(BYTE* p, uint16_t width, DWORD v) {
  if (width == 4) Write32(p, v);
  else if (width == 2) Write16(p, static_cast<uint16_t>(v));
  else *p = static_cast<BYTE>(v);
}

// Copies at most room - 1 bytes and always terminates.
inline void CopyText(char* to, const char* from, size_t room) { textfield::CopyAnsi(to, from, room); }

}  // namespace lmap

// Value and text accessors over the same row table (the row's width is the value's width or the text's room).
#define LMAP_DEFINE_GET(name, row, fallback)                                   \
  DWORD name(void* area) {                                                     \
    const lmap::Row& r = kRows[k_##name];                                      \
    int32_t code = MapCode();                                                  \
    BYTE* p = lmap::PlaceOf(r, code, area);                                    \
    return p ? lmap::ReadValue(p, r.width) : static_cast<DWORD>(LMAP_ID fallback.For(code)); \
  }
#define LMAP_DEFINE_SET(name, row, fallback)                                   \
  int name(void* area, DWORD value) {                                          \
    const lmap::Row& r = kRows[k_##name];                                      \
    int32_t code = MapCode();                                                  \
    BYTE* p = lmap::PlaceOf(r, code, area);                                    \
    if (!p) return LMAP_ID fallback.For(code);                                 \
    lmap::WriteValue(p, r.width, value);                                       \
    return 1;                                                                  \
  }
#define LMAP_DEFINE_TEXT_GET(name, row)                                        \
  void name(void* area, char* buffer) {                                        \
    const lmap::Row& r = kRows[k_##name];                                      \
    if (!buffer) return;                                                       \
    buffer[0] = 0;                                                             \
    if (BYTE* p = lmap::PlaceOf(r, MapCode(), area))                           \
      lmap::CopyText(buffer, reinterpret_cast<const char*>(p), r.width);       \
  }
#define LMAP_DEFINE_TEXT_SET(name, row, fallback)                              \
  int name(void* area, const char* text) {                                     \
    const lmap::Row& r = kRows[k_##name];                                      \
    int32_t code = MapCode();                                                  \
    BYTE* p = lmap::PlaceOf(r, code, area);                                    \
    if (!p) return LMAP_ID fallback.For(code);                                 \
    lmap::CopyText(reinterpret_cast<char*>(p), text, r.width);                 \
    return 1;                                                                  \
  }
