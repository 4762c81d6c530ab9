/*
 * Turns a pattern element into a repeating brush. The constructor reads the cell and its frame,
 * then lets a fresh CSvgChildNode draw the element's children into a recording surface.
 * createBrush hands that recording to a TGpTextureBrush, which holds its own reference, so a brush
 * may outlive its node. When the brush is applied, it records one period again at the target's
 * scale and sets it as a repeating source.
 */
#include "printprog/render/uSvgPattern.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gdi/device_colour.h"
#include "platform/text/text.h"
#include "printprog/render/uCommaText.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vstr;

namespace {

const char16_t* const kLoc = u"CPatternNode";

// Recordings now running inside one another. The constructor stops at kMaxNesting, so a pattern
// whose children paint with that same pattern cannot recurse without end.
int nesting = 0;

bool usable(double v) { return std::isfinite(v) && v > 0 && v <= CPatternNode::kMaxTileSide; }

}  // namespace

TGpTextureBrush::TGpTextureBrush(cairo_surface_t* tile, double x, double y, double width, double height)
    : tile_(cairo_surface_reference(tile)), x_(x), y_(y), width_(width), height_(height) {}

TGpTextureBrush::~TGpTextureBrush() { cairo_surface_destroy(tile_); }

// The negated test also sends NaN to 1, and the cap comes before the cast so that a huge length
// cannot overflow int: 0.4 gives 1, 10.2 gives 11, 5000 gives 2048.
int TGpTextureBrush::periodUnits(double length) {
  if (!(length > 1)) return 1;
  return int(std::ceil(std::min(length, double(kMaxPeriod))));
}

void TGpTextureBrush::apply(cairo_t* cr, const TPaintArea&) const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The lengths of one period along the texture's axes in the target's units.
  const int nx = periodUnits(width_ * std::hypot(m.xx, m.yx)), ny = periodUnits(height_ * std::hypot(m.xy, m.yy));
  // With a width of 5.1 and a target scale of 2, the period is 10.2 units, nx is 11 and kx about
  // 2.157. The pattern matrix below carries the same factors, so the period stays exactly 5.1 in
  // user space.
  const double kx = nx / width_, ky = ny / height_;
  const cairo_rectangle_t extents{0, 0, double(nx), double(ny)};
  cairo_surface_t* texture = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  cairo_t* tc = cairo_create(texture);
  cairo_scale(tc, kx, ky);
  // The negative offset brings the tile's point (x_, y_) to the texture's corner.
  cairo_set_source_surface(tc, tile_, -x_, -y_);
  cairo_paint(tc);
  cairo_destroy(tc);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(texture);
  cairo_surface_destroy(texture);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_matrix_t scale;
  cairo_matrix_init_scale(&scale, kx, ky);
  // A pattern matrix maps user space to pattern space, hence the factors themselves and not their
  // inverses.
  cairo_pattern_set_matrix(p, &scale);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

CPatternNode::CPatternNode(pugi::xml_node node, CCss& css, int b_, bool grey) : b(b_) {
  lmp::log.trace(kLoc, u"> create.");
  x = css.getX(0);
  y = css.getY(0);
  width = css.width;
  height = css.height;
  const std::u16string viewBox = plat::Utf8ToUtf16(node.attribute("viewBox").value());
  lmp::log.info(kLoc, u"viewBox.", viewBox);
  frameWidth = width;
  frameHeight = height;
  const std::vector<std::u16string> items = splitCommaText(viewBox);
  if (items.size() == 4) {
    frameX = css.toMMM(items[0]);
    frameY = css.toMMM(items[1]);
    frameWidth = std::fabs(css.toMMM(items[2]));
    // Written as a negation so that NaN falls back to the pattern's own size just as zero does.
    if (!(frameWidth > 0)) frameWidth = width;
    frameHeight = std::fabs(css.toMMM(items[3]));
    if (!(frameHeight > 0)) frameHeight = height;
  }
  lmp::log.debug(kLoc, u"|create.",
                 u"xywh:" + vstr(frameX) + u"/" + vstr(frameY) + u"/" + vstr(frameWidth) + u"/" + vstr(frameHeight));
  if (nesting >= kMaxNesting) {
    lmp::log.error(kLoc, u"create.", u"patterns nested too deep");
    // meta stays null here, which makes createBrush return no brush.
    return;
  }
  const cairo_rectangle_t frame{frameX, frameY, frameWidth, frameHeight};
  cairo_surface_t* tile = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &frame);
  plat::gdi::MarkGrey(tile, grey);
  cairo_t* cr = cairo_create(tile);
  struct Nest {
    Nest() { ++nesting; }
    ~Nest() { --nesting; }
  } nest;
  // The destructor does not run for a constructor that throws, so both cairo objects must be
  // released here. gra ends with the block, before cr is destroyed.
  try {
    TGpGraphics gra(cr);
    CSvgChildNode svg(b);
    svg.readNodes(node, gra);
  } catch (...) {
    cairo_destroy(cr);
    cairo_surface_destroy(tile);
    throw;
  }
  cairo_destroy(cr);
  meta = tile;
  lmp::log.trace(kLoc, u"< create.");
}

CPatternNode::~CPatternNode() {
  if (meta) cairo_surface_destroy(meta);
}

std::unique_ptr<TGpBrush> CPatternNode::createBrush() const {
  if (!meta || !usable(width) || !usable(height) || !std::isfinite(x) || !std::isfinite(y)) {
    lmp::log.debug(kLoc, u"createBrush.", u"no tile");
    return nullptr;
  }
  // The tile picture's origin is the frame's corner.
  auto brush = std::make_unique<TGpTextureBrush>(meta, frameX + x, frameY + y, width, height);
  return brush;
}
