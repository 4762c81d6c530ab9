/*
 * Holds a print job to its bounds, draws its sheets through a callback, and reads or edits the
 * paper fields of the second printer object. forEachSheet drives a job: jobBound refuses it before
 * a page is made, then each page is made once per pass and handed to the callback for each of its
 * sheets, with the spool bound renewed before each one. The device-mode routines go through
 * withDevMode and change the mode that SecondPrinter() holds, so they do not touch Printer(). The
 * CPrinterTools measures keep no state and read only the device context they are given.
 */
#include "printprog/print/uPrinterTools.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/print/uPrinters.h"
#include "printprog/print/uWinPrinters.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgImage.h"
#include "printprog/session/uBooks.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

// With 5 pages, a range of 0 to 9 becomes 1 to 5. With no pages the last page becomes 0 and the
// first 1, so a loop from first to last does nothing.
void checkPageRange(int& from, int& to, int& copies, int pageCount) {
  if (to > pageCount) to = pageCount;
  if (to <= 0) to = pageCount;
  if (from <= 0) from = 1;
  if (copies <= 0) copies = 1;
}

std::u16string groupedNumber(int64_t n) {
  const std::u16string digits = plat::Utf8ToUtf16(std::to_string(n));
  std::u16string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // The comma goes in when the characters still to come are a multiple of three: in 1234567
    // before index 1 (6 left) and index 4 (3 left). The i > 0 test keeps 123456 from starting with
    // a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

namespace {

// The pixels of the embedded pictures of the range's pages, as their headers give them: past the document's
// bound, no page needs to be drawn to know that the job cannot print.
int64_t embeddedPixels(const CLmdNode& lmd, int from, int to) {
  struct Walker : pugi::xml_tree_walker {
    int64_t pixels = 0;
    bool for_each(pugi::xml_node& n) override {
      if (n.type() == pugi::node_element && std::string_view(n.name()) == "image")
        pixels += embeddedPicturePixels(plat::Utf8ToUtf16(n.attribute("xlink:href").value()));
      // Answering false ends the traversal and makes traverse answer false too, so counting stops
      // at the picture that crosses the bound. The sum is then partial, which is enough for the
      // comparison in jobBound.
      return pixels <= renderBounds().documentPixels;
    }
  } walker;
  // One walker serves all pages, so its sum runs on from page to page. Page numbers start at 1,
  // the lists at 0.
  for (int p = std::max(from, 1); p <= to && p <= lmd.getPageCount(); ++p) {
    pugi::xml_node page = lmd.listPageXml[static_cast<size_t>(p - 1)];
    if (!page.traverse(walker)) break;
  }
  return walker.pixels;
}

}  // namespace

// The checks run from cheap to costly: the page count, then the sheets from the page attributes,
// and last the walk over the XML for pictures. The first bound passed gives the answer.
std::u16string jobBound(const CLmdNode& lmd, int from, int to, int passes, int repetitions) {
  if (lmd.documentPages() > kMaxPrintPages)
    return u"the document has " + groupedNumber(lmd.documentPages()) + u" pages, more than " +
           groupedNumber(kMaxPrintPages);
  // Each page of the range is made once per pass and drawn on each of its sheets; a page without sheets counts
  // as one.
  int64_t perPass = 0;
  for (int p = std::max(from, 1); p <= to && p <= lmd.getPageCount(); ++p) {
    const int64_t pageCopies = std::max(lmd.listPageNodeAttr[static_cast<size_t>(p - 1)]->copy, 0);
    int64_t sheets = 0;
    if (__builtin_mul_overflow(pageCopies, int64_t(std::max(repetitions, 1)), &sheets)) sheets = kMaxJobSheets + 1;
    // Pages with copy counts 1, 0 and 2 and 2 repetitions give 2 + 1 + 4 = 7 per pass, and 3
    // passes make 21. The page without sheets still counts because it is made in each pass.
    perPass += std::max<int64_t>(sheets, 1);
    // Passes count as at least one, so a sum already past the bound fails the test after the loop
    // and the other pages need no look.
    if (perPass > kMaxJobSheets) break;
  }
  int64_t sheets = 0;
  if (__builtin_mul_overflow(perPass, int64_t(std::max(passes, 1)), &sheets) || sheets > kMaxJobSheets)
    return u"the job has more than " + groupedNumber(kMaxJobSheets) + u" sheets (pages times copies)";
  if (embeddedPixels(lmd, from, to) > renderBounds().documentPixels)
    return u"the pictures of the document have more than " + groupedNumber(renderBounds().documentPixels) +
           u" pixels";
  return {};
}

// Called again before each sheet, because the tally grows as pages are made and the copies grow
// with the sheets.
void setSpoolBound(const CBook& book, HDC dc, int64_t copies) {
  const TRenderTally::TCounts& all = book.lmd->renderTally.total();
  const double perCopy = double(renderBounds().spoolBase) +
                         double(kSpoolPerDocumentByte) * double(book.lmd->documentBytes + all.included) +
                         double(kSpoolPerPicturePixel) * double(all.pixels);
  // The sum is kept in double so that large documents and copy counts cannot overflow an integer.
  // The cap of 9.0e18 lies below the largest int64_t, which keeps the conversions back to an
  // integer defined.
  const double bytes = std::min(perCopy * double(std::max<int64_t>(copies, 1)), 9.0e18);
  const std::string reason = "the job writes more than " + groupedDigits(int64_t(bytes)) +
                             " bytes to the spool (" + groupedDigits(renderBounds().spoolBase) + ", " +
                             std::to_string(kSpoolPerDocumentByte) + " for each byte of the document and " +
                             std::to_string(kSpoolPerPicturePixel) + " for each picture pixel, for each copy)";
  plat::gdi::SetJobSpoolLimit(dc, int64_t(bytes), reason);
}

// An empty reason means that the bound still holds; then nothing is logged and `why` keeps its
// value.
bool spoolBoundPassed(HDC dc, const char16_t* location, std::u16string* why) {
  const std::string reason = plat::gdi::JobSpoolLimitPassed(dc);
  if (reason.empty()) return false;
  log.error(location, u"Cancel print :", plat::Utf8ToUtf16(reason));
  if (why) *why = plat::Utf8ToUtf16(reason);
  return true;
}

// Three copies of pages 1 and 2 come out as 1 2 1 2 1 2 with `sort` and as 1 1 1 2 2 2 without. A
// page with a copy count of 2 gives two sheets in a row wherever it stands in that order.
TSheetsEnd forEachSheet(CBook& book, HDC dc, int from, int to, bool sort, int copies, const char16_t* location,
                        const std::function<TSheetDone(const CLmMetafile& meta, bool first)>& sheet,
                        std::u16string* why) {
  const int passes = sheetPasses(sort, copies), repetitions = sheetRepetitions(sort, copies);
  if (const std::u16string bound = jobBound(*book.lmd, from, to, passes, repetitions); !bound.empty()) {
    log.error(location, u"Cancel print :", bound);
    if (why) *why = bound;
    return TSheetsEnd::cancelled;
  }
  int64_t drawing = 0, stops = 0, sheets = 0;
  bool first = true;
  const TDrawnFor sheetOf{true, plat::gdi::PrintsGrey(dc)};
  std::unique_ptr<CLmMetafile> meta;
  for (int pass = 0; pass < passes; ++pass) {
    for (int p = from; p <= to; ++p) {
      // Looked at once per page, so a session that starts closing still gets the remaining sheets
      // of the current page.
      if (book.isClosing) return TSheetsEnd::closing;
      log.info(location, u"printing. page", vstr(p));
      log.info(location, u"print meta image", vstr(p));
      // Frees the last page before the next is built; otherwise both would be in memory while
      // make_unique runs.
      meta.reset();
      try {
        meta = std::make_unique<CLmMetafile>(*book.lmd, p, false, sheetOf);
      } catch (const std::exception& e) {
        // A page that cannot be made ends the job as cancelled, while exceptions from `sheet` go
        // on to the caller.
        log.error(location, u"Cancel print :", plat::Utf8ToUtf16(e.what()));
        if (why) *why = u"page " + vstr(p) + u" could not be drawn: " + plat::Utf8ToUtf16(e.what());
        return TSheetsEnd::cancelled;
      }
      // A failed picture does not have to throw while the page is made, so it is looked for here,
      // before any sheet of this page is drawn.
      if (!book.failedLoadImage.empty()) {
        log.error(location, u"Cancel print : failed load image :", pictureName(book.failedLoadImage));
        if (why) *why = pictureFailure(p, book.failedLoadImage);
        return TSheetsEnd::cancelled;
      }
      const int pageCopies = book.lmd->listPageNodeAttr[static_cast<size_t>(p - 1)]->copy;
      // What the printer gets of the page: its drawing once for each of its sheets.
      drawing += meta->drawing() * std::max<int64_t>(1, int64_t(std::max(pageCopies, 0)) * repetitions);
      if (drawing > kMaxJobDrawing) {
        const std::u16string bound = u"the job sends more than " + groupedNumber(kMaxJobDrawing) +
                                     u" drawing items (paints and path points) to the printer";
        log.error(location, u"Cancel print :", bound);
        if (why) *why = bound;
        return TSheetsEnd::cancelled;
      }
      stops += meta->stops() * std::max<int64_t>(1, int64_t(std::max(pageCopies, 0)) * repetitions);
      if (stops > renderBounds().jobStops) {
        const std::u16string bound =
            u"the job sends more than " + groupedNumber(renderBounds().jobStops) + u" gradient colour stops to the printer";
        log.error(location, u"Cancel print :", bound);
        if (why) *why = bound;
        return TSheetsEnd::cancelled;
      }
      // In the first pass only the pages up to p have been made; from the second pass on, the
      // whole range has.
      const int pagesMade = pass == 0 ? p - from + 1 : to - from + 1;
      for (int k = 0; k < pageCopies; ++k)
        for (int r = 0; r < repetitions; ++r) {
          ++sheets;
          // Sheets divided by pages made, rounded up, is the copy count that the bound allows for.
          // With 3 unsorted copies, the sheets of page 1 give 1, 2 and 3, and the first sheet of
          // page 2 gives (4 + 2 - 1) / 2 = 2.
          setSpoolBound(book, dc, (sheets + pagesMade - 1) / pagesMade);
          TSheetDone done = TSheetDone::fail;
          try {
            done = sheet(*meta, first);
          } catch (...) {
            // A job past its spool bound can surface as an exception from drawing. It then ends as
            // cancelled with the reason in `why`; any other exception is passed on.
            if (spoolBoundPassed(dc, location, why)) return TSheetsEnd::cancelled;
            throw;
          }
          // Cleared after a call, not after a page, so leading pages without sheets leave the mark
          // for the first sheet really drawn.
          first = false;
          // Asked before the plain cancel and fail answers, so that the spool reason takes their
          // place when the bound was the cause.
          if (done != TSheetDone::drawn && spoolBoundPassed(dc, location, why)) return TSheetsEnd::cancelled;
          if (done == TSheetDone::cancel) return TSheetsEnd::cancelled;
          if (done == TSheetDone::fail) return TSheetsEnd::failed;
        }
    }
  }
  return TSheetsEnd::normal;
}

std::u16string pictureFailure(int page, const std::u16string& reference) {
  return u"a picture of page " + vstr(page) + u" could not be fetched or read: " + pictureName(reference);
}

std::u16string pictureName(std::u16string_view reference) {
  constexpr size_t kWhole = 64, kHead = 48;
  if (reference.size() <= kWhole) return std::u16string(reference);
  return std::u16string(reference.substr(0, kHead)) + u"... (" + vstr(static_cast<int>(reference.size())) +
         u" characters)";
}

void reportNotDrawn(HDC dc, const CLmMetafile& meta, std::vector<int>& reported) {
  if (std::find(reported.begin(), reported.end(), meta.pageNo()) != reported.end()) return;
  // Noted even when the page has nothing to report, so later copies and passes return at the
  // search above.
  reported.push_back(meta.pageNo());
  for (const TNotDrawnSymbol& s : meta.notDrawn()) {
    const nlohmann::json warning = {{"page", meta.pageNo()},
                                    {"element", plat::Utf16ToUtf8(s.element)},
                                    {"type", plat::Utf16ToUtf8(s.type)},
                                    {"data", plat::Utf16ToUtf8(s.data)},
                                    {"reason", plat::Utf16ToUtf8(s.reason)}};
    plat::gdi::AddJobWarning(dc, warning.dump());
  }
}

TPrinterToolsSettings savedSettings;

namespace {

constexpr const char16_t* kLoc = u"PrinterTools";

// Runs `edit` on the second printer object's locked device mode; nothing when it has none.
template <typename Fn>
void withDevMode(Fn edit) {
  std::u16string device, driver, port;
  HGLOBAL mode = 0;
  try {
    // Loads the device mode when the object has none yet, and throws when no printer can be
    // selected; the edit is then skipped.
    SecondPrinter().GetPrinter(device, driver, port, mode);
  } catch (const std::exception&) {
    return;
  }
  if (!mode) return;
  auto* dm = static_cast<DEVMODEW*>(GlobalLock(mode));
  if (!dm) return;
  // The edit works on the printer object's own memory, so it needs no handing back, and device
  // contexts created from that mode later get it. Choosing a printer by SetPrinterIndex frees the
  // mode and loses the edit.
  edit(*dm);
  GlobalUnlock(mode);
}

int checkedMul(int a, int b) {
  // Two ints always fit in 64 bits when multiplied, so the range can be tested after the product
  // is formed.
  const int64_t r = static_cast<int64_t>(a) * b;
  if (r > INT_MAX || r < INT_MIN) throw EIntOverflow();
  return static_cast<int>(r);
}

}  // namespace

void setBin(int bin) {
  withDevMode([bin](DEVMODEW& dm) {
    // A driver heeds a device-mode member only when its bit in dmFields is set.
    dm.dmFields |= DM_DEFAULTSOURCE;
    dm.dmDefaultSource = static_cast<SHORT>(bin);
  });
}

void setPaperCustomSize(int width, int height) {
  withDevMode([width, height](DEVMODEW& dm) {
    // The user size needs all three members marked. They are SHORT, so A4 at 2100 x 2970 fits, and
    // the limit is 32767.
    dm.dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    dm.dmPaperSize = DMPAPER_USER;
    dm.dmPaperWidth = static_cast<SHORT>(width);
    dm.dmPaperLength = static_cast<SHORT>(height);
  });
}

// Copies from the device mode into savedSettings and changes nothing on the printer. Without a
// device mode the earlier values stay.
void resetSettings() {
  withDevMode([](DEVMODEW& dm) {
    savedSettings.paperLength = dm.dmPaperLength;
    savedSettings.paperSize = dm.dmPaperSize;
    savedSettings.paperWidth = dm.dmPaperWidth;
    savedSettings.scale = dm.dmScale;
    savedSettings.fields = dm.dmFields;
  });
}

void setDefaultPrinter() {
  try {
    // With an empty printer list index 0 is out of range; the exception becomes a warning and the
    // routine goes on.
    SecondPrinter().SetPrinterIndex(0);
  } catch (const std::exception& e) {
    log.warn(kLoc, u"setDefaultPrinter", plat::Utf8ToUtf16(e.what()));
  }
  std::u16string buffer(1024, u'\0');
  DWORD size = static_cast<DWORD>(buffer.size());
  if (!GetDefaultPrinterW(buffer.data(), &size)) log.warn(kLoc, u"GetDefaultPrinter", vstr(GetLastError()));
}

bool setDefaultPrinter(const std::u16string& name) {
  TPrinter& p = SecondPrinter();
  const int index = getPrinterIndex(name);
  if (index < 0) return false;
  std::u16string device, driver, port;
  HGLOBAL mode = 0;
  p.SetPrinterIndex(index);
  p.GetPrinter(device, driver, port, mode);
  // Passing 0 as the mode makes SetPrinter free the one just loaded and read the driver's defaults
  // afresh.
  p.SetPrinter(device, driver, port, 0);
  return true;
}

int getPrinterIndex(const std::u16string& name) {
  const std::vector<std::u16string>& names = SecondPrinter().Printers();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::u16string getPrinterName() {
  TPrinter& p = SecondPrinter();
  const int i = p.PrinterIndex();
  if (i < 0) return std::u16string();
  return p.Printers()[static_cast<size_t>(i)];
}

SIZE CPrinterTools::GetDPI(HDC dc) { return SIZE{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)}; }

SIZE CPrinterTools::GetPageExtent(HDC dc) { return SIZE{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)}; }

// The device gives whole millimetres, so the results are multiples of 10.
SIZE CPrinterTools::GetMMPageExtent(HDC dc) {
  return SIZE{checkedMul(GetDeviceCaps(dc, HORZSIZE), 10), checkedMul(GetDeviceCaps(dc, VERTSIZE), 10)};
}

SIZE CPrinterTools::GetPaperExtent(HDC dc) {
  return SIZE{GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT)};
}

SIZE CPrinterTools::GetOffset(HDC dc) {
  return SIZE{GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)};
}

SIZE CPrinterTools::GetMMPaperExtent(HDC dc) {
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  // The resolution is a divisor below, so 0 is turned into the exception that callers already
  // expect.
  if (dpiX == 0 || dpiY == 0) throw EIntOverflow();
  // Multiplying first keeps the precision: 4960 dots at 600 dpi give 4960 x 254 x 100 = 125984000,
  // then 209973 and 2099, or 209.9 mm. The products overflow above 84546 dots.
  return SIZE{checkedMul(checkedMul(GetDeviceCaps(dc, PHYSICALWIDTH), 254), GetScale()) / dpiX / 100,
              checkedMul(checkedMul(GetDeviceCaps(dc, PHYSICALHEIGHT), 254), GetScale()) / dpiY / 100};
}

}  // namespace lmp
