/*
 * Stores and fetches a user's four margins for one paper, in a machine-wide registry record and in
 * fields of the device mode. Setting compares both places first, then writes the registry and,
 * only if that worked, the device mode. Getting asks the registry first and turns to the device
 * mode only when no record exists. The two generations share the same code and differ in record
 * size, in where the margins start and in the table of device mode fields. The orientation in the
 * device mode decides the word order of a record, so a record must be read under the orientation
 * it was written with.
 */
#include "settingslib/legacy/rtn/rtn_paper_margin.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

constexpr char kMarginKey[] = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Paper Margin";
// The partner maker's driver (model 1000) keeps its records directly in its own key.
constexpr char kPartnerMarginKey[] = "Software\\Partner\\Partner Color 1000 Printer Driver";
constexpr int kHagaki = 43;

// Reading and writing both pick the key here, so a record is looked for under the key it was
// written to.
const char* KeyOf(int model) { return IsRtnModelCode1000(model) ? kPartnerMarginKey : kMarginKey; }

int Orientation(const BYTE* devmode) {
  return devmode ? reinterpret_cast<const DEVMODEA*>(devmode)->dmOrientation : 0;
}

// Margin words in the record: portrait 3, 4, 1, 2; landscape 2, 1, 3, 4 (margins numbered 1 to 4).
constexpr int kPortraitOrder[4] = {2, 3, 0, 1};
// Entry w is the index of the margin kept in word w. Margins 10, 20, 30, 40 are stored as 30, 40,
// 10, 20 in portrait and as 20, 10, 30, 40 in landscape.
constexpr int kLandscapeOrder[4] = {1, 0, 2, 3};
// Null for any orientation but 1 and 2, including the 0 that stands for a null device mode;
// callers must test for it before indexing.
const int* OrderOf(int orientation) {
  return orientation == 1 ? kPortraitOrder : orientation == 2 ? kLandscapeOrder : nullptr;
}

// The paper number takes bytes 0 and 1. On NT bytes 2 and 3 stay zero and the margins start at 4,
// making 20 bytes; on 95 they start at 2, making 18. The 95 words are therefore not aligned to
// four bytes, which is why they are copied with memcpy.
std::vector<BYTE> Record(int paper, RtnMargins m, const int* order, bool nt) {
  std::vector<BYTE> r(nt ? 20 : 18, 0);
  const uint16_t p = static_cast<uint16_t>(paper);
  std::memcpy(r.data(), &p, 2);
  const size_t at = nt ? 4 : 2;
  for (int i = 0; i < 4; ++i) {
    const int32_t v = m.m[order[i]];
    std::memcpy(r.data() + at + 4 * i, &v, 4);
  }
  return r;
}

int WriteRegistry(const char* printerName, const BYTE* devmode, int paper, RtnMargins m, int model, DWORD logFlags,
                  bool nt) {
  (void)printerName;
  const int* order = OrderOf(Orientation(devmode));
  // Tested before the key is created, so a refused call leaves the registry untouched.
  if (!order) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, KeyOf(model), 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &key,
                      nullptr) != static_cast<LONG>(ERROR_SUCCESS)) {
    if (logFlags & kLogError) ReportMessage(kLevelError, 4302);
    CaptureLastError();
    return 0;
  }
  const std::vector<BYTE> record = Record(paper, m, order, nt);
  // The value is named by the paper number in decimal, so writing paper 43 again replaces the
  // value "43".
  const LONG rc = RegSetValueExA(key, std::to_string(paper).c_str(), 0, REG_BINARY, record.data(),
                                 static_cast<DWORD>(record.size()));
  RegCloseKey(key);
  return rc == static_cast<LONG>(ERROR_SUCCESS) ? 1 : 0;
}

// Finds the record by the paper number inside the data, not by the value's name, and stops at the
// first match. 1 is found, 2 is a failed read or an unusable record, 3 is no key or no match;
// `out` is filled only for 1 and may be null.
int ReadRegistry(const BYTE* devmode, int paper, RtnMargins* out, int model, bool nt) {
  const int* order = OrderOf(Orientation(devmode));
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, KeyOf(model), 0, KEY_QUERY_VALUE, &key) != static_cast<LONG>(ERROR_SUCCESS))
    return 3;
  const size_t size = nt ? 20 : 18, at = nt ? 4 : 2;
  int result = 3;
  for (DWORD i = 0; result == 3; ++i) {
    char name[MAX_PATH + 1] = {};
    DWORD nameLen = sizeof name, type = 0;
    // Larger than either record, so a value that does not fit cannot be one and comes back as
    // ERROR_MORE_DATA.
    BYTE data[32] = {};
    DWORD dataLen = sizeof data;
    const LONG rc = RegEnumValueA(key, i, name, &nameLen, nullptr, &type, data, &dataLen);
    if (rc == static_cast<LONG>(ERROR_NO_MORE_ITEMS)) break;
    // Values that are not records (another type, longer data or name: the partner driver's own values) are
    // passed over.
    if (rc == static_cast<LONG>(ERROR_MORE_DATA)) continue;
    if (rc != static_cast<LONG>(ERROR_SUCCESS)) {
      result = 2;
      break;
    }
    // On 95 a 20-byte NT record is longer than 18 and is passed over here.
    if (type != REG_BINARY || dataLen > size) continue;
    uint16_t p = 0;
    if (dataLen < 2) continue;
    std::memcpy(&p, data, 2);
    if (p != static_cast<uint16_t>(paper)) continue;
    // The paper matches but the record is short, such as an 18-byte one read as NT, or the
    // orientation gives no order: that is an error and not a missing record, so the caller does
    // not fall back.
    if (dataLen < size || !order) {
      result = 2;
      break;
    }
    for (int w = 0; w < 4; ++w) {
      int32_t v = 0;
      std::memcpy(&v, data + at + 4 * w, 4);
      // The inverse of Record: in landscape word 0 goes back to margin index 1.
      if (out) out->m[order[w]] = v;
    }
    result = 1;
  }
  RegCloseKey(key);
  return result;
}

// A field of the device mode, or null when it would lie beyond the device mode's private part.
BYTE* Field(BYTE* (*accessor)(void*), const BYTE* devmode, size_t width) {
  if (!devmode) return nullptr;
  BYTE* p = accessor(const_cast<BYTE*>(devmode));
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  const auto start = reinterpret_cast<uintptr_t>(devmode), at = reinterpret_cast<uintptr_t>(p);
  const uintptr_t end = start + dm->dmSize + dm->dmDriverExtra;
  // A field may end exactly at the end of the private part; one byte further and it is treated as
  // absent.
  if (!p || (at >= start && at + width > end)) return nullptr;
  return p;
}

// The device mode fields of one generation: a 2-byte paper number and four 4-byte margins,
// margin[i] belonging to RtnMargins::m[i].
struct MarginFields {
  BYTE* (*paper)(void*);
  BYTE* (*margin[4])(void*);
};
constexpr MarginFields kNt{&NT40GetDmField0x1242Rtn,
                           {&NT40GetDmField0x1244Rtn, &NT40GetDmField0x1248Rtn, &NT40GetDmField0x124CRtn,
                            &NT40GetDmField0x1250Rtn}};
constexpr MarginFields k95{&W95GetDmField0x9D0Rtn,
                           {&W95GetDmField0x9D2Rtn, &W95GetDmField0x9D6Rtn, &W95GetDmField0x9DARtn,
                            &W95GetDmField0x9DERtn}};

// Each field is checked by itself, so a short device mode takes the fields that fit, and a null
// one takes nothing. The margins go in unturned, whatever the orientation.
void WriteDevMode(const MarginFields& f, BYTE* devmode, int paper, RtnMargins m) {
  if (BYTE* p = Field(f.paper, devmode, 2)) {
    const uint16_t v = static_cast<uint16_t>(paper);
    std::memcpy(p, &v, 2);
  }
  for (int i = 0; i < 4; ++i)
    if (BYTE* p = Field(f.margin[i], devmode, 4)) {
      const int32_t v = m.m[i];
      std::memcpy(p, &v, 4);
    }
}

// Whether the device mode's margin fields hold the paper and its margins as WriteDevMode puts them (a field
// beyond the private part is never written, so it holds them).
bool DevModeHolds(const MarginFields& f, const BYTE* devmode, int paper, RtnMargins m) {
  // The raw fields are compared instead of calling ReadDevMode, which would exchange the first two
  // margins in landscape.
  if (const BYTE* p = Field(f.paper, devmode, 2)) {
    uint16_t stored = 0;
    std::memcpy(&stored, p, 2);
    if (stored != static_cast<uint16_t>(paper)) return false;
  }
  for (int i = 0; i < 4; ++i)
    if (const BYTE* p = Field(f.margin[i], devmode, 4)) {
      int32_t v = 0;
      std::memcpy(&v, p, 4);
      if (v != m.m[i]) return false;
    }
  return true;
}

int ReadDevMode(const MarginFields& f, const BYTE* devmode, int paper, RtnMargins* out) {
  uint16_t stored = 0;
  if (const BYTE* p = Field(f.paper, devmode, 2)) std::memcpy(&stored, p, 2);
  // Stays in force when the field names another paper; a paper field beyond the private part
  // counts as paper 0.
  RtnMargins m{{46, 46, 46, 46}};
  if (stored == static_cast<uint16_t>(paper)) {
    // A margin field that is out of reach reads as 0, not 46.
    int32_t v[4] = {};
    for (int i = 0; i < 4; ++i)
      if (const BYTE* p = Field(f.margin[i], devmode, 4)) std::memcpy(&v[i], p, 4);
    const bool landscape = Orientation(devmode) == 2;
    m = landscape ? RtnMargins{{v[1], v[0], v[2], v[3]}} : RtnMargins{{v[0], v[1], v[2], v[3]}};
  }
  if (out) *out = m;
  return 1;
}

}  // namespace

int NT40WritePaperMarginRegistryRtn(const char* n, const BYTE* dm, int paper, RtnMargins m, int model, DWORD L) {
  return WriteRegistry(n, dm, paper, m, model, L, true);
}
int Win95WritePaperMarginRegistryRtn(const char* n, const BYTE* dm, int paper, RtnMargins m, int model, DWORD L) {
  return WriteRegistry(n, dm, paper, m, model, L, false);
}
int NT40ReadPaperMarginRegistryRtn(const char*, const BYTE* dm, int paper, RtnMargins* out, int model) {
  return ReadRegistry(dm, paper, out, model, true);
}
int Win95ReadPaperMarginRegistryRtn(const char*, const BYTE* dm, int paper, RtnMargins* out, int model) {
  return ReadRegistry(dm, paper, out, model, false);
}
void NT40WritePaperMarginDevModeRtn(BYTE* dm, int paper, RtnMargins m) { WriteDevMode(kNt, dm, paper, m); }
void Win95WritePaperMarginDevModeRtn(BYTE* dm, int paper, RtnMargins m) { WriteDevMode(k95, dm, paper, m); }
int NT40ReadPaperMarginDevModeRtn(const BYTE* dm, int paper, RtnMargins* out) { return ReadDevMode(kNt, dm, paper, out); }
int Win95ReadPaperMarginDevModeRtn(const BYTE* dm, int paper, RtnMargins* out) {
  return ReadDevMode(k95, dm, paper, out);
}

// An orientation other than 1 or 2 passes the area check but is refused by WriteRegistry; the
// comparison before it cannot succeed, since ReadRegistry never answers 1 without an order.
int SetPaperMarginRtn(const char* printerName, BYTE* devmode, int paper, RtnMargins m, int model, DWORD logFlags) {
  const int os = GetOSType();
  if (os != 1 && os != 3) return 0;
  const int orientation = Orientation(devmode);
  // Portrait adds the first two margins and landscape the last two: 50 and 50 are refused, 49 and
  // 50 pass.
  const bool noArea = paper == kHagaki && ((orientation == 1 && m.m[0] + m.m[1] >= 100) ||
                                           (orientation == 2 && m.m[2] + m.m[3] >= 100));
  if (noArea) {
    if (logFlags & kLogError) ReportMessage(kLevelError, 4746);
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const bool nt = os == 1;
  // Margins that the registry and the device mode both hold already store nothing.
  RtnMargins now{};
  const int found = nt ? NT40ReadPaperMarginRegistryRtn(printerName, devmode, paper, &now, model)
                       : Win95ReadPaperMarginRegistryRtn(printerName, devmode, paper, &now, model);
  if (found == 1 && std::equal(std::begin(now.m), std::end(now.m), std::begin(m.m)) &&
      DevModeHolds(nt ? kNt : k95, devmode, paper, m))
    return 1;
  // The registry goes first, so when it fails the device mode keeps its old margins.
  if (!WriteRegistry(printerName, devmode, paper, m, model, logFlags, nt)) return 0;
  WriteDevMode(nt ? kNt : k95, devmode, paper, m);
  return 1;
}

int GetPaperMarginRtn(const char* printerName, const BYTE* devmode, int paper, RtnMargins* out, int model, DWORD) {
  const int os = GetOSType();
  if (os != 1 && os != 3) return 0;
  const bool nt = os == 1;
  // Only 3 falls back to the device mode, which always answers 1. A record that is there but
  // unusable gives 0 and leaves `out` untouched.
  switch (nt ? NT40ReadPaperMarginRegistryRtn(printerName, devmode, paper, out, model)
             : Win95ReadPaperMarginRegistryRtn(printerName, devmode, paper, out, model)) {
    case 1: return 1;
    case 3: return ReadDevMode(nt ? kNt : k95, devmode, paper, out);
    default: return 0;
  }
}
