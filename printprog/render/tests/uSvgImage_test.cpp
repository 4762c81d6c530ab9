#include "printprog/render/uSvgImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"
#include "printprog/render/tests/paintTestUtil.h"
#include "printprog/render/uImageFailure.h"
#include "printprog/session/uLog.h"

namespace {

using namespace painttest;
namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A PNG of w by h pixels, the left half red and the right half blue.
std::string pngBytes(int w = 40, int h = 20) {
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

uint32_t crc32(const std::string& data) {
  uint32_t c = 0xFFFFFFFF;
  for (unsigned char ch : data) {
    c ^= ch;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
  }
  return ~c;
}

// The fixture with its header claiming another size.
std::string pngClaiming(uint32_t w, uint32_t h) {
  std::string png = pngBytes();
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + size_t(i)] = char(v >> (24 - 8 * i));
  };
  put(16, w);
  put(20, h);
  put(29, crc32(png.substr(12, 17)));  // type and data of the header chunk
  return png;
}

std::string base64(const std::string& data) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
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

std::string embedded(const std::string& data) { return "data:;base64," + base64(data); }

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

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

size_t logCount(const std::u16string& needle) {
  size_t n = 0;
  for (const std::u16string& line : lmp::log.list().lines())
    if (line.find(needle) != std::u16string::npos) ++n;
  return n;
}

TEST(ImageElement, PlacesThePictureStretched) {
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
    EXPECT_EQ(pixel(s.get(), c.x + 2, c.y + c.h / 2), kRed) << c.attrs;
    EXPECT_EQ(pixel(s.get(), c.x + c.w - 3, c.y + c.h / 2), kBlue) << c.attrs;
  }
  EXPECT_TRUE(sink.failures.empty());
}

TEST(ImageElement, OpensALocalFileOfALocalDocument) {
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path file = dir / "image_fixture.png";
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
    RecordingSink sink;
    const size_t before = logCount(c.logged);
    Surface s = render(svgDoc("<image xlink:href=\"" + c.href + "\" width=\"50\" height=\"50\"/>", 60, 60), 60, 60, 3);
    EXPECT_TRUE(inked(s.get()).empty()) << c.href;
    EXPECT_EQ(logCount(c.logged), before + 1) << c.href;
    ASSERT_EQ(sink.failures.size(), 1u) << c.href;
    EXPECT_EQ(sink.failures[0].first, 3);
    EXPECT_EQ(plat::Utf16ToUtf8(sink.failures[0].second), c.href);
  }
}

TEST(ImageElement, DecoderLimits) {
  const std::string png = pngBytes();
  EXPECT_NE(decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size()), nullptr);
  const std::string huge = pngClaiming(20000, 20000);  // under the side limit, over the pixel limit
  EXPECT_EQ(decodeImage(reinterpret_cast<const uint8_t*>(huge.data()), huge.size()), nullptr);
  EXPECT_EQ(decodeImage(nullptr, 0), nullptr);
}

}  // namespace
