// Font substitution: the Windows font names that documents use, mapped to fonts installed here.
#pragma once

#include <string>

struct TFontSubstitute {
  std::u16string family;   // installed family to ask fontconfig for
  bool japanese = false;   // prefer fonts covering Japanese when the family is absent
};

// The substitute of a document's font name (ASCII letters compared without regard to case), or null when
// the name has no entry.
const TFontSubstitute* findFontSubstitute(const std::u16string& name);

// The family to ask fontconfig for: the substitute's family, or the name itself.
std::u16string substituteFontName(const std::u16string& name);
