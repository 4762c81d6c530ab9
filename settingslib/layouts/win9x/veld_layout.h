// The Windows 9x VELD layouts: print drivers whose settings live in the device mode, and their fax drivers
// with the fax block in printer data.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kVeldTable;
extern const LayoutTable kVeldFaxTable;
}  // namespace ddm::layouts

using CDdmVeldLayout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly, &ddm::layouts::kVeldTable>;
using CDdmVeldFaxLayout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly, &ddm::layouts::kVeldFaxTable>;

// Locations 1 ("FAX"), 2 (the font substitution key) and 3 ("PrivateEnv").
int VeldLocationCallback(const char* printerName, void* devmode, void* extra, DWORD flags, DdmDataLocation* location);
// The font substitution key as a counted list of {name, substitute} pairs: 0 size, 1 read, 2 write.
int AccessFontSubstKey(int operation, DdmDataLocation* location, DdmDataBlock* block);

int VeldSourceItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int VeldOutputItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int VeldPaperCodeItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int TenthsItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int VeldFontNameItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int VeldFlagBitItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int VeldNameItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int CopyCountedBlockItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
