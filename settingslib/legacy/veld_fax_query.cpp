/*
 * Answers queries about the fax destinations and cover sheet of a legacy printer handle, and
 * clears the destinations, with one variant for the NT layout and one for the 95 layout.
 * Destinations come from a file whose name sits in the working device mode; the NT cover sheet is
 * read from the head of that same file, the 95 one from a registry value. The destination
 * functions check for an option record, then for a fax model, then build the path and go to the
 * file. Reads land in zero-filled buffers, so short data decodes as zeros, and stored codes are
 * translated by small tables into public ones.
 */
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld_fax.h"
#include "settingslib/common/text_fields.h"

using namespace veldfax;

namespace {

void TraceLine(DWORD logFlags, const std::string& text) {
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, text);
}

// Copies the bytes because the offsets used here need not be aligned for a 16-bit load. The result
// is signed: a stored 0xFFFF comes back as -1, so callers that want an unsigned number cast it.
int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}


// `room` counts the terminator and must be at least 1, since 0 would wrap in `room - 1`. With room
// 41, a text of 40 bytes fits whole and one of 41 loses its last byte. The cut is by bytes, so the
// NT callers first have FromWide cut to room - 1 bytes at a whole character.
void CopyText(char* field, size_t room, const std::string& text) {
  size_t n = text.size() < room ? text.size() : room - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// A UTF-16 text of the file as ANSI, cut to `bytes` at a whole character.
std::string FromWide(const BYTE* field, size_t chars, size_t bytes) { return textfield::WideAsAnsi(field, chars, bytes); }

// The public code of a stored code by a table of pairs; 0 for any other value.
SHORT Code(int value, std::initializer_list<std::pair<int, SHORT>> pairs) {
  for (const auto& p : pairs)
    if (p.first == value) return p.second;
  return 0;
}

// Test this before IsFaxModel, which passes handle->entry on without checking it.
bool HasRecord(const LegacyPrinterHandle* handle) { return handle->entry && handle->entry->optionBlock; }
bool IsFaxModel(const LegacyPrinterHandle* handle) { return IsVeldModel9or13or20(LegacyOptionModel(handle->entry)); }

// The whole file into `data` (at most `limit` bytes): 1 read, 0 cannot be opened, -1 read failure.
int ReadFile(const std::string& path, size_t limit, std::vector<BYTE>* data) {
  std::string accepted = AcceptFaxPath(path);
  int fd = accepted.empty() ? -1 : faxfiles::OpenExistingForRead(accepted);
  if (fd < 0) return 0;
  try {
    data->assign(limit, 0);
  } catch (...) {
    faxfiles::Close(fd);
    CaptureLastError();
    return -1;
  }
  size_t got = 0;
  // One read may deliver less than was asked for, so the loop goes on until the limit or the end
  // of the file.
  while (got < limit) {
    ssize_t n = ::read(fd, data->data() + got, limit - got);
    if (n < 0) {
      faxfiles::Close(fd);
      return -1;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  faxfiles::Close(fd);
  return 1;
}

// The first destination lies inside the file head, so the entries after the head number one less
// than the maximum.
inline constexpr size_t kNtFileLimit = kFileHeadSize + (kMaxDestinations - 1) * kFileEntrySize;

// Callers must look at `ok` before using the path. It is false when the device mode yields no name
// or no path can be made from it.
std::string NtPath(LegacyPrinterHandle* handle, bool* ok) {
  BYTE* name = nullptr;
  NT40GetDmFaxDataNameVeld(handle->workDevmode, &name);
  std::string path;
  *ok = name && MakeFaxTempPath(*handle, reinterpret_cast<char*>(name), &path, kLegacyNT);
  if (name) TraceLine(handle->logFlags, "wFaxDataName = " + textfield::Ansi(name, 8));
  return path;
}

// As NtPath, but a handle without a working device mode also ends with `ok` false. Code that runs
// after a true `ok` may therefore use workDevmode without another check.
std::string W95Path(LegacyPrinterHandle* handle, bool* ok) {
  BYTE* field = handle->workDevmode ? W95GetDmFaxFileVeld(handle->workDevmode) : nullptr;
  std::string path;
  *ok = field && MakeFaxFilePath(*handle, reinterpret_cast<char*>(field), &path, kLegacyW95);
  if (field) {
    TraceLine(handle->logFlags, "cFaxFile = " + textfield::Ansi(field, kW95FaxNameBytes));
    TraceLine(handle->logFlags, "cPathName = " + path);
  }
  return path;
}

bool StoredName(const BYTE* field) { return field && field[0]; }

// The send style of the handle: the pending FaxSendStyle value, else the device mode's flag.
SHORT SendStyle(LegacyPrinterHandle* handle, bool flagSet) {
  int style = flagSet ? 1 : 2;
  if (handle->entry->settings) {
    const LegacySettings& s = *AsLegacySettings(handle->entry->settings);
    if (HasChange(s, veldbits::kFaxSendStyle)) style = s.faxSendStyle;
  }
  return style == 1 ? 1 : 2;
}

// Each table is separate because the orders differ: a stored `name` of 1 gives 3 and 2 gives 2,
// while a stored `addInfo` of 1 gives 2 and 2 gives 3. A value outside its table leaves 0 in the
// field.
void FillSheetCodes(FaxSendSheet* sheet, int cover, int header, int language, int addInfo, int name) {
  sheet->sendSheet = Code(cover, {{1, 1}, {0, 2}});
  sheet->addSelfHeader = Code(header, {{1, 1}, {0, 2}});
  sheet->sheetLanguage = Code(language, {{0, 1}, {1, 2}});
  sheet->addInfoSuffix = Code(addInfo, {{0, 1}, {1, 2}, {2, 3}});
  sheet->nameSuffix = Code(name, {{0, 1}, {1, 3}, {2, 2}});
}

}  // namespace

// ---- number of destinations ----

LONG NT40GetFaxAddressNumVeld(LegacyPrinterHandle* handle) {
  TraceLine(handle->logFlags, "IN NT40GetFaxAddressNumVeld");
  if (!HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return -2;
  }
  if (!IsFaxModel(handle)) return -1;
  bool ok = false;
  std::string path = NtPath(handle, &ok);
  if (!ok) return -2;
  std::vector<BYTE> data;
  int r = ReadFile(path, kFileHeadSize, &data);
  if (r <= 0) return r == 0 ? 0 : -2;
  // The cast keeps large counts away from the negative error codes: a stored 0xFFFF is returned as
  // 65535, not -1.
  return static_cast<uint16_t>(Get16(data.data() + kFileCountAt));
}

LONG Win95GetFaxAddressNum(LegacyPrinterHandle* handle) {
  TraceLine(handle->logFlags, "IN Win95GetFaxAddressNum");
  if (!HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return -2;
  }
  if (!IsFaxModel(handle)) return -1;
  bool ok = false;
  std::string path = W95Path(handle, &ok);
  if (!ok) return -2;
  std::vector<BYTE> data;
  int r = ReadFile(path, kList95Size, &data);
  if (r <= 0) return r == 0 ? 0 : -2;
  return Get16(data.data() + list95::kCount);
}

// ---- one destination ----

namespace {
// Indexes are 1-based. A bad index and a missing record set the last error, whereas a model
// without fax is turned down with a plain 0. The index is compared with the fixed maximum, not
// with the count stored in the file.
int IndexGate(LegacyPrinterHandle* handle, LONG index) {
  if (!HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  if (!IsFaxModel(handle)) return 0;
  if (index < 1 || index > kMaxDestinations) {
    ReportIf(handle->logFlags, kLevelWarning, 4442);
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  return 1;
}
}  // namespace

int NT40GetFaxAddressInfoVeld(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index) {
  TraceLine(handle->logFlags, "IN NT40GetFaxAddressInfoVeld");
  if (!info || !IndexGate(handle, index)) return 0;
  bool ok = false;
  std::string path = NtPath(handle, &ok);
  if (!ok) return 0;
  std::vector<BYTE> data;
  // Unlike the count query, a file that cannot be opened is a failure here, because there is no
  // entry to return.
  if (ReadFile(path, kNtFileLimit, &data) <= 0) return 0;
  // Index 1 is read from inside the head; index 2 starts right after the head and index 3 one
  // kFileEntrySize further on.
  const BYTE* e = index == 1 ? data.data() + kFileFirstAt
                             : data.data() + kFileHeadSize + static_cast<size_t>(index - 2) * kFileEntrySize;
  CopyText(info->number, 101, FromWide(e + 2, 106, 100));
  // The stored byte runs opposite to the public code: 2 gives 1 and 0 gives 3. The 95 list stores
  // its line code in ascending order, so the two tables cannot be swapped.
  info->line = Code(e[0], {{2, 1}, {1, 2}, {0, 3}});
  CopyText(info->name, 41, FromWide(e + 214, 41, 40));
  CopyText(info->addInfo, 81, FromWide(e + 296, 85, 80));
  info->mode = Code(e[466], {{0, 1}, {2, 2}, {1, 3}});
  // One word carries several flags. A value of 1 gives mailboxSend 1 with relaySend and
  // printAtRelay 2; a value of 3 turns relaySend to 1 as well.
  const int bits = Get16(e + 474);
  info->mailboxSend = (bits & 1) ? 1 : 2;
  info->mailbox = Get16(e + 468);
  const int password = Get16(e + 470);
  // A stored 10000 leaves mailboxText as the caller passed it, so the caller should clear it
  // first. Other values are padded with zeros: 7 becomes "0007".
  if (password != 10000) {
    // At least four digits, every digit of the word; a negative word of five digits is cut to the field.
    char digits[8] = {};
    std::snprintf(digits, sizeof digits, "%04d", password);
    CopyText(info->mailboxText, sizeof info->mailboxText, digits);
  }
  info->relaySend = bits >= 2 ? 1 : 2;
  info->relayId = Get16(e + 472);
  info->printAtRelay = (bits & 4) ? 1 : 2;
  CopyText(info->broadcast, 61, FromWide(e + 478, 60, 60));
  info->plainEntry = 0;
  return 1;
}

int Win95GetFaxAddressInfo(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index) {
  TraceLine(handle->logFlags, "IN Win95GetFaxAddressInfo");
  if (!info || !IndexGate(handle, index)) return 0;
  bool ok = false;
  std::string path = W95Path(handle, &ok);
  if (!ok) return 0;
  std::vector<BYTE> data;
  if (ReadFile(path, kList95Size, &data) <= 0) return 0;
  // Here the destinations form one array, so the first needs no special case: index 1 is at offset
  // 0 and index 3 at twice kDestination95Size.
  const BYTE* e = data.data() + list95::kDestinations + static_cast<size_t>(index - 1) * kDestination95Size;
  CopyText(info->number, 101, textfield::Ansi(e + dest95::kNumber, 101));
  info->line = Code(Get16(e + dest95::kKind), {{0, 1}, {1, 2}, {2, 3}});
  CopyText(info->name, 41, textfield::Ansi(e + dest95::kName, 41));
  CopyText(info->addInfo, 81, textfield::Ansi(e + dest95::kAddInfo, 83));
  info->mode = Code(Get16(e + dest95::kComMode), {{0, 1}, {1, 2}, {2, 3}});
  // These flags are whole words translated by table, so a value other than 0 or 1 gives 0, where
  // the NT variant yields 1 or 2.
  info->mailboxSend = Code(Get16(e + dest95::kConfidential), {{1, 1}, {0, 2}});
  info->mailbox = Get16(e + dest95::kBox);
  // The password is already text in this layout and is copied without the zero padding of the NT
  // variant.
  CopyText(info->mailboxText, sizeof info->mailboxText, textfield::Ansi(e + dest95::kPassword, 5));
  info->relaySend = Code(Get16(e + dest95::kRelay), {{1, 1}, {0, 2}});
  info->relayId = Get16(e + dest95::kRelayId);
  info->printAtRelay = Code(Get16(e + dest95::kRelayReport), {{1, 1}, {0, 2}});
  CopyText(info->broadcast, 61, textfield::Ansi(e + dest95::kShortNumbers, 60));
  return 1;
}

// ---- cover sheet ----

int NT40GetFaxSendSheetVeld(LegacyPrinterHandle* handle, FaxSendSheet* sheet) {
  TraceLine(handle->logFlags, "IN NT40GetFaxAddressInfoVeld");
  if (!sheet || !HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  BYTE* dm = handle->workDevmode;
  const BYTE* flagWord = NT40GetDmOutBinAt0x70Veld(dm);
  uint32_t flags = 0;
  // Without a flag word the flags stay 0, which means style 2 unless a change is pending.
  if (flagWord) std::memcpy(&flags, flagWord, 4);
  const SHORT style = SendStyle(handle, (flags & 0x200000u) != 0);
  if (!IsFaxModel(handle)) return 0;
  BYTE* name = nullptr;
  NT40GetDmFaxDataNameVeld(dm, &name);
  // With no stored name there is no file to consult, so defaults are returned as a success. Title,
  // comment and multiSendName are not written on this path.
  if (!StoredName(name)) {
    const BYTE* header = NT40GetDmFaxAddSelfHeaderVeld(dm);
    sheet->sendSheet = 2;
    sheet->addSelfHeader = header && Get16(header) == 1 ? 1 : 2;
    sheet->sheetLanguage = 1;
    sheet->addInfoSuffix = 2;
    sheet->nameSuffix = 3;
    std::strcpy(sheet->pageCount, "0");
    sheet->sendStyle = style;
    return 1;
  }
  std::string path;
  if (!MakeFaxTempPath(*handle, reinterpret_cast<char*>(name), &path, kLegacyNT)) return 0;
  TraceLine(handle->logFlags, "wFaxDataName = " + textfield::Ansi(name, 8));
  std::string accepted = AcceptFaxPath(path);
  // Here a missing file is no error. The zeroed head then decodes to addInfoSuffix 1 and
  // nameSuffix 1, not to the 2 and 3 given when no name is stored.
  int fd = accepted.empty() ? -1 : faxfiles::OpenOrCreateForRead(accepted);
  if (fd < 0) return 0;
  std::vector<BYTE> head(kFileHeadSize, 0);  // a missing or short file reads as zeros
  size_t got = 0;
  while (got < head.size()) {
    ssize_t n = ::read(fd, head.data() + got, head.size() - got);
    if (n < 0) {
      faxfiles::Close(fd);
      return 0;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  faxfiles::Close(fd);
  // The kWord constants count 16-bit words from byte 12 of the head, hence the factor 2.
  const BYTE* w = head.data() + 12;
  FillSheetCodes(sheet, Get16(w + 2 * kWordCover), Get16(w + 2 * kWordOwnHeader), Get16(w + 2 * kWordLanguage),
                 Get16(w + 2 * kWordAddInfoSuffix), Get16(w + 2 * kWordNameSuffix));
  const int pages = Get16(w + 2 * kWordPages);
  // The cast undoes the sign, so a stored 40000, read as -25536, prints as 40000. The modulo
  // leaves every 16-bit value unchanged. For 0 pages, pageCount stays as the caller passed it.
  if (pages != 0) std::snprintf(sheet->pageCount, sizeof sheet->pageCount, "%d", static_cast<uint16_t>(pages) % 100000);
  CopyText(sheet->title, 41, FromWide(head.data() + 666, 41, 40));
  CopyText(sheet->comment, 641, FromWide(head.data() + 748, 673, 640));
  CopyText(sheet->multiSendName, sizeof sheet->multiSendName,
           FromWide(head.data() + 2094, 29, sizeof sheet->multiSendName - 1));
  sheet->sendStyle = style;
  return 1;
}

int Win95GetFaxSendSheetVeld(LegacyPrinterHandle* handle, FaxSendSheet* sheet) {
  const DWORD flags = handle->logFlags;
  TraceLine(flags, "Read fax data from    registry");
  if (!sheet || !HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  std::vector<BYTE> record;
  try {
    record.assign(kRecord95Size, 0);
  } catch (...) {
    ReportIf(flags, kLevelError, 4302);
    return 0;
  }
  // From here on a failure leaves the sheet zeroed; the earlier returns leave it untouched.
  std::memset(sheet, 0, sizeof *sheet);
  HKEY key = OpenVeldDriverData95(handle->printerName, KEY_READ);
  DWORD type = 0, size = static_cast<DWORD>(kRecord95Size);
  // `size` limits the read to the record. A longer value makes the query fail, and a shorter one
  // leaves zeros behind it.
  const bool read = key && RegQueryValueExA(key, "FAX", nullptr, &type, record.data(), &size) == ERROR_SUCCESS;
  if (key) RegCloseKey(key);
  if (!read) {
    TraceLine(flags, "RegOpenKeyEx ERROR!\nSo set default value to FAX structure");
    return 0;
  }
  if (!IsFaxModel(handle)) return 0;
  const BYTE* r = record.data();
  FillSheetCodes(sheet, Get16(r + rec95::kCover), Get16(r + rec95::kOwnHeader), Get16(r + rec95::kLanguage),
                 Get16(r + rec95::kAddInfoSuffix), Get16(r + rec95::kNameSuffix));
  CopyText(sheet->pageCount, sizeof sheet->pageCount, textfield::Ansi(r + rec95::kPages, 6));
  CopyText(sheet->title, sizeof sheet->title, textfield::Ansi(r + rec95::kTitle, 41));
  CopyText(sheet->comment, sizeof sheet->comment, textfield::Ansi(r + rec95::kComment, sizeof sheet->comment - 1));
  CopyText(sheet->multiSendName, sizeof sheet->multiSendName, textfield::Ansi(r + rec95::kMultiSendName, 29));
  // The send style comes from the device mode or a pending change, not from the registry record.
  const BYTE* style = handle->workDevmode ? W95GetDmField0xE1Veld(handle->workDevmode) : nullptr;
  sheet->sendStyle = SendStyle(handle, style && Get16(style) != 0);
  return 1;
}

// ---- forgetting the destinations ----

int NT40DeleteFaxAddressInfoVeld(LegacyPrinterHandle* handle) {
  TraceLine(handle->logFlags, "IN NT40DeleteFaxAddressInfoVeld");
  if (!HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  if (!IsFaxModel(handle)) return 0;
  bool ok = false;
  // The path has to be built before the name is wiped below, as it is derived from that name.
  std::string path = NtPath(handle, &ok);
  if (!ok) return 0;
  faxfiles::Remove(AcceptFaxPath(path));
  BYTE* name = nullptr;
  NT40GetDmFaxDataNameVeld(handle->workDevmode, &name);
  // Zeroing the first byte is what makes StoredName false, so the next cover sheet query returns
  // defaults instead of opening the file.
  if (name) std::memset(name, 0, 4);
  auto* block = reinterpret_cast<VeldDeviceOptionsNt*>(handle->entry->optionBlock);
  // By now the file has been handed to Remove and the name is cleared, so a 0 from here does not
  // mean that nothing changed.
  if (!block->faxSendData) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  NT40FreeFaxDestinationsVeld(block);
  // faxSendData itself stays allocated; its count must drop to 0 along with the freed
  // destinations.
  block->faxSendData->count = 0;
  return 1;
}

int Win95DeleteFaxAddressInfo(LegacyPrinterHandle* handle) {
  TraceLine(handle->logFlags, "IN Win95DeleteFaxAddressInfo");
  if (!HasRecord(handle)) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  if (!IsFaxModel(handle)) return 0;
  bool ok = false;
  std::string path = W95Path(handle, &ok);
  if (!ok) return 0;
  faxfiles::Remove(AcceptFaxPath(path));
  // W95Path succeeded, so workDevmode is known to be set.
  if (BYTE* field = W95GetDmFaxFileVeld(handle->workDevmode)) std::memset(field, 0, 4);
  auto* block = reinterpret_cast<VeldDeviceOptions95*>(handle->entry->optionBlock);
  Win95InitFaxSendRecordVeld(block->record);
  Win95InitFaxSendListVeld(block->list);
  block->count = 0;
  return 1;
}
