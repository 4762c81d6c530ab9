// The status and device records of CQvDdmSorquin4 over the Vantoro ones, with their value tables (driver value
// <-> interface code), and its device update.
#pragma once

#include <cstddef>

#include "settingslib/models/sorquin/sorquin_records.h"
#include "settingslib/models/vantoro/vantoro_records.h"

namespace sorquin4 {

using tembrol::kOffOn;
using tembrol::kOnOff;

// ---- the print status record

inline constexpr auto kFourTypes = tembrol::Counted<0, 3, 1>();
inline constexpr RecordField kStatusFields[] = {{1182, 8235, 0, kOnOff}, {1186, 8242, 0, kFourTypes}};
// The refused keywords' entries (colour profiles, adjustments, smoothing, trapping, screen, mailbox bin).
inline constexpr size_t kStatusCleared[] = {
    100, 104, 106, 108, 206, 120, 122, 124, 136, 138,  140,  144,  146,  148,  152,  154,
    156, 182, 184, 186, 188, 1144, 908, 192, 1068, 320, 1080, 1142, 1162, 1170,
};
// The two profile file names.
inline constexpr ByteRange kStatusClearedTexts[] = {{520, 649}, {650, 779}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedTexts};

// ---- the device record

// Duplex unit, duplex and hard disk always present; the feeder and the document-name option read; no colour
// restriction, envelope fuser, half speed or mailbox.
inline constexpr FixedWord kPresentOptions[] = {
    {offsetof(DeviceInfo, sDuplexUnit), 1}, {offsetof(DeviceInfo, sDuplex), 1}, {offsetof(DeviceInfo, sHardDisk), 1}};
using sorquin::kBigTray;
inline constexpr RecordField kDeviceFields[] = {
    {offsetof(DeviceInfo, sBigTray), 810, 0, kBigTray},
    {offsetof(DeviceInfo, sRemoveAppNameFromDocName), 9491, 0, kOnOff},
};
inline constexpr size_t kDeviceCleared[] = {
    offsetof(DeviceInfo, sRestrictColorMode), offsetof(DeviceInfo, sEnvelopeFuser),
    offsetof(DeviceInfo, sHalfSpeed),         offsetof(DeviceInfo, sMailBoxSorter),
    vantoro::kMailBinsAt + 0,                 vantoro::kMailBinsAt + 2,
    vantoro::kMailBinsAt + 4,                 vantoro::kMailBinsAt + 6,
    vantoro::kMailBinsAt + 8,                 vantoro::kMailBinsAt + 10,
    vantoro::kMailBinsAt + 12,                vantoro::kMailBinsAt + 14,
    vantoro::kMailBinsAt + 16,                vantoro::kMailBinsAt + 18,
};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared, {}, kPresentOptions};

// ---- writing the device record

#define SORQUIN4_FIELD(field, item, table) {"s" #field, offsetof(DeviceInfo, s##field), item, table}
inline constexpr DeviceField kOptionWrites[] = {
    SORQUIN4_FIELD(BigTray, 810, kBigTray),
    SORQUIN4_FIELD(OffsetCatchTray, 770, kOnOff),
    SORQUIN4_FIELD(OffsetTray, 770, kOnOff),
    SORQUIN4_FIELD(FinisherTray, 807, vantoro::kFinisher),
    SORQUIN4_FIELD(PanchHoleSetting, 1058, tembrol::kPunchUnit),
    SORQUIN4_FIELD(BookletTray, 794, kOnOff),
    SORQUIN4_FIELD(FoldedPaperTray, 793, kOnOff),
    SORQUIN4_FIELD(PaperSizeGroup, 804, tembrol::kSizeGroup),
    SORQUIN4_FIELD(8K16KSize, 806, kOffOn),
    SORQUIN4_FIELD(MinLengthPassword, 811, tembrol::kPasswordLength),
    SORQUIN4_FIELD(CustomizeUserPrompt, 812, tembrol::kThreeWay),
    SORQUIN4_FIELD(AppLink, 1028, kOnOff),
    SORQUIN4_FIELD(SubstTray, 1037, tembrol::kSubstTray),
    SORQUIN4_FIELD(MetafileSpooling, 1026, kOnOff),
    SORQUIN4_FIELD(SendMail, 1050, kOnOff),
    SORQUIN4_FIELD(CopyDefaultSource, 1055, tembrol::kCopySource),
    SORQUIN4_FIELD(RemoveAppNameFromDocName, 9491, kOnOff),
    SORQUIN4_FIELD(EnableJBA, 1107, kOnOff),
    SORQUIN4_FIELD(AccountMode, 1067, kOffOn),
    SORQUIN4_FIELD(DefaultJBAType, 1108, tembrol::kThreeWay),
    SORQUIN4_FIELD(HeaderPrintSetting, 1042, kOnOff),
    SORQUIN4_FIELD(RestrictColorMode, 1106, kOnOff),
    SORQUIN4_FIELD(JobOwner, 1031, tembrol::kJobOwner),
    SORQUIN4_FIELD(JobOwnerUser, 1082, tembrol::kJobOwner),
    SORQUIN4_FIELD(AccountPopUpAdmin, 1068, kOffOn),
    SORQUIN4_FIELD(AccountBeforeSettingAdmin, 1072, kOnOff),
    SORQUIN4_FIELD(UserIDAsteriskAdmin, 1074, kOnOff),
    SORQUIN4_FIELD(AccountIDAsteriskAdmin, 1076, kOnOff),
    SORQUIN4_FIELD(AccountPopUpUser, 1069, kOffOn),
    SORQUIN4_FIELD(AccountBeforeSettingUser, 1073, kOnOff),
    SORQUIN4_FIELD(UserIDAsteriskUser, 1075, kOnOff),
    SORQUIN4_FIELD(AccountIDAsteriskUser, 1077, kOnOff),
    SORQUIN4_FIELD(UserIDType, 1087, kOffOn),
};
#undef SORQUIN4_FIELD
static_assert(std::size(kOptionWrites) == 33);

// The memory size is always 768.
void MemorySizeStep(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
// The memory size, the 33 options, the eight texts and the five password pairs of the Tembrol line.
inline constexpr DeviceSpec kUpdate[] = {{kOptionWrites, vantoro::kTexts, tembrol::kPasswords, MemorySizeStep}};

// User-defined paper: long edge 148.0 to 457.0 mm, short edge 100.0 to 305.0 mm, or in 0.01 inch.
inline constexpr LONG kFormMm[4] = {1480, 4570, 1000, 3050};
inline constexpr LONG kFormInch[4] = {583, 1799, 394, 1201};

}  // namespace sorquin4
