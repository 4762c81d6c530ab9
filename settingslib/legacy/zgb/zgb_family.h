// ZGB driver family services of the legacy engine: the model code of a driver name, the driver's type from
// its file, the driver id, the printer's classification and the current values the setters and checks read.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

// Model code of the row whose name equals `driverName` (case counts): 1-10, 50, 100; 0 for any other name.
int16_t FindZgbModelByDriverName(const char* driverName);
int16_t FindZgbModelByDriverNameW95(const char* driverName);

// 200 with the driver id when the printer's driver name begins with a row's name, 0 (id 0) when none does,
// -1 (id -1) when the driver name cannot be read.
int IdentifyZgbDriverZgb2(const char* printerName, LONG* id, DWORD logFlags);
// The driver type (1, 2, 3, 5, 6, 7) or its detail (1-7) from the "Driver" file of the driver's registration
// on the running system; -1 when unreadable or not a ZGB file.
int DetectDriverTypeZgb2(const char* driverName);
int DetectDriverTypeDetailZgb2(const char* driverName);

// Model code, driver type and layout code of a printer made current: 1, or 0 after its message.
int ClassifyPrinterZgb2(const char* printerName, DWORD logFlags);

// The calling thread's values of the running generation's layout map (-1 / 0 on other systems).
int GetDriverTypeZgb2();
void SetDriverTypeZgb2(int type);
int GetDmLayoutZgb2();
void SetDmLayoutZgb2(int code);
// The layout code of generation 1 (NT 4) or 3 (Windows 95); 0 for another value.
int GetDmLayoutForOsZgb2(int generation);
void SetDeviceOptionFlagsZgb2(DWORD flags);
int IsDriverType2Or6Zgb2();

// The process-wide model code of the printer being served.
void SetCurrentModelCodeZgb2(int code);
int16_t GetCurrentModelCodeZgb2();

// A "DEBUG" line of the library's message window at trace level.
void ZgbDebugLine(DWORD logFlags, const char* text);
