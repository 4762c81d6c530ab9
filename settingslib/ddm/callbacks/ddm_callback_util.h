// Helpers shared by the item callbacks: bounded little-endian access, item values of the running walk and
// text conversions between ANSI and UTF-16 fields.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/win/types.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_items.h"

namespace ddmcb {

using le::Get16;
using le::Get32;
using le::Put16;
using le::Put32;

// Room of the running callback's stored bytes and value, as the data object bounds them.
inline size_t StoredRoom(const void* stored) { return DdmStoredRoom(stored); }
inline size_t ValueRoom(const void* value) { return DdmValueRoom(value); }

// The 32-bit value of item `id` of the walk's list; false when the list has none.
bool ItemInt(const DdmItemList* list, DWORD id, LONG* value);
// The text of item `id` (up to its zero); false when the list has none.
bool ItemText(const DdmItemList* list, DWORD id, std::string* text);
// Adds an item when the list has none with that id (a text keeps its terminator).
void AddIntIfAbsent(DdmItemList* list, DWORD id, LONG value);
void AddTextIfAbsent(DdmItemList* list, DWORD id, const std::string& text);

// The ANSI text of a field of `bytes` bytes, up to its zero.
std::string AnsiField(const BYTE* at, size_t bytes);
// The UTF-16 text of a field of `chars` characters, up to its zero.
std::u16string WideField(const BYTE* at, size_t chars);
// Writes `text` zero-padded into a field of `bytes` bytes: at most `maxBytes` bytes (whole characters only)
// and a terminator when room is left.
void PutAnsiField(BYTE* at, size_t bytes, std::u16string_view text, size_t maxBytes);
void PutAnsiField(BYTE* at, size_t bytes, std::string_view text, size_t maxBytes);
// Writes `text` zero-padded into a field of `chars` characters: at most `maxChars` characters (no split
// surrogate pair).
void PutWideField(BYTE* at, size_t chars, std::u16string_view text, size_t maxChars);
void PutWideField(BYTE* at, size_t chars, std::string_view ansi, size_t maxChars);

// The OS code (0x202 Windows NT 4.0) of the data object running the callback, else of this process.
DWORD CallbackOsCode();
inline constexpr DWORD kOsCodeNt4 = 0x202;

// The printer's installed driver version key (0 when it cannot be read).
DWORD InstalledDriverVersion(const char* printerName);

// One field of a record kept in two forms: a 16-bit number, or a text of `size` bytes (ANSI) or `size` / 2
// characters (UTF-16).
struct FaxEntryField {
  bool text;
  size_t ansiOffset, ansiSize;
  size_t wideOffset, wideSize;
};

// The fax address entry: 378 bytes ANSI, 742 bytes UTF-16 (768-byte entries add zero bytes at the end).
inline constexpr size_t kFaxEntryAnsi = 378;
inline constexpr size_t kFaxEntryWide = 742;
inline constexpr size_t kFaxEntryWideLong = 768;
extern const FaxEntryField kFaxEntryFields[14];

// Converts one entry field by field; texts stop at their zero and stay inside their fields.
void FaxEntryAnsiToWide(const BYTE* ansi, BYTE* wide);
void FaxEntryWideToAnsi(const BYTE* wide, BYTE* ansi);

}  // namespace ddmcb
