// Presentation state of one SVG element while it is drawn: its style context and transforms,
// read from the element's attributes, inline style and class rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "printprog/render/uCss.h"
#include "printprog/render/uGpMatrix.h"
#include "printprog/render/uTransformList.h"

class CSvgNodeOwner;

// Windows family name for a font-family candidate; identity until a lookup is installed.
using TFontNameLookup = std::u16string (*)(const std::u16string& name);
extern TFontNameLookup fontNameLookup;

class CSvgAttr {
 public:
  static constexpr int kMaxClassDepth = 16;     // nested class rules
  static constexpr int kMaxClassRules = 1000;   // class rules applied per element
  static constexpr int kMaxClipDepth = 16;      // clip paths collected inside clip paths

  // Root object: default style, identity transforms.
  explicit CSvgAttr(CSvgNodeOwner* svgChildNode);
  // Child object: style inherited from parent; both transforms start from parent's element transform.
  CSvgAttr(const CSvgAttr& parentAttr, CSvgNodeOwner* svgChildNode);
  CSvgAttr(const CSvgAttr&) = delete;
  CSvgAttr& operator=(const CSvgAttr&) = delete;

  // Reads all attributes of node in document order; an error logs "err attr." and ends the reading.
  void readAttrs(pugi::xml_node node);
  // Reads one attribute or style property; throws on the errors the reader raises.
  void readAttr(const std::u16string& name, const std::u16string& value);
  // Applies rule properties ("name:value" texts) in order, split at the first colon.
  void readProperties(const std::vector<std::u16string>& items);

  const TGpMatrix& getMatrix() const { return transformList->getMatrix(); }

  CSvgNodeOwner* svgChildNode;
  std::unique_ptr<CCss> css;
  std::unique_ptr<TTransformList> transformList;
  std::unique_ptr<TTransformList> gradTransList;

 private:
  void read_style(const std::u16string& value);
  void read_class(const std::u16string& value);
  void read_clip_path(const std::u16string& value);
  void read_font_family(const std::u16string& value);
  void read_transform(const std::u16string& value);
  void read_d(const std::u16string& value);
  void read_opacity(const std::u16string& name, const std::u16string& value);
  void read_list(std::vector<double>& list, const std::u16string& value);
  void read_points(const std::u16string& value);
  void read_dasharray(const std::u16string& value);
  void read_font_stretch(const std::u16string& value);

  int classDepth_ = 0;
  int classRules_ = 0;
};
