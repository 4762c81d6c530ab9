// Layout maps of the ZGB drivers (Windows 95 and NT 4): layout code, driver type and device-option flags
// per thread, one accessor per private device-mode and printer-data field, and the code tables.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

#define LMAP_FIELD(name, row) BYTE* name(void* area);
#include "settingslib/legacy/layoutmaps/zgb95_fields.inc"
#include "settingslib/legacy/layoutmaps/zgbnt_fields.inc"
#undef LMAP_FIELD

// Value and text accessors: a code without the field gives 0 (a text getter the empty text); texts are cut to
// the field's room and always terminated.
#define LMAP_GET(name, row, fallback) DWORD name(void* area);
#define LMAP_SET(name, row, fallback) int name(void* area, DWORD value);
#define LMAP_TEXT_GET(name, row) void name(void* area, char* buffer);
#define LMAP_TEXT_SET(name, row, fallback) int name(void* area, const char* text);
#include "settingslib/legacy/layoutmaps/zgb95_values.inc"
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_TEXT_GET
#undef LMAP_TEXT_SET
// The NT 4 ones keep wide text and convert it from and to the ANSI code page.
#define LMAP_GET(name, row, fallback) DWORD name(void* area);
#define LMAP_SET(name, row, fallback) int name(void* area, DWORD value);
#define LMAP_WTEXT_GET(name, row) void name(void* area, char* buffer);
#define LMAP_WTEXT_SET(name, row, fallback) int name(void* area, const char* text);
#include "settingslib/legacy/layoutmaps/zgbnt_values.inc"
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

// Layout code of a driver type (1-7) and version text: 1 with the code stored, 0 when the version is
// below the type's layouts (the type's failure code is stored; the out-parameter is not written).
int W95ClassifyDriverZgb2(const char* driverName, const char* versionText, int driverType, int* codeOut);
int NT40ClassifyDriverZgb2(const char* driverName, const char* versionText, int driverType, int* codeOut);

int W95GetDmLayoutZgb2();
int W95GetDmLayout2Zgb2();
void W95SetDmLayoutZgb2(int code);
int W95GetDriverTypeZgb2();
void W95SetDriverTypeZgb2(int type);
void W95SetDeviceOptionFlagsZgb2(DWORD flags);
DWORD* W95GetDeviceOptionFlagsPtrZgb2();
int W95GetDmTotalSizeZgb2();
int W95MapPaperSourceCodeZgb2(int code);
int W95MapOutPaperCodeZgb2(int code, int driverType);
int W95MapOutPaperCode2Zgb2(int code, int driverType);

int NT40GetDmLayoutZgb2();
int NT40GetDmLayout2Zgb2();
void NT40SetDmLayoutZgb2(int code);
int NT40GetDriverTypeZgb2();
void NT40SetDriverTypeZgb2(int type);
void NT40SetDeviceOptionFlagsZgb2(DWORD flags);
DWORD* NT40GetDeviceOptionFlagsPtrZgb2();
int NT40GetDmTotalSizeZgb2();
int NT40MapPaperSourceCodeZgb2(int code);
int NT40MapOutPaperCodeZgb2(int code, int driverType);

struct FORM_INFO_1A;
// 1-based position of the first form named `name` (case ignored); count + 1 when none is.
int FindFormName(const char* name, const FORM_INFO_1A* forms, DWORD count);
// 1-based position in the printer's form list of the form the driver names for `paperCode` (30, 15, 31, 32-35,
// and 18-22, the user forms of the driver type; another driver type uses `callerText`); count + 1 when the list
// lacks it; 0 for other codes (the printer is not opened) or when the printer cannot be opened.
int NT40GetPaperSizeTextZgb2(int driverType, const char* printerName, int paperCode, const char* callerText = nullptr);
// The paper code among 15, 31, 30, 32-35 and 18-22 (in that order) whose form lies at `formPosition`; else the
// position mapped through the fallback table.
int NT40MatchUserPaperZgb2(int driverType, const char* printerName, int formPosition, const char* callerText = nullptr);

// Entry `index` (1-5) of the user-defined papers. Unit 1 takes millimetres, any other unit hundredths of an
// inch (converted to whole millimetres); the unit flag is written for units 1 and 2 only. 0 (nothing written)
// for a layout without the entries or an index outside 1-5.
int W95SetUserPaperZgb2(void* devmode, int index, int sizeA, int sizeB, const char* name, int unit);
// The five B and the five A sizes; 1, or 0 (nothing copied) for a layout without them.
DWORD W95GetDmField0x6E1ValueZgb2(void* devmode, WORD* sizesB, WORD* sizesA);
int NT40SetUserPaperZgb2(void* record, int index, int valueA, int valueB, DWORD valueC, DWORD valueD,
                         const char* name, int unit);
DWORD NT40GetPdField0x3D8ValueZgb2(void* record, WORD* valuesB, WORD* valuesA);
