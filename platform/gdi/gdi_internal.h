// Internals of gdi.
#pragma once

#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/spool/printers.h"

namespace plat::gdi {

using plat::spool::Font;

// The device fonts of a printer DC (none for other DCs); false (ERROR_INVALID_HANDLE) for a bad DC.
bool DeviceFonts(HDC hdc, std::vector<Font>& fonts, bool& printer);

}  // namespace plat::gdi
