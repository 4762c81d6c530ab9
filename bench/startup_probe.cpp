// One step of a process's start, run inside probe_step() so that callgrind can count it alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=probe_step build/rel/bin/startup_probe <step>
// Steps (on the machine folder of LMD_MACHINE):
//   load               load the settings library beside this program
//   object <printer>   create and destroy one printer object of the library, the first of the process
//   again <printer>    the same, after one object was made and destroyed (not counted)
// bench/callgrind_costs.sh runs them all with the lister and the print program.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/machine/machine.h"
#include "platform/text/text.h"
#include "platform/win/module.h"

namespace {

using ApiHandle = void*;
using FnCreate = ApiHandle (*)(HWND owner, const char* printerName, DWORD flags);
using FnDestroy = int (*)(ApiHandle h);

HMODULE g_library = nullptr;
FnCreate g_create = nullptr;
FnDestroy g_destroy = nullptr;
std::string g_printer;

bool Load() {
  const std::string file = (plat::ProgramFolder() / "libTRELM32.so").string();
  g_library = LoadLibraryW(plat::Utf8ToUtf16(file).c_str());
  if (!g_library) return false;
  g_create = reinterpret_cast<FnCreate>(GetProcAddress(g_library, "qvPAPI_Create"));
  g_destroy = reinterpret_cast<FnDestroy>(GetProcAddress(g_library, "qvPAPI_Destroy"));
  return g_create && g_destroy;
}

bool Object() {
  // The name goes as given: ANSI text, the same bytes as UTF-8 for an ASCII name.
  ApiHandle h = g_create(nullptr, g_printer.c_str(), 0);
  if (!h) return false;
  g_destroy(h);
  return true;
}

}  // namespace

// Not inlined, so callgrind finds it by name.
extern "C" __attribute__((noinline)) bool probe_step(bool (*step)()) {
  bool ok = step();
  __asm__ volatile("" ::: "memory");
  return ok;
}

int main(int argc, char** argv) {
  const std::string step = argc > 1 ? argv[1] : "";
  if (argc > 2) g_printer = argv[2];
  bool ok = false;
  if (step == "load") {
    ok = probe_step(&Load);
  } else if ((step == "object" || step == "again") && argc > 2) {
    ok = Load() && (step == "object" || Object()) && probe_step(&Object);
  } else {
    std::fprintf(stderr, "usage: startup_probe load | object <printer> | again <printer>\n");
    return 2;
  }
  if (!ok) std::fprintf(stderr, "startup_probe: %s failed\n", step.c_str());
  return ok ? 0 : 1;
}
