#include "platform/ui/testing/gtk_driver.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>

#include "platform/ui/event_loop.h"
#include "platform/ui/gtk_backend.h"

namespace plat::ui::testing {

namespace {

Display* xDisplay() {
  GdkDisplay* d = gdk_display_get_default();
  return d && GDK_IS_X11_DISPLAY(d) ? GDK_DISPLAY_XDISPLAY(d) : nullptr;
}

GtkWidget* widgetOf(std::string_view window, std::string_view control) {
  return control.empty() ? GtkWindowWidget(window) : GtkControlWidget(window, control);
}

// The widget's rectangle on the screen.
std::optional<WindowBounds> screenRect(GtkWidget* widget) {
  if (!widget || !gtk_widget_get_mapped(widget)) return std::nullopt;
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int x = 0, y = 0, ox = 0, oy = 0;
  if (!gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y)) return std::nullopt;
  gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
  return WindowBounds{ox + x, oy + y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
}

void focusWindow(GtkWidget* widget) {
  Display* d = xDisplay();
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  if (!d || !gtk_widget_get_realized(top)) return;
  XSetInputFocus(d, GDK_WINDOW_XID(gtk_widget_get_window(top)), RevertToParent, CurrentTime);
}

// Presses and releases the key of a key symbol, with Shift when the layout needs it.
bool typeKeysym(Display* d, KeySym sym, bool withControl) {
  const KeyCode code = XKeysymToKeycode(d, sym);
  if (!code) return false;
  const bool shift = XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
  const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L), controlCode = XKeysymToKeycode(d, XK_Control_L);
  if (withControl) XTestFakeKeyEvent(d, controlCode, True, 0);
  if (shift) XTestFakeKeyEvent(d, shiftCode, True, 0);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  if (shift) XTestFakeKeyEvent(d, shiftCode, False, 0);
  if (withControl) XTestFakeKeyEvent(d, controlCode, False, 0);
  return true;
}

long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

bool Click(std::string_view window, std::string_view control) {
  Display* d = xDisplay();
  GtkWidget* widget = widgetOf(window, control);
  // A folding panel opens by its title.
  if (widget && GTK_IS_EXPANDER(widget) && gtk_expander_get_label_widget(GTK_EXPANDER(widget)))
    widget = gtk_expander_get_label_widget(GTK_EXPANDER(widget));
  const std::optional<WindowBounds> r = screenRect(widget);
  if (!d || !r) return false;
  XTestFakeMotionEvent(d, -1, r->left + r->width / 2, r->top + r->height / 2, 0);
  XTestFakeButtonEvent(d, 1, True, 0);
  XTestFakeButtonEvent(d, 1, False, 0);
  XFlush(d);
  return true;
}

bool TypeText(std::string_view window, std::string_view control, std::string_view text) {
  Display* d = xDisplay();
  GtkWidget* widget = widgetOf(window, control);
  if (!d || !widget || !gtk_widget_get_mapped(widget)) return false;
  focusWindow(widget);
  if (!control.empty()) gtk_widget_grab_focus(widget);
  for (const char c : text) {
    const KeySym sym = c == '\n' ? XK_Return : static_cast<KeySym>(gdk_unicode_to_keyval(static_cast<guint32>(c)));
    if (!typeKeysym(d, sym, false)) return false;
  }
  XFlush(d);
  return true;
}

bool PressKey(std::string_view window, std::string_view control, std::string_view key, bool withControl) {
  Display* d = xDisplay();
  GtkWidget* widget = widgetOf(window, control);
  if (!d || !widget || !gtk_widget_get_mapped(widget)) return false;
  focusWindow(widget);
  if (!control.empty()) gtk_widget_grab_focus(widget);
  const KeySym sym = XStringToKeysym(std::string(key).c_str());
  if (sym == NoSymbol || !typeKeysym(d, sym, withControl)) return false;
  XFlush(d);
  return true;
}

bool ChooseFile(std::string_view window, const std::string& file) {
  GtkWidget* w = GtkWindowWidget(window);
  return w && GTK_IS_FILE_CHOOSER(w) && gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(w), file.c_str());
}

std::optional<std::string> ChosenFile(std::string_view window) {
  GtkWidget* w = GtkWindowWidget(window);
  if (!w || !GTK_IS_FILE_CHOOSER(w)) return std::nullopt;
  gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(w));
  std::optional<std::string> out = name ? std::optional<std::string>(name) : std::nullopt;
  g_free(name);
  return out;
}

bool Resize(std::string_view window, int width, int height) {
  GtkWidget* w = GtkWindowWidget(window);
  if (!w) return false;
  gtk_window_resize(GTK_WINDOW(w), width, height);
  return true;
}

std::optional<WindowBounds> ControlBounds(std::string_view window, std::string_view control) {
  GtkWidget* top = GtkWindowWidget(window);
  GtkWidget* widget = GtkControlWidget(window, control);
  if (!top || !widget || !gtk_widget_get_mapped(widget)) return std::nullopt;
  GtkWidget* client = gtk_bin_get_child(GTK_BIN(top));
  int x = 0, y = 0;
  if (!client || !gtk_widget_translate_coordinates(widget, client, 0, 0, &x, &y)) return std::nullopt;
  return WindowBounds{x, y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
}

std::optional<WindowBounds> WindowScreenBounds(std::string_view window) {
  GtkWidget* top = GtkWindowWidget(window);
  return top ? screenRect(top) : std::nullopt;
}

bool Visible(std::string_view window, std::string_view control) {
  GtkWidget* widget = widgetOf(window, control);
  return widget && gtk_widget_is_visible(widget) && gtk_widget_get_mapped(widget) &&
         gtk_widget_get_allocated_width(widget) > 1 && gtk_widget_get_allocated_height(widget) > 1;
}

bool Sensitive(std::string_view window, std::string_view control) {
  GtkWidget* widget = widgetOf(window, control);
  return widget && gtk_widget_is_sensitive(widget);
}

std::optional<std::string> Text(std::string_view window, std::string_view control) {
  GtkWidget* w = widgetOf(window, control);
  if (!w) return std::nullopt;
  const char* t = nullptr;
  if (GTK_IS_ENTRY(w))
    t = gtk_entry_get_text(GTK_ENTRY(w));
  else if (GTK_IS_LABEL(w))
    t = gtk_label_get_text(GTK_LABEL(w));
  else if (GTK_IS_EXPANDER(w))
    t = gtk_expander_get_label(GTK_EXPANDER(w));
  else if (GTK_IS_COMBO_BOX_TEXT(w)) {
    gchar* s = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(w));
    std::string out = s ? s : "";
    g_free(s);
    return out;
  } else if (GTK_IS_BUTTON(w))
    t = gtk_button_get_label(GTK_BUTTON(w));
  else if (GTK_IS_WINDOW(w))
    t = gtk_window_get_title(GTK_WINDOW(w));
  return t ? std::optional<std::string>(t) : std::nullopt;
}

std::optional<bool> Active(std::string_view window, std::string_view control) {
  GtkWidget* w = widgetOf(window, control);
  if (w && GTK_IS_TOGGLE_BUTTON(w)) return static_cast<bool>(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)));
  if (w && GTK_IS_EXPANDER(w)) return static_cast<bool>(gtk_expander_get_expanded(GTK_EXPANDER(w)));
  return std::nullopt;
}

bool TakesInput(std::string_view window) {
  GtkWidget* top = GtkWindowWidget(window);
  if (!top) return false;
  GtkWidget* grab = gtk_grab_get_current();
  return !grab || gtk_widget_get_toplevel(grab) == top;
}

bool SaveScreenPng(std::string_view window, std::string_view control, const std::string& file) {
  GtkWidget* top = GtkWindowWidget(window);
  GtkWidget* widget = control.empty() ? (top ? gtk_bin_get_child(GTK_BIN(top)) : nullptr) : GtkControlWidget(window, control);
  if (!top || !widget || !gtk_widget_get_mapped(widget)) return false;
  int x = 0, y = 0;
  if (!gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y)) return false;
  gdk_display_sync(gdk_display_get_default());
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(top), x, y, gtk_widget_get_allocated_width(widget),
                                               gtk_widget_get_allocated_height(widget));
  if (!shot) return false;
  const bool ok = gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr);
  g_object_unref(shot);
  return ok;
}

bool AllSettled() {
  for (const std::string& w : GtkShownWindows())
    if (!GtkWindowSettled(w)) return false;
  return true;
}

StepRunner::StepRunner(std::vector<Step> steps, double secondsPerStep)
    : steps_(std::move(steps)), limit_(secondsPerStep) {}

StepRunner::~StepRunner() {
  if (timer_) CancelTimer(timer_);
}

void StepRunner::Start() {
  since_ = nowMs();
  timer_ = SetOneShotTimer(0, [this] { Tick(); });
}

void StepRunner::Tick() {
  timer_ = 0;
  if (!stuck_.empty()) {
    // Failed: end every loop until the program is gone.
    Quit(1);
    timer_ = SetOneShotTimer(5, [this] { Tick(); });
    return;
  }
  if (next_ >= steps_.size()) return;
  Step& step = steps_[next_];
  if (AllSettled() && (!step.ready || step.ready())) {
    ++next_;
    since_ = nowMs();
    if (step.act) step.act();
  } else if (nowMs() - since_ > static_cast<long long>(limit_ * 1000)) {
    stuck_ = step.what;
    // What the windows showed then, for the person reading the failure.
    if (const char* dir = std::getenv("LMD_ARTIFACT_DIR"))
      for (const std::string& w : GtkShownWindows())
        SaveScreenPng(w, "", std::string(dir) + "/stuck-" + w + ".png");
    Quit(1);
  }
  // The next look at the next turn of whichever loop runs.
  timer_ = SetOneShotTimer(2, [this] { Tick(); });
}

}  // namespace plat::ui::testing
