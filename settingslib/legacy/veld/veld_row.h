// The VELD row of the legacy engine's family table, and the printer routines its name-based operations use.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

const LegacyFamilyRow& VeldFamilyRow();
const PrnAPIEntry& VeldEntryTemplate(bool nt);

// Driver ids: the print drivers from 3001, the fax drivers from 3010 (the print ids step over those).
inline constexpr LONG kVeldPrintDriverIdFirst = 3001;
inline constexpr LONG kVeldFaxDriverIdFirst = 3010;
LONG VeldDriverIdOf(LONG first, int row);
// The printer's driver id, 0 for a driver of no VELD table ("Not VELD Driver!" traced), -1 when the driver
// name cannot be read.
LONG GetVeldDriverId(const char* printerName, DWORD logFlags);

// The printer's device mode must open and be the VELD driver's (4301, 4302, 4303 or the check's message).
int LoadAndCheckPrinterDevmodeVeld(const char* printerName, DWORD logFlags);
// The printer's layout code made current for the running thread; 0 when the driver cannot be read.
int SetDmLayoutForPrinterVeld(const char* printerName);
// The fax send data read back for the running system (0 on other systems).
int ReadBackFaxSendDataVeld(LegacyPrinterHandle* handle);
