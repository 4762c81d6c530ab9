// Small system helpers of the driver data manager: ANSI views of printers, printer data and device modes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/win/types.h"

namespace ddm {

std::u16string Wide(const std::string& ansi);
std::string Ansi(std::u16string_view wide);

// OpenPrinter with no defaults (access 0) or the given access. Null when it does not open; the system last
// error then tells why.
HANDLE OpenPrinterAnsi(const std::string& printerName, DWORD access, bool withDefaults);

// A printer-data value of the "PrinterDriverData" key; texts come as ANSI bytes (their terminators kept).
// Answers the ERROR_* code.
DWORD GetPrinterDataAnsi(HANDLE printer, const std::string& valueName, DWORD* type, std::vector<BYTE>& data);
// REG_SZ data is ANSI text and is stored as UTF-16.
DWORD SetPrinterDataAnsi(HANDLE printer, const std::string& valueName, DWORD type, const BYTE* data, DWORD size);

// The printer's current device mode in ANSI form (public part then private bytes), as DocumentProperties
// gives it; empty when it cannot be read.
std::vector<BYTE> ReadDevmodeA(HANDLE printer, const std::string& printerName);
// Field-by-field conversions; the private part follows each form's own dmSize.
std::vector<BYTE> DevmodeWtoA(const BYTE* dmw, size_t size);
std::vector<BYTE> DevmodeAtoW(const BYTE* dma, size_t size);

// The UTF-16 text at `at`, up to its zero and never past `room` bytes.
std::u16string ReadWideText(const BYTE* at, size_t room);

// Windows-style registry path elements below a root key.
std::vector<std::string> SplitKeyPath(const std::string& path);

}  // namespace ddm
