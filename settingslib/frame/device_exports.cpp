// Status and device exports: the print status of a handle, and device blocks of a printer in global memory.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>

#include "settingslib/frame/device_blocks.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/legacy/legacy_system.h"

// ---- status

namespace {

int StatusImpl(ApiHandle* h, PrintStatus* status) {
  if (!status) {
    ReportIf(FlagsOf(h), kLevelError, 4309);
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  std::memset(status, 0, sizeof *status);
  return h->object->GetStatus(status);
}

int StatusRtn(ApiHandle* h, PrintStatus* status) {
  CTraceScope scope(u"qvPAPI_GetStatus_RTN()", u"qvPAPI_GetStatus_RTN()", nullptr, FlagsOf(h));
  return StatusImpl(h, status);
}

int StatusZgb(ApiHandle* h, PrintStatus* status) {
  TraceId(h, 4151);
  return StatusImpl(h, status);
}

}  // namespace

QVPAPI int qvPAPI_GetStatus(ApiHandle* h, PrintStatus* status) {
  return Guard(0, [&] {
    if (!CheckedHandle(h) || !Served(h, {1, 2, 3, 100})) return 0;
    switch (h->kind) {
      case 1:
        TraceId(h, 4144);
        return StatusImpl(h, status);
      case 2:
        return StatusRtn(h, status);
      case 3:
        return StatusZgb(h, status);
      default:
        return StatusImpl(h, status);
    }
  });
}
QVPAPI int qvPAPI_GetStatus_RTN(ApiHandle* h, PrintStatus* status) {
  return Guard(0, [&] { return CheckedHandle(h) && OwnKind(h, 2) ? StatusRtn(h, status) : 0; });
}
QVPAPI int qvPAPI_GetStatus_ZGB2(ApiHandle* h, PrintStatus* status) {
  return Guard(0, [&] { return CheckedHandle(h) && OwnKind(h, 3) ? StatusZgb(h, status) : 0; });
}

// ---- device blocks: tracked so that a block is freed once and an unknown pointer is never read

namespace {

// A block, the record as it was handed out (then as last written), and the record as the store read then: a
// record written back is compared with what it read, not with what another client has stored since.
struct LiveBlock {
  HGLOBAL mem;
  DeviceInfo handedOut;
  DeviceInfo storedThen;
};
std::mutex g_blocksLock;
std::map<const DeviceInfo*, LiveBlock>& LiveBlocks() {
  static std::map<const DeviceInfo*, LiveBlock> blocks;
  return blocks;
}

void KeepHandedOut(const DeviceInfo* info, const DeviceInfo& storedThen) {
  std::lock_guard<std::mutex> lock(g_blocksLock);
  auto it = LiveBlocks().find(info);
  if (it != LiveBlocks().end()) {
    it->second.handedOut = *info;
    it->second.storedThen = storedThen;
  }
}

bool FindLiveBlock(const DeviceInfo* info, LiveBlock* out) {
  std::lock_guard<std::mutex> lock(g_blocksLock);
  auto it = LiveBlocks().find(info);
  if (it == LiveBlocks().end()) return false;
  *out = it->second;
  return true;
}

// The record's fields that a merge takes whole: its texts (the base's, the model classes', the password
// pairs' new values, the ZGB engine's second text, the wide-format file text) and its 32-bit values. Every
// other byte from the first option on is a 16-bit word. Sorted by offset, none overlapping.
constexpr RecordUnit kRecordUnits[] = {
    {offsetof(DeviceInfo, jobOwnerName), sizeof DeviceInfo::jobOwnerName},
    {452, 33},
    {offsetof(DeviceInfo, text550), sizeof DeviceInfo::text550},
    {offsetof(DeviceInfo, accountJobOwnerName), sizeof DeviceInfo::accountJobOwnerName},
    {offsetof(DeviceInfo, text715), sizeof DeviceInfo::text715},
    {offsetof(DeviceInfo, text739), sizeof DeviceInfo::text739},
    {offsetof(DeviceInfo, text774), sizeof DeviceInfo::text774},
    {offsetof(DeviceInfo, text804), sizeof DeviceInfo::text804},
    {offsetof(DeviceInfo, text821), sizeof DeviceInfo::text821},
    {offsetof(DeviceInfo, text838), sizeof DeviceInfo::text838},
    {offsetof(DeviceInfo, lHalfToneDevGamma), 4},
    {offsetof(DeviceInfo, lHalfToneLuminosity), 4},
    {offsetof(DeviceInfo, lRZHalfToneDevGamma1200), 4},
    {offsetof(DeviceInfo, lRZHalfToneLuminosity1200), 4},
    {offsetof(DeviceInfo, text1368), sizeof DeviceInfo::text1368},
    {offsetof(DeviceInfo, text1402), sizeof DeviceInfo::text1402},
    {1428, 14},
    {offsetof(DeviceInfo, text1442), sizeof DeviceInfo::text1442},
    {offsetof(DeviceInfo, text1460), sizeof DeviceInfo::text1460},
    {offsetof(DeviceInfo, text1494), sizeof DeviceInfo::text1494},
    {1520, 14},
    {offsetof(DeviceInfo, text1534), sizeof DeviceInfo::text1534},
    {offsetof(DeviceInfo, text1552), sizeof DeviceInfo::text1552},
    {1681, 65},
    {offsetof(DeviceInfo, text1746), sizeof DeviceInfo::text1746},
    {offsetof(DeviceInfo, text1759), sizeof DeviceInfo::text1759},
    {offsetof(DeviceInfo, text2016), sizeof DeviceInfo::text2016},
    {offsetof(DeviceInfo, text2145), sizeof DeviceInfo::text2145},
    {offsetof(DeviceInfo, text2274), sizeof DeviceInfo::text2274},
    {offsetof(DeviceInfo, text2403), sizeof DeviceInfo::text2403},
    {offsetof(DeviceInfo, text2532), sizeof DeviceInfo::text2532},
    {offsetof(DeviceInfo, text2597), sizeof DeviceInfo::text2597},
    {offsetof(DeviceInfo, text2662), sizeof DeviceInfo::text2662},
    {offsetof(DeviceInfo, text2727), sizeof DeviceInfo::text2727},
};
constexpr size_t kFirstOption = offsetof(DeviceInfo, sMailBoxUsage);

constexpr bool UnitsInOrder() {
  size_t end = kFirstOption;
  for (const RecordUnit& u : kRecordUnits) {
    if (u.offset < end || u.size == 0) return false;
    end = u.offset + u.size;
  }
  return end <= sizeof(DeviceInfo);
}
static_assert(UnitsInOrder());

// What another client stored since the record was read: a unit the caller left as it read it takes the
// store's value where the store has changed it since, in the record and in what the record counts as read
// (so the kit's read-back rule leaves it as kept). A unit the caller changed stays the caller's, whole.
void TakeStoredSince(BYTE* record, BYTE* read, const BYTE* then, const BYTE* now) {
  auto take = [&](size_t at, size_t n) {
    if (std::memcmp(record + at, read + at, n) != 0 || std::memcmp(now + at, then + at, n) == 0) return;
    std::memcpy(record + at, now + at, n);
    std::memcpy(read + at, now + at, n);
  };
  // The words between the units, at even offsets (a byte of a word cut by a unit is a unit of its own).
  auto words = [&](size_t from, size_t to) {
    for (size_t at = from; at < to; at = (at | 1) + 1) take(at, std::min(to, (at | 1) + 1) - at);
  };
  size_t at = kFirstOption;
  for (const RecordUnit& u : kRecordUnits) {
    words(at, u.offset);
    take(u.offset, u.size);
    at = u.offset + u.size;
  }
  words(at, sizeof(DeviceInfo));
}

}  // namespace

std::span<const RecordUnit> DeviceRecordUnits() { return kRecordUnits; }

namespace {

enum class DevicePath { kVeld, kRtn, kZgb, kOem };

bool PathTakes(DevicePath path, LONG type) {
  switch (path) {
    case DevicePath::kVeld:
      return type == 1 || type == 2;
    case DevicePath::kRtn:
      return type == 100 || type == 101 || type == 102 || type == 400;
    case DevicePath::kZgb:
      return type == 200;
    default:
      return true;
  }
}

DeviceInfo* CreateDevicePath(const char* name, DWORD flags, DevicePath path) {
  HGLOBAL mem = 0;
  auto* info = static_cast<DeviceInfo*>(AllocGlobalBlock(&mem, sizeof(DeviceInfo)));
  if (!info) {
    ReportIf(flags, kLevelError, 4302);
    return nullptr;
  }
  std::memset(info, 0, sizeof *info);
  if (name && *name) {
    if (std::strlen(name) > 32 && GetOSType() == 3) {
      ReportIf(flags, kLevelError, 4300);
      FreeGlobalBlock(mem);  // clears the last error: set it after
      SetLastError(ERROR_INVALID_PRINTER_NAME);
      return nullptr;
    }
    lstrcpynA(info->printerName, name, sizeof info->printerName);
  } else {
    char device[520] = {};
    GetDefaultPrinterName(device);
    lstrcpynA(info->printerName, device, sizeof info->printerName);
  }
  int filled = 0;
  if (CDrvQvBase* obj = PrtObjInfoList().CreateObjectLocked(nullptr, info->printerName, flags)) {
    if (PathTakes(path, obj->GetDriverType())) filled = obj->GetDeviceInfo(info);
    obj->Release();
  }
  if (!filled) {
    FreeGlobalBlock(mem);
    return nullptr;
  }
  info->block = mem;
  info->logFlags = static_cast<WORD>(flags);
  std::lock_guard<std::mutex> lock(g_blocksLock);
  LiveBlocks()[info] = LiveBlock{mem, *info, *info};
  return info;
}

// The block's printer name, read at most its field's size.
std::string BlockName(const DeviceInfo* info) {
  return std::string(info->printerName, strnlen(info->printerName, sizeof info->printerName));
}

int SetDevicePath(DeviceInfo* info, DevicePath path) {
  std::string name = BlockName(info);
  CDrvQvBase* obj = PrtObjInfoList().CreateObjectLocked(nullptr, name.c_str(), 0);
  if (!obj) return 0;
  // The OEM path stores whatever the object's type: it does not ask it.
  if (path != DevicePath::kOem && !PathTakes(path, obj->GetDriverType())) {
    obj->Release();
    return 0;
  }
  // A record handed out: what the caller left as read takes what another client stored since, so only what
  // the caller changed is written, over the store as it is now.
  LiveBlock live;
  DeviceInfo now{};
  const auto* nowBytes = reinterpret_cast<const BYTE*>(&now);
  if (FindLiveBlock(info, &live) && obj->GetDeviceInfo(&now) == 1 &&
      std::memcmp(nowBytes + kFirstOption, reinterpret_cast<const BYTE*>(&live.storedThen) + kFirstOption,
                  sizeof now - kFirstOption) != 0) {
    TakeStoredSince(reinterpret_cast<BYTE*>(info), reinterpret_cast<BYTE*>(&live.handedOut),
                    reinterpret_cast<const BYTE*>(&live.storedThen), nowBytes);
    live.storedThen = now;
    std::lock_guard<std::mutex> lock(g_blocksLock);
    auto it = LiveBlocks().find(info);
    if (it != LiveBlocks().end()) {
      it->second.handedOut = live.handedOut;
      it->second.storedThen = live.storedThen;
    }
  }
  const int result = obj->SetDeviceInfo(info);
  if (result == 1) {
    DeviceInfo after{};
    if (obj->GetDeviceInfo(&after) != 1) after = *info;
    KeepHandedOut(info, after);
  }
  obj->Release();
  return result;
}

DeviceInfo* CreateDeviceChecked(const char* name, DWORD flags, DevicePath path) {
  if (!CheckPrinterName(name)) {
    ReportIf(flags, kLevelError, 4300);
    return nullptr;
  }
  return CreateDevicePath(name, flags, path);
}

int SetDeviceChecked(DeviceInfo* info, DevicePath path) {
  if (!info || !CheckPrinterName(BlockName(info).c_str())) return 0;
  return SetDevicePath(info, path);
}

int DestroyDevice(DeviceInfo* info) {
  if (!info) return 0;
  std::lock_guard<std::mutex> lock(g_blocksLock);
  auto it = LiveBlocks().find(info);
  if (it == LiveBlocks().end()) return 0;
  if (!CheckPrinterName(BlockName(info).c_str())) return 0;
  HGLOBAL mem = it->second.mem;
  LiveBlocks().erase(it);
  FreeGlobalBlock(mem);
  return 1;
}

}  // namespace

bool HandedOutDeviceRecord(const DeviceInfo* info, DeviceInfo* out) {
  std::lock_guard<std::mutex> lock(g_blocksLock);
  auto it = LiveBlocks().find(info);
  if (it == LiveBlocks().end()) return false;
  *out = it->second.handedOut;
  return true;
}

QVPAPI DeviceInfo* qvPAPI_CreateDevice_RTN(const char* printerName, DWORD logFlags) {
  return Guard<DeviceInfo*>(nullptr, [&] { return CreateDeviceChecked(printerName, logFlags, DevicePath::kRtn); });
}
QVPAPI DeviceInfo* qvPAPI_CreateDevice_ZGB2(const char* printerName, DWORD logFlags) {
  return Guard<DeviceInfo*>(nullptr, [&] { return CreateDeviceChecked(printerName, logFlags, DevicePath::kZgb); });
}

QVPAPI DeviceInfo* qvPAPI_CreateDevice(const char* printerName, DWORD logFlags) {
  return Guard<DeviceInfo*>(nullptr, [&]() -> DeviceInfo* {
    if (!CheckPrinterName(printerName)) {
      ReportIf(logFlags, kLevelError, 4300);
      return nullptr;
    }
    switch (qvPAPI_GetDriverType(printerName, logFlags)) {
      case 1:
      case 2:
        return CreateDevicePath(printerName, logFlags, DevicePath::kVeld);
      case 100:
      case 101:
      case 102:
      case 400:
        if (CheckSupportedDriver(printerName, SupportedDriverTable()) != 0) return nullptr;
        return CreateDeviceChecked(printerName, logFlags, DevicePath::kRtn);
      case 200:
        return CreateDeviceChecked(printerName, logFlags, DevicePath::kZgb);
      case 300:
        return CreateDevicePath(printerName, logFlags, DevicePath::kOem);
      default:
        ReportIf(logFlags, kLevelWarning, 4354);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
  });
}

QVPAPI int qvPAPI_SetDefaultDevice_RTN(DeviceInfo* info) {
  return Guard(0, [&] { return SetDeviceChecked(info, DevicePath::kRtn); });
}
QVPAPI int qvPAPI_SetDefaultDevice_ZGB2(DeviceInfo* info) {
  return Guard(0, [&] { return SetDeviceChecked(info, DevicePath::kZgb); });
}

QVPAPI int qvPAPI_SetDefaultDevice(DeviceInfo* info) {
  return Guard(0, [&] {
    if (!info) return 0;
    std::string name = BlockName(info);
    if (!CheckPrinterName(name.c_str())) return 0;
    switch (qvPAPI_GetDriverType(name.c_str(), 0)) {
      case 1:
      case 2:
        return SetDevicePath(info, DevicePath::kVeld);
      case 100:
      case 101:
      case 102:
      case 400:
        return SetDeviceChecked(info, DevicePath::kRtn);
      case 200:
        return SetDeviceChecked(info, DevicePath::kZgb);
      case 300:
        return SetDevicePath(info, DevicePath::kOem);
      default:
        return 0;
    }
  });
}

QVPAPI int qvPAPI_DestroyDevice(DeviceInfo* info) {
  return Guard(0, [&] { return DestroyDevice(info); });
}
QVPAPI int qvPAPI_DestroyDevice_RTN(DeviceInfo* info) {
  return Guard(0, [&] { return DestroyDevice(info); });
}
QVPAPI int qvPAPI_DestroyDevice_ZGB2(DeviceInfo* info) {
  return Guard(0, [&] { return DestroyDevice(info); });
}
