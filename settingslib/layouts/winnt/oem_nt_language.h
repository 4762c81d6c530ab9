// Windows NT layouts of the OEM brand's printer-language drivers: one model (table E) and two lines of
// models (tables F and F2). All keep their items in the DEVMODE and in the brand's printer-data blocks.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {

extern const LayoutTable kRZ2460NtTable;  // table E
extern const LayoutTable kRZ3710NtTable;  // table F; its last row for item set 1 only
// Table F2 in its Windows NT 4.0 form or the form of every other version, with or without its last row.
const LayoutTable& RZ3740NtTable(bool nt4, bool withLastRow);

}  // namespace ddm::layouts

using CDdmRZ2460Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ2460NtTable>;
using CDdmRZ3710Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ3710NtTable>;

// Chooses its table's form by the running Windows version and its last row by the item set.
class CDdmRZ3740Data : public CDdmDevmodeOnly3 {
 public:
  using CDdmDevmodeOnly3::CDdmDevmodeOnly3;
  ~CDdmRZ3740Data() override = default;
  int RunItemTable(int accessType, DdmItemList* list, int clear) override;
  // The table that a walk of this object runs.
  const ddm::layouts::LayoutTable& table() const;
};

inline constexpr DdmCreator CreateRZ2460Data = &CreateLayout<CDdmRZ2460Data>;
inline constexpr DdmCreator CreateRZ3710Data = &CreateLayout<CDdmRZ3710Data>;
inline constexpr DdmCreator CreateRZ3740Data = &CreateLayout<CDdmRZ3740Data>;
