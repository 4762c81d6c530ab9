// The printer object's access checks and its fax work files: temporary names in the fax folder, the one-time
// file, the property file as a block, and the PJL lines that carry fax destinations into the job.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_items.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"

namespace {

constexpr int kPathLimit = 1025;
constexpr LONG kBookCapacity = 50;

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

char KeypadDigit(char c) {
  static constexpr const char* kKeys[] = {"ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
  char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  for (int k = 0; k < 8; ++k)
    if (std::strchr(kKeys[k], upper) && upper != 0) return static_cast<char>('2' + k);
  return c;
}

// The relay broadcast groups: each piece with "000" before a one-character piece and "00" before others.
std::string BroadcastGroups(const std::string& list) {
  std::string out;
  auto piece = [&](const std::string& p) { out += (p.size() == 1 ? "000" : "00") + p; };
  size_t start = 0;
  for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
    piece(list.substr(start, comma - start));
    start = comma + 1;
  }
  if (start < list.size()) piece(list.substr(start));
  return out;
}

// The module writes the work file while it extracts its device mode (size, then the device mode, which is
// discarded): 1 when the extraction went through, 0 when it did not and no file can be taken as written.
int ExtractForModuleFile(CDdmDllAdapter& adapter) {
  DWORD size = 0;
  adapter.CallExtractDevmodeEx(&size, nullptr);
  if (size == 0) return 0;
  std::vector<BYTE> discarded(size, 0);
  return adapter.CallExtractDevmodeEx(&size, discarded.data()) == kDdmOk ? 1 : 0;
}

// Items 374 and 375 go to the module in 128 bytes with the text's end, and a text item keeps no more than its
// field: a longer path would reach the driver cut, naming another file.
constexpr size_t kModuleNameBytes = 128;

bool PathFitsItem(const CDdmDataBase* data, const std::string& path, DWORD id, bool toModule) {
  if (toModule && path.size() >= kModuleNameBytes) return false;
  const DdmItemDescriptor* d = data ? data->FindDescriptor(id) : nullptr;
  return !d || d->storageType != kStAnsi || d->size <= 0 || path.size() <= static_cast<size_t>(d->size);
}

std::string Printf(const char* format, long a, long b = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

}  // namespace

bool IsPjlSafe(std::string_view text) {
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '"' || c == '\'') return false;
  }
  return true;
}

bool FaxDestinationText(const FaxAddressEntry& e, const FaxTextConversion& convert, std::string* out) {
  std::string number = Field(e.number, sizeof e.number);
  if (!IsPjlSafe(number)) return false;
  if (e.kind == 1) {
    *out = "'" + number + "'";
    return true;
  }
  std::string text;
  for (char c : number) text += KeypadDigit(c);
  if (e.sendMode == 2) {
    std::string groups = BroadcastGroups(Field(e.broadcast, sizeof e.broadcast));
    if (!IsPjlSafe(groups)) return false;
    text += Printf("{1%04ld%ld", e.relayId, e.printAtRelay == 1 ? 1 : 0) + groups + "}";
  }
  text += Printf("{2%ld}", 0);
  text += Printf("{3%ld}", e.mode == 0 ? 0 : e.mode == 1 ? 2 : 4);
  if (e.sendMode == 1) {
    std::string box = Field(e.mailboxText, sizeof e.mailboxText);
    if (!convert || !convert(box) || !IsPjlSafe(box)) return false;
    text += Printf("{4%04ld", e.mailbox) + box + "}";
  }
  if (std::string sub = Field(e.subAddress, sizeof e.subAddress); !sub.empty()) {
    if (!IsPjlSafe(sub)) return false;
    text += "{5" + sub + "}";
  }
  if (std::string password = Field(e.subPassword, sizeof e.subPassword); !password.empty()) {
    if (!convert || !convert(password) || !IsPjlSafe(password)) return false;
    text += "{6" + password + "}";
  }
  *out = std::move(text);
  return true;
}

// ---- access checks

int CDrvQvBase::CheckPermitOpen() {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::CheckPermitOpen()", owner_, logFlags_);
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName_, &printer, &defaults)) {
    scope.Trace(u"Printer All Access : NG");
    return 0;
  }
  ClosePrinter(printer);
  scope.Trace(u"Printer All Access : OK");
  return 1;
}

int CDrvQvBase::CheckPermitReg() {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::CheckPermitReg()", owner_, logFlags_);
  std::string path = std::string("System\\CurrentControlSet\\Control\\Print\\Printers\\") + printerName_;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, &key) !=
      ERROR_SUCCESS) {
    scope.Trace(u"Registry Read/Write Access : NG");
    return 0;
  }
  RegCloseKey(key);
  scope.Trace(u"Registry Read/Write Access : OK");
  return 2;
}

// ---- temporary names

int CDrvQvBase::GetFaxFilePath(std::string& path) {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::GetFaxFilePath()", owner_, logFlags_);
  if (applicationValue_ == 3) return GetFaxFilePathEX(path);
  path = faxfiles::NewFile(faxfiles::Place::kFirstUsable);
  if (path.empty()) return 0;
  scope.TracePair(u"FilePath", plat::AnsiToUtf16(path));
  return 1;
}

int CDrvQvBase::GetFaxFilePathEX(std::string& path) {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::GetFaxFilePathEX()", owner_, logFlags_);
  path = faxfiles::NewFile(faxfiles::Place::kWindowsTemp);
  if (path.empty()) return 0;
  scope.TracePair(u"FilePath", plat::AnsiToUtf16(path));
  return 1;
}

// ---- the property file

int CDrvQvBase::CreateVexoPropFile() {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::CreateVexoPropFile()", owner_, logFlags_);
  std::vector<char> stored(kPathLimit, 0);
  if (!GetData(stored.data(), kPathLimit, 374)) return 0;
  propertyFile_ = stored.data();
  std::string path;
  if (!propertyFile_.empty()) {
    path = faxfiles::Accept(propertyFile_);
    if (path.empty()) scope.Trace(u"Path outside the fax folder; a new one is used.");
  }
  const bool made = path.empty();
  if (made && !GetFaxFilePath(path)) {
    scope.Trace(u"Cannot got path.");
    return 0;
  }
  auto* adapter = dynamic_cast<CDdmDllAdapter*>(masterData_);
  const bool moduleWrites = adapter && adapter->capabilities().extractDevmodeEx;
  if (!PathFitsItem(masterData_, path, 374, moduleWrites)) {
    if (made) faxfiles::Remove(path);
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  propertyFile_ = path;

  if (moduleWrites) {
    // The module writes the file itself while it extracts its device mode.
    if (!MergeFaxAddressEntry()) {
      scope.TraceResult(u"Result", 0);
      return 0;
    }
    std::vector<char> other(kPathLimit, 0);
    GetData(other.data(), kPathLimit, 375);
    std::string remembered = other.data();
    SetData("", 375);
    if (kind_ != 102) WriteItemPair("", 128, 375);
    SetData(path.c_str(), 374);
    WriteItemPair(path.c_str(), 128, 374);
    const int written = ExtractForModuleFile(*adapter);
    SetData(remembered.c_str(), 375);
    WriteItemPair(remembered.c_str(), 128, 375);
    scope.TraceResult(u"Result", written);
    return written;
  }

  HGLOBAL nonDevice = 0;
  DWORD nonDeviceSize = 0;
  BYTE* tmb = nullptr;
  DWORD tmbSize = 0;
  std::vector<BYTE> book;
  DWORD bookSize = 0;
  int built = BuildNonDevBlock(&nonDevice, &nonDeviceSize);
  built = built && BuildTmbInfoBlock(&tmb, &tmbSize);
  std::unique_ptr<BYTE[]> tmbOwner(tmb);
  GetFaxAddressMem(&book, &bookSize);
  auto release = [&] {
    if (nonDevice) GlobalFree(nonDevice);
  };
  if (!built) {
    release();
    scope.Trace(u"Write error.");
    return 0;
  }
  int file = faxfiles::CreateNew(path);
  if (file < 0) {
    release();
    scope.Trace(u"Invalid file handle.");
    return 0;
  }
  const BYTE* head = static_cast<const BYTE*>(GlobalLock(nonDevice));
  bool written = head && nonDeviceSize <= GlobalSize(nonDevice) && faxfiles::WriteAll(file, head, nonDeviceSize) &&
                 faxfiles::WriteAll(file, tmb, tmbSize) && faxfiles::WriteAll(file, book.data(), book.size());
  if (head) GlobalUnlock(nonDevice);
  written = faxfiles::CloseNew(file, written);
  release();
  if (!written) {
    scope.Trace(u"Write error.");
    return 0;
  }
  int result = SetData(path.c_str(), 374);
  scope.TraceResult(u"Result", result);
  return result;
}

// ---- the one-time file

int CDrvQvBase::CreateOneTimeFile() {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::CreateOneTimeFile()", owner_, logFlags_);
  if (kind_ != 101 && kind_ != 102) return 1;
  if (kind_ == 102) {
    SHORT job = 0;
    if (!GetData(&job, 334)) return 0;
    if (job != 5) return 1;
  }
  std::vector<char> stored(kPathLimit, 0);
  if (!GetData(stored.data(), kPathLimit, 375)) return 0;
  oneTimeFile_ = stored.data();
  std::string path;
  if (!oneTimeFile_.empty()) {
    path = faxfiles::Accept(oneTimeFile_);
    if (path.empty()) scope.Trace(u"Path outside the fax folder; a new one is used.");
  }
  const bool made = path.empty();
  if (made && !GetFaxFilePath(path)) return 0;
  auto* adapter = dynamic_cast<CDdmDllAdapter*>(masterData_);
  const bool moduleWrites = kind_ == 101 && adapter && adapter->capabilities().extractDevmodeEx;
  if (!PathFitsItem(masterData_, path, 375, moduleWrites)) {
    if (made) faxfiles::Remove(path);
    return 0;
  }
  oneTimeFile_ = path;

  if (moduleWrites) {
    if (!MergeFaxAddressEntry()) {
      scope.TraceResult(u"Result", 0);
      return 0;
    }
    std::vector<char> other(kPathLimit, 0);
    GetData(other.data(), kPathLimit, 374);
    std::string remembered = other.data();
    SetData("", 374);
    WriteItemPair("", 128, 374);
    SetData(path.c_str(), 375);
    WriteItemPair(path.c_str(), 128, 375);
    const int written = ExtractForModuleFile(*adapter);
    SetData(remembered.c_str(), 374);
    WriteItemPair(remembered.c_str(), 128, 374);
    scope.TraceResult(u"Result", written);
    return written;
  }

  std::vector<BYTE> block;
  DWORD blockSize = 0;
  GetFaxAddressMem(&block, &blockSize);
  // The failure texts are the property file's; the one-time file only answers 0.
  int file = faxfiles::CreateNew(path);
  if (file < 0) return 0;
  bool written = kind_ == 101 ? faxfiles::WriteAll(file, block.data(), block.size())
                              : WriteFaxXPJLCommand(file, block.data(), blockSize) == 1;
  written = faxfiles::CloseNew(file, written);
  if (!written) return 0;
  // A file whose path the driver data does not take is no one-time file.
  const int result = SetData(path.c_str(), 375);
  scope.TraceResult(u"Result", result);
  return result;
}

// ---- the property file as a block

int CDrvQvBase::ReadPropFileBlock(HGLOBAL* block, DWORD* size) {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::ReadPropFileBlock()", owner_, logFlags_);
  if (!block || !size) return 0;
  *block = 0;
  *size = 0;
  std::vector<char> stored(kPathLimit, 0);
  if (!GetData(stored.data(), kPathLimit, 374)) return 0;
  if (!stored[0]) return -1;
  std::string path = faxfiles::Accept(stored.data());
  if (path.empty()) {
    scope.Trace(u"Path outside the fax folder.");
    return 0;
  }
  int file = faxfiles::OpenOrCreateForRead(path);
  if (file < 0) return 0;
  struct stat st {};
  if (::fstat(file, &st) != 0 || st.st_size < 0 || st.st_size > 0x7FFFFFF0) {
    faxfiles::Close(file);
    return 0;
  }
  DWORD n = static_cast<DWORD>(st.st_size);
  HGLOBAL mem = GlobalAlloc(GHND, static_cast<SIZE_T>(n) + 4);
  BYTE* bytes = mem ? static_cast<BYTE*>(GlobalLock(mem)) : nullptr;
  if (!bytes) {
    if (mem) GlobalFree(mem);
    faxfiles::Close(file);
    return 0;
  }
  DWORD got = 0;
  while (got < n) {
    ssize_t r = ::read(file, bytes + 4 + got, n - got);
    if (r <= 0) break;
    got += static_cast<DWORD>(r);
  }
  faxfiles::Close(file);
  std::memcpy(bytes, &got, 4);
  GlobalUnlock(mem);
  *block = mem;
  *size = got + 4;
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CDrvQvBase::WritePropFileBlock(const HGLOBAL* block) {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::WritePropFileBlock()", owner_, logFlags_);
  if (!block || !*block) return 0;
  std::vector<char> stored(kPathLimit, 0);
  if (!GetData(stored.data(), kPathLimit, 374)) return 0;
  if (!stored[0]) return -1;
  std::string path = faxfiles::Accept(stored.data());
  if (path.empty()) {
    scope.Trace(u"Path outside the fax folder.");
    return 0;
  }
  SIZE_T capacity = GlobalSize(*block);
  const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(*block));
  if (!bytes) return 0;
  DWORD n = 0;
  if (capacity >= 4) std::memcpy(&n, bytes, 4);
  // The count must describe bytes the block holds.
  if (capacity < 4 || n > capacity - 4) {
    GlobalUnlock(*block);
    return 0;
  }
  int file = faxfiles::CreateNew(path);
  bool ok = file >= 0 && ::ftruncate(file, static_cast<off_t>(n)) == 0 && ::lseek(file, 0, SEEK_SET) == 0 &&
            faxfiles::WriteAll(file, bytes + 4, n);
  GlobalUnlock(*block);
  ok = faxfiles::CloseNew(file, ok);
  if (!ok) return 0;
  SetData(path.c_str(), 374);
  savedFile_ = path;
  scope.TraceResult(u"Result", 1);
  return 1;
}

// ---- PJL lines of the fax destinations

int CDrvQvBase::WriteFaxXPJLCommand(int file, const BYTE* block, DWORD size) {
  Sleep(0);
  CTraceScope scope(u"", u"CDrvQvBase::WriteFaxXPJLCommand()", owner_, logFlags_);
  if (!block || size < fax_memory::kHeader) return 0;
  SHORT stored = 0;
  std::memcpy(&stored, block + fax_memory::kCountAt, 2);
  LONG count = std::clamp<LONG>(stored, 0, kBookCapacity);
  if (count == 0) return 1;
  if (fax_memory::kHeader + sizeof(FaxAddressEntry) * static_cast<size_t>(count) > size) return 0;
  FaxTextConversion convert = [this](std::string& text) { return masterData_ && masterData_->GetAuxText(text) != 0; };
  for (LONG i = 0; i < count; ++i) {
    FaxAddressEntry e{};
    std::memcpy(&e, block + fax_memory::kHeader + sizeof e * static_cast<size_t>(i), sizeof e);
    std::string destination;
    if (!FaxDestinationText(e, convert, &destination)) {
      scope.Trace(u"Destination refused.");
      return 0;
    }
    std::string line = "@PJL SET JOBATTR=\"@FAEN=" + destination + "\"\n";
    if (!faxfiles::WriteAll(file, line.data(), line.size())) return 0;
  }
  bool older = typeDetail_ < 1001;
  SHORT delayed = 0, hour = 0, minute = 0;
  GetData(&delayed, older ? 520 : 0xC006);
  GetData(&hour, older ? 521 : 0xC007);
  GetData(&minute, older ? 522 : 0xC008);
  if (delayed != 1) return 1;
  std::string line = "@PJL SET JOBATTR=\"@DESE=" + Printf("%02ld:%02ld", hour, minute) + "\"\n";
  int result = faxfiles::WriteAll(file, line.data(), line.size()) ? 1 : 0;
  scope.TraceResult(u"Result", result);
  return result;
}
