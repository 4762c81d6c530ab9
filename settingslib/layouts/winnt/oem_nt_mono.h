// The Windows NT layouts of three monochrome page printers of the OEM brand: a first model, a second model
// that puts its own per-source and form items before the first model's table, and a third model with the
// private part moved on by 8 bytes from position 564. Items live in the DEVMODE and in the brand's
// printer-data blocks.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {

extern const LayoutTable kRZ2380NtTable;
extern const LayoutTable kRZ3150NtTable;  // own rows, then kRZ2380NtTable
extern const LayoutTable kRZ2410NtTable;

// Item 13 (dmDefaultSource): driver bin codes <-> Windows bin codes through ten pairs, others unchanged.
int ZorvekBinCodeItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                      int valueKind, void* value);
// Item 455: nine 16-bit entries, one per source 7, 1, 3, 2, 257, 260, 4, 281, 282. Writing first puts item
// 120, mapped back to its stored code, into the entry of the source that item 13 names.
int ZorvekSourceTableItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                          BYTE* stored, int valueKind, void* value);
// The same with the third model's extra stored code 7 of item 120.
int ZorvekSourceTableItem2(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                           BYTE* stored, int valueKind, void* value);

}  // namespace ddm::layouts

using CDdmRZ2380Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ2380NtTable>;
using CDdmRZ3150Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ3150NtTable>;
using CDdmRZ2410Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ2410NtTable>;

CDdmDataBase* CreateRZ2380Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ3150Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ2410Data(const char* printerName, const DdmDriverRegistration* registration);
