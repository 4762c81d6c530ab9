// System setting changes (the default printer, WIN.INI): a program with windows installs a hook that hands
// them to its windows as WM_WININICHANGE.
#pragma once

#include <string_view>

namespace plat {

using SettingChangeHook = void (*)(std::u16string_view section);
// One hook per process; null removes it.
void SetSettingChangeHook(SettingChangeHook hook);
// Called by the layer after it changed a system setting; `section` names what changed ("windows").
void NotifySettingChange(std::u16string_view section);

}  // namespace plat
