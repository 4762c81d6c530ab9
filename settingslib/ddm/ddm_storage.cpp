/*
 * Loads a printer's ANSI device mode and optional extra driver block into memory, exposes them as
 * addressable blocks, and writes them back. Attach fills the buffers, LocateBlock and
 * ValidateDescriptor map an item's location and position onto them, and Save pushes them to the
 * spooler together with the base class's blocks. The variants differ in how the extra block is
 * stored, in the access they open with, and in the order and error handling of their saves. They
 * share devmode_ and extra_ with the sizes devTotal_ and extraSize_, so Attach has to succeed
 * before the blocks or Save mean anything.
 */
#include "settingslib/ddm/ddm_storage.h"

#include <algorithm>
#include <functional>
#include <cstring>
#include <new>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_sys.h"

namespace {

constexpr DWORD kMaxPrinterData = kDdmMaxStoredSize;

constexpr DWORD kErrReadFatal = kDdmFatal | kDdmErrRead;
constexpr DWORD kErrWriteFatal = kDdmFatal | kDdmErrWrite;
constexpr DWORD kSinglePrinterDataSkip = 104;

// False covers both a failed lookup and a value shorter than 4 bytes, and leaves `value`
// untouched; the stored type is not compared.
bool ReadDword(HANDLE printer, const char* name, DWORD& value) {
  std::vector<BYTE> data;
  DWORD type = 0;
  if (ddm::GetPrinterDataAnsi(printer, name, &type, data) != ERROR_SUCCESS || data.size() < 4) return false;
  std::memcpy(&value, data.data(), 4);
  return true;
}

bool WriteDword(HANDLE printer, const char* name, DWORD value) {
  return ddm::SetPrinterDataAnsi(printer, name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4) == ERROR_SUCCESS;
}

// The size is cut to what the buffer holds after `offset`, and an offset past the end gives an
// empty reference. `origin` is the position number that the first byte of the block carries.
DdmBlockRef Span(std::vector<BYTE>& buf, size_t offset, size_t size, LONG origin = 0) {
  if (buf.empty() || offset > buf.size()) return {};
  size = std::min(size, buf.size() - offset);
  return {buf.data() + offset, size, origin};
}

// The driver's merge of the held copy (wide) becomes the held copy: taken over only while its parts keep their
// sizes, so nothing is written past the held buffer.
void KeepDriverMergedDevmode(std::vector<BYTE>& held, DWORD total, WORD dmSize, const std::vector<BYTE>& mergedWide) {
  const std::vector<BYTE> a = ddm::DevmodeWtoA(mergedWide.data(), mergedWide.size());
  // The header must reach dmFields before dmSize and dmDriverExtra can be read from it, and both
  // buffers must hold the `total` bytes that are copied.
  if (a.size() < offsetof(DEVMODEA, dmFields) || held.size() < total || a.size() < total) return;
  const auto* m = reinterpret_cast<const DEVMODEA*>(a.data());
  // With 156 public and 100 private bytes held, a merge of 156 + 120 is dropped and the held copy
  // stays as it was.
  if (m->dmSize != dmSize || static_cast<DWORD>(m->dmSize) + m->dmDriverExtra != total) return;
  std::memcpy(held.data(), a.data(), total);
}

}  // namespace

// Gives 0 while no device mode is loaded, which makes the public range empty; a loaded copy is
// padded to at least sizeof(DEVMODEA), so the size test passes for it.
WORD CDdmDevmodeData::DmSize() const {
  if (devmode_.size() < sizeof(DEVMODEA)) return 0;
  return reinterpret_cast<const DEVMODEA*>(devmode_.data())->dmSize;
}

// The callback gets the entry returned by AddLocation, not the caller's constant one, along with
// the held device mode and extra block, each null when empty. LoadBlock runs on that entry only
// after the callback succeeds.
int CDdmDevmodeData::LoadLocation(const DdmDataLocation& location) {
  DdmDataLocation* l = AddLocation(location);
  if (!l) return 0;
  if (!locationCallback_) return 0;
  if (!locationCallback_(printerName_.c_str(), devmode_.empty() ? nullptr : devmode_.data(),
                         extra_.empty() ? nullptr : extra_.data(), 0, l)) {
    qvMFAPI_SetLastError(kDdmErrLocation);
    return 0;
  }
  return LoadBlock(l);
}

// The sizes are reset with the buffers because GetDevmodeSize and the range checks work from the
// sizes.
void CDdmDevmodeData::FreeData() {
  FreeDataBlocks();
  devmode_.clear();
  devTotal_ = 0;
  extra_.clear();
  extraSize_ = 0;
}

int CDdmDevmodeData::SetDevmode(const DEVMODEA* dm, int) {
  if (!dm || devmode_.empty()) return 0;
  // Only a device mode of exactly the held total is taken: a held copy of 156 + 100 accepts 256
  // bytes and refuses 276. The buffer is never resized here, so blocks located earlier keep their
  // address.
  if (static_cast<DWORD>(dm->dmSize) + dm->dmDriverExtra != devTotal_) return 0;
  std::memcpy(devmode_.data(), dm, devTotal_);
  return 1;
}

int CDdmDevmodeData::GetDevmode(BYTE* buffer, int length) {
  if (devmode_.empty() || !buffer || length <= 0) return 0;
  // A short buffer gets the leading part and the call still returns 1; ask GetDevmodeSize first to
  // get the whole.
  std::memcpy(buffer, devmode_.data(), std::min<size_t>(static_cast<size_t>(length), devTotal_));
  return 1;
}

int CDdmDevmodeData::GetDevmodeSize() { return static_cast<int>(devTotal_); }

// Cuts the device mode at dmSize: with dmSize 156 and a total of 256, the public block is bytes 0
// to 155, and private position 0 is byte 156. Locations other than these three belong to the base
// class.
DdmBlockRef CDdmDevmodeData::LocateBlock(int direction, int location, int blockId) {
  WORD dmSize = DmSize();
  switch (location) {
    case kDdmLocPublic:
      return devmode_.empty() ? DdmBlockRef{} : Span(devmode_, 0, dmSize);
    case kDdmLocPrivate:
      return devmode_.empty() ? DdmBlockRef{} : Span(devmode_, dmSize, devTotal_ - dmSize);
    case kDdmLocExtra:
      return extra_.empty() ? DdmBlockRef{} : Span(extra_, 0, extraSize_);
    default:
      return CDdmDataBase::LocateBlock(direction, location, blockId);
  }
}

// These ranges mirror the blocks of LocateBlock, so a subclass that moves a block has to override
// both. With dmSize 156 and a total of 256, private positions run from 0 to 99.
int CDdmDevmodeData::ValidateDescriptor(const DdmItemDescriptor& d) {
  WORD dmSize = DmSize();
  switch (d.location) {
    case kDdmLocPublic:
      return !devmode_.empty() && d.position >= 0 && d.position < dmSize;
    case kDdmLocPrivate:
      return !devmode_.empty() && d.position >= 0 && static_cast<DWORD>(d.position) < devTotal_ - dmSize;
    case kDdmLocExtra:
      return !extra_.empty() && d.position >= 0 && static_cast<DWORD>(d.position) < extraSize_;
    default:
      return HasBlockRoom(d);
  }
}

int CDdmDevmodeData::ReadDevmode(bool forUse) {
  // `forUse` decides whether PRINTER_ACCESS_USE is requested at all; when false, the printer is
  // opened without defaults and the access argument is ignored.
  HANDLE h = ddm::OpenPrinterAnsi(printerName_, PRINTER_ACCESS_USE, forUse);
  if (!h) {
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  std::vector<BYTE> dm;
  try {
    dm = ddm::ReadDevmodeA(h, printerName_);
  } catch (const std::bad_alloc&) {
    ClosePrinter(h);
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrMemory);
    return 0;
  }
  ClosePrinter(h);
  // ReadDevmodeA reports failure as an empty vector, which ends here too. Anything shorter has no
  // complete header to take the sizes from.
  if (dm.size() < offsetof(DEVMODEA, dmFields) + 4) {
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  const auto* a = reinterpret_cast<const DEVMODEA*>(dm.data());
  // The total comes from the header and not from the buffer length, since padding can make the
  // buffer longer: dmSize 148 with no private part gives a total of 148 in a 156-byte buffer.
  // Saves and copies use the total.
  devTotal_ = static_cast<DWORD>(a->dmSize) + a->dmDriverExtra;
  // The held copy is never shorter than the public structure, so every public field reads inside it.
  dm.resize(std::max<size_t>(std::max<size_t>(devTotal_, dm.size()), sizeof(DEVMODEA)), 0);
  devmode_ = std::move(dm);
  return 1;
}

// Fills extra_ from numbered values, each covering one slot of kChunkSize bytes. A missing or
// oversized "PrinterDataSize" fails before anything is allocated.
int CDdmDevmodeData::ReadChunks() {
  HANDLE h = ddm::OpenPrinterAnsi(printerName_, 0, false);
  if (!h) {
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  DWORD size = 0;
  // A size past anything a driver stores would be allocated whole and looked up piece by piece.
  if (!ReadDword(h, "PrinterDataSize", size) || size > kMaxPrinterData) {
    ClosePrinter(h);
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  int result = 1;
  try {
    // There is always one slot beyond the full ones: size 1000 gives 1536 bytes, and so does size
    // 768, although that needs a single read. WriteChunks relies on the spare slot when its last
    // offset equals the size.
    size_t buffer = (static_cast<size_t>(size) / kChunkSize + 1) * kChunkSize;
    extra_.assign(buffer, 0);
    extraSize_ = size;
    for (DWORD off = 0, n = 1; off < size; off += kChunkSize, ++n) {
      std::string name = "PrinterData" + std::to_string(n);
      DWORD type = 0, needed = 0;
      // Each chunk is read once into its slot, with room for 768 bytes: a longer one does not fit.
      if (GetPrinterDataA(h, name.c_str(), &type, extra_.data() + off, kChunkSize, &needed) != ERROR_SUCCESS) {
        // The loop goes on after a failed chunk, so the later ones are still loaded, but the
        // result stays 0.
        qvMFAPI_SetLastError(kErrReadFatal);
        result = 0;
      }
    }
  } catch (const std::bad_alloc&) {
    // Caught here so that the printer handle is still closed below.
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrMemory);
    result = 0;
  }
  ClosePrinter(h);
  return result;
}

int CDdmDevmodeData::ReadSinglePrinterData(bool allowEmpty) {
  HANDLE h = ddm::OpenPrinterAnsi(printerName_, 0, false);
  if (!h) {
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  DWORD size = 0;
  if (!ReadDword(h, "PrinterDataSize", size) || size > kMaxPrinterData) {
    ClosePrinter(h);
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  // With `allowEmpty`, a stored size of 0 means there is no extra block, and extra_ stays as it
  // is. Without it, a zero size goes on to the read, whose result decides.
  if (size == 0 && allowEmpty) {
    ClosePrinter(h);
    return 1;
  }
  extra_.assign(size, 0);
  extraSize_ = size;
  // One read into a buffer of the stored size: a longer value does not fit.
  DWORD type = 0, needed = 0;
  const DWORD rc = GetPrinterDataA(h, "PrinterData", &type, extra_.data(), size, &needed);
  // Closed before the result is examined, so both outcomes release the handle.
  ClosePrinter(h);
  if (rc != ERROR_SUCCESS) {
    qvMFAPI_SetLastError(kErrReadFatal);
    return 0;
  }
  return 1;
}

int CDdmDevmodeData::WriteChunks(HANDLE printer, bool stopAtFailure) {
  int result = 1;
  // The bound includes the size itself, so a size that is a multiple of 768 ends with an empty
  // chunk: 1000 writes 768 and 232 bytes, 768 writes 768 and 0, and 0 writes one empty chunk. It
  // also keeps the subtraction below from wrapping.
  for (DWORD off = 0, n = 1; off <= extraSize_; off += kChunkSize, ++n) {
    std::string name = "PrinterData" + std::to_string(n);
    DWORD len = std::min(kChunkSize, extraSize_ - off);
    if (ddm::SetPrinterDataAnsi(printer, name, REG_BINARY, extra_.data() + off, len) != ERROR_SUCCESS) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      result = 0;
      // Otherwise the remaining chunks are still written and only the result records the failure.
      if (stopAtFailure) break;
    }
  }
  return result;
}

// Reads the printer information at `level`, swaps in the held device mode and sets it, then lets
// the driver merge that device mode and sets the result again. Returns 1 only when the second set
// succeeds.
int CDdmDevmodeData::SaveDevmodeAt(DWORD level, HANDLE open, bool setErrorOnZeroSize) {
  HANDLE h = open;
  if (!h) {
    // Setting level 2 changes the printer itself and needs full access; the per-user level 9 is
    // opened without an access request.
    h = ddm::OpenPrinterAnsi(printerName_, level == 2 ? PRINTER_ALL_ACCESS : 0, level == 2);
    if (!h) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      return 0;
    }
  }
  auto done = [&](int r) {
    // A handle passed in belongs to the caller and stays open; only one opened here is closed.
    if (!open) ClosePrinter(h);
    return r;
  };
  DWORD need = 0;
  // This call is expected to fail for lack of a buffer, so its result is ignored and only the size
  // it reports counts.
  GetPrinterW(h, level, nullptr, 0, &need);
  if (!need) {
    if (setErrorOnZeroSize) qvMFAPI_SetLastError(kErrWriteFatal);
    return done(0);
  }
  // The structure is fetched whole and written back with its device mode pointer replaced, so the
  // other level 2 fields go back with the values just read.
  std::vector<BYTE> info(need);
  if (!GetPrinterW(h, level, info.data(), need, &need)) {
    qvMFAPI_SetLastError(kErrWriteFatal);
    return done(0);
  }
  std::vector<BYTE> wide = ddm::DevmodeAtoW(devmode_.data(), devTotal_);
  auto setWith = [&](std::vector<BYTE>& dm) {
    auto* w = reinterpret_cast<DEVMODEW*>(dm.data());
    if (level == 2) {
      auto* i2 = reinterpret_cast<PRINTER_INFO_2W*>(info.data());
      // A null descriptor makes SetPrinter leave the printer's security alone instead of writing
      // back the one just read.
      i2->pSecurityDescriptor = nullptr;
      i2->pDevMode = w;
    } else {
      reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode = w;
    }
    if (!SetPrinterW(h, level, info.data(), 0)) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      return false;
    }
    return true;
  };
  // The first set stores the device mode as held, before the driver is asked to merge it; if
  // conversion or this set fails, there is no second pass.
  if (wide.empty() || !setWith(wide)) return done(0);
  std::u16string name = ddm::Wide(printerName_);
  LONG size = DocumentPropertiesW(nullptr, h, name.c_str(), nullptr, nullptr, 0);
  std::vector<BYTE> merged(size > 0 ? static_cast<size_t>(size) : 0);
  // If the driver gives no size or the merge fails, the second set repeats the unmerged device
  // mode. After a good merge the held copy is refreshed too, provided its sizes still match.
  if (size <= 0 || DocumentPropertiesW(nullptr, h, name.c_str(), reinterpret_cast<DEVMODEW*>(merged.data()),
                                       reinterpret_cast<DEVMODEW*>(wide.data()), DM_IN_BUFFER | DM_OUT_BUFFER) <= 0)
    merged = wide;
  else
    KeepDriverMergedDevmode(devmode_, devTotal_, DmSize(), merged);
  return done(setWith(merged) ? 1 : 0);
}

// CDdmDevmodeOnly: the device mode only; locations 1 and 2 both at its start.

DdmBlockRef CDdmDevmodeOnly::LocateBlock(int direction, int location, int blockId) {
  // Private positions count from the start of the device mode here: with dmSize 156, the first
  // private byte is position 156, where the base class would call it 0.
  if (location == kDdmLocPublic || location == kDdmLocPrivate)
    return devmode_.empty() ? DdmBlockRef{} : Span(devmode_, 0, devTotal_);
  return CDdmDevmodeData::LocateBlock(direction, location, blockId);
}

// Private positions may reach the whole total, to match LocateBlock above; public ones still end
// at dmSize through the base check.
int CDdmDevmodeOnly::ValidateDescriptor(const DdmItemDescriptor& d) {
  if (d.location == kDdmLocPrivate)
    return !devmode_.empty() && d.position >= 0 && static_cast<DWORD>(d.position) < devTotal_;
  return CDdmDevmodeData::ValidateDescriptor(d);
}

namespace {

// Opens the printer with full access for a save that runs through one handle.
int WithFullAccess(const std::string& printer, const std::function<int(HANDLE)>& passes) {
  HANDLE h = ddm::OpenPrinterAnsi(printer, PRINTER_ALL_ACCESS, true);
  if (!h) {
    qvMFAPI_SetLastError(kErrWriteFatal);
    return 0;
  }
  // The passes only borrow the handle; it is closed here whatever they return, so they must not
  // close or keep it.
  int r = passes(h);
  ClosePrinter(h);
  return r;
}

}  // namespace

int CDdmDevmodeOnly::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  return ReadDevmode(true);
}

// Saves the device mode first and then the blocks. A device mode failure does not stop the blocks,
// but both have to succeed for a result of 1.
int CDdmDevmodeOnly::Save() {
  return WithFullAccess(printerName_, [&](HANDLE h) {
    DWORD need = 0;
    GetPrinterW(h, 2, nullptr, 0, &need);
    int dm = SaveDevmodeAt(2, h, true);
    // When the spooler reports no size, the blocks are skipped; SaveDevmodeAt makes the same query
    // and is told to set the error for that case.
    if (!need) return 0;
    int blocks = SaveAllBlocks();
    return dm && blocks ? 1 : 0;
  });
}

int CDdmDevmodeOnly2::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  return ReadDevmode(true);
}

// Takes the same steps as CDdmDevmodeOnly::Save; the two classes differ in their private
// positions, which here keep the base class's split at dmSize.
int CDdmDevmodeOnly2::Save() {
  return WithFullAccess(printerName_, [&](HANDLE h) {
    DWORD need = 0;
    GetPrinterW(h, 2, nullptr, 0, &need);
    int dm = SaveDevmodeAt(2, h, true);
    if (!need) return 0;
    int blocks = SaveAllBlocks();
    return dm && blocks ? 1 : 0;
  });
}

int CDdmDevmodeOnly3::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  return ReadDevmode(false);
}

// Blocks go first, and no handle is shared: SaveDevmodeAt opens its own at the level the system
// supports. If the spooler reports no size, it returns 0 without setting an error.
int CDdmDevmodeOnly3::Save() {
  int blocks = SaveAllBlocks();
  int dm = SaveDevmodeAt(UserOrPrinterLevel(), nullptr, false);
  return blocks && dm ? 1 : 0;
}

// Chunked printer data.

int CDdmChunkedPrinterData::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  if (!ReadDevmode(true)) return 0;
  return ReadChunks();
}

// All parts go through one full-access handle, and a failed part does not stop the later ones; it
// only turns the result to 0.
int CDdmChunkedPrinterData::Save() {
  return WithFullAccess(printerName_, [&](HANDLE h) {
    int result = 1;
    if (extraSize_ != 0) {
      // The size is written only after every chunk went through, so a failed chunk leaves the
      // stored "PrinterDataSize" as it was.
      if (WriteChunks(h, false)) {
        if (!WriteDword(h, "PrinterDataSize", extraSize_)) {
          qvMFAPI_SetLastError(kErrWriteFatal);
          result = 0;
        }
      } else {
        result = 0;
      }
    }
    if (!SaveAllBlocks()) result = 0;
    if (!SaveDevmodeAt(2, h, false)) result = 0;
    return result;
  });
}

namespace {

// Opens for the extra block; access denied leaves the non-fatal 1006 and skips it.
HANDLE OpenForExtra(const std::string& printer, bool& denied, bool& failed) {
  denied = failed = false;
  HANDLE h = ddm::OpenPrinterAnsi(printer, PRINTER_ALL_ACCESS, true);
  if (h) return h;
  // Denied access is tolerated: the callers skip the extra block, still save the blocks and the
  // device mode, and can return 1. With any other failure they return 0 before saving anything.
  if (GetLastError() == ERROR_ACCESS_DENIED) {
    qvMFAPI_SetLastError(kDdmErrWrite);
    denied = true;
  } else {
    qvMFAPI_SetLastError(kErrWriteFatal);
    failed = true;
  }
  return nullptr;
}

}  // namespace

int CDdmChunkedPrinterData2::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  if (!ReadDevmode(false)) return 0;
  return ReadChunks();
}

// Unlike CDdmChunkedPrinterData, this writes the size first, stops at the first failed chunk, and
// does not skip an empty extra block: size 0 is stored with one empty chunk. The extra block's
// handle is closed before the other parts are saved.
int CDdmChunkedPrinterData2::Save() {
  bool denied = false, failed = false;
  int result = 1;
  HANDLE h = OpenForExtra(printerName_, denied, failed);
  if (failed) return 0;
  if (h) {
    if (!WriteDword(h, "PrinterDataSize", extraSize_)) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      result = 0;
    } else if (!WriteChunks(h, true)) {
      result = 0;
    }
    ClosePrinter(h);
  }
  if (!SaveAllBlocks()) result = 0;
  if (!SaveDevmodeAt(UserOrPrinterLevel(), nullptr, false)) return 0;
  return result;
}

// One "PrinterData" value whose first 104 bytes are the driver's own header.

int CDdmSinglePrinterData::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  if (!ReadDevmode(false)) return 0;
  return ReadSinglePrinterData(false);
}

// Extra position 0 is byte 104 of the stored value, so 300 stored bytes give positions 0 to 195. A
// value of 104 bytes or fewer has no block at all, which also keeps the subtraction from wrapping.
DdmBlockRef CDdmSinglePrinterData::LocateBlock(int direction, int location, int blockId) {
  if (location == kDdmLocExtra)
    return extraSize_ <= kSinglePrinterDataSkip ? DdmBlockRef{}
                                                : Span(extra_, kSinglePrinterDataSkip, extraSize_ - kSinglePrinterDataSkip);
  return CDdmDevmodeData::LocateBlock(direction, location, blockId);
}

int CDdmSinglePrinterData::ValidateDescriptor(const DdmItemDescriptor& d) {
  if (d.location == kDdmLocExtra)
    return extraSize_ > kSinglePrinterDataSkip && d.position >= 0 &&
           static_cast<DWORD>(d.position) < extraSize_ - kSinglePrinterDataSkip;
  return CDdmDevmodeData::ValidateDescriptor(d);
}

int CDdmSinglePrinterData::Save() {
  bool denied = false, failed = false;
  int result = 1;
  HANDLE h = OpenForExtra(printerName_, denied, failed);
  if (failed) return 0;
  if (h) {
    // The value is written whole, header included, because extra_ keeps the 104 bytes that
    // LocateBlock hides. If the size cannot be written, the value is not attempted.
    if (!WriteDword(h, "PrinterDataSize", extraSize_) ||
        ddm::SetPrinterDataAnsi(h, "PrinterData", REG_BINARY, extra_.data(), extraSize_) != ERROR_SUCCESS) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      result = 0;
    }
    ClosePrinter(h);
  }
  if (!SaveAllBlocks()) result = 0;
  if (!SaveDevmodeAt(UserOrPrinterLevel(), nullptr, false)) return 0;
  return result;
}

// "PrinterData" continuing the private part: location 3 positions count from dmDriverExtra.

int CDdmSinglePrinterData2::Attach(const char* printerName, const DdmDriverRegistration*) {
  printerName_ = printerName ? printerName : "";
  if (!ReadDevmode(true)) return 0;
  // Here a stored size of 0 is accepted, and the object works with the device mode alone.
  return ReadSinglePrinterData(true);
}

DdmBlockRef CDdmSinglePrinterData2::LocateBlock(int direction, int location, int blockId) {
  if (location == kDdmLocExtra) {
    if (extra_.empty() || devmode_.empty()) return {};
    // With dmDriverExtra 100 and 50 extra bytes, position 100 is the first byte of extra_ and 149
    // the last.
    LONG extraOrigin = reinterpret_cast<const DEVMODEA*>(devmode_.data())->dmDriverExtra;
    return Span(extra_, 0, extraSize_, extraOrigin);
  }
  return CDdmDevmodeData::LocateBlock(direction, location, blockId);
}

int CDdmSinglePrinterData2::ValidateDescriptor(const DdmItemDescriptor& d) {
  if (d.location == kDdmLocExtra) {
    if (extra_.empty() || devmode_.empty()) return 0;
    LONG origin = reinterpret_cast<const DEVMODEA*>(devmode_.data())->dmDriverExtra;
    // Positions before dmDriverExtra would lie before the block.
    return d.position >= origin && d.position < origin + static_cast<LONG>(extraSize_);
  }
  return CDdmDevmodeData::ValidateDescriptor(d);
}

int CDdmSinglePrinterData2::Save() {
  return WithFullAccess(printerName_, [&](HANDLE h) {
    int result = 1;
    if (extraSize_ != 0) {
      // The value goes first and its size follows only if that worked, the reverse of
      // CDdmSinglePrinterData. An empty extra block leaves both stored values untouched.
      if (ddm::SetPrinterDataAnsi(h, "PrinterData", REG_BINARY, extra_.data(), extraSize_) != ERROR_SUCCESS ||
          !WriteDword(h, "PrinterDataSize", extraSize_)) {
        qvMFAPI_SetLastError(kErrWriteFatal);
        result = 0;
      }
    }
    if (!SaveAllBlocks()) result = 0;
    if (!SaveDevmodeAt(2, h, false)) result = 0;
    return result;
  });
}
