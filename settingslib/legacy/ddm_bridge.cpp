/*
 * Loads QVZDDMIF.DLL from the printer driver directory and moves settings between it and the
 * callers: single values, strings, option bits and whole device modes. BindDdmDll has to succeed
 * first, because it fills the function pointers in the DdmDllBinding that the other calls share.
 * DdmOpen then stores the connection handed to the module, and DdmClose or DdmSaveAndClose ends it
 * before UnbindDdmDll unloads the code. The module's kDdmOk becomes 1 for callers and other
 * answers become 0. The driver code lookup and the model check need no binding.
 */
#include "settingslib/legacy/ddm_bridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/codepage.h"
#include "platform/win/module.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/rtn_ddm_drivers.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

// The answer expected from a size query made with a null buffer, for device modes and strings
// alike. Even kDdmOk counts as a failure at that step.
constexpr int kNeedsSize = -5;

// The first matching row wins, so the table's order matters. The table must end with a row whose
// name is empty; that row stops the loop and its code is the result for unknown names.
int FindCode(const char* driverName, const catalogue::RtnDdmDriver* table) {
  if (!driverName) return 0;
  size_t n = std::strlen(driverName);
  for (const catalogue::RtnDdmDriver* row = table;; ++row) {
    if (!row->name[0]) return row->code;
    // Only the length of driverName is compared, so a row also matches when its name continues
    // after the given text.
    if (std::strncmp(row->name, driverName, n) == 0) return row->code;
  }
}

// The product version has at least three parts and its first is at least 2.
bool VersionServed(const char* driverName) {
  char text[13] = {};
  if (!GetDriverProductVersionText(driverName, text)) return false;
  const char* first = std::strchr(text, '.');
  const char* second = first ? std::strchr(first + 1, '.') : nullptr;
  // Two dots prove three parts: "2.10.3" passes, "2.10" fails for want of a second dot, and
  // "1.9.9" fails on its first part.
  return second && decimal::Read(text, {decimal::Blanks::All, decimal::Past::Clamp32}).value >= 2;
}

// The pointer is stored even when the export is absent, so a failed lookup leaves null in the
// binding.
template <typename T>
bool Resolve(HMODULE module, const char* name, T* out) {
  *out = reinterpret_cast<T>(GetProcAddress(module, name));
  return *out != nullptr;
}

// Option items per driver class: {first item, count} runs.
struct Run {
  WORD first;
  int count;
};

// Item 769 maps to bit 0 of the option bits, so a run may not reach past item 800, the last that
// fits in 32 bits. A class without runs yields an empty list, and the loops over it then succeed
// without calling the module.
std::vector<Run> OptionRuns(int driverClass) {
  switch (driverClass) {
    case 0: case 1: case 2: return {{769, 26}};
    case 6: case 7: return {{769, 21}};
    // Items 769 to 789 use bits 0 to 20 and items 795 and 796 use bits 26 and 27; bits 21 to 25
    // belong to no item of this class.
    case 8: return {{769, 21}, {795, 2}};
    default: return {};
  }
}

// A module's device mode, fetched by the size query and the read.
bool FetchModuleDevmode(DdmDllBinding* b, std::vector<BYTE>* out) {
  if (!b->extractDevmode || !b->connection) return false;
  DWORD size = 0;
  // The size query is answered "needs a buffer" (-5) with the size; any other answer moves nothing.
  if (b->extractDevmode(b->connection, &size, nullptr) != kNeedsSize || size < sizeof(DEVMODEA)) return false;
  out->assign(size, 0);
  // The module gets its own copy of the size to change, while the vector keeps the queried length
  // that callers use as their bound.
  DWORD given = size;
  if (b->extractDevmode(b->connection, &given, out->data()) != kDdmOk) return false;
  return true;
}

// The public fields both directions carry.
template <typename To, typename From>
void CopyPublicFields(To* to, const From* from) {
  // A template is needed because DEVMODEA and DEVMODEW name these fields alike but place them at
  // different offsets, the wide names taking more room. dmSize and dmDriverExtra are left out on
  // purpose: they describe each side's own layout and locate its private part.
  to->dmSpecVersion = from->dmSpecVersion;
  to->dmDriverVersion = from->dmDriverVersion;
  to->dmFields = from->dmFields;
  to->dmOrientation = from->dmOrientation;
  to->dmPaperSize = from->dmPaperSize;
  to->dmPaperLength = from->dmPaperLength;
  to->dmPaperWidth = from->dmPaperWidth;
  to->dmScale = from->dmScale;
  to->dmCopies = from->dmCopies;
  to->dmDefaultSource = from->dmDefaultSource;
  to->dmPrintQuality = from->dmPrintQuality;
  to->dmColor = from->dmColor;
  to->dmDuplex = from->dmDuplex;
  to->dmYResolution = from->dmYResolution;
  to->dmTTOption = from->dmTTOption;
  to->dmCollate = from->dmCollate;
  to->dmICMMethod = from->dmICMMethod;
  to->dmICMIntent = from->dmICMIntent;
  to->dmMediaType = from->dmMediaType;
  to->dmDitherType = from->dmDitherType;
}

// The result is padded with zeros, but a name that fills all 32 bytes has no terminator. An empty
// or unconvertible name leaves the field all zero.
void WideToAnsi32(const WCHAR* wide, BYTE* ansi) {
  size_t n = 0;
  while (n < CCHDEVICENAME && wide[n]) ++n;
  char buffer[CCHDEVICENAME * 2 + 1] = {};
  int m = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(wide), static_cast<int>(n), buffer,
                              sizeof buffer - 1, nullptr, nullptr);
  std::memset(ansi, 0, CCHDEVICENAME);
  // At most the field's 32 bytes, whole characters only.
  const size_t made = m > 0 ? static_cast<size_t>(m) : 0;
  size_t keep = 0;
  while (keep < made) {
    // A double-byte character counts as one step of two. After 31 single bytes, such a character
    // would end at 33, so it is dropped whole and 31 bytes are kept.
    const size_t step = IsDBCSLeadByte(static_cast<BYTE>(buffer[keep])) && keep + 1 < made ? 2 : 1;
    if (keep + step > CCHDEVICENAME) break;
    keep += step;
  }
  std::memcpy(ansi, buffer, keep);
}

void AnsiToWide32(const BYTE* ansi, WCHAR* wide) {
  // The field may be full and unterminated, so the scan stops at its 32 bytes.
  size_t n = strnlen(reinterpret_cast<const char*>(ansi), CCHDEVICENAME);
  std::memset(wide, 0, CCHDEVICENAME * sizeof(WCHAR));
  int m = MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(ansi), static_cast<int>(n),
                              reinterpret_cast<LPWSTR>(wide), CCHDEVICENAME);
  (void)m;
}

}  // namespace

int GetDdmDriverCode(const char* driverName) {
  int code = FindCode(driverName, catalogue::kRtnDdmDrivers);
  // Only these four codes depend on the driver's version; the others are returned without reading
  // it.
  if ((code == 5 || code == 7 || code == 8 || code == 9) && !VersionServed(driverName)) return 0;
  return code;
}

int GetDdmDriverCode2(const char*) { return 0; }

int BindDdmDll(DdmDllBinding* b) {
  if (!b) return 0;
  char dir[MAX_PATH + 1] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(dir), MAX_PATH, &needed)) return 0;
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExA(&os);
  std::string path = dir;
  // NT platforms keep drivers in a version subdirectory, "\2" for major version 4 and "\3" for the
  // rest. Other platforms use the directory as returned.
  if (os.dwPlatformId == VER_PLATFORM_WIN32_NT) path += os.dwMajorVersion == 4 ? "\\2" : "\\3";
  path += "\\QVZDDMIF.DLL";
  b->module = LoadLibraryA(path.c_str());
  bool ok = b->module && Resolve(b->module, "DdmDLL_Initialize", &b->initialize) &&
            Resolve(b->module, "DdmDLL_InitializeEx", &b->initializeEx) &&
            Resolve(b->module, "DdmDLL_Termination", &b->termination) &&
            Resolve(b->module, "DdmDLL_SaveData", &b->saveData) &&
            Resolve(b->module, "DdmDLL_GetValue", &b->getValue) &&
            Resolve(b->module, "DdmDLL_SetValue", &b->setValue) &&
            Resolve(b->module, "DdmDLL_GetStringData", &b->getStringData) &&
            Resolve(b->module, "DdmDLL_SetStringData", &b->setStringData) &&
            Resolve(b->module, "DdmDLL_GetLogFontData", &b->getLogFontData) &&
            Resolve(b->module, "DdmDLL_SetLogFontData", &b->setLogFontData) &&
            Resolve(b->module, "DdmDLL_ExtractDevmode", &b->extractDevmode) &&
            Resolve(b->module, "DdmDLL_ReplaceDevmode", &b->replaceDevmode) &&
            Resolve(b->module, "DdmDLL_ExtractData", &b->extractData) &&
            Resolve(b->module, "DdmDLL_ReplaceData", &b->replaceData);
  if (ok) return 1;
  // Unloading comes before the reset, which erases the handle. The reset also drops pointers
  // already resolved, since they would point into unloaded code.
  if (b->module) FreeLibrary(b->module);
  *b = DdmDllBinding{};
  return 0;
}

// Close the connection first: DdmClose calls a function inside the module that is unloaded here.
void UnbindDdmDll(DdmDllBinding* b) {
  if (b && b->module) FreeLibrary(b->module);
  if (b) b->module = nullptr;
}

int DdmOpen(DdmDllBinding* b, const char* printerName, int mode) {
  if (!b || !b->initializeEx) return 0;
  b->connection = b->initializeEx(printerName, mode);
  return b->connection ? 1 : 0;
}

int DdmClose(DdmDllBinding* b) {
  if (!b || !b->termination || !b->connection) return 0;
  int r = b->termination(b->connection);
  // Cleared even if the module reports an error, so a second close returns 0 without passing the
  // old connection again.
  b->connection = nullptr;
  return r == kDdmOk ? 1 : 0;
}

int DdmSaveAndClose(DdmDllBinding* b) {
  if (!b || !b->saveData || !b->connection) return 0;
  int saved = b->saveData(b->connection);
  // The connection ends also when saving failed, so it is never left open.
  int closed = DdmClose(b);
  return saved == kDdmOk && closed ? 1 : 0;
}

// The caller must set dmSize in its buffer beforehand, as it decides where the private part lands.
// On success with OS type 1 or 3 the public fields, names and private bytes are replaced; for
// other types the result is 1 and the buffer stays as it was.
int DdmExtractDevmode(DdmDllBinding* b, BYTE* devmode, size_t callerSize) {
  std::vector<BYTE> m;
  if (!devmode || !FetchModuleDevmode(b, &m)) return 0;
  int os = GetOSType();
  if (os != 1 && os != 3) return 1;
  auto* to = reinterpret_cast<DEVMODEA*>(devmode);
  const BYTE* privateFrom = nullptr;
  size_t privateBytes = 0;
  if (os == 3) {
    const auto* from = reinterpret_cast<const DEVMODEA*>(m.data());
    // The module's own sizes are checked against the bytes it delivered, so the private copy
    // cannot read past the vector.
    if (static_cast<size_t>(from->dmSize) + from->dmDriverExtra > m.size()) return 0;
    privateFrom = m.data() + from->dmSize;
    privateBytes = from->dmDriverExtra;
  } else {
    // The fetch only guarantees room for a DEVMODEA, and the wide structure is larger.
    if (m.size() < sizeof(DEVMODEW)) return 0;
    const auto* from = reinterpret_cast<const DEVMODEW*>(m.data());
    if (static_cast<size_t>(from->dmSize) + from->dmDriverExtra > m.size()) return 0;
    privateFrom = m.data() + from->dmSize;
    privateBytes = from->dmDriverExtra;
  }
  // The caller's buffer must hold the module's private part behind its public part.
  if (static_cast<size_t>(to->dmSize) + privateBytes > callerSize) return 0;
  if (os == 3) {
    const auto* from = reinterpret_cast<const DEVMODEA*>(m.data());
    std::memcpy(to->dmDeviceName, from->dmDeviceName, CCHDEVICENAME);
    std::memcpy(to->dmFormName, from->dmFormName, CCHFORMNAME);
    CopyPublicFields(to, from);
  } else {
    const auto* from = reinterpret_cast<const DEVMODEW*>(m.data());
    WideToAnsi32(from->dmDeviceName, to->dmDeviceName);
    WideToAnsi32(from->dmFormName, to->dmFormName);
    CopyPublicFields(to, from);
  }
  std::memcpy(devmode + to->dmSize, privateFrom, privateBytes);
  return 1;
}

// Starts from the module's current device mode and overlays the caller's data, so the module's
// dmSize, dmDriverExtra and any private bytes beyond the caller's length survive. No buffer length
// is passed in, so devmode must really hold dmSize plus dmDriverExtra bytes.
int DdmReplaceDevmode(DdmDllBinding* b, const BYTE* devmode) {
  std::vector<BYTE> m;
  if (!devmode || !FetchModuleDevmode(b, &m)) return 0;
  int os = GetOSType();
  if (os != 1 && os != 3) return 1;
  const auto* from = reinterpret_cast<const DEVMODEA*>(devmode);
  size_t publicSize = 0;
  if (os == 3) {
    auto* to = reinterpret_cast<DEVMODEA*>(m.data());
    std::memcpy(to->dmDeviceName, from->dmDeviceName, CCHDEVICENAME);
    std::memcpy(to->dmFormName, from->dmFormName, CCHFORMNAME);
    CopyPublicFields(to, from);
    publicSize = to->dmSize;
  } else {
    if (m.size() < sizeof(DEVMODEW)) return 0;
    auto* to = reinterpret_cast<DEVMODEW*>(m.data());
    AnsiToWide32(from->dmDeviceName, to->dmDeviceName);
    AnsiToWide32(from->dmFormName, to->dmFormName);
    CopyPublicFields(to, from);
    publicSize = to->dmSize;
  }
  // The module's copy must hold the caller's private part behind its public part.
  if (publicSize + from->dmDriverExtra > m.size()) return 0;
  std::memcpy(m.data() + publicSize, devmode + from->dmSize, from->dmDriverExtra);
  return b->replaceDevmode(b->connection, static_cast<DWORD>(m.size()), m.data()) == kDdmOk ? 1 : 0;
}

// A failed read returns 0 and leaves *bits untouched, so partial results never reach the caller.
int ReadDdmOptionBitsChecked(DdmDllBinding* b, DWORD* bits) {
  DWORD read = 0;
  for (const Run& r : OptionRuns(GetRtnDriverClass()))
    for (int i = 0; i < r.count; ++i) {
      WORD id = static_cast<WORD>(r.first + i);
      LONG value = 0;
      if (!b || !b->getValue || b->getValue(b->connection, id, &value) != kDdmOk) return 0;
      // Only the value 1 sets a bit; other values read as off. Item 795, for example, sets bit 26.
      if (value == 1) read |= 1u << (id - 769);
    }
  if (bits) *bits = read;
  return 1;
}

// A result of 0 can mean a failed read or no option set; ReadDdmOptionBitsChecked tells the two
// apart.
DWORD ReadDdmOptionBits(DdmDllBinding* b) {
  DWORD bits = 0;
  return ReadDdmOptionBitsChecked(b, &bits) ? bits : 0;
}

// Stops at the first refused item, and the items written before it keep their new values. Bits
// outside the class's runs are ignored.
int WriteDdmOptionBits(DdmDllBinding* b, DWORD bits) {
  for (const Run& r : OptionRuns(GetRtnDriverClass()))
    for (int i = 0; i < r.count; ++i) {
      WORD id = static_cast<WORD>(r.first + i);
      LONG value = (bits >> (id - 769)) & 1u;
      if (!b || !b->setValue || b->setValue(b->connection, id, value) != kDdmOk) return 0;
    }
  return 1;
}

int CheckRtnModelCode(LegacyPrinterHandle* handle) {
  if (!handle || !handle->entry || !handle->entry->optionBlock) return 0;
  int os = GetOSType();
  if (os != 1 && os != 3) return 0;
  int16_t model = os == 1 ? FindRtnModelByDriverName(handle->driverName) : FindRtnModelByDriverNameW95(handle->driverName);
  // The code goes into the first two bytes of the option block even when it is 0, so a failed
  // lookup overwrites the earlier model.
  std::memcpy(handle->entry->optionBlock, &model, 2);
  if (model) return 1;
  ReportIf(handle->logFlags, kLevelError, 4321);
  SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
  return 0;
}

// Returns 0 for a failed read as well as for a stored 0.
LONG DdmGetValueCell(DdmDllBinding* b, WORD id) {
  LONG cell = 0;
  if (!b || !b->getValue || b->getValue(b->connection, id, &cell) != kDdmOk) return 0;
  return cell;
}

int DdmSetValueRaw(DdmDllBinding* b, WORD id, LONG value) {
  return b && b->setValue && b->setValue(b->connection, id, value) == kDdmOk ? 1 : 0;
}

int DdmGetStringRaw(DdmDllBinding* b, WORD id, char* buffer, DWORD size) {
  if (!b || !b->getStringData || !buffer) return 0;
  DWORD needed = 0;
  if (b->getStringData(b->connection, id, nullptr, &needed) != kNeedsSize) return 0;
  // A string that does not fit is refused, not cut short.
  if (needed > size) return 0;
  DWORD cell = needed;
  return b->getStringData(b->connection, id, buffer, &cell) == kDdmOk ? 1 : 0;
}

int DdmSetStringRaw(DdmDllBinding* b, WORD id, const char* text, DWORD size) {
  return b && b->setStringData && b->setStringData(b->connection, id, text, size) == kDdmOk ? 1 : 0;
}

LONG DdmGetItemAt(DdmDllBinding* b, WORD base, int index) {
  return DdmGetValueCell(b, static_cast<WORD>(base + index));
}

int DdmSetItemAt(DdmDllBinding* b, WORD base, int index, LONG value) {
  // Keeps the low 16 bits only, so -1 is sent as 65535.
  return DdmSetValueRaw(b, static_cast<WORD>(base + index), value & 0xFFFF);
}

int DdmSetStringItemAt(DdmDllBinding* b, WORD base, int index, const char* text) {
  // The size passed is 15 whatever the length of the text.
  return DdmSetStringRaw(b, static_cast<WORD>(base + index), text, 15);
}

int DdmReadInsertPositions(DdmDllBinding* b, SHORT positions[20]) {
  for (int i = 0; i < 20; ++i) {
    LONG cell = 0;
    if (!b || !b->getValue || b->getValue(b->connection, static_cast<WORD>(415 + i), &cell) != kDdmOk) return 0;
    // Takes the low 16 bits as signed, so 65535 becomes -1. If a later item fails, the positions
    // read before it stay filled in.
    positions[i] = static_cast<SHORT>(cell & 0xFFFF);
  }
  return 1;
}

int DdmWriteInsertPositions(DdmDllBinding* b, const SHORT positions[20]) {
  for (int i = 0; i < 20; ++i)
    if (!DdmSetValueRaw(b, static_cast<WORD>(415 + i), positions[i])) return 0;
  return 1;
}

// Without a table the raw value is returned in full. With one, a value the map does not know gives
// 0 and still counts as success, while a failed read leaves *cell untouched.
int DdmGetValueMapped(DdmDllBinding* b, WORD id, LONG* cell, const ValueMapEntry* table, DWORD tableBytes) {
  LONG value = 0;
  if (!b || !b->getValue || b->getValue(b->connection, id, &value) != kDdmOk) return 0;
  if (!table) {
    *cell = value;
    return 1;
  }
  CValueMap map(GetOsVersionCode(), table, tableBytes);
  LONG converted = 0;
  *cell = map.ToInterfaceValue(value, &converted) ? static_cast<SHORT>(converted) : 0;
  return 1;
}

int DdmSetValueMapped(DdmDllBinding* b, WORD id, LONG value, const ValueMapEntry* table, DWORD tableBytes) {
  LONG driver = value;
  if (table) {
    CValueMap map(GetOsVersionCode(), table, tableBytes);
    // Unlike reading, a value without a mapping fails here, before anything is sent to the module.
    if (!map.ToDriverValue(value, &driver)) return 0;
  }
  // A write the module refuses is a failure.
  return DdmSetValueRaw(b, id, driver);
}
