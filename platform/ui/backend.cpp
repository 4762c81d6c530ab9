#include "platform/ui/backend.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/text/text.h"
#include "platform/ui/headless.h"

namespace plat::ui {

namespace {

std::atomic<bool> gEnded{false};

struct State {
  std::mutex mu;
  std::unique_ptr<Backend> current;
  std::map<BackendKind, BackendFactory> factories;
  ~State() { gEnded = true; }
};

State& S() {
  static State s;
  return s;
}

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The GTK backend lives in a module of its own beside this library, so that GTK and the libraries under it
// are loaded only by a run that uses it. Loading it registers its factory; it stays loaded.
void LoadGtkModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&LoadGtkModule), &self) || !self.dli_fname) return;
    std::string path = self.dli_fname;
    const size_t slash = path.rfind('/');
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "libwinplat_ui_gtk.so";
    if (!dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) {
      // Without it the program runs headless; say why once.
      const char* why = dlerror();
      std::fprintf(stderr, "lmd: no window backend: %s\n", why ? why : path.c_str());
    }
  });
}

}  // namespace

BackendKind ChooseBackend() {
  if (const char* ui = std::getenv("LMD_UI")) {
    if (std::strcmp(ui, "headless") == 0) return BackendKind::Headless;
    if (std::strcmp(ui, "gtk") == 0) return BackendKind::Gtk;
  }
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") ? BackendKind::Gtk : BackendKind::Headless;
}

bool BackendEnded() { return gEnded; }

const char* BackendName(BackendKind kind) { return kind == BackendKind::Gtk ? "gtk" : "headless"; }

Backend& CurrentBackend() {
  State& s = S();
  const BackendKind kind = ChooseBackend();
  bool load = false;
  {
    std::lock_guard<std::mutex> lock(s.mu);
    if (s.current) return *s.current;
    load = kind == BackendKind::Gtk && !s.factories.count(kind);
  }
  if (load) LoadGtkModule();  // outside the lock: the module registers its factory as it loads
  std::lock_guard<std::mutex> lock(s.mu);
  if (!s.current) {
    auto f = s.factories.find(kind);
    if (f != s.factories.end() && f->second) s.current = f->second();
    if (!s.current) s.current = std::make_unique<HeadlessBackend>();
  }
  return *s.current;
}

void RegisterBackendFactory(BackendKind kind, BackendFactory factory) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mu);
  s.factories[kind] = factory;
}

void Backend::SetInputHandler(std::string_view window, InputHandler handler) {
  if (handler)
    handlers_[std::string(window)] = std::make_shared<InputHandler>(std::move(handler));
  else if (auto it = handlers_.find(window); it != handlers_.end())
    handlers_.erase(it);
}

bool Backend::Deliver(const UserInput& input) {
  auto it = handlers_.find(input.window);
  if (it == handlers_.end()) return false;
  std::shared_ptr<InputHandler> h = it->second;  // the handler may replace itself
  (*h)(input);
  return true;
}

namespace {
struct Handles {
  std::mutex mu;
  std::vector<std::string> names;  // handle n names names[n - 1]
};
Handles& H() {
  static Handles h;
  return h;
}
}  // namespace

HWND WindowHandle(std::string_view window) {
  Handles& h = H();
  std::lock_guard<std::mutex> lock(h.mu);
  auto it = std::find(h.names.begin(), h.names.end(), window);
  if (it == h.names.end()) it = h.names.insert(h.names.end(), std::string(window));
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(it - h.names.begin() + 1));
}

std::string WindowName(HWND handle) {
  Handles& h = H();
  std::lock_guard<std::mutex> lock(h.mu);
  const uintptr_t n = reinterpret_cast<uintptr_t>(handle);
  return n >= 1 && n <= h.names.size() ? h.names[n - 1] : std::string();
}

void ResetBackend() {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mu);
  s.current.reset();
}

}  // namespace plat::ui

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT style) {
  return plat::ui::CurrentBackend().MessageBox(text ? text : u"", caption ? caption : u"Error", style);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  std::u16string t = plat::AnsiToUtf16(text ? text : ""), c = plat::AnsiToUtf16(caption ? caption : "Error");
  return MessageBoxW(owner, t.c_str(), c.c_str(), style);
}
