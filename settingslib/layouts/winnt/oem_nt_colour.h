// The Windows NT layouts of two colour page printers of the OEM brand: their own location callbacks (the
// hopper, memory and option blocks in printer data; the second model also a per-user dialog flag) and the
// paper codes that Windows NT 4.0 numbers differently.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {

extern const LayoutTable kRZ4020NtTable;
extern const LayoutTable kRZ4190NtTable;

// Locations 1 "UI_Hoppers", 2 "UI_Memory", 3 "UI_Options" (binary printer-data values); the second model
// also 4, the per-user dialog flag of the brand's printing feature. 0 for every other number.
int RZ4020LocationCallback(const char* printerName, void* devmode, void* extra, DWORD flags,
                           DdmDataLocation* location);
int RZ4190LocationCallback(const char* printerName, void* devmode, void* extra, DWORD flags,
                           DdmDataLocation* location);

// Items 8, 102 and 181 (16-bit paper codes): mapped on Windows NT 4.0 only; a write also sets the paper-size
// bit of dmFields (item 6).
int RZ4020PaperCodeItem(DdmItemCallbackArgs* args);
int RZ4190PaperCodeItem(DdmItemCallbackArgs* args);

}  // namespace ddm::layouts

using CDdmRZ4020Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ4020NtTable>;
using CDdmRZ4190Data = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &ddm::layouts::kRZ4190NtTable>;

CDdmDataBase* CreateRZ4020Data(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateRZ4190Data(const char* printerName, const DdmDriverRegistration* registration);
