// Layout map of the RTN NT 4 drivers: layout code and option words per thread, one accessor per private
// device-mode field, printer-data value and wide-text accessors, user-defined paper entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/types.h"

#define LMAP_FIELD(name, row) BYTE* name(void* area);
#define LMAP_GET(name, row, fallback) DWORD name(void* area);
#define LMAP_SET(name, row, fallback) int name(void* area, DWORD value);
#define LMAP_WTEXT_GET(name, row) void name(void* area, char* buffer);
#define LMAP_WTEXT_SET(name, row, fallback) int name(void* area, const char* text);
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

int16_t NT40ClassifyDriverVersionRtn(const char* versionText, int driverClass, int* codeOut, int modelId);
int NT40ClassifyType2ModelRtn(int a, int b, int c, int driverClass, int* codeOut, int modelId);
int NT40GetDmLayoutRtn();
int NT40GetDriverTypeRtn();
int32_t* NT40SetDriverTypeRtn(int driverClass);
DWORD* NT40SetDeviceOptionFlagsRtn(DWORD flags);
WORD* NT40SetDeviceOptionWordRtn(DWORD word);
WORD* NT40SetOptionWordBRtn(DWORD word);
WORD* NT40SetOptionWordCRtn(DWORD word);
DWORD* NT40GetDeviceOptionFlagsPtrRtn();
WORD* NT40GetDeviceOptionWordPtrRtn();
WORD* NT40GetOptionWordBPtrRtn();
WORD* NT40GetOptionWordCPtrRtn();
int NT40IsLayoutNot1Rtn();
int NT40IsLayoutAbove2Rtn();
int NT40IsLayoutAbove2bRtn();
void NT40SetStaticTextRtn(const char* text);
const char* NT40GetStaticTextRtn();

int NT40MapPaperSourceCodeRtn(int driverCode);
int NT40MapOutPaperCodeRtn(int driverCode);
int NT40MapOutPaperCode3Rtn(int driverCode);
int NT40GetDmTotalSizeRtn();

// Entry `index` of the user-defined papers in the printer-data record (1-5; 1-10 in layouts 11 and 500);
// indexes outside the table write nothing and answer 0. The name is converted from the ANSI code page.
int NT40SetUserPaperRtn(void* record, int index, int length, int width, const char* name);
// The five (ten) widths and lengths; the first name's address for the five-entry layouts, else null.
BYTE* NT40GetPdField0x380ValueRtn(void* record, int unused, WORD* widths, WORD* lengths);

// 1-based position of the form in the printer's form list (one past the last when no name matches); 0 when
// the printer cannot be opened or its form list cannot be read.
int16_t NT40FindFormIndexRtn(const char* printerName, const char* formName);
// The printer's form list read once for several lookups, each answered as NT40FindFormIndexRtn answers it; a
// form's name is brought to the ANSI code page when a lookup first compares it.
class PrinterFormList {
 public:
  explicit PrinterFormList(const char* printerName);
  int16_t Position(const char* formName) const;

 private:
  bool opened_ = false;
  std::vector<BYTE> wide_;  // FORM_INFO_1W records and their strings
  DWORD count_ = 0;
  mutable std::vector<std::optional<std::string>> names_;  // ANSI names, made on first use
};
// The interface output-paper code whose form has the position `driverCode`, else the code table's answer.
int NT40MapOutPaperCode2Rtn(const char* printerName, int driverCode);
// The form position of the form that an interface paper code names; 0 for a code without a name.
int NT40GetPaperSizeNameRtn(const char* printerName, int paperCode);
