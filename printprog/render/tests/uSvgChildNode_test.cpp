#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo-script.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "printprog/render/uSvgChildNode.h"
#include "printprog/session/uLog.h"

namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int kSize = 200;

std::string svgDoc(const std::string& body, int w = kSize, int h = kSize) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">" + body + "</svg>";
}

// Draws the children of the svg element onto a white image; scale is image pixels per page unit.
Surface renderOurs(const std::string& svg, int w, int h, double scale, double dpi = 96) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(svg.c_str()));
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  {
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    r.current().css->dpi = dpi;
    r.current().css->fullWidth = w / scale;
    r.current().css->fullHeight = h / scale;
    r.readNodes(doc.child("svg"), g);
  }
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

Surface renderReference(const std::string& svg, const std::string& name) {
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path in = dir / (name + ".svg"), out = dir / (name + ".png");
  std::ofstream(in) << svg;
  const std::string cmd = "rsvg-convert --background-color=white -o '" + out.string() + "' '" + in.string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return Surface(cairo_image_surface_create_from_png(out.c_str()), cairo_surface_destroy);
}

uint32_t pixel(cairo_surface_t* s, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(s);
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + x * 4) & 0xFFFFFF;
}

int channelDiff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

// Share of pixels that differ clearly (edge antialiasing aside).
double differingShare(cairo_surface_t* a, cairo_surface_t* b) {
  int bad = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (channelDiff(pixel(a, x, y), pixel(b, x, y)) > 96) ++bad;
  return double(bad) / (kSize * kSize);
}

int inkedPixels(cairo_surface_t* s) {
  int n = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (pixel(s, x, y) != 0xFFFFFF) ++n;
  return n;
}

size_t logCount(const std::u16string& needle) {
  size_t n = 0;
  for (const std::u16string& line : lmp::log.list().lines())
    if (line.find(needle) != std::u16string::npos) ++n;
  return n;
}

TEST(SvgChildNode, DrawsLikeTheSvgReference) {
  struct Case {
    const char* name;
    const char* body;
  };
  const Case cases[] = {
      {"rect", R"~(<rect x="20" y="30" width="100" height="50" fill="#3060c0"/>)~"},
      {"roundrect",
       R"~(<rect x="20" y="20" width="150" height="100" rx="20" ry="10" fill="yellow" stroke="black" stroke-width="4"/>)~"},
      {"ellipses", R"~(<circle cx="100" cy="100" r="60" fill="red" fill-opacity="0.5"/>
         <ellipse cx="100" cy="60" rx="80" ry="30" fill="none" stroke="blue" stroke-width="3"/>)~"},
      {"lines", R"~(<line x1="10" y1="10" x2="190" y2="150" stroke="green" stroke-width="8" stroke-linecap="round"/>
         <polyline points="10,190 60,120 110,190 160,120" fill="none" stroke="black" stroke-width="6"
           stroke-linejoin="round"/>)~"},
      {"polygon", R"~(<polygon points="100,10 40,190 190,70 10,70 160,190" fill="purple" fill-rule="evenodd"/>)~"},
      {"pathstar", R"~(<path d="M100,10 L40,190 L190,70 L10,70 L160,190 Z" fill="teal"/>)~"},
      {"curves", R"~(<path d="M20,100 C20,20 180,20 180,100 S100,180 20,100 Z" fill="orange" stroke="black"
         stroke-width="2"/>)~"},
      {"transforms", R"~(<g transform="translate(100,100) rotate(30)"><rect x="-40" y="-20" width="80" height="40"
         fill="navy"/></g><g transform="scale(0.5)"><circle cx="60" cy="60" r="40"/></g>)~"},
      {"arc", R"~(<path d="M40,100 A60,60 0 0 1 160,100 Z" fill="brown"/><path d="M40,150 h30 v20 h-30 z"/>)~"},
      {"inherit", R"~(<style>.c{fill:#00a000}</style><defs><rect id="r" width="40" height="40"/></defs>
         <g fill="red"><use xlink:href="#r" x="10" y="10"/><rect class="c" x="100" y="100" width="50" height="50"/></g>)~"},
      {"clip", R"~(<defs><clipPath id="cp"><circle cx="100" cy="100" r="50"/></clipPath></defs>
         <rect x="0" y="0" width="200" height="200" fill="blue" clip-path="url(#cp)"/>
         <rect x="0" y="0" width="20" height="20"/>)~"},
      {"dashes", R"~(<line x1="10" y1="100" x2="190" y2="100" stroke="black" stroke-width="4"
         stroke-dasharray="12 8"/>)~"},
  };
  for (const Case& c : cases) {
    const std::string svg = svgDoc(c.body);
    Surface ours = renderOurs(svg, kSize, kSize, 96.0 / 254.0);
    Surface ref = renderReference(svg, c.name);
    ASSERT_EQ(cairo_surface_status(ref.get()), CAIRO_STATUS_SUCCESS) << c.name;
    EXPECT_GT(inkedPixels(ref.get()), 100) << c.name;
    EXPECT_LT(differingShare(ours.get(), ref.get()), 0.004) << c.name;
  }
}

// Shapes drawn in clip-collecting mode leave their outlines, in page units, in the root's clip path.
TGpPath outlines(const std::string& body) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(svgDoc(body).c_str()));
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4), cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  auto path = std::make_shared<TGpPath>();
  {
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    r.current().css->dpi = 254;  // one page unit per number
    r.current().css->isClipSettingMode = true;
    r.current().css->clipPath = path;
    r.readNodes(doc.child("svg"), g);
  }
  cairo_destroy(cr);
  return *path;
}

TEST(SvgChildNode, RectCornerRadii) {
  struct Case {
    const char* rect;
    TPointF first;
    size_t points;
  };
  const Case cases[] = {
      // ry takes rx after the clamp, so the corner arcs overlap the height of 40.
      {R"~(<rect width="100" height="40" rx="30"/>)~", {0, 30}, 16},
      {R"~(<rect width="100" height="40" ry="5"/>)~", {0, 5}, 16},
      {R"~(<rect x="3" width="100" height="40" rx="0" ry="0"/>)~", {3, 0}, 4},
  };
  for (const Case& c : cases) {
    const TGpPath p = outlines(c.rect);
    ASSERT_EQ(p.GetPointCount(), c.points) << c.rect;
    EXPECT_NEAR(p.points()[0].X, c.first.X, 1e-4) << c.rect;
    EXPECT_NEAR(p.points()[0].Y, c.first.Y, 1e-4) << c.rect;
  }
  // The bottom-left arc of the first case starts 60 above the bottom edge plus its half height.
  const TGpPath p = outlines(R"~(<rect width="100" height="40" rx="30"/>)~");
  EXPECT_NEAR(p.points()[12].X, 30, 1e-3);
  EXPECT_NEAR(p.points()[12].Y, 40, 1e-3);
}

TEST(SvgChildNode, PolarPolygonAndPolylines) {
  const TGpPath polar = outlines(R"~(<polygon cx="100" cy="100" lmd:polar-coordinate="true" points="50,90"/>)~");
  ASSERT_EQ(polar.GetPointCount(), 1u);
  EXPECT_NEAR(polar.points()[0].X, 150, 1e-3);
  EXPECT_NEAR(polar.points()[0].Y, 100, 1e-3);

  const TGpPath open = outlines(R"~(<polyline points="0,0 10,10"/>)~");
  const TGpPath closed = outlines(R"~(<polygon points="0,0 10,10"/>)~");
  EXPECT_FALSE(open.types().back() & PathPointTypeCloseSubpath);
  EXPECT_TRUE(closed.types().back() & PathPointTypeCloseSubpath);
  EXPECT_EQ(outlines(R"~(<polyline points=""/>)~").GetPointCount(), 0u);
}

TEST(SvgChildNode, PieSectors) {
  const TGpPath quarter = outlines(R"~(<lmd:pie cx="100" cy="100" rx="40" start-angle="0" sweep-angle="90"/>)~");
  EXPECT_EQ(quarter.points()[0].X, 100);
  EXPECT_EQ(quarter.points()[0].Y, 100);
  EXPECT_NEAR(quarter.points()[1].X, 100, 1e-3);  // twelve o'clock
  EXPECT_NEAR(quarter.points()[1].Y, 60, 1e-3);
  EXPECT_NEAR(quarter.points().back().X, 140, 1e-3);  // three o'clock
  EXPECT_NEAR(quarter.points().back().Y, 100, 1e-3);

  const TGpPath out =
      outlines(R"~(<lmd:pie cx="100" cy="100" rx="40" start-angle="0" sweep-angle="90" distance="0.5"/>)~");
  EXPECT_NEAR(out.points()[0].X, 114.1, 1e-3);  // pushed towards half past one
  EXPECT_NEAR(out.points()[0].Y, 85.9, 1e-3);
}

TEST(SvgChildNode, FillModeByElement) {
  EXPECT_EQ(outlines(R"~(<path d="M0 0 L10 0 L10 10 Z"/>)~").GetPointCount(), 3u);
  Surface s = renderOurs(svgDoc(R"~(<polygon points="100,10 40,190 190,70 10,70 160,190" fill="red"/>
      <path d="M100,10 L40,190 L190,70 L10,70 L160,190 Z" fill="red" transform="translate(200,0)"/>)~", 400, 200),
                         400, 200, 1.0, 254);
  EXPECT_EQ(pixel(s.get(), 100, 100), 0xFFFFFFu);  // even-odd: the centre stays empty
  EXPECT_EQ(pixel(s.get(), 300, 100), 0xFF0000u);  // non-zero: filled
}

TEST(SvgChildNode, PenEmulation) {
  struct Probe {
    int x, y;
    bool inked;
  };
  struct Case {
    const char* body;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      // A miter longer than 3 pen widths is cut square at 1.5 widths from the corner, not bevelled.
      {R"~(<polyline points="60,20 100,180 140,20" fill="none" stroke="black" stroke-width="20"/>)~",
       {{100, 205, true}, {100, 215, false}}},
      // A shorter miter keeps its point.
      {R"~(<polyline points="20,60 100,180 180,60" fill="none" stroke="black" stroke-width="20"/>)~",
       {{100, 196, true}, {100, 200, false}}},
      // Square line caps, flat dash caps.
      {R"~(<line x1="20" y1="50" x2="180" y2="50" stroke="black" stroke-width="10" stroke-linecap="square"
          stroke-dasharray="20 20"/>)~",
       {{17, 50, true}, {43, 50, false}, {65, 50, true}}},
  };
  for (const Case& c : cases) {
    Surface s = renderOurs(svgDoc(c.body, 200, 240), 200, 240, 1.0, 254);
    for (const Probe& p : c.probes)
      EXPECT_EQ(pixel(s.get(), p.x, p.y) != 0xFFFFFF, p.inked) << c.body << " at " << p.x << "," << p.y;
  }
}

// A stroke reaches the surface as one stroke operation, its curves kept; only what the stroker cannot draw (a
// cut miter) adds filled pieces on an opaque stroke. With a translucent pen the stroke's whole miters are cut
// off by a clip, which keeps what something else of the stroke draws beyond a cut. Square line ends of a dashed
// line are dashes of their own, lengthened. No mask, no layer composited.
TEST(SvgChildNode, StrokesAreOneStrokeOperation) {
  enum Shape { kEllipse, kCorner, kCornerOverALine };
  struct Case {
    const char* name;
    uint32_t colour;
    LineJoin join;
    LineCap cap;
    DashCap dashCap;
    std::vector<float> dashes;
    Shape shape;
    int strokes, fills, clips, masks;
  } cases[] = {
      {"closed curves, miter joins", 0x80000000u, LineJoinMiter, LineCapFlat, DashCapFlat, {}, kEllipse, 1, 0, 0, 0},
      {"round joins and caps", 0x80000000u, LineJoinRound, LineCapRound, DashCapRound, {}, kCorner, 1, 0, 0, 0},
      {"dashes with flat ends", 0x80000000u, LineJoinMiter, LineCapFlat, DashCapFlat, {2, 1}, kEllipse, 1, 0, 0, 0},
      {"a miter beyond the limit", 0xFF000000u, LineJoinMiter, LineCapFlat, DashCapFlat, {}, kCorner, 1, 1, 0, 0},
      {"a translucent miter beyond the limit", 0x80000000u, LineJoinMiter, LineCapFlat, DashCapFlat, {}, kCorner, 1,
       0, 1, 0},
      {"a translucent cut miter over a line", 0x80000000u, LineJoinMiter, LineCapFlat, DashCapFlat, {},
       kCornerOverALine, 1, 0, 1, 0},
      // The dashes and lengthened line ends as figures of their own.
      {"square line ends of a dashed line", 0xFF000000u, LineJoinBevel, LineCapSquare, DashCapFlat, {2, 1}, kCorner,
       1, 0, 0, 0},
      {"translucent square line ends of a dashed line", 0x80000000u, LineJoinBevel, LineCapSquare, DashCapFlat,
       {2, 1}, kCorner, 1, 0, 0, 0},
  };
  // The operations of the script named `op`, with or without the "+" that keeps the path.
  auto ops = [](const std::string& script, const std::string& op) {
    std::istringstream in(script);
    int n = 0;
    for (std::string word; in >> word;) n += word == op || word == op + "+";
    return n;
  };
  auto occurrences = [](const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  };
  for (const Case& c : cases) {
    // The operations as Cairo's script surface writes them down.
    std::string script;
    cairo_device_t* device = cairo_script_create_for_stream(
        [](void* out, const unsigned char* data, unsigned int length) {
          static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
          return CAIRO_STATUS_SUCCESS;
        },
        &script);
    cairo_surface_t* surface = cairo_script_surface_create(device, CAIRO_CONTENT_COLOR_ALPHA, 200, 240);
    cairo_t* cr = cairo_create(surface);
    {
      TGpGraphics g(cr);
      TGpPen pen(c.colour, 10);
      pen.SetMiterLimit(3);
      pen.SetLineJoin(c.join);
      pen.SetLineCap(c.cap, c.cap, c.dashCap);
      pen.SetDashPattern(c.dashes);
      TGpPath path;
      if (c.shape == kCorner)
        path.AddLines({{60, 20}, {100, 180}, {140, 20}});
      else if (c.shape == kCornerOverALine)
        path.AddLines({{60, 20}, {100, 180}, {140, 20}, {180, 200}, {20, 200}});  // the last line under the tip
      else
        path.AddEllipse(20, 20, 160, 100);
      g.DrawPath(pen, path);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_device_finish(device);
    cairo_device_destroy(device);
    EXPECT_EQ(ops(script, "stroke"), c.strokes) << c.name << "\n" << script;
    EXPECT_EQ(ops(script, "fill"), c.fills) << c.name;
    EXPECT_EQ(ops(script, "clip") > 0, c.clips > 0) << c.name;
    EXPECT_EQ(ops(script, "mask"), c.masks) << c.name;
    EXPECT_EQ(ops(script, "paint"), 0) << c.name;
    EXPECT_EQ(occurrences(script, "set-operator"), 0) << c.name;  // nothing but the usual compositing
    if (c.shape == kEllipse) {
      EXPECT_GE(occurrences(script, " c "), 4) << c.name;  // the ellipse's four curves
    }
  }
}

// A stroke's width reaches the output to a hundredth of a device unit, also under a scale (or a turn), where the
// width in user space has as many digits as the scale; under a skew, to a hundredth of a user unit.
TEST(SvgChildNode, StrokeWidthsToAHundredthOfADeviceUnit) {
  const struct {
    const char* name;
    cairo_matrix_t m;
    double unit;  // a device unit in user units along the width
  } cases[] = {
      {"a scale", {3.9685, 0, 0, 3.9685, 0, 0}, 3.9685},
      {"a turn and a scale", {2 * 0.8, 2 * 0.6, -2 * 0.6, 2 * 0.8, 0, 0}, 2},
      {"a skew", {2, 0, 0.5, 3, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    std::string script;
    cairo_device_t* device = cairo_script_create_for_stream(
        [](void* out, const unsigned char* data, unsigned int length) {
          static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
          return CAIRO_STATUS_SUCCESS;
        },
        &script);
    cairo_surface_t* surface = cairo_script_surface_create(device, CAIRO_CONTENT_COLOR_ALPHA, 800, 800);
    cairo_t* cr = cairo_create(surface);
    cairo_set_matrix(cr, &c.m);
    {
      TGpGraphics g(cr);
      TGpPen pen(0xFF000000u, 0.4237f);
      TGpPath path;
      path.AddLines({{10, 10}, {60, 40}, {100, 10}});
      g.DrawPath(pen, path);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_device_finish(device);
    cairo_device_destroy(device);
    std::istringstream in(script);
    std::vector<double> widths;
    for (std::string last, word; in >> word; last = word)
      if (word == "set-line-width") widths.push_back(std::stod(last));
    ASSERT_EQ(widths.size(), 1u) << c.name << "\n" << script;
    const double hundredths = widths[0] * c.unit * 100;
    EXPECT_NEAR(hundredths, std::round(hundredths), 1e-4) << c.name << " " << widths[0];
    EXPECT_NEAR(widths[0] * c.unit, 0.4237 * c.unit, 0.005 + 1e-6) << c.name;
  }
}

TEST(SvgChildNode, TriangleCaps) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 100), cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  {
    TGpGraphics g(cr);
    TGpPen pen(0xFF000000u, 20);
    pen.SetLineCap(LineCapTriangle, LineCapTriangle, DashCapTriangle);
    TGpPath path;
    path.AddLine(50, 50, 150, 50);
    g.DrawPath(pen, path);
  }
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  for (auto [x, y, inked] : {std::tuple{157, 50, true}, {155, 42, false}, {43, 50, true}, {165, 50, false}})
    EXPECT_EQ(pixel(s.get(), x, y) != 0xFFFFFF, inked) << x << "," << y;
}

// An opaque stroke's cut miters meet its segments without a seam, also where the path all but turns back (the
// bevel's edge then runs through the corner).
TEST(SvgChildNode, OpaqueCutMitersShowNoSeam) {
  for (const float turnBack : {30.0f, 4.0f, 0.5f}) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200), cairo_surface_destroy);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
      TGpGraphics g(cr);
      TGpPen pen(0xFF000000u, 12);
      pen.SetMiterLimit(3);
      TGpPath path;
      path.AddLines({{20, 100 - turnBack}, {150.3f, 100.4f}, {20, 100 + turnBack}});
      g.DrawPath(pen, path);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    auto ink = [&](int x, int y) { return 255 - int(pixel(s.get(), x, y) & 0xFF); };
    // A seam: a pixel lighter by more than a few levels than the black on both sides of it. Looked for round the
    // corner only: where the two segments part farther back, the notch between them narrows below a pixel.
    int seams = 0;
    for (int y = 1; y < 199; ++y)
      for (int x = 140; x < 199; ++x)
        seams += ink(x, y) < 240 && ((ink(x - 1, y) >= 250 && ink(x + 1, y) >= 250) ||
                                     (ink(x, y - 1) >= 250 && ink(x, y + 1) >= 250));
    EXPECT_EQ(seams, 0) << turnBack;
  }
}

// A translucent stroke covers once what the opaque stroke of the same pen covers: its extra pieces (cut
// miters, caps that the stroker cannot draw, squares of subpaths without length) add nothing twice and leave
// no seam.
TEST(SvgChildNode, TranslucentStrokesCoverWhatOpaqueOnesCover) {
  struct Case {
    const char* name;
    LineJoin join;
    LineCap cap;
    DashCap dashCap;
    std::vector<float> dashes;
    std::vector<std::vector<TPointF>> lines;  // open polylines; one point: a subpath without length
    bool closed = false, ellipse = false;
    std::vector<std::vector<TPointF>> curves = {};  // figures of cubic curves: a start, then three points each
  };
  const Case cases[] = {
      {"cut miters", LineJoinMiter, LineCapFlat, DashCapFlat, {}, {{{20, 30}, {40, 170}, {60, 30}, {80, 170}}}},
      {"cut miters over a line", LineJoinMiter, LineCapFlat, DashCapFlat, {},
       {{{20, 30}, {40, 170}, {60, 30}, {80, 170}}, {{10, 183}, {190, 183}}}},
      {"cut miters over each other", LineJoinMiter, LineCapFlat, DashCapFlat, {},
       {{{20, 100}, {100, 110}, {20, 120}}, {{130, 100}, {60, 108}, {130, 125}}}},
      {"square line ends of a dashed line", LineJoinMiter, LineCapSquare, DashCapFlat, {2, 1.5f},
       {{{20, 100}, {180, 100}}}},
      {"square line ends of dashes with short gaps", LineJoinMiter, LineCapSquare, DashCapFlat, {2, 0.3f},
       {{{20, 60}, {180, 60}, {100, 180}}}},
      {"a dashed closed figure", LineJoinMiter, LineCapSquare, DashCapFlat, {3, 1},
       {{{30, 30}, {170, 30}, {170, 170}, {30, 170}}}, true},
      {"a dashed ellipse", LineJoinMiter, LineCapSquare, DashCapFlat, {2, 1}, {}, false, true},
      {"triangle caps", LineJoinMiter, LineCapTriangle, DashCapTriangle, {}, {{{40, 100}, {160, 100}}}},
      {"triangle dashes round a corner", LineJoinMiter, LineCapTriangle, DashCapTriangle, {3, 2},
       {{{20, 40}, {160, 40}, {160, 180}}}},
      {"squares of no length", LineJoinMiter, LineCapSquare, DashCapFlat, {}, {{{50, 50}}, {{150, 150}}}},
      {"a square of no length on a line", LineJoinMiter, LineCapSquare, DashCapFlat, {},
       {{{20, 100}, {180, 100}}, {{100, 104}}}},
      {"round joins", LineJoinRound, LineCapRound, DashCapRound, {}, {{{20, 30}, {40, 170}, {60, 30}}}},
      // A cut corner between two curves, another figure's curve through the whole miter's tip (its chord far off
      // it), one more curve far off.
      {"cut miters of curves under a curve", LineJoinMiter, LineCapFlat, DashCapFlat, {}, {}, false, false,
       {{{40, 200}, {45, 170}, {55, 110}, {60, 80}, {65, 110}, {75, 170}, {80, 200}},
        {{20, 0}, {40, 73}, {80, 73}, {100, 0}},
        {{120, 180}, {150, 100}, {190, 150}, {180, 60}}}},
  };
  auto draw = [](const Case& c, uint32_t colour) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200), cairo_surface_destroy);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
      TGpGraphics g(cr);
      TGpPen pen(colour, 12);
      pen.SetMiterLimit(3);
      pen.SetLineJoin(c.join);
      pen.SetLineCap(c.cap, c.cap, c.dashCap);
      pen.SetDashPattern(c.dashes);
      TGpPath path;
      if (c.ellipse) path.AddEllipse(30, 50, 140, 100);
      for (const auto& curve : c.curves) {
        path.StartFigure();
        for (size_t i = 0; i + 3 < curve.size(); i += 3)
          path.AddBezier(curve[i].X, curve[i].Y, curve[i + 1].X, curve[i + 1].Y, curve[i + 2].X, curve[i + 2].Y,
                         curve[i + 3].X, curve[i + 3].Y);
      }
      for (const auto& line : c.lines) {
        path.StartFigure();
        if (line.size() == 1)
          path.AddLine(line[0].X, line[0].Y, line[0].X, line[0].Y);
        else
          path.AddLines(line);
        if (c.closed) path.CloseFigure();
      }
      g.DrawPath(pen, path);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return s;
  };
  for (const Case& c : cases) {
    Surface opaque = draw(c, 0xFF000000u), half = draw(c, 0x80000000u);
    int inked = 0, wrong = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const int o = int(pixel(opaque.get(), x, y) & 0xFF), t = int(pixel(half.get(), x, y) & 0xFF);
        inked += o < 128;
        // 0x80 of 255 over white: 255 - (255 - o) * 128 / 255. Where the clip follows an edge of the stroke, or
        // an opaque piece meets the opaque stroke, the edges' coverages add up a little otherwise (a few levels).
        wrong += std::abs(t - (255 - (255 - o) * 128 / 255)) > 20;
      }
    EXPECT_GT(inked, 200) << c.name;
    EXPECT_LE(wrong, inked / 200) << c.name;
  }
}

// Translucent strokes on paper: an A4 PDF whose 200 page units are its width, rasterised at 600 dpi. One coat
// everywhere, dash ends, joins round corners and cut miters that other parts of the path cross included: no
// pixel darker than one coat (no part painted twice, however little), and inside the stroke none lighter (no
// seam where two parts of the stroke meet).
TEST(SvgChildNode, TranslucentStrokesAreOneCoatOnPaper) {
  const struct {
    const char* name;
    const char* shape;
    double x = 5, y = 5, size = 190;  // the square looked at, in page units
  } cases[] = {
      {"round a corner", R"(<path d="M 20 20 L 180 20 L 180 180" fill="none" stroke="#0000c0" stroke-width="16" )"
                         R"(stroke-linecap="square" stroke-dasharray="30 10" stroke-opacity="0.5"/>)"},
      {"short gaps round a corner", R"(<path d="M 20 30 L 150 30 L 60 170" fill="none" stroke="#0000c0" )"
                                    R"(stroke-width="12" stroke-linecap="square" stroke-dasharray="20 4" )"
                                    R"(stroke-opacity="0.5"/>)"},
      {"a closed figure", R"(<path d="M 30 30 L 170 30 L 170 170 L 30 170 Z" fill="none" stroke="#0000c0" )"
                          R"(stroke-width="10" stroke-linecap="square" stroke-dasharray="25 8" )"
                          R"(stroke-opacity="0.5"/>)"},
      {"an open curve", R"(<path d="M 20 100 C 60 0 140 200 180 100" fill="none" stroke="#0000c0" )"
                        R"(stroke-width="12" stroke-linecap="square" stroke-dasharray="18 7" )"
                        R"(stroke-opacity="0.5"/>)"},
      // A corner cut at the miter limit, and the path's last line through what the whole miter would cover
      // beyond the cut: across its sides, then along the cut. Looked at round the cut miter: the strokes' inner
      // corners elsewhere narrow below a pixel, which would read as seams.
      {"a line through a cut miter's tip", R"(<path d="M 80 180 L 100 60 L 120 180 L 160 32 L 40 32" fill="none" )"
                                           R"(stroke="#0000c0" stroke-width="12" stroke-opacity="0.5"/>)", 70, 10, 60},
      {"a line along a cut miter's cut", R"(<path d="M 80 180 L 100 60 L 120 180 L 160 41 L 40 41" fill="none" )"
                                         R"(stroke="#0000c0" stroke-width="12" stroke-opacity="0.5"/>)", 70, 10, 60},
      {"a curve through a cut miter's tip", R"(<path d="M 80 180 L 100 60 L 120 180 L 160 60 C 140 20 60 20 40 50" )"
                                            R"(fill="none" stroke="#0000c0" stroke-width="12" stroke-opacity="0.5"/>)",
       70, 10, 60},
      // The same with curves: the corner between two of them, the last one through the tip, others far off.
      {"curves through a cut miter's tip", R"(<path d="M 80 180 C 85 150 95 90 100 60 C 105 90 115 150 120 180 )"
                                           R"(C 140 120 150 80 160 60 C 140 20 60 20 40 50" fill="none" )"
                                           R"(stroke="#0000c0" stroke-width="12" stroke-opacity="0.5"/>)", 70, 10, 60},
      {"a square line end in a cut miter's tip", R"(<path d="M 80 180 L 100 60 L 120 180 M 60 28 L 97 28" fill="none" )"
                                                 R"(stroke="#0000c0" stroke-width="12" stroke-linecap="square" )"
                                                 R"(stroke-opacity="0.5"/>)", 70, 10, 60},
      {"a cut corner in a cut miter's tip", R"(<path d="M 80 180 L 100 60 L 120 180 M 40 21 L 102 30 L 40 39" )"
                                            R"(fill="none" stroke="#0000c0" stroke-width="12" stroke-opacity="0.5"/>)",
       75, 5, 60},
  };
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  constexpr double kA4Width = 595.2756, kA4Height = 841.8898, kPixelsPerUnit = kA4Width / 200 * 600 / 72;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = dir / "one-coat.pdf", ppm = dir / "one-coat.ppm";
    {
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_string(svgDoc(c.shape).c_str()));
      cairo_surface_t* s = cairo_pdf_surface_create(pdf.c_str(), kA4Width, kA4Height);
      cairo_t* cr = cairo_create(s);
      cairo_scale(cr, kA4Width / 200, kA4Width / 200);
      {
        TGpGraphics g(cr);
        CSvgChildNode r(0);
        r.current().css->dpi = 254;
        r.current().css->fullWidth = 200;
        r.current().css->fullHeight = 200;
        r.readNodes(doc.child("svg"), g);
      }
      cairo_destroy(cr);
      cairo_surface_finish(s);
      cairo_surface_destroy(s);
    }
    const int fromX = int(c.x * kPixelsPerUnit), fromY = int(c.y * kPixelsPerUnit), size = int(c.size * kPixelsPerUnit);
    const std::string cmd = "pdftoppm -r 600 -singlefile -x " + std::to_string(fromX) + " -y " +
                            std::to_string(fromY) + " -W " + std::to_string(size) + " -H " + std::to_string(size) +
                            " '" + pdf.string() + "' '" + (dir / "one-coat").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, depth = 0;
    in >> magic >> w >> h >> depth;
    in.get();
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(depth, 255);
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
    ASSERT_TRUE(in);
    // Red of #0000c0 at half opacity over white: one coat 255 - 255 / 2.
    constexpr int kOneCoat = 128;
    auto red = [&](int x, int y) { return int(rgb[(size_t(y) * w + x) * 3]); };
    int inked = 0, darker = 0, seams = 0, firstDark = -1, firstSeam = -1;
    for (int y = 1; y + 1 < h; ++y)
      for (int x = 1; x + 1 < w; ++x) {
        const int r = red(x, y);
        if (r >= 250) continue;
        ++inked;
        if (r < kOneCoat - 3 && darker++ == 0) firstDark = y * w + x;
        bool inside = true;
        for (int dy = -1; dy <= 1 && inside; ++dy)
          for (int dx = -1; dx <= 1 && inside; ++dx) inside = red(x + dx, y + dy) <= kOneCoat + 3;
        if (inside) continue;
        // Not inside by its neighbours, yet between two inside pixels across it: a line through the stroke.
        const bool across = (red(x - 1, y) <= kOneCoat + 3 && red(x + 1, y) <= kOneCoat + 3) ||
                            (red(x, y - 1) <= kOneCoat + 3 && red(x, y + 1) <= kOneCoat + 3);
        if (across && r > kOneCoat + 3 && seams++ == 0) firstSeam = y * w + x;
      }
    EXPECT_GT(inked, w * h / 20);
    EXPECT_EQ(darker, 0) << "first at " << firstDark % w << "," << firstDark / w;
    EXPECT_EQ(seams, 0) << "first at " << firstSeam % w << "," << firstSeam / w;
  }
}

TEST(SvgChildNode, ZeroDashesBecomeDots) {
  CSvgChildNode r(0);
  CSvgAttr& a = r.current();
  a.css->dpi = 254;
  a.readAttr(u"stroke", u"black");
  a.readAttr(u"stroke-width", u"2");
  a.readAttr(u"stroke-dasharray", u"0 6");
  std::unique_ptr<TGpPen> pen = r.createPen(a);
  ASSERT_TRUE(pen);
  EXPECT_EQ(pen->GetDashPattern(), (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(pen->GetMiterLimit(), 3.0f);

  a.readAttr(u"stroke-dasharray", u"5");
  EXPECT_TRUE(r.createPen(a)->GetDashPattern().empty());
}

TEST(SvgChildNode, ElementNameRulesComeBackWithoutAnId) {
  const char* body = R"~(<style>rect{fill:#0000ff}</style>
      <rect x="0" y="0" width="50" height="50" style="fill:#ff0000"/>
      <rect id="r" x="100" y="0" width="50" height="50" style="fill:#ff0000"/>)~";
  Surface s = renderOurs(svgDoc(body), kSize, kSize, 1.0, 254);
  EXPECT_EQ(pixel(s.get(), 25, 25), 0x0000FFu);
  EXPECT_EQ(pixel(s.get(), 125, 25), 0xFF0000u);
}

TEST(SvgChildNode, DefinitionsAndReferences) {
  struct Case {
    const char* body;
    int x, y;
    uint32_t color;
    const char16_t* log;
  };
  const Case cases[] = {
      // Defined later: nothing drawn.
      {R"~(<use xlink:href="#r" fill="red"/><defs><rect id="r" width="50" height="50"/></defs>)~", 25, 25, 0xFFFFFF,
       nullptr},
      {R"~(<defs><rect id="r" width="50" height="50"/></defs><use xlink:href="#r" fill="red"/>)~", 25, 25, 0xFF0000,
       nullptr},
      {R"~(<use xlink:href=""/>)~", 25, 25, 0xFFFFFF, u"xlink:href=\"\""},
      {R"~(<solidColor id="s" solid-color="#00ff00"/><rect width="50" height="50" fill="url(#s)"/>)~", 25,
       25, 0x00FF00, nullptr},
      // A paint definition is named by its id attribute when it has one, as gradients and patterns are.
      {R"~(<solidColor id="" xml:id="s" solid-color="#00ff00"/><rect width="50" height="50" fill="url(#s)"/>)~", 25,
       25, 0x000000, u"not found id."},
      {R"~(<rect width="50" height="50" fill="url(#nope)"/>)~", 25, 25, 0x000000, u"not found id."},
      {R"~(<defs><rect id="d" width="50" height="50"/><circle id="d"/></defs><use xlink:href="#d"/>)~", 25, 25, 0,
       u"id is duplicated."},
      // A use chain that leads back to itself stops at the depth limit.
      {R"~(<defs><use id="a" xlink:href="#a"/></defs><use xlink:href="#a"/><rect width="50" height="50"/>)~", 25, 25,
       0, u"elements nested too deep"},
      {R"~(<g><a><rect width="50" height="50"/></a></g>)~", 25, 25, 0xFFFFFF, nullptr},
      {R"~(<symbol><rect width="50" height="50"/></symbol><switch><rect x="60" width="50" height="50"/></switch>)~",
       85, 25, 0, nullptr},
      {R"~(<clipPath><rect width="50" height="50"/></clipPath>)~", 25, 25, 0xFFFFFF, u"id=\"\""},
  };
  for (const Case& c : cases) {
    const size_t before = c.log ? logCount(c.log) : 0;
    Surface s = renderOurs(svgDoc(c.body), kSize, kSize, 1.0, 254);
    EXPECT_EQ(pixel(s.get(), c.x, c.y), c.color) << c.body;
    if (c.log) {
      EXPECT_EQ(logCount(c.log) - before, 1u) << c.body;
    }
  }
}

TEST(SvgChildNode, ClipsIntersectAndEndWithTheElement) {
  const char* body = R"~(<defs><clipPath id="left"><rect width="100" height="200"/></clipPath>
      <clipPath id="top"><rect width="200" height="100"/></clipPath></defs>
      <g clip-path="url(#left)"><rect width="200" height="200" fill="#ff0000"/>
        <rect clip-path="url(#top)" width="200" height="200" fill="#0000ff"/>
        <rect x="150" y="150" width="50" height="50" fill="#00ff00"/></g>)~";
  Surface s = renderOurs(svgDoc(body), kSize, kSize, 1.0, 254);
  EXPECT_EQ(pixel(s.get(), 50, 50), 0x0000FFu);    // both clips
  EXPECT_EQ(pixel(s.get(), 50, 150), 0xFF0000u);   // group clip only
  EXPECT_EQ(pixel(s.get(), 150, 50), 0xFFFFFFu);   // outside the group clip
  EXPECT_EQ(pixel(s.get(), 175, 175), 0x00FF00u);  // the child's end removed all clipping
}

// The clip is taken in the world transform that its collection leaves: after a drawn child that is the page's,
// after a skipped last child the transform that child set.
TEST(SvgChildNode, ClipTakesTheTransformItsCollectionLeaves) {
  struct Case {
    const char* lastChild;
    uint32_t inside, outside;  // at (125, 25) and (25, 25)
  } cases[] = {{"", 0xFFFFFF, 0xFFFFFF}, {"<metadata/>", 0xFF0000, 0xFFFFFF}};
  for (const Case& c : cases) {
    const std::string body = std::string(R"~(<g transform="translate(100,0)"><defs><clipPath id="c">
        <rect width="50" height="50"/>)~") + c.lastChild + R"~(</clipPath></defs>
        <rect clip-path="url(#c)" width="200" height="200" fill="#ff0000"/></g>)~";
    Surface s = renderOurs(svgDoc(body), kSize, kSize, 1.0, 254);
    EXPECT_EQ(pixel(s.get(), 125, 25), c.inside) << c.lastChild;
    EXPECT_EQ(pixel(s.get(), 25, 25), c.outside) << c.lastChild;
  }
}

// An element-name rule with an empty item is read up to that item, logged, and read again after the element's
// own attributes; the element is drawn with what was read and the drawing goes on.
TEST(SvgChildNode, AFaultyRuleStopsTheRuleNotThePage) {
  const char* body = R"~(<style>rect{fill:#0000ff;;stroke:#ff0000}</style>
      <rect width="50" height="50" fill="#00ff00"/><circle cx="125" cy="25" r="20" fill="#00ff00"/>)~";
  const size_t before = logCount(u"err attr.");
  Surface s = renderOurs(svgDoc(body), kSize, kSize, 1.0, 254);
  EXPECT_EQ(pixel(s.get(), 25, 25), 0x0000FFu);
  EXPECT_EQ(pixel(s.get(), 1, 1), 0x0000FFu);  // no red stroke
  EXPECT_EQ(pixel(s.get(), 125, 25), 0x00FF00u);
  EXPECT_EQ(logCount(u"err attr.") - before, 2u);
}

TEST(SvgChildNode, ElementHandlersPlugIn) {
  int images = 0;
  CSvgChildNode::setElementHandler(u"image", [&](CSvgChildNode&, pugi::xml_node n) {
    EXPECT_STREQ(n.attribute("x").value(), "7");
    ++images;
  });
  renderOurs(svgDoc(R"~(<image x="7"/><g><image x="7"/></g>)~"), 4, 4, 1.0);
  CSvgChildNode::setElementHandler(u"image", nullptr);
  EXPECT_EQ(images, 2);
}

}  // namespace
