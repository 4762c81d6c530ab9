// The value tables and record fields of the status and device records of the Bilvarn family.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace bilvarn {

// Driver value -> interface code.
using kelvaro::kOffOn;
inline constexpr auto& kYesNo = kelvaro::kOnOff;
inline constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0}, {257, 0, 5, 0},
                                               {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};
inline constexpr ValueMapEntry kSharpness[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr const auto& kDashCycle = record_maps::kDashedLineCycle;
using record_maps::kCopySource;
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
inline constexpr ValueMapEntry kTrayModule4[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kTrayModule3[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
using kelvaro::kSubstTray;
inline constexpr auto& kOwnerMode = kelvaro::kJobOwnerMode;
inline constexpr ValueMapEntry kMemoryII4086[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kMemoryII[] = {{1, 0, 6, 0}, {3, 0, 7, 0}, {5, 0, 8, 0}};

// ---- status record

inline constexpr RecordField kStatusFieldsBefore[] = {
    {228, 500, 0, kYesNo},     {252, 404, 0, kYesNo},     {254, 405, 0, kYesNo},     {256, 406, 0, kYesNo},
    {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
inline constexpr RecordField kStatusFieldsAfter[] = {
    {342, 498, 0, kYesNo},      {1048, 4111, 0, kOffOn},    {1050, 506, 0, kYesNo}, {1052, 505, 0, kYesNo},
    {1062, 553, 0, kSharpness}, {1074, 504, 0, kYesNo},     {1082, 555},            {1084, 556},
    {1086, 963, 0, kYesNo},     {1088, 968, 0, kYesNo},     {1090, 4114, 0, kDashCycle},
    {1094, 511, 0, kOffOn},
};
inline constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kelvaro::kInsertPositionFields), kStatusFieldsAfter);
// Features the family does not have.
inline constexpr auto kStatusCleared = [] {
  std::array<size_t, 15 + 12 + 10 + 6> words{32, 52, 88, 90, 92, 94, 96, 100, 104, 106, 108, 118, 120, 122, 124};
  size_t at = 15;
  for (size_t o = 134; o <= 156; o += 2) words[at++] = o;
  for (size_t o = 182; o <= 200; o += 2) words[at++] = o;
  for (size_t o : {206, 320, 900, 902, 908, 1134}) words[at++] = o;
  return words;
}();
inline constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}, {3598, 3602}, {3603, 3624}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};
// The count of insert positions in use (2 or more) and the first position it counts.
inline constexpr size_t kInsertCountAt = 264, kFirstInsertAt = 266;

// ---- device record read

// The duplex unit and duplex: read from the unit (775), or always there.
inline constexpr RecordField kDuplexReads[] = {{270, 775, 0, kYesNo}, {272, 775, 0, kYesNo}};
inline constexpr StatusSpec kDuplexRead{kDuplexReads};
inline constexpr FixedWord kDuplexAlways[] = {{270, 1}, {272, 1}};
inline constexpr StatusSpec kDuplexFixed{{}, {}, {}, {}, kDuplexAlways};
inline constexpr RecordField kMetafileReads[] = {{342, 1026, 0, kYesNo}};
inline constexpr StatusSpec kMetafileRead{kMetafileReads};
inline constexpr FixedWord kMetafileOff[] = {{342, 0}};
inline constexpr StatusSpec kMetafileFixed{{}, {}, {}, {}, kMetafileOff};

inline constexpr RecordField kDeviceReads[] = {
    {400, 1055, 0, kCopySource}, {772, 803, 0, kMemory},  {902, 805, 0, kTrayModule4}, {340, 1037, 0, kSubstTray},
    {954, 1107, 0, kYesNo},      {328, 1031, 0, kOwnerMode}, {910, 1067, 0, kOffOn},   {912, 1068, 0, kOffOn},
    {914, 1072, 0, kYesNo},      {916, 1074, 0, kYesNo},  {920, 1069, 0, kOffOn},      {922, 1073, 0, kYesNo},
    {924, 1075, 0, kYesNo},      {928, 1087, 0, kOffOn},  {930, 1082, 0, kOwnerMode},
};
inline constexpr RecordTextField kDeviceReadTexts[] = {{838, 17, 1064}, {821, 17, 1065}, {804, 17, 1063}};
// Options the family does not have.
inline constexpr size_t kDeviceCleared[] = {276, 278, 282, 284, 286, 288, 294, 296, 298, 300, 302, 314, 316,
                                            318, 332, 334, 336, 358, 360, 374, 376, 380, 384, 386, 392, 394,
                                            396, 398, 402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770};
static_assert(std::size(kDeviceCleared) == 39);
inline constexpr ByteRange kDeviceClearedRanges[] = {{550, 678}};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceReadTexts, kDeviceCleared, kDeviceClearedRanges};

// The BilvarnII models' duplex, tray-module and memory fields over the Bilvarn26 record.
inline constexpr RecordField kII4086Reads[] = {
    {272, 775, 0, kYesNo}, {270, 775, 0, kYesNo}, {902, 805, 0, kTrayModule3}, {772, 803, 0, kMemoryII4086}};
inline constexpr RecordField kII4087Reads[] = {{902, 805, 0, kTrayModule3}, {772, 803, 0, kMemoryII}};
inline constexpr RecordField kII4088Reads[] = {{902, 805, 0, kTrayModule4}, {772, 803, 0, kMemoryII}};
inline constexpr StatusSpec kII4086{kII4086Reads};
inline constexpr StatusSpec kII4087{kII4087Reads, {}, {}, {}, kDuplexAlways};
inline constexpr StatusSpec kII4088{kII4088Reads, {}, {}, {}, kDuplexAlways};

// ---- device record written

inline constexpr DeviceField kDuplexWrite[] = {{"sDuplex", 272, 775, kYesNo}};
inline constexpr DeviceField kTrayModule4Write[] = {{"sTrayModuleSelect", 902, 805, kTrayModule4}};
inline constexpr DeviceField kTrayModule3Write[] = {{"sTrayModuleSelect", 902, 805, kTrayModule3}};
inline constexpr DeviceField kHardDiskWrite[] = {{"sHardDisk", 290, 771, kYesNo}};
inline constexpr DeviceField kMemoryWrite[] = {{"sMemorySelect", 772, 803, kMemory}};
inline constexpr DeviceField kMemoryII4086Write[] = {{"sMemorySelect", 772, 803, kMemoryII4086}};
inline constexpr DeviceField kMemoryIIWrite[] = {{"sMemorySelect", 772, 803, kMemoryII}};
inline constexpr DeviceField kOptionWrites[] = {
    {"sAppLink", 330, 1028, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
};
// The Windows NT family only.
inline constexpr DeviceField kNtWrites[] = {
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
};
inline constexpr DeviceField kAccountWrites[] = {
    {"sJobOwner", 328, 1031, kOwnerMode},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sJobOwnerUser", 930, 1082, kOwnerMode},
    {"sEnableJBA", 954, 1107, kYesNo},
};
// The job owner names and the confidential user name, within their limits.
inline constexpr DeviceText kDeviceTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 8}};
// The three text pairs: entry field, kept field, password item, kept item and the item cleared with them.
inline constexpr auto kPasswords = std::span(kelvaro::kPasswords).first(3);

}  // namespace bilvarn

namespace bilvarn {

// The parts of a device update: the model's own parts first, then the hard disk, the memory (unless a model
// part wrote it), the options, on the Windows NT family the spooling fields, then the account fields with the
// texts and the text pairs.
inline std::vector<DeviceSpec> DeviceUpdate(std::vector<DeviceSpec> parts, bool memory, bool nt) {
  parts.push_back({kHardDiskWrite});
  if (memory) parts.push_back({kMemoryWrite});
  parts.push_back({kOptionWrites});
  if (nt) parts.push_back({kNtWrites});
  parts.push_back({kAccountWrites, kDeviceTexts, kPasswords});
  return parts;
}

// Models whose duplex unit is always there take their duplex fields, as they are, in item 1.
void DuplexIntoItem1(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void DuplexUnitAndDuplexIntoItem1(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

}  // namespace bilvarn
