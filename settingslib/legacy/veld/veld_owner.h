// The VELD job owner and user-name authority kept in the printer's stored driver data.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

// The Windows NT 4 printer-data record ("PrinterData" of the printer's "PrinterDriverData" key; the printer's
// key is the one whose "Name" is the printer name), at the running layout's record size. A stored value of
// another size is a failed read. A key that cannot be opened reports 4302; a failed query or write traces
// "RegQueryValueEx ERROR!" or "RegSetValueEx ERROR!".
int ReadVeldPrinterDataNt(const char* printerName, std::vector<BYTE>* record, DWORD logFlags);
int WriteVeldPrinterDataNt(const char* printerName, const std::vector<BYTE>& record, DWORD logFlags);
// The stored record, or the driver's default record for `model` when none of the layout's size is stored;
// 0 after 4302 (key or memory).
int ReadVeldPrinterDataOrDefaultNt(const char* printerName, int16_t model, std::vector<BYTE>* record,
                                   DWORD logFlags);
// The record to change and store again: as ReadVeldPrinterDataOrDefaultNt, but a record that is there and does
// not read at the layout's size fails.
int ReadVeldPrinterDataToStoreNt(const char* printerName, int16_t model, std::vector<BYTE>* record, DWORD logFlags);
// The record and "PrinterDataSize", by which the handles read it.
int StoreVeldPrinterDataNt(const char* printerName, const std::vector<BYTE>& record, DWORD logFlags);
// The Windows 95 printer's "PrinterDriverData" key, or null (the open's code in `*rc` when given).
HKEY OpenVeldDriverData95(const char* printerName, REGSAM sam, LONG* rc = nullptr);
// The 42-byte Windows 95 record "PrivateEnv" of the printer's "PrinterDriverData" key.
inline constexpr DWORD kVeldPrivateEnvSize = 42;
int ReadVeldPrivateEnv95(const char* printerName, std::vector<BYTE>* record, DWORD logFlags);
int WriteVeldPrivateEnv95(const char* printerName, const std::vector<BYTE>& record, DWORD logFlags);

// Job-owner kinds 0 to 4; the name (at most 24 characters) for kinds 2 and 4. Out names take 24 bytes.
int NT40SetJobOwnerVeld(const char* printerName, int kind, const char* name, DWORD logFlags);
int NT40GetJobOwnerVeld(const char* printerName, int* kind, char* name, DWORD logFlags);
int Win95SetJobOwnerVeld(const char* printerName, int kind, const char* name, DWORD logFlags);
int Win95GetJobOwnerVeld(const char* printerName, int* kind, char* name, DWORD logFlags);

// Windows 95 layouts with the owner in the device mode: the printer's device mode (DocumentProperties) gives
// the kind and the name (25-byte out name, cut at 24 characters, 15 for kind 4); 0 after 4490. The copy puts
// them into the handle's work device mode.
int Win95GetJobOwnerFromDmVeld(const char* printerName, int* kind, char* name, DWORD logFlags);
int Win95CopyJobOwnerToWorkDmVeld(LegacyPrinterHandle* handle);
// Stores the kind and, for a name given, the name (24 characters) in the printer's device mode; kinds 2 and
// 4 without a name store nothing and answer 1.
int Win95SetJobOwnerInDmVeld(const char* printerName, int kind, const char* name, DWORD logFlags);
// The printer's device mode (empty after 4301, 4302 or 4303), and storing it as the user's default.
std::vector<BYTE> LoadVeldPrinterDevmode95(const char* printerName, DWORD logFlags);
int StoreVeldPrinterDevmode95(const char* printerName, std::vector<BYTE>& devmode, DWORD logFlags);

// The user-name authority flag (0 or 1) of layouts above 6 whose record kind has it.
int IsVeldRecordKindWithoutAuthority(int kind);
int NT40SetUserNameAuthorityVeld(const char* printerName, DWORD flag, DWORD logFlags);
int NT40GetUserNameAuthorityVeld(const char* printerName, DWORD* flag, DWORD logFlags);
