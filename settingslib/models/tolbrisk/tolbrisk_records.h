// The status and device records of CQvDdmTolbrisk as field lists by byte offset, with their value tables
// (driver value -> interface code), and the parts of its device update.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "settingslib/models/sorquin/sorquink_records.h"
#include "settingslib/rules/record_maps.h"

namespace tolbrisk {

using grivolt::kYesNo;
using sorquin::kReport;  // 0, 1, 2 as 1, 2, 3
namespace setters = grivolt::pl;

inline constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kScreen[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                            {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kMemory[] = {{2, 0, 4, 0}, {3, 0, 9, 0}, {4, 0, 11, 0}};
inline constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunch[] = {{1, 0, 2, 0}, {0, 0, 3, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{1, 0, 2, 0}, {2, 0, 3, 0}};

// ---- the print status record, over the base's

inline constexpr RecordField kStatusFields[] = {
    {1116, 4115, 0, sorquink::kPlusOneTo18},
    {1112, 4116, 0, sorquink::kSeparatorTray},
    {1088, 968, 0, kYesNo},
    {1090, 4114, 0, kDashedLine},
    {1114, 4118, 0, kScreen},
};
// The grey guarantees and graphic disposal that the frame's record reads.
inline constexpr size_t kStatusCleared[] = {190, 192, 196, 198, 208};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- the device record, over the base's

inline constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sDuplexUnit), 1},
                                             {offsetof(DeviceInfo, sDuplex), 1},
                                             {offsetof(DeviceInfo, sOffsetCatchTray), 1},
                                             {offsetof(DeviceInfo, sOffsetTray), 1}};
inline constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sTrayModuleSelect), 805, 0, kTrayModule},
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemory},
    {offsetof(DeviceInfo, sDefaultJBAType), 1108, 0, kReport},
    {offsetof(DeviceInfo, sMinLengthPassword), 811, 0, sorquin::kPasswordLength},
    {offsetof(DeviceInfo, sCustomizeUserPrompt), 812, 0, kReport},
};
inline constexpr size_t kDeviceCleared[] = {offsetof(DeviceInfo, sMailBoxFinisher), offsetof(DeviceInfo, sPageSave)};
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared, {}, kDeviceFixed};
// The hard disk, read on the model that has it as an option.
inline constexpr RecordField kHardDiskRead[] = {{offsetof(DeviceInfo, sHardDisk), 771, 0, kYesNo}};
inline constexpr StatusSpec kHardDisk{kHardDiskRead};

// ---- writing the device record

inline constexpr DeviceField kHardDiskWrite[] = {{"sHardDisk", offsetof(DeviceInfo, sHardDisk), 771, kYesNo}};
inline constexpr DeviceField kSetMemory{"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory};
inline constexpr DeviceField kSetTrayModule{"sTrayModuleSelect", offsetof(DeviceInfo, sTrayModuleSelect), 805,
                                            kTrayModule};
inline constexpr DeviceField kSetSideTray{"sSideTray", offsetof(DeviceInfo, sSideTray), 780, kYesNo};
inline constexpr DeviceField kSetPunch{"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058, kPunch};
inline constexpr DeviceField kSetFinisher{"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFinisher};
inline constexpr DeviceField kSetEnableJba{"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo};
inline constexpr DeviceField kSetDefaultJbaType{"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108,
                                                kReport};
inline constexpr DeviceField kSetMinLengthPassword{"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword),
                                                   811, sorquin::kPasswordLength};
inline constexpr DeviceField kSetCustomizeUserPrompt{"sCustomizeUserPrompt",
                                                     offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kReport};
inline constexpr DeviceField kWrites[] = {
    kSetMemory,
    kSetTrayModule,
    kSetSideTray,
    setters::kSetJobOwner,
    setters::kSetAppLink,
    setters::kSetPageSave,
    setters::kSetSubstTray,
    setters::kSetMetafileSpooling,
    grivolt::kMonoHeaderWrite[0],
    setters::kSetSendMail,
    sorquink::kSetCopyDefaultSource,
    kSetPunch,
    setters::kSetPaperSizeGroup,
    setters::kSetRestrictColorMode,
    kSetEnableJba,
    kSetFinisher,
    setters::kSetBookletTray,
    kSetDefaultJbaType,
    kSetMinLengthPassword,
    kSetCustomizeUserPrompt,
};
// The account options from the account mode to the user's job owner.
inline constexpr std::span<const DeviceField> kAccountWrites = std::span(grivolt::kMonoAccountWrites).subspan(2);

// The parts of the device update: the hard disk on model 1193 only, the options, accounts and texts, the
// password pairs, then on a fax driver the fax block: the kits, the memory's code (1310) by the extra memory,
// the pop-up and report, and without the line extension kit that kit's items cleared.
std::vector<DeviceSpec> Update(LONG modelId, bool fax);

}  // namespace tolbrisk
