// Status and device exports: the print status of a handle, and device blocks of a printer in global memory.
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

// A block and the record as it was handed out (then as last written): a record written back is compared with
// what it read, not with what another client has stored since.
struct LiveBlock {
  HGLOBAL mem;
  DeviceInfo handedOut;
};
std::mutex g_blocksLock;
std::map<const DeviceInfo*, LiveBlock>& LiveBlocks() {
  static std::map<const DeviceInfo*, LiveBlock> blocks;
  return blocks;
}

void KeepHandedOut(const DeviceInfo* info) {
  std::lock_guard<std::mutex> lock(g_blocksLock);
  auto it = LiveBlocks().find(info);
  if (it != LiveBlocks().end()) it->second.handedOut = *info;
}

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
      SetLastError(ERROR_INVALID_PRINTER_NAME);
      FreeGlobalBlock(mem);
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
  LiveBlocks()[info] = LiveBlock{mem, *info};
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
  int result = PathTakes(path, obj->GetDriverType()) ? obj->SetDeviceInfo(info) : 0;
  obj->Release();
  if (result == 1) KeepHandedOut(info);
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
