// The status and device records of CQvDdmSorquinIII and CQvDdmSorquinIII_PL as field lists by byte offset over
// CQvDdmSorquinK's records, and the parts of their device updates.
#pragma once

#include <cstddef>
#include <vector>

#include "settingslib/models/sorquin/sorquink_records.h"

namespace sorquin3 {

using grivolt::kYesNo;
namespace setters = grivolt::pl;

// ---- the print status record, over the base's

inline constexpr ValueMapEntry kTabPrint[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
inline constexpr RecordField kStatusFields[] = {
    {1116, 4115, 0, sorquink::kPlusOneTo18},
    {1092, 4120, 0, kTabPrint},
    {1136, 4121, 0, sorquin::kReport},
    {1138, 4122},
    {1140, 4119},
    {2876, 4124, 0, {}, 4},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- the device record, over the base's

inline constexpr ValueMapEntry kMemoryIII[] = {{2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 9, 0}};
inline constexpr RecordField kDeviceReads[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemoryIII}};
inline constexpr StatusSpec kDevice{kDeviceReads};
// A fax driver: the extension memory fixed, the sending options read.
inline constexpr RecordField kFaxDeviceReads[] = {
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemoryIII},
    {offsetof(DeviceInfo, sFaxSendPopUp), 1081, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxSendMarker), 1043, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxPrintReport), 1044, 0, sorquin::kReport},
};
inline constexpr FixedWord kFaxFixed[] = {{offsetof(DeviceInfo, sFaxExtMemory), 1}};
inline constexpr StatusSpec kFaxDevice{kFaxDeviceReads, {}, {}, {}, kFaxFixed};
// The later driver version's fax driver: the SIP fax and the fax unit.
inline constexpr RecordField kPLFaxDeviceReads[] = {
    {offsetof(DeviceInfo, sSipFax), 827, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxUnit), 797, 0, kYesNo},
};
inline constexpr StatusSpec kPLFaxDevice{kPLFaxDeviceReads};

// ---- writing the device record

inline constexpr DeviceField kMemoryKWrite[] = {sorquink::kSetMemoryK};
inline constexpr DeviceField kMemoryIIIWrite[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryIII}};
inline constexpr DeviceField kOffsetWrites[] = {setters::kSetOffsetCatchTray, setters::kSetOffsetTray};
// The fax block of a fax driver, before its fixed memory setting; the later version's with the SIP fax and the
// fax unit.
inline constexpr DeviceField kFaxWrites[] = {
    {"sFaxSendMarker", offsetof(DeviceInfo, sFaxSendMarker), 1043, kYesNo},
    {"sFaxSendPopUp", offsetof(DeviceInfo, sFaxSendPopUp), 1081, kYesNo},
    {"sFaxPrintReport", offsetof(DeviceInfo, sFaxPrintReport), 1044, sorquin::kReport},
};
inline constexpr DeviceField kPLFaxWrites[] = {
    {"sSipFax", offsetof(DeviceInfo, sSipFax), 827, kYesNo},
    {"sFaxUnit", offsetof(DeviceInfo, sFaxUnit), 797, kYesNo},
};
void WriteFaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void WritePLFaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

// The parts of the device update: the memory option by the model's product line (model ids 1230 to 1232 and
// 1233 to 1235; any other writes nothing), the offset trays and options, the header setting on the Windows NT
// family, the rest as CQvDdmSorquinK's, then a fax driver's fax block and the password pairs.
std::vector<DeviceSpec> Update(LONG modelId, bool nt, DeviceStep faxBlock);

}  // namespace sorquin3
