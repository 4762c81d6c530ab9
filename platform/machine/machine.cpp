#include "platform/machine/machine.h"
#include "platform/machine/machine_open.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <vector>
#include <type_traits>

#include "platform/machine/journal.h"
#include "platform/machine/parsed_file.h"
#include "platform/machine/store_db.h"

namespace plat {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

fs::path HomeFolder() {
  std::string h = Env("HOME");
  return h.empty() ? fs::path("/tmp") : fs::path(h);
}

// A field of the wrong type or out of range makes the whole file unusable, never a default.
MachineInfo ParseMachineInfo(const nlohmann::json& j, const std::string& file) {
  MachineInfo info;
  if (j.is_discarded()) {
    info.unusable = file + ": not JSON";
    return info;
  }
  if (!j.is_object()) {
    info.unusable = file + ": not a JSON object";
    return info;
  }
  auto number = [&](const char* name, auto& field) {
    auto it = j.find(name);
    if (it == j.end() || !info.unusable.empty()) return;
    if (it->is_number_unsigned() && it->get<uint64_t>() <= 0xFFFFFFFFu)
      field = static_cast<std::remove_reference_t<decltype(field)>>(it->get<uint64_t>());
    else
      info.unusable = file + ": \"" + name + "\" is not a number from 0 to 4294967295";
  };
  auto text = [&](const char* name, std::string& field) {
    auto it = j.find(name);
    if (it == j.end() || !info.unusable.empty()) return;
    if (it->is_string())
      field = it->get<std::string>();
    else
      info.unusable = file + ": \"" + name + "\" is not a text";
  };
  number("platformId", info.platformId);
  number("major", info.major);
  number("minor", info.minor);
  number("build", info.build);
  text("servicePack", info.servicePack);
  number("ansiCodePage", info.ansiCodePage);
  text("userName", info.userName);
  text("computerName", info.computerName);
  if (info.unusable.empty()) return info;
  MachineInfo refused;
  refused.unusable = std::move(info.unusable);
  return refused;
}

// The files whose exclusive lock this thread holds through a ScopedJsonFileLock, with their nesting depth.
std::map<std::string, int>& HeldLocks() {
  thread_local std::map<std::string, int> held;
  return held;
}

class FileLock {
 public:
  FileLock(const fs::path& file, bool exclusive) {
    fs::path lock = file;
    lock += ".lock";
    // Within this thread's own scoped lock the file is already held: taking it again would wait for ourselves.
    if (HeldLocks().count(lock.string())) {
      held_ = true;
      return;
    }
    // A lock file is ours: a link in its place is never opened (nor made through).
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno == ELOOP) LogLinkRefused(lock.string());
    if (fd_ >= 0) ::flock(fd_, exclusive ? LOCK_EX : LOCK_SH);
  }
  // Whether the lock is held (by this object or this thread's scoped lock).
  bool ok() const { return held_ || fd_ >= 0; }
  ~FileLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace

fs::path LocalAppDataFolder() {
  std::string x = Env("XDG_DATA_HOME");
  if (!x.empty()) return fs::path(x);
  return HomeFolder() / ".local" / "share";
}

fs::path SystemTempFolder() {
  std::string t = Env("TMPDIR");
  return t.empty() ? fs::path("/tmp") : fs::path(t);
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

fs::path DemoMachineFolder() {
  std::string d = Env("LMD_DEMO_MACHINE");
  if (!d.empty()) return fs::path(d);
  std::error_code ec;
  fs::path beside = ProgramFolder() / "demo" / "machine";
  if (fs::exists(beside / "machine.json", ec)) return beside;
#ifdef LMD_DEMO_MACHINE_DIR
  return fs::path(LMD_DEMO_MACHINE_DIR);
#else
  return beside;
#endif
}

namespace {

// The folder itself or one above it: no machine folder to check against yet.
bool MakePrivateFolder(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  fs::create_directories(dir, ec);
  if (ec) return false;
  ::chmod(dir.c_str(), 0700);
  return true;
}

void CopyInto(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
}

// The demo machine copied whole beside `to` and renamed into its place, so that another thread or program never
// finds its machine.json before the copy is done (nor cut short). A folder that is there with files of its own
// is filled in as before.
void SeedFolder(const fs::path& demo, const fs::path& to) {
  // Under the seeding lock a copy left beside it is one a killed program did not finish.
  std::error_code ec;
  const std::string stale = to.filename().string() + ".lmd-new-";
  std::vector<fs::path> left;
  for (fs::directory_iterator it(to.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(stale, 0) == 0) left.push_back(it->path());
  for (const fs::path& p : left) fs::remove_all(p, ec);
  std::string tmpl = to.string() + ".lmd-new-XXXXXX";
  if (::mkdtemp(tmpl.data())) {
    const fs::path tmp(tmpl);
    CopyInto(demo, tmp);
    ::chmod(tmp.c_str(), 0700);
    if (::rename(tmp.c_str(), to.c_str()) == 0) return;
    fs::remove_all(tmp, ec);
  }
  if (MakePrivateFolder(to)) CopyInto(demo, to);
}

}  // namespace

bool EnsurePrivateFolder(const fs::path& dir) {
  if (!NoLinkInMachineFolder(dir.string())) return false;
  return MakePrivateFolder(dir);
}

void CopyMachineFolder(const fs::path& from, const fs::path& to) {
  EnsurePrivateFolder(to);
  CopyInto(from, to);
}

fs::path MachineFolder() {
  std::string m = Env("LMD_MACHINE");
  if (!m.empty()) {
    callfiles::SweepOnce(m);
    return fs::path(m);
  }
  fs::path def = LocalAppDataFolder() / "lmd" / "machine";
  std::error_code ec;
  if (!fs::exists(def / "machine.json", ec)) {
    fs::path demo = DemoMachineFolder();
    if (fs::exists(demo / "machine.json", ec)) {
      // Seed under a lock so two first starts do not copy over each other.
      MakePrivateFolder(def.parent_path());
      FileLock lock(def, true);
      if (!fs::exists(def / "machine.json", ec)) SeedFolder(demo, def);
    } else {
      MakePrivateFolder(def);
    }
  }
  callfiles::SweepOnce(def.string());
  return def;
}

std::string MachinePath(std::string_view relative) {
  const char* m = db::MachineNamed();
  if (m && *m) callfiles::SweepOnce(m);
  std::string path = m && *m ? std::string(m) : MachineFolder().string();
  if (path.empty() || path.back() != '/') path += '/';
  path += relative;
  return path;
}

fs::path WindowsFolder() { return MachineFolder() / "windows"; }

namespace {

// The folder "windows/system32" of a Windows 95 family machine becomes its "windows/system" when that is not
// there or empty: once per machine folder and thread; no link is followed.
void MoveOldSystemFolder() {
  thread_local std::string checked;
  const std::string machine = MachinePath("");
  if (checked == machine) return;
  checked = machine;
  const int windows = OpenFolderBelow(machine, "windows/system32");
  if (windows < 0) return;
  struct stat st {};
  if (::fstatat(windows, "system32", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
      ::renameat(windows, "system32", windows, "system") == 0) {
    ::fsync(windows);
    std::fprintf(stderr, "lmd: %swindows/system32: moved to windows/system, the system folder of Windows 9x\n",
                 machine.c_str());
  }
  ::close(windows);
}

}  // namespace

const char* SystemFolderRelative() {
  if (SharedMachineInfo()->platformId != 1) return "windows/system32";
  MoveOldSystemFolder();
  return "windows/system";
}

fs::path SystemFolder() { return MachineFolder() / SystemFolderRelative(); }

fs::path ProgramFilesFolder() { return MachineFolder() / "program files"; }
fs::path SpoolFolder() { return MachineFolder() / "spool"; }

nlohmann::json ReadJsonFile(const fs::path& file, const nlohmann::json& fallback) {
  auto f = ReadJsonFileShared(file);
  return f->valid ? f->value : fallback;
}

bool WriteJsonFileAtomic(const fs::path& file, const nlohmann::json& value) {
  if (!NoLinkInMachineFolder(file.string())) return false;
  std::string text = value.dump(1);
  text.push_back('\n');
  return WriteFileAtomic(file, text, 0600);
}

bool UpdateJsonFile(const fs::path& file, const std::function<bool(nlohmann::json&)>& change) {
  // A link below the machine folder is neither read nor written over, nor is its lock made.
  if (!NoLinkInMachineFolder(file.string())) return false;
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  FileLock lock(file, true);
  if (!lock.ok()) return false;
  auto read = ReadJsonFileShared(file);
  if (read->unreadable) return false;
  // Only a file not there starts empty: one that cannot be read or does not parse is never written over.
  struct stat st {};
  if (!read->exists && (::lstat(file.c_str(), &st) == 0 || errno != ENOENT)) {
    std::fprintf(stderr, "lmd: %s: cannot be read: not changed\n", file.c_str());
    return false;
  }
  if (read->exists && !read->valid) {
    std::fprintf(stderr, "lmd: %s: not JSON: not changed\n", file.c_str());
    return false;
  }
  nlohmann::json j = read->valid ? read->value : nlohmann::json::object();
  if (!change(j)) return true;
  return WriteJsonFileAtomic(file, j);
}

ScopedJsonFileLock::ScopedJsonFileLock(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  key_ = lock.string();
  int& depth = HeldLocks()[key_];
  if (depth++ > 0) return;
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0 && errno == ELOOP) LogLinkRefused(lock.string());
  if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

ScopedJsonFileLock::~ScopedJsonFileLock() {
  auto& held = HeldLocks();
  auto it = held.find(key_);
  if (it != held.end() && --it->second == 0) held.erase(it);
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
}

nlohmann::json ReadJsonFileLocked(const fs::path& file, const nlohmann::json& fallback) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return fallback;
  FileLock lock(file, false);
  return ReadJsonFile(file, fallback);
}

// Read once per call or check scope (the call sees one version of the machine, as it sees one snapshot of the
// stores), and again after this thread wrote a file. From one call to the next the version last read is kept while the same
// LMD_MACHINE names the folder and one lstat finds the file as it was read.
std::shared_ptr<const MachineInfo> SharedMachineInfo() {
  struct Kept {
    uint64_t call = 0, files = 0;
    std::string file, named;
    std::shared_ptr<const MachineInfo> info;
    ParsedVersion version;
  };
  thread_local Kept kept;
  const uint64_t call = db::CheckStage(), files = callfiles::FilesWritten();
  // Within one call, the same LMD_MACHINE names the same file: no path to build.
  const char* named = db::MachineNamed();
  const bool sameFolder = named && *named && kept.info && kept.named == named;
  if (call && sameFolder && kept.call == call && kept.files == files) return kept.info;
  if (sameFolder && StillParsedVersion(kept.file, kept.version)) {
    kept.call = call;
    kept.files = files;
    return kept.info;
  }
  std::string file = MachinePath("machine.json");
  if (call && kept.info && kept.call == call && kept.files == files && kept.file == file) return kept.info;
  ParsedVersion version;
  std::string cannotRead;
  auto info = std::static_pointer_cast<const MachineInfo>(ReadParsedFileVersion(
      file, "machine",
      [&file](const std::string* text) -> std::shared_ptr<const void> {
        // Not there: the built-in machine.
        if (!text) return std::make_shared<const MachineInfo>();
        auto j = JsonDepth(*text, kJsonDepthLimit) <= kJsonDepthLimit
                     ? nlohmann::json::parse(*text, nullptr, false)
                     : nlohmann::json(nlohmann::json::value_t::discarded);
        return std::make_shared<const MachineInfo>(ParseMachineInfo(j, file));
      },
      &version, &cannotRead));
  if (!cannotRead.empty()) {
    MachineInfo refused;
    refused.unusable = file + ": cannot be read: " + cannotRead;
    info = std::make_shared<const MachineInfo>(std::move(refused));
  }
  kept = Kept{call, files, std::move(file), named ? named : "", info, version};
  return info;
}

MachineInfo GetMachineInfo() { return *SharedMachineInfo(); }

nlohmann::json MachineInfoToJson(const MachineInfo& info) {
  return nlohmann::json{{"platformId", info.platformId}, {"major", info.major},
                        {"minor", info.minor},           {"build", info.build},
                        {"servicePack", info.servicePack}, {"ansiCodePage", info.ansiCodePage},
                        {"userName", info.userName},     {"computerName", info.computerName}};
}

namespace {

// Opens the folders of `relative` up to its last element; the descriptor of the last folder, or -1 (errno).
int WalkFolders(const std::string& folder, std::string_view relative, std::string_view& last) {
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  for (;;) {
    const size_t slash = relative.find('/');
    if (slash == std::string_view::npos) break;
    const std::string element(relative.substr(0, slash));
    relative.remove_prefix(slash + 1);
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      ::close(dir);
      errno = EACCES;
      return -1;
    }
    int next = ::openat(dir, element.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int e = errno;
    ::close(dir);
    if (next < 0) {
      errno = e == ENOTDIR ? ELOOP : e;  // a link or a file where a folder should be
      return -1;
    }
    dir = next;
  }
  last = relative;
  return dir;
}

}  // namespace

int OpenBelow(const std::string& folder, std::string_view relative, int flags) {
  std::string_view last;
  int dir = WalkFolders(folder, relative, last);
  if (dir < 0) return -1;
  if (last.empty() || last == "." || last == "..") {
    ::close(dir);
    errno = EACCES;
    return -1;
  }
  int fd = ::openat(dir, std::string(last).c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
  const int e = errno;
  ::close(dir);
  errno = e;
  return fd;
}

int OpenFolderBelow(const std::string& folder, std::string_view relative) {
  std::string_view last;
  return WalkFolders(folder, relative, last);
}

bool BelowMachineFolder(const std::string& file, std::string& relative) {
  const std::string folder = MachinePath("");
  if (folder.size() < 2 || file.size() <= folder.size() || file.compare(0, folder.size(), folder) != 0) return false;
  relative = file.substr(folder.size());
  return true;
}

void LogLinkRefused(const std::string& file) {
  struct stat st {};
  const bool last = ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  const std::string why = last ? ": a link, not a file of the machine folder: not followed"
                               : ": a link on its way, not a file of the machine folder: not followed";
  static std::mutex mu;
  static auto* logged = new std::set<std::string>;
  {
    std::lock_guard<std::mutex> lock(mu);
    if (!logged->insert(file + why).second) return;
  }
  std::fprintf(stderr, "lmd: %s%s\n", file.c_str(), why.c_str());
}

bool NoLinkInMachineFolder(const std::string& file) {
  std::string relative;
  if (!BelowMachineFolder(file, relative)) return true;
  // O_PATH with O_NOFOLLOW opens a link itself.
  const int fd = OpenBelow(MachinePath(""), relative, O_PATH);
  if (fd < 0) {
    if (errno != ELOOP) return true;  // not there yet, or a failure the open itself meets
    LogLinkRefused(file);
    return false;
  }
  struct stat st {};
  const bool link = ::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode);
  ::close(fd);
  if (link) LogLinkRefused(file);
  return !link;
}

int OpenMachineFile(const std::string& file, int flags) {
  std::string relative;
  if (!BelowMachineFolder(file, relative)) return ::open(file.c_str(), flags | O_CLOEXEC, 0600);
  const int fd = OpenBelow(MachinePath(""), relative, flags);
  if (fd < 0 && errno == ELOOP) {
    LogLinkRefused(file);
    errno = ELOOP;
  }
  return fd;
}

size_t JsonDepth(std::string_view text, size_t limit) {
  size_t depth = 0, deepest = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > limit) return limit + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::string EscapeName(const std::string& name) {
  // Percent-escape everything outside a conservative set, so "/", "\", ".." and NUL cannot steer a path.
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : name) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == ' ' || c >= 0x80;
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::string UnescapeName(const std::string& escaped) {
  auto val = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '%' && i + 2 < escaped.size()) {
      int hi = val(escaped[i + 1]), lo = val(escaped[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(escaped[i]);
  }
  return out;
}

}  // namespace plat
