// CQvDdmBase: the base of every model class of the maker's own drivers, with the 124 common converters.
#pragma once

#include <span>

#include "settingslib/frame/nondevice.h"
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
  int GetNonDevDat(HGLOBAL* block, DWORD* size) override;
  // `result` receives a movable copy of the device mode that the caller frees.
  int SetNonDevDat(HGLOBAL block, DWORD* result) override;
  int OperateNonDevDat(LONG block, LONG operation) override;
  int OperateNonDevDat_DW(DWORD block, DWORD operation) override;
  // Each deletes the remembered file when it lies in the fax folder and forgets it; always 1.
  int DeleteVexoPropFile(std::string unused) override;
  int DeleteOneTimeFile(std::string unused) override;
  int DeleteSavedPropFile(std::string unused) override;

  // Writes the record, TMBINFO and SP information of a parsed block into the driver's items.
  void ApplyNonDevBlock(const NonDevBlockParts& parts);

  // Applies the fax send entry to the driver's sender list; not available yet, so it fails.
  virtual int ApplyFaxSendEntry();

 protected:
  bool NeedsFaxFiles();
  int OperateNonDev(HGLOBAL block, LONG operation, bool dw, class CTraceScope& scope);
  // Fax destination texts are traced with their sub-address and mailbox passwords masked.
  std::string TracedSettingValue(LONG keywordId, const char* value) override;
};
