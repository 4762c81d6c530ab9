// The legacy printer handle, its operation record (PrnAPIEntry) with the 201 keyword slots, and the table of
// driver families through which the core reaches the VELD, RTN and ZGB code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/win/types.h"

struct PrnAPIEntry;
struct PrintStatus;
struct DeviceInfo;
struct FaxAddressInfo;
struct FaxSendSheet;
struct ValueWord;

// Driver families of a handle.
enum : int32_t { kFamilyVeld = 1, kFamilyRtn = 2, kFamilyZgb = 3 };

// The state of one printer served by the legacy engine: one zeroed block of movable global memory, locked for
// its whole life. Field order as the drivers' tools know it; pointers are pointer-sized here.
struct LegacyPrinterHandle {
  char magic[4];  // "TRMK"
  HGLOBAL ownMemory;
  char printerName[258];
  char driverName[258];
  char driverVersion[12];  // ProductVersion of the driver file, cut at 11 characters
  HWND owner;
  HGLOBAL savedDevmodeMemory;
  BYTE* workDevmode;
  BYTE* savedDevmode;
  HDC dc;
  HGLOBAL entryMemory;
  PrnAPIEntry* entry;
  DWORD logFlags;
  int32_t layoutCode;
  int32_t family;
  int32_t driverType;
  int32_t generation;
  DWORD deviceOptionFlags;
  WORD optionWordA;
  DWORD optionValueD;
  WORD optionWordB;
  WORD optionWordC;
  WORD optionWordE;
  WORD optionWordF;
  WORD optionWordG;
  HGLOBAL workDevmodeMemory;
  HGLOBAL headerFooterMemory;
};
static_assert(offsetof(LegacyPrinterHandle, printerName) == 8);
static_assert(offsetof(LegacyPrinterHandle, driverVersion) == 524);
static_assert(offsetof(LegacyPrinterHandle, owner) == 536);

// A slot: (record, work device mode, value). Word kind: the value-word id or the number; Yes/No kind: 1/0 or
// the word id; text kind: `text`. Reset and SetDefault slots get neither. Nonzero: accepted.
using LegacySlot = int (*)(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);
inline constexpr int kLegacySlotCount = 201;

struct PrnAPIEntry {
  char magic[4];  // "TRMK", from the template
  HGLOBAL optionBlockMemory;
  BYTE* optionBlock;  // first 16-bit word: the family's model code
  LegacySlot slots[kLegacySlotCount];
  HGLOBAL settingsMemory;
  BYTE* settings;  // the 1340-byte settings block
  HGLOBAL faxMemory;
  BYTE* fax;  // RTN: the 20526-byte fax block
  HGLOBAL faxBackupMemory;
  BYTE* faxBackup;
  HGLOBAL senderMemory;
  BYTE* sender;  // RTN: the 7060-byte sender block
  DWORD rtnWord;
  void* faxDestination;  // VELD NT 4: the destination being entered
  DWORD logFlags;
};
static_assert(offsetof(PrnAPIEntry, slots) == 8 + sizeof(void*));

inline constexpr size_t kRtnFaxBlockSize = 20526;
inline constexpr size_t kRtnSenderBlockSize = 7060;

inline int16_t LegacyOptionModel(const PrnAPIEntry* entry) {
  int16_t m = 0;
  if (entry && entry->optionBlock) __builtin_memcpy(&m, entry->optionBlock, 2);
  return m;
}

// Handler of every slot that a template does not serve: traces "Invalid Keyword" and accepts.
int IgnoreInvalidKeyword(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);

// A slot that accepts without effect and without a trace.
int ReturnTrue(PrnAPIEntry* entry, BYTE* devmode, LONG value, const char* text);

// One slot of a template.
struct SlotAssignment {
  int slot;
  LegacySlot handler;
};
// A template: the magic and `IgnoreInvalidKeyword` in every slot, then the assignments.
PrnAPIEntry MakePrnAPIEntryTemplate(std::span<const SlotAssignment> assignments);

// What the core uses of a family on one system generation; a missing entry is refused.
struct LegacyGenerationOps {
  const PrnAPIEntry* entryTemplate = nullptr;
  // After the template was copied: builds the family's blocks and classifies the driver (layout code).
  int (*alloc)(LegacyPrinterHandle* handle, PrnAPIEntry* entry) = nullptr;
  int (*free)(PrnAPIEntry* entry) = nullptr;
  int (*checkDevmode)(const BYTE* devmode, DWORD logFlags) = nullptr;
  // Writes the pending settings into the work device mode and clears them.
  int (*checkAndUpdate)(LegacyPrinterHandle* handle) = nullptr;
  int (*getDeviceOptions)(HANDLE printer, LegacyPrinterHandle* handle) = nullptr;
  int (*getStatus)(LegacyPrinterHandle* handle, PrintStatus* status) = nullptr;
  int (*getFormStatus)(LegacyPrinterHandle* handle, BYTE* record) = nullptr;
  // Makes the device mode the printer's default (RTN, ZGB; VELD uses the core's writer).
  int (*writeDefaultDevmode)(LegacyPrinterHandle* handle, BYTE* devmode) = nullptr;
  // Before the work device mode is handed to the driver (VELD Windows 95: the job owner copied into it).
  int (*prepareDevmode)(LegacyPrinterHandle* handle) = nullptr;
};

// The RTN paper-margin services.
struct LegacyMarginOps {
  // The paper-name words of a driver class (2 to 5), or null.
  const ValueWord* (*paperWords)(int driverClass) = nullptr;
  // The driver's paper code of a paper word; 0 when none.
  int (*paperCode)(LONG word) = nullptr;
  int (*write)(LegacyPrinterHandle* handle, int paperCode, const SHORT margins[4]) = nullptr;
  int (*read)(LegacyPrinterHandle* handle, int paperCode, SHORT margins[4]) = nullptr;
  SHORT (*paperIndex)(int paperCode) = nullptr;
};

// One row of the family table. Name-based operations take the printer name after the name rule.
struct LegacyFamilyRow {
  int32_t family = 0;
  LegacyGenerationOps nt40;
  LegacyGenerationOps w95;
  // The family's driver type of a driver name (VELD 1, 2 or 0; ZGB 200 or 0); RTN is the core's rule.
  LONG (*driverType)(const char* driverName) = nullptr;
  LONG (*driverId)(const char* printerName, DWORD logFlags) = nullptr;
  LONG (*driverTypeDetail)(const char* driverName) = nullptr;
  // Reads the family's data back after the handle was made or its device mode replaced (VELD fax data).
  int (*readBack)(LegacyPrinterHandle* handle) = nullptr;
  // Makes the handle's values current for the layout maps (layout code, generation, option values).
  void (*makeCurrent)(LegacyPrinterHandle* handle) = nullptr;
  // Per-handle clean-up before the entry is released.
  int (*cleanUp)(LegacyPrinterHandle* handle) = nullptr;
  HGLOBAL (*getDeviceInfo)(const char* printerName, DWORD logFlags) = nullptr;
  int (*setDeviceInfo)(DeviceInfo* info) = nullptr;
  int (*setForm)(const char* printerName, DWORD logFlags, int form, LONG first, LONG second, const char* name,
                 int unit) = nullptr;
  int (*getJobOwner)(const char* printerName, int* kind, char* name, DWORD logFlags) = nullptr;
  int (*setJobOwner)(const char* printerName, int kind, const char* name, DWORD logFlags) = nullptr;
  int (*getUserNameAuthority)(const char* printerName, void* value, DWORD logFlags) = nullptr;
  int (*setUserNameAuthority)(const char* printerName, void* value, DWORD logFlags) = nullptr;
  LONG (*getFaxAddressNum)(LegacyPrinterHandle* handle) = nullptr;
  int (*getFaxAddressInfo)(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index) = nullptr;
  int (*getFaxSendSheet)(LegacyPrinterHandle* handle, FaxSendSheet* sheet) = nullptr;
  int (*deleteFaxAddressInfo)(LegacyPrinterHandle* handle) = nullptr;
  LegacyMarginOps margins;
};

// Rows are registered by static initialisers of the family sources; a later row of a family replaces the
// earlier one (the tests' rows stand before the built-in ones that way). Null removes the family's row.
void RegisterLegacyFamily(const LegacyFamilyRow* row);
void UnregisterLegacyFamily(int32_t family);
const LegacyFamilyRow* FindLegacyFamily(int32_t family);
// The row's generation of the running system (kind 1 NT 4 tables, kind 3 Windows 95 ones), or null.
const LegacyGenerationOps* LegacyGenerationOf(const LegacyFamilyRow* row);

// Handle blocks.
LegacyPrinterHandle* NewLegacyHandle(DWORD logFlags);
int FreeLegacyHandle(LegacyPrinterHandle* handle);
// 1 for a handle whose record begins with "TRMK"; else 0 with library last error 1400 (null) or 1343.
int CheckLegacyHandle(const void* handle);
// The API-entry lock of a family: allocate the record, copy the template of the running generation, run the
// family's allocator and check the magic. The unlock runs the free function and releases the record.
int LockPrnAPIEntry(LegacyPrinterHandle* handle, int32_t family);
int UnlockPrnAPIEntry(LegacyPrinterHandle* handle, int32_t family);
int LockPrnAPIEntryVeld(LegacyPrinterHandle* handle);
int LockPrnAPIEntryRtn(LegacyPrinterHandle* handle);
int LockPrnAPIEntryZgb2(LegacyPrinterHandle* handle);
int UnlockPrnAPIEntryVeld(LegacyPrinterHandle* handle);
int UnlockPrnAPIEntryRtn(LegacyPrinterHandle* handle);
int UnlockPrnAPIEntryZgb2(LegacyPrinterHandle* handle);
