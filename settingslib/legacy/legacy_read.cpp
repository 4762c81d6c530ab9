// What each handle read of its printer's device mode, so that a commit writes only what its client changed
// over the device mode as it is stored at the commit.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"

namespace {

// The work device mode as the handle read it (then as it last committed it), and the stored one as read then.
struct Read {
  std::vector<BYTE> work, stored;
  std::vector<BYTE> headerFooter;  // the header and footer record, where the handle keeps one
};
std::mutex g_readLock;
std::map<const LegacyPrinterHandle*, Read>& Reads() {
  static std::map<const LegacyPrinterHandle*, Read> reads;
  return reads;
}

size_t WholeSize(const BYTE* devmode) {
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  return static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra;
}

// The handle's work device mode, at most its block.
std::vector<BYTE> Work(const LegacyPrinterHandle* handle) {
  const size_t n = std::min<size_t>(WholeSize(handle->workDevmode), GlobalSize(handle->workDevmodeMemory));
  return {handle->workDevmode, handle->workDevmode + n};
}

// The first `size` bytes of a stored device mode; empty when it is shorter or of another shape than `like`.
std::vector<BYTE> Cut(const BYTE* stored, size_t have, const std::vector<BYTE>& like) {
  if (!stored || like.size() < offsetof(DEVMODEA, dmFields) || have < like.size() ||
      std::memcmp(stored + offsetof(DEVMODEA, dmSize), like.data() + offsetof(DEVMODEA, dmSize), 4) != 0)
    return {};
  return {stored, stored + like.size()};
}

// The printer's default device mode where a commit writes it: the driver module's for a printer it serves, the
// Windows 95 RTN and ZGB drivers' own value in the printer key, else the spooler's printer default; cut to the
// shape of `like`, empty when unreadable.
std::vector<BYTE> StoredNow(const LegacyPrinterHandle* handle, const std::vector<BYTE>& like) {
  if (handle->family == kFamilyRtn && GetDdmDriverCode(handle->driverName)) {  // the module's own device mode
    DdmDllBinding b;
    std::vector<BYTE> dm = like;  // the module's fields over a device mode of the handle's shape
    bool read = false;
    if (BindDdmDll(&b)) {
      if (DdmOpen(&b, handle->printerName, 1)) {
        read = DdmExtractDevmode(&b, dm.data(), dm.size()) != 0;
        DdmClose(&b);
      }
      UnbindDdmDll(&b);
    }
    return read ? Cut(dm.data(), dm.size(), like) : std::vector<BYTE>{};
  }
  if (GetOSType() == 3 && handle->family != kFamilyVeld) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, LegacyPrinterKey(handle->printerName, false).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
      return {};
    DWORD size = 0, type = 0;
    std::vector<BYTE> value;
    if (RegQueryValueExA(key, "Default DevMode", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size) {
      value.assign(size, 0);
      if (RegQueryValueExA(key, "Default DevMode", nullptr, &type, value.data(), &size) != ERROR_SUCCESS) value.clear();
    }
    RegCloseKey(key);
    return Cut(value.data(), std::min<size_t>(size, value.size()), like);
  }
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(handle->printerName), &printer, nullptr)) return {};
  DWORD need = 0;
  GetPrinterA(printer, 2, nullptr, 0, &need);
  std::vector<BYTE> info(need ? need : 1, 0), out;
  if (GetPrinterA(printer, 2, info.data(), static_cast<DWORD>(info.size()), &need)) {
    const DEVMODEA* dm = reinterpret_cast<const PRINTER_INFO_2A*>(info.data())->pDevMode;
    if (dm) out = Cut(reinterpret_cast<const BYTE*>(dm), WholeSize(reinterpret_cast<const BYTE*>(dm)), like);
  }
  ClosePrinter(printer);
  return out;
}

}  // namespace

void KeepLegacyRead(const LegacyPrinterHandle* handle) {
  if (!handle || !handle->workDevmode) return;
  if (handle->family == kFamilyRtn) RtnKeepFaxListRead(handle);
  Read r;
  r.work = Work(handle);
  r.stored = StoredNow(handle, r.work);
  if (handle->headerFooterMemory)
    if (const auto* hf = static_cast<const BYTE*>(GlobalLock(handle->headerFooterMemory))) {
      r.headerFooter.assign(hf, hf + sizeof(HeaderFooterInfo));
      GlobalUnlock(handle->headerFooterMemory);
    }
  std::lock_guard<std::mutex> lock(g_readLock);
  Reads()[handle] = std::move(r);
}

bool LegacyHeaderFooterAsRead(const LegacyPrinterHandle* handle, HeaderFooterInfo* out) {
  std::lock_guard<std::mutex> lock(g_readLock);
  auto it = Reads().find(handle);
  if (it == Reads().end() || it->second.headerFooter.size() != sizeof *out) return false;
  std::memcpy(out, it->second.headerFooter.data(), sizeof *out);
  return true;
}

void ForgetLegacyRead(const LegacyPrinterHandle* handle) {
  RtnForgetFaxListRead(handle);
  std::lock_guard<std::mutex> lock(g_readLock);
  Reads().erase(handle);
}

void TakeStoredSinceRead(LegacyPrinterHandle* handle) {
  if (!handle || !handle->workDevmode) return;
  Read r;
  {
    std::lock_guard<std::mutex> lock(g_readLock);
    auto it = Reads().find(handle);
    if (it == Reads().end()) return;
    r = it->second;
  }
  const std::vector<BYTE> now = StoredNow(handle, r.work);
  BYTE* mine = handle->workDevmode;
  if (now.empty() || now.size() != r.stored.size() || Work(handle).size() != now.size() ||
      std::memcmp(mine + offsetof(DEVMODEA, dmSize), now.data() + offsetof(DEVMODEA, dmSize), 4) != 0)
    return;
  // Each run of bytes that either side changed: the store's where the client changed none of it; a run both
  // changed stays the client's whole, so that no field is made of both.
  const size_t n = now.size();
  for (size_t i = 0; i < n;) {
    if (mine[i] == r.work[i] && now[i] == r.stored[i]) {
      ++i;
      continue;
    }
    size_t j = i;
    bool changed = false;
    for (; j < n && (mine[j] != r.work[j] || now[j] != r.stored[j]); ++j) changed = changed || mine[j] != r.work[j];
    if (!changed) {
      std::memcpy(mine + i, now.data() + i, j - i);
      std::memcpy(r.work.data() + i, now.data() + i, j - i);
    }
    i = j;
  }
  // What was taken counts as read, so that a commit that fails leaves it no change of the client's.
  r.stored = now;
  std::lock_guard<std::mutex> lock(g_readLock);
  auto it = Reads().find(handle);
  if (it != Reads().end()) it->second = std::move(r);
}
