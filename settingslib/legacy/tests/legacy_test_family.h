// A test driver family for the legacy core: a row that records what the core asks of it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_handle.h"

namespace legacytest {

inline const std::string kPrintDriver = catalogue::DriverName(catalogue::kLayoutVeldPrint, 0);
inline const std::string kFaxDriver = catalogue::DriverName(catalogue::kLayoutVeldFax, 0);

// One slot call as the family saw it.
struct SlotCall {
  int slot;
  LONG value;
  std::string text;
  bool operator==(const SlotCall&) const = default;
};

struct Record {
  std::vector<SlotCall> calls;
  int updates = 0;
  int frees = 0;
  int readBacks = 0;
  int refuseSlot = -1;  // a slot that answers 0 with library last error 4711
  int failUpdate = 0;
  int failFree = 0;
  int failReadBack = 0;
  int leaveMagic = 0;  // the allocator clears the magic
  void Clear() { *this = Record{}; }
};

inline Record& Seen() {
  static Record r;
  return r;
}

template <int Slot>
int RecordingSlot(PrnAPIEntry*, BYTE*, LONG value, const char* text) {
  Seen().calls.push_back({Slot, value, text ? text : ""});
  if (Seen().refuseSlot == Slot) {
    SetLibraryLastError(4711);
    return 0;
  }
  return 1;
}

template <int... Slots>
PrnAPIEntry MakeTemplate(std::integer_sequence<int, Slots...>) {
  const SlotAssignment a[] = {{Slots, &RecordingSlot<Slots>}...};
  return MakePrnAPIEntryTemplate(a);
}

// Every slot but the ones the test family leaves to the shared handler (63 Scale, 100).
inline const PrnAPIEntry& Template() {
  static const PrnAPIEntry t = [] {
    PrnAPIEntry e = MakeTemplate(std::make_integer_sequence<int, kLegacySlotCount>());
    e.slots[63] = &IgnoreInvalidKeyword;
    return e;
  }();
  return t;
}

inline int Alloc(LegacyPrinterHandle* handle, PrnAPIEntry* entry) {
  handle->layoutCode = 7;
  handle->generation = 2;
  if (Seen().leaveMagic) std::memset(entry->magic, 0, 4);
  return 1;
}

inline int Free(PrnAPIEntry*) {
  ++Seen().frees;
  return Seen().failFree ? 0 : 1;
}

inline int Update(LegacyPrinterHandle*) {
  ++Seen().updates;
  if (Seen().failUpdate) SetLibraryLastError(4712);
  return Seen().failUpdate ? 0 : 1;
}

inline int Status(LegacyPrinterHandle*, PrintStatus* status) {
  SetStatusCode(*status, 0, 42);
  return 1;
}

inline int ReadBack(LegacyPrinterHandle*) {
  ++Seen().readBacks;
  return Seen().failReadBack ? 0 : 1;
}

inline LONG DriverType(const char* driverName) {
  if (kPrintDriver == driverName) return 1;
  if (kFaxDriver == driverName) return 2;
  return 0;
}

inline LegacyFamilyRow MakeRow(int32_t family) {
  LegacyFamilyRow row;
  row.family = family;
  LegacyGenerationOps ops;
  ops.entryTemplate = &Template();
  ops.alloc = &Alloc;
  ops.free = &Free;
  ops.checkAndUpdate = &Update;
  ops.getStatus = &Status;
  row.nt40 = ops;
  row.w95 = ops;
  row.driverType = family == kFamilyZgb ? [](const char* d) -> LONG { return DriverType(d) ? 200 : 0; }
                                        : &DriverType;
  row.readBack = &ReadBack;
  return row;
}

// Registers a row for the span of a test and restores the family's row after it.
class FamilyScope {
 public:
  explicit FamilyScope(const LegacyFamilyRow& row) : row_(row), before_(FindLegacyFamily(row.family)) {
    Seen().Clear();
    RegisterLegacyFamily(&row_);
  }
  ~FamilyScope() {
    if (before_) RegisterLegacyFamily(before_);
    else UnregisterLegacyFamily(row_.family);
  }
  LegacyFamilyRow& row() { return row_; }

 private:
  LegacyFamilyRow row_;
  const LegacyFamilyRow* before_;
};

// Takes a family's row out of the table for the span of a test and puts it back after it.
class WithoutFamily {
 public:
  explicit WithoutFamily(int32_t family) : before_(FindLegacyFamily(family)) {
    UnregisterLegacyFamily(family);
  }
  ~WithoutFamily() {
    if (before_) RegisterLegacyFamily(before_);
  }

 private:
  const LegacyFamilyRow* before_;
};

inline plat::MachineInfo System(DWORD platform, DWORD major, DWORD minor) {
  plat::MachineInfo info;
  info.platformId = platform;
  info.major = major;
  info.minor = minor;
  return info;
}

// Windows XP (kind 1) and Windows 98 (kind 3).
inline plat::MachineInfo Nt() { return System(2, 5, 1); }
inline plat::MachineInfo W95() { return System(1, 4, 10); }

}  // namespace legacytest
