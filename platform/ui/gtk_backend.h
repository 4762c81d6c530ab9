// The GTK 3 backend: real windows for a person. Registered as the factory of BackendKind::Gtk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _GtkWidget GtkWidget;

namespace plat::ui {

// Draws a shown window of the GTK backend into a PNG file; false when the backend is not GTK, the window
// is not shown or the file cannot be written.
bool SaveWindowPng(std::string_view window, const std::string& file);

// For tests that drive the windows as a person would (null, empty or false when the backend is not GTK or
// the window is not shown). The dialogs the backend runs itself are windows too: "messageBox", "openFile"
// and the name given to RunDialog, their buttons named "ok", "cancel", ... and their fields by key.
GtkWidget* GtkWindowWidget(std::string_view window);
// The widget a person uses for the control: the button, the entry, the expander, ...
GtkWidget* GtkControlWidget(std::string_view window, std::string_view control);
// The shown windows, first shown first.
std::vector<std::string> GtkShownWindows();
// What is on the screen is current: the window is mapped and drawn since its last change, and no resize of a
// scroll box is still on its way to the program.
bool GtkWindowSettled(std::string_view window);

}  // namespace plat::ui
