// Paper sizes: a size given in 0.01 inch as 0.1 mm, rounded to whole millimetres.
#pragma once

#include <algorithm>
#include <cstdint>

// Worked in 64 bits; a size past 32 bits is held at the nearest 32-bit value, which every size limit refuses.
constexpr int32_t HundredthsInchToTenthsMm(int32_t hundredthsInch) {
  const int64_t tenths = (int64_t{hundredthsInch} * 254 / 100 + 5) / 10 * 10;
  return static_cast<int32_t>(std::clamp<int64_t>(tenths, INT32_MIN, INT32_MAX));
}
static_assert(HundredthsInchToTenthsMm(850) == 2160 && HundredthsInchToTenthsMm(1100) == 2790);
static_assert(HundredthsInchToTenthsMm(727101932) == 1846838910 && HundredthsInchToTenthsMm(INT32_MAX) == INT32_MAX &&
              HundredthsInchToTenthsMm(INT32_MIN) == INT32_MIN);

// Whole millimetres as 0.1 mm, held at the nearest 32-bit value as above.
constexpr int32_t MmToTenthsMm(int32_t mm) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{mm} * 10, INT32_MIN, INT32_MAX));
}

// 0.1 mm as thousandths of a millimetre (the spooler's form sizes); false when that does not fit 32 bits.
constexpr bool TenthsMmToThousandths(int32_t tenths, int32_t* thousandths) {
  const int64_t v = int64_t{tenths} * 100;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  *thousandths = static_cast<int32_t>(v);
  return true;
}
