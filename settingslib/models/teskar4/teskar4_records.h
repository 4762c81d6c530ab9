// The value tables and record fields that the Teskar 4 printer writes over the Orbaldi status and device
// records, and the device record it applies.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/orbaldi/orbaldi_records.h"

namespace teskar4 {

using tembrol::kOffOn;
using tembrol::kOnOff;

// ---- status record

inline constexpr ValueMapEntry kSameValue2[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr auto kAlphaBlend = tembrol::Counted<0, 3, 1>();
// Mixed-page alignment and orientation, binding edge, clip coordinates, alpha blend, scaling and its two scales.
inline constexpr RecordField kStatusFields[] = {
    {1176, 8232, 0, kOffOn},      {1178, 8233, 0, kOffOn}, {88, 328, 0, kSameValue2},
    {1182, 8235, 0, kOnOff},      {1186, 8242, 0, kAlphaBlend}, {1180, 8229, 0, kOnOff},
    {2880, 8230, 0, {}, 4},       {2884, 8231, 0, {}, 4},
};
// The fields of inherited features these models lack.
inline constexpr size_t kStatusCleared[] = {98,  100, 104, 106, 108, 206, 118, 120, 122, 124,  136,  138,  140,  144, 146,
                                            148, 152, 154, 156, 182, 184, 186, 188, 908, 320, 1080, 1142, 1162, 1170};
inline constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- device record, read

// The finisher types of models 1306 and 1308, and of 1307 and 1309.
using orbaldi::kFinisherFour;
using orbaldi::kFinisherThree;
using orbaldi::kMemoryThree;
// Present on every model; then a fixed hard disk and memory size on the models without their items.
inline constexpr FixedWord kPresentOptions[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}};
inline constexpr FixedWord kFixedDiskOptions[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1}, {772, 2048}};
inline constexpr RecordField kRemoveAppName[] = {{1014, 9491, 0, kOnOff}};
// The colour restriction these models do not have.
inline constexpr size_t kDeviceCleared[] = {952};
template <const auto& Finisher>
inline constexpr auto kFixedDiskFields = words::Rows(std::array<RecordField, 1>{{{336, 807, 0, Finisher}}},
                                                     kRemoveAppName);
template <const auto& Finisher>
inline constexpr auto kDiskFields = words::Rows(
    std::array<RecordField, 4>{{{290, 771, 0, kOnOff}, {1000, 1429, 0, kOnOff}, {772, 803, 0, kMemoryThree},
                                {336, 807, 0, Finisher}}},
    kRemoveAppName);
inline constexpr StatusSpec kDevice1306{kFixedDiskFields<kFinisherFour>, {}, kDeviceCleared, {}, kFixedDiskOptions};
inline constexpr StatusSpec kDevice1307{kFixedDiskFields<kFinisherThree>, {}, kDeviceCleared, {},
                                        kFixedDiskOptions};
inline constexpr StatusSpec kDevice1308{kDiskFields<kFinisherFour>, {}, kDeviceCleared, {}, kPresentOptions};
inline constexpr StatusSpec kDevice1309{kDiskFields<kFinisherThree>, {}, kDeviceCleared, {}, kPresentOptions};
inline constexpr StatusSpec kDeviceOther{kRemoveAppName, {}, kDeviceCleared, {}, kPresentOptions};

// ---- device record, applied

template <const auto& Finisher>
inline constexpr DeviceField kFinisherWrites[] = {{"sFinisherTray", 336, 807, Finisher}};
template <const auto& Finisher>
inline constexpr DeviceField kDiskWrites[] = {{"sHardDisk", 290, 771, kOnOff},
                                              {"sRAMDisk", 1000, 1429, kOnOff},
                                              {"sMemorySelect", 772, 803, kMemoryThree},
                                              {"sFinisherTray", 336, 807, Finisher}};
// After the memory size: the options, in this order.
inline constexpr DeviceField kOptionWrites[] = {
    {"sBigTray", 294, 810, kOnOff},
    {"sSideTray", 276, 780, kOnOff},
    {"sPanchHoleSetting", 408, 1058, orbaldi::kPunchHole},
    {"sBookletTray", 406, 794, kOnOff},
    {"sInnerOutputTray", 942, 798, kOnOff},
    {"sPaperSizeGroup", 904, 804, tembrol::kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sMinLengthPassword", 958, 811, tembrol::kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, tembrol::kThreeWay},
    {"sAppLink", 330, 1028, kOnOff},
    {"sSubstTray", 340, 1037, tembrol::kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, tembrol::kCopySource},
    {"sRemoveAppNameFromDocName", 1014, 9491, kOnOff},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, tembrol::kThreeWay},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sJobOwner", 328, 1031, tembrol::kJobOwner},
    {"sJobOwnerUser", 930, 1082, tembrol::kJobOwner},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
};
static_assert(std::size(kOptionWrites) == 30);
// The texts and the five password pairs are the Orbaldi printer's.
using orbaldi::kTexts;
using tembrol::kPasswords;

}  // namespace teskar4
