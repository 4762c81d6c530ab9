// Internals of the spooler: printer handles, the registry view of a printer, device-mode state.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/spool/printers.h"
#include "platform/spool/winspool.h"

namespace plat::spool {

// Printer handles are tokens into a table, so a stale or foreign handle is refused, never followed.
struct HandleInfo {
  std::u16string name;  // as installed
  DWORD access = 0;
};
HANDLE NewPrinterHandle(const HandleInfo& info);
std::optional<HandleInfo> LookupPrinterHandle(HANDLE h);
bool ClosePrinterHandle(HANDLE h);
// The printer of a handle, read afresh; sets ERROR_INVALID_HANDLE or ERROR_INVALID_PRINTER_NAME.
std::shared_ptr<const Printer> PrinterOfHandle(HANDLE h, HandleInfo* info = nullptr);

// HKLM "System\CurrentControlSet\Control\Print\Printers\<escaped name>"; the printer data is its
// "PrinterDriverData" subkey, and "Default DevMode" its printer-default device mode.
std::u16string PrinterKeyPath(std::u16string_view printerName);
// Seeds the printer's key (printer data of printers.json) and its driver's key when missing, and places the
// driver's main file with its version resource (a "<file>.version.json" sidecar) in the driver folder: the
// store's upkeep, in a short transaction of its own (or the thread's writing call), nothing of it kept when
// one of its writes fails. ERROR_SUCCESS; ERROR_BUSY when another program holds the store (the upkeep is put
// off to a later open); else why a write or its commit failed.
DWORD EnsurePrinterKeys(const Printer& p);
// After a failed write: the last error becomes ERROR_BUSY when the write met another program's lock since
// `lockTimeouts` (plat::StoreLockTimeouts() before it).
void BusyIfLockMet(uint64_t lockTimeouts);
// Whether all of that is in place already (reads only).
bool PrinterKeysInPlace(const Printer& p);

// Device modes as stored: the printer's default (registry) and the user's (HKCU "Printers\DevModePerUser").
// Both are validated against the driver; a missing or unusable one gives the level below.
// A stored one that cannot be read (another failure than "not there") sets `error` to the registry's code; the
// caller fails with it and writes nothing.
std::vector<BYTE> PrinterDefaultDevmode(const Printer& p, DWORD& error);
std::vector<BYTE> UserDefaultDevmode(const Printer& p, DWORD& error);
bool StorePrinterDefaultDevmode(const Printer& p, const std::vector<BYTE>& dm);
// Windows 95, 98 and Me with the printer's default value missing or of the driver's shape: that value is the
// one default of every user.
bool OneDefaultDevmode(const Printer& p);
bool StoreUserDefaultDevmode(const Printer& p, const std::vector<BYTE>* dm);  // null removes it

// Merges the fields of `in` named by its dmFields into `base` and validates the result against the printer's
// capabilities; private bytes are taken from `in` when its driver version and private size match the driver's.
// `in` may be null (validation only). `base` must be a whole device mode of the printer.
std::vector<BYTE> MergeDevmode(const Printer& p, const std::vector<BYTE>& base, const DEVMODEW* in);

// Page geometry of a device mode: paper size and printable area in 0.1 mm, oriented as printed.
struct PageGeometry {
  SHORT paper = 0;
  LONG width = 0, length = 0;
  RECT printable{};
  bool landscape = false;
  LONG dpiX = 300, dpiY = 300;
};
PageGeometry GeometryOf(const Printer& p, const DEVMODEW& dm);

// Packs records and strings into a caller buffer: fixed records at the front, then the strings and device
// modes they point to. Used twice: first without a buffer to measure, then writing into a buffer known to fit.
class Packer {
 public:
  Packer(BYTE* buffer, size_t fixed) : buf_(buffer), next_((fixed + 7) & ~size_t(7)) {}
  // Reserves n bytes (8-aligned); null while measuring.
  BYTE* Reserve(size_t n);
  LPWSTR String(std::u16string_view s);
  LPWSTR MultiString(const std::vector<std::u16string>& list);
  size_t Needed() const { return next_; }

 private:
  BYTE* buf_;
  size_t next_;
};

// Runs `fill` to measure, then (when the buffer is big enough) to write. Sets *pcbNeeded; answers FALSE with
// ERROR_INSUFFICIENT_BUFFER when the buffer is too small.
BOOL PackInto(BYTE* buffer, DWORD cbBuf, LPDWORD pcbNeeded, size_t fixed,
              const std::function<void(Packer&, BYTE* records)>& fill);

}  // namespace plat::spool
