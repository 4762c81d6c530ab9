#include "printprog/print/uPrinterTools.h"

#include <exception>
#include <string>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/win/memory.h"
#include "printprog/print/uPrinters.h"

namespace lmp {

void setBin(int bin) {
  std::u16string device, driver, port;
  HGLOBAL mode = 0;
  try {
    SecondPrinter().GetPrinter(device, driver, port, mode);
  } catch (const std::exception&) {
    return;
  }
  if (!mode) return;
  auto* dm = static_cast<DEVMODEW*>(GlobalLock(mode));
  if (!dm) return;
  dm->dmFields |= DM_DEFAULTSOURCE;
  dm->dmDefaultSource = static_cast<SHORT>(bin);
  GlobalUnlock(mode);
}

SIZE CPrinterTools::GetDPI(HDC dc) { return SIZE{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)}; }

SIZE CPrinterTools::GetPaperExtent(HDC dc) {
  return SIZE{GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT)};
}

}  // namespace lmp
