// Code pages: MultiByteToWideChar, WideCharToMultiByte and lead-byte tests, with Windows semantics.
#pragma once

#include "platform/win/errors.h"
#include "platform/win/types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_MACCP = 2;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_PRECOMPOSED = 0x00000001;
inline constexpr DWORD MB_COMPOSITE = 0x00000002;
inline constexpr DWORD MB_USEGLYPHCHARS = 0x00000004;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;

inline constexpr DWORD WC_COMPOSITECHECK = 0x00000200;
inline constexpr DWORD WC_DISCARDNS = 0x00000010;
inline constexpr DWORD WC_SEPCHARS = 0x00000020;
inline constexpr DWORD WC_DEFAULTCHAR = 0x00000040;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x00000400;

// The machine's ANSI code page (machine.json "ansiCodePage"); the OEM code page is the same here. A machine.json
// that cannot be used answers the built-in 932 (its store calls fail meanwhile, so nothing is written in it).
UINT GetACP();
UINT GetOEMCP();

// cbMultiByte -1: up to and including the terminator. cchWideChar 0: returns the size needed.
// Too small a buffer: 0 and ERROR_INSUFFICIENT_BUFFER. Invalid input with MB_ERR_INVALID_CHARS:
// 0 and ERROR_NO_UNICODE_TRANSLATION.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int cbMultiByte, LPWSTR wideChar,
                        int cchWideChar);
// Unmappable characters become lpDefaultChar (or the code page's "?") and set *lpUsedDefaultChar;
// both must be null for CP_UTF8.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideChar, int cchWideChar, LPSTR multiByte,
                        int cbMultiByte, LPCSTR lpDefaultChar, BOOL* lpUsedDefaultChar);

BOOL IsDBCSLeadByte(BYTE testChar);
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar);
