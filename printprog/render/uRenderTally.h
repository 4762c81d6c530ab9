// Bounds on what a document can make the print program build, and the tally of each page's rendering against
// them. Past a bound the rendering stops with ERenderBound, whose text says which bound it met; the page is not
// drawn, so its job is not printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

// Elements drawn again (through <use>, a clip-path reference or a page background, each background counting
// once itself), over all pages of a document.
constexpr int64_t kMaxInstancedElements = 500000;
// Items of one page's drawing list: each fill, stroke, clip and picture, and each point of their paths and each
// glyph; a background counts kBackgroundDrawing of its own besides what it draws (the recording it is drawn from).
constexpr int64_t kMaxPageDrawing = 1000000;
constexpr int64_t kBackgroundDrawing = 100;
// Picture pixels decoded for one page, and for all pages of a document.
constexpr int64_t kMaxPagePicturePixels = int64_t(64) << 20;
constexpr int64_t kMaxDocumentPicturePixels = int64_t(1) << 30;
// A metafile picture (WMF, EMF): records of one picture; the picture's records times its pixels (what drawing it
// may touch), summed over a page's metafile pictures and over the document's.
constexpr int64_t kMaxPictureRecords = 100000;
constexpr int64_t kMaxPageMetafileWork = int64_t(1) << 30;
constexpr int64_t kMaxDocumentMetafileWork = int64_t(1) << 31;
// Gradient colour stops laid on one page, and sent to the printer in one job (each sheet's page's stops).
constexpr int64_t kMaxPageStops = 1000000;
constexpr int64_t kMaxJobStops = 10000000;
// The bytes a job may write to the spool, for each copy of the document it prints (its sheets over its pages):
// a base, and so many for each byte of the document (and of the documents it includes) and each picture pixel.
constexpr int64_t kSpoolBase = int64_t(8) << 20;
constexpr int64_t kSpoolPerDocumentByte = 20;
constexpr int64_t kSpoolPerPicturePixel = 4;
// Characters of one barcode's data (a QR symbol holds at most 7089 digits).
constexpr size_t kMaxBarcodeData = 7089;
// Visible pages of a document that is printed; sheets of one print job (its pages' renderings count as sheets
// too, so a job of pages without copies is bounded as well); drawing-list items sent to the printer in one job.
constexpr int kMaxPrintPages = 10000;
constexpr int64_t kMaxJobSheets = 100000;
constexpr int64_t kMaxJobDrawing = 200000000;

// The bounds in force: the constants above unless a TScopedRenderBounds lives (tests scale them down so).
struct TRenderBounds {
  int64_t instanced = kMaxInstancedElements;
  int64_t pageDrawing = kMaxPageDrawing;
  int64_t pagePixels = kMaxPagePicturePixels;
  int64_t documentPixels = kMaxDocumentPicturePixels;
  int64_t dataUrlBytes = int64_t(64) << 20;  // what a data: URL's picture may decode to
  int64_t pictureRecords = kMaxPictureRecords;
  int64_t pageMetafileWork = kMaxPageMetafileWork;
  int64_t documentMetafileWork = kMaxDocumentMetafileWork;
  int64_t pageStops = kMaxPageStops;
  int64_t jobStops = kMaxJobStops;
  int64_t spoolBase = kSpoolBase;
};
const TRenderBounds& renderBounds();

class TScopedRenderBounds {
 public:
  explicit TScopedRenderBounds(const TRenderBounds& bounds);
  ~TScopedRenderBounds();
  TScopedRenderBounds(const TScopedRenderBounds&) = delete;
  TScopedRenderBounds& operator=(const TScopedRenderBounds&) = delete;

 private:
  TRenderBounds saved_;
};

class ERenderBound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// n with its thousands grouped by commas, as the bounds' reasons give numbers.
std::string groupedDigits(int64_t n);

// What the pages of one document drew at their last rendering.
class TRenderTally {
 public:
  struct TCounts {
    int64_t instanced = 0, drawing = 0, pixels = 0;
    int64_t metafileWork = 0;  // metafile pictures' records times their pixels
    int64_t stops = 0;     // gradient colour stops laid
    int64_t included = 0;  // bytes of the documents the page includes
  };
  // The sum over the pages.
  const TCounts& total() const { return total_; }
  // What page `page` drew at its last rendering (nothing before one, or after one that failed).
  TCounts page(int page) const;
  // The most that any rendering counted, a failed one too (for the whole document: the other pages' sum with it);
  // its drawing is also the most that an element being made held beside what the page had drawn.
  const TCounts& peak() const { return peak_; }

 private:
  friend class TPageRendering;
  void record(int page, const TCounts& counts, const TCounts& reached);

  std::unordered_map<int, TCounts> pages_;
  TCounts total_, peak_;
};

// While one lives, what the renderer draws on this thread counts against page `page` of the tally. A page rendered
// inside another (a background) makes none of its own: it counts as the outer page's. When it ends, the page's
// counts replace those of its earlier rendering (none when the rendering failed).
class TPageRendering {
 public:
  TPageRendering(TRenderTally& tally, int page);
  ~TPageRendering();
  TPageRendering(const TPageRendering&) = delete;
  TPageRendering& operator=(const TPageRendering&) = delete;

  // The rendering under way on this thread, or null.
  static TPageRendering* current();
  // The renderer's calls; each throws ERenderBound before a count would pass its bound, and does nothing without
  // a rendering under way.
  // One element is read: it counts while elements are instanced.
  static void element();
  // One element drawn again: a background counts itself.
  static void instance();
  // Items added to the page's drawing list.
  static void drawn(int64_t items);
  // What an element being made holds so far (the points of its path, the characters of its text): it would add
  // that many items, so its making stops before they pass the page's room. Counts nothing of its own.
  static void building(int64_t items);
  // Gradient colour stops laid on the page.
  static void stops(int64_t count);
  // A document of `bytes` bytes included by the page.
  static void included(int64_t bytes);
  // Whether a picture of `count` pixels fits the page's and the document's bounds; pixels() counts it.
  static bool picturesFit(int64_t count);
  static void pixels(int64_t count);
  // A metafile picture of `records` records drawn on `pixels` pixels, before it is drawn.
  static void metafile(int64_t records, int64_t pixels);

  // The page's counts so far; ok() marks the rendering as whole, so that its counts are kept.
  const TRenderTally::TCounts& counts() const { return counts_; }
  void ok() { ok_ = true; }

 private:
  friend class TInstancing;
  TRenderTally& tally_;
  int page_;
  TRenderTally::TCounts counts_;
  TRenderTally::TCounts others_;  // the other pages' sum
  int64_t built_ = 0;              // the most drawing items with an element being made
  int instancing_ = 0;
  bool ok_ = false;
  TPageRendering* outer_;
};

// While one lives, the elements read count as instanced (inside a <use>, a clip-path reference, a background).
class TInstancing {
 public:
  TInstancing();
  ~TInstancing();
  TInstancing(const TInstancing&) = delete;
  TInstancing& operator=(const TInstancing&) = delete;
};
