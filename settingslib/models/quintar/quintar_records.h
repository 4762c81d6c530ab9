// The value tables and record fields of the Quintar status and device records.
#pragma once

#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/vantoro/vantoro_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace quintar {

using tembrol::kOffOn;
using tembrol::kOnOff;

// ---- status record, driver value -> interface code

inline constexpr ValueMapEntry kSquareFoldStrength[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                        {4, 0, 5, 0}};
inline constexpr ValueMapEntry kCreepPaperType[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kFaceUpDown[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 5, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}};
inline constexpr ValueMapEntry kPseudoAlphablend[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};

// The fields the status read writes over the Vantoro record, in order; the trimming amount (1148) follows.
inline constexpr RecordField kStatusFields[] = {
    {1146, 974, 0, kOnOff},  {1150, 975, 0, kOnOff},           {1154, 976, 0, kOnOff},
    {1158, 4128},            {1160, 4129},                     {1152, 4126, 0, kSquareFoldStrength},
    {1156, 4127, 0, kCreepPaperType}, {1182, 8235, 0, kOnOff}, {1184, 8234, 0, kFaceUpDown},
    {1186, 8242, 0, kPseudoAlphablend},
};
inline constexpr size_t kTrimmingAt = 1148;
// The fields of features this model does not report, cleared after the trimming amount.
inline constexpr size_t kStatusCleared[] = {98,  100, 104, 106, 108, 206, 118, 120, 122, 124,  136,  138,  140,  144,
                                            146, 148, 152, 154, 156, 182, 184, 186, 188, 908,  192,  1068, 320,  1080,
                                            1142, 1162, 1170, 1144};
inline constexpr ByteRange kStatusClearedTexts[] = {{520, 520 + 130 - 1}, {650, 650 + 130 - 1}};

// ---- device record, read and applied (driver value <-> interface code)

// The high-capacity feeder: model 1344 knows no feeder of type 4.
inline constexpr ValueMapEntry kBigTray1344[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kBigTray[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {4, 0, 4, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{2, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr LONG kModel1344 = 1344;
inline constexpr SHORT kFinisherOf1344 = 4;

// What the device read writes over the Vantoro record: the duplex unit, duplex and hard disk present (and on
// model 1344 the finisher of kind 4), the model's options, the punch unit and the paper-type limit, then the
// features it does not report cleared.
inline constexpr FixedWord kPresentOptions[] = {{270, 1}, {272, 1}, {290, 1}};
inline constexpr FixedWord kPresentOptions1344[] = {{270, 1}, {272, 1}, {290, 1}, {336, kFinisherOf1344}};
inline constexpr RecordField kDeviceFields1344[] = {
    {294, 810, 0, kBigTray1344}, {408, 1058, 0, kPunchUnit}, {984, 824, 0, kOnOff}};
inline constexpr RecordField kDeviceFields[] = {
    {294, 810, 0, kBigTray}, {336, 807, 0, kFinisher}, {994, 828, 0, kOnOff},
    {982, 823, 0, kOnOff},   {408, 1058, 0, kPunchUnit}, {984, 824, 0, kOnOff}};
inline constexpr RecordField kDeviceFieldsOther[] = {{408, 1058, 0, kPunchUnit}, {984, 824, 0, kOnOff}};
inline constexpr size_t kDeviceCleared[] = {952, 1004, 284, 286, 946, 278, 962, 964, 966, 968,
                                            970, 972, 974, 976, 978, 980};
inline constexpr StatusSpec kDevice1344{kDeviceFields1344, {}, kDeviceCleared, {}, kPresentOptions1344};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared, {}, kPresentOptions};
inline constexpr StatusSpec kDeviceOther{kDeviceFieldsOther, {}, kDeviceCleared, {}, kPresentOptions};

// The fields a device update writes: the model's options first, then the others.
inline constexpr DeviceField kModelWrites1344[] = {{"sBigTray", 294, 810, kBigTray1344}};
inline constexpr DeviceField kModelWrites[] = {
    {"sBigTray", 294, 810, kBigTray},
    {"sFinisherTray", 336, 807, kFinisher},
    {"sTrimmerSquareFold", 994, 828, kOnOff},
    {"sHCS", 982, 823, kOnOff},
};
inline constexpr DeviceField kOptionWrites[] = {
    {"sFoldedPaperTray", 404, 793, kOnOff},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sBookletTray", 406, 794, kOnOff},
    {"sAllowPaperTypeLimit", 984, 824, kOnOff},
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

// The device update: the model's options (model 1344 keeps its finisher value under item 4), the memory size
// 2048, the other options, the texts and the five password pairs of the Tembrol line.
void StoreFinisherOf1344(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
inline constexpr DeviceSpec kOptionsPart{kOptionWrites, vantoro::kTexts, tembrol::kPasswords, vantoro::MemorySizeStep};
inline constexpr DeviceSpec kUpdate1344[] = {{kModelWrites1344}, {{}, {}, {}, StoreFinisherOf1344}, kOptionsPart};
inline constexpr DeviceSpec kUpdate[] = {{kModelWrites}, kOptionsPart};
inline constexpr DeviceSpec kUpdateOther[] = {kOptionsPart};

// User-defined paper: height 148.0 to 488.0 mm, width 100.0 to 330.0 mm (or in 0.01 inch).
using vantoro::kFormInch;
using vantoro::kFormMm;

}  // namespace quintar
