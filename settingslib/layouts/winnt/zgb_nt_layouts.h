// The Windows NT layouts of the ZGB drivers: the device mode, the extra block in chunked printer data and
// the font substitution table; three tables (ZA, ZB, ZC), each guarded by the signature text 1033.
#pragma once

#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kZgbNtTableA;
extern const LayoutTable kZgbNtTableB;
extern const LayoutTable kZgbNtTableC;
}  // namespace ddm::layouts

using CDdmZgbNtDataA = ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData3, &ddm::layouts::kZgbNtTableA>;
using CDdmZgbNtDataB = ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData3, &ddm::layouts::kZgbNtTableB>;
using CDdmZgbNtDataC = ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData3, &ddm::layouts::kZgbNtTableC>;

inline constexpr DdmCreator CreateZgbNtDataA = CreateLayout<CDdmZgbNtDataA>;
inline constexpr DdmCreator CreateZgbNtDataB = CreateLayout<CDdmZgbNtDataB>;
inline constexpr DdmCreator CreateZgbNtDataC = CreateLayout<CDdmZgbNtDataC>;

// The private record of item 621: the item is the stored record without its two bytes at 234 (230).
// Under Windows NT 4.0 a write needs item 22 in the list and writes nothing while it is 2.
int ZgbRecord406Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
int ZgbRecord282Item(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);

// The shared routines under the names that these layouts give them.
inline constexpr auto ZgbNtLocationCallback = LocateZgbDriverDataNt;
inline constexpr auto ZgbNtPaperSizeItem = ConvertZgbPaper;
inline constexpr auto ZgbNt4GuardedItem22 = CopyZgbUnlessNt4Value;
inline constexpr auto ZgbNt4GuardedItem20 = CopyZgbUnlessNt4Item22;
inline constexpr auto ZgbNt4GuardedItem21 = CopyZgbUnlessNt4Item22;
inline constexpr auto ZgbNt4AdjustedItem283 = ShiftZgbTray;
inline constexpr auto ZgbFontSubstBlockItem = ConvertMultiStringToAnsi;
