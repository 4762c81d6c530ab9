// The OEM brand's Windows NT page-printer layouts: what their item tables share. The layout classes over
// the DEVMODE-only storage variant, the registration rows, the brand's location callback, the item callbacks
// and string-list conversions, and a run notation in which the tables are written.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {

// Location callback of every OEM-brand NT layout (halftone records, form history, device values, the
// TrueType substitution table, the per-user keys of the brand).
inline constexpr DdmLocationCallback ZorvekNtLocationCallback = LocateOemLanguageDriverDataNt;

// Item tables, each defined by the file of its layout.
extern const LayoutTable kZorvekNtTableA;       // CDdmRZ1170AltData
extern const LayoutTable kZorvekNtTableA2;      // CDdmRZ1910Data
extern const LayoutTable kZorvekNtTableRZ1170;  // CDdmRZ1170Data: table A with the shorter item 233
extern const LayoutTable kZorvekNtTableB;       // CDdmRZ1340Data (item sets 1 and 2)
extern const LayoutTable kZorvekNtTableB2;      // CDdmRZ1640Data
extern const LayoutTable kZorvekNtTableB3;      // CDdmRZ1630Data
extern const LayoutTable kZorvekNtTableD;       // CDdmRZ1680Data

// A layout class of the brand: the DEVMODE-only variant walking one table.
template <const LayoutTable* Table>
using CDdmZorvekNtLayout = CDdmItemTableLayout<CDdmDevmodeOnly3, Table>;

// One registration row: platform NT, location callback ZorvekNtLocationCallback.
struct ZorvekNtRow {
  LONG itemSet;
  DWORD minVersion;
  const catalogue::DriverNameRange* names;
  int index;
};

// Rows 1 to 8 of the shared layouts (element r - 1 is row r): 1 table A, 2 and 3 table B, 4 table B3, 5 and
// 6 table B2, 7 table D, 8 table A2. Each names the driver of one model class, the same name as its Windows 9x
// layout's where it has one: RZ2790N, RZ1340N, RZ1420N, RZ1630N, RZ1640N, RZ1610N, RZ1680CWRSL, RZ1910N.
inline constexpr std::array<ZorvekNtRow, 8> kZorvekNtRows = {{
    {7, Version(1, 0, 0, 0), &catalogue::kLayoutRZ2790, 0},
    {1, Version(1, 0, 0, 0), &catalogue::kLayoutRZ1340, 0},
    {2, Version(1, 0, 0, 0), &catalogue::kLayoutRZ1420, 0},
    {3, Version(1, 0, 0, 0), &catalogue::kLayoutRZ1630, 0},
    {5, Version(1, 1, 0, 0), &catalogue::kLayoutRZ1640, 0},
    {6, Version(1, 0, 0, 0), &catalogue::kLayoutRZ1610, 0},
    {10, Version(1, 0, 0, 0), &catalogue::kLayoutRZ1680, 0},
    {6, Version(1, 0, 0, 0), &catalogue::kLayoutRZ1910, 0},
}};

// The driver name of row `row` (1 to 8).
std::string ZorvekNtDriverName(int row);
// Registers row `row` (1 to 8) with the creator of its layout class; call from a static initialiser.
void RegisterZorvekNtRow(int row, DdmCreator creator);

// Item callbacks of the paper size (item 8), the private form number (item 131), bits 21-22 (items 1024,
// 1025) under the names that the tables use.
inline constexpr DdmItemCallback7 ConvertPaperSizeFormItem = ConvertPaperByForm3;
inline constexpr DdmItemCallback7 ConvertCustomFormItem = ConvertTrayPaperA;
inline constexpr DdmItemCallback7 ConvertTwoBitItem = ConvertTwoBitField;
// Record form: the 32-bit values at 4, 96, 8, 92 of halftone block 5 (items 592-595, also copied into the
// blocks of items 524, 523, 522, 521) and of block 38 (items 596-599, also copied into the block of item 519).
int HalftoneValueItem(DdmItemCallbackArgs* args);

// A string-list block {32-bit size of the whole block, NUL-terminated strings, one closing NUL}: UTF-16 as
// stored, ANSI as the item. Each routine stays inside the room it is given.
// Operation 0: the item size that the stored block needs; any other: converts (1, or 0 when it does not fit).
int WideStringListToAnsi(int operation, const BYTE* stored, size_t storedRoom, BYTE* item, size_t itemRoom);
// As WideStringListToAnsi, but a stored size word of 0 needs no item (operation 0 returns 0).
int WideStringListToAnsiV1(int operation, const BYTE* stored, size_t storedRoom, BYTE* item, size_t itemRoom);
// Operation 1: the stored size that the item block needs; any other: converts.
int AnsiStringListToWide(int operation, const BYTE* item, size_t itemRoom, BYTE* stored, size_t storedRoom);

// String lists of items 517 and 528 (V1: item 517 of table B).
int ConvertStringListItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                          BYTE* stored, int valueKind, void* value);
int ConvertStringListItemV1(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                            BYTE* stored, int valueKind, void* value);
// DEVMODE paper source (item 13) as driver codes <-> Windows bin codes.
int ConvertPaperSourceItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                           BYTE* stored, int valueKind, void* value);
// Signed 16-bit field <-> 32-bit item.
int ShortAsIntItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                   int valueKind, void* value);

// Creators of the six classes of the shared rows and of CDdmRZ1170Data.
CDdmDataBase* CreateRZ1170AltData(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ1340Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ1630Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ1640Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ1680Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ1910Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ1170Data(const char* printerName, const DdmDriverRegistration* registration);

// Run notation of the tables: one row of runs names consecutive access ids that share location, block, size,
// value class and storage, either at positions `step` bytes apart or, with step 0, at one position with
// consecutive storage codes (bit items).
struct ItemIds {
  DWORD first, last;
  constexpr ItemIds(DWORD id) : first(id), last(id) {}
  constexpr ItemIds(DWORD a, DWORD b) : first(a), last(b) {}
};

struct ItemRun {
  ItemIds ids;
  LONG location, block, position, size;
  DWORD valueClass;
  LONG storage, step;
  const DdmValuePair* map = nullptr;
  LONG mapCount = 0;
  DdmItemCallback callback{};

  template <size_t N>
  constexpr ItemRun Map(const DdmValuePair (&pairs)[N]) const {
    ItemRun r = *this;
    r.map = pairs;
    r.mapCount = static_cast<LONG>(N);
    return r;
  }
  constexpr ItemRun Call(DdmItemCallback cb) const {
    ItemRun r = *this;
    r.callback = cb;
    return r;
  }
  constexpr size_t Count() const { return ids.last - ids.first + 1; }
};

// Location 1 (public DEVMODE), 2 (private part) and 5 (data block `block`).
constexpr ItemRun Dm(ItemIds ids, LONG position, LONG size, DWORD cls, LONG storage, LONG step = 0) {
  return ItemRun{ids, kDdmLocPublic, -1, position, size, cls, storage, step};
}
constexpr ItemRun Pv(ItemIds ids, LONG position, LONG size, DWORD cls, LONG storage, LONG step = 0) {
  return ItemRun{ids, kDdmLocPrivate, -1, position, size, cls, storage, step};
}
constexpr ItemRun Bk(LONG block, ItemIds ids, LONG position, LONG size, DWORD cls, LONG storage) {
  return ItemRun{ids, kDdmLocBlock, block, position, size, cls, storage, 0};
}

template <size_t M>
constexpr size_t RunRowCount(const ItemRun (&runs)[M]) {
  size_t n = 0;
  for (const ItemRun& r : runs) n += r.Count();
  return n;
}

// The descriptors of the runs, in order.
template <size_t N, size_t M>
constexpr std::array<LayoutRow, N> ExpandRuns(const ItemRun (&runs)[M]) {
  std::array<LayoutRow, N> rows{};
  size_t n = 0;
  for (const ItemRun& r : runs)
    for (size_t i = 0; i < r.Count(); ++i) {
      const LONG k = static_cast<LONG>(i);
      const bool bits = r.step == 0 && r.Count() > 1;
      rows[n++].d = MakeDescriptor(r.location, r.block, r.ids.first + static_cast<DWORD>(i), r.valueClass,
                                   r.position + (bits ? 0 : k * r.step), r.size, r.storage + (bits ? k : 0),
                                   r.map, r.mapCount, r.callback);
    }
  return rows;
}

// The number of different data blocks that the rows name.
template <size_t N>
constexpr size_t DataBlockCount(const std::array<LayoutRow, N>& rows) {
  size_t n = 0;
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].d.location != kDdmLocBlock) continue;
    bool seen = false;
    for (size_t j = 0; j < i; ++j) seen = seen || (rows[j].d.location == kDdmLocBlock && rows[j].d.blockId == rows[i].d.blockId);
    if (!seen) ++n;
  }
  return n;
}

}  // namespace ddm::layouts

using CDdmRZ1170AltData = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableA>;
using CDdmRZ1910Data = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableA2>;
using CDdmRZ1170Data = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableRZ1170>;
using CDdmRZ1340Data = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableB>;
using CDdmRZ1640Data = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableB2>;
using CDdmRZ1630Data = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableB3>;
using CDdmRZ1680Data = ddm::layouts::CDdmZorvekNtLayout<&ddm::layouts::kZorvekNtTableD>;
