// The value tables and record fields of the status and device records of the Kelvaro family.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"

namespace kelvaro {

// Driver value -> interface code.
inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kOffOn[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kTwoSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kThreeSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};

// ---- status record

inline constexpr ValueMapEntry kPaperSourceStatus[] = {
    {7, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 12, 0},
    {11, 0, 8, 0},   {268, 0, 18, 0}, {264, 0, 19, 0}, {273, 0, 8, 0},  {274, 0, 8, 0},  {275, 0, 8, 0},
    {276, 0, 18, 0}, {283, 0, 8, 0},  {284, 0, 20, 0}, {261, 0, 4, 0},  {262, 0, 5, 0},
};
inline constexpr const auto& kStapleStatus = record_maps::kStaplePosition;
inline constexpr ValueMapEntry kPunchStatus[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0},
                                                 {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kTabStatus[] = {{0, 0, 1, 0}, {1, 0, 4, 0}};
inline constexpr ValueMapEntry kFoldingStatus[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                   {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}};
// The cover and insert-sheet trays ("Auto" has no code).
inline constexpr ValueMapEntry kCoverTrayStatus[] = {
    {1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},    {257, 0, 5, 0}, {261, 0, 13, 0},
    {262, 0, 14, 0}, {4, 0, 6, 0},   {11, 0, 8, 0},   {273, 0, 8, 0}, {268, 0, 18, 0},
    {264, 0, 19, 0}, {274, 0, 8, 0}, {275, 0, 8, 0},  {276, 0, 18, 0}, {283, 0, 8, 0},
};

inline constexpr RecordField kStatusFieldsBefore[] = {
    {24, 265, 0, kPaperSourceStatus},
    {342, 498, 0, kOnOff},
    {338, 496, 0, kOnOff},
    {94, 320, 0, kStapleStatus},
    {96, 341, 0, kPunchStatus},
    {350, 447, 0, kTabStatus},
    {352, 4097, 0, kFoldingStatus},
    {346, 445, 0, kThreeSteps},
    {354, 4098, 0, kTwoSteps},
    {356, 4099, 0, kTwoSteps},
    {340, 497, 0, kOnOff},
    {1052, 505, 0, kOnOff},
    {252, 404, 0, kOnOff},
    {254, 405, 0, kOnOff},
    {256, 406, 0, kOnOff},
    {258, 407, 0, kCoverTrayStatus},
    {260, 408, 0, kCoverTrayStatus},
    {262, 409, 0, kCoverTrayStatus},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are.
using status_fields::kInsertPositionFields;
inline constexpr RecordField kStatusFieldsAfter[] = {
    {1074, 504, 0, kOnOff},
    {1048, 4111, 0, kTwoSteps},
    {1050, 506, 0, kOnOff},
};
inline constexpr auto kStatusFields = words::Rows(kStatusFieldsBefore, kInsertPositionFields);
// The mailbox password's companion item; the password itself is not copied into the record.
inline constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
// The fields to the insert positions, then the companion text; after them the last fields.
inline constexpr StatusSpec kStatusFirst{kStatusFields, kStatusTexts};
inline constexpr FixedWord kStatusFixed[] = {{1134, 0}};
inline constexpr StatusSpec kStatus{kStatusFieldsAfter, {}, {}, {}, kStatusFixed};
// The count of insert-sheet positions in use (2 or more) and the positions it counts.
inline constexpr size_t kInsertCountAt = 264, kFirstInsertAt = 266;

// ---- device record

inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
// The largest booklet number is written only from 2 to 25, each as itself.
inline constexpr auto kBookletNumbers = [] {
  std::array<ValueMapEntry, 24> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = {static_cast<LONG>(i + 2), 0, static_cast<LONG>(i + 2), 0};
  return rows;
}();

// The option fields that a device update writes, in order; the header print setting stands apart (the
// Windows NT family only).
inline constexpr DeviceField kDeviceWritesBefore[] = {
    {"sBigTray", 294, 769, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
inline constexpr DeviceField kHeaderPrintWrite[] = {
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
};
inline constexpr DeviceField kDeviceWritesAfter[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sFewColorPrint", 402, 1057, kOnOff},
    {"sFoldedPaperTray", 404, 793, kOnOff},
    {"sBookletTray", 406, 794, kOnOff},
    {"sPanchHoleSetting", 408, 1058, kOffOn},
    {"sMaxBookletNumber", 932, 1062, kBookletNumbers},
    {"sPaperSizeGroup", 904, 804, kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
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
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
// Job owner names, confidential user name, report mail address and account texts, within their limits.
inline constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// The five passwords: entry field, kept field, password item, kept item and the item cleared with them.
inline constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},  {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},   {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};
inline constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kDeviceWritesBefore}, {kHeaderPrintWrite}, {kDeviceWritesAfter, kDeviceTexts, kPasswords}};
inline constexpr DeviceSpec kDeviceUpdate9x[] = {{kDeviceWritesBefore},
                                                 {kDeviceWritesAfter, kDeviceTexts, kPasswords}};

// What a device read fills after the frame's record, in order.
inline constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwnerMode}, {294, 769, 0, kOnOff},   {404, 793, 0, kOnOff},   {406, 794, 0, kOnOff},
    {408, 1058, 0, kOffOn},        {932, 1062},              {904, 804, 0, kSizeGroup}, {944, 806, 0, kOffOn},
    {910, 1067, 0, kOffOn},        {912, 1068, 0, kOffOn},   {914, 1072, 0, kOnOff},  {916, 1074, 0, kOnOff},
    {918, 1076, 0, kOnOff},        {920, 1069, 0, kOffOn},   {922, 1073, 0, kOnOff},  {924, 1075, 0, kOnOff},
    {926, 1077, 0, kOnOff},        {928, 1087, 0, kOffOn},   {930, 1082, 0, kJobOwnerMode},
};
inline constexpr RecordTextField kDeviceReadTexts[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084}, {804, 17, 1063},
    {821, 17, 1065},  {838, 17, 1064},  {1442, 18, 1085}, {1534, 18, 1086},
};
// Duplex, finishers, mailbox, hard disk and offset as every printer of the family has them.
inline constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {282, 1}, {396, 1},
                                             {296, 1}, {290, 1}, {284, 1}, {286, 1}};
// Options the family does not have.
inline constexpr size_t kDeviceCleared[] = {302, 316, 392, 394, 278, 298, 300, 314, 318, 320,
                                            344, 380, 398, 410, 412, 414, 764, 374, 358, 360,
                                            386, 390, 402, 766, 768, 770, 906, 908, 288};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceReadTexts, kDeviceCleared, {}, kDeviceFixed};

// ---- the later generations' device records

// The printer's ROM version.
inline constexpr ValueMapEntry kRomVersionCodes[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr DeviceField kRomVersionWrite[] = {{"sRomVersion", 332, 1029, kRomVersionCodes}};
// The high-capacity feeder option (810) in the field of trays 6 and 7.
inline constexpr ValueMapEntry kFeederOption[] = {{0, 0, 2, 0}, {1, 0, 4, 0}, {2, 0, 3, 0}};
inline constexpr RecordField kFeederRead[] = {{294, 810, 0, kFeederOption}};
inline constexpr DeviceField kFeederWrite[] = {{"sBigTray", 294, 810, kFeederOption}};
// The base's writes in the runs between the fields that the later generations add, move or leave out.
inline constexpr auto kOwnerToAppLinkWrites = std::span(kDeviceWritesBefore).subspan(1, 2);
inline constexpr auto kPageSaveOnWrites = std::span(kDeviceWritesBefore).subspan(3);
inline constexpr auto kSendMailToBookletTrayWrites = std::span(kDeviceWritesAfter).first(6);
inline constexpr auto kSizeGroupOnWrites = std::span(kDeviceWritesAfter).subspan(7);
static_assert(std::string_view(kDeviceWritesAfter[6].name) == "sMaxBookletNumber");

}  // namespace kelvaro
