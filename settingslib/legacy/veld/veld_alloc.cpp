/*
 * Builds, fills and releases the memory that a VELD operation record points to, with one path for
 * Windows NT and one for Windows 95. Each allocator stores a block in the record, or in a block
 * already hanging there, so that on failure it can hand the half-built record to the release
 * function of its own generation. That works because blocks start zeroed and the release functions
 * test the pointers they follow. The Windows 95 options query runs later and fills the option
 * block that the allocator made.
 */
#include <cstring>

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld_fax.h"

using namespace veldfax;

namespace {

void TraceLine(DWORD logFlags, const char* text) {
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, text);
}

// A zeroed, locked block; 0 after 4302 with the system's last error.
void* Block(HGLOBAL* memory, SIZE_T bytes, DWORD logFlags) {
  void* p = AllocGlobalBlock(memory, bytes);
  if (!p) {
    ReportIf(logFlags, kLevelError, 4302);
    CaptureLastError();
  }
  return p;
}

// Takes the full 1340 bytes, the tail's offset of 1338 plus its 2 bytes, for both generations.
// Handle and pointer go straight into the record, so FreeCommon can release the block if a later
// step fails.
int AllocSettings(PrnAPIEntry* entry, DWORD logFlags) {
  entry->settings = static_cast<BYTE*>(Block(&entry->settingsMemory, kLegacySettingsSize, logFlags));
  if (!entry->settings) return 0;
  ClearLegacySettings(entry->settings);
  return 1;
}

// Must run last in a release: it drops the option block, and with it the handles of whatever that
// block refers to.
void FreeCommon(PrnAPIEntry* entry) {
  FreeGlobalBlock(entry->optionBlockMemory);
  FreeGlobalBlock(entry->settingsMemory);
  entry->optionBlockMemory = 0;
  entry->optionBlock = nullptr;
  entry->settingsMemory = 0;
  entry->settings = nullptr;
}

}  // namespace

int NT40AllocPrnAPIEntryVeld(LegacyPrinterHandle* handle, PrnAPIEntry* entry) {
  const DWORD flags = handle->logFlags;
  TraceLine(flags, "Entry TRELM32:allocate Memory");
  // The record holds the template already; what it refers to is made here. A failure releases what was made.
  auto fail = [&] {
    NT40FreePrnAPIEntryVeld(entry);
    return 0;
  };
  auto* block = static_cast<VeldDeviceOptionsNt*>(Block(&entry->optionBlockMemory, sizeof(VeldDeviceOptionsNt), flags));
  entry->optionBlock = reinterpret_cast<BYTE*>(block);
  if (!block || !AllocSettings(entry, flags)) return fail();
  HGLOBAL dataMemory = 0;
  auto* data = static_cast<FaxSendData*>(Block(&dataMemory, sizeof(FaxSendData), flags));
  if (!data) return fail();
  // The option block keeps only a pointer to this data, so the data carries its own memory handle
  // for the release to read.
  data->ownMemory = dataMemory;
  NT40InitFaxSendDataVeld(data);
  // From here on a failure also makes the release walk the destinations, so the data has to be
  // initialised before it is attached.
  block->faxSendData = data;
  entry->faxDestination = NT40AllocFaxDestinationVeld(entry);
  if (!entry->faxDestination) return fail();
  // A refused layout undoes the whole record, although every block was obtained.
  if (!NT40SetDmLayoutVeld(handle->driverName, handle->driverVersion, &handle->layoutCode, &handle->generation))
    return fail();
  return 1;
}

int Win95AllocPrnAPIEntryVeld(LegacyPrinterHandle* handle, PrnAPIEntry* entry) {
  const DWORD flags = handle->logFlags;
  TraceLine(flags, "Entry TRELM32:allocate Memory");
  auto fail = [&] {
    Win95FreePrnAPIEntryVeld(entry);
    return 0;
  };
  auto* block = static_cast<VeldDeviceOptions95*>(Block(&entry->optionBlockMemory, sizeof(VeldDeviceOptions95), flags));
  entry->optionBlock = reinterpret_cast<BYTE*>(block);
  if (!block || !AllocSettings(entry, flags)) return fail();
  block->count = 0;
  // The list is tried only once the record exists; if either fails, both handles are released
  // through the option block.
  if (!Win95AllocFaxSendRecordVeld(block, flags) || !Win95AllocFaxSendListVeld(block, flags)) return fail();
  W95SetDmLayoutVeld(handle->driverName, handle->driverVersion, &handle->layoutCode);
  return 1;
}

int NT40FreePrnAPIEntryVeld(PrnAPIEntry* entry) {
  if (!entry) return 0;
  TraceLine(entry->logFlags, "Exit TRELM32:free GlobalMemory");
  if (auto* block = reinterpret_cast<VeldDeviceOptionsNt*>(entry->optionBlock)) {
    if (block->faxSendData) {
      // The destinations go first, since they are reached through the data block freed next.
      NT40FreeFaxDestinationsVeld(block);
      FreeGlobalBlock(block->faxSendData->ownMemory);
      block->faxSendData = nullptr;
    }
    FreeGlobalBlock(block->printerDataMemory);
    block->printerDataMemory = 0;
    block->printerData = nullptr;
    block->printerDataSize = 0;
  }
  // This hangs on the record itself, so it is released even when there is no option block.
  if (entry->faxDestination) {
    NT40FreeFaxDestinationVeld(static_cast<FaxDestination*>(entry->faxDestination));
    entry->faxDestination = nullptr;
  }
  FreeCommon(entry);
  return 1;
}

int Win95FreePrnAPIEntryVeld(PrnAPIEntry* entry) {
  if (!entry) return 0;
  TraceLine(entry->logFlags, "Exit TRELM32:free GlobalMemory");
  if (auto* block = reinterpret_cast<VeldDeviceOptions95*>(entry->optionBlock)) {
    FreeGlobalBlock(block->recordMemory);
    FreeGlobalBlock(block->listMemory);
    block->recordMemory = block->listMemory = 0;
    block->record = block->list = nullptr;
  }
  FreeCommon(entry);
  return 1;
}

// Allocates nothing and overwrites the record without releasing anything, so the record must not
// own memory on entry.
int NT351LockPrnAPIEntry(LegacyPrinterHandle*, PrnAPIEntry* entry) {
  if (!entry) return 0;
  *entry = MakePrnAPIEntryTemplate({});
  for (LegacySlot& slot : entry->slots) slot = nullptr;
  return 1;
}

// Needs a record whose option block is already allocated, because the model is written there
// without a test for null.
int Win95GetDeviceOptionsVeld(HANDLE, LegacyPrinterHandle* handle) {
  auto* block = reinterpret_cast<VeldDeviceOptions95*>(handle->entry->optionBlock);
  const DWORD flags = handle->logFlags;
  if (!CheckDevmodeHoldsLayoutVeld(handle, false)) return 0;
  block->model = FindVeldModelByDriverName(handle->driverName);
  if (block->model == 0) {
    ReportIf(flags, kLevelError, 4321);
    SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
    return 0;
  }
  // A model without these fax settings, or a missing fax record, still counts as success.
  if (!IsVeldModel9or13or20(block->model) || !block->record) return 1;
  char extension[6], outside[6], multi[29];
  int16_t words[3];
  // Read into locals first, so a failed read leaves the fax record as it was; the model found
  // above stays set.
  if (!Win95ReadFaxRegistryVeld(handle->printerName, flags, extension, outside, multi, words)) return 0;
  BYTE* r = block->record;
  std::memcpy(r + rec95::kExtensionPrefix, extension, 6);
  std::memcpy(r + rec95::kOutsidePrefix, outside, 6);
  std::memcpy(r + rec95::kMultiSendName, multi, 29);
  // Three 16-bit words make the 6 bytes.
  std::memcpy(r + rec95::kDriverWords, words, 6);
  return 1;
}
