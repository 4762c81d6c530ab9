/*
 * Runs the print preview window: a table of named controls is kept here, sent to the window
 * backend as one list of states, and changed by the inputs the backend hands back to OnInput. A
 * document enters through loadDocument, which parses it and starts a timer; TimerOpenTimer then
 * builds the node tree, gives it to the session object book and sets the page limits. Page changes
 * go through book and come back in onPageChange, which sizes the image and draws the page with
 * cairo. Printing turns the control values into a job for book and then closes the window by a
 * timer. Close waits for a report under way, runs the cancel step if nothing was printed, and ends
 * the event loop.
 */
#include "printprog/ui/uFormMain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/ui/settings_change.h"
#include "platform/win/memory.h"
#include "printprog/model/uNodeAttr.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/session/uUploadFile.h"
#include "printprog/ui/uFormAdjust.h"

namespace lmp {

// Set by the constructor and cleared by the destructor only while it still points at the form
// being destroyed, so a newer form's pointer survives.
TFormMain* FormMain = nullptr;

namespace {

constexpr const char16_t* kLoc = u"TFormMain";

std::u16string what(const std::exception& e) { return plat::Utf8ToUtf16(e.what()); }

plat::ui::Backend& ui() { return plat::ui::CurrentBackend(); }

// Why nobody can see the window: headless without being asked to be (no display, or no window backend).
std::u16string unseenWindow() {
  if (ui().kind() != plat::ui::BackendKind::Headless) return {};
  const char* asked = std::getenv("LMD_UI");
  if (asked && std::strcmp(asked, "headless") == 0) return {};
  // The backend in use is headless at this point. If the choice made from the environment is
  // headless too, there is no display; otherwise a display backend was chosen but is not the one
  // in use.
  if (plat::ui::ChooseBackend() == plat::ui::BackendKind::Headless)
    return u"no display for the window: DISPLAY and WAYLAND_DISPLAY are not set; the print is cancelled";
  return u"no window backend for the display; the print is cancelled";
}

}  // namespace

// The order matters: the controls must exist before control() and layout() look them up by name,
// and FormCreate comes last because it can already load a document, which replaces
// XMLDocument_main and starts a timer.
TFormMain::TFormMain() {
  FormMain = this;
  addControl("ProgressBar1", "progress", u"");
  addControl("ScrollBox1", "scrollbox", u"");
  addControl("LabelNowLoading", "label", u"Loading...");
  addControl("Image1", "image", u"");
  addControl("PanelPage", "panel", u"");
  addControl("LabelPage", "label", u"Page");
  addControl("EditNowPage", "edit", u"");
  addControl("LabelTotalPage", "label", u"");
  addControl("SpeedButtonStartPage", "speedbutton", u"|<");
  addControl("SpeedButtonRightPage", "speedbutton", u"<");
  addControl("SpeedButtonLeftPage", "speedbutton", u">");
  addControl("SpeedButtonEndPage", "speedbutton", u">|");
  addControl("CategoryPanelGroup1", "categories", u"");
  addControl("CategoryPanelPrinter", "category", u"Printer");
  addControl("ComboBoxPrinter", "combo", u"");
  addControl("ActionPrinterProperty", "button", u"Properties");
  addControl("CategoryPanelPrintRange", "category", u"Print Range");
  addControl("RadioButtonAll", "radio", u"All");
  addControl("RadioButtonPages", "radio", u"Pages");
  addControl("RadioButtonSelection", "radio", u"Selection");
  addControl("SpinEditPageFrom", "spin", u"1");
  addControl("LabelPageRange", "label", u"～");
  addControl("SpinEditPageTo", "spin", u"1");
  addControl("CategoryPanelCopies", "category", u"Copies");
  addControl("LabelNumberOfCopies", "label", u"Copies");
  addControl("SpinEditCopies", "spin", u"1");
  addControl("CheckBoxCollate", "check", u"Collate");
  addControl("CategoryPanelOptions", "category", u"Options");
  addControl("ButtonSettingPrintPosition", "button", u"Adjust printing margin");
  addControl("ButtonVersion", "button", u"Version");
  addControl("ButtonOpenFile", "button", u"Open File");
  addControl("PanelButtons", "panel", u"");
  addControl("ActionPrint", "button", u"Print");
  addControl("ActionCancel", "button", u"Cancel");
  control("RadioButtonAll").checked = true;
  // Until a document is open the page range is 1 to 1; TimerOpenTimer widens it to the page count.
  for (const char* spin : {"SpinEditPageFrom", "SpinEditPageTo"}) {
    control(spin).minValue = 1;
    control(spin).maxValue = 1;
  }
  control("SpinEditCopies").minValue = 1;
  control("SpinEditCopies").maxValue = 999999999;
  control("ActionPrint").enabled = false;
  for (const char* spin : {"SpinEditPageFrom", "SpinEditPageTo", "SpinEditCopies"})
    control(spin).maxLength = static_cast<int>(kMaxSpinText);
  layout();
  // The panel's "checked" is its open state.
  for (const char* panel : {"CategoryPanelPrinter", "CategoryPanelPrintRange", "CategoryPanelCopies"})
    control(panel).checked = true;

  XMLDocument_main = std::make_unique<TXMLDocument>();
  // A settings change reaches the printer wrapper through AppHook, and the wrapper's
  // OnSystemChanged then rebuilds the printer list here. The second callback captures this, so it
  // must not outlive the form.
  settingListener_ = plat::ui::AddSettingChangeListener([](UINT message, std::u16string_view) {
    VpPrinter().AppHook(message);
  });
  VpPrinter().OnSystemChanged = [this] {
    initPrinterCombobox();
    publish();
  };
  FormCreate();
}

// The timers, the input handler and OnSystemChanged hold a pointer to this form, so each is
// withdrawn before the members go. WindowClosed is sent only for a window that is still showing,
// since Close has already sent it otherwise.
TFormMain::~TFormMain() {
  if (timerOpen_) plat::ui::CancelTimer(timerOpen_);
  if (timerClose_) plat::ui::CancelTimer(timerClose_);
  plat::ui::RemoveSettingChangeListener(settingListener_);
  VpPrinter().OnSystemChanged = nullptr;
  if (backendMade_) ui().SetInputHandler(kWindow, nullptr);
  if (visible && !closed) ui().WindowClosed(kWindow);
  if (bitmap_) cairo_surface_destroy(bitmap_);
  if (FormMain == this) FormMain = nullptr;
}

// The order of these calls is the order in which publish sends the controls. Adding a name twice
// would list it twice in order_, while the map keeps just the later control.
void TFormMain::addControl(const std::string& name, const std::string& kind, std::u16string text) {
  order_.push_back(name);
  Control c;
  c.kind = kind;
  c.text = std::move(text);
  controls_[name] = std::move(c);
}

// Sets the geometry, parent and anchors and leaves text, flags and items alone, so centerImage can
// call it again for Image1 on each resize.
void TFormMain::place(const std::string& name, const std::string& parent, int left, int top, int width, int height,
                      unsigned anchors) {
  Control& c = control(name);
  c.parent = parent;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.anchors = anchors;
}

// The client area: the page area on the left with the page bar under it, the folding panels on the right and
// the print buttons under them, the progress bar along the top. Categories give their content's size.
void TFormMain::layout() {
  using namespace plat::ui;
  // Positions are relative to the named parent; an empty parent means the client area.
  const unsigned lt = kAnchorLeft | kAnchorTop, rt = kAnchorRight | kAnchorTop;
  place("ProgressBar1", "", 0, 0, kClientWidth, 4, kAnchorLeft | kAnchorTop | kAnchorRight);
  place("ScrollBox1", "", 0, 4, kScrollBoxWidth, kScrollBoxHeight, kAnchorAll);
  place("LabelNowLoading", "ScrollBox1", 0, 0, kScrollBoxWidth, kScrollBoxHeight, kAnchorAll);
  control("LabelNowLoading").align = "center";
  place("Image1", "ScrollBox1", 5, 5, 1, 1);

  place("PanelPage", "", 0, 4 + kScrollBoxHeight, kScrollBoxWidth, 36, kAnchorLeft | kAnchorRight | kAnchorBottom);
  place("LabelPage", "PanelPage", 186, 4, 56, 28, rt);
  control("LabelPage").align = "right";
  place("EditNowPage", "PanelPage", 246, 4, 50, 28, rt);
  control("EditNowPage").align = "right";
  place("LabelTotalPage", "PanelPage", 300, 4, 46, 28, rt);
  place("SpeedButtonStartPage", "PanelPage", 350, 4, 32, 28, rt);
  place("SpeedButtonRightPage", "PanelPage", 384, 4, 32, 28, rt);
  place("SpeedButtonLeftPage", "PanelPage", 418, 4, 32, 28, rt);
  place("SpeedButtonEndPage", "PanelPage", 452, 4, 32, 28, rt);

  const int column = kClientWidth - kScrollBoxWidth;  // 290
  place("CategoryPanelGroup1", "", kScrollBoxWidth, 4, column, 440, kAnchorTop | kAnchorRight | kAnchorBottom);
  place("CategoryPanelPrinter", "CategoryPanelGroup1", 0, 0, column, 70);
  place("ComboBoxPrinter", "CategoryPanelPrinter", 8, 4, 260, 28, lt);
  // With a column of 290 the left edge is 290 - 8 - 100 = 182, so the button ends 8 short of the
  // right edge.
  place("ActionPrinterProperty", "CategoryPanelPrinter", column - 8 - 100, 38, 100, 28, lt);
  place("CategoryPanelPrintRange", "CategoryPanelGroup1", 0, 0, column, 112);
  place("RadioButtonAll", "CategoryPanelPrintRange", 8, 4, 200, 24, lt);
  place("RadioButtonPages", "CategoryPanelPrintRange", 8, 28, 200, 24, lt);
  place("RadioButtonSelection", "CategoryPanelPrintRange", 8, 52, 200, 24, lt);
  place("SpinEditPageFrom", "CategoryPanelPrintRange", 8, 80, 110, 28, lt);
  place("LabelPageRange", "CategoryPanelPrintRange", 122, 80, 20, 28, lt);
  control("LabelPageRange").align = "center";
  place("SpinEditPageTo", "CategoryPanelPrintRange", 146, 80, 110, 28, lt);
  place("CategoryPanelCopies", "CategoryPanelGroup1", 0, 0, column, 64);
  place("LabelNumberOfCopies", "CategoryPanelCopies", 8, 4, 70, 28, lt);
  place("SpinEditCopies", "CategoryPanelCopies", 82, 4, 130, 28, lt);
  place("CheckBoxCollate", "CategoryPanelCopies", 8, 36, 200, 24, lt);
  place("CategoryPanelOptions", "CategoryPanelGroup1", 0, 0, column, 70);
  place("ButtonSettingPrintPosition", "CategoryPanelOptions", 8, 4, 200, 28, lt);
  place("ButtonVersion", "CategoryPanelOptions", 8, 36, 96, 28, lt);
  place("ButtonOpenFile", "CategoryPanelOptions", 112, 36, 96, 28, lt);

  // Starts at 444, where the panel group ends: its top 4 plus its height 440.
  place("PanelButtons", "", kScrollBoxWidth, 444, column, 46, kAnchorRight | kAnchorBottom);
  place("ActionPrint", "PanelButtons", 104, 8, 86, 30, lt);
  place("ActionCancel", "PanelButtons", 196, 8, 86, 30, lt);
}

// These three buttons show and accept input only while the options panel is open. publish and
// usable both ask here, so that what is drawn and what can be clicked agree.
bool TFormMain::isOptionButton(const std::string& name) const {
  return name == "ButtonSettingPrintPosition" || name == "ButtonVersion" || name == "ButtonOpenFile";
}

// Takes a snapshot of the controls and sends the full list if it differs from the last one sent.
// Calling it after a change that turns out to make no difference costs no backend call, so
// handlers can call it freely.
void TFormMain::publish() {
  std::vector<plat::ui::ControlState> states;
  const bool optionsOpen = control("CategoryPanelOptions").checked;
  for (const std::string& name : order_) {
    const Control& c = controls_.at(name);
    plat::ui::ControlState s;
    s.name = name;
    s.kind = c.kind;
    s.text = c.text;
    s.enabled = c.enabled;
    // The button's own visible flag stays untouched; folding the options panel hides it in the
    // snapshot only, and unfolding brings it back.
    s.visible = c.visible && (!isOptionButton(name) || optionsOpen);
    s.checked = c.checked;
    s.items = c.items;
    s.selected = c.selected;
    s.parent = c.parent;
    s.left = c.left;
    s.top = c.top;
    s.width = c.width;
    s.height = c.height;
    s.anchors = c.anchors;
    s.align = c.align;
    s.maxLength = c.maxLength;
    if (c.kind == "spin") {
      s.minValue = c.minValue;
      s.maxValue = c.maxValue;
    }
    states.push_back(std::move(s));
  }
  // Kind, parent, anchors, align and maxLength are not compared. They are set while the form is
  // built; a later change to one of them alone would not be sent until something compared here
  // changes too, or published_ is cleared as Show does.
  auto same = [](const plat::ui::ControlState& a, const plat::ui::ControlState& b) {
    return a.name == b.name && a.enabled == b.enabled && a.visible == b.visible && a.text == b.text &&
           a.checked == b.checked && a.items == b.items && a.selected == b.selected && a.left == b.left &&
           a.top == b.top && a.width == b.width && a.height == b.height && a.minValue == b.minValue &&
           a.maxValue == b.maxValue;
  };
  if (states.size() == published_.size() && std::equal(states.begin(), states.end(), published_.begin(), same))
    return;
  // A window that was never shown makes no window backend (an auto-print run loads none).
  if (!visible && !backendMade_) return;
  // Stored only once the states are really going out. Were it set before the check above, states
  // held back from a hidden form would count as sent.
  published_ = states;
  backend().ControlsChanged(kWindow, states);
}

// Registers the input handler on first use. backendMade_ also tells hideWindow, Close and the
// destructor whether the backend has heard of this window, so code that may be the first to need
// the window must come through here and not through ui().
plat::ui::Backend& TFormMain::backend() {
  if (!backendMade_) {
    backendMade_ = true;
    ui().SetInputHandler(kWindow, [this](const plat::ui::UserInput& input) { OnInput(input); });
  }
  return ui();
}

// ---- creation, show, open

void TFormMain::FormCreate() {
  log.start(u"formMain.FormCreate.");
  isFirstFormShow = true;
  control("EditNowPage").text.clear();
  control("LabelTotalPage").text.clear();
  control("CategoryPanelOptions").checked = false;
  page = 0;
  isViewFull = true;
  isPrinting = false;
  FormMain = this;

  control("Image1").visible = false;

  // A hidden default printer gives way to the first printer of the list before anything asks for the printer.
  try {
    // A failure here or in the search below is logged and the form is still made; a printer
    // problem does not keep the document from loading.
    currentListedPrinter();
  } catch (const std::exception& e) {
    log.warn(kLoc, u"FormCreate", what(e));
  }
  if (!printerName.empty()) {
    try {
      const std::vector<std::u16string> names = VpPrinter().PrinterNames();
      bool found = false;
      for (size_t i = 0; i < names.size() && !found; ++i) {
        log.debug(kLoc, u" printerName ", names[i]);
        // The name must match exactly, including case. The index found is a position in the
        // wrapper's own list, which is what SetIndex takes.
        if (names[i] == printerName) {
          VpPrinter().SetIndex(static_cast<int>(i));
          VpPrinter().ApplySettings();
          found = true;
        }
      }
      if (!found) {
        // An index outside the list, such as -1 for no printer, gives an empty name in the notes
        // below instead of a read past the list.
        const int current = VpPrinter().Index();
        const std::u16string name =
            current >= 0 && current < static_cast<int>(names.size()) ? names[static_cast<size_t>(current)] : u"";
        // Installed but hidden: the wrapper's list leaves it out, so the job cannot print there.
        bool hidden = false;
        const TVpAllPrintersInfo& all = VpPrinter().AllInfo();
        for (DWORD i = 0; i < all.Count() && !hidden; ++i)
          hidden = all.GetName(i) == printerName && (all.GetAttributes(i) & PRINTER_ATTRIBUTE_HIDDEN);
        log.notice(kLoc, u"-pn: the printer \"" + printerName + (hidden ? u"\" is hidden;" : u"\" is not installed;"),
                   u"the current printer \"" + name + u"\" stays selected");
        // The job asked for this printer, not for the default one: this note replaces a hidden default's.
        if (book)
          book->addPrinterSubstitute(printerName, name,
                                     hidden ? "the printer named by -pn is hidden; the printer list leaves it out"
                                            : "the printer named by -pn is not installed",
                                     true);
      }
    } catch (const std::exception& e) {
      log.warn(kLoc, u"printerName", what(e));
    }
  }
  // Filled after the search above, so the list is built with the printer named by the job already
  // selected.
  initPrinterCombobox();

  // Success means that the file was parsed. The session takes the document up later, in
  // TimerOpenTimer.
  if (!lmdFileName.empty() && loadDocument(lmdFileName)) {
    isLoadedDocument = true;
    log.fin(u"formMain.FormCreate.");
  } else {
    log.fin(u"formMain.FormCreate.0.");
  }
}

// Parses into a new object and swaps it in only on success, so a file that cannot be read leaves
// the open document as it was. Both callers pass the value of lmdFileName, which
// deleteUploadedDocument reads on its own.
bool TFormMain::loadDocument(const std::u16string& file) {
  auto fresh = std::make_unique<TXMLDocument>();
  if (!fresh->LoadFromFile(std::filesystem::path(plat::Utf16ToUtf8(file)))) {
    log.error(kLoc, u"load error", fresh->parseError());
    // The server's upload goes whether it could be read or not.
    deleteUploadedDocument();
    // Nothing is printed: the manifest says why, and the server stops counting this job against its page's
    // share before the box waits for someone.
    if (book) {
      book->recordFailedJob(u"the document could not be read: " + fresh->parseError());
      // The server hears of the failure only for a job with a session; a file picked with the Open
      // File button is not such a job.
      if (!sessionId.empty() && !openedByButton_) book->browser.jobFailed(u"the document could not be read: " + fresh->parseError());
    }
    MessageBoxW(nullptr, fresh->parseError().c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    return false;
  }
  // The session's tree points into the document it was read from.
  if (book) book->closeDocument();
  XMLDocument_main = std::move(fresh);
  XMLDocument_mainAfterOpen();
  return true;
}

// The remaining work is put off to a timer because loadDocument can run inside the constructor, by
// way of FormCreate, while TimerOpenTimer needs book. An earlier timer is cancelled first, so two
// loads in quick succession open just the later document.
void TFormMain::XMLDocument_mainAfterOpen() {
  log.start(u"formMain.open.");
  control("ButtonOpenFile").visible = false;
  if (timerOpen_) plat::ui::CancelTimer(timerOpen_);
  timerOpen_ = plat::ui::SetOneShotTimer(1, [this] { TimerOpenTimer(); });
  log.fin(u"formMain.open.");
}

// After hideWindow the next call counts as a first one again, since visible is false, and the
// backend is told anew of the style and the window.
void TFormMain::Show() {
  if (closed) return;
  const bool first = !visible;
  visible = true;
  if (first) {
    plat::ui::WindowStyle style;
    style.clientWidth = kClientWidth;
    style.clientHeight = kClientHeight;
    style.minWidth = kMinClientWidth;
    style.minHeight = kMinClientHeight;
    backend().SetWindowStyle(kWindow, style);
    ui().WindowShown(kWindow, caption);
    // A preview nobody can see would wait for ever: say why, and close (the page gets its cancel report).
    if (const std::u16string why = unseenWindow(); !why.empty()) {
      log.error(kLoc, u"formMain.show.", why);
      if (book && book->lmd) book->recordFailedJob(why);
      // FormClose would otherwise add its own note that the preview was closed without printing,
      // on top of the reason recorded here.
      notPrintedTold_ = true;
      if (timerClose_) plat::ui::CancelTimer(timerClose_);
      // A timer and not a direct Close, so that the rest of Show, and a caller such as
      // showPreview, can finish with the window still open.
      timerClose_ = plat::ui::SetOneShotTimer(1, [this] { TimerCloseTimer(); });
    }
  }
  // Forgetting the last snapshot makes publish send the full list, even when no control changed
  // while the window was hidden.
  published_.clear();
  publish();
  FormShow();
}

void TFormMain::FormShow() {
  // To the front: above all others for a moment.
  ui().WindowTopmost(kWindow, true);
  ui().WindowTopmost(kWindow, false);
  // Events that are waiting are handled inside this call, so input handlers and timers can run
  // before the next line.
  plat::ui::ProcessPendingEvents();
  SetFilteredPrinterNames();
  isFirstFormShow = false;
  publish();
}

// Show has to come first: it sets visible, and writeImage sends a picture only when both the
// window and Image1 are visible.
void TFormMain::showPreview() {
  Show();
  control("Image1").visible = true;
  publish();
}

void TFormMain::hideWindow() {
  if (!visible || closed) return;
  visible = false;
  if (backendMade_) ui().WindowHidden(kWindow);
}

// shouldDeleteDocumentFile decides from the path, from whether there is a session and from whether
// the user picked the file with the button. Removal uses the error code form, so a failure, or a
// file already gone, is logged and nothing is thrown.
void TFormMain::deleteUploadedDocument() {
  const std::filesystem::path file(plat::Utf16ToUtf8(lmdFileName));
  if (!shouldDeleteDocumentFile(file, !sessionId.empty(), openedByButton_)) return;
  std::error_code ec;
  if (std::filesystem::remove(file, ec))
    log.info(kLoc, u"delete file.");
  else
    log.info(kLoc, u"not delete file.");
}

// The file can be deleted before the tree is built because the document and its bytes are already
// in memory. The log copy comes first and may fail without stopping the job.
void TFormMain::TimerOpenTimer() {
  log.start(u"formMain_open1.");
  if (timerOpen_) plat::ui::CancelTimer(timerOpen_);
  // Cleared because the timer has fired; a stale id would be cancelled again later by Close or the
  // destructor.
  timerOpen_ = 0;
  if (!book || closed) return;
  try {
    log.saveDocument(&XMLDocument_main->document);
  } catch (const std::exception&) {
    log.warn(u"formMain_open1.save-error.");
  }
  deleteUploadedDocument();
  try {
    auto lmd = std::make_unique<CLmdNode>(XMLDocument_main->document, *book);
    lmd->documentBytes = XMLDocument_main->bytes();
    book->setDocument(std::move(lmd));
  } catch (const std::exception& e) {
    log.error(kLoc, u"formMain_open1.", what(e));
    // A document that cannot be turned into nodes is closed, but the step below still runs, so the
    // session gets its turn without a document as well.
    book->closeDocument();
  }
  book->ActionAfterOpenDocExecute();
  // The step above can end with the window closed or with no document. The controls are then left
  // alone.
  if (closed || !book->lmd) {
    log.fin(u"formMain_open1.");
    return;
  }

  log.trace(kLoc, u"formMain_open1.");
  const int count = book->getPageCount();
  for (const char* spin : {"SpinEditPageFrom", "SpinEditPageTo"}) {
    Control& c = control(spin);
    c.minValue = 1;
    // For 12 pages both fields accept 1 to 12 and the texts become 1 and 12. std::max keeps the
    // upper bound from falling below the lower one.
    c.maxValue = std::max(count, 1);
    c.enabled = true;
  }
  control("SpinEditPageFrom").text = u"1";
  control("SpinEditPageTo").text = vstr(count);
  control("SpinEditCopies").enabled = true;
  log.trace(kLoc, u"formMain_open1.");

  // Applied after the defaults above, so that what the document's dialog element sets is not
  // overwritten by them.
  applyDialogElement(controls_, *book->lmd->dialog);
  publish();
  log.fin(u"formMain_open1.");
}

// ---- closing

void TFormMain::TimerCloseTimer() {
  if (timerClose_) plat::ui::CancelTimer(timerClose_);
  timerClose_ = 0;
  Close();
}

// May be called repeatedly and from within its own steps. closed and closing_ turn away later and
// nested calls, closePending_ keeps a second request from queueing another callback, and a report
// under way postpones the closing until it is done.
void TFormMain::Close() {
  if (closed || closing_) return;
  if (book && book->reportUnderWay()) {
    if (!closePending_) {
      closePending_ = true;
      log.info(kLoc, u"close after the report.");
      book->afterReports([this] {
        // Reset before Close is called again: if another report has started by then, that call
        // must be able to queue itself once more.
        closePending_ = false;
        Close();
      });
    }
    return;
  }
  closing_ = true;
  // Runs before closed is set and before the handler is removed, so the cancel step still finds
  // the form open; a Close reached from it returns at once because of closing_.
  FormClose();
  closed = true;
  if (timerOpen_) plat::ui::CancelTimer(timerOpen_);
  if (timerClose_) plat::ui::CancelTimer(timerClose_);
  timerOpen_ = timerClose_ = 0;
  if (backendMade_) {
    ui().SetInputHandler(kWindow, nullptr);
    ui().WindowClosed(kWindow);
  }
  visible = false;
  // The main window closed: the program ends.
  plat::ui::Quit(0);
}

void TFormMain::FormClose() {
  log.start(u"formMain.close");
  // isPrinted is set as soon as Print is pressed, so a form that closes after printing skips the
  // cancel step. Without a document there is nothing to cancel.
  if (!isPrinted && book && book->lmd) {
    // A cancel leaves no manifest: started by hand, the person at the terminal hears it.
    if (!notPrintedTold_) {
      const char* script = std::getenv("LMD_UI_SCRIPT");
      // Three cases: the window was closed by other means than the script's end; a script was
      // named but ran out of input; no script was named, where an empty LMD_UI_SCRIPT counts as
      // none. closedByScriptEnd_ comes from the close input in OnInput.
      book->noteNotPrinted(!closedByScriptEnd_ ? u"the preview was closed without printing (cancelled)"
                           : script && *script
                               ? u"the preview was closed without printing: it runs headless, and the script that "
                                 u"LMD_UI_SCRIPT names has no input left for it (a click on Print prints it)"
                               : u"the preview was closed without printing: it runs headless, and LMD_UI_SCRIPT "
                                 u"names no script to click Print in it");
    }
    book->ActionNextCancelPrint();
  }
  log.fin(u"formMain.close");
}

void TFormMain::ActionCancelExecute() {
  log.start(u"formMain.ClickCancel");
  // This can return with the window still open, when a report is under way; the closing then
  // follows by itself.
  Close();
  log.fin(u"formMain.ClickCancel");
}

// ---- pages

void TFormMain::changePageTo(int n) {
  if (!book || !book->lmd) return;
  // The number is passed on as it is, below 1 or past the last page included. The page that
  // results is read back from book, so the page kept here follows the session and not the request.
  book->changePage(n, [this] { onPageChange(); });
  page = book->page;
  publish();
}

void TFormMain::SpeedButtonStartPageClick() {
  log.check(u"formMain.MenuPageUpClick.");
  changePageTo(0);
}

// Goes back one page, in spite of its name; its caption is "<". SpeedButtonLeftPageClick, with
// ">", goes forward.
void TFormMain::SpeedButtonRightPageClick() {
  log.check(u"formMain.MenuPageUpClick.");
  changePageTo(page - 1);
}

void TFormMain::SpeedButtonLeftPageClick() {
  log.check(u"formMain.ButtonLeftPageClick.", vstr(page));
  changePageTo(page + 1);
}

void TFormMain::SpeedButtonEndPageClick() {
  log.check(u"formMain.ButtonEndPageClick.", vstr(page));
  if (book) changePageTo(book->getPageCount());
}

// Acts on the carriage return that OnInput makes from the Enter key. Text that is not a whole
// number is replaced by the current page number, and the page stays.
void TFormMain::EditNowPageKeyPress(char16_t key) {
  if (key != u'\r') return;
  if (!book || !book->lmd) return;
  int n = 0;
  if (wholeNumber(control("EditNowPage").text, n)) {
    changePageTo(n);
  } else {
    control("EditNowPage").text = vstr(page);
    publish();
  }
}

// Runs as the callback of changePage and is also called directly by OpenPrintDialog, so it takes
// the page and the count from book and relies on no argument.
void TFormMain::onPageChange() {
  log.check(u"formMain.onPageChange.", vstr(page));
  if (!book) return;
  page = book->page;
  const int count = book->getPageCount();
  control("EditNowPage").text = vstr(page);
  control("LabelTotalPage").text = u"/" + vstr(count);
  if (count > 0) {
    // Print becomes available only with a printer in the list and with no image that failed to
    // load. With an empty list the button keeps its state, which is disabled from the constructor
    // on.
    if (!printerListEmpty()) control("ActionPrint").enabled = failedLoadImage().empty();
    if (!failedLoadImage().empty()) {
      control("LabelNowLoading").text = u"failed to download a image file.\r" + failedLoadImage();
      log.error(u"formMain.onPageChange. error : ", control("LabelNowLoading").text);
      control("Image1").visible = false;
    }
  } else {
    control("ActionPrint").enabled = false;
    control("EditNowPage").enabled = false;
  }
  resizeImage();
  publish();
}

void TFormMain::ScrollBox1Resize() { resizeImage(); }

void TFormMain::resizeImage() {
  log.check(u"formMain.resizeImage.");
  if (!book) return;
  // Fits the page by height first, then by width, with 15 to spare. For a box 415 wide and 515
  // high and a width to height ratio of 1.5, the height is 500 and the width 750; that exceeds
  // 400, so the width becomes 400 and the height 400 / 1.5, rounded down to 266. When isViewFull
  // is off, the size stays as it was.
  if (isViewFull) {
    const double ratio = book->paperType.paperRatio;
    int height = scrollBoxHeight - 15;
    int width = static_cast<int>(std::floor(height * ratio));
    // Too wide for the page area (a landscape page): fitted to its width instead.
    if (width > scrollBoxWidth - 15) {
      width = scrollBoxWidth - 15;
      if (ratio != 0) height = static_cast<int>(std::floor(width / ratio));
    }
    imageWidth = width;
    imageHeight = height;
  }
  centerImage();
  writeImage();
}

void TFormMain::centerImage() {
  // The image always fits the box: no scroll bars.
  const int freeWidth = scrollBoxWidth, freeHeight = scrollBoxHeight - 40;
  // In a box 415 by 515, an image of 400 by 266 gets left (415 - 400) / 2 = 7 and top (475 - 266)
  // / 2 = 104. An image 500 high would give a negative top and is placed at 5 instead.
  imageLeft = std::max((freeWidth - imageWidth) / 2, 5);
  imageTop = std::max((freeHeight - imageHeight) / 2, 5);
  place("Image1", "ScrollBox1", imageLeft, imageTop, std::max(imageWidth, 1), std::max(imageHeight, 1));
}

void TFormMain::writeImage() {
  log.start(u"formMain.writeImage.");
  if (!book || !book->meta) {
    log.fin(u"formMain.writeImage.skip1.");
    return;
  }
  if (!book->meta->meta()) {
    log.fin(u"formMain.writeImage.skip2.");
    return;
  }
  // The bitmap is a square of fixed size that is reused for each page, so the drawn size is held
  // between 1 and its edge.
  const int w = std::clamp(imageWidth, 1, kBitmapSize), h = std::clamp(imageHeight, 1, kBitmapSize);
  if (!bitmap_) {
    // Made when a page is first shown: a job printed at once never needs it.
    bitmap_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBitmapSize, kBitmapSize);
    cairo_t* white = cairo_create(bitmap_);
    cairo_set_source_rgb(white, 1, 1, 1);
    cairo_paint(white);
    cairo_destroy(white);
  }
  cairo_t* cr = cairo_create(bitmap_);
  // Only the part about to be shown is painted white. Without this, the previous page would show
  // through wherever the new one draws nothing.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  book->meta->play(cr, 0, 0, w, h);
  // Read before cairo_destroy, since the context holds the error. The page is drawn even while the
  // window is hidden; only the sending below depends on visibility.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    log.error(kLoc, u"error writeImage2.", plat::Utf8ToUtf16(cairo_status_to_string(status)));
  } else if (visible && control("Image1").visible) {
    // The image shows the top-left part of the bitmap.
    cairo_surface_flush(bitmap_);
    cairo_surface_t* shown = cairo_surface_create_for_rectangle(bitmap_, 0, 0, w, h);
    // The backend gets a picture of exactly w by h with its own pixels, not a view into the shared
    // bitmap, which the next page draws over. The form gives up its own reference right after the
    // call.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* c2 = cairo_create(copy);
    cairo_set_source_surface(c2, shown, 0, 0);
    cairo_paint(c2);
    cairo_destroy(c2);
    backend().ImageChanged(kWindow, "Image1", copy);
    cairo_surface_destroy(copy);
    cairo_surface_destroy(shown);
  }
  log.fin(u"formMain.writeImage.");
}

// ---- printers

void TFormMain::initPrinterCombobox() {
  log.start(u"printdialog_create");
  fillPrinterList(controls_, kLoc);
  if (!printerListEmpty()) log.fin(u"printdialog_create");
}

void TFormMain::SetFilteredPrinterNames() {
  if (!book || !book->lmd) return;
  // The lmp:: prefix is needed: without it the name would find this member function, not the free
  // function in the namespace.
  lmp::SetFilteredPrinterNames(controls_, book->lmd->printerFilter.get(), kLoc);
}

void TFormMain::ComboBoxPrinterChange() {
  if (!book || !book->lmd) return;
  try {
    // The combo box index counts in the filtered list, so the filter has to go with it to find the
    // right printer.
    selectListedPrinter(book->lmd->printerFilter.get(), control("ComboBoxPrinter").selected);
    ReloadPrinterSetting();
  } catch (const std::exception& e) {
    log.error(kLoc, u"ComboBoxPrinterChange", what(e));
  }
}

// Passes the stored DEVMODE through the printer driver without a dialog, the same buffer serving
// as input and output, so that the driver can bring the settings into line with the printer. The
// memory handle has to be locked to get a pointer; no handle, a failed open or a failed lock
// leaves the settings as they are.
void TFormMain::ReloadPrinterSetting() {
  log.trace(kLoc, u"> ReloadPrinterSetting.");
  try {
    std::u16string device, driver, port;
    HGLOBAL mode = 0;
    SecondPrinter().GetPrinter(device, driver, port, mode);
    HANDLE h = nullptr;
    if (mode && OpenPrinterW(device.c_str(), &h, nullptr)) {
      if (auto* dm = static_cast<DEVMODEW*>(GlobalLock(mode))) {
        DocumentPropertiesW(nullptr, h, device.c_str(), dm, dm, DM_IN_BUFFER | DM_OUT_BUFFER);
        GlobalUnlock(mode);
      }
      ClosePrinter(h);
    }
  } catch (const std::exception& e) {
    log.warn(kLoc, u"ReloadPrinterSetting.", what(e));
  }
  log.trace(kLoc, u"< ReloadPrinterSetting.");
}

// Selects the listed printer again first, so the property sheet opens for the printer the user
// sees in the combo box.
void TFormMain::ActionPrinterPropertyExecute(const char* owner) {
  ComboBoxPrinterChange();
  OpenPrinterProperties(owner);
}

void TFormMain::OpenPrinterProperties(const char* owner) {
  try {
    TVpPrinter& vp = VpPrinter();
    vp.ApplySettings();
    TVpPrinterInfo info = vp.GetInfo();
    HANDLE h = nullptr;
    if (info.pDevMode && OpenPrinterW(info.Device.c_str(), &h, nullptr)) {
      // DM_IN_PROMPT makes the driver show its property sheet, and what the user confirms is
      // written back into the same DEVMODE. The call does not return until the sheet closes.
      DocumentPropertiesW(plat::ui::WindowHandle(owner), h, info.Device.c_str(), info.pDevMode, info.pDevMode,
                          DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
      ClosePrinter(h);
    }
    // Stands outside the block above because GetInfo has to be paired with ReleaseInfo even when
    // the printer could not be opened.
    vp.ReleaseInfo(info);
    vp.DiscardModification();
  } catch (const std::exception& e) {
    log.error(kLoc, u"OpenPrinterProperties", what(e));
  }
}

// ---- printing

void TFormMain::ActionPrintExecute() {
  log.trace(kLoc, u">ActionPrintExecute.");
  // Set before the checks, so that FormClose does not treat a close after this point as a cancel.
  isPrinted = true;
  if (isPrinting) {
    log.trace(kLoc, u"<ActionPrintExecute.DP.");
    return;
  }
  if (!book || !book->lmd) return;
  // ProcessPendingEvents below can deliver a second click on Print; this flag sends that click
  // back at the check above. Publishing and handling events before the job starts lets the window
  // show its disabled buttons while print keeps this thread busy.
  isPrinting = true;
  control("ActionPrint").enabled = false;
  control("ActionCancel").enabled = false;
  publish();
  plat::ui::ProcessPendingEvents();

  const TPrintJob job = jobFromControls(controls_, book->getPageCount(), control("EditNowPage").text, kLoc);
  book->print(job);
  log.check(u"actionPrintExe.6");
  log.check(u"actionPrintExe.7");

  if (timerClose_) plat::ui::CancelTimer(timerClose_);
  // A timer and not a direct Close, because the lines below still use the controls and the
  // session.
  timerClose_ = plat::ui::SetOneShotTimer(1, [this] { TimerCloseTimer(); });
  log.check(u"actionPrintExe.8");
  control("ActionPrint").enabled = failedLoadImage().empty();
  log.check(u"actionPrintExe.9");
  control("ActionCancel").enabled = true;
  log.check(u"actionPrintExe.10");
  publish();
  book->ActionNextAfterPrint();
  isPrinting = false;
  log.trace(kLoc, u"<f.");
}

// ---- options

void TFormMain::ButtonOpenFileClick() {
  std::optional<std::u16string> file = backend().OpenFileDialog(u"Open", u"LMD document|*.lmd;*.xml;*.svg|All files|*");
  if (!file) return;
  // Both this name and openedByButton_ must be set before loadDocument, which uses them to decide
  // on deleting the file and on reporting a failure to the server.
  lmdFileName = *file;
  std::error_code ec;
  const std::filesystem::path path(plat::Utf16ToUtf8(*file));
  // The current directory moves to the document's folder. A bare file name has no parent and
  // changes nothing, and an error lands in ec without stopping the load.
  if (path.has_parent_path()) std::filesystem::current_path(path.parent_path(), ec);
  openedByButton_ = true;
  loadDocument(*file);
  publish();
}

void TFormMain::ButtonVersionClick() {
  if (versionBox) {
    versionBox();
    return;
  }
  const std::u16string text = u"Lumeq ver." + version;
  MessageBoxW(nullptr, text.c_str(), isLangJa ? u"バージョン情報" : u"Version info", MB_OK);
}

// The dialog was loaded at start-up; it shows what it showed when it last closed.
void TFormMain::ButtonSettingPrintPositionClick() { FormAdjust().ShowModal(); }

void TFormMain::OpenPrintDialog() {
  // A printDialog function, when set, replaces the whole preview; either way the event loop is
  // told to end afterwards.
  if (printDialog) {
    printDialog();
  } else {
    // The preview with its print controls, modally: the program ends when it closes.
    showPreview();
    if (book) book->changePage(1, [this] { onPageChange(); });
    // Called besides the callback, so the page fields and the image are brought up to date whether
    // or not changePage calls back.
    onPageChange();
    // Handling events during Show can already have closed the window; the loop is then not
    // entered, as the Close that would end it has already run.
    if (!closed) plat::ui::RunLoop();
  }
  plat::ui::Quit(0);
}

// ---- input

bool TFormMain::usable(const std::string& name) const {
  auto it = controls_.find(name);
  if (it == controls_.end()) return false;
  const Control& c = it->second;
  if (!c.enabled || !c.visible) return false;
  return !isOptionButton(name) || control("CategoryPanelOptions").checked;
}

void TFormMain::selectRange(const std::string& radio) {
  // Checks the named button and clears the other two, which keeps the choice exclusive.
  for (const char* r : {"RadioButtonAll", "RadioButtonPages", "RadioButtonSelection"}) control(r).checked = radio == r;
}

void TFormMain::OnInput(const plat::ui::UserInput& input) {
  const std::string& name = input.control;
  // Close and resize are handled before the usable check because they concern the window itself,
  // or a size, and must work whatever state the controls are in.
  if (input.action == "close") {
    closedByScriptEnd_ = input.value == "scriptEnd";
    Close();
    return;
  }
  if (input.action == "resize" && input.value.is_object()) {
    // A missing width or height reads as 0 and the input is dropped. An empty control name means
    // the whole window, whose size is only stored; a new size for ScrollBox1 fits and draws the
    // page again.
    const int width = input.value.value("width", 0), height = input.value.value("height", 0);
    if (width <= 0 || height <= 0) return;
    if (name.empty()) {
      clientWidth = width;
      clientHeight = height;
    } else if (name == "ScrollBox1" && (width != scrollBoxWidth || height != scrollBoxHeight)) {
      scrollBoxWidth = width;
      scrollBoxHeight = height;
      ScrollBox1Resize();
      if (!closed) publish();
    }
    return;
  }
  if (!usable(name)) {
    log.info(kLoc, u"input ignored", plat::Utf8ToUtf16(name));
    return;
  }
  if (input.action == "click") {
    if (name == "SpeedButtonStartPage") SpeedButtonStartPageClick();
    else if (name == "SpeedButtonRightPage") SpeedButtonRightPageClick();
    else if (name == "SpeedButtonLeftPage") SpeedButtonLeftPageClick();
    else if (name == "SpeedButtonEndPage") SpeedButtonEndPageClick();
    else if (name == "ActionPrint") ActionPrintExecute();
    else if (name == "ActionCancel") ActionCancelExecute();
    else if (name == "ActionPrinterProperty") ActionPrinterPropertyExecute();
    else if (name == "ButtonOpenFile") ButtonOpenFileClick();
    else if (name == "ButtonVersion") ButtonVersionClick();
    else if (name == "ButtonSettingPrintPosition") ButtonSettingPrintPositionClick();
    else if (name.rfind("RadioButton", 0) == 0) selectRange(name);
    else if (name == "CheckBoxCollate") control(name).checked = !control(name).checked;
    else if (name.rfind("CategoryPanel", 0) == 0) control(name).checked = !control(name).checked;
  } else if (input.action == "check" && input.value.is_boolean()) {
    if (name.rfind("RadioButton", 0) == 0) {
      // Unchecking a radio button is ignored, so one choice of the range stays selected.
      if (input.value.get<bool>()) selectRange(name);
    } else if (name == "CheckBoxCollate" || control(name).kind == "category") {
      control(name).checked = input.value.get<bool>();
    }
  } else if (input.action == "text" && input.value.is_string()) {
    const std::u16string text = plat::Utf8ToUtf16(input.value.get<std::string>());
    // Typing only stores the text; the page changes when Enter arrives.
    if (name == "EditNowPage") control(name).text = text;
    else if (control(name).kind == "spin") setSpinText(control(name), text);
  } else if (input.action == "key" && input.value == "Enter") {
    if (name == "EditNowPage") EditNowPageKeyPress(u'\r');
  } else if (input.action == "select" && input.value.is_number_integer()) {
    Control& c = control(name);
    const int i = input.value.get<int>();
    // The index comes from outside and is checked against the current items, which may have
    // changed since the backend drew the list.
    if (name == "ComboBoxPrinter" && i >= 0 && i < static_cast<int>(c.items.size())) {
      c.selected = i;
      c.text = c.items[static_cast<size_t>(i)];
      ComboBoxPrinterChange();
    }
  }
  // A handler above may have closed the window. publish does not look at closed itself, so without
  // this check it could send states for a window that is gone.
  if (!closed) publish();
}

}  // namespace lmp
