#include "settingslib/legacy/rtn/rtn_stores.h"

#include <algorithm>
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
#include "settingslib/legacy/legacy_spooler.h"
#include "settingslib/legacy/legacy_stores.h"

namespace {

constexpr LONG kOk = static_cast<LONG>(ERROR_SUCCESS);
constexpr char kDataKey[] = "\\PrinterDriverData";
// Every printer-data field the layout maps know lies in the first 2048 bytes.
constexpr DWORD kFieldReach = 2048;
// A "PrinterDataSize" beyond this is no printer data.
constexpr DWORD kMaxData = 1u << 20;

std::optional<std::string> PrinterKey(const char* printerName, bool nt) {
  std::string key = LegacyPrinterKey(printerName, nt);
  if (key.empty()) return std::nullopt;
  return key;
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

DWORD DataSize(HKEY data) {
  DWORD total = 0;
  return ReadPieceStoreSize(data, kPrinterDataPieces, &total) ? total : 0;
}

DWORD GetSize(const char* printerName, bool nt) {
  auto key = PrinterKey(printerName, nt);
  if (!key) return 0;
  Key data(*key + kDataKey, KEY_READ);
  // A size past anything the drivers store is no printer data: its readers would allocate it whole.
  const DWORD size = data ? DataSize(data.get()) : 0;
  return size > kMaxData ? 0 : size;
}

int ReadChunks(const char* printerName, bool nt, BYTE* buffer, DWORD pieces) {
  if (!buffer) return 0;
  auto key = PrinterKey(printerName, nt);
  if (!key) return nt ? 1 : 0;
  Key data(*key + kDataKey, KEY_READ);
  if (!data) return 0;
  // Pieces that hold more than the size says (or than the buffer) are no readable store.
  return ReadPieces(data.get(), kPrinterDataPieces, buffer, pieces, DataSize(data.get()), nullptr) ? 1 : 0;
}

int WriteChunks(const char* printerName, bool nt, const BYTE* buffer, DWORD pieces) {
  if (!buffer) return 0;
  auto key = PrinterKey(printerName, nt);
  if (!key) return 0;
  Key data(*key + kDataKey, KEY_READ | KEY_WRITE);
  if (!data) return 0;
  // The pieces are cut by the stored size: without one there is nothing to write them by.
  DWORD size = 0;
  if (!ReadPieceStoreSize(data.get(), kPrinterDataPieces, &size)) return 0;
  return WritePieces(data.get(), kPrinterDataPieces, buffer, std::min(size, pieces * kRtnPrinterDataPiece), pieces,
                     false)
             ? 1
             : 0;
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

template <typename Store>
int ChangeBuffer(const char* printerName, bool nt, Store store) {
  DWORD size = 0;
  std::vector<BYTE> buffer = ReadBuffer(printerName, nt, &size);
  if (buffer.empty() || !store(buffer.data()) || !NothingBeyondStored(buffer, size)) return 0;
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
  if (dm.empty() || !store(dm.data()) || !NothingBeyondStored(dm, size)) return 0;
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

std::vector<BYTE> Win95ReadDefaultDevModeBufferRtn(const char* printerName, DWORD* size) {
  return ReadDefaultDm95(printerName, size);
}

DWORD NT40GetPrinterDataSizeRtn(const char* printerName) { return GetSize(printerName, true); }
DWORD Win95GetPrinterDataSizeRtn(const char* printerName) { return GetSize(printerName, false); }
int NT40ReadPrinterDataChunksRtn(const char* printerName, BYTE* buffer, DWORD pieces) {
  return ReadChunks(printerName, true, buffer, pieces);
}
int Win95ReadPrinterDataChunksRtn(const char* printerName, BYTE* buffer, DWORD pieces) {
  return ReadChunks(printerName, false, buffer, pieces);
}
int NT40WritePrinterDataChunksRtn(const char* printerName, const BYTE* buffer, DWORD pieces) {
  return WriteChunks(printerName, true, buffer, pieces);
}
int Win95WritePrinterDataChunksRtn(const char* printerName, const BYTE* buffer, DWORD pieces) {
  return WriteChunks(printerName, false, buffer, pieces);
}
void SetRtnPieceWriteFailureForTest(DWORD piece) { SetPieceWriteFailureForTest(piece); }

int NT40ReadDefaultDevModeValueRtn(const char* printerName, BYTE* buffer, DWORD bufferSize, DWORD* size) {
  auto key = PrinterKey(printerName, true);
  if (!key || !buffer || !size) return 0;
  Key k(*key, KEY_QUERY_VALUE);
  if (!k) return 0;
  DWORD need = 0;
  if (RegQueryValueExA(k.get(), "Default DevMode", nullptr, nullptr, nullptr, &need) != kOk) return 0;
  std::vector<BYTE> value(need);
  if (RegQueryValueExA(k.get(), "Default DevMode", nullptr, nullptr, value.data(), &need) != kOk) return 0;
  if (need > 0) std::memcpy(buffer, value.data(), std::min(need, bufferSize));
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
  const DefaultWrite w = StoreDevmodeAsPrinterDefault(printerName, devmode, parent);
  if (w == DefaultWrite::kNoMemory) ReportIf(logFlags, kLevelError, 4302);
  if (w == DefaultWrite::kNoRecord) ReportIf(logFlags, kLevelError, 4316);
  return w == DefaultWrite::kStored ? 1 : 0;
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
