// The simulated machine: where its folder is, what machine.json says, and the JSON files of its state.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/win/types.h"

namespace plat {

namespace fs = std::filesystem;

// The machine folder: $LMD_MACHINE, else $XDG_DATA_HOME/lmd/machine (created from the demo machine on first use).
// Read on every call, so a test may point LMD_MACHINE elsewhere between calls.
fs::path MachineFolder();

// The path of a file below the machine folder, as text ("registry/HKLM.json"): cheaper than MachineFolder() /
// relative, for the stores read on every call.
std::string MachinePath(std::string_view relative);

// Folder of the built-in demo machine (source tree, or "demo/machine" beside the program).
fs::path DemoMachineFolder();

// Copies a machine folder (used to seed the default machine from the demo).
void CopyMachineFolder(const fs::path& from, const fs::path& to);

struct MachineInfo {
  DWORD platformId = 2;  // VER_PLATFORM_WIN32_NT
  DWORD major = 10;
  DWORD minor = 0;
  DWORD build = 19045;
  std::string servicePack;  // "Service Pack 1", empty for none
  UINT ansiCodePage = 932;
  std::string userName = "user";
  std::string computerName = "LMDPC";
  // Why machine.json cannot be used, naming it (there but unreadable, not a JSON object, a field of the wrong
  // type); the fields above are then the defaults. Empty when it can, or when it is not there.
  std::string unusable;
};

// machine.json of the current machine folder; fields it lacks keep their defaults.
MachineInfo GetMachineInfo();
// The same without a copy; parsed once per version of machine.json.
std::shared_ptr<const MachineInfo> SharedMachineInfo();
nlohmann::json MachineInfoToJson(const MachineInfo& info);

// Known folders of the machine's user.
fs::path LocalAppDataFolder();  // $XDG_DATA_HOME, default ~/.local/share (the Windows AppData\Local)
fs::path SystemTempFolder();    // $TMPDIR, default /tmp
fs::path ProgramFolder();       // folder of the running executable
fs::path WindowsFolder();       // <machine>/windows
// The system folder: <machine>/windows/system on the Windows 95 family (platform 1), else
// <machine>/windows/system32. A Windows 95 family folder kept from before, with only windows/system32, has that
// folder moved to windows/system at the first ask.
fs::path SystemFolder();
// The same below the machine folder, as text ("windows/system").
const char* SystemFolderRelative();
fs::path ProgramFilesFolder();  // <machine>/program files
fs::path SpoolFolder();         // <machine>/spool

// Creates a folder (and parents) with mode 0700; below the machine folder, not through a link (false then).
bool EnsurePrivateFolder(const fs::path& dir);

// JSON state files. Reads give `fallback` when the file is missing or unreadable.
nlohmann::json ReadJsonFile(const fs::path& file, const nlohmann::json& fallback = nlohmann::json::object());
// Temp file in the same folder, fsync, rename; mode 0600. Returns false on failure.
bool WriteJsonFileAtomic(const fs::path& file, const nlohmann::json& value);
// Read-modify-write under an exclusive lock on "<file>.lock"; the change is written when `change` returns true.
// `change` starts from {} only for a file not there; a file that cannot be read or is not JSON is left as it
// is, with a log line naming it, and the answer is false.
bool UpdateJsonFile(const fs::path& file, const std::function<bool(nlohmann::json&)>& change);
// Holds the exclusive lock of UpdateJsonFile on `file` for the scope: other threads and processes wait for it,
// while this thread's own updates and locked reads of the file inside the scope go ahead. Scopes nest.
class ScopedJsonFileLock {
 public:
  explicit ScopedJsonFileLock(const fs::path& file);
  ~ScopedJsonFileLock();
  ScopedJsonFileLock(const ScopedJsonFileLock&) = delete;
  ScopedJsonFileLock& operator=(const ScopedJsonFileLock&) = delete;

 private:
  std::string key_;
  int fd_ = -1;
};
// Read under a shared lock.
nlohmann::json ReadJsonFileLocked(const fs::path& file, const nlohmann::json& fallback = nlohmann::json::object());

// Opens `relative` ("registry/HKLM.json") below the folder `folder` one element at a time, following no link:
// each folder on the way must be a folder of the folder, the last element is opened with `flags` | O_NOFOLLOW.
// The descriptor, or -1 with errno (ENOENT: not there; ELOOP: a link on the way).
int OpenBelow(const std::string& folder, std::string_view relative, int flags);
// The same for the folder that holds `relative`'s last element (O_DIRECTORY), for renameat and the like.
int OpenFolderBelow(const std::string& folder, std::string_view relative);
// `file`'s path below the current machine folder, or false for a path elsewhere.
bool BelowMachineFolder(const std::string& file, std::string& relative);
// Whether `file`, when below the machine folder, is reached with no link on its way or in its place (a file
// not there yet is fine); a link is refused with one log line naming the file. A path elsewhere is not looked at.
bool NoLinkInMachineFolder(const std::string& file);
// The log line of a link refused below the machine folder, in its place or on its way (once per file and
// reason in a process).
void LogLinkRefused(const std::string& file);

// How deep the JSON text nests arrays and objects, counted without parsing (no recursion); stops counting
// past `limit` and answers limit + 1 then.
size_t JsonDepth(std::string_view text, size_t limit);
// The deepest nesting the stores' JSON (seeds, records, machine.json) may hold.
inline constexpr size_t kJsonDepthLimit = 256;

// Escaped form of a name for use as one path element or key element: no name can address another.
std::string EscapeName(const std::string& name);
std::string UnescapeName(const std::string& escaped);

}  // namespace plat
