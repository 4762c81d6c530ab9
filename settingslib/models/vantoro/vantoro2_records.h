// The status and device records of CQvDdmVantoro2: fields by byte offset over those of the Ketrov class, and
// the device options, texts and passwords the device record writes.
#pragma once

#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v2 {

using ketrov::kChoice3;
using ketrov::kDashCycle;
using ketrov::kFinisherC;
using ketrov::kKeep2;
using ketrov::kMode390;
using ketrov::kOffOn;
using ketrov::kRank3;
using ketrov::kSeq19;
using ketrov::kSeq4;
using ketrov::kSeq6;
using ketrov::kYesNo;

// The OHP insert-sheet tray.
inline constexpr ValueMapEntry kOhpTray[] = {
    {259, 0, 9, 0},  {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 11, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {7, 0, 6, 0},    {11, 0, 10, 0},  {268, 0, 12, 0}, {273, 0, 10, 0},
    {274, 0, 10, 0}, {275, 0, 10, 0}, {276, 0, 12, 0}, {283, 0, 10, 0},
};
// The cover and interposer trays ("Auto" has no row).
inline constexpr ValueMapEntry kCoverTray[] = {
    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},   {257, 0, 5, 0},  {261, 0, 13, 0},
    {262, 0, 14, 0}, {4, 0, 6, 0},    {11, 0, 8, 0},  {273, 0, 8, 0},  {268, 0, 18, 0},
    {264, 0, 19, 0}, {274, 0, 8, 0},  {275, 0, 8, 0}, {276, 0, 18, 0}, {283, 0, 8, 0},
};
// Tab printing.
inline constexpr ValueMapEntry kTabPrint[] = {
    {0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0},
};

// The status record over the Ketrov class's, in this order.
inline constexpr RecordField kStatusFields[] = {
    {338, 4112, 0, kRank3},      {1048, 4111, 0, kOffOn},    {1052, 505, 0, kYesNo},   {1080, 554, 0, kYesNo},
    {1088, 968, 0, kYesNo},      {1090, 4114, 0, kDashCycle}, {1114, 4118, 0, kSeq6},  {1116, 4115, 0, kSeq19},
    {1138, 4122},                {1142, 4123, 0, kChoice3},  {2876, 4124, 0, {}, 4},   {106, 390, 0, kMode390},
    {64, 481, 0, kYesNo},        {66, 441, 0, kOffOn},       {68, 389, 0, kOhpTray},   {1092, 4120, 0, kTabPrint},
    {1118, 4117},                {1140, 4119},               {1162, 979, 0, kYesNo},   {258, 407, 0, kCoverTray},
    {260, 408, 0, kCoverTray},   {262, 409, 0, kCoverTray},  {1062, 553, 0, kSeq4},    {88, 328, 0, kKeep2},
    {1176, 8232, 0, kOffOn},     {1178, 8233, 0, kOffOn},    {1182, 8235, 0, kYesNo},  {1186, 8242, 0, kSeq4},
    {1180, 8229, 0, kYesNo},
};
inline constexpr size_t kClearedStatus[] = {236, 350};

// The sixth tray's kind: none 2, kind 1 as 1, kind 5 as 3.
inline constexpr ValueMapEntry kBigTray[] = {
    {0, 0, 2, 0}, {1, 0, 1, 0}, {5, 0, 3, 0},
};
// The device record over the Ketrov class's: the duplex unit and the disk, the sixth tray and the finisher,
// then the Polish unit and the envelope fuser, and the fields this generation has not.
inline constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {290, 1}};
inline constexpr RecordField kDeviceTrays[] = {{294, 810, 0, kBigTray}, {336, 807, 0, kFinisherC}};
inline constexpr RecordField kDeviceUnits[] = {{946, 799, 0, kYesNo}, {1004, 9485, 0, kYesNo}};
inline constexpr size_t kClearedDevice[] = {942, 276, 772, 278, 282, 288, 296, 298, 300, 302, 314,
                                            316, 318, 332, 334, 374, 376, 380, 392, 394, 396, 398,
                                            402, 410, 412, 414, 764, 766, 768, 770, 358, 360, 386};

// The options the device record writes, in order: the trays and the offset catch tray, then (after the offset
// tray with the finisher) the folded-paper tray, the punch unit and the rest.
inline constexpr DeviceField kDeviceTrayWrites[] = {
    {"sBigTray", 294, 810, kBigTray},
    {"sFinisherTray", 336, 807, kFinisherC},
    {"sOffsetCatchTray", 284, 770, kYesNo},
    {"sOffsetTray", 286, 770, kYesNo},
};
inline constexpr DeviceField kFoldedTrayWrite[] = {
    {"sFoldedPaperTray", 404, 793, kYesNo},
};
inline constexpr DeviceField kPunchUnitWrite[] = {
    {"sPanchHoleSetting", 408, 1058, ketrov::kPunchHole},
};
inline constexpr DeviceField kDeviceWrites[] = {
    {"sBookletTray", 406, 794, kYesNo},
    {"sHalfSpeed", 946, 799, kYesNo},
    {"sPaperSizeGroup", 904, 804, ketrov::kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sMinLengthPassword", 958, 811, ketrov::kLength12},
    {"sCustomizeUserPrompt", 960, 812, kChoice3},
    {"sEnvelopeFuser", 1004, 9485, kYesNo},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kChoice3},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwner", 328, 1031, ketrov::kOwnerMode},
    {"sJobOwnerUser", 930, 1082, ketrov::kOwnerMode},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sRestrictColorMode", 952, 1106, kYesNo},
    {"sSendMail", 384, 1050, kYesNo},
    {"sSubstTray", 340, 1037, ketrov::kSubstTray},
    {"sCopyDefaultSource", 400, 1055, ketrov::kCopySource},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sAppLink", 330, 1028, kYesNo},
    {"sRemoveAppNameFromDocName", 1014, 9491, kYesNo},
};

// The offset catch tray with the finisher (832), from the record's two fields, before the other options.
void WriteOffsetWithFinisher(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

}  // namespace vantoro::v2
