#include "platform/win/fileapi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/machine/call_files.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_open.h"
#include "platform/text/text.h"
#include "platform/win/path.h"

namespace {

std::string FromAnsi(LPCSTR s) { return plat::Utf16ToUtf8(plat::AnsiToUtf16(s ? s : "")); }
std::string FromWide(LPCWSTR s) { return plat::Utf16ToUtf8(s ? s : u""); }

std::string ToAnsi(const std::string& utf8) { return plat::Utf16ToAnsi(plat::Utf8ToUtf16(utf8)); }

template <typename Char>
DWORD Answer(const std::basic_string<Char>& text, Char* buffer, DWORD size) {
  if (!buffer || size <= text.size()) return static_cast<DWORD>(text.size() + 1);
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = 0;
  return static_cast<DWORD>(text.size());
}

std::string TempPath() {
  std::string p = plat::SystemTempFolder().string();
  if (p.empty() || p.back() != '/') p += '/';
  return p;
}

DWORD ErrorOf(int err) {
  switch (err) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ELOOP: return ERROR_ACCESS_DENIED;  // a link refused
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    default: return ERROR_INVALID_FUNCTION;
  }
}

// Returns the unique number and the name; 0 with the last error set on failure.
UINT TempFileName(const std::string& pathUtf8, const std::u16string& prefix16, UINT unique, std::string* name) {
  std::string dir = plat::NativePath(pathUtf8);
  struct stat st {};
  if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_DIRECTORY);
    return 0;
  }
  if (dir.back() != '/') dir += '/';
  std::string prefix = plat::Utf16ToUtf8(prefix16.substr(0, 3));
  auto make = [&](UINT n) {
    char num[8];
    std::snprintf(num, sizeof num, "%04X", n & 0xFFFF);
    return dir + prefix + num + ".tmp";
  };
  if (plat::Utf8ToUtf16(make(0)).size() >= MAX_PATH) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  if (unique != 0) {
    *name = make(unique);
    return unique;
  }
  std::random_device rd;
  UINT start = rd() & 0xFFFF;
  for (UINT i = 0; i < 0xFFFF; ++i) {
    UINT n = (start + i) % 0xFFFF + 1;  // 1..0xFFFF
    std::string candidate = make(n);
    // In a folder of the machine folder, not through a link out of it.
    int fd = plat::OpenMachineFile(candidate, O_WRONLY | O_CREAT | O_EXCL);
    if (fd >= 0) {
      ::close(fd);
      // A name whose folder cannot be synced is not kept.
      if (!plat::callfiles::Made(candidate)) {
        SetLastError(ERROR_WRITE_FAULT);
        return 0;
      }
      *name = candidate;
      return n;
    }
    if (errno != EEXIST) {
      SetLastError(ErrorOf(errno));
      return 0;
    }
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

template <typename Char>
UINT CopyName(const std::basic_string<Char>& name, Char* out, UINT result) {
  if (!out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (name.size() >= MAX_PATH) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  std::copy(name.begin(), name.end(), out);
  out[name.size()] = 0;
  return result;
}

BOOL Delete(const std::string& fileUtf8) {
  std::string path = plat::NativePath(fileUtf8);
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (path.empty() || ::unlink(path.c_str()) != 0) {
    SetLastError(path.empty() ? ERROR_FILE_NOT_FOUND : ErrorOf(errno));
    return FALSE;
  }
  return TRUE;
}

DWORD Attributes(const std::string& fileUtf8) {
  std::string path = plat::NativePath(fileUtf8);
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) {
    int err = errno;
    std::error_code ec;
    bool parentThere = std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ec);
    SetLastError(path.empty() || err != ENOENT || parentThere ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  DWORD attrs = FILE_ATTRIBUTE_ARCHIVE;
  if (::access(path.c_str(), W_OK) != 0) attrs |= FILE_ATTRIBUTE_READONLY;
  return attrs;
}

}  // namespace

DWORD GetTempPathA(DWORD size, LPSTR buffer) { return Answer(ToAnsi(TempPath()), buffer, size); }
DWORD GetTempPathW(DWORD size, LPWSTR buffer) { return Answer(plat::Utf8ToUtf16(TempPath()), buffer, size); }
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
  return Answer(ToAnsi(plat::WindowsFolder().string()), buffer, size);
}
UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size) {
  return Answer(plat::Utf8ToUtf16(plat::WindowsFolder().string()), buffer, size);
}
UINT GetSystemDirectoryA(LPSTR buffer, UINT size) {
  return Answer(ToAnsi(plat::SystemFolder().string()), buffer, size);
}
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size) {
  return Answer(plat::Utf8ToUtf16(plat::SystemFolder().string()), buffer, size);
}

UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
  std::string name;
  UINT n = TempFileName(FromAnsi(path), plat::AnsiToUtf16(prefix ? prefix : ""), unique, &name);
  return n ? CopyName(ToAnsi(name), tempFileName, n) : 0;
}

UINT GetTempFileNameW(LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
  std::string name;
  UINT n = TempFileName(FromWide(path), prefix ? prefix : u"", unique, &name);
  return n ? CopyName(plat::Utf8ToUtf16(name), tempFileName, n) : 0;
}

BOOL DeleteFileA(LPCSTR fileName) { return Delete(FromAnsi(fileName)); }
BOOL DeleteFileW(LPCWSTR fileName) { return Delete(FromWide(fileName)); }
DWORD GetFileAttributesA(LPCSTR fileName) { return Attributes(FromAnsi(fileName)); }
DWORD GetFileAttributesW(LPCWSTR fileName) { return Attributes(FromWide(fileName)); }
