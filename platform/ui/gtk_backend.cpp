#include "platform/ui/gtk_backend.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/text/text.h"
#include "platform/win/clipboard.h"
#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/headless.h"

// ---- A container that places its children where the program designed them and moves or stretches them by
// their anchors when it is resized. Its minimum size is set by the program, so a window can be made smaller
// than its design.

namespace {

// A child's place, kept on the child widget.
struct ChildPlace {
  int left = 0, top = 0, width = 0, height = 0;
  unsigned anchors = plat::ui::kAnchorLeft | plat::ui::kAnchorTop;
};
constexpr const char* kPlaceKey = "lmd-place";

}  // namespace

extern "C" {

struct LmdPlace {
  GtkFixed parent;
  int designWidth, designHeight;  // the size its children's places refer to
  int minWidth, minHeight;
  gboolean fitChildren;  // the minimum size also takes in the children that keep their size (scrolling)
};
struct LmdPlaceClass {
  GtkFixedClass parent_class;
};

G_DEFINE_TYPE(LmdPlace, lmd_place, GTK_TYPE_FIXED)

}  // extern "C"

namespace {

LmdPlace* asPlace(GtkWidget* w) { return G_TYPE_CHECK_INSTANCE_CAST(w, lmd_place_get_type(), LmdPlace); }

ChildPlace placeOf(GtkWidget* child) {
  auto* p = static_cast<ChildPlace*>(g_object_get_data(G_OBJECT(child), kPlaceKey));
  return p ? *p : ChildPlace{};
}

// The extent of the children that keep their size: what a scrolling parent must be able to show.
void childExtent(GtkWidget* widget, int& width, int& height) {
  width = height = 0;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* l = children; l; l = l->next) {
    GtkWidget* child = GTK_WIDGET(l->data);
    if (!gtk_widget_get_visible(child)) continue;
    const ChildPlace p = placeOf(child);
    GtkRequisition min, nat;
    gtk_widget_get_preferred_size(child, &min, &nat);
    if (!(p.anchors & plat::ui::kAnchorRight)) width = std::max(width, p.left + std::max(p.width, min.width));
    if (!(p.anchors & plat::ui::kAnchorBottom)) height = std::max(height, p.top + std::max(p.height, min.height));
  }
  g_list_free(children);
}

void placePreferredWidth(GtkWidget* widget, gint* minimum, gint* natural) {
  LmdPlace* p = asPlace(widget);
  int w = 0, h = 0;
  if (p->fitChildren || p->designWidth == 0) childExtent(widget, w, h);
  *minimum = std::max(p->minWidth, p->fitChildren ? w : 0);
  *natural = std::max({*minimum, p->designWidth, w});
}

void placePreferredHeight(GtkWidget* widget, gint* minimum, gint* natural) {
  LmdPlace* p = asPlace(widget);
  int w = 0, h = 0;
  if (p->fitChildren || p->designHeight == 0) childExtent(widget, w, h);
  *minimum = std::max(p->minHeight, p->fitChildren ? h : 0);
  *natural = std::max({*minimum, p->designHeight, h});
}

// One axis: the place in the design and the anchors of both edges, for a parent grown by `grow`.
void anchored(int& pos, int& size, int grow, bool near, bool far) {
  if (near && far)
    size = std::max(size + grow, 0);
  else if (far)
    pos += grow;
  else if (!near)
    pos += grow / 2;
}

void placeSizeAllocate(GtkWidget* widget, GtkAllocation* a) {
  gtk_widget_set_allocation(widget, a);
  LmdPlace* p = asPlace(widget);
  const int growX = p->designWidth ? a->width - p->designWidth : 0;
  const int growY = p->designHeight ? a->height - p->designHeight : 0;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* l = children; l; l = l->next) {
    GtkWidget* child = GTK_WIDGET(l->data);
    if (!gtk_widget_get_visible(child)) continue;
    const ChildPlace c = placeOf(child);
    GtkRequisition min, nat;
    gtk_widget_get_preferred_size(child, &min, &nat);
    int x = c.left, y = c.top, w = c.width > 0 ? c.width : nat.width, h = c.height > 0 ? c.height : nat.height;
    anchored(x, w, growX, c.anchors & plat::ui::kAnchorLeft, c.anchors & plat::ui::kAnchorRight);
    anchored(y, h, growY, c.anchors & plat::ui::kAnchorTop, c.anchors & plat::ui::kAnchorBottom);
    GtkAllocation ca{a->x + x, a->y + y, std::max(w, min.width), std::max(h, min.height)};
    gtk_widget_size_allocate(child, &ca);
  }
  g_list_free(children);
}

}  // namespace

extern "C" {

static void lmd_place_class_init(LmdPlaceClass* klass) {
  GtkWidgetClass* w = GTK_WIDGET_CLASS(klass);
  w->get_preferred_width = placePreferredWidth;
  w->get_preferred_height = placePreferredHeight;
  w->size_allocate = placeSizeAllocate;
}

static void lmd_place_init(LmdPlace* self) {
  self->designWidth = self->designHeight = 0;
  self->minWidth = self->minHeight = 0;
  self->fitChildren = FALSE;
}

}  // extern "C"

namespace plat::ui {

namespace {

std::string u8(std::u16string_view text) { return Utf16ToUtf8(text); }

bool pump() {
  bool any = false;
  while (gtk_events_pending()) {
    gtk_main_iteration_do(FALSE);
    any = true;
  }
  return any;
}

GtkWidget* newPlace(int designWidth, int designHeight, int minWidth, int minHeight) {
  auto* w = static_cast<GtkWidget*>(g_object_new(lmd_place_get_type(), nullptr));
  LmdPlace* p = asPlace(w);
  p->designWidth = designWidth;
  p->designHeight = designHeight;
  p->minWidth = minWidth;
  p->minHeight = minHeight;
  return w;
}

void setPlace(GtkWidget* child, const ChildPlace& place) {
  auto* old = static_cast<ChildPlace*>(g_object_get_data(G_OBJECT(child), kPlaceKey));
  if (old && old->left == place.left && old->top == place.top && old->width == place.width &&
      old->height == place.height && old->anchors == place.anchors)
    return;
  g_object_set_data_full(G_OBJECT(child), kPlaceKey, new ChildPlace(place),
                         [](gpointer p) { delete static_cast<ChildPlace*>(p); });
  gtk_widget_queue_resize(child);
}

class GtkBackend;

// Where a widget's signal goes: the backend, the window and the control.
struct Sender {
  GtkBackend* backend;
  std::string window, control;
};

struct Control {
  std::string kind;
  GtkWidget* outer = nullptr;      // what its parent holds
  GtkWidget* widget = nullptr;     // what a person uses
  GtkWidget* children = nullptr;   // where its child controls go (containers)
  std::vector<std::u16string> items;
  int reportedWidth = 0, reportedHeight = 0;  // a scroll box's size as the program last knew it
  std::string lastText = "\x01";              // an entry's text as the program last gave it
};

struct Window {
  GtkWidget* window = nullptr;
  GtkWidget* client = nullptr;
  WindowStyle style;
  bool styled = false;
  std::map<std::string, Control, std::less<>> controls;
  std::vector<std::unique_ptr<Sender>> senders;
  int autoTop = 8;             // where the next control without a place goes
  bool drawPending = true;     // changed since it was last drawn
  int resizesUnderWay = 0;     // resize input posted, not yet handed to the program
  int clientWidth = 0, clientHeight = 0;
};

std::string kindOf(const ControlState& c) {
  if (!c.kind.empty()) return c.kind;
  return c.name.find("Button") != std::string::npos ? "button" : "label";
}

bool isContainer(const std::string& kind) {
  return kind == "panel" || kind == "scrollbox" || kind == "group" || kind == "categories" || kind == "category";
}

float xalignOf(const std::string& align) { return align == "center" ? 0.5f : align == "right" ? 1.0f : 0.0f; }

// The window's font: the design's face where it is installed, else the system's sans face.
void applyWindowCss(GtkWidget* window) {
  static GtkCssProvider* css = [] {
    GtkCssProvider* p = gtk_css_provider_new();
    gtk_css_provider_load_from_data(p,
                                    "window.lmd { font-family: Tahoma, \"DejaVu Sans\", Sans; font-size: 12px; }"
                                    "window.lmd entry { min-height: 22px; padding-top: 2px; padding-bottom: 2px; }"
                                    "window.lmd button { min-height: 20px; padding: 2px 8px; }"
                                    "window.lmd spinbutton button { min-width: 14px; padding-left: 4px; "
                                    "padding-right: 4px; }"
                                    "window.lmd spinbutton entry { min-width: 24px; }"
                                    "window.lmd combobox button { min-height: 20px; }"
                                    "window.lmd button.lmd-speed { padding: 2px 4px; min-width: 0; }"
                                    "window.lmd progressbar.lmd-thin trough, window.lmd progressbar.lmd-thin "
                                    "progress { min-height: 3px; }",
                                    -1, nullptr);
    return p;
  }();
  GtkStyleContext* sc = gtk_widget_get_style_context(window);
  gtk_style_context_add_class(sc, "lmd");
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Input is handled at the turns of the program's event loop only, never inside the program's calls into the
// backend: a handler that updates its window does not meet the next click halfway.
class GtkBackend : public Backend {
 public:
  GtkBackend() {
    SetEventSource([](const LoopTurn&) { return pump(); });
    // Text the programs put on the clipboard goes to the desktop's, on the loop's thread.
    plat::clip::SetListener([](UINT format, std::string_view bytes) {
      if (format != CF_OEMTEXT && format != CF_TEXT && format != CF_UNICODETEXT) return;
      std::u16string text;
      if (format == CF_UNICODETEXT)
        text.assign(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
      else
        text = AnsiToUtf16(bytes);
      if (const size_t end = text.find(u'\0'); end != std::u16string::npos) text.resize(end);
      Post([utf8 = u8(text)] {
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), static_cast<gint>(utf8.size()));
      });
    });
  }
  ~GtkBackend() override {
    plat::clip::SetListener(nullptr);
    SetEventSource(nullptr);
    for (auto& [name, w] : windows_) gtk_widget_destroy(w.window);
    windows_.clear();
    pump();
  }

  // A signal of a widget while the program is not updating it.
  void Send(const Sender& from, const std::string& action, nlohmann::json value) {
    if (updating_) return;
    Deliver(UserInput{from.window, from.control, action, std::move(value)});
  }

  BackendKind kind() const override { return BackendKind::Gtk; }

  int MessageBox(std::u16string_view text, std::u16string_view caption, UINT style) override {
    GtkMessageType type = GTK_MESSAGE_OTHER;
    switch (style & MB_ICONMASK) {
      case MB_ICONERROR: type = GTK_MESSAGE_ERROR; break;
      case MB_ICONQUESTION: type = GTK_MESSAGE_QUESTION; break;
      case MB_ICONWARNING: type = GTK_MESSAGE_WARNING; break;
      case MB_ICONINFORMATION: type = GTK_MESSAGE_INFO; break;
      default: break;
    }
    GtkWidget* dialog = gtk_message_dialog_new(owner(""), GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                               u8(text).c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), u8(caption).c_str());
    std::vector<std::pair<const char*, int>> buttons;
    switch (style & MB_TYPEMASK) {
      case MB_OKCANCEL: buttons = {{"OK", kIdOk}, {"Cancel", kIdCancel}}; break;
      case MB_ABORTRETRYIGNORE: buttons = {{"Abort", kIdAbort}, {"Retry", kIdRetry}, {"Ignore", kIdIgnore}}; break;
      case MB_YESNOCANCEL: buttons = {{"Yes", kIdYes}, {"No", kIdNo}, {"Cancel", kIdCancel}}; break;
      case MB_YESNO: buttons = {{"Yes", kIdYes}, {"No", kIdNo}}; break;
      case MB_RETRYCANCEL: buttons = {{"Retry", kIdRetry}, {"Cancel", kIdCancel}}; break;
      default: buttons = {{"OK", kIdOk}}; break;
    }
    Window& w = adopt("messageBox", dialog);
    for (const auto& [label, id] : buttons) {
      GtkWidget* b = gtk_dialog_add_button(GTK_DIALOG(dialog), label, id);
      std::string name = AnswerName(id);
      w.controls[name] = Control{"button", b, b, nullptr, {}};
    }
    const size_t def = std::min<size_t>((style & MB_DEFMASK) >> 8, buttons.size() - 1);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), buttons[def].second);
    int answer = runModal("messageBox");
    if (answer < 0) {
      // Closed by the window frame: Cancel where there is one, else the only button.
      answer = buttons.size() == 1 ? buttons[0].second : kIdCancel;
      for (const auto& b : buttons)
        if (b.second == kIdNo && buttons.size() == 2) answer = kIdNo;
    }
    return answer;
  }

  std::optional<std::u16string> OpenFileDialog(std::u16string_view title, std::u16string_view filter) override {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(u8(title).c_str(), owner(""), GTK_FILE_CHOOSER_ACTION_OPEN,
                                                    "Cancel", GTK_RESPONSE_CANCEL, "Open", GTK_RESPONSE_ACCEPT,
                                                    nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    // "Description|*.a;*.b|Description|*.c"
    const std::string f = u8(filter);
    size_t pos = 0;
    while (pos < f.size()) {
      const size_t bar = f.find('|', pos);
      if (bar == std::string::npos) break;
      size_t end = f.find('|', bar + 1);
      if (end == std::string::npos) end = f.size();
      GtkFileFilter* ff = gtk_file_filter_new();
      gtk_file_filter_set_name(ff, f.substr(pos, bar - pos).c_str());
      const std::string patterns = f.substr(bar + 1, end - bar - 1);
      for (size_t p = 0; p <= patterns.size();) {
        size_t semi = patterns.find(';', p);
        if (semi == std::string::npos) semi = patterns.size();
        if (semi > p) gtk_file_filter_add_pattern(ff, patterns.substr(p, semi - p).c_str());
        p = semi + 1;
      }
      gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), ff);
      pos = end + 1;
    }
    Window& w = adopt("openFile", dialog);
    for (const auto& [name, id] : {std::pair{"ok", GTK_RESPONSE_ACCEPT}, std::pair{"cancel", GTK_RESPONSE_CANCEL}}) {
      GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), id);
      w.controls[name] = Control{"button", b, b, nullptr, {}};
    }
    std::optional<std::u16string> result;
    // The dialog stays until the answer is read.
    const int response = runModal("openFile", [&](int r) {
      if (r != GTK_RESPONSE_ACCEPT) return;
      gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
      if (name) result = Utf8ToUtf16(name);
      g_free(name);
    });
    (void)response;
    return result;
  }

  // A form of the dialog's fields: texts as entries, numbers as spin buttons; "printer" is shown only, or
  // picked from "printers". Optional: "caption", "labels" and "units" by field, "buttons" {"ok", "cancel"},
  // "size" {"width", "height"} of the client area, "align" by field ("right"), "owner" (a window's name),
  // "order" (the fields' keys from the top).
  int RunDialog(std::string_view name, nlohmann::json& data) override {
    const std::string title = data.contains("caption") && data["caption"].is_string()
                                  ? data["caption"].get<std::string>()
                                  : name == "driverProperties" ? "Printer properties" : std::string(name);
    const bool choice = data.contains("printers") && data["printers"].is_array() && data.contains("printer") &&
                        data["printer"].is_number_integer();
    auto text = [&](const char* group, const std::string& key, const std::string& fallback) {
      const auto g = data.find(group);
      if (g == data.end() || !g->is_object()) return fallback;
      const auto t = g->find(key);
      return t != g->end() && t->is_string() ? t->get<std::string>() : fallback;
    };
    auto number = [&](const char* group, const char* key) {
      const auto g = data.find(group);
      if (g == data.end() || !g->is_object()) return 0;
      const auto t = g->find(key);
      return t != g->end() && t->is_number_integer() ? t->get<int>() : 0;
    };
    const std::string ownerName = data.contains("owner") && data["owner"].is_string() ? data["owner"].get<std::string>() : "";
    const std::string ok = text("buttons", "ok", "OK"), cancel = text("buttons", "cancel", "Cancel");
    GtkWidget* dialog = gtk_dialog_new_with_buttons(title.c_str(), owner(ownerName), GTK_DIALOG_MODAL, ok.c_str(),
                                                    GTK_RESPONSE_OK, cancel.c_str(), GTK_RESPONSE_CANCEL, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    if (const int w = number("size", "width"), h = number("size", "height"); w > 0 && h > 0) {
      gtk_window_set_default_size(GTK_WINDOW(dialog), w, h);
      gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    }
    GtkWidget* grid = gtk_grid_new();
    gtk_grid_set_row_spacing(GTK_GRID(grid), 8);
    gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
    gtk_container_set_border_width(GTK_CONTAINER(grid), 12);
    gtk_widget_set_vexpand(grid, TRUE);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), grid);
    Window& win = adopt(name, dialog);
    for (const auto& [key, id] : {std::pair{"ok", GTK_RESPONSE_OK}, std::pair{"cancel", GTK_RESPONSE_CANCEL}}) {
      GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), id);
      win.controls[key] = Control{"button", b, b, nullptr, {}};
    }
    std::map<std::string, GtkWidget*> edits;
    int row = 0;
    // The fields in the order given, then the others.
    std::vector<std::string> keys;
    if (const auto order = data.find("order"); order != data.end() && order->is_array())
      for (const auto& k : *order)
        if (k.is_string() && data.contains(k.get<std::string>())) keys.push_back(k.get<std::string>());
    for (auto it = data.begin(); it != data.end(); ++it)
      if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) keys.push_back(it.key());
    for (const std::string& key : keys) {
      const auto it = data.find(key);
      if (it.key() == "caption" || it.key() == "labels" || it.key() == "units" || it.key() == "buttons" ||
          it.key() == "size" || it.key() == "align" || it.key() == "owner" || it.key() == "order" ||
          (choice && it.key() == "printers"))
        continue;
      GtkWidget* label = gtk_label_new(text("labels", it.key(), it.key()).c_str());
      gtk_label_set_xalign(GTK_LABEL(label), 0);
      gtk_grid_attach(GTK_GRID(grid), label, 0, row, 1, 1);
      const std::string unit = text("units", it.key(), "");
      if (!unit.empty()) {
        GtkWidget* u = gtk_label_new(unit.c_str());
        gtk_label_set_xalign(GTK_LABEL(u), 0);
        gtk_grid_attach(GTK_GRID(grid), u, 2, row, 1, 1);
      }
      GtkWidget* edit = nullptr;
      if (choice && it.key() == "printer") {
        // A list of printers to pick from, which opens on typing; the field is the position picked.
        edit = gtk_combo_box_text_new();
        for (const auto& p : data["printers"])
          gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(edit), p.is_string() ? p.get<std::string>().c_str() : "");
        gtk_combo_box_set_active(GTK_COMBO_BOX(edit), it->get<int>());
        g_signal_connect(edit, "key-press-event", G_CALLBACK(+[](GtkWidget* w, GdkEventKey* e, gpointer) -> gboolean {
                           if (e->keyval < 0x20 || e->keyval > 0x7e) return FALSE;
                           gtk_combo_box_popup(GTK_COMBO_BOX(w));
                           return FALSE;
                         }),
                         nullptr);
        gtk_widget_set_hexpand(edit, TRUE);
        edits[it.key()] = edit;
      } else if (it.key() == "printer" || (!it->is_number() && !it->is_string())) {
        edit = gtk_label_new(it->is_string() ? it->get<std::string>().c_str() : it->dump().c_str());
        gtk_label_set_xalign(GTK_LABEL(edit), 0);
      } else if (it->is_number()) {
        edit = gtk_spin_button_new_with_range(-2147483648.0, 2147483647.0, 1);
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(edit), it->get<double>());
        edits[it.key()] = edit;
      } else {
        edit = gtk_entry_new();
        gtk_entry_set_text(GTK_ENTRY(edit), it->get<std::string>().c_str());
        gtk_entry_set_activates_default(GTK_ENTRY(edit), TRUE);
        if (text("align", it.key(), "") == "right") gtk_entry_set_alignment(GTK_ENTRY(edit), 1);
        edits[it.key()] = edit;
      }
      win.controls[it.key()] = Control{"edit", edit, edit, nullptr, {}};
      gtk_grid_attach(GTK_GRID(grid), edit, 1, row++, 1, 1);
    }
    gtk_widget_show_all(grid);
    // The fields go back also when cancelled: a caller may keep what was typed.
    const int response = runModal(name, [&](int) {
      for (const auto& [key, edit] : edits) {
        if (GTK_IS_COMBO_BOX(edit))
          data[key] = gtk_combo_box_get_active(GTK_COMBO_BOX(edit));
        else if (GTK_IS_SPIN_BUTTON(edit))
          data[key] = gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(edit));
        else
          data[key] = gtk_entry_get_text(GTK_ENTRY(edit));
      }
    });
    return response == GTK_RESPONSE_OK ? kIdOk : kIdCancel;
  }

  void SetWindowStyle(std::string_view window, const WindowStyle& style) override {
    Window& w = windows_[std::string(window)];
    w.style = style;
    w.styled = true;
  }

  void WindowShown(std::string_view window, std::u16string_view caption) override {
    Window& w = windows_[std::string(window)];
    if (!w.window) create(w, std::string(window));
    gtk_window_set_title(GTK_WINDOW(w.window), u8(caption).c_str());
    if (w.style.dialog) {
      // Centred over its owner, or on the screen when that is not shown.
      GtkWindow* parent = owner(w.style.owner, window);
      gtk_window_set_transient_for(GTK_WINDOW(w.window), parent);
      gtk_window_set_position(GTK_WINDOW(w.window), parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    }
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), window), shownOrder_.end());
    shownOrder_.emplace_back(window);
    gtk_widget_show(w.client);
    gtk_widget_show(w.window);
    changed(w);
  }

  void WindowHidden(std::string_view window) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return;
    gtk_widget_hide(it->second.window);
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), window), shownOrder_.end());
  }

  void WindowClosed(std::string_view window) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    if (it->second.window) gtk_widget_destroy(it->second.window);
    windows_.erase(it);
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), window), shownOrder_.end());
  }

  // A report list fills the window's client area: a mark (info, question, warning, error) indented by the
  // row's level, then the row's columns.
  void ListRowAdded(std::string_view window, int index, const std::vector<std::u16string>& columns, int indent,
                    int image) override {
    GtkListStore* store = listOf(window, true);
    if (!store) return;
    const int rows = gtk_tree_model_iter_n_children(GTK_TREE_MODEL(store), nullptr);
    static const char* const kIcons[] = {"dialog-information", "dialog-question", "dialog-warning", "dialog-error"};
    GtkTreeIter it;
    gtk_list_store_insert(store, &it, index < 0 || index > rows ? rows : index);
    gtk_list_store_set(store, &it, kListIcon, image >= 0 && image < 4 ? kIcons[image] : nullptr, kListIndent,
                       16 * std::max(0, indent), -1);
    for (size_t i = 0; i < columns.size() && i < kListTexts; ++i)
      gtk_list_store_set(store, &it, kListText + static_cast<int>(i), u8(columns[i]).c_str(), -1);
    changed(windows_[std::string(window)]);
  }

  void ListRowDeleted(std::string_view window, int index) override {
    GtkListStore* store = listOf(window, false);
    GtkTreeIter it;
    if (!store || !gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store), &it, nullptr, index)) return;
    gtk_list_store_remove(store, &it);
    changed(windows_[std::string(window)]);
  }

  void ListCleared(std::string_view window) override {
    if (GtkListStore* store = listOf(window, false)) {
      gtk_list_store_clear(store);
      changed(windows_[std::string(window)]);
    }
  }

  void WindowEnabled(std::string_view window, bool enabled) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return;
    gtk_widget_set_sensitive(it->second.window, enabled);
    changed(it->second);
  }

  void WindowTopmost(std::string_view window, bool topmost) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return;
    gtk_window_set_keep_above(GTK_WINDOW(it->second.window), topmost);
    // Above all others: also to the front, with the input focus.
    if (topmost && gtk_widget_get_visible(it->second.window)) gtk_window_present(GTK_WINDOW(it->second.window));
  }

  void WindowMoved(std::string_view window, int left, int top) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return;
    gtk_window_move(GTK_WINDOW(it->second.window), left, top);
  }

  // The active window of the screen when a window manager tells it and it is not one of ours.
  std::optional<WindowBounds> ForegroundWindow() override {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GdkWindow* active = gdk_screen_get_active_window(gdk_screen_get_default());
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (!active) return std::nullopt;
    std::optional<WindowBounds> bounds;
    bool ours = false;
    for (auto& [name, w] : windows_)
      if (w.window && gtk_widget_get_window(w.window) == active) ours = true;
    if (!ours) {
      GdkRectangle r;
      gdk_window_get_frame_extents(active, &r);
      bounds = WindowBounds{r.x, r.y, r.width, r.height};
    }
    g_object_unref(active);
    return bounds;
  }

  void ControlsChanged(std::string_view window, const std::vector<ControlState>& controls) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return;
    Window& w = it->second;
    updating_ = true;
    for (const ControlState& c : controls) {
      auto found = w.controls.find(c.name);
      if (found == w.controls.end()) found = w.controls.emplace(c.name, make(w, std::string(window), c)).first;
      update(w, found->second, c);
    }
    updating_ = false;
    changed(w);
  }

  void ImageChanged(std::string_view window, std::string_view control, cairo_surface_t* image) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window || !image) return;
    Window& w = it->second;
    auto found = w.controls.find(control);
    if (found == w.controls.end()) {
      ControlState c;
      c.name = std::string(control);
      c.kind = "image";
      found = w.controls.emplace(c.name, make(w, std::string(window), c)).first;
      gtk_widget_show(found->second.outer);
    }
    GtkWidget* widget = found->second.widget;
    if (!GTK_IS_IMAGE(widget)) return;
    // The image keeps its own copy; the caller's surface is read during the call only.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    gtk_image_set_from_surface(GTK_IMAGE(widget), copy);
    cairo_surface_destroy(copy);
    changed(w);
  }

  bool SavePng(std::string_view window, const std::string& file) {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return false;
    GtkWidget* widget = it->second.window;
    // Lay the window out now; it may not have been mapped yet.
    gtk_container_check_resize(GTK_CONTAINER(widget));
    pump();
    const int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
  }

  GtkWidget* windowWidget(std::string_view window) const {
    const auto it = windows_.find(std::string(window));
    return it == windows_.end() || !it->second.window ? nullptr : it->second.window;
  }

  GtkWidget* controlWidget(std::string_view window, std::string_view control) const {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return nullptr;
    const auto c = it->second.controls.find(control);
    return c == it->second.controls.end() ? nullptr : c->second.widget;
  }

  const std::vector<std::string>& shown() const { return shownOrder_; }

  bool settled(std::string_view window) const {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !it->second.window) return false;
    const Window& w = it->second;
    return gtk_widget_get_mapped(w.window) && !w.drawPending && w.resizesUnderWay == 0;
  }

 private:
  // The window a dialog belongs to: the named one when it is on the screen, else the last shown one.
  GtkWindow* owner(const std::string& name, std::string_view except = {}) const {
    if (!name.empty())
      if (GtkWidget* w = windowWidget(name); w && gtk_widget_get_visible(w)) return GTK_WINDOW(w);
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
      if (*it == except) continue;
      if (GtkWidget* w = windowWidget(*it); w && gtk_widget_get_visible(w)) return GTK_WINDOW(w);
    }
    return nullptr;
  }

  // A dialog the backend runs itself, known by name while it is shown.
  Window& adopt(std::string_view name, GtkWidget* dialog) {
    Window& w = windows_[std::string(name)];
    if (w.window && w.window != dialog) gtk_widget_destroy(w.window);
    w = Window{};
    w.window = dialog;
    w.client = dialog;
    applyWindowCss(dialog);
    gtk_window_set_position(GTK_WINDOW(dialog), gtk_window_get_transient_for(GTK_WINDOW(dialog))
                                                    ? GTK_WIN_POS_CENTER_ON_PARENT
                                                    : GTK_WIN_POS_CENTER);
    track(w);
    return w;
  }

  // Shows a dialog made by adopt() and runs the program's loop until it is answered; `answered` reads the
  // dialog before it goes. Another Quit ending the loop first closes the dialog as cancelled and is passed on.
  int runModal(std::string_view name, const std::function<void(int)>& answered = {}) {
    const std::string key(name);
    GtkWidget* dialog = windows_[key].window;
    struct Run {
      int response = GTK_RESPONSE_NONE;
      bool done = false;
    } run;
    const gulong id = g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog*, gint r, gpointer p) {
                                         auto* run = static_cast<Run*>(p);
                                         if (run->done) return;
                                         run->response = r;
                                         run->done = true;
                                         Quit(0);
                                       }),
                                       &run);
    shownOrder_.push_back(key);
    gtk_widget_show(dialog);
    changed(windows_[key]);
    int code = 0;
    while (!run.done) {
      code = RunLoop();
      if (!run.done) {
        run.done = true;
        run.response = GTK_RESPONSE_CANCEL;
        Post([code] { Quit(code); });
      }
    }
    g_signal_handler_disconnect(dialog, id);
    if (answered) answered(run.response);
    WindowClosed(key);
    return run.response;
  }

  static constexpr int kListIcon = 0, kListIndent = 1, kListText = 2, kListTexts = 4;

  // The report list of a window, its control "list"; made when `make` (the window too, not shown), filling the
  // client area when the program gave it no place.
  GtkListStore* listOf(std::string_view window, bool make) {
    const auto found = windows_.find(std::string(window));
    if (found == windows_.end() && !make) return nullptr;
    Window& w = windows_[std::string(window)];
    if (!w.window) {
      if (!make) return nullptr;
      create(w, std::string(window));
    }
    auto c = w.controls.find("list");
    if (c == w.controls.end()) {
      if (!make) return nullptr;
      LmdPlace* place = asPlace(w.client);
      if (place->designWidth <= 0 || place->designHeight <= 0) {
        place->designWidth = 480;
        place->designHeight = 320;
      }
      ControlState list("list", true, true, u"", "list");
      list.width = place->designWidth, list.height = place->designHeight, list.anchors = kAnchorAll;
      c = w.controls.emplace("list", this->make(w, std::string(window), list)).first;
      gtk_widget_show_all(c->second.outer);
    }
    if (!GTK_IS_TREE_VIEW(c->second.widget)) return nullptr;
    return GTK_LIST_STORE(gtk_tree_view_get_model(GTK_TREE_VIEW(c->second.widget)));
  }

  // A report list: a mark (info, question, warning, error) indented by the row's level and the first column's
  // text, then the other columns; headed by `items` when given, at `columnWidths`.
  static GtkWidget* newReportList(const ControlState& c, GtkWidget** scrollOut) {
    GtkListStore* store = gtk_list_store_new(kListText + kListTexts, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING,
                                             G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), !c.items.empty());
    auto title = [&](size_t i) { return i < c.items.size() ? u8(c.items[i]) : std::string(); };
    auto width = [&](GtkTreeViewColumn* col, size_t i) {
      if (i < c.columnWidths.size() && c.columnWidths[i] > 0) {
        gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(col, c.columnWidths[i]);
        gtk_tree_view_column_set_resizable(col, TRUE);
      }
    };
    GtkTreeViewColumn* first = gtk_tree_view_column_new();
    gtk_tree_view_column_set_title(first, title(0).c_str());
    GtkCellRenderer* icon = gtk_cell_renderer_pixbuf_new();
    gtk_tree_view_column_pack_start(first, icon, FALSE);
    gtk_tree_view_column_add_attribute(first, icon, "icon-name", kListIcon);
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_cell_renderer_set_alignment(text, 0, 0.5);
    gtk_tree_view_column_pack_start(first, text, TRUE);
    gtk_tree_view_column_add_attribute(first, text, "text", kListText);
    gtk_tree_view_column_add_attribute(first, text, "xpad", kListIndent);
    if (c.columnWidths.empty()) gtk_tree_view_column_set_expand(first, TRUE);
    width(first, 0);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), first);
    const int columns = c.items.empty() ? kListTexts : std::min<int>(kListTexts, static_cast<int>(c.items.size()));
    for (int i = 1; i < columns; ++i) {
      GtkTreeViewColumn* col = gtk_tree_view_column_new_with_attributes(
          title(static_cast<size_t>(i)).c_str(), gtk_cell_renderer_text_new(), "text", kListText + i, nullptr);
      width(col, static_cast<size_t>(i));
      gtk_tree_view_append_column(GTK_TREE_VIEW(view), col);
    }
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_widget_show(view);
    *scrollOut = scroll;
    return view;
  }

  // Draws of a toplevel, for settled(): a change by the program or by a person's input waits for the next.
  void track(Window& w) {
    // The windows go before the backend does.
    g_signal_connect_after(w.window, "draw", G_CALLBACK(+[](GtkWidget* widget, cairo_t*, gpointer p) -> gboolean {
                             static_cast<GtkBackend*>(p)->Drawn(widget, false);
                             return FALSE;
                           }),
                           this);
    g_signal_connect(w.window, "event-after", G_CALLBACK(+[](GtkWidget* widget, GdkEvent* e, gpointer p) {
                       switch (e->type) {
                         case GDK_KEY_PRESS: case GDK_KEY_RELEASE: case GDK_BUTTON_PRESS: case GDK_BUTTON_RELEASE:
                           static_cast<GtkBackend*>(p)->Drawn(widget, true);
                           break;
                         default: break;
                       }
                     }),
                     this);
  }

  void Drawn(GtkWidget* widget, bool pending) {
    for (auto& [name, win] : windows_)
      if (win.window == widget) {
        win.drawPending = pending;
        if (pending) gtk_widget_queue_draw(widget);
      }
  }

  void changed(Window& w) {
    w.drawPending = true;
    if (w.window) gtk_widget_queue_draw(w.window);
  }

  void create(Window& w, const std::string& window) {
    w.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    applyWindowCss(w.window);
    auto sender = std::make_unique<Sender>(Sender{this, window, ""});
    Sender* s = sender.get();
    w.senders.push_back(std::move(sender));
    // The close box asks the program, which closes the window itself.
    g_signal_connect(w.window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer p) -> gboolean {
                       auto* s = static_cast<Sender*>(p);
                       s->backend->Send(*s, "close", nullptr);
                       return TRUE;
                     }),
                     s);
    const WindowStyle& st = w.style;
    if (st.clientWidth > 0 && st.clientHeight > 0) {
      const int minW = st.resizable ? st.minWidth : st.clientWidth, minH = st.resizable ? st.minHeight : st.clientHeight;
      w.client = newPlace(st.clientWidth, st.clientHeight, minW, minH);
      gtk_window_set_default_size(GTK_WINDOW(w.window), st.clientWidth, st.clientHeight);
      w.clientWidth = st.clientWidth;
      w.clientHeight = st.clientHeight;
    } else {
      w.client = newPlace(0, 0, 0, 0);
      gtk_window_set_default_size(GTK_WINDOW(w.window), 480, 320);
    }
    gtk_window_set_resizable(GTK_WINDOW(w.window), st.resizable);
    if (st.dialog) {
      gtk_window_set_modal(GTK_WINDOW(w.window), TRUE);
      gtk_window_set_type_hint(GTK_WINDOW(w.window), GDK_WINDOW_TYPE_HINT_DIALOG);
      gtk_window_set_skip_taskbar_hint(GTK_WINDOW(w.window), TRUE);
    } else {
      gtk_window_set_position(GTK_WINDOW(w.window), GTK_WIN_POS_CENTER);
    }
    if (st.tool) {
      // Enter anywhere in it is the window's own command, as a dialog's default button.
      g_signal_connect(w.window, "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* e, gpointer p) -> gboolean {
                         if (e->keyval != GDK_KEY_Return && e->keyval != GDK_KEY_KP_Enter) return FALSE;
                         auto* s = static_cast<Sender*>(p);
                         s->backend->Send(*s, "key", "Enter");
                         return TRUE;
                       }),
                       s);
    }
    gtk_container_add(GTK_CONTAINER(w.window), w.client);
    // The window's new client size goes to the program after the layout pass.
    g_signal_connect(w.client, "size-allocate", G_CALLBACK(+[](GtkWidget*, GdkRectangle* a, gpointer p) {
                       auto* s = static_cast<Sender*>(p);
                       s->backend->ClientResized(*s, a->width, a->height);
                     }),
                     s);
    track(w);
  }

  void ClientResized(const Sender& s, int width, int height) {
    const auto it = windows_.find(s.window);
    if (it == windows_.end()) return;
    Window& w = it->second;
    if (w.clientWidth == width && w.clientHeight == height) return;
    w.clientWidth = width;
    w.clientHeight = height;
    postResize(w, s, width, height);
  }

  void ScrollBoxResized(const Sender& s, int width, int height) {
    const auto it = windows_.find(s.window);
    if (it == windows_.end()) return;
    const auto c = it->second.controls.find(s.control);
    if (c == it->second.controls.end()) return;
    if (c->second.reportedWidth == width && c->second.reportedHeight == height) return;
    c->second.reportedWidth = width;
    c->second.reportedHeight = height;
    postResize(it->second, s, width, height);
  }

  void postResize(Window& w, const Sender& s, int width, int height) {
    ++w.resizesUnderWay;
    Post([this, window = s.window, control = s.control, width, height] {
      const auto it = windows_.find(window);
      if (it == windows_.end()) return;
      --it->second.resizesUnderWay;
      Deliver(UserInput{window, control, "resize", {{"width", width}, {"height", height}}});
    });
  }

  // Where a control's widget goes: into its parent container, else the window's client area.
  void placeIn(Window& w, const ControlState& c, GtkWidget* outer) {
    const auto parent = c.parent.empty() ? w.controls.end() : w.controls.find(c.parent);
    if (parent != w.controls.end() && parent->second.kind == "categories") {
      gtk_box_pack_start(GTK_BOX(parent->second.children), outer, FALSE, FALSE, 0);
      return;
    }
    GtkWidget* into = parent != w.controls.end() && parent->second.children ? parent->second.children : w.client;
    ChildPlace place{c.left, c.top, c.width, c.height, c.anchors};
    if (!c.placed() && into == w.client) {
      // No place: below the last control so placed.
      GtkRequisition min, nat;
      gtk_widget_get_preferred_size(outer, &min, &nat);
      place = ChildPlace{8, w.autoTop, 0, 0, kAnchorLeft | kAnchorTop};
      w.autoTop += std::max(nat.height, 20) + 4;
    }
    setPlace(outer, place);
    gtk_fixed_put(GTK_FIXED(into), outer, 0, 0);
  }

  Control make(Window& w, const std::string& window, const ControlState& c) {
    auto sender = std::make_unique<Sender>(Sender{this, window, c.name});
    Sender* p = sender.get();
    w.senders.push_back(std::move(sender));
    Control out;
    out.kind = kindOf(c);
    const std::string& kind = out.kind;
    GtkWidget* widget = nullptr;
    if (kind == "button" || kind == "speedbutton") {
      widget = gtk_button_new();
      if (kind == "speedbutton") {
        gtk_button_set_relief(GTK_BUTTON(widget), GTK_RELIEF_NONE);
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), "lmd-speed");
      }
      // Flat page buttons leave the focus where it is; others take it, so a box being typed in is left first.
      if (kind == "speedbutton") gtk_widget_set_focus_on_click(widget, FALSE);
      g_signal_connect(widget, "clicked", G_CALLBACK(+[](GtkButton*, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         s->backend->Send(*s, "click", nullptr);
                       }),
                       p);
    } else if (kind == "radio") {
      // One group with the radio buttons made before it in the same parent.
      GSList* group = nullptr;
      for (const auto& [name, other] : w.controls)
        if (other.kind == "radio" && gtk_widget_get_parent(other.outer) &&
            parentName(w, other.outer) == c.parent) {
          group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(other.widget));
          break;
        }
      widget = gtk_radio_button_new(group);
      // Only the one chosen tells: the one left is cleared before it, and the program, still holding it
      // chosen, would choose it again.
      g_signal_connect(widget, "toggled", G_CALLBACK(+[](GtkToggleButton* b, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         if (gtk_toggle_button_get_active(b)) s->backend->Send(*s, "check", true);
                       }),
                       p);
    } else if (kind == "check") {
      widget = gtk_check_button_new();
      g_signal_connect(widget, "toggled", G_CALLBACK(+[](GtkToggleButton* b, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         s->backend->Send(*s, "check", static_cast<bool>(gtk_toggle_button_get_active(b)));
                       }),
                       p);
    } else if (kind == "combo") {
      widget = gtk_combo_box_text_new();
      g_signal_connect(widget, "changed", G_CALLBACK(+[](GtkComboBox* b, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         s->backend->Send(*s, "select", gtk_combo_box_get_active(b));
                       }),
                       p);
    } else if (kind == "edit" || kind == "spin") {
      if (kind == "spin") {
        widget = gtk_spin_button_new_with_range(0, 2147483647.0, 1);
        gtk_spin_button_set_update_policy(GTK_SPIN_BUTTON(widget), GTK_UPDATE_ALWAYS);
        // The box's own width, not one for the widest number of its range.
        gtk_entry_set_width_chars(GTK_ENTRY(widget), 2);
      } else {
        widget = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(widget), 2);
      }
      if (kind == "spin") {
        // A spin box tells its text when it is left or Enter is pressed, once it has brought the number into
        // its range, as spin boxes do: the digits typed on the way are not numbers to correct yet.
        g_signal_connect_after(widget, "focus-out-event", G_CALLBACK(+[](GtkWidget* e, GdkEvent*, gpointer d) -> gboolean {
                                 auto* s = static_cast<Sender*>(d);
                                 s->backend->Send(*s, "text", gtk_entry_get_text(GTK_ENTRY(e)));
                                 return FALSE;
                               }),
                               p);
        g_signal_connect_after(widget, "activate", G_CALLBACK(+[](GtkEntry* e, gpointer d) {
                                 auto* s = static_cast<Sender*>(d);
                                 s->backend->Send(*s, "text", gtk_entry_get_text(e));
                               }),
                               p);
      } else {
        g_signal_connect(widget, "changed", G_CALLBACK(+[](GtkEditable* e, gpointer d) {
                           auto* s = static_cast<Sender*>(d);
                           s->backend->Send(*s, "text", gtk_entry_get_text(GTK_ENTRY(e)));
                         }),
                         p);
        g_signal_connect(widget, "activate", G_CALLBACK(+[](GtkEntry*, gpointer d) {
                           auto* s = static_cast<Sender*>(d);
                           s->backend->Send(*s, "key", "Enter");
                         }),
                         p);
      }
    } else if (kind == "list") {
      GtkWidget* scroll = nullptr;
      out.widget = newReportList(c, &scroll);
      out.outer = scroll;
      placeIn(w, c, scroll);
      return out;
    } else if (kind == "image") {
      widget = gtk_image_new();
    } else if (kind == "progress") {
      widget = gtk_progress_bar_new();
      gtk_style_context_add_class(gtk_widget_get_style_context(widget), "lmd-thin");
    } else if (kind == "panel") {
      widget = newPlace(c.width, c.height, 0, 0);
      out.children = widget;
    } else if (kind == "group") {
      widget = gtk_frame_new("");
      out.children = newPlace(c.width, c.height, 0, 0);
      gtk_container_add(GTK_CONTAINER(widget), out.children);
      gtk_widget_show(out.children);
    } else if (kind == "scrollbox") {
      widget = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
      out.children = newPlace(c.width, c.height, 0, 0);
      asPlace(out.children)->fitChildren = TRUE;
      gtk_container_add(GTK_CONTAINER(widget), out.children);
      gtk_widget_show_all(widget);
      out.reportedWidth = c.width;
      out.reportedHeight = c.height;
      g_signal_connect(widget, "size-allocate", G_CALLBACK(+[](GtkWidget*, GdkRectangle* a, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         s->backend->ScrollBoxResized(*s, a->width, a->height);
                       }),
                       p);
    } else if (kind == "categories") {
      widget = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
      out.children = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
      gtk_container_add(GTK_CONTAINER(widget), out.children);
      gtk_widget_show_all(widget);
    } else if (kind == "category") {
      widget = gtk_expander_new("");
      gtk_expander_set_spacing(GTK_EXPANDER(widget), 2);
      out.children = newPlace(c.width, c.height, 0, c.height);
      gtk_container_add(GTK_CONTAINER(widget), out.children);
      gtk_widget_show(out.children);
      g_signal_connect(widget, "notify::expanded", G_CALLBACK(+[](GObject* e, GParamSpec*, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         s->backend->Send(*s, "check", static_cast<bool>(gtk_expander_get_expanded(GTK_EXPANDER(e))));
                       }),
                       p);
    } else {
      widget = gtk_label_new("");
      gtk_label_set_xalign(GTK_LABEL(widget), 0);
    }
    out.widget = widget;
    out.outer = widget;
    placeIn(w, c, widget);
    return out;
  }

  // The name of the control whose container holds `outer`; empty for the client area.
  static std::string parentName(const Window& w, GtkWidget* outer) {
    GtkWidget* parent = gtk_widget_get_parent(outer);
    for (const auto& [name, c] : w.controls)
      if (c.children == parent) return name;
    return {};
  }

  void update(Window& w, Control& ctl, const ControlState& c) {
    GtkWidget* widget = ctl.widget;
    const std::string text = u8(c.text);
    const std::string& kind = ctl.kind;
    if (kind == "combo") {
      if (ctl.items != c.items) {
        gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(widget));
        for (const auto& item : c.items) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(widget), u8(item).c_str());
        ctl.items = c.items;
      }
      if (gtk_combo_box_get_active(GTK_COMBO_BOX(widget)) != c.selected)
        gtk_combo_box_set_active(GTK_COMBO_BOX(widget), c.selected);
    } else if (kind == "radio" || kind == "check") {
      gtk_button_set_label(GTK_BUTTON(widget), text.c_str());
      if (static_cast<bool>(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget))) != c.checked)
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), c.checked);
    } else if (kind == "button" || kind == "speedbutton") {
      gtk_button_set_label(GTK_BUTTON(widget), text.c_str());
    } else if (kind == "edit" || kind == "spin") {
      gtk_entry_set_max_length(GTK_ENTRY(widget), c.maxLength);
      gtk_entry_set_alignment(GTK_ENTRY(widget), xalignOf(c.align));
      if (kind == "spin" && c.maxValue >= c.minValue && (c.minValue || c.maxValue)) {
        double lo = 0, hi = 0;
        gtk_spin_button_get_range(GTK_SPIN_BUTTON(widget), &lo, &hi);
        if (lo != c.minValue || hi != c.maxValue) gtk_spin_button_set_range(GTK_SPIN_BUTTON(widget), c.minValue, c.maxValue);
      }
      // Only a text the program changed goes in: what a person is typing stays until then.
      if (text != ctl.lastText && text != gtk_entry_get_text(GTK_ENTRY(widget))) {
        if (kind == "spin") {
          char* end = nullptr;
          const double v = g_ascii_strtod(text.c_str(), &end);
          if (!text.empty() && end && !*end) gtk_spin_button_set_value(GTK_SPIN_BUTTON(widget), v);
        }
        gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
      }
      ctl.lastText = text;
    } else if (kind == "label") {
      gtk_label_set_text(GTK_LABEL(widget), text.c_str());
      const float x = xalignOf(c.align);
      gtk_label_set_xalign(GTK_LABEL(widget), x);
      gtk_label_set_justify(GTK_LABEL(widget), x == 0.5f ? GTK_JUSTIFY_CENTER : x == 1 ? GTK_JUSTIFY_RIGHT : GTK_JUSTIFY_LEFT);
    } else if (kind == "group") {
      gtk_frame_set_label(GTK_FRAME(widget), text.c_str());
    } else if (kind == "category") {
      gtk_expander_set_label(GTK_EXPANDER(widget), text.c_str());
      if (static_cast<bool>(gtk_expander_get_expanded(GTK_EXPANDER(widget))) != c.checked)
        gtk_expander_set_expanded(GTK_EXPANDER(widget), c.checked);
    }
    const auto parent = c.parent.empty() ? w.controls.end() : w.controls.find(c.parent);
    const bool inColumn = parent != w.controls.end() && parent->second.kind == "categories";
    if (c.placed() && !inColumn) setPlace(ctl.outer, ChildPlace{c.left, c.top, c.width, c.height, c.anchors});
    if (isContainer(kind) && ctl.children && GTK_IS_FIXED(ctl.children)) {
      LmdPlace* p = asPlace(ctl.children);
      if (c.width) p->designWidth = c.width;
      if (c.height) p->designHeight = c.height;
      if (kind == "category") p->minHeight = c.height;
    }
    gtk_widget_set_sensitive(ctl.outer, c.enabled);
    gtk_widget_set_visible(ctl.outer, c.visible);
  }

  std::map<std::string, Window, std::less<>> windows_;
  std::vector<std::string> shownOrder_;
  bool updating_ = false;
};

std::unique_ptr<Backend> MakeGtkBackend() {
  if (!gtk_init_check(nullptr, nullptr)) return std::make_unique<HeadlessBackend>();
  return std::make_unique<GtkBackend>();
}

const bool registered = (RegisterBackendFactory(BackendKind::Gtk, &MakeGtkBackend), true);

GtkBackend* gtkBackend() { return dynamic_cast<GtkBackend*>(&CurrentBackend()); }

}  // namespace

bool SaveWindowPng(std::string_view window, const std::string& file) {
  GtkBackend* gtk = gtkBackend();
  return gtk && gtk->SavePng(window, file);
}

GtkWidget* GtkWindowWidget(std::string_view window) {
  GtkBackend* gtk = gtkBackend();
  return gtk ? gtk->windowWidget(window) : nullptr;
}

GtkWidget* GtkControlWidget(std::string_view window, std::string_view control) {
  GtkBackend* gtk = gtkBackend();
  return gtk ? gtk->controlWidget(window, control) : nullptr;
}

std::vector<std::string> GtkShownWindows() {
  GtkBackend* gtk = gtkBackend();
  return gtk ? gtk->shown() : std::vector<std::string>{};
}

bool GtkWindowSettled(std::string_view window) {
  GtkBackend* gtk = gtkBackend();
  return gtk && gtk->settled(window);
}

}  // namespace plat::ui
