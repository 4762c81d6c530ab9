// The stored forms of the RTN fax address book: the send list in the printer's registry data and the
// send-list file handed to the driver through the device mode.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"

using namespace rtnfax;

namespace {

constexpr DWORD kPiece = kLegacyStorePiece;
constexpr const char* kTagText = "TLVN001";

// ---- the two stored forms ----

// Head and record layouts of a generation: {offset, width} per field; widths are characters.
struct Form {
  bool nt;
  size_t head, record;
  size_t tag, count, title, comment;
  size_t type, number, kind, name, addInfo, comMode, sendMode, box, password, relayId, relayReport, shortNumbers,
      bracket1, bracket2;
};
// NT 4: UTF-16 texts; Windows 95: the book's own layout.
constexpr Form kNt{true, 1442, 742, 0, 16, 18, 100, 0, 2, 260, 262, 344, 510, 512, 514, 516, 534, 536, 538, 658, 700};
constexpr Form k95{false, 722, 378, 0, 8, 10, 51, rec::kType, rec::kNumber, rec::kKind, rec::kName, rec::kAddInfo,
                   rec::kComMode, rec::kSendMode, rec::kBox, rec::kPassword, rec::kRelayId, rec::kRelayReport,
                   rec::kShortNumbers, rec::kBracket1, rec::kBracket2};

// Text fields of a record: {book offset, form offset member, book width}.
struct TextField {
  size_t bookOffset;
  size_t Form::*formOffset;
  size_t width;
};
constexpr TextField kTexts[] = {
    {rec::kNumber, &Form::number, 129},         {rec::kName, &Form::name, 41},
    {rec::kAddInfo, &Form::addInfo, 83},        {rec::kPassword, &Form::password, 9},
    {rec::kShortNumbers, &Form::shortNumbers, 60}, {rec::kBracket1, &Form::bracket1, 21},
    {rec::kBracket2, &Form::bracket2, 21},
};

SHORT GetShort(const BYTE* p) {
  SHORT v;
  std::memcpy(&v, p, 2);
  return v;
}
void PutShort(BYTE* p, SHORT v) { std::memcpy(p, &v, 2); }

void PutText(const Form& f, BYTE* at, size_t width, const char* text, size_t textWidth) {
  size_t n = strnlen(text, textWidth);
  if (!f.nt) {
    std::memset(at, 0, width);
    std::memcpy(at, text, std::min(n, width - 1));
    return;
  }
  // The field may lie at any byte of the device mode: its units are written by bytes.
  std::vector<char16_t> units(width, 0);
  MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(n), reinterpret_cast<LPWSTR>(units.data()),
                      static_cast<int>(width) - 1);
  std::memcpy(at, units.data(), width * 2);
}

void GetText(const Form& f, const BYTE* at, size_t width, char* out, size_t outWidth) {
  std::memset(out, 0, outWidth);
  if (!f.nt) {
    std::memcpy(out, at, std::min(strnlen(reinterpret_cast<const char*>(at), width), outWidth - 1));
    return;
  }
  // The field may lie at any byte of the device mode (a stored public size may be odd): read by bytes.
  const std::u16string w = le::GetUnits(at, width);
  // Converted whole, then cut to the room at whole characters (a cut conversion could end in half a one).
  std::string ansi(w.size() * 2, '\0');
  const int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(w.c_str()), static_cast<int>(w.size()),
                                    ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
  ansi.resize(n > 0 ? static_cast<size_t>(n) : 0);
  const std::string_view kept = plat::AnsiPrefix(ansi, outWidth - 1);
  std::memcpy(out, kept.data(), kept.size());
}

// The stored record of a book record; false for a code outside the book's ranges.
bool EncodeRecord(const Form& f, const BYTE* r, BYTE* out) {
  SHORT type = GetShort(r + rec::kType), kind = GetShort(r + rec::kKind), com = GetShort(r + rec::kComMode),
        send = GetShort(r + rec::kSendMode), report = GetShort(r + rec::kRelayReport);
  if ((type != 1 && type != 2) || report < 0 || report > 1) return false;
  bool coded = !f.nt || type == 1;  // NT stores the modes of a record without modes as 0
  if (coded && (kind < 1 || kind > 3 || com < 1 || com > 3 || send < 1 || send > 3)) return false;
  PutShort(out + f.type, static_cast<SHORT>(type - 1));
  PutShort(out + f.kind, coded ? static_cast<SHORT>(kind - 1) : 0);
  PutShort(out + f.comMode, coded ? static_cast<SHORT>(com - 1) : 0);
  PutShort(out + f.sendMode, coded ? static_cast<SHORT>(send - 1) : 0);
  PutShort(out + f.box, GetShort(r + rec::kBox));
  PutShort(out + f.relayId, GetShort(r + rec::kRelayId));
  PutShort(out + f.relayReport, coded ? report : 0);
  for (const TextField& t : kTexts)
    PutText(f, out + f.*t.formOffset, t.width, reinterpret_cast<const char*>(r + t.bookOffset), t.width);
  return true;
}

bool DecodeRecord(const Form& f, const BYTE* in, BYTE* r) {
  SHORT type = GetShort(in + f.type), kind = GetShort(in + f.kind), com = GetShort(in + f.comMode),
        send = GetShort(in + f.sendMode), report = GetShort(in + f.relayReport);
  if (type < 0 || type > 1 || kind < 0 || kind > 2 || com < 0 || com > 2 || send < 0 || send > 2 || report < 0 ||
      report > 1)
    return false;
  std::memset(r, 0, kRecordSize);
  PutShort(r + rec::kType, static_cast<SHORT>(type + 1));
  PutShort(r + rec::kKind, static_cast<SHORT>(kind + 1));
  PutShort(r + rec::kComMode, static_cast<SHORT>(com + 1));
  PutShort(r + rec::kSendMode, static_cast<SHORT>(send + 1));
  PutShort(r + rec::kBox, GetShort(in + f.box));
  PutShort(r + rec::kRelayId, GetShort(in + f.relayId));
  PutShort(r + rec::kRelayReport, report);
  for (const TextField& t : kTexts)
    GetText(f, in + f.*t.formOffset, t.width, reinterpret_cast<char*>(r + t.bookOffset), t.width);
  return true;
}

// The stored data of a book; empty when a record does not convert.
std::vector<BYTE> Encode(const Form& f, const BYTE* book) {
  SHORT count = std::clamp<SHORT>(GetShort(book + kCount), 0, kMaxRecords);
  std::vector<BYTE> data(f.head + static_cast<size_t>(count) * f.record, 0);
  PutText(f, data.data() + f.tag, 8, reinterpret_cast<const char*>(book + kTag), 8);
  PutShort(data.data() + f.count, count);
  PutText(f, data.data() + f.title, 41, reinterpret_cast<const char*>(book + kTitle), 41);
  PutText(f, data.data() + f.comment, 671, reinterpret_cast<const char*>(book + kComment), 671);
  for (SHORT i = 0; i < count; ++i)
    if (!EncodeRecord(f, book + kRecords + i * kRecordSize, data.data() + f.head + i * f.record)) return {};
  return data;
}

// Decodes into a copy and takes it only when everything converts: a failed decode changes nothing.
bool Decode(const Form& f, const BYTE* data, size_t size, BYTE* book) {
  // Data shorter than the head reads as zeros past its end.
  std::vector<BYTE> whole;
  if (size < f.head) {
    whole.assign(f.head, 0);
    if (size) std::memcpy(whole.data(), data, size);
    data = whole.data();
    size = f.head;
  }
  SHORT count = GetShort(data + f.count);
  if (count < 0 || count > kMaxRecords || f.head + static_cast<size_t>(count) * f.record > size) return false;
  std::vector<BYTE> copy(book, book + kBookSize);
  BYTE* b = copy.data();
  char tag[8] = {};
  GetText(f, data + f.tag, 8, tag, 8);
  std::memset(b + kTag, 0, 8);
  std::memcpy(b + kTag, tag[0] ? tag : kTagText, strnlen(tag[0] ? tag : kTagText, 7));
  PutShort(b + kCount, count);
  GetText(f, data + f.title, 41, reinterpret_cast<char*>(b + kTitle), 41);
  GetText(f, data + f.comment, 671, reinterpret_cast<char*>(b + kComment), 671);
  for (SHORT i = 0; i < count; ++i)
    if (!DecodeRecord(f, data + f.head + i * f.record, b + kRecords + i * kRecordSize)) return false;
  std::memcpy(book, b, kBookSize);
  return true;
}

// ---- the registry form ----

// The "PrinterDriverData" key of the printer: found by its "Name" on NT, opened by name on Windows 95.
// 1 found, 0 not found, -1 the printers key cannot be read.
int DataKeyPath(const char* printerName, bool nt, std::string* path) {
  if (!printerName || !*printerName) return 0;
  if (!nt) {
    *path = LegacyPrinterKey(printerName, false) + "\\PrinterDriverData";
    return 1;
  }
  const int found = FindNtPrinterKey(printerName, path);
  if (found == 1) *path += "\\PrinterDriverData";
  return found;
}

int GetSize(const char* printerName, DWORD* size, bool nt) {
  *size = 0;
  std::string path;
  int found = DataKeyPath(printerName, nt, &path);
  if (found < 0) return 2;
  if (!found) return nt ? 1 : 2;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) return 2;
  DWORD value = 0, bytes = sizeof value, type = 0;
  LONG rc = RegQueryValueExA(h, "FaxSendListSize", nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes);
  RegCloseKey(h);
  if (rc == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) return 3;
  if (rc != static_cast<LONG>(ERROR_SUCCESS) || type != REG_DWORD) return 2;
  *size = value;
  return 1;
}

int ReadChunks(const char* printerName, BYTE* buffer, DWORD pieces, bool nt, DWORD* total) {
  *total = 0;
  std::string path;
  int found = DataKeyPath(printerName, nt, &path);
  if (found < 0) return 0;
  if (!found) return nt ? 1 : 0;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) return 0;
  const bool ok = ReadPieces(h, kFaxSendListPieces, buffer, pieces, pieces * kPiece, total);
  RegCloseKey(h);
  return ok ? 1 : 0;
}

// The pieces and the size together: a failed write leaves the stored list as it was.
int WriteChunks(const char* printerName, const BYTE* data, DWORD size, DWORD pieces, bool nt) {
  std::string path;
  int found = DataKeyPath(printerName, nt, &path);
  if (found < 0) return 0;
  if (!found) return nt ? 1 : 0;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | KEY_WRITE, &h) !=
      static_cast<LONG>(ERROR_SUCCESS))
    return 0;
  const bool ok = WritePieces(h, kFaxSendListPieces, data, size, pieces, true);
  RegCloseKey(h);
  return ok ? 1 : 0;
}

// The stored data, bounded by what its pieces hold; false when it cannot be read or its size exceeds them.
int ReadStored(const char* printerName, bool nt, std::vector<BYTE>* data) {
  DWORD size = 0;
  int r = GetSize(printerName, &size, nt);
  if (r != 1) return r;
  if (size > (kMaxRecords + 1) * kNt.record + kNt.head) return 2;  // larger than any book's list
  DWORD pieces = size / kPiece + 1;
  data->assign(static_cast<size_t>(pieces) * kPiece, 0);
  DWORD total = 0;
  if (!ReadChunks(printerName, data->data(), pieces, nt, &total)) return 2;
  if (total < size) return 2;
  data->resize(size);
  return 1;
}

const Form& FormOf(bool nt) { return nt ? kNt : k95; }

// The device mode's two file-name fields (129 characters); null when the device mode does not hold them.
BYTE* NameField(BYTE* devmode, bool job, bool nt) {
  BYTE* (*field)(void*) = nt ? (job ? NT40GetDmField0x1138Rtn : NT40GetDmField0x1036Rtn)
                             : (job ? W95GetDmField0x947Rtn : W95GetDmField0x8C6Rtn);
  return RtnDmField(field, devmode, nt ? 258 : 129);
}

std::string FileField(BYTE* devmode, bool job, bool nt) {
  BYTE* f = NameField(devmode, job, nt);
  if (!f) return {};
  char text[260] = {};
  GetText(FormOf(nt), f, 129, text, sizeof text);
  return text;
}

// Whether a file name fits the name fields whole (128 characters and the terminator: UTF-16 units on NT, ANSI
// bytes on Windows 95).
bool NameFits(const std::string& name, bool nt) {
  return (nt ? plat::AnsiToUtf16(name).size() : name.size()) <= 128;
}

bool SetFileField(BYTE* devmode, bool job, bool nt, const std::string& name) {
  BYTE* f = NameField(devmode, job, nt);
  if (f) PutText(FormOf(nt), f, 129, name.c_str(), name.size() + 1);
  return f != nullptr;
}

bool InGroup(const LegacyPrinterHandle* handle) {
  return handle && handle->entry && IsRtnModelGroupA(LegacyOptionModel(handle->entry));
}

// ---- what a handle read ----

// The handle's book as it read it (then as it last committed it), and the stored list as read then (its answer
// of ReadStored and its data).
struct ListRead {
  std::vector<BYTE> book;
  int state = 0;
  std::vector<BYTE> stored;
};
std::mutex g_listLock;
std::map<const LegacyPrinterHandle*, ListRead>& ListReads() {
  static std::map<const LegacyPrinterHandle*, ListRead> reads;
  return reads;
}

// The stored list (ReadStored's answer and data) over a copy of `book`: false when it cannot be had.
bool ListOver(const Form& f, int state, const std::vector<BYTE>& data, std::vector<BYTE>& book) {
  if (state == 3) {  // none stored: an empty list
    PutShort(book.data() + kCount, 0);
    std::memset(book.data() + kTitle, 0, 41);
    std::memset(book.data() + kComment, 0, 671);
    return true;
  }
  return state == 1 && Decode(f, data.data(), data.size(), book.data());
}

// The destinations of a book: its count and records.
std::vector<BYTE> Destinations(const BYTE* book) {
  const SHORT count = std::clamp<SHORT>(GetShort(book + kCount), 0, kMaxRecords);
  const size_t records = static_cast<size_t>(count) * kRecordSize;
  std::vector<BYTE> out(2 + records);
  std::memcpy(out.data(), book + kCount, 2);
  if (records) std::memcpy(out.data() + 2, book + kRecords, records);
  return out;
}

// Before a save: each part of the list (title, comment, the destinations) that the client left as read takes
// the stored one, where another client has stored another since; a part the client changed stays its own
// whole. False when the stored list cannot be read.
bool TakeStoredListSinceRead(LegacyPrinterHandle* handle, bool nt) {
  ListRead r;
  {
    std::lock_guard<std::mutex> lock(g_listLock);
    auto it = ListReads().find(handle);
    if (it == ListReads().end()) return true;
    r = it->second;
  }
  std::vector<BYTE> now;
  const int state = ReadStored(handle->printerName, nt, &now);
  if (state == 2) return false;
  if (state == r.state && now == r.stored) return true;
  const Form& f = FormOf(nt);
  std::vector<BYTE> base = r.book, theirs = r.book;
  // A list that could not be read then, or that does not convert now, leaves the client's list as it is.
  if (!ListOver(f, r.state, r.stored, base) || !ListOver(f, state, now, theirs)) return true;
  BYTE* mine = handle->entry->fax;
  const BYTE* read = r.book.data();
  auto same = [](const BYTE* a, const BYTE* b, size_t at, size_t n) { return std::memcmp(a + at, b + at, n) == 0; };
  for (const auto& [at, n] : {std::pair<size_t, size_t>{kTitle, 41}, {kComment, 671}})
    if (same(mine, read, at, n) && !same(theirs.data(), base.data(), at, n)) std::memcpy(mine + at, theirs.data() + at, n);
  if (Destinations(mine) == Destinations(read) && Destinations(theirs.data()) != Destinations(base.data())) {
    // The entry being prepared (the one after the last) stays the one after the last.
    const SHORT was = std::clamp<SHORT>(GetShort(mine + kCount), 0, kMaxRecords);
    const SHORT count = std::clamp<SHORT>(GetShort(theirs.data() + kCount), 0, kMaxRecords);
    std::vector<BYTE> prepared(kRecordSize, 0);
    if (was < kMaxRecords) std::memcpy(prepared.data(), mine + kRecords + was * kRecordSize, kRecordSize);
    std::memset(mine + kRecords, 0, kMaxRecords * kRecordSize);
    std::memcpy(mine + kRecords, theirs.data() + kRecords, static_cast<size_t>(count) * kRecordSize);
    if (count < kMaxRecords) std::memcpy(mine + kRecords + count * kRecordSize, prepared.data(), kRecordSize);
    PutShort(mine + kCount, count);
  }
  return true;
}

}  // namespace

void RtnKeepFaxListRead(const LegacyPrinterHandle* handle) {
  const int os = GetOSType();
  if (!InGroup(handle) || !handle->entry->fax || (os != 1 && os != 3)) return;
  ListRead r;
  r.book.assign(handle->entry->fax, handle->entry->fax + kBookSize);
  r.state = ReadStored(handle->printerName, os == 1, &r.stored);
  std::lock_guard<std::mutex> lock(g_listLock);
  ListReads()[handle] = std::move(r);
}

void RtnForgetFaxListRead(const LegacyPrinterHandle* handle) {
  std::lock_guard<std::mutex> lock(g_listLock);
  ListReads().erase(handle);
}

BYTE* RtnDmField(BYTE* (*field)(void*), BYTE* devmode, size_t bytes) {
  BYTE* at = field(devmode);
  // Without a device mode the accessor answers null for a field it places in one: anything else is its sink.
  if (!at || !devmode || field(nullptr)) return at;
  auto start = reinterpret_cast<uintptr_t>(devmode), p = reinterpret_cast<uintptr_t>(at);
  size_t whole = plat::DevmodeTotalSize(reinterpret_cast<const DEVMODEA*>(devmode));
  if (p < start || p - start > whole || whole - (p - start) < bytes) return nullptr;
  return at;
}

int RtnGetFaxSendListSize(const char* printerName, DWORD* size, bool nt) { return GetSize(printerName, size, nt); }

int RtnDecodeFaxSendList(const BYTE* data, size_t size, BYTE* book, bool nt) {
  return (data || !size) && book && Decode(FormOf(nt), data, size, book) ? 1 : 0;
}

int RtnLoadFaxSendList(const char* printerName, BYTE* book, bool nt) {
  std::vector<BYTE> data;
  int r = ReadStored(printerName, nt, &data);
  if (r == 3) {
    std::memset(book + kTag, 0, 8);
    std::memcpy(book + kTag, kTagText, 7);
    PutShort(book + kCount, 0);
    return 1;
  }
  if (r != 1) return 0;
  return RtnDecodeFaxSendList(data.data(), data.size(), book, nt);
}

int RtnSaveFaxSendList(LegacyPrinterHandle* handle, bool nt) {
  if (!InGroup(handle)) return 1;
  if (!TakeStoredListSinceRead(handle, nt)) return 0;
  std::vector<BYTE> data = Encode(FormOf(nt), handle->entry->fax);
  if (data.empty()) return 0;
  DWORD size = static_cast<DWORD>(data.size());
  DWORD pieces = size / kPiece + 1;
  data.resize(static_cast<size_t>(pieces) * kPiece, 0);
  return WriteChunks(handle->printerName, data.data(), size, pieces, nt);
}

int RtnDeleteStoredFaxAddressInfo(LegacyPrinterHandle* handle, bool nt) {
  if (!handle || !handle->workDevmode) return 0;
  std::string book = FileField(handle->workDevmode, false, nt);
  if (!book.empty()) {
    faxfiles::Remove(book);
    if (BYTE* f = NameField(handle->workDevmode, false, nt)) std::memset(f, 0, 5);
  }
  DWORD size = 0;
  if (GetSize(handle->printerName, &size, nt) != 1) return 1;
  std::vector<BYTE> data;
  if (ReadStored(handle->printerName, nt, &data) != 1) return 0;
  const Form& f = FormOf(nt);
  data.resize(std::max(data.size(), f.head), 0);  // zeros past a short list's end
  PutShort(data.data() + f.count, 0);
  std::memset(data.data() + f.title, 0, (f.nt ? 2 : 1) * 41);
  std::memset(data.data() + f.comment, 0, (f.nt ? 2 : 1) * 671);
  DWORD pieces = size / kPiece + 1;
  data.resize(static_cast<size_t>(pieces) * kPiece, 0);
  return WriteChunks(handle->printerName, data.data(), size, pieces, nt);
}

int RtnLoadFaxAddressBook(const char* printerName, BYTE* devmode, BYTE* book, bool nt) {
  DWORD one = 1;
  std::memcpy(book + kShowDialog, &one, 4);
  if (!RtnLoadFaxSendList(printerName, book, nt)) return 0;
  SHORT count = GetShort(book + kCount);
  if (count >= kMaxRecords || !devmode) return 1;
  // The device mode's current destination starts the entry at index count.
  BYTE* r = book + kRecords + count * kRecordSize;
  const Form& f = FormOf(nt);
  struct Field {
    BYTE* (*nt)(void*);
    BYTE* (*w95)(void*);
    size_t bookOffset, width;  // width 0: a 16-bit code
    int add;                   // added to a code
    size_t held = 0;           // characters of the device-mode field when fewer than `width`
  } fields[] = {
      {NT40GetDmField0x836Rtn, W95GetDmField0x4B6Rtn, rec::kName, 41, 0},
      {NT40GetDmField0x888Rtn, W95GetDmField0x4DFRtn, rec::kAddInfo, 81, 0},
      {NT40GetDmField0xC94Rtn, W95GetDmField0x6F0Rtn, rec::kComMode, 0, 1},
      {NT40GetDmField0xC96Rtn, W95GetDmField0x6F2Rtn, rec::kSendMode, 0, 1},
      {NT40GetDmField0xC98Rtn, W95GetDmField0x6F4Rtn, rec::kBox, 0, 0},
      {NT40GetDmField0xC9ARtn, W95GetDmField0x6F6Rtn, rec::kPassword, 9, 0, 5},
      {NT40GetDmField0xCA4Rtn, W95GetDmField0x6FBRtn, rec::kRelayId, 0, 0},
      {NT40GetDmField0xCA6Rtn, W95GetDmField0x6FDRtn, rec::kRelayReport, 0, 0},
      {NT40GetDmField0xCA8Rtn, W95GetDmField0x6FFRtn, rec::kShortNumbers, 60, 0},
      {NT40GetDmField0xD20Rtn, W95GetDmField0x73BRtn, rec::kBracket1, 21, 0},
      {NT40GetDmField0xD4ARtn, W95GetDmField0x750Rtn, rec::kBracket2, 21, 0},
  };
  for (const Field& d : fields) {
    // A field beyond the device mode's end is absent.
    const size_t held = d.held ? d.held : d.width;
    BYTE* at = RtnDmField(nt ? d.nt : d.w95, devmode, d.width ? held * (nt ? 2 : 1) : 2);
    if (!at) continue;
    if (!d.width) {
      PutShort(r + d.bookOffset, static_cast<SHORT>(GetShort(at) + d.add));
      continue;
    }
    char text[700] = {};
    GetText(f, at, held, text, d.width);
    // Windows 95 takes only the texts that are given.
    if (nt || text[0]) std::memcpy(r + d.bookOffset, text, d.width);
  }
  return 1;
}

int RtnLoadFaxAddressFile(const char* printerName, BYTE* devmode, BYTE* book, bool nt) {
  std::string accepted = devmode ? faxfiles::Accept(FileField(devmode, false, nt)) : std::string();
  int fd = accepted.empty() ? -1 : faxfiles::OpenExistingForRead(accepted);
  if (fd < 0) return RtnLoadFaxAddressBook(printerName, devmode, book, nt);
  const Form& f = FormOf(nt);
  std::vector<BYTE> data;
  BYTE chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    data.insert(data.end(), chunk, chunk + n);
    if (data.size() > f.head + (kMaxRecords + 1) * f.record) break;
  }
  faxfiles::Close(fd);
  if (data.size() < f.head) return 0;
  char tag[8] = {};
  GetText(f, data.data() + f.tag, 8, tag, 8);
  if (std::strncmp(tag, kTagText, 7) != 0) return 1;  // a foreign file leaves the book as it is
  return Decode(f, data.data(), data.size(), book) ? 1 : 0;
}

int RtnWriteFaxAddressFile(LegacyPrinterHandle* handle, BYTE* book, std::string* name, bool nt) {
  if (!InGroup(handle)) return 1;
  std::vector<BYTE> data = Encode(FormOf(nt), book);
  if (data.empty()) return 0;
  std::string path;
  if (!(nt ? MakeFaxListTempName(&path) : MakeTempPathName(&path))) return 0;
  // The driver finds the file by the name field of the device mode: a name cut to the field would name
  // another file, and this one would never be removed.
  if (!NameFits(path, nt)) {
    ReportIf(handle->logFlags, kLevelWarning, 4784);
    faxfiles::Remove(path);
    return 0;
  }
  int fd = faxfiles::CreateNew(path);
  if (fd < 0) return 0;
  bool written = faxfiles::WriteAll(fd, data.data(), data.size());
  written = faxfiles::CloseNew(fd, written);
  if (!written) {
    ReportIf(handle->logFlags, kLevelWarning, 4784);
    faxfiles::Remove(path);
    return 0;
  }
  DWORD show = 0;
  std::memcpy(&show, book + kShowDialog, 4);
  if (!SetFileField(handle->workDevmode, show != 1, nt, path)) {
    // A device mode without the name field cannot hand the file on: nothing would ever remove it.
    faxfiles::Remove(path);
    return 1;
  }
  if (name) *name = path;
  return 1;
}

void RtnClearFaxAddressFileNames(LegacyPrinterHandle* handle, bool nt) {
  if (!InGroup(handle) || !handle->workDevmode) return;
  SetFileField(handle->workDevmode, false, nt, "");
  SetFileField(handle->workDevmode, true, nt, "");
}

int RtnDeleteFaxAddressFile(LegacyPrinterHandle* handle, bool nt) {
  if (!InGroup(handle) || !handle->workDevmode) return 1;
  return faxfiles::Remove(FileField(handle->workDevmode, true, nt)) ? 1 : 0;
}

int RtnHasFaxAddressFile(const LegacyPrinterHandle* handle, bool nt) {
  if (!InGroup(handle) || !handle->workDevmode) return 0;
  return FileField(handle->workDevmode, true, nt).empty() ? 0 : 1;
}

int MakeFaxListTempName(std::string* name) {
  *name = faxfiles::NewFile(faxfiles::Place::kFirstUsable);
  return name->empty() ? 0 : 1;
}

int MakeTempPathName(std::string* name) {
  *name = faxfiles::NewFile(faxfiles::Place::kTempOnly);
  return name->empty() ? 0 : 1;
}

int MakeWindowsTempName(std::string* name) {
  *name = faxfiles::NewFile(faxfiles::Place::kWindowsTemp);
  return name->empty() ? 0 : 1;
}
