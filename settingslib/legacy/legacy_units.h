// Paper sizes of the legacy families: a size given in 0.01 inch as 0.1 mm, rounded to whole millimetres.
#pragma once

#include <cstdint>

constexpr int32_t HundredthsInchToTenthsMm(int32_t hundredthsInch) { return (hundredthsInch * 254 / 100 + 5) / 10 * 10; }
static_assert(HundredthsInchToTenthsMm(850) == 2160 && HundredthsInchToTenthsMm(1100) == 2790);
