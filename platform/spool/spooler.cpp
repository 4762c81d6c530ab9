// Printers, printer handles, the default printer, drivers and ports.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/machine/journal.h"
#include "platform/machine/parsed_file.h"
#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/spool/spool_internal.h"
#include "platform/win/settingchange.h"

namespace plat::spool {

namespace {

// Handle values are this base plus a counter, so the first one is 0x5F000001. They serve as map
// keys and are not turned into addresses, and null cannot be one of them.
constexpr uintptr_t kHandleBase = 0x5F000000;

// Guards both the table and g_nextHandle. The functions below hold it just for their table access
// and hand out copies, so no reference into the map outlives the lock.
std::mutex g_handlesMutex;
std::map<uintptr_t, HandleInfo>& Handles() {
  static std::map<uintptr_t, HandleInfo> handles;
  return handles;
}
// Counts up and is not wound back on close, so the value of a closed handle is not handed to
// another printer while an old copy of it is still around.
uintptr_t g_nextHandle = 1;

}  // namespace

// Stores a copy of `info` without asking whether the printer exists; callers load the printer
// first and pass its installed name.
HANDLE NewPrinterHandle(const HandleInfo& info) {
  std::lock_guard<std::mutex> lock(g_handlesMutex);
  uintptr_t id = kHandleBase + g_nextHandle++;
  Handles()[id] = info;
  return reinterpret_cast<HANDLE>(id);
}

// Answers a copy, so the caller may go on using it after another thread has closed the same
// handle.
std::optional<HandleInfo> LookupPrinterHandle(HANDLE h) {
  std::lock_guard<std::mutex> lock(g_handlesMutex);
  auto it = Handles().find(reinterpret_cast<uintptr_t>(h));
  if (it == Handles().end()) return std::nullopt;
  return it->second;
}

// False for a handle that is not in the table, which covers null and a second close. AddPrinterW
// relies on this when it passes a null handle.
bool ClosePrinterHandle(HANDLE h) {
  std::lock_guard<std::mutex> lock(g_handlesMutex);
  return Handles().erase(reinterpret_cast<uintptr_t>(h)) > 0;
}

// A handle keeps a name and not a record. If the printer is deleted after the open, the handle
// stays in the table until it is closed, but this call then fails with ERROR_INVALID_PRINTER_NAME.
// `info` is written only on success.
std::shared_ptr<const Printer> PrinterOfHandle(HANDLE h, HandleInfo* info) {
  auto hi = LookupPrinterHandle(h);
  if (!hi) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto p = LoadPrinter(hi->name);
  if (!p) {
    // StoreFailed speaks of this thread's last read of the printers, so it is asked directly after
    // LoadPrinter, before another read can change its answer.
    SetLastError(StoreFailed() ? StoreFailureCode() : ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  if (info) *info = *hi;
  return p;
}

std::u16string PrinterKeyPath(std::u16string_view printerName) {
  // A connection name holds backslashes, which separate subkeys in a registry path, so the name
  // goes in escaped. EscapeName works on UTF-8, hence the conversion there and back.
  return u"System\\CurrentControlSet\\Control\\Print\\Printers\\" + ToUtf16(EscapeName(ToUtf8(printerName)));
}

namespace {

// A driver whose name cannot be a key name ("\\" in it, or past the registry's 255 characters) has no key.
bool DriverHasKey(const Driver& d) {
  // DriverKeyPath appends the name as it is, unlike a printer's name, so a backslash would split
  // it into nested keys.
  return d.name.find(u'\\') == std::u16string::npos && d.name.size() <= plat::reg::kKeyNameMax;
}

// "Windows 4.0" drivers sit directly below Drivers, the others below a version key: "Office Laser
// PCL" for "Windows NT x86" ends in Drivers\Version-3\Office Laser PCL. Call it only when
// DriverHasKey holds.
std::u16string DriverKeyPath(const Driver& d) {
  if (d.platform == u"Windows 4.0")
    return u"System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\" + d.name;
  return u"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\" + d.platform + u"\\Drivers\\Version-" +
         (d.cVersion() == 3 ? u"3" : u"2") + u"\\" + d.name;
}

LONG SetString(HKEY key, const char16_t* name, const std::u16string& value) {
  // The size is in bytes and counts the terminating NUL, which c_str() guarantees: "RAW" is stored
  // as (3 + 1) * 2 = 8 bytes.
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * 2));
}

// The driver's main file in the spooler's driver folder; empty when printers.json names none it may place.
std::string DriverFilePath(const Driver& d) {
  // The file name comes from the record, so one with a separator, or "." or "..", would lead out
  // of the driver folder. The callers take the empty answer as "nothing to place", not as an
  // error.
  if (d.file.empty() || d.file.find_first_of(u"/\\") != std::u16string::npos || d.file == u"." || d.file == u"..")
    return {};
  std::string dir = plat::MachinePath(plat::SystemFolderRelative());
  // Drivers of "Windows 4.0" lie in the system folder itself; the others go into the version 3
  // folder below spool/drivers.
  if (d.platform != u"Windows 4.0") dir += "/spool/drivers/w32x86/3";
  return dir + "/" + ToUtf8(d.file);
}

// The one form of the sidecar, used both to write it and to compare it as a whole. Adding or
// changing a field here makes existing sidecars differ, so they are written again at the next
// upkeep.
nlohmann::json DriverVersionOf(const Driver& d) {
  return {{"fileVersion", d.version}, {"productVersion", d.version}, {"fileType", 3}, {"fileSubtype", 1}};
}

// The file and its version sidecar both in place (the usual case): two stats. A version of the sidecar found
// to hold the driver's version is not compared again.
bool DriverFileInPlace(const std::string& file, const Driver& d) {
  struct stat st {};
  auto current = plat::ReadJsonFileShared(file + ".version.json");
  // lstat does not follow links, so a symbolic link under the driver's name does not count as the
  // file. This runs before the shortcut below, so a deleted driver file is noticed even when its
  // sidecar has not changed.
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  struct Matched {
    // Holding the pointer keeps the parsed sidecar alive, so its address cannot be reused by a
    // newer one and be mistaken for it in the comparison below.
    std::shared_ptr<const plat::JsonFile> sidecar;
    std::string version;
  };
  thread_local Matched matched;
  // Compares addresses, not contents. One match is remembered per thread, so threads need no lock,
  // and going back and forth between two drivers only costs a full comparison each time.
  if (current == matched.sidecar && d.version == matched.version) return true;
  if (!current->valid || current->value != DriverVersionOf(d)) return false;
  matched = Matched{current, d.version};
  return true;
}

}  // namespace

// The driver's main file in the spooler's driver folder, with the version resource printers.json names.
bool EnsureDriverFile(const Driver& d) {
  const std::string file = DriverFilePath(d);
  // A driver without a file to place needs no work and counts as success.
  if (file.empty()) return true;
  if (DriverFileInPlace(file, d)) return true;
  const nlohmann::json want = DriverVersionOf(d);
  const std::string sidecar = file + ".version.json";
  auto current = plat::ReadJsonFileShared(sidecar);
  // A link in the driver folder is neither read nor written over.
  if (current->unreadable || !plat::NoLinkInMachineFolder(file)) return false;
  std::error_code ec;
  // The error code is not tested here: if the folder could not be made, creating the file in it
  // fails below and gives the answer.
  fs::create_directories(fs::path(file).parent_path(), ec);
  // The placed file is empty, and its version is told by the sidecar alone. A file that is already
  // there keeps its contents.
  if (!fs::exists(file, ec) && !plat::callfiles::CreateEmpty(file, 0600)) return false;
  return (current->valid && current->value == want) || WriteJsonFileAtomic(sidecar, want);
}

namespace {

// The keys the record implies, where missing; the first failure's code.
DWORD MakePrinterKeys(const Printer& p) {
  LONG rc = ERROR_SUCCESS;
  // Remembers the first failure and lets later writes go on without hiding it. What they wrote is
  // dropped by the savepoint in EnsurePrinterKeys.
  auto keep = [&rc](LONG r) {
    if (rc == ERROR_SUCCESS) rc = r;
  };
  const std::u16string path = PrinterKeyPath(p.name);
  HKEY key = nullptr;
  LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, &key);
  if (opened == ERROR_SUCCESS) {
    DWORD type = 0;
    // Asks only whether the value exists, so neither a buffer nor a size is passed.
    const LONG named = RegQueryValueExW(key, u"Name", nullptr, &type, nullptr, nullptr);
    // A key made before the printer was known (by a test's printer data) gets its names now.
    if (named == ERROR_FILE_NOT_FOUND) {
      keep(SetString(key, u"Name", p.name));
      keep(SetString(key, u"Printer Driver", p.driver.name));
    } else if (named != ERROR_SUCCESS) {
      keep(named);
    }
    RegCloseKey(key);
  } else if (opened != ERROR_FILE_NOT_FOUND) {
    // Only "not found" may lead to creating the key. With another failure the state of the key is
    // unknown, so nothing is written.
    return static_cast<DWORD>(opened);
  } else if ((rc = RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                   nullptr)) == ERROR_SUCCESS) {
    // The printer's own key names the printer and its driver.
    keep(SetString(key, u"Name", p.name));
    keep(SetString(key, u"Printer Driver", p.driver.name));
    RegCloseKey(key);
    HKEY data = nullptr;
    // PrinterDriverData is made even when the record seeds nothing, so that a new printer has its
    // data key.
    keep(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (path + u"\\PrinterDriverData").c_str(), 0, nullptr, 0,
                         KEY_ALL_ACCESS, nullptr, &data, nullptr));
    // The handle is still null when the creation failed.
    if (data) RegCloseKey(data);
    // Runs only for a key made just now. On an existing key, values that programs have changed or
    // deleted are therefore not brought back from the record.
    for (const DataSeed& d : p.data) {
      HKEY k = nullptr;
      if (d.key.empty()) continue;
      const LONG made = RegCreateKeyExW(HKEY_LOCAL_MACHINE, (path + u"\\" + d.key).c_str(), 0, nullptr, 0,
                                        KEY_ALL_ACCESS, nullptr, &k, nullptr);
      keep(made);
      // Without the key there is nothing to write into or close; `keep` has the reason already,
      // and the other seeds are still tried.
      if (made != ERROR_SUCCESS) continue;
      keep(RegSetValueExW(k, d.name.c_str(), 0, d.type, d.data.data(), static_cast<DWORD>(d.data.size())));
      RegCloseKey(k);
    }
  }
  // Also catches a failed creation of the printer's key, whose code was assigned to `rc` in the
  // condition above.
  if (rc != ERROR_SUCCESS) return static_cast<DWORD>(rc);

  // Not an error: such a printer works without a driver key, and RegistryKeysInPlace makes the
  // same exception.
  if (!DriverHasKey(p.driver)) return ERROR_SUCCESS;
  const std::u16string dpath = DriverKeyPath(p.driver);
  opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, dpath.c_str(), 0, KEY_READ, &key);
  if (opened == ERROR_SUCCESS) {
    // An existing driver key is left as it is, even where it differs from this record, since
    // several printers can share one driver.
    RegCloseKey(key);
    return ERROR_SUCCESS;
  }
  if (opened != ERROR_FILE_NOT_FOUND) return static_cast<DWORD>(opened);
  rc = RegCreateKeyExW(HKEY_LOCAL_MACHINE, dpath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return static_cast<DWORD>(rc);
  keep(SetString(key, u"Driver", p.driver.file));
  keep(SetString(key, u"Data File", p.driver.dataFile));
  keep(SetString(key, u"Configuration File", p.driver.configFile));
  keep(SetString(key, u"Help File", p.driver.helpFile));
  keep(SetString(key, u"Monitor", p.driver.monitor));
  keep(SetString(key, u"Datatype", p.driver.defaultDataType));
  // Builds the REG_MULTI_SZ form, each name with its NUL and one more NUL at the end. {"X.INI"}
  // gives 5 + 1 + 1 = 7 units, or 14 bytes; an empty list gives the single NUL.
  std::u16string deps;
  for (const auto& f : p.driver.dependentFiles) deps += f + u'\0';
  deps += u'\0';
  keep(RegSetValueExW(key, u"Dependent Files", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(deps.data()),
                      static_cast<DWORD>(deps.size() * 2)));
  DWORD version = p.driver.cVersion();
  keep(RegSetValueExW(key, u"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&version), 4));
  RegCloseKey(key);
  return static_cast<DWORD>(rc);
}

}  // namespace

// Works in three steps: a check that only reads, the keys under one savepoint, then the driver's
// files. The usual open ends after the first step and so does not ask for the write lock.
DWORD EnsurePrinterKeys(const Printer& p) {
  if (PrinterKeysInPlace(p)) return ERROR_SUCCESS;
  {
    plat::journal::Untracked upkeep;
    DWORD error = ERROR_SUCCESS;
    {
      // One savepoint: a write that fails leaves nothing of the others.
      db::Op op(true);
      if (!op.db()) return op.error();
      error = MakePrinterKeys(p);
      // A failed key write tells Done to drop the savepoint and keeps its own code. Only when the
      // keys went well and Done itself fails is a code made up for it.
      if (!op.Done(error == ERROR_SUCCESS) && error == ERROR_SUCCESS) error = db::WriteFailure(ERROR_CANTWRITE);
    }
    // Stands after the inner block because the savepoint has to be closed before the work around
    // it is finished. An earlier error is not overwritten.
    if (!upkeep.Finish() && error == ERROR_SUCCESS) error = db::WriteFailure(ERROR_WRITE_FAULT);
    if (error != ERROR_SUCCESS) return error;
  }
  // The driver's files once its keys are kept.
  plat::journal::Untracked files;
  // Files are not covered by the database's rollback. Placing them last means that a failed key
  // write leaves no new driver file behind.
  return EnsureDriverFile(p.driver) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

namespace {

// Printers whose keys this thread found in place, with the connection and the database's generation then:
// while the connection answers the same generation nothing was changed, and the keys are not looked at again.
struct KeysFound {
  // A generation is compared only together with its connection's serial number, so an entry from
  // an earlier connection does not match by chance.
  uint64_t connection = 0;
  db::Connection::Generation generation;
  std::u16string printer;
};

// Has to agree with MakePrinterKeys on what "in place" means. If it asked for something that
// function does not make, the upkeep would run at every open. A read that fails also answers
// false, and MakePrinterKeys then meets the failure and reports its code.
bool RegistryKeysInPlace(const Printer& p) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, PrinterKeyPath(p.name).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  DWORD type = 0;
  const bool named = RegQueryValueExW(key, u"Name", nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(key);
  // A key without "Name" is one that MakePrinterKeys still has to complete, so the key alone is
  // not enough.
  if (!named) return false;
  if (!DriverHasKey(p.driver)) return true;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, DriverKeyPath(p.driver).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

bool PrinterKeysInPlace(const Printer& p) {
  const std::string file = DriverFilePath(p.driver);
  // Checked on every call, outside the remembered list: a change to the driver's files does not
  // show in the database's generation.
  if (!file.empty() && !DriverFileInPlace(file, p.driver)) return false;
  // The generation is read in the snapshot the keys are looked at in.
  db::Op op(false);
  // Without a database there is no generation to remember by, so the registry is simply asked.
  if (!op.db()) return RegistryKeysInPlace(p);
  const uint64_t connection = op.db()->Serial();
  const db::Connection::Generation generation = op.db()->CurrentGeneration();
  // One list per thread, so it needs no lock.
  thread_local std::vector<KeysFound> found;
  for (const KeysFound& f : found)
    if (f.connection == connection && f.generation == generation && f.printer == p.name) return op.Done(true);
  if (!RegistryKeysInPlace(p)) {
    // The read itself went well although the answer is no, so the operation is closed as done. A
    // missing key is not remembered and is looked for again next time.
    op.Done(true);
    return false;
  }
  // Keeps at most eight entries: the ninth pushes out the oldest, which is also how entries of
  // outdated generations disappear.
  if (found.size() >= 8) found.erase(found.begin());
  found.push_back(KeysFound{connection, generation, p.name});
  // If closing the read fails the answer is "not in place", and EnsurePrinterKeys goes on to the
  // upkeep.
  return op.Done(true);
}

BYTE* Packer::Reserve(size_t n) {
  // The offset advances below whether or not there is a buffer, so the measuring pass and the
  // writing pass reach the same total. There is no bounds check here; PackInto has compared the
  // sizes before.
  BYTE* at = buf_ ? buf_ + next_ : nullptr;
  // Rounds up to a multiple of 8, so 10 bytes take 16 and 0 bytes take none. As the start is
  // rounded too, blocks begin at multiples of 8 from the start of the buffer.
  next_ += (n + 7) & ~size_t(7);
  return at;
}

LPWSTR Packer::String(std::u16string_view s) {
  // Counts the NUL: "A4" needs (2 + 1) * 2 = 6 bytes and takes 8. An empty string still takes 8
  // and gets a pointer to its NUL, not a null pointer.
  BYTE* at = Reserve((s.size() + 1) * 2);
  if (!at) return nullptr;
  LPWSTR w = reinterpret_cast<LPWSTR>(at);
  std::copy(s.begin(), s.end(), w);
  w[s.size()] = 0;
  return w;
}

LPWSTR Packer::MultiString(const std::vector<std::u16string>& list) {
  // Lays the strings end to end, each with its NUL, and a last NUL closes the list: {"A", "BC"} is
  // 2 + 3 + 1 = 6 units, or 12 bytes, and takes 16. An empty list becomes a single NUL.
  std::u16string all;
  for (const auto& s : list) all += s + u'\0';
  BYTE* at = Reserve((all.size() + 1) * 2);
  if (!at) return nullptr;
  LPWSTR w = reinterpret_cast<LPWSTR>(at);
  std::copy(all.begin(), all.end(), w);
  w[all.size()] = 0;
  return w;
}

// `fill` runs twice and has to reserve the same amounts both times, because the second pass writes
// without further checks. With 20 fixed bytes and the string "A4", the string starts at 24 and 32
// bytes are needed.
BOOL PackInto(BYTE* buffer, DWORD cbBuf, LPDWORD pcbNeeded, size_t fixed,
              const std::function<void(Packer&, BYTE*)>& fill) {
  if (!pcbNeeded) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Packer measure(nullptr, fixed);
  fill(measure, nullptr);
  size_t need = measure.Needed();
  *pcbNeeded = static_cast<DWORD>(need);
  // The needed size has been answered by now, so a caller can ask with a null buffer first. A null
  // buffer is refused whatever cbBuf says, unless nothing is needed.
  if (need > cbBuf || (!buffer && need > 0)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // An empty list succeeds even without a buffer, so the buffer must not be touched here.
  if (need == 0) return TRUE;
  // Clears the padding of records and the gaps left by rounding, so the caller does not get
  // leftover bytes in them.
  std::memset(buffer, 0, need);
  Packer write(buffer, fixed);
  fill(write, buffer);
  return TRUE;
}

namespace {

// The default printer's name from WIN.INI, empty when none.
std::u16string DefaultPrinterName() {
  std::vector<WCHAR> buf(1024, 0);
  GetProfileStringW(u"windows", u"device", u"", buf.data(), static_cast<DWORD>(buf.size()));
  std::u16string dev(buf.data());
  // The value has the form SetDefaultPrinterOnce writes: "Office A4,winspool,USB001" gives "Office
  // A4". Local names hold no comma, so the first one ends the name. Without a comma the whole
  // value is the name.
  return dev.substr(0, dev.find(u','));
}

DEVMODEW* PackDevmode(Packer& pk, const std::vector<BYTE>& dm) {
  BYTE* at = pk.Reserve(dm.size());
  if (at) std::memcpy(at, dm.data(), dm.size());
  return reinterpret_cast<DEVMODEW*>(at);
}

// Answers 0 for an unknown level, which GetPrinterW uses as its level check. A level added here
// also needs its case in PackPrinter, otherwise its record stays zeroed.
size_t RecordSize(DWORD level) {
  switch (level) {
    case 1: return sizeof(PRINTER_INFO_1W);
    case 2: return sizeof(PRINTER_INFO_2W);
    case 4: return sizeof(PRINTER_INFO_4W);
    case 5: return sizeof(PRINTER_INFO_5W);
    case 8: return sizeof(PRINTER_INFO_8W);
    case 9: return sizeof(PRINTER_INFO_9W);
    default: return 0;
  }
}

// A device mode that cannot be read sets `unread`.
void PackPrinter(Packer& pk, BYTE* rec, DWORD level, const Printer& p, DWORD& unread) {
  // True in the writing pass. Strings are reserved in both passes and only the copy of the record
  // depends on this; skipping a string in one pass would break the measured size.
  const bool w = rec != nullptr;
  switch (level) {
    case 1: {
      PRINTER_INFO_1W r{};
      r.Flags = PRINTER_ENUM_ICON8;
      r.pDescription = pk.String(p.name + u"," + p.driver.name + u"," + p.location);
      r.pName = pk.String(p.name);
      r.pComment = pk.String(p.comment);
      if (w) std::memcpy(rec, &r, sizeof r);
      break;
    }
    case 2: {
      PRINTER_INFO_2W r{};
      // A printer without a server gets a null pointer and takes no space, in both passes alike.
      r.pServerName = p.server.empty() ? nullptr : pk.String(p.server);
      r.pPrinterName = pk.String(p.name);
      r.pShareName = pk.String(p.share);
      r.pPortName = pk.String(p.port);
      r.pDriverName = pk.String(p.driver.name);
      r.pComment = pk.String(p.comment);
      r.pLocation = pk.String(p.location);
      // The measuring pass takes the driver's default for its length and leaves the stored device
      // mode unread. The stored one has to be of that same length, or the strings after it would
      // move past the measured size.
      r.pDevMode = PackDevmode(pk, w ? PrinterDefaultDevmode(p, unread) : p.defaultDevmode);
      r.pSepFile = pk.String(u"");
      r.pPrintProcessor = pk.String(u"WinPrint");
      r.pDatatype = pk.String(p.driver.defaultDataType);
      r.pParameters = pk.String(u"");
      r.pSecurityDescriptor = nullptr;
      r.Attributes = p.attributes;
      r.Priority = 1;
      r.DefaultPriority = 0;
      r.Status = p.status;
      r.cJobs = p.jobs;
      if (w) std::memcpy(rec, &r, sizeof r);
      break;
    }
    case 4: {
      PRINTER_INFO_4W r{};
      r.pPrinterName = pk.String(p.name);
      r.pServerName = p.server.empty() ? nullptr : pk.String(p.server);
      r.Attributes = p.attributes;
      if (w) std::memcpy(rec, &r, sizeof r);
      break;
    }
    case 5: {
      PRINTER_INFO_5W r{};
      r.pPrinterName = pk.String(p.name);
      r.pPortName = pk.String(p.port);
      r.Attributes = p.attributes;
      r.DeviceNotSelectedTimeout = 15000;
      r.TransmissionRetryTimeout = 45000;
      if (w) std::memcpy(rec, &r, sizeof r);
      break;
    }
    case 8: {
      PRINTER_INFO_8W r{PackDevmode(pk, w ? PrinterDefaultDevmode(p, unread) : p.defaultDevmode)};
      if (w) std::memcpy(rec, &r, sizeof r);
      break;
    }
    // Level 9 gives the calling user's default, where level 8 gives the printer's own.
    case 9: {
      PRINTER_INFO_9W r{PackDevmode(pk, w ? UserDefaultDevmode(p, unread) : p.defaultDevmode)};
      if (w) std::memcpy(rec, &r, sizeof r);
      break;
    }
  }
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

BOOL EnumPrintersW(DWORD flags, LPWSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded,
                   LPDWORD pcReturned) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  if (!pcbNeeded || !pcReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcReturned = 0;
  if (level != 1 && level != 2 && level != 4 && level != 5) {
    *pcbNeeded = 0;
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  const bool nt = plat::GetMachineInfo().platformId != 1;
  bool local = flags & PRINTER_ENUM_LOCAL;
  // On platform 1 the local flag brings in connections as well; elsewhere they have to be asked
  // for by their own flag.
  bool connections = (flags & PRINTER_ENUM_CONNECTIONS) || (local && !nt);
  if (flags & PRINTER_ENUM_NAME) {
    std::u16string n = name ? std::u16string(name) : std::u16string();
    std::u16string self = u"\\\\" + ToUtf16(plat::GetMachineInfo().computerName);
    // With PRINTER_ENUM_NAME only this machine can be asked: an empty name or its own, such as
    // "\\PC1" on a computer named PC1. Both then list the local printers.
    if (!n.empty() && !NamesEqual(n, self)) {
      *pcbNeeded = 0;
      SetLastError(ERROR_INVALID_NAME);
      return FALSE;
    }
    local = true;
  }
  std::vector<const Printer*> list;
  std::u16string def = (flags & PRINTER_ENUM_DEFAULT) ? DefaultPrinterName() : std::u16string();
  // `list` holds plain pointers into these records, so `all` has to stay alive until the packing
  // is done.
  const auto all = SharedPrinters();
  // Without this test a store that cannot be read would look like a machine with no printers.
  if (StoreFailed()) {
    *pcbNeeded = 0;
    SetLastError(StoreFailureCode());
    return FALSE;
  }
  for (const Printer& p : *all) {
    bool net = p.attributes & PRINTER_ATTRIBUTE_NETWORK;
    // The default flag replaces the choice by kind: only the printer named in WIN.INI is taken,
    // whether local or connected.
    bool take = (flags & PRINTER_ENUM_DEFAULT) ? NamesEqual(p.name, def) : (net ? connections : local);
    if (take) list.push_back(&p);
  }
  const size_t rs = RecordSize(level);
  DWORD unread = ERROR_SUCCESS;
  BOOL ok = PackInto(buffer, cbBuf, pcbNeeded, rs * list.size(), [&](Packer& pk, BYTE* recs) {
    for (size_t i = 0; i < list.size(); ++i)
      PackPrinter(pk, recs ? recs + i * rs : nullptr, level, *list[i], unread);
  });
  // The buffer has been written by now, but a device mode in it could not be read, so the whole
  // call fails and *pcReturned stays 0.
  if (ok && unread != ERROR_SUCCESS) {
    SetLastError(unread);
    return FALSE;
  }
  if (ok) *pcReturned = static_cast<DWORD>(list.size());
  return ok;
}

BOOL OpenPrinterW(LPCWSTR printerName, HANDLE* phPrinter, const PRINTER_DEFAULTSW* defaults) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  if (!phPrinter) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *phPrinter = nullptr;
  // The printer and its keys are read in one snapshot (or in the caller's call).
  plat::StoreCall call(false);
  auto p = printerName ? LoadPrinter(printerName) : nullptr;
  if (!p) {
    // With a null name no load took place, and StoreFailed would speak of some earlier read; that
    // is why the name is tested first.
    SetLastError(printerName && StoreFailed() ? StoreFailureCode() : ERROR_INVALID_PRINTER_NAME);
    return FALSE;
  }
  // No defaults, or an access of 0, means plain use. The access is fixed in the handle here, and
  // later calls check it there.
  DWORD access = defaults && defaults->DesiredAccess ? defaults->DesiredAccess : PRINTER_ACCESS_USE;
  if ((access & PRINTER_ACCESS_ADMINISTER) && !p->admin) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // The upkeep takes the write lock only when something is missing; else its check reads in the call's snapshot.
  // Put off while another program holds the lock; a write that fails fails the open.
  const DWORD kept = EnsurePrinterKeys(*p);
  if (kept != ERROR_SUCCESS && kept != ERROR_BUSY) {
    // The call is closed before the error is set, so that closing it cannot replace the code the
    // caller sees.
    call.Finish(true);
    SetLastError(kept);
    return FALSE;
  }
  // The handle is made only after this, so a failed finish leaves no entry in the table and
  // *phPrinter stays null.
  if (!call.Finish(false)) return FALSE;
  *phPrinter = NewPrinterHandle(HandleInfo{p->name, access});
  return TRUE;
}

BOOL ClosePrinter(HANDLE hPrinter) {
  if (!ClosePrinterHandle(hPrinter)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

BOOL GetPrinterW(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  auto p = PrinterOfHandle(hPrinter);
  if (!p) return FALSE;
  const size_t rs = RecordSize(level);
  // The handle is checked before the level, so a bad handle with a bad level reports the handle.
  if (!rs) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  DWORD unread = ERROR_SUCCESS;
  const BOOL ok =
      PackInto(buffer, cbBuf, pcbNeeded, rs, [&](Packer& pk, BYTE* rec) { PackPrinter(pk, rec, level, *p, unread); });
  if (ok && unread != ERROR_SUCCESS) {
    SetLastError(unread);
    return FALSE;
  }
  return ok;
}

namespace {

// Does the work of SetPrinterW inside that function's transaction. Returning FALSE halfway is
// enough: the wrapper passes the failure on to Finish.
BOOL SetPrinterOnce(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD command) {
  HandleInfo hi;
  auto p = PrinterOfHandle(hPrinter, &hi);
  if (!p) return FALSE;
  if (command != 0 || level == 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  if (level != 2 && level != 8 && level != 9) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  if (!buffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Level 9 sets the user's own default, so a handle opened for use is enough; levels 2 and 8
  // change the printer for everyone.
  if (level != 9 && !(hi.access & PRINTER_ACCESS_ADMINISTER)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // A null device mode is accepted: at levels 2 and 8 it leaves the stored one alone. For another,
  // the sizes it states are checked before MergeDevmode reads it by them.
  auto validDevmode = [](const DEVMODEW* dm) { return !dm || plat::DevmodeSizesValid(dm); };
  if (level == 9) {
    const DEVMODEW* dm = reinterpret_cast<PRINTER_INFO_9W*>(buffer)->pDevMode;
    if (!validDevmode(dm)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    std::vector<BYTE> merged;
    DWORD unread = ERROR_SUCCESS;
    // Merged onto the user's present default, so fields that dmFields does not name keep their
    // present values.
    if (dm) merged = MergeDevmode(*p, UserDefaultDevmode(*p, unread), dm);
    if (unread != ERROR_SUCCESS) {
      SetLastError(unread);
      return FALSE;
    }
    // Windows 95, 98 and Me keep no user's own default: the printer's one default is the user's.
    const bool one = OneDefaultDevmode(*p);
    // Where there is one default, a null device mode writes nothing and succeeds; otherwise null
    // removes the user's stored default, and the one below it applies again.
    if (one ? dm && !StorePrinterDefaultDevmode(*p, merged) : !StoreUserDefaultDevmode(*p, dm ? &merged : nullptr)) {
      SetLastError(ERROR_CANTWRITE);
      return FALSE;
    }
    return TRUE;
  }
  const DEVMODEW* dm = level == 8 ? reinterpret_cast<PRINTER_INFO_8W*>(buffer)->pDevMode
                                  : reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pDevMode;
  if (!validDevmode(dm)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (level == 2) {
    const PRINTER_INFO_2W* info = reinterpret_cast<PRINTER_INFO_2W*>(buffer);
    // The bits a caller cannot change. A printer with 576 (0x240) and a caller's 0x18, network and
    // shared, give 0x40 | 0x08 = 0x48: it becomes shared but stays local.
    constexpr DWORD kFixed = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_NETWORK | PRINTER_ATTRIBUTE_DEFAULT;
    bool ok = UpdatePrinterRecord(p->name, [&](nlohmann::json& j) {
      // A null text leaves the field as it is, while an empty one clears it.
      if (info->pComment) j["comment"] = ToUtf8(info->pComment);
      if (info->pLocation) j["location"] = ToUtf8(info->pLocation);
      if (info->pShareName) j["share"] = ToUtf8(info->pShareName);
      j["attributes"] = (p->attributes & kFixed) | (info->Attributes & ~kFixed);
      return true;
    });
    if (!ok) {
      SetLastError(ERROR_CANTWRITE);
      return FALSE;
    }
  }
  DWORD unread = ERROR_SUCCESS;
  // `p` was loaded before the record was changed, but the change touches only comment, location,
  // share and attributes, so the capabilities used for the merge still hold.
  const std::vector<BYTE> base = dm ? PrinterDefaultDevmode(*p, unread) : std::vector<BYTE>();
  if (unread != ERROR_SUCCESS) {
    SetLastError(unread);
    return FALSE;
  }
  if (dm && !StorePrinterDefaultDevmode(*p, MergeDevmode(*p, base, dm))) {
    SetLastError(ERROR_CANTWRITE);
    return FALSE;
  }
  return TRUE;
}

HANDLE AddPrinterOnce(DWORD level, LPBYTE printer) {
  if (level != 2) {
    SetLastError(ERROR_INVALID_LEVEL);
    return nullptr;
  }
  const PRINTER_INFO_2W* info = reinterpret_cast<const PRINTER_INFO_2W*>(printer);
  if (!info || !info->pPrinterName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string name = info->pPrinterName;
  if (!IsValidLocalName(name)) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  std::u16string driver = info->pDriverName ? info->pDriverName : u"";
  std::u16string port = info->pPortName ? info->pPortName : u"";
  bool portKnown = false;
  // A null port became an empty name above, and like other names it must be one that LoadPorts
  // lists.
  for (const Port& p : LoadPorts()) portKnown = portKnown || NamesEqual(p.name, port);
  if (!portKnown) {
    SetLastError(ERROR_UNKNOWN_PORT);
    return nullptr;
  }
  // Starts as the answer for "no model found"; the function below replaces it with "already
  // exists" or success.
  DWORD error = ERROR_UNKNOWN_PRINTER_DRIVER;
  bool written = UpdatePrinterStore([&](nlohmann::json& root) {
    if (!root.is_object()) root = nlohmann::json::object();
    nlohmann::json& list = root["printers"];
    if (!list.is_array()) list = nlohmann::json::array();
    const nlohmann::json* model = nullptr;
    // Goes through the whole list even after a model is found, since a later record may already
    // bear the new name.
    for (const nlohmann::json& j : list) {
      if (!j.is_object()) continue;
      std::u16string n = ToUtf16(j.value("name", std::string()));
      if (NamesEqual(n, name)) {
        error = ERROR_PRINTER_ALREADY_EXISTS;
        return false;
      }
      if (!model && j.contains("driver") && j["driver"].is_object() &&
          NamesEqual(ToUtf16(j["driver"].value("name", std::string())), driver))
        model = &j;
    }
    if (!model || driver.empty()) return false;
    // A printer of an installed driver has that driver's capabilities and defaults.
    nlohmann::json rec = *model;
    // `rec` is a copy, so the append below may move the array and leave `model` dangling without
    // harm. The model printer's seeded data is dropped and does not become the new printer's.
    rec.erase("data");
    rec["name"] = ToUtf8(name);
    rec["port"] = ToUtf8(port);
    rec["share"] = info->pShareName ? ToUtf8(info->pShareName) : "";
    rec["comment"] = info->pComment ? ToUtf8(info->pComment) : "";
    rec["location"] = info->pLocation ? ToUtf8(info->pLocation) : "";
    // The new printer is local whatever the caller passes: network (0x10) alone gives 0x40. The
    // default bit is removed too, since the default is kept in WIN.INI.
    rec["attributes"] = (info->Attributes & ~(PRINTER_ATTRIBUTE_NETWORK | PRINTER_ATTRIBUTE_DEFAULT)) |
                        PRINTER_ATTRIBUTE_LOCAL;
    rec["status"] = 0;
    rec["jobs"] = 0;
    rec["admin"] = true;
    list.push_back(rec);
    error = ERROR_SUCCESS;
    return true;
  });
  // The record was made, but the store did not take it.
  if (error == ERROR_SUCCESS && !written) error = ERROR_CANTWRITE;
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return nullptr;
  }
  // Read back through the store, so that the steps below work with the parsed record as any later
  // open would.
  auto p = LoadPrinter(name);
  if (!p) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  // The keys the record implies, as at every open.
  if (const DWORD kept = EnsurePrinterKeys(*p); kept != ERROR_SUCCESS) {
    // Unlike in OpenPrinterW, ERROR_BUSY fails the call here as well.
    SetLastError(kept);
    return nullptr;
  }
  // A device mode with invalid sizes is passed over, and the printer is still added with its
  // driver's defaults. The merge starts from those because a new printer has none of its own
  // stored.
  if (info->pDevMode && plat::DevmodeSizesValid(info->pDevMode) &&
      !StorePrinterDefaultDevmode(*p, MergeDevmode(*p, p->defaultDevmode, info->pDevMode))) {
    SetLastError(ERROR_CANTWRITE);
    return nullptr;
  }
  return NewPrinterHandle(HandleInfo{p->name, PRINTER_ALL_ACCESS});
}

BOOL DeletePrinterOnce(HANDLE hPrinter) {
  HandleInfo hi;
  auto p = PrinterOfHandle(hPrinter, &hi);
  if (!p) return FALSE;
  if (!(hi.access & PRINTER_ACCESS_ADMINISTER)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  bool ok = UpdatePrinterStore([&](nlohmann::json& root) {
    auto it = root.find("printers");
    if (it == root.end() || !it->is_array()) return false;
    for (size_t i = 0; i < it->size(); ++i) {
      const nlohmann::json& j = (*it)[i];
      if (j.is_object() && NamesEqual(ToUtf16(j.value("name", std::string())), p->name)) {
        // Returns right after the erase, because the indexes behind it have moved. A printer that
        // is gone by now answers false, which becomes ERROR_CANTWRITE.
        it->erase(i);
        return true;
      }
    }
    return false;
  });
  if (!ok) {
    SetLastError(ERROR_CANTWRITE);
    return FALSE;
  }
  const std::u16string key = PrinterKeyPath(p->name);
  // The subkey goes first, since Windows NT refuses to delete a key that still has subkeys. A key
  // that is already missing is no failure.
  for (const std::u16string& k : {key + u"\\PrinterDriverData", key}) {
    const LONG rc = RegDeleteKeyW(HKEY_LOCAL_MACHINE, k.c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) {
      SetLastError(static_cast<DWORD>(rc));
      return FALSE;
    }
  }
  // Otherwise a later printer of the same name would take over this user's old settings.
  if (!StoreUserDefaultDevmode(*p, nullptr)) {
    SetLastError(ERROR_CANTWRITE);
    return FALSE;
  }
  if (NamesEqual(DefaultPrinterName(), p->name)) {
    // Read after the record was erased, so the deleted printer is not chosen again. `p` stays
    // valid because it shares ownership of the older records.
    const auto rest = SharedPrinters();
    const std::u16string next = rest->empty() ? u"" : rest->front().name + u",winspool," + rest->front().port;
    // The first remaining printer becomes the default; with none left, the null value deletes the
    // "device" entry.
    if (!WriteProfileStringW(u"windows", u"device", rest->empty() ? nullptr : next.c_str())) return FALSE;
  }
  return TRUE;
}

}  // namespace

void plat::spool::BusyIfLockMet(uint64_t lockTimeouts) {
  // The count is compared with the one taken before the work: 4 before and 5 after means a wait
  // for the lock ran out, and the more general code already set gives way to ERROR_BUSY.
  if (plat::StoreLockTimeouts() != lockTimeouts) SetLastError(ERROR_BUSY);
}

// Each of these writes several rows: one transaction (or a part of the thread's call), which answers success
// only once it is committed.

BOOL SetPrinterW(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD command) {
  plat::StoreCall call;
  const uint64_t waits = plat::StoreLockTimeouts();
  const BOOL ok = SetPrinterOnce(hPrinter, level, buffer, command);
  if (!ok) BusyIfLockMet(waits);
  // Finish stands on the left so that it runs after a failure too; with the operands exchanged, a
  // failed call would skip it.
  return call.Finish(!ok) && ok;
}

HANDLE AddPrinterW(LPWSTR, DWORD level, LPBYTE printer) {
  plat::StoreCall call;
  const uint64_t waits = plat::StoreLockTimeouts();
  HANDLE h = AddPrinterOnce(level, printer);
  if (!h) BusyIfLockMet(waits);
  if (call.Finish(!h)) return h;
  // The printer was not committed, so its handle must not stay in the table. After a failed add
  // `h` is null and this does nothing. It sets no last error, so the earlier code remains.
  ClosePrinterHandle(h);
  return nullptr;
}

BOOL DeletePrinter(HANDLE hPrinter) {
  plat::StoreCall call;
  const uint64_t waits = plat::StoreLockTimeouts();
  const BOOL ok = DeletePrinterOnce(hPrinter);
  if (!ok) BusyIfLockMet(waits);
  return call.Finish(!ok) && ok;
}

BOOL GetDefaultPrinterW(LPWSTR buffer, LPDWORD pcchBuffer) {
  plat::db::FileCheckScope check;  // its transactions check the database file once
  if (!pcchBuffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::u16string name = DefaultPrinterName();
  if (name.empty() || !PrinterExists(name)) {
    // Taken before SetLastError replaces it, as it may tell why reading the default's name failed.
    // A name whose printer is no longer installed counts as no default and gives
    // ERROR_FILE_NOT_FOUND.
    const DWORD read = GetLastError();
    SetLastError(StoreFailed()             ? StoreFailureCode()
                 : read == ERROR_BUSY      ? ERROR_BUSY
                 : read == ERROR_BADDB     ? RPC_S_SERVER_UNAVAILABLE
                                           : ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // Counted in characters with the NUL, not in bytes: "Office A4" needs 10.
  DWORD need = static_cast<DWORD>(name.size() + 1);
  if (!buffer || *pcchBuffer < need) {
    *pcchBuffer = need;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = 0;
  *pcchBuffer = need;
  return TRUE;
}

namespace {

BOOL SetDefaultPrinterOnce(LPCWSTR printerName) {
  std::shared_ptr<const Printer> p;
  // Without a name the present default is kept if its printer is still installed; otherwise the
  // first printer of the store is taken.
  if (!printerName || !*printerName) {
    std::u16string cur = DefaultPrinterName();
    if (!cur.empty() && PrinterExists(cur)) return TRUE;
    const auto all = SharedPrinters();
    if (all->empty()) {
      SetLastError(StoreFailed() ? StoreFailureCode() : ERROR_INVALID_PRINTER_NAME);
      return FALSE;
    }
    // Points to the first record but shares ownership of the whole list, which keeps the record
    // alive without a copy.
    p = std::shared_ptr<const Printer>(all, &all->front());
  } else {
    p = LoadPrinter(printerName);
  }
  if (!p) {
    SetLastError(StoreFailed() ? StoreFailureCode() : ERROR_INVALID_PRINTER_NAME);
    return FALSE;
  }
  std::u16string device = p->name + u",winspool," + p->port;
  return WriteProfileStringW(u"windows", u"device", device.c_str());
}

}  // namespace

// The default read and written in one call, so that no other program's choice comes between.
BOOL SetDefaultPrinterW(LPCWSTR printerName) {
  plat::StoreCall call;
  const BOOL ok = SetDefaultPrinterOnce(printerName);
  // Finish is called first so that it also runs after a failure. Programs are notified only once
  // the new default is committed, since they may read it at once.
  if (!call.Finish(!ok) || !ok) return FALSE;
  plat::NotifySettingChange(u"windows");
  return TRUE;
}

namespace {

std::u16string DriverDirectory(std::u16string_view env) {
  if (env == u"Windows 4.0") return ToUtf16(plat::SystemFolder().string());
  // An unknown environment would end up with "w32x86", so callers check KnownEnvironment first.
  std::string arch = env == u"Windows x64" ? "x64" : "w32x86";
  return ToUtf16((plat::SystemFolder() / "spool" / "drivers" / arch).string());
}

bool KnownEnvironment(std::u16string_view env) {
  // Compared exactly, including case.
  return env == u"Windows NT x86" || env == u"Windows 4.0" || env == u"Windows x64";
}

}  // namespace

BOOL GetPrinterDriverDirectoryW(LPWSTR, LPWSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                                LPDWORD pcbNeeded) {
  if (level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  // Without an environment the machine's own is meant, chosen by its platform id.
  std::u16string env = environment && *environment ? std::u16string(environment)
                       : plat::GetMachineInfo().platformId == 1 ? u"Windows 4.0"
                                                                : u"Windows NT x86";
  if (!KnownEnvironment(env)) {
    SetLastError(ERROR_INVALID_ENVIRONMENT);
    return FALSE;
  }
  std::u16string dir = DriverDirectory(env);
  if (!pcbNeeded) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Counted in bytes with the NUL, unlike GetDefaultPrinterW, which counts characters.
  DWORD need = static_cast<DWORD>((dir.size() + 1) * 2);
  *pcbNeeded = need;
  if (!buffer || cbBuf < need) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, dir.c_str(), need);
  return TRUE;
}

BOOL GetPrinterDriverW(HANDLE hPrinter, LPWSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                       LPDWORD pcbNeeded) {
  auto p = PrinterOfHandle(hPrinter);
  if (!p) return FALSE;
  if (level != 1 && level != 2 && level != 3) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  // Without an environment the printer's own driver decides, not the machine.
  std::u16string env = environment && *environment ? std::u16string(environment) : p->driver.platform;
  if (!KnownEnvironment(env)) {
    SetLastError(ERROR_INVALID_ENVIRONMENT);
    return FALSE;
  }
  // A printer has one driver, so another known environment is answered as having no driver for it.
  if (!NamesEqual(env, p->driver.platform)) {
    SetLastError(ERROR_UNKNOWN_PRINTER_DRIVER);
    return FALSE;
  }
  const Driver& d = p->driver;
  std::u16string dir = DriverDirectory(env);
  if (d.cVersion() == 3) dir += u"/3";
  // An absent file stays an empty string, so it is not answered as the bare folder.
  auto full = [&](const std::u16string& f) { return f.empty() ? f : dir + u"/" + f; };
  // The level 2 record is the leading part of the level 3 record. One DRIVER_INFO_3W is therefore
  // filled for both, and only `fixed` bytes of it are copied.
  size_t fixed = level == 1 ? sizeof(LPWSTR) : level == 2 ? sizeof(DRIVER_INFO_2W) : sizeof(DRIVER_INFO_3W);
  return PackInto(buffer, cbBuf, pcbNeeded, fixed, [&](Packer& pk, BYTE* rec) {
    DRIVER_INFO_3W r{};
    // A level 1 record is a single pointer to the name, so that pointer is copied directly.
    if (level == 1) {
      LPWSTR n = pk.String(d.name);
      if (rec) std::memcpy(rec, &n, sizeof n);
      return;
    }
    r.cVersion = d.cVersion();
    r.pName = pk.String(d.name);
    r.pEnvironment = pk.String(env);
    r.pDriverPath = pk.String(full(d.file));
    r.pDataFile = pk.String(full(d.dataFile));
    r.pConfigFile = pk.String(full(d.configFile));
    if (level == 3) {
      r.pHelpFile = pk.String(full(d.helpFile));
      std::vector<std::u16string> deps;
      for (const auto& f : d.dependentFiles) deps.push_back(full(f));
      r.pDependentFiles = pk.MultiString(deps);
      r.pMonitorName = pk.String(d.monitor);
      r.pDefaultDataType = pk.String(d.defaultDataType);
    }
    if (rec) std::memcpy(rec, &r, fixed);
  });
}

BOOL EnumPortsW(LPWSTR, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  if (!pcbNeeded || !pcReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcReturned = 0;
  if (level != 1 && level != 2) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  std::vector<Port> ports = LoadPorts();
  size_t rs = level == 1 ? sizeof(PORT_INFO_1W) : sizeof(PORT_INFO_2W);
  BOOL ok = PackInto(buffer, cbBuf, pcbNeeded, rs * ports.size(), [&](Packer& pk, BYTE* recs) {
    for (size_t i = 0; i < ports.size(); ++i) {
      PORT_INFO_2W r{};
      r.pPortName = pk.String(ports[i].name);
      if (level == 2) {
        r.pMonitorName = pk.String(ports[i].monitor);
        r.pDescription = pk.String(ports[i].description);
        r.fPortType = ports[i].type;
      }
      // Level 1 holds just the port name, which is also the first member of level 2, so copying
      // `rs` bytes of the larger record serves both. Record i starts at i * rs.
      if (recs) std::memcpy(recs + i * rs, &r, rs);
    }
  });
  if (ok) *pcReturned = static_cast<DWORD>(ports.size());
  return ok;
}
