// The print dialog of an auto-print document with a visible dialog element, and the version box.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "printprog/ui/uPrintControls.h"

namespace lmp {

// A modal window of named controls, published to the window backend.
class TDialogWindow {
 public:
  using Control = TControl;

  // A dialog of the given client size, shown modally over the main window.
  TDialogWindow(const char* window, std::u16string caption, int clientWidth = 0, int clientHeight = 0);
  virtual ~TDialogWindow();
  TDialogWindow(const TDialogWindow&) = delete;
  TDialogWindow& operator=(const TDialogWindow&) = delete;

  // Shows the window and runs the loop until it closes.
  void ShowModal();
  void Close();
  void publish();
  // The window as a whole takes input or not.
  void setEnabled(bool value);
  bool enabled() const { return enabled_; }

  Control& control(const std::string& name) { return controls_.at(name); }
  const Control& control(const std::string& name) const { return controls_.at(name); }
  bool has(const std::string& name) const { return controls_.count(name) > 0; }
  std::u16string caption;
  bool closed = true;

 protected:
  void addControl(const std::string& name, const std::string& kind, std::u16string text);
  void place(const std::string& name, const std::string& parent, int left, int top, int width, int height);
  virtual void FormShow() {}
  // After FormShow, when the window comes to the front.
  virtual void FormActivate() {}
  virtual void FormClose() {}
  virtual void OnInput(const plat::ui::UserInput& input) = 0;

  TControls& controls() { return controls_; }

  std::string window_;
  int clientWidth_ = 0, clientHeight_ = 0;

 private:
  std::vector<std::string> order_;
  TControls controls_;
  bool closing_ = false;
  bool enabled_ = true;
};

class TFormPrintDialog : public TDialogWindow {
 public:
  static constexpr const char* kWindow = "FormPrintDialog";
  static constexpr int kClientWidth = 494, kClientHeight = 271;
  TFormPrintDialog();

  void ActionPrintExecute();
  void ActionPropertiesExecute();
  // The Japanese captions.
  void toJa();

  bool isPrinting = false;

 protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;
  void OnInput(const plat::ui::UserInput& input) override;

 private:
  void selectRange(const std::string& radio);
  // The printer chosen in the list made the wrapper's printer.
  void ComboBoxPrinterChange();
};

class TFormInfo : public TDialogWindow {
 public:
  static constexpr const char* kWindow = "FormInfo";
  // Label1 takes the version of the command line.
  TFormInfo();
  void toJa();

 protected:
  void OnInput(const plat::ui::UserInput& input) override;
};

}  // namespace lmp
