/*
 * Moves a printer's option settings between a DeviceInfo block and where they are stored: the
 * printer-data record on Windows NT 4, or the printer's device mode on Windows 95.
 * GetDeviceInfoVeld builds and fills a block; SetDeviceInfoVeld drops what the model lacks, checks
 * the rest, stores it and then corrects the default device mode. In the block 0 means unknown or
 * leave alone, and for a yes/no option 1 is installed and 2 is not. The field getters depend on
 * the current layout, so SetDmLayoutForPrinterVeld has to run before any stored data is read or
 * written.
 */
#include "settingslib/legacy/veld/veld_device_info.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_spooler.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_row.h"

namespace {

// Nt() and W95() can both be false. The entry points that read or store options then return 0,
// which is why the helpers below may treat "not NT" as Windows 95.
bool Nt() { return GetOSType() == 1; }
bool W95() { return GetOSType() == 3; }

bool In(int model, std::initializer_list<int> models) {
  for (int m : models)
    if (m == model) return true;
  return false;
}
bool Fax(int model) { return IsVeldModel9or13or20(model) != 0; }
bool M14to16(int model) { return model >= 14 && model <= 16; }
bool HasOwner(int model) { return In(model, {10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22}); }

// Copies the bytes because fields inside these records need not be aligned. The value is signed,
// so a stored word can come back negative and has to be range-checked before it is used as an
// index.
int Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
void Put16(BYTE* p, int v) {
  const int16_t w = static_cast<int16_t>(v);
  std::memcpy(p, &w, 2);
}

// A field address the layout map gave inside `area` (a missing field's dummy word lies outside).
bool Inside(const BYTE* p, const std::vector<BYTE>& area, size_t width = 2) {
  return p && p >= area.data() && p + width <= area.data() + area.size();
}

// ---- tray configuration ----

std::span<const int> TrayCodesNt(int model) {
  static constexpr int k1[] = {1, 2, 3}, k3[] = {1, 2, 6}, k5[] = {1, 2, 3, 6}, k6[] = {1, 2, 6, 7},
                       k8[] = {3, 6, 7}, k12[] = {3, 6}, k14[] = {6, 4, 7, 5}, k16[] = {6, 4},
                       k17[] = {1, 2, 8, 3, 9};
  if (In(model, {1, 2, 21})) return k1;
  if (In(model, {3, 4})) return k3;
  if (model == 5) return k5;
  if (In(model, {6, 7, 10, 11, 18})) return k6;
  if (model == 8) return k8;
  if (In(model, {12, 19})) return k12;
  if (In(model, {14, 15})) return k14;
  if (model == 16) return k16;
  if (In(model, {17, 22})) return k17;
  return {};
}

// The paper-source option bit of the Windows 95 option word (as W95HasPaperSourceOptionVeld reads it).
BYTE* PaperSourceBit95(BYTE* dm, int model, BYTE* mask) {
  const int code = W95GetDmLayoutVeld();
  BYTE* flags = W95GetDmOptionFlagsVeld(dm);
  if (!flags) return nullptr;
  if (code >= 1 && code <= 3) {
    if (M14to16(model)) return nullptr;
    *mask = 0x80;
    return flags;
  }
  if (code == 0 || (code >= 4 && code <= 13) || code == 100) {
    const int bit = model == 16 ? 14 : 7;
    *mask = static_cast<BYTE>(1u << (bit % 8));
    return flags + bit / 8;
  }
  return nullptr;
}

bool PutBit(BYTE* at, BYTE mask, bool on) {
  // A missing bit already reads as off, so only a request to switch it on fails.
  // Win95PutTrayConfigVeld uses this to skip combinations the layout cannot hold.
  if (!at) return !on;
  *at = static_cast<BYTE>(on ? (*at | mask) : (*at & ~mask));
  return true;
}

bool Feeder95(BYTE* dm) { return W95TestOptionBit7Veld(dm) != 0; }
bool PaperSource95(BYTE* dm, int model) {
  BYTE mask = 0;
  const BYTE* at = PaperSourceBit95(dm, model, &mask);
  return at && (*at & mask);
}

// ---- the option fields ----

// A yes/no option: its block field (and the twin that carries the same value), its NT 4 printer-data word
// (0 installed), its Windows 95 option bit (set installed; 0 when that generation has no such field), the
// models that have it and the value it always has on some models.
struct YesNo {
  SHORT DeviceInfo::*field;
  SHORT DeviceInfo::*twin;
  size_t ntWord;
  WORD bit95;
  bool (*has)(int model);
  int (*fixed)(int model);  // 0: as stored
};

int NoFixed(int) { return 0; }
bool All(int) { return true; }

// sFaceUpTray and sSideTray share word 136 and bit 0x10. That works only because their model lists
// have nothing in common; a model in both would have one option overwrite the other.
constexpr YesNo kYesNo[] = {
    {&DeviceInfo::sDuplexUnit, &DeviceInfo::sDuplex, 134, 0x04, &All,
     [](int m) { return M14to16(m) ? 1 : (In(m, {1, 2}) || Fax(m)) ? 2 : 0; }},
    {&DeviceInfo::sFaceUpTray, nullptr, 136, 0x10, [](int m) { return In(m, {3, 4, 5}); }, &NoFixed},
    {&DeviceInfo::sSideTray, nullptr, 136, 0x10, [](int m) { return In(m, {6, 7, 8, 10, 11, 12, 18, 19}); },
     &NoFixed},
    {&DeviceInfo::sMailBoxSorter, nullptr, 138, 0x20, [](int m) { return !In(m, {1, 2, 9, 13, 14, 15, 16, 20}); },
     &NoFixed},
    {&DeviceInfo::sSideTraySort, nullptr, 170, 0x100, [](int m) { return In(m, {8, 12, 19}); }, &NoFixed},
    {&DeviceInfo::sStapleFinisher, nullptr, 172, 0x400, [](int m) { return In(m, {6, 7, 8, 10, 11, 12, 18, 19}); },
     &NoFixed},
    {&DeviceInfo::sOffsetCatchTray, &DeviceInfo::sOffsetTray, 142, 0x08, &All,
     [](int m) { return Fax(m) || In(m, {1, 2, 14, 15, 16, 17, 21, 22}) ? 2 : 0; }},
    {&DeviceInfo::sManualTray, nullptr, 140, 0x02, &All,
     [](int m) { return In(m, {16, 17, 18, 19, 21, 22}) ? 1 : 0; }},
    {&DeviceInfo::sHardDisk, nullptr, 164, 0x200, &All,
     [](int m) { return M14to16(m) ? 1 : (In(m, {1, 2, 3, 4, 5}) || Fax(m)) ? 2 : 0; }},
    {&DeviceInfo::sOption2, nullptr, 144, 0, [](int m) { return !In(m, {16, 17, 18, 19, 21, 22}); }, &NoFixed},
    {&DeviceInfo::sFaxLineExtentionKit, nullptr, 168, 0, &Fax, &NoFixed},
    {&DeviceInfo::sFaxG4Kit, nullptr, 166, 0x2000, &Fax, &NoFixed},
};

bool HasBigTray(int model) { return In(model, {16, 17, 21, 22}); }

// The value a set asks for: 0 leave, 1 or 2; -1 for anything else or two twins that disagree.
int Wanted(const DeviceInfo& info, const YesNo& o) {
  int v = info.*o.field;
  if (o.twin) {
    const int t = info.*o.twin;
    if (v == 0) v = t;
    else if (t != 0 && t != v) return -1;
  }
  return v < 0 || v > 2 ? -1 : v;
}

// Finisher kind: 1-6 from the finisher word 0-4 (model 16 with word 4: 6); Windows 95 the field 0-5.
int FinisherCodeNt(int model, int word) {
  if (!M14to16(model) || word < 0 || word > 4) return 0;
  return model == 16 && word == 4 ? 6 : word + 1;
}
// The way back from FinisherCodeNt. Code 5 has no word on model 16 and code 6 has none on models
// 14 and 15; both give -1, which PutNt refuses.
int FinisherWordNt(int model, int code) {
  if (model == 16) return code >= 1 && code <= 4 ? code - 1 : code == 6 ? 4 : -1;
  return M14to16(model) && code >= 1 && code <= 5 ? code - 1 : -1;
}

// Mailbox/sorter usage: stored 1 used as mailbox (3), 0 used as sorter (1).
int UsageCode(int stored) { return stored == 1 ? 3 : stored == 0 ? 1 : 0; }
int UsageStored(int code) { return code == 3 ? 1 : code == 1 ? 0 : -1; }

// ---- reading ----

void FillNt(DeviceInfo* info, int model, std::vector<BYTE>& r) {
  auto word = [&](size_t at, int* out) {
    if (at + 2 > r.size()) return false;
    *out = Get16(r.data() + at);
    return true;
  };
  int w = 0;
  for (const YesNo& o : kYesNo) {
    if (!o.has(model)) continue;
    SHORT v = static_cast<SHORT>(o.fixed(model));
    // In the record 0 means installed, so a stored 0 becomes 1 and anything else becomes 2. A
    // fixed value skips the record altogether.
    if (!v && word(o.ntWord, &w)) v = w == 0 ? 1 : 2;
    info->*o.field = v;
    if (o.twin) info->*o.twin = v;
  }
  if (In(model, {3, 4, 5}) && word(118, &w)) info->sMailBoxUsage = static_cast<SHORT>(UsageCode(w));
  const BYTE* tray = NT40GetPdTrayConfigVeld(r.data());
  if (Inside(tray, r)) {
    const std::span<const int> codes = TrayCodesNt(model);
    const int n = Get16(tray);
    // The stored word is checked against the list length before it is used as an index, since a
    // record may hold any number.
    if (!Fax(model) && n >= 0 && static_cast<size_t>(n) < codes.size()) info->sTrayConfig = static_cast<SHORT>(codes[n]);
  }
  const BYTE* finisher = NT40GetPdOutBinAt0x74Veld(r.data());
  if (Inside(finisher, r)) info->sFinisherKind = static_cast<SHORT>(FinisherCodeNt(model, Get16(finisher)));
  const BYTE* big = NT40GetPdPaperSourceAt0xFAVeld(r.data());
  if (HasBigTray(model) && Inside(big, r)) info->sBigTray = Get16(big) == 0 ? 1 : 2;
  info->sNt4Marker = 1;
}

void Fill95(DeviceInfo* info, int model, std::vector<BYTE>& dm) {
  BYTE* d = dm.data();
  const BYTE* flags = W95GetDmOptionFlagsVeld(d);
  // Without the option word nothing is filled in, not even the fields that have an address of
  // their own.
  if (!Inside(flags, dm)) return;
  // Read once for all options. Sign extension does no harm, as each mask tested below lies within
  // the low 16 bits.
  const int bits = Get16(flags);
  for (const YesNo& o : kYesNo) {
    if (!o.has(model) || !o.bit95) continue;
    SHORT v = static_cast<SHORT>(o.fixed(model));
    if (!v) v = (bits & o.bit95) ? 1 : 2;
    info->*o.field = v;
    if (o.twin) info->*o.twin = v;
  }
  const BYTE* usage = W95GetDmOutBinAt0xC6Veld(d);
  if (In(model, {3, 4, 5}) && Inside(usage, dm)) info->sMailBoxUsage = static_cast<SHORT>(UsageCode(Get16(usage)));
  if (!Fax(model) && Inside(W95GetDmTrayConfigVeld(d), dm))
    info->sTrayConfig = static_cast<SHORT>(Win95TrayConfigCodeVeld(d, model));
  const BYTE* finisher = W95GetDmFinisherTypeVeld(d);
  if (M14to16(model) && Inside(finisher, dm)) {
    const int f = Get16(finisher);
    if (f >= 0 && f <= 5) info->sFinisherKind = static_cast<SHORT>(f + 1);
  }
  BYTE mask = 0;
  // Filled in only where the layout has the bit, so a missing bit stays distinct from an
  // uninstalled tray.
  if (HasBigTray(model) && PaperSourceBit95(d, model, &mask)) info->sBigTray = PaperSource95(d, model) ? 1 : 2;
}

void FillOwner(DeviceInfo* info, const char* name, DWORD logFlags) {
  int kind = -1;
  char text[25] = {};
  int read = 0;
  // The owner's place depends on the system and, on Windows 95, on whether the layout is above 9.
  // StoreOwner makes the same choice, and the two must stay alike or a stored owner would not be
  // read back.
  if (Nt()) read = NT40GetJobOwnerVeld(name, &kind, text, logFlags);
  else if (W95GetDmLayoutVeld() > 9) read = Win95GetJobOwnerFromDmVeld(name, &kind, text, logFlags);
  else read = Win95GetJobOwnerVeld(name, &kind, text, logFlags);
  // A failed read or a kind outside 0 to 4 leaves the owner fields as they were. The caller does
  // not treat that as an error.
  if (!read || kind < 0 || kind > 4) return;
  info->sJobOwner = static_cast<SHORT>(kind + 1);
  // Cleared first so that a shorter name leaves no tail of an earlier one.
  std::memset(info->jobOwnerName, 0, sizeof info->jobOwnerName);
  std::memcpy(info->jobOwnerName, text, strnlen(text, 24));
}

// The length is bounded at 256, so a name filling its field without a terminator is still read
// correctly.
std::string NameOf(const DeviceInfo* info) { return std::string(info->printerName, strnlen(info->printerName, 256)); }

// ---- writing ----

// The NT 4 record with the block's options; false (record left as it may be) for a value the model cannot
// have.
bool PutNt(const DeviceInfo& info, int model, std::vector<BYTE>& r) {
  auto word = [&](size_t at, int v) {
    if (at + 2 > r.size()) return false;
    Put16(r.data() + at, v);
    return true;
  };
  for (const YesNo& o : kYesNo) {
    if (!o.has(model)) continue;
    // Asking for a fixed value is accepted but writes nothing, and 0 leaves the word alone. For
    // the rest, 1 is stored as 0 and 2 as 1, the reverse of FillNt.
    const int v = Wanted(info, o);
    if (v < 0) return false;
    if (v == 0) continue;
    const int fixed = o.fixed(model);
    if (fixed) {
      if (v != fixed) return false;
      continue;
    }
    if (!word(o.ntWord, v == 1 ? 0 : 1)) return false;
  }
  if (info.sMailBoxUsage) {
    const int stored = UsageStored(info.sMailBoxUsage);
    if (!In(model, {3, 4, 5}) || stored < 0 || !word(118, stored)) return false;
  }
  if (info.sTrayConfig) {
    // The code becomes the model's list index. A code the model does not know gives -1 and fails
    // the whole update.
    const int n = NT40TrayConfigWordVeld(model, info.sTrayConfig);
    BYTE* tray = NT40GetPdTrayConfigVeld(r.data());
    if (Fax(model) || n < 0 || !Inside(tray, r)) return false;
    Put16(tray, n);
  }
  if (info.sFinisherKind) {
    const int w = FinisherWordNt(model, info.sFinisherKind);
    BYTE* finisher = NT40GetPdOutBinAt0x74Veld(r.data());
    if (w < 0 || !Inside(finisher, r)) return false;
    Put16(finisher, w);
  }
  if (info.sBigTray) {
    BYTE* big = NT40GetPdPaperSourceAt0xFAVeld(r.data());
    if (!HasBigTray(model) || (info.sBigTray != 1 && info.sBigTray != 2) || !Inside(big, r)) return false;
    Put16(big, info.sBigTray == 1 ? 0 : 1);
  }
  return true;
}

// Changes the device mode in place and may return false with part of it already changed, so the
// caller must drop the buffer on failure.
bool Put95(const DeviceInfo& info, int model, std::vector<BYTE>& dm) {
  BYTE* d = dm.data();
  BYTE* flags = W95GetDmOptionFlagsVeld(d);
  if (!Inside(flags, dm)) return false;
  int bits = Get16(flags);
  for (const YesNo& o : kYesNo) {
    if (!o.has(model)) continue;
    const int v = Wanted(info, o);
    // An option without a Windows 95 bit cannot be stored, so any request for it is refused.
    // ClearDeviceOptionsOfModelVeld zeroes such fields beforehand to keep them from failing the
    // update.
    if (v < 0 || (v && !o.bit95)) return false;
    const int fixed = o.fixed(model);
    if (v == 0 || fixed) {
      if (v && v != fixed) return false;
      continue;
    }
    // Only the bits of requested options change; the other bits of the word are written back as
    // they were read.
    bits = v == 1 ? (bits | o.bit95) : (bits & ~o.bit95);
  }
  Put16(flags, bits);
  if (info.sMailBoxUsage) {
    const int stored = UsageStored(info.sMailBoxUsage);
    BYTE* usage = W95GetDmOutBinAt0xC6Veld(d);
    if (!In(model, {3, 4, 5}) || stored < 0 || !Inside(usage, dm)) return false;
    Put16(usage, stored);
  }
  if (info.sFinisherKind) {
    BYTE* finisher = W95GetDmFinisherTypeVeld(d);
    if (!M14to16(model) || info.sFinisherKind < 1 || info.sFinisherKind > 6 || !Inside(finisher, dm)) return false;
    Put16(finisher, info.sFinisherKind - 1);
  }
  // Written before the tray configuration, because both use the paper-source bit. The call below
  // receives sBigTray and keeps the bit at that value while it looks for a matching combination.
  if (info.sBigTray) {
    BYTE mask = 0;
    BYTE* at = PaperSourceBit95(d, model, &mask);
    if (!HasBigTray(model) || (info.sBigTray != 1 && info.sBigTray != 2) || !at || !Inside(at, dm, 1)) return false;
    PutBit(at, mask, info.sBigTray == 1);
  }
  if (info.sTrayConfig) {
    if (Fax(model) || !Inside(W95GetDmTrayConfigVeld(d), dm)) return false;
    // On model 17, sBigTray 1 with sTrayConfig 8 is met by tray field 2 with the bit set. With
    // sBigTray 2 no combination gives 8, and the update fails.
    if (!Win95PutTrayConfigVeld(d, model, info.sTrayConfig, HasBigTray(model) ? info.sBigTray : 0)) return false;
  }
  return true;
}

// The job owner the block asks for: kind 0-4 (-1 leave) and its name; false for a kind outside 1-5 or a name
// too long for its kind.
bool WantedOwner(const DeviceInfo& info, int model, int* kind, std::string* name) {
  *kind = -1;
  // A model without an owner, or a 0 in the block, succeeds with kind -1, which tells
  // SetDeviceOptionsVeld to leave the stored owner alone.
  if (!HasOwner(model) || info.sJobOwner == 0) return true;
  if (info.sJobOwner < 1 || info.sJobOwner > 5) return false;
  *kind = info.sJobOwner - 1;
  name->assign(info.jobOwnerName, strnlen(info.jobOwnerName, sizeof info.jobOwnerName));
  // Block value 3, kind 2, allows 24 characters; block value 5, kind 4, allows 15. The other kinds
  // have no length limit here.
  return !((*kind == 2 && name->size() > 24) || (*kind == 4 && name->size() > 15));
}

int StoreOwner(const char* printerName, int kind, const std::string& name, DWORD logFlags) {
  if (Nt()) return NT40SetJobOwnerVeld(printerName, kind, name.c_str(), logFlags);
  if (W95GetDmLayoutVeld() > 9) return Win95SetJobOwnerInDmVeld(printerName, kind, name.c_str(), logFlags);
  return Win95SetJobOwnerVeld(printerName, kind, name.c_str(), logFlags);
}

// The device mode as the printer's default ("Default DevMode") and as the user's, which the spooler hands out
// next; the driver merges it first.
int StoreDefaultDevmode(const char* printerName, std::vector<BYTE>& dm, DWORD logFlags) {
  std::vector<BYTE> merged;
  const DefaultWrite w =
      StoreDevmodeAsPrinterDefault(printerName, reinterpret_cast<const DEVMODEA*>(dm.data()), nullptr, &merged);
  if (w == DefaultWrite::kNotOpened) ReportIf(logFlags, kLevelError, 4301);
  if (w == DefaultWrite::kNotMerged) ReportIf(logFlags, kLevelError, 4303);
  if (w != DefaultWrite::kStored) return 0;
  // The caller's buffer now holds the driver's merged result, so the per-user default set below is
  // the same device mode as the printer default.
  dm = merged;
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(const_cast<char*>(printerName), &printer, &all)) return 0;
  // Level 9 is the per-user default device mode. The structure only points into dm, so the buffer
  // must stay alive and unchanged until SetPrinterA returns.
  PRINTER_INFO_9A user{reinterpret_cast<DEVMODEA*>(dm.data())};
  const BOOL ok = SetPrinterA(printer, 9, reinterpret_cast<BYTE*>(&user), 0);
  ClosePrinter(printer);
  return ok ? 1 : 0;
}

// ---- the default device mode after an option change ----

struct Field {
  BYTE* at;
  int width;
  int Get() const {
    if (!at) return 0;
    if (width == 1) return *at;
    return Get16(at);
  }
  void Set(int v) const {
    if (!at) return;
    if (width == 1) *at = static_cast<BYTE>(v);
    else Put16(at, v);
  }
};

// The fields of one generation that the adjustment touches.
struct AdjustFields {
  Field bin, offset, duplex, staple, punch, source;
  int simplex;      // private duplex value of simplex
  int binReset;     // where a removed bin returns
  int sideTrayBin;  // the side/face-up tray's bin
  int autoSource;   // the private paper source of "automatic"
  // dmDefaultSource codes of the trays.
  std::vector<int> tray2, tray3, tray4, tray2x1, tray2x2, tray2x3;
};

// Removes settings from the device mode that depend on an option which is not there. Most tests
// ask for 2 and not for "other than 1", so an option reported as 0 changes nothing.
void Adjust(BYTE* d, const AdjustFields& f, const DeviceInfo& o, int model, DWORD* collateFlags) {
  auto* pub = reinterpret_cast<DEVMODEA*>(d);
  auto binIn = [&](int low, int high) { return f.bin.Get() >= low && f.bin.Get() <= high; };
  auto resetBins = [&](int low, int high) {
    if (binIn(low, high)) f.bin.Set(f.binReset);
  };
  auto toAuto = [&] {
    pub->dmDefaultSource = DMBIN_AUTO;
    // dmFields marks which DEVMODE members are valid, so the flag has to go along with the new
    // value or the driver may ignore it.
    pub->dmFields |= DM_DEFAULTSOURCE;
  };
  auto sourceIn = [&](std::initializer_list<const std::vector<int>*> trays) {
    for (const std::vector<int>* t : trays)
      for (int code : *t)
        if (code && pub->dmDefaultSource == code) return true;
    // A code of 0 is passed over above, so a tray without a code never matches a device mode whose
    // source happens to be 0.
    return false;
  };
  if (o.sOffsetCatchTray == 2) f.offset.Set(0);
  if (o.sDuplexUnit == 2) {
    pub->dmDuplex = DMDUP_SIMPLEX;
    pub->dmFields |= DM_DUPLEX;
    f.duplex.Set(f.simplex);
  }
  // collateFlags is null on Windows 95 and when the NT layout has no such word; the bit is then
  // left alone.
  if (o.sHardDisk == 2 && collateFlags) *collateFlags &= ~DWORD{0x40};
  // Usage 1 on models 3, 4 and 5 means the unit works as a sorter, so the mailbox bins 5 to 14 are
  // dropped although the unit is installed.
  if (o.sMailBoxSorter == 2 || (In(model, {3, 4, 5}) && o.sMailBoxUsage == 1)) resetBins(5, 14);
  // Each configuration sends the source back to automatic if it names a tray the configuration
  // lacks. On Windows 95, configuration 2 with source 3 matches tray3 and becomes DMBIN_AUTO,
  // while source 1 stays. Configurations 8 and 9 change nothing.
  switch (o.sTrayConfig) {
    case 1:
      if (sourceIn({&f.tray2, &f.tray3, &f.tray4})) toAuto();
      break;
    case 2:
      if (sourceIn({&f.tray3, &f.tray4})) {
        toAuto();
        f.source.Set(f.autoSource);
      }
      break;
    case 3:
    case 4:
    case 5:
      if (sourceIn({&f.tray4})) toAuto();
      break;
    case 6:
    case 7:
      if (sourceIn({&f.tray2x1, &f.tray2x2, &f.tray2x3})) toAuto();
      break;
    default:
      break;
  }
  // Kinds 1 and 2 lose bins 5 to 15 as well as staple and punch; kinds 3 and 4 lose only bin 15
  // with staple and punch; kind 5 keeps both but loses bins 5 to 14. Kind 6 and an unknown kind 0
  // change nothing.
  switch (o.sFinisherKind) {
    case 1:
    case 2:
      resetBins(5, 15);
      f.staple.Set(0);
      f.punch.Set(0);
      break;
    case 3:
    case 4:
      resetBins(15, 15);
      f.staple.Set(0);
      f.punch.Set(0);
      break;
    case 5:
      resetBins(5, 14);
      break;
    default:
      break;
  }
  if ((o.sFaceUpTray == 2 || o.sSideTray == 2) && f.bin.Get() == f.sideTrayBin) f.bin.Set(f.binReset);
  if (o.sStapleFinisher == 2) {
    resetBins(15, 18);
    f.staple.Set(0);
  }
  if (o.sManualTray == 2 && pub->dmDefaultSource == DMBIN_MANUAL) {
    toAuto();
    f.source.Set(f.autoSource);
  }
}

// The NT 4 device mode holds what its header claims and the layout's private fields behind dmSize.
bool HoldsLayoutNt(const std::vector<BYTE>& dm) {
  // The header can be read only once the buffer is known to hold it, so this comes before dmSize
  // and dmDriverExtra are used.
  if (dm.size() < sizeof(DEVMODEA)) return false;
  const auto* pub = reinterpret_cast<const DEVMODEA*>(dm.data());
  const size_t whole = static_cast<size_t>(pub->dmSize) + pub->dmDriverExtra;
  // With dmSize 156, dmDriverExtra 200 and a private part of 180 bytes, the buffer must hold 356
  // bytes, and 356 must reach 336. Both conditions have to hold before the NT getters' fields are
  // written.
  return whole <= dm.size() && whole >= static_cast<size_t>(pub->dmSize) + static_cast<size_t>(NT40GetDmPrivateSizeVeld());
}

// Translates tray choices into the model's dmDefaultSource codes, so Adjust can compare them
// directly with the public field.
std::vector<int> NtTrays(std::initializer_list<int> choices, int model) {
  std::vector<int> codes;
  for (int c : choices) codes.push_back(NT40GetPaperSourceCodeVeld(c, model));
  return codes;
}

}  // namespace

// Word to code for one model; an index outside the list gives 0, the block's value for unknown.
int NT40TrayConfigCodeVeld(int model, int stored) {
  const std::span<const int> codes = TrayCodesNt(model);
  return stored >= 0 && static_cast<size_t>(stored) < codes.size() ? codes[stored] : 0;
}

// Code to word, the reverse of NT40TrayConfigCodeVeld. It answers -1 for an unknown code, because
// 0 is a valid word.
int NT40TrayConfigWordVeld(int model, int code) {
  const std::span<const int> codes = TrayCodesNt(model);
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return -1;
}

// Field values 1 to 3 are the code itself, except that models 17, 21 and 22 turn 2 into 8 and 3
// into 9 when the paper-source bit is set. Null or an unknown field value gives 0.
int Win95TrayConfigCodeVeld(BYTE* dm, int model) {
  const BYTE* field = dm ? W95GetDmTrayConfigVeld(dm) : nullptr;
  if (!field) return 0;
  const bool extended = PaperSource95(dm, model);
  const bool newer = In(model, {17, 21, 22});
  switch (Get16(field)) {
    case 1: return 1;
    case 2: return newer && extended ? 8 : 2;
    case 3: return newer && extended ? 9 : 3;
    case 4: {
      if (!M14to16(model)) return extended ? 7 : 6;
      // On model 16 the paper-source bit stands for the separate sBigTray option, so it must not
      // influence the code. Model 15 with both bits set gives 5, while model 16 with both set
      // gives 4.
      const bool plain = model == 16 || !extended;
      return Feeder95(dm) ? (plain ? 4 : 5) : (plain ? 6 : 7);
    }
    default: return 0;
  }
}

// Finds the stored form by trial: it writes each combination of tray field, feeder bit and
// paper-source bit and decodes it with Win95TrayConfigCodeVeld until the wanted code appears. The
// two functions thus cannot drift apart, and a new code needs a change only in the decoder. The
// matching trial is left in the device mode as the result.
int Win95PutTrayConfigVeld(BYTE* dm, int model, int code, int extendedTray) {
  BYTE* field = dm ? W95GetDmTrayConfigVeld(dm) : nullptr;
  if (!field || code < 1) return 0;
  BYTE mask = 0;
  BYTE* sourceBit = PaperSourceBit95(dm, model, &mask);
  const int keepField = Get16(field);
  const bool keepFeeder = Feeder95(dm), keepSource = PaperSource95(dm, model);
  // The settings that keep the current bits come first.
  for (int t = 1; t <= 4; ++t)
    for (bool feeder : {keepFeeder, !keepFeeder})
      for (bool source : {keepSource, !keepSource}) {
        // extendedTray 1 admits only combinations with the bit set, 2 only those with it clear,
        // and 0 leaves the choice open.
        if (extendedTray && source != (extendedTray == 1)) continue;
        Put16(field, t);
        if (feeder) W95SetOptionBit7Veld(dm);
        else W95ClearOptionBit7Veld(dm);
        // A combination that needs a bit the layout lacks is skipped. The field and feeder bit
        // written for it are replaced by the next trial or by the restore below.
        if (!PutBit(sourceBit, mask, source)) continue;
        if (Win95TrayConfigCodeVeld(dm, model) == code) return 1;
      }
  // No combination gave the code, so the field and both bits go back to what they were and a
  // refused request leaves no trace.
  Put16(field, keepField);
  if (keepFeeder) W95SetOptionBit7Veld(dm);
  else W95ClearOptionBit7Veld(dm);
  PutBit(sourceBit, mask, keepSource);
  return 0;
}

// Expects the printer name in the block and the layout already set. Failing to read the owner does
// not fail the call.
int GetDeviceOptionsInfoVeld(DeviceInfo* info, int model, DWORD logFlags) {
  if (!info) return 0;
  if (model == 0) {
    ReportIf(logFlags, kLevelError, 4321);
    return 0;
  }
  const std::string name = NameOf(info);
  if (Nt()) {
    std::vector<BYTE> record;
    if (!ReadVeldPrinterDataOrDefaultNt(name.c_str(), static_cast<int16_t>(model), &record, logFlags)) return 0;
    FillNt(info, model, record);
  } else if (W95()) {
    std::vector<BYTE> dm = LoadVeldPrinterDevmode95(name.c_str(), logFlags);
    // The layout's total size must be present before the getters' addresses into the buffer are
    // used.
    if (dm.empty() || dm.size() < static_cast<size_t>(W95GetDmTotalSizeVeld())) return 0;
    Fill95(info, model, dm);
  } else {
    return 0;
  }
  if (HasOwner(model)) FillOwner(info, name.c_str(), logFlags);
  return 1;
}

// Zeroes whatever the model or system cannot store. The Put functions refuse nonzero values for
// missing options, so without this step one stray field would fail the whole update.
void ClearDeviceOptionsOfModelVeld(DeviceInfo* info, int model) {
  if (!info) return;
  for (const YesNo& o : kYesNo) {
    // Kept only if the model has the option and, on Windows 95, there is also a bit for it.
    // sOption2, for one, is always zeroed there.
    if (o.has(model) && (o.bit95 || !W95())) continue;
    info->*o.field = 0;
    if (o.twin) info->*o.twin = 0;
  }
  if (!In(model, {3, 4, 5})) info->sMailBoxUsage = 0;
  if (Fax(model) || TrayCodesNt(model).empty()) info->sTrayConfig = 0;
  if (!M14to16(model)) info->sFinisherKind = 0;
  if (!HasBigTray(model)) info->sBigTray = 0;
  if (!HasOwner(model)) {
    info->sJobOwner = 0;
    std::memset(info->jobOwnerName, 0, sizeof info->jobOwnerName);
  }
}

// Refuses options that exclude one another. Only a 1 in the block counts as installed, so options
// left at 0 or set to 2 never conflict.
int CheckDeviceOptionSetVeld(const DeviceInfo* info, DWORD logFlags) {
  if (!info) return 0;
  auto refuse = [&](UINT id) {
    ReportIf(logFlags, kLevelWarning, id);
    return 0;
  };
  const bool sideTray = info->sFaceUpTray == 1 || info->sSideTray == 1;
  const bool sortTray = info->sSideTraySort == 1, mailbox = info->sMailBoxSorter == 1,
             staple = info->sStapleFinisher == 1;
  if (sideTray && sortTray) return refuse(4485);
  if (mailbox && sortTray) return refuse(4486);
  if (mailbox && staple) return refuse(4487);
  if (staple && sortTray) return refuse(4488);
  const int layout = Nt() ? NT40GetDmLayoutVeld() : W95GetDmLayoutVeld();
  // Owner values 4 and 5 need a layout above 8.
  if ((info->sJobOwner == 4 || info->sJobOwner == 5) && layout <= 8) return refuse(4502);
  return 1;
}

int SetDeviceOptionsVeld(const DeviceInfo* info, int model, DWORD logFlags) {
  if (!info || model == 0) return 0;
  const std::string name = NameOf(info);
  int kind = -1;
  std::string owner;
  // The owner is checked before anything is written, so a bad kind or an overlong name refuses the
  // update with the stored options unchanged.
  if (!WantedOwner(*info, model, &kind, &owner)) return 0;
  if (Nt()) {
    // The record is read, changed and written back whole, which preserves everything the block
    // does not cover. The conditions run in order, so a refusal by PutNt means nothing is stored.
    std::vector<BYTE> record;
    if (!ReadVeldPrinterDataToStoreNt(name.c_str(), static_cast<int16_t>(model), &record, logFlags) ||
        !PutNt(*info, model, record) || !StoreVeldPrinterDataNt(name.c_str(), record, logFlags))
      return 0;
  } else if (W95()) {
    std::vector<BYTE> dm = LoadVeldPrinterDevmode95(name.c_str(), logFlags);
    if (dm.empty() || dm.size() < static_cast<size_t>(W95GetDmTotalSizeVeld()) || !Put95(*info, model, dm) ||
        !StoreDefaultDevmode(name.c_str(), dm, logFlags))
      return 0;
  } else {
    return 0;
  }
  // The owner is stored last; if that fails the result is 0 although the options are already in
  // place.
  return kind < 0 ? 1 : StoreOwner(name.c_str(), kind, owner, logFlags);
}

// Reads the options back from the printer instead of taking them from the caller, so it has to run
// after SetDeviceOptionsVeld to see the new state.
int AdjustDefaultDevmodeToOptionsVeld(const char* printerName, int model, DWORD logFlags) {
  if (!printerName) return 0;
  DeviceInfo options{};
  std::memcpy(options.printerName, printerName, strnlen(printerName, sizeof options.printerName - 1));
  if (!GetDeviceOptionsInfoVeld(&options, model, logFlags)) return 0;
  std::vector<BYTE> dm = LoadVeldPrinterDevmode95(printerName, logFlags);
  if (dm.empty()) return 0;
  BYTE* d = dm.data();
  if (Nt()) {
    // The size test comes first because the check and the getters that follow work on a bare
    // pointer and are given no buffer length.
    if (!HoldsLayoutNt(dm) || !CheckDevmodeVeld(d, logFlags)) return 0;
    AdjustFields f{{NT40GetDmOutBinAt0x7AVeld(d), 1},
                   {NT40GetDmOffsetCatchVeld(d), 2},
                   {NT40GetDmDuplexVeld(d), 1},
                   {NT40GetDmStaplePositionVeld(d), 2},
                   {NT40GetDmPunchPositionVeld(d), 2},
                   {NT40GetDmPaperSourceAt0x78Veld(d), 1},
                   0,
                   0,
                   3,
                   0,
                   NtTrays({11, 12}, model),
                   NtTrays({16, 17}, model),
                   NtTrays({18, 19}, model),
                   NtTrays({13}, model),
                   NtTrays({14}, model),
                   NtTrays({15}, model)};
    // The flag word is copied out and back because it need not be aligned. If the layout has none,
    // Adjust gets null and nothing is written back.
    BYTE* flagWord = NT40GetDmOutBinAt0x70Veld(d);
    DWORD flags = 0;
    if (flagWord) std::memcpy(&flags, flagWord, 4);
    Adjust(d, f, options, model, flagWord ? &flags : nullptr);
    if (flagWord) std::memcpy(flagWord, &flags, 4);
  } else if (W95()) {
    if (dm.size() < static_cast<size_t>(W95GetDmTotalSizeVeld())) return 0;
    // Here all fields are two bytes wide, simplex and the reset bin are 1 instead of 0, and
    // automatic is DMBIN_AUTO. Tray codes above 256 lie in the range DEVMODE leaves to drivers.
    AdjustFields f{{W95GetDmOutBinVeld(d), 2},
                   {W95GetDmOffsetCatchVeld(d), 2},
                   {W95GetDmDuplexVeld(d), 2},
                   {W95GetDmStaplePositionVeld(d), 2},
                   {W95GetDmPunchPositionVeld(d), 2},
                   {W95GetDmPaperSourceVeld(d), 2},
                   1,
                   1,
                   2,
                   DMBIN_AUTO,
                   {1, 266},
                   {3, 267},
                   {2},
                   {257},
                   {258},
                   {259}};
    Adjust(d, f, options, model, nullptr);
  } else {
    return 0;
  }
  return StoreDefaultDevmode(printerName, dm, logFlags);
}

// Returns a global memory block that the caller owns, or 0. After the allocation each failure goes
// through fail(), which frees the block.
HGLOBAL GetDeviceInfoVeld(const char* printerName, DWORD logFlags) {
  HGLOBAL memory = 0;
  auto* info = static_cast<DeviceInfo*>(AllocGlobalBlock(&memory, sizeof(DeviceInfo)));
  if (!info) {
    ReportIf(logFlags, kLevelError, 4302);
    return 0;
  }
  auto fail = [&] {
    FreeGlobalBlock(memory);
    return HGLOBAL{0};
  };
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name)) return fail();
  std::memcpy(info->printerName, name.c_str(), std::min(name.size(), sizeof info->printerName - 1));
  // Sets the layout from the printer before any options are read, since the getters used further
  // down depend on it.
  if (!LoadAndCheckPrinterDevmodeVeld(name.c_str(), logFlags) || !SetDmLayoutForPrinterVeld(name.c_str()))
    return fail();
  char driver[MAX_PATH] = {};
  // A driver that cannot be found or is not recognised gives model 0, which
  // GetDeviceOptionsInfoVeld refuses with 4321; 4302 is then reported as well.
  const int model = GetPrinterDriverNameAndVersion(name.c_str(), driver, logFlags) ? FindVeldModelByDriverName(driver) : 0;
  if (!GetDeviceOptionsInfoVeld(info, model, logFlags)) {
    ReportIf(logFlags, kLevelError, 4302);
    return fail();
  }
  // The block carries its own handle and the log flags for later use. Only the low 16 flag bits
  // fit, so SetDeviceInfoVeld does not see any higher ones.
  info->block = memory;
  info->logFlags = static_cast<WORD>(logFlags);
  return memory;
}

// Works in a fixed order: set the layout, clear foreign options, check for conflicts, store, then
// adjust the default device mode. The clearing changes the caller's block, so the caller sees
// zeroes for options the model lacks.
int SetDeviceInfoVeld(DeviceInfo* info) {
  if (!info) return 0;
  const std::string name = NameOf(info);
  const DWORD logFlags = info->logFlags;
  char driver[MAX_PATH] = {};
  if (name.empty() || !GetPrinterDriverNameAndVersion(name.c_str(), driver, logFlags) ||
      !SetDmLayoutForPrinterVeld(name.c_str()))
    return 0;
  const int model = FindVeldModelByDriverName(driver);
  if (model == 0) {
    ReportIf(logFlags, kLevelError, 4321);
    return 0;
  }
  ClearDeviceOptionsOfModelVeld(info, model);
  // Runs after the clearing, so an option the model does not have cannot cause a conflict.
  if (!CheckDeviceOptionSetVeld(info, logFlags)) return 0;
  // The adjustment runs only after a successful store. If it is the part that fails, 4490 is
  // reported and 0 returned, but the new options stay stored.
  if (!SetDeviceOptionsVeld(info, model, logFlags) || !AdjustDefaultDevmodeToOptionsVeld(name.c_str(), model, logFlags)) {
    ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  return 1;
}
