/*
 * Presents the installed printers and the settings of the selected one as an object with checked
 * getters and setters. Printer() owns the selection, the device mode and the job; the wrapper adds
 * a snapshot of the printer list, a private copy of the device mode and cached capability lists.
 * Setters change only the private copy and mark it modified, and ApplySettings() writes it back
 * through the driver. FIndex records which platform position the cached lists belong to, and -1
 * makes Update() load them again. Positions shown to callers skip hidden printers while platform
 * positions include them, so the two must not be mixed.
 */
#include "printprog/print/uWinPrinters.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "printprog/print/uPrinters.h"

namespace lmp {

// The text reads, for example, "System Error.  Code: 5. EnumPortsW", and the bare code stays
// available in ErrorCode.
EOSError::EOSError(const std::string& call, DWORD code)
    : std::runtime_error("System Error.  Code: " + std::to_string(code) + ". " + call), ErrorCode(code) {}

namespace {

bool isNT() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  // A failed version query counts as NT, which selects level 4 and includes network connections in
  // the enumeration.
  return !GetVersionExW(&info) || info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace

TVpAllPrintersInfo::TVpAllPrintersInfo() {
  const bool nt = isNT();
  Level = nt ? 4 : 5;
  const DWORD flags = nt ? (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS) : PRINTER_ENUM_LOCAL;
  DWORD needed = 0, returned = 0;
  // The first call only asks for the buffer size; a size of 0 means there is nothing to list and
  // leaves the snapshot empty.
  EnumPrintersW(flags, nullptr, Level, nullptr, 0, &needed, &returned);
  if (needed == 0) return;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersW(flags, nullptr, Level, buffer.data(), needed, &needed, &returned))
    throw EOSError("EnumPrintersW", GetLastError());
  for (DWORD i = 0; i < returned; ++i) {
    // The names in the enumerated structures point into buffer, so they are copied into records
    // before it is released. A null name becomes empty text.
    Record r;
    if (Level == 4) {
      const auto* p = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data()) + i;
      r.name = p->pPrinterName ? p->pPrinterName : u"";
      r.attributes = p->Attributes;
    } else {
      const auto* p = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data()) + i;
      r.name = p->pPrinterName ? p->pPrinterName : u"";
      r.attributes = p->Attributes;
    }
    records_.push_back(std::move(r));
  }
}

// Order and attributes count as well as names, so a printer that merely becomes hidden makes two
// snapshots differ.
bool TVpAllPrintersInfo::Compare(const TVpAllPrintersInfo& other) const {
  if (records_.size() != other.records_.size()) return false;
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].name != other.records_[i].name || records_[i].attributes != other.records_[i].attributes)
      return false;
  return true;
}

std::vector<std::u16string> TVpAllPrintersInfo::visibleNames() const {
  std::vector<std::u16string> names;
  for (const Record& r : records_)
    if (!(r.attributes & PRINTER_ATTRIBUTE_HIDDEN)) names.push_back(r.name);
  return names;
}

// Counts only visible printers: with A, a hidden B, and C, the name C gives 1. A hidden printer's
// name gives -1, like an unknown one.
int TVpAllPrintersInfo::visibleIndexOf(const std::u16string& name) const {
  int index = 0;
  for (const Record& r : records_) {
    if (r.attributes & PRINTER_ATTRIBUTE_HIDDEN) continue;
    if (r.name == name) return index;
    ++index;
  }
  return -1;
}

}  // namespace lmp

namespace lmp {

namespace {

constexpr UINT kWmWinIniChange = 0x1A;

// Indexed by the value of TVpPrintCap and tested against dmFields. PrintCaps() walks it from 0 to
// vpPcDitherType, so the enumerators and these entries must stay in step; one enumerator more
// without an entry would read past the end.
constexpr DWORD kCapBits[] = {0x1,    0x2,    0x4,    0x8,     0x10,    0x100,     0x200,     0x400,    0x800,
                              0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x2000000, 0x4000000};

// A 16-bit field's value: range-checked, or its low 16 bits.
SHORT field16(int value, bool checked) {
  if (checked && (value < -32768 || value > 32767)) throw ERangeError();
  // Without checks the value wraps: 40000 is stored as -25536, and 70000 as 4464.
  return static_cast<SHORT>(static_cast<WORD>(value & 0xFFFF));
}

int mulChecked(int a, int b) {
  int r = 0;
  // The builtin reports overflow instead of performing an undefined signed multiplication, so a
  // bad measurement ends in an exception and not in a wrong size.
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

// Text of a fixed-size slot: up to its first zero unit.
std::u16string slotText(const char16_t* slot, size_t units) {
  // A name that fills its slot completely has no terminating zero, so the slot length has to bound
  // the scan.
  size_t n = 0;
  while (n < units && slot[n] != 0) ++n;
  return std::u16string(slot, n);
}

bool sameIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    // Only the ASCII letters are folded: "lpt1:" equals "LPT1:", while accented letters must match
    // exactly.
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// The printer list is read once here and afterwards replaced only by AppHook(). rangeChecks
// decides whether values that do not fit 16 bits throw or wrap.
TVpPrinter::TVpPrinter(bool rangeChecks)
    : allInfo_(std::make_unique<TVpAllPrintersInfo>()), rangeChecks_(rangeChecks) {}

TVpPrinter::~TVpPrinter() = default;

HDC TVpPrinter::Handle() { return Printer().Handle(); }
bool TVpPrinter::Printing() const { return Printer().Printing(); }
void TVpPrinter::BeginDoc(const std::u16string& title) {
  // The title must be in place first, because the platform object names the job after it when the
  // job begins.
  Printer().Title = title;
  Printer().BeginDoc();
}
void TVpPrinter::Abort() { Printer().Abort(); }
void TVpPrinter::Newpage() { Printer().NewPage(); }
void TVpPrinter::EndDoc() { Printer().EndDoc(); }

// Passes as soon as one visible printer exists; an empty list and a list of hidden printers are
// treated alike. Before throwing it invalidates FIndex, so cached lists are not reused when a
// printer appears later.
void TVpPrinter::CheckNoPrinter() {
  for (DWORD i = 0; i < allInfo_->Count(); ++i)
    if (!(allInfo_->GetAttributes(i) & PRINTER_ATTRIBUTE_HIDDEN)) return;
  FIndex = -1;
  throw EVpPrinterNoPrinter("CheckNoPrinter: No Printer");
}

// Support is read from the working copy's dmFields, not from a fixed table, so a setter that
// changes those bits also changes what passes here.
void TVpPrinter::CheckSupport(TVpPrintCap cap, const char* message) {
  if (!(PrintCaps() & VpCap(cap))) throw EVpPrinterNotSupported(message);
}

// Update() comes first so that the flags describe the printer selected now and not an earlier one.
void TVpPrinter::CheckInfo(TVpAvailInfo info, const char* message) {
  Update();
  if (!(FAvailInfos & VpAv(info))) throw EVpPrinterNoInfo(message);
}

// --- printer choice ---

const std::vector<std::u16string>& TVpPrinter::PrinterNames() {
  CheckNoPrinter();
  // The member is rebuilt on each call, so a reference kept by a caller sees its contents replaced
  // by the next one.
  FPrinterNames = allInfo_->visibleNames();
  return FPrinterNames;
}

// Translates the platform position into one among the visible printers. The match is by name, and
// the hidden printers before it are subtracted: with A, a hidden B, and C selected, i is 2 and
// hidden is 1, giving 1. Without a platform selection or default the result is -1; a hidden
// current printer throws, as does a name that is not in the snapshot.
int TVpPrinter::Index() {
  CheckNoPrinter();
  TPrinter& printer = Printer();
  const int platform = printer.PrinterIndex();
  if (platform == -1) return -1;
  if (platform < static_cast<int>(allInfo_->Count()) &&
      (allInfo_->GetAttributes(static_cast<DWORD>(platform)) & PRINTER_ATTRIBUTE_HIDDEN))
    throw EVpPrinterIllegalIndex("GetIndex: Printers.PrinterIndex is Illegal");
  const std::u16string name = printer.PrinterName();
  int hidden = 0;
  for (DWORD i = 0; i < allInfo_->Count(); ++i) {
    if (allInfo_->GetName(i) == name) return static_cast<int>(i) - hidden;
    if (allInfo_->GetAttributes(i) & PRINTER_ATTRIBUTE_HIDDEN) ++hidden;
  }
  throw EAssertionFailed();
}

// Selects by visible position, or the system default with -1. Choosing the printer that is already
// current returns early and keeps unapplied changes; a real change discards them.
void TVpPrinter::SetIndex(int index) {
  CheckNoPrinter();
  if (index < -1) throw EVPPrinterRangeError("SetIndex: Index is out of Range");
  // A platform printer on a hidden printer (a hidden default, say) has no position among the visible ones:
  // any choice is a change.
  int current = -2;
  // When the current printer is hidden, current stays at -2, which no accepted index can equal.
  try {
    current = Index();
  } catch (const EVpPrinterIllegalIndex&) {
  }
  if (index == current) return;
  TPrinter& printer = Printer();
  if (index == -1) {
    printer.SetPrinterIndex(-1);
  } else {
    int found = -1;
    for (DWORD i = 0, visible = 0; i < allInfo_->Count(); ++i) {
      if (allInfo_->GetAttributes(i) & PRINTER_ATTRIBUTE_HIDDEN) continue;
      // Here the visible position is turned back into a platform one: with A, a hidden B, and C,
      // index 1 stops at i = 2.
      if (static_cast<int>(visible++) == index) {
        found = static_cast<int>(i);
        break;
      }
    }
    if (found < 0) throw EVPPrinterRangeError("SetIndex: Index is out of Range");
    printer.SetPrinterIndex(found);
  }
  // Select again without a device mode: the driver's defaults.
  std::u16string device, driver, port;
  HGLOBAL devMode = 0;
  printer.GetPrinter(device, driver, port, devMode);
  printer.SetPrinter(device, driver, port, 0);
  // Invalidating FIndex makes Update() fetch the lists of the new choice. Dropping the working
  // copy last means that the next settings() call reads the new printer's device mode.
  FIndex = -1;
  Update();
  DiscardModification();
}

// The list is cleared before anything can fail, so a failure leaves it empty. Ports whose names
// differ only in ASCII case are kept once, in the spelling met first.
void TVpPrinter::readPortNames(std::vector<std::u16string>& out) {
  out.clear();
  DWORD needed = 0, returned = 0;
  EnumPortsW(nullptr, 1, nullptr, 0, &needed, &returned);
  if (needed == 0) return;
  std::vector<BYTE> buffer(needed);
  if (!EnumPortsW(nullptr, 1, buffer.data(), needed, &needed, &returned))
    throw EOSError("EnumPortsW", GetLastError());
  const auto* ports = reinterpret_cast<const PORT_INFO_1W*>(buffer.data());
  for (DWORD i = 0; i < returned; ++i) {
    const std::u16string name = ports[i].pName ? ports[i].pName : u"";
    bool seen = false;
    for (const auto& n : out) seen = seen || sameIgnoringCase(n, name);
    if (!seen) out.push_back(name);
  }
}

const std::vector<std::u16string>& TVpPrinter::PortNames() {
  readPortNames(FPortNames);
  return FPortNames;
}

std::u16string TVpPrinter::Port() {
  CheckNoPrinter();
  // Called for its side effect: loading the working copy also fills PortName.
  settings();
  return PortName;
}

void TVpPrinter::SetPort(const std::u16string& port) {
  CheckNoPrinter();
  // The working copy must be loaded before the port is changed, because a later GetSettings()
  // would overwrite PortName, and ApplySettings() refuses to work without a copy.
  settings();
  if (port == PortName) return;
  PortName = port.substr(0, 512);
  FModified = true;
}

// --- working copy ---

DEVMODEW* TVpPrinter::settings() {
  // Loads on demand; an empty buffer is the sign that no working copy exists. The returned pointer
  // leads into pSettings, so it must not be kept across DiscardModification() or another
  // GetSettings().
  if (pSettings.empty()) GetSettings();
  return reinterpret_cast<DEVMODEW*>(pSettings.data());
}

// Returns with the device mode locked, so each call has to be paired with ReleaseInfo(), or with
// SetInfo(), which releases as well. The handle, and with it pDevMode, can still be null after the
// second attempt; callers that need the contents test for that.
TVpPrinterInfo TVpPrinter::GetInfo() {
  TPrinter& printer = Printer();
  TVpPrinterInfo info;
  printer.GetPrinter(info.Device, info.Driver, info.Port, info.hDevMode);
  if (!info.hDevMode) {
    printer.SetPrinterIndex(printer.PrinterIndex());
    printer.GetPrinter(info.Device, info.Driver, info.Port, info.hDevMode);
  }
  info.pDevMode = info.hDevMode ? static_cast<DEVMODEW*>(GlobalLock(info.hDevMode)) : nullptr;
  return info;
}

void TVpPrinter::ReleaseInfo(TVpPrinterInfo& info) {
  if (info.hDevMode && info.pDevMode) GlobalUnlock(info.hDevMode);
  // Clearing the pointer keeps a second release from unlocking the block twice.
  info.pDevMode = nullptr;
}

void TVpPrinter::GetSettings() {
  // Emptied first, so a failure leaves no half-valid copy and the next settings() call tries
  // again.
  pSettings.clear();
  TVpPrinterInfo info = GetInfo();
  const SIZE_T size = info.hDevMode ? GlobalSize(info.hDevMode) : 0;
  if (size == 0 || !info.pDevMode) {
    ReleaseInfo(info);
    throw EAssertionFailed();
  }
  // The whole memory block is copied, not just sizeof(DEVMODEW), because drivers may keep private
  // data behind the public structure.
  pSettings.assign(reinterpret_cast<const BYTE*>(info.pDevMode), reinterpret_cast<const BYTE*>(info.pDevMode) + size);
  PortName = info.Port.substr(0, 512);
  ReleaseInfo(info);
}

// Lets the driver check and merge the device mode in place, then returns it to the platform
// object. A failure is held back until the end, so the block is unlocked and handed to
// SetPrinter() on every road before the exception goes out.
void TVpPrinter::SetInfo(TVpPrinterInfo& info) {
  std::exception_ptr failure;
  HANDLE h = nullptr;
  if (!OpenPrinterW(info.Device.c_str(), &h, nullptr)) {
    failure = std::make_exception_ptr(EAssertionFailed());
  } else {
    if (!info.pDevMode ||
        DocumentPropertiesW(nullptr, h, info.Device.c_str(), info.pDevMode, info.pDevMode,
                            DM_IN_BUFFER | DM_OUT_BUFFER) < 0)
      failure = std::make_exception_ptr(EAssertionFailed());
    ClosePrinter(h);
  }
  // The lock is given up before the handle passes to SetPrinter(), which takes ownership of it.
  ReleaseInfo(info);
  Printer().SetPrinter(info.Device, info.Driver, info.Port, info.hDevMode);
  if (failure) std::rethrow_exception(failure);
}

// Does nothing without pending changes. The working copy goes into the printer's own device mode
// and SetInfo() passes that through the driver. Afterwards the copy is empty, so the next getter
// reads back what the driver actually accepted.
void TVpPrinter::ApplySettings() {
  if (!FModified) return;
  if (pSettings.empty()) throw EAssertionFailed("ApplySettings; No Setteing Info");
  TVpPrinterInfo info = GetInfo();
  try {
    const SIZE_T size = info.hDevMode ? GlobalSize(info.hDevMode) : 0;
    if (size == 0 || !info.pDevMode) throw EAssertionFailed("ApplySettings; Devmode Size Should be greater than 0");
    // Both blocks come from the same printer; never copy past either.
    std::memcpy(info.pDevMode, pSettings.data(), std::min<size_t>(size, pSettings.size()));
    info.Port = PortName;
    DiscardModification();
    // The cached lists were asked for with the old port and device mode, so they have to be loaded
    // again.
    FIndex = -1;
  } catch (...) {
    // On this road too the info goes back through SetInfo(), since otherwise the device mode would
    // remain locked.
    SetInfo(info);
    throw;
  }
  SetInfo(info);
}

void TVpPrinter::DiscardModification() {
  pSettings.clear();
  FModified = false;
}

// Throws away unapplied changes and reloads the lists even if the selected printer is the same.
void TVpPrinter::ForceUpdate() {
  DiscardModification();
  FIndex = -1;
  Update();
}

TVpPrintCaps TVpPrinter::PrintCaps() {
  CheckNoPrinter();
  const DWORD fields = settings()->dmFields;
  TVpPrintCaps caps = 0;
  // Sets the bit of each capability whose entry in kCapBits is present in dmFields.
  for (int c = 0; c <= vpPcDitherType; ++c)
    if (fields & kCapBits[c]) caps |= VpCap(static_cast<TVpPrintCap>(c));
  return caps;
}

TVpAvailInfos TVpPrinter::AvailInfos() {
  CheckNoPrinter();
  Update();
  return FAvailInfos;
}

// --- lists ---

void TVpPrinter::GetPaperSizes(const TVpPrinterInfo& info) {
  // The three lists are parallel, with one index naming the same paper in each. They are emptied
  // first, so a driver that reports no papers leaves none from the previous printer behind.
  pPaperNumbers.clear();
  FPaperNames.clear();
  FPaperMMSizes.clear();
  const int count = DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_PAPERS, nullptr, info.pDevMode);
  if (count <= 0) return;
  if (rangeChecks_ && count > 10001) throw ERangeError();
  // The flag is set only once the driver has reported at least one paper; CheckInfo() relies on
  // it.
  FAvailInfos |= VpAv(vpAvPaperSize);
  const size_t n = static_cast<size_t>(count);
  std::vector<WORD> numbers(n);
  DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_PAPERS, reinterpret_cast<LPWSTR>(numbers.data()),
                      info.pDevMode);
  // Each name has a fixed slot of 64 units, so the one for paper 2 starts at unit 128. The buffers
  // start zeroed, and a slot the driver leaves unfilled reads as an empty name.
  std::vector<char16_t> names(n * 64);
  DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_PAPERNAMES, names.data(), info.pDevMode);
  // The sizes are in tenths of a millimetre, so A4 upright is 2100 by 2970.
  std::vector<POINTL> sizes(n);
  DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_PAPERSIZE, reinterpret_cast<LPWSTR>(sizes.data()),
                      info.pDevMode);
  for (size_t i = 0; i < n; ++i) {
    pPaperNumbers.push_back(numbers[i]);
    FPaperNames.push_back(slotText(&names[i * 64], 64));
    FPaperMMSizes.push_back({sizes[i].x, sizes[i].y});
  }
}

void TVpPrinter::GetBins(const TVpPrinterInfo& info) {
  pBinNumbers.clear();
  FBinNames.clear();
  const int count = DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_BINS, nullptr, info.pDevMode);
  if (count <= 0) return;
  FAvailInfos |= VpAv(vpAvBin);
  const size_t n = static_cast<size_t>(count);
  std::vector<WORD> numbers(n);
  DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_BINS, reinterpret_cast<LPWSTR>(numbers.data()),
                      info.pDevMode);
  // Bin names have shorter slots than paper names, 24 units each: the name of bin 3 starts at unit
  // 72.
  std::vector<char16_t> names(n * 24);
  DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_BINNAMES, names.data(), info.pDevMode);
  pBinNumbers = numbers;
  for (size_t i = 0; i < n; ++i) FBinNames.push_back(slotText(&names[i * 24], 24));
}

void TVpPrinter::GetResolutions(const TVpPrinterInfo& info) {
  pResolutions.clear();
  FNumResolutions =
      DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_ENUMRESOLUTIONS, nullptr, info.pDevMode);
  if (FNumResolutions <= 0) {
    // The query may answer -1 for failure; storing 0 keeps the count in agreement with the empty
    // list.
    FNumResolutions = 0;
    return;
  }
  FAvailInfos |= VpAv(vpAvQuality);
  std::vector<LONG> pairs(static_cast<size_t>(FNumResolutions) * 2);
  if (DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_ENUMRESOLUTIONS,
                          reinterpret_cast<LPWSTR>(pairs.data()), info.pDevMode) == -1)
    throw EAssertionFailed();
  // The driver delivers x and y alternately: with two resolutions there are four numbers, and the
  // second pair is pairs[2] and pairs[3].
  for (int i = 0; i < FNumResolutions; ++i) pResolutions.push_back({pairs[2 * i], pairs[2 * i + 1]});
}

void TVpPrinter::GetMaxCopiesInfo(const TVpPrinterInfo& info) {
  const int copies = DeviceCapabilitiesW(info.Device.c_str(), info.Port.c_str(), DC_COPIES, nullptr, info.pDevMode);
  // If the driver gives no figure, FMaxCopies keeps its former value, but the missing flag makes
  // MaxCopies() throw before it is read.
  if (copies > 0) {
    FAvailInfos |= VpAv(vpAvMaxCopies);
    FMaxCopies = copies;
  }
}

// Loads the capability lists when the platform position differs from the one they were loaded for,
// and is otherwise cheap enough to call from each getter. It compares positions only: a change of
// port or device mode goes unnoticed unless FIndex is set to -1, as ApplySettings() does.
void TVpPrinter::Update() {
  const int platform = Printer().PrinterIndex();
  if (platform == FIndex) return;
  FIndex = platform;
  PrintCaps();
  FAvailInfos = 0;
  TVpPrinterInfo info = GetInfo();
  try {
    GetPaperSizes(info);
    GetBins(info);
    GetResolutions(info);
    GetMaxCopiesInfo(info);
  } catch (...) {
    ReleaseInfo(info);
    // Some lists may be filled and others not; invalidating the index makes the next call load
    // them all again.
    FIndex = -1;
    throw;
  }
  ReleaseInfo(info);
}

// The guards run in the order that the list getters below share: a visible printer, support in the
// device mode, then a list from the driver. Each has its own exception type, so a caller can tell
// which one failed.
int TVpPrinter::NumPaperSizes() {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "GetNumPaperSize: PaperSize is not Supported");
  CheckInfo(vpAvPaperSize, "GetNumPaperSizes: No Papersize Info Available");
  return static_cast<int>(pPaperNumbers.size());
}

const std::vector<std::u16string>& TVpPrinter::PaperSizeNames() {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "GetPaperSizeNames: PaperSize is not Supported");
  CheckInfo(vpAvPaperSize, "E59202: GetPaperSizeNames: No Papersize Info Available");
  return FPaperNames;
}

WORD TVpPrinter::GetPaperSizeNumbers(int index) {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "GetPaperSizeNumber: PaperSize is not Supported");
  CheckInfo(vpAvPaperSize, "GetNumPaperSizeNumbers: No Papersize Info Available");
  if (index < 0 || index >= static_cast<int>(pPaperNumbers.size()))
    throw EVPPrinterRangeError("GetPaperNumbers: Index is our of range");
  return pPaperNumbers[static_cast<size_t>(index)];
}

TVpSize TVpPrinter::GetPaperMMSize(int index) {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "Printer.GetPaperMMSize: PaperMMSize is not Supported");
  // Uses Update() alone and not CheckInfo(): a driver without papers leaves the list empty, so any
  // index ends in ERangeError.
  Update();
  if (index < 0 || index >= static_cast<int>(FPaperMMSizes.size())) throw ERangeError();
  return FPaperMMSizes[static_cast<size_t>(index)];
}

// Finds the first listed paper whose number equals the one in the working copy. It throws when the
// current paper is not in the driver's list, as can happen with a user-defined size.
int TVpPrinter::PaperSizeIndex() {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "GetPaperSizeIndex: PaperSize is not Supported");
  CheckInfo(vpAvPaperSize, "GetPaperSizeIndex: No Papersize Info Available");
  const int number = settings()->dmPaperSize;
  for (size_t i = 0; i < pPaperNumbers.size(); ++i)
    if (pPaperNumbers[i] == number) return static_cast<int>(i);
  throw EVPPrinterPaperSizeError("GetPaperSizeIndex: Cannot Get Paper Index");
}

void TVpPrinter::SetPaperSizeIndex(int index) {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "SetPaperSizeIndex: PaperSize is not Supported");
  CheckInfo(vpAvPaperSize, "SetPaperSizeIndex: No Papersize Info Available");
  if (index < 0 || index >= static_cast<int>(pPaperNumbers.size()))
    throw EVPPrinterPaperSizeError("SetPaperSizeIndex: No such PaperSize Index");
  // Goes through the number setter so that a leftover user extent is cleared in the same way.
  SetPaperSizeNumber(pPaperNumbers[static_cast<size_t>(index)]);
}

bool TVpPrinter::HasPaperSizeNumber(int number) {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "HasPaperNumber: PaperSize is not Supported");
  CheckInfo(vpAvPaperSize, "HasPapserSizeNumber: No PaperSize Info Available");
  for (WORD n : pPaperNumbers)
    if (n == number) return true;
  return false;
}

int TVpPrinter::PaperSizeNumber() {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "GetPaperSizeNumber: PaperSize is not Supported");
  return settings()->dmPaperSize;
}

void TVpPrinter::SetPaperSizeNumber(int number) {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "Error:65178934589:SetPaperSizeNumber: PaperSize is not Supported");
  const SHORT value = field16(number, rangeChecks_);
  DEVMODEW* dm = settings();
  if (dm->dmPaperSize != value) {
    dm->dmPaperSize = value;
    FModified = true;
  }
  // Length and width fields take precedence over the paper number in a device mode, so for a
  // standard paper they must be switched off. This is tested apart from the number because they
  // can be left over even when the number does not change. Afterwards UserPaperExtent() throws, as
  // those capabilities are gone from dmFields.
  if (value != DMPAPER_USER && (dm->dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH))) {
    dm->dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);
    FModified = true;
  }
}

TVpSize TVpPrinter::UserPaperExtent() {
  CheckNoPrinter();
  // All three fields must be active and the paper must be the user-defined one; otherwise the
  // stored width and length do not describe the current sheet.
  const TVpPrintCaps need = VpCap(vpPcPaperSize) | VpCap(vpPcPaperlength) | VpCap(vpPcPaperWidth);
  DEVMODEW* dm = settings();
  if ((PrintCaps() & need) != need || dm->dmPaperSize != DMPAPER_USER)
    throw EVpPrinterNoUserPaperExtent("GetUserpaperExtent: Cannot Get User paper Extent");
  return {dm->dmPaperWidth, dm->dmPaperLength};
}

void TVpPrinter::SetUserPaperExtent(TVpSize extent) {
  CheckNoPrinter();
  CheckSupport(vpPcPaperSize, "SetpaperExtent: PaperSize is not Supported");
  // Both values are converted before anything is written, so a range error leaves the working copy
  // untouched. In tenths of a millimetre the upper limit of 32767 is a little under 3.28 metres.
  const SHORT width = field16(extent.cx, rangeChecks_), length = field16(extent.cy, rangeChecks_);
  DEVMODEW* dm = settings();
  dm->dmPaperSize = DMPAPER_USER;
  dm->dmPaperWidth = width;
  dm->dmPaperLength = length;
  // Switching on these bits is what makes the driver use the extent, and what lets
  // UserPaperExtent() read it back.
  dm->dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  FModified = true;
}

int TVpPrinter::NumBins() {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "GetNumBins: Bin is not Supported");
  CheckInfo(vpAvBin, "GetNumBins: No Bin Info Available");
  return static_cast<int>(pBinNumbers.size());
}

const std::vector<std::u16string>& TVpPrinter::BinNames() {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "GetBinNames: Bin is not Supported");
  CheckInfo(vpAvBin, "GetBinNames: No Bin Info Available");
  return FBinNames;
}

WORD TVpPrinter::GetBinNumbers(int index) {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "GetBunNumbers: Bin is not Supported");
  CheckInfo(vpAvBin, "GetBinNumbers: No Bin Info Available");
  if (index < 0 || index >= static_cast<int>(pBinNumbers.size()))
    throw EVPPrinterRangeError("GetBunNumbers: Index is our of range");
  return pBinNumbers[static_cast<size_t>(index)];
}

int TVpPrinter::BinIndex() {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "GetBinIndex: Bin is not Supported");
  CheckInfo(vpAvBin, "GetBinIndex: No Bin Info Available");
  const int number = settings()->dmDefaultSource;
  // Searches from the end, so the last of several bins with the same number wins: for the numbers
  // 7, 4, 7 and the current bin 7 the result is 2. Testing before the decrement keeps the unsigned
  // index from wrapping at 0.
  for (size_t i = pBinNumbers.size(); i-- > 0;)
    if (pBinNumbers[i] == number) return static_cast<int>(i);
  throw EVpPrinterBinError("GetBinIndex: Cannot Get Bin Index");
}

void TVpPrinter::SetBinIndex(int index) {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "SetBinIndex: Bin is not Supported");
  CheckInfo(vpAvBin, "SetBinIndex: No Bin Info Available");
  if (index < 0 || index >= static_cast<int>(pBinNumbers.size()))
    throw EVpPrinterBinError("SetBinIndex: No such Bin Index");
  SetBinNumber(pBinNumbers[static_cast<size_t>(index)]);
}

bool TVpPrinter::HasBinNumber(int number) {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "SetBin: Bin is not Supported");
  CheckInfo(vpAvBin, "HasBinNumber: No Bin Info Available");
  for (WORD n : pBinNumbers)
    if (n == number) return true;
  return false;
}

int TVpPrinter::BinNumber() {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "GetBinNumber: Bin is not Supported");
  return settings()->dmDefaultSource;
}

void TVpPrinter::SetBinNumber(int number) {
  CheckNoPrinter();
  CheckSupport(vpPcDefaultSource, "SetBinNumber: Bin is not Supported");
  const SHORT value = field16(number, rangeChecks_);
  DEVMODEW* dm = settings();
  // An unchanged value does not mark the copy as modified, so ApplySettings() has no work to do
  // for it.
  if (dm->dmDefaultSource != value) {
    dm->dmDefaultSource = value;
    FModified = true;
  }
}

int TVpPrinter::NumQualities() {
  CheckNoPrinter();
  CheckSupport(vpPcPrintQuality, "GetNumQualities: PrintQuality is not Supported");
  CheckInfo(vpAvQuality, "GetNumQualities: No Quality Info Available");
  return FNumResolutions;
}

TVpSize TVpPrinter::GetQualities(int index) {
  CheckNoPrinter();
  CheckSupport(vpPcPrintQuality, "GetQualities: PrintQuality is not Supported");
  CheckInfo(vpAvQuality, "GetQualities: No Quality Info Available");
  if (index < 0 || index >= static_cast<int>(pResolutions.size()))
    throw EVPPrinterRangeError("GetQualities: Index is our of range");
  return pResolutions[static_cast<size_t>(index)];
}

TVpSize TVpPrinter::Quality() {
  CheckNoPrinter();
  CheckSupport(vpPcPrintQuality, "GetQuality: PrintQuality is not Supported");
  const DEVMODEW* dm = settings();
  const LONG cx = dm->dmPrintQuality;
  // A negative quality is a level and not a resolution, so it has no y value: -4 gives -4 and 0. A
  // resolution of 600 gives 600 and the stored y value, or 0 when the y field is not active.
  const LONG cy = cx > 0 && (dm->dmFields & DM_YRESOLUTION) ? dm->dmYResolution : 0;
  return {cx, cy};
}

void TVpPrinter::SetQuality(TVpSize quality) {
  CheckNoPrinter();
  CheckSupport(vpPcPrintQuality, "SetQuality: PrintQuality is not Supported");
  // The y resolution is written, and so checked, only beside a resolution; a quality level has none.
  const SHORT cx = field16(quality.cx, rangeChecks_), cy = cx > 0 ? field16(quality.cy, rangeChecks_) : 0;
  DEVMODEW* dm = settings();
  dm->dmPrintQuality = cx;
  if (cx <= 0) {
    dm->dmYResolution = 0;
    // For a quality level the y field is switched off too, so a resolution set earlier does not
    // linger beside it.
    dm->dmFields &= ~DM_YRESOLUTION;
  } else {
    dm->dmYResolution = cy;
    dm->dmFields |= DM_YRESOLUTION;
  }
  FModified = true;
}

int TVpPrinter::MaxCopies() {
  CheckNoPrinter();
  CheckSupport(vpPcCopies, "GetMaxCopies: Copies is not Supported");
  CheckInfo(vpAvMaxCopies, "GetMaxCopies: No MaxCopies Info Available");
  // Without range checks the low 16 bits are returned, so 70000 comes back as 4464; with them the
  // same figure throws.
  if (!rangeChecks_) return FMaxCopies & 0xFFFF;
  if (FMaxCopies > 65535) throw ERangeError();
  return FMaxCopies;
}

int TVpPrinter::Copies() {
  CheckNoPrinter();
  CheckSupport(vpPcCopies, "GetCopies: Copies not Supported");
  const int copies = settings()->dmCopies;
  // The field is signed, so unchecked reading turns a stored -1 into 65535, whereas checked
  // reading throws.
  if (!rangeChecks_) return static_cast<WORD>(copies);
  if (copies < 0) throw ERangeError();
  return copies;
}

void TVpPrinter::SetCopies(int copies) {
  CheckNoPrinter();
  CheckSupport(vpPcCopies, "SetCopies: Copies not Supported");
  // Zero copies is refused regardless of rangeChecks_; field16() would let it through.
  if (copies == 0) throw EVPPrinterRangeError("SetCopies: Too Small Copies");
  const SHORT value = field16(copies, rangeChecks_);
  DEVMODEW* dm = settings();
  if (dm->dmCopies != value) {
    dm->dmCopies = value;
    FModified = true;
  }
}

bool TVpPrinter::Collate() {
  CheckNoPrinter();
  CheckSupport(vpPcCollate, "GetCollate: Collate is not Supported");
  return settings()->dmCollate == 1;
}

void TVpPrinter::SetCollate(bool on) {
  CheckNoPrinter();
  CheckSupport(vpPcCollate, "SetCollate: Collate is not Supported");
  DEVMODEW* dm = settings();
  // Only the exact opposite value is switched. A field holding neither 0 nor 1 stays as the driver
  // left it, and the copy is not marked as modified.
  if ((on && dm->dmCollate == 0) || (!on && dm->dmCollate == 1)) {
    dm->dmCollate = on ? 1 : 0;
    FModified = true;
  }
}

bool TVpPrinter::Color() {
  CheckNoPrinter();
  CheckSupport(vpPcColor, "GetColor: Color is not Supported");
  return settings()->dmColor == 2;
}

void TVpPrinter::SetColor(bool on) {
  CheckNoPrinter();
  CheckSupport(vpPcColor, "SetColor: Color is not Supported");
  DEVMODEW* dm = settings();
  // In this field 2 stands for colour and 1 for monochrome; as with collation, any other value is
  // left alone.
  if ((on && dm->dmColor == 1) || (!on && dm->dmColor == 2)) {
    dm->dmColor = on ? 2 : 1;
    FModified = true;
  }
}

TVpDuplex TVpPrinter::Duplex() {
  CheckNoPrinter();
  CheckSupport(vpPcDuplex, "GetDuplex: Duplex is not Supported");
  switch (settings()->dmDuplex) {
    case 1: return vpDupSimplex;
    case 3: return vpDupHorizontal;
    // The device mode uses 1 for simplex, 2 for vertical and 3 for horizontal; a value outside
    // these is reported as vertical too.
    default: return vpDupVertical;
  }
}

void TVpPrinter::SetDuplex(TVpDuplex duplex) {
  CheckNoPrinter();
  CheckSupport(vpPcDuplex, "SetDuplex: Duplex is not Supported");
  const SHORT value = duplex == vpDupSimplex ? 1 : duplex == vpDupHorizontal ? 3 : 2;
  DEVMODEW* dm = settings();
  if (dm->dmDuplex != value) {
    dm->dmDuplex = value;
    FModified = true;
  }
}

int TVpPrinter::Scale() {
  CheckNoPrinter();
  // A printer without scaling counts as 100 percent and does not throw, because MMPaperExtent()
  // multiplies by this value for any printer.
  if (!(PrintCaps() & VpCap(vpPcScale))) return 100;
  const int scale = settings()->dmScale;
  if (!rangeChecks_) return static_cast<WORD>(scale);
  if (scale < 0) throw ERangeError();
  return scale;
}

void TVpPrinter::SetScale(int scale) {
  CheckNoPrinter();
  CheckSupport(vpPcScale, "SetScale: Scale is not Supported");
  const SHORT value = field16(scale, rangeChecks_);
  DEVMODEW* dm = settings();
  if (dm->dmScale != value) {
    dm->dmScale = value;
    FModified = true;
  }
}

TVpPaperOrientation TVpPrinter::Orientation() {
  CheckNoPrinter();
  CheckSupport(vpPcOrientation, "GetOrientation: Orientation is not Supported");
  // Anything but 1 is reported as landscape.
  return settings()->dmOrientation == 1 ? vpOrPortrait : vpOrLandScape;
}

void TVpPrinter::SetOrientation(TVpPaperOrientation orientation) {
  CheckNoPrinter();
  CheckSupport(vpPcOrientation, "SetOrientation: Orientation is not Supported");
  const SHORT value = orientation == vpOrPortrait ? 1 : 2;
  DEVMODEW* dm = settings();
  if (dm->dmOrientation != value) {
    dm->dmOrientation = value;
    FModified = true;
  }
}

// --- measurements ---

TVpSize TVpPrinter::PageExtent() {
  CheckNoPrinter();
  HDC dc = Handle();
  // The printable area in dots; PaperExtent() gives the whole sheet, unprintable margins included.
  return {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
}

TVpSize TVpPrinter::MMPageExtent() {
  CheckNoPrinter();
  HDC dc = Handle();
  // The device reports whole millimetres; multiplying by 10 gives tenths, the same unit as the
  // paper sizes.
  return {mulChecked(GetDeviceCaps(dc, HORZSIZE), 10), mulChecked(GetDeviceCaps(dc, VERTSIZE), 10)};
}

TVpSize TVpPrinter::DPI() {
  CheckNoPrinter();
  HDC dc = Handle();
  return {GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
}

TVpSize TVpPrinter::PaperExtent() {
  CheckNoPrinter();
  HDC dc = Handle();
  return {GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT)};
}

// The physical sheet in tenths of a millimetre, adjusted by the scale. An inch is 254 tenths, so
// 4960 dots at 600 dpi and 100 percent give 4960 * 254 * 100 / 600 / 100 = 2099, cut off and not
// rounded.
TVpSize TVpPrinter::MMPaperExtent() {
  CheckNoPrinter();
  const int scale = Scale();
  HDC dc = Handle();
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  // A zero resolution would divide by zero below, so it is reported with the same exception type
  // as an overflow.
  if (dpiX == 0 || dpiY == 0) throw EIntOverflow();
  // Multiplying before dividing keeps precision but needs room: at 100 percent, more than 84546
  // dots overflow an int and throw.
  const int cx = mulChecked(mulChecked(GetDeviceCaps(dc, PHYSICALWIDTH), 254), scale) / dpiX / 100;
  const int cy = mulChecked(mulChecked(GetDeviceCaps(dc, PHYSICALHEIGHT), 254), scale) / dpiY / 100;
  return {cx, cy};
}

TVpSize TVpPrinter::Offset() {
  CheckNoPrinter();
  HDC dc = Handle();
  // The distance in dots from the sheet's corner to the start of the printable area.
  return {GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)};
}

int TVpPrinter::ColorBitCount() {
  CheckNoPrinter();
  HDC dc = Handle();
  // Colour depth is spread over planes on some devices: 1 bit on each of 4 planes counts as 4.
  return mulChecked(GetDeviceCaps(dc, BITSPIXEL), GetDeviceCaps(dc, PLANES));
}

// --- system changes ---

void TVpPrinter::AppHook(UINT message) {
  if (message != kWmWinIniChange) return;
  auto fresh = std::make_unique<TVpAllPrintersInfo>();
  if (fresh->Compare(*allInfo_)) {
    const std::vector<std::u16string> before = FPortNames;
    readPortNames(FPortNames);
    if (before != FPortNames && OnSystemChanged) OnSystemChanged();
    return;
  }
  // The platform object and the snapshot are renewed together because Index() and SetIndex() use
  // positions of one in the other. Unapplied changes belong to the old selection and are dropped.
  ResetPrinter();
  allInfo_ = std::move(fresh);
  FIndex = -1;
  DiscardModification();
  // Runs last, so a listener that queries this object already sees the new list.
  if (OnSystemChanged) OnSystemChanged();
}

TVpPrinter& VpPrinter() {
  // Created on the first call, which is therefore when the printer list is first read; later calls
  // share the same object and its working copy.
  static TVpPrinter printer;
  return printer;
}

}  // namespace lmp
