// Printing the open document on the printer current in the printer wrapper: the print-start report, the
// printer's paper, orientation and tray for the document, the user's position correction, then every page of
// the range as sheets with copies, collation and each page's own copy count.
#pragma once

#include <string>
#include <vector>

#include "printprog/render/uGpTypes.h"
#include "printprog/session/uBooks.h"

namespace lmp {

class CTRELM64Print;

// A job through the printer wrapper is running.
extern bool nowPrinting;
// While a job runs: sleeps 100 ms at a time and lets the window loop run its pending events.
void waitPrinting();

class CLmPrint {
 public:
  explicit CLmPrint(int b);

  // The job's settings; each is also passed to the library print object when there is one.
  void setPageFrom(int v);
  void setPageTo(int v);
  void setNumCopy(int v);
  void setPrintSort(bool v);

  // Prints the job on `book`; true only when it reached its normal end. Hands the job to the library print
  // object (and answers false) when there is one and the document asks for it. A request made while a job
  // runs answers false at once and is printed after that job.
  bool startPrint(CBook& book);
  void selectPaperSize(const CBook& book);
  void adjustPaperPosition();
  void checkPageCountAndModify(const CBook& book);

  int b = 0;
  bool printSort = false;
  int paperNumCopy = 1;
  int printPageTo = 0;
  int printPageFrom = 1;
  TRectF paperRect{};
  std::u16string resultData;
  // How the last request ended.
  TPrintOutcome outcome = TPrintOutcome::printed;
  CTRELM64Print* trelm = nullptr;  // not owned

 private:
  struct TSettings {
    int pageFrom, pageTo, numCopy;
    bool sort;
  };
  struct TWaitingPrint {
    CLmPrint* print;
    CBook* book;
    TSettings settings;
  };
  static std::vector<TWaitingPrint>& waitingPrints();
  TSettings settings() const;
  void restore(const TSettings& s);
  void printWaiting();
  bool printJob(CBook& book);
  bool runJob(CBook& book);
  void drawSheet(const CLmMetafile& meta);

  SIZE paperSize{};
  // What the job's manifest says about the paper when the printer's differs from the document's (a JSON
  // object as text); empty when the document's paper was found.
  std::string paperNote_;
  SIZE printerDPI{};
  double paperWH = 0;
  double AdjustW = 100, AdjustH = 100;
  TPointF AdjustPaperPos{};
  const TSettings* running_ = nullptr;  // the settings of this object's running job
};

}  // namespace lmp
