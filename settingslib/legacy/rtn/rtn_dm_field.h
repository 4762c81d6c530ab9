// Private fields of an RTN device-mode buffer, read and written only where they lie inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/spool/devmode.h"

// The field's address when `bytes` of it lie inside the device mode (public and private part) and inside the
// `size` bytes the buffer holds; null for a layout without the field (no address, or the maps' scratch word).
inline BYTE* RtnFieldInside(BYTE* devmode, size_t size, BYTE* (*accessor)(void*), size_t bytes) {
  if (!devmode || !accessor || size < sizeof(DEVMODEA)) return nullptr;
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  const size_t whole = static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra;
  BYTE* p = accessor(devmode);
  const auto start = reinterpret_cast<uintptr_t>(devmode), at = reinterpret_cast<uintptr_t>(p);
  return p && at >= start && at + bytes <= start + (whole < size ? whole : size) ? p : nullptr;
}

// A value of 1 (unsigned), 2 (signed) or 4 bytes; 0 for no field.
inline int RtnReadField(const BYTE* field, size_t bytes) {
  if (!field) return 0;
  if (bytes == 1) return *field;
  if (bytes == 4) {
    int32_t v;
    std::memcpy(&v, field, 4);
    return v;
  }
  int16_t v;
  std::memcpy(&v, field, 2);
  return v;
}

// Writes the low 8, 16 or 32 bits of the value; nothing for no field.
inline void RtnWriteField(BYTE* field, size_t bytes, int value) {
  if (!field) return;
  if (bytes == 1) {
    *field = static_cast<BYTE>(value);
  } else if (bytes == 4) {
    const int32_t v = value;
    std::memcpy(field, &v, 4);
  } else {
    const int16_t v = static_cast<int16_t>(value);
    std::memcpy(field, &v, 2);
  }
}
