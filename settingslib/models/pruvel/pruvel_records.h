// The value tables and record fields of the status and device records of the Pruvel family.
#pragma once

#include <array>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace pruvel {

using kelvaro::kOnOff;
using kelvaro::kOffOn;
using kelvaro::kThreeSteps;

// Driver value -> interface code.
inline constexpr const auto& kDashedLineStatus = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kSeparatorStatus[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},   {257, 0, 5, 0}, {4, 0, 6, 0},
    {261, 0, 7, 0}, {262, 0, 8, 0},  {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0}, {275, 0, 9, 0},  {276, 0, 10, 0}, {283, 0, 9, 0},
};
// The nineteen paper colours, each as its value plus one.
inline constexpr auto kPaperColourStatus = [] {
  std::array<ValueMapEntry, 19> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = {static_cast<LONG>(i), 0, static_cast<LONG>(i + 1), 0};
  return rows;
}();

// ---- status record

inline constexpr RecordField kStatusFields[] = {
    {1116, 4115, 0, kPaperColourStatus},
    {1094, 511, 0, kOffOn},
    {1086, 963, 0, kOnOff},
    {1092, 967, 0, kOnOff},
    {1112, 4116, 0, kSeparatorStatus},
    {1088, 968, 0, kOnOff},
    {1090, 4114, 0, kDashedLineStatus},
    {1082, 555},
    {1084, 556},
    {1118, 4117},
};
inline constexpr size_t kStatusCleared[] = {90, 208, 1134};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- device record

inline constexpr ValueMapEntry kBigTray[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{2, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kMemory[] = {{3, 0, 4, 0}, {4, 0, 9, 0}};
inline constexpr auto kPasswordLengths = [] {
  std::array<ValueMapEntry, 13> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = {static_cast<LONG>(i), 0, static_cast<LONG>(i), 0};
  return rows;
}();
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry kFinisherCodes[] = {{0, 0, 2, 0}, {4, 0, 4, 0}};
inline constexpr ValueMapEntry kFinisherPresentCodes[] = {{0, 0, 2, 0}, {1, 0, 4, 0}};

inline constexpr RecordField kDeviceReads[] = {
    {294, 810, 0, kBigTray},          {408, 1058, 0, kPunchUnit}, {954, 1107, 0, kOnOff},
    {956, 1108, 0, kThreeSteps},      {772, 803, 0, kMemory},     {958, 811, 0, kPasswordLengths},
    {960, 812, 0, kThreeSteps},       {400, 1055, 0, kCopyDefaultSource}, {336, 807, 0, kFinisherCodes},
    {982, 823, 0, kOnOff},            {984, 824, 0, kOnOff},
};
inline constexpr size_t kDeviceCleared[] = {332, 276, 282, 296, 334, 396};
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kDeviceCleared};

// The fields that a device update writes, in order.
inline constexpr DeviceField kDeviceWrites[] = {
    {"sBigTray", 294, 810, kBigTray},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sJobOwner", 328, 1031, kelvaro::kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kelvaro::kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sFewColorPrint", 402, 1057, kOnOff},
    {"sFoldedPaperTray", 404, 793, kOnOff},
    {"sBookletTray", 406, 794, kOnOff},
    {"sPaperSizeGroup", 904, 804, kelvaro::kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sDefaultJBAType", 956, 1108, kThreeSteps},
    {"sMemorySelect", 772, 803, kMemory},
    {"sMinLengthPassword", 958, 811, kPasswordLengths},
    {"sCustomizeUserPrompt", 960, 812, kThreeSteps},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
    {"sFinisherTray", 336, 807, kFinisherCodes},
    {"sFinisherTray", 336, 773, kFinisherPresentCodes},
    {"sHCS", 982, 823, kOnOff},
    {"sAllowPaperTypeLimit", 984, 824, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwnerUser", 930, 1082, kelvaro::kJobOwnerMode},
};
inline constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kelvaro::kDeviceTexts, kelvaro::kPasswords}};

}  // namespace pruvel
