/*
 * Runs the life of the one open document, from the open report through printing or preview to the
 * page action that follows. ActionAfterOpenDocExecute chooses between the two; both ways of
 * printing pass through guardedPrint, which turns exceptions into a failed outcome and a recorded
 * reason, and ActionNextAfterPrint reads that outcome to pick the report. CReportScope counts
 * reports under way, and work handed to afterReports waits until the count is zero. The global
 * book is the shared state, and queued callbacks must look it up again because it may be gone by
 * then.
 */
#include "printprog/session/uBooks.h"

#include <cstdio>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/print/uLmPrint.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uTRELM64.h"
#include "printprog/print/uTRELM64Print.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/session/uUrl.h"

namespace lmp {

std::unique_ptr<CBook> book;
bool isPrinted = false;

namespace {
constexpr const char16_t* kLoc = u"CBook";
}

std::u16string printedParamsText(int repetitions, int passes, int from, int to) {
  return u"copy=" + vstr(repetitions) + u"&collate=" + vstr(passes) + u"&from=" + vstr(from) + u"&to=" + vstr(to);
}

std::string notPrintedWarning(const std::u16string& reason) {
  return nlohmann::json{{"kind", "not printed"}, {"reason", plat::Utf16ToUtf8(reason)}}.dump();
}

void addBook() {
  log.start(u"book.add");
  // The new session is built, and registers itself for failed pictures, before the assignment
  // destroys an old one.
  book = std::make_unique<CBook>(0);
  log.fin(u"book.add", vstr(book->bookIndex));
}

void deleteBook(int index) {
  log.start(u"book.delete", vstr(index));
  // The index serves the log alone, since there is a single session.
  book.reset();
  log.fin(u"book.delete");
}

CReportScope::CReportScope(CBook& book) : book_(book) { ++book_.reportsUnderWay_; }
CReportScope::~CReportScope() { book_.leaveReport(); }

CBook::CBook(int index) {
  bookIndex = index;
  isInkscape = false;
  page = 0;
  lmPrint = std::make_unique<CLmPrint>(index);
  if (canTRELM64) {
    trelmPrint = std::make_unique<CTRELM64Print>(index);
    // A borrowed pointer: trelmPrint keeps ownership, and lmPrint must not use it once that object
    // is gone.
    lmPrint->trelm = trelmPrint.get();
  }
  setImageFailureSink(this);
}

CBook::~CBook() {
  // Unregisters only itself. When addBook replaces a session, the new one is already the sink and
  // has to stay so.
  if (imageFailureSink() == this) setImageFailureSink(nullptr);
  closeDocument();
}

void CBook::imageLoadFailed(int b, const std::u16string& reference) {
  // Pictures that belong to another index are ignored; a later failure overwrites the reference of
  // an earlier one.
  if (b == bookIndex) failedLoadImage = reference;
}

void CBook::setDocument(std::unique_ptr<CLmdNode> document) {
  // The page image is built from the tree, so it goes before the tree is replaced.
  meta.reset();
  page = 0;
  lmd = std::move(document);
}

void CBook::closeDocument() {
  meta.reset();
  page = 0;
  lmd.reset();
}

void CBook::leaveReport() {
  // The count drops on every call, because the decrement is the first operand. The waiting
  // functions are posted instead of called here, since this runs inside a scope's destructor,
  // often with a method of the session still on the stack, and one of them may delete the session.
  if (--reportsUnderWay_ > 0 || afterReports_.empty()) return;
  plat::ui::Post([] {
    if (!book || book->reportUnderWay()) return;  // the last report's end posts again
    std::vector<std::function<void()>> due;
    // Taking the list out first lets a function add new work, or free the session, without
    // disturbing the loop.
    due.swap(book->afterReports_);
    for (auto& fn : due) fn();
  });
}

void CBook::afterReports(std::function<void()> fn) {
  // With nothing under way, the function runs at once, inside this call.
  if (!reportUnderWay()) {
    fn();
    return;
  }
  afterReports_.push_back(std::move(fn));
}

int CBook::getPageCount() const { return lmd ? lmd->getPageCount() : 0; }

// Sends the report for one event and returns the event with the verdict in reportOk and
// reportMessage. An event without a report address counts as accepted, and without a document an
// empty event stands in, so callers get an object in either case.
std::shared_ptr<CEventNodeAttr> CBook::onEvent(EnumEventType type) {
  CReportScope scope(*this);
  log.start(u"book.onEvent.");
  if (log.isDebug()) log.debug(kLoc, u"|onEvent.eventType.:", eventTypeName(type));
  std::shared_ptr<CEventNodeAttr> event =
      lmd ? lmd->getEvent(type) : std::make_shared<CEventNodeAttr>(pugi::xml_node());
  // They go with the first cancel report after the job that left them.
  const std::u16string extra =
      lmd && type == EVENT_TYPE_PRINTCANCEL ? std::exchange(cancelParams, std::u16string()) : std::u16string();
  event->reportOk = true;
  event->reportMessage.clear();
  if (event->reportUrl.empty()) {
    log.fin(u"book.onEvent.2.");
    return event;
  }
  std::u16string url = event->reportUrl;
  // The version joins an existing query: a?x=1 goes on with "&lmver=", while plain a gets
  // "?lmver=".
  url += url.find(u'?') == std::u16string::npos ? u"?" : u"&";
  url += u"lmver=" + version;
  if (!extra.empty()) url += u"&" + extra;
  const std::u16string answer = browser.downloadString(url);
  log.debug(u"book.onEvent.dl.", answer);
  // Only the first two characters count, and case matters: "ok 12" passes, "OK" does not. An empty
  // answer also fails and leaves an empty message, by which printStartStopped recognises a report
  // that got no answer.
  if (answer.compare(0, 2, u"ok") != 0) {
    event->reportOk = false;
    event->reportMessage = answer;
  }
  log.fin(u"book.onEvent.");
  return event;
}

void CBook::ActionAfterOpenDocExecute() {
  log.start(u"book.ActionAfterOpenDocExecute");
  onEvent(EVENT_TYPE_OPEN);
  // True means that the auto-print path dealt with the document, not that it printed; the program
  // then ends with code 0 even after a failed job.
  if (ActionAutoPrint()) {
    plat::ui::Quit(0);
  } else {
    if (window) window->showPreview();
    changePage(1, [this] { onPageChanged(); });
    // changePage calls back only for a document with pages, so this call brings the window up to
    // date for an empty one as well.
    if (window) window->onPageChange();
  }
  log.fin(u"book.ActionAfterOpenDocExecute");
}

bool CBook::ActionAutoPrint() {
  log.start(u"book.AAP.");
  if (!lmd || !lmd->attr) {
    log.fin(u"book.AAP.not. 01");
    return false;
  }
  if (!lmd->attr->isAutoPrint) {
    log.fin(u"book.AAP.not.");
    return false;
  }
  if (window) window->hideWindow();
  // A visible dialog takes over the whole request, so the printer filter and the preset values
  // below are not applied here.
  if (lmd->dialog && lmd->dialog->visible) {
    if (window) window->openPrintDialog();
    log.fin(u"book.AAP.");
    return true;
  }
  if (lmd->printerFilter) {
    log.trace(u"AutoPrint.printerFilter.38892");
    if (lmd->printerFilter->enableList.empty()) {
      log.warn(u"AutoPrint.printerFilter. No such printer error.");
      // No printer was meant: the manifest lands in the spool folder itself.
      recordFailedJob(u"no installed printer is enabled by the document's printer filter", std::u16string());
      return true;
    }
    // If the filter's default printer cannot be selected, the error is logged and the job goes on
    // with the printer already current.
    try {
      VpPrinter().SetIndex(lmd->printerFilter->getOriginalIndex(lmd->printerFilter->enableListDefault));
    } catch (const std::exception& e) {
      log.error(kLoc, u"AutoPrint.printerFilter.", plat::Utf8ToUtf16(e.what()));
    }
  }
  // Stands in for a missing dialog element, so the settings below read its defaults; it has to
  // live as long as the reference that may be bound to it.
  const CNodeAttrDialog none{pugi::xml_node()};
  const CNodeAttrDialog& dialog = lmd->dialog ? *lmd->dialog : none;
  lmPrint->setPrintSort(dialog.sort);
  if (dialog.fromPage > 0) lmPrint->setPageFrom(dialog.fromPage);
  // A last page below 1 means the end of the document. A reversed range such as 5 to 3 meets
  // neither condition, and the last page set earlier stays.
  if (dialog.toPage >= dialog.fromPage || dialog.toPage < 1) lmPrint->setPageTo(dialog.toPage);
  lmPrint->setNumCopy(dialog.copy > 0 ? dialog.copy : 1);
  isPrinted = true;
  guardedPrint([this] { return lmPrint->startPrint(*this); }, lmPrint->outcome);
  ActionNextAfterPrint();
  log.fin(u"book.APP.notDialog.");
  return true;
}

void CBook::setJob(const TPrintJob& job) {
  lmPrint->setPrintSort(job.sort);
  lmPrint->setPageFrom(job.pageFrom);
  lmPrint->setPageTo(job.pageTo);
  lmPrint->setNumCopy(job.numCopy);
}

// The outcome comes by reference because the print object sets it during the call; it is copied
// only after print returns. If print throws, the outcome is failed whatever the object holds.
bool CBook::guardedPrint(const std::function<bool()>& print, const TPrintOutcome& outcome) {
  bool printed = false;
  // Parameters left by an earlier unrecorded job must not end up in this job's cancel report.
  cancelParams.clear();
  try {
    printed = print();
    lastOutcome_ = outcome;
  } catch (const std::exception& e) {
    // The exception may have skipped the line in the print routine that clears this flag.
    isPrinting = false;
    lastOutcome_ = TPrintOutcome::failed;
    // A job the wrapper had begun leaves nothing in the spooler's queue, only its manifest saying why.
    TVpPrinter& vp = VpPrinter();
    const std::u16string reason = plat::Utf8ToUtf16(e.what());
    if (vp.Printing()) {
      // The reason has to be attached while the job still exists, that is before Abort ends it.
      plat::gdi::AddJobWarning(vp.Handle(), notPrintedWarning(reason));
      noteNotPrinted(reason);
      try {
        // An abort that could not write the manifest passes the reason on to the next cancel
        // report. Other abort errors are dropped, as the job already counts as failed and the
        // reason is logged below.
        vp.Abort();
      } catch (const EUnrecordedJob&) {
        jobUnrecorded(reason);
      } catch (const std::exception&) {
      }
      log.warn(kLoc, u"cannot print.", reason);
    } else {
      recordFailedJob(reason);
    }
  }
  return printed;
}

void CBook::addPrinterSubstitute(const std::u16string& asked, const std::u16string& used, const std::string& reason,
                                 bool replace) {
  // Without replace the notes pile up, and a job can then carry several warnings for the same
  // printer.
  if (replace) substitutes_.clear();
  substitutes_.push_back({used, nlohmann::json{{"kind", "printer"},
                                               {"asked", plat::Utf16ToUtf8(asked)},
                                               {"used", plat::Utf16ToUtf8(used)},
                                               {"reason", reason}}
                                    .dump()});
}

std::vector<std::string> CBook::jobWarnings(const std::u16string& printer) const {
  std::vector<std::string> out;
  for (const TSubstitute& s : substitutes_)
    if (s.used == printer) out.push_back(s.warning);
  return out;
}

void CBook::recordFailedJob(const std::u16string& reason, std::optional<std::u16string> printer) {
  log.warn(kLoc, u"cannot print.", reason);
  const std::u16string title = lmd && lmd->attr ? lmd->attr->title : std::u16string();
  // The printer the job was meant for: the platform printer's current one, none without printers.
  if (!printer) {
    // No value and an empty name differ: no value asks for the current printer, an empty name
    // means none. emplace sets the empty name first, and it remains if the lookup throws.
    printer.emplace();
    try {
      *printer = Printer().PrinterName();
    } catch (const std::exception&) {
    }
  }
  std::vector<std::string> warnings = jobWarnings(*printer);
  warnings.push_back(notPrintedWarning(reason));
  noteNotPrinted(reason);
  if (!plat::gdi::RecordUnprintedJob(*printer, title, warnings)) jobUnrecorded(reason);
}

void CBook::noteNotPrinted(const std::u16string& reason) {
  // Started by hand, the person at the terminal is told, as of a job that printed; the page reads why in the
  // job's manifest.
  if (sessionId.empty()) {
    std::fprintf(stderr, "lmprint: the job did not print: %s\n", plat::Utf16ToUtf8(reason).c_str());
    std::fflush(stderr);
  }
}

void CBook::jobUnrecorded(const std::u16string& reason) {
  log.warn(kLoc, u"cannot print.", u"the job's manifest could not be written");
  // Nothing in the spool folder says why: the page's cancel report does.
  cancelParams = u"manifest=none&reason=" + queryValue(reason);
}

void CBook::printStartStopped(const CEventNodeAttr& start, std::optional<std::u16string> printer) {
  // A message is there only if the page answered something other than ok. It is cut to 200 UTF-16
  // units, which keeps a whole error page out of the manifest.
  if (!start.reportMessage.empty()) {
    std::u16string answer = start.reportMessage.substr(0, 200);
    recordFailedJob(u"the page refused the print-start report; its answer: " + answer, std::move(printer));
    return;
  }
  recordFailedJob(u"the print-start report got no answer (the page did not answer it, or the local server no "
                  u"longer knows the page, as after a restart of the server)",
                  std::move(printer));
  const std::u16string text =
      isLangJa ? u"印刷されませんでした。\r印刷開始の報告に応答がありません（印刷を頼んだページが閉じられたか、"
                 u"印刷サーバーが再起動されました）。ページを開き直して、もう一度印刷してください。"
               : u"Nothing was printed.\rThe print-start report got no answer (the page that asked for the print "
                 u"was closed, or the print server was restarted). Load the page again and print once more.";
  // Shown after the job is recorded, so the manifest does not wait for the user to close the box.
  MessageBoxW(nullptr, text.c_str(), isLangJa ? u"印刷" : u"Print", MB_OK | MB_ICONERROR);
}

bool CBook::print(const TPrintJob& job) {
  setJob(job);
  // The library object is used only if it was created and the document itself names a setting for
  // it; other jobs go through the printer wrapper.
  if (trelmPrint && lmd && lmd->attr && !lmd->attr->trelm.empty()) {
    // The library road leaves no parameters for the next page.
    lmPrint->resultData.clear();
    return guardedPrint([this] { return trelmPrint->startPrint(*this); }, trelmPrint->outcome);
  }
  return guardedPrint([this] { return lmPrint->startPrint(*this); }, lmPrint->outcome);
}

// Acts on the outcome of the last guardedPrint. A failed job has not been reported yet, so the
// cancel report goes out here; a cancelled one was reported while printing, and a second report
// would repeat it. Printed, refused and waiting jobs share the print-end path.
void CBook::ActionNextAfterPrint() {
  switch (lastOutcome_) {
    case TPrintOutcome::failed:
      log.trace(kLoc, u"> doNextPrintAction.notPrinted.");
      if (lmd) {
        CReportScope scope(*this);
        lmd->onEvent(EVENT_TYPE_PRINTCANCEL);
      }
      break;
    case TPrintOutcome::cancelled:
      log.trace(kLoc, u"> doNextPrintAction.cancelled.");
      break;
    default:
      ActionNextPrintEnd();
      break;
  }
}

std::u16string CBook::nextTarget(const CEventNodeAttr& event) const {
  return CUrl(browser.locationURL_path()).getRealPath(event.toUrl);
}

void CBook::ActionNextPrintEnd() {
  // Opened before the report and held through the page action, so a close asked for in between
  // waits for both.
  CReportScope scope(*this);
  log.trace(kLoc, u"> doNextPrintAction.");
  if (!lmd) return;
  std::shared_ptr<CEventNodeAttr> event = lmd->onEvent(EVENT_TYPE_PRINTEND);
  switch (event->nextAction) {
    case EVENT_NEXT_GO: {
      std::u16string target = nextTarget(*event);
      log.info(kLoc, u"next", target);
      const std::u16string& params = lmPrint->resultData;
      // Targets that begin with an underscore are passed on unchanged, as is an empty one.
      // Otherwise the job's parameters are added: list?x=1 becomes list?x=1&copy=1 and so on.
      if (!params.empty() && !target.empty() && target[0] != u'_') {
        // A "?" that only begins the target opens no query of its own.
        target += target.find(u'?', 1) == std::u16string::npos ? u"?" : u"&";
        target += params;
      }
      browser.go(target, event->frame);
      if (window) window->hideWindow();
      log.trace(kLoc, u"< doNextPrintAction.2.");
      break;
    }
    case EVENT_NEXT_BACK:
      log.info(kLoc, u"| doNextPrintAction.next.", u"3");
      browser.goBack();
      if (window) window->hideWindow();
      log.trace(kLoc, u"< doNextPrintAction.3.");
      break;
    case EVENT_NEXT_CLOSE:
      log.info(kLoc, u"next", u"1");
      browser.close();
      log.trace(kLoc, u"< doNextPrintAction.1.");
      break;
    case EVENT_NEXT_STAY:
      log.info(kLoc, u"next", u"4");
      log.trace(kLoc, u"< doNextPrintAction.");
      break;
  }
}

// Sends the cancel report and then follows the event's next action. Unlike the print-end path, it
// adds no job parameters to the target.
void CBook::ActionNextCancelPrint() {
  if (!lmd) return;
  CReportScope scope(*this);
  log.start(u"book.NextPrintCancelAction.");
  std::shared_ptr<CEventNodeAttr> event = lmd->onEvent(EVENT_TYPE_PRINTCANCEL);
  switch (event->nextAction) {
    case EVENT_NEXT_GO: {
      const std::u16string target = nextTarget(*event);
      log.info(kLoc, u"next", target);
      if (window) window->hideWindow();
      browser.go(target, event->frame);
      break;
    }
    case EVENT_NEXT_BACK:
      log.info(kLoc, u"| doNextPrintCancelAction.next.", u"3");
      if (window) window->hideWindow();
      browser.goBack();
      break;
    case EVENT_NEXT_CLOSE:
      log.info(kLoc, u"next", u"1");
      browser.close();
      break;
    case EVENT_NEXT_STAY:
      log.info(u"book.next", u"4");
      log.fin(u"book.NextPrintCancelAction.");
      break;
  }
}

void CBook::changePage(int requested, const std::function<void()>& notify) {
  log.start(u"book.changePage", vstr(requested));
  const int count = getPageCount();
  log.start(u"book.changePage.", vstr(requested), vstr(count));
  if (count < 1) {
    log.fin(u"ook.changePage.");
    return;
  }
  // With five pages, a request for 9 shows page 5 and a request for 0 shows page 1.
  const int p = requested > count ? count : requested < 1 ? 1 : requested;
  // The old image goes before the new one is built. If building fails, meta stays null while page
  // keeps its former number, and notify is still called, so whoever draws the page must check
  // meta.
  meta.reset();
  try {
    meta = std::make_unique<CLmMetafile>(*lmd, p, false);
    log.info(u"book.changePage.", u"w/h", vstr(meta->width()) + u"/" + vstr(meta->height()));
    page = p;
  } catch (const std::exception& e) {
    log.error(kLoc, u"book.changePage.", plat::Utf8ToUtf16(e.what()));
  }
  log.fin(u"book.changePage.", vstr(page));
  log.fin(u"book.changePage.");
  if (notify) notify();
}

void CBook::onPageChanged() {
  log.check(u"book.onPageChanged.");
  if (window) window->onPageChange();
}

}  // namespace lmp
