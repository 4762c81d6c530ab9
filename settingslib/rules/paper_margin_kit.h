// The margin check by paper name for a model whose user papers end before the twentieth.
#pragma once

#include <span>

#include "settingslib/rules/converter_kit.h"

// As CheckPaperMargins, with only the user papers "User1" to "User<userPapers>": a user paper above them
// answers 0 without reading its form.
int CheckPaperMarginsUpTo(CDrvQvBase& object, const char* paperName, const LONG* margins,
                          std::span<const PaperExtent> papers, const DWORD limits[4], int userPapers);
