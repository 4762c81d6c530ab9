// The value tables, record fields, texts and passwords of the Frelsk classes' status and device records.
#pragma once

#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace frelsk {

// Driver value -> interface code.
inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                    {4, 0, 5, 0}};
inline constexpr ValueMapEntry kFaxSendPopUp[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr ValueMapEntry kTwoState[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kRomVersion[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                               {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};

// The later generation's finisher kinds, punch unit setting and fax print report.
inline constexpr ValueMapEntry kFinisherKinds[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{1, 0, 2, 0}, {0, 0, 3, 0}};
inline constexpr ValueMapEntry kFaxPrintReport[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};

// The passwords of the device record, in the order they are written: the new value, the stored form.
inline constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

// The texts of the device record, in the order they are written, with their limits in characters.
inline constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {774, 25, 1033, 24},  {550, 129, 1051, 128}, {679, 36, 1054, 32},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},  {1494, 26, 1084, 24},
};

// The device fields of both generations.
inline constexpr DeviceField kTrayModuleField{"sTrayModuleSelect", 902, 805, kTrayModule};
inline constexpr DeviceField kDuplexField{"sDuplex", 272, 775, kOnOff};
inline constexpr DeviceField kHardDiskField{"sHardDisk", 290, 771, kOnOff};
inline constexpr DeviceField kHeaderPrintField{"sHeaderPrintSetting", 378, 1042, kOnOff};
inline constexpr DeviceField kMemoryField{"sMemorySelect", 772, 803, kMemory};
inline constexpr DeviceField kAccountFields[] = {
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"sAccountMode", 910, 1067, kTwoState},
    {"sAccountPopUpAdmin", 912, 1068, kTwoState},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kTwoState},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kTwoState},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
// The fax options: the line extension and G4 kits and the extra memory.
inline constexpr DeviceField kFaxKitFields[] = {
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
    {"sFaxG4Kit", 360, 784, kOnOff},
    {"sFaxExtMemory", 386, 785, kOnOff},
};

// The later generation's finisher, spooling and fax kits, and booklet fields.
inline constexpr DeviceField kFinisherField[] = {{"sFinisherTray", 336, 807, kFinisherKinds}};
inline constexpr DeviceField kSpoolFields[] = {
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
    {"sFaxG4Kit", 360, 784, kOnOff},
};
inline constexpr DeviceField kBookletFields[] = {
    {"sBookletTray", 406, 794, kOnOff},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sMaxBookletNumber", 932, 1062, {}},
};
// Steps of the later generation's device update: no finisher without the mailbox finisher, no booklet tray
// without finisher 3 (both change the caller's record), and memory 3 of the printers that have it fixed.
void FinisherFollowsMailBox(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void BookletTrayFollowsFinisher(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void FixedMemory(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

// The fax steps of a device update: the memory size that the extra memory gives (item 1310), and the
// extension line's items cleared without the line extension kit.
void WriteFaxMemorySize(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void ClearExtensionLine(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

// Which of the two product series and which kind of driver a model id is.
constexpr bool IsFirstSeries(LONG id) { return id >= 1032 && id <= 1037; }
constexpr bool IsSecondSeries(LONG id) { return id >= 1038 && id <= 1043; }
constexpr bool IsFaxId(LONG id) { return (IsFirstSeries(id) || IsSecondSeries(id)) && id % 2 == 1; }
constexpr bool IsPrinterId(LONG id) { return (IsFirstSeries(id) || IsSecondSeries(id)) && id % 2 == 0; }

}  // namespace frelsk
