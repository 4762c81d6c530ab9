// The print program's windows on a real display: GTK windows driven by clicks and keys through the X server.
#include <gtest/gtest.h>

#include <cairo.h>
#include <gtk/gtk.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/gdi/wingdi.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/gtk_backend.h"
#include "platform/ui/testing/gtk_driver.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uBooks.h"
#include "printprog/ui/uApplication.h"
#include "printprog/ui/uFormAdjust.h"
#include "printprog/ui/uFormMain.h"

namespace {

using namespace lmp;
using nlohmann::json;
using plat::testing::PrinterSetup;
using plat::ui::WindowBounds;
using plat::ui::testing::Step;
namespace drive = plat::ui::testing;
namespace fs = std::filesystem;

constexpr const char* kMain = "FormMain";

std::string page(const std::string& body) { return "<page><svg>" + body + "</svg></page>"; }
std::string rect(const char* x, const char* y, const char* w, const char* h, const char* fill) {
  return std::string("<rect x=\"") + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
         fill + "\"/>";
}
// Solid red, green and blue areas and a small mark, on white.
const std::string kColourPage = page(rect("0", "0", "210mm", "99mm", "#ff0000") + rect("0", "99mm", "210mm", "99mm", "#00ff00") +
                                     rect("0", "198mm", "105mm", "99mm", "#0000ff") +
                                     "<circle cx=\"160mm\" cy=\"250mm\" r=\"30mm\" fill=\"#202020\"/>");
// Three A4 pages that differ in colour, the second all green and the third all blue. kColourPage
// has to be defined above, since objects of one source file are initialised in the order of their
// definitions.
const std::string kThreePages = kColourPage + page(rect("0", "0", "210mm", "297mm", "#00ff00")) +
                                page(rect("0", "0", "210mm", "297mm", "#0000ff"));

// The controls of the main window a person sees at start, with a document loaded and Options shut.
const char* const kMainControls[] = {
    "ProgressBar1", "ScrollBox1", "Image1", "LabelPage", "EditNowPage", "LabelTotalPage",
    "SpeedButtonStartPage", "SpeedButtonRightPage", "SpeedButtonLeftPage", "SpeedButtonEndPage",
    "CategoryPanelPrinter", "ComboBoxPrinter", "ActionPrinterProperty", "CategoryPanelPrintRange",
    "RadioButtonAll", "RadioButtonPages", "RadioButtonSelection", "SpinEditPageFrom", "LabelPageRange",
    "SpinEditPageTo", "CategoryPanelCopies", "LabelNumberOfCopies", "SpinEditCopies", "CheckBoxCollate",
    "CategoryPanelOptions", "ActionPrint", "ActionCancel"};
// ButtonOpenFile is left out, because it is expected to be hidden while a document is loaded; the
// case without a document names all three itself.
const char* const kOptionButtons[] = {"ButtonSettingPrintPosition", "ButtonVersion"};
const char* const kPrintDialogControls[] = {
    "GroupBoxPrinter", "LabelName", "ComboBoxPrinter", "ActionProperties", "GroupBoxPrintRange",
    "RadioButtonAll", "RadioButtonPages", "RadioButtonSelection", "LabelFrom", "SpinEditPageFrom", "LabelTo",
    "SpinEditPageTo", "GroupBoxCopies", "LabelNumberOfCopies", "SpinEditCopies", "CheckBoxCollate",
    "ActionPrint", "ActionCancel"};

// Pictures of the run go to the folder that LMD_ARTIFACT_DIR names, or else to the temporary
// folder, which is created when missing.
std::string artifact(const std::string& name) {
  const char* dir = std::getenv("LMD_ARTIFACT_DIR");
  const fs::path folder = dir ? fs::path(dir) : fs::temp_directory_path();
  fs::create_directories(folder);
  return (folder / name).string();
}

bool shown(const std::string& window) {
  for (const auto& w : plat::ui::GtkShownWindows())
    if (w == window) return drive::Visible(w, "");
  return false;
}

// A control without a text gives "(none)", so a comparison simply fails and shows a readable
// value.
std::string text(const std::string& window, const std::string& control) {
  return drive::Text(window, control).value_or("(none)");
}

// The page shown in the page box, with its picture on the screen.
bool showsPage(int n) { return text(kMain, "EditNowPage") == std::to_string(n) && drive::Visible(kMain, "Image1"); }

// Every control lies inside the client area and is on the screen.
void expectInside(const std::string& window, const std::vector<std::string>& controls, int width, int height) {
  for (const std::string& c : controls) {
    SCOPED_TRACE(window + "." + c);
    const std::optional<WindowBounds> b = drive::ControlBounds(window, c);
    // The assertion leaves just this helper: the controls after a missing one are not checked, but
    // the calling step goes on.
    ASSERT_TRUE(b.has_value());
    EXPECT_TRUE(drive::Visible(window, c));
    EXPECT_GE(b->left, 0);
    EXPECT_GE(b->top, 0);
    EXPECT_LE(b->left + b->width, width);
    EXPECT_LE(b->top + b->height, height);
  }
}

// A dialog's middle is the main window's middle.
void expectCentredOnMain(const std::string& dialog) {
  const auto d = drive::WindowScreenBounds(dialog), m = drive::WindowScreenBounds(kMain);
  ASSERT_TRUE(d && m);
  // Integer halves can lose half a pixel each, so odd sizes could fail an exact comparison; two
  // pixels are allowed.
  EXPECT_NEAR(d->left + d->width / 2, m->left + m->width / 2, 2) << dialog;
  EXPECT_NEAR(d->top + d->height / 2, m->top + m->height / 2, 2) << dialog;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
};

// A file that cannot be read gives a picture of size 0 by 0 without pixels, which differing()
// counts as wholly different.
Picture readPng(const std::string& file) {
  Picture p;
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  // On failure cairo returns a surface in an error state, not null, so the status has to be
  // tested, and the surface is destroyed on both paths.
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo may pad a row, so rows are stepped by the stride and not by width times 4. Each pixel
    // is read as a 32-bit value in native byte order, whose top byte is masked off.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        p.pixels.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return p;
}

// The share of pixels whose colour differs noticeably.
double differing(const Picture& a, const Picture& b) {
  // Pictures that cannot be compared count as 1, fully different. Two empty ones do too; otherwise
  // a failed read on both sides would reach the division below with zero pixels.
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1;
  size_t off = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int shift : {0, 8, 16}) {
      const int ca = (a.pixels[i] >> shift) & 0xFF, cb = (b.pixels[i] >> shift) & 0xFF;
      // A pixel counts once however many channels differ, hence the break. With 0xFF0000 against
      // 0xD00000 red is off by 255 - 208 = 47 and counts; against 0xE00000 it is off by 31 and
      // does not.
      if (std::abs(ca - cb) > 40) {
        ++off;
        break;
      }
    }
  return static_cast<double>(off) / static_cast<double>(a.pixels.size());
}

// Gives each test a machine with two printers and a folder for documents, and runs the whole
// program either on GTK, steered by steps, or headless. The backend is chosen through environment
// variables, which are set first and followed by ResetBackend, so the order of these calls
// matters.
class GtkWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Front gets the jobs of the cases that choose no printer; Back is the second entry, index 1
    // in the print dialog's list.
    machine_.AddPrinter(PrinterSetup("Front"), true);
    machine_.AddPrinter(PrinterSetup("Back"));
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    dir_ = machine_.folder() / "work";
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Environment variables belong to the whole process, so what headlessPreview set could
    // otherwise reach later tests. TearDown runs after a fatal assertion too.
    unsetenv("LMD_UI_SCRIPT");
    unsetenv("LMD_UI_TRANSCRIPT");
    setenv("LMD_UI", "gtk", 1);
    plat::ui::ResetBackend();
  }

  // rootAttrs goes straight after the title attribute, so it must start with a space. A second
  // call with the same name overwrites the first document; documents needed side by side get names
  // of their own.
  std::string writeDoc(const std::string& body, const std::string& rootAttrs = "", const std::string& name = "job.lmd") {
    const fs::path f = dir_ / name;
    std::ofstream(f) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lmd title=\"Job\"" << rootAttrs << ">" << body
                     << "</lmd>";
    return f.string();
  }

  // Runs the program on the GTK backend with the steps; false when a step did not come.
  void runGtk(const std::vector<std::string>& args, std::vector<Step> steps) {
    setenv("LMD_UI", "gtk", 1);
    plat::ui::ResetBackend();
    // Without a display nothing is run. The assertion leaves runGtk alone, so the caller still
    // goes on to its own checks.
    ASSERT_EQ(plat::ui::CurrentBackend().kind(), plat::ui::BackendKind::Gtk) << "no display";
    drive::StepRunner runner(std::move(steps));
    std::vector<std::u16string> a;
    for (const auto& s : args) a.push_back(plat::Utf8ToUtf16(s));
    TRunOptions options;
    // The steps have to be started from inside the run, because runLmprint returns only when the
    // program has ended. That also keeps the runner, held here by reference, alive for as long as
    // it is needed.
    options.prepareForm = [&runner](TFormMain&) { runner.Start(); };
    runLmprint(a, options);
    EXPECT_TRUE(runner.finished()) << "stuck at: " << runner.stuck();
    plat::ui::ResetBackend();
  }

  // The picture of a page that the headless backend writes for the same document and window size.
  std::string headlessPreview(const std::string& doc) {
    const std::string transcript = (dir_ / "headless.jsonl").string();
    fs::remove(transcript);
    // LMD_UI stays headless when this method returns; runGtk sets it back to gtk before it resets
    // the backend.
    setenv("LMD_UI", "headless", 1);
    setenv("LMD_UI_TRANSCRIPT", transcript.c_str(), 1);
    unsetenv("LMD_UI_SCRIPT");
    plat::ui::ResetBackend();
    runLmprint({plat::Utf8ToUtf16(doc)}, TRunOptions{});
    plat::ui::ResetBackend();
    unsetenv("LMD_UI_TRANSCRIPT");
    std::string file;
    std::ifstream in(transcript);
    for (std::string line; std::getline(in, line);) {
      const json e = json::parse(line);
      // The first image event wins; later lines are still parsed but leave file as it is. Without
      // such an event the result is empty, which the caller tests before it uses the name.
      if (e["event"] == "image" && file.empty()) file = e["file"];
    }
    return file;
  }

  // Returns the parsed .json files of the printer's job folder. The directory order is
  // unspecified, so an index means something only after the caller has checked that there is one
  // job. A missing folder counts as no jobs, since the cases delete it before they run.
  std::vector<json> jobs(const std::u16string& printer) const {
    std::vector<json> out;
    const fs::path folder = plat::gdi::JobFolder(printer);
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".json") out.push_back(json::parse(std::ifstream(e.path())));
    return out;
  }

  plat::testing::MachineFixture machine_;
  fs::path dir_;
};

// A step is a label, a condition to wait for and an action; a null entry leaves that part out. The
// lambda copies its names because it runs long after this function has returned. A failed click is
// recorded but does not stop the steps.
Step click(const std::string& window, const std::string& control) {
  return {"click " + window + "." + control, nullptr, [=] { EXPECT_TRUE(drive::Click(window, control)) << control; }};
}
// Holds up the steps until ready returns true. It is needed after actions that take effect later,
// as the next step could otherwise test the old state.
Step wait(const std::string& what, std::function<bool()> ready) { return {what, std::move(ready), nullptr}; }
Step check(const std::string& what, std::function<void()> act) { return {what, nullptr, std::move(act)}; }
// Replaces the text of an entry by typing.
Step type(const std::string& window, const std::string& control, const std::string& text) {
  // The selected old text is replaced by the typed characters. A line break at the end of the text
  // presses Enter; without it the box keeps the focus, and a value that the form takes over on
  // leaving needs a Tab or a click elsewhere.
  return {"type " + text + " into " + control, nullptr, [=] {
            EXPECT_TRUE(drive::PressKey(window, control, "a", true));  // select all
            EXPECT_TRUE(drive::TypeText(window, control, text));
          }};
}
Step screenshot(const std::string& window, const std::string& file) {
  return check("screenshot " + file, [=] { EXPECT_TRUE(drive::SaveScreenPng(window, "", artifact(file))); });
}

// One test runs the cases in order in one process, each a full run of the program with its own
// arguments, steps and closing checks. State that outlives a run, such as the chosen printer,
// passes on to the following cases, so the order of the table matters.
TEST_F(GtkWindowsTest, APersonUsesTheWindows) {
  const std::string doc = writeDoc(kThreePages);
  const std::string headless = headlessPreview(doc);
  ASSERT_FALSE(headless.empty());
  const std::string lastOpenFile = writeDoc(kThreePages, "", "chosen.lmd");
  WindowBounds imageBefore;

  // after runs once the program has ended and tests what it leaves behind, such as print jobs; it
  // is null when there is nothing to test.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<Step> steps;
    std::function<void()> after;
  };
  // The documents are written while the table is built, before its first run, so they need
  // different file names. In the first case the twelve characters typed as copies are cut to ten,
  // 1234567890, and leaving the box brings that down to 999999999. In the second,
  // SpeedButtonLeftPage goes to the next page and SpeedButtonRightPage to the previous one; a
  // click on the latter at page 1 changes nothing.
  const std::vector<Case> cases = {
      {"the layout of the main window and its Options panel",
       {doc, "-ln", "en"},
       {wait("page 1", [] { return showsPage(1); }),
        check("every control inside the client area",
              [] {
                const auto client = drive::ControlBounds(kMain, "ScrollBox1");
                ASSERT_TRUE(client);
                GtkWidget* top = plat::ui::GtkWindowWidget(kMain);
                EXPECT_EQ(gtk_widget_get_allocated_width(top), TFormMain::kClientWidth);
                EXPECT_EQ(gtk_widget_get_allocated_height(top), TFormMain::kClientHeight);
                expectInside(kMain, {std::begin(kMainControls), std::end(kMainControls)}, 780, 490);
                for (const char* b : kOptionButtons) EXPECT_FALSE(drive::Visible(kMain, b)) << b;
                EXPECT_EQ(text(kMain, "LabelTotalPage"), "/3");
                EXPECT_EQ(drive::Active(kMain, "CategoryPanelOptions"), false);
                // The printer list 260 wide, "Properties" 8 from the right edge of the panels.
                const auto list = drive::ControlBounds(kMain, "ComboBoxPrinter"),
                           properties = drive::ControlBounds(kMain, "ActionPrinterProperty"),
                           panels = drive::ControlBounds(kMain, "CategoryPanelGroup1");
                ASSERT_TRUE(list && properties && panels);
                EXPECT_EQ(list->width, 260);
                EXPECT_EQ(panels->left + panels->width - (properties->left + properties->width), 8);
                // The page bar under the page area, the print buttons under the panels.
                const auto bar = drive::ControlBounds(kMain, "PanelPage"), buttons = drive::ControlBounds(kMain, "PanelButtons");
                ASSERT_TRUE(bar && buttons);
                EXPECT_EQ(bar->top, client->top + client->height);
                EXPECT_GE(buttons->top, panels->top + panels->height);
                EXPECT_TRUE(drive::Sensitive(kMain, "ActionPrint"));
              }),
        screenshot(kMain, "gtk_main_window.png"), click(kMain, "CategoryPanelOptions"),
        wait("Options open", [] { return drive::Visible(kMain, "ButtonVersion"); }),
        check("its buttons inside the client area",
              [] {
                expectInside(kMain, {std::begin(kOptionButtons), std::end(kOptionButtons)}, 780, 490);
                // The open panel takes more room and could push the controls below it out of the
                // window, so the print buttons and the panel itself are tested again.
                expectInside(kMain, {"ActionPrint", "ActionCancel", "CategoryPanelOptions"}, 780, 490);
                EXPECT_FALSE(drive::Visible(kMain, "ButtonOpenFile"));  // a document is loaded
              }),
        screenshot(kMain, "gtk_main_window_options.png"), click(kMain, "RadioButtonPages"),
        wait("one radio group", [] { return drive::Active(kMain, "RadioButtonPages") == true; }),
        check("the others cleared",
              [] {
                EXPECT_EQ(drive::Active(kMain, "RadioButtonAll"), false);
                // The driver reads the GTK widgets, FormMain the program's own control state. Both
                // are compared, as a click that changed just the widget would leave the form with
                // the old range.
                EXPECT_EQ(FormMain->control("RadioButtonPages").checked, true);
                EXPECT_EQ(FormMain->control("RadioButtonAll").checked, false);
              }),
        check("the range boxes run over the pages",
              [] {
                double lo = 0, hi = 0;
                gtk_spin_button_get_range(GTK_SPIN_BUTTON(plat::ui::GtkControlWidget(kMain, "SpinEditPageTo")), &lo, &hi);
                EXPECT_EQ(lo, 1);
                EXPECT_EQ(hi, 3);
              }),
        type(kMain, "SpinEditCopies", "123456789012"),
        check("leave the box", [] { EXPECT_TRUE(drive::PressKey(kMain, "SpinEditCopies", "Tab")); }),
        wait("ten characters at most, brought into the range",
             [] { return FormMain->control("SpinEditCopies").text == u"999999999"; }),
        check("shown so", [] { EXPECT_EQ(text(kMain, "SpinEditCopies"), "999999999"); }),
        click(kMain, "ActionCancel")},
       [this] { EXPECT_TRUE(jobs(u"Front").empty()); }},

      {"the page buttons and the page box",
       {doc},
       {wait("page 1", [] { return showsPage(1); }), click(kMain, "SpeedButtonLeftPage"),
        wait("next: page 2", [] { return showsPage(2); }), click(kMain, "SpeedButtonEndPage"),
        wait("last: page 3", [] { return showsPage(3); }), click(kMain, "SpeedButtonRightPage"),
        wait("previous: page 2", [] { return showsPage(2); }), click(kMain, "SpeedButtonStartPage"),
        wait("first: page 1", [] { return showsPage(1); }), click(kMain, "SpeedButtonRightPage"),
        check("still page 1", [] { EXPECT_TRUE(showsPage(1)); }), type(kMain, "EditNowPage", "3\n"),
        wait("Enter: page 3", [] { return showsPage(3) && FormMain->page == 3; }), type(kMain, "EditNowPage", "x\n"),
        wait("a non-number: the page shown again", [] { return showsPage(3); }), click(kMain, "ActionCancel")},
       nullptr},

      {"the page picture in its true colours, refitted when the window is resized",
       {doc},
       {wait("page 1", [] { return showsPage(1); }),
        check("the screen shows the headless picture",
              [&] {
                const std::string file = artifact("gtk_page_area.png");
                ASSERT_TRUE(drive::SaveScreenPng(kMain, "Image1", file));
                const Picture screen = readPng(file), expected = readPng(headless);
                EXPECT_EQ(screen.width, expected.width);
                EXPECT_EQ(screen.height, expected.height);
                // The sizes must match first, as differing() compares pixel by pixel and returns 1
                // otherwise. Under 3 percent of the pixels may be off, which leaves room for small
                // differences along edges.
                EXPECT_LT(differing(screen, expected), 0.03);
                // Kept before the window is resized, so that the wait below can tell the refitted
                // picture from the old one.
                imageBefore = drive::ControlBounds(kMain, "Image1").value_or(WindowBounds{});
              }),
        check("the window is made larger", [] { EXPECT_TRUE(drive::Resize(kMain, 1000, 700)); }),
        wait("the picture refitted",
             [&] {
               const auto b = drive::ControlBounds(kMain, "Image1");
               return b && b->height > imageBefore.height;
             }),
        check("the picture fills the taller page area; the buttons stay bottom right",
              [&] {
                const auto box = drive::ControlBounds(kMain, "ScrollBox1"), image = drive::ControlBounds(kMain, "Image1");
                ASSERT_TRUE(box && image);
                // The window grows from 490 to 700, so the page area gains all 210 of the extra
                // height: 660.
                EXPECT_EQ(box->height, 450 + 210);
                // 15 of the area's height stays free: 660 - 15 = 645. The width follows from the
                // A4 proportions, 645 * 210 / 297 = 456.06, with 1.5 allowed for rounding.
                EXPECT_EQ(image->height, box->height - 15);
                EXPECT_NEAR(image->width, image->height * 210.0 / 297.0, 1.5);
                EXPECT_LE(image->left + image->width, box->left + box->width);
                const auto cancel = drive::ControlBounds(kMain, "ActionCancel");
                ASSERT_TRUE(cancel);
                // The button keeps 8 from both edges, so its right edge is at 992 and its lower
                // edge at 692.
                EXPECT_NEAR(cancel->left + cancel->width, 1000 - 8, 2);
                EXPECT_NEAR(cancel->top + cancel->height, 700 - 8, 2);
                expectInside(kMain, {std::begin(kMainControls), std::end(kMainControls)}, 1000, 700);
                const std::string file = artifact("gtk_page_area_resized.png");
                ASSERT_TRUE(drive::SaveScreenPng(kMain, "Image1", file));
                const Picture screen = readPng(file);
                EXPECT_EQ(screen.height, image->height);
                // Red along the top, green in the middle, blue bottom left.
                auto at = [&](double x, double y) {
                  // x and y are fractions of the picture, below 1. The row is cut to a whole
                  // number before it is multiplied by the width; otherwise a part of a row would
                  // shift the column. In a picture of 456 by 645, (0.5, 0.5) is row 322, column
                  // 228, index 322 * 456 + 228 = 147060.
                  return screen.pixels[static_cast<size_t>(y * screen.height) * static_cast<size_t>(screen.width) +
                                       static_cast<size_t>(x * screen.width)];
                };
                // The colour bands are each 99 of 297 mm high, so 0.15, 0.5 and 0.85 lie well
                // inside the first, second and third, away from blended edges, and exact colours
                // can be expected. The blue covers just the left half, hence x = 0.25.
                EXPECT_EQ(at(0.5, 0.15), 0xFF0000u);
                EXPECT_EQ(at(0.5, 0.5), 0x00FF00u);
                EXPECT_EQ(at(0.25, 0.85), 0x0000FFu);
              }),
        screenshot(kMain, "gtk_main_window_resized.png"), click(kMain, "ActionCancel")},
       nullptr},

      {"started without a document, Open File loads one",
       {""},
       {wait("the empty window", [] { return shown(kMain); }),
        check("nothing shown yet",
              [] {
                EXPECT_FALSE(drive::Visible(kMain, "Image1"));
                EXPECT_TRUE(drive::Visible(kMain, "LabelNowLoading"));
                EXPECT_EQ(text(kMain, "LabelNowLoading"), "読み込み中...");
              }),
        click(kMain, "CategoryPanelOptions"), wait("Options open", [] { return drive::Visible(kMain, "ButtonOpenFile"); }),
        check("all three buttons",
              [] {
                expectInside(kMain, {"ButtonSettingPrintPosition", "ButtonVersion", "ButtonOpenFile"}, 780, 490);
              }),
        click(kMain, "ButtonOpenFile"), wait("the file dialog", [] { return shown("openFile"); }),
        check("the file picked", [&] { EXPECT_TRUE(drive::ChooseFile("openFile", lastOpenFile)); }),
        wait("the dialog has it", [&] { return drive::ChosenFile("openFile") == lastOpenFile; }),
        click("openFile", "ok"),
        wait("page 1 of the chosen file", [] { return !shown("openFile") && showsPage(1); }),
        check("loaded",
              [] {
                EXPECT_EQ(text(kMain, "LabelTotalPage"), "/3");
                EXPECT_FALSE(drive::Visible(kMain, "ButtonOpenFile"));
              }),
        screenshot(kMain, "gtk_main_window_opened.png"), click(kMain, "ActionCancel")},
       nullptr},

      {"the version box and the adjustment dialog are modal over the main window",
       {doc, "-ln", "en", "-v", "3.0304"},
       {wait("page 1", [] { return showsPage(1); }), click(kMain, "CategoryPanelOptions"),
        wait("Options open", [] { return drive::Visible(kMain, "ButtonVersion"); }), click(kMain, "ButtonVersion"),
        wait("the version box", [] { return shown("FormInfo"); }),
        check("centred, modal",
              [] {
                expectCentredOnMain("FormInfo");
                EXPECT_FALSE(drive::TakesInput(kMain));
                EXPECT_EQ(text("FormInfo", "Label1"), "Lumeq ver.3.0304");
                EXPECT_EQ(text("FormInfo", ""), "Version info");
                expectInside("FormInfo", {"Label1", "Button1"}, 357, 108);
              }),
        screenshot("FormInfo", "gtk_version_box.png"), click("FormInfo", "Button1"),
        wait("closed", [] { return !shown("FormInfo") && drive::TakesInput(kMain); }),
        click(kMain, "ButtonSettingPrintPosition"), wait("the adjustment dialog", [] { return shown("adjustPosition"); }),
        check("centred, modal, the start values",
              [] {
                expectCentredOnMain("adjustPosition");
                EXPECT_FALSE(drive::TakesInput(kMain));
                EXPECT_EQ(text("adjustPosition", ""), "Adjusting position");
                // Nothing has been stored for the printer, so the dialog starts with 0 and 100.
                // The 7 typed later must survive a cancel in the dialog's own text but must not
                // reach the stored settings, which the closing check reads.
                EXPECT_EQ(text("adjustPosition", "down"), "0");
                EXPECT_EQ(text("adjustPosition", "width"), "100");
              }),
        type("adjustPosition", "down", "7"), wait("typed", [] { return text("adjustPosition", "down") == "7"; }),
        screenshot("adjustPosition", "gtk_adjust_dialog.png"), click("adjustPosition", "cancel"),
        wait("cancelled", [] { return !shown("adjustPosition"); }), click(kMain, "ButtonSettingPrintPosition"),
        wait("shown again", [] { return shown("adjustPosition"); }),
        check("the text typed before is still there", [] { EXPECT_EQ(text("adjustPosition", "down"), "7"); }),
        click("adjustPosition", "cancel"), wait("cancelled", [] { return !shown("adjustPosition"); }),
        click(kMain, "ActionPrinterProperty"), wait("the driver's dialog", [] { return shown("driverProperties"); }),
        check("owned by the main window",
              [] {
                GtkWidget* d = plat::ui::GtkWindowWidget("driverProperties");
                EXPECT_EQ(GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(d))), plat::ui::GtkWindowWidget(kMain));
                EXPECT_FALSE(drive::TakesInput(kMain));
                expectCentredOnMain("driverProperties");
              }),
        screenshot("driverProperties", "gtk_driver_properties.png"), click("driverProperties", "cancel"), wait("closed", [] { return !shown("driverProperties"); }),
        click(kMain, "ActionCancel")},
       [this] {
         CPrinterSettings stored(u"Front");
         EXPECT_EQ(stored.settingDown, 0);  // cancelled: nothing stored
       }},

      {"printing pages 2 to 3 from the main window",
       {doc},
       {wait("page 1", [] { return showsPage(1); }), click(kMain, "RadioButtonPages"),
        wait("Pages", [] { return drive::Active(kMain, "RadioButtonPages") == true; }),
        type(kMain, "SpinEditPageFrom", "2"), type(kMain, "SpinEditCopies", "2"),
        wait("the first box left", [] { return FormMain->control("SpinEditPageFrom").text == u"2"; }),
        click(kMain, "ActionPrint")},
       [this] {
         const auto printed = jobs(u"Front");
         // A fatal check, since the next line would read past the end of an empty list. Nothing
         // was typed into SpinEditPageTo, so it must still hold the last page, 3: two pages times
         // two copies make 4.
         ASSERT_EQ(printed.size(), 1u);
         EXPECT_EQ(printed[0]["pageCount"], 4);  // pages 2 and 3, twice
       }},

      {"the print dialog of an auto-print document",
       {writeDoc("<dialog visible=\"true\"/>" + kThreePages, " auto-print=\"true\"", "auto.lmd"), "-ln", "en"},
       {wait("the print dialog", [] { return shown("FormPrintDialog"); }),
        check("every control inside its client area",
              [] {
                GtkWidget* top = plat::ui::GtkWindowWidget("FormPrintDialog");
                EXPECT_EQ(gtk_widget_get_allocated_width(top), 494);
                EXPECT_EQ(gtk_widget_get_allocated_height(top), 271);
                expectInside("FormPrintDialog", {std::begin(kPrintDialogControls), std::end(kPrintDialogControls)}, 494,
                             271);
                // An auto-print document with a visible dialog opens the print dialog in place of
                // the main window.
                EXPECT_FALSE(shown(kMain));
                // Without the main window on the screen: centred on the screen.
                const auto d = drive::WindowScreenBounds("FormPrintDialog");
                GdkScreen* screen = gdk_screen_get_default();
                ASSERT_TRUE(d);
                G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                EXPECT_NEAR(d->left + d->width / 2, gdk_screen_get_width(screen) / 2, 2);
                EXPECT_NEAR(d->top + d->height / 2, gdk_screen_get_height(screen) / 2, 2);
                G_GNUC_END_IGNORE_DEPRECATIONS
              }),
        screenshot("FormPrintDialog", "gtk_print_dialog.png"), click("FormPrintDialog", "RadioButtonSelection"),
        wait("one radio group", [] { return drive::Active("FormPrintDialog", "RadioButtonAll") == false; }),
        click("FormPrintDialog", "ActionPrint")},
       [this] {
         const auto printed = jobs(u"Front");
         ASSERT_EQ(printed.size(), 1u);
         EXPECT_EQ(printed[0]["pageCount"], 1);  // the selection: page 1
       }},

      {"a landscape page fitted to the page area",
       {writeDoc(kColourPage, " orientation=\"landscape\"", "landscape.lmd")},
       {wait("page 1", [] { return showsPage(1); }),
        check("the picture as wide as the page area allows, in the page's proportions",
              [] {
                const auto box = drive::ControlBounds(kMain, "ScrollBox1"), image = drive::ControlBounds(kMain, "Image1");
                ASSERT_TRUE(box && image);
                // The landscape page is wider than high, so here the width sets the limit, with
                // the same 15 left free, and the height follows as width * 210 / 297. The portrait
                // page of the earlier case is limited by the height.
                EXPECT_EQ(image->width, box->width - 15);
                EXPECT_NEAR(image->height, image->width * 210.0 / 297.0, 1.5);
                EXPECT_GE(image->left, box->left);
                EXPECT_LE(image->left + image->width, box->left + box->width);
              }),
        screenshot(kMain, "gtk_landscape_page.png"), click(kMain, "ActionCancel")},
       nullptr},

      // Last: the printer chosen here stays the wrapper's.
      {"the print dialog's Properties on the printer chosen in it",
       {writeDoc("<dialog visible=\"true\"/>" + kThreePages, " auto-print=\"true\"", "properties.lmd"), "-ln", "en"},
       {wait("the print dialog", [] { return shown("FormPrintDialog"); }),
        check("the second printer chosen",
              [] {
                GtkWidget* list = plat::ui::GtkControlWidget("FormPrintDialog", "ComboBoxPrinter");
                ASSERT_TRUE(list);
                // The entry is set through GTK, without opening the list, and the wait that
                // follows confirms it by its text. Entry 1 is Back, the second printer added in
                // SetUp.
                gtk_combo_box_set_active(GTK_COMBO_BOX(list), 1);
              }),
        wait("chosen", [] { return text("FormPrintDialog", "ComboBoxPrinter") == "Back"; }),
        click("FormPrintDialog", "ActionProperties"),
        wait("the driver's dialog", [] { return shown("driverProperties"); }),
        check("of the chosen printer, over the print dialog",
              [] {
                EXPECT_EQ(text("driverProperties", "printer"), "Back");
                GtkWidget* d = plat::ui::GtkWindowWidget("driverProperties");
                // The parent must be the print dialog, where Properties was clicked, and not the
                // main window as in the earlier case.
                EXPECT_EQ(GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(d))),
                          plat::ui::GtkWindowWidget("FormPrintDialog"));
              }),
        screenshot("driverProperties", "gtk_print_dialog_properties.png"), click("driverProperties", "cancel"),
        wait("closed", [] { return !shown("driverProperties"); }), click("FormPrintDialog", "ActionCancel")},
       [this] { EXPECT_TRUE(jobs(u"Front").empty() && jobs(u"Back").empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Jobs of an earlier case are removed for both printers, so the counts in after belong to this
    // run alone.
    for (const char16_t* p : {u"Front", u"Back"}) fs::remove_all(plat::gdi::JobFolder(p));
    // The steps are copied out of the constant table. After a failed assertion in the run, the
    // closing checks and the later cases still go on.
    runGtk(c.args, c.steps);
    if (c.after) c.after();
  }
}

}  // namespace
