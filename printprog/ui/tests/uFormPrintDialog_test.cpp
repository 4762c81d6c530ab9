#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/ui/uApplication.h"

namespace {

using namespace lmp;
using nlohmann::json;
using plat::testing::PrinterSetup;
namespace fs = std::filesystem;

std::string input(const std::string& window, const std::string& control, const std::string& action,
                  const json& value = nullptr) {
  json j = {{"kind", "input"}, {"window", window}, {"control", control}, {"action", action}};
  if (!value.is_null()) j["value"] = value;
  return j.dump() + "\n";
}

class PrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.AddPrinter(PrinterSetup("Front"), true);
    machine_.AddPrinter(PrinterSetup("Back"));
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
    unsetenv("LMD_UI_SCRIPT");
    unsetenv("LMD_UI_TRANSCRIPT");
    plat::ui::ResetBackend();
  }

  int run(const std::string& rootAttrs, const std::string& body, const std::vector<std::string>& args,
          const std::string& script) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lmd title=\"Job\"" + rootAttrs + ">" + body;
    for (int i = 0; i < 3; ++i)
      doc += "<page><svg><rect x=\"0\" y=\"0\" width=\"210mm\" height=\"297mm\" fill=\"#00ff00\"/></svg></page>";
    doc += "</lmd>";
    const fs::path file = dir_ / "job.lmd";
    std::ofstream(file) << doc;
    const std::string scriptFile = (dir_ / "script.jsonl").string();
    std::ofstream(scriptFile) << script;
    setenv("LMD_UI_SCRIPT", scriptFile.c_str(), 1);
    fs::remove(transcript_);
    plat::ui::ResetBackend();
    std::vector<std::u16string> a{plat::Utf8ToUtf16(file.string())};
    for (const auto& s : args) a.push_back(plat::Utf8ToUtf16(s));
    return runLmprint(a);
  }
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
    const auto all = events("controls", window);
    if (all.empty()) return json();
    for (const json& c : (last ? all.back() : all.front())["controls"])
      if (c["name"] == name) return c;
    return json();
  }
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
  std::string transcript_;
};

const std::string kAuto = " auto-print=\"true\"";

TEST_F(PrintDialogTest, TheDialogElementPresetsTheDialogAndPrintPrintsWhatItShows) {
  const std::string dialog = "<dialog visible=\"true\" from=\"2\" copy=\"2\" sort=\"true\"/>";
  const std::string script = input("FormPrintDialog", "SpinEditPageTo", "text", "3") +
                             input("FormPrintDialog", "ActionPrint", "click");
  EXPECT_EQ(run(kAuto, dialog, {"-ln", "en"}, script), 0);
  const auto shown = events("windowShown", "FormPrintDialog");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["caption"], "");
  EXPECT_EQ(controlOf("FormPrintDialog", "RadioButtonPages", false)["checked"], true);
  EXPECT_EQ(controlOf("FormPrintDialog", "SpinEditPageFrom", false)["text"], "2");
  EXPECT_EQ(controlOf("FormPrintDialog", "SpinEditPageTo", false)["text"], "1");
  EXPECT_EQ(controlOf("FormPrintDialog", "CheckBoxCollate", false)["checked"], true);
  EXPECT_EQ(controlOf("FormPrintDialog", "ComboBoxPrinter", false)["items"], (json{"Front", "Back"}));
  EXPECT_EQ(events("windowClosed", "FormPrintDialog").size(), 1u);
  const auto printed = jobs(u"Front");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0]["pageCount"], 4);  // pages 2 and 3, collated twice
}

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
  struct Lang {
    std::vector<std::string> args;
    bool ja;
  } langs[] = {{{"-ln", "en"}, false}, {{"-ln", "ja"}, true}, {{}, true}};
  for (const Lang& l : langs) {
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

}  // namespace
