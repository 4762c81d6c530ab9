// Element renderer: draws the SVG content of one page drawing (or one pattern tile) onto a surface, element by
// element in document order, each with its own style context inherited from its parent's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "printprog/render/uCssStyleParser.h"
#include "printprog/render/uGpGraphics.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/render/uSvgNodeOwner.h"

enum EnumSvgEditor { SVG_EDITOR_DEFAULT = 0, SVG_EDITOR_INKSCAPE = 1 };

struct TDefs {
  std::u16string Name;
  pugi::xml_node Node;
};

struct TColorDefs {
  std::u16string Name;
  pugi::xml_node Node;
  RSvgColor color;
};

class CSvgChildNode;
class CNodeFont;

// Draws one element kind whose drawing lives in its own unit (images, text, barcodes, paint servers, SVG fonts).
using TElementHandler = std::function<void(CSvgChildNode& renderer, pugi::xml_node node)>;
// The brush of a paint-server paint (gradient or pattern) over the given bounds, or null when it has none.
using TPaintBrushMaker = std::function<std::unique_ptr<TGpBrush>(CSvgChildNode& renderer, const RSvgColor& paint,
                                                                 const TRectF& bounds, CSvgAttr& attr)>;

class CSvgChildNode : public CSvgNodeOwner {
 public:
  static constexpr int kMaxDepth = 200;  // nested elements and use chains

  explicit CSvgChildNode(int b);
  ~CSvgChildNode() override;
  CSvgChildNode(const CSvgChildNode&) = delete;
  CSvgChildNode& operator=(const CSvgChildNode&) = delete;

  // Draws all children of node onto g.
  void readNodes(pugi::xml_node node, TGpGraphics& g);
  void readNodes(pugi::xml_node node) override;
  // Draws one element with the current style context.
  void readNode(pugi::xml_node node);
  // Fills, strokes or (while a clip is collected) collects path with the style of a.
  void writePath(const TGpPath& path, CSvgAttr& a);
  // Fills glyphs with the style of a where its paint is a plain fill (no stroke, no clip collected); false
  // where the glyphs must be written as a path instead.
  bool writeGlyphs(const std::vector<TGpGlyph>& glyphs, CSvgAttr& a);
  std::unique_ptr<TGpBrush> createBrush(CSvgAttr& a, const TRectF& bounds);
  // bounds: the stroked element's bounding box, for a gradient or pattern stroke.
  std::unique_ptr<TGpPen> createPen(CSvgAttr& a, const TRectF& bounds = {});

  const TCssStyleParser& getCssStyles() const override { return cssStyles; }
  pugi::xml_node getNodeFromID(const std::u16string& id) override;
  void SetDefsList(const std::u16string& id, pugi::xml_node node);
  void setColorDefsList(const std::u16string& id, pugi::xml_node node, const RSvgColor& color);
  void read_defs_color(const std::u16string& id, RSvgColor& color) override;

  void setSvgEditor(EnumSvgEditor e) { svgEditor = e; }
  EnumSvgEditor getSvgEditor() const { return svgEditor; }

  // The page's query, run on every element before its attributes are read; empty for pattern tiles.
  std::function<void(pugi::xml_node)> query;

  CSvgAttr& current() { return *attr; }
  TGpGraphics* surface() const { return gra; }
  int session() const { return b; }
  const std::vector<TDefs>& defsList() const { return DefsList; }
  const std::vector<TColorDefs>& colorDefsList() const { return ColorDefsList; }
  // SVG fonts met so far; getFont gives the first of a family (ASCII letter case ignored), or null.
  void addFont(std::shared_ptr<CNodeFont> font);
  CNodeFont* getFont(const std::u16string& family) const;
  // Keeps a paint-server object alive as long as the renderer.
  void own(std::shared_ptr<void> object) { owned.push_back(std::move(object)); }

  // Units that draw further element kinds plug in here; without a handler such an element draws nothing.
  static void setElementHandler(const std::u16string& name, TElementHandler handler);
  static void setPaintBrushMaker(TPaintBrushMaker maker);
  // Tells the walk to stop before the next child (the document session is closing).
  static void setClosingCheck(std::function<bool()> check);

 private:
  void dispatch(const std::string& name, pugi::xml_node node);
  void runHandler(const std::u16string& name, pugi::xml_node node);
  void read_circle();
  void read_ellipse();
  void read_line();
  void read_rect();
  void read_polygon(bool closed);
  void read_path();
  void read_pie();
  void read_clipPath(pugi::xml_node node);
  void read_defs(pugi::xml_node node);
  void read_style(pugi::xml_node node);
  void read_solidColor(pugi::xml_node node);
  void read_use(pugi::xml_node node);

  int b;
  std::vector<TDefs> DefsList;
  std::vector<TColorDefs> ColorDefsList;
  // Positions in the lists by name: a lookup does not walk them.
  std::unordered_map<std::u16string, size_t> defsIndex_, colorDefsIndex_;
  EnumSvgEditor svgEditor = SVG_EDITOR_DEFAULT;
  std::unique_ptr<CSvgAttr> rootAttr;
  CSvgAttr* attr;
  TGpGraphics* gra = nullptr;
  TCssStyleParser cssStyles;
  std::vector<std::shared_ptr<void>> owned;
  std::vector<std::shared_ptr<CNodeFont>> fonts;
  int depth = 0;
};
