// CQvDdmBase: the base of every model class of the maker's own drivers, with the 124 common converters.
#pragma once

#include <span>
#include <string>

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

  // These write, or clear, the fax work files around the printer object's own operations.
  int SetDefaultPrinter(int dialog) override;
  int ResetDefaultPrinter() override;
  int CreatePrinterDC(HDC* dc) override;
  int ResetPrinterDC(HDC dc) override;
  // Answers 1 even when the context could not be deleted (that failure is reported on its own).
  int DeletePrinterDC(HDC dc, int deleteFiles) override;
  int GetNonDevDat(HGLOBAL* block, DWORD* size) override;
  // `result` receives a movable copy of the device mode that the caller frees.
  int SetNonDevDat(HGLOBAL block, DWORD* result) override;
  int OperateNonDevDat(LONG block, LONG operation) override;
  int OperateNonDevDat_DW(DWORD block, DWORD operation) override;
  // Each deletes the remembered file when it lies in the fax folder and forgets it; always 1.
  int DeleteVexoPropFile(std::string unused) override;
  int DeleteOneTimeFile(std::string unused) override;
  int DeleteSavedPropFile(std::string unused) override;

  // Writes the record, TMBINFO and SP information of a parsed block into the driver's items. False when the
  // module refused the TMBINFO data or the SP information could not be saved; the items are then not written.
  bool ApplyNonDevBlock(const NonDevBlockParts& parts);
  // Sets the device mode, then applies the driver's property file (a fax-folder file only): the block, and
  // for fax drivers the title, comment and address book behind it.
  int SetDevmode(const DEVMODEA* devmode) override;

  int GetHeaderFooter(void* record) override;
  // Any refused field, an empty text or a size outside 4 to 24 restores the earlier settings.
  int SetHeaderFooter(void* record) override;

  // The long and short edge of user form 1 to 20.
  int GetUserFormExtent(int form, WORD* longEdge, WORD* shortEdge);

  // Copies the address book (at most its capacity) into the driver's address list; 0 when the module refuses
  // to clear the list or to store an entry.
  int MergeFaxAddressEntry() override;
  // Stores the current sender under its entry name in the driver's sender list, then copies the list into
  // the sender attributes and the user's registry; 0 when the list is full.
  virtual int ApplyFaxSendEntry();
  // The sender list (10 entries after 4 bytes) into the user's registry, in the wide form, with the sender
  // texts, or as it is; 1 when every entry up to the first empty one was written.
  int WriteFaxSenderInfoW(std::span<const BYTE> senders);
  int WriteFaxSenderInfo2(std::span<const BYTE> senders, std::span<const BYTE> texts);
  int WriteFaxSenderInfo(std::span<const BYTE> senders);

  // Of two texts the first that is not empty, copied to `out`: 1 the first, 2 the second, 0 both empty, -1
  // for a missing text.
  int PickText(std::string& out, const char* first, const char* second) override;

  // The process-wide application value as it was when this object was made.
  uintptr_t ApplicationValue() const { return applicationValue_; }

 protected:
  // Whether the installed driver version allows the sender list to be touched.
  int CheckDriverVersion();
  // Deletes the fax-folder file that the item names, then empties the item and the remembered path.
  void DeleteItemFile(DWORD item);
  void SetUpFaxFiles();
  // Writes a header and footer record; 0 when any field was refused.
  int WriteHeaderFooter(const BYTE* record);
  int OperateNonDev(HGLOBAL block, LONG operation, bool dw, class CTraceScope& scope);
  // Reads and applies an open property file; 1, or 0 on a failed or inconsistent read.
  int ApplyPropertyFile(int file, class CTraceScope& scope);
  // The fax part of the property file: title, comment and the address book (at most its capacity).
  int ApplyPropertyFaxPart(const BYTE* data, size_t size, bool wide);
  // The master set's address book, or null.
  class CAttrRecordArray* FaxBook();
  // The number of address records the fax part brings, held to the book's capacity; -1 when the part is
  // shorter than its header and those records.
  LONG FaxPartRecords(const BYTE* data, size_t size, bool wide);
  // Fax destination texts are traced with their sub-address and mailbox passwords masked.
  std::string TracedSettingValue(LONG keywordId, const char* value) override;
};
