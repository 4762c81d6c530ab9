#include "platform/ui/gtk_backend.h"

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/headless.h"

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

class GtkBackend;

// Where a widget's signal goes: the backend, the window and the control.
struct Sender {
  GtkBackend* backend;
  std::string window, control;
};

struct Window {
  GtkWidget* window = nullptr;
  GtkWidget* box = nullptr;
  std::map<std::string, GtkWidget*> controls;
  std::vector<std::unique_ptr<Sender>> senders;
};

std::string kindOf(const ControlState& c) {
  if (!c.kind.empty()) return c.kind;
  return c.name.find("Button") != std::string::npos ? "button" : "label";
}

class GtkBackend : public Backend {
 public:
  GtkBackend() {
    SetEventSource([](const LoopTurn&) { return pump(); });
  }
  ~GtkBackend() override {
    SetEventSource(nullptr);
    for (auto& [name, w] : windows_) gtk_widget_destroy(w.window);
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
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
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
    for (const auto& [label, id] : buttons) gtk_dialog_add_button(GTK_DIALOG(dialog), label, id);
    const size_t def = std::min<size_t>((style & MB_DEFMASK) >> 8, buttons.size() - 1);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), buttons[def].second);
    int answer = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    pump();
    if (answer < 0) {
      // Closed by the window frame: Cancel where there is one, else the only button.
      answer = buttons.size() == 1 ? buttons[0].second : kIdCancel;
      for (const auto& b : buttons)
        if (b.second == kIdNo && buttons.size() == 2) answer = kIdNo;
    }
    return answer;
  }

  std::optional<std::u16string> OpenFileDialog(std::u16string_view title, std::u16string_view filter) override {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(u8(title).c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN,
                                                    "Cancel", GTK_RESPONSE_CANCEL, "Open", GTK_RESPONSE_ACCEPT,
                                                    nullptr);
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
    std::optional<std::u16string> result;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
      gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
      if (name) result = Utf8ToUtf16(name);
      g_free(name);
    }
    gtk_widget_destroy(dialog);
    pump();
    return result;
  }

  // A form of the dialog's fields: texts as entries, numbers as spin buttons; "printer" is shown only.
  int RunDialog(std::string_view name, nlohmann::json& data) override {
    const std::string title = data.contains("caption") && data["caption"].is_string()
                                  ? data["caption"].get<std::string>()
                                  : name == "driverProperties" ? "Printer properties" : std::string(name);
    const bool choice = data.contains("printers") && data["printers"].is_array() && data.contains("printer") &&
                        data["printer"].is_number_integer();
    // Optional texts: "labels" and "units" by field, "buttons" {"ok", "cancel"}.
    auto text = [&](const char* group, const std::string& key, const std::string& fallback) {
      const auto g = data.find(group);
      if (g == data.end() || !g->is_object()) return fallback;
      const auto t = g->find(key);
      return t != g->end() && t->is_string() ? t->get<std::string>() : fallback;
    };
    const std::string ok = text("buttons", "ok", "OK"), cancel = text("buttons", "cancel", "Cancel");
    GtkWidget* dialog = gtk_dialog_new_with_buttons(title.c_str(), nullptr, GTK_DIALOG_MODAL, ok.c_str(),
                                                    GTK_RESPONSE_OK, cancel.c_str(), GTK_RESPONSE_CANCEL, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    GtkWidget* grid = gtk_grid_new();
    gtk_grid_set_row_spacing(GTK_GRID(grid), 4);
    gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
    gtk_container_set_border_width(GTK_CONTAINER(grid), 8);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), grid);
    std::map<std::string, GtkWidget*> edits;
    int row = 0;
    for (auto it = data.begin(); it != data.end(); ++it) {
      if (it.key() == "caption" || it.key() == "labels" || it.key() == "units" || it.key() == "buttons" ||
          (choice && it.key() == "printers"))
        continue;
      gtk_grid_attach(GTK_GRID(grid), gtk_label_new(text("labels", it.key(), it.key()).c_str()), 0, row, 1, 1);
      const std::string unit = text("units", it.key(), "");
      if (!unit.empty()) gtk_grid_attach(GTK_GRID(grid), gtk_label_new(unit.c_str()), 2, row, 1, 1);
      GtkWidget* edit = nullptr;
      if (choice && it.key() == "printer") {
        // A list of printers to pick from; the field is the position picked.
        edit = gtk_combo_box_text_new();
        for (const auto& p : data["printers"])
          gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(edit), p.is_string() ? p.get<std::string>().c_str() : "");
        gtk_combo_box_set_active(GTK_COMBO_BOX(edit), it->get<int>());
        edits[it.key()] = edit;
      } else if (it.key() == "printer" || (!it->is_number() && !it->is_string())) {
        edit = gtk_label_new(it->is_string() ? it->get<std::string>().c_str() : it->dump().c_str());
      } else if (it->is_number()) {
        edit = gtk_spin_button_new_with_range(-2147483648.0, 2147483647.0, 1);
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(edit), it->get<double>());
        edits[it.key()] = edit;
      } else {
        edit = gtk_entry_new();
        gtk_entry_set_text(GTK_ENTRY(edit), it->get<std::string>().c_str());
        edits[it.key()] = edit;
      }
      gtk_grid_attach(GTK_GRID(grid), edit, 1, row++, 1, 1);
    }
    gtk_widget_show_all(dialog);
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    if (response == GTK_RESPONSE_OK)
      for (const auto& [key, edit] : edits) {
        if (GTK_IS_COMBO_BOX(edit))
          data[key] = gtk_combo_box_get_active(GTK_COMBO_BOX(edit));
        else if (GTK_IS_SPIN_BUTTON(edit))
          data[key] = gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(edit));
        else
          data[key] = gtk_entry_get_text(GTK_ENTRY(edit));
      }
    gtk_widget_destroy(dialog);
    pump();
    return response == GTK_RESPONSE_OK ? kIdOk : kIdCancel;
  }

  void WindowShown(std::string_view window, std::u16string_view caption) override {
    Window& w = windows_[std::string(window)];
    if (!w.window) {
      w.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
      auto sender = std::make_unique<Sender>(Sender{this, std::string(window), ""});
      // The close box asks the program, which closes the window itself.
      g_signal_connect(w.window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer p) -> gboolean {
                         auto* s = static_cast<Sender*>(p);
                         s->backend->Send(*s, "close", nullptr);
                         return TRUE;
                       }),
                       sender.get());
      w.senders.push_back(std::move(sender));
      w.box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
      gtk_container_set_border_width(GTK_CONTAINER(w.box), 8);
      gtk_container_add(GTK_CONTAINER(w.window), w.box);
      gtk_window_set_default_size(GTK_WINDOW(w.window), 480, 320);
    }
    gtk_window_set_title(GTK_WINDOW(w.window), u8(caption).c_str());
    gtk_widget_show(w.box);
    gtk_widget_show(w.window);
    pump();
  }

  void WindowHidden(std::string_view window) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    gtk_widget_hide(it->second.window);
    pump();
  }

  void WindowClosed(std::string_view window) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    gtk_widget_destroy(it->second.window);
    windows_.erase(it);
    pump();
  }

  void WindowEnabled(std::string_view window, bool enabled) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    gtk_widget_set_sensitive(it->second.window, enabled);
    pump();
  }

  void WindowTopmost(std::string_view window, bool topmost) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    gtk_window_set_keep_above(GTK_WINDOW(it->second.window), topmost);
  }

  void WindowMoved(std::string_view window, int left, int top) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    gtk_window_move(GTK_WINDOW(it->second.window), left, top);
    pump();
  }

  void ControlsChanged(std::string_view window, const std::vector<ControlState>& controls) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return;
    Window& w = it->second;
    updating_ = true;
    for (const ControlState& c : controls) {
      GtkWidget*& widget = w.controls[c.name];
      const std::string kind = kindOf(c);
      if (!widget) {
        widget = makeWidget(w, std::string(window), c.name, kind);
        gtk_box_pack_start(GTK_BOX(w.box), widget, FALSE, FALSE, 0);
        gtk_widget_show(widget);
      }
      const std::string text = u8(c.text);
      if (GTK_IS_COMBO_BOX_TEXT(widget)) {
        gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(widget));
        for (const auto& item : c.items) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(widget), u8(item).c_str());
        gtk_combo_box_set_active(GTK_COMBO_BOX(widget), c.selected);
      } else if (GTK_IS_TOGGLE_BUTTON(widget)) {
        gtk_button_set_label(GTK_BUTTON(widget), text.c_str());
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), c.checked);
      } else if (GTK_IS_BUTTON(widget)) {
        gtk_button_set_label(GTK_BUTTON(widget), text.c_str());
      } else if (GTK_IS_ENTRY(widget)) {
        if (text != gtk_entry_get_text(GTK_ENTRY(widget))) gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
      } else if (GTK_IS_LABEL(widget)) {
        gtk_label_set_text(GTK_LABEL(widget), text.c_str());
      }
      gtk_widget_set_sensitive(widget, c.enabled);
      gtk_widget_set_visible(widget, c.visible);
    }
    updating_ = false;
    pump();
  }

  void ImageChanged(std::string_view window, std::string_view control, cairo_surface_t* image) override {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end() || !image) return;
    GtkWidget*& widget = it->second.controls[std::string(control)];
    if (!widget) {
      widget = gtk_image_new();
      gtk_box_pack_start(GTK_BOX(it->second.box), widget, FALSE, FALSE, 0);
    }
    if (!GTK_IS_IMAGE(widget)) return;
    // The image keeps its own copy; the caller's surface is read during the call only.
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    gtk_image_set_from_surface(GTK_IMAGE(widget), copy);
    cairo_surface_destroy(copy);
    gtk_widget_show(widget);
    pump();
  }

  bool SavePng(std::string_view window, const std::string& file) {
    const auto it = windows_.find(std::string(window));
    if (it == windows_.end()) return false;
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

 private:
  GtkWidget* makeWidget(Window& w, const std::string& window, const std::string& name, const std::string& kind) {
    auto sender = std::make_unique<Sender>(Sender{this, window, name});
    Sender* p = sender.get();
    w.senders.push_back(std::move(sender));
    GtkWidget* widget = nullptr;
    if (kind == "button") {
      widget = gtk_button_new();
      g_signal_connect(widget, "clicked", G_CALLBACK(+[](GtkButton*, gpointer d) {
                         auto* s = static_cast<Sender*>(d);
                         s->backend->Send(*s, "click", nullptr);
                       }),
                       p);
    } else if (kind == "check" || kind == "radio") {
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
      widget = gtk_entry_new();
      gtk_entry_set_max_length(GTK_ENTRY(widget), 10);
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
    } else if (kind == "image") {
      widget = gtk_image_new();
    } else {
      widget = gtk_label_new("");
      gtk_label_set_xalign(GTK_LABEL(widget), 0);
    }
    return widget;
  }

  std::map<std::string, Window> windows_;
  bool updating_ = false;
};

std::unique_ptr<Backend> MakeGtkBackend() {
  if (!gtk_init_check(nullptr, nullptr)) return std::make_unique<HeadlessBackend>();
  return std::make_unique<GtkBackend>();
}

const bool registered = (RegisterBackendFactory(BackendKind::Gtk, &MakeGtkBackend), true);

}  // namespace

bool SaveWindowPng(std::string_view window, const std::string& file) {
  auto* gtk = dynamic_cast<GtkBackend*>(&CurrentBackend());
  return gtk && gtk->SavePng(window, file);
}

}  // namespace plat::ui
