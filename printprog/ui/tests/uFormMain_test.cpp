/*
 * Runs the whole print program through runLmprint without a screen, on a made-up machine and
 * against a small HTTP server in the same process. A test writes a document with writeDoc and
 * passes it to run() with a script of clicks; run() returns when the program has ended. The
 * outcome is then read from the transcript of window events, the job manifests in the spool folder
 * and the requests the server recorded. run() starts the transcript afresh, but requests, log
 * lines and manifests pile up within a test, so tests with several runs note a starting count or
 * empty the job folder.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "platform/gdi/wingdi.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/settings_change.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uBooks.h"
#include "printprog/session/uLog.h"
#include "printprog/ui/uApplication.h"
#include "printprog/ui/uFormAdjust.h"
#include "printprog/ui/uFormMain.h"

namespace {

using namespace lmp;
using nlohmann::json;
using plat::testing::PrinterSetup;
namespace fs = std::filesystem;

// Collects six bits a character and gives out a byte as soon as eight are there. For "TWFu", T is
// 19 and W is 22: v is 19 * 64 + 22 = 1238, and 1238 >> 4 = 77, "M", with four bits kept for the
// next byte; the whole text gives "Man". The input must be unpadded and hold only characters of
// the alphabet. Bits left over at the end are dropped.
std::string decodeBase64Url(const std::string& s) {
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : s) {
    // Older bits shift out of the top of v, which does no harm: at most the lowest twelve bits are
    // looked at when a byte is taken.
    v = (v << 6) | static_cast<uint32_t>(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return out;
}

// The local server's internal interface: records reports and page actions in order; a report URL that
// contains "slow" is answered after a pause, one with "refuse" gets "ng" and one with "unanswered" nothing;
// `atGo` runs when a page action arrives.
class Server {
 public:
  Server() {
    server_.Get("/inapi/lmd/1/download", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string url = decodeBase64Url(req.get_param_value("url"));
      // The pause comes before the request is recorded and answered, so a slow report holds the
      // program in its wait long enough for a close timer or a close box to fall into it.
      if (url.find("slow") != std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      add("report " + url);
      if (atReport) atReport(url);
      const bool refuse = url.find("refuse") != std::string::npos, none = url.find("unanswered") != std::string::npos;
      res.set_content(refuse ? "ng" : none ? "" : "ok", "text/plain");
    });
    server_.Get("/inapi/lmd/1/jobFailed", [this](const httplib::Request& req, httplib::Response& res) {
      add("jobFailed " + req.get_param_value("s") + " " + decodeBase64Url(req.get_param_value("reason")));
      res.set_content("{}", "application/json");
    });
    server_.Get("/inapi/lmd/1/action", [this](const httplib::Request& req, httplib::Response& res) {
      // The hook runs before the action is recorded and answered, so it sees the transcript as it
      // stood when the page action arrived.
      if (atAction) atAction();
      add("go " + decodeBase64Url(req.get_param_value("url")) + " [" + req.get_param_value("target") + "]");
      res.set_content("{}", "application/json");
    });
    server_.Get("/inapi/lmd/1/actionBack", [this](const httplib::Request&, httplib::Response& res) {
      if (atAction) atAction();
      add("back");
      res.set_content("{}", "application/json");
    });
    server_.Get("/inapi/lmd/1/actionClose", [this](const httplib::Request&, httplib::Response& res) {
      add("close");
      res.set_content("{}", "application/json");
    });
    // The port is bound here, on the test's thread, so port_ has its value before api() can be
    // asked for it. The new thread only serves; all handlers are registered by then.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // stop() makes the listening call return, and only then can the join end. The thread must be
  // gone before the mutex and the list that the handlers use are destroyed.
  ~Server() {
    server_.stop();
    thread_.join();
  }
  std::u16string api() const { return plat::Utf8ToUtf16("http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1"); }
  // Returns a copy taken under the lock, so the caller can go through it while the server may
  // still record.
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::function<void()> atAction;
  // Runs on the server's thread before a report is answered.
  std::function<void(const std::string& url)> atReport;

 private:
  void add(std::string line) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(line));
  }
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

// An A4 page filled with one colour: the pixel in the middle of a preview picture is enough to
// tell which page it shows.
std::string page(const char* color) {
  return std::string("<page><svg><rect x=\"0\" y=\"0\" width=\"210mm\" height=\"297mm\" fill=\"") + color +
         "\"/></svg></page>";
}

const std::string kPages = page("#ff0000") + page("#00ff00") + page("#0000ff");
// The print-end report already has a query, so the program's parameters must follow it with "&",
// while the other reports get "?". The cancel event's "_BACK" arrives at the server as actionBack,
// recorded as "back".
const std::string kEvents =
    "<event type=\"OPEN\" report=\"http://h.test/open\"/>"
    "<event type=\"PRINTSTART\" report=\"http://h.test/start\"/>"
    "<event type=\"PRINTEND\" report=\"http://h.test/end?x=1\" to=\"http://h.test/done\"/>"
    "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\" to=\"_BACK\"/>";

// Builds one script line for the main window. A null value is left out altogether instead of being
// written as null. The nested mark is used for an input that comes while an earlier one is still
// being handled, such as the close box during the cancel report.
std::string input(const std::string& control, const std::string& action, const json& value = nullptr,
                  bool nested = false) {
  json j = {{"kind", "input"}, {"window", "FormMain"}, {"control", control}, {"action", action}};
  if (!value.is_null()) j["value"] = value;
  if (nested) j["nested"] = true;
  return j.dump() + "\n";
}

std::string click(const std::string& control) { return input(control, "click"); }

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Returns the middle pixel as 0xRRGGBB. A file that cannot be read gives 0xDEAD, which is none of
// the three page colours, so the comparison fails instead of reading a picture that is not there.
uint32_t centreColour(const std::string& png) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  uint32_t c = 0xDEAD;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    const int x = cairo_image_surface_get_width(s) / 2, y = cairo_image_surface_get_height(s) / 2;
    // Rows are stride bytes apart, not width * 4, since cairo may pad them. A pixel is a 32-bit
    // number in the machine's byte order, with the unused or alpha byte on top, which the mask
    // takes off.
    c = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                           x * 4) &
        0xFFFFFF;
  }
  cairo_surface_destroy(s);
  return c;
}

// A machine with the printers Front, the default, and Back, a work folder for documents and
// script, and a separate folder that TMPDIR names. The two folders are kept apart because whether
// a document is deleted after the run depends on its lying in the temporary one.
class PreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.AddPrinter(PrinterSetup("Front"), true);
    machine_.AddPrinter(PrinterSetup("Back"));
    // The printer objects are reset and updated only after the printers were added, so that they
    // start from this machine's list. Tests that add printers or make a machine of their own have
    // to repeat these steps.
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    dir_ = machine_.folder() / "work";
    temp_ = machine_.folder() / "tmp";
    fs::create_directories(dir_);
    fs::create_directories(temp_);
    transcript_ = (dir_ / "transcript.jsonl").string();
    const char* tmp = std::getenv("TMPDIR");
    // An optional keeps "not set" apart from "set to an empty text", so TearDown can put back
    // either state exactly.
    oldTmp_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
    setenv("TMPDIR", temp_.c_str(), 1);
    setenv("LMD_UI", "headless", 1);
    setenv("LMD_UI_TRANSCRIPT", transcript_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LMD_UI_SCRIPT");
    unsetenv("LMD_UI_TRANSCRIPT");
    if (oldTmp_)
      setenv("TMPDIR", oldTmp_->c_str(), 1);
    else
      unsetenv("TMPDIR");
    plat::ui::ResetBackend();
  }

  // The root attributes are pasted directly behind the title, so a caller has to begin them with a
  // space. Without a file name each call overwrites job.lmd in the work folder; the path returned
  // goes straight into the program's arguments.
  std::string writeDoc(const std::string& body, const std::string& rootAttrs = "", const fs::path& file = {}) {
    const fs::path f = file.empty() ? dir_ / "job.lmd" : file;
    std::ofstream(f) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lmd title=\"Job\"" << rootAttrs << ">" << body
                     << "</lmd>";
    return f.string();
  }

  // Runs the program once and returns its exit status. The script is written and named in the
  // environment before the backend is reset, so that the backend made for this run reads it. An
  // empty script is a run in which nobody touches the window: the preview then closes when the
  // script has ended.
  int run(const std::vector<std::string>& args, const std::string& script,
          std::function<void(TFormMain&)> prepareForm = {}) {
    const std::string file = (dir_ / "script.jsonl").string();
    std::ofstream(file) << script;
    setenv("LMD_UI_SCRIPT", file.c_str(), 1);
    // Each run begins without a transcript, so events() and lastControl() speak of the latest run
    // only. A run that writes no event leaves no old ones to be mistaken for its own.
    fs::remove(transcript_);
    plat::ui::ResetBackend();
    std::vector<std::u16string> a;
    for (const auto& s : args) a.push_back(plat::Utf8ToUtf16(s));
    TRunOptions options;
    options.prepareBook = [this](CBook& b) {
      // Sends every report and page action to the test's server. The short retry pause keeps runs
      // with failing requests from taking long.
      b.browser.setApiUrl(server_.api());
      b.browser.setRetryPause(1);
    };
    options.prepareForm = std::move(prepareForm);
    return runLmprint(a, options);
  }

  // Reads the file anew at each call, so it can also be used in the middle of a run. A file that
  // does not exist gives an empty list.
  std::vector<json> transcript() const {
    std::ifstream in(transcript_);
    std::vector<json> out;
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }
  // The text added to failure messages: all events, then all requests. requests() is not const
  // because it takes the lock, hence the cast.
  std::string dump() const {
    std::string s;
    for (const json& e : transcript()) s += e.dump() + "\n";
    for (const auto& r : const_cast<Server&>(server_).requests()) s += r + "\n";
    return s;
  }
  // The events of one kind in order.
  std::vector<json> events(const std::string& kind) const {
    std::vector<json> out;
    for (const json& e : transcript())
      if (e["event"] == kind) out.push_back(e);
    return out;
  }
  // A control as the last "controls" event showed it.
  json lastControl(const std::string& name) const {
    json found;
    for (const json& e : events("controls"))
      for (const json& c : e["controls"])
        if (c["name"] == name) found = c;
    return found;
  }
  // The successive different texts of a control.
  std::vector<std::string> texts(const std::string& name) const {
    std::vector<std::string> out;
    for (const json& e : events("controls"))
      for (const json& c : e["controls"])
        if (c["name"] == name && (out.empty() || out.back() != c["text"])) out.push_back(c["text"]);
    return out;
  }
  // The manifests of the printer's finished jobs.
  std::vector<json> jobs(const std::u16string& printer) const {
    // A printer that never had a job has no folder and gives an empty list. The folder is read in
    // no fixed order, so a test that looks into a manifest first makes sure that there is just
    // one.
    std::vector<json> out;
    const fs::path folder = plat::gdi::JobFolder(printer);
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".json") out.push_back(json::parse(std::ifstream(e.path())));
    return out;
  }

  plat::testing::MachineFixture machine_;
  Server server_;
  fs::path dir_, temp_;
  std::string transcript_;
  std::optional<std::string> oldTmp_;
};

TEST_F(PreviewTest, APersonPagesPicksPrinterRangeAndCopiesThenPrints) {
  const std::string doc = writeDoc(kEvents + kPages);
  // The left button goes forward here and the right one back. From page 1, Left gives 2, End gives
  // 3 and Left stays at 3; "x" with Enter falls back to the page shown, 3; Start gives 1 and Right
  // stays there. The texts and colours expected below follow this path.
  const std::string script = click("SpeedButtonLeftPage") + click("SpeedButtonEndPage") +
                             click("SpeedButtonLeftPage") + input("EditNowPage", "text", "x") +
                             input("EditNowPage", "key", "Enter") + click("SpeedButtonStartPage") +
                             click("SpeedButtonRightPage") + input("ComboBoxPrinter", "select", 1) +
                             click("RadioButtonPages") + input("SpinEditPageFrom", "text", "2") +
                             input("SpinEditPageTo", "text", "3") + input("SpinEditCopies", "text", "2") +
                             click("ActionPrint");
  EXPECT_EQ(run({doc, "-s", "S1", "-ln", "en", "-v", "3.0304"}, script), 0);

  const auto shown = events("windowShown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["caption"], "Lumeq");
  // The empty text at the front is the page box before the document is loaded.
  EXPECT_EQ(texts("EditNowPage"), (std::vector<std::string>{"", "1", "2", "3", "x", "3", "1"}));
  EXPECT_EQ(lastControl("LabelTotalPage")["text"], "/3");
  EXPECT_EQ(lastControl("ComboBoxPrinter")["items"], (json{"Front", "Back"}));
  EXPECT_EQ(lastControl("ComboBoxPrinter")["selected"], 1);

  // The preview pictures: one per page change, the page fitted into the page area.
  std::vector<uint32_t> colours;
  for (const json& img : events("image")) {
    // The page is as high as the area allows: 435 pixels, and 435 * 210 / 297 = 307.6, cut to 307.
    EXPECT_EQ(img["width"], 307);
    EXPECT_EQ(img["height"], 435);
    const uint32_t c = centreColour(img["file"]);
    // Repaints of the same page are folded, so only page changes count. The left click on the last
    // page adds no colour.
    if (colours.empty() || colours.back() != c) colours.push_back(c);
  }
  EXPECT_EQ(colours, (std::vector<uint32_t>{kRed, kGreen, kBlue, kRed}));

  // Pages 2 and 3, two uncollated copies each, on the printer picked.
  EXPECT_TRUE(jobs(u"Front").empty());
  const auto printed = jobs(u"Back");
  ASSERT_EQ(printed.size(), 1u);
  // Two pages, 2 and 3, with two copies each make four.
  EXPECT_EQ(printed[0]["pageCount"], 4);
  EXPECT_EQ(printed[0]["document"], "Job");
  EXPECT_EQ(printed[0]["aborted"], false);

  // Copies that are not collated are reported as copy=2 with collate=1; collated ones would be the
  // other way round. The version given with -v becomes lmver in the reports, while the page opened
  // afterwards gets only the job's parameters.
  EXPECT_EQ(server_.requests(), (std::vector<std::string>{
                                    "report http://h.test/open?lmver=3.0304",
                                    "report http://h.test/start?lmver=3.0304",
                                    "report http://h.test/end?x=1&lmver=3.0304&copy=2&collate=1&from=2&to=3",
                                    "go http://h.test/done?copy=2&collate=1&from=2&to=3 []",
                                }));
  // The close timer ends the program after the print.
  const auto all = transcript();
  EXPECT_EQ(all.back()["event"], "windowClosed");
  // The document lies in the work folder and not in the temporary one, so the run leaves it even
  // though it has a session.
  EXPECT_TRUE(fs::exists(doc));
}

// A landscape page is fitted to the page area's width; the window comes to the front when it is shown.
TEST_F(PreviewTest, ALandscapePageFitsThePageAreaAndTheWindowComesToTheFront) {
  EXPECT_EQ(run({writeDoc(kPages, " orientation=\"landscape\""), "-ln", "en"}, ""), 0);
  const auto images = events("image");
  ASSERT_FALSE(images.empty());
  for (const json& img : images) {
    EXPECT_EQ(img["width"], TFormMain::kScrollBoxWidth - 15);
    // On its side the page is 297 wide and 210 high, so the height follows from the width. One
    // pixel of difference is allowed for rounding.
    EXPECT_NEAR(img["height"].get<double>(), img["width"].get<double>() * 210 / 297, 1);
  }
  std::vector<bool> topmost;
  for (const json& e : events("windowTopmost"))
    if (e["window"] == "FormMain") topmost.push_back(e["topmost"]);
  // Topmost is set and taken back at once: the window is brought to the front but does not stay
  // above the others.
  EXPECT_EQ(topmost, (std::vector<bool>{true, false}));
}

TEST_F(PreviewTest, RangeCopiesAndCollationOfThePrint) {
  struct Case {
    const char* name;
    std::string script;
    int sheets;
    std::string params;
  };
  // The second case types 2 without Enter, so page 1 is still shown, yet the page printed is 2. In
  // the third, two pages twice make four sheets, reported as copy=1 with collate=2. In the last,
  // the "x" is no number and the range starts at page 1, so all three pages print.
  const Case cases[] = {
      {"all pages", click("ActionPrint"), 3, "copy=1&collate=1&from=1&to=3"},
      {"the page typed in the page box, not the one shown",
       input("EditNowPage", "text", "2") + click("RadioButtonSelection") + click("ActionPrint"), 1,
       "copy=1&collate=1&from=2&to=2"},
      {"collated copies of a range",
       click("RadioButtonPages") + input("SpinEditPageTo", "text", "2") + input("SpinEditCopies", "text", "2") +
           click("CheckBoxCollate") + click("ActionPrint"),
       4, "copy=1&collate=2&from=1&to=2"},
      {"a range box that is not a number", click("RadioButtonPages") + input("SpinEditPageFrom", "text", "x") +
                                               click("ActionPrint"),
       3, "copy=1&collate=1&from=1&to=3"},
  };
  const std::string doc =
      writeDoc("<event type=\"PRINTEND\" report=\"http://h.test/end\" to=\"_STAY\"/>" + kPages);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The job folder is emptied for each case, because the manifests of the earlier runs would
    // spoil the count of one.
    fs::remove_all(plat::gdi::JobFolder(u"Front"));
    EXPECT_EQ(run({doc, "-s", "S1", "-v", "3"}, c.script), 0);
    const auto printed = jobs(u"Front");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["pageCount"], c.sheets);
    // The last request can be compared directly, because "_STAY" sends no page action after the
    // print-end report.
    EXPECT_EQ(server_.requests().back(), "report http://h.test/end?lmver=3&" + c.params);
    // The print-end event says stay: the window closes all the same, without a cancel report.
    EXPECT_EQ(events("windowClosed").size(), 1u);
    // No scriptEnd event means that the window closed by itself after the print, and not because
    // the script ran out.
    EXPECT_TRUE(events("scriptEnd").empty());
  }
}

// The page opened after a print: the target, and the job's parameters after "?" when the target holds no "?"
// past its first character, else after "&"; none for a target beginning with "_".
TEST_F(PreviewTest, ThePrintEndTargetCarriesTheJobsParameters) {
  const std::string params = "copy=1&collate=1&from=1&to=3";
  const struct {
    const char* to;
    std::string request;
  } cases[] = {
      {"http://h.test/done", "go http://h.test/done?" + params + " []"},
      {"http://h.test/done?a=b", "go http://h.test/done?a=b&" + params + " []"},
      {"?a=1", "go ?a=1?" + params + " []"},
      {"?a=1?b", "go ?a=1?b&" + params + " []"},
      {"/docs/next", "go docs/next?" + params + " []"},
      {"_BACK", "back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string doc = writeDoc(std::string("<event type=\"PRINTEND\" to=\"") + c.to + "\"/>" + kPages,
                                     " auto-print=\"true\"");
    const size_t before = server_.requests().size();
    EXPECT_EQ(run({doc, "-s", "S1", "-v", "3"}, ""), 0);
    const auto requests = server_.requests();
    // Without this check, a run that sent nothing would be judged by the last request of the case
    // before it.
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests.back(), c.request);
  }
}

TEST_F(PreviewTest, ThePrinterNamedOnTheCommandLineIsPreselectedExactly) {
  struct Case {
    const char* printer;
    int selected;
  };
  // The name must match in letter case too: "back" finds nothing and leaves the default printer,
  // index 0, selected, just like a name that does not exist.
  const Case cases[] = {{"Back", 1}, {"back", 0}, {"Nowhere", 0}};
  const std::string doc = writeDoc(kPages);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    // The printer picked in one case must not be the current one in the next, or "back" after
    // "Back" could seem to match.
    ResetPrinter();
    VpPrinter().ForceUpdate();
    EXPECT_EQ(run({doc, "-pn", c.printer}, ""), 0);
    EXPECT_EQ(lastControl("ComboBoxPrinter")["selected"], c.selected);
  }
}

TEST_F(PreviewTest, OptionsShowTheVersionAndThePrinterProperties) {
  const std::string doc = writeDoc(kPages);
  const std::string script =
      click("ButtonVersion") /* still folded away */ + click("CategoryPanelOptions") + click("ButtonVersion") +
      json{{"kind", "input"}, {"window", "FormInfo"}, {"control", "Button1"}, {"action", "click"}}.dump() + "\n" +
      json{{"kind", "dialog"}, {"name", "driverProperties"}, {"answer", "ok"}, {"copies", 3}}.dump() + "\n" +
      click("ActionPrinterProperty");
  EXPECT_EQ(run({doc, "-ln", "en", "-v", "3.0304"}, script), 0);
  std::vector<json> boxes;
  for (const json& e : events("windowShown"))
    if (e["window"] == "FormInfo") boxes.push_back(e);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["caption"], "Version info");
  const auto dialogs = events("dialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]["name"], "driverProperties");
  EXPECT_EQ(dialogs[0]["answer"], "ok");
  EXPECT_EQ(dialogs[0]["owner"], "FormMain");  // shown over the main window
  EXPECT_EQ(lastControl("ButtonOpenFile")["visible"], false);  // a document was loaded
  EXPECT_EQ(lastControl("ButtonVersion")["visible"], true);
}

TEST_F(PreviewTest, TheAdjustmentDialogShowsWhatWasTypedBeforeCancel) {
  const std::string doc = writeDoc(kPages);
  // Each dialog answer stands before the click that opens the dialog. Only the first types into
  // the box; the second says nothing about it, so a 7 found afterwards was kept from the first
  // showing.
  const std::string script =
      click("CategoryPanelOptions") +
      json{{"kind", "dialog"}, {"name", "adjustPosition"}, {"answer", "cancel"}, {"down", "7"}}.dump() + "\n" +
      click("ButtonSettingPrintPosition") +
      json{{"kind", "dialog"}, {"name", "adjustPosition"}, {"answer", "cancel"}}.dump() + "\n" +
      click("ButtonSettingPrintPosition");
  EXPECT_EQ(run({doc, "-ln", "en"}, script), 0);
  const auto dialogs = events("dialog");
  ASSERT_EQ(dialogs.size(), 2u);
  for (const json& d : dialogs) EXPECT_EQ(d["owner"], "FormMain");
  // The second showing was not reloaded: the box still holds the text typed and cancelled.
  EXPECT_EQ(FormAdjust().EditDown, u"7");
  // Read afresh from the store: neither cancelled showing wrote the 7.
  EXPECT_EQ(CPrinterSettings(u"Front").settingDown, 0);
}

TEST_F(PreviewTest, CancelReportsAndGoesBack) {
  const std::string doc = writeDoc(kEvents + kPages);
  EXPECT_EQ(run({doc, "-s", "S1", "-v", "3"}, click("ActionCancel")), 0);
  // The print-start report does not appear, since nothing was begun. After the cancel report the
  // "_BACK" of the event is carried out.
  EXPECT_EQ(server_.requests(), (std::vector<std::string>{"report http://h.test/open?lmver=3",
                                                          "report http://h.test/cancel?lmver=3", "back"}));
  EXPECT_EQ(events("windowHidden").size(), 1u);
  EXPECT_EQ(events("windowClosed").size(), 1u);
  EXPECT_TRUE(jobs(u"Front").empty());
}

// A preview closed without printing in a run started by hand says on stderr that the job did not print and why,
// once, and the run ends as any other (status 0); a server's job tells its page instead.
TEST_F(PreviewTest, APreviewClosedWithoutPrintingSaysWhyWhenRunByHand) {
  const std::string headless =
      "lmprint: the job did not print: the preview was closed without printing: it runs headless, and the script "
      "that LMD_UI_SCRIPT names has no input left for it (a click on Print prints it)\n";
  const struct Case {
    const char* name;
    bool session;
    std::string script;
    bool noDisplay;  // LMD_UI, DISPLAY and WAYLAND_DISPLAY not set
    std::string said;
    bool noScript = false;  // LMD_UI_SCRIPT not set
  } cases[] = {
      {"the script's end", false, "", false, headless},
      {"the script's end, a server's job", true, "", false, ""},
      {"a click on Cancel", false, click("ActionCancel"), false,
       "lmprint: the job did not print: the preview was closed without printing (cancelled)\n"},
      {"no script", false, "", false,
       "lmprint: the job did not print: the preview was closed without printing: it runs headless, and "
       "LMD_UI_SCRIPT names no script to click Print in it\n",
       true},
      {"no display", false, "", true, "lmprint: the job did not print: no display for the window: DISPLAY and "
                                      "WAYLAND_DISPLAY are not set; the print is cancelled\n"},
  };
  // Only the last case leaves a manifest in Front's folder. Its place at the end keeps the count
  // of the earlier cases at zero, as the folder is not emptied between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{writeDoc(kEvents + kPages)};
    if (c.session) args.insert(args.end(), {"-s", "S1"});
    // The three variables are noted for every case and removed only for the one without a display.
    // Those that had a value get it back right after the run, before anything is checked.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LMD_UI"}) {
      const char* v = std::getenv(name);
      kept.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      if (c.noDisplay) unsetenv(name);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(args, c.script,
                  [&c](TFormMain&) {
                    // run() itself sets LMD_UI_SCRIPT, so the variable can only be taken away
                    // later, in this hook, when the backend has already been reset.
                    if (c.noScript) unsetenv("LMD_UI_SCRIPT");
                  }),
              0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    for (const auto& [name, v] : kept)
      if (v) setenv(name, v->c_str(), 1);
    // Everything from the first such message to the end of stderr is compared, so the same message
    // said twice, or anything after it, fails. Other output before it is ignored.
    const size_t from = err.find("lmprint: the job did not print");
    EXPECT_EQ(from == std::string::npos ? "" : err.substr(from), c.said) << err;
    EXPECT_EQ(jobs(u"Front").size(), c.noDisplay ? 1u : 0u);  // a cancel leaves no manifest
  }
}

// Without a display nobody can see the preview: the run says so in its log and cancels, as a person would.
TEST_F(PreviewTest, APreviewWithoutADisplayIsCancelledWithAnError) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::optional<std::string> savedDisplay = display ? std::optional<std::string>(display) : std::nullopt;
  const std::optional<std::string> savedWayland = wayland ? std::optional<std::string>(wayland) : std::nullopt;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const struct {
    const char* ui;  // LMD_UI; null: not set
    // Whether the run has to complain. Headless needs no display, so there the preview opens,
    // finds an empty script and is cancelled without an error; the page hears the same requests
    // either way.
    bool error;
  } cases[] = {{nullptr, true}, {"headless", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ui ? c.ui : "LMD_UI not set");
    if (c.ui) setenv("LMD_UI", c.ui, 1);
    else unsetenv("LMD_UI");
    const size_t sent = server_.requests().size();
    const std::string doc = writeDoc(kEvents + kPages);
    // The log is shared by all runs in the process, so only lines added from here on count.
    const size_t before = lmp::log.list().lines().size();
    EXPECT_EQ(run({doc, "-s", "S1", "-v", "3"}, ""), 0);
    size_t errors = 0;
    for (size_t i = before; i < lmp::log.list().lines().size(); ++i) {
      const std::string line = plat::Utf16ToUtf8(lmp::log.list().lines()[i]);
      // Adds 1 for a line that is an error and also names the missing display. One such line is
      // expected, so an error logged twice fails as well.
      errors += line.find("ERROR[") != std::string::npos && line.find("no display") != std::string::npos;
    }
    EXPECT_EQ(errors, c.error ? 1u : 0u);
    const auto requests = server_.requests();
    EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<std::ptrdiff_t>(sent), requests.end()),
              (std::vector<std::string>{"report http://h.test/open?lmver=3", "report http://h.test/cancel?lmver=3",
                                        "back"}));
    // Nothing was printed, and the job's manifest says why.
    const auto printed = jobs(u"Front");
    if (c.error) {
      ASSERT_EQ(printed.size(), 1u) << dump();
      EXPECT_EQ(printed[0]["aborted"], true);
      EXPECT_EQ(printed[0]["warnings"],
                json::array({{{"kind", "not printed"},
                              {"reason", "no display for the window: DISPLAY and WAYLAND_DISPLAY are not set; the "
                                         "print is cancelled"}}}));
      // Cleared so that the headless case, which must leave no manifest, does not find this one.
      fs::remove_all(plat::gdi::JobFolder(u"Front"));
    } else {
      EXPECT_TRUE(printed.empty());
    }
  }
  // LMD_UI is put back to headless whichever case came last, and the display variables only if
  // they were set before.
  setenv("LMD_UI", "headless", 1);
  if (savedDisplay) setenv("DISPLAY", savedDisplay->c_str(), 1);
  if (savedWayland) setenv("WAYLAND_DISPLAY", savedWayland->c_str(), 1);
}

TEST_F(PreviewTest, ACloseDuringAReportRunsAfterItReturns) {
  struct Case {
    const char* name;
    std::string events;
    std::string script;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {"close timer during the print-end report",
       "<event type=\"PRINTEND\" report=\"http://h.test/slow-end\" to=\"http://h.test/done\"/>",
       click("ActionPrint"),
       {"report http://h.test/slow-end?lmver=&copy=1&collate=1&from=1&to=3", "go http://h.test/done?copy=1&collate=1&from=1&to=3 []"}},
      {"close box during the cancel report",
       "<event type=\"PRINTCANCEL\" report=\"http://h.test/slow-cancel\" to=\"_BACK\"/>",
       click("ActionCancel") + input("", "close", nullptr, true),
       {"report http://h.test/slow-cancel?lmver=", "back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool closedBeforeAction = false;
    // Runs on the server's side when the page action arrives and looks at the transcript file as
    // it is at that moment. A windowClosed already written means that the window went before the
    // report had returned and the action was sent.
    server_.atAction = [&] {
      for (const json& e : transcript())
        if (e["event"] == "windowClosed") closedBeforeAction = true;
    };
    const std::string doc = writeDoc(c.events + kPages);
    EXPECT_EQ(run({doc, "-s", "S1"}, c.script), 0);
    server_.atAction = nullptr;
    std::vector<std::string> requests = server_.requests();
    // The server still holds the requests of the case before, so only as many as expected are
    // taken from the end. The minimum keeps the start inside the list when fewer came.
    const std::vector<std::string> tail(requests.end() - std::min(requests.size(), c.requests.size()), requests.end());
    EXPECT_EQ(tail, c.requests);
    EXPECT_FALSE(closedBeforeAction);
    EXPECT_EQ(events("windowClosed").size(), 1u);
    EXPECT_EQ(transcript().back()["event"], "windowClosed");
  }
}

TEST_F(PreviewTest, CaptionsInBothLanguages) {
  struct Caption {
    const char* control;
    const char* en;
    const char* ja;
  };
  const Caption captions[] = {
      {"ActionPrint", "Print", "印刷"},
      {"ActionCancel", "Cancel", "キャンセル"},
      {"ActionPrinterProperty", "Properties", "プロパティ"},
      {"CategoryPanelPrinter", "Printer", "プリンタ"},
      {"CategoryPanelPrintRange", "Print Range", "印刷範囲"},
      {"CategoryPanelCopies", "Copies", "コピー"},
      {"CategoryPanelOptions", "Options", "オプション"},
      {"ButtonVersion", "Version", "バージョン"},
      {"ButtonOpenFile", "Open File", "ファイルを開く"},
      {"ButtonSettingPrintPosition", "Adjust printing margin", "印刷位置設定"},
      {"RadioButtonAll", "All", "すべて"},
      {"RadioButtonPages", "Pages", "ページ指定"},
      {"RadioButtonSelection", "Selection", "現在のページ"},
      {"LabelNumberOfCopies", "Copies", "部数"},
      {"CheckBoxCollate", "Collate", "部単位"},
      {"LabelPage", "Page", "ページ"},
      {"LabelNowLoading", "Loading...", "読み込み中..."},
      {"LabelPageRange", "～", "～"},
  };
  const std::string doc = writeDoc(kPages);
  for (const bool ja : {true, false}) {
    // Without -ln the program speaks Japanese; "-ln en" switches it to English. The window title
    // is the same in both.
    std::vector<std::string> args = {doc};
    if (!ja) args.insert(args.end(), {"-ln", "en"});
    EXPECT_EQ(run(args, ""), 0);
    EXPECT_EQ(events("windowShown").at(0)["caption"], "Lumeq");
    for (const Caption& c : captions) EXPECT_EQ(lastControl(c.control)["text"], ja ? c.ja : c.en) << c.control;
    EXPECT_EQ(FormAdjust().Caption, ja ? u"印刷位置調整" : u"Adjusting position");
    // Nobody left to use the window: it is closed as by its close box.
    EXPECT_EQ(events("scriptEnd").size(), 1u);
  }
}

TEST_F(PreviewTest, TheDialogElementPresetsAndLocksTheControls) {
  // A from and a to switch the choice to the page range, and sort ticks the collate box. Locking
  // the print range disables the two page boxes only: copies and Print stay usable. No input is
  // given, so what is checked is the state the document alone brings about.
  const std::string doc =
      writeDoc("<dialog copy=\"2\" from=\"2\" to=\"3\" enablePrintRange=\"false\" sort=\"true\"/>" + kPages);
  EXPECT_EQ(run({doc}, ""), 0);
  EXPECT_EQ(lastControl("RadioButtonPages")["checked"], true);
  EXPECT_EQ(lastControl("RadioButtonAll")["checked"], false);
  EXPECT_EQ(lastControl("SpinEditPageFrom")["text"], "2");
  EXPECT_EQ(lastControl("SpinEditPageTo")["text"], "3");
  EXPECT_EQ(lastControl("SpinEditCopies")["text"], "2");
  EXPECT_EQ(lastControl("CheckBoxCollate")["checked"], true);
  EXPECT_EQ(lastControl("SpinEditPageFrom")["enabled"], false);
  EXPECT_EQ(lastControl("SpinEditPageTo")["enabled"], false);
  EXPECT_EQ(lastControl("SpinEditCopies")["enabled"], true);
  EXPECT_EQ(lastControl("ActionPrint")["enabled"], true);
}

TEST_F(PreviewTest, AutoPrintPrintsWithoutAWindow) {
  // The to of 1 lies below the from of 2 and is not used: printing goes on to the last page, as
  // the report's from=2 and to=3 show. Pages 2 and 3 three times make the six pages counted below.
  const std::string doc = writeDoc(kEvents + "<dialog copy=\"3\" from=\"2\" to=\"1\" visible=\"false\"/>" + kPages,
                                   " auto-print=\"true\"");
  EXPECT_EQ(run({doc, "-s", "S1", "-v", "3"}, ""), 0);
  EXPECT_TRUE(events("windowShown").empty()) << dump();
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["pageCount"], 6);  // pages 2 and 3, three copies each
  // With no window the order is fixed: open is request 0, start is 1 and end is 2.
  EXPECT_EQ(server_.requests().at(2), "report http://h.test/end?x=1&lmver=3&copy=3&collate=1&from=2&to=3");
}

// A run of the program that shows no window loads no window backend, also with a display named: the GTK
// module and GTK stay out of the process; a document without pictures or vertical text loads no picture decoder
// and no shaper either, and a job kept as written no PDF library. SQLite is the machine layer's own, in no library
// of its own.
TEST_F(PreviewTest, APrintWithoutWindowsLoadsNoWindowLibraries) {
  const std::string doc = writeDoc(kPages, " auto-print=\"true\"");
  const fs::path loaded = dir_ / "loaded.txt";
  for (const char* ui : {"headless", ""}) {
    SCOPED_TRACE(*ui ? ui : "a display named");
    // The loader adds the process number to the name of its output file, so files are matched by
    // their beginning. Those of the pass before are removed, or their libraries would be counted
    // for this one.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("loaded.txt", 0) == 0) fs::remove(e.path());
    // LD_DEBUG=files makes the dynamic loader list each library it opens, also those opened while
    // the program runs. The program is started as a process of its own, because this test process
    // has loaded libraries for other reasons. The second pass names a display without needing one
    // to exist.
    const std::string command = std::string("env -u LMD_PDF_TIDY ") +
                                (*ui ? "LMD_UI=headless DISPLAY=" : "-u LMD_UI DISPLAY=:99 ") +
                                " LD_DEBUG=files LD_DEBUG_OUTPUT='" + loaded.string() + "' '" LMD_BIN_DIR "/lmprint' '" +
                                doc + "' > /dev/null 2>&1";
    writeDoc(kPages, " auto-print=\"true\"");
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string all;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("loaded.txt", 0) == 0) {
        std::ifstream in(e.path());
        all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    // Shows that the trace was written and read. With an empty trace every search below would find
    // nothing and pass.
    EXPECT_NE(all.find("libwinplat_ui.so"), std::string::npos);  // what was loaded is listed
    EXPECT_EQ(all.find("libwinplat_ui_gtk.so"), std::string::npos);
    EXPECT_EQ(all.find("libgtk-3.so"), std::string::npos);
    EXPECT_EQ(all.find("libgdk_pixbuf-2.0.so"), std::string::npos);
    EXPECT_EQ(all.find("libgio-2.0.so"), std::string::npos);
    EXPECT_EQ(all.find("libharfbuzz.so"), std::string::npos);
    EXPECT_EQ(all.find("libwinplat_tidy.so"), std::string::npos);
    EXPECT_EQ(all.find("libqpdf.so"), std::string::npos);
    EXPECT_EQ(all.find("libsqlite3.so"), std::string::npos);
  }
  // Both passes really printed, one job each, so the libraries were not missing merely because the
  // run ended early.
  EXPECT_EQ(jobs(u"Front").size(), 2u);
}

// After a print, Print is on again exactly when every picture could be fetched, also when the printers went
// away while it printed.
TEST_F(PreviewTest, AfterAPrintOnlyAMissingPictureKeepsPrintOff) {
  // Runs on the server's side while the program waits for the answer to its print-start report.
  // The work is posted to the event loop, which keeps turning during that wait, and the answer is
  // held back until the printers are gone.
  server_.atReport = [](const std::string& url) {
    if (url.find("/start") == std::string::npos) return;
    // Shared between this hook and the posted work, so the promise still exists if the wait below
    // runs out of time first.
    auto gone = std::make_shared<std::promise<void>>();
    plat::ui::Post([gone] {
      for (const char16_t* name : {u"Front", u"Back"}) {
        HANDLE h = nullptr;
        // Deleting a printer needs a handle opened with full access; without these defaults the
        // handle would not allow it.
        PRINTER_DEFAULTSW admin{nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (OpenPrinterW(name, &h, &admin)) {
          DeletePrinter(h);
          ClosePrinter(h);
        }
      }
      // The change is announced and handled before the promise is kept, so the window's printer
      // list is already empty when the report gets its answer and printing goes on.
      plat::ui::BroadcastSettingChange(u"windows");
      plat::ui::ProcessPendingEvents();
      gone->set_value();
    });
    // The limit keeps a loop that never runs the posted work from hanging the test.
    gone->get_future().wait_for(std::chrono::seconds(5));
  };
  EXPECT_EQ(run({writeDoc(kEvents + kPages), "-s", "S1"}, click("ActionPrint")), 0);
  server_.atReport = nullptr;
  EXPECT_EQ(lastControl("ComboBoxPrinter")["items"], json::array()) << dump();
  EXPECT_EQ(lastControl("ActionPrint")["enabled"], true);
}

TEST_F(PreviewTest, AMissingPictureIsShownInsteadOfThePageAndStopsPrinting) {
  const std::string missing =
      "<page><svg><image xlink:href=\"missing.png\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  // Preview: the note instead of the page, and no printing.
  EXPECT_EQ(run({writeDoc(missing), "-ln", "en"}, click("ActionPrint")), 0);
  EXPECT_EQ(lastControl("LabelNowLoading")["text"], "failed to download a image file.\rmissing.png");
  EXPECT_EQ(lastControl("Image1")["visible"], false);
  EXPECT_EQ(lastControl("ActionPrint")["enabled"], false);
  EXPECT_TRUE(jobs(u"Front").empty());

  // Printing at once: the job is abandoned and the page told.
  EXPECT_EQ(run({writeDoc(kEvents + missing, " auto-print=\"true\""), "-s", "S1", "-v", "3"}, ""), 0);
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["aborted"], true);
  // Only the presence of the cancel report matters here, so it is searched for; other requests,
  // such as the one for the picture itself, may stand around it.
  const auto requests = server_.requests();
  EXPECT_NE(std::find(requests.begin(), requests.end(), "report http://h.test/cancel?lmver=3"), requests.end());
}

TEST_F(PreviewTest, TheDocumentsTrayFeedsTheSheets) {
  // Added after SetUp read the printers and made the new default, so the reset and update have to
  // be done once more.
  machine_.AddPrinter(PrinterSetup("Trays").Bin(7, "Upper").Bin(8, "Lower"), true);
  ResetPrinter();
  VpPrinter().AppHook(0x1A);
  VpPrinter().ForceUpdate();
  struct Case {
    const char* tray;
    int bin;
  };
  // The document's tray number counts the printer's trays from 0 in their order, and the job
  // carries the tray's own number: 0 gives 7 and 1 gives 8.
  for (const Case& c : {Case{"0", 7}, Case{"1", 8}}) {
    SCOPED_TRACE(c.tray);
    fs::remove_all(plat::gdi::JobFolder(u"Trays"));
    const std::string doc = writeDoc(kPages, std::string(" auto-print=\"true\" tray-number=\"") + c.tray + "\"");
    EXPECT_EQ(run({doc}, ""), 0);
    const auto printed = jobs(u"Trays");
    ASSERT_EQ(printed.size(), 1u);
    for (const json& p : printed[0]["pages"]) EXPECT_EQ(p["bin"], c.bin);
  }
}

TEST_F(PreviewTest, DocumentFileIsDeletedOnlyWhenItIsTheServersUpload) {
  struct Case {
    const char* name;
    bool inTemp;
    bool fromServer;
    bool byButton;
    bool deleted;
    bool broken = false;
  };
  // The file goes only if three things hold together: it lies in the temporary folder, the run has
  // a session, and it was named on the command line. Each of the three cases after the first
  // breaks one of them and keeps the file. The broken documents follow the same rule.
  const Case cases[] = {
      {"upload of a server job", true, true, false, true},
      {"started by hand", true, false, false, false},
      {"outside the temporary folder", false, true, false, false},
      {"chosen with Open File", true, true, true, false},
      // A document that cannot be read goes the same way.
      {"broken upload of a server job", true, true, false, true, true},
      {"broken file started by hand", true, false, false, false, true},
      {"broken file chosen with Open File", true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = (c.inTemp ? temp_ : dir_) / "zzAb12Cd";
    if (c.broken)
      std::ofstream(file) << "<lmd><page>";
    else
      writeDoc(kPages, "", file);
    std::vector<std::string> args;
    std::string script;
    if (c.byButton) {
      // An empty document argument opens the window with nothing loaded, which is what makes the
      // Open File button usable. The file's name is then given as the answer to the file dialog,
      // and that line stands before the click.
      args = {""};
      script = click("CategoryPanelOptions") +
               json{{"kind", "openFile"}, {"answer", file.string()}}.dump() + "\n" + click("ButtonOpenFile");
    } else {
      args = {file.string()};
    }
    if (c.fromServer) args.insert(args.end(), {"-s", "S1"});
    EXPECT_EQ(run(args, script), 0);
    EXPECT_EQ(fs::exists(file), !c.deleted);
    if (!c.broken) {
      EXPECT_EQ(lastControl("LabelTotalPage")["text"], "/3");  // the document was read either way
    }
    // Removes what a case rightly kept, so the next one starts without the file.
    fs::remove(file);
  }
}

// A printer the command line names that is not installed, and a printer filter that enables none, leave a
// warning naming them; the current printer stays, and nothing can be printed through the filter.
TEST_F(PreviewTest, UnknownPrintersAreReported) {
  const struct {
    const char* name;
    std::string body;
    std::vector<std::string> args;
    const char* warning;
  } cases[] = {
      {"-pn", kPages, {"-pn", "Nowhere"}, "-pn: the printer \"Nowhere\" is not installed;:the current printer \"Front\""},
      {"filter", "<printerFilter><disable printer=\"*\"/></printerFilter>" + kPages, {},
       "printerFilter: no installed printer is enabled by the document's printer filter (2 installed);:nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {writeDoc(c.body)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const size_t before = lmp::log.list().lines().size();
    EXPECT_EQ(run(args, ""), 0);
    size_t found = 0;
    for (size_t i = before; i < lmp::log.list().lines().size(); ++i)
      found += plat::Utf16ToUtf8(lmp::log.list().lines()[i]).find(c.warning) != std::string::npos;
    // Exactly one line: a warning left out and a warning given twice both fail.
    EXPECT_EQ(found, 1u) << dump();
  }
  // A printer that is installed leaves none.
  const size_t before = lmp::log.list().lines().size();
  EXPECT_EQ(run({writeDoc(kPages), "-pn", "Back"}, ""), 0);
  for (size_t i = before; i < lmp::log.list().lines().size(); ++i)
    EXPECT_EQ(plat::Utf16ToUtf8(lmp::log.list().lines()[i]).find("-pn:"), std::string::npos);
}

TEST_F(PreviewTest, ADefaultPrinterChangeRefreshesThePrinterList) {
  const std::string doc = writeDoc(kPages);
  EXPECT_EQ(run({doc, "-ln", "en"}, "",
                [this](TFormMain&) {
                  // Posted and not done at once, so it happens when the event loop runs. Making
                  // Third the default is what sends the change; the list then shows it in the
                  // order of adding, not at the front as the default.
                  plat::ui::Post([this] {
                    machine_.AddPrinter(PrinterSetup("Third"));
                    SetDefaultPrinterW(u"Third");
                  });
                }),
            0);
  EXPECT_EQ(lastControl("ComboBoxPrinter")["items"], (json{"Front", "Back", "Third"}));
}

}  // namespace

namespace {

// Every manifest under the spool folder, the printer's folder name beside it ("" for the spool folder itself).
std::vector<std::pair<std::string, json>> allManifests() {
  std::vector<std::pair<std::string, json>> out;
  const fs::path spool = plat::SpoolFolder();
  // A machine on which nothing was printed may have no spool folder, and iterating a missing one
  // would throw.
  if (!fs::is_directory(spool)) return out;
  for (const auto& e : fs::recursive_directory_iterator(spool)) {
    // jobs.json is the spooler's own count of job numbers and not a job.
    if (e.path().extension() != ".json" || e.path().filename() == "jobs.json") continue;
    const std::string folder = e.path().parent_path() == spool ? "" : e.path().parent_path().filename().string();
    out.emplace_back(folder, json::parse(std::ifstream(e.path())));
  }
  return out;
}

// The same line as input() builds, but for the print dialog, whose controls partly have the names
// of the main window's.
std::string dialogInput(const std::string& control, const std::string& action, const json& value = nullptr) {
  json j = {{"kind", "input"}, {"window", "FormPrintDialog"}, {"control", control}, {"action", action}};
  if (!value.is_null()) j["value"] = value;
  return j.dump() + "\n";
}

}  // namespace

// A machine without printers and one whose default printer is hidden, each with the three roads of a job: no
// crash; a job that did not print gets PRINTCANCEL and neither a print-end report nor a next action, and its
// manifest says why; a hidden default printer gives way to the first printer of the list, and the manifest says
// that too.
TEST_F(PreviewTest, JobsOnMachinesWithoutAUsableDefaultPrinter) {
  const std::string open = "report http://h.test/open?lmver=3", start = "report http://h.test/start?lmver=3",
                    cancel = "report http://h.test/cancel?lmver=3";
  const std::string end = "report http://h.test/end?x=1&lmver=3&copy=1&collate=1&from=1&to=3",
                    done = "go http://h.test/done?copy=1&collate=1&from=1&to=3 []";
  // What has to be done to get a job printed on each road. The cases name a road by its text,
  // which must match one of these exactly, because the search below uses what it finds without a
  // check.
  const struct Road {
    const char* name;
    std::string rootAttrs, body, script;
  } roads[] = {
      {"auto-print", " auto-print=\"true\"", "", ""},
      {"auto-print with a visible dialog", " auto-print=\"true\"", "<dialog visible=\"true\"/>",
       dialogInput("ActionPrint", "click")},
      {"preview, then Print", "", "", click("ActionPrint")},
  };
  const struct Case {
    const char* machine;
    const char* road;
    std::vector<std::string> requests;
    const char* folder;  // where the job's manifest lands; null: none
    bool aborted;
    json warning;
  } cases[] = {
      // Print cannot be pressed without printers: the dialog and the preview are cancelled by their close box.
      {"none", "auto-print", {open, start, cancel}, "", true,
       {{"kind", "not printed"}, {"reason", "CheckNoPrinter: No Printer"}}},
      {"none", "auto-print with a visible dialog", {open, cancel, "back"}, nullptr, false, nullptr},
      {"none", "preview, then Print", {open, cancel, "back"}, nullptr, false, nullptr},
      {"hidden default", "auto-print", {open, start, end, done}, "Second", false,
       {{"kind", "printer"}, {"asked", "Office"}, {"used", "Second"},
        {"reason", "the default printer is hidden; the first printer of the list is used"}}},
      {"hidden default", "auto-print with a visible dialog", {open, start, end, done}, "Second", false,
       {{"kind", "printer"}, {"asked", "Office"}, {"used", "Second"},
        {"reason", "the default printer is hidden; the first printer of the list is used"}}},
      {"hidden default", "preview, then Print", {open, start, end, done}, "Second", false,
       {{"kind", "printer"}, {"asked", "Office"}, {"used", "Second"},
        {"reason", "the default printer is hidden; the first printer of the list is used"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.machine) + ", " + c.road);
    // A machine for each case, on top of the fixture's own: the printers and manifests of the case
    // before are out of sight, so the manifests can simply be counted. The printer objects are
    // then reset to the new list.
    plat::testing::MachineFixture machine;
    if (std::string(c.machine) == "hidden default") {
      machine.AddPrinter(PrinterSetup("Office").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN), true);
      machine.AddPrinter(PrinterSetup("Second"));
      machine.AddPrinter(PrinterSetup("Third"));
    }
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    const Road& road = *std::find_if(std::begin(roads), std::end(roads),
                                     [&](const Road& r) { return std::string(r.name) == c.road; });
    const size_t before = server_.requests().size();
    EXPECT_EQ(run({writeDoc(kEvents + road.body + kPages, road.rootAttrs), "-s", "S1", "-v", "3"}, road.script), 0);
    const auto all = server_.requests();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.requests) << dump();
    const auto manifests = allManifests();
    if (!c.folder) {
      // A dialog or preview that was merely closed began no job, so there is no manifest at all,
      // not even an aborted one.
      EXPECT_TRUE(manifests.empty()) << dump();
      continue;
    }
    if (manifests.size() != 1u) {
      ADD_FAILURE() << manifests.size() << " manifests\n" << dump();
      continue;
    }
    EXPECT_EQ(manifests[0].first, c.folder);
    const json& m = manifests[0].second;
    EXPECT_EQ(m["document"], "Job");
    EXPECT_EQ(m["aborted"], c.aborted);
    // An aborted job counts no page here, because it had no printer to begin one on.
    EXPECT_EQ(m["pageCount"], c.aborted ? 0 : 3);
    // The whole list is compared, so a second note beside the expected one fails too.
    EXPECT_EQ(m["warnings"], json::array({c.warning}));
  }
}

// The print dialog prints on the printer chosen in its list, also without Properties pressed first.
TEST_F(PreviewTest, ThePrintDialogPrintsOnThePrinterChosenInItsList) {
  // The script picks index 1, Back, and prints at once. Back must get the job, and Front, the
  // default, must stay without one.
  const std::string body = "<dialog visible=\"true\"/>" + kPages;
  EXPECT_EQ(run({writeDoc(body, " auto-print=\"true\"")},
                dialogInput("ComboBoxPrinter", "select", 1) + dialogInput("ActionPrint", "click")),
            0);
  EXPECT_TRUE(jobs(u"Front").empty()) << dump();
  EXPECT_EQ(jobs(u"Back").size(), 1u) << dump();
}

// The dialog element's copies and range in both windows, one rule: maxCopy is the copies box's maximum, so a
// preset above it prints that many; the range boxes hold from and to as given, so a first page beyond the
// document prints nothing.
TEST_F(PreviewTest, TheDialogElementsCopiesAndRangeRuleBothWindows) {
  const struct {
    const char* window;
    std::string rootAttrs, visible, print;
  } windows[] = {
      {"FormMain", "", "false", click("ActionPrint")},
      {"FormPrintDialog", " auto-print=\"true\"", "true", dialogInput("ActionPrint", "click")},
  };
  const struct {
    const char* name;
    std::string dialog;
    const char *copies, *from, *to;
    // The box and the report can differ. For from 2 and to 7 the box keeps 7, but the report says
    // to=3, the last page there is. With from 5 in a document of three pages nothing prints, and
    // still a print-end report is sent.
    std::string end;
  } cases[] = {
      {"copies", "copy=\"5\" maxCopy=\"3\"", "3", "1", nullptr, "copy=3&collate=1&from=1&to=3"},
      {"range", "from=\"5\"", "1", "5", nullptr, "copy=1&collate=1&from=5&to="},
      {"range", "from=\"2\" to=\"7\"", "1", "2", "7", "copy=1&collate=1&from=2&to=3"},
  };
  for (const auto& w : windows)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(w.window) + ", " + c.name + ": " + c.dialog);
      const std::string doc =
          writeDoc(kEvents + "<dialog visible=\"" + w.visible + "\" " + c.dialog + "/>" + kPages, w.rootAttrs);
      const size_t before = server_.requests().size();
      EXPECT_EQ(run({doc, "-v", "3"}, w.print), 0);
      json copies, from, to;
      std::ifstream in(transcript_);
      for (std::string line; std::getline(in, line);) {
        const json e = json::parse(line);
        // Both windows have controls with these names, so the events are filtered by window; later
        // events overwrite earlier ones, leaving the last state shown.
        if (e["event"] != "controls" || e["window"] != w.window) continue;
        for (const json& control : e["controls"]) {
          if (control["name"] == "SpinEditCopies") copies = control["text"];
          if (control["name"] == "SpinEditPageFrom") from = control["text"];
          if (control["name"] == "SpinEditPageTo") to = control["text"];
        }
      }
      EXPECT_EQ(copies, c.copies);
      EXPECT_EQ(from, c.from);
      if (c.to) {
        EXPECT_EQ(to, c.to);
      }
      const auto all = server_.requests();
      // Each run sends at least open, start and end, in this order, so the print-end report is the
      // third request after the count taken before.
      ASSERT_GE(all.size(), before + 3) << dump();
      // Without a to the print dialog's to-box keeps its start value 1, the preview's the page count.
      EXPECT_EQ(all[before + 2].rfind("report http://h.test/end?x=1&lmver=3&" + c.end, 0), 0u) << dump();
    }
}

// A printer named by -pn that is not installed (exactly: letter case counts) is in the job's manifest with the
// printer used instead.
TEST_F(PreviewTest, APrinterAskedForThatIsNotInstalledIsNamedInTheManifest) {
  for (const char* asked : {"No Such Printer", "back"}) {
    SCOPED_TRACE(asked);
    // The runs all fall back to Front, so its folder is emptied to leave one manifest for each.
    fs::remove_all(plat::gdi::JobFolder(u"Front"));
    EXPECT_EQ(run({writeDoc(kPages, " auto-print=\"true\""), "-pn", asked}, ""), 0);
    const auto printed = jobs(u"Front");
    ASSERT_EQ(printed.size(), 1u) << dump();
    EXPECT_EQ(printed[0]["warnings"], json::array({{{"kind", "printer"},
                                                    {"asked", asked},
                                                    {"used", "Front"},
                                                    {"reason", "the printer named by -pn is not installed"}}}));
  }
  // An installed one leaves none.
  fs::remove_all(plat::gdi::JobFolder(u"Back"));
  EXPECT_EQ(run({writeDoc(kPages, " auto-print=\"true\""), "-pn", "Back"}, ""), 0);
  ASSERT_EQ(jobs(u"Back").size(), 1u);
  // An empty list and not a missing entry: the manifest has its warnings field even when there is
  // nothing to warn about.
  EXPECT_EQ(jobs(u"Back")[0]["warnings"], json::array());
}

// A job names a printer given in place of another only when it prints there: with the default printer hidden, a
// job on the -pn printer or on the printer filter's choice has no such warning.
TEST_F(PreviewTest, APrinterGivenInPlaceOfAnotherIsNamedOnlyForJobsThere) {
  plat::testing::MachineFixture machine;
  machine.AddPrinter(PrinterSetup("Office").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN), true);
  machine.AddPrinter(PrinterSetup("Second"));
  machine.AddPrinter(PrinterSetup("Third"));
  ResetPrinter();
  ResetSecondPrinter();
  VpPrinter().AppHook(0x1A);
  VpPrinter().ForceUpdate();
  const struct {
    const char* name;
    std::string body;
    std::vector<std::string> args;
  } cases[] = {
      {"-pn", kPages, {"-pn", "Third"}},
      {"printer filter", "<printerFilter><disable printer=\"Second\"/></printerFilter>" + kPages, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(plat::gdi::JobFolder(u"Third"));
    std::vector<std::string> args = {writeDoc(c.body, " auto-print=\"true\"")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(run(args, ""), 0);
    const auto printed = jobs(u"Third");
    ASSERT_EQ(printed.size(), 1u) << dump();
    EXPECT_EQ(printed[0]["warnings"], json::array());
  }
}

namespace {

// Where a job that did not print leaves its manifest ("" for the spool folder itself), with the reason that it
// gives; in all, the one manifest of the run.
struct TUnprinted {
  std::string folder, reason;
  size_t pages;  // the pages ended before the job stopped
};

// Finds the one manifest of the run and checks what every unprinted job has in common, so the
// callers compare only folder, reason and page count. When something is off it returns nothing and
// puts the cause into *why; why must therefore point to a string.
std::optional<TUnprinted> theUnprintedJob(std::string* why) {
  const auto manifests = allManifests();
  if (manifests.size() != 1u) {
    *why = std::to_string(manifests.size()) + " manifests";
    return std::nullopt;
  }
  const json& m = manifests[0].second;
  // An empty warnings list is ruled out before its last entry is read. The reason for not printing
  // has to be the last warning; others, such as one about the printer, may stand before it.
  if (m["aborted"] != true || m["warnings"].empty() || m["warnings"].back()["kind"] != "not printed") {
    *why = "not an unprinted job: " + m.dump();
    return std::nullopt;
  }
  // Nothing of its pages is left but their count.
  for (const auto& e : fs::recursive_directory_iterator(plat::SpoolFolder()))
    if (e.path().filename().string().find(".pdf") != std::string::npos) {
      *why = "a PDF left: " + e.path().string();
      return std::nullopt;
    }
  if (m["pageCount"] != m["pages"].size()) {
    *why = "pages miscounted: " + m.dump();
    return std::nullopt;
  }
  return TUnprinted{manifests[0].first, m["warnings"].back()["reason"].get<std::string>(), m["pages"].size()};
}

}  // namespace

// Every road on which a job prints nothing leaves an aborted manifest whose last warning says why, and the page
// hears what the README says for that road.
TEST_F(PreviewTest, AJobThatDidNotPrintLeavesAManifestSayingWhy) {
  const std::string open = "report http://h.test/open?lmver=3", start = "report http://h.test/start?lmver=3",
                    cancel = "report http://h.test/cancel?lmver=3", end = "report http://h.test/end?x=1&lmver=3",
                    done = "go http://h.test/done []";
  const std::string picture = "<page><svg><image xlink:href=\"missing.png\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  const std::string dataUrl =
      "<page><svg><image xlink:href=\"data:image/png;base64,iVBORw0KGgo=\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  // A long data URL is named by its head and its length.
  const std::string longData = "data:image/png;base64,iVBORw0KGgo" + std::string(4000, 'A');
  const std::string longDataUrl =
      "<page><svg><image xlink:href=\"" + longData + "\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  // These stand in front of kEvents, which has a print-start event of its own. The first one
  // counts: the requests show the refused or unanswered report and never the ordinary start.
  const std::string startRefused = "<event type=\"PRINTSTART\" report=\"http://h.test/refuse\"/>",
                    startUnanswered = "<event type=\"PRINTSTART\" report=\"http://h.test/unanswered\"/>";
  const std::string noAnswer =
      "the print-start report got no answer (the page did not answer it, or the local server no longer knows the "
      "page, as after a restart of the server)";
  const struct Case {
    const char* name;
    std::string body, rootAttrs, script;
    std::vector<std::string> requests;
    const char* folder;
    std::string reason;
    bool box;  // the user is told in a message box
    // In the first case this is 2, though three pages stand before the one with the missing
    // picture.
    size_t pages = 0;  // ended before the job stopped
  } cases[] = {
      {"a picture that cannot be fetched", kEvents + kPages + picture, " auto-print=\"true\"", "",
       {open, start, "report missing.png", cancel}, "Front",
       "a picture of page 4 could not be fetched or read: missing.png", false, 2},
      {"a data URL with a media type", kEvents + dataUrl, " auto-print=\"true\"", "",
       {open, start, "report data:image/png;base64,iVBORw0KGgo=", cancel}, "Front",
       "a picture of page 1 could not be fetched or read: data:image/png;base64,iVBORw0KGgo=", false},
      {"a long data URL", kEvents + longDataUrl, " auto-print=\"true\"", "", {open, start, "report " + longData, cancel},
       "Front",
       "a picture of page 1 could not be fetched or read: data:image/png;base64,iVBORw0KGgoAAAAAAAAAAAAAAA... (4033 "
       "characters)",
       false},
      {"a printer filter that enables no printer", kEvents + "<printerFilter><disable printer=\"*\"/></printerFilter>" + kPages,
       " auto-print=\"true\"", "", {open}, "", "no installed printer is enabled by the document's printer filter",
       false},
      {"a printer filter that names a printer not installed",
       kEvents + "<printerFilter><enable printer=\"Nowhere\"/><disable printer=\"*\"/></printerFilter>" + kPages,
       " auto-print=\"true\"", "", {open}, "", "no installed printer is enabled by the document's printer filter",
       false},
      {"a print start the page refuses", startRefused + kEvents + kPages, " auto-print=\"true\"", "",
       {open, "report http://h.test/refuse?lmver=3", end, done}, "Front",
       "the page refused the print-start report; its answer: ng", false},
      {"a print start without an answer, printing at once", startUnanswered + kEvents + kPages, " auto-print=\"true\"",
       "", {open, "report http://h.test/unanswered?lmver=3", end, done}, "Front", noAnswer, true},
      {"a print start without an answer, from the preview", startUnanswered + kEvents + kPages, "",
       click("ActionPrint"), {open, "report http://h.test/unanswered?lmver=3", end, done}, "Front", noAnswer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::MachineFixture machine;
    machine.AddPrinter(PrinterSetup("Front"), true);
    machine.AddPrinter(PrinterSetup("Back"));
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    const size_t before = server_.requests().size();
    EXPECT_EQ(run({writeDoc(c.body, c.rootAttrs), "-s", "S1", "-v", "3", "-ln", "en"}, c.script), 0);
    const auto all = server_.requests();
    std::vector<std::string> requests(all.begin() + static_cast<long>(before), all.end());

    EXPECT_EQ(requests, c.requests) << dump();
    std::string why;
    const auto job = theUnprintedJob(&why);
    // A failed case is noted and the loop goes on, so one broken road does not hide the results of
    // the others.
    if (!job) {
      ADD_FAILURE() << why << "\n" << dump();
      continue;
    }
    EXPECT_EQ(job->folder, c.folder);
    EXPECT_EQ(job->reason, c.reason);
    EXPECT_EQ(job->pages, c.pages);
    const auto boxes = events("messageBox");
    EXPECT_EQ(boxes.size(), c.box ? 1u : 0u) << dump();
    if (c.box && !boxes.empty()) {
      // Only the beginning of the message is fixed, up to the cause. The reason in the manifest
      // was compared in full above.
      EXPECT_EQ(boxes[0]["text"].get<std::string>().rfind("Nothing was printed.\rThe print-start report got no answer", 0),
                0u);
    }
  }
}

// A spooler that cannot start the job: the manifest goes to the spool folder itself when the printer's folder
// cannot be written; when nothing can be written there, the cancel report says why and that no manifest is left.
TEST_F(PreviewTest, AJobTheSpoolerCannotStartIsToldWhereSomethingCanBeWritten) {
  const std::string open = "report http://h.test/open?lmver=3", start = "report http://h.test/start?lmver=3",
                    cancel = "report http://h.test/cancel?lmver=3";
  const std::string reason =
      "the spooler could not start the job: the spool folder or the printer's folder in it cannot be made or written";
  // The same reason as it looks inside a URL: spaces become %20, the colon %3A and the apostrophe
  // %27.
  const std::string encoded =
      "the%20spooler%20could%20not%20start%20the%20job%3A%20the%20spool%20folder%20or%20the%20printer%27s%20folder%20"
      "in%20it%20cannot%20be%20made%20or%20written";
  const struct Case {
    const char* name;
    bool spool;  // a file stands where the spool folder is, else where the printer's folder is
    bool preview;
  } cases[] = {
      {"the printer's folder, printing at once", false, false},
      {"the printer's folder, from the preview", false, true},
      {"the spool folder, printing at once", true, false},
      {"the spool folder, from the preview", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::MachineFixture machine;
    machine.AddPrinter(PrinterSetup("Front"), true);
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    // A plain file takes the folder's place, so the folder can neither be made nor written into.
    // This also holds when the tests run as root, whom missing write permission would not stop.
    // The parent is made first, as it may not exist yet.
    const fs::path blocked = c.spool ? plat::SpoolFolder() : plat::gdi::JobFolder(u"Front");
    fs::remove_all(blocked);
    fs::create_directories(blocked.parent_path());
    std::ofstream(blocked) << "not a folder";
    const size_t before = server_.requests().size();
    EXPECT_EQ(run({writeDoc(kEvents + kPages, c.preview ? "" : " auto-print=\"true\""), "-s", "S1", "-v", "3", "-ln",
                   "en"},
                  c.preview ? click("ActionPrint") : ""),
              0);
    const auto all = server_.requests();
    const std::vector<std::string> requests(all.begin() + static_cast<long>(before), all.end());
    // The extra parameters appear only when no manifest could be left anywhere; otherwise the
    // plain cancel report is enough, as the reason can be read in the manifest.
    EXPECT_EQ(requests, (std::vector<std::string>{open, start,
                                                  c.spool ? cancel + "&manifest=none&reason=" + encoded : cancel}))
        << dump();
    // The spooler must not have cleared the obstacle away to make its folder.
    EXPECT_TRUE(fs::is_regular_file(blocked));
    if (c.spool) {
      // With the spool folder blocked there is no manifest to look for. The file goes so that a
      // real folder can stand there again.
      fs::remove(blocked);
      continue;
    }
    const auto manifests = allManifests();
    if (manifests.size() != 1u) {
      ADD_FAILURE() << manifests.size() << " manifests\n" << dump();
      continue;
    }
    EXPECT_EQ(manifests[0].first, "");
    const json& m = manifests[0].second;
    // The manifest lies outside the printer's folder, so its printer field is what still tells
    // whose job it was.
    EXPECT_EQ(m["printer"], "Front");
    EXPECT_EQ(m["aborted"], true);
    EXPECT_EQ(m["warnings"], json::array({{{"kind", "not printed"}, {"reason", reason}}}));
  }
}

// A folder where a job's manifest must be written, beside its PDF or also in the spool folder itself: a job
// without its manifest beside its PDF is not printed, its manifest lands in the spool folder itself, and when it
// cannot land there either the cancel report says why and that no manifest is left.
TEST_F(PreviewTest, AJobWhoseManifestCannotBeWrittenIsNotPrinted) {
  const std::string open = "report http://h.test/open?lmver=3", start = "report http://h.test/start?lmver=3",
                    cancel = "report http://h.test/cancel?lmver=3";
  const std::string picture = "<page><svg><image xlink:href=\"missing.png\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  const struct Case {
    const char* name;
    bool everywhere;  // also in the spool folder itself
    bool drawable;    // else a picture cannot be fetched
    std::string reason, encoded;
  } cases[] = {
      {"a job that printed", false, true, "the spooler could not keep the job's manifest", ""},
      {"a job that printed, nowhere", true, true, "",
       "the%20spooler%20could%20not%20keep%20the%20job%27s%20output"},
      {"a cancelled job", false, false, "a picture of page 4 could not be fetched or read: missing.png", ""},
      {"a cancelled job, nowhere", true, false, "",
       "a%20picture%20of%20page%204%20could%20not%20be%20fetched%20or%20read%3A%20missing.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::MachineFixture machine;
    machine.AddPrinter(PrinterSetup("Front"), true);
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    const fs::path counter = plat::SpoolFolder() / "jobs.json";
    // Works out the number that the next job will get, so its manifest's name can be blocked
    // beforehand. With a counter saying 4 the name is "4.json"; without a counter file the first
    // job is 1.
    const std::string id =
        std::to_string(fs::exists(counter) ? json::parse(std::ifstream(counter)).value("nextJob", 1) : 1);
    const fs::path folder = plat::gdi::JobFolder(u"Front");
    // A folder with the manifest's name, and with another folder inside it so that it is not
    // empty: it can be neither opened for writing nor replaced by renaming a file onto it.
    fs::create_directories(folder / (id + ".json") / "taken");
    if (c.everywhere) fs::create_directories(plat::SpoolFolder() / (id + ".json") / "taken");
    const size_t before = server_.requests().size();
    EXPECT_EQ(run({writeDoc(kEvents + kPages + (c.drawable ? "" : picture), " auto-print=\"true\""), "-s", "S1", "-v",
                   "3", "-ln", "en"},
                  ""),
              0);
    const auto all = server_.requests();
    std::vector<std::string> requests(all.begin() + static_cast<long>(before), all.end());
    std::vector<std::string> expected{open, start};
    // The attempt to fetch the picture is itself a request to the server and falls between start
    // and cancel.
    if (!c.drawable) expected.push_back("report missing.png");
    expected.push_back(c.everywhere ? cancel + "&manifest=none&reason=" + c.encoded : cancel);
    EXPECT_EQ(requests, expected) << dump();
    // A job that is not printed leaves no PDF claiming otherwise.
    if (c.drawable) {
      EXPECT_FALSE(fs::exists(folder / (id + ".pdf")));
    }
    // The folders that stood in the way go.
    fs::remove_all(folder / (id + ".json"));
    if (c.everywhere) fs::remove_all(plat::SpoolFolder() / (id + ".json"));
    if (c.everywhere) {
      EXPECT_TRUE(allManifests().empty()) << dump();
      continue;
    }
    const auto manifests = allManifests();
    if (manifests.size() != 1u) {
      ADD_FAILURE() << manifests.size() << " manifests\n" << dump();
      continue;
    }
    EXPECT_EQ(manifests[0].first, "");
    const json& m = manifests[0].second;
    EXPECT_EQ(m["printer"], "Front");
    EXPECT_EQ(m["aborted"], true);
    EXPECT_EQ(m["warnings"].back(), (json{{"kind", "not printed"}, {"reason", c.reason}}));
  }
}

// A document that cannot be read: the load error's box shows as before, but first the job's manifest says
// why and the server is told that this job prints nothing; a document chosen with Open File tells no server.
TEST_F(PreviewTest, ADocumentThatCannotBeReadIsAFailedJob) {
  // Three ways to be unreadable: XML that breaks off, an empty file and text that is no XML at
  // all.
  for (const char* text : {"<lmd><page>", "", "plain text"}) {
    SCOPED_TRACE(text);
    plat::testing::MachineFixture machine;
    machine.AddPrinter(PrinterSetup("Front"), true);
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    const fs::path file = dir_ / "broken.lmd";
    std::ofstream(file) << text;
    const size_t before = server_.requests().size();
    EXPECT_EQ(run({file.string(), "-s", "S1"}, ""), 0);
    const auto all = server_.requests();
    // The failure message is the only request. The document's events could not be read, so no open
    // or cancel report can be sent for it.
    ASSERT_EQ(all.size(), before + 1) << dump();
    EXPECT_EQ(all[before].rfind("jobFailed S1 the document could not be read: ", 0), 0u) << all[before];
    EXPECT_EQ(events("messageBox").size(), 1u);
    std::string why;
    const auto job = theUnprintedJob(&why);
    ASSERT_TRUE(job) << why;
    EXPECT_EQ(job->folder, "Front");
    // The page and the manifest give the same reason, word for word, once the message's own
    // beginning is cut off.
    EXPECT_EQ(job->reason, all[before].substr(std::string("jobFailed S1 ").size()));
  }
  // Chosen with Open File in a server's job: a manifest, no word to the server.
  plat::testing::MachineFixture machine;
  machine.AddPrinter(PrinterSetup("Front"), true);
  ResetPrinter();
  VpPrinter().ForceUpdate();
  const fs::path file = dir_ / "broken.lmd";
  std::ofstream(file) << "<lmd><page>";
  const size_t before = server_.requests().size();
  // The session is given here too, so the silence towards the server comes from the way the
  // document was chosen and not from a missing session.
  EXPECT_EQ(run({"", "-s", "S1"},
                click("CategoryPanelOptions") + json{{"kind", "openFile"}, {"answer", file.string()}}.dump() + "\n" +
                    click("ButtonOpenFile")),
            0);
  for (size_t i = before; i < server_.requests().size(); ++i)
    EXPECT_EQ(server_.requests()[i].rfind("jobFailed", 0), std::string::npos);
  EXPECT_EQ(allManifests().size(), 1u);
}

// A -pn printer that is installed but hidden is named as hidden, not as missing; with the default printer hidden
// too, the job's one printer note is the -pn printer's.
TEST_F(PreviewTest, APrinterNamedByPnThatIsHiddenIsNamedSo) {
  // Second is the only printer that the list shows, so each of the four jobs ends up there,
  // whatever was asked for.
  plat::testing::MachineFixture machine;
  machine.AddPrinter(PrinterSetup("Office").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN), true);
  machine.AddPrinter(PrinterSetup("Second"));
  machine.AddPrinter(PrinterSetup("Store").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN));
  ResetPrinter();
  ResetSecondPrinter();
  VpPrinter().AppHook(0x1A);
  VpPrinter().ForceUpdate();
  const char* hidden = "the printer named by -pn is hidden; the printer list leaves it out";
  const struct {
    const char* asked;
    const char* reason;
  } cases[] = {
      {"Office", hidden},
      {"Store", hidden},
      {"store", "the printer named by -pn is not installed"},
      {"Nowhere", "the printer named by -pn is not installed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    fs::remove_all(plat::gdi::JobFolder(u"Second"));
    EXPECT_EQ(run({writeDoc(kPages, " auto-print=\"true\""), "-pn", c.asked}, ""), 0);
    const auto printed = jobs(u"Second");
    ASSERT_EQ(printed.size(), 1u) << dump();
    // Comparing the whole list also shows that the hidden default printer adds no second note of
    // its own.
    EXPECT_EQ(printed[0]["warnings"],
              json::array({{{"kind", "printer"}, {"asked", c.asked}, {"used", "Second"}, {"reason", c.reason}}}));
  }
}
