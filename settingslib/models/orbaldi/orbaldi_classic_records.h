// The status and device records of CQvDdmOrbaldi and its fax class, as fields by byte offset.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/renvolt/renvolt_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"
#include "settingslib/rules/words.h"

namespace orbaldi_classic {

// Driver value -> interface code.
using renvolt::kCopySource;
using renvolt::kDashedLine;
using renvolt::kJobOwner;
using renvolt::kOutBin;
using renvolt::kPasswordLengths;
using renvolt::kPlusOne2;
using renvolt::kPlusOne3;
using renvolt::kPlusOne5;
using renvolt::kPlusOne6;
using renvolt::kPlusOne7;
using renvolt::kPlusOne19;
using renvolt::kPunchUnit;
using renvolt::kSaddleUse;
using renvolt::kSeparatorTray;
using renvolt::kSubstTray;
using renvolt::kYesNo;
using kelvaro::kCoverTrayStatus;
using tembrol::kQualityType;
// The finisher and memory fields by model pair: four finisher kinds or three, two memory sizes or three.
using renvolt::kFinisher;
inline constexpr ValueMapEntry kFinisherThreeKinds[] = {{0, 0, 2, 0}, {7, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kMemoryTwoSizes[] = {{4, 0, 11, 0}, {5, 0, 12, 0}};
inline constexpr ValueMapEntry kMemoryThreeSizes[] = {{3, 0, 9, 0}, {4, 0, 11, 0}, {5, 0, 12, 0}};

// ---- status record

// Insert-sheet page positions 1 to 20 at 266 to 304, as they are; those from page 2 on are counted at 264.
using status_fields::kInsertPositionFields;
inline constexpr size_t kInsertCountAt = 264;
inline constexpr size_t kBufferCheckAt = 1050;
inline constexpr RecordField kStatusFieldsBefore[] = {
    {342, 498, 0, kYesNo},           {1050, 506, 0, kYesNo},          {22, 266, 0, kOutBin},
    {228, 500, 0, kYesNo},           {252, 404, 0, kYesNo},           {254, 405, 0, kYesNo},
    {256, 406, 0, kYesNo},           {258, 407, 0, kCoverTrayStatus}, {260, 408, 0, kCoverTrayStatus},
    {262, 409, 0, kCoverTrayStatus},
};
inline constexpr RecordField kStatusFieldsAfter[] = {
    {338, 4112, 0, kSaddleUse},       {346, 445, 0, kPlusOne3},       {352, 4097, 0, kPlusOne7},
    {1048, 4111, 0, kPlusOne2},       {1052, 505, 0, kYesNo},         {1080, 554, 0, kYesNo},
    {1082, 555},                      {1084, 556},                    {1086, 963, 0, kYesNo},
    {1088, 968, 0, kYesNo},           {1090, 4114, 0, kDashedLine},   {1112, 4116, 0, kSeparatorTray},
    {1114, 4118, 0, kPlusOne6},       {1116, 4115, 0, kPlusOne19},    {106, 390, 0, kQualityType},
    {1136, 4121, 0, kPlusOne3},       {2876, 4124, 0, {}, 4},         {1138, 4122},
    {1142, 4123, 0, kPlusOne3},       {1162, 979, 0, kYesNo},
};
inline constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// The common record's fields that this family does not fill.
inline constexpr size_t kStatusCleared[] = {52, 90, 92, 190, 192, 194, 196, 198, 200, 208};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// ---- device record

// The duplex, offset and hard-disk options always fitted, then the device's settings.
inline constexpr FixedWord kFitted[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1}};
inline constexpr RecordField kDeviceReads[] = {
    {294, 810, 0, kYesNo},         {408, 1058, 0, kPunchUnit},    {932, 1062},
    {904, 804, 0, kPlusOne5},      {944, 806, 0, kPlusOne2},      {942, 798, 0, kYesNo},
    {958, 811, 0, kPasswordLengths}, {960, 812, 0, kPlusOne3},    {340, 1037, 0, kSubstTray},
    {400, 1055, 0, kCopySource},   {952, 1106, 0, kYesNo},        {328, 1031, 0, kJobOwner},
    {930, 1082, 0, kJobOwner},     {910, 1067, 0, kPlusOne2},     {954, 1107, 0, kYesNo},
    {956, 1108, 0, kPlusOne3},     {912, 1068, 0, kPlusOne2},     {914, 1072, 0, kYesNo},
    {916, 1074, 0, kYesNo},        {920, 1069, 0, kPlusOne2},     {922, 1073, 0, kYesNo},
    {924, 1075, 0, kYesNo},        {928, 1087, 0, kPlusOne2},     {918, 1076, 0, kYesNo},
    {926, 1077, 0, kYesNo},
};
inline constexpr RecordTextField kDeviceTextReads[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084}, {838, 17, 1064},
    {821, 17, 1065},  {804, 17, 1063},  {1442, 18, 1085}, {1534, 18, 1086},
};
// Options the family does not have.
inline constexpr size_t kDeviceCleared[] = {278, 282, 288, 296, 298, 300, 302, 314, 316, 318, 332, 334, 374, 376,
                                            380, 392, 394, 396, 398, 402, 404, 410, 412, 414, 764, 766, 768, 770};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTextReads, kDeviceCleared, {}, kFitted};

// Fax drivers read Renvolt's fax settings and two more, and have none of the printer's options or its user
// name; printers none of the fax kits.
inline constexpr RecordField kFaxMoreReads[] = {{992, 827, 0, kYesNo}, {996, 826, 0, kPlusOne3}};
inline constexpr auto kFaxReads = words::Rows(renvolt::kFaxDriverReads, kFaxMoreReads);
inline constexpr size_t kFaxUserNameCleared[] = {294};
inline constexpr auto kFaxCleared = words::Rows(kFaxUserNameCleared, renvolt::kFaxDriverCleared);
inline constexpr StatusSpec kFaxDevice{kFaxReads, {}, kFaxCleared, renvolt::kFaxDriverClearedTexts};
inline constexpr const StatusSpec& kPrinterDevice = renvolt::kPrinterDriverDevice;

// What a device update writes: the settings and the texts (the finisher and memory by model pair before them,
// the fax options after them on fax drivers, the passwords last).
inline constexpr DeviceField kWrites[] = {
    {"sBigTray", 294, 810, kYesNo},
    {"sSideTray", 276, 780, kYesNo},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sBookletTray", 406, 794, kYesNo},
    {"sPaperSizeGroup", 904, 804, kPlusOne5},
    {"s8K16KSize", 944, 806, kPlusOne2},
    {"sInnerOutputTray", 942, 798, kYesNo},
    {"sMinLengthPassword", 958, 811, kPasswordLengths},
    {"sCustomizeUserPrompt", 960, 812, kPlusOne3},
    {"sAppLink", 330, 1028, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sAccountMode", 910, 1067, kPlusOne2},
    {"sDefaultJBAType", 956, 1108, kPlusOne3},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sRestrictColorMode", 952, 1106, kYesNo},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sAccountPopUpAdmin", 912, 1068, kPlusOne2},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kPlusOne2},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kPlusOne2},
};
inline constexpr DeviceSpec kSettingsUpdate{kWrites, renvolt::kDeviceTexts};

// The fax drivers' options: the kits, the SIP fax and the card type; then the memory's code (1310) with the
// pop-up and the report; then, without the line extension kit, the extension's items cleared.
void WriteFaxMemory(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
inline constexpr DeviceField kFaxKitWrites[] = {
    {"sFaxLineExtentionKit", 358, 783, kYesNo},
    {"sFaxG4Kit", 360, 784, kYesNo},
    {"sFaxExtMemory", 386, 785, kYesNo},
    {"sFaxSendMarker", 388, 1043, kYesNo},
    {"sSipFax", 992, 827, kYesNo},
    {"sFaxCardType", 996, 826, kPlusOne3},
};
inline constexpr DeviceSpec kFaxKitUpdate{kFaxKitWrites};
inline constexpr DeviceSpec kFaxSendUpdate{renvolt::kFaxSendWrites, {}, {}, WriteFaxMemory};

}  // namespace orbaldi_classic
