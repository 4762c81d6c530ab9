// The value tables and record fields of CQvDdmMuskel_31's status and device records; the tables equal to the
// Tembrol line's are taken from there.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/zubrin/zubrin_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace muskel {

using tembrol::kCoverTray;
using tembrol::kJobOwner;
using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kSizeGroup;
using tembrol::kSubstTray;
using zubrin::kInsertCountAt;
using zubrin::kInsertPositionFields;
using zubrin::kInsertPositionsAt;

// Driver value <-> interface code.
inline constexpr ValueMapEntry kOutBinStatus[] = {
    {1, 0, 1, 0},   {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},   {6, 0, 6, 0},   {7, 0, 7, 0},
    {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0}, {11, 0, 11, 0}, {12, 0, 12, 0}, {13, 0, 20, 0}, {14, 0, 31, 0},
    {15, 0, 23, 0}, {17, 0, 27, 0}, {18, 0, 21, 0}, {19, 0, 18, 0}, {20, 0, 28, 0}, {21, 0, 29, 0}, {22, 0, 30, 0},
    {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 1, 0},  {27, 0, 102, 0}, {28, 0, 1, 0}, {29, 0, 37, 0},
};
inline constexpr const auto& kStapleStatus = record_maps::kStaplePosition;
inline constexpr ValueMapEntry kPunchStatus[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0},
                                                 {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
inline constexpr auto kFoldingStatus = tembrol::Counted<0, 6, 1>();
inline constexpr ValueMapEntry kPunchHoles[] = {{0, 0, 1, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kFinisherKind[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
// The tray module (805) as three fields: the one-tray module (1), the three-tray module (2), the large trays (3).
inline constexpr ValueMapEntry kOneTrayModule[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kThreeTrayModule[] = {{0, 0, 2, 0}, {1, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kLargeTrayModule[] = {{0, 0, 2, 0}, {1, 0, 2, 0}, {2, 0, 2, 0}, {3, 0, 1, 0}};
inline constexpr auto kBookletNumbers = tembrol::Counted<2, 25, 0>();

// ---- status record, over the base's

inline constexpr RecordField kStatusFieldsBefore[] = {
    {22, 266, 0, kOutBinStatus},  {342, 498, 0, kOnOff},      {338, 496, 0, kOnOff},      {94, 320, 0, kStapleStatus},
    {96, 341, 0, kPunchStatus},   {352, 4097, 0, kFoldingStatus}, {346, 445, 0, kPunchHoles}, {1052, 505, 0, kOnOff},
    {252, 404, 0, kOnOff},        {254, 405, 0, kOnOff},      {256, 406, 0, kOnOff},      {258, 407, 0, kCoverTray},
    {260, 408, 0, kCoverTray},    {262, 409, 0, kCoverTray},
};
inline constexpr RecordField kStatusFieldsAfter[] = {
    {1048, 4111, 0, kOffOn},
    {1050, 506, 0, kOnOff},
    {1074, 504, 0, kOnOff},
};
inline constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- device record, read over the base's

inline constexpr RecordField kDeviceReads[] = {
    {270, 775, 0, kOnOff},          {272, 775, 0, kOnOff},           {290, 771, 0, kOnOff},
    {300, 805, 0, kOneTrayModule},  {314, 805, 0, kThreeTrayModule}, {302, 805, 0, kOneTrayModule},
    {316, 805, 0, kThreeTrayModule}, {318, 805, 0, kLargeTrayModule}, {284, 770, 0, kOnOff},
    {286, 770, 0, kOnOff},          {328, 1031, 0, kJobOwner},       {772, 803, 0, kMemory},
    {336, 807, 0, kFinisherKind},       {408, 1058, 0, kOffOn},          {276, 780, 0, kOnOff},
    {406, 794, 0, kOnOff},          {932, 1062},                     {904, 804, 0, kSizeGroup},
    {910, 1067, 0, kOffOn},         {912, 1068, 0, kOffOn},          {914, 1072, 0, kOnOff},
    {916, 1074, 0, kOnOff},         {918, 1076, 0, kOnOff},          {920, 1069, 0, kOffOn},
    {922, 1073, 0, kOnOff},         {924, 1075, 0, kOnOff},          {926, 1077, 0, kOnOff},
    {928, 1087, 0, kOffOn},         {930, 1082, 0, kJobOwner},
};
inline constexpr RecordTextField kDeviceTexts[] = {
    {1368, 34, 1070}, {1460, 34, 1071}, {804, 17, 1063}, {821, 17, 1065}, {838, 17, 1064},
};
// Options this model lacks.
inline constexpr size_t kDeviceCleared[] = {278, 288, 294, 298, 320, 344, 358, 360, 374, 376, 380, 386, 390,
                                            392, 394, 396, 398, 402, 404, 410, 412, 414, 902, 906, 908, 944, 946};
inline constexpr ByteRange kDeviceClearedRanges[] = {{764, 771}};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared, kDeviceClearedRanges};

// ---- device record, applied

inline constexpr DeviceField kOptionWrites[] = {
    {"sDuplexUnit", 270, 775, kOnOff},
    {"sDuplex", 272, 775, kOnOff},
    {"sHardDisk", 290, 771, kOnOff},
    {"sOffsetCatchTray", 284, 770, kOnOff},
    {"sOffsetTray", 286, 770, kOnOff},
    {"sSideTray", 276, 780, kOnOff},
    {"sMailBoxFinisher", 296, 773, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sAppLink", 330, 1028, kOnOff},
    {"sPageSave", 334, 1032, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sMemorySelect", 772, 803, kMemory},
    {"sPaperSizeGroup", 904, 804, kSizeGroup},
};
inline constexpr DeviceField kFinisherAndAccountWrites[] = {
    {"sFinisherTray", 336, 807, kFinisherKind},
    {"sBookletTray", 406, 794, kOnOff},
    {"sPanchHoleSetting", 408, 1058, kOffOn},
    {"sMaxBookletNumber", 932, 1062, kBookletNumbers},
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
    {"sJobOwnerUser", 930, 1082, kJobOwner},
};
// Texts {offset, field size, item, longest text}.
inline constexpr DeviceText kTexts[] = {
    {416, 36, 1025, 32}, {774, 25, 1033, 8}, {550, 129, 1051, 128},
    {679, 36, 1054, 32}, {1368, 34, 1070, 32}, {1460, 34, 1071, 32},
};
// The three secured texts, as the Kelvaro line writes its first three.
inline constexpr std::span<const DevicePassword> kPasswords =
    std::span<const DevicePassword>(kelvaro::kPasswords).first(3);
// The tray module from its three fields, the header print on the NT family, and the finisher from the mailbox
// finisher field, written into the caller's record.
void TrayModuleAndFinisherStep(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
inline constexpr DeviceSpec kUpdate[] = {
    {kOptionWrites},
    {kFinisherAndAccountWrites, kTexts, kPasswords, TrayModuleAndFinisherStep},
};

}  // namespace muskel
