// The Windows 9x layouts of two Zorvek colour drivers: option blocks in printer data, the stamp list and
// the user presets.
#pragma once

#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts {
extern const LayoutTable kRZ4020Table;
extern const LayoutTable kRZ4190Table;
}  // namespace ddm::layouts

using CDdmRZ4020Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ4020Table>;
using CDdmRZ4190Layout = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly2, &ddm::layouts::kRZ4190Table>;

// Locations 1 to 3 (and 4 on the second driver) in printer data, 5 the stamp list, 6 the user presets.
int RZ4020LocationCallback(const char* printerName, void* devmode, void* extra, DWORD flags,
                           DdmDataLocation* location);
int RZ4190LocationCallback(const char* printerName, void* devmode, void* extra, DWORD flags,
                           DdmDataLocation* location);

// Custom readers/writers: 0 size the block in the record, 1 fill it, 2 write it back.
// Stamp block: {32-bit total length} then 600-byte records {260-byte name, 340-byte data}.
int AccessStampList(int operation, DdmDataLocation* location, DdmDataBlock* block);
// Presets as numbered subkeys: {32-bit total length} then 322-byte records.
int AccessPresetKeys(int operation, DdmDataLocation* location, DdmDataBlock* block);
// Presets as 309-byte values: {32-bit length of the records} then 574-byte records.
int AccessPresetValues(int operation, DdmDataLocation* location, DdmDataBlock* block);
