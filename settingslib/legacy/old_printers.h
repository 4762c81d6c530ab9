// The fallback printer object for printers whose driver matches no model registration.
#pragma once

#include "settingslib/frame/printer_object.h"

struct LegacyPrinterHandle;

// Serves its printer through the legacy engine's driver-family dispatchers. No family is served yet, so no
// legacy handle can be made and Initialize answers 0: such printers get no handle.
class CQvOldPrinters : public CDrvQvBase {
 public:
  CQvOldPrinters(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvOldPrinters() override;

  int Initialize(HWND owner, DWORD logFlags) override;
  // 1, 2 VELD; 100, 101 RTN; 200 ZGB; 1000 anything else.
  LONG GetDriverType() override;
  LONG GetDriverTypeDetail() override;
  int SetAttribute(LONG keywordId, const char* value) override;
  int ResetAttribute(LONG keywordId) override;

 private:
  LegacyPrinterHandle* handle_ = nullptr;
};
