// Lays out one SVG text element (with its tspan runs, textLength fitting and text-anchor) and writes it as
// glyph outlines, one path per style run, through the element renderer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "printprog/render/uCss.h"
#include "printprog/render/uTextLayout.h"

class CTextChildNode2 : public CTextLayoutBase {
 public:
  static constexpr int kMaxDepth = 100;  // nested tspan elements

  // fromInkscape: the document's mark that the outside SVG editor wrote it.
  explicit CTextChildNode2(bool fromInkscape);

  // Lays out and writes the text element node; attr is its style context.
  void addPath(CSvgChildNode& renderer, pugi::xml_node node, CSvgAttr& attr);

  // Called with the pen entries and characters of every unit just before it is written (after anchoring).
  std::function<void(const std::vector<RTextPosition>&, const std::u16string&)> onWrite;

 private:
  void setRelativePosition(pugi::xml_node node, CSvgAttr& style);
  void setRelativePosition_text(const std::u16string& text, CSvgAttr& style);
  void setRelativePosition_tspan(pugi::xml_node node, CSvgAttr& parent);
  // Fits entries from .. to to target (the whole text, or the range of one tspan).
  void adjustLength(size_t from, size_t to, double target, EnumLengthAdjust mode, bool span);
  double getTextWidth(size_t from, size_t to) const;
  bool isVertical() const;
  void setAbsolutePositionAndWrite();
  void changeLengthPosData(size_t count);

  bool isInkscape;
  std::u16string nowText;
  std::vector<RTextPosition> textPositions;
  CSvgAttr* elementAttr = nullptr;
  std::vector<std::unique_ptr<CSvgAttr>> spanStyles;  // live until the element is written
  int depth = 0;
};
