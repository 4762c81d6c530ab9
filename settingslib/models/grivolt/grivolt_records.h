// The status and device records of the Grivolt classes as field lists by byte offset, with their value
// tables (driver value -> interface code). The later Grivolt classes extend these lists.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"
#include "settingslib/rules/words.h"

namespace grivolt {

inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kPlusOne[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kOwnerKind[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 9, 0}};
inline constexpr ValueMapEntry kFinisherKind[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
// Booklets per set, 2 to 25, as they are.
inline constexpr auto kBooklets = [] {
  std::array<ValueMapEntry, 24> rows{};
  for (LONG n = 2; n <= 25; ++n) rows[static_cast<size_t>(n - 2)] = {n, 0, n, 0};
  return rows;
}();

// ---- the print status record

inline constexpr const auto& kStaple = record_maps::kStaplePosition;
inline constexpr ValueMapEntry kPunch[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0},
                                           {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kFolding[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                             {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}};
inline constexpr ValueMapEntry kHoles[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kCoverTray[] = {
    {1, 0, 2, 0},    {3, 0, 3, 0},   {2, 0, 4, 0},    {257, 0, 5, 0},  {261, 0, 13, 0},
    {262, 0, 14, 0}, {4, 0, 6, 0},   {11, 0, 8, 0},   {273, 0, 8, 0},  {268, 0, 18, 0},
    {264, 0, 19, 0}, {274, 0, 8, 0}, {275, 0, 8, 0},  {276, 0, 18, 0}, {283, 0, 8, 0}};

// Insert-sheet page positions 1 to 20 at 266 to 304 as they are; at 264 how many hold a page (2 or more).
inline constexpr size_t kInsertCountAt = 264;
inline constexpr size_t kInsertPositionsAt = 266;
inline constexpr int kInsertPositions = 20;
using status_fields::kInsertPositionFields;
inline constexpr RecordField kMonoFinishingFields[] = {
    {342, 498, 0, kYesNo},    {338, 496, 0, kYesNo},      {94, 320, 0, kStaple},     {96, 341, 0, kPunch},
    {352, 4097, 0, kFolding}, {346, 445, 0, kHoles},      {356, 4099, 0, kPlusOne},  {1052, 505, 0, kYesNo},
    {252, 404, 0, kYesNo},    {254, 405, 0, kYesNo},      {256, 406, 0, kYesNo},     {258, 407, 0, kCoverTray},
    {260, 408, 0, kCoverTray}, {262, 409, 0, kCoverTray},
};
inline constexpr RecordField kMonoLaterFields[] = {
    {1048, 4111, 0, kPlusOne}, {1050, 506, 0, kYesNo},
};
// The trust marking (the base class reads it after the box password's texts).
inline constexpr RecordField kTrustMarkingFields[] = {{1074, 504, 0, kYesNo}};
// The monochrome class reads the trust marking with its other integer items, before the texts.
inline constexpr auto kMonoStatusFields = words::Rows(
    words::Rows(words::Rows(kMonoFinishingFields, kInsertPositionFields), kMonoLaterFields), kTrustMarkingFields);
// The box password's stored text; the mailbox password item itself is never copied into the record.
// Both are traced masked.
inline constexpr RecordTextField kMonoStatusTexts[] = {{3625, 30, 552}};
inline constexpr DWORD kMonoSecretTexts[] = {552, 36869};
inline constexpr size_t kMonoStatusCleared[] = {1134};
inline constexpr StatusSpec kMonoStatus{kMonoStatusFields, kMonoStatusTexts, kMonoStatusCleared};

// Stores at 264 the count of insert positions that hold a page.
void CountInsertPositions(PrintStatus* status);

// ---- the device record

// Duplex and the hard disk, which every printer of the family has.
inline constexpr FixedWord kMonoDeviceFixed[] = {{offsetof(DeviceInfo, sDuplexUnit), 1},
                                                 {offsetof(DeviceInfo, sDuplex), 1},
                                                 {offsetof(DeviceInfo, sHardDisk), 1}};
inline constexpr RecordField kMonoDeviceReads[] = {
    {offsetof(DeviceInfo, sJobOwner), 1031, 0, kOwnerKind},
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemory},
    {offsetof(DeviceInfo, sBigTray), 769, 0, kYesNo},
    {offsetof(DeviceInfo, sFinisherTray), 807, 0, kFinisherKind},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kPlusOne},
    {offsetof(DeviceInfo, sBookletTray), 794, 0, kYesNo},
    {offsetof(DeviceInfo, sMaxBookletNumber), 1062},
    {offsetof(DeviceInfo, sPaperSizeGroup), 804, 0, kSizeGroup},
    {offsetof(DeviceInfo, s8K16KSize), 806, 0, kPlusOne},
    {offsetof(DeviceInfo, sAccountMode), 1067, 0, kPlusOne},
    {offsetof(DeviceInfo, sAccountPopUpAdmin), 1068, 0, kPlusOne},
    {offsetof(DeviceInfo, sAccountBeforeSettingAdmin), 1072, 0, kYesNo},
    {offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1074, 0, kYesNo},
    {offsetof(DeviceInfo, sAccountIDAsteriskAdmin), 1076, 0, kYesNo},
    {offsetof(DeviceInfo, sAccountPopUpUser), 1069, 0, kPlusOne},
    {offsetof(DeviceInfo, sAccountBeforeSettingUser), 1073, 0, kYesNo},
    {offsetof(DeviceInfo, sUserIDAsteriskUser), 1075, 0, kYesNo},
    {offsetof(DeviceInfo, sAccountIDAsteriskUser), 1077, 0, kYesNo},
    {offsetof(DeviceInfo, sUserIDType), 1087, 0, kPlusOne},
    {offsetof(DeviceInfo, sJobOwnerUser), 1082, 0, kOwnerKind},
};
// The two account blocks' texts and the stored passwords.
inline constexpr RecordTextField kMonoDeviceTexts[] = {
    {1368, 34, 1070}, {1402, 26, 1083}, {1460, 34, 1071}, {1494, 26, 1084}, {804, 17, 1063},
    {821, 17, 1065},  {838, 17, 1064},  {1442, 18, 1085}, {1534, 18, 1086},
};
// The options the family never has.
inline constexpr size_t kMonoDeviceCleared[] = {
    offsetof(DeviceInfo, sTrayModule1),   offsetof(DeviceInfo, sTrayModule3),
    offsetof(DeviceInfo, sTray4),         offsetof(DeviceInfo, sMultiTray),
    offsetof(DeviceInfo, sMailBoxSorter), 298,
    300,                                  314,
    318,                                  320,
    344,                                  offsetof(DeviceInfo, sFaxLineExtentionKit),
    offsetof(DeviceInfo, sFaxG4Kit),      offsetof(DeviceInfo, sFaxExtMemory),
    offsetof(DeviceInfo, sFaxPrintReport), 380,
    398,                                  offsetof(DeviceInfo, sFewColorPrint),
    410,                                  412,
    414,                                  764,
    offsetof(DeviceInfo, sRearTray),      offsetof(DeviceInfo, sTray3Capacity),
    offsetof(DeviceInfo, sTray4Capacity), offsetof(DeviceInfo, sFaxUnit),
    offsetof(DeviceInfo, sFaxSendPopUp),  374,
    offsetof(DeviceInfo, sManualTray),    offsetof(DeviceInfo, sHalfSpeed),
};
inline constexpr StatusSpec kMonoDevice{kMonoDeviceReads, kMonoDeviceTexts, kMonoDeviceCleared, {}, kMonoDeviceFixed};

// The finisher fields from the finisher kind: both "none" (2) without a finisher, else both 1.
void DeriveFinisherFields(DeviceInfo* info);

// The option fields written up to the header setting, the header setting (Windows NT family only), then the
// rest.
inline constexpr DeviceField kMonoOptionWrites[] = {
    {"sOffsetCatchTray", offsetof(DeviceInfo, sOffsetCatchTray), 770, kYesNo},
    {"sOffsetTray", offsetof(DeviceInfo, sOffsetTray), 770, kYesNo},
    {"sBigTray", offsetof(DeviceInfo, sBigTray), 769, kYesNo},
    {"sMailBoxFinisher", offsetof(DeviceInfo, sMailBoxFinisher), 773, kYesNo},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kOwnerKind},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo},
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kYesNo},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kYesNo},
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kYesNo},
    {"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058, kPlusOne},
    {"sMaxBookletNumber", offsetof(DeviceInfo, sMaxBookletNumber), 1062, kBooklets},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory},
    {"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804, kSizeGroup},
    {"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kPlusOne},
};
inline constexpr DeviceField kMonoHeaderWrite[] = {
    {"sHeaderPrintSetting", offsetof(DeviceInfo, sHeaderPrintSetting), 1042, kYesNo},
};
inline constexpr DeviceField kMonoAccountWrites[] = {
    {"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFinisherKind},
    {"sBookletTray", offsetof(DeviceInfo, sBookletTray), 794, kYesNo},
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
    {"sJobOwnerUser", offsetof(DeviceInfo, sJobOwnerUser), 1082, kOwnerKind},
};
// Job-owner names, the report user and mail address, and the account blocks' texts, each within its limit.
inline constexpr DeviceText kMonoTextWrites[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};
// The five password pairs: a new password (at most 12 characters), else its stored form.
inline constexpr DevicePassword kMonoPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};
// Sets sFinisherTray (and without a finisher sBookletTray) in the caller's record from sMailBoxFinisher, before
// they are written.
void DeriveFinisherKind(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
inline constexpr DeviceSpec kMonoUpdate9x[] = {
    {kMonoOptionWrites}, {kMonoAccountWrites, kMonoTextWrites, kMonoPasswords, DeriveFinisherKind}};
inline constexpr DeviceSpec kMonoUpdateNt[] = {
    {kMonoOptionWrites},
    {kMonoHeaderWrite},
    {kMonoAccountWrites, kMonoTextWrites, kMonoPasswords, DeriveFinisherKind}};

}  // namespace grivolt
