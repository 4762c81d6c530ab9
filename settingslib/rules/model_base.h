// CQvDdmBase: the base of every model class of the maker's own drivers, with the 124 common converters.
#pragma once

#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"

// The common converters in the order they join the converter list.
std::span<const ConverterMaker> CommonConverters();

class CQvDdmBase : public CDrvQvBase {
 public:
  CQvDdmBase(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
             LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmBase() override;

  // Fax and second-language drivers need the fax files and the sender list, which these do not write yet:
  // they fail for those drivers and are the base's for every other printer.
  int SetDefaultPrinter(int dialog) override;
  int CreatePrinterDC(HDC* dc) override;
  // Applies the fax send entry to the driver's sender list; not available yet, so it fails.
  virtual int ApplyFaxSendEntry();

 protected:
  bool NeedsFaxFiles();
  // Fax destination texts are traced with their sub-address and mailbox passwords masked.
  std::string TracedSettingValue(LONG keywordId, const char* value) override;
};
