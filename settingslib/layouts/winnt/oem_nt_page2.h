// Windows NT layouts of two further page printers of the OEM brand: the second driver of the 1910 model
// (table A3, the 1910 table with a longer text and the fields behind it moved up) and the 2070 model
// (table B4, the 1630 table with a five-bin paper source and a few more fields).
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {

// Built from their base tables on first use.
const LayoutTable& RZ1910AltNtTable();
const LayoutTable& RZ2070NtTable();

// Item callback of the 16-bit paper source of table B4: driver codes 15, 256, 257, 258 and 270 <-> the
// Windows bins auto, upper, middle, lower and manual; any other code as it is.
int FiveBinPaperSourceItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                           int valueKind, void* value);

// A layout class whose table is made at run time from another layout's table.
template <const LayoutTable& (*Table)()>
class CDdmDerivedTableLayout : public CDdmDevmodeOnly3 {
 public:
  using CDdmDevmodeOnly3::CDdmDevmodeOnly3;
  ~CDdmDerivedTableLayout() override = default;
  int RunItemTable(int accessType, DdmItemList* list, int clear) override {
    return WalkItemTable(this, Table(), accessType, list, clear);
  }
};

}  // namespace ddm::layouts

using CDdmRZ1910AltData = ddm::layouts::CDdmDerivedTableLayout<&ddm::layouts::RZ1910AltNtTable>;
using CDdmRZ2070Data = ddm::layouts::CDdmDerivedTableLayout<&ddm::layouts::RZ2070NtTable>;

inline constexpr DdmCreator CreateRZ1910AltData = &CreateLayout<CDdmRZ1910AltData>;
inline constexpr DdmCreator CreateRZ2070Data = &CreateLayout<CDdmRZ2070Data>;
