// Layout map of the VELD Windows 95 drivers: layout codes per thread, one accessor per private
// device-mode field (address from the device mode's start), code tables and option-bit tests.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

#define LMAP_FIELD(name, row) BYTE* name(void* devmode);
#include "settingslib/legacy/layoutmaps/veld95_fields.inc"
#undef LMAP_FIELD

int W95ClassifyDriverVeld(const char* driverName, const char* versionText);
int W95SetDmLayoutVeld(const char* driverName, const char* versionText, int* codeOut);
int W95GetDmLayoutVeld();
int W95GetDmTotalSizeVeld();

// Entry `index` (0-4) of the user-defined papers: address of its name; width and length addresses out.
// Null for a layout without the entries or an index outside them (out-parameters untouched).
BYTE* W95GetDmUserPaperVeld(void* devmode, int index, BYTE** widthOut, BYTE** lengthOut);

int W95HasPaperSourceOptionVeld(void* devmode, int model);
int W95TestOptionBit7Veld(void* devmode);
void W95SetOptionBit7Veld(void* devmode);
void W95ClearOptionBit7Veld(void* devmode);
int16_t W95GetLayout2PaperSourceVeld(void* devmode, int model);
int16_t W95AdjustLayout2PaperSourceVeld(void* devmode, int model, int16_t code);
int W95MapPaperSourceCodeVeld(int driverCode, int model);
int W95MapOutPaperCodeVeld(int code);
int W95MapOutPaperCode2Veld(int code);
int W95GetDefaultOutBinCodeVeld();
int W95IsLayoutAbove4Veld();
int W95IsLayoutAbove5Veld();
int W95IsLayoutAbove6Veld();
int W95IsLayoutAbove7Veld();
int W95IsLayoutAbove8Veld();
int W95IsLayoutAbove9Veld();
int W95HasMultiJobModeVeld();
// Kind into the record's second word; for kinds 2 and 4 a name into the 36 bytes after it.
int W95StoreKindAndNameVeld(void* record, int kind, const char* name);
