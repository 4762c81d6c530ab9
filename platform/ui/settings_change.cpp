#include "platform/ui/settings_change.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ui/event_loop.h"
#include "platform/win/settingchange.h"

namespace plat::ui {

namespace {

struct Listeners {
  std::mutex mu;
  std::map<int, std::shared_ptr<SettingChangeListener>> byId;
  int next = 1;
};

Listeners& L() {
  static Listeners l;
  return l;
}

void Deliver(UINT message, const std::u16string& text) {
  std::vector<std::pair<int, std::shared_ptr<SettingChangeListener>>> now;
  {
    std::lock_guard<std::mutex> g(L().mu);
    now.assign(L().byId.begin(), L().byId.end());
  }
  for (auto& [id, fn] : now) {
    // A listener removed by an earlier one in this round is not called.
    {
      std::lock_guard<std::mutex> g(L().mu);
      if (!L().byId.count(id)) continue;
    }
    (*fn)(message, text);
  }
}

void FromLayer(UINT message, std::u16string_view text) {
  Post([message, s = std::u16string(text)] { Deliver(message, s); });
}

const bool installed = (plat::SetSettingChangeHook(&FromLayer), true);

}  // namespace

int AddSettingChangeListener(SettingChangeListener listener) {
  (void)installed;
  std::lock_guard<std::mutex> g(L().mu);
  const int id = L().next++;
  L().byId[id] = std::make_shared<SettingChangeListener>(std::move(listener));
  return id;
}

void RemoveSettingChangeListener(int id) {
  std::lock_guard<std::mutex> g(L().mu);
  L().byId.erase(id);
}

void BroadcastSettingChange(std::u16string_view section) {
  Post([s = std::u16string(section)] { Deliver(WM_WININICHANGE, s); });
}

}  // namespace plat::ui
