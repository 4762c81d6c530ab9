/*
 * Gives access to a printer's two registry stores, the NT 4 printer data and the Windows 95
 * default device mode, by loading the whole store into a zero-padded buffer and letting a
 * layout-map getter or setter work on it. Writers hold the registry lock from the read to the
 * write-back and refuse a change that lands behind the stored bytes. An empty buffer is how the
 * read helpers report failure to the functions built on them. The last part moves default settings
 * away from options recorded as absent, then stores the result through the spooler on NT or
 * straight into the registry on Windows 95.
 */
#include "settingslib/legacy/zgb/zgb_stores.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/registry/registry_lock.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/zgb/zgb_device_info.h"
#include "settingslib/legacy/zgb/zgb_family.h"

namespace {

// The buffer sizes here and the piece counts handed to the piece store both rest on this length,
// so the two have to agree.
constexpr DWORD kPiece = 768;
// Every printer-data field of the ZGB maps lies in the first 4096 bytes, every private device-mode field
// within 4096 bytes of the private part's start.
constexpr size_t kReach = 4096;
// A stored size above 1 MiB counts as unreadable, which bounds the allocation when the registry
// holds a wild number.
constexpr DWORD kMaxData = 1u << 20;

// Rounds down and adds one, so there is at least one piece: 2000 bytes give 3 pieces, and an exact
// 1536 also gives 3, the last one carrying no data.
DWORD Pieces(DWORD size) { return size / kPiece + 1; }

// Anything but exactly 1 from the lookup counts as not found, and a null name never reaches it.
bool PrinterKeyFound(const char* printerName) { return printerName && FindNtPrinterKey(printerName, nullptr) == 1; }

// The whole printer data, zero-filled beyond it; empty when unreadable.
std::vector<BYTE> ReadPd(const char* printerName, DWORD* sizeOut) {
  // The size is read first because it fixes both the buffer and the number of pieces to ask for.
  DWORD size = GetPrinterDataSizeZgb2(printerName);
  if (size > kMaxData) return {};
  // For 2000 stored bytes the 3 pieces need 2304 bytes, so the 4096 minimum wins; a getter for a
  // field behind the data then reads zeros instead of leaving the buffer.
  std::vector<BYTE> buffer(std::max<size_t>(size_t{Pieces(size)} * kPiece, kReach), 0);
  if (!ReadPrinterDataChunksZgb2(printerName, buffer.data(), Pieces(size))) return {};
  *sizeOut = size;
  return buffer;
}

// Order matters: the change is made in memory and tested against the stored size before
// `alongside` touches its own store, and the registry write comes last. A false `alongside` ends
// the call without `undo`, so it must leave nothing behind when it fails; `undo` runs only after a
// failed write, still under the lock.
template <typename Change>
int ChangePd(const char* printerName, Change change, const std::function<bool()>& alongside = {},
             const std::function<void()>& undo = {}) {
  // Taken before the read, so that the bytes written back come from a read made under the same
  // lock.
  plat::reg::RegistryLock lock(HKEY_LOCAL_MACHINE);
  DWORD size = 0;
  std::vector<BYTE> buffer = ReadPd(printerName, &size);
  if (buffer.empty() || !change(buffer.data()) || !NothingBeyondStored(buffer, size)) return 0;
  if (alongside && !alongside()) return 0;
  if (WritePrinterDataChunksZgb2(printerName, buffer.data(), Pieces(size))) return lock.Answer(1);
  if (undo) undo();
  return 0;
}

// The Windows 95 default device mode of the current layout's size, with room behind its private part.
std::vector<BYTE> ReadDm95(const char* printerName, DWORD* readOut) {
  // The current layout decides the capacity; 0 means there is no known layout and nothing can be
  // read.
  DWORD capacity = static_cast<DWORD>(W95GetDmTotalSizeZgb2());
  if (!capacity) return {};
  std::vector<BYTE> dm(capacity, 0);
  // A value shorter than the public DEVMODEA is refused, because callers use public members such
  // as dmDuplex without a further check.
  DWORD read = 0;
  if (!ReadDefaultDevModeFromRegistryZgb2(printerName, dm.data(), capacity, &read) || read < sizeof(DEVMODEA))
    return {};
  // Copied bytewise, since the buffer is plain bytes. The private part starts at dmSize, so the
  // room has to be counted from there: a dmSize of 156 needs at least 4252 bytes.
  WORD dmSize = 0;
  std::memcpy(&dmSize, dm.data() + offsetof(DEVMODEA, dmSize), 2);
  dm.resize(std::max<size_t>(capacity, size_t{dmSize} + kReach), 0);
  *readOut = read;
  return dm;
}

// The buffer is longer than the value, but only the `read` bytes go back, so the stored value
// keeps its length. The beyond-stored test must therefore come before the write.
template <typename Change>
int ChangeDm95(const char* printerName, Change change) {
  plat::reg::RegistryLock lock(HKEY_LOCAL_MACHINE);
  DWORD read = 0;
  std::vector<BYTE> dm = ReadDm95(printerName, &read);
  if (dm.empty() || !change(dm.data()) || !NothingBeyondStored(dm, read)) return 0;
  return lock.Answer(WriteDefaultDevModeToRegistry(printerName, dm.data(), read));
}

// An unreadable store and a stored zero both give 0. The cast is there because the map getters
// take a non-const pointer.
DWORD ValueOf(const std::vector<BYTE>& area, DWORD (*get)(void*)) {
  return area.empty() ? 0 : get(const_cast<BYTE*>(area.data()));
}

// The getter fills a larger local buffer, which is then cut at 259 characters plus the terminator
// to fit the 260 bytes promised for `text`. Only the string and its terminator are copied, so the
// rest of `text` stays as it was.
int TextOf(std::vector<BYTE> area, void (*get)(void*, char*), char* text) {
  if (area.empty() || !text) return 0;
  char buffer[520] = {};
  get(area.data(), buffer);
  buffer[259] = 0;
  std::memcpy(text, buffer, std::strlen(buffer) + 1);
  return 1;
}

// The stored size is dropped here because readers write nothing back.
std::vector<BYTE> Pd(const char* printerName) {
  DWORD size = 0;
  return ReadPd(printerName, &size);
}
std::vector<BYTE> Dm95(const char* printerName) {
  DWORD read = 0;
  return ReadDm95(printerName, &read);
}

}  // namespace

int ChangePrinterDataZgb2(const char* printerName, const std::function<int(BYTE*)>& change) {
  return ChangePd(printerName, change);
}
int ChangePrinterDataZgb2(const char* printerName, const std::function<int(BYTE*)>& change,
                          const std::function<bool()>& alongside, const std::function<void()>& undo) {
  return ChangePd(printerName, change, alongside, undo);
}
int ChangeDefaultDevModeZgb2(const char* printerName, const std::function<int(BYTE*)>& change) {
  return ChangeDm95(printerName, change);
}

DWORD GetPrinterDataSizeZgb2(const char* printerName) { return NT40GetPrinterDataSizeRtn(printerName); }

int ReadPrinterDataChunksZgb2(const char* printerName, BYTE* buffer, DWORD pieces) {
  if (!PrinterKeyFound(printerName)) return 0;
  return NT40ReadPrinterDataChunksRtn(printerName, buffer, pieces);
}

int WritePrinterDataChunksZgb2(const char* printerName, const BYTE* buffer, DWORD pieces) {
  return NT40WritePrinterDataChunksRtn(printerName, buffer, pieces);
}

// The item list included below is the same one the header expands into declarations, so a new item
// needs a single entry there. A setter that returns 0 stops ChangePd before anything is written,
// and a null text is stored as an empty one.
#define ZGB_NT_VALUE(read, write, get, set)                                                 \
  DWORD read(const char* n) { return ValueOf(Pd(n), &get); }                                \
  int write(const char* n, DWORD v) {                                                       \
    return ChangePd(n, [&](BYTE* b) { return set(b, v); });                                 \
  }
#define ZGB_NT_TEXT(read, write, get, set)                                                  \
  int read(const char* n, char* t) { return TextOf(Pd(n), &get, t); }                       \
  int write(const char* n, const char* t) {                                                 \
    return ChangePd(n, [&](BYTE* b) { return set(b, t ? t : ""); });                        \
  }
// These work on the Windows 95 default device mode instead of the printer data; reading and
// writing otherwise follow the same pattern.
#define ZGB_95_VALUE(read, write, get, set)                                                 \
  DWORD read(const char* n) { return ValueOf(Dm95(n), &get); }                              \
  int write(const char* n, DWORD v) {                                                       \
    return ChangeDm95(n, [&](BYTE* b) { return set(b, v); });                               \
  }
#define ZGB_95_TEXT(read, write, get, set)                                                  \
  int read(const char* n, char* t) { return TextOf(Dm95(n), &get, t); }                     \
  int write(const char* n, const char* t) {                                                 \
    return ChangeDm95(n, [&](BYTE* b) { return set(b, t ? t : ""); });                      \
  }
#include "settingslib/legacy/zgb/zgb_store_items.inc"
#undef ZGB_NT_VALUE
#undef ZGB_NT_TEXT
#undef ZGB_95_VALUE
#undef ZGB_95_TEXT

// `size` is set only on success, so a caller must not use it after a 0.
int NT40ReadDefaultDevModeFromRegistryZgb2(const char* printerName, BYTE* buffer, DWORD capacity, DWORD* size) {
  DWORD stored = 0;
  if (!buffer || !size || !NT40ReadDefaultDevModeValueRtn(printerName, buffer, capacity, &stored) ||
      stored > capacity)
    return 0;
  *size = stored;
  return 1;
}

int NT40WriteDefaultDevModeToRegistryZgb2(const char* printerName, const BYTE* data, DWORD size) {
  return NT40WriteDefaultDevModeValueRtn(printerName, data, size);
}

// The stored length is asked for first, so a value larger than `capacity` is refused before any
// byte is read into the buffer.
int ReadDefaultDevModeFromRegistryZgb2(const char* printerName, BYTE* buffer, DWORD capacity, DWORD* size) {
  DWORD stored = 0;
  if (!buffer || !size || !ReadDefaultDevModeSize(printerName, &stored) || stored > capacity ||
      !ReadDefaultDevModeFromRegistry(printerName, buffer, capacity))
    return 0;
  *size = stored;
  return 1;
}

int WriteDefaultDevModeToRegistry(const char* printerName, const BYTE* data, DWORD size) {
  return Win95WriteDefaultDevModeValueRtn(printerName, data, size);
}

int NT40SetPrinterDefaultDevModeZgb2(const char* printerName, const DEVMODEA* devmode, HWND window, DWORD logFlags) {
  return StorePrinterDefaultDevMode(printerName, devmode, window, logFlags);
}

int W95SetPrinterDefaultDevModeZgb2(const char* printerName, const DEVMODEA* devmode, DWORD) {
  if (!devmode) return 0;
  // A layout without a known size has no buffer to read into.
  DWORD capacity = static_cast<DWORD>(W95GetDmTotalSizeZgb2());
  if (!capacity) return 0;
  plat::reg::RegistryLock lock(HKEY_LOCAL_MACHINE);
  std::vector<BYTE> buffer(capacity, 0);
  DWORD read = 0;
  if (!ReadDefaultDevModeFromRegistryZgb2(printerName, buffer.data(), capacity, &read)) return 0;
  // The new device mode is laid over the old value and the old length is written back. With 1000
  // bytes stored and a device mode of 156 + 700 bytes, the first 856 are replaced and the last 144
  // stay.
  size_t n = std::min<size_t>(size_t{devmode->dmSize} + devmode->dmDriverExtra, capacity);
  std::memcpy(buffer.data(), devmode, n);
  return lock.Answer(WriteDefaultDevModeToRegistry(printerName, buffer.data(), read));
}

// ---- the default device mode against the installed options ----

namespace {

struct DmFields {
  BYTE* source;
  BYTE* outBin;
  BYTE* outPaper;
  BYTE* msiOrient;
  BYTE* ohpBin;
  BYTE* compose;
};

// 16-bit fields; a field the layout lacks (or outside the block) reads 0 and takes no write.
struct Word {
  BYTE* at;
  int get() const {
    if (!at) return 0;
    // Goes through a signed 16-bit copy, so a stored 0xFFFF reads as -1, and the field need not be
    // aligned.
    SHORT v = 0;
    std::memcpy(&v, at, 2);
    return v;
  }
  void set(int v) const {
    if (!at) return;
    SHORT s = static_cast<SHORT>(v);
    std::memcpy(at, &s, 2);
  }
};

// Both bytes of the field must lie in the block; a null field or one that straddles the end
// becomes null, which Word treats as absent.
BYTE* Inside(BYTE* field, BYTE* dm, size_t size) { return field && field >= dm && field + 2 <= dm + size ? field : nullptr; }

// The printer has a spooler form of that name.
bool HasForm(const char* printerName, int position) {
  // The position counts from 1 and is compared with the number of forms the spooler lists:
  // position 3 needs at least three. The first EnumForms call only asks for the buffer size, and a
  // printer that cannot be opened gives false.
  if (position <= 0) return false;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) return false;
  DWORD needed = 0, count = 0;
  EnumFormsA(printer, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> forms(needed ? needed : 1);
  if (!EnumFormsA(printer, 1, forms.data(), needed, &needed, &count)) count = 0;
  ClosePrinter(printer);
  return static_cast<DWORD>(position) <= count;
}

// The rules run in a fixed order and later ones see what earlier ones wrote. For example, the A3
// rule can turn a source just set to 7 into 4, and no later rule lists 4, so that value stays.
void Adjust(BYTE* dm, size_t size, const char* printerName, int model, const DeviceInfo* info, bool nt) {
  using namespace zgbinfo;
  auto* pub = reinterpret_cast<DEVMODEA*>(dm);
  // Only the value 2 triggers the removal rules; any other value leaves the setting alone.
  auto off = [&](size_t at) { return Get(info, at) == 2; };
  Word source{Inside(nt ? NT40GetDmPaperSourceZgb2(dm) : W95GetDmPaperSourceZgb2(dm), dm, size)};
  Word outBin{Inside(nt ? NT40GetDmOutBinZgb2(dm) : W95GetDmOutBinZgb2(dm), dm, size)};
  Word outPaper{Inside(nt ? NT40GetDmPaperSizeAt0x4CZgb2(dm) : W95GetDmOutPaperAt0x28Zgb2(dm), dm, size)};
  Word msi{Inside(nt ? NT40GetDmField0x88Zgb2(dm) : W95GetDmField0x52Zgb2(dm), dm, size)};
  Word ohp{Inside(nt ? NT40GetDmOHPInsertSheetBinZgb2(dm) : W95GetDmOHPInsertSheetBinZgb2(dm), dm, size)};
  Word compose{Inside(nt ? NT40GetDmPageComposeTypeZgb2(dm) : W95GetDmPageComposeTypeZgb2(dm), dm, size)};
  auto noDuplex = [&] {
    if (!off(kDuplex)) return;
    if (pub->dmDuplex != 1) pub->dmDuplex = 1;
    if (compose.get() != 0) compose.set(0);
  };
  // Stops at the first match, so the field is written at most once; a source not in the list is
  // kept.
  auto sourceTo7 = [&](std::initializer_list<int> from) {
    for (int f : from)
      if (source.get() == f) return source.set(7);
  };
  auto ohpTo1 = [&](std::initializer_list<int> from) {
    for (int f : from)
      if (ohp.get() == f) return ohp.set(1);
  };
  int type = GetDriverTypeZgb2();
  if (model == 1 || model == 2 || model == 9 || model == 10) {
    noDuplex();
    // Both tray 2 options must be off before the sources change; with one of them present, source
    // 3 stays.
    if (off(kTray2Of250) && off(kTray2Of500)) {
      sourceTo7({3, 2});
      ohpTo1({5, 7});
    }
    if (off(kTray3Of250) && off(kTray3Of500)) {
      sourceTo7({2});
      ohpTo1({7});
    }
  }
  if (off(kA3Tray)) {
    bool a3 = outPaper.get() == 261;
    // Output size 267 needs a second look: NT asks the spooler's forms, Windows 95 the public
    // paper size.
    if (!a3 && outPaper.get() == 267)
      a3 = nt ? HasForm(printerName, NT40GetPaperSizeTextZgb2(type, printerName, 31)) : pub->dmPaperSize == 261;
    if (a3) {
      if (source.get() != 260 && source.get() != 4) source.set(4);
      msi.set(0);
    }
  }
  if (type == 3 && off(kTrayModule3)) {
    if (off(kTwoStage)) {
      sourceTo7({3, 2, 257});
      if (!nt) ohpTo1({5, 8});
    } else {
      sourceTo7({257});
    }
  }
  if (model == 4) {
    noDuplex();
    // Without the sorter, bins 12 and 13 fall back to 1. With it recorded as 1, output sizes 261
    // and 260 still force bin 1.
    if (off(kSorter)) {
      if (outBin.get() == 12 || outBin.get() == 13) outBin.set(1);
    } else if (Get(info, kSorter) == 1 && (outPaper.get() == 261 || outPaper.get() == 260) && outBin.get() != 1) {
      outBin.set(1);
    }
  }
  if (model == 3 || model == 8) noDuplex();
  if (type == 5 && off(kTwoStage)) {
    sourceTo7({3, 2});
    ohpTo1({5, 7});
  }
  if ((model == 3 || model == 7 || model == 8) && off(kTwoStage)) {
    // With this tray module present only source 2 is lost; without it, source 3 goes as well.
    if (off(kTrayModule1)) {
      sourceTo7({3, 2});
      ohpTo1({5, 7});
    } else {
      sourceTo7({2});
      ohpTo1({7});
    }
  }
}

}  // namespace

int NT40AdjustDefaultDevModeToOptionsZgb2(const char* printerName, int model, const DeviceInfo* info) {
  if (!info) return 0;
  DWORD flags = info->logFlags;
  HGLOBAL memory = 0;
  BYTE* dm = nullptr;
  if (!ReadPrinterDevModeZgb2(printerName, &memory, &dm, flags)) {
    ReportIf(flags, kLevelError, 4490);
    return 0;
  }
  // The allocated size, not the device mode's own length fields, is the limit for the private
  // fields. The block belongs to this function from here on and is freed on the common exit.
  size_t size = GlobalSize(memory);
  Adjust(dm, size, printerName, model, info, true);
  int result = 0;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) {
    ReportIf(flags, kLevelError, 4301);
  } else {
    auto* d = reinterpret_cast<DEVMODEA*>(dm);
    LONG r = DocumentPropertiesA(nullptr, printer, printerName, d, d, DM_IN_BUFFER | DM_UPDATE);
    ClosePrinter(printer);
    // IDOK (1) and IDCANCEL (2) both lead to the store; a negative answer leaves the result at 0.
    if (r == 1 || r == 2) result = NT40SetPrinterDefaultDevModeZgb2(printerName, d, nullptr, flags) ? 1 : 0;
  }
  FreeGlobalBlock(memory);
  return result;
}

int W95AdjustDefaultDevModeToOptionsZgb2(const char* printerName, int model, const DeviceInfo* info) {
  if (!info) return 0;
  plat::reg::RegistryLock lock(HKEY_LOCAL_MACHINE);
  DWORD read = 0;
  std::vector<BYTE> dm = ReadDm95(printerName, &read);
  if (dm.empty()) return 0;
  // Passing the stored length instead of the buffer length makes fields behind the stored bytes
  // count as absent, so no change can be lost in the write-back.
  Adjust(dm.data(), read, printerName, model, info, false);
  return lock.Answer(WriteDefaultDevModeToRegistry(printerName, dm.data(), read));
}
