/*
 * Wraps the spooler and GDI calls for choosing a printer and running a job on it. A selection is
 * an index; the names and the device mode behind it are loaded when first needed and dropped when
 * the selection changes. Outside a job, Handle gives an information context built from them, and
 * during a job the job's own context. A job runs from BeginDoc through NewPage to EndDoc or Abort,
 * with printing_ guarding that order. Two shared objects are made on first use, each replaceable
 * by its reset function.
 */
#include "printprog/print/uPrinters.h"

#include <cstring>

#include "platform/gdi/wingdi.h"
#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "platform/win/memory.h"
#include "printprog/print/uWinPrinters.h"

namespace lmp {

namespace {

std::u16string defaultPrinterName() {
  DWORD size = 0;
  // The first call has no buffer and only asks for the size, which includes the terminator; the
  // resize below cuts that off.
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return std::u16string();
  std::u16string name(size, u'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return std::u16string();
  name.resize(name.find(u'\0') == std::u16string::npos ? name.size() : name.find(u'\0'));
  return name;
}

struct PrinterHandle {
  HANDLE h = nullptr;
  explicit PrinterHandle(const std::u16string& name) {
    // A failed open leaves a null handle, which callers test; the destructor closes the others on
    // every return path.
    if (!OpenPrinterW(name.c_str(), &h, nullptr)) h = nullptr;
  }
  ~PrinterHandle() {
    if (h) ClosePrinter(h);
  }
};

}  // namespace

std::string startDocFailure(DWORD error) {
  const std::string head = "the spooler could not start the job: ";
  switch (error) {
    case ERROR_PATH_NOT_FOUND: return head + "the spool folder or the printer's folder in it cannot be made or written";
    case ERROR_CANTWRITE: return head + "the spool folder's job counter cannot be written";
    case ERROR_ACCESS_DENIED: return head + "its output file cannot be made in the printer's spool folder";
    default: return head + "error " + std::to_string(error);
  }
}

TPrinter::TPrinter() {
  const TVpAllPrintersInfo all;
  // The list is read once here, so the reset functions, which build a new object, also refresh it.
  for (DWORD i = 0; i < all.Count(); ++i) printers_.push_back(all.GetName(i));
}

// A job still open is aborted, not finished, before its context goes.
TPrinter::~TPrinter() {
  if (printing_) {
    AbortDoc(dc_);
    DeleteDC(dc_);
  }
  freeIC();
  freeDevMode();
}

int TPrinter::PrinterIndex() const {
  // A negative index follows the system default, looked up anew at each call. A default that is
  // not in the list gives -1.
  if (index_ >= 0) return index_;
  const std::u16string def = defaultPrinterName();
  if (def.empty()) return -1;
  for (size_t i = 0; i < printers_.size(); ++i)
    if (printers_[i] == def) return static_cast<int>(i);
  return -1;
}

void TPrinter::SetPrinterIndex(int index) {
  // Both checks come before any change, so a refused index leaves the old selection whole.
  if (index < -1 || index >= static_cast<int>(printers_.size()))
    throw std::out_of_range("Printer selected is not valid");
  if (index == -1 && defaultPrinterName().empty()) throw EPrinter("There is no default printer currently selected");
  index_ = index;
  // An empty device name is the mark by which ensureSelected knows that it must load the names
  // again.
  device_.clear();
  driver_.clear();
  port_.clear();
  freeDevMode();
  freeIC();
}

std::u16string TPrinter::PrinterName() const {
  const int i = PrinterIndex();
  return i >= 0 ? printers_[static_cast<size_t>(i)] : std::u16string();
}

void TPrinter::ensureSelected() {
  if (!device_.empty()) return;
  const std::u16string name = PrinterName();
  if (name.empty()) throw EPrinter("There is no default printer currently selected");
  // Set before the spooler is asked, so a printer that cannot be opened keeps empty driver and
  // port names and is not asked again until the selection changes.
  device_ = name;
  driver_.clear();
  port_.clear();
  PrinterHandle p(name);
  if (!p.h) return;
  DWORD needed = 0;
  GetPrinterW(p.h, 2, nullptr, 0, &needed);
  if (needed == 0) return;
  std::vector<BYTE> buffer(needed);
  if (!GetPrinterW(p.h, 2, buffer.data(), needed, &needed)) return;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
  // The names point into the buffer, which ends with this method, so they are copied.
  if (info->pDriverName) driver_ = info->pDriverName;
  if (info->pPortName) port_ = info->pPortName;
}

void TPrinter::loadDevMode() {
  freeDevMode();
  PrinterHandle p(device_);
  if (!p.h) return;
  // Mode 0 asks only for the size, which takes in the driver's private data after the DEVMODEW;
  // the second call fills in the defaults.
  const LONG size = DocumentPropertiesW(nullptr, p.h, device_.c_str(), nullptr, nullptr, 0);
  if (size <= 0) return;
  HGLOBAL h = GlobalAlloc(GHND, static_cast<SIZE_T>(size));
  if (!h) return;
  auto* dm = static_cast<DEVMODEW*>(GlobalLock(h));
  const LONG r = DocumentPropertiesW(nullptr, p.h, device_.c_str(), dm, nullptr, DM_OUT_BUFFER);
  GlobalUnlock(h);
  if (r < 0) {
    GlobalFree(h);
    return;
  }
  // Stored only when filled. On every failure devMode_ stays 0, and contexts are then created
  // without a device mode.
  devMode_ = h;
}

void TPrinter::freeDevMode() {
  if (devMode_) GlobalFree(devMode_);
  devMode_ = 0;
}

void TPrinter::freeIC() {
  if (ic_) DeleteDC(ic_);
  ic_ = nullptr;
}

void TPrinter::GetPrinter(std::u16string& device, std::u16string& driver, std::u16string& port, HGLOBAL& devMode) {
  ensureSelected();
  if (!devMode_) loadDevMode();
  device = device_;
  driver = driver_;
  port = port_;
  // This is the object's own handle, not a copy: callers may edit its memory but must not free it,
  // and it ends when the selection changes.
  devMode = devMode_;
}

void TPrinter::SetPrinter(const std::u16string& device, const std::u16string& driver, const std::u16string& port,
                          HGLOBAL devMode) {
  int found = -1;
  for (size_t i = 0; i < printers_.size(); ++i)
    if (printers_[i] == device) {
      found = static_cast<int>(i);
      break;
    }
  if (found < 0) throw EPrinter("Printer selected is not valid");
  // A handle that came from GetPrinter may be passed back, so the old mode is freed only when it
  // is a different one. The object owns the new handle from here on and frees it later.
  if (devMode_ != devMode) freeDevMode();
  freeIC();
  index_ = found;
  device_ = device;
  driver_ = driver;
  port_ = port;
  devMode_ = devMode;
  if (!devMode_) loadDevMode();
}

HDC TPrinter::Handle() {
  // Measures taken during a job thus come from the context being printed on.
  if (printing_) return dc_;
  if (!ic_) {
    ensureSelected();
    if (!devMode_) loadDevMode();
    const auto* dm = devMode_ ? static_cast<const DEVMODEW*>(GlobalLock(devMode_)) : nullptr;
    ic_ = CreateICW(u"WINSPOOL", device_.c_str(), nullptr, dm);
    if (devMode_) GlobalUnlock(devMode_);
  }
  return ic_;
}

// The members change only after the job and its first page have started, so a throw leaves the
// object ready for another try. Page 1 is already open on return, and NewPage is needed only from
// page 2.
void TPrinter::BeginDoc() {
  if (printing_) throw EPrinter("Printing in progress");
  ensureSelected();
  if (!devMode_) loadDevMode();
  const auto* dm = devMode_ ? static_cast<const DEVMODEW*>(GlobalLock(devMode_)) : nullptr;
  HDC dc = CreateDCW(u"WINSPOOL", device_.c_str(), nullptr, dm);
  if (devMode_) GlobalUnlock(devMode_);
  if (!dc) throw EPrinter("Printer selected is not valid");
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = Title.c_str();
  if (StartDocW(dc, &info) <= 0) {
    // Read before DeleteDC, which may set another error code.
    const DWORD error = GetLastError();
    DeleteDC(dc);
    throw EPrinter(startDocFailure(error));
  }
  if (StartPage(dc) <= 0) {
    AbortDoc(dc);
    DeleteDC(dc);
    throw EPrinter("Printer selected is not valid");
  }
  dc_ = dc;
  printing_ = true;
  aborted_ = false;
  pageNumber_ = 1;
}

void TPrinter::NewPage() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  const bool ended = EndPage(dc_) > 0;
  // After this throw the job still counts as printing, so the caller has to end it with EndDoc or
  // Abort.
  if (!ended || StartPage(dc_) <= 0) throw EPrinter("The next page could not be started");
  ++pageNumber_;
}

void TPrinter::EndDoc() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  const bool pageEnded = EndPage(dc_) > 0;
  // Called even when the last page failed to end, so that the job is closed in any case.
  const bool jobEnded = ::EndDoc(dc_) > 0;
  const DWORD error = jobEnded ? 0 : GetLastError();
  // The error code and the spool reason are taken while the context exists. The state is cleared
  // before any throw, so a new job can begin after each failure.
  const std::string bound = plat::gdi::JobSpoolLimitPassed(dc_);
  DeleteDC(dc_);
  dc_ = nullptr;
  printing_ = false;
  // A job that could not be recorded is reported first, then a passed spool bound, and only then
  // the general failure.
  if (error == ERROR_CANTWRITE) throw EUnrecordedJob("The print job could not be finished nor recorded");
  if (!bound.empty()) throw ESpoolBound(bound);
  // A job the spooler could not finish has not been printed.
  if (!pageEnded || !jobEnded) throw EPrinter("The print job could not be finished");
}

void TPrinter::Abort() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  // The error code counts only when AbortDoc fails, and only ERROR_CANTWRITE means that no record
  // was made; other failures end quietly.
  const bool recorded = AbortDoc(dc_) > 0 || GetLastError() != ERROR_CANTWRITE;
  DeleteDC(dc_);
  dc_ = nullptr;
  printing_ = false;
  aborted_ = true;
  if (!recorded) throw EUnrecordedJob("The aborted print job could not be recorded");
}

namespace {
// Never destroyed: a printer object outlives the device contexts of the platform, which end with the process.
TPrinter*& mainPrinter() {
  static TPrinter* printer = nullptr;
  return printer;
}
TPrinter*& secondPrinter() {
  static TPrinter* printer = nullptr;
  return printer;
}
void replace(TPrinter*& slot) {
  // Deleting the old object aborts a job it is still running and ends every reference that Printer
  // or SecondPrinter gave out. On first use the slot is null and the delete does nothing.
  delete slot;
  slot = new TPrinter;
}
}  // namespace

TPrinter& Printer() {
  if (!mainPrinter()) replace(mainPrinter());
  return *mainPrinter();
}

void ResetPrinter() { replace(mainPrinter()); }

TPrinter& SecondPrinter() {
  if (!secondPrinter()) replace(secondPrinter());
  return *secondPrinter();
}

void ResetSecondPrinter() { replace(secondPrinter()); }

}  // namespace lmp
