/*
 * Prints a book on the current printer, one job at a time for the whole program. startPrint passes
 * the book to trelm if it asks for that, queues it if a job is running, or runs printJob. printJob
 * settles paper, bin, resolution and position correction in that order, opens the document and
 * leaves the sheets to runJob, which ends or aborts the job. The running flag and the queue are
 * shared by all CLmPrint objects. The result is in outcome, since startPrint returns true only for
 * a job that this class itself printed.
 */
#include "printprog/print/uLmPrint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/text/text.h"
#include "platform/ui/event_loop.h"
#include "platform/win/winbase.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/print/uPrinterTools.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uTRELM64Print.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/ui/uPrinterSettings.h"

namespace lmp {

// True for as long as a printJob call is on the stack. Event handlers that run inside the job's
// waits see it and so do not start a second job.
bool nowPrinting = false;

// Keeps the windows alive while it waits. It must not be called from an event handler running
// inside the job: the job could not go on beneath this loop, and the flag would stay set.
void waitPrinting() {
  while (nowPrinting) {
    Sleep(100);
    plat::ui::ProcessPendingEvents();
  }
}

namespace {

constexpr const char16_t* kLoc = u"CLmPrint";
constexpr const char16_t* kRule = u"-----------------------------";

std::u16string what(const std::exception& e) { return plat::Utf8ToUtf16(e.what()); }

void separator(int n) { log.debug(kLoc, vstr(n) + u"." + kRule); }

// "A6 105 x 148 mm": a paper's name and its size (0.1 mm).
std::string paperText(const std::u16string& name, LONG cx, LONG cy) {
  // Tenths of a millimetre become millimetres, and %g drops needless zeros: 1050 by 1480 gives
  // "105 x 148 mm", and 1485 gives 148.5. Without a name only the size is returned.
  char size[64];
  std::snprintf(size, sizeof size, "%g x %g mm", cx / 10.0, cy / 10.0);
  return (name.empty() ? std::string() : plat::Utf16ToUtf8(name) + " ") + size;
}

// Clears the running flag on every way out of a job.
struct TNowPrinting {
  // Does not nest: an inner object would clear the flag while the outer job still runs. startPrint
  // keeps to this by calling printJob only when the flag is clear.
  TNowPrinting() { nowPrinting = true; }
  ~TNowPrinting() { nowPrinting = false; }
  TNowPrinting(const TNowPrinting&) = delete;
  TNowPrinting& operator=(const TNowPrinting&) = delete;
};

}  // namespace

// One queue for all CLmPrint objects. Its entries hold plain pointers to the print object and the
// book, so both must stay alive until printWaiting has taken the entry, even if the book is
// closing.
std::vector<CLmPrint::TWaitingPrint>& CLmPrint::waitingPrints() {
  static std::vector<TWaitingPrint> queue;
  return queue;
}

CLmPrint::CLmPrint(int index) : b(index) { log.check(u"lmPrint_create"); }

// This setter and the three after it also pass the value to trelm if there is one, so both ways of
// printing work with the same settings.
void CLmPrint::setPageFrom(int v) {
  printPageFrom = v;
  if (trelm) trelm->setPageFrom(v);
}

void CLmPrint::setPageTo(int v) {
  printPageTo = v;
  if (trelm) trelm->setPageTo(v);
}

void CLmPrint::setNumCopy(int v) {
  paperNumCopy = v;
  if (trelm) trelm->setNumCopy(v);
}

void CLmPrint::setPrintSort(bool v) {
  printSort = v;
  if (trelm) trelm->setPrintSort(v);
}

// Looks for the book's paper by dedicated name, then exact size, then near size, and last as a
// user size. The choice is applied and read back, because the driver may have changed it. Any
// departure from the document's paper ends up in paperNote_, which printJob attaches to the job.
void CLmPrint::selectPaperSize(const CBook& book) {
  log.trace(kLoc, u"> selectPaperSize.");
  TVpPrinter& vp = VpPrinter();
  const bool landscape = book.paperType.getPaperOrientation() == poLandscape;
  paperSize = book.paperType.getDefaultPaperSize();
  separator(1);
  separator(2);
  separator(3);
  vp.SetOrientation(landscape ? vpOrLandScape : vpOrPortrait);
  vp.ApplySettings();
  // Printers list their papers in portrait form.
  SIZE size = paperSize;
  if (landscape) {
    // Landscape writes 4 to 7 and portrait 8 to 10, so the log shows which way was taken.
    for (int n = 4; n <= 7; ++n) separator(n);
    // Landscape A4, 2970 by 2100, is looked up as 2100 by 2970. Only this local copy is turned;
    // paperSize keeps the document's shape, which adjustPaperPosition compares with the real
    // sheet.
    std::swap(size.cx, size.cy);
  } else {
    for (int n = 8; n <= 10; ++n) separator(n);
  }
  separator(11);
  separator(12);

  // A printer without paper information gives a count of 0. The searches below then find nothing,
  // and the user size is tried.
  const int count = (vp.AvailInfos() & VpAv(vpAvPaperSize)) ? static_cast<int>(vp.PaperSizeNames().size()) : 0;
  int chosen = -1;
  // How the paper was found: by name, by exact size, by a size within 3 mm, as a user size.
  enum { none, byName, bySize, nearly, userSize } found = none;
  log.debug(kLoc, kRule);
  const std::u16string dedicated = book.lmd && book.lmd->attr ? book.lmd->attr->dedicated_paper_name : u"";
  log.debug(kLoc, kRule);
  log.debug(kLoc, kRule);
  if (!dedicated.empty()) {
    log.info(kLoc, u"select paperType", dedicated);
    const std::u16string wanted = lowerCase(dedicated);
    const std::vector<std::u16string>& names = vp.PaperSizeNames();
    // The search goes on after a match, so the last of several papers with the same name is taken.
    // The size searches below stop at their first match.
    for (int i = 0; i < count; ++i) {
      log.debug(kLoc, u"printers paperType list", names[static_cast<size_t>(i)]);
      if (lowerCase(names[static_cast<size_t>(i)]) == wanted) {
        log.info(kLoc, u"match paperType", vstr(i));
        chosen = vp.GetPaperSizeNumbers(i);
        found = byName;
      }
    }
  }
  if (chosen < 0) {
    try {
      log.info(kLoc, u"compare papersize", vstr(size));
      for (int i = 0; i < count && chosen < 0; ++i) {
        const TVpSize s = vp.GetPaperMMSize(i);
        log.debug(kLoc, u"printers papersize", vstr(SIZE{s.cx, s.cy}));
        if (s.cx == size.cx && s.cy == size.cy) {
          log.info(kLoc, u"match papersize", vstr(i));
          chosen = vp.GetPaperSizeNumbers(i);
          found = bySize;
        }
      }
      // A separate pass, so that a near size early in the list cannot win over an exact one
      // further down. The tolerance holds for each side: 2100 by 2970 accepts widths from 2070 to
      // 2130. The first fit is taken, not the closest.
      for (int i = 0; i < count && chosen < 0; ++i) {
        const TVpSize s = vp.GetPaperMMSize(i);
        if (std::abs(s.cx - size.cx) <= 30 && std::abs(s.cy - size.cy) <= 30) {
          log.info(kLoc, u"nearly size", vstr(i));
          chosen = vp.GetPaperSizeNumbers(i);
          found = nearly;
        }
      }
    } catch (const std::exception& e) {
      log.error(kLoc, u"select papersize error", what(e));
    }
  }
  if (chosen < 0) {
    try {
      log.info(kLoc, u"set papersize", u"usersize " + vstr(size));
      vp.SetPaperSizeNumber(DMPAPER_USER);
      // The device mode's fields end at 3276.7 mm; the driver brings the size within what the printer takes.
      vp.SetUserPaperExtent(TVpSize{std::min<LONG>(size.cx, 32767), std::min<LONG>(size.cy, 32767)});
      chosen = DMPAPER_USER;
      found = userSize;
    } catch (const std::exception& e) {
      log.warn(kLoc, u"set papersize", what(e));
    }
  }
  if (chosen >= 0) {
    try {
      log.debug(kLoc, u"paperTypeNumber", vstr(chosen));
      // For a user size this repeats the number already set, which keeps the extent written above.
      vp.SetPaperSizeNumber(chosen);
      log.debug(kLoc, u"paperTypeNumber", vstr(vp.PaperSizeNumber()));
    } catch (const std::exception& e) {
      log.error(kLoc, u"set paperTypeNumber", vstr(chosen) + u" " + what(e));
    }
  }
  vp.ApplySettings();
  // Cleared here so that a note from an earlier job is not attached to this one.
  paperNote_.clear();
  int number = -1;
  try {
    number = vp.PaperSizeNumber();
  } catch (const std::exception&) {
  }
  // A driver without user sizes puts a paper of its own in their place.
  if (found == userSize && number != DMPAPER_USER) found = none;
  // A driver with user sizes brings the size within the printer's extents.
  bool userSizeChanged = false;
  if (found == userSize) {
    try {
      const TVpSize got = vp.UserPaperExtent();
      // Compared with the uncapped size: a length of 40000 that was cut to 32767 counts as changed
      // and is reported.
      userSizeChanged = got.cx != size.cx || got.cy != size.cy;
    } catch (const std::exception&) {
      found = none;
    }
  }
  // The document's paper was not found: the page is laid on another paper, scaled to it.
  if (found != byName && (!dedicated.empty() || (found != bySize && found != userSize) || userSizeChanged)) {
    // A dedicated name that was not found leads here even when the size matched exactly, since the
    // user asked for that paper by name. This wording stays if the applied number is in no list or
    // a lookup fails.
    std::string used = "the printer's current paper";
    try {
      if (number == DMPAPER_USER) {
        const TVpSize u = vp.UserPaperExtent();
        used = paperText(u"user size", u.cx, u.cy);
      }
      for (int i = 0; i < count && number != DMPAPER_USER; ++i)
        if (vp.GetPaperSizeNumbers(i) == number) {
          const TVpSize p = vp.GetPaperMMSize(i);
          used = paperText(vp.PaperSizeNames()[static_cast<size_t>(i)], p.cx, p.cy);
          break;
        }
    } catch (const std::exception&) {
    }
    // A named paper is asked for by its name alone: the size is the document's, not that paper's.
    std::string asked =
        !dedicated.empty() ? plat::Utf16ToUtf8(dedicated) : paperText(book.paperType.paperName, size.cx, size.cy);
    if (landscape) {
      asked += ", landscape";
      used += ", landscape";
    }
    // The first reason that applies is given. A missing dedicated name therefore hides the fact
    // that the paper then used was only a near size.
    const char* reason = !dedicated.empty()        ? "the printer has no paper of the dedicated paper name"
                         : found == nearly          ? "the printer has no paper of the document's size; the page is "
                                                      "scaled to a paper within 3 mm of it"
                         : userSizeChanged ? "the printer takes no user size of the document's size; the page is scaled "
                                             "to the nearest user size it takes"
                                                    : "the printer has no paper of the document's size and takes no "
                                                      "user size; the page is scaled to the printer's paper";
    // Kept as JSON text for now, because no job is open yet that could take the warning.
    paperNote_ = nlohmann::json{{"kind", "paper"},
                                {"asked", asked},
                                {"used", used},
                                {"reason", reason}}
                     .dump();
    log.warn(kLoc, u"paper", plat::Utf8ToUtf16(paperNote_));
  }
  log.trace(kLoc, u"< selectPaperSize.");
}

// Needs paperSize from selectPaperSize and a positive printerDPI, as it divides by both. It sets
// the sheet's size and offset in pixels and the printer's own scaling and shift, all of which
// drawSheet uses.
void CLmPrint::adjustPaperPosition() {
  TVpPrinter& vp = VpPrinter();
  const TVpSize extent = vp.PaperExtent();
  paperRect.Width = static_cast<float>(extent.cx);
  paperRect.Height = static_cast<float>(extent.cy);
  // Compares the sheet's shape with the document's. A4 at 600 dpi, 4960 by 7015 pixels, gives
  // about 1 for a portrait A4 document. The same sheet turned gives 0.4999, just outside the range
  // that allows the shift below.
  paperWH = (paperRect.Height / static_cast<double>(paperSize.cy)) / (paperRect.Width / static_cast<double>(paperSize.cx));
  const TVpSize offset = vp.Offset();
  paperRect.X = static_cast<float>(offset.cx);
  paperRect.Y = static_cast<float>(offset.cy);

  double right = 0, down = 0;
  // 100 means no correction, and it is also the factor from inches to hundredths: 4960 pixels /
  // 600 * 100 = 826.7 units.
  AdjustW = AdjustH = 100;
  const int index = vp.Index();
  const std::vector<std::u16string>& names = vp.PrinterNames();
  if (index >= 0 && index < static_cast<int>(names.size())) {
    const CPrinterSettings s(names[static_cast<size_t>(index)]);
    // A correction that cannot be read is none to print with.
    if (s.readError) throw EVpPrinter("the print position correction of the printer cannot be read");
    AdjustW = s.settingWidth;
    AdjustH = s.settingHeight;
    right = s.settingRight;
    down = s.settingDown;
  }
  // Stays zero if the shape differs too much or the printer reports no size in millimetres.
  AdjustPaperPos = TPointF{};
  // The shift only where the sheet has about the document's shape.
  if (paperWH > 0.5 && paperWH < 1.5) {
    const TVpSize m = vp.MMPaperExtent();
    if (m.cx > 0 && m.cy > 0) {
      // Turns the shift from millimetres into drawing units. For A4 at 600 dpi, 826.7 units /
      // 209.9 mm is about 3.94 units per mm, so a setting of 5 moves the page by 19.7 units.
      AdjustPaperPos.X = static_cast<float>((paperRect.Width / printerDPI.cx * AdjustW) / (m.cx / 10.0) * right);
      AdjustPaperPos.Y = static_cast<float>((paperRect.Height / printerDPI.cy * AdjustH) / (m.cy / 10.0) * down);
    }
  }
}

void CLmPrint::checkPageCountAndModify(const CBook& book) {
  log.trace(kLoc, u"checkPageCountAndModify");
  checkPageRange(printPageFrom, printPageTo, paperNumCopy, book.getPageCount());
  log.trace(kLoc, u"checkPageCountAndModify");
}

bool CLmPrint::startPrint(CBook& book) {
  log.start(u"startPrint. ver.", version);
  isPrinted = true;
  // Also on the library road, whose jobs leave nothing here.
  resultData.clear();
  // Returns false even if trelm printed the book, so callers on this path must look at outcome. It
  // is set to failed first, so an exception from trelm leaves that value standing.
  if (trelm && book.lmd && book.lmd->attr && !book.lmd->attr->trelm.empty()) {
    outcome = TPrintOutcome::failed;
    trelm->startPrint(book);
    outcome = trelm->outcome;
    return false;
  }
  if (nowPrinting) {
    // The request comes from the window loop inside the running job's waits, so waiting here would hold that
    // job up: it waits in the queue instead and is printed, with its own settings, when the job has ended.
    log.info(kLoc, u"startPrint.", u"waits for the running print job");
    // The settings are stored by value, because the object's fields may change before the request
    // gets its turn.
    waitingPrints().push_back({this, &book, settings()});
    // running_ is set only while this very object is printing. The new request has then written
    // its settings over those of the running job, so the job's own are put back.
    if (running_) restore(*running_);
    outcome = TPrintOutcome::waiting;
    return false;
  }
  bool printed = false;
  // Until the job says otherwise: an exception leaves it so.
  outcome = TPrintOutcome::failed;
  try {
    printed = printJob(book);
  } catch (...) {
    // One failed job must not strand the others: the queue is worked off before the exception goes
    // on to the caller.
    printWaiting();
    throw;
  }
  // The queue may hold another request for this same object, which would overwrite outcome. The
  // caller must get the result of its own job.
  const TPrintOutcome mine = outcome;
  printWaiting();
  outcome = mine;
  return printed;
}

CLmPrint::TSettings CLmPrint::settings() const { return {printPageFrom, printPageTo, paperNumCopy, printSort}; }

// Goes through the setters, so trelm gets the restored values as well.
void CLmPrint::restore(const TSettings& s) {
  setPageFrom(s.pageFrom);
  setPageTo(s.pageTo);
  setNumCopy(s.numCopy);
  setPrintSort(s.sort);
}

// Runs the queued requests in order of arrival. Each startPrint called here works off the queue
// itself when it ends, so the condition is checked afresh on every round.
void CLmPrint::printWaiting() {
  while (!nowPrinting && !waitingPrints().empty()) {
    // Copied and removed before it starts, so the nested calls cannot run the same request twice
    // or invalidate the entry in use.
    const TWaitingPrint w = waitingPrints().front();
    waitingPrints().erase(waitingPrints().begin());
    if (w.book->isClosing) continue;
    log.info(kLoc, u"startPrint.", u"the waiting request");
    w.print->restore(w.settings);
    try {
      w.print->startPrint(*w.book);
    } catch (const std::exception& e) {
      // An exception can leave runJob before it resets this flag. The error is only logged, so the
      // remaining requests still get printed.
      w.book->isPrinting = false;
      log.warn(kLoc, u"cannot print.", what(e));
    }
  }
}

bool CLmPrint::printJob(CBook& book) {
  // Declared first and so destroyed last: the flag falls only after running_ has been cleared.
  const TNowPrinting running;
  const TSettings mine = settings();
  // Points to a local variable, so TForget must clear it on every way out, exceptions included.
  running_ = &mine;
  struct TForget {
    const TSettings*& p;
    ~TForget() { p = nullptr; }
  } forget{running_};
  // outcome is still the failed that startPrint set before the call.
  if (!book.lmd) return false;
  // The book can refuse the job here, before any printer setting is touched or a document opened.
  if (const auto start = book.onEvent(EVENT_TYPE_PRINTSTART); !start->reportOk) {
    log.fin(u"print.00.");
    outcome = TPrintOutcome::refused;
    book.printStartStopped(*start);
    return false;
  }
  TVpPrinter& vp = VpPrinter();
  selectPaperSize(book);
  const CLmdNodeAttr* root = book.lmd->attr.get();
  if (root && root->trayNumber >= 0) {
    // trayNumber is a position in the printer's bin list, not a bin number; a negative value
    // leaves the bin as it is. A position the printer does not have raises an exception, which
    // ends the job before BeginDoc.
    vp.SetBinIndex(root->trayNumber);
    vp.ApplySettings();
  }
  const TVpSize dpi = vp.DPI();
  printerDPI = SIZE{dpi.cx, dpi.cy};
  // The correction and the drawing divide by the resolution, so zero has to stop the job here.
  if (printerDPI.cx <= 0 || printerDPI.cy <= 0) throw EVpPrinter("the printer has no resolution");
  adjustPaperPosition();
  log.info(kLoc, u"dpi", vstr(printerDPI));
  log.info(kLoc, u"pWidth", vstr(paperRect.Width));
  checkPageCountAndModify(book);
  const std::u16string title = root ? root->title : std::u16string();
  log.info(kLoc, u"from", vstr(printPageFrom));
  log.info(kLoc, u"to", vstr(printPageTo));
  log.info(kLoc, u"cp", vstr(paperNumCopy));
  log.info(kLoc, u"title", title);
  vp.BeginDoc(title);
  // Warnings are attached to the open job, so they have to follow BeginDoc.
  for (const std::string& w : book.jobWarnings(Printer().PrinterName())) plat::gdi::AddJobWarning(vp.Handle(), w);
  if (!paperNote_.empty()) plat::gdi::AddJobWarning(vp.Handle(), paperNote_);
  log.trace(kLoc, u"| startPrint.begin.");
  return runJob(book);
}

bool CLmPrint::runJob(CBook& book) {
  TVpPrinter& vp = VpPrinter();
  const int c = paperNumCopy;
  const int passes = sheetPasses(printSort, c), repetitions = sheetRepetitions(printSort, c);
  std::vector<int> reported;
  std::u16string failure;
  book.isPrinting = true;
  const TSheetsEnd sheets = forEachSheet(
      book, vp.Handle(), printPageFrom, printPageTo, printSort, c, kLoc, [&](const CLmMetafile& meta, bool first) {
        try {
          // BeginDoc has already opened the first page, so a new one is started only from the
          // second sheet on. Otherwise the job would begin with a blank page.
          if (!first) vp.Newpage();
        } catch (const std::exception& e) {
          log.warn(kLoc, u"cannot print.", what(e));
          failure = what(e);
          // A page that cannot be started counts as a failure of the printer, while one that
          // cannot be drawn, below, cancels the job. Only the second raises the print cancel
          // event.
          return TSheetDone::fail;
        }
        log.info(kLoc, u"send to printer");
        reportNotDrawn(vp.Handle(), meta, reported);
        try {
          drawSheet(meta);
        } catch (const std::exception& e) {
          log.error(kLoc, u"Cancel print :", what(e));
          failure = u"page " + vstr(meta.pageNo()) + u" could not be drawn: " + what(e);
          return TSheetDone::cancel;
        }
        log.info(kLoc, u"send to printer.", u"end");
        return TSheetDone::drawn;
      },
      &failure);
  const enum { normal, cancelled, stopped, failed } end = sheets == TSheetsEnd::normal      ? normal
                                                          : sheets == TSheetsEnd::cancelled ? cancelled
                                                          : sheets == TSheetsEnd::failed    ? failed
                                                                                            : stopped;
  log.info(kLoc, u"send to printer.", u"finish");
  book.isPrinting = false;
  if (end != normal) {
    // A job that does not end normally leaves nothing in the spooler's queue; its manifest says why.
    if (end == stopped) failure = u"the print program was closing";
    // Must come before Abort, while the job can still take a warning for its manifest.
    plat::gdi::AddJobWarning(vp.Handle(), notPrintedWarning(failure));
    book.noteNotPrinted(failure);
    try {
      vp.Abort();
    } catch (const EUnrecordedJob&) {
      book.jobUnrecorded(failure);
    } catch (const std::exception& e) {
      log.warn(kLoc, u"abort", what(e));
    }
    // A stop because the program is closing also counts as cancelled, but returns before the
    // cancel event is raised.
    outcome = end == failed ? TPrintOutcome::failed : TPrintOutcome::cancelled;
    if (end != cancelled) return false;
    book.onEvent(EVENT_TYPE_PRINTCANCEL);
    log.fin(u"startPrint.");
    return false;
  }
  try {
    // Printing can still fail here after all sheets were drawn. The special exceptions are caught
    // ahead of std::exception, and only the one for exceeding the spooler's bounds is treated as a
    // cancellation with its event.
    vp.EndDoc();
  } catch (const EUnrecordedJob& e) {
    log.warn(kLoc, u"cannot print.", what(e));
    book.jobUnrecorded(u"the spooler could not keep the job's output");
    outcome = TPrintOutcome::failed;
    return false;
  } catch (const ESpoolBound& e) {
    // Its last page or its fonts took the job past its bytes: it is refused as past any other bound.
    log.error(kLoc, u"Cancel print :", what(e));
    book.noteNotPrinted(what(e));
    outcome = TPrintOutcome::cancelled;
    book.onEvent(EVENT_TYPE_PRINTCANCEL);
    return false;
  } catch (const std::exception& e) {
    log.warn(kLoc, u"cannot print.", what(e));
    outcome = TPrintOutcome::failed;
    return false;
  }
  outcome = TPrintOutcome::printed;
  // Filled only after EndDoc has succeeded, so an unsuccessful job leaves the text empty as
  // startPrint cleared it.
  resultData = printedParamsText(repetitions, passes, printPageFrom, printPageTo);
  book.printedParams = resultData;
  log.fin(u"startPrint.");
  return true;
}

void CLmPrint::drawSheet(const CLmMetafile& meta) {
  TVpPrinter& vp = VpPrinter();
  // Held as doubles, so the divisions below keep their fractions. The offset moves the origin from
  // the printable area back to the sheet's edge: 100 pixels at 600 dpi is 16.7 units, floored to
  // 16, so the page starts at -16 before the shift.
  const double dpiX = printerDPI.cx, dpiY = printerDPI.cy;
  // Hundredths of an inch, the display unit of a printer's graphics.
  const TRectF rect{static_cast<float>(-std::floor(paperRect.X / dpiX * AdjustW) + AdjustPaperPos.X),
                    static_cast<float>(-std::floor(paperRect.Y / dpiY * AdjustH) + AdjustPaperPos.Y),
                    static_cast<float>(paperRect.Width / dpiX * AdjustW),
                    static_cast<float>(paperRect.Height / dpiY * AdjustH)};
  log.debug(kLoc, u"rect", vstr(rect));
  log.debug(kLoc, u"x",
            vstr(paperRect) + u"*" + vstr(printerDPI) + u"*" + vstr(AdjustW) + u"/" + vstr(AdjustH) + u"*" +
                vstr(static_cast<double>(AdjustPaperPos.X)) + u"/" + vstr(static_cast<double>(AdjustPaperPos.Y)) +
                u"*");
  cairo_t* cr = plat::gdi::GetCairo(vp.Handle());
  // The exception goes to runJob, which cancels the job.
  if (!cr) throw EVpPrinter("no page to draw on");
  cairo_save(cr);
  // Lets the page be drawn in hundredths of an inch. At 600 dpi one unit is 6 pixels, so a width
  // of 826.7 units fills the sheet's 4960 pixels.
  cairo_scale(cr, dpiX / 100, dpiY / 100);
  meta.play(cr, rect.X, rect.Y, rect.Width, rect.Height);
  cairo_restore(cr);
}

}  // namespace lmp
