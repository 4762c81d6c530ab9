// Finding and binding the print-setting library. It is loaded only by absolute path: from the folder the
// programs are installed in, the program's folder under the machine's program-files folder, then the system
// folder; never from the working folder. A candidate that does not export the three entry points the print
// path needs stays loaded, and the search goes on.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace lmp {

// The library's handle; pointer-sized and opaque to the program.
using ApiHandle = void*;

using FnCreate = ApiHandle (*)(HWND owner, const char* printerName, DWORD flags);
using FnSetEX = int (*)(ApiHandle h, const char* settings);
using FnCreateDC = HDC (*)(ApiHandle h);
using FnDestroy = int (*)(ApiHandle h);
using FnDeleteDC = int (*)(ApiHandle h, HDC dc);
using FnSetDefaultPrinter = int (*)(ApiHandle h, int prompt);
using FnResetDefaultPrinter = int (*)(ApiHandle h);
using FnSetFormEX2 = int (*)(const char* printerName, DWORD flags, LONG height, LONG width, const char* name,
                             LONG unit, LONG sharing);
using FnSetPaperMargin = int (*)(ApiHandle h, const char* margins);

// The entry points of the loaded library; absent ones are null.
struct TTrelmApi {
  FnCreate qvPAPI_Create = nullptr;
  FnSetEX qvPAPI_SetEX = nullptr;
  FnCreateDC qvPAPI_CreateDC = nullptr;
  FnDestroy qvPAPI_Destroy = nullptr;
  FnDeleteDC qvPAPI_DeleteDC = nullptr;
  FnSetDefaultPrinter qvPAPI_SetDefaultPrinter = nullptr;
  FnResetDefaultPrinter qvPAPI_ResetDefaultPrinter = nullptr;
  FnSetFormEX2 qvPAPI_SetFormEX2 = nullptr;
  FnSetPaperMargin qvPAPI_SetPaperMargin = nullptr;
};

extern const char16_t* const dllFileName;  // u"libTRELM32.so"
extern HMODULE LibHandle;
extern bool canTRELM64;
extern TTrelmApi trelmApi;

// Loads `file` (an absolute path) and binds the entry points; true when the three required ones exist.
// A file that lacks one of them stays loaded but is not used.
bool load(const std::u16string& file);

// The folder of the running program, the program's folder under the machine's program-files folder, and the
// platform's system folder.
std::u16string GetProgramDir();
std::u16string GetProgramFilesDir();
std::u16string GetSysDir();

// Tries the library in each folder in turn; logs where it was found. Returns canTRELM64.
bool loadTrelm(const std::u16string& installDir, const std::u16string& programFilesDir,
               const std::u16string& systemDir);
// The start-up search: the program-files folder, the program's own folder, then the system folder.
bool loadTrelm();
// Unloads the library and clears the entry points.
void unloadTrelm();

}  // namespace lmp
