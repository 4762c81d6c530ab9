// The value tables and record fields of CQvDdmTrovin's status and device records; the tables equal to the
// Tembrol line's are taken from there.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/zubrin/zubrin_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace trovin {

using tembrol::kCopySource;
using tembrol::kFourWay;
using tembrol::kJobOwner;
using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kPagesAndOrder;
using tembrol::kPaperType;
using tembrol::kPasswordLength;
using tembrol::kPrintTypeForm;
using tembrol::kQualityType;
using tembrol::kSixWay;
using tembrol::kSubstTray;
using tembrol::kThreeWay;
using talmeq::kTonerSave;
using zubrin::kInsertCountAt;
using zubrin::kInsertPositionFields;
using zubrin::kInsertPositionsAt;

// Driver value <-> interface code.
inline constexpr ValueMapEntry kCoverTrayMore[] = {{11, 0, 8, 0},   {273, 0, 8, 0}, {268, 0, 18, 0}, {264, 0, 19, 0},
                                                   {274, 0, 8, 0},  {275, 0, 8, 0}, {276, 0, 18, 0}, {283, 0, 8, 0}};
inline constexpr auto kCoverTray = words::Rows(tembrol::kCoverTray, kCoverTrayMore);
inline constexpr ValueMapEntry kColourRestriction[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 5, 0}};

// ---- status record, over the base's

inline constexpr RecordField kStatusFieldsBefore[] = {
    {228, 500, 0, kOnOff},     {252, 404, 0, kOnOff},     {254, 405, 0, kOnOff},     {256, 406, 0, kOnOff},
    {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
inline constexpr RecordField kStatusFieldsAfter[] = {
    {922, 502, 0, kOnOff},
    {70, 334, 336, kPrintTypeForm},
    {16, 295, 264, kPagesAndOrder},
    {18, 295, 264, kPagesAndOrder},
    {224, 488, 8197, kTonerSave},
    {904, 4102, 0, kPaperType},
    {1164, 8193, 0, kOnOff},
    {1168, 8194, 0, kOnOff},
    {1170, 977, 0, kOnOff},
    {1048, 4111, 0, kOffOn},
    {1052, 505, 0, kOnOff},
    {1088, 968, 0, kOnOff},
    {1114, 4118, 0, kSixWay},
    {334, 510, 0, kOnOff},
    {106, 390, 0, kQualityType},
    {1062, 553, 0, kFourWay},
    {1178, 8233, 0, kOffOn},
    {1180, 8229, 0, kOnOff},
    {2880, 8230, 0, {}, 4},
    {2884, 8231, 0, {}, 4},
    {1186, 8242, 0, kFourWay},
    {1076, 961, 0, kOnOff},
    {1248, 571, 0, kThreeWay},
};
inline constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// Features of the common record that this model lacks.
inline constexpr size_t kStatusCleared[] = {32, 52, 236, 64, 66, 68, 90, 92, 94, 96, 88, 192, 194, 196, 208, 344,
                                            900, 902};
inline constexpr ByteRange kStatusClearedRanges[] = {{3598, 3602}, {3603, 3624}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- device record, read over the base's

// Memory choice by the pair (memory 803, memory size 1428 in MB): four sizes, or two on the smaller models.
inline constexpr ValueMapEntry kFourMemoryPairs[] = {{0, 256, 123, 0}, {1, 512, 131, 0}, {2, 768, 136, 0},
                                                     {3, 1024, 137, 0}};
inline constexpr ValueMapEntry kTwoMemoryPairs[] = {{0, 768, 136, 0}, {1, 1024, 137, 0}};
// Written back: the memory choice into 803 and into 1428.
inline constexpr ValueMapEntry kFourMemoryLevels[] = {{0, 0, 123, 0}, {1, 0, 131, 0}, {2, 0, 136, 0}, {3, 0, 137, 0}};
inline constexpr ValueMapEntry kFourMemorySizes[] = {{256, 0, 123, 0}, {512, 0, 131, 0}, {768, 0, 136, 0},
                                                     {1024, 0, 137, 0}};
inline constexpr ValueMapEntry kTwoMemoryLevels[] = {{0, 0, 136, 0}, {1, 0, 137, 0}};
inline constexpr ValueMapEntry kTwoMemorySizes[] = {{768, 0, 136, 0}, {1024, 0, 137, 0}};
// The models with two memory sizes; every other model id reads the four.
constexpr bool HasTwoMemorySizes(LONG modelId) { return modelId == 1357 || modelId == 4103; }

template <const auto& MemoryPairs>
inline constexpr RecordField kDeviceReads[] = {
    {1000, 1429, 0, kOnOff},      {772, 803, 1428, MemoryPairs},   {902, 805, 0, kTrayModule},
    {958, 811, 0, kPasswordLength}, {910, 1067, 0, kOffOn},        {912, 1068, 0, kOffOn},
    {920, 1069, 0, kOffOn},       {924, 1075, 0, kOnOff},          {926, 1077, 0, kOnOff},
    {914, 1072, 0, kOnOff},       {916, 1074, 0, kOnOff},          {918, 1076, 0, kOnOff},
    {328, 1031, 0, kJobOwner},    {930, 1082, 0, kJobOwner},       {954, 1107, 0, kOnOff},
    {952, 1106, 0, kColourRestriction}, {400, 1055, 0, kCopySource}, {340, 1037, 0, kSubstTray},
};
inline constexpr RecordTextField kDeviceTexts[] = {{804, 17, 1063}, {838, 17, 1064}, {821, 17, 1065}};
inline constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {904, 2}};
// Options this model lacks.
inline constexpr size_t kDeviceCleared[] = {276, 278, 282, 284, 286, 288, 294, 296, 298, 300, 302, 314, 316, 318,
                                            332, 334, 336, 358, 360, 374, 376, 380, 384, 386, 392, 394, 396, 398,
                                            402, 404, 406, 408, 410, 412, 414, 764, 766, 768, 770, 922, 956, 960};
inline constexpr ByteRange kDeviceClearedRanges[] = {{550, 678}, {1368, 1401}, {1460, 1493}};
inline constexpr StatusSpec kFourMemoryDevice{kDeviceReads<kFourMemoryPairs>, kDeviceTexts, kDeviceCleared,
                                              kDeviceClearedRanges, kDeviceFixed};
inline constexpr StatusSpec kTwoMemoryDevice{kDeviceReads<kTwoMemoryPairs>, kDeviceTexts, kDeviceCleared,
                                             kDeviceClearedRanges, kDeviceFixed};

// ---- device record, applied

template <const auto& Levels, const auto& Sizes>
inline constexpr DeviceField kDeviceWrites[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sRAMDisk", 1000, 1429, kOnOff},
    {"sMemorySelect", 772, 803, Levels},
    {"sMemorySelect", 772, 1428, Sizes},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sRestrictColorMode", 952, 1106, kColourRestriction},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sAppLink", 330, 1028, kOnOff},
};
// Texts {offset, field size, item, longest text}: the job owner names and the user name.
inline constexpr DeviceText kTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 8}};
// The three secured texts, as the Kelvaro line writes its first three.
inline constexpr std::span<const DevicePassword> kPasswords = std::span<const DevicePassword>(kelvaro::kPasswords).first(3);
inline constexpr DeviceSpec kFourMemoryUpdate[] = {
    {kDeviceWrites<kFourMemoryLevels, kFourMemorySizes>, kTexts, kPasswords}};
inline constexpr DeviceSpec kTwoMemoryUpdate[] = {{kDeviceWrites<kTwoMemoryLevels, kTwoMemorySizes>, kTexts, kPasswords}};

}  // namespace trovin
