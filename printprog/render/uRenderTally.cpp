/*
 * Counts what page renderings draw and throws ERenderBound when a count would pass its bound. A
 * TPageRendering makes itself the active one of its thread, the static calls add to its counts,
 * and its destructor reinstates the outer one and hands the counts to the tally. There they
 * replace the page's earlier counts, so drawing a page again does not count twice. ok() must be
 * called before the destructor runs, or the page is recorded as having drawn nothing.
 */
#include "printprog/render/uRenderTally.h"

#include <algorithm>
#include <string>

namespace {

thread_local TPageRendering* active = nullptr;
// Unlike active this is not per thread: bounds set by a TScopedRenderBounds hold for renderings on
// all threads.
TRenderBounds bounds;

std::string number(int64_t n) {
  std::string s = std::to_string(n), out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one with 6 and one
    // with 3 left, giving 1,234,567.
    if (i > 0 && (s.size() - i) % 3 == 0) out += ',';
    out += s[i];
  }
  return out;
}

}  // namespace

std::string groupedDigits(int64_t n) { return number(n); }

const TRenderBounds& renderBounds() { return bounds; }

// The old bounds are copied before they are overwritten. Nested scopes must end in reverse order,
// or an outer scope's bounds come back too late.
TScopedRenderBounds::TScopedRenderBounds(const TRenderBounds& b) : saved_(bounds) { bounds = b; }

TScopedRenderBounds::~TScopedRenderBounds() { bounds = saved_; }

TRenderTally::TCounts TRenderTally::page(int page) const {
  auto it = pages_.find(page);
  return it == pages_.end() ? TCounts{} : it->second;
}

void TRenderTally::record(int page, const TCounts& counts, const TCounts& reached) {
  // Each field keeps its own maximum, so the peaks may stem from different renderings.
  peak_.instanced = std::max(peak_.instanced, reached.instanced);
  peak_.drawing = std::max(peak_.drawing, reached.drawing);
  peak_.pixels = std::max(peak_.pixels, reached.pixels);
  peak_.metafileWork = std::max(peak_.metafileWork, reached.metafileWork);
  peak_.stops = std::max(peak_.stops, reached.stops);
  peak_.included = std::max(peak_.included, reached.included);
  TCounts& slot = pages_[page];
  // Only the difference enters the sum: a page going from 100 to 70 lowers it by 30, and a new
  // page's slot starts at 0. The slot is overwritten last because the differences need its old
  // values.
  total_.instanced += counts.instanced - slot.instanced;
  total_.drawing += counts.drawing - slot.drawing;
  total_.pixels += counts.pixels - slot.pixels;
  total_.metafileWork += counts.metafileWork - slot.metafileWork;
  total_.stops += counts.stops - slot.stops;
  total_.included += counts.included - slot.included;
  slot = counts;
}

TPageRendering::TPageRendering(TRenderTally& tally, int page) : tally_(tally), page_(page), outer_(active) {
  // The page's own earlier counts are taken out, so a repeated rendering does not compete with
  // itself: a total of 900 with 200 from this page leaves 700. This is a snapshot; what other
  // pages record later does not change it.
  const TRenderTally::TCounts mine = tally.page(page), all = tally.total();
  others_ = {all.instanced - mine.instanced, all.drawing - mine.drawing, all.pixels - mine.pixels,
             all.metafileWork - mine.metafileWork, all.stops - mine.stops, all.included - mine.included};
  active = this;
}

TPageRendering::~TPageRendering() {
  active = outer_;
  // The document's instanced elements and pixels are the other pages' and this one's; its drawing is the page's.
  const TRenderTally::TCounts reached{others_.instanced + counts_.instanced, std::max(counts_.drawing, built_),
                                      std::max(counts_.pixels, others_.pixels + counts_.pixels),
                                      others_.metafileWork + counts_.metafileWork, counts_.stops, counts_.included};
  // A failed rendering leaves zeros for its page, yet what it reached still goes into the peak.
  tally_.record(page_, ok_ ? counts_ : TRenderTally::TCounts{}, reached);
}

TPageRendering* TPageRendering::current() { return active; }

void TPageRendering::element() {
  if (active && active->instancing_ > 0) instance();
}

void TPageRendering::instance() {
  if (!active) return;
  TRenderTally::TCounts& c = active->counts_;
  // Tested with the new element included, so exactly the bound is allowed and the count never
  // passes it.
  if (active->others_.instanced + c.instanced + 1 > bounds.instanced)
    throw ERenderBound("the document draws more than " + number(bounds.instanced) +
                       " elements again (through use elements, clip paths and backgrounds)");
  ++c.instanced;
}

namespace {

[[noreturn]] void pastDrawing() {
  throw ERenderBound("the page's drawing has more than " + number(renderBounds().pageDrawing) +
                     " items (paints and path points)");
}

}  // namespace

void TPageRendering::drawn(int64_t items) {
  if (!active) return;
  TRenderTally::TCounts& c = active->counts_;
  if (items < 0 || c.drawing + items > bounds.pageDrawing) pastDrawing();
  c.drawing += items;
}

void TPageRendering::building(int64_t items) {
  if (!active) return;
  const int64_t total = active->counts_.drawing + items;
  if (items < 0 || total > bounds.pageDrawing) pastDrawing();
  // Only the high mark is kept. With 900 items drawn and 50 points in the making it is 950, while
  // counts_.drawing stays 900 until drawn() is called.
  if (total > active->built_) active->built_ = total;
}

void TPageRendering::stops(int64_t count) {
  if (!active) return;
  TRenderTally::TCounts& c = active->counts_;
  if (count < 0 || c.stops + count > bounds.pageStops)
    throw ERenderBound("the page's gradients lay more than " + number(bounds.pageStops) + " colour stops");
  c.stops += count;
}

void TPageRendering::included(int64_t bytes) {
  // No bound is tested here; the bytes are only added up, and counts of 0 or less are ignored.
  if (active && bytes > 0) active->counts_.included += bytes;
}

bool TPageRendering::picturesFit(int64_t count) {
  if (!active) return true;
  const TRenderTally::TCounts& c = active->counts_;
  // The same two tests as in pixels(), which must stay in step: this one lets a caller ask without
  // an exception and without counting.
  return count >= 0 && c.pixels + count <= bounds.pagePixels &&
         active->others_.pixels + c.pixels + count <= bounds.documentPixels;
}

void TPageRendering::pixels(int64_t count) {
  if (!active) return;
  TRenderTally::TCounts& c = active->counts_;
  // The page's bound is tested before the document's, so it is the one reported when both are
  // passed.
  if (count < 0 || c.pixels + count > bounds.pagePixels)
    throw ERenderBound("the pictures of the page have more than " + number(bounds.pagePixels) + " pixels");
  if (active->others_.pixels + c.pixels + count > bounds.documentPixels)
    throw ERenderBound("the pictures of the document have more than " + number(bounds.documentPixels) +
                       " pixels");
  c.pixels += count;
}

void TPageRendering::metafile(int64_t records, int64_t pixels) {
  if (!active) return;
  if (records > bounds.pictureRecords)
    throw ERenderBound("a metafile picture has " + number(records) + " records, more than " +
                       number(bounds.pictureRecords));
  TRenderTally::TCounts& c = active->counts_;
  // Records times pixels stays far within 64 bits: the records are bounded above, the pixels by a picture's.
  const int64_t work = std::max<int64_t>(records, 0) * std::max<int64_t>(pixels, 0);
  // 2,000 records on 1,000,000 pixels make 2,000,000,000, past the default page bound of
  // 1,073,741,824. The work is added only after both tests, so a refused picture leaves the count
  // unchanged.
  if (c.metafileWork + work > bounds.pageMetafileWork)
    throw ERenderBound("the metafile pictures of the page draw more than " + number(bounds.pageMetafileWork) +
                       " pixels (their records times their pixels)");
  if (active->others_.metafileWork + c.metafileWork + work > bounds.documentMetafileWork)
    throw ERenderBound("the metafile pictures of the document draw more than " +
                       number(bounds.documentMetafileWork) + " pixels (their records times their pixels)");
  c.metafileWork += work;
}

TInstancing::TInstancing() {
  // A depth rather than a flag, so that leaving an inner instanced part keeps the outer one
  // counting.
  if (active) ++active->instancing_;
}

TInstancing::~TInstancing() {
  // Looks up the active rendering afresh, so the same one must be active here as at construction
  // for the depth to balance.
  if (active) --active->instancing_;
}
