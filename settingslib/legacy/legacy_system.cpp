#include "settingslib/legacy/legacy_system.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/fileapi.h"
#include "platform/win/memory.h"
#include "platform/win/path.h"
#include "platform/win/winbase.h"
#include "platform/win/version.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/legacy_stores.h"

int GetOSType() {
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  if (!GetVersionExA(&os)) return 0;
  if (os.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && os.dwMajorVersion == 4 &&
      (os.dwMinorVersion < 10 || os.dwMinorVersion == 10 || os.dwMinorVersion == 90))
    return 3;
  if (os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 4 && os.dwMajorVersion <= 6) return 1;
  return 0;
}

int GetDefaultPrinterName(char* buffer) {
  char value[520] = {};
  GetProfileStringA("windows", "device", ",,,", value, sizeof value);
  const char* comma = std::strchr(value, ',');
  size_t n = comma ? static_cast<size_t>(comma - value) : std::strlen(value);
  std::memcpy(buffer, value, n);
  buffer[n] = 0;
  return 1;
}

int CheckPrinterOpens(const char* printerName) {
  HANDLE h = ddm::OpenPrinterAnsi(printerName ? printerName : "", 0, false);
  if (!h) return 0;
  std::u16string name = ddm::Wide(printerName);
  DocumentPropertiesW(nullptr, h, name.c_str(), nullptr, nullptr, 0);
  ClosePrinter(h);
  return 1;
}

void* AllocGlobalBlock(HGLOBAL* handle, SIZE_T bytes) {
  HGLOBAL h = GlobalAlloc(GHND, bytes);
  void* p = h ? GlobalLock(h) : nullptr;
  if (!p && h) {
    GlobalFree(h);
    h = 0;
  }
  if (handle) *handle = h;
  return p;
}

int FreeGlobalBlock(HGLOBAL handle) {
  if (!handle) return 0;
  GlobalUnlock(handle);
  GlobalFree(handle);
  return 1;
}

namespace {

bool UsableFolder(UINT n) { return n >= 1 && n <= MAX_PATH; }

int MakeIn(const char* folder, char* buffer) {
  char name[MAX_PATH] = {};
  if (!GetTempFileNameA(folder, "qvf", 0, name)) return 0;
  const size_t n = strnlen(name, MAX_PATH - 1);
  std::memcpy(buffer, name, n);
  buffer[n] = 0;
  return 1;
}

}  // namespace

int MakeTempFileAnywhere(char* buffer) {
  if (!buffer) return 0;
  char folder[MAX_PATH + 1] = {};
  bool found = UsableFolder(GetTempPathA(MAX_PATH, folder));
  if (!found) found = UsableFolder(GetWindowsDirectoryA(folder, MAX_PATH));
  if (!found) found = UsableFolder(GetSystemDirectoryA(folder, MAX_PATH));
  if (!found) {
    std::error_code ec;
    std::string cur = std::filesystem::current_path(ec).string();
    if (!ec && !cur.empty() && cur.size() <= MAX_PATH) {
      std::memcpy(folder, cur.c_str(), cur.size() + 1);
      found = true;
    }
  }
  return found ? MakeIn(folder, buffer) : 0;
}

int MakeTempFileInWindowsTemp(TempFileRecord* record) {
  if (!record || !record->buffer) return 0;
  char windows[MAX_PATH + 1] = {};
  if (!UsableFolder(GetWindowsDirectoryA(windows, MAX_PATH))) return 0;
  std::string folder = std::string(windows) + "\\Temp";
  // The folder is private to the user.
  std::filesystem::path native = plat::NativePath(folder);
  std::error_code ec;
  if (!std::filesystem::is_directory(native, ec)) {
    std::filesystem::create_directories(native, ec);
    std::filesystem::permissions(native, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  }
  return MakeIn(folder.c_str(), record->buffer);
}

int MakeTempFileInTempPath(char* buffer) {
  if (!buffer) return 0;
  char folder[MAX_PATH + 1] = {};
  if (!UsableFolder(GetTempPathA(MAX_PATH, folder))) return 0;
  return MakeIn(folder, buffer);
}

int IsWindows98OrMe() {
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  if (!GetVersionExA(&os)) return 0;
  return os.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && os.dwMajorVersion == 4 &&
         (os.dwMinorVersion == 10 || os.dwMinorVersion == 90);
}

int IsWindowsNT4() {
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  if (!GetVersionExA(&os)) return 0;
  return os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion == 4;
}

namespace {
std::atomic<int> g_modelCode{0};
}  // namespace

void SetLegacyModelCode(int code) { g_modelCode.store(code); }
int GetLegacyModelCode() { return g_modelCode.load(); }
void SetLegacyGeneration(int generation) { SetLegacyLayoutValue(generation); }
int GetLegacyGeneration() { return GetLegacyLayoutValue(); }
void SetRtnLayoutCode(int16_t code) { SetRtnServedLayout(code); }
int16_t GetRtnLayoutCode() { return static_cast<int16_t>(GetRtnServedLayout()); }

namespace {

bool ReadString(HKEY root, const std::string& key, const char* name, std::string* out) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) return false;
  char value[MAX_PATH + 1] = {};
  DWORD size = MAX_PATH, type = 0;
  LONG rc = RegQueryValueExA(h, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(h);
  if (rc != static_cast<LONG>(ERROR_SUCCESS) || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  *out = std::string(value, strnlen(value, sizeof value));
  return true;
}

// The first translation's ProductVersion of a file's version resource.
bool ProductVersionOf(const std::string& path, std::string* text) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (!size) return false;
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return false;
  void* p = nullptr;
  UINT len = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &p, &len) || len < 4) return false;
  WORD pair[2];
  std::memcpy(pair, p, 4);
  char sub[64];
  std::snprintf(sub, sizeof sub, "\\StringFileInfo\\%04x%04x\\ProductVersion", pair[0], pair[1]);
  if (!VerQueryValueA(block.data(), sub, &p, &len) || !p) return false;
  *text = static_cast<const char*>(p);
  return true;
}

// The system root of the registry, or the Windows folder when the machine stores none.
std::string SystemRoot(const char* key) {
  std::string root;
  if (ReadString(HKEY_LOCAL_MACHINE, key, "SystemRoot", &root) && !root.empty()) return root;
  char folder[MAX_PATH + 1] = {};
  UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
  return n && n <= MAX_PATH ? std::string(folder, n) : std::string();
}

}  // namespace

int GetPrinterDriverNameAndVersion(const char* printerName, char* driverName, size_t size, DWORD logFlags) {
  if (!printerName || !driverName || !size) return 0;
  std::string key;
  const int found = FindNtPrinterKey(printerName, &key);
  if (found < 0) {
    ReportIf(logFlags, kLevelError, 4302);
    CaptureLastError();
    return 0;
  }
  if (!found) return 0;
  std::string driver;
  if (ReadString(HKEY_LOCAL_MACHINE, key, "Printer Driver", &driver) && driver.size() < MAX_PATH &&
      driver.size() < size) {
    std::memcpy(driverName, driver.c_str(), driver.size() + 1);
    return 1;
  }
  if (logFlags & kLogTrace) {
    CTraceScope scope(u"", u"", nullptr, logFlags);
    scope.ShowMessage(u"RegQueryValueEx ERROR!\n", u"SHOW_MESSAGEBOX_DEBUG", 16);
  }
  return 0;
}

namespace {

// The ProductVersion of the driver's file, at most `chars` characters and a terminating zero. On Windows NT 5
// and later the Version-2 key is a second choice only with `olderKey`. With `pathRoom`, the key path, the file
// name and the file's path must each fit in that many characters with their terminator.
int DriverFileVersion(const char* driverName, char* versionText, size_t chars, bool olderKey, size_t pathRoom = 0) {
  if (!driverName || !versionText) return 0;
  int os = GetOSType();
  struct Place {
    std::string key, dir;
  };
  std::vector<Place> places;
  std::string root;
  if (os == 3) {
    root = SystemRoot("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    places.push_back({"System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\", "\\system\\"});
  } else if (os == 1) {
    root = SystemRoot("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
    const char* base = "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\";
    const bool later = IsNT5OrLater();
    if (later) places.push_back({std::string(base) + "Version-3\\", "\\system32\\spool\\drivers\\w32x86\\3\\"});
    if (!later || olderKey)
      places.push_back({std::string(base) + "Version-2\\", "\\system32\\spool\\drivers\\w32x86\\2\\"});
  } else {
    return 1;
  }
  for (const Place& p : places) {
    HKEY h = nullptr;
    std::string key = p.key + driverName;
    if (pathRoom && key.size() >= pathRoom) return 0;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) continue;
    RegCloseKey(h);
    std::string file, text;
    if (!ReadString(HKEY_LOCAL_MACHINE, key, "Driver", &file)) return 0;
    if (pathRoom && (file.size() >= pathRoom || (root + p.dir + file).size() >= pathRoom)) return 0;
    if (!ProductVersionOf(plat::NativePath(root + p.dir + file), &text)) return 0;
    size_t n = std::min(text.size(), chars);
    std::memcpy(versionText, text.data(), n);
    versionText[n] = 0;
    return 1;
  }
  return 0;
}

}  // namespace

int GetDriverFileVersion(const char* driverName, char* versionText) {
  return DriverFileVersion(driverName, versionText, 11, true);
}

int GetDriverProductVersionText(const char* driverName, char* versionText) {
  char scratch[13] = {};
  return DriverFileVersion(driverName, versionText ? versionText : scratch, 12, false, 256);
}

int GetLegacyPrinterDriverName(HANDLE printer, char* driverName) {
  if (!driverName) return 0;
  driverName[0] = 0;
  DWORD needed = 0;
  GetPrinterA(printer, 2, nullptr, 0, &needed);
  if (!needed) return 0;
  std::vector<BYTE> buffer(needed);
  if (!GetPrinterA(printer, 2, buffer.data(), needed, &needed)) return 0;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  if (!info->pDriverName) return 0;
  size_t n = std::strlen(info->pDriverName);
  if (n > 32) return 0;
  std::memcpy(driverName, info->pDriverName, n + 1);
  return 1;
}

int IsDriverVersionThirdBelow4(const char* driverName) {
  char text[13] = {};
  if (!GetDriverProductVersionText(driverName, text)) return 0;
  std::string_view v(text);
  size_t a = v.find('.');
  size_t b = a == std::string_view::npos ? a : v.find('.', a + 1);
  if (b == std::string_view::npos) return 0;
  return decimal::Read(v.substr(b + 1), {decimal::Blanks::All, decimal::Past::Clamp32}).value < 4 ? 1 : 0;
}

int IsVeldVersionAtMost617(const char* versionText) {
  const unsigned char* v = reinterpret_cast<const unsigned char*>(versionText ? versionText : "");
  if (v[0] != '6') return v[0] < '6' ? 1 : 0;
  unsigned char third = v[1] ? v[2] : 0;
  unsigned char fourth = third ? v[3] : 0;
  if (third == '1') return fourth <= '7' ? 1 : 0;
  return third <= '0' ? 1 : 0;
}
