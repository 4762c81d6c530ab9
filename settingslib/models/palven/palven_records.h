// The value tables, papers and record fields of the Palven family's status and device records.
#pragma once

#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/rhudal/rhudal_records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace palven {

// Driver value -> interface code.
inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 4, 0}, {1, 0, 3, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kZeroBased[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kOneTrayModule[] = {{1, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kThreeTrayModule[] = {{1, 0, 2, 0}, {2, 0, 2, 0}, {3, 0, 1, 0}};

// Model ids of the printer and the fax registrations.
inline constexpr LONG kPrinterIds[] = {1056, 1058, 1174, 1175};
inline constexpr LONG kFaxIds[] = {1057, 1059, 1176, 1177};
// The models whose status reports the offset catch.
inline constexpr LONG kOffsetCatchIds[] = {1056, 1057, 1175, 1177};
// The printers with an offset-catch tray.
inline constexpr LONG kOffsetTrayIds[] = {1058, 1174};

// The papers that margins are checked against: width and length in 0.1 mm.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},       {"A3", 2970, 4200},        {"B4", 2570, 3640},
    {"A4", 2100, 2970},       {"B5", 1820, 2570},       {"A5", 1480, 2100},        {"B6", 1280, 1820},
    {"A6", 1050, 1480},       {"Hagaki", 1000, 1480},   {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},
    {"C5", 1620, 2290},       {"COM10", 1050, 2410},    {"DL", 1100, 2200},        {"Monarch", 984, 1910},
    {"SRA3", 3200, 4500},     {"16KAI", 1940, 2670},    {"8KAI", 2670, 3880},      {"16KAIW", 1950, 2700},
    {"8KAIW", 2700, 3900},    {"8.5X11", 2159, 2794},   {"8.5X14", 2159, 3556},    {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},      {"5.5X8.5", 1397, 2159},  {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X13", 2159, 3302},  {"9X11", 2286, 2794},      {"10X11", 2540, 2794},
    {"11X15", 2794, 3810},    {"11X17", 2794, 4318},    {"12X18", 3048, 4572},     {"A4Cover", 2230, 2970},
    {"OhhukuHagaki", 1480, 2000},
};

// User-defined paper: long edge 98.4 to 431.8 mm, short edge 88.9 to 297.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {984, 4318, 889, 2970};
inline constexpr LONG kFormInch[4] = {387, 1700, 350, 1169};

// ---- the status record

inline constexpr RecordField kStatusFields[] = {{1048, 4111, 0, kZeroBased}, {1050, 506, 0, kYesNo}};
// Settings of the common record that this family does not have.
inline constexpr size_t kStatusCleared[] = {70,  72,  94,  96,  100, 102, 104, 106, 108, 118, 120, 122, 124, 134,
                                            136, 138, 140, 142, 144, 146, 148, 150, 152, 154, 156, 182, 184, 186,
                                            188, 196, 198, 342, 900, 902, 908, 1134};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
inline constexpr FixedWord kOffsetCatchOn[] = {{32, 1}};
inline constexpr StatusSpec kOffsetCatchStatus{{}, {}, {}, {}, kOffsetCatchOn};

// ---- the device record read

// The tray module is read once for each pair of fields.
inline constexpr RecordField kDeviceReads[] = {
    {300, 805, 0, kOneTrayModule, 2, 302}, {314, 805, 0, kThreeTrayModule, 2, 316},
    {904, 804, 0, kPaperSizeGroup},        {908, 1081, 0, kYesNo},
    {910, 1067, 0, kZeroBased},            {928, 1087, 0, kZeroBased},
    {328, 1031, 0, kJobOwnerMode},         {930, 1082, 0, kJobOwnerMode},
    {772, 803, 0, kMemory},                {944, 806, 0, kZeroBased},
};
inline constexpr RecordTextField kDeviceTexts[] = {{821, 17, 1065}, {838, 17, 1064}};
inline constexpr size_t kDeviceCleared[] = {902, 336, 332};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTexts, kDeviceCleared};

// What the printer models do not have; the offset-catch trays as the model has them.
inline constexpr size_t kPrinterCleared[] = {912, 914, 916, 918, 920, 922, 924, 926, 942, 290, 276, 282, 392, 394,
                                             396, 278, 294, 298, 318, 320, 376, 344, 358, 360, 386, 390, 380, 398,
                                             402, 404, 406, 408, 410, 412, 414, 932, 764, 766, 768, 770, 906, 908};
inline constexpr FixedWord kOffsetTraysOn[] = {{284, 1}, {286, 1}};
inline constexpr FixedWord kOffsetTraysOff[] = {{284, 0}, {286, 0}};
inline constexpr StatusSpec kPrinterWithOffsetTray{{}, {}, kPrinterCleared, {}, kOffsetTraysOn};
inline constexpr StatusSpec kPrinterWithoutOffsetTray{{}, {}, kPrinterCleared, {}, kOffsetTraysOff};

// What the fax models do not have; the texts the frame fills are emptied whole.
inline constexpr RecordField kFaxReads[] = {{388, 1043, 0, kYesNo}};
inline constexpr size_t kFaxCleared[] = {912, 914, 916, 918, 920, 922, 924, 926, 942, 282, 902, 772, 392, 394,
                                         396, 332, 278, 294, 320, 336, 276, 284, 286, 290, 298, 344, 272, 270,
                                         374, 288, 296, 324, 338, 346, 340, 376, 380, 382, 342, 932, 906};
inline constexpr ByteRange kFaxClearedRanges[] = {{398, 415}, {764, 771}, {774, 798}, {804, 820}, {1746, 1758}};
inline constexpr StatusSpec kFaxDevice{kFaxReads, {}, kFaxCleared, kFaxClearedRanges};

// ---- the device record applied

inline constexpr DeviceField kOptionFields[] = {
    {"sDuplex", 272, 775, kYesNo},
    {"sStapleFinisher", 282, 773, kYesNo},
    {"sManualTray", 288, 786, kYesNo},
};
inline constexpr DeviceField kSettingsBeforeHeader[] = {
    {"sJobOwner", 328, 1031, kJobOwnerMode}, {"sAppLink", 330, 1028, kYesNo},
    {"sPageSave", 334, 1032, kYesNo},        {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
};
inline constexpr DeviceField kHeaderPrint[] = {{"sHeaderPrintSetting", 378, 1042, kYesNo}};
inline constexpr DeviceField kSettingsAfterHeader[] = {
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kYesNo},
    {"sFewColorPrint", 402, 1057, kYesNo},
    {"sBookletTray", 406, 794, kYesNo},
    {"sMemorySelect", 772, 803, kMemory},
    {"sPaperSizeGroup", 904, 804, kPaperSizeGroup},
    {"sAccountMode", 910, 1067, kZeroBased},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kZeroBased},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
inline constexpr DeviceField kFaxSendMarker[] = {{"sFaxSendMarker", 388, 1043, kYesNo}};
inline constexpr auto kSettings9x = words::Rows(kSettingsBeforeHeader, kSettingsAfterHeader);
inline constexpr auto kSettingsNt = words::Rows(words::Rows(kSettingsBeforeHeader, kHeaderPrint), kSettingsAfterHeader);
inline constexpr auto kFaxSettings9x = words::Rows(kSettings9x, kFaxSendMarker);
inline constexpr auto kFaxSettingsNt = words::Rows(kSettingsNt, kFaxSendMarker);

// The tray module (805) from the one-tray (300) and three-tray (314) fields, as the Rhudal family writes it.
using rhudal::TrayModuleFromFields;

inline constexpr DeviceText kDeviceTextWrites[] = {
    {416, 36, 1025, 32}, {550, 129, 1051, 128}, {679, 36, 1054, 32}, {1368, 34, 1070, 32},
    {1402, 26, 1083, 24}, {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};
inline constexpr DeviceField k8K16KSize[] = {{"s8K16KSize", 944, 806, kZeroBased}};
// The account texts: a first text of at most 12 characters into the password item, else the second text.
inline constexpr DevicePassword kAccountPairs[] = {
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

// The device update of a printer or fax model on either system family.
template <const auto& Settings>
inline constexpr DeviceSpec kDeviceUpdate[] = {
    {kOptionFields},
    {Settings, kDeviceTextWrites, {}, TrayModuleFromFields},
    {k8K16KSize, {}, kAccountPairs},
};

}  // namespace palven
