// The value tables and record fields of the Talmeq family's status and device records, and its user-paper
// limits.
#pragma once

#include <span>
#include <string_view>

#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace talmeq {

using tembrol::kCopySource;
using tembrol::kJobOwner;
using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kPasswordLength;
using tembrol::kSubstTray;
using tembrol::kThreeWay;

// Driver value <-> interface code.
inline constexpr auto kTrayModule = tembrol::Counted<0, 3, 2>();
inline constexpr ValueMapEntry kMemory[] = {{0, 0, 2, 0}, {1, 0, 4, 0}, {2, 0, 10, 0}};
// (toner save, level) -> code.
inline constexpr ValueMapEntry kTonerSave[] = {{1, 1, 3, 0}, {1, 2, 4, 0}, {1, 3, 5, 0}, {0, 0, 2, 0}};

// ---- status record, over the Tembrol printer's

inline constexpr RecordField kStatusFields[] = {
    {224, 488, 8197, kTonerSave},
    {1162, 979, 0, kOnOff},
    {1174, 8224, 0, kOnOff},
};
// Offset catch, staple, punch, saddle stapler, punch holes, folding, units; the pages and the mailbox number.
inline constexpr size_t kStatusCleared[] = {32, 94, 96, 338, 346, 352, 1138};
inline constexpr ByteRange kStatusClearedRanges[] = {{2876, 2879}, {3598, 3602}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- device record, read over the Tembrol printer's

inline constexpr RecordField kDeviceFields[] = {
    {270, 775, 0, kOnOff}, {272, 775, 0, kOnOff},      {290, 771, 0, kOnOff},
    {1000, 1429, 0, kOnOff}, {902, 805, 0, kTrayModule}, {772, 803, 0, kMemory},
};
// The finisher, punch unit, booklets, inner tray, size group, 8K/16K, offset trays and booklet tray it lacks.
inline constexpr size_t kDeviceCleared[] = {336, 408, 932, 942, 904, 944, 284, 286, 406};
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
    {"sRestrictColorMode", 952, 1106, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sAppLink", 330, 1028, kOnOff},
};
// Texts {offset, field size, item, longest text}.
inline constexpr DeviceText kTexts[] = {
    {550, 129, 1051, 128}, {416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 8},
    {1368, 34, 1070, 32},  {1402, 26, 1083, 8}, {1460, 34, 1071, 32}, {1494, 26, 1084, 8},
};
using tembrol::kPasswords;

// The memory size of the memory choice (2, 4, 10) into item 1428; no size for another choice.
inline constexpr MemorySize kMemorySizesOf2To10[] = {{2, 256}, {4, 768}, {10, 1280}};
inline constexpr DeviceStep MemorySizeStep = MemorySizeWrite<kMemorySizesOf2To10>;

// The device update: the options with the memory choice, then the memory size, the settings, texts and passwords.
inline constexpr DeviceSpec kUpdate[] = {
    {kOptions},
    {kSettings, kTexts, kPasswords, MemorySizeStep},
};

// ---- forms

// The papers that margins are checked against; the long papers carry their long side as the width.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},          {"A2", 4200, 5940},        {"A3", 2970, 4200},
    {"A4", 2100, 2970},          {"A5", 1480, 2100},        {"A6", 1050, 1480},
    {"B4", 2570, 3640},          {"B5", 1820, 2570},        {"B6", 1280, 1820},
    {"Hagaki", 1000, 1480},      {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350},
    {"JENVCHOU3YOU", 1200, 2350}, {"C5", 1620, 2290},       {"7.25X10.5", 1841, 2667},
    {"8.5X11", 2159, 2794},      {"8.5X14", 2159, 3556},    {"8.5X13", 2159, 3302},
    {"10X11", 2540, 2794},       {"11X17", 2794, 4318},     {"You2", 1140, 1620},
    {"You3", 980, 1480},         {"You4", 1050, 2350},      {"COM10", 1048, 2413},
    {"DL", 1100, 2200},          {"Monarch", 984, 1905},    {"LongAx3", 9000, 8910},
    {"LongAx4", 9000, 11880},    {"LongBx3", 12000, 8910},  {"LongBx4", 12000, 11880},
};
// The papers of the sister models, which have no long papers: the list up to "Monarch".
inline constexpr std::span<const PaperExtent> kShortPapers = std::span<const PaperExtent>(kPapers).first(26);
static_assert(std::string_view(kShortPapers.back().name) == "Monarch");

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
inline constexpr LONG kFormMm[4] = {980, 4318, 750, 2970};
inline constexpr LONG kFormInch[4] = {386, 1700, 295, 1169};

}  // namespace talmeq
