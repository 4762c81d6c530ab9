#include "platform/win/settingchange.h"

#include <atomic>

namespace plat {

namespace {
std::atomic<SettingChangeHook> g_hook{nullptr};
}

void SetSettingChangeHook(SettingChangeHook hook) { g_hook.store(hook); }

void NotifySettingChange(std::u16string_view section) {
  if (SettingChangeHook hook = g_hook.load()) hook(section);
}

}  // namespace plat
