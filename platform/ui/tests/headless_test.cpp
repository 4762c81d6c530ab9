#include "platform/ui/headless.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/testing/fixture.h"

#include <cairo.h>

namespace {

using namespace plat::ui;
using nlohmann::json;
namespace fs = std::filesystem;

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvScope {
 public:
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvScope() {
    for (auto& [k, v] : saved_) {
      if (v)
        ::setenv(k.c_str(), v->c_str(), 1);
      else
        ::unsetenv(k.c_str());
    }
    ResetBackend();
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "lmduiXXXXXX").string();
    dir_ = ::mkdtemp(t.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  std::vector<json> Lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<json> out;
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }
  fs::path dir_;
};

TEST(BackendChoice, FollowsLmdUiThenTheDisplay) {
  struct Case {
    const char* ui;
    const char* display;
    const char* wayland;
    BackendKind kind;
  };
  const Case cases[] = {
      {"headless", ":0", nullptr, BackendKind::Headless}, {"gtk", nullptr, nullptr, BackendKind::Gtk},
      {nullptr, ":0", nullptr, BackendKind::Gtk},         {nullptr, nullptr, "wayland-0", BackendKind::Gtk},
      {nullptr, nullptr, nullptr, BackendKind::Headless}, {"", "", "", BackendKind::Headless},
      {"other", ":1", nullptr, BackendKind::Gtk},
  };
  for (const auto& c : cases) {
    EnvScope env;
    env.Set("LMD_UI", c.ui);
    env.Set("DISPLAY", c.display);
    env.Set("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(ChooseBackend(), c.kind) << (c.ui ? c.ui : "-") << " " << (c.display ? c.display : "-");
  }
  // Without a GTK backend registered, a GTK choice still gets a working backend.
  EnvScope env;
  env.Set("LMD_UI", "gtk");
  ResetBackend();
  EXPECT_EQ(CurrentBackend().kind(), BackendKind::Headless);
}

TEST_F(HeadlessTest, ScriptQueuesByKindAndName) {
  Script s;
  ASSERT_TRUE(s.LoadText(
      "{\"kind\": \"dialog\", \"name\": \"b\", \"answer\": \"ok\"}\n\n"
      "{\"kind\": \"messageBox\", \"answer\": \"no\"}\r\n"
      "{\"kind\": \"dialog\", \"name\": \"a\", \"answer\": \"cancel\"}\n"));
  EXPECT_EQ(s.Pending(), 3u);
  EXPECT_EQ(s.Peek("dialog")->at("name"), "b");
  EXPECT_EQ(s.Next("dialog", "a")->at("answer"), "cancel");
  EXPECT_EQ(s.Next("messageBox")->at("answer"), "no");
  EXPECT_FALSE(s.Next("messageBox"));
  EXPECT_EQ(s.Next("dialog")->at("name"), "b");
  EXPECT_EQ(s.Pending(), 0u);

  std::string error;
  EXPECT_FALSE(s.LoadText("{\"kind\": \"messageBox\"}\n[1, 2]\n", &error));
  EXPECT_EQ(error, "line 2: not a JSON object with a \"kind\"");
  EXPECT_EQ(s.Pending(), 0u);
  EXPECT_FALSE(s.LoadText("{\"answer\": \"ok\"}", &error));
}

TEST_F(HeadlessTest, MessageBoxesTakeScriptedAnswersOrTheDefaultButton) {
  std::string script = Write("script.jsonl",
                             "{\"kind\": \"messageBox\", \"answer\": \"no\"}\n"
                             "{\"kind\": \"messageBox\", \"answer\": \"retry\"}\n"  // not a button of MB_OK
                             "{\"kind\": \"messageBox\", \"answer\": 2}\n");
  std::string transcript = (dir_ / "transcript.jsonl").string();
  HeadlessBackend ui(script, transcript);
  EXPECT_EQ(ui.MessageBox(u"Delete?", u"lmd", MB_YESNO | MB_ICONQUESTION), kIdNo);
  EXPECT_EQ(ui.MessageBox(u"trelm print: not found : printerName", u"", MB_OK), kIdOk);
  EXPECT_EQ(ui.MessageBox(u"Go on?", u"", MB_OKCANCEL), kIdCancel);
  EXPECT_EQ(ui.MessageBox(u"Again?", u"", MB_YESNOCANCEL | MB_DEFBUTTON3), kIdCancel);
  auto lines = Lines(transcript);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (json{{"event", "messageBox"},
                            {"text", "Delete?"},
                            {"caption", "lmd"},
                            {"style", MB_YESNO | MB_ICONQUESTION},
                            {"answer", "no"}}));
  EXPECT_EQ(lines[1]["answer"], "ok");
  EXPECT_EQ(lines[2]["answer"], "cancel");
  EXPECT_EQ(lines[3]["answer"], "cancel");
}

TEST_F(HeadlessTest, DialogsFilesAndWindows) {
  std::string script = Write("script.jsonl",
                             "{\"kind\": \"dialog\", \"name\": \"driverProperties\", \"answer\": \"ok\", "
                             "\"copies\": 3}\n"
                             "{\"kind\": \"openFile\", \"answer\": \"/tmp/\xe6\x97\xa5.lmd\"}\n"
                             "{\"kind\": \"openFile\", \"answer\": \"cancel\"}\n");
  std::string transcript = (dir_ / "t.jsonl").string();
  HeadlessBackend ui(script, transcript);
  json data = {{"copies", 1}};
  EXPECT_EQ(ui.RunDialog("driverProperties", data), kIdOk);
  EXPECT_EQ(data["copies"], 3);
  EXPECT_EQ(ui.RunDialog("driverProperties", data), kIdCancel);
  EXPECT_EQ(ui.OpenFileDialog(u"Open", u"LMD|*.lmd"), u"/tmp/\u65e5.lmd");
  EXPECT_EQ(ui.OpenFileDialog(u"Open", u"LMD|*.lmd"), std::nullopt);
  EXPECT_EQ(ui.OpenFileDialog(u"Open", u"LMD|*.lmd"), std::nullopt);
  ui.WindowShown("TfrmMain", u"lmprint \u65e5");
  ui.ControlsChanged("TfrmMain", {{"btnPrint", false, true, u"Print"}});
  ui.WindowClosed("TfrmMain");
  auto lines = Lines(transcript);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], (json{{"event", "dialog"}, {"name", "driverProperties"}, {"answer", "ok"}}));
  EXPECT_EQ(lines[2]["answer"], "/tmp/\xe6\x97\xa5.lmd");
  EXPECT_EQ(lines[5], (json{{"event", "windowShown"}, {"window", "TfrmMain"}, {"caption", "lmprint \xe6\x97\xa5"}}));
  EXPECT_EQ(lines[6]["controls"][0],
            (json{{"name", "btnPrint"}, {"enabled", false}, {"visible", true}, {"text", "Print"}}));
  EXPECT_EQ(lines[7], (json{{"event", "windowClosed"}, {"window", "TfrmMain"}}));
}

TEST_F(HeadlessTest, WindowStateAndTheForegroundWindow) {
  std::string transcript = (dir_ / "t.jsonl").string();
  {
    HeadlessBackend none(Write("none.jsonl", ""), transcript);
    EXPECT_EQ(none.ForegroundWindow(), std::nullopt);
  }
  HeadlessBackend ui(Write("script.jsonl", "{\"kind\": \"foreground\", \"left\": -5, \"top\": 7, \"width\": 640}\n"),
                     transcript);
  for (int i = 0; i < 2; ++i) {  // read, not used up; a missing field is 0
    const auto front = ui.ForegroundWindow();
    ASSERT_TRUE(front);
    EXPECT_EQ(std::vector<int>({front->left, front->top, front->width, front->height}),
              std::vector<int>({-5, 7, 640, 0}));
  }
  ui.WindowTopmost("D", true);
  ui.WindowMoved("D", -3, 4);
  ui.WindowEnabled("D", false);
  json data = {{"caption", "Title"}, {"labels", {{"width", "Width"}}}, {"width", "100"}};
  ui.RunDialog("adjustPosition", data);
  const auto lines = Lines(transcript);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (json{{"event", "windowTopmost"}, {"window", "D"}, {"topmost", true}}));
  EXPECT_EQ(lines[1], (json{{"event", "windowMoved"}, {"window", "D"}, {"left", -3}, {"top", 4}}));
  EXPECT_EQ(lines[2], (json{{"event", "windowEnabled"}, {"window", "D"}, {"enabled", false}}));
  EXPECT_EQ(lines[3], (json{{"event", "dialog"}, {"name", "adjustPosition"}, {"answer", "cancel"},
                            {"caption", "Title"}, {"labels", {{"width", "Width"}}}}));
}

TEST_F(HeadlessTest, CurrentBackendReadsTheEnvironment) {
  plat::testing::MachineFixture machine;  // code page 932
  EnvScope env;
  std::string script = Write("s.jsonl", "{\"kind\": \"messageBox\", \"answer\": \"cancel\"}\nnot json\n");
  std::string transcript = (dir_ / "t.jsonl").string();
  env.Set("LMD_UI", "headless");
  env.Set("LMD_UI_SCRIPT", script.c_str());
  env.Set("LMD_UI_TRANSCRIPT", transcript.c_str());
  ResetBackend();
  // A broken script is reported in the transcript and answers nothing.
  EXPECT_EQ(MessageBoxW(nullptr, u"x", nullptr, MB_OKCANCEL), kIdOk);
  // ANSI texts are in the machine's code page.
  EXPECT_EQ(MessageBoxA(nullptr, "\x93\xfa", "cap", MB_OK), kIdOk);
  auto lines = Lines(transcript);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "scriptError");
  EXPECT_EQ(lines[0]["message"], "line 2: not a JSON object with a \"kind\"");
  EXPECT_EQ(lines[1]["caption"], "Error");
  EXPECT_EQ(lines[2]["text"], "\xe6\x97\xa5");
}

TEST_F(HeadlessTest, InputsReachShownWindowsInTheirTurn) {
  std::string script = Write("s.jsonl",
                             "{\"kind\": \"input\", \"window\": \"W\", \"control\": \"A\", \"action\": \"click\"}\n"
                             "{\"kind\": \"input\", \"window\": \"W\", \"control\": \"E\", \"action\": \"text\", "
                             "\"value\": \"9\", \"nested\": true}\n"
                             "{\"kind\": \"input\", \"window\": \"Gone\", \"action\": \"close\"}\n");
  std::string transcript = (dir_ / "t.jsonl").string();
  HeadlessBackend ui(script, transcript);
  std::vector<std::string> got;
  ui.SetInputHandler("W", [&](const UserInput& in) { got.push_back(in.control + " " + in.action + " " + in.value.dump()); });
  ui.SetInputHandler("Gone", [&](const UserInput& in) { got.push_back("gone " + in.action); });
  ui.WindowShown("W", u"w");
  EXPECT_FALSE(ui.Turn({false, false}));  // something else is due first
  EXPECT_FALSE(ui.Turn({true, true}));    // not an input for a wait
  EXPECT_TRUE(ui.Turn({false, true}));
  EXPECT_FALSE(ui.Turn({false, true}));   // the next one waits for a wait
  EXPECT_TRUE(ui.Turn({true, false}));
  EXPECT_TRUE(ui.Turn({false, true}));    // "Gone" is not shown: refused
  EXPECT_EQ(got, (std::vector<std::string>{"A click null", "E text \"9\""}));
  // Out of inputs: the last shown window is closed, once, as the script's end.
  EXPECT_TRUE(ui.Turn({false, true}));
  EXPECT_FALSE(ui.Turn({false, true}));
  EXPECT_EQ(got.back(), " close \"scriptEnd\"");  // told from a person's close
  auto lines = Lines(transcript);
  EXPECT_EQ(lines[1], (json{{"event", "input"}, {"window", "W"}, {"control", "A"}, {"action", "click"}, {"value", nullptr}}));
  EXPECT_EQ(lines[4]["event"], "scriptError");
  EXPECT_EQ(lines[5], (json{{"event", "scriptEnd"}, {"window", "W"}}));
}

TEST_F(HeadlessTest, ImagesAreWrittenBesideTheTranscript) {
  std::string transcript = (dir_ / "t.jsonl").string();
  HeadlessBackend ui("", transcript);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 20);
  ui.ImageChanged("W", "Image1", s);
  ui.ImageChanged("W", "Image1", s);
  cairo_surface_destroy(s);
  auto lines = Lines(transcript);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], (json{{"event", "image"}, {"window", "W"}, {"control", "Image1"},
                            {"file", transcript + ".W.Image1.2.png"}, {"width", 30}, {"height", 20}}));
  cairo_surface_t* png = cairo_image_surface_create_from_png((transcript + ".W.Image1.1.png").c_str());
  EXPECT_EQ(cairo_image_surface_get_width(png), 30);
  cairo_surface_destroy(png);
}

}  // namespace

extern "C" {
void lmdui_TraceWindowSetActions(void (*action)(int, int, int));
void lmdui_TraceWindowShow(const char16_t* caption);
void lmdui_TraceWindowHide();
}

namespace {

std::vector<std::string> g_actions;

// The settings library's message window: its list and three buttons as designed; the buttons, Enter, the close
// box and a new size are its commands; hidden (not closed) and left open at a script's end.
TEST_F(HeadlessTest, TheMessageWindowTakesItsCommands) {
  const std::string transcript = (dir_ / "t.jsonl").string();
  EnvScope env;
  env.Set("LMD_UI", "headless");
  env.Set("LMD_UI_SCRIPT", Write("s.jsonl", "").c_str());
  env.Set("LMD_UI_TRANSCRIPT", transcript.c_str());
  ResetBackend();
  g_actions.clear();
  lmdui_TraceWindowSetActions([](int a, int w, int h) {
    g_actions.push_back(std::to_string(a) + (a == 4 ? " " + std::to_string(w) + "x" + std::to_string(h) : ""));
  });
  lmdui_TraceWindowShow(u"TRELM Message");
  auto& ui = static_cast<HeadlessBackend&>(CurrentBackend());
  for (const auto& [control, action, value] : std::vector<std::tuple<std::string, std::string, json>>{
           {"Clear", "click", nullptr}, {"Copy", "click", nullptr}, {"Close", "click", nullptr},
           {"list", "key", "Enter"}, {"", "close", nullptr}, {"", "resize", {{"width", 600}, {"height", 400}}},
           {"list", "click", nullptr}})
    EXPECT_TRUE(ui.Deliver({"TRELM Message", control, action, value}));
  EXPECT_EQ(g_actions, (std::vector<std::string>{"1", "2", "3", "3", "3", "4 600x400"}));
  EXPECT_FALSE(ui.Turn({false, true}));  // the script's end leaves it
  lmdui_TraceWindowHide();
  lmdui_TraceWindowShow(u"TRELM Message");
  lmdui_TraceWindowSetActions(nullptr);
  EXPECT_TRUE(ui.Deliver({"TRELM Message", "Clear", "click", nullptr}));
  EXPECT_EQ(g_actions.size(), 6u);

  std::vector<std::string> events;
  json controls;
  for (const json& l : Lines(transcript)) {
    events.push_back(l["event"].get<std::string>());
    if (l["event"] == "controls") controls = l["controls"];
  }
  EXPECT_EQ(events, (std::vector<std::string>{"windowShown", "controls", "windowHidden", "windowShown"}));
  std::vector<std::string> shown;
  for (const json& c : controls) shown.push_back(c["name"].get<std::string>() + "=" + c["text"].get<std::string>());
  EXPECT_EQ(shown, (std::vector<std::string>{"list=", "Clear=クリア", "Copy=コピー", "Close=閉じる"}));
  EXPECT_EQ(controls[0]["items"], (json{"Message", "Thread ID"}));
}

}  // namespace
