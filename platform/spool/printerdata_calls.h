// Tests: how the printer-data reads were made (platform/spool/winspool.h).
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace plat::testing {
// The buffer sizes handed to the GetPrinterData reads (either form, Ex included) of `valueName`, in call order,
// process-wide.
std::vector<DWORD> PrinterDataReadSizes(const std::u16string& valueName);
}  // namespace plat::testing
