// The platform printer object: the installed printers by name and the one currently selected. The program
// holds two, which select printers independently: the one behind the printer wrapper, and a second one used
// by the printer filter, the position dialog and the tray setter.
#pragma once

#include <string>
#include <vector>

namespace lmp {

class TPrinter {
 public:
  // Reads the printer list; no printer selected yet (the default printer).
  TPrinter();

  // The installed printers in enumeration order.
  const std::vector<std::u16string>& Printers() const { return printers_; }
  // The selected position; while none is selected, that of the system default printer (-1 when there is
  // none or it is not in the list).
  int PrinterIndex() const;
  // A position in the list, or -1 for the system default printer.
  void SetPrinterIndex(int index);
  // The name at the selected position; empty when there is none.
  std::u16string PrinterName() const;

 private:
  std::vector<std::u16string> printers_;
  int index_ = -1;
};

// The second platform printer object.
TPrinter& SecondPrinter();
// Replaces it by a fresh one, which reads the printer list again.
void ResetSecondPrinter();

}  // namespace lmp
