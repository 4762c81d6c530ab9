/*
 * Lets code that works with ANSI strings and device modes use the wide spooler calls. Names and
 * text values are converted on the way in and out, while other value types pass through unchanged.
 * Device modes are rebuilt field by field, because the two name fields differ in width and shift
 * everything behind them, and the driver's private bytes are copied as they are. The functions
 * share no state and leave printer handles open for the caller to close.
 */
#include "settingslib/ddm/ddm_sys.h"

#include <cstring>

#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace ddm {

std::u16string Wide(const std::string& ansi) { return plat::AnsiToUtf16(ansi); }
std::string Ansi(std::u16string_view wide) { return plat::Utf16ToAnsi(wide); }

// Without `withDefaults` the access argument has no effect. Null means the open failed.
HANDLE OpenPrinterAnsi(const std::string& printerName, DWORD access, bool withDefaults) {
  std::u16string name = Wide(printerName);
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, access};
  HANDLE h = nullptr;
  if (!OpenPrinterW(name.c_str(), &h, withDefaults ? &defaults : nullptr)) return nullptr;
  return h;
}

static bool IsTextType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Asks for the size first and then reads. `type` and `data` are written only on success, and an
// empty value succeeds with empty data.
DWORD GetPrinterDataAnsi(HANDLE printer, const std::string& valueName, DWORD* type, std::vector<BYTE>& data) {
  std::u16string name = Wide(valueName);
  DWORD t = 0, needed = 0;
  DWORD rc = GetPrinterDataW(printer, name.c_str(), &t, nullptr, 0, &needed);
  if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA && rc != ERROR_INSUFFICIENT_BUFFER) return rc;
  std::vector<BYTE> raw(needed);
  if (needed) {
    // If the value grew since the size query, this call fails and its code is returned; there is
    // no retry.
    rc = GetPrinterDataW(printer, name.c_str(), &t, raw.data(), needed, &needed);
    if (rc != ERROR_SUCCESS) return rc;
    raw.resize(std::min<size_t>(needed, raw.size()));
  }
  if (IsTextType(t)) {
    // The byte count is halved to get UTF-16 units, so an odd last byte is dropped.
    std::string a = Ansi(std::u16string(reinterpret_cast<const char16_t*>(raw.data()), raw.size() / 2));
    data.assign(a.begin(), a.end());
  } else {
    data = std::move(raw);
  }
  if (type) *type = t;
  return ERROR_SUCCESS;
}

DWORD SetPrinterDataAnsi(HANDLE printer, const std::string& valueName, DWORD type, const BYTE* data, DWORD size) {
  std::u16string name = Wide(valueName);
  if (IsTextType(type)) {
    // Built from pointer and length, so zeros inside the text, as in REG_MULTI_SZ, do not end it.
    // The size passed on below is in bytes, two per unit.
    std::string a(reinterpret_cast<const char*>(data), size);
    std::u16string w = Wide(a);
    return SetPrinterDataW(printer, name.c_str(), type, reinterpret_cast<const BYTE*>(w.data()),
                           static_cast<DWORD>(w.size() * 2));
  }
  return SetPrinterDataW(printer, name.c_str(), type, data, size);
}

// Joins each unit from two bytes, low byte first, so `at` needs no alignment. It stops at a zero
// unit or when fewer than two bytes remain.
std::u16string ReadWideText(const BYTE* at, size_t room) {
  std::u16string s;
  for (size_t i = 0; i + 2 <= room; i += 2) {
    char16_t c = static_cast<char16_t>(at[i] | (at[i + 1] << 8));
    if (!c) break;
    s.push_back(c);
  }
  return s;
}

namespace {

// The fields that the two forms share, in order: after the device name, dmSpecVersion..dmCollate
// (38 bytes); after the form name, dmBitsPerPel..dmReserved2 (dmLogPixels is skipped).
constexpr size_t kBodyA = offsetof(DEVMODEA, dmSpecVersion), kBodyW = offsetof(DEVMODEW, dmSpecVersion);
constexpr size_t kBodyLen = offsetof(DEVMODEA, dmFormName) - kBodyA;
constexpr size_t kTailA = offsetof(DEVMODEA, dmBitsPerPel), kTailW = offsetof(DEVMODEW, dmBitsPerPel);
constexpr size_t kTailLen = offsetof(DEVMODEA, dmPanningWidth) - kTailA;

// A name fills its 32-unit field (no terminating zero needed); the narrow one holds whole characters only.
void NameToAnsi(const BYTE* w, BYTE* a) {
  std::u16string s = ReadWideText(w, CCHDEVICENAME * 2);
  const std::string t = Ansi(s);
  // Conversion can lengthen a name: 20 two-byte characters make 40 bytes, of which the first 16
  // characters fill the 32-byte field.
  const std::string_view cut = plat::AnsiPrefix(t, CCHDEVICENAME);
  std::memset(a, 0, CCHDEVICENAME);
  std::memcpy(a, cut.data(), cut.size());
}

void NameToWide(const BYTE* a, BYTE* w) {
  // The length search is bounded because a full field has no terminating zero.
  std::string t(reinterpret_cast<const char*>(a), strnlen(reinterpret_cast<const char*>(a), CCHDEVICENAME));
  std::u16string s = Wide(t);
  size_t n = std::min<size_t>(s.size(), CCHDEVICENAME);
  std::memset(w, 0, CCHDEVICENAME * 2);
  std::memcpy(w, s.data(), n * 2);
}

}  // namespace

// Returns an empty vector when the input is too short to hold its own size fields.
std::vector<BYTE> DevmodeWtoA(const BYTE* dmw, size_t size) {
  if (!dmw || size < offsetof(DEVMODEW, dmFields)) return {};
  const auto* w = reinterpret_cast<const DEVMODEW*>(dmw);
  size_t wsize = std::min<size_t>(w->dmSize, sizeof(DEVMODEW));
  size_t extra = w->dmDriverExtra;
  // A private size that runs past the input is cut to the bytes actually there.
  if (wsize + extra > size) extra = size > wsize ? size - wsize : 0;
  // Each of the two names shrinks from 64 to 32 bytes, 64 in all: a public size of 220 becomes
  // 156, and 188 becomes 124.
  size_t asize = wsize >= sizeof(DEVMODEW) ? sizeof(DEVMODEA) : (wsize > 64 ? wsize - 64 : wsize);
  // Room for the full structure lets the field copies run without checks even when the public part
  // is shorter; the surplus is cut off at the end.
  std::vector<BYTE> out(std::max(asize, sizeof(DEVMODEA)) + extra, 0);
  // A zero-filled full-size copy of the input, so fields beyond its dmSize read as 0.
  std::vector<BYTE> win(sizeof(DEVMODEW), 0);
  std::memcpy(win.data(), dmw, std::min(wsize, size));
  NameToAnsi(win.data() + offsetof(DEVMODEW, dmDeviceName), out.data() + offsetof(DEVMODEA, dmDeviceName));
  std::memcpy(out.data() + kBodyA, win.data() + kBodyW, kBodyLen);
  NameToAnsi(win.data() + offsetof(DEVMODEW, dmFormName), out.data() + offsetof(DEVMODEA, dmFormName));
  std::memcpy(out.data() + kTailA, win.data() + kTailW, kTailLen);
  auto* a = reinterpret_cast<DEVMODEA*>(out.data());
  // The body copied above includes dmSize and dmDriverExtra with their wide values, so both must
  // be set after it.
  a->dmSize = static_cast<WORD>(asize);
  a->dmDriverExtra = static_cast<WORD>(extra);
  // The private part goes in last, directly behind the shortened public part, and overwrites any
  // fields copied past that point.
  std::memmove(out.data() + asize, dmw + wsize, extra);
  out.resize(asize + extra);
  return out;
}

// The reverse of DevmodeWtoA with the same checks: a public size of 156 becomes 220, and 124
// becomes 188. Here too the sizes are set after the body copy and the private part is placed last.
std::vector<BYTE> DevmodeAtoW(const BYTE* dma, size_t size) {
  if (!dma || size < offsetof(DEVMODEA, dmFields)) return {};
  const auto* a = reinterpret_cast<const DEVMODEA*>(dma);
  size_t asize = std::min<size_t>(a->dmSize, sizeof(DEVMODEA));
  size_t extra = a->dmDriverExtra;
  if (asize + extra > size) extra = size > asize ? size - asize : 0;
  size_t wsize = asize >= sizeof(DEVMODEA) ? sizeof(DEVMODEW) : asize + 64;
  std::vector<BYTE> ain(sizeof(DEVMODEA), 0);
  std::memcpy(ain.data(), dma, std::min(asize, size));
  std::vector<BYTE> out(sizeof(DEVMODEW) + extra, 0);
  NameToWide(ain.data() + offsetof(DEVMODEA, dmDeviceName), out.data() + offsetof(DEVMODEW, dmDeviceName));
  std::memcpy(out.data() + kBodyW, ain.data() + kBodyA, kBodyLen);
  NameToWide(ain.data() + offsetof(DEVMODEA, dmFormName), out.data() + offsetof(DEVMODEW, dmFormName));
  std::memcpy(out.data() + kTailW, ain.data() + kTailA, kTailLen);
  auto* w = reinterpret_cast<DEVMODEW*>(out.data());
  w->dmSize = static_cast<WORD>(wsize);
  w->dmDriverExtra = static_cast<WORD>(extra);
  std::memmove(out.data() + wsize, dma + asize, extra);
  out.resize(wsize + extra);
  return out;
}

// An empty vector stands for each failure. The driver gives its size first, which covers the
// public and private parts, and then fills the buffer with its current settings.
std::vector<BYTE> ReadDevmodeA(HANDLE printer, const std::string& printerName) {
  std::u16string name = Wide(printerName);
  LONG size = DocumentPropertiesW(nullptr, printer, name.c_str(), nullptr, nullptr, 0);
  if (size <= 0) return {};
  std::vector<BYTE> w(static_cast<size_t>(size), 0);
  if (DocumentPropertiesW(nullptr, printer, name.c_str(), reinterpret_cast<DEVMODEW*>(w.data()), nullptr,
                          DM_OUT_BUFFER) <= 0)
    return {};
  return DevmodeWtoA(w.data(), w.size());
}

std::vector<std::string> SplitKeyPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

}  // namespace ddm
