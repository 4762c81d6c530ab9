// Device-context measures and the tray setter of the second platform printer object.
#pragma once

#include "platform/win/types.h"

namespace lmp {

// Sets the default paper source in the second printer object's device mode; nothing when it has none.
void setBin(int bin);

struct CPrinterTools {
  static SIZE GetDPI(HDC dc);         // LOGPIXELSX, LOGPIXELSY
  static SIZE GetPaperExtent(HDC dc);  // PHYSICALWIDTH, PHYSICALHEIGHT
};

}  // namespace lmp
