// The current RTN model code: one process-wide 16-bit value that the classification of a printer stores.
#pragma once

#include <cstdint>

void SetCurrentModelCodeRtn(int model);
int16_t GetCurrentModelCodeRtn();
