// The settings library's message window over the current backend. The library does not link this library;
// it finds these C-linked entries at run time when the host program has a window backend.
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/backend.h"

namespace {

constexpr const char* kWindow = "TRELM Message";

// The dialog as designed: a report list over three buttons, 530 by 300 pixels.
constexpr int kWidth = 530, kHeight = 300;

using ActionFn = void (*)(int action, int width, int height);

struct State {
  std::mutex mu;
  ActionFn action = nullptr;
  const plat::ui::Backend* madeFor = nullptr;  // the backend given the style and controls
};

State& S() {
  static State* s = new State;
  return *s;
}

void Act(int action, int width = 0, int height = 0) {
  ActionFn fn;
  {
    std::lock_guard<std::mutex> g(S().mu);
    fn = S().action;
  }
  if (fn) fn(action, width, height);
}

std::vector<plat::ui::ControlState> Controls() {
  using plat::ui::ControlState;
  using namespace plat::ui;
  ControlState list("list", true, true, u"", "list");
  list.items = {u"Message", u"Thread ID"};
  list.columnWidths = {400, 80};
  list.left = 7, list.top = 7, list.width = kWidth - 21, list.height = kHeight - 37;
  list.anchors = kAnchorAll;
  auto button = [](const char* name, std::u16string text, int left, unsigned anchors) {
    ControlState b(name, true, true, std::move(text), "button");
    b.left = left, b.top = kHeight - 23, b.width = 75, b.height = 23;
    b.anchors = anchors | kAnchorBottom;
    return b;
  };
  return {list, button("Clear", u"クリア", 14, kAnchorLeft), button("Copy", u"コピー", 109, kAnchorLeft),
          button("Close", u"閉じる", kWidth - 98, kAnchorRight)};
}

// What a person does to the window, as the dialog's commands.
void OnInput(const plat::ui::UserInput& in) {
  using plat::ui::TraceWindowAction;
  if (in.action == "click" && in.control == "Clear")
    Act(static_cast<int>(TraceWindowAction::Clear));
  else if (in.action == "click" && in.control == "Copy")
    Act(static_cast<int>(TraceWindowAction::Copy));
  else if ((in.action == "click" && in.control == "Close") || in.action == "close" ||
           (in.action == "key" && in.value == "Enter"))
    Act(static_cast<int>(TraceWindowAction::Hide));
  else if (in.action == "resize" && in.control.empty() && in.value.is_object())
    Act(static_cast<int>(TraceWindowAction::Layout), in.value.value("width", 0), in.value.value("height", 0));
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void lmdui_TraceWindowSetActions(ActionFn action) {
  std::lock_guard<std::mutex> g(S().mu);
  S().action = action;
}

__attribute__((visibility("default"))) void lmdui_TraceWindowShow(const char16_t* caption) {
  if (plat::ui::BackendEnded()) return;
  plat::ui::Backend& ui = plat::ui::CurrentBackend();
  bool first;
  {
    std::lock_guard<std::mutex> g(S().mu);
    first = S().madeFor != &ui;
    S().madeFor = &ui;
  }
  if (first) {
    plat::ui::WindowStyle style;
    style.clientWidth = kWidth, style.clientHeight = kHeight;
    style.minWidth = 300, style.minHeight = 231;
    style.tool = true;
    ui.SetWindowStyle(kWindow, style);
    ui.SetInputHandler(kWindow, OnInput);
  }
  ui.WindowShown(kWindow, caption ? caption : u"");
  if (first) ui.ControlsChanged(kWindow, Controls());
}

__attribute__((visibility("default"))) void lmdui_TraceWindowHide() {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().WindowHidden(kWindow);
}

__attribute__((visibility("default"))) void lmdui_TraceWindowAddRow(int index, const char16_t* message,
                                                                     const char16_t* threadId, int indent,
                                                                     int image) {
  if (plat::ui::BackendEnded()) return;
  std::vector<std::u16string> columns{message ? message : u"", threadId ? threadId : u""};
  plat::ui::CurrentBackend().ListRowAdded(kWindow, index, columns, indent, image);
}

__attribute__((visibility("default"))) void lmdui_TraceWindowDeleteRow(int index) {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().ListRowDeleted(kWindow, index);
}

__attribute__((visibility("default"))) void lmdui_TraceWindowClear() {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().ListCleared(kWindow);
}

}  // extern "C"
