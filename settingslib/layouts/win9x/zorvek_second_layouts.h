// The Windows 9x layouts of the Zorvek second-generation drivers: nine tables of one design with per-model
// additions, finisher modes kept with companion items, and the brand's printer-data blocks.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kRZ1170Table;
extern const LayoutTable kRZ1340Table;
extern const LayoutTable kRZ1630Table;
extern const LayoutTable kRZ1640Table;
extern const LayoutTable kRZ1680Table;
extern const LayoutTable kRZ1910Table;
extern const LayoutTable kRZ2070Table;
extern const LayoutTable kRZ3710Table;
extern const LayoutTable kRZ3740Table;
}  // namespace ddm::layouts

using CDdmRZ1170Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ1170Table>;
using CDdmRZ1340Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ1340Table>;
using CDdmRZ1630Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ1630Table>;
using CDdmRZ1640Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ1640Table>;
using CDdmRZ1680Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ1680Table>;
using CDdmRZ1910Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ1910Table>;
using CDdmRZ2070Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ2070Table>;
using CDdmRZ3710Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ3710Table>;
using CDdmRZ3740Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ3740Table>;

// Read-only copies of a stored word: as 2 bytes, or zero-extended to 4.
int RZCopyWordItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZCopyWordAsIntItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
// The low 16 bits of item 124 (0 without it); never stored.
int RZUnit124Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
// A block whose first 32-bit word counts its bytes; the read form adds a zero byte. The Read variant
// never writes.
int RZCountedTextItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZCountedTextReadItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
// The names of the output paper table's code pairs; the 2070 form drops a pair whose second code is
// unknown.
int RZPaperPairNamesItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZPaperPairNamesItem2070(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
// Finisher modes 1 off, 2 and 3 on, kept with the companion items 12442 to 12444 and 16538 to 16540;
// the A form is the one of the RZ1170 drivers (modes 1 and 3 only).
int RZFinisherModeItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZFinisherModeItemA(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZFinisherMode2Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZFinisherMode3Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
// Sources 4 and 14 exchanged both ways; trays 3 and 4 exchanged on reading.
int RZSourceSwapItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZTraySwapItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
// The RZ2070 drivers' output, modes (companions 4250 and 4251) and switch (companion 8360).
int RZ2070OutputItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZ2070Mode154Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZ2070Mode155Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZ2070SwitchItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
