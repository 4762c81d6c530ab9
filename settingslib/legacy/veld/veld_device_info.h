// VELD device information: the installed options of a printer between its stored data (NT 4 printer-data
// record, Windows 95 device mode) and the option fields of the device block, and the printer's default
// device mode kept in step with them.
#pragma once

#include <vector>

#include "platform/win/types.h"

struct DeviceInfo;

// The tray configuration code (1-9) of a stored configuration: NT 4 the printer-data word, Windows 95 the
// device mode's field and option bits. 0 when the model does not list it.
int NT40TrayConfigCodeVeld(int model, int stored);
int Win95TrayConfigCodeVeld(BYTE* devmode, int model);
// The stored NT 4 word of a code, -1 when the model does not list the code.
int NT40TrayConfigWordVeld(int model, int code);
// Windows 95: writes the field and the option bits that give `code`, keeping the bits it need not change;
// `extendedTray` 1 or 2 fixes the paper-source option bit, 0 leaves it free. 0 when no setting gives it.
int Win95PutTrayConfigVeld(BYTE* devmode, int model, int code, int extendedTray);

// The option fields of the block for the model, from the stored data of the running system; 1, or 0 after
// 4301-4303 or 4302 (memory or registry).
int GetDeviceOptionsInfoVeld(DeviceInfo* info, int model, DWORD logFlags);
// Zeroes the option fields the model does not have (0 is "leave as stored" for a set).
void ClearDeviceOptionsOfModelVeld(DeviceInfo* info, int model);
// The option set's consistency: 1, or 0 after the warning 4485-4488 or 4502.
int CheckDeviceOptionSetVeld(const DeviceInfo* info, DWORD logFlags);
// Writes the option fields into the stored data and the job owner; 0 with nothing written for a value the
// model cannot have, 0 when a store fails.
int SetDeviceOptionsVeld(const DeviceInfo* info, int model, DWORD logFlags);
// Removes from the printer's default device mode what the stored options no longer allow and stores it; 1 or 0.
int AdjustDefaultDevmodeToOptionsVeld(const char* printerName, int model, DWORD logFlags);

// The name-based operations of the VELD row: the block in its own global memory (null after 4302), and the
// set (clear, check, write, adjust; a failed write or adjustment reports 4490).
HGLOBAL GetDeviceInfoVeld(const char* printerName, DWORD logFlags);
int SetDeviceInfoVeld(DeviceInfo* info);
