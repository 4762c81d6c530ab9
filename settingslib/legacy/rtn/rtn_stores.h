// The RTN driver's stores in the spooler registry: the printer data ("PrinterDriverData": "PrinterDataSize"
// and the 768-byte pieces "PrinterData1", "PrinterData2", ...), the "Default DevMode" value, the wrappers
// that read or change one field of them, and the ways of making a device mode the printer's default.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/win/types.h"

struct LegacyPrinterHandle;

inline constexpr DWORD kRtnPrinterDataPiece = 768;
// Pieces of a printer-data buffer of `size` bytes: size / 768 + 1.
constexpr DWORD RtnPrinterDataPieces(DWORD size) { return size / kRtnPrinterDataPiece + 1; }

// "PrinterDataSize"; 0 when the printer, its data key or the value is missing. NT 4 finds the printer's key
// by its "Name" value, Windows 95 by the key name.
DWORD NT40GetPrinterDataSizeRtn(const char* printerName);
DWORD Win95GetPrinterDataSizeRtn(const char* printerName);
// Pieces 1 to `pieces`, each at its stored size, one after the other into `buffer` (pieces x 768 bytes).
// 0 when a piece is missing or unreadable, longer than 768 bytes, or the pieces hold more than
// "PrinterDataSize"; NT 4 answers 1 and leaves the buffer for a printer without a key.
int NT40ReadPrinterDataChunksRtn(const char* printerName, BYTE* buffer, DWORD pieces);
int Win95ReadPrinterDataChunksRtn(const char* printerName, BYTE* buffer, DWORD pieces);
// Writes pieces 1 to `pieces` from the buffer by the stored "PrinterDataSize" (the last ones hold the rest,
// possibly nothing); a write that fails puts the pieces written before it back as they were.
int NT40WritePrinterDataChunksRtn(const char* printerName, const BYTE* buffer, DWORD pieces);
int Win95WritePrinterDataChunksRtn(const char* printerName, const BYTE* buffer, DWORD pieces);

// The printer's "Default DevMode" value: read at most `bufferSize` bytes (the value's size into `size`), or
// replaced whole.
int NT40ReadDefaultDevModeValueRtn(const char* printerName, BYTE* buffer, DWORD bufferSize, DWORD* size);
int NT40WriteDefaultDevModeValueRtn(const char* printerName, const BYTE* data, DWORD size);
int ReadDefaultDevModeFromRegistry(const char* printerName, BYTE* buffer, DWORD bufferSize);
int Win95WriteDefaultDevModeValueRtn(const char* printerName, const BYTE* data, DWORD size);
// Windows 95: the "Default DevMode" value in a zeroed buffer with room behind it for every private field the
// map knows (`size` gets the stored bytes); empty when it cannot be read.
std::vector<BYTE> Win95ReadDefaultDevModeBufferRtn(const char* printerName, DWORD* size);

// Makes the device mode the printer's default through the spooler (merged by DocumentProperties, stored
// with SetPrinter level 2); 1 or 0.
int StorePrinterDefaultDevMode(const char* printerName, const DEVMODEA* devmode, HWND parent, DWORD logFlags);
// Windows 95: the device mode copied over the start of the stored "Default DevMode" value, kept at its size.
int Win95StoreDevModeAsRegistryDefaultRtn(const char* printerName, const DEVMODEA* devmode, DWORD logFlags);
// Fax models store the device mode as the printer's default; other models answer 1 without a change.
int NT40StoreDefaultDevModeForFaxModelRtn(LegacyPrinterHandle* handle, const DEVMODEA* devmode);
int Win95StoreDefaultDevModeForFaxModelRtn(LegacyPrinterHandle* handle, const DEVMODEA* devmode);

// One field of the printer data or the Windows 95 default device mode, through the layout map of the
// current layout code. Readers give 0 (texts: leave `text` alone) when the store cannot be read; writers
// answer 1 only when reading, storing and writing all succeeded. Text buffers hold at least 256 bytes.
#define RTN_PD_VALUE(gen, off, get, set) \
  DWORD gen##ReadPdField##off##Rtn(const char* printerName); \
  int gen##WritePdField##off##Rtn(const char* printerName, DWORD value);
#define RTN_PD_VALUE_READ(gen, off, get) DWORD gen##ReadPdField##off##Rtn(const char* printerName);
#define RTN_PD_TEXT(gen, off, get, set) \
  int gen##ReadPdField##off##Rtn(const char* printerName, char* text); \
  int gen##WritePdField##off##Rtn(const char* printerName, const char* text);
#define RTN_DM_VALUE(off, get, set) \
  DWORD Win95ReadDmField##off##Rtn(const char* printerName); \
  int Win95WriteDmField##off##Rtn(const char* printerName, DWORD value);
#include "settingslib/legacy/rtn/rtn_store_fields.inc"
#undef RTN_PD_VALUE
#undef RTN_PD_VALUE_READ
#undef RTN_PD_TEXT
#undef RTN_DM_VALUE
DWORD Win95ReadDmField0x36CRtn(const char* printerName);
DWORD Win95ReadDmField0x47BRtn(const char* printerName);
int Win95WriteDmField0x422Rtn(const char* printerName, DWORD value);
int Win95ReadDmField0x2C7Rtn(const char* printerName, char* text);
int Win95WriteDmField0x2C7Rtn(const char* printerName, const char* text);

// Tests: the write of piece `piece` (1 on) fails; 0 lets every write through.
void SetRtnPieceWriteFailureForTest(DWORD piece);
