// A driver recovery module that records its calls.
#include <cstdint>
#include <string>
#include <vector>

namespace {
// Both PDRecover exports append one entry per call, in call order, and RecoverDoubleTakeCalls
// hands out the list and empties it, so each take covers the calls since the last one.
std::vector<std::string> g_calls;
}

extern "C" {

__attribute__((visibility("default"))) int PDRecover_CheckAndRecover(int a, int b, int c, int16_t layout,
                                                                     void* block) {
  // The block is recorded as the decimal value of its address, not by its contents: arguments 1,
  // 2, 3, layout 4 and a null block give "check 1 2 3 4 0".
  g_calls.push_back("check " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
                    std::to_string(layout) + " " + std::to_string(reinterpret_cast<std::uintptr_t>(block)));
  return 0;
}

__attribute__((visibility("default"))) int PDRecover_CopyToBackupReg(const char* printerName) {
  g_calls.push_back(std::string("backup ") + (printerName ? printerName : "(null)"));
  return 0;
}

// The calls so far, one a line; clears them.
__attribute__((visibility("default"))) void RecoverDoubleTakeCalls(std::string* out) {
  out->clear();
  for (const auto& c : g_calls) *out += c + "\n";
  g_calls.clear();
}
}
