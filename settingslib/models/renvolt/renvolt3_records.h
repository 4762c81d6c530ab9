// The status and device records of CQvDdmRenvoltIII and CQvDdmRenvoltIII_PL as field lists by byte offset over
// CQvDdmRenvolt's records, and the parts of their device updates.
#pragma once

#include <cstddef>
#include <vector>

#include "settingslib/models/renvolt/renvolt_records.h"
#include "settingslib/models/sorquin/sorquin3_records.h"
#include "settingslib/models/tolbrisk/tolbrisk3_records.h"

namespace renvolt3 {

using renvolt::kYesNo;

// ---- the print status record, over the base's

using tolbrisk3::kStatusFields;
inline constexpr size_t kStatusCleared[] = {194, 190, 192, 196, 200, 198};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- the device record, over the base's

inline constexpr ValueMapEntry kMemory[] = {{1, 0, 3, 0}, {3, 0, 9, 0}, {4, 0, 11, 0}};
using tolbrisk::kDeviceFixed;
inline constexpr RecordField kMemoryRead[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemory}};
inline constexpr StatusSpec kDevice{kMemoryRead, {}, {}, {}, kDeviceFixed};
inline constexpr FixedWord kHardDiskFitted[] = {{offsetof(DeviceInfo, sHardDisk), 1}};
inline constexpr StatusSpec kHardDiskFixed{{}, {}, {}, {}, kHardDiskFitted};
using tolbrisk::kHardDisk;
// A fax driver: the extension memory fixed, the printer's options, the fax kits and the fax unit 0.
using tolbrisk3::kFaxFixed;
inline constexpr size_t kFaxCleared[] = {
    offsetof(DeviceInfo, sDuplexUnit),       offsetof(DeviceInfo, sDuplex),
    offsetof(DeviceInfo, sOffsetCatchTray),  offsetof(DeviceInfo, sOffsetTray),
    offsetof(DeviceInfo, sHardDisk),         offsetof(DeviceInfo, sPanchHoleSetting),
    offsetof(DeviceInfo, sMemorySelect),     offsetof(DeviceInfo, sFaxLineExtentionKit),
    offsetof(DeviceInfo, sFaxG4Kit),         offsetof(DeviceInfo, sFaxUnit),
};
inline constexpr StatusSpec kFaxDevice{{}, {}, kFaxCleared, {}, kFaxFixed};
using sorquin3::kPLFaxDevice;

// ---- writing the device record

inline constexpr DeviceField kHardDiskWrite[] = {{"sHardDisk", offsetof(DeviceInfo, sHardDisk), 771, kYesNo}};
inline constexpr DeviceField kMemoryWrite[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory}};

// The parts of the device update: the hard disk on models 1248 and 1249 only, the memory, the settings and
// texts, a fax driver's fax block (the sending options and the fixed memory value; the later version's with
// the SIP fax and the fax unit), then the password pairs.
std::vector<DeviceSpec> Update(LONG modelId, DeviceStep faxBlock);

}  // namespace renvolt3
