// The handle of the exports and the frame's checks.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

class CDrvQvBase;
struct DEVMODEA;

// Exports of the print-setting library: C-linked and visible by name; everything else stays hidden.
#define QVPAPI extern "C" __attribute__((visibility("default")))

// Clients hold it as an opaque pointer; it is pointer-sized here.
struct ApiHandle {
  char magic[4];  // "TRMK"
  LONG kind;      // 1 VELD, 2 RTN, 3 ZGB, 100 OEM brand
  CDrvQvBase* object;
  HDC dc;
};

// 1 for a live handle with its magic; else the library last error is 1400 (null) or 1343, and an unknown
// pointer is not read.
int CheckHandle(const ApiHandle* h);
// A non-empty name, or the default printer's (empty when there is none); always 1 with a buffer.
int ResolvePrinterName(const char* name, char* buffer, size_t size);
int CheckNameLength(const char* name);
// The printer name the registry receives: the name, or the default printer's for an empty one; false (error
// 4300 with `messages`, last error 1801) for a name over 32 characters on Windows 95/98/Me.
bool NameCopy(const char* name, DWORD flags, bool messages, char (&out)[260]);
// The printer opens and is not reached through a print server.
int CheckPrinterName(const char* name);

struct SupportedDriverRow {
  const char* driverName;
  DWORD osMask;  // 0 ends the table
  DWORD firstSupported;
  DWORD firstUnsupported;
};
// 0 supported, -1 below the row's window, 1 at or above its end, -999 not listed.
int CheckSupportedDriver(const char* name, const SupportedDriverRow* table);
const SupportedDriverRow* SupportedDriverTable();
// Rows of the supported-driver table (the catalogue, and tests).
void AddSupportedDriver(const SupportedDriverRow& row);
void RemoveSupportedDriver(const char* driverName);

// Exports that other exports and the printer object call.
QVPAPI LONG qvPAPI_GetDriverType(const char* printerName, DWORD logFlags);
QVPAPI LONG qvPAPI_GetDriverTypeDetail_RTN(const char* printerName, DWORD logFlags);
QVPAPI LONG qvPAPI_GetDriverID(const char* printerName, DWORD logFlags);
QVPAPI LONG qvPAPI_CheckDriverType(const char* printerName, LONG* category);

// Driver version texts of the fixed exports are at most this long, terminator included.
inline constexpr size_t kVersionTextSize = 64;
