#include "settingslib/legacy/legacy_system.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/fileapi.h"
#include "platform/win/memory.h"
#include "platform/win/path.h"
#include "platform/win/winbase.h"
#include "settingslib/ddm/ddm_sys.h"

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
  std::strncpy(buffer, name, MAX_PATH - 1);
  buffer[MAX_PATH - 1] = 0;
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
