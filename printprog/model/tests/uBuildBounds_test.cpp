// What one element of a page may make is bounded while it is made: a page past its drawing bound is refused before
// the element's points, characters or glyphs take more memory than the bound allows.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "printprog/model/tests/modelTestUtil.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/render/uRenderTally.h"

// The program's own heap, counted; while a cap is set, an allocation past it fails as the machine's would.
namespace {

std::atomic<int64_t> liveBytes{0}, peakBytes{0}, capBytes{0};

void* counted(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const int64_t now = liveBytes += int64_t(malloc_usable_size(p));
  const int64_t cap = capBytes.load(std::memory_order_relaxed);
  if (cap > 0 && now > cap) {
    liveBytes -= int64_t(malloc_usable_size(p));
    std::free(p);
    throw std::bad_alloc();
  }
  for (int64_t peak = peakBytes.load(); now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
  }
  return p;
}

void uncounted(void* p) noexcept {
  if (!p) return;
  liveBytes -= int64_t(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(size_t n) { return counted(n); }
void* operator new[](size_t n) { return counted(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return counted(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

namespace lmp {
namespace {

// What a page's rendering took of the heap beyond what was held before it, with the cap set to `cap` bytes more.
struct Heap {
  explicit Heap(int64_t cap) : base(liveBytes.load()) {
    peakBytes = base;
    capBytes = base + cap;
  }
  ~Heap() { capBytes = 0; }
  int64_t peak() const { return peakBytes.load() - base; }
  int64_t base;
};

struct Doc {
  explicit Doc(const std::string& xml) {
    testutil::load(xml_, xml);
    model = std::make_unique<CLmdNode>(xml_.document, session);
  }
  TXMLDocument xml_;
  CLmdSession session;
  std::unique_ptr<CLmdNode> model;
};

std::string repeat(const std::string& s, int n) {
  std::string out;
  out.reserve(s.size() * size_t(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string page(const std::string& body) { return "<lmd><page><svg>" + body + "</svg></page></lmd>"; }

// A text in an SVG font whose one glyph is a zigzag of `points` points.
std::string svgFontText(int points, int chars) {
  std::string d = "M0 0";
  for (int i = 1; i < points; ++i) d += " L" + std::to_string(i) + " " + std::to_string(i % 2 * 700);
  return "<font horiz-adv-x=\"1000\"><font-face font-family=\"Zig\" units-per-em=\"1000\"/><glyph unicode=\"z\" d=\"" +
         d + "\"/></font><text font-family=\"Zig\" font-size=\"10\" x=\"0\" y=\"50\">" + repeat("z", chars) +
         "</text>";
}

// An SVG font of `glyphs` glyphs of `points` points each, used by no text.
std::string svgFontGlyphs(int glyphs, int points) {
  std::string out = "<font><font-face font-family=\"Many\"/>";
  for (int i = 0; i < glyphs; ++i)
    out += "<glyph unicode=\"" + std::string(1, char('A' + i)) + "\" d=\"M0 0" + repeat(" l1 1", points - 1) + "\"/>";
  return out + "</font>";
}

// The documents of a hostile page scaled down with the bound: the page's drawing has room for 10,000 items.
TEST(BuildBounds, AnElementStopsAtThePagesRoomWhileItIsMade) {
  constexpr int64_t kRoom = 10000;
  const TScopedRenderBounds bounds({.pageDrawing = kRoom});
  const std::string reason = "the page's drawing has more than 10,000 items (paints and path points)";
  struct Case {
    const char* name;
    std::string doc;
  } cases[] = {
      // Each tiny arc is flattened to about a thousand points.
      {"a path of 1000 tiny arcs", page("<path d=\"M10 10" + repeat(" a0.001 0.001 0 1 1 0.0001 0", 1000) + "\"/>")},
      {"a path of 4000 tiny arcs", page("<path d=\"M10 10" + repeat(" a0.001 0.001 0 1 1 0.0001 0", 4000) + "\"/>")},
      // Path data of short commands: each one an element of the list read, then a point.
      {"path data of 60,000 commands", page("<path d=\"M0 0" + repeat("h1", 60000) + "\"/>")},
      {"a text of 20,000 characters", page("<text x=\"0\" y=\"50\" font-size=\"10\">" + repeat("x", 20000) + "</text>")},
      {"a text of 50,000 characters", page("<text x=\"0\" y=\"50\" font-size=\"10\">" + repeat("x", 50000) + "</text>")},
      // Its spaces collapse as it is read: no copy of the whole text is made past the bound.
      {"a text of 1,000,000 characters", page("<text x=\"0\" y=\"50\">" + repeat("x ", 500000) + "</text>")},
      {"a text area of 3,000,000 characters",
       page("<textArea x=\"0\" y=\"0\" width=\"100\" height=\"100\" font-size=\"10\">" + repeat("x", 3000000) +
            "</textArea>")},
      {"a text area of 20,000 characters",
       page("<textArea x=\"0\" y=\"0\" width=\"100\" height=\"100\" font-size=\"10\">" + repeat("x ", 10000) +
            "</textArea>")},
      {"1000 characters of a 500-point SVG-font glyph", page(svgFontText(500, 1000))},
      {"40 glyphs of 500 points in an SVG font", page(svgFontGlyphs(40, 500))},
      // Lists are read as they are split, each entry counted.
      {"a polygon of 100,000 points", page("<polygon points=\"" + repeat("1,1 ", 100000) + "\"/>")},
      {"200,000 positions of a text", page("<text x=\"" + repeat("1 ", 200000) + "\" y=\"50\">xy</text>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Doc d(c.doc);
    // What the page may build is about 300 bytes an item, besides four times the document.
    const int64_t cap = 300 * kRoom + 4 * int64_t(c.doc.size());
    std::string what;
    int64_t peak = 0;
    {
      Heap heap(cap);
      try {
        CLmMetafile meta(*d.model, 1, false);
      } catch (const ERenderBound& e) {
        what = e.what();
      } catch (const std::bad_alloc&) {
        what = "out of memory";
      }
      peak = heap.peak();
    }
    EXPECT_EQ(what, reason);
    EXPECT_LE(peak, cap);
    // Nothing was made past the bound.
    EXPECT_LE(d.model->renderTally.peak().drawing, kRoom);
  }
}

}  // namespace
}  // namespace lmp
