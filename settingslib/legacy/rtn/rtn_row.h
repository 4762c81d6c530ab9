// The RTN row of the legacy engine's family table: the operation-record templates of both generations and
// the family's operations.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

const LegacyFamilyRow& RtnFamilyRow();
const PrnAPIEntry& RtnEntryTemplate(bool nt);

// The slot that accepts nothing.
int ReturnFalseSlot(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
// Makes the device mode the printer's default on the running system: through the spooler (NT 4) or as the
// registry's "Default DevMode" (Windows 95); 0 on other systems.
int StoreDefaultDevModeRtn(LegacyPrinterHandle* handle, BYTE* devmode);
