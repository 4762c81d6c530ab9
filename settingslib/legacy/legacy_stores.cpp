#include "settingslib/legacy/legacy_stores.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

constexpr LONG kOk = static_cast<LONG>(ERROR_SUCCESS);

std::atomic<DWORD> g_failPiece{0};

// A value as it was before a write, to put it back.
struct Before {
  std::string name;
  bool present = false;
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

// The value as it is, for a put-back; false when it is there but cannot be read (only a missing one is none).
bool Keep(HKEY data, const std::string& name, std::vector<Before>& before) {
  Before b;
  b.name = name;
  DWORD len = 0;
  const LONG rc = RegQueryValueExA(data, name.c_str(), nullptr, &b.type, nullptr, &len);
  if (rc != kOk && rc != static_cast<LONG>(ERROR_FILE_NOT_FOUND)) return false;
  if (rc == kOk) {
    b.bytes.resize(len);
    if (RegQueryValueExA(data, name.c_str(), nullptr, &b.type, b.bytes.data(), &len) != kOk) return false;
    b.bytes.resize(len);
    b.present = true;
  }
  before.push_back(std::move(b));
  return true;
}

void PutBack(HKEY data, const std::vector<Before>& values) {
  for (const Before& b : values) {
    if (b.present)
      RegSetValueExA(data, b.name.c_str(), 0, b.type, b.bytes.data(), static_cast<DWORD>(b.bytes.size()));
    else
      RegDeleteValueA(data, b.name.c_str());
  }
}

}  // namespace

int FindNtPrinterKey(const char* printerName, std::string* path) {
  if (!printerName || !*printerName) return 0;
  HKEY root = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLegacyPrintersKeyNt, 0, KEY_READ, &root) != kOk) return -1;
  int found = 0;
  for (DWORD i = 0; !found; ++i) {
    char sub[MAX_PATH] = {};
    DWORD len = sizeof sub;
    const LONG e = RegEnumKeyExA(root, i, sub, &len, nullptr, nullptr, nullptr, nullptr);
    // A subkey whose name does not fit is not a printer's: the search goes on past it.
    if (e == static_cast<LONG>(ERROR_MORE_DATA)) continue;
    if (e != kOk) break;
    HKEY h = nullptr;
    if (RegOpenKeyExA(root, sub, 0, KEY_QUERY_VALUE, &h) != kOk) continue;
    char name[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH, type = 0;
    const LONG rc = RegQueryValueExA(h, "Name", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
    RegCloseKey(h);
    if (rc == kOk && std::strcmp(name, printerName) == 0) {
      if (path) *path = std::string(kLegacyPrintersKeyNt) + "\\" + sub;
      found = 1;
    }
  }
  RegCloseKey(root);
  return found;
}

std::string LegacyPrinterKey(const char* printerName, bool nt) {
  if (!printerName || !*printerName) return {};
  if (!nt) return std::string(kLegacyPrintersKey95) + printerName;
  std::string path;
  return FindNtPrinterKey(printerName, &path) == 1 ? path : std::string();
}

std::string PieceName(const PieceStore& store, DWORD piece) { return store.prefix + std::to_string(piece); }

bool ReadPieceStoreSize(HKEY data, const PieceStore& store, DWORD* size) {
  DWORD value = 0, bytes = sizeof value, type = 0;
  if (RegQueryValueExA(data, store.sizeValue, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) != kOk ||
      bytes != sizeof value)
    return false;
  *size = value;
  return true;
}

bool ReadPieces(HKEY data, const PieceStore& store, BYTE* buffer, DWORD pieces, DWORD limit, DWORD* total) {
  if (!buffer) return false;
  const DWORD room = pieces * kLegacyStorePiece;
  std::vector<BYTE> read(room, 0);
  DWORD at = 0;
  for (DWORD i = 1; i <= pieces; ++i) {
    const std::string name = PieceName(store, i);
    DWORD len = 0;
    if (RegQueryValueExA(data, name.c_str(), nullptr, nullptr, nullptr, &len) != kOk || len > kLegacyStorePiece ||
        at + len > room || at + len > limit)
      return false;
    if (len && RegQueryValueExA(data, name.c_str(), nullptr, nullptr, read.data() + at, &len) != kOk) return false;
    at += len;
  }
  std::memcpy(buffer, read.data(), room);
  if (total) *total = at;
  return true;
}

bool WritePieces(HKEY data, const PieceStore& store, const BYTE* buffer, DWORD size, DWORD pieces, bool writeSize) {
  if (!buffer && size) return false;
  std::vector<Before> before;
  DWORD written = 0;
  for (DWORD i = 1; i <= pieces; ++i) {
    const std::string name = PieceName(store, i);
    if (!Keep(data, name, before)) {
      PutBack(data, before);
      return false;
    }
    const DWORD len = size > written ? std::min(kLegacyStorePiece, size - written) : 0;
    const bool ok = g_failPiece.load() != i &&
                    RegSetValueExA(data, name.c_str(), 0, store.pieceType, buffer + written, len) == kOk;
    if (!ok) {
      PutBack(data, before);
      return false;
    }
    written += len;
  }
  if (writeSize) {
    if (!Keep(data, store.sizeValue, before) ||
        RegSetValueExA(data, store.sizeValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&written),
                       sizeof written) != kOk) {
      PutBack(data, before);
      return false;
    }
  }
  return true;
}

void SetPieceWriteFailureForTest(DWORD piece) { g_failPiece.store(piece); }

bool NothingBeyondStored(const std::vector<BYTE>& buffer, size_t stored) {
  return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(std::min(stored, buffer.size())), buffer.end(),
                     [](BYTE b) { return b == 0; });
}
