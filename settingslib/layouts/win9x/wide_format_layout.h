// The Windows 9x layout of the wide-format drivers: device mode plus the chunked printer-data blob.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kWideFormatTable;
}  // namespace ddm::layouts

using CDdmWideFormatLayout =
    ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData, &ddm::layouts::kWideFormatTable>;
