// Base services: sleeping, ANSI/wide string functions, the system version, user and computer names,
// thread-local values, critical sections and debugger output.
#pragma once

#include <cstdarg>
#include <functional>
#include <string_view>

#include "platform/text/codepage.h"
#include "platform/win/errors.h"
#include "platform/win/types.h"

inline constexpr DWORD INFINITE = 0xFFFFFFFF;

// Sleep(0) gives up the rest of the time slice.
void Sleep(DWORD milliseconds);

// String functions. Comparisons are by byte value; the "i" forms fold ASCII letters only (never the second
// byte of a double-byte character of the machine's code page). Results are -1, 0 or 1; null counts as "".
int lstrlenA(LPCSTR s);
int lstrlenW(LPCWSTR s);
int lstrcmpA(LPCSTR a, LPCSTR b);
int lstrcmpiA(LPCSTR a, LPCSTR b);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
LPSTR lstrcpyA(LPSTR dst, LPCSTR src);
LPWSTR lstrcpyW(LPWSTR dst, LPCWSTR src);
// Copies at most max - 1 units and a terminator.
LPSTR lstrcpynA(LPSTR dst, LPCSTR src, int max);
LPWSTR lstrcpynW(LPWSTR dst, LPCWSTR src, int max);
LPSTR lstrcatA(LPSTR dst, LPCSTR src);
LPWSTR lstrcatW(LPWSTR dst, LPCWSTR src);

// number * numerator / denominator with 64-bit intermediate, rounded half away from zero; -1 when the
// denominator is 0 or the result does not fit.
int MulDiv(int number, int numerator, int denominator);

// Formats into at most 1024 bytes (1023 and a terminator). %c %C %d %i %u %x %X %p %s %S (%S and %ls take
// wide strings, written in the machine's code page), flags "-", "0", "#", width, precision, "h", "l", "I64".
// Returns the bytes stored, without the terminator.
int wsprintfA(LPSTR out, LPCSTR format, ...);
int wvsprintfA(LPSTR out, LPCSTR format, va_list args);

// OSVERSIONINFO records, Windows field order and sizes.
inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
inline constexpr BYTE VER_NT_WORKSTATION = 1;

struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  CHAR szCSDVersion[128];
};
struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};
struct OSVERSIONINFOEXA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  CHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};
struct OSVERSIONINFOEXW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};
static_assert(sizeof(OSVERSIONINFOA) == 148);
static_assert(sizeof(OSVERSIONINFOW) == 276);
static_assert(sizeof(OSVERSIONINFOEXA) == 156);
static_assert(sizeof(OSVERSIONINFOEXW) == 284);

// From machine.json. dwOSVersionInfoSize must be the size of the plain or the EX record, else FALSE with
// ERROR_INVALID_PARAMETER. On the Windows 95 platform the build number's high word holds major and minor.
BOOL GetVersionExA(OSVERSIONINFOA* info);
BOOL GetVersionExW(OSVERSIONINFOW* info);

// *size: buffer size in units with the terminator; on success the units stored, with the terminator.
// Too small: FALSE, ERROR_INSUFFICIENT_BUFFER and the size needed.
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
BOOL GetUserNameW(LPWSTR buffer, LPDWORD size);
inline constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;
// *size: on success the units stored without the terminator; too small: ERROR_BUFFER_OVERFLOW, size needed.
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
BOOL GetComputerNameW(LPWSTR buffer, LPDWORD size);

// Thread-local values. A new index reads NULL in every thread.
inline constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFF;
inline constexpr DWORD TLS_MINIMUM_AVAILABLE = 64;
DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
// Sets ERROR_SUCCESS on success, so a stored NULL can be told from a failure.
LPVOID TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, LPVOID value);

// Critical sections (recursive). The record holds a pointer here, unlike the 32-bit layout.
struct CRITICAL_SECTION {
  void* impl;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;
void InitializeCriticalSection(LPCRITICAL_SECTION cs);
void EnterCriticalSection(LPCRITICAL_SECTION cs);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs);
void LeaveCriticalSection(LPCRITICAL_SECTION cs);
void DeleteCriticalSection(LPCRITICAL_SECTION cs);

DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// Debugger output: without a hook it goes nowhere (no debugger), unless LMD_DEBUG_OUTPUT is set, when
// each string is written to standard error.
void OutputDebugStringA(LPCSTR text);
void OutputDebugStringW(LPCWSTR text);

namespace plat {
// Receives every debugger string (tests); an empty function removes the hook.
void SetDebugOutputHook(std::function<void(std::u16string_view)> hook);
}  // namespace plat
