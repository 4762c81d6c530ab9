// Driver identification: the printer's driver name, the installed driver version, the system's OS code
// and the printer identifier.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

// Buffer limits of the stored forms.
inline constexpr size_t kDriverNameMax = 260;
inline constexpr size_t kDriverKeyPathMax = 163;
inline constexpr size_t kDriverFileNameMax = 134;
inline constexpr size_t kDriverFilePathMax = 255;

// a.b.c.d with a in the high byte; empty parts are skipped, each part is the low 8 bits of its leading
// digits, missing parts are 0.
DWORD PackDriverVersion(std::string_view text);

// A driver name with its terminating zero.
using DriverNameBuffer = char[kDriverNameMax];
// 0 with 1000 (fatal) when the name cannot be read or does not fit the buffer.
int GetPrinterDriverName(const char* printerName, DriverNameBuffer& driverName);
// The same into a buffer of `size` bytes.
int GetPrinterDriverName(const char* printerName, char* driverName, size_t size);
int GetPrinterDriverNameText(const char* printerName, std::string& text);
// The installed driver's ProductVersion packed into *key (set to 0 first) and, when `text` is given, as is.
int GetPrinterDriverVersion(const char* printerName, const char* driverName, DWORD* key, std::string* text);
// Replaces a generic core driver file by the OEM file that the driver's INI names.
int GetOemDriverFile(const char* printerName, std::string& driverFile);
int GetPrinterIdHex(const char* printerName, std::string& text);
int GetPrinterIdText(const char* printerName, std::string& text);
void FormatHexByte(BYTE value, char* out);

// 0x101/0x102/0x104/0x100 Windows 9x; 0x201..0x280, 0xA00, 0x200 Windows NT. Computed once per process.
DWORD GetOsVersionCode();
// Forgets the computed code, so that a test can switch the machine's system.
void ResetOsVersionCodeForTests();
DWORD OsVersionCodeOf(DWORD platformId, DWORD major, DWORD minor);
bool IsWow64();
