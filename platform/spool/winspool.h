// The print spooler of the simulated machine: printers, their device modes and capabilities, printer data,
// drivers, forms and ports.
//
// Records returned in caller buffers are packed as Windows packs them: the fixed records first, then the
// strings (and device modes) they point to, all inside the caller's buffer. Records that hold pointers have
// 64-bit pointer fields here, so their sizes are those of 64-bit Windows (PRINTER_INFO_4W is 24 bytes, not 12).
// The two-call size protocol holds everywhere: a call with too small a buffer fails with
// ERROR_INSUFFICIENT_BUFFER and reports the bytes needed through pcbNeeded.
#pragma once

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "platform/win/types.h"

// EnumPrinters flags
inline constexpr DWORD PRINTER_ENUM_DEFAULT = 0x00000001;
inline constexpr DWORD PRINTER_ENUM_LOCAL = 0x00000002;
inline constexpr DWORD PRINTER_ENUM_CONNECTIONS = 0x00000004;
inline constexpr DWORD PRINTER_ENUM_FAVORITE = 0x00000004;
inline constexpr DWORD PRINTER_ENUM_NAME = 0x00000008;
inline constexpr DWORD PRINTER_ENUM_REMOTE = 0x00000010;
inline constexpr DWORD PRINTER_ENUM_SHARED = 0x00000020;
inline constexpr DWORD PRINTER_ENUM_NETWORK = 0x00000040;
inline constexpr DWORD PRINTER_ENUM_EXPAND = 0x00004000;
inline constexpr DWORD PRINTER_ENUM_CONTAINER = 0x00008000;
inline constexpr DWORD PRINTER_ENUM_ICON8 = 0x00800000;

// Printer attributes
inline constexpr DWORD PRINTER_ATTRIBUTE_QUEUED = 0x00000001;
inline constexpr DWORD PRINTER_ATTRIBUTE_DIRECT = 0x00000002;
inline constexpr DWORD PRINTER_ATTRIBUTE_DEFAULT = 0x00000004;
inline constexpr DWORD PRINTER_ATTRIBUTE_SHARED = 0x00000008;
inline constexpr DWORD PRINTER_ATTRIBUTE_NETWORK = 0x00000010;
inline constexpr DWORD PRINTER_ATTRIBUTE_HIDDEN = 0x00000020;
inline constexpr DWORD PRINTER_ATTRIBUTE_LOCAL = 0x00000040;
inline constexpr DWORD PRINTER_ATTRIBUTE_ENABLE_DEVQ = 0x00000080;
inline constexpr DWORD PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS = 0x00000100;
inline constexpr DWORD PRINTER_ATTRIBUTE_DO_COMPLETE_FIRST = 0x00000200;
inline constexpr DWORD PRINTER_ATTRIBUTE_WORK_OFFLINE = 0x00000400;
inline constexpr DWORD PRINTER_ATTRIBUTE_ENABLE_BIDI = 0x00000800;
inline constexpr DWORD PRINTER_ATTRIBUTE_RAW_ONLY = 0x00001000;
inline constexpr DWORD PRINTER_ATTRIBUTE_PUBLISHED = 0x00002000;

// Printer status
inline constexpr DWORD PRINTER_STATUS_PAUSED = 0x00000001;
inline constexpr DWORD PRINTER_STATUS_ERROR = 0x00000002;
inline constexpr DWORD PRINTER_STATUS_PENDING_DELETION = 0x00000004;
inline constexpr DWORD PRINTER_STATUS_PAPER_JAM = 0x00000008;
inline constexpr DWORD PRINTER_STATUS_PAPER_OUT = 0x00000010;
inline constexpr DWORD PRINTER_STATUS_MANUAL_FEED = 0x00000020;
inline constexpr DWORD PRINTER_STATUS_PAPER_PROBLEM = 0x00000040;
inline constexpr DWORD PRINTER_STATUS_OFFLINE = 0x00000080;
inline constexpr DWORD PRINTER_STATUS_BUSY = 0x00000200;
inline constexpr DWORD PRINTER_STATUS_PRINTING = 0x00000400;
inline constexpr DWORD PRINTER_STATUS_NOT_AVAILABLE = 0x00001000;
inline constexpr DWORD PRINTER_STATUS_WAITING = 0x00002000;
inline constexpr DWORD PRINTER_STATUS_PROCESSING = 0x00004000;
inline constexpr DWORD PRINTER_STATUS_TONER_LOW = 0x00020000;
inline constexpr DWORD PRINTER_STATUS_DOOR_OPEN = 0x00400000;

// Access rights
inline constexpr DWORD SERVER_ACCESS_ADMINISTER = 0x00000001;
inline constexpr DWORD SERVER_ACCESS_ENUMERATE = 0x00000002;
inline constexpr DWORD PRINTER_ACCESS_ADMINISTER = 0x00000004;
inline constexpr DWORD PRINTER_ACCESS_USE = 0x00000008;
inline constexpr DWORD STANDARD_RIGHTS_REQUIRED = 0x000F0000;
inline constexpr DWORD PRINTER_ALL_ACCESS = STANDARD_RIGHTS_REQUIRED | PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE;

// DeviceCapabilities queries
inline constexpr WORD DC_FIELDS = 1;
inline constexpr WORD DC_PAPERS = 2;
inline constexpr WORD DC_PAPERSIZE = 3;
inline constexpr WORD DC_MINEXTENT = 4;
inline constexpr WORD DC_MAXEXTENT = 5;
inline constexpr WORD DC_BINS = 6;
inline constexpr WORD DC_DUPLEX = 7;
inline constexpr WORD DC_SIZE = 8;
inline constexpr WORD DC_EXTRA = 9;
inline constexpr WORD DC_VERSION = 10;
inline constexpr WORD DC_DRIVER = 11;
inline constexpr WORD DC_BINNAMES = 12;
inline constexpr WORD DC_ENUMRESOLUTIONS = 13;
inline constexpr WORD DC_FILEDEPENDENCIES = 14;
inline constexpr WORD DC_TRUETYPE = 15;
inline constexpr WORD DC_PAPERNAMES = 16;
inline constexpr WORD DC_ORIENTATION = 17;
inline constexpr WORD DC_COPIES = 18;
inline constexpr WORD DC_BINADJUST = 19;
inline constexpr WORD DC_EMF_COMPLIANT = 20;
inline constexpr WORD DC_DATATYPE_PRODUCED = 21;
inline constexpr WORD DC_COLLATE = 22;
inline constexpr WORD DC_MANUFACTURER = 23;
inline constexpr WORD DC_MODEL = 24;
inline constexpr WORD DC_PERSONALITY = 25;
inline constexpr WORD DC_PRINTRATE = 26;
inline constexpr WORD DC_PRINTRATEUNIT = 27;
inline constexpr WORD DC_PRINTERMEM = 28;
inline constexpr WORD DC_MEDIAREADY = 29;
inline constexpr WORD DC_STAPLE = 30;
inline constexpr WORD DC_PRINTRATEPPM = 31;
inline constexpr WORD DC_COLORDEVICE = 32;
inline constexpr WORD DC_NUP = 33;
inline constexpr WORD DC_MEDIATYPENAMES = 34;
inline constexpr WORD DC_MEDIATYPES = 35;

inline constexpr DWORD DCTT_BITMAP = 0x1;
inline constexpr DWORD DCTT_DOWNLOAD = 0x2;
inline constexpr DWORD DCTT_SUBDEV = 0x4;
inline constexpr DWORD DCTT_DOWNLOAD_OUTLINE = 0x8;

// Characters per entry of the name lists of DeviceCapabilities.
inline constexpr int CCHPAPERNAME = 64;
inline constexpr int CCHBINNAME = 24;
inline constexpr int CCHMEDIATYPENAME = 64;

// Forms
inline constexpr DWORD FORM_USER = 0x00000000;
inline constexpr DWORD FORM_BUILTIN = 0x00000001;
inline constexpr DWORD FORM_PRINTER = 0x00000002;

// Port types
inline constexpr DWORD PORT_TYPE_WRITE = 0x0001;
inline constexpr DWORD PORT_TYPE_READ = 0x0002;
inline constexpr DWORD PORT_TYPE_REDIRECTED = 0x0004;
inline constexpr DWORD PORT_TYPE_NET_ATTACHED = 0x0008;

// Printer-data key of GetPrinterData / SetPrinterData.
inline constexpr char16_t SPLDS_DRIVER_KEY_DEFAULT[] = u"PrinterDriverData";

// Pointer fields are 64-bit here (see the top of this header).
struct PRINTER_INFO_1W {
  DWORD Flags;
  LPWSTR pDescription;
  LPWSTR pName;
  LPWSTR pComment;
};
struct PRINTER_INFO_2W {
  LPWSTR pServerName;
  LPWSTR pPrinterName;
  LPWSTR pShareName;
  LPWSTR pPortName;
  LPWSTR pDriverName;
  LPWSTR pComment;
  LPWSTR pLocation;
  DEVMODEW* pDevMode;
  LPWSTR pSepFile;
  LPWSTR pPrintProcessor;
  LPWSTR pDatatype;
  LPWSTR pParameters;
  void* pSecurityDescriptor;
  DWORD Attributes;
  DWORD Priority;
  DWORD DefaultPriority;
  DWORD StartTime;
  DWORD UntilTime;
  DWORD Status;
  DWORD cJobs;
  DWORD AveragePPM;
};
struct PRINTER_INFO_4W {
  LPWSTR pPrinterName;
  LPWSTR pServerName;
  DWORD Attributes;
};
struct PRINTER_INFO_5W {
  LPWSTR pPrinterName;
  LPWSTR pPortName;
  DWORD Attributes;
  DWORD DeviceNotSelectedTimeout;
  DWORD TransmissionRetryTimeout;
};
struct PRINTER_INFO_8W {
  DEVMODEW* pDevMode;
};
struct PRINTER_INFO_9W {
  DEVMODEW* pDevMode;
};
static_assert(sizeof(PRINTER_INFO_1W) == 32);
static_assert(sizeof(PRINTER_INFO_2W) == 136);
static_assert(sizeof(PRINTER_INFO_4W) == 24);
static_assert(sizeof(PRINTER_INFO_5W) == 32);

struct DRIVER_INFO_2W {
  DWORD cVersion;
  LPWSTR pName;
  LPWSTR pEnvironment;
  LPWSTR pDriverPath;
  LPWSTR pDataFile;
  LPWSTR pConfigFile;
};
struct DRIVER_INFO_3W {
  DWORD cVersion;
  LPWSTR pName;
  LPWSTR pEnvironment;
  LPWSTR pDriverPath;
  LPWSTR pDataFile;
  LPWSTR pConfigFile;
  LPWSTR pHelpFile;
  LPWSTR pDependentFiles;  // double-terminated list
  LPWSTR pMonitorName;
  LPWSTR pDefaultDataType;
};

// Sizes in thousandths of a millimetre.
struct FORM_INFO_1W {
  DWORD Flags;
  LPWSTR pName;
  SIZEL Size;
  RECTL ImageableArea;
};

struct PORT_INFO_1W {
  LPWSTR pName;
};
struct PORT_INFO_2W {
  LPWSTR pPortName;
  LPWSTR pMonitorName;
  LPWSTR pDescription;
  DWORD fPortType;
  DWORD Reserved;
};

struct PRINTER_DEFAULTSW {
  LPWSTR pDatatype;
  DEVMODEW* pDevMode;
  DWORD DesiredAccess;
};

using LPPRINTER_DEFAULTSW = PRINTER_DEFAULTSW*;

// ANSI forms of the records: the same layouts with ANSI strings (machine code page) and DEVMODEA.
struct PRINTER_INFO_1A {
  DWORD Flags;
  LPSTR pDescription;
  LPSTR pName;
  LPSTR pComment;
};
struct PRINTER_INFO_2A {
  LPSTR pServerName;
  LPSTR pPrinterName;
  LPSTR pShareName;
  LPSTR pPortName;
  LPSTR pDriverName;
  LPSTR pComment;
  LPSTR pLocation;
  DEVMODEA* pDevMode;
  LPSTR pSepFile;
  LPSTR pPrintProcessor;
  LPSTR pDatatype;
  LPSTR pParameters;
  void* pSecurityDescriptor;
  DWORD Attributes;
  DWORD Priority;
  DWORD DefaultPriority;
  DWORD StartTime;
  DWORD UntilTime;
  DWORD Status;
  DWORD cJobs;
  DWORD AveragePPM;
};
struct PRINTER_INFO_4A {
  LPSTR pPrinterName;
  LPSTR pServerName;
  DWORD Attributes;
};
struct PRINTER_INFO_5A {
  LPSTR pPrinterName;
  LPSTR pPortName;
  DWORD Attributes;
  DWORD DeviceNotSelectedTimeout;
  DWORD TransmissionRetryTimeout;
};
struct PRINTER_INFO_8A {
  DEVMODEA* pDevMode;
};
struct PRINTER_INFO_9A {
  DEVMODEA* pDevMode;
};
struct DRIVER_INFO_2A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
};
struct DRIVER_INFO_3A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
  LPSTR pHelpFile;
  LPSTR pDependentFiles;
  LPSTR pMonitorName;
  LPSTR pDefaultDataType;
};
struct FORM_INFO_1A {
  DWORD Flags;
  LPSTR pName;
  SIZEL Size;
  RECTL ImageableArea;
};
struct PORT_INFO_1A {
  LPSTR pName;
};
struct PORT_INFO_2A {
  LPSTR pPortName;
  LPSTR pMonitorName;
  LPSTR pDescription;
  DWORD fPortType;
  DWORD Reserved;
};
struct PRINTER_DEFAULTSA {
  LPSTR pDatatype;
  DEVMODEA* pDevMode;
  DWORD DesiredAccess;
};
static_assert(sizeof(PRINTER_INFO_2A) == sizeof(PRINTER_INFO_2W));
static_assert(sizeof(FORM_INFO_1A) == sizeof(FORM_INFO_1W));

// Printers
BOOL EnumPrintersW(DWORD flags, LPWSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded,
                   LPDWORD pcReturned);
BOOL OpenPrinterW(LPCWSTR printerName, HANDLE* phPrinter, const PRINTER_DEFAULTSW* defaults);
BOOL ClosePrinter(HANDLE hPrinter);
// Level 2: a local printer of an installed driver (one that a printer already uses; the new printer takes
// that driver's capabilities and defaults) on an installed port. Answers a handle with full access, or null:
// ERROR_INVALID_PRINTER_NAME (empty, "\" or ","), ERROR_PRINTER_ALREADY_EXISTS, ERROR_UNKNOWN_PRINTER_DRIVER,
// ERROR_UNKNOWN_PORT.
HANDLE AddPrinterW(LPWSTR name, DWORD level, LPBYTE printer);
// Removes the printer, its registry key and the user's default for it; needs PRINTER_ACCESS_ADMINISTER.
BOOL DeletePrinter(HANDLE hPrinter);
BOOL GetPrinterW(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded);
// Levels 2 (comment, location, attributes, device mode as the printer's default), 8 (the printer's default
// device mode) and 9 (the user's default device mode; null removes it). Command 0 only.
BOOL SetPrinterW(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD command);

// Device modes: fMode 0 answers the size of a whole device mode; DM_IN_BUFFER merges the input's fields named
// by dmFields into the user's current device mode and validates them; DM_IN_PROMPT shows the driver's
// property dialog (plat::SetDriverPropertyHook); DM_OUT_BUFFER writes the result. Answers IDOK, IDCANCEL or
// a negative value on failure.
LONG DocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPCWSTR deviceName, DEVMODEW* pDevModeOutput,
                         const DEVMODEW* pDevModeInput, DWORD fMode);
int DeviceCapabilitiesW(LPCWSTR device, LPCWSTR port, WORD capability, LPWSTR output, const DEVMODEW* devMode);

// Default printer: WIN.INI [windows] device="name,winspool,port".
BOOL GetDefaultPrinterW(LPWSTR buffer, LPDWORD pcchBuffer);
BOOL SetDefaultPrinterW(LPCWSTR printerName);

// Drivers
BOOL GetPrinterDriverW(HANDLE hPrinter, LPWSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                       LPDWORD pcbNeeded);
BOOL GetPrinterDriverDirectoryW(LPWSTR name, LPWSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                                LPDWORD pcbNeeded);

// Printer data: the values of the printer's registry key (HKLM, see plat::spool::PrinterKeyPath);
// the plain forms use its "PrinterDriverData" subkey. Answers are ERROR_* codes. Changes need
// a handle opened with PRINTER_ACCESS_ADMINISTER.
DWORD GetPrinterDataW(HANDLE hPrinter, LPCWSTR valueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                      LPDWORD pcbNeeded);
DWORD SetPrinterDataW(HANDLE hPrinter, LPCWSTR valueName, DWORD type, const BYTE* pData, DWORD cbData);
DWORD GetPrinterDataExW(HANDLE hPrinter, LPCWSTR keyName, LPCWSTR valueName, LPDWORD pType, LPBYTE pData,
                        DWORD nSize, LPDWORD pcbNeeded);
DWORD SetPrinterDataExW(HANDLE hPrinter, LPCWSTR keyName, LPCWSTR valueName, DWORD type, const BYTE* pData,
                        DWORD cbData);
DWORD DeletePrinterDataW(HANDLE hPrinter, LPCWSTR valueName);
// cbValueName in bytes; ERROR_NO_MORE_ITEMS past the last value.
DWORD EnumPrinterDataW(HANDLE hPrinter, DWORD index, LPWSTR valueName, DWORD cbValueName, LPDWORD pcbValueName,
                       LPDWORD pType, LPBYTE pData, DWORD cbData, LPDWORD pcbData);

// Forms: the printer's papers as built-in forms, then the machine's user forms (level 1 only).
BOOL EnumFormsW(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);
BOOL GetFormW(HANDLE hPrinter, LPCWSTR formName, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded);
BOOL AddFormW(HANDLE hPrinter, DWORD level, LPBYTE form);
BOOL SetFormW(HANDLE hPrinter, LPCWSTR formName, DWORD level, LPBYTE form);
BOOL DeleteFormW(HANDLE hPrinter, LPCWSTR formName);

// Ports
BOOL EnumPortsW(LPWSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);

// ANSI forms: the wide functions with texts in the machine's code page and DEVMODEA device modes. Printer data
// of string types is converted as RegQueryValueExA / RegSetValueExA convert it.
BOOL EnumPrintersA(DWORD flags, LPSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded,
                   LPDWORD pcReturned);
BOOL OpenPrinterA(LPCSTR printerName, HANDLE* phPrinter, const PRINTER_DEFAULTSA* defaults);
BOOL GetPrinterA(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded);
BOOL SetPrinterA(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD command);
LONG DocumentPropertiesA(HWND hWnd, HANDLE hPrinter, LPCSTR deviceName, DEVMODEA* pDevModeOutput,
                         const DEVMODEA* pDevModeInput, DWORD fMode);
int DeviceCapabilitiesA(LPCSTR device, LPCSTR port, WORD capability, LPSTR output, const DEVMODEA* devMode);
BOOL GetDefaultPrinterA(LPSTR buffer, LPDWORD pcchBuffer);
BOOL SetDefaultPrinterA(LPCSTR printerName);
BOOL GetPrinterDriverA(HANDLE hPrinter, LPSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                       LPDWORD pcbNeeded);
BOOL GetPrinterDriverDirectoryA(LPSTR name, LPSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                                LPDWORD pcbNeeded);
DWORD GetPrinterDataA(HANDLE hPrinter, LPCSTR valueName, LPDWORD pType, LPBYTE pData, DWORD nSize,
                      LPDWORD pcbNeeded);
DWORD SetPrinterDataA(HANDLE hPrinter, LPCSTR valueName, DWORD type, const BYTE* pData, DWORD cbData);
DWORD GetPrinterDataExA(HANDLE hPrinter, LPCSTR keyName, LPCSTR valueName, LPDWORD pType, LPBYTE pData,
                        DWORD nSize, LPDWORD pcbNeeded);
DWORD SetPrinterDataExA(HANDLE hPrinter, LPCSTR keyName, LPCSTR valueName, DWORD type, const BYTE* pData,
                        DWORD cbData);
BOOL EnumFormsA(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);
BOOL GetFormA(HANDLE hPrinter, LPCSTR formName, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded);
BOOL AddFormA(HANDLE hPrinter, DWORD level, LPBYTE form);
BOOL SetFormA(HANDLE hPrinter, LPCSTR formName, DWORD level, LPBYTE form);
BOOL DeleteFormA(HANDLE hPrinter, LPCSTR formName);
BOOL EnumPortsA(LPSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);

namespace plat {

// The driver's property dialog shown by DocumentProperties with DM_IN_PROMPT. It edits `devmode` (a whole
// device mode of the printer, wide form) in place and answers IDOK or IDCANCEL. Null removes the hook.
using DriverPropertyHook = int (*)(HWND owner, const std::u16string& printerName, std::vector<BYTE>& devmode);
void SetDriverPropertyHook(DriverPropertyHook hook);

}  // namespace plat
