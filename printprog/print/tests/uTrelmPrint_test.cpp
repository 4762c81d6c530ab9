/*
 * Checks how the print-setting library is searched for, loaded and driven through print jobs, and
 * what a job leaves behind when it fails. The load tests copy a fake library into folders of a
 * test machine and look at which copy the process ends up with. The print tests load a scriptable
 * fake, write a small document, run it through runLmprint and compare four traces: the calls the
 * fake recorded, the job manifests in the spool, the message boxes in the UI transcript, and the
 * reports sent out. The loaded library is process-wide state (LibHandle, trelmApi, canTRELM64), so
 * both fixtures unload it in TearDown.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/win/module.h"
#include "printprog/print/tests/report_server.h"
#include "printprog/print/tests/spool_pages.h"
#include "printprog/print/uLmPrint.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uTRELM64.h"
#include "printprog/print/uTRELM64Print.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/session/uBooks.h"
#include "printprog/session/tests/log_capture.h"
#include "printprog/session/uLog.h"
#include "printprog/ui/uApplication.h"

namespace {

using namespace lmp;
using nlohmann::json;
using plat::testing::PrinterSetup;
namespace fs = std::filesystem;

std::u16string u16(const fs::path& p) { return plat::Utf8ToUtf16(p.string()); }

// The string is built from the returned length, so a lookup that yields 0 gives an empty path and
// the comparison in the test fails plainly.
std::string modulePath(HMODULE m) {
  char buffer[4096] = {};
  const DWORD n = GetModuleFileNameA(m, buffer, sizeof buffer);
  return std::string(buffer, n);
}

// Searches the process's own memory map for the path. This also finds a library that LibHandle no
// longer refers to, which is how the tests tell a rejected candidate that stays loaded from one
// that was not opened.
bool mapped(const fs::path& file) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream s;
  s << maps.rdbuf();
  return s.str().find(file.string()) != std::string::npos;
}

// A quote opens a quoted part only at the start of that part, after blanks. Within it a comma is
// plain text and a doubled quote stands for one; text after the closing quote is joined on, so
// "A:1"2 gives A:12, and an unclosed quote runs to the end. An empty list gives no parts at all,
// while a single blank gives one empty part.
TEST(TrelmSettings, SplitAtCommasOutsideQuotesAndTrimmed) {
  struct Case {
    std::u16string list;
    std::vector<std::u16string> parts;
  } cases[] = {
      {u"PaperSize:A4, Duplex:On", {u"PaperSize:A4", u"Duplex:On"}},
      {u"\"Comment:a,b\",Tray:2", {u"Comment:a,b", u"Tray:2"}},
      {u"A:1,  \"B:x,y\"  ,C:3", {u"A:1", u"B:x,y", u"C:3"}},
      {u"  Media Type:Plain  ", {u"Media Type:Plain"}},
      {u"A:1,,B:2,", {u"A:1", u"", u"B:2", u""}},
      {u",", {u"", u""}},
      {u" ", {u""}},
      {u"", {}},
      // A quote inside a part is an ordinary character.
      {u"Name:a\"b,c\"", {u"Name:a\"b", u"c\""}},
      {u"\"Say:\"\"hi\"\", x\"", {u"Say:\"hi\", x"}},
      {u"\"A:1\"2,B", {u"A:12", u"B"}},
      {u"\"Open:a,b", {u"Open:a,b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitTrelmSettings(c.list), c.parts) << plat::Utf16ToUtf8(c.list);
}

// TearDown runs before machine_ is destroyed, so a library loaded by a test is let go while the
// fixture still owns the folders it came from.
class TrelmLoadTest : public ::testing::Test {
 protected:
  void TearDown() override { unloadTrelm(); }
  plat::testing::MachineFixture machine_;
};

// Each row says what lies in the three folders and which copy must win. With a full library in all
// three, the program-files one is taken; a library lacking entry points is passed over and the
// search goes on to the next folder.
TEST_F(TrelmLoadTest, FoldersInTurnAndACandidateWithoutTheEntryPointsStaysLoaded) {
  // The two library kinds are two builds of the fake: full has the entry points the loader asks
  // for, lacking does not. With none the folder exists but holds no library.
  enum Kind { none, full, lacking };
  struct Case {
    Kind install, programFiles, system;
    int loadedFrom;  // 0 install, 1 program files, 2 system, -1 nothing
  } cases[] = {
      {full, full, full, 1},      {lacking, full, full, 1}, {none, none, full, 2},   {lacking, lacking, full, 2},
      {full, lacking, lacking, 0}, {none, full, none, 1},   {lacking, lacking, lacking, -1}, {none, none, none, -1},
      {full, none, full, 0},
  };
  // The folders in the order they are tried: program files, the program's own, the system folder.
  const int turn[3] = {1, 0, 2};
  // Numbers a fresh folder for each case. A rejected library stays mapped, so with a reused path
  // mapped() could see the copy of an earlier case.
  int n = 0;
  for (const Case& c : cases) {
    const fs::path root = machine_.folder() / ("case" + std::to_string(n++));
    const fs::path dirs[3] = {root / "install", root / "program files" / "lm3", root / "system"};
    const Kind kinds[3] = {c.install, c.programFiles, c.system};
    for (int i = 0; i < 3; ++i) {
      fs::create_directories(dirs[i]);
      if (kinds[i] != none)
        fs::copy_file(kinds[i] == full ? LMD_FAKE_TRELM : LMD_FAKE_TRELM_NODC, dirs[i] / "libTRELM32.so");
    }
    SCOPED_TRACE(root.string());
    EXPECT_EQ(loadTrelm(u16(dirs[0]), u16(dirs[1]), u16(dirs[2])), c.loadedFrom >= 0);
    EXPECT_EQ(canTRELM64, c.loadedFrom >= 0);
    // loadedFrom indexes dirs, which is ordered install, program files, system; it is not a
    // position in the search order.
    if (c.loadedFrom >= 0) {
      EXPECT_EQ(modulePath(LibHandle), (dirs[c.loadedFrom] / "libTRELM32.so").string());
      EXPECT_NE(trelmApi.qvPAPI_CreateDC, nullptr);
      EXPECT_NE(trelmApi.qvPAPI_SetPaperMargin, nullptr);
    } else {
      EXPECT_EQ(LibHandle, nullptr);
      EXPECT_EQ(trelmApi.qvPAPI_Create, nullptr);
    }
    // A candidate tried before the one used, or with nothing found, stays loaded.
    const int usedTurn = c.loadedFrom < 0 ? 3 : static_cast<int>(std::find(turn, turn + 3, c.loadedFrom) - turn);
    // Only candidates tried before the winner are checked. For {lacking, lacking, full, 2} the
    // system folder stands at position 2 of turn, so program files and install are both looked at.
    // For {lacking, full, full, 1} the position is 0 and nothing is checked, because the install
    // copy was not reached.
    for (int t = 0; t < usedTurn; ++t) {
      const int i = turn[t];
      if (kinds[i] == lacking) {
        EXPECT_TRUE(mapped(dirs[i] / "libTRELM32.so")) << i;
      }
    }
    // The next case must start without a handle, or its expectations would be met by this one's
    // library.
    unloadTrelm();
  }
}

// The end marker of a search that found the library names the place by its number and carries the file in its
// own text.
TEST_F(TrelmLoadTest, TheFoundLibraryEndsTheSearchMarker) {
  // Indexed like dirs: install is load3, program files load6, system load4. The numbers therefore
  // do not rise in the order of the search, which tries program files first.
  const char* const markers[3] = {"<trelm.load3: loaded ", "<trelm.load6: loaded ", "<trelm.load4: loaded "};
  for (int at = 0; at < 3; ++at) {
    const fs::path root = machine_.folder() / ("marker" + std::to_string(at));
    const fs::path dirs[3] = {root / "install", root / "program files" / "lm3", root / "system"};
    for (const fs::path& d : dirs) fs::create_directories(d);
    // Only one folder holds a library, so the search has to pass the empty ones and end at this
    // place.
    fs::copy_file(LMD_FAKE_TRELM, dirs[at] / "libTRELM32.so");
    std::string text;
    {
      // The capture lives only in this block; its text is copied out before the brace ends it, and
      // the checks work on the copy.
      lmp::CapturedLog capture(machine_, root / "logdata", "trace");
      ASSERT_TRUE(lmp::log.isTrace());
      EXPECT_TRUE(loadTrelm(u16(dirs[0]), u16(dirs[1]), u16(dirs[2])));
      text = capture.Text();
    }
    // The path must stand before the closing bracket, inside the marker itself, with nothing after
    // the colon but the line end.
    EXPECT_NE(text.find(markers[at] + (dirs[at] / "libTRELM32.so").string() + "] : \r\n"), std::string::npos)
        << text;
    unloadTrelm();
  }
}

// The start-up search looks in the machine's program-files folder and never in the working folder.
TEST_F(TrelmLoadTest, TheStartUpSearchSkipsTheWorkingFolder) {
  const fs::path here = machine_.folder() / "working";
  fs::create_directories(here);
  fs::copy_file(LMD_FAKE_TRELM, here / "libTRELM32.so");
  const fs::path old = fs::current_path();
  fs::current_path(here);
  // The two empty folder names are the point of the test: if an empty name were taken as the
  // current folder, the copy placed there would be found.
  const bool found = loadTrelm(u"", u"", GetSysDir());
  // The working folder belongs to the whole process, so it is put back before the results are
  // checked.
  fs::current_path(old);
  EXPECT_FALSE(found);
  EXPECT_FALSE(mapped(here / "libTRELM32.so"));
  EXPECT_EQ(plat::Utf16ToUtf8(GetProgramFilesDir()), (machine_.folder() / "program files" / "lm3").string());
}

TEST_F(TrelmLoadTest, OnlyAbsolutePathsOfExistingFilesAreLoaded) {
  const fs::path dir = machine_.folder() / "here";
  fs::create_directories(dir);
  fs::copy_file(LMD_FAKE_TRELM, dir / "libTRELM32.so");
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  // The file does exist under both relative names, because the working folder was just changed to
  // its folder. The refusal can therefore only come from the path not being absolute.
  EXPECT_FALSE(load(u"libTRELM32.so"));
  EXPECT_FALSE(load(u"./libTRELM32.so"));
  EXPECT_FALSE(load(u16(dir / "missing.so")));
  EXPECT_FALSE(loadTrelm(u"", u"", u""));
  fs::current_path(old);
  // The same file loads by its full path, which shows that the refusals above were not caused by
  // the library itself.
  EXPECT_TRUE(load(u16(dir / "libTRELM32.so")));
}

// The real library beside the programs: its entry points bind.
TEST_F(TrelmLoadTest, TheLibraryBesideTheProgramsBinds) {
  ASSERT_TRUE(loadTrelm(plat::Utf8ToUtf16(LMD_BIN_DIR), u"", u""));
  EXPECT_EQ(modulePath(LibHandle), fs::path(LMD_BIN_DIR "/libTRELM32.so").string());
  // The entry points have different function types; casting them to plain pointers lets one loop
  // check them all.
  for (const void* fn : {(const void*)trelmApi.qvPAPI_Destroy, (const void*)trelmApi.qvPAPI_DeleteDC,
                         (const void*)trelmApi.qvPAPI_SetDefaultPrinter, (const void*)trelmApi.qvPAPI_ResetDefaultPrinter,
                         (const void*)trelmApi.qvPAPI_SetFormEX2, (const void*)trelmApi.qvPAPI_SetPaperMargin})
    EXPECT_NE(fn, nullptr);
}

using FnScript = void (*)(const char*);
using FnCalls = const char* (*)();

// SetUp loads the fake and fetches its two extra functions; run() then scripts it, writes the
// document and prints it in the same process. Afterwards calls(), jobs(), messageBoxes() and
// reports_ each show one side of what happened.
class TrelmPrintTest : public ::testing::Test {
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
    // The UI settings are in the environment before run() resets the backend, so the message boxes
    // of a job go to the transcript instead of a screen.
    setenv("LMD_UI", "headless", 1);
    setenv("LMD_UI_TRANSCRIPT", transcript_.c_str(), 1);
    // Loaded directly by its path, without the folder search, so that jobs meet the fake and not
    // the library beside the programs.
    ASSERT_TRUE(load(plat::Utf8ToUtf16(LMD_FAKE_TRELM)));
    // These two functions are extras of the fake, looked up by name. The pointers lead into the
    // loaded library and are valid only until unloadTrelm in TearDown.
    script_ = reinterpret_cast<FnScript>(GetProcAddress(LibHandle, "fake_script"));
    calls_ = reinterpret_cast<FnCalls>(GetProcAddress(LibHandle, "fake_calls"));
    // A fatal failure in SetUp makes the test framework skip the test body, so no test calls
    // through a null pointer.
    ASSERT_TRUE(script_ && calls_);
  }
  void TearDown() override {
    unsetenv("LMD_UI_TRANSCRIPT");
    plat::ui::ResetBackend();
    unloadTrelm();
  }

  // Prints an auto-print document of `pages` pages with the library road's attributes.
  int run(const std::string& script, const std::string& rootAttrs, const std::string& body, int pages = 2) {
    // rootAttrs is put straight after the last attribute and needs its own leading blank. The body
    // comes before the generated pages, so a page inside it becomes page 1: one such page with
    // pages = 2 makes a document of three.
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lmd title=\"Job\" auto-print=\"true\"" + rootAttrs +
                      ">" + body;
    for (int i = 0; i < pages; ++i)
      doc += "<page><svg><rect x=\"0\" y=\"0\" width=\"210mm\" height=\"297mm\" fill=\"" +
             (static_cast<size_t>(i) < fills_.size() ? fills_[static_cast<size_t>(i)] : std::string("#ff0000")) +
             "\"/></svg></page>";
    doc += "</lmd>";
    const fs::path file = dir_ / "job.lmd";
    // The stream is a temporary and closes at the end of this statement, so the whole document is
    // on disk before the job reads it.
    std::ofstream(file) << doc;
    script_(script.c_str());
    // A transcript left by an earlier run in the same test would otherwise add its message boxes
    // to this one's.
    fs::remove(transcript_);
    plat::ui::ResetBackend();
    TRunOptions options;
    // Runs on the session's book before the job: reports go to the test's own server object,
    // retries wait only briefly, and closing_ decides whether the session counts as closing.
    options.prepareBook = [this](CBook& b) {
      b.browser.setApiUrl(reports_.api());
      b.browser.setRetryPause(1);
      b.isClosing = closing_;
    };
    // The result is 0 also for jobs that were refused or aborted, as the failure tests expect.
    // Whether something was printed has to be read from the manifest.
    return runLmprint({u16(file), u"-v", u"3"}, options);
  }
  // One entry for each line the fake recorded. Trailing blanks are kept, so an empty setting shows
  // up as "SetEX " and is not lost.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    std::istringstream in(calls_());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // Reads the manifests in the printer's folder; a missing folder counts as no jobs. The order of
  // a directory listing is not defined, so with more than one job only the count can be relied on.
  std::vector<json> jobs(const std::u16string& printer) const {
    std::vector<json> out;
    const fs::path folder = plat::gdi::JobFolder(printer);
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".json") out.push_back(json::parse(std::ifstream(e.path())));
    return out;
  }
  // If no transcript was written the stream does not open and the list is empty, which is what a
  // job without message boxes should give.
  std::vector<std::string> messageBoxes() const {
    std::vector<std::string> out;
    std::ifstream in(transcript_);
    for (std::string line; std::getline(in, line);) {
      const json e = json::parse(line);
      if (e["event"] == "messageBox") out.push_back(e["text"]);
    }
    return out;
  }

  plat::testing::MachineFixture machine_;
  fs::path dir_;
  std::string transcript_;
  FnScript script_ = nullptr;
  FnCalls calls_ = nullptr;
  report_server::Reports reports_;
  std::vector<std::string> fills_;  // page colours; red beyond them
  bool closing_ = false;             // the session is closing when the job runs
};

// The values are all different enough to trace in the recorded calls: iDBSwitch gives the 5 in
// "Create 0 Front 5", and the form call lists device, switch, height, width, name, unit and
// sharing as "Front 5 2970 2100 Form A 1 2".
const std::string kTrelm =
    "<trelm iDBSwitch=\"5\" iHeight=\"2970\" iWidth=\"2100\" pName=\"Form A\" lpDevice=\"Front\" iDefineUnit=\"1\" "
    "iSharingOption=\"2\"/>";
// Covers a plain part, a quoted one with a comma and blanks around it, and one that the first test
// names in its script. The attribute stands in single quotes because its value holds double ones.
const std::string kRoot = " trelm='PaperSize:A4, \"Comment:a,b\" ,Bad:1' trelm-margin=\"1,2,3,4,A4\"";

TEST_F(TrelmPrintTest, TheLibraryTakesFormSettingsAndMarginsThenPrintsOnItsContext) {
  // The script singles out the setting Bad:1. The parts are still sent in order, the job goes on
  // to the margins and the context, and no message box appears.
  EXPECT_EQ(run("SetEX=|Bad:1|", kRoot, kTrelm + "<dialog copy=\"2\" sort=\"true\" visible=\"false\"/>"), 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "Create 0 Front 5",
                         "SetFormEX2 Front 5 2970 2100 Form A 1 2",
                         "SetEX PaperSize:A4",
                         "SetEX Comment:a,b",
                         "SetEX Bad:1",
                         "SetPaperMargin 1,2,3,4,A4",
                         "SetDefaultPrinter 0",
                         "SetDefaultPrinter 0",
                         "CreateDC",
                         "DeleteDC",
                         "ResetDefaultPrinter",
                         "Destroy",
                     }));
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  // The library road gives its job no name, although the document's title is "Job"; the wrapper
  // does pass the title on, as a later test shows.
  EXPECT_EQ(printed[0]["document"], "");
  // Two pages in two copies make four sheets.
  EXPECT_EQ(printed[0]["pageCount"], 4);
  EXPECT_EQ(printed[0]["aborted"], false);
  EXPECT_TRUE(messageBoxes().empty());
}

// What was opened is closed, and only that. Without a handle nothing follows Create; without a
// device context there is no DeleteDC, but the default printer is still reset and the handle
// destroyed. Refused settings or a refused Destroy bring message boxes while the job prints, and
// two refused SetDefaultPrinter calls give just one box.
TEST_F(TrelmPrintTest, FailuresKeepTheClosingCallsAndReportThemselves) {
  struct Case {
    const char* name;
    std::string script, root, body;
    std::vector<std::string> calls;
    std::vector<std::string> boxes;
    const char* reason;  // why the job's manifest says it was not printed; null: it printed
    std::u16string printer = u"Front";
  } cases[] = {
      {"no trelm element", "", kRoot, "", {}, {"trelm print: not found : trelm iDBSwitch"},
       "the document asks for the print-setting library but has no trelm element"},
      {"no handle", "Create=0", kRoot, kTrelm, {"Create 0 Front 5"}, {"no support trelm : printerName = Front"},
       "the print-setting library does not support the printer \"Front\""},
      {"no device context",
       "CreateDC=0",
       " trelm=\"A:1\"",
       kTrelm,
       {"Create 0 Front 5", "SetFormEX2 Front 5 2970 2100 Form A 1 2", "SetEX A:1", "SetDefaultPrinter 0",
        "SetDefaultPrinter 0", "CreateDC", "ResetDefaultPrinter", "Destroy"},
       {"qvPAPI_CreateDC: NG"},
       "the print-setting library could not make a device context for the printer"},
      {"settings refused, destroy refused",
       "SetDefaultPrinter=0\nDestroy=0",
       " trelm=\"A:1\"",
       kTrelm,
       {"Create 0 Front 5", "SetFormEX2 Front 5 2970 2100 Form A 1 2", "SetEX A:1", "SetDefaultPrinter 0",
        "SetDefaultPrinter 0", "CreateDC", "DeleteDC", "ResetDefaultPrinter", "Destroy"},
       {"qvPAPI_SetDefaultPrinter: NG", "qvPAPI_Destroy: NG"},
       nullptr},
      {"the document's printer wins",
       "printer=Back",
       " trelm=\"A:1\" printer-name=\"Back\"",
       kTrelm,
       {"Create 0 Back 5", "SetFormEX2 Front 5 2970 2100 Form A 1 2", "SetEX A:1", "SetDefaultPrinter 0",
        "SetDefaultPrinter 0", "CreateDC", "DeleteDC", "ResetDefaultPrinter", "Destroy"},
       {},
       nullptr,
       u"Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.script, c.root, c.body), 0);
    EXPECT_EQ(calls(), c.calls);
    EXPECT_EQ(messageBoxes(), c.boxes);
    // Also a job that stopped before any library call leaves one manifest, on the printer it was
    // meant for.
    const auto printed = jobs(c.printer);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["aborted"], c.reason != nullptr);
    if (c.reason) {
      EXPECT_EQ(printed[0]["warnings"].back(), (json{{"kind", "not printed"}, {"reason", c.reason}}));
    }
    // In the case with printer-name the job must land on Back, although the form call still
    // carries the Front of the trelm element.
    EXPECT_EQ(jobs(c.printer == u"Front" ? u"Back" : u"Front").size(), 0u);
    // The next case expects exactly one manifest, so the spool folders of both printers are
    // emptied here.
    for (const std::u16string p : {u"Front", u"Back"}) fs::remove_all(plat::gdi::JobFolder(p));
  }
}

// The trelm element alone does not choose the library: without the attribute on the root no
// library call is made, and the job carries the document's title.
TEST_F(TrelmPrintTest, WithoutTheTrelmAttributeTheWrapperPrints) {
  EXPECT_EQ(run("", "", kTrelm), 0);
  EXPECT_TRUE(calls().empty());
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["document"], "Job");
}

TEST_F(TrelmPrintTest, CollatedCopiesRepeatTheRangeInPageOrder) {
  // One colour for each page makes the order readable from the PDF. Pages 1 to 2 of three in two
  // collated copies give red, green, red, green; the blue third page must not appear.
  fills_ = {"#ff0000", "#00ff00", "#0000ff"};
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + "<dialog copy=\"2\" sort=\"true\" from=\"1\" to=\"2\" visible=\"false\"/>", 3),
            0);
  const auto printed = spool_pages::jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(spool_pages::colours(spool_pages::pdfOf(u"Front", printed[0])),
            (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00}));
}

// The refusal comes only after the device context was made, so the recorded calls are the same as
// for a job that prints, including DeleteDC and Destroy. Only the manifest shows that nothing was
// printed.
TEST_F(TrelmPrintTest, ARefusedPrintStartPrintsNothingAndClosesTheHandle) {
  const std::string events =
      "<event type=\"PRINTSTART\" report=\"http://h.test/refuse\"/>"
      "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\"/>"
      "<event type=\"PRINTEND\" report=\"http://h.test/end\"/>";
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + events), 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Create 0 Front 5", "SetFormEX2 Front 5 2970 2100 Form A 1 2", "SetEX A:1",
                                               "SetDefaultPrinter 0", "SetDefaultPrinter 0", "CreateDC", "DeleteDC",
                                               "ResetDefaultPrinter", "Destroy"}));
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["aborted"], true);
  EXPECT_EQ(printed[0]["warnings"], json::array({{{"kind", "not printed"},
                                                  {"reason", "the page refused the print-start report; its answer: ng"}}}));
  EXPECT_TRUE(messageBoxes().empty());
  // No cancel report; the print end is reported without parameters.
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"http://h.test/refuse", "http://h.test/end"}));
}

// The print commands of the windows choose the road themselves; a library job leaves no parameters for the
// next page, also after a job on the wrapper.
TEST_F(TrelmPrintTest, TheWindowsPrintCommandTakesTheLibraryRoadWhenTheDocumentAsksForIt) {
  ASSERT_TRUE(canTRELM64);
  addBook();
  // Declared outside the lambda so that it outlives each document built from it, up to deleteBook
  // at the end.
  pugi::xml_document xml;
  const auto print = [&](const std::string& root) {
    // The previous document was built from the same xml object, which the next statement loads
    // anew, so it is closed first.
    book->closeDocument();
    xml.load_string(("<lmd title=\"Job\"" + root + ">" + kTrelm +
                     "<page><svg><rect width=\"10\" height=\"10\"/></svg></page></lmd>")
                        .c_str());
    book->setDocument(std::make_unique<CLmdNode>(xml, *book));
    script_("");
    TPrintJob job;
    job.numCopy = 2;
    return book->print(job);
  };
  ASSERT_TRUE(book->trelmPrint);
  EXPECT_TRUE(print(""));
  EXPECT_TRUE(calls().empty());
  // The wrapper's job leaves its parameters here. That gives the later check for an empty string
  // its meaning: the library job has to clear them and not merely leave them unset.
  EXPECT_EQ(book->lmPrint->resultData, u"copy=2&collate=1&from=1&to=1");
  EXPECT_TRUE(print(" trelm=\"A:1\""));
  EXPECT_EQ(calls().front(), "Create 0 Front 5");
  EXPECT_EQ(book->trelmPrint->paperNumCopy, 2);
  EXPECT_EQ(book->lmPrint->resultData, u"");
  const auto printed = jobs(u"Front");
  // One job from each road, both on Front.
  ASSERT_EQ(printed.size(), 2u);
  deleteBook(0);
}

TEST_F(TrelmPrintTest, EveryPartReachesTheLibraryAlsoAnEmptyOne) {
  EXPECT_EQ(run("SetEX=||", " trelm=\"A:1,,B:2\"", kTrelm), 0);
  const auto all = calls();
  // The first two calls are Create and the form call, so the three settings are entries 2 to 4.
  // The empty part between the commas is sent as a call of its own.
  EXPECT_EQ(std::vector<std::string>(all.begin() + 2, all.begin() + 5),
            (std::vector<std::string>{"SetEX A:1", "SetEX ", "SetEX B:2"}));
  EXPECT_EQ(jobs(u"Front").size(), 1u);
}

// The tray number goes to the wrapper's printer object only: the library's device context keeps its bin.
TEST_F(TrelmPrintTest, TheTrayNumberLeavesTheLibrarysContextAlone) {
  // Holds the bin of the first page, once without and once with a tray number, so the two jobs can
  // be compared.
  std::vector<json> bins;
  for (const std::string tray : {"", " tray-number=\"2\""}) {
    EXPECT_EQ(run("", " trelm=\"A:1\"" + tray, kTrelm), 0);
    const auto printed = spool_pages::jobs(u"Front");
    ASSERT_EQ(printed.size(), 1u);
    bins.push_back(printed[0]["pages"][0]["bin"]);
    fs::remove_all(plat::gdi::JobFolder(u"Front"));
  }
  EXPECT_EQ(bins[0], bins[1]);
  // Equal bins alone would also fit a printer whose usual bin is 2, so the requested number is
  // ruled out as well.
  EXPECT_NE(bins[1], 2);
}

TEST_F(TrelmPrintTest, APageFailingTheCheckPassAbortsAndReportsTheCancel) {
  const std::string events =
      "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\"/>"
      "<event type=\"PRINTEND\" report=\"http://h.test/end\"/>";
  const std::string broken =
      "<page><svg><image xlink:href=\"missing.png\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  // The broken page is part of the body and so becomes page 1, ahead of the two generated pages;
  // the reason in the manifest names it by that number.
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + events + broken, 2), 0);
  const auto printed = spool_pages::jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["aborted"], true);
  EXPECT_EQ(printed[0]["pageCount"], 0);  // the check pass comes before any sheet
  EXPECT_EQ(printed[0]["warnings"],
            json::array({{{"kind", "not printed"},
                          {"reason", "a picture of page 1 could not be fetched or read: missing.png"}}}));
  EXPECT_EQ(calls().back(), "Destroy");
  const auto reports = reports_.take();
  EXPECT_NE(std::find(reports.begin(), reports.end(), "http://h.test/cancel"), reports.end());
}

// The check pass goes on to the last page of the range, and each page it finds with the failed picture's note
// says so.
TEST_F(TrelmPrintTest, EachPageOfTheCheckPassWithTheFailedPictureSaysSo) {
  const std::string broken =
      "<page><svg><image xlink:href=\"missing.png\" x=\"0\" y=\"0\" width=\"10mm\" height=\"10mm\"/></svg></page>";
  // The log list also holds lines from before this job, so counting starts at its present length.
  const size_t before = lmp::log.list().count();
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + broken, 2), 0);
  int said = 0;
  for (size_t i = before; i < lmp::log.list().count(); ++i)
    said += plat::Utf16ToUtf8(lmp::log.list().lines()[i]).find("Cancel print : failed load image :") !=
            std::string::npos;
  // The document has three pages, the broken one and two generated ones. All three lines are
  // expected although only page 1 holds the picture, while the manifest gives the reason once.
  EXPECT_EQ(said, 3);  // pages 1 to 3
  const auto printed = spool_pages::jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["warnings"],
            json::array({{{"kind", "not printed"},
                          {"reason", "a picture of page 1 could not be fetched or read: missing.png"}}}));
}

// The library road's last page, ended after its sheets, can take the job past what it may spool: it is refused
// with the bound, and leaves no PDF.
TEST_F(TrelmPrintTest, ALastPagePastTheSpoolsBytesIsRefused) {
  // Lowers the fixed part of the bound to 2,000 bytes for as long as this object lives, so a small
  // document can pass it.
  const TScopedRenderBounds bounds({.spoolBase = 2000});
  std::string fills = "<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0.01\" y2=\"0\"><stop offset=\"0\" "
                      "stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient>";
  // The bound grows by 20 bytes for each byte of the document, so the fills must spool far more
  // than they take to write. The three bars lie at 0, 12 and 24 with a height of 10 and do not
  // overlap.
  for (int i = 0; i < 3; ++i) fills += "<rect y=\"" + std::to_string(i * 12) + "\" width=\"100\" height=\"10\" fill=\"url(#g)\"/>";
  // No pages are generated: the page in the body is the only one and therefore also the last.
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + "<page><svg>" + fills + "</svg></page>", 0), 0);
  // Taken from the file run() wrote, because the expected bound depends on it. With one copy and
  // no pictures it is 2,000 plus 20 times the size; 1,000 bytes would give 22,000.
  const int64_t size = int64_t(fs::file_size(dir_ / "job.lmd"));
  const auto printed = spool_pages::jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["aborted"], true);
  EXPECT_FALSE(fs::exists(spool_pages::pdfOf(u"Front", printed[0])));
  ASSERT_FALSE(printed[0]["warnings"].empty());
  EXPECT_EQ(printed[0]["warnings"].back(),
            (json{{"kind", "not printed"},
                  {"reason", "the job writes more than " + groupedDigits(2000 + 20 * size) +
                                 " bytes to the spool (2,000, 20 for each byte of the document and 4 for each "
                                 "picture pixel, for each copy)"}}));
}

// The library road's start marker carries the version in its own text, and the document's printer name is
// logged after its caption.
TEST_F(TrelmPrintTest, TheLibraryRoadLogsItsStartAndPrinterName) {
  const fs::path data = dir_ / "logdata";
  fs::create_directories(data);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "log", "1");
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "level", "trace");
  // The data folder and the registry values have to be set by now, since this call puts them into
  // effect.
  lmp::log.configure();
  EXPECT_EQ(run("", " trelm=\"A:1\" printer-name=\"Back\"", kTrelm, 1), 0);
  // The name is asked for while the log is open; the log is then closed so that the file can be
  // read complete.
  const fs::path file = lmp::log.fileName();
  lmp::log.close();
  ::unsetenv("XDG_DATA_HOME");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    // The file is read in binary and its lines end in CR LF, so getline leaves a CR that would
    // spoil the exact comparison.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    const bool wanted =
        l.find("startPrint. ver.") != std::string::npos || l.find("printerName: ") != std::string::npos;
    // Skips the first 13 characters and then cuts to the next T or I, where the level word begins,
    // so that what precedes it does not enter the comparison.
    if (l.size() > 13 && wanted) lines.push_back(l.substr(l.find_first_of("TI", 13)));
  }
  // The wrapper's own start marker first: it hands the job to the library road.
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  // The two start markers differ in where the version stands: after the closing bracket for the
  // wrapper, before it for the library road.
  EXPECT_NE(lines[0].find(">startPrint. ver.]3 : "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(">startPrint. ver.3] : "), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "INFO [CTRELM64Print]printerName: :Back");
}

// A job stopped because the program closes, whose aborted manifest can be written nowhere: the session is told
// that no manifest is left, and why.
TEST_F(TrelmPrintTest, AClosingJobWhoseManifestCannotBeWrittenSaysSo) {
  const fs::path data = dir_ / "logdata";
  fs::create_directories(data);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "log", "1");
  lmp::log.configure();
  // Blocks the places where the manifest could go and returns them, so that the test can clear
  // them away afterwards.
  const auto blocked = spool_pages::blockNextManifest(u"Front");
  // run() copies this into the book's isClosing just before the job, so the job finds the session
  // already closing.
  closing_ = true;
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\"/>"), 0);
  closing_ = false;
  const fs::path file = lmp::log.fileName();
  lmp::log.close();
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(calls().back(), "Destroy");
  // A closing session sends no cancel report, although the document asks for one.
  EXPECT_TRUE(reports_.take().empty());
  for (const fs::path& f : blocked) fs::remove_all(f);
  // Nothing in the spool folder tells of the job.
  EXPECT_TRUE(jobs(u"Front").empty());
  // The spool folder itself is searched too, since a manifest can land there when the printer's
  // folder cannot be used. jobs.json is left out because it is not the manifest of a single job.
  for (const auto& e : fs::directory_iterator(plat::SpoolFolder()))
    EXPECT_FALSE(e.path().extension() == ".json" && e.path().filename() != "jobs.json") << e.path();
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("the job's manifest could not be written"), std::string::npos) << text.str();
}

// A file where the printer's spool folder should be: the job's manifest lands in the spool folder itself.
TEST_F(TrelmPrintTest, AJobTheSpoolerCannotStartLeavesItsManifestInTheSpoolFolder) {
  const std::string events =
      "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\"/>"
      "<event type=\"PRINTEND\" report=\"http://h.test/end\" to=\"_BACK\"/>";
  const fs::path blocked = plat::gdi::JobFolder(u"Front");
  fs::remove_all(blocked);
  // Opening a file does not create folders, so the parent must exist before the blocking file can
  // be written.
  fs::create_directories(blocked.parent_path());
  std::ofstream(blocked) << "not a folder";
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + events), 0);
  EXPECT_EQ(calls().back(), "Destroy");
  // Only the cancel is reported; a job that could not start has no print end.
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"http://h.test/cancel"}));
  // The job must leave the file in its way untouched and not replace it with a folder.
  EXPECT_TRUE(fs::is_regular_file(blocked));
  std::vector<json> manifests;
  for (const auto& e : fs::directory_iterator(plat::SpoolFolder()))
    if (e.path().extension() == ".json" && e.path().filename() != "jobs.json")
      manifests.push_back(json::parse(std::ifstream(e.path())));
  ASSERT_EQ(manifests.size(), 1u);
  EXPECT_EQ(manifests[0]["printer"], "Front");
  EXPECT_EQ(manifests[0]["aborted"], true);
  EXPECT_EQ(manifests[0]["warnings"],
            json::array({{{"kind", "not printed"},
                          {"reason", "the spooler could not start the job: the spool folder or the printer's folder "
                                     "in it cannot be made or written"}}}));
  // Clears the path again so that a folder can be made there.
  fs::remove(blocked);
}

TEST_F(TrelmPrintTest, AJobTheSpoolerCannotFinishIsNotPrinted) {
  const std::string events =
      "<event type=\"PRINTCANCEL\" report=\"http://h.test/cancel\"/>"
      "<event type=\"PRINTEND\" report=\"http://h.test/end\" to=\"_BACK\"/>";
  // Here the job does start, unlike in the test before, and fails only when the spooler has to
  // keep its output. The library must still be closed down to Destroy.
  spool_pages::blockNextJob(u"Front");
  EXPECT_EQ(run("", " trelm=\"A:1\"", kTrelm + events), 0);
  EXPECT_EQ(calls().back(), "Destroy");
  // Nothing was printed: the cancel, and neither the print end nor its next action.
  EXPECT_EQ(reports_.take(), (std::vector<std::string>{"http://h.test/cancel"}));
  // The job the spooler could not keep has a manifest saying so.
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["aborted"], true);
  // The whole list is compared, so this reason has to be the only warning.
  EXPECT_EQ(printed[0]["warnings"],
            json::array({{{"kind", "not printed"}, {"reason", "the spooler could not keep the job's output"}}}));
}

}  // namespace
