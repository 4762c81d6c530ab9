// Item-table rows of the OEM brand's NT layouts written as runs: consecutive access ids at evenly spaced
// positions, or the bit items of one field, expanded at compile time into one descriptor each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts::runs {

inline constexpr LONG kPub = kDdmLocPublic;
inline constexpr LONG kPriv = kDdmLocPrivate;
inline constexpr DWORD kInt = kDdmClassInt;
inline constexpr DWORD kText = kDdmClassText;
inline constexpr DWORD kQuad = kDdmClassQuad;
inline constexpr DWORD kBlock = kDdmClassBlock;

struct Run {
  DWORD first = 0, last = 0;
  LONG location = 0, block = -1;
  LONG position = 0, step = 0;  // position of the first id, distance to the next
  LONG size = 0;
  DWORD valueClass = 0;
  LONG storage = 0, storageStep = 0;  // storageStep 1: bit items of one field
  const DdmValuePair* map = nullptr;
  LONG mapCount = 0;
  DdmItemCallback callback;
  std::int8_t itemSet = 0;  // as LayoutRow::itemSet

  template <size_t N>
  constexpr Run Map(const DdmValuePair (&m)[N]) const {
    Run r = *this;
    r.map = m;
    r.mapCount = static_cast<LONG>(N);
    return r;
  }
  constexpr Run Call(DdmItemCallback cb) const {
    Run r = *this;
    r.callback = cb;
    return r;
  }
  constexpr Run OnlySet(int set) const {
    Run r = *this;
    r.itemSet = static_cast<std::int8_t>(set);
    return r;
  }
  constexpr size_t count() const { return last - first + 1; }
  constexpr LayoutRow At(size_t i) const {
    const LONG n = static_cast<LONG>(i);
    return LayoutRow{MakeDescriptor(location, block, first + static_cast<DWORD>(i), valueClass, position + step * n,
                                    size, storage + storageStep * n, map, mapCount, callback),
                     RowAccess::kAny, itemSet};
  }
};

// Reached only at compile time, where it stops the build.
inline void RunDoesNotMatch() {}

constexpr Run One(DWORD id, LONG location, LONG position, LONG size, DWORD cls, LONG storage) {
  return Run{id, id, location, -1, position, 0, size, cls, storage, 0, nullptr, 0, {}, 0};
}

// Ids first..last at firstPosition..lastPosition, `step` bytes apart.
constexpr Run Span(DWORD first, DWORD last, LONG location, LONG firstPosition, LONG lastPosition, LONG step,
                   LONG size, DWORD cls, LONG storage) {
  if (last < first || firstPosition + step * static_cast<LONG>(last - first) != lastPosition) RunDoesNotMatch();
  return Run{first, last, location, -1, firstPosition, step, size, cls, storage, 0, nullptr, 0, {}, 0};
}

// Ids first..last as bits firstBit..lastBit of the 16-bit word at the position.
constexpr Run WordBits(DWORD first, DWORD last, LONG location, LONG position, int firstBit, int lastBit) {
  if (last < first || lastBit - firstBit != static_cast<int>(last - first) || lastBit > 15) RunDoesNotMatch();
  return Run{first, last, location, -1, position, 0, 2, kInt, kStWordBit0 + firstBit, 1, nullptr, 0, {}, 0};
}

// Ids first..last as bits firstBit..lastBit of the 32-bit word at the position.
constexpr Run DwordBits(DWORD first, DWORD last, LONG location, LONG position, int firstBit, int lastBit) {
  if (last < first || lastBit - firstBit != static_cast<int>(last - first) || lastBit > 31) RunDoesNotMatch();
  return Run{first, last, location, -1, position, 0, 4, kInt, kStDwordBit0 + firstBit, 1, nullptr, 0, {}, 0};
}

// One item of a data block that a location supplies.
constexpr Run Blk(DWORD id, LONG block, LONG position, LONG size, DWORD cls, LONG storage) {
  return Run{id, id, kDdmLocBlock, block, position, 0, size, cls, storage, 0, nullptr, 0, {}, 0};
}

template <size_t N>
constexpr size_t RowCount(const Run (&runs)[N]) {
  size_t n = 0;
  for (const Run& r : runs) n += r.count();
  return n;
}

template <size_t Rows, size_t N>
constexpr std::array<LayoutRow, Rows> Expand(const Run (&runs)[N]) {
  std::array<LayoutRow, Rows> rows{};
  size_t at = 0;
  for (const Run& r : runs)
    for (size_t i = 0; i < r.count(); ++i) rows[at++] = r.At(i);
  return rows;
}

}  // namespace ddm::layouts::runs
