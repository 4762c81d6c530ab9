// The value tables and record fields of the Rhudal family's status and device records.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace rhudal {

// Driver value -> interface code.
inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kZeroBased[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 6, 0}, {2, 0, 7, 0}, {3, 0, 8, 0}};
inline constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kOneTrayModule[] = {{1, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kThreeTrayModule[] = {{1, 0, 2, 0}, {2, 0, 2, 0}, {3, 0, 1, 0}};
inline constexpr ValueMapEntry kSharpness[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};

// The papers that margins are checked against: shorter and longer side in 0.1 mm.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},         {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},         {"A6", 1050, 1480},        {"B4", 2570, 3640},       {"B5", 1820, 2570},
    {"B6", 1280, 1820},         {"4X6", 1016, 1524},       {"5X7", 1270, 1778},      {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1842, 2667},  {"8X10", 2032, 2540},      {"8.5X11", 2159, 2794},   {"8.5X13", 2159, 3302},
    {"8.5X14", 2159, 3556},     {"10X11", 2540, 2794},     {"11X15", 2794, 3810},    {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},      {"Hagaki", 1000, 1480},    {"C5", 1620, 2290},       {"COM10", 1048, 2413},
    {"DL", 1100, 2200},         {"Monarch", 984, 1905},    {"You2", 1140, 1620},     {"You3", 980, 1480},
    {"You4", 1050, 2350},       {"JENVCHOU3", 1200, 2350}, {"JENVCHOU3YOU", 1200, 2350}, {"16KAI", 1940, 2670},
    {"8KAI", 2670, 3880},
};

// User-defined paper: long edge 98.0 to 1200.0 mm, short edge 90.0 to 305.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {980, 12000, 900, 3050};
inline constexpr LONG kFormInch[4] = {386, 4724, 354, 1201};

// ---- the status record

inline constexpr RecordField kStatusFields[] = {
    {342, 498, 0, kYesNo},      {1054, 499, 0, kYesNo}, {1056, 482, 0, kYesNo},
    {1048, 4111, 0, kZeroBased}, {1050, 506, 0, kYesNo}, {1062, 553, 0, kSharpness},
};
// Settings of the common record that this model does not have.
inline constexpr size_t kStatusCleared[] = {6,   32,  36,  38,  40,  42,  44,  52,  76,  82,  84,  94,  96,
                                            190, 192, 194, 196, 198, 200, 220, 228, 230, 232, 234, 244, 246,
                                            306, 308, 310, 312, 314, 322, 326, 338, 340, 346, 350, 352, 354,
                                            356, 1052, 1058};
inline constexpr ByteRange kStatusClearedRanges[] = {{252, 303}, {918, 1047}, {2848, 2875}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- the device record read

// Read in two groups, each with its texts after its items.
inline constexpr RecordField kDeviceReads[] = {
    {772, 803, 0, kMemory},         {300, 805, 0, kOneTrayModule}, {314, 805, 0, kThreeTrayModule},
    {302, 805, 0, kOneTrayModule},  {316, 805, 0, kThreeTrayModule}, {904, 804, 0, kPaperSizeGroup},
    {340, 1037, 0, kSubstTray},     {328, 1031, 0, kJobOwnerMode}, {930, 1082, 0, kJobOwnerMode},
};
inline constexpr RecordTextField kDeviceTexts[] = {{838, 17, 1064}, {821, 17, 1065}, {804, 17, 1063}};
inline constexpr RecordField kAccountReads[] = {
    {910, 1067, 0, kZeroBased},     {912, 1068, 0, kZeroBased},    {920, 1069, 0, kZeroBased},
    {914, 1072, 0, kYesNo},         {922, 1073, 0, kYesNo},        {916, 1074, 0, kYesNo},
    {924, 1075, 0, kYesNo},         {918, 1076, 0, kYesNo},        {926, 1077, 0, kYesNo},
    {928, 1087, 0, kZeroBased},
};
inline constexpr RecordTextField kAccountTexts[] = {{1368, 34, 1070}, {1460, 34, 1071}};
// The manual-feed tray is always there.
inline constexpr FixedWord kDeviceFixed[] = {{288, 1}};
// Options and settings of the common record that this model does not have.
inline constexpr size_t kDeviceCleared[] = {902, 334, 356, 262, 264, 266, 268, 274, 278, 280, 282, 292, 294, 296,
                                            298, 304, 306, 308, 310, 312, 318, 320, 322, 324, 326, 332, 336, 338,
                                            344, 346, 348, 350, 352, 354, 358, 360, 362, 364, 366, 368, 370, 372,
                                            374, 376, 380, 382, 386, 388, 390, 392, 394, 396, 398, 404, 406, 408,
                                            410, 412, 414, 764, 766, 768, 770, 856, 858, 906, 908};
inline constexpr ByteRange kDeviceClearedRanges[] = {{872, 901}, {932, 947}, {864, 871}, {1304, 1311}};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, {}, {}, kDeviceFixed};
inline constexpr StatusSpec kAccountDevice{kAccountReads, kAccountTexts, kDeviceCleared, kDeviceClearedRanges};

// ---- the device record applied

// The option fields before the tray module, with and without the header print setting of the NT family.
inline constexpr DeviceField kOptionsBeforeHeader[] = {
    {"sDuplexUnit", 270, 775, kYesNo},      {"sDuplex", 272, 775, kYesNo},      {"sSideTray", 276, 780, kYesNo},
    {"sManualTray", 288, 786, kYesNo},      {"sHardDisk", 290, 771, kYesNo},    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kYesNo},        {"sPageSave", 334, 1032, kYesNo},   {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
};
inline constexpr DeviceField kHeaderPrint[] = {{"sHeaderPrintSetting", 378, 1042, kYesNo}};
inline constexpr DeviceField kOptionsAfterHeader[] = {
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kYesNo},
    {"sFewColorPrint", 402, 1057, kYesNo},
    {"sMemorySelect", 772, 803, kMemory},
};
inline constexpr auto kOptions9x = words::Rows(kOptionsBeforeHeader, kOptionsAfterHeader);
inline constexpr auto kOptionsNt = words::Rows(words::Rows(kOptionsBeforeHeader, kHeaderPrint), kOptionsAfterHeader);

// The tray module (805) from the one-tray (300) and three-tray (314) fields; other pairs leave it.
void TrayModuleFromFields(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

inline constexpr DeviceField kAccountFields[] = {
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"sAccountMode", 910, 1067, kZeroBased},
    {"sAccountPopUpAdmin", 912, 1068, kZeroBased},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kZeroBased},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kZeroBased},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
inline constexpr DeviceText kDeviceTextWrites[] = {
    {416, 36, 1025, 32}, {774, 25, 1033, 8}, {550, 129, 1051, 128},
    {679, 36, 1054, 32}, {1368, 34, 1070, 32}, {1460, 34, 1071, 32},
};
// The account texts: a first text of at most 12 characters into the password item, else the second text.
inline constexpr DevicePassword kAccountPairs[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
};
inline constexpr DeviceSpec kDeviceUpdate9x[] = {
    {kOptions9x},
    {kAccountFields, kDeviceTextWrites, kAccountPairs, TrayModuleFromFields},
};
inline constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kOptionsNt},
    {kAccountFields, kDeviceTextWrites, kAccountPairs, TrayModuleFromFields},
};

}  // namespace rhudal
