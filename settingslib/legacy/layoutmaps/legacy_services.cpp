#include "settingslib/legacy/layoutmaps/legacy_services.h"

#include <atomic>

#include "platform/win/winbase.h"

namespace {
std::atomic<int> g_generation{0};
}

int IsVeldModel9or13or20(int model) {
  int16_t m = static_cast<int16_t>(model);
  return m == 9 || m == 13 || m == 20;
}

int IsVeldModel14to16(int model) {
  int16_t m = static_cast<int16_t>(model);
  return m >= 14 && m <= 16;
}

int IsVeldModel16(int model) { return static_cast<int16_t>(model) == 16; }

int IsVeldModel17or21or22(int model) {
  int16_t m = static_cast<int16_t>(model);
  return m == 17 || m == 21 || m == 22;
}

int IsNT5OrLater() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return 0;
  return info.dwPlatformId == VER_PLATFORM_WIN32_NT && (info.dwMajorVersion == 5 || info.dwMajorVersion == 6);
}

int GetLegacyLayoutValue() { return g_generation.load(); }
void SetLegacyLayoutValue(int generation) { g_generation.store(generation); }
