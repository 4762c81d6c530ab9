// The installed printers of the machine as the spooler and gdi read them. They are rows of the machine's
// database (platform/machine/store_db.h): one JSON record per printer, form and port, in this form (which is
// also the form of the seed printers.json):
//
// {
//   "printers": [ {
//     "name": "Office A4",                 local names hold no "\" or ","; "\\server\share" is a connection
//     "server": "", "share": "", "port": "USB001",
//     "comment": "", "location": "",
//     "attributes": 576,                   PRINTER_ATTRIBUTE_* bits (number), or a list of names:
//                                          ["local", "network", "shared", "hidden", "queued", "direct", ...];
//                                          "local" or "network" is added by the name when neither is given
//     "status": 0, "jobs": 0,
//     "admin": true,                       false: the user may use but not change the printer
//     "driver": {
//       "name": "Office Laser PCL", "version": "1.2.0.0",
//       "platform": "Windows NT x86",      or "Windows 4.0"
//       "file": "OFFLASER.DLL",            the driver's main file (registry "Driver" value); default: made from
//                                          the name; placed with a version resource of "version"
//       "dataFile": "", "configFile": "", "helpFile": "", "dependentFiles": ["X.INI"], "monitor": "",
//       "defaultDataType": "RAW",
//       "module": "libddm.so",             data-manager module file, if any
//       "directory": "drivers/offlaser"    driver folder, relative to the machine folder
//     },
//     "devmode": {                         the driver's default DEVMODE
//       "driverVersion": 1, "specVersion": 1025, "size": 220,
//       "fields": 0,                       dmFields; absent or 0: made from the capabilities below
//       "orientation": 1, "paper": 9, "paperLength": 0, "paperWidth": 0, "scale": 100, "copies": 1,
//       "source": 7, "quality": 600, "yResolution": 600, "color": 1, "duplex": 1, "collate": 0,
//       "ttOption": 1, "formName": "A4", "mediaType": 0, "ditherType": 0,
//       "extra": 16,                       dmDriverExtra (private bytes, zero unless "private" gives them)
//       "private": "0a0b..."               private bytes as hex; "extra" defaults to their count
//     },
//     "data": [ {"key": "PrinterDriverData", "name": "PRNID", "type": "REG_BINARY", "data": "1a05"} ],
//                                          printer data seeded into the registry when the printer's key is
//                                          missing; data is text (REG_SZ), a number (REG_DWORD), hex
//                                          (REG_BINARY) or a list of texts (REG_MULTI_SZ)
//     "papers": [ {"id": 9, "name": "A4", "size": [2100, 2970], "printable": [42, 42, 2058, 2928]} ],
//                                          size in 0.1 mm; printable area left, top, right, bottom in 0.1 mm
//                                          (default: 4.2 mm margins)
//     "userSize": {"min": [900, 1270], "max": [2970, 4318]},   DMPAPER_USER with width and length; absent: none
//     "userPaperCodes": [257],             the driver's own paper codes that take width and length as 256 does
//     "bins": [ {"id": 7, "name": "Auto Select"} ],
//     "resolutions": [[600, 600], [300, 300]],
//     "maxCopies": 999, "duplex": true, "color": false, "collate": true,
//     "landscape": 90,                     DC_ORIENTATION: 90, 270, or 0 for no landscape
//     "mediaTypes": [ {"id": 1, "name": "Plain Paper"} ],
//     "fonts": [ {"face": "Courier", "pitch": "fixed"} ]        device fonts
//   } ],
//   "forms": [ {"name": "My Label", "size": [100000, 50000], "area": [0, 0, 100000, 50000]} ],
//                                          user forms of the machine, thousandths of a millimetre
//   "ports": [ {"name": "LPT1:", "monitor": "Local Port", "description": "Local Port", "type": 3} ]
// }
// Job ids of gdi come from <machine>/spool/jobs.json {"nextJob": n}.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/spool/devmode.h"
#include "platform/win/types.h"

// The spooler cannot be reached: its store cannot be used.
inline constexpr DWORD RPC_S_SERVER_UNAVAILABLE = 1722;

namespace plat::spool {

struct Paper {
  SHORT id = 0;
  std::u16string name;
  LONG width = 0, length = 0;  // 0.1 mm, portrait
  RECT printable{};            // 0.1 mm, portrait
};

struct Bin {
  SHORT id = 0;
  std::u16string name;
};

struct MediaType {
  DWORD id = 0;
  std::u16string name;
};

struct DataSeed {
  std::u16string key;
  std::u16string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct Driver {
  std::u16string name;
  std::string version;  // "a.b.c.d"
  std::u16string platform = u"Windows NT x86";
  std::u16string file, dataFile, configFile, helpFile, monitor, defaultDataType = u"RAW";
  std::vector<std::u16string> dependentFiles;
  std::string module;
  std::string directory;
  DWORD cVersion() const { return platform == u"Windows 4.0" ? 0 : 3; }
};

struct Font {
  std::u16string face;
  bool fixedPitch = false;
};

struct Printer {
  std::u16string name, server, share, port, comment, location;
  DWORD attributes = 0, status = 0, jobs = 0;
  bool admin = true;
  Driver driver;
  std::vector<BYTE> defaultDevmode;  // whole DEVMODEW
  std::vector<DataSeed> data;
  std::vector<Paper> papers;
  std::optional<std::pair<SIZE, SIZE>> userSize;  // min, max (0.1 mm)
  std::vector<SHORT> userPaperCodes;
  std::vector<Bin> bins;
  std::vector<POINT> resolutions;
  std::vector<MediaType> mediaTypes;
  std::vector<Font> fonts;
  int maxCopies = 1;
  bool duplex = false, color = false, collate = false;
  int landscape = 90;

  const DEVMODEW& Defaults() const { return *reinterpret_cast<const DEVMODEW*>(defaultDevmode.data()); }
  const Paper* FindPaper(SHORT id) const;
  bool IsUserPaperCode(SHORT id) const;  // 256 when user sizes are supported, and the driver's own codes
  const Bin* FindBin(SHORT id) const;
};

struct Form {
  std::u16string name;
  DWORD flags = 0;  // FORM_USER, FORM_BUILTIN, FORM_PRINTER
  SIZEL size{};     // 0.001 mm
  RECTL area{};
};

struct Port {
  std::u16string name, monitor, description;
  DWORD type = 3;  // PORT_TYPE_WRITE | PORT_TYPE_READ
};

// Every installed printer, in the order of the store; records that cannot be read are skipped. The records
// are parsed once per version of the database, per connection.
std::vector<Printer> LoadPrinters();
// The same list, shared with the parsed records (nothing copied); never null.
std::shared_ptr<const std::vector<Printer>> SharedPrinters();
// One printer by name (compared without regard to ASCII case); it shares the parsed records, so nothing is
// copied. Null: no such printer.
std::shared_ptr<const Printer> LoadPrinter(std::u16string_view name);
bool PrinterExists(std::u16string_view name);
// Parses one record; throws nlohmann::json exceptions on malformed input (out_of_range 406 for a number its
// field cannot hold).
Printer ParsePrinter(const nlohmann::json& j);

// Changes one printer's record in one transaction; `change` answers false for no change. Answers false when
// the printer is missing or the store cannot be written.
bool UpdatePrinterRecord(std::u16string_view name, const std::function<bool(nlohmann::json&)>& change);
// Changes the store seen as one document {"printers": [...], "forms": [...], "ports": [...]} in one
// transaction; only the records that changed are written. `change` answers false for no change. False when
// the store cannot be read (`unreadable` set) or written.
bool UpdatePrinterStore(const std::function<bool(nlohmann::json& root)>& change, bool* unreadable = nullptr);
// The store as that document (tests and tools); null when it cannot be read.
nlohmann::json ReadPrinterStore();
// True when the last read of the printers on this thread met a store that cannot be used.
bool StoreFailed();
// The last error such a call answers: ERROR_BUSY when another program held the store's lock past the wait,
// else RPC_S_SERVER_UNAVAILABLE.
DWORD StoreFailureCode();

struct StandardPaper {
  SHORT id;
  const char16_t* name;
  LONG width, length;  // 0.001 mm
};
// DMPAPER 1 to 118 in code order; the forms database's built-in forms (form n is paper code n).
const std::vector<StandardPaper>& StandardPapers();

// The user forms of the machine, and the forms a printer lists: the built-in forms, the user forms, then the
// printer's own papers that no built-in form names.
std::vector<Form> LoadUserForms();
std::vector<Form> PrinterForms(const Printer& p);
// The first of the printer's forms (in PrinterForms' order) of that name, without making the others.
std::optional<Form> FindPrinterForm(const Printer& p, std::u16string_view name);
std::vector<Port> LoadPorts();

// The longest key name the printer's keys live under (the registry's limit).
inline constexpr size_t kPrinterKeyNameMax = 255;
// True when the printer's key name (the name escaped) is at most kPrinterKeyNameMax characters.
bool PrinterNameFitsKey(std::u16string_view name);
// True when `name` may be a local printer's name (not empty, no "\" or ",", its key name within the limit).
bool IsValidLocalName(std::u16string_view name);
// True for "\\server\share".
bool IsConnectionName(std::u16string_view name);

// Case-insensitive comparison of names (ASCII folding, as the spooler compares printer names).
bool NamesEqual(std::u16string_view a, std::u16string_view b);

// UTF-8 / UTF-16 for the JSON files.
std::string ToUtf8(std::u16string_view s);
std::u16string ToUtf16(std::string_view s);

// Copies `s` into a fixed field of `n` units, cut to n-1 and NUL-terminated.
void CopyName(WCHAR* dst, size_t n, std::u16string_view s);
std::u16string FieldText(const WCHAR* src, size_t n);

}  // namespace plat::spool
