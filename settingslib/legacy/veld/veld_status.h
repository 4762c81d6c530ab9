// The VELD status readers: every keyword's effective value (the pending one, else the device mode's) as
// the status codes clients read. The records are zeroed by the caller; 1.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

int NT40GetStatusVeld(LegacyPrinterHandle* handle, PrintStatus* status);
// The 1006-byte legacy status record: the print-status fields, the form-status extras and its own text base.
int NT40GetFormStatusVeld(LegacyPrinterHandle* handle, BYTE* record);
// The Windows 95 twins; keywords without a Windows 95 device-mode field report their pending value, else 0.
int Win95GetStatusVeld(LegacyPrinterHandle* handle, PrintStatus* status);
int Win95GetFormStatusVeld(LegacyPrinterHandle* handle, BYTE* record);
