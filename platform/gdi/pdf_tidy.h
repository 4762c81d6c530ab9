#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat::gdi {

// A job's PDF as the page writer made it, written smaller with nothing changed in what it shows, by the PDF
// library: a page drawn as one form object (not a transparency group) given the form's content as its own (in a
// save and restore, clipped to the form's box, with the form's resources), small objects packed into object
// streams, objects nothing refers to left out. Nothing when the file cannot be read without mending, when the
// result is not smaller, or when the module that does it (libwinplat_tidy.so beside libwinplat.so, loaded by the
// first call) cannot be loaded.
std::optional<std::string> TidyPdf(std::string_view pdf);

}  // namespace plat::gdi
