// Lays out one textArea element: text flowed into a box, wrapped at its right edge (words of ASCII letters
// kept together), lines stacked from the top, characters below the bottom edge left out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "printprog/render/uRenderTally.h"
#include "printprog/render/uTextLayout.h"

// One line of a text area.
class CBaseLine {
 public:
  double x = 0;
  double y = 0;       // the baseline once the line is closed
  int lastIndex = 0;  // the entry of the last character added to the line
};

class CTextAreaNode : public CTextLayoutBase {
 public:
  static constexpr int kMaxDepth = 100;  // nested tspan elements
  static constexpr float fontSizeHosei = 0.75f;
  static constexpr float textReturnSize = 1.0f;

  CTextAreaNode();

  // Lays out and writes the textArea element node; attr is its style context.
  void addPath(CSvgChildNode& renderer, pugi::xml_node node, CSvgAttr& attr);

  // Called with the pen entries and characters just before they are written (baselines resolved, anchored).
  std::function<void(const std::vector<RTextPosition>&, const std::u16string&)> onWrite;

 private:
  void setRelativePosition(pugi::xml_node node, CSvgAttr& style);
  void setRelativePosition_text(pugi::xml_node node, CSvgAttr& style);
  void setRelativePosition_tspan(pugi::xml_node node, CSvgAttr& parent);
  void setRelativePosition_vertical(size_t p, size_t m, CSvgAttr& style);
  // Closes the current line; entries R - 2 .. N - 2 move to the new one (with moveEntries).
  void lineBreakLR(size_t R, size_t N, bool moveEntries = true);
  void setAbsolutePosition();
  double getTextWidth() const;
  bool isVertical() const;
  void changeLengthPosData(size_t count) {
    TPageRendering::building(int64_t(count));  // each character is a glyph of the page's drawing
    textPositions.resize(count);
  }
  CBaseLine* newLine();

  std::u16string nowText;
  std::u16string tspanText;
  std::vector<RTextPosition> textPositions;
  std::vector<std::unique_ptr<CBaseLine>> lines;
  std::vector<std::unique_ptr<CSvgAttr>> spanStyles;
  CSvgAttr* elementAttr = nullptr;
  double textAreaLeft = 0, textAreaTop = 0, textAreaWidth = 0, textAreaHeight = 0;
  CBaseLine* nowBaseLine = nullptr;
  CBaseLine* beforeBaseLine = nullptr;
  int depth = 0;
};

// The 1-based position where the word of ASCII letters holding character i (1-based) of text begins: right
// after the nearest other character before it; i + 1 when character i is not a letter; 1 when all are.
size_t findWordInitPos(const std::u16string& text, size_t i);

// The one text-area layout of the program.
CTextAreaNode& textAreaNode();
