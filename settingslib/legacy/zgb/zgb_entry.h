// The ZGB operation records of the two system generations: the allocators that fill a record after the core
// copied its template, the free functions, the device-mode version check and the device options of the create.
#pragma once

#include <cstddef>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

// The device-option block: 16 bytes on NT 4 (a memory handle in its third 32-bit field), 330 on Windows 95;
// the 16-bit model code comes first.
inline constexpr size_t kZgbDeviceOptionsSizeNt = 16;
inline constexpr size_t kZgbDeviceOptionsSize95 = 330;

// The option and settings blocks, the model code, the driver type and the layout code: the classifier's
// result, or 0 after the message (a failure releases what was made).
int NT40AllocPrnAPIEntryZgb2(LegacyPrinterHandle* handle, PrnAPIEntry* entry);
int Win95AllocPrnAPIEntryZgb2(LegacyPrinterHandle* handle, PrnAPIEntry* entry);
// Releases the blocks; 0 for a null record, else 1.
int NT40FreePrnAPIEntryZgb2(PrnAPIEntry* entry);
int Win95FreePrnAPIEntryZgb2(PrnAPIEntry* entry);
// 1 for a device mode of driver version 0x505 or later; else 0 after 4304 with library last error 1801.
int NT40CheckDevmodeZgb2(const BYTE* devmode, DWORD logFlags);
// The printer data must be readable (NT 4 create); the spooler handle is not used. 1 or 0.
int NT40GetDeviceOptionsZgb2(HANDLE printer, LegacyPrinterHandle* handle);
