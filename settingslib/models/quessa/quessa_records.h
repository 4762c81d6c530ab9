// The value tables and record fields of the Quessa family's status and device records.
#pragma once

#include <span>

#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace quessa {

using talmeq::kCopySource;
using talmeq::kJobOwner;
using talmeq::kMemory;
using talmeq::kOffOn;
using talmeq::kOnOff;
using talmeq::kPasswordLength;
using talmeq::kPasswords;
using talmeq::kSubstTray;
using talmeq::kTexts;
using talmeq::kThreeWay;

// Driver value <-> interface code.
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}};
inline constexpr ValueMapEntry kOrientation[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kOhpTray[] = {
    {259, 0, 9, 0},  {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 11, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {7, 0, 6, 0},    {11, 0, 10, 0},  {268, 0, 12, 0}, {273, 0, 10, 0},
    {274, 0, 10, 0}, {275, 0, 10, 0}, {276, 0, 12, 0}, {283, 0, 10, 0},
};

// ---- status record, over the Talmeq printer's

inline constexpr RecordField kStatusFields[] = {
    {64, 481, 0, kOnOff},          {66, 441, 0, kOffOn},          {68, 389, 0, kOhpTray},
    {1176, 8232, 0, kOffOn},       {1178, 8233, 0, kOffOn},       {88, 328, 0, kOrientation},
    {1180, 8229, 0, kOnOff},       {2880, 8230, 0, {}, 4},        {2884, 8231, 0, {}, 4},
};
// The features this printer does not report.
inline constexpr size_t kStatusCleared[] = {98,  100, 104, 106, 108, 118, 120, 122,  124,  134,  136,  138,
                                            140, 142, 144, 146, 148, 150, 152, 154,  156,  182,  184,  186,
                                            188, 206, 320, 908, 1080, 1134, 1142, 1162, 1170, 1174};
inline constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- device record, read over the Talmeq printer's

inline constexpr RecordField kDeviceFields[] = {{902, 805, 0, kTrayModule}};
inline constexpr size_t kDeviceCleared[] = {952};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared};

// ---- device record, applied

// The options before the memory choice, with it.
inline constexpr DeviceField kOptions[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sRAMDisk", 1000, 1429, kOnOff},
    {"sDuplexUnit", 270, 775, kOnOff},
    {"sDuplex", 272, 775, kOnOff},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sMemorySelect", 772, 803, kMemory},
};
// The same without the tray module, for the A4 printer.
inline constexpr DeviceField kA4Options[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sRAMDisk", 1000, 1429, kOnOff},
    {"sDuplexUnit", 270, 775, kOnOff},
    {"sDuplex", 272, 775, kOnOff},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sMemorySelect", 772, 803, kMemory},
};
// After the memory size: the account, job-owner and output settings.
inline constexpr DeviceField kSettings[] = {
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kThreeWay},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sAppLink", 330, 1028, kOnOff},
};

// ---- papers by name

// The papers that margins are checked against; the long papers at the end carry their long side as the width
// and are not papers of the A4 printer.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},      {"A2", 4200, 5940},      {"A3", 2970, 4200},         {"A4", 2100, 2970},
    {"A5", 1480, 2100},      {"B4", 2570, 3640},      {"B5", 1820, 2570},         {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794}, {"8.5X14", 2159, 3556},    {"8.5X13", 2159, 3302},
    {"11X17", 2794, 4318},   {"Hagaki", 1000, 1480},  {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350},
    {"You4", 1050, 2350},    {"C5", 1620, 2290},      {"COM10", 1048, 2413},      {"DL", 1100, 2200},
    {"Monarch", 984, 1905},  {"LongAx3", 9000, 8910}, {"LongAx4", 9000, 11880},
};
inline constexpr std::span<const PaperExtent> kA4Papers{kPapers, std::size(kPapers) - 2};

// ---- the A4 printer

// Mixed orientations, mixed sizes, their alignment and the binding edge, which it does not have.
inline constexpr size_t kA4StatusCleared[] = {88, 342, 1176, 1178};
inline constexpr StatusSpec kA4Status{{}, {}, kA4StatusCleared};
inline constexpr size_t kA4DeviceCleared[] = {902};
inline constexpr StatusSpec kA4Device{{}, {}, kA4DeviceCleared};

}  // namespace quessa
