// Item callbacks of the Windows NT driver item tables and layouts. The seven-argument form (storage type
// 74) unless marked as the record form (75). Operations: 0 item size, 1 stored size, 2 read, 3 write;
// sizes or nonzero for success. Every callback stays inside the stored bytes and the value that the data
// object hands it (DdmCallbackView); counts found in stored data are clamped to what those bytes hold.
#pragma once

#include "settingslib/ddm/ddm_items.h"

#define DDM_CALLBACK7(name)                                                                                 \
  int name(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, \
           int valueKind, void* value)

// Paper size (item 8) kept as the 1-based index of a spooler form.
DDM_CALLBACK7(ConvertPaperByForm);        // family paper table
DDM_CALLBACK7(ConvertPaperByForm2);       // second family paper table
DDM_CALLBACK7(ConvertPaperByFlatList);    // the 45-pair list of one NT layout
DDM_CALLBACK7(ConvertPaperByForm3);       // default row of the OEM-brand table
DDM_CALLBACK7(ConvertPaperByForm3Mapped); // the same, stored values mapped first
// Tray papers of the OEM-brand layouts; they add items 134 and 186 (118 and 313) with the form name.
DDM_CALLBACK7(ConvertTrayPaperA);
DDM_CALLBACK7(ConvertTrayPaperB);
// Paper of the ZGB layouts: value map, driver rows, user-defined forms.
DDM_CALLBACK7(ConvertZgbPaper);
// Width and length (0.1 mm) of the user-defined spooler forms 1 to 10 (items 1311-1320, 1321-1330).
DDM_CALLBACK7(ConvertUserFormWidth);
DDM_CALLBACK7(ConvertUserFormLength);
// 92-byte UTF-16 font record <-> 60-byte LOGFONTA.
DDM_CALLBACK7(ConvertLogFont);
// Values that Windows NT 4.0 must not write back.
DDM_CALLBACK7(CopyUnlessNt4Value);         // 32-bit, not the value 2
DDM_CALLBACK7(CopyUnlessNt4Item22);        // 32-bit, not while item 22 is 2
DDM_CALLBACK7(CopyShortUnlessNt4Value);    // 16-bit, not the value 3
DDM_CALLBACK7(CopyShortUnlessNt4Item293);  // 16-bit, not while item 293 is 3
DDM_CALLBACK7(CopyZgbUnlessNt4Value);
DDM_CALLBACK7(CopyZgbUnlessNt4Item22);  // stored 16-bit
DDM_CALLBACK7(ShiftZgbTray);            // tray numbers shifted for some drivers on NT 4.0
// 258-byte UTF-16 texts <-> 129-byte ANSI, written only when the switches 471 (472, 473) allow.
DDM_CALLBACK7(ConvertSwitchedText);
DDM_CALLBACK7(ConvertSwitchedText2);
// Three bytes of one value as three items (392/393/394, 395/396/397, 398/399/400, 401/402/403).
DDM_CALLBACK7(SplitPackedBytes);
// Paper value that some models must not keep under WOW64.
DDM_CALLBACK7(GuardUserPaperWow64);
// Bits 21 and 22 as 0, 1 or 2.
DDM_CALLBACK7(ConvertTwoBitField);
// Font substitution table {length, UTF-16 strings, empty string} <-> its ANSI form.
DDM_CALLBACK7(ConvertMultiStringToAnsi);
// Paper margins {length, count, 20-byte records} <-> {length, count, 18-byte records}.
DDM_CALLBACK7(ConvertPaperMargins);
// SP information record {tag, reserve, payload length, payload}, copied.
DDM_CALLBACK7(ConvertSpInfo);

// Record form.
int ConvertMultiStringRecord(DdmItemCallbackArgs* args);   // UTF-16 multi-string <-> ANSI, no length field
int PropagateHalftoneValue(DdmItemCallbackArgs* args);     // also into items 609 to 612
int PropagateModelHalftoneValue(DdmItemCallbackArgs* args);  // also into items 521 to 524
int PropagateHalftoneValue519(DdmItemCallbackArgs* args);  // also into item 519
int ReadUiOpenSwitch(DdmItemCallbackArgs* args);           // switch from printer data when not stored

#undef DDM_CALLBACK7
