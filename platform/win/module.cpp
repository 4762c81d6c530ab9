#include "platform/win/module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/path.h"

// A module: one loaded object (keyed by its link map), with the count of LoadLibrary calls not yet freed.
// A module of the machine folder is loaded from the descriptor it was opened with (no link followed), by the
// name "/proc/self/fd/N": that descriptor stays open while the object is loaded, so the name is its alone.
struct HINSTANCE__ {
  link_map* map = nullptr;
  std::string path;    // the module's file, as GetModuleFileName gives it
  std::string dlName;  // the name the loader knows it by
  int fd = -1;         // the descriptor of a module loaded from one
  void* dl = nullptr;  // our dlopen handle while loads > 0
  unsigned loads = 0;
  bool alive = true;
};

namespace {

struct Modules {
  std::mutex mu;
  std::map<link_map*, std::unique_ptr<HINSTANCE__>> byMap;
  std::unordered_set<const HINSTANCE__*> all;
};

Modules& Mods() {
  static Modules* m = new Modules;
  return *m;
}

// A loaded object's tables, by its link map and the name the loader gives it: an object that takes the link map
// of one that went finds none of the other's.
using TableKey = std::pair<link_map*, std::string>;
struct StringTables {
  std::mutex mu;
  std::map<TableKey, std::map<UINT, std::u16string>> byMap;
  // Tables registered and not yet read, in registration order: a module's texts are copied at its first
  // lookup, so loading a module whose texts are never asked for costs no copies.
  std::map<TableKey, std::vector<std::span<const plat::StringResource>>> pending;
};

void DropTables(link_map* map, const std::string& name);

StringTables& Tables() {
  static StringTables* t = new StringTables;
  return *t;
}

std::string ExePath() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

link_map* MainMap() {
  static link_map* const map = [] {
    link_map* m = nullptr;
    if (void* self = dlopen(nullptr, RTLD_NOW)) dlinfo(self, RTLD_DI_LINKMAP, &m);
    return m;
  }();
  return map;
}

std::string PathOf(link_map* map) {
  if (!map || !map->l_name || !map->l_name[0] || map == MainMap()) return ExePath();
  return map->l_name;
}

// Must be called with the module lock held.
HINSTANCE__* RecordLocked(link_map* map) {
  Modules& m = Mods();
  auto& slot = m.byMap[map];
  if (!slot) {
    slot = std::make_unique<HINSTANCE__>();
    slot->map = map;
    m.all.insert(slot.get());
  }
  // A record left alive with no loads of ours whose map the loader now gives another name: the object it
  // stood for went, and another took its link map.
  if (slot->alive && slot->loads == 0 && !slot->path.empty() && slot->dlName != PathOf(map)) {
    slot->alive = false;
    if (slot->fd >= 0) ::close(slot->fd);
    slot->fd = -1;
    DropTables(map, slot->dlName);
  }
  if (!slot->alive || slot->path.empty()) {
    slot->alive = true;
    slot->dlName = PathOf(map);
    if (slot->fd < 0 || slot->path.empty()) slot->path = slot->dlName;
  }
  return slot.get();
}

// Records freed by us while another reference still held their object stay alive, keeping the descriptor
// their object is named by. Those whose object has gone since are marked dead here: their descriptor closed,
// their string tables dropped. The loader is asked without the module lock held, as a module's constructors
// take it.
void ForgetUnloaded() {
  Modules& m = Mods();
  std::vector<std::pair<HINSTANCE__*, std::string>> waiting;
  {
    std::lock_guard<std::mutex> lock(m.mu);
    for (const auto& [map, rec] : m.byMap)
      if (rec->alive && rec->loads == 0 && map != MainMap()) waiting.emplace_back(rec.get(), rec->dlName);
  }
  for (const auto& [rec, name] : waiting) {
    if (void* still = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
      dlclose(still);
      continue;
    }
    {
      std::lock_guard<std::mutex> lock(m.mu);
      if (!rec->alive || rec->loads != 0 || rec->dlName != name) continue;
      rec->alive = false;
      if (rec->fd >= 0) ::close(rec->fd);
      rec->fd = -1;
    }
    DropTables(rec->map, name);
  }
}

// Takes the table lock; the module lock may be held (never the other way round).
void DropTables(link_map* map, const std::string& name) {
  StringTables& t = Tables();
  std::lock_guard<std::mutex> lock(t.mu);
  t.byMap.erase({map, name});
  t.pending.erase({map, name});
}

constexpr std::string_view kFdNames = "/proc/self/fd/";

// The file of a loaded object: a module loaded from a descriptor is named by the path it was opened at.
std::string FileOf(link_map* map) {
  std::string path = PathOf(map);
  if (!std::string_view(path).starts_with(kFdNames)) return path;
  Modules& m = Mods();
  std::lock_guard<std::mutex> lock(m.mu);
  auto it = m.byMap.find(map);
  return it != m.byMap.end() && it->second->fd >= 0 ? it->second->path : path;
}

// A file below the machine folder opened with no link on its way or in its place; -1 with the last error set
// (a link refused with a log line naming the file). `belowFolder` tells whether the path is the folder's at all.
int OpenModuleFile(const std::string& path, bool& belowFolder) {
  std::string relative;
  belowFolder = plat::BelowMachineFolder(path, relative);
  if (!belowFolder) return -1;
  const int fd = plat::OpenBelow(plat::MachinePath(""), relative, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ELOOP) {
      plat::LogLinkRefused(path);
      SetLastError(ERROR_ACCESS_DENIED);
    } else {
      SetLastError(ERROR_MOD_NOT_FOUND);
    }
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return -1;
  }
  return fd;
}

std::string FdName(int fd) { return std::string(kFdNames) + std::to_string(fd); }

HINSTANCE__* Record(link_map* map) {
  if (!map) return nullptr;
  std::lock_guard<std::mutex> lock(Mods().mu);
  return RecordLocked(map);
}

// The live record of `module` (NULL = the program), or null with ERROR_INVALID_HANDLE.
HINSTANCE__* Live(HMODULE module) {
  if (!module) return Record(MainMap());
  Modules& m = Mods();
  std::lock_guard<std::mutex> lock(m.mu);
  if (!m.all.count(module) || !module->alive) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return module;
}

// "libTRELM32.so", "TRELM32.DLL", "/x/libtrelm32.so.1" all give "trelm32".
std::string Normalize(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (auto so = name.find(".so"); so != std::string::npos && (so + 3 == name.size() || name[so + 3] == '.'))
    name.resize(so);
  for (const char* ext : {".dll", ".exe", ".drv"}) {
    size_t n = std::strlen(ext);
    if (name.size() > n && name.compare(name.size() - n, n, ext) == 0) name.resize(name.size() - n);
  }
  if (name.size() > 3 && name.compare(0, 3, "lib") == 0) name = name.substr(3);
  return name;
}

bool IsSystemModule(const std::string& normalized) {
  for (const char* n : {"kernel32", "user32", "gdi32", "winspool", "advapi32", "version", "ntdll", "shell32",
                        "comdlg32", "ole32"})
    if (normalized == n) return true;
  return false;
}

link_map* MapOfHandle(void* dl) {
  link_map* map = nullptr;
  if (dl && dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0) map = nullptr;
  return map;
}

link_map* MapOfAddress(const void* address) {
  Dl_info info;
  link_map* map = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP)) return nullptr;
  return map;
}

// A loaded object by name or path, without loading anything.
link_map* FindLoaded(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    std::string path = plat::NativePath(name);
    if (path.empty() || path[0] != '/') return nullptr;
    bool ours = false;
    const int fd = OpenModuleFile(path, ours);
    if (ours && fd < 0) return nullptr;
    void* dl = dlopen(ours ? FdName(fd).c_str() : path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (fd >= 0) ::close(fd);
    if (!dl) return nullptr;
    link_map* map = MapOfHandle(dl);
    dlclose(dl);
    return map;
  }
  std::string want = Normalize(name);
  if (want.empty()) return nullptr;
  if (IsSystemModule(want)) return MapOfAddress(reinterpret_cast<const void*>(&GetModuleHandleA));
  if (Normalize(ExePath()) == want) return MainMap();
  for (link_map* map = MainMap(); map; map = map->l_next)
    if (map->l_name && map->l_name[0] && Normalize(FileOf(map)) == want) return map;
  return nullptr;
}

std::string AnsiToUtf8(LPCSTR text) { return plat::Utf16ToUtf8(plat::AnsiToUtf16(text)); }

HMODULE Load(const std::string& name) {
  ForgetUnloaded();
  link_map* map = nullptr;
  std::string path;
  std::string native = plat::NativePath(name);
  int fd = -1;
  if (!native.empty() && native[0] == '/') {
    path = native;
    bool ours = false;
    fd = OpenModuleFile(path, ours);
    if (ours && fd < 0) return nullptr;
  } else if ((map = FindLoaded(name))) {
    path = PathOf(map);
  } else {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  const std::string opened = fd >= 0 ? FdName(fd) : path;
  void* dl = map && map == MainMap() ? dlopen(nullptr, RTLD_NOW) : dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!dl) {
    if (fd >= 0) ::close(fd);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  map = MapOfHandle(dl);
  Modules& m = Mods();
  std::lock_guard<std::mutex> lock(m.mu);
  HINSTANCE__* rec = RecordLocked(map);
  // The descriptor stays only when the object was loaded by its name (else it was there already).
  if (fd >= 0 && rec->fd < 0 && map && map->l_name && opened == map->l_name) {
    rec->fd = fd;
    rec->path = path;
  } else if (fd >= 0) {
    ::close(fd);
  }
  if (rec->loads++ == 0) {
    rec->dl = dl;
  } else {
    dlclose(dl);  // one dlopen reference stands for all our loads
  }
  return rec;
}

template <typename Char>
DWORD CopyOut(const std::basic_string<Char>& text, Char* out, DWORD size) {
  if (!out || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (text.size() >= size) {
    std::copy_n(text.data(), size - 1, out);
    out[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::copy(text.begin(), text.end(), out);
  out[text.size()] = 0;
  return static_cast<DWORD>(text.size());
}

// The text of `id` in `instance`'s table; null when missing (error set).
const std::u16string* FindString(HINSTANCE instance, UINT id) {
  HINSTANCE__* rec = Live(instance);
  if (!rec) return nullptr;
  const TableKey key{rec->map, rec->dlName};
  StringTables& t = Tables();
  std::lock_guard<std::mutex> lock(t.mu);
  if (auto waiting = t.pending.find(key); waiting != t.pending.end()) {
    auto& entries = t.byMap[key];
    for (std::span<const plat::StringResource> part : waiting->second)
      for (const plat::StringResource& r : part) entries[r.id] = std::u16string(r.text);
    t.pending.erase(waiting);
  }
  auto table = t.byMap.find(key);
  if (table != t.byMap.end()) {
    auto it = table->second.find(id);
    if (it != table->second.end()) return &it->second;
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR fileName) {
  if (!fileName || !fileName[0]) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return Load(AnsiToUtf8(fileName));
}

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (!fileName || !fileName[0]) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return Load(plat::Utf16ToUtf8(fileName));
}

BOOL FreeLibrary(HMODULE module) {
  void* dl = nullptr;
  std::string name;
  {
    Modules& m = Mods();
    std::lock_guard<std::mutex> lock(m.mu);
    if (!module || !m.all.count(module) || !module->alive || module->loads == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    if (--module->loads > 0) return TRUE;
    dl = module->dl;
    module->dl = nullptr;
    name = module->dlName;
  }
  dlclose(dl);
  // Still loaded (by another reference): a descriptor it was loaded from stays, as its name.
  void* still = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (still) {
    dlclose(still);
    return TRUE;
  }
  {
    std::lock_guard<std::mutex> lock(Mods().mu);
    if (module->loads == 0) {
      module->alive = false;
      if (module->fd >= 0) ::close(module->fd);
      module->fd = -1;
    }
  }
  DropTables(module->map, name);
  return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  if (!moduleName) return Record(MainMap());
  ForgetUnloaded();
  HMODULE h = Record(FindLoaded(AnsiToUtf8(moduleName)));
  if (!h) SetLastError(ERROR_MOD_NOT_FOUND);
  return h;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (!moduleName) return Record(MainMap());
  ForgetUnloaded();
  HMODULE h = Record(FindLoaded(plat::Utf16ToUtf8(moduleName)));
  if (!h) SetLastError(ERROR_MOD_NOT_FOUND);
  return h;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  HINSTANCE__* rec = Live(module);
  if (!rec) return nullptr;
  if (reinterpret_cast<uintptr_t>(procName) < 0x10000) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  bool isMain = rec->map == MainMap();
  void* dl = isMain ? dlopen(nullptr, RTLD_NOW) : dlopen(rec->dlName.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!dl) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  void* sym = dlsym(dl, procName);
  dlclose(dl);
  if (!sym) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(sym);
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
  HINSTANCE__* rec = Live(module);
  if (!rec) return 0;
  return CopyOut(plat::Utf16ToAnsi(plat::Utf8ToUtf16(rec->path)), fileName, size);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  HINSTANCE__* rec = Live(module);
  if (!rec) return 0;
  return CopyOut(plat::Utf8ToUtf16(rec->path), fileName, size);
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int cchBufferMax) {
  if (!buffer || cchBufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string* text = FindString(instance, id);
  if (cchBufferMax == 0) {
    // The texts stay in place while the module is loaded.
    *reinterpret_cast<LPCWSTR*>(buffer) = text ? text->c_str() : nullptr;
    return text ? static_cast<int>(text->size()) : 0;
  }
  size_t n = text ? std::min(text->size(), static_cast<size_t>(cchBufferMax - 1)) : 0;
  if (n) std::memcpy(buffer, text->data(), n * sizeof(char16_t));
  buffer[n] = 0;
  return static_cast<int>(n);
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int cchBufferMax) {
  if (!buffer || cchBufferMax <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string* text = FindString(instance, id);
  std::string ansi;
  UINT cp = GetACP();
  if (text) ansi = plat::ToCodePage(*text, cp);
  // Truncate without splitting a double-byte character.
  size_t max = static_cast<size_t>(cchBufferMax - 1), n = 0;
  while (n < ansi.size()) {
    size_t step = IsDBCSLeadByteEx(cp, static_cast<BYTE>(ansi[n])) && n + 1 < ansi.size() ? 2 : 1;
    if (n + step > max) break;
    n += step;
  }
  std::memcpy(buffer, ansi.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

namespace plat {

bool RegisterStringTable(const void* addressInModule, std::span<const StringResource> table) {
  return testing::RegisterStringTableOfLinkMap(MapOfAddress(addressInModule), table);
}

HMODULE ModuleFromAddress(const void* address) { return Record(MapOfAddress(address)); }

namespace testing {

HMODULE ModuleOfLinkMap(link_map* map) { return Record(map); }

bool RegisterStringTableOfLinkMap(link_map* map, std::span<const StringResource> table) {
  if (!map) return false;
  TableKey key{map, PathOf(map)};
  StringTables& t = Tables();
  std::lock_guard<std::mutex> lock(t.mu);
  t.pending[std::move(key)].push_back(table);
  return true;
}

}  // namespace testing

}  // namespace plat
