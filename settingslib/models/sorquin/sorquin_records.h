// The status and device records of CQvDdmSorquin as field lists by byte offset over the third Grivolt
// class's records, with their value tables (driver value -> interface code), and the parts of its device
// update.
#pragma once

#include <cstddef>
#include <vector>

#include "settingslib/models/grivolt/grivolt_pl_records.h"
#include "settingslib/rules/device_field_kit.h"
#include "settingslib/rules/record_maps.h"

namespace sorquin {

using grivolt::kPlusOne;
using grivolt::kYesNo;

// ---- the print status record, over the base's

inline constexpr ValueMapEntry kSourceStatus[] = {
    {7, 0, 1, 0},    {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 12, 0},
    {11, 0, 8, 0},   {268, 0, 18, 0}, {264, 0, 19, 0}, {273, 0, 8, 0},  {274, 0, 8, 0},  {275, 0, 8, 0},
    {276, 0, 18, 0}, {283, 0, 8, 0},  {284, 0, 20, 0}, {261, 0, 4, 0},  {262, 0, 5, 0}};
inline constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
inline constexpr RecordField kStatusFields[] = {
    {24, 265, 0, kSourceStatus}, {1086, 963, 0, kYesNo},       {1094, 511, 0, kPlusOne},
    {1092, 967, 0, kYesNo},      {1090, 4114, 0, kDashedLine},
};
// The keywords the class refuses, but the two profile file names, and the second field of "ICCProfileImage".
inline constexpr size_t kStatusCleared[] = {
    100, 104, 106, 108, 206, 118, 120, 122, 124, 134,  136, 138, 140, 142, 144, 146, 148,  150,
    152, 154, 156, 182, 184, 186, 188, 1068, 192, 190, 198, 908, 196, 320, 1058, 1080, 1134,
};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- the device record, over the base's

inline constexpr ValueMapEntry kBigTray[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 4, 0}};
inline constexpr ValueMapEntry kMemoryRead[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
using record_maps::kCopySource;
using grivolt::pl::kReport;  // 0, 1, 2 as 1, 2, 3
inline constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sBigTray), 810, 0, kBigTray},
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemoryRead},
    {offsetof(DeviceInfo, sEnableJBA), 1107, 0, kYesNo},
    {offsetof(DeviceInfo, sCopyDefaultSource), 1055, 0, kCopySource},
    {offsetof(DeviceInfo, sMinLengthPassword), 811},
    {offsetof(DeviceInfo, sCustomizeUserPrompt), 812, 0, kReport},
    {offsetof(DeviceInfo, sDefaultJBAType), 1108, 0, kReport},
};
// The options the family lacks; a fax driver also the printer options.
inline constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sRomVersion),     offsetof(DeviceInfo, sRestrictColorMode),
    offsetof(DeviceInfo, sMailBoxSorter),  offsetof(DeviceInfo, sHalfSpeed),
    offsetof(DeviceInfo, sStapleFinisher), offsetof(DeviceInfo, sInterposer),
    offsetof(DeviceInfo, sSideTray),       offsetof(DeviceInfo, sPunchFinisher),
};
inline constexpr size_t kFaxOnlyCleared[] = {
    offsetof(DeviceInfo, sEnableJBA),        offsetof(DeviceInfo, sCopyDefaultSource),
    offsetof(DeviceInfo, sPanchHoleSetting), offsetof(DeviceInfo, sBigTray),
    offsetof(DeviceInfo, sMemorySelect),
};
inline constexpr auto kFaxDeviceCleared = words::Rows(kDeviceCleared, kFaxOnlyCleared);
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared};
inline constexpr StatusSpec kFaxDevice{kDeviceReads, {}, kFaxDeviceCleared};

// ---- writing the device record

// The memory option of the two product lines (model ids 1158 to 1160 and 1161 to 1163); any other model id
// traces the field and writes nothing.
inline constexpr ValueMapEntry kMemoryLine1158[] = {{2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kMemoryLine1161[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr DeviceField kMemoryWrite1158[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryLine1158}};
inline constexpr DeviceField kMemoryWrite1161[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryLine1161}};
inline constexpr DeviceField kMemoryTraceOnly[] = {
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, device_fields::kNoRow}};

namespace setters = grivolt::pl;
inline constexpr DeviceField kOptionWrites[] = {
    setters::kSetOffsetCatchTray,
    setters::kSetOffsetTray,
    {"sBigTray", offsetof(DeviceInfo, sBigTray), 810, kBigTray},
    setters::kSetMailBoxFinisher,
    setters::kSetJobOwner,
    setters::kSetAppLink,
    setters::kSetPageSave,
    setters::kSetSubstTray,
    setters::kSetMetafileSpooling,
};
inline constexpr DeviceField kLaterWrites[] = {
    setters::kSetSendMail,
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopySource},
    setters::kSetPaperSizeGroup,
    setters::kSet8K16KSize,
};
// 0 to 12 characters as they are.
using record_maps::kPasswordLength;
inline constexpr DeviceField kFinisherWrites[] = {
    setters::kSetPunch3Field,
    setters::kSetFinisher3,
    setters::kSetBookletTray,
    setters::kSetFoldedPaperTray,
    setters::kSetRestrictColorMode,
    {"sCustomizeUserPrompt", offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kReport},
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, kReport},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, kPasswordLength},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo},
};

// The parts of the device update: the memory option by the model's product line, the options, the header
// setting on the Windows NT family, the finisher (none without the mail-box finisher), the accounts and texts,
// then the fax block of a fax driver and the password pairs.
std::vector<DeviceSpec> Update(LONG modelId, bool nt, bool fax);

}  // namespace sorquin
