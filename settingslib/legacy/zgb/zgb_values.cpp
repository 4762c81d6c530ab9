#include "settingslib/legacy/zgb/zgb_values.h"

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"

namespace {

DEVMODEA* Dm(LegacyPrinterHandle* h) { return reinterpret_cast<DEVMODEA*>(h->workDevmode); }

int Unknown(LegacyPrinterHandle* h, const char16_t* warning, const char16_t* name) {
  ReportWarningText(h->logFlags, warning, name);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

}  // namespace

int Win95SetDuplexValueZgb2(LegacyPrinterHandle* h, int code, int) {
  if (!h || !h->workDevmode) return 0;
  short duplex = code == 1 ? 1 : code == 2 ? 3 : code == 3 ? 2 : 0;
  if (!duplex) return Unknown(h, u"Duplex:Unknown Parameter", u"SetDuplexValue");
  Dm(h)->dmDuplex = duplex;
  return 1;
}

int Win95SetOrientationValueZgb2(LegacyPrinterHandle* h, int code, int) {
  if (!h || !h->workDevmode) return 0;
  if (code != 1 && code != 2) return Unknown(h, u"Orientation:Unknown Parameter", u"SetOrientation");
  Dm(h)->dmOrientation = static_cast<short>(code);
  return 1;
}
