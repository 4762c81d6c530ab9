// The VELD driver family of the legacy engine: model codes, device-option blocks and the device-mode checks.
#pragma once

#include <cstdint>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/veld_fax.h"

// Model code of the first VELD driver row whose text begins `driverName` (1-22, 50 for the form-overlay
// drivers); 0 when no row matches.
int16_t FindVeldModelByDriverName(const char* driverName);

// The device-option block of the Windows NT 4 generation; the model code is 0 until the device options
// were read.
struct VeldDeviceOptionsNt {
  int32_t model;
  veldfax::FaxSendData* faxSendData;  // holds its own memory handle
  HGLOBAL printerDataMemory;
  BYTE* printerData;       // the driver's printer-data record
  DWORD printerDataSize;   // its bytes: the layout's record size
};

// The field an accessor of the printer-data record places, or null when the block has no record or the
// field's `bytes` do not lie within it.
const BYTE* VeldPdField(const VeldDeviceOptionsNt* block, BYTE* (*field)(void*), size_t bytes);
// The same for a record of `size` bytes.
const BYTE* VeldPdFieldIn(const BYTE* record, size_t size, BYTE* (*field)(void*), size_t bytes);

// The operation records of the two generations: the blocks they refer to and the driver's layout code; a
// failure releases what was made. The free functions release every block (0 for a null record).
int NT40AllocPrnAPIEntryVeld(LegacyPrinterHandle* handle, PrnAPIEntry* entry);
int Win95AllocPrnAPIEntryVeld(LegacyPrinterHandle* handle, PrnAPIEntry* entry);
int NT40FreePrnAPIEntryVeld(PrnAPIEntry* entry);
int Win95FreePrnAPIEntryVeld(PrnAPIEntry* entry);
// The empty record of the NT 3.51 generation: the magic and no slots.
int NT351LockPrnAPIEntry(LegacyPrinterHandle* handle, PrnAPIEntry* entry);

// The printer-data record of the running layout with the driver's defaults for `model`; its size is the
// layout's record size. 0 when the memory cannot be had (4302 reported).
HGLOBAL MakeDefaultVeldPrinterData(int16_t model, DWORD logFlags, BYTE** record);

// Reads the model code and (Windows NT 4) the printer-data record of the handle's device options; a stored
// record of another size than the layout's is not taken (the defaults are); 1 or 0.
int NT40GetDeviceOptionsVeld(HANDLE printer, LegacyPrinterHandle* handle);
// Windows 95: the model code, and for the fax models the prefixes, multi-send name and driver words of the
// printer's stored fax record.
int Win95GetDeviceOptionsVeld(HANDLE printer, LegacyPrinterHandle* handle);

// 1 when the work device mode is the VELD driver's; else 4304 or 4305, library last error 1801, 0.
int NT40CheckDevmodeVeld(const BYTE* devmode, DWORD logFlags);
int Win95CheckDevmodeVeld(const BYTE* devmode, DWORD logFlags);
// The work device mode holds every private field of the current layout (else 4305, last error 1801).
int CheckDevmodeHoldsLayoutVeld(const LegacyPrinterHandle* handle, bool nt);
