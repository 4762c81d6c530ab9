// The RTN operation records of the two system generations: their device-option blocks, the allocators that
// fill a record after the core copied its template, the free functions, the fax blocks and the device options.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

// The device-option block: 16 bytes on NT 4, 330 on Windows 95; the model code comes first.
struct RtnDeviceOptionsNt {
  int16_t model;
  int16_t reserved;
  int32_t second;
  HGLOBAL extraMemory;  // the third field: released by the free function when set
  int32_t fourth;
};
static_assert(sizeof(RtnDeviceOptionsNt) == 16 && offsetof(RtnDeviceOptionsNt, extraMemory) == 8);
inline constexpr size_t kRtnDeviceOptionsSize95 = 330;
inline constexpr size_t kRtnSenderBlockSize95 = 3530;
inline constexpr int kRtnMaxSenders = 10;

// After the core copied the generation's template: the option and settings blocks, the model code, the fax
// blocks and senders of fax models, and the driver's class and layout code. The layout classifier's result,
// or 0 after the message (a failure releases what was made).
int NT40AllocPrnAPIEntryRtn(LegacyPrinterHandle* handle, PrnAPIEntry* entry);
int Win95AllocPrnAPIEntryRtn(LegacyPrinterHandle* handle, PrnAPIEntry* entry);
// The option and settings blocks (and any fax block still held); 0 for a null record, else 1.
int NT40FreePrnAPIEntryRtn(PrnAPIEntry* entry);
int Win95FreePrnAPIEntryRtn(PrnAPIEntry* entry);
// The three fax blocks of a fax model's record; 1.
int FreeRtnFaxBlocks(LegacyPrinterHandle* handle);
// The model code of the printer into the option block: from the driver name (NT 4, after the printer data was
// found) or the model name of the work device mode (Windows 95). 1, or 0 after 4302 or 4321.
int NT40GetDeviceOptionsRtn(HANDLE printer, LegacyPrinterHandle* handle);
int Win95GetDeviceOptionsRtn(HANDLE printer, LegacyPrinterHandle* handle);
