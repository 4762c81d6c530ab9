#include "settingslib/legacy/legacy_handle.h"

#include <array>
#include <atomic>
#include <cstring>

#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

std::array<std::atomic<const LegacyFamilyRow*>, 4>& Rows() {
  static std::array<std::atomic<const LegacyFamilyRow*>, 4> rows{};
  return rows;
}

bool KnownFamily(int32_t family) { return family >= kFamilyVeld && family <= kFamilyZgb; }

const char16_t* LockName(int32_t family) {
  switch (family) {
    case kFamilyVeld: return u"LockPrnAPIEntryVeld";
    case kFamilyRtn: return u"LockPrnAPIEntryRtn";
    default: return u"LockPrnAPIEntryZgb2";
  }
}

void DebugLine(DWORD logFlags, const std::u16string& text) {
  CTraceScope scope(u"", u"", nullptr, logFlags);
  scope.ShowMessage(text, u"SHOW_MESSAGEBOX_DEBUG", 64);
}

// Unlock and free the entry block without the family's free function.
void ReleaseEntryBlock(LegacyPrinterHandle* handle) {
  if (!handle->entryMemory) return;
  GlobalUnlock(handle->entryMemory);
  GlobalFree(handle->entryMemory);
  handle->entryMemory = 0;
  handle->entry = nullptr;
}

}  // namespace

void RegisterLegacyFamily(const LegacyFamilyRow* row) {
  if (row && KnownFamily(row->family)) Rows()[row->family].store(row);
}

void UnregisterLegacyFamily(int32_t family) {
  if (KnownFamily(family)) Rows()[family].store(nullptr);
}

const LegacyFamilyRow* FindLegacyFamily(int32_t family) {
  return KnownFamily(family) ? Rows()[family].load() : nullptr;
}

const LegacyGenerationOps* LegacyGenerationOf(const LegacyFamilyRow* row) {
  if (!row) return nullptr;
  switch (GetOSType()) {
    case 1: return &row->nt40;
    case 3: return &row->w95;
    default: return nullptr;
  }
}

int IgnoreInvalidKeyword(PrnAPIEntry* entry, BYTE*, LONG, const char*) {
  if (entry && (entry->logFlags & kLogTrace)) ReportTraceText(entry->logFlags, u"Invalid Keyword");
  return 1;
}

int ReturnTrue(PrnAPIEntry*, BYTE*, LONG, const char*) { return 1; }

PrnAPIEntry MakePrnAPIEntryTemplate(std::span<const SlotAssignment> assignments) {
  PrnAPIEntry t{};
  std::memcpy(t.magic, "TRMK", 4);
  for (LegacySlot& s : t.slots) s = &IgnoreInvalidKeyword;
  for (const SlotAssignment& a : assignments)
    if (a.slot >= 0 && a.slot < kLegacySlotCount && a.handler) t.slots[a.slot] = a.handler;
  return t;
}

LegacyPrinterHandle* NewLegacyHandle(DWORD logFlags) {
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(LegacyPrinterHandle));
  auto* handle = memory ? static_cast<LegacyPrinterHandle*>(GlobalLock(memory)) : nullptr;
  if (!handle) {
    if (memory) GlobalFree(memory);
    ReportIf(logFlags, kLevelError, 4302);
    return nullptr;
  }
  handle->ownMemory = memory;
  std::memcpy(handle->magic, "TRMK", 4);
  return handle;
}

int FreeLegacyHandle(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandle(handle) || !handle->ownMemory) return 0;
  HGLOBAL memory = handle->ownMemory;
  std::memset(handle->magic, 0, 4);
  GlobalUnlock(memory);
  GlobalFree(memory);
  return 1;
}

int CheckLegacyHandle(const void* handle) {
  if (!handle) {
    SetLibraryLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (std::memcmp(handle, "TRMK", 4) != 0) {
    SetLibraryLastError(1343);
    return 0;
  }
  return 1;
}

int LockPrnAPIEntry(LegacyPrinterHandle* handle, int32_t family) {
  if (!handle) return 0;
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(PrnAPIEntry));
  auto* entry = memory ? static_cast<PrnAPIEntry*>(GlobalLock(memory)) : nullptr;
  if (!entry) {
    if (memory) GlobalFree(memory);
    ReportIf(handle->logFlags, kLevelError, 4302);
    CaptureLastError();
    return 0;
  }
  handle->entryMemory = memory;
  handle->entry = entry;
  const LegacyFamilyRow* row = FindLegacyFamily(family);
  const LegacyGenerationOps* ops = nullptr;
  std::u16string name = LockName(family);
  const int os = GetOSType();
  switch (os) {
    case 1:
    case 3: {
      // NT reads the version, then traces; Windows 95 traces first.
      const bool nt = os == 1;
      if (nt) GetDriverFileVersion(handle->driverName, handle->driverVersion);
      if (handle->logFlags & kLogTrace)
        DebugLine(handle->logFlags, name + (nt ? u" : OS_WINDOWNNT40" : u" : OS_WINDOWN95"));
      if (!nt) GetDriverFileVersion(handle->driverName, handle->driverVersion);
      ops = row ? (nt ? &row->nt40 : &row->w95) : nullptr;
      break;
    }
    default:
      if (handle->logFlags & (kLogError | kLogTrace)) DebugLine(handle->logFlags, name + u" : OS_UNKNOWN");
      ReleaseEntryBlock(handle);
      SetLibraryLastError(ERROR_INVALID_ENVIRONMENT);
      return 0;
  }
  // A family without a row (or a generation without a template) leaves the record without its magic.
  if (ops && ops->entryTemplate) *entry = *ops->entryTemplate;
  if (ops && ops->alloc && !ops->alloc(handle, entry)) {
    ReleaseEntryBlock(handle);
    return 0;
  }
  if (std::memcmp(entry->magic, "TRMK", 4) == 0) return 1;
  ReportIf(handle->logFlags, kLevelError, 4307);
  SetLibraryLastError(1343);
  // Unlocked as at destruction: the family's free function releases what its allocator made.
  UnlockPrnAPIEntry(handle, family);
  return 0;
}

int UnlockPrnAPIEntry(LegacyPrinterHandle* handle, int32_t family) {
  if (!handle) return 0;
  int result = 1;
  const LegacyGenerationOps* ops = LegacyGenerationOf(FindLegacyFamily(family));
  int os = GetOSType();
  if ((os == 1 || os == 3) && handle->entry) result = ops && ops->free ? ops->free(handle->entry) : 1;
  ReleaseEntryBlock(handle);
  return result;
}

int LockPrnAPIEntryVeld(LegacyPrinterHandle* handle) { return LockPrnAPIEntry(handle, kFamilyVeld); }
int LockPrnAPIEntryRtn(LegacyPrinterHandle* handle) { return LockPrnAPIEntry(handle, kFamilyRtn); }
int LockPrnAPIEntryZgb2(LegacyPrinterHandle* handle) { return LockPrnAPIEntry(handle, kFamilyZgb); }
int UnlockPrnAPIEntryVeld(LegacyPrinterHandle* handle) { return UnlockPrnAPIEntry(handle, kFamilyVeld); }
int UnlockPrnAPIEntryRtn(LegacyPrinterHandle* handle) { return UnlockPrnAPIEntry(handle, kFamilyRtn); }
int UnlockPrnAPIEntryZgb2(LegacyPrinterHandle* handle) { return UnlockPrnAPIEntry(handle, kFamilyZgb); }
