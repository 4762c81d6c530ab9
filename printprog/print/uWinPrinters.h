// The installed printers as the printer wrapper numbers them: a snapshot of the spooler's printer records,
// of which the wrapper offers those without the hidden attribute.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win/types.h"

struct DEVMODEW;

namespace lmp {

// A failed system call with its error number.
class EOSError : public std::runtime_error {
 public:
  EOSError(const std::string& call, DWORD code);
  DWORD ErrorCode;
};

class TVpAllPrintersInfo {
 public:
  // Takes the snapshot: level 4 of the local printers and connections on Windows NT systems, else level 5 of
  // the local printers. Throws EOSError when the spooler cannot fill the records.
  TVpAllPrintersInfo();

  DWORD Level = 4;
  DWORD Count() const { return static_cast<DWORD>(records_.size()); }
  const std::u16string& GetName(DWORD index) const { return records_.at(index).name; }
  DWORD GetAttributes(DWORD index) const { return records_.at(index).attributes; }
  // Same count, and position by position the same names (exact) and attributes.
  bool Compare(const TVpAllPrintersInfo& other) const;

  // The wrapper's printer list: the names of the records without the hidden attribute, in snapshot order.
  std::vector<std::u16string> visibleNames() const;
  // The wrapper's index of the printer: its position among the records without the hidden attribute; -1
  // when no such record has the name.
  int visibleIndexOf(const std::u16string& name) const;

 private:
  struct Record {
    std::u16string name;
    DWORD attributes = 0;
  };
  std::vector<Record> records_;
};

// The printer wrapper's errors; every one carries its fixed message.
class EVpPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EVPPrinterRangeError : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVPPrinterPaperSizeError : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVpPrinterBinError : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVpPrinterNoPrinter : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVpPrinterNotSupported : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVpPrinterNoInfo : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVpPrinterIllegalIndex : public EVpPrinter { using EVpPrinter::EVpPrinter; };
class EVpPrinterNoUserPaperExtent : public EVpPrinter { using EVpPrinter::EVpPrinter; };

// A value outside a 16-bit field or a list.
class ERangeError : public std::out_of_range {
 public:
  ERangeError() : std::out_of_range("Range check error") {}
};
class EIntOverflow : public std::overflow_error {
 public:
  EIntOverflow() : std::overflow_error("Integer overflow") {}
};
// A broken internal expectation (no device mode, a driver that refuses its own device mode, ...).
class EAssertionFailed : public std::logic_error {
 public:
  explicit EAssertionFailed(const std::string& message = "Assertion failed") : std::logic_error(message) {}
};

enum TVpPrintCap {
  vpPcOrientation, vpPcPaperSize, vpPcPaperlength, vpPcPaperWidth, vpPcScale, vpPcCopies, vpPcDefaultSource,
  vpPcPrintQuality, vpPcColor, vpPcDuplex, vpPcYResolution, vpPcTTOption, vpPcCollate, vpPcFormName,
  vpPcLogPixels, vpPcMediaType, vpPcDitherType
};
// One bit per TVpPrintCap ordinal.
using TVpPrintCaps = uint32_t;
constexpr TVpPrintCaps VpCap(TVpPrintCap c) { return 1u << c; }

enum TVpPaperOrientation { vpOrPortrait, vpOrLandScape };
enum TVpDuplex { vpDupSimplex, vpDupHorizontal, vpDupVertical };
enum TVpAvailInfo { vpAvPaperSize, vpAvBin, vpAvQuality, vpAvMaxCopies };
using TVpAvailInfos = uint32_t;
constexpr TVpAvailInfos VpAv(TVpAvailInfo a) { return 1u << a; }

struct TVpSize {
  LONG cx = 0, cy = 0;
  bool operator==(const TVpSize&) const = default;
};

// The current printer of the platform printer object, its device mode locked while the record is in use.
struct TVpPrinterInfo {
  std::u16string Device, Driver, Port;
  HGLOBAL hDevMode = 0;
  DEVMODEW* pDevMode = nullptr;
};

// Typed access to the current printer of Printer(): the visible printers, the driver's lists and the
// settings of the device mode, edited on a working copy and written back in one step by ApplySettings.
class TVpPrinter {
 public:
  // Without range checks (the lister's wrapper) a 16-bit field takes the value's low 16 bits, Copies, Scale
  // and MaxCopies read as unsigned 16-bit values and a printer's paper list has no bound but its length.
  explicit TVpPrinter(bool rangeChecks = true);
  ~TVpPrinter();
  TVpPrinter(const TVpPrinter&) = delete;
  TVpPrinter& operator=(const TVpPrinter&) = delete;

  // Job control on the platform printer object.
  HDC Handle();
  bool Printing() const;
  void BeginDoc(const std::u16string& title);
  void Abort();
  void Newpage();
  void EndDoc();

  // The printers without the hidden attribute, in snapshot order.
  const std::vector<std::u16string>& PrinterNames();
  // Position of the current printer within PrinterNames; -1 for none.
  int Index();
  void SetIndex(int index);
  const std::vector<std::u16string>& PortNames();
  std::u16string Port();
  void SetPort(const std::u16string& port);

  TVpPrintCaps PrintCaps();
  TVpAvailInfos AvailInfos();

  int NumPaperSizes();
  const std::vector<std::u16string>& PaperSizeNames();
  WORD GetPaperSizeNumbers(int index);
  TVpSize GetPaperMMSize(int index);
  int PaperSizeIndex();
  void SetPaperSizeIndex(int index);
  bool HasPaperSizeNumber(int number);
  int PaperSizeNumber();
  void SetPaperSizeNumber(int number);
  TVpSize UserPaperExtent();
  void SetUserPaperExtent(TVpSize extent);

  int NumBins();
  const std::vector<std::u16string>& BinNames();
  WORD GetBinNumbers(int index);
  int BinIndex();
  void SetBinIndex(int index);
  bool HasBinNumber(int number);
  int BinNumber();
  void SetBinNumber(int number);

  int NumQualities();
  TVpSize GetQualities(int index);
  TVpSize Quality();
  void SetQuality(TVpSize quality);

  int MaxCopies();
  int Copies();
  void SetCopies(int copies);
  bool Collate();
  void SetCollate(bool on);
  bool Color();
  void SetColor(bool on);
  TVpDuplex Duplex();
  void SetDuplex(TVpDuplex duplex);
  int Scale();
  void SetScale(int scale);
  TVpPaperOrientation Orientation();
  void SetOrientation(TVpPaperOrientation orientation);

  // Measurements of the platform printer's device context.
  TVpSize PageExtent();
  TVpSize MMPageExtent();
  TVpSize DPI();
  TVpSize PaperExtent();
  TVpSize MMPaperExtent();
  TVpSize Offset();
  int ColorBitCount();

  TVpPrinterInfo GetInfo();
  void ReleaseInfo(TVpPrinterInfo& info);
  void ApplySettings();
  void DiscardModification();
  void ForceUpdate();
  bool Modified() const { return FModified; }

  // Raised after a system change of printers or ports.
  std::function<void()> OnSystemChanged;
  // The main window's messages: WM_WININICHANGE takes a new snapshot. Never consumes the message.
  void AppHook(UINT message);

  const TVpAllPrintersInfo& AllInfo() const { return *allInfo_; }

 private:
  void CheckNoPrinter();
  void CheckSupport(TVpPrintCap cap, const char* message);
  void CheckInfo(TVpAvailInfo info, const char* message);
  DEVMODEW* settings();
  void GetSettings();
  void SetInfo(TVpPrinterInfo& info);
  void GetPaperSizes(const TVpPrinterInfo& info);
  void GetBins(const TVpPrinterInfo& info);
  void GetResolutions(const TVpPrinterInfo& info);
  void GetMaxCopiesInfo(const TVpPrinterInfo& info);
  void Update();
  void readPortNames(std::vector<std::u16string>& out);

  std::unique_ptr<TVpAllPrintersInfo> allInfo_;
  std::vector<WORD> pPaperNumbers;
  std::vector<std::u16string> FPaperNames;
  std::vector<TVpSize> FPaperMMSizes;
  std::vector<WORD> pBinNumbers;
  std::vector<std::u16string> FBinNames;
  std::vector<TVpSize> pResolutions;
  int FNumResolutions = 0;
  std::vector<std::u16string> FPrinterNames;
  std::vector<std::u16string> FPortNames;
  int FMaxCopies = 0;
  int FIndex = -1;
  TVpAvailInfos FAvailInfos = 0;
  bool FModified = false;
  std::vector<BYTE> pSettings;  // empty: no working copy
  std::u16string PortName;
  bool rangeChecks_;
};

// The one wrapper of the process.
TVpPrinter& VpPrinter();

}  // namespace lmp
