// RTN printers by name: their classification (driver class, model code, layout code), the per-generation
// option values of the layout maps, the layout-code tests and the device-information record.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

struct DeviceInfo;

// 1 when the printer's driver class, RTN model code and layout code were found and made current, else 0.
int ClassifyPrinterRtn(const char* printerName, DWORD logFlags);

// The layout-code tests of generation `g` (1 NT 4, 3 Windows 95); 0 for any other generation.
int IsRtnLayoutNot1ForGenerationRtn(int g);
int IsRtnLayoutAbove2ForGenerationRtn(int g);
int IsRtnLayoutNot1Or2ForGenerationRtn(int g);

// Values made current for the calling thread in the layout map of the running system (nothing elsewhere).
void SetDeviceOptionFlagsRtn(DWORD flags);
void SetDeviceOptionWordRtn(DWORD word);
void SetOptionWordBRtn(DWORD word);
// The printer's stored values; 0 when they cannot be read or on other systems.
DWORD GetDeviceOptionFlagsRtn(const char* printerName);
WORD GetDeviceOptionWordRtn(const char* printerName);
WORD GetOptionWordBRtn(const char* printerName);

// The printer's default device mode of the running system: read into `buffer` of `*size` bytes (NT 4: at most
// the layout's whole device-mode size), the stored size into `*size`; or written back.
int ReadDefaultDevModeRtn(const char* printerName, BYTE* buffer, DWORD* size);
int WriteDefaultDevModeRtn(const char* printerName, const BYTE* devmode, DWORD size);
