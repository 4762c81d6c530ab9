// The status and device records of CQvDdmYostra as field lists by byte offset over its base's records, with
// their value tables (driver value -> interface code), and the device update's fields, texts and passwords.
#pragma once

#include <cstddef>

#include "settingslib/models/grivolt/grivolt_records.h"
#include "settingslib/rules/record_maps.h"

namespace yostra {

using grivolt::kOwnerKind;
using grivolt::kPlusOne;
using grivolt::kSizeGroup;
using grivolt::kSubstTray;
using grivolt::kYesNo;

inline constexpr ValueMapEntry kThreeStep[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kFinisherKind[] = {{0, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
// Password lengths 0 to 12 as they are.
using record_maps::kPasswordLength;
inline constexpr ValueMapEntry kSeparatorSheet[] = {
    {0, 0, 1, 0},    {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0}, {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0},  {275, 0, 9, 0}, {276, 0, 10, 0}, {283, 0, 9, 0}};
inline constexpr ValueMapEntry kPaperSource[] = {
    {7, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 12, 0},
    {261, 0, 13, 0}, {262, 0, 14, 0}, {260, 0, 7, 0},  {11, 0, 8, 0},   {265, 0, 9, 0},  {266, 0, 10, 0},
    {267, 0, 11, 0}, {264, 0, 0, 0},  {258, 0, 17, 0}, {272, 0, 2, 0},  {271, 0, 3, 0},  {277, 0, 6, 0},
    {285, 0, 23, 0}, {286, 0, 24, 0}};
// The paper size of a user-defined size, for the device mode's field bits.
using record_maps::kCustomPaperCode;

// ---- the print status record, over the base's

inline constexpr RecordField kStatusFields[] = {
    {1088, 968, 0, kYesNo},        {1094, 511, 0, kPlusOne},  {1136, 4121, 0, kThreeStep}, {2876, 4124, 0, {}, 4},
    {1138, 4122},                  {1144, 972, 0, kPlusOne},  {1112, 4116, 0, kSeparatorSheet},
    {24, 265, 0, kPaperSource},
};
// The settings this model does not have: covers, colour and image adjustment, finishing, folding and tabs.
inline constexpr size_t kStatusCleared[] = {
    52,  90,  92,  100, 104, 106, 108, 118, 120, 122, 124, 134, 136, 138, 140, 142, 144, 146, 148, 150, 152,
    154, 156, 182, 184, 186, 188, 192, 196, 206, 320, 338, 340, 346, 350, 352, 354, 356, 908, 1058, 1068,
    1080, 1092, 1114, 1134,
};
// Graphics disposal on the Windows NT family, and the device-mode buffer check on Windows Vista and 7.
inline constexpr size_t kNtStatusCleared[] = {208};
inline constexpr size_t kVistaStatusCleared[] = {208, 1050};
inline constexpr auto kStatusClearedNt = words::Rows(kStatusCleared, kNtStatusCleared);
inline constexpr auto kStatusClearedVista = words::Rows(kStatusCleared, kVistaStatusCleared);
// The colour-profile file names and the confidential box's number and password.
inline constexpr ByteRange kStatusClearedTexts[] = {{520, 649}, {650, 779}, {3598, 3602}, {3603, 3624}};
inline constexpr StatusSpec kStatus9x{kStatusFields, {}, kStatusCleared, kStatusClearedTexts};
inline constexpr StatusSpec kStatusNt{kStatusFields, {}, kStatusClearedNt, kStatusClearedTexts};
inline constexpr StatusSpec kStatusVista{kStatusFields, {}, kStatusClearedVista, kStatusClearedTexts};

// ---- the device record, over the base's

// Duplex, the offset-catch and offset trays and the manual tray, which every printer of the model has.
inline constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sDuplexUnit), 1},
                                             {offsetof(DeviceInfo, sOffsetCatchTray), 1},
                                             {offsetof(DeviceInfo, sOffsetTray), 1},
                                             {offsetof(DeviceInfo, sManualTray), 1}};
inline constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sHardDisk), 771, 0, kYesNo},
    {offsetof(DeviceInfo, sBigTray), 810, 0, kYesNo},
    {offsetof(DeviceInfo, sFinisherTray), 807, 0, kFinisherKind},
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemory},
    {offsetof(DeviceInfo, sTrayModuleSelect), 805, 0, kThreeStep},
};
// The options the model never has; on the Windows 9x family no metafile spooling either.
inline constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sFoldedPaperTray),  offsetof(DeviceInfo, sBookletTray),
    offsetof(DeviceInfo, sPanchHoleSetting), offsetof(DeviceInfo, sMailBoxFinisher),
    offsetof(DeviceInfo, sMaxBookletNumber), offsetof(DeviceInfo, sHalfSpeed),
    offsetof(DeviceInfo, sRestrictColorMode),
};
inline constexpr size_t kMetafileCleared[] = {offsetof(DeviceInfo, sMetafileSpooling)};
inline constexpr auto kDeviceCleared9x = words::Rows(kDeviceCleared, kMetafileCleared);
inline constexpr StatusSpec kDeviceNt{kDeviceReads, {}, kDeviceCleared, {}, kDeviceFixed};
inline constexpr StatusSpec kDevice9x{kDeviceReads, {}, kDeviceCleared9x, {}, kDeviceFixed};

// ---- writing the device record

// The option and account fields in the order they are written.
inline constexpr DeviceField kOptionWrites[] = {
    {"sMailBoxSorter", offsetof(DeviceInfo, sMailBoxSorter), 772, kYesNo},
    {"sOutBinCapsMailN[0]", offsetof(DeviceInfo, sOutBinCapsMailN[0]), 813, kYesNo},
    {"sOutBinCapsMailN[1]", offsetof(DeviceInfo, sOutBinCapsMailN[1]), 814, kYesNo},
    {"sOutBinCapsMailN[2]", offsetof(DeviceInfo, sOutBinCapsMailN[2]), 815, kYesNo},
    {"sOutBinCapsMailN[3]", offsetof(DeviceInfo, sOutBinCapsMailN[3]), 816, kYesNo},
    {"sOutBinCapsMailN[4]", offsetof(DeviceInfo, sOutBinCapsMailN[4]), 817, kYesNo},
    {"sOutBinCapsMailN[5]", offsetof(DeviceInfo, sOutBinCapsMailN[5]), 818, kYesNo},
    {"sOutBinCapsMailN[6]", offsetof(DeviceInfo, sOutBinCapsMailN[6]), 819, kYesNo},
    {"sOutBinCapsMailN[7]", offsetof(DeviceInfo, sOutBinCapsMailN[7]), 820, kYesNo},
    {"sOutBinCapsMailN[8]", offsetof(DeviceInfo, sOutBinCapsMailN[8]), 821, kYesNo},
    {"sOutBinCapsMailN[9]", offsetof(DeviceInfo, sOutBinCapsMailN[9]), 822, kYesNo},
    {"sHardDisk", offsetof(DeviceInfo, sHardDisk), 771, kYesNo},
    {"sBigTray", offsetof(DeviceInfo, sBigTray), 810, kYesNo},
    {"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFinisherKind},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory},
    {"sTrayModuleSelect", offsetof(DeviceInfo, sTrayModuleSelect), 805, kThreeStep},
    {"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804, kSizeGroup},
    {"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kPlusOne},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstTray},
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kOwnerKind},
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kOwnerKind},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo},
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, kThreeStep},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, kPasswordLength},
    {"sCustomizeUserPrompt", offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kThreeStep},
    {"sAccountMode", offsetof(DeviceInfo, sAccountMode), 1067, kPlusOne},
    {"sAccountPopUpAdmin", offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, kPlusOne},
    {"sAccountBeforeSettingAdmin", offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, kYesNo},
    {"sUserIDAsteriskAdmin", offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, kYesNo},
    {"sAccountPopUpUser", offsetof(DeviceInfo, sAccountPopUpUser), 1069, kPlusOne},
    {"sAccountBeforeSettingUser", offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, kYesNo},
    {"sUserIDAsteriskUser", offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, kYesNo},
    {"sAccountIDAsteriskUser", offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, kYesNo},
    {"sUserIDType", offsetof(DeviceInfo, sUserIDType), 1087, kPlusOne},
};
// Metafile spooling and the header setting, on the Windows NT family only.
inline constexpr DeviceField kNtWrites[] = {
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kYesNo},
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kYesNo},
};
// Job-owner names, the report user and mail address, and the account blocks' texts, each within its limit.
inline constexpr DeviceText kTextWrites[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24}, {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 8}, {1460, 34, 1071, 32},  {1494, 26, 1084, 8},
};
inline constexpr DeviceField kPageSaveWrite[] = {
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kYesNo},
};
// The five password pairs, as the Grivolt printers': a new password of at most 12 characters, else its stored
// form.
using grivolt::kMonoPasswords;
inline constexpr DeviceSpec kUpdate9x[] = {
    {kOptionWrites}, {{}, kTextWrites}, {kPageSaveWrite, {}, kMonoPasswords}};
inline constexpr DeviceSpec kUpdateNt[] = {
    {kOptionWrites}, {kNtWrites}, {{}, kTextWrites}, {kPageSaveWrite, {}, kMonoPasswords}};

}  // namespace yostra
