// The printer's default device mode kept consistent with the installed options and the user papers: a copy
// of it is read, its settings that need a missing option (or that a new user paper no longer fits) are reset,
// and it is stored back as the printer's default.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

struct DeviceInfo;

// After an option set was checked: 1 when the adjusted copy was stored, else 0 (NT 4 reports 4490 at error level
// itself, Windows 95 nothing). Windows 95 gives the copy's layout-code field in `layout`.
int NT40ApplyDeviceInfoToDefaultDevModeRtn(const char* printerName, const DeviceInfo* info);
int Win95ApplyDeviceInfoToDefaultDevModeRtn(const char* printerName, const DeviceInfo* info, int16_t* layout);
// The running generation's form; 0 on other systems.
int ApplyDeviceInfoToDefaultDevModeRtn(const char* printerName, const DeviceInfo* info, int16_t* layout);

// After user paper `form` (sides in 0.1 mm) was registered: the default duplex and output paper checked against
// it. 1 when nothing needed storing or the copy was stored; 0 when the default device mode could not be read
// (or, on NT 4, stored).
int NT40FixDefaultsForUserFormRtn(const char* printerName, int form, LONG longSide, LONG shortSide, DWORD logFlags);
int Win95FixDefaultsForUserFormRtn(const char* printerName, int form, LONG longSide, LONG shortSide);
// The running generation's form; 1 on other systems.
int FixDefaultsForUserFormRtn(const char* printerName, int form, LONG longSide, LONG shortSide, DWORD logFlags);
