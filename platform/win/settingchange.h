// System setting changes (the default printer, WIN.INI, a printer's default device mode): a program with
// windows installs a hook that hands them to its windows as WM_WININICHANGE or WM_DEVMODECHANGE.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/errors.h"
#include "platform/win/types.h"

inline constexpr UINT WM_DEVMODECHANGE = 0x001B;
inline HWND const HWND_BROADCAST = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xFFFF));
inline constexpr UINT SMTO_NORMAL = 0x0000;
inline constexpr UINT SMTO_BLOCK = 0x0001;
inline constexpr UINT SMTO_ABORTIFHUNG = 0x0002;

// Only the broadcast of WM_DEVMODECHANGE is a message here: lParam is the device name (ANSI), handed to the
// hook of the program's windows; the result is 1 and *result 0. Any other window or message gives 0 with
// ERROR_INVALID_WINDOW_HANDLE.
LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout,
                            DWORD_PTR* result);

namespace plat {

// `message` is WM_WININICHANGE (`text`: the section) or WM_DEVMODECHANGE (`text`: the device name).
using SettingChangeHook = void (*)(UINT message, std::u16string_view text);
// One hook per process; null removes it.
void SetSettingChangeHook(SettingChangeHook hook);
// Called by the layer after it changed a system setting; `section` names what changed ("windows").
void NotifySettingChange(std::u16string_view section);

}  // namespace plat
