// Device modes of the simulated driver: stored defaults, the DocumentProperties merge, DeviceCapabilities.
#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/spool/spool_internal.h"

namespace plat::spool {

namespace {

// One value per printer, named after the printer, lies under this key of HKEY_CURRENT_USER.
constexpr char16_t kUserDevmodeKey[] = u"Printers\\DevModePerUser";
constexpr char16_t kDefaultDevmodeValue[] = u"Default DevMode";

// Windows 95, 98 and Me keep one default device mode per printer, whole and in the ANSI form, in its key's
// "Default DevMode" value, which the drivers there also write themselves (as REG_NONE, at times longer than the
// device mode); no user has a default of its own while that value is missing or of the driver's shape.
bool Win9x() { return plat::GetMachineInfo().platformId == 1; }

// The stored bytes (none for a value of another type than binary, or untyped where `untyped`), read in one
// snapshot; the registry's code: ERROR_FILE_NOT_FOUND when the key or value is not there, another failure when it
// cannot be read.
LONG ReadBinary(HKEY root, const std::u16string& path, const char16_t* value, std::vector<BYTE>& out,
                bool untyped = false) {
  plat::StoreCall call(false);
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key);
  if (rc != ERROR_SUCCESS) return rc;
  DWORD type = 0, cb = 0;
  rc = RegQueryValueExW(key, value, nullptr, &type, nullptr, &cb);
  // A value that is empty or of an unaccepted type leaves `out` empty while the code stays
  // ERROR_SUCCESS, so callers take it as no stored mode and not as a failure.
  if (rc == ERROR_SUCCESS && (type == REG_BINARY || (untyped && type == REG_NONE)) && cb) {
    out.resize(cb);
    rc = RegQueryValueExW(key, value, nullptr, &type, out.data(), &cb);
    if (rc != ERROR_SUCCESS) out.clear();
    // The second query sets cb to the bytes really read. After a failed read `out` is already
    // empty, and the minimum keeps it so whatever cb holds.
    out.resize(std::min<size_t>(cb, out.size()));
  }
  RegCloseKey(key);
  call.Finish(false);
  return rc;
}

// Null `data` deletes the value, and one that is already gone counts as deleted. The key is
// created when missing, in both cases.
bool WriteBinary(HKEY root, const std::u16string& path, const char16_t* value, const std::vector<BYTE>* data) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  LONG r;
  if (data)
    r = RegSetValueExW(key, value, 0, REG_BINARY, data->data(), static_cast<DWORD>(data->size()));
  else
    r = RegDeleteValueW(key, value);
  RegCloseKey(key);
  return r == ERROR_SUCCESS || (!data && r == ERROR_FILE_NOT_FOUND);
}

// A stored device mode counts only when it is whole and of this driver's shape; it is then re-validated.
bool UsableStored(const Printer& p, const std::vector<BYTE>& bytes) {
  // The sizes may be read only once the buffer reaches past dmFields. In the usual Windows layout
  // that is 72 + 4 = 76 bytes, which covers dmSize and dmDriverExtra.
  if (bytes.size() < offsetof(DEVMODEW, dmFields) + 4) return false;
  const DEVMODEW* dm = reinterpret_cast<const DEVMODEW*>(bytes.data());
  const DEVMODEW& def = p.Defaults();
  // Both sizes must equal the driver's exactly, since MergeDevmode copies by the driver's sizes.
  // Further bytes after the device mode are allowed.
  return dm->dmSize == def.dmSize && dm->dmDriverExtra == def.dmDriverExtra &&
         bytes.size() >= DevmodeTotalSize(dm);
}

// Passes the stored bytes through MergeDevmode as if a caller had handed them in, so values the
// printer no longer supports are replaced. The zeros go at the end, so the private bytes are still
// found at dmSize. Callers check UsableStored first.
std::vector<BYTE> Revalidate(const Printer& p, const std::vector<BYTE>& base, std::vector<BYTE> stored) {
  stored.resize(std::max(stored.size(), sizeof(DEVMODEW)), 0);
  return MergeDevmode(p, base, reinterpret_cast<const DEVMODEW*>(stored.data()));
}

// Shared by the whole process. While it is null, DM_IN_PROMPT shows nothing and the call goes on
// as if confirmed.
std::atomic<DriverPropertyHook> g_hook{nullptr};

}  // namespace

namespace {

// The printer's stored default in the wide form; on Windows 95, 98 and Me the value's ANSI form where it is one
// of the driver's shape (`ansi` then true).
std::vector<BYTE> StoredPrinterDefault(const Printer& p, DWORD& error, bool* ansi = nullptr) {
  std::vector<BYTE> stored;
  const bool win9x = Win9x();
  const LONG rc = ReadBinary(HKEY_LOCAL_MACHINE, PrinterKeyPath(p.name), kDefaultDevmodeValue, stored, win9x);
  // A missing value is normal and not reported. `error` is written only on a real failure, so
  // callers must set it to ERROR_SUCCESS beforehand.
  if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) error = static_cast<DWORD>(rc);
  // On these systems a missing value counts as the ANSI form too, so the first store creates it in
  // that form.
  if (ansi) *ansi = win9x && rc == ERROR_FILE_NOT_FOUND;
  if (win9x && stored.size() >= sizeof(DEVMODEA)) {
    const auto* a = reinterpret_cast<const DEVMODEA*>(stored.data());
    if (plat::DevmodeSizesValid(a) && plat::DevmodeTotalSize(a) <= stored.size()) {
      std::vector<BYTE> w = plat::DevmodeAToW(a);
      // The check runs on the widened copy because the driver's sizes are those of the wide form.
      // When it fails, the raw bytes are returned and `ansi` stays false.
      if (UsableStored(p, w)) {
        if (ansi) *ansi = true;
        return w;
      }
    }
  }
  return stored;
}

}  // namespace

// True when the printer's default also serves as every user's default. A failed read gives false.
// Both UserDefaultDevmode and the store functions' callers depend on this answer, so reading and
// writing pick the same place.
bool OneDefaultDevmode(const Printer& p) {
  DWORD error = ERROR_SUCCESS;
  bool ansi = false;
  StoredPrinterDefault(p, error, &ansi);
  return ansi && error == ERROR_SUCCESS;
}

// The driver's built-in default is the base and the stored one is laid over it. If nothing usable
// is stored, the built-in default comes back unchanged, also when `error` was set, so callers must
// look at `error`.
std::vector<BYTE> PrinterDefaultDevmode(const Printer& p, DWORD& error) {
  std::vector<BYTE> stored = StoredPrinterDefault(p, error);
  if (!UsableStored(p, stored)) return p.defaultDevmode;
  return Revalidate(p, p.defaultDevmode, std::move(stored));
}

// Three layers, each the base of the next: the driver's built-in default, the printer's stored
// default, the user's stored default. A setting that is invalid in an upper layer mostly falls
// back to the one below.
std::vector<BYTE> UserDefaultDevmode(const Printer& p, DWORD& error) {
  std::vector<BYTE> base = PrinterDefaultDevmode(p, error);
  if (OneDefaultDevmode(p)) return base;
  std::vector<BYTE> stored;
  const LONG rc = ReadBinary(HKEY_CURRENT_USER, kUserDevmodeKey, p.name.c_str(), stored);
  // Overwrites a failure noted for the printer's default; either one makes DocumentPropertiesW
  // fail.
  if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) error = static_cast<DWORD>(rc);
  if (!UsableStored(p, stored)) return base;
  return Revalidate(p, base, std::move(stored));
}

bool StorePrinterDefaultDevmode(const Printer& p, const std::vector<BYTE>& dm) {
  if (!OneDefaultDevmode(p)) return WriteBinary(HKEY_LOCAL_MACHINE, PrinterKeyPath(p.name), kDefaultDevmodeValue, &dm);
  // The ANSI form over the stored value, whose type and further bytes stay.
  std::vector<BYTE> a = plat::DevmodeWToA(reinterpret_cast<const DEVMODEW*>(dm.data()));
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, PrinterKeyPath(p.name).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD type = REG_BINARY, cb = 0;
  std::vector<BYTE> was;
  LONG rc = RegQueryValueExW(key, kDefaultDevmodeValue, nullptr, &type, nullptr, &cb);
  // Only the tail beyond the new device mode is kept. With 300 bytes stored and 220 new ones,
  // bytes 220 to 299 are appended and the value stays 300 bytes long.
  if (rc == ERROR_SUCCESS && cb > a.size()) {
    was.resize(cb);
    rc = RegQueryValueExW(key, kDefaultDevmodeValue, nullptr, &type, was.data(), &cb);
    if (rc == ERROR_SUCCESS && cb > a.size()) a.insert(a.end(), was.begin() + a.size(), was.begin() + cb);
  }
  // Stops before writing when the old value could not be read, because its tail would otherwise be
  // lost.
  if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) {
    RegCloseKey(key);
    return false;
  }
  // REG_NONE is kept if the value had it. A missing value, or one of another type, is written as
  // REG_BINARY.
  if (rc != ERROR_SUCCESS || (type != REG_NONE && type != REG_BINARY)) type = REG_BINARY;
  rc = RegSetValueExW(key, kDefaultDevmodeValue, 0, type, a.data(), static_cast<DWORD>(a.size()));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

// Null `dm` removes the user's own default, after which UserDefaultDevmode returns the printer's.
bool StoreUserDefaultDevmode(const Printer& p, const std::vector<BYTE>* dm) {
  return WriteBinary(HKEY_CURRENT_USER, kUserDevmodeKey, p.name.c_str(), dm);
}

// Starts from `base`, takes the fields that `in` flags in dmFields, checks the result against the
// printer's capabilities and writes the header anew. `in` may be null, which only validates the
// base. The result has the driver's exact sizes, so it passes UsableStored and can serve as the
// base of another merge.
std::vector<BYTE> MergeDevmode(const Printer& p, const std::vector<BYTE>& base, const DEVMODEW* in) {
  const DEVMODEW& def = p.Defaults();
  const size_t pub = def.dmSize, extra = def.dmDriverExtra;

  DEVMODEW dm{};
  std::vector<BYTE> priv(extra, 0);
  // A base of another shape is dropped for the built-in default, because the copies below read
  // `pub` and `extra` bytes from it.
  const std::vector<BYTE>& src = UsableStored(p, base) ? base : p.defaultDevmode;
  std::memcpy(&dm, src.data(), std::min(pub, sizeof(DEVMODEW)));
  if (extra) std::memcpy(priv.data(), src.data() + pub, extra);
  // The settings before the input is applied; several checks below return to them when the input
  // holds an invalid value.
  const DEVMODEW cur = dm;

  if (in) {
    // A caller may pass a shorter, older structure, so a field counts only when it lies wholly
    // inside its dmSize. In the usual layout with dmSize 188, dmNup (180 to 183) is taken, but
    // dmICMMethod (188 to 191) is not, even if its bit is set.
    const size_t avail = std::min<size_t>(in->dmSize, sizeof(DEVMODEW));
    auto has = [&](size_t offset, size_t size) { return offset + size <= avail; };
#define LMD_TAKE(bit, field)                                                          \
  if ((in->dmFields & (bit)) && has(offsetof(DEVMODEW, field), sizeof(in->field))) \
    dm.field = in->field;
    LMD_TAKE(DM_ORIENTATION, dmOrientation)
    LMD_TAKE(DM_PAPERSIZE, dmPaperSize)
    LMD_TAKE(DM_PAPERLENGTH, dmPaperLength)
    LMD_TAKE(DM_PAPERWIDTH, dmPaperWidth)
    LMD_TAKE(DM_SCALE, dmScale)
    LMD_TAKE(DM_COPIES, dmCopies)
    LMD_TAKE(DM_DEFAULTSOURCE, dmDefaultSource)
    LMD_TAKE(DM_PRINTQUALITY, dmPrintQuality)
    LMD_TAKE(DM_COLOR, dmColor)
    LMD_TAKE(DM_DUPLEX, dmDuplex)
    LMD_TAKE(DM_YRESOLUTION, dmYResolution)
    LMD_TAKE(DM_TTOPTION, dmTTOption)
    LMD_TAKE(DM_COLLATE, dmCollate)
    LMD_TAKE(DM_MEDIATYPE, dmMediaType)
    LMD_TAKE(DM_DITHERTYPE, dmDitherType)
    LMD_TAKE(DM_NUP, dmNup)
    LMD_TAKE(DM_ICMMETHOD, dmICMMethod)
    LMD_TAKE(DM_ICMINTENT, dmICMIntent)
#undef LMD_TAKE
    if ((in->dmFields & DM_FORMNAME) && !(in->dmFields & DM_PAPERSIZE) &&
        has(offsetof(DEVMODEW, dmFormName), sizeof(in->dmFormName))) {
      // The form name chooses the paper only when no paper number is given. A name that is not in
      // the list leaves the base's paper.
      std::u16string form = FieldText(in->dmFormName, CCHFORMNAME);
      for (const Paper& pp : p.papers)
        if (NamesEqual(pp.name, form)) {
          dm.dmPaperSize = pp.id;
          break;
        }
    }
    // The private bytes are opaque here and cannot be checked field by field, so they are taken
    // only from the same driver version and size. They start at the input's own dmSize, which may
    // differ from the driver's.
    if (in->dmDriverVersion == def.dmDriverVersion && in->dmDriverExtra == extra && extra)
      std::memcpy(priv.data(), reinterpret_cast<const BYTE*>(in) + in->dmSize, extra);
  }

  // Validation against the capabilities.
  if (dm.dmOrientation != DMORIENT_PORTRAIT && dm.dmOrientation != DMORIENT_LANDSCAPE)
    dm.dmOrientation = cur.dmOrientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  if (p.landscape == 0) dm.dmOrientation = DMORIENT_PORTRAIT;

  bool userPaper = false;
  if (p.IsUserPaperCode(dm.dmPaperSize) && dm.dmPaperWidth > 0 && dm.dmPaperLength > 0) {
    // Every user size within the printer's extents, also where its paper list names the user paper.
    userPaper = true;
    // A width of 5000 with limits 1000 to 3000 becomes 3000. The inner maximum keeps the upper
    // bound from falling below the lower, which std::clamp requires; with minimum 1000 and maximum
    // 0 every width becomes 1000.
    if (p.userSize) {
      auto [mn, mx] = *p.userSize;
      dm.dmPaperWidth = static_cast<SHORT>(std::clamp<LONG>(dm.dmPaperWidth, mn.cx, std::max(mn.cx, mx.cx)));
      dm.dmPaperLength = static_cast<SHORT>(std::clamp<LONG>(dm.dmPaperLength, mn.cy, std::max(mn.cy, mx.cy)));
    }
  } else if (p.FindPaper(dm.dmPaperSize)) {
    // A listed user paper without both extents is still accepted and still marked as a user size.
    userPaper = p.IsUserPaperCode(dm.dmPaperSize);
  } else {
    // An unknown paper becomes the driver's default if that is listed or the list is empty,
    // otherwise the first listed paper.
    dm.dmPaperSize = p.FindPaper(def.dmPaperSize) || p.papers.empty() ? def.dmPaperSize : p.papers.front().id;
  }
  if (userPaper) {
    if (!(in && (in->dmFields & DM_FORMNAME))) {
      const Paper* pp = p.FindPaper(dm.dmPaperSize);
      CopyName(dm.dmFormName, CCHFORMNAME, pp ? pp->name : std::u16string());
    }
  } else if (const Paper* pp = p.FindPaper(dm.dmPaperSize)) {
    // The name is rewritten from the list, so paper number and form name agree whichever of the
    // two the caller gave.
    CopyName(dm.dmFormName, CCHFORMNAME, pp->name);
  }

  if (dm.dmScale < 1 || dm.dmScale > 1000) dm.dmScale = (cur.dmScale >= 1 && cur.dmScale <= 1000) ? cur.dmScale : 100;
  // With maxCopies 99, 0 becomes 1 and 500 becomes 99. maxCopies must be at least 1 for the clamp
  // to be valid.
  dm.dmCopies = static_cast<SHORT>(std::clamp<int>(dm.dmCopies, 1, p.maxCopies));
  // With no bins listed any source is accepted. Otherwise an unknown one goes to the driver's
  // default, not to the base's.
  if (!p.bins.empty() && !p.FindBin(dm.dmDefaultSource)) dm.dmDefaultSource = def.dmDefaultSource;

  if (!p.resolutions.empty()) {
    auto sorted = p.resolutions;
    std::sort(sorted.begin(), sorted.end(), [](POINT a, POINT b) { return a.x < b.x; });
    const POINT* match = nullptr;
    // An exact pair wins; failing that, the first entry with the same horizontal value decides the
    // vertical one. With 300x300, 600x300 and 600x600 listed, a request for 600x1200 gives
    // 600x300.
    if (dm.dmPrintQuality > 0) {
      for (const POINT& r : p.resolutions)
        if (r.x == dm.dmPrintQuality && r.y == dm.dmYResolution) match = &r;
      if (!match)
        for (const POINT& r : p.resolutions)
          if (r.x == dm.dmPrintQuality) {
            match = &r;
            break;
          }
    } else if (dm.dmPrintQuality >= DMRES_HIGH && dm.dmPrintQuality <= DMRES_DRAFT) {
      // The symbolic qualities are negative and index the list sorted by horizontal resolution. Of
      // three entries, high takes index 2, medium index 1, and low and draft index 0.
      size_t i = dm.dmPrintQuality == DMRES_HIGH ? sorted.size() - 1
                 : dm.dmPrintQuality == DMRES_MEDIUM ? sorted.size() / 2
                                                     : 0;
      match = &sorted[i];
    }
    // A quality of 0, or a number not in the list, ends at the driver's default pair.
    POINT r = match ? *match : POINT{def.dmPrintQuality, def.dmYResolution};
    dm.dmPrintQuality = static_cast<SHORT>(r.x);
    dm.dmYResolution = static_cast<SHORT>(r.y);
  }

  if (dm.dmColor != DMCOLOR_MONOCHROME && dm.dmColor != DMCOLOR_COLOR) dm.dmColor = cur.dmColor;
  if (!p.color) dm.dmColor = DMCOLOR_MONOCHROME;
  // Duplex and collate do not return to the base's value: anything invalid or unsupported is
  // switched off.
  if (dm.dmDuplex < DMDUP_SIMPLEX || dm.dmDuplex > DMDUP_HORIZONTAL || !p.duplex) dm.dmDuplex = DMDUP_SIMPLEX;
  if (dm.dmCollate != DMCOLLATE_TRUE || !p.collate) dm.dmCollate = DMCOLLATE_FALSE;
  if (dm.dmTTOption < DMTT_BITMAP || dm.dmTTOption > DMTT_DOWNLOAD_OUTLINE) dm.dmTTOption = cur.dmTTOption;
  // Without a list of media types the input's value passes unchecked.
  if (!p.mediaTypes.empty()) {
    bool known = false;
    for (const MediaType& m : p.mediaTypes) known = known || m.id == dm.dmMediaType;
    if (!known) dm.dmMediaType = cur.dmMediaType;
  }

  // The field bits come from the driver and not from the input. Length and width are flagged only
  // for a user size, so extents left over in the structure are not taken as the size of a listed
  // paper.
  DWORD fields = def.dmFields & ~(DM_PAPERLENGTH | DM_PAPERWIDTH);
  if (userPaper) fields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  dm.dmFields = fields;
  CopyName(dm.dmDeviceName, CCHDEVICENAME, p.name);
  dm.dmSpecVersion = def.dmSpecVersion;
  dm.dmDriverVersion = def.dmDriverVersion;
  dm.dmSize = def.dmSize;
  dm.dmDriverExtra = def.dmDriverExtra;

  std::vector<BYTE> out(pub + extra, 0);
  std::memcpy(out.data(), &dm, std::min(pub, sizeof(DEVMODEW)));
  if (extra) std::memcpy(out.data() + pub, priv.data(), extra);
  return out;
}

// Turns a device mode into page size, printable area and resolution. Lengths are in the device
// mode's tenths of a millimetre. It also copes with modes that did not pass MergeDevmode, by
// falling back for an unknown paper or resolution.
PageGeometry GeometryOf(const Printer& p, const DEVMODEW& dm) {
  PageGeometry g;
  g.paper = dm.dmPaperSize;
  const Paper* pp = p.FindPaper(dm.dmPaperSize);
  if (p.IsUserPaperCode(dm.dmPaperSize) && dm.dmPaperWidth > 0 && dm.dmPaperLength > 0) {
    g.width = dm.dmPaperWidth;
    g.length = dm.dmPaperLength;
    // The margin is 42 but at most a quarter of the side, so small sheets keep a printable area. A
    // width of 2100 gives 42 to 2058, a width of 100 gives 25 to 75.
    LONG mx = std::min<LONG>(42, g.width / 4), my = std::min<LONG>(42, g.length / 4);
    g.printable = RECT{mx, my, g.width - mx, g.length - my};
  } else if (pp) {
    g.width = pp->width;
    g.length = pp->length;
    g.printable = pp->printable;
  } else {
    g.width = 2100;
    g.length = 2970;
    g.printable = RECT{42, 42, 2058, 2928};
  }
  // Symbolic (negative) and zero qualities have no dots per inch of their own, so the first listed
  // resolution is used, or 300 without a list.
  g.dpiX = dm.dmPrintQuality > 0 ? dm.dmPrintQuality : (p.resolutions.empty() ? 300 : p.resolutions.front().x);
  g.dpiY = dm.dmYResolution > 0 ? dm.dmYResolution : g.dpiX;
  g.landscape = dm.dmOrientation == DMORIENT_LANDSCAPE;
  if (g.landscape) {
    // Rotated a quarter turn: the portrait top edge becomes the left edge.
    RECT r = g.printable;
    // Needs the portrait width, so it must come before the swap. On a 2100 by 2970 page, the area
    // (10, 20, 2000, 2900) becomes (20, 100, 2900, 2090) on a page of 2970 by 2100.
    g.printable = RECT{r.top, g.width - r.right, r.bottom, g.width - r.left};
    std::swap(g.width, g.length);
  }
  return g;
}

}  // namespace plat::spool

namespace plat {
void SetDriverPropertyHook(DriverPropertyHook hook) { spool::g_hook.store(hook); }
}  // namespace plat

namespace {
// Calls by mode: the low bits (the modes in use), the rest together.
std::atomic<uint64_t> g_calls[17];
}  // namespace

namespace plat::testing {
// Modes from 16 up share the last counter, so asking for any of them returns their sum.
uint64_t DocumentPropertiesCalls(DWORD mode) { return g_calls[mode < 16 ? mode : 16].load(); }
}  // namespace plat::testing

using namespace plat::spool;

// Builds the settings in a buffer of its own, in the order defaults, input, dialog, store, output.
// The output is written last, so a failed call leaves it untouched and the input and output may be
// the same buffer.
LONG DocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPCWSTR, DEVMODEW* pDevModeOutput,
                         const DEVMODEW* pDevModeInput, DWORD fMode) {
  // Counted before any check, so failed calls are included.
  g_calls[fMode < 16 ? fMode : 16].fetch_add(1);
  plat::db::FileCheckScope check;  // its transactions check the database file once
  auto p = PrinterOfHandle(hPrinter);
  if (!p) return -1;
  const DEVMODEW& def = p->Defaults();
  const LONG total = static_cast<LONG>(def.dmSize) + def.dmDriverExtra;
  // The size query is answered before the stored defaults are read. Callers allocate this many
  // bytes, and the copy at the end relies on it because no buffer size is passed.
  if (fMode == 0) return total;
  // DM_IN_BUFFER with a null input is ignored, whereas DM_OUT_BUFFER with a null output is an
  // error.
  const bool takeInput = (fMode & DM_IN_BUFFER) && pDevModeInput;
  if ((takeInput && !plat::DevmodeSizesValid(pDevModeInput)) || ((fMode & DM_OUT_BUFFER) && !pDevModeOutput)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  DWORD unread = ERROR_SUCCESS;
  std::vector<BYTE> merged = UserDefaultDevmode(*p, unread);
  // Fails when a stored default could not be read; otherwise fallback settings would be handed
  // out, and perhaps stored, as the user's own.
  if (unread != ERROR_SUCCESS) {
    SetLastError(unread);
    return -1;
  }
  if (takeInput) merged = MergeDevmode(*p, merged, pDevModeInput);

  LONG result = IDOK;
  if (fMode & DM_IN_PROMPT) {
    if (plat::DriverPropertyHook hook = g_hook.load()) {
      // The dialog works on a copy, so cancelling leaves the merged settings as they were.
      std::vector<BYTE> edit = merged;
      // No lock of the stores is held while the dialog is up.
      plat::StoreCallPause pause;
      if (!pause.ok()) return -1;
      if (hook(hWnd, p->name, edit) == IDOK) {
        // The hook may resize the buffer, so its length is checked before the header is read. A
        // malformed result is ignored and the call still counts as confirmed.
        if (edit.size() >= offsetof(DEVMODEW, dmFields) + 4) {
          edit.resize(std::max(edit.size(), sizeof(DEVMODEW)), 0);
          const DEVMODEW* e = reinterpret_cast<const DEVMODEW*>(edit.data());
          if (plat::DevmodeSizesValid(e) && plat::DevmodeTotalSize(e) <= edit.size()) merged = MergeDevmode(*p, merged, e);
        }
      } else {
        // Cancelling skips the store below, but the output buffer is still filled with the
        // settings from before the dialog.
        result = IDCANCEL;
      }
    }
  }
  // DM_UPDATE (DM_OUT_DEFAULT): the settings become the user's default (on Windows 95, 98 and Me the printer's),
  // which the next call hands out; its rows are one transaction (or a part of the thread's call).
  if ((fMode & DM_UPDATE) && result == IDOK) {
    plat::StoreCall call;
    const bool stored =
        OneDefaultDevmode(*p) ? StorePrinterDefaultDevmode(*p, merged) : StoreUserDefaultDevmode(*p, &merged);
    // Success needs both the write and the end of the store call to succeed.
    if (!call.Finish(!stored) || !stored) {
      SetLastError(ERROR_CANTWRITE);
      return -1;
    }
  }
  if (fMode & DM_OUT_BUFFER) std::memcpy(pDevModeOutput, merged.data(), merged.size());
  return result;
}

namespace {

// Returns the number of items, and with a null output does nothing else, so callers ask for the
// count first and allocate count times stride. The stride is in bytes although the output is typed
// as wide characters.
template <class T>
int FillList(LPWSTR output, const std::vector<T>& items, size_t stride,
             const std::function<void(BYTE*, const T&)>& put) {
  if (output) {
    BYTE* out = reinterpret_cast<BYTE*>(output);
    for (size_t i = 0; i < items.size(); ++i) put(out + i * stride, items[i]);
  }
  return static_cast<int>(items.size());
}

// Fills the whole fixed-width field and pads with zeros. A name of `chars` characters or more is
// cut and has no terminating zero, so readers must limit themselves to the field width.
void PutNames(BYTE* at, std::u16string_view name, int chars) {
  std::vector<WCHAR> field(chars, 0);
  std::copy_n(name.data(), std::min<size_t>(name.size(), chars), field.data());
  std::memcpy(at, field.data(), chars * sizeof(WCHAR));
}

}  // namespace

int DeviceCapabilitiesW(LPCWSTR device, LPCWSTR, WORD capability, LPWSTR output, const DEVMODEW*) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  auto p = device ? LoadPrinter(device) : nullptr;
  if (!p) {
    // A failure of the store is reported with its own code, so it is not mistaken for a printer
    // that does not exist.
    SetLastError(device && StoreFailed() ? StoreFailureCode() : ERROR_INVALID_PRINTER_NAME);
    return -1;
  }
  const DEVMODEW& def = p->Defaults();
  switch (capability) {
    case DC_FIELDS:
      return static_cast<int>(def.dmFields | (p->userSize ? DM_PAPERLENGTH | DM_PAPERWIDTH : 0));
    case DC_PAPERS:
      return FillList<Paper>(output, p->papers, 2, [](BYTE* at, const Paper& pp) { std::memcpy(at, &pp.id, 2); });
    case DC_PAPERNAMES:
      return FillList<Paper>(output, p->papers, CCHPAPERNAME * 2,
                             [](BYTE* at, const Paper& pp) { PutNames(at, pp.name, CCHPAPERNAME); });
    case DC_PAPERSIZE:
      return FillList<Paper>(output, p->papers, sizeof(POINT), [](BYTE* at, const Paper& pp) {
        POINT pt{pp.width, pp.length};
        std::memcpy(at, &pt, sizeof pt);
      });
    case DC_MINEXTENT:
    case DC_MAXEXTENT: {
      LONG w = 0, l = 0;
      if (p->userSize) {
        SIZE s = capability == DC_MINEXTENT ? p->userSize->first : p->userSize->second;
        w = s.cx;
        l = s.cy;
      } else if (!p->papers.empty()) {
        w = p->papers.front().width;
        l = p->papers.front().length;
        // Width and length are compared separately, so the pair need not be a listed paper:
        // 1000x3000 and 2000x1500 give a minimum of 1000x1500.
        for (const Paper& pp : p->papers) {
          w = capability == DC_MINEXTENT ? std::min(w, pp.width) : std::max(w, pp.width);
          l = capability == DC_MINEXTENT ? std::min(l, pp.length) : std::max(l, pp.length);
        }
      }
      // Width goes in the low word and length in the high word.
      return static_cast<int>(MAKELONG(static_cast<WORD>(w), static_cast<WORD>(l)));
    }
    case DC_BINS:
      return FillList<Bin>(output, p->bins, 2, [](BYTE* at, const Bin& b) { std::memcpy(at, &b.id, 2); });
    case DC_BINNAMES:
      return FillList<Bin>(output, p->bins, CCHBINNAME * 2,
                           [](BYTE* at, const Bin& b) { PutNames(at, b.name, CCHBINNAME); });
    case DC_ENUMRESOLUTIONS:
      return FillList<POINT>(output, p->resolutions, 8, [](BYTE* at, const POINT& r) {
        LONG v[2] = {r.x, r.y};
        std::memcpy(at, v, 8);
      });
    case DC_MEDIATYPES:
      return FillList<MediaType>(output, p->mediaTypes, 4,
                                 [](BYTE* at, const MediaType& m) { std::memcpy(at, &m.id, 4); });
    case DC_MEDIATYPENAMES:
      return FillList<MediaType>(output, p->mediaTypes, CCHMEDIATYPENAME * 2,
                                 [](BYTE* at, const MediaType& m) { PutNames(at, m.name, CCHMEDIATYPENAME); });
    // Every listed paper is reported as loaded.
    case DC_MEDIAREADY:
      return FillList<Paper>(output, p->papers, CCHPAPERNAME * 2,
                             [](BYTE* at, const Paper& pp) { PutNames(at, pp.name, CCHPAPERNAME); });
    case DC_FILEDEPENDENCIES:
      return FillList<std::u16string>(output, p->driver.dependentFiles, 64 * 2,
                                      [](BYTE* at, const std::u16string& f) { PutNames(at, f, 64); });
    case DC_DUPLEX:
      return p->duplex ? 1 : 0;
    case DC_COPIES:
      return p->maxCopies;
    case DC_COLLATE:
      return p->collate ? 1 : 0;
    case DC_COLORDEVICE:
      return p->color ? 1 : 0;
    case DC_ORIENTATION:
      return p->landscape;
    case DC_SIZE:
      return def.dmSize;
    case DC_EXTRA:
      return def.dmDriverExtra;
    case DC_VERSION:
      return def.dmSpecVersion;
    case DC_DRIVER:
      return def.dmDriverVersion;
    case DC_TRUETYPE:
      return static_cast<int>(DCTT_BITMAP | DCTT_DOWNLOAD | (p->fonts.empty() ? 0 : DCTT_SUBDEV));
    case DC_STAPLE:
      return 0;
    case DC_NUP: {
      static const std::vector<DWORD> kNup = {1, 2, 4, 6, 9, 16};
      return FillList<DWORD>(output, kNup, 4, [](BYTE* at, const DWORD& n) { std::memcpy(at, &n, 4); });
    }
    default:
      SetLastError(ERROR_NOT_SUPPORTED);
      return -1;
  }
}
