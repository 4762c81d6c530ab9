// The Windows NT layout of the wide-format drivers: device mode, the chunked printer-data blob and two parts
// of the per-user "UserSettingInfo" record.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kWideFormatNtTable;
}  // namespace ddm::layouts

using CDdmWideFormatNtData =
    ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData2, &ddm::layouts::kWideFormatNtTable>;

// The creator of the registration rows.
CDdmDataBase* CreateWideFormatNtData(const char* printerName, const DdmDriverRegistration* registration);
