// Printing through the print-setting library: the library opens the printer, takes the document's paper
// form, settings and margins, stores them as the printer's settings and makes the device context the pages
// are drawn on; afterwards it restores the printer's settings.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "printprog/print/uTRELM64.h"
#include "printprog/render/uGpTypes.h"
#include "printprog/session/uBooks.h"

namespace lmp {

// The setting list split at commas, each part trimmed; blanks do not split, and empty parts are kept. A part
// that opens with a double quote (after blanks) runs to its closing quote, keeps its commas and loses the
// quotes ("" inside stands for one quote); a quote elsewhere is an ordinary character. An empty list has no parts.
std::vector<std::u16string> splitTrelmSettings(const std::u16string& list);

class CTRELM64Print {
 public:
  explicit CTRELM64Print(int b);

  void setPageFrom(int v) { printPageFrom = v; }
  void setPageTo(int v) { printPageTo = v; }
  void setNumCopy(int v) { paperNumCopy = v; }
  void setPrintSort(bool v) { printSort = v; }

  // The job on `book`; true only when it reached its normal end.
  bool startPrint(CBook& book);
  void selectPaperByTrelm(const std::u16string& settings, const std::u16string& margin);
  void checkPageCountAndModify(const CBook& book);
  // {PHYSICALWIDTH, PHYSICALHEIGHT} of a device context.
  static SIZE PaperExtent(HDC dc);

  int b = 0;
  bool printSort = false;
  int paperNumCopy = 1;
  int printPageTo = 0;
  int printPageFrom = 1;
  TRectF paperRect{};
  std::u16string resultData;
  // How the last request ended.
  TPrintOutcome outcome = TPrintOutcome::printed;

 private:
  bool runJob(CBook& book);
  void closeHandle();
  // The spooler steps on printDC; each throws when the spooler refuses.
  void callSetTitle(const std::u16string& title);
  void callBeginDoc();
  void callStartPage();
  void callEndPage();
  // Throws EUnrecordedJob when the spooler could write no manifest of the job.
  void callEndDoc();
  // False when the spooler could write no manifest of the job.
  bool callAbortDoc();

  SIZE printerDPI{};
  double AdjustW = 1.0, AdjustH = 1.0;
  HDC printDC = nullptr;
  DOCINFOW DocInfo{};
  ApiHandle printerAPI = nullptr;
  bool docStarted_ = false;
  std::u16string jobPrinter_;  // the printer of the running job
  std::u16string title_;
};

}  // namespace lmp
