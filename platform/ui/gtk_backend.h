// The GTK 3 backend: real windows for a person. Registered as the factory of BackendKind::Gtk.
#pragma once

#include <string>
#include <string_view>

namespace plat::ui {

// Draws a shown window of the GTK backend into a PNG file; false when the backend is not GTK, the window
// is not shown or the file cannot be written.
bool SaveWindowPng(std::string_view window, const std::string& file);

}  // namespace plat::ui
