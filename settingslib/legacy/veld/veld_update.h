// "Check and Update DEVMODE" of the VELD family: every pending setting checked against the others and the
// printer's options, written into the work device mode (or the printer data and the registry), and the
// settings block cleared. 1, or 0 after the failing check's message.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/veld/legacy_settings.h"

// The key of the fax address-book paths under the current user; one subkey per driver name.
inline constexpr const char kVeldFaxBookKey[] = "Software\\Halvern Pellago";

int NT40CheckAndUpdateDevmodeVeld(LegacyPrinterHandle* handle);
// The Windows 95 generation. A pending keyword whose Windows 95 field the layout map does not name is refused
// before anything is written: its warning "<keyword>:Not Supported", library last error 50, the block cleared.
int Win95CheckAndUpdateDevmodeVeld(LegacyPrinterHandle* handle);

// The Windows 95 form group (FormCreate, OverleyPrint, FormName, FormPath) into the device mode's form flags,
// names and folder; a conflict or a missing name restores the flags (4387, 4389, 4399 with "FormFile").
int Win95WriteFormGroupVeld(BYTE* devmode, const LegacySettings& s, DWORD logFlags);
