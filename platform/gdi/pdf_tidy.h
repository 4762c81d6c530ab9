#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat::gdi {

// A job's PDF as the page writer made it, written smaller with nothing changed in what it shows: each stream's
// length in its own dictionary (not an object of its own), a page drawn as one form object given the form's
// content as its own (in a save and restore, clipped to the form's box, with the form's resources), objects
// nothing refers to left out, dictionaries without layout. Nothing when the file is not laid out as the writer
// lays it out (one cross-reference section, objects of generation 0) or cannot be read.
std::optional<std::string> TidyPdf(std::string_view pdf);

}  // namespace plat::gdi
