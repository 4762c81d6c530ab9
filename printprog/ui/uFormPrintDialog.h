// The print dialog of an auto-print document with a visible dialog element, and the version box.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/backend.h"

namespace lmp {

// A modal window of named controls, published to the window backend.
class TDialogWindow {
 public:
  struct Control {
    std::string kind;
    std::u16string text;
    bool enabled = true;
    bool checked = false;
    std::vector<std::u16string> items;
    int selected = -1;
    int minValue = 0, maxValue = 0;
  };

  TDialogWindow(const char* window, std::u16string caption);
  virtual ~TDialogWindow();
  TDialogWindow(const TDialogWindow&) = delete;
  TDialogWindow& operator=(const TDialogWindow&) = delete;

  // Shows the window and runs the loop until it closes.
  void ShowModal();
  void Close();
  void publish();

  Control& control(const std::string& name) { return controls_.at(name); }
  const Control& control(const std::string& name) const { return controls_.at(name); }
  bool has(const std::string& name) const { return controls_.count(name) > 0; }
  std::u16string caption;
  bool closed = true;

 protected:
  void addControl(const std::string& name, const std::string& kind, std::u16string text);
  virtual void FormShow() {}
  virtual void FormClose() {}
  virtual void OnInput(const plat::ui::UserInput& input) = 0;

  std::string window_;

 private:
  std::vector<std::string> order_;
  std::map<std::string, Control> controls_;
  bool closing_ = false;
};

class TFormPrintDialog : public TDialogWindow {
 public:
  static constexpr const char* kWindow = "FormPrintDialog";
  TFormPrintDialog();

  void ActionPrintExecute();
  void ActionPropertiesExecute();
  // The Japanese captions.
  void toJa();

  bool isPrinting = false;

 protected:
  void FormShow() override;
  void FormClose() override;
  void OnInput(const plat::ui::UserInput& input) override;

 private:
  void SetFilteredPrinterNames();
  void selectRange(const std::string& radio);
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
