// Registry data of the printer object: the per-user paper-margin key as one block of global memory.
#include <cstring>
#include <limits>

#include "platform/win/memory.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"

namespace {

constexpr DWORD kHeaderSize = 8;
constexpr DWORD kRecordHeaderSize = 24;
constexpr const char* kMakerBase = "Software\\Halvern Pellago\\QV Printer Driver Data\\";
constexpr const char* kOemBase = "Software\\Zorvek\\Zorvek Printer Driver Data\\";

struct Record {
  DWORD type;
  const char* name;
  const BYTE* data;
  DWORD dataSize;
};

// The records of a block, each checked against its record and the block; false for any inconsistency.
bool ParseBlock(const BYTE* block, SIZE_T blockSize, std::vector<Record>& out) {
  if (blockSize < kHeaderSize || le::Get32(block) != 1) return false;
  DWORD count = le::Get32(block + 4);
  SIZE_T pos = kHeaderSize;
  for (DWORD i = 0; i < count; ++i) {
    if (blockSize - pos < kRecordHeaderSize) return false;
    const BYTE* r = block + pos;
    DWORD size = le::Get32(r);
    DWORD nameOffset = le::Get32(r + 8), nameSize = le::Get32(r + 12);
    DWORD dataOffset = le::Get32(r + 16), dataSize = le::Get32(r + 20);
    if (size < kRecordHeaderSize || size > blockSize - pos) return false;
    if (nameOffset < kRecordHeaderSize || nameOffset > size || nameSize == 0 || nameSize > size - nameOffset)
      return false;
    if (dataOffset < kRecordHeaderSize || dataOffset > size || dataSize > size - dataOffset) return false;
    const char* name = reinterpret_cast<const char*>(r + nameOffset);
    if (std::memchr(name, 0, nameSize) == nullptr) return false;
    out.push_back({le::Get32(r + 4), name, r + dataOffset, dataSize});
    pos += size;
  }
  return true;
}

}  // namespace

int CDrvQvBase::IsRegistryDataKind(LONG kind) { return kind == 1 ? 1 : 0; }

int CDrvQvBase::CheckRegistryDataAccess(LONG kind) {
  if (!IsRegistryDataKind(kind)) return 0;
  return IsRegistryDataSupported() ? 1 : -1;
}

int CDrvQvBase::IsRegistryDataSupported() {
  LONG type = qvPAPI_GetDriverType(printerName_, 0);
  if (type != 100 && type != 101 && type != 102) return 0;
  LONG detail = qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0);
  if (detail >= 1000) return 0;
  switch (detail) {
    case 104:
    case 105:
    case 109:
    case 110:
      return 0;
    case 103:
    case 106:
    case 107:
      return driverVersion_ >> 24 == 1 ? 0 : 1;
    default:
      return 1;
  }
}

int CDrvQvBase::GetRegistryDataKey(HKEY* root, std::string* path, LONG kind) {
  if (!root || !path || !IsRegistryDataKind(kind)) return 0;
  LONG category = -1;
  if (qvPAPI_CheckDriverType(printerName_, &category) != 0) return 0;
  std::string id;
  if (!GetPrinterIdHex(printerName_, id)) return 0;
  *path = std::string(category == 7 ? kOemBase : kMakerBase) + id + "\\Paper Margin";
  *root = HKEY_CURRENT_USER;
  return 1;
}

int CDrvQvBase::ReadRegistryDataBlock(HKEY root, const std::string& path, LONG kind, DWORD* size, HGLOBAL* block) {
  if (!size) return 0;
  *size = 0;
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key);
  if (rc == ERROR_FILE_NOT_FOUND) return -2;
  if (rc != ERROR_SUCCESS) return 0;
  DWORD count = 0, longestName = 0, largestData = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                       &largestData, nullptr, nullptr) != ERROR_SUCCESS) {
    RegCloseKey(key);
    return 0;
  }
  const uint64_t stride = uint64_t{longestName} + largestData + 25;
  const uint64_t total = kHeaderSize + uint64_t{count} * stride;
  if (total > std::numeric_limits<DWORD>::max()) {
    RegCloseKey(key);
    return 0;
  }
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(total));
  BYTE* p = mem ? static_cast<BYTE*>(GlobalLock(mem)) : nullptr;
  if (!p) {
    if (mem) GlobalFree(mem);
    RegCloseKey(key);
    return 0;
  }
  if (block) *block = mem;
  le::Put32(p, static_cast<DWORD>(kind));
  le::Put32(p + 4, count);
  for (DWORD i = 0; i < count; ++i) {
    BYTE* r = p + kHeaderSize + i * stride;
    DWORD nameSize = longestName + 1;  // the buffer, terminator included
    DWORD dataSize = largestData;
    DWORD type = 0;
    char* name = reinterpret_cast<char*>(r + kRecordHeaderSize);
    BYTE* data = r + longestName + 25;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, dataSize ? data : nullptr, &dataSize) !=
        ERROR_SUCCESS) {
      GlobalUnlock(mem);
      GlobalFree(mem);
      if (block) *block = 0;
      RegCloseKey(key);
      return 0;
    }
    le::Put32(r, static_cast<DWORD>(stride));
    le::Put32(r + 4, type);
    le::Put32(r + 8, kRecordHeaderSize);
    le::Put32(r + 12, nameSize + 1);
    le::Put32(r + 16, longestName + 25);
    le::Put32(r + 20, dataSize);
  }
  GlobalUnlock(mem);
  if (!block) GlobalFree(mem);
  *size = static_cast<DWORD>(total);
  RegCloseKey(key);
  return 1;
}

int CDrvQvBase::WriteRegistryDataBlock(HKEY root, const std::string& path, HGLOBAL block) {
  if (!block) return 0;
  const BYTE* p = static_cast<const BYTE*>(GlobalLock(block));
  if (!p) return 0;
  std::vector<Record> records;
  bool consistent = ParseBlock(p, GlobalSize(block), records);
  int result = 0;
  if (consistent) {
    // A key with subkeys stays (its values are set over); any other failed delete fails the write.
    const LONG deleted = RegDeleteKeyA(root, path.c_str());
    const bool gone = deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND || deleted == ERROR_ACCESS_DENIED;
    HKEY key = nullptr;
    if (gone && RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr,
                        &key, nullptr) == ERROR_SUCCESS) {
      result = 1;
      for (const Record& r : records) {
        if (RegSetValueExA(key, r.name, 0, r.type, r.data, r.dataSize) != ERROR_SUCCESS) {
          result = 0;
          break;
        }
      }
      RegCloseKey(key);
    }
  }
  GlobalUnlock(block);
  return result;
}

int CDrvQvBase::GetRegistryData(HGLOBAL* block, DWORD* size, LONG kind) {
  if (!block || !size || !IsRegistryDataKind(kind)) return 0;
  *block = 0;
  *size = 0;
  int access = CheckRegistryDataAccess(1);
  if (access != 1) return access;
  HKEY root = nullptr;
  std::string path;
  if (!GetRegistryDataKey(&root, &path, 1)) return 0;
  return ReadRegistryDataBlock(root, path, 1, size, block) == 1 ? 1 : 0;
}

int CDrvQvBase::SetRegistryData(HGLOBAL block, LONG kind) {
  if (!block || !IsRegistryDataKind(kind)) return 0;
  const BYTE* p = static_cast<const BYTE*>(GlobalLock(block));
  if (!p) return 0;
  bool sameKind = GlobalSize(block) >= 4 && le::Get32(p) == static_cast<DWORD>(kind);
  GlobalUnlock(block);
  if (!sameKind) return 0;
  int access = CheckRegistryDataAccess(1);
  if (access != 1) return access;
  HKEY root = nullptr;
  std::string path;
  if (!GetRegistryDataKey(&root, &path, 1) || !WriteRegistryDataBlock(root, path, block)) return 0;
  RecreatePDInfo();
  return 1;
}
