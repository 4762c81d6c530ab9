// The Windows NT layout of the colour and multifunction drivers with chunked printer data: a print class
// over one table for item sets 1 to 3, and a fax class that adds the send list and the sender block.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kRtnNtPrintTable;
extern const LayoutTable kRtnNtFaxTable;
}  // namespace ddm::layouts

using CDdmRtnNtPrintData = ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData2, &ddm::layouts::kRtnNtPrintTable>;
using CDdmRtnNtFaxData = ddm::layouts::CDdmItemTableLayout<CDdmChunkedPrinterData2, &ddm::layouts::kRtnNtFaxTable>;

// The creators of the registration rows.
CDdmDataBase* CreateRtnNtPrintData(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRtnNtFaxData(const char* printerName, const DdmDriverRegistration* registration);
