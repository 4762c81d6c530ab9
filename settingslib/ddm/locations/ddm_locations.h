// Location callbacks of the module-adapter drivers: where each numbered data block of a driver lives and
// the reader/writer that moves it.
#pragma once

#include "settingslib/ddm/ddm_data.h"

// Windows NT drivers of version 2 and below (locations 1 to 8, 101, 102, 1000, 1100, 1102).
int LocateModuleDriverDataNt(const char* printerName, void* module, void* unused, DWORD flags,
                             DdmDataLocation* location);
// Later Windows NT drivers without a font substitution table (locations 4 and 1600).
int LocateModuleDriverDataNt2(const char* printerName, void* module, void* unused, DWORD flags,
                              DdmDataLocation* location);
// Windows NT drivers of the item sets 301 to 351 (locations 4, 8, 11, 1500, 1600).
int LocateModuleDriverDataNt6(const char* printerName, void* module, void* unused, DWORD flags,
                              DdmDataLocation* location);
// Windows 9x drivers (locations 1 to 8, 102).
int LocateModuleDriverData9x(const char* printerName, void* module, void* unused, DWORD flags,
                             DdmDataLocation* location);
// ZGB-family drivers on Windows NT: location 1, the font substitution table.
int LocateZgbDriverDataNt(const char* printerName, void* unused1, void* unused2, DWORD unused3,
                          DdmDataLocation* location);
// The OEM brand's printer-language drivers on Windows NT: printer-data values, halftone records (1 to 5, 38),
// per-user keys of the brand and one WIN.INI option.
int LocateOemLanguageDriverDataNt(const char* printerName, void* unused1, void* unused2, DWORD unused3,
                                  DdmDataLocation* location);

namespace ddm {
// The maker's keys unless the flags name only an OEM-brand module.
bool UsesMakerKeys(DWORD moduleFlags);
// "Software\...\... Printer Driver Data\" by the module flags.
const char* DriverDataBase(DWORD moduleFlags);
}  // namespace ddm
