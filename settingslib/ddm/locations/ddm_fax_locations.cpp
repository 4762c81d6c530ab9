/*
 * Moves fax data between three places: the registry or printer data, the location blocks in
 * memory, and the ANSI item values of the list. The readers and writers handle whole blocks, with
 * op 0 for the size, 1 for loading and 2 for saving; the item callbacks convert between a block
 * and an item. A load thus runs from storage over the block to the item, a save the other way. The
 * direct-fax entry and the address book share one blob, N_Dev, which a save reads in full, changes
 * and writes back.
 */
#include "settingslib/ddm/locations/ddm_fax_locations.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/locations/ddm_location_util.h"
#include "settingslib/frame/exports.h"

namespace ddm::fax {
namespace {

using namespace ddm::loc;

constexpr const char* kMakerSenderKey = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
// One stored sender has 706 bytes, where the fields of kSenderFields end, so ten of them and the
// 32-bit header make 7064.
constexpr size_t kSenderBlockNt = 4 + kSenderStored * kSenderCount;  // 7064
constexpr size_t kSender9x = 353;
constexpr size_t kSenderBlock9x = 4 + kSender9x * kSenderCount;  // 3534
// A second record is a copy of the stored sender (706 bytes), its text (258) and a 32-bit number:
// 706 + 258 + 4 = 968.
constexpr size_t kSecondRecord = 968, kSecondText = 258;
constexpr size_t kSecondBlock = 4 + kSecondText * kSenderCount;  // 2584
constexpr size_t kEntryNt = 1442, kEntry9x = 722;
// A stored blob larger than this is refused rather than allocated.
constexpr DWORD kMaxBlob = 16u << 20;
constexpr char16_t kEntryName[] = u"TFAX001";

std::string SenderName(size_t n) { return "RTN_FAX_SENDER" + std::to_string(n); }

// ---- Text fields ------------------------------------------------------------------------------------------

// The ANSI form of `text`, cut to at most `maxBytes` bytes without splitting a character.
std::string FitAnsi(std::u16string text, size_t maxBytes) {
  std::string a = ddm::Ansi(text);
  while (a.size() > maxBytes && !text.empty()) {
    // Cutting half the surplus bytes does not remove too much when a character has at most two
    // bytes: 50 two-byte characters give 100 bytes, a limit of 40 removes 30 of them, and the
    // remaining 20 fit exactly.
    size_t k = text.size() - std::max<size_t>(1, (a.size() - maxBytes) / 2);
    // A cut between the two halves of a surrogate pair also drops the first half.
    if (k > 0 && text[k - 1] >= 0xD800 && text[k - 1] < 0xDC00) --k;
    text.resize(k);
    a = ddm::Ansi(text);
  }
  return a.size() > maxBytes ? std::string() : a;
}

// UTF-16 field of `wBytes` to ANSI field of `aBytes`, at most `chars` characters; the rest of the field zero.
void WideToAnsiField(const BYTE* w, size_t wBytes, BYTE* a, size_t aBytes, size_t chars) {
  std::memset(a, 0, aBytes);
  std::u16string text = ddm::ReadWideText(w, wBytes);
  if (text.empty()) return;
  if (text.size() > chars) text.resize(chars);
  // One byte is kept back for the terminator, so a 41-byte field takes 40 bytes of text; with
  // two-byte characters that is 20 characters.
  std::string s = FitAnsi(std::move(text), std::min(chars, aBytes ? aBytes - 1 : 0));
  std::memcpy(a, s.data(), s.size());
}

// ANSI field to UTF-16 field, at most `chars` characters and the terminator.
void AnsiToWideField(const BYTE* a, size_t aBytes, BYTE* w, size_t wBytes, size_t chars) {
  std::memset(w, 0, wBytes);
  const BYTE* end = static_cast<const BYTE*>(std::memchr(a, 0, aBytes));
  // A field with no zero in it is taken at its full width, so the read stays inside aBytes.
  std::string s(reinterpret_cast<const char*>(a), end ? static_cast<size_t>(end - a) : aBytes);
  if (s.empty()) return;
  std::u16string text = ddm::Wide(s);
  size_t n = std::min({text.size(), chars, wBytes / 2 ? wBytes / 2 - 1 : 0});
  if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] < 0xDC00) --n;
  std::memcpy(w, text.data(), n * 2);
}

struct Field {
  size_t stored, storedSize, item, itemSize, chars;  // chars 0: a 16-bit number
};

// The texts follow each other without gaps: 706 bytes stored (644 + 62) and 353 in the item (322 +
// 31).
constexpr Field kSenderFields[] = {
    {0, 82, 0, 41, 40}, {82, 82, 41, 41, 40}, {164, 418, 82, 209, 208}, {582, 62, 291, 31, 30}, {644, 62, 322, 31, 30},
};

// The stored fields end at 742 and the item fields at 378. In a stored entry of 768 bytes the last
// 26 lie outside this table and stay zero on a write. Item offsets can be odd (131, 257), so the
// numbers are copied with memcpy and not through a WORD pointer.
constexpr Field kAddressFields[] = {
    {0, 2, 0, 2, 0},        {2, 258, 2, 129, 128},   {260, 2, 131, 2, 0},     {262, 82, 133, 41, 40},
    {344, 166, 174, 83, 82}, {510, 2, 257, 2, 0},     {512, 2, 259, 2, 0},     {514, 2, 261, 2, 0},
    {516, 18, 263, 9, 8},    {534, 2, 272, 2, 0},     {536, 2, 274, 2, 0},     {538, 120, 276, 60, 59},
    {658, 42, 336, 21, 20},  {700, 42, 357, 21, 20},
};

template <size_t N>
void RecordToItem(const Field (&fields)[N], const BYTE* stored, BYTE* item) {
  for (const Field& f : fields) {
    if (f.chars == 0)
      std::memcpy(item + f.item, stored + f.stored, 2);
    else
      WideToAnsiField(stored + f.stored, f.storedSize, item + f.item, f.itemSize, f.chars);
  }
}

template <size_t N>
void ItemToRecord(const Field (&fields)[N], const BYTE* item, BYTE* stored) {
  for (const Field& f : fields) {
    if (f.chars == 0)
      std::memcpy(stored + f.stored, item + f.item, 2);
    else
      AnsiToWideField(item + f.item, f.itemSize, stored + f.stored, f.storedSize, f.chars);
  }
}

// ---- Sender records ---------------------------------------------------------------------------------------

bool WideEmpty(const BYTE* at) { return at[0] == 0 && at[1] == 0; }

// Locations 2 of both systems: RTN_FAX_SENDER1 to 10 of `record` bytes each after a 32-bit header.
int SenderRecords(int op, DdmDataLocation* l, DdmDataBlock* b, size_t record, size_t blockSize, bool wide) {
  if (op == 0) {
    l->size = static_cast<int>(blockSize);
    return 1;
  }
  if (!b) return 0;
  const size_t held = Held(b);
  PutDword(b, 0, static_cast<DWORD>(held));
  // Only whole records count: a block of 3000 bytes has room for four of 706 bytes, which take
  // 2824 after the header.
  const size_t slots = held > 4 ? std::min(kSenderCount, (held - 4) / record) : 0;
  BYTE* data = b->buffer.data();
  if (op == 1) {
    // Only a key or record not there ends the records; one that cannot be read keeps the save from storing
    // the block over them.
    Key k;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &k.h);
    if (opened != ERROR_SUCCESS) {
      if (opened != ERROR_FILE_NOT_FOUND) b->unreadable = true;
      return 1;
    }
    for (size_t n = 0; n < slots; ++n) {
      std::vector<BYTE> value;
      LONG failed = ERROR_SUCCESS;
      if (!k.Read(SenderName(n + 1).c_str(), value, nullptr, &failed)) {
        if (failed != ERROR_FILE_NOT_FOUND) b->unreadable = true;
        break;
      }
      CopyOut(value, 0, data + 4 + record * n, record);
    }
    return 1;
  }
  Key k;
  // With 12 values in the key the loop below removes numbers 12 down to 1, which also covers
  // numbers beyond the ten slots.
  if (!k.Create(l->root, l->keyPath)) return 0;
  // Every number a list can have used goes, so no sender past a gap that an earlier rewrite left stays.
  for (DWORD n = std::max<DWORD>(k.ValueCount(), kSenderCount); n > 0; --n)
    if (!k.Delete(SenderName(n).c_str())) return 0;
  for (size_t n = 0; n < slots; ++n) {
    const BYTE* at = data + 4 + record * n;
    // The first empty record ends the save, because a load would not look past a missing number
    // either.
    if (wide ? WideEmpty(at) : at[0] == 0) break;
    if (!k.Write(SenderName(n + 1).c_str(), REG_BINARY, at, record)) return 0;
  }
  return 1;
}

// The sender records of the maker's sender key, up to the first that is not there. False without the key, or
// when a record is there but cannot be read.
bool ReadMakerSenders(std::vector<std::vector<BYTE>>& senders) {
  Key k;
  if (!k.Open(HKEY_CURRENT_USER, kMakerSenderKey, KEY_READ)) return false;
  for (size_t n = 1; n <= kSenderCount; ++n) {
    std::vector<BYTE> value;
    LONG failed = ERROR_SUCCESS;
    if (!k.Read(SenderName(n).c_str(), value, nullptr, &failed)) {
      if (failed != ERROR_FILE_NOT_FOUND) return false;
      break;
    }
    // Pads or cuts the record to 706 bytes, so that the fixed offsets used by SenderTexts and
    // SameFirstText lie inside it.
    value.resize(kSenderStored, 0);
    senders.push_back(std::move(value));
  }
  return true;
}

// Compares the texts up to their terminators, so bytes left behind the zero make no difference.
bool SameFirstText(const BYTE* a, const BYTE* b) {
  constexpr size_t kFirstText = 82;
  return ddm::ReadWideText(a, kFirstText) == ddm::ReadWideText(b, kFirstText);
}

// ---- Device-option blob -----------------------------------------------------------------------------------

struct Blob {
  std::vector<BYTE> bytes;
  // Set only when the printer data has no size value and the store allows that; an existing size
  // of 0 gives empty bytes with absent still false.
  bool absent = false;
};

enum class BlobStore { UserKey, PrinterNt4, Printer9x };

// Windows NT has two stores, told apart by the root key: HKEY_LOCAL_MACHINE means printer data
// reached through a printer handle, another root means a registry key.
BlobStore StoreOf(const DdmDataLocation* l, bool nt) {
  if (!nt) return BlobStore::Printer9x;
  return l->root == HKEY_LOCAL_MACHINE ? BlobStore::PrinterNt4 : BlobStore::UserKey;
}

bool ReadPrinterBlob(const Printer& p, bool sizeRequired, Blob& blob) {
  DWORD size = 0;
  // Windows 9x needs the size value; for the NT 4.0 store a missing one counts as a blob that is
  // not there, which lets a load succeed with nothing.
  if (!p.ReadDword("N_DevSize", &size)) {
    if (sizeRequired) return false;
    blob.absent = true;
    return true;
  }
  if (size > kMaxBlob) return false;
  if (size == 0) return true;
  blob.bytes.assign(size, 0);
  return ReadChunks(p, "N_Dev", blob.bytes.data(), size);
}

bool ReadBlob(const DdmDataLocation* l, BlobStore store, Blob& blob) {
  if (store == BlobStore::UserKey) {
    Key k;
    if (!k.Open(l->root, l->keyPath, KEY_READ)) return false;
    DWORD size = 0;
    if (!k.ReadDword("N_DevSize", &size) || size > kMaxBlob) return false;
    std::vector<BYTE> value;
    // The value may be shorter than the declared size and is then filled up with zeros, but a
    // longer one is refused: with a size of 5000, a value of 4800 bytes gets 200 zeros.
    if (!k.Read("N_Dev", value) || value.size() > size) return false;
    blob.bytes.assign(size, 0);
    CopyBytes(blob.bytes.data(), value.data(), value.size());
    return true;
  }
  Printer p(l->keyPath, 0);
  if (!p) return false;
  return ReadPrinterBlob(p, store == BlobStore::Printer9x, blob);
}

bool WriteBlob(const DdmDataLocation* l, BlobStore store, const std::vector<BYTE>& bytes, bool writeSize) {
  const DWORD size = static_cast<DWORD>(bytes.size());
  if (store == BlobStore::UserKey) {
    Key k;
    if (!k.Open(l->root, l->keyPath, KEY_ALL_ACCESS)) return false;
    if (!k.Write("N_Dev", REG_BINARY, bytes.data(), bytes.size())) return false;
    return !writeSize || k.WriteDword("N_DevSize", size);
  }
  Printer p(l->keyPath, PRINTER_ALL_ACCESS);
  if (!p) return false;
  const bool chunks = size == 0 || WriteChunks(p, "N_Dev", bytes.data(), bytes.size());
  if (store == BlobStore::PrinterNt4) return chunks && (!writeSize || p.WriteDword("N_DevSize", size));
  // Windows 9x writes the size even after a failed chunk.
  const bool sized = p.WriteDword("N_DevSize", size);
  return chunks && sized;
}

// Positions for one system. The blob holds at offsetField the distance of the direct-fax entry
// from offsetBase; textAt, areaAt and countAt count from the start of the entry. The thresholds
// are blob lengths up to which a load takes the blob as having no such data.
struct Layout {
  size_t offsetField, offsetBase, entry, textAt, textSize, areaAt, areaSize, countAt, textThreshold,
      addressThreshold;
};
// The area is the last field of the entry (100 + 1342 = 1442), and 5762 is 4320 plus one entry.
constexpr Layout kNt{20, 24, kEntryNt, 18, 82, 100, 1342, 16, 4320, 5762};
// The address threshold is 0 because AddressEntries looks at it only on Windows NT; Windows 9x
// tests the end of the entry instead.
constexpr Layout k9x{12, 16, kEntry9x, 10, 41, 51, 671, 8, 2206, 0};

// Where the direct-fax entry starts (may lie anywhere, even past the blob).
uint64_t EntryOffset(const Blob& blob, const Layout& lay) {
  // The sum is made in 64 bits so that it cannot wrap: a field of 0xFFFFFFF0 gives 4294967304 on
  // Windows NT and not 8, so the later range checks still reject it.
  return uint64_t{GetDword(blob.bytes.data(), blob.bytes.size(), lay.offsetField)} + lay.offsetBase;
}

void NewEntry(std::vector<BYTE>& bytes, const Layout& lay, bool nt) {
  const size_t at = bytes.size();
  bytes.resize(at + lay.entry, 0);
  if (nt)
    std::memcpy(bytes.data() + at, kEntryName, sizeof kEntryName);
  else
    std::memcpy(bytes.data() + at, "TFAX001", 8);
}

// Locations 6 and 7: one field of the direct-fax entry.
int EntryField(int op, DdmDataLocation* l, DdmDataBlock* b, bool nt, bool area) {
  const Layout& lay = nt ? kNt : k9x;
  const size_t at = area ? lay.areaAt : lay.textAt, size = area ? lay.areaSize : lay.textSize;
  if (op == 0) {
    l->size = static_cast<int>(size);
    return 1;
  }
  if (!b) return 0;
  const BlobStore store = StoreOf(l, nt);
  Blob blob;
  if (!ReadBlob(l, store, blob)) return 0;
  const size_t length = blob.bytes.size();
  const uint64_t e = EntryOffset(blob, lay);
  const size_t n = std::min(size, Held(b));
  if (op == 1) {
    // Success with the buffer left as it came in; past this test the text is cleared even if the
    // entry itself is missing.
    if (length <= lay.textThreshold) return 1;
    if (area && nt && e >= length) return 1;
    std::memset(b->buffer.data(), 0, n);
    if (e < length) CopyOut(blob.bytes, static_cast<size_t>(e) + at, b->buffer.data(), n);
    return 1;
  }
  if (blob.absent) return 0;
  // An entry that would start exactly at the end of the blob is created, but only for the text;
  // saving the area fails until the entry exists. In the next test e > length comes first, since
  // length - e would wrap otherwise.
  if (e == length && !area) {
    NewEntry(blob.bytes, lay, nt);
  } else if (e > length || length - e < at + size) {
    return 0;  // no entry, or one that does not fit in the blob
  }
  BYTE* field = blob.bytes.data() + e + at;
  // The whole field is cleared, so a block shorter than the field leaves zeros and no rest of the
  // old text.
  std::memset(field, 0, size);
  std::memcpy(field, b->buffer.data(), n);
  // An area save on Windows NT cannot change the length of the blob, as it does not create an
  // entry, so the size value is left alone.
  return WriteBlob(l, store, blob.bytes, !(nt && area)) ? 1 : 0;
}

// Location 8: the address entries after the direct-fax entry.
int AddressEntries(int op, DdmDataLocation* l, DdmDataBlock* b, bool nt) {
  const Layout& lay = nt ? kNt : k9x;
  // The shape must be the one that the item callback uses, as both step through the same block.
  // Windows NT takes the printer name from valueName, Windows 9x from keyPath.
  AddressBookShape shape;
  if (nt) {
    shape = AddressBookOf(l->valueName.c_str());
  } else {
    LONG detail = qvPAPI_GetDriverTypeDetail_RTN(l->keyPath.c_str(), 0);
    shape.limit = detail == 165 || detail == 168 || detail == 170 || detail == 172 || detail == 174 ||
                          detail == 178
                      ? 200
                      : 50;
    shape.entrySize = kAddressItem;
  }
  if (op == 0) {
    l->size = static_cast<int>(shape.limit * shape.entrySize);
    return 1;
  }
  if (!b) return 0;
  const BlobStore store = StoreOf(l, nt);
  Blob blob;
  if (!ReadBlob(l, store, blob)) return 0;
  const size_t length = blob.bytes.size();
  const uint64_t e = EntryOffset(blob, lay);
  const size_t held = Held(b);
  const size_t slots = std::min(shape.limit, held / shape.entrySize);
  BYTE* data = b->buffer.data();
  if (op == 1) {
    if (nt && length <= lay.addressThreshold) return 1;
    if (!nt && e + lay.entry > length) return 1;
    if (nt) std::memset(data, 0, held);
    if (e >= length) return 1;
    // The stored count is not followed beyond the slots of the block: a count of 300 with 200
    // slots copies 200 entries.
    const size_t count = std::min<size_t>(GetWord(blob.bytes.data(), length, static_cast<size_t>(e) + lay.countAt), slots);
    CopyOut(blob.bytes, static_cast<size_t>(e) + lay.entry, data, count * shape.entrySize);
    return 1;
  }
  // With no entry to attach them to, no addresses are stored; Windows NT still answers success.
  if (e >= length) return nt ? 1 : 0;
  if (length - e < lay.entry) return 0;  // the entry does not fit in the blob
  size_t count = 0;
  while (count < slots) {
    const BYTE* entry = data + count * shape.entrySize;
    // A Windows NT entry is unused only if the first two characters of its text at offset 2 are
    // both zero; Windows 9x looks at a single byte. The first unused entry ends the list.
    const bool used = nt ? !(WideEmpty(entry + 2) && WideEmpty(entry + 4)) : entry[2] != 0;
    if (!used) break;
    ++count;
  }
  const size_t head = static_cast<size_t>(e) + lay.entry;
  // What lies behind the entry is replaced, not merged. With the entry at 4320 and three addresses
  // of 742 bytes the new blob has 4320 + 1442 + 2226 = 7988 bytes, so its size must be written
  // too.
  std::vector<BYTE> rebuilt(blob.bytes.begin(), blob.bytes.begin() + static_cast<long>(head));
  PutWord(rebuilt.data(), rebuilt.size(), static_cast<size_t>(e) + lay.countAt, static_cast<WORD>(count));
  rebuilt.insert(rebuilt.end(), data, data + count * shape.entrySize);
  return WriteBlob(l, store, rebuilt, true) ? 1 : 0;
}

const std::unordered_set<std::string>& LargeBookDrivers() {
  // Built on the first call and kept for the life of the program; it takes the catalogue indexes 0
  // to 157.
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> s;
    for (int i = 0; i < 158; ++i) s.insert(catalogue::DriverName(catalogue::kModuleFaxNt, i));
    return s;
  }();
  return names;
}

}  // namespace

bool HasLargeAddressBook(const std::string& driverName) { return LargeBookDrivers().count(driverName) != 0; }

// Without a printer name or a driver name the default limit stays and the version stays 0, which
// gives entries of 742 bytes. From version 0x02090000 on they have 768.
AddressBookShape AddressBookOf(const char* printerName) {
  AddressBookShape shape;
  std::string driver;
  DWORD key = 0;
  if (printerName && GetPrinterDriverNameText(printerName, driver)) {
    GetPrinterDriverVersion(printerName, driver.c_str(), &key, nullptr);
    if (HasLargeAddressBook(driver)) shape.limit = 200;
  }
  shape.entrySize = key < 0x02090000 ? 742 : 768;
  return shape;
}

// ---- Readers/writers --------------------------------------------------------------------------------------

int SendList(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 2) {
    Printer p(l->keyPath, PRINTER_ALL_ACCESS);
    if (!p || !b) return 0;
    const size_t held = Held(b);
    // The first 32 bits give the length of the list including themselves, and storage keeps only
    // the bytes after them: a header of 104 stores 100 bytes and the size 100.
    const size_t length = std::min<size_t>(GetDword(b, 0), held);
    if (length <= 4) return 1;
    const bool chunks = WriteChunks(p, "FaxSendList", b->buffer.data() + 4, length - 4);
    const bool sized = p.WriteDword("FaxSendListSize", static_cast<DWORD>(length - 4));
    return chunks && sized;
  }
  Printer p(l->keyPath, 0);
  if (!p) return 0;
  if (op == 0) {
    DWORD size = 0;
    // The cap keeps the sum within an int; a list that is not stored still gets its 4-byte header.
    l->size = p.ReadDword("FaxSendListSize", &size) ? static_cast<int>(std::min<DWORD>(size, kMaxBlob) + 4) : 4;
    return 1;
  }
  if (!b) return 0;
  const size_t length = Held(b);
  PutDword(b, 0, static_cast<DWORD>(length));
  if (length <= 4) return 1;
  return ReadChunks(p, "FaxSendList", b->buffer.data() + 4, length - 4) ? 1 : 0;
}

int SendersNt(int op, DdmDataLocation* l, DdmDataBlock* b) {
  return SenderRecords(op, l, b, kSenderStored, kSenderBlockNt, true);
}

int Senders9x(int op, DdmDataLocation* l, DdmDataBlock* b) {
  return SenderRecords(op, l, b, kSender9x, kSenderBlock9x, false);
}

int SenderTexts(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) {
    l->size = static_cast<int>(kSecondBlock);
    return 1;
  }
  if (!b) return 0;
  const size_t held = Held(b);
  const size_t slots = held > 4 ? std::min(kSenderCount, (held - 4) / kSecondText) : 0;
  BYTE* data = b->buffer.data();
  // Only texts that are not there load as none; ones that cannot be read mark the block, so no save stores
  // over them.
  {
    Key second;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &second.h);
    if (opened != ERROR_SUCCESS) {
      if (op == 1) {
        PutDword(b, 0, static_cast<DWORD>(held));
        if (opened != ERROR_FILE_NOT_FOUND) b->unreadable = true;
      }
      return 1;
    }
  }
  std::vector<std::vector<BYTE>> senders;
  // The maker's senders give the order of the texts and, on a save, the first 706 bytes of each
  // record, so without them the call fails before it deletes anything.
  if (!ReadMakerSenders(senders)) return 0;
  if (op == 1) {
    PutDword(b, 0, static_cast<DWORD>(held));
    Key second;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &second.h);
    if (opened != ERROR_SUCCESS) {
      if (opened != ERROR_FILE_NOT_FOUND) b->unreadable = true;
      return 1;
    }
    std::vector<std::vector<BYTE>> records;
    for (size_t n = 1; n <= kSenderCount; ++n) {
      std::vector<BYTE> value;
      LONG failed = ERROR_SUCCESS;
      if (!second.Read(SenderName(n).c_str(), value, nullptr, &failed)) {
        if (failed != ERROR_FILE_NOT_FOUND) b->unreadable = true;
        break;
      }
      value.resize(kSecondRecord, 0);
      records.push_back(std::move(value));
    }
    // Slot k belongs to the maker's sender k, whatever the order of the second records. The record
    // is found by its first text; if two match, the later one stays, as the loop goes on.
    for (size_t k = 0; k < senders.size() && k < slots; ++k) {
      if (WideEmpty(senders[k].data())) break;
      for (const std::vector<BYTE>& r : records) {
        if (WideEmpty(r.data())) break;
        if (SameFirstText(r.data(), senders[k].data()))
          std::memcpy(data + 4 + kSecondText * k, r.data() + kSenderStored, kSecondText);
      }
    }
    return 1;
  }
  Key second;
  if (!second.Create(l->root, l->keyPath)) return 0;
  for (DWORD n = std::max<DWORD>(second.ValueCount(), kSenderCount); n > 0; --n)
    if (!second.Delete(SenderName(n).c_str())) return 0;
  for (size_t k = 0; k < senders.size(); ++k) {
    if (WideEmpty(senders[k].data())) break;
    std::vector<BYTE> record(kSecondRecord, 0);
    std::memcpy(record.data(), senders[k].data(), kSenderStored);
    // A sender beyond the slots of the block still gets a record, with an empty text.
    if (k < slots) std::memcpy(record.data() + kSenderStored, data + 4 + kSecondText * k, kSecondText);
    // The number 1 goes to offset 964, the last four bytes of the record.
    PutDword(record.data(), record.size(), kSenderStored + kSecondText, 1);
    if (!second.Write(SenderName(k + 1).c_str(), REG_BINARY, record.data(), record.size())) return 0;
  }
  return 1;
}

int AddressHistory(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) {
    l->size = 4;
    return 1;
  }
  const size_t held = Held(b);
  if (op == 1) {
    // Only a switch that is not there loads as 0; one that cannot be read marks the block, so no save stores 0.
    Key k;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &k.h);
    if (opened != ERROR_SUCCESS) {
      if (opened != ERROR_FILE_NOT_FOUND && b) b->unreadable = true;
      return 1;
    }
    if (held > 0) {
      // One read of up to 4 bytes; a longer value reads as none.
      BYTE value[4] = {};
      DWORD type = 0, size = sizeof value;
      const LONG rc = RegQueryValueExA(k.h, "USE_ADDRESS_HISTORY", nullptr, &type, value, &size);
      if (rc == ERROR_SUCCESS)
        CopyBytes(b->buffer.data(), value, std::min({static_cast<size_t>(size), held, sizeof value}));
      else if (rc != ERROR_FILE_NOT_FOUND && rc != ERROR_MORE_DATA)
        b->unreadable = true;
    }
    return 1;
  }
  Key k;
  if (!k.Create(l->root, l->keyPath)) return 0;
  if (held == 0) return 1;
  DWORD value = 0;
  // A block shorter than 4 bytes fills only the low bytes; the rest of the value is 0.
  std::memcpy(&value, b->buffer.data(), std::min<size_t>(held, 4));
  return k.WriteDword("USE_ADDRESS_HISTORY", value) ? 1 : 0;
}

int DirectFaxTextNt(int op, DdmDataLocation* l, DdmDataBlock* b) { return EntryField(op, l, b, true, false); }
int DirectFaxAreaNt(int op, DdmDataLocation* l, DdmDataBlock* b) { return EntryField(op, l, b, true, true); }
int AddressesNt(int op, DdmDataLocation* l, DdmDataBlock* b) { return AddressEntries(op, l, b, true); }
int DirectFaxText9x(int op, DdmDataLocation* l, DdmDataBlock* b) { return EntryField(op, l, b, false, false); }
int DirectFaxArea9x(int op, DdmDataLocation* l, DdmDataBlock* b) { return EntryField(op, l, b, false, true); }
int Addresses9x(int op, DdmDataLocation* l, DdmDataBlock* b) { return AddressEntries(op, l, b, false); }

// ---- Item callbacks ---------------------------------------------------------------------------------------

int SendListItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom) {
  switch (op) {
    case kCbItemSize:
      return static_cast<int>(std::min<size_t>(GetDword(stored, storedRoom, 0), storedRoom));
    case kCbStoredSize:
      return static_cast<int>(std::min<size_t>(GetDword(value, valueRoom, 0), valueRoom));
    case kCbRead: {
      // The smallest of the three lengths wins: a header of 500 with room for 300 copies 300
      // bytes, and the header of the copy is rewritten to 300 so that it does not claim more than
      // is there.
      const size_t n = std::min({size_t{GetDword(stored, storedRoom, 0)}, storedRoom, valueRoom});
      if (n < 4) return 0;
      std::memcpy(value, stored, n);
      PutDword(value, n, 0, static_cast<DWORD>(n));
      return 1;
    }
    case kCbWrite: {
      const size_t n = std::min({size_t{GetDword(value, valueRoom, 0)}, storedRoom, valueRoom});
      if (n < 4) return 0;
      std::memcpy(stored, value, n);
      PutDword(stored, n, 0, static_cast<DWORD>(n));
      return 1;
    }
    default:
      return 0;
  }
}

int SendersItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom) {
  // Records n of one form from its length field, at most ten and never past the bytes held.
  auto records = [](const BYTE* at, size_t room, size_t record) {
    const size_t length = std::min<size_t>(GetDword(at, room, 0), room);
    return length > 4 ? std::min(kSenderCount, (length - 4) / record) : 0;
  };
  switch (op) {
    case kCbItemSize:
      // The answer depends on the records present: a stored length of 2122 holds three (3 * 706 +
      // 4), so it covers three item records and a header.
      return static_cast<int>(4 + kSenderItem * records(stored, storedRoom, kSenderStored));
    case kCbStoredSize:
      return static_cast<int>(4 + kSenderStored * records(value, valueRoom, kSenderItem));
    case kCbRead:
    case kCbWrite: {
      const bool read = op == kCbRead;
      const BYTE* from = read ? stored : value;
      BYTE* to = read ? value : stored;
      const size_t fromRoom = read ? storedRoom : valueRoom, toRoom = read ? valueRoom : storedRoom;
      const size_t fromRecord = read ? kSenderStored : kSenderItem, toRecord = read ? kSenderItem : kSenderStored;
      if (fromRoom < 4 || toRoom < 4) return 0;
      size_t n = records(from, fromRoom, fromRecord);
      n = std::min(n, (toRoom - 4) / toRecord);
      // Every record slot after the list is cleared, so a shorter list does not keep older records.
      std::memset(to + 4, 0, std::min(toRoom - 4, kSenderCount * toRecord));
      PutDword(to, toRoom, 0, static_cast<DWORD>(4 + toRecord * n));
      for (size_t i = 0; i < n; ++i) {
        if (read)
          RecordToItem(kSenderFields, from + 4 + fromRecord * i, to + 4 + toRecord * i);
        else
          ItemToRecord(kSenderFields, from + 4 + fromRecord * i, to + 4 + toRecord * i);
      }
      return 1;
    }
    default:
      return 0;
  }
}

int SenderTextsItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom) {
  // Ten texts of 129 characters, converted in one piece; the zeros between them go along because
  // the strings are built with an explicit length.
  constexpr size_t kChars = 1290;
  switch (op) {
    case kCbItemSize:
    case kCbStoredSize:
      return static_cast<int>(kSecondBlock);
    case kCbRead: {
      if (storedRoom < kSecondBlock || valueRoom < 4 + kChars) return 0;
      std::memcpy(value, stored, 4);
      std::u16string text(kChars, u'\0');
      std::memcpy(text.data(), stored + 4, kChars * 2);
      std::string a = ddm::Ansi(text);
      std::memset(value + 4, 0, kChars);
      std::memcpy(value + 4, a.data(), std::min(a.size(), kChars));
      return 1;
    }
    case kCbWrite: {
      if (valueRoom < 4 + kChars || storedRoom < kSecondBlock) return 0;
      std::memcpy(stored, value, 4);
      std::u16string w = ddm::Wide(std::string(reinterpret_cast<const char*>(value + 4), kChars));
      std::memset(stored + 4, 0, kChars * 2);
      std::memcpy(stored + 4, w.data(), std::min(w.size(), kChars) * 2);
      return 1;
    }
    default:
      return 0;
  }
}

int SwitchItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom) {
  if (op == kCbItemSize || op == kCbStoredSize) return 4;
  if (storedRoom < 4 || valueRoom < 4) return 0;
  if (op == kCbRead) std::memcpy(value, stored, 4);
  else if (op == kCbWrite) std::memcpy(stored, value, 4);
  else return 0;
  return 1;
}

int DirectFaxItem(int op, size_t chars, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom) {
  // With 40 characters this gives 41 and 82 bytes, with 670 it gives 671 and 1342; the stored
  // sizes are those of the fields in kNt.
  const size_t itemSize = chars + 1, storedSize = (chars + 1) * 2;
  switch (op) {
    case kCbItemSize:
      return static_cast<int>(itemSize);
    case kCbStoredSize:
      return static_cast<int>(storedSize);
    case kCbRead:
      if (!value || !stored || valueRoom == 0) return 0;
      WideToAnsiField(stored, std::min(storedRoom, storedSize), value, std::min(valueRoom, itemSize), chars);
      return 1;
    case kCbWrite:
      if (!value || !stored || storedRoom < 2) return 0;
      AnsiToWideField(value, std::min(valueRoom, itemSize), stored, std::min(storedRoom, storedSize), chars);
      return 1;
    default:
      return 0;
  }
}

int AddressesItem(int op, const AddressBookShape& shape, DdmItemList* list, BYTE* stored, size_t storedRoom,
                  BYTE* value, size_t valueRoom) {
  if (op == kCbItemSize) return static_cast<int>(shape.limit * kAddressItem);
  if (op == kCbStoredSize) return static_cast<int>(shape.limit * shape.entrySize);
  if (op != kCbRead && op != kCbWrite) return 0;
  if (!stored || !value) return 0;
  // The number of addresses comes from an item of the list, not from the block, so that item has
  // to be in the list before this callback runs; without it the count is 0 and a read gives an
  // empty book.
  const DdmItemValue* countItem = FindItemValue(list, kAddressCountItem);
  WORD count16 = 0;
  if (countItem && countItem->size() >= 2) std::memcpy(&count16, countItem->bytes.data(), 2);
  const size_t slots = std::min({shape.limit, storedRoom / shape.entrySize, valueRoom / kAddressItem});
  const size_t count = std::min<size_t>(count16, slots);
  if (op == kCbRead) {
    std::memset(value, 0, std::min(valueRoom, shape.limit * kAddressItem));
    for (size_t i = 0; i < count; ++i)
      RecordToItem(kAddressFields, stored + shape.entrySize * i, value + kAddressItem * i);
    return 1;
  }
  // Zero numbers E and F take the items 532 and 534.
  auto word = [](const DdmItemValue* v) {
    WORD w = 0;
    if (v && v->size() >= 2) std::memcpy(&w, v->bytes.data(), 2);
    return w;
  };
  const WORD e = word(FindItemValue(list, 532)), f = word(FindItemValue(list, 534));
  // The rest of the block is zeroed, which is how AddressEntries later finds the end of the list.
  std::memset(stored, 0, std::min(storedRoom, shape.limit * shape.entrySize));
  for (size_t i = 0; i < count; ++i) {
    BYTE* entry = stored + shape.entrySize * i;
    ItemToRecord(kAddressFields, value + kAddressItem * i, entry);
    // Here 514 and 534 are offsets of two number fields in the stored entry, not item IDs. With 0
    // in the entry and 3 in item 532, 3 is stored at offset 514.
    if (GetWord(entry, shape.entrySize, 514) == 0) PutWord(entry, shape.entrySize, 514, e);
    if (GetWord(entry, shape.entrySize, 534) == 0) PutWord(entry, shape.entrySize, 534, f);
  }
  return 1;
}

}  // namespace ddm::fax

namespace {

BYTE* Bytes(void* p) { return static_cast<BYTE*>(p); }

}  // namespace

int ConvertFaxSendList(const char*, DdmItemList*, int op, DWORD, BYTE* stored, int, void* value) {
  return ddm::fax::SendListItem(op, stored, DdmStoredRoom(stored), Bytes(value), DdmValueRoom(value));
}

int ConvertFaxSenders(const char*, DdmItemList*, int op, DWORD, BYTE* stored, int, void* value) {
  return ddm::fax::SendersItem(op, stored, DdmStoredRoom(stored), Bytes(value), DdmValueRoom(value));
}

int ConvertFaxSenderTexts(const char*, DdmItemList*, int op, DWORD, BYTE* stored, int, void* value) {
  return ddm::fax::SenderTextsItem(op, stored, DdmStoredRoom(stored), Bytes(value), DdmValueRoom(value));
}

int CopyFaxAddressHistory(const char*, DdmItemList*, int op, DWORD, BYTE* stored, int, void* value) {
  return ddm::fax::SwitchItem(op, stored, DdmStoredRoom(stored), Bytes(value), DdmValueRoom(value));
}

int ConvertDirectFaxText(const char*, DdmItemList*, int op, DWORD, BYTE* stored, int, void* value) {
  return ddm::fax::DirectFaxItem(op, 40, stored, DdmStoredRoom(stored), Bytes(value), DdmValueRoom(value));
}

int ConvertDirectFaxTextArea(const char*, DdmItemList*, int op, DWORD, BYTE* stored, int, void* value) {
  return ddm::fax::DirectFaxItem(op, 670, stored, DdmStoredRoom(stored), Bytes(value), DdmValueRoom(value));
}

// The shape is looked up from the printer name on each call and has to match the one that
// AddressEntries took from valueName.
int ConvertFaxAddresses(const char* printerName, DdmItemList* list, int op, DWORD, BYTE* stored, int,
                        void* value) {
  return ddm::fax::AddressesItem(op, ddm::fax::AddressBookOf(printerName), list, stored, DdmStoredRoom(stored),
                                 Bytes(value), DdmValueRoom(value));
}
