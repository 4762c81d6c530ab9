/*
 * Answers queries about a printer's driver and about the running system: the driver's name, file
 * and version, the stored printer ID, and a compact system code. The printer queries open the
 * printer for reading, ask once for the size and again for the data, then close it. The version
 * query is the longest path: the system version picks registry keys and folders, the key names a
 * driver file, a core driver's file is swapped for the one named in its INI file, and the version
 * resource gives the text and packed key. Results are 1 or 0, and the name and version queries
 * also record an error code. The one state kept between calls is the cached system code.
 */
#include "settingslib/ddm/ddm_driver.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/fileapi.h"
#include "platform/win/module.h"
#include "platform/win/path.h"
#include "platform/win/version.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_sys.h"

// Packs up to four dotted numbers into a DWORD, the first in the top byte, so "6.1.7600.16385"
// gives 0x0601B001: each part keeps its low eight bits, and 7600 is 0x1DB0. Missing parts stay
// zero, and parts after the fourth are ignored.
DWORD PackDriverVersion(std::string_view text) {
  DWORD key = 0;
  int part = 0;
  size_t i = 0;
  while (part < 4 && i < text.size()) {
    // A dot with no digits before it takes up no part, so "1..2" packs like "1.2", as 0x01020000.
    if (text[i] == '.') {
      ++i;
      continue;
    }
    size_t end = text.find('.', i);
    if (end == std::string_view::npos) end = text.size();
    const DWORD v = static_cast<DWORD>(decimal::Read(text.substr(i, end - i), {decimal::Blanks::None,
                                                                                 decimal::Past::Wrap64,
                                                                                 decimal::Signs::None})
                                           .value);
    key |= (v & 0xFF) << (24 - 8 * part);
    ++part;
    i = end;
  }
  return key;
}

namespace {

// The level-2 driver name of a printer, or false.
bool ReadDriverName(const char* printerName, std::string& name) {
  HANDLE h = ddm::OpenPrinterAnsi(printerName ? printerName : "", 0, false);
  if (!h) return false;
  DWORD need = 0;
  // The first call passes no buffer and serves to fill need; a zero there means there is nothing
  // to read.
  GetPrinterW(h, 2, nullptr, 0, &need);
  bool ok = false;
  if (need) {
    std::vector<BYTE> buf(need);
    if (GetPrinterW(h, 2, buf.data(), need, &need)) {
      const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buf.data());
      // A record without a driver name still counts as success, with an empty name.
      name = info->pDriverName ? ddm::Ansi(info->pDriverName) : std::string();
      ok = true;
    }
  }
  ClosePrinter(h);
  return ok;
}

bool EqualsNoCase(const std::string& a, std::string_view b) {
  return a.size() == b.size() && plat::CompareNoCase(a, b) == 0;
}

bool IsCoreDriver(const std::string& file) {
  return EqualsNoCase(file, catalogue::kCoreDriverUnidrv) || EqualsNoCase(file, catalogue::kCoreDriverPscript);
}

std::string SystemDirectory() {
  char buf[MAX_PATH] = {};
  UINT n = GetSystemDirectoryA(buf, MAX_PATH);
  // When the buffer is too small the call returns the length it needs, so a count of MAX_PATH or
  // more means buf holds no usable path.
  return n && n < MAX_PATH ? std::string(buf, n) : std::string();
}

// Reads a text value and leaves out untouched on failure. REG_EXPAND_SZ is accepted, but its
// variables are not expanded.
bool ReadRegString(HKEY key, const char* name, std::string& out) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  // Registry text need not be stored with its terminating zero, so the buffer has one spare zero
  // byte and the length is bounded by the returned size.
  std::vector<BYTE> buf(size + 1, 0);
  if (RegQueryValueExA(key, name, nullptr, &type, buf.data(), &size) != ERROR_SUCCESS) return false;
  out.assign(reinterpret_cast<const char*>(buf.data()), strnlen(reinterpret_cast<const char*>(buf.data()), size));
  return true;
}

}  // namespace

// The name must fit with its terminating zero: a size of 4 takes "abc" but refuses "abcd". On
// failure the caller's buffer is left as it was.
int GetPrinterDriverName(const char* printerName, char* driverName, size_t size) {
  std::string name;
  // A cut name would be another driver's.
  if (!driverName || !ReadDriverName(printerName, name) || name.size() >= size) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverName);
    return 0;
  }
  std::memcpy(driverName, name.c_str(), name.size() + 1);
  return 1;
}

int GetPrinterDriverName(const char* printerName, DriverNameBuffer& driverName) {
  return GetPrinterDriverName(printerName, driverName, kDriverNameMax);
}

// Has no length limit and records no error code itself; text changes only on success.
int GetPrinterDriverNameText(const char* printerName, std::string& text) {
  std::string name;
  if (!ReadDriverName(printerName, name)) return 0;
  text = name;
  return 1;
}

// driverFile is both input and output. A file that is not a core driver is kept and answers 1, as
// does a core driver whose level-3 record cannot be read. On 0 the content tells the cases apart:
// it is empty when the INI file named no driver, and still the core name when the printer did not
// open or no INI file was listed.
int GetOemDriverFile(const char* printerName, std::string& driverFile) {
  if (!IsCoreDriver(driverFile)) return 1;
  HANDLE h = ddm::OpenPrinterAnsi(printerName ? printerName : "", 0, false);
  if (!h) return 0;
  DWORD need = 0;
  GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &need);
  std::vector<BYTE> buf(need);
  if (!need || !GetPrinterDriverW(h, nullptr, 3, buf.data(), need, &need)) {
    ClosePrinter(h);
    return 1;
  }
  ClosePrinter(h);
  const auto* info = reinterpret_cast<const DRIVER_INFO_3W*>(buf.data());
  // The dependent files are one run of zero-terminated strings closed by an empty one, so each
  // step skips a string and its zero.
  for (const char16_t* f = info->pDependentFiles; f && *f; f += std::char_traits<char16_t>::length(f) + 1) {
    std::string file = ddm::Ansi(f);
    if (file.find(".INI") == std::string::npos && file.find(".ini") == std::string::npos) continue;
    char oem[kDriverFileNameMax + 1] = {};
    GetPrivateProfileStringA("OEMFiles", "OEMDriverFile1", "", oem, sizeof oem, file.c_str());
    driverFile = oem;
    // The first INI file found decides the answer; later ones are not consulted.
    return driverFile.empty() ? 0 : 1;
  }
  return 0;
}

// Either output pointer may be null. The key is zeroed first, so it reads 0 after any failure,
// while text is written only on success.
int GetPrinterDriverVersion(const char* printerName, const char* driverName, DWORD* key, std::string* text) {
  if (key) *key = 0;
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExA(&os);
  const std::string sys = SystemDirectory();
  const std::string name = driverName ? driverName : "";
  struct Choice {
    const char* base;
    const char* folder;
  };
  // Candidates are tried in order and the first key that opens wins, so Version-3 goes before
  // Version-2. Each registry base is paired with the folder that holds its files, and the two must
  // stay matched.
  std::vector<Choice> choices;
  if (os.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
    choices.push_back({"System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\", "\\"});
  } else if (os.dwMajorVersion == 4) {
    choices.push_back({"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\",
                       "\\spool\\drivers\\w32x86\\2\\"});
  } else if (IsWow64()) {
    choices.push_back({"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows x64\\Drivers\\Version-3\\",
                       "\\spool\\drivers\\x64\\3\\"});
  } else {
    choices.push_back({"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\",
                       "\\spool\\drivers\\w32x86\\3\\"});
    choices.push_back({"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\",
                       "\\spool\\drivers\\w32x86\\2\\"});
  }
  HKEY hk = nullptr;
  std::string folder;
  for (const Choice& c : choices) {
    std::string path = std::string(c.base) + name;
    if (path.size() > kDriverKeyPathMax) continue;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &hk) == ERROR_SUCCESS) {
      folder = sys + c.folder;
      break;
    }
    hk = nullptr;
  }
  if (!hk) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
    return 0;
  }
  // Failures from here are held in result so that the registry key is closed before returning.
  int result = 1;
  std::string file;
  if (!ReadRegString(hk, "Driver", file) || file.size() > kDriverFileNameMax) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
    result = 0;
  }
  if (!GetOemDriverFile(printerName, file)) {
    // An emptied name means the INI file gave no driver file; a name that is still a core driver
    // means no replacement was found, which is reported as unsupported.
    if (!IsCoreDriver(file))
      qvMFAPI_SetLastError(kDdmErrRead);
    else
      qvMFAPI_SetLastError(kDdmFatal | kDdmErrUnsupported);
    result = 0;
  }
  RegCloseKey(hk);
  std::string path = folder + file;
  if (!result) return 0;
  if (path.size() > kDriverFilePathMax) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
    return 0;
  }
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (!size) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
    return 0;
  }
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoA(path.c_str(), handle, size, block.data())) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
    return 0;
  }
  void* p = nullptr;
  UINT len = 0;
  // The translation entry starts with two WORDs, language and code page, hence the minimum of four
  // bytes.
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &p, &len) || len < 4) return 0;
  WORD lang = 0, cp = 0;
  std::memcpy(&lang, p, 2);
  std::memcpy(&cp, static_cast<BYTE*>(p) + 2, 2);
  char sub[64];
  // Language 0x0409 with code page 0x04E4 gives "\StringFileInfo\040904e4\ProductVersion". The
  // path always takes 40 bytes with its zero, within the 64 of sub. If that block has no such
  // value, the fixed US English one is tried.
  wsprintfA(sub, "\\StringFileInfo\\%04x%04x\\ProductVersion", lang, cp);
  if (!VerQueryValueA(block.data(), sub, &p, &len) &&
      !VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\ProductVersion", &p, &len)) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrDriverVersion);
    return 0;
  }
  std::string version(static_cast<const char*>(p), strnlen(static_cast<const char*>(p), len));
  if (text) *text = version;
  if (key) *key = PackDriverVersion(version);
  return 1;
}

// Writes two upper-case digits and a zero, so out needs three bytes; 0xA5 becomes "A5".
void FormatHexByte(BYTE value, char* out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out[0] = kDigits[value >> 4];
  out[1] = kDigits[value & 0xF];
  out[2] = 0;
}

namespace {

// The "PRNID" bytes; false when the printer does not open.
bool ReadPrinterId(const char* printerName, std::vector<BYTE>& bytes, bool& found) {
  found = false;
  HANDLE h = ddm::OpenPrinterAnsi(printerName ? printerName : "", 0, false);
  if (!h) return false;
  DWORD type = 0;
  std::u16string name = u"PRNID";
  DWORD need = 0;
  DWORD rc = GetPrinterDataW(h, name.c_str(), &type, nullptr, 0, &need);
  if ((rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA || rc == ERROR_INSUFFICIENT_BUFFER) && need) {
    bytes.assign(need, 0);
    if (GetPrinterDataW(h, name.c_str(), &type, bytes.data(), need, &need) == ERROR_SUCCESS) {
      bytes.resize(std::min<size_t>(need, bytes.size()));
      found = true;
    }
  }
  ClosePrinter(h);
  return true;
}

}  // namespace

// Appends to text without clearing it: bytes 01 AF add "01AF". A printer without an ID still
// answers 1 and adds nothing.
int GetPrinterIdHex(const char* printerName, std::string& text) {
  std::vector<BYTE> bytes;
  bool found = false;
  if (!ReadPrinterId(printerName, bytes, found)) return 0;
  if (found) {
    for (BYTE b : bytes) {
      char hex[3];
      FormatHexByte(b, hex);
      text += hex;
    }
  }
  return 1;
}

// Also appends, but takes the bytes as characters and stops at the first zero, or at the end of
// the data if there is none.
int GetPrinterIdText(const char* printerName, std::string& text) {
  std::vector<BYTE> bytes;
  bool found = false;
  if (!ReadPrinterId(printerName, bytes, found)) return 0;
  if (found) text.append(reinterpret_cast<const char*>(bytes.data()),
                         strnlen(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return 1;
}

// The result is never 0, which the cache in GetOsVersionCode relies on. Known NT versions from 3
// to 6 each set one low bit over 0x200, with 6.2 and 6.3 sharing 0x280; an unlisted version such
// as 5.3 gives the plain 0x200.
DWORD OsVersionCodeOf(DWORD platformId, DWORD major, DWORD minor) {
  if (platformId == VER_PLATFORM_WIN32_WINDOWS) {
    if (minor == 0) return 0x101;
    if (minor == 10) return 0x102;
    if (minor == 90) return 0x104;
    return 0x100;
  }
  if (major == 3) return 0x201;
  if (major == 4) return 0x202;
  if (major == 5) return minor == 0 ? 0x204 : minor == 1 ? 0x208 : minor == 2 ? 0x210 : 0x200;
  if (major == 6) return minor == 0 ? 0x220 : minor == 1 ? 0x240 : (minor == 2 || minor == 3) ? 0x280 : 0x200;
  if (major == 10 && minor == 0) return 0xA00;
  return 0x200;
}

namespace {
// Zero means not yet determined.
std::atomic<DWORD> g_osCode{0};
}

DWORD GetOsVersionCode() {
  // Relaxed order is enough: threads that race here compute the same value, and no other data is
  // published through it.
  DWORD code = g_osCode.load(std::memory_order_relaxed);
  if (code) return code;
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExA(&os);
  code = OsVersionCodeOf(os.dwPlatformId, os.dwMajorVersion, os.dwMinorVersion);
  g_osCode.store(code, std::memory_order_relaxed);
  return code;
}

void ResetOsVersionCodeForTests() { g_osCode.store(0, std::memory_order_relaxed); }

// The function is looked up at run time because older systems' kernel32 does not export it; if it
// is absent or the call fails, the answer is false.
bool IsWow64() {
  using Fn = BOOL (*)(HANDLE, BOOL*);
  HMODULE kernel = GetModuleHandleA("kernel32");
  auto fn = kernel ? reinterpret_cast<Fn>(GetProcAddress(kernel, "IsWow64Process")) : nullptr;
  if (!fn) return false;
  BOOL wow = FALSE;
  // The handle value -1 is the pseudo-handle of the current process and needs no closing.
  return fn(reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)), &wow) && wow;
}
