// Item callbacks of the Windows 9x item tables and layouts and of the version-6 driver-module tables
// (storage type 74, seven-argument form). Operations: 0 item size, 1 stored size, 2 read, 3 write; sizes
// or nonzero for success. Every callback stays inside the stored bytes and the value that the data object
// hands it (DdmCallbackView); counts found in stored data are clamped to what those bytes can hold.
#pragma once

#include "settingslib/ddm/ddm_items.h"

// 16-bit paper size, copied both ways.
int CopyPaperSize16(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                    int valueKind, void* value);
// 50-byte font record of the Windows 9x drivers <-> 60-byte LOGFONTA.
int ConvertFontRecord9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                        int valueKind, void* value);
// ANSI fax send list (size word, 722-byte header, 378-byte entries) <-> its UTF-16 form (1442-byte header,
// 742-byte entries).
int ConvertFaxSendList9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                         BYTE* stored, int valueKind, void* value);
// A block whose first 32-bit word is its total length, copied both ways.
int CopyBlockBySize(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                    int valueKind, void* value);
// 129-byte texts written only when the switches 471 (and 472, 473) allow.
int ConvertSwitchedText9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                          BYTE* stored, int valueKind, void* value);
int ConvertSwitchedText9x2(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                           BYTE* stored, int valueKind, void* value);
// Margin block {length, count, 18-byte records}, copied both ways.
int CopyMarginBlock9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                      int valueKind, void* value);
// 41-byte sender text and 671-byte sender block of the direct-fax entry.
int CopySenderText9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                     int valueKind, void* value);
int CopySenderBlock9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                      int valueKind, void* value);
// 378-byte fax address entries; item 380 counts them, items 532 and 534 fill empty defaults on writing.
int ConvertFaxEntries9x(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                        BYTE* stored, int valueKind, void* value);
// Paper by spooler form name with the version-6 family table (stored: 1-based form index).
int ConvertPaperByForm6(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                        BYTE* stored, int valueKind, void* value);
// Margin records: stored 20 bytes {id32, A, B, C, D} <-> item 18 bytes {id16, A, B, D, C}.
int ConvertMarginRecords6(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                          BYTE* stored, int valueKind, void* value);
// 32-bit value, copied both ways.
int CopyValue32(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                int valueKind, void* value);
// UTF-16 fax address entries of the watermark drivers (742 or 768 bytes by version) <-> 378-byte ANSI
// entries; item 0xC005 counts them.
int ConvertFaxEntries6(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                       int valueKind, void* value);

// The version-6 paper table of a model code: {paper ID, spooler form name} pairs in search order.
struct DdmPaperForm {
  WORD paper;
  const char* form;  // UTF-8
};
struct DdmPaperRow {
  const DdmPaperForm* pairs;
  size_t count;
};
DdmPaperRow PaperTable6(WORD modelCode);
