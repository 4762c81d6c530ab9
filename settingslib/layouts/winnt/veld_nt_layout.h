// The Windows NT layout of the VELD drivers: the device mode, the extra block in "PrinterData" and five data
// locations (two per-driver registry values, "PrinterHT", the halftone record and the font substitution
// table); a print class and a fax class that runs three descriptors of its own before the print table.
#pragma once

#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/ddm_halftone.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kVeldNtPrintTable;
extern const LayoutTable kVeldNtFaxTable;
}  // namespace ddm::layouts

using CDdmVeldNtPrintData = ddm::layouts::CDdmItemTableLayout<CDdmSinglePrinterData, &ddm::layouts::kVeldNtPrintTable>;
using CDdmVeldNtFaxData = ddm::layouts::CDdmItemTableLayout<CDdmSinglePrinterData, &ddm::layouts::kVeldNtFaxTable>;

inline constexpr DdmCreator CreateVeldNtPrintData = CreateLayout<CDdmVeldNtPrintData>;
inline constexpr DdmCreator CreateVeldNtFaxData = CreateLayout<CDdmVeldNtFaxData>;

// Locations 1 ("FaxBookPath") and 2 ("Version") under the per-driver key, 3 the font substitution table,
// 4 "PrinterHT" and 5 the halftone record.
int VeldNtLocationCallback(const char* printerName, void* devmode, void* extra, DWORD flags, DdmDataLocation* location);
// Custom readers: 0 size, 1 load, 2 save.
int VeldNtHalftoneReader(int operation, DdmDataLocation* location, DdmDataBlock* block);
int VeldNtFontSubstReader(int operation, DdmDataLocation* location, DdmDataBlock* block);

// The halftone block: the OS code of the system it was read on, then the 132-byte record.
inline constexpr size_t kVeldNtHalftoneBlock = 136;
// The default record of an OS code; false (record untouched) for a code without one.
bool VeldNtDefaultHalftone(DWORD osCode, HalftoneInfo* record);
// The record moved from one system's form to another's; false with the record unchanged when it cannot be.
bool VeldNtConvertHalftone(HalftoneInfo* record, DWORD fromCode, DWORD toCode);
// A gamma rescaled between the two systems' ranges; false when either system has no range.
bool VeldNtRescaleGamma(LONG* gamma, DWORD fromCode, DWORD toCode);

#define VELD_NT_CALLBACK(name) \
  int name(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int valueKind, void* value)

VELD_NT_CALLBACK(VeldNtPaperSizeItem);
VELD_NT_CALLBACK(VeldNtPaperSourceItem);
VELD_NT_CALLBACK(VeldNtPrintQualityItem);
VELD_NT_CALLBACK(VeldNtDuplexItem);
VELD_NT_CALLBACK(VeldNtItem264);
VELD_NT_CALLBACK(VeldNtTrueTypeOptionItem);
VELD_NT_CALLBACK(VeldNtItem269);
VELD_NT_CALLBACK(VeldNtItem274);
VELD_NT_CALLBACK(VeldNtItem307);
VELD_NT_CALLBACK(VeldNtItem310);
VELD_NT_CALLBACK(VeldNtItem312);
VELD_NT_CALLBACK(VeldNtItem317);
VELD_NT_CALLBACK(VeldNtItem321);
VELD_NT_CALLBACK(VeldNtItem322);
VELD_NT_CALLBACK(VeldNtFlagged12BitItem);
VELD_NT_CALLBACK(VeldNtQuadRecordItem);
VELD_NT_CALLBACK(VeldNtItem1280);
VELD_NT_CALLBACK(VeldNtItem1281);
VELD_NT_CALLBACK(VeldNtItem1288);
VELD_NT_CALLBACK(VeldNtItem1293);
VELD_NT_CALLBACK(CopyWord16Item);
VELD_NT_CALLBACK(AnsiTextItem);
VELD_NT_CALLBACK(WriteOnlyTextItem);

#undef VELD_NT_CALLBACK

// The font substitution block {size, UTF-16 pairs} as its ANSI form: the shared block converter.
inline constexpr auto VeldNtFontSubstBlockItem = ConvertMultiStringToAnsi;
