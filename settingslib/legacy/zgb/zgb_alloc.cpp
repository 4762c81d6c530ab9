/*
 * Creates and releases the two memory blocks of a ZGB printer entry, the option block and the
 * settings block, and checks a device mode's version and the stored printer data. The NT and 95
 * entry points share one routine each way, told apart by a flag. Allocation also looks up the
 * model and classifies the driver, leaving the layout code and driver type in the handle. Any
 * failure after the null checks goes through the matching free function, so the entry never keeps
 * half of its memory.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "platform/win/memory.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/zgb/zgb_entry.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

namespace {

// A zeroed, locked block; null after 4302 with the system's last error.
BYTE* Block(HGLOBAL* memory, SIZE_T bytes, DWORD logFlags) {
  auto* p = static_cast<BYTE*>(AllocGlobalBlock(memory, bytes));
  if (!p) {
    ReportIf(logFlags, kLevelError, 4302);
    CaptureLastError();
  }
  return p;
}

// Returns the low 16 bits of the classification, where 0 means failure. The entry must arrive with
// settingsMemory zeroed: if the first block cannot be made, the cleanup already passes that handle
// to FreeGlobalBlock.
int Alloc(LegacyPrinterHandle* handle, PrnAPIEntry* entry, bool nt) {
  if (!handle || !entry) return 0;
  const DWORD flags = handle->logFlags;
  if (flags & kLogTrace) ZgbDebugLine(flags, "Entry TRELM32:allocate Memory");
  // A failure releases what was made: the core's lock releases only the record itself.
  auto fail = [&] {
    (nt ? NT40FreePrnAPIEntryZgb2 : Win95FreePrnAPIEntryZgb2)(entry);
    return 0;
  };
  entry->optionBlock = Block(&entry->optionBlockMemory, nt ? kZgbDeviceOptionsSizeNt : kZgbDeviceOptionsSize95, flags);
  if (!entry->optionBlock) return fail();
  // Both generations get the whole block: the shared clearing writes through its last bytes.
  entry->settings = Block(&entry->settingsMemory, kLegacySettingsSize, flags);
  if (!entry->settings) return fail();
  ClearLegacySettings(entry->settings);
  int16_t model = nt ? FindZgbModelByDriverName(handle->driverName) : FindZgbModelByDriverNameW95(handle->driverName);
  // The model number occupies the first two bytes of the option block. It is written before the
  // test for 0, which is harmless because that failure releases the block.
  std::memcpy(entry->optionBlock, &model, 2);
  if (model == 0) {
    ReportIf(flags, kLevelError, 4321);
    SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
    return fail();
  }
  const int type = DetectDriverTypeZgb2(handle->driverName);
  int layout = handle->layoutCode;
  int r = nt ? NT40ClassifyDriverZgb2(handle->driverName, handle->driverVersion, type, &layout)
             : W95ClassifyDriverZgb2(handle->driverName, handle->driverVersion, type, &layout);
  // Both values are stored before the result is tested, so the handle changes even when
  // classification fails and the entry is released.
  handle->layoutCode = layout;
  handle->driverType = type;
  if (!static_cast<int16_t>(r)) return fail();
  return static_cast<int16_t>(r);
}

int Free(PrnAPIEntry* entry, bool nt) {
  if (!entry) return 0;
  if (entry->logFlags & kLogTrace) ZgbDebugLine(entry->logFlags, "Exit TRELM32:free GlobalMemory");
  // The NT option block holds the handle of a further block at byte 8. It must be read and freed
  // before the option block itself goes; a freshly zeroed block has 0 there and skips this.
  if (nt && entry->optionBlock) {
    HGLOBAL extra = 0;
    std::memcpy(&extra, entry->optionBlock + 8, sizeof extra);
    if (extra) FreeGlobalBlock(extra);
  }
  FreeGlobalBlock(entry->optionBlockMemory);
  FreeGlobalBlock(entry->settingsMemory);
  // Clearing handles and pointers keeps a second call from reading the released option block or
  // passing the old handles again.
  entry->optionBlockMemory = 0;
  entry->optionBlock = nullptr;
  entry->settingsMemory = 0;
  entry->settings = nullptr;
  return 1;
}

}  // namespace

int NT40AllocPrnAPIEntryZgb2(LegacyPrinterHandle* handle, PrnAPIEntry* entry) { return Alloc(handle, entry, true); }
int Win95AllocPrnAPIEntryZgb2(LegacyPrinterHandle* handle, PrnAPIEntry* entry) { return Alloc(handle, entry, false); }
int NT40FreePrnAPIEntryZgb2(PrnAPIEntry* entry) { return Free(entry, true); }
int Win95FreePrnAPIEntryZgb2(PrnAPIEntry* entry) { return Free(entry, false); }

// A null device mode counts as version 0 and is refused like any version below 0x505. For 0x504
// the trace reads "dmDriverVersion = 504".
int NT40CheckDevmodeZgb2(const BYTE* devmode, DWORD logFlags) {
  WORD version = 0;
  if (devmode) std::memcpy(&version, devmode + offsetof(DEVMODEA, dmDriverVersion), 2);
  if (devmode && version >= 0x505) return 1;
  if (logFlags & kLogTrace) {
    char text[40];
    std::snprintf(text, sizeof text, "dmDriverVersion = %x", version);
    ZgbDebugLine(logFlags, text);
  }
  ReportIf(logFlags, kLevelError, 4304);
  SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
  return 0;
}

int NT40GetDeviceOptionsZgb2(HANDLE, LegacyPrinterHandle* handle) {
  if (!handle) return 0;
  // A size of 0 is treated as a failure, so the read below always has data to ask for.
  const DWORD size = GetPrinterDataSizeZgb2(handle->printerName);
  if (size == 0) {
    ReportIf(handle->logFlags, kLevelError, 4302);
    return 0;
  }
  // The reader fills whole pieces: the scratch block holds them all.
  std::vector<BYTE> scratch((size / 768 + 1) * 768, 0);
  // The piece count must match the one used for the buffer. A size of 1000 gives 2 pieces and 1536
  // bytes, and an exact 768 also gives 2. The data is dropped on return; the caller gets just the
  // reader's result.
  return ReadPrinterDataChunksZgb2(handle->printerName, scratch.data(), size / 768 + 1);
}
