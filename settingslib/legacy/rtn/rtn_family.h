// RTN driver family services of the legacy engine: model lookup by driver name, driver class from the driver's
// main file, the driver id, the served handle's layout code, and the printer-data block in the registry.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/types.h"

// Model code of the first row whose name begins with `driverName` (case counts); 0 when none does.
int16_t FindRtnModelByDriverName(const char* driverName);
int16_t FindRtnModelByDriverNameW95(const char* driverName);

// Class 0-8 from the "Driver" value of the driver's registration; -1 when unreadable or unknown.
int DetectRtnDriverClass(const char* driverName);
// The calling thread's class from the layout map of the running system; -1 on other systems.
int GetRtnDriverClass();
int IsRtnDriverClass6();
int IsRtnDriverClass7();
int IsRtnDriverClass1From800();
int IsRtnDriverClass0From850();

// Layout code of the legacy handle being served, process-wide.
void SetRtnServedLayout(int code);
int GetRtnServedLayout();

// The driver id of the printer's driver in the maker's tables: 100 with the id, 0 (id 0) when the driver is not
// listed, -1 (id -1) when the printer's driver name cannot be read.
int GetRtnDriverID(const char* printerName, LONG* id, DWORD logFlags);

// The whole printer-data block of the stores (rtn_stores.h): its "PrinterDataSize" bytes, or the block written
// with that size (pieces of a longer earlier block removed). `nt` finds the printer key by its "Name" value.
int ReadRtnPrinterData(const char* printerName, bool nt, std::vector<BYTE>* data);
int WriteRtnPrinterData(const char* printerName, bool nt, const BYTE* data, DWORD size);
