// The value tables and record fields that the Orbaldi printer writes over the Tembrol line's status and device
// records, and the device record it applies.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi {

using tembrol::kOffOn;
using tembrol::kOnOff;

// ---- status record

// Tray codes of the OHP insert sheets and of the covers and insert sheets.
inline constexpr ValueMapEntry kOhpTray[] = {
    {259, 0, 9, 0},  {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 11, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {7, 0, 6, 0},    {11, 0, 10, 0},  {268, 0, 12, 0}, {273, 0, 10, 0},
    {274, 0, 10, 0}, {275, 0, 10, 0}, {276, 0, 12, 0}, {283, 0, 10, 0},
};
inline constexpr ValueMapEntry kCoverTray[] = {
    {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {261, 0, 13, 0},
    {262, 0, 14, 0}, {4, 0, 6, 0},   {11, 0, 8, 0},   {273, 0, 8, 0},  {268, 0, 18, 0},
    {264, 0, 19, 0}, {274, 0, 8, 0}, {275, 0, 8, 0},  {276, 0, 18, 0}, {283, 0, 8, 0},
};
static_assert(std::size(kOhpTray) == 16 && std::size(kCoverTray) == 15);

// Over the Tembrol line's status: the OHP insert sheets, gradation and the cover and insert-sheet trays.
inline constexpr RecordField kStatusFields[] = {
    {64, 481, 0, kOnOff},      {66, 441, 0, kOffOn},      {68, 389, 0, kOhpTray},    {1162, 979, 0, kOnOff},
    {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- device record, read

// The finisher and memory choices by model: the finisher of kind 10 and the smallest memory only on some.
inline constexpr ValueMapEntry kFinisherFour[] = {{0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kFinisherThree[] = {{0, 0, 2, 0}, {7, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kMemoryTwo[] = {{1, 0, 11, 0}, {2, 0, 12, 0}};
inline constexpr ValueMapEntry kMemoryThree[] = {{0, 0, 9, 0}, {1, 0, 11, 0}, {2, 0, 12, 0}};
inline constexpr ValueMapEntry kPunchHole[] = {{0, 0, 5, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 6, 0}};

// The five options every printer of the line has.
inline constexpr FixedWord kPresentOptions[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1}};
// The finisher, then the memory choice, of each pair of model ids.
template <const auto& Finisher, const auto& Memory>
inline constexpr RecordField kModelFields[] = {{336, 807, 0, Finisher}, {772, 803, 0, Memory}};
// Then the sixth tray, the side tray and the punch unit.
inline constexpr RecordField kDeviceFields[] = {
    {294, 810, 0, kOnOff}, {276, 780, 0, kOnOff}, {408, 1058, 0, kPunchHole}};

template <const auto& Finisher, const auto& Memory>
inline constexpr auto kModelDeviceFields = words::Rows(kModelFields<Finisher, Memory>, kDeviceFields);
inline constexpr StatusSpec kDeviceFour2{kModelDeviceFields<kFinisherFour, kMemoryTwo>, {}, {}, {}, kPresentOptions};
inline constexpr StatusSpec kDeviceThree2{kModelDeviceFields<kFinisherThree, kMemoryTwo>, {}, {}, {},
                                          kPresentOptions};
inline constexpr StatusSpec kDeviceFour3{kModelDeviceFields<kFinisherFour, kMemoryThree>, {}, {}, {},
                                         kPresentOptions};
inline constexpr StatusSpec kDeviceThree3{kModelDeviceFields<kFinisherThree, kMemoryThree>, {}, {}, {},
                                          kPresentOptions};
// A model id of no pair (a derived class's): the finisher and memory stay as the Tembrol line read them.
inline constexpr StatusSpec kDeviceOther{kDeviceFields, {}, {}, {}, kPresentOptions};

// ---- device record, applied

template <const auto& Finisher, const auto& Memory>
inline constexpr DeviceField kModelWrites[] = {{"sFinisherTray", 336, 807, Finisher},
                                               {"sMemorySelect", 772, 803, Memory}};
inline constexpr ValueMapEntry kRestrictColour[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
// After the memory size: the options, in this order.
inline constexpr DeviceField kOptionWrites[] = {
    {"sBigTray", 294, 810, kOnOff},
    {"sSideTray", 276, 780, kOnOff},
    {"sPanchHoleSetting", 408, 1058, kPunchHole},
    {"sBookletTray", 406, 794, kOnOff},
    {"sPaperSizeGroup", 904, 804, tembrol::kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sInnerOutputTray", 942, 798, kOnOff},
    {"sMinLengthPassword", 958, 811, tembrol::kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, tembrol::kThreeWay},
    {"sAppLink", 330, 1028, kOnOff},
    {"sSubstTray", 340, 1037, tembrol::kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, tembrol::kCopySource},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, tembrol::kThreeWay},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sRestrictColorMode", 952, 1106, kRestrictColour},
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
// Texts {offset, field size, item, longest text}, each measured inside its field.
inline constexpr DeviceText kTexts[] = {
    {416, 36, 1025, 32},  {550, 129, 1051, 128}, {679, 36, 1054, 32},  {774, 25, 1033, 24},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};
// The memory size follows the memory choice: 1024 for code 9, 1536 for 11, else 2048.
inline constexpr MemorySize kMemorySizesOf9And11[] = {{9, 1024}, {11, 1536}};
inline constexpr DeviceStep MemorySizeStep = MemorySizeWrite<kMemorySizesOf9And11, 2048>;
// The five password pairs are the Tembrol line's: a new text of at most 12 characters, or the stored one.
using tembrol::kPasswords;

}  // namespace orbaldi
