// Modules (shared objects and the program) and their string tables.
#pragma once

#include <span>
#include <string_view>

#include "platform/win/errors.h"
#include "platform/win/types.h"

struct link_map;  // the loader's record of a loaded object

// Only an absolute path (either slash) or the name of a module already loaded is accepted, so no search
// path can substitute a module. A file below the machine folder is opened as the folder's other files are: a
// link in its place or on its way is not followed (NULL with ERROR_ACCESS_DENIED and a log line naming the file),
// and what is loaded is the file opened. Other failures: NULL with ERROR_MOD_NOT_FOUND.
HMODULE LoadLibraryA(LPCSTR fileName);
HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
// NULL: the program. Names are matched without "lib", ".so" or ".dll" and without regard to case;
// the system modules ("kernel32", "user32", ...) are this platform library.
HMODULE GetModuleHandleA(LPCSTR moduleName);
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// Names only (an ordinal gives ERROR_PROC_NOT_FOUND); the export must have C linkage.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// The module's file path; truncated with ERROR_INSUFFICIENT_BUFFER when `size` is too small.
DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

// String resources. cchBufferMax 0 on the W form stores a read-only pointer to the text in *buffer.
// Missing or empty: 0 (ERROR_RESOURCE_NAME_NOT_FOUND when missing).
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int cchBufferMax);
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int cchBufferMax);

namespace plat {

struct StringResource {
  UINT id;
  std::u16string_view text;
};

// Registers the string table of the module that holds `addressInModule` (call at static-init time with
// the address of something in the module). The table is kept by reference until the module's first lookup,
// which copies the texts: it must stay while the module is loaded. A later table adds to or replaces ids.
bool RegisterStringTable(const void* addressInModule, std::span<const StringResource> table);

// The module that holds `address` (the program or a shared object), NULL when none.
HMODULE ModuleFromAddress(const void* address);

namespace testing {
// The record of the loaded object of `map`, and a string table registered for it, as the loader's lookups
// would give them: a test can stand a link map of its own for an object that goes and one that takes its place.
HMODULE ModuleOfLinkMap(::link_map* map);
bool RegisterStringTableOfLinkMap(::link_map* map, std::span<const StringResource> table);
}  // namespace testing

}  // namespace plat
