// The headless backend: answers from a script (LMD_UI_SCRIPT) and records what it showed (LMD_UI_TRANSCRIPT).
//
// Script: one JSON object per line; blank lines are skipped. Each names its kind, and a dialog also its name:
//   {"kind": "messageBox", "answer": "yes"}          ok, cancel, abort, retry, ignore, yes, no, or a number
//   {"kind": "openFile", "answer": "/tmp/doc.lmd"}   {"kind": "openFile", "answer": "cancel"} cancels
//   {"kind": "dialog", "name": "driverProperties", "answer": "ok", ...fields the dialog reads}
//   {"kind": "foreground", "left": 0, "top": 0, "width": 800, "height": 600}   the foreground window's place
//     (read, not used up; none: unknown)
//   {"kind": "input", "window": "FormMain", "control": "ActionPrint", "action": "click"}   what a person does
//     (see UserInput); delivered in order when the event loop is idle and the window is shown. With
//     "nested": true it is delivered instead inside the next wait of a handler (a server request, ...).
// Other kinds are queued for their readers. A question without a scripted answer takes the default button
// (message boxes) or cancels (dialogs). When the inputs run out and the loop is idle, the last shown window
// that takes input is closed, as by its close box ("scriptEnd" in the transcript): nobody is left to use it.
// Tool windows (WindowStyle::tool) are left as they are.
//
// Transcript: one JSON object per line, appended and flushed at once:
//   {"event": "windowShown", "window": "...", "caption": "..."}, {"event": "windowClosed", "window": "..."},
//   {"event": "windowHidden", "window": "..."}, {"event": "windowEnabled", "window": "...", "enabled": false},
//   {"event": "windowTopmost", "window": "...", "topmost": true}, {"event": "windowMoved", "window": "...",
//   "left": 0, "top": 0},
//   {"event": "controls", "window": "...", "controls": [{"name": "...", "enabled": true, "visible": true,
//   "text": "..."}]}, {"event": "listRow", "window": "...", "index": 0, "columns": ["...", ...], "indent": 0,
//   "image": -1}, {"event": "listRowDeleted", "window": "...", "index": 0}, {"event": "listCleared", ...},
//   {"event": "messageBox", "text": "...", "caption": "...", "style": 0, "answer": "ok"},
//   {"event": "openFile", ...}, {"event": "dialog", "name": "...", "answer": "..."} (with the
//   dialog's "caption", "labels", "units", "buttons" and "owner" when it has them), {"event": "scriptError", ...},
//   {"event": "input", "window": "...", "control": "...", "action": "...", "value": ...}, {"event": "scriptEnd"},
//   {"event": "image", "window": "...", "control": "...", "file": "...", "width": 0, "height": 0}.
// Controls add "kind", and "items" and "selected" (combo boxes) or "checked" (radio and check boxes) when set.
// Images are written as PNG files beside the transcript: "<transcript>.<window>.<control>.<n>.png", n from 1.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"

namespace plat::ui {

class Script {
 public:
  // Reads JSON lines; a line that is not a JSON object is an error naming its line number, and nothing is queued.
  bool LoadText(std::string_view text, std::string* error = nullptr);
  bool LoadFile(const std::string& file, std::string* error = nullptr);
  // Removes and answers the first queued entry of `kind` (and `name`, when given).
  std::optional<nlohmann::json> Next(std::string_view kind, std::string_view name = {});
  std::optional<nlohmann::json> Peek(std::string_view kind, std::string_view name = {}) const;
  size_t Pending() const;

 private:
  std::deque<nlohmann::json>::const_iterator Find(std::string_view kind, std::string_view name) const;
  mutable std::mutex mu_;
  std::deque<nlohmann::json> entries_;
};

class Transcript {
 public:
  // An empty file name records nothing.
  explicit Transcript(std::string file) : file_(std::move(file)) {}
  void Write(const nlohmann::json& event);
  const std::string& file() const { return file_; }

 private:
  std::mutex mu_;
  std::string file_;
};

// Dialog result names of the script and the transcript.
std::string AnswerName(int id);
std::optional<int> AnswerFromJson(const nlohmann::json& answer);

class HeadlessBackend : public Backend {
 public:
  // From LMD_UI_SCRIPT and LMD_UI_TRANSCRIPT.
  HeadlessBackend();
  HeadlessBackend(std::string scriptFile, std::string transcriptFile);
  ~HeadlessBackend() override;

  BackendKind kind() const override { return BackendKind::Headless; }
  int MessageBox(std::u16string_view text, std::u16string_view caption, UINT style) override;
  std::optional<std::u16string> OpenFileDialog(std::u16string_view title, std::u16string_view filter) override;
  int RunDialog(std::string_view name, nlohmann::json& data) override;
  void SetWindowStyle(std::string_view window, const WindowStyle& style) override;
  void WindowShown(std::string_view window, std::u16string_view caption) override;
  void WindowClosed(std::string_view window) override;
  void WindowHidden(std::string_view window) override;
  void ControlsChanged(std::string_view window, const std::vector<ControlState>& controls) override;
  void WindowEnabled(std::string_view window, bool enabled) override;
  void WindowTopmost(std::string_view window, bool topmost) override;
  void WindowMoved(std::string_view window, int left, int top) override;
  std::optional<WindowBounds> ForegroundWindow() override;
  void ListRowAdded(std::string_view window, int index, const std::vector<std::u16string>& columns, int indent,
                    int image) override;
  void ListRowDeleted(std::string_view window, int index) override;
  void ListCleared(std::string_view window) override;
  void ImageChanged(std::string_view window, std::string_view control, cairo_surface_t* image) override;

  // One turn of the event loop: delivers the next scripted input when its moment has come.
  bool Turn(const LoopTurn& turn);

  Script& script() { return script_; }
  Transcript& transcript() { return transcript_; }

 private:
  Script script_;
  Transcript transcript_;
  std::vector<std::string> shown_;  // shown windows, last shown at the end
  std::map<std::string, int> images_;
  std::set<std::string, std::less<>> tools_;  // tool windows: left open at the script's end
  bool ended_ = false;
};

}  // namespace plat::ui
