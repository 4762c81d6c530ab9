// The status and device records of CQvDdmGrivolt_a as field lists by byte offset. The value tables, the
// finishing fields and the device record's texts and passwords are the monochrome printers' (grivolt_records.h).
#pragma once

#include <cstddef>

#include "settingslib/models/grivolt/grivolt_records.h"

namespace grivolt::production {

// ---- the print status record

inline constexpr RecordField kLaterStatusFields[] = {
    {1048, 4111, 0, kPlusOne}, {1050, 506, 0, kYesNo}, {1058, 507, 0, kYesNo},
    {1068, 478, 0, kYesNo},
};
// In a status row the first number is the byte offset and the second the item, so 1050, 1058 and
// 1068 in kLaterStatusFields are places in the record. In the device tables further down the same
// numbers stand in the item column and mean other things.
inline constexpr auto kStatusFields =
    words::Rows(words::Rows(kMonoFinishingFields, kInsertPositionFields), kLaterStatusFields);
// The box password's stored text; the mailbox password item itself is never copied into the record.
inline constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
// Item numbers without offset or length. 552 is the item that kStatusTexts copies to offset 3625;
// 36869 has no row there. kStatus does not take this list, so a number added here gives the record
// no new field.
inline constexpr DWORD kMailboxTextItems[] = {552, 36869};
// The cleared offsets and fixed values that kDevice also passes stay at their defaults here.
inline constexpr StatusSpec kStatus{kStatusFields, kStatusTexts};

// ---- the device record

inline constexpr RecordField kDeviceReads[] = {
    {offsetof(DeviceInfo, sJobOwner), 1031, 0, kOwnerKind},
    {offsetof(DeviceInfo, sBigTray), 769, 0, kYesNo},
    {offsetof(DeviceInfo, sBookletTray), 794, 0, kYesNo},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kPlusOne},
    {offsetof(DeviceInfo, sMaxBookletNumber), 1062},
    {offsetof(DeviceInfo, sPaperSizeGroup), 804, 0, kSizeGroup},
    {offsetof(DeviceInfo, sMemorySelect), 803, 0, kMemory},
    {offsetof(DeviceInfo, s8K16KSize), 806, 0, kPlusOne},
    {offsetof(DeviceInfo, sFinisherTray), 807, 0, kFinisherKind},
    {offsetof(DeviceInfo, sHalfSpeed), 799, 0, kYesNo},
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
// The options these printers never have.
inline constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sTrayModule1),    offsetof(DeviceInfo, sTrayModule3),
    offsetof(DeviceInfo, sTray4),          offsetof(DeviceInfo, sMultiTray),
    offsetof(DeviceInfo, sMailBoxSorter),  298,
    300,                                   314,
    318,                                   320,
    344,                                   offsetof(DeviceInfo, sFaxLineExtentionKit),
    offsetof(DeviceInfo, sFaxG4Kit),       offsetof(DeviceInfo, sFaxExtMemory),
    offsetof(DeviceInfo, sFaxPrintReport), 380,
    398,                                   offsetof(DeviceInfo, sFewColorPrint),
    410,                                   412,
    414,                                   764,
    offsetof(DeviceInfo, sRearTray),       offsetof(DeviceInfo, sTray3Capacity),
    offsetof(DeviceInfo, sTray4Capacity),  offsetof(DeviceInfo, sFaxUnit),
    offsetof(DeviceInfo, sFaxSendPopUp),   374,
    offsetof(DeviceInfo, sManualTray),
};
// The lists are matched by position: the empty braces hold the fourth place so that
// kMonoDeviceFixed lands in the fifth. No member named in kDeviceCleared has a row in
// kDeviceReads; an option these printers gain must leave the one when it enters the other. The
// offsetof entries follow a change of DeviceInfo's layout, but plain offsets such as 298 or 764
// have to be checked by hand.
inline constexpr StatusSpec kDevice{kDeviceReads, kMonoDeviceTexts, kDeviceCleared, {}, kMonoDeviceFixed};

// The option fields up to the header setting, the header setting (Windows NT family only), the option fields
// after it, then the finisher, account and owner fields.
inline constexpr DeviceField kOptionWrites[] = {
    {"sOffsetCatchTray", offsetof(DeviceInfo, sOffsetCatchTray), 770, kYesNo},
    {"sOffsetTray", offsetof(DeviceInfo, sOffsetTray), 770, kYesNo},
    {"sBigTray", offsetof(DeviceInfo, sBigTray), 769, kYesNo},
    {"sMailBoxFinisher", offsetof(DeviceInfo, sMailBoxFinisher), 773, kYesNo},
    {"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kOwnerKind},
    {"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo},
    {"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kYesNo},
    {"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, kSubstTray},
    {"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026, kYesNo},
};
// Separate from kOptionWrites because kUpdateNt puts kMonoHeaderWrite between the two.
// sMaxBookletNumber goes through kBooklets here but names no value table in kDeviceReads; the
// other members found in both lists use the same table, so a change on one side has to be made on
// the other.
inline constexpr DeviceField kLaterOptionWrites[] = {
    {"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo},
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kYesNo},
    {"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058, kPlusOne},
    {"sMaxBookletNumber", offsetof(DeviceInfo, sMaxBookletNumber), 1062, kBooklets},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory},
    {"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804, kSizeGroup},
    {"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kPlusOne},
};
// NoFinisherWithoutMailbox is attached to the step that holds this list, so sFinisherTray or
// sBookletTray moved to an earlier list would be written before the correction. For the pop-up,
// before-setting and asterisk fields the user's item is the administrator's plus one (1068 and
// 1069), but the job owner's items are 1031 and 1082.
inline constexpr DeviceField kAccountWrites[] = {
    {"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFinisherKind},
    {"sBookletTray", offsetof(DeviceInfo, sBookletTray), 794, kYesNo},
    {"sHalfSpeed", offsetof(DeviceInfo, sHalfSpeed), 799, kYesNo},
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
// Without the mailbox finisher neither the finisher nor the booklet tray, in the caller's record, before they
// are written.
void NoFinisherWithoutMailbox(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
// The order counts: sMailBoxFinisher is written in the first step, the trays that depend on it in
// the last. The correction changes the caller's own record, so the caller finds the changed trays
// there afterwards.
inline constexpr DeviceSpec kUpdate9x[] = {
    {kOptionWrites},
    {kLaterOptionWrites},
    {kAccountWrites, kMonoTextWrites, kMonoPasswords, NoFinisherWithoutMailbox}};
// The last step is spelled out in both arrays, so a text, password or correction changed in one
// has to be changed in the other too.
inline constexpr DeviceSpec kUpdateNt[] = {
    {kOptionWrites},
    {kMonoHeaderWrite},
    {kLaterOptionWrites},
    {kAccountWrites, kMonoTextWrites, kMonoPasswords, NoFinisherWithoutMailbox}};

}  // namespace grivolt::production
