// The printer stores the legacy families share: the spooler's registry key of a printer, values kept in
// 768-byte pieces under its "PrinterDriverData" key, and the check that a change stayed within the stored bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/win/types.h"

inline constexpr char kLegacyPrintersKeyNt[] = "System\\CurrentControlSet\\Control\\Print\\Printers";
inline constexpr char kLegacyPrintersKey95[] = "System\\CurrentControlSet\\control\\Print\\Printers\\";

// NT: the subkey of the spooler's Printers key whose "Name" value is the printer name (compared with case),
// as a path below HKEY_LOCAL_MACHINE. 1 found, 0 not found, -1 the Printers key cannot be read.
int FindNtPrinterKey(const char* printerName, std::string* path);
// The printer's key on either system kind: found by "Name" on NT, named after the printer on Windows 95
// (always given there); empty when not found.
std::string LegacyPrinterKey(const char* printerName, bool nt);

// A value kept in pieces "<prefix>1", "<prefix>2", ... of at most 768 bytes, its total size in `sizeValue`.
inline constexpr DWORD kLegacyStorePiece = 768;
struct PieceStore {
  const char* prefix;
  const char* sizeValue;
  DWORD pieceType;  // the type the pieces are written with
};
inline constexpr PieceStore kPrinterDataPieces{"PrinterData", "PrinterDataSize", REG_NONE};
inline constexpr PieceStore kFaxSendListPieces{"FaxSendList", "FaxSendListSize", REG_BINARY};

std::string PieceName(const PieceStore& store, DWORD piece);
// The stored total size; false when the value is missing, unreadable or not 4 bytes.
bool ReadPieceStoreSize(HKEY data, const PieceStore& store, DWORD* size);
// Pieces 1 to `pieces`, each at its stored size, one after the other into `buffer` (pieces x 768 bytes);
// false when a piece is missing or unreadable, longer than 768 bytes, or the pieces hold more than `limit`.
// `total` (may be null) gets the bytes read. The buffer changes only on success.
bool ReadPieces(HKEY data, const PieceStore& store, BYTE* buffer, DWORD pieces, DWORD limit, DWORD* total);
// Writes `size` bytes of `buffer` as pieces 1 to `pieces` (the last ones hold the rest, possibly nothing), then
// the size value when `writeSize`. When any write fails, every value written before it is put back as it was
// (or removed when it was missing): a reader never sees new pieces with an old size or old pieces.
bool WritePieces(HKEY data, const PieceStore& store, const BYTE* buffer, DWORD size, DWORD pieces, bool writeSize);
// Tests: the write of piece `piece` (1 on) of any store fails; 0 lets every write through.
void SetPieceWriteFailureForTest(DWORD piece);

// A change to a buffer read from a store of `stored` bytes placed nothing beyond them (the buffer is zero
// there before the change); a field written there would be lost by the write-back.
bool NothingBeyondStored(const std::vector<BYTE>& buffer, size_t stored);
