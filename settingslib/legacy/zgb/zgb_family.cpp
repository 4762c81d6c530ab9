/*
 * Works out which driver a printer uses, from the model rows by name and from the driver file
 * named in the registry, and makes the result current for the rest of the engine.
 * ClassifyPrinterZgb2 runs the whole chain: it reads the printer's device mode, finds the model,
 * stores model and driver type, and then classifies twice, since the second pass needs a version
 * found through the first. The small getters and setters forward to the layout map that GetOSType
 * selects, 1 for the NT line and 3 for Windows 95. The model code is kept here instead, in one
 * atomic shared by all threads.
 */
#include "settingslib/legacy/zgb/zgb_family.h"

#include <atomic>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/text/codepage.h"
#include "platform/win/errors.h"
#include "settingslib/catalogue/zgb_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

using catalogue::ZgbModelRow;

constexpr LONG kOk = static_cast<LONG>(ERROR_SUCCESS);
// Limits both the registry key's length and the value read from it.
constexpr size_t kPathRoom = 256;

const ZgbModelRow* RowsOf(bool w95) { return w95 ? catalogue::kZgbModelRows95 : catalogue::kZgbModelRowsNt; }

int16_t FindModel(const char* driverName, bool w95) {
  if (!driverName) return 0;
  // A row with an empty name ends the list, so an empty driverName matches nothing and gives 0.
  for (const ZgbModelRow* r = RowsOf(w95); !r->name.empty(); ++r)
    if (r->name == driverName) return r->model;
  return 0;
}

// One value for the whole process: a later store replaces it for every thread.
std::atomic<int16_t> g_model{0};

// Finer than GetOSType, because NT 4 and the later NT systems register their drivers under
// different version keys.
enum class DriverRow { W95, Nt4, Nt };

DriverRow RowOfSystem() {
  if (GetOSType() == 3) return DriverRow::W95;
  // Any system that is neither type 3 nor NT 4 lands in the Nt row.
  return IsWindowsNT4() ? DriverRow::Nt4 : DriverRow::Nt;
}

// Each prefix ends in a backslash, so the driver name can be appended as it is.
const char* KeyPrefix(DriverRow row) {
  switch (row) {
    case DriverRow::W95: return "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\";
    case DriverRow::Nt4:
      return "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\";
    default: return "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\";
  }
}

const std::string_view* FilesOf(DriverRow row) {
  switch (row) {
    case DriverRow::W95: return catalogue::kZgbDriverFiles95;
    case DriverRow::Nt4: return catalogue::kZgbDriverFilesNt4;
    default: return catalogue::kZgbDriverFilesNt;
  }
}

// The "Driver" value of the driver's key in `row`; false when the path does not fit or the value is unreadable.
bool DriverFile(DriverRow row, const char* driverName, std::string* file) {
  std::string key = std::string(KeyPrefix(row)) + driverName;
  // A key of 255 characters passes, one of 256 is refused.
  if (key.size() >= kPathRoom) return false;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &h) != kOk) return false;
  // The buffer is one byte larger than the size given to the query, so the text stays terminated
  // even when the registry data has no final zero.
  char value[kPathRoom + 1] = {};
  DWORD size = kPathRoom, type = 0;
  LONG rc = RegQueryValueExA(h, "Driver", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  // Closed before the result is looked at, so both outcomes release the key.
  RegCloseKey(h);
  if (rc != kOk) return false;
  *file = std::string(value, strnlen(value, kPathRoom));
  return true;
}

// Position 0-8 of the file in the row's list, or -1.
int FilePosition(DriverRow row, const std::string& file) {
  const std::string_view* files = FilesOf(row);
  // The position also indexes the type and detail tables, so the nine entries of each row's list
  // must keep the order of those tables. Comparing lengths first means a mere prefix does not
  // match; case is ignored.
  for (int i = 0; i < 9; ++i)
    if (files[i].size() == file.size() && strncasecmp(files[i].data(), file.c_str(), file.size()) == 0) return i;
  return -1;
}

// The ANSI driver name of the private part (wide on NT 4), at most 255 characters and within the block.
std::string PrivateDriverName(BYTE* devmode, size_t blockSize, bool nt) {
  BYTE* field = nt ? NT40GetDmField0x4Zgb2(devmode) : W95GetDmField0x4Zgb2(devmode);
  // The accessor's address is checked before use; a field outside the block gives an empty name.
  if (!field || field < devmode || field >= devmode + blockSize) return {};
  size_t room = static_cast<size_t>(devmode + blockSize - field);
  if (!nt) return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), std::min<size_t>(room, 255)));
  std::u16string wide;
  // Both bytes of a character must lie in the block: with 5 bytes of room, characters at 0 and 2
  // are read and the loop stops at 4.
  for (size_t i = 0; i + 1 < room && wide.size() < 255; i += 2) {
    char16_t c = static_cast<char16_t>(field[i] | (field[i + 1] << 8));
    if (!c) break;
    wide.push_back(c);
  }
  char out[512] = {};
  int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), out,
                              255, nullptr, nullptr);
  return n > 0 ? std::string(out, static_cast<size_t>(n)) : std::string();
}

// Every system type other than 1 goes to the Windows 95 classifier.
int Classify(const char* driverName, const char* version, int type) {
  return GetOSType() == 1 ? NT40ClassifyDriverZgb2(driverName, version, type, nullptr)
                          : W95ClassifyDriverZgb2(driverName, version, type, nullptr);
}

}  // namespace

int16_t FindZgbModelByDriverName(const char* driverName) { return FindModel(driverName, false); }
int16_t FindZgbModelByDriverNameW95(const char* driverName) { return FindModel(driverName, true); }

void ZgbDebugLine(DWORD logFlags, const char* text) {
  CTraceScope scope(u"", u"", nullptr, logFlags);
  scope.ShowMessage(AnsiText(text), u"DEBUG", 64);
}

int IdentifyZgbDriverZgb2(const char* printerName, LONG* id, DWORD logFlags) {
  char driver[MAX_PATH + 1] = {};
  LONG scratch = 0;
  // Lets callers pass a null id without a test at each exit.
  LONG* out = id ? id : &scratch;
  if (!GetPrinterDriverNameAndVersion(printerName, driver, logFlags)) {
    *out = -1;
    return -1;
  }
  std::string_view name(driver);
  for (const ZgbModelRow* r = RowsOf(GetOSType() == 3); !r->name.empty(); ++r) {
    // A prefix match, unlike the exact one in FindModel. The first row that fits wins, so a name
    // that begins another row's name has to stand after the longer one.
    if (name.substr(0, r->name.size()) == r->name) {
      *out = r->driverId;
      return 200;
    }
  }
  if (logFlags & kLogTrace) ZgbDebugLine(logFlags, "Not ZGB2 Driver!\n");
  *out = 0;
  return 0;
}

int DetectDriverTypeZgb2(const char* driverName) {
  if (!driverName) return -1;
  DriverRow row = RowOfSystem();
  std::string file;
  if (!DriverFile(row, driverName, &file)) return -1;
  int at = FilePosition(row, file);
  // A readable file that is not in the list gives -1, the same as a missing registration.
  return at < 0 ? -1 : catalogue::kZgbDriverTypeAt[at];
}

int DetectDriverTypeDetailZgb2(const char* driverName) {
  if (!driverName) return -1;
  DriverRow row = RowOfSystem();
  std::string file;
  bool read = DriverFile(row, driverName, &file);
  // A driver installed for the later NT systems only is found there on NT 4 as well.
  if (!read && row == DriverRow::Nt4) {
    // The row changes together with the key, so that FilePosition searches the list belonging to
    // the key that was read. DetectDriverTypeZgb2 has no such second try and gives -1 in this
    // case.
    row = DriverRow::Nt;
    read = DriverFile(row, driverName, &file);
  }
  if (!read) return -1;
  int at = FilePosition(row, file);
  return at < 0 ? -1 : catalogue::kZgbDriverDetailAt[at];
}

int ClassifyPrinterZgb2(const char* printerName, DWORD logFlags) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  // Closes the printer on every return below.
  struct Closer {
    HANDLE p;
    ~Closer() { ClosePrinter(p); }
  } closer{printer};
  // With no output buffer and mode 0 the call returns the bytes needed, private part included; a
  // negative result is a failure.
  LONG size = DocumentPropertiesA(nullptr, printer, printerName, nullptr, nullptr, 0);
  if (size < 0) {
    ReportIf(logFlags, kLevelError, 4303);
    return 0;
  }
  // The extra zero byte keeps the block non-empty even for a size of 0.
  std::vector<BYTE> block(static_cast<size_t>(size) + 1, 0);
  if (DocumentPropertiesA(nullptr, printer, printerName, reinterpret_cast<DEVMODEA*>(block.data()), nullptr,
                          DM_OUT_BUFFER) != IDOK) {
    ReportIf(logFlags, kLevelError, 4303);
    return 0;
  }
  char driver[40] = {};
  GetLegacyPrinterDriverName(printer, driver);
  bool nt = GetOSType() == 1;
  int16_t model = nt ? FindZgbModelByDriverName(driver) : FindZgbModelByDriverNameW95(driver);
  if (!model) {
    ReportIf(logFlags, kLevelError, 4321);
    SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
    return 0;
  }
  SetCurrentModelCodeZgb2(model);
  int type = DetectDriverTypeZgb2(driver);
  SetDriverTypeZgb2(type);
  // The real version belongs to the driver named inside the device mode, and that name is read
  // through a layout accessor. A first pass with a fixed version therefore comes before
  // PrivateDriverName, and the pass with the real version follows.
  Classify(driver, "3.2.0", type);
  std::string fileDriver = PrivateDriverName(block.data(), static_cast<size_t>(size), nt);
  char version[13] = {};
  // Returns 0 with the model code, the driver type and the first classification already in place.
  if (!GetDriverProductVersionText(fileDriver.c_str(), version)) return 0;
  Classify(driver, version, type);
  return 1;
}

int GetDriverTypeZgb2() {
  switch (GetOSType()) {
    case 1: return NT40GetDriverTypeZgb2();
    case 3: return W95GetDriverTypeZgb2();
    default: return -1;
  }
}

void SetDriverTypeZgb2(int type) {
  switch (GetOSType()) {
    case 1: NT40SetDriverTypeZgb2(type); break;
    case 3: W95SetDriverTypeZgb2(type); break;
    default: break;
  }
}

int GetDmLayoutZgb2() {
  switch (GetOSType()) {
    case 1: return NT40GetDmLayoutZgb2();
    case 3: return W95GetDmLayoutZgb2();
    default: return 0;
  }
}

void SetDmLayoutZgb2(int code) {
  switch (GetOSType()) {
    case 1: NT40SetDmLayoutZgb2(code); break;
    case 3: W95SetDmLayoutZgb2(code); break;
    default: break;
  }
}

// Goes by the caller's generation, not by the running system.
int GetDmLayoutForOsZgb2(int generation) {
  switch (generation) {
    case 1: return NT40GetDmLayout2Zgb2();
    case 3: return W95GetDmLayout2Zgb2();
    default: return 0;
  }
}

void SetDeviceOptionFlagsZgb2(DWORD flags) {
  switch (GetOSType()) {
    case 1: NT40SetDeviceOptionFlagsZgb2(flags); break;
    case 3: W95SetDeviceOptionFlagsZgb2(flags); break;
    default: break;
  }
}

int IsDriverType2Or6Zgb2() {
  int t = GetDriverTypeZgb2();
  // On systems without a layout map the type is -1, so the answer is 0.
  return t == 2 || t == 6 ? 1 : 0;
}

// Narrowed to 16 bits on the way in.
void SetCurrentModelCodeZgb2(int code) { g_model.store(static_cast<int16_t>(code)); }
int16_t GetCurrentModelCodeZgb2() { return g_model.load(); }
