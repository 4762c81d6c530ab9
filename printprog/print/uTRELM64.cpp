/*
 * Finds a shared library in a fixed list of folders, resolves its entry points by name and
 * publishes them through globals that the printing code calls. The handle, the flag and the
 * function table change together: load() sets them after a candidate has passed, and unloadTrelm()
 * clears them. A search must therefore have succeeded before a caller uses the table, and entry
 * points beyond the three required ones still need a null test at each use.
 */
#include "printprog/print/uTRELM64.h"

#include <filesystem>
#include <system_error>

#include "platform/machine/machine.h"
#include "platform/text/text.h"
#include "platform/win/fileapi.h"
#include "platform/win/module.h"
#include "printprog/session/uLog.h"

namespace lmp {

const char16_t* const dllFileName = u"libTRELM32.so";
HMODULE LibHandle = nullptr;
bool canTRELM64 = false;
TTrelmApi trelmApi;

namespace {

constexpr const char16_t* kLoc = u"uTRELM64";

// A name the module does not export leaves a null pointer in the table, which is how load() and
// later callers recognise a missing entry point.
template <typename Fn>
void bind(HMODULE module, const char* name, Fn& out) {
  out = reinterpret_cast<Fn>(GetProcAddress(module, name));
}

// An empty folder gives an empty path, which load() refuses; appending the name to it would
// otherwise point at the root, as "/libTRELM32.so".
std::u16string join(const std::u16string& dir, const std::u16string& name) {
  if (dir.empty()) return {};
  if (dir.back() == u'/' || dir.back() == u'\\') return dir + name;
  return dir + u"/" + name;
}

}  // namespace

bool load(const std::u16string& file) {
  std::error_code ec;
  const std::filesystem::path path(plat::Utf16ToUtf8(file));
  if (file.empty() || !path.is_absolute() || !std::filesystem::is_regular_file(path, ec)) return false;
  HMODULE module = LoadLibraryW(file.c_str());
  if (!module) return false;
  // Binding goes into a local table, so a rejected candidate leaves the globals as they were.
  TTrelmApi api;
  bind(module, "qvPAPI_Create", api.qvPAPI_Create);
  bind(module, "qvPAPI_SetEX", api.qvPAPI_SetEX);
  bind(module, "qvPAPI_CreateDC", api.qvPAPI_CreateDC);
  bind(module, "qvPAPI_Destroy", api.qvPAPI_Destroy);
  bind(module, "qvPAPI_DeleteDC", api.qvPAPI_DeleteDC);
  bind(module, "qvPAPI_SetDefaultPrinter", api.qvPAPI_SetDefaultPrinter);
  bind(module, "qvPAPI_ResetDefaultPrinter", api.qvPAPI_ResetDefaultPrinter);
  bind(module, "qvPAPI_SetFormEX2", api.qvPAPI_SetFormEX2);
  bind(module, "qvPAPI_SetPaperMargin", api.qvPAPI_SetPaperMargin);
  log.trace(kLoc, u"trelm.load1");
  // A library is never unloaded, a candidate that does not serve included.
  if (!api.qvPAPI_Create || !api.qvPAPI_SetEX || !api.qvPAPI_CreateDC) return false;
  unloadTrelm();
  LibHandle = module;
  trelmApi = api;
  canTRELM64 = true;
  return true;
}

std::u16string GetProgramDir() {
  char16_t buffer[4096] = {};
  const DWORD n = GetModuleFileNameW(nullptr, buffer, 4096);
  // A result equal to the buffer size means the path was cut off, so it is treated as unknown.
  if (n == 0 || n >= 4096) return {};
  const std::u16string file(buffer, n);
  const size_t slash = file.find_last_of(u"/\\");
  return slash == std::u16string::npos ? std::u16string() : file.substr(0, slash);
}

std::u16string GetProgramFilesDir() {
  return plat::Utf8ToUtf16((plat::ProgramFilesFolder() / "lm3").string());
}

std::u16string GetSysDir() {
  char16_t buffer[261] = {};
  const UINT n = GetSystemDirectoryW(buffer, 261);
  if (n == 0 || n >= 261) return {};
  return std::u16string(buffer, n);
}

bool loadTrelm(const std::u16string& installDir, const std::u16string& programFilesDir,
               const std::u16string& systemDir) {
  log.start(u"trelm.load");
  unloadTrelm();
  // The working folder is not searched (a library planted there would run): the program's own folder stands
  // in its turn.
  const struct {
    const std::u16string& dir;
    const char16_t* marker;
  } places[] = {{programFilesDir, u"trelm.load6: loaded "}, {installDir, u"trelm.load3: loaded "},
                {systemDir, u"trelm.load4: loaded "}};
  for (const auto& place : places) {
    const std::u16string file = join(place.dir, dllFileName);
    if (load(file)) {
      log.fin(place.marker + file);
      return true;
    }
  }
  log.fin(u"trelm.load2");
  return false;
}

bool loadTrelm() { return loadTrelm(GetProgramDir(), GetProgramFilesDir(), GetSysDir()); }

void unloadTrelm() {
  // The entry points are cleared along with the handle because they point into the library.
  // Without a handle the call just resets the globals, so repeating it does no harm.
  if (LibHandle) FreeLibrary(LibHandle);
  LibHandle = nullptr;
  trelmApi = TTrelmApi{};
  canTRELM64 = false;
}

}  // namespace lmp
