// Pages of the document rendered into page metafiles: one Cairo recording surface per page whose frame is the
// paper size in tenths of a millimetre, replayable onto a preview image or a printer's Cairo context.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <pugixml.hpp>

#include "printprog/model/uLmdNode.h"
#include "printprog/model/uQueryNode.h"
#include "printprog/model/uXMLDocument.h"
#include "printprog/render/uBarcodeCanvas.h"

class CSvgChildNode;

namespace lmp {

// What a page is drawn for: the preview (as it is), or a printer's sheet, on its white paper, in grey when the
// printer prints no colour.
struct TDrawnFor {
  bool sheet = false;
  bool grey = false;
};

class CLmMetafile {
 public:
  // Backgrounds drawn inside backgrounds before the chain is cut.
  static constexpr int kMaxBackgroundDepth = 8;

  // Renders visible (or hidden) page pageNo, from 1, for what `drawnFor` says. Errors of the rendering are
  // raised; no metafile results.
  CLmMetafile(CLmdNode& lmd, int pageNo, bool hidden, TDrawnFor drawnFor = {});
  ~CLmMetafile();
  CLmMetafile(const CLmMetafile&) = delete;
  CLmMetafile& operator=(const CLmMetafile&) = delete;

  // Releases the current metafile and renders the page anew.
  void changePage(int pageNo, bool hidden);
  // The recording surface of the page (null after a failed rendering); owned by this object.
  cairo_surface_t* meta() const { return fMeta; }
  double width() const { return width_; }
  double height() const { return height_; }
  // The page's number and the symbols its rendering could not draw.
  int pageNo() const { return pageNo_; }
  const std::vector<TNotDrawnSymbol>& notDrawn() const { return notDrawn_; }
  // The items of the page's drawing list (0 for a page drawn inside another).
  int64_t drawing() const { return drawing_; }
  // The gradient colour stops the page laid (0 until a rendering succeeds).
  int64_t stops() const { return stops_; }

  // Replays the page stretched onto the rectangle (x, y, w, h) of cr's user space.
  void play(cairo_t* cr, double x, double y, double w, double h) const;
  // The page on white as a PNG image of pixelsPerUnit pixels per tenth of a millimetre.
  bool writePng(const std::filesystem::path& file, double pixelsPerUnit) const;

 private:
  void release();

  CLmdNode& lmd;
  cairo_surface_t* fMeta = nullptr;
  double width_ = 0, height_ = 0;
  int pageNo_ = 0;
  TDrawnFor for_;
  int64_t drawing_ = 0;
  int64_t stops_ = 0;
  std::vector<TNotDrawnSymbol> notDrawn_;
};

// Draws one page element with its children onto a page metafile.
class CPageNode {
 public:
  static constexpr int kMaxSvg = 101;  // svg children of one page

  CPageNode(CLmdNode& lmd, cairo_surface_t* meta, double width, double height);
  ~CPageNode();
  CPageNode(const CPageNode&) = delete;
  CPageNode& operator=(const CPageNode&) = delete;

  void readPage(pugi::xml_node page);

 private:
  void readPageNode(pugi::xml_node page);
  void readIncludeNode(pugi::xml_node include);
  void readBackgroundNode(pugi::xml_node background);
  void readSvgNode(pugi::xml_node svg);
  void writeSvg(pugi::xml_node svg, ::CSvgChildNode& renderer, bool overflow);

  pugi::xml_node pageNode;
  cairo_t* pageGra;
  cairo_surface_t* pageMeta;
  float pageWidth, pageHeight;
  std::unique_ptr<CQueryNode> pageQuery;
  CLmdNode& lmd;
  TXMLDocument includeDoc;
};

}  // namespace lmp
