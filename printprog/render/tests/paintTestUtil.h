// Rendering helpers of the paint and image tests: one page unit per pixel, white background.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgGradient.h"
#include "printprog/render/uSvgImage.h"

namespace painttest {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

inline std::string svgDoc(const std::string& body, int w, int h) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">" + body + "</svg>";
}

// Draws the children of the svg element; a length without unit is one pixel.
inline Surface render(const std::string& svg, int w, int h, int b = 0) {
  registerPaintServers();
  registerImageElement();
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(svg.c_str())) << svg;
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const double dpi = defaultDPI;
  defaultDPI = 254;  // also for the renderers of pattern tiles
  {
    TGpGraphics g(cr);
    CSvgChildNode r(b);
    r.current().css->dpi = 254;
    r.current().css->fullWidth = w;
    r.current().css->fullHeight = h;
    r.readNodes(doc.child("svg"), g);
  }
  defaultDPI = dpi;
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

// The same drawing by the reference SVG renderer, at 96 pixels per inch.
inline Surface reference(const std::string& svg, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path in = dir / (name + ".svg"), out = dir / (name + ".png");
  std::ofstream(in) << svg;
  const std::string cmd = "rsvg-convert --background-color=white -o '" + out.string() + "' '" + in.string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return Surface(cairo_image_surface_create_from_png(out.c_str()), cairo_surface_destroy);
}

// 0xRRGGBB of one pixel.
inline uint32_t pixel(cairo_surface_t* s, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(s);
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + x * 4) & 0xFFFFFF;
}

inline int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

inline int colourDiff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(channel(a, shift) - channel(b, shift)));
  return d;
}

// Share of pixels that differ clearly (edge antialiasing aside).
inline double differingShare(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return 1.0;
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (colourDiff(pixel(a, x, y), pixel(b, x, y)) > 48) ++bad;
  return double(bad) / (w * h);
}

}  // namespace painttest
