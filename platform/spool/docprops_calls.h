// Tests: how the device-mode calls were made (platform/spool/winspool.h).
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace plat::testing {
// How many DocumentProperties calls (either form) were made with exactly `mode`, process-wide.
uint64_t DocumentPropertiesCalls(DWORD mode);
}  // namespace plat::testing
