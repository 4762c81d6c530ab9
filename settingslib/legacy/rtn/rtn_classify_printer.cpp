#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_model_routines.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

int ClassifyPrinterRtn(const char* printerName, DWORD logFlags) {
  HANDLE printer = nullptr;
  if (!printerName || !OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  LONG size = DocumentPropertiesA(nullptr, printer, const_cast<char*>(printerName), nullptr, nullptr, 0);
  if (size < static_cast<LONG>(sizeof(DEVMODEA))) {
    ReportIf(logFlags, kLevelError, 4303);
    ClosePrinter(printer);
    return 0;
  }
  std::vector<BYTE> dm(static_cast<size_t>(size), 0);
  if (DocumentPropertiesA(nullptr, printer, const_cast<char*>(printerName), reinterpret_cast<DEVMODEA*>(dm.data()),
                          nullptr, DM_OUT_BUFFER) != IDOK) {
    ReportIf(logFlags, kLevelError, 4303);
    ClosePrinter(printer);
    return 0;
  }
  char driver[MAX_PATH + 1] = {};
  const int named = GetPrinterDriverNameAndVersion(printerName, driver, logFlags);
  ClosePrinter(printer);
  if (!named) return 0;
  const int driverClass = DetectRtnDriverClass(driver);
  if (driverClass == -1) return 0;
  const int os = GetOSType();
  if (os != 1 && os != 3) return 1;
  const int16_t model = os == 1 ? FindRtnModelByDriverName(driver) : FindRtnModelByDriverNameW95(driver);
  if (model == 0) return 0;
  // The model code becomes current and the driver version gives the layout code; a version the layout codes
  // do not know still classifies once its text was found.
  if (os == 1) {
    if (!NT40ClassifyPrinterVersionRtn(driver, dm.data(), driverClass, model)) return 0;
    NT40SetDriverTypeRtn(driverClass);
    SetRtnLayoutCode(static_cast<int16_t>(NT40GetDmLayoutRtn()));
    return 1;
  }
  if (!Win95ClassifyPrinterVersionRtn(driver, dm.data(), driverClass, model)) return 0;
  W95SetDriverTypeRtn(driverClass);
  // Windows 95 keeps the layout code in the printer's device mode.
  int16_t stored = 0;
  if (BYTE* field = W95GetDmField0x39ARtn(dm.data());
      field && field + 2 <= dm.data() + dm.size())
    std::memcpy(&stored, field, 2);
  SetRtnLayoutCode(stored);
  return 1;
}

int ReadDefaultDevModeRtn(const char* printerName, BYTE* buffer, DWORD* size) {
  if (!buffer || !size) return 0;
  switch (GetOSType()) {
    case 1: {
      // At most the layout's whole device mode, and never more than the caller's buffer.
      DWORD room = std::min(*size, static_cast<DWORD>(NT40GetDmTotalSizeRtn()));
      return NT40ReadDefaultDevModeValueRtn(printerName, buffer, room, size);
    }
    case 3: {
      DWORD stored = 0;
      if (!ReadDefaultDevModeSize(printerName, &stored) || stored > *size) return 0;
      *size = stored;
      return ReadDefaultDevModeFromRegistry(printerName, buffer, stored);
    }
    default:
      return 0;
  }
}

int WriteDefaultDevModeRtn(const char* printerName, const BYTE* devmode, DWORD size) {
  switch (GetOSType()) {
    case 1: return NT40WriteDefaultDevModeValueRtn(printerName, devmode, size);
    case 3: return Win95WriteDefaultDevModeValueRtn(printerName, devmode, size);
    default: return 0;
  }
}
