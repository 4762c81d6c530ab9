#include "settingslib/legacy/rtn/rtn_stores.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"

namespace {

constexpr LONG kOk = static_cast<LONG>(ERROR_SUCCESS);
constexpr char kPrinters[] = "System\\CurrentControlSet\\Control\\Print\\Printers";
constexpr char kPrinters95[] = "System\\CurrentControlSet\\control\\Print\\Printers\\";
constexpr char kDataKey[] = "\\PrinterDriverData";
// Every printer-data field the layout maps know lies in the first 2048 bytes.
constexpr DWORD kFieldReach = 2048;
// A "PrinterDataSize" beyond this is no printer data.
constexpr DWORD kMaxData = 1u << 20;

std::atomic<DWORD> g_failPiece{0};

// NT 4: the subkey whose "Name" value is the printer name (exact); Windows 95: the key of that name.
std::optional<std::string> PrinterKey(const char* printerName, bool nt) {
  if (!printerName || !*printerName) return std::nullopt;
  if (!nt) return std::string(kPrinters95) + printerName;
  HKEY root = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kPrinters, 0, KEY_READ, &root) != kOk) return std::nullopt;
  std::optional<std::string> found;
  for (DWORD i = 0; !found; ++i) {
    char sub[260];
    DWORD len = sizeof sub;
    if (RegEnumKeyExA(root, i, sub, &len, nullptr, nullptr, nullptr, nullptr) != kOk) break;
    HKEY h = nullptr;
    if (RegOpenKeyExA(root, sub, 0, KEY_QUERY_VALUE, &h) != kOk) continue;
    char name[261] = {};
    DWORD size = 260, type = 0;
    LONG rc = RegQueryValueExA(h, "Name", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
    RegCloseKey(h);
    if (rc == kOk && std::strcmp(name, printerName) == 0) found = std::string(kPrinters) + "\\" + sub;
  }
  RegCloseKey(root);
  return found;
}

class Key {
 public:
  Key(const std::string& path, REGSAM sam, bool create = false) {
    ok_ = create ? RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, sam, nullptr, &h_, nullptr) == kOk
                 : RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, sam, &h_) == kOk;
  }
  ~Key() {
    if (ok_) RegCloseKey(h_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  explicit operator bool() const { return ok_; }
  HKEY get() const { return h_; }

 private:
  HKEY h_ = nullptr;
  bool ok_ = false;
};

std::string PieceName(DWORD i) { return "PrinterData" + std::to_string(i); }

DWORD DataSize(HKEY data) {
  DWORD total = 0, size = sizeof total, type = 0;
  if (RegQueryValueExA(data, "PrinterDataSize", nullptr, &type, reinterpret_cast<BYTE*>(&total), &size) != kOk ||
      size != sizeof total)
    return 0;
  return total;
}

DWORD GetSize(const char* printerName, bool nt) {
  auto key = PrinterKey(printerName, nt);
  if (!key) return 0;
  Key data(*key + kDataKey, KEY_READ);
  return data ? DataSize(data.get()) : 0;
}

int ReadPieces(const char* printerName, bool nt, BYTE* buffer, DWORD pieces) {
  if (!buffer) return 0;
  auto key = PrinterKey(printerName, nt);
  if (!key) return nt ? 1 : 0;
  Key data(*key + kDataKey, KEY_READ);
  if (!data) return 0;
  // Pieces that hold more than the size says (or than the buffer) are no readable store.
  const DWORD size = DataSize(data.get());
  const DWORD room = pieces * kRtnPrinterDataPiece;
  std::vector<BYTE> read(room, 0);
  DWORD at = 0;
  for (DWORD i = 1; i <= pieces; ++i) {
    DWORD len = 0;
    if (RegQueryValueExA(data.get(), PieceName(i).c_str(), nullptr, nullptr, nullptr, &len) != kOk ||
        len > kRtnPrinterDataPiece || at + len > room || at + len > size)
      return 0;
    if (len && RegQueryValueExA(data.get(), PieceName(i).c_str(), nullptr, nullptr, read.data() + at, &len) != kOk)
      return 0;
    at += len;
  }
  std::memcpy(buffer, read.data(), room);
  return 1;
}

struct OldPiece {
  bool present = false;
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

OldPiece ReadOld(HKEY data, DWORD i) {
  OldPiece p;
  DWORD len = 0;
  if (RegQueryValueExA(data, PieceName(i).c_str(), nullptr, &p.type, nullptr, &len) != kOk) return p;
  p.bytes.resize(len);
  p.present = RegQueryValueExA(data, PieceName(i).c_str(), nullptr, &p.type, p.bytes.data(), &len) == kOk;
  p.bytes.resize(len);
  return p;
}

int WritePieces(const char* printerName, bool nt, const BYTE* buffer, DWORD pieces) {
  if (!buffer) return 0;
  auto key = PrinterKey(printerName, nt);
  if (!key) return 0;
  Key data(*key + kDataKey, KEY_READ | KEY_WRITE);
  if (!data) return 0;
  const DWORD size = DataSize(data.get());
  std::vector<OldPiece> old;
  DWORD left = size;
  for (DWORD i = 1; i <= pieces; ++i) {
    old.push_back(ReadOld(data.get(), i));
    DWORD len = std::min(left, kRtnPrinterDataPiece);
    bool ok = g_failPiece.load() != i &&
              RegSetValueExA(data.get(), PieceName(i).c_str(), 0, REG_NONE,
                             buffer + (i - 1) * kRtnPrinterDataPiece, len) == kOk;
    if (!ok) {
      // A reader never joins new pieces with old ones: what was written goes back.
      for (DWORD j = 1; j <= i; ++j) {
        const OldPiece& o = old[j - 1];
        if (o.present)
          RegSetValueExA(data.get(), PieceName(j).c_str(), 0, o.type, o.bytes.data(),
                         static_cast<DWORD>(o.bytes.size()));
        else
          RegDeleteValueA(data.get(), PieceName(j).c_str());
      }
      return 0;
    }
    left -= len;
  }
  return 1;
}

// The zero-filled printer-data buffer of a wrapper (at least the maps' reach); empty when unreadable.
std::vector<BYTE> ReadBuffer(const char* printerName, bool nt, DWORD* sizeOut) {
  DWORD size = GetSize(printerName, nt);
  if (size == 0 || size > kMaxData) return {};
  DWORD pieces = RtnPrinterDataPieces(size);
  std::vector<BYTE> buffer(std::max(pieces * kRtnPrinterDataPiece, kFieldReach), 0);
  if (!(nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printerName, buffer.data(), pieces))
    return {};
  *sizeOut = size;
  return buffer;
}

// A field stored beyond the printer data's size would be lost on the write.
bool OutsideData(const std::vector<BYTE>& buffer, DWORD size) {
  return std::any_of(buffer.begin() + std::min<size_t>(size, buffer.size()), buffer.end(), [](BYTE b) { return b; });
}

template <typename Store>
int ChangeBuffer(const char* printerName, bool nt, Store store) {
  DWORD size = 0;
  std::vector<BYTE> buffer = ReadBuffer(printerName, nt, &size);
  if (buffer.empty() || !store(buffer.data()) || OutsideData(buffer, size)) return 0;
  return (nt ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printerName, buffer.data(),
                                                                               RtnPrinterDataPieces(size));
}

// The Windows 95 "Default DevMode" value with room behind it for every private field the map knows.
std::vector<BYTE> ReadDefaultDm95(const char* printerName, DWORD* sizeOut) {
  DWORD size = 0;
  if (!ReadDefaultDevModeSize(printerName, &size) || size < sizeof(DEVMODEA) || size > kMaxData) return {};
  std::vector<BYTE> value(size, 0);
  if (!ReadDefaultDevModeFromRegistry(printerName, value.data(), size)) return {};
  WORD dmSize = 0;
  std::memcpy(&dmSize, value.data() + offsetof(DEVMODEA, dmSize), 2);
  value.resize(std::max<size_t>(size, size_t{dmSize} + 4096), 0);
  *sizeOut = size;
  return value;
}

template <typename Store>
int ChangeDefaultDm95(const char* printerName, Store store) {
  DWORD size = 0;
  std::vector<BYTE> dm = ReadDefaultDm95(printerName, &size);
  if (dm.empty() || !store(dm.data()) || OutsideData(dm, size)) return 0;
  return Win95WriteDefaultDevModeValueRtn(printerName, dm.data(), size);
}

int ReadText(std::vector<BYTE> area, void (*get)(void*, char*), char* text) {
  if (area.empty() || !text) return 0;
  char buffer[260] = {};
  get(area.data(), buffer);
  buffer[sizeof buffer - 1] = 0;
  std::memcpy(text, buffer, std::strlen(buffer) + 1);
  return 1;
}

DWORD ReadValue(std::vector<BYTE> area, DWORD (*get)(void*)) { return area.empty() ? 0 : get(area.data()); }

std::vector<BYTE> Pd(const char* printerName, bool nt) {
  DWORD size = 0;
  return ReadBuffer(printerName, nt, &size);
}
std::vector<BYTE> Dm95(const char* printerName) {
  DWORD size = 0;
  return ReadDefaultDm95(printerName, &size);
}

}  // namespace

DWORD NT40GetPrinterDataSizeRtn(const char* printerName) { return GetSize(printerName, true); }
DWORD Win95GetPrinterDataSizeRtn(const char* printerName) { return GetSize(printerName, false); }
int NT40ReadPrinterDataChunksRtn(const char* printerName, BYTE* buffer, DWORD pieces) {
  return ReadPieces(printerName, true, buffer, pieces);
}
int Win95ReadPrinterDataChunksRtn(const char* printerName, BYTE* buffer, DWORD pieces) {
  return ReadPieces(printerName, false, buffer, pieces);
}
int NT40WritePrinterDataChunksRtn(const char* printerName, const BYTE* buffer, DWORD pieces) {
  return WritePieces(printerName, true, buffer, pieces);
}
int Win95WritePrinterDataChunksRtn(const char* printerName, const BYTE* buffer, DWORD pieces) {
  return WritePieces(printerName, false, buffer, pieces);
}
void SetRtnPieceWriteFailureForTest(DWORD piece) { g_failPiece.store(piece); }

int NT40ReadDefaultDevModeValueRtn(const char* printerName, BYTE* buffer, DWORD bufferSize, DWORD* size) {
  auto key = PrinterKey(printerName, true);
  if (!key || !buffer || !size) return 0;
  Key k(*key, KEY_QUERY_VALUE);
  if (!k) return 0;
  DWORD need = 0;
  if (RegQueryValueExA(k.get(), "Default DevMode", nullptr, nullptr, nullptr, &need) != kOk) return 0;
  std::vector<BYTE> value(need);
  if (RegQueryValueExA(k.get(), "Default DevMode", nullptr, nullptr, value.data(), &need) != kOk) return 0;
  std::memcpy(buffer, value.data(), std::min(need, bufferSize));
  *size = need;
  return 1;
}

int NT40WriteDefaultDevModeValueRtn(const char* printerName, const BYTE* data, DWORD size) {
  auto key = PrinterKey(printerName, true);
  if (!key || !data) return 0;
  Key k(*key, KEY_WRITE);
  return k && RegSetValueExA(k.get(), "Default DevMode", 0, REG_NONE, data, size) == kOk ? 1 : 0;
}

int ReadDefaultDevModeFromRegistry(const char* printerName, BYTE* buffer, DWORD bufferSize) {
  auto key = PrinterKey(printerName, false);
  if (!key || !buffer) return 0;
  Key k(*key, KEY_QUERY_VALUE);
  DWORD size = bufferSize;
  return k && RegQueryValueExA(k.get(), "Default DevMode", nullptr, nullptr, buffer, &size) == kOk ? 1 : 0;
}

int Win95WriteDefaultDevModeValueRtn(const char* printerName, const BYTE* data, DWORD size) {
  auto key = PrinterKey(printerName, false);
  if (!key || !data) return 0;
  Key k(*key, KEY_WRITE);
  return k && RegSetValueExA(k.get(), "Default DevMode", 0, REG_NONE, data, size) == kOk ? 1 : 0;
}

int StorePrinterDefaultDevMode(const char* printerName, const DEVMODEA* devmode, HWND parent, DWORD logFlags) {
  if (!printerName || !devmode) return 0;
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(printerName, &printer, &defaults)) return 0;
  int result = 0;
  DWORD needed = 0;
  GetPrinterA(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> record;
  if (needed) record.assign(needed, 0);
  if (record.empty()) {
    ReportIf(logFlags, kLevelError, 4302);
  } else if (!GetPrinterA(printer, 2, record.data(), needed, &needed)) {
    ReportIf(logFlags, kLevelError, 4316);
  } else {
    auto* info = reinterpret_cast<PRINTER_INFO_2A*>(record.data());
    if (info->pDevMode && DocumentPropertiesA(parent, printer, const_cast<char*>(printerName), info->pDevMode,
                                              const_cast<DEVMODEA*>(devmode), DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK) {
      info->pSecurityDescriptor = nullptr;
      result = SetPrinterA(printer, 2, record.data(), 0) ? 1 : 0;
    }
  }
  ClosePrinter(printer);
  return result;
}

int Win95StoreDevModeAsRegistryDefaultRtn(const char* printerName, const DEVMODEA* devmode, DWORD logFlags) {
  if (!devmode) return 0;
  DWORD size = 0;
  if (!ReadDefaultDevModeSize(printerName, &size) || size == 0) return 0;
  std::vector<BYTE> value;
  value.assign(size, 0);
  if (value.empty()) {
    ReportIf(logFlags, kLevelError, 4302);
    return 0;
  }
  if (!ReadDefaultDevModeFromRegistry(printerName, value.data(), size)) return 0;
  // The device mode's own bytes over the start; a device mode longer than the stored value is cut to it.
  size_t n = std::min<size_t>(size_t{devmode->dmSize} + devmode->dmDriverExtra, size);
  std::memcpy(value.data(), devmode, n);
  return Win95WriteDefaultDevModeValueRtn(printerName, value.data(), size);
}

int NT40StoreDefaultDevModeForFaxModelRtn(LegacyPrinterHandle* handle, const DEVMODEA* devmode) {
  if (!handle || !IsRtnModelGroupA(LegacyOptionModel(handle->entry))) return 1;
  return StorePrinterDefaultDevMode(handle->printerName, devmode, handle->owner, handle->logFlags);
}

int Win95StoreDefaultDevModeForFaxModelRtn(LegacyPrinterHandle* handle, const DEVMODEA* devmode) {
  if (!handle || !IsRtnModelGroupA(LegacyOptionModel(handle->entry))) return 1;
  return Win95StoreDevModeAsRegistryDefaultRtn(handle->printerName, devmode, handle->logFlags);
}

#define RTN_PD_VALUE(gen, off, get, set)                                                              \
  DWORD gen##ReadPdField##off##Rtn(const char* n) { return ReadValue(Pd(n, #gen[0] == 'N'), &get); } \
  int gen##WritePdField##off##Rtn(const char* n, DWORD v) {                                           \
    return ChangeBuffer(n, #gen[0] == 'N', [&](BYTE* b) { return set(b, v); });                       \
  }
#define RTN_PD_VALUE_READ(gen, off, get) \
  DWORD gen##ReadPdField##off##Rtn(const char* n) { return ReadValue(Pd(n, #gen[0] == 'N'), &get); }
#define RTN_PD_TEXT(gen, off, get, set)                                                                   \
  int gen##ReadPdField##off##Rtn(const char* n, char* t) { return ReadText(Pd(n, #gen[0] == 'N'), &get, t); } \
  int gen##WritePdField##off##Rtn(const char* n, const char* t) {                                           \
    return ChangeBuffer(n, #gen[0] == 'N', [&](BYTE* b) { return set(b, t); });                             \
  }
#define RTN_DM_VALUE(off, get, set)                                                         \
  DWORD Win95ReadDmField##off##Rtn(const char* n) { return ReadValue(Dm95(n), &get); }      \
  int Win95WriteDmField##off##Rtn(const char* n, DWORD v) {                                 \
    return ChangeDefaultDm95(n, [&](BYTE* b) { return set(b, v); });                        \
  }
#include "settingslib/legacy/rtn/rtn_store_fields.inc"
#undef RTN_PD_VALUE
#undef RTN_PD_VALUE_READ
#undef RTN_PD_TEXT
#undef RTN_DM_VALUE

DWORD Win95ReadDmField0x36CRtn(const char* n) { return ReadValue(Dm95(n), &W95GetDmField0x36CValueRtn); }
DWORD Win95ReadDmField0x47BRtn(const char* n) { return ReadValue(Dm95(n), &W95GetDmField0x47BValueRtn); }
int Win95WriteDmField0x422Rtn(const char* n, DWORD v) {
  return ChangeDefaultDm95(n, [&](BYTE* b) { return W95SetDmField0x422ValueRtn(b, v); });
}
int Win95ReadDmField0x2C7Rtn(const char* n, char* t) { return ReadText(Dm95(n), &W95GetDmField0x2C7TextRtn, t); }
int Win95WriteDmField0x2C7Rtn(const char* n, const char* t) {
  return ChangeDefaultDm95(n, [&](BYTE* b) { return W95SetDmField0x2C7TextRtn(b, t); });
}
