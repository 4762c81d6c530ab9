/*
 * Builds small two-coloured pictures in memory as PNG, TIFF, WMF and EMF bytes and checks how the
 * SVG image element draws them. Most tests put the bytes into a data reference, or write them to a
 * file, render a document around it and look at the pixels, the failure sink and the log. Red on
 * the left and blue on the right show that a picture is neither mirrored nor cut. The limits on
 * size and metafile records are tested on decodeImage directly. The log and the failure sink are
 * shared by the whole process, so tests compare log counts before and after and register a sink
 * just for their own duration.
 */
#include "printprog/render/uSvgImage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "printprog/render/tests/paintTestUtil.h"
#include "printprog/render/uImageFailure.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/session/uLog.h"

namespace {

using namespace painttest;
namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A PNG of w by h pixels, the left half red and the right half blue.
std::string pngBytes(int w = 40, int h = 20) {
  // With an even width the colours meet on a pixel border; an odd one would give a blended middle
  // column, because w / 2.0 is not rounded.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, w / 2.0, h);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_rectangle(cr, w / 2.0, 0, w / 2.0, h);
  cairo_fill(cr);
  cairo_destroy(cr);
  std::string out;
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(s);
  return out;
}

// The CRC-32 that PNG chunks carry, computed bit by bit from the low end. The register starts with
// all bits set and is inverted at the end, so empty data gives 0 and "123456789" gives 0xCBF43926.
uint32_t crc32(const std::string& data) {
  uint32_t c = 0xFFFFFFFF;
  for (unsigned char ch : data) {
    c ^= ch;
    // 0 - (c & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial is
    // applied just for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
  }
  return ~c;
}

// The fixture with its header claiming another size.
std::string pngClaiming(uint32_t w, uint32_t h) {
  std::string png = pngBytes();
  // PNG numbers are big-endian: 40000 is written as the bytes 00 00 9C 40.
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + size_t(i)] = char(v >> (24 - 8 * i));
  };
  // After the 8 signature bytes and the 4 length bytes the chunk type is at 12, the width at 16,
  // the height at 20 and the checksum at 29. The checksum has to be computed after both sizes are
  // in place; with a stale one the picture could be refused for its checksum and not for its size.
  // The pixel data stays that of the 40 by 20 picture.
  put(16, w);
  put(20, h);
  put(29, crc32(png.substr(12, 17)));  // type and data of the header chunk
  return png;
}

// Three bytes become four characters, and a rest of one or two bytes is padded with '='. The
// single byte 'M' (77) gives the indexes 19 and 16, so "TQ==". Empty data gives an empty string.
std::string base64(const std::string& data) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size() because size() - 2 would wrap around for data shorter than two
  // bytes.
  for (; i + 2 < data.size(); i += 3) {
    const uint32_t v = uint32_t(uint8_t(data[i])) << 16 | uint32_t(uint8_t(data[i + 1])) << 8 | uint8_t(data[i + 2]);
    for (int k = 18; k >= 0; k -= 6) out += abc[(v >> k) & 63];
  }
  if (i + 1 == data.size()) {
    const uint32_t v = uint32_t(uint8_t(data[i])) << 16;
    out += std::string{abc[v >> 18], abc[(v >> 12) & 63]} + "==";
  } else if (i + 2 == data.size()) {
    const uint32_t v = uint32_t(uint8_t(data[i])) << 16 | uint32_t(uint8_t(data[i + 1])) << 8;
    out += std::string{abc[v >> 18], abc[(v >> 12) & 63], abc[(v >> 6) & 63]} + "=";
  }
  return out;
}

// Little-endian writers.
void le16(std::string& s, uint32_t v) { s += char(v & 255); s += char((v >> 8) & 255); }
// The low half goes first: 0x12345678 is written as 78 56 34 12.
void le32(std::string& s, uint32_t v) { le16(s, v & 0xFFFF); le16(s, v >> 16); }
// An uncompressed RGB TIFF of w by h pixels, left half red, right half blue.
std::string tiffBytes(int w, int h) {
  std::string pix;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) { bool red = x < w / 2; pix += char(red ? 255 : 0); pix += char(0); pix += char(red ? 0 : 255); }
  std::string s = "II";
  le16(s, 42);
  le32(s, 8);
  const int n = 10;
  // Offsets count from the start of the file: 8 header bytes, a 2-byte entry count, ten entries of
  // 12 bytes and a 4-byte link to the next directory put the bits per sample at 134. Those take 6
  // bytes, so the pixels begin at 140. n must equal the number of tag() calls below, or both
  // offsets are wrong.
  const uint32_t bpsAt = 8 + 2 + n * 12 + 4, dataAt = bpsAt + 6;
  le16(s, n);
  // An entry has 12 bytes, the last four for the value. A single 16-bit value fills the first two
  // of them and is padded with zeros; any other call writes v as 32 bits, either a number or, for
  // the three values of tag 258, the offset where they are stored.
  auto tag = [&](int t, int type, uint32_t count, uint32_t v) { le16(s, t); le16(s, type); le32(s, count); if (type == 3 && count == 1) { le16(s, v); le16(s, 0);} else le32(s, v); };
  // TIFF wants the entries in ascending order of their tags. The whole picture is one strip: tag
  // 278 gives h rows, and tag 279 the size of all pixels, 2400 bytes for 40 by 20.
  tag(256, 3, 1, w); tag(257, 3, 1, h); tag(258, 3, 3, bpsAt); tag(259, 3, 1, 1); tag(262, 3, 1, 2);
  tag(273, 4, 1, dataAt); tag(277, 3, 1, 3); tag(278, 3, 1, h); tag(279, 4, 1, pix.size()); tag(284, 3, 1, 1);
  le32(s, 0);
  le16(s, 8); le16(s, 8); le16(s, 8);
  return s + pix;
}
// A placeable WMF of w by h units at 96 per inch: a red left half, a blue right half.
std::string wmfBytes(int w, int h) {
  std::string rec;
  int records = 0;
  uint32_t maxRecord = 0;
  // WMF sizes count 16-bit words: two for the size itself, one for the function and one per
  // parameter, so a rectangle with four parameters has size 7. The file header needs the largest
  // size, which is 8 here, from the pen record.
  auto record = [&](uint16_t fn, std::initializer_list<uint16_t> params) {
    le32(rec, uint32_t(3 + params.size())); le16(rec, fn); for (uint16_t p : params) le16(rec, p);
    ++records; maxRecord = std::max<uint32_t>(maxRecord, uint32_t(3 + params.size()));
  };
  record(0x020B, {0, 0});                                   // window origin
  // WMF parameters are stored in reverse order of the drawing call's arguments, so the height
  // comes before the width. A new object takes the lowest free slot, and the numbers in the select
  // records therefore depend on the order of creation.
  record(0x020C, {uint16_t(h), uint16_t(w)});               // window extent
  record(0x02FA, {5, 0, 0, 0, 0});                          // null pen: object 0
  record(0x012D, {0});
  record(0x02FC, {0, 0x00FF, 0x0000, 0});                   // red brush: object 1
  record(0x012D, {1});
  record(0x041B, {uint16_t(h), uint16_t(w / 2), 0, 0});     // rectangle bottom, right, top, left
  record(0x02FC, {0, 0x0000, 0x00FF, 0});                   // blue brush: object 2
  record(0x012D, {2});
  record(0x041B, {uint16_t(h), uint16_t(w), 0, uint16_t(w / 2)});
  record(0x0000, {});
  std::string s;
  le32(s, 0x9AC6CDD7); le16(s, 0);
  le16(s, 0); le16(s, 0); le16(s, uint16_t(w)); le16(s, uint16_t(h));
  le16(s, 96); le32(s, 0);
  uint16_t sum = 0;
  // The checksum of the placeable header is the exclusive or of its first ten 16-bit words, so it
  // can be formed only when those 20 bytes are complete.
  for (size_t i = 0; i < 20; i += 2) sum ^= uint16_t(uint8_t(s[i]) | uint8_t(s[i + 1]) << 8);
  le16(s, sum);
  // The file size is in words as well: 9 for this header plus the records, 61 words here, so 70.
  // The placeable header is not counted. The 3 is the number of objects: one pen and two brushes.
  le16(s, 1); le16(s, 9); le16(s, 0x0300); le32(s, uint32_t(9 + rec.size() / 2)); le16(s, 3); le32(s, maxRecord); le16(s, 0);
  return s + rec;
}
// An EMF of w by h pixels at 96 per inch: a red left half, a blue right half.
std::string emfBytes(int w, int h) {
  std::string rec;
  // Starts at 1 because the EMF header counts as a record; the eight calls below make it 9.
  int records = 1;
  // Unlike WMF, EMF sizes are in bytes and include the 8 bytes of type and size: a rectangle with
  // four parameters has 24.
  auto record = [&](uint32_t type, std::initializer_list<uint32_t> params) {
    le32(rec, type); le32(rec, uint32_t(8 + 4 * params.size())); for (uint32_t p : params) le32(rec, p);
    ++records;
  };
  record(37, {0x80000008});                    // select the null pen
  // Colours hold red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue, the opposite of
  // kRed and kBlue. Handles start at 1, since 0 is reserved.
  record(39, {1, 0, 0x0000FF, 0});             // red brush
  record(37, {1});
  record(43, {0, 0, uint32_t(w / 2), uint32_t(h)});
  record(39, {2, 0, 0xFF0000, 0});             // blue brush
  record(37, {2});
  record(43, {uint32_t(w / 2), 0, uint32_t(w), uint32_t(h)});
  // The closing record ends by repeating its own size, 8 + 3 * 4 = 20.
  record(14, {0, 16, 20});
  std::string s;
  le32(s, 1); le32(s, 88);
  // The bounds are inclusive, hence w - 1 and h - 1.
  le32(s, 0); le32(s, 0); le32(s, uint32_t(w - 1)); le32(s, uint32_t(h - 1));             // bounds
  // The frame is in hundredths of a millimetre: 40 pixels at 96 per inch are 40 * 2540 / 96 =
  // 1058, rounded down.
  le32(s, 0); le32(s, 0); le32(s, uint32_t(w * 2540 / 96)); le32(s, uint32_t(h * 2540 / 96));  // frame
  // The header takes 88 bytes, the same number as in its size field at the start. The total size
  // and the record count must match what follows, so rec has to be complete by now.
  le32(s, 0x464D4520); le32(s, 0x10000); le32(s, uint32_t(88 + rec.size())); le32(s, uint32_t(records));
  le16(s, 3); le16(s, 0); le32(s, 0); le32(s, 0); le32(s, 0);
  // 960 pixels over 254 millimetres, which is ten inches, give the 96 per inch.
  le32(s, 960); le32(s, 960); le32(s, 254); le32(s, 254);   // reference device: 96 per inch
  return s + rec;
}

// The media type is left out on purpose: with one, the reference is taken for a local file name,
// as FailedPicturesAreReportedAndNotDrawn shows.
std::string embedded(const std::string& data) { return "data:;base64," + base64(data); }

// Starts inside out, so the first pixel sets all four sides. x1 and y1 lie one past the last
// pixel, so x1 - x0 is the width, and x1 stays -1 while nothing has been found.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

// Anything not pure white counts as ink, including blended edge pixels. One coloured pixel at (3,
// 4) gives the box 3, 4, 5, 5 less one on the right: x from 3 to 4 and y from 4 to 5.
Box inked(cairo_surface_t* s) {
  Box b;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
      if (pixel(s, x, y) != kWhite) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

struct RecordingSink : TImageFailureSink {
  RecordingSink() { setImageFailureSink(this); }
  ~RecordingSink() override { setImageFailureSink(nullptr); }
  void imageLoadFailed(int b, const std::u16string& reference) override { failures.push_back({b, reference}); }
  std::vector<std::pair<int, std::u16string>> failures;
};

// Counts matching lines, not matches within a line. The log may hold lines of earlier tests, so
// callers compare two counts.
size_t logCount(const std::u16string& needle) {
  size_t n = 0;
  for (const std::u16string& line : lmp::log.list().lines())
    if (line.find(needle) != std::u16string::npos) ++n;
  return n;
}

TEST(ImageElement, PlacesThePictureStretched) {
  // The picture is 40 by 20, so a lone width of 100 gives the height 100 * 20 / 40 = 50, and a
  // lone height of 60 the width 120. The case with preserveAspectRatio still expects the full 100
  // by 100: the picture is stretched regardless.
  const struct {
    const char* attrs;
    int x, y, w, h;
  } cases[] = {
      {"x=\"10\" y=\"20\" width=\"100\" height=\"50\"", 10, 20, 100, 50},
      {"width=\"100\"", 0, 0, 100, 50},   // height from the picture's proportions
      {"height=\"60\"", 0, 0, 120, 60},   // width from the picture's proportions
      {"", 0, 0, 40, 20},                 // one unit per pixel
      {"width=\"100\" height=\"100\" preserveAspectRatio=\"xMidYMid meet\"", 0, 0, 100, 100},
      {"x=\"5\" y=\"6\" width=\"60\" height=\"30\" opacity=\"0.5\"", 5, 6, 60, 30},  // drawn opaque
  };
  RecordingSink sink;
  const std::string href = embedded(pngBytes());
  for (const auto& c : cases) {
    Surface s = render(svgDoc(std::string("<image xlink:href=\"") + href + "\" " + c.attrs + "/>", 150, 150), 150, 150);
    const Box b = inked(s.get());
    EXPECT_NEAR(b.x0, c.x, 1) << c.attrs;
    EXPECT_NEAR(b.y0, c.y, 1) << c.attrs;
    EXPECT_NEAR(b.x1 - b.x0, c.w, 1) << c.attrs;
    EXPECT_NEAR(b.y1 - b.y0, c.h, 1) << c.attrs;
    // Probes a few pixels inside the left and right edges, where smoothing at the border cannot
    // change the colour.
    EXPECT_EQ(pixel(s.get(), c.x + 2, c.y + c.h / 2), kRed) << c.attrs;
    EXPECT_EQ(pixel(s.get(), c.x + c.w - 3, c.y + c.h / 2), kBlue) << c.attrs;
  }
  EXPECT_TRUE(sink.failures.empty());
}

// Pictures in the other formats the image element reads, at their own size and stretched.
TEST(ImageElement, ReadsTiffAndMetafiles) {
  const struct {
    const char* format;
    std::string bytes;
  } pictures[] = {
      {"TIFF", tiffBytes(40, 20)},
      {"WMF", wmfBytes(40, 20)},
      {"EMF", emfBytes(40, 20)},
  };
  RecordingSink sink;
  for (const auto& p : pictures) {
    for (const char* attrs : {"x=\"10\" y=\"20\" width=\"100\" height=\"50\"", ""}) {
      // An empty attrs string stands for the picture's own place and size: 0, 0, 40, 20.
      const int x = *attrs ? 10 : 0, y = *attrs ? 20 : 0, w = *attrs ? 100 : 40, h = *attrs ? 50 : 20;
      Surface s = render(svgDoc("<image xlink:href=\"" + embedded(p.bytes) + "\" " + attrs + "/>", 150, 150), 150, 150);
      const Box b = inked(s.get());
      EXPECT_NEAR(b.x0, x, 1) << p.format << attrs;
      EXPECT_NEAR(b.y0, y, 1) << p.format << attrs;
      EXPECT_NEAR(b.x1 - b.x0, w, 2) << p.format << attrs;
      EXPECT_NEAR(b.y1 - b.y0, h, 2) << p.format << attrs;
      EXPECT_EQ(pixel(s.get(), x + 4, y + h / 2), kRed) << p.format << attrs;
      EXPECT_EQ(pixel(s.get(), x + w - 5, y + h / 2), kBlue) << p.format << attrs;
    }
  }
  EXPECT_TRUE(sink.failures.empty());
  // Metafiles claiming a size over the limits are refused, as raster pictures are.
  const std::string hugeEmf = emfBytes(40000, 20);
  EXPECT_EQ(decodeImage(reinterpret_cast<const uint8_t*>(hugeEmf.data()), hugeEmf.size()), nullptr);
  // 100 bytes are the 88-byte header and the first 12-byte record, so the data ends cleanly
  // between records while the header still claims 240 bytes and 9 records.
  const std::string brokenEmf = emfBytes(40, 20).substr(0, 100);
  EXPECT_EQ(decodeImage(reinterpret_cast<const uint8_t*>(brokenEmf.data()), brokenEmf.size()), nullptr);
}

// A metafile's records are counted from its bytes before it is drawn: one picture's, and its records times its
// pixels over a page's pictures and over the document's pages.
TEST(ImageElement, MetafileRecordsAreBounded) {
  // Work is records times pixels: 11 * 800 = 8800 for the WMF and 9 * 800 = 7200 for the EMF. A
  // page with both has 16000, one over 15999; a second page with the WMF brings the document to
  // 24800, over 24000. The last case sets its bounds to exactly the values reached, so a bound
  // itself is still allowed.
  const std::string wmf = wmfBytes(40, 20), emf = emfBytes(40, 20);  // 11 and 9 records, 800 pixels
  const struct {
    const char* name;
    std::vector<std::vector<const std::string*>> pages;  // the pictures of each page
    TRenderBounds bounds;
    std::string reason;  // of the last page's rendering
  } cases[] = {
      {"WMF records", {{&wmf}}, {.pictureRecords = 10}, "a metafile picture has 11 records, more than 10"},
      {"EMF records", {{&emf}}, {.pictureRecords = 8}, "a metafile picture has 9 records, more than 8"},
      {"a page's pictures", {{&wmf, &emf}}, {.pageMetafileWork = 15999},
       "the metafile pictures of the page draw more than 15,999 pixels (their records times their pixels)"},
      {"the document's pages", {{&wmf, &emf}, {&wmf}}, {.documentMetafileWork = 24000},
       "the metafile pictures of the document draw more than 24,000 pixels (their records times their pixels)"},
      {"within the bounds", {{&wmf, &emf}, {&wmf}}, {.pictureRecords = 11, .documentMetafileWork = 24800}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TScopedRenderBounds bounds(c.bounds);
    // One tally serves all pages of a case, which is what lets the document's bound add up over
    // them; each page gets its own TPageRendering.
    TRenderTally tally;
    std::string reason;
    for (size_t page = 0; page < c.pages.size(); ++page) {
      TPageRendering rendering(tally, int(page) + 1);
      try {
        for (const std::string* picture : c.pages[page])
          EXPECT_NE(decodeImage(reinterpret_cast<const uint8_t*>(picture->data()), picture->size()), nullptr);
        // Reached only if no picture of the page went over a bound; otherwise the exception skips
        // it along with the page's remaining pictures.
        rendering.ok();
      } catch (const ERenderBound& e) {
        reason = e.what();
      }
    }
    EXPECT_EQ(reason, c.reason);
    // The total is pinned down just for the case that stays within its bounds: 8800 + 7200 + 8800
    // = 24800.
    EXPECT_EQ(tally.total().metafileWork, c.reason.empty() ? 24800 : tally.total().metafileWork);
  }
}

TEST(ImageElement, OpensALocalFileOfALocalDocument) {
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path file = dir / "image_fixture.png";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the rendering reads it.
  std::ofstream(file, std::ios::binary) << pngBytes();
  Surface s = render(svgDoc("<image xlink:href=\"" + file.string() + "\" width=\"80\" height=\"40\"/>", 100, 100),
                     100, 100);
  EXPECT_EQ(pixel(s.get(), 10, 20), kRed);
  EXPECT_EQ(pixel(s.get(), 70, 20), kBlue);
  EXPECT_TRUE(fs::exists(file));  // a local file is not deleted
}

TEST(ImageElement, DrawsLikeTheSvgReference) {
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path file = dir / "image_fixture8.png";
  std::ofstream(file, std::ios::binary) << pngBytes(8, 8);
  const std::string svg = svgDoc("<image xlink:href=\"" + file.filename().string() +
                                     "\" x=\"30\" y=\"20\" width=\"120\" height=\"60\" preserveAspectRatio=\"none\"/>",
                                 200, 200);
  Surface ref = reference(svg, "image_reference");
  ASSERT_EQ(cairo_surface_status(ref.get()), CAIRO_STATUS_SUCCESS);
  const fs::path cwd = fs::current_path();
  // The working folder belongs to the whole process, so it is put back right after the rendering.
  fs::current_path(dir);  // the reference is relative to the document's folder, ours to the working folder
  Surface ours = render(svg, 200, 200);
  fs::current_path(cwd);
  EXPECT_LT(differingShare(ours.get(), ref.get()), 0.01);
}

TEST(ImageElement, FailedPicturesAreReportedAndNotDrawn) {
  const std::string svgText = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>";
  const struct {
    std::string href;
    const char16_t* logged;
  } cases[] = {
      {"", u"cannot get image file.() "},
      {"http://example.invalid/a.png", u"cannot get image file.(absolute) "},  // no server to fetch through
      {"data:;base64,AAAA", u"cannot write image.3"},
      {"data:;base64,", u"cannot write image.3"},
      {embedded(pngClaiming(100000, 100000)), u"cannot write image.3"},  // over the pixel limit
      {embedded(pngClaiming(40000, 10)), u"cannot write image.3"},       // wider than the limit
      {embedded(svgText), u"cannot write image.3"},                      // not a raster format
      // With a media type or a scheme in capitals the reference is a local file name.
      {"data:image/png;base64," + base64(pngBytes()), u"cannot write image.3"},
      {"HTTP://example.invalid/a.png", u"cannot write image.3"},
      {"/nonexistent/picture.png", u"cannot write image.3"},
  };
  for (const auto& c : cases) {
    // A new sink for each case, so exactly one failure is expected every time.
    RecordingSink sink;
    const size_t before = logCount(c.logged);
    Surface s = render(svgDoc("<image xlink:href=\"" + c.href + "\" width=\"50\" height=\"50\"/>", 60, 60), 60, 60, 3);
    EXPECT_TRUE(inked(s.get()).empty()) << c.href;
    EXPECT_EQ(logCount(c.logged), before + 1) << c.href;
    ASSERT_EQ(sink.failures.size(), 1u) << c.href;
    // The 3 is the last argument given to render above.
    EXPECT_EQ(sink.failures[0].first, 3);
    EXPECT_EQ(plat::Utf16ToUtf8(sink.failures[0].second), c.href);
  }
}

// The element's trace lines at trace level: a picture that cannot be had or read stops the element at once
// (no closing line); one drawn to nothing still writes its drawing line.
TEST(ImageElement, TraceLinesFollowTheSteps) {
  plat::testing::MachineFixture machine;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path data = fs::temp_directory_path() / ("lmdimagelog" + std::to_string(::getpid()));
  fs::create_directories(data);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  machine.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "log", "1");
  machine.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "level", "trace");
  // Called after the folder and the registry values are set, so that they are in place when the
  // log is configured.
  lmp::log.configure();
  const std::string png = embedded(pngBytes());
  const struct {
    std::string element;
    std::vector<std::string> lines;
  } cases[] = {
      {"<image xlink:href=\"" + png + "\" width=\"50\" height=\"50\"/>",
       {"> image.", "xywh", "|image.write2.", "< image."}},
      {"<image xlink:href=\"" + png + "\" width=\"0.001\" height=\"50\"/>",
       {"> image.", "xywh", "|image.write2.", "< image."}},
      {"<image xlink:href=\"\" width=\"50\" height=\"50\"/>", {"> image."}},
      {"<image xlink:href=\"data:;base64,AAAA\" width=\"50\" height=\"50\"/>", {"> image."}},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    const fs::path file = lmp::log.fileName();
    // All cases write to the same log, so its size before the drawing marks where this case's
    // lines begin. The file may not exist yet, which counts as 0.
    const uintmax_t from = fs::exists(file) ? fs::file_size(file) : 0;
    render(svgDoc(c.element, 60, 60), 60, 60);
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(from));
    std::vector<std::string> lines;
    const std::string head = "TRACE[CSvgChildNode]";
    for (std::string l; std::getline(in, l);) {
      const size_t at = l.find(head);
      if (at == std::string::npos) continue;
      std::string m = l.substr(at + head.size());
      // Keeps the text between the head and " : ". If there is no " : ", find gives npos and the
      // whole rest is kept.
      m = m.substr(0, m.find(" : "));
      if (m.find("image.") != std::string::npos || m == "xywh") lines.push_back(m);  // the element's own lines
    }
    EXPECT_EQ(lines, c.lines) << c.element;
  }
  // The log is closed before its folder is deleted.
  lmp::log.close();
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(data);
}

TEST(ImageElement, DecoderLimits) {
  const std::string png = pngBytes();
  EXPECT_NE(decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size()), nullptr);
  // 20000 by 20000 is 400 million pixels. The decoder must refuse this from the header, as the
  // data behind it is still that of the small picture.
  const std::string huge = pngClaiming(20000, 20000);  // under the side limit, over the pixel limit
  EXPECT_EQ(decodeImage(reinterpret_cast<const uint8_t*>(huge.data()), huge.size()), nullptr);
  EXPECT_EQ(decodeImage(nullptr, 0), nullptr);
}

}  // namespace
