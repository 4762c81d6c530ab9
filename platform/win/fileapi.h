// Files and the machine's folders. Paths may use "\" and any letter case (see plat::NativePath); paths
// handed out use "/" and end without a separator, except the temporary path, which ends with one.
#pragma once

#include "platform/win/errors.h"
#include "platform/win/types.h"

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;

// Folder queries: the length without the terminator, or, when `size` is too small, the size needed
// with the terminator.
DWORD GetTempPathA(DWORD size, LPSTR buffer);   // the system temporary folder ($TMPDIR, default /tmp)
DWORD GetTempPathW(DWORD size, LPWSTR buffer);
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);  // <machine>/windows
UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size);
UINT GetSystemDirectoryA(LPSTR buffer, UINT size);  // plat::SystemFolder(): windows/system32, windows/system on 9x
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size);

// "<path>/<first 3 of prefix><4 hex digits>.tmp" into `tempFileName` (MAX_PATH units). unique 0: a new
// empty file (mode 0600, created exclusively) with a free number, which is returned; otherwise the name
// of that number, not created. 0 on failure (ERROR_DIRECTORY when `path` is not a folder).
UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName);
UINT GetTempFileNameW(LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);

BOOL DeleteFileA(LPCSTR fileName);
BOOL DeleteFileW(LPCWSTR fileName);
// Directory, read-only (not writable) or archive (any other file); INVALID_FILE_ATTRIBUTES with
// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND when missing.
DWORD GetFileAttributesA(LPCSTR fileName);
DWORD GetFileAttributesW(LPCWSTR fileName);
