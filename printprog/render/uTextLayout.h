// What text and text areas share: pen entries, font selection on the measuring font, character advances and
// glyph outlines, and the writing of one style run as a filled path.
#pragma once

#include <string>

#include "printprog/render/uFont.h"
#include "printprog/render/uGpGraphics.h"
#include "printprog/render/uGpPath.h"

class CBaseLine;
class CNodeFont;
class CSvgAttr;
class CSvgChildNode;

// One pen entry: character j of the text is drawn at entry j; the entry after the last is the end pen.
struct RTextPosition {
  double x = 0;
  double y = 0;  // the baseline for horizontal text
  float angle = 0;
  bool changeFont = false;          // a new style run begins here
  CSvgAttr* attr = nullptr;         // the style of the run beginning here
  CBaseLine* baseLine = nullptr;    // text areas: the line the character stands on
};

class CTextLayoutBase {
 public:
  virtual ~CTextLayoutBase() = default;

  // The precision factor: fonts are made this many times larger than the text.
  float precision() const { return textPathSeido; }
  TTextFont& font() { return myFont; }

 protected:
  explicit CTextLayoutBase(float precision) : textPathSeido(precision) {}

  // Selects the system font of a style into the measuring font; the precision becomes 1 from 10 mm on,
  // else smallPrecision. With svgFonts, a family of a registered SVG font selects that font instead. The
  // font is sized at 96 pixels per inch, or with displayPpi at the display's.
  void SetTextFontDC(CSvgAttr* style, float smallPrecision, bool svgFonts, bool displayPpi = false);
  // The advance of character j of text in page units (the second half of a surrogate pair has none).
  double advanceAt(const std::u16string& text, size_t j, const CSvgAttr* style);
  // Appends the outline of character j of text, drawn at e, in page units.
  void getStrPath(const std::u16string& text, size_t j, const RTextPosition& e, float scale, float angle,
                  double fontSize, TGpPath& path);
  // Turns a run by the style's rotation about (cx, cy) and writes it with the style.
  void writeRun(TGpPath& path, CSvgAttr& style, double cx, double cy);
  // The underline or line-through of a whole text from the style of its first entry.
  void writeDecoration(CSvgAttr& style, double left, double baseline, double width, bool vertical, double cx,
                       double cy);

  float textPathSeido;
  TTextFont myFont;
  // The run's glyphs as shapes of the outline font, beside its path; runShapes_ false when one has none.
  std::vector<TGpGlyph> runGlyphs_;
  bool runShapes_ = true;
  CSvgChildNode* mySvgChildNode = nullptr;
  CNodeFont* customFont = nullptr;
  bool isCustomFont = false;
};

// Tab, line feed, carriage return and em space become spaces.
std::u16string ChangeAdobeSpace(const std::u16string& text);
// Runs of spaces collapse into one; leading spaces go when afterSpace; a single space becomes empty.
std::u16string RemoveDoubleSpage(const std::u16string& text, bool afterSpace);
// Both in one pass, for a text whose characters go after `before` others of its element: its making stops with
// the page's drawing bound as soon as they would pass it.
std::u16string collapsedText(const std::u16string& raw, bool afterSpace, size_t before);
