#include "printprog/print/uPrinters.h"

#include <memory>
#include <stdexcept>

#include "platform/spool/winspool.h"
#include "printprog/print/uWinPrinters.h"

namespace lmp {

namespace {

std::u16string defaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return std::u16string();
  std::u16string name(size, u'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return std::u16string();
  name.resize(name.find(u'\0') == std::u16string::npos ? name.size() : name.find(u'\0'));
  return name;
}

}  // namespace

TPrinter::TPrinter() {
  const TVpAllPrintersInfo all;
  for (DWORD i = 0; i < all.Count(); ++i) printers_.push_back(all.GetName(i));
}

int TPrinter::PrinterIndex() const {
  if (index_ >= 0) return index_;
  const std::u16string def = defaultPrinterName();
  if (def.empty()) return -1;
  for (size_t i = 0; i < printers_.size(); ++i)
    if (printers_[i] == def) return static_cast<int>(i);
  return -1;
}

void TPrinter::SetPrinterIndex(int index) {
  if (index < -1 || index >= static_cast<int>(printers_.size()))
    throw std::out_of_range("Printer selected is not valid");
  index_ = index;
}

std::u16string TPrinter::PrinterName() const {
  const int i = PrinterIndex();
  return i >= 0 ? printers_[static_cast<size_t>(i)] : std::u16string();
}

namespace {
std::unique_ptr<TPrinter>& secondPrinter() {
  static std::unique_ptr<TPrinter> printer;
  return printer;
}
}  // namespace

TPrinter& SecondPrinter() {
  if (!secondPrinter()) secondPrinter() = std::make_unique<TPrinter>();
  return *secondPrinter();
}

void ResetSecondPrinter() { secondPrinter() = std::make_unique<TPrinter>(); }

}  // namespace lmp
