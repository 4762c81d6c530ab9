// The row tables of the device-mode layout maps: where a field lies for each layout code, and what an
// accessor gives for a code without it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/win/types.h"
#include "settingslib/common/le_fields.h"

namespace lmap {

// Where an offset counts from.
enum class Base : uint8_t {
  Dm,    // the device mode's start
  Pv,    // the private area: the device mode's start plus its dmSize
  Pd,    // the printer-data record
  Rec,   // a work record the caller passes
};

// What an accessor gives for a layout code without its field.
enum class Miss : uint8_t {
  Null,
  Sink,        // the accessor's own zero-initialised sink
  ClearSink,   // the accessor's own sink, zeroed first
  Shared,      // the map's shared sink (A)
  SharedB,
  SharedC,
};

// Codes lo..hi (inclusive) have the field at `offset`.
struct Place {
  int32_t lo, hi;
  int32_t offset;
};
// Codes lo..hi give `miss`.
struct Gap {
  int32_t lo, hi;
  Miss miss;
};

inline constexpr int kMaxPlaces = 8;
inline constexpr int kMaxGaps = 8;

struct Row {
  Base base;
  uint16_t width;  // bytes of the field (0 when only its position is known)
  uint8_t placeCount;
  Place places[kMaxPlaces];
  uint8_t gapCount;
  Gap gaps[kMaxGaps];
  Miss other;  // every code not named above
};

inline constexpr int32_t kAll = 0x7FFFFFFF;

constexpr int kNoOffset = -1;

// Offset of the field for `code`, or kNoOffset.
constexpr int32_t OffsetOf(const Row& row, int32_t code) {
  for (int i = 0; i < row.placeCount; ++i)
    if (code >= row.places[i].lo && code <= row.places[i].hi) return row.places[i].offset;
  return kNoOffset;
}

constexpr Miss MissOf(const Row& row, int32_t code) {
  for (int i = 0; i < row.gapCount; ++i)
    if (code >= row.gaps[i].lo && code <= row.gaps[i].hi) return row.gaps[i].miss;
  return row.other;
}

// Start of the area that `base` names.
inline BYTE* AreaStart(Base base, void* p) {
  BYTE* b = static_cast<BYTE*>(p);
  if (base == Base::Pv && b) {
    WORD size;
    std::memcpy(&size, b + 36, 2);  // dmSize of the ANSI device mode
    return b + size;
  }
  return b;
}

// The sinks that a map's accessors return; separate per thread.
struct Sinks {
  BYTE* own;
  size_t ownSize;
  BYTE* shared[3];
};

inline BYTE* Resolve(const Row& row, int32_t code, void* area, const Sinks& sinks) {
  int32_t off = OffsetOf(row, code);
  if (off != kNoOffset) {
    if (!area) return nullptr;
    return AreaStart(row.base, area) + off;
  }
  switch (MissOf(row, code)) {
    case Miss::Null: return nullptr;
    case Miss::Sink: return sinks.own;
    case Miss::ClearSink: std::memset(sinks.own, 0, sinks.ownSize); return sinks.own;
    case Miss::Shared: return sinks.shared[0];
    case Miss::SharedB: return sinks.shared[1];
    case Miss::SharedC: return sinks.shared[2];
  }
  return nullptr;
}

constexpr size_t SinkWidth(size_t width) { return width < 16 ? 16 : width; }

// Little-endian fields at any offset, under the maps' names.
inline uint16_t Read16(const void* p) { return le::Get16(p); }
inline uint32_t Read32(const void* p) { return le::Get32(p); }
inline void Write16(void* p, uint16_t v) { le::Put16(p, v); }
inline void Write32(void* p, uint32_t v) { le::Put32(p, v); }

// A pair table {driver value, interface value}: the first match, else `none`.
struct CodePair {
  int16_t from, to;
};
template <size_t N>
constexpr int MapCode(const CodePair (&table)[N], int code, int none) {
  for (const CodePair& p : table)
    if (p.from == static_cast<int16_t>(code)) return p.to;
  return none;
}

}  // namespace lmap
