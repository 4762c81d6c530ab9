#include <algorithm>
#include <cstring>
#include <string>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_entry.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn_fax.h"

namespace {

void DebugBox(DWORD logFlags, std::u16string_view text) {
  if (!(logFlags & kLogTrace)) return;
  CTraceScope scope(u"", u"", nullptr, logFlags);
  scope.ShowMessage(text, u"DEBUG", 0x40);
}

// A zeroed, locked block; null after 4302 with the system's last error.
BYTE* Block(HGLOBAL* memory, SIZE_T bytes, DWORD logFlags) {
  auto* p = static_cast<BYTE*>(AllocGlobalBlock(memory, bytes));
  if (!p) {
    ReportIf(logFlags, kLevelError, 4302);
    CaptureLastError();
  }
  return p;
}

void Release(HGLOBAL* memory, BYTE** block) {
  FreeGlobalBlock(*memory);
  *memory = 0;
  *block = nullptr;
}

void ReleaseFax(PrnAPIEntry* e) {
  Release(&e->faxMemory, &e->fax);
  Release(&e->faxBackupMemory, &e->faxBackup);
  Release(&e->senderMemory, &e->sender);
  e->rtnWord = 0;
}

int Alloc(LegacyPrinterHandle* handle, PrnAPIEntry* entry, bool nt) {
  const DWORD flags = handle->logFlags;
  DebugBox(flags, u"Entry TRELM32:allocate Memory");
  // A failure releases what was made: the core's lock releases only the record itself.
  auto fail = [&] {
    ReleaseFax(entry);
    (nt ? NT40FreePrnAPIEntryRtn : Win95FreePrnAPIEntryRtn)(entry);
    return 0;
  };
  entry->optionBlock = Block(&entry->optionBlockMemory, nt ? sizeof(RtnDeviceOptionsNt) : kRtnDeviceOptionsSize95, flags);
  if (!entry->optionBlock) return fail();
  // Both generations get the whole block: the Windows 95 one uses 1338 bytes of it, and the shared clearing
  // writes through the last two.
  entry->settings = Block(&entry->settingsMemory, kLegacySettingsSize, flags);
  if (!entry->settings) return fail();
  ClearLegacySettings(entry->settings);
  int16_t model = nt ? FindRtnModelByDriverName(handle->driverName) : FindRtnModelByDriverNameW95(handle->driverName);
  if (model == 0) {
    ReportIf(flags, kLevelError, 4321);
    SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
    return fail();
  }
  std::memcpy(entry->optionBlock, &model, 2);
  if (HasRtnFaxData(handle)) {
    entry->fax = Block(&entry->faxMemory, kRtnFaxBlockSize, flags);
    if (!entry->fax) return fail();
    entry->faxBackup = Block(&entry->faxBackupMemory, kRtnFaxBlockSize, flags);
    if (!entry->faxBackup) return fail();
    entry->sender = Block(&entry->senderMemory, nt ? kRtnSenderBlockSize : kRtnSenderBlockSize95, flags);
    if (!entry->sender) return fail();
    int count = 0;
    if (CountFaxSenders(handle->printerName, HKEY_CURRENT_USER, rtnfax::kSenderKey, &count) != 1) return fail();
    // A stored sender longer than its record is refused by the reader.
    if (count > 0 && (nt ? NT40ReadFaxSendersRtn : Win95ReadFaxSendersRtn)(handle->printerName, entry->sender, count) != 1)
      return fail();
    entry->rtnWord = static_cast<DWORD>(count);
  }
  int driverClass = DetectRtnDriverClass(handle->driverName);
  handle->driverType = driverClass;
  int16_t result = nt ? NT40ClassifyDriverVersionRtn(handle->driverVersion, driverClass, &handle->layoutCode, model)
                      : W95ClassifyDriverVersionRtn(handle->driverVersion, driverClass, &handle->layoutCode, model);
  if (result == 0) return fail();
  return result;
}

int Free(PrnAPIEntry* entry, bool nt) {
  if (!entry) return 0;
  DebugBox(entry->logFlags, u"Exit TRELM32:free GlobalMemory");
  if (nt && entry->optionBlock) {
    auto* block = reinterpret_cast<RtnDeviceOptionsNt*>(entry->optionBlock);
    FreeGlobalBlock(block->extraMemory);
    block->extraMemory = 0;
  }
  // Fax blocks that the handle's clean-up did not release (a creation that failed after the lock) go too.
  ReleaseFax(entry);
  Release(&entry->optionBlockMemory, &entry->optionBlock);
  Release(&entry->settingsMemory, &entry->settings);
  return 1;
}

int ModelFound(LegacyPrinterHandle* handle, int16_t model) {
  std::memcpy(handle->entry->optionBlock, &model, 2);
  if (model != 0) return 1;
  ReportIf(handle->logFlags, kLevelError, 4321);
  SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
  return 0;
}

}  // namespace

int NT40AllocPrnAPIEntryRtn(LegacyPrinterHandle* handle, PrnAPIEntry* entry) { return Alloc(handle, entry, true); }
int Win95AllocPrnAPIEntryRtn(LegacyPrinterHandle* handle, PrnAPIEntry* entry) { return Alloc(handle, entry, false); }
int NT40FreePrnAPIEntryRtn(PrnAPIEntry* entry) { return Free(entry, true); }
int Win95FreePrnAPIEntryRtn(PrnAPIEntry* entry) { return Free(entry, false); }

int FreeRtnFaxBlocks(LegacyPrinterHandle* handle) {
  if (handle && handle->entry && HasRtnFaxData(handle)) ReleaseFax(handle->entry);
  return 1;
}

int NT40GetDeviceOptionsRtn(HANDLE, LegacyPrinterHandle* handle) {
  if (!handle || !handle->entry || !handle->entry->optionBlock) return 0;
  // The driver data must be there: its size decides the scratch block (none: 4302).
  DWORD size = NT40GetPrinterDataSizeRtn(handle->printerName);
  HGLOBAL memory = 0;
  BYTE* scratch = size ? static_cast<BYTE*>(AllocGlobalBlock(&memory, RtnPrinterDataPieces(size) * kRtnPrinterDataPiece))
                       : nullptr;
  if (!scratch) {
    ReportIf(handle->logFlags, kLevelError, 4302);
    return 0;
  }
  NT40ReadPrinterDataChunksRtn(handle->printerName, scratch, RtnPrinterDataPieces(size));
  FreeGlobalBlock(memory);
  return ModelFound(handle, FindRtnModelByDriverName(handle->driverName));
}

int Win95GetDeviceOptionsRtn(HANDLE, LegacyPrinterHandle* handle) {
  if (!handle || !handle->entry || !handle->entry->optionBlock) return 0;
  char name[33] = {};
  // The name's bytes that the device mode holds (the creation took dmSize + dmDriverExtra of them).
  if (BYTE* dm = handle->workDevmode) {
    const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
    const size_t whole = static_cast<size_t>(pub->dmSize) + pub->dmDriverExtra;
    const BYTE* field = W95GetDmField0x4Rtn(dm);
    if (field && field >= dm && static_cast<size_t>(field - dm) < whole)
      std::memcpy(name, field, std::min<size_t>(32, whole - static_cast<size_t>(field - dm)));
  }
  if (handle->logFlags & kLogTrace)
    ReportTraceText(handle->logFlags, plat::AnsiToUtf16(std::string("printer = [") + name + "]"));
  // A layout without the model-name field gives an empty name, which would match the table's first row: the
  // driver's name is taken then.
  return ModelFound(handle, FindRtnModelByDriverNameW95(name[0] ? name : handle->driverName));
}
