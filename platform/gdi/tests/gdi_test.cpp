#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/device_colour.h"
#include "platform/gdi/wingdi.h"
#include "platform/machine/call_files.h"
#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/store_snapshot.h"

extern char** environ;

namespace {

using plat::testing::MachineFixture;
using plat::testing::PrinterSetup;

// Standard output of a program run with an argument vector.
std::string RunProgram(std::vector<std::string> args) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  std::string out;
  char buf[256];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  if (rc == 0) ::waitpid(pid, nullptr, 0);
  return out;
}

class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddPrinter(PrinterSetup("Office")
                      .Paper(DMPAPER_A4, "A4", 2100, 2970, {50, 40, 2050, 2930})
                      .Paper(DMPAPER_A5, "A5", 1480, 2100)
                      .Bin(DMBIN_AUTO, "Auto Select")
                      .Bin(DMBIN_UPPER, "Tray 1")
                      .Resolution(600, 600)
                      .Resolution(300, 300)
                      .Duplex()
                      .Collate(),
                  true);
  }
  MachineFixture fx;
};

DEVMODEW Settings(DWORD fields) {
  DEVMODEW d{};
  d.dmSize = sizeof d;
  d.dmFields = fields;
  return d;
}

TEST_F(GdiTest, PrintsTwoPagesAndAManifest) {
  DEVMODEW d = Settings(DM_PAPERSIZE | DM_DEFAULTSOURCE | DM_COPIES | DM_COLLATE);
  d.dmPaperSize = DMPAPER_A4;
  d.dmDefaultSource = DMBIN_UPPER;
  d.dmCopies = 2;
  d.dmCollate = DMCOLLATE_TRUE;
  HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, &d);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 4960);  // 210 mm at 600 dpi
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 118);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 94);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4724);
  EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 200);
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);

  DOCINFOW di{sizeof di, u"Report", nullptr, nullptr, 0};
  EXPECT_FALSE(plat::gdi::AddJobWarning(dc, R"({"page":1})"));  // no job yet
  int job = StartDocW(dc, &di);
  ASSERT_GT(job, 0);
  EXPECT_TRUE(plat::gdi::AddJobWarning(dc, R"({"page":1,"reason":"not drawn"})"));
  EXPECT_FALSE(plat::gdi::AddJobWarning(dc, R"(["page"])"));
  EXPECT_FALSE(plat::gdi::AddJobWarning(dc, "{"));
  EXPECT_TRUE(plat::gdi::AddJobWarning(dc, R"({"page":2})"));
  for (int i = 0; i < 2; ++i) {
    ASSERT_GT(StartPage(dc), 0);
    cairo_t* cr = plat::gdi::GetCairo(dc);
    ASSERT_NE(cr, nullptr);
    cairo_rectangle(cr, 0, 0, 600, 600);
    cairo_fill(cr);
    if (i == 0) {
      EXPECT_EQ(ResetDCW(dc, &d), nullptr);  // not inside a page
    }
    ASSERT_GT(EndPage(dc), 0);
    if (i == 0) {
      DEVMODEW land = Settings(DM_ORIENTATION);
      land.dmOrientation = DMORIENT_LANDSCAPE;
      ASSERT_EQ(ResetDCW(dc, &land), dc);
      EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 7015);
    }
  }
  ASSERT_GT(EndDoc(dc), 0);
  EXPECT_TRUE(DeleteDC(dc));

  plat::fs::path folder = plat::gdi::JobFolder(u"Office");
  EXPECT_EQ(folder, plat::SpoolFolder() / "Office");
  plat::fs::path pdf = folder / (std::to_string(job) + ".pdf");
  ASSERT_TRUE(plat::fs::exists(pdf));
  EXPECT_EQ(plat::fs::status(pdf).permissions() & plat::fs::perms::others_read, plat::fs::perms::none);
  std::string info = RunProgram({"pdfinfo", "-f", "1", "-l", "2", pdf.string()});
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Page +1 size: +595.276 x 841.89 pts"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Page +2 size: +841.89 x 595.276 pts"))) << info;

  nlohmann::json m = plat::ReadJsonFile(folder / (std::to_string(job) + ".json"));
  EXPECT_EQ(m["document"], "Report");
  EXPECT_EQ(m["pageCount"], 2);
  EXPECT_EQ(m["aborted"], false);
  EXPECT_EQ(m["pages"][0]["paper"], DMPAPER_A4);
  EXPECT_EQ(m["pages"][0]["size"], nlohmann::json::array({2100, 2970}));
  EXPECT_EQ(m["pages"][0]["bin"], DMBIN_UPPER);
  EXPECT_EQ(m["pages"][0]["copies"], 2);
  EXPECT_EQ(m["pages"][0]["collate"], 1);
  EXPECT_EQ(m["pages"][0]["orientation"], DMORIENT_PORTRAIT);
  EXPECT_EQ(m["pages"][1]["orientation"], DMORIENT_LANDSCAPE);
  EXPECT_EQ(m["warnings"], nlohmann::json::parse(R"([{"page":1,"reason":"not drawn"},{"page":2}])"));
}

// One page printed on `printer` with colour `color` in its device mode, drawn by `draw` in points from the
// page's top left; the job's PDF, empty when a step failed.
std::string PrintOnePage(const char16_t* printer, short color, const std::function<void(cairo_t*)>& draw,
                         int* job = nullptr) {
  DEVMODEW d = Settings(DM_COLOR);
  d.dmColor = color;
  HDC dc = CreateDCW(u"WINSPOOL", printer, nullptr, &d);
  if (!dc) return {};
  DOCINFOW di{sizeof di, u"One page", nullptr, nullptr, 0};
  const int id = StartDocW(dc, &di);
  bool ok = id > 0 && StartPage(dc) > 0;
  if (ok) {
    cairo_t* cr = plat::gdi::GetCairo(dc);
    cairo_identity_matrix(cr);
    draw(cr);
    ok = EndPage(dc) > 0 && EndDoc(dc) > 0;
  }
  ok = DeleteDC(dc) && ok;
  if (job) *job = id;
  return ok ? (plat::gdi::JobFolder(printer) / (std::to_string(id) + ".pdf")).string() : std::string();
}

// A printed job syncs the printer's folder once, for its PDF and its manifest together (and the spool folder
// for the next job number); both are in place after.
TEST_F(GdiTest, APrintedJobSyncsItsFolderOnce) {
  int first = 0, second = 0;
  ASSERT_FALSE(PrintOnePage(u"Office", DMCOLOR_COLOR, [](cairo_t*) {}, &first).empty());  // makes the folders
  const uint64_t before = plat::callfiles::FolderSyncs();
  const std::string pdf = PrintOnePage(u"Office", DMCOLOR_COLOR, [](cairo_t*) {}, &second);
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(plat::callfiles::FolderSyncs() - before, 2u);
  EXPECT_EQ(second, first + 1);
  EXPECT_GT(plat::fs::file_size(pdf), 0u);
  nlohmann::json m = plat::ReadJsonFile(plat::gdi::JobFolder(u"Office") / (std::to_string(second) + ".json"));
  EXPECT_EQ(m["aborted"], false);
  EXPECT_EQ(m["pageCount"], 1);
}

// A device mode that prints no colour (monochrome asked, or a printer without colour) gives a grey page, still
// drawn as vectors, and the page's record says so; a colour printer asked for colour keeps the colours.
TEST_F(GdiTest, AMonochromeDeviceModePrintsGrey) {
  fx.AddPrinter(PrinterSetup("Colour").Paper(DMPAPER_A4, "A4", 2100, 2970).Bin(DMBIN_AUTO, "Auto Select")
                    .Resolution(300, 300).Color());
  const struct {
    const char16_t* printer;
    short color;
    bool grey;
    short stored;  // a printer without colour keeps monochrome
  } cases[] = {{u"Colour", DMCOLOR_COLOR, false, DMCOLOR_COLOR},
               {u"Colour", DMCOLOR_MONOCHROME, true, DMCOLOR_MONOCHROME},
               {u"Office", DMCOLOR_COLOR, true, DMCOLOR_MONOCHROME}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.printer, c.printer + std::char_traits<char16_t>::length(c.printer)) + " " +
                 std::to_string(c.color));
    int job = 0;
    const std::string pdf = PrintOnePage(c.printer, c.color, [](cairo_t* cr) {
      cairo_rectangle(cr, 0, 0, 200, 200);
      plat::gdi::SetSourceRgba(cr, 1, 0, 0);
      cairo_fill(cr);
    }, &job);
    ASSERT_FALSE(pdf.empty());
    const plat::fs::path folder = plat::gdi::JobFolder(c.printer);
    // One pixel at 20 dpi, 1 inch in; and the paper beside the square, white.
    const std::string ppm = RunProgram({"pdftoppm", "-r", "20", "-x", "20", "-y", "20", "-W", "1", "-H", "1", pdf});
    ASSERT_GE(ppm.size(), 3u) << ppm;
    const auto rgb = [&](size_t i) { return static_cast<unsigned char>(ppm[ppm.size() - 3 + i]); };
    const std::string paper = RunProgram({"pdftoppm", "-r", "20", "-x", "80", "-y", "80", "-W", "1", "-H", "1", pdf});
    ASSERT_GE(paper.size(), 3u) << paper;
    EXPECT_EQ(paper.substr(paper.size() - 3), "\xff\xff\xff");
    if (c.grey) {
      EXPECT_EQ(rgb(0), rgb(1));
      EXPECT_EQ(rgb(1), rgb(2));
      EXPECT_NEAR(rgb(0), 76, 3);  // the luminosity of red
      // The whole page at 150 dpi: every pixel grey, the paper white to its last column and row.
      const std::string page = RunProgram({"pdftoppm", "-r", "150", pdf});
      int w = 0, h = 0, header = 0;
      ASSERT_EQ(std::sscanf(page.c_str(), "P6 %d %d 255%n", &w, &h, &header), 2) << page.substr(0, 20);
      const size_t start = size_t(header) + 1;
      ASSERT_EQ(page.size(), start + size_t(w) * size_t(h) * 3);
      size_t coloured = 0, edge = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const unsigned char* p = reinterpret_cast<const unsigned char*>(page.data()) + start + (size_t(y) * w + x) * 3;
          coloured += p[0] != p[1] || p[1] != p[2];
          if ((x == w - 1 || y == h - 1) && (p[0] != 255 || p[1] != 255 || p[2] != 255)) ++edge;
        }
      EXPECT_EQ(coloured, 0u);
      EXPECT_EQ(edge, 0u);
    } else {
      EXPECT_EQ(rgb(0), 255);
      EXPECT_EQ(rgb(1), 0);
    }
    // Vectors, no picture.
    const std::string images = RunProgram({"pdfimages", "-list", pdf});
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
    nlohmann::json m = plat::ReadJsonFile(folder / (std::to_string(job) + ".json"));
    EXPECT_EQ(m["pages"][0]["greyscale"], c.grey);
    EXPECT_EQ(m["pages"][0]["color"], c.stored);
  }
}

// A whole page as one renderer shows it: w x h pixels of RGB.
struct Raster {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return rgb.data() + (size_t(y) * size_t(w) + size_t(x)) * 3; }
};

// The first page at dpi by pdftoppm (cairo false) or pdftocairo (true); empty when it cannot be rendered.
Raster Render(const std::string& pdf, int dpi, bool cairo) {
  Raster r;
  if (!cairo) {
    const std::string page = RunProgram({"pdftoppm", "-r", std::to_string(dpi), "-f", "1", "-l", "1", pdf});
    int header = 0;
    if (std::sscanf(page.c_str(), "P6 %d %d 255%n", &r.w, &r.h, &header) != 2 || r.w <= 0 || r.h <= 0) return {};
    const size_t start = size_t(header) + 1;
    if (page.size() != start + size_t(r.w) * size_t(r.h) * 3) return {};
    r.rgb.assign(page.begin() + std::ptrdiff_t(start), page.end());
    return r;
  }
  const std::string base = pdf + "-cairo";
  RunProgram({"pdftocairo", "-png", "-singlefile", "-r", std::to_string(dpi), "-f", "1", "-l", "1", pdf, base});
  cairo_surface_t* png = cairo_image_surface_create_from_png((base + ".png").c_str());
  std::remove((base + ".png").c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(png);
    r.w = cairo_image_surface_get_width(png), r.h = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        uint32_t p;
        std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
        r.rgb.insert(r.rgb.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                   static_cast<unsigned char>(p)});
      }
  }
  cairo_surface_destroy(png);
  return r;
}

// What a page draws reaches the paper's last fraction of a point (A4 is 595.28 x 841.89 points), in colour
// and in grey: at 600 dpi the last whole pixels of the page are painted. A grey page is grey in every pixel, and
// where nothing is drawn its edges are the paper's white, in either renderer.
TEST_F(GdiTest, APageIsDrawnToItsEdges) {
  fx.AddPrinter(PrinterSetup("Colour").Paper(DMPAPER_A4, "A4", 2100, 2970).Bin(DMBIN_AUTO, "Auto Select")
                    .Resolution(300, 300).Color());
  for (const short color : {DMCOLOR_COLOR, DMCOLOR_MONOCHROME}) {
    for (const bool whole : {true, false}) {
      SCOPED_TRACE(std::to_string(color) + (whole ? " past the edges" : " a square"));
      const std::string pdf = PrintOnePage(u"Colour", color, [whole](cairo_t* cr) {
        if (whole)
          cairo_rectangle(cr, -10, -10, 620, 870);
        else
          cairo_rectangle(cr, 100, 100, 200, 200);
        plat::gdi::SetSourceRgba(cr, 0.2, 0.1, 0.6);
        cairo_fill(cr);
      });
      ASSERT_FALSE(pdf.empty());
      if (whole) {
        // Pixel 4959 of the row is 595.08 to 595.2 points in; row 7014 is 841.68 to 841.80.
        for (const auto& [x, y] : {std::pair{4959, 3000}, std::pair{3000, 7014}}) {
          const std::string ppm = RunProgram({"pdftoppm", "-r", "600", "-x", std::to_string(x), "-y",
                                              std::to_string(y), "-W", "1", "-H", "1", pdf});
          ASSERT_GE(ppm.size(), 3u) << ppm;
          const unsigned char r = static_cast<unsigned char>(ppm[ppm.size() - 3]);
          EXPECT_LT(r, 200) << x << "," << y;  // not the paper's white
        }
      }
      for (const bool cairo : {false, true}) {
        SCOPED_TRACE(cairo ? "pdftocairo" : "pdftoppm");
        const Raster page = Render(pdf, 150, cairo);
        ASSERT_GT(page.w, 1000);
        ASSERT_GT(page.h, 1000);
        size_t coloured = 0, edge = 0, inked = 0;
        for (int y = 0; y < page.h; ++y)
          for (int x = 0; x < page.w; ++x) {
            const unsigned char* p = page.at(x, y);
            coloured += p[0] != p[1] || p[1] != p[2];
            inked += p[0] < 250 || p[1] < 250 || p[2] < 250;
            if (!whole && (x == 0 || y == 0 || x == page.w - 1 || y == page.h - 1))
              edge += p[0] != 255 || p[1] != 255 || p[2] != 255;
          }
        EXPECT_EQ(edge, 0u);
        EXPECT_GT(inked, whole ? size_t(page.w) * size_t(page.h) * 99 / 100 : 100000u);
        const unsigned char* inside = page.at(400, 400);  // 192 points in
        if (color == DMCOLOR_MONOCHROME) {
          EXPECT_EQ(coloured, 0u);
          // The luminance of the colour: 0.3 x 0.2 + 0.59 x 0.1 + 0.11 x 0.6 = 0.185 of white.
          EXPECT_NEAR(inside[0], 47, 2);
        } else {
          EXPECT_NEAR(inside[0], 51, 2);
          EXPECT_NEAR(inside[1], 25, 2);
          EXPECT_NEAR(inside[2], 153, 2);
        }
      }
    }
  }
}

// A page the print program draws as a recording is spooled as the page writer wrote it (the recording a form the
// page draws); asked for the tidy step, with the recording as the page's own content and each stream's length in
// its dictionary (fewer bytes). Either way it prints as it did, in colour or grey (the recording made for the page,
// grey when the page is).
TEST_F(GdiTest, APagePaintedFromARecordingIsSpooledAsWrittenOrTidiedOnRequest) {
  fx.AddPrinter(PrinterSetup("Colour").Paper(DMPAPER_A4, "A4", 2100, 2970).Bin(DMBIN_AUTO, "Auto Select")
                    .Resolution(300, 300).Color());
  const char* const was = std::getenv("LMD_PDF_TIDY");
  const std::string kept = was ? was : "";
  for (const char* tidy : {static_cast<const char*>(nullptr), "0", "1"})
    for (const short color : {DMCOLOR_COLOR, DMCOLOR_MONOCHROME}) {
      SCOPED_TRACE(std::string(tidy ? tidy : "unset") + " " + std::to_string(color));
      if (tidy)
        ::setenv("LMD_PDF_TIDY", tidy, 1);
      else
        ::unsetenv("LMD_PDF_TIDY");
      const bool tidied = tidy && std::string_view(tidy) == "1";
      const std::string pdf = PrintOnePage(u"Colour", color, [color](cairo_t* cr) {
        const cairo_rectangle_t frame{0, 0, 595, 842};
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &frame);
        plat::gdi::MarkGrey(rec, plat::gdi::PrintsGrey(cr));
        cairo_t* rc = cairo_create(rec);
        cairo_rectangle(rc, 0, 0, 200, 200);
        plat::gdi::SetSourceRgba(rc, 1, 0, 0, color == DMCOLOR_COLOR ? 1 : 0.999);  // a plain form, and a group
        cairo_fill(rc);
        cairo_destroy(rc);
        cairo_set_source_surface(cr, rec, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(rec);
      });
      ASSERT_FALSE(pdf.empty());
      std::ifstream in(pdf, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(bytes.find("/Form") == std::string::npos, tidied);
      EXPECT_EQ(std::regex_search(bytes, std::regex("/Length \\d+ 0 R")), !tidied);
      const std::string ppm = RunProgram({"pdftoppm", "-r", "20", "-x", "20", "-y", "20", "-W", "1", "-H", "1", pdf});
      ASSERT_GE(ppm.size(), 3u) << ppm;
      const auto rgb = [&](size_t i) { return static_cast<unsigned char>(ppm[ppm.size() - 3 + i]); };
      if (color == DMCOLOR_COLOR) {
        EXPECT_EQ(rgb(0), 255);
        EXPECT_EQ(rgb(1), 0);
      } else {
        EXPECT_EQ(rgb(0), rgb(1));
        EXPECT_NEAR(rgb(0), 76, 3);
      }
    }
  if (was)
    ::setenv("LMD_PDF_TIDY", kept.c_str(), 1);
  else
    ::unsetenv("LMD_PDF_TIDY");
}

TEST_F(GdiTest, AbortAndJobIds) {
  HDC dc = CreateDCW(nullptr, u"Office", nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  DOCINFOW di{sizeof di, u"First", nullptr, nullptr, 0};
  int first = StartDocW(dc, &di);
  ASSERT_GT(first, 0);
  EXPECT_EQ(StartDocW(dc, &di), SP_ERROR);  // one job at a time
  ASSERT_GT(StartPage(dc), 0);
  ASSERT_GT(AbortDoc(dc), 0);
  nlohmann::json m = plat::ReadJsonFile(plat::SpoolFolder() / "Office" / (std::to_string(first) + ".json"));
  EXPECT_EQ(m["aborted"], true);
  EXPECT_EQ(m["pageCount"], 0);  // the page open at the abort was never ended
  EXPECT_EQ(m["warnings"], nlohmann::json::array());
  int second = StartDocW(dc, &di);
  EXPECT_EQ(second, first + 1);
  EXPECT_TRUE(DeleteDC(dc));  // deleting the DC aborts its job
  m = plat::ReadJsonFile(plat::SpoolFolder() / "Office" / (std::to_string(second) + ".json"));
  EXPECT_EQ(m["aborted"], true);
}

// An aborted job leaves no PDF (nor its temp file), only its manifest, which counts and records the pages ended
// before the abort, not one open at it.
TEST_F(GdiTest, AnAbortedJobLeavesOnlyItsManifest) {
  const struct Case {
    const char* name;
    int ended;
    bool open;  // a page open at the abort
    bool deleted;  // the DC deleted instead of AbortDoc
  } cases[] = {{"on its first page", 0, true, false}, {"before any page", 0, false, false},
               {"on its third page", 2, true, false}, {"between pages", 2, false, false},
               {"by the DC's end", 1, true, true}};
  const plat::fs::path folder = plat::SpoolFolder() / "Office";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFOW di{sizeof di, u"Cut", nullptr, nullptr, 0};
    const int id = StartDocW(dc, &di);
    ASSERT_GT(id, 0);
    for (int i = 0; i < c.ended + (c.open ? 1 : 0); ++i) {
      ASSERT_GT(StartPage(dc), 0);
      cairo_paint(plat::gdi::GetCairo(dc));
      if (i < c.ended) {
        ASSERT_GT(EndPage(dc), 0);
      }
    }
    if (!c.deleted) {
      EXPECT_GT(AbortDoc(dc), 0);
    }
    EXPECT_TRUE(DeleteDC(dc));
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.insert(e.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>{std::to_string(id) + ".json"});
    const nlohmann::json m = plat::ReadJsonFile(folder / (std::to_string(id) + ".json"));
    EXPECT_EQ(m["aborted"], true);
    EXPECT_EQ(m["pageCount"], c.ended);
    EXPECT_EQ(m["pages"].size(), size_t(c.ended));
    std::filesystem::remove(folder / (std::to_string(id) + ".json"));
  }
}

// A job whose PDF cannot be kept fails its end, and its manifest says it was not printed: its name held by
// something else, or its write failing. No PDF and no temp file of it is left.
TEST_F(GdiTest, AJobWhoseOutputCannotBeKeptIsNotPrinted) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "its write failing" : "its name taken");
    HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFOW di{sizeof di, u"Blocked", nullptr, nullptr, 0};
    const int id = StartDocW(dc, &di);
    ASSERT_GT(id, 0);
    const plat::fs::path folder = plat::SpoolFolder() / "Office", pdf = folder / (std::to_string(id) + ".pdf");
    if (!failing) std::filesystem::create_directories(pdf / "taken");  // something else holds the PDF's name
    ASSERT_GT(StartPage(dc), 0);
    ASSERT_GT(EndPage(dc), 0);
    if (failing) plat::testing::FailStoreWrite(1);  // the PDF's
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    const std::string failed = plat::testing::FailedStoreWriteFile();
    plat::testing::CountStoreWrites();
    if (failing) {
      EXPECT_EQ(failed, pdf.string());
    }
    const nlohmann::json m = plat::ReadJsonFile(folder / (std::to_string(id) + ".json"));
    EXPECT_EQ(m["aborted"], true);
    EXPECT_EQ(m["warnings"], nlohmann::json::array({{{"kind", "not printed"},
                                                     {"reason", "the spooler could not keep the job's output"}}}));
    std::set<std::string> pdfs;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().filename().string().find(".pdf") != std::string::npos) pdfs.insert(e.path().filename().string());
    EXPECT_EQ(pdfs, failing ? std::set<std::string>{} : std::set<std::string>{pdf.filename().string()});
    EXPECT_TRUE(DeleteDC(dc));
    std::filesystem::remove_all(pdf);
  }
}

// A job whose manifest cannot be written beside its PDF is not printed: the PDF goes and the aborted manifest
// lands in the spool folder itself; where it cannot land either, EndDoc and AbortDoc fail with ERROR_CANTWRITE.
TEST_F(GdiTest, AJobWhoseManifestCannotBeWrittenIsNotPrinted) {
  const struct Case {
    const char* name;
    bool abort, everywhere;
  } cases[] = {{"ended", false, false}, {"ended, nowhere", false, true}, {"aborted", true, false},
               {"aborted, nowhere", true, true}};
  const plat::fs::path spool = plat::SpoolFolder(), folder = spool / "Office";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFOW di{sizeof di, u"Blocked", nullptr, nullptr, 0};
    const int id = StartDocW(dc, &di);
    ASSERT_GT(id, 0);
    const std::string json = std::to_string(id) + ".json";
    std::filesystem::create_directories(folder / json / "taken");
    if (c.everywhere) std::filesystem::create_directories(spool / json / "taken");
    ASSERT_GT(StartPage(dc), 0);
    ASSERT_GT(EndPage(dc), 0);
    if (c.abort) {
      EXPECT_EQ(AbortDoc(dc), c.everywhere ? SP_ERROR : 1);
    } else {
      EXPECT_EQ(EndDoc(dc), SP_ERROR);
      EXPECT_FALSE(plat::fs::exists(folder / (std::to_string(id) + ".pdf")));
    }
    if (c.everywhere) {
      EXPECT_EQ(GetLastError(), ERROR_CANTWRITE);
    } else if (!c.abort) {
      EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
    }
    EXPECT_TRUE(DeleteDC(dc));
    std::filesystem::remove_all(folder / json);
    if (c.everywhere) {
      std::filesystem::remove_all(spool / json);
      EXPECT_FALSE(plat::fs::exists(spool / json));
      continue;
    }
    const nlohmann::json m = plat::ReadJsonFile(spool / json);
    EXPECT_EQ(m["printer"], "Office");
    EXPECT_EQ(m["aborted"], true);
    EXPECT_EQ(m["pageCount"], 1);
    EXPECT_EQ(m["warnings"], c.abort ? nlohmann::json::array()
                                     : nlohmann::json::array({{{"kind", "not printed"},
                                                               {"reason", "the spooler could not keep the job's "
                                                                          "manifest"}}}));
    std::filesystem::remove(spool / json);
  }
}

// A process that ends in the middle of a job leaves its unfinished PDF as a temp file, which the next process
// to open the machine removes.
TEST_F(GdiTest, AJobCutShortLeavesNothingOnceTheMachineIsOpenedAgain) {
  // A copy of the machine that this process has not opened yet.
  const std::filesystem::path copy = fx.folder().string() + "-copy";
  std::filesystem::copy(fx.folder(), copy, std::filesystem::copy_options::recursive);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("LMD_MACHINE", copy.c_str(), 1);
    HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
    DOCINFOW di{sizeof di, u"Cut short", nullptr, nullptr, 0};
    const bool started = dc && StartDocW(dc, &di) > 0 && StartPage(dc) > 0;
    ::_exit(started ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(copy / "spool" / "Office"))
    if (e.is_regular_file()) left.push_back(e.path().filename().string());
  EXPECT_EQ(left.size(), 1u);  // the unfinished job's file
  ::setenv("LMD_MACHINE", copy.c_str(), 1);
  char16_t name[] = u"Office";
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterW(name, &printer, nullptr));
  ClosePrinter(printer);
  left.clear();
  for (const auto& e : std::filesystem::directory_iterator(copy / "spool" / "Office"))
    if (e.is_regular_file()) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>());
  ::setenv("LMD_MACHINE", fx.folder().c_str(), 1);
  std::error_code ec;
  std::filesystem::remove_all(copy, ec);
}

// A DC or a handle of a printer whose keys are gone makes them in the store's upkeep: not counted against the
// caller, and a write or COMMIT that fails fails the call with its code and keeps none of them. Beside another
// program holding the store the keys are put off and the call answers.
TEST_F(GdiTest, APrinterDcOrOpenMakesThePrintersKeysOrFails) {
  const std::u16string keys = u"System\\CurrentControlSet\\Control\\Print\\Printers\\Office";
  auto keysThere = [&] {
    HKEY k = nullptr;
    const bool there = RegOpenKeyExW(HKEY_LOCAL_MACHINE, keys.c_str(), 0, KEY_READ, &k) == ERROR_SUCCESS;
    if (there) RegCloseKey(k);
    return there;
  };
  const struct Case {
    const char* name;
    bool (*call)();
  } cases[] = {
      {"CreateDCW",
       [] {
         HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
         return dc && DeleteDC(dc);
       }},
      {"OpenPrinterW",
       [] {
         HANDLE h = nullptr;
         return OpenPrinterW(u"Office", &h, nullptr) && ClosePrinter(h);
       }},
  };
  std::string skipped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(plat::RegDeleteTree(HKEY_LOCAL_MACHINE, keys), ERROR_SUCCESS);
    skipped = plat::testing::ForEachCommitFault([&](plat::testing::CommitFault& fault) {
      SCOPED_TRACE(fault.name());
      const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
      fault.Arm();
      SetLastError(0);
      const bool answered = c.call();
      const DWORD error = GetLastError();
      fault.Disarm();
      EXPECT_FALSE(answered);
      EXPECT_EQ(error, ERROR_DISK_FULL);
      EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
    });
    plat::testing::SetStoreLockWait(50);
    {
      plat::testing::StoreLockHolder holder;
      ASSERT_TRUE(holder.ok());
      EXPECT_TRUE(c.call());
    }
    plat::testing::SetStoreLockWait(10000);
    EXPECT_FALSE(keysThere());
    plat::testing::CountStoreWrites();
    EXPECT_TRUE(c.call());
    EXPECT_EQ(plat::testing::StoreWritesCounted(), 0);
    EXPECT_TRUE(keysThere());
  }
  if (!skipped.empty()) GTEST_SKIP() << "no full disk here: " << skipped;
}

// A file of the machine folder that is a link (machine.json, spool/jobs.json or its lock, a driver's version
// file), or one reached through a link (a spool folder that is one), is refused with a log line naming it:
// nothing outside is read, written or put in its place, and the link stays.
TEST_F(GdiTest, NoLinkOutOfTheMachineFolderIsFollowed) {
  namespace fs = std::filesystem;
  const fs::path outside = fx.folder().string() + "-outside";
  const std::string text = R"({"nextJob": 77, "userName": "outside", "fileVersion": "9.9.9.9"})";
  fs::create_directories(outside);
  {
    HANDLE h = nullptr;
    ASSERT_TRUE(OpenPrinterW(u"Office", &h, nullptr));  // the driver's files in place
    ClosePrinter(h);
    std::FILE* f = std::fopen((outside / "file.json").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  auto printed = [] {
    HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
    if (!dc) return true;  // refused before the job
    DOCINFOW di{sizeof di, u"Linked", nullptr, nullptr, 0};
    const bool started = StartDocW(dc, &di) > 0;
    if (started) AbortDoc(dc);
    DeleteDC(dc);
    return started;
  };
  const struct Case {
    const char* place;
    bool folder;
    std::function<bool()> followed;  // the call answered from or through the link
  } cases[] = {
      {"machine.json", false, [] { return plat::GetMachineInfo().userName == "outside"; }},
      {"spool/jobs.json", false, printed},
      {"spool/jobs.json.lock", false, printed},
      {"windows/system32/spool/drivers/w32x86/3/GENERICP.DLL.version.json", false,
       [] {
         HANDLE h = nullptr;
         const bool opened = OpenPrinterW(u"Office", &h, nullptr);
         if (opened) ClosePrinter(h);
         return opened;
       }},
      {"spool", true, printed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const fs::path place = fx.folder() / c.place, was = place.string() + ".was";
    fs::create_directories(place.parent_path());
    if (fs::exists(place)) fs::rename(place, was);
    fs::create_symlink(c.folder ? outside : outside / "file.json", place);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(c.followed());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(place.string()), std::string::npos) << log;
    EXPECT_TRUE(fs::is_symlink(place));
    std::set<std::string> there;
    for (const auto& e : fs::directory_iterator(outside)) there.insert(e.path().filename().string());
    EXPECT_EQ(there, std::set<std::string>{"file.json"});
    std::ifstream in(outside / "file.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    fs::remove(place);
    if (fs::exists(was)) fs::rename(was, place);
  }
  fs::remove_all(outside);
}

// A jobs.json that cannot be read, does not parse or holds no usable next number gives no job number: the
// job does not start, a log line names the file, the file stays as it was and no job file is made.
TEST_F(GdiTest, UnusableJobsFileStartsNoJob) {
  namespace fs = std::filesystem;
  const fs::path jobs = fx.folder() / "spool" / "jobs.json";
  const struct Case {
    const char* text;  // null: a folder in the file's place
  } cases[] = {{R"({"nextJob": 41)"}, {"[41]"}, {R"({"nextJob": "41"})"}, {R"({"nextJob": 41.5})"},
               {R"({"nextJob": 0})"}, {R"({"nextJob": 4294967296})"}, {nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "a folder");
    fs::remove_all(fx.folder() / "spool");
    fs::create_directories(jobs.parent_path());
    if (c.text) std::ofstream(jobs) << c.text;
    else fs::create_directory(jobs);
    HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFOW di{sizeof di, u"Numbered", nullptr, nullptr, 0};
    ::testing::internal::CaptureStderr();
    const int started = StartDocW(dc, &di);
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (started > 0) AbortDoc(dc);
    DeleteDC(dc);
    EXPECT_LE(started, 0);
    EXPECT_NE(log.find(jobs.string()), std::string::npos) << log;
    if (c.text) {
      std::ifstream in(jobs);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    } else {
      EXPECT_TRUE(fs::is_directory(jobs));
    }
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(fx.folder() / "spool"))
      if (e.is_regular_file() && e.path() != jobs && e.path().filename() != "jobs.json.lock") ++files;
    EXPECT_EQ(files, 0u);
  }
}

TEST_F(GdiTest, BadUseGivesErrors) {
  HDC bad = reinterpret_cast<HDC>(0x1234);
  EXPECT_EQ(GetDeviceCaps(bad, HORZRES), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(StartPage(bad), SP_ERROR);
  EXPECT_EQ(plat::gdi::GetCairo(bad), nullptr);
  EXPECT_FALSE(DeleteDC(bad));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  EXPECT_EQ(CreateDCW(u"WINSPOOL", u"Nobody", nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);

  HDC dc = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
  EXPECT_EQ(StartPage(dc), SP_ERROR);  // no job
  EXPECT_EQ(EndPage(dc), SP_ERROR);
  EXPECT_EQ(EndDoc(dc), SP_ERROR);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));

  HDC ic = CreateICW(u"WINSPOOL", u"Office", nullptr, nullptr);
  ASSERT_NE(ic, nullptr);
  DOCINFOW di{sizeof di, u"x", nullptr, nullptr, 0};
  EXPECT_EQ(StartDocW(ic, &di), SP_ERROR);
  EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSY), 600);
  DeleteDC(ic);
}

TEST(GdiScreen, ScreenDcIs96Dpi) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
  HDC mem = CreateCompatibleDC(nullptr);
  ASSERT_NE(mem, nullptr);
  EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSY), 96);
  EXPECT_NE(plat::gdi::GetCairo(mem), nullptr);
  EXPECT_TRUE(DeleteDC(mem));
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

}  // namespace

namespace {

int CollectFaces(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM lp) {
  auto* out = reinterpret_cast<std::vector<std::pair<std::u16string, DWORD>>*>(lp);
  out->emplace_back(lf->lfFaceName, type);
  return 1;
}

int StopAtFirst(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lp) {
  ++*reinterpret_cast<int*>(lp);
  return 0;
}

TEST(GdiFonts, PrinterDeviceFontsThenTrueType) {
  plat::testing::MachineFixture fx;
  fx.AddPrinter(plat::testing::PrinterSetup("Fonts").Set(
      "fonts", nlohmann::json::array({{{"face", "Courier PS"}, {"pitch", "fixed"}}, {{"face", "Mincho Device"}}})));
  HDC dc = CreateDCW(u"WINSPOOL", u"Fonts", nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  std::vector<std::pair<std::u16string, DWORD>> faces;
  EXPECT_EQ(EnumFontFamiliesExW(dc, &lf, CollectFaces, reinterpret_cast<LPARAM>(&faces), 0), 1);
  ASSERT_GE(faces.size(), 2u);
  EXPECT_EQ(faces[0], std::make_pair(std::u16string(u"Courier PS"), DEVICE_FONTTYPE));
  EXPECT_EQ(faces[1].second, DEVICE_FONTTYPE);
  for (size_t i = 2; i < faces.size(); ++i) EXPECT_EQ(faces[i].second, TRUETYPE_FONTTYPE);

  std::copy_n(u"Mincho Device", 14, lf.lfFaceName);
  faces.clear();
  EnumFontFamiliesExW(dc, &lf, CollectFaces, reinterpret_cast<LPARAM>(&faces), 0);
  ASSERT_EQ(faces.size(), 1u);
  int calls = 0;
  lf.lfFaceName[0] = 0;
  EXPECT_EQ(EnumFontFamiliesExW(dc, &lf, StopAtFirst, reinterpret_cast<LPARAM>(&calls), 0), 0);
  EXPECT_EQ(calls, 1);
  DeleteDC(dc);
  EXPECT_EQ(EnumFontFamiliesExW(dc, &lf, CollectFaces, reinterpret_cast<LPARAM>(&faces), 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
