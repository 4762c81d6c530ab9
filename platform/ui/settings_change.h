// The settings-changed broadcast of programs with windows: a system setting change (the default printer, ...)
// reaches every listener as WM_WININICHANGE, a printer's new default device mode as WM_DEVMODECHANGE with the
// device name, on the event loop's thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/win/types.h"

inline constexpr UINT WM_WININICHANGE = 0x001A;
inline constexpr UINT WM_SETTINGCHANGE = WM_WININICHANGE;

namespace plat::ui {

using SettingChangeListener = std::function<void(UINT message, std::u16string_view section)>;
// Returns an id for RemoveSettingChangeListener.
int AddSettingChangeListener(SettingChangeListener listener);
void RemoveSettingChangeListener(int id);
// Queues WM_WININICHANGE for every listener at the loop's next turn; any thread may call it. The layer's own
// setting changes (SetDefaultPrinter) call it.
void BroadcastSettingChange(std::u16string_view section);

}  // namespace plat::ui
