// The Windows 9x layouts of the ZGB2 drivers: device mode plus the printer-data blob "PrinterData".
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kZgb2TableA;
extern const LayoutTable kZgb2TableB;
extern const LayoutTable kZgb2TableC;
}  // namespace ddm::layouts

using CDdmZgb2LayoutA = ddm::layouts::CDdmItemTableLayout<CDdmSinglePrinterData2, &ddm::layouts::kZgb2TableA>;
using CDdmZgb2LayoutB = ddm::layouts::CDdmItemTableLayout<CDdmSinglePrinterData2, &ddm::layouts::kZgb2TableB>;
using CDdmZgb2LayoutC = ddm::layouts::CDdmItemTableLayout<CDdmSinglePrinterData2, &ddm::layouts::kZgb2TableC>;

// The private block of item 621: 406 bytes in layout A, 282 in layout C.
int Zgb2BlockItemA(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int Zgb2BlockItemC(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
