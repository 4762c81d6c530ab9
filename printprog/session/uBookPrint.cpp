/*
 * Prints a page range of the open document through the shared printer wrapper. The print-start
 * report comes first and can stop the job before the printer is touched; then paper, tray and the
 * user's position correction are settled, and each page is rendered once and drawn as many times
 * as the copies ask. Errors while pages are drawn abort the job and lead to a cancel report, while
 * errors before that leave the function as exceptions for the caller.
 */
#include "printprog/session/uBookPrint.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "platform/gdi/wingdi.h"
#include "platform/text/text.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/ui/uPrinterSettings.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"CLmPrint";

std::u16string what(const std::exception& e) { return plat::Utf8ToUtf16(e.what()); }

// The printer's paper for the document's size: the exact size, else one within 3 mm, else the user size.
void selectPaper(TVpPrinter& vp, const CBook& book) {
  // Sizes are in tenths of a millimetre, which makes the tolerance of 30 below 3 mm. The sides are
  // swapped for landscape here so that the search and the user size both work with the turned
  // sheet.
  SIZE size = book.paperType.getDefaultPaperSize();
  if (book.paperType.getPaperOrientation() == poLandscape) std::swap(size.cx, size.cy);
  try {
    vp.SetOrientation(book.paperType.getPaperOrientation() == poLandscape ? vpOrLandScape : vpOrPortrait);
    vp.ApplySettings();
  } catch (const std::exception& e) {
    log.warn(kLoc, u"orientation", what(e));
  }
  int chosen = -1;
  try {
    if (vp.AvailInfos() & VpAv(vpAvPaperSize)) {
      const int n = vp.NumPaperSizes();
      // The exact search runs through the whole list before the tolerant one starts. For a 2100 by
      // 2970 document, an early entry of 2110 by 2980 would pass the tolerance and hide an exact
      // entry further on.
      for (int i = 0; i < n && chosen < 0; ++i) {
        const TVpSize s = vp.GetPaperMMSize(i);
        if (s.cx == size.cx && s.cy == size.cy) chosen = vp.GetPaperSizeNumbers(i);
      }
      for (int i = 0; i < n && chosen < 0; ++i) {
        const TVpSize s = vp.GetPaperMMSize(i);
        if (std::abs(s.cx - size.cx) <= 30 && std::abs(s.cy - size.cy) <= 30) chosen = vp.GetPaperSizeNumbers(i);
      }
    }
    // chosen holds the printer's number for the paper, not the list index. It is still -1 when
    // nothing fits or when the printer does not report its sizes, and both cases end in the user
    // size.
    if (chosen >= 0) {
      vp.SetPaperSizeNumber(chosen);
    } else {
      vp.SetPaperSizeNumber(256);
      vp.SetUserPaperExtent(TVpSize{size.cx, size.cy});
    }
  } catch (const std::exception& e) {
    log.error(kLoc, u"select papersize error", what(e));
  }
  vp.ApplySettings();
}

// The user's correction of the printer's print position: scale in percent, shift in millimetres.
struct Adjustment {
  double width = 100, height = 100, right = 0, down = 0;
};

Adjustment adjustmentOf(TVpPrinter& vp) {
  Adjustment a;
  const int index = vp.Index();
  const std::vector<std::u16string>& names = vp.PrinterNames();
  // Without a valid current printer there is no name to look settings up by, and the defaults of
  // 100 percent and no shift stand.
  if (index < 0 || index >= static_cast<int>(names.size())) return a;
  const CPrinterSettings s(names[static_cast<size_t>(index)]);
  a.width = s.settingWidth;
  a.height = s.settingHeight;
  a.right = s.settingRight;
  a.down = s.settingDown;
  return a;
}

void drawSheet(TVpPrinter& vp, const CLmMetafile& meta, const Adjustment& a, SIZE paper) {
  HDC dc = vp.Handle();
  cairo_t* cr = plat::gdi::GetCairo(dc);
  if (!cr) throw EVpPrinter("no page to draw on");
  // The page's frame over the whole sheet; the device origin is the printable area's corner.
  const double w = GetDeviceCaps(dc, PHYSICALWIDTH), h = GetDeviceCaps(dc, PHYSICALHEIGHT);
  const double dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  const double sx = a.width / 100, sy = a.height / 100;
  double dx = 0, dy = 0;
  // The shift only where the sheet has about the document's shape.
  if (w > 0 && paper.cx > 0 && paper.cy > 0) {
    // Compares the vertical with the horizontal scale from document to sheet. A 2100 by 2970
    // document on a sheet of 4960 by 7016 dots gives 2.362 / 2.362, about 1, so the shift applies;
    // at 0.5 or less, or 1.5 or more, it stays zero.
    const double wh = (h / paper.cy) / (w / paper.cx);
    if (wh > 0.5 && wh < 1.5) {
      // Millimetres become device dots and then follow the scale: 5 mm at 600 dpi and 90 percent
      // is 5 * 600 / 25.4 * 0.9, about 106 dots.
      dx = a.right * dpiX / 25.4 * sx;
      dy = a.down * dpiY / 25.4 * sy;
    }
  }
  // The offset is scaled along with the page so that the printable corner stays put. With an
  // offset of 100 dots and 90 percent, the frame starts at -90, and the point 100 dots into the
  // page lands on 0 before the shift.
  meta.play(cr, -GetDeviceCaps(dc, PHYSICALOFFSETX) * sx + dx, -GetDeviceCaps(dc, PHYSICALOFFSETY) * sy + dy,
            w * sx, h * sy);
}

}  // namespace

bool printOnPrinterObject(CBook& book, const TPrintJob& job) {
  log.start(u"startPrint. ver.", version);
  isPrinted = true;
  if (!book.lmd) return false;
  std::shared_ptr<CEventNodeAttr> start = book.onEvent(EVENT_TYPE_PRINTSTART);
  if (!start->reportOk) {
    log.fin(u"print.00.");
    return false;
  }
  const int count = book.getPageCount();
  int from = job.pageFrom, to = job.pageTo, copies = job.numCopy;
  if (to > count || to <= 0) to = count;
  if (from <= 0) from = 1;
  if (copies <= 0) copies = 1;
  // Three copies of pages 1 and 2 come out as 1 2 1 2 1 2 when sorted (three passes, one
  // repetition) and as 1 1 1 2 2 2 otherwise (one pass, three repetitions).
  const int passes = job.sort ? copies : 1, repetitions = job.sort ? 1 : copies;
  log.info(kLoc, u"from", vstr(from));
  log.info(kLoc, u"to", vstr(to));
  log.info(kLoc, u"cp", vstr(copies));

  TVpPrinter& vp = VpPrinter();
  selectPaper(vp, book);
  if (book.lmd->attr && book.lmd->attr->trayNumber >= 0) {
    vp.SetBinIndex(book.lmd->attr->trayNumber);
    vp.ApplySettings();
  }
  const Adjustment adjust = adjustmentOf(vp);
  SIZE paper = book.paperType.getDefaultPaperSize();
  const std::u16string title = book.lmd->attr ? book.lmd->attr->title : std::u16string();
  vp.BeginDoc(title);
  book.isPrinting = true;
  bool cancelled = false, first = true;
  try {
    for (int pass = 0; pass < passes && !cancelled; ++pass) {
      for (int p = from; p <= to && !cancelled; ++p) {
        // Looked at before each page, so a close takes effect between pages, not in the middle of
        // one.
        if (book.isClosing) {
          cancelled = true;
          break;
        }
        log.info(kLoc, u"printing. page", vstr(p));
        CLmMetafile meta(*book.lmd, p, false);
        // Checked after the page is built, because building it can report a failed picture. The
        // field is not cleared here, so a failure from an earlier preview stops the job too.
        if (!book.failedLoadImage.empty()) {
          log.error(kLoc, u"Cancel print : failed load image :", book.failedLoadImage);
          cancelled = true;
          break;
        }
        const int pageCopies = book.lmd->listPageNodeAttr[static_cast<size_t>(p - 1)]->copy;
        for (int c = 0; c < pageCopies; ++c)
          for (int r = 0; r < repetitions; ++r) {
            // A new page is asked for before every sheet but the first, which leaves no blank
            // sheet at the end.
            if (!first) vp.Newpage();
            first = false;
            drawSheet(vp, meta, adjust, paper);
          }
      }
    }
  } catch (const std::exception& e) {
    log.error(kLoc, u"Cancel print :", what(e));
    cancelled = true;
  }
  book.isPrinting = false;
  log.info(kLoc, u"send to printer.", u"finish");
  if (cancelled) {
    try {
      vp.Abort();
    } catch (const std::exception& e) {
      log.warn(kLoc, u"abort", what(e));
    }
    // A closing session gets no cancel report from here.
    if (!book.isClosing) book.onEvent(EVENT_TYPE_PRINTCANCEL);
    return false;
  }
  try {
    vp.EndDoc();
  } catch (const std::exception& e) {
    log.warn(kLoc, u"cannot print.", what(e));
    return false;
  }
  book.printedParams = printedParamsText(repetitions, passes, from, to);
  log.fin(u"startPrint.");
  return true;
}

}  // namespace lmp
