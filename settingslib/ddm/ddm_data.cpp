/*
 * Moves setting items between item lists and in-memory data blocks, and moves those blocks to and
 * from printer data, registry values, files or a custom reader/writer. AccessItem sends a
 * descriptor to ReadItem or WriteItem, which pick a typed getter or setter by value class. That
 * getter or setter finds its bytes through LocateBlock and converts them in place or hands them to
 * the item's callback. Blocks have to be loaded before their items can be read, and SaveAllBlocks
 * later writes back the ones that changed. Reads and writes share one access log, so an access id
 * already handled is not handled again. Failures are reported by the return value together with
 * qvMFAPI_SetLastError.
 */
#include "settingslib/ddm/ddm_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>

#include "platform/machine/journal.h"
#include "platform/machine/machine_open.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/path.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_sys.h"

namespace {

constexpr DWORD kErrReadFatal = kDdmFatal | kDdmErrRead;
constexpr DWORD kErrWriteFatal = kDdmFatal | kDdmErrWrite;
constexpr DWORD kErrMemoryFatal = kDdmFatal | kDdmErrMemory;
// A data block kept in a file is read whole; a larger file is refused as one that cannot be read.
constexpr off_t kDdmFileBlockMax = off_t{64} << 20;

bool IsCallbackType(int t) { return t == kStCallback || t == kStCallbackRecord; }

// Bytes of the stored unit of an integer storage type; 0 for a type without one.
size_t IntWidth(int t, bool nt) {
  // Platform text has no width of its own: it is resolved to wide (2 bytes) on NT and to ANSI (1
  // byte) elsewhere before the tests below.
  if (t == kStPlatformText) t = nt ? kStWide : kStAnsi;
  if (t == kStInt16 || t == kStUInt16 || t == kStWide) return 2;
  if (t == kStInt32) return 4;
  if (t == kStUInt8 || t == kStAnsi) return 1;
  // The ranges give the unit that holds the bit or half, not the size of the value: type 14 is bit
  // 0 of a byte and type 21 is bit 7, yet both need one whole byte of room.
  if (t >= 14 && t <= 21) return 1;
  if (t >= 22 && t <= 39) return 2;
  if (t >= 40 && t <= 73) return 4;
  return 0;
}


// Position inside a located block with `need` bytes of room.
BYTE* At(const DdmBlockRef& ref, int position, size_t need) {
  // A position counts from the block's origin. With origin 0 and size 16, position 12 with need 4
  // gives data + 12, while need 5 gives null. Testing pos > size first keeps the subtraction from
  // wrapping. With need 0 a position equal to the size still passes, so such callers must bound
  // their access by other means.
  if (!ref || position < ref.origin) return nullptr;
  size_t pos = static_cast<size_t>(position - ref.origin);
  if (pos > ref.size || ref.size - pos < need) return nullptr;
  return ref.data + pos;
}

// Same bounds as At, but 0 stands both for a position outside the block and for one exactly at its
// end.
size_t Room(const DdmBlockRef& ref, int position) {
  if (!ref || position < ref.origin || static_cast<size_t>(position - ref.origin) > ref.size) return 0;
  return ref.size - static_cast<size_t>(position - ref.origin);
}

}  // namespace

// Reads one stored integer, flag bit or half word as a LONG. On failure *value is left as it was,
// so callers must initialise it or check the result.
int DdmReadInt(int t, bool nt, const BYTE* at, size_t room, LONG* value) {
  size_t w = IntWidth(t, nt);
  if (!w || !at || room < w) return 0;
  if (t == kStPlatformText) t = nt ? kStWide : kStAnsi;
  LONG v = 0;
  // The cast through SHORT extends the sign: stored 0xFFFF reads as -1 for kStInt16 but as 65535
  // for kStUInt16. Bit types shift by their distance from the first code of their range, so type
  // 24 on the word 0x0004 shifts by 2 and gives 1.
  if (t == kStInt16) v = static_cast<SHORT>(le::Get16(at));
  else if (t == kStUInt16 || t == kStWide) v = le::Get16(at);
  else if (t == kStInt32) v = static_cast<LONG>(le::Get32(at));
  else if (t == kStUInt8 || t == kStAnsi) v = at[0];
  else if (t >= 14 && t <= 21) v = (at[0] >> (t - 14)) & 1;
  else if (t >= 22 && t <= 37) v = (le::Get16(at) >> (t - 22)) & 1;
  else if (t == kStWordHighByte) v = le::Get16(at) >> 8;
  else if (t == kStWordLowByte) v = le::Get16(at) & 0xFF;
  else if (t >= 40 && t <= 71) v = (le::Get32(at) >> (t - 40)) & 1;
  else if (t == kStDwordHigh) v = static_cast<LONG>(le::Get32(at) >> 16);
  else if (t == kStDwordLow) v = static_cast<LONG>(le::Get32(at) & 0xFFFF);
  *value = v;
  return 1;
}

// Counterpart of DdmReadInt. The value is cut to the width of its unit without an error: 300
// written as kStUInt8 stores 44.
int DdmWriteInt(int t, bool nt, BYTE* at, size_t room, LONG value) {
  size_t w = IntWidth(t, nt);
  if (!w || !at || room < w) return 0;
  if (t == kStPlatformText) t = nt ? kStWide : kStAnsi;
  DWORD v = static_cast<DWORD>(value);
  // Bit and half types read the unit, change their own part and write it back, because
  // neighbouring items share the same bytes. Type 17 with value 1 on the byte 0xF0 sets bit 3 and
  // gives 0xF8. Only the lowest bit of the value counts, so 2 clears the flag.
  if (t == kStInt16 || t == kStUInt16 || t == kStWide) le::Put16(at, static_cast<WORD>(v));
  else if (t == kStInt32) le::Put32(at, v);
  else if (t == kStUInt8 || t == kStAnsi) at[0] = static_cast<BYTE>(v);
  else if (t >= 14 && t <= 21) at[0] = static_cast<BYTE>((at[0] & ~(1u << (t - 14))) | ((v & 1) << (t - 14)));
  else if (t >= 22 && t <= 37) le::Put16(at, static_cast<WORD>((le::Get16(at) & ~(1u << (t - 22))) | ((v & 1) << (t - 22))));
  else if (t == kStWordHighByte) le::Put16(at, static_cast<WORD>((le::Get16(at) & 0x00FF) | ((v & 0xFF) << 8)));
  else if (t == kStWordLowByte) le::Put16(at, static_cast<WORD>((le::Get16(at) & 0xFF00) | (v & 0xFF)));
  else if (t >= 40 && t <= 71) le::Put32(at, (le::Get32(at) & ~(1u << (t - 40))) | ((v & 1) << (t - 40)));
  else if (t == kStDwordHigh) le::Put32(at, (le::Get32(at) & 0x0000FFFF) | ((v & 0xFFFF) << 16));
  else if (t == kStDwordLow) le::Put32(at, (le::Get32(at) & 0xFFFF0000) | (v & 0xFFFF));
  return 1;
}

// Stored text need not be terminated: ANSI text ends at the first zero byte or after `room` bytes,
// whichever comes first. A null pointer gives an empty string.
std::string DdmReadStoredText(int t, bool nt, const BYTE* at, size_t room) {
  if (!at) return {};
  if (t == kStPlatformText) t = nt ? kStWide : kStAnsi;
  if (t == kStWide) return ddm::Ansi(ddm::ReadWideText(at, room));
  return std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), room));
}

CDdmDataBase::CDdmDataBase(int itemSet, DdmLocationCallback locationCallback)
    : itemSet_(itemSet), locationCallback_(locationCallback) {
  // GetVersionExA rejects a structure whose size member is not filled in, so this has to come
  // before the call.
  os_.dwOSVersionInfoSize = sizeof(os_);
  GetVersionExA(&os_);
}

// The qualified call makes plain that the base version runs: by this point the derived part is
// gone and its override can no longer be reached.
CDdmDataBase::~CDdmDataBase() { CDdmDataBase::FreeDataBlocks(); }

int CDdmDataBase::AddRef() { return ++refs_; }

// The object deletes itself when the count drops to zero, so it must have been created with new
// and must not be touched after the last Release. The count is returned from a local copy because
// the member no longer exists by then.
int CDdmDataBase::Release() {
  int n = --refs_;
  if (n <= 0) delete this;
  return n;
}

// Ids are compared through SameId here and in FindDescriptor, so the log and the registered
// descriptors agree on what counts as the same item.
bool CDdmDataBase::Logged(DWORD accessId) const {
  return std::any_of(accessLog_.begin(), accessLog_.end(), [&](const AccessResult& r) { return SameId(r.id, accessId); });
}

// Reads and writes pass through the access log; registration does not. An unknown access type
// answers 0 without setting an error.
int CDdmDataBase::AccessItem(int accessType, DdmItemList* list, const DdmItemDescriptor& d) {
  switch (accessType) {
    case kDdmAccessRead:
      return ReadItem(list, d, 1);
    case kDdmAccessWrite:
      return WriteItem(list, d);
    case kDdmAccessRegister:
      // Registration keeps a copy of the descriptor, and only after validation. FindDescriptor and
      // GetItemPointer work from these copies, so an item that was never registered cannot be
      // found by them.
      if (ValidateDescriptor(d)) {
        try {
          descriptors_.push_back(d);
        } catch (const std::bad_alloc&) {
          qvMFAPI_SetLastError(kErrMemoryFatal);
          return 0;
        }
        return 1;
      }
      qvMFAPI_SetLastError(kDdmFatal | kDdmErrPrinterData);
      return 0;
    default:
      return 0;
  }
}

namespace {
// Memory bounds of the callback now running. It is kept per thread, so callbacks running on
// different threads do not see each other's buffers.
thread_local DdmCallbackView t_view;

// Bytes from `at` to the end of the range, or 0 when `at` lies outside it. With a range of 16
// bytes at address 1000, address 1004 gives 12. The comparison is made on integers because
// ordering pointers into unrelated objects is not defined.
size_t RoomIn(const void* base, size_t size, const void* at) {
  if (!base || !at) return 0;
  auto b = reinterpret_cast<uintptr_t>(base), p = reinterpret_cast<uintptr_t>(at);
  if (p < b || p - b > size) return 0;
  return size - (p - b);
}
}  // namespace

const DdmCallbackView& DdmCurrentCallbackView() { return t_view; }
// The seven-argument callback form receives pointers without sizes. This function and DdmValueRoom
// let such a callback find out how many bytes it may touch from a given pointer.
size_t DdmStoredRoom(const void* at) { return RoomIn(t_view.stored, t_view.storedSize, at); }
size_t DdmValueRoom(const void* at) { return RoomIn(t_view.value, t_view.valueSize, at); }

// The previous view is saved and put back by the destructor, so a callback that accesses another
// item, and thereby starts a nested callback, finds its own bounds again afterwards.
DdmCallbackViewScope::DdmCallbackViewScope(const DdmCallbackView& view) : saved_(t_view) { t_view = view; }
DdmCallbackViewScope::~DdmCallbackViewScope() { t_view = saved_; }

// Publishes the bounds of both buffers, then calls the form of callback that the storage type
// selects. A missing callback answers 1, so an item without one counts as handled. Otherwise the
// callback's own result is returned; its meaning depends on the operation, being a length for the
// size queries and success or failure for reads and writes.
int CDdmDataBase::CallItemCallback(const DdmAccessContext& c, int operation, BYTE* stored, int storedSize,
                                   int valueKind, void* value, int valueSize) {
  // The stored bytes from `stored` to the end of the located block, unless the caller gave their size.
  size_t room = 0;
  // A negative storedSize means the caller does not know the size, and the room is then taken from
  // the located block. A size of 0 is a real size and is used as given.
  if (storedSize >= 0) {
    room = static_cast<size_t>(storedSize);
  } else if (stored) {
    // Writing and the stored-size query locate with direction 1, which also works on a block that
    // is not valid yet. The other operations need a valid block, or the room stays 0.
    DdmBlockRef ref = LocateBlock(operation == kCbWrite || operation == kCbStoredSize ? 1 : 0, c.location, c.blockId);
    room = RoomIn(ref.data, ref.size, stored);
  }
  // The scope must live until the callback has returned. A negative value size is published as 0,
  // since the cast to size_t would turn it into a huge room.
  DdmCallbackViewScope scope({stored, room, value, valueSize > 0 ? static_cast<size_t>(valueSize) : 0, this});
  if (c.storageType == kStCallbackRecord) {
    if (!c.callback.record) return 1;
    int present = 0;
    // The record form is told the size of the whole item or block when the caller gave none. That
    // is not the room left behind `stored`, which DdmStoredRoom answers.
    int itemSize = GetItemSize(c.location, c.blockId, &present);
    DdmItemCallbackArgs a{printerName_.c_str(), c.list, operation, c.accessId, stored,
                          storedSize >= 0 ? storedSize : itemSize, valueKind, value, valueSize, present, this};
    return c.callback.record(&a);
  }
  if (!c.callback.seven) return 1;
  return c.callback.seven(printerName_.c_str(), c.list, operation, c.accessId, stored, valueKind, value);
}

// Types outside the two ranges are refused at once with kDdmErrIntType. A type inside them that is
// no callback and has no width fails later in DdmReadInt and reports kDdmErrBlock.
int CDdmDataBase::GetIntAt(int position, DdmAccessContext& c, LONG* value) {
  int t = c.storageType;
  if (!((t >= 1 && t <= 7) || (t >= 14 && t <= 75))) {
    qvMFAPI_SetLastError(kDdmErrIntType);
    return 0;
  }
  DdmBlockRef ref = LocateBlock(0, c.location, c.blockId);
  if (IsCallbackType(t)) {
    // No room is demanded here because only the callback knows how many stored bytes its item
    // takes; it gets the real limit through the published view.
    BYTE* stored = ref ? At(ref, position, 0) : nullptr;
    if (!stored) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    // Without a callback the call succeeds and *value stays as the caller set it. ReadItem starts
    // from 0, so such an item reads as 0.
    if (!c.callback) return 1;
    if (!CallItemCallback(c, kCbRead, stored, -1, kKindInt, value, 4)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  BYTE* at = At(ref, position, IntWidth(t, IsNt()));
  if (!at || !DdmReadInt(t, IsNt(), at, Room(ref, position), value)) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  return 1;
}

int CDdmDataBase::SetIntAt(int position, DdmAccessContext& c, LONG value) {
  int t = c.storageType;
  if (!((t >= 1 && t <= 7) || (t >= 14 && t <= 75))) {
    qvMFAPI_SetLastError(kDdmErrIntType);
    return 0;
  }
  // Direction 1 marks the block valid, which makes SaveAllBlocks consider it later.
  DdmBlockRef ref = LocateBlock(1, c.location, c.blockId);
  if (IsCallbackType(t)) {
    BYTE* stored = ref ? At(ref, position, 0) : nullptr;
    if (!stored) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    if (!c.callback) return 1;
    if (!CallItemCallback(c, kCbWrite, stored, -1, kKindInt, &value, 4)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  BYTE* at = At(ref, position, IntWidth(t, IsNt()));
  if (!at || !DdmWriteInt(t, IsNt(), at, Room(ref, position), value)) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  return 1;
}

// Plain text is converted straight from the block. Callback text takes two calls, first for the
// length and then for the characters, because only the callback knows how long the converted text
// will be.
int CDdmDataBase::GetStringAt(int position, DdmAccessContext& c, std::string& text) {
  int t = c.storageType;
  if (t != kStAnsi && t != kStWide && t != kStPlatformText && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  DdmBlockRef ref = LocateBlock(0, c.location, c.blockId);
  BYTE* at = At(ref, position, 0);
  if (!at) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  size_t room = Room(ref, position);
  if (!IsCallbackType(t)) {
    // Both limits apply: an item of 32 bytes at position 48 of a 64-byte block is searched for its
    // end in 16 bytes only. An item size of 0 or less sets no limit beyond the block.
    if (c.itemSize > 0) room = std::min(room, static_cast<size_t>(c.itemSize));
    text = DdmReadStoredText(t, IsNt(), at, room);
    return 1;
  }
  if (!c.callback) return 1;
  int len = CallItemCallback(c, kCbItemSize, at, -1, kKindTextSize, nullptr, 0);
  // A length of 0 is a failure for the plain callback type. For the record type it is a valid
  // empty text, and the read still takes place.
  if (t == kStCallback && len == 0) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (len < 0) len = 0;
  // The extra zero byte guarantees a terminator even if the callback fills all `len` characters.
  // The callback is told the size including that byte.
  std::vector<char> buf(static_cast<size_t>(len) + 1, 0);
  int r = CallItemCallback(c, kCbRead, at, -1, kKindText, buf.data(), len + 1);
  // Any result other than 1 goes back to the caller unchanged, so this method can return values
  // besides 0 and 1.
  if (r != 1) {
    qvMFAPI_SetLastError(kDdmErrConvert);
    return r;
  }
  text.assign(buf.data(), strnlen(buf.data(), buf.size()));
  return 1;
}

// On entry *size is the capacity of `buffer` in bytes. After a plain read it holds the text length
// without the terminator; after a callback read it is left as it was.
int CDdmDataBase::GetStringBufferAt(int position, DdmAccessContext& c, char* buffer, int* size) {
  int t = c.storageType;
  if (t != kStAnsi && t != kStWide && t != kStPlatformText && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  if (!buffer || !size || *size < 0) {
    qvMFAPI_SetLastError(kDdmErrParameter);
    return 0;
  }
  DdmBlockRef ref = LocateBlock(0, c.location, c.blockId);
  BYTE* at = At(ref, position, 0);
  if (!at) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (IsCallbackType(t)) {
    if (!c.callback) return 1;
    if (!CallItemCallback(c, kCbRead, at, -1, kKindText, buffer, *size)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  size_t room = Room(ref, position);
  if (c.itemSize > 0) room = std::min(room, static_cast<size_t>(c.itemSize));
  std::string s = DdmReadStoredText(t, IsNt(), at, room);
  size_t n = s.size();
  size_t cap = static_cast<size_t>(*size);
  // Text of exactly the capacity is copied without a terminator. "ABC" with capacity 4 copies four
  // bytes and sets *size to 3; with capacity 3 it copies three unterminated bytes; with capacity 2
  // it fails and copies nothing. Callers must therefore rely on *size and not on a terminator.
  if (n < cap) {
    std::memcpy(buffer, s.c_str(), n + 1);
    *size = static_cast<int>(n);
  } else if (n == cap) {
    std::memcpy(buffer, s.data(), n);
  } else {
    qvMFAPI_SetLastError(kDdmErrNoRoom);
    return 0;
  }
  return 1;
}

// `size` matters only to callbacks. For plain storage the limit is c.itemSize, the width of the
// stored field in bytes, which WriteItem fills in. A null text is written as an empty one.
int CDdmDataBase::SetStringAt(int position, DdmAccessContext& c, const char* text, int size) {
  int t = c.storageType;
  if (t != kStAnsi && t != kStWide && t != kStPlatformText && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  if (!text) text = "";
  DdmBlockRef ref = LocateBlock(1, c.location, c.blockId);
  BYTE* at = At(ref, position, 0);
  if (!at) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (IsCallbackType(t)) {
    if (!c.callback) return 1;
    // The callback sees the text and its terminator, never more than the caller holds.
    int held = static_cast<int>(std::min<size_t>(size > 0 ? static_cast<size_t>(size) : 0, std::strlen(text) + 1));
    if (!CallItemCallback(c, kCbWrite, at, -1, kKindText, const_cast<char*>(text), held)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  // This has to precede the cast below, where a negative size would become a huge field.
  if (c.itemSize < 0) {
    qvMFAPI_SetLastError(kDdmErrWriteSize);
    return 0;
  }
  size_t field = static_cast<size_t>(c.itemSize);
  if (Room(ref, position) < field) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  bool wide = t == kStWide || (t == kStPlatformText && IsNt());
  if (!wide) {
    size_t n = std::strlen(text);
    if (n > field) {
      qvMFAPI_SetLastError(kDdmErrNoRoom);
      return 0;
    }
    // ANSI text may fill its field completely and then has no terminator, which the reader copes
    // with because it stops at the item size. In a field of 8 bytes, 5 characters write 6 bytes
    // and leave the last two as they were, 8 characters write 8 bytes, and 9 are refused above.
    std::memcpy(at, text, n == field ? n : n + 1);
    return 1;
  }
  std::u16string w = ddm::Wide(text);
  // Unlike ANSI text, wide text must fit together with its terminator: a field of 8 bytes takes at
  // most 3 UTF-16 units.
  size_t units = w.size() + 1;
  if (units > field / 2) {
    qvMFAPI_SetLastError(kDdmErrNoRoom);
    return 0;
  }
  // Clearing the whole field supplies the terminator, which the copy below leaves out, and removes
  // the rest of a longer earlier text.
  std::memset(at, 0, field);
  std::memcpy(at, w.data(), w.size() * 2);
  return 1;
}

// The font is copied as raw bytes, exactly `size` of them, with no conversion between the stored
// and the in-memory form. Only a callback can convert it.
int CDdmDataBase::SetLogFontAt(int position, DdmAccessContext& c, const BYTE* font, int size) {
  int t = c.storageType;
  if (t != kStLogFont && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  DdmBlockRef ref = LocateBlock(1, c.location, c.blockId);
  if (IsCallbackType(t)) {
    BYTE* at = At(ref, position, 0);
    if (!at) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    if (c.callback && !CallItemCallback(c, kCbWrite, at, -1, kKindFont, const_cast<BYTE*>(font), size)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  // A negative size is passed to At as 0 so that the cast cannot make it huge; the next test then
  // refuses it.
  BYTE* at = At(ref, position, size > 0 ? static_cast<size_t>(size) : 0);
  if (!at || !font || size < 0) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  std::memcpy(at, font, static_cast<size_t>(size));
  return 1;
}

// Mirror of SetLogFontAt. It locates with direction 0, so it fails with kDdmErrBlock as long as
// the block has been neither loaded nor written.
int CDdmDataBase::GetLogFontAt(int position, DdmAccessContext& c, BYTE* font, int size) {
  int t = c.storageType;
  if (t != kStLogFont && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  DdmBlockRef ref = LocateBlock(0, c.location, c.blockId);
  if (IsCallbackType(t)) {
    BYTE* at = At(ref, position, 0);
    if (!at) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    if (c.callback && !CallItemCallback(c, kCbRead, at, -1, kKindFont, font, size)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  BYTE* at = At(ref, position, size > 0 ? static_cast<size_t>(size) : 0);
  if (!at || !font || size < 0) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  std::memcpy(font, at, static_cast<size_t>(size));
  return 1;
}

namespace {

// Four or two 32-bit values to and from their stored form (types 10/12 as is, 11/13 as signed 16-bit).
bool RecordIo(bool write, BYTE* at, size_t room, LONG* rec, int count, bool narrow) {
  // Room for the whole record is checked before the first value moves, so a record is never half
  // read or half written. Narrow records need 8 bytes for a quad and 4 for a pair. Their values
  // are cut to 16 bits and read back signed: 40000 is stored as 0x9C40 and returns as -25536.
  size_t need = narrow ? 2u * count : 4u * count;
  if (!at || room < need) return false;
  for (int i = 0; i < count; ++i) {
    if (narrow) {
      if (write) le::Put16(at + 2 * i, static_cast<WORD>(rec[i]));
      else rec[i] = static_cast<SHORT>(le::Get16(at + 2 * i));
    } else {
      if (write) le::Put32(at + 4 * i, static_cast<DWORD>(rec[i]));
      else rec[i] = static_cast<LONG>(le::Get32(at + 4 * i));
    }
  }
  return true;
}

}  // namespace

// Quad (four values) and pair (two values) records share one road: type check, bounded block, callback or
// plain 32/16-bit values.
int CDdmDataBase::RecordAt(bool write, int position, DdmAccessContext& c, LONG* record, int* size, bool quad) {
  const int t = c.storageType;
  const int plain = quad ? kStQuad : kStPair;
  const int narrow = quad ? kStQuad16 : kStPair16;
  const int count = quad ? 4 : 2;
  // Size of the record in memory, where a value takes four bytes even when it is stored in two.
  const int bytes = count * 4;
  if (t != plain && t != narrow && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  DdmBlockRef ref = LocateBlock(write ? 1 : 0, c.location, c.blockId);
  BYTE* at = At(ref, position, 0);
  if (!at || !record) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (IsCallbackType(t)) {
    // A reading callback gets the capacity the caller gave in *size; a writing one gets the fixed
    // record size. *size is not updated on this road.
    const int room = write ? bytes : (size ? *size : bytes);
    if (c.callback && !CallItemCallback(c, write ? kCbWrite : kCbRead, at, -1, quad ? kKindQuad : kKindPair,
                                        record, room)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  if (!RecordIo(write, at, Room(ref, position), record, count, t == narrow)) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (!write && size) *size = bytes;
  return 1;
}

// The const_cast is needed because both directions share RecordAt; with `write` set, plain storage
// only reads the record. The caller's size is ignored, since the count follows from the quad flag,
// so `record` must hold four values.
int CDdmDataBase::SetQuadAt(int position, DdmAccessContext& c, const LONG* record, int) {
  return RecordAt(true, position, c, const_cast<LONG*>(record), nullptr, true);
}

// As for quads, the size argument is ignored; `record` must hold two values.
int CDdmDataBase::SetPairAt(int position, DdmAccessContext& c, const LONG* record, int) {
  return RecordAt(true, position, c, const_cast<LONG*>(record), nullptr, false);
}

int CDdmDataBase::GetQuadAt(int position, DdmAccessContext& c, LONG* record, int* size) {
  return RecordAt(false, position, c, record, size, true);
}

int CDdmDataBase::GetPairAt(int position, DdmAccessContext& c, LONG* record, int* size) {
  return RecordAt(false, position, c, record, size, false);
}

// Blocks have no storage type check: whatever is not a callback type is copied as raw bytes. A
// size of 0 is accepted even with null `bytes`, provided the position lies inside the block.
int CDdmDataBase::SetBlockAt(int position, DdmAccessContext& c, const BYTE* bytes, int size) {
  DdmBlockRef ref = LocateBlock(1, c.location, c.blockId);
  if (IsCallbackType(c.storageType)) {
    BYTE* at = At(ref, position, 0);
    if (!at) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    if (c.callback && !CallItemCallback(c, kCbWrite, at, -1, kKindBlock, const_cast<BYTE*>(bytes), size)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  BYTE* at = At(ref, position, size > 0 ? static_cast<size_t>(size) : 0);
  if (!at || size < 0 || (size > 0 && !bytes)) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (size) std::memcpy(at, bytes, static_cast<size_t>(size));
  return 1;
}

// *size is input only and tells how many bytes to copy; it is not changed. A null `size` counts as
// 0, so only the position is checked and nothing is copied.
int CDdmDataBase::GetBlockAt(int position, DdmAccessContext& c, BYTE* bytes, int* size) {
  DdmBlockRef ref = LocateBlock(0, c.location, c.blockId);
  if (IsCallbackType(c.storageType)) {
    BYTE* at = At(ref, position, 0);
    if (!at) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    if (c.callback && !CallItemCallback(c, kCbRead, at, -1, kKindBlock, bytes, size ? *size : 0)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  int n = size ? *size : 0;
  BYTE* at = At(ref, position, n > 0 ? static_cast<size_t>(n) : 0);
  if (!at || n < 0 || (n > 0 && !bytes)) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  if (n) std::memcpy(bytes, at, static_cast<size_t>(n));
  return 1;
}

// The base class has no such text, so it clears the caller's string and answers 0.
int CDdmDataBase::GetAuxText(std::string& text) {
  text.clear();
  return 0;
}

// The base class has no item table to walk and reports success; CDdmDllAdapterPrint and
// CDdmDllAdapterFax override this.
int CDdmDataBase::RunItemTable(int, DdmItemList*, int) { return 1; }

// Reads one item from its block into a new DdmItemValue and gives it to the list. `skip` 1 both
// consults and fills the access log. VerifyItem passes 0, so that its trial read neither is
// suppressed by an earlier access nor suppresses a later one.
int CDdmDataBase::ReadItem(DdmItemList* list, DdmItemDescriptor d, int skip) {
  if (skip == 1 && Logged(d.accessId)) return 1;
  DdmAccessContext c{list, d.location, d.blockId, d.storageType, d.callback, d.accessId, d.size};
  int result = 0;
  try {
    auto item = std::make_unique<DdmItemValue>();
    item->accessId = d.accessId;
    item->valueClass = d.valueClass;
    switch (d.valueClass) {
      case kDdmClassInt: {
        LONG v = 0;
        result = GetIntAt(d.position, c, &v);
        // The map is applied in direction 0 here and in direction 1 by WriteItem. A failed mapping
        // sets the error but leaves the result at 1, so the item is still added to the list.
        if (result == 1 && d.valueMap && !MapItemValue(0, d.valueMap, d.valueMapCount, &v))
          qvMFAPI_SetLastError(kDdmErrConvert);
        if (result) item->bytes.assign(reinterpret_cast<BYTE*>(&v), reinterpret_cast<BYTE*>(&v) + 4);
        break;
      }
      case kDdmClassText: {
        std::string text;
        result = GetStringAt(d.position, c, text);
        if (result == 1) {
          // Items at these two positions get a value of fixed length, padded with zeros. The text
          // is cut to d.size - 1 characters so that the last byte stays zero: a size of 32 keeps
          // at most 31. Other texts take their own length plus a terminator.
          if ((d.position == 1025 || d.position == 1054) && d.size > 0) {
            item->bytes.assign(static_cast<size_t>(d.size), 0);
            std::memcpy(item->bytes.data(), text.data(), std::min(text.size(), static_cast<size_t>(d.size) - 1));
          } else {
            item->bytes.assign(text.c_str(), text.c_str() + text.size() + 1);
          }
        }
        break;
      }
      case kDdmClassFont:
        // The buffer must have its full size before the call, because the getter writes straight
        // into it.
        item->bytes.assign(kLogFontSize, 0);
        result = GetLogFontAt(d.position, c, item->bytes.data(), static_cast<int>(kLogFontSize));
        break;
      case kDdmClassQuad:
      case kDdmClassPair: {
        int count = d.valueClass == kDdmClassQuad ? 4 : 2;
        LONG rec[4] = {0, 0, 0, 0};
        int size = count * 4;
        result = count == 4 ? GetQuadAt(d.position, c, rec, &size) : GetPairAt(d.position, c, rec, &size);
        if (result) item->bytes.assign(reinterpret_cast<BYTE*>(rec), reinterpret_cast<BYTE*>(rec) + count * 4);
        break;
      }
      case kDdmClassBlock: {
        LONG size = d.size;
        // Sizes 0 and -1 mean that the length is not fixed by the descriptor. A callback is then
        // asked for it; without one, the item is taken to be the whole data block.
        if (size == 0 || size == -1) {
          size = 0;
          if (d.callback) {
            DdmBlockRef ref = LocateBlock(0, d.location, d.blockId);
            int present = 0;
            int storedSize = GetItemSize(d.location, d.blockId, &present);
            size = CallItemCallback(c, kCbItemSize, ref.data, storedSize, kKindBlock, nullptr, 0);
          } else if (d.location == kDdmLocBlock) {
            if (DdmDataBlock* b = FindDataBlock(d.blockId); b && b->size > 0) size = static_cast<LONG>(b->size);
          }
        }
        // A length that is still unknown or zero is an error: an empty block is not added to the
        // list as a value.
        if (size <= 0) {
          qvMFAPI_SetLastError(kDdmErrReadSize);
          result = 0;
          break;
        }
        item->bytes.assign(static_cast<size_t>(size), 0);
        int n = size;
        result = GetBlockAt(d.position, c, item->bytes.data(), &n);
        break;
      }
      // The stored text is not read for this class. The list gets a zeroed buffer with one byte
      // for the terminator, so a size of 16 gives 17 zero bytes, and the call succeeds without
      // touching a block.
      case kDdmClassWriteOnlyText:
        item->bytes.assign(static_cast<size_t>(std::max<LONG>(d.size, 0)) + 1, 0);
        result = 1;
        break;
      default:
        qvMFAPI_SetLastError(kDdmErrValueClass);
        result = 0;
        break;
    }
    // The list takes ownership here. On failure the item is released when the unique_ptr goes out
    // of scope, and the list stays as it was.
    if (result) list->Adopt(std::move(item));
  } catch (const std::bad_alloc&) {
    qvMFAPI_SetLastError(kErrMemoryFatal);
    result = 0;
  }
  // Failures are logged too, so a second read of the same id answers 1 at once and does not try
  // again.
  if (skip == 1) accessLog_.push_back({d.accessId, result});
  return result;
}

// Writes one item of the list to its block. Items of variable length first get a new block buffer
// of the right size; then the setter for the item's value class stores the value.
int CDdmDataBase::WriteItem(DdmItemList* list, DdmItemDescriptor d) {
  if (Logged(d.accessId)) return 1;
  DdmItemValue* item = FindItemValue(list, d.accessId);
  // An item that is not in the list is no error: the stored value stays untouched and the id is
  // logged as done.
  if (!item) {
    accessLog_.push_back({d.accessId, 1});
    return 1;
  }
  int result = 0;
  LONG size = d.size;
  // For a data block this is the size of the whole block, not what is left behind d.position.
  if (size == 0) {
    int present = 0;
    size = GetItemSize(d.location, d.blockId, &present);
  }
  // -1 always means variable length. A size still 0 after the lookup means it only when the item
  // names a block.
  bool variable = size == -1 || (size == 0 && d.blockId != -1);
  bool ok = true;
  if (variable) {
    // Stays false until the block has its new size. On any failure before that the setter is
    // skipped and the old block content is kept.
    ok = false;
    DdmDataBlock* b = d.location == kDdmLocBlock ? FindDataBlock(d.blockId) : nullptr;
    if (!b) {
      qvMFAPI_SetLastError(kDdmErrWriteSize);
    } else {
      DdmAccessContext probe{list, d.location, d.blockId, d.storageType, d.callback, d.accessId, 0};
      LONG newSize;
      if (d.callback) {
        DdmBlockRef ref = LocateBlock(1, d.location, d.blockId);
        // The callback converts nothing yet; it only tells how many stored bytes the value will
        // take, and the block is sized by its answer.
        newSize = CallItemCallback(probe, kCbStoredSize, ref.data, -1, kKindBlock, item->bytes.data(),
                                   static_cast<int>(item->size()));
      } else {
        newSize = static_cast<LONG>(item->size());
        // Item text is ANSI, one byte per character, while the block will hold two bytes per unit.
        // "AB" with its terminator has 3 bytes and so gets a block of 6.
        if (d.storageType == kStWide || (d.storageType == kStPlatformText && IsNt())) newSize *= 2;
      }
      if (newSize <= 0) {
        qvMFAPI_SetLastError(kDdmErrWriteSize);
      } else {
        try {
          // The size changes only once the new buffer exists.
          std::vector<BYTE> fresh(static_cast<size_t>(newSize) + 1, 0);
          // The old bytes are not carried over: the block becomes zeros and then belongs to this
          // item alone. The one spare byte is not counted in b->size, so LocateBlock does not
          // offer it to setters.
          b->buffer = std::move(fresh);
          b->size = static_cast<DWORD>(newSize);
          // The new size becomes the item size of the context below, which SetStringAt uses as the
          // width of its field.
          size = newSize;
          ok = true;
        } catch (const std::bad_alloc&) {
          qvMFAPI_SetLastError(kErrMemoryFatal);
        }
      }
    }
  }
  if (ok) {
    DdmAccessContext c{list, d.location, d.blockId, d.storageType, d.callback, d.accessId, size};
    // The class of the value in the list decides here, whereas ReadItem goes by the class in the
    // descriptor.
    switch (item->valueClass) {
      case kDdmClassInt: {
        LONG v = item->Int();
        // A failed mapping sets the error, but the write goes on with what `v` then holds.
        if (d.valueMap && !MapItemValue(1, d.valueMap, d.valueMapCount, &v)) qvMFAPI_SetLastError(kDdmErrConvert);
        result = SetIntAt(d.position, c, v);
        break;
      }
      case kDdmClassText:
      case kDdmClassWriteOnlyText: {
        // The item's bytes need not hold a terminator.
        std::string text(reinterpret_cast<const char*>(item->bytes.data()),
                         strnlen(reinterpret_cast<const char*>(item->bytes.data()), item->size()));
        result = SetStringAt(d.position, c, text.c_str(), static_cast<int>(item->size()));
        break;
      }
      case kDdmClassFont:
        result = SetLogFontAt(d.position, c, item->bytes.data(), static_cast<int>(item->size()));
        break;
      case kDdmClassQuad:
      case kDdmClassPair: {
        LONG rec[4] = {0, 0, 0, 0};
        // An item shorter than the record leaves the remaining values 0; a longer one is cut at 16
        // bytes.
        std::memcpy(rec, item->bytes.data(), std::min<size_t>(item->size(), sizeof rec));
        result = item->valueClass == kDdmClassQuad ? SetQuadAt(d.position, c, rec, 16)
                                                   : SetPairAt(d.position, c, rec, 8);
        break;
      }
      case kDdmClassBlock:
        result = SetBlockAt(d.position, c, item->bytes.data(), static_cast<int>(item->size()));
        break;
      default:
        qvMFAPI_SetLastError(kDdmErrValueClass);
        result = 0;
        break;
    }
    // These two blocks go to their own store functions right after an item in them is written,
    // without waiting for SaveAllBlocks. The item's result does not depend on theirs.
    if (d.blockId == 1500) {
      if (DdmDataBlock* b = FindDataBlock(1500)) StoreListBlockA(b);
    } else if (d.blockId == 1600) {
      if (DdmDataBlock* b = FindDataBlock(1600)) StoreListBlockB(b);
    }
  }
  accessLog_.push_back({d.accessId, result});
  return result;
}

// The pointer leads into blocks_, so it must not be kept across FreeDataBlocks.
DdmDataBlock* CDdmDataBase::FindDataBlock(int blockId) {
  for (DdmDataBlock& b : blocks_)
    if (b.id == blockId) return &b;
  return nullptr;
}

// When an id was registered more than once, the first descriptor wins.
const DdmItemDescriptor* CDdmDataBase::FindDescriptor(DWORD accessId) const {
  for (const DdmItemDescriptor& d : descriptors_)
    if (SameId(d.accessId, accessId)) return &d;
  return nullptr;
}

DdmDataLocation* CDdmDataBase::FindDataLocation(int number) {
  for (DdmDataLocation& l : locations_)
    if (l.number == number) return &l;
  return nullptr;
}

// The new entry is looked up again by its number. If that number was already present, the earlier
// entry is the one returned.
DdmDataLocation* CDdmDataBase::AddLocation(const DdmDataLocation& location) {
  try {
    locations_.push_back(location);
  } catch (const std::bad_alloc&) {
    qvMFAPI_SetLastError(kErrMemoryFatal);
    return nullptr;
  }
  return FindDataLocation(location.number);
}

bool CDdmDataBase::HasBlockRoom(const DdmItemDescriptor& d) {
  DdmDataBlock* b = FindDataBlock(d.blockId);
  // Checks only where the item starts, and a position equal to the block size passes. Whether the
  // item's bytes fit is decided by the access itself.
  return b && d.position >= 0 && static_cast<DWORD>(d.position) <= b->size;
}

// Every typed getter and setter reaches its bytes through this. An empty reference means that the
// location is not a data block, that the block is not there, or that it is being read while not
// valid.
DdmBlockRef CDdmDataBase::LocateBlock(int direction, int location, int blockId) {
  if (location != kDdmLocBlock) return {};
  DdmDataBlock* b = FindDataBlock(blockId);
  if (!b) return {};
  // A block whose load failed becomes usable as soon as something is written to it. Its
  // `unreadable` mark stays, and SaveAllBlocks goes by that mark and not by `valid` alone.
  if (direction == 1) b->valid = 1;
  if (!b->valid) return {};
  // The size is limited to the real buffer, because a custom reader or a callback may have changed
  // either of the two.
  return {b->buffer.data(), std::min<size_t>(b->size, b->buffer.size())};
}

int CDdmDataBase::GetItemSize(int location, int id, int* present) {
  if (present) *present = 0;
  // The meaning of `id` depends on the location: it is an access id for locations 1 to 4 and a
  // block number for data blocks. *present tells an unknown item from one of size 0; for a block
  // it tells whether a stored value was found.
  if (location >= 1 && location <= 4) {
    const DdmItemDescriptor* d = FindDescriptor(static_cast<DWORD>(id));
    if (!d) return 0;
    if (present) *present = 1;
    return d->size;
  }
  if (location == kDdmLocBlock) {
    DdmDataBlock* b = FindDataBlock(id);
    if (!b) return 0;
    if (present) *present = b->present;
    return static_cast<int>(b->size);
  }
  return 0;
}

// Only the memory is dropped, and changes not saved before are lost. The locations stay, so
// LoadAllBlocks can build the blocks again.
void CDdmDataBase::FreeDataBlocks() { blocks_.clear(); }

// Checks that an item can be read and, when a list is given, that the stored value equals the one
// in the list byte for byte. The read goes into a private list, so the caller's list is not
// changed. If the id is missing from the caller's list there is nothing to compare and the item
// passes.
int CDdmDataBase::VerifyItem(DdmItemList* list, const DdmItemDescriptor& d) {
  bool ok = ValidateDescriptor(d) == 1;
  if (ok) {
    DdmItemList own;
    ok = ReadItem(&own, d, 0) == 1;
    if (ok && list) {
      DdmItemValue* given = list->Find(d.accessId);
      DdmItemValue* read = own.Find(d.accessId);
      if (given && read)
        ok = given->valueClass == read->valueClass && given->bytes == read->bytes;
    }
  }
  if (!ok) qvMFAPI_SetLastError(kDdmFatal | kDdmErrPrinterData);
  return ok ? 1 : 0;
}

namespace {

// `createFailed` (when given) tells that the last component was missing and could not be made for another
// reason than access: a failed write, not a key the user may not reach.
// `openFailed` tells why a key that is not made could not be opened (ERROR_FILE_NOT_FOUND: it is not there).
HKEY OpenKeyPath(HKEY root, const std::string& path, bool create, bool* createFailed = nullptr,
                 LONG* openFailed = nullptr) {
  if (createFailed) *createFailed = false;
  if (openFailed) *openFailed = ERROR_SUCCESS;
  // The path is opened one component at a time, and only the last may be created. A missing parent
  // therefore fails with createFailed still false, which SaveBlock treats as a key out of reach.
  std::vector<std::string> parts = ddm::SplitKeyPath(path);
  HKEY cur = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    HKEY next = nullptr;
    bool last = i + 1 == parts.size();
    // The parent of a key that may be created needs the right to make subkeys.
    REGSAM sam = last && create ? (KEY_READ | KEY_WRITE) : (create && i + 2 == parts.size() ? (KEY_READ | KEY_CREATE_SUB_KEY) : KEY_READ);
    LONG rc = RegOpenKeyExA(cur, parts[i].c_str(), 0, sam, &next);
    if (rc != ERROR_SUCCESS && last && create) {
      rc = RegCreateKeyExA(cur, parts[i].c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                           nullptr, &next, nullptr);
      if (createFailed) *createFailed = rc != ERROR_SUCCESS && rc != ERROR_ACCESS_DENIED;
    }
    // Each intermediate handle is closed once its child is open or has failed. The root belongs to
    // the caller and is never closed here.
    if (cur != root) RegCloseKey(cur);
    if (rc != ERROR_SUCCESS) {
      if (openFailed) *openFailed = rc;
      return nullptr;
    }
    cur = next;
  }
  if (cur == root) {
    // An empty path names the root itself; hand out a handle that the caller may close.
    HKEY self = nullptr;
    const LONG rc = RegOpenKeyExA(root, "", 0, create ? (KEY_READ | KEY_WRITE) : KEY_READ, &self);
    if (rc != ERROR_SUCCESS) {
      if (openFailed) *openFailed = rc;
      return nullptr;
    }
    return self;
  }
  return cur;
}

}  // namespace

// Builds the block in a local object and puts it into blocks_ only at the end, so running out of
// memory leaves an earlier block intact. A result of 1 with `present` unset means that nothing was
// stored and the block holds zeros as its default.
int CDdmDataBase::LoadBlock(DdmDataLocation* location) {
  if (!location) return 0;
  // -1 stands for a size that is not fixed. The location itself is changed to 0, so the length of
  // the stored value alone decides the block size.
  if (location->size == -1) location->size = 0;
  try {
    DdmDataBlock block;
    block.id = location->number;
    int result = 0;
    auto zeroed = [&](size_t n) {
      // The two spare zero bytes lie behind the counted size and terminate ANSI or UTF-16 text
      // that fills the block. SaveBlock relies on them: 8 characters in a block of 8 are saved as
      // 9 bytes.
      block.buffer.assign(n + 2, 0);
      block.size = static_cast<DWORD>(n);
    };
    // A value that is there but cannot be read: no default, and the block is never saved over it.
    auto unreadable = [&] {
      qvMFAPI_SetLastError(kErrReadFatal);
      block.buffer.clear();
      block.size = 0;
      block.unreadable = true;
      result = 0;
    };
    size_t locSize = static_cast<size_t>(std::max(location->size, 0));
    switch (location->kind) {
      case kDdmKindCustom: {
        if (!location->readerWriter) {
          qvMFAPI_SetLastError(kDdmErrParameter);
          break;
        }
        auto call = [&](int op, DdmDataBlock* b) {
          // Blocks 1500 and 1600 go to virtual methods, so a derived class can supply their
          // content. The location must have a readerWriter all the same, or the load stops at the
          // check above.
          if (location->number == 1500) return LoadListBlockA(op, location, b);
          if (location->number == 1600) return LoadListBlockB(op, location, b);
          return location->readerWriter(op, location, b);
        };
        // Operation 0 comes first without a block and may set location->size, which is why the
        // size is taken again before the buffer is made. Operation 1 then fills the block, and
        // SaveBlock uses operation 2.
        if (call(0, nullptr) == 1) {
          locSize = static_cast<size_t>(std::max(location->size, 0));
          zeroed(locSize);
          result = call(1, &block);
          // A reader may resize the block; its size never exceeds its buffer.
          if (block.size > block.buffer.size()) block.size = static_cast<DWORD>(block.buffer.size());
          if (result) block.present = 1;
        }
        break;
      }
      case kDdmKindPrinterData: {
        zeroed(locSize);
        HANDLE h = ddm::OpenPrinterAnsi(printerName_, 0, false);
        if (!h) {
          qvMFAPI_SetLastError(kErrReadFatal);
          block.unreadable = true;
          break;
        }
        std::vector<BYTE> value;
        DWORD type = 0;
        DWORD rc = ddm::GetPrinterDataAnsi(h, location->valueName, &type, value);
        ClosePrinter(h);
        result = 1;
        // An empty value is treated like a missing one: the zeroed default stays and the load
        // succeeds.
        if (rc == ERROR_SUCCESS && !value.empty()) {
          // A value shorter than its location keeps the location's size, zeros behind it: every item of the
          // location then reads and writes inside the block, and the value is saved back at that size.
          size_t n = std::max(locSize, value.size());
          block.buffer.assign(n + 2, 0);
          std::memcpy(block.buffer.data(), value.data(), value.size());
          block.size = static_cast<DWORD>(n);
          block.present = 1;
          // The bytes as they were read are kept for StillStored. With a location of 16 bytes and
          // a value of 10, the block has 16 bytes and `stored` has 10. The move has to come last
          // because the lines above still use `value`.
          block.stored = std::move(value);
        } else if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) {
          // Only a value not there is the zeroed default.
          qvMFAPI_SetLastError(kErrReadFatal);
          block.unreadable = true;
          result = 0;
        }
        break;
      }
      case kDdmKindRegistry: {
        zeroed(locSize);
        result = 1;
        LONG openFailed = ERROR_SUCCESS;
        HKEY key = OpenKeyPath(location->root, location->keyPath, false, nullptr, &openFailed);
        if (!key) {
          // A key that does not exist gives the zeroed default; any other reason means there may
          // be a value that could not be seen.
          if (openFailed != ERROR_FILE_NOT_FOUND) unreadable();
          break;
        }
        DWORD type = 0, need = 0;
        // With a null data pointer this asks only for the type and the length, which size the
        // buffer for the second call.
        LONG rc = RegQueryValueExA(key, location->valueName.c_str(), nullptr, &type, nullptr, &need);
        if (rc != ERROR_SUCCESS) {
          block.regType = 0;
          RegCloseKey(key);
          if (rc != ERROR_FILE_NOT_FOUND) unreadable();
          break;
        }
        size_t n = std::max<size_t>(locSize, need);
        block.buffer.assign(n + 2, 0);
        // On entry this is the room in the buffer, on return the bytes really read. A value that
        // has meanwhile grown beyond that room makes the call fail, and the block is marked
        // unreadable.
        DWORD got = static_cast<DWORD>(n);
        rc = RegQueryValueExA(key, location->valueName.c_str(), nullptr, &type, block.buffer.data(), &got);
        RegCloseKey(key);
        if (rc != ERROR_SUCCESS) {
          unreadable();
          break;
        }
        block.size = static_cast<DWORD>(n);
        // The type is kept so that SaveBlock can write the value back under it.
        block.regType = type;
        block.present = 1;
        block.stored.emplace(block.buffer.begin(), block.buffer.begin() + got);
        break;
      }
      case kDdmKindFile: {
        zeroed(locSize);
        result = 1;
        // For this kind keyPath holds a file path and not a registry key.
        const std::string path = plat::NativePath(location->keyPath);
        // As the machine folder's files are opened: no link out of it followed, only a regular file read.
        const int fd = path.empty() ? -1 : plat::OpenMachineFile(path, O_RDONLY | O_NONBLOCK);
        if (fd < 0) {
          // Only a file not there is the zeroed default.
          if (path.empty() || errno != ENOENT) unreadable();
          break;
        }
        struct stat st {};
        // The test is made on the open descriptor, so the file examined is the very one that is
        // read. Opening with O_NONBLOCK keeps a FIFO at that path from blocking before this test
        // can refuse it.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kDdmFileBlockMax) {
          ::close(fd);
          unreadable();
          break;
        }
        const auto len = static_cast<std::streamoff>(st.st_size);
        size_t n = std::max<size_t>(locSize, static_cast<size_t>(len));
        block.buffer.assign(n + 2, 0);
        size_t got = 0;
        // One read may return fewer bytes than asked for, and a signal may interrupt it, hence the
        // loop. If the file became shorter since fstat, read returns 0, the count falls short and
        // the block is marked unreadable.
        while (got < static_cast<size_t>(len)) {
          const ssize_t r = ::read(fd, block.buffer.data() + got, static_cast<size_t>(len) - got);
          if (r < 0 && errno == EINTR) continue;
          if (r <= 0) break;
          got += static_cast<size_t>(r);
        }
        ::close(fd);
        if (got != static_cast<size_t>(len)) {
          unreadable();
          break;
        }
        block.size = static_cast<DWORD>(n);
        block.present = 1;
        block.stored.emplace(block.buffer.begin(), block.buffer.begin() + std::max<std::streamoff>(len, 0));
        break;
      }
      default:
        qvMFAPI_SetLastError(kDdmErrRead);
        break;
    }
    // A failed load is still entered in blocks_, but as not valid, so reads find no bytes and a
    // save skips it until something is written to it.
    block.valid = result;
    // A block loaded again replaces the earlier one.
    if (DdmDataBlock* old = FindDataBlock(block.id))
      *old = std::move(block);
    else
      blocks_.push_back(std::move(block));
    return result;
  } catch (const std::bad_alloc&) {
    qvMFAPI_SetLastError(kErrMemoryFatal);
    return 0;
  }
}

// Every location is tried even after one has failed. The result is that of the last one loaded, or
// 1 when there is none to load.
int CDdmDataBase::LoadAllBlocks() {
  int result = 1;
  for (DdmDataLocation& l : locations_)
    if (l.kind != kDdmKindNone) result = LoadBlock(&l);
  return result;
}

namespace {

// Type and bytes of a value by the location's save code.
struct SaveForm {
  DWORD type;
  DWORD length;
};

// The block holds the value read from its store, followed by zeros only.
bool StillStored(const DdmDataBlock& b) {
  // With 10 bytes read into a block of 16, the block counts as unchanged while the first 10 bytes
  // match and the other 6 are zero. A block that had no stored value is never unchanged, so its
  // default gets written. A block now shorter than the stored value counts as changed.
  if (!b.stored) return false;
  const std::vector<BYTE>& v = *b.stored;
  const size_t n = std::min<size_t>(b.size, b.buffer.size());
  if (n < v.size() || !std::equal(v.begin(), v.end(), b.buffer.begin())) return false;
  return std::all_of(b.buffer.begin() + v.size(), b.buffer.begin() + n, [](BYTE c) { return c == 0; });
}

// Length without the terminator, whereas WideBytes includes it; that is why callers add 1 here
// only.
DWORD AnsiLength(const DdmDataBlock& b) {
  return static_cast<DWORD>(strnlen(reinterpret_cast<const char*>(b.buffer.data()), b.size));
}

DWORD WideBytes(const DdmDataBlock& b) {
  // Three UTF-16 units plus the terminator make 8 bytes. The limit is the buffer and not the block
  // size, so the spare bytes can serve as the terminator.
  size_t units = ddm::ReadWideText(b.buffer.data(), b.size).size() + 1;
  return static_cast<DWORD>(std::min<size_t>(units * 2, b.buffer.size()));
}

}  // namespace

// Answers 1 for saved, 0 for failed and -1 for a kind it does not know; a custom reader/writer's
// result is passed on. SaveAllBlocks treats anything but 1 as a failure.
int CDdmDataBase::SaveBlock(const DdmDataLocation& l, DdmDataBlock& b) {
  // Save code 7 stands for text in the platform's form: it becomes 6 (wide) on NT and 5 (ANSI)
  // elsewhere.
  int code = l.saveCode == 7 ? (IsNt() ? 6 : 5) : l.saveCode;
  if (l.kind == kDdmKindCustom && l.readerWriter) return l.readerWriter(2, const_cast<DdmDataLocation*>(&l), &b);
  if (l.kind == kDdmKindPrinterData) {
    HANDLE h = ddm::OpenPrinterAnsi(printerName_, PRINTER_ALL_ACCESS, true);
    if (!h) {
      // Missing rights on the printer count as saved, so a user who may not change it does not
      // make the whole save fail. The error code is set all the same.
      if (GetLastError() == ERROR_ACCESS_DENIED) {
        qvMFAPI_SetLastError(kDdmErrRead);
        return 1;
      }
      qvMFAPI_SetLastError(kErrReadFatal);
      return 0;
    }
    SaveForm f{b.regType, b.size};
    // Codes 3 and 4 write the whole block; 5 and 6 write only the text up to its terminator. "ABC"
    // in a block of 32 bytes is written as 4 bytes of REG_SZ with code 5, and the same text in
    // wide form as 8 bytes of REG_BINARY with code 6.
    if (code == 3) f = {REG_DWORD, b.size};
    else if (code == 4) f = {REG_BINARY, b.size};
    else if (code == 5) f = {REG_SZ, std::min<DWORD>(AnsiLength(b) + 1, static_cast<DWORD>(b.buffer.size()))};
    else if (code == 6) f = {REG_BINARY, WideBytes(b)};
    f.length = std::min<DWORD>(f.length, static_cast<DWORD>(b.buffer.size()));
    DWORD rc = ddm::SetPrinterDataAnsi(h, l.valueName, f.type, b.buffer.data(), f.length);
    ClosePrinter(h);
    if (rc != ERROR_SUCCESS) {
      qvMFAPI_SetLastError(kDdmErrWrite);
      return 0;
    }
    return 1;
  }
  if (l.kind == kDdmKindRegistry) {
    bool createFailed = false;
    HKEY key = OpenKeyPath(l.root, l.keyPath, true, &createFailed);
    // Only a key that could not be made for a reason other than access is an error; the other
    // failures fall through to the next test.
    if (!key && createFailed) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      return 0;
    }
    if (!key) return 1;  // a key out of reach counts as saved
    SaveForm f{b.regType, b.size};
    // Here the type found at load is kept, except that code 5 writes REG_SZ. Code 3 falls back to
    // REG_DWORD when no type was recorded because the value was not there.
    if (code == 3) f = {b.regType ? b.regType : REG_DWORD, b.size};
    else if (code == 4) f = {b.regType, b.size};
    else if (code == 5) f = {REG_SZ, AnsiLength(b) + 1};
    else if (code == 6) f = {b.regType, WideBytes(b)};
    // Adding the terminator may go beyond the block size, but never beyond the buffer with its
    // spare bytes.
    f.length = std::min<DWORD>(f.length, static_cast<DWORD>(b.buffer.size()));
    LONG rc = RegSetValueExA(key, l.valueName.c_str(), 0, f.type, b.buffer.data(), f.length);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      return 0;
    }
    return 1;
  }
  if (l.kind == kDdmKindFile) {
    // Without a path there is nowhere to write, and that counts as saved.
    if (l.keyPath.empty()) return 1;
    // Through the journaled write, so that a failed export puts the file back with the other stores.
    const std::string path = plat::NativePath(l.keyPath);
    const std::string_view bytes(reinterpret_cast<const char*>(b.buffer.data()),
                                 std::min<size_t>(b.size, b.buffer.size()));
    if (!plat::WriteFileAtomic(path, bytes)) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      return 0;
    }
    // The mode is replaced by read and write for the owner only. Since the error goes to `ec`, a
    // failure here neither throws nor fails the save, because the content is already written.
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return 1;
  }
  qvMFAPI_SetLastError(kDdmErrWrite);
  return -1;
}

// Saves in the order of the locations and stops at the first failure. Blocks before it have then
// been written already, and those after it are not tried.
int CDdmDataBase::SaveAllBlocks() {
  for (const DdmDataLocation& l : locations_) {
    if (l.kind == kDdmKindNone) continue;
    if (l.kind != kDdmKindPrinterData && l.kind != kDdmKindRegistry && l.kind != kDdmKindFile &&
        !(l.kind == kDdmKindCustom && l.readerWriter)) {
      qvMFAPI_SetLastError(kDdmErrWrite);
      return 0;
    }
    DdmDataBlock* b = FindDataBlock(l.number);
    // A location that was never loaded, or whose load failed and was not written to since, is
    // passed over without an error.
    if (!b || !b->valid) continue;
    // Marked valid by a write after its read failed: saving it would replace what could not be read.
    if (b->unreadable) {
      qvMFAPI_SetLastError(kErrWriteFatal);
      return 0;
    }
    // A save that changes nothing writes nothing: a short value is not grown to its location's size.
    if (l.kind != kDdmKindCustom && StillStored(*b)) continue;
    if (SaveBlock(l, *b) != 1) return 0;
  }
  return 1;
}

// Gives direct access to an item's stored bytes, past all type checks and callbacks. No room is
// checked beyond the start position, so the caller must know the item's size. With direction 1 the
// block becomes valid, as in a write. The pointer ends with the buffer: reloading the block,
// freeing the blocks or writing an item of variable length to it replaces or releases that buffer.
BYTE* GetItemPointer(CDdmDataBase* data, int direction, DWORD accessId) {
  if (!data) return nullptr;
  const DdmItemDescriptor* d = data->FindDescriptor(accessId);
  if (!d) return nullptr;
  DdmBlockRef ref = data->LocateBlock(direction, d->location, d->blockId);
  return At(ref, d->position, 0);
}
