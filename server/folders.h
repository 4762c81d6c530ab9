// Folders and settings of the server, read from the environment once at start.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <istream>
#include <string>

namespace lm3 {

namespace fs = std::filesystem;

// The program folder; the development override applies when the path holds "Temp".
fs::path ExeDir();
fs::path DocDir();
// LocalAppDataFolder()/"lmd", the folder the lister writes into too.
fs::path AppDataDir();
// "com.lumeq" for this user: under $XDG_RUNTIME_DIR, else the system temporary folder with the user id.
fs::path TempDirPath();
// The folder an override applies to: `dev` when non-empty and `folder` holds "Temp", else `folder`.
fs::path DevOverride(const fs::path& folder, const std::string& dev);

// Creates a private folder (0700, parents as needed). Refuses a symlink or a folder of another owner.
// Empty result on success, else the error text.
std::string MakePrivateFolder(const fs::path& dir);

bool FileExists(const fs::path& path);

// Takes the folder for this process while it runs: an exclusive lock on the folder itself (made first when
// missing, nothing else made or changed), kept open in `fd`. Empty on success; else why not, with `holder`
// set to the process that holds it when another does (-1 when it cannot be told which), else 0.
std::string LockFolder(const fs::path& dir, int& fd, long& holder);
// The process that holds a `flock` on the file of device `dev` and inode `ino` by a table of locks in
// the form of /proc/locks; 0 when no line of the table says so.
long LockHolderIn(std::istream& locks, dev_t dev, ino_t ino);

// Holds the folder beside the other servers that keep files in it: a shared lock on the folder itself, kept open
// in `fd` (-1 when the folder cannot be opened). When no other process holds it, what it holds was left by
// servers that no longer run: `alone` runs first, under an exclusive lock, and the result is true.
bool ShareFolder(const fs::path& dir, int& fd, const std::function<void()>& alone);

// Settings (environment) with their defaults.
struct Settings {
  std::string tlsCertFile;       // LMD_TLS_CERT
  std::string tlsKeyFile;        // LMD_TLS_KEY
  std::string tlsCertCipherKey;  // LMD_TLS_CERT_CIPHER_KEY: 64 hex digits; the cert file is then a blob
  std::string tlsKeyCipherKey;   // LMD_TLS_KEY_CIPHER_KEY: likewise for the key file
  std::string httpsPageHost = "localhost";  // LMD_HTTPS_PAGE_HOST
  std::string starterWord = "lmsv";         // LMD_STARTER_WORD
  std::string tokenPrefix = "lm3s";         // LMD_TOKEN_PREFIX
  std::string tokenSuffix = "prt";          // LMD_TOKEN_SUFFIX
  // Test seams: the programs to start instead of lmprint and lmn beside the server.
  std::string printProgram;   // LMD_PRINT_PROGRAM
  std::string listerProgram;  // LMD_LISTER_PROGRAM
  int maxPrintPrograms = 8;   // LMD_MAX_PRINT_PROGRAMS: print programs running at once
  // Test seams: the two ports (LMD_HTTP_PORT, LMD_HTTPS_PORT); 0 takes any free port.
  int httpPort = 2070;
  int httpsPort = 2071;
  std::string error;  // a setting that cannot be read; the server does not start then
};
Settings SettingsFromEnvironment();

}  // namespace lm3
