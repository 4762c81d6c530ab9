// The open document session: the document tree once read, the page on show, the event reports, the choice
// between printing at once and previewing, and what follows a print or a cancelled print.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "printprog/model/uEventNodeAttr.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/model/uLmdNode.h"
#include "printprog/model/uLmdSession.h"
#include "printprog/render/uImageFailure.h"

namespace lmp {

class CBook;
class CLmPrint;
class CTRELM64Print;

// One print request: collation, first and last page (1-based; a last page below 1 is the document's last)
// and copies.
struct TPrintJob {
  bool sort = false;
  int pageFrom = 1;
  int pageTo = 0;
  int numCopy = 1;
};

// How a print request ended.
enum class TPrintOutcome {
  printed,    // the job reached its normal end
  refused,    // the page's answer to the print-start report stopped it
  waiting,    // it waits behind the running job and is printed after it
  cancelled,  // a page could not be drawn; the print object reported PRINTCANCEL
  failed,     // the printer could not take the job: nothing was printed, nothing reported yet
};

// What the session asks of the main window.
class IBookWindow {
 public:
  virtual ~IBookWindow() = default;
  // Shows the window with its page image (preview).
  virtual void showPreview() = 0;
  virtual void hideWindow() = 0;
  // After a page change: the page box, the total and the page image.
  virtual void onPageChange() = 0;
  // An auto-print document with a visible dialog element: the print dialog, modally.
  virtual void openPrintDialog() = 0;
};

class CBook : public CLmdSession, public TImageFailureSink {
 public:
  // Registers itself for the failed pictures of its pages.
  explicit CBook(int index);
  ~CBook() override;

  // A picture of a page could not be fetched or drawn: printing stays off for the rest of the run.
  void imageLoadFailed(int b, const std::u16string& reference) override;

  // The document tree built from the loaded document; replaces the one before together with its page.
  void setDocument(std::unique_ptr<CLmdNode> document);
  // Drops the document tree and its page (before the XML document under them goes).
  void closeDocument();

  void ActionAfterOpenDocExecute();
  bool ActionAutoPrint();
  void ActionNextPrintEnd();
  void ActionNextCancelPrint();
  // After a print request: the print-end report and its next action for a job that printed (or that the page
  // refused, or that waits); for a job that did not print, no print-end report and no next action, and
  // PRINTCANCEL when the print object has not reported it.
  void ActionNextAfterPrint();
  // Renders the page (clamped to 1..count) into meta, then calls `notify`; nothing without visible pages.
  void changePage(int page, const std::function<void()>& notify);
  int getPageCount() const;
  std::shared_ptr<CEventNodeAttr> onEvent(EnumEventType type);
  void onPageChanged();

  // Sets the job on the print objects and prints it: through the library print object when there is one
  // and the document asks for it, else through the printer wrapper. True when the job reached its normal end.
  bool print(const TPrintJob& job);
  TPrintOutcome lastOutcome() const { return lastOutcome_; }

  // A printer given in place of the one asked for (`reason` says why); the manifest of a job says so when the job
  // prints on `used`.
  // With `replace`, it takes the place of the notes before it.
  void addPrinterSubstitute(const std::u16string& asked, const std::u16string& used, const std::string& reason,
                            bool replace = false);
  // The warnings of a job on `printer` (JSON objects as text).
  std::vector<std::string> jobWarnings(const std::u16string& printer) const;
  // A job that did not reach the spooler: its manifest, with why, among the jobs of `printer` (by default the
  // platform printer's current one; the spool folder itself when there is none), and a warning in the log.
  void recordFailedJob(const std::u16string& reason, std::optional<std::u16string> printer = std::nullopt);
  // A job did not print: stderr says why when the program was started by hand (no session); its manifest
  // holds the reason in any case.
  void noteNotPrinted(const std::u16string& reason);
  // A job that did not print left no manifest anywhere: the next print-cancel report says so, and why.
  void jobUnrecorded(const std::u16string& reason);
  // The print-start report `start` stopped the job: its manifest says why; a report that got no answer (the page
  // cannot have been told) is also shown to the user in a message box.
  void printStartStopped(const CEventNodeAttr& start, std::optional<std::u16string> printer = std::nullopt);

  // Reports and page actions to the server under way; a close asked for meanwhile waits for them.
  bool reportUnderWay() const { return reportsUnderWay_ > 0; }
  // Runs `fn` at the loop's first turn with no report under way.
  void afterReports(std::function<void()> fn);

  int page = 0;
  std::unique_ptr<CLmMetafile> meta;
  std::unique_ptr<CLmdNode> lmd;
  bool isClosing = false;
  // The reference of the last picture that could not be fetched; empty while none failed.
  std::u16string failedLoadImage;
  IBookWindow* window = nullptr;
  // The print object of the printer wrapper, and the library's when the library is usable.
  std::unique_ptr<CLmPrint> lmPrint;
  std::unique_ptr<CTRELM64Print> trelmPrint;

 private:
  friend class CReportScope;
  void leaveReport();
  std::u16string nextTarget(const CEventNodeAttr& event) const;
  void setJob(const TPrintJob& job);
  // Runs a print; errors are logged and count as a failed print.
  bool guardedPrint(const std::function<bool()>& print, const TPrintOutcome& outcome);

  int reportsUnderWay_ = 0;
  TPrintOutcome lastOutcome_ = TPrintOutcome::printed;
  struct TSubstitute {
    std::u16string used;
    std::string warning;
  };
  std::vector<TSubstitute> substitutes_;
  std::vector<std::function<void()>> afterReports_;
};

// Counts a report (or a page action) as under way while it lives.
class CReportScope {
 public:
  explicit CReportScope(CBook& book);
  ~CReportScope();
  CReportScope(const CReportScope&) = delete;
  CReportScope& operator=(const CReportScope&) = delete;

 private:
  CBook& book_;
};

// The one session; made by addBook, freed by deleteBook.
extern std::unique_ptr<CBook> book;
void addBook();
void deleteBook(int index);

// A print has been started by any path; a window that closes while it is false runs the cancel path.
extern bool isPrinted;

// The job's parameters as the print-end report and the next page get them.
std::u16string printedParamsText(int repetitions, int passes, int from, int to);
// The manifest warning of a job that was not printed: {"kind":"not printed","reason":...} as text.
std::string notPrintedWarning(const std::u16string& reason);

}  // namespace lmp
