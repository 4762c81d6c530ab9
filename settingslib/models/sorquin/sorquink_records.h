// The status and device records of CQvDdmSorquinK as field lists by byte offset over CQvDdmSorquin's records,
// with their value tables (driver value -> interface code), and the parts of its device update.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "settingslib/models/sorquin/sorquin_records.h"

namespace sorquink {

using grivolt::kPlusOne;
using grivolt::kYesNo;
namespace setters = grivolt::pl;

// ---- the print status record, over the base's

// 0 to 18 as 1 to 19.
inline constexpr auto kPlusOneTo18 = [] {
  std::array<ValueMapEntry, 19> rows{};
  for (LONG n = 0; n <= 18; ++n) rows[static_cast<size_t>(n)] = {n, 0, n + 1, 0};
  return rows;
}();
inline constexpr ValueMapEntry kSeparatorTray[] = {
    {0, 0, 1, 0},    {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0}, {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0},  {275, 0, 9, 0}, {276, 0, 10, 0}, {283, 0, 9, 0}};
inline constexpr RecordField kStatusFields[] = {
    {1116, 4115, 0, kPlusOneTo18},
    {1112, 4116, 0, kSeparatorTray},
    {1088, 968, 0, kYesNo},
    {1118, 4117},
};
// Graphic disposal, which this class refuses.
inline constexpr size_t kStatusCleared[] = {208};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- the device record, over the base's

inline constexpr ValueMapEntry kMemoryK[] = {{3, 0, 4, 0}, {4, 0, 9, 0}};
inline constexpr RecordField kDeviceReads[] = {{offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemoryK}};
// The fax options and the mail-box finisher, which the printers lack.
inline constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sFaxSendPopUp),        offsetof(DeviceInfo, sFaxSendMarker),
    offsetof(DeviceInfo, sFaxPrintReport),      offsetof(DeviceInfo, sFaxLineExtentionKit),
    offsetof(DeviceInfo, sFaxG4Kit),            offsetof(DeviceInfo, sFaxExtMemory),
    offsetof(DeviceInfo, sMailBoxFinisher),
};
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared};

// ---- writing the device record

inline constexpr DeviceField kSetMemoryK{"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryK};
inline constexpr DeviceField kSetBigTray{"sBigTray", offsetof(DeviceInfo, sBigTray), 810, sorquin::kBigTray};
inline constexpr DeviceField kSetCopyDefaultSource{"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource),
                                                   1055, sorquin::kCopySource};
// The memory option and the offset tray, then the options from the feeder to metafile spooling, the header
// setting, and those from sending mail to the finisher kind.
inline constexpr DeviceField kHeadWrites[] = {kSetMemoryK, setters::kSetOffsetTray};
inline constexpr DeviceField kOptionWrites[] = {
    kSetBigTray,           setters::kSetJobOwner,   setters::kSetAppLink,          setters::kSetPageSave,
    setters::kSetSubstTray, setters::kSetMetafileSpooling,
};
inline constexpr DeviceField kLaterWrites[] = {
    setters::kSetSendMail, kSetCopyDefaultSource, setters::kSetPaperSizeGroup, setters::kSet8K16KSize,
    setters::kSetFinisher3,
};
// After the finisher kind: punching, the booklet and folded-paper trays, the colour restriction and the account
// prompt options.
inline constexpr DeviceField kFinisherWrites[] = {
    setters::kSetPunch3Field,
    setters::kSetBookletTray,
    setters::kSetFoldedPaperTray,
    setters::kSetRestrictColorMode,
    {"sCustomizeUserPrompt", offsetof(DeviceInfo, sCustomizeUserPrompt), 812, sorquin::kReport},
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, sorquin::kReport},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, sorquin::kPasswordLength},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo},
};
// Without a finisher (sFinisherTray 2) no booklet tray and no punch unit: the caller's record changes before
// they are written.
void NoFinisherNoBookletOrPunch(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

// The parts of the device update: memory and options, the header setting, the rest up to the finisher kind,
// the finisher's dependants, the accounts and texts, then the password pairs.
inline constexpr DeviceSpec kUpdate[] = {
    {kHeadWrites},
    {kOptionWrites},
    {grivolt::kMonoHeaderWrite},
    {kLaterWrites},
    {kFinisherWrites, {}, {}, NoFinisherNoBookletOrPunch},
    {setters::kAccountWrites, grivolt::kMonoTextWrites},
    {{}, {}, grivolt::kMonoPasswords},
};

}  // namespace sorquink
