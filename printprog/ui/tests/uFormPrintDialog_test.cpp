/*
 * Runs the whole print program without a screen and checks what its print dialog shows, prints and
 * reports. A test hands run() a dialog element and a script of user inputs; run() writes them to
 * files, points environment variables at them and calls runLmprint. The results come back three
 * ways: the transcript of window events, the jobs in the printers' folders and the requests that
 * reach a local HTTP server. The document has three pages in three colours, so the order of
 * printed pages can be read from the colours alone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/tests/report_server.h"
#include "printprog/print/tests/spool_pages.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uBooks.h"
#include "printprog/ui/uApplication.h"

namespace {

using namespace lmp;
using nlohmann::json;
using plat::testing::PrinterSetup;
namespace fs = std::filesystem;

// Builds one line of the input script. A null value leaves the "value" key out, while false or 0
// is still written, so unticking a check box can be told from an input that carries no value.
std::string input(const std::string& window, const std::string& control, const std::string& action,
                  const json& value = nullptr) {
  json j = {{"kind", "input"}, {"window", window}, {"control", control}, {"action", action}};
  if (!value.is_null()) j["value"] = value;
  return j.dump() + "\n";
}

// The local server's internal interface: records the reports and page actions in order.
class Server {
 public:
  Server() {
    server_.Get(R"(/inapi/lmd/1/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string what = req.matches[1];
      const std::string url = req.has_param("url") ? report_server::decodeBase64Url(req.get_param_value("url")) : "";
      add(what == "download" ? "report " + url : url.empty() ? what : what + " " + url);
      if (what == "download") res.set_content("ok", "text/plain");
      else res.set_content("{}", "application/json");
    });
    // The port is bound here and not in the thread, so port_ is set before the constructor returns
    // and api() can use it at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // stop() makes listen_after_bind return, so the join can finish. Destroying a thread that is
  // still joinable would end the process.
  ~Server() {
    server_.stop();
    thread_.join();
  }
  std::u16string api() const { return plat::Utf8ToUtf16("http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1"); }
  // Returns a copy made under the lock, because the handler appends from the server's threads
  // while the test reads.
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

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

// The fills of pages 1, 2 and 3 as 0xRRGGBB, so {R, G} reads as "page 1, then page 2".
constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;

// Each test gets its own machine with two printers, its own server and its own transcript path.
// SetUp has to finish before run(), which relies on the work folder and on the environment
// variables set there.
class PrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Colour printers: the pages print as drawn (a monochrome one prints them grey).
    machine_.AddPrinter(PrinterSetup("Front").Color(), true);
    machine_.AddPrinter(PrinterSetup("Back").Color());
    ResetPrinter();
    ResetSecondPrinter();
    VpPrinter().AppHook(0x1A);
    VpPrinter().ForceUpdate();
    dir_ = machine_.folder() / "work";
    fs::create_directories(dir_);
    transcript_ = (dir_ / "transcript.jsonl").string();
    setenv("LMD_UI", "headless", 1);
    setenv("LMD_UI_TRANSCRIPT", transcript_.c_str(), 1);
  }
  void TearDown() override {
    // Both variables name files of this test's folder, so they are cleared before the backend is
    // reset and cannot carry over into a following test.
    unsetenv("LMD_UI_SCRIPT");
    unsetenv("LMD_UI_TRANSCRIPT");
    plat::ui::ResetBackend();
  }

  // Writes the document and the script, runs the program to its end and returns its exit code.
  // rootAttrs goes straight into the root tag, and body goes in front of the three pages. May be
  // called several times in one test: the files are then written anew, but the server's request
  // list and the printers' jobs pile up.
  int run(const std::string& rootAttrs, const std::string& body, const std::vector<std::string>& args,
          const std::string& script) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lmd title=\"Job\"" + rootAttrs + ">" + body;
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"})
      doc += std::string("<page><svg><rect x=\"0\" y=\"0\" width=\"210mm\" height=\"297mm\" fill=\"") + colour +
             "\"/></svg></page>";
    doc += "</lmd>";
    const fs::path file = dir_ / "job.lmd";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program opens it.
    std::ofstream(file) << doc;
    const std::string scriptFile = (dir_ / "script.jsonl").string();
    std::ofstream(scriptFile) << script;
    setenv("LMD_UI_SCRIPT", scriptFile.c_str(), 1);
    // Removes the previous run's transcript, so that events() counts this run only. Tests that
    // call run() in a loop expect exactly one windowShown each time.
    fs::remove(transcript_);
    plat::ui::ResetBackend();
    std::vector<std::u16string> a{plat::Utf8ToUtf16(file.string())};
    for (const auto& s : args) a.push_back(plat::Utf8ToUtf16(s));
    TRunOptions options;
    // runLmprint calls this after the session exists and before the main window is made, so the
    // address of the local server is in place before the window can load the document.
    options.prepareBook = [this](CBook& b) {
      b.browser.setApiUrl(server_.api());
      b.browser.setRetryPause(1);
    };
    return runLmprint(a, options);
  }
  // Reads the transcript again on each call and keeps the file's order. An event without a
  // "window" field counts as window "", which is how the driver dialog's events are asked for. A
  // missing transcript gives an empty list.
  std::vector<json> events(const std::string& kind, const std::string& window) const {
    std::vector<json> out;
    std::ifstream in(transcript_);
    for (std::string line; std::getline(in, line);) {
      json e = json::parse(line);
      if (e["event"] == kind && e.value("window", "") == window) out.push_back(e);
    }
    return out;
  }
  // A control as the window's first or last "controls" event showed it.
  json controlOf(const std::string& window, const std::string& name, bool last = true) const {
    // With no such event or control the answer is a null value. Indexing it gives null again, so
    // the caller's comparison fails with a message and does not throw.
    const auto all = events("controls", window);
    if (all.empty()) return json();
    for (const json& c : (last ? all.back() : all.front())["controls"])
      if (c["name"] == name) return c;
    return json();
  }
  // Collects the JSON descriptions of a printer's jobs. The order is that of the directory and is
  // not defined, so rely on an index only after checking that there is one job.
  std::vector<json> jobs(const std::u16string& printer) const {
    std::vector<json> out;
    const fs::path folder = plat::gdi::JobFolder(printer);
    // Iterating over a folder that does not exist would throw; here it simply means no jobs.
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".json") out.push_back(json::parse(std::ifstream(e.path())));
    return out;
  }

  // The colours of the pages of a printer's only job.
  std::vector<uint32_t> printedColours(const std::u16string& printer) const {
    // No job or more than one gives an empty list. The expected page lists are never empty, so a
    // surplus job fails the comparison just as a missing one does.
    const auto all = spool_pages::jobs(printer);
    if (all.size() != 1) return {};
    return spool_pages::colours(spool_pages::pdfOf(printer, all[0]));
  }

  // Declared first and so destroyed last: the server's thread has been joined before the machine
  // goes away.
  plat::testing::MachineFixture machine_;
  Server server_;
  fs::path dir_;
  std::string transcript_;
};

// The leading space is needed, since run() appends this directly behind the title attribute.
const std::string kAuto = " auto-print=\"true\"";

TEST_F(PrintDialogTest, TheDialogElementPresetsTheDialogAndPrintPrintsWhatItShows) {
  const std::string dialog = "<dialog visible=\"true\" from=\"2\" copy=\"2\" sort=\"true\"/>";
  const std::string script = input("FormPrintDialog", "SpinEditPageTo", "text", "3") +
                             input("FormPrintDialog", "ActionPrint", "click");
  EXPECT_EQ(run(kAuto, dialog, {"-ln", "en"}, script), 0);
  const auto shown = events("windowShown", "FormPrintDialog");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["caption"], "");
  // Asks for the first "controls" event, to see the presets and not what the script typed later.
  EXPECT_EQ(controlOf("FormPrintDialog", "RadioButtonPages", false)["checked"], true);
  EXPECT_EQ(controlOf("FormPrintDialog", "SpinEditPageFrom", false)["text"], "2");
  // The element has no "to", so the box starts at 1 although "from" is 2. The script therefore
  // types 3 before it prints.
  EXPECT_EQ(controlOf("FormPrintDialog", "SpinEditPageTo", false)["text"], "1");
  EXPECT_EQ(controlOf("FormPrintDialog", "CheckBoxCollate", false)["checked"], true);
  EXPECT_EQ(controlOf("FormPrintDialog", "ComboBoxPrinter", false)["items"], (json{"Front", "Back"}));
  EXPECT_EQ(events("windowClosed", "FormPrintDialog").size(), 1u);
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["pageCount"], 4);  // pages 2 and 3, collated twice
}

// The three attributes together lock all eight choices, yet Print stays enabled. Cancelling still
// ends the program with 0 and leaves no job.
TEST_F(PrintDialogTest, LockedControlsAndCancel) {
  const std::string dialog =
      "<dialog visible=\"true\" enableSelectPrinter=\"false\" enablePrintRange=\"false\" enable=\"false\"/>";
  EXPECT_EQ(run(kAuto, dialog, {"-ln", "en"}, input("FormPrintDialog", "ActionCancel", "click")), 0);
  for (const char* name : {"ComboBoxPrinter", "SpinEditPageFrom", "SpinEditPageTo", "SpinEditCopies",
                           "CheckBoxCollate", "RadioButtonAll", "RadioButtonPages", "RadioButtonSelection"})
    EXPECT_EQ(controlOf("FormPrintDialog", name)["enabled"], false) << name;
  EXPECT_EQ(controlOf("FormPrintDialog", "ActionPrint")["enabled"], true);
  EXPECT_TRUE(jobs(u"Front").empty());
}

TEST_F(PrintDialogTest, CaptionsInBothLanguages) {
  struct Row {
    const char* control;
    const char* en;
    const char* ja;
  } rows[] = {
      {"ActionPrint", "Print", "印刷"},
      {"ActionCancel", "Cancel", "中止"},
      {"ActionProperties", "Properties", "プロパティ"},
      {"GroupBoxPrinter", "Printer", "プリンタ"},
      {"LabelName", "Name:", "名前"},
      {"GroupBoxPrintRange", "Print range", "印刷範囲"},
      {"RadioButtonAll", "All", "全てのページ"},
      {"RadioButtonPages", "Pages", "ページ指定"},
      {"RadioButtonSelection", "Selection", "現在のページ"},
      {"LabelFrom", "from", "開始"},
      {"LabelTo", "to", "終了"},
      {"GroupBoxCopies", "Copies", "コピー"},
      {"LabelNumberOfCopies", "Number of copies", "部数"},
      {"CheckBoxCollate", "Collate", "部単位でソート"},
  };
  const std::string dialog = "<dialog visible=\"true\"/>";
  // The third entry passes no language at all and expects the Japanese captions.
  struct Lang {
    std::vector<std::string> args;
    bool ja;
  } langs[] = {{{"-ln", "en"}, false}, {{"-ln", "ja"}, true}, {{}, true}};
  for (const Lang& l : langs) {
    // The empty script presses nothing; the run still ends, and the last "controls" event holds
    // the captions to compare.
    run(kAuto, dialog, l.args, "");
    for (const Row& r : rows) EXPECT_EQ(controlOf("FormPrintDialog", r.control)["text"], l.ja ? r.ja : r.en) << r.control;
  }
}

TEST_F(PrintDialogTest, VersionBoxShowsTheCommandLineVersion) {
  struct Case {
    std::vector<std::string> args;
    const char* caption;
    const char* label;
  } cases[] = {
      {{"-ln", "en", "-v", "3.0304"}, "Version info", "Lumeq ver.3.0304"},
      {{"-ln", "en"}, "Version info", "Lumeq ver."},
      {{"-v", "3.0304"}, "バージョン情報", "Lumeq ver.3.0304"},
  };
  // The options panel is clicked before the version button inside it. The version box is modal, so
  // its own button has to close it before the main window's Cancel can end the run.
  const std::string script = input("FormMain", "CategoryPanelOptions", "click") +
                             input("FormMain", "ButtonVersion", "click") + input("FormInfo", "Button1", "click") +
                             input("FormMain", "ActionCancel", "click");
  for (const Case& c : cases) {
    EXPECT_EQ(run("", "", c.args, script), 0);
    const auto shown = events("windowShown", "FormInfo");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["caption"], c.caption);
    EXPECT_EQ(controlOf("FormInfo", "Label1")["text"], c.label);
    EXPECT_EQ(controlOf("FormInfo", "Button1")["text"], "OK");
    EXPECT_EQ(events("windowClosed", "FormInfo").size(), 1u);
  }
}

// The two events report to different addresses, so the server's list shows which of them fired.
// The "_BACK" target shows up there as "actionBack".
const std::string kEvents =
    "<event type=\"PRINTEND\" report=\"http://h.test/end\" to=\"_BACK\"/>"
    "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\" to=\"_BACK\"/>";

// Each row gives a dialog element, the inputs and the expected page colours in printing order. Two
// collated copies give R G B R G B, two uncollated ones R R G G B B. Copies are held between 1 and
// maxCopy: 5 or a typed 9 becomes 2 when maxCopy is 2, and 0 becomes 1. A range typed as -4 to 2
// prints pages 1 and 2, and input to a locked box changes nothing.
TEST_F(PrintDialogTest, WhatTheDialogPrints) {
  const std::string print = input("FormPrintDialog", "ActionPrint", "click");
  struct Case {
    const char* name;
    std::string body;
    std::string script;
    const char* printer;
    std::vector<uint32_t> pages;
  } cases[] = {
      {"collate left ticked", "<dialog visible=\"true\" copy=\"2\" sort=\"true\"/>", print, "Front",
       {R, G, B, R, G, B}},
      {"collate unticked", "<dialog visible=\"true\" copy=\"2\" sort=\"true\"/>",
       input("FormPrintDialog", "CheckBoxCollate", "check", false) + print, "Front", {R, R, G, G, B, B}},
      {"a preset above maxCopy", "<dialog visible=\"true\" copy=\"5\" maxCopy=\"2\"/>", print, "Front",
       {R, R, G, G, B, B}},
      {"typed copies above maxCopy", "<dialog visible=\"true\" maxCopy=\"2\"/>",
       input("FormPrintDialog", "SpinEditCopies", "text", "9") + print, "Front", {R, R, G, G, B, B}},
      {"typed copies below 1", "<dialog visible=\"true\"/>",
       input("FormPrintDialog", "SpinEditCopies", "text", "0") + print, "Front", {R, G, B}},
      {"copies box locked", "<dialog visible=\"true\" enablePrintCopy=\"false\"/>",
       input("FormPrintDialog", "SpinEditCopies", "text", "2") + print, "Front", {R, G, B}},
      {"typed range beyond the box", "<dialog visible=\"true\"/>",
       input("FormPrintDialog", "RadioButtonPages", "click") +
           input("FormPrintDialog", "SpinEditPageFrom", "text", "-4") +
           input("FormPrintDialog", "SpinEditPageTo", "text", "2") + print,
       "Front", {R, G}},
      {"selection prints page 1", "<dialog visible=\"true\" from=\"2\" to=\"3\"/>",
       input("FormPrintDialog", "RadioButtonSelection", "click") + print, "Front", {R}},
      {"the filter's printer", "<printerFilter><disable printer=\"Front\"/></printerFilter><dialog visible=\"true\"/>",
       print, "Back", {R, G, B}},
  };
  for (const Case& c : cases) {
    // Both folders are emptied before each row, since printedColours() accepts one job only and
    // the filter row prints on Back instead of Front.
    for (const char16_t* p : {u"Front", u"Back"}) fs::remove_all(plat::gdi::JobFolder(p));
    EXPECT_EQ(run(kAuto, c.body, {"-ln", "en"}, c.script), 0) << c.name;
    EXPECT_EQ(printedColours(plat::Utf8ToUtf16(c.printer)), c.pages) << c.name;
  }
}

// Over-long text is cut before it is read as a number: "1234567890x" loses its x, becomes
// 1234567890 and is then lowered to 9999999. Text that is no number, such as "abc", stays as
// typed, and numbers below 1 become 1.
TEST_F(PrintDialogTest, TypedSpinTextIsCutAndClamped) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"12", "12"},          {"0", "1"},         {"-7", "1"},           {"abc", "abc"},
               {"12345678901", "9999999"}, {"1234567890x", "9999999"}, {"9999999", "9999999"}, {"99999999", "9999999"}};
  for (const Case& c : cases) {
    run(kAuto, "<dialog visible=\"true\"/>", {"-ln", "en"}, input("FormPrintDialog", "SpinEditPageTo", "text", c.typed));
    EXPECT_EQ(controlOf("FormPrintDialog", "SpinEditPageTo")["text"], c.shown) << c.typed;
  }
}

TEST_F(PrintDialogTest, ThePrinterPropertiesAreShownOverTheDialog) {
  // The answer to the driver's dialog stands in the script ahead of the click that opens that
  // dialog.
  const std::string script =
      json{{"kind", "dialog"}, {"name", "driverProperties"}, {"answer", "cancel"}}.dump() + "\n" +
      input("FormPrintDialog", "ActionProperties", "click") + input("FormPrintDialog", "ActionCancel", "click");
  EXPECT_EQ(run(kAuto, "<dialog visible=\"true\"/>", {"-ln", "en"}, script), 0);
  // This event is found under an empty window name; the window it belongs to is given in "owner".
  const auto dialogs = events("dialog", "");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]["name"], "driverProperties");
  EXPECT_EQ(dialogs[0]["owner"], "FormPrintDialog");
  EXPECT_EQ(dialogs[0]["printer"], "Front");
}

// Properties shows the printer chosen in the dialog's list, whatever the main window's list holds.
TEST_F(PrintDialogTest, ThePrinterPropertiesAreOfTheDialogsChoice) {
  // The value 1 is a zero-based index into the list Front, Back, so it picks Back.
  const std::string script =
      input("FormPrintDialog", "ComboBoxPrinter", "select", 1) +
      json{{"kind", "dialog"}, {"name", "driverProperties"}, {"answer", "cancel"}}.dump() + "\n" +
      input("FormPrintDialog", "ActionProperties", "click") + input("FormPrintDialog", "ActionCancel", "click");
  EXPECT_EQ(run(kAuto, "<dialog visible=\"true\"/>", {"-ln", "en"}, script), 0);
  const auto dialogs = events("dialog", "");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]["printer"], "Back");
}

// The "*" pattern disables both printers. The script still clicks Print, which must have no
// effect: the program ends with 0 and neither printer gets a job.
TEST_F(PrintDialogTest, FilterWithoutPrintersLeavesOnlyCancel) {
  const std::string body = "<printerFilter><disable printer=\"*\"/></printerFilter><dialog visible=\"true\"/>";
  EXPECT_EQ(run(kAuto, body, {"-ln", "en"}, input("FormPrintDialog", "ActionPrint", "click")), 0);
  EXPECT_EQ(controlOf("FormPrintDialog", "ActionPrint")["enabled"], false);
  EXPECT_EQ(controlOf("FormPrintDialog", "ComboBoxPrinter")["items"], json::array());
  EXPECT_TRUE(spool_pages::jobs(u"Front").empty());
  EXPECT_TRUE(spool_pages::jobs(u"Back").empty());
}

TEST_F(PrintDialogTest, CancelAndTheCloseBoxReportTheCancel) {
  const std::vector<std::string> after{"report http://h.test/cancel?lmver=", "actionBack"};
  // Three ways to leave the dialog: its Cancel button, its close box and a script that runs out of
  // inputs. All must send the cancel report first and the back action second.
  for (const std::string& script : {input("FormPrintDialog", "ActionCancel", "click"),
                                    input("FormPrintDialog", "", "close"), std::string()}) {
    // The server lives through all three runs, so only the requests added after this count belong
    // to the current one.
    const size_t before = server_.requests().size();
    EXPECT_EQ(run(kAuto, kEvents + "<dialog visible=\"true\"/>", {"-ln", "en"}, script), 0) << script;
    const auto all = server_.requests();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), after) << script;
    EXPECT_EQ(events("windowClosed", "FormPrintDialog").size(), 1u);
    EXPECT_TRUE(spool_pages::jobs(u"Front").empty());
  }
}

// Follows the dialog through a successful print: where it is placed, when it is locked and what is
// reported afterwards.
TEST_F(PrintDialogTest, WindowStateWhilePrinting) {
  const std::string script = R"({"kind": "foreground", "left": 100, "top": 51, "width": 801, "height": 600})" "\n" +
                             input("FormPrintDialog", "ActionPrint", "click");
  EXPECT_EQ(run(kAuto, kEvents + "<dialog visible=\"true\"/>", {"-ln", "en"}, script), 0);
  const auto topmost = events("windowTopmost", "FormPrintDialog");
  ASSERT_EQ(topmost.size(), 1u);
  EXPECT_EQ(topmost[0]["topmost"], true);
  const auto moved = events("windowMoved", "FormPrintDialog");
  ASSERT_EQ(moved.size(), 1u);
  // The dialog is placed from the middle of the foreground window. Half of the odd width 801 is
  // taken as 400, giving 100 + 400 - 247 = 253; the top is 51 + 300 - 135 = 216.
  EXPECT_EQ(moved[0]["left"], 100 + 400 - 247);
  EXPECT_EQ(moved[0]["top"], 51 + 300 - 135);
  std::vector<bool> enabled;
  for (const json& e : events("windowEnabled", "FormPrintDialog")) enabled.push_back(e["enabled"]);
  // The dialog is disabled once while it prints and enabled again afterwards, in that order.
  EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(events("windowEnabled", "FormMain").size(), 1u);
  // The whole list is compared, so a cancel report next to the end report would fail here. The
  // range names all three pages, although the dialog element sets none.
  EXPECT_EQ(server_.requests(), (std::vector<std::string>{"report http://h.test/end?lmver=&copy=1&collate=1&from=1&to=3", "actionBack"}));
  EXPECT_EQ(spool_pages::jobs(u"Front").size(), 1u);
}

}  // namespace
