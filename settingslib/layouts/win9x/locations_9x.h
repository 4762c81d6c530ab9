// Location callbacks of the built-in Windows 9x layouts that have no data-manager module: the OEM brand's
// printer lines and the ZGB2 drivers.
#pragma once

#include "settingslib/ddm/ddm_data.h"

// Locations 37 to 43 and 51.
int LocateOemLanguageDriverData9x(const char* printerName, void* devmode, void* extra, DWORD flags,
                                  DdmDataLocation* location);
// Location 1: the font substitution table, stored as location 4 of the module drivers.
int LocateZgbDriverData9x(const char* printerName, void* devmode, void* extra, DWORD flags,
                          DdmDataLocation* location);
