/*
 * Keeps one hook for the process and calls it directly on the caller's thread, either when a
 * changed setting is reported or when a program broadcasts WM_DEVMODECHANGE.
 */
#include "platform/win/settingchange.h"

#include <atomic>
#include <cstring>
#include <string>

#include "platform/text/text.h"
#include "platform/win/winbase.h"

namespace plat {

namespace {
std::atomic<SettingChangeHook> g_hook{nullptr};
constexpr UINT kWinIniChange = 0x001A;
}  // namespace

void SetSettingChangeHook(SettingChangeHook hook) { g_hook.store(hook); }

void NotifySettingChange(std::u16string_view section) {
  // One load into a local serves both the test and the call, so a removal in between cannot make
  // it null.
  if (SettingChangeHook hook = g_hook.load()) hook(kWinIniChange, section);
}

}  // namespace plat

LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM, LPARAM lParam, UINT, UINT, DWORD_PTR* result) {
  if (window != HWND_BROADCAST || message != WM_DEVMODECHANGE) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const char* device = reinterpret_cast<const char*>(lParam);
  std::u16string name = device ? plat::AnsiToUtf16(std::string_view(device, strnlen(device, 4096))) : u"";
  if (plat::SettingChangeHook hook = plat::g_hook.load()) hook(WM_DEVMODECHANGE, name);
  if (result) *result = 0;
  return 1;
}
