// What an attribute reader needs of the element renderer that owns it.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "printprog/render/uSvgColor.h"

class TCssStyleParser;

class CSvgNodeOwner {
 public:
  virtual ~CSvgNodeOwner() = default;

  // The class-rule table of the drawing.
  virtual const TCssStyleParser& getCssStyles() const = 0;
  // The definition registered under id (one leading "#" removed), or an empty node.
  virtual pugi::xml_node getNodeFromID(const std::u16string& id) = 0;
  // Draws the children of node with the current context (used to collect clip paths).
  virtual void readNodes(pugi::xml_node node) = 0;
  // Overwrites color with the paint registered under id, or leaves it unchanged.
  virtual void read_defs_color(const std::u16string& id, RSvgColor& color) = 0;
};
