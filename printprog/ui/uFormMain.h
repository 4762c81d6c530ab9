// The main window: loads the document file, starts the processing of the loaded document, shows the pages
// of a previewed document one at a time, offers printer, range, copies and collation, prints, and ends the
// program. Its controls live in the window backend; this object keeps their state and handles their input.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "printprog/model/uXMLDocument.h"
#include "printprog/session/uBooks.h"
#include "printprog/ui/uPrintControls.h"

namespace lmp {

class TFormMain : public IBookWindow {
 public:
  static constexpr const char* kWindow = "FormMain";
  // The page area and the window's client area, in pixels.
  static constexpr int kClientWidth = 780, kClientHeight = 490;
  static constexpr int kScrollBoxWidth = 490, kScrollBoxHeight = 450;
  // The smallest client area a person can make the window.
  static constexpr int kMinClientWidth = 600, kMinClientHeight = 440;
  static constexpr int kBitmapSize = 3000;

  using Control = TControl;

  // Runs FormCreate.
  TFormMain();
  ~TFormMain() override;
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;

  void FormCreate();
  void FormShow();
  void XMLDocument_mainAfterOpen();
  void TimerOpenTimer();
  void TimerCloseTimer();
  void FormClose();
  void ActionCancelExecute();
  void ActionPrintExecute();
  // Applies this window's printer choice, then shows the driver's dialog over `owner`.
  void ActionPrinterPropertyExecute(const char* owner = kWindow);
  // The driver's own properties dialog on the printer wrapper's current printer, over the window `owner`; the
  // changed device mode stays with the wrapper.
  static void OpenPrinterProperties(const char* owner);
  void ComboBoxPrinterChange();
  void SpeedButtonStartPageClick();
  void SpeedButtonRightPageClick();
  void SpeedButtonLeftPageClick();
  void SpeedButtonEndPageClick();
  void EditNowPageKeyPress(char16_t key);
  void ScrollBox1Resize();
  void ButtonOpenFileClick();
  void ButtonVersionClick();
  void ButtonSettingPrintPositionClick();
  void OpenPrintDialog();
  void initPrinterCombobox();
  void SetFilteredPrinterNames();
  void ReloadPrinterSetting();
  void resizeImage();
  void centerImage();
  void writeImage();

  // IBookWindow
  void showPreview() override;
  void hideWindow() override;
  void onPageChange() override;
  void openPrintDialog() override { OpenPrintDialog(); }

  // Shows the window (FormShow runs on the first show and on every later one).
  void Show();
  // Closes the window: FormClose, then the program's loop ends. While a report to the server is under way
  // the close waits until it has returned.
  void Close();
  // What a person did to the window.
  void OnInput(const plat::ui::UserInput& input);
  // Hands the controls' state to the backend when it changed.
  void publish();

  // The document file into XMLDocument_main; false (with the error reported) when it cannot be read.
  bool loadDocument(const std::u16string& file);
  // Deletes the document file when it is the server's upload of this job (not a file opened by the button).
  void deleteUploadedDocument();

  Control& control(const std::string& name) { return controls_.at(name); }
  const Control& control(const std::string& name) const { return controls_.at(name); }

  // The print dialog of an auto-print document with a visible dialog element and the version box; without
  // them the preview stands in for the dialog and a message box for the version box.
  std::function<void()> printDialog;
  std::function<void()> versionBox;

  int page = 0;
  bool isViewWidth = false, isViewHeight = false, isViewFull = true;
  bool isPrinting = false;
  bool isFirstFormShow = true;
  bool isLoadedDocument = false;
  // The reference of a picture that could not be fetched (kept by the document session); printing stays off
  // while it is set.
  std::u16string failedLoadImage() const { return book ? book->failedLoadImage : std::u16string(); }
  std::u16string caption = u"Lumeq";
  bool visible = false;
  bool closed = false;

  std::unique_ptr<TXMLDocument> XMLDocument_main;
  int imageLeft = 0, imageTop = 0, imageWidth = 0, imageHeight = 0;
  // The page area's and the client area's size as the window now has them.
  int scrollBoxWidth = kScrollBoxWidth, scrollBoxHeight = kScrollBoxHeight;
  int clientWidth = kClientWidth, clientHeight = kClientHeight;

 private:
  // The window backend, made (with this window's input handler) when the window is first shown or updated
  // after that.
  plat::ui::Backend& backend();
  bool backendMade_ = false;

  void addControl(const std::string& name, const std::string& kind, std::u16string text);
  // Puts a control into its parent's client area.
  void place(const std::string& name, const std::string& parent, int left, int top, int width, int height,
             unsigned anchors = plat::ui::kAnchorLeft | plat::ui::kAnchorTop);
  void layout();
  bool usable(const std::string& name) const;
  void changePageTo(int n);
  bool printerListEmpty() const { return control("ComboBoxPrinter").items.empty(); }
  void selectRange(const std::string& radio);
  bool isOptionButton(const std::string& name) const;

  std::vector<std::string> order_;
  TControls controls_;
  std::vector<plat::ui::ControlState> published_;
  plat::ui::TimerId timerOpen_ = 0, timerClose_ = 0;
  bool closing_ = false, closePending_ = false;
  bool closedByScriptEnd_ = false;  // the headless backend closed the preview, its script having no input left
  bool notPrintedTold_ = false;     // the job's reason for not printing was given
  bool openedByButton_ = false;
  int settingListener_ = 0;
  cairo_surface_t* bitmap_ = nullptr;
};

// The main window while it exists.
extern TFormMain* FormMain;

}  // namespace lmp
