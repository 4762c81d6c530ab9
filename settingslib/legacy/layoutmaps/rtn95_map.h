// Layout map of the RTN Windows 95 drivers: layout code and option words per thread, one accessor per private
// device-mode or printer-data field, value and text accessors, code tables and user-defined paper entries.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

#define LMAP_FIELD(name, row) BYTE* name(void* area);
#define LMAP_GET(name, row, fallback) DWORD name(void* area);
#define LMAP_SET(name, row, fallback) int name(void* area, DWORD value);
#define LMAP_TEXT_GET(name, row) void name(void* area, char* buffer);
#define LMAP_TEXT_SET(name, row, fallback) int name(void* area, const char* text);
#include "settingslib/legacy/layoutmaps/rtn95_fields.inc"
#undef LMAP_FIELD
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_TEXT_GET
#undef LMAP_TEXT_SET

int16_t W95ClassifyDriverVersionRtn(const char* versionText, int driverClass, int* codeOut, int modelId);
int W95ClassifyType2ModelRtn(int a, int b, int c, int driverClass, int* codeOut, int modelId);
int W95GetDmLayoutRtn();
int W95GetDriverTypeRtn();
int32_t* W95SetDriverTypeRtn(int driverClass);
DWORD* W95SetDeviceOptionFlagsRtn(DWORD flags);
WORD* W95SetDeviceOptionWordRtn(DWORD word);
WORD* W95SetOptionWordBRtn(DWORD word);
WORD* W95SetOptionWordCRtn(DWORD word);
DWORD* W95GetDeviceOptionFlagsPtrRtn();
WORD* W95GetDeviceOptionWordPtrRtn();
WORD* W95GetOptionWordBPtrRtn();
WORD* W95GetOptionWordCPtrRtn();
int W95IsLayoutNot1Rtn();
int W95IsLayoutAbove2Rtn();
int W95IsLayoutAbove2bRtn();
// Shared process-wide name buffer of 260 bytes; longer names are cut and always terminated.
void W95SetStaticTextRtn(const char* text);
const char* W95GetStaticTextRtn();

int W95MapPaperSourceCodeRtn(int driverCode);
int W95MapOutPaperCodeRtn(int driverCode);
int W95MapOutPaperCode2Rtn(int driverCode);
int W95MapOutPaperCode3Rtn(int driverCode);

// Entry `index` of the user-defined papers (1-5; 1-10 in the ten-record layouts). Indexes outside the table
// write nothing and answer 0. Names are cut to 14 bytes.
int W95SetUserPaperRtn(void* devmode, int index, int length, int width, const char* name);
int W95SetUserPaperPdRtn(void* record, int index, int length, int width, const char* name);
// The five widths and lengths of the device-mode table; the first name's address, or null for other layouts.
BYTE* W95GetDmField0x376ValueRtn(void* devmode, int unused, WORD* widths, WORD* lengths);
// Five (or ten, in layouts 11 and 500) widths and lengths of the printer-data table; null for other layouts.
BYTE* W95GetPdField0x1C8ValueRtn(void* record, WORD* widths, WORD* lengths);

// Size of the printer's "Default DevMode" registry value.
int ReadDefaultDevModeSize(const char* printerName, DWORD* sizeOut);
