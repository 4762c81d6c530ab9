// The later Windows 9x VELD layouts: a large private device mode beside the chunked printer-data blob,
// with fax lists, user settings and the font substitution table in data blocks.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kVeldColorTable;
extern const LayoutTable kVeldColorFaxTable;
}  // namespace ddm::layouts

using CDdmVeldColorLayout =
    ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData, &ddm::layouts::kVeldColorTable>;
using CDdmVeldColorFaxLayout =
    ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData, &ddm::layouts::kVeldColorFaxTable>;
