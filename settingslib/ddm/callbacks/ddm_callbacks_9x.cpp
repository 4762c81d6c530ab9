/*
 * Moves item values between a driver's stored bytes and the caller's value, one callback for each
 * stored layout. The size operations answer a byte length; reads and writes check the rooms of
 * both sides, then copy or convert, and answer 1, or 0 for failure. Lengths and counts found
 * inside a block are cut to the bytes that hold it before they steer a copy. The switched texts
 * and the fax address entries also depend on items of the walk's list, which must be there before
 * the callback runs.
 */
#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "settingslib/ddm/callbacks/ddm_callback_util.h"
#include "settingslib/ddm/callbacks/ddm_paper_table6.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/frame/exports.h"

using namespace ddmcb;

namespace {

// The source and target of a read (stored to item) or write (item to stored), with their rooms.
struct Direction {
  const BYTE* from;
  size_t fromRoom;
  BYTE* to;
  size_t toRoom;
};

// Anything but a read is taken as a write, so callers test IsCopy first.
Direction Sides(int operation, BYTE* stored, void* value) {
  auto* v = static_cast<BYTE*>(value);
  if (operation == kCbRead) return {stored, StoredRoom(stored), v, ValueRoom(value)};
  return {v, ValueRoom(value), stored, StoredRoom(stored)};
}

bool IsCopy(int operation) { return operation == kCbRead || operation == kCbWrite; }

// Copies a fixed field: the target must hold it, a shorter source leaves the rest zero.
int CopyFixed(int operation, BYTE* stored, void* value, size_t size) {
  if (operation == kCbItemSize || operation == kCbStoredSize) return static_cast<int>(size);
  if (!IsCopy(operation)) return 0;
  Direction d = Sides(operation, stored, value);
  // A missing side or too small a target fails, while a source without room still succeeds and
  // gives an all-zero field.
  if (!d.from || !d.to || d.toRoom < size) return 0;
  std::memset(d.to, 0, size);
  std::memcpy(d.to, d.from, std::min(size, d.fromRoom));
  return 1;
}

// The length in a block's size word, clamped to the bytes that hold the block; 0 without a size word.
size_t SizeWord(const BYTE* block, size_t room) {
  if (!block || room < 4) return 0;
  // The lower bound is the length word itself. In a room of 100 bytes, a word of 0 gives 4 and a
  // word of 5000 gives 100. The check above also keeps the upper bound from falling below the
  // lower one, which std::clamp requires.
  return std::clamp<size_t>(Get32(block), 4, room);
}

// Margin block {length, count, 18-byte records}: the bytes its count names, clamped to the room.
size_t MarginBytes(const BYTE* block, size_t room, size_t record) {
  if (!block || room < 8) return 0;
  // Dividing the room keeps a huge count from overflowing a product. With 50 bytes of room and
  // 18-byte records, (50 - 8) / 18 allows 2, so a count of 7 becomes 2 and the block 44 bytes.
  size_t count = std::min<size_t>(Get32(block + 4), (room - 8) / record);
  return 8 + count * record;
}

LONG FaxLimit9x(const char* printerName) {
  static constexpr LONG kWide[] = {165, 168, 170, 172, 174, 178};
  LONG detail = qvPAPI_GetDriverTypeDetail_RTN(printerName, 0);
  return std::find(std::begin(kWide), std::end(kWide), detail) != std::end(kWide) ? 200 : 50;
}

// Send list header: {name, count, text, block} at these offsets in each form.
constexpr size_t kHeaderAnsi = 722, kHeaderWide = 1442;
// The length in characters is also the ANSI field's size in bytes; the UTF-16 field takes twice as
// much.
struct HeaderText {
  size_t ansi, wide, chars;
};
// The count word lies between the first two texts: bytes 8 and 9 in the ANSI header, 16 and 17 in
// the UTF-16 one. The last text ends at 51 + 671 = 722 and 100 + 1342 = 1442, the two header
// sizes.
constexpr HeaderText kHeaderTexts[] = {{0, 0, 8}, {10, 18, 41}, {51, 100, 671}};
constexpr size_t kCountAnsi = 8, kCountWide = 16;

}  // namespace

int CopyPaperSize16(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize || operation == kCbStoredSize) return 2;
  if (!IsCopy(operation) || StoredRoom(stored) < 2 || ValueRoom(value) < 2) return 0;
  if (operation == kCbRead) {
    // Clears up to four bytes first, so that a 32-bit item does not keep old upper bits beside the
    // 16-bit paper size.
    std::memset(value, 0, std::min<size_t>(ValueRoom(value), 4));
    std::memcpy(value, stored, 2);
  } else {
    std::memcpy(stored, value, 2);
  }
  return 1;
}

int ConvertFontRecord9x(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr size_t kRecord = 50;
  if (operation == kCbItemSize) return static_cast<int>(kLogFontSize);
  if (operation == kCbStoredSize) return static_cast<int>(kRecord);
  if (!IsCopy(operation) || StoredRoom(stored) < kRecord || ValueRoom(value) < kLogFontSize) return 0;
  auto* font = static_cast<BYTE*>(value);
  if (operation == kCbRead) {
    std::memset(font, 0, kLogFontSize);
    // The step through SHORT keeps the sign: a stored 0xFFF4 becomes -12 and not 65524.
    for (int i = 0; i < 5; ++i) Put32(font + 4 * i, static_cast<DWORD>(static_cast<LONG>(static_cast<SHORT>(Get16(stored + 2 * i)))));
    std::memcpy(font + 20, stored + 10, 8);
    // Copies the name up to its zero; the bytes behind it stay clear from the memset.
    std::memcpy(font + 28, stored + 18, strnlen(reinterpret_cast<const char*>(stored + 18), 32));
  } else {
    std::memset(stored, 0, kRecord);
    // Keeps the low 16 bits, which returns any value in the range of a SHORT unchanged.
    for (int i = 0; i < 5; ++i) Put16(stored + 2 * i, static_cast<WORD>(Get32(font + 4 * i)));
    std::memcpy(stored + 10, font + 20, 8);
    std::memcpy(stored + 18, font + 28, strnlen(reinterpret_cast<const char*>(font + 28), 32));
  }
  return 1;
}

int ConvertFaxSendList9x(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  auto* item = static_cast<BYTE*>(value);
  size_t storedRoom = StoredRoom(stored), itemRoom = ValueRoom(value);
  // The entries a list's count names that its bytes can hold.
  auto count = [](const BYTE* list, size_t room, size_t header, size_t countAt, size_t entry) -> size_t {
    if (!list || room < 4 + header) return 0;
    return std::min<size_t>(Get16(list + 4 + countAt), (room - 4 - header) / entry);
  };
  // A list that consists of its size word alone has no header, so this test must come before the
  // header checks, which would reject it.
  auto isEmpty = [](const BYTE* list, size_t room) { return list && room >= 4 && Get32(list) == 4; };
  switch (operation) {
    case kCbItemSize:
      if (isEmpty(stored, storedRoom)) return 4;
      if (storedRoom < 4 + kHeaderAnsi) return 0;
      // 1446 is the size word plus the UTF-16 header, 4 + 1442. A list of two entries answers 2 *
      // 742 + 1446 = 2930 bytes.
      return static_cast<int>(count(stored, storedRoom, kHeaderAnsi, kCountAnsi, kFaxEntryAnsi) * kFaxEntryWide + 1446);
    case kCbStoredSize:
      if (isEmpty(item, itemRoom)) return 4;
      if (itemRoom < 4 + kHeaderWide) return 0;
      // The same sum for the ANSI form: 4 + 722 = 726, and two entries make 2 * 378 + 726 = 1482
      // bytes.
      return static_cast<int>(count(item, itemRoom, kHeaderWide, kCountWide, kFaxEntryWide) * kFaxEntryAnsi + 726);
    case kCbRead:
    case kCbWrite:
      break;
    default:
      return 0;
  }
  bool read = operation == kCbRead;
  const BYTE* from = read ? stored : item;
  size_t fromRoom = read ? storedRoom : itemRoom;
  BYTE* to = read ? item : stored;
  size_t toRoom = read ? itemRoom : storedRoom;
  if (!from || !to || fromRoom < 4 || toRoom < 4) return 0;
  if (Get32(from) == 4) {
    std::memcpy(to, from, 4);
    return 1;
  }
  size_t fromHeader = read ? kHeaderAnsi : kHeaderWide, toHeader = read ? kHeaderWide : kHeaderAnsi;
  size_t fromEntry = read ? kFaxEntryAnsi : kFaxEntryWide, toEntry = read ? kFaxEntryWide : kFaxEntryAnsi;
  if (fromRoom < 4 + fromHeader || toRoom < 4 + toHeader) return 0;
  size_t n = count(from, fromRoom, fromHeader, read ? kCountAnsi : kCountWide, fromEntry);
  // A target too small for the whole list receives fewer entries; the call fails only when it
  // cannot hold the header.
  n = std::min(n, (toRoom - 4 - toHeader) / toEntry);
  std::vector<BYTE> out;
  try {
    // The result is built in its own zeroed buffer and copied at the end, so a failed allocation
    // leaves the target as it was.
    out.assign(4 + toHeader + n * toEntry, 0);
  } catch (const std::bad_alloc&) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrMemory);
    return 0;
  }
  const BYTE* fh = from + 4;
  BYTE* th = out.data() + 4;
  for (const HeaderText& t : kHeaderTexts) {
    if (read)
      PutWideField(th + t.wide, t.chars, AnsiField(fh + t.ansi, t.chars), t.chars - 1);
    else
      PutAnsiField(th + t.ansi, t.chars, WideField(fh + t.wide, t.chars), t.chars - 1);
  }
  // Stores the number of entries really converted, not the count found in the source, so that
  // count and size word agree.
  Put16(th + (read ? kCountWide : kCountAnsi), static_cast<WORD>(n));
  for (size_t i = 0; i < n; ++i) {
    const BYTE* fe = fh + fromHeader + i * fromEntry;
    BYTE* te = th + toHeader + i * toEntry;
    if (read)
      FaxEntryAnsiToWide(fe, te);
    else
      FaxEntryWideToAnsi(fe, te);
  }
  Put32(out.data(), static_cast<DWORD>(out.size()));
  std::memcpy(to, out.data(), out.size());
  return 1;
}

int CopyBlockBySize(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  auto* item = static_cast<BYTE*>(value);
  if (operation == kCbItemSize) return static_cast<int>(SizeWord(stored, StoredRoom(stored)));
  if (operation == kCbStoredSize) return static_cast<int>(SizeWord(item, ValueRoom(value)));
  if (!IsCopy(operation)) return 0;
  Direction d = Sides(operation, stored, value);
  size_t n = SizeWord(d.from, d.fromRoom);
  if (n == 0 || !d.to || d.toRoom < n) return 0;
  std::memcpy(d.to, d.from, n);
  // The length word is rewritten because SizeWord may have changed it; the copy then describes
  // just the bytes it received.
  Put32(d.to, static_cast<DWORD>(n));
  return 1;
}

namespace {

int SwitchedText9x(DdmItemList* list, int operation, BYTE* stored, void* value, bool second) {
  constexpr size_t kText = 129;
  // The switches matter for writing alone; reads and size questions pass straight to the plain
  // copy.
  if (operation != kCbWrite) return CopyFixed(operation, stored, value, kText);
  if (StoredRoom(stored) < kText) return 0;
  LONG s471 = 0, s472 = 0, s473 = 0;
  if (!ItemInt(list, 471, &s471)) return 0;
  bool copy = s471 != 0;
  if (second) {
    if (!ItemInt(list, 472, &s472) || !ItemInt(list, 473, &s473)) return 0;
    // Copies when 472 is set and either 471 is set or 473 is clear. With 471 = 0 and 472 = 1, a
    // 473 of 0 copies the text and a 473 of 1 clears it.
    copy = s472 != 0 && (s471 != 0 || s473 == 0);
  }
  if (copy) return CopyFixed(operation, stored, value, kText);
  // A text that the switches refuse is stored as zeros and still counts as success. A missing
  // switch item has already failed above, with the stored text untouched.
  std::memset(stored, 0, kText);
  return 1;
}

}  // namespace

int ConvertSwitchedText9x(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return SwitchedText9x(list, operation, stored, value, false);
}

int ConvertSwitchedText9x2(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return SwitchedText9x(list, operation, stored, value, true);
}

int CopyMarginBlock9x(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr size_t kRecord = 18;
  if (operation == kCbItemSize) return static_cast<int>(MarginBytes(stored, StoredRoom(stored), kRecord));
  if (operation == kCbStoredSize) return static_cast<int>(MarginBytes(static_cast<BYTE*>(value), ValueRoom(value), kRecord));
  if (!IsCopy(operation)) return 0;
  Direction d = Sides(operation, stored, value);
  size_t n = MarginBytes(d.from, d.fromRoom, kRecord);
  if (n == 0 || !d.to || d.toRoom < n) return 0;
  std::memcpy(d.to, d.from, n);
  // A count past the block's bytes is cut to the records it holds; a whole block is copied as it stands.
  if ((n - 8) / kRecord < Get32(d.from + 4)) {
    Put32(d.to, static_cast<DWORD>(n));
    Put32(d.to + 4, static_cast<DWORD>((n - 8) / kRecord));
  }
  return 1;
}

int CopySenderText9x(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CopyFixed(operation, stored, value, 41);
}

int CopySenderBlock9x(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CopyFixed(operation, stored, value, 671);
}

int ConvertFaxEntries9x(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                        void* value) {
  size_t limit = static_cast<size_t>(FaxLimit9x(printerName));
  size_t bytes = limit * kFaxEntryAnsi;
  // Both forms are ANSI and share one size: 200 * 378 = 75600 bytes or 50 * 378 = 18900 bytes.
  if (operation == kCbItemSize || operation == kCbStoredSize) return static_cast<int>(bytes);
  if (!IsCopy(operation)) return 0;
  Direction d = Sides(operation, stored, value);
  if (!d.from || !d.to || d.toRoom < bytes) return 0;
  LONG inUse = 0;
  if (!ItemInt(list, 380, &inUse)) return 0;
  // Uses the low 16 bits of item 380, then cuts them to the driver's limit and to the whole
  // entries the source holds.
  size_t count = std::min<size_t>({static_cast<WORD>(inUse), limit, d.fromRoom / kFaxEntryAnsi});
  if (operation == kCbRead) {
    std::memset(d.to, 0, bytes);
    std::memcpy(d.to, d.from, count * kFaxEntryAnsi);
    return 1;
  }
  // The defaults are looked up before the stored entries are cleared: a failed write keeps them.
  LONG d1 = 0, d2 = 0;
  if (count != 0 && (!ItemInt(list, 532, &d1) || !ItemInt(list, 534, &d2))) return 0;
  std::memset(d.to, 0, bytes);
  for (size_t i = 0; i < count; ++i) {
    const BYTE* fe = d.from + i * kFaxEntryAnsi;
    BYTE* te = d.to + i * kFaxEntryAnsi;
    for (const FaxEntryField& f : kFaxEntryFields) {
      if (f.text) {
        // Copies each text up to its zero, so leftover bytes behind it are not carried into the
        // cleared entry.
        std::memcpy(te + f.ansiOffset, fe + f.ansiOffset, strnlen(reinterpret_cast<const char*>(fe + f.ansiOffset), f.ansiSize));
        continue;
      }
      WORD n = Get16(fe + f.ansiOffset);
      // Just the numbers at offsets 261 and 272 have a default, taken from items 532 and 534; any
      // other number keeps its zero.
      if (n == 0 && f.ansiOffset == 261) n = static_cast<WORD>(d1);
      if (n == 0 && f.ansiOffset == 272) n = static_cast<WORD>(d2);
      Put16(te + f.ansiOffset, n);
    }
  }
  return 1;
}

int ConvertPaperByForm6(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                        void* value) {
  return PaperByForm(PaperRules6(), printerName, list, operation, stored, value);
}

int ConvertMarginRecords6(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  constexpr size_t kStored = 20, kItem = 18;
  auto* item = static_cast<BYTE*>(value);
  size_t storedRoom = StoredRoom(stored), itemRoom = ValueRoom(value);
  auto records = [](const BYTE* block, size_t room, size_t record) -> size_t {
    return block && room >= 8 ? std::min<size_t>(Get32(block + 4), (room - 8) / record) : 0;
  };
  switch (operation) {
    case kCbItemSize:
      return stored && storedRoom >= 8 ? static_cast<int>(records(stored, storedRoom, kStored) * kItem + 8) : 0;
    case kCbStoredSize:
      return item && itemRoom >= 8 ? static_cast<int>(records(item, itemRoom, kItem) * kStored + 8) : 0;
    case kCbRead: {
      if (!stored || storedRoom < 8 || !item) return 0;
      // An item room below 8 gives n = 0 here and is then refused by the next check, before
      // anything is written.
      size_t n = std::min(records(stored, storedRoom, kStored), itemRoom >= 8 ? (itemRoom - 8) / kItem : 0);
      if (itemRoom < 8 + n * kItem) return 0;
      for (size_t i = 0; i < n; ++i) {
        const BYTE* s = stored + 8 + i * kStored;
        BYTE* t = item + 8 + i * kItem;
        Put16(t, static_cast<WORD>(Get32(s)));
        std::memcpy(t + 2, s + 4, 8);    // A, B
        // The last two values change places: D comes from stored offset 16, and C from stored
        // offset 12 follows it. The write branch below must mirror this swap, or a round trip
        // would exchange them.
        std::memcpy(t + 10, s + 16, 4);  // D
        std::memcpy(t + 14, s + 12, 4);  // C
      }
      Put32(item, static_cast<DWORD>(8 + n * kItem));
      Put32(item + 4, static_cast<DWORD>(n));
      return 1;
    }
    case kCbWrite: {
      if (!item || itemRoom < 8 || !stored) return 0;
      size_t n = std::min(records(item, itemRoom, kItem), storedRoom >= 8 ? (storedRoom - 8) / kStored : 0);
      if (storedRoom < 8 + n * kStored) return 0;
      for (size_t i = 0; i < n; ++i) {
        const BYTE* s = item + 8 + i * kItem;
        BYTE* t = stored + 8 + i * kStored;
        Put32(t, Get16(s));
        std::memcpy(t + 4, s + 2, 8);    // A, B
        std::memcpy(t + 12, s + 14, 4);  // C
        std::memcpy(t + 16, s + 10, 4);  // D
      }
      Put32(stored, static_cast<DWORD>(8 + n * kStored));
      Put32(stored + 4, static_cast<DWORD>(n));
      return 1;
    }
    default:
      return 0;
  }
}

int CopyValue32(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation == kCbItemSize || operation == kCbStoredSize) return 4;
  if (!IsCopy(operation)) return 0;
  Direction d = Sides(operation, stored, value);
  // Unlike CopyFixed, a source shorter than the value fails here instead of being padded with
  // zeros.
  if (!d.from || !d.to || d.fromRoom < 4 || d.toRoom < 4) return 0;
  std::memcpy(d.to, d.from, 4);
  return 1;
}

int ConvertFaxEntries6(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                       void* value) {
  constexpr size_t kEntries = 50, kItemBytes = kEntries * kFaxEntryAnsi;
  DWORD v = InstalledDriverVersion(printerName);
  // The upper end is exclusive, so version 0x06070006 already uses 742 bytes. A version that
  // cannot be read is 0 and gives 742 as well.
  size_t entry = v >= 0x02090000 && v < 0x06070006 ? kFaxEntryWideLong : kFaxEntryWide;
  size_t storedBytes = kEntries * entry;
  if (operation == kCbItemSize) return static_cast<int>(kItemBytes);
  if (operation == kCbStoredSize) return static_cast<int>(storedBytes);
  if (!IsCopy(operation)) return 0;
  auto* item = static_cast<BYTE*>(value);
  size_t storedRoom = StoredRoom(stored), itemRoom = ValueRoom(value);
  if (!stored || !item) return 0;
  LONG inUse = 0;
  if (!ItemInt(list, 0xC005, &inUse)) return 0;
  // The unsigned cast turns a negative count into a very large one, which is then cut to 50.
  size_t count = std::min<size_t>(static_cast<DWORD>(inUse), kEntries);
  if (operation == kCbRead) {
    if (itemRoom < kItemBytes) return 0;
    std::memset(item, 0, kItemBytes);
    // A read accepts a short stored block and converts the whole entries it has; the rest of the
    // item stays zero.
    count = std::min(count, storedRoom / entry);
    for (size_t i = 0; i < count; ++i) FaxEntryWideToAnsi(stored + i * entry, item + i * kFaxEntryAnsi);
    return 1;
  }
  // A write demands the full block, 50 * 742 = 37100 or 50 * 768 = 38400 bytes, because the whole
  // of it is cleared before the entries go in. In the longer form this also zeroes the 26 bytes
  // behind each converted entry.
  if (storedRoom < storedBytes) return 0;
  std::memset(stored, 0, storedBytes);
  count = std::min(count, itemRoom / kFaxEntryAnsi);
  for (size_t i = 0; i < count; ++i) FaxEntryAnsiToWide(item + i * kFaxEntryAnsi, stored + i * entry);
  return 1;
}
