// The bridge of the RTN family to a driver's data-manager module: the driver table, binding, connection,
// device-mode transfer, installed-option bits, and the fixed-item wrappers (each item id is built in).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/types.h"
#include "settingslib/ddm/ddm_module.h"

struct DeviceInfo;
struct LegacyPrinterHandle;

// One loaded module for one operation; never kept beyond it.
struct DdmDllBinding {
  DdmModuleSession connection = nullptr;
  HMODULE module = nullptr;
  PFN_DdmDLL_Initialize initialize = nullptr;
  PFN_DdmDLL_InitializeEx initializeEx = nullptr;
  PFN_DdmDLL_Termination termination = nullptr;
  PFN_DdmDLL_SaveData saveData = nullptr;
  PFN_DdmDLL_GetValue getValue = nullptr;
  PFN_DdmDLL_SetValue setValue = nullptr;
  PFN_DdmDLL_GetStringData getStringData = nullptr;
  PFN_DdmDLL_SetStringData setStringData = nullptr;
  PFN_DdmDLL_GetLogFontData getLogFontData = nullptr;
  PFN_DdmDLL_SetLogFontData setLogFontData = nullptr;
  PFN_DdmDLL_ExtractDevmode extractDevmode = nullptr;
  PFN_DdmDLL_ReplaceDevmode replaceDevmode = nullptr;
  PFN_DdmDLL_ExtractData extractData = nullptr;
  PFN_DdmDLL_ReplaceData replaceData = nullptr;
};

// The driver code of a listed RTN driver (first row whose name begins with the given name); 0 when none. Codes
// 5, 7, 8 and 9 need a product version of at least three parts whose first is 2 or more.
int GetDdmDriverCode(const char* driverName);
// The second driver list is empty: always 0.
int GetDdmDriverCode2(const char* driverName);

// Loads "QVZDDMIF.DLL" from the printer-driver directory (subfolder 2 on NT 4, 3 on later NT) and binds its
// fourteen entries; 0 (nothing loaded) when the module or an entry is missing.
int BindDdmDll(DdmDllBinding* binding);
void UnbindDdmDll(DdmDllBinding* binding);
// Opens a connection for the printer (mode 1); 1 when the module gave one.
int DdmOpen(DdmDllBinding* binding, const char* printerName, int mode);
int DdmClose(DdmDllBinding* binding);
// Saves, then ends the connection whether or not the save succeeded; 1 when both succeeded.
int DdmSaveAndClose(DdmDllBinding* binding);
// The module's device mode into the caller's single-byte one (public fields and the private part behind the
// caller's public part), and back. 0 when the module does not answer as expected or the receiving device mode
// has no room for the other side's private part (`callerSize`: bytes the caller's buffer holds).
int DdmExtractDevmode(DdmDllBinding* binding, BYTE* devmode, size_t callerSize);
int DdmReplaceDevmode(DdmDllBinding* binding, const BYTE* devmode);
// The installed-option bits of the current RTN driver class, one item per bit from item 769 (0 when an item
// cannot be read; the checked form answers 0 then and leaves `bits`).
DWORD ReadDdmOptionBits(DdmDllBinding* binding);
int ReadDdmOptionBitsChecked(DdmDllBinding* binding, DWORD* bits);
int WriteDdmOptionBits(DdmDllBinding* binding, DWORD bits);
// The RTN model code of the handle's driver into its option block; 0 with 4321 and 1801 when none.
int CheckRtnModelCode(LegacyPrinterHandle* handle);

// ---- fixed-item wrappers ----

namespace ddmitems {

struct Range {
  WORD first, last;
};

template <size_t N>
constexpr bool InRanges(const Range (&ranges)[N], WORD id) {
  for (const Range& r : ranges)
    if (id >= r.first && id <= r.last) return true;
  return false;
}

// Integer items that are read.
inline constexpr Range kReadItems[] = {
    {7, 8},     {11, 13},   {16, 16},   {18, 18},   {20, 20},   {23, 23},   {262, 271}, {274, 288},
    {291, 296}, {320, 324}, {328, 328}, {330, 336}, {339, 339}, {341, 341}, {345, 345}, {382, 386},
    {388, 390}, {392, 414}, {437, 438}, {440, 441}, {444, 447}, {449, 449}, {451, 453}, {457, 462},
    {470, 470}, {472, 477}, {479, 479}, {481, 481}, {483, 489}, {492, 493}, {496, 498}, {801, 803},
    {1026, 1029}, {1031, 1032}, {1037, 1038}, {1042, 1042}, {1050, 1050}, {1055, 1055}, {1057, 1062},
    {1281, 1281}, {4097, 4108},
};

// How a written value travels: the low 16 bits sign- or zero-extended, the low 8 bits, or unchanged.
enum class Kind { kSigned16, kUnsigned16, kUnsigned8, kWhole };
inline constexpr Range kSigned16Items[] = {{7, 8}, {11, 12}, {16, 17}, {20, 21}, {262, 269}, {272, 288},
                                           {388, 389}, {4107, 4108}};
inline constexpr Range kUnsigned16Items[] = {
    {270, 271}, {291, 296}, {320, 324}, {327, 328}, {330, 336}, {339, 339}, {341, 341}, {345, 345},
    {382, 386}, {390, 391}, {404, 414}, {437, 438}, {440, 440}, {443, 447}, {452, 452}, {470, 470},
    {801, 803}, {1028, 1029}, {1031, 1032}, {1037, 1038}, {1042, 1042}, {1050, 1050}, {1059, 1062},
    {4097, 4106}};
inline constexpr Range kUnsigned8Items[] = {{1055, 1055}, {1057, 1058}};
inline constexpr Range kWholeItems[] = {{18, 18},   {23, 23},   {392, 403}, {449, 451}, {453, 453},
                                        {457, 462}, {471, 477}, {479, 479}, {481, 489}, {492, 498},
                                        {1026, 1026}};

constexpr int KindOf(WORD id) {
  return InRanges(kSigned16Items, id)     ? static_cast<int>(Kind::kSigned16)
         : InRanges(kUnsigned16Items, id) ? static_cast<int>(Kind::kUnsigned16)
         : InRanges(kUnsigned8Items, id)  ? static_cast<int>(Kind::kUnsigned8)
         : InRanges(kWholeItems, id)      ? static_cast<int>(Kind::kWhole)
                                          : -1;
}

constexpr LONG Prepare(int kind, LONG value) {
  switch (static_cast<Kind>(kind)) {
    case Kind::kSigned16: return static_cast<int16_t>(value & 0xFFFF);
    case Kind::kUnsigned16: return static_cast<LONG>(value & 0xFFFF);
    case Kind::kUnsigned8: return static_cast<LONG>(value & 0xFF);
    default: return value;
  }
}

struct StringItem {
  WORD id;
  DWORD size;
};
// Text items with the buffer size every caller uses.
inline constexpr StringItem kStringItems[] = {{289, 129}, {290, 129}, {329, 49},  {337, 128}, {338, 9},
                                              {340, 9},   {347, 25},  {1025, 33}, {1033, 25}, {1034, 5},
                                              {1051, 129}, {1052, 13}, {1054, 33}, {1056, 13}};

constexpr DWORD StringSize(WORD id) {
  for (const StringItem& s : kStringItems)
    if (s.id == id) return s.size;
  return 0;
}

}  // namespace ddmitems

// The module's cell when the call answers 1, else 0.
LONG DdmGetValueCell(DdmDllBinding* binding, WORD id);
int DdmSetValueRaw(DdmDllBinding* binding, WORD id, LONG value);
int DdmGetStringRaw(DdmDllBinding* binding, WORD id, char* buffer, DWORD size);
int DdmSetStringRaw(DdmDllBinding* binding, WORD id, const char* text, DWORD size);

// DdmGetItem<7>(b) is the getter of item 7, DdmSetItem<263>(b, v) its setter, and so on.
template <WORD Id>
LONG DdmGetItem(DdmDllBinding* binding) {
  static_assert(ddmitems::InRanges(ddmitems::kReadItems, Id), "not a read item");
  return DdmGetValueCell(binding, Id);
}

template <WORD Id>
int DdmSetItem(DdmDllBinding* binding, LONG value) {
  constexpr int kind = ddmitems::KindOf(Id);
  static_assert(kind >= 0, "not a written item");
  return DdmSetValueRaw(binding, Id, ddmitems::Prepare(kind, value));
}

template <WORD Id>
int DdmGetStringItem(DdmDllBinding* binding, char* buffer, DWORD size) {
  static_assert(ddmitems::StringSize(Id) != 0, "not a text item");
  return DdmGetStringRaw(binding, Id, buffer, size);
}

template <WORD Id>
int DdmSetStringItem(DdmDllBinding* binding, const char* text, DWORD size) {
  static_assert(ddmitems::StringSize(Id) != 0, "not a text item");
  return DdmSetStringRaw(binding, Id, text, size);
}

// Indexed items: base + index in 16 bits; setters pass unsigned 16-bit values, names 15 bytes.
LONG DdmGetItemAt(DdmDllBinding* binding, WORD base, int index);
int DdmSetItemAt(DdmDllBinding* binding, WORD base, int index, LONG value);
int DdmSetStringItemAt(DdmDllBinding* binding, WORD base, int index, const char* text);
inline constexpr WORD kDdmUserPaperFirst = 1310, kDdmUserPaperSecond = 1320, kDdmUserPaperName = 1330;
inline constexpr WORD kDdmUserPaperFirst2 = 1419, kDdmUserPaperSecond2 = 1525, kDdmUserPaperName2 = 1535;

// The twenty insert positions from and to the items 415 to 434; stop at the first failed call.
int DdmReadInsertPositions(DdmDllBinding* binding, SHORT positions[20]);
int DdmWriteInsertPositions(DdmDllBinding* binding, const SHORT positions[20]);

// Reads or writes an item through a value table (interface value A ↔ driver value A) built for the running
// system; without a table the value passes unchanged. The setter answers 1 whenever the value converts.
struct ValueMapEntry;
int DdmGetValueMapped(DdmDllBinding* binding, WORD id, LONG* cell, const ValueMapEntry* table, DWORD tableBytes);
int DdmSetValueMapped(DdmDllBinding* binding, WORD id, LONG value, const ValueMapEntry* table, DWORD tableBytes);

// ---- device operations of module-served drivers ----

// Consistency rules of a new option set by driver class (option fields by byte offset in the record). The
// first broken rule reports its message (warning, under bit 1 of the flags) and gives 0; classes without rules
// refuse silently. Sets no last error.
int CheckRtnDeviceInfo(const DeviceInfo* info, DWORD logFlags);
// After new options were stored: resets the module's settings that use options now missing, by driver code,
// and saves. 0 for driver code 0, a module that cannot be bound or opened, a refused write (nothing saved) or a
// failed save.
int UpdateRtnDeviceInfoDdm(const char* printerName, const char* driverName, const DeviceInfo* info);
// Registers user paper `slot` (1-20, sizes in 0.1 mm): the spooler form on the Windows NT generation, then the
// module's size and name items. 0 for a slot outside 1-20, a name of more than 14 bytes, a module that cannot be
// bound or opened, a refused write (nothing saved) or a failed save.
int SetRtnUserFormDdm(const char* printerName, int slot, LONG length, LONG width, const char* displayName);
// The job owner kept by the module: the client kind and its text (at most 32 characters, `text` holds 33).
int GetRtnJobOwnerDdm(DdmDllBinding* binding, int* kind, char* text);
// Stores the client kind and text in the module, by the driver's code; 0 for a text over 32 characters, a kind
// the driver does not keep or a refused write.
int SetRtnJobOwnerDdm(DdmDllBinding* binding, int kind, const char* text, const char* driverName);

// ---- status of module-served drivers ----

struct PrintStatus;
// Hands the handle's work device mode to the module and fills the status record from the module's items (some
// texts from the pending settings); class-1 drivers also read the twenty insert positions into the settings
// block. 0 only when the module refuses the device mode.
int ReadRtnStatusDdm(DdmDllBinding* binding, LegacyPrinterHandle* handle, PrintStatus* status);
// The record zeroed, the module bound and opened for the handle's printer, read, closed without saving.
int ReadRtnStatusThroughModule(LegacyPrinterHandle* handle, PrintStatus* status);

// ---- the pending settings of module-served drivers ----

struct LegacySettings;
struct HeaderFooterInfo;
// Hands the handle's work device mode to the module, checks and writes every changed RTN setting, the header
// and footer, and takes the module's device mode back. A refused check clears the settings block; a code
// without a conversion (its warning, last error 87) or a write the module refuses keeps it; each answers 0.
int ApplyRtnSettingsDdm(DdmDllBinding* binding, LegacyPrinterHandle* handle);
// The output selection against the effective paper (the output size, or the paper size when that is 1), by model:
// 0 after warning 4852 or 4853 and last error 87.
int CheckOutputSelectionRtn(const LegacyPrinterHandle* handle, const LegacySettings* settings, int paperSize,
                            int outPaper, int outputSelection, DWORD optionFlags, int model, DWORD logFlags);
// The header and footer record into the module's items, through the tables the handle's creation reads them
// with; a field without a driver value, or (with `read`) left as the handle read it, is not written. 0 when the
// module refuses a write.
int WriteRtnHeaderFooterToModule(DdmDllBinding* binding, const HeaderFooterInfo* record,
                                 const HeaderFooterInfo* read = nullptr);
