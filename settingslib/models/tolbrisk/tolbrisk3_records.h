// The status and device records of CQvDdmTolbriskIII and CQvDdmTolbriskIII_PL as field lists by byte offset
// over CQvDdmTolbrisk's records, and the parts of their device updates.
#pragma once

#include <cstddef>
#include <vector>

#include "settingslib/models/sorquin/sorquin3_records.h"
#include "settingslib/models/tolbrisk/tolbrisk_records.h"

namespace tolbrisk3 {

using tolbrisk::kYesNo;
namespace setters = grivolt::pl;

// ---- the print status record, over the base's

inline constexpr RecordField kStatusFields[] = {
    {1136, 4121, 0, sorquin::kReport},
    {2876, 4124, 0, {}, 4},
    {1138, 4122},
    {1142, 4123, 0, sorquin::kReport},
};
// What the frame's record reads from items 458, 474, 475, 485, 477 and 479; on Windows Vista and 7 also the
// device-mode buffer check (item 506).
inline constexpr size_t kStatusCleared[] = {52, 190, 192, 196, 198, 200};
inline constexpr size_t kStatusClearedVista[] = {52, 190, 192, 196, 198, 200, 1050};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
inline constexpr StatusSpec kStatusVista{kStatusFields, {}, kStatusClearedVista};

// ---- the device record, over the base's

using tolbrisk::kDeviceFixed;
using tolbrisk::kHardDisk;
inline constexpr StatusSpec kDevice{{}, {}, {}, {}, kDeviceFixed};
// A fax driver: the extension memory fixed, the printer's options and the text at 774 cleared, the fax kits and
// the fax unit 0.
inline constexpr FixedWord kFaxFixed[] = {{offsetof(DeviceInfo, sFaxExtMemory), 1}};
inline constexpr size_t kFaxCleared[] = {
    offsetof(DeviceInfo, sBookletTray),       offsetof(DeviceInfo, sSideTray),
    offsetof(DeviceInfo, sDuplexUnit),        offsetof(DeviceInfo, sDuplex),
    offsetof(DeviceInfo, sOffsetCatchTray),   offsetof(DeviceInfo, sOffsetTray),
    offsetof(DeviceInfo, sHardDisk),          offsetof(DeviceInfo, sFinisherTray),
    offsetof(DeviceInfo, sMaxBookletNumber),  offsetof(DeviceInfo, sPanchHoleSetting),
    offsetof(DeviceInfo, sMemorySelect),      offsetof(DeviceInfo, sTrayModuleSelect),
    offsetof(DeviceInfo, sSubstTray),         offsetof(DeviceInfo, sCopyDefaultSource),
    offsetof(DeviceInfo, sEnableJBA),         offsetof(DeviceInfo, sFaxLineExtentionKit),
    offsetof(DeviceInfo, sFaxG4Kit),          offsetof(DeviceInfo, sFaxUnit),
};
inline constexpr ByteRange kFaxClearedText[] = {{774, 774 + 25 - 1}};
inline constexpr StatusSpec kFaxDevice{{}, {}, kFaxCleared, kFaxClearedText, kFaxFixed};
// The later driver version's fax driver: the SIP fax and the fax unit.
using sorquin3::kPLFaxDevice;

// ---- writing the device record

using tolbrisk::kHardDiskWrite;
inline constexpr DeviceField kWrites[] = {
    tolbrisk::kSetSideTray,
    setters::kSetJobOwner,
    setters::kSetAppLink,
    tolbrisk::kSetFinisher,
    setters::kSetSubstTray,
    setters::kSetMetafileSpooling,
    grivolt::kMonoHeaderWrite[0],
    setters::kSetSendMail,
    sorquink::kSetCopyDefaultSource,
    setters::kSetBookletTray,
    tolbrisk::kSetPunch,
    tolbrisk::kSetMemory,
    tolbrisk::kSetTrayModule,
    setters::kSetPaperSizeGroup,
    setters::kSetRestrictColorMode,
    tolbrisk::kSetEnableJba,
    tolbrisk::kSetDefaultJbaType,
    tolbrisk::kSetMinLengthPassword,
    tolbrisk::kSetCustomizeUserPrompt,
};

// The parts of the device update: the hard disk on model 1243 only, the options, accounts and texts, the
// password pairs, then on a fax driver the fax block (the sending options and the fixed memory value; the
// later version's with the SIP fax and the fax unit).
std::vector<DeviceSpec> Update(LONG modelId, DeviceStep faxBlock);

}  // namespace tolbrisk3
