// The platform printer object: the installed printers by name, the one currently selected with its device
// mode, and the print job on it. The program holds two, which select printers independently: the one behind
// the printer wrapper (Printer()), and a second one used by the printer filter, the position dialog and the
// tray setter (SecondPrinter()).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace lmp {

// A misuse of the printer object (bad selection, no job running).
class EPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A job ended, but the spooler could write no manifest of it anywhere.
class EUnrecordedJob : public EPrinter {
 public:
  using EPrinter::EPrinter;
};

// A job ended past the bytes it may write to the spool: what() is the bound's reason (UTF-8).
class ESpoolBound : public EPrinter {
 public:
  using EPrinter::EPrinter;
};

// Why the spooler did not start a job, from the error that StartDoc left.
std::string startDocFailure(DWORD error);

class TPrinter {
 public:
  // Reads the printer list; no printer selected yet (the default printer).
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The installed printers in enumeration order, hidden ones included.
  const std::vector<std::u16string>& Printers() const { return printers_; }
  // The selected position; while none is selected, that of the system default printer (-1 when there is
  // none or it is not in the list).
  int PrinterIndex() const;
  // A position in the list, or -1 for the system default printer. Drops the loaded device mode. Throws
  // std::out_of_range for a position outside the list.
  void SetPrinterIndex(int index);
  // The name at the selected position; empty when there is none.
  std::u16string PrinterName() const;

  // The selected printer's names and device-mode handle (0 while none is loaded). Throws EPrinter when no
  // printer is selected and there is no default printer.
  void GetPrinter(std::u16string& device, std::u16string& driver, std::u16string& port, HGLOBAL& devMode);
  // Makes `device` current with the given device mode, which the object then owns; 0 loads the driver's
  // default device mode. Throws EPrinter for a printer that is not in the list.
  void SetPrinter(const std::u16string& device, const std::u16string& driver, const std::u16string& port,
                  HGLOBAL devMode);

  // Job control. BeginDoc starts a spooler job named after Title and opens its first page.
  std::u16string Title;
  void BeginDoc();
  void NewPage();
  // Both end the job in any case; each throws EUnrecordedJob, once the job has ended, when the spooler could
  // write no manifest of it.
  void EndDoc();
  // Aborts and ends the job; throws EPrinter when no job runs.
  void Abort();
  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  int PageNumber() const { return pageNumber_; }
  // During a job the job's device context, otherwise an information context of the current printer.
  HDC Handle();

 private:
  void loadDevMode();
  void freeDevMode();
  void freeIC();
  void ensureSelected();

  std::vector<std::u16string> printers_;
  int index_ = -1;
  std::u16string device_, driver_, port_;
  HGLOBAL devMode_ = 0;
  HDC dc_ = nullptr;
  HDC ic_ = nullptr;
  bool printing_ = false;
  bool aborted_ = false;
  int pageNumber_ = 0;
};

// The printer object behind the printer wrapper.
TPrinter& Printer();
// Replaces it by a fresh one, which reads the printer list again.
void ResetPrinter();

// The second platform printer object.
TPrinter& SecondPrinter();
// Replaces it by a fresh one, which reads the printer list again.
void ResetSecondPrinter();

}  // namespace lmp
