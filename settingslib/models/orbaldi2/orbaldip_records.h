// The record fields that the OrbaldiP printers write over the base's status and device records, and the device
// record they apply.
#pragma once

#include <span>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/orbaldi/orbaldi_records.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/models/tembrol/tembrol2_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/memory_size_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldip {

using tembrol::kOffOn;
using tembrol::kOnOff;

// ---- status record: layout, toner save and scaling

inline constexpr RecordField kStatusFields[] = {
    {1176, 8232, 0, kOffOn},       {1178, 8233, 0, kOffOn}, {88, 328, 0, tembrol::kMixOrientation},
    {224, 488, 8197, talmeq::kTonerSave}, {1180, 8229, 0, kOnOff}, {2880, 8230, 0, {}, 4},
    {2884, 8231, 0, {}, 4},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- device record, read and applied: the finisher by the model, then the disks, memory, small feeder, tray
// module and punch unit

inline constexpr ValueMapEntry kFinisherTwo[] = {{0, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kMemory[] = {{0, 0, 3, 0}, {1, 0, 9, 0}, {2, 0, 11, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 5, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {1, 0, 3, 0}, {3, 0, 2, 0}};

inline constexpr RecordField kOptionFields[] = {
    {290, 771, 0, kOnOff},       {1000, 1429, 0, kOnOff}, {772, 803, 0, kMemory},
    {1006, 9486, 0, kOnOff},     {902, 805, 0, kTrayModule}, {408, 1058, 0, kPunchUnit},
};
inline constexpr RecordField kFinisherTwoField[] = {{336, 807, 0, kFinisherTwo}};
inline constexpr RecordField kFinisherThreeField[] = {{336, 807, 0, orbaldi::kFinisherThree}};
inline constexpr auto kFinisherTwoFields = words::Rows(kFinisherTwoField, kOptionFields);
inline constexpr auto kFinisherThreeFields = words::Rows(kFinisherThreeField, kOptionFields);
// The second model reads no inner output tray.
inline constexpr size_t kInnerTrayCleared[] = {942};
inline constexpr StatusSpec kDeviceSecond{kFinisherTwoFields, {}, kInnerTrayCleared};
inline constexpr StatusSpec kDeviceFirst{kFinisherThreeFields};
inline constexpr StatusSpec kDeviceOther{kOptionFields};

inline constexpr DeviceField kFinisherTwoWrite[] = {{"sFinisherTray", 336, 807, kFinisherTwo}};
inline constexpr DeviceField kFinisherInnerTrayWrites[] = {{"sFinisherTray", 336, 807, orbaldi::kFinisherThree},
                                                           {"sInnerOutputTray", 942, 798, kOnOff}};
inline constexpr DeviceField kOptionWrites[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sRAMDisk", 1000, 1429, kOnOff},
    {"sMemorySelect", 772, 803, kMemory},
    {"sSmallFeeder", 1006, 9486, kOnOff},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sBigTray", 294, 810, kOnOff},
    {"sSideTray", 276, 780, kOnOff},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sBookletTray", 406, 794, kOnOff},
};
// The base's options from the paper-size group on, without the inner output tray.
static_assert(orbaldi::kOptionWrites[4].offset == 904 && orbaldi::kOptionWrites[6].offset == 942);
inline constexpr std::span<const DeviceField> kGroupWrites{orbaldi::kOptionWrites + 4, 2};
inline constexpr std::span<const DeviceField> kAccountWrites{orbaldi::kOptionWrites + 7,
                                                             std::size(orbaldi::kOptionWrites) - 7};
// Texts {offset, field size, item, longest text}, each measured inside its field; three of eight characters.
inline constexpr DeviceText kTexts[] = {
    {550, 129, 1051, 128}, {416, 36, 1025, 32}, {679, 36, 1054, 32},  {774, 25, 1033, 8},
    {1368, 34, 1070, 32},  {1402, 26, 1083, 8}, {1460, 34, 1071, 32}, {1494, 26, 1084, 8},
};
// The memory size follows the memory choice: 1024 for code 9, 1536 for 11, else 512.
inline constexpr DeviceStep MemorySizeStep = MemorySizeWrite<orbaldi::kMemorySizesOf9And11, 512>;

template <const auto& Model>
inline constexpr DeviceSpec kUpdate[] = {
    {Model},
    {kOptionWrites, {}, {}, MemorySizeStep},
    {kGroupWrites},
    {kAccountWrites, kTexts, orbaldi::kPasswords},
};
inline constexpr DeviceSpec kUpdateOther[] = {
    {kOptionWrites, {}, {}, MemorySizeStep},
    {kGroupWrites},
    {kAccountWrites, kTexts, orbaldi::kPasswords},
};

// ---- the later driver version: the pseudo alpha-blend; the models without finisher clear the finishing
// fields and read and write none of the missing options

inline constexpr RecordField kLowStatusFields[] = {{1186, 8242, 0, tembrol::kFourWay}};
inline constexpr StatusSpec kLowStatus{kLowStatusFields};
// Staple and punch positions, punch holes and the two saddle fields.
inline constexpr size_t kFinishingCleared[] = {94, 96, 346, 338, 352};
inline constexpr StatusSpec kLowStatusPlain{kLowStatusFields, {}, kFinishingCleared};
inline constexpr size_t kMissingOptions[] = {336, 408, 294, 406, 932};
inline constexpr size_t kMissingOptionsInnerTray[] = {336, 408, 294, 406, 932, 942};
inline constexpr StatusSpec kLowDevicePlain{{}, {}, kMissingOptions};
inline constexpr StatusSpec kLowDevicePlainSecond{{}, {}, kMissingOptionsInnerTray};
inline constexpr StatusSpec kLowDeviceSecond{{}, {}, kInnerTrayCleared};
inline constexpr StatusSpec kLowDeviceOther{{}};

inline constexpr DeviceField kInnerTrayWrite[] = {{"sInnerOutputTray", 942, 798, kOnOff}};
inline constexpr DeviceField kLowSecondWrites[] = {{"sFinisherTray", 336, 807, orbaldi::kFinisherThree},
                                                   {"sBigTray", 294, 810, kOnOff},
                                                   {"sBookletTray", 406, 794, kOnOff},
                                                   {"sPanchHoleSetting", 408, 1058, kPunchUnit}};
inline constexpr DeviceField kLowOptionWrites[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sRAMDisk", 1000, 1429, kOnOff},
    {"sMemorySelect", 772, 803, kMemory},
    {"sSmallFeeder", 1006, 9486, kOnOff},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sSideTray", 276, 780, kOnOff},
};
template <const auto&... Model>
inline constexpr DeviceSpec kLowUpdate[] = {
    {Model}...,
    {kLowOptionWrites, {}, {}, MemorySizeStep},
    {kGroupWrites},
    {kAccountWrites, kTexts, orbaldi::kPasswords},
};

}  // namespace orbaldip
