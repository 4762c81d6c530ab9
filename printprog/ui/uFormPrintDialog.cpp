/*
 * Runs modal dialogs whose controls are plain state records kept by name and sent to the window
 * backend as a snapshot. ShowModal registers the input handler, lets the FormShow hook fill the
 * controls, publishes them and then stays in the event loop until Close calls Quit. Input comes
 * back through OnInput, which changes the records and publishes again. The print dialog turns its
 * controls into a job for the shared book object, and a close without printing is passed to that
 * book as a cancellation. The version box uses the same base with one label and one button.
 */
#include "printprog/ui/uFormPrintDialog.h"

#include <algorithm>
#include <exception>

#include "platform/text/text.h"
#include "platform/ui/event_loop.h"
#include "printprog/model/uNodeAttr.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uBooks.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/ui/uFormMain.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"TFormPrintDialog";

// Looked up at each use and not kept, so constructing a dialog touches no backend.
plat::ui::Backend& ui() { return plat::ui::CurrentBackend(); }

}  // namespace

// ---- the modal window

TDialogWindow::TDialogWindow(const char* window, std::u16string caption_, int clientWidth, int clientHeight)
    : caption(std::move(caption_)), window_(window), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

TDialogWindow::~TDialogWindow() {
  // A dialog never shown (or closed already) leaves the window backend alone: a run that shows nothing makes none.
  if (closed) return;
  // The handler holds a pointer to this object, so it has to be removed before the object goes.
  ui().SetInputHandler(window_, nullptr);
  ui().WindowClosed(window_);
}

// The order of the calls is kept in order_, because publish sends the controls in that order.
// Adding a name twice would replace the control but list it twice.
void TDialogWindow::addControl(const std::string& name, const std::string& kind, std::u16string text) {
  order_.push_back(name);
  Control c;
  c.kind = kind;
  c.text = std::move(text);
  controls_[name] = std::move(c);
}

// The control must have been added before, since the lookup throws on an unknown name. An empty
// parent stands for the window itself; other positions count from the parent group box.
void TDialogWindow::place(const std::string& name, const std::string& parent, int left, int top, int width,
                          int height) {
  Control& c = control(name);
  c.parent = parent;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

// Sends every control each time, not just the changed ones. While the dialog is closed this does
// nothing, so captions can be switched before it is shown.
void TDialogWindow::publish() {
  if (closed) return;
  std::vector<plat::ui::ControlState> states;
  for (const std::string& name : order_) {
    const Control& c = controls_.at(name);
    plat::ui::ControlState s(name, c.enabled, true, c.text, c.kind);
    s.checked = c.checked;
    s.items = c.items;
    s.selected = c.selected;
    s.parent = c.parent;
    s.left = c.left;
    s.top = c.top;
    s.width = c.width;
    s.height = c.height;
    s.maxLength = c.maxLength;
    if (c.kind == "spin") {
      s.minValue = c.minValue;
      s.maxValue = c.maxValue;
    }
    states.push_back(std::move(s));
  }
  ui().ControlsChanged(window_, states);
}

void TDialogWindow::ShowModal() {
  // Must come first: publish does nothing and setEnabled skips the backend while closed is set.
  // Resetting the three flags also lets the same object be shown again.
  closed = false;
  closing_ = false;
  enabled_ = true;
  plat::ui::WindowStyle style;
  style.clientWidth = clientWidth_;
  style.clientHeight = clientHeight_;
  style.resizable = false;
  style.dialog = true;
  style.owner = TFormMain::kWindow;
  ui().SetWindowStyle(window_, style);
  ui().WindowShown(window_, caption);
  ui().SetInputHandler(window_, [this](const plat::ui::UserInput& input) {
    // A disabled dialog drops all input, "close" included, so a person cannot close it while a
    // print is running.
    if (!enabled_) return;
    if (input.action == "close")
      Close();
    else
      OnInput(input);
  });
  // The hook runs before the first publish, so its changes to the controls are in the first state
  // sent. It may also close the dialog, hence the checks below: a closed window is neither moved
  // nor waited for.
  FormShow();
  publish();
  if (!closed) FormActivate();
  if (!closed) plat::ui::RunLoop();
}

void TDialogWindow::setEnabled(bool value) {
  enabled_ = value;
  if (!closed) ui().WindowEnabled(window_, value);
}

// Returns at once for a dialog that is not open. closing_ stops a second entry while FormClose
// runs, and closed is set only afterwards, so the hook can still publish. Quit then ends the loop
// in which ShowModal waits.
void TDialogWindow::Close() {
  if (closed || closing_) return;
  closing_ = true;
  FormClose();
  closed = true;
  ui().SetInputHandler(window_, nullptr);
  ui().WindowClosed(window_);
  plat::ui::Quit(0);
}

// ---- the print dialog

TFormPrintDialog::TFormPrintDialog() : TDialogWindow(kWindow, u"", kClientWidth, kClientHeight) {
  addControl("GroupBoxPrinter", "group", u"Printer");
  addControl("LabelName", "label", u"Name:");
  addControl("ComboBoxPrinter", "combo", u"");
  addControl("ActionProperties", "button", u"Properties");
  addControl("GroupBoxPrintRange", "group", u"Print range");
  addControl("RadioButtonAll", "radio", u"All");
  addControl("RadioButtonPages", "radio", u"Pages");
  addControl("RadioButtonSelection", "radio", u"Selection");
  addControl("LabelFrom", "label", u"from");
  addControl("SpinEditPageFrom", "spin", u"1");
  addControl("LabelTo", "label", u"to");
  addControl("SpinEditPageTo", "spin", u"1");
  addControl("GroupBoxCopies", "group", u"Copies");
  addControl("LabelNumberOfCopies", "label", u"Number of copies");
  addControl("SpinEditCopies", "spin", u"1");
  addControl("CheckBoxCollate", "check", u"Collate");
  addControl("ActionPrint", "button", u"Print");
  addControl("ActionCancel", "button", u"Cancel");
  control("RadioButtonAll").checked = true;
  // The limits used by setSpinText: a typed 0 becomes 1, and a number above the maximum becomes
  // the maximum. The maximum for copies can be replaced later by the document's dialog element.
  const std::pair<const char*, int> spins[] = {
      {"SpinEditPageFrom", 999999999}, {"SpinEditPageTo", 9999999}, {"SpinEditCopies", 999999999}};
  for (const auto& [name, max] : spins) {
    control(name).minValue = 1;
    control(name).maxValue = max;
    control(name).maxLength = static_cast<int>(kMaxSpinText);
  }
  // Group boxes place their controls below their caption.
  place("GroupBoxPrinter", "", 8, 4, 478, 64);
  place("LabelName", "GroupBoxPrinter", 10, 6, 50, 28);
  place("ComboBoxPrinter", "GroupBoxPrinter", 64, 6, 300, 28);
  place("ActionProperties", "GroupBoxPrinter", 370, 6, 96, 28);
  place("GroupBoxPrintRange", "", 8, 72, 290, 150);
  place("RadioButtonAll", "GroupBoxPrintRange", 10, 4, 200, 24);
  place("RadioButtonPages", "GroupBoxPrintRange", 10, 28, 200, 24);
  place("RadioButtonSelection", "GroupBoxPrintRange", 10, 52, 200, 24);
  place("LabelFrom", "GroupBoxPrintRange", 10, 86, 40, 28);
  place("SpinEditPageFrom", "GroupBoxPrintRange", 52, 86, 104, 28);
  place("LabelTo", "GroupBoxPrintRange", 160, 86, 22, 28);
  place("SpinEditPageTo", "GroupBoxPrintRange", 182, 86, 96, 28);
  place("GroupBoxCopies", "", 306, 72, 180, 150);
  place("LabelNumberOfCopies", "GroupBoxCopies", 10, 4, 160, 24);
  place("SpinEditCopies", "GroupBoxCopies", 10, 30, 120, 28);
  place("CheckBoxCollate", "GroupBoxCopies", 10, 66, 160, 24);
  place("ActionPrint", "", 306, 230, 86, 32);
  place("ActionCancel", "", 400, 230, 86, 32);
}

void TFormPrintDialog::toJa() {
  static const std::pair<const char*, const char16_t*> ja[] = {
      {"ActionPrint", u"印刷"},           {"ActionCancel", u"中止"},
      {"ActionProperties", u"プロパティ"}, {"GroupBoxPrinter", u"プリンタ"},
      {"LabelName", u"名前"},             {"GroupBoxPrintRange", u"印刷範囲"},
      {"RadioButtonAll", u"全てのページ"}, {"RadioButtonPages", u"ページ指定"},
      {"RadioButtonSelection", u"現在のページ"}, {"LabelFrom", u"開始"},
      {"LabelTo", u"終了"},               {"GroupBoxCopies", u"コピー"},
      {"LabelNumberOfCopies", u"部数"},    {"CheckBoxCollate", u"部単位でソート"},
  };
  // Each name in the table must be a control added by the constructor, or the lookup throws.
  for (const auto& [name, text] : ja) control(name).text = text;
  publish();
}

// Checks the named button and unchecks the other two, so one range is chosen at a time. Any other
// name would leave all three unchecked.
void TFormPrintDialog::selectRange(const std::string& radio) {
  for (const char* r : {"RadioButtonAll", "RadioButtonPages", "RadioButtonSelection"})
    control(r).checked = radio == r;
}

void TFormPrintDialog::ComboBoxPrinterChange() {
  // Without a book or a loaded document there is no filter, and the list position is used directly
  // as the printer index. An exception ends here as a warning in the log.
  const CPrinterFilter* filter = book && book->lmd ? book->lmd->printerFilter.get() : nullptr;
  try {
    selectListedPrinter(filter, control("ComboBoxPrinter").selected);
  } catch (const std::exception& e) {
    log.warn(kLoc, u"ComboBoxPrinterChange", plat::Utf8ToUtf16(e.what()));
  }
}

void TFormPrintDialog::FormShow() {
  log.start(u"printdialog_create");
  ui().WindowTopmost(window_, true);
  // The order matters: the full list first, then the document's filter replaces it, and the dialog
  // element comes last because it checks whether the final list is empty.
  fillPrinterList(controls(), kLoc);
  if (!control("ComboBoxPrinter").items.empty()) {
    if (book && book->lmd) {
      lmp::SetFilteredPrinterNames(controls(), book->lmd->printerFilter.get(), kLoc);
      if (book->lmd->dialog) applyDialogElement(controls(), *book->lmd->dialog);
    }
  }
  // Nothing to print on.
  if (control("ComboBoxPrinter").items.empty()) control("ActionPrint").enabled = false;
  log.fin(u"printdialog_create");
}

// Centers the dialog on the foreground window, by client size. With that window at left 100, top
// 50, size 800 x 600, the dialog goes to 100 + 400 - 247 = 253 and 50 + 300 - 135 = 215. Without a
// foreground window it stays where it is.
void TFormPrintDialog::FormActivate() {
  const std::optional<plat::ui::WindowBounds> front = ui().ForegroundWindow();
  if (!front) return;
  const int left = front->left + front->width / 2 - kClientWidth / 2;
  const int top = front->top + front->height / 2 - kClientHeight / 2;
  ui().WindowMoved(window_, left, top);
}

void TFormPrintDialog::FormClose() {
  // ActionPrintExecute sets isPrinted before it closes the dialog, so only a close without a print
  // request counts as a cancellation.
  if (!isPrinted && book) book->ActionNextCancelPrint();
}

void TFormPrintDialog::ActionPropertiesExecute() {
  // The printer chosen in this dialog's list, not the main window's.
  ComboBoxPrinterChange();
  TFormMain::OpenPrinterProperties(kWindow);
}

void TFormPrintDialog::ActionPrintExecute() {
  log.trace(kLoc, u">ActionPrintExecute.");
  isPrinted = true;
  // A second request during a running print ends here and starts no second job.
  if (isPrinting) {
    log.trace(kLoc, u"<ActionPrintExecute.DP.");
    return;
  }
  if (!book || !book->lmd) {
    Close();
    return;
  }
  isPrinting = true;
  // Clears isPrinting on every way out, also when printing throws; otherwise later requests would
  // be turned away above.
  struct PrintingEnds {
    bool& flag;
    ~PrintingEnds() { flag = false; }
  } printingEnds{isPrinting};
  // Input is shut off before the pending events are processed, so a click already waiting is
  // dropped by the handler. Publishing first lets the window show the disabled button while the
  // job runs.
  setEnabled(false);
  control("ActionPrint").enabled = false;
  control("ActionCancel").enabled = true;
  publish();
  plat::ui::ProcessPendingEvents();

  // The page box of the main window supplies the page for the "Selection" range; without a main
  // window that text is empty.
  const TPrintJob job =
      jobFromControls(controls(), book->getPageCount(), FormMain ? FormMain->control("EditNowPage").text : u"", kLoc);
  // On the printer chosen in the list.
  ComboBoxPrinterChange();
  book->print(job);
  log.check(u"actionPrintExe.6");
  log.check(u"actionPrintExe.7");
  // Print becomes available again only if no picture failed to load.
  control("ActionPrint").enabled = book->failedLoadImage.empty();
  log.check(u"actionPrintExe.9");
  control("ActionCancel").enabled = true;
  setEnabled(true);
  log.check(u"actionPrintExe.10");
  publish();
  if (FormMain) ui().WindowEnabled(TFormMain::kWindow, true);
  book->ActionNextAfterPrint();
  // Cleared before Close, so the closing hook no longer sees a print under way.
  isPrinting = false;
  Close();
  log.trace(kLoc, u"<f.");
}

void TFormPrintDialog::OnInput(const plat::ui::UserInput& input) {
  const std::string& name = input.control;
  // Checked first because control() throws on a name it does not have. Input for a disabled
  // control is dropped as well.
  if (!has(name)) return;
  Control& c = control(name);
  if (!c.enabled) return;
  if (input.action == "click") {
    if (name == "ActionPrint") ActionPrintExecute();
    else if (name == "ActionCancel") Close();
    else if (name == "ActionProperties") ActionPropertiesExecute();
    else if (name.rfind("RadioButton", 0) == 0) selectRange(name);
    else if (name == "CheckBoxCollate") c.checked = !c.checked;
  } else if (input.action == "check" && input.value.is_boolean()) {
    if (name.rfind("RadioButton", 0) == 0) {
      // Only switching on counts for a radio button; it goes off when another one is selected.
      if (input.value.get<bool>()) selectRange(name);
    } else {
      c.checked = input.value.get<bool>();
    }
  } else if (input.action == "text" && input.value.is_string()) {
    const std::u16string text = plat::Utf8ToUtf16(input.value.get<std::string>());
    if (c.kind == "spin")
      setSpinText(c, text);
    else
      c.text = text;
  } else if (input.action == "select" && input.value.is_number_integer()) {
    const int i = input.value.get<int>();
    // The index comes from outside, so it is checked against the list before use. A new printer
    // takes effect at once, not only when printing starts.
    if (i >= 0 && i < static_cast<int>(c.items.size())) {
      c.selected = i;
      c.text = c.items[static_cast<size_t>(i)];
      if (name == "ComboBoxPrinter") ComboBoxPrinterChange();
    }
  }
  // Shows the corrected state, such as a clamped number. After a click that closed the dialog it
  // does nothing.
  publish();
}

// ---- the version box

TFormInfo::TFormInfo() : TDialogWindow(kWindow, u"Version info", 357, 108) {
  addControl("Label1", "label", u"Lumeq ver." + version);
  addControl("Button1", "button", u"OK");
  place("Label1", "", 16, 16, 325, 28);
  place("Button1", "", 266, 68, 80, 30);
}

// Has to be called before ShowModal, which hands the caption to the backend when it shows the
// window.
void TFormInfo::toJa() { caption = u"バージョン情報"; }

void TFormInfo::OnInput(const plat::ui::UserInput& input) {
  if (input.action == "click" && input.control == "Button1") Close();
}

}  // namespace lmp
