// Value maps between driver codes and the library's interface values, and the paper-margin range check.
#pragma once

#include <span>

#include "platform/win/types.h"

inline constexpr LONG kValueMapAny = static_cast<LONG>(0xFACEFACE);

// {driver A, driver B, interface A, interface B}.
struct ValueMapEntry {
  LONG driverA;
  LONG driverB;
  LONG interfaceA;
  LONG interfaceB;
};
static_assert(sizeof(ValueMapEntry) == 16);

class CValueMap {
 public:
  // A table of `tableBytes` bytes (a remainder of less than one row is ignored), or none: every value maps
  // to itself.
  CValueMap(DWORD osCode, const ValueMapEntry* table, DWORD tableBytes)
      : os_(osCode), table_(table), rows_(table ? tableBytes / sizeof(ValueMapEntry) : 0) {}
  explicit CValueMap(DWORD osCode, std::span<const ValueMapEntry> table)
      : os_(osCode), table_(table.data()), rows_(table.size()) {}
  virtual ~CValueMap() = default;

  virtual int PairToDriverPair(LONG a, LONG b, LONG* driverA, LONG* driverB) const;
  virtual int PairToDriverValue(LONG a, LONG b, LONG* driverA) const;
  virtual int ToDriverValue(LONG a, LONG* driverA) const;
  virtual int PairToInterfacePair(LONG a, LONG b, LONG* interfaceA, LONG* interfaceB) const;
  virtual int PairToInterfaceValue(LONG a, LONG b, LONG* interfaceA) const;
  virtual int ToInterfaceValue(LONG a, LONG* interfaceA) const;

  DWORD osCode() const { return os_; }

 private:
  DWORD os_;
  const ValueMapEntry* table_;
  size_t rows_;
};

// 1 when each margin lies within its bounds word (low 16 bits least, high 16 bits greatest) and m0 + m2 is
// below the page width and m1 + m3 below the page length.
int CheckRectInRange(LONG ignored1, LONG ignored2, LONG pageWidth, LONG pageLength, LONG m0, LONG m1, LONG m2,
                     LONG m3, const DWORD bounds[4]);
