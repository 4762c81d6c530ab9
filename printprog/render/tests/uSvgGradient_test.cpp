/*
 * Checks gradient stops, gradients and pattern tiles at three depths: values read from small XML
 * nodes, the cairo pattern that a brush sets as source, and pixels of whole SVG documents after
 * rendering. Pixel tests build markup, render it and sample single points; pixel x is sampled at x
 * + 0.5, so blends are compared with a tolerance and flat colours exactly. Linear gradients are
 * expected to mix in linear light with exponent 2.2, to stretch their last stop to the end and to
 * repeat mirrored, while radial ones differ in the first two points. Node tests fill in by hand
 * the context fields that the node reads.
 */
#include "printprog/render/uSvgGradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "printprog/render/tests/paintTestUtil.h"
#include "printprog/render/uSvgPattern.h"
#include "printprog/session/uLog.h"

namespace {

using namespace painttest;

// Colours as 0xRRGGBB without alpha, as the pixel checks compare them. Stop data and preset
// entries carry alpha in the top byte as well, so those tests spell out values such as 0xFFFF0000.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kLime = 0x00FF00, kBlack = 0;

// A 200 by 10 bar filled with a horizontal gradient across its bounding box.
Surface bar(const std::string& stops, const std::string& extra = "") {
  // With a box 200 wide, pixel x lies at offset (x + 0.5) / 200, so x = 100 is just past the
  // middle and x = 199 just before the end.
  return render(svgDoc("<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"" + extra + ">" + stops +
                           "</linearGradient><rect width=\"200\" height=\"10\" fill=\"url(#g)\"/>",
                       200, 10),
                200, 10);
}

std::string stop(const std::string& offset, const std::string& colour) {
  return "<stop offset=\"" + offset + "\" stop-color=\"" + colour + "\"/>";
}

// Colour and opacity may come in either order and end in one ARGB value. 0.5 gives floor(127.5) =
// 127 = 0x7F and 25% gives floor(63.75) = 63 = 0x3F; 1.5 gives 382 = 0x17E, of which the low byte
// 0x7E is kept, and -1 gives -255, whose low byte is 0x01. A stop without a colour stays at 0,
// fully transparent, whereas an unknown colour name gives opaque black.
TEST(GradStop, ReadsColourOpacityAndOffset) {
  const struct {
    const char* xml;
    uint32_t data;
    float offset;
  } cases[] = {
      {"<stop stop-color=\"red\" stop-opacity=\"0.5\"/>", 0x7FFF0000, 0},
      {"<stop stop-opacity=\"0.5\" stop-color=\"red\"/>", 0x7FFF0000, 0},
      {"<stop/>", 0, 0},
      {"<stop style=\"stop-color:blue;stop-opacity:25%\" offset=\"50%\"/>", 0x3F0000FF, 0.5f},
      {"<stop offset=\"0.25\" stop-color=\"#00ff00\"/>", 0xFF00FF00, 0.25f},
      // Opacity beyond 0..1 is not bounded: the alpha byte is the low byte of floor(opacity * 255).
      {"<stop stop-color=\"red\" stop-opacity=\"1.5\"/>", 0x7EFF0000, 0},
      {"<stop stop-color=\"red\" stop-opacity=\"2\"/>", 0xFEFF0000, 0},
      {"<stop stop-color=\"red\" stop-opacity=\"-1\"/>", 0x01FF0000, 0},
      {"<stop stop-color=\"red\" stop-opacity=\"1e300\"/>", 0x00FF0000, 0},
      {"<stop stop-color=\"nonsense\"/>", 0xFF000000, 0},
      {"<stop stop-color=\"rgb(300,0,0)\" offset=\"0.3\"/>", 0, 0},  // the error ends the reading
  };
  for (const auto& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(c.xml));
    const CSvgLinearGradStopNode s(doc.first_child());
    EXPECT_EQ(s.stopData, c.data) << c.xml;
    EXPECT_FLOAT_EQ(s.offset, c.offset) << c.xml;
  }
}

TEST(GradStop, ErrorNamesTheStopOfItsGradientKind) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<stop stop-color=\"rgb(300,0,0)\"/>"));
  // The log is shared by the whole process and may hold entries already, so the new ones are
  // counted from here and looked up relative to this position.
  const size_t before = lmp::log.list().count();
  const CSvgLinearGradStopNode linear(doc.first_child());
  const CSvgRadialGradStopNode radial(doc.first_child());
  ASSERT_EQ(lmp::log.list().count(), before + 2);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(lmp::log.list()[before].rfind(u"ERROR[CSvgLinearGradStopNode]err create.:", 0), 0u);
  EXPECT_EQ(lmp::log.list()[before + 1].rfind(u"ERROR[CSvgRadialGradStopNode]err create.:", 0), 0u);
}

// The list gains an entry at 0, so three stops give four entries and two give three. Its colour is
// that of the lowest offset, not of the first stop listed: with 0.6 red before 0.3 blue it is
// blue. The stops then follow in document order, still unsorted, and the last one moves to 1, as
// 0.8 does in the second case.
TEST(LinearGradient, PresetListsPutTheLastStopAtTheEnd) {
  const struct {
    std::string stops;
    std::vector<std::pair<float, uint32_t>> preset;
  } cases[] = {
      {stop("0", "red") + stop("0.5", "white") + stop("1", "blue"),
       {{0, 0xFFFF0000}, {0, 0xFFFF0000}, {0.5f, 0xFFFFFFFF}, {1, 0xFF0000FF}}},
      {stop("0.2", "red") + stop("0.8", "blue"), {{0, 0xFFFF0000}, {0.2f, 0xFFFF0000}, {1, 0xFF0000FF}}},
      {stop("0.6", "red") + stop("0.3", "blue") + stop("1", "lime"),
       {{0, 0xFF0000FF}, {0.6f, 0xFFFF0000}, {0.3f, 0xFF0000FF}, {1, 0xFF00FF00}}},
  };
  for (const auto& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<linearGradient>" + c.stops + "</linearGradient>").c_str()));
    CCss css;
    const CSvgLinearGradientNode g(doc.first_child(), css, TGpMatrix());
    const std::vector<TGradientStop> preset = g.presetStops();
    ASSERT_EQ(preset.size(), c.preset.size()) << c.stops;
    for (size_t i = 0; i < preset.size(); ++i) {
      EXPECT_FLOAT_EQ(preset[i].position, c.preset[i].first) << c.stops << " #" << i;
      EXPECT_EQ(preset[i].argb, c.preset[i].second) << c.stops << " #" << i;
    }
  }
}

TEST(LinearGradient, StopsAsDrawn) {
  std::string sixty;
  // The first fifty stops are red and the last ten blue, so the right end can be red only if the
  // stops after the fiftieth are dropped.
  for (int i = 0; i < 60; ++i) sixty += stop(std::to_string(i / 59.0), i < 50 ? "red" : "blue");
  // The blended samples follow from the offsets. For the inner stops, x = 160 is offset 0.8025,
  // which is (0.8025 - 0.2) / 0.8 = 0.753 of the way from red to blue; red is 0.247^(1/2.2) * 255
  // = 135 = 0x87 and blue 0.753^(1/2.2) * 255 = 224 = 0xE0. For the unordered offsets blue is
  // raised to 0.8, so x = 170 is 0.26 of the way from blue to lime, giving 0x008BDE.
  const struct {
    const char* name;
    std::string stops;
    std::vector<std::pair<int, uint32_t>> samples;  // x, colour
  } cases[] = {
      {"three stops", stop("0", "red") + stop("0.5", "white") + stop("1", "blue"),
       {{0, kRed}, {100, kWhite}, {199, kBlue}}},
      {"percent offsets", stop("0%", "red") + stop("50%", "white") + stop("100%", "blue"),
       {{0, kRed}, {100, kWhite}, {199, kBlue}}},
      // The last stop sits at the end: at 0.8 the blend towards blue is still under way.
      {"inner stops", stop("0.2", "red") + stop("0.8", "blue"), {{1, kRed}, {39, kRed}, {160, 0x8700E0}}},
      {"repeated offsets", stop("0", "red") + stop("0.5", "red") + stop("0.5", "blue") + stop("1", "blue"),
       {{95, kRed}, {104, kBlue}}},
      // Offsets outside 0..1 are taken as their bounds; a blend is mixed in linear light.
      {"clamped offsets", stop("-0.5", "red") + stop("1.5", "blue"), {{0, kRed}, {100, 0xBA00BA}}},
      // An offset below an earlier one is raised to it.
      {"unordered offsets", stop("0", "red") + stop("0.8", "white") + stop("0.3", "blue") + stop("1", "lime"),
       {{170, 0x008BDE}}},
      {"at most fifty stops", sixty, {{199, kRed}}},
      {"one stop", stop("0.5", "lime"), {{0, kLime}, {199, kLime}}},
      {"no stops", "", {{100, kWhite}}},
  };
  for (const auto& c : cases) {
    Surface s = bar(c.stops);
    for (const auto& [x, colour] : c.samples)
      EXPECT_LE(colourDiff(pixel(s.get(), x, 5), colour), 10)
          << c.name << " at " << x << ": " << std::hex << pixel(s.get(), x, 5);
  }
}

TEST(LinearGradient, BlendsInLinearLight) {
  Surface s = bar(stop("0", "black") + stop("1", "white"));
  // Halfway in linear light is 0.5^(1/2.2) * 255 = 186; mixing the stored levels directly would
  // give about 128, far outside the tolerance.
  EXPECT_NEAR(channel(pixel(s.get(), 100, 5), 8), 186, 4);
}

// On a vector target a small fill's two-stop blend is laid as one mesh of few patches, as few as keep every
// colour of its 32 linear-light steps within half a level, over the one period that the fill covers.
TEST(LinearGradient, BlendIsLaidInFewPatches) {
  const struct {
    uint32_t from, to;
  } pairs[] = {{0xFF0000, 0x0000FF}, {0x000000, 0xFFFFFF}, {0x123456, 0xFEDCBA}, {0x808080, 0x818283},
               {0x3C9A11, 0xD0207F}, {0xFFFFFF, 0x000000}};
  // Patches are summed over all fills because the limit at the end is on their average, not on a
  // single fill.
  size_t total = 0, cases = 0;
  for (const auto& pair : pairs)
    for (const double x : {20.0, 424.0, 711.0}) {
      char xml[200];
      std::snprintf(xml, sizeof xml,
                    "<linearGradient><stop offset=\"0\" stop-color=\"#%06X\"/><stop offset=\"1\" "
                    "stop-color=\"#%06X\"/></linearGradient>",
                    pair.from, pair.to);
      SCOPED_TRACE(std::string(xml) + " at " + std::to_string(x));
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_string(xml));
      CCss css;
      // A level gradient makes the offset depend on x alone, which the conversion of patch corners
      // to offsets below relies on.
      css.y2_raw = 0;  // across the box
      const CSvgLinearGradientNode g(doc.first_child(), css, TGpMatrix());
      const TRectF box{float(x), 20.5f, 3, 3};
      const std::unique_ptr<TGpBrush> brush = g.createBrush(box);
      ASSERT_TRUE(brush);
      // A recording surface is not an image surface, so the brush takes its mesh path. Without
      // extents it is unbounded, and nothing is clipped away.
      Surface s(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
      cairo_t* cr = cairo_create(s.get());
      // The scale makes the fill 3 * 0.72 = 2.16 units wide on the target. The path extents and
      // the mesh corners are still in user units, so they compare directly with the box.
      cairo_scale(cr, 0.72, 0.72);
      cairo_rectangle(cr, box.X, box.Y, box.Width, box.Height);
      TPaintArea area;
      cairo_path_extents(cr, &area.x1, &area.y1, &area.x2, &area.y2);
      brush->apply(cr, area);
      // The context owns its source, so a reference of our own keeps the pattern alive after the
      // context is destroyed; it is released once the patches are read.
      cairo_pattern_t* p = cairo_pattern_reference(cairo_get_source(cr));
      cairo_destroy(cr);
      unsigned count = 0;
      // This call also fails for a pattern that is not a mesh, so success proves which kind the
      // brush chose.
      ASSERT_EQ(cairo_mesh_pattern_get_patch_count(p, &count), CAIRO_STATUS_SUCCESS);
      // Each patch: where it starts and ends along the gradient (0 to 1 over the box) and its colours there.
      struct Patch {
        double t0, t1, c0[3], c1[3];
      };
      std::vector<Patch> patches;
      for (unsigned i = 0; i < count; ++i) {
        cairo_path_t* path = cairo_mesh_pattern_get_path(p, i);
        ASSERT_GE(path->num_data, 6);  // a move and curves
        // In cairo's path data each header takes one slot before its points: slot 1 is the point
        // of the move, slots 3 to 5 those of the first curve. Slot 5 is thus the second corner,
        // and the first side has to run along the gradient.
        const double xa = path->data[1].point.x, xb = path->data[5].point.x;
        cairo_path_destroy(path);
        // The box is 3 wide, so dividing the distance from its left edge by 3 gives the offset.
        Patch q{(xa - x) / 3, (xb - x) / 3, {}, {}};
        double alpha = 0;
        // Corners 0 and 1 are the two ends of the side measured above, so the colours belong to t0
        // and t1.
        cairo_mesh_pattern_get_corner_color_rgba(p, i, 0, &q.c0[0], &q.c0[1], &q.c0[2], &alpha);
        cairo_mesh_pattern_get_corner_color_rgba(p, i, 1, &q.c1[0], &q.c1[1], &q.c1[2], &alpha);
        patches.push_back(q);
      }
      cairo_pattern_destroy(p);
      // Each of the 32 steps' colours, mixed in linear light, against the patch it falls in.
      for (int k = 0; k <= 32; ++k) {
        const double t = k / 32.0;
        // The tolerance absorbs float rounding in the corner positions, so that a step lying on a
        // joint, or at 0 or 1, is not missed. On a joint the first patch found is used.
        const auto q = std::find_if(patches.begin(), patches.end(),
                                    [&](const Patch& q) { return q.t0 <= t + 1e-6 && t <= q.t1 + 1e-6; });
        ASSERT_NE(q, patches.end()) << "step " << k;
        // The clamp takes back what the tolerance let through, and a patch of no width uses its
        // start colour instead of dividing by zero.
        const double u = q->t1 > q->t0 ? std::clamp((t - q->t0) / (q->t1 - q->t0), 0.0, 1.0) : 0;
        for (int c = 0; c < 3; ++c) {
          // Shifts of 16, 8 and 0 pick red, green and blue, in the order of the corner colours.
          const int shift = 16 - 8 * c;
          const double from = std::pow(((pair.from >> shift) & 0xFF) / 255.0, 2.2);
          const double to = std::pow(((pair.to >> shift) & 0xFF) / 255.0, 2.2);
          // Each end is raised to 2.2, mixed, and brought back. From red to blue at step 16, t is
          // 0.5 and both channels come to 0.5^(1/2.2) = 0.73.
          const double want = std::pow(from + (to - from) * t, 1 / 2.2);
          // Colour within a patch runs straight between its ends, and must stay within half of one
          // of the 255 levels.
          EXPECT_NEAR(q->c0[c] + (q->c1[c] - q->c0[c]) * u, want, 0.5 / 255 + 1e-6) << "step " << k;
        }
      }
      total += count;
      ++cases;
    }
  // Six colour pairs at three positions make 18 fills, so at most 270 patches in total; one fill
  // may need more than 15 if others need fewer.
  EXPECT_LE(total, cases * 15) << total << " patches for " << cases << " fills";
}

// What a vector target gets (the mesh) paints as the stops do on a raster one, mirrored repeats too.
TEST(LinearGradient, VectorTargetPaintsAsRaster) {
  const struct {
    const char* stops;
    TPointF p1, p2;
    // The number of pixels per row that may differ. In the third case a row spans 200 * 60 / 4000
    // = 3 gradient lengths, and each length has one edge, at 0.3 where the colour jumps.
    int edges;  // hard edges in a row
  } cases[] = {{"000000:0 FFFFFF:1", {10, 0}, {190, 0}, 0},
               {"FF0000:0 FFFFFF:0.5 0000FF:1", {0, 0}, {200, 40}, 0},
               {"3C9A11:0 3C9A11:0.3 D0207F:0.3 123456:1", {30, 5}, {90, 25}, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stops);
    std::vector<TGradientStop> stops;
    std::istringstream in(c.stops);
    // Each item is six hex digits, a colon and the offset, so the offset starts at character 7.
    // The stops are made opaque by setting the top byte.
    for (std::string item; in >> item;)
      stops.push_back({std::stof(item.substr(7)), 0xFF000000u | uint32_t(std::stoul(item.substr(0, 6), nullptr, 16))});
    const TGpLinearGradientBrush brush(c.p1, c.p2, stops, true, TGpMatrix());
    // The same drawing runs on both targets, so a difference in pixels can come only from the kind
    // of pattern chosen.
    const auto paint = [&](cairo_t* cr) {
      cairo_rectangle(cr, 0, 0, 200, 40);
      TPaintArea area;
      cairo_path_extents(cr, &area.x1, &area.y1, &area.x2, &area.y2);
      brush.apply(cr, area);
      // An image target must get cairo's own linear gradient and the recording a mesh; otherwise
      // the comparison below would set one method against itself.
      EXPECT_EQ(cairo_pattern_get_type(cairo_get_source(cr)), cairo_surface_get_type(cairo_get_target(cr)) ==
                CAIRO_SURFACE_TYPE_IMAGE ? CAIRO_PATTERN_TYPE_LINEAR : CAIRO_PATTERN_TYPE_MESH);
      cairo_fill(cr);
    };
    Surface direct(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 40), cairo_surface_destroy);
    Surface recorded(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
    Surface replayed(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 40), cairo_surface_destroy);
    cairo_t* cr = cairo_create(direct.get());
    paint(cr);
    cairo_destroy(cr);
    cr = cairo_create(recorded.get());
    paint(cr);
    cairo_destroy(cr);
    // Replaying the recording on an image surface turns the mesh into pixels that can be compared
    // one by one with the direct drawing.
    cr = cairo_create(replayed.get());
    cairo_set_source_surface(cr, recorded.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Within a few levels but where a hard edge falls within a pixel: there the two differ in how they sample.
    int off = 0, rows = 0;
    // Every third row from 0 to 39 gives 14 rows, so the third case allows 5 * 14 = 70 differing
    // pixels and the cases without hard edges none.
    for (int y = 0; y < 40; y += 3, ++rows)
      for (int x = 0; x < 200; ++x)
        off += colourDiff(pixel(direct.get(), x, y), pixel(replayed.get(), x, y)) > 8;
    EXPECT_LE(off, c.edges * rows);
  }
}

TEST(LinearGradient, RepeatsMirroredBeyondItsEndPoints) {
  // The gradient spans the left half in user space; the right half mirrors it.
  Surface s = render(svgDoc("<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                            "x2=\"100\" y2=\"0\">" +
                                stop("0", "red") + stop("1", "blue") +
                                "</linearGradient><rect width=\"300\" height=\"10\" fill=\"url(#g)\"/>",
                            300, 10),
                     300, 10);
  // The first length ends at x = 100. Pixel 150 has its centre at 150.5, which reflects to 200 -
  // 150.5 = 49.5, the centre of pixel 49; likewise 190 reflects to 9. From 200 on the gradient
  // runs forward again, so 250 is close to 49 too.
  for (const auto& [x, mirror] : std::vector<std::pair<int, int>>{{150, 49}, {190, 9}, {250, 49}})
    EXPECT_LE(colourDiff(pixel(s.get(), x, 5), pixel(s.get(), mirror, 5)), 8) << x;
  // The third length runs forward and ends at 300, so the last pixel is nearly the end colour.
  EXPECT_LE(colourDiff(pixel(s.get(), 299, 5), kBlue), 12);
}

TEST(LinearGradient, DefaultRunsCornerToCorner) {
  // No end points anywhere: from the top left to the bottom right of the bounding box.
  Surface s = render(svgDoc("<defs><linearGradient id=\"g\">" + stop("0", "red") + stop("0.5", "red") +
                                stop("0.5", "blue") + stop("1", "blue") +
                                "</linearGradient></defs><rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>",
                            100, 100),
                     100, 100);
  EXPECT_EQ(pixel(s.get(), 40, 40), kRed);
  EXPECT_EQ(pixel(s.get(), 60, 60), kBlue);
  // Both points lie at (90.5 + 5.5) / 200 = 0.48 along the diagonal. A horizontal gradient would
  // put them at 0.905 and 0.055, on opposite sides of the step.
  EXPECT_EQ(pixel(s.get(), 90, 5), pixel(s.get(), 5, 90));
}

TEST(LinearGradient, InsideDefsTheContextGivesTheGeometry) {
  const std::string g = "<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" + stop("0", "red") +
                        stop("0.5", "red") + stop("0.5", "blue") + stop("1", "blue") + "</linearGradient>";
  // Both documents use the same gradient and rectangle, and only the defs element around the
  // gradient differs. Inside it the x1 to y2 attributes have no effect and the corner to corner
  // default applies.
  const std::string rect = "<rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>";
  Surface outside = render(svgDoc(g + rect, 100, 100), 100, 100);
  Surface inside = render(svgDoc("<defs>" + g + "</defs>" + rect, 100, 100), 100, 100);
  EXPECT_EQ(pixel(outside.get(), 90, 5), kBlue);  // horizontal
  EXPECT_EQ(pixel(outside.get(), 5, 90), kRed);
  EXPECT_EQ(pixel(inside.get(), 90, 5), pixel(inside.get(), 5, 90));  // diagonal
}

TEST(LinearGradient, HrefTakesTheStopsOfTheNamedGradient) {
  const std::string defs = "<defs><linearGradient id=\"base\">" + stop("0", "lime") + stop("1", "lime") +
                           "</linearGradient>";
  Surface s = render(svgDoc(defs + "<linearGradient id=\"g\" xlink:href=\"#base\">" + stop("0", "red") +
                                "</linearGradient></defs><rect width=\"50\" height=\"50\" fill=\"url(#g)\"/>",
                            50, 50),
                     50, 50);
  // The centre would be red if the gradient's own single stop were used.
  EXPECT_EQ(pixel(s.get(), 25, 25), kLime);
}

TEST(LinearGradient, GradientTransformMovesTheGradient) {
  // A half-width step gradient shifted right by a quarter.
  Surface s = render(svgDoc("<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                            "x2=\"100\" y2=\"0\" gradientTransform=\"matrix(1 0 0 1 25 0)\">" +
                                stop("0", "red") + stop("0.5", "red") + stop("0.5", "blue") + stop("1", "blue") +
                                "</linearGradient><rect width=\"100\" height=\"10\" fill=\"url(#g)\"/>",
                            100, 10),
                     100, 10);
  // The step at offset 0.5 moves from x = 50 to 75, so pixel 70 is red only if the transform is
  // applied.
  EXPECT_EQ(pixel(s.get(), 70, 5), kRed);
  EXPECT_EQ(pixel(s.get(), 80, 5), kBlue);
}

TEST(RadialGradient, StopsLieAtTheirShareOfTheRadius) {
  // Unlike in a linear gradient, the last stop keeps its offset: 0.5 of the radius 50 puts black
  // at distance 25, and everything farther out stays black.
  Surface s = render(svgDoc("<radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">" + stop("0", "white") +
                                stop("0.5", "black") +
                                "</radialGradient><rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>",
                            100, 100),
                     100, 100);
  EXPECT_LE(colourDiff(pixel(s.get(), 50, 50), kWhite), 10);
  // The centre of pixel 62 is 12.5 from the middle, half of the 25 between white and black. The
  // expected 128 is a plain mix of the stored levels, not the 186 of linear light.
  EXPECT_NEAR(channel(pixel(s.get(), 62, 50), 0), 128, 12);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{80, 50}, {50, 20}, {0, 0}, {99, 99}})
    EXPECT_EQ(pixel(s.get(), x, y), kBlack) << x << "," << y;
}

TEST(RadialGradient, AreaInsideTheFirstStopTakesItsColour) {
  Surface s = render(svgDoc("<radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">" + stop("0.2", "lime") +
                                stop("0.5", "black") +
                                "</radialGradient><rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>",
                            100, 100),
                     100, 100);
  EXPECT_EQ(pixel(s.get(), 50, 50), kLime);
  // The first stop lies at 0.2 * 50 = 10 from the centre, and this pixel is about 4.5 away, so no
  // blend has begun.
  EXPECT_EQ(pixel(s.get(), 54, 50), kLime);
}

TEST(RadialGradient, WithoutARadiusTheLastStopFills) {
  Surface s = render(svgDoc("<radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\">" + stop("0", "white") +
                                stop("1", "blue") +
                                "</radialGradient><rect width=\"40\" height=\"40\" fill=\"url(#g)\"/>",
                            40, 40),
                     40, 40);
  // Sampled at the centre, where the first stop's white would show if any radius were assumed.
  EXPECT_EQ(pixel(s.get(), 20, 20), kBlue);
}

TEST(Pattern, TileRepeatsFromTheOrigin) {
  Surface s = render(svgDoc("<pattern id=\"p\" x=\"0\" y=\"0\" width=\"20\" height=\"20\">"
                            "<rect width=\"10\" height=\"10\" fill=\"red\"/></pattern>"
                            "<rect x=\"5\" y=\"5\" width=\"90\" height=\"90\" fill=\"url(#p)\"/>",
                            100, 100),
                     100, 100);
  // Positions modulo 20 decide the colour: 45,45 falls on 5,5 in its tile, which is red, and 55,45
  // on 15,5, which is bare. The last two points lie outside the filled rectangle; 2,2 would be red
  // if the pattern spilled over.
  const struct {
    int x, y;
    uint32_t colour;
  } samples[] = {{7, 7, kRed}, {15, 15, kWhite}, {25, 5, kRed}, {45, 45, kRed}, {55, 45, kWhite},
                 {2, 2, kWhite}, {97, 85, kWhite}};
  for (const auto& p : samples) EXPECT_EQ(pixel(s.get(), p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(Pattern, TileHasItsOwnDefinitions) {
  // The gradient of the page is unknown inside the tile: the content keeps the default black fill.
  Surface s = render(svgDoc("<defs><linearGradient id=\"g\">" + stop("0", "lime") + stop("1", "lime") +
                                "</linearGradient></defs><pattern id=\"p\" width=\"20\" height=\"20\">"
                                "<rect width=\"10\" height=\"10\" fill=\"url(#g)\"/></pattern>"
                                "<rect width=\"40\" height=\"40\" fill=\"url(#p)\"/>",
                            40, 40),
                     40, 40);
  EXPECT_EQ(pixel(s.get(), 5, 5), kBlack);
}

TEST(Pattern, InsideDefsTheContextGivesTheSize) {
  // The pattern's own width and height are not read there; the context has none, so nothing is filled.
  Surface s = render(svgDoc("<defs><pattern id=\"p\" width=\"20\" height=\"20\"><rect width=\"10\" "
                            "height=\"10\" fill=\"red\"/></pattern></defs><rect width=\"40\" height=\"40\" "
                            "fill=\"url(#p)\"/>",
                            40, 40),
                     40, 40);
  EXPECT_EQ(pixel(s.get(), 5, 5), kWhite);
}

TEST(Pattern, EmptyOrHugeTilesMakeNoBrush) {
  const char* cases[] = {"width=\"0\" height=\"20\"", "width=\"20\"", "width=\"40000\" height=\"20\""};
  for (const char* size : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string((std::string("<pattern ") + size + "><rect width=\"5\" height=\"5\"/></pattern>").c_str()));
    CCss css;
    css.dpi = 254;
    // The node takes its size from the context, so the attributes are copied there. One that is
    // left out reads as 0, which makes the second case a tile without height.
    css.width = doc.first_child().attribute("width").as_double();
    css.height = doc.first_child().attribute("height").as_double();
    const CPatternNode p(doc.first_child(), css, 0);
    EXPECT_EQ(p.createBrush(), nullptr) << size;
  }
}

TEST(Pattern, ViewBoxOfFourCommaTextItemsSetsTheFrame) {
  // Items as comma text: an empty item between two commas counts, so such a box keeps the pattern's own frame.
  const struct {
    // Blanks and commas both separate items, and blanks around a comma add none. "1,,2,3,4"
    // therefore has five items, "1 2 3 4," has an empty fifth one, and "1 2 3" has too few; just a
    // count of four is taken.
    const char* viewBox;
    bool taken;
  } cases[] = {{"1 2 3 4", true}, {"1,2, 3 ,\t4", true}, {"1,,2,3,4", false}, {"1 2 3 4,", false}, {"1 2 3", false}};
  for (const auto& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string((std::string("<pattern viewBox=\"") + c.viewBox + "\"/>").c_str()));
    CCss css;
    css.dpi = 254;
    css.width = 20;
    css.height = 30;
    const CPatternNode p(doc.first_child(), css, 0);
    // The expected values go through the same unit conversion as the view box, while the 20 and 30
    // of the context are kept unconverted when the box is refused.
    const double want[] = {c.taken ? css.toMMM(u"1") : 0, c.taken ? css.toMMM(u"2") : 0,
                           c.taken ? css.toMMM(u"3") : 20, c.taken ? css.toMMM(u"4") : 30};
    EXPECT_DOUBLE_EQ(p.frameX, want[0]) << c.viewBox;
    EXPECT_DOUBLE_EQ(p.frameY, want[1]) << c.viewBox;
    EXPECT_DOUBLE_EQ(p.frameWidth, want[2]) << c.viewBox;
    EXPECT_DOUBLE_EQ(p.frameHeight, want[3]) << c.viewBox;
  }
}

TEST(PaintServers, DrawLikeTheSvgReference) {
  // The gradients change colour only in hard steps, so differences in how blends are mixed do not
  // count. The spread method is written out because SVG pads by default, whereas linear gradients
  // are mirrored here even without it.
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"stepped_reflect",
       "<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"20\" y1=\"0\" x2=\"70\" y2=\"30\" "
       "spreadMethod=\"reflect\">" +
           stop("0", "red") + stop("0.5", "red") + stop("0.5", "blue") + stop("1", "blue") +
           "</linearGradient><rect x=\"10\" y=\"10\" width=\"180\" height=\"180\" fill=\"url(#g)\"/>"},
      {"stepped_radial",
       "<radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">" + stop("0", "yellow") + stop("0.4", "yellow") +
           stop("0.4", "navy") + stop("1", "navy") +
           "</radialGradient><circle cx=\"100\" cy=\"100\" r=\"80\" fill=\"url(#g)\"/>"},
      {"pattern",
       "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"25\" height=\"25\">"
       "<circle cx=\"12.5\" cy=\"12.5\" r=\"8\" fill=\"green\"/><rect width=\"5\" height=\"25\" fill=\"orange\"/>"
       "</pattern><rect x=\"20\" y=\"20\" width=\"160\" height=\"120\" fill=\"url(#p)\"/>"},
  };
  for (const auto& c : cases) {
    const std::string svg = svgDoc(c.body, 200, 200);
    Surface ours = render(svg, 200, 200);
    Surface ref = reference(svg, std::string("paint_") + c.name);
    // A reference that could not be produced stops the test here, before its pixels are read.
    ASSERT_EQ(cairo_surface_status(ref.get()), CAIRO_STATUS_SUCCESS) << c.name;
    EXPECT_LT(differingShare(ours.get(), ref.get()), 0.01) << c.name;
  }
}

}  // namespace
