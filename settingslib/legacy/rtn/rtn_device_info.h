// The device-information record of RTN printers: the options a model lacks cleared, the option set checked,
// and the options read from and written to the printer's stores by layout family.
#pragma once

#include "platform/win/types.h"

struct DeviceInfo;

// Zeroes every field of an option or setting the current RTN model lacks (texts over their whole length), so
// that a set leaves it alone. `layout`: the layout code used on systems of neither generation.
void ClearUnsupportedDeviceInfoRtn(DeviceInfo* info, const char* printerName, int layout = 0);
// 1 when the option set may be stored (driver class 3 without the manual tray also sets the record's byte-338
// field); else the refusal's warning (at warning level under bit 1) and 0.
int CheckDeviceInfoRtn(int layout, DeviceInfo* info, DWORD logFlags);
// The printer's options into the record (1 installed or on, 2 not, 0 not reported); the layout code of the
// running system's map, or `layout` on other systems. 1, or 0 for a layout without a family or a failed read.
int GetDeviceInfoRtn(const char* printerName, DeviceInfo* info, int layout);
// The record's options into the printer's stores: 1 sets, 2 clears, anything else keeps the stored value.
int SetDeviceInfoRtn(const char* printerName, const DeviceInfo* info, int layout);

// The record of a printer as the name-based operations of the core hand it out (a movable block holding its
// own handle and the log flags), or 0; and the whole set path: classify, clear, check, store.
HGLOBAL GetDeviceInfoBlockRtn(const char* printerName, DWORD logFlags);
int SetDeviceInfoBlockRtn(DeviceInfo* info);
