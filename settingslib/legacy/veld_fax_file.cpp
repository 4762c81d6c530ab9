/*
 * Writes the send settings and queued destinations to a temporary file in the private fax folder,
 * leaves its name in the device mode, and reads the settings back from that file. Writing first
 * clears away stale files, then takes a name and fills the file; a failed write removes the file
 * and clears the name. The Windows NT 4 path converts its linked records through shared work areas
 * into a head and one entry per further destination. The Windows 95 path writes its send list as
 * it stands and then stores the fax record in the registry.
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "platform/win/path.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld_fax.h"
#include "settingslib/common/text_fields.h"

using namespace veldfax;

namespace {

void TraceLine(DWORD logFlags, const std::string& text) {
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, text);
}


int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// Names from the device mode and the fax folder are ANSI text, while the file system calls here
// take UTF-8; these two helpers convert between them by way of UTF-16.
std::string Native(const std::string& ansi) { return plat::Utf16ToUtf8(plat::AnsiToUtf16(ansi)); }
std::string Ansi(const std::string& native) { return plat::Utf16ToAnsi(plat::Utf8ToUtf16(native)); }

bool HasTmpTail(const std::string& name) {
  // The name must be longer than the tail, so a file called just ".tmp" does not match.
  return name.size() > 4 && plat::CompareNoCase(name.substr(name.size() - 4), ".tmp") == 0;
}

// The files of the private fax folder whose names begin with `prefix` and end with ".tmp" (any case); false
// when the listing fails (a missing folder lists nothing).
bool ListFaxFiles(const char* prefix, std::vector<std::string>* paths) {
  const std::string folder = faxfiles::Folder();
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::directory_iterator it(Native(folder), ec), end;
  if (ec) return ec == std::errc::no_such_file_or_directory;
  const size_t p = std::strlen(prefix);
  for (; it != end; it.increment(ec)) {
    if (ec) return false;
    // A failed type query must not look like a failed listing, so it has an error code of its own;
    // the entry is then judged by its name.
    std::error_code ignored;
    if (it->is_directory(ignored)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() < p || plat::CompareNoCase(name.substr(0, p), prefix) != 0 || !HasTmpTail(name)) continue;
    paths->push_back(Ansi(it->path().string()));
  }
  // When increment fails the iterator becomes the end iterator and the loop stops, so the error
  // has to be looked at once more here.
  return !ec;
}

// High 32 bits of a file time (100 ns units since 1601).
uint32_t FileTimeHigh(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  // 116444736000000000 is the span from 1601 to 1970 in 100 ns units, which turns the Unix-based
  // clock value into a file time.
  const int64_t units = duration_cast<nanoseconds>(t.time_since_epoch()).count() / 100 + 116444736000000000LL;
  return static_cast<uint32_t>(static_cast<uint64_t>(units) >> 32);
}

// About seven days since the last write.
bool OldFile(const std::string& native) {
  std::error_code ec;
  auto written = std::filesystem::last_write_time(native, ec);
  // A file whose time cannot be read does not count as old, so the clean-up leaves it in place.
  if (ec) return false;
  auto sys = std::chrono::file_clock::to_sys(written);
  // One step of the high half is 2^32 * 100 ns, about 429.5 seconds, so 1408 steps are about
  // 604,700 seconds, just under seven days. Dropping the low halves makes the limit inexact by up
  // to one step.
  return FileTimeHigh(std::chrono::system_clock::now()) - FileTimeHigh(sys) >= kFaxFileAgeUnits;
}

int OpenForRead(const std::string& path) {
  // A path that is not accepted gives the same -1 as a failed open, so callers need only one test.
  std::string accepted = AcceptFaxPath(path);
  return accepted.empty() ? -1 : faxfiles::OpenExistingForRead(accepted);
}

// Reads up to `size` bytes; the count read, -1 on failure.
long ReadUpTo(int fd, BYTE* buffer, size_t size) {
  size_t got = 0;
  // A single read may deliver less than asked, so this goes on until the buffer is full or the
  // file ends. A short file is no error here: callers that need the full size compare the count
  // themselves.
  while (got < size) {
    ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<long>(got);
}

// A zeroed name field is what the read-back functions take as "no file", so failed writes use this
// to withdraw the name.
void ClearName(BYTE* field, size_t bytes) { std::memset(field, 0, bytes); }

void CopyText(char* field, size_t room, const std::string& text) {
  size_t n = text.size() < room ? text.size() : room - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// Starts from zeros because NT40WriteFaxSendDataVeld uses one VeldFaxDestination for the whole
// queue, and nothing of the record before may stay in it.
void Fill(VeldFaxDestination* out, const FaxDestination& d) {
  *out = VeldFaxDestination{};
  out->lineKind = d.kind;
  out->byte1 = d.byte13;
  CopyText(out->number, sizeof out->number, textfield::Ansi(d.number, sizeof d.number));
  CopyText(out->text214, sizeof out->text214, textfield::Ansi(d.name, sizeof d.name));
  CopyText(out->text296, sizeof out->text296, textfield::Ansi(d.addInfo, sizeof d.addInfo));
  out->comMode = d.comMode;
  out->box = static_cast<uint16_t>(d.box);
  out->password = static_cast<uint16_t>(d.password);
  out->relayId = static_cast<uint16_t>(d.relayId);
  out->flags = static_cast<uint16_t>(d.modeBits);
  out->word476 = static_cast<uint16_t>(d.word488);
  CopyText(out->shortNumbers, sizeof out->shortNumbers, textfield::Ansi(d.shortNumbers, sizeof d.shortNumbers));
}

void Wide(char16_t* field, size_t chars, const BYTE* ansi, size_t room) {
  std::u16string w = plat::AnsiToUtf16(textfield::Ansi(ansi, room));
  // Keeps at most chars - 1 units, so a 41-unit name field holds 40 units and the terminator.
  size_t n = w.size() < chars ? w.size() : chars - 1;
  std::memcpy(field, w.data(), n * 2);
  field[n] = 0;
}

std::string FromWide(const BYTE* field, size_t chars) {
  std::u16string w;
  for (size_t i = 0; i < chars; ++i) {
    // Puts each unit together from two bytes, low byte first (0x41 0x00 gives "A"), so the text
    // may start at any address in the byte buffer.
    char16_t c = static_cast<char16_t>(field[2 * i] | field[2 * i + 1] << 8);
    if (!c) break;
    w.push_back(c);
  }
  return plat::Utf16ToAnsi(w);
}

}  // namespace

std::string AcceptFaxPath(const std::string& path) {
  // The folder's files may differ in letter case from the name the driver data gives.
  return faxfiles::Accept(Ansi(plat::NativePath(Native(path))));
}

// ---- stale files ----

int NT40IsFaxSendFileStaleVeld(const char* path) {
  int fd = path ? OpenForRead(path) : -1;
  // A file that cannot be opened or read is reported as not stale, and the clean-up then leaves it
  // alone.
  if (fd < 0) return 0;
  // The shared work area serves as the buffer when there is one, and its contents are overwritten.
  // The stack buffer is only the fallback.
  BYTE* work = NT40GetFaxWorkAreaVeld();
  BYTE head[kFileHeadSize] = {};
  long got = ReadUpTo(fd, work ? work : head, kFileHeadSize);
  faxfiles::Close(fd);
  if (got < 0) return 0;
  const BYTE* read = work ? work : head;
  // A word of 255 at offset 10 makes the file stale at once, whatever its age. A file of fewer
  // than 12 bytes has no such word and is judged by age alone.
  if (got >= 12 && static_cast<uint16_t>(Get16(read + 10)) == 255) return 1;
  return OldFile(Native(AcceptFaxPath(path))) ? 1 : 0;
}

int Win95IsFaxSendFileStaleVeld(const char* path, DWORD) {
  int fd = path ? OpenForRead(path) : -1;
  if (fd < 0) return 0;
  // The content of these four bytes is not used: the read only shows that the file can be read,
  // and the age decides.
  BYTE word[4];
  long got = ReadUpTo(fd, word, sizeof word);
  faxfiles::Close(fd);
  if (got < 0) return 0;
  return OldFile(Native(AcceptFaxPath(path))) ? 1 : 0;
}

int NT40CleanFaxSendFilesVeld(LegacyPrinterHandle*) {
  std::vector<std::string> paths;
  const bool listed = ListFaxFiles(kNtFaxPrefix, &paths);
  // Files gathered before a listing broke off are still checked. The return value tells whether
  // the listing was complete, not whether anything was removed.
  for (const auto& p : paths)
    if (NT40IsFaxSendFileStaleVeld(p.c_str())) faxfiles::Remove(p);
  return listed ? 1 : 0;
}

int Win95CleanFaxSendFilesVeld(VeldDeviceOptions95*, DWORD logFlags) {
  std::vector<std::string> paths;
  // Searches for the three-letter start of the finished names, although Win95WriteFaxSendData
  // passes the longer base to CreateFaxTempFile.
  const bool listed = ListFaxFiles(kW95FaxPrefix, &paths);
  for (const auto& p : paths)
    if (Win95IsFaxSendFileStaleVeld(p.c_str(), logFlags)) faxfiles::Remove(p);
  return listed ? 1 : 0;
}

// ---- writing ----

int NT40WriteFaxSendDataVeld(LegacyPrinterHandle* handle) {
  const DWORD flags = handle->logFlags;
  TraceLine(flags, "IN NT40WriteFaxSendDataVeld");
  // Has to come before the work area is cleared: the stale check reads the heads of other files
  // into that same area, and their bytes could otherwise end up in the new file.
  NT40CleanFaxSendFilesVeld(handle);
  NT40ClearFaxWorkAreaVeld();
  NT40ClearFaxListAreaVeld();
  auto* block = handle->entry ? reinterpret_cast<VeldDeviceOptionsNt*>(handle->entry->optionBlock) : nullptr;
  if (!block || !block->faxSendData) {
    ReportIf(flags, kLevelError, 4310);
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  BYTE* dm = handle->workDevmode;
  BYTE* name = nullptr;
  NT40GetDmFaxDataNameVeld(dm, &name);
  BYTE* work = NT40GetFaxWorkAreaVeld();
  BYTE* entryArea = NT40GetFaxListAreaVeld();
  if (!name || !work || !entryArea) return 0;
  auto* nameText = reinterpret_cast<char*>(name);
  std::string path;
  if (!CreateFaxTempFile(*handle, nameText, kNtFaxPrefix, kLegacyNT) ||
      !MakeFaxTempPath(*handle, nameText, &path, kLegacyNT))
    return 0;
  TraceLine(flags, "wFaxDataName = " + textfield::Ansi(name, 8));

  std::string accepted = AcceptFaxPath(path);
  int fd = accepted.empty() ? -1 : faxfiles::CreateNew(accepted);
  if (fd < 0) {
    ReportIf(flags, kLevelError, 4314);
    SetLibraryLastError(ERROR_ACCESS_DENIED);
    ClearName(name, 8);
    return 0;
  }

  FaxSendData* data = block->faxSendData;
  // The sender texts are taken from the device mode on every write and replace what the record
  // held. The three words after them are replaced only where the device mode has the field.
  Wide(data->senderName, 41, NT40GetDmFaxFromNameVeld(dm), 41);
  Wide(data->senderTel, 31, NT40GetDmFaxFromTelNumVeld(dm), 31);
  Wide(data->senderFax, 31, NT40GetDmFaxFromFaxNumVeld(dm), 31);
  Wide(data->senderAddInfo, 211, NT40GetDmFaxFromAddInfoVeld(dm), 211);
  if (const BYTE* p = NT40GetDmFaxResVeld(dm)) data->words[kWordRes] = Get16(p);
  if (const BYTE* p = NT40GetDmFaxReportVeld(dm)) data->words[kWordReport] = Get16(p);
  if (const BYTE* p = NT40GetDmFaxAddSelfHeaderVeld(dm)) data->words[kWordOwnHeader] = Get16(p);

  VeldFaxSettings s{};
  std::memcpy(s.driverVersion, handle->driverVersion, sizeof handle->driverVersion);
  // These copies are sized by the target fields, so the arrays of FaxSendData must be at least as
  // large as their counterparts in VeldFaxSettings.
  std::memcpy(s.words, data->words, sizeof s.words);
  std::memcpy(s.text38, data->senderName, sizeof s.text38);
  std::memcpy(s.text120, data->senderTel, sizeof s.text120);
  std::memcpy(s.text182, data->senderFax, sizeof s.text182);
  std::memcpy(s.text244, data->senderAddInfo, sizeof s.text244);
  CopyText(s.text666, sizeof s.text666, textfield::Ansi(data->title, sizeof data->title));
  CopyText(s.text748, sizeof s.text748, textfield::Ansi(data->comment, sizeof data->comment));
  CopyText(s.text2094, sizeof s.text2094, textfield::Ansi(data->multiSendName, sizeof data->multiSendName));
  s.destinationCount = data->count;
  NT40FillFaxWorkAreaVeld(work, s);
  VeldFaxDestination d;
  // The first destination belongs to the head: 2154 + 598 = 2752, the head size. With an empty
  // queue nothing is filled in there and the count is what the record holds.
  if (data->first) {
    Fill(&d, *data->first);
    NT40FillFaxListAreaVeld(work + kFileFirstAt, d);
  }

  bool written = faxfiles::WriteAll(fd, work, kFileHeadSize);
  // Starts at the second record, as the first is already in the head. Each entry is built in the
  // same list area and written before the next one replaces it; the first failed write ends the
  // loop.
  for (const FaxDestination* q = data->first ? data->first->next : nullptr; written && q; q = q->next) {
    Fill(&d, *q);
    NT40FillFaxListAreaVeld(entryArea, d);
    written = faxfiles::WriteAll(fd, entryArea, kFileEntrySize);
  }
  // The result of closing replaces `written`, so a failure that shows only at the close also
  // removes the file and clears the name.
  written = faxfiles::CloseNew(fd, written);
  if (!written) {
    ReportIf(flags, kLevelError, 4315);
    faxfiles::Remove(accepted);
    ClearName(name, 8);
    SetLibraryLastError(ERROR_WRITE_FAULT);
    return 0;
  }
  return 1;
}

int Win95WriteFaxSendData(LegacyPrinterHandle* handle, VeldDeviceOptions95* block, BYTE* devmode, DWORD logFlags) {
  TraceLine(logFlags, "IN Win95WriteFaxSendData");
  Win95CleanFaxSendFilesVeld(block, logFlags);
  if (!block || !block->list) {
    ReportIf(logFlags, kLevelError, 4310);
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  BYTE* list = block->list;
  // Appending raises only the count of the block, so the count word at offset 16 of the list is
  // brought up to date here, before the list is written.
  std::memcpy(list + list95::kCount, &block->count, 2);
  if (block->record) std::memcpy(list + list95::kMultiSendName, block->record + rec95::kMultiSendName, 29);

  BYTE* field = devmode ? W95GetDmFaxFileVeld(devmode) : nullptr;
  if (!field) return 0;
  auto* name = reinterpret_cast<char*>(field);
  std::string path;
  if (!CreateFaxTempFile(*handle, name, kW95FaxPrefixBase, kLegacyW95) ||
      !MakeFaxTempPath(*handle, name, &path, kLegacyW95))
    return 0;
  // Added only after the path was made from the bare name. A base of 7 characters becomes 11 plus
  // a terminator, within the 13 bytes of the field; more than 8 would not fit.
  std::strcat(name, ".tmp");  // the field holds an 8.3 name
  TraceLine(logFlags, "cFaxFile = " + std::string(name));
  TraceLine(logFlags, "cPathName = " + path);

  // The file made when the name was taken, or the earlier one.
  std::string accepted = AcceptFaxPath(path);
  std::error_code ec;
  const bool exists = !accepted.empty() && std::filesystem::is_regular_file(Native(accepted), ec);
  int fd = exists ? faxfiles::CreateNew(accepted) : -1;
  if (fd < 0) {
    ReportIf(logFlags, kLevelError, 4314);
    SetLibraryLastError(ERROR_FILE_NOT_FOUND);
    ClearName(field, kW95FaxNameBytes);
    return 0;
  }
  bool written = faxfiles::WriteAll(fd, list, kList95Size);
  written = faxfiles::CloseNew(fd, written);
  if (!written) ReportIf(logFlags, kLevelError, 4315);
  // The registry record is stored only once the file is complete. If that fails, or the block has
  // no record, the finished file is removed too, so the device mode does not name a file whose
  // record was not saved.
  if (!written || !block->record || !Win95WriteFaxRegistryVeld(handle->printerName, block->record, logFlags)) {
    faxfiles::Remove(accepted);
    ClearName(field, kW95FaxNameBytes);
    SetLibraryLastError(ERROR_WRITE_FAULT);
    return 0;
  }
  return 1;
}

// ---- reading back ----

int NT40ReadBackFaxSendDataVeld(LegacyPrinterHandle* handle) {
  auto* block = handle->entry ? reinterpret_cast<VeldDeviceOptionsNt*>(handle->entry->optionBlock) : nullptr;
  BYTE* name = nullptr;
  NT40GetDmFaxDataNameVeld(handle->workDevmode, &name);
  // No name, no path or no file that opens means there is nothing to restore, and that counts as
  // success.
  if (!name || !name[0]) return 1;
  std::string path;
  if (!MakeFaxTempPath(*handle, reinterpret_cast<char*>(name), &path, kLegacyNT)) return 1;
  int fd = OpenForRead(path);
  if (fd < 0) return 1;
  // Reads just the part before the destination count at 2152, since the queue is not rebuilt from
  // the file.
  std::vector<BYTE> head(kFileCountAt, 0);
  long got = ReadUpTo(fd, head.data(), head.size());
  faxfiles::Close(fd);
  // A file that ends early, or a handle without send data, is a failure; the test comes before the
  // first copy, so the record is then unchanged.
  if (got != static_cast<long>(head.size()) || !block || !block->faxSendData) return 0;
  FaxSendData* data = block->faxSendData;
  // The 13 words take 26 bytes from offset 12 to 38. The sender texts that follow are not read
  // back, because the next write takes them from the device mode again.
  std::memcpy(data->words, head.data() + 12, sizeof data->words);
  // The file holds these texts as UTF-16: the title has 41 units from 666 to 748, the comment 673
  // units from 748 to 2094.
  CopyText(data->title, sizeof data->title, FromWide(head.data() + 666, 41));
  CopyText(data->comment, sizeof data->comment, FromWide(head.data() + 748, 673));
  return 1;
}

int Win95ReadBackFaxSendDataVeld(LegacyPrinterHandle* handle) {
  auto* block = handle->entry ? reinterpret_cast<VeldDeviceOptions95*>(handle->entry->optionBlock) : nullptr;
  BYTE* field = handle->workDevmode ? W95GetDmFaxFileVeld(handle->workDevmode) : nullptr;
  if (!field || !field[0]) return 1;
  std::string base = textfield::Ansi(field, kW95FaxNameBytes);
  // The field holds the name with its extension, while MakeFaxTempPath was given the bare name at
  // writing: "VEL0001.tmp" becomes "VEL0001". A name without a dot stays whole.
  base = base.substr(0, base.find('.'));
  std::string path;
  if (!MakeFaxTempPath(*handle, base.c_str(), &path, kLegacyW95)) return 1;
  int fd = OpenForRead(path);
  if (fd < 0) return 1;
  std::vector<BYTE> file(kList95Size, 0);
  long got = ReadUpTo(fd, file.data(), file.size());
  faxfiles::Close(fd);
  // The file must have the full 16271 bytes, so the offsets used below all lie in data that was
  // really read.
  if (got != static_cast<long>(file.size()) || !block || !block->list || !block->record) return 0;
  struct Move {
    size_t from, to, bytes;
  };
  // Each field has a place in the list and another in the record, with the same length in both.
  // The 6 bytes of the page field, for example, go from 15524 to 330 and end right before the
  // multi-send name in either layout.
  const Move moves[] = {{list95::kTimed, rec95::kTimed, 2},  {list95::kHour, rec95::kHour, 2},
                        {list95::kMinute, rec95::kMinute, 2}, {list95::kPages, rec95::kPages, 6},
                        {list95::kTitle, rec95::kTitle, 41},  {list95::kComment, rec95::kComment, 671},
                        {list95::kMultiSendName, rec95::kMultiSendName, 29}};
  // List and record are updated together so that they agree at the next write, which sends one to
  // the file and the other to the registry. The destinations and their count in the block are not
  // touched.
  for (const Move& m : moves) {
    std::memcpy(block->list + m.from, file.data() + m.from, m.bytes);
    std::memcpy(block->record + m.to, file.data() + m.from, m.bytes);
  }
  return 1;
}
