// System helpers of the legacy engine core: system kind, default printer, printer check, global blocks
// and temporary files.
#pragma once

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
