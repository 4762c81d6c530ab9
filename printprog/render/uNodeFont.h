// One SVG font element of a page: its family from font-face, the missing-glyph shape and the glyph shapes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "printprog/render/uGpPath.h"

class CSvgAttr;

class CNodeFont {
 public:
  // Reads the children of the font element at once; attr is the element's style context (not owned).
  CNodeFont(pugi::xml_node font, CSvgAttr* attr);
  CNodeFont(const CNodeFont&) = delete;
  CNodeFont& operator=(const CNodeFont&) = delete;

  // The family from font-face (empty without one).
  const std::u16string& getFontFamily() const { return font_family; }
  bool hasFontFace() const { return isReadFontFace; }
  // The shape of a character string in font units (y up): its glyph, else the missing glyph. Owned by the font.
  const TGpPath& createPath(const std::u16string& ch) const;
  // The advance of a character string in font units.
  double advance(const std::u16string& ch) const;
  double unitsPerEm() const { return unitsPerEm_; }

 private:
  struct Glyph {
    TGpPath path{FillModeWinding};
    double advance = -1;  // below 0: the font's
  };
  void readNodes(pugi::xml_node font);
  void readNode(pugi::xml_node child);

  CSvgAttr* attr;
  bool isReadFontFace = false;
  Glyph missingGlyph;
  std::map<std::u16string, Glyph> glyphs;
  std::u16string font_family;
  double unitsPerEm_ = 1000;
  double horizAdvX_ = -1;
};
