// Wide (UTF-16) text fields of the NT maps: copies to and from the ANSI code page, and their accessors over a
// map's row table.
#pragma once

#include <string>

#include "platform/text/codepage.h"
#include "settingslib/common/text_fields.h"
#include "settingslib/legacy/layoutmaps/map_common.h"

namespace lmap {

// A wide field (little-endian, any alignment) as ANSI text in `buffer` of `room` bytes, cut at a whole character.
inline void WideFieldToAnsi(const BYTE* field, char* buffer, size_t room) {
  if (room) textfield::CopyAnsi(buffer, textfield::WideAsAnsi(field, room, room - 1).c_str(), room);
}

// The same, reading no more than `chars` characters of the field (those the record holds).
inline void WideFieldToAnsi(const BYTE* field, char* buffer, size_t room, size_t chars) {
  if (room) textfield::CopyAnsi(buffer, textfield::WideAsAnsi(field, room < chars ? room : chars, room - 1).c_str(), room);
}

// ANSI text into a wide field of `chars` characters, terminator included.
inline void AnsiToWideField(BYTE* field, const char* text, size_t chars) {
  if (chars == 0) return;
  std::u16string wide;
  if (text && *text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n > 0) {
      wide.resize(static_cast<size_t>(n));
      MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
      wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
    }
  }
  size_t count = wide.size() < chars - 1 ? wide.size() : chars - 1;
  for (size_t i = 0; i < count; ++i) lmap::Write16(field + 2 * i, wide[i]);
  lmap::Write16(field + 2 * count, 0);
}

}  // namespace lmap

#define LMAP_DEFINE_WTEXT_GET(name, row)                               \
  void name(void* area, char* buffer) {                             \
    const lmap::Row& r = kRows[k_##name];                           \
    if (!buffer) return;                                            \
    buffer[0] = 0;                                                  \
    if (BYTE* p = lmap::PlaceOf(r, MapCode(), area)) lmap::WideFieldToAnsi(p, buffer, r.width); \
  }
// A getter over a record of `recordSize(code)` bytes: the text is read up to its end, but not past the record.
#define LMAP_DEFINE_WTEXT_GET_IN(name, row, recordSize)                                             \
  void name(void* area, char* buffer) {                                                            \
    const lmap::Row& r = kRows[k_##name];                                                          \
    if (!buffer) return;                                                                           \
    buffer[0] = 0;                                                                                 \
    const int32_t code = MapCode();                                                                \
    const int32_t at = lmap::OffsetOf(r, code);                                                    \
    const size_t size = recordSize(code);                                                          \
    if (BYTE* p = lmap::PlaceOf(r, code, area); p && at >= 0 && static_cast<size_t>(at) + 2 <= size) \
      lmap::WideFieldToAnsi(p, buffer, r.width, (size - static_cast<size_t>(at)) / 2);            \
  }
#define LMAP_DEFINE_WTEXT_SET(name, row, fallback)                     \
  int name(void* area, const char* text) {                          \
    const lmap::Row& r = kRows[k_##name];                           \
    int32_t code = MapCode();                                       \
    BYTE* p = lmap::PlaceOf(r, code, area);                         \
    if (!p) return LMAP_ID fallback.For(code);                      \
    lmap::AnsiToWideField(p, text, r.width);                              \
    return 1;                                                       \
  }

