// Device-context measures, and the device-mode and printer-choice routines of the second platform printer
// object (the tray setter among them).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

namespace lmp {

class CBook;
class CLmdNode;
class CLmMetafile;

// The job's range and copies against the document's `pageCount` visible pages, in this order: a last page above
// the count or of 0 or less becomes the count, a first page of 0 or less becomes 1, copies of 0 or less become 1.
// A first page above the last is left alone: then no page is drawn.
void checkPageRange(int& from, int& to, int& copies, int pageCount);

// Why a job of the pages `from` to `to` of `lmd`, in `passes` passes with `repetitions` of each sheet, is past the
// bounds of a print job (pages of the document, sheets); empty when it is not.
std::u16string jobBound(const CLmdNode& lmd, int from, int to, int passes, int repetitions);
// 1,234,567.
std::u16string groupedNumber(int64_t n);

// How the sheets of a job ended.
enum class TSheetsEnd {
  normal,
  cancelled,  // a page could not be made or drawn, or one of its pictures failed
  failed,     // the printer could not take a sheet
  closing,    // the document session is closing
};

// What one sheet's drawing answers.
enum class TSheetDone { drawn, cancel, fail };

// The sheets of a job in their order. With `sort`, `copies` passes over the range with one repetition per sheet,
// else one pass with `copies` repetitions; each page's own copy count (0 or less: no sheet) multiplies them.
// `sheet` draws one (`first` for the job's first sheet), each page made for the printer DC `dc` (in grey when
// it prints no colour). Exceptions of `sheet` reach the caller. When a page cannot be made or one of its pictures
// failed, `why` (when given) says so.
TSheetsEnd forEachSheet(CBook& book, HDC dc, int from, int to, bool sort, int copies, const char16_t* location,
                        const std::function<TSheetDone(const CLmMetafile& meta, bool first)>& sheet,
                        std::u16string* why = nullptr);
// Bounds what the open job of `dc` writes to the spool for `copies` copies of the pages made so far (the
// document's bytes, those of the documents its pages include, and the pixels of their pictures).
void setSpoolBound(const CBook& book, HDC dc, int64_t copies);
// Whether the job of `dc` passed that bound (while open, or as it ended): then `why` gets the reason, logged at
// `location`.
bool spoolBoundPassed(HDC dc, const char16_t* location, std::u16string* why);
// Why a picture of page `page` stops the job, the picture named as pictureName does.
std::u16string pictureFailure(int page, const std::u16string& reference);
// A picture's reference as the manifest and the log name it: one of more than 64 characters (a data URL with
// its whole base64 text, say) by its first 48 characters and its length.
std::u16string pictureName(std::u16string_view reference);
// Repetitions per sheet and passes over the range, as the print-end report gives them.
inline int sheetRepetitions(bool sort, int copies) { return sort ? 1 : copies; }
inline int sheetPasses(bool sort, int copies) { return sort ? copies : 1; }

// Adds the symbols that the page could not draw to the manifest of the printer DC's open job: each page of a
// job once, whatever its copies and passes (`reported` holds the pages done).
void reportNotDrawn(HDC dc, const CLmMetafile& meta, std::vector<int>& reported);

// Sets the default paper source in the second printer object's device mode; nothing when it has none.
void setBin(int bin);
// Makes the second printer object's paper the user size width x height (0.1 mm); nothing without a device
// mode.
void setPaperCustomSize(int width, int height);

// The paper fields of the second printer object's device mode, as resetSettings last read them.
struct TPrinterToolsSettings {
  SHORT paperLength = 0;
  SHORT paperSize = 0;
  SHORT paperWidth = 0;
  SHORT scale = 0;
  DWORD fields = 0;
};
extern TPrinterToolsSettings savedSettings;
void resetSettings();

// Selects the second printer object's first printer and asks the system for the default printer's name.
void setDefaultPrinter();
// Selects the printer of that exact name in the second printer object, with its driver defaults; false when
// it is not installed.
bool setDefaultPrinter(const std::u16string& name);
// Position of the exact name in the second printer object's list; -1 when absent.
int getPrinterIndex(const std::u16string& name);
// The second printer object's current printer; empty when it has none.
std::u16string getPrinterName();

struct CPrinterTools {
  static SIZE GetDPI(HDC dc);            // LOGPIXELSX, LOGPIXELSY
  static SIZE GetPageExtent(HDC dc);     // HORZRES, VERTRES
  static SIZE GetMMPageExtent(HDC dc);   // HORZSIZE, VERTSIZE in 0.1 mm
  static SIZE GetPaperExtent(HDC dc);    // PHYSICALWIDTH, PHYSICALHEIGHT
  static SIZE GetOffset(HDC dc);         // PHYSICALOFFSETX, PHYSICALOFFSETY
  static int GetScale() { return 100; }
  // The physical sheet in 0.1 mm; EIntOverflow when the products overflow or the resolution is 0.
  static SIZE GetMMPaperExtent(HDC dc);
};

}  // namespace lmp
