// Drawing of the barcode element: one-dimensional symbols and QR symbols scaled into the element's rectangle.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "printprog/render/uBarcodeAttr.h"
#include "printprog/render/uGpGraphics.h"
#include "printprog/render/uSvgAttr.h"

void WriteBarcode(TGpGraphics& g, pugi::xml_node node, const CBarcodeAttr& barcode, CSvgAttr& attr);
// Both answer whether a symbol was drawn; the element warns about one that was not.
bool BarcodeMain(TGpGraphics& g, const CBarcodeAttr& barcode, CSvgAttr& attr);
bool BarcodeMainQR(TGpGraphics& g, const CBarcodeAttr& barcode, CSvgAttr& attr);
// The type as documents write it, and why the element's data gave no symbol.
std::u16string BarcodeTypeName(EnumBarcodeType t);
std::u16string BarcodeDataProblem(const CBarcodeAttr& barcode);

// Why the style context's rectangle cannot hold a symbol (no width or height, 0 or negative); empty when it can.
std::u16string BarcodeBoxProblem(pugi::xml_node node, const CSvgAttr& attr);

// A symbol that a page did not draw: its element (the id, else its place in the document), type, data and why.
struct TNotDrawnSymbol {
  std::u16string element, type, data, reason;
};
// While one lives, every symbol that is not drawn is also added to its list (the innermost one's).
class TNotDrawnSymbols {
 public:
  TNotDrawnSymbols();
  ~TNotDrawnSymbols();
  TNotDrawnSymbols(const TNotDrawnSymbols&) = delete;
  TNotDrawnSymbols& operator=(const TNotDrawnSymbols&) = delete;
  static void add(TNotDrawnSymbol symbol);

  std::vector<TNotDrawnSymbol> list;

 private:
  TNotDrawnSymbols* outer_;
};

// Wide-to-narrow ratio in tenths for the element value: value x 10 from 2.0 to 3.0, else 20.
int BarcodeElementRatio(double element);

// Draws image, a recording surface, stretched from its extents into the style context's rectangle, rotated by
// rotate degrees about its top-left corner.
void PlaceBarcodeImage(TGpGraphics& g, cairo_surface_t* image, CSvgAttr& attr, double rotate);

// Makes the element renderer draw lmd:barcode elements; safe to call more than once.
void registerBarcodeElement();
