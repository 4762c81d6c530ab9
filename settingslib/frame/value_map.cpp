/*
 * Translates codes between driver and interface values by scanning a table from the top, where the
 * first matching row wins, and checks page margins in a separate function. Without a table the
 * lookups hand the input back and succeed. With one, a value that is not found returns 0 and
 * leaves the outputs unset, so callers must test the result first.
 */
#include "settingslib/frame/value_map.h"

// Both values must match exactly; kValueMapAny is no wildcard here.
int CValueMap::PairToDriverPair(LONG a, LONG b, LONG* driverA, LONG* driverB) const {
  if (!table_) {
    *driverA = a;
    *driverB = b;
    return 1;
  }
  for (size_t i = 0; i < rows_; ++i)
    if (table_[i].interfaceA == a && table_[i].interfaceB == b) {
      *driverA = table_[i].driverA;
      *driverB = table_[i].driverB;
      return 1;
    }
  return 0;
}

int CValueMap::PairToDriverValue(LONG a, LONG b, LONG* driverA) const {
  if (!table_) {
    *driverA = a;
    return 1;
  }
  for (size_t i = 0; i < rows_; ++i) {
    const ValueMapEntry& r = table_[i];
    // The wildcard is in the arguments: with a = kValueMapAny only b is compared, and the reverse.
    bool match = a == kValueMapAny   ? r.interfaceB == b
                 : b == kValueMapAny ? r.interfaceA == a
                                     : r.interfaceA == a && r.interfaceB == b;
    if (match) {
      *driverA = r.driverA;
      return 1;
    }
  }
  return 0;
}

int CValueMap::ToDriverValue(LONG a, LONG* driverA) const {
  if (!table_) {
    *driverA = a;
    return 1;
  }
  for (size_t i = 0; i < rows_; ++i)
    if (table_[i].interfaceA == a) {
      *driverA = table_[i].driverA;
      return 1;
    }
  return 0;
}

int CValueMap::PairToInterfacePair(LONG a, LONG b, LONG* interfaceA, LONG* interfaceB) const {
  if (!table_) {
    *interfaceA = a;
    *interfaceB = b;
    return 1;
  }
  for (size_t i = 0; i < rows_; ++i) {
    const ValueMapEntry& r = table_[i];
    bool match = a == kValueMapAny   ? r.driverB == b
                 : b == kValueMapAny ? r.driverA == a
                                     : r.driverA == a && r.driverB == b;
    if (match) {
      *interfaceA = r.interfaceA;
      *interfaceB = r.interfaceB;
      return 1;
    }
  }
  return 0;
}

int CValueMap::PairToInterfaceValue(LONG a, LONG b, LONG* interfaceA) const {
  if (!table_) {
    *interfaceA = a;
    return 1;
  }
  for (size_t i = 0; i < rows_; ++i) {
    const ValueMapEntry& r = table_[i];
    // Here the wildcard is in the row, not in the arguments: a row with driverA = kValueMapAny and
    // driverB = 5 matches any a when b is 5.
    bool match = r.driverA == kValueMapAny ? r.driverB == b
                                           : r.driverA == a && (r.driverB == kValueMapAny || r.driverB == b);
    if (match) {
      *interfaceA = r.interfaceA;
      return 1;
    }
  }
  return 0;
}

int CValueMap::ToInterfaceValue(LONG a, LONG* interfaceA) const {
  if (!table_) {
    *interfaceA = a;
    return 1;
  }
  for (size_t i = 0; i < rows_; ++i)
    if (table_[i].driverA == a) {
      *interfaceA = table_[i].interfaceA;
      return 1;
    }
  return 0;
}

int CheckRectInRange(LONG, LONG, LONG pageWidth, LONG pageLength, LONG m0, LONG m1, LONG m2, LONG m3,
                     const DWORD bounds[4]) {
  const LONG m[4] = {m0, m1, m2, m3};
  for (int i : {1, 3, 0, 2}) {
    // Both limits are allowed values: a word of 0x00640005 accepts 5 to 100.
    LONG lo = static_cast<LONG>(bounds[i] & 0xFFFF);
    LONG hi = static_cast<LONG>(bounds[i] >> 16);
    if (m[i] < lo || m[i] > hi) return 0;
  }
  // Added in 64 bits so that large margins cannot overflow. The sum must stay below the size: 50 +
  // 50 on a width of 100 gives 0.
  return static_cast<int64_t>(m0) + m2 < pageWidth && static_cast<int64_t>(m1) + m3 < pageLength ? 1 : 0;
}
