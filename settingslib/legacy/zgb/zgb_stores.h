// The ZGB driver's stores in the spooler registry: the NT 4 printer data (768-byte pieces, kept by the RTN
// family's piece store), the printer's "Default DevMode" value, the readers and writers of single items, the
// printer's default device mode and its adjustment to the installed options.
#pragma once

#include <functional>

#include "platform/spool/devmode.h"
#include "platform/win/types.h"

struct DeviceInfo;

// "PrinterDataSize" of the printer key whose "Name" is the printer name; 0 when missing.
DWORD GetPrinterDataSizeZgb2(const char* printerName);
// Pieces 1 to `pieces` into a buffer of pieces x 768 bytes; 0 when the printer key, a piece or the data key is
// missing, or the pieces would not fit the buffer or hold more than "PrinterDataSize".
int ReadPrinterDataChunksZgb2(const char* printerName, BYTE* buffer, DWORD pieces);
// Writes the pieces by "PrinterDataSize" (REG_NONE); a failed write puts the earlier pieces back.
int WritePrinterDataChunksZgb2(const char* printerName, const BYTE* buffer, DWORD pieces);

// Item readers give 0 (text readers 0 and leave `text`) when the store cannot be read; writers answer 1 only
// when the read, the change and the write-back succeeded, under the registry's lock. Text buffers hold at
// least 260 bytes.
#define ZGB_NT_VALUE(read, write, get, set) \
  DWORD read(const char* printerName);      \
  int write(const char* printerName, DWORD value);
#define ZGB_NT_TEXT(read, write, get, set)     \
  int read(const char* printerName, char* text); \
  int write(const char* printerName, const char* text);
#define ZGB_95_VALUE ZGB_NT_VALUE
#define ZGB_95_TEXT ZGB_NT_TEXT
#include "settingslib/legacy/zgb/zgb_store_items.inc"
#undef ZGB_NT_VALUE
#undef ZGB_NT_TEXT
#undef ZGB_95_VALUE
#undef ZGB_95_TEXT

// A read-modify-write of the whole printer data (NT 4) or default device mode (Windows 95) under the registry's
// lock: `change` gets the buffer (room behind the stored bytes); 1 only when the read, the change and the
// write-back succeeded. A change that reaches beyond the stored bytes is refused (it would be lost).
int ChangePrinterDataZgb2(const char* printerName, const std::function<int(BYTE*)>& change);
// The same with a store that belongs to the change: `alongside` runs once the change is found to fit, before
// the write (false refuses it), and `undo` when the write then fails.
int ChangePrinterDataZgb2(const char* printerName, const std::function<int(BYTE*)>& change,
                          const std::function<bool()>& alongside, const std::function<void()>& undo);
int ChangeDefaultDevModeZgb2(const char* printerName, const std::function<int(BYTE*)>& change);

// "Default DevMode" of the printer's key: read into `capacity` bytes (the bytes read into `size`; a larger
// value fails) or replaced whole (REG_NONE). NT 4 finds the key by its "Name" value, Windows 95 by its name.
int NT40ReadDefaultDevModeFromRegistryZgb2(const char* printerName, BYTE* buffer, DWORD capacity, DWORD* size);
int NT40WriteDefaultDevModeToRegistryZgb2(const char* printerName, const BYTE* data, DWORD size);
int ReadDefaultDevModeFromRegistryZgb2(const char* printerName, BYTE* buffer, DWORD capacity, DWORD* size);
int WriteDefaultDevModeToRegistry(const char* printerName, const BYTE* data, DWORD size);

// The device mode as the printer's default: through the spooler (level 2), or over the stored "Default
// DevMode" kept at its size (Windows 95). 1 or 0.
int NT40SetPrinterDefaultDevModeZgb2(const char* printerName, const DEVMODEA* devmode, HWND window, DWORD logFlags);
int W95SetPrinterDefaultDevModeZgb2(const char* printerName, const DEVMODEA* devmode, DWORD logFlags);

// The printer's default device mode brought in line with the options of the record; 1 or 0.
int NT40AdjustDefaultDevModeToOptionsZgb2(const char* printerName, int model, const DeviceInfo* info);
int W95AdjustDefaultDevModeToOptionsZgb2(const char* printerName, int model, const DeviceInfo* info);
