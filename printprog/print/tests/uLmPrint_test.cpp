#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/event_loop.h"
#include "printprog/model/uLmdNode.h"
#include "printprog/print/tests/report_server.h"
#include "printprog/print/tests/spool_pages.h"
#include "printprog/print/uLmPrint.h"
#include "printprog/print/uPrinterTools.h"
#include "printprog/print/uTRELM64Print.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uBooks.h"
#include "printprog/session/uLog.h"
#include "printprog/ui/uPrinterSettings.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/session/tests/log_capture.h"
#include "printprog/session/uCommandParams.h"

#include <ReadBarcode.h>

namespace {

using namespace lmp;
using nlohmann::json;
using plat::testing::PrinterSetup;
namespace fs = std::filesystem;

std::pair<LONG, LONG> pair(SIZE s) { return {s.cx, s.cy}; }
std::pair<LONG, LONG> pair(TVpSize s) { return {s.cx, s.cy}; }

const char* const kColours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff"};
constexpr uint32_t kRgb[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};
constexpr uint32_t kWhite = 0xFFFFFF;

// Pages filling an A4 sheet with one colour each; `copies` gives page attributes of their own.
std::string pages(int n, const std::vector<int>& copies = {}) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += "<page";
    if (static_cast<size_t>(i) < copies.size()) out += " copy=\"" + std::to_string(copies[static_cast<size_t>(i)]) + "\"";
    out += std::string("><svg><rect x=\"0\" y=\"0\" width=\"210mm\" height=\"297mm\" fill=\"") + kColours[i] +
           "\"/></svg></page>";
  }
  return out;
}

class LmPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Colour printers: the pages print as drawn (a monochrome one prints them grey).
    machine_.AddPrinter(PrinterSetup("Plain").Paper(9, "A4", 2100, 2970).Paper(1, "Letter", 2159, 2794).Color(), true);
    machine_.AddPrinter(PrinterSetup("Papers")
                            .Color()
                            .Paper(9, "A4", 2100, 2970)
                            .Paper(300, "Report", 2000, 2800)
                            .Paper(301, "REPORT", 1800, 2600)
                            .UserSize(900, 1270, 3000, 4318));
    refresh();
    addBook();
    book->browser.setApiUrl(reports_.api());
    book->browser.setRetryPause(1);
  }
  void TearDown() override {
    deleteBook(0);
    nowPrinting = false;
  }
  void refresh() {
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
  }
  void select(const std::u16string& printer) {
    TVpPrinter& vp = VpPrinter();
    const auto& names = vp.PrinterNames();
    vp.SetIndex(static_cast<int>(std::find(names.begin(), names.end(), printer) - names.begin()));
  }
  void load(const std::string& body, const std::string& rootAttrs = "") {
    book->closeDocument();
    xml_.load_string(("<lmd title=\"Job\"" + rootAttrs + ">" + body + "</lmd>").c_str());
    book->setDocument(std::make_unique<CLmdNode>(xml_, *book));
    book->failedLoadImage.clear();
  }
  // Prints the job on the wrapper's current printer; clears that printer's spool folder first.
  bool print(const std::u16string& printer, int from, int to, int copies, bool sort) {
    fs::remove_all(plat::gdi::JobFolder(printer));
    select(printer);
    CLmPrint& p = *book->lmPrint;
    p.setPageFrom(from);
    p.setPageTo(to);
    p.setNumCopy(copies);
    p.setPrintSort(sort);
    return p.startPrint(*book);
  }

  plat::testing::MachineFixture machine_;
  report_server::Reports reports_;
  pugi::xml_document xml_;
};

const std::string kEvents =
    "<event type=\"PRINTSTART\" report=\"http://h.test/start\"/>"
    "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\"/>";

TEST_F(LmPrintTest, SheetsFollowRangeCopiesCollationAndPageCopies) {
  struct Case {
    const char* name;
    int pageCount;
    std::vector<int> pageCopies;
    int from, to, copies;
    bool sort;
    std::vector<int> sheets;  // page of every sheet, 1-based; 0 for the empty page of a job with none
    std::string params;
  } cases[] = {
      {"collated copies", 3, {}, 1, 3, 2, true, {1, 2, 3, 1, 2, 3}, "copy=1&collate=2&from=1&to=3"},
      {"uncollated copies", 3, {}, 1, 3, 2, false, {1, 1, 2, 2, 3, 3}, "copy=2&collate=1&from=1&to=3"},
      {"a page's own copies within uncollated copies", 2, {3}, 1, 2, 2, false, {1, 1, 1, 1, 1, 1, 2, 2},
       "copy=2&collate=1&from=1&to=2"},
      {"a page's own copies within collated copies", 2, {2}, 1, 2, 2, true, {1, 1, 2, 1, 1, 2},
       "copy=1&collate=2&from=1&to=2"},
      {"no range means all pages", 5, {}, 0, 0, 0, false, {1, 2, 3, 4, 5}, "copy=1&collate=1&from=1&to=5"},
      {"a last page beyond the document", 5, {}, 4, 9, 1, false, {4, 5}, "copy=1&collate=1&from=4&to=5"},
      {"a first page after the last", 5, {}, 4, 2, 1, false, {0}, "copy=1&collate=1&from=4&to=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(pages(c.pageCount, c.pageCopies));
    EXPECT_TRUE(print(u"Plain", c.from, c.to, c.copies, c.sort));
    EXPECT_FALSE(nowPrinting);
    EXPECT_FALSE(book->isPrinting);
    EXPECT_EQ(book->lmPrint->resultData, plat::Utf8ToUtf16(c.params));
    EXPECT_EQ(book->printedParams, plat::Utf8ToUtf16(c.params));
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["document"], "Job");
    EXPECT_EQ(printed[0]["aborted"], false);
    std::vector<uint32_t> want;
    for (int s : c.sheets) want.push_back(s ? kRgb[s - 1] : kWhite);
    const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
    EXPECT_EQ(printed[0]["pageCount"], c.sheets.size());
    EXPECT_EQ(spool_pages::pdfPages(pdf), static_cast<int>(c.sheets.size()));
    EXPECT_EQ(spool_pages::colours(pdf), want);
  }
}

// The paper chosen for the document; when it is not the document's own, the job's manifest says which was asked
// for and which was used.
TEST_F(LmPrintTest, PaperAndOrientationForTheDocument) {
  const json none;
  const auto paper = [](const char* asked, const char* used, const char* reason) {
    return json{{"kind", "paper"}, {"asked", asked}, {"used", used}, {"reason", reason}};
  };
  const char* dedicated = "the printer has no paper of the dedicated paper name";
  const char* nearestUser =
      "the printer takes no user size of the document's size; the page is scaled to the nearest user size it takes";
  struct Case {
    const char* name;
    std::string root;
    int paper;
    std::vector<int> size;  // as the spooler records the paper: in its portrait form
    int orientation;
    json warning;
    const char16_t* printer = u"Papers";
  } cases[] = {
      {"exact size", " paper-type=\"A4\"", 9, {2100, 2970}, DMORIENT_PORTRAIT, none},
      {"landscape finds the portrait form", " paper-type=\"A4\" orientation=\"landscape\"", 9, {2100, 2970},
       DMORIENT_LANDSCAPE, none},
      {"a name in other letter case, the later match wins without a size comparison",
       " paper-type=\"A4\" dedicated-papername=\"rePort\"", 301, {1800, 2600}, DMORIENT_PORTRAIT, none},
      {"an unknown name falls back to the size", " paper-type=\"A4\" dedicated-papername=\"Memo\"", 9, {2100, 2970},
       DMORIENT_PORTRAIT, paper("Memo", "A4 210 x 297 mm", dedicated)},
      {"within 3 mm", " paper-type=\"user\" width=\"2120\" height=\"2990\"", 9, {2100, 2970}, DMORIENT_PORTRAIT,
       paper("USER 212 x 299 mm", "A4 210 x 297 mm",
             "the printer has no paper of the document's size; the page is scaled to a paper within 3 mm of it")},
      {"beyond 3 mm: the user size", " paper-type=\"user\" width=\"2131\" height=\"2970\"", DMPAPER_USER,
       {2131, 2970}, DMORIENT_PORTRAIT, none},
      {"an unknown name and a user size", " paper-type=\"user\" width=\"2131\" height=\"2970\" dedicated-papername=\"Memo\"",
       DMPAPER_USER, {2131, 2970}, DMORIENT_PORTRAIT, paper("Memo", "user size 213.1 x 297 mm", dedicated)},
      {"landscape A6 on a printer without it or user sizes is enlarged onto A4",
       " paper-type=\"A6\" orientation=\"landscape\"", 9, {2100, 2970}, DMORIENT_LANDSCAPE,
       paper("A6 105 x 148 mm, landscape", "A4 210 x 297 mm, landscape",
             "the printer has no paper of the document's size and takes no user size; the page is scaled to the "
             "printer's paper"),
       u"Plain"},
      // The demo's printers that take user sizes: two name the user paper in their paper list, one does not.
      {"a user size wider than the printer takes, the user paper listed",
       " paper-type=\"user\" width=\"4000\" height=\"5000\"", DMPAPER_USER, {2970, 5000}, DMORIENT_PORTRAIT,
       paper("USER 400 x 500 mm", "user size 297 x 500 mm", nearestUser), u"Multi Paper Color"},
      {"a user size past both extents, the user paper listed", " paper-type=\"user\" width=\"4000\" height=\"5000\"",
       DMPAPER_USER, {2970, 4318}, DMORIENT_PORTRAIT,
       paper("USER 400 x 500 mm", "user size 297 x 431.8 mm", nearestUser), u"Lorvan 5200"},
      {"a user size past both extents, the user paper not listed",
       " paper-type=\"user\" width=\"4000\" height=\"5000\"", DMPAPER_USER, {2970, 4320}, DMORIENT_PORTRAIT,
       paper("USER 400 x 500 mm", "user size 297 x 432 mm", nearestUser), u"Lorvan MFP"},
      {"a user size past the device mode's 3276.7 mm", " paper-type=\"user\" width=\"2000\" height=\"40000\"",
       DMPAPER_USER, {2000, 12000}, DMORIENT_PORTRAIT,
       paper("USER 200 x 4000 mm", "user size 200 x 1200 mm", nearestUser), u"Multi Paper Color"},
      {"a user size the printer takes", " paper-type=\"user\" width=\"1000\" height=\"2000\"", DMPAPER_USER,
       {1000, 2000}, DMORIENT_PORTRAIT, none, u"Lorvan 5200"},
  };
  machine_.AddPrinter(PrinterSetup("Multi Paper Color")
                          .Color()
                          .Paper(9, "A4", 2100, 2970)
                          .Paper(DMPAPER_USER, "User Defined Size", 2100, 2970)
                          .UserSize(900, 1270, 2970, 12000));
  machine_.AddPrinter(PrinterSetup("Lorvan 5200")
                          .Paper(9, "A4", 2100, 2970)
                          .Paper(DMPAPER_USER, "User Defined Size", 2100, 2970)
                          .UserSize(900, 1480, 2970, 4318));
  machine_.AddPrinter(PrinterSetup("Lorvan MFP").Color().Paper(9, "A4", 2100, 2970).UserSize(890, 980, 2970, 4320));
  refresh();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(pages(1), c.root);
    EXPECT_TRUE(print(c.printer, 1, 1, 1, false));
    const auto printed = spool_pages::jobs(c.printer);
    ASSERT_EQ(printed.size(), 1u);
    const json& sheet = printed[0]["pages"][0];
    EXPECT_EQ(sheet["paper"], c.paper);
    EXPECT_EQ(sheet["size"], json(c.size));
    EXPECT_EQ(sheet["orientation"], c.orientation);
    EXPECT_EQ(printed[0]["warnings"], c.warning.is_null() ? json::array() : json::array({c.warning}));
  }
}

TEST_F(LmPrintTest, ThePositionCorrectionScalesAndShiftsThePage) {
  struct Case {
    const char* name;
    double right, down, width, height;
    std::string root;
    // Colours at fractions of the sheet's width and height.
    std::vector<std::pair<double, double>> at;
    std::vector<uint32_t> colours;
  } cases[] = {
      {"none: the page covers the sheet", 0, 0, 100, 100, "", {{0.02, 0.02}, {0.98, 0.98}}, {kRgb[0], kRgb[0]}},
      {"half width", 0, 0, 50, 100, "", {{0.45, 0.5}, {0.55, 0.5}, {0.98, 0.98}}, {kRgb[0], kWhite, kWhite}},
      {"10 mm to the right and 20 mm down", 10, 20, 100, 100, "", {{0.03, 0.5}, {0.06, 0.5}, {0.5, 0.05}, {0.5, 0.08}},
       {kWhite, kRgb[0], kWhite, kRgb[0]}},
      // A portrait page on a sheet of the other shape: the scale applies, the shift does not.
      {"no shift on a sheet of the other shape", 40, 40, 100, 50, " paper-type=\"user\" width=\"1000\" height=\"2970\"",
       {{0.02, 0.02}, {0.02, 0.45}, {0.02, 0.55}}, {kRgb[0], kRgb[0], kWhite}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrinterSettings s(u"Plain");
    s.settingRight = c.right;
    s.settingDown = c.down;
    s.settingWidth = c.width;
    s.settingHeight = c.height;
    s.saveSettings();
    load(pages(1), c.root);
    EXPECT_TRUE(print(u"Plain", 1, 1, 1, false));
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
    for (size_t i = 0; i < c.at.size(); ++i)
      EXPECT_EQ(spool_pages::colours(pdf, c.at[i].first, c.at[i].second), std::vector<uint32_t>{c.colours[i]})
          << c.at[i].first << "," << c.at[i].second;
  }
}

TEST_F(LmPrintTest, EndsThatAreNotNormal) {
  enum Setup { refuseStart, closing, pageNotDrawable };
  struct Case {
    const char* name;
    Setup setup;
    std::vector<std::string> reports;
    const char* reason;  // of the job's one aborted manifest
  } cases[] = {
      {"a refused print start prints nothing and reports no cancel", refuseStart, {"http://h.test/refuse"},
       "the page refused the print-start report; its answer: ng"},
      {"a closing session stops the job without a cancel report", closing, {"http://h.test/start"},
       "the print program was closing"},
      {"a page that cannot be drawn cancels the job", pageNotDrawable, {"http://h.test/start", "http://h.test/cancel"},
       "a picture of page 3 could not be fetched or read: missing.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string events = kEvents;
    if (c.setup == refuseStart) events = "<event type=\"PRINTSTART\" report=\"http://h.test/refuse\"/>" + kEvents;
    std::string body = pages(2);
    if (c.setup == pageNotDrawable)
      body += "<page><svg><image xlink:href=\"missing.png\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/></svg></page>";
    load(events + body);
    book->isClosing = c.setup == closing;
    book->printedParams = u"earlier";
    reports_.take();
    EXPECT_FALSE(print(u"Plain", 1, 3, 1, false));
    book->isClosing = false;
    EXPECT_FALSE(nowPrinting);
    EXPECT_FALSE(book->isPrinting);
    EXPECT_EQ(book->lmPrint->resultData, u"");
    EXPECT_EQ(book->printedParams, u"earlier");
    EXPECT_EQ(reports_.take(), c.reports);
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["aborted"], true);
    EXPECT_EQ(printed[0]["warnings"].back(), (json{{"kind", "not printed"}, {"reason", c.reason}}));
    // The next job is not held back.
    load(pages(1));
    EXPECT_TRUE(print(u"Plain", 1, 1, 1, false));
  }
}

// What a document can make the program build is bounded: past a bound the job is not printed, its manifest says
// why, and no count passes its bound on the way.
TEST_F(LmPrintTest, DocumentsPastABoundAreNotPrinted) {
  // g0 is ten copies of `leaf`, each later g ten uses of the one before: 10^levels leaves from a few bytes.
  auto nested = [](const std::string& leaf, int levels) {
    std::string defs = "<defs><g id=\"g0\">";
    for (int i = 0; i < 10; ++i) defs += leaf;
    defs += "</g>";
    for (int k = 1; k < levels; ++k) {
      defs += "<g id=\"g" + std::to_string(k) + "\">";
      for (int i = 0; i < 10; ++i) defs += "<use xlink:href=\"#g" + std::to_string(k - 1) + "\"/>";
      defs += "</g>";
    }
    return "<page><svg>" + defs + "</defs><use xlink:href=\"#g" + std::to_string(levels - 1) + "\"/></svg></page>";
  };
  auto manyPages = [](int n) {
    std::string out;
    out.reserve(size_t(n) * 7);
    for (int i = 0; i < n; ++i) out += "<page/>";
    return out;
  };
  const std::string small = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC";
  // Its header says 8192 x 8192: as many pixels as a page may hold, and no pixels follow.
  const std::string large = "iVBORw0KGgoAAAANSUhEUgAAIAAAACAACAIAAAD9yF0OAAAACElEQVR4nGNgoAwAAOq2ITIAAAAASUVORK5CYII=";
  auto image = [](const std::string& data) {
    return "<image xlink:href=\"data:;base64," + data + "\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/>";
  };
  struct Case {
    const char* name;
    std::string body;
    int copies;
    std::string reason;
  } cases[] = {
      {"ten levels of ten rectangles: the page's drawing list", nested("<rect width=\"1\" height=\"1\"/>", 10), 1,
       "page 1 could not be drawn: the page's drawing has more than 1,000,000 items (paints and path points)"},
      {"ten levels of ten empty groups: the instanced elements", nested("<g/>", 10), 1,
       "page 1 could not be drawn: the document draws more than 500,000 elements again (through use elements, clip "
       "paths and backgrounds)"},
      {"100,000 pages", manyPages(100000), 1, "the document has 100,000 pages, more than 10,000"},
      {"a page's copies", "<page copy=\"2000000000\"><svg/></page>", 1,
       "the job has more than 100,000 sheets (pages times copies)"},
      {"the job's copies", pages(2), 50001, "the job has more than 100,000 sheets (pages times copies)"},
      {"an oversized barcode",
       "<page><svg><lmd:barcode id=\"long\" type=\"CODE128\" startcode=\"B\" data=\"" + std::string(7090, 'x') +
           "\" x=\"0\" y=\"0\" width=\"100mm\" height=\"20mm\"/></svg></page>",
       1, "page 1 could not be drawn: the barcode long has 7090 characters of data, more than 7089"},
      {"pictures past the page's pixels", "<page><svg>" + image(small) + image(large) + "</svg></page>", 1,
       "page 1 could not be drawn: the pictures of the page have more than 67,108,864 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(kEvents + c.body);
    reports_.take();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(print(u"Plain", 1, 0, c.copies, true));
    // Started by hand, the program says so.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "lmprint: the job did not print: " + c.reason + "\n");
    EXPECT_EQ(book->lmPrint->outcome, TPrintOutcome::cancelled);
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["aborted"], true);
    EXPECT_EQ(printed[0]["warnings"].back(), (json{{"kind", "not printed"}, {"reason", c.reason}}));
    // Nothing reached the spooler but the empty page that the job's start opened.
    EXPECT_LE(printed[0]["pageCount"].get<int>(), 1);
    const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
    EXPECT_TRUE(!fs::exists(pdf) || fs::file_size(pdf) < 4096) << fs::file_size(pdf);
    const auto urls = reports_.take(true);
    ASSERT_EQ(urls.size(), 2u);
    // The cancel report carries no parameters: why is in the manifest alone.
    EXPECT_EQ(urls[1], "http://h.test/cancel?lmver=" + plat::Utf16ToUtf8(version));
    const TRenderTally::TCounts peak = book->lmd->renderTally.peak();
    EXPECT_LE(peak.instanced, kMaxInstancedElements);
    EXPECT_LE(peak.drawing, kMaxPageDrawing);
    EXPECT_LE(peak.pixels, kMaxPagePicturePixels);
  }
  // The instanced elements stopped at their bound, not past it.
  load(nested("<g/>", 10));
  EXPECT_FALSE(print(u"Plain", 1, 1, 1, false));
  EXPECT_EQ(book->lmd->renderTally.peak().instanced, kMaxInstancedElements);
  // A document within the bounds prints.
  load(nested("<rect width=\"1\" height=\"1\"/>", 4) + "<page><svg>" + image(small) + "</svg></page>");
  EXPECT_TRUE(print(u"Plain", 1, 0, 1, false));
  EXPECT_EQ(book->lmd->renderTally.total().instanced, 12221);
}

// A picture past one picture's bounds, or the document's pictures past theirs, name the bound; the document's is
// checked from the embedded pictures' headers before any page is drawn.
TEST_F(LmPrintTest, PicturesPastABoundNameIt) {
  auto image = [](const std::string& data) {
    return "<image xlink:href=\"data:;base64," + data + "\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/>";
  };
  auto page = [](const std::string& body) { return "<page><svg>" + body + "</svg></page>"; };
  // Headers alone: 40,000 x 1 and 10,000 x 10,000 pixels.
  const std::string wide = "iVBORw0KGgoAAAANSUhEUgAAnEAAAAABCAIAAAAyAlzTAAAACElEQVR42gMAAAAAAW/dyZEAAAAASUVORK5CYII=";
  const std::string many = "iVBORw0KGgoAAAANSUhEUgAAJxAAACcQCAIAAAA1LPVwAAAACElEQVR42gMAAAAAAW/dyZEAAAAASUVORK5CYII=";
  // A whole picture of 100 x 100 pixels.
  const std::string grey =
      "iVBORw0KGgoAAAANSUhEUgAAAGQAAABkCAIAAAD/gAIDAAAAnUlEQVR42u3QMQEAAAwCIKMb3Qr79kAEUs6iQJYsWbJkyVIgS5YsWbJkKZAlS5Ys"
      "WbIUyJIlS5YsWQpkyZIlS5YsBbJkyZIlS5YCWbJkyZIlS4EsWbJkyZKlQJYsWbJkyVIgS5YsWbJkKZAlS5YsWbIUyJIlS5YsWQpkyZIlS5YsBbJk"
      "yZIlS5YCWbJkyZIlS4EsWbJkyZKlQJasbwNHfptnSKjBVQAAAABJRU5ErkJggg==";
  // A picture file one byte past its bound, made without its bytes.
  const fs::path big = fs::temp_directory_path() / ("lmdbigpicture" + std::to_string(::getpid()) + ".png");
  std::ofstream(big).put('x');
  fs::resize_file(big, (uintmax_t(128) << 20) + 1);
  struct Case {
    const char* name;
    std::string body;
    TRenderBounds bounds;
    std::string reason;
    int64_t pixelsDecoded;
  } cases[] = {
      {"a picture file too large",
       page("<image xlink:href=\"" + big.string() + "\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/>"), {},
       "page 1 could not be drawn: a picture file has 134,217,729 bytes, more than 134,217,728", 0},
      {"a picture too wide", page(image(wide)), {},
       "page 1 could not be drawn: a picture is 40,000 x 1 pixels, more than 32,767 a side", 0},
      {"a picture of too many pixels", page(image(many)), {},
       "page 1 could not be drawn: a picture has 100,000,000 pixels, more than 67,108,864", 0},
      {"a data: URL too long", page(image(grey)), {.dataUrlBytes = 200},
       "page 1 could not be drawn: a data: URL's picture has about 216 bytes, more than 200", 0},
      {"the document's pictures, from their headers", page(image(grey)) + page(image(grey)),
       {.documentPixels = 15000}, "the pictures of the document have more than 15,000 pixels", 0},
      {"the same, within the bound", page(image(grey)) + page(image(grey)), {.documentPixels = 20000}, "", 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TScopedRenderBounds bounds(c.bounds);
    load(kEvents + c.body);
    reports_.take();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(print(u"Plain", 1, 0, 1, true), c.reason.empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              c.reason.empty() ? "" : "lmprint: the job did not print: " + c.reason + "\n");
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["aborted"], !c.reason.empty());
    if (!c.reason.empty()) {
      EXPECT_EQ(printed[0]["warnings"].back(), (json{{"kind", "not printed"}, {"reason", c.reason}}));
    }
    EXPECT_EQ(book->lmd->renderTally.peak().pixels, c.pixelsDecoded);
  }
  fs::remove(big);
}

// What a job lays of gradients and writes to the spool is bounded: past a bound it is refused with it, and leaves
// no PDF. The spool's bound grows with the copies.
TEST_F(LmPrintTest, WhatAJobSpoolsIsBounded) {
  // A fill of a gradient whose vector is a hundredth of the shape: about 100 mirrored periods laid as stops.
  auto fills = [](int n, const char* x2) {
    std::string body = "<linearGradient id=\"g\" x1=\"0\" y1=\"0\" y2=\"0\" x2=\"" + std::string(x2) +
                       "\"><stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>"
                       "</linearGradient>";
    for (int i = 0; i < n; ++i) body += "<rect y=\"" + std::to_string(i * 12) + "\" width=\"100\" height=\"10\" fill=\"url(#g)\"/>";
    return "<page><svg>" + body + "</svg></page>";
  };
  const std::string spooled =
      " bytes to the spool (2,000, 20 for each byte of the document and 4 for each picture pixel, for each copy)";
  struct Case {
    const char* name;
    std::string body;
    TRenderBounds bounds;
    int copies;
    std::string reason;
  } cases[] = {
      {"the page's stops", fills(3, "0.01"), {.pageStops = 500}, 1,
       "page 1 could not be drawn: the page's gradients lay more than 500 colour stops"},
      {"the job's stops", fills(1, "0.01"), {.jobStops = 500}, 3, "the job sends more than 500 gradient colour stops to the printer"},
      {"the spool's bytes, at the end", fills(3, "0.01"), {.spoolBase = 2000}, 1, "the job writes more than 4,000" + spooled},
      {"the spool's bytes, on the way", fills(3, "0.01") + fills(3, "0.01"), {.spoolBase = 2000}, 1,
       "the job writes more than 4,000" + spooled},
      {"three copies within the spool's bytes", pages(1), {.spoolBase = 2000}, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TScopedRenderBounds bounds(c.bounds);
    load(kEvents + c.body);
    book->lmd->documentBytes = 100;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(print(u"Plain", 1, 0, c.copies, false), c.reason.empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              c.reason.empty() ? "" : "lmprint: the job did not print: " + c.reason + "\n");
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["aborted"], !c.reason.empty());
    EXPECT_EQ(fs::exists(spool_pages::pdfOf(u"Plain", printed[0])), c.reason.empty());
    if (!c.reason.empty()) {
      ASSERT_FALSE(printed[0]["warnings"].empty());
      EXPECT_EQ(printed[0]["warnings"].back(), (json{{"kind", "not printed"}, {"reason", c.reason}}));
    }
    EXPECT_LE(book->lmd->renderTally.peak().stops, c.bounds.pageStops);
  }
}

// The session's own report of an event writes its own trace lines, and only those.
TEST_F(LmPrintTest, TheSessionsReportTracesItsSteps) {
  lmp::CapturedLog capture(machine_, machine_.folder() / "logdata", "trace");
  ASSERT_TRUE(lmp::log.isTrace());
  load("<event type=\"PRINTSTART\" report=\"http://h.test/start\"/><event type=\"OPEN\" to=\"_BACK\"/>" + pages(1));
  EXPECT_TRUE(book->onEvent(EVENT_TYPE_PRINTSTART)->reportOk);
  EXPECT_EQ(book->onEvent(EVENT_TYPE_OPEN)->nextAction, EVENT_NEXT_BACK);
  const auto lines = capture.Lines([](const std::string& l) { return l.find("onEvent") != std::string::npos; });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "TRACE[>book.onEvent.] : ",
                       "DEBUG[CBook]|onEvent.eventType.::EVENT_TYPE_PRINTSTART",
                       "DEBUG[book.onEvent.dl.]ok:",
                       "TRACE[<book.onEvent.] : ",
                       "TRACE[>book.onEvent.] : ",
                       "DEBUG[CBook]|onEvent.eventType.::EVENT_TYPE_OPEN",
                       "TRACE[<book.onEvent.2.] : ",
                   }));
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"http://h.test/start"}));
}

// The spooler cannot finish the job: it is not reported as printed, nor cancelled.
TEST_F(LmPrintTest, AJobThatCannotBeFinishedIsNotPrinted) {
  for (int pageCount : {1, 3}) {
    SCOPED_TRACE(pageCount);
    load(kEvents + pages(pageCount));
    book->printedParams = u"earlier";
    reports_.take();
    fs::remove_all(plat::gdi::JobFolder(u"Plain"));
    spool_pages::blockNextJob(u"Plain");
    select(u"Plain");
    CLmPrint& p = *book->lmPrint;
    p.setPageFrom(1);
    p.setPageTo(pageCount);
    p.setNumCopy(1);
    p.setPrintSort(false);
    EXPECT_FALSE(p.startPrint(*book));
    EXPECT_EQ(p.resultData, u"");
    EXPECT_EQ(book->printedParams, u"earlier");
    EXPECT_EQ(reports_.take(), std::vector<std::string>{"http://h.test/start"});
    EXPECT_FALSE(book->isPrinting);
    // The job the spooler could not keep has a manifest saying so.
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["aborted"], true);
    EXPECT_EQ(printed[0]["warnings"],
              json::array({{{"kind", "not printed"}, {"reason", "the spooler could not keep the job's output"}}}));
    // The printer object is free for the next job.
    EXPECT_TRUE(print(u"Plain", 1, 1, 1, false));
  }
}

TEST_F(LmPrintTest, ARequestWhileAJobRunsWaitsForIt) {
  load(kEvents + pages(3));
  int nested = -1;
  // Runs while the print-start report waits for the server, with settings of its own.
  plat::ui::Post([&] {
    CLmPrint& p = *book->lmPrint;
    p.setPageFrom(2);
    p.setPageTo(2);
    p.setNumCopy(2);
    nested = p.startPrint(*book) ? 1 : 0;
  });
  reports_.take();
  EXPECT_TRUE(print(u"Plain", 1, 3, 1, false));
  EXPECT_EQ(nested, 0);
  EXPECT_FALSE(nowPrinting);
  // The running job keeps its settings; the waiting one prints after it with its own.
  const auto printed = spool_pages::jobs(u"Plain");
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0]["pageCount"], 3);
  EXPECT_EQ(printed[1]["pageCount"], 2);
  EXPECT_EQ(book->lmPrint->resultData, u"copy=2&collate=1&from=2&to=2");
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"http://h.test/start", "http://h.test/start"}));
}

TEST_F(LmPrintTest, WaitPrintingRunsTheLoopUntilTheJobEnds) {
  waitPrinting();  // no job: returns at once
  nowPrinting = true;
  bool ran = false;
  plat::ui::Post([&] {
    ran = true;
    nowPrinting = false;
  });
  waitPrinting();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(nowPrinting);
}

TEST_F(LmPrintTest, SettersReachTheLibraryPrintObject) {
  CTRELM64Print library(0);
  CLmPrint p(0);
  p.trelm = &library;
  p.setPageFrom(2);
  p.setPageTo(4);
  p.setNumCopy(3);
  p.setPrintSort(true);
  EXPECT_EQ(library.printPageFrom, 2);
  EXPECT_EQ(library.printPageTo, 4);
  EXPECT_EQ(library.paperNumCopy, 3);
  EXPECT_TRUE(library.printSort);
}

TEST_F(LmPrintTest, PrinterToolsOnTheSecondPrinterObject) {
  EXPECT_EQ(getPrinterIndex(u"Papers"), 1);
  EXPECT_EQ(getPrinterIndex(u"papers"), -1);
  EXPECT_FALSE(setDefaultPrinter(u"papers"));
  ASSERT_TRUE(setDefaultPrinter(u"Papers"));
  EXPECT_EQ(getPrinterName(), u"Papers");
  // The wrapper keeps its own choice.
  EXPECT_EQ(VpPrinter().PrinterNames()[static_cast<size_t>(VpPrinter().Index())], u"Plain");

  setPaperCustomSize(1500, 2500);
  setBin(7);
  resetSettings();
  EXPECT_EQ(savedSettings.paperSize, DMPAPER_USER);
  EXPECT_EQ(savedSettings.paperWidth, 1500);
  EXPECT_EQ(savedSettings.paperLength, 2500);
  EXPECT_EQ(savedSettings.fields & (DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE),
            DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE);
  // Selecting again gives the driver's defaults back.
  ASSERT_TRUE(setDefaultPrinter(u"Papers"));
  resetSettings();
  EXPECT_NE(savedSettings.paperSize, DMPAPER_USER);

  setDefaultPrinter();
  EXPECT_EQ(getPrinterName(), u"Plain");
}

TEST_F(LmPrintTest, DeviceContextMeasures) {
  select(u"Plain");
  TVpPrinter& vp = VpPrinter();
  HDC dc = vp.Handle();
  const TVpSize dpi = vp.DPI(), paper = vp.PaperExtent(), offset = vp.Offset(), page = vp.PageExtent(),
                mmPage = vp.MMPageExtent(), mmPaper = vp.MMPaperExtent();
  EXPECT_EQ(pair(CPrinterTools::GetDPI(dc)), pair(dpi));
  EXPECT_EQ(pair(CPrinterTools::GetPaperExtent(dc)), pair(paper));
  EXPECT_EQ(pair(CPrinterTools::GetOffset(dc)), pair(offset));
  EXPECT_EQ(pair(CPrinterTools::GetPageExtent(dc)), pair(page));
  EXPECT_EQ(pair(CPrinterTools::GetMMPageExtent(dc)), pair(mmPage));
  EXPECT_EQ(pair(CPrinterTools::GetMMPaperExtent(dc)), pair(mmPaper));
  EXPECT_EQ(pair(CPrinterTools::GetMMPaperExtent(dc)), (std::pair<LONG, LONG>(2099, 2969)));  // integer divisions
  EXPECT_EQ(CPrinterTools::GetScale(), 100);
  EXPECT_THROW(CPrinterTools::GetMMPaperExtent(nullptr), EIntOverflow);
}

// ---- what is printed looks as the preview shows it

// The page drawn as the preview draws it, onto a white image of w by h pixels.
spool_pages::Image preview(CLmdNode& lmd, int w, int h, int page = 1) {
  CLmMetafile meta(lmd, page, false);
  spool_pages::Image img(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h), cairo_surface_destroy);
  cairo_t* cr = cairo_create(img.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  meta.play(cr, 0, 0, w, h);
  cairo_destroy(cr);
  cairo_surface_flush(img.get());
  return img;
}

uint32_t rgbAt(cairo_surface_t* s, int x, int y) {
  return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                            x * 4) &
         0xFFFFFF;
}

int channelGap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return gap;
}

struct Region {
  int x, y, w, h;
};

// Shares of the region's pixels: differing clearly between a and b, not white in a, near black in a; and the
// widest range of one colour channel over the pixels of a that lie inside the paint (a gradient's, not one
// colour's).
struct Shares {
  double differing = 0, inked = 0, black = 0;
  int spread = 0;
};

Shares compare(cairo_surface_t* a, cairo_surface_t* b, Region r) {
  int differing = 0, inked = 0, black = 0;
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  auto isInked = [&](int x, int y) { return channelGap(rgbAt(a, x, y), 0xFFFFFF) > 48; };
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const uint32_t pa = rgbAt(a, x, y), pb = rgbAt(b, x, y);
      differing += channelGap(pa, pb) > 48;
      inked += isInked(x, y);
      black += channelGap(pa, 0x000000) < 40;
      if (isInked(x, y) && isInked(x - 1, y) && isInked(x + 1, y) && isInked(x, y - 1) && isInked(x, y + 1)) {
        for (int c = 0; c < 3; ++c) {
          const int v = int((pa >> (8 * c)) & 0xFF);
          low[c] = std::min(low[c], v);
          high[c] = std::max(high[c], v);
        }
      }
    }
  }
  const double n = double(r.w) * r.h;
  int spread = 0;
  for (int c = 0; c < 3; ++c) spread = std::max(spread, high[c] - low[c]);
  return {differing / n, inked / n, black / n, spread};
}

TEST_F(LmPrintTest, GradientFillsAndStrokesPrintAsTheyPreview) {
  // A4 at one pixel per half millimetre.
  constexpr int kW = 420, kH = 594;
  struct Paint {
    const char* name;
    const char* element;  // {k}: a length in user units, halved in the scaled svg
  };
  const Paint paints[] = {
      {"linear, bounding box",
       R"~(<linearGradient id="g" x1="0" y1="0" x2="1" y2="0.3"><stop offset="0" stop-color="#ff0000"/>)~"
       R"~(<stop offset="0.5" stop-color="#ffffff"/><stop offset="1" stop-color="#0000ff"/></linearGradient>)~"},
      {"linear, user space",
       R"~(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="{150}" y1="0" x2="{450}" y2="0">)~"
       R"~(<stop offset="0" stop-color="#00c000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>)~"},
      {"radial", R"~(<radialGradient id="g" cx="0.5" cy="0.5" r="0.8"><stop offset="0" stop-color="#ffff00"/>)~"
                 R"~(<stop offset="1" stop-color="#ff0000"/></radialGradient>)~"},
      {"mirrored repeats",
       R"~(<linearGradient id="g" x1="0" y1="0" x2="0.2" y2="0" spreadMethod="repeat">)~"
       R"~(<stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>)~"},
  };
  const char* const shapes[] = {
      R"~(<rect x="{100}" y="{150}" width="{400}" height="{300}" fill="url(#g)"/>)~",
      R"~(<rect x="{100}" y="{150}" width="{400}" height="{300}" fill="none" stroke="url(#g)" stroke-width="{40}"/>)~",
  };
  // Lengths in page pixels (96 per inch), unscaled.
  auto lengths = [](std::string text, double k) {
    for (size_t open; (open = text.find('{')) != std::string::npos;) {
      const size_t close = text.find('}', open);
      const double v = std::stod(text.substr(open + 1, close - open - 1)) * k;
      text.replace(open, close - open + 1, std::to_string(v));
    }
    return text;
  };
  // The rectangle with its stroke, in image pixels (96 page pixels = 25.4 mm = 50.8 image pixels).
  const double px = 50.8 / 96;
  const Region region{int(80 * px), int(130 * px), int(440 * px), int(340 * px)};
  for (const Paint& paint : paints) {
    for (const char* shape : shapes) {
      for (bool scaled : {false, true}) {
        const double k = scaled ? 0.5 : 1;
        const std::string svg = std::string(scaled ? R"~(<svg width="210mm" height="297mm" viewBox="0 0 105mm 148.5mm">)~"
                                                   : "<svg>") +
                                lengths(paint.element, k) + lengths(shape, k) + "</svg>";
        SCOPED_TRACE(std::string(paint.name) + (shape == shapes[0] ? ", fill" : ", stroke") +
                     (scaled ? ", scaled svg" : ""));
        load("<page>" + svg + "</page>");
        ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
        const auto printed = spool_pages::jobs(u"Plain");
        ASSERT_EQ(printed.size(), 1u);
        spool_pages::Image paper = spool_pages::raster(spool_pages::pdfOf(u"Plain", printed[0]), 1, kW, kH);
        ASSERT_TRUE(paper);
        spool_pages::Image shown = preview(*book->lmd, kW, kH);
        const Shares s = compare(paper.get(), shown.get(), region);
        EXPECT_LT(s.differing, 0.03) << s.inked << " " << s.black;
        EXPECT_GT(s.inked, shape == shapes[0] ? 0.4 : 0.2);  // the paint is there, in the stroke too
        EXPECT_LT(s.black, 0.01);                            // and it is the gradient's, not black
        EXPECT_GT(s.spread, 100);                            // nor one colour
      }
    }
  }
}

TEST_F(LmPrintTest, BarcodesAndQrCodesPrintAsVectors) {
  load(R"~(<page><svg>)~"
       R"~(<lmd:barcode x="20mm" y="20mm" width="60mm" height="20mm" type="JAN" data="490123456789"/>)~"
       R"~(<lmd:barcode x="20mm" y="60mm" width="70mm" height="20mm" type="CODE128" startcode="B" data="Print 128"/>)~"
       R"~(<lmd:barcode x="20mm" y="100mm" width="40mm" height="40mm" type="QR_UTF8" data="https://h.test/q?1"/>)~"
       R"~(<lmd:barcode x="20mm" y="160mm" width="40mm" height="40mm" type="QR_SHIFTJIS" data="価格 ¥100"/>)~"
       R"~(</svg></page>)~");
  ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
  const auto printed = spool_pages::jobs(u"Plain");
  ASSERT_EQ(printed.size(), 1u);
  const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
  EXPECT_EQ(spool_pages::imageCount(pdf), 0);  // bars and modules are filled shapes, no pictures
  // 200 pixels per inch.
  constexpr double kPxPerMm = 200 / 25.4;
  spool_pages::Image paper = spool_pages::raster(pdf, 1, int(210 * kPxPerMm), int(297 * kPxPerMm));
  ASSERT_TRUE(paper);
  const struct {
    int y;  // top of the symbol's band, mm
    ZXing::BarcodeFormat format;
    const char* text;
  } symbols[] = {
      {20, ZXing::BarcodeFormat::EAN13, "4901234567894"},
      {60, ZXing::BarcodeFormat::Code128, "Print 128"},
      {100, ZXing::BarcodeFormat::QRCode, "https://h.test/q?1"},
      {160, ZXing::BarcodeFormat::QRCode, "価格 ?100"},  // the yen sign is not in code page 932
  };
  for (const auto& sym : symbols) {
    SCOPED_TRACE(sym.text);
    const int stride = cairo_image_surface_get_stride(paper.get());
    const int top = int((sym.y - 10) * kPxPerMm), height = int(60 * kPxPerMm);
    ZXing::ImageView view(cairo_image_surface_get_data(paper.get()) + top * stride,
                          cairo_image_surface_get_width(paper.get()), height, ZXing::ImageFormat::BGRX, stride);
    ZXing::DecodeHints hints;
    hints.setFormats(sym.format);
    hints.setCharacterSet("Shift_JIS");
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    ASSERT_TRUE(r.isValid());
    EXPECT_EQ(r.text(), sym.text);
  }
}

// Every symbol that is not drawn is named in the job's manifest, once per page however many sheets the page
// gives, and logged as a warning.
TEST_F(LmPrintTest, SymbolsNotDrawnAreNamedInTheManifest) {
  const struct {
    const char* element;  // the id, or the place of an element without one
    const char* attrs;
    const char* type;
    const char* data;
    const char* reason;
  } cases[] = {
      {"jan", R"(type="JAN" data="4901234567894")", "JAN", "4901234567894",
       "the data already ends with its check digit (give 12 or 7 digits)"},
      {"c128", R"(type="CODE128" startcode="C" data="[FNC1]012")", "CODE128", "[FNC1]012",
       "start code C takes digits in pairs"},
      {"itf", R"(type="ITF" data="12A4")", "ITF", "12A4", R"(only digits are allowed, not "A")"},
      {"qr", R"(type="QR_UTF8" data="{long}")", "QR_UTF8", "{long}", "the data does not fit in a QR code"},
      {"zero", R"(type="JAN" data="490123456789" width="0")", "JAN", "490123456789", "the width is 0"},
      {"negative", R"(type="JAN" data="490123456789" width="-5mm")", "JAN", "490123456789", "the width is negative"},
      {"none", R"(type="JAN" data="490123456789")", "JAN", "490123456789", "the element has no width"},
      {"flat", R"(type="QR_UTF8" data="q" width="20mm" height="0")", "QR_UTF8", "q", "the height is 0"},
      // Drawn, but mostly beyond the sheet's edges: nothing a reader can use.
      {"huge", R"(type="QR_UTF8" data="q" width="5000mm" height="5000mm")", "QR_UTF8", "q",
       "it lies mostly off the page: 0.23 % of it is on the page"},
      {"wide", R"(type="CODE128" startcode="B" data="abc" width="1000mm")", "CODE128", "abc",
       "it lies mostly off the page: 20 % of it is on the page"},
      {"/lmd[1]/page[2]/svg[1]/lmd:barcode[2]", R"(type="UPC" data="12345")", "UPC", "12345",
       "UPC data has 11 or 7 digits"},
  };
  std::string page1, page2;
  json expected = json::array();
  for (const auto& c : cases) {
    const std::string element = c.element;
    const bool second = element[0] == '/';
    const std::string longData(3000, 'x');
    std::string attrs = c.attrs, data = c.data;
    if (data == "{long}") {
      attrs.replace(attrs.find(data), data.size(), longData);
      data = longData;
    }
    if (attrs.find("width=") == std::string::npos && element != "none") attrs += R"( width="40mm")";
    if (attrs.find("height=") == std::string::npos) attrs += R"( height="20mm")";
    const std::string e = "<lmd:barcode " + (second ? std::string() : "id=\"" + element + "\" ") +
                          R"(x="10mm" y="10mm" )" + attrs + "/>";
    (second ? page2 : page1) += e;
    expected.push_back({{"page", second ? 2 : 1}, {"element", element}, {"type", c.type}, {"data", data},
                        {"reason", c.reason}});
  }
  // A drawn symbol before the failing one of page 2 leaves no warning.
  page2 = R"(<lmd:barcode x="10mm" y="50mm" width="40mm" height="20mm" type="JAN" data="490123456789"/>)" + page2;
  load("<page><svg>" + page1 + "</svg></page><page><svg>" + page2 + "</svg></page>");
  const size_t logged = lmp::log.list().lines().size();
  ASSERT_TRUE(print(u"Plain", 1, 2, 2, true));  // two passes over both pages
  const auto printed = spool_pages::jobs(u"Plain");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["pageCount"], 4);
  EXPECT_EQ(printed[0]["warnings"], expected);
  // The log has them as warnings, from every rendering of the pages.
  size_t warned = 0;
  for (size_t i = logged; i < lmp::log.list().lines().size(); ++i)
    warned += plat::Utf16ToUtf8(lmp::log.list().lines()[i]).rfind("WARN [barcode]", 0) == 0;
  EXPECT_GE(warned, std::size(cases));
  // A job without such symbols has an empty list.
  load(pages(1));
  ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
  EXPECT_EQ(spool_pages::jobs(u"Plain")[0]["warnings"], json::array());
}

// A symbol's box off the printer's pixel grid: its light margin prints as white as the paper up to the first
// bar or module, with no grey line along the box's edge.
TEST_F(LmPrintTest, SymbolBoxesHaveNoEdgeLine) {
  load(R"~(<page><svg>)~"
       R"~(<lmd:barcode x="20.04mm" y="30.04mm" width="40mm" height="15mm" type="JAN" data="490123456789"/>)~"
       R"~(<lmd:barcode x="70.04mm" y="30.04mm" width="15mm" height="15mm" type="QR_UTF8" data="edge"/>)~"
       R"~(</svg></page>)~");
  ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
  const auto printed = spool_pages::jobs(u"Plain");
  ASSERT_EQ(printed.size(), 1u);
  constexpr int kDpi = 300;
  auto px = [](double mm) { return int(mm / 25.4 * kDpi); };
  // From 15 mm to 90 mm across, 25 mm to 50 mm down.
  spool_pages::Image paper = spool_pages::crop(spool_pages::pdfOf(u"Plain", printed[0]), 1, kDpi, px(15), px(25),
                                               px(75), px(25));
  ASSERT_TRUE(paper);
  const int stride = cairo_image_surface_get_stride(paper.get());
  const unsigned char* data = cairo_image_surface_get_data(paper.get());
  auto grey = [&](int x, int y) { return data[y * stride + x * 4 + 1]; };  // green of BGRX
  for (double startMm : {15.0, 62.0}) {  // the barcode's left margin, the QR symbol's
    int lines = 0, thin = 0;
    for (int y = px(32) - px(25); y < px(43) - px(25); ++y) {
      // The first pixel darker than the paper begins a bar or module (its edge or its inside, at least three
      // pixels wide), not a thin line with the paper after it.
      const int width = cairo_image_surface_get_width(paper.get());
      int x = px(startMm) - px(15);
      while (x < width && grey(x, y) >= 250) ++x;
      if (x + 2 >= width) continue;
      thin += grey(x + 1, y) >= 250 || grey(x + 2, y) >= 250;
      ++lines;
    }
    EXPECT_GT(lines, 0) << startMm;  // a bar or module was found on the lines
    EXPECT_EQ(thin, 0) << startMm;
  }
}

// Strokes with cut miters, opaque and translucent, print as vectors with no picture in the PDF; a translucent
// one is one even shade over its whole body, cut miters included, as the preview shows it.
TEST_F(LmPrintTest, CutMitersPrintAsVectorsWithoutSeams) {
  // Zigzags whose corners have miters beyond the limit (the pen 6 mm wide), in mid grey at 0.6 opacity: one
  // alone, one with a line of the same path through a cut miter; and one opaque.
  load("<page><svg viewBox=\"0 0 210 297\" width=\"210mm\" height=\"297mm\">"
       "<path d=\"M 20 60 L 30 20 L 40 60 L 50 20 L 60 60\" fill=\"none\" stroke=\"#808080\" "
       "stroke-opacity=\"0.6\" stroke-width=\"6\"/>"
       "<path d=\"M 20 160 L 30 120 L 40 160 L 50 120 L 60 160 M 10 171 L 70 171\" fill=\"none\" "
       "stroke=\"#808080\" stroke-opacity=\"0.6\" stroke-width=\"6\"/>"
       "<path d=\"M 120 60 L 130 20 L 140 60 L 150 20 L 160 60\" fill=\"none\" stroke=\"#000080\" "
       "stroke-width=\"6\"/></svg></page>");
  ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
  const auto printed = spool_pages::jobs(u"Plain");
  ASSERT_EQ(printed.size(), 1u);
  const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
  EXPECT_EQ(spool_pages::imageCount(pdf), 0);
  // Two pixels per millimetre.
  constexpr int kW = 420, kH = 594;
  spool_pages::Image paper = spool_pages::raster(pdf, 1, kW, kH);
  ASSERT_TRUE(paper);
  spool_pages::Image shown = preview(*book->lmd, kW, kH);
  auto inked = [](cairo_surface_t* image, int x, int y) { return channelGap(rgbAt(image, x, y), kWhite) >= 30; };
  for (const auto& [image, name] : {std::pair{paper.get(), "print"}, std::pair{shown.get(), "preview"}}) {
    for (int top : {0, 100}) {
      SCOPED_TRACE(std::string(name) + (top ? ", over a line" : ""));
      // Down the middle of each corner from inside its segments to beyond its cut miter (3 half widths from
      // the corner): every pixel inside the stroke is 0.6 of grey 128 over white, 255 - 0.6 x 127 = 179.
      for (const auto& [x, up] : {std::pair{30, true}, std::pair{40, false}, std::pair{50, true}}) {
        const int from = 2 * (top + (up ? 8 : 49)), to = 2 * (top + (up ? 31 : 73));
        int inside = 0;
        for (int y = from; y <= to; ++y) {
          if (!inked(image, 2 * x, y - 1) || !inked(image, 2 * x, y) || !inked(image, 2 * x, y + 1)) continue;
          ++inside;
          const uint32_t c = rgbAt(image, 2 * x, y);
          if (channelGap(c, 0xB3B3B3) > 6) {
            ADD_FAILURE() << "corner at " << x << " mm, " << y << " px: " << std::hex << c;
            break;
          }
        }
        EXPECT_GT(inside, 20) << x;
      }
    }
  }
  const Shares s = compare(paper.get(), shown.get(), Region{0, 0, kW, 2 * 190});
  EXPECT_LT(s.differing, 0.01);
}

// Shapes whose values SVG rules out, drawn as SVG draws them (nothing, a solid line, a square cap), the same on
// paper as in the preview: each case on page 1 beside what it must look like on page 2.
TEST_F(LmPrintTest, ShapesWithValuesOutsideTheirRange) {
  const struct {
    const char* name;
    const char* shape;      // {x}, {y}: the cell's top left corner, in millimetres
    const char* reference;  // empty: nothing
  } cases[] = {
      {"a dash list with a negative entry", R"(<line x1="{x+2}" y1="{y+15}" x2="{x+38}" y2="{y+15}" stroke-width="3" )"
                                            R"(stroke="black" stroke-dasharray="5 -2"/>)",
       R"(<line x1="{x+2}" y1="{y+15}" x2="{x+38}" y2="{y+15}" stroke-width="3" stroke="black"/>)"},
      {"an odd dash list with a negative entry", R"(<line x1="{x+2}" y1="{y+15}" x2="{x+38}" y2="{y+15}" )"
                                                 R"(stroke-width="3" stroke="black" stroke-dasharray="4 -1 3"/>)",
       R"(<line x1="{x+2}" y1="{y+15}" x2="{x+38}" y2="{y+15}" stroke-width="3" stroke="black"/>)"},
      {"a dash list of zeros", R"(<line x1="{x+2}" y1="{y+15}" x2="{x+38}" y2="{y+15}" stroke-width="3" )"
                               R"(stroke="black" stroke-linecap="round" stroke-dasharray="0 0"/>)",
       R"(<line x1="{x+2}" y1="{y+15}" x2="{x+38}" y2="{y+15}" stroke-width="3" stroke="black" )"
       R"(stroke-linecap="round"/>)"},
      {"a circle of negative radius", R"(<circle cx="{x+20}" cy="{y+15}" r="-10" fill="black" stroke="red"/>)", ""},
      {"an ellipse of negative rx", R"(<ellipse cx="{x+20}" cy="{y+15}" rx="-10" ry="8" fill="black"/>)", ""},
      {"an ellipse of negative ry", R"(<ellipse cx="{x+20}" cy="{y+15}" rx="10" ry="-8" fill="black"/>)", ""},
      {"a rectangle of negative width", R"(<rect x="{x+5}" y="{y+5}" width="-20" height="20" fill="black" )"
                                        R"(stroke="red"/>)", ""},
      {"a rectangle of negative height", R"(<rect x="{x+5}" y="{y+5}" width="20" height="-20" fill="black"/>)", ""},
      {"a rectangle of negative corner radius", R"(<rect x="{x+5}" y="{y+5}" width="30" height="20" rx="-4" )"
                                                R"(fill="black"/>)",
       R"(<rect x="{x+5}" y="{y+5}" width="30" height="20" fill="black"/>)"},
      {"a curve of no length, square caps", R"(<path d="M {x+20} {y+15} C {x+20} {y+15} {x+20} {y+15} {x+20} )"
                                            R"({y+15}" stroke="black" stroke-width="8" stroke-linecap="square"/>)",
       R"(<rect x="{x+16}" y="{y+11}" width="8" height="8" fill="black"/>)"},
      {"a line of no length, square caps", R"(<path d="M {x+20} {y+15} L {x+20} {y+15}" stroke="black" )"
                                           R"(stroke-width="8" stroke-linecap="square"/>)",
       R"(<rect x="{x+16}" y="{y+11}" width="8" height="8" fill="black"/>)"},
      {"a line of no length, round caps", R"(<path d="M {x+20} {y+15} L {x+20} {y+15}" stroke="black" )"
                                          R"(stroke-width="8" stroke-linecap="round"/>)",
       R"(<circle cx="{x+20}" cy="{y+15}" r="4" fill="black"/>)"},
  };
  // Cells of 40 by 30 mm, four across.
  auto place = [](std::string text, int cell) {
    const int x = 5 + 50 * (cell % 4), y = 5 + 40 * (cell / 4);
    for (size_t open; (open = text.find('{')) != std::string::npos;) {
      const size_t close = text.find('}', open);
      const std::string term = text.substr(open + 1, close - open - 1);
      const int base = term[0] == 'x' ? x : y;
      const int add = term.size() > 2 ? std::stoi(term.substr(2)) : 0;
      text.replace(open, close - open + 1, std::to_string(base + add));
    }
    return text;
  };
  std::string shapes, references;
  for (size_t i = 0; i < std::size(cases); ++i) {
    shapes += place(cases[i].shape, int(i));
    references += place(cases[i].reference, int(i));
  }
  const std::string svg = R"(<svg viewBox="0 0 210 297" width="210mm" height="297mm">)";
  load("<page>" + svg + shapes + "</svg></page><page>" + svg + references + "</svg></page>");
  ASSERT_TRUE(print(u"Plain", 1, 2, 1, false));
  const auto printed = spool_pages::jobs(u"Plain");
  ASSERT_EQ(printed.size(), 1u);
  const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
  // Two pixels per millimetre.
  constexpr int kW = 420, kH = 594;
  const spool_pages::Image pictures[][2] = {
      {spool_pages::raster(pdf, 1, kW, kH), spool_pages::raster(pdf, 2, kW, kH)},
      {preview(*book->lmd, kW, kH, 1), preview(*book->lmd, kW, kH, 2)},
  };
  for (const auto& pair : pictures) {
    ASSERT_TRUE(pair[0] && pair[1]);
    const char* what = &pair == &pictures[0] ? "print" : "preview";
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Region cell{2 * (5 + 50 * int(i % 4)), 2 * (5 + 40 * int(i / 4)), 2 * 40, 2 * 30};
      const Shares s = compare(pair[0].get(), pair[1].get(), cell);
      EXPECT_LT(s.differing, 0.002) << what << ": " << cases[i].name << " (inked " << s.inked << ")";
    }
  }
}

// The share of the region's pixels of a or b whose colour lies outside the colours of the other picture within
// one pixel of them: differences of up to a pixel's shift (the frame's floor, a rasteriser's snapping of edges
// to whole pixels) pass, a shape drawn otherwise does not.
double differingBeyondAPixel(cairo_surface_t* a, cairo_surface_t* b, Region r) {
  auto outside = [&](cairo_surface_t* p, cairo_surface_t* q, int x, int y) {
    const uint32_t c = rgbAt(p, x, y);
    if (channelGap(c, rgbAt(q, x, y)) <= 32) return false;  // most pixels: the same colour in both
    for (int shift : {0, 8, 16}) {
      int low = 255, high = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int v = int((rgbAt(q, std::clamp(x + dx, r.x, r.x + r.w - 1), std::clamp(y + dy, r.y, r.y + r.h - 1)) >>
                             shift) &
                            0xFF);
          low = std::min(low, v);
          high = std::max(high, v);
        }
      const int v = int((c >> shift) & 0xFF);
      if (v < low - 32 || v > high + 32) return true;
    }
    return false;
  };
  int differing = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) differing += outside(a, b, x, y) || outside(b, a, x, y);
  return differing / (double(r.w) * r.h);
}

// Shapes that one rasteriser could draw otherwise than another look the same on paper as in the preview: the
// preview drawn where the print lays the page frame (whole hundredths of an inch from the printable area).
TEST_F(LmPrintTest, ShapesPreviewAsTheyPrint) {
  const struct {
    const char* name;
    const char* body;
  } cases[] = {
      {"curves ending in a turn of the tangent",
       R"~(<g fill="none" stroke="green" stroke-linejoin="bevel">)~"
       R"~(<path d="M 175 15 C 175 30 175.1 175 175 175 H 15" stroke-width="20"/>)~"
       R"~(<path d="M 140 15 C 140 30 140.1 140 140 140 H 15" stroke-width="10"/>)~"
       R"~(<path d="M 120 15 C 120 30 120.1 115 120 115 H 15" stroke-width="5"/></g>)~"},
      {"curves starting and ending in a reversed tangent",
       R"~(<path d="M 30 20 C 30 19.9 30 150 100 150 C 170 150 170 20 170 20.1" fill="none" stroke="navy" )~"
       R"~(stroke-width="16"/>)~"},
      {"a pattern fill",
       R"~(<pattern id="p" x="0" y="0" width="20" height="20"><rect width="10" height="10" fill="gray"/>)~"
       R"~(<rect x="10" y="10" width="10" height="10" fill="green"/></pattern>)~"
       R"~(<rect x="20" y="20" width="160" height="160" fill="url(#p)" fill-opacity="0.5" stroke="black" )~"
       R"~(stroke-width="4"/>)~"},
  };
  // A4 at four pixels per millimetre.
  constexpr int kW = 840, kH = 1188;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(std::string(R"(<page><svg viewBox="0 0 200 200" width="200mm" height="200mm">)") + c.body + "</svg></page>");
    ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    spool_pages::Image paper = spool_pages::raster(spool_pages::pdfOf(u"Plain", printed[0]), 1, kW, kH);
    ASSERT_TRUE(paper);
    // The frame lies the fraction of a hundredth of an inch that the floor dropped beyond the sheet's corner.
    const auto dpi = printed[0]["pages"][0]["resolution"];
    auto shift = [](double offset, double dpi) {
      const double hundredths = offset / dpi * 100;
      return (hundredths - std::floor(hundredths)) * 0.254 * kW / 210;
    };
    const double dx = shift(book->lmPrint->paperRect.X, dpi[0].get<double>());
    const double dy = shift(book->lmPrint->paperRect.Y, dpi[1].get<double>());
    CLmMetafile meta(*book->lmd, 1, false);
    spool_pages::Image shown(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH), cairo_surface_destroy);
    cairo_t* cr = cairo_create(shown.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    meta.play(cr, dx, dy, kW, kH);
    cairo_destroy(cr);
    cairo_surface_flush(shown.get());
    const Region page{0, 0, kW, 4 * 210};
    EXPECT_GT(compare(paper.get(), shown.get(), page).inked, 0.05);
    EXPECT_LT(differingBeyondAPixel(paper.get(), shown.get(), page), 0.0001);
  }
}

// The number of times text occurs in the file.
int occurrences(const fs::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int n = 0;
  for (size_t at = data.find(text); at != std::string::npos; at = data.find(text, at + 1)) ++n;
  return n;
}

// Strokes with pieces beside Cairo's own stroke (a cut miter near its own path, square line ends of a dashed
// line, the square of a subpath without length) and one without (round joins): at half opacity they print as
// plain strokes and fills, with no picture, no soft mask and no group of their own, and cover what the opaque
// stroke covers, once.
TEST_F(LmPrintTest, TranslucentStrokesCoverWhatOpaqueOnesDo) {
  const struct {
    const char* name;
    const char* shape;  // {o}: the stroke-opacity attribute
  } cases[] = {
      {"a cut miter near its own path",
       R"~(<path d="M 20 60 L 30 20 L 40 60 L 50 20 L 60 60 M 10 71 L 70 71" fill="none" stroke="#000000" )~"
       R"~(stroke-width="6"{o}/>)~"},
      {"square caps of a dashed line",
       R"~(<path d="M 110 40 L 190 40" fill="none" stroke="#000000" stroke-width="6" stroke-linecap="square" )~"
       R"~(stroke-dasharray="10 7.5"{o}/>)~"},
      {"a square of no length", R"~(<path d="M 40 140 L 40 140" stroke="#000000" stroke-width="15" )~"
                                R"~(stroke-linecap="square"{o}/>)~"},
      {"round joins", R"~(<path d="M 110 160 L 130 110 L 150 160 L 170 110 L 190 160" fill="none" )~"
                      R"~(stroke="#000000" stroke-width="6" stroke-linejoin="round"{o}/>)~"},
  };
  const Region cells[] = {{2 * 0, 2 * 10, 2 * 80, 2 * 70}, {2 * 100, 2 * 25, 2 * 100, 2 * 30},
                          {2 * 20, 2 * 120, 2 * 40, 2 * 40}, {2 * 100, 2 * 100, 2 * 100, 2 * 70}};
  auto page = [&](const std::string& opacity) {
    std::string body = R"(<page><svg viewBox="0 0 210 297" width="210mm" height="297mm">)";
    for (const auto& c : cases) {
      std::string shape = c.shape;
      shape.replace(shape.find("{o}"), 3, opacity);
      body += shape;
    }
    return body + "</svg></page>";
  };
  // Two pixels per millimetre.
  constexpr int kW = 420, kH = 594;
  struct Job {
    spool_pages::Image paper{nullptr, cairo_surface_destroy}, shown{nullptr, cairo_surface_destroy};
    int groups = 0, forms = 0;
  };
  Job jobs[2];
  for (int translucent = 0; translucent < 2; ++translucent) {
    SCOPED_TRACE(translucent ? "stroke-opacity 0.5" : "opaque");
    load(page(translucent ? R"( stroke-opacity="0.5")" : ""));
    ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
    const auto printed = spool_pages::jobs(u"Plain");
    ASSERT_EQ(printed.size(), 1u);
    const fs::path pdf = spool_pages::pdfOf(u"Plain", printed[0]);
    EXPECT_EQ(spool_pages::imageCount(pdf), 0);
    EXPECT_EQ(occurrences(pdf, "/SMask"), 0);
    jobs[translucent].groups = occurrences(pdf, "/Group");
    jobs[translucent].forms = occurrences(pdf, "/Form");
    jobs[translucent].paper = spool_pages::raster(pdf, 1, kW, kH);
    ASSERT_TRUE(jobs[translucent].paper);
    jobs[translucent].shown = preview(*book->lmd, kW, kH);
  }
  // As many groups and forms as a page with one plain translucent line has: none of the strokes' own.
  load(R"(<page><svg viewBox="0 0 210 297" width="210mm" height="297mm"><path d="M 10 10 L 50 10" )"
       R"(stroke="#000000" stroke-width="6" stroke-opacity="0.5"/></svg></page>)");
  ASSERT_TRUE(print(u"Plain", 1, 1, 1, false));
  const fs::path plain = spool_pages::pdfOf(u"Plain", spool_pages::jobs(u"Plain").at(0));
  EXPECT_EQ(jobs[1].groups, occurrences(plain, "/Group"));
  EXPECT_EQ(jobs[1].forms, occurrences(plain, "/Form"));
  // Black at half opacity over white: 255 - (255 - opaque) / 2 wherever the opaque stroke has the grey opaque.
  // The PDF rasteriser snaps stroke ends and clip edges to whole pixels apart, so on paper the grey may be that
  // of a neighbouring pixel.
  for (bool paper : {true, false}) {
    cairo_surface_t* opaque = paper ? jobs[0].paper.get() : jobs[0].shown.get();
    cairo_surface_t* half = paper ? jobs[1].paper.get() : jobs[1].shown.get();
    const int reach = paper ? 1 : 0;
    auto grey = [](cairo_surface_t* image, int x, int y) { return int((rgbAt(image, x, y) >> 8) & 0xFF); };
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(std::string(paper ? "print: " : "preview: ") + cases[i].name);
      const Region& r = cells[i];
      int inked = 0, wrong = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          inked += grey(opaque, x, y) < 128;
          int low = 255, high = 0;
          for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
              const int expected = 255 - (255 - grey(opaque, x + dx, y + dy)) / 2;
              low = std::min(low, expected);
              high = std::max(high, expected);
            }
          const int t = grey(half, x, y);
          wrong += t < low - 16 || t > high + 16;
        }
      EXPECT_GT(inked, 100);
      EXPECT_LE(wrong, inked / 200);
    }
  }
}

// The picture as a PNG file's bytes in base64.
std::string pngBase64(cairo_surface_t* picture) {
  std::string png;
  cairo_surface_write_to_png_stream(
      picture,
      [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < png.size(); i += 3) {
    uint32_t v = uint32_t(uint8_t(png[i])) << 16;
    if (i + 1 < png.size()) v |= uint32_t(uint8_t(png[i + 1])) << 8;
    if (i + 2 < png.size()) v |= uint8_t(png[i + 2]);
    for (size_t k = 0; k < 4; ++k) out += i + k <= png.size() ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// A monochrome printer's page is grey in every pixel and white at its edges, whichever renderer shows it and
// whatever it holds (gradients, a picture, text filled and stroked, a pattern, translucent paint, a background
// page), with no paint over the page making it so; and it is the preview's page in grey.
TEST_F(LmPrintTest, AMonochromePageIsGreyInEveryPixel) {
  machine_.AddPrinter(PrinterSetup("Mono").Paper(9, "A4", 2100, 2970));
  refresh();
  // A picture of four colours (one translucent), drawn at about its own size.
  spool_pages::Image quarters(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 240), cairo_surface_destroy);
  cairo_t* pc = cairo_create(quarters.get());
  const double colours[4][4] = {{1, 0, 0, 1}, {0, 0.8, 0, 1}, {0, 0, 1, 0.6}, {1, 0.9, 0, 1}};
  for (int q = 0; q < 4; ++q) {
    cairo_rectangle(pc, 120 * (q % 2), 120 * (q / 2), 120, 120);
    cairo_set_source_rgba(pc, colours[q][0], colours[q][1], colours[q][2], colours[q][3]);
    cairo_fill(pc);
  }
  cairo_destroy(pc);
  load(R"~(<page type="hidden" id="bg"><svg viewBox="0 0 200 200" width="200mm" height="200mm">)~"
       R"~(<rect x="100" y="130" width="80" height="40" fill="#40c0a0"/></svg></page>)~"
       R"~(<page><background id="bg"/><svg viewBox="0 0 200 200" width="200mm" height="200mm">)~"
       R"~(<defs><linearGradient id="l" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff0000"/>)~"
       R"~(<stop offset="1" stop-color="#0000ff"/></linearGradient>)~"
       R"~(<radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffff00"/>)~"
       R"~(<stop offset="1" stop-color="#008000"/></radialGradient></defs>)~"
       R"~(<pattern id="p" x="0" y="0" width="20" height="20"><rect width="10" height="10" fill="#ff8000"/>)~"
       R"~(<rect x="10" y="10" width="10" height="10" fill="#00c0ff"/></pattern>)~"
       R"~(<rect x="10" y="10" width="80" height="40" fill="url(#l)"/>)~"
       R"~(<circle cx="140" cy="30" r="20" fill="url(#r)" stroke="#8000ff" stroke-width="3"/>)~"
       R"~(<image xlink:href="data:;base64,)~" +
       pngBase64(quarters.get()) +
       R"~(" x="10" y="60" width="60" height="60"/>)~"
       R"~(<rect x="100" y="60" width="80" height="60" fill="url(#p)"/>)~"
       R"~(<circle cx="60" cy="40" r="15" fill="#ff00ff" fill-opacity="0.5"/>)~"
       R"~(<text x="10" y="150" font-family="DejaVu Sans" font-size="16" fill="#c03080">Grey 123</text>)~"
       R"~(<text x="10" y="180" font-family="DejaVu Sans" font-size="20" fill="none" stroke="#2080ff" )~"
       R"~(stroke-width="0.6">Outlined</text>)~"
       R"~(</svg></page>)~");
  ASSERT_TRUE(print(u"Mono", 1, 1, 1, false));
  const auto printed = spool_pages::jobs(u"Mono");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["pages"][0]["greyscale"], true);
  const fs::path pdf = spool_pages::pdfOf(u"Mono", printed[0]);
  EXPECT_EQ(occurrences(pdf, "/Saturation"), 0);
  // A4 at 100 dpi.
  constexpr int kW = 827, kH = 1169;
  spool_pages::Image paper = spool_pages::raster(pdf, 1, kW, kH);
  spool_pages::Image cairo = spool_pages::crop(pdf, 1, 100, 0, 0, kW, kH);
  for (cairo_surface_t* page : {paper.get(), cairo.get()}) {
    SCOPED_TRACE(page == paper.get() ? "pdftoppm" : "pdftocairo");
    ASSERT_TRUE(page);
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    ASSERT_GE(w, kW - 1);
    ASSERT_GE(h, kH - 1);
    int coloured = 0, edge = 0, inked = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t c = rgbAt(page, x, y);
        coloured += ((c >> 16) & 0xFF) != ((c >> 8) & 0xFF) || ((c >> 8) & 0xFF) != (c & 0xFF);
        inked += channelGap(c, kWhite) > 48;
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) edge += c != kWhite;
      }
    EXPECT_EQ(coloured, 0);
    EXPECT_EQ(edge, 0);
    EXPECT_GT(inked, kW * kH / 20);
  }
  // The preview, in colour, laid where the print lays the page frame, and turned grey pixel by pixel.
  const auto dpi = printed[0]["pages"][0]["resolution"];
  auto shift = [](double offset, double dpi) {
    const double hundredths = offset / dpi * 100;
    return (hundredths - std::floor(hundredths)) * 0.254 * kW / 210;
  };
  CLmMetafile meta(*book->lmd, 1, false);
  spool_pages::Image shown(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH), cairo_surface_destroy);
  cairo_t* cr = cairo_create(shown.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  meta.play(cr, shift(book->lmPrint->paperRect.X, dpi[0].get<double>()),
            shift(book->lmPrint->paperRect.Y, dpi[1].get<double>()), kW, kH);
  cairo_destroy(cr);
  cairo_surface_flush(shown.get());
  int colouredPreview = 0;
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(shown.get()));
  const int stride = cairo_image_surface_get_stride(shown.get()) / 4;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint32_t& c = data[y * stride + x];
      const uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      colouredPreview += r != g || g != b;
      const uint32_t grey = (30 * r + 59 * g + 11 * b + 50) / 100;
      c = (grey << 16) | (grey << 8) | grey;
    }
  cairo_surface_mark_dirty(shown.get());
  EXPECT_GT(colouredPreview, kW * kH / 40);  // the preview shows the page's colours
  EXPECT_LT(differingBeyondAPixel(paper.get(), shown.get(), {0, 0, kW, kH}), 0.001);
}

}  // namespace
