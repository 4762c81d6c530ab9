// Version resources of files.
//
// Linux files carry no resources, so a file's version resource is a sidecar JSON file beside it,
// "<file>.version.json":
//   {"fileVersion": "3.1.0.5",          required, a.b.c.d (missing parts 0)
//    "productVersion": "3.1.0.5",       default: fileVersion; any text (the fixed part takes its numbers)
//    "translations": ["041104B0"],      language and code page pairs, default ["041104B0"]
//    "strings": {"CompanyName": "..."}, string values of every translation; "FileVersion" and
//                                       "ProductVersion" default to the version texts
//    "fileOS": 262148, "fileType": 3, "fileSubtype": 1, "fileFlags": 0}   optional numbers
// A file without a sidecar has no version resource.
#pragma once

#include "platform/win/errors.h"
#include "platform/win/types.h"

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003F;
inline constexpr DWORD VOS__WINDOWS32 = 0x00000004;
inline constexpr DWORD VOS_NT_WINDOWS32 = 0x00040004;
inline constexpr DWORD VFT_UNKNOWN = 0;
inline constexpr DWORD VFT_APP = 1;
inline constexpr DWORD VFT_DLL = 2;
inline constexpr DWORD VFT_DRV = 3;
inline constexpr DWORD VFT2_DRV_PRINTER = 1;

// 0 with ERROR_FILE_NOT_FOUND (no file), ERROR_RESOURCE_TYPE_NOT_FOUND (no version resource) or
// ERROR_RESOURCE_DATA_NOT_FOUND (unreadable sidecar). *handle is set to 0.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle);
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle);
// `len` below the size: FALSE with ERROR_INSUFFICIENT_BUFFER.
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD len, LPVOID data);
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD len, LPVOID data);
// "\" gives the VS_FIXEDFILEINFO (len 52), "\VarFileInfo\Translation" the DWORD pairs (len in bytes),
// "\StringFileInfo\<lang><cp>\<name>" the text (len in characters with the terminator). The pointer is
// into `block`.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* len);
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, UINT* len);
