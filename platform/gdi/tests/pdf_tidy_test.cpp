/*
 * Draws PDFs in memory with cairo, hands them to plat::gdi::TidyPdf and checks that the result is
 * smaller yet looks the same. A drawing goes into a recording surface, the recording is painted
 * onto a PDF page, and the finished bytes come back as a string. Checks on that string take two
 * routes: plain text searches for PDF keywords, and the command-line tools pdftoppm and pdfinfo,
 * which must be installed and work on temporary files named after the process id. Damaged copies
 * of a good file test the refusals, where TidyPdf answers nullopt.
 */
#include "platform/gdi/pdf_tidy.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Cairo's stream callback: `out` is the string given to cairo_pdf_surface_create_for_stream.
// Output arrives in pieces, so each is appended, and by length, because PDF streams may hold zero
// bytes.
cairo_status_t Append(void* out, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A page drawn into a recording of `width` by 2970 units, as a program draws one.
cairo_surface_t* Recording(const std::function<void(cairo_t*)>& draw, double width = 2100) {
  // 2100 by 2970 units is A4 in tenths of a millimetre.
  const cairo_rectangle_t frame{0, 0, width, 2970};
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &frame);
  cairo_t* cr = cairo_create(rec);
  draw(cr);
  // Drops only the context; the surface's own reference passes to the caller, who must destroy it.
  cairo_destroy(cr);
  return rec;
}

// The recording painted onto the page at the scale of A4 (as the print program plays its pages).
void Paint(cairo_t* cr, cairo_surface_t* rec, double alpha = 1) {
  // Keeps the scale from leaking out: the case that paints twice translates between its calls and
  // counts on page points there.
  cairo_save(cr);
  cairo_scale(cr, 595.0 / 2100, 842.0 / 2970);
  cairo_set_source_surface(cr, rec, 0, 0);
  if (alpha < 1)
    cairo_paint_with_alpha(cr, alpha);
  else
    cairo_paint(cr);
  cairo_restore(cr);
}

// A PDF of the pages `page` draws (called with the page's number until it answers false), `width` points wide.
std::string Pdf(const std::function<bool(cairo_t*, int)>& page, double width = 595.28) {
  // Cairo writes here through a pointer, so the string has to outlive the surface.
  std::string out;
  cairo_surface_t* s = cairo_pdf_surface_create_for_stream(Append, &out, width, 841.89);
  // Contains the text of an indirect reference, "1 0 R", inside a string. A tidier that renumbers
  // references by bare pattern would spoil it, which the pdfinfo check would show.
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, "Tidy 1 0 R");
  cairo_t* cr = cairo_create(s);
  // The callback draws first and show_page then ends that page, so two true answers give two
  // pages. Numbers start at 0 here, while Raster counts pages from 1.
  for (int n = 0; page(cr, n); ++n) cairo_show_page(cr);
  cairo_destroy(cr);
  // Writes the end of the file, cross-reference table included, through Append; `out` is complete
  // only after this.
  cairo_surface_finish(s);
  cairo_surface_destroy(s);
  return out;
}

// One page: `before`, then a recording drawn by `draw` painted at `alpha`, then `after`.
std::function<bool(cairo_t*, int)> OnePage(std::function<void(cairo_t*)> draw, double alpha = 1,
                                           std::function<void(cairo_t*)> before = {},
                                           std::function<void(cairo_t*)> after = {}) {
  // Captures by value, since the parameters are gone by the time Pdf calls the lambda.
  return [=](cairo_t* cr, int n) {
    if (n > 0) return false;
    if (before) before(cr);
    cairo_surface_t* rec = Recording(draw);
    Paint(cr, rec, alpha);
    if (after) after(cr);
    cairo_surface_destroy(rec);
    return true;
  };
}

// One filled curve and one wide stroke, so both kinds of painting are covered. Both take the same
// `alpha`; below 1 the cases expect the page's form to stay.
void Shapes(cairo_t* cr, double alpha) {
  cairo_set_source_rgba(cr, 0.8, 0.1, 0.1, alpha);
  cairo_move_to(cr, 200, 200);
  cairo_curve_to(cr, 900, 100, 1500, 1400, 300, 1800);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.7, alpha);
  cairo_set_line_width(cr, 40);
  cairo_move_to(cr, 100, 2500);
  cairo_line_to(cr, 1900, 300);
  cairo_stroke(cr);
}

// The page rasterised (pdftoppm), as PPM bytes.
std::string Raster(const std::string& pdf, int page, int dpi = 40) {
  const fs::path dir = fs::temp_directory_path() / ("pdftidy-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // pdftoppm starts.
    std::ofstream(dir / "in.pdf", std::ios::binary) << pdf;
  }
  // Equal -f and -l pick a single page, and -singlefile keeps the page number out of the output
  // name, hence out.ppm below.
  const std::string cmd = "pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -singlefile '" + (dir / "in.pdf").string() + "' '" + (dir / "out").string() + "'";
  // An empty answer means failure; callers must check the size, or two failures would compare as
  // equal pictures.
  if (std::system(cmd.c_str()) != 0) return {};
  std::ifstream in(dir / "out.ppm", std::ios::binary);
  std::string ppm((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove_all(dir);
  return ppm;
}

// What pdfinfo says of the file.
std::string Info(const std::string& pdf) {
  const fs::path file = fs::temp_directory_path() / ("pdftidy-" + std::to_string(::getpid()) + ".pdf");
  std::ofstream(file, std::ios::binary) << pdf;
  std::string out;
  if (FILE* p = ::popen(("pdfinfo '" + file.string() + "'").c_str(), "r")) {
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
  }
  fs::remove(file);
  return out;
}

// Searches raw bytes, so a word inside a compressed stream goes unseen.
int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Pages as the print program and the spooler write them, tidied: the same pictures, fewer bytes, no stream
// length of its own object, and the page's one form drawn as the page's own content where nothing tells them
// apart.
TEST(PdfTidy, PagesShowWhatTheyShowedInFewerBytes) {
  // Yellow in the top left quarter and green elsewhere, so a flipped or turned picture would not
  // compare equal. Several cases hold this pointer, so it is released only after the loop.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
  {
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0.6, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_fill(cr);
    cairo_destroy(cr);
  }
  const struct {
    const char* name;
    std::function<bool(cairo_t*, int)> page;
    int pages, inlined;  // page forms drawn as the page's own content
    double width = 595.28;  // the page's, in points
    // A4 at 40 dpi is about 331 by 468 pixels. The 10 m page uses 4 dpi, giving roughly 1575
    // pixels across instead of 15750.
    int dpi = 40;
  } cases[] = {
      {"an opaque recording", OnePage([](cairo_t* c) { Shapes(c, 1); }), 1, 1},
      {"a translucent recording (a group): left a form", OnePage([](cairo_t* c) { Shapes(c, 0.6); }), 1, 0},
      {"a page 10 m wide",
       [](cairo_t* cr, int n) {
         if (n > 0) return false;
         cairo_surface_t* rec = Recording([](cairo_t* c) {
           cairo_scale(c, 40, 1);
           Shapes(c, 1);
         }, 100000);
         cairo_save(cr);
         // Paint's scale is fixed for a 2100-unit recording, so this page works out its own:
         // 28346.46 points over 100000 units.
         cairo_scale(cr, 28346.46 / 100000, 842.0 / 2970);
         cairo_set_source_surface(cr, rec, 0, 0);
         cairo_paint(cr);
         cairo_restore(cr);
         cairo_surface_destroy(rec);
         return true;
       },
       1, 1, 28346.46, 4},
      {"a monochrome page (paper, the recording, a saturation paint over it)",
       OnePage([](cairo_t* c) { Shapes(c, 1); }, 1,
               [](cairo_t* cr) {
                 cairo_set_source_rgb(cr, 1, 1, 1);
                 cairo_paint(cr);
               },
               [](cairo_t* cr) {
                 // Grey has no saturation, so this blend takes the colour out of whatever lies
                 // beneath. It depends on the backdrop, which makes it a test that the inlined
                 // content still lies between the paper and this paint.
                 cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
                 cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
                 cairo_paint(cr);
               }),
       1, 1},
      {"two pages, a picture and a gradient",
       [image](cairo_t* cr, int n) {
         if (n > 1) return false;
         cairo_surface_t* rec = Recording([image, n](cairo_t* c) {
           // Opaque on page 0 and translucent on page 1, so just one of the two page forms is
           // expected to go.
           Shapes(c, n ? 0.5 : 1);
           cairo_save(c);
           cairo_translate(c, 1200, 1800);
           cairo_scale(c, 60, 60);
           cairo_set_source_surface(c, image, 0, 0);
           // The filter belongs to the pattern that set_source_surface has just made, so it has to
           // be set after that call.
           cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
           cairo_paint(c);
           cairo_restore(c);
           cairo_pattern_t* g = cairo_pattern_create_linear(0, 2600, 2100, 2900);
           cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.5, 0);
           cairo_pattern_add_color_stop_rgba(g, 1, 0, 0.3, 1, n ? 0.7 : 1);  // a soft mask on the second
           cairo_set_source(c, g);
           cairo_rectangle(c, 100, 2600, 1900, 300);
           cairo_fill(c);
           cairo_pattern_destroy(g);
         });
         Paint(cr, rec);
         cairo_surface_destroy(rec);
         return true;
       },
       2, 1},
      {"overlapping translucent circles",
       OnePage([](cairo_t* c) {
         for (int i = 0; i < 3; ++i) {
           cairo_set_source_rgba(c, i == 0, i == 1, i == 2, 0.5);
           // Centres are at most 700 units apart with a radius of 500, so the circles overlap
           // pairwise and the mixed colours depend on the order of painting.
           cairo_arc(c, 700 + 350 * i, 1000 + 200 * (i % 2), 500, 0, 6.2832);
           cairo_fill(c);
         }
       }),
       1, 0},
      {"a soft-masked picture over an opaque rect",
       OnePage([](cairo_t* c) {
         cairo_set_source_rgb(c, 0.1, 0.2, 0.8);
         cairo_rectangle(c, 200, 200, 1600, 1200);
         cairo_fill(c);
         cairo_surface_t* soft = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
         unsigned char* px = cairo_image_surface_get_data(soft);
         const int stride = cairo_image_surface_get_stride(soft);
         cairo_surface_flush(soft);
         for (int y = 0; y < 16; ++y)
           for (int x = 0; x < 16; ++x) {
             // ARGB32 is premultiplied, so no colour may exceed alpha. At x = 15 alpha is 240, red
             // is 240 on each fourth row and 0 on the others, and green is 120.
             const uint8_t a = uint8_t(x * 16), r = uint8_t(a * (y % 4 == 0));
             uint32_t v = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(a / 2) << 8;
             std::memcpy(px + y * stride + x * 4, &v, 4);
           }
         // Tells cairo that the pixels were changed behind its back; the flush before the loop is
         // the other half of that rule.
         cairo_surface_mark_dirty(soft);
         cairo_translate(c, 500, 500);
         // Sixteen pixels of 60 units reach from 500 to 1460, while the rect ends at y = 1400, so
         // the last row lies on bare page.
         cairo_scale(c, 60, 60);
         cairo_set_source_surface(c, soft, 0, 0);
         cairo_paint(c);
         cairo_surface_destroy(soft);
       }),
       1, 0},
      {"a recording painted translucent: left a form", OnePage([](cairo_t* c) { Shapes(c, 1); }, 0.5), 1, 0},
      {"a repeated picture (a pattern, whose space is the form's): left a form",
       OnePage([image](cairo_t* c) {
         cairo_scale(c, 20, 20);
         cairo_set_source_surface(c, image, 0, 0);
         cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_REPEAT);
         // Fifty picture pixels across an 8-pixel tile make 6.25 repeats each way.
         cairo_rectangle(c, 5, 5, 50, 50);
         cairo_fill(c);
       }),
       1, 0},
      {"a recording painted twice: left a form",
       [](cairo_t* cr, int n) {
         if (n > 0) return false;
         cairo_surface_t* rec = Recording([](cairo_t* c) { Shapes(c, 1); });
         Paint(cr, rec);
         cairo_translate(cr, 100, 100);
         Paint(cr, rec);
         cairo_surface_destroy(rec);
         return true;
       },
       1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pdf = Pdf(c.page, c.width);
    // This and the next check guard the input: without a form and an indirect length in it, the
    // checks on the result would prove nothing.
    ASSERT_GE(Count(pdf, "/Form"), 1);
    ASSERT_TRUE(std::regex_search(pdf, std::regex("/Length \\d+ 0 R")));
    const std::optional<std::string> tidied = plat::gdi::TidyPdf(pdf);
    ASSERT_TRUE(tidied);
    EXPECT_LT(tidied->size(), pdf.size());
    EXPECT_FALSE(std::regex_search(*tidied, std::regex("/Length \\d+ 0 R")));
    EXPECT_EQ(Count(*tidied, "/Form"), Count(pdf, "/Form") - c.inlined);
    for (int p = 1; p <= c.pages; ++p) {
      const std::string before = Raster(pdf, p, c.dpi), after = Raster(*tidied, p, c.dpi);
      ASSERT_GT(before.size(), 1000u);
      // Also keeps the index into `after` within range below.
      ASSERT_EQ(before.size(), after.size());
      size_t differ = 0;
      // Bytes are widened from unsigned before subtracting. A difference of up to 2 levels passes
      // as rounding: 120 against 122 is accepted, 120 against 123 counts.
      for (size_t i = 0; i < before.size(); ++i) differ += std::abs(int(uint8_t(before[i])) - int(uint8_t(after[i]))) > 2;
      EXPECT_EQ(differ, 0u) << "page " << p;
    }
    EXPECT_EQ(plat::gdi::TidyPdf(*tidied), std::nullopt);  // nothing more to leave out
    const std::string info = Info(*tidied);
    EXPECT_NE(info.find("Title:           Tidy 1 0 R\n"), std::string::npos) << info;  // no reference in a string
    EXPECT_NE(info.find("Producer:        cairo "), std::string::npos) << info;
  }
  cairo_surface_destroy(image);
}

// A label job of 2000 pages (a frame and the bars of a barcode each) is tidied whole: every page's form drawn as
// its own content, the small objects packed into object streams, the first and last page as they were.
TEST(PdfTidy, ALabelJobOf2000PagesIsTidiedWhole) {
  constexpr int kPages = 2000;
  const std::string pdf = Pdf([](cairo_t* cr, int n) {
    if (n >= kPages) return false;
    cairo_surface_t* rec = Recording([n](cairo_t* c) {
      cairo_set_line_width(c, 12);
      cairo_rectangle(c, 60, 60, 1980, 1380);
      cairo_stroke(c);
      // Steps run from 16 to 40 units and widths from 8 to 24. On page 0 the first bar is 8 wide
      // at 200, the second 24 wide at 216. The pattern repeats after 12 pages, and pages 0 and
      // 1999 differ, so mixing them up would show.
      for (int bar = 0, x = 200; bar < 30; ++bar, x += 16 + ((bar * 7 + n) % 4) * 8) {
        cairo_rectangle(c, x, 600, 8 + (bar * 5 + n) % 3 * 8, 500);
        cairo_fill(c);
      }
    });
    Paint(cr, rec);
    cairo_surface_destroy(rec);
    return true;
  });
  ASSERT_EQ(Count(pdf, "/Subtype /Form"), kPages);
  const std::optional<std::string> tidied = plat::gdi::TidyPdf(pdf);
  ASSERT_TRUE(tidied);
  EXPECT_LT(tidied->size(), pdf.size());
  // A form is itself a stream and PDF forbids streams inside object streams, so a leftover form
  // could not hide there from this search.
  EXPECT_EQ(Count(*tidied, "/Form"), 0);
  EXPECT_GE(Count(*tidied, "/Type /ObjStm"), 1);
  EXPECT_NE(Info(*tidied).find("Pages:           2000\n"), std::string::npos);
  for (const int p : {1, kPages}) {
    const std::string before = Raster(pdf, p), after = Raster(*tidied, p);
    ASSERT_GT(before.size(), 1000u);
    // Exact equality here, without the tolerance of the smaller cases.
    EXPECT_EQ(before, after) << "page " << p;
  }
}

// Anything not laid out as the writer lays its files out is left as it is.
TEST(PdfTidy, WhatItCannotReadIsLeftAsItIs) {
  const std::string pdf = Pdf(OnePage([](cairo_t* c) { Shapes(c, 1); }));
  // Shows that the undamaged file is accepted, so a nullopt below comes from the damage.
  ASSERT_TRUE(plat::gdi::TidyPdf(pdf));
  // The added 1 skips the newline, so the index points at the word itself and a cut there leaves
  // the objects whole.
  const size_t xref = pdf.rfind("\nxref\n") + 1;
  std::string wrongOffset = pdf;
  // Entry 0 is free and ends in "f", so this finds the first object in use. Its ten offset digits
  // stand just before the match, and ten digits replace them, so nothing else moves.
  wrongOffset.replace(pdf.find(" 00000 n", xref) - 10, 10, "0000000003");
  std::string wrongLength = pdf;
  const std::smatch m = [&] {
    std::smatch r;
    // Matches an object holding nothing but a number, the way the writer stores a stream's length.
    // The match keeps iterators into `pdf`, which therefore must stay unchanged; the edit goes
    // into the copy, where the same positions hold.
    std::regex_search(pdf, r, std::regex("\\n(\\d+) 0 obj\\n +(\\d+)\\nendobj"));
    return r;
  }();
  ASSERT_FALSE(m.empty());
  wrongLength.replace(size_t(m.position(2)), size_t(m.length(2)), std::to_string(std::stoi(m.str(2)) + 3));
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"nothing", ""},
      {"not a PDF", "hello"},
      {"cut short", pdf.substr(0, pdf.size() / 2)},
      {"without its end", pdf.substr(0, xref)},
      {"an object not where the table says", wrongOffset},
      {"a stream's length past its end", wrongLength},
      {"the table's count beyond its entries", std::regex_replace(pdf, std::regex("xref\\n0 (\\d+)"), "xref\n0 999")},
  };
  // The same nullopt also answers an already tidied file, so a caller cannot tell refusal from
  // nothing to gain.
  for (const auto& c : cases) EXPECT_EQ(plat::gdi::TidyPdf(c.text), std::nullopt) << c.name;
}

}  // namespace
