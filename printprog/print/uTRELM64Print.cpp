/*
 * Runs one print job for a book through the function table of the print-setting library.
 * startPrint() checks the document, obtains a library handle and hands over to runJob(), which
 * applies the settings, creates the device context, opens the spooler job and draws the sheets.
 * Failures in runJob() travel as exceptions to startPrint(), which uses docStarted_ to decide
 * between aborting an open job and recording one that never began. Both roads then meet in
 * closeHandle(), so the library handle and its device context do not outlive the request. The
 * result is reported three ways: the return value, outcome and resultData.
 */
#include "printprog/print/uTRELM64Print.h"

#include <cairo.h>

#include <cstdint>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/print/uPrinterTools.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"CTRELM64Print";

std::u16string handleText(ApiHandle h) { return vstr(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(h))); }

void messageBox(const std::u16string& text) { MessageBoxW(nullptr, text.c_str(), u"", MB_OK); }

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }


}  // namespace

// One pass with i as the read position; each round of the loop consumes one part and the comma
// after it. For example, the list A4,"x,y", gives three parts: A4, then x,y with its comma kept,
// then an empty one for the trailing comma.
std::vector<std::u16string> splitTrelmSettings(const std::u16string& list) {
  std::vector<std::u16string> out;
  const size_t n = list.size();
  size_t i = 0;
  while (i < n) {
    std::u16string part;
    // q only looks ahead past blanks. If no quote follows, i has not moved and the blanks are read
    // as part of the text, to be trimmed later.
    size_t q = i;
    while (q < n && isBlank(list[q])) ++q;
    if (q < n && list[q] == u'"') {
      for (i = q + 1; i < n; ++i) {
        if (list[i] != u'"') {
          part += list[i];
        } else if (i + 1 < n && list[i + 1] == u'"') {
          // A doubled quote adds one quote and skips its twin, so "a""b" becomes a"b. A quote that
          // is never closed takes the rest of the list, commas included.
          part += u'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
    // Up to the next comma (after a closing quote: what follows it).
    while (i < n && list[i] != u',') part += list[i++];
    out.push_back(trim(part));
    if (i < n) {
      ++i;  // the comma
      // A comma at the very end still announces a part, but the outer loop is about to stop, so
      // the empty part is added here.
      if (i == n) out.emplace_back();
    }
  }
  return out;
}

SIZE CTRELM64Print::PaperExtent(HDC dc) { return CPrinterTools::GetPaperExtent(dc); }

// DocInfo holds only a pointer, so the text is first copied into title_, which lives as long as
// the object.
void CTRELM64Print::callSetTitle(const std::u16string& title) {
  title_ = title;
  DocInfo.lpszDocName = title_.c_str();
}

void CTRELM64Print::callBeginDoc() {
  // The spooler job carries no document name on this road.
  DocInfo.lpszDocName = u"";
  if (StartDocW(printDC, &DocInfo) <= 0) throw std::runtime_error(startDocFailure(GetLastError()));
  // Set only after StartDoc has succeeded: a refusal leaves the flag false, and startPrint() then
  // records a failed job instead of aborting one that does not exist.
  docStarted_ = true;
}

void CTRELM64Print::callStartPage() {
  if (StartPage(printDC) <= 0) throw std::runtime_error("the page could not be started");
}

void CTRELM64Print::callEndPage() {
  if (EndPage(printDC) <= 0) throw std::runtime_error("the page could not be ended");
}

// On failure docStarted_ stays true, so the general handler in startPrint() still aborts the job.
// The manifest failure has its own exception type because that job is already over and must not be
// aborted again.
void CTRELM64Print::callEndDoc() {
  if (EndDoc(printDC) <= 0) {
    if (GetLastError() == ERROR_CANTWRITE) throw EUnrecordedJob("the spooler could not keep the job's output");
    throw std::runtime_error("the print job could not be ended");
  }
  docStarted_ = false;
}

bool CTRELM64Print::callAbortDoc() {
  // The flag falls before the call, so the job counts as gone whatever AbortDoc answers.
  // GetLastError() is consulted only after a failed abort, and an error other than ERROR_CANTWRITE
  // still returns true.
  docStarted_ = false;
  return AbortDoc(printDC) > 0 || GetLastError() != ERROR_CANTWRITE;
}

CTRELM64Print::CTRELM64Print(int index) : b(index) {
  DocInfo = DOCINFOW{};
  // StartDoc identifies the structure by its size field; the other fields start out zeroed.
  DocInfo.cbSize = sizeof(DOCINFOW);
  log.check(u"lmPrint_create");
}

void CTRELM64Print::checkPageCountAndModify(const CBook& book) {
  log.trace(kLoc, u"checkPageCountAndModify");
  checkPageRange(printPageFrom, printPageTo, paperNumCopy, book.getPageCount());
  log.trace(kLoc, u"checkPageCountAndModify");
}

// Must run on an open printerAPI and before the device context is created, so that the context
// reflects the settings. A setting the library rejects is logged and skipped, and the remaining
// ones are still tried; a refused margin or default-printer call does not stop the job either.
void CTRELM64Print::selectPaperByTrelm(const std::u16string& settings, const std::u16string& margin) {
  log.trace(kLoc, u"> selectPaperByTrelm.");
  for (const std::u16string& part : splitTrelmSettings(settings)) {
    log.debug(kLoc, u"qvPAPI_SetEX() hAPI=" + handleText(printerAPI) + u" buf=" + part);
    // The converted text is kept in a named local because the library receives a raw pointer into
    // it.
    const std::string ansi = plat::Utf16ToAnsi(part);
    if (trelmApi.qvPAPI_SetEX(printerAPI, ansi.c_str()))
      log.debug(kLoc, u"set paper : ", part);
    else
      log.warn(kLoc, u"set paper : ", u"skip: " + part);
  }
  if (!margin.empty() && trelmApi.qvPAPI_SetPaperMargin) {
    log.debug(u"print", u"SetPaperMargin : ", margin);
    const std::string ansi = plat::Utf16ToAnsi(margin);
    if (!trelmApi.qvPAPI_SetPaperMargin(printerAPI, ansi.c_str())) {
      log.info(u"print", margin);
      log.warn(u"print", u"cannot set SetPaperMargin.");
    }
  }
  if (trelmApi.qvPAPI_SetDefaultPrinter && !trelmApi.qvPAPI_SetDefaultPrinter(printerAPI, 0))
    log.warn(u"print", u"cannot set default printer.");
  log.trace(kLoc, u"< selectPaperByTrelm.");
}

bool CTRELM64Print::startPrint(CBook& book) {
  log.start(u"startPrint. ver." + version);
  isPrinted = true;
  resultData.clear();
  AdjustW = AdjustH = 1.0;
  // Until the job says otherwise: every way out before its end prints nothing.
  outcome = TPrintOutcome::failed;
  if (!canTRELM64 || !book.lmd || !book.lmd->attr) return false;
  const CLmdNodeAttr& root = *book.lmd->attr;

  std::u16string name = root.printerName;
  log.info(kLoc, u"printerName: ", name);
  // The printer named by the document wins; otherwise the one chosen in the printer wrapper is
  // used. An index of -1, or one beyond the names, leaves the name empty, and that is refused
  // below. The name is settled before the other checks so that a recorded failure can carry it.
  if (name.empty()) {
    TVpPrinter& vp = VpPrinter();
    const auto& names = vp.PrinterNames();
    const int i = vp.Index();
    if (i >= 0 && static_cast<size_t>(i) < names.size()) name = names[static_cast<size_t>(i)];
  }
  if (!book.lmd->trelm) {
    log.warn(u"trelm print", u"not found : iDBSwitch");
    messageBox(u"trelm print: not found : trelm iDBSwitch");
    book.recordFailedJob(u"the document asks for the print-setting library but has no trelm element", name);
    return false;
  }
  if (name.empty()) {
    log.error(u"trelm print", u"not found: printerName");
    messageBox(u"trelm print: not found : printerName");
    book.recordFailedJob(u"no printer for the print-setting library: the document names none and none is chosen",
                         name);
    return false;
  }
  const CTrelmNodeAttr& t = *book.lmd->trelm;
  log.debug(kLoc, u"qvPAPI_Create() hwnd=0 lpDevice=" + name + u" iDBSwitch=" + vstr(t.iDBSwitch));
  // The switch has to fit a signed 16-bit value. It is then widened to DWORD with its sign, so -1
  // reaches the library as 4294967295, whereas 40000 is refused here.
  if (t.iDBSwitch < -32768 || t.iDBSwitch > 32767) {
    log.error(kLoc, u"iDBSwitch out of range", vstr(t.iDBSwitch));
    book.recordFailedJob(u"the trelm element's iDBSwitch " + vstr(t.iDBSwitch) + u" is out of range", name);
    return false;
  }
  const std::string ansiName = plat::Utf16ToAnsi(name);
  printerAPI = trelmApi.qvPAPI_Create(nullptr, ansiName.c_str(), static_cast<DWORD>(t.iDBSwitch));
  if (!printerAPI) {
    log.warn(u"print", u"no support: TRELM");
    messageBox(u"no support trelm : printerName = " + name);
    book.recordFailedJob(u"the print-setting library does not support the printer \"" + name + u"\"", name);
    return false;
  }

  bool ok = false;
  docStarted_ = false;
  jobPrinter_ = name;
  // From here on a library handle is open. Standard exceptions are caught so that control reaches
  // closeHandle() below; an early return placed between the two would leak the handle.
  try {
    ok = runJob(book);
  } catch (const EUnrecordedJob& e) {
    // The job has ended, and nothing in the spool folder says so.
    log.warn(kLoc, u"cannot print.", plat::Utf8ToUtf16(e.what()));
    outcome = TPrintOutcome::failed;
    book.jobUnrecorded(plat::Utf8ToUtf16(e.what()));
    ok = false;
  } catch (const std::exception& e) {
    log.warn(kLoc, u"cannot print.", plat::Utf8ToUtf16(e.what()));
    outcome = TPrintOutcome::failed;
    // The warning has to be attached while the job still exists, hence before the abort. If no job
    // was opened there is nothing to abort, and a failed job is recorded instead.
    if (docStarted_ && printDC) {
      // A job whose end the spooler refused has its manifest already; an open one goes, saying why.
      const std::u16string why = plat::Utf8ToUtf16(e.what());
      plat::gdi::AddJobWarning(printDC, notPrintedWarning(why));
      book.noteNotPrinted(why);
      if (!callAbortDoc()) book.jobUnrecorded(why);
    } else {
      book.recordFailedJob(plat::Utf8ToUtf16(e.what()), name);
    }
    ok = false;
  }
  docStarted_ = false;
  // Repeated here because an exception, or the closing branch of runJob(), leaves before runJob()
  // clears the flag itself.
  book.isPrinting = false;
  closeHandle();
  log.fin(u"startPrint.");
  return ok;
}

// Expects the book's attributes, its trelm element and printerAPI to have been checked by
// startPrint(). The order is fixed: form, settings, default printer, device context, start event,
// spooler job, sheets. A false return has already set outcome or left it at failed; an exception
// leaves the reporting to startPrint().
bool CTRELM64Print::runJob(CBook& book) {
  const CLmdNodeAttr& root = *book.lmd->attr;
  const CTrelmNodeAttr& t = *book.lmd->trelm;
  if (trelmApi.qvPAPI_SetFormEX2) {
    log.debug(kLoc, u"qvPAPI_SetFormEX2()  lpDevice=" + t.lpDevice + u" iDBSwitch=" + vstr(t.iDBSwitch) +
                        u" iHeight=" + vstr(t.iHeight) + u" iWidth=" + vstr(t.iWidth) + u" pName=" + t.pName +
                        u" iDefineUnit=" + vstr(t.iDefineUnit) + u" iSharingOption=" + vstr(t.iSharingOption));
    const std::string device = plat::Utf16ToAnsi(t.lpDevice), form = plat::Utf16ToAnsi(t.pName);
    trelmApi.qvPAPI_SetFormEX2(device.c_str(), static_cast<DWORD>(t.iDBSwitch), t.iHeight, t.iWidth, form.c_str(),
                               t.iDefineUnit, t.iSharingOption);
  }
  selectPaperByTrelm(root.trelm, root.trelmMargin);
  log.debug(kLoc, u"qvPAPI_SetDefaultPrinter() hAPI=" + handleText(printerAPI) + u" prompt=false");
  // The same call was made at the end of selectPaperByTrelm(), where a refusal is only logged;
  // here it is also shown to the user. The job goes on in both cases.
  if (trelmApi.qvPAPI_SetDefaultPrinter && !trelmApi.qvPAPI_SetDefaultPrinter(printerAPI, 0)) {
    log.error(kLoc, u"qvPAPI_SetDefaultPrinter: NG");
    messageBox(u"qvPAPI_SetDefaultPrinter: NG");
  }
  log.debug(kLoc, u"qvPAPI_CreateDC() hAPI=" + handleText(printerAPI));
  printDC = trelmApi.qvPAPI_CreateDC(printerAPI);
  if (!printDC) {
    log.error(kLoc, u"qvPAPI_CreateDC: NG");
    messageBox(u"qvPAPI_CreateDC: NG");
    book.recordFailedJob(u"the print-setting library could not make a device context for the printer", jobPrinter_);
    return false;
  }

  // The start event is raised before the spooler job is opened, so a refusal needs no abort and
  // produces no sheets.
  if (const auto start = book.onEvent(EVENT_TYPE_PRINTSTART); !start->reportOk) {
    log.fin(u"print.00.");
    outcome = TPrintOutcome::refused;
    book.printStartStopped(*start, jobPrinter_);
    return false;
  }
  // A negative tray number means the document asks for no particular tray.
  if (root.trayNumber >= 0) setBin(root.trayNumber);

  printerDPI = CPrinterTools::GetDPI(printDC);
  const SIZE extent = PaperExtent(printDC);
  // Both resolutions are divisors further down, and an empty extent would give a frame with no
  // area to draw in.
  if (printerDPI.cx <= 0 || printerDPI.cy <= 0 || extent.cx <= 0 || extent.cy <= 0)
    throw std::runtime_error("the device context has no page");
  paperRect = TRectF{0, 0, static_cast<float>(extent.cx), static_cast<float>(extent.cy)};
  log.info(kLoc, u"dpi", vstr(printerDPI));
  log.info(kLoc, u"pWidth", vstr(paperRect.Width));
  // Comes before the page range and copy count are read for the loops and the log.
  checkPageCountAndModify(book);
  log.info(kLoc, u"from", vstr(printPageFrom));
  log.info(kLoc, u"to", vstr(printPageTo));
  log.info(kLoc, u"cp", vstr(paperNumCopy));
  log.info(kLoc, u"title", root.title);

  callSetTitle(root.title);
  callBeginDoc();
  for (const std::string& w : book.jobWarnings(jobPrinter_)) plat::gdi::AddJobWarning(printDC, w);
  log.trace(kLoc, u"| startPrint.begin.");

  const int c = paperNumCopy;
  // These two figures serve the result text at the end; forEachSheet() receives the sort flag and
  // the copy count itself.
  const int passes = sheetPasses(printSort, c), repetitions = sheetRepetitions(printSort, c);
  bool cancelled = false;
  std::u16string why;
  // A trial build of each page in the range, before any sheet is sent, so that a missing picture
  // cancels the whole job and not its tail. The loop does not stop at the first failure: if pages
  // 2 and 4 fail, both are logged while why keeps the text for page 2.
  for (int p = printPageFrom; p <= printPageTo; ++p) {
    CLmMetafile check(*book.lmd, p, false);
    if (book.failedLoadImage.empty()) continue;
    log.error(kLoc, u"Cancel print : failed load image :", pictureName(book.failedLoadImage));
    // The job's reason is the first page that failed.
    if (!cancelled) why = pictureFailure(p, book.failedLoadImage);
    cancelled = true;
  }
  book.isPrinting = true;

  bool started = false;
  // Lives outside the callback so that what reportNotDrawn() notes carries over from one sheet to
  // the next.
  std::vector<int> reported;
  // Starts as cancelled so that a failed trial build, which skips forEachSheet(), falls into the
  // cancel branch below.
  TSheetsEnd sheets = TSheetsEnd::cancelled;
  if (!cancelled)
    sheets = forEachSheet(book, printDC, printPageFrom, printPageTo, printSort, c, kLoc,
                          [&](const CLmMetafile& meta, bool first) {
      // Each sheet closes the one before it, so the last sheet is still open when the loop ends
      // and is closed separately further down.
      if (!first) callEndPage();
      callStartPage();
      started = true;
      reportNotDrawn(printDC, meta, reported);
      log.info(kLoc, u"send to printer");
      // The sheet in inches, used for the log only: 4960 dots at 600 dpi come to about 8.27.
      // Drawing below uses the extent in dots.
      const TRectF rect{0, 0, paperRect.Width / static_cast<float>(printerDPI.cx),
                        paperRect.Height / static_cast<float>(printerDPI.cy)};
      log.debug(kLoc, u"rect", vstr(rect));
      log.debug(kLoc, u"x",
                vstr(paperRect) + u"*" + vstr(printerDPI) + u"*" + vstr(AdjustW) + u"/" + vstr(AdjustH) + u"*0/0*");
      cairo_t* cr = plat::gdi::GetCairo(printDC);
      if (!cr) throw std::runtime_error("no page to draw on");
      // Device units: the page's frame over the sheet, its origin on the printable area's corner.
      meta.play(cr, 0, 0, paperRect.Width, paperRect.Height);
      log.info(kLoc, u"send to printer.", u"end");
      return TSheetDone::drawn;
    }, &why);
  // When the program is closing, the job is aborted with its reason, but no cancel event is raised
  // and no note is left on the book.
  if (sheets == TSheetsEnd::closing) {
    const std::u16string closing = u"the print program was closing";
    plat::gdi::AddJobWarning(printDC, notPrintedWarning(closing));
    if (!callAbortDoc()) book.jobUnrecorded(closing);
    outcome = TPrintOutcome::cancelled;
    return false;
  }
  cancelled = sheets != TSheetsEnd::normal;
  log.info(kLoc, u"send to printer.", u"finish");
  book.isPrinting = false;
  if (cancelled) {
    // The reason comes either from the trial build or from forEachSheet(), which received the
    // address of why. It is attached before the abort, while the job is still there to take it.
    plat::gdi::AddJobWarning(printDC, notPrintedWarning(why));
    book.noteNotPrinted(why);
    if (!callAbortDoc()) book.jobUnrecorded(why);
    outcome = TPrintOutcome::cancelled;
    book.onEvent(EVENT_TYPE_PRINTCANCEL);
    return false;
  }
  // Its last page or its fonts may take the job past its bytes: it is refused as past any other bound.
  std::u16string bound;
  // Shared ending for a job that passed its spool bound. open tells whether the job still has to
  // be aborted: true after a failed page end, false after a failed document end. It returns false
  // so that the callers can return its result directly.
  const auto refused = [&](bool open) {
    if (open) {
      plat::gdi::AddJobWarning(printDC, notPrintedWarning(bound));
      if (!callAbortDoc()) book.jobUnrecorded(bound);
    }
    book.noteNotPrinted(bound);
    outcome = TPrintOutcome::cancelled;
    book.onEvent(EVENT_TYPE_PRINTCANCEL);
    return false;
  };
  try {
    // Closes the last sheet; with no sheet started there is no page to end.
    if (started) callEndPage();
  } catch (...) {
    // spoolBoundPassed() separates the bound from other failures and fills in the reason. Anything
    // else is rethrown with its type intact, so startPrint() can still tell an EUnrecordedJob from
    // the rest.
    if (!spoolBoundPassed(printDC, kLoc, &bound)) throw;
    return refused(true);
  }
  try {
    callEndDoc();
  } catch (...) {
    if (!spoolBoundPassed(printDC, kLoc, &bound)) throw;
    return refused(false);
  }
  // Only this point counts as printed; the earlier exits leave outcome at failed, refused or
  // cancelled.
  outcome = TPrintOutcome::printed;
  resultData = printedParamsText(repetitions, passes, printPageFrom, printPageTo);
  book.printedParams = resultData;
  return true;
}

// Called once per opened handle, after the job has ended or been aborted. The default printer is
// restored before the handle is destroyed, since that call still needs it. Entry points the
// library lacks are skipped, and both members end up null.
void CTRELM64Print::closeHandle() {
  // The device context belongs to the handle; it goes before the handle does.
  if (printDC && trelmApi.qvPAPI_DeleteDC) trelmApi.qvPAPI_DeleteDC(printerAPI, printDC);
  printDC = nullptr;
  log.debug(kLoc, u"qvPAPI_ResetDefaultPrinter() hAPI=" + handleText(printerAPI));
  if (trelmApi.qvPAPI_ResetDefaultPrinter) trelmApi.qvPAPI_ResetDefaultPrinter(printerAPI);
  log.debug(kLoc, u"qvPAPI_Destroy() hAPI=" + handleText(printerAPI));
  if (trelmApi.qvPAPI_Destroy && !trelmApi.qvPAPI_Destroy(printerAPI)) {
    log.error(kLoc, u"qvPAPI_Destroy: NG");
    messageBox(u"qvPAPI_Destroy: NG");
  }
  printerAPI = nullptr;
}

}  // namespace lmp
