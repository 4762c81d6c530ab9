#include "platform/ui/headless.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <cairo.h>

#include "platform/text/text.h"

namespace plat::ui {

namespace {

using nlohmann::json;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string U8(std::u16string_view s) { return plat::Utf16ToUtf8(s); }

struct Named {
  int id;
  const char* name;
};
constexpr Named kAnswers[] = {{kIdOk, "ok"},         {kIdCancel, "cancel"}, {kIdAbort, "abort"}, {kIdRetry, "retry"},
                              {kIdIgnore, "ignore"}, {kIdYes, "yes"},       {kIdNo, "no"}};

// The buttons of a message box style, in order.
std::vector<int> Buttons(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {kIdOk, kIdCancel};
    case MB_ABORTRETRYIGNORE: return {kIdAbort, kIdRetry, kIdIgnore};
    case MB_YESNOCANCEL: return {kIdYes, kIdNo, kIdCancel};
    case MB_YESNO: return {kIdYes, kIdNo};
    case MB_RETRYCANCEL: return {kIdRetry, kIdCancel};
    default: return {kIdOk};
  }
}

}  // namespace

std::string AnswerName(int id) {
  for (const auto& a : kAnswers)
    if (a.id == id) return a.name;
  return std::to_string(id);
}

std::optional<int> AnswerFromJson(const json& answer) {
  if (answer.is_number_integer()) return answer.get<int>();
  if (answer.is_string()) {
    const std::string& s = answer.get_ref<const std::string&>();
    for (const auto& a : kAnswers)
      if (s == a.name) return a.id;
  }
  return std::nullopt;
}

// ---- Script

bool Script::LoadText(std::string_view text, std::string* error) {
  std::deque<json> parsed;
  size_t lineNo = 0, start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    json j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("kind") || !j["kind"].is_string()) {
      if (error) *error = "line " + std::to_string(lineNo) + ": not a JSON object with a \"kind\"";
      return false;
    }
    parsed.push_back(std::move(j));
  }
  std::lock_guard<std::mutex> lock(mu_);
  for (auto& j : parsed) entries_.push_back(std::move(j));
  return true;
}

bool Script::LoadFile(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadText(ss.str(), error);
}

std::deque<json>::const_iterator Script::Find(std::string_view kind, std::string_view name) const {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if ((*it)["kind"] != kind) continue;
    if (!name.empty() && (!it->contains("name") || (*it)["name"] != name)) continue;
    return it;
  }
  return entries_.end();
}

std::optional<json> Script::Next(std::string_view kind, std::string_view name) {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = Find(kind, name);
  if (it == entries_.end()) return std::nullopt;
  json j = *it;
  entries_.erase(it);
  return j;
}

std::optional<json> Script::Peek(std::string_view kind, std::string_view name) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = Find(kind, name);
  if (it == entries_.end()) return std::nullopt;
  return *it;
}

size_t Script::Pending() const {
  std::lock_guard<std::mutex> lock(mu_);
  return entries_.size();
}

// ---- Transcript

void Transcript::Write(const json& event) {
  if (file_.empty()) return;
  std::string line = event.dump(-1, ' ', false, json::error_handler_t::replace);
  line.push_back('\n');
  std::lock_guard<std::mutex> lock(mu_);
  // Appended with one write, so lines of several processes do not mix.
  int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  size_t off = 0;
  while (off < line.size()) {
    ssize_t n = ::write(fd, line.data() + off, line.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
  ::close(fd);
}

// ---- HeadlessBackend

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Env("LMD_UI_SCRIPT"), Env("LMD_UI_TRANSCRIPT")) {}

namespace {
// The backend whose script feeds the event loop.
std::atomic<HeadlessBackend*> g_sourceOwner{nullptr};
}  // namespace

HeadlessBackend::HeadlessBackend(std::string scriptFile, std::string transcriptFile)
    : transcript_(std::move(transcriptFile)) {
  g_sourceOwner.store(this);
  SetEventSource([this](const LoopTurn& turn) { return Turn(turn); });
  if (scriptFile.empty()) return;
  std::string error;
  if (!script_.LoadFile(scriptFile, &error)) {
    std::fprintf(stderr, "ui script %s: %s\n", scriptFile.c_str(), error.c_str());
    transcript_.Write({{"event", "scriptError"}, {"file", scriptFile}, {"message", error}});
  }
}

HeadlessBackend::~HeadlessBackend() {
  HeadlessBackend* self = this;
  if (g_sourceOwner.compare_exchange_strong(self, nullptr)) SetEventSource(nullptr);
}

bool HeadlessBackend::Turn(const LoopTurn& turn) {
  std::optional<json> next = script_.Peek("input");
  if (!next) {
    if (turn.nested || !turn.idle || ended_) return false;
    // Nobody is left to use the windows: close the last one that takes input.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
      if (tools_.count(*it)) continue;
      UserInput close{*it, "", "close", "scriptEnd"};
      ended_ = true;
      transcript_.Write({{"event", "scriptEnd"}, {"window", *it}});
      if (Deliver(close)) return true;
      ended_ = false;
    }
    return false;
  }
  const bool nested = next->value("nested", false);
  if (nested ? !turn.nested : (turn.nested || !turn.idle)) return false;
  script_.Next("input");
  UserInput input{next->value("window", ""), next->value("control", ""), next->value("action", ""),
                  next->value("value", json())};
  const bool shown = std::find(shown_.begin(), shown_.end(), input.window) != shown_.end();
  transcript_.Write({{"event", "input"}, {"window", input.window}, {"control", input.control},
                     {"action", input.action}, {"value", input.value}});
  if (!shown || !Deliver(input))
    transcript_.Write({{"event", "scriptError"}, {"message", "window " + input.window + " takes no input now"}});
  return true;
}

void HeadlessBackend::ImageChanged(std::string_view window, std::string_view control, cairo_surface_t* image) {
  if (transcript_.file().empty() || !image) return;
  const std::string key = std::string(window) + "." + std::string(control);
  const int n = ++images_[key];
  const std::string file = transcript_.file() + "." + key + "." + std::to_string(n) + ".png";
  cairo_surface_flush(image);
  const bool ok = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
  transcript_.Write({{"event", "image"}, {"window", window}, {"control", control}, {"file", ok ? file : ""},
                     {"width", cairo_image_surface_get_width(image)},
                     {"height", cairo_image_surface_get_height(image)}});
}

int HeadlessBackend::MessageBox(std::u16string_view text, std::u16string_view caption, UINT style) {
  std::vector<int> buttons = Buttons(style);
  size_t def = (style & MB_DEFMASK) >> 8;
  int answer = buttons[def < buttons.size() ? def : 0];
  if (auto entry = script_.Next("messageBox")) {
    if (auto a = AnswerFromJson(entry->value("answer", json())); a && std::find(buttons.begin(), buttons.end(), *a) != buttons.end())
      answer = *a;
  }
  transcript_.Write({{"event", "messageBox"},
                     {"text", U8(text)},
                     {"caption", U8(caption)},
                     {"style", style},
                     {"answer", AnswerName(answer)}});
  return answer;
}

std::optional<std::u16string> HeadlessBackend::OpenFileDialog(std::u16string_view title, std::u16string_view filter) {
  std::optional<std::u16string> chosen;
  if (auto entry = script_.Next("openFile")) {
    const json& a = entry->value("answer", json());
    if (a.is_string() && a != "cancel") chosen = plat::Utf8ToUtf16(a.get<std::string>());
  }
  transcript_.Write({{"event", "openFile"},
                     {"title", U8(title)},
                     {"filter", U8(filter)},
                     {"answer", chosen ? json(U8(*chosen)) : json("cancel")}});
  return chosen;
}

int HeadlessBackend::RunDialog(std::string_view name, json& data) {
  int answer = kIdCancel;
  if (auto entry = script_.Next("dialog", name)) {
    if (auto a = AnswerFromJson(entry->value("answer", json()))) answer = *a;
    for (auto it = entry->begin(); it != entry->end(); ++it)
      if (it.key() != "kind" && it.key() != "name" && it.key() != "answer") data[it.key()] = *it;
  }
  json event = {{"event", "dialog"}, {"name", name}, {"answer", AnswerName(answer)}};
  // What the dialog showed besides its fields.
  for (const char* key : {"caption", "labels", "units", "buttons", "owner", "printer"})
    if (data.contains(key)) event[key] = data[key];
  transcript_.Write(event);
  return answer;
}

void HeadlessBackend::SetWindowStyle(std::string_view window, const WindowStyle& style) {
  if (style.tool)
    tools_.emplace(window);
  else
    tools_.erase(std::string(window));
}

void HeadlessBackend::WindowShown(std::string_view window, std::u16string_view caption) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), window), shown_.end());
  shown_.emplace_back(window);
  transcript_.Write({{"event", "windowShown"}, {"window", window}, {"caption", U8(caption)}});
}

void HeadlessBackend::WindowClosed(std::string_view window) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), window), shown_.end());
  transcript_.Write({{"event", "windowClosed"}, {"window", window}});
}

void HeadlessBackend::WindowHidden(std::string_view window) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), window), shown_.end());
  transcript_.Write({{"event", "windowHidden"}, {"window", window}});
}

void HeadlessBackend::WindowEnabled(std::string_view window, bool enabled) {
  transcript_.Write({{"event", "windowEnabled"}, {"window", window}, {"enabled", enabled}});
}

void HeadlessBackend::WindowTopmost(std::string_view window, bool topmost) {
  transcript_.Write({{"event", "windowTopmost"}, {"window", window}, {"topmost", topmost}});
}

void HeadlessBackend::WindowMoved(std::string_view window, int left, int top) {
  transcript_.Write({{"event", "windowMoved"}, {"window", window}, {"left", left}, {"top", top}});
}

std::optional<WindowBounds> HeadlessBackend::ForegroundWindow() {
  const std::optional<json> entry = script_.Peek("foreground");
  if (!entry) return std::nullopt;
  auto field = [&](const char* key) {
    const auto it = entry->find(key);
    return it != entry->end() && it->is_number_integer() ? it->get<int>() : 0;
  };
  return WindowBounds{field("left"), field("top"), field("width"), field("height")};
}

void HeadlessBackend::ControlsChanged(std::string_view window, const std::vector<ControlState>& controls) {
  json list = json::array();
  for (const auto& c : controls) {
    json j = {{"name", c.name}, {"enabled", c.enabled}, {"visible", c.visible}, {"text", U8(c.text)}};
    if (!c.kind.empty()) j["kind"] = c.kind;
    if (c.kind == "combo" || !c.items.empty()) {
      json items = json::array();
      for (const auto& i : c.items) items.push_back(U8(i));
      j["items"] = items;
      j["selected"] = c.selected;
    }
    if (c.kind == "radio" || c.kind == "check") j["checked"] = c.checked;
    list.push_back(std::move(j));
  }
  transcript_.Write({{"event", "controls"}, {"window", window}, {"controls", list}});
}

void HeadlessBackend::ListRowAdded(std::string_view window, int index, const std::vector<std::u16string>& columns,
                                   int indent, int image) {
  json cols = json::array();
  for (const auto& c : columns) cols.push_back(U8(c));
  transcript_.Write({{"event", "listRow"}, {"window", window}, {"index", index}, {"columns", cols},
                     {"indent", indent}, {"image", image}});
}

void HeadlessBackend::ListRowDeleted(std::string_view window, int index) {
  transcript_.Write({{"event", "listRowDeleted"}, {"window", window}, {"index", index}});
}

void HeadlessBackend::ListCleared(std::string_view window) {
  transcript_.Write({{"event", "listCleared"}, {"window", window}});
}

}  // namespace plat::ui
