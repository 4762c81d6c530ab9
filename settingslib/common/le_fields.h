// Little-endian 16- and 32-bit fields of stored records and driver data, at any alignment.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace le {

inline WORD Get16(const void* at) {
  const BYTE* b = static_cast<const BYTE*>(at);
  return static_cast<WORD>(b[0] | b[1] << 8);
}

inline DWORD Get32(const void* at) {
  const BYTE* b = static_cast<const BYTE*>(at);
  return static_cast<DWORD>(b[0]) | static_cast<DWORD>(b[1]) << 8 | static_cast<DWORD>(b[2]) << 16 |
         static_cast<DWORD>(b[3]) << 24;
}

inline void Put16(void* at, WORD v) {
  BYTE* b = static_cast<BYTE*>(at);
  b[0] = static_cast<BYTE>(v);
  b[1] = static_cast<BYTE>(v >> 8);
}

inline void Put32(void* at, DWORD v) {
  BYTE* b = static_cast<BYTE*>(at);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<BYTE>(v >> (8 * i));
}

// Up to `units` UTF-16 units at any alignment, ending before the first zero.
inline std::u16string GetUnits(const void* at, size_t units) {
  std::u16string text;
  const BYTE* b = static_cast<const BYTE*>(at);
  for (size_t i = 0; i < units; ++i) {
    const char16_t u = Get16(b + 2 * i);
    if (!u) break;
    text.push_back(u);
  }
  return text;
}

}  // namespace le
