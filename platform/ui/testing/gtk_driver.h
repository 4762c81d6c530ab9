// Drives the GTK backend's windows as a person would, for tests under an X server: clicks and keys go
// through the X server's test extension, so they reach the windows as real input does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/backend.h"

namespace plat::ui::testing {

// A press and release of the first pointer button at the middle of the control. False when it is not shown.
bool Click(std::string_view window, std::string_view control);
// Gives the control the keyboard focus and types the text key by key (characters of the keyboard's layout).
bool TypeText(std::string_view window, std::string_view control, std::string_view text);
// One key (an X key name: "Return", "Escape", "a", ...) with Control held or not, to the control with
// the focus; an empty control keeps the window's focus.
bool PressKey(std::string_view window, std::string_view control, std::string_view key, bool withControl = false);
// Points a file dialog at a file, as a person picking it in the list would; ChosenFile tells when the
// dialog has it (the folder is read in the background).
bool ChooseFile(std::string_view window, const std::string& file);
std::optional<std::string> ChosenFile(std::string_view window);
// Asks the window system for a new client size.
bool Resize(std::string_view window, int width, int height);

// Where the control is in its window's client area; nullopt when it is not there.
std::optional<WindowBounds> ControlBounds(std::string_view window, std::string_view control);
// The window's place on the screen.
std::optional<WindowBounds> WindowScreenBounds(std::string_view window);
// On the screen: the control and all its containers are shown, and the window is mapped.
bool Visible(std::string_view window, std::string_view control);
bool Sensitive(std::string_view window, std::string_view control);
// The text of a label, button, entry or expander; the entry of a combo box.
std::optional<std::string> Text(std::string_view window, std::string_view control);
// Whether a radio or check box is ticked or an expander open.
std::optional<bool> Active(std::string_view window, std::string_view control);
// The window that GTK makes take the input while dialogs are modal: the one with the current grab.
bool TakesInput(std::string_view window);
// What the X server shows of a control (the whole client area for an empty control), as a PNG file.
bool SaveScreenPng(std::string_view window, std::string_view control, const std::string& file);

// Steps run from the program's event loop, also inside its modal loops: each waits until `ready` holds and
// every shown window is settled, then does `act`. A step that is not ready within the time limit fails the
// test, and the program is then asked to end.
struct Step {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> act;
};
class StepRunner {
 public:
  explicit StepRunner(std::vector<Step> steps, double secondsPerStep = 30);
  ~StepRunner();
  // Starts at the loop's next turn.
  void Start();
  bool finished() const { return next_ >= steps_.size(); }
  // The step that did not come, empty when none.
  const std::string& stuck() const { return stuck_; }

 private:
  void Tick();
  std::vector<Step> steps_;
  size_t next_ = 0;
  double limit_;
  double waited_ = 0;
  long long since_ = 0;
  std::string stuck_;
  uint32_t timer_ = 0;
};

// Every shown window is drawn as it now is.
bool AllSettled();

}  // namespace plat::ui::testing
