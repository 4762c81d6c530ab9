// The value tables and device-record fields that the status and device records of the Lorvan family share.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/lorvan/lorvan_passwords.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"
#include "settingslib/rules/words.h"

namespace lorvan {

inline constexpr LONG kAnyDriver = kValueMapAny;

// Driver value -> interface code.
inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry kTrayModuleValues[] = {{0, 0, 2, 0}, {1, 0, 3, 0}};
inline constexpr ValueMapEntry kAccount[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kColourRestriction[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr ValueMapEntry kThreeSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};

// Pages per sheet and page order.
inline constexpr ValueMapEntry kNup[] = {
    {1, kAnyDriver, 1, 0}, {2, 1, 2, 0},   {2, 2, 3, 0},   {4, 3, 4, 0},   {4, 4, 5, 0},   {4, 5, 6, 0},
    {4, 6, 7, 0},          {8, 3, 8, 0},   {8, 4, 9, 0},   {8, 5, 10, 0},  {8, 6, 11, 0},  {9, 3, 20, 0},
    {9, 4, 21, 0},         {9, 5, 22, 0},  {9, 6, 23, 0},  {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0},
    {16, 6, 15, 0},        {32, 3, 16, 0}, {32, 4, 17, 0}, {32, 5, 18, 0}, {32, 6, 19, 0},
};
// Print type and form creation.
inline constexpr ValueMapEntry kPrintType[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                               {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0}};
// Toner saving on/off and level.
inline constexpr ValueMapEntry kTonerSave[] = {{1, 1, 3, 0}, {1, 2, 4, 0}, {1, 3, 5, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kFont[] = {{8512, 0, 2, 0}, {8768, 0, 1, 0}, {9008, 0, 2, 0},  {9552, 0, 1, 0},
                                          {1, 0, 2, 0},    {2, 0, 1, 0},    {28678, 0, 3, 0}, {28690, 0, 4, 0}};
inline constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},   {257, 0, 5, 0},
                                               {4, 0, 6, 0},   {11, 0, 8, 0},  {273, 0, 8, 0}, {264, 0, 21, 0},
                                               {274, 0, 8, 0}, {283, 0, 8, 0}, {261, 0, 4, 0}, {262, 0, 5, 0},
                                               {268, 0, 18, 0}};
inline constexpr ValueMapEntry kColours[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kFourSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kSixSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                              {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kFaxReport[] = {{2, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 3, 0}};
inline constexpr ValueMapEntry kFaxSender[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};

// The status record's fields.
inline constexpr RecordField kStatusFieldsBefore[] = {
    {16, 295, 264, kNup},
    {18, 295, 264, kNup},
    {70, 334, 336, kPrintType},
    {224, 488, 8197, kTonerSave},
    {228, 500, 0, kOnOff},
    {248, 384, 0, kFont},
    {252, 404, 0, kOnOff},
    {254, 405, 0, kOnOff},
    {256, 406, 0, kOnOff},
    {258, 407, 0, kCoverTray},
    {260, 408, 0, kCoverTray},
    {262, 409, 0, kCoverTray},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are.
using status_fields::kInsertPositionFields;
inline constexpr RecordField kStatusFieldsAfter[] = {
    {334, 510, 0, kOnOff},
    {920, 501, 0, kOnOff},
    {922, 502, 0, kOnOff},
    {1048, 4111, 0, kColours},
    {1052, 505, 0, kOnOff},
    {1062, 553, 0, kFourSteps},
    {1076, 961, 0, kOnOff},
    {1114, 4118, 0, kSixSteps},
    {1164, 8193, 0, kOnOff},
    {1168, 8194, 0, kOnOff},
    {1170, 977, 0, kOnOff},
    {1186, 8242, 0, kFourSteps},
    {1248, 571, 0, kThreeSteps},
    {1250, 971, 0, kOnOff},
    {1252, 523, 0, kFourSteps},
    {1254, 1044, 0, kFaxReport},
    {1256, 49158, 0, kOnOff},
    {1258, 49159},
    {1260, 49160},
    {1262, 558, 0, kThreeSteps},
    {1264, 559, 0, kFaxSender},
};
inline constexpr auto kLorvanStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
inline constexpr RecordTextField kSenderNameTexts[] = {{3655, 31, 560}};

// The device record's fields read, the words cleared and the stored forms of the passwords.
inline constexpr RecordField kLorvanDeviceReads[] = {
    {328, 1031, 0, kJobOwnerMode},
    {340, 1037, 0, kSubstTray},
    {400, 1055, 0, kCopyDefaultSource},
    {902, 805, 0, kTrayModuleValues},
    {910, 1067, 0, kAccount},
    {912, 1068, 0, kAccount},
    {914, 1072, 0, kOnOff},
    {916, 1074, 0, kOnOff},
    {920, 1069, 0, kAccount},
    {922, 1073, 0, kOnOff},
    {924, 1075, 0, kOnOff},
    {930, 1082, 0, kJobOwnerMode},
    {952, 1106, 0, kColourRestriction},
    {954, 1107, 0, kOnOff},
    {906, 797, 0, kOnOff},
};
inline constexpr size_t kDeviceClearedWords[] = {276, 278, 282, 284, 286, 288, 290, 294, 296, 298,
                                                 300, 302, 314, 316, 318, 332, 334, 336, 358, 360,
                                                 374, 376, 380, 384, 386, 392, 394, 396, 398, 402,
                                                 404, 406, 408, 410, 412, 414, 764, 766, 768, 770};
inline constexpr RecordTextField kStoredPasswordTexts[] = {{838, 17, 1064}, {821, 17, 1065}};
// The job owners' names written from the device record.
inline constexpr DeviceText kJobOwnerNames[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}};

// The device fields that both classes write, in order.
inline constexpr DeviceField kDeviceWrites[] = {
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
    {"sTrayModuleSelect", 902, 805, kTrayModuleValues},
    {"sAccountMode", 910, 1067, kAccount},
    {"sAccountPopUpAdmin", 912, 1068, kAccount},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kAccount},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
    {"sRestrictColorMode", 952, 1106, kColourRestriction},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sFaxUnit", 906, 797, kOnOff},
};

}  // namespace lorvan
