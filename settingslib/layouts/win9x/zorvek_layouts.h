// The Windows 9x layouts of the Zorvek brand's drivers: the first generation, the colour drivers with
// stamps and presets, and the second generation.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kRZ2380Table;
extern const LayoutTable kRZ3150Table;
extern const LayoutTable kRZ2410Table;
}  // namespace ddm::layouts

using CDdmRZ2380Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ2380Table>;
using CDdmRZ3150Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ3150Table>;
using CDdmRZ2410Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ2410Table>;

int RZSourceItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZSourceSlotsItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int RZTenthsItem(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
