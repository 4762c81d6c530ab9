// The status and device records of the Grivolt language classes (the monochrome one, the production printers'
// second and third classes and the printer class) as field lists by byte offset over their bases' records,
// with their value tables (driver value -> interface code), and the fax block of the fax drivers.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "settingslib/models/grivolt/grivolt_records.h"

namespace grivolt::pl {

inline constexpr ValueMapEntry kSaddle[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
inline constexpr ValueMapEntry kPrintMode[] = {{264, 0, 3, 0}, {776, 0, 5, 0}, {257, 0, 6, 0}, {1288, 0, 7, 0}};
inline constexpr ValueMapEntry kTab[] = {{0, 0, 1, 0}, {1, 0, 4, 0}};
inline constexpr ValueMapEntry kRom2[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kRom4[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}};
inline constexpr ValueMapEntry kBig3[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kFin3[] = {{0, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}};
inline constexpr ValueMapEntry kFin2[] = {{0, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunch3[] = {{0, 0, 3, 0}, {1, 0, 2, 0}, {2, 0, 1, 0}};
inline constexpr ValueMapEntry kReport[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};

// ---- the print status record, over the base's

inline constexpr RecordField kMonoPLStatusFields[] = {{338, 4112, 0, kSaddle}, {228, 500, 0, kYesNo}};
inline constexpr StatusSpec kMonoPLStatus{kMonoPLStatusFields};
inline constexpr RecordField kPLStatusFields[] = {
    {102, 271, 0, kPrintMode}, {338, 4112, 0, kSaddle}, {228, 500, 0, kYesNo}};
inline constexpr StatusSpec kPLStatus{kPLStatusFields};
inline constexpr RecordField kPL2StatusFields[] = {
    {350, 447, 0, kTab},    {354, 4098, 0, kPlusOne}, {340, 497, 0, kYesNo},
    {1080, 554, 0, kYesNo}, {1082, 555},              {1084, 556},
};
inline constexpr StatusSpec kPL2Status{kPL2StatusFields};
// The tab kind, which the printer does not have.
inline constexpr FixedWord kPrinterStatusFixed[] = {{350, 0}};
inline constexpr StatusSpec kPrinterStatus{{}, {}, {}, {}, kPrinterStatusFixed};

// ---- the device record, over the base's

// The fax options of a fax driver.
inline constexpr RecordField kFaxDeviceReads[] = {
    {offsetof(DeviceInfo, sFaxSendPopUp), 1081, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxSendMarker), 1043, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxPrintReport), 1044, 0, kReport},
    {offsetof(DeviceInfo, sFaxLineExtentionKit), 783, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxG4Kit), 784, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxExtMemory), 785, 0, kYesNo},
};
// The printer fields a fax driver does not have.
inline constexpr size_t kFaxDeviceCleared[] = {
    offsetof(DeviceInfo, sPunchFinisher),     offsetof(DeviceInfo, sStapleFinisher),
    offsetof(DeviceInfo, sRomVersion),        offsetof(DeviceInfo, sInnerOutputTray),
    offsetof(DeviceInfo, sBigTray),           offsetof(DeviceInfo, sFinisherTray),
    offsetof(DeviceInfo, sInterposer),        offsetof(DeviceInfo, sSideTray),
    offsetof(DeviceInfo, sHardDisk),          offsetof(DeviceInfo, sMemorySelect),
    offsetof(DeviceInfo, sTrayModuleSelect),  offsetof(DeviceInfo, sDuplexUnit),
    offsetof(DeviceInfo, sDuplex),            offsetof(DeviceInfo, sMailBoxFinisher),
    324,                                      338,
    offsetof(DeviceInfo, sSubstTray),         346,
    382,                                      offsetof(DeviceInfo, sCopyDefaultSource),
    offsetof(DeviceInfo, sFoldedPaperTray),   offsetof(DeviceInfo, sBookletTray),
    offsetof(DeviceInfo, sPanchHoleSetting),  offsetof(DeviceInfo, sMaxBookletNumber),
    offsetof(DeviceInfo, sOffsetCatchTray),   offsetof(DeviceInfo, sOffsetTray),
};

inline constexpr RecordField kMonoPLDeviceReads[] = {
    {offsetof(DeviceInfo, sRomVersion), 1029, 0, kRom2},
    {offsetof(DeviceInfo, sBigTray), 810, 0, kYesNo},
};
inline constexpr StatusSpec kMonoPLDevice{kMonoPLDeviceReads};
inline constexpr auto kMonoPLFaxDeviceReads = words::Rows(kMonoPLDeviceReads, kFaxDeviceReads);
inline constexpr StatusSpec kMonoPLFaxDevice{kMonoPLFaxDeviceReads, {}, kFaxDeviceCleared};

inline constexpr RecordField kPLDeviceReads[] = {
    {offsetof(DeviceInfo, sBigTray), 810, 0, kBig3},
    {offsetof(DeviceInfo, sRomVersion), 1029, 0, kRom4},
};
inline constexpr StatusSpec kPLDevice{kPLDeviceReads};
inline constexpr auto kPLFaxDeviceReads = words::Rows(kPLDeviceReads, kFaxDeviceReads);
inline constexpr StatusSpec kPLFaxDevice{kPLFaxDeviceReads, {}, kFaxDeviceCleared};

inline constexpr RecordField kPL2DeviceReads[] = {
    {offsetof(DeviceInfo, sFinisherTray), 807, 0, kFin3},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kPunch3},
    {offsetof(DeviceInfo, sFoldedPaperTray), 793, 0, kYesNo},
    {offsetof(DeviceInfo, sRestrictColorMode), 1106, 0, kYesNo},
};
inline constexpr StatusSpec kPL2Device{kPL2DeviceReads};
inline constexpr size_t kPL2FaxCleared[] = {offsetof(DeviceInfo, sFinisherTray), offsetof(DeviceInfo, sFoldedPaperTray),
                                            offsetof(DeviceInfo, sRestrictColorMode)};
inline constexpr StatusSpec kPL2FaxDevice{kPL2DeviceReads, {}, kPL2FaxCleared};

inline constexpr size_t kPrinterDeviceCleared[] = {offsetof(DeviceInfo, sFoldedPaperTray),
                                                   offsetof(DeviceInfo, sRomVersion)};
inline constexpr StatusSpec kPrinterDevice{{}, {}, kPrinterDeviceCleared};

// ---- writing the device record

// Option fields by name, item and table, in the orders the classes write them.
inline constexpr DeviceField kSetOffsetCatchTray{"sOffsetCatchTray", offsetof(DeviceInfo, sOffsetCatchTray), 770,
                                                 kYesNo};
inline constexpr DeviceField kSetOffsetTray{"sOffsetTray", offsetof(DeviceInfo, sOffsetTray), 770, kYesNo};
inline constexpr DeviceField kSetMailBoxFinisher{"sMailBoxFinisher", offsetof(DeviceInfo, sMailBoxFinisher), 773,
                                              kYesNo};
inline constexpr DeviceField kSetJobOwner{"sJobOwner", offsetof(DeviceInfo, sJobOwner), 1031, kOwnerKind};
inline constexpr DeviceField kSetAppLink{"sAppLink", offsetof(DeviceInfo, sAppLink), 1028, kYesNo};
inline constexpr DeviceField kSetPageSave{"sPageSave", offsetof(DeviceInfo, sPageSave), 1032, kYesNo};
inline constexpr DeviceField kSetSubstTray{"sSubstTray", offsetof(DeviceInfo, sSubstTray), 1037, grivolt::kSubstTray};
inline constexpr DeviceField kSetMetafileSpooling{"sMetafileSpooling", offsetof(DeviceInfo, sMetafileSpooling), 1026,
                                               kYesNo};
inline constexpr DeviceField kSetSendMail{"sSendMail", offsetof(DeviceInfo, sSendMail), 1050, kYesNo};
inline constexpr DeviceField kSetCopyDefaultSource{"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055,
                                                kYesNo};
inline constexpr DeviceField kSetMemorySelect{"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemory};
inline constexpr DeviceField kSetPaperSizeGroup{"sPaperSizeGroup", offsetof(DeviceInfo, sPaperSizeGroup), 804,
                                             kSizeGroup};
inline constexpr DeviceField kSet8K16KSize{"s8K16KSize", offsetof(DeviceInfo, s8K16KSize), 806, kPlusOne};
inline constexpr DeviceField kSetBookletTray{"sBookletTray", offsetof(DeviceInfo, sBookletTray), 794, kYesNo};
inline constexpr DeviceField kSetHalfSpeed{"sHalfSpeed", offsetof(DeviceInfo, sHalfSpeed), 799, kYesNo};
inline constexpr DeviceField kSetBigTray2{"sBigTray", offsetof(DeviceInfo, sBigTray), 810, kYesNo};
inline constexpr DeviceField kSetBigTray3{"sBigTray", offsetof(DeviceInfo, sBigTray), 810, kBig3};
inline constexpr DeviceField kSetRomVersion2{"sRomVersion", offsetof(DeviceInfo, sRomVersion), 1029, kRom2};
inline constexpr DeviceField kSetRomVersion4{"sRomVersion", offsetof(DeviceInfo, sRomVersion), 1029, kRom4};
inline constexpr DeviceField kSetPunchPlusOne{"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058,
                                           kPlusOne};
inline constexpr DeviceField kSetPunch3Field{"sPanchHoleSetting", offsetof(DeviceInfo, sPanchHoleSetting), 1058,
                                          kPunch3};
inline constexpr DeviceField kSetFinisherKind{"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807,
                                           grivolt::kFinisherKind};
inline constexpr DeviceField kSetFinisher3{"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFin3};
inline constexpr DeviceField kSetFinisher2{"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, kFin2};
inline constexpr DeviceField kSetFoldedPaperTray{"sFoldedPaperTray", offsetof(DeviceInfo, sFoldedPaperTray), 793,
                                              kYesNo};
inline constexpr DeviceField kSetRestrictColorMode{"sRestrictColorMode", offsetof(DeviceInfo, sRestrictColorMode), 1106,
                                                kYesNo};
inline constexpr DeviceField kSetMaxBookletNumber{"sMaxBookletNumber", offsetof(DeviceInfo, sMaxBookletNumber), 1062,
                                               kBooklets};

// The monochrome language class: up to the header setting, then the finisher, booklet tray and accounts.
inline constexpr DeviceField kMonoPLOptionWrites[] = {
    kSetOffsetCatchTray, kSetOffsetTray,     kSetBigTray2,     kSetMailBoxFinisher,  kSetJobOwner,
    kSetAppLink,         kSetRomVersion2,    kSetPageSave,     kSetSubstTray,        kSetMetafileSpooling,
    kSetSendMail,        kSetCopyDefaultSource, kSetPunchPlusOne, kSetMaxBookletNumber, kSetMemorySelect,
    kSetPaperSizeGroup,  kSet8K16KSize,
};
// The production printers' second class: the header setting right after metafile spooling, no booklet count,
// the half-speed option after the booklet tray.
inline constexpr DeviceField kPLOptionWrites[] = {
    kSetOffsetCatchTray, kSetOffsetTray,  kSetBigTray3, kSetMailBoxFinisher, kSetJobOwner,
    kSetAppLink,         kSetRomVersion4, kSetPageSave, kSetSubstTray,       kSetMetafileSpooling,
};
inline constexpr DeviceField kPLLaterWrites[] = {
    kSetSendMail, kSetCopyDefaultSource, kSetPunchPlusOne, kSetMemorySelect, kSetPaperSizeGroup, kSet8K16KSize,
};
inline constexpr DeviceField kPLFinisherWrites[] = {kSetFinisherKind, kSetBookletTray, kSetHalfSpeed};
// The third class, and the printer class without the ROM version and the folded-paper tray.
inline constexpr std::span<const DeviceField> kPL2OptionWrites = kPLOptionWrites;
inline constexpr DeviceField kPrinterOptionWrites[] = {
    kSetOffsetCatchTray, kSetOffsetTray, kSetBigTray3,  kSetMailBoxFinisher,  kSetJobOwner,
    kSetAppLink,         kSetPageSave,   kSetSubstTray, kSetMetafileSpooling,
};
inline constexpr DeviceField kPL2LaterWrites[] = {
    kSetSendMail, kSetCopyDefaultSource, kSetMemorySelect, kSetPaperSizeGroup, kSet8K16KSize,
};
inline constexpr DeviceField kPL2FinisherWrites[] = {
    kSetPunch3Field, kSetFinisher3, kSetBookletTray, kSetFoldedPaperTray, kSetHalfSpeed, kSetRestrictColorMode,
};
inline constexpr DeviceField kPrinterFinisherWrites[] = {
    kSetPunchPlusOne, kSetFinisher2, kSetBookletTray, kSetHalfSpeed, kSetRestrictColorMode,
};
// The account fields, after the finisher and booklet tray of the monochrome list.
inline constexpr std::span<const DeviceField> kAccountWrites =
    std::span<const DeviceField>(kMonoAccountWrites).subspan(2);

// The finisher fields of the caller's record before they are written: without the mail-box finisher no
// finisher, booklet tray or punch unit; otherwise the caller's values (third class) or finisher kind 3
// (printer class).
void FinisherRuleKeep(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void FinisherRuleThree(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
// The fax block of a fax driver's device update: the kits, memory, marker, pop-up and report, the memory's
// fixed setting and, without the line-extension kit, its items cleared.
void WriteFaxBlock(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

// The parts of each class's device update: options, the header setting on the Windows NT family, the
// finisher, the accounts and texts, the fax block of a fax driver and the password pairs.
std::vector<DeviceSpec> MonoPLUpdate(bool nt, bool fax);
std::vector<DeviceSpec> PLUpdate(bool nt, bool fax);
std::vector<DeviceSpec> PL2Update(bool nt, bool fax);
std::vector<DeviceSpec> PrinterUpdate(bool nt);

// The device update the PL line and the classes built on it share: the class's leading parts, its option
// writes, on the NT family its header write, its later writes, its finisher writes after their step, the
// account writes with the texts, then the password pairs (with the fax block on a fax driver).
struct LineUpdate {
  std::span<const DeviceField> options;
  std::span<const DeviceField> ntHeader;
  std::span<const DeviceField> later;
  std::span<const DeviceField> finisher;
  DeviceStep finisherStep;
};
std::vector<DeviceSpec> LineUpdateParts(std::vector<DeviceSpec> lead, const LineUpdate& line, bool nt, bool fax);

}  // namespace grivolt::pl
