// The GTK backend's windows on an X server, driven through its test extension.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/gtk_backend.h"
#include "platform/ui/testing/gtk_driver.h"
#include "platform/win/clipboard.h"
#include "platform/win/memory.h"

extern "C" {
void lmdui_TraceWindowSetActions(void (*action)(int, int, int));
void lmdui_TraceWindowShow(const char16_t* caption);
void lmdui_TraceWindowHide();
void lmdui_TraceWindowAddRow(int index, const char16_t* message, const char16_t* threadId, int indent, int image);
void lmdui_TraceWindowDeleteRow(int index);
void lmdui_TraceWindowClear();
}

namespace {

using namespace plat::ui;
namespace drive = plat::ui::testing;

class GtkBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("LMD_UI", "gtk", 1);
    ResetBackend();
    ASSERT_EQ(CurrentBackend().kind(), BackendKind::Gtk) << "no display";
  }
  void TearDown() override { ResetBackend(); }

  // Runs the loop with the steps; the last step ends it.
  void run(std::vector<drive::Step> steps) {
    steps.push_back({"end", nullptr, [] { Quit(0); }});
    drive::StepRunner runner(std::move(steps));
    runner.Start();
    RunLoop();
    EXPECT_TRUE(runner.finished()) << "stuck at: " << runner.stuck();
  }
};

ControlState placed(const char* name, const char* kind, const char* parent, int l, int t, int w, int h,
                    unsigned anchors, std::u16string text = u"") {
  ControlState c(name, true, true, std::move(text), kind);
  c.parent = parent;
  c.left = l;
  c.top = t;
  c.width = w;
  c.height = h;
  c.anchors = anchors;
  return c;
}

TEST_F(GtkBackendTest, ControlsKeepTheirAnchorsWhenTheWindowIsResized) {
  Backend& ui = CurrentBackend();
  WindowStyle style;
  style.clientWidth = 300;
  style.clientHeight = 200;
  ui.SetWindowStyle("W", style);
  ui.WindowShown("W", u"Anchors");
  std::vector<UserInput> resizes;
  ui.SetInputHandler("W", [&](const UserInput& in) {
    if (in.action == "resize") resizes.push_back(in);
  });
  ui.ControlsChanged("W", {placed("Fixed", "button", "", 10, 10, 80, 30, kAnchorLeft | kAnchorTop, u"A"),
                           placed("Corner", "button", "", 210, 160, 80, 30, kAnchorRight | kAnchorBottom, u"B"),
                           placed("Wide", "scrollbox", "", 10, 50, 280, 100, kAnchorAll),
                           placed("Inner", "label", "Wide", 0, 0, 280, 100, kAnchorAll, u"x")});
  struct Case {
    const char* control;
    WindowBounds at300x200, at400x260;
  };
  const Case cases[] = {
      {"Fixed", {10, 10, 80, 30}, {10, 10, 80, 30}},
      {"Corner", {210, 160, 80, 30}, {310, 220, 80, 30}},
      {"Wide", {10, 50, 280, 100}, {10, 50, 380, 160}},
  };
  auto expectAt = [&](bool larger) {
    for (const Case& c : cases) {
      const auto b = drive::ControlBounds("W", c.control);
      ASSERT_TRUE(b) << c.control;
      const WindowBounds& e = larger ? c.at400x260 : c.at300x200;
      EXPECT_EQ(b->left, e.left) << c.control;
      EXPECT_EQ(b->top, e.top) << c.control;
      EXPECT_EQ(b->width, e.width) << c.control;
      EXPECT_EQ(b->height, e.height) << c.control;
    }
  };
  run({{"shown", [] { return drive::Visible("W", "Corner"); }, [&] { expectAt(false); }},
       {"resize", nullptr, [] { EXPECT_TRUE(drive::Resize("W", 400, 260)); }},
       {"resized", [] { return drive::ControlBounds("W", "Corner").value_or(WindowBounds{}).left == 310; },
        [&] { expectAt(true); }}});
  // The program hears of the new sizes: the window's and the scroll box's.
  bool window = false, box = false;
  for (const UserInput& r : resizes) {
    if (r.control.empty() && r.value["width"] == 400 && r.value["height"] == 260) window = true;
    if (r.control == "Wide" && r.value["width"] == 380 && r.value["height"] == 160) box = true;
  }
  EXPECT_TRUE(window);
  EXPECT_TRUE(box);
  ui.WindowClosed("W");
}

TEST_F(GtkBackendTest, RadioButtonsOfAParentAreOneGroupAndTellOnlyTheChoice) {
  Backend& ui = CurrentBackend();
  ui.WindowShown("W", u"Radio");
  std::vector<std::string> told;
  ui.SetInputHandler("W", [&](const UserInput& in) {
    if (in.action == "check") told.push_back(in.control + "=" + in.value.dump());
  });
  std::vector<ControlState> controls = {placed("Box", "group", "", 8, 8, 200, 120, kAnchorLeft | kAnchorTop, u"Range"),
                                        placed("One", "radio", "Box", 8, 4, 150, 24, kAnchorLeft | kAnchorTop, u"One"),
                                        placed("Two", "radio", "Box", 8, 30, 150, 24, kAnchorLeft | kAnchorTop, u"Two")};
  controls[1].checked = true;
  ui.ControlsChanged("W", controls);
  run({{"shown", [] { return drive::Visible("W", "Two"); }, [] { EXPECT_TRUE(drive::Click("W", "Two")); }},
       {"chosen", [] { return drive::Active("W", "Two") == true; },
        [&] { EXPECT_EQ(drive::Active("W", "One"), false); }}});
  EXPECT_EQ(told, (std::vector<std::string>{"Two=true"}));
  ui.WindowClosed("W");
}

TEST_F(GtkBackendTest, AMessageBoxIsModalAndTheProgramsTimersRunMeanwhile) {
  Backend& ui = CurrentBackend();
  ui.WindowShown("W", u"Owner");
  ui.ControlsChanged("W", {placed("Go", "button", "", 10, 10, 80, 30, kAnchorLeft | kAnchorTop, u"Go")});
  int answer = 0, ticks = 0;
  std::function<void()> tick = [&] {
    ++ticks;
    if (!answer) SetOneShotTimer(5, tick);
  };
  ui.SetInputHandler("W", [&](const UserInput& in) {
    if (in.action != "click") return;
    SetOneShotTimer(5, tick);
    answer = MessageBoxW(nullptr, u"Sure?", u"Question", MB_YESNO | MB_ICONQUESTION);
  });
  int ticksWhenShown = 0;
  run({{"shown", [] { return drive::Visible("W", "Go"); }, [] { EXPECT_TRUE(drive::Click("W", "Go")); }},
       {"the box", [] { return drive::Visible("messageBox", "yes"); },
        [&] {
          ticksWhenShown = ticks;
          GtkWidget* box = GtkWindowWidget("messageBox");
          EXPECT_EQ(GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(box))), GtkWindowWidget("W"));
          EXPECT_FALSE(drive::TakesInput("W"));
        }},
       {"timers meanwhile", [&] { return ticks > ticksWhenShown + 2; }, [] { EXPECT_TRUE(drive::Click("messageBox", "no")); }},
       {"answered", [&] { return answer != 0; }, nullptr}});
  EXPECT_EQ(answer, kIdNo);
  EXPECT_TRUE(GtkWindowWidget("messageBox") == nullptr);
  ui.WindowClosed("W");
}

std::vector<int> g_traceActions;

// The settings library's message window shows its rows as the program gives them: inserted at their index, with
// their columns, removed again, cleared; its buttons and Enter are its commands.
TEST_F(GtkBackendTest, TheMessageWindowShowsItsRows) {
  g_traceActions.clear();
  lmdui_TraceWindowSetActions([](int a, int, int) {
    if (a != 4) g_traceActions.push_back(a);
  });
  lmdui_TraceWindowShow(u"Messages");
  lmdui_TraceWindowAddRow(0, u"second", u"0000001A", 1, 2);
  lmdui_TraceWindowAddRow(0, u"first", u"0000001A", 0, 0);
  lmdui_TraceWindowAddRow(2, u"third", u"0000002B", 2, -1);
  lmdui_TraceWindowAddRow(3, u"gone", u"0000002B", 0, 3);
  lmdui_TraceWindowDeleteRow(3);
  auto rows = [] {
    std::vector<std::vector<std::string>> out;
    GtkWidget* view = GtkControlWidget("TRELM Message", "list");
    if (!view) return out;
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(view));
    GtkTreeIter it;
    for (bool ok = gtk_tree_model_get_iter_first(model, &it); ok; ok = gtk_tree_model_iter_next(model, &it)) {
      gchar *icon = nullptr, *message = nullptr, *thread = nullptr;
      gint indent = 0;
      gtk_tree_model_get(model, &it, 0, &icon, 1, &indent, 2, &message, 3, &thread, -1);
      out.push_back({icon ? icon : "", std::to_string(indent), message ? message : "", thread ? thread : ""});
      g_free(icon);
      g_free(message);
      g_free(thread);
    }
    return out;
  };
  const std::vector<std::vector<std::string>> expected = {
      {"dialog-information", "0", "first", "0000001A"},
      {"dialog-warning", "16", "second", "0000001A"},
      {"", "32", "third", "0000002B"},
  };
  run({{"shown", [] { return drive::Visible("TRELM Message", "list"); },
        [&] {
          EXPECT_EQ(rows(), expected);
          EXPECT_EQ(drive::Text("TRELM Message", ""), "Messages");
        }},
       {"drawn", [] { return GtkWindowSettled("TRELM Message"); },
        [] {
          const char* dir = std::getenv("LMD_ARTIFACT_DIR");
          const std::filesystem::path folder = dir ? dir : "/tmp";
          std::filesystem::create_directories(folder);
          EXPECT_TRUE(drive::SaveScreenPng("TRELM Message", "", (folder / "gtk_message_window.png").string()));
          EXPECT_EQ(drive::Text("TRELM Message", "Clear"), "クリア");
          EXPECT_EQ(drive::Text("TRELM Message", "Close"), "閉じる");
          EXPECT_TRUE(drive::Click("TRELM Message", "Copy"));
        }},
       {"copy told", [] { return g_traceActions.size() == 1; },
        [] { EXPECT_TRUE(drive::PressKey("TRELM Message", "Clear", "Return")); }},
       {"enter told", [] { return g_traceActions.size() == 2; },
        [] {
          EXPECT_EQ(g_traceActions, (std::vector<int>{2, 3}));
          // What a program puts on the clipboard reaches the desktop's.
          ASSERT_TRUE(OpenClipboard(nullptr));
          EmptyClipboard();
          HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 5);
          std::memcpy(GlobalLock(h), "rows", 4);
          GlobalUnlock(h);
          SetClipboardData(CF_OEMTEXT, h);
          CloseClipboard();
        }},
       {"on the desktop's clipboard", [] {
          gchar* t = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
          const bool got = t && std::string(t) == "rows";
          g_free(t);
          return got;
        }, nullptr}});
  lmdui_TraceWindowSetActions(nullptr);
  lmdui_TraceWindowClear();
  EXPECT_TRUE(rows().empty());
  lmdui_TraceWindowHide();
}

}  // namespace
