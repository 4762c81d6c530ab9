// System helpers of the legacy engine core: system kind, default printer, printer check, global blocks
// and temporary files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/types.h"

// 3 Windows 95/98/Me, 1 Windows NT 4 to 6.x, 0 anything else.
int GetOSType();
// WIN.INI [windows] "device" up to its first comma, into a buffer of at least 520 bytes; always 1.
int GetDefaultPrinterName(char* buffer);
// 1 when the printer opens (its device-mode size is asked), else 0.
int CheckPrinterOpens(const char* printerName);
// Movable, zero-filled and locked; null with a null handle on failure.
void* AllocGlobalBlock(HGLOBAL* handle, SIZE_T bytes);
// Unlocks and frees; 0 for a null handle, else 1.
int FreeGlobalBlock(HGLOBAL handle);

// New unique empty files with the prefix "qvf"; names into buffers of at least 260 characters.
int MakeTempFileAnywhere(char* buffer);
struct TempFileRecord {
  char* buffer;
};
int MakeTempFileInWindowsTemp(TempFileRecord* record);
int MakeTempFileInTempPath(char* buffer);

// 1 on Windows 98 or Me; 1 on Windows NT 4.
int IsWindows98OrMe();
int IsWindowsNT4();

// Process-wide current values that the layout maps and family setters read; every legacy operation sets them
// from its handle first.
void SetLegacyModelCode(int code);
int GetLegacyModelCode();
void SetLegacyGeneration(int generation);
int GetLegacyGeneration();
void SetRtnLayoutCode(int16_t code);
int16_t GetRtnLayoutCode();

// The "Printer Driver" value of the printer's key (the subkey of the spooler's Printers key whose "Name" is
// the printer name, compared with case) with its zero into a buffer of `size` bytes; 1, or 0 when it cannot
// be read or does not fit (a cut name would be another driver's).
int GetPrinterDriverNameAndVersion(const char* printerName, char* driverName, size_t size, DWORD logFlags);
template <size_t N>
int GetPrinterDriverNameAndVersion(const char* printerName, char (&driverName)[N], DWORD logFlags) {
  return GetPrinterDriverNameAndVersion(printerName, driverName, N, logFlags);
}
// The driver file's ProductVersion by the driver's registration, cut to 11 characters and a terminating zero
// (a 12-byte buffer); 1 or 0; 1 without reading on other systems.
int GetDriverFileVersion(const char* driverName, char* versionText);
// The printer's driver name from its level-2 information when it has at most 32 characters (buffer of at
// least 33 bytes, emptied first); 1 or 0.
int GetLegacyPrinterDriverName(HANDLE printer, char* driverName);
// The driver's ProductVersion text from its registration on the running system, cut to 12 characters and a
// terminating zero (a buffer of at least 13 bytes); 1 or 0, 1 without writing on other systems.
int GetDriverProductVersionText(const char* driverName, char* versionText);
// 1 when the driver's product version has at least three parts and the third is below 4.
int IsDriverVersionThirdBelow4(const char* driverName);
// The character comparison of VELD version texts: 1 for versions up to 6.1.7.
int IsVeldVersionAtMost617(const char* versionText);
