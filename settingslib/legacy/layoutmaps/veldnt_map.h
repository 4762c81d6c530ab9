// Layout map of the VELD NT 4 drivers: layout codes per thread, accessors of the private device-mode
// fields (from the device mode plus its dmSize), of the printer-data record and of the fax send-data
// records, and the paper-source and output-bin code tables.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

#define LMAP_FIELD(name, row) BYTE* name(void* area);
#include "settingslib/legacy/layoutmaps/veldnt_fields.inc"
#undef LMAP_FIELD

int NT40ClassifyDriverVeld(const char* driverName, const char* versionText, int* generationOut);
int NT40SetDmLayoutVeld(const char* driverName, const char* versionText, int* codeOut, int* generationOut);
int NT40GetDmLayoutVeld();

BYTE* NT40GetDmFaxDataNameVeld(void* devmode, BYTE** nameOut);
int16_t NT40GetDmField0x2C0ValueVeld(void* devmode);
// User-defined paper `index` (0-4) of the record: width and length addresses; the length is the result.
BYTE* NT40GetUserPaperPdVeld(void* record, int index, BYTE** widthOut, BYTE** lengthOut);
int NT40GetPdRecordSizeVeld();
// Bytes of the private area that the current layout's fields take (0 for an unknown code).
int NT40GetDmPrivateSizeVeld();

// Fax send-data records of the current layout group (per thread).
inline constexpr int kVeldFaxWorkSize = 2752;
inline constexpr int kVeldFaxEntrySize = 598;
BYTE* NT40GetFaxWorkAreaVeld();
void NT40ClearFaxWorkAreaVeld();
BYTE* NT40GetFaxListAreaVeld();
void NT40ClearFaxListAreaVeld();
int NT40GetFaxWorkSizeVeld();
int NT40GetFaxEntrySizeVeld();

// What the fax send-data header is filled from.
struct VeldFaxSettings {
  char driverVersion[32];
  int16_t words[13];
  char16_t text38[41];
  char16_t text120[31];
  char16_t text182[31];
  char16_t text244[211];
  char text666[41];     // ANSI
  char text748[673];    // ANSI
  char text2094[29];    // ANSI
  uint16_t destinationCount;
};
// One destination of a send.
struct VeldFaxDestination {
  BYTE lineKind;  // 1 extension line, 0 outside line
  BYTE byte1;
  char number[106];
  char text214[41];
  char text296[85];
  BYTE comMode;  // 0 G3, 1 G4, 2 international
  uint16_t box, password, relayId, flags, word476;
  char shortNumbers[60];
};
int NT40FillFaxWorkAreaVeld(BYTE* header, const VeldFaxSettings& settings);
int NT40FillFaxListAreaVeld(BYTE* entry, const VeldFaxDestination& destination);

DWORD NT40GetLayoutFlagWordVeld();

#define LMAP_PAPER_SOURCE_CODE(nn) WORD NT40GetPaperSourceCode##nn##Veld(int model);
LMAP_PAPER_SOURCE_CODE(01) LMAP_PAPER_SOURCE_CODE(02) LMAP_PAPER_SOURCE_CODE(03) LMAP_PAPER_SOURCE_CODE(04)
LMAP_PAPER_SOURCE_CODE(05) LMAP_PAPER_SOURCE_CODE(06) LMAP_PAPER_SOURCE_CODE(07) LMAP_PAPER_SOURCE_CODE(08)
LMAP_PAPER_SOURCE_CODE(09) LMAP_PAPER_SOURCE_CODE(10) LMAP_PAPER_SOURCE_CODE(11) LMAP_PAPER_SOURCE_CODE(12)
LMAP_PAPER_SOURCE_CODE(13) LMAP_PAPER_SOURCE_CODE(14) LMAP_PAPER_SOURCE_CODE(15) LMAP_PAPER_SOURCE_CODE(16)
LMAP_PAPER_SOURCE_CODE(17) LMAP_PAPER_SOURCE_CODE(18) LMAP_PAPER_SOURCE_CODE(19) LMAP_PAPER_SOURCE_CODE(20)
LMAP_PAPER_SOURCE_CODE(21) LMAP_PAPER_SOURCE_CODE(22) LMAP_PAPER_SOURCE_CODE(23) LMAP_PAPER_SOURCE_CODE(24)
LMAP_PAPER_SOURCE_CODE(25) LMAP_PAPER_SOURCE_CODE(26)
#undef LMAP_PAPER_SOURCE_CODE
// Tray choice 1-26 of the current layout; 0 outside.
WORD NT40GetPaperSourceCodeVeld(int choice, int model);

int NT40MapPaperSourceCodeVeld(int driverCode, int model);
int NT40MapOutPaperCodeVeld(int code);
int NT40MapOutPaperCode2Veld(int code);
BYTE NT40GetOutBinCodeVeld(int choice, int model);
int NT40ShiftPaperSourceCodeVeld(int code, int kind);
inline int NT40CheckPaperSourceOptionVeld(int code, int kind) { return NT40ShiftPaperSourceCodeVeld(code, kind); }
void NT40SetFitLayoutVeld(void* devmode, BYTE value);
void NT40SetOffsetCatchTypeVeld(void* devmode, uint16_t value);
int NT40IsLayoutAbove3Veld();
int NT40IsLayoutAbove4Veld();
int NT40IsLayoutAbove6Veld();
int NT40IsLayoutAbove8Veld();
int NT40SetJobOwnerVeld(void* record, int kind, const char* ownerName);
inline int NT40SetFaxKindTextVeld(void* record, int kind, const char* ownerName) {
  return NT40SetJobOwnerVeld(record, kind, ownerName);
}
int NT40SetUserNameAuthorityVeld(void* record, int flag);
inline int NT40SetFaxFlagVeld(void* record, int flag) { return NT40SetUserNameAuthorityVeld(record, flag); }
