#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_fonts.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/ddm/locations/ddm_fax_locations.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace {

constexpr const char* kMakerBase = "Software\\Halvern Pellago\\QV Printer Driver Data\\";
constexpr const char* kOemBase = "Software\\Zorvek\\Zorvek Printer Driver Data\\";
constexpr DWORD kOsNt4 = 0x202;
constexpr DWORD kUserSettingSize = 484;
constexpr const char* kMakerSenders = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
constexpr const char* kOemSenders = "Software\\Zorvek\\Zorvek RTN Printer Driver\\Telvane\\SenderInfo";

std::string SenderKey(DWORD flags, bool second) {
  return std::string(ddm::UsesMakerKeys(flags) ? kMakerSenders : kOemSenders) + (second ? "2" : "");
}

// A registry key closed on scope exit.
struct Key {
  HKEY h = nullptr;
  ~Key() {
    if (h) RegCloseKey(h);
  }
  bool Open(HKEY root, const std::string& path, REGSAM sam) {
    return RegOpenKeyExA(root, path.c_str(), 0, sam, &h) == ERROR_SUCCESS;
  }
  bool Create(HKEY root, const std::string& path) {
    DWORD disposition = 0;
    return RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, &disposition) ==
           ERROR_SUCCESS;
  }
};

// A printer handle closed on scope exit.
struct Printer {
  HANDLE h = nullptr;
  Printer(const std::string& name, DWORD access) : h(ddm::OpenPrinterAnsi(name, access, access != 0)) {}
  ~Printer() {
    if (h) ClosePrinter(h);
  }
  explicit operator bool() const { return h != nullptr; }
  // ERROR_* of one read of `name` into `out` with `room` bytes; *got is what the value held (a longer value
  // answers ERROR_MORE_DATA).
  DWORD ReadInto(const std::string& name, BYTE* out, size_t room, size_t* got) const {
    DWORD type = 0, needed = 0;
    const DWORD rc = GetPrinterDataA(h, name.c_str(), &type, out, static_cast<DWORD>(room), &needed);
    *got = rc == ERROR_SUCCESS ? needed : 0;
    return rc;
  }
};

void Describe(DdmDataLocation* l, HKEY root, std::string key, std::string second, DdmLocationReaderWriter rw) {
  l->kind = kDdmKindCustom;
  l->root = root;
  l->keyPath = std::move(key);
  l->valueName = std::move(second);
  l->readerWriter = rw;
}

void PutDword(DdmDataBlock* b, size_t at, DWORD v) {
  if (b && at + 4 <= b->buffer.size()) std::memcpy(b->buffer.data() + at, &v, 4);
}

DWORD GetDword(const DdmDataBlock* b, size_t at) {
  DWORD v = 0;
  if (b && at + 4 <= b->buffer.size()) std::memcpy(&v, b->buffer.data() + at, 4);
  return v;
}

// A failed read of the user setting record: only one not there is no record; one that is there but cannot be
// read marks the block, so that no save stores over it.
int RecordNotRead(DdmDataBlock* b, LONG rc) {
  if (rc != ERROR_FILE_NOT_FOUND && b) {
    b->unreadable = true;
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrRead);
  }
  return 0;
}

// The maker-base key of the printer with "PRNID" in lower-case hexadecimal, read at most 32 bytes.
// 1 with the key; 0 when the identifier cannot be read (`failed` tells why); -1 when the printer does not open.
int UserSettingKey(const std::string& printerName, std::string& key, LONG* failed = nullptr) {
  Printer p(printerName, 0);
  if (!p) {
    if (failed) *failed = static_cast<LONG>(GetLastError());
    return -1;
  }
  // One read of up to 32 bytes.
  BYTE id[32] = {};
  DWORD type = 0, size = 0;
  const DWORD rc = GetPrinterDataA(p.h, "PRNID", &type, id, sizeof id, &size);
  if (rc != ERROR_SUCCESS) {
    if (failed) *failed = static_cast<LONG>(rc);
    return 0;
  }
  key = kMakerBase;
  char hex[3];
  for (BYTE c : std::span<const BYTE>(id, std::min<size_t>(size, sizeof id))) {
    std::snprintf(hex, sizeof hex, "%02x", c);
    key += hex;
  }
  return 1;
}

// Location 3: the whole user setting record.
int UserSettingWhole(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) {
    l->size = static_cast<int>(kUserSettingSize);
    return 1;
  }
  std::string key;
  LONG failed = ERROR_SUCCESS;
  int id = UserSettingKey(l->keyPath, key, &failed);
  // A printer that is there but cannot be opened leaves a zero block that no save stores.
  if (id < 0 && op == 1 && b && failed != ERROR_INVALID_PRINTER_NAME) b->unreadable = true;
  if (id < 0) return 1;
  if (!b) return 0;
  if (id == 0) return op == 1 ? RecordNotRead(b, failed) : 0;
  Key k;
  if (op == 1) {
    const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &k.h);
    if (opened != ERROR_SUCCESS) return RecordNotRead(b, opened);
    DWORD type = 0, size = static_cast<DWORD>(std::min<size_t>(b->buffer.size(), kUserSettingSize + 1));
    const LONG rc = RegQueryValueExA(k.h, "UserSettingInfo", nullptr, &type, b->buffer.data(), &size);
    return rc == ERROR_SUCCESS ? 1 : RecordNotRead(b, rc);
  }
  if (!k.Create(HKEY_CURRENT_USER, key) || b->buffer.size() < kUserSettingSize) return 0;
  return RegSetValueExA(k.h, "UserSettingInfo", 0, REG_BINARY, b->buffer.data(), kUserSettingSize) == ERROR_SUCCESS;
}

// Locations 101 and 102: one text of the user setting record, the rest kept.
int UserSettingText(int op, DdmDataLocation* l, DdmDataBlock* b) {
  const bool second = l->number == 101;
  const size_t offset = second ? 72 : 226, length = second ? 66 : 258;
  if (op == 0) {
    l->size = second ? 66 : 256;
    return 1;
  }
  if (l->keyPath.empty() || !b) return 0;
  std::vector<BYTE> record(kUserSettingSize, 0);
  DWORD type = REG_BINARY;
  {
    Key k;
    if (!k.Open(l->root, l->keyPath, KEY_READ)) return 0;
    DWORD size = kUserSettingSize;
    if (RegQueryValueExA(k.h, "UserSettingInfo", nullptr, &type, record.data(), &size) != ERROR_SUCCESS) return 0;
  }
  const size_t n = std::min(length, b->buffer.size());
  if (op == 1) {
    std::memcpy(b->buffer.data(), record.data() + offset, n);
    return 1;
  }
  std::memcpy(record.data() + offset, b->buffer.data(), n);
  Key k;
  if (!k.Create(l->root, l->keyPath)) return 0;
  return RegSetValueExA(k.h, "UserSettingInfo", 0, type, record.data(), kUserSettingSize) == ERROR_SUCCESS;
}

std::string ChunkName(const char* base, long n) { return std::string(base) + std::to_string(n); }

// A stored size word past what a driver stores: the block is not read.
int RefuseStoredSize() {
  qvMFAPI_SetLastError(kDdmFatal | kDdmErrRead);
  return 0;
}

// The first 32 bits of a printer-data value, 0 when it is not there; false when it is there but cannot be read
// as a number (a failed read, fewer than 4 bytes).
bool PrinterDword(HANDLE p, const char* name, DWORD* value) {
  DWORD type = 0;
  std::vector<BYTE> v;
  *value = 0;
  const DWORD rc = ddm::GetPrinterDataAnsi(p, name, &type, v);
  if (rc == ERROR_FILE_NOT_FOUND) return true;
  if (rc != ERROR_SUCCESS || v.size() < 4) return false;
  std::memcpy(value, v.data(), 4);
  return true;
}

int FontTableSize(DdmDataLocation* l) {
  Printer p(l->keyPath, 0);
  if (!p) return 0;
  DWORD size = 0;
  if (!PrinterDword(p.h, "FontSubTableSize", &size)) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrRead);
    return 0;
  }
  if (size > kDdmMaxStoredSize) return RefuseStoredSize();
  l->size = static_cast<int>(size + 4);
  return 1;
}

// Writes the packed table of the block's bytes after its header: size 0, the chunks or one value, the size.
int SaveFontTable(DdmDataLocation* l, DdmDataBlock* b, bool chunked, bool wide) {
  // Only a block that read the table replaces it: one whose load failed would store it empty.
  if (!b || !b->present) return 0;
  Printer p(l->keyPath, PRINTER_ALL_ACCESS);
  if (!p) return 1;
  const size_t have = b && b->buffer.size() > 4 ? std::min<size_t>(b->size, b->buffer.size()) : 0;
  CFontSubstTable table(l->keyPath, have > 4 ? b->buffer.data() + 4 : nullptr, have > 4 ? have - 4 : 0, wide);
  size_t packedSize = 0;
  const BYTE* packed = table.Pack(&packedSize);
  // Every write counts: a table stored under a size that was not written would load cut.
  DWORD zero = 0;
  if (ddm::SetPrinterDataAnsi(p.h, "FontSubTableSize", REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4) !=
      ERROR_SUCCESS)
    return 0;
  if (!packed || packedSize == 0) return 1;
  if (chunked) {
    long n = 1;
    for (size_t at = 0; at <= packedSize; at += kChunkSize, ++n) {
      DWORD part = static_cast<DWORD>(std::min<size_t>(kChunkSize, packedSize - at));
      if (ddm::SetPrinterDataAnsi(p.h, ChunkName("FontSubTable", n), REG_BINARY, packed + at, part) != ERROR_SUCCESS)
        return 0;
    }
  } else if (ddm::SetPrinterDataAnsi(p.h, "FontSubTable", REG_BINARY, packed, static_cast<DWORD>(packedSize)) !=
             ERROR_SUCCESS) {
    return 0;
  }
  DWORD size = static_cast<DWORD>(packedSize);
  return ddm::SetPrinterDataAnsi(p.h, "FontSubTableSize", REG_DWORD, reinterpret_cast<const BYTE*>(&size), 4) ==
                 ERROR_SUCCESS
             ? 1
             : 0;
}

// Location 4 of the NT drivers: "FontSubTable1", "FontSubTable2", ... of 768 bytes.
int FontTableChunked(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) return FontTableSize(l);
  if (op == 2) return SaveFontTable(l, b, true, true);
  Printer p(l->keyPath, 0);
  if (!p || !b) return 0;
  const size_t length = std::min<size_t>(b->size, b->buffer.size());
  PutDword(b, 0, static_cast<DWORD>(length));
  if (length <= 4) return 1;
  long n = 1;
  for (size_t at = 4; at < length; at += kChunkSize, ++n) {
    // Each chunk is read once into its own room; one longer than that does not fit.
    size_t got = 0;
    const size_t room = std::min(size_t{kChunkSize}, length - at);
    if (p.ReadInto(ChunkName("FontSubTable", n), b->buffer.data() + at, room, &got) != ERROR_SUCCESS) return 0;
  }
  return 1;
}

// Location 4 of the watermark drivers: "FontSubTable", then "FontSubTable1", ... each read with the bytes still
// missing, until the block is full.
int FontTableContinued(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) return FontTableSize(l);
  if (op == 2) return SaveFontTable(l, b, false, true);
  Printer p(l->keyPath, 0);
  if (!p || !b) return 0;
  const size_t length = std::min<size_t>(b->size, b->buffer.size());
  PutDword(b, 0, static_cast<DWORD>(length));
  size_t at = 4;
  for (long n = 0; at < length; ++n) {
    // One read with room for the bytes still missing; a longer value does not fit.
    const std::string name = n == 0 ? std::string("FontSubTable") : ChunkName("FontSubTable", n);
    size_t got = 0;
    if (p.ReadInto(name, b->buffer.data() + at, length - at, &got) != ERROR_SUCCESS) return 0;
    at += got;
  }
  return 1;
}

bool KeyRemovedOrMissing(const DdmDataLocation* l) {
  const LONG rc = RegDeleteKeyA(l->root, l->keyPath.c_str());
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

// Location 5: one 20-byte value per paper below "\Paper Margin".
constexpr DWORD kMarginRecordSize = 20;

int PaperMargins(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 2) {
    if (l->keyPath.empty()) return 1;
    // The records are replaced only by a block that read them: one whose load failed would take them away.
    if (!b || !b->present) return 0;
    // Records the block no longer holds must go: a key that stays would keep them.
    if (!KeyRemovedOrMissing(l)) return 0;
    const DWORD length = std::min<DWORD>(GetDword(b, 0), b ? static_cast<DWORD>(b->buffer.size()) : 0);
    if (length <= 8) return 1;
    Key k;
    if (!k.Create(l->root, l->keyPath)) return 0;
    const DWORD count = std::min<DWORD>(GetDword(b, 4), (length - 8) / kMarginRecordSize);
    for (DWORD i = 0; i < count; ++i) {
      const BYTE* record = b->buffer.data() + 8 + kMarginRecordSize * i;
      LONG paper = 0;
      std::memcpy(&paper, record, 4);
      if (RegSetValueExA(k.h, std::to_string(paper).c_str(), 0, REG_BINARY, record, kMarginRecordSize) !=
          ERROR_SUCCESS)
        return 0;
    }
    return 1;
  }
  if (op == 0) l->size = 8;
  if (op == 1) {
    PutDword(b, 0, 8);
    PutDword(b, 4, 0);
  }
  Key k;
  // Only a key not there is no records; one that cannot be opened fails the load.
  const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &k.h);
  if (opened != ERROR_SUCCESS) return opened == ERROR_FILE_NOT_FOUND ? 1 : 0;
  size_t at = 8;
  DWORD count = 0;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD nameLength = sizeof name, type = 0, size = 0;
    LONG rc = RegEnumValueA(k.h, i, name, &nameLength, nullptr, &type, nullptr, &size);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    if (rc != ERROR_SUCCESS) return 0;
    // A value that is no record would put the records behind it out of step, and a save would store them
    // under wrong papers: it fails the load, as a name too long for the buffer does.
    if (size != kMarginRecordSize) return 0;
    if (op == 0) {
      l->size += static_cast<int>(size);
      continue;
    }
    std::vector<BYTE> data(size);
    nameLength = sizeof name;
    if (RegEnumValueA(k.h, i, name, &nameLength, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return 0;
    if (!b || at + size > b->buffer.size()) return 0;
    std::memcpy(b->buffer.data() + at, data.data(), size);
    at += size;
    ++count;
  }
  if (op == 1) {
    PutDword(b, 0, static_cast<DWORD>(at));
    PutDword(b, 4, count);
  }
  return 1;
}

// Location 1000: the SP information record, "SPINFO" and its payload.
int SpInformation(int op, DdmDataLocation* l, DdmDataBlock* b) {
  static const char16_t kTag[] = u"SPINFO";
  if (op == 0) {
    Key k;
    DWORD size = 0, type = 0, length = 4;
    if (k.Open(l->root, l->keyPath, KEY_READ) &&
        RegQueryValueExA(k.h, "SPInfoSize", nullptr, &type, reinterpret_cast<BYTE*>(&size), &length) !=
            ERROR_SUCCESS)
      size = 0;
    if (size > kDdmMaxStoredSize) return RefuseStoredSize();
    l->size = static_cast<int>(size);
    return 1;
  }
  if (GetOsVersionCode() == kOsNt4) return 1;
  if (!b) return 0;
  if (op == 1) {
    Key k;
    if (!k.Open(l->root, l->keyPath, KEY_READ)) return 0;
    DWORD size = 0, type = 0, length = 4;
    if (RegQueryValueExA(k.h, "SPInfoSize", nullptr, &type, reinterpret_cast<BYTE*>(&size), &length) !=
        ERROR_SUCCESS)
      return 0;
    if (size == 0) return 1;
    if (size > kDdmMaxStoredSize) return RefuseStoredSize();
    std::vector<BYTE> record(size);
    if (RegQueryValueExA(k.h, "SPInfo", nullptr, &type, record.data(), &size) != ERROR_SUCCESS) return 1;
    DWORD payload = 0;
    if (size >= 20) std::memcpy(&payload, record.data() + 16, 4);
    if (size >= 20 && payload <= size - 20 && payload + 20 == size && size <= b->buffer.size())
      std::memcpy(b->buffer.data(), record.data(), size);
    return 1;
  }
  Key k;
  if (!k.Open(l->root, l->keyPath, KEY_ALL_ACCESS)) return 0;
  const size_t have = std::min<size_t>(b->size, b->buffer.size());
  if (have < 20) return 1;
  const DWORD payload = GetDword(b, 16);
  if (payload > have - 20) return 1;
  if (std::memcmp(b->buffer.data(), kTag, 12) != 0) return 0;
  const DWORD total = payload + 20;
  return RegSetValueExA(k.h, "SPInfo", 0, REG_BINARY, b->buffer.data(), total) == ERROR_SUCCESS &&
         RegSetValueExA(k.h, "SPInfoSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&total), 4) ==
             ERROR_SUCCESS;
}

// Blocks that the data object or the adapter fills itself, and locations that store nothing.
int NothingToMove(int op, DdmDataLocation* l, DdmDataBlock*) {
  if (op == 0 && l->number == 11) l->size = 4;
  return 1;
}

// Location 8 of the watermark drivers: a zero block of 50 entries, their size by the driver version.
int WatermarkAddresses(int op, DdmDataLocation* l, DdmDataBlock*) {
  if (op != 0) return 1;
  DWORD key = 0;
  std::string driver;
  if (GetPrinterDriverNameText(l->valueName.c_str(), driver))
    GetPrinterDriverVersion(l->valueName.c_str(), driver.c_str(), &key, nullptr);
  l->size = key >= 0x02090000 && key < 0x06070006 ? 38400 : 37100;
  return 1;
}

std::string WatermarkListKey(DWORD flags) {
  return std::string(ddm::UsesMakerKeys(flags) ? "Software\\Halvern Pellago\\QV Print Driver Data\\"
                                               : "Software\\Zorvek\\Zorvek Print Driver Data\\") +
         "\\WaterMark\\";
}


// Windows 9x location 3 and 102: "UserSettingInfo" of 248 bytes, the user name of 129 bytes at 118.
int UserSetting9x(int op, DdmDataLocation* l, DdmDataBlock* b) {
  const bool whole = l->number == 3;
  if (op == 0) {
    l->size = whole ? 247 : 256;
    return 1;
  }
  if (!whole && l->keyPath.empty()) return 0;
  std::string key;
  LONG failed = ERROR_SUCCESS;
  int id = UserSettingKey(l->keyPath, key, &failed);
  if (id < 0 && whole && op == 1 && b && failed != ERROR_INVALID_PRINTER_NAME) b->unreadable = true;
  if (id < 0) return 1;
  if (!b) return 0;
  if (id == 0) return whole && op == 1 ? RecordNotRead(b, failed) : 0;
  Key k;
  std::vector<BYTE> record(248, 0);
  DWORD type = REG_BINARY, size = 248;
  if (whole && op == 1) {
    DWORD disposition = 0;
    const LONG opened = RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                        &k.h, &disposition);
    if (opened != ERROR_SUCCESS) return RecordNotRead(b, opened);
    size = static_cast<DWORD>(std::min<size_t>(248, b->buffer.size()));
    const LONG rc = RegQueryValueExA(k.h, "UserSettingInfo", nullptr, &type, b->buffer.data(), &size);
    return rc == ERROR_SUCCESS ? 1 : RecordNotRead(b, rc);
  }
  if (whole) {
    if (!k.Open(HKEY_CURRENT_USER, key, KEY_ALL_ACCESS) || b->buffer.size() < 248) return 0;
    return RegSetValueExA(k.h, "UserSettingInfo", 0, REG_BINARY, b->buffer.data(), 248) == ERROR_SUCCESS;
  }
  // The record is changed in place: a key without one is refused before anything is made.
  if (!k.Open(HKEY_CURRENT_USER, key, KEY_ALL_ACCESS)) return 0;
  if (RegQueryValueExA(k.h, "UserSettingInfo", nullptr, &type, record.data(), &size) != ERROR_SUCCESS) return 0;
  const size_t n = std::min<size_t>(129, b->buffer.size());
  if (op == 1) {
    std::memcpy(b->buffer.data(), record.data() + 118, n);
    return 1;
  }
  std::memset(record.data() + 118, 0, 129);
  std::memcpy(record.data() + 118, b->buffer.data(), n);
  return RegSetValueExA(k.h, "UserSettingInfo", 0, type, record.data(), 247) == ERROR_SUCCESS;
}

// Windows 9x location 4: one "FontSubTable" value of ANSI pairs.
int FontTable9x(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) return FontTableSize(l);
  if (op == 2) return SaveFontTable(l, b, false, false);
  Printer p(l->keyPath, 0);
  if (!p || !b) return 0;
  const size_t length = std::min<size_t>(b->size, b->buffer.size());
  PutDword(b, 0, static_cast<DWORD>(length));
  // The table is read once into the block's bytes after the header; one longer than those does not fit.
  size_t got = 0;
  if (length < 4) return 0;
  return p.ReadInto("FontSubTable", b->buffer.data() + 4, length - 4, &got) == ERROR_SUCCESS ? 1 : 0;
}

// Windows 9x location 5: loads as on NT; saves 18-byte records named by their first 16-bit number.
int PaperMargins9x(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op != 2) return PaperMargins(op, l, b);
  if (l->keyPath.empty()) return 1;
  if (!b || !b->present) return 0;
  if (!KeyRemovedOrMissing(l)) return 0;
  const DWORD length = std::min<DWORD>(GetDword(b, 0), b ? static_cast<DWORD>(b->buffer.size()) : 0);
  if (length <= 8) return 1;
  Key k;
  if (!k.Create(l->root, l->keyPath)) return 0;
  const DWORD count = std::min<DWORD>(GetDword(b, 4), (length - 8) / 18);
  for (DWORD i = 0; i < count; ++i) {
    const BYTE* record = b->buffer.data() + 8 + 18 * i;
    SHORT paper = 0;
    std::memcpy(&paper, record, 2);
    if (RegSetValueExA(k.h, std::to_string(paper).c_str(), 0, REG_BINARY, record, 18) != ERROR_SUCCESS) return 0;
  }
  return 1;
}

}  // namespace

namespace ddm {

bool UsesMakerKeys(DWORD flags) { return (flags & 0x30000) != 0 || (flags & 0x1C0000) == 0; }

const char* DriverDataBase(DWORD flags) { return UsesMakerKeys(flags) ? kMakerBase : kOemBase; }

}  // namespace ddm

int LocateModuleDriverDataNt(const char* printerName, void*, void*, DWORD flags, DdmDataLocation* location) {
  if (!location) return 0;
  const std::string printer = printerName ? printerName : "";
  std::string id;
  GetPrinterIdHex(printer.c_str(), id);
  const std::string userKey = std::string(ddm::DriverDataBase(flags)) + id;
  const bool nt4 = GetOsVersionCode() == kOsNt4;
  const HKEY bySystemRoot = nt4 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  const std::string bySystemKey = nt4 ? printer : userKey;
  switch (location->number) {
    case 1:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", ddm::fax::SendList);
      return 1;
    case 2:
      Describe(location, HKEY_CURRENT_USER, SenderKey(flags, false), "", ddm::fax::SendersNt);
      return 1;
    case 3:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", UserSettingWhole);
      return 1;
    case 4:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", FontTableChunked);
      return 1;
    case 5: {
      Printer p(printer, 0);
      if (!p) return 0;
      Describe(location, HKEY_CURRENT_USER, userKey + "\\Paper Margin", "", PaperMargins);
      return 1;
    }
    case 6:
      Describe(location, bySystemRoot, bySystemKey, "", ddm::fax::DirectFaxTextNt);
      return 1;
    case 7:
      Describe(location, bySystemRoot, bySystemKey, "", ddm::fax::DirectFaxAreaNt);
      return 1;
    case 8:
      Describe(location, bySystemRoot, bySystemKey, printer, ddm::fax::AddressesNt);
      return 1;
    case 101:
    case 102:
      Describe(location, bySystemRoot, bySystemKey, "", UserSettingText);
      return 1;
    case 1000:
      Describe(location, bySystemRoot, bySystemKey, "", SpInformation);
      return 1;
    case 1100:
      Describe(location, HKEY_CURRENT_USER, SenderKey(flags, true), (flags & 0x30000) ? kMakerSenders : "",
               ddm::fax::SenderTexts);
      return 1;
    case 1102:
      Describe(location, HKEY_CURRENT_USER, userKey + "\\Telvane\\AddressHistory", "", ddm::fax::AddressHistory);
      return 1;
    default:
      return 0;
  }
}

int LocateModuleDriverDataNt2(const char* printerName, void*, void*, DWORD flags, DdmDataLocation* location) {
  if (!location) return 0;
  if (location->number == 4) {
    Describe(location, HKEY_LOCAL_MACHINE, printerName ? printerName : "", "", NothingToMove);
    return 1;
  }
  if (location->number == 1600) {
    Describe(location, HKEY_CURRENT_USER, WatermarkListKey(flags), "", NothingToMove);
    return 1;
  }
  return 0;
}

int LocateModuleDriverDataNt6(const char* printerName, void*, void*, DWORD flags, DdmDataLocation* location) {
  if (!location) return 0;
  const std::string printer = printerName ? printerName : "";
  switch (location->number) {
    case 4:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", FontTableContinued);
      return 1;
    case 8:
      Describe(location, HKEY_CURRENT_USER, printer, printer, WatermarkAddresses);
      return 1;
    case 11:
    case 1500:
      Describe(location, HKEY_CURRENT_USER, "", "", NothingToMove);
      return 1;
    case 1600:
      Describe(location, HKEY_CURRENT_USER, WatermarkListKey(flags), "", NothingToMove);
      return 1;
    default:
      return 0;
  }
}

int LocateZgbDriverDataNt(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  if (!location || location->number != 1) return 0;
  Describe(location, HKEY_LOCAL_MACHINE, printerName ? printerName : "", "", FontTableChunked);
  return 1;
}

int LocateModuleDriverData9x(const char* printerName, void*, void*, DWORD flags, DdmDataLocation* location) {
  if (!location) return 0;
  const std::string printer = printerName ? printerName : "";
  switch (location->number) {
    case 1:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", ddm::fax::SendList);
      return 1;
    case 2:
      Describe(location, HKEY_CURRENT_USER, SenderKey(flags, false), "", ddm::fax::Senders9x);
      return 1;
    case 6:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", ddm::fax::DirectFaxText9x);
      return 1;
    case 7:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", ddm::fax::DirectFaxArea9x);
      return 1;
    case 8:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", ddm::fax::Addresses9x);
      return 1;
    case 3:
    case 102:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", UserSetting9x);
      return 1;
    case 4:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", FontTable9x);
      return 1;
    case 5: {
      Printer p(printer, 0);
      if (!p) return 0;
      std::string id;
      GetPrinterIdHex(printer.c_str(), id);
      Describe(location, HKEY_CURRENT_USER, std::string(ddm::DriverDataBase(flags)) + id + "\\Paper Margin", "", PaperMargins9x);
      return 1;
    }
    default:
      return 0;
  }
}
