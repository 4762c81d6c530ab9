// The handle of the exports and the frame's checks.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

class CDrvQvBase;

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
