// The value tables and record fields of the Vantoro generation's status and device records.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro {

using tembrol::kOffOn;
using tembrol::kOnOff;

// ---- status record, driver value -> interface code

inline constexpr ValueMapEntry kOutBin[] = {
    {1, 0, 1, 0},   {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},   {6, 0, 6, 0},
    {7, 0, 7, 0},   {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0}, {11, 0, 11, 0}, {12, 0, 12, 0},
    {13, 0, 20, 0}, {14, 0, 31, 0}, {15, 0, 23, 0}, {17, 0, 27, 0}, {18, 0, 21, 0}, {19, 0, 18, 0},
    {20, 0, 28, 0}, {21, 0, 29, 0}, {22, 0, 30, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 1, 0},
    {27, 0, 102, 0}, {28, 0, 1, 0}, {29, 0, 37, 0},
};
inline constexpr ValueMapEntry kPaperSource[] = {
    {7, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 12, 0},
    {11, 0, 8, 0},   {268, 0, 18, 0}, {264, 0, 19, 0}, {273, 0, 8, 0},  {274, 0, 8, 0},  {275, 0, 8, 0},
    {276, 0, 18, 0}, {283, 0, 8, 0},  {284, 0, 20, 0}, {261, 0, 4, 0},  {262, 0, 5, 0},
};
inline constexpr ValueMapEntry kCoverBin[] = {
    {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0}, {261, 0, 13, 0},
    {262, 0, 14, 0}, {4, 0, 6, 0},   {11, 0, 8, 0},   {273, 0, 8, 0}, {268, 0, 18, 0},
    {264, 0, 19, 0}, {274, 0, 8, 0}, {275, 0, 8, 0},  {276, 0, 18, 0}, {283, 0, 8, 0},
};
inline constexpr ValueMapEntry kOhpSheetBin[] = {
    {259, 0, 9, 0},  {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 11, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {7, 0, 6, 0},    {11, 0, 10, 0},  {268, 0, 12, 0}, {273, 0, 10, 0},
    {274, 0, 10, 0}, {275, 0, 10, 0}, {276, 0, 12, 0}, {283, 0, 10, 0},
};
inline constexpr ValueMapEntry kTabPrint[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
inline constexpr ValueMapEntry kTabKind[] = {{0, 0, 1, 0}, {1, 0, 4, 0}};
inline constexpr ValueMapEntry kMixOrientation[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};

// The fields the status read writes over the Tembrol record, in order.
inline constexpr RecordField kStatusFields[] = {
    {22, 266, 0, kOutBin},      {24, 265, 0, kPaperSource},  {258, 407, 0, kCoverBin},  {260, 408, 0, kCoverBin},
    {262, 409, 0, kCoverBin},   {64, 481, 0, kOnOff},        {66, 441, 0, kOffOn},      {68, 389, 0, kOhpSheetBin},
    {356, 4099, 0, kOffOn},     {340, 497, 0, kOnOff},       {354, 4098, 0, kOffOn},    {1092, 4120, 0, kTabPrint},
    {1118, 4117},               {1140, 4119},                {1162, 979, 0, kOnOff},    {1176, 8232, 0, kOffOn},
    {1178, 8233, 0, kOffOn},    {192, 475, 0, kOnOff},       {1068, 478, 0, kOnOff},    {350, 447, 0, kTabKind},
    {88, 328, 0, kMixOrientation}, {1144, 972, 0, kOffOn},   {1180, 8229, 0, kOnOff},   {2880, 8230, 0, {}, 4},
    {2884, 8231, 0, {}, 4},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- device record, read and applied (driver value <-> interface code)

inline constexpr ValueMapEntry kBigTray[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {5, 0, 3, 0}};
inline constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}};

// The mailbox bins 1 to 10 present (813 to 822), read and applied alike.
inline constexpr size_t kMailBinsAt = 962;
inline constexpr DWORD kFirstMailBin = 813;
inline constexpr auto kMailBinReads = [] {
  std::array<RecordField, 10> f{};
  for (size_t i = 0; i < f.size(); ++i) f[i] = {kMailBinsAt + 2 * i, static_cast<DWORD>(kFirstMailBin + i), 0, kOnOff};
  return f;
}();
inline constexpr const char* kMailBinNames[] = {
    "sOutBinCapsMailN[0]", "sOutBinCapsMailN[1]", "sOutBinCapsMailN[2]", "sOutBinCapsMailN[3]",
    "sOutBinCapsMailN[4]", "sOutBinCapsMailN[5]", "sOutBinCapsMailN[6]", "sOutBinCapsMailN[7]",
    "sOutBinCapsMailN[8]", "sOutBinCapsMailN[9]",
};
inline constexpr auto kMailBinWrites = [] {
  std::array<DeviceField, 10> f{};
  for (size_t i = 0; i < f.size(); ++i)
    f[i] = {kMailBinNames[i], kMailBinsAt + 2 * i, static_cast<DWORD>(kFirstMailBin + i), kOnOff};
  return f;
}();

// The options the device read writes over the Tembrol record: duplex unit, duplex and hard disk present
// first, then the fields, then the inner output tray and the memory choice cleared.
inline constexpr FixedWord kPresentOptions[] = {{270, 1}, {272, 1}, {290, 1}};
inline constexpr RecordField kDeviceFieldsBefore[] = {
    {1004, 9485, 0, kOnOff},          {294, 810, 0, kBigTray}, {284, 770, 0, kOnOff}, {286, 770, 0, kOnOff},
    {336, 807, 0, kFinisher},         {404, 793, 0, kOnOff},   {408, 1058, 0, tembrol::kPunchUnit},
    {946, 799, 0, kOnOff},            {278, 772, 0, kOnOff},
};
inline constexpr auto kDeviceFields = words::Rows(kDeviceFieldsBefore, kMailBinReads);
inline constexpr size_t kDeviceCleared[] = {942, 772};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared, {}, kPresentOptions};

// The fields a device update writes, in order.
inline constexpr DeviceField kOptionsBefore[] = {
    {"sEnvelopeFuser", 1004, 9485, kOnOff},      {"sBigTray", 294, 810, kBigTray},
    {"sOffsetCatchTray", 284, 770, kOnOff},      {"sOffsetTray", 286, 770, kOnOff},
    {"sFinisherTray", 336, 807, kFinisher},      {"sFoldedPaperTray", 404, 793, kOnOff},
    {"sPanchHoleSetting", 408, 1058, tembrol::kPunchUnit}, {"sBookletTray", 406, 794, kOnOff},
    {"sMailBoxSorter", 278, 772, kOnOff},
};
inline constexpr DeviceField kOptionsAfter[] = {
    {"sHalfSpeed", 946, 799, kOnOff},
    {"sPaperSizeGroup", 904, 804, tembrol::kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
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
    {"sRestrictColorMode", 952, 1106, kOnOff},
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
inline constexpr auto kOptionWrites = words::Rows(words::Rows(kOptionsBefore, kMailBinWrites), kOptionsAfter);
// Texts {offset, field size, item, longest text}, in the order they are written.
inline constexpr DeviceText kTexts[] = {
    {416, 36, 1025, 32},  {550, 129, 1051, 128}, {679, 36, 1054, 32},  {774, 25, 1033, 24},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};

// The memory size is always 2048.
inline constexpr std::span<const MemorySize> kNoMemoryChoices{};
inline constexpr DeviceStep MemorySizeStep = MemorySizeWrite<kNoMemoryChoices, 2048>;
// The device update: the memory size, the fields, the texts and the five password pairs of the Tembrol line.
inline constexpr DeviceSpec kUpdate[] = {{kOptionWrites, kTexts, tembrol::kPasswords, MemorySizeStep}};

// User-defined paper: long edge 148.0 to 488.0 mm, short edge 100.0 to 330.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
inline constexpr LONG kFormInch[4] = {583, 1921, 394, 1299};

}  // namespace vantoro
