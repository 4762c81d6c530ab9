#include "settingslib/legacy/veld/veld_owner.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "platform/text/codepage.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_family.h"

namespace {

constexpr const char kPrinters95[] = "System\\CurrentControlSet\\control\\Print\\Printers\\";

constexpr size_t kRecordKindAt = 104;
constexpr size_t kOwnerKindAt = 174;
constexpr size_t kOwnerNameAt = 176;
constexpr size_t kOwnerNameBytes = 50;
constexpr size_t kAuthorityAt = 248;
constexpr size_t kOwnerName95At = 6;
constexpr size_t kOwnerName95Bytes = 36;

// Interface kind n is stored as kStoredKind[n].
constexpr int16_t kStoredKind[] = {2, 0, 1, 3, 4};

void TraceLine(DWORD logFlags, const char* text) {
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, text);
}

void KeyFailed(DWORD logFlags) {
  ReportIf(logFlags, kLevelError, 4302);
  CaptureLastError();
}

// The "PrinterDriverData" key of the NT printer named `printerName`, or null.
HKEY OpenDriverDataNt(const char* printerName, REGSAM sam) {
  std::string key;
  if (FindNtPrinterKey(printerName, &key) != 1) return nullptr;
  HKEY data = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (key + "\\PrinterDriverData").c_str(), 0, sam, &data) != ERROR_SUCCESS)
    data = nullptr;
  return data;
}

}  // namespace

HKEY OpenVeldDriverData95(const char* printerName, REGSAM sam, LONG* rc) {
  if (rc) *rc = ERROR_FILE_NOT_FOUND;
  if (!printerName) return nullptr;
  std::string path = std::string(kPrinters95) + printerName + "\\PrinterDriverData";
  HKEY data = nullptr;
  const LONG opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, sam, &data);
  if (rc) *rc = opened;
  if (opened != ERROR_SUCCESS) return nullptr;
  return data;
}

namespace {

// Reads `value` whole into a zeroed record of `size` bytes; another stored size fails. `missing`, when given,
// tells whether the value is not there at all.
int ReadRecord(HKEY key, const char* value, DWORD size, std::vector<BYTE>* record, DWORD logFlags,
               bool* missing = nullptr) {
  record->assign(size, 0);
  DWORD type = 0, got = size;
  LONG rc = RegQueryValueExA(key, value, nullptr, &type, record->data(), &got);
  RegCloseKey(key);
  if (missing) *missing = rc == ERROR_FILE_NOT_FOUND;
  if (rc != ERROR_SUCCESS || got != size) {
    TraceLine(logFlags, "RegQueryValueEx ERROR!\n");
    return 0;
  }
  return 1;
}

int WriteRecord(HKEY key, const char* value, const std::vector<BYTE>& record, DWORD logFlags) {
  LONG rc = RegSetValueExA(key, value, 0, REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    TraceLine(logFlags, "RegSetValueEx ERROR!\n");
    return 0;
  }
  return 1;
}

int16_t Get16(const std::vector<BYTE>& r, size_t at) {
  int16_t v;
  std::memcpy(&v, r.data() + at, 2);
  return v;
}
void Put16(std::vector<BYTE>& r, size_t at, int16_t v) { std::memcpy(r.data() + at, &v, 2); }

// Windows 95 owner names are handed out cut to 23 characters: `name` is what reading gave for the stored name
// of `field` (`bytes` long), so that setting it back keeps the stored one whole.
bool IsNameAsRead(const BYTE* field, size_t bytes, const char* name) {
  const size_t n = strnlen(reinterpret_cast<const char*>(field), std::min<size_t>(bytes, 23));
  return std::strlen(name) == n && std::memcmp(field, name, n) == 0;
}

// The NT 4 record's owner name as reading hands it out: in the ANSI code page, as much of it as fits 24 bytes
// with the end (a name of 24 characters reads as its first 23), no character split.
std::string NameAsReadNt(const std::vector<BYTE>& r) {
  WCHAR wide[kOwnerNameBytes / 2] = {};
  std::memcpy(wide, r.data() + kOwnerNameAt, kOwnerNameBytes);
  int n = 0;
  while (n < static_cast<int>(kOwnerNameBytes / 2) && wide[n]) ++n;
  for (; n > 0; --n) {
    char text[kOwnerNameBytes * 2] = {};
    const int got = WideCharToMultiByte(CP_ACP, 0, wide, n, text, sizeof text, nullptr, nullptr);
    if (got > 0 && got <= 23) return std::string(text, static_cast<size_t>(got));
  }
  return {};
}

bool HasAuthorityField() { return NT40GetDmLayoutVeld() > 6; }

// The layout's record holds the field (records of the first layouts end before the owner fields).
bool RecordHolds(size_t at, size_t bytes) { return static_cast<size_t>(NT40GetPdRecordSizeVeld()) >= at + bytes; }

}  // namespace

int ReadVeldPrinterDataNt(const char* printerName, std::vector<BYTE>* record, DWORD logFlags) {
  HKEY key = OpenDriverDataNt(printerName, KEY_READ);
  if (!key) {
    KeyFailed(logFlags);
    return 0;
  }
  return ReadRecord(key, "PrinterData", static_cast<DWORD>(NT40GetPdRecordSizeVeld()), record, logFlags);
}

int WriteVeldPrinterDataNt(const char* printerName, const std::vector<BYTE>& record, DWORD logFlags) {
  HKEY key = OpenDriverDataNt(printerName, KEY_WRITE);
  if (!key) {
    KeyFailed(logFlags);
    return 0;
  }
  return WriteRecord(key, "PrinterData", record, logFlags);
}

namespace {

// The stored record, else the driver's defaults: when `onlyWhenMissing`, only for a record not there.
int ReadVeldPrinterDataNt(const char* printerName, int16_t model, std::vector<BYTE>* record, DWORD logFlags,
                          bool onlyWhenMissing) {
  HKEY key = OpenDriverDataNt(printerName, KEY_READ);
  if (!key) {
    KeyFailed(logFlags);
    return 0;
  }
  bool missing = false;
  if (ReadRecord(key, "PrinterData", static_cast<DWORD>(NT40GetPdRecordSizeVeld()), record, 0, &missing)) return 1;
  if (onlyWhenMissing && !missing) return 0;
  BYTE* defaults = nullptr;
  HGLOBAL memory = MakeDefaultVeldPrinterData(model, logFlags, &defaults);
  if (!memory) return 0;
  record->assign(defaults, defaults + NT40GetPdRecordSizeVeld());
  FreeGlobalBlock(memory);
  return 1;
}

}  // namespace

int ReadVeldPrinterDataOrDefaultNt(const char* printerName, int16_t model, std::vector<BYTE>* record,
                                   DWORD logFlags) {
  return ReadVeldPrinterDataNt(printerName, model, record, logFlags, false);
}

int ReadVeldPrinterDataToStoreNt(const char* printerName, int16_t model, std::vector<BYTE>* record,
                                 DWORD logFlags) {
  // Only a record not there starts from the driver's defaults: one stored at another size would be lost.
  return ReadVeldPrinterDataNt(printerName, model, record, logFlags, true);
}

int StoreVeldPrinterDataNt(const char* printerName, const std::vector<BYTE>& record, DWORD logFlags) {
  if (!WriteVeldPrinterDataNt(printerName, record, logFlags)) return 0;
  HKEY key = OpenDriverDataNt(printerName, KEY_WRITE);
  if (!key) {
    KeyFailed(logFlags);
    return 0;
  }
  const DWORD size = static_cast<DWORD>(record.size());
  LONG rc = RegSetValueExA(key, "PrinterDataSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&size), sizeof size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    TraceLine(logFlags, "RegSetValueEx ERROR!\n");
    return 0;
  }
  return 1;
}

int ReadVeldPrivateEnv95(const char* printerName, std::vector<BYTE>* record, DWORD logFlags) {
  HKEY key = OpenVeldDriverData95(printerName, KEY_READ);
  if (!key) {
    KeyFailed(logFlags);
    return 0;
  }
  return ReadRecord(key, "PrivateEnv", kVeldPrivateEnvSize, record, logFlags);
}

int WriteVeldPrivateEnv95(const char* printerName, const std::vector<BYTE>& record, DWORD logFlags) {
  HKEY key = OpenVeldDriverData95(printerName, KEY_WRITE);
  if (!key) {
    KeyFailed(logFlags);
    return 0;
  }
  return WriteRecord(key, "PrivateEnv", record, logFlags);
}

int NT40SetJobOwnerVeld(const char* printerName, int kind, const char* name, DWORD logFlags) {
  if (kind < 0 || kind > 4 || !RecordHolds(kOwnerNameAt, kOwnerNameBytes)) return 0;
  std::vector<BYTE> r;
  if (!ReadVeldPrinterDataNt(printerName, &r, logFlags)) return 0;
  Put16(r, kOwnerKindAt, kStoredKind[kind]);
  // A name as it was read keeps the stored one whole.
  if (name && *name && NameAsReadNt(r) != name) {
    // Converted whole into room for any name the field can take (24 characters and the end), then cut.
    WCHAR wide[kOwnerNameBytes] = {};
    const int length = static_cast<int>(strnlen(name, kOwnerNameBytes));
    const int n = std::max(0, MultiByteToWideChar(CP_ACP, 0, name, length, wide, static_cast<int>(kOwnerNameBytes)));
    std::memset(r.data() + kOwnerNameAt, 0, kOwnerNameBytes);
    const size_t kept = std::min(static_cast<size_t>(n), kOwnerNameBytes / 2 - 1);
    std::memcpy(r.data() + kOwnerNameAt, wide, kept * 2);
  }
  return WriteVeldPrinterDataNt(printerName, r, logFlags);
}

int NT40GetJobOwnerVeld(const char* printerName, int* kind, char* name, DWORD logFlags) {
  if (!RecordHolds(kOwnerNameAt, kOwnerNameBytes)) return 0;
  std::vector<BYTE> r;
  if (!ReadVeldPrinterDataNt(printerName, &r, logFlags)) return 0;
  const int16_t stored = Get16(r, kOwnerKindAt);
  int found = -1;
  for (int k = 0; k < 5; ++k)
    if (kStoredKind[k] == stored) found = k;
  if (found < 0) return 0;
  *kind = found;
  const std::string text = NameAsReadNt(r);
  std::memset(name, 0, 24);
  std::memcpy(name, text.data(), text.size());
  return 1;
}

int Win95SetJobOwnerVeld(const char* printerName, int kind, const char* name, DWORD logFlags) {
  if (kind < 0 || kind > 4) return 0;
  std::vector<BYTE> r;
  if (!ReadVeldPrivateEnv95(printerName, &r, logFlags)) return 0;
  Put16(r, 4, static_cast<int16_t>(kind));
  if ((kind == 2 || kind == 4) && name && *name && !IsNameAsRead(r.data() + kOwnerName95At, kOwnerName95Bytes, name)) {
    std::memset(r.data() + kOwnerName95At, 0, kOwnerName95Bytes);
    std::memcpy(r.data() + kOwnerName95At, name, std::min(std::strlen(name), kOwnerName95Bytes - 1));
  }
  return WriteVeldPrivateEnv95(printerName, r, logFlags);
}

int Win95GetJobOwnerVeld(const char* printerName, int* kind, char* name, DWORD logFlags) {
  std::memset(name, 0, 24);
  std::vector<BYTE> r;
  if (!ReadVeldPrivateEnv95(printerName, &r, logFlags)) return 0;
  *kind = Get16(r, 4);
  std::memcpy(name, r.data() + kOwnerName95At, 24);
  name[23] = 0;
  return 1;
}

int IsVeldRecordKindWithoutAuthority(int kind) { return kind == 8 || kind == 12 || kind == 23; }

int NT40SetUserNameAuthorityVeld(const char* printerName, DWORD flag, DWORD logFlags) {
  if (!HasAuthorityField() || !RecordHolds(kAuthorityAt, 4)) return 0;
  std::vector<BYTE> r;
  if (!ReadVeldPrinterDataNt(printerName, &r, logFlags)) return 0;
  if (IsVeldRecordKindWithoutAuthority(Get16(r, kRecordKindAt)) || flag > 1) return 0;
  std::memcpy(r.data() + kAuthorityAt, &flag, 4);
  return WriteVeldPrinterDataNt(printerName, r, logFlags);
}

int NT40GetUserNameAuthorityVeld(const char* printerName, DWORD* flag, DWORD logFlags) {
  if (!HasAuthorityField() || !RecordHolds(kAuthorityAt, 4)) return 0;
  std::vector<BYTE> r;
  if (!ReadVeldPrinterDataNt(printerName, &r, logFlags)) return 0;
  if (IsVeldRecordKindWithoutAuthority(Get16(r, kRecordKindAt))) return 0;
  std::memcpy(flag, r.data() + kAuthorityAt, 4);
  return 1;
}

// The printer's device mode as DocumentProperties gives it; empty after 4301, 4302 or 4303.
std::vector<BYTE> LoadVeldPrinterDevmode95(const char* printerName, DWORD logFlags) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return {};
  }
  std::vector<BYTE> dm;
  LONG size = DocumentPropertiesA(nullptr, printer, const_cast<char*>(printerName), nullptr, nullptr, 0);
  if (size <= 0) {
    ReportIf(logFlags, kLevelError, 4303);
  } else {
    try {
      dm.assign(static_cast<size_t>(size), 0);
    } catch (...) {
      ReportIf(logFlags, kLevelError, 4302);
    }
    if (!dm.empty() && DocumentPropertiesA(nullptr, printer, const_cast<char*>(printerName),
                                           reinterpret_cast<DEVMODEA*>(dm.data()), nullptr, DM_OUT_BUFFER) < 0) {
      ReportIf(logFlags, kLevelError, 4303);
      dm.clear();
    }
  }
  ClosePrinter(printer);
  return dm;
}

int StoreVeldPrinterDevmode95(const char* printerName, std::vector<BYTE>& dm, DWORD logFlags) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  // Stored as the printer's default (the user's, which DocumentProperties hands out next).
  const LONG stored = DocumentPropertiesA(nullptr, printer, printerName, nullptr,
                                          reinterpret_cast<const DEVMODEA*>(dm.data()), DM_IN_BUFFER | DM_UPDATE);
  ClosePrinter(printer);
  return stored == 1 || stored == 2 ? 1 : 0;
}

namespace {

// The owner of a loaded device mode: its kind and its name cut at 24 characters (15 for kind 4).
int OwnerOfDevmode95(BYTE* dm, int* kind, char* name, size_t room) {
  const BYTE* kindField = W95GetDmPrintUserNameAt0x377Veld(dm);
  const BYTE* nameField = W95GetDmPrintUserNameAt0x379Veld(dm);
  if (!kindField || !nameField) return 0;
  int16_t k;
  std::memcpy(&k, kindField, 2);
  *kind = k;
  const size_t cut = std::min<size_t>(k == 4 ? 15 : 24, room - 1);
  std::memset(name, 0, room);
  std::memcpy(name, nameField, strnlen(reinterpret_cast<const char*>(nameField), cut));
  return 1;
}

}  // namespace

int Win95GetJobOwnerFromDmVeld(const char* printerName, int* kind, char* name, DWORD logFlags) {
  std::vector<BYTE> dm = LoadVeldPrinterDevmode95(printerName, logFlags);
  if (dm.empty() || static_cast<int>(dm.size()) < W95GetDmTotalSizeVeld() || !OwnerOfDevmode95(dm.data(), kind, name, 25)) {
    ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  return 1;
}

int Win95CopyJobOwnerToWorkDmVeld(LegacyPrinterHandle* handle) {
  const DWORD flags = handle->logFlags;
  std::vector<BYTE> dm = LoadVeldPrinterDevmode95(handle->printerName, flags);
  int kind = 0;
  char name[25];
  BYTE* workKind = handle->workDevmode ? W95GetDmPrintUserNameAt0x377Veld(handle->workDevmode) : nullptr;
  BYTE* workName = handle->workDevmode ? W95GetDmPrintUserNameAt0x379Veld(handle->workDevmode) : nullptr;
  if (dm.empty() || static_cast<int>(dm.size()) < W95GetDmTotalSizeVeld() || !OwnerOfDevmode95(dm.data(), &kind, name, 25) ||
      !workKind || !workName) {
    ReportIf(flags, kLevelError, 4490);
    return 0;
  }
  const int16_t k = static_cast<int16_t>(kind);
  std::memcpy(workKind, &k, 2);
  std::memset(workName, 0, 32);
  std::memcpy(workName, name, std::strlen(name));
  return 1;
}

int Win95SetJobOwnerInDmVeld(const char* printerName, int kind, const char* name, DWORD logFlags) {
  if (kind < 0 || kind > 4) return 0;
  std::vector<BYTE> dm = LoadVeldPrinterDevmode95(printerName, logFlags);
  BYTE* kindField = dm.size() >= static_cast<size_t>(W95GetDmTotalSizeVeld()) && !dm.empty()
                        ? W95GetDmPrintUserNameAt0x377Veld(dm.data())
                        : nullptr;
  BYTE* nameField = kindField ? W95GetDmPrintUserNameAt0x379Veld(dm.data()) : nullptr;
  if (!kindField || !nameField) {
    ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  int storedKind = 0;
  char stored[25];
  OwnerOfDevmode95(dm.data(), &storedKind, stored, sizeof stored);
  const int16_t k = static_cast<int16_t>(kind);
  std::memcpy(kindField, &k, 2);
  const size_t n = name ? strnlen(name, 24) : 0;
  if ((kind == 2 || kind == 4) && n == 0) return 1;
  if (!name || !IsNameAsRead(reinterpret_cast<const BYTE*>(stored), sizeof stored, name)) {
    std::memset(nameField, 0, 32);
    std::memcpy(nameField, name ? name : "", n);
  }
  return StoreVeldPrinterDevmode95(printerName, dm, logFlags);
}
