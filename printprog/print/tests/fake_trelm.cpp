// A stand-in for the print-setting library: records every call and answers from a script. Built twice,
// once without qvPAPI_CreateDC (FAKE_TRELM_NO_CREATEDC).
#include <map>
#include <string>

#include "platform/gdi/wingdi.h"
#include "platform/win/types.h"

// C linkage and default visibility keep the plain function names visible to a program that looks
// them up in the built library.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One line per call, in call order. Calls are recorded before their arguments are checked, so
// refused ones appear too.
std::string calls;
// "Create" 0 gives a null handle; "SetEX" lists refused parts as "|part|"; others give the result.
std::map<std::string, std::string> script;
// Its address is the one handle given out; the value is not used.
int handleStore = 0;
// The one device context open at a time, null when there is none.
HDC dc = nullptr;

void record(const std::string& line) { calls += line + "\n"; }
// A scripted value must be a number, since std::stoi throws on other text.
int answer(const std::string& fn, int otherwise) {
  auto it = script.find(fn);
  return it == script.end() ? otherwise : std::stoi(it->second);
}
std::string text(const char* s) { return s ? s : "(null)"; }
bool ours(void* h) { return h == &handleStore; }

}  // namespace

// Lines "name=value".
FAKE_EXPORT void fake_script(const char* spec) {
  // A new script also forgets the recorded calls, but leaves an open device context as it is.
  script.clear();
  calls.clear();
  std::string s = spec ? spec : "";
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    const std::string line = s.substr(start, end - start);
    const size_t eq = line.find('=');
    // Split at the first equals sign, so the value may contain more of them. A line without one is
    // skipped.
    if (eq != std::string::npos) script[line.substr(0, eq)] = line.substr(eq + 1);
    start = end + 1;
  }
}
// The pointer holds only until the next recorded call or new script.
FAKE_EXPORT const char* fake_calls() { return calls.c_str(); }

FAKE_EXPORT void* qvPAPI_Create(HWND owner, const char* printerName, DWORD flags) {
  record("Create " + std::to_string(reinterpret_cast<uintptr_t>(owner)) + " " + text(printerName) + " " +
         std::to_string(flags));
  if (!answer("Create", 1)) return nullptr;
  // Each successful call gives the same handle, so two creations cannot be told apart by it.
  return &handleStore;
}

FAKE_EXPORT int qvPAPI_SetEX(void* h, const char* settings) {
  record("SetEX " + text(settings));
  if (!ours(h)) return 0;
  auto it = script.find("SetEX");
  // The bars make only whole parts match: a script value "|A4|B5|" refuses "A4" but not "A".
  std::string item(1, '|');
  item.append(text(settings)).push_back('|');
  return it != script.end() && it->second.find(item) != std::string::npos ? 0 : 1;
}

#ifndef FAKE_TRELM_NO_CREATEDC
FAKE_EXPORT HDC qvPAPI_CreateDC(void* h) {
  record("CreateDC");
  // Refused while a context is open; qvPAPI_DeleteDC must come first.
  if (!ours(h) || dc || !answer("CreateDC", 1)) return nullptr;
  auto it = script.find("printer");
  dc = CreateDCA("WINSPOOL", it == script.end() ? "Front" : it->second.c_str(), nullptr, nullptr);
  return dc;
}
#endif

FAKE_EXPORT int qvPAPI_DeleteDC(void* h, HDC d) {
  record("DeleteDC");
  // Takes only the context handed out by qvPAPI_CreateDC, and only once.
  if (!ours(h) || d != dc || !d) return 0;
  DeleteDC(d);
  dc = nullptr;
  return 1;
}

FAKE_EXPORT int qvPAPI_Destroy(void* h) {
  record("Destroy");
  // The handle stays valid and an open context stays open.
  return ours(h) ? answer("Destroy", 1) : 0;
}

FAKE_EXPORT int qvPAPI_SetDefaultPrinter(void* h, int prompt) {
  record("SetDefaultPrinter " + std::to_string(prompt));
  return ours(h) ? answer("SetDefaultPrinter", 1) : 0;
}

FAKE_EXPORT int qvPAPI_ResetDefaultPrinter(void* h) {
  record("ResetDefaultPrinter");
  return ours(h) ? 1 : 0;
}

FAKE_EXPORT int qvPAPI_SetFormEX2(const char* printerName, DWORD flags, LONG height, LONG width, const char* name,
                                  LONG unit, LONG sharing) {
  // Takes a printer name and no handle, so there is nothing to check and the script has no say in
  // the result.
  record("SetFormEX2 " + text(printerName) + " " + std::to_string(flags) + " " + std::to_string(height) + " " +
         std::to_string(width) + " " + text(name) + " " + std::to_string(unit) + " " + std::to_string(sharing));
  return 1;
}

FAKE_EXPORT int qvPAPI_SetPaperMargin(void* h, const char* margins) {
  record("SetPaperMargin " + text(margins));
  return ours(h) ? answer("SetPaperMargin", 1) : 0;
}
