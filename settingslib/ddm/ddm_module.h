// The interface of a printer driver's data-manager module: the DdmDLL_ functions, their call shapes and
// result codes. The module is a shared library among the driver's dependent files.
#pragma once

#include "platform/win/types.h"

// Results: 1 success; -1 to -9 errors; -5 buffer too small (the size is then set); -12 not supported.
inline constexpr int kDdmOk = 1;
inline constexpr int kDdmBadId = -1;
inline constexpr int kDdmTextId = -2;
inline constexpr int kDdmIntId = -3;
inline constexpr int kDdmUnsupportedId = -4;
inline constexpr int kDdmBufferTooSmall = -5;
inline constexpr int kDdmTooLarge = -6;
inline constexpr int kDdmFontId = -7;
inline constexpr int kDdmBadDevmodeSize = -8;
inline constexpr int kDdmBadDevmode = -9;
inline constexpr int kDdmNotSupported = -12;

// Name-list kinds.
inline constexpr int kDdmListStamps = 2;
inline constexpr int kDdmListPaperEntries = 4;

using DdmModuleSession = void*;

extern "C" {
using PFN_DdmDLL_InitializeEx = DdmModuleSession (*)(const char* printerName, int mode);
using PFN_DdmDLL_Initialize = DdmModuleSession (*)(const char* printerName);
using PFN_DdmDLL_Termination = int (*)(DdmModuleSession session);
using PFN_DdmDLL_SaveData = int (*)(DdmModuleSession session);
using PFN_DdmDLL_GetValue = int (*)(DdmModuleSession session, int id, LONG* value);
using PFN_DdmDLL_SetValue = int (*)(DdmModuleSession session, int id, LONG value);
// No buffer: -5 with the field's size in bytes (1 when there is nothing to tell).
using PFN_DdmDLL_GetStringData = int (*)(DdmModuleSession session, int id, char* buffer, DWORD* size);
using PFN_DdmDLL_SetStringData = int (*)(DdmModuleSession session, int id, const char* text, DWORD size);
using PFN_DdmDLL_GetLogFontData = int (*)(DdmModuleSession session, int id, void* buffer, DWORD* size);
using PFN_DdmDLL_SetLogFontData = int (*)(DdmModuleSession session, int id, const void* font, DWORD size);
using PFN_DdmDLL_ExtractDevmode = int (*)(DdmModuleSession session, DWORD* size, void* buffer);
using PFN_DdmDLL_ReplaceDevmode = int (*)(DdmModuleSession session, DWORD size, const void* devmode);
using PFN_DdmDLL_ExtractData = int (*)(DdmModuleSession session, DWORD* size, void* buffer);
using PFN_DdmDLL_ReplaceData = int (*)(DdmModuleSession session, DWORD size, const void* data);
using PFN_DdmDLL_SaveDataForUser = int (*)(DdmModuleSession session);
// Version band 2 modules take four arguments, later ones five.
using PFN_DdmDLL_ExtractDevmodeEx4 = int (*)(DdmModuleSession session, DWORD* size, void* buffer, DWORD flags);
using PFN_DdmDLL_ExtractDevmodeEx = int (*)(DdmModuleSession session, DWORD* size, void* buffer, DWORD flags,
                                            DWORD reserved);
using PFN_DdmDLL_ReplaceDevmodeEx4 = int (*)(DdmModuleSession session, DWORD size, const void* devmode, DWORD flags);
using PFN_DdmDLL_ReplaceDevmodeEx = int (*)(DdmModuleSession session, DWORD size, const void* devmode, DWORD flags,
                                            DWORD reserved);
using PFN_DdmDLL_DeleteAllData = int (*)(DdmModuleSession session, int kind);
using PFN_DdmDLL_GetFontTable = int (*)(DdmModuleSession session, DWORD* size, void* buffer);
using PFN_DdmDLL_SetFontTable = int (*)(DdmModuleSession session, DWORD size, const void* table);
using PFN_DdmDLL_GetSupportIDList = int (*)(DdmModuleSession session, int kind, DWORD* size, DWORD* count,
                                            WORD* buffer);
// Zero-terminated names ending with an empty name.
using PFN_DdmDLL_GetSupportNameList = int (*)(DdmModuleSession session, int kind, DWORD* size, char* buffer);
using PFN_DdmDLL_AccessibleData = int (*)(DdmModuleSession session, int kind, const char* name, int reserved);
using PFN_DdmDLL_ApplyData = int (*)(DdmModuleSession session, int kind, const char* name, int reserved);
using PFN_DdmDLL_DeleteData = int (*)(DdmModuleSession session, int kind, const char* name, int reserved);
using PFN_DdmDLL_GetTMBData = int (*)(DdmModuleSession session, DWORD* size, void* buffer);
using PFN_DdmDLL_SetTMBData = int (*)(DdmModuleSession session, DWORD size, const void* data);
using PFN_DdmDLL_InitializeExSpecialOne = DdmModuleSession (*)(const char* printerName, int mode, int special);
}
